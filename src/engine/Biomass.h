#pragma once
// Biomass, harvest index and yield of a simulated day: the reference biomass of the crop without any
// stress, the day's transpiration turned into biomass with the water productivity adjusted for CO2, the
// yield formation and soil fertility, the competition of weeds, the transfer of assimilates between the
// shoots and the roots of forage crops, the harvest index with its adjustments for water stress before
// flowering, pollination, restricted vegetative growth and stomatal closure, the dry yield, and the soil
// fertility stress of the next days.
//
// Window-less: reads the shared state (`Crop`, `Simulation`, `FieldManagement`, `ProgramSettings`) and the
// run values handed in, opens no file. Biomass and yield are dry matter in ton/ha; HI and stresses in %.
#include <array>

#include "core/Global.h"

// Run values of the biomass, harvest-index and fertility computations, kept by the run module between the
// days of a run and reset at its start.
struct rep_BiomassRunState {
    double PreFloweringHIFactor = -9.0; // -9 until the first day of yield formation, then fixed
    double SumVegetativeGrowthFactor = 0.0;
    double VegetativeGrowthFactor = 1.0;
    double SumStomatalClosureFactor = 0.0;
    double StomatalClosureFactor = 1.0;
    double YieldFormationHIFactor = 1.0;
    double DayHI = 0.0;                 // %
    double PollinationHI = 0.0;         // %; fruit/grain crops build it up during flowering
    double WeedRelativeCover = 0.0;     // %
    double DayCCw = 0.0;                // green cover of the crop alone in the weed-infested field
    double CanopyWeedFactor = 1.0;      // the factor by which the weeds widened the run's canopy
    double SumTrRelative = 0.0;         // sum of Tr/ETo of the season so far
    double ReferenceSumKcTr = 0.0;      // sum of Tpot/ETo of the unstressed cycle
    double ReferenceSumKcTrSF = 0.0;    // the same under the day's soil fertility stress
    double FertilityBiomassRatio = 1.0; // biomass under the field's fertility stress relative to none
    // c0, c1, c2 of the fertility stress (%) against the relative biomass (%); -9 each without a fit.
    std::array<double, 3> FertilityStressCoefficients{-9.0, -9.0, -9.0};
    int DayFertilityStress = 0;  // %
    int PrevFertilityStress = 0; // %
    // Forage crops: assimilates moved from the roots this season and stored for the next one.
    bool MobilisingAssimilates = false;
    bool StoringAssimilates = false;
    double DayBin = 0.0;  // ton/ha moved from the roots today
    double DayBout = 0.0; // ton/ha stored in the roots today
    double SeasonBin = 0.0;
    double SeasonBinSoFar = 0.0;
    double AssimilateTransferFraction = 0.0; // 0..1, set by the day loop
};

// Adds the day's biomass of the crop without any stress to ReferenceBiomass (ton/ha). ReferenceCCxReached
// is the largest cover of that unstressed canopy so far (the day loop keeps it since the last cutting).
// Reads the day's ETo from `DayETo`; DayGDD: the day's growing degrees; CanopyGDD: -9 in calendar days.
void ComputeReferenceBiomass(int CanopyDay, double& ReferenceCCxReached, double& ReferenceBiomass,
                             double CanopyGDD, double CO2, double DayGDD);

// The day of a living crop for its biomass: the day number, the day of the canopy, ETo, air temperatures
// (degC), CO2 (ppm), the crop's transpiration Tr (mm), its canopy cover and the degree-day sum of the
// canopy (-9 in calendar days).
struct BiomassDay {
    int DayNr = 0;
    int CanopyDay = 0;
    double ETo = 0.0, Tmin = 0.0, Tmax = 0.0, CO2 = 0.0;
    double Tr = 0.0, CC = 0.0, CanopyGDD = -9.0;
};

// Biomass, harvest index and yield of the day for a living crop with roots. Writes the season sums 13 to
// 17 of Totals, `DayTrW`, `Simulation.ReachableHI` and `Simulation.Storage`. BinSoFar receives the
// assimilates moved from the roots so far (forage crops) or -9; DayWP the day's water productivity
// (ton/ha per unit of Tr/ETo).
void ComputeBiomassAndYield(const BiomassDay& day, rep_BiomassRunState& run, rep_SeasonTotals& Totals,
                            double& BinSoFar, double& DayWP);

// Share of all flowers of the crop that open on day DayNr of the simulation.
double FloweringFractionOfDay(int DayNr);

// The harvest-index state of a run at its start; a simulation that starts during flowering or yield
// formation counts the part of them that passed.
void StartHarvestIndexOfRun(rep_BiomassRunState& run);

// The soil fertility stress of the field at the start of a run: its effects (Simulation.FertilityEffects),
// the crop's days (and degree-days) to full canopy under it, and the stress of the run's first day.
void StartFertilityStressOfRun(rep_BiomassRunState& run);
