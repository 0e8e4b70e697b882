/*
 * Runs a simulation project from a dialog: the user picks a stop point, types the day's inputs if
 * no file gives them, and starts, stops or continues the run. Each showing of the window builds a
 * new SeasonRunner. The run button hands it a stop point and the typed texts, and the runner calls
 * back through an observer that refreshes labels and gauge and lets clicks through between days.
 * The viewers open between clicks, some with the output files closed meanwhile. Closing the window
 * ends the runner and decides whether its outputs are kept. Run data lives largely in globals such
 * as Simulation, Crop and SeasonTotals.
 */
#include "engine/windows/RunWindow.h"

#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/DisplayCalendar.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/DisplayClim.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/DateControls.h"
#include "dialogs/ValidatedInput.h"
#include "engine/SeasonRunner.h"
#include "engine/windows/DisplayHarvestMenu.h"
#include "engine/windows/RunIrrigationList.h"
#include "engine/windows/UpdateWindow.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "initial_conditions/windows/DisplayIniChar.h"
#include "management/windows/DisplayOffChar.h"
#include "management/windows/ManagementForms.h"
#include "project/windows/ProjectCharact.h"
#include "project/windows/ProjectForms.h"
#include "results/windows/DisplayObservations.h"
#include "results/windows/EvaluationWindow.h"
#include "results/windows/OutputFilesDialog.h"
#include "results/windows/ResultsForms.h"
#include "results/windows/ResultsViewer.h"
#include "results/windows/SelectDisplay.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>

TRunMenu* RunMenu = nullptr;

// The window follows the runner day by day. Every label, plot and gauge of the day is refreshed from here;
// the driver gets a chance to repaint (and to deliver a click on the stop button) after every day, at most
// about thirty times a second.
class RunWindowObserver : public RunObserver {
public:
    explicit RunWindowObserver(TRunMenu& window) : w_(window) {}

    // Output and irrigation buttons start disabled because a new run has nothing to show yet;
    // DayDone enables them as soon as there is something. The irrigation list is emptied here so
    // that events of the previous run do not mix with those of this one.
    void RunStarted(const SeasonRunner& runner) override {
        DisplayIrriMenu->ClearEvents();
        w_.IrriButton.Enabled = false;
        w_.OutputButton.Enabled = false;
        w_.ObservationsButton.Visible = ObservationsFile != NoFileName;
        w_.ImageFieldData.Visible = ObservationsFile != NoFileName;
        ResultsMenu->LabelRunNr.SetCaption(runner.Outputs().RunText);
        ObsMenu->LabelRunNr.SetCaption(runner.Outputs().RunText);
        w_.ShowRunNumber(runner.RunNumber());
        w_.ShowDayProgress();
        w_.ShowDayValues();
    }

    void DayDone(const SeasonRunner&, const rep_DayDone& day) override {
        w_.OutputButton.Enabled = true;
        // The irrigation button is enabled by the first irrigated day and stays so until the next
        // RunStarted, since the list keeps the events of the whole run.
        if (day.Irrigated) {
            DisplayIrriMenu->AddEvent(day.DayNr, Simulation.FirstSimDay, day.Irrigation, day.IrrigationECw);
            w_.IrriButton.Enabled = true;
        }
        w_.ShowDayProgress();
        w_.ShowDayValues();
        // Messages come after the labels are refreshed, so the window behind a message box already
        // shows the day the message is about.
        for (const std::string& text : day.Messages)
            ui::ShowMessage(text);
        // This is where a click on the stop button reaches StopButtonClick while the run loop is
        // still on the stack. Other handlers can be entered here too, which is why
        // ContinueButtonClick tests running_.
        ui::App().ProcessMessages();
    }

    // The button caption is refreshed first because ShowRunButtonCaption also copies the runner's
    // new state into the global RunState.
    void RunEnded(const SeasonRunner& runner) override {
        w_.ShowRunButtonCaption();
        w_.ShowRunNumber(runner.RunNumber());
    }

private:
    // Not owned. The window owns this observer through observer_.
    TRunMenu& w_;
};

namespace {

// Bounds to which ToYearRunEditExit clamps a typed year.
constexpr int MinYear = 1902, MaxYear = 2099;

void PlaceLabelRow(ui::Label& title, ui::Label& value, int left, int valueLeft, int top) {
    title.SetBounds(left, top, 0, 0);
    value.SetBounds(valueLeft, top, 0, 0);
    value.Font.Style = ui::fsBold;
    value.Font.Color = ui::clNavy;
}

} // namespace

