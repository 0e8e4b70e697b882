#pragma once
// Opening each window as the program opens it, for the tests that open every window in turn: a window
// whose opener prepares it is opened through that opener, as the main window opens it.
#include "calendar/windows/Calendar.h"
#include "calendar/windows/DisplayGrowingPeriod.h"
#include "calendar/windows/GrowingPeriod.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ExportClim.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_tools/windows/CalibrationSF.h"
#include "crop_tools/windows/ParamCrop.h"
#include "crop_tools/windows/RegrowthPlus.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "engine/ExchangeData.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "initial_conditions/windows/DisplayIniChar.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "management/windows/CNadjust.h"
#include "management/windows/DisplayIrriChar.h"
#include "management/windows/IrriUnit.h"
#include "project/windows/CreateProjM.h"
#include "project/windows/ProjectCharact.h"
#include "project/windows/UpdateCCC.h"
#include "project/windows/UpdateProject.h"
#include "results/windows/EvaluationWindow.h"
#include "results/windows/ObsInput.h"
#include "results/windows/OutputFilesDialog.h"
#include "results/windows/ResultsViewer.h"
#include "run/DisplayHarvestMenu.h"
#include "run/UpdateWindow.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "soil/windows/ParamRunoff.h"
#include "support/ScriptedUser.h"
#include "ui/Ui.h"

#include <functional>

