/*
 * Estimates how a forage canopy regrows between two cuttings and what the interval yields. The
 * monthly temperatures and the warmest month feed IntervalAirTemperature, whose result gives the
 * degrees per day and the cold stress. RegrowthStartPoint places the cut canopy on the growth
 * curve, RegrowthCanopy moves along it, and SumRelativeTranspiration adds up the days for
 * RegrowthProductionOf. The routines hold no state of their own, so the caller passes each result
 * on to the next.
 */
#include "crop_tools/RegrowthPlus.h"

#include "core/CropResponse.h"
#include "core/TempProcessing.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

int RoundToInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// Month k (1..12) moved by Offset months, over the year end in both directions.
int MonthAround(int k, int Offset) {
    // The second + 12 is needed because % keeps the sign in C++: January moved by -1 gives -1,
    // then 11, then month 12.
    return ((k - 1 + Offset) % 12 + 12) % 12 + 1;
}

bool CanGrow(double CCo, double CCx, double CGC) {
    return std::isfinite(CCo) && std::isfinite(CCx) && std::isfinite(CGC) && CCo > 0.0 && CCx > CCo &&
           CGC > 0.0;
}

} // namespace

double IntervalGrowingDegrees(double Tbase, double Tupper, double Tmin, double Tmax) {
    return DailyGrowingDegrees(3, Tbase, Tupper, Tmin, Tmax);
}

int DaysToNearFullCanopy(bool CalendarDays, int CCcut, double CCo, double CCx, double CGCPerDay,
                         double CGCPerGDD, double Tbase, double Tupper, double Tmin, double Tmax) {
    double C0 = CCcut / 100.0;
    if (C0 <= 0.0) C0 = CCo;
    // Tested before CanGrow, so a cutting that leaves enough cover needs 0 days even for a crop
    // without a growth coefficient.
    if (0.98 * CCx <= C0) return 0;
    const double CGC = CalendarDays ? CGCPerDay : CGCPerGDD;
    if (!CanGrow(CCo, CCx, CGC)) return NeverReached;
    double t1 = TimeToReachCanopy(std::max(C0, CCo), CCo, CCx, CGC);
    // Written as a negated comparison so that a NaN also becomes 0.
    if (!(t1 > 0.0)) t1 = 0.0;
    const double t2 = TimeToReachCanopy(0.98 * CCx, CCo, CCx, CGC);
    double days = 0.0;
    if (CalendarDays) {
        days = t2 - t1;
    } else {
        const double dG = t2 - t1;
        if (!(dG > 0.0)) return 0;
        const double g = IntervalGrowingDegrees(Tbase, Tupper, Tmin, Tmax);
        // Without growing degrees the division below would have no finite result.
        if (!(g > 0.0)) return NeverReached;
        days = dG / g;
    }
    // Catches NaN and infinity as well as long times, before the conversion to int, which is
    // undefined for values out of range.
    if (!(days < NeverReached)) return NeverReached;
    return std::clamp(RoundToInt(days), 0, NeverReached);
}

void LoadMonthlyAirTemperature(MonthlyValues& Tmin, MonthlyValues& Tmax, int& NrYears) {
    Tmin.fill(-9.0);
    Tmax.fill(-9.0);
    NrYears = 0;
    if (!FileInUse(TemperatureFile)) return;
    MonthlyValues a{}, b{};
    std::array<int, 12> counts{};
    bool first = false, last = false;
    // The maxima come back in a and the minima in b, as the copying below shows.
    MonthlyClimateMeans(2, true, true, true, Crop.TranspirationGDDMin, Crop.Tupper, Crop.Tbase, a, b, counts,
                        NrYears, first, last);
    // The estimate works on the means as they are shown, to 0.1 degC: two months that differ only below
    // that are equally warm, and the earlier one is taken.
    for (std::size_t k = 0; k < 12; ++k) {
        Tmax[k] = rt::StrToFloat(rt::FormatReal(a[k], 10, 1));
        Tmin[k] = rt::StrToFloat(rt::FormatReal(b[k], 10, 1));
    }
}

int ChooseWarmestMonth(const MonthlyValues& Tmin, const MonthlyValues& Tmax) {
    int m = -9;
    double best = -999.0;
    for (int k = 1; k <= 12; ++k) {
        const double a =
            (Tmin[static_cast<std::size_t>(k - 1)] + Tmax[static_cast<std::size_t>(k - 1)]) / 2.0;
        // The strict comparison keeps the earlier of two equally warm months.
        if (a > best) {
            m = k;
            best = a;
        }
    }
    return m;
}

