// The exchange of climate, calendar and crop across the runs of a project.
#include "project/windows/UpdateCCC.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/GivingBack.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DateControls.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/SetPath.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ProjectRuns.h"
#include "environment/Transition.h"
#include "project_files/ProjectWorkFiles.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <tuple>

// Runs the dialog in which a project's growing and simulation periods are set again, and its
// climate, calendar or crop replaced. The constructor places the controls and wires the handlers;
// showing the form raises newShowing_, and the activation that follows loads run 1's climate,
// opens periods_ with the runs as they stand and fills the controls from their day numbers. User
// edits then land in FirstCropDay, FirstSimDay, LastSimDay, NrRuns and Lifetime, and go on through
// MarkGrowingPeriodChanged or UpdateRunCalendar. Activating and settingDates_ keep handlers quiet
// while code fills the controls. A chosen calendar or crop waits in the New... members, whereas a
// chosen climate is loaded at once, hence the state kept at opening.
TUpdateCCCform* UpdateCCCform = nullptr;

namespace {

// The panel with the select and folder buttons stands this far above the marker of its row.
constexpr int SelectPanelOffset = 14;

// The handlers below drop the returned year and read the field again afterwards, so what counts
// for them is the text the field holds once the check is done.
int ReadYearEdit(ui::Edit& Edit) {
    int year = RunPeriods::YearTyped(Edit.Text());
    CheckIntegerRange(year, 1902, 2099, Edit, 6);
    return year;
}

// A year field left holding no whole number is refused as every field refuses text that is no number: the
// message, and the field back to the year it showed. False when refused.
bool HoldsWholeYear(ui::Edit& Edit) {
    // Blanks around the number do no harm: " 1995 " is trimmed and passes, while "1995.5" or an
    // empty field goes on to the refusal.
    if (rt::ParseInt(rt::Trim(Edit.Text()))) return true;
    // Text that is no number is refused there; a number with decimals is no year either.
    if (FieldHoldsNumber(Edit)) {
        // The message quotes the text as typed, so it has to come before the field is overwritten.
        ShowNotANumber(FieldCaption(Edit), rt::WithoutBlanks(Edit.Text()));
        Edit.SetText(Edit.ProgramText());
        Edit.SetFocus();
    }
    return false;
}

// Centres a label over the columns From..To of a grid, just above it.
void PlaceOverColumns(ui::Label& Label, const ui::StringGrid& Grid, int From, int To) {
    // One pass serves both sums: columns before From push the left edge on, columns From..To make
    // up the width. With From 1, To 3 and widths 40, 30, 30, 50 the label starts 41 pixels right
    // of the grid's edge and is 31 + 31 + 51 = 113 wide.
    int left = Grid.Left, width = 0;
    for (int c = 0; c <= To; ++c)
        (c < From ? left : width) += Grid.ColWidths(c) + 1; // one pixel of grid line per column
    // The captions arrive later, from SetUpdateCCCCaptions, so the label must keep a fixed width
    // instead of following its text; otherwise it would no longer be centred over its columns.
    Label.AutoSize = false;
    Label.Alignment = ui::taCenter;
    Label.SetBounds(left, Grid.Top - 18, width, 13);
}

} // namespace

