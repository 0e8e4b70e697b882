// One day of the soil water and salt budget: the processes in their fixed order, and the tally of water
// and salt that checks the day's balance and adds to the season sums.
#include "engine/DailyBudget.h"

#include "core/CropResponse.h"
#include "core/Groundwater.h"
#include "core/RootZone.h"
#include "core/TempProcessing.h"
#include "engine/Canopy.h"
#include "engine/CapillaryRise.h"
#include "engine/CompartmentWater.h"
#include "engine/Drainage.h"
#include "engine/Evaporation.h"
#include "engine/GroundwaterOfDay.h"
#include "engine/Infiltration.h"
#include "engine/IrrigationOfDay.h"
#include "engine/SaltMovement.h"
#include "engine/SaltStress.h"
#include "engine/Simul.h"
#include "engine/Transpiration.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace {

// Salt of water (ton/ha) for an amount (mm) at an EC (dS/m).
double SaltOfWater(double mm, double EC) {
    return 0.64 * mm * EC / 100.0;
}

// Salt (ton/ha) of the water standing between the bunds.
double SurfaceSalt() {
    return SaltOfWater(SurfaceWater, SurfaceWaterEC);
}

// Crop age in days for the potential evapotranspiration of the day.
int CropAgeForET(const rep_BudgetDay& day) {
    if (Crop.CalendarDaysMode) return day.CanopyDay;
    const int days =
        DaysToAccumulateGDD(static_cast<int>(rt::Round(day.CanopyGDD)), Crop.FirstCropDay, Crop.Tbase,
                            Crop.Tupper, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
    return days + Simulation.DevelopmentDelay;
}

struct ProfileContent {
    double water = 0.0; // mm
    double salt = 0.0;  // ton/ha
};

ProfileContent ProfileNow() {
    ProfileContent p;
    for (int i = 0; i < NrCompartments; ++i) {
        p.water += simul::CompartmentWater(SoilCompartments[i]);
        p.salt += simul::CompartmentSalt(SoilCompartments[i]) / 100.0;
    }
    return p;
}

void Evaporate() {
    if (DayEx <= 0.0) return;
    if (SurfaceWater > 0.0) EvaporateSurfaceWater();
    if (std::abs(DayEx - DayE) > 1e-7 && Simulation.SurfaceREWLeft > 0.0) EvaporateStage1();
    if (std::abs(DayEx - DayE) > 1e-7) EvaporateStage2();
}

} // namespace

double DaySaltUp() {
    return DayExtraSalt / 100.0 + SaltAddedBelowTable;
}

double DayWaterUp() {
    return DayCapillaryRise + WaterAddedBelowTable;
}

void SaturateBelowWaterTableBeforeDay() {
    const ProfileContent before = ProfileNow();
    SaturateBelowWaterTable();
    const ProfileContent after = ProfileNow();
    // The start of a run and the day's own table may both saturate before the first day's tally.
    WaterAddedBeforeDay += after.water - before.water;
    SaltAddedBeforeDay += after.salt - before.salt;
}

