#include "management/WeedShapeEstimate.h"

#include "core/Fertility.h"
#include "runtime/Numbers.h"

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
    double s = -10.0;
    // The crop's own share of the canopy may not pass its CCx.
    while (WeedCCxFactor(RC, CCx, s) * (1 - RC / 100.0) * 100 * CCx > 100 * CCx && s < 100.0) {
        s += 0.1;
        if (R100(s) == 0) s = 0.01;
    }
    return s;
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
