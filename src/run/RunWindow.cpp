#include "run/RunWindow.h"

#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/DisplayCalendar.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/DisplayClim.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Project.h"
#include "crop_annual/windows/CropDisplay.h"
#include "dialogs/DateControls.h"
#include "dialogs/ValidatedInput.h"
#include "engine/SeasonRunner.h"
#include "engine/Simul.h"
#include "environment/ChangedOnDisk.h"
#include "environment/Environment.h"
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
#include "run/DisplayChoice.h"
#include "run/DisplayHarvestMenu.h"
#include "run/RunIrrigationList.h"
#include "run/SelectDisplay.h"
#include "run/UpdateWindow.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

TRunMenu* RunMenu = nullptr;

// The window follows the runner day by day. Every label, plot and gauge of the day is refreshed from here;
// the driver gets a chance to repaint (and to deliver a click on the stop button) after every day, at most
// about thirty times a second.
class RunWindowObserver : public RunObserver {
public:
    explicit RunWindowObserver(TRunMenu& window) : w_(window) {}

    void RunStarted(const SeasonRunner& runner) override {
        DisplayIrriMenu->ClearEvents();
        w_.IrriButton.Enabled = false;
        // Only cuttings make harvests to list.
        w_.HarvestButton.Enabled = FieldManagement.CuttingsOn;
        w_.OutputButton.Enabled = false;
        w_.ObservationsButton.Visible = FileInUse(ObservationsFile);
        w_.ImageFieldData.Visible = FileInUse(ObservationsFile);
        w_.PlaceResultButtons();
        w_.ShowRunNumber(runner.RunNumber());
        w_.KeepStopDateInReach();
        // The irrigation the user may type is marked, unless the run works out the net requirement.
        w_.ShapeIrri1.Visible = w_.ShapeIrri2.Visible = IrrigationMode != IrrigationNetRequirement;
        w_.ShowDayProgress();
        w_.ShowDayValues();
        w_.Displays.StartOfRun(runner);
    }

    void DayDone(const SeasonRunner& runner, const rep_DayDone& day) override {
        w_.OutputButton.Enabled = true;
        if (day.Irrigated) {
            DisplayIrriMenu->AddEvent(day.DayNr, Simulation.FirstSimDay, day.Irrigation, day.IrrigationECw);
            w_.IrriButton.Enabled = true;
        }
        w_.ShowDayProgress();
        w_.ShowDayValues();
        w_.Displays.DayDone(runner, day, w_.RunToEnd);
        for (const std::string& text : day.Messages)
            ui::ShowMessage(text);
        ui::App().ProcessMessages();
    }

    void CuttingMade(const SeasonRunner& runner, int NrCut) override {
        w_.Displays.CuttingMade(runner, NrCut);
    }

    void RunEnded(const SeasonRunner& runner) override {
        // What the exit panel would offer to keep after this run, should the next run be refused: by then
        // the shared state holds that run.
        w_.evaluationOfFinishedRuns_ = w_.EvaluationPossible();
        w_.ShowRunButtonCaption();
        w_.ShowRunNumber(runner.RunNumber());
        w_.Displays.RunEnded(runner);
    }

private:
    TRunMenu& w_;
};

namespace {

constexpr int MinYear = 1902, MaxYear = 2099;

void PlaceLabelRow(ui::Label& title, ui::Label& value, int left, int valueLeft, int top) {
    title.SetBounds(left, top, 0, 0);
    value.SetBounds(valueLeft, top, 0, 0);
    value.Font.Style = ui::fsBold;
    value.Font.Color = ui::clNavy;
    // A value of every simulated day: measured when shown, not at each day of a run.
    value.MeasureLater = true;
}

} // namespace