void TallyWaterAndSalt(int mode, int dayNr) {
    if (mode == 0) {
        // The day begins before the saturation below its water table: what that added is the day's.
        const ProfileContent now = ProfileNow();
        WaterTotals.TotalStart = now.water - WaterAddedBeforeDay;
        SaltTotals.TotalStart = now.salt - SaltAddedBeforeDay;
        SurfaceWaterAtDayStart = SurfaceWater + PondRunOffAtStart;
        SurfaceSaltAtDayStart = SurfaceSalt() + PondSaltRunOffAtStart;
        DayDrainage = DayRunoff = DayTr = DayInfiltration = DayCapillaryRise = 0.0;
        DayExtraSalt = SubDrain = SurfaceWaterInflowEC = DrainageEC = 0.0;
        SaltSpilledOverBunds = SaltLeftByPond = 0.0;
        WaterAddedBelowTable = WaterAddedBeforeDay;
        SaltAddedBelowTable = SaltAddedBeforeDay;
        WaterAddedBeforeDay = SaltAddedBeforeDay = 0.0;
        return;
    }

    DayInfiltration = InfiltratedRain + InfiltratedIrrigation + InfiltratedSurfaceWater;
    DayRunoff += PondRunOffAtStart;
    SaltSpilledOverBunds += PondSaltRunOffAtStart;
    PondRunOffAtStart = PondSaltRunOffAtStart = 0.0;
    for (int h = 0; h < SoilProfile.HorizonCount && h < MaxHorizons; ++h)
        SoilHorizons[h].HorizonWater = 0.0;
    WaterTotals.TotalEnd = 0.0;
    SaltTotals.TotalEnd = 0.0;
    const double ECw = IrrigationWaterEC(dayNr);
    for (int i = 0; i < NrCompartments; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        const double water = simul::CompartmentWater(c);
        WaterTotals.TotalEnd += water;
        SoilHorizons[c.HorizonNr - 1].HorizonWater += water;
        SaltTotals.TotalEnd += simul::CompartmentSalt(c) / 100.0;
    }

    WaterTotals.BalanceError = (WaterTotals.TotalStart + SurfaceWaterAtDayStart) -
                               (WaterTotals.TotalEnd + DayDrainage + DayRunoff + DayE + DayTr + SurfaceWater -
                                DayRain - DayIrrigation - DayWaterUp());

    // Salt enters the profile with the water that infiltrates and with what a drying pond leaves behind;
    // both count as salt in, so that the profile's salt follows from the day's salt in, out and up.
    DaySaltInflow += SaltLeftByPond;
    const double saltIn = SaltOfWater(InfiltratedIrrigation, ECw) +
                          SaltOfWater(InfiltratedSurfaceWater, SurfaceWaterInflowEC) + SaltLeftByPond;
    const double saltOut = SaltOfWater(DayDrainage, DrainageEC);
    const double saltUp = DaySaltUp();
    // The balance covers the water between the bunds as well as the soil: irrigation between bunds
    // enters the pond, and what the pond passes to the soil stays inside the balance.
    const double irrigationSalt = SaltOfWater(simul::HasBunds() ? DayIrrigation : InfiltratedIrrigation, ECw);
    SaltTotals.BalanceError = (SaltTotals.TotalStart + SurfaceSaltAtDayStart) -
                              (SaltTotals.TotalEnd + SurfaceSalt()) + irrigationSalt - saltOut -
                              SaltSpilledOverBunds + saltUp;

    SeasonTotals[SeasonSum::Ex] += DayEx;
    SeasonTotals[SeasonSum::Trx] += DayTrx;
    SeasonTotals[SeasonSum::Rain] += DayRain;
    SeasonTotals[SeasonSum::Irrigation] += DayIrrigation;
    SeasonTotals[SeasonSum::Infiltrated] += DayInfiltration;
    SeasonTotals[SeasonSum::Runoff] += DayRunoff;
    SeasonTotals[SeasonSum::Drainage] += DayDrainage;
    SeasonTotals[SeasonSum::Evaporation] += DayE;
    SeasonTotals[SeasonSum::Transpiration] += DayTr;
    SeasonTotals[SeasonSum::TrW] += DayTrW;
    SeasonTotals[SeasonSum::CapillaryRise] += DayWaterUp();
    const int cropDay = dayNr - Simulation.DevelopmentDelay;
    if (cropDay >= Crop.FirstCropDay && cropDay <= Crop.LastCropDay) {
        // Once the crop has made biomass, evaporation counts only while it still has a canopy.
        if (SeasonTotals[SeasonSum::Biomass] <= 0.0 || CanopyCover > 0.0)
            SeasonTotals[SeasonSum::CropEvaporation] += DayE;
    }
    SeasonTotals[SeasonSum::SaltIn] += saltIn;
    SeasonTotals[SeasonSum::SaltOut] += saltOut;
    SeasonTotals[SeasonSum::SaltUp] += saltUp;
}

