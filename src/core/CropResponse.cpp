/*
 * Computes how a crop answers its surroundings: canopy cover through the season, potential
 * transpiration and soil evaporation, stress coefficients and harvest index. Most of it is
 * closed-form curves with their inverses, so a curve and the functions solved from it have to
 * change together. Canopy cover runs on calendar days or on degree-days; the daily
 * evapotranspiration takes that cover, and the seasonal Kc sum drives both day by day. Settings,
 * crop kind and the evaporation limit come from globals, and the last harvest index shape is kept
 * per thread. In many places -9 stands for "not considered" or "cannot be reached", so callers
 * have to test for it before calculating with a result.
 */
#include "core/CropResponse.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/Global.h"
#include "runtime/Numbers.h"

namespace {

double Clip01(double x) {
    return std::clamp(x, 0.0, 1.0);
}

bool IsLeafyOrForage(int kind) {
    return kind == CropKindLeafy || kind == CropKindForage;
}

// Starts at 1, not 0: at t = 0 the denominator is HIo, so the result is HIo / HIo. It approaches
// HIo without passing it for a positive k and HIo above 1.
double LogisticHI(int HIo, double k, double t) {
    return HIo / (1.0 + (HIo - 1.0) * std::exp(-k * t));
}

} // namespace

// The polynomial passes 1 near full cover (CC = 1 gives 1.02), hence the clamp. A half cover of
// 0.5 counts as 0.86 - 0.25 + 0.0375 = 0.6475.
double CCStar(double CC) {
    return std::clamp(1.72 * CC - CC * CC + 0.3 * CC * CC * CC, 0.0, 1.0);
}

// Rescales the decline rate so that CDC / (CCx + 2.29), the term in the exponent of
// CanopyDeclineCurve, stays the same for the new maximum. A canopy that stayed smaller therefore
// takes as long to die off as the full one.
double DeclineForCCx(double CDC, double CCxNew, double CCx) {
    return CDC * (CCxNew + 2.29) / (CCx + 2.29);
}

// CanopyCoverWithDecline and SumKcTrOverCycle unpack this struct by position, so reordering its
// fields, or adding one, means changing those bindings too. Two swapped fields of the same type
// would still compile.
CanopyCycle CanopyCycleOf(const rep_Crop& c) {
    return {.DaysToCCini = c.DaysSeedlingToRegrowthCC,
            .GDDaysToCCini = c.GDDSeedlingToRegrowthCC,
            .L0 = c.DaysToEmergence,
            .L12 = c.DaysToCCx,
            .L123 = c.DaysToSenescenceStart,
            .L1234 = c.DaysToMaturity,
            .GDDL0 = c.GDDToEmergence,
            .GDDL12 = c.GDDToCCx,
            .GDDL123 = c.GDDToSenescenceStart,
            .GDDL1234 = c.GDDToMaturity,
            .CCo = c.CCo,
            .CCx = c.CCx,
            .CGC = c.CGC,
            .GDDCGC = c.CGCPerGDD,
            .CDC = c.CDC,
            .GDDCDC = c.CDCPerGDD,
            .CalendarDays = c.CalendarDaysMode};
}

CropTranspiration CropTranspirationOf(const rep_Crop& c) {
    return {.KcTrx = c.KcTrx,
            .KcDecline = c.KcAgeingDecline,
            .CCeffectProcent = static_cast<double>(c.LateCanopyEvapEffect),
            .GDtranspLow = c.TranspirationGDDMin};
}

// The default temperatures are read from the program settings at the time of the call, so a later
// change of the settings does not reach an object already built.
GrowingTemperatures GrowingTemperaturesOf(const rep_Crop& c, HeldCycleTemperatures Cycle) {
    return {.Tbase = c.Tbase,
            .Tupper = c.Tupper,
            .TminDefault = ProgramSettings.DefaultTmin,
            .TmaxDefault = ProgramSettings.DefaultTmax,
            .Cycle = std::move(Cycle)};
}

double CanopyGrowthCurve(int t, double CCo, double CGC, double CCx) {
    return CanopyGrowthCurveGDD(static_cast<double>(t), CCo, CGC, CCx);
}

// Exponential growth up to half of CCx, then a mirrored approach to CCx. The two branches meet:
// where CCo * exp(CGC * t) is CCx / 2, the second one gives CCx - CCx / 2 as well. CCo must not be
// zero, since the second branch divides by it.
double CanopyGrowthCurveGDD(double t, double CCo, double CGC, double CCx) {
    double CC = CCo * std::exp(CGC * t);
    if (CC > CCx / 2.0) CC = CCx - 0.25 * (CCx / CCo) * CCx * std::exp(-CGC * t);
    return CC;
}

// Inverts CanopyGrowthCurve, rounds to whole days and adds L0. With CCo 0.05, CCx 0.8, CGC 0.1 and
// a target of 0.4 the time is ln(8) / 0.1 = 20.8, so 21 days after L0. A start already above the
// target returns L0 itself.
int DaysToCanopyCover(int L0, double CCtarget, double CCo, double CCx, double CGC) {
    if (CCo > CCtarget || CCo >= CCx) return L0;
    // A canopy that never grows cannot reach a target above its start.
    if (CCo <= 0.0 || CGC <= 0.0) return -9;
    // The curve only approaches CCx, and the logarithm below would divide by zero at CCx. Anything
    // above 98% of CCx therefore counts as reached at 98%.
    if (CCtarget > 0.98 * CCx) CCtarget = 0.98 * CCx;
    double t;
    if (CCtarget <= CCx / 2.0)
        t = std::log(CCtarget / CCo) / CGC;
    else
        t = std::log(0.25 * CCx * CCx / CCo / (CCx - CCtarget)) / CGC;
    return static_cast<int>(rt::Round(t)) + L0;
}

