/*
 * Edits the initial conditions in one modal window: soil water and salinity, water between the
 * bunds and the crop at the start. The first activation of a showing copies the shared state into
 * sw_, crop_ and two surface water members; the field handlers change these copies and redraw from
 * them. Saving runs TakeOverWorkingCopies, writes the file, then runs StoreIniCondEdits, in that
 * order, because the last step reads what the first put into the shared state. Cancelling leaves
 * the copies behind. filling_ keeps the window's own filling of controls from converting the
 * profile, and askOnClose_ tells a button's close from the close box.
 */
#include "initial_conditions/windows/IniCondNew.h"

#include "core/DayNumbers.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "initial_conditions/InitialConditionsFile.h"
#include "initial_conditions/windows/FileValue.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "soil/windows/SoilComp.h"
#include "soil/windows/SoilForms.h"
#include "ui/Application.h"

// Null until the window is created; OpenIniCondMenu tests it before showing.
TIniCondMenu* IniCondMenu = nullptr;

namespace {

// The height is in metres, and 0.01 m or less counts as no bunds. The gauge divides by this
// height, so the code that sets it asks here first.
bool WithBunds() {
    return FieldManagement.BundHeight > 0.01;
}

// Decides the caption of the save button, whether the description is shown, and which of the two
// leaving paths MainMenuButtonClick takes.
bool WithoutFile() {
    return !FileInUse(SWCIniFile);
}

std::string StartDateText() {
    return rt::Trim(DayNumberToText(Simulation.FirstSimDay));
}

// The clear brush leaves the radio button and field inside the frame visible; only the outline, 2
// wide, is drawn.
void FramingShape(ui::Shape& s) {
    s.Brush.Style = ui::bsClear;
    s.Pen = {ui::clHighlight, 2, ui::psSolid};
}

// The biomass row says what the run does with it: a biomass specified without a crop at the start is
// left out, as the cover and the depth are, and the row marks it so in place of its usual note.
void ShowBiniConsidered(TIniCondMenu& m, const IniCropStateWork& w) {
    m.RadioBiniDef.SetCaption(BiniDefaultCaption(w));
    const IniCropConflict conflict = CheckBini(w);
    // Colour, hint and note are set on every call, with or without a conflict, so a red mark from
    // an earlier choice goes as soon as the conflict does.
    m.EditBini.Color = conflict.Shown ? ui::clRed : ui::clWindow;
    m.EditBini.Hint = conflict.Message;
    m.LabelBeforeStart.SetCaption(BiniRowNote(w));
    m.LabelBeforeStart.Font.Color = conflict.Shown ? ui::clRed : ui::clWindowText;
}

} // namespace

