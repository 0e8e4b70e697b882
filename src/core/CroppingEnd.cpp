/*
 * Moves the end of an annual crop's period out to its maturity, carries the simulation's ends
 * along, and words the messages for periods that fall short. Both movers and the two shortfall
 * texts measure against MaturityDayOfCrop, which reads the first day and cycle length in the
 * shared Crop. The movers write Crop.LastCropDay and then extend an any-year climate to it, so the
 * crop's days must already be derived when they run. PeriodOverCropDaysNow hands its result back
 * through references, and the texts only read the shared state, so they describe the days in force
 * when called.
 */
#include "core/CroppingEnd.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/OnsetProcessing.h"
#include "runtime/Numbers.h"

#include <algorithm>

// The first day counts as day 1 of the cycle, hence the minus 1: a first day of 100 and 120 days
// to maturity give 219. A cycle of 0 days would give 99, and the maximum raises that to 100.
int MaturityDayOfCrop() {
    const rep_Crop& c = Crop;
    if (!CropCycleHasDays(c)) return c.LastCropDay;
    return std::max(c.FirstCropDay + c.DaysToMaturity - 1, c.FirstCropDay);
}

// SimLast is changed only if the simulation was set to end exactly on the crop's end. With both
// ends set on 219 and a maturity now on 229, both become 229; a simulation set to end on 200 keeps
// its end while the crop still moves to 229.
void FitCroppingEndToCycle(int CropLastSet, int SimLastSet, int& SimLast) {
    rep_Crop& c = Crop;
    // A forage crop's season is the one its days give, not a cycle of its file.
    if (c.CropKind == CropKindForage || !CropCycleHasDays(c)) return;
    // A simulation set to run past the crop marks an end chosen on purpose, which a longer cycle
    // must not move.
    if (SimLastSet > CropLastSet) return;
    int end = MaturityDayOfCrop();
    // The loader holds a crop within dated data: past their last day the season is cut there.
    if (ClimateLinkedToYear()) end = std::min(end, ClimRecord.PeriodEndDayNumber);
    // The end is only ever moved later here; an equal or earlier maturity leaves crop, simulation
    // and climate untouched.
    if (end <= c.LastCropDay) return;
    c.LastCropDay = end;
    if (SimLastSet == CropLastSet) SimLast = std::max(SimLast, end);
    // A whole any-year climate repeats into the year the crop now ends in.
    ExtendAnyYearClimateToCrop();
}

// Call this after the crop lies on its new first day with its cycle timed anew, with
// ReachedMaturity judged on the old days, since it can no longer be told from the moved crop.
void KeepCycleOfMovedCrop(bool ReachedMaturity) {
    rep_Crop& c = Crop;
    if (!ReachedMaturity || c.CropKind == CropKindForage || !CropCycleHasDays(c)) return;
    int end = MaturityDayOfCrop();
    if (ClimateLinkedToYear()) end = std::min(end, ClimRecord.PeriodEndDayNumber);
    if (end <= c.LastCropDay) return;
    // This test needs the crop's old last day, so it must come before the assignment below;
    // afterwards a simulation that just held the old end would no longer pass it.
    if (Simulation.LastSimDay >= c.LastCropDay) Simulation.LastSimDay = std::max(Simulation.LastSimDay, end);
    c.LastCropDay = end;
    ExtendAnyYearClimateToCrop();
}

// The new end is read from Crop, so the crop must have been moved before the words are made. Dates
// are trimmed because DayNumberToText returns text of fixed width.
std::string CroppingEndMovedWords(int WrittenLast) {
    const auto date = [](int Day) { return rt::Trim(DayNumberToText(Day)); };
    return LangText("The project ends the cropping period on ",
                    "Le projet termine la période de culture le ") +
           date(WrittenLast) +
           LangText(
               ", but the crop's files now give it a longer cycle: the cropping period ends at its "
               "maturity, on ",
               ", mais les fichiers de la culture lui donnent maintenant un cycle plus long : la période de "
               "culture se termine à sa maturité, le ") +
           date(Crop.LastCropDay) + ".";
}