// The same inversion as DaysToCanopyCover, but unrounded, without an emergence offset and without
// the 98% cap: a C at or above Cx gives -9. A C below C0 gives a negative time.
double TimeToReachCanopy(double C, double C0, double Cx, double g) {
    if (C0 <= 0.0 || C <= 0.0 || g <= 0.0) return -9.0;
    if (C <= Cx / 2.0) return std::log(C / C0) / g;
    if (Cx - C <= 0.0) return -9.0;
    return std::log(0.25 * Cx * Cx / C0 / (Cx - C)) / g;
}

// Solves the upper branch of the growth curve for CGC, so it holds only for a CC from CCx / 2 up
// to just below CCx, and for a t other than zero.
double CGCToReach(double CC, double CCo, double CCx, double t) {
    return std::log(0.25 * CCx * CCx / CCo / (CCx - CC)) / t;
}

double CGCForFullCanopy(double CCo, double CCx, double t) {
    return CGCToReach(0.98 * CCx, CCo, CCx, t);
}

// Returns 0 when there is no head start, -9 when the regrowing cover lies at or beyond 98% of CCx
// or cannot be grown to, and otherwise the days from seedling to regrowth cover. SumKcTrOverCycle
// tells the same three cases apart in DaysToCCini.
int DaysToInitialCanopy(int PlantingMethod, int PlantsPerHa, double CGC, double CCx,
                        double RegrowthPlantCover, double SeedlingCover) {
    if (PlantingMethod != PlantingRegrowth || RegrowthPlantCover <= SeedlingCover) return 0;
    // Turns plants per hectare into plants per square metre and multiplies by the scaled cover per
    // plant: 50000 plants with a cover of 20 give 5 * 0.002 = 0.01 of the ground.
    const double c1 = (PlantsPerHa / 10000.0) * (SeedlingCover / 10000.0);
    const double c2 = (PlantsPerHa / 10000.0) * (RegrowthPlantCover / 10000.0);
    if (0.98 * CCx <= c2) return -9;
    // Without seedlings or without growth the plants' cover is never reached from the seedlings' one.
    if (c1 <= 0.0 || CGC <= 0.0) return -9;
    return DaysToCanopyCover(0, c2, c1, CCx, CGC);
}

double CanopyCoverByDays(int Dayi, int delay, int L0, int L123, int L1234, double CCo, double CCx, double CGC,
                         double CDC, int CGCred, int CCxred) {
    const int t = Dayi - delay;
    // The day L0 itself still has no cover; growth shows from L0 + 1, and L1234 is the last day
    // with any.
    if (t < 1 || t > L1234 || CCo <= 0.0 || t <= L0) return 0.0;
    const double CGCa = CGC * (1.0 - CGCred / 100.0);
    const double CCxa = CCx * (1.0 - CCxred / 100.0);
    double CC;
    if (t < L123) {
        CC = CanopyGrowthCurve(t - L0, CCo, CGCa, CCxa);
    } else {
        if (CCx < 0.001) return 0.0;
        // Decline starts from the cover that the reduced growth curve has at L123, not from CCx.
        // At t = L123 the decline curve returns exactly this value, so the two phases join without
        // a jump.
        const double CCxA = CanopyGrowthCurve(L123 - L0, CCo, CGCa, CCxa);
        if (CCxA < 0.001) return 0.0;
        const double CDCa = DeclineForCCx(CDC, CCxA, CCx);
        CC = CanopyDeclineCurve(CCxA, CDCa, t - L123);
    }
    return Clip01(CC);
}

// Degree-day counterpart of CanopyCoverByDays. The end of the cycle is tested on the rounded sum,
// so a sum that rounds to GDDL1234 still has cover. There is no delay here, so in this mode
// CanopyCoverNoWaterStress leaves Dayi and delay unused.
double CanopyCoverByGDD(int GDDL0, int GDDL123, int GDDL1234, double SumGDD, double CCo, double CCx,
                        double GDDCGC, double GDDCDC, int CGCred, int CCxred) {
    if (SumGDD <= 0.0 || rt::Round(SumGDD) > GDDL1234 || CCo <= 0.0 || SumGDD <= GDDL0) return 0.0;
    const double CGCa = GDDCGC * (1.0 - CGCred / 100.0);
    const double CCxa = CCx * (1.0 - CCxred / 100.0);
    double CC;
    if (SumGDD < GDDL123) {
        CC = CanopyGrowthCurveGDD(SumGDD - GDDL0, CCo, CGCa, CCxa);
    } else {
        if (CCx < 0.001) return 0.0;
        const double CCxA = CanopyGrowthCurveGDD(GDDL123 - GDDL0, CCo, CGCa, CCxa);
        if (CCxA < 0.001) return 0.0;
        const double CDCa = DeclineForCCx(GDDCDC, CCxA, CCx);
        CC = CanopyDeclineCurve(CCxA, CDCa, SumGDD - GDDL123);
    }
    return Clip01(CC);
}

double CanopyCoverNoWaterStress(const CanopyCycle& crop, int Dayi, int delay, double SumGDD,
                                CanopyReductions reductions) {
    const auto [CGCred, CCxred] = reductions;
    if (crop.CalendarDays)
        return CanopyCoverByDays(Dayi, delay, crop.L0, crop.L123, crop.L1234, crop.CCo, crop.CCx, crop.CGC,
                                 crop.CDC, CGCred, CCxred);
    return CanopyCoverByGDD(crop.GDDL0, crop.GDDL123, crop.GDDL1234, SumGDD, crop.CCo, crop.CCx, crop.GDDCGC,
                            crop.GDDCDC, CGCred, CCxred);
}

