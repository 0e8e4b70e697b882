// Day values shared by the steps of the daily budget, and the small choices they all make the same way.
#include "engine/Simul.h"

ModuleState<BudgetDayState> BudgetDay;

double IrrigationWaterEC(int dayNr) {
    if (dayNr < Crop.FirstCropDay) return IrriECwBeforeSeason;
    // The net irrigation requirement refills the root zone with water that brings no salt: whatever
    // salinity the irrigation water last had, none enters with it.
    if (dayNr <= Crop.LastCropDay)
        return IrrigationMode == IrrigationNetRequirement ? 0.0 : Simulation.IrriECwSeason;
    return IrriECwAfterSeason;
}

bool DailyRainSeries() {
    return RainRecord.SeriesKind == SeriesDaily;
}
