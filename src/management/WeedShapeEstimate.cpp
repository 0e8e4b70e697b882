#include "management/WeedShapeEstimate.h"

#include "core/Fertility.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {
long long R10(double x) {
    return rt::Round(10 * x);
}
long long R100(double x) {
    return rt::Round(100 * x);
}
} // namespace

double WeedTotalCanopy(int RC, double CCx, double s) {
    return WeedCCxFactor(RC, CCx, s) * 100 * CCx;
}

double LowestWeedShape(int RC, double CCx) {
    return AdmissibleWeedShape(RC, CCx, -10.0);
}

double WeedShapeForTotalCanopy(int RC, double CCx, double v) {
    if (R10(v) > 1000) v = 100;
    const double smin = LowestWeedShape(RC, CCx);
    if (WeedTotalCanopy(RC, CCx, smin) < v) v = WeedTotalCanopy(RC, CCx, smin);
    if (R10(v) < rt::Round(1000 * CCx)) v = 100 * CCx;
    double s = -0.1;
    if (R10(WeedTotalCanopy(RC, CCx, s)) == R10(v)) return s;
    if (R10(v) < R10(WeedTotalCanopy(RC, CCx, -0.1))) {
        // Less expansion: larger shape factors.
        s = 0.0;
        while (R100(s) < 10000 && R10(v) < R10(WeedTotalCanopy(RC, CCx, s)))
            s += v + 1.5 >= WeedTotalCanopy(RC, CCx, s) ? 0.01 : 0.1;
    } else {
        while (100 * smin < R100(s) && R10(v) > R10(WeedTotalCanopy(RC, CCx, s)))
            s -= v - 1.5 > WeedTotalCanopy(RC, CCx, s) ? 0.1 : 0.01;
    }
    return s;
}

int WeedCCxRise(int RC, double CCx, double s) {
    return static_cast<int>(rt::Round((WeedCCxFactor(RC, CCx, s) - 1.0) * 100.0));
}

int MaxWeedCCxRise(double CCx) {
    if (CCx <= 0.001) return 0;
    return static_cast<int>(rt::Round(std::trunc((1.0 / CCx - 1.0) * 100.0)));
}

namespace {
// Steps of 0.01 kept on the grid of hundredths, so that many steps do not drift.
double NextShape(double s, int Step) {
    return static_cast<double>(R100(s) + Step) / 100.0;
}

double SearchDown(int RC, double CCx, double s, int Rise) {
    const double smin = LowestWeedShape(RC, CCx);
    // In hundredths, as the steps are: smin is reached in steps of 0.1 and carries rounding noise that
    // would otherwise let one step pass below it.
    while (R100(smin) < R100(s)) {
        s = NextShape(s, -1);
        if (WeedCCxRise(RC, CCx, s) == Rise) break;
    }
    return s;
}

double SearchUp(int RC, double CCx, double s, int Rise) {
    while (R100(s) < 10000) {
        s = NextShape(s, 1);
        if (WeedCCxRise(RC, CCx, s) == Rise) break;
    }
    return s;
}
} // namespace

double WeedShapeForCCxRise(int RC, double CCx, double s, int OldRise, int NewRise) {
    if (NewRise == OldRise) return s;
    if (OldRise + MaxWeedCCxRise(CCx) <= NewRise) return -10.0;
    if (NewRise == 0) return 10.0;
    // A larger rise needs a smaller (steeper) shape factor.
    return NewRise > OldRise ? SearchDown(RC, CCx, s, NewRise) : SearchUp(RC, CCx, s, NewRise);
}

double WeedShapeForCCxRiseStep(int RC, double CCx, double s, int Step) {
    const int rise = WeedCCxRise(RC, CCx, s);
    if (Step < 0) return rise > 0 ? SearchUp(RC, CCx, s, rise - 1) : s;
    if (100 * CCx * (1 + (rise + 1) / 100.0) <= 100) return SearchDown(RC, CCx, s, rise + 1);
    return s;
}

double WeedShapeForTotalCanopyStep(int RC, double CCx, double s, int Step) {
    double v = R10(WeedTotalCanopy(RC, CCx, s)) / 10.0;
    if (Step > 0) {
        const double smin = LowestWeedShape(RC, CCx);
        if (v >= WeedTotalCanopy(RC, CCx, smin)) return s;
        v = std::min(v + 0.1, 100.0);
        // Compared in hundredths, as the steps are, so that rounding noise in smin cannot let a step
        // pass it.
        while (R100(smin) < R100(s)) {
            s = NextShape(s, -1);
            if (R10(WeedTotalCanopy(RC, CCx, s)) >= R10(v)) break;
        }
    } else {
        if (v <= 100 * CCx) return s;
        v = std::max(v - 0.1, 100 * CCx);
        while (R100(s) < 10000) {
            s = NextShape(s, 1);
            if (R10(WeedTotalCanopy(RC, CCx, s)) <= R10(v)) break;
        }
    }
    return s;
}
