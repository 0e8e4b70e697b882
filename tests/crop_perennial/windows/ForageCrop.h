#pragma once
// What the perennial editor's tests start from: the editors' forms with default temperatures of 5 to
// 25 °C and no climate, calendar or temperature file, and a forage crop of their own.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/PerennialCalendar.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/DialogForms.h"
#include "support/ProgramFolder.h"

#include <algorithm>
#include <functional>

namespace test {

inline void StartPerennialEditorTest() {
    CreateDialogs();
    CreateCropAnnualForms();
    CreateCropPerennialForms();
    ProgramSettings.DefaultTmin = 5.0;
    ProgramSettings.DefaultTmax = 25.0;
    // The temperatures a new crop gets, as the shipped settings give them.
    ProgramSettings.DefaultTbase = 5.0;
    ProgramSettings.DefaultTupper = 30.0;
    ClimDataSetName = TemperatureFile = CalendarFile = NoFileName;
    Simulation.CultivationYear = 1;
    Language = 0;
}

// A forage crop sown on 1 April of Year that grows until the fixed end of 31 October of its own calendar
// (restart on 1 April), written as Grass.CRO with that calendar and made current. `shape` adjusts the
// crop and `period` its calendar before the file is written.
inline void WriteForageCrop(ProgramFolder& folder, int Year, bool CalendarDays = true,
                            const std::function<void()>& shape = {},
                            const std::function<void()>& period = {}) {
    if (CalendarDays) {
        WriteDefaultCrop();
    } else {
        folder.CopyResource("DATA/GenericGDD.CRO");
        ReadCropFile(DataPath + "GenericGDD.CRO");
    }
    Crop.CropKind = CropKindForage;
    Crop.PlantingMethod = PlantingSown;
    Crop.FirstYearSown = true;
    Crop.FirstYearZmin = Crop.Zmin;
    Crop.FloweringDeterminancy = false;
    Crop.PotentialFruitExcess = -9;
    Crop.DaysToFloweringStart = 0;
    Crop.FloweringDays = 0;
    Crop.FirstCropDay = DateToDayNumber(1, 4, Year);
    Crop.LastCropDay = DateToDayNumber(31, 10, Year);
    Crop.DaysToMaturity = Crop.LastCropDay - Crop.FirstCropDay + 1;
    Crop.DaysToSenescenceStart = Crop.DaysToMaturity - 30;
    Crop.DaysToMaxRootDepth = std::min(Crop.DaysToMaxRootDepth, Crop.DaysToMaturity);
    if (shape) shape();
    PerennialPeriod = rep_PerennialPeriod{};
    PerennialPeriod.RestartDay = 1;
    PerennialPeriod.RestartMonth = 4;
    PerennialPeriod.EndDay = 31;
    PerennialPeriod.EndMonth = 10;
    if (period) period();
    CropFile = "Grass.CRO";
    CropFileFull = DataPath + CropFile;
    CropDescription = "grass";
    WriteCropFile(CropFileFull);
    AppendPerennialPeriod(CropFileFull, PerennialPeriod);
    ReadCropFile(CropFileFull);
    DeriveCropTimings();
}

} // namespace test