// Sets only layout and handlers. The texts come from SetIniCondCaptions at each activation, so a
// change of language shows without building the window again. Labels given a width of 0 take the
// width of their text; those that wrap switch AutoSize off and get a real width.
TIniCondMenu::TIniCondMenu() : ui::Form("IniCondMenu") {
    CloseWhenOpeningFails = true; // a file it cannot read leaves nothing to edit
    BorderStyle = ui::bsSingle;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 757, 641);

    // Top line, and the create panel that takes its place when a file is created.
    LabelIniCond1.SetBounds(16, 12, 0, 13);
    LabelIniCond1.Font.Style = ui::fsBold;
    LabelDate1.SetBounds(200, 12, 0, 13);
    LabelDate1.Font.Style = ui::fsBold;
    // Covers the top line and ends at 88, just above the page control at 92. FormActivate shows
    // either this panel or the top line, so the two never compete for the space.
    PanelCreate.SetBounds(0, 0, 757, 88);
    PanelCreate.Visible = false;
    LabelCreateFile.SetBounds(16, 12, 0, 13);
    EditCreateName.SetBounds(110, 8, 200, 21);
    LabelCreateDot.SetCaption(".");
    LabelCreateDot.SetBounds(314, 12, 0, 13);
    EditCreateExt.SetBounds(322, 8, 40, 21);
    // Shown for information only: CreateIniCondFile adds the extension itself and does not read
    // this field.
    EditCreateExt.Enabled = false;
    LabelCreateDescription.SetBounds(16, 38, 0, 13);
    EditCreateDescription.SetBounds(110, 34, 620, 21);
    LabelIniCond2.SetBounds(16, 64, 0, 13);
    LabelIniCond2.Font.Style = ui::fsBold;
    LabelDate2.SetBounds(200, 64, 0, 13);
    LabelDate2.Font.Style = ui::fsBold;

    IniPageControl.SetBounds(8, 92, 741, 500);
    for (ui::TabSheet* t : {&TabDescription, &TabSoilWater, &TabBund, &TabCrop})
        t->SetBounds(4, 24, 733, 472);

    // Description page
    LabelTitleDescription.SetBounds(16, 12, 0, 13);
    LabelTitleDescription.Font.Style = ui::fsBold;
    LabelFile.SetBounds(16, 48, 0, 13);
    EditFile.SetBounds(120, 44, 300, 21);
    EditFile.Enabled = false;
    LabelDescription.SetBounds(16, 80, 0, 13);
    EditDescription.SetBounds(120, 76, 600, 21);
    ImageOpenFile.SetBounds(440, 40, 32, 32);

    // Soil water and salinity page: the mode, the count and the table at the left, the charts at the right.
    LabelTitleSWC1.SetBounds(8, 4, 0, 13);
    LabelTitleSWC2.SetBounds(8, 18, 0, 13);
    LabelTitleSWC1.Font.Style = LabelTitleSWC2.Font.Style = ui::fsBold;
    // Under KEEP a third title line, where the mode group is then hidden.
    LabelTitleSWC3.SetBounds(8, 32, 0, 13); // on the line under the two others
    LabelTitleSWC3.Font.Style = ui::fsBold;
    // This line starts at 32 and the mode group at 36, so they overlap. ShowSoilWaterViews gives
    // them opposite visibility, and a change to one needs the same change to the other.
    LabelTitleSWC3.Visible = false;
    GroupSpecify.SetBounds(8, 36, 316, 60);
    RadioDepthSWC.SetBounds(8, 16, 300, 17);
    RadioLayerSWC.SetBounds(8, 36, 300, 17);
    RadioDepthSWC.Font.Size = RadioLayerSWC.Font.Size = 7;
    ComboBoxSWC.SetBounds(8, 102, 48, 21);
    ComboBoxSWC.Style = ui::csDropDownList;
    ComboBoxSWC.DropDownCount = 12;
    // The items run from 1, so a count n stands at index n - 1: ShowModeAndCount subtracts one and
    // ComboBoxSWCChange adds it back.
    for (int i = 1; i <= MaxIniSWCPoints; ++i)
        ComboBoxSWC.Items.push_back(std::to_string(i));
    LabelConsidered.SetBounds(62, 106, 0, 13);
    for (ui::Label* l : {&LabelPosition, &LabelFromTo, &LabelSWC, &LabelSalinity}) {
        l->AutoSize = false;
        l->WordWrap = true;
        l->Font.Size = 7;
    }
    LabelPosition.SetBounds(16, 124, 52, 26);
    LabelFromTo.SetBounds(72, 124, 52, 26);
    LabelSWC.SetBounds(128, 124, 52, 26);
    LabelSalinity.SetBounds(184, 124, 50, 26);
    LabelPositionUnit.SetBounds(16, 152, 0, 13);
    LabelFromToUnit.SetBounds(72, 152, 0, 13);
    LabelSWCUnit.SetBounds(128, 152, 0, 13);
    LabelSalinityUnit.SetBounds(184, 152, 0, 13);
    PanelProfile.SetBounds(8, 168, 236, 289);
    PanelProfile.BevelOuter = ui::bvLowered;
    // All rows share the same handlers, which find their row through the Tag of the sender. That
    // number counts from 1, while Rows counts from 0, so row 3 is Rows[2].
    for (int i = 0; i < MaxIniSWCPoints; ++i) {
        Rows[i] = std::make_unique<TIniProfileRow>(&PanelProfile, i + 1);
        TIniProfileRow& r = *Rows[i];
        r.EditSW.OnClick = [this](ui::Control& s) { EditSW1Click(s); };
        r.EditSW.OnKeyDown = [this](ui::Control& s, int& k) { EditSW1KeyDown(s, k); };
        r.EditSW.OnExit = [this](ui::Control& s) { EditSW1Exit(s); };
        r.EditDepth.OnClick = [this](ui::Control& s) { EditD1SWCClick(s); };
        r.EditDepth.OnKeyDown = [this](ui::Control& s, int& k) { EditD1SWCKeyDown(s, k); };
        r.EditDepth.OnExit = [this](ui::Control& s) { EditD1SWCExit(s); };
        r.EditEC.OnClick = [this](ui::Control& s) { EditEC1Click(s); };
        // The salinity column uses the handlers of the ECw field. EditECwExit tells the senders
        // apart by address, and treats whatever is not one of the two single fields as a table
        // row.
        r.EditEC.OnKeyDown = [this](ui::Control& s, int& k) { EditECwKeyDown(s, k); };
        r.EditEC.OnExit = [this](ui::Control& s) { EditECwExit(s); };
        // The table's fields stand under their column's caption, not beside a label of their own.
        r.EditDepth.NamedBy = &LabelPosition;
        r.EditSW.NamedBy = &LabelSWC;
        r.EditEC.NamedBy = &LabelSalinity;
    }

    PageControlProfile.SetBounds(328, 30, 405, 346);
    for (ui::TabSheet* t : {&TabWater, &TabSalt})
        t->SetBounds(4, 24, 397, 318);
    LabelWaterChart.SetBounds(8, 2, 0, 13);
    // Scale and chart have the same left edge and width, 8 and 249, so that the axis values stand
    // above the right place in the profile. Moving or resizing one means doing the same to the
    // other; the salinity pair below follows the same rule.
    ImageSWScale.SetBounds(8, 18, 249, 25);
    ImageSW.SetBounds(8, 44, 249, 249);
    LabelGwtInProfile1.SetBounds(8, 298, 0, 13);
    LabelGwtInProfile1.Font.Color = ui::clNavy;
    PanelPreset.SetBounds(260, 18, 137, 150);
    LabelPut.SetBounds(6, 4, 0, 13);
    LabelPutAt.SetBounds(6, 18, 0, 13);
    LabelPut.Font.Size = LabelPutAt.Font.Size = 7;
    SatButton.SetBounds(6, 36, 125, 24);
    FCButton.SetBounds(6, 64, 125, 24);
    WPButton.SetBounds(6, 92, 125, 24);
    pTAWButton.SetBounds(6, 120, 125, 24);
    PanelpTAW.SetBounds(260, 174, 137, 90);
    EditpTAW.SetBounds(6, 6, 50, 21);
    LabelpTAW.SetBounds(62, 10, 0, 13);
    EditpTAW.NamedBy = &LabelpTAW;
    LabelFC100.SetBounds(6, 40, 0, 13);
    LabelPWP0.SetBounds(6, 62, 0, 13);

    LabelSaltChart.SetBounds(8, 2, 0, 13);
    ImageECScale.SetBounds(8, 18, 249, 25);
    ImageEC.SetBounds(8, 44, 249, 249);
    LabelGwtInProfile2.SetBounds(8, 298, 0, 13);
    LabelGwtInProfile2.Font.Color = ui::clNavy;
    ButtonECeProfile.SetBounds(260, 18, 125, 24);
    PanelECeProfile.SetBounds(260, 48, 137, 70);
    LabelECeProfile.SetBounds(6, 4, 0, 13);
    EditECeProf.SetBounds(6, 22, 56, 21);
    EditECeProf.NamedBy = &LabelECeProfile;
    LabelECeProfileUnit.SetBounds(68, 26, 0, 13);
    PanelSaltSolubility.SetBounds(260, 130, 137, 64);
    PanelSaltSolubility.Color = ui::clYellow;
    LabelSaltSolubility.AutoSize = false;
    LabelSaltSolubility.WordWrap = true;
    LabelSaltSolubility.SetBounds(6, 4, 125, 28);
    LabelSaltSolubilityECe.SetBounds(6, 40, 0, 13);

    PanelGwtDepth.SetBounds(328, 382, 405, 40);
    PanelGwtEC.SetBounds(328, 426, 405, 40);
    LabelGwtDepth.SetBounds(8, 4, 0, 13);
    LabelGwtDepthValue.SetBounds(8, 20, 0, 13);
    LabelGwtEC.SetBounds(8, 4, 0, 13);
    LabelGwtECValue.SetBounds(8, 20, 0, 13);
    LabelGwtDepthValue.Font.Style = LabelGwtECValue.Font.Style = ui::fsBold;

    // Water between soil bunds page
    LabelTitleBund.SetBounds(16, 12, 0, 13);
    LabelTitleBund.Font.Style = ui::fsBold;
    GroupBundWater.SetBounds(16, 40, 420, 200);
    LabelBundHeight.SetBounds(16, 24, 0, 13);
    LabelWaterDepth.SetBounds(16, 60, 0, 13);
    EditDepth.SetBounds(160, 56, 60, 21);
    LabelWaterDepthUnit.SetBounds(226, 60, 0, 13);
    LabelWaterQuality.SetBounds(16, 96, 0, 13);
    EditECw.SetBounds(160, 92, 60, 21);
    LabelWaterQualityUnit.SetBounds(226, 96, 0, 13);
    GaugeBund.SetBounds(330, 24, 40, 160);
    // The bar fills from 0 to 100 as the percentage of the bund height that stands under water.
    GaugeBund.Kind = ui::gkVerticalBar;
    GaugeBund.ForeColor = ui::clAqua;

    // Initial crop development and production page: the charts above, the three values below.
    PanelIniCrop.SetBounds(8, 324, 717, 142);
    LabelAtStart.SetBounds(8, 2, 0, 13);
    LabelAtStartPeriod.SetBounds(8, 15, 0, 13);
    LabelAtStart.Font.Style = LabelAtStartPeriod.Font.Style = ui::fsBold;
    LabelDefaultColumn.SetBounds(250, 10, 0, 13);
    LabelSpecifiedColumn.SetBounds(480, 10, 0, 13);
    PanelCCRow.SetBounds(4, 30, 709, 36);
    PanelBRow.SetBounds(4, 68, 709, 34);
    PanelZRow.SetBounds(4, 104, 709, 34);
    // References to the controls of one row, so that a single loop lays out cover, biomass and
    // rooting depth alike. The braces below must follow the order of these members: two frames or
    // two radio buttons exchanged would still compile, and the layout would be wrong.
    struct RowControls {
        ui::Panel& Row;
        ui::Label& Caption;
        ui::Shape& DefFrame;
        ui::RadioButton& Def;
        ui::Shape& ValFrame;
        ui::RadioButton& Val;
        ui::Edit& Field;
        ui::SpinButton& Spin;
        ui::Label& Unit;
    };
    for (RowControls r : {RowControls{PanelCCRow, LabelCCRow, ShapeCCiniDef, RadioCCiniDef, ShapeCCiniVal,
                                      RadioCCiniVal, EditCCini, SpinButtonCCini, LabelCCiniUnit},
                          RowControls{PanelBRow, LabelBRow, ShapeBiniDef, RadioBiniDef, ShapeBiniVal,
                                      RadioBiniVal, EditBini, SpinButtonBini, LabelBiniUnit},
                          RowControls{PanelZRow, LabelZRow, ShapeZriniDef, RadioZriniDef, ShapeZriniVal,
                                      RadioZriniVal, EditZrini, SpinButtonZrini, LabelZriniUnit}}) {
        r.Row.BevelOuter = ui::bvNone;
        r.Caption.SetBounds(4, 4, 0, 13);
        FramingShape(r.DefFrame);
        r.DefFrame.SetBounds(244, 2, 222, 26);
        r.Def.SetBounds(250, 6, 210, 17);
        FramingShape(r.ValFrame);
        // The frame runs from 474 to 626 and encloses the radio button at 478, the field at 498,
        // the spin button at 560 and the unit at 580. The conflict marks at 634 stay just outside
        // it.
        r.ValFrame.SetBounds(474, 2, 152, 26);
        r.Val.SetBounds(478, 6, 18, 17);
        r.Field.SetBounds(498, 4, 60, 21);
        r.Spin.SetBounds(560, 4, 16, 21);
        r.Unit.SetBounds(580, 8, 0, 13);
    }
    LabelWeedCover.SetBounds(4, 20, 0, 13);
    LabelWeedCover.Font.Size = 7;
    LabelBeforeStart.SetBounds(4, 18, 0, 13);
    LabelBeforeStart.Font.Size = 7;
    LabelMarkCC.SetBounds(634, 8, 0, 13);
    LabelMarkZ.SetBounds(634, 8, 0, 13);
    LabelMarkCC.Font.Color = LabelMarkZ.Font.Color = ui::clRed;
    LabelMarkCC.Font.Style = LabelMarkZ.Font.Style = ui::fsBold;

    // Button bar
    CancelButton.SetBounds(8, 600, 110, 32);
    CancelButton.Cancel = true;
    UpdateButton.SetBounds(126, 600, 130, 32);
    MainMenuButton.SetBounds(470, 600, 130, 32);
    SaveButton.SetBounds(608, 600, 141, 32);

    // Showing arms the flag and FormActivate clears it. This is how an activation that belongs to
    // a new showing is told from one that follows a dialog.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    MainMenuButton.OnClick = [this](ui::Control& s) { MainMenuButtonClick(s); };
    SaveButton.OnClick = [this](ui::Control& s) { SaveButtonClick(s); };
    UpdateButton.OnClick = [this](ui::Control& s) { UpdateButtonClick(s); };
    IniPageControl.OnChange = [this](ui::Control& s) { IniPageControlChange(s); };
    RadioDepthSWC.OnClick = [this](ui::Control& s) { RadioDepthSWCClick(s); };
    RadioLayerSWC.OnClick = [this](ui::Control& s) { RadioLayerSWCClick(s); };
    ComboBoxSWC.OnChange = [this](ui::Control& s) { ComboBoxSWCChange(s); };
    EditECw.OnClick = [this](ui::Control& s) { EditECwClick(s); };
    EditECw.OnKeyDown = [this](ui::Control& s, int& k) { EditECwKeyDown(s, k); };
    EditECw.OnExit = [this](ui::Control& s) { EditECwExit(s); };
    EditECeProf.OnClick = [this](ui::Control& s) { EditECeProfClick(s); };
    EditECeProf.OnKeyDown = [this](ui::Control& s, int& k) { EditECwKeyDown(s, k); };
    EditECeProf.OnExit = [this](ui::Control& s) { EditECwExit(s); };
    EditpTAW.OnClick = [this](ui::Control& s) { EditpTAWClick(s); };
    EditpTAW.OnKeyDown = [this](ui::Control& s, int& k) { EditpTAWKeyDown(s, k); };
    EditpTAW.OnExit = [this](ui::Control& s) { EditpTAWExit(s); };
    EditDepth.OnClick = [this](ui::Control& s) { EditDepthClick(s); };
    EditDepth.OnKeyDown = [this](ui::Control& s, int& k) { EditDepthKeyDown(s, k); };
    EditDepth.OnExit = [this](ui::Control& s) { EditDepthExit(s); };
    ButtonECeProfile.OnClick = [this](ui::Control& s) { ButtonECeProfileClick(s); };
    SatButton.OnClick = [this](ui::Control& s) { SatClick(s); };
    FCButton.OnClick = [this](ui::Control& s) { FCClick(s); };
    WPButton.OnClick = [this](ui::Control& s) { WPClick(s); };
    pTAWButton.OnClick = [this](ui::Control& s) { pTAWButtonClick(s); };
    RadioCCiniDef.OnClick = [this](ui::Control& s) { RadioCCiniDefClick(s); };
    RadioCCiniVal.OnClick = [this](ui::Control& s) { RadioCCiniValClick(s); };
    EditCCini.OnClick = [this](ui::Control& s) { EditCCiniClick(s); };
    EditCCini.OnExit = [this](ui::Control& s) { EditCCiniExit(s); };
    EditCCini.OnKeyDown = [this](ui::Control& s, int& k) { EditCCiniKeyDown(s, k); };
    SpinButtonCCini.OnDownClick = [this](ui::Control& s) { SpinButtonCCiniDownClick(s); };
    SpinButtonCCini.OnUpClick = [this](ui::Control& s) { SpinButtonCCiniUpClick(s); };
    RadioBiniDef.OnClick = [this](ui::Control& s) { RadioBiniDefClick(s); };
    RadioBiniVal.OnClick = [this](ui::Control& s) { RadioBiniValClick(s); };
    EditBini.OnClick = [this](ui::Control& s) { EditBiniClick(s); };
    EditBini.OnExit = [this](ui::Control& s) { EditBiniExit(s); };
    EditBini.OnKeyDown = [this](ui::Control& s, int& k) { EditBiniKeyDown(s, k); };
    SpinButtonBini.OnDownClick = [this](ui::Control& s) { SpinButtonBiniDownClick(s); };
    SpinButtonBini.OnUpClick = [this](ui::Control& s) { SpinButtonBiniUpClick(s); };
    RadioZriniDef.OnClick = [this](ui::Control& s) { RadioZriniDefClick(s); };
    RadioZriniVal.OnClick = [this](ui::Control& s) { RadioZriniValClick(s); };
    EditZrini.OnClick = [this](ui::Control& s) { EditZriniClick(s); };
    EditZrini.OnExit = [this](ui::Control& s) { EditZriniExit(s); };
    EditZrini.OnKeyDown = [this](ui::Control& s, int& k) { EditZriniKeyDown(s, k); };
    SpinButtonZrini.OnDownClick = [this](ui::Control& s) { SpinButtonZriniDownClick(s); };
    SpinButtonZrini.OnUpClick = [this](ui::Control& s) { SpinButtonZriniUpClick(s); };
    Charts.RadioPlotCC.OnClick = [this](ui::Control& s) { RadioPlotCCClick(s); };
    Charts.RadioPlotZr.OnClick = [this](ui::Control& s) { RadioPlotZrClick(s); };
}

