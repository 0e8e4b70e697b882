/*
 * Builds the default crop for a set of creation choices and works out the dates of an annual cycle
 * with its dormancy settings. The choices are filled step by step: SplitCycleLength takes the
 * cycle length, DeriveCreationStages needs the days it sets, and NewCropDefaults copies the
 * results into a crop. For a perennial calendar, ComputeAnnualCycle and SetDormancyCalendar must
 * come before FitFirstDayToAnnualCycle, which reads the cycle's dates and the end window and
 * changes the length. A changed length needs the split and the stages to be worked out again.
 */
#include "crop_annual/CropCreation.h"

#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "crop_annual/CropSheetFields.h"
#include "runtime/Numbers.h"

#include <algorithm>

int NewCropPlants(int Planting) {
    return Planting == PlantingTransplanted ? 40000 : 300000;
}

double NewCropSeedlingCover(int Planting) {
    return Planting == PlantingTransplanted ? 15.0 : 5.0;
}

double NewCropCCo(int Planting) {
    return NewCropPlants(Planting) * (NewCropSeedlingCover(Planting) / 10000.0) * 0.0001;
}

void SplitCycleLength(NewCropChoices& s) {
    double a = 0.45, b = 0.80;
    if (s.Kind == CropKindLeafy) a = 0.50, b = 0.85;
    if (s.Kind == CropKindForage) a = 0.20, b = 0.90;
    // Rounds to whole days first and then to the nearest multiple of 5: a length of 125 with 0.45
    // gives 56.25, 56, then 55. Very short cycles can give 0, as 5 days do for full canopy.
    auto onFive = [](double days) {
        return static_cast<int>(rt::Round(static_cast<double>(rt::Round(days)) / 5.0) * 5);
    };
    s.DaysToCCx = onFive(s.Length * a);
    s.DaysToSenescence = onFive(s.Length * b);
}

// CGC follows from the time to full canopy with the initial cover the new crop gets for its planting
// method, so that the created crop reaches full canopy when its stages say.
void DeriveCreationStages(NewCropChoices& s) {
    // Every call passes in the same CGC, so the outcome does not depend on what the choices held
    // before.
    s.CGC = 0.16;
    DeriveStageLengths(s.DaysToEmergence, s.Length, false, s.CGC, s.DaysToCCx, s.Stages, s.DaysToSenescence,
                       s.Planting, 0, s.CDC, NewCropCCo(s.Planting), s.CCx);
}

void SetDormancyCalendar(NewCropChoices& s, bool Dormant) {
    rep_PerennialPeriod& p = s.Calendar;
    // The windows and criteria are set alike with and without dormancy; the end window also limits
    // the first day in FitFirstDayToAnnualCycle.
    p.RestartWindow = 90;
    p.EndWindow = 90;
    p.RestartCriterion = 2;
    p.EndCriterion = 2;
    p.GenerateRestart = Dormant;
    p.GenerateEnd = Dormant;
    p.RestartThreshold = Dormant ? 20.0 : -9.9;
    p.EndThreshold = Dormant ? 10.0 : -9.9;
    p.RestartSuccessiveDays = Dormant ? 8 : 0;
    p.EndSuccessiveDays = Dormant ? 8 : 0;
    p.RestartOccurrences = Dormant ? 2 : 1;
    p.EndOccurrences = 1;
}

void ComputeAnnualCycle(NewCropChoices& s, int FirstMonth, int Year) {
    rep_PerennialPeriod& p = s.Calendar;
    p.RestartDay = 1;
    p.RestartMonth = FirstMonth;
    s.CycleFirstDay = DateToDayNumber(1, FirstMonth, Year);
    // The cycle ends in the month before FirstMonth: from April, 4 + 11 = 15 becomes March of the
    // next year, while from January it stays December of the same year.
    p.EndMonth = FirstMonth + 11;
    p.EndYearsToAdd = 0;
    if (p.EndMonth > 12) {
        p.EndMonth -= 12;
        p.EndYearsToAdd = 1;
    }
    p.EndDay = DaysInMonth[p.EndMonth - 1];
    // February ends on the 28th in leap years too, so a cycle from 1 March has 365 days.
    if (p.EndMonth == 2) p.EndDay = 28;
    s.CycleLastDay = DateToDayNumber(p.EndDay, p.EndMonth, Year + p.EndYearsToAdd);
}

int MidSecondMonthOfCycle(const NewCropChoices& s) {
    int d, m, y;
    DayNumberToDate(s.CycleFirstDay, d, m, y);
    m += 2;
    if (m > 12) {
        m -= 12;
        ++y;
    }
    return DateToDayNumber(15, m, y);
}

void FitFirstDayToAnnualCycle(NewCropChoices& s) {
    // The latest first day still leaves 20 days before the end window, which with a window of 90
    // days is a length of 110.
    const int latest = s.CycleLastDay - s.Calendar.EndWindow - 19;
    if (s.FirstDay < s.CycleFirstDay || s.FirstDay > latest) s.FirstDay = MidSecondMonthOfCycle(s);
    // Both end days count, so LastCropDay in NewCropDefaults falls exactly on CycleLastDay.
    s.Length = s.CycleLastDay - s.FirstDay + 1;
}

