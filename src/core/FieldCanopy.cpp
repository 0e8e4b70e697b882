/*
 * Works out the canopy a crop makes in its field and how far ahead on the growth curve it starts.
 * CanopyOfRun folds weeds, fertility stress and self-thinning into one set of parameters, which
 * WithRunCanopy puts into a canopy cycle. TransplantShiftOf supplies the head start and
 * compression that ShiftedCanopyDay and ShiftedCanopyGDD apply, so it must be called first, for
 * the same crop.
 */
#include "core/FieldCanopy.h"

#include <algorithm>

#include "core/Fertility.h"
#include "runtime/Numbers.h"

double WeedCCxFactorOfField(int W, int S, double CCx, double WeedShape) {
    if (W < 1 || S > 0) return 1.0;
    return WeedCCxFactor(W, CCx, AdmissibleWeedShape(W, CCx, WeedShape));
}

double CropShareOfTranspiration(double CC, double CCw, double f) {
    const double CCstar = CCStar(CC);
    if (CCw <= 0.0001 || CCstar <= 0.0001) return 0.0;
    // Takes the weeds' cover, CC - CCw, out of the effective cover in full. If CC 0.8 has a CC* of
    // 0.9 and the crop covers 0.6, its share is 0.7 / 0.9 = 0.78.
    double own = CCstar - CC + CCw;
    if (f > 1.0) own = std::min(own, CCStar(CC / f));
    return own / CCstar;
}

CanopyCycle CanopyWithWeeds(CanopyCycle crop, double f) {
    // Kept from before the widening: crop.CCx is overwritten below, while the decline still needs
    // the old maximum.
    const double CCx = crop.CCx;
    crop.CCo *= f;
    crop.CCx *= f;
    if (crop.CDC > 0.0) crop.CDC = DeclineForCCx(crop.CDC, f * CCx, CCx);
    if (crop.GDDCDC > 0.0) crop.GDDCDC = DeclineForCCx(crop.GDDCDC, f * CCx, CCx);
    return crop;
}

rep_RunCanopy CanopyOfRun(const rep_Crop& c, const rep_FieldManagement& fm, int Year, double CCxReduction) {
    rep_RunCanopy run;
    const int W = fm.WeedCoverClosure;
    const int R = fm.WeedReplacement;
    const int S = fm.FertilityStress;
    const bool forage = c.CropKind == CropKindForage;
    run.WeedCover = W;
    double F = forage ? SelfThinningCCxFactor(Year, c.SelfThinningYears, c.SelfThinningShape) : 1.0;
    int K = 0; // 1: weeds fill the gaps of a thinning stand
    double fw = 1.0;
    if (W < 1) {
        run.WeedCCxFactor = 1.0;
        run.CCxTotal = c.CCx;
    } else {
        // Stress is passed as 0 on purpose: this factor and CCxTotal describe the field without
        // fertility stress.
        run.WeedCCxFactor = WeedCCxFactorOfField(W, 0, c.CCx, fm.WeedShape);
        // Adding 0.49 rounds up to whole percents: 80.3 becomes 80.79 and then 0.81.
        run.CCxTotal = rt::Round(100.0 * c.CCx * run.WeedCCxFactor + 0.49) / 100.0;
        if (S > 0) {
            if (forage && F > 0.0) {
                K = 1;
                if (F > 0.005) {
                    // The weeds take R % of the cover the stand lost (a fraction of the ground: x 100 in %).
                    int cover =
                        static_cast<int>(rt::Round((1.0 - F) * c.CCx * (1.0 - CCxReduction / 100.0) * R + W));
                    // The weeds hold at least what the crop cannot. With F 0.8 and R 50 the stand
                    // and its filled gaps make 0.9, so the weeds have 1 - 0.8 / 0.9, or 11 %.
                    const int least =
                        static_cast<int>(rt::Round((1.0 - F / ((1.0 - F) * R / 100.0 + F)) * 100.0));
                    if (cover < least) cover = least;
                    if (cover > 100) cover = 98;
                    run.WeedCover = cover;
                } else {
                    run.WeedCover = 100;
                }
            }
        } else if (forage) {
            int cover = run.WeedCover;
            // WeedStressOnCanopy tests the kind of the global Crop, not of c, so the two must
            // agree here.
            fw = WeedStressOnCanopy(W, Year, R, cover, F, AdmissibleWeedShape(W, c.CCx, fm.WeedShape), c.CCx);
            run.WeedCover = cover;
        } else {
            fw = WeedCCxFactorOfField(W, S, c.CCx, fm.WeedShape);
        }
    }
    // Part of the full canopy that stands: F 0.8 with R 50 gives 0.9 when weeds fill gaps (K 1)
    // and 0.8 when they do not.
    double Sx = (1.0 - F) * K * R / 100.0 + F;
    run.CanopyWeedFactor = fw;
    run.CCx = fw * c.CCx * Sx;
    run.CDC = DeclineForCCx(c.CDC, fw * c.CCx * Sx, Sx * c.CCx);
    run.CDCGDD = DeclineForCCx(c.CDCPerGDD, fw * c.CCx * Sx, Sx * c.CCx);
    // CCo thins along a straight line, unlike CCx, so F and Sx are reused only after CCx and both
    // declines are done.
    F = forage ? SelfThinningLinearFactor(Year, c.SelfThinningYears, c.SelfThinningShape) : 1.0;
    Sx = (1.0 - F) * K * R / 100.0 + F;
    run.CCo = fw * c.CCo * Sx;
    return run;
}