double CanopyCoverWithDecline(const CanopyCycle& crop, const CanopyDecline& stress, int Dayi, int delay,
                              double SumGDD) {
    const auto& [DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0, GDDL12, GDDL123, GDDL1234, CCo, CCx,
                 CGC, GDDCGC, CDC, GDDCDC, CalendarDays] = crop;
    const auto& [L12SF, GDDL12SF, CGCred, CCxred, dec, r] = stress;
    double CC = CanopyCoverNoWaterStress(crop, Dayi, delay, SumGDD, {.CGCred = CGCred, .CCxred = CCxred});
    // The last condition keeps the division by L123 - L12SF away from zero. Note that the start is
    // tested in calendar days here, even for a crop on degree-days; gddDeclineStarted adds the
    // test on its own clock.
    if (!(L12SF < Dayi && dec > 0.000001 && L123 > L12SF)) return CC;

    const bool gddDeclineStarted = GDDL12SF < SumGDD && GDDL123 > GDDL12SF;
    // The quadratic loss of cover since full canopy, at the time of the day; none before the decline
    // starts on the degree-day clock.
    double declineNow = 0.0;
    // With dec 0.5, L12SF 60 and L123 100, day 80 loses 0.005 * 20 * 20 / 40 = 0.05 of cover and
    // day 100 loses 0.2. That last figure equals dec / 100 times the whole span, which is what
    // CCxE subtracts below.
    if (CalendarDays)
        declineNow = (dec / 100.0) * (Dayi - L12SF) * (Dayi - L12SF) / (L123 - L12SF);
    else if (gddDeclineStarted)
        declineNow = r * (dec / 100.0) * (SumGDD - GDDL12SF) * (SumGDD - GDDL12SF) / (GDDL123 - GDDL12SF);

    if (Dayi < L123) {
        CC -= declineNow;
        return std::max(CC, 0.0);
    }

    const double CGCa = (CalendarDays ? CGC : GDDCGC) * (1.0 - CGCred / 100.0);
    const double CCxa = CCx * (1.0 - CCxred / 100.0);
    const double CCxA = CalendarDays ? CanopyGrowthCurve(L123 - L0, CCo, CGCa, CCxa)
                                     : CanopyGrowthCurveGDD(GDDL123 - GDDL0, CCo, CGCa, CCxa);
    // The quadratic loss keeps growing after L123, so it can fall below the senescence curve that
    // starts from CCxE. The lower of the two is used.
    const double Upper = CCxA - declineNow;
    double CCxE;
    if (Upper < 0.0)
        CCxE = 0.0;
    else if (CalendarDays)
        CCxE = CCxA - (dec / 100.0) * (L123 - L12SF);
    else
        CCxE = CCxA - r * (dec / 100.0) * (GDDL123 - GDDL12SF);
    if (CCxE < 0.001) return 0.0;

    const double CDCE = DeclineForCCx(CalendarDays ? CDC : GDDCDC, CCxE, CCx);
    const int n = DaysCanopyDecline(CCxE, CDCE);
    const double t = CalendarDays ? static_cast<double>(Dayi - L123) : SumGDD - GDDL123;
    const bool declining = CalendarDays ? Dayi < L123 + n : SumGDD < GDDL123 + n;
    if (declining)
        CC = std::min(CanopyDeclineCurve(CCxE, CDCE, t), Upper);
    else
        CC = 0.0;
    return std::max(CC, 0.0);
}

// The canopy is gone when the exponential reaches 21, because 0.05 * (21 - 1) = 1. Beyond that
// time the result is negative, so callers clip it or stop at DaysCanopyDecline.
double CanopyDeclineCurve(double CCx, double CDC, double t) {
    return CCx * (1.0 - 0.05 * (std::exp(t * 3.33 * CDC / (CCx + 2.29)) - 1.0));
}

// Inverse of CanopyDeclineCurve in t: CC equal to CCx gives 0, and CC = 0 gives the logarithm of
// 21 over the rate.
double TimeOnDeclineCurve(double CC, double CCx, double CDC) {
    return std::log(1.0 + (1.0 - CC / CCx) / 0.05) / (3.33 * CDC / (CCx + 2.29));
}

// Solves the same curve for CDC. It gives -9 without a positive time, or when CCend is 1.05 times
// CCx or more, where the logarithm has no value.
double CDCToDeclineTo(double CCx, double CCend, double t) {
    const double declined = (1.0 - CCend / CCx) / 0.05 + 1.0;
    if (!(t > 0.0) || !(declined > 0.0)) return -9.0;
    return std::log(declined) * (CCx + 2.29) / t / 3.33;
}

// When the full decline fits before maturity, its own length is returned with no cover left;
// otherwise it is cut off at maturity with the cover still standing. For CCx 0.8 and CDC 0.1 the
// decline takes 29 days: with 40 available the end is 0, with 10 it is about 0.72. A cut-off
// decline lasts at least one day.
DeclineInCycle DeclineWithinCycle(double CCx, double CDC, int senescenceToMaturity) {
    const int n = DaysCanopyDecline(CCx, CDC);
    if (n >= 0 && senescenceToMaturity >= n) return {.Length = n, .CCend = 0.0};
    const int length = std::max(1, senescenceToMaturity);
    return {.Length = length, .CCend = CanopyDeclineCurve(CCx, CDC, length)};
}

