// The irrigation editor: opening, modes, the typed fields outside the tables, change tests and exits.
#include "management/windows/IrriUnit.h"

#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/FileHeads.h"
#include "core/Global.h"
#include "core/IrrigationWorkFile.h"
#include "core/TempProcessing.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/CropTemperatures.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "management/windows/IrriDrawings.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>

namespace {

// These numbers are the values of IrrigationMode. The switches treat the unlisted value
// differently: ApplyMode takes its default as generation, ChangeTest takes its default as net
// requirement, and ShowIrrigationDay1 maps a mode outside 0 to 2 to net requirement. A new mode
// needs its own case in each of them.
constexpr int ModeRainfed = 0;
constexpr int ModeSchedule = 1;
constexpr int ModeGeneration = 2;
constexpr int ModeNetRequirement = 3;

// These texts are keys as well as captions: FormActivate compares the trimmed caption of LabelType
// with the first and the last of them to pick the kind of file to create. They stay in English
// whatever the language; LangText supplies the translation for display.
const char* const TypeNetRequirement = "Determination of Net irrigation water requirement";
const char* const TypeSchedule = "Irrigation Schedule";
const char* const TypeGeneration = "Generation of Irrigation Schedule";

// The index is the entry of the water class boxes, the value is the salinity that entry stands
// for: picking entry 2 makes ECwClassChange set 1.5. The number of values also bounds the index
// there.
constexpr std::array<double, 5> ClassValues{0.0, 0.5, 1.5, 2.5, 4.0};

bool HasFile() {
    return FileInUse(IrrigationFile);
}

// The pressed mode stands out by size, weight and colour. ApplyMode first calls this with false
// for the four buttons, then with true for one, so no earlier highlight is left behind.
void SetModeButtonFont(ui::RadioButton& button, bool pressed) {
    button.Font.Size = pressed ? 10 : 8;
    button.Font.Style = pressed ? ui::fsBold : 0u;
    button.Font.Color = pressed ? ui::clNavy : ui::clWindowText;
}

// Two tables hold the same irrigation when their rows give the same days, depths and water salinity (to
// its tenth, as the file writes it): the one rule of every change test of the tables, with a file or
// without one.
bool SameEvents(const std::vector<rep_IrriScheduleEvent>& a, const std::vector<rep_IrriScheduleEvent>& b) {
    // With both ends given for both tables, a different number of rows is already a difference,
    // and rows are compared in order. Salinities of 1.16 and 1.24 both round to 12 tenths and
    // count as equal, while day and depth must match exactly.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.Day == y.Day && x.Depth == y.Depth && rt::Round(10.0 * x.ECw) == rt::Round(10.0 * y.ECw);
    });
}

// Works as SameEvents does, row by row and in order. The criteria that give TimeValue and
// DepthValue their meaning are not part of a row, so callers have to compare them separately.
bool SameRules(const std::vector<rep_IrriGenerationRule>& a, const std::vector<rep_IrriGenerationRule>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.FromDay == y.FromDay && x.TimeValue == y.TimeValue && x.DepthValue == y.DepthValue &&
               rt::Round(10.0 * x.ECw) == rt::Round(10.0 * y.ECw);
    });
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------------------------------

