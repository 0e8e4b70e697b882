#include "engine/SaltStress.h"

#include "core/Compartments.h"
#include "core/CropResponse.h"
#include "core/RootZone.h"

void RootZoneSalinity(double& ECe, double& ECsw, double& ECswFC, double& KsSalt, double Z) {
    ECe = ECsw = ECswFC = 0;
    KsSalt = 1;
    if (Z < Crop.Zmin) {
        ECe = ECsw = ECswFC = KsSalt = -9;
        return;
    }
    double depth = 0;
    for (int i = 0; i < NrCompartments && depth < Z; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        double top = depth;
        depth += c.Thickness;
        double share = depth <= Z ? 1.0 : (Z - top) / c.Thickness;
        if (share < 0) share = 0;
        double weight = share * c.Thickness / Z;
        ECe += weight * CompartmentECe(c);
        ECsw += weight * CompartmentECsw(c, false);
        ECswFC += weight * CompartmentECsw(c, true);
    }
    bool considered = Crop.ECeLower != -9 && Crop.ECeUpper != -9 && Crop.ECeLower < Crop.ECeUpper;
    // The straight response, the same curve the crop windows draw for the crop's thresholds.
    KsSalt = SalinityStressCoefficient(considered, Crop.ECeLower, Crop.ECeUpper, ECe, 0.0);
}

void ResetStressEffects(rep_EffectStress& effects) {
    effects = rep_EffectStress{};
}

void CheckGermination() {
    bool topSoilDecides = false;
    SumRootZoneWater(topSoilDecides, Crop.Zmin);
    double Wg = RootZoneWater.WrWP +
                (RootZoneWater.WrFC - RootZoneWater.WrWP) * ProgramSettings.GerminationSWC / 100.0;
    if (RootZoneWater.Wr < Wg) {
        ++Simulation.DevelopmentDelay;
        Simulation.SumGDD = 0;
    } else {
        Simulation.GerminationDone = true;
        Simulation.SeedlingFlag = Crop.PlantingMethod == PlantingSown;
    }
}