int DaysCanopyDecline(double CCx, double CDC) {
    if (CCx <= 0.0) return 0;
    if (!(CDC > 0.0)) return -9;
    // Adding 0.5 before rounding pushes the length up to the next whole day, so that the curve has
    // reached zero by then: 28.25 becomes 29 for CCx 0.8 and CDC 0.1.
    return static_cast<int>(rt::Round(std::log(21.0) * (CCx + 2.29) / (3.33 * CDC) + 0.5));
}

// Gives exactly NrDays values, with day 1 at index 0. A longer record is cut, and a shorter or
// absent one is filled up with the defaults, so SumKcTrOverCycle can index by day without a
// further check.
CycleTemperatures CycleTemperaturesOf(const GrowingTemperatures& temperatures, int NrDays) {
    const size_t n = static_cast<size_t>(std::max(NrDays, 0));
    CycleTemperatures t;
    if (const HeldCycleTemperatures& held = temperatures.Cycle) {
        t.Tmin.assign(held->Tmin.begin(),
                      held->Tmin.begin() + static_cast<std::ptrdiff_t>(std::min(n, held->Tmin.size())));
        t.Tmax.assign(held->Tmax.begin(),
                      held->Tmax.begin() + static_cast<std::ptrdiff_t>(std::min(n, held->Tmax.size())));
    }
    t.Tmin.resize(n, temperatures.TminDefault);
    t.Tmax.resize(n, temperatures.TmaxDefault);
    return t;
}

double SumKcTrOverCycle(const CanopyCycle& crop, const CropTranspiration& transpiration,
                        const GrowingTemperatures& temperatures, double CO2) {
    const auto& [DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0, GDDL12, GDDL123, GDDL1234, CCo, CCx,
                 CGC, GDDCGC, CDC, GDDCDC, CalendarDays] = crop;
    const double Tbase = temperatures.Tbase, Tupper = temperatures.Tupper;
    const CycleTemperatures days = CycleTemperaturesOf(temperatures, L1234);

    // Where the canopy curve starts: a regrowing crop starts from its initial canopy (or from full
    // canopy when that initial canopy is out of reach) and its curve is shifted and stretched after
    // full canopy so that it still ends at maturity.
    int shift = 0;
    int shiftGDD = 0;
    double SumGDD = 0.0;
    bool started = false;
    if (DaysToCCini == -9) {
        shift = L12 - L0;
        shiftGDD = GDDL12 - GDDL0;
        SumGDD = GDDL12;
        started = true;
    } else if (DaysToCCini != 0) {
        shift = DaysToCCini;
        shiftGDD = GDDaysToCCini;
        SumGDD = GDDL0 + GDDaysToCCini;
        started = true;
    }
    double F = 1.0;
    double FG = 1.0;
    if (DaysToCCini != 0) {
        // Squeezes the longer time after full canopy onto the span L12 to L123 of the curve. With
        // L0 5, L12 50, L123 90 and a shift of 15, full canopy comes on day 30; the 60 days from
        // there to day 90 cover 40 curve days, so F = 40 / 60, and day 90 lands on 90 again.
        if (shift + L0 + L123 - L12 > 0) F = static_cast<double>(L123 - L12) / (shift + L0 + L123 - L12);
        if (!CalendarDays && shiftGDD + GDDL0 + GDDL123 - GDDL12 > 0)
            FG = static_cast<double>(GDDL123 - GDDL12) / (shiftGDD + GDDL0 + GDDL123 - GDDL12);
    }

    double sum = 0.0;
    double G = 0.0; // plain degree-day sum from day 1
    for (int i = 1; i <= L1234; ++i) {
        const double GD =
            DailyGrowingDegrees(ProgramSettings.GDDMethod, Tbase, Tupper, days.Tmin[i - 1], days.Tmax[i - 1]);
        if (!CalendarDays) {
            SumGDD += GD;
            G += GD;
        }

        int d = i;
        double Sc = G;
        double CC;
        if (!started) {
            CC = 0.0;
            // The first day with canopy takes CCo directly; the curve takes over on the following
            // day. Regrowing crops enter the loop already started and skip this.
            if (CalendarDays ? i == L0 + 1 : SumGDD > GDDL0) {
                started = true;
                CC = CCo;
            }
        } else {
            if (DaysToCCini != 0) {
                d = std::min(shift + i + L0, L1234);
                if (d > L12)
                    d = (i <= L123) ? static_cast<int>(rt::Round((shift + i + L0 - L12) * F)) + L12 : i;
            }
            if (!CalendarDays && GDDaysToCCini != 0) {
                // The sum with the head start is held at GDDL1234, because CanopyCoverByGDD
                // returns no cover beyond it. Past full canopy the plain sum G is stretched
                // instead, and after GDDL123 it is used as it is.
                Sc = std::min(SumGDD, static_cast<double>(GDDL1234));
                if (Sc > GDDL12)
                    Sc = (G <= GDDL123)
                             ? static_cast<double>(rt::Round((shiftGDD + G + GDDL0 - GDDL12) * FG) + GDDL12)
                             : G;
            }
            // The delay is 0 because d and Sc are already positions on the curve.
            CC = CanopyCoverNoWaterStress(crop, d, 0, Sc);
        }

        if (CC > 0.0001) {
            // While the canopy still grows, its own cover is the highest reached, so the reduction
            // for a withering canopy in DeterminePotentialET does not apply.
            const double CCxReached = (d < L12) ? CC : CCx;
            const double Tpot = DeterminePotentialET(crop, transpiration,
                                                     {.CropAge = d,
                                                      .CC = CC,
                                                      .CCxAdjusted = CCx,
                                                      .CCxReached = CCxReached,
                                                      .ETo = 5.0,
                                                      .CO2 = CO2,
                                                      .GDDayi = GD},
                                                     0)
                                    .Trx;
            // Transpiration is proportional to ETo, so dividing by the same 5.0 that was passed in
            // leaves the coefficient alone.
            sum += Tpot / 5.0;
        }
    }
    return sum;
}