void TIrrigationMenu::FormActivate(ui::Control&) {
    if (!newShowing_) return; // back from a dialog: keep what the user has typed
    newShowing_ = false;
    SetCaptions();
    // The crop temperatures are read before a control is filled with the irrigation. If that fails
    // the window is cancelled, with PendingExit cleared first so that FormClose does not store a
    // half opened editor.
    if (!ReadCropTemperaturesForWindow(cycle_)) {
        PendingExit = false;
        ModalResult = ui::mrCancel;
        return;
    }
    // While filling_ is set, ModeButtonClick and MethodButtonClick return at once, so that
    // checking buttons from here does not hold, swap or reset the tables being filled.
    filling_ = true;
    ShowIrrigationModeAndMethod();
    // Has to follow ShowIrrigationModeAndMethod: it takes the method now shown from the method
    // buttons, which must already stand on the method in use.
    ForgetHeldChoices();
    ShowNetRequirement();
    FillEventGrid(CountScheduleEvents());
    EventGrid.SetRow(1);
    AddButton.Enabled = true;
    AddComboBox.SetItemIndex(0);
    // The Work values are the editor's own copies. Edits change them, and the globals follow when
    // something is stored, so leaving by Cancel drops the edits. They must be set before
    // ShowIrrigationDay1, which checks the criteria buttons from them.
    WorkIrriTimeCriterion = IrriTimeCriterion;
    WorkIrriDepthCriterion = IrriDepthCriterion;
    FillRuleGrid(IrrigationMode);
    ParamGrid.SetRow(1);
    // The water quality fields start from the water of the irrigation's own table, so that events or
    // rules added or assigned next get the water the others have.
    SetECw(TableWaterQuality(IrrigationMode));
    // Basin, border and furrow are kinds of surface irrigation, so they can be chosen only while
    // surface is checked. MethodButtonClick keeps the same rule later.
    RadioBasin.Enabled = RadioBorder.Enabled = RadioFurrow.Enabled = RadioSurface.Checked();
    ShowIrrigationDay1();
    ShowCropPanels();
    DrawThresholds();
    PageControlIrri.SetActivePage(&TabDescription);
    filling_ = false;

    // DialogAccepted serves here as an input: OpenIrrigationMenu sets it to true for the creation
    // of a file and to false for editing, just before the window is shown.
    if (!DialogAccepted) {
        CreatingIrrigationFile = false;
        CloseBoxButton = &SaveButton; // the close box asks about unsaved edits as the exit button does
        SaveButton.SetCaption(LangText("Main Menu", "Menu Principal"));
        SetCaption(LangText(" Irrigation management", " Gestion de l'irrigation"));
        TabDescription.TabVisible = true;
        PageControlIrri.SetActivePage(&TabDescription);
        SaveDiskButton.Visible = IrrigationMode != ModeRainfed;
        CreatePanel.Visible = false;
        SaveButton.SetFocus();
    } else {
        CreatingIrrigationFile = true;
        CloseBoxButton = nullptr; // closing is no "Create": see FormClose
        SaveButton.SetCaption(LangText("Create", "Créer"));
        const std::string type = rt::Trim(LabelType.Caption());
        // The schedule is the fallback: a caption that matches neither of the two types tested
        // below leaves RadioManual chosen.
        ui::RadioButton* button = &RadioManual;
        if (type == TypeNetRequirement) {
            button = &RadioInet;
            SetCaption(LangText(" Create irrigation file (net irrigation requirement)",
                                " Créer un fichier d'irrigation (besoins nets en eau d'irrigation)"));
            LabelTypeDispl.SetCaption(
                LangText(TypeNetRequirement, "Détermination besoin net en eau d'irrigation"));
        } else if (type == TypeGeneration) {
            button = &RadioGenerate;
            SetCaption(LangText(" Create irrigation file (generation of schedule)",
                                " Créer un fichier d'irrigation (génération du calendrier d'irrigation)"));
            LabelTypeDispl.SetCaption(LangText(TypeGeneration, "Génération du calendrier d'irrigation"));
        } else {
            SetCaption(LangText(" Create irrigation file (irrigation schedule)",
                                " Créer un fichier d'irrigation (calendrier d'irrigation)"));
            LabelTypeDispl.SetCaption(LangText(TypeSchedule, "Calendrier d'irrigation"));
        }
        // The button is checked with its handler muted and the handler is then called once by
        // hand. With filling_ still set that call would return early, and the tabs of the chosen
        // mode would not appear.
        filling_ = true;
        button->SetChecked(true);
        filling_ = false;
        ModeButtonClick(*button);
        TabDescription.TabVisible = false;
        // The page is chosen after ModeButtonClick, because ApplyMode hides the mode tabs first
        // and then shows those of the mode: TabInet for net requirement, TabMethod for the two
        // modes with a table.
        PageControlIrri.SetActivePage(button == &RadioInet ? &TabInet : &TabMethod);
        CreatePanel.Visible = true;
        EditFileName.SetText("");
        EditDescription.SetText("");
        // Must stay after ModeButtonClick, as ApplyMode shows this button for every mode but
        // rainfed. A new file is written by the Create button instead.
        SaveDiskButton.Visible = false;
        EditFileName.SetFocus();
    }
    // From here on, closing the window while a file is being created makes FormClose store what
    // was set. Exits that have already dealt with the data clear this flag before they close.
    PendingExit = true;
    BundsButton.Enabled = WorkIrriTimeCriterion == 3;
    CloseAllPanels();
}

// Unlike PageControlIrriChange, this also hides Day1Panel, so a new showing starts with none of
// the side panels open.
void TIrrigationMenu::CloseAllPanels() {
    for (ui::Panel* p : std::initializer_list<ui::Panel*>{
             &InfoMethodPanel, &CropPanel1, &CropPanel2, &PlotPanel, &ThresholdPanel, &BundPanel, &Day1Panel})
        p->Visible = false;
}

void TIrrigationMenu::ShowIrrigationModeAndMethod() {
    EditIrriFile.SetText(ShownFileName(IrrigationFile));
    IrriDescriptionEdit.SetText(IrrigationDescription);
    LabelIrriMode.SetCaption(IrrigationModeText(IrrigationMode));
    // Rainfed cropping resets the method and wetted surface in the globals themselves, not in work
    // copies, before the controls are filled from them. The buttons and the box then show
    // sprinkler and 100 %.
    if (IrrigationMode == ModeRainfed) {
        IrrigationMethod = IrrigationSprinkler;
        ProgramSettings.WettedSurfaceSeason = 100;
    }
    SetMethodButtons(IrrigationMethod);
    // The entries of the box are steps of ten percent, starting at 0 %: a wetted surface of 80
    // gives entry 8 and a gauge of 80. EditorSettings turns the entry back by multiplying by 10.
    const int entry = static_cast<int>(rt::Round(ProgramSettings.WettedSurfaceSeason / 10.0));
    fwComboBox.SetItemIndex(entry);
    fwGauge.SetProgress(10 * entry);
    // A starting value only. FormActivate replaces it with the water of the table once the grids
    // are filled.
    SetECw(0.0);
    // Bund height is shown with two decimals, so a height below 0.01 m counts as no bunds and the
    // three texts for that case take the place of the value.
    if (FieldManagement.BundHeight >= 0.01) {
        LabelBundValue.SetCaption(rt::Trim(rt::FormatReal(FieldManagement.BundHeight, 6, 2)) +
                                  LangText(" meter", " mètre"));
        LabelBundHeight.Visible = LabelBundValue.Visible = true;
        LabelBundNone1.Visible = LabelBundNone2.Visible = LabelBundNone3.Visible = false;
    } else {
        LabelBundHeight.Visible = LabelBundValue.Visible = false;
        LabelBundNone1.Visible = LabelBundNone2.Visible = LabelBundNone3.Visible = true;
    }
    WorkIrrigationDay1 = IrrigationDay1;
}

