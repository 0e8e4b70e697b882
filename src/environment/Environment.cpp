#include "environment/Environment.h"

#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/CropChoice.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "environment/EnvironmentInternal.h"
#include "environment/GrowingPeriod.h"
#include "environment/Transition.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"

#include <algorithm>
#include <exception>
#include <functional>

// The settle steps, which raise what they cannot do; the module's functions run them as transitions.
static void NoInitialConditionsSteps();

static void SettleSoilWaterSteps() {
    // A project's run that keeps the previous run's soil water has no initial conditions of its own.
    if (SWCIniFile == KeepSWCName) return;
    // The selection dialog's step, which under KEEP puts the soil water and salt kept back over the file.
    TakeInitialConditionsFile(SWCIniFile, SWCIniFileFull);
    FitProfileToGroundwater();
}

// The same, where the text of "(None)" stays in the language it was given in.
static void SettleSoilWaterKeepingItsText() {
    const std::string description = SWCIniDescription;
    SettleSoilWaterSteps();
    if (!FileInUse(SWCIniFile)) SWCIniDescription = description;
}

static void SettleStepsAfter(EnvironmentKind Kind) {
    switch (Kind) {
    case EnvironmentKind::Crop:
        // The loader's soil under another crop: the profile of its file, not the one the roots of the crop
        // before deepened, in compartments reaching the new crop's roots.
        if (Simulation.ResetProfileAtStart) {
            // The initial conditions in use are taken again over the new compartments, just below.
            const std::string ini[] = {SWCIniFile, SWCIniFileFull, SWCIniDescription};
            SoilProfileAsItsFile();
            FitCompartmentsToRootingDepth();
            SWCIniFile = ini[0];
            SWCIniFileFull = ini[1];
            SWCIniDescription = ini[2];
        }
        // The initial conditions over the new compartments, as loading the crop's files spreads them.
        SettleSoilWaterKeepingItsText();
        break;
    case EnvironmentKind::Management:
        // Also without an initial-conditions file: water kept between bunds that are gone drains away.
        SettleSoilWaterKeepingItsText();
        break;
    case EnvironmentKind::InitialConditions:
        SettleSoilWaterSteps();
        break;
    case EnvironmentKind::Soil:
        // Initial conditions belong to the soil they were given for: a new soil starts at field capacity.
        NoInitialConditionsSteps();
        break;
    case EnvironmentKind::Groundwater:
        FitProfileToGroundwater();
        break;
    default:
        // The other kinds are read whole by their choice and change no later step's result.
        break;
    }
}

EnvironmentResult TakeWrittenFile(EnvironmentKind Kind) {
    switch (Kind) {
    case EnvironmentKind::Soil:
        // A profile shallower than the crop's roots: the compartments, and the last horizon with them, reach
        // the roots, as choosing the file does.
        return Transition(SoilFileFull, [] {
            TakeSoilFile(SoilFile, SoilFileFull);
            SettleStepsAfter(EnvironmentKind::Soil);
            FitCompartmentsForRun();
        });
    case EnvironmentKind::Crop:
        // The crop of the file, started as a chosen one is, with the initial conditions over its
        // compartments.
        return Transition(CropFileFull, [] {
            TakeCropFile(CropFile, CropFileFull);
            // The year of a crop made for another year than the one in use, as the loader takes it.
            SettleYearOfSimulation();
            SettleStepsAfter(EnvironmentKind::Crop);
        });
    case EnvironmentKind::InitialConditions:
        if (!FileInUse(SWCIniFile)) return std::nullopt;
        return Transition(SWCIniFileFull, [] { SettleStepsAfter(EnvironmentKind::InitialConditions); });
    case EnvironmentKind::Management:
        if (!FileInUse(ManagementFile)) return std::nullopt;
        return Transition(ManagementFileFull, [] {
            TakeManagementFile(ManagementFile, ManagementFileFull);
            SettleStepsAfter(EnvironmentKind::Management);
        });
    case EnvironmentKind::Groundwater:
        if (!FileInUse(GroundWaterFile)) return std::nullopt;
        // Through the file's own step, which remembers the bytes read: a copy saved by the editor and then
        // changed on disk is read again before a run.
        return Transition(GroundWaterFileFull,
                          [] { TakeGroundwaterFile(GroundWaterFile, GroundWaterFileFull); });
    case EnvironmentKind::Irrigation:
        if (!FileInUse(IrrigationFile)) return std::nullopt;
        return Transition(IrrigationFileFull, [] { TakeIrrigationFile(IrrigationFile, IrrigationFileFull); });
    case EnvironmentKind::OffSeason:
        if (!FileInUse(OffSeasonFile)) return std::nullopt;
        return Transition(OffSeasonFileFull, [] { TakeOffSeasonFile(OffSeasonFile, OffSeasonFileFull); });
    case EnvironmentKind::Observations:
        if (!FileInUse(ObservationsFile)) return std::nullopt;
        return Transition(ObservationsFileFull,
                          [] { TakeObservationsFile(ObservationsFile, ObservationsFileFull); });
    default:
        return std::nullopt;
    }
}

