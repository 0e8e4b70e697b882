#include "DayHarness.h"

#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/ProgramSettings.h"
#include "core/RootZone.h"
#include "core/SettingsFiles.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "engine/RootUnit.h"
#include "runtime/Numbers.h"

#include <algorithm>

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
    Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
    IrrigationMode = IrrigationRainfed;
    GroundWaterDepth = -9;
    RainRecord.SeriesKind = SeriesDaily;
}

DayHarness::DayHarness(int firstSimDay) : dayNr_(firstSimDay) {
    Simulation.FirstSimDay = firstSimDay;
    Simulation.SalinityConsidered =
        Crop.ECeLower != -9 && Crop.ECeUpper != -9 && Crop.ECeLower < Crop.ECeUpper;
    Simulation.GerminationDone = false;
    Simulation.SeedlingFlag = false;
    Simulation.DevelopmentDelay = 0;
    Simulation.SumGDD = 0.0;
    Simulation.SumGDDFromDay1 = 0.0;
    Simulation.SumEToDormant = 0.0;
    Simulation.LimitSoilEvaporation = false;
    Simulation.DaysAnaerobic = 0;
    Simulation.RootZoneFactor = 1.0f;
    Crop.PStomataWorking = Crop.PStomataUpper;
    Crop.PSenescenceWorking = Crop.PSenescenceUpper;
    Crop.PExpansionWorking = Crop.PExpansionUpper;
    EvapSurfaceFlag = true;
    PreviousDayValid = false;

    run_.RunCCx = Crop.CCx;
    run_.RunCCo = Crop.CCo;
    run_.RunCDC = Crop.CDC;
    run_.RunCDCGDD = Crop.CDCPerGDD;
    run_.SavedCGC = Crop.CGC;
    run_.SavedGDDCGC = Crop.CGCPerGDD;
    CCxTotal_ = Crop.CCx;

    CanopyCoverPrev = 0.0;
    CanopyCover = 0.0;
    CanopyCoverMaxReached = 0.0;
    Crop.CCxAdjusted = run_.RunCCx;
    Crop.CCoAdjusted = run_.RunCCo;
    Crop.CCxReached = 0.0;
    RootingDepth = 0.0;
    DayTrx = DayTr = DayE = DayEx = DayTrW = 0.0;
    ResetSeasonTotals(SeasonTotals);
}

const DayRecord& DayHarness::Step(const DayInput& input) {
    DayETo = input.ETo;
    DayRain = input.rain;
    DayIrrigation = input.irrigation;
    GroundWaterDepth = input.groundwaterCm;
    GroundWaterEC = input.groundwaterEC;
    DayTmin = ProgramSettings.DefaultTmin;
    DayTmax = ProgramSettings.DefaultTmax;

    const int day1 = Crop.FirstCropDay;
    run_.CurrentDayNr = dayNr_;
    run_.IrriTimeValue = input.irriTimeValue;
    run_.IrriDepthValue = input.irriDepthValue;
    run_.DayGDD = DailyGrowingDegrees(ProgramSettings.GDDMethod, Crop.Tbase, Crop.Tupper, DayTmin, DayTmax);
    if (dayNr_ >= day1) {
        Simulation.SumGDD += run_.DayGDD;
        Simulation.SumGDDFromDay1 += run_.DayGDD;
    }
    run_.CanopyDay = dayNr_ - Simulation.DevelopmentDelay - day1;
    run_.CanopyGDD = Crop.CalendarDaysMode ? -9.0 : Simulation.SumGDD;

    // Rooting depth inside the cycle, as the day loop sets it before the budget.
    const bool inCycle = Crop.CalendarDaysMode ? dayNr_ - day1 + 1 < Crop.DaysToMaturity
                                               : Crop.GDDToMaturity > Simulation.SumGDD;
    if (inCycle) {
        if (dayNr_ - Simulation.DevelopmentDelay < day1 ||
            dayNr_ - Simulation.DevelopmentDelay > Crop.LastCropDay) {
            RootingDepth = 0.0;
        } else {
            const double unstressed = CanopyCoverNoWaterStress(
                run_.CanopyDay + Simulation.DevelopmentDelay + 1, Crop.DaysToEmergence,
                Crop.DaysToSenescenceStart, Crop.DaysToMaturity, Crop.GDDToEmergence,
                Crop.GDDToSenescenceStart, Crop.GDDToMaturity, run_.RunCCo, run_.RunCCx, Crop.CGC,
                run_.RunCDC, Crop.CGCPerGDD, run_.RunCDCGDD, Simulation.SumGDD, Crop.CalendarDaysMode, 0, 0);
            RootingDepth = AdjustRootingDepth(RootExpansionOf(Crop), dayNr_ - day1 + 1,
                                              {.CCprev = 100.0 * CanopyCoverPrev / CCxTotal_,
                                               .CCwithoutWaterStress = 100.0 * unstressed / CCxTotal_,
                                               .Trx = DayTrx,
                                               .Tr = DayTr,
                                               .KsExpansion = canopy_.StressLeafExpansion,
                                               .KsSenescence = canopy_.StressSenescence,
                                               .SumGDDPrev = sumGDDPrev_,
                                               .SumGDD = Simulation.SumGDD,
                                               .Zprev = rootingDepthPrev_});
            rootingDepthPrev_ = RootingDepth;
        }
    } else if (rootingDepthPrev_ > 0.0) {
        RootingDepth = rootingDepthPrev_;
    }

    RunDailyBudget(run_, canopy_);

    if (CanopyCover > 0.0) run_.DaysWithCanopy = run_.DaysWithCanopy < 0 ? 1 : run_.DaysWithCanopy + 1;
    PreviousDayValid = true;

    DayRecord r;
    r.dayNr = dayNr_;
    r.canopyDay = run_.CanopyDay;
    r.waterError = WaterTotals.BalanceError;
    r.saltError = SaltTotals.BalanceError;
    r.rain = DayRain;
    r.irrigation = DayIrrigation;
    r.infiltration = DayInfiltration;
    r.runoff = DayRunoff;
    r.drainage = DayDrainage;
    r.capillaryRise = DayCapillaryRise;
    r.Ex = DayEx;
    r.E = DayE;
    r.Trx = DayTrx;
    r.Tr = DayTr;
    r.TrW = DayTrW;
    const double ECw = IrrigationWaterEC(dayNr_);
    r.saltIn = 0.64 * (InfiltratedIrrigation * ECw + InfiltratedSurfaceWater * SurfaceWaterInflowEC) / 100.0;
    r.saltOut = 0.64 * DayDrainage * DrainageEC / 100.0;
    r.saltUp = DayExtraSalt / 100.0;
    r.surfaceWater = SurfaceWater;
    r.canopy = CanopyCover;
    r.canopyPrev = CanopyCoverPrev;
    r.rootingDepth = RootingDepth;
    r.inCropPeriod = dayNr_ - Simulation.DevelopmentDelay >= day1 &&
                     dayNr_ - Simulation.DevelopmentDelay <= Crop.LastCropDay;
    r.state = canopy_;
    r.totals = SeasonTotals;

    if (dayNr_ >= day1) {
        CanopyCoverPrev = CanopyCover;
        sumGDDPrev_ = Simulation.SumGDD;
    }
    ++dayNr_;
    days_.push_back(r);
    return days_.back();
}

void DayHarness::Run(int days, const std::function<DayInput(int)>& input) {
    for (int i = 0; i < days; ++i)
        Step(input(i));
}

} // namespace enginetest