// ---- Captions ----

void TIniCondMenu::SetIniCondCaptions() {
    // The texts depend on createMode_, on ResetProfileAtStart and on whether a file is in use.
    // FormActivate therefore calls this twice in a new showing: once at the start, and again when
    // createMode_ is known.
    SetCaption(createMode_
                   ? LangText(" Create Initial conditions file", " Créer Fichier des conditions initiales")
                   : LangText(" Initial conditions", " Conditions initiales"));
    LabelIniCond1.SetCaption(LangText("Initial conditions for: ", "Conditions initiales pour: "));
    LabelIniCond2.SetCaption(LabelIniCond1.Caption());
    LabelCreateFile.SetCaption(LangText("File", "Fichier"));
    LabelCreateDescription.SetCaption("Description");
    LabelFile.SetCaption(LabelCreateFile.Caption());
    LabelDescription.SetCaption(LabelCreateDescription.Caption());
    LabelTitleDescription.SetCaption("Description");

    TabDescription.SetCaption(" Description  ");
    TabSoilWater.SetCaption(
        LangText("Initial soil water and salinity content", " Teneur en eau et salinité du sol "));
    TabBund.SetCaption(LangText("Water between soil bunds", " Eau entre les diguettes "));
    TabCrop.SetCaption(
        LangText(" Initial crop development and production  ", " Développement et production initial  "));

    // Under KEEP the title takes three lines, and only that branch fills the third. Its visibility
    // is not set here but in ShowSoilWaterViews.
    if (Simulation.ResetProfileAtStart) {
        LabelTitleSWC1.SetCaption(LangText("Initial soil water and", "Teneur en eau initiale et"));
        LabelTitleSWC2.SetCaption(LangText("initial soil salinity content", "salinité du sol initiale  "));
    } else {
        LabelTitleSWC1.SetCaption(
            LangText("Soil water and salinity kept from", "Eau et salinité du sol gardées"));
        LabelTitleSWC2.SetCaption(
            LangText("the previous run (KEEP): the next run", "de la simulation précédente (GARDER):"));
        LabelTitleSWC3.SetCaption(LangText("starts from them", "la prochaine simulation part d'elles"));
    }
    GroupSpecify.SetCaption(LangText(" Specify soil water and salinity content ",
                                     " Spécifier la teneur en eau et la salinité du sol "));
    RadioDepthSWC.SetCaption(LangText("at particular depths (linear interpolation applied)",
                                      "à des profondeurs particulières (interpolation linéaire)"));
    RadioLayerSWC.SetCaption(LangText("for specific layers", "pour des horizons spécifiques"));
    LabelPositionUnit.SetCaption("m");
    LabelFromToUnit.SetCaption("m");
    LabelSWC.SetCaption(LangText("Soil water content", "Teneur en eau"));
    LabelSWCUnit.SetCaption("vol %");
    LabelSalinity.SetCaption(LangText("Soil salinity", "Salinité du sol"));
    LabelSalinityUnit.SetCaption("dS/m");
    TabWater.SetCaption(LangText(" Soil water profile  ", " Profil d'eau du sol  "));
    TabSalt.SetCaption(LangText(" Soil salinity profile ", " Profil de salinité du sol "));
    LabelWaterChart.SetCaption(LangText("soil water content", "teneur en eau"));
    LabelPut.SetCaption(LangText("Put soil profile", "Mettre le profil du sol"));
    LabelPutAt.SetCaption(LangText("at .....", "à ....."));
    SatButton.SetCaption("Saturation");
    FCButton.SetCaption(LangText("Field Capacity", "Capacité au champ"));
    WPButton.SetCaption(LangText("Wilting Point", "Point Flétrissement"));
    pTAWButton.SetCaption("% TAW = ...");
    pTAWButton.Hint = LangText("Percentage of Total Available soil Water",
                               "% TAW = Pourcentage de la réserve totale utilisable dans le sol");
    LabelpTAW.SetCaption("% TAW");
    LabelpTAW.Hint = pTAWButton.Hint;
    LabelFC100.SetCaption(LangText(" 100 %  is FC", " 100 %  est FC"));
    LabelFC100.Hint = LangText("FC = Field Capacity", "FC = Capacité au champ");
    LabelPWP0.SetCaption(LangText(" 0 %  is PWP", " 0 %  est PWP"));
    LabelPWP0.Hint = LangText("PWP = Permanent Wilting Point", "PWP = Point de flétrissement permanent");
    LabelSaltChart.SetCaption(
        LangText("ECe (saturated soil-paste extract)", "ECe (extrait saturé de pâte du sol)"));
    LabelSaltChart.Hint = LangText("electrical conductivity of the saturated soil-paste extract",
                                   "conductivité électrique de l'extrait de pâte du sol saturé");
    ButtonECeProfile.SetCaption(LangText("set ECe at ...", "mettre ECe à ..."));
    ButtonECeProfile.Hint = LabelSaltChart.Hint;
    LabelECeProfile.SetCaption(LangText("ECe soil profile", "ECe profil du sol"));
    LabelECeProfile.Hint = LabelSaltChart.Hint;
    LabelECeProfileUnit.SetCaption("dS/m");
    LabelSaltSolubility.SetCaption(LangText("Salt solubility exceeded", "Solubilité du sel dépassée"));
    LabelGwtInProfile1.SetCaption(
        LangText("groundwater table is in soil profile", "Nappe phréatique est dans le profil"));
    LabelGwtInProfile2.SetCaption(LabelGwtInProfile1.Caption());
    LabelGwtDepth.SetCaption(LangText("Depth groundwater table", "Profondeur de la nappe"));
    LabelGwtEC.SetCaption(LangText("Salinity groundwater table", "Salinité Nappe phréatique"));

    LabelTitleBund.SetCaption(LangText("Initial soil water layer between soil bunds",
                                       "Lame d'eau initiale entre les diguettes de sol"));
    GroupBundWater.SetCaption(
        LangText(" Water on top of (paddy) field ", " Lame d'eau sur la surface du champ (paddy) "));
    LabelWaterDepth.SetCaption(LangText("Water depth", "Profondeur d'eau "));
    LabelWaterDepthUnit.SetCaption("mm");
    LabelWaterQuality.SetCaption(LangText("Water quality", "Qualité d'eau "));
    LabelWaterQualityUnit.SetCaption("dS/m");

    Charts.SetCaptions();
    LabelAtStart.SetCaption(LangText(" at start ", " au début "));
    LabelAtStartPeriod.SetCaption(LangText("simulation period", "période de simulation"));
    LabelDefaultColumn.SetCaption(
        LangText("Default (no water stress)", "Par défaut (pas de stress hydrique)"));
    LabelSpecifiedColumn.SetCaption(LangText("Specified", "Spécifié"));
    LabelCCRow.SetCaption(LangText(" Initial Canopy Cover (CC)", " Couverture initiale (CC)"));
    LabelZRow.SetCaption(LangText(" Initial rooting depth (Z)", " Profondeur d'enracinement initiale (Z)"));
    // At the first call of a showing crop_ still holds its former content. The note becomes right
    // when the option handlers run in ShowInitialCropState and at the second call from
    // FormActivate.
    ShowBiniConsidered(*this, crop_);
    LabelCCiniUnit.SetCaption("%");
    LabelBiniUnit.SetCaption("ton/ha");
    LabelZriniUnit.SetCaption("m");
    LabelMarkCC.SetCaption(" * 1");
    LabelMarkZ.SetCaption(" * 2");

    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    UpdateButton.SetCaption(LangText("Program Settings", "Paramètres"));
    // One button with two tasks: MainMenuButtonClick tests the same flag, so caption and action
    // stay in step.
    MainMenuButton.SetCaption(createMode_ ? LangText("Create", "Créer")
                                          : LangText("Main Menu", "Menu Principal"));
    SaveButton.SetCaption(WithoutFile() ? LangText("Save on disk", "Enregistrer sur disque")
                                        : LangText("Save as", "Enregistrer sous"));
}