PotentialET DeterminePotentialET(const CanopyCycle& crop, const CropTranspiration& transpiration,
                                 const PotentialETDay& day, int delay) {
    const int L0 = crop.L0, L12 = crop.L12, L123 = crop.L123, L1234 = crop.L1234;
    const auto [KcTrx, KcDecline, CCeffectProcent, GDtranspLow] = transpiration;
    const auto [CropAge, LastCutDay, CC, CCxAdjusted, CCxReached, ETo, CO2, GDDayi] = day;
    double Trx = 0.0;
    double Ex = 0.0;
    const int t = CropAge - delay;
    const double Kex = ProgramSettings.KeX;
    // Before emergence with a cover that rounds to 0%, or after maturity, only bare-soil
    // evaporation remains.
    if ((t < L0 && rt::Round(100.0 * CC) == 0) || t > L1234) {
        Ex = Kex * ETo;
        return {.Trx = Trx, .Ex = Ex};
    }
    const double CCs = CCStar(CC);

    double KcTr = KcTrx;
    // Ageing starts five days after full canopy, counted from the last cut, and weighs with the
    // cover reached. Twenty days further, a KcDecline of 0.3 and a cover of 0.9 take off 20 *
    // 0.003 * 0.9 = 0.054.
    if (t - LastCutDay > L12 + 5) KcTr -= (t - LastCutDay - (L12 + 5)) * KcDecline / 100.0 * CCxReached;
    if (CO2 > ReferenceCO2) KcTr *= 1.0 - 0.05 * (CO2 - ReferenceCO2) / (550.0 - ReferenceCO2);
    // A steep decline over a long season, or a very high CO2, would take the coefficient below nothing:
    // the canopy would then draw water back in.
    KcTr = std::max(KcTr, 0.0);

    double Kst = 1.0;
    if (!(CCs <= 1e-7 || rt::Round(GDDayi) < 0)) Kst = TemperatureStressCoefficient(0.0, GDtranspLow, GDDayi);

    Trx = CCs * Kst * KcTr * ETo;
    Ex = (1.0 - CCs) * Kex * ETo;
    const double ExMin = Kex * ETo * (1.0 - CCxReached * CCeffectProcent / 100.0);

    // A withering canopy still shades the soil. The factor m grows from 0 at CCxAdjusted to 1 at
    // half of it: for 0.8 and a cover of 0.6 it is 0.2 / 0.4 = 0.5. The floor is applied before
    // the ceiling, so ExMin wins if they cross.
    if (t > L123 && CCxAdjusted > 0.0) {
        double m;
        if (CC <= CCxAdjusted / 2.0)
            m = 1.0;
        else if (CC > CCxAdjusted)
            m = 0.0;
        else
            m = (CCxAdjusted - CC) / (CCxAdjusted / 2.0);
        Ex *= 1.0 - CCxAdjusted * CCeffectProcent / 100.0 * m;
        Ex = std::max(Ex, std::max(Kex * (1.0 - CCStar(CCxAdjusted)) * ETo, 0.0));
        Ex = std::min(Ex, ExMin);
    }
    if (Simulation.LimitSoilEvaporation) Ex = std::min(Ex, ExMin);

    if (CC < CCxReached && CCxReached > 0.01 && CC > 0.001)
        Trx *= std::pow(CC / CCxReached, ProgramSettings.SenescenceExponent);
    return {.Trx = Trx, .Ex = Ex};
}

// The methods differ in where the limits apply: to the mean (1), to both extremes (2), or to the
// maximum fully and the minimum only from above (any other value). With Tbase 10, Tupper 30, Tmin
// 8 and Tmax 36 they give 12, 10 and 9 degree-days.
double DailyGrowingDegrees(int Method, double Tbase, double Tupper, double Tmin, double Tmax) {
    double Tavg;
    if (Method == 1) {
        Tavg = (Tmin + Tmax) / 2.0;
        if (Tavg > Tupper) Tavg = Tupper;
        if (Tavg < Tbase) Tavg = Tbase;
    } else if (Method == 2) {
        const double TmaxC = (Tmax < Tbase) ? Tbase : (Tmax > Tupper ? Tupper : Tmax);
        const double TminC = (Tmin < Tbase) ? Tbase : (Tmin > Tupper ? Tupper : Tmin);
        Tavg = (TmaxC + TminC) / 2.0;
    } else {
        const double TmaxC = (Tmax < Tbase) ? Tbase : (Tmax > Tupper ? Tupper : Tmax);
        const double TminC = (Tmin > Tupper) ? Tupper : Tmin;
        Tavg = (TmaxC + TminC) / 2.0;
        if (Tavg < Tbase) Tavg = Tbase;
    }
    return std::max(Tavg - Tbase, 0.0);
}

// Maps 0 to 0 and 1 to 1 for whatever shape. A positive shape bends the curve below the straight
// line (x 0.5 with shape 3 gives 0.18), a negative one above it.
double ShapeCurve(double x, double shape) {
    // e^s - 1 vanishes with the shape: at 0 the curve is the straight line it tends to. Any other shape,
    // however small, is taken as it is; a response that wants its own rule near 0 applies it first.
    if (shape == 0.0) return x;
    return (std::exp(shape * x) - 1.0) / (std::exp(shape) - 1.0);
}