// The counterpart of ReadMethodControls, and the two must keep the same codes. Methods 0, 1 and 3
// need two buttons, surface and its kind; any code not listed is shown as sprinkler.
void TIrrigationMenu::SetMethodButtons(int Method) {
    switch (Method) {
    case 0:
        RadioSurface.SetChecked(true);
        RadioBasin.SetChecked(true);
        break;
    case 1:
        RadioSurface.SetChecked(true);
        RadioBorder.SetChecked(true);
        break;
    case 2:
        RadioDrip.SetChecked(true);
        break;
    case 3:
        RadioSurface.SetChecked(true);
        RadioFurrow.SetChecked(true);
        break;
    default:
        RadioSprinkler.SetChecked(true);
        break;
    }
}

void TIrrigationMenu::ShowNetRequirement() {
    // Set before the markers are drawn, since ShowNetRequirementMarkers takes its depletion from
    // this work value and not from the edit field.
    WorkAllowableDepletion = ProgramSettings.NetIrriDepletion;
    PercRAWEdit.SetText(rt::FormatInt(WorkAllowableDepletion, 6));
    ShowNetRequirementMarkers();
}

void TIrrigationMenu::ShowIrrigationDay1() {
    const bool named = HasFile();
    // The order matters: the array is indexed by the mode number, so RadioGenerate stands at 2 and
    // RadioInet at 3.
    ui::RadioButton* modes[] = {&RadioNO, &RadioManual, &RadioGenerate, &RadioInet};
    const int mode = IrrigationMode >= ModeRainfed && IrrigationMode <= ModeGeneration ? IrrigationMode
                                                                                       : ModeNetRequirement;
    modes[mode]->SetChecked(true);
    // Called directly, because the click handler is muted while the window is being filled. It
    // hides the description fields for most modes, so the visibility set for a named file further
    // down must come after it.
    ApplyMode(mode);
    ShowCriteriaButtons();
    ShowReferenceTexts();

    // A named file keeps its mode, so the choice of mode is replaced by the file's name,
    // description and fixed mode text. That is why ChangeTest can rely on IrrigationMode instead
    // of the pressed button.
    ModePanel.Visible = !named;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &LabelFile, &EditIrriFile, &LabelDescription, &IrriDescriptionEdit, &ImageFile, &LabelModeTitle,
             &LabelModeFixed, &LabelModeExplain})
        c->Visible = named;
    LabelModeFixed.SetCaption(IrrigationModeText(IrrigationMode));
    // Rainfed and net requirement get an empty explanation, so a text from an earlier showing does
    // not stay behind.
    LabelModeExplain.SetCaption(mode == ModeSchedule     ? LabelManualExplain.Caption()
                                : mode == ModeGeneration ? LabelGenerateExplain.Caption()
                                                         : std::string());
}

// The mode page as a click on a mode button leaves it.
void TIrrigationMenu::ApplyMode(int Mode) {
    // Everything that belongs to a single mode is switched off first and each case turns on its
    // own part. A control added for one mode has to be hidden here too, or it stays visible after
    // a change of mode.
    for (ui::RadioButton* r : {&RadioNO, &RadioInet, &RadioManual, &RadioGenerate})
        SetModeButtonFont(*r, false);
    TabMethod.TabVisible = TabEvents.TabVisible = TabParam.TabVisible = TabInet.TabVisible = false;
    LabelDescription.Visible = IrriDescriptionEdit.Visible = false;
    ImageRainfed.Visible = ImageQuestion.Visible = false;
    ThresholdPanel.Visible = false;
    switch (Mode) {
    case ModeRainfed:
        SetModeButtonFont(RadioNO, true);
        ImageRainfed.Visible = true;
        SaveDiskButton.Visible = false;
        break;
    case ModeNetRequirement:
        SetModeButtonFont(RadioInet, true);
        TabInet.TabVisible = true;
        ImageQuestion.Visible = true;
        SaveDiskButton.Visible = true;
        break;
    case ModeSchedule:
        SetModeButtonFont(RadioManual, true);
        TabMethod.TabVisible = TabEvents.TabVisible = true;
        // The description was hidden above for all modes; a schedule from a file gets it back.
        if (HasFile()) {
            LabelDescription.Visible = IrriDescriptionEdit.Visible = true;
            ImageFile.Visible = true;
        }
        SaveDiskButton.Visible = true;
        ShowReferenceTexts();
        break;
    default:
        SetModeButtonFont(RadioGenerate, true);
        TabMethod.TabVisible = TabParam.TabVisible = true;
        SaveDiskButton.Visible = true;
        break;
    }
    LabelIrriMode.SetCaption(IrrigationModeText(Mode));
    // For rainfed the button is hidden, so its caption can be left as it was.
    if (Mode != ModeRainfed)
        SaveDiskButton.SetCaption(HasFile() ? LangText("Save as", "Enregistrer sous")
                                            : LangText("Save on disk", "Enregistrer"));
}

void TIrrigationMenu::ModeButtonClick(ui::Control&) {
    if (filling_) return;
    ApplyMode(PressedMode());
}

// Rainfed is the answer when none of the other three buttons is checked, so the result is always
// one of the four modes.
int TIrrigationMenu::PressedMode() const {
    if (RadioInet.Checked()) return ModeNetRequirement;
    if (RadioManual.Checked()) return ModeSchedule;
    if (RadioGenerate.Checked()) return ModeGeneration;
    return ModeRainfed;
}

// Gives the codes that SetMethodButtons understands. Surface checked without a kind falls through
// to 4, the same answer as sprinkler.
int TIrrigationMenu::ReadMethodControls() const {
    if (RadioDrip.Checked()) return 2;
    if (RadioSurface.Checked()) {
        if (RadioBasin.Checked()) return 0;
        if (RadioBorder.Checked()) return 1;
        if (RadioFurrow.Checked()) return 3;
    }
    return 4;
}