TRunMenu::TRunMenu() : ui::Form("RunMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    // Room for a laptop's screen of 1366x768 with its title bar and desktop panel: the buttons and the input
    // files stand in a column right of the displays, not below them.
    SetBounds(0, 0, 1346, 656);

    // ---- Run and its progress ----
    PanelRunInfo.SetBounds(8, 8, 1024, 60);
    LabelRunNr.SetBounds(12, 8, 0, 0);
    LabelRunNr.Font.Style = ui::fsBold;
    LabelProject.SetBounds(12, 32, 0, 0);
    LabelDayTitle.SetBounds(300, 8, 0, 0);
    DayIN.SetBounds(420, 8, 0, 0);
    DayIN.Font.Style = ui::fsBold;
    DayIN.Font.Color = ui::clNavy;
    LabelDayNr.SetBounds(300, 32, 0, 0);
    GaugeProgress.SetBounds(700, 8, 312, 18);
    GaugeProgress.ForeColor = ui::clSkyBlue;
    LabelStage.SetBounds(700, 32, 0, 0);
    // The day and the count change at every simulated day: measured when shown, not at each day.
    for (ui::Label* day : {&DayIN, &LabelDayNr, &LabelStage})
        day->MeasureLater = true;

    // ---- Stop point ----
    GroupBoxStop.SetBounds(8, 76, 512, 170);
    RadioRun.SetBounds(12, 22, 156, 17);
    RunToLabel.SetBounds(170, 23, 0, 0);
    PanelMultRun.SetBounds(28, 42, 300, 28);
    PanelMultRun.BevelOuter = ui::bvNone;
    PanelMultRun.Alignment = ui::taLeftJustify;
    // The panel's own caption continues the sentence of RadioRun ("... run -- Nr").
    LabelRunNrGo.Visible = false;
    EditRunNrGo.SetBounds(142, 2, 56, 21);
    SpinButtonNrRunToGo.SetBounds(200, 0, 17, 25);
    RadioDay.SetBounds(12, 80, 17, 17);
    LabelAdvance.SetBounds(30, 81, 0, 0);
    EditStep.SetBounds(170, 78, 56, 21);
    LabelDays.SetBounds(228, 81, 0, 0);
    StepToLabel.SetBounds(280, 81, 0, 0);
    RadioDate.SetBounds(12, 120, 150, 17);
    ToDayRunBox.SetBounds(170, 118, 44, 21);
    ToMonthRunBox.SetBounds(218, 118, 110, 21);
    ToYearRunEdit.SetBounds(332, 118, 60, 21);
    for (ui::ComboBox* box : {&ToDayRunBox, &ToMonthRunBox})
        box->Style = ui::csDropDownList;
    for (int d = 1; d <= 31; ++d)
        ToDayRunBox.Items.push_back(rt::IntToStr(d));
    ToYearRunEdit.MaxLength = 6;
    LabelStopYear.Visible = false;
    ToYearRunEdit.NamedBy = &LabelStopYear;
    EditStep.MaxLength = 6;
    EditRunNrGo.MaxLength = 8;

    // ---- Typed inputs ----
    GroupBoxTyped.SetBounds(528, 76, 504, 82);
    LabelETo.SetBounds(12, 24, 0, 0);
    EditETo.SetBounds(112, 21, 56, 21);
    LabelRain.SetBounds(180, 24, 0, 0);
    EditRain.SetBounds(262, 21, 56, 21);
    LabelIrri.SetBounds(12, 52, 0, 0);
    EditIrri.SetBounds(112, 49, 56, 21);
    LabelECwIrri.SetBounds(180, 52, 0, 0);
    EditECwIrri.SetBounds(262, 49, 56, 21);
    LabelGDD.SetBounds(334, 24, 0, 0);
    EditGDD.SetBounds(436, 21, 56, 21);
    // Never typed: the day's temperatures give it, as the files give the other greyed values.
    EditGDD.ReadOnly = true;
    EditGDD.TabStop = false;
    EditGDD.Enabled = false;
    ShapeIrri1.SetBounds(106, 49, 4, 21);
    ShapeIrri2.SetBounds(170, 49, 4, 21);
    for (ui::Shape* s : {&ShapeIrri1, &ShapeIrri2}) {
        s->Brush.Color = ui::clBlue;
        s->Pen.Color = ui::clBlue;
    }

    // ---- State of the day ----
    GroupBoxDay.SetBounds(528, 164, 504, 82);
    PlaceLabelRow(LabelCCTitle, LabelCC, 12, 124, 20);
    PlaceLabelRow(LabelZrTitle, LabelZr, 212, 324, 20);
    PlaceLabelRow(LabelBiomassTitle, LabelBiomass, 12, 124, 40);
    PlaceLabelRow(LabelYieldTitle, LabelYield, 212, 324, 40);
    PlaceLabelRow(LabelRainTitle, LabelSumRain, 12, 124, 60);
    PlaceLabelRow(LabelIrriTitle, LabelSumIrri, 212, 324, 60);

    // ---- Run buttons and viewers, in the column right of the displays ----
    constexpr int Column = 1040, ColumnWidth = 298;
    ContinueButton.SetBounds(Column, 76, ColumnWidth, 56);
    ContinueButton.Font.Style = ui::fsBold;
    ContinueButton.Font.Size = 12;
    StopButton.SetBounds(Column, 140, 145, 44);
    StopButton.Font.Style = ui::fsBold;
    StopButton.Font.Color = ui::clMaroon;
    ExitButton.SetBounds(Column + 153, 140, 145, 44);
    // Sized for the longer of the two languages.
    GroupBoxResults.SetBounds(Column, 192, ColumnWidth, 124);
    for (ui::Button* b : {&OutputButton, &ObservationsButton, &HarvestButton, &UpdateButton})
        b->SetBounds(0, 0, 139, 28);
    IrriButton.SetBounds(0, 0, 286, 28);
    PlaceResultButtons();

    // ---- Displays ----
    Displays.PageControlOutput.SetBounds(8, 254, 1024, 394);

    // ---- Input files ----
    GroupBoxInputs.SetBounds(Column, 324, ColumnWidth, 156);
    int image = 0;
    for (ui::Image* picture : {&ImageClim, &ImageCrop, &ImageCalendar, &ImageManagement, &ImageSoil,
                               &ImageIni, &ImageOff, &ImageFieldData}) {
        picture->SetBounds(14 + (image % 3) * 98, 24 + (image / 3) * 32, 80, 28);
        ++image;
    }
    ProgSettingsButton.SetBounds(14, 24 + 3 * 32, 270, 28);

    // ---- Exit panel (over the typed inputs and the day) ----
    ExitPanel.SetBounds(528, 76, 504, 176);
    ExitPanel.Visible = false;
    LabelX1.SetBounds(12, 6, 0, 0);
    LabelX1.Font.Style = ui::fsBold;
    LabelX1.Font.Color = ui::clNavy;
    LabelExit.SetBounds(12, 24, 0, 0);
    LabelExit.Font.Style = ui::fsBold;
    RadioButtonNoSave.SetBounds(12, 44, 70, 20);
    RadioButtonSave.SetBounds(90, 44, 70, 20);
    for (ui::Image* image : {&ImageSave, &ImageNoSave})
        image->SetBounds(174, 41, 26, 26);
    DrawSaveChoicePictures();
    ButtonOutputFiles.SetBounds(220, 41, 172, 26);
    PanelYes.SetBounds(2, 68, 500, 74);
    PanelYes.BevelOuter = ui::bvNone;
    LabelOutputFolder.SetBounds(10, 2, 0, 0);
    LabelOutputFolder.Font.Color = ui::clGray;
    // The daily results stand in a column of their own, clear of the longest caption of the first
    // column ("evaluation of simulation results").
    CheckBoxSeason.SetBounds(10, 20, 180, 17);
    CheckBoxDay.SetBounds(250, 20, 190, 17);
    LabelNrDayFiles.SetBounds(268, 38, 0, 0);
    CheckBoxEval.SetBounds(10, 38, 232, 17);
    PanelDetailsEval.SetBounds(26, 56, 190, 16);
    PanelDetailsEval.BevelOuter = ui::bvNone;
    LabelDetailsEval.SetBounds(0, 0, 0, 0);
    // The two ways out share their place: the panel opens on "No", as ExitButtonClick shows it.
    BitBtnExitS.SetBounds(12, 144, 200, 28);
    BitBtnExitNOS.SetBounds(12, 144, 200, 28);
    BitBtnExitS.Visible = false;
    PanelYes.Visible = false;
    ImageSave.Visible = false;
    BitBtnCancel.SetBounds(220, 144, 120, 28);
    BitBtnCancel.Cancel = true;

    // ---- Wiring ----
    auto wire = [this](ui::Control& c, void (TRunMenu::*handler)(ui::Control&)) {
        c.OnClick = [this, handler](ui::Control& s) { (this->*handler)(s); };
    };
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
    wire(CheckBoxSeason, &TRunMenu::CheckBoxSeasonClick);
    wire(CheckBoxDay, &TRunMenu::CheckBoxDayClick);
    wire(CheckBoxEval, &TRunMenu::CheckBoxEvalClick);

    observer_ = std::make_unique<RunWindowObserver>(*this);
}

TRunMenu::~TRunMenu() = default;

// ------------------------------------------------------------------------------------------ Captions

// A picture that opens nothing is drawn grey on the window's face, as the main window greys the frame of
// an input that plays no part.
void TRunMenu::DrawInputPicture(ui::Image& image, const char* en, const char* fr) {
    image.Picture.Clear();
    ui::TCanvas& c = image.Canvas;
    const ui::TColor ink = image.Enabled ? ui::clNavy : ui::clGray;
    c.Brush.Color = image.Enabled ? ui::clSilver : ui::clBtnFace;
    c.Pen.Color = ink;
    c.Rectangle(0, 0, image.Width, image.Height);
    c.Font.Color = ink;
    const char* text = LangText(en, fr);
    c.TextOut((image.Width - c.TextWidth(text)) / 2, (image.Height - c.TextHeight(text)) / 2, text);
}

void TRunMenu::ShowOffSeasonPicture() {
    // The off-season conditions play no part when the whole simulation lies within the cropping period.
    ImageOff.Enabled =
        !(Simulation.FirstSimDay >= Crop.FirstCropDay && Simulation.LastSimDay <= Crop.LastCropDay);
    ImageOff.ShowHint = ImageOff.Enabled;
    DrawInputPicture(ImageOff, "Off-season", "Hors saison");
}

void TRunMenu::DrawSaveChoicePictures() {
    ui::TCanvas& yes = ImageSave.Canvas;
    ImageSave.Picture.Clear();
    yes.Brush.Color = ui::clBtnFace;
    yes.FillRect({0, 0, ImageSave.Width, ImageSave.Height});
    yes.Pen.Color = ui::clGreen;
    yes.Brush.Color = ui::clGreen;
    yes.Ellipse(1, 1, 25, 25);
    yes.Pen.Color = ui::clWhite;
    yes.Pen.Width = 3;
    yes.Polyline({{7, 13}, {11, 18}, {19, 8}});
    ui::TCanvas& no = ImageNoSave.Canvas;
    ImageNoSave.Picture.Clear();
    no.Brush.Color = ui::clBtnFace;
    no.FillRect({0, 0, ImageNoSave.Width, ImageNoSave.Height});
    no.Pen.Color = ui::clRed;
    no.Brush.Color = ui::clRed;
    no.Ellipse(1, 1, 25, 25);
    no.Pen.Color = ui::clWhite;
    no.Pen.Width = 3;
    no.MoveTo(8, 8);
    no.LineTo(18, 18);
    no.MoveTo(18, 8);
    no.LineTo(8, 18);
}