// Builds the fixed layout in pixels, then connects the events. Language-dependent texts are left
// to SetRunCaptions, which runs at each activation, and run-dependent contents to PrepareRun.
TRunMenu::TRunMenu() : ui::Form("RunMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 840, 420);

    // ---- Run and its progress ----
    PanelRunInfo.SetBounds(8, 8, 824, 60);
    LabelRunNr.SetBounds(12, 8, 0, 0);
    LabelRunNr.Font.Style = ui::fsBold;
    LabelProject.SetBounds(12, 32, 0, 0);
    LabelDayTitle.SetBounds(300, 8, 0, 0);
    DayIN.SetBounds(420, 8, 0, 0);
    DayIN.Font.Style = ui::fsBold;
    DayIN.Font.Color = ui::clNavy;
    LabelDayNr.SetBounds(300, 32, 0, 0);
    GaugeProgress.SetBounds(580, 8, 232, 18);
    GaugeProgress.ForeColor = ui::clSkyBlue;
    LabelStage.SetBounds(580, 32, 0, 0);

    // ---- Stop point ----
    GroupBoxStop.SetBounds(8, 76, 412, 170);
    RadioRun.SetBounds(12, 22, 150, 17);
    RunToLabel.SetBounds(170, 23, 0, 0);
    PanelMultRun.SetBounds(28, 42, 300, 28);
    PanelMultRun.BevelOuter = ui::bvNone;
    LabelRunNrGo.SetBounds(0, 6, 0, 0);
    EditRunNrGo.SetBounds(142, 2, 56, 21);
    SpinButtonNrRunToGo.SetBounds(200, 0, 17, 25);
    RadioDay.SetBounds(12, 80, 150, 17);
    EditStep.SetBounds(170, 78, 56, 21);
    StepToLabel.SetBounds(234, 81, 0, 0);
    RadioDate.SetBounds(12, 120, 150, 17);
    ToDayRunBox.SetBounds(170, 118, 44, 21);
    ToMonthRunBox.SetBounds(218, 118, 110, 21);
    ToYearRunEdit.SetBounds(332, 118, 60, 21);
    for (ui::ComboBox* box : {&ToDayRunBox, &ToMonthRunBox})
        box->Style = ui::csDropDownList;
    // The list holds 31 days whatever the month, so the item index is the day minus one;
    // ShowStopDate relies on that.
    for (int d = 1; d <= 31; ++d)
        ToDayRunBox.Items.push_back(rt::IntToStr(d));
    ToYearRunEdit.MaxLength = 6;
    EditStep.MaxLength = 6;
    EditRunNrGo.MaxLength = 8;

    // ---- Typed inputs ----
    GroupBoxTyped.SetBounds(428, 76, 404, 82);
    LabelETo.SetBounds(12, 24, 0, 0);
    EditETo.SetBounds(120, 21, 64, 21);
    LabelRain.SetBounds(208, 24, 0, 0);
    EditRain.SetBounds(324, 21, 64, 21);
    LabelIrri.SetBounds(12, 52, 0, 0);
    EditIrri.SetBounds(120, 49, 64, 21);
    LabelECwIrri.SetBounds(208, 52, 0, 0);
    EditECwIrri.SetBounds(324, 49, 64, 21);

    // ---- State of the day ----
    GroupBoxDay.SetBounds(428, 164, 404, 82);
    PlaceLabelRow(LabelCCTitle, LabelCC, 12, 124, 20);
    PlaceLabelRow(LabelZrTitle, LabelZr, 212, 324, 20);
    PlaceLabelRow(LabelBiomassTitle, LabelBiomass, 12, 124, 40);
    PlaceLabelRow(LabelYieldTitle, LabelYield, 212, 324, 40);
    PlaceLabelRow(LabelRainTitle, LabelSumRain, 12, 124, 60);
    PlaceLabelRow(LabelIrriTitle, LabelSumIrri, 212, 324, 60);

    // ---- Viewers ----
    GroupBoxResults.SetBounds(8, 254, 412, 64);
    OutputButton.SetBounds(10, 24, 76, 28);
    ObservationsButton.SetBounds(90, 24, 76, 28);
    HarvestButton.SetBounds(170, 24, 76, 28);
    IrriButton.SetBounds(250, 24, 76, 28);
    UpdateButton.SetBounds(330, 24, 76, 28);

    ContinueButton.SetBounds(428, 258, 180, 60);
    ContinueButton.Font.Style = ui::fsBold;
    ContinueButton.Font.Size = 12;
    StopButton.SetBounds(616, 258, 100, 60);
    StopButton.Font.Style = ui::fsBold;
    StopButton.Font.Color = ui::clMaroon;
    ExitButton.SetBounds(724, 258, 108, 60);

    // ---- Input displays ----
    GroupBoxInputs.SetBounds(8, 326, 824, 64);
    int left = 10;
    // Eight pictures of 80 pixels at a pitch of 84 start at 10 and leave left at 682. The settings
    // button then takes 686 to 812, so adding a picture here narrows that button.
    for (ui::Image* image : {&ImageClim, &ImageCrop, &ImageCalendar, &ImageManagement, &ImageSoil, &ImageIni,
                             &ImageOff, &ImageFieldData}) {
        image->SetBounds(left, 24, 80, 28);
        left += 84;
    }
    ProgSettingsButton.SetBounds(left + 4, 24, 812 - left - 4, 28);

    // ---- Exit panel (over the typed inputs and the day) ----
    ExitPanel.SetBounds(428, 76, 404, 170);
    ExitPanel.Visible = false;
    LabelExit.SetBounds(12, 10, 0, 0);
    LabelExit.Font.Style = ui::fsBold;
    RadioButtonSave.SetBounds(12, 34, 380, 17);
    RadioButtonNoSave.SetBounds(12, 56, 380, 17);
    LabelOutputFolder.SetBounds(30, 78, 0, 0);
    LabelOutputFolder.Font.Color = ui::clGray;
    ButtonOutputFiles.SetBounds(12, 98, 200, 28);
    // The two exit buttons share one place; RefreshExitPanel shows one and hides the other
    // according to SaveOutputs.
    BitBtnExitS.SetBounds(12, 134, 200, 28);
    BitBtnExitNOS.SetBounds(12, 134, 200, 28);
    BitBtnCancel.SetBounds(220, 134, 120, 28);
    BitBtnCancel.Cancel = true;

    // ---- Wiring ----
    auto wire = [this](ui::Control& c, void (TRunMenu::*handler)(ui::Control&)) {
        // The member pointer is captured by value because the parameter is gone when the click
        // comes.
        c.OnClick = [this, handler](ui::Control& s) { (this->*handler)(s); };
    };
    // Connects leaving a field and pressing Enter to the same handler, so a typed value is checked
    // and rewritten even when the focus stays in the field.
    auto keys = [this](ui::Control& c, void (TRunMenu::*exit)(ui::Control&)) {
        c.OnExit = [this, exit](ui::Control& s) { (this->*exit)(s); };
        c.OnKeyDown = [this, exit](ui::Control& s, int& key) {
            if (key == ui::VK_RETURN) (this->*exit)(s);
        };
    };
    OnShow = [this](ui::Control& s) { FormShow(s); };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnCloseQuery = [this](ui::Control& s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    wire(ContinueButton, &TRunMenu::ContinueButtonClick);
    wire(StopButton, &TRunMenu::StopButtonClick);
    wire(RadioRun, &TRunMenu::RadioRunClick);
    wire(RadioDay, &TRunMenu::RadioDayClick);
    wire(RadioDate, &TRunMenu::RadioDateClick);
    wire(EditStep, &TRunMenu::EditStepClick);
    EditStep.OnExit = [this](ui::Control& s) { EditStepExit(s); };
    EditStep.OnKeyDown = [this](ui::Control& s, int& k) { EditStepKeyDown(s, k); };
    wire(ToDayRunBox, &TRunMenu::ToDayRunBoxClick);
    // The month box shares the handlers of the day box: a change in either one has to recompute
    // the same stopDate_.
    wire(ToMonthRunBox, &TRunMenu::ToDayRunBoxClick);
    ToDayRunBox.OnChange = [this](ui::Control& s) { ToDayRunBoxChange(s); };
    ToMonthRunBox.OnChange = [this](ui::Control& s) { ToDayRunBoxChange(s); };
    wire(ToYearRunEdit, &TRunMenu::ToYearRunEditClick);
    ToYearRunEdit.OnExit = [this](ui::Control& s) { ToYearRunEditExit(s); };
    ToYearRunEdit.OnKeyDown = [this](ui::Control& s, int& k) { ToYearRunEditKeyDown(s, k); };
    wire(EditRunNrGo, &TRunMenu::EditRunNrGoClick);
    EditRunNrGo.OnExit = [this](ui::Control& s) { EditRunNrGoExit(s); };
    EditRunNrGo.OnKeyDown = [this](ui::Control& s, int& k) { EditRunNrGoKeyDown(s, k); };
    SpinButtonNrRunToGo.OnDownClick = [this](ui::Control& s) { SpinButtonNrRunToGoDownClick(s); };
    SpinButtonNrRunToGo.OnUpClick = [this](ui::Control& s) { SpinButtonNrRunToGoUpClick(s); };
    // EditTypedClick casts its sender to an Edit, so only edits may be wired to it.
    for (ui::Edit* edit : {&EditETo, &EditRain, &EditIrri, &EditECwIrri})
        wire(*edit, &TRunMenu::EditTypedClick);
    keys(EditETo, &TRunMenu::EditEToExit);
    keys(EditRain, &TRunMenu::EditRainExit);
    keys(EditIrri, &TRunMenu::EditIrriExit);
    keys(EditECwIrri, &TRunMenu::EditECwIrriExit);
    wire(OutputButton, &TRunMenu::OutputButtonClick);
    wire(ObservationsButton, &TRunMenu::ObservationsButtonClick);
    wire(HarvestButton, &TRunMenu::HarvestButtonClick);
    wire(IrriButton, &TRunMenu::IrriButtonClick);
    wire(UpdateButton, &TRunMenu::UpdateButtonClick);
    wire(ProgSettingsButton, &TRunMenu::ProgSettingsButtonClick);
    wire(ImageCrop, &TRunMenu::ImageCropClick);
    wire(ImageClim, &TRunMenu::ImageClimClick);
    wire(ImageSoil, &TRunMenu::ImageSoilClick);
    wire(ImageIni, &TRunMenu::ImageIniClick);
    wire(ImageOff, &TRunMenu::ImageOffClick);
    wire(ImageManagement, &TRunMenu::ImageManagementClick);
    wire(ImageCalendar, &TRunMenu::ImageCalendarClick);
    wire(ImageFieldData, &TRunMenu::ImageFieldDataClick);
    wire(ExitButton, &TRunMenu::ExitButtonClick);
    wire(RadioButtonSave, &TRunMenu::RadioButtonSaveClick);
    wire(RadioButtonNoSave, &TRunMenu::RadioButtonNoSaveClick);
    wire(ButtonOutputFiles, &TRunMenu::ButtonOutputFilesClick);
    wire(BitBtnCancel, &TRunMenu::BitBtnCancelClick);
    wire(BitBtnExitS, &TRunMenu::BitBtnExitClick);
    wire(BitBtnExitNOS, &TRunMenu::BitBtnExitClick);

    // Created once and lent as a plain pointer to each SeasonRunner that PrepareRun builds, so it
    // has to exist before the first showing.
    observer_ = std::make_unique<RunWindowObserver>(*this);
}

// Defined here, where SeasonRunner and RunWindowObserver are complete types, as unique_ptr needs
// to delete what it holds.
TRunMenu::~TRunMenu() = default;

// ------------------------------------------------------------------------------------------ Captions

void TRunMenu::DrawInputPicture(ui::Image& image, const char* en, const char* fr) {
    // Draws the picture as a bordered box with its name centred. The text is measured to centre
    // it: in a box 80 wide, a text of 50 starts at (80 - 50) / 2 = 15. The old picture is cleared
    // first, since this is repeated at each activation.
    image.Picture.Clear();
    ui::TCanvas& c = image.Canvas;
    c.Brush.Color = ui::clSilver;
    c.Pen.Color = ui::clNavy;
    c.Rectangle(0, 0, image.Width, image.Height);
    c.Font.Color = ui::clNavy;
    const char* text = LangText(en, fr);
    c.TextOut((image.Width - c.TextWidth(text)) / 2, (image.Height - c.TextHeight(text)) / 2, text);
}

// Writes the texts in the current language. It runs at each activation, so a language changed
// elsewhere shows as soon as the window is active again; a new caption that depends on the
// language belongs here and not in the constructor.
void TRunMenu::SetRunCaptions() {
    SetCaption("   Simulation run");
    LabelDayTitle.SetCaption(LangText("Next day:", "Jour suivant:"));
    GroupBoxStop.SetCaption(LangText(" Run until ", " Simuler jusqu'à "));
    RadioRun.SetCaption(LangText("the end of the run", "la fin de la simulation"));
    LabelRunNrGo.SetCaption(LangText("of run number", "de la simulation n°"));
    RadioDay.SetCaption(LangText("a number of days", "un nombre de jours"));
    RadioDate.SetCaption(LangText("a stop date", "une date d'arrêt"));
    GroupBoxTyped.SetCaption(LangText(" Inputs of the day ", " Données du jour "));
    LabelETo.SetCaption("ETo (mm)");
    LabelRain.SetCaption(LangText("Rain (mm)", "Pluie (mm)"));
    LabelIrri.SetCaption("Irrigation (mm)");
    LabelECwIrri.SetCaption("ECw (dS/m)");
    GroupBoxDay.SetCaption(LangText(" End of the last day ", " Fin du dernier jour "));
    LabelCCTitle.SetCaption(LangText("Canopy cover", "Couvert végétal"));
    LabelZrTitle.SetCaption(LangText("Root zone", "Zone racinaire"));
    LabelBiomassTitle.SetCaption(LangText("Biomass", "Biomasse"));
    LabelYieldTitle.SetCaption(LangText("Dry yield", "Rendement sec"));
    LabelRainTitle.SetCaption(LangText("Rain", "Pluie"));
    LabelIrriTitle.SetCaption("Irrigation");
    GroupBoxResults.SetCaption(LangText(" Results of the run ", " Résultats de la simulation "));
    OutputButton.SetCaption(LangText("Output", "Résultats"));
    ObservationsButton.SetCaption(LangText("Evaluation", "Evaluation"));
    HarvestButton.SetCaption(LangText("Harvests", "Récoltes"));
    IrriButton.SetCaption(LangText("Irrigations", "Irrigations"));
    UpdateButton.SetCaption(LangText("Update", "Réviser"));
    GroupBoxInputs.SetCaption(LangText(" Input files of the run ", " Fichiers d'entrée de la simulation "));
    DrawInputPicture(ImageClim, "Climate", "Climat");
    DrawInputPicture(ImageCrop, "Crop", "Culture");
    DrawInputPicture(ImageCalendar, "Calendar", "Calendrier");
    DrawInputPicture(ImageManagement, "Management", "Gestion");
    DrawInputPicture(ImageSoil, "Soil", "Sol");
    DrawInputPicture(ImageIni, "Initial", "Initial");
    DrawInputPicture(ImageOff, "Off-season", "Hors saison");
    DrawInputPicture(ImageFieldData, "Field data", "Terrain");
    ImageClim.Hint = LangText("Click to display climate characteristics",
                              "Cliquer pour afficher les caractéristiques du climat");
    ImageCrop.Hint = LangText("Crop display not available", "Affichage de la culture non disponible");
    ImageCalendar.Hint = LangText("Click to display the calendar", "Cliquer pour afficher le calendrier");
    ImageManagement.Hint = LangText("Click to display the management", "Cliquer pour afficher la gestion");
    ImageSoil.Hint = LangText("Click to display soil characteristics",
                              "Cliquer pour afficher les caractéristiques du sol");
    ImageIni.Hint =
        LangText("Click to display the initial conditions", "Cliquer pour afficher les conditions initiales");
    ImageOff.Hint = LangText("Click to display the off-season conditions",
                             "Cliquer pour afficher les conditions hors saison");
    ImageFieldData.Hint =
        LangText("Click to display the field data", "Cliquer pour afficher les données terrain");
    ProgSettingsButton.SetCaption(LangText("Program settings", "Paramètres"));
    StopButton.SetCaption(LangText("STOP", "ARRET"));
    ExitButton.SetCaption(LangText("Exit", "Quitter"));
    LabelExit.SetCaption(
        LangText("Output files of the simulation:", "Fichiers de résultats de la simulation:"));
    RadioButtonSave.SetCaption(LangText("keep them (copied to the output folder)",
                                        "les garder (copiés dans le dossier des résultats)"));
    RadioButtonNoSave.SetCaption(LangText("do not keep them", "ne pas les garder"));
    ButtonOutputFiles.SetCaption(LangText("Select files and exit", "Choisir et quitter"));
    BitBtnExitS.SetCaption(LangText("Save and exit", "Enregistrer et quitter"));
    BitBtnExitNOS.SetCaption(LangText("Exit without saving", "Quitter sans enregistrer"));
    BitBtnCancel.SetCaption(LangText("Cancel", "Annuler"));
    const auto& months = Language == 1 ? MonthNamesFR : MonthNamesEN;
    // Replacing the month names must not lose the chosen month, so the index is saved and put
    // back. It means the same month in both languages.
    const int month = ToMonthRunBox.ItemIndex();
    ToMonthRunBox.Items.assign(months.begin(), months.end());
    ToMonthRunBox.SetItemIndex(month);
    ShowRunButtonCaption();
    // At the first activation there is no runner yet; PrepareRun then fills these labels itself.
    // Later activations must rewrite them, because they contain translated words.
    if (runner_) {
        ShowRunNumber(runner_->RunNumber());
        ShowDayProgress();
        ShowDayValues();
    }
}

// Names the run button after the state of the run, and also brings the global RunState in line
// with the runner. Without a runner the last stored RunState is used. States other than the first
// three, such as all runs ended, offer a repeat.
void TRunMenu::ShowRunButtonCaption() {
    const int state = runner_ ? runner_->RunState() : RunState;
    RunState = state;
    switch (state) {
    case RunStateNotStarted:
        ContinueButton.SetCaption("START");
        break;
    case RunStateRunning:
        ContinueButton.SetCaption(LangText("CONTINUE", "CONTINUER"));
        break;
    case RunStateRunEnded:
        ContinueButton.SetCaption(LangText("NEXT RUN", "Nr SUIVANT"));
        break;
    default:
        ContinueButton.SetCaption(LangText("REPEAT", "REPETER"));
        break;
    }
}

// ------------------------------------------------------------------------------------------ Activation

void TRunMenu::FormShow(ui::Control&) {
    // Only marks the showing; FormActivate, which comes after it, does the work and clears the
    // mark.
    newShowing_ = true;
}

void TRunMenu::FormActivate(ui::Control&) {
    SetRunCaptions();
    // Activation comes back after every viewer and message opened from the window; only a new showing
    // prepares the run, so the run goes on where the user left it.
    if (!newShowing_) return;
    // Cleared before PrepareRun, not after: the message box that PrepareRun may open activates
    // this window again on closing, and a flag still set would prepare the run a second time.
    newShowing_ = false;
    PrepareRun();
}

// Puts the window back to the state before a first click, then builds the runner. The flags are
// reset first because the caption and label methods called below depend on the state left by an
// earlier showing.
void TRunMenu::PrepareRun() {
    RunState = RunStateNotStarted;
    runFailed_ = false;
    refused_ = false;
    running_ = false;
    SaveOutputs = false;
    ExitPanel.Visible = false;
    StopButton.Enabled = false;
    ContinueButton.Enabled = true;
    ExitButton.Enabled = true;
    GroupBoxTyped.Visible = true;
    GroupBoxDay.Visible = true;

    // Running on without pause is offered only if both ETo and rain come from files. If one is
    // missing, values have to be typed on the way, and SetStopChoice presets the day step instead.
    RunToEnd = EToFile != NoFileName && RainFile != NoFileName;
    RunToLabel.Visible = RunToEnd;
    DayStep = Simulation.RunDaysStep;
    EditStep.SetText(rt::FormatInt(DayStep, 6));
    StartDayNr = Simulation.FirstSimDay;
    ToYearRunEdit.Visible = ClimDataSetName != NoFileName;
    const bool multiple = Simulation.IsMultipleRun && MultipleProjectFile != NoFileName;
    LabelProject.SetCaption(LangText("Project: ", "Projet: ") +
                            (multiple ? MultipleProjectFile : ProjectFile));
    // The stop date is preset to the last day of the simulation period, so choosing that option
    // without editing the date means running to that day.
    ShowStopDate(Simulation.LastSimDay);
    SetStopChoice();
    ShowRunNumber(1);

    runner_ = std::make_unique<SeasonRunner>(observer_.get());
    try {
        // If this throws, runner_ stays set: the calls below still have an object to ask, and
        // FormClose still closes it.
        runner_->Activate();
    } catch (const std::exception& e) {
        // The run cannot start on these inputs (a missing climate file, a series shorter than the
        // period): say which file, and leave only the way out.
        refused_ = true;
        // BitBtnCancelClick looks at refused_ as well; without it, cancelling the exit panel would
        // enable this button again for a run that could not be prepared.
        ContinueButton.Enabled = false;
        ui::MessageDlg(ui::Application::ExceptionText(e), ui::mtError, ui::mbOK);
    }
    // Choosing a run number makes sense only when the project has more than one run.
    PanelMultRun.Visible = runner_->RunCount() > 1;
    ShowRunButtonCaption();
    ShowTypedInputs();
    if (ContinueButton.Enabled) ContinueButton.SetFocus();
}

void TRunMenu::ShowTypedInputs() {
    // The boxes offer the next day's values: its ETo, no rain and no irrigation unless a file gives them.
    EditETo.Enabled = runner_->TypedEToEnabled();
    EditRain.Enabled = runner_->TypedRainEnabled();
    EditIrri.Enabled = runner_->TypedIrrigationEnabled();
    EditECwIrri.Enabled = runner_->TypedIrrigationEnabled();
    EditETo.SetText(rt::FormatReal(DayETo, 5, 1));
    EditRain.SetText(rt::FormatReal(runner_->TypedRainEnabled() ? 0.0 : DayRain, 5, 1));
    EditIrri.SetText(rt::FormatReal(0.0, 5, 1));
    EditECwIrri.SetText(rt::FormatReal(IrrigationWaterECOfDay(), 5, 2));
}

// Picks the water quality by the place of the next day relative to the crop. With crop days 100 to
// 200, day 99 gives the value before the season, days 100 and 200 the seasonal one, and day 201
// the value after it. EditECwIrriExit uses the same split, so the value shown is the one an edit
// changes; keep the two alike.
double TRunMenu::IrrigationWaterECOfDay() const {
    const int day = runner_ ? runner_->CurrentDayNr() : Simulation.FirstSimDay;
    if (Crop.FirstCropDay > day) return IrriECwBeforeSeason;
    if (day <= Crop.LastCropDay) return Simulation.IrriECwSeason;
    return IrriECwAfterSeason;
}

void TRunMenu::SetStopChoice() {
    RadioRun.Enabled = RunToEnd;
    if (RunToEnd)
        RadioRun.SetChecked(true);
    else
        RadioDay.SetChecked(true);
}

void TRunMenu::ShowRunNumber(int RunNr) {
    // Without a runner the count comes from the project settings, taken as at least 1.
    const int count = runner_ ? runner_->RunCount() : std::max(1, Simulation.RunCount);
    EditRunNrGo.SetText(rt::FormatInt(RunNr, 8));
    // The label names the run whose days the window shows: at the end of a run the run number has
    // already moved on to the run the next click loads.
    const int state = runner_ ? runner_->RunState() : RunStateNotStarted;
    int shown = RunNr;
    // With three runs, the end of the first leaves the runner at number 2, so the label reads run
    // 1 of 3 ended while the edit field already holds 2.
    if (state == RunStateRunEnded) shown = RunNr - 1;
    // Once all runs are done the label names the last one, whatever number the runner holds.
    if (state == RunStateAllRunsEnded) shown = count;
    std::string text = count > 1 ? LangText("Run ", "Simulation ") + rt::IntToStr(shown) +
                                       LangText(" of ", " de ") + rt::IntToStr(count)
                                 : std::string(LangText("Single run", "Simulation unique"));
    if (state == RunStateRunEnded || state == RunStateAllRunsEnded) text += LangText(" ended", " terminée");
    LabelRunNr.SetCaption(text);
}

// Sets the three date controls and stopDate_ together, since a click on the run button uses
// stopDate_ and does not read the controls. The lists count from zero: 15 March selects items 14
// and 2.
void TRunMenu::ShowStopDate(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    ToDayRunBox.SetItemIndex(d - 1);
    ToMonthRunBox.SetItemIndex(m - 1);
    ToYearRunEdit.SetText(rt::FormatInt(y, 6));
    stopDate_ = DayNr;
}

void TRunMenu::ShowDayProgress() {
    const int first = Simulation.FirstSimDay, last = Simulation.LastSimDay;
    const int next = runner_ ? runner_->CurrentDayNr() : first;
    // CurrentDayNr is the next day to simulate, so the difference is the number of days done. For
    // a period from 100 to 109, next = 100 gives 0 and next = 110 gives 10. The clamp keeps the
    // gauge within its range if the runner stands outside the period.
    const int done = std::clamp(next - first, 0, last - first + 1);
    if (next > last) {
        DayIN.SetCaption(LangText("end of the run", "fin de la simulation"));
    } else {
        DayIN.SetCaption(rt::Trim(DayNumberToText(next)));
    }
    LabelDayNr.SetCaption(LangText("days simulated: ", "jours simulés: ") + rt::IntToStr(done) +
                          LangText(" of ", " de ") + rt::IntToStr(last - first + 1));
    GaugeProgress.MinValue = 0;
    GaugeProgress.MaxValue = last - first + 1;
    GaugeProgress.SetProgress(done);
    RunToLabel.SetCaption("(" + rt::Trim(DayNumberToText(last)) + ")");
    if (runner_ && !runner_->StageText().empty())
        LabelStage.SetCaption(runner_->StageText());
    else
        LabelStage.SetCaption("");
    // The next day is itself part of the step, hence the minus 1: with next = 105 a step of 1 ends
    // on 105. A step of 10 would end on 114 and is cut to the last day, 109. The inner max keeps a
    // DayStep below 1 from ending before the next day.
    const int stepEnd = std::min(next + std::max(DayStep, 1) - 1, last);
    StepToLabel.SetCaption(next <= last ? LangText("to ", "jusqu'au ") + rt::Trim(DayNumberToText(stepEnd))
                                        : "");
}

void TRunMenu::ShowDayValues() {
    // Canopy cover is kept as a fraction, so 0.853 is shown as 85.3 %.
    LabelCC.SetCaption(rt::FormatReal(CanopyCover * 100.0, 0, 1) + " %");
    // A negative rooting depth is shown as 0.
    LabelZr.SetCaption(rt::FormatReal(std::max(RootingDepth, 0.0), 0, 2) + " m");
    // The sums are picked by fixed position in SeasonTotals: 12 biomass, 13 yield, 2 rain and 3
    // irrigation. ObservationsButtonClick reads position 12 as well, so a change in the order of
    // the totals touches both places.
    LabelBiomass.SetCaption(rt::FormatReal(SeasonTotals.Sums[12], 0, 3) + " t/ha");
    LabelYield.SetCaption(rt::FormatReal(SeasonTotals.Sums[13], 0, 3) + " t/ha");
    LabelSumRain.SetCaption(rt::FormatReal(SeasonTotals.Sums[2], 0, 1) + " mm");
    LabelSumIrri.SetCaption(rt::FormatReal(SeasonTotals.Sums[3], 0, 1) + " mm");
}

// ------------------------------------------------------------------------------------------ Stop point

void TRunMenu::RadioRunClick(ui::Control&) {
    // RunToEnd is shared state that follows the choice; ContinueButtonClick itself decides from
    // the radio buttons.
    RunToEnd = true;
}

void TRunMenu::RadioDayClick(ui::Control&) {
    RunToEnd = false;
}

void TRunMenu::RadioDateClick(ui::Control&) {
    RunToEnd = false;
}

void TRunMenu::EditStepClick(ui::Control&) {
    EditStep.SelectAll();
    RadioDay.SetChecked(true);
}

void TRunMenu::EditStepExit(ui::Control&) {
    // A step is a whole number of days, at least one, at most the length of the simulation period.
    const int period = std::max(1, Simulation.LastSimDay - Simulation.FirstSimDay + 1);
    const auto typed = rt::ParseInt(rt::Trim(EditStep.Text()));
    // For a period of 120 days, text that is not a number gives 1, 0 gives 1 and 500 gives 120.
    // The period is taken as at least 1 above, so the bounds of the clamp stay in order.
    DayStep = std::clamp(typed.value_or(1), 1, period);
    EditStep.SetText(rt::FormatInt(DayStep, 6));
    // The end date beside the step depends on DayStep and has to be written again.
    ShowDayProgress();
}

void TRunMenu::EditStepKeyDown(ui::Control& sender, int& key) {
    // Enter keeps the focus in the field, so the exit event does not come; the value is taken over
    // here.
    if (key == ui::VK_RETURN) EditStepExit(sender);
}

void TRunMenu::ToDayRunBoxClick(ui::Control&) {
    RadioDate.SetChecked(true);
    RunToEnd = false;
}

void TRunMenu::ToDayRunBoxChange(ui::Control&) {
    RadioDate.SetChecked(true);
    RunToEnd = false;
    // With no day or month chosen there is no date to compute, and the last stopDate_ stays in
    // force.
    if (ToDayRunBox.ItemIndex() < 0 || ToMonthRunBox.ItemIndex() < 0) return;
    // The run button works from stopDate_, so a change of the boxes counts only once it has passed
    // through here.
    DateControlsToDayNumber(ToDayRunBox, ToMonthRunBox, ToYearRunEdit, stopDate_);
}

void TRunMenu::ToYearRunEditClick(ui::Control&) {
    ToYearRunEdit.SelectAll();
    RadioDate.SetChecked(true);
    RunToEnd = false;
}

void TRunMenu::ToYearRunEditExit(ui::Control&) {
    // A year of 1850 becomes 1902 and 2150 becomes 2099. The corrected year is written back before
    // the date is computed, because the conversion reads the edit field.
    const int year = std::clamp(rt::StrToInt(rt::Trim(ToYearRunEdit.Text())), MinYear, MaxYear);
    ToYearRunEdit.SetText(rt::FormatInt(year, 6));
    if (ToDayRunBox.ItemIndex() < 0 || ToMonthRunBox.ItemIndex() < 0) return;
    DateControlsToDayNumber(ToDayRunBox, ToMonthRunBox, ToYearRunEdit, stopDate_);
}

void TRunMenu::ToYearRunEditKeyDown(ui::Control& sender, int& key) {
    if (key == ui::VK_RETURN) ToYearRunEditExit(sender);
}

void TRunMenu::EditRunNrGoClick(ui::Control&) {
    EditRunNrGo.SelectAll();
    RunToEnd = true;
    RadioRun.SetChecked(true);
}

// Keeps the run number between the current run and the last: with run 2 of 5 current, 1 becomes 2,
// 9 becomes 5, and text that is not a number becomes 2. The upper bound is the larger of current
// and count because std::clamp requires its bounds in order.
void TRunMenu::CheckRunNumberToGo() {
    const int current = runner_ ? runner_->RunNumber() : 1;
    const int count = runner_ ? runner_->RunCount() : 1;
    const int typed = rt::ParseInt(rt::Trim(EditRunNrGo.Text())).value_or(current);
    EditRunNrGo.SetText(rt::FormatInt(std::clamp(typed, current, std::max(current, count)), 8));
}

void TRunMenu::EditRunNrGoExit(ui::Control&) {
    CheckRunNumberToGo();
}

void TRunMenu::EditRunNrGoKeyDown(ui::Control& sender, int& key) {
    if (key == ui::VK_RETURN) EditRunNrGoExit(sender);
}

// Steps down no further than the current run, as finished runs cannot be a target. Using the spin
// button also selects running to the end of a run, the only choice that uses this number.
void TRunMenu::SpinButtonNrRunToGoDownClick(ui::Control&) {
    const int current = runner_ ? runner_->RunNumber() : 1;
    const int shown = rt::ParseInt(rt::Trim(EditRunNrGo.Text())).value_or(current);
    if (shown > current) EditRunNrGo.SetText(rt::FormatInt(shown - 1, 8));
    RunToEnd = true;
    RadioRun.SetChecked(true);
}

void TRunMenu::SpinButtonNrRunToGoUpClick(ui::Control&) {
    const int current = runner_ ? runner_->RunNumber() : 1;
    const int count = runner_ ? runner_->RunCount() : 1;
    const int shown = rt::ParseInt(rt::Trim(EditRunNrGo.Text())).value_or(current);
    // Stops at the number of runs in the project; at the last run a further click leaves the
    // number as it is.
    if (shown < count) EditRunNrGo.SetText(rt::FormatInt(shown + 1, 8));
    RunToEnd = true;
    RadioRun.SetChecked(true);
}

// ------------------------------------------------------------------------------------------ Typed inputs

void TRunMenu::EditTypedClick(ui::Control& sender) {
    // The cast holds because the constructor wires this handler only to the four edits of typed
    // inputs.
    static_cast<ui::Edit&>(sender).SelectAll();
}

// Cleans up one typed field and returns its value. With a maximum of 20 and one decimal, -3
// becomes 0.0 and 25 becomes 20.0.
double TRunMenu::TypedValue(ui::Edit& edit, double maximum, int width, int decimals) {
    // Text that is not a number counts as 0; the value is kept within 0..maximum.
    const double value = std::clamp(rt::ParseReal(rt::Trim(edit.Text())).value_or(0.0), 0.0, maximum);
    // The text must be written back: for ETo, rain and irrigation the run button passes on the
    // text of the field, not the number returned here.
    edit.SetText(rt::FormatReal(value, width, decimals));
    return value;
}

void TRunMenu::EditEToExit(ui::Control&) {
    // The result is dropped on purpose; the corrected text in the field is what counts. The same
    // goes for rain and irrigation below.
    TypedValue(EditETo, 20.0, 5, 1);
}

void TRunMenu::EditRainExit(ui::Control&) {
    TypedValue(EditRain, 999.0, 5, 1);
}

void TRunMenu::EditIrriExit(ui::Control&) {
    TypedValue(EditIrri, 999.0, 5, 1);
}

// Unlike the other three fields, this one stores its value at once, in the variable for the part
// of the season the next day falls in. ContinueButtonClick does not pass it on, so leaving the
// field or pressing Enter is what makes it take effect.
void TRunMenu::EditECwIrriExit(ui::Control&) {
    const double ECw = TypedValue(EditECwIrri, 50.0, 5, 2);
    const int day = runner_ ? runner_->CurrentDayNr() : Simulation.FirstSimDay;
    if (Crop.FirstCropDay > day)
        IrriECwBeforeSeason = ECw;
    else if (day <= Crop.LastCropDay)
        Simulation.IrriECwSeason = ECw;
    else
        IrriECwAfterSeason = ECw;
}

// ------------------------------------------------------------------------------------------ Run button

bool TRunMenu::Guarded(const std::function<void()>& days) {
    // Runs the given work and turns three kinds of failure into a message and a false result;
    // other exceptions pass through to the caller. What the kinds leave behind differs: only the
    // file error marks the run as failed.
    try {
        days();
        return true;
    } catch (const ExchangeFileError& e) {
        // The revision could not be read back: the run goes on from the simulated state.
        ui::MessageDlg(LangText("The update of the conditions was not applied:\n",
                                "La révision des conditions n'a pas été appliquée:\n") +
                           ui::Application::ExceptionText(e),
                       ui::mtError, ui::mbOK);
    } catch (const rt::InOutError& e) {
        // From here on the outputs cannot be kept: RefreshExitPanel disables that choice and
        // FormClose ignores it. The next click on the run button clears the mark.
        runFailed_ = true;
        ui::MessageDlg(LangText("The simulation stopped on a file error:\n",
                                "La simulation s'est arrêtée sur "
                                "une erreur de fichier:\n") +
                           ui::Application::ExceptionText(e),
                       ui::mtError, ui::mbOK);
    } catch (const rt::ConvertError& e) {
        // A text that could not be converted is only reported. runFailed_ is left alone here, and
        // ContinueButtonClick then asks the runner whether the outputs suffered.
        ui::MessageDlg(ui::Application::ExceptionText(e), ui::mtError, ui::mbOK);
    }
    return false;
}

void TRunMenu::ContinueButtonClick(ui::Control&) {
    // Needed because the observer handles window messages between days. For a step of one day this
    // button is not disabled, so running_ alone keeps a second click from entering the runner
    // while it is busy.
    if (!runner_ || running_) return;
    rep_StopPoint stop;
    if (RadioRun.Checked()) {
        stop.Choice = StopChoice::EndOfRun;
        // A text that is not a number is passed on as 0.
        stop.RunNrToGo = rt::ParseInt(rt::Trim(EditRunNrGo.Text())).value_or(0);
    } else if (RadioDay.Checked()) {
        stop.Choice = StopChoice::DayStep;
        stop.DayStep = DayStep;
    } else {
        stop.Choice = StopChoice::Date;
        stop.StopDayNr = stopDate_;
    }
    // A reference into the runner, so these assignments are the whole hand-over and must come
    // before Continue. The values go over as text, not as numbers.
    rep_TypedInputs& typed = runner_->Typed();
    typed.ETo = rt::Trim(EditETo.Text());
    typed.Rain = rt::Trim(EditRain.Text());
    typed.Irrigation = rt::Trim(EditIrri.Text());

    // A click of more than one day hands the buttons over to the stop button until it ends.
    const bool severalDays = stop.Choice != StopChoice::DayStep || DayStep > 1;
    // While the days run the window repaints and takes clicks: only the stop button acts then, so the
    // stop point, the typed values and the files the viewers read stay as the click found them.
    ui::Control* const controls[] = {&GroupBoxStop, &GroupBoxTyped, &GroupBoxResults, &GroupBoxInputs};
    // A single day is over quickly, so the controls are left enabled then and do not flicker at
    // each click.
    if (severalDays) {
        ContinueButton.Enabled = false;
        ExitButton.Enabled = false;
        for (ui::Control* c : controls)
            c->Enabled = false;
        StopButton.Enabled = true;
        // The run button that had the focus is now disabled; with the focus here the run can be
        // stopped from the keyboard.
        StopButton.SetFocus();
    }
    if (runFailed_) runFailed_ = false; // a click after a failure starts the project again
    // True only around Continue. StopButtonClick and FormCloseQuery ask for a stop only while it
    // is set, and it has to be cleared before the window can close.
    running_ = true;
    const bool done = Guarded([&] { runner_->Continue(stop); });
    running_ = false;
    // Restored whether or not the controls were disabled and whether or not the run failed, so the
    // user can go on, look at results or leave.
    StopButton.Enabled = false;
    ContinueButton.Enabled = true;
    ExitButton.Enabled = true;
    for (ui::Control* c : controls)
        c->Enabled = true;
    // A failure other than a file error can also leave the outputs unfinished; the runner knows,
    // and the run then counts as failed. The or keeps a mark already set by Guarded.
    if (!done) runFailed_ = runFailed_ || runner_->OutputsIncomplete();
    ShowRunButtonCaption();
    ShowRunNumber(runner_->RunNumber());
    CheckRunNumberToGo();
    ShowDayProgress();
    ShowDayValues();
    // Last step of the refresh: it replaces the inputs just used with those offered for the next
    // day.
    ShowTypedInputs();
    if (Showing()) ContinueButton.SetFocus();
}

void TRunMenu::StopButtonClick(ui::Control&) {
    // Only asks for the stop; Continue returns by itself later, and ContinueButtonClick then
    // restores the controls.
    if (runner_ && running_) runner_->RequestStop();
}

// ------------------------------------------------------------------------------------------ Viewers

int TRunMenu::LastDayReached() const {
    // Without a runner no day is done, which is expressed as the day before the first.
    if (!runner_) return Simulation.FirstSimDay - 1;
    const int last = runner_->LastSimulatedDay();
    // When the runner answers -9, the day before the next one is taken instead: with day 150 next,
    // the result is 149.
    return last == -9 ? runner_->CurrentDayNr() - 1 : last;
}

// Closes the output files while a viewer is open and reopens them afterwards so that the run can
// go on writing. The caller must have checked that runner_ exists.
void TRunMenu::ShowViewer(ui::Form& viewer) {
    runner_->CloseOutputsForViewing();
    try {
        viewer.ShowModal();
    } catch (...) {
        // The files have to be open again even if the viewer throws; the exception then goes on to
        // the caller.
        runner_->ReopenOutputsAfterViewing();
        throw;
    }
    runner_->ReopenOutputsAfterViewing();
}

void TRunMenu::OutputButtonClick(ui::Control&) {
    if (!runner_) return;
    ResultsMenu->LabelLastDayNr.SetCaption(rt::FormatInt(LastDayReached(), 10));
    // HarvestButtonClick reads the run number back from this label, so its text matters beyond the
    // results window.
    ResultsMenu->LabelRunNr.SetCaption(runner_->Outputs().RunText);
    ShowViewer(*ResultsMenu);
}

void TRunMenu::ObservationsButtonClick(ui::Control&) {
    if (!runner_) return;
    ObsMenu->EditDayNr.SetText(rt::IntToStr(runner_->CurrentDayNr()));
    const double biomass = SeasonTotals.Sums[12];
    // The upper limit offered is at least 1: a biomass of 0.4 gives 1.000, and 5.25 gives 5.250.
    ObsMenu->EditBmax.SetText(biomass >= 1.0 ? rt::FormatReal(biomass, 8, 3) : "1.000");
    ObsMenu->LabelRunNr.SetCaption(runner_->Outputs().RunText);
    ShowViewer(*ObsMenu);
}

void TRunMenu::HarvestButtonClick(ui::Control&) {
    if (!runner_) return;
    HarvestMenu->EditNrEvents.SetText(rt::FormatInt(runner_->Cuttings().NrCut, 8));
    // The run number is taken from the results window, where RunStarted put it when the run began.
    // A text that is not a number counts as run 1.
    const int runNr = rt::ParseInt(rt::Trim(ResultsMenu->LabelRunNr.Caption())).value_or(1);
    HarvestMenu->EditNrRun.SetText(rt::FormatInt(runNr, 8));
    HarvestMenu->ShowModal();
}

void TRunMenu::IrriButtonClick(ui::Control&) {
    DisplayIrriMenu->ShowModal();
}

// Lets the user revise the simulated state between two days. Access is refused if a revision is
// already waiting, if no day has been simulated, or if the run is over. Otherwise the stresses are
// shown, the update window opens, and its answer is passed to the runner. DialogAccepted carries
// that answer, so it is cleared before and after.
void TRunMenu::UpdateButtonClick(ui::Control&) {
    DialogAccepted = false;
    if (!runner_) return;
    const int next = runner_->CurrentDayNr();
    if (runner_->UpdatePending()) {
        ui::ShowMessage(LangText("No access\rvalues are already updated\rCONTINUE simulation",
                                 "Pas d'accès\rles valeurs sont déjà mises à jour\rCONTINUER la simulation"));
        return;
    }
    // With a period starting on day 100, next = 100 means that no day has been done and there is
    // no state to revise.
    if (Simulation.FirstSimDay >= next || runner_->FirstDayPending()) {
        ui::ShowMessage(
            LangText("No access\rSTART first simulation", "Pas d'accès\rCOMMENCER d'abord la simulation"));
        return;
    }
    // Both tests are needed: the days may be used up, or the state may have moved on from running.
    if (Simulation.LastSimDay < next || runner_->RunState() != RunStateRunning) {
        ui::ShowMessage(LangText("No access\rend of simulation run", "Pas d'accès\rfin de la simulation"));
        return;
    }
    // The stresses of the stop day, as the run shows them.
    auto stress = [](long long percent) {
        // Zero and negative percentages are shown as none.
        return percent > 0 ? " " + rt::IntToStr(percent) + " %" : std::string("none");
    };
    UpdateSimForm->LabelSFstress.SetCaption(stress(runner_->Biomass().DayFertilityStress));
    // The coefficient is 1 without stress, so 0.85 is shown as 15 %. A negative coefficient is not
    // turned into a percentage but passed as 0, which reads none.
    UpdateSimForm->LabelSaltstress.SetCaption(
        stress(RootZoneSalt.KsSalt >= 0.0 ? rt::Round((1.0 - RootZoneSalt.KsSalt) * 100.0) : 0));
    // Weed cover is shown only while there is a canopy; at or below 1e-7 it reads none.
    UpdateSimForm->LabelWeedstress.SetCaption(
        stress(CanopyCover > 1e-7 ? rt::Round(runner_->Biomass().WeedRelativeCover) : 0));
    // The window reads Crop.OUT for its chart.
    ShowViewer(*UpdateSimForm);
    // With only the last day left an update would never be read.
    if (Simulation.LastSimDay <= next) DialogAccepted = false;
    // The answer is passed on even when it is no, and DialogAccepted is then cleared so that it
    // cannot be taken for the answer of a later dialog.
    runner_->SetUpdatePending(DialogAccepted);
    DialogAccepted = false;
}

void TRunMenu::ProgSettingsButtonClick(ui::Control&) {
    // The same test as in PrepareRun: a multiple project counts only if it also has a file.
    // Otherwise the single project file is used, and without that one the settings open with no
    // project named.
    const bool multiple = Simulation.IsMultipleRun && MultipleProjectFile != NoFileName;
    const std::string project = multiple ? MultipleProjectFile : ProjectFile;
    if (project != NoFileName)
        ProjectCharMenu->PrepareForProgramSettings(true, multiple ? "PRM" : "PRO", project);
    else
        ProjectCharMenu->PrepareForProgramSettings(true);
    ProjectCharMenu->ShowModal();
}

void TRunMenu::ImageCropClick(ui::Control&) {
    // The crop displays are not part of the program yet; the picture only names the crop file.
    ui::ShowMessage(LangText("Crop file: ", "Fichier de culture: ") + CropFile);
}

void TRunMenu::ImageClimClick(ui::Control&) {
    DisplayClimForm->ShowModal();
}

void TRunMenu::ImageSoilClick(ui::Control&) {
    // This form also serves ImageManagementClick, so the title has to be set before each showing
    // or it would still name the other subject.
    SelectDisplayForm->LabelTitle.SetCaption("Soil characteristics");
    SelectDisplayForm->ShowModal();
}

void TRunMenu::ImageManagementClick(ui::Control&) {
    SelectDisplayForm->LabelTitle.SetCaption("Management");
    SelectDisplayForm->ShowModal();
}

void TRunMenu::ImageIniClick(ui::Control&) {
    DisplayIniForm->ShowModal();
}

void TRunMenu::ImageOffClick(ui::Control&) {
    DisplayOffForm->ShowModal();
}

void TRunMenu::ImageCalendarClick(ui::Control&) {
    DisplayTheCalendar->ShowModal();
}

void TRunMenu::ImageFieldDataClick(ui::Control&) {
    DisplayObsMenu->ShowModal();
}

// ------------------------------------------------------------------------------------------ Exit

void TRunMenu::RefreshExitPanel() {
    // Outputs of a run that broke off on a file error are never kept.
    const bool incomplete = runFailed_ || (runner_ && runner_->OutputsIncomplete());
    // Disabling the choice is not enough, since SaveOutputs may already be set; it is therefore
    // cleared on the next line, before the visibility below is derived from it.
    RadioButtonSave.Enabled = !incomplete;
    if (incomplete) SaveOutputs = false;
    LabelOutputFolder.SetCaption(OutputPath);
    LabelOutputFolder.Visible = SaveOutputs;
    ButtonOutputFiles.Visible = SaveOutputs;
    BitBtnExitS.Visible = SaveOutputs;
    BitBtnExitNOS.Visible = !SaveOutputs;
}

// Opens the exit panel, starting from not keeping the files each time, whatever was chosen when it
// was last open.
void TRunMenu::ExitButtonClick(ui::Control&) {
    SaveOutputs = false;
    RadioButtonNoSave.SetChecked(true);
    RefreshExitPanel();
    ExitPanel.Visible = true;
    // The run must not go on behind the open panel; BitBtnCancelClick gives the button back.
    ContinueButton.Enabled = false;
    (SaveOutputs ? BitBtnExitS : BitBtnExitNOS).SetFocus();
}

void TRunMenu::RadioButtonSaveClick(ui::Control&) {
    SaveOutputs = true;
    // The folder, the file selection and the matching exit button depend on SaveOutputs, so the
    // panel is refreshed after each change.
    RefreshExitPanel();
}

void TRunMenu::RadioButtonNoSaveClick(ui::Control&) {
    SaveOutputs = false;
    RefreshExitPanel();
}

void TRunMenu::ButtonOutputFilesClick(ui::Control&) {
    // Set before the dialog opens, the reverse of UpdateButtonClick: the answer counts as yes
    // unless the flag is cleared by the time the dialog returns.
    DialogAccepted = true;
    OutputMenu->CheckBoxNotEval.SetChecked(ObservationsFile == NoFileName);
    OutputMenu->ShowModal();
    if (!DialogAccepted) {
        // Backing out of the file selection falls back to not keeping the files and leaves the
        // panel open, so the user can still choose or cancel.
        RadioButtonNoSave.SetChecked(true);
        SaveOutputs = false;
        RefreshExitPanel();
        return;
    }
    DialogAccepted = false;
    // SaveOutputs is still true here, since this button is visible only then, and FormClose uses
    // it to keep the files.
    Close();
}

void TRunMenu::BitBtnCancelClick(ui::Control&) {
    ExitPanel.Visible = false;
    // A run that could not be prepared stays blocked after the panel is closed.
    ContinueButton.Enabled = runner_ != nullptr && !refused_;
}

void TRunMenu::BitBtnExitClick(ui::Control&) {
    // Serves both exit buttons; what happens to the files depends on SaveOutputs, not on which
    // button was clicked.
    Close();
}

void TRunMenu::FormCloseQuery(ui::Control&, bool& canClose) {
    // The close box while days run: the run stops after the day in hand, the window stays.
    if (running_) {
        // Closing now would destroy the runner while its Continue is still on the stack, so the
        // close is refused and has to be repeated after the run has stopped.
        if (runner_) runner_->RequestStop();
        canClose = false;
    }
}

void TRunMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    if (!runner_) return;
    // Taken out of the member first, so that handlers reached while the runner closes, or while a
    // message is open, find no runner. The object is destroyed at the end of this method.
    std::unique_ptr<SeasonRunner> runner = std::move(runner_);
    // Leaving by the close box takes this path too, so the files are kept only if that was chosen
    // in the panel and the run did not fail.
    const bool keep = SaveOutputs && !runFailed_;
    try {
        runner->Close(keep);
    } catch (const rt::InOutError& e) {
        // A file error on closing is reported, but the window closes all the same.
        ui::MessageDlg(ui::Application::ExceptionText(e), ui::mtError, ui::mbOK);
    }
    ExitPanel.Visible = false;
}