void TIrrigationMenu::ShowCriteriaButtons() {
    // The former value is put back rather than false, because this runs both during the filling of
    // the window, where the handlers must stay muted afterwards, and from MethodButtonClick, where
    // they are live.
    const bool was = filling_;
    filling_ = true;
    (WorkIrriTimeCriterion == 0   ? RadioFixedTime
     : WorkIrriTimeCriterion == 1 ? RadioDepletion
     : WorkIrriTimeCriterion == 3 ? RadioWaterBunds
                                  : RadioRAW)
        .SetChecked(true);
    (WorkIrriDepthCriterion == 1 ? RadioFixedDepth : RadioFC).SetChecked(true);
    filling_ = was;
}

// Run at each new showing, so that choices held for the methods of an earlier irrigation are not
// given back to this one. The method buttons must already be set.
void TIrrigationMenu::ForgetHeldChoices() {
    shownMethod_ = ReadMethodControls();
    heldOfMethod_.clear();
    heldRules_.clear();
    beforeBunds_ = {-1, -1};
    heldDay1_ = -9;
    heldCutEvents_.clear();
}

// A method new to the showing takes its own wetted surface and first rule; a method picked back gives back
// what the editor held for it (as the file gave it, or as the user left it), its criteria too.
void TIrrigationMenu::MethodButtonClick(ui::Control&) {
    if (filling_) return;
    RadioBasin.Enabled = RadioBorder.Enabled = RadioFurrow.Enabled = RadioSurface.Checked();
    const int method = ReadMethodControls();
    // Clicking the method already shown must change nothing; otherwise the table would be held and
    // replaced although the method is the same.
    if (method == shownMethod_) return;
    // Held under the old method, so this must run before shownMethod_ changes. Going from furrow
    // at entry 8 to drip stores 8 and both criteria under 3 and shows entry 3; clicking furrow
    // again restores the 8 and its criteria.
    heldOfMethod_[shownMethod_] = {fwComboBox.ItemIndex(), WorkIrriTimeCriterion, WorkIrriDepthCriterion};
    HoldRuleTable();
    shownMethod_ = method;
    int entry = method == 2 ? 3 : method == 3 ? 8 : 10; // drip 30 %, furrow 80 %, else 100 %
    if (const auto held = heldOfMethod_.find(method); held != heldOfMethod_.end()) {
        entry = held->second[0];
        WorkIrriTimeCriterion = held->second[1];
        WorkIrriDepthCriterion = held->second[2];
        ShowCriteriaButtons();
    }
    fwComboBox.SetItemIndex(entry);
    // A box with nothing selected gives entry -1, which the gauge shows as 0 instead of -10.
    fwGauge.SetProgress(10 * std::max(0, entry));
    // The default first rule is set only when no table was held for this method, so rules the user
    // left behind are not overwritten.
    if (!GiveBackRuleTable()) ResetRules();
}

void TIrrigationMenu::fwComboBoxChange(ui::Control&) {
    fwGauge.SetProgress(10 * std::max(0, fwComboBox.ItemIndex()));
}

void TIrrigationMenu::PageControlIrriChange(ui::Control&) {
    for (ui::Panel* p : std::initializer_list<ui::Panel*>{&InfoMethodPanel, &CropPanel1, &CropPanel2,
                                                          &PlotPanel, &ThresholdPanel, &BundPanel})
        p->Visible = false;
}

// ---------------------------------------------------------------------------------------------------
// Water quality and allowable depletion
// ---------------------------------------------------------------------------------------------------

void TIrrigationMenu::SetECw(double Value) {
    // The one place that sets the value and both pairs of controls together. The fields show one
    // decimal, while the work value keeps what was passed in.
    WorkIrriECw = Value;
    const std::string text = rt::FormatReal(Value, 6, 1);
    EditECw.SetText(text);
    EditECwBis.SetText(text);
    ComboBoxECw.SetItemIndex(IrrigationWaterClass(Value));
    ComboBoxECwBis.SetItemIndex(IrrigationWaterClass(Value));
}

void TIrrigationMenu::ReadECwField(ui::Edit& Field) {
    double value = 0.0;
    // Text that is no number counts as 0.0. The range check runs before the value is taken over,
    // and the twin field copies the text last, so both fields show the same text afterwards.
    if (!rt::TryStrToFloat(rt::Trim(Field.Text()), value)) value = 0.0;
    CheckRealRange(value, 6, 1, 0.0, 15.0, Field);
    WorkIrriECw = value;
    ComboBoxECw.SetItemIndex(IrrigationWaterClass(value));
    ComboBoxECwBis.SetItemIndex(IrrigationWaterClass(value));
    (&Field == &EditECw ? EditECwBis : EditECw).SetText(Field.Text());
}

void TIrrigationMenu::ECwEditExit(ui::Control& sender) {
    ReadECwField(static_cast<ui::Edit&>(sender));
}

void TIrrigationMenu::ECwSpinUp(ui::Control&) {
    // Compared in whole tenths, because repeated steps of 0.1 do not add up exactly in binary:
    // 14.96 already counts as 150 and stops. From 14.94 the step would give 15.04, which the
    // minimum cuts to 15.0.
    if (rt::Round(10.0 * WorkIrriECw) >= 150) return;
    SetECw(std::min(15.0, WorkIrriECw + 0.1));
}

void TIrrigationMenu::ECwSpinDown(ui::Control&) {
    // The same test at the lower end: 0.04 rounds to 0 tenths and stops, while 0.06 still steps
    // down and is held at 0.0 instead of turning negative.
    if (rt::Round(10.0 * WorkIrriECw) <= 0) return;
    SetECw(std::max(0.0, WorkIrriECw - 0.1));
}

