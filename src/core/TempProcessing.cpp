#include "core/TempProcessing.h"
#include "core/SeriesReaders.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/ClimProcessing.h"
#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/CropStageGDD.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/RunDays.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

// A whole-year series that has not given the degrees asked for in this many years never will.
constexpr int MaxYearsOfAccumulation = 100;

bool NoTemperatureFile() {
    return !FileInUse(TemperatureFile);
}

bool TemperatureCoversAnyYear() {
    const rep_clim& r = TemperatureRecord;
    return CoversAnyYear(r.PeriodStartYear, r.PeriodStartDay, r.PeriodStartMonth, r.PeriodEndDay,
                         r.PeriodEndMonth);
}

bool DayInTemperatureData(int Day) {
    return rt::FileExists(TemperatureFileFull) && TemperatureRecord.PeriodStartDayNumber <= Day &&
           Day < TemperatureRecord.PeriodEndDayNumber;
}

bool KnownSeriesKind() {
    const int k = TemperatureRecord.SeriesKind;
    return k == SeriesDaily || k == SeriesDecadal || k == SeriesMonthly;
}

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

} // namespace

TemperatureDays::TemperatureDays(int FirstDay, AtEnd atEnd) : day_(FirstDay), atEnd_(atEnd) {
    if (TemperatureRecord.SeriesKind != SeriesDaily) return;
    records_.emplace(TemperatureFileFull, SeriesValues::MinMax);
    for (int d = TemperatureRecord.PeriodStartDayNumber; d < FirstDay; ++d) {
        if (atEnd_ == AtEnd::StartAgain) StartAgainAtEnd();
        records_->Skip();
    }
}

void TemperatureDays::Next(double& Tmin, double& Tmax) {
    switch (TemperatureRecord.SeriesKind) {
    case SeriesDaily: {
        if (atEnd_ == AtEnd::StartAgain) StartAgainAtEnd();
        const rep_SeriesRecord r = records_->Next();
        Tmin = r.Tmin();
        Tmax = r.Tmax;
        break;
    }
    case SeriesDecadal:
    case SeriesMonthly:
        if (!filled_ || day_ > tmin_[30].DayNr) {
            if (TemperatureRecord.SeriesKind == SeriesDecadal)
                SpreadDecadeTemperature(day_, tmin_, tmax_);
            else
                SpreadMonthTemperature(day_, tmin_, tmax_);
            filled_ = true;
        }
        Tmin = ValueOfDay(tmin_);
        Tmax = ValueOfDay(tmax_);
        break;
    default:
        Tmin = -9.0;
        Tmax = -9.0;
        break;
    }
    ++day_;
}

void TemperatureDays::StartAgainAtEnd() {
    if (!records_->AtEnd()) return;
    records_->Rewind();
    if (records_->AtEnd())
        throw rt::InOutError(records_->FileName(), records_->NextLine(), "the series holds no record");
}

double TemperatureDays::ValueOfDay(const rep_SimulationEventsDbl& table) const {
    for (const rep_DayEventDbl& e : table)
        if (e.DayNr == day_) return e.Param;
    return 0.0;
}

int SumGDDOverDays(int NrDays, int FromDay, double Tbase, double Tupper, double TminDefault,
                   double TmaxDefault) {
    if (NrDays <= 0) return 0;
    const int method = ProgramSettings.GDDMethod;
    if (NoTemperatureFile())
        return RoundInt(NrDays * DailyGrowingDegrees(method, Tbase, Tupper, TminDefault, TmaxDefault));
    if (!KnownSeriesKind()) return 0;
    const bool anyYear = TemperatureCoversAnyYear();
    int day = FromDay;
    if (anyYear) MoveDayTo1901(day);
    if (!DayInTemperatureData(day)) return -9;

    TemperatureDays days(day);
    double sum = 0.0;
    int remaining = NrDays;
    for (;;) {
        double Tmin, Tmax;
        days.Next(Tmin, Tmax);
        sum += DailyGrowingDegrees(method, Tbase, Tupper, Tmin, Tmax);
        if (--remaining == 0) break;
        ++day;
        if (!anyYear && day >= TemperatureRecord.PeriodEndDayNumber) break;
    }
    return remaining > 0 ? -9 : RoundInt(sum);
}