rep_Crop NewCropDefaults(const rep_Crop& current, const NewCropChoices& s, bool C3) {
    // The new crop starts as a copy, so a field that is not assigned below keeps the value of the
    // current crop.
    rep_Crop c = current;
    const int kind = s.Kind;
    const bool fruits = kind == CropKindFruitGrain || kind == CropKindRootTuber;
    const int L = s.Length;
    c.CropKind = kind;
    c.PlantingMethod = s.Planting;
    c.FirstYearSown = s.Planting == PlantingSown;
    c.CalendarDaysMode = true;
    c.PAdjustedToETo = true;
    c.Tbase = ProgramSettings.DefaultTbase;
    c.Tupper = ProgramSettings.DefaultTupper;
    c.PExpansionUpper = 0.25;
    c.PExpansionLower = 0.55;
    c.ExpansionStressShape = c.StomataStressShape = c.SenescenceStressShape = 3.0;
    c.PStomataUpper = 0.50;
    c.PSenescenceUpper = 0.85;
    c.PPollinationUpper = 0.90;
    c.DormantEToSum = 50;
    c.AnaerobicPoint = 5;
    c.FertilityCalibrationStress = 50;
    // Four shape factors of 25 are what FertilityResponseConsidered in crop_display reads as no
    // response.
    c.FertilityShapeCGC = c.FertilityShapeCCx = c.FertilityShapeWP = c.FertilityShapeDecline = 25.0;
    c.FertilityResponseOn = false;
    c.TranspirationGDDMin = 11.1;
    c.ECeLower = 2;
    c.ECeUpper = 15;
    c.SalinityCCDistortion = 25;
    c.StomataECswResponse = 100;
    c.KcTrx = 1.10;
    c.KcAgeingDecline = kind == CropKindForage ? 0.10 : 0.15;
    c.Zmin = 0.30;
    c.Zmax = 1.00;
    c.FirstYearZmin = 0.30;
    DefaultRootExtraction(c);
    c.LateCanopyEvapEffect = 60;
    c.SeedlingCover = NewCropSeedlingCover(s.Planting);
    c.RegrowthPlantCover = c.SeedlingCover;
    c.PlantsPerHa = NewCropPlants(s.Planting);
    c.CCo = c.RegrowthCCo = NewCropCCo(s.Planting);
    c.CGC = s.CGC;
    c.CCx = 0.85;
    c.CDC = 0.08;
    c.SelfThinningYears = kind == CropKindForage ? 7 : -9;
    c.SelfThinningShape = kind == CropKindForage ? 0.50 : -9.0;
    c.DaysToEmergence = s.DaysToEmergence;
    c.DaysToCCx = s.DaysToCCx;
    c.DaysToMaxRootDepth = s.DaysToCCx;
    c.DaysToSenescenceStart = s.DaysToSenescence;
    c.DaysToMaturity = L;
    c.StageLengths = s.Stages;
    const auto& st = s.Stages;
    // Flowering starts a third into the third stage: stages of 10, 30 and 45 days give day 55.
    // With a length of 125 the build-up below is then 0.9 x 70 = 63 days, and at least 1.
    c.DaysToFloweringStart = fruits ? static_cast<int>(rt::Round(st[0] + st[1] + st[2] / 3.0)) : 0;
    if (fruits) {
        c.HIBuildUpDays = std::max(1, static_cast<int>(rt::Round(0.9 * (L - c.DaysToFloweringStart))));
    } else {
        c.HIBuildUpDays = static_cast<int>(rt::Round(L / 10.0));
    }
    c.FloweringDays = 0;
    if (kind == CropKindFruitGrain)
        c.FloweringDays = std::min(static_cast<int>(rt::Round(st[2] / 3.0)), c.HIBuildUpDays);
    // Flowering was capped above at the build-up length, so it never outlasts it.
    c.FloweringDeterminancy = kind == CropKindFruitGrain;
    c.PotentialFruitExcess = kind == CropKindFruitGrain ? 50 : -9;
    c.WPStar = C3 ? 17.0 : 32.0;
    c.WPYieldFormation = 100;
    c.CO2SinkStrength = 100;
    c.HIo = fruits ? 50 : 85;
    c.HIIncreaseBeforeFlowering = fruits ? 10 : -9;
    c.HIRestrictedGrowthCoeff = fruits ? 10.0 : -9.0;
    c.HIStomatalClosureCoeff = fruits ? 8.0 : -9.0;
    c.HIAllowableIncrease = fruits ? 15 : -9;
    ClearDegreeDayValues(c);
    static const int dryMatter[4] = {10, -9, 20, 15};
    // The clamp keeps a kind outside 0..3 within the four entries.
    c.FreshYieldDryMatter = dryMatter[std::clamp(kind, 0, 3)];
    // Clears the transfer copied from the current crop, so that only a forage crop gets one.
    c.AssimilateTransfer = rep_AssimilateTransfer{};
    if (kind == CropKindForage) c.AssimilateTransfer = {true, static_cast<int>(rt::Round(L / 5.0)), 80, 60};
    c.FirstCropDay = s.FirstDay;
    c.LastCropDay = s.FirstDay + L - 1;
    return c;
}
