// Day values shared by the steps of the daily budget, and the small choices they all make the same way.
#include "engine/Simul.h"

ModuleState<BudgetDayState> BudgetDay;

double IrrigationWaterEC(int dayNr) {
    if (dayNr < Crop.FirstCropDay) return IrriECwBeforeSeason;
    if (dayNr <= Crop.LastCropDay) return Simulation.IrriECwSeason;
    return IrriECwAfterSeason;
}

bool DailyRainSeries() {
    return RainRecord.SeriesKind == SeriesDaily;
}