void TIrrigationMenu::ECwClassChange(ui::Control& sender) {
    const int index = static_cast<ui::ComboBox&>(sender).ItemIndex();
    // A box without a selection gives -1, which must not be used as an index.
    if (index < 0 || index >= static_cast<int>(ClassValues.size())) return;
    SetECw(ClassValues[static_cast<size_t>(index)]);
}

// Leaves the edit field alone, so a caller that changes the value by itself, like the spin
// buttons, has to write the text as well.
void TIrrigationMenu::SetAllowableDepletion(int Value) {
    WorkAllowableDepletion = Value;
    ShowNetRequirementMarkers();
}

void TIrrigationMenu::ReadPercRAW() {
    int value = 0;
    // Text that is no whole number falls back to 50 before the range check, so a typing error does
    // not stop the exit from the field.
    if (!rt::TryStrToInt(rt::Trim(PercRAWEdit.Text()), value)) value = 50;
    CheckIntegerRange(value, limits::NetIrrigationDepletion.LowWhole(),
                      limits::NetIrrigationDepletion.HighWhole(), PercRAWEdit, 6);
    SetAllowableDepletion(value);
}

void TIrrigationMenu::PercRAWEditExit(ui::Control&) {
    ReadPercRAW();
}

void TIrrigationMenu::SpinButton1UpClick(ui::Control&) {
    // The spin buttons keep the value within 0 to 100 by doing nothing at the ends.
    if (WorkAllowableDepletion >= 100) return;
    PercRAWEdit.SetText(rt::FormatInt(WorkAllowableDepletion + 1, 6));
    SetAllowableDepletion(WorkAllowableDepletion + 1);
}

void TIrrigationMenu::SpinButton1DownClick(ui::Control&) {
    if (WorkAllowableDepletion <= 0) return;
    PercRAWEdit.SetText(rt::FormatInt(WorkAllowableDepletion - 1, 6));
    SetAllowableDepletion(WorkAllowableDepletion - 1);
}

// ---------------------------------------------------------------------------------------------------
// Change tests
// ---------------------------------------------------------------------------------------------------

rep_IrriEditorSettings TIrrigationMenu::EditorSettings() const {
    // Gathers what the window shows, from the controls and the work values and not from the
    // globals, so a file can be written before or after the globals are stored with the same
    // result.
    rep_IrriEditorSettings s;
    s.Method = ReadMethodControls();
    s.WettedSurface = 10 * std::max(0, fwComboBox.ItemIndex());
    s.Day1 = WorkIrrigationDay1;
    s.AllowableDepletion = WorkAllowableDepletion;
    s.TimeCriterion = WorkIrriTimeCriterion;
    s.DepthCriterion = WorkIrriDepthCriterion;
    return s;
}

bool TIrrigationMenu::ScheduleChanged() {
    // A file from before version 3.2 counts as changed whatever the user did. Rounding tenths
    // avoids a comparison of fractions: 3.1 gives 31 and is older, 3.2 gives 32 and is not.
    if (rt::Round(10.0 * ReadFileVersion(IrrigationFileFull)) < 32) return true;
    if (IrriDescriptionEdit.Text() != IrrigationDescription) return true;
    if (ReadMethodControls() != IrrigationMethod) return true;
    if (10 * fwComboBox.ItemIndex() != ProgramSettings.WettedSurfaceSeason) return true;
    if (IrrigationDay1 != WorkIrrigationDay1) return true;
    // Left for last because it reads the file and converts the grid. A cell that holds no number
    // raises rt::InOutError here, which SaveButtonClick takes as a change.
    return !SameEvents(LoadIrrigationEvents(IrrigationFileFull, WorkIrriECw),
                       EventsOfGrid(IrrigationFileFull));
}

bool TIrrigationMenu::NetRequirementChanged() {
    // Only the depletion and the description count for this mode; the method and wetted surface
    // are not compared.
    return ProgramSettings.NetIrriDepletion != WorkAllowableDepletion ||
           IrriDescriptionEdit.Text() != IrrigationDescription;
}

bool TIrrigationMenu::RulesChanged() {
    if (rt::Round(10.0 * ReadFileVersion(IrrigationFileFull)) < 32) return true;
    if (IrriDescriptionEdit.Text() != IrrigationDescription) return true;
    if (ReadMethodControls() != IrrigationMethod) return true;
    if (10 * fwComboBox.ItemIndex() != ProgramSettings.WettedSurfaceSeason) return true;
    // The criteria decide what the values in the rules mean, so equal numbers under another
    // criterion are still a change. They are compared here because SameRules looks at the rows
    // alone.
    if (IrriTimeCriterion != WorkIrriTimeCriterion || IrriDepthCriterion != WorkIrriDepthCriterion)
        return true;
    const auto file = LoadIrrigationRules(IrrigationFileFull, WorkIrriECw);
    // Only the rows from the first as long as they hold a from day count here.
    std::vector<IrriRuleCells> rows;
    // Row 0 is left out, and reading stops at the first empty day cell: with rows 1, 2 and 4
    // filled and row 3 empty, row 4 does not count.
    for (int r = 1; r < ParamGrid.RowCount() && !rt::Trim(ParamGrid.Cells(1, r)).empty(); ++r)
        rows.push_back(
            {ParamGrid.Cells(1, r), ParamGrid.Cells(2, r), ParamGrid.Cells(3, r), ParamGrid.Cells(4, r)});
    return !SameRules(file, IrrigationRulesFromCells(rows, IrrigationFileFull));
}