TIniProfileCaptions TIniCondMenu::ProfileCaptions() {
    return {LabelConsidered, LabelPosition, LabelFromTo, LabelFromToUnit};
}

// Most of these are labels of one type, so an entry in the wrong place would compile and put a
// value in the wrong label.
TIniGroundwaterLabels TIniCondMenu::GroundwaterLabels() {
    return {PanelGwtDepth,   LabelGwtDepthValue, PanelGwtEC,
            LabelGwtECValue, LabelGwtInProfile1, LabelGwtInProfile2};
}

// ---- Activation ----

// The working copies are taken once per showing; a later activation (after a message box or a dialog
// opened from here) only relabels, so nothing the user typed is lost.
void TIniCondMenu::FormActivate(ui::Control&) {
    SetIniCondCaptions();
    if (!newShowing_) return;
    // Cleared before the filling starts. The message about a missing temperature file further down
    // can activate the window again, and that second activation must stop after the captions
    // instead of starting a filling inside this one.
    newShowing_ = false;

    // While this is set, the mode and count handlers do not convert the profile: checking a radio
    // button from code would otherwise count as a choice of the user.
    filling_ = true;
    // Has to come first in the filling: the mode, the count, the table and both charts are all
    // drawn from sw_.
    TakeIniSoilWaterWork(sw_);
    ShowGroundwaterInProfile(GroundwaterLabels(), WaterTableOfModel());
    ShowModeAndCount();
    ShowSoilWaterViews();
    EditpTAW.SetText(rt::FormatInt(sw_.PercentTAWWork, 5));
    EditECeProf.SetText(rt::FormatReal(0.0, 6, 2));
    filling_ = false;

    ShowIniCondFile();
    // Taken unrounded, although the depth field shows whole millimetres. ReadSurfaceWaterDepth
    // compares the field with SurfaceWater later to see whether the user changed it.
    surfaceWaterWork_ = SurfaceWater;
    surfaceWaterECWork_ = SurfaceWaterEC;
    ShowBundWater();

    if (FileInUse(TemperatureFile) && !rt::FileExists(TemperatureFileFull))
        ui::ShowMessage(MissingTemperatureFileText());
    Charts.Show(crop_, CycleTemperaturesOfCrop(Crop));
    // crop_ is completed in steps: first the values of the simulation, then the stage of the crop
    // and the default rooting depth. The chart and the option rows below read the result, so they
    // have to follow.
    TakeIniCropStateWork(crop_);
    DescribeCropStageAtStart(crop_);
    DefaultRootingDepthAtStart(crop_);
    Charts.ShowStage(crop_);
    ShowInitialCropState();

    LabelDate1.SetCaption(StartDateText());
    LabelDate2.SetCaption(StartDateText());
    // The dates are placed directly behind their captions, whose width depends on the language.
    // The captions must have been set before their width is read.
    LabelDate1.Left = LabelIniCond1.Left + LabelIniCond1.Width;
    LabelDate2.Left = LabelIniCond2.Left + LabelIniCond2.Width;

    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&GroupBundWater, &PanelIniCrop, &MainMenuButton, &SaveButton})
        c->Enabled = true;

    // DialogAccepted carries the way of opening from OpenIniCondMenu: true for a new file, false
    // for the current one. It is kept in createMode_ because the buttons and the closing need it
    // for as long as the window stands.
    createMode_ = DialogAccepted;
    // The close box asks about unsaved edits as Main Menu does; closing a new file is no "Create".
    CloseBoxButton = createMode_ ? nullptr : &MainMenuButton;
    SetIniCondCaptions();
    TabDescription.TabVisible = !createMode_;
    PanelCreate.Visible = createMode_;
    LabelIniCond1.Visible = !createMode_;
    LabelDate1.Visible = !createMode_;
    SaveButton.Visible = !createMode_;
    UpdateButton.Visible = !createMode_;
    // The Description page is hidden for a new file, since the create panel asks for the same
    // text. The window then opens on the soil water page with the focus in the empty name field.
    if (createMode_) {
        EditCreateName.SetText("");
        EditCreateExt.SetText("SW0");
        EditCreateDescription.SetText("");
        IniPageControl.SetActivePage(&TabSoilWater);
        EditCreateName.SetFocus();
    } else {
        IniPageControl.SetActivePage(&TabDescription);
        CancelButton.SetFocus();
    }

    PageControlProfile.SetActivePage(&TabWater);
    HidePanels();
    // The check of the rooting depth has just set this panel. With a conflict there the root chart
    // is chosen, so its explanation is in view at once; otherwise the canopy chart is. If both
    // values conflict, the roots come first.
    const bool roots = Charts.Conflict2.PanelConflict.Visible;
    (roots ? Charts.RadioPlotZr : Charts.RadioPlotCC).SetChecked(true);
    Charts.ShowCanopyChart(!roots);
    // Set last, so that the close box of a new file keeps the conditions only once the window is
    // completely filled. Every closing by a button clears it again.
    askOnClose_ = true;
}

// Gives the profile the page shows: the edited one, or under KEEP one built from the compartments,
// with one layer each. The result is a copy, so the rows of the file in sw_ stay as they are.
// Water content is a fraction in a compartment and a percentage in a row: 0.30 becomes 30 vol %.
rep_IniSWC TIniCondMenu::ShownProfile() const {
    if (Simulation.ResetProfileAtStart) return sw_.IniSWCWork;
    rep_IniSWC kept = sw_.IniSWCWork;
    kept.GivenAtDepths = false;
    // At least one row, and no more than either the compartments or the rows have room for,
    // because the loop below indexes both arrays. Compartments beyond that limit do not appear in
    // the table.
    kept.PointCount = std::clamp(NrCompartments, 1, std::min(MaxCompartments, MaxIniSWCPoints));
    for (int i = 0; i < kept.PointCount; ++i) {
        kept.PointDepth[i] = sw_.CompartmentsWork[i].Thickness;
        kept.PointWaterContent[i] = 100 * sw_.CompartmentsWork[i].WaterContent;
        kept.PointECe[i] = sw_.CompartmentECeWork[i];
    }
    return kept;
}

// Brings the mode and the count in line with the profile shown, without converting it. The former
// state of filling_ is put back rather than cleared: FormActivate calls this in the middle of its
// own filling, while FCClick calls it outside one.
void TIniCondMenu::ShowModeAndCount() {
    const bool wasFilling = filling_;
    filling_ = true;
    const rep_IniSWC shown = ShownProfile();
    (shown.GivenAtDepths ? RadioDepthSWC : RadioLayerSWC).SetChecked(true);
    ComboBoxSWC.SetItemIndex(std::clamp(shown.PointCount, 1, MaxIniSWCPoints) - 1);
    filling_ = wasFilling;
}

