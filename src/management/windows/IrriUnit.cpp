// The irrigation editor: layout, wiring and captions.
#include "management/windows/IrriUnit.h"
#include "management/windows/IrriMethodInfo.h"

#include "dialogs/GridRows.h"
#include "dialogs/Pictures.h"
#include "management/windows/IrriDrawings.h"

#include "core/Global.h"
#include "runtime/Numbers.h"

#include <array>

// Builds the window of the irrigation editor in two separate steps. The constructor places the
// controls, fills the number lists that read the same in both languages, and ties events to the
// class's handlers or to short lambdas. SetCaptions then writes the texts in French or English and
// can run again, since it replaces captions and keeps the chosen entry of the lists it refills.
// The two steps share the labels of the indicative table: the constructor creates them three to a
// row, and SetCaptions finds them again by position. IrrigationWaterClass stands apart and turns a
// salinity into a class number.
TIrrigationMenu* IrrigationMenu = nullptr;

namespace {

// The size of a sheet follows from the page control's 884 x 500: 4 pixels stay free left and right
// (884 - 8 = 876), and 24 above and 4 below (500 - 28 = 472). Change both together.
constexpr int PageWidth = 876;
constexpr int PageHeight = 472;

// Indicative wetted surface (%) of the methods of IrriMethodInfoRows.
constexpr std::array<const char*, 8> InfoWetted{"100",     "100",     "100",     "60 - 100",
                                                "40 - 60", "30 - 50", "15 - 40", "0"};

// Replaces the entries but keeps the choice by position, not by text, so entry 1 stays chosen when
// "good" becomes "bonne". The index is read before the list is replaced and put back after it.
// This only holds when the new list has the same entries in the same order.
void Items(ui::ComboBox& box, std::vector<std::string> items) {
    const int index = box.ItemIndex();
    box.Items = std::move(items);
    box.SetItemIndex(index);
}

} // namespace

// Compares whole tenths of dS/m, so the upper limits are 0.2, 1.0, 2.0 and 3.0 after rounding. For
// example 0.24 gives 2 and class 0, 0.26 gives 3 and class 1, and 3.1 gives 31 and class 4. Zero
// and negative values fall in class 0.
int IrrigationWaterClass(double ECw) {
    const long long r = rt::Round(10.0 * ECw);
    if (r <= 2) return 0;
    if (r <= 10) return 1;
    if (r <= 20) return 2;
    if (r <= 30) return 3;
    return 4;
}