void TRunMenu::SetRunCaptions() {
    SetCaption(LangText("   Simulation run", "   Simulation"));
    LabelDayTitle.SetCaption(LangText("Next day:", "Jour suivant:"));
    GroupBoxStop.SetCaption(LangText(" Run until ", " Simuler jusqu'à "));
    RadioRun.SetCaption(LangText("to end of simulation  ", "fin de la simulation"));
    PanelMultRun.SetCaption(LangText("        run Nr", "         Nr"));
    LabelAdvance.SetCaption(LangText(" advance ", " avance "));
    LabelDays.SetCaption(LangText("  days ", "  jours"));
    RadioDate.SetCaption(LangText("to date ", "à la date"));
    LabelStopYear.SetCaption(LangText("Year of the stop date", "Année de la date d'arrêt"));
    GroupBoxTyped.SetCaption(LangText(" Inputs of the day ", " Données du jour "));
    LabelETo.SetCaption("ETo (mm)");
    LabelRain.SetCaption(LangText("Rain (mm)", "Pluie (mm)"));
    LabelIrri.SetCaption("Irrigation (mm)");
    LabelECwIrri.SetCaption("ECw (dS/m)");
    LabelGDD.SetCaption(LangText("GDD (°C.day)", "DJ (°C.jour)"));
    EditGDD.Hint = LangText("Growing degree-days of the day", "Degrés-jours de croissance du jour");
    GroupBoxDay.SetCaption(LangText(" End of the last day ", " Fin du dernier jour "));
    LabelCCTitle.SetCaption(LangText("Canopy cover", "Couvert végétal"));
    LabelZrTitle.SetCaption(LangText("Root zone", "Zone racinaire"));
    LabelBiomassTitle.SetCaption(LangText("Biomass", "Biomasse"));
    LabelYieldTitle.SetCaption(LangText("Dry yield", "Rendement sec"));
    LabelRainTitle.SetCaption(LangText("Rain", "Pluie"));
    LabelIrriTitle.SetCaption("Irrigation");
    GroupBoxResults.SetCaption(LangText(" Results of the run ", " Résultats de la simulation "));
    OutputButton.SetCaption(LangText("Numerical output", "Données numériques"));
    ObservationsButton.SetCaption(LangText("Field data", "Données de terrain"));
    HarvestButton.SetCaption(LangText("Harvest events", "Récoltes"));
    IrriButton.SetCaption(LangText("Irrigation events", "Applications d'irrigation"));
    UpdateButton.SetCaption(LangText("Update", "Réviser"));
    GroupBoxInputs.SetCaption(LangText(" Input files of the run ", " Fichiers d'entrée de la simulation "));
    DrawInputPicture(ImageClim, "Climate", "Climat");
    DrawInputPicture(ImageCrop, "Crop", "Culture");
    DrawInputPicture(ImageCalendar, "Calendar", "Calendrier");
    DrawInputPicture(ImageManagement, "Management", "Gestion");
    DrawInputPicture(ImageSoil, "Soil", "Sol");
    DrawInputPicture(ImageIni, "Initial", "Initial");
    ShowOffSeasonPicture();
    DrawInputPicture(ImageFieldData, "Field data", "Terrain");
    ImageClim.Hint =
        LangText("Display climate characteristics", "Cliquer pour afficher les caractéristiques climatiques");
    ImageCrop.Hint =
        LangText("Display crop characteristics", "Cliquer pour afficher les paramètres de la culture");
    ImageCalendar.Hint = LangText("Click to display the calendar", "Cliquer pour afficher le calendrier");
    ImageManagement.Hint = LangText("Display irrigation/field management",
                                    "Cliquez pour afficher les caractéristiques de gestion");
    ImageSoil.Hint = LangText("Display soil profile/groundwater characteristics",
                              "Cliquez pour afficher les caractéristiques du sol");
    ImageIni.Hint = LangText("Display initial conditions", "Cliquer pour afficher les conditions initiales");
    ImageOff.Hint =
        LangText("Display off-season conditions", "Cliquer pour afficher les conditions hors saison");
    ImageFieldData.Hint =
        LangText("Click to display the field data", "Cliquer pour afficher les données terrain");
    ProgSettingsButton.SetCaption(LangText("Program settings", "Paramètres programme"));
    StopButton.SetCaption(LangText("STOP", "ARRET"));
    ExitButton.SetCaption(LangText("Main Menu", "Menu Principal"));
    LabelX1.SetCaption(LangText("Exit simulation run", "Sortie de simulation"));
    LabelExit.SetCaption(LangText(" Save output on disk ? ", " Enregistrer résultats sur disque? "));
    RadioButtonSave.SetCaption(LangText("Yes", "Oui "));
    RadioButtonNoSave.SetCaption(LangText("No", "Non "));
    ButtonOutputFiles.SetCaption(LangText("Output files", "Fichiers Output"));
    BitBtnExitS.SetCaption(LangText("Exit run", "Sortie de simulation"));
    BitBtnExitNOS.SetCaption(BitBtnExitS.Caption());
    BitBtnCancel.SetCaption(LangText("Cancel", "Annuler"));
    CheckBoxSeason.SetCaption(LangText("seasonal results", "résultats saisonniers"));
    CheckBoxDay.SetCaption(LangText("daily results", "résultats journalières"));
    CheckBoxEval.SetCaption(LangText("evaluation of simulation results", "évaluation des résultats"));
    const auto& months = Language == 1 ? MonthNamesFR : MonthNamesEN;
    const int month = ToMonthRunBox.ItemIndex();
    ToMonthRunBox.Items.assign(months.begin(), months.end());
    ToMonthRunBox.SetItemIndex(month);
    ShowRunButtonCaption();
    // Relabelling the displays closes the parameter panels and drops their half-made choice: the run
    // button those panels held back is free again, unless another panel is still open.
    const bool selectionWasOpen = Displays.SelectionOpen();
    Displays.SetCaptions();
    if (selectionWasOpen && !Displays.SelectionOpen() && runner_ && !running_ && !ExitPanel.Visible)
        EnableRunButton(true);
    if (runner_) {
        ShowRunLabel(runner_->RunNumber());
        ShowDayProgress();
        ShowDayValues();
    }
}

void TRunMenu::PlaceResultButtons() {
    // The buttons shown fill the group two by two, in their order; the irrigation events' button, whose
    // French caption is long, takes a row of its own.
    int cell = 0;
    for (ui::Button* b : {&OutputButton, &ObservationsButton, &HarvestButton, &UpdateButton, &IrriButton}) {
        if (!b->Visible) continue;
        const bool wide = b->Width > 147;
        if (wide && cell % 2 != 0) ++cell;
        b->SetBounds(8 + (cell % 2) * 147, 24 + (cell / 2) * 32, b->Width, b->Height);
        cell += wide ? 2 : 1;
    }
}