double StressCoefficient(double x, double pUpper, double pLower, double shape) {
    // Keeps the divisor positive when the thresholds coincide or are reversed; the response then
    // becomes practically a step at pLower.
    if (pLower - pUpper < 0.0001) pUpper = pLower - 0.0001;
    const double w = (x - pUpper) / (pLower - pUpper);
    if (w <= 0.0) return 1.0;
    if (w >= 1.0) return 0.0;
    // A shape that shows as 0.0 (whatever its sign) is the slightly convex 0.01, which every stress
    // response and its pictures share.
    const double s = rt::Round(10.0 * shape) == 0 ? 0.01 : shape;
    return Clip01(1.0 - ShapeCurve(w, s));
}

// A shape of -9 switches the effect off, so it cannot serve as a curve shape. Other negative
// shapes soften the effect: a ratio of 0.5 with shape -6 still leaves 0.95 of the deepening.
double RootDeepeningUnderWaterStress(double TrRatio, int shape) {
    if (shape == -9) return 1.0;
    if (shape >= 0) return TrRatio;
    return ShapeCurve(TrRatio, shape);
}

// At an ETo of 5 the threshold stays as it is; lower demand raises it. For p 0.5, ETo 3 and factor
// 1 it becomes 0.5 + 0.08 * log10(5.5) = 0.56. The result is not limited here.
double PAdjustedForETo(double p, double ETo, double factor) {
    return p + 0.04 * (5.0 - ETo) * std::log10(10.0 - 9.0 * p) * factor;
}

namespace {

// -9: not considered; 0 would divide by zero and is taken alike.
bool NoHIEffect(double coefficient) {
    return rt::Round(coefficient) == -9 || coefficient == 0.0;
}

} // namespace

double LeafExpansionHIMultiplier(double Ks, double a) {
    if (NoHIEffect(a)) return 1.0;
    return 1.0 + (1.0 - Ks) / a;
}

double StomatalClosureHIMultiplier(double Ks, double b) {
    if (NoHIEffect(b)) return 1.0;
    if (Ks <= 0.001) return 0.0;
    return std::pow(Ks, 0.1) * (1.0 - (1.0 - Ks) / b);
}

// The effect that lasted fewer days is diluted with 1 for the days it was absent, then multiplied
// by the other. With 10 leaf days at 1.1 and 30 stomatal days at 0.9: (11 + 20) / 30 * 0.9 = 0.93.
double CombineHIAdjustments(int nLeaf, int nSto, double a, double b, double fLeaf, double fSto) {
    if (nLeaf == 0 && nSto == 0) return 1.0;
    if (nSto == 0) return fLeaf;
    if (nLeaf == 0) return fSto;
    double combined;
    if (nSto >= nLeaf)
        combined = (nLeaf * fLeaf + (nSto - nLeaf)) / static_cast<double>(nSto) * fSto;
    else
        combined = (nSto * fSto + (nLeaf - nSto)) / static_cast<double>(nLeaf) * fLeaf;
    if (rt::Round(b) == -9) combined = fLeaf;
    if (rt::Round(a) == -9) combined = fSto;
    return combined;
}

// Gives 0 at A, 0.49 halfway and 0.98 at B, since 2401 is 49 squared. TemperatureStressCoefficient
// sets the value to 1 from B onwards.
double LogisticStressCurve(double A, double B, double X) {
    const double w = (X - A) / (B - A);
    return 0.02 / (0.02 + 0.98 * std::exp(-std::log(2401.0) * w)) - 0.02 * (1.0 - w);
}

double TemperatureStressCoefficient(double A, double B, double X) {
    if (rt::Round(A) == -9 || rt::Round(B) == -9 || A == B) return 1.0;
    // The sign lets one set of tests serve both directions: the coefficient is 0 at A and 1 at B
    // whichever is larger. SalinityStressCoefficient uses this by passing ECx as A.
    const double d = (A < B) ? 1.0 : -1.0;
    if (d * X <= d * A) return 0.0;
    if (d * X >= d * B) return 1.0;
    return Clip01(LogisticStressCurve(A, B, X));
}

double FruitExcessFactor(int PotentialFruitExcess) {
    return PotentialFruitExcess == -9 ? 1.0 : 1.0 + PotentialFruitExcess / 100.0;
}

double PollinationWaterStressCoefficient(double Dr, double PPollinationUpper) {
    if (rt::Round(PPollinationUpper) == -9) return 1.0;
    return StressCoefficient(Dr, PPollinationUpper, 1.0, 0.0);
}

double SalinityStressCoefficient(bool Considered, int ECn, int ECx, double ECe, double shape) {
    if (!Considered) return 1.0;
    // These two tests come before the divisions below: an ECe strictly between ECn and ECx implies
    // that the thresholds differ.
    if (ECe <= ECn) return 1.0;
    if (ECe >= ECx) return 0.0;
    double Ks;
    const long long shape10 = rt::Round(10.0 * shape);
    if (shape10 == 0)
        Ks = 1.0 - (ECe - ECn) / (ECx - ECn);
    else if (shape10 == 990)
        Ks = TemperatureStressCoefficient(ECx, ECn, ECe);
    else
        Ks = StressCoefficient(ECe, ECn, ECx, shape);
    return Clip01(Ks);
}

