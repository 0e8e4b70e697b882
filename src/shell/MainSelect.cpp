// The main window: choosing the current file of a kind in the file selection dialog, creating a new one,
// and bringing the shared state in line with the file chosen or created.
#include "shell/Main.h"

#include "calendar/windows/Calendar.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/NewClimateFileWindow.h"
#include "climate_import/windows/ImportClimData.h"
#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/ProgramSettings.h"
#include "core/SettingsFiles.h"
#include "crop_annual/windows/CreateCrop.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "environment/Transition.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "management/windows/CreateMan.h"
#include "management/windows/IrriUnit.h"
#include "project/windows/CreateProjM.h"
#include "results/windows/ObsInput.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/Select.h"
#include "soil/windows/CreateSoil.h"

#include <algorithm>

namespace {

bool IsProject(const std::string& kind) {
    return kind == "PRO" || kind == "PRM";
}

// How the selection dialog presents a kind opened from the main window. Creation options: nullptr for
// an option that is not offered (hidden); a kind without any has no option group (every kind with
// options offers the second).
struct SelectView {
    const char* Kind;
    const char *CaptionEN, *CaptionFR;
    const char *NoFileEN, *NoFileFR;
    const char *Option1EN, *Option1FR;
    const char *Option2EN, *Option2FR;
    const char *Option3EN, *Option3FR;
};

const SelectView SelectViews[] = {
    {"SOL", " Select soil profile file", " Sélectionner Fichier de profil",
     "DEFAULT soil profile (deep loamy soil)", "DÉFAUT (sol limoneux profond)", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {"GWT", " Select groundwater file", "Sélectionner Fichier d'aquifère", "No shallow groundwater table",
     "Pas de nappe peu profonde", nullptr, nullptr, "Constant depth and water quality",
     "Qualité et profondeur d'eau constante", "Varying depth and/or water quality",
     "Profondeur et/ou qualité d'eau variable"},
    {"CRO", " Select crop file", "Sélectionner Fichier de culture", "DEFAULT crop (a generic crop)",
     "Culture DEFAULT (culture générique)", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"MAN", " Select field management file", "Sélectionner Fichier de gestion de champ",
     "No specific field management", "Aucune gestion de champ spécifique", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr},
    {"IRR", " Select irrigation file", "Sélectionner Fichier d'irrigation", "Rainfed cropping",
     "Culture pluviale", "Net irrigation water requirement", "Besoin net en eau d'irrigation",
     "Irrigation schedule", "Calendrier d'irrigation", "Generation of irrigation schedule",
     "Génération d'un calendrier d'irrigation"},
    {"CLI", " Select climate file", "Sélectionner Fichier de climat",
     "Data is specified during simulation run", "Données spécifiées lors de la simulation", nullptr, nullptr,
     "Import climatic data", "Importer données climatiques", "Create climate file",
     "Créer Fichier de climat"},
    {"SW0", " Select file with initial conditions", "Sélectionner Fichier des conditions initiales",
     "Soil water profile at Field Capacity", "Profil à la capacité au champ", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {"OFF", " Select file with off-season conditions", "Sélectionner Fichier des conditions hors-saison",
     "No specific off-season conditions", "Pas de conditions spécifiques hors saison", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"PRO", " Select project file", "Sélectionner Fichier de projet", "No specific project",
     "Pas de projet spécifique", "Single simulation run", "Simulation unique",
     "Successive years (multiple runs)", "Années successives (simulations multiples)",
     "Crop rotation (multiple runs)", "Rotation des cultures (simulations multiples)"},
    {"OBS", " Select field data file", "Sélectionner Fichier des données de terrain", "No field observations",
     "Pas de données de terrain", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"CAL", " Select calendar file", "Sélectionner Fichier de calendrier",
     "No calendar for the Seeding/Planting year", "Pas de calendrier pour l'année de Semis/Plantation",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

const SelectView* FindSelectView(const std::string& kind) {
    const std::string key = IsProject(kind) ? "PRO" : kind;
    for (const SelectView& v : SelectViews)
        if (key == v.Kind) return &v;
    return nullptr;
}

// True when the kind holds its no-file value: nothing to update, delete or undo in the dialog.
bool NoCurrentFile(const std::string& kind) {
    if (kind == "SOL") return SoilFile == "DEFAULT.SOL";
    if (kind == "CRO") return CropFile == "DEFAULT.CRO";
    if (kind == "GWT") return !FileInUse(GroundWaterFile);
    if (kind == "MAN") return !FileInUse(ManagementFile);
    if (kind == "IRR") return !FileInUse(IrrigationFile);
    if (kind == "CLI") return !FileInUse(ClimFile);
    if (kind == "SW0") return !FileInUse(SWCIniFile);
    if (kind == "OFF") return !FileInUse(OffSeasonFile);
    if (kind == "PRO") return !FileInUse(ProjectFile);
    if (kind == "PRM") return !FileInUse(MultipleProjectFile);
    if (kind == "OBS") return !FileInUse(ObservationsFile);
    if (kind == "CAL") return !FileInUse(CalendarFile);
    return true;
}

void PrepareSelectMenu(const std::string& kind) {
    TSelectMenu& s = *SelectMenu;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &s.UndoClimateButton, &s.NoClimateText, &s.NoClimateShape, &s.NoClimateShape2, &s.NoClimateLabel,
             &s.DisplayButton, &s.ShapeDisplay})
        c->Visible = false;
    s.OkButton.SetCaption(LangText("Main Menu", "Menu principal"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&s.UpdateButton, &s.UpdateShape1,
                                                              &s.Updatelabel, &s.UpdateShape2})
        c->Visible = true;
    s.UpdateButton.Enabled = true;

    const SelectView* v = FindSelectView(kind);
    if (!v) return;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&s.NoClimateText, &s.NoClimateShape,
                                                              &s.NoClimateShape2, &s.NoClimateLabel})
        c->Visible = true;
    s.SetCaption(LangText(v->CaptionEN, v->CaptionFR));
    s.NoClimateText.SetCaption(LangText(v->NoFileEN, v->NoFileFR));
    const std::pair<ui::RadioButton*, const char*> options[] = {
        {&s.RadioCreate1, Language == 1 ? v->Option1FR : v->Option1EN},
        {&s.RadioCreate2, Language == 1 ? v->Option2FR : v->Option2EN},
        {&s.RadioCreate3, Language == 1 ? v->Option3FR : v->Option3EN},
    };
    // A kind without creation options leaves them as they are: the dialog does not show them.
    if (v->Option2EN) {
        for (const auto& [radio, caption] : options) {
            radio->Visible = caption != nullptr;
            if (caption) radio->SetCaption(caption);
        }
    }
    if (IsProject(kind)) {
        s.DisplayButton.Visible = true;
        s.ShapeDisplay.Visible = true;
    }
    s.FileExtEdit.SetText(kind);
    const bool none = NoCurrentFile(kind);
    s.UndoClimateButton.Visible = !none;
    s.UpdateButton.Enabled = !none;
    s.DeleteButton.Enabled = !none;
}

} // namespace