// Sets bounds, list styles and handlers but no captions: those depend on the language and are
// written by SetUpdateCCCCaptions at each activation. The grids are laid out before the labels
// above them, because the labels are placed from the grids' position and column widths.
TUpdateCCCform::TUpdateCCCform() : ui::Form("UpdateCCCform") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 900, 660);
    // These hidden controls carry settings and take no input: FormActivate reads FileExtEdit to
    // tell a single-run project and CheckBoxSim to pick the page opened, and
    // ReadDayNumbersAtOpening reads CheckBoxKeep for the choice of initial conditions.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FileExtEdit, &CheckBoxSim, &CheckBoxKeep}) {
        c->SetBounds(8, 624, 40, 21);
        c->Visible = false;
    }

    PageControlResults.SetBounds(8, 8, 884, 600);
    for (ui::TabSheet* t : {&TabSheetAdjust, &TabSheetCalendar})
        t->SetBounds(4, 24, 876, 572);
    PageControlChange.SetBounds(4, 4, 868, 564);
    for (ui::TabSheet* t : {&TabSheetGrow, &TabSheetSim})
        t->SetBounds(4, 24, 860, 536);

    // ---- Growing period ----
    GroupBoxSelectCrop.SetBounds(8, 8, 844, 170);
    int top = 22;
    // Each row holds a button, its marker, the file name and the description. The rows stand 48
    // pixels apart, at tops 22, 70 and 118.
    const std::array<std::tuple<ui::Button*, ui::Shape*, ui::Label*, ui::Label*>, 3> rows = {{
        {&ClimateButton, &ShapeClim, &ClimateFileText, &ClimateDescrText},
        {&CalendarButton, &ShapeCal, &CalendarFileText, &CalendarFileDescrText},
        {&CropButton, &ShapeCrop, &CropFileTextA, &CropDescrTextA},
    }};
    for (const auto& row : rows) {
        std::get<0>(row)->SetBounds(12, top, 130, 26);
        // The three buttons share one handler, which tells the row from the sender.
        std::get<0>(row)->OnClick = [this](ui::Control& s) { ClimateButtonClick(s); };
        ui::Shape* marker = std::get<1>(row);
        // The marker's top is also the key to its row. The first marker stands at 22 + 14 - 1 =
        // 35, so the select panel goes to 35 - 14 = 21, and its buttons, one pixel down inside it,
        // come level with the row's button at 22. Moving a marker by hand moves the panel with it.
        marker->SetBounds(146, top + SelectPanelOffset - 1, 6, 6);
        marker->Brush.Color = marker->Pen.Color = ui::clNavy;
        ui::Label* file = std::get<2>(row);
        file->AutoSize = false;
        file->SetBounds(160, top + 5, 220, 17);
        file->Color = ui::clSilver;
        file->Font.Style = ui::fsBold;
        ui::Label* descr = std::get<3>(row);
        descr->AutoSize = false;
        descr->SetBounds(160, top + 28, 670, 13);
        descr->Font.Color = ui::clNavy;
        top += 48;
    }
    PanelSelect.SetBounds(400, 0, 240, 28);
    SelectFileButton.SetBounds(2, 1, 140, 26);
    PathButton.SetBounds(146, 1, 90, 26);
    PanelSelect.Visible = false;
    PanelNoClimate.SetBounds(600, 190, 252, 28);
    PanelNoClimate.Color = ui::clFuchsia;
    PanelNoClimate.Font.Color = ui::clWhite;

    GroupBoxCropD1.SetBounds(8, 186, 580, 64);
    ComboCropDay.SetBounds(12, 26, 50, 21);
    ComboCropMonth.SetBounds(66, 26, 110, 21);
    PanelCalendarFile.SetBounds(8, 20, 300, 32);
    LabelCalendarFileSelected.SetBounds(6, 9, 0, 13);
    PanelYear1.SetBounds(320, 20, 100, 32);
    EditCropYear.SetBounds(4, 5, 60, 21);
    SpinButtonCropYear.SetBounds(66, 3, 18, 26);
    MultiplePanel.SetBounds(600, 226, 252, 34);
    LabelNrRuns.SetBounds(8, 10, 0, 13);
    EditNrRuns.SetBounds(150, 6, 70, 21);
    SpinNrRuns.SetBounds(222, 4, 18, 26);
    GroupBoxPerennial.SetBounds(8, 260, 580, 112);
    LabelYearNr.SetBounds(12, 26, 0, 13);
    EditYearPerennial.SetBounds(250, 22, 50, 21);
    // The user changes this year through the arrows alone, which stop at 1 and 125.
    EditYearPerennial.ReadOnly = true;
    SpinButtonYearPerennial.SetBounds(302, 20, 18, 26);
    LabelYearPlanting.SetBounds(328, 26, 0, 13);
    LabelLifetime.SetBounds(12, 56, 0, 13);
    EditYearLifeTime.SetBounds(250, 52, 50, 21);
    RadioButtonStopCycle.SetBounds(12, 84, 250, 17);
    RadioButtonRestartCycle.SetBounds(270, 84, 180, 17);
    LabelRestartLifeCycle.SetBounds(456, 85, 0, 13);
    GroupBoxAdjustGrow.SetBounds(600, 270, 252, 72);
    BitBtnAdjustGrow.SetBounds(16, 26, 220, 32);

    // ---- Simulation period ----
    GroupBoxIniRun.SetBounds(8, 8, 844, 150);
    RadioSim1Cycle.SetBounds(12, 22, 300, 17);
    RadioSim1Date.SetBounds(12, 48, 250, 17);
    ComboSim1Day.SetBounds(270, 46, 50, 21);
    ComboSim1Month.SetBounds(324, 46, 110, 21);
    EditSim1Year.SetBounds(438, 46, 60, 21);
    // The two boxes cover the same place; FormActivate shows the first for a single-run project
    // and the second for several runs.
    for (ui::GroupBox* g : {&GroupBoxSP1To, &GroupBoxSP1ToMultiple})
        g->SetBounds(12, 76, 820, 66);
    RadioSim1Maturity.SetBounds(12, 20, 300, 17);
    RadioSim1endDate.SetBounds(12, 42, 240, 17);
    ComboSim1endDay.SetBounds(258, 40, 50, 21);
    ComboSim1endMonth.SetBounds(312, 40, 110, 21);
    EditSim1endYear.SetBounds(426, 40, 60, 21);
    LabelSP1ToMultiple.SetBounds(12, 30, 0, 13);
    GroupBoxSimNext.SetBounds(8, 166, 844, 100);
    RadioSimiCycle.SetBounds(12, 22, 400, 17);
    RadioSimiLink.SetBounds(12, 46, 400, 17);
    RadioSimiDate.SetBounds(12, 70, 250, 17);
    ComboSimiDay.SetBounds(270, 68, 50, 21);
    ComboSimiMonth.SetBounds(324, 68, 110, 21);
    EditYearUndef.SetBounds(440, 68, 50, 21);
    // The start of the next runs is a day and month without a year, but DateControlsToDayNumber
    // reads a year field as well. This field is that third control, kept out of sight at 1901.
    EditYearUndef.Visible = false;
    EditYearUndef.SetText("1901");
    GroupBoxIniNext.SetBounds(8, 274, 844, 70);
    RadioIniFile.SetBounds(12, 20, 500, 17);
    RadioIniLink.SetBounds(12, 44, 500, 17);
    ButtonCropGP.SetBounds(8, 354, 200, 28);
    PanelCropGP.SetBounds(220, 350, 420, 46);
    StaticTextCropDay1.SetBounds(8, 6, 0, 13);
    StaticTextCropDayN.SetBounds(8, 24, 0, 13);
    CloseButtonCropGP.SetBounds(340, 10, 70, 26);
    PanelSimButton.SetBounds(8, 404, 200, 28);
    CloseButtonSimPanel.SetBounds(220, 404, 100, 28);
    PanelSim1.SetBounds(8, 438, 410, 92);
    PanelSimNext.SetBounds(430, 438, 422, 92);
    ShapeCrop1.SetBounds(150, 30, 180, 10);
    ShapeCropi.SetBounds(150, 30, 180, 10);
    ShapeSim1.SetBounds(150, 46, 180, 10);
    ShapeSimi.SetBounds(150, 46, 180, 10);
    for (ui::Shape* s : {&ShapeCrop1, &ShapeCropi})
        s->Brush.Color = s->Pen.Color = ui::clLime;
    for (ui::Shape* s : {&ShapeSim1, &ShapeSimi})
        s->Brush.Color = s->Pen.Color = ui::clBlue;
    for (ui::Shape* s : {&ShapeLink1, &ShapeLinki, &ShapeLinkiP1}) {
        s->SetBounds(0, 42, 8, 18);
        s->Brush.Color = s->Pen.Color = ui::clRed;
    }
    PanelSimLinked.SetBounds(8, 64, 406, 24);
    for (ui::Panel* p : {&PanelSim1, &PanelSimNext})
        p->Alignment = ui::taLeftJustify;

    // The handlers take ItemIndex + 1 as the day and ShowDate sets day - 1, so these lists must
    // start at day 1 without gaps and accept no free text.
    for (ui::ComboBox* box : {&ComboCropDay, &ComboSim1Day, &ComboSim1endDay, &ComboSimiDay}) {
        box->Style = ui::csDropDownList;
        DayItems(*box);
    }
    // Only the style is set here; the month names depend on the language and are filled in with
    // the captions.
    for (ui::ComboBox* box : {&ComboCropMonth, &ComboSim1Month, &ComboSim1endMonth, &ComboSimiMonth})
        box->Style = ui::csDropDownList;

    // ---- Calendar ----
    PageControlCalendarYear.SetBounds(4, 4, 868, 564);
    for (ui::TabSheet* t : {&TabSheetPeriod, &TabSheetCycle, &TabSheetSimPeriod})
        t->SetBounds(4, 24, 860, 536);
    LabelFirstMonth.SetBounds(8, 14, 0, 13);
    ComboBoxM1.SetBounds(120, 10, 70, 21);
    ScrollPanelMY.SetBounds(200, 6, 120, 30);
    EditPeriodY1.SetBounds(6, 4, 80, 21);
    SpinY1MY.SetBounds(92, 2, 18, 26);
    LayOutRunCalendar(CalendarView());
    for (ui::StringGrid* g : {&StringGridCropCalendarY, &StringGridSimCalendarY})
        LayOutPeriodGrid(*g, 8, 26, 844, 502);
    const std::array<std::array<ui::Label*, 4>, 2> overGrids{{
        {&LabelStartGP, &LabelEndGP, &LabelLengthGP, &LabelYearGP},
        {&LabelFromSP, &LabelToSP, &LabelLengthSP, &LabelYearSP},
    }};
    // The labels of both grids are measured on the crop grid. That serves the simulation grid too,
    // because LayOutPeriodGrid was given the same place and size for both; a grid laid out
    // differently would need labels measured on itself.
    for (const auto& labels : overGrids) {
        PlaceOverColumns(*labels[0], StringGridCropCalendarY, 1, 3); // the day, month and year of the start
        PlaceOverColumns(*labels[1], StringGridCropCalendarY, 5, 7);
        PlaceOverColumns(*labels[2], StringGridCropCalendarY, 9, 9);
        PlaceOverColumns(*labels[3], StringGridCropCalendarY, 10, 10);
    }

    // Activation shows what the project needs; until then the covers and panels of a choice stay hidden.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&PanelCalendarFile, &GroupBoxSP1ToMultiple, &PanelCropGP,
                                             &PanelSim1, &PanelSimNext, &GroupBoxAdjustGrow})
        c->Visible = false;

    BitBtnCancel.SetBounds(560, 620, 130, 32);
    BitBtnCancel.ModalResult = ui::mrCancel;
    BitBtnCancel.Cancel = true;
    // Unlike Cancel, this button gets no modal result here: what a click leads to is decided in
    // BitBtnAcceptClick.
    BitBtnAccept.SetBounds(700, 620, 190, 32);

    // ---- Handlers ----
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnCloseQuery = [this](ui::Control& s, bool& c) { FormCloseQuery(s, c); };
    SelectFileButton.OnClick = [this](ui::Control& s) { SelectFileButtonClick(s); };
    PathButton.OnClick = [](ui::Control&) { OpenPathMenu(ProgramFolderKind::Data); };
    for (ui::ComboBox* box : {&ComboCropDay, &ComboCropMonth})
        box->OnChange = [this](ui::Control&) {
            // Filling the lists from code can fire this handler too. Without the two flags a date
            // written by FormActivate or ShowDate would be read back as a choice of the user and
            // mark the growing period changed.
            if (Activating || settingDates_) return;
            ReadOnsetControls(FirstCropDay);
            KeepSimulationStartBeforeGrowth();
            // A new onset that waited silently for another change would be lost by Accept: it is a change
            // of the growing period like any other.
            MarkGrowingPeriodChanged();
        };
    EditCropYear.OnClick = [this](ui::Control&) { EditCropYear.SelectAll(); };
    EditCropYear.OnExit = [this](ui::Control&) { OnsetYearChanged(); };
    EditCropYear.OnKeyDown = [this](ui::Control&, int& key) {
        // Enter takes the year at once, and leaving the field afterwards runs the same method
        // again. That second call does no harm, since OnsetYearChanged stops when the onset is the
        // one it already had.
        if (key == ui::VK_RETURN) OnsetYearChanged();
    };
    // A year stepped is a year typed: the simulation dates set apart from the crop move with it.
    SpinButtonCropYear.OnDownClick = [this](ui::Control&) {
        EditCropYear.SetText(rt::FormatInt(RunPeriods::YearTyped(EditCropYear.Text()) - 1, 6));
        OnsetYearChanged();
    };
    SpinButtonCropYear.OnUpClick = [this](ui::Control&) {
        EditCropYear.SetText(rt::FormatInt(RunPeriods::YearTyped(EditCropYear.Text()) + 1, 6));
        OnsetYearChanged();
    };

    // Shared by Enter and by leaving the field. Text that is no whole number, an empty field
    // included, counts as 3 runs; the count is then checked against 1..1000000 and handed to
    // periods_ before the change is marked, so that whatever follows the mark finds the new count.
    const auto readNrRuns = [this] {
        int runs = rt::ParseInt(rt::Trim(EditNrRuns.Text())).value_or(3);
        CheckIntegerRange(runs, 1, 1000000, EditNrRuns, 8);
        NrRuns = runs;
        periods_.SetRunsTyped(runs);
        MarkGrowingPeriodChanged();
    };
    EditNrRuns.OnClick = [this](ui::Control&) { EditNrRuns.SelectAll(); };
    EditNrRuns.OnExit = [readNrRuns](ui::Control&) { readNrRuns(); };
    EditNrRuns.OnKeyDown = [readNrRuns](ui::Control&, int& key) {
        if (key == ui::VK_RETURN) readNrRuns();
    };
    SpinNrRuns.OnDownClick = [this](ui::Control&) {
        // The arrows stop at the same limits the typed count is checked against. NrRuns is
        // stepped, not the text, so digits typed but not yet taken do not enter the step.
        if (NrRuns <= 1) return;
        EditNrRuns.SetText(rt::FormatInt(--NrRuns, 8));
        periods_.SetRunsTyped(NrRuns);
        MarkGrowingPeriodChanged();
    };
    SpinNrRuns.OnUpClick = [this](ui::Control&) {
        if (NrRuns >= 1000000) return;
        EditNrRuns.SetText(rt::FormatInt(++NrRuns, 8));
        periods_.SetRunsTyped(NrRuns);
        MarkGrowingPeriodChanged();
    };

    SpinButtonYearPerennial.OnDownClick = [this](ui::Control&) {
        if (YearNrFirstRun <= 1) return;
        --YearNrFirstRun;
        // The step between year 1 and year 2 changes what gives the onset: the user or a calendar
        // file in year 1, the crop's internal calendar from year 2 on. The covers over the date
        // controls are therefore set again at every step.
        ShowSeedingYear();
        MarkGrowingPeriodChanged();
    };
    SpinButtonYearPerennial.OnUpClick = [this](ui::Control&) {
        if (YearNrFirstRun >= 125) return;
        ++YearNrFirstRun;
        ShowSeedingYear();
        MarkGrowingPeriodChanged();
    };
    // Text that is no whole number counts as 5 years, the lifetime a newly chosen crop also starts
    // with. ShowPerennialCycle follows because the restart label names the year: a lifetime of 8
    // reads "(after year 8)".
    const auto readLifetime = [this] {
        int years = rt::ParseInt(rt::Trim(EditYearLifeTime.Text())).value_or(5);
        CheckIntegerRange(years, 1, 127, EditYearLifeTime, 6);
        Lifetime = years;
        ShowPerennialCycle();
        MarkGrowingPeriodChanged();
    };
    EditYearLifeTime.OnClick = [this](ui::Control&) { EditYearLifeTime.SelectAll(); };
    EditYearLifeTime.OnExit = [readLifetime](ui::Control&) { readLifetime(); };
    EditYearLifeTime.OnKeyDown = [readLifetime](ui::Control&, int& key) {
        if (key == ui::VK_RETURN) readLifetime();
    };
    for (ui::RadioButton* r : {&RadioButtonStopCycle, &RadioButtonRestartCycle})
        r->OnClick = [this](ui::Control&) {
            // One handler serves both buttons, so it reads the state of the restart button and
            // need not ask which of the two was clicked.
            RestartLifetime = RadioButtonRestartCycle.Checked();
            LabelRestartLifeCycle.Enabled = RestartLifetime;
            MarkGrowingPeriodChanged();
        };
    BitBtnAdjustGrow.OnClick = [this](ui::Control& s) { BitBtnAdjustGrowClick(s); };

    // For SetSim1Start and SetSim1End, true means a fixed date and false means following the
    // growing period.
    RadioSim1Cycle.OnClick = [this](ui::Control&) { SetSim1Start(false); };
    RadioSim1Date.OnClick = [this](ui::Control&) { SetSim1Start(true); };
    RadioSim1Maturity.OnClick = [this](ui::Control&) { SetSim1End(false); };
    RadioSim1endDate.OnClick = [this](ui::Control&) { SetSim1End(true); };
    const auto sim1Start = [this] {
        // Without a growing period in the calendar there is none to set the start against.
        if (Activating || settingDates_ || NrRuns < 1) return;
        // Records that the start was chosen by the user, before the date is worked out. The end of
        // run 1 and the start of the next runs each have a flag of their own.
        periods_.Chosen().Run1Start = true;
        // The year is typed only where the climate record is dated.
        const int year = RunPeriods::YearOfDateChosen(EditSim1Year.Text());
        // The day that comes back is the start, whatever the lists show: it is worked out against
        // run 1's growing period and may differ from the date picked. Writing it back to the
        // controls keeps them in step with FirstSimDay.
        FirstSimDay = RunPeriods::Run1StartOnDate(ComboSim1Day.ItemIndex() + 1,
                                                  ComboSim1Month.ItemIndex() + 1, year, Run1GrowingPeriod());
        ShowSimulationDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
        KeepSimulationStartBeforeGrowth();
        UpdateRunCalendar(false);
    };
    for (ui::ComboBox* box : {&ComboSim1Day, &ComboSim1Month})
        box->OnChange = [sim1Start](ui::Control&) { sim1Start(); };
    EditSim1Year.OnClick = [this](ui::Control&) { EditSim1Year.SelectAll(); };
    EditSim1Year.OnExit = [this, sim1Start](ui::Control&) {
        // The year is checked first, because sim1Start takes its year from the text of the field,
        // not from a value passed to it.
        ReadYearEdit(EditSim1Year);
        sim1Start();
    };
    EditSim1Year.OnKeyDown = [this, sim1Start](ui::Control&, int& key) {
        if (key != ui::VK_RETURN) return;
        ReadYearEdit(EditSim1Year);
        sim1Start();
    };
    const auto sim1End = [this] {
        // Without a growing period in the calendar there is none to set the end against.
        if (Activating || settingDates_ || NrRuns < 1) return;
        periods_.Chosen().Run1End = true;
        const int year = RunPeriods::YearOfDateChosen(EditSim1endYear.Text());
        // Worked out like the start, against run 1's growing period, and shown again for the same
        // reason. The start needs no second look here, since moving the end cannot put it after
        // the onset.
        const int day = RunPeriods::Run1EndOnDate(
            ComboSim1endDay.ItemIndex() + 1, ComboSim1endMonth.ItemIndex() + 1, year, Run1GrowingPeriod());
        ShowSimulationDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, day);
        LastSimDay = day;
        UpdateRunCalendar(false);
    };
    for (ui::ComboBox* box : {&ComboSim1endDay, &ComboSim1endMonth})
        box->OnChange = [sim1End](ui::Control&) { sim1End(); };
    EditSim1endYear.OnClick = [this](ui::Control&) { EditSim1endYear.SelectAll(); };
    EditSim1endYear.OnExit = [this, sim1End](ui::Control&) {
        ReadYearEdit(EditSim1endYear);
        sim1End();
    };
    EditSim1endYear.OnKeyDown = [this, sim1End](ui::Control&, int& key) {
        if (key != ui::VK_RETURN) return;
        ReadYearEdit(EditSim1endYear);
        sim1End();
    };
    RadioSimiCycle.OnClick = [this](ui::Control&) { SetNextStart(RadioSimiCycle); };
    RadioSimiLink.OnClick = [this](ui::Control&) { SetNextStart(RadioSimiLink); };
    RadioSimiDate.OnClick = [this](ui::Control&) { SetNextStart(RadioSimiDate); };
    for (ui::ComboBox* box : {&ComboSimiDay, &ComboSimiMonth})
        box->OnChange = [this](ui::Control&) {
            if (Activating || settingDates_) return;
            periods_.Chosen().NextStart = true;
            int day = 0;
            DateControlsToDayNumber(ComboSimiDay, ComboSimiMonth, EditYearUndef, day);
            // An answer other than the day asked for means the next runs cannot start there, and
            // the lists then fall back to the day and month of the onset. With an onset on 21
            // March they go to items 20 and 2, as items count from zero. The year is left out,
            // since each run has its own.
            if (RunPeriods::NextRunsStartOnDate(day, FirstCropDay, OwnRuns()) != day) {
                int d = 0, m = 0, y = 0;
                DayNumberToDate(FirstCropDay, d, m, y);
                settingDates_ = true;
                ComboSimiDay.SetItemIndex(d - 1);
                ComboSimiMonth.SetItemIndex(m - 1);
                // The flag can simply be cleared instead of restored, because the handler has
                // already returned if it was up on entry.
                settingDates_ = false;
            }
            // Runs that start on a date of their own are not linked to the run before, so the
            // initial conditions go back to the reset choice.
            RadioIniFile.SetChecked(true);
            UpdateRunCalendar(false);
        };
    RadioIniLink.OnClick = [this](ui::Control&) {
        // Keeping the final conditions asks for runs that follow one another, so this choice
        // selects the linked start as well. While the window is being filled the button is set
        // after the start of the next runs has been read, and without the check on Activating it
        // would override that start.
        if (!Activating && RadioIniLink.Checked()) RadioSimiLink.SetChecked(true);
    };
    ButtonCropGP.OnClick = [this](ui::Control&) { PanelCropGP.Visible = true; };
    CloseButtonCropGP.OnClick = [this](ui::Control&) { PanelCropGP.Visible = false; };
    PanelSimButton.OnClick = [this](ui::Control&) {
        PanelSim1.Visible = true;
        // The panel of the next runs follows the group box for them, which FormActivate hides for
        // a single-run project.
        PanelSimNext.Visible = GroupBoxSimNext.Visible;
    };
    CloseButtonSimPanel.OnClick = [this](ui::Control&) { PanelSim1.Visible = PanelSimNext.Visible = false; };

    PageControlResults.OnChange = [this](ui::Control&) {
        // Coming to the calendar always begins with the graphical display, whichever of its pages
        // was left open last.
        if (PageControlResults.ActivePage() == &TabSheetCalendar)
            PageControlCalendarYear.SetActivePage(&TabSheetPeriod);
    };
    ComboBoxM1.OnChange = [this](ui::Control&) { DrawCalendar(); };
    SpinY1MY.OnDownClick = [this](ui::Control&) {
        // The step answers whether the year moved, so at a limit nothing is drawn again.
        if (StepCalendarYearBack(CalendarView())) DrawCalendar();
    };
    SpinY1MY.OnUpClick = [this](ui::Control&) {
        if (StepCalendarYearOn(CalendarView())) DrawCalendar();
    };
    BitBtnAccept.OnClick = [this](ui::Control& s) { BitBtnAcceptClick(s); };
    BitBtnCancel.OnClick = [this](ui::Control& s) { BitBtnCancelClick(s); };
}

