#include "engine/ShiftCropCalendar.h"

#include "core/ClimateFile.h"
#include "core/CropTimings.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "engine/ClimateWorkFiles.h"

#include <algorithm>

std::vector<std::string> ShiftCropCalendar(int G, int& NextRunFirstDay) {
    rep_Crop& c = Crop;
    // A cropping period that a project ends before the cycle does moves with the germination and keeps its
    // length: the crop ends with it, as it would have without the delay.
    const int period = c.LastCropDay - c.FirstCropDay + 1;
    const bool periodEndsFirst = period < c.DaysToMaturity;
    c.FirstCropDay = G;
    if (c.CropKind == CropKindForage) {
        // A forage crop keeps the end of its season: the cycle shortens by the delay.
        const int N = c.LastCropDay - G + 1;
        CycleGDDFromDay(CropCycleLengths, N, G, c.Tbase, c.Tupper, c.GDDToMaturity, c.GDDToSenescenceStart,
                        c.DaysToMaturity, c.DaysToSenescenceStart, c.CalendarDaysMode);
        // The timings of a crop being set up also start its sums afresh; a season under way keeps the
        // biomass its stand started with.
        const rep_SeasonTotals season = SeasonTotals;
        DeriveCropTimings();
        SeasonTotals = season;
    } else if (!c.CalendarDaysMode && !NamesNoFile(ClimFile)) {
        // Stage lengths in days follow the temperatures from the germination day, when the data hold the
        // whole cycle; otherwise the lengths stand.
        const double available = GDDRemainingInData(ShiftDayToTemperatureYear(G, false), c.Tbase, c.Tupper,
                                                    ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
        if (available >= GDDRequiredByStages(c)) UpdateCropDaysFromGDD(G);
    }
    c.LastCropDay = G + (periodEndsFirst ? std::min(period, c.DaysToMaturity) : c.DaysToMaturity) - 1;

    if (c.LastCropDay > Simulation.LastSimDay) {
        Simulation.LastSimDay = c.LastCropDay;
        if (!NamesNoFile(ClimDataSetName) && WithoutYears(ClimRecord) && ClimRecord.RecordCount == 365)
            ExtendClimRecordToYearEnd(c.LastCropDay);
        NextRunFirstDay = c.LastCropDay + 1;
    } else {
        NextRunFirstDay = -9;
    }

    c.DaysToCCxFertility = FullCanopyDaysFertilityStress(
        CanopyClosureInDays(c), FieldManagement.FertilityStress, Simulation.FertilityEffects);

    std::vector<std::string> messages;
    if (!NamesNoFile(TemperatureFile) && !WriteTCropFile(c.FirstCropDay, c.LastCropDay))
        messages.push_back(MissingTemperatureFileText());

    if (NextRunFirstDay != -9) {
        CloseClimateDataFiles();
        const rep_ClimateInputs inputs = WriteClimateDataFiles(Simulation.FirstSimDay, Simulation.LastSimDay);
        messages.insert(messages.end(), inputs.Messages.begin(), inputs.Messages.end());
        OpenClimateDataFiles(c.FirstCropDay);
    }
    Simulation.DevelopmentDelay = 0;
    return messages;
}
