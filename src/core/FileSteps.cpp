#include "core/FileSteps.h"

#include "core/ClimateFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/SoilFile.h"

void TakeManagementFile(const std::string& Name, const std::string& FullName) {
    ManagementFile = Name;
    // A run without a field management file has none: the practices of the file before would otherwise
    // act under the text "No specific field management".
    if (!FileInUse(Name)) {
        ManagementFileFull = NoFileName;
        SetFieldManagementToNone();
    } else {
        ManagementFileFull = FullName;
        LoadFieldManagement(ManagementFileFull);
    }
    // The days to full canopy under the soil fertility stress of these practices.
    DeriveCropTimings();
}

void TakeIrrigationFile(const std::string& Name, const std::string& FullName) {
    IrrigationFile = Name;
    // A schedule without a salinity column irrigates with fresh water until an event says otherwise, not at
    // the salinity the events of an earlier file ended with.
    Simulation.IrriECwSeason = 0.0;
    if (!FileInUse(Name)) {
        IrrigationFileFull = NoFileName;
        ProgramSettings.WettedSurfaceSeason = 100;
        SetIrrigationToNone();
    } else {
        IrrigationFileFull = FullName;
        LoadIrrigationHeader(IrrigationFileFull);
    }
}

void TakeOffSeasonFile(const std::string& Name, const std::string& FullName) {
    OffSeasonFile = Name;
    // No off-season file means no off-season mulches or irrigation.
    if (!FileInUse(Name)) {
        OffSeasonFileFull = NoFileName;
        SetOffSeasonToNone();
    } else {
        OffSeasonFileFull = FullName;
        LoadOffSeasonFile(OffSeasonFileFull);
    }
}

void TakeObservationsFile(const std::string& Name, const std::string& FullName) {
    ObservationsFile = Name;
    if (!FileInUse(Name)) {
        ObservationsFileFull = NoFileName;
        ObservationsDescription = LangText("No field observations", "Pas de données de terrain");
    } else {
        ObservationsFileFull = FullName;
        LoadFileDescription(ObservationsFileFull, ObservationsDescription);
    }
}

void TakeSoilFile(const std::string& Name, const std::string& FullName) {
    SoilFile = Name;
    SoilFileFull = FullName;
    LoadSoilProfile(SoilFileFull);
    FinishSoilProfile();
}