double StomatalSalinityCoefficient(const StomatalSalinityResponse& crop, const SoilWaterSalinity& soil,
                                   double Ks) {
    const auto [Considered, ECn, ECx, ResponseECsw, a, b, c] = crop;
    const auto [ECe, ECsw, ECswFC, KsSalt] = soil;
    if (ResponseECsw <= 0 || KsSalt <= 0.0 || !Considered) return Ks;
    // At a response of 100 the last term vanishes; other percentages weigh the salt stress up or
    // down. The result is tested against the same thresholds as ECe elsewhere.
    const double ECswRel = ECsw - (ECswFC - ECe) + (ResponseECsw - 100) * KsSalt;
    if (ECswRel <= ECn) return Ks;
    if (ECswRel >= ECx) return 0.0;
    const double SS = (1.0 - SalinityStressCoefficient(Considered, ECn, ECx, ECswRel, 3.0)) * 100.0;
    const double closure = a * SS * SS + b * SS + c;
    // A closure above 100% would make the coefficient negative, so it stops at 0. The stronger of
    // the salt and water effects then counts, not their product.
    const double Kssto = std::max(1.0 - closure / 100.0, 0.0);
    return std::min(Kssto, Ks);
}

double EvapReductionCoefficient(double W, double f) {
    if (W <= 0.00001) return 0.0;
    if (W >= 0.99999) return 1.0;
    // A decline factor of 0 is the straight line that the curve tends to.
    if (std::abs(f) < 1e-6) return W;
    return (std::exp(f * W) - 1.0) / (std::exp(f) - 1.0);
}

double HarvestIndexOfYield(double HI) {
    return std::min(HI, 100.0);
}

double FreshYield(double DryYield, int DryMatterPercent) {
    if (DryMatterPercent <= 0) return -9.0;
    return DryYield / (DryMatterPercent / 100.0);
}

// Searches in steps of 0.001 for the first rate that takes the logistic curve above 98% of HIo
// within HIo / dHIdt days. For HIo 50 and dHIdt 0.5, which is 100 days, that is about 0.078.
double HIBuildUpRate(int HIo, double dHIdt) {
    // Without a daily increase there is no logistic phase to fit (and the search would never end).
    if (HIo <= 1 || dHIdt <= 0.0) return -9.0;
    const double T = HIo / dHIdt;
    double k = 0.001;
    double HIT;
    do {
        k += 0.001;
        HIT = LogisticHI(HIo, k, T);
    } while (0.98 * HIo >= HIT);
    // A curve that rounds to HIo itself has gone a step too far for the search, so the last step
    // is undone.
    if (HIT >= HIo) k -= 0.001;
    return k;
}

void LinearHIBuildUpStart(int HIo, int& tSwitch, double& dHIdtLinear, double dHIdt, double k) {
    const long long tmax = (dHIdt > 0.0) ? rt::Round(HIo / dHIdt) : 0;
    if (tmax <= 0) {
        // No build-up time: the switch is at the start and the whole HI comes at once.
        tSwitch = 0;
        dHIdtLinear = HIo;
        return;
    }
    double HIprev = 1.0;
    long long t = 0;
    for (;;) {
        ++t;
        const double HIt = LogisticHI(HIo, k, static_cast<double>(t));
        // Extends the last daily gain in a straight line to the end of the build-up. The switch is
        // the day before this line first passes HIo, so the linear phase can take over and arrive
        // at HIo exactly at tmax. As tSwitch is at most tmax - 1, the division below has at least
        // one day.
        const double projection = HIt + (HIt - HIprev) * static_cast<double>(tmax - t);
        HIprev = HIt;
        if (projection > HIo || t >= tmax) break;
    }
    tSwitch = static_cast<int>(t - 1);
    const double HIs = (tSwitch <= 0) ? 0.0 : LogisticHI(HIo, k, tSwitch);
    dHIdtLinear = (HIo - HIs) / static_cast<double>(tmax - tSwitch);
}

namespace {

// The rate and the linear part of a build-up, which depend on HIo and dHIdt alone.
struct HIBuildUpShape {
    int HIo = 0;
    double dHIdt = 0.0;
    double k = 0.0;
    int tSwitch = 0;
    double dHIdtLinear = 0.0;
};

// The shape of the last build-up asked for: a season asks for the same one every day of yield formation,
// and finding its rate takes a search of many steps.
const HIBuildUpShape& HIBuildUpShapeOf(int HIo, double dHIdt) {
    // The returned reference points at this one object per thread, so a later call with other
    // arguments overwrites what it shows. HIBuildUpOnDay copies the fields it needs at once.
    thread_local HIBuildUpShape last{.HIo = -1};
    if (last.HIo != HIo || !(last.dHIdt == dHIdt)) {
        last.HIo = HIo;
        last.dHIdt = dHIdt;
        last.k = HIBuildUpRate(HIo, dHIdt);
        last.tSwitch = 0;
        last.dHIdtLinear = 0.0;
        LinearHIBuildUpStart(HIo, last.tSwitch, last.dHIdtLinear, dHIdt, last.k);
    }
    return last;
}

} // namespace

