#include "core/CropChoice.h"

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/TempProcessing.h"

#include <algorithm>

void TakeCropFile(const std::string& Name, const std::string& FullName) {
    Simulation.CultivationYear = 1;
    CropFile = Name;
    CropFileFull = FullName;
    ReadCropFile(CropFileFull);
    if (Crop.CropKind == CropKindForage) TakeForageSeasonAsCycle(Crop);
    UpdateCropDaysFromGDD(Crop.FirstCropDay);
    DeriveCropTimings();
    if (!ClimateDataInUse())
        MoveCropToClimateYear(Crop.FirstCropDay, Crop.LastCropDay);
    else
        // Temperatures that hold the degree-days to maturity may still not time every stage: such a crop
        // is refused, as a climate that cannot time it.
        StartCropOnDay(Crop.FirstCropDay);
    FitPeriodToCropInClimate();
}

void TakeForageSeasonAsCycle(rep_Crop& c) {
    AdjustCropToCultivationYear(Simulation.CultivationYear, c);
    c.DaysToMaturity = std::max(c.LastCropDay - c.FirstCropDay + 1, 1);
    CycleGDDFromDay(CropCycleLengths, c.DaysToMaturity, c.FirstCropDay, c.Tbase, c.Tupper, c.GDDToMaturity,
                    c.GDDToSenescenceStart, c.DaysToMaturity, c.DaysToSenescenceStart, c.CalendarDaysMode);
}
