#pragma once
// What the steps of the daily soil water and salt budget share: the values of one day that pass between
// them, and the small choices they all make the same way. Each step has a header of its own
// (engine/Infiltration.h, Drainage.h, CapillaryRise.h, SaltMovement.h, Evaporation.h, Transpiration.h);
// engine/DailyBudget strings them together. Window-less: only the shared model state, no file, no window.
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
    double PondRunOffAtStart = 0.0;       // mm standing on a kept profile that a run without bunds cannot
    double PondSaltRunOffAtStart = 0.0;   // hold, and its ton/ha of salt: the run's first day runs them off
    bool GroundwaterInProfile = false;    // the water table lies at or above the middle of a compartment
    bool operator==(const BudgetDayState&) const = default;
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
inline constexpr double& PondRunOffAtStart = BudgetDay.Value.PondRunOffAtStart;
inline constexpr double& PondSaltRunOffAtStart = BudgetDay.Value.PondSaltRunOffAtStart;
inline constexpr bool& GroundwaterInProfile = BudgetDay.Value.GroundwaterInProfile;

// EC (dS/m) of the irrigation water applied on a day: the off-season water before the first crop day,
// the season's water up to the last crop day, the off-season water after it.
double IrrigationWaterEC(int dayNr);

// True when the rain series gives daily values (not 10-day or monthly totals).
bool DailyRainSeries();
