#include "engine/GroundwaterOfDay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Groundwater.h"
#include "core/TempProcessing.h"
#include "engine/ClimateWorkFiles.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

std::string GroundwaterFileInUse() {
    return NamesNoFile(GroundWaterFile) ? ProgramPath + "GroundWater.Svn" : GroundWaterFileFull;
}

GroundwaterTable LoadGroundwaterTable() {
    return ReadGroundwaterTable(GroundwaterFileInUse());
}

void ReadGroundwaterOfDay(int D, rep_GwtInterval& Interval) {
    GroundwaterIntervalOfDay(D, LoadGroundwaterTable(), Interval);
}

void InterpolateGroundwater(int D, const rep_GwtInterval& Interval, int& Depth, double& EC) {
    const int before = Depth;
    GroundwaterValuesOfDay(D, Interval, Depth, EC);
    if (Depth != before) AdjustFCToGroundwater(SoilCompartments, Depth / 100.0);
}

void SaturateBelowWaterTable() {
    if (GroundWaterDepth < 0) return; // no table
    const double Zgw = GroundWaterDepth / 100.0;
    const int count = std::clamp(NrCompartments, 0, MaxCompartments);
    double depth = 0.0;
    for (int i = 0; i < count; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        depth += c.Thickness;
        if (Zgw <= depth - c.Thickness / 2.0) {
            c.WaterContent = SoilHorizons[std::clamp(c.HorizonNr, 1, MaxHorizons) - 1].SAT / 100.0;
            SetCompartmentSalinity(c, GroundWaterEC);
        }
    }
}

std::string GroundwaterDepthText() {
    return rt::Trim(rt::FormatReal(GroundWaterDepth / 100.0, 5, 2));
}

std::string GroundwaterECText() {
    return rt::Trim(rt::FormatReal(GroundWaterEC, 6, 2));
}

std::vector<std::string> ShiftCropCalendar(int G, int& NextRunFirstDay) {
    rep_Crop& c = Crop;
    c.FirstCropDay = G;
    if (c.CropKind == CropKindForage) {
        // A forage crop keeps the end of its season: the cycle shortens by the delay.
        const int N = c.LastCropDay - G + 1;
        CycleGDDFromDay(CropCycleLengths, N, G, c.Tbase, c.Tupper, c.GDDToMaturity, c.GDDToSenescenceStart,
                        c.DaysToMaturity, c.DaysToSenescenceStart, c.CalendarDaysMode);
        DeriveCropTimings();
    } else if (!c.CalendarDaysMode && !NamesNoFile(ClimFile)) {
        // Stage lengths in days follow the temperatures from the germination day, when the data hold the
        // whole cycle; otherwise the lengths stand.
        const double available = GDDRemainingInData(ShiftDayToTemperatureYear(G, false), c.Tbase, c.Tupper,
                                                    ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
        if (available >= c.GDDToMaturity) UpdateCropDaysFromGDD(G);
    }
    c.LastCropDay = G + c.DaysToMaturity - 1;

    if (c.LastCropDay > Simulation.LastSimDay) {
        Simulation.LastSimDay = c.LastCropDay;
        if (!NamesNoFile(ClimDataSetName) && ClimRecord.PeriodStartYear == 1901 &&
            ClimRecord.RecordCount == 365)
            ExtendClimRecordToYearEnd(c.LastCropDay);
        NextRunFirstDay = c.LastCropDay + 1;
    } else {
        NextRunFirstDay = -9;
    }

    c.DaysToCCxFertility = FullCanopyDaysFertilityStress(
        CanopyClosureInDays(c), FieldManagement.FertilityStress, Simulation.FertilityEffects);

    std::vector<std::string> messages;
    if (!NamesNoFile(TemperatureFile) && !WriteTCropFile(c.FirstCropDay, c.LastCropDay))
        messages.push_back(MissingTemperatureFileText());

    if (NextRunFirstDay != -9) {
        CloseClimateDataFiles();
        const rep_ClimateInputs inputs = WriteClimateDataFiles(Simulation.FirstSimDay, Simulation.LastSimDay);
        messages.insert(messages.end(), inputs.Messages.begin(), inputs.Messages.end());
        OpenClimateDataFiles(c.FirstCropDay);
    }
    Simulation.DevelopmentDelay = 0;
    return messages;
}