IntervalTemperature IntervalAirTemperature(int L, int m, const MonthlyValues& Tmin, const MonthlyValues& Tmax,
                                           double Tbase, double Tupper, double GDtranspLow) {
    IntervalTemperature r;
    auto Ks = [&](double tn, double tx) {
        return TemperatureStressCoefficient(0.0, GDtranspLow, IntervalGrowingDegrees(Tbase, Tupper, tn, tx));
    };
    if (m < 1 || m > 12) {
        r.Tmin = ProgramSettings.DefaultTmin;
        r.Tmax = ProgramSettings.DefaultTmax;
        r.Ks = Ks(r.Tmin, r.Tmax);
    } else if (L <= 31) {
        r.Tmin = Tmin[static_cast<std::size_t>(m - 1)];
        r.Tmax = Tmax[static_cast<std::size_t>(m - 1)];
        r.Ks = Ks(r.Tmin, r.Tmax);
    } else {
        // Weights of the months around m; they add up to L.
        const double edge = L <= 90 ? (L - 30) / 2.0 : (L - 90) / 2.0;
        // For L 60 the weights are 15, 30 and 15; for L 120 they are 15, 30, 30, 30 and 15.
        const int reach = L <= 90 ? 1 : 2;
        double tn = 0.0, tx = 0.0, ks = 0.0;
        for (int offset = -reach; offset <= reach; ++offset) {
            const double w = (offset == -reach || offset == reach) ? edge : 30.0;
            const std::size_t k = static_cast<std::size_t>(MonthAround(m, offset) - 1);
            tn += w * Tmin[k];
            tx += w * Tmax[k];
            // The stress is averaged over the months rather than taken from the mean temperature,
            // since a cold month is not made good by a warm one once the coefficient is capped at
            // 1.
            ks += w * Ks(Tmin[k], Tmax[k]);
        }
        r.Tmin = tn / L;
        r.Tmax = tx / L;
        r.Ks = ks / L;
    }
    r.Tmean = (r.Tmin + r.Tmax) / 2.0;
    return r;
}

RegrowthStart RegrowthStartPoint(int CCcut, double CCo, double CCx, double CGCPerDay, double CGCPerGDD,
                                 bool CalendarDays) {
    RegrowthStart s;
    // The cap at 0.98 CCx keeps the start below the maximum cover, and the floor at CCo keeps it
    // on the curve. With CCcut 5, CCo 0.1 and CCx 0.9 the start is 0.1.
    s.C0 = std::min(std::max(CCcut / 100.0, CCo), 0.98 * CCx);
    if (CanGrow(CCo, CCx, CGCPerDay)) {
        const double t = TimeToReachCanopy(s.C0, CCo, CCx, CGCPerDay);
        // Limited before rounding so that a very slow canopy still gives a time that fits an int.
        s.t0 = std::isfinite(t) ? RoundToInt(std::clamp(t, 0.0, 100000.0)) : 0;
    }
    if (!CalendarDays && CanGrow(CCo, CCx, CGCPerGDD)) {
        const double t = TimeToReachCanopy(s.C0, CCo, CCx, CGCPerGDD);
        s.t0G = std::isfinite(t) ? std::max(t, 0.0) : 0.0;
    }
    return s;
}

double RegrowthCanopy(int i, const RegrowthStart& Start, bool CalendarDays, double CCo, double CGC,
                      double CCx, double GDPerDay) {
    if (CalendarDays) return CanopyGrowthCurve(Start.t0 + i, CCo, CGC, CCx);
    const double T = Start.t0G + i * GDPerDay;
    return CanopyGrowthCurve(RoundToInt(T), CCo, CGC, CCx);
}

double SumRelativeTranspiration(int L, const RegrowthStart& Start, bool CalendarDays, double CCo, double CGC,
                                double CCx, double GDPerDay, double KcTrx, double MeanCO2, double Ks) {
    double K = KcTrx;
    // The correction falls linearly above 369.41: at 550 the factor is 1 - 180.59 x 0.05 / 180.59
    // = 0.95. Lower concentrations leave K unchanged.
    if (MeanCO2 > 369.41) K *= 1.0 - (MeanCO2 - 369.41) * 0.05 / 180.59;
    double R = 0.0;
    for (int i = 1; i <= L; ++i) {
        const double CC = RegrowthCanopy(i, Start, CalendarDays, CCo, CGC, CCx, GDPerDay);
        // The clamp matters near full cover, where the polynomial passes 1: a cover of 1.0 gives
        // 1.02. A cover of 0.5 gives 0.6475.
        const double adjusted = std::clamp(1.72 * CC - CC * CC + 0.3 * CC * CC * CC, 0.0, 1.0);
        R += adjusted * K * Ks;
    }
    return R;
}

double RegrowthScaleTop(double CCx) {
    // A CCx of 0.85 needs more than 0.87, so the top climbs from 0.2 to 1.0.
    double S = 0.2;
    // Covers are fractions: six steps reach any cover the crop file allows.
    for (int step = 0; step < 5 && CCx + 0.02 > S; ++step)
        S += 0.2;
    return S;
}

std::string SoilFertilityClassText(int SF) {
    if (SF < 3) return LangText(" non limiting", " non limitée");
    if (SF <= 25) return LangText(" near optimal", " optimale");
    if (SF <= 45) return LangText(" moderate", " modérée");
    if (SF <= 55) return LangText(" about half", " environ la moitié");
    if (SF <= 65) return LangText(" poor", " faible");
    return LangText(" very poor", " très faible");
}

RegrowthProduction RegrowthProductionOf(double SumTr, int SF, double WPStar, int HIo, int DryMatter) {
    RegrowthProduction p;
    const double B = (1.0 - SF / 100.0) * WPStar * SumTr; // g/m2
    // 1 g/m2 is 0.01 ton/ha. With SumTr 30, WPStar 15 and SF 20, B is 360 g/m2 or 3.6 ton/ha; HIo
    // 50 then gives 1.8 dry and DryMatter 20 gives 9.0 fresh.
    p.Biomass = B / 100.0;
    p.DryYield = HIo / 100.0 * B / 100.0;
    if (DryMatter != -9 && DryMatter > 0) p.FreshYield = p.DryYield / (DryMatter / 100.0);
    return p;
}