// Redraws the whole soil water page from sw_ and the shared water table. The handlers that change
// the profile end here, so a new one only has to change sw_ and call this. It changes no profile
// value, and is also run by the mode handlers while the window is being filled.
void TIniCondMenu::ShowSoilWaterViews() {
    const IniWaterTable gw{
        .DepthCm = GroundWaterDepth, .EC = GroundWaterEC, .InProfile = sw_.GroundwaterInProfile};
    // Under KEEP the table and the charts show the kept water, which the run starts from; what is typed
    // here would reach only the file, so nothing of the profile can be typed.
    const rep_IniSWC shown = ShownProfile();
    const bool editable = Simulation.ResetProfileAtStart;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&PanelProfile, &PanelPreset, &ButtonECeProfile, &ComboBoxSWC})
        c->Enabled = editable;
    GroupSpecify.Visible = editable; // the kept water is one layer per compartment
    LabelTitleSWC3.Visible = !editable;
    ShowProfileTable(Rows, PanelProfile, ProfileCaptions(), shown, gw);
    DrawSoilWaterProfile(ImageSW, shown, sw_.CompartmentsWork, gw);
    // Computed once and handed to both the scale and the chart, so that they use the same axis.
    // The water table is passed along because its salinity belongs on the chart as well.
    eceAxisMax_ = ECeAxisMaximum(sw_.CompartmentECeWork, gw);
    DrawSalinityScale(ImageECScale, eceAxisMax_);
    // Drawing the salinity profile also reports whether the solubility warning applies, so the
    // visibility of the panel follows directly from what was drawn.
    PanelSaltSolubility.Visible =
        DrawSalinityProfile(ImageEC, shown, sw_.CompartmentsWork, sw_.CompartmentECeWork, eceAxisMax_, gw);
    LabelSaltSolubilityECe.SetCaption(SaltSolubilityText());
    DrawSoilWaterScale(ImageSWScale);
}

// Brings the page up to date after the compartments have changed. Unlike FormActivate it does not
// take all of sw_ again, only the compartments, and then works out what depends on them. The
// position of the water table is settled before the labels and charts that show it.
void TIniCondMenu::ShowSoilWaterProfile() {
    filling_ = true;
    sw_.CompartmentsWork = SoilCompartments;
    // The compartments may have moved relative to the water table.
    GroundwaterWithinCompartments(SoilCompartments, sw_.GroundwaterInProfile, GroundWaterDepth / 100.0);
    FillCompartmentsWork(sw_);
    ShowGroundwaterInProfile(GroundwaterLabels(), WaterTableOfModel());
    ShowModeAndCount();
    ShowSoilWaterViews();
    EditpTAW.SetText(rt::FormatInt(sw_.PercentTAWWork, 5));
    EditECeProf.SetText(rt::FormatReal(0.0, 6, 2));
    filling_ = false;
}

void TIniCondMenu::ShowIniCondFile() {
    EditFile.SetText(ShownFileName(SWCIniFile));
    const bool named = !WithoutFile();
    LabelDescription.Visible = named;
    EditDescription.Visible = named;
    ImageOpenFile.Visible = named;
    // Puts the stored description over whatever is in the field. SaveButtonClick therefore sets
    // the typed text aside before it calls this.
    EditDescription.SetText(SWCIniDescription);
    SaveButton.SetCaption(named ? LangText("Save as", "Enregistrer sous")
                                : LangText("Save on disk", "Enregistrer sur disque"));
}

void TIniCondMenu::ShowBundWater() {
    const bool bunds = WithBunds();
    TabBund.TabVisible = bunds;
    // The page's caption follows the language also while the page is hidden, so that no earlier showing's
    // words stay on it.
    LabelBundHeight.SetCaption(LangText("Bund height ", "Hauteur des diguettes ") +
                               rt::FormatReal(FieldManagement.BundHeight, 5, 2) + " m");
    if (!bunds) return;
    // The field has no decimals, so 47.6 mm appears as 48. If it is left at 48,
    // ReadSurfaceWaterDepth recognises the value of the file and keeps 47.6.
    EditDepth.SetText(rt::FormatReal(surfaceWaterWork_, 6, 0));
    EditECw.SetText(rt::FormatReal(surfaceWaterECWork_, 7, 2));
    // The depth is in millimetres and the height in metres: 50 mm behind bunds of 0.25 m gives 100
    // * 50 / 250 = 20 percent. The return above keeps a height of zero from reaching this
    // division.
    GaugeBund.SetProgress(
        static_cast<int>(rt::Round(100 * surfaceWaterWork_ / (1000 * FieldManagement.BundHeight))));
}

// Chooses for each of the three values the option that crop_ holds, and lets the handlers fill
// field, frame, marker and check. It needs the defaults and the root axis in crop_, so it runs
// after those have been worked out.
void TIniCondMenu::ShowInitialCropState() {
    const std::string weeds = WeedCoverText();
    LabelWeedCover.SetCaption(weeds);
    LabelWeedCover.Visible = !weeds.empty();
    LabelBRow.SetCaption(BiomassRowCaption());
    RadioCCiniDef.SetCaption(CCiniDefaultCaption(crop_));
    RadioZriniDef.SetCaption(ZriniDefaultCaption(crop_));
    // Checking a radio button runs its handler only when its state changes: the handler is run once
    // more so that a second showing fills the field as well.
    ui::RadioButton& cc = IsSpecifiedCCini(crop_.CCiniWork) ? RadioCCiniVal : RadioCCiniDef;
    cc.SetChecked(true);
    cc.OnClick(cc);
    ui::RadioButton& b = IsSpecifiedBini(crop_.BiniWork) ? RadioBiniVal : RadioBiniDef;
    b.SetChecked(true);
    b.OnClick(b);
    // This handler runs after the one for the cover, and leaves the root chart in front.
    // FormActivate chooses the chart to start with afterwards.
    ui::RadioButton& z = IsSpecifiedZrini(crop_.ZriniWork) ? RadioZriniVal : RadioZriniDef;
    z.SetChecked(true);
    z.OnClick(z);
    CheckCCiniShown();
    CheckZriniShown();
}

// ---- Crop state ----

void TIniCondMenu::PlaceMarkers() {
    // The marker follows the option in force: the specified value if there is one, otherwise the
    // default. The rooting depth below also needs the end of its axis, because that scale depends
    // on the crop.
    Charts.PlaceCCiniMarker(IsSpecifiedCCini(crop_.CCiniWork) ? crop_.CCiniWork : crop_.CCiniDefault);
    Charts.PlaceZriniMarker(IsSpecifiedZrini(crop_.ZriniWork) ? crop_.ZriniWork : crop_.ZriniDefault,
                            crop_.RootAxisMax);
}

void TIniCondMenu::CheckCCiniShown() {
    // One result drives the explanation in the chart, the mark beside the row and the colour of
    // the field, so they appear and go together. The mark * 1 belongs to Conflict1, and * 2 to
    // Conflict2 for the rooting depth.
    const bool conflict = ShowConflict(Charts.Conflict1, Charts.ShapeCCini, CheckCCini(crop_));
    LabelMarkCC.Visible = conflict;
    EditCCini.Color = conflict ? ui::clRed : ui::clWindow;
}

void TIniCondMenu::CheckZriniShown() {
    const bool conflict = ShowConflict(Charts.Conflict2, Charts.ShapeZrini, CheckZrini(crop_));
    LabelMarkZ.Visible = conflict;
    EditZrini.Color = conflict ? ui::clRed : ui::clWindow;
}

void TIniCondMenu::RadioPlotCCClick(ui::Control&) {
    Charts.ShowCanopyChart(true);
}

void TIniCondMenu::RadioPlotZrClick(ui::Control&) {
    Charts.ShowCanopyChart(false);
}

namespace {

bool EnterPressed(int& key) {
    if (key != ui::VK_RETURN) return false;
    key = 0; // read here; Enter must not press a button as well
    return true;
}

// The starting canopy cover, biomass and rooting depth each have two options, their default or a value
// the user gives: the edit shows what choosing one gave, and a shape marks the option chosen.
void ShowCropStateOption(ui::Edit& Edit, const std::string& text, ui::Shape& ShapeDef, ui::Shape& ShapeVal,
                         bool specified) {
    Edit.SetText(text);
    ShapeDef.Visible = !specified;
    ShapeVal.Visible = specified;
}

// Clicking in the edit of a value chooses the option of a given value.
void EnterCropStateValue(ui::RadioButton& RadioVal, ui::Edit& Edit) {
    // Checked before selecting: a change of option runs its handler, which writes the field again,
    // so the text to be selected is only there afterwards.
    RadioVal.SetChecked(true);
    Edit.SelectAll();
}

// A spin button chooses the option of a given value, then steps that value.
void SpinCropStateValue(ui::RadioButton& RadioVal, ui::Edit& Edit,
                        std::string (*spin)(IniCropStateWork&, bool), IniCropStateWork& crop, bool up) {
    // The option comes first here too. Its handler takes up the specified value in crop, and the
    // step then starts from that value.
    RadioVal.SetChecked(true);
    Edit.SetText(spin(crop, up));
}

} // namespace

// The common end of every change of the canopy cover: it brings the matching chart to the front,
// then moves the markers and repeats the check. The chart is switched explicitly, because checking
// a radio button that is already checked runs no handler.
void TIniCondMenu::ShowCCiniOnChart() {
    Charts.RadioPlotCC.SetChecked(true);
    Charts.ShowCanopyChart(true);
    PlaceMarkers();
    CheckCCiniShown();
}

void TIniCondMenu::ShowZriniOnChart() {
    Charts.RadioPlotZr.SetChecked(true);
    Charts.ShowCanopyChart(false);
    PlaceMarkers();
    CheckZriniShown();
}

