#include "crop_tools/CropPlotValues.h"

#include <algorithm>

#include "runtime/Numbers.h"

namespace {

bool NotGiven(double v) {
    return rt::Round(v) == -9;
}

} // namespace

double CombineHIAdjustments(int nLeaf, int nSto, double a, double b, double fLeaf, double fSto) {
    if (nLeaf == 0 && nSto == 0) return 1.0;
    if (nSto == 0) return fLeaf;
    if (nLeaf == 0) return fSto;
    double combined;
    if (nSto >= nLeaf)
        combined = (nLeaf * fLeaf + (nSto - nLeaf)) / static_cast<double>(nSto) * fSto;
    else
        combined = (nSto * fSto + (nLeaf - nSto)) / static_cast<double>(nLeaf) * fLeaf;
    if (NotGiven(b)) combined = fLeaf;
    if (NotGiven(a)) combined = fSto;
    return combined;
}

double RootZoneScale(double Zmax) {
    // Counted in whole millimetres so that 1.0 m is not taken for a little more than five steps.
    const long long mm = rt::Round(1000.0 * Zmax);
    const long long steps = std::max(1LL, (mm + 199) / 200);
    return steps * 0.2;
}