void TRunMenu::EnableRunButton(bool on) {
    ContinueButton.Enabled = on;
    Displays.ShowRunButtonState();
}

void TRunMenu::ShowRunButtonCaption() {
    const RunPhase state = runner_ ? runner_->RunState() : RunState;
    RunState = state;
    switch (state) {
    case RunPhase::NotStarted:
        // The French of the message that asks to start the run first.
        ContinueButton.SetCaption(LangText("START", "COMMENCER"));
        break;
    case RunPhase::Running:
        ContinueButton.SetCaption(LangText("CONTINUE", "CONTINUER"));
        break;
    case RunPhase::RunEnded:
        ContinueButton.SetCaption(LangText("NEXT RUN", "Nr SUIVANT"));
        break;
    default:
        ContinueButton.SetCaption(LangText("REPEAT", "REPETER"));
        break;
    }
}

// ------------------------------------------------------------------------------------------ Activation

void TRunMenu::FormShow(ui::Control&) {
    newShowing_ = true;
}

void TRunMenu::FormActivate(ui::Control&) {
    SetRunCaptions();
    // Activation comes back after every viewer and message opened from the window; only a new showing
    // prepares the run, so the run goes on where the user left it.
    if (!newShowing_) return;
    newShowing_ = false;
    const bool prepared = std::exchange(prepared_, false);
    // A window shown without its opener (the sweeps over every window) prepares the run here; a run that
    // cannot start closes it again.
    if (!prepared && !PrepareRun()) {
        Close();
        ui::MessageDlg(std::exchange(refusal_, std::string()), ui::mtError, ui::mbOK);
        return;
    }
    if (ContinueButton.Enabled) ContinueButton.SetFocus();
}