bool TIrrigationMenu::ChangeTest() {
    // Goes by the mode of the irrigation in use, not by the pressed button. The table tests can
    // raise rt::InOutError, so the caller has to catch it.
    switch (IrrigationMode) {
    case ModeRainfed:
        return false;
    case ModeSchedule:
        return ScheduleChanged();
    case ModeGeneration:
        return RulesChanged();
    default:
        return NetRequirementChanged();
    }
}

// ---------------------------------------------------------------------------------------------------
// Storing and writing
// ---------------------------------------------------------------------------------------------------

bool TIrrigationMenu::SaveAndTake(const std::string& FullName, const std::function<void()>& Store) {
    // A filled result means the save was refused. The reason is shown here, so callers need only
    // stay in the window when this returns false.
    const EnvironmentResult refused = SaveEditedFileAsked(IrrigationSave(FullName, Store));
    if (refused) ShowRefusal(*refused);
    return !refused;
}

EditorSave TIrrigationMenu::IrrigationSave(const std::string& FullName, const std::function<void()>& Store) {
    return EditorSaveOf(EnvironmentKind::Irrigation, FullName, [this, Store](const std::string& Path) {
        // Store may be empty, when there is nothing to take over before writing. It runs inside
        // the write step and ahead of the file, so that the state is changed only when the save is
        // really carried out.
        if (Store) Store();
        SaveToFile(Path);
    });
}

void TIrrigationMenu::SaveToFile(const std::string& FullName) {
    // The table to write is chosen by IrrigationMode, so a caller that writes another mode must
    // set it first, as SaveDiskButtonClick does. Net requirement and rainfed pass two empty
    // tables.
    const std::vector<rep_IrriScheduleEvent> events =
        IrrigationMode == ModeSchedule ? EventsOfGrid(FullName) : std::vector<rep_IrriScheduleEvent>{};
    const std::vector<rep_IrriGenerationRule> rules =
        IrrigationMode == ModeGeneration ? RulesOfGrid(FullName) : std::vector<rep_IrriGenerationRule>{};
    ::SaveIrrigationFile(FullName, EditorSettings(), events, rules);
}

void TIrrigationMenu::StoreRainfed() {
    // Also the base of StoreNetRequirement: it drops the file names and resets the first day and
    // the season's water salinity, which both modes without a table need.
    IrrigationDay1 = -9;
    IrrigationMode = ModeRainfed;
    IrrigationMethod = ReadMethodControls();
    ProgramSettings.WettedSurfaceSeason = 10 * std::max(0, fwComboBox.ItemIndex());
    Simulation.IrriECwSeason = 0.0;
    IrrigationFile = NoFileName;
    IrrigationFileFull = NoFileName;
    IrrigationDescription = LangText("Rainfed cropping", "Culture pluviale");
}

void TIrrigationMenu::StoreNetRequirement() {
    // Must come first, since it sets the rainfed mode and description that the lines below
    // replace.
    StoreRainfed();
    IrrigationMode = ModeNetRequirement;
    ProgramSettings.NetIrriDepletion = WorkAllowableDepletion;
    IrrigationDescription = LangText("Determination of Net irrigation water requirement",
                                     "Détermination de besoin net en eau d'irrigation");
}

bool TIrrigationMenu::StoreGenerationRules() {
    // Returns false when the first rule is refused, and leaves the grid reset. Nothing has been
    // stored at that point, so a second call works on the default rule.
    if (!CheckFirstRule()) {
        ResetRules();
        return false;
    }
    // The grid is converted before the settings are stored, so a cell that holds no number raises
    // its error while the globals are still untouched.
    const std::vector<rep_IrriGenerationRule> rules = RulesOfGrid(IrrigationWorkFileName());
    StoreTableSettings(ModeGeneration);
    SaveGenerationRules(IrrigationWorkFileName(), rules);
    return true;
}

void TIrrigationMenu::StoreSchedule() {
    // Converted first for the same reason as the rules: an error in a cell must come before
    // StoreTableSettings changes the irrigation in use.
    const std::vector<rep_IrriScheduleEvent> events = EventsOfGrid(IrrigationWorkFileName());
    StoreTableSettings(ModeSchedule);
    ::SaveIrrigationFile(IrrigationWorkFileName(), EditorSettings(), events, {});
}

void TIrrigationMenu::StorePressedMode(bool NewFileAbandoned) {
    switch (PressedMode()) {
    case ModeRainfed:
        StoreRainfed();
        break;
    case ModeNetRequirement:
        StoreNetRequirement();
        break;
    // When a new file is abandoned the window is closing, so the store is tried once more with the
    // reset rules. On a normal exit the refusal stands and nothing is stored.
    case ModeGeneration:
        // Refused, the rules are reset to the default first rule.
        if (!StoreGenerationRules() && NewFileAbandoned) StoreGenerationRules();
        break;
    default:
        // A new schedule that is abandoned leaves rainfed cropping behind; its events are not
        // kept.
        if (NewFileAbandoned)
            StoreRainfed();
        else
            StoreSchedule();
        break;
    }
}

void TIrrigationMenu::StoreTableSettings(int Mode) {
    // The first day has a meaning for a schedule only; generation stores -9, as rainfed does.
    IrrigationDay1 = Mode == ModeSchedule ? WorkIrrigationDay1 : -9;
    IrrigationMode = Mode;
    IrrigationMethod = ReadMethodControls();
    ProgramSettings.WettedSurfaceSeason = 10 * std::max(0, fwComboBox.ItemIndex());
    IrrigationFile = NoFileName;
    IrrigationFileFull = NoFileName;
    if (Mode == ModeSchedule) {
        IrrigationDescription = LangText("Irrigation Schedule", "Calendrier d'irrigation");
    } else {
        // Stored for generation alone, so storing a schedule leaves the criteria in use as they
        // were.
        IrriTimeCriterion = WorkIrriTimeCriterion;
        IrriDepthCriterion = WorkIrriDepthCriterion;
        IrrigationDescription =
            LangText("Generation of Irrigation Schedule", "Génération du calendrier d'irrigation");
    }
}

