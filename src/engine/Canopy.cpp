// Canopy cover of the day. Both cycle modes go through one walk of the day's steps; the clock (days or
// degree-days) and the few places where the degree-day crop behaves differently are held in DayClock.
#include "engine/Canopy.h"

#include "core/CropResponse.h"
#include "core/CropTimings.h"
#include "core/Fertility.h"
#include "core/FieldCanopy.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

double Clip01(double p) {
    return std::clamp(p, 0.0, 1.0);
}

// The water of the root zone (or of the top soil when it decides) and its relative depletion.
struct RootZoneState {
    double Wr, FC, WP, Dr;
};

RootZoneState CurrentRootZone() {
    const rep_RootZoneWater& rz = RootZoneWater;
    RootZoneState s{};
    if (Simulation.TopSoilDecides) {
        s.Wr = rz.WrTop;
        s.FC = rz.WrTopFC;
        s.WP = rz.WrTopWP;
    } else {
        s.Wr = rz.Wr;
        s.FC = rz.WrFC;
        s.WP = rz.WrWP;
    }
    // A zone without available water (FC = WP) counts as undepleted rather than dividing by zero.
    s.Dr = s.FC - s.WP > 0.0 ? (s.FC - s.Wr) / (s.FC - s.WP) : 0.0;
    return s;
}

// What differs between the calendar-day and the degree-day variant.
struct DayClock {
    bool gdd = false;
    double now = 0.0;  // CanopyDay, or CanopyGDD
    double step = 1.0; // the length of this day on the clock: 1, or DayGDD
    double L0 = 0, L12 = 0, L12SF = 0, Lflow = 0, LflowLen = 0, L123 = 0, L1234 = 0;
    double CGC = 0.0;    // crop CGC per day or per degree-day
    double runCDC = 0.0; // RunCDC or RunCDCGDD
    double r = 1.0;      // days per degree-day between full canopy and senescence (1 in days)
    double sumGDD = 0.0; // degree-days handed to the standard curve
};

DayClock MakeClock(bool gdd, const rep_BudgetDay& day) {
    DayClock c;
    c.gdd = gdd;
    if (!gdd) {
        c.now = day.CanopyDay;
        c.step = 1.0;
        c.L0 = Crop.DaysToEmergence;
        c.L12 = Crop.DaysToCCx;
        c.L12SF = Crop.DaysToCCxFertility;
        c.Lflow = Crop.DaysToFloweringStart;
        c.LflowLen = Crop.FloweringDays;
        c.L123 = Crop.DaysToSenescenceStart;
        c.L1234 = Crop.DaysToMaturity;
        c.CGC = Crop.CGC;
        c.runCDC = day.RunCDC;
        c.r = 1.0;
        c.sumGDD = Simulation.SumGDD;
    } else {
        c.now = day.CanopyGDD;
        c.step = day.DayGDD;
        c.L0 = Crop.GDDToEmergence;
        c.L12 = Crop.GDDToCCx;
        c.L12SF = Crop.GDDToCCxFertility;
        c.Lflow = Crop.GDDToFloweringStart;
        c.LflowLen = Crop.GDDFlowering;
        c.L123 = Crop.GDDToSenescenceStart;
        c.L1234 = Crop.GDDToMaturity;
        c.CGC = Crop.CGCPerGDD;
        c.runCDC = day.RunCDCGDD;
        c.r = Crop.GDDToSenescenceStart > Crop.GDDToCCxFertility
                  ? static_cast<double>(Crop.DaysToSenescenceStart - Crop.DaysToCCxFertility) /
                        (Crop.GDDToSenescenceStart - Crop.GDDToCCxFertility)
                  : 1.0;
        c.sumGDD = day.CanopyGDD;
    }
    return c;
}

double ReductionFactor(int percent) {
    return 1.0 - percent / 100.0;
}

// The canopy without water stress of the day, with CCx and the decline coefficient (of the clock's
// kind) given.
double StandardCurve(const DayClock& c, const rep_BudgetDay& day, double CCx, double CDC) {
    const rep_EffectStress& fx = Simulation.FertilityEffects;
    const double cdcDays = c.gdd ? day.RunCDC : CDC;
    const double cdcGDD = c.gdd ? CDC : day.RunCDCGDD;
    CanopyCycle cycle = RunCanopyCycle(Crop, day);
    cycle.CCx = CCx;
    cycle.CDC = cdcDays;
    cycle.GDDCDC = cdcGDD;
    return CanopyCoverNoWaterStress(cycle, day.CanopyDay + Simulation.DevelopmentDelay + 1,
                                    Simulation.DevelopmentDelay, c.sumGDD,
                                    {.CGCred = fx.CGCReduction, .CCxred = fx.CCxReduction});
}