void TMainMenu::ShowClimateWindowFit() {
    for (std::optional<GrowingPeriodFit>* fit : {DisplayClimMenu ? &DisplayClimMenu->ClimateFit : nullptr,
                                                 CreateClimMenu ? &CreateClimMenu->ClimateFit : nullptr}) {
        if (!fit || !*fit) continue;
        const GrowingPeriodFit shown = std::move(**fit);
        fit->reset();
        ShowGrowingPeriodFit(shown);
    }
}

void TMainMenu::WindowNotAvailable() {
    ui::ShowMessage(LangText("This window is not available in this version.",
                             "Cette fenêtre n'est pas disponible dans cette version."));
}

void TMainMenu::SelectButtonClick(ui::Control&) {
    const std::string kind = FileExtEdit.Text();
    // What the user composed before the first project is what undoing the project brings back.
    if (IsProject(kind) && !ProjectLoaded()) environmentBeforeProject_.emplace();
    PrepareSelectMenu(kind);
    const std::string fileBefore = SelectMenu->CurrentFileOfKind();
    DialogAccepted = false;
    // "Display/Update" on a soil, crop, groundwater, initial conditions or calendar: the choice is
    // followed up as "Main Menu" would, and the editor reached as from the side panel; nothing is left to
    // do afterwards.
    bool edited = false;
    // What a creation left without a new file gives back (the dialog starts some creations from no file
    // of the kind).
    const SharedStateSnapshot beforeDialog;
    SelectMenu->ChoiceFit.reset();
    // What the choices' fits tell, once: false when the last one refused the crop's start (and so the
    // choice).
    const auto ShowChoiceFit = [this] {
        if (!SelectMenu->ChoiceFit) return true;
        GrowingPeriodFit fit = std::move(*SelectMenu->ChoiceFit);
        SelectMenu->ChoiceFit.reset();
        ShowGrowingPeriodFit(fit);
        return !fit.StartRefused;
    };
    SelectMenu->EditChosenFile = [&](const std::string& kind) {
        if (kind != "SOL" && kind != "CRO" && kind != "GWT" && kind != "SW0" && kind != "CAL") return false;
        edited = true;
        if (!ShowChoiceFit()) return true;
        // A calendar refused by the follow-up (its message said why) is no longer there to edit.
        if (kind == "CAL" && !FileInUse(CalendarFile)) return true;
        return EditCurrentFile(kind);
    };
    struct Unhook {
        ~Unhook() { SelectMenu->EditChosenFile = nullptr; }
    } unhook;
    // Cancel and the close box load nothing: there is nothing to place anew.
    const bool loaded = SelectMenu->ShowModal() == ui::mrOk;
    ShowChoiceFit();

    // The dialog may have switched between the two project kinds.
    const std::string chosen = SelectMenu->FileExtEdit.Text();
    const bool creation = DialogAccepted;
    if (DialogAccepted) CreateFileOfKind(chosen);
    DialogAccepted = false;
    if (creation && !IsProject(chosen) && !FileInUse(SelectMenu->CurrentFileOfKind())) {
        // The creation's window was cancelled: what the user had is still theirs, given back through the one
        // transition. An import left without a climate file may still have replaced series in use: they are
        // taken as the disk now holds them.
        if (const EnvironmentResult refused = GiveBack(fileBefore, beforeDialog); refused)
            ShowRefusal(*refused);
        else if (chosen == "CLI")
            ReadAgainChangedFiles();
        RefreshMainMenu();
    } else if (creation && chosen == "CAL") {
        // A new calendar left its creation through the calendar editor's road (EditCalendar), the step
        // after that editor included: nothing after.
        edited = true;
    }

    FileExtEdit.SetText(chosen);
    if (IsProject(chosen) && !ProjectLoaded()) {
        // No project came of the dialog (none chosen, the one loaded undone, or one that names a missing
        // file): the environment the user had composed is in force again.
        RestoreEnvironmentBeforeProject();
        FileExtEdit.SetText("PRO");
    } else if (IsProject(chosen)) {
        std::string project = chosen;
        if (project == "PRM" && !FileInUse(MultipleProjectFile)) project = "PRO";
        if (project == "PRO" && FileInUse(MultipleProjectFile)) project = "PRM";
        FileExtEdit.SetText(project);
        if (project == "PRM") {
            runNr_ = 1;
            ShowRunNr();
        }
    } else if (!loaded || edited || (creation && SelectMenu->CurrentFileOfKind() == fileBefore)) {
        // The current file of the kind is the one the dialog was opened with: nothing was chosen, or the
        // creation window was left without a new file. Or the editor's road has followed up already.
    } else if (creation && chosen == "CRO") {
        // The creation took the new crop as a crop chosen is, its growing period fitted, in its own step
        // (one that cannot start there was refused in the creation dialog): what the fit told is shown.
        if (CreateCropMenu->CropFit) {
            const GrowingPeriodFit fit = std::move(*CreateCropMenu->CropFit);
            CreateCropMenu->CropFit.reset();
            ShowGrowingPeriodFit(fit);
        }
    } else if (chosen == "CLI") {
        // A climate chosen here was fitted by its choice; one composed in the climate window, created or
        // imported was taken through the step of a climate change in its window, refused whole there: its
        // result is shown.
        ShowClimateWindowFit();
        // A climate created here says how the period moved once it stands where this window shows it.
        if (creation && CreateClimMenu) CreateClimMenu->TellChangedPeriod();
    }
    CloseBackPanel();
    CloseSimulPanel();
}