void RunDailyBudget(int dayNr, const rep_BudgetRun& run, rep_BudgetDay& day, rep_CanopyRunState& canopy) {
    const double Zgw = GroundWaterDepth / 100.0;

    TallyWaterAndSalt(0, dayNr);

    // Groundwater, drainage and what reaches the soil surface.
    GroundwaterWithinCompartments(SoilCompartments, GroundwaterInProfile, Zgw);
    AdjustFCToGroundwater(SoilCompartments, Zgw);
    DrainCompartments();
    if (!simul::HasBunds()) {
        SubmergedDays = 0;
        if (FieldManagement.RunoffNotAffected && DayRain > 0.1) ComputeRunoff(ProgramSettings.CNDepth);
    }
    if (!DailyRainSeries()) ComputeEffectiveRain();
    if (IrrigationMode == IrrigationGeneration && DayIrrigation == 0.0 && IrriTimeValue != -999)
        GenerateIrrigation(IrriTimeValue, IrriDepthValue);
    if (simul::HasBunds())
        UpdateSurfaceWater(dayNr);
    else
        LimitInfiltration();
    InfiltrateWater();
    ComputeCapillaryRise(DayCapillaryRise, DayExtraSalt);
    MoveSalts(InfiltratedRain, InfiltratedIrrigation, InfiltratedSurfaceWater, dayNr);

    // The crop: germination, salinity stress and the canopy of the day.
    if (!Simulation.GerminationDone && Crop.FirstCropDay <= dayNr) CheckGermination();
    if (!canopy.NoMoreCrop) {
        ApplySalinityStress(Simulation.FertilityEffects, run.Season.DaysWithCanopy, run.Season.MeanSaltStress,
                            day.CanopyDay, day.CropDay, run.Biomass.DayFertilityStress, run.Salinity.a,
                            run.Salinity.b, run.Salinity.c);
    }
    if (!canopy.NoMoreCrop) {
        SumRootZoneWater(Simulation.TopSoilDecides, RootingDepth);
        if (Crop.CalendarDaysMode)
            DevelopCanopyByDays(CanopyCover, day.RunCCo, day.RunCCx, day, canopy);
        else
            DevelopCanopyByGDD(CanopyCover, day.RunCCo, day.RunCCx, day, canopy);
    }

    // Evaporative demand of the day.
    const PotentialET potential = DeterminePotentialET(CanopyCycleOf(Crop), CropTranspirationOf(Crop),
                                                       {.CropAge = CropAgeForET(day),
                                                        .LastCutDay = run.Cuttings.LastCutDay,
                                                        .CC = CanopyCover,
                                                        .CCxAdjusted = Crop.CCxAdjusted,
                                                        .CCxReached = Crop.CCxReached,
                                                        .ETo = DayETo,
                                                        .CO2 = RunCO2,
                                                        .GDDayi = day.DayGDD},
                                                       Simulation.DevelopmentDelay);
    DayTrx = potential.Trx;
    const double potentialEvaporation = potential.Ex;
    DayEx = potentialEvaporation;
    Crop.PStomataWorking = AdjustThresholdForETo(DayETo);

    // Soil evaporation. With 10-day or monthly rain the demand is scaled while it is met; the maximum
    // evaporation reported is the unscaled one.
    if (!PreviousDayValid) InitialiseEvaporationLayer();
    if (DayRain > 0.0 || (DayIrrigation > 0.0 && IrrigationMode != IrrigationNetRequirement))
        PrepareStage1Evaporation();
    ReduceEvaporationDemand(dayNr, DayEx, Simulation.SurfaceREWLeft, potentialEvaporation);
    const bool scaled = !DailyRainSeries() && ProgramSettings.EvapReductionParam > 0;
    const double f =
        scaled ? std::pow((SoilProfile.REW + 1.0) / 20.0, 1.0 / ProgramSettings.EvapReductionParam) : 1.0;
    if (scaled) DayEx *= f;
    DayE = 0.0;
    Evaporate();
    if (scaled) DayEx /= f;

    // Transpiration.
    if (!canopy.NoMoreCrop && RootingDepth > 0.0001) {
        if (SurfaceWater > 0.0 && (Crop.AnaerobicPoint == 0 || SubmergedDays < ProgramSettings.AerationDays))
            TranspirePonded(run.Salinity);
        else
            ExtractRootWater(DayTr, DayTrx, run.Salinity);
    }
    if (SurfaceWater <= 0.0) SubmergedDays = 0;
    HoldCanopy();

    // The water table and the salt cells at the end of the day.
    if (GroundwaterInProfile) FillBelowWaterTable(Zgw);
    GatherSalts();

    TallyWaterAndSalt(1, dayNr);
}
