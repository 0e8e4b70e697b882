// Gravity drainage of the compartments, top to bottom, with the drainage curve of each horizon.
#include "engine/Drainage.h"

#include "engine/CompartmentWater.h"

#include <algorithm>
#include <cmath>

using namespace simul;

double DrainageRate(int h, double theta, double thetaFC) {
    const rep_SoilHorizon& hz = Horizon(h);
    const double sat = hz.SAT / 100.0;
    const double fc = hz.FC / 100.0;
    const double t = std::min(theta, sat);
    if (t <= thetaFC) return 0.0;
    // A horizon without pores between field capacity and saturation has no drainage curve.
    if (sat - fc <= 0.0) return 0.0;
    double rate = hz.Tau * (sat - fc) * (std::exp(t - fc) - 1.0) / (std::exp(sat - fc) - 1.0);
    if (t - rate < thetaFC) rate = t - thetaFC;
    return rate;
}

double ThetaForDrainageRate(int h, double rate, double thetaFC) {
    if (rate <= 0.0) return thetaFC;
    const rep_SoilHorizon& hz = Horizon(h);
    const double sat = hz.SAT / 100.0;
    const double fc = hz.FC / 100.0;
    // No water content drains at a positive rate in a horizon that does not drain at all.
    if (hz.Tau <= 0.0 || sat - fc <= 0.0) return sat + 0.1;
    const double theta = fc + std::log(1.0 + rate * (std::exp(sat - fc) - 1.0) / (hz.Tau * (sat - fc)));
    return std::max(theta, thetaFC);
}

void LimitDrainToKsat(int h, double& flux, double& excess) {
    const double ksat = Horizon(h).Ksat;
    if (flux > ksat) {
        excess = excess + flux - ksat;
        flux = ksat;
    }
}

namespace simul {

double PushWaterUp(int from, double excess, bool lowerOwnFlux) {
    for (int k = from; k >= 0 && excess > 0.0; --k) {
        rep_Compartment& c = SoilCompartments[k];
        if (k < from || lowerOwnFlux) c.DrainFlux -= excess;
        const double perTheta = MmPerTheta(c);
        if (perTheta <= 0.0) continue; // holds nothing: the water goes on up
        c.WaterContent += excess / perTheta;
        const double sat = SatOf(c);
        if (c.WaterContent > sat) {
            excess = (c.WaterContent - sat) * perTheta;
            c.WaterContent = sat;
        } else {
            excess = 0.0;
        }
    }
    return excess;
}

} // namespace simul

namespace {

// Water that even the top compartment cannot hold stays on the surface; its salt stays in the soil.
void AddToSurfaceStore(double water) {
    if (water <= 0.0) return;
    const double total = SurfaceWater + water;
    SurfaceWaterEC = SurfaceWaterEC * SurfaceWater / total;
    SurfaceWater = total;
}

} // namespace

void DrainCompartments() {
    double drainsum = 0.0; // mm flowing down out of the compartment just treated
    double above = 0.0;    // m of profile above the current compartment
    for (int i = 0; i < NrCompartments; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        const int h = c.HorizonNr;
        const double sat = SatOf(c);
        const double fcAdj = FcAdjOf(c);
        const double g = FineEarthShare(HorizonOf(c));
        const double perTheta = MmPerTheta(c);
        if (perTheta <= 0.0) { // a compartment without soil passes everything on
            c.DrainFlux = drainsum;
            above += std::max(c.Thickness, 0.0);
            continue;
        }

        double r = c.WaterContent > fcAdj ? DrainageRate(h, c.WaterContent, fcAdj) : 0.0;
        const double ownDrain = r * perTheta;
        double excess = 0.0;
        const double drainability = r * 1000.0 * above * g;

        // Drains the compartment's own water from its present content.
        auto drainOwnWater = [&] {
            if (c.WaterContent > fcAdj) {
                r = DrainageRate(h, c.WaterContent, fcAdj);
                c.WaterContent -= r;
                drainsum = r * perTheta;
                LimitDrainToKsat(h, drainsum, excess);
            } else {
                drainsum = 0.0;
            }
        };

        if (drainsum <= drainability) {
            c.WaterContent -= r;
            drainsum += ownDrain;
            LimitDrainToKsat(h, drainsum, excess);
        } else {
            // The water arriving from above is stored first. Without profile above (only compartments
            // holding no soil) there is no rate to pass it on at: it is simply stored.
            const double aboveMm = 1000.0 * above * g;
            const double thetaX =
                aboveMm > 0.0 ? ThetaForDrainageRate(h, drainsum / aboveMm, fcAdj) : sat + 0.1;
            c.WaterContent += drainsum / perTheta;
            if (thetaX <= sat) {
                if (c.WaterContent > thetaX) {
                    drainsum = (c.WaterContent - thetaX) * perTheta;
                    r = DrainageRate(h, thetaX, fcAdj);
                    drainsum += r * perTheta;
                    LimitDrainToKsat(h, drainsum, excess);
                    c.WaterContent = thetaX - r;
                } else {
                    drainOwnWater();
                }
            } else if (c.WaterContent <= sat) {
                drainOwnWater();
            } else {
                excess = (c.WaterContent - sat) * perTheta;
                r = DrainageRate(h, c.WaterContent, fcAdj);
                c.WaterContent = sat - r;
                const double own = r * perTheta;
                const double passed = std::min(r * aboveMm, excess);
                excess -= passed;
                drainsum = passed + own;
                LimitDrainToKsat(h, drainsum, excess);
            }
        }

        c.DrainFlux = drainsum;
        if (excess > 0.0) AddToSurfaceStore(PushWaterUp(i, excess, false));
        above += c.Thickness;
    }
    DayDrainage = drainsum;
}
