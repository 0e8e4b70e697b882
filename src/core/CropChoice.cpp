#include "core/CropChoice.h"

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/TempProcessing.h"

void TakeCropFile(const std::string& Name, const std::string& FullName) {
    Simulation.CultivationYear = 1;
    CropFile = Name;
    CropFileFull = FullName;
    ReadCropFile(CropFileFull);
    UpdateCropDaysFromGDD(Crop.FirstCropDay);
    DeriveCropTimings();
    if (!ClimateDataInUse())
        MoveCropToClimateYear(Crop.FirstCropDay, Crop.LastCropDay);
    else
        // Temperatures that hold the degree-days to maturity may still not time every stage: such a crop
        // is refused, as a climate that cannot time it.
        StartCropOnDay(Crop.FirstCropDay);
    FitPeriodToCropInClimate();
    if (Crop.CropKind == CropKindForage) AdjustCropToCultivationYear(Simulation.CultivationYear, Crop);
}