// Gathers this window's calendar controls for the shared routines that lay out, draw and step a
// run calendar. The braces fill RunCalendarView by position, so the order here must follow its
// members, and the month and year arrays must run from first to last.
RunCalendarView TUpdateCCCform::CalendarView() {
    return {ComboBoxM1,
            ScrollPanelMY,
            EditPeriodY1,
            {&LabelM1, &LabelM2, &LabelM3, &LabelM4, &LabelM5, &LabelM6, &LabelM7, &LabelM8, &LabelM9,
             &LabelM10, &LabelM11, &Labelm12},
            {&LabelMY1, &LabelMY2, &LabelMY3, &LabelMY4, &LabelMY5},
            ShapeThMY1,
            ShapeThMY2,
            {&ShapeMYC1, &ShapeMYC2, &ShapeMYC3, &ShapeMYC4, &ShapeMYC5},
            {&ShapeMYS1, &ShapeMYS2, &ShapeMYS3, &ShapeMYS4, &ShapeMYS5},
            StringGridCropCalendarY,
            StringGridSimCalendarY};
}

// Draws the periods as periods_ holds them and works nothing out, so a change of first month or
// year alters the view and never the runs.
void TUpdateCCCform::DrawCalendar() {
    DrawRunCalendar(CalendarView(), periods_.Growing(), periods_.Sim(), MonthAbbreviations(Language));
}

