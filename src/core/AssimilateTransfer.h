#pragma once
// The transfer of assimilates of a perennial crop over one season without stress: the biomass produced
// during the storage days at the end of the cycle, the part of it stored in the root system and the part
// of that mobilised at the start of the next season.
#include "core/CropResponse.h"
#include "core/Global.h"

struct TransferBiomass {
    double Produced = 0.0;  // g/m2 during the storage days
    double Stored = 0.0;    // g/m2 moved to the root system
    double Mobilized = 0.0; // ton/ha moved to the canopy next season
};

// For the crop's own first day, cycle, transfer values and the mean CO2 of its cycle, on the temperatures of
// Cycle (GrowingTemperatures).
TransferBiomass TransferBiomassOf(const rep_Crop& crop, const HeldCycleTemperatures& Cycle = nullptr);

// The first day of storage for StorageDays days before the end of a cycle, and the storage days for a
// first day of storage, kept within the cycle.
int StorageStartDay(int FirstCropDay, int DaysToMaturity, int StorageDays);
int StorageDaysFromStart(int FirstCropDay, int DaysToMaturity, int StartDay);
