/*
 * Drives the season runner one day at a time on input handed in by a test. Step stores the input
 * and asks the runner for a single day; within that day the runner calls back DayInputsGathered,
 * which overwrites the shared weather and water variables, and then DayDone, which copies the
 * results into a record. Settings and daily values live in global state, so the irrigation mode
 * has to be set before the constructor, which saves it and activates the run.
 */
#include "DayHarness.h"

#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/ProgramSettings.h"
#include "core/SettingsFiles.h"
#include "core/SoilFile.h"
#include "engine/DailyBudget.h"
#include "engine/IrrigationOfDay.h"
#include "engine/Simul.h"

namespace enginetest {

void DayHarness::LoadDefaults(int firstCropDay) {
    LoadDefaultProgramSettings(ProgramSettings);
    ReadGeneralPAR();
    WriteDefaultSoil();
    LoadSoilProfile(SimulPath + "DEFAULT.SOL");
    FinishSoilProfile();
    WriteDefaultCrop();
    ReadCropFile(SimulPath + "DEFAULT.CRO");
    Crop.FirstCropDay = firstCropDay;
    DeriveCropTimings();
    // Both end days belong to the crop period: sown on day 42000 with 120 days to maturity, the
    // last crop day is 42119.
    Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
    IrrigationMode = IrrigationRainfed;
    GroundWaterDepth = -9;
    RainRecord.SeriesKind = SeriesDaily;
}

DayHarness::DayHarness(int firstSimDay) {
    for (std::string* name :
         {&ClimFile, &ClimFileFull, &EToFile, &EToFileFull, &RainFile, &RainFileFull, &TemperatureFile,
          &TemperatureFileFull, &IrrigationFile, &IrrigationFileFull, &GroundWaterFile, &GroundWaterFileFull,
          &ObservationsFile, &ObservationsFileFull})
        *name = NoFileName;
    Simulation.FirstSimDay = firstSimDay;
    Simulation.LastSimDay = firstSimDay + 3 * 365; // longer than any test runs
    Simulation.IsMultipleRun = false;
    Simulation.RunCount = 1;
    ProgramSettings.GroundwaterConstant = true;
    // A schedule or rules would be read from a file; the harness hands in the day's values instead, so the
    // runner sees those modes only inside the day, where the budget reads them.
    irrigationMode_ = IrrigationMode;
    if (IrrigationMode == 1 || IrrigationMode == 2) IrrigationMode = 0;
    runner_ = std::make_unique<SeasonRunner>(this);
    runner_->Activate();
}

DayHarness::~DayHarness() {
    try {
        // An exception that left the destructor would end the test program, so a failing Close is
        // swallowed and the caller's irrigation mode is still put back.
        runner_->Close(false);
    } catch (...) {
    }
    IrrigationMode = irrigationMode_;
}

void DayHarness::DayInputsGathered(SeasonRunner&) {
    IrrigationMode = irrigationMode_;
    DayETo = input_.ETo;
    DayRain = input_.rain;
    DayIrrigation = input_.irrigation;
    GroundWaterDepth = input_.groundwaterCm;
    GroundWaterEC = input_.groundwaterEC;
    IrriTimeValue = input_.irriTimeValue;
    IrriDepthValue = input_.irriDepthValue;
}

void DayHarness::DayDone(const SeasonRunner& runner, const rep_DayDone& day) {
    DayRecord r;
    r.dayNr = day.DayNr;
    r.canopyDay = runner.CanopyDay();
    r.waterError = day.WaterBalanceError;
    r.saltError = day.SaltBalanceError;
    r.rain = day.Rain;
    r.irrigation = day.Irrigation;
    r.infiltration = DayInfiltration;
    r.runoff = DayRunoff;
    r.drainage = DayDrainage;
    r.capillaryRise = DayWaterUp();
    r.Ex = DayEx;
    r.E = DayE;
    r.Trx = DayTrx;
    r.Tr = DayTr;
    r.TrW = DayTrW;
    r.saltIn = DaySaltInflow;
    // Water depth times EC gives the salt load: 10 mm drained at an EC of 3 carries 0.64 * 10 * 3
    // / 100 = 0.192 ton/ha.
    r.saltOut = 0.64 * DayDrainage * DrainageEC / 100.0;
    r.saltUp = DaySaltUp();
    r.profileSaltStart = SaltTotals.TotalStart;
    r.profileSaltEnd = SaltTotals.TotalEnd;
    r.surfaceWater = SurfaceWater;
    r.canopy = CanopyCover;
    r.canopyPrev = CanopyCoverPrev;
    r.rootingDepth = RootingDepth;
    r.inCropPeriod = day.DayNr - Simulation.DevelopmentDelay >= Crop.FirstCropDay &&
                     day.DayNr - Simulation.DevelopmentDelay <= Crop.LastCropDay;
    r.state = runner.Canopy();
    r.totals = SeasonTotals;
    days_.push_back(r);
    // Modes 1 and 2 are hidden from the runner again until the next DayInputsGathered restores
    // them.
    if (irrigationMode_ == 1 || irrigationMode_ == 2) IrrigationMode = 0;
}

// The returned reference points into days_, so a later Step can invalidate it when the vector
// grows; copy the record to keep it longer.
const DayRecord& DayHarness::Step(const DayInput& input) {
    input_ = input;
    // The table of the day comes from the input (a groundwater reader may have said otherwise).
    ProgramSettings.GroundwaterConstant = true;
    rep_StopPoint oneDay;
    oneDay.Choice = StopChoice::DayStep;
    oneDay.DayStep = 1;
    runner_->Continue(oneDay);
    return days_.back();
}

void DayHarness::RunDays(int days, const std::function<DayInput(int)>& input) {
    for (int i = 0; i < days; ++i)
        Step(input(i));
}

} // namespace enginetest
