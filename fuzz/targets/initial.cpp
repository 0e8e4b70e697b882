// Initial conditions (".SW0") and groundwater tables (".GWT"): each input is offered to every reader of
// the family, as the selection dialog and a run read them.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "engine/GroundwaterOfDay.h"
#include "groundwater/GroundwaterFile.h"
#include "support/FuzzFolder.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string sw0 = fuzz::WriteInput("DATA/Fuzz.SW0", data, size);
    fuzz::LoadRestoring([&] {
        SWCIniFile = "Fuzz.SW0";
        SWCIniFileFull = sw0;
        double surfaceWater = 0.0;
        rep_IniSWC profile;
        LoadInitialConditionsFile(SWCIniFileFull, surfaceWater, profile);
    });

    const std::string gwt = fuzz::WriteInput("DATA/Fuzz.GWT", data, size);
    // Reading the header and the table changes nothing of the shared state.
    fuzz::LoadAllOrNothing([&] {
        int kind = 0, first = 0, rows = 0;
        LoadGwtHeader(gwt, kind, first, rows);
        std::vector<rep_GwtObservation> observations;
        LoadGwtObservations(gwt, first, observations);
    });
    fuzz::LoadRestoring([&] {
        GroundWaterFile = "Fuzz.GWT";
        GroundWaterFileFull = gwt;
        GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
        rep_GwtInterval interval;
        for (int day : {Simulation.FirstSimDay, DateToDayNumber(1, 7, 2000)})
            ReadGroundwaterOfDay(day, interval);
    });
    return 0;
}