void TUpdateCCCform::ShowPeriods() {
    ShowRunPeriods(CalendarView(), periods_.Growing(), periods_.Sim(), {}, MonthAbbreviations(Language));
    ShowRun1End();
}

void TUpdateCCCform::ShowDate(ui::ComboBox& Day, ui::ComboBox& Month, ui::Edit& Year, int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    // The flag is put back to what it was and not simply cleared: ShowSimulationDate and other
    // callers may have raised it already, and must stay guarded after this returns.
    const bool keep = settingDates_;
    settingDates_ = true;
    // Lists count from zero, dates from one: 1 January selects item 0 in both.
    Day.SetItemIndex(d - 1);
    Month.SetItemIndex(m - 1);
    Year.SetText(rt::FormatInt(y, 6));
    settingDates_ = keep;
}

// Called at every activation, before the check for a new showing, so a language changed in the
// meantime reaches a window that stayed open. Some captions are copied from controls set a few
// lines earlier; those lines must keep their order, or the copy takes the previous language.
void TUpdateCCCform::SetUpdateCCCCaptions() {
    const auto t = LangText;
    SetCaption(t("  Update of the Growing and/or Simulation period",
                 "  Mise à jour de la Période de Croissance et/ou de Simulation"));
    TabSheetAdjust.SetCaption(t("  Adjust calendar  ", "  Ajuster le calendrier  "));
    TabSheetCalendar.SetCaption(t(" Calendar  ", " Calendrier  "));
    TabSheetGrow.SetCaption(t("  Growing period  ", "  Période de croissance  "));
    TabSheetSim.SetCaption(t("  Simulation period  ", "  Période de simulation  "));
    TabSheetPeriod.SetCaption(t(" Graphical display  ", " Affichage graphique  "));
    TabSheetCycle.SetCaption(t(" Crop growing period  ", " Période de croissance  "));
    TabSheetSimPeriod.SetCaption(t(" Simulation period  ", " Période de simulation  "));
    LabelFirstMonth.SetCaption(t("First month", "Premier mois"));
    LabelStartGP.SetCaption(t("start", "début"));
    LabelEndGP.SetCaption(t("end", "fin"));
    LabelFromSP.SetCaption(t("from", "de"));
    LabelToSP.SetCaption(t("to", "à"));
    for (ui::Label* l : {&LabelLengthGP, &LabelLengthSP})
        l->SetCaption(t("length", "durée"));
    for (ui::Label* l : {&LabelYearGP, &LabelYearSP})
        l->SetCaption(t("year", "année"));
    GroupBoxSelectCrop.SetCaption(t(" Climate, calendar and crop of every run ",
                                    " Climat, calendrier et culture de toutes les simulations "));
    ClimateButton.SetCaption(t("Climate", "Climat"));
    CalendarButton.SetCaption(t("Calendar", "Calendrier"));
    CropButton.SetCaption(t("Crop", "Culture"));
    SelectFileButton.SetCaption(t("Select file", "Choisir fichier"));
    PathButton.SetCaption(t("Path", "Dossier"));
    PanelNoClimate.SetCaption(t("missing climate file", "fichier de climat manquant"));
    GroupBoxCropD1.SetCaption(t(" Onset of the growing period ", " Début de la période de croissance "));
    LabelNrRuns.SetCaption(t("Number of runs", "Nombre de simulations"));
    GroupBoxPerennial.SetCaption(t(" Modify ", " Cultures vivaces "));
    LabelYearNr.SetCaption(t("Year number of cultivation of run 1:", "Année de culture de la simulation 1:"));
    LabelLifetime.SetCaption(t("Lifetime of the stand (years):", "Durée de vie (années):"));
    RadioButtonStopCycle.SetCaption(t("Stop at end of Lifetime", "Arrêt à la fin de la durée de vie"));
    RadioButtonRestartCycle.SetCaption(t("Restart Lifetime cyle", "Recommencer le cycle"));
    GroupBoxAdjustGrow.SetCaption(t(" Growing period changed ", " Période de croissance modifiée "));
    BitBtnAdjustGrow.SetCaption(t("accept changes", "accepter modifications"));

    GroupBoxIniRun.SetCaption(t(" Simulation period ", " Période de simulation "));
    RadioSim1Cycle.SetCaption(t("Linked to growing period", "Liée à la période de croissance"));
    RadioSim1Date.SetCaption(t("Fixed date .......................", "Date fixe ......................."));
    GroupBoxSP1To.SetCaption(t(" To ", " Jusqu'à "));
    GroupBoxSP1ToMultiple.SetCaption(GroupBoxSP1To.Caption());
    RadioSim1Maturity.SetCaption(t("End of growing period", "Fin de la période de croissance"));
    RadioSim1endDate.SetCaption(RadioSim1Date.Caption());
    ShowRun1End();
    GroupBoxSimNext.SetCaption(
        t(" Next runs (successive years) ", " Simulations suivantes (années successives) "));
    RadioSimiCycle.SetCaption(t("Linked to growing period ", "Liées à la période de croissance "));
    RadioSimiLink.SetCaption(
        t("Link simulation runs ....................", "Lier les simulations ...................."));
    RadioSimiDate.SetCaption(RadioSim1Date.Caption());
    GroupBoxIniNext.SetCaption(t(" Initial conditions ", " Conditions initiales "));
    RadioIniFile.SetCaption(t("RESET to specified Initial conditions of first run",
                              "REMETTRE les conditions initiales de la première simulation"));
    RadioIniLink.SetCaption(t("KEEP final conditions of previous run",
                              "GARDER les conditions finales de la simulation précédente"));
    ButtonCropGP.SetCaption(t("Crop growing period", "Période de croissance"));
    CloseButtonCropGP.SetCaption(t("close", "fermer"));
    PanelSimButton.SetCaption(t("Schematic display", "Affichage schématique"));
    CloseButtonSimPanel.SetCaption(t("close", "fermer"));
    PanelSim1.SetCaption(t("Run 1", "Simulation 1"));
    PanelSimNext.SetCaption(t("Run 2, ...", "Simulation 2, ..."));
    PanelSimLinked.SetCaption(
        t("linked to the end of the run before", "liée à la fin de la simulation précédente"));
    BitBtnCancel.SetCaption(t("Cancel", "Annuler"));
    BitBtnAccept.SetCaption(t("Project characteristics", "Caractéristiques du projet"));
    for (ui::ComboBox* box : {&ComboCropMonth, &ComboSim1Month, &ComboSim1endMonth, &ComboSimiMonth}) {
        const bool keep = settingDates_;
        // Refilling a month list can fire its OnChange. With the flag up, the handlers of the
        // onset and simulation dates do not take that for a date chosen by the user.
        settingDates_ = true;
        MonthItems(*box);
        settingDates_ = keep;
    }
}