// ChooseCCiniDefault changes crop_ and returns the text for the field. It has to run before
// ShowCCiniOnChart, which places the marker and checks the cover from crop_.
void TIniCondMenu::RadioCCiniDefClick(ui::Control&) {
    ShowCropStateOption(EditCCini, ChooseCCiniDefault(crop_), ShapeCCiniDef, ShapeCCiniVal, false);
    ShowCCiniOnChart();
}

void TIniCondMenu::RadioCCiniValClick(ui::Control&) {
    ShowCropStateOption(EditCCini, ChooseCCiniSpecified(crop_), ShapeCCiniDef, ShapeCCiniVal, true);
    ShowCCiniOnChart();
}

void TIniCondMenu::EditCCiniClick(ui::Control&) {
    EnterCropStateValue(RadioCCiniVal, EditCCini);
    Charts.RadioPlotCC.SetChecked(true);
    Charts.ShowCanopyChart(true);
}

void TIniCondMenu::EditCCiniExit(ui::Control&) {
    // The field shows the default while that option is chosen; only a specified value is read.
    if (!RadioCCiniVal.Checked()) return;
    // Reading comes before showing, so marker, check and colour answer to the value that has just
    // been accepted.
    ReadCCini(crop_, EditCCini);
    ShowCCiniOnChart();
}

void TIniCondMenu::EditCCiniKeyDown(ui::Control& s, int& key) {
    // Enter reads the field as leaving it does, but the focus stays. The same text is then read
    // once more on the way out, so the reading has to give the same result when it is repeated.
    if (EnterPressed(key)) EditCCiniExit(s);
}

void TIniCondMenu::SpinButtonCCiniDownClick(ui::Control&) {
    SpinCropStateValue(RadioCCiniVal, EditCCini, SpinCCini, crop_, false);
    // Called directly because the option may have been chosen already, in which case checking it
    // ran nothing. This is what brings frame, marker, chart and conflict up to date after the
    // step.
    RadioCCiniValClick(RadioCCiniVal);
}

void TIniCondMenu::SpinButtonCCiniUpClick(ui::Control&) {
    SpinCropStateValue(RadioCCiniVal, EditCCini, SpinCCini, crop_, true);
    RadioCCiniValClick(RadioCCiniVal);
}

void TIniCondMenu::RadioBiniDefClick(ui::Control&) {
    ShowCropStateOption(EditBini, ChooseBiniDefault(crop_), ShapeBiniDef, ShapeBiniVal, false);
    ShowBiniConsidered(*this, crop_);
}

void TIniCondMenu::RadioBiniValClick(ui::Control&) {
    ShowCropStateOption(EditBini, ChooseBiniSpecified(crop_), ShapeBiniDef, ShapeBiniVal, true);
    ShowBiniConsidered(*this, crop_);
    // No biomass to give back (the file holds none): the field shows the default's and waits for one;
    // left without one, the option is the default again, which is what the file then holds.
    if (!IsSpecifiedBini(crop_.BiniWork) && Showing()) {
        EditBini.SetFocus();
        EditBini.SelectAll();
    }
}

void TIniCondMenu::EditBiniClick(ui::Control&) {
    EnterCropStateValue(RadioBiniVal, EditBini);
}

void TIniCondMenu::EditBiniExit(ui::Control&) {
    if (!RadioBiniVal.Checked()) return;
    // A biomass below none is brought to none with a message that keeps the field for another try: the
    // option stays a value until the field is left, or what is typed then would go unread under the
    // default.
    const int dialogs = ui::App().DialogCount();
    // ReadBini does not say whether it showed a message, so the number of dialogs is compared
    // before and after. Only when it is unchanged is the option settled; after a message the user
    // still has the field to correct.
    ReadBini(crop_, EditBini);
    if (ui::App().DialogCount() == dialogs) ShowBiniOption();
}

// A biomass of none is the default the file then holds: shown as the default, as the editor opened on the
// file shows it.
void TIniCondMenu::ShowBiniOption() {
    // Checking the default runs RadioBiniDefClick, which also rewrites the field and moves the
    // frame. The row is evaluated afterwards in either case, because a biomass that stays
    // specified may still conflict with the crop.
    if (RadioBiniVal.Checked() && !IsSpecifiedBini(crop_.BiniWork)) RadioBiniDef.SetChecked(true);
    ShowBiniConsidered(*this, crop_);
}

void TIniCondMenu::EditBiniKeyDown(ui::Control& s, int& key) {
    if (EnterPressed(key)) EditBiniExit(s);
}

void TIniCondMenu::SpinButtonBiniDownClick(ui::Control&) {
    SpinCropStateValue(RadioBiniVal, EditBini, SpinBini, crop_, false);
    // Stepping down can end at no biomass, and the row then has to return to the default option.
    // This is why it ends in ShowBiniOption, while the step up only evaluates the row again.
    ShowBiniOption();
}

void TIniCondMenu::SpinButtonBiniUpClick(ui::Control&) {
    SpinCropStateValue(RadioBiniVal, EditBini, SpinBini, crop_, true);
    ShowBiniConsidered(*this, crop_);
}

void TIniCondMenu::RadioZriniDefClick(ui::Control&) {
    ShowCropStateOption(EditZrini, ChooseZriniDefault(crop_), ShapeZriniDef, ShapeZriniVal, false);
    ShowZriniOnChart();
}

void TIniCondMenu::RadioZriniValClick(ui::Control&) {
    ShowCropStateOption(EditZrini, ChooseZriniSpecified(crop_), ShapeZriniDef, ShapeZriniVal, true);
    ShowZriniOnChart();
}

void TIniCondMenu::EditZriniClick(ui::Control&) {
    EnterCropStateValue(RadioZriniVal, EditZrini);
    Charts.RadioPlotZr.SetChecked(true);
    Charts.ShowCanopyChart(false);
}

void TIniCondMenu::EditZriniExit(ui::Control&) {
    if (!RadioZriniVal.Checked()) return;
    // An accepted depth changes the marker, the check and the colour of the field. As with the
    // cover, the default option never gets here: what the field then shows is no input.
    ReadZrini(crop_, EditZrini);
    ShowZriniOnChart();
}

void TIniCondMenu::EditZriniKeyDown(ui::Control& s, int& key) {
    if (EnterPressed(key)) EditZriniExit(s);
}

void TIniCondMenu::SpinButtonZriniDownClick(ui::Control&) {
    SpinCropStateValue(RadioZriniVal, EditZrini, SpinZrini, crop_, false);
    RadioZriniValClick(RadioZriniVal);
}

void TIniCondMenu::SpinButtonZriniUpClick(ui::Control&) {
    SpinCropStateValue(RadioZriniVal, EditZrini, SpinZrini, crop_, true);
    RadioZriniValClick(RadioZriniVal);
}

// ---- Soil water and salinity ----

void TIniCondMenu::HidePanels() {
    // The two small entry panels belong to their own buttons. The handlers of the mode, the count
    // and the table close both, so that no panel stays open with a value from before the change.
    PanelpTAW.Visible = false;
    PanelECeProfile.Visible = false;
}

void TIniCondMenu::IniPageControlChange(ui::Control&) {
    if (IniPageControl.ActivePage() == &TabCrop) {
        Charts.RadioPlotCC.SetChecked(true);
        Charts.ShowCanopyChart(true);
    }
}

void TIniCondMenu::RadioDepthSWCClick(ui::Control&) {
    HidePanels();
    // Switching converts the rows between depths and layers, so it may only follow a click of the
    // user. During filling the button merely shows the mode the profile already has, and
    // converting it then would change data nobody touched.
    if (!filling_) SwitchProfileMode(sw_, true);
    ShowSoilWaterViews();
}

void TIniCondMenu::RadioLayerSWCClick(ui::Control&) {
    HidePanels();
    if (!filling_) SwitchProfileMode(sw_, false);
    ShowSoilWaterViews();
}

void TIniCondMenu::ComboBoxSWCChange(ui::Control&) {
    HidePanels();
    // An index below zero means that nothing is selected. Otherwise the count is one more than the
    // index: the first item, at index 0, stands for one row.
    if (filling_ || ComboBoxSWC.ItemIndex() < 0) return;
    ChangePointCount(sw_, ComboBoxSWC.ItemIndex() + 1);
    ShowSoilWaterViews();
}

void TIniCondMenu::EditSW1Click(ui::Control& s) {
    HidePanels();
    static_cast<ui::Edit&>(s).SelectAll();
    PageControlProfile.SetActivePage(&TabWater);
}

// Takes the row number as the Tag gives it, counting from 1. The page is redrawn after reading
// even if the text was unchanged, because the reader may have corrected the value and the chart
// depends on every row.
void TIniCondMenu::ReadRowWater(int row) {
    HidePanels();
    ReadIniWaterContent(sw_, row, Rows[row - 1]->EditSW);
    ShowSoilWaterViews();
}

void TIniCondMenu::EditSW1KeyDown(ui::Control& s, int& key) {
    if (EnterPressed(key)) ReadRowWater(s.Tag);
}

void TIniCondMenu::EditSW1Exit(ui::Control& s) {
    ReadRowWater(s.Tag);
}

void TIniCondMenu::EditD1SWCClick(ui::Control& s) {
    HidePanels();
    static_cast<ui::Edit&>(s).SelectAll();
}

