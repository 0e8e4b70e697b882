/*
 * Sums the biomass of a trial season day by day, and repeats that season at rising fertility or
 * salinity stress to fit a quadratic between stress level and biomass response. A calibration
 * copies the crop into one season input, adds the harvest index timing and reference
 * transpiration, then overwrites the stress fields for each level and runs the season again with
 * the same temperatures. In each run the canopy clock turns the day into a position on the canopy
 * curve, from which cover, transpiration and biomass follow. The runs also read the globals Crop,
 * ProgramSettings and FieldManagement, which must be set beforehand.
 */
#include "core/TrialSeasonBiomass.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/FieldCanopy.h"
#include "core/TempProcessing.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

constexpr double TrialETo = 5.0;      // mm/day
constexpr double NoBiomass = 0.00001; // g/m2: an unstressed season at or below this produced nothing
constexpr int FertilityLevels = 8;    // 0, 10, .., 70 %
constexpr int SalinityLevels = 10;    // 0, 10, .., 90 %

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// The stress levels of a calibration share their crop and their temperatures; only the level's effects,
// its days to full canopy and the days-per-degree-day ratio change from one level to the next.
TrialSeasonInput CalibrationBase(const TrialCrop& c, double CO2) {
    TrialSeasonInput in;
    // Each cast selects one base part of the input, so the assignment copies just the matching
    // part of the crop.
    static_cast<CanopyCycle&>(in) = c;
    static_cast<CropTranspiration&>(in) = c;
    static_cast<GrowingTemperatures&>(in) = c;
    // Full canopy under stress starts out equal to the crop's own, so the input describes an
    // unstressed season until a caller changes it. The caller still has to fill in SumKcTr, tHI,
    // tSwitch and GradualWP.
    in.L12SF = c.L12;
    in.Lflow = c.Lflow;
    in.GDDL12SF = c.GDDL12;
    in.WPy = c.WPy;
    in.WP = c.WPStar;
    in.CO2 = CO2;
    in.W = 0;
    in.WeedChange = 0;
    in.WeedShape = -0.01;
    return in;
}

// Tpot/ETo summed over the unstressed cycle of the crop at CO2.
double SumKcTrOfCrop(const TrialCrop& c, double CO2) {
    return SumKcTrOverCycle(c, c, c, CO2);
}