double StandardCurve(const DayClock& c, const rep_BudgetDay& day) {
    return StandardCurve(c, day, day.RunCCx, c.runCDC);
}

// The standard curve for a maximum CCx' that, after the fertility reduction, gives CCxTarget. A reduction
// of 100 % leaves no canopy to scale.
double StandardCurveReachingCCx(const DayClock& c, const rep_BudgetDay& day, double CCxTarget, double CDC) {
    const double f = ReductionFactor(Simulation.FertilityEffects.CCxReduction);
    if (f <= 0.0) return 0.0;
    return StandardCurve(c, day, CCxTarget / f, CDC);
}

// Step 2: the largest canopy that soil fertility stress allows today.
double FertilityLimitedCCx(const DayClock& c, const rep_BudgetDay& day, double CCxSF) {
    const rep_EffectStress& fx = Simulation.FertilityEffects;
    double limit;
    if (c.now <= c.L12SF) {
        limit = CCxSF;
    } else if (c.now < c.L123) {
        limit = CanopyCoverWithDecline(RunCanopyCycle(Crop, day), FertilityDecline(Crop, fx, c.r),
                                       day.CanopyDay + Simulation.DevelopmentDelay + 1,
                                       Simulation.DevelopmentDelay, c.sumGDD);
    } else {
        limit = CCxSF - c.r * (fx.CCDecline / 100.0) * (c.L123 - c.L12SF);
    }
    return std::max(limit, 0.0);
}

// Step 4: the end of canopy expansion on the crop's clock.
double ExpansionEnd(const DayClock& c, const rep_BudgetDay& day) {
    double tEnd = c.L123;
    if (Crop.CropKind == CropKindFruitGrain && Crop.FloweringDeterminancy) {
        if (!CanopyStartsAhead(Crop)) {
            tEnd = c.Lflow + static_cast<double>(rt::Round(c.LflowLen / 2.0));
        } else {
            const double delay = c.gdd ? 0.0 : Simulation.DevelopmentDelay;
            const double shift = c.gdd ? day.TransplantShiftGDD : day.TransplantShiftDays;
            const double factor = c.gdd ? day.TransplantTimeFactorGDD : day.TransplantTimeFactor;
            tEnd = static_cast<double>(
                       rt::Round((c.Lflow + c.LflowLen / 2.0 - delay + shift + c.L0 - c.L12) * factor)) +
                   c.L12;
        }
        tEnd = std::min(tEnd, c.L123);
    }
    return tEnd;
}

// Growth rate of the day under water stress (step 5), with the stress in %.
double ExpansionUnderWaterStress(const RootZoneState& rz, double CGCSF, double pUpper, double pLower,
                                 double& stress) {
    if (rz.Wr >= rz.FC || rz.Dr <= pUpper) {
        stress = 0.0;
        return CGCSF;
    }
    if (rz.Wr <= rz.WP || rz.Dr >= pLower) {
        stress = 100.0;
        return 0.0;
    }
    const double Ks = StressCoefficient(rz.Dr, pUpper, pLower, Crop.ExpansionStressShape);
    stress = (1.0 - Ks) * 100.0;
    return CGCSF * Ks;
}

// Decline coefficient of the day under early senescence (step 7), with the stress in %.
double SenescenceUnderWaterStress(const DayClock& c, const rep_BudgetDay& day, const RootZoneState& rz,
                                  double CCxSFday, double& stress) {
    const double pSen = AdjustSenescenceThresholdForETo(DayETo, false, 0.0);
    const double full = DeclineForCCx(c.runCDC, CCxSFday, day.RunCCx);
    if (rz.Dr <= pSen) {
        stress = 0.0;
        return c.gdd ? 0.0001 : 0.001;
    }
    if (rz.Dr >= 0.999) {
        stress = 100.0;
        return full;
    }
    const double Ks = StressCoefficient(rz.Dr, pSen, 0.999, Crop.SenescenceStressShape);
    if (Ks <= 0.000001) {
        stress = 100.0;
        return full;
    }
    stress = (1.0 - Ks) * 100.0;
    return (1.0 - std::pow(Ks, 8)) * full;
}