int GDDToCCxUnderStress(const rep_Crop& crop, double TminDefault, double TmaxDefault) {
    const int sum = SumGDDOverDays(crop.DaysToCCxFertility, crop.FirstCropDay, crop.Tbase, crop.Tupper,
                                   TminDefault, TmaxDefault);
    if (sum >= 0 || crop.DaysToCCx <= 0) return sum < 0 ? crop.GDDToCCx : sum;
    return RoundInt(static_cast<double>(crop.GDDToCCx) * crop.DaysToCCxFertility / crop.DaysToCCx);
}

std::vector<int> CumulativeGDDOverDays(int NrDays, int FromDay, double Tbase, double Tupper,
                                       double TminDefault, double TmaxDefault) {
    std::vector<int> sums(std::max(NrDays, 0) + 1, 0);
    if (NrDays <= 0) return sums;
    const int method = ProgramSettings.GDDMethod;
    if (NoTemperatureFile()) {
        const double daily = DailyGrowingDegrees(method, Tbase, Tupper, TminDefault, TmaxDefault);
        for (int k = 1; k <= NrDays; ++k)
            sums[k] = RoundInt(k * daily);
        return sums;
    }
    if (!KnownSeriesKind()) return sums;
    const bool anyYear = TemperatureCoversAnyYear();
    int day = FromDay;
    if (anyYear) MoveDayTo1901(day);
    if (!DayInTemperatureData(day)) {
        std::fill(sums.begin() + 1, sums.end(), -9);
        return sums;
    }
    TemperatureDays days(day);
    double sum = 0.0;
    for (int k = 1; k <= NrDays; ++k) {
        double Tmin, Tmax;
        days.Next(Tmin, Tmax);
        sum += DailyGrowingDegrees(method, Tbase, Tupper, Tmin, Tmax);
        sums[k] = RoundInt(sum);
        ++day;
        // The data end: longer sums are not held (as SumGDDOverDays finds them).
        if (k < NrDays && !anyYear && day >= TemperatureRecord.PeriodEndDayNumber) {
            std::fill(sums.begin() + k + 1, sums.end(), -9);
            break;
        }
    }
    return sums;
}

int DaysToAccumulateGDD(int GDDTotal, int FromDay, double Tbase, double Tupper, double TminDefault,
                        double TmaxDefault) {
    if (GDDTotal <= 0) return 0;
    const int method = ProgramSettings.GDDMethod;
    if (NoTemperatureFile()) {
        const double G = DailyGrowingDegrees(method, Tbase, Tupper, TminDefault, TmaxDefault);
        if (G == 0.0) return -9;
        return RoundInt(GDDTotal / G);
    }
    if (!KnownSeriesKind()) return -9;
    const bool anyYear = TemperatureCoversAnyYear();
    int day = FromDay;
    if (anyYear) MoveDayTo1901(day);
    if (!DayInTemperatureData(day)) return -9;

    TemperatureDays days(day);
    double remaining = GDDTotal;
    int count = 0;
    for (;;) {
        double Tmin, Tmax;
        days.Next(Tmin, Tmax);
        remaining -= DailyGrowingDegrees(method, Tbase, Tupper, Tmin, Tmax);
        ++count;
        if (remaining <= 0.0) break;
        ++day;
        if (!anyYear && day >= TemperatureRecord.PeriodEndDayNumber) break;
        if (anyYear && count >= 365 * MaxYearsOfAccumulation) break;
    }
    return remaining > 0.0 ? -9 : count;
}

int GDDReachedInDays(int NrDays, int FromDay, double Tbase, double Tupper, double TminDefault,
                     double TmaxDefault) {
    const int sum = SumGDDOverDays(NrDays, FromDay, Tbase, Tupper, TminDefault, TmaxDefault);
    if (NrDays <= 0 || sum < 0) return sum;
    auto days = [&](int GDD) {
        return DaysToAccumulateGDD(GDD, FromDay, Tbase, Tupper, TminDefault, TmaxDefault);
    };
    const int reached = days(sum);
    if (reached == NrDays) return sum;
    // Rounding moved the sum past the last day's degrees, or back before them.
    const int other = (reached < 0 || reached > NrDays) ? sum - 1 : sum + 1;
    return other >= 1 && days(other) == NrDays ? other : sum;
}