bool TRunMenu::ShowForRun() {
    refusal_.clear();
    // The stop-date boxes take their items in the window's language before the run sets them.
    SetRunCaptions();
    // The run is prepared before the window opens: a run that cannot start is refused over the window
    // the user is in, and the run window, which would show what it showed last, stays closed.
    if (PrepareRun()) {
        prepared_ = true;
        shownForRun_ = true;
        ShowModal();
        shownForRun_ = false;
        prepared_ = false;
    }
    if (refusal_.empty()) return true;
    ui::MessageDlg(std::exchange(refusal_, std::string()), ui::mtError, ui::mbOK);
    // NEXT RUN or REPEAT was refused after runs that finished: the window closed without its exit panel,
    // so the user is asked its question here, and their outputs go as Main Menu sends them.
    if (runner_) {
        const bool keep =
            ui::MessageDlg(FinishedRunsQuestion(), ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
        if (keep) SettleOutputChoices(evaluationOfFinishedRuns_);
        CloseRunner(keep);
    }
    return false;
}

std::string TRunMenu::FinishedRunsQuestion() const {
    const int count = runner_->RunCount();
    const int finished = runner_->OutputRunCount();
    std::string runs;
    if (count <= 1)
        runs = LangText("Single run ended", "Simulation unique terminée");
    else if (finished == 1)
        runs =
            LangText("Run 1 of ", "Simulation 1 de ") + rt::IntToStr(count) + LangText(" ended", " terminée");
    else
        runs = LangText("Runs 1 to ", "Simulations 1 à ") + rt::IntToStr(finished) +
               LangText(" of ", " de ") + rt::IntToStr(count) + LangText(" ended", " terminées");
    return runs + "\n" + rt::Trim(LabelExit.Caption());
}

bool OpenRunMenu() {
    return RunMenu->ShowForRun();
}

bool TRunMenu::PrepareRun() {
    RunState = RunPhase::NotStarted;
    runFailed_ = false;
    running_ = false;
    SaveOutputs = false;
    ExitPanel.Visible = false;
    StopButton.Enabled = false;
    EnableRunButton(true);
    ExitButton.Enabled = true;
    GroupBoxTyped.Visible = true;
    GroupBoxDay.Visible = true;

    RunToEnd = FileInUse(EToFile) && FileInUse(RainFile);
    RunToLabel.Visible = RunToEnd;
    DayStep = chosenStep_ = Simulation.RunDaysStep;
    EditStep.SetText(rt::FormatInt(DayStep, 6));
    StartDayNr = Simulation.FirstSimDay;
    ToYearRunEdit.Visible = FileInUse(ClimDataSetName);
    const bool multiple = Simulation.IsMultipleRun && FileInUse(MultipleProjectFile);
    LabelProject.SetCaption(LangText("Project: ", "Projet: ") +
                            ShownFileName(multiple ? MultipleProjectFile : ProjectFile));
    ShowStopDate(Simulation.LastSimDay);
    SetStopChoice();
    ShowRunNumber(1);

    Displays.PrepareShowing();
    runner_ = std::make_unique<SeasonRunner>(observer_.get());
    runner_->SetReadAgain([] { return AnyFileInUseChanged(); },
                          [] { RaiseIfRefused(ReadAgainWhatChanged()); });
    try {
        runner_->Activate();
    } catch (const std::exception& e) {
        // The run cannot start on these inputs (a missing climate file, a series shorter than the
        // period or with a record that cannot be read): the caller says which file.
        refusal_ = ui::Application::ExceptionText(e);
        CloseRunner(false);
        return false;
    }
    PanelMultRun.Visible = runner_->RunCount() > 1;
    runLastDays_.clear();
    if (runner_->RunCount() > 1) {
        // The runs the box can name, read once: the runner has just loaded run 1 from the same file.
        try {
            for (const ProjectRunBlock& run :
                 ReadProjectFile(Simulation.IsMultipleRun ? MultipleProjectFileFull : ProjectFileFull).Runs)
                runLastDays_.push_back(run.LastSimDay);
        } catch (const rt::InOutError&) {
            runLastDays_.clear();
        }
    }
    ShowRunEnd();
    ShowRunButtonCaption();
    ShowTypedInputs();
    return true;
}

void TRunMenu::ShowTypedInputs() {
    // The boxes offer the next day's values: its ETo, no rain and no irrigation unless a file gives them.
    EditETo.Enabled = runner_->TypedEToEnabled();
    EditRain.Enabled = runner_->TypedRainEnabled();
    EditIrri.Enabled = runner_->TypedIrrigationEnabled();
    EditECwIrri.Enabled = runner_->TypedIrrigationEnabled();
    if (runner_->CurrentDayNr() > Simulation.LastSimDay) {
        // After the last day there is no coming day.
        for (ui::Edit* edit : {&EditGDD, &EditETo, &EditRain, &EditIrri, &EditECwIrri})
            edit->SetText("");
        return;
    }
    EditGDD.SetText(rt::FormatReal(runner_->DayGDD(), 8, 1));
    EditETo.SetText(rt::FormatReal(DayETo, 5, 1));
    EditRain.SetText(rt::FormatReal(runner_->TypedRainEnabled() ? 0.0 : DayRain, 5, 1));
    EditIrri.SetText(rt::FormatReal(0.0, 5, 1));
    EditECwIrri.SetText(rt::FormatReal(IrrigationWaterECOfDay(), 5, 2));
}

double TRunMenu::IrrigationWaterECOfDay() const {
    // The salinity the engine irrigates with that day.
    return IrrigationWaterEC(runner_ ? runner_->CurrentDayNr() : Simulation.FirstSimDay);
}

void TRunMenu::SetStopChoice() {
    RadioRun.Enabled = RunToEnd;
    if (RunToEnd)
        RadioRun.SetChecked(true);
    else
        RadioDay.SetChecked(true);
}

void TRunMenu::ShowRunNumber(int RunNr) {
    EditRunNrGo.SetText(rt::FormatInt(RunNr, 8));
    ShowRunLabel(RunNr);
    ShowRunEnd();
}

void TRunMenu::ShowRunLabel(int RunNr) {
    const int count = runner_ ? runner_->RunCount() : std::max(1, Simulation.RunCount);
    // The label names the run whose days the window shows: at the end of a run the run number has
    // already moved on to the run the next click loads.
    const RunPhase state = runner_ ? runner_->RunState() : RunPhase::NotStarted;
    int shown = RunNr;
    if (state == RunPhase::RunEnded) shown = RunNr - 1;
    if (state == RunPhase::AllRunsEnded) shown = count;
    std::string text = count > 1 ? LangText("Run ", "Simulation ") + rt::IntToStr(shown) +
                                       LangText(" of ", " de ") + rt::IntToStr(count)
                                 : std::string(LangText("Single run", "Simulation unique"));
    if (state == RunPhase::RunEnded || state == RunPhase::AllRunsEnded)
        text += LangText(" ended", " terminée");
    LabelRunNr.SetCaption(text);
}

// A stop date behind the run now loaded can never be reached again: the boxes offer this run's last day,
// as they do when the window opens. So they do when REPEAT starts the project again: the date of the
// last run would stand beside the first runs as if it were theirs.
void TRunMenu::KeepStopDateInReach() {
    if (stopDate_ < Simulation.FirstSimDay || repeating_) ShowStopDate(Simulation.LastSimDay);
    repeating_ = false;
}

void TRunMenu::ShowStopDate(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    ToDayRunBox.SetItemIndex(d - 1);
    ToMonthRunBox.SetItemIndex(m - 1);
    ToYearRunEdit.SetText(rt::FormatInt(y, 6));
    stopDate_ = DayNr;
}

void TRunMenu::ShowRunEnd() {
    // The run loaded may end later than its file says (a late germination); any other run ends where its
    // file says. At the end of a run the run number has already moved on to the next one.
    const int current = runner_ ? runner_->RunNumber() : 1;
    const RunPhase state = runner_ ? runner_->RunState() : RunPhase::NotStarted;
    const int loaded = state == RunPhase::RunEnded       ? current - 1
                       : state == RunPhase::AllRunsEnded ? static_cast<int>(runLastDays_.size())
                                                         : current;
    const int chosen = rt::ParseInt(rt::Trim(EditRunNrGo.Text())).value_or(current);
    int last = Simulation.LastSimDay;
    if (chosen != loaded && chosen >= 1 && chosen <= static_cast<int>(runLastDays_.size()))
        last = runLastDays_[static_cast<size_t>(chosen - 1)];
    RunToLabel.SetCaption("(" + rt::Trim(DayNumberToText(last)) + ")");
}

void TRunMenu::ShowDayProgress() {
    const int first = Simulation.FirstSimDay, last = Simulation.LastSimDay;
    const int next = runner_ ? runner_->CurrentDayNr() : first;
    const int done = std::clamp(next - first, 0, last - first + 1);
    if (next > last) {
        DayIN.SetCaption(LangText("end of the run", "fin de la simulation"));
    } else {
        DayIN.SetCaption(rt::Trim(DayNumberToText(next)));
    }
    // The plots' page repeats it: the window scrolled on a small screen hides its top.
    Displays.DayINbis.SetCaption(DayIN.Caption());
    LabelDayNr.SetCaption(LangText("days simulated: ", "jours simulés: ") + rt::IntToStr(done) +
                          LangText(" of ", " de ") + rt::IntToStr(last - first + 1));
    GaugeProgress.MinValue = 0;
    GaugeProgress.MaxValue = last - first + 1;
    GaugeProgress.SetProgress(done);
    ShowRunEnd();
    if (runner_ && !runner_->StageText().empty())
        LabelStage.SetCaption(runner_->StageText());
    else
        LabelStage.SetCaption("");
    if (running_) return; // the step in hand was taken at the click: it must not change under the run
    if (next > last) {
        // The run is over: the next one goes by the step the user chose.
        StepToLabel.SetCaption("");
        if (DayStep != chosenStep_) {
            DayStep = chosenStep_;
            EditStep.SetText(rt::FormatInt(DayStep, 6));
        }
        return;
    }
    // The label names the day the run will stand at after the step; a step past the end of the period is
    // cut to the days left, so that the box says what the next click will really run. The step the user
    // chose comes back with the next run.
    const int step = std::clamp(chosenStep_, 1, last + 1 - next);
    if (step != DayStep) {
        DayStep = step;
        EditStep.SetText(rt::FormatInt(DayStep, 6));
    }
    const int target = next + DayStep;
    StepToLabel.SetCaption(LangText(" to ", " à ") + rt::Trim(DayNumberToText(target)));
}

void TRunMenu::ShowDayValues() {
    LabelCC.SetCaption(rt::FormatReal(CanopyCover * 100.0, 0, 1) + " %");
    LabelZr.SetCaption(rt::FormatReal(std::max(RootingDepth, 0.0), 0, 2) + " m");
    LabelBiomass.SetCaption(rt::FormatReal(SeasonTotals[SeasonSum::Biomass], 0, 3) + " t/ha");
    LabelYield.SetCaption(rt::FormatReal(SeasonTotals[SeasonSum::Yield], 0, 3) + " t/ha");
    LabelSumRain.SetCaption(rt::FormatReal(SeasonTotals[SeasonSum::Rain], 0, 1) + " mm");
    LabelSumIrri.SetCaption(rt::FormatReal(SeasonTotals[SeasonSum::Irrigation], 0, 1) + " mm");
}

// ------------------------------------------------------------------------------------------ Stop point

void TRunMenu::RadioRunClick(ui::Control&) {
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

void TRunMenu::CheckStepEdit() {
    const int shown = DayStep;
    // Text that is not a number is refused by the range check below, and the step stays.
    const std::optional<double> number = TypedNumber(EditStep.Text(), std::numeric_limits<int>::max());
    if (number) {
        DayStep = static_cast<int>(rt::Round(*number));
        // Leaving the box with the step cut to the days left in it keeps the step chosen for the next run.
        // The choice is taken before the range message, whose closing shows the window's values again.
        const int typed = std::clamp(DayStep, 1, 400);
        if (!(typed == shown && shown < chosenStep_)) chosenStep_ = typed;
    }
    CheckIntegerRange(DayStep, 1, 400, EditStep, 6);
    // A step longer than the simulation period would only run to its end.
    const int period = std::max(1, Simulation.LastSimDay - Simulation.FirstSimDay + 1);
    if (DayStep > period) {
        DayStep = period;
        EditStep.SetText(rt::FormatInt(DayStep, 6));
    }
    ShowDayProgress();
}

void TRunMenu::EditStepExit(ui::Control&) {
    CheckStepEdit();
}

void TRunMenu::EditStepKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_RETURN) CheckStepEdit();
}

void TRunMenu::ToDayRunBoxClick(ui::Control&) {
    RadioDate.SetChecked(true);
    RunToEnd = false;
}