// The remnant a canopy collapsed by early senescence is held at while the crop is dormant.
double DormantRemnant() {
    const double limit = Crop.DormantEToSum;
    if (limit <= 0.0 || limit < Simulation.SumEToDormant) return 0.0;
    if (Crop.CCo < 0.05) return Crop.CCo + (0.05 - Crop.CCo) * (1.0 - Simulation.SumEToDormant / limit);
    return Crop.CCo;
}

// The day's canopy as its steps hand it on: the clock, the largest canopies that soil fertility allows, the
// end of expansion, the thresholds and the root zone of the day, yesterday's canopy and today's so far.
struct CanopyWalk {
    rep_BudgetDay day;
    DayClock c;
    double RunCCo = 0.0;
    double RunCCx = 0.0;
    double CGCSF = 0.0;
    double CCxSF = 0.0;
    double CCxSFday = 0.0;
    double tEnd = 0.0;
    double pExpLower = 1.0;
    RootZoneState rz{};
    double prev = 0.0;
    double nearMax = 0.0;
    double canopy = 0.0;
    bool stressedExpansion = false;
    double CGCw = 0.0;
};

// The crop is over: past its maturity, or past the last day of its cropping period when that comes first
// (a degree-day crop whose period a project ends before the degree-days do).
bool PastCropEnd(const DayClock& c, const rep_BudgetDay& day) {
    // The period counts the crop's own days: a regrowing crop is ahead on its canopy curve, not in its
    // period (at full canopy at once, -9, by the whole time to full canopy).
    if (day.CropDay > Crop.LastCropDay - Crop.FirstCropDay) return true;
    return c.gdd && rt::Round(c.now) > c.L1234;
}

// Step 1: no canopy before emergence or after the end of the cycle.
bool OutsideCycle(const DayClock& c, const rep_BudgetDay& day) {
    if (PastCropEnd(c, day)) return true;
    if (!c.gdd) return day.CanopyDay < Crop.DaysToEmergence;
    return !(c.L0 < c.now);
}

// Steps 2 to 4: the maximum canopy of the day under soil fertility stress, emergence, the end of expansion,
// the thresholds of the day and the root zone they apply to.
CanopyWalk StartCanopyWalk(const DayClock& c, const rep_BudgetDay& day, rep_CanopyRunState& state) {
    const rep_EffectStress& fx = Simulation.FertilityEffects;
    CanopyWalk w;
    w.day = day;
    w.c = c;
    w.RunCCo = day.RunCCo;
    w.RunCCx = day.RunCCx;
    w.CGCSF = c.CGC * ReductionFactor(fx.CGCReduction);
    w.CCxSF = w.RunCCx * ReductionFactor(fx.CCxReduction);
    w.CCxSFday = FertilityLimitedCCx(c, day, w.CCxSF);

    state.StressLeafExpansion = -9.0;
    if (!c.gdd) {
        if (day.CanopyDay == Crop.DaysToEmergence) CanopyCoverPrev = w.RunCCo;
    } else if (c.now == c.L0 && !CanopyStartsAhead(Crop)) {
        CanopyCoverPrev = w.RunCCo;
    }

    w.tEnd = ExpansionEnd(c, day);
    AdjustExpansionThresholdsForETo(DayETo, Crop.PExpansionWorking, w.pExpLower);
    Crop.PSenescenceWorking = AdjustSenescenceThresholdForETo(DayETo, true, state.EarlySenescenceTime);

    w.rz = CurrentRootZone();
    w.prev = CanopyCoverPrev;
    w.nearMax = 0.97999 * w.CCxSF;
    w.CGCw = w.CGCSF;
    return w;
}

// Step 5, first days: growth follow the exponential start of the curve.
double CanopyOfStartUp(const CanopyWalk& w) {
    const DayClock& c = w.c;
    if (Simulation.SeedlingFlag) {
        const double canopy = StandardCurve(c, w.day);
        if (canopy > 1.25 * w.RunCCo) Simulation.SeedlingFlag = false;
        return canopy;
    }
    if (c.gdd) return Crop.CCoAdjusted * std::exp(w.CGCSF * c.step);
    const double k = w.day.CanopyDay == 1 ? 2.0 : 1.0;
    return Crop.CCoAdjusted * std::exp(k * w.CGCSF);
}