// ---------------------------------------------------------------------------------------------- Climate

// A climate chosen here loads its series over those of the shown run, even when its name is the one the
// run had (whose own series may differ from the climate file's): what is given back is the whole state.
void TUpdateCCCform::RestoreStateAtOpening() {
    // The state is stored by FormActivate; before that there is nothing to give back.
    if (!stateAtOpening_) return;
    RaiseIfRefused(GiveBack(ClimFileFull, *stateAtOpening_, GivingBack::Undo));
}

// ---------------------------------------------------------------------------------------------- Activation

// Run 1's controls are read on run 1's climate: a project window showing a run on another climate (a station
// run beside a typical year, the other of two stations) hands the window that run's climate, which is put
// back on leaving unless a climate is chosen here.
void TUpdateCCCform::TakeRun1Climate() {
    // The climate in use is noted before anything is loaded, because it is both what the runs are
    // compared with and what periods_ is told was shown.
    const RunClimate shown = RunPeriods::ClimateInUse();
    std::vector<HeldRunFiles> files;
    // A single-run project hands on an empty list of run files, leaving ClimatesOfRuns only the
    // climate shown to go by.
    if (!SingleRunProject)
        for (const RunFiles& f : ProjectRunFiles)
            files.push_back({f.CropFile, f.CropFileFull, f.CalendarFileFull, f.ClimateFileFull});
    const std::vector<RunClimate> climates = RunPeriods::ClimatesOfRuns(files, shown.FileFull);
    periods_.TakeClimates(climates, shown);
    // When run 1 already lies on the climate shown there is nothing to load, and the flag for a
    // borrowed climate stays down.
    if (climates.empty() || RunPeriods::SameClimateFile(climates.front().FileFull, shown.FileFull)) return;
    // Run 1's climate that cannot be read leaves the shown run's in force.
    if (!TakeClimateOfRun1(climates.front().FileFull)) periods_.SetOnRun1Climate(true);
}

