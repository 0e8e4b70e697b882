// Calendar files (".CAL"), read as the selection dialog and the calendar editor read them.
#include "core/CalendarFile.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "support/FuzzFolder.h"

// Writes the input once and reads it twice: first into local records, then into the shared onset
// and crop state under the name of a chosen calendar file.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string cal = fuzz::WriteInput("DATA/Fuzz.CAL", data, size);
    fuzz::LoadAllOrNothing([&] {
        // Both records are locals of the lambda, so what this pass reads is dropped when it ends.
        rep_CalendarOnset settings;
        rep_OnsetCriteria values;
        LoadCalendarFile(cal, settings, values);
    });
    fuzz::LoadRestoring([&] {
        CalendarFile = "Fuzz.CAL";
        CalendarFileFull = cal;
        Simulation.CropDay1Selected = Crop.FirstCropDay;
        LoadCalendarOnset(CalendarFileFull, Onset.OnsetGenerated, Onset.OnsetByTemperature,
                          Simulation.OnsetYear, Crop.FirstCropDay);
    });
    return 0;
}
