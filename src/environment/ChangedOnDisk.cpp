#include "environment/ChangedOnDisk.h"

#include "core/ClimateFile.h"
#include "core/CropChoice.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"

#include <initializer_list>
#include <string>

namespace {

// A file gone from the disk is not read again here: the run refuses it, naming it, as it refuses every
// file of the run it cannot find.
bool Changed(const std::string& File, const std::string& FullName) {
    return FileInUse(File) && FileChangedSinceRead(FullName) && rt::FileExists(FullName);
}

struct SeriesInUse {
    ClimateSeriesKind Kind;
    const std::string& File;
    const std::string& FullName;
};

std::string NoSeriesText(ClimateSeriesKind Kind) {
    switch (Kind) {
    case ClimateSeriesKind::Rain:
        return LangText("Specify Rain data when Running Selvanor",
                        "Préciser les précipitations lors de l'exécution de Selvanor");
    case ClimateSeriesKind::ETo:
        return LangText("Specify ETo data when Running Selvanor",
                        "Spécifier ETo lors de l'exécution de Selvanor");
    default:
        return DefaultTemperatureDescription();
    }
}

bool ClimateChanged() {
    if (Changed(ClimFile, ClimFileFull)) return true;
    for (const auto& [file, full] :
         {std::pair<const std::string&, const std::string&>{TemperatureFile, TemperatureFileFull},
          {EToFile, EToFileFull},
          {RainFile, RainFileFull}})
        if (Changed(file, full)) return true;
    return false;
}

// The climate chosen again: the series its file now names (each read again when it changed or is another
// one), then the growing period fitted in the climate, as after every choice of a climate.
void ReadClimateAgain() {
    std::string temperature = TemperatureFile, eto = EToFile, rain = RainFile, co2 = CO2File;
    if (Changed(ClimFile, ClimFileFull)) {
        temperature = eto = rain = NoFileName;
        co2 = "MaunaLoa.CO2";
        LoadClimateFile(ClimFileFull, ClimDescription, temperature, eto, rain, co2);
        RememberFileRead("CLI", ClimFileFull);
    }
    const SeriesInUse series[] = {{ClimateSeriesKind::Temperature, TemperatureFile, TemperatureFileFull},
                                  {ClimateSeriesKind::ETo, EToFile, EToFileFull},
                                  {ClimateSeriesKind::Rain, RainFile, RainFileFull}};
    const std::string* named[] = {&temperature, &eto, &rain};
    for (int i = 0; i < 3; ++i) {
        const SeriesInUse& s = series[i];
        if (*named[i] == s.File && !Changed(s.File, s.FullName)) continue;
        RaiseIfRefused(ChooseClimateSeries(s.Kind, *named[i], NoSeriesText(s.Kind)));
    }
    if (co2 != CO2File) RaiseIfRefused(ChooseClimateSeries(ClimateSeriesKind::CO2, co2, ""));
    const GrowingPeriodFit fit = FitGrowingPeriodToClimate();
    RaiseIfRefused(fit.Unreadable);
}

void ReadCalendarAgain() {
    Simulation.CropDay1Selected = Crop.FirstCropDay;
    TakeCalendarFile(CalendarFile, CalendarFileFull);
    const GrowingPeriodFit fit = FitGrowingPeriodToCalendar(Simulation.CropDay1Selected);
    RaiseIfRefused(fit.Unreadable);
    // An onset the crop cannot start on refuses the calendar, as its choice does.
    RaiseIfRefused(fit.StartRefused);
}

void ReadAgainSteps() {
    if (ClimateChanged()) ReadClimateAgain();
    if (Changed(CalendarFile, CalendarFileFull)) ReadCalendarAgain();
    if (Changed(CropFile, CropFileFull)) {
        TakeCropFile(CropFile, CropFileFull);
        RaiseIfRefused(SettleAfterFileChange(EnvironmentKind::Crop));
    }
    if (Changed(IrrigationFile, IrrigationFileFull)) TakeIrrigationFile(IrrigationFile, IrrigationFileFull);
    if (Changed(ManagementFile, ManagementFileFull)) {
        TakeManagementFile(ManagementFile, ManagementFileFull);
        RaiseIfRefused(SettleAfterFileChange(EnvironmentKind::Management));
    }
    // A soil chosen again drops the initial conditions, but the environment still names them: the loader
    // reads them after the soil, so they are read again over it (a file now refused refuses the run).
    const std::string iniFile = SWCIniFile, iniFileFull = SWCIniFileFull;
    const bool soilChanged = Changed(SoilFile, SoilFileFull);
    if (soilChanged) {
        TakeSoilFile(SoilFile, SoilFileFull);
        RaiseIfRefused(SettleAfterFileChange(EnvironmentKind::Soil));
    }
    if (Changed(GroundWaterFile, GroundWaterFileFull))
        TakeGroundwaterFile(GroundWaterFile, GroundWaterFileFull);
    if ((soilChanged && FileInUse(iniFile) && iniFile != KeepSWCName) || Changed(iniFile, iniFileFull)) {
        TakeInitialConditionsFile(iniFile, iniFileFull);
        FitProfileToGroundwater();
    }
    if (Changed(OffSeasonFile, OffSeasonFileFull)) TakeOffSeasonFile(OffSeasonFile, OffSeasonFileFull);
    if (Changed(ObservationsFile, ObservationsFileFull))
        TakeObservationsFile(ObservationsFile, ObservationsFileFull);
}

// The first file in use changed on disk: the one a refusal names when its failure names none.
std::string FirstChangedFile() {
    for (const auto& [file, full] :
         {std::pair<const std::string&, const std::string&>{ClimFile, ClimFileFull},
          {TemperatureFile, TemperatureFileFull},
          {EToFile, EToFileFull},
          {RainFile, RainFileFull},
          {CalendarFile, CalendarFileFull},
          {CropFile, CropFileFull},
          {IrrigationFile, IrrigationFileFull},
          {ManagementFile, ManagementFileFull},
          {SoilFile, SoilFileFull},
          {GroundWaterFile, GroundWaterFileFull},
          {SWCIniFile, SWCIniFileFull},
          {OffSeasonFile, OffSeasonFileFull},
          {ObservationsFile, ObservationsFileFull}})
        if (Changed(file, full)) return full;
    return std::string();
}

} // namespace

bool AnyFileInUseChanged() {
    return !FirstChangedFile().empty();
}

EnvironmentResult ReadAgainWhatChanged() {
    const std::string first = FirstChangedFile();
    if (first.empty()) return std::nullopt;
    const rt::DigestedReads digested;
    return AllOrNothing(first, ReadAgainSteps);
}