double GDDRemainingInData(int FromDay, double Tbase, double Tupper, double TminDefault, double TmaxDefault) {
    const int method = ProgramSettings.GDDMethod;
    if (NoTemperatureFile())
        return DailyGrowingDegrees(method, Tbase, Tupper, TminDefault, TmaxDefault) > 0.0 ? 100000.0 : 0.0;
    int day = TemperatureCoversAnyYear() ? TemperatureRecord.PeriodStartDayNumber : FromDay;
    if (!KnownSeriesKind() || !DayInTemperatureData(day)) return 0.0;

    TemperatureDays days(day);
    double sum = 0.0;
    for (; day < TemperatureRecord.PeriodEndDayNumber; ++day) {
        double Tmin, Tmax;
        days.Next(Tmin, Tmax);
        sum += DailyGrowingDegrees(method, Tbase, Tupper, Tmin, Tmax);
    }
    return sum;
}

bool DegreeDaysHeldFrom(double GDD, int FromDay, double Tbase, double Tupper, double TminDefault,
                        double TmaxDefault) {
    return GDD <= GDDRemainingInData(FromDay, Tbase, Tupper, TminDefault, TmaxDefault);
}

int GDDAndDaysOfPeriod(int KnownGDD, int NrDays, int FromDay, double Tbase, double Tupper, double TminDefault,
                       double TmaxDefault) {
    if (KnownGDD >= 1 &&
        DaysToAccumulateGDD(KnownGDD, FromDay, Tbase, Tupper, TminDefault, TmaxDefault) == NrDays)
        return KnownGDD;
    return SumGDDOverDays(NrDays, FromDay, Tbase, Tupper, TminDefault, TmaxDefault);
}

StageGDD StageGDDOf(const rep_Crop& c, double TminDefault, double TmaxDefault) {
    auto gdd = [&](int known, int days, int from) {
        return GDDAndDaysOfPeriod(known, days, from, c.Tbase, c.Tupper, TminDefault, TmaxDefault);
    };
    const int d1 = c.FirstCropDay;
    StageGDD s;
    s.ToEmergence = gdd(c.GDDToEmergence, c.DaysToEmergence, d1);
    s.ToCCx = gdd(c.GDDToCCx, c.DaysToCCx, d1);
    s.ToSenescenceStart = gdd(c.GDDToSenescenceStart, c.DaysToSenescenceStart, d1);
    s.ToMaturity = gdd(c.GDDToMaturity, c.DaysToMaturity, d1);
    s.ToFloweringStart = gdd(c.GDDToFloweringStart, c.DaysToFloweringStart, d1);
    s.ToMaxRootDepth = gdd(c.GDDToMaxRootDepth, c.DaysToMaxRootDepth, d1);
    s.Flowering = gdd(c.GDDFlowering, c.FloweringDays, d1 + c.DaysToFloweringStart);
    s.HIBuildUp = c.HIBuildUpDays >= 0 ? gdd(c.GDDHIBuildUp, c.HIBuildUpDays, d1 + c.DaysToFloweringStart)
                                       : c.GDDHIBuildUp;
    return s;
}

double CGCPerGDDOf(const rep_Crop& c) {
    if (c.GDDToEmergence < c.GDDToCCx && c.GDDToCCx != -9 && c.CCo > 0)
        return CGCForFullCanopy(c.CCo, c.CCx, c.GDDToCCx - c.GDDToEmergence);
    return -9.0;
}

void MoveDayTo1901(int& Day) {
    int d, m, y;
    DayNumberToDate(Day, d, m, y);
    Day = DateToDayNumber(d, m, YearNotLinked);
}

int ShiftDayToTemperatureYear(int Day, bool Always) {
    const int year = TemperatureRecord.PeriodStartYear;
    if (!WithoutYears(year) && !Always) return Day;
    int d, m, y;
    DayNumberToDate(Day, d, m, y);
    return DateToDayNumber(d, m, year);
}