// The controls are members and exist before this body runs, so it only has to set them up.
// Handlers are connected last, which means that nothing set in the layout part can reach them.
// Positions are relative to the parent given in the class declaration.
TIrrigationMenu::TIrrigationMenu() : ui::Form("IrrigationMenu") {
    CloseWhenOpeningFails = true; // a file it cannot read leaves nothing to edit
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 900, 650);

    LabelIrriMode.SetBounds(12, 8, 0, 16);
    LabelIrriMode.Font.Size = 10;
    LabelIrriMode.Font.Style = ui::fsBold;
    LabelIrriMode.Font.Color = ui::clNavy;
    PageControlIrri.SetBounds(8, 32, 884, 500);
    // The sheets share one rectangle because the page control shows them in turn.
    for (ui::TabSheet* tab : {&TabDescription, &TabMethod, &TabEvents, &TabParam, &TabInet})
        tab->SetBounds(4, 24, PageWidth, PageHeight);

    // Mode page.
    LabelFile.SetBounds(16, 20, 0, 13);
    EditIrriFile.SetBounds(110, 16, 300, 21);
    // The file name is shown here, not typed; a new file gets its name in the create panel.
    EditIrriFile.Enabled = false;
    LabelDescription.SetBounds(16, 50, 0, 13);
    IrriDescriptionEdit.SetBounds(110, 46, 500, 21);
    ImageFile.SetBounds(640, 16, 48, 48);
    LabelModeTitle.SetBounds(16, 100, 0, 13);
    LabelModeTitle.Font.Style = ui::fsBold;
    LabelModeFixed.SetBounds(40, 126, 0, 16);
    // Takes over the size 10, bold, navy font of the heading, so it has to come after the lines
    // that set that font.
    LabelModeFixed.Font = LabelIrriMode.Font;
    LabelModeExplain.SetBounds(40, 150, 0, 13);
    // The panel spans heights 90 to 300 and so lies over the three labels placed just before it
    // (tops 100, 126 and 150). The free choice of a mode and the fixed mode text are alternatives
    // for the same space.
    ModePanel.SetBounds(16, 90, 560, 210);
    LabelModePanelTitle.SetBounds(8, 8, 0, 13);
    LabelModePanelTitle.Font.Style = ui::fsBold;
    RadioNO.SetBounds(16, 34, 520, 20);
    RadioInet.SetBounds(16, 64, 520, 20);
    RadioManual.SetBounds(16, 94, 520, 20);
    LabelManualExplain.SetBounds(40, 116, 0, 13);
    RadioGenerate.SetBounds(16, 146, 520, 20);
    LabelGenerateExplain.SetBounds(40, 168, 0, 13);
    // Both pictures use the same rectangle, so only one of them can be seen at a time.
    ImageRainfed.SetBounds(620, 100, 200, 200);
    ImageQuestion.SetBounds(620, 100, 200, 200);
    DrawKindPicture(ImageFile, "IRR");
    DrawRainfedPicture(ImageRainfed);
    DrawNetRequirementPicture(ImageQuestion);

    // Method page.
    LabelMethodTitle.SetBounds(16, 12, 0, 13);
    LabelMethodTitle.Font.Style = ui::fsBold;
    MethodGroup.SetBounds(16, 36, 400, 206);
    RadioSprinkler.SetBounds(16, 24, 300, 20);
    RadioSurface.SetBounds(16, 54, 300, 20);
    // Basin, border and furrow sit in a panel of their own, which makes them a second radio group
    // inside the first. One of them can stay checked beside RadioSurface.
    SurfacePanel.SetBounds(40, 80, 300, 86);
    SurfacePanel.BevelOuter = ui::bvNone;
    RadioBasin.SetBounds(8, 4, 260, 20);
    RadioBorder.SetBounds(8, 32, 260, 20);
    RadioFurrow.SetBounds(8, 60, 260, 20);
    RadioDrip.SetBounds(16, 174, 300, 20);
    // Gives the inner group a choice from the start, so that surface irrigation has a kind as soon
    // as it is picked. MethodButtonClick is not connected yet and does not run for this.
    RadioBasin.SetChecked(true);
    WettedGroup.SetBounds(440, 36, 420, 206);
    LabelWetted.SetBounds(16, 28, 0, 13);
    fwComboBox.SetBounds(16, 56, 70, 21);
    fwComboBox.Style = ui::csDropDownList;
    // Entry i stands for 10 x i percent, from "0" at index 0 to "100" at index 10; index 7 is 70
    // %. A change of step or order changes what a stored index means.
    for (int i = 0; i <= 10; ++i)
        fwComboBox.Items.push_back(std::to_string(10 * i));
    LabelWettedPercent.SetBounds(90, 60, 0, 13);
    fwGauge.SetBounds(260, 40, 120, 120);
    fwGauge.Kind = ui::gkPie;
    fwGauge.ForeColor = ui::clBlue;
    fwGauge.ShowText = false; // the percentage stands beside it; over the pie it would not be read
    InfoButton.SetBounds(16, 166, 90, 25);
    InfoMethodPanel.SetBounds(16, 250, 844, 214);
    LabelInfoTitle.SetBounds(8, 6, 0, 13);
    LabelInfoTitle.Font.Style = ui::fsBold;
    LabelInfoMethod.SetBounds(110, 28, 0, 13);
    LabelInfoSurface1.SetBounds(560, 20, 0, 13);
    LabelInfoSurface2.SetBounds(560, 34, 0, 13);
    LabelInfoSurface3.SetBounds(560, 48, 0, 13);
    CloseInfoMethodPanelButton.SetBounds(740, 180, 90, 25);
    // Each pass adds three labels in a fixed order: heading, method, wetted surface. SetCaptions
    // relies on that order when it computes their positions.
    for (size_t i = 0; i < InfoWetted.size(); ++i) {
        // Rows are 14 pixels apart from 66 on. The eighth starts at 66 + 14 x 7 = 164 and ends at
        // 177, just above the Close button at 180, so a ninth row needs a new layout.
        const int top = 66 + 14 * static_cast<int>(i);
        const std::string n = std::to_string(i + 1);
        // The vector owns the labels through unique_ptr. The references taken here stay valid
        // while it grows, because only the pointers move and not the labels.
        auto& heading = *InfoRowLabels.emplace_back(
            std::make_unique<ui::Label>(&InfoMethodPanel, "LabelInfoHeading" + n));
        auto& method =
            *InfoRowLabels.emplace_back(std::make_unique<ui::Label>(&InfoMethodPanel, "LabelInfoMethod" + n));
        auto& wetted =
            *InfoRowLabels.emplace_back(std::make_unique<ui::Label>(&InfoMethodPanel, "LabelInfoWetted" + n));
        heading.SetBounds(16, top, 0, 13);
        method.SetBounds(110, top, 0, 13);
        wetted.SetBounds(560, top, 0, 13);
        // Numbers read the same in both languages, so this column is filled once here and
        // SetCaptions leaves it alone.
        wetted.SetCaption(InfoWetted[i]);
    }

    // Events page.
    LabelEventsTitle.SetBounds(16, 8, 0, 13);
    LabelEventsTitle.Font.Style = ui::fsBold;
    LabelWhen.SetBounds(120, 32, 0, 13);
    LabelDepth.SetBounds(300, 32, 0, 13);
    LabelQuality.SetBounds(420, 32, 0, 13);
    // The widths add up to 50 + 130 + 80 + 130 + 60 = 450 of the 476 pixels, which leaves room for
    // grid lines and a scroll bar. The headings are labels outside the grid: column 3 starts near
    // x = 276 under the depth label at 300, column 4 near 406 under the quality label at 420. Move
    // the labels when a width changes.
    EventGrid.SetBounds(16, 50, 476, 300);
    EventGrid.SetColCount(5);
    EventGrid.FixedCols = 2;
    // Adds editing to the options the grid already has; the two fixed columns at the left stay out
    // of reach of typing.
    EventGrid.Options |= ui::goEditing;
    EventGrid.ColWidths(0) = 50;
    EventGrid.ColWidths(1) = 130;
    EventGrid.ColWidths(2) = 80;
    EventGrid.ColWidths(3) = 130;
    EventGrid.ColWidths(4) = 60;
    ClearButton.SetBounds(16, 360, 130, 25);
    AddPanel.SetBounds(160, 356, 332, 34);
    AddComboBox.SetBounds(8, 6, 50, 21);
    AddComboBox.Style = ui::csDropDownList;
    // The list starts at 1, so the number of events is the entry index plus one.
    for (int i = 1; i <= 10; ++i)
        AddComboBox.Items.push_back(std::to_string(i));
    LabelAddEvents.SetBounds(64, 10, 0, 13);
    AddButton.SetBounds(230, 4, 90, 25);
    // The controls at x = 506 form a column beside the table: water quality from 50 to 154, the
    // day 1 button from 164, its panel from 196 to 292 and the growing period panel from 300. A
    // taller box pushes into the next one.
    ECwGroup.SetBounds(506, 50, 356, 104);
    LabelEC.SetBounds(12, 30, 0, 13);
    LabelW.SetBounds(28, 36, 0, 13);
    EditECw.SetBounds(44, 26, 56, 21);
    SpinECw.SetBounds(102, 26, 17, 21);
    LabelDsm.SetBounds(124, 30, 0, 13);
    ComboBoxECw.SetBounds(190, 26, 150, 21);
    ComboBoxECw.Style = ui::csDropDownList;
    AssingECwButton.SetBounds(44, 64, 90, 25);
    Day1ScheduleButton.SetBounds(506, 164, 90, 25);
    Day1Panel.SetBounds(506, 196, 356, 96);
    LabelReferenceDay.SetBounds(8, 6, 0, 13);
    LabelReferenceDay.Font.Style = ui::fsBold;
    ComboBoxDay1Schedule.SetBounds(8, 26, 220, 21);
    ComboBoxDay1Schedule.Style = ui::csDropDownList;
    ComboBoxDay1Day.SetBounds(8, 60, 46, 21);
    ComboBoxDay1Day.Style = ui::csDropDownList;
    // The day of the month is the entry index plus one, and the list holds 31 days whichever month
    // is chosen.
    for (int d = 1; d <= 31; ++d)
        ComboBoxDay1Day.Items.push_back(std::to_string(d));
    ComboBoxDay1Month.SetBounds(58, 60, 110, 21);
    ComboBoxDay1Month.Style = ui::csDropDownList;
    EditYear1Schedule.SetBounds(172, 60, 60, 21);
    CloseDButton.SetBounds(250, 58, 90, 25);
    LabelDay1Events.SetBounds(16, 400, 0, 13);
    LabelMaturityEvents.SetBounds(16, 418, 0, 13);
    GrowingPanel1.SetBounds(506, 300, 356, 60);
    LabelGrowing1.SetBounds(8, 4, 0, 13);
    CC1Button.SetBounds(8, 24, 130, 25);
    PlotButton.SetBounds(150, 24, 130, 25);
    // Has the same bounds as EventGrid so that it hides the table completely; resize the two
    // together.
    PlotPanel.SetBounds(16, 50, 476, 300);
    LabelPlotTitle.SetBounds(8, 6, 0, 13);
    // The scale and the plot share top 26 and height 220, so a height in one picture matches the
    // same height in the other.
    ImageScale.SetBounds(8, 26, 44, 220);
    ImagePlot.SetBounds(56, 26, 410, 220);
    LabelPlotAxis.SetBounds(56, 250, 0, 13);
    ClosePlotPanel.SetBounds(376, 268, 90, 25);

    // Criteria page.
    LabelParamTitle.SetBounds(16, 8, 0, 13);
    LabelParamTitle.Font.Style = ui::fsBold;
    // Time and depth criteria are in separate group boxes, so one button of each can be checked at
    // once and together they describe the rule.
    TimeGroup.SetBounds(16, 28, 320, 128);
    RadioFixedTime.SetBounds(12, 22, 300, 20);
    RadioDepletion.SetBounds(12, 48, 300, 20);
    RadioRAW.SetBounds(12, 74, 300, 20);
    RadioWaterBunds.SetBounds(12, 100, 300, 20);
    DepthGroup.SetBounds(350, 28, 240, 80);
    RadioFC.SetBounds(12, 22, 220, 20);
    RadioFixedDepth.SetBounds(12, 48, 220, 20);
    BundsButton.SetBounds(350, 122, 120, 25);
    LabelValidFrom.SetBounds(150, 164, 0, 13);
    LabelWhenBis.SetBounds(250, 164, 0, 13);
    LabelDepthBis.SetBounds(340, 164, 0, 13);
    LabelQualityBis.SetBounds(430, 164, 0, 13);
    // The widths sum to 130 + 80 + 110 + 100 + 60 = 480 of 500 pixels. As on the events page the
    // headings are labels above the grid, placed by hand near the left edges of columns 1 to 4
    // (146, 226, 336 and 436).
    ParamGrid.SetBounds(16, 180, 500, 220);
    ParamGrid.SetColCount(5);
    // Only the first column is fixed here, against two in the event table, so column 1 can be
    // typed in.
    ParamGrid.FixedCols = 1;
    ParamGrid.Options |= ui::goEditing;
    ParamGrid.ColWidths(0) = 130;
    ParamGrid.ColWidths(1) = 80;
    ParamGrid.ColWidths(2) = 110;
    ParamGrid.ColWidths(3) = 100;
    ParamGrid.ColWidths(4) = 60;
    ClearPGridButton.SetBounds(16, 408, 130, 25);
    ECwGroupBis.SetBounds(604, 28, 258, 104);
    LabelECBis.SetBounds(12, 30, 0, 13);
    LabelWBis.SetBounds(28, 36, 0, 13);
    EditECwBis.SetBounds(44, 26, 56, 21);
    SpinButton2.SetBounds(102, 26, 17, 21);
    LabelDsmBis.SetBounds(124, 30, 0, 13);
    ComboBoxECwBis.SetBounds(12, 64, 120, 21);
    ComboBoxECwBis.Style = ui::csDropDownList;
    AssignECwBisButton.SetBounds(150, 62, 90, 25);
    LabelDay1Param.SetBounds(160, 412, 0, 13);
    LabelMaturityParam.SetBounds(160, 430, 0, 13);
    GrowingPanel2.SetBounds(604, 140, 258, 60);
    LabelGrowing2.SetBounds(8, 4, 0, 13);
    CC2Button.SetBounds(8, 24, 110, 25);
    ThresholdButton.SetBounds(130, 24, 110, 25);
    BundPanel.SetBounds(604, 210, 258, 130);
    LabelBundHeight.SetBounds(12, 12, 0, 13);
    LabelBundValue.SetBounds(12, 30, 0, 13);
    // These three lines start at the same place as the height and its value, so the panel can show
    // either the bund height or the note that there are no bunds, not both.
    LabelBundNone1.SetBounds(12, 12, 0, 13);
    LabelBundNone2.SetBounds(12, 30, 0, 13);
    LabelBundNone3.SetBounds(12, 48, 0, 13);
    BitBtnCloseBunds.SetBounds(156, 96, 90, 25);

    // Net requirement page.
    LabelInetTitle.SetBounds(16, 8, 0, 13);
    LabelInetTitle.Font.Style = ui::fsBold;
    LabelMayNotDrop.SetBounds(16, 40, 0, 13);
    // Beside the French sentence too.
    PercRAWEdit.SetBounds(330, 36, 50, 21);
    SpinButton1.SetBounds(382, 36, 17, 21);
    LabelPercRAW.SetBounds(404, 40, 0, 13);
    LabelPercRAW.Hint = "Readily Available soil Water";

    // Create panel and buttons.
    CreatePanel.SetBounds(8, 538, 884, 58);
    LabelCreateFile.SetBounds(12, 10, 0, 13);
    EditFileName.SetBounds(100, 6, 220, 21);
    LabelDot.SetBounds(324, 10, 0, 13);
    EditExt.SetBounds(332, 6, 40, 21);
    // The extension is fixed and locked, so only the name before the dot is the user's.
    EditExt.SetText("IRR");
    EditExt.Enabled = false;
    LabelCreateDescription.SetBounds(12, 34, 0, 13);
    EditDescription.SetBounds(100, 30, 520, 21);
    LabelTypeTitle.SetBounds(400, 10, 0, 13);
    LabelTypeDispl.SetBounds(440, 10, 0, 13);
    LabelTypeDispl.Font.Color = ui::clNavy;
    LabelType.Visible = false;
    LabelType.SetBounds(12, 610, 0, 13);
    CancelButton.SetBounds(480, 606, 120, 30);
    SaveButton.SetBounds(620, 606, 120, 30);
    SaveDiskButton.SetBounds(760, 606, 120, 30);
    CancelButton.Cancel = true;

    // Wiring.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    SaveButton.OnClick = [this](ui::Control& s) { SaveButtonClick(s); };
    SaveDiskButton.OnClick = [this](ui::Control& s) { SaveDiskButtonClick(s); };
    PageControlIrri.OnChange = [this](ui::Control& s) { PageControlIrriChange(s); };
    // The four buttons share one handler, so it has to find the mode from the buttons themselves,
    // as PressedMode does.
    for (ui::RadioButton* r : {&RadioNO, &RadioInet, &RadioManual, &RadioGenerate})
        r->OnClick = [this](ui::Control& s) { ModeButtonClick(s); };
    for (ui::RadioButton* r :
         {&RadioSprinkler, &RadioSurface, &RadioDrip, &RadioBasin, &RadioBorder, &RadioFurrow})
        r->OnClick = [this](ui::Control& s) { MethodButtonClick(s); };
    fwComboBox.OnChange = [this](ui::Control& s) { fwComboBoxChange(s); };
    // The same button opens and closes the table of indicative values, while the panel's own
    // button only closes it.
    InfoButton.OnClick = [this](ui::Control&) { InfoMethodPanel.Visible = !InfoMethodPanel.Visible; };
    CloseInfoMethodPanelButton.OnClick = [this](ui::Control&) { InfoMethodPanel.Visible = false; };

    // Both tables get the same behaviour and differ only in the routines that check a cell and
    // order the rows. The lambdas capture by value, because g, events, check and reorder end with
    // each pass while the handlers live on; the grids themselves are members of the form.
    for (ui::StringGrid* g : {&EventGrid, &ParamGrid}) {
        const bool events = g == &EventGrid;
        auto check = [this, events] { events ? EditEventGrid() : EditParamGrid(); };
        auto reorder = [this, events] { events ? CompactEvents() : CompactRules(); };
        // Leaving the grid both checks the cell and orders the rows, whereas a double click below
        // only checks and leaves the rows where they are.
        g->OnExit = [this, events](ui::Control& s) { events ? EventGridEdit(s) : ParamGridEdit(s); };
        g->OnDblClick = [check](ui::Control&) { check(); };
        // An opening puts the cursor back on the first row of a table filled from its file: the cell the
        // last session left is not the user's edit in this one, and checking it would grow the table.
        g->OnSelectCell = [this, g, check, reorder](ui::Control&, int col, int row, bool& canSelect) {
            // Returns before canSelect is touched, so the move of the cursor itself goes ahead.
            if (filling_) return;
            // The check works on the selected cell, which is still the one being left, so it must
            // come before the reordering. With the rows sorted first, another row could stand
            // under the selection and be checked instead. The col and row passed on are those of
            // the cell being entered.
            check();
            ReorderWhenRowIsLeft(*g, col, row, canSelect, reorder);
        };
        g->OnKeyDown = [this](ui::Control& s, int& key) { GridKeyDown(s, key); };
    }
    AddButton.OnClick = [this](ui::Control& s) { AddButtonClick(s); };
    ClearButton.OnClick = [this](ui::Control& s) { ClearButtonClick(s); };
    ClearPGridButton.OnClick = [this](ui::Control& s) { ClearPGridButtonClick(s); };
    AssingECwButton.OnClick = [this](ui::Control& s) { AssingECwButtonClick(s); };
    AssignECwBisButton.OnClick = [this](ui::Control& s) { AssignECwBisButtonClick(s); };
    for (ui::RadioButton* r :
         {&RadioFixedTime, &RadioDepletion, &RadioRAW, &RadioWaterBunds, &RadioFC, &RadioFixedDepth})
        r->OnClick = [this](ui::Control& s) { CriteriaButtonClick(s); };

    // A click selects the whole text so that typing replaces it, and Enter takes the value as
    // leaving the field does. Since the field is still left afterwards, its exit handler runs a
    // second time and must give the same result on a value already taken.
    for (ui::Edit* e : {&EditECw, &EditECwBis, &PercRAWEdit, &EditYear1Schedule}) {
        e->OnClick = [e](ui::Control&) { e->SelectAll(); };
        e->OnKeyDown = [e](ui::Control&, int& key) {
            // OnExit is looked up when the key is pressed, not when this is connected, so it may
            // be assigned further down. The test keeps an empty handler from being called.
            if (key == ui::VK_RETURN && e->OnExit) e->OnExit(*e);
        };
    }
    // "EC" with its subscript "w" in a label of its own: the group names the water's EC in messages.
    EditECw.NamedBy = &ECwGroup;
    EditECwBis.NamedBy = &ECwGroupBis;
    // The fields of the events and criteria pages share their handlers, as do their spin buttons
    // and class lists, so these must use the sender to tell which page was used.
    EditECw.OnExit = [this](ui::Control& s) { ECwEditExit(s); };
    EditECwBis.OnExit = [this](ui::Control& s) { ECwEditExit(s); };
    SpinECw.OnUpClick = [this](ui::Control& s) { ECwSpinUp(s); };
    SpinECw.OnDownClick = [this](ui::Control& s) { ECwSpinDown(s); };
    SpinButton2.OnUpClick = [this](ui::Control& s) { ECwSpinUp(s); };
    SpinButton2.OnDownClick = [this](ui::Control& s) { ECwSpinDown(s); };
    ComboBoxECw.OnChange = [this](ui::Control& s) { ECwClassChange(s); };
    ComboBoxECwBis.OnChange = [this](ui::Control& s) { ECwClassChange(s); };
    PercRAWEdit.OnExit = [this](ui::Control& s) { PercRAWEditExit(s); };
    SpinButton1.OnUpClick = [this](ui::Control& s) { SpinButton1UpClick(s); };
    SpinButton1.OnDownClick = [this](ui::Control& s) { SpinButton1DownClick(s); };
    EditYear1Schedule.OnExit = [this](ui::Control& s) { EditYear1ScheduleExit(s); };

    // Only shows or hides the panel. Its drawing has to be up to date already, unlike the event
    // plot and the thresholds, whose buttons go through handlers of their own.
    CC1Button.OnClick = [this](ui::Control&) { CropPanel1.Visible = !CropPanel1.Visible; };
    CC2Button.OnClick = [this](ui::Control&) { CropPanel2.Visible = !CropPanel2.Visible; };
    PlotButton.OnClick = [this](ui::Control& s) { PlotButtonClick(s); };
    ClosePlotPanel.OnClick = [this](ui::Control&) { PlotPanel.Visible = false; };
    ThresholdButton.OnClick = [this](ui::Control& s) { ThresholdButtonClick(s); };
    BundsButton.OnClick = [this](ui::Control&) { BundPanel.Visible = true; };
    BitBtnCloseBunds.OnClick = [this](ui::Control&) { BundPanel.Visible = false; };
    Day1ScheduleButton.OnClick = [this](ui::Control& s) { Day1ScheduleButtonClick(s); };
    ComboBoxDay1Schedule.OnChange = [this](ui::Control& s) { ComboBoxDay1ScheduleChange(s); };
    // One lambda serves both lists, so a new day or month is taken at once. The year is typed and
    // is taken only on leaving its field or on Enter.
    ComboBoxDay1Day.OnChange = ComboBoxDay1Month.OnChange = [this](ui::Control&) { TakeDay1Panel(); };
    CloseDButton.OnClick = [this](ui::Control& s) { CloseDButtonClick(s); };
}