// Step 5, under water stress: growth at the rate water stress leaves, towards the largest canopy that rate
// can still reach by the end of expansion.
void ExpandUnderWaterStress(CanopyWalk& w, rep_CanopyRunState& state) {
    const DayClock& c = w.c;
    const double prev = w.prev;
    w.stressedExpansion = true;
    w.CGCw = ExpansionUnderWaterStress(w.rz, w.CGCSF, Crop.PExpansionWorking, w.pExpLower,
                                       state.StressLeafExpansion);
    if (w.CGCw <= 1e-8) {
        w.canopy = prev;
        Crop.CCoAdjusted = w.canopy <= Crop.CCoAdjusted ? w.canopy : w.RunCCo;
        return;
    }
    const double tReq = TimeToReachCanopy(prev, Crop.CCoAdjusted, w.CCxSF, w.CGCw);
    const double left = c.gdd ? (w.tEnd - c.now) + c.step : w.tEnd - c.now;
    Crop.CCxAdjusted =
        tReq > 0.0 ? CanopyGrowthCurveGDD(tReq + left, Crop.CCoAdjusted, w.CGCw, w.CCxSF) : -9.9;
    if (Crop.CCxAdjusted < 0.0) {
        w.canopy = prev;
    } else if (std::abs(prev - w.nearMax) < 0.001) {
        w.canopy = StandardCurve(c, w.day);
    } else {
        const double t = TimeToReachCanopy(prev, Crop.CCoAdjusted, Crop.CCxAdjusted, w.CGCw);
        w.canopy =
            t < 0.0 ? prev : CanopyGrowthCurveGDD(t + c.step, Crop.CCoAdjusted, w.CGCw, Crop.CCxAdjusted);
    }
}

// Step 5: expansion, from the exponential start or at the pace water stress leaves, never beyond the
// largest canopy soil fertility allows today.
void ExpandCanopy(CanopyWalk& w, rep_CanopyRunState& state) {
    const DayClock& c = w.c;
    const double prev = w.prev;
    const bool startUp = c.gdd ? c.now <= c.step : w.day.CanopyDay <= 1;
    if (prev <= Crop.CCoAdjusted || startUp || (Simulation.SeedlingFlag && prev <= 1.25 * w.RunCCo)) {
        // The exponential start holds below half the maximum. A canopy that starts above it (a transplant
        // close to its maximum) would pass the maximum at once, while its curve lies below that start on
        // the first days: it keeps its start until the curve comes up to it, and then follows the curve.
        if (!Simulation.SeedlingFlag && Crop.CCoAdjusted > w.CCxSF / 2)
            w.canopy = std::max(StandardCurve(c, w.day), prev);
        else
            w.canopy = CanopyOfStartUp(w);
    } else if (prev < w.nearMax) {
        ExpandUnderWaterStress(w, state);
    } else {
        w.canopy = StandardCurve(c, w.day);
        Crop.CCoAdjusted = w.RunCCo;
        state.StressLeafExpansion = CanopyExpandsNoMore;
    }
    // Never beyond the largest canopy soil fertility allows today, also on the first days.
    if (w.canopy > w.CCxSFday) {
        w.canopy = w.CCxSFday;
        state.StressLeafExpansion = CanopyExpandsNoMore;
    }
    Crop.CCxAdjusted = w.canopy;
}

