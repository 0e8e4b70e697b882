/*
 * Sums the water held down to a given depth, along with the amounts that depth would hold at its
 * reference points, and compares the depletion of the root zone with that of the top soil. Both
 * sums come from one walk over the compartments, using the crop's working depletion fractions, so
 * the run-start reset of those fractions must precede the first sum. One entry point returns the
 * result; the other stores it in the shared state.
 */
#include "core/RootZone.h"

#include <algorithm>
#include <cmath>

#include "core/Compartments.h"
#include "runtime/Numbers.h"

namespace {

// Water at a depletion fraction p between field capacity and wilting point (mm per m of soil / 10).
double Threshold(const rep_SoilHorizon& h, double p) {
    // With FC 30, WP 10 and p 0.5 this gives 20; p = 0 gives field capacity, p = 1 wilting point.
    return h.FC - p * (h.FC - h.WP);
}

struct Layer {
    double Wr = 0, FC = 0, WP = 0, SAT = 0, Exp = 0, Sto = 0, Sen = 0;
};

// The water of the soil down to Z, compartment by compartment, the last one in proportion to the part
// above Z.
Layer SumDownTo(const rep_Crop& crop, double Z) {
    Layer sum;
    double bottom = 0.0;
    // A Z below the last compartment adds nothing more: the sums then stand for the compartments
    // only.
    for (int i = 0; i < NrCompartments; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        const double top = bottom;
        bottom += c.Thickness;
        double share = 1.0;
        // With compartments of 0.10 m and Z = 0.25, the third spans 0.20 to 0.30 and counts for
        // half. The floor of 0 covers a negative Z.
        if (bottom > Z) share = std::max((Z - top) / c.Thickness, 0.0);
        const rep_SoilHorizon& h = HorizonOf(c);
        const double mm = share * c.Thickness * FineEarthShare(h); // m of fine soil
        sum.Wr += WaterInCompartment(c, h, share);
        sum.FC += 10.0 * h.FC * mm;
        sum.Exp += 10.0 * Threshold(h, crop.PExpansionWorking) * mm;
        sum.Sto += 10.0 * Threshold(h, crop.PStomataWorking) * mm;
        sum.Sen += 10.0 * Threshold(h, crop.PSenescenceWorking) * mm;
        sum.WP += 10.0 * h.WP * mm;
        sum.SAT += 10.0 * h.SAT * mm;
        if (bottom >= Z) break;
    }
    return sum;
}

// 0 at field capacity, 1 at wilting point, and negative for wetter soil, since nothing is clamped.
// The rounded test avoids dividing by a near-zero range, as when Z is 0.
double RelativeDepletion(double W, double FC, double WP) {
    return (rt::Round(1000.0 * (FC - WP)) > 0) ? (FC - W) / (FC - WP) : 0.0;
}

} // namespace

void SumRootZoneWater(bool& TopSoilDecides, double Z) {
    const RootZoneSums sums = RootZoneWaterOf(Crop, Z);
    RootZoneWater = sums.Water;
    TopSoilDecides = sums.TopSoilDecides;
}

RootZoneSums RootZoneWaterOf(const rep_Crop& crop, double Z) {
    RootZoneSums sums;
    const Layer root = SumDownTo(crop, Z);
    rep_RootZoneWater& r = sums.Water;
    r.Wr = root.Wr;
    r.WrFC = root.FC;
    r.WrWP = root.WP;
    r.WrSAT = root.SAT;
    r.WrExp = root.Exp;
    r.WrSto = root.Sto;
    r.WrSen = root.Sen;
    // Z is in m, the thickness in cm. Equal sums give equal depletions, so the strict comparison
    // below leaves TopSoilDecides false.
    if (Z * 100.0 <= ProgramSettings.TopSoilThickness) {
        r.WrTop = r.Wr;
        r.WrTopFC = r.WrFC;
        r.WrTopWP = r.WrWP;
        r.WrTopSto = r.WrSto;
    } else {
        const Layer top = SumDownTo(crop, ProgramSettings.TopSoilThickness / 100.0);
        r.WrTop = top.Wr;
        r.WrTopFC = top.FC;
        r.WrTopWP = top.WP;
        r.WrTopSto = top.Sto;
    }
    const double Dr = RelativeDepletion(r.Wr, r.WrFC, r.WrWP);
    const double Dtop = RelativeDepletion(r.WrTop, r.WrTopFC, r.WrTopWP);
    sums.TopSoilDecides = Dtop < Dr;
    return sums;
}

void ResetSeasonTotals(rep_SeasonTotals& Totals) {
    Totals.Sums.fill(0.0);
    // Reads the profile as it is now, so the initial soil water must already be set.
    WaterTotals.TotalStart = WaterInProfile();
}

void ResetCropAndSimulationForRun(rep_sim& sim, rep_Crop& crop) {
    crop.PStomataWorking = crop.PStomataUpper;
    crop.PSenescenceWorking = crop.PSenescenceUpper;
    crop.PExpansionWorking = crop.PExpansionUpper;
    EvapSurfaceFlag = true;

    sim.LimitSoilEvaporation = false;
    sim.SurfaceREWLeft = 0.0;
    sim.EvapLayerDepth = 0.15;
    sim.SumEToDormant = 0.0;
    sim.DaysAnaerobic = 0;
    // A crop sown within the run waits for its germination; no seedling of an earlier run's crop stays.
    sim.GerminationDone = !(crop.PlantingMethod == PlantingSown && crop.FirstCropDay >= sim.FirstSimDay);
    sim.SeedlingFlag = false;
    sim.DevelopmentDelay = 0;
}