void TIniCondMenu::ReadRowDepth(int row) {
    HidePanels();
    // Row numbers count from 1 here as well. A depth moves the whole row, so the table is rebuilt
    // along with the charts rather than this one field alone.
    ReadIniDepth(sw_, row, Rows[row - 1]->EditDepth);
    ShowSoilWaterViews();
}

void TIniCondMenu::EditD1SWCKeyDown(ui::Control& s, int& key) {
    if (EnterPressed(key)) ReadRowDepth(s.Tag);
}

void TIniCondMenu::EditD1SWCExit(ui::Control& s) {
    ReadRowDepth(s.Tag);
}

void TIniCondMenu::EditEC1Click(ui::Control& s) {
    HidePanels();
    static_cast<ui::Edit&>(s).SelectAll();
    PageControlProfile.SetActivePage(&TabSalt);
}

// One handler for every ECe field: a row of the table, the water between the bunds, the whole profile.
void TIniCondMenu::EditECwExit(ui::Control& s) {
    // The sender is recognised by its address. The water between the bunds is no part of the soil
    // profile, so this branch needs no redraw, while the other two change sw_ and do.
    if (&s == &EditECw) {
        surfaceWaterECWork_ = ReadIniECe(EditECw);
    } else if (&s == &EditECeProf) {
        ReadIniProfileECe(sw_, EditECeProf);
        ShowSoilWaterViews();
    } else {
        // Every other sender has to be a row of the table with a Tag from 1 upwards. A new field
        // attached to this handler needs a branch of its own above, or its Tag would be used as a
        // row number.
        ReadIniRowECe(sw_, s.Tag, Rows[s.Tag - 1]->EditEC);
        ShowSoilWaterViews();
    }
    PanelECeProfile.Visible = false;
}

void TIniCondMenu::EditECwKeyDown(ui::Control& s, int& key) {
    if (EnterPressed(key)) EditECwExit(s);
}

void TIniCondMenu::EditECwClick(ui::Control&) {
    EditECw.SelectAll();
}

void TIniCondMenu::EditECeProfClick(ui::Control&) {
    EditECeProf.SelectAll();
}

void TIniCondMenu::EditpTAWClick(ui::Control&) {
    EditpTAW.SelectAll();
}

void TIniCondMenu::EditDepthClick(ui::Control&) {
    EditDepth.SelectAll();
}

void TIniCondMenu::ApplyProfileECe() {
    SetProfileECe(sw_, sw_.ProfileECe);
    ShowSoilWaterViews();
}

void TIniCondMenu::ButtonECeProfileClick(ui::Control&) {
    // Whether the panel is open decides what a press does. The press that opens it only offers the
    // last value and leaves the profile alone; a press with the panel open applies the value and
    // closes it.
    if (!PanelECeProfile.Visible) {
        PanelECeProfile.Visible = true;
        EditECeProf.SetText(rt::FormatReal(sw_.ProfileECe, 6, 2));
        return;
    }
    ApplyProfileECe();
    PanelECeProfile.Visible = false;
}

void TIniCondMenu::SatClick(ui::Control&) {
    PanelpTAW.Visible = false;
    SetCompartmentsToSaturation(sw_);
    ShowSoilWaterViews();
}

void TIniCondMenu::FCClick(ui::Control&) {
    PanelpTAW.Visible = false;
    // Unlike saturation and wilting point, this can change the form of the profile and not just
    // its values. Mode and count are therefore shown again before the table is drawn.
    SetCompartmentsToFieldCapacity(sw_);
    // With a water table the profile became one layer per compartment: show that without converting.
    ShowModeAndCount();
    ShowSoilWaterViews();
}

void TIniCondMenu::WPClick(ui::Control&) {
    PanelpTAW.Visible = false;
    SetCompartmentsToWiltingPoint(sw_);
    ShowSoilWaterViews();
}

void TIniCondMenu::ApplyPercentTAW() {
    SetCompartmentsToPercentTAW(sw_);
    ShowSoilWaterViews();
}

// Here the first press already applies the percentage, as well as opening the panel; the next one
// applies it again and closes. Setting the salinity works differently, and waits until its panel
// is open.
void TIniCondMenu::pTAWButtonClick(ui::Control&) {
    if (!PanelpTAW.Visible) {
        PanelpTAW.Visible = true;
        EditpTAW.SetText(rt::FormatInt(sw_.PercentTAWWork, 5));
        ApplyPercentTAW();
    } else {
        ApplyPercentTAW();
        PanelpTAW.Visible = false;
    }
    // The profile now follows a percentage and is no longer marked as standing at field capacity,
    // not even at 100 %, where both mean the same water content.
    sw_.IniSWCWork.ProfileAtFC = false;
}

void TIniCondMenu::EditpTAWExit(ui::Control&) {
    // Read first and drawn second, as in the table. Hiding the panel comes last, when its field is
    // no longer needed.
    ReadPercentTAW(sw_, EditpTAW);
    ShowSoilWaterViews();
    PanelpTAW.Visible = false;
}

void TIniCondMenu::EditpTAWKeyDown(ui::Control&, int& key) {
    // Leaving the field for the button reads the value (EditpTAWExit).
    if (EnterPressed(key)) pTAWButton.SetFocus();
}

// ---- Water between the bunds ----

void TIniCondMenu::ReadSurfaceWaterDepth() {
    // The water the file puts between the bunds may stand above bunds made lower since: the depth the
    // field shows is still the file's.
    if (TakeFileValue(SurfaceWater, WithBunds(), 6, 0, EditDepth, surfaceWaterWork_)) {
        GaugeBund.SetProgress(
            static_cast<int>(rt::Round(100 * surfaceWaterWork_ / (1000 * FieldManagement.BundHeight))));
        return;
    }
    double v = 0;
    // Text that is not a number counts as 0, which is inside the range, so an emptied field means
    // no water.
    if (!rt::TryStrToFloat(EditDepth.Text(), v)) v = 0;
    // The limit is the bund height in millimetres: 0.25 m allows 0 to 250. What is stored below is
    // v as the check leaves it, not the text as typed.
    CheckRealRange(v, 6, 0, 0.0, 1000 * FieldManagement.BundHeight, EditDepth);
    surfaceWaterWork_ = v;
    if (WithBunds())
        GaugeBund.SetProgress(
            static_cast<int>(rt::Round(100 * surfaceWaterWork_ / (1000 * FieldManagement.BundHeight))));
}

void TIniCondMenu::EditDepthKeyDown(ui::Control&, int& key) {
    if (EnterPressed(key)) ReadSurfaceWaterDepth();
}

void TIniCondMenu::EditDepthExit(ui::Control&) {
    ReadSurfaceWaterDepth();
}

// ---- Leaving ----

bool TIniCondMenu::IniCondChanged() const {
    // Compared without surrounding blanks, so spaces added at either end are not reason enough to
    // ask about saving.
    if (rt::Trim(SWCIniDescription) != rt::Trim(EditDescription.Text())) return true;
    if (WithBunds()) {
        // Compared in tenths of a millimetre: 49.96 and 50.04 both give 500 and count as equal.
        // Without bunds the page is hidden and its values do not count as a change at all.
        if (rt::Round(10 * SurfaceWater) != rt::Round(10 * surfaceWaterWork_)) return true;
        if (rt::Round(100 * SurfaceWaterEC) != rt::Round(100 * surfaceWaterECWork_)) return true;
    }
    const rep_IniSWC& a = Simulation.InitialProfile;
    const rep_IniSWC& b = sw_.IniSWCWork;
    // A different mode or number of rows is a change in itself. Testing this first also means that
    // the loop below compares rows of the same meaning.
    if (a.GivenAtDepths != b.GivenAtDepths || a.PointCount != b.PointCount) return true;
    // Hundredths are enough for the rows: 23.451 and 23.449 both give 2345. Rows beyond the count
    // are left out, so old values behind the last row cannot report a change.
    const auto cents = [](double v) { return rt::Round(100 * v); };
    for (int i = 0; i < std::clamp(b.PointCount, 0, MaxIniSWCPoints); ++i)
        if (cents(a.PointDepth[i]) != cents(b.PointDepth[i]) ||
            cents(a.PointWaterContent[i]) != cents(b.PointWaterContent[i]) ||
            cents(a.PointECe[i]) != cents(b.PointECe[i]))
            return true;
    // The three crop values are compared exactly, without rounding, so the smallest difference
    // from the stored ones counts.
    return Simulation.StartCanopyCover != crop_.CCiniWork || Simulation.StartBiomass != crop_.BiniWork ||
           Simulation.StartRootingDepth != crop_.ZriniWork;
}

// Puts the profile and the surface water into the shared state before the file is written.
// SaveInitialConditions receives only the path and the three crop values as arguments, so the rest
// has to be in place by then.
void TIniCondMenu::TakeOverWorkingCopies() {
    Simulation.InitialProfile = sw_.IniSWCWork;
    SurfaceWater = surfaceWaterWork_;
    SurfaceWaterEC = surfaceWaterECWork_;
}

