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
        if (Crop.DaysSeedlingToRegrowthCC == 0) {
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

// Growth rate of the day under water stress (step 5b), with the stress in %.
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

// Decline coefficient of the day under early senescence (step 7c), with the stress in %.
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

void DevelopCanopy(bool gdd, double& CanopyCover, double RunCCo, double RunCCx, const rep_BudgetDay& dayIn,
                   rep_CanopyRunState& state) {
    // The run's CCo and CCx come as arguments; the rest of the day's run values from the record.
    rep_BudgetDay day = dayIn;
    day.RunCCo = RunCCo;
    day.RunCCx = RunCCx;
    const DayClock c = MakeClock(gdd, day);
    const rep_EffectStress& fx = Simulation.FertilityEffects;
    const int delay = Simulation.DevelopmentDelay;

    // 1. Outside the cycle.
    if (!gdd) {
        if (day.CanopyDay < Crop.DaysToEmergence || day.CanopyDay > Crop.LastCropDay - Crop.FirstCropDay) {
            CanopyCover = 0.0;
            return;
        }
    } else if (!(c.L0 < c.now && rt::Round(c.now) <= c.L1234)) {
        CanopyCover = 0.0;
        return;
    }

    const double CGCSF = c.CGC * ReductionFactor(fx.CGCReduction);
    const double CCxSF = RunCCx * ReductionFactor(fx.CCxReduction);

    // 2. Maximum canopy of the day under soil fertility stress.
    const double CCxSFday = FertilityLimitedCCx(c, day, CCxSF);

    // 3. Emergence.
    state.StressLeafExpansion = -9.0;
    if (!gdd) {
        if (day.CanopyDay == Crop.DaysToEmergence) CanopyCoverPrev = RunCCo;
    } else if (c.now == c.L0 && Crop.DaysSeedlingToRegrowthCC == 0) {
        CanopyCoverPrev = RunCCo;
    }

    // 4. End of expansion and the thresholds of the day.
    const double tEnd = ExpansionEnd(c, day);
    double pExpLower = 1.0;
    AdjustExpansionThresholdsForETo(DayETo, Crop.PExpansionWorking, pExpLower);
    Crop.PSenescenceWorking = AdjustSenescenceThresholdForETo(DayETo, true, state.EarlySenescenceTime);

    const RootZoneState rz = CurrentRootZone();
    const double prev = CanopyCoverPrev;
    const double nearMax = 0.97999 * CCxSF;
    double canopy = 0.0;
    bool stressedExpansion = false;
    double CGCw = CGCSF;

    if (c.now < tEnd) {
        // 5. Expansion.
        const bool startUp = gdd ? c.now <= c.step : day.CanopyDay <= 1;
        if (prev <= Crop.CCoAdjusted || startUp || (Simulation.SeedlingFlag && prev <= 1.25 * RunCCo)) {
            if (Simulation.SeedlingFlag) {
                canopy = StandardCurve(c, day);
                if (canopy > 1.25 * RunCCo) Simulation.SeedlingFlag = false;
            } else if (gdd) {
                canopy = Crop.CCoAdjusted * std::exp(CGCSF * c.step);
            } else {
                const double k = day.CanopyDay == 1 ? 2.0 : 1.0;
                canopy = Crop.CCoAdjusted * std::exp(k * CGCSF);
            }
        } else {
            if (prev < nearMax) {
                stressedExpansion = true;
                CGCw = ExpansionUnderWaterStress(rz, CGCSF, Crop.PExpansionWorking, pExpLower,
                                                 state.StressLeafExpansion);
                if (CGCw <= 1e-8) {
                    canopy = prev;
                    Crop.CCoAdjusted = canopy <= Crop.CCoAdjusted ? canopy : RunCCo;
                } else {
                    // The largest canopy the stressed growth rate can still reach by the end of expansion.
                    const double tReq = TimeToReachCanopy(prev, Crop.CCoAdjusted, CCxSF, CGCw);
                    const double left = gdd ? (tEnd - c.now) + c.step : tEnd - c.now;
                    Crop.CCxAdjusted =
                        tReq > 0.0 ? CanopyGrowthCurveGDD(tReq + left, Crop.CCoAdjusted, CGCw, CCxSF) : -9.9;
                    if (Crop.CCxAdjusted < 0.0) {
                        canopy = prev;
                    } else if (std::abs(prev - nearMax) < 0.001) {
                        canopy = StandardCurve(c, day);
                    } else {
                        const double t = TimeToReachCanopy(prev, Crop.CCoAdjusted, Crop.CCxAdjusted, CGCw);
                        canopy = t < 0.0 ? prev
                                         : CanopyGrowthCurveGDD(t + c.step, Crop.CCoAdjusted, CGCw,
                                                                Crop.CCxAdjusted);
                    }
                }
            } else {
                canopy = StandardCurve(c, day);
                Crop.CCoAdjusted = RunCCo;
                state.StressLeafExpansion = -33.0;
            }
            if (canopy > CCxSFday) {
                canopy = CCxSFday;
                state.StressLeafExpansion = -33.0;
            }
        }
        Crop.CCxAdjusted = canopy;
    } else {
        // 6. After expansion.
        state.StressLeafExpansion = -33.0;
        if (Crop.CCxAdjusted < 0.0) Crop.CCxAdjusted = prev;
        if (c.now < c.L123) {
            if (Crop.CCxAdjusted <= nearMax) {
                canopy = StandardCurveReachingCCx(c, day, Crop.CCxAdjusted, c.runCDC);
            } else {
                canopy = StandardCurve(c, day);
                Crop.CCxAdjusted = canopy;
            }
            canopy = std::min(canopy, CCxSFday);
        } else {
            state.StressSenescence = -9.0;
            Crop.CCxAdjusted = std::min(Crop.CCxAdjusted, CCxSFday);
            if (Crop.CCxAdjusted < 0.01) {
                canopy = 0.0;
            } else {
                // Extra decline of a fertility-stressed maximum, quadratic in the time since full canopy.
                // Without a stretch between full canopy and senescence there is none.
                double CCxSFdecl = CCxSF;
                if (c.L123 > c.L12SF) {
                    const double since = gdd ? c.now - c.L12SF : day.CanopyDay + 1 + delay - c.L12SF;
                    CCxSFdecl = CCxSF - c.r * (fx.CCDecline / 100.0) * since * since / (c.L123 - c.L12SF);
                }
                if (CCxSFdecl < 0.0) {
                    canopy = 0.0;
                } else {
                    const double CCxA = Crop.CCxAdjusted;
                    const double CDCadj = DeclineForCCx(c.runCDC, CCxA, RunCCx);
                    const double elapsed = gdd ? c.now - c.L123 : day.CanopyDay + 1 + delay - c.L123;
                    if (CDCadj <= 0.0) {
                        // A crop without decline keeps its maximum.
                        canopy = std::min(CCxA, CCxSFdecl);
                    } else {
                        const int n = DaysCanopyDecline(CCxA, CDCadj);
                        if (n > elapsed) {
                            canopy = std::min(CanopyDeclineCurve(CCxA, CDCadj, elapsed), CCxSFdecl);
                        } else {
                            canopy = 0.0;
                        }
                    }
                }
            }
        }
    }

    // 7. Early senescence and its end.
    if (c.now < c.L123 || state.EarlySenescenceTime > 0.0) {
        state.StressSenescence = 0.0;
        Crop.PSenescenceWorking = AdjustSenescenceThresholdForETo(DayETo, true, state.EarlySenescenceTime);
        const bool inForce =
            rz.Wr < rz.FC - Crop.PSenescenceWorking * (rz.FC - rz.WP) && !Simulation.SeedlingFlag;
        if (inForce) {
            Simulation.LimitSoilEvaporation = true;
            if (state.EarlySenescenceTime == 0.0) CanopyCoverMaxReached = canopy;
            state.EarlySenescenceTime += c.step;
            const double CDCw = SenescenceUnderWaterStress(c, day, rz, CCxSFday, state.StressSenescence);
            const double D = DormantRemnant();
            const double M = CanopyCoverMaxReached;
            double CCsen;
            if (M < 0.001) {
                CCsen = D;
            } else {
                const double overflowRate = gdd ? CDCw : day.RunCDC;
                if (state.EarlySenescenceTime * overflowRate * 3.33 / (M + 2.29) > 100.0 ||
                    prev >= 1.05 * M) {
                    CCsen = D;
                } else {
                    if (CDCw > 0.0) {
                        const double tSen = TimeOnDeclineCurve(prev, M, CDCw);
                        CCsen = CanopyDeclineCurve(M, CDCw, tSen + c.step);
                    } else {
                        CCsen = prev; // a crop without decline does not senesce
                    }
                }
                CCsen = std::max(CCsen, 0.0);
                const double limit = Crop.DormantEToSum;
                if (limit > 0.0 && limit >= Simulation.SumEToDormant && (CCsen < Crop.CCo || CCsen < 0.05))
                    CCsen = D;
            }
            if (c.now < c.L123) {
                CCsen = std::min(CCsen, CCxSFday);
                canopy = std::min(CCsen, prev);
                Crop.CCxAdjusted = canopy;
                Crop.CCoAdjusted = canopy < RunCCo ? canopy : RunCCo;
            } else {
                canopy = std::min(canopy, CCsen);
            }
            const long long sen = rt::Round(10000.0 * CCsen);
            if (sen <= 500 || sen <= rt::Round(10000.0 * Crop.CCo)) Simulation.SumEToDormant += DayETo;
        } else {
            // Recovery after the stress: re-anchor the normal decline on yesterday's canopy.
            const bool recover = gdd ? state.EarlySenescenceTime > 0.0 && c.now > c.L123
                                     : false; // the calendar-day crop decides after the reset
            auto backCalculate = [&](double elapsed) {
                // Without a canopy, or past the end of the normal decline, there is no maximum to go back to.
                if (!(CCxSF > 0.0)) return;
                const double fall = CanopyDeclineCurve(CCxSF, c.runCDC, elapsed) / CCxSF;
                if (fall <= 0.0) return;
                Crop.CCxAdjusted = prev / fall;
                const double CDCr = DeclineForCCx(c.runCDC, Crop.CCxAdjusted, CCxSF);
                canopy = StandardCurveReachingCCx(c, day, Crop.CCxAdjusted, CDCr);
            };
            if (recover) backCalculate((c.now - c.step) - c.L123);
            state.EarlySenescenceTime = 0.0;
            state.StressSenescence = 0.0;
            Simulation.SumEToDormant = 0.0;
            if (!gdd && c.now > c.L123 && canopy > prev) backCalculate(c.now - c.L123);
        }
    }

    // 8. Closing the day.
    Crop.CCxReached = std::max(Crop.CCxReached, canopy);
    if (c.now > c.L123) canopy = std::min(canopy, prev);
    if (rt::Round(1000.0 * canopy) <= 0) state.NoMoreCrop = true;
    if (!gdd) state.DayCGC = stressedExpansion ? CGCw : CGCSF;
    CanopyCover = canopy;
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
    const bool advanced = c.DaysSeedlingToRegrowthCC != 0;
    if (advanced && day >= day1) {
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
    if (c.DaysSeedlingToRegrowthCC != 0) {
        FertilityStressEffects(c, DayFertilityStress, Simulation.FertilityEffects);
        const rep_EffectStress& fe = Simulation.FertilityEffects;
        CanopyCoverPrev = CanopyCoverFertilityStress(CanopyCycleOf(c),
                                                     FertilityDecline(c, fe, DeclineDaysPerDegreeDay(Crop)),
                                                     budget.RunCCx / c.CCx, Simulation.DevelopmentDelay);
    } else if (day == day1 + c.DaysToEmergence) {
        CanopyCoverPrev = budget.RunCCo;
    }
}