bool TIrrigationMenu::TablesDifferFromWorkFile(int Mode) const {
    try {
        // The fit is tested first, and a work file made for another mode is not loaded at all. For
        // generation it must also fit both criteria, since rules with the same numbers mean
        // something else under others.
        if (Mode == ModeSchedule)
            return !IrrigationWorkFileFits(ModeSchedule, 0, 0) ||
                   !SameEvents(LoadIrrigationEvents(IrrigationFileInUse(), WorkIrriECw),
                               EventsOfGrid(IrrigationWorkFileName()));
        return !IrrigationWorkFileFits(ModeGeneration, WorkIrriTimeCriterion, WorkIrriDepthCriterion) ||
               !SameRules(LoadIrrigationRules(IrrigationFileInUse(), WorkIrriECw),
                          RulesOfGrid(IrrigationWorkFileName()));
    } catch (const rt::InOutError&) {
        // A cell that holds no number, or a work file that cannot be read, differs from what is held.
        return true;
    }
}

bool TIrrigationMenu::CreateFile(int Mode) {
    std::string name = rt::Trim(EditFileName.Text());
    // Nothing is converted or stored until the name is accepted; a refused name puts the user back
    // in the field with the window open.
    if (!ValidNewFileName(DataPath, name, "IRR", false)) {
        EditFileName.SetFocus();
        return false;
    }
    // The tables are converted before anything is stored, so a cell that holds no number changes nothing.
    const std::string full = DataPath + name + ".IRR";
    const auto events = Mode == ModeSchedule ? EventsOfGrid(full) : std::vector<rep_IrriScheduleEvent>{};
    const auto rules = Mode == ModeGeneration ? RulesOfGrid(full) : std::vector<rep_IrriGenerationRule>{};
    // The write step clears this salinity for a net requirement file. It is the editor's own
    // value, so it is kept here and put back by hand when the save is refused.
    const double ecwBefore = WorkIrriECw;
    const EnvironmentResult refused =
        SaveEditedFile(EditorSaveOf(EnvironmentKind::Irrigation, full, [&](const std::string& Path) {
            // The globals are set inside the write step, so a save refused before it leaves them
            // alone. The mode and file names are in place before the file is written.
            IrrigationMode = Mode;
            if (Mode == ModeNetRequirement) {
                WorkIrriECw = 0.0;
                Simulation.IrriECwSeason = 0.0;
            }
            IrrigationFile = name + ".IRR";
            IrrigationFileFull = full;
            IrrigationDescription = EditDescription.Text();
            ::SaveIrrigationFile(Path, EditorSettings(), events, rules);
        }));
    if (refused) {
        WorkIrriECw = ecwBefore;
        ShowRefusal(*refused);
        return false;
    }
    // The selection list may be open behind this window and must show the new file; the pointer is
    // tested because the list need not exist.
    if (SelectSimpleMenu) SelectSimpleMenu->FileListBox1.Update();
    return true;
}

bool TIrrigationMenu::CreateScheduleFile() {
    return CreateFile(ModeSchedule);
}

bool TIrrigationMenu::CreateNetRequirementFile() {
    return CreateFile(ModeNetRequirement);
}

bool TIrrigationMenu::CreateGenerationFile() {
    return CreateFile(ModeGeneration);
}

// ---------------------------------------------------------------------------------------------------
// Exits
// ---------------------------------------------------------------------------------------------------

void TIrrigationMenu::Leave() {
    // Cleared before Close, so that FormClose returns at once and does not store the editor a
    // second time or against the user's choice.
    PendingExit = false;
    Close();
}

void TIrrigationMenu::SaveButtonClick(ui::Control&) {
    // Three ways out: an irrigation with a file is compared with it and saved on request, one
    // without a file goes to LeaveWithoutFile, and a new one is created from the pressed mode.
    if (HasFile()) {
        // The question first: a table the file cannot hold (a cell emptied) is an edit, refused by the
        // save on Yes, and No leaves it.
        bool changed = true;
        try {
            changed = ChangeTest();
        } catch (const rt::InOutError&) {
            // A cell that holds no number differs from the file.
        }
        // Leaving after No and leaving with nothing to save both get past the Stay test, so the No
        // is noted separately for the version test below.
        bool answeredNo = false;
        const auto storeDescription = [this] { IrrigationDescription = IrriDescriptionEdit.Text(); };
        EditorExitStep exit{SaveTarget::Irrigation, changed,
                            [this, storeDescription] {
                                // A refused save leaves the irrigation in use with its own description,
                                // and the window.
                                return SaveAndTake(IrrigationFileFull, storeDescription);
                            },
                            [&answeredNo] { answeredNo = true; }};
        exit.Written = [this, storeDescription] {
            return std::vector<EditorSave>{IrrigationSave(IrrigationFileFull, storeDescription)};
        };
        if (LeaveEditor(exit) == EditorLeaving::Stay) return;
        if (answeredNo && (IrrigationMode == ModeSchedule || IrrigationMode == ModeGeneration) &&
            rt::Round(10.0 * ReadFileVersion(IrrigationFileFull)) < 32) {
            // A file of a version before 3.2 is brought to the current layout all the same, and taken
            // as the loader now reads it.
            if (!SaveAndTake(IrrigationFileFull)) return;
        }
        Leave();
        return;
    }
    if (!CreatingIrrigationFile) {
        LeaveWithoutFile();
        return;
    }
    // Rainfed needs no file and always succeeds. For the other modes a refused name or save gives
    // false, and the window stays open with the input as it is.
    bool done = true;
    switch (PressedMode()) {
    case ModeRainfed:
        StoreRainfed();
        break;
    case ModeNetRequirement:
        IrrigationDay1 = -9;
        done = CreateNetRequirementFile();
        break;
    case ModeGeneration:
        IrrigationDay1 = -9;
        done = CreateGenerationFile();
        break;
    default:
        done = CreateScheduleFile();
        break;
    }
    if (done) Leave();
}