void TRunMenu::ToDayRunBoxChange(ui::Control&) {
    RadioDate.SetChecked(true);
    RunToEnd = false;
    if (ToDayRunBox.ItemIndex() < 0 || ToMonthRunBox.ItemIndex() < 0) return;
    // A day the chosen month does not have becomes its last day: the month the user chose stays chosen
    // (31 left standing when June is picked must not give 1 July).
    const int year = rt::ParseInt(rt::Trim(ToYearRunEdit.Text())).value_or(1901);
    const int month = ToMonthRunBox.ItemIndex() + 1;
    const int monthDays =
        DateToDayNumber(1, month % 12 + 1, month == 12 ? year + 1 : year) - DateToDayNumber(1, month, year);
    if (ToDayRunBox.ItemIndex() + 1 > monthDays) ToDayRunBox.SetItemIndex(monthDays - 1);
    DateControlsToDayNumber(ToDayRunBox, ToMonthRunBox, ToYearRunEdit, stopDate_);
}

void TRunMenu::ToYearRunEditClick(ui::Control&) {
    ToYearRunEdit.SelectAll();
    RadioDate.SetChecked(true);
    RunToEnd = false;
}

void TRunMenu::ToYearRunEditExit(ui::Control&) {
    if (!FieldHoldsWholeNumber(ToYearRunEdit, MinYear, MaxYear, 6)) return;
    const double typed = TypedNumber(ToYearRunEdit.Text()).value_or(MaxYear);
    const int year = static_cast<int>(rt::Round(std::clamp<double>(typed, MinYear, MaxYear)));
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

void TRunMenu::CheckRunNumberToGo() {
    const int current = runner_ ? runner_->RunNumber() : 1;
    const int count = runner_ ? runner_->RunCount() : 1;
    int typed = rt::ParseInt(rt::Trim(EditRunNrGo.Text())).value_or(current);
    CheckIntegerRange(typed, current, std::max(current, count), EditRunNrGo, 8);
    ShowRunEnd();
}

void TRunMenu::EditRunNrGoExit(ui::Control&) {
    CheckRunNumberToGo();
}

void TRunMenu::EditRunNrGoKeyDown(ui::Control& sender, int& key) {
    if (key == ui::VK_RETURN) EditRunNrGoExit(sender);
}

void TRunMenu::SpinButtonNrRunToGoDownClick(ui::Control&) {
    const int current = runner_ ? runner_->RunNumber() : 1;
    const int shown = rt::ParseInt(rt::Trim(EditRunNrGo.Text())).value_or(current);
    if (shown > current) EditRunNrGo.SetText(rt::FormatInt(shown - 1, 8));
    ShowRunEnd();
    RunToEnd = true;
    RadioRun.SetChecked(true);
}

void TRunMenu::SpinButtonNrRunToGoUpClick(ui::Control&) {
    const int current = runner_ ? runner_->RunNumber() : 1;
    const int count = runner_ ? runner_->RunCount() : 1;
    const int shown = rt::ParseInt(rt::Trim(EditRunNrGo.Text())).value_or(current);
    if (shown < count) EditRunNrGo.SetText(rt::FormatInt(shown + 1, 8));
    ShowRunEnd();
    RunToEnd = true;
    RadioRun.SetChecked(true);
}

// ------------------------------------------------------------------------------------------ Typed inputs

void TRunMenu::EditTypedClick(ui::Control& sender) {
    static_cast<ui::Edit&>(sender).SelectAll();
}

double TRunMenu::TypedValue(ui::Edit& edit, double maximum, int width, int decimals) {
    // As every range-limited field of the program: text that is not a number reads as 0, and a value out
    // of range becomes the limit it passed, with the range message.
    double value = rt::ParseReal(rt::Trim(edit.Text())).value_or(0.0);
    if (!std::isfinite(value)) value = 0.0;
    FieldWidth = width;
    FieldDecimals = decimals;
    MinimumReal = 0.0;
    MaximumReal = maximum;
    CheckRealRange(value, width, decimals, 0.0, maximum, edit);
    return value;
}

void TRunMenu::EditEToExit(ui::Control&) {
    TypedValue(EditETo, 20.0, 5, 1);
}

void TRunMenu::EditRainExit(ui::Control&) {
    TypedValue(EditRain, 999.0, 5, 1);
}

void TRunMenu::EditIrriExit(ui::Control&) {
    TypedValue(EditIrri, 999.0, 5, 1);
}

void TRunMenu::EditECwIrriExit(ui::Control&) {
    const double ECw = TypedValue(EditECwIrri, 50.0, 6, 2);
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
        runFailed_ = true;
        // NEXT RUN or REPEAT could not start the run: it is refused once the window is closed, as a
        // first run is.
        if (runner_->StartRefused()) {
            refusal_ = ui::Application::ExceptionText(e);
            return false;
        }
        const std::string stopped =
            LangText("The simulation stopped on a file error:\n", "La simulation s'est arrêtée sur "
                                                                  "une erreur de fichier:\n") +
            ui::Application::ExceptionText(e);
        // A run that broke off after runs that finished leaves their outputs whole: as for a refused
        // NEXT RUN, the window closes and its opener asks whether they are kept.
        if (runner_->FinishedRunsKept()) {
            refusal_ = stopped;
            return false;
        }
        ui::MessageDlg(stopped, ui::mtError, ui::mbOK);
    } catch (const rt::ConvertError& e) {
        ui::MessageDlg(ui::Application::ExceptionText(e), ui::mtError, ui::mbOK);
    }
    return false;
}

void TRunMenu::ContinueButtonClick(ui::Control&) {
    if (!runner_ || running_) return;
    rep_StopPoint stop;
    if (RadioRun.Checked()) {
        stop.Choice = StopChoice::EndOfRun;
        stop.RunNrToGo = rt::ParseInt(rt::Trim(EditRunNrGo.Text())).value_or(0);
    } else if (RadioDay.Checked()) {
        stop.Choice = StopChoice::DayStep;
        stop.DayStep = DayStep;
    } else {
        stop.Choice = StopChoice::Date;
        stop.StopDayNr = stopDate_;
    }
    if (runner_->StopDateRunsNothing(stop)) {
        // The date holds a day already behind the run (often the date of an earlier run): say so, rather
        // than a click that does nothing.
        const RunPhase state = runner_->RunState();
        const int after = state == RunPhase::Running    ? runner_->CurrentDayNr() - 1
                          : state == RunPhase::RunEnded ? runner_->CurrentDayNr()
                                                        : runner_->StartDayNr();
        ui::ShowMessage(
            LangText("Nothing was simulated: the stop date, ", "Rien n'a été simulé: la date d'arrêt, ") +
            rt::Trim(DayNumberToText(stopDate_)) +
            LangText(", does not lie after ", ", n'est pas après le ") + rt::Trim(DayNumberToText(after)) +
            LangText(".\rChoose a later date, a number of days or the end of the simulation.",
                     ".\rChoisir une date plus tardive, un nombre de jours ou la fin de la simulation."));
        return;
    }
    rep_TypedInputs& typed = runner_->Typed();
    typed.ETo = rt::Trim(EditETo.Text());
    typed.Rain = rt::Trim(EditRain.Text());
    typed.Irrigation = rt::Trim(EditIrri.Text());

    // A click of more than one day hands the buttons over to the stop button until it ends.
    const bool severalDays = stop.Choice != StopChoice::DayStep || DayStep > 1;
    // While the days run the window repaints and takes clicks: only the stop button acts then, so the
    // stop point, the typed values and the files the viewers read stay as the click found them.
    ui::Control* const controls[] = {&GroupBoxStop, &GroupBoxTyped, &GroupBoxResults, &GroupBoxInputs};
    if (severalDays) {
        EnableRunButton(false);
        ExitButton.Enabled = false;
        for (ui::Control* c : controls)
            c->Enabled = false;
        StopButton.Enabled = true;
        StopButton.SetFocus();
    }
    if (runFailed_) runFailed_ = false; // a click after a failure starts the project again
    repeating_ = runner_->RunState() == RunPhase::AllRunsEnded;
    running_ = true;
    const bool done = Guarded([&] { runner_->Continue(stop); });
    running_ = false;
    StopButton.Enabled = false;
    EnableRunButton(!Displays.SelectionOpen());
    ExitButton.Enabled = true;
    for (ui::Control* c : controls)
        c->Enabled = true;
    if (!refusal_.empty()) {
        // Nothing of the earlier run may stand beside the refusal: the window closes, and its opener gives
        // the refusal, then asks whether the outputs of the runs that finished are kept.
        Close();
        return;
    }
    if (!done) runFailed_ = runFailed_ || runner_->OutputsIncomplete();
    if (runner_->StopDateMovedTo() != -9) ShowStopDate(runner_->StopDateMovedTo());
    ShowRunButtonCaption();
    ShowRunNumber(runner_->RunNumber());
    CheckRunNumberToGo();
    ShowDayProgress();
    ShowDayValues();
    ShowTypedInputs();
    Displays.ClickEnded();
    if (Showing() && ContinueButton.Enabled) ContinueButton.SetFocus();
}

