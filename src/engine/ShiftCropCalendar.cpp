#include "engine/ShiftCropCalendar.h"

#include "core/ClimateFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "engine/ClimateWorkFiles.h"
#include "runtime/Numbers.h"

#include <algorithm>

std::string CropCutByDataText(int Sowing, int G, int LastDay) {
    const std::string germinated = rt::Trim(DayNumberToText(G));
    const std::string days = rt::IntToStr(G - Sowing);
    const std::string last = rt::Trim(DayNumberToText(LastDay));
    return LangText("Late germination: the crop germinated on ",
                    "Germination retardée : la culture a germé le ") +
           germinated + LangText(", ", ", ") + days +
           LangText(
               " days after its first day, and would reach maturity after the last day of the climate data (",
               " jours après son premier jour, et atteindrait la maturité après le dernier jour des données "
               "climatiques (") +
           last +
           LangText(
               "). The cropping period and the simulation end on that day, cut by the data.",
               "). La période de culture et la simulation s'arrêtent ce jour-là, coupées par les données.");
}

std::vector<std::string> ShiftCropCalendar(int G, int& NextRunFirstDay) {
    rep_Crop& c = Crop;
    // A cropping period that a project ends before the cycle does moves with the germination and keeps its
    // length: the crop ends with it, as it would have without the delay.
    const int period = c.LastCropDay - c.FirstCropDay + 1;
    const bool periodEndsFirst = period < c.DaysToMaturity;
    const int sowing = c.FirstCropDay;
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
    // The run goes no further than the climate's data: a crop that the delay moves past their last day ends
    // there, as a cropping period that the data cut, and the run is kept whole.
    const bool cutByData = ClimateLinkedToYear() && c.LastCropDay > ClimRecord.PeriodEndDayNumber;
    if (cutByData) c.LastCropDay = std::max(G, ClimRecord.PeriodEndDayNumber);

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
    if (cutByData) messages.push_back(CropCutByDataText(sowing, G, c.LastCropDay));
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