namespace {

// StartCropOnDay; under temperatures other than the ones that timed the crop (`NewTemperatures`), a forage
// crop's degree-days are first those of its season's days under them.
void StartCropOnDayUnder(int Day, bool NewTemperatures) {
    if (!Crop.CalendarDaysMode) {
        const double available = GDDRemainingInData(Day, Crop.Tbase, Crop.Tupper, ProgramSettings.DefaultTmin,
                                                    ProgramSettings.DefaultTmax);
        rep_Crop timed = Crop;
        // A forage crop's cycle is its season's days, as the loader takes it: under other temperatures its
        // degree-days are the ones they give those days, never the ones of the temperatures that timed it
        // before (a summer of the default temperatures holds more degrees than the whole of a typical year).
        bool seasonHeld = true;
        if (NewTemperatures && timed.CropKind == CropKindForage) {
            int gdd = 0, gddToSenescence = 0, days = 0, daysToSenescence = 0;
            CycleGDDFromDay(CropCycleLengths, timed.DaysToMaturity, Day, timed.Tbase, timed.Tupper, gdd,
                            gddToSenescence, days, daysToSenescence, false);
            seasonHeld = gdd >= 0;
            if (seasonHeld) {
                timed.GDDToMaturity = gdd;
                timed.GDDToSenescenceStart = gddToSenescence;
                timed.DaysToSenescenceStart = daysToSenescence;
            }
        }
        // The sum of the data and the conversion day by day may part at the very end of the data: a cycle
        // is held only when both hold it.
        if (!seasonHeld || timed.GDDToMaturity > available || !CropStagesHeldByTemperatures(timed, Day))
            throw std::runtime_error(GDDShortageReason(GDDRequiredByStages(timed),
                                                       TemperatureRecord.PeriodStartText,
                                                       TemperatureRecord.PeriodEndText, Day, available));
        Crop = timed;
        UpdateCropDaysFromGDD(Day);
        DeriveCropTimings();
    }
    Crop.FirstCropDay = Day;
    std::string text;
    ComputeMaturityDay(Crop.FirstCropDay, Crop.LastCropDay, text);
}

} // namespace

void StartCropOnDay(int Day) {
    StartCropOnDayUnder(Day, false);
}

void PlaceCropInTemperatureData() {
    if (Crop.CalendarDaysMode) return;
    StartCropOnDayUnder(ShiftDayToTemperatureYear(Crop.FirstCropDay, true), true);
}

void TimeCropOnItsDay() {
    StartCropOnDayUnder(Crop.FirstCropDay, true);
}

void PlaceCropInClimateYear() {
    const bool climate = FileInUse(ClimDataSetName);
    if (!climate && FileInUse(TemperatureFile)) {
        // Temperatures without a period in common with the ETo or rain time no crop: the crop waits in
        // 1901 on the stages it has until the series meet again (a climate composed series by series).
        MoveCropToClimateYear(Crop.FirstCropDay, Crop.LastCropDay);
        return;
    }
    int d, m, y;
    DayNumberToDate(Crop.FirstCropDay, d, m, y);
    StartCropOnDayUnder(DateToDayNumber(d, m, climate ? ClimRecord.PeriodStartYear : YearNotLinked), true);
}

double CDCForDeclinePeriod(int Day, const CanopyCycle& crop, const GrowingTemperatures& temperatures) {
    const int DaysToSenescence = crop.L123, GDDToSenescence = crop.GDDL123, GDDToMaturity = crop.GDDL1234;
    const double CCx = crop.CCx, CDCGDD = crop.GDDCDC;
    // Without canopy, or without a decline per degree-day (-9), there is nothing to decline.
    if (CCx <= 0.0 || !(CDCGDD > 0.0)) return -9.0;
    const double Tbase = temperatures.Tbase, Tupper = temperatures.Tupper;
    const double TminDefault = temperatures.TminDefault, TmaxDefault = temperatures.TmaxDefault;
    const int FromDay = Day + DaysToSenescence;
    DeclineInCycle decline;
    int Days;
    if (GDDToMaturity <= GDDToSenescence) {
        // No decline within the cycle: the decline of its first day, as the editor converts it the other
        // way, so that a CDC per day taken to degree-days comes back unchanged.
        const int G = SumGDDOverDays(1, FromDay, Tbase, Tupper, TminDefault, TmaxDefault);
        if (G < 0) return -9.0;
        decline = DeclineWithinCycle(CCx, CDCGDD, std::max(1, G));
        Days = 1;
    } else {
        decline = DeclineWithinCycle(CCx, CDCGDD, GDDToMaturity - GDDToSenescence);
        Days = DaysToAccumulateGDD(decline.Length, FromDay, Tbase, Tupper, TminDefault, TmaxDefault);
        // Fewer degree-days than half a day's default temperatures give round to no day, where a record
        // of temperatures counts the day that holds them: the decline takes that one day, not none.
        if (Days == 0) Days = 1;
    }
    // No day for the decline, or a cover at its end above CCx (a decline that never starts): no coefficient.
    return CDCToDeclineTo(CCx, decline.CCend, Days);
}