// Without a file, by the one exit step: the close box asks whether to keep the irrigation; then the rules
// are checked and the irrigation taken as one transition.
void TIrrigationMenu::LeaveWithoutFile() {
    const int mode = PressedMode();
    const auto store = [this] { StorePressedMode(false); };
    // The tables held without a file live in the work file, which the state does not show: they are an
    // edit when what the exit would write there differs from what it holds. The rest is the state's.
    const bool tables = mode == ModeSchedule || mode == ModeGeneration;
    // For the two table modes only StoreTableSettings is tried out, because the full store would
    // also write the work file that TablesDifferFromWorkFile has to compare with. A different mode
    // is a change by itself and skips both tests.
    const bool changed =
        mode != IrrigationMode || (tables ? ApplyingChanges([this, mode] { StoreTableSettings(mode); }) ||
                                                TablesDifferFromWorkFile(mode)
                                          : ApplyingChanges(store));
    EditorExitStep exit{SaveTarget::Irrigation, changed, [this, mode, store] {
                            // Checked ahead of the transition, so refused rules are reset and the
                            // window stays open without the state having been touched.
                            if (mode == ModeGeneration && !CheckFirstRule()) {
                                ResetRules();
                                return false;
                            }
                            return ApplyAsTransition(store);
                        }};
    exit.WithoutFile = true;
    exit.ByCloseBox = CloseBoxPressing();
    if (LeaveEditor(exit) == EditorLeaving::Stay) return;
    Leave();
}

void TIrrigationMenu::SaveDiskButtonClick(ui::Control&) {
    // The name first: a table that cannot be written as it stands (a cell emptied) is refused by the save,
    // the window kept open and nothing written.
    // The mode and the water's salinity the editor keeps go back with the state when the file fails.
    const double ecwBefore = WorkIrriECw;
    // The write step clears PendingExit so that the later Close stores nothing. If the save fails
    // the window stays open, and undo must arm the flag again.
    const bool pendingBefore = PendingExit;
    const auto write = [this] {
        PendingExit = false;
        // IrrigationMode has to follow the pressed button before SaveAndTake, because SaveToFile
        // picks the table by it. Rainfed has no case, since ApplyMode hides this button for it.
        switch (PressedMode()) {
        case ModeNetRequirement:
            IrrigationMode = ModeNetRequirement;
            WorkIrriECw = 0.0;
            break;
        case ModeGeneration:
            IrrigationMode = ModeGeneration;
            break;
        case ModeSchedule:
            IrrigationMode = ModeSchedule;
            break;
        default:
            break;
        }
        return SaveAndTake(IrrigationFileFull);
    };
    const auto undo = [&] {
        WorkIrriECw = ecwBefore;
        PendingExit = pendingBefore;
    };
    if (!SaveAsTaken(IrrigationFile, "IRR", HasFile() ? IrriDescriptionEdit.Text() : std::string(), write,
                     undo))
        return;
    // Plain Close is enough here: the write step has already cleared PendingExit, so FormClose
    // does nothing more.
    Close();
}

void TIrrigationMenu::CancelButtonClick(ui::Control&) {
    // Leaves without a question and without storing; edits held in the work values and grids are
    // dropped.
    Leave();
}

// Only the close box of a new file comes here (elsewhere it presses Main Menu): no file is created, and
// what was set is kept without one, taken as one transition by the store of the exit without a file. A
// refusal (a table cell that holds no number) keeps the window open with PendingExit set.
void TIrrigationMenu::FormClose(ui::Control&, ui::TCloseAction& Action) {
    // Exits through Leave or a successful save arrive here with PendingExit cleared and pass
    // straight through.
    if (!PendingExit || !CreatingIrrigationFile) return;
    // True marks the new file as abandoned: a schedule becomes rainfed cropping, while net
    // requirement and generation are kept as irrigation without a file.
    if (!ApplyAsTransition([this] { StorePressedMode(true); })) {
        Action = ui::caNone;
        return;
    }
    PendingExit = false;
}

int OpenIrrigationMenu(IrrigationOpening opening) {
    // Without the window there is nothing to show, and the caller gets the same answer as for a
    // cancelled dialog.
    if (!IrrigationMenu) return ui::mrCancel;
    switch (opening) {
    case IrrigationOpening::Edit:
        break;
    case IrrigationOpening::CreateRequirement:
        // The captions set here must match the type texts at the top letter for letter, or
        // FormActivate falls back to a schedule. For editing the caption is left alone, as it is
        // read only when a file is created.
        IrrigationMenu->LabelType.SetCaption("Determination of Net irrigation water requirement");
        break;
    case IrrigationOpening::CreateSchedule:
        IrrigationMenu->LabelType.SetCaption("Irrigation Schedule");
        break;
    case IrrigationOpening::CreateGeneration:
        IrrigationMenu->LabelType.SetCaption("Generation of Irrigation Schedule");
        break;
    }
    // Set before ShowModal, because FormActivate reads it while opening to tell creation from
    // editing.
    DialogAccepted = opening != IrrigationOpening::Edit;
    return IrrigationMenu->ShowModal();
}