namespace test {

// Opens `form` and runs `work` in it while it shows (not when it closed itself while opening). A window
// with an opener of its own is shown modally by it and whatever `work` leaves open is closed as the user
// closes it; any other is shown as it stands and left showing. False for a window its opener offers only
// with a project loaded, or only on a file, when there is none.
inline bool OpenAsTheProgramDoes(ScriptedUser& user, ui::Form& form,
                                 const std::function<void(ui::Form&)>& work) {
    const auto modal = [&](const std::function<void()>& open) {
        user.OnModal(form.Name, [work](ui::Form& f) {
            work(f);
            if (f.Showing()) f.CloseByUser();
        });
        open();
    };
    if (&form == ProjectCharMenu) {
        modal([] { OpenProjectCharMenu(ProjectCharView::ProjectInUse); });
    } else if (&form == UpdateProjectForm) {
        if (!FileInUse(ProjectFile) && !FileInUse(MultipleProjectFile)) return false;
        modal([] { OpenUpdateProject(); });
    } else if (&form == UpdateCCCform) {
        // The exchange window is opened from the project's update window, which gives it the project's runs:
        // shown bare it would hold the texts of the last project it showed.
        if (!FileInUse(ProjectFile) && !FileInUse(MultipleProjectFile)) return false;
        modal([&user] {
            user.OnModal(UpdateProjectForm->Name, [](ui::Form& f) {
                TUpdateProjectForm& w = *UpdateProjectForm;
                w.PageControlProj.SelectTab(w.TabSheetContent.PageIndex());
                w.UpdateButtonCCC.Click();
                if (f.Showing()) UpdateProjectForm->CancelButton.Click();
            });
            OpenUpdateProject();
        });
    } else if (&form == DisplayIrriForm) {
        // Filled as it opens from the main window's display button (shown bare it would hold the schedule
        // it last showed, in the language it showed it in).
        modal([] { DisplayIrriForm->ShowModal(); });
    } else if (&form == DisplayIniForm) {
        modal([] { OpenDisplayIniForm(IniDisplayOpening::MainWindow); });
    } else if (&form == GroundWaterMenu) {
        modal([] { OpenGroundWaterMenu(GroundWaterOpening::Edit); });
    } else if (&form == IrrigationMenu) {
        modal([] { OpenIrrigationMenu(IrrigationOpening::Edit); });
    } else if (&form == ObsInputForm) {
        modal([] { OpenObsInputForm(ObsInputOpening::Edit); });
    } else if (&form == CalendarForm) {
        modal([] { OpenCalendarForm(CalendarOpening::Edit); });
    } else if (&form == CopyMenu) {
        // The dialog is worded by whoever asks, so shown bare it would hold the wording of the last asker.
        modal([] { AskSaveAs(CalendarFile, "CAL", CalendarDescription); });
    } else if (&form == CropNewMenu && Crop.CropKind != CropKindForage) {
        // A forage crop is edited in a window of its own, so its opener never shows this one.
        modal([] { OpenCropEditor(false); });
    } else if (&form == CropPlusMenu) {
        modal([] { OpenCropPlusEditor(false); });
    } else if (&form == DisplayClimMenu) {
        modal([] { OpenClimateFileWindow(); });
    } else if (&form == ClimateTmpMenu) {
        // Filled from the temperatures in use as it opens (shown bare it would hold the series it last
        // showed); the climate window offers it only for a temperature file.
        if (!FileInUse(TemperatureFile)) return false;
        modal([] { OpenTemperatureSeriesEditor(); });
    } else if (&form == ClimateMenu) {
        // The same for the rain and ETo editor: the climate window offers it only for a series file.
        if (!FileInUse(RainFile)) return false;
        modal([] { OpenClimateSeriesEditor(1); });
    } else if (&form == RunoffSetting) {
        // Shown from the soil editor or the project's settings, both of which pass the soil's curve number.
        modal([] {
            OpenRunoffSetting(rt::FormatInt(SoilProfile.CurveNumber, 4),
                              HydrologicSoilGroup(SoilHorizons[0].Ksat));
        });
    } else if (&form == CalibrateSFMenu) {
        // The crop editor opens it on the crop it edits.
        modal([] {
            OpenCalibrateSFMenu(Crop, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax,
                                Crop.FloweringDeterminancy);
        });
    } else if (&form == CNadjustmentForm) {
        modal([] { OpenCNadjustment(FieldManagement.CNChange); });
    } else if (&form == AggregateForm) {
        modal([] { OpenClimateExport(ClimFile); });
    } else if (&form == IniCondMenu) {
        modal([] { OpenIniCondMenu(IniCondOpening::Current); });
    } else if (&form == CropSettings) {
        modal([] {
            OpenCropSettingsDialog("EV", Crop.Zmin, Crop.PSenescenceUpper, Crop.KcTrx, Crop.PAdjustedToETo);
        });
    } else if (&form == SelectSimpleMenu) {
        // Worded by whoever asks: here as the project's update window offers the climate file.
        modal([] {
            SimpleFileChoice offer{LangText(" Select climate file", " Sélectionner Fichier de climat"),
                                   LangText("Update Menu", "Menu Edition"),
                                   "CLI",
                                   ClimFile,
                                   ClimFileFull,
                                   ClimDescription};
            offer.NoFileText = LangText("Data is specified during simulation run",
                                        "Données spécifiées lors de la simulation");
            offer.UndoOffered = FileInUse(ClimFile);
            OpenSelectSimple(offer);
        });
    } else if (&form == GrowingPeriodForm) {
        // The perennial editor opens it with its crop's temperatures and the year of its sowing.
        modal([] {
            int d = 1, m = 1, year = 1901;
            DayNumberToDate(Crop.FirstCropDay, d, m, year);
            EditPerennialCalendar(Crop.Tbase, Crop.Tupper, Crop.TranspirationGDDMin, Crop.CalendarDaysMode,
                                  year, true);
        });
    } else if (&form == DisplayGPform) {
        modal([] { OpenGrowingPeriodDisplay(); });
    } else if (&form == ResultsMenu) {
        // The run window's viewers, as they open before the first day of run 1.
        modal([] { OpenResultsMenu(Simulation.FirstSimDay - 1, "  1"); });
    } else if (&form == ObsMenu) {
        modal([] { OpenObsMenu(Simulation.FirstSimDay, 0.0, "  1"); });
    } else if (&form == HarvestMenu) {
        modal([] { OpenHarvestMenu(1, 0); });
    } else if (&form == OutputMenu) {
        modal([] { OpenOutputMenu(FileInUse(ObservationsFile)); });
    } else if (&form == FormRegrowthPlus) {
        // The field management editor opens it on the cover after cutting and the fertility stress it edits.
        modal(
            [] { EstimateCCAfterCutting(FieldManagement.CCAfterCutting, FieldManagement.FertilityStress); });
    } else if (&form == FormDisplayRegrowthPlus) {
        modal(
            [] { DisplayCuttingInterval(FieldManagement.CCAfterCutting, FieldManagement.FertilityStress); });
    } else if (&form == CreateProjMMenu) {
        // The main window opens it for either kind of project; here for a single run.
        modal([] { OpenCreateProjMMenu(ProjectTypeSingleRun); });
    } else if (&form == UpdateSimForm) {
        // The run window opens it on the state of a paused run, here of a day without stress. Without that
        // state the window says so and closes itself while opening, and nobody works in it.
        bool paused = true;
        try {
            ReadRunState();
        } catch (const rt::InOutError&) {
            paused = false;
        }
        if (paused)
            modal([] { OpenUpdateSimForm(0, 0, 0); });
        else
            OpenUpdateSimForm(0, 0, 0);
    } else {
        form.Show();
        if (form.Showing()) work(form);
    }
    return true;
}

} // namespace test