// The user asked for a new file of the kind in the selection dialog; DialogAccepted is still true, so
// the editors opened here start on a new file.
void TMainMenu::CreateFileOfKind(const std::string& Kind) {
    TSelectMenu& s = *SelectMenu;
    if (Kind == "SOL") {
        CreateSoilMenu->ShowModal();
    } else if (Kind == "IRR") {
        OpenIrrigationMenu(s.RadioCreate1.Checked()   ? IrrigationOpening::CreateRequirement
                           : s.RadioCreate2.Checked() ? IrrigationOpening::CreateSchedule
                                                      : IrrigationOpening::CreateGeneration);
    } else if (Kind == "MAN") {
        CreateManagementMenu->ShowModal();
    } else if (Kind == "SW0") {
        OpenIniCondMenu(IniCondOpening::Create);
    } else if (Kind == "GWT") {
        if (s.RadioCreate2.Checked()) {
            GroundWaterDescription = LangText("constant groundwater table", "nappe constante");
            OpenGroundWaterMenu(GroundWaterOpening::CreateConstant);
        } else {
            GroundWaterDescription = LangText("variable groundwater table", "nappe variable");
            OpenGroundWaterMenu(GroundWaterOpening::CreateVarying);
        }
    } else if (Kind == "CLI") {
        if (s.RadioCreate2.Checked()) {
            ImportClimMenu->ShowModal();
            // New series files appear in the file lists.
            s.FileListBox1.Update();
        } else {
            OpenCreateClimMenu();
        }
    } else if (Kind == "CRO") {
        // A new crop leaves its creation through the crop editor, whose exits leave the crop as the loader
        // takes it.
        CreateCropMenu->ShowModal();
        RefreshMainMenu();
    } else if (IsProject(Kind)) {
        OpenCreateProjMMenu(s.RadioCreate2.Checked() ? ProjectTypeSuccessiveYears : ProjectTypeSingleRun);
    } else if (Kind == "OBS") {
        OpenObsInputForm(ObsInputOpening::Create);
    } else if (Kind == "CAL") {
        EditCalendar(true);
    }
}
