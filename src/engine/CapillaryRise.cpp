// Capillary rise from a shallow groundwater table into the compartments that did not drain today.
#include "engine/CapillaryRise.h"

#include "core/Compartments.h"
#include "core/Groundwater.h"
#include "engine/CompartmentWater.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

using namespace simul;

// Works upward from the deepest compartment, carrying in maxRise the water (mm) that can still
// rise. Both arguments are running totals that are added to, not reset.
void ComputeCapillaryRise(double& rise, double& salt) {
    if (NrCompartments < 1) return;
    const double Zgw = GroundWaterDepth / 100.0;
    double Zb = 0.0; // depth of the bottom of compartment i
    for (int k = 0; k < NrCompartments; ++k)
        Zb += SoilCompartments[k].Thickness;

    int i = NrCompartments - 1;
    const rep_Compartment& last = SoilCompartments[i];
    const rep_SoilHorizon& lastHorizon = HorizonOf(last);
    double maxRise = CapillaryRiseAtDepth(lastHorizon.CRa, lastHorizon.CRb, lastHorizon.Ksat,
                                          Zb - last.Thickness / 2.0, Zgw);

    // Horizons below the compartments may conduct less.
    int h = last.HorizonNr;
    double Zh = 0.0;
    for (int k = 1; k <= h; ++k)
        Zh += Horizon(k).Thickness;
    // Horizon h + 1 is judged at its top, Zh, so Zh is increased only after the rise has been
    // computed.
    while (Zgw > Zh && h < SoilProfile.HorizonCount) {
        ++h;
        const rep_SoilHorizon& hz = Horizon(h);
        maxRise = std::min(maxRise, CapillaryRiseAtDepth(hz.CRa, hz.CRb, hz.Ksat, Zh, Zgw));
        Zh += hz.Thickness;
    }

    const int shape = ProgramSettings.CRShapeFactor;
    // Amounts that round to less than 0.001 mm count as zero. The first compartment that drained
    // ends the loop, so those above it get nothing either.
    while (rt::Round(maxRise * 1000.0) > 0 && i >= 0 &&
           rt::Round(SoilCompartments[i].DrainFlux * 1000.0) == 0) {
        rep_Compartment& c = SoilCompartments[i];
        const double theta = c.WaterContent;
        const double wp = WpOf(c);
        const double fc = FcOf(c);
        const double fcAdj = FcAdjOf(c);

        double Krel = 1.0; // relative conductivity
        if (theta >= wp && shape > 0 && fcAdj > wp) Krel = 1.0 - std::pow((theta - wp) / (fcAdj - wp), shape);

        // With wp 0.10 and fc 0.30 the midpoint is 0.20, and theta 0.15 gives Ks 0.5.
        const double thetaMid = (wp + fc) / 2.0;
        double Ks; // soil factor
        if (theta >= thetaMid)
            Ks = 1.0;
        else if (theta <= wp || wp >= thetaMid)
            Ks = 0.0;
        else
            Ks = (theta - wp) / (thetaMid - wp);

        const double room = fcAdj - theta;
        // A compartment without room, or with its centre at or below the table, is passed over and
        // leaves maxRise for the next one up.
        if (room > 0.0 && Zb - c.Thickness / 2.0 < Zgw && c.Thickness > 0.0) {
            const double dTheta = Ks * Krel * maxRise / (1000.0 * c.Thickness);
            double added;
            if (room >= dTheta) {
                c.WaterContent = theta + dTheta;
                added = dTheta * MmPerTheta(c);
                // Ends the loop. A compartment at wilting point has Ks 0 and lands here with
                // dTheta 0, so it also blocks the rise to those above.
                maxRise = 0.0;
            } else {
                c.WaterContent = fcAdj;
                added = room * MmPerTheta(c);
                // Krel is left out of the remainder: maxRise 2 mm, Ks 1 and 0.6 mm added leave 1.4
                // mm.
                maxRise = Ks * maxRise - added;
            }
            rise += added;
            const double addedSalt = 0.64 * added * GroundWaterEC;
            // Cells are numbered from 1, so a count of 0 must still give a valid cell.
            const int n = std::max(CountActiveSaltCells(c), 1);
            Dissolved(c, n) += addedSalt;
            salt += addedSalt;
        }

        Zb -= c.Thickness;
        --i;
        if (i >= 0) {
            const rep_Compartment& next = SoilCompartments[i];
            const rep_SoilHorizon& hz = HorizonOf(next);
            // Zb is already the bottom of the next compartment here. Taking the minimum means
            // maxRise cannot grow on the way up.
            maxRise = std::min(maxRise,
                               CapillaryRiseAtDepth(hz.CRa, hz.CRb, hz.Ksat, Zb - next.Thickness / 2.0, Zgw));
        }
    }
}