// Step 6, from senescence on: the canopy declines from the maximum it reached, and a fertility-stressed
// maximum declines further, quadratic in the time since full canopy.
double DecliningCanopy(const CanopyWalk& w) {
    const DayClock& c = w.c;
    const rep_EffectStress& fx = Simulation.FertilityEffects;
    const int delay = Simulation.DevelopmentDelay;
    Crop.CCxAdjusted = std::min(Crop.CCxAdjusted, w.CCxSFday);
    if (Crop.CCxAdjusted < 0.01) return 0.0;
    // Without a stretch between full canopy and senescence there is no extra decline.
    double CCxSFdecl = w.CCxSF;
    if (c.L123 > c.L12SF) {
        const double since = c.gdd ? c.now - c.L12SF : w.day.CanopyDay + 1 + delay - c.L12SF;
        CCxSFdecl = w.CCxSF - c.r * (fx.CCDecline / 100.0) * since * since / (c.L123 - c.L12SF);
    }
    if (CCxSFdecl < 0.0) return 0.0;
    const double CCxA = Crop.CCxAdjusted;
    const double CDCadj = DeclineForCCx(c.runCDC, CCxA, w.RunCCx);
    const double elapsed = c.gdd ? c.now - c.L123 : w.day.CanopyDay + 1 + delay - c.L123;
    // A crop without decline keeps its maximum.
    if (CDCadj <= 0.0) return std::min(CCxA, CCxSFdecl);
    const int n = DaysCanopyDecline(CCxA, CDCadj);
    if (n > elapsed) return std::min(CanopyDeclineCurve(CCxA, CDCadj, elapsed), CCxSFdecl);
    return 0.0;
}

// Step 6: after expansion the canopy keeps to the maximum it reached until senescence starts, then declines.
void CanopyAfterExpansion(CanopyWalk& w, rep_CanopyRunState& state) {
    const DayClock& c = w.c;
    state.StressLeafExpansion = CanopyExpandsNoMore;
    if (Crop.CCxAdjusted < 0.0) Crop.CCxAdjusted = w.prev;
    if (c.now < c.L123) {
        if (Crop.CCxAdjusted <= w.nearMax) {
            w.canopy = StandardCurveReachingCCx(c, w.day, Crop.CCxAdjusted, c.runCDC);
        } else {
            w.canopy = StandardCurve(c, w.day);
            Crop.CCxAdjusted = w.canopy;
        }
        w.canopy = std::min(w.canopy, w.CCxSFday);
    } else {
        state.StressSenescence = -9.0;
        w.canopy = DecliningCanopy(w);
    }
}

// Step 7, under stress: the canopy that early senescence leaves, held at the dormant remnant once the decline
// has gone too far.
double EarlySenescenceCanopy(const CanopyWalk& w, const rep_CanopyRunState& state, double CDCw) {
    const DayClock& c = w.c;
    const double D = DormantRemnant();
    const double M = CanopyCoverMaxReached;
    if (M < 0.001) return D;
    double CCsen;
    const double overflowRate = c.gdd ? CDCw : w.day.RunCDC;
    if (state.EarlySenescenceTime * overflowRate * 3.33 / (M + 2.29) > 100.0 || w.prev >= 1.05 * M) {
        CCsen = D;
    } else {
        if (CDCw > 0.0) {
            const double tSen = TimeOnDeclineCurve(w.prev, M, CDCw);
            CCsen = CanopyDeclineCurve(M, CDCw, tSen + c.step);
        } else {
            CCsen = w.prev; // a crop without decline does not senesce
        }
    }
    CCsen = std::max(CCsen, 0.0);
    const double limit = Crop.DormantEToSum;
    if (limit > 0.0 && limit >= Simulation.SumEToDormant && (CCsen < Crop.CCo || CCsen < 0.05)) CCsen = D;
    return CCsen;
}

// Step 7, under stress: the day's water stress brings senescence forward.
void SenesceEarly(CanopyWalk& w, rep_CanopyRunState& state) {
    const DayClock& c = w.c;
    Simulation.LimitSoilEvaporation = true;
    if (state.EarlySenescenceTime == 0.0) CanopyCoverMaxReached = w.canopy;
    state.EarlySenescenceTime += c.step;
    const double CDCw = SenescenceUnderWaterStress(c, w.day, w.rz, w.CCxSFday, state.StressSenescence);
    double CCsen = EarlySenescenceCanopy(w, state, CDCw);
    if (c.now < c.L123) {
        CCsen = std::min(CCsen, w.CCxSFday);
        w.canopy = std::min(CCsen, w.prev);
        Crop.CCxAdjusted = w.canopy;
        Crop.CCoAdjusted = w.canopy < w.RunCCo ? w.canopy : w.RunCCo;
    } else {
        w.canopy = std::min(w.canopy, CCsen);
    }
    const long long sen = rt::Round(10000.0 * CCsen);
    if (sen <= 500 || sen <= rt::Round(10000.0 * Crop.CCo)) Simulation.SumEToDormant += DayETo;
}

