// Day values shared by the steps of the daily budget, and the small choices they all make the same way.
#include "engine/Simul.h"

double InfiltratedRain = 0.0;
double InfiltratedIrrigation = 0.0;
double InfiltratedSurfaceWater = 0.0;
double SurfaceWaterInflowEC = 0.0;
double SubDrain = 0.0;
double WaterAddedBelowTable = 0.0;
double SaltAddedBelowTable = 0.0;
double SurfaceSaltAtDayStart = 0.0;
double SaltSpilledOverBunds = 0.0;
bool GroundwaterInProfile = false;

double IrrigationWaterEC(int dayNr) {
    if (dayNr < Crop.FirstCropDay) return IrriECwBeforeSeason;
    if (dayNr <= Crop.LastCropDay) return Simulation.IrriECwSeason;
    return IrriECwAfterSeason;
}

bool DailyRainSeries() {
    return RainRecord.SeriesKind == SeriesDaily;
}