CanopyCycle WithRunCanopy(CanopyCycle crop, const rep_RunCanopy& run) {
    crop.CCo = run.CCo;
    crop.CCx = run.CCx;
    crop.CDC = run.CDC;
    crop.GDDCDC = run.CDCGDD;
    return crop;
}

bool CanopyStartsAhead(const rep_Crop& c) {
    return c.DaysSeedlingToRegrowthCC != 0;
}

rep_TransplantShift TransplantShiftOf(const rep_Crop& c) {
    return TransplantShiftOf(CanopyCycleOf(c));
}

rep_TransplantShift TransplantShiftOf(const CanopyCycle& cycle, bool fullCanopyShift) {
    // Binds by position: the names must follow the field order of CanopyCycle.
    const auto& [DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0, GDDL12, GDDL123, GDDL1234, CCo, CCx,
                 CGC, GDDCGC, CDC, GDDCDC, CalendarDays] = cycle;
    rep_TransplantShift s;
    if (DaysToCCini == 0) {
        s.Days = 0;
        s.GDD = 0;
        return s;
    }
    // A head start that leaves nothing of the mid-season is not compressed.
    auto factor = [](double late, double whole) { return whole != 0.0 ? late / whole : 1.0; };
    s.Days = DaysToCCini != -9 ? DaysToCCini : (fullCanopyShift ? L12 : L12 - L0);
    const double late = L123 - L12;
    // With 40 days between L12 and L123, L0 5 and a head start of 15 days, the factor is 40 / 60 =
    // 0.67.
    s.TimeFactor = factor(late, late + L0 + s.Days);
    s.GDD = -9;
    if (!CalendarDays) {
        s.GDD = GDDaysToCCini != -9 ? GDDaysToCCini : GDDL12 - GDDL0;
        const double lateGDD = GDDL123 - GDDL12;
        s.TimeFactorGDD = factor(lateGDD, lateGDD + GDDL0 + s.GDD);
    }
    return s;
}

int ShiftedCanopyDay(const rep_Crop& c, const rep_TransplantShift& s, int d0) {
    int t = std::min(d0 + s.Days + c.DaysToEmergence, c.DaysToMaturity);
    // Only the time past full canopy is compressed, so the curve rejoins d0 at the start of
    // senescence without a jump. With L0 5, L12 50, L123 90 and Days 15, day 60 maps to 30 x 40/60
    // + 50 = 70, and day 90 to 90.
    if (t > c.DaysToCCx)
        t = d0 <= c.DaysToSenescenceStart
                ? static_cast<int>(
                      rt::Round((d0 + s.Days + c.DaysToEmergence - c.DaysToCCx) * s.TimeFactor)) +
                      c.DaysToCCx
                : d0;
    return t;
}

double ShiftedCanopyGDD(const rep_Crop& c, const rep_TransplantShift& s, double SumGDD) {
    double g = std::min(s.GDD + SumGDD + c.GDDToEmergence, static_cast<double>(c.GDDToMaturity));
    if (g > c.GDDToCCx)
        g = c.GDDToSenescenceStart >= SumGDD
                ? rt::Round((s.GDD + SumGDD + c.GDDToEmergence - c.GDDToCCx) * s.TimeFactorGDD) + c.GDDToCCx
                : SumGDD;
    return g;
}

double DeclineDaysPerDegreeDay(const rep_Crop& c) {
    // The comparison also keeps the divisor above 0. A span of 40 days and 600 degree-days gives
    // 0.067.
    if (!c.CalendarDaysMode && c.GDDToSenescenceStart > c.GDDToCCxFertility)
        return static_cast<double>(c.DaysToSenescenceStart - c.DaysToCCxFertility) /
               (c.GDDToSenescenceStart - c.GDDToCCxFertility);
    return 1.0;
}