// Step 7, after the stress: recovery re-anchors the normal decline on yesterday's canopy.
void RecoverFromEarlySenescence(CanopyWalk& w, rep_CanopyRunState& state) {
    const DayClock& c = w.c;
    const bool recover = c.gdd ? state.EarlySenescenceTime > 0.0 && c.now > c.L123
                               : false; // the calendar-day crop decides after the reset
    auto backCalculate = [&](double elapsed) {
        // Without a canopy, or past the end of the normal decline, there is no maximum to go back to.
        if (!(w.CCxSF > 0.0)) return;
        const double fall = CanopyDeclineCurve(w.CCxSF, c.runCDC, elapsed) / w.CCxSF;
        if (fall <= 0.0) return;
        Crop.CCxAdjusted = w.prev / fall;
        const double CDCr = DeclineForCCx(c.runCDC, Crop.CCxAdjusted, w.CCxSF);
        w.canopy = StandardCurveReachingCCx(c, w.day, Crop.CCxAdjusted, CDCr);
    };
    if (recover) backCalculate((c.now - c.step) - c.L123);
    state.EarlySenescenceTime = 0.0;
    state.StressSenescence = 0.0;
    Simulation.SumEToDormant = 0.0;
    if (!c.gdd && c.now > c.L123 && w.canopy > w.prev) backCalculate(c.now - c.L123);
}

// Step 7: early senescence under water stress before the crop's own senescence, and its end.
void EarlySenescence(CanopyWalk& w, rep_CanopyRunState& state) {
    state.StressSenescence = 0.0;
    Crop.PSenescenceWorking = AdjustSenescenceThresholdForETo(DayETo, true, state.EarlySenescenceTime);
    const RootZoneState& rz = w.rz;
    const bool inForce =
        rz.Wr < rz.FC - Crop.PSenescenceWorking * (rz.FC - rz.WP) && !Simulation.SeedlingFlag;
    if (inForce)
        SenesceEarly(w, state);
    else
        RecoverFromEarlySenescence(w, state);
}

// Step 8: the canopy declines no more than it did yesterday after senescence starts, and a canopy gone ends
// the crop.
void CloseCanopyDay(const CanopyWalk& w, rep_CanopyRunState& state, double& CanopyCover) {
    const DayClock& c = w.c;
    double canopy = w.canopy;
    Crop.CCxReached = std::max(Crop.CCxReached, canopy);
    if (c.now > c.L123) canopy = std::min(canopy, w.prev);
    // A canopy too small to count is none: the crop ends without a remnant that would transpire, and count
    // as a canopy, for the rest of the run.
    if (rt::Round(1000.0 * canopy) <= 0) {
        state.NoMoreCrop = true;
        canopy = 0.0;
    }
    if (!c.gdd) state.DayCGC = w.stressedExpansion ? w.CGCw : w.CGCSF;
    CanopyCover = canopy;
}

void DevelopCanopy(bool gdd, double& CanopyCover, double RunCCo, double RunCCx, const rep_BudgetDay& dayIn,
                   rep_CanopyRunState& state) {
    // The run's CCo and CCx come as arguments; the rest of the day's run values from the record.
    rep_BudgetDay day = dayIn;
    day.RunCCo = RunCCo;
    day.RunCCx = RunCCx;
    const DayClock c = MakeClock(gdd, day);
    if (OutsideCycle(c, day)) {
        CanopyCover = 0.0;
        // Nothing of a crop that is over grows on: no biomass, yield or roots after its last day.
        if (PastCropEnd(c, day)) state.NoMoreCrop = true;
        return;
    }
    CanopyWalk w = StartCanopyWalk(c, day, state);
    if (c.now < w.tEnd)
        ExpandCanopy(w, state);
    else
        CanopyAfterExpansion(w, state);
    if (c.now < c.L123 || state.EarlySenescenceTime > 0.0) EarlySenescence(w, state);
    CloseCanopyDay(w, state, CanopyCover);
}

} // namespace

namespace {

// The crop's threshold p as the day's ETo moves it, by the program's factor.
double AdjustedForETo(double p, double ETo) {
    return PAdjustedForETo(p, ETo, ProgramSettings.PAdjustFactorETo);
}

} // namespace

double AdjustThresholdForETo(double ETo) {
    if (!Crop.PAdjustedToETo) return Crop.PStomataUpper;
    return Clip01(AdjustedForETo(Crop.PStomataUpper, ETo));
}

