#pragma once
// The daily soil water and salt budget of the simulated field. Window-less: the routines read and write
// only the shared model state of core/Global.h, the day values below and the values handed in; they
// open no file and show nothing.
//
// Compartments, horizons and salt cells are stored from 0 (see Global.h) but named from 1 in the
// arguments of these routines: horizon h is SoilHorizons[h - 1], cell k is SaltDissolved[k - 1].
#include "core/Global.h"

// ---------------------------------------------------------------------------------------------------
// Values of one day that pass between the steps of the budget. The start-of-day tally clears them.
// ---------------------------------------------------------------------------------------------------
struct BudgetDayState {
    double InfiltratedRain = 0.0;         // mm: rain entering the soil surface today
    double InfiltratedIrrigation = 0.0;   // mm: irrigation entering the soil surface directly (no bunds)
    double InfiltratedSurfaceWater = 0.0; // mm: water leaving the store between bunds into the soil
    double SurfaceWaterInflowEC = 0.0;    // dS/m of InfiltratedSurfaceWater
    double SubDrain = 0.0;                // mm: non-effective 10-day or monthly rain, routed below the roots
    double WaterAddedBelowTable = 0.0;    // mm added to compartments below the water table
    double SaltAddedBelowTable = 0.0;     // ton/ha added (negative: removed) below the water table
    double SurfaceSaltAtDayStart = 0.0;   // ton/ha in the water between bunds at the start of the day
    double SaltSpilledOverBunds = 0.0;    // ton/ha leaving with the water that overflows the bunds
    double SaltLeftByPond = 0.0;          // ton/ha a pond that dried by evaporation left in the soil
    double WaterAddedBeforeDay = 0.0;     // mm the saturation below the day's water table added before the
    double SaltAddedBeforeDay = 0.0;      // day's tally, and ton/ha of salt; the tally counts both in the day
    bool GroundwaterInProfile = false;    // the water table lies at or above the middle of a compartment
};
extern ModuleState<BudgetDayState> BudgetDay;
inline constexpr double& InfiltratedRain = BudgetDay.Value.InfiltratedRain;
inline constexpr double& InfiltratedIrrigation = BudgetDay.Value.InfiltratedIrrigation;
inline constexpr double& InfiltratedSurfaceWater = BudgetDay.Value.InfiltratedSurfaceWater;
inline constexpr double& SurfaceWaterInflowEC = BudgetDay.Value.SurfaceWaterInflowEC;
inline constexpr double& SubDrain = BudgetDay.Value.SubDrain;
inline constexpr double& WaterAddedBelowTable = BudgetDay.Value.WaterAddedBelowTable;
inline constexpr double& SaltAddedBelowTable = BudgetDay.Value.SaltAddedBelowTable;
inline constexpr double& SurfaceSaltAtDayStart = BudgetDay.Value.SurfaceSaltAtDayStart;
inline constexpr double& SaltSpilledOverBunds = BudgetDay.Value.SaltSpilledOverBunds;
inline constexpr double& SaltLeftByPond = BudgetDay.Value.SaltLeftByPond;
inline constexpr double& WaterAddedBeforeDay = BudgetDay.Value.WaterAddedBeforeDay;
inline constexpr double& SaltAddedBeforeDay = BudgetDay.Value.SaltAddedBeforeDay;
inline constexpr bool& GroundwaterInProfile = BudgetDay.Value.GroundwaterInProfile;

// EC (dS/m) of the irrigation water applied on a day: the off-season water before the first crop day,
// the season's water up to the last crop day, the off-season water after it.
double IrrigationWaterEC(int dayNr);

// True when the rain series gives daily values (not 10-day or monthly totals).
bool DailyRainSeries();

// ---------------------------------------------------------------------------------------------------
// Drainage
// ---------------------------------------------------------------------------------------------------
// Drop of water content (m3/m3) horizon h drains in one day from theta, never below thetaFC.
double DrainageRate(int h, double theta, double thetaFC);
// The water content at which horizon h drains at rate (m3/m3 per day); above saturation when the
// horizon cannot drain at that rate.
double ThetaForDrainageRate(int h, double rate, double thetaFC);
// Caps flux (mm) at the Ksat of horizon h; what is cut off is added to excess.
void LimitDrainToKsat(int h, double& flux, double& excess);
// The day's gravity drainage: new water contents, DrainFlux of every compartment and DayDrainage.
void DrainCompartments();

