#include "engine/SaltStress.h"

#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/RootExpansion.h"
#include "core/RootZone.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "runtime/Numbers.h"

#include <algorithm>

void RootZoneSalinity(double& ECe, double& ECsw, double& ECswFC, double& KsSalt, double Z) {
    ECe = ECsw = ECswFC = 0;
    KsSalt = 1;
    // Roots the soil holds above Zmin still make a root zone: only a crop without one has no salinity.
    if (Z <= 0.0 || rt::Round(1000.0 * Z) < rt::Round(1000.0 * ZminInProfile(Crop))) {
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

double SaltStressPercent(double KsSalt) {
    return KsSalt < 0.0 ? 0.0 : (1.0 - KsSalt) * 100.0;
}

void ResetStressEffects(rep_EffectStress& effects) {
    effects = rep_EffectStress{};
}

void ApplySalinityStress(rep_EffectStress& effects, int DaysWithCanopy, double MeanSaltStress, int CanopyDay,
                         int CropDay, int DayFertilityStress, double a, double b, double c) {
    double S = 0;
    if (Simulation.SalinityConsidered) {
        RootZoneSalinity(RootZoneSalt.ECe, RootZoneSalt.ECsw, RootZoneSalt.ECswFC, RootZoneSalt.KsSalt,
                         RootingDepth);
        // Before the first day with canopy the day count is -9: no days of stress lie behind the crop yet,
        // so today's stress is the mean (a count of -9 would give a mean over -8 days).
        int days = DaysWithCanopy > 0 ? DaysWithCanopy : 0;
        S = (days * MeanSaltStress + SaltStressPercent(RootZoneSalt.KsSalt)) / (days + 1);
    }

    // Emergence lies on the canopy curve, the end of the cropping period in the crop's own days: a crop whose
    // canopy starts ahead keeps its stresses to the period's last day, as its canopy lives to it.
    bool outsideCycle = CanopyDay < Crop.DaysToEmergence || CropDay > Crop.LastCropDay - Crop.FirstCropDay;
    if (outsideCycle || !Simulation.GerminationDone || (DayFertilityStress == 0 && S <= 0.1)) {
        ResetStressEffects(effects);
        Crop.DaysToCCxFertility = Crop.DaysToCCx;
        if (!Crop.CalendarDaysMode) Crop.GDDToCCxFertility = Crop.GDDToCCx;
        return;
    }

    rep_EffectStress fertility;
    if (DayFertilityStress != 0) FertilityStressEffects(Crop, DayFertilityStress, fertility);

    rep_EffectStress salinity;
    long long level = rt::Round(a + b * S + c * S * S);
    if (level >= 0 && S > 0.1 && Simulation.SalinityConsidered) {
        int L = (level > 100 || S >= 99.9) ? 100 : static_cast<int>(level);
        // The effects depend neither on the CO2 nor on the temperatures of the trial crop.
        SalinityStressEffects(TrialCropOf(Crop, ReferenceCO2, nullptr),
                              {.Level = L, .Distortion = Crop.SalinityCCDistortion}, salinity);
    }

    effects.WPReduction = fertility.WPReduction;
    effects.StomatalReduction = salinity.StomatalReduction;
    effects.CGCReduction = std::max(fertility.CGCReduction, salinity.CGCReduction);
    effects.CCxReduction = std::max(fertility.CCxReduction, salinity.CCxReduction);
    effects.CCDecline = std::max(fertility.CCDecline, salinity.CCDecline);

    Crop.DaysToCCxFertility =
        FullCanopyDaysFertilityStress(CanopyClosureInDays(Crop), DayFertilityStress, effects);

    if (!Crop.CalendarDaysMode) {
        if (FieldManagement.FertilityStress != 0 || S != 0)
            Crop.GDDToCCxFertility =
                GDDToCCxUnderStress(Crop, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
        else
            Crop.GDDToCCxFertility = Crop.GDDToCCx;
    }
}

void CheckGermination() {
    bool topSoilDecides = false;
    SumRootZoneWater(topSoilDecides, ZminInProfile(Crop));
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