void TRunMenu::StopButtonClick(ui::Control&) {
    if (runner_ && running_) runner_->RequestStop();
}

// ------------------------------------------------------------------------------------------ Viewers

int TRunMenu::LastDayReached() const {
    if (!runner_) return Simulation.FirstSimDay - 1;
    const int last = runner_->LastSimulatedDay();
    return last == -9 ? runner_->CurrentDayNr() - 1 : last;
}

void TRunMenu::ShowViewer(const std::function<void()>& open) {
    runner_->WithOutputsClosed(open);
}

void TRunMenu::OutputButtonClick(ui::Control&) {
    if (!runner_) return;
    const int lastDay = LastDayReached();
    const std::string runText = runner_->Outputs().RunText;
    ShowViewer([&] { OpenResultsMenu(lastDay, runText); });
}

void TRunMenu::ObservationsButtonClick(ui::Control&) {
    if (!runner_) return;
    const int day = runner_->CurrentDayNr();
    const double biomass = SeasonTotals[SeasonSum::Biomass];
    const std::string runText = runner_->Outputs().RunText;
    ShowViewer([&] { OpenObsMenu(day, biomass, runText); });
}

void TRunMenu::HarvestButtonClick(ui::Control&) {
    if (!runner_) return;
    // The run whose block the harvest file holds last: the run number moves on as soon as a run ends.
    const int runNr = runner_->Outputs().OutputRunCount;
    const int cuttings = runner_->Cuttings().NrCut;
    ShowViewer([&] { OpenHarvestMenu(runNr, cuttings); });
}

void TRunMenu::IrriButtonClick(ui::Control&) {
    DisplayIrriMenu->ShowModal();
}

void TRunMenu::UpdateButtonClick(ui::Control&) {
    DialogAccepted = false;
    if (!runner_) return;
    const int next = runner_->CurrentDayNr();
    if (runner_->UpdatePending()) {
        ui::ShowMessage(LangText("No access\rvalues are already updated\rCONTINUE simulation",
                                 "Pas d'accès\rles valeurs sont déjà mises à jour\rCONTINUER la simulation"));
        return;
    }
    if (Simulation.FirstSimDay >= next || runner_->FirstDayPending()) {
        ui::ShowMessage(
            LangText("No access\rSTART first simulation", "Pas d'accès\rCOMMENCER d'abord la simulation"));
        return;
    }
    if (Simulation.LastSimDay < next || runner_->RunState() != RunPhase::Running) {
        ui::ShowMessage(LangText("No access\rend of simulation run", "Pas d'accès\rfin de la simulation"));
        return;
    }
    // The stresses of the stop day, as the run shows them.
    const int fertility = runner_->Biomass().DayFertilityStress;
    const int salt =
        RootZoneSalt.KsSalt >= 0.0 ? static_cast<int>(rt::Round((1.0 - RootZoneSalt.KsSalt) * 100.0)) : 0;
    const int weeds =
        CanopyCover > 1e-7 ? static_cast<int>(rt::Round(runner_->Biomass().WeedRelativeCover)) : 0;
    bool accepted = false;
    // The window reads Crop.OUT for its chart.
    ShowViewer([&] { accepted = OpenUpdateSimForm(fertility, salt, weeds); });
    // With only the last day left an update would never be read.
    if (Simulation.LastSimDay <= next) accepted = false;
    runner_->SetUpdatePending(false);
    if (!accepted) return;
    // The revised state is the state of the stop: the window shows it now, not after the next day.
    try {
        runner_->ApplyUpdateNow();
    } catch (const ExchangeFileError& e) {
        ui::MessageDlg(LangText("The update of the conditions was not applied:\n",
                                "La révision des conditions n'a pas été appliquée:\n") +
                           ui::Application::ExceptionText(e),
                       ui::mtError, ui::mbOK);
        return;
    }
    ShowDayValues();
    Displays.ShowRevisedState();
}

void TRunMenu::ProgSettingsButtonClick(ui::Control&) {
    OpenProjectCharMenu(ProjectCharView::RunSettings);
}

void TRunMenu::ShowInputDisplay(const std::function<void()>& show) {
    if (runner_ && !running_) {
        Guarded([this] { runner_->TakeFilesChangedBeforeStart(); });
        if (!refusal_.empty()) {
            Close();
            return;
        }
    }
    show();
}

void TRunMenu::ImageCropClick(ui::Control&) {
    ShowInputDisplay(ShowCropDisplay);
}

void TRunMenu::ImageClimClick(ui::Control&) {
    ShowInputDisplay([] { DisplayClimForm->ShowModal(); });
}

void TRunMenu::ImageSoilClick(ui::Control&) {
    ShowInputDisplay([] { OpenDisplayChoice(DisplayPair::Soil); });
}

void TRunMenu::ImageManagementClick(ui::Control&) {
    ShowInputDisplay([] { OpenDisplayChoice(DisplayPair::Management); });
}

void TRunMenu::ImageIniClick(ui::Control&) {
    ShowInputDisplay([] { OpenDisplayIniForm(IniDisplayOpening::RunWindow); });
}

void TRunMenu::ImageOffClick(ui::Control&) {
    ShowInputDisplay([] { DisplayOffForm->ShowModal(); });
}

void TRunMenu::ImageCalendarClick(ui::Control&) {
    ShowInputDisplay([] { DisplayTheCalendar->ShowModal(); });
}

void TRunMenu::ImageFieldDataClick(ui::Control&) {
    ShowInputDisplay([] { DisplayObsMenu->ShowModal(); });
}

// ------------------------------------------------------------------------------------------ Exit

void TRunMenu::RefreshExitPanel() {
    // Outputs of a run that broke off on a file error are never kept.
    const bool incomplete = runFailed_ || (runner_ && runner_->OutputsIncomplete());
    RadioButtonSave.Enabled = !incomplete;
    if (incomplete) SaveOutputs = false;
    LabelOutputFolder.SetCaption(OutputPath);
    LabelOutputFolder.Visible = SaveOutputs;
    ButtonOutputFiles.Visible = SaveOutputs;
    BitBtnExitS.Visible = SaveOutputs;
    BitBtnExitNOS.Visible = !SaveOutputs;
    PanelYes.Visible = SaveOutputs;
    ImageSave.Visible = SaveOutputs;
    ImageNoSave.Visible = !SaveOutputs;
    ShowOutputChoices();
}

