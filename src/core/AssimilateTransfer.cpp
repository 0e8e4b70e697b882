/*
 * Runs a crop through a trial season at the mean CO2 of its cycle to find the assimilates it
 * stores, and converts between a first storage day and a number of storage days.
 */
#include "core/AssimilateTransfer.h"

#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/TrialSeason.h"
#include "core/TrialSeasonBiomass.h"

#include <algorithm>

TransferBiomass TransferBiomassOf(const rep_Crop& c, const HeldCycleTemperatures& Cycle) {
    const rep_AssimilateTransfer& t = c.AssimilateTransfer;
    const int first = c.FirstCropDay, last = first + c.DaysToMaturity - 1;
    const double CO2 = MeanCO2OfDaysInUse(first, last);
    const TrialCrop crop = TrialCropOf(c, CO2, Cycle);
    TrialSeasonInput in;
    static_cast<CanopyCycle&>(in) = crop;
    static_cast<CropTranspiration&>(in) = crop;
    static_cast<GrowingTemperatures&>(in) = crop;
    in.WP = CO2WaterProductivityFactor(c.CO2SinkStrength, CO2, c.WPStar) * c.WPStar;
    in.CO2 = CO2;
    TransferBiomass b;
    TrialStorageBiomass(in, {.Days = t.StorageDays, .Percent = t.StoredPercent}, b.Produced, b.Stored);
    // The first division by 100 turns g/m2 into ton/ha: 200 stored at 60 percent gives 1.2.
    b.Mobilized = b.Stored / 100 * t.MobilizedPercent / 100;
    return b;
}

int StorageStartDay(int FirstCropDay, int DaysToMaturity, int StorageDays) {
    // A cycle of 120 days from day 100 ends on 219, so 30 storage days start on 190.
    return FirstCropDay + DaysToMaturity - 1 - StorageDays + 1;
}

int StorageDaysFromStart(int FirstCropDay, int DaysToMaturity, int StartDay) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires.
    return std::clamp(FirstCropDay + DaysToMaturity - StartDay, 0, std::max(DaysToMaturity, 0));
}