// ---------------------------------------------------------------------------------------------------
// Runoff, effective rain, generated irrigation and infiltration
// ---------------------------------------------------------------------------------------------------
// DepthWeight of every compartment for a top layer of depth Z (m).
void DepthWeightingFactors(double Z);
// Relative wetness (0..1) of the soil down to Z (m), weighted towards the surface.
double TopsoilWetness(double Z);
// Curve-number runoff of the day's rain into DayRunoff. CNDepth (m): depth of the wetness adjustment.
void ComputeRunoff(double CNDepth);
// Effective part of 10-day or monthly rain; the rest becomes SubDrain (or runoff).
void ComputeEffectiveRain();
// Irrigation of the day by the generation rule: timeValue (written back: 1 irrigate, 0 not, for the
// depletion criteria) and depthValue as given by the rule of the day.
void GenerateIrrigation(int& timeValue, int depthValue);
// Surface without bunds: what of rain and irrigation can enter, the rest runs off.
void LimitInfiltration();
// Surface with bunds: the store between the bunds, its salinity, infiltration and overflow.
void UpdateSurfaceWater(int dayNr);
// Ratio of the Ksat of horizon h to the drainage of compartment i (1-based) at saturation.
double KsatDrainageFactor(int h, int i);
// Moves the infiltrating water of the day into the compartments.
void InfiltrateWater();

// ---------------------------------------------------------------------------------------------------
// Capillary rise and salt movement
// ---------------------------------------------------------------------------------------------------
// Rise from the groundwater table into the compartments that did not drain today; adds the water (mm)
// to rise and the salt it brings (g/m2) to salt.
void ComputeCapillaryRise(double& rise, double& salt);
// Brings two salt cells towards their common concentration. Note the order: volume of B before A.
void MixSaltCells(double& saltA, double& saltB, double& depositA, double& depositB, double volumeB,
                  double volumeA, double mobility);
// Adds amount (g/m2) to cell k (1-based) of the compartment; a negative amount is taken from the
// wettest cell downward.
void AddSaltToCell(rep_Compartment& compartment, int k, double amount);
// Salt of the infiltrating water and of the compartments carried down with the drainage, mixing inside
// and between compartments, salt of non-effective rain. Sets DaySaltInflow and DrainageEC.
void MoveSalts(double rain, double irrigation, double storedWater, int dayNr);

// ---------------------------------------------------------------------------------------------------
// Soil evaporation
// ---------------------------------------------------------------------------------------------------
inline constexpr int LayerAtSaturation = 0;
inline constexpr int LayerAtFieldCapacity = 1;
inline constexpr int LayerAtWiltingPoint = 2;
inline constexpr int LayerActual = 3;
// Water (mm) of the top Z m of the profile for one of the four kinds above.
double WaterInTopLayer(int kind, double Z);
void InitialiseEvaporationLayer();
void PrepareStage1Evaporation();
// Mulch and wetted-fraction reductions of the demand Ex from the potential evaporation Ep.
void ReduceEvaporationDemand(int dayNr, double& Ex, double& REWLeft, double Ep);
// Evaporation from the water between the bunds; a pond that dries leaves its salt in the top compartment
// (SaltLeftByPond).
void EvaporateSurfaceWater();
// Takes up to amount (mm) from the compartments down to Z (m), never below air-dry.
void ExtractSoilEvaporation(bool stage1, double Z, double amount);
void EvaporateStage1();
void Stage2WaterBounds(double& upper, double& lower, double percentage);
double SaltUpwardFraction(double theta);
void EvaporateStage2();

// ---------------------------------------------------------------------------------------------------
// Transpiration and end-of-day adjustments
// ---------------------------------------------------------------------------------------------------
// The run's three coefficients of stomatal closure against salinity stress (-9 without calibration).
struct SalinityCalibration {
    double a = -9.0;
    double b = -9.0;
    double c = -9.0;
};

// DepthWeight of every compartment = its share above Z (m).
void RootZoneShares(double Z);
// FC - p(sto) x (FC - WP) of horizon h (m3/m3).
double StomatalThresholdTheta(int h);
void SetRootExtractionMax(double Z);
void AerationStressCompartment(rep_Compartment& compartment, double& Ks);
void AerationStressRootZone(double& Ks, double Z, int anaerobicPoint, double rootZoneWater,
                            double rootZoneWaterSAT);
// Transpiration Tr (mm) from the soil for a demand Trx.
void ExtractRootWater(double& Tr, double Trx, const SalinityCalibration& calibration);
// Transpiration while water stands between the bunds: that water first, then the soil.
void TranspirePonded(const SalinityCalibration& calibration);
void HoldCanopy();
void FillBelowWaterTable(double Zgw);
void GatherSalts();