// The crop of its file started on FirstDay as an edited crop is (TakeEditedCrop), raising what refuses it.
// A calendar just dropped no longer places the year, as in the main window.
static void CropOnFirstDaySteps(int FirstDay, bool CalendarDropped = false) {
    rep_Crop& c = Crop;
    const int firstBefore = c.FirstCropDay, lastBefore = c.LastCropDay;
    c.FirstCropDay = FirstDay;
    TakeCropFileOnItsDays(CropFile, CropFileFull);
    if (c.CropKind != CropKindForage) {
        std::string text;
        ComputeMaturityDay(c.FirstCropDay, c.LastCropDay, text);
        ExtendAnyYearClimateToCrop();
    }
    // The year of simulation, and the calendar's onset in it, of a crop moved into another year.
    if (CalendarDropped || !ClimateDataInUse() || c.FirstCropDay != firstBefore) SettleYearOfSimulation();
    // A period set apart from the crop is the user's while the crop's days stay where they were.
    if (Simulation.PeriodFollowsCrop || c.FirstCropDay != firstBefore || c.LastCropDay != lastBefore)
        FitPeriodToCropInClimate();
    SettleStepsAfter(EnvironmentKind::Crop);
}

EnvironmentResult TakeEditedCrop(int FirstDay, bool DayTyped) {
    return Transition(CropFileFull, [FirstDay, DayTyped] {
        // A first day the user typed, or moved off a calendar's fixed onset, is the user's, as a day typed in
        // the main window is: the calendar, which would start the crop on its own day again, is dropped.
        bool dropped = false;
        if ((DayTyped || FirstDay != Crop.FirstCropDay) && FileInUse(CalendarFile) &&
            Crop.CropKind != CropKindForage) {
            dropped = DayTyped || !ReadCalendarFile(CalendarFileFull).Generated;
            if (dropped) SetCalendarToNone();
        }
        CropOnFirstDaySteps(FirstDay, dropped);
    });
}

void ReadCropAgainSteps() {
    // The crop of the file now on disk on the days the user set, as the loader takes a run's crop; the
    // period set apart from it is the caller's to keep (KeepDaysOverFileReadAgain).
    CropOnFirstDaySteps(Crop.FirstCropDay);
}

EnvironmentResult TakeChangedSoilSettings() {
    return Transition(SoilFileFull, [] {
        for (int h = 0; h < std::clamp(SoilProfile.HorizonCount, 0, MaxHorizons); ++h)
            SetHorizonSaltCells(SoilHorizons[h]);
        if (FileInUse(SWCIniFile)) SettleSoilWaterSteps();
    });
}

static void NoInitialConditionsSteps() {
    TakeInitialConditionsFile(NoFileName, NoFileName);
    FitProfileToGroundwater();
}

EnvironmentResult DeleteEnvironmentFile(EnvironmentKind Kind, const std::string& FullName, bool WasInUse) {
    return Transition(FullName, [&] {
        rt::EraseFile(FullName);
        // What a file gone from the disk gave is gone with it, also when the dialog is then cancelled.
        if (WasInUse && Kind == EnvironmentKind::InitialConditions) NoInitialConditionsSteps();
    });
}

EnvironmentResult ChangeCompartments(int Count, const CompartmentValues& Thickness, bool ResetAtStart) {
    return Transition(SoilFileFull, [&] {
        const CompartmentLayers old = CompartmentsAsLayers();
        bool changed = std::clamp(Count, 1, MaxCompartments) != old.Count;
        const bool resetAfterKeep = ResetAtStart && !Simulation.ResetProfileAtStart;
        Simulation.ResetProfileAtStart = ResetAtStart;
        NrCompartments = std::clamp(Count, 1, MaxCompartments);
        for (int i = 0; i < NrCompartments; ++i) {
            if (Thickness[i] != SoilCompartments[i].Thickness) changed = true;
            SoilCompartments[i].Thickness = Thickness[i];
        }
        if (changed) {
            // The initial conditions in use (RESET), or the water and salt kept (KEEP), over the new
            // compartments: as the crop's road to new compartments does.
            TransferProfileToNewCompartments(old);
            FitProfileToGroundwater();
        }
        // RESET after KEEP: the start is the initial conditions in use again, as loading their files gives
        // it, not the soil water, salt and pond a run under KEEP left in the profile and its start values.
        if (resetAfterKeep) SettleSoilWaterSteps();
    });
}

EnvironmentResult SettleAfterFileChange(EnvironmentKind Kind) {
    return Transition(SWCIniFileFull, [&] {
        SettleStepsAfter(Kind);
        // A soil shallower than the crop's roots: the compartments reach the roots, the last horizon with
        // them, as loading a run's soil and the soil editor's exit fit them.
        if (Kind == EnvironmentKind::Soil) FitCompartmentsForRun();
    });
}

EnvironmentResult SettleSoilWater() {
    return Transition(SWCIniFileFull, [] { SettleSoilWaterSteps(); });
}

EnvironmentResult ChooseNoInitialConditions() {
    return Transition(SWCIniFileFull, [] { NoInitialConditionsSteps(); });
}

EnvironmentResult TakeInitialSettings(const std::string& File) {
    return Transition(
        File, [] { LoadInitialSettings(); }, TransitionEnd::ByTheLoader);
}

EnvironmentResult FitProfileToTableHeld() {
    return Transition(GroundwaterFileInUse(), [] {
        if (ProgramSettings.GroundwaterConstant)
            FitProfileToGroundwater();
        else
            FitProfileToGroundwaterOfFirstDay();
    });
}