void AdjustExpansionThresholdsForETo(double ETo, double& pUpper, double& pLower) {
    if (!Crop.PAdjustedToETo) {
        pUpper = Crop.PExpansionUpper;
        pLower = Crop.PExpansionLower;
        return;
    }
    pUpper = Clip01(AdjustedForETo(Crop.PExpansionUpper, ETo));
    pLower = Clip01(AdjustedForETo(Crop.PExpansionLower, ETo));
}

double AdjustSenescenceThresholdForETo(double ETo, bool earlySenescence, double time) {
    if (!Crop.PAdjustedToETo) return Crop.PSenescenceUpper;
    double p = AdjustedForETo(Crop.PSenescenceUpper, ETo);
    if (earlySenescence && time > 0.0001) p *= 1.0 - ProgramSettings.PSenDecrease / 100.0;
    if (p < 0.0) p = 0.0;
    if (p >= 1.0) p = 0.98;
    return p;
}

void DevelopCanopyByDays(double& CanopyCover, double RunCCo, double RunCCx, const rep_BudgetDay& day,
                         rep_CanopyRunState& state) {
    DevelopCanopy(false, CanopyCover, RunCCo, RunCCx, day, state);
}

void DevelopCanopyByGDD(double& CanopyCover, double RunCCo, double RunCCx, const rep_BudgetDay& day,
                        rep_CanopyRunState& state) {
    DevelopCanopy(true, CanopyCover, RunCCo, RunCCx, day, state);
}

CanopyCycle RunCanopyCycle(const rep_Crop& crop, const rep_BudgetDay& day) {
    return {.L0 = crop.DaysToEmergence,
            .L123 = crop.DaysToSenescenceStart,
            .L1234 = crop.DaysToMaturity,
            .GDDL0 = crop.GDDToEmergence,
            .GDDL123 = crop.GDDToSenescenceStart,
            .GDDL1234 = crop.GDDToMaturity,
            .CCo = day.RunCCo,
            .CCx = day.RunCCx,
            .CGC = crop.CGC,
            .GDDCGC = crop.CGCPerGDD,
            .CDC = day.RunCDC,
            .GDDCDC = day.RunCDCGDD,
            .CalendarDays = crop.CalendarDaysMode};
}

CanopyDecline FertilityDecline(const rep_Crop& crop, const rep_EffectStress& fx, double r) {
    return {.L12SF = crop.DaysToCCxFertility,
            .GDDL12SF = crop.GDDToCCxFertility,
            .CGCred = fx.CGCReduction,
            .CCxred = fx.CCxReduction,
            .dec = fx.CCDecline,
            .r = r};
}

void UnstressedCanopyOfDay(const rep_Crop& crop, const rep_BudgetDay& day, double weedFactor, int t,
                           double sumGDD, const rep_EffectStress& fertility, double& withWeeds,
                           double& cropAlone) {
    CanopyCycle grown = CanopyCycleOf(crop);
    grown.CGC = day.SavedCGC;
    grown.GDDCGC = day.SavedGDDCGC;
    withWeeds =
        CanopyCoverNoWaterStress(CanopyWithWeeds(grown, weedFactor), t, Simulation.DevelopmentDelay, sumGDD);
    cropAlone =
        CanopyCoverNoWaterStress(RunCanopyCycle(crop, day), t, Simulation.DevelopmentDelay, sumGDD,
                                 {.CGCred = fertility.CGCReduction, .CCxred = fertility.CCxReduction});
}