// Language 1 gives French and any other value English. Several captions are copied from controls
// captioned earlier in this method, so the blocks depend on their order: the criteria page reuses
// texts of the events page, and a copy placed before its source would take the old language.
void TIrrigationMenu::SetCaptions() {
    const bool fr = Language == 1;
    // Both texts are literals, so the pointer handed back stays valid and nothing is allocated in
    // making the choice.
    auto t = [fr](const char* en, const char* f) { return fr ? f : en; };

    TabDescription.SetCaption(" Mode  ");
    TabMethod.SetCaption(t(" Irrigation method  ", " Méthode d'irrigation  "));
    TabEvents.SetCaption(t(" Irrigation events  ", " Applications d'irrigation  "));
    TabParam.SetCaption(t(" Time and Depth criteria  ", " Critères de temps/doses d'application  "));
    TabInet.SetCaption(t(" Net Irrigation Requirement  ", " Besoin net en eau d'irrigation  "));

    LabelFile.SetCaption(t("File", "Fichier"));
    LabelDescription.SetCaption("Description");
    LabelModeTitle.SetCaption(t(" Mode (for growing cycle) ", " Mode (pour le cycle de culture) "));
    LabelModePanelTitle.SetCaption(LabelModeTitle.Caption());
    RadioNO.SetCaption(
        t("Rainfed cropping (no irrigation in season)", "Culture pluviale (pas d'irrigation en saison)"));
    RadioInet.SetCaption(t("Determination of Net irrigation water requirement",
                           "Détermination de besoin net en eau d'irrigation"));
    RadioManual.SetCaption(t("Irrigation Schedule", "Calendrier d'irrigation"));
    RadioGenerate.SetCaption(t("Generation of Irrigation Schedule", "Génération du calendrier d'irrigation"));
    LabelManualExplain.SetCaption(t("Timing and Depth of each event are specified by the user",
                                    "Date et Dose de chaque irrigation sont spécifiées par l'utilisateur"));
    LabelGenerateExplain.SetCaption(t("Timing and Depth are determined by selected criteria",
                                      "Date et Dose sont déterminées par des critères sélectionnés"));

    LabelMethodTitle.SetCaption(t("Irrigation method", "Méthode d'irrigation"));
    RadioSprinkler.SetCaption(t("Sprinkler irrigation", "Irrigation par aspersion"));
    RadioSurface.SetCaption(t("Surface irrigation", "Irrigation de surface"));
    RadioBasin.SetCaption(t("Basin irrigation", "Irrigation par bassin"));
    RadioBorder.SetCaption(t("Border irrigation", "Irrigation par planche"));
    RadioFurrow.SetCaption(t("Furrow irrigation", "Irrigation à la raie"));
    RadioDrip.SetCaption(t("Drip irrigation", "Irrigation goutte à goutte"));
    WettedGroup.SetCaption(t(" adjustment for partial wetting ", " ajustement pour humectation partielle "));
    LabelWetted.SetCaption(
        t("Percentage of soil surface wetted", "Pourcentage de la surface du sol humectée"));
    LabelWettedPercent.SetCaption(" %");
    InfoButton.SetCaption("Info ?");
    LabelInfoTitle.SetCaption(t(" indicative values ", " valeurs indicatives "));
    LabelInfoMethod.SetCaption(t("Irrigation Method", "Méthode d'irrigation"));
    // Row i owns labels 3i to 3i + 2: for i = 2 the heading is label 6, the method label 7 and the
    // wetted surface label 8. The constructor made 8 x 3 = 24 labels, so IrriMethodInfoRows may
    // not have more than eight rows, or this reads past the end.
    for (size_t i = 0; i < IrriMethodInfoRows.size(); ++i) {
        InfoRowLabels[3 * i]->SetCaption(IrriMethodInfoHeading(i));
        InfoRowLabels[3 * i + 1]->SetCaption(IrriMethodInfoMethod(i));
    }
    LabelInfoSurface1.SetCaption(t("Soil surface", "Surface du sol"));
    LabelInfoSurface2.SetCaption(t("wetted", "humectée"));
    LabelInfoSurface3.SetCaption(" % ");
    CloseInfoMethodPanelButton.SetCaption(t("Close", "Fermer"));

    LabelEventsTitle.SetCaption(t("Irrigation events", "Applications d'irrigation"));
    LabelWhen.SetCaption(t("When?", "Quand?"));
    LabelDepth.SetCaption(t("Depth?", "Dose?"));
    LabelQuality.SetCaption(t("Quality", "Qualité"));
    ClearButton.SetCaption(t("Clear All Events", "Tout effacer"));
    LabelAddEvents.SetCaption(t("events", "applications"));
    AddButton.SetCaption(t("Add", "Ajouter"));
    ECwGroup.SetCaption(t(" Irrigation water quality ", " Qualité de l'eau d'irrigation "));
    LabelEC.SetCaption("EC");
    LabelW.SetCaption("w");
    LabelEC.Hint =
        t("Electrical conductivity of the irrigation water", "Conductivité électrique de l'eau d'irrigation");
    LabelW.Hint = LabelEC.Hint;
    LabelDsm.SetCaption("dS/m ");
    // The order is that of the class numbers from IrrigationWaterClass. A salinity of 1.5 dS/m
    // gives 15, class 2, and so "moderate" or "modérée". Both languages need the same five places,
    // as the lists keep their choice by index.
    const std::vector<std::string> classes =
        fr ? std::vector<std::string>{"excellente", "bonne", "modérée", "mauvaise", "très mauvaise"}
           : std::vector<std::string>{"excellent", "good", "moderate", "poor", "very poor"};
    Items(ComboBoxECw, classes);
    AssingECwButton.SetCaption(t("assign", "assigner"));
    Day1ScheduleButton.SetCaption(t("Day 1", "Jour 1"));
    LabelReferenceDay.SetCaption(t(" Reference day ", " Jour de référence "));
    // Entry 0 is the first day of the growing period and entry 1 a fixed date. Their order carries
    // the meaning, so keep it in both languages.
    Items(ComboBoxDay1Schedule,
          {t(" first day of growing period", " premier jour de la période de croissance"),
           t(" fixed date", " date fixe")});
    std::vector<std::string> months;
    // Entry m is month m + 1, so January is at index 0.
    for (int m = 0; m < 12; ++m)
        months.push_back(fr ? MonthNamesFR[m] : MonthNamesEN[m]);
    Items(ComboBoxDay1Month, months);
    CloseDButton.SetCaption(AssingECwButton.Caption());
    LabelGrowing1.SetCaption(t("Growing period", "Période de croissance"));
    CC1Button.SetCaption(t("Canopy Cover", "Couvert végétal"));
    PlotButton.SetCaption(t("Plot events", "Tracer"));
    // The crop, threshold and reservoir panels hold controls of their own and write their texts
    // themselves. They have to be called here to follow a change of language.
    CropPanel1.SetCaptions();
    LabelPlotTitle.SetCaption(t("Irrigation applications (mm)", "Applications d'irrigation (mm)"));
    LabelPlotAxis.SetCaption(t("Growing period (days)", "Période de croissance (jours)"));
    ClosePlotPanel.SetCaption(CloseInfoMethodPanelButton.Caption());

    LabelParamTitle.SetCaption(t("Time and depth criteria", "Critères de temps et de dose"));
    TimeGroup.SetCaption(t(" Time Criteria ", " Critères de temps "));
    RadioFixedTime.SetCaption(t("Fixed interval", "Intervalle fixe"));
    RadioDepletion.SetCaption(t("Allowable depletion (mm water)", "Épuisement admissible (mm d'eau)"));
    RadioRAW.SetCaption(t("Allowable depletion (% of RAW)", "Épuisement admissible (% de RAW)"));
    RadioWaterBunds.SetCaption(t("Water layer between bunds ", "Lame d'eau entre les diguettes "));
    DepthGroup.SetCaption(t(" Depth Criteria ", " Critères de dose "));
    RadioFC.SetCaption(t("Back to Field Capacity", "Retour à la capacité au champ"));
    RadioFixedDepth.SetCaption(t("Fixed net application", "Dose nette fixe"));
    BundsButton.SetCaption(t("soil bunds", "diguettes"));
    LabelValidFrom.SetCaption(t("valid From", "valable dès"));
    // From here on the criteria page repeats the events page by reading its captions back, so a
    // text changed there changes on both pages.
    LabelWhenBis.SetCaption(LabelWhen.Caption());
    LabelDepthBis.SetCaption(LabelDepth.Caption());
    LabelQualityBis.SetCaption(LabelQuality.Caption());
    ClearPGridButton.SetCaption(ClearButton.Caption());
    ECwGroupBis.SetCaption(ECwGroup.Caption());
    LabelECBis.SetCaption("EC");
    LabelWBis.SetCaption("w");
    LabelECBis.Hint = LabelEC.Hint;
    LabelDsmBis.SetCaption("dS/m ");
    // Gets the same list as the events page, so an index means the same class in both boxes.
    Items(ComboBoxECwBis, classes);
    AssignECwBisButton.SetCaption(AssingECwButton.Caption());
    LabelGrowing2.SetCaption(LabelGrowing1.Caption());
    CC2Button.SetCaption(CC1Button.Caption());
    ThresholdButton.SetCaption(t("Thresholds", "Seuils"));
    LabelBundHeight.SetCaption(t("bund height", "hauteur des diguettes"));
    LabelBundNone1.SetCaption(t("soil bunds are not specified", "les diguettes ne sont pas spécifiées"));
    LabelBundNone2.SetCaption(t("as Field surface practice", "comme pratique de surface du champ"));
    LabelBundNone3.SetCaption(t("in Field management", "dans la gestion du champ"));
    BitBtnCloseBunds.SetCaption(t("close", "fermer"));
    CropPanel2.SetCaptions();
    ThresholdPanel.SetCaptions();

    LabelInetTitle.SetCaption(
        t("Allowable root zone depletion", "Épuisement admissible de la zone racinaire"));
    LabelMayNotDrop.SetCaption(
        t("root zone depletion may not drop below ", "l'épuisement de la zone racinaire ne peut dépasser "));
    LabelPercRAW.SetCaption("% RAW");
    LabelPercRAW.Hint = t("Readily Available soil Water", "Eau du sol facilement disponible");
    Reservoir.SetCaptions();

    LabelCreateFile.SetCaption(t("File", "Fichier"));
    LabelDot.SetCaption(".");
    LabelCreateDescription.SetCaption("Description");
    // Only the title is written. LabelType is left alone because its caption is the kind of the
    // new file set by the opener, and a translated text there would no longer match it.
    LabelTypeTitle.SetCaption("Type:");
    CancelButton.SetCaption(t("Cancel", "Annuler"));
    SaveButton.SetCaption(t("Main Menu", "Menu Principal"));
    SaveDiskButton.SetCaption(t("Save on disk", "Enregistrer"));
}