// The order matters throughout: state kept, project kind, run 1's climate, working copies, periods
// opened, crop header, day numbers, and only then the question whether the runs differ. Each step
// reads what an earlier one has set.
void TUpdateCCCform::FormActivate(ui::Control&) {
    SetUpdateCCCCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    // Stays up until all controls are filled, so that their handlers do not take the loading for
    // edits.
    Activating = true;
    // Stored before TakeRun1Climate changes the climate in use; stored later, it would give back
    // run 1's climate in place of the one the project window was showing.
    stateAtOpening_.emplace();
    // Must be known before TakeRun1Climate, which collects the run files only for a project of
    // several runs.
    SingleRunProject = rt::Trim(FileExtEdit.Text()) == "PRO";
    TakeRun1Climate();
    // Taken after TakeRun1Climate, so the climate noted as the one at opening is the one now in
    // force. When no climate file is in use, NoFileName stands in place of a path.
    const RunPeriods::Opened opened{FileInUse(ClimFile) ? ClimFileFull : std::string(NoFileName),
                                    CalendarFileFull, CropFileFull};
    // Calendar and crop are chosen on these copies, so that picking a file does not touch the ones
    // in use.
    NewCalendarFile = CalendarFile;
    NewCalendarFileFull = CalendarFileFull;
    NewCalendarDescription = CalendarDescription;
    NewCropFile = CropFile;
    NewCropFileFull = CropFileFull;
    NrRuns = SingleRunProject ? 1 : Simulation.RunCount;

    MultiplePanel.Visible = !SingleRunProject;
    GroupBoxSP1To.Visible = SingleRunProject;
    GroupBoxSP1ToMultiple.Visible = !SingleRunProject;
    GroupBoxSimNext.Visible = GroupBoxIniNext.Visible = !SingleRunProject;
    EditNrRuns.SetText(rt::FormatInt(NrRuns, 8));
    TabSheetCalendar.TabVisible = TabSheetGrow.TabVisible = TabSheetSim.TabVisible = true;
    ComboBoxM1.SetItemIndex(0);
    EditPeriodY1.SetText(rt::FormatInt(ClimRecord.PeriodStartYear, 8));
    PageControlResults.SetActivePage(&TabSheetAdjust);
    PageControlChange.SetActivePage(CheckBoxSim.Checked() ? &TabSheetSim : &TabSheetGrow);
    BitBtnAccept.Enabled = true;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&PanelCropGP, &PanelSim1, &PanelSimNext,
                                                              &PanelSelect, &GroupBoxAdjustGrow})
        c->Visible = false;

    std::vector<HeldRunFiles> files;
    if (!SingleRunProject)
        for (const RunFiles& f : ProjectRunFiles)
            files.push_back({f.CropFile, f.CropFileFull, f.CalendarFileFull, f.ClimateFileFull});
    // The periods are opened from the day numbers on file, the files of each run and the files in
    // force, before any control is filled from them: ReadDayNumbersAtOpening asks periods_ for the
    // start of the next runs.
    periods_.Open(ReadDayNumbersFile(DayNumbersFileFull(), NrRuns), files, opened);
    nextStartTold_.clear();
    LoadNewCropHeader();
    // Needs the crop kind, which LoadNewCropHeader has just read; the headings differ for a forage
    // crop.
    SetRunGridHeaders(StringGridCropCalendarY, StringGridSimCalendarY, CropHeader.CropKind);
    ShowRunPeriods(CalendarView(), periods_.Growing(), periods_.Sim(), {}, MonthAbbreviations(Language));
    ShowExchangeFiles();
    ReadDayNumbersAtOpening();
    // Given what the window shows, and so called after the dates have been filled in. OwnRuns() is
    // asked only once this is settled.
    periods_.FindWhetherRunsDiffer(Shown());
    if (OwnRuns()) ShowOwnRuns();
    ShowPeriods();
    Activating = false;
    CloseCheckPending = true;
}

void TUpdateCCCform::ReadDayNumbersAtOpening() {
    const std::vector<RunDayNumbers> runs = ReadDayNumbersFile(DayNumbersFileFull(), NrRuns);
    const bool perennial = CropHeader.CropKind == CropKindForage;
    // Run 1 sets most of the controls. With at(), an empty list raises an exception instead of
    // reading past the end.
    const RunDayNumbers& run1 = runs.at(0);
    Lifetime = 1;
    RestartLifetime = false;
    YearNrFirstRun = run1.YearNr;
    // A stand cannot be older than its lifetime: when run 1 lies in year 7 the lifetime starts at
    // 7, not 1. With two or more runs, the value worked out from all of them replaces it further
    // down.
    if (perennial) Lifetime = std::max(Lifetime, YearNrFirstRun);
    FirstSimDay = run1.FirstSimDay;
    LastSimDay = run1.LastSimDay;
    FirstCropDay = run1.FirstCropDay;

    // Growing period of run 1.
    StaticTextCropDay1.SetCaption(rt::Trim(DayNumberToText(run1.FirstCropDay)));
    StaticTextCropDayN.SetCaption(rt::Trim(DayNumberToText(run1.LastCropDay)));
    ShowDate(ComboCropDay, ComboCropMonth, EditCropYear, FirstCropDay);
    PanelYear1.Visible = FileInUse(ClimFile) && !perennial;

    // Simulation period of run 1.
    ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
    (FirstSimDay == FirstCropDay ? RadioSim1Cycle : RadioSim1Date).SetChecked(true);
    // The kind of start is not stored but read from the days: a start equal to the onset opens as
    // linked to the growing period, another one as a fixed date. A fixed date that happens to fall
    // on the onset therefore reopens as linked.
    SetSim1Start(RadioSim1Date.Checked());
    ShowDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, LastSimDay);
    // Only a lone run can end on a date of its own. If the simulation ends 10 days after the crop,
    // a single run opens with a fixed end date, while the first of three runs opens on the end of
    // the growing period.
    const bool ownEnd = SingleRunProject || NrRuns == 1;
    (ownEnd && LastSimDay != run1.LastCropDay ? RadioSim1endDate : RadioSim1Maturity).SetChecked(true);
    SetSim1End(RadioSim1endDate.Checked());

    // Start of the next runs, and whether they keep the soil water of the run before.
    if (!SingleRunProject && NrRuns >= 2) {
        // The date is filled in even when the next runs are linked or follow the growing period,
        // so that a later change to a fixed date starts from a sensible day.
        ShowNextRunsDate(periods_.NextRunsDayAtOpening());
        const NextRunStart next = periods_.NextStartAtOpening();
        ui::RadioButton& choice = next == NextRunStart::Link     ? RadioSimiLink
                                  : next == NextRunStart::Growth ? RadioSimiCycle
                                                                 : RadioSimiDate;
        choice.SetChecked(true);
        SetNextStart(choice);
        if (perennial) {
            // With several runs the years of cultivation show when the stand ends and whether it
            // starts again, which one run cannot tell.
            const StandLifetime stand = RunPeriods::LifetimeOf(runs);
            Lifetime = stand.Lifetime;
            RestartLifetime = stand.Restart;
        }
    } else {
        // With one run there is no next start to read, so the controls rest on the choice that
        // follows the growing period.
        RadioSimiCycle.SetChecked(true);
        SetNextStart(RadioSimiCycle);
    }
    (CheckBoxKeep.Checked() ? RadioIniLink : RadioIniFile).SetChecked(true);
    if (perennial) ShowPerennialCycle();
    PlaceSimulationBars();
}

// Runs of their own: the stand's year and lifetime of one crop laid over the runs are not offered, and the
// grids show each run's year of cultivation when a run is a forage stand.
void TUpdateCCCform::ShowOwnRuns() {
    GroupBoxPerennial.Visible = false;
    SetRunGridHeaders(StringGridCropCalendarY, StringGridSimCalendarY,
                      periods_.AnyStandAmongRuns() ? CropKindForage : CropHeader.CropKind);
}