// Overwrites all five effects, so nothing of the previous level remains. The days to full canopy,
// r and S also depend on the level and are set by the callers.
void ApplyEffects(TrialSeasonInput& in, const rep_EffectStress& E) {
    in.CGCReduction = E.CGCReduction;
    in.CCxReduction = E.CCxReduction;
    in.WPReduction = E.WPReduction;
    in.StomatalReduction = E.StomatalReduction;
    in.CCDecline = E.CCDecline;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Canopy clock
// ---------------------------------------------------------------------------------------------------
TrialCanopyClock::TrialCanopyClock(const CanopyCycle& cycle) : c_(cycle) {
    // The names bind by position: reordering the members of CanopyCycle would silently swap values
    // of the same type here.
    const auto& [DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0, GDDL12, GDDL123, GDDL1234, CCo, CCx,
                 CGC, GDDCGC, CDC, GDDCDC, CalendarDays] = cycle;
    // -9 means the season opens at full canopy: the head start is the whole growth stage, and the
    // degree-day sum begins at GDDL12. Another nonzero value is the head start itself in days.
    // With 0 the crop still has to emerge, which Advance detects.
    if (DaysToCCini == -9) {
        shift_ = L12 - L0;
        shiftGDD_ = GDDL12 - GDDL0;
        SumGDD_ = GDDL12;
        started_ = true;
    } else if (DaysToCCini != 0) {
        shift_ = DaysToCCini;
        shiftGDD_ = GDDaysToCCini;
        SumGDD_ = GDDL0 + GDDaysToCCini;
        started_ = true;
    }
    // F_ squeezes the longer time at full canopy onto the curve's stretch from L12 to L123, so
    // that senescence still starts on day L123. With L0 = 10, L12 = 70, L123 = 120 and a head
    // start of 60 it is 50 / 120. Day 120 then maps to (60 + 120 + 10 - 70) * 50 / 120 + 70 = 120.
    // FG_ does the same in degree days.
    if (DaysToCCini != 0) {
        // A crop whose stretch has no length (full canopy at senescence) is not stretched.
        if (shift_ + L0 + L123 - L12 > 0) F_ = static_cast<double>(L123 - L12) / (shift_ + L0 + L123 - L12);
        if (!CalendarDays && shiftGDD_ + GDDL0 + GDDL123 - GDDL12 > 0)
            FG_ = static_cast<double>(GDDL123 - GDDL12) / (shiftGDD_ + GDDL0 + GDDL123 - GDDL12);
    }
}

// Must be called once for each day in rising order, because the degree days accumulate from call
// to call. Day, CurveGDD, Started and StartsToday then describe day i.
void TrialCanopyClock::Advance(int i, double GD) {
    if (!c_.CalendarDays) {
        SumGDD_ += GD;
        G_ += GD;
    }
    d_ = i;
    // G_ counts from the first day of the season without any head start, whereas SumGDD_ includes
    // it.
    Sc_ = G_;
    startsToday_ = false;
    if (!started_) {
        // A calendar crop emerges the day after L0, a degree-day crop on the first day its sum
        // passes GDDL0. Until then the function returns early and the day stays unshifted.
        if (c_.CalendarDays ? i == c_.L0 + 1 : SumGDD_ > c_.GDDL0) {
            started_ = true;
            startsToday_ = true;
        }
        return;
    }
    if (c_.DaysToCCini != 0) {
        d_ = std::min(shift_ + i + c_.L0, c_.L1234);
        // Past full canopy the shifted day is replaced by the squeezed one, and after L123 by the
        // plain day, so the decline runs on the season's own days.
        if (d_ > c_.L12) d_ = (i <= c_.L123) ? RoundInt((shift_ + i + c_.L0 - c_.L12) * F_) + c_.L12 : i;
    }
    // Same mapping in degree days: shifted while the canopy grows, squeezed up to GDDL123, then
    // the plain sum G_.
    if (!c_.CalendarDays && c_.GDDaysToCCini != 0) {
        Sc_ = std::min(SumGDD_, static_cast<double>(c_.GDDL1234));
        if (Sc_ > c_.GDDL12)
            Sc_ =
                (G_ <= c_.GDDL123)
                    ? static_cast<double>(RoundInt((shiftGDD_ + G_ + c_.GDDL0 - c_.GDDL12) * FG_) + c_.GDDL12)
                    : G_;
    }
}

void HITiming(int CropKind, int HIo, double dHIdt, bool FloweringDeterminancy, int& tHI, int& tSwitch) {
    tHI = -9;
    tSwitch = 0;
    if (CropKind != CropKindFruitGrain && CropKind != CropKindRootTuber) return;
    // Without a daily increase the build-up has no length: WP switches at once.
    if (dHIdt <= 0.0) return;
    tHI = RoundInt(HIo / dHIdt);
    if (FloweringDeterminancy) {
        // HIo of 1 % or less has no logistic phase (k is -9): HI stays at 1 and the switch still comes
        // on the day before the build-up ends, not at once.
        const double k = HIBuildUpRate(HIo, dHIdt);
        // Only filled because the call needs somewhere to put it; the switch day is the result
        // that is used.
        double dHIdtLinear = 0.0;
        LinearHIBuildUpStart(HIo, tSwitch, dHIdtLinear, dHIdt, k);
    } else {
        tSwitch = RoundInt(tHI / 3.0);
    }
}

// ---------------------------------------------------------------------------------------------------
// Trial season
// ---------------------------------------------------------------------------------------------------
double FertilityWPFactor(int WPReduction, double Transpired, double Reference) {
    // The reduction grows with the square of the transpiration reached so far. With a reduction of
    // 40 % and half the reference transpired the factor is 1 - 0.4 * 0.25 = 0.9; at the reference
    // it is 0.6 and stays there. A reference of 0 takes the first branch, so it is not divided by.
    const double reduction = WPReduction / 100.0;
    return Transpired >= Reference ? 1.0 - reduction
                                   : 1.0 - reduction * (Transpired / Reference) * (Transpired / Reference);
}

// Returns the biomass summed over days 1 to L1234. The daily temperatures are indexed without a
// bounds check, so the length is tested first and a series that is too short throws.
double SimulateBiomassTest(const TrialSeasonInput& in, const CycleTemperatures& temperatures) {
    if (in.L1234 > static_cast<int>(std::min(temperatures.Tmin.size(), temperatures.Tmax.size())))
        throw std::out_of_range("trial season longer than its cycle temperatures");
    // Weeds widen the canopy of crop and weeds together, unless the soil is too poor for it.
    const double fw = WeedCCxFactorOfField(in.W, in.S, in.CCx, in.WeedShape);
    // From here canopy describes crop and weeds together, while in keeps the crop's own CCx, which
    // the weed share below needs.
    const CanopyCycle canopy = CanopyWithWeeds(in, fw);
    // Transpiration at which the full fertility reduction of WP is reached: S = 30 lowers a
    // reference sum of 100 to 70.
    const double T = (1.0 - in.S / 100.0) * in.SumKcTr;

    const int kind = Crop.CropKind;
    TrialCanopyClock clock(in);
    const CanopyDecline decline{.L12SF = in.L12SF,
                                .GDDL12SF = in.GDDL12SF,
                                .CGCred = in.CGCReduction,
                                .CCxred = in.CCxReduction,
                                .dec = in.CCDecline,
                                .r = in.r};

    double B = 0.0;
    double R = 0.0;
    double Cmax = 0.0;
    for (int i = 1; i <= in.L1234; ++i) {
        const double GD = DailyGrowingDegrees(ProgramSettings.GDDMethod, in.Tbase, in.Tupper,
                                              temperatures.Tmin[i - 1], temperatures.Tmax[i - 1]);
        clock.Advance(i, GD);
        const int d = clock.Day();
        const double Sc = clock.CurveGDD();
        double CC = 0.0;
        if (clock.StartsToday())
            CC = canopy.CCo;
        else if (clock.Started())
            CC = CanopyCoverWithDecline(canopy, decline, d, 0, Sc);

        Cmax = std::max(Cmax, CC);
        // Once full canopy is due, the highest cover is fixed at the reduced maximum instead of
        // the cover seen so far: a CCx of 0.9 with a reduction of 20 % gives 0.72.
        if (d >= in.L12SF) Cmax = (1.0 - in.CCxReduction / 100.0) * canopy.CCx;

        double Tr = 0.0;
        if (CC > 0.0001) {
            Tr = DeterminePotentialET(in, in,
                                      {.CropAge = d,
                                       .CC = CC,
                                       .CCxAdjusted = canopy.CCx,
                                       .CCxReached = Cmax,
                                       .ETo = TrialETo,
                                       .CO2 = in.CO2,
                                       .GDDayi = GD},
                                      0)
                     .Trx;
            // Summed before the weeds take their share, so R holds the transpiration of the whole
            // stand. Moving this below the weed block would slow the gradual WP reduction in weedy
            // fields.
            R += Tr / TrialETo;
            if (in.W >= 1) {
                // Without a change over the season the weed cover stays at W; otherwise it is
                // worked out for the day.
                const double Wd =
                    (in.WeedChange != 0)
                        ? WeedCoverOnDay(
                              {.W = in.W, .Change = in.WeedChange, .R = FieldManagement.WeedReplacement},
                              {.CalendarDays = in.CalendarDays,
                               .L12SF = in.L12SF,
                               .L123 = in.L123,
                               .GDDL12SF = in.GDDL12SF,
                               .GDDL123 = in.GDDL123},
                              d, Sc, 1.0)
                        : in.W;
                // Leaves only the crop's part of the transpiration, so weeds add no biomass to the
                // result.
                Tr *= CropShareOfTranspiration(
                    CC, (1.0 - WeedCoverWithinCropCCx(Wd, CC, in.CCx) / 100.0) * CC, fw);
            }
        }

        double WPd = in.WP;
        // After flowering WP moves linearly to WPy % over tSwitch days. With WPy = 70, Lflow = 80
        // and tSwitch = 20, day 90 has x = 0.5 and a factor of 0.85, and from day 100 it is 0.7.
        // Without a build-up (tHI or tSwitch not positive) the full change applies from the day
        // after Lflow.
        if ((kind == CropKindFruitGrain || kind == CropKindRootTuber) && in.WPy < 100 && i > in.Lflow) {
            double x = 1.0;
            if (in.tHI > 0 && in.tSwitch > 0)
                x = std::min(static_cast<double>(i - in.Lflow) / in.tSwitch, 1.0);
            WPd = in.WP * (1.0 - (1.0 - in.WPy / 100.0) * x);
        }

        // Two ways to apply stress: the gradual one lowers WP as R approaches T and does not use
        // StomatalReduction; the other scales each day's transpiration by StomatalReduction and
        // does not use WPReduction.
        if (in.GradualWP) {
            if (in.WPReduction > 0 && R > 0.0 && T > 0.0) WPd *= FertilityWPFactor(in.WPReduction, R, T);
            B += Tr / TrialETo * WPd;
        } else {
            B += (1.0 - in.StomatalReduction / 100.0) * WPd * Tr / TrialETo;
        }
    }
    return B;
}

// Gathers the crop parameters the trials need in one value, so that the calibrations can take them
// as an argument. Cycle is received by value and moved into the temperature part.
TrialCrop TrialCropOf(const rep_Crop& c, double CO2, HeldCycleTemperatures Cycle) {
    TrialCrop t;
    static_cast<CanopyCycle&>(t) = CanopyCycleOf(c);
    static_cast<CropTranspiration&>(t) = CropTranspirationOf(c);
    static_cast<GrowingTemperatures&>(t) = GrowingTemperaturesOf(c, std::move(Cycle));
    t.Lflow = c.DaysToFloweringStart;
    t.LflowLen = c.FloweringDays;
    t.GDDLflow = c.GDDToFloweringStart;
    t.GDDLflowLen = c.GDDFlowering;
    t.WPy = c.WPYieldFormation;
    t.HIo = c.HIo;
    t.WPStar = c.WPStar;
    t.dHIdt = c.HIDailyIncrease;
    t.CO2 = CO2;
    t.CropDay1 = c.FirstCropDay;
    t.CropKind = c.CropKind;
    t.FloweringDeterminancy = c.FloweringDeterminancy;
    return t;
}

// ---------------------------------------------------------------------------------------------------
// Relative biomass under soil fertility stress
// ---------------------------------------------------------------------------------------------------
double RelativeBiomassFertility(const TrialCrop& crop, const FertilityTrial& trial) {
    const double SumKcTr = SumKcTrOfCrop(crop, ReferenceCO2);
    // Days per degree day between full canopy and senescence under stress: 50 days over 700 degree
    // days give 0.071. It stays 1 for calendar crops, without stress, or when that stretch has no
    // positive length.
    double r = 1.0;
    if (!crop.CalendarDays && trial.S >= 1 && crop.GDDL123 > trial.GDDL12SF)
        r = static_cast<double>(crop.L123 - trial.L12SF) / (crop.GDDL123 - trial.GDDL12SF);
    int tHI, tSwitch;
    HITiming(Crop.CropKind, crop.HIo, crop.dHIdt, crop.FloweringDeterminancy, tHI, tSwitch);

    TrialSeasonInput in = CalibrationBase(crop, ReferenceCO2);
    in.tHI = tHI;
    in.tSwitch = tSwitch;
    in.SumKcTr = SumKcTr;
    in.GradualWP = trial.GradualWP;

    const CycleTemperatures temperatures = CycleTemperaturesOf(crop, crop.L1234);
    // The reference run must come before the stress fields are written, because both runs share
    // the same input.
    const double B0 = SimulateBiomassTest(in, temperatures);

    in.L12SF = trial.L12SF;
    in.GDDL12SF = trial.GDDL12SF;
    in.r = r;
    in.S = trial.S;
    ApplyEffects(in, trial.Effects);
    in.W = trial.W;
    in.WeedChange = trial.WeedChange;
    in.WeedShape = trial.WeedShape;
    const double B1 = SimulateBiomassTest(in, temperatures);

    // A season that yields nothing even without stress counts as unaffected, which also avoids
    // dividing by zero.
    return (B0 > NoBiomass) ? B1 / B0 : 1.0;
}

// ---------------------------------------------------------------------------------------------------
// Salinity stress effects
// ---------------------------------------------------------------------------------------------------
void SalinityStressEffects(const TrialCrop& crop, SalinityStress stress, rep_EffectStress& E) {
    const int L = stress.Level;
    const int D = stress.Distortion;
    const auto& [CCo, CCx, CGC, GDDCGC, CalendarDays] =
        std::tie(crop.CCo, crop.CCx, crop.CGC, crop.GDDCGC, crop.CalendarDays);
    const auto& [L12, L123, Lflow, LflowLen] = std::tie(crop.L12, crop.L123, crop.Lflow, crop.LflowLen);
    const auto& [GDDL12, GDDL123, GDDLflow, GDDLflowLen] =
        std::tie(crop.GDDL12, crop.GDDL123, crop.GDDLflow, crop.GDDLflowLen);
    const bool FloweringDeterminancy = crop.FloweringDeterminancy;
    // The level is used directly as the % reduction of the maximum canopy and, at the end, of the
    // stomatal opening; WP itself is left alone.
    E.CCxReduction = L;
    E.WPReduction = 0;

    // Phases the distortion in below level 10 and joins the constant 1 there without a jump: level
    // 5 of a calendar crop gives 1.5^-5, about 0.13.
    const double m =
        (L < 10) ? (CalendarDays ? std::pow(1.5, L) / std::pow(1.5, 10) : std::exp(L) / std::exp(10.0)) : 1.0;
    // Start of the decline (days) from A towards Bt as the distortion grows.
    double A = L12;
    double Bt = L12;

    // A canopy that does not grow (no CCo, no CGC) has no growth rate to reduce.
    const double growth = CalendarDays ? CGC : GDDCGC;
    E.CGCReduction = 0;
    // No reduction of growth is worked out when the canopy starts at or near its maximum, or when
    // there is no stress or no growth.
    if (!(CCo > 0.98 * CCx || CCo >= CCx || L == 0 || CCo <= 0.0 || growth <= 0.0)) {
        const double tF = TimeToReachCanopy(0.98 * CCx, CCo, CCx, growth);
        const double CCxS = 0.9 * CCx * (1.0 - L / 100.0);
        if (CalendarDays) Bt = tF;
        // Requires a positive growth time and a reduced maximum of at least 0.005, below which
        // there is hardly a curve to fit a growth rate to.
        if (tF > 0.0 && CCxS - 0.98 * CCxS >= 0.0001) {
            // g1 reaches the reduced canopy in the unstressed time tF, and g2 takes until tM, the
            // middle of the season. D blends them: 0 keeps g1, and 100 gives g2 from level 10 on.
            const double g1 = CGCForFullCanopy(CCo, CCxS, tF);
            double tM;
            if (CalendarDays) {
                tM = L12 + (L123 - L12) / 2.0;
                // A determinant crop has to finish its canopy by mid-flowering. With L12 = 60 and
                // L123 = 120 the limit is day 90, but flowering from day 65 for 20 days brings it
                // to day 75.
                if (FloweringDeterminancy)
                    tM = std::min(tM, static_cast<double>(Lflow + RoundInt(LflowLen / 2.0)));
                A = tM;
            } else {
                tM = GDDL12 + (GDDL123 - GDDL12) / 2.0;
                if (FloweringDeterminancy)
                    tM = std::min(tM, static_cast<double>(GDDLflow + RoundInt(GDDLflowLen / 2.0)));
            }
            const double g2 = (tM > tF) ? CGCForFullCanopy(CCo, CCxS, tM) : g1;
            const double reduced = g1 - m * (g1 - g2) * D / 100.0;
            // A level so high that the reduced canopy lies below the growth of CCo itself would give a
            // reduction beyond 100 % (or a negative one); a % reduction stays within its range.
            E.CGCReduction = std::clamp(RoundInt((growth - reduced) * 100.0 / growth), 0, 100);
        }
    }

    if (L == 0) {
        E.CCDecline = 0.0;
    } else {
        const double CCxD = 0.98 * CCx * (1.0 - L / 100.0);
        // D = 0 starts the decline at A and D = 100 at Bt: with A = 75, Bt = 50 and D = 40 it
        // starts on day 65. In degree-day mode both are L12, so D does not move it.
        const double tD = A - (A - Bt) * D / 100.0;
        // Smallest decline under stress, kept when the computation below is skipped or gives
        // nothing positive.
        E.CCDecline = 0.001;
        if (L123 > tD && D > 0) {
            const double mD = (L < 10) ? std::pow(1.5, L) / std::pow(1.5, 10) : 1.0;
            // Cover left at senescence. Full distortion from level 10 on takes away half the
            // distance to CCo: 0.7 with a CCo of 0.1 ends at 0.4. Over 60 days that is 0.5 % a
            // day; the rate is capped at 1. CCo is the floor, so a CCxD below it gives a negative
            // decline and the minimum stays.
            const double CCend = std::max(CCxD - mD * (D * 0.5 / 100.0) * (CCxD - CCo), CCo);
            const double decline = std::min((CCxD - CCend) * 100.0 / (L123 - tD), 1.0);
            if (decline > 0.0) E.CCDecline = decline;
        }
    }
    E.StomatalReduction = L;
}

// ---------------------------------------------------------------------------------------------------
// Quadratic fit
// ---------------------------------------------------------------------------------------------------
bool QuadraticFit(std::span<const double> S, std::span<const double> y, double& c0, double& c1, double& c2) {
    // The fit runs from response to stress: S = c0 + c1 * y + c2 * y^2, with y as the input. The
    // coefficients are set to -9 first, so each failing return leaves that mark instead of old
    // values.
    c0 = c1 = c2 = -9.0;
    const size_t n = S.size();
    if (n == 0 || y.size() != n) return false;
    // Working with deviations from the means of S, y and y^2 removes the constant term and leaves
    // two equations for two coefficients.
    double Smean = 0.0, ymean = 0.0, qmean = 0.0;
    for (size_t k = 0; k < n; ++k) {
        Smean += S[k];
        ymean += y[k];
        qmean += y[k] * y[k];
    }
    Smean /= n;
    ymean /= n;
    qmean /= n;
    double Sys = 0.0, Sqs = 0.0, Syy = 0.0, Sqq = 0.0, Syq = 0.0;
    for (size_t k = 0; k < n; ++k) {
        const double dy = y[k] - ymean;
        const double dq = y[k] * y[k] - qmean;
        const double dS = S[k] - Smean;
        Sys += dy * dS;
        Sqs += dq * dS;
        Syy += dy * dy;
        Sqq += dq * dq;
        Syq += dy * dq;
    }
    // Syq is a divisor below. It vanishes when all responses are equal, for instance when no level
    // changes the biomass.
    if (rt::Round(1000.0 * Syq) == 0) return false;
    // y and y^2 on one straight line (two distinct responses only) leave the quadratic undetermined.
    const double denominator = Syq - Syy * Sqq / Syq;
    if (std::abs(denominator) <= 1e-9 * std::max(std::abs(Syq), std::abs(Syy * Sqq / Syq)) || Syy <= 0.0)
        return false;
    // Eliminates b1 from the two equations to get b2, then substitutes back for b1 and the
    // constant, so the order of these three lines is fixed.
    const double b2 = (Sys - Sqs * Syy / Syq) / denominator;
    const double b1 = (Sys - b2 * Syq) / Syy;
    const double b0 = Smean - b1 * ymean - b2 * qmean;
    if (!std::isfinite(b0) || !std::isfinite(b1) || !std::isfinite(b2)) return false;
    c0 = b0;
    c1 = b1;
    c2 = b2;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Calibrations
// ---------------------------------------------------------------------------------------------------
void MatchFertilityStressToBiomass(const TrialCrop& crop, const FertilityShapes& shapes, double& c0,
                                   double& c1, double& c2, std::array<double, 7>& RB) {
    TrialSeasonInput in = CalibrationBase(crop, crop.CO2);
    HITiming(crop.CropKind, crop.HIo, crop.dHIdt, crop.FloweringDeterminancy, in.tHI, in.tSwitch);
    in.SumKcTr = SumKcTrOfCrop(crop, crop.CO2);
    // Makes the run use WPReduction against SumKcTr, which therefore has to be set before the
    // first level.
    in.GradualWP = true;
    const CycleTemperatures temperatures = CycleTemperaturesOf(crop, crop.L1234);

    std::array<double, FertilityLevels> level{};
    std::array<double, FertilityLevels> relative{};
    double B0 = 0.0;
    for (int k = 0; k < FertilityLevels; ++k) {
        const int S = 10 * k;
        rep_EffectStress E;
        FertilityStressEffects(shapes.CGC, shapes.CCx, shapes.WP, shapes.Decline, S, E);
        // Reset for each level, since an earlier one may have left its own ratio here.
        in.r = 1.0;
        if (E.CGCReduction == 0 && E.CCxReduction == 0) {
            in.L12SF = crop.L12;
            in.GDDL12SF = crop.GDDL12;
        } else {
            in.L12SF = FullCanopyDaysFertilityStress({.L0 = crop.L0,
                                                      .L12 = crop.L12,
                                                      .L123 = crop.L123,
                                                      .Lflow = crop.Lflow,
                                                      .LflowLen = crop.LflowLen,
                                                      .FloweringDeterminancy = crop.FloweringDeterminancy,
                                                      .CCo = crop.CCo,
                                                      .CCx = crop.CCx,
                                                      .CGC = crop.CGC},
                                                     S, E);
            in.GDDL12SF = crop.GDDL12;
            // The stressed length is found in days and must be converted for a crop that grows on
            // degree days. r stays 1 if full canopy would not come before senescence, which also
            // keeps the divisor positive.
            if (!crop.CalendarDays) {
                in.GDDL12SF = SumGDDOverDays(in.L12SF, crop.CropDay1, crop.Tbase, crop.Tupper,
                                             crop.TminDefault, crop.TmaxDefault);
                if (in.GDDL12SF < crop.GDDL123)
                    in.r = static_cast<double>(crop.L123 - in.L12SF) / (crop.GDDL123 - in.GDDL12SF);
            }
        }
        in.S = S;
        ApplyEffects(in, E);
        const double B = SimulateBiomassTest(in, temperatures);
        level[k] = S;
        // Level 0 has to run first, as its biomass is the reference for the others: 1200 against
        // 1500 g/m2 gives 80 %.
        if (k == 0) {
            B0 = B;
            relative[k] = 100.0;
        } else {
            relative[k] = (B0 > NoBiomass) ? 100.0 * B / B0 : 100.0;
        }
    }

    // RB receives the levels 10 to 70 % at indices 0 to 6, and only when the fit succeeds;
    // otherwise the caller's values stay as they were.
    if (QuadraticFit(level, relative, c0, c1, c2))
        for (int k = 1; k < FertilityLevels; ++k)
            RB[k - 1] = relative[k];
}

void MatchSalinityStressToBiomass(const TrialCrop& crop, int D, double& c0, double& c1, double& c2,
                                  std::array<double, 9>& Reduction) {
    TrialSeasonInput in = CalibrationBase(crop, crop.CO2);
    HITiming(crop.CropKind, crop.HIo, crop.dHIdt, crop.FloweringDeterminancy, in.tHI, in.tSwitch);
    in.SumKcTr = SumKcTrOfCrop(crop, crop.CO2);
    // Selects the branch of the season that applies StomatalReduction, through which salinity
    // lowers transpiration.
    in.GradualWP = false;
    const CycleTemperatures temperatures = CycleTemperaturesOf(crop, crop.L1234);

    std::array<double, SalinityLevels> level{};
    std::array<double, SalinityLevels> reduction{};
    double B0 = 0.0;
    for (int k = 0; k < SalinityLevels; ++k) {
        const int L = 10 * k;
        rep_EffectStress E;
        SalinityStressEffects(crop, {.Level = L, .Distortion = D}, E);
        in.r = 1.0;
        if (E.CCxReduction == 0 && E.CGCReduction == 0) {
            in.L12SF = crop.L12;
            in.GDDL12SF = crop.GDDL12;
        } else {
            // Full canopy means 98 % of the reduced maximum, reached at the reduced growth rate: a
            // CCx of 0.9 at level 30 gives 0.63 and a target of about 0.617.
            const double CCxE = crop.CCx * (1.0 - E.CCxReduction / 100.0);
            in.L12SF = DaysToCanopyCover(crop.L0, 0.98 * CCxE, crop.CCo, CCxE,
                                         crop.CGC * (1.0 - E.CGCReduction / 100.0));
            // A canopy that cannot grow to its reduced maximum is not full before senescence.
            if (in.L12SF < 0) in.L12SF = crop.L123;
            in.GDDL12SF = crop.GDDL12;
            if (!crop.CalendarDays) {
                in.GDDL12SF = SumGDDOverDays(in.L12SF, crop.CropDay1, crop.Tbase, crop.Tupper,
                                             crop.TminDefault, crop.TmaxDefault);
                if (crop.GDDL123 > in.GDDL12SF)
                    in.r = static_cast<double>(crop.L123 - in.L12SF) / (crop.GDDL123 - in.GDDL12SF);
            }
        }
        in.S = L;
        ApplyEffects(in, E);
        const double B = SimulateBiomassTest(in, temperatures);
        level[k] = L;
        if (k == 0) {
            B0 = B;
            reduction[k] = 0.0;
        } else {
            // Stored as a loss, unlike the relative biomass of the fertility calibration: 1200
            // against 1500 g/m2 gives 20 %.
            reduction[k] = (B0 > NoBiomass) ? 100.0 - 100.0 * B / B0 : 0.0;
        }
    }

    // As with fertility, the output is written only after a successful fit, here with the levels
    // 10 to 90 % at indices 0 to 8.
    if (QuadraticFit(level, reduction, c0, c1, c2))
        for (int k = 1; k < SalinityLevels; ++k)
            Reduction[k - 1] = reduction[k];
}
