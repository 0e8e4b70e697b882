#pragma once
// The daily soil water and salt budget: strings the processes of one day together in their fixed order
// and keeps the water and salt balance of the day and the season sums. Window-less, keeps no state of its
// own between days: what lasts lives in the shared state and in the run values the day loop hands in.
#include "core/Global.h"
#include "engine/Biomass.h"
#include "engine/CanopyRunState.h"
#include "engine/Cuttings.h"
#include "engine/RunSeasonValues.h"
#include "engine/Transpiration.h"

// The state of the run the budget reads, as the day loop keeps it: the day's fertility stress, the days
// with canopy and the season's mean salt stress, the day of the last cutting, and the salinity calibration.
struct rep_BudgetRun {
    const rep_BiomassRunState& Biomass;
    const rep_RunSeasonValues& Season;
    const rep_CuttingCounters& Cuttings;
    const SalinityCalibration& Salinity;
};

// Advances the soil water, the soil salts and the canopy by the day dayNr.
void RunDailyBudget(int dayNr, const rep_BudgetRun& run, rep_BudgetDay& day, rep_CanopyRunState& canopy);

// Water and salt of the profile: mode 0 at the start of the day (also clears the day's fluxes), mode 1
// at the end (balance errors of the day and the season sums). dayNr chooses the irrigation water EC and
// whether the day lies in the cropping period.
void TallyWaterAndSalt(int mode, int dayNr);

// Saturates the compartments below the day's water table with groundwater before the day begins, and
// keeps what that added (water and salt) for the day's balance: it came from the groundwater on this day.
void SaturateBelowWaterTableBeforeDay();

// Salt (ton/ha) the groundwater gave the profile on the day: what capillary rise brought up and what a
// water table inside the profile added to the compartments below it (negative when the table's water is
// fresher than the soil there and took salt away). The outputs report it as the day's salt up, so that
// the profile's salt follows from the salt in, out and up they write.
double DaySaltUp();

// Water (mm) the groundwater gave the profile on the day: what capillary rise brought up and what a water
// table inside the profile filled into the compartments below it, at the start of the day and at its end.
// The outputs and the season's sum report it as the day's capillary rise (upflow), so that the profile's
// water follows from the flows they write, as its salt follows from the salt up.
double DayWaterUp();