void ConvertCropStagesGDDToDays(int Day, rep_Crop& crop, bool& Success) {
    ConvertCropStagesGDDToDays(Day, crop, Success, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
}

void ConvertCropStagesGDDToDays(int Day, rep_Crop& crop, bool& Success, double Tmin, double Tmax) {
    const double Tbase = crop.Tbase;
    const double Tupper = crop.Tupper;
    auto days = [&](int GDD, int from) { return DaysToAccumulateGDD(GDD, from, Tbase, Tupper, Tmin, Tmax); };
    Success = true;

    const int DaysToCCini = crop.DaysSeedlingToRegrowthCC;
    // Plants whose cover is already at full canopy (-9) have no days to it apart: timed as a canopy
    // without them, never left at the days a timing before gave (which a crop read fresh has not).
    if (DaysToCCini <= 0) {
        crop.DaysToEmergence = days(crop.GDDToEmergence, Day);
        crop.DaysToCCx = days(crop.GDDToCCx, Day);
    }
    if (crop.CropKind != CropKindForage) {
        crop.DaysToSenescenceStart = days(crop.GDDToSenescenceStart, Day);
        crop.DaysToMaturity = days(crop.GDDToMaturity, Day);
    }
    crop.DaysToMaxRootDepth = days(crop.GDDToMaxRootDepth, Day);
    if (DaysToCCini > 0) {
        // A regrowing canopy counts its days to the cover of its plants apart, by its CGC per day, which
        // in turn follows from the days to full canopy: the days and the CGC are taken where they agree.
        // Searched from the plants' cover reached at once, never from a CGC a timing before left, the
        // crop is timed the same however often and on whichever temperatures it was timed before, as a
        // crop read from its file is.
        const int growth = days(crop.GDDToCCx - crop.GDDToEmergence - crop.GDDSeedlingToRegrowthCC, Day);
        // The degree-days to full canopy end with the cycle: the days may not outrun it either.
        const bool heldToCycle = crop.DaysToMaturity > 0 && crop.GDDToCCx >= crop.GDDToMaturity;
        auto toFullCanopy = [&](int ini) {
            if (growth == -9) return -9;
            const int total = growth + crop.DaysToEmergence + ini;
            return heldToCycle && total > 0 ? std::min(total, crop.DaysToMaturity) : total;
        };
        int ini = 0;
        crop.DaysToCCx = toFullCanopy(ini);
        // The CGC falls as the days to the plants' cover rise, and they rise as it falls: from the largest
        // CGC the days only rise, to the first whole day count that gives itself back.
        for (int pass = 0; pass < 100 && crop.DaysToCCx > 0; ++pass) {
            const double CGC = crop.CGCPerGDD * crop.GDDToCCx / crop.DaysToCCx;
            const int next = DaysToInitialCanopy(crop.PlantingMethod, crop.PlantsPerHa, CGC, crop.CCx,
                                                 crop.RegrowthPlantCover, crop.SeedlingCover);
            if (next <= ini) break;
            ini = next;
            crop.DaysToCCx = toFullCanopy(ini);
        }
        // Temperatures that time no growth keep the days the crop held.
        if (ini == 0) {
            ini = DaysToCCini;
            crop.DaysToCCx = toFullCanopy(ini);
        }
        crop.DaysSeedlingToRegrowthCC = ini;
    }

    const bool leafyOrForage = crop.CropKind == CropKindLeafy || crop.CropKind == CropKindForage;
    if (leafyOrForage) {
        // A build-up the temperatures cannot time would be read as none, the whole HIo from the first day.
        crop.HIBuildUpDays = days(crop.GDDHIBuildUp, Day);
        if (crop.HIBuildUpDays == -9) Success = false;
    } else {
        crop.DaysToFloweringStart = days(crop.GDDToFloweringStart, Day);
        if (crop.DaysToFloweringStart == -9) {
            crop.FloweringDays = -9;
            crop.HIBuildUpDays = -9;
            Success = false;
        } else {
            const int flowering = Day + crop.DaysToFloweringStart;
            crop.FloweringDays =
                (crop.CropKind == CropKindFruitGrain) ? days(crop.GDDFlowering, flowering) : 0;
            crop.HIBuildUpDays = days(crop.GDDHIBuildUp, flowering);
            if (crop.FloweringDays == -9 || crop.HIBuildUpDays == -9) Success = false;
        }
    }
    if (crop.DaysToEmergence == -9 || crop.DaysToCCx == -9 || crop.DaysToSenescenceStart == -9 ||
        crop.DaysToMaturity == -9 || crop.DaysToMaxRootDepth == -9)
        Success = false;
    if (!Success) return;

    if (crop.DaysToCCx > 0) crop.CGC = crop.CGCPerGDD * crop.GDDToCCx / crop.DaysToCCx;
    crop.CDC =
        CDCForDeclinePeriod(Day, CanopyCycleOf(crop),
                            {.Tbase = Tbase, .Tupper = Tupper, .TminDefault = Tmin, .TmaxDefault = Tmax});
    DeriveStageLengths(crop.DaysToEmergence, crop.DaysToMaturity, true, crop.CGC, crop.DaysToCCx,
                       crop.StageLengths, crop.DaysToSenescenceStart, crop.PlantingMethod,
                       crop.DaysSeedlingToRegrowthCC, crop.CDC, crop.CCo, crop.CCx);
    int end = 0;
    for (int i = 0; i < 4; ++i) {
        end += crop.StageLengths[i];
        crop.DerivedDayCounts[i] = end;
    }
    crop.DerivedDayCounts[4] = crop.DaysToCCx;
    crop.DerivedDayCounts[5] = crop.DaysToSenescenceStart;

    if (!leafyOrForage) {
        // A build-up that takes no whole day has no daily increase.
        crop.HIDailyIncrease =
            (crop.HIBuildUpDays > 0) ? static_cast<double>(crop.HIo) / crop.HIBuildUpDays : -9.0;
    } else {
        const int buildUp = std::min(crop.HIBuildUpDays, crop.DaysToMaturity);
        double increase = 100.0;
        if (crop.HIBuildUpDays > 0 && buildUp > 0) increase = static_cast<double>(crop.HIo) / buildUp;
        if (crop.HIBuildUpDays <= 0 || buildUp <= 0 || increase > 100.0) {
            increase = 100.0;
            crop.HIBuildUpDays = 0;
        }
        crop.HIDailyIncrease = increase;
    }
}

bool UpdateCropDaysFromGDD(int Day) {
    return CropDaysFromGDD(Day, Crop);
}

bool CropDaysFromGDD(int Day, rep_Crop& c) {
    return CropDaysFromGDD(Day, c, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
}

bool CropDaysFromGDD(int Day, rep_Crop& c, double TminDefault, double TmaxDefault) {
    if (c.CalendarDaysMode) return true;
    if (c.CCo > 0.0 && c.CCx > 0.0 && c.CGCPerGDD > 0.0) {
        c.GDDToCCx = RoundInt(TimeToReachCanopy(0.98 * c.CCx, c.CCo, c.CCx, c.CGCPerGDD)) + c.GDDToEmergence;
        c.GDDToCCx = std::min(c.GDDToCCx, c.GDDToMaturity);
    }
    bool success = true;
    ConvertCropStagesGDDToDays(Day, c, success, TminDefault, TmaxDefault);
    return success;
}

int GDDRequiredByStages(const rep_Crop& crop) {
    int required = std::max(crop.GDDToMaturity, crop.GDDToMaxRootDepth);
    const int buildUp = std::max(crop.GDDHIBuildUp, 0);
    if (crop.CropKind == CropKindLeafy || crop.CropKind == CropKindForage) {
        required = std::max(required, buildUp);
    } else {
        const int flowering = crop.CropKind == CropKindFruitGrain ? std::max(crop.GDDFlowering, 0) : 0;
        required = std::max(required, crop.GDDToFloweringStart + std::max(flowering, buildUp));
    }
    return required;
}

bool CropStagesHeldByTemperatures(const rep_Crop& crop, int Day) {
    if (crop.CalendarDaysMode) return true;
    rep_Crop converted = crop;
    bool success = true;
    ConvertCropStagesGDDToDays(Day, converted, success);
    return success;
}

void CycleGDDFromDay(const rep_CycleLengths& Lengths, int NrDays, int FromDay, double Tbase, double Tupper,
                     int& GDDCycle, int& GDDToSenescence, int& Days, int& DaysToSenescence,
                     bool CalendarDays) {
    CycleGDDFromDay(Lengths, NrDays, FromDay, Tbase, Tupper, GDDCycle, GDDToSenescence, Days,
                    DaysToSenescence, CalendarDays, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
}

void CycleGDDFromDay(const rep_CycleLengths& Lengths, int NrDays, int FromDay, double Tbase, double Tupper,
                     int& GDDCycle, int& GDDToSenescence, int& Days, int& DaysToSenescence, bool CalendarDays,
                     double TminDefault, double TmaxDefault) {
    Days = NrDays;
    if (!CalendarDays) {
        GDDCycle = SumGDDOverDays(NrDays, FromDay, Tbase, Tupper, TminDefault, TmaxDefault);
        // A season shorter than the crop's senescence (one that starts late in the year) senesces from its
        // first day: no degree-days before it, and never a day beyond the season.
        GDDToSenescence = std::max(0, GDDCycle - Lengths.GDDSenescenceToMaturity);
        if (GDDToSenescence >= GDDCycle) {
            GDDToSenescence = GDDCycle;
            DaysToSenescence = NrDays;
        } else {
            DaysToSenescence = std::min(
                DaysToAccumulateGDD(GDDToSenescence, FromDay, Tbase, Tupper, TminDefault, TmaxDefault),
                NrDays);
        }
    } else {
        GDDCycle = -9;
        GDDToSenescence = -9;
        DaysToSenescence = std::clamp(NrDays - Lengths.DaysSenescenceToMaturity, 0, NrDays);
    }
}

namespace {

// The lines of "TCrop.SIM" for the cycle's days.
std::string CycleTemperatureText(const CycleTemperatures& cycle) {
    std::string text;
    text.reserve(cycle.Tmin.size() * 22);
    for (size_t k = 0; k < cycle.Tmin.size(); ++k) {
        rt::AppendReal(text, cycle.Tmin[k], 10, 4);
        rt::AppendReal(text, cycle.Tmax[k], 10, 4);
        text += "\r\n";
    }
    return text;
}

// The value as "TCrop.SIM" holds it, so that the cycle in memory and the file read back are the same.
double AsWritten(double value) {
    std::string text;
    rt::AppendReal(text, value, 10, 4);
    double written = 0.0;
    rt::ScanReal(text, written);
    return written;
}

// The days FirstDay..LastDay of the temperature series, which exists.
CycleTemperatures SeriesDays(int FirstDay, int LastDay) {
    int day = FirstDay;
    if (TemperatureCoversAnyYear()) MoveDayTo1901(day);
    CycleTemperatures cycle;
    const size_t n = static_cast<size_t>(std::max(LastDay - FirstDay + 1, 1));
    cycle.Tmin.reserve(n);
    cycle.Tmax.reserve(n);
    TemperatureDays days(day);
    for (int d = FirstDay; d == FirstDay || d <= LastDay; ++d) {
        double Tmin, Tmax;
        days.Next(Tmin, Tmax);
        cycle.Tmin.push_back(AsWritten(Tmin));
        cycle.Tmax.push_back(AsWritten(Tmax));
    }
    return cycle;
}

} // namespace

std::optional<CycleTemperatures> CycleTemperaturesOfDays(int FirstDay, int LastDay) {
    if (!rt::FileExists(TemperatureFileFull)) return std::nullopt;
    return SeriesDays(FirstDay, LastDay);
}

HeldCycleTemperatures HeldTemperaturesOfDays(int FirstDay, int LastDay) {
    auto cycle = std::make_shared<CycleTemperatures>();
    if (FileInUse(TemperatureFile)) {
        if (std::optional<CycleTemperatures> held = CycleTemperaturesOfDays(FirstDay, LastDay))
            *cycle = std::move(*held);
    }
    return cycle;
}

HeldCycleTemperatures CycleTemperaturesOfCrop(const rep_Crop& crop) {
    return HeldTemperaturesOfDays(crop.FirstCropDay, crop.LastCropDay);
}

GrowingTemperatures CropGrowingTemperatures(const rep_Crop& crop) {
    return GrowingTemperaturesOf(crop, CycleTemperaturesOfCrop(crop));
}

void WriteTCropFile(const CycleTemperatures& cycle) {
    rt::TextWriter out(SimulPath + "TCrop.SIM");
    out.Write(CycleTemperatureText(cycle));
    out.Close();
}

bool WriteTCropFile(int FirstDay, int LastDay) {
    const std::string tcrop = SimulPath + "TCrop.SIM";
    if (!rt::FileExists(TemperatureFileFull)) {
        rt::EraseIfExists(tcrop);
        return false;
    }
    // Opened first, as the earlier cycle must not survive a series that fails part-way.
    rt::TextWriter out(tcrop);
    out.Write(CycleTemperatureText(SeriesDays(FirstDay, LastDay)));
    out.Close();
    return true;
}

std::string MissingTemperatureFileText() {
    return std::string(LangText(SErrorEN, SErrorFR)) + "\n" + LangText(SNoClimFileEN, SNoClimFileFR);
}

std::string GDDShortageText(int GDDRequired, const std::string& FromText, const std::string& ToText,
                            int FirstDayOfCycle, double GDDAvailable) {
    return LangText("ERROR:\r", "ERREUR:\r") +
           GDDShortageReason(GDDRequired, FromText, ToText, FirstDayOfCycle, GDDAvailable);
}

std::string GDDShortageReason(int GDDRequired, const std::string& FromText, const std::string& ToText,
                              int FirstDayOfCycle, double GDDAvailable) {
    int d, m, y;
    DayNumberToDate(FirstDayOfCycle, d, m, y);
    std::string text = LangText("Temperature file\rfrom : ", "Fichier de température\rdu : ") + FromText +
                       LangText("  to : ", "  au : ") + ToText + "\r";
    // Data that hold no degree-day from the first day do cover the dates they give: what is missing is
    // the degree-days, as every other refusal of such a crop says.
    if (!(GDDAvailable > 0.0)) return text + "\r" + DegreeDaysNotHeldText(FirstDayOfCycle);
    text += LangText("Available growing degree-days from first day of crop cycle = ",
                     "Degrés-jours disponibles depuis le premier jour du cycle de la culture = ") +
            rt::Trim(rt::FormatReal(GDDAvailable, 10, 1));
    text += "\r\r";
    text += LangText("do not cover required growing degree days (= ",
                     "ne couvrent pas les degrés-jours requis (= ") +
            rt::IntToStr(GDDRequired) + LangText(") for crop cycle", ") pour le cycle de la culture");
    text += LangText("\rFirst day crop cycle = ", "\rPremier jour du cycle de la culture = ") +
            rt::IntToStr(d) + " " + (Language == 1 ? MonthNamesFR : MonthNamesEN)[m - 1] + " ";
    if (!WithoutYears(y)) text += rt::FormatInt(y, 4);
    return text;
}

std::string DegreeDaysNotHeldText(int Day, bool InEnglish) {
    const std::string temperatures = FileInUse(TemperatureFile) ? TemperatureFile : std::string("(None)");
    const std::string day = rt::Trim(DayNumberToText(Day));
    if (InEnglish || Language != 1)
        return "the temperature data \"" + temperatures + "\" do not hold the degree-days of the crop \"" +
               CropFile + "\" from " + day + ": choose temperature data that cover the crop's cycle";
    return "les données de température \"" + temperatures +
           "\" ne contiennent pas les degrés-jours de la culture \"" + CropFile + "\" à partir du " + day +
           ": choisissez des données de température qui couvrent le cycle de la culture";
}