// Reads the file named by NewCropFileFull, so that member must be set first. On a new crop the
// year, lifetime and restart choice must be set beforehand too, because ShowPerennialCycle
// displays them from here.
void TUpdateCCCform::LoadNewCropHeader() {
    ReadCropFileHeader(NewCropFileFull, CropHeader);
    const bool perennial = CropHeader.CropKind == CropKindForage;
    // The stand's year and lifetime lay one crop over the runs: runs of their own keep their own years.
    GroupBoxPerennial.Visible = perennial && !OwnRuns();
    PanelYear1.Visible = FileInUse(ClimFile) && !perennial;
    if (perennial) ShowPerennialCycle();
}

// The climate comes from the values in use, since a chosen one is already loaded; calendar and
// crop come from the working copies, which are ahead of the files in use until the choice is
// accepted.
void TUpdateCCCform::ShowExchangeFiles() {
    ClimateFileText.SetCaption(ShownFileName(ClimFile));
    ClimateDescrText.SetCaption(ClimDescription);
    PanelNoClimate.Visible = !FileInUse(ClimFile);
    CalendarFileText.SetCaption(ShownFileName(NewCalendarFile));
    CalendarFileDescrText.SetCaption(NewCalendarDescription);
    CropFileTextA.SetCaption(ShownFileName(NewCropFile));
    CropDescrTextA.SetCaption(CropHeader.Description);
    ShowSeedingYear();
}

// The day and month of the onset are typed unless a calendar file, or for a perennial crop that is not in
// its seeding year its own calendar, gives them.
void TUpdateCCCform::ShowSeedingYear() {
    const bool perennial = CropHeader.CropKind == CropKindForage;
    EditYearPerennial.SetText(rt::FormatInt(YearNrFirstRun, 6));
    // In year 1 a perennial is sown like any other crop, so lists or calendar file apply. In year
    // 3, say, it counts as internal: the cover appears and names the internal calendar, even when
    // a calendar file is selected.
    const bool internal = perennial && YearNrFirstRun != 1;
    LabelYearPlanting.SetCaption(
        internal ? LangText(" Not a Seeding/Planting year", " Pas une année de Semis/Repiquage")
                 : LangText(" Seeding/Planting year", " Année de Semis/Repiquage"));
    LabelCalendarFileSelected.SetCaption(
        internal
            ? LangText("As specified in internal calendar ", "Comme spécifié dans le calendrier interne ")
            : LangText("As specified in calendar file ", "Comme spécifié dans le fichier de calendrier "));
    PanelCalendarFile.Visible = internal || FileInUse(NewCalendarFile);
    // The year panel closes up to whatever stands to its left: the cover ends at 8 + 300 = 308,
    // the month list at 66 + 110 = 176.
    PanelYear1.Left = PanelCalendarFile.Visible ? 320 : 184;
    // Lists and cover share one place, so exactly one of them is shown.
    ComboCropDay.Visible = ComboCropMonth.Visible = !PanelCalendarFile.Visible;
}

void TUpdateCCCform::ShowPerennialCycle() {
    ShowSeedingYear();
    EditYearLifeTime.SetText(rt::FormatInt(Lifetime, 6));
    const std::string n = rt::IntToStr(Lifetime);
    LabelRestartLifeCycle.SetCaption(Language == 1 ? "(après " + n + " ans)" : "(after year " + n + ")");
    // The button is set by the program, not by the user, so Activating is raised around it. It is
    // then restored and not cleared, because FormActivate reaches this method with the flag
    // already up and still has controls to fill.
    const bool keep = Activating;
    Activating = true;
    (RestartLifetime ? RadioButtonRestartCycle : RadioButtonStopCycle).SetChecked(true);
    Activating = keep;
    LabelRestartLifeCycle.Enabled = RestartLifetime;
}

// ---------------------------------------------------------------------------------------------- Files

void TUpdateCCCform::ClimateButtonClick(ui::Control& sender) {
    ui::Shape& marker = &sender == &ClimateButton    ? ShapeClim
                        : &sender == &CalendarButton ? ShapeCal
                                                     : ShapeCrop;
    const int top = marker.Top - SelectPanelOffset;
    // The panel's position is the only record of which row is open. A second click on the same
    // button finds the panel at its own row and closes it; a click on another button moves it
    // there.
    if (PanelSelect.Visible && PanelSelect.Top == top) {
        PanelSelect.Visible = false;
        return;
    }
    PanelSelect.Top = top;
    PanelSelect.Visible = true;
}

void TUpdateCCCform::SelectFileButtonClick(ui::Control&) {
    // The row is read back from the panel's position, by the same sum that ClimateButtonClick used
    // to place it. Whatever matches neither the climate nor the calendar row is taken as the crop.
    const bool climate = PanelSelect.Top == ShapeClim.Top - SelectPanelOffset;
    const bool calendar = !climate && PanelSelect.Top == ShapeCal.Top - SelectPanelOffset;
    SimpleFileChoice choice{climate ? LangText(" Select climate file", " Sélectionner Fichier de climat")
                            : calendar
                                ? LangText(" Select calendar file", "Sélectionner Fichier de calendrier")
                                : LangText(" Select crop file", " Sélectionner Fichier de culture"),
                            LangText("Accept", "Accepter"),
                            climate    ? "CLI"
                            : calendar ? "CAL"
                                       : "CRO",
                            climate    ? ClimFile
                            : calendar ? NewCalendarFile
                                       : NewCropFile,
                            climate    ? ClimFileFull
                            : calendar ? NewCalendarFileFull
                                       : NewCropFileFull,
                            climate    ? ClimDescription
                            : calendar ? NewCalendarDescription
                                       : CropHeader.Description};
    // A project can do without a climate or a calendar file, so these two choices get a text for
    // "no file", and an undo when a file is in use. A crop is always needed and gets neither.
    if (climate || calendar) {
        choice.NoFileText = climate ? LangText("Data is specified during simulation run",
                                               "Données spécifiées lors de la simulation")
                                    : LangText("No calendar for the Seeding/Planting year",
                                               "Pas de calendrier pour l'année de Semis/Plantation");
        choice.UndoOffered = FileInUse(climate ? ClimFile : NewCalendarFile);
    }
    const bool accepted = OpenSelectSimple(choice);
    // The panel closes whether or not a file was accepted; only the rest depends on the answer.
    PanelSelect.Visible = false;
    if (!accepted) return;
    const TSelectSimpleMenu& s = *SelectSimpleMenu;
    const std::string name = s.SelectedName(), full = rt::Trim(s.LabelFleFull.Caption());
    // The climate in use chosen again changes nothing (not its series, not the onset, not the runs) where
    // every run names it already; chosen while a run names another, it goes into every run.
    if (climate && name == ClimFile && full == rt::Trim(ClimFileFull) &&
        (ClimateExchanged() || !periods_.AnyRunOnAnotherClimateThan(full)))
        return;
    if (climate) {
        // Both answers are taken before the choice is noted and the climate loaded.
        // RunsOnNewClimate must be told whether the runs were their own beforehand, and
        // chosenBefore lets a refusal put the note back exactly, even when an earlier climate had
        // been chosen in this window.
        const bool ownRuns = OwnRuns();
        const bool chosenBefore = periods_.ClimateChosen();
        periods_.NoteClimateChosen();
        // The climate loaded, one transition: a climate that cannot be read is refused, nothing of the
        // choice kept: the runs are as they were before it.
        const EnvironmentResult refused = ChooseClimateForRuns(name, full, s.LabelDescription.Caption());
        if (refused) {
            periods_.NoteClimateChosen(chosenBefore);
            ShowRefusal(*refused);
            return;
        }
        // The new climate can change the number of runs, so the field is rewritten along with
        // NrRuns. The onset is derived only after that.
        NrRuns = periods_.RunsOnNewClimate(Shown(), ownRuns);
        EditNrRuns.SetText(rt::FormatInt(NrRuns, 8));
        DeriveOnsetFromClimate();
    } else if (calendar) {
        periods_.NoteCalendarChosen();
        NewCalendarFile = name;
        NewCalendarFileFull = s.LabelFleFull.Caption();
        NewCalendarDescription = s.LabelDescription.Caption();
    } else {
        periods_.NoteCropChosen();
        NewCropFile = name;
        NewCropFileFull = full;
        // A new crop starts as a stand in its seeding year with a lifetime of 5 and no restart,
        // whatever the previous crop had. These are set before LoadNewCropHeader, which shows them
        // for a perennial.
        YearNrFirstRun = 1;
        Lifetime = 5;
        RestartLifetime = false;
        LoadNewCropHeader();
        SetRunGridHeaders(StringGridCropCalendarY, StringGridSimCalendarY, CropHeader.CropKind);
    }
    // The names and covers are renewed before the change is marked, so what follows the mark finds
    // the window already showing the new choice.
    ShowExchangeFiles();
    MarkGrowingPeriodChanged();
}