void PeriodOverCropDaysNow(int CropFirstSet, int CropLastSet, int SimFirstSet, int SimLastSet, int& SimFirst,
                           int& SimLast) {
    const rep_Crop& c = Crop;
    const bool cropMoved = c.FirstCropDay != CropFirstSet;
    // With crop and simulation both set from 100, a crop now starting on 95 pulls the start to 95,
    // while one starting on 110 leaves it at 100.
    SimFirst = cropMoved && SimFirstSet <= CropFirstSet ? std::min(SimFirstSet, c.FirstCropDay) : SimFirstSet;
    // The order of the cases matters. A moved crop takes a linked end with it even backwards: 219
    // becomes 214 if the crop now ends there. On an unchanged first day the maximum lets the end
    // only grow.
    SimLast = SimLastSet < CropLastSet                 ? SimLastSet
              : SimLastSet == CropLastSet && cropMoved ? c.LastCropDay
                                                       : std::max(SimLastSet, c.LastCropDay);
}

std::string ForageSeasonShortOfSenescenceText() {
    const rep_Crop& c = Crop;
    if (c.CropKind != CropKindForage) return {};
    const rep_CycleLengths& l = CropCycleLengths;
    // Both end days belong to the season, so days 100 to 219 count as 120.
    if (c.CalendarDaysMode)
        return ForageSenescenceWords(c.FirstCropDay, c.LastCropDay, c.LastCropDay - c.FirstCropDay + 1,
                                     l.DaysSenescenceToMaturity, true);
    // Degree-days the temperatures cannot give are refused where the season is timed.
    if (c.GDDToMaturity < 0) return {};
    return ForageSenescenceWords(c.FirstCropDay, c.LastCropDay, c.GDDToMaturity, l.GDDSenescenceToMaturity,
                                 false);
}

// Speaks only when the simulation runs past the crop's end, whereas SimulationEndShortOfCropText
// needs it to stop before that end, so a run never gets both messages.
std::string CroppingEndShortOfMaturityText() {
    const rep_Crop& c = Crop;
    if (c.CropKind == CropKindForage || !CropCycleHasDays(c)) return {};
    const int maturity = MaturityDayOfCrop();
    if (c.LastCropDay >= maturity || Simulation.LastSimDay <= c.LastCropDay) return {};
    if (ClimateLinkedToYear() && c.LastCropDay >= ClimRecord.PeriodEndDayNumber) return {};
    const auto date = [](int Day) { return rt::Trim(DayNumberToText(Day)); };
    return LangText("The cropping period ends on ", "La période de culture se termine le ") +
           date(c.LastCropDay) + LangText(", ", ", ") + rt::IntToStr(maturity - c.LastCropDay) +
           LangText(" days before the crop reaches maturity (",
                    " jours avant que la culture n'atteigne la maturité (") +
           date(maturity) +
           LangText("): the simulation runs past that end, so the crop is taken off the field on it. Choose "
                    "the crop or its first day again to let it reach maturity.",
                    "): la simulation continue au-delà de cette fin, la culture est donc retirée du champ ce "
                    "jour-là. Choisissez de nouveau la culture ou son premier jour pour qu'elle atteigne la "
                    "maturité.");
}

std::string SimulationEndShortOfCropText() {
    const rep_Crop& c = Crop;
    if (c.CropKind == CropKindForage || !CropCycleHasDays(c)) return {};
    const int maturity = MaturityDayOfCrop();
    const int cropEnd = std::min(c.LastCropDay, maturity);
    const int simEnd = Simulation.LastSimDay;
    // A simulation that stops before the crop's first day has no crop to cut short, so nothing is
    // said.
    if (simEnd >= cropEnd || simEnd < c.FirstCropDay) return {};
    if (ClimateLinkedToYear() && simEnd >= ClimRecord.PeriodEndDayNumber) return {};
    const auto date = [](int Day) { return rt::Trim(DayNumberToText(Day)); };
    // Maturity is named when both ends coincide. With maturity on 219, a cropping period ending on
    // 210 and a simulation ending on 200, the text gives 10 days before the end of the cropping
    // period.
    const bool atMaturity = cropEnd == maturity;
    return LangText("The simulation ends on ", "La simulation se termine le ") + date(simEnd) +
           LangText(", ", ", ") + rt::IntToStr(cropEnd - simEnd) +
           (atMaturity ? LangText(" days before the crop reaches maturity (",
                                  " jours avant que la culture n'atteigne la maturité (")
                       : LangText(" days before the end of the cropping period (",
                                  " jours avant la fin de la période de culture (")) +
           date(cropEnd) +
           LangText("): the crop is cut short on that day. Set the last day of the simulation period on or "
                    "after ",
                    ") : la culture est interrompue ce jour-là. Placez le dernier jour de la période de "
                    "simulation le ") +
           date(cropEnd) +
           LangText(" to run the crop to its end.", " ou après pour mener la culture à son terme.");
}