// Makes the edited conditions the start of the next run. It relies on TakeOverWorkingCopies having
// run, since it reads SurfaceWater and SurfaceWaterEC instead of the working members.
void TIniCondMenu::StoreIniCondEdits() {
    const bool bunds = WithBunds();
    // Without bunds no water can stand on the field, whatever the copies held. In a save this
    // comes after the writing, so setting these to zero does not reach the file that was just
    // written.
    if (!bunds) {
        SurfaceWater = 0;
        SurfaceWaterEC = 0;
    }
    // Under KEEP the compartments and their start values are left alone, because the run starts
    // from the water and salt of the previous one. The settings after this block are stored in
    // both cases.
    if (Simulation.ResetProfileAtStart) {
        SoilCompartments = sw_.CompartmentsWork;
        for (int i = 0; i < std::clamp(NrCompartments, 1, MaxCompartments); ++i) {
            Simulation.CompartmentThetaStart[i] = SoilCompartments[i].WaterContent;
            Simulation.CompartmentECeStart[i] = sw_.CompartmentECeWork[i];
            // Done after the compartments have been assigned as a whole: that assignment would
            // overwrite a salinity set earlier. The loop covers the compartments in use, at least
            // one and at most as many as the array holds.
            SetCompartmentSalinity(SoilCompartments[i], sw_.CompartmentECeWork[i]);
        }
        if (bunds) {
            // These start values are also what RestoreSurfaceWater goes back to, so a later cancel
            // returns to the conditions stored here.
            Simulation.BundWaterStart = SurfaceWater;
            Simulation.BundWaterECStart = SurfaceWaterEC;
        }
    }
    IniPercentTAW = sw_.PercentTAWWork;
    // The crop starts again from the conditions stored: a germination delay counted from the former ones
    // no longer holds.
    Simulation.DevelopmentDelay = 0;
    Simulation.StartCanopyCover = crop_.CCiniWork;
    Simulation.StartBiomass = crop_.BiniWork;
    Simulation.StartRootingDepth = crop_.ZriniWork;
}

// Undoes the surface water for a leaving without saving, from the start values last stored.
// Without bunds nothing is touched, since StoreIniCondEdits leaves those start values alone in
// that case.
void TIniCondMenu::RestoreSurfaceWater() {
    if (!WithBunds()) return;
    SurfaceWater = Simulation.BundWaterStart;
    SurfaceWaterEC = Simulation.BundWaterECStart;
}

void TIniCondMenu::CloseByButton() {
    // Cleared before the result closes the window. Otherwise FormClose would take this for the
    // close box of a new file and store the conditions a second time.
    askOnClose_ = false;
    ModalResult = ui::mrOk;
}

// Takes one of three ways out: create the new file, keep conditions that have no file, or save
// changes to the current file. Whenever the user chooses to stay, the window remains open with all
// edits in place.
void TIniCondMenu::MainMenuButtonClick(ui::Control&) {
    if (createMode_) {
        CreateIniCondFile();
        return;
    }
    if (WithoutFile()) {
        // By the same step as with a file: the close box asks whether to keep the conditions.
        const auto apply = [this] {
            // Nothing is written on this path, so taking over and storing follow each other
            // directly. The proposed description takes the place of the typed one, whose field is
            // hidden without a file.
            TakeOverWorkingCopies();
            SWCIniDescription = sw_.ProposedDescription;
            StoreIniCondEdits();
        };
        bool declined = false;
        EditorExitStep exit{SaveTarget::InitialConditions, ApplyingChanges(apply),
                            [apply] { return ApplyAsTransition(apply); }, [&declined] { declined = true; }};
        exit.WithoutFile = true;
        exit.ByCloseBox = CloseBoxPressing();
        if (LeaveEditor(exit) == EditorLeaving::Stay) return;
        // Declining only sets a flag during the question. The window is then left as by Cancel,
        // which restores the surface water, and not as a confirmed edit.
        if (declined)
            CancelButtonClick(MainMenuButton);
        else
            CloseByButton();
        return;
    }
    // Not run here but handed to the save, so the shared description changes only when the save
    // gets that far. A user who stays in the window or leaves without saving does not alter it.
    const auto storeDescription = [this] { SWCIniDescription = EditDescription.Text(); };
    EditorExitStep exit{SaveTarget::InitialConditions, IniCondChanged(),
                        [this, storeDescription] { return SaveAndTake(SWCIniFileFull, storeDescription); },
                        [this] { RestoreSurfaceWater(); }};
    // Describes the same save that the step above carries out. Both come from IniCondSave, so a
    // change there holds for either use.
    exit.Written = [this, storeDescription] {
        return std::vector<EditorSave>{IniCondSave(SWCIniFileFull, storeDescription)};
    };
    if (LeaveEditor(exit) == EditorLeaving::Stay) return;
    CloseByButton();
}

// An empty result means success. A refusal is shown to the user here, so callers only have to look
// at the answer and keep the window open when it is false.
bool TIniCondMenu::SaveAndTake(const std::string& FullName, const std::function<void()>& Store) {
    const EnvironmentResult refused = SaveEditedFileAsked(IniCondSave(FullName, Store));
    if (refused) ShowRefusal(*refused);
    return !refused;
}

// Builds the save without performing it; the work is done when the function inside is called. The
// order in it matters: names and description first, then the working copies, then the file, and
// last the start of the run.
EditorSave TIniCondMenu::IniCondSave(const std::string& FullName, const std::function<void()>& Store) {
    return EditorSaveOf(EnvironmentKind::InitialConditions, FullName, [this, Store](const std::string& Path) {
        if (Store) Store();
        TakeOverWorkingCopies();
        // Writes to the path that is handed in, not to FullName, so the save procedure can decide
        // where the content goes.
        SaveInitialConditions(Path, crop_.CCiniWork, crop_.BiniWork, crop_.ZriniWork);
        StoreIniCondEdits();
    });
}

void TIniCondMenu::CreateIniCondFile() {
    std::string name = rt::Trim(EditCreateName.Text());
    // The name may be adjusted by this test, and the file name is built from it afterwards. When
    // it is refused, the focus returns to the name and nothing has been changed.
    if (!ValidNewFileName(DataPath, name, "SW0", false)) {
        EditCreateName.SetFocus();
        return;
    }
    const std::string file = name + ".SW0";
    // The new name becomes the current file inside the save and not before it, so a name that is
    // turned down earlier leaves the current file in place.
    if (!SaveAndTake(DataPath + file, [&] {
            SWCIniFile = file;
            SWCIniFileFull = DataPath + file;
            SWCIniDescription = EditCreateDescription.Text();
        }))
        return;
    // The list of files is refreshed only if its window exists, so that the new file appears there
    // at once.
    if (SelectSimpleMenu) SelectSimpleMenu->FileListBox1.Update();
    CloseByButton();
}

void TIniCondMenu::SaveButtonClick(ui::Control&) {
    // SWCIniFileFull is read when this function is called, not when it is made, so a name chosen
    // in the meantime is the one that is written.
    const auto write = [this] { return SaveAndTake(SWCIniFileFull); };
    if (SaveAsTaken(SWCIniFile, "SW0", WithoutFile() ? std::string() : EditDescription.Text(), write)) {
        CloseByButton();
        return;
    }
    // The page is refreshed, but a description the user typed stays in its field.
    const std::string typed = EditDescription.Text();
    ShowIniCondFile();
    if (!WithoutFile()) EditDescription.SetText(typed);
}

// Also the way out when keeping conditions without a file is declined. The working copies need no
// undoing, as the next showing takes them afresh.
void TIniCondMenu::CancelButtonClick(ui::Control&) {
    askOnClose_ = false;
    // A named file that has gone from the disk is no longer the current file. Conditions without a file
    // keep their description.
    if (!WithoutFile() && !FileExists(SWCIniFileFull)) {
        SWCIniFile = NoFileName;
        SWCIniFileFull = NoFileName;
        SWCIniDescription.clear();
    }
    // Needed even though the edits were made on copies: it brings the shared surface water back to
    // the start of the run.
    RestoreSurfaceWater();
    ModalResult = ui::mrCancel;
}

void TIniCondMenu::UpdateButtonClick(ui::Control&) {
    // The compartments dialog changes SoilCompartments and NrCompartments; the working compartments are
    // taken again and the pages refilled.
    if (!CompartmentsMenu) CreateSoilForms();
    CompartmentsMenu->ShowModal();
    // Runs after the dialog has closed, whatever was done in it, so table and charts match the
    // number and thickness of the compartments now in force.
    ShowSoilWaterProfile();
}

// Only the close box of a new file comes here (elsewhere it presses Main Menu): no file is created, and
// the conditions set are kept without one.
void TIniCondMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    // Both conditions are needed: the buttons clear askOnClose_ before they close, and outside
    // create mode the close box has MainMenuButton to answer for it.
    if (!askOnClose_ || !createMode_) return;
    askOnClose_ = false;
    SWCIniDescription = sw_.ProposedDescription;
    // The same two steps as for conditions without a file in MainMenuButtonClick, in the same
    // order: the second reads the surface water that the first puts in place.
    TakeOverWorkingCopies();
    StoreIniCondEdits();
}

// Sets the mode before the window is shown, because FormActivate reads DialogAccepted during the
// showing. The call returns when the window has been closed.
void OpenIniCondMenu(IniCondOpening opening) {
    switch (opening) {
    case IniCondOpening::Create:
        DialogAccepted = true;
        break;
    case IniCondOpening::Current:
        // Edited on the compartments the run will have, so that what is edited is what the run starts from.
        FitCompartmentsForRun();
        DialogAccepted = false;
        break;
    }
    if (IniCondMenu) IniCondMenu->ShowModal();
}