// ---------------------------------------------------------------------------------------------- Onset

void TUpdateCCCform::ReadOnsetControls(int& DayNr) {
    ReadOnsetControls(DayNr, ComboCropDay, ComboCropMonth, EditCropYear);
}

// Puts the year right first, then the day, and rewrites the controls wherever it corrects
// something, so that the date shown and DayNr agree. DayNr is written only at the end, once the
// day is settled.
void TUpdateCCCform::ReadOnsetControls(int& DayNr, ui::ComboBox& Day, ui::ComboBox& Month, ui::Edit& Year) {
    // Without a climate the runs lie in 1901; on a climate without years the hidden year holds the year
    // of the run (a rotation over typical years, a run dated by hand), which a new day and month keep.
    if (!FileInUse(ClimFile)) Year.SetText(rt::FormatInt(1901, 6));
    // A typical year's runs lie in the years a project date takes, from the typical year itself on.
    if (RunPeriods::ClimateWithoutYears()) {
        // The year is held to 1901..2099: a typed 1880 becomes 1901 and 2150 becomes 2099, while
        // 1950 stays. The field is rewritten only when the year lies outside.
        const int typed = RunPeriods::YearTyped(Year.Text(), 1901);
        if (typed < 1901 || typed > 2099) Year.SetText(rt::FormatInt(std::clamp(typed, 1901, 2099), 6));
    }
    int day = 0;
    DateControlsToDayNumber(Day, Month, Year, day);
    // On a dated climate the onset cannot lie before the record. With a record from 1 January
    // 1990, a date of 15 March 1985 becomes 1 January 1990, day and month included, and the
    // controls show it.
    if (RunPeriods::ClimateWithYears() && day < ClimRecord.PeriodStartDayNumber) {
        day = ClimRecord.PeriodStartDayNumber;
        ShowDate(Day, Month, Year, day);
    }
    DayNr = day;
}

RunPeriod TUpdateCCCform::Run1GrowingPeriod() const {
    // Without any growing period, front() on the empty list would be undefined behaviour, so an
    // empty period is returned. The handlers for run 1's start and end stop before this when
    // NrRuns is below 1.
    return periods_.Growing().empty() ? RunPeriod{} : RunPeriods::PeriodAsShown(periods_.Growing().front());
}

void TUpdateCCCform::ShowSimulationDate(ui::ComboBox& Day, ui::ComboBox& Month, ui::Edit& Year, int DayNr) {
    const bool keep = settingDates_;
    settingDates_ = true;
    ShowDate(Day, Month, Year, DayNr);
    settingDates_ = keep;
}

// Run 1's start, and the end of a single run, set on a date move by the years its crop moved (a crop year
// typed), so that the season keeps the time the user gave it before and after the crop; held to the
// climate.
void TUpdateCCCform::MoveSimulationDatesWithCrop(int Years) {
    if (Years == 0) return;
    // Still the growing period from before the new year, since OnsetYearChanged marks the change
    // only after this call. The distance between simulation and crop is measured on that old
    // period.
    RunPeriod crop = Run1GrowingPeriod();
    const RunPeriod sim = RunPeriods::SimulationMovedWithCrop({FirstSimDay, LastSimDay}, crop, Years);
    // Only a start set on a date is moved here; a linked one follows the growing period by itself.
    // With Years at 2, a start of 1 March 1995 goes to 1 March 1997, as far as the climate allows.
    if (RadioSim1Date.Checked()) {
        FirstSimDay = sim.FirstDay;
        ShowSimulationDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
    }
    // Same rule as at opening: a fixed end belongs to a lone run, so with several runs the end is
    // left alone even if its button is still selected.
    if ((SingleRunProject || NrRuns == 1) && RadioSim1endDate.Checked()) {
        LastSimDay = sim.LastDay;
        ShowSimulationDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, LastSimDay);
    }
}

// Keeps the rule that the simulation starts on or before the onset. With day numbers 34050 for the
// start and 34040 for the onset, the start moves to 34040; an earlier start is left as it is. The
// end is not looked at.
void TUpdateCCCform::KeepSimulationStartBeforeGrowth() {
    if (FirstCropDay >= FirstSimDay) return;
    FirstSimDay = FirstCropDay;
    ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
}

void TUpdateCCCform::OnsetYearChanged() {
    if (Activating) return;
    // A year refused leaves the onset as it was, with nothing to accept.
    if (!HoldsWholeYear(EditCropYear)) return;
    // The range check is for dated climates only; in the other cases ReadOnsetControls brings the
    // year into its own limits.
    if (RunPeriods::ClimateWithYears()) ReadYearEdit(EditCropYear);
    // Kept for two uses: to see whether anything changed, and to count the years the crop moved.
    const int before = FirstCropDay;
    ReadOnsetControls(FirstCropDay);
    // The field left with the year it showed (Cancel pressed from it) changes nothing.
    if (FirstCropDay == before) return;
    // The shift is counted from the onset taken, not from the year typed. On a record from 1990
    // with the onset in 1992, typing 1985 gives an onset in 1990 and moves the simulation dates by
    // -2 years, not -7.
    MoveSimulationDatesWithCrop(RunPeriods::YearOf(FirstCropDay) - RunPeriods::YearOf(before));
    KeepSimulationStartBeforeGrowth();
    MarkGrowingPeriodChanged();
}

void TUpdateCCCform::DeriveOnsetFromClimate() {
    const bool linked = RunPeriods::ClimateWithYears();
    PanelYear1.Visible = linked && CropHeader.CropKind != CropKindForage;
    // Everything below follows from this day: the year shown, the start of the simulation and the
    // year the calendar opens on.
    FirstCropDay = periods_.Run1SowingOnNewClimate(Shown());
    const int year = RunPeriods::YearOf(FirstCropDay);
    // The flag keeps the year field's handlers from taking this for a typed year and moving the
    // simulation dates a second time.
    settingDates_ = true;
    EditCropYear.SetText(rt::FormatInt(year, 6));
    settingDates_ = false;
    FirstSimDay = FirstCropDay;
    // An end of the simulation in the years of the previous climate means nothing in these: the growing
    // period worked out next sets it. Back on the climate the window opened with, run 1 is as written.
    LastSimDay = FirstSimDay;
    // Overrides the two values just set, and so has to come after them. Without a simulation
    // period to give back, start and end both stay on the onset.
    if (const std::optional<RunPeriod> sim = periods_.Run1SimulationOnNewClimate()) {
        FirstSimDay = sim->FirstDay;
        LastSimDay = sim->LastDay;
    }
    ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
    // The year of a fixed start is of use only on a climate with years, and then only while the
    // fixed date is selected.
    EditSim1Year.Visible = linked && RadioSim1Date.Checked();
    EditPeriodY1.SetText(rt::FormatInt(year, 8));
}

std::string TUpdateCCCform::DayNumbersFileFull() {
    // No separator is put in between, so SimulPath has to end with one.
    return SimulPath + DayNumbersFileName;
}