void StartCanopyOfRun(int FirstDayNr, rep_BudgetDay& budget, rep_CanopyRunState& canopy) {
    rep_Crop& c = Crop;
    const int day1 = c.FirstCropDay;
    // Canopy of a transplanted or regrowing crop is ahead of one grown from seed.
    const rep_TransplantShift transplant = TransplantShiftOf(c);
    budget.TransplantShiftDays = transplant.Days;
    budget.TransplantShiftGDD = transplant.GDD;
    budget.TransplantTimeFactor = transplant.TimeFactor;
    budget.TransplantTimeFactorGDD = transplant.TimeFactorGDD;
    const int shift = transplant.Days;

    // Canopy cover of the first day.
    // The cover the crop reached by the end of the day before: its age and degree-days up to that day.
    const int d0 = FirstDayNr - day1;
    const int t = shift != 0 ? ShiftedCanopyDay(c, transplant, d0) : d0;
    double g = -9.0;
    if (!c.CalendarDaysMode) {
        const double before = Simulation.SumGDDFromDay1 - budget.DayGDD;
        g = shift != 0 ? ShiftedCanopyGDD(c, transplant, before) : before;
    }
    const rep_EffectStress& fe = Simulation.FertilityEffects;
    auto coverWithDecline = [&] {
        return CanopyCoverWithDecline(RunCanopyCycle(c, budget),
                                      FertilityDecline(c, fe, DeclineDaysPerDegreeDay(Crop)), t,
                                      Simulation.DevelopmentDelay, g);
    };
    CanopyCoverPrev = 0.0;
    if (day1 < FirstDayNr) {
        if (c.LastCropDay >= FirstDayNr) CanopyCoverPrev = coverWithDecline();
    } else if (day1 == FirstDayNr && shift != 0) {
        CanopyCoverPrev = coverWithDecline();
    } else if (shift == 0 && day1 + c.DaysToEmergence == FirstDayNr) {
        CanopyCoverPrev = budget.RunCCo;
    }
    if (Simulation.StartCanopyCover > 0.0 && rt::Round(10000.0 * CanopyCoverPrev) > 0 &&
        rt::Round(Simulation.StartCanopyCover) != rt::Round(100.0 * CanopyCoverPrev)) {
        double Cmin = c.SeedlingCover / 10000.0 * 100.0 * c.PlantsPerHa / 10000.0;
        Cmin = Cmin - rt::Int(100.0 * Cmin) / 100.0 <= 1e-5 ? rt::Int(100.0 * Cmin) / 100.0
                                                            : rt::Int(100.0 * Cmin + 1.0) / 100.0;
        const double Ccalc = rt::Int(100.0 * 100.0 * CanopyCoverPrev) / 100.0;
        if (Cmin <= Simulation.StartCanopyCover && Simulation.StartCanopyCover <= Ccalc)
            CanopyCoverPrev = Simulation.StartCanopyCover / 100.0;
    }

    c.CCxAdjusted = budget.RunCCx;
    c.CCoAdjusted = budget.RunCCo;
    c.CCxReached = 0.0;
    canopy = rep_CanopyRunState{};
    CanopyCover = CanopyCoverPrev;
    CanopyCoverMaxReached = 0.0;
}

void CanopyAgeOfDay(int DayNr, rep_BudgetDay& budget) {
    const rep_Crop& c = Crop;
    const int day = DayNr;
    const int day1 = c.FirstCropDay;
    budget.CanopyGDD = -9.0;
    const int d0 = day - Simulation.DevelopmentDelay - day1;
    budget.CropDay = d0;
    if (CanopyStartsAhead(c) && day >= day1) {
        const rep_TransplantShift transplant{.Days = budget.TransplantShiftDays,
                                             .GDD = budget.TransplantShiftGDD,
                                             .TimeFactor = budget.TransplantTimeFactor,
                                             .TimeFactorGDD = budget.TransplantTimeFactorGDD};
        budget.CanopyDay = ShiftedCanopyDay(c, transplant, d0);
        if (!c.CalendarDaysMode)
            budget.CanopyGDD = ShiftedCanopyGDD(c, transplant, Simulation.SumGDDFromDay1);
    } else {
        budget.CanopyDay = d0;
        if (!c.CalendarDaysMode) budget.CanopyGDD = Simulation.SumGDD;
    }
}

void CanopyAtCropStart(int DayNr, const rep_BudgetDay& budget, int DayFertilityStress) {
    rep_Crop& c = Crop;
    const int day = DayNr;
    const int day1 = c.FirstCropDay;
    if (CanopyStartsAhead(c)) {
        FertilityStressEffects(c, DayFertilityStress, Simulation.FertilityEffects);
        const rep_EffectStress& fe = Simulation.FertilityEffects;
        CanopyCoverPrev = CanopyCoverFertilityStress(CanopyCycleOf(c),
                                                     FertilityDecline(c, fe, DeclineDaysPerDegreeDay(Crop)),
                                                     budget.RunCCx / c.CCx, Simulation.DevelopmentDelay);
    } else if (day == day1 + c.DaysToEmergence) {
        CanopyCoverPrev = budget.RunCCo;
    }
}
