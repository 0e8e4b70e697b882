/*
 * Converts between the two extraction values a crop stores, for the top and bottom quarter of its
 * root zone, and what a user sees or changes: shares, a ratio, a new depth. Functions that edit a
 * crop end by calling RootExtractionTopBottom, because ExtractionTop and ExtractionBottom are
 * derived from the quarters and would otherwise be stale. SpinTopQuarterShare builds on
 * RootExtractionShares, while LimitedRootExtraction works on plain numbers and changes no crop.
 */
#include "crop_annual/CropRootExtraction.h"

#include "core/CropFile.h"
#include "core/CropLimits.h"
#include "runtime/Numbers.h"

#include <algorithm>

std::array<double, 4> RootExtractionShares(const rep_Crop& c) {
    const double top = c.ExtractionTopQuarter, bottom = c.ExtractionBottomQuarter;
    const double mean = (top + bottom) / 2.0;
    if (mean <= 0) return {25.0, 25.0, 25.0, 25.0};
    // Quarters of 0.048 and 0.012 have a mean of 0.030 and give 40, 30, 20 and 10 %.
    return {100.0 * top / (4 * mean), 100.0 * ((top - bottom) * 2.0 / 3.0 + bottom) / (4 * mean),
            100.0 * ((top - bottom) / 3.0 + bottom) / (4 * mean), 100.0 * bottom / (4 * mean)};
}

bool SpinTopQuarterShare(rep_Crop& c, int Delta) {
    // Starting from the rounded share keeps repeated steps on whole percentages.
    const double p1 = static_cast<double>(rt::Round(RootExtractionShares(c)[0])) + Delta;
    if (p1 < 1 || p1 >= 50) return false;
    // The bottom share works out at 50 - p1, which is what keeps the mean: for p1 = 41, pB is
    // 3.667, d is 42.667 and p4 is 9.
    const double pB = 58.333333 - 8.0 * p1 / 6.0;
    const double d = (p1 - pB) * 4.0 / 3.5;
    const double p4 = static_cast<double>(rt::Round(d / 8.0 + pB));
    const double mean = (c.ExtractionTopQuarter + c.ExtractionBottomQuarter) / 2.0;
    const double top = 4 * mean * p1 / 100.0, bottom = 4 * mean * p4 / 100.0;
    // A share the mean extraction cannot give a quarter within what the crop file takes is not taken:
    // the file gets the quarters as its four decimals show them.
    for (const double q : {top, bottom})
        if (!limits::RootExtraction.Holds(rt::Round(10000 * q) / 10000.0)) return false;
    c.ExtractionTopQuarter = top;
    c.ExtractionBottomQuarter = bottom;
    RootExtractionTopBottom(c.ExtractionTop, c.ExtractionBottom, c.ExtractionTopQuarter,
                            c.ExtractionBottomQuarter);
    return true;
}

void KeepRootExtractionRatio(rep_Crop& c, bool TopTyped, double RatioBefore) {
    if (RatioBefore <= 0) return;
    // The quarter that follows is the one the crop file holds (four decimals), so that what is derived
    // from it is what the file gives when read again.
    const auto held = [](double q) { return std::clamp(rt::Round(10000 * q) / 10000.0, 0.001, 0.06); };
    if (TopTyped)
        c.ExtractionBottomQuarter = held(c.ExtractionTopQuarter / RatioBefore);
    else
        c.ExtractionTopQuarter = held(c.ExtractionBottomQuarter * RatioBefore);
    RootExtractionTopBottom(c.ExtractionTop, c.ExtractionBottom, c.ExtractionTopQuarter,
                            c.ExtractionBottomQuarter);
}

void RootExtractionFromZmax(rep_Crop& c) {
    // The ratio has to be read before the quarters are overwritten below.
    const double ratio = c.ExtractionTopQuarter > 0 && c.ExtractionBottomQuarter > 0
                             ? c.ExtractionTopQuarter / c.ExtractionBottomQuarter
                             : 4.0;
    // A depth of 3 m gives 0.03 + 0.009 = 0.039.
    const double top = c.Zmax <= 2.0 ? 0.048 : 0.03 + (4.0 - c.Zmax) * 0.018 / 2.0;
    c.ExtractionTopQuarter = std::clamp(top, 0.001, 0.06);
    c.ExtractionBottomQuarter = std::clamp(top / ratio, 0.001, 0.06);
    RootExtractionTopBottom(c.ExtractionTop, c.ExtractionBottom, c.ExtractionTopQuarter,
                            c.ExtractionBottomQuarter);
}

void LimitedRootExtraction(double Top, double Bottom, double Zmax, double Zs, double& Factor,
                           double& TopQuarter, double& BottomQuarter) {
    // Solves Zs (Top + Factor Bottom) = Zmax (Top + Bottom): 0.05 and 0.01 over 1.2 m, limited to
    // 0.8 m, give Factor 4. Zs must not be 0.
    Factor = Bottom > 0 ? (Zmax / Zs * (Top + Bottom) - Top) / Bottom : 1.0;
    const double raised = Factor * Bottom;
    TopQuarter = std::min(raised + (Top - raised) * 0.875, 0.06);
    BottomQuarter = std::min(raised + (Top - raised) * 0.125, 0.06);
}

bool CheckRootExtraction(rep_Crop& c) {
    double top = 0, bottom = 0;
    RootExtractionTopBottom(top, bottom, c.ExtractionTopQuarter, c.ExtractionBottomQuarter);
    bool changed = false;
    const bool topGone = rt::Round(10000 * top) <= 0, bottomGone = rt::Round(10000 * bottom) <= 0;
    if (topGone || bottomGone) {
        // Mirrors the value above zero and adds 0.001, so -0.002 becomes 0.003.
        if (topGone) top = 0.001 - top;
        if (bottomGone) bottom = 0.001 - bottom;
        c.ExtractionTopQuarter = top + (bottom - top) / 8.0;
        c.ExtractionBottomQuarter = top + 7.0 * (bottom - top) / 8.0;
        changed = true;
    }
    for (double* q : {&c.ExtractionTopQuarter, &c.ExtractionBottomQuarter}) {
        // Compared in ten-thousandths, so 0.00096 counts as 0.001 and is no change.
        if (rt::Round(10000 * *q) < 10) {
            *q = 0.001;
            changed = true;
        } else if (rt::Round(10000 * *q) > 600) {
            *q = 0.06;
            changed = true;
        }
    }
    RootExtractionTopBottom(c.ExtractionTop, c.ExtractionBottom, c.ExtractionTopQuarter,
                            c.ExtractionBottomQuarter);
    return changed;
}