// HIfinal is read and written: the caller has to carry it from day to day, starting at HIo,
// because a value below HIo means that the build-up has already been stopped.
double HIBuildUpOnDay(int Day, int delay, int start, int HIo, int& HIfinal, int& percent, int PlantingMethod,
                      int ThresholdCCPercent, double CCxReached, double CCi, double dHIdt) {
    const int t = Day - delay - start;
    percent = 0;
    if (t <= 0) return 0.0;
    const int kind = Crop.CropKind;
    // Puts the rate above the limit of 99 tested next, so regrowing leafy and forage crops have
    // their full harvest index from the first day.
    if (IsLeafyOrForage(kind) && PlantingMethod == PlantingRegrowth) dHIdt = 100.0;

    double HI;
    if (dHIdt > 99.0 || dHIdt <= 0.0) {
        // Immediate harvest index: no build-up phase.
        HI = HIo;
        percent = 100;
    } else {
        const HIBuildUpShape& shape = HIBuildUpShapeOf(HIo, dHIdt);
        const double k = shape.k;
        const int tSwitch = shape.tSwitch;
        const double dHIdtLinear = shape.dHIdtLinear;
        if (t < tSwitch) {
            percent = static_cast<int>(rt::Round(100.0 * t / tSwitch));
            HI = LogisticHI(HIo, k, t);
        } else {
            // From the switch on, percent is 100 even though the harvest index may still rise.
            // Fruit and grain crops continue linearly; others stay on the logistic curve, which
            // would never quite arrive, so it snaps to HIo near 98%.
            percent = 100;
            if (kind == CropKindFruitGrain) {
                HI = LogisticHI(HIo, k, tSwitch) + dHIdtLinear * (t - tSwitch);
            } else {
                HI = LogisticHI(HIo, k, t);
                if (HI >= 0.9799 * HIo) HI = HIo;
            }
        }
    }
    HI = std::min(HI, static_cast<double>(HIo));
    // The logistic curve starts at 1, so the first values would show a harvest index before there
    // is any; they are taken as 0. The next line closes the last gap to HIo in the same way.
    if (HI <= 1.4) HI = 0.0;
    if (HIo - HI < 0.4) HI = HIo;

    // When the canopy has withered to the threshold during the build-up, the harvest index is
    // frozen at that day's rounded value. The test on HIfinal makes this happen from the untouched
    // state only, so that later days do not move it again.
    const bool buildingUp = dHIdt > 0.0 && dHIdt <= 99.0 && t <= rt::Round(HIo / dHIdt);
    if (HIfinal == HIo && buildingUp && CCi <= ThresholdCCPercent / 100.0 && CCxReached > 0.0 &&
        CCi < CCxReached && !IsLeafyOrForage(kind))
        HIfinal = static_cast<int>(rt::Round(HI));
    return std::min(HI, static_cast<double>(HIfinal));
}

// Two half sine waves that rise from 1 at Rmin to a peak at Rmid and fall back to 1 at a ratio of
// 1. With range 0.3 and HIinc 5 the effect lies between 0.7 and 1, and peaks at 0.9 with 1.05. A
// range of 0 returns 1 before either division.
double HIFactorBeforeFlowering(double HIinc, double ratio, double range) {
    const double pi = 3.14159265358979323846;
    const double Rmin = 1.0 - range;
    const double Rmid = Rmin + (2.0 / 3.0) * (1.0 - Rmin);
    if (ratio <= Rmin) return 1.0;
    if (ratio <= Rmid)
        return 1.0 + (1.0 + std::sin((1.5 - (ratio - Rmin) / (Rmid - Rmin)) * pi)) * HIinc / 200.0;
    if (ratio <= 1.0)
        return 1.0 + (1.0 + std::sin((0.5 + (ratio - Rmid) / (1.0 - Rmid)) * pi)) * HIinc / 200.0;
    return 1.0;
}

// One day gives 0, ten days give 2.303 / 5.62 = 0.41, and from 276 days on the range is capped at
// 1.
double HIIncreaseRange(int n) {
    if (n <= 0) return 0.0;
    return std::min(1.0, std::log(static_cast<double>(n)) / 0.0562 / 100.0);
}

double CO2WaterProductivityFactor(int SinkStrength, double CO2, double WPstar) {
    double fType;
    if (WPstar >= 40.0)
        fType = 0.0;
    else if (WPstar <= 20.0)
        fType = 1.0;
    else
        fType = (40.0 - WPstar) / 20.0;
    const double fSink = Clip01(SinkStrength / 100.0);

    double F1 = 1.0;
    if (CO2 <= 550.0) {
        double fW;
        if (CO2 <= ReferenceCO2)
            fW = 0.0;
        else if (CO2 >= 550.0)
            fW = 1.0;
        else
            fW = 1.0 - (550.0 - CO2) / 180.59;
        // F1 equals 1 at ReferenceCO2, where both the ratio and the bracket are 1.
        F1 = (CO2 / ReferenceCO2) /
             (1.0 + (CO2 - ReferenceCO2) *
                        ((1.0 - fW) * 0.000138 + fW * (0.000138 * fSink + 0.001165 * (1.0 - fSink))));
    }
    double F2 = 1.0;
    if (CO2 > ReferenceCO2) {
        // The exponent stays at or below -4.6, so the division by exp(s) - 1 is well away from
        // zero. The span 1630.59 used below is 2000 - 369.41, as 180.59 above is 550 - 369.41, so
        // both have to follow ReferenceCO2 if that changes.
        const double s = -4.61824 - 3.43831 * fSink - 5.32587 * fSink * fSink;
        if (CO2 >= 2000.0)
            F2 = 1.58;
        else
            F2 = 1.0 + 0.58 * (std::exp(s * (CO2 - ReferenceCO2) / 1630.59) - 1.0) / (std::exp(s) - 1.0);
    }
    // Up to 550 the smaller of the two factors counts, and above that F2 alone.
    double F;
    if (CO2 <= ReferenceCO2)
        F = F1;
    else if (CO2 <= 550.0 && F1 < F2)
        F = F1;
    else
        F = F2;
    // Only the part above or below 1 is scaled by crop type: a WPstar of 30 gives fType 0.5 and so
    // half the CO2 effect, and 40 or more gives none.
    return 1.0 + fType * (F - 1.0);
}