std::string TRunMenu::DailyFilesChoiceText() {
    int n = 0;
    for (int flag = 2; flag <= 10; ++flag)
        n += OutputFilesSelected[flag - 1] ? 1 : 0;
    if (n == 0) {
        // Keeping the daily results with none of their files would keep nothing: all nine are meant.
        for (int flag = 2; flag <= 10; ++flag)
            OutputFilesSelected[flag - 1] = true;
        n = 9;
    }
    if (n == 9) return LangText("(all ", "(tous les ") + std::string("9") + LangText(" files)", " fichiers)");
    return LangText("(only ", "(seulement ") + rt::IntToStr(n) + LangText(" out of ", " sur ") + "9" +
           LangText(" files)", " fichiers)");
}

std::string TRunMenu::EvalFilesChoiceText() {
    if (!OutputFilesSelected[11] && !OutputFilesSelected[12])
        OutputFilesSelected[11] = OutputFilesSelected[12] = true;
    if (OutputFilesSelected[11] && OutputFilesSelected[12])
        return LangText(" (data and statistics)", " (données et statistiques)");
    if (OutputFilesSelected[11]) return LangText(" (only data)", " (seulement les données)");
    return LangText(" (only statistics)", " (seulement les statistiques)");
}

bool TRunMenu::EvaluationPossible() const {
    const bool multiple = runner_ ? runner_->RunCount() > 1 : Simulation.RunCount > 1;
    const bool observations = FileInUse(ObservationsFile);
    return multiple ? observations || AnyEvalDataFile() : observations;
}

bool TRunMenu::AnyEvalDataFile() const {
    const int runs = runner_ ? runner_->RunCount() : std::max(1, Simulation.RunCount);
    for (int n = 1; n <= runs; ++n)
        if (FileExists(SimulPath + "EvalData" + rt::IntToStr(n) + ".OUT")) return true;
    return false;
}

void TRunMenu::SettleOutputChoices(bool evaluationPossible) {
    if (OutputFilesSelected[10]) DailyFilesChoiceText();
    if (evaluationPossible)
        EvalFilesChoiceText();
    else
        OutputFilesSelected[13] = false;
}

void TRunMenu::ShowOutputChoices() {
    const bool possible = EvaluationPossible();
    SettleOutputChoices(possible);
    CheckBoxSeason.SetChecked(OutputFilesSelected[0]);
    CheckBoxDay.SetChecked(OutputFilesSelected[10]);
    LabelNrDayFiles.Visible = OutputFilesSelected[10];
    if (OutputFilesSelected[10]) LabelNrDayFiles.SetCaption(DailyFilesChoiceText());
    CheckBoxEval.Visible = possible;
    PanelDetailsEval.Visible = possible;
    if (possible) LabelDetailsEval.SetCaption(EvalFilesChoiceText());
    CheckBoxEval.SetChecked(OutputFilesSelected[13]);
    // The choice made stands out: green and larger for keeping, red for leaving without.
    for (ui::RadioButton* b : {&RadioButtonSave, &RadioButtonNoSave}) {
        b->Font.Color = ui::clNavy;
        b->Font.Style = 0;
        b->Font.Size = 8;
    }
    ui::RadioButton& chosen = RadioButtonNoSave.Checked() ? RadioButtonNoSave : RadioButtonSave;
    chosen.Font.Style = ui::fsBold;
    chosen.Font.Color = &chosen == &RadioButtonSave ? ui::clGreen : ui::clRed;
    chosen.Font.Size = 10;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&CheckBoxSeason), static_cast<ui::Control*>(&CheckBoxDay)})
        c->Visible = SaveOutputs;
    if (!SaveOutputs) {
        LabelNrDayFiles.Visible = false;
        CheckBoxEval.Visible = false;
        PanelDetailsEval.Visible = false;
    }
}

void TRunMenu::CheckBoxSeasonClick(ui::Control&) {
    OutputFilesSelected[0] = CheckBoxSeason.Checked();
}

void TRunMenu::CheckBoxDayClick(ui::Control&) {
    OutputFilesSelected[10] = CheckBoxDay.Checked();
    LabelNrDayFiles.Visible = CheckBoxDay.Checked();
    if (CheckBoxDay.Checked()) LabelNrDayFiles.SetCaption(DailyFilesChoiceText());
}

void TRunMenu::CheckBoxEvalClick(ui::Control&) {
    OutputFilesSelected[13] = CheckBoxEval.Checked();
    PanelDetailsEval.Visible = CheckBoxEval.Checked();
    if (CheckBoxEval.Checked()) LabelDetailsEval.SetCaption(EvalFilesChoiceText());
}

void TRunMenu::ExitButtonClick(ui::Control&) {
    SaveOutputs = false;
    RadioButtonNoSave.SetChecked(true);
    RefreshExitPanel();
    ExitPanel.Visible = true;
    EnableRunButton(false);
    (SaveOutputs ? BitBtnExitS : BitBtnExitNOS).SetFocus();
}

void TRunMenu::RadioButtonSaveClick(ui::Control&) {
    SaveOutputs = true;
    RefreshExitPanel();
}

void TRunMenu::RadioButtonNoSaveClick(ui::Control&) {
    SaveOutputs = false;
    RefreshExitPanel();
}

void TRunMenu::ButtonOutputFilesClick(ui::Control&) {
    ShowOutputChoices();
    if (!OpenOutputMenu(EvaluationPossible())) {
        RadioButtonNoSave.SetChecked(true);
        SaveOutputs = false;
        RefreshExitPanel();
        return;
    }
    Close();
}

void TRunMenu::BitBtnCancelClick(ui::Control&) {
    ExitPanel.Visible = false;
    EnableRunButton(runner_ != nullptr);
}

void TRunMenu::BitBtnExitClick(ui::Control&) {
    Close();
}

void TRunMenu::FormCloseQuery(ui::Control&, bool& canClose) {
    // The close box while days run: the run stops after the day in hand, the window stays.
    if (running_) {
        if (runner_) runner_->RequestStop();
        canClose = false;
        return;
    }
    // Otherwise it asks as Main Menu does: closing here would throw the outputs away unasked. The exit
    // panel shows its save question and the user leaves from there; a panel already shown keeps the
    // choice made in it.
    if (ClosingByUser()) {
        canClose = false;
        if (!ExitPanel.Visible) ExitButtonClick(ExitButton);
    }
}

void TRunMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    ExitPanel.Visible = false;
    // Runs that finished before a refused NEXT RUN or REPEAT wait for the question the opener asks once
    // it has given the refusal.
    if (!refusal_.empty() && shownForRun_ && runner_ && runner_->FinishedRunsKept()) return;
    CloseRunner(SaveOutputs && !runFailed_);
}

void TRunMenu::CloseRunner(bool keepOutputs) {
    if (!runner_) return;
    std::unique_ptr<SeasonRunner> runner = std::move(runner_);
    try {
        runner->Close(keepOutputs);
    } catch (const rt::InOutError& e) {
        ui::MessageDlg(ui::Application::ExceptionText(e), ui::mtError, ui::mbOK);
    }
}
