// The multiple harvests page of the field management editor (forage crops): whether harvests are
// considered, the cover a cutting leaves, and the harvests themselves, either a schedule of days counted
// from a Day 1 or rules that generate them by a time criterion within a window of the crop's cycle.
#include "core/CropLimits.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "crop_tools/windows/CropPlots.h"
#include "crop_tools/windows/RegrowthPlus.h"
#include "dialogs/GridRows.h"
#include "management/FieldManagementEdits.h"
#include "management/IrrigationFile.h"
#include "management/windows/CuttingsGrids.h"
#include "management/windows/FieldPanels.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/ManagementUnitInput.h"
#include "runtime/Numbers.h"

#include <algorithm>

using management_input::ReadTypedReal;
using management_input::ShowsOnClick;
using rt::WithoutBlanks;

namespace {

constexpr int ScheduleRows = MaxCuttingsDays + 1; // one row past the limit, so an over-long list is seen
constexpr int RuleRows = MaxCuttingsRules + 1;

// Rows counts the rows of data; the heading in row 0 comes on top of it. Column 0 gets the row
// numbers, which BuildHarvestPage removes again from the grid of rules, where that column holds
// dates.
void SetUpGrid(ui::StringGrid& Grid, int Rows, int Cols) {
    Grid.SetColCount(Cols);
    Grid.SetRowCount(Rows + 1);
    Grid.FixedRows = 1;
    Grid.ColWidths(0) = 50;
    Grid.ColWidths(1) = 110;
    if (Cols > 2) Grid.ColWidths(2) = 130;
    Grid.Options |= ui::goEditing;
    for (int r = 1; r <= Rows; ++r)
        Grid.Cells(0, r) = rt::FormatInt(r, 6);
}

// Leaves the heading row and column 0 as they are, so row numbers survive a clearing.
void ClearGrid(ui::StringGrid& Grid) {
    for (int r = 1; r < Grid.RowCount(); ++r)
        for (int c = 1; c < Grid.ColCount(); ++c)
            Grid.Cells(c, r).clear();
}

// A cell is checked as it is left: for another cell, out of the grid, or with Enter; Delete empties it.
// The rows are put in order only when the cursor leaves its row, or with Enter, which the cursor follows:
// what the user types next in a row must land in that row's entry.
void CheckCellOnLeave(ui::StringGrid& Grid, std::function<void()> Check, std::function<void()> Order) {
    // The check comes first, so that the order is made from a cell already checked. Check and
    // Order are copied into the handlers, but the grid is held by reference and must outlive them.
    Grid.OnSelectCell = [&Grid, Check, Order](ui::Control&, int col, int row, bool& canSelect) {
        Check();
        ReorderWhenRowIsLeft(Grid, col, row, canSelect, Order);
    };
    // The cursor leaves the grid here, so the rows can be put in order without having it follow
    // its entry.
    Grid.OnExit = [Check, Order](ui::Control&) {
        Check();
        Order();
    };
    Grid.OnDblClick = [Check](ui::Control&) { Check(); };
    Grid.OnKeyDown = [&Grid, Check, Order](ui::Control&, int& key) {
        if (key == ui::VK_DELETE) {
            // Emptying needs no check; the rows are put in order later, when the row or the grid
            // is left.
            Grid.Cells(Grid.Col(), Grid.Row()).clear();
        } else if (key == ui::VK_RETURN) {
            Check();
            ReorderFollowingCursor(Grid, Order);
        }
    };
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Layout and wiring
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::BuildHarvestPage() {
    LabelMC1.SetBounds(16, 10, 160, 20);
    RadioCuttingsOFF.SetBounds(180, 8, 170, 24);
    RadioCuttingsON.SetBounds(360, 8, 170, 24);
    LabelCutsNotConsidered.SetBounds(16, 60, 400, 20);
    PageControlCuts.SetBounds(8, 38, 740, 412);
    for (ui::TabSheet* tab : {&TabSheetSpecifyCuts, &TabSheetCalendarCuts, &TabSheetGenerateCuts})
        tab->SetBounds(4, 24, 732, 384);
    LabelCutsLimit.SetBounds(16, 454, 720, 18);

    LabelMC11.SetBounds(16, 14, 100, 20);
    RadioCuttingSchedule.SetBounds(120, 10, 200, 24);
    LabelScheduleHint.SetBounds(330, 14, 390, 20);
    RadioGenereateCuttings.SetBounds(120, 42, 200, 24);
    LabelGenerateHint.SetBounds(330, 46, 390, 20);
    LabelMC10.SetBounds(16, 92, 220, 20);
    EditCCcut.SetBounds(240, 88, 60, 24);
    SpinCCcut.SetBounds(302, 88, 18, 24);
    LabelCCcutPercent.SetBounds(326, 92, 20, 20);
    LabelCCcuttingsCC.SetBounds(16, 124, 0, 0);
    ImageCCcuttings.SetBounds(16, 144, 420, 180);
    // The preview cuts on days 20 and 50 of its 70.
    LabelCCcuttingsHarvest1.SetBounds(16 + 420 * 20 / 70 - 20, 328, 0, 0);
    // Day 50 of 70 lies 300 pixels into the 420 of the image, so the caption starts at 16 + 300 -
    // 20 = 296, and that of day 20 at 16 + 120 - 20 = 116. The 20 moves the caption to the left of
    // its day, so that it sits around it.
    LabelCCcuttingsHarvest2.SetBounds(16 + 420 * 50 / 70 - 20, 328, 0, 0);
    LabelCCcuttingsPeriod.SetBounds(16, 350, 420, 18);
    // The width must stay at that of the image above, or the caption would not be centred under
    // it.
    LabelCCcuttingsPeriod.AutoSize = false;
    LabelCCcuttingsPeriod.Alignment = ui::taCenter;
    LabelCycleLTitle.SetBounds(460, 300, 0, 0);
    LabelCycleL.SetBounds(460, 320, 0, 0);
    LabelCycleL.Font.Style = ui::fsBold;
    EstimateButton.SetBounds(460, 130, 110, 28);
    LabelEstimate.SetBounds(460, 166, 260, 60);

    LabelWhen.SetBounds(8, 6, 0, 0);
    LabelWhen.Font.Style = ui::fsBold;
    EventGrid.SetBounds(8, 28, 292, 320);
    Ref1Label.SetBounds(316, 10, 410, 20);
    Ref2Label.SetBounds(316, 34, 410, 20);
    LabelCycleTitle.SetBounds(316, 66, 180, 20);
    LabelCycle.SetBounds(500, 66, 120, 20);
    ComboBoxAdd.SetBounds(316, 102, 56, 24);
    ComboBoxAdd.Style = ui::csDropDownList;
    // Entry 0 stands for one row and entry 9 for ten; AddButtonClick adds 1 to the index on that
    // account.
    for (int n = 1; n <= 10; ++n)
        ComboBoxAdd.Items.push_back(rt::FormatInt(n, 2));
    AddButton.SetBounds(378, 100, 90, 28);
    LabelAddEvents.SetBounds(476, 106, 120, 20);
    ClearButtonSchedule.SetBounds(316, 142, 180, 28);
    Day1ScheduleButton.SetBounds(506, 142, 100, 28);
    Day1SchedulePanel.SetBounds(316, 182, 410, 150);
    Day1SchedulePanel.Visible = false;
    LabelReferenceDay.SetBounds(12, 10, 370, 20);
    ComboBoxDay1Schedule.SetBounds(12, 36, 300, 24);
    ComboBoxDay1Schedule.Style = ui::csDropDownList;
    // Places for the two captions set later. Their positions carry meaning: 0 counts from the
    // start of the growing period, 1 from a fixed date.
    ComboBoxDay1Schedule.Items = {"", ""};
    ComboDay1Schedule.SetBounds(12, 72, 60, 24);
    ComboDay1Schedule.Style = ui::csDropDownList;
    // Day d stands at index d - 1, on which ShowDay1Date and CloseDButtonClick rely.
    for (int d = 1; d <= 31; ++d)
        ComboDay1Schedule.Items.push_back(rt::FormatInt(d, 2));
    ComboMonth1Schedule.SetBounds(80, 72, 140, 24);
    ComboMonth1Schedule.Style = ui::csDropDownList;
    // Twelve places for SetHarvestCaptions, which writes the month names by index.
    ComboMonth1Schedule.Items.assign(12, "");
    EditYear1Schedule.SetBounds(228, 72, 80, 24);
    CloseDButton.SetBounds(12, 110, 120, 28);

    GroupBoxCriteria.SetBounds(8, 4, 424, 112);
    RadioFixedInterval.SetBounds(10, 22, 290, 24);
    ComboBoxIntv.SetBounds(304, 22, 108, 24);
    RadioBdry.SetBounds(10, 52, 400, 24);
    RadioYield.SetBounds(10, 82, 290, 24);
    ComboBoxYield.SetBounds(304, 82, 108, 24);
    for (ui::ComboBox* c : {&ComboBoxIntv, &ComboBoxYield}) {
        c->Style = ui::csDropDownList;
        c->Items = {"", ""};
    }
    LabelValidFrom.SetBounds(8, 122, 200, 18);
    ParamGrid.SetBounds(8, 142, 424, 200);
    ClearButtonGenerate.SetBounds(8, 348, 180, 28);
    Ref1bisLabel.SetBounds(440, 10, 290, 20);
    Ref2bisLabel.SetBounds(440, 34, 290, 20);
    LabelCycleBis.SetBounds(440, 58, 290, 20);
    CheckBoxFinalCut.SetBounds(440, 90, 290, 24);
    BitBtnTimeWindow.SetBounds(196, 348, 170, 28);
    GroupBoxWindow.SetBounds(440, 124, 290, 252);
    GroupBoxWindow.Visible = false;
    LabelWindow.SetBounds(8, 8, 180, 20);
    BitBtnCloseWindow.SetBounds(196, 4, 86, 26);
    LayOutCuttingWindowBar(WindowBar(), 14, 34, 262);
    GroupBoxFrom.SetBounds(8, 92, 274, 76);
    RadioButtonFrom1.SetBounds(8, 20, 258, 22);
    RadioButtonFromX.SetBounds(8, 46, 186, 22);
    EditDayCut1.SetBounds(196, 44, 56, 24);
    SpinDay1Cut.SetBounds(254, 44, 16, 24);
    GroupBoxLength.SetBounds(8, 172, 274, 76);
    RadioButtonToN.SetBounds(8, 20, 258, 22);
    RadioButtonToX.SetBounds(8, 46, 186, 22);
    EditDayCutN.SetBounds(196, 44, 56, 24);
    SpinNrDaysCut.SetBounds(254, 44, 16, 24);
    // Twenty rows, the same size SizeSchedule gives an empty schedule.
    SetUpGrid(EventGrid, 20, 3);
    // The date of each day follows the day typed, as in the irrigation schedule: a date typed over it would
    // be shown but not kept.
    EventGrid.FixedCols = 2;
    // These replace the general widths given by SetUpGrid, whose column 1 would be narrower and
    // column 2 wider.
    EventGrid.ColWidths(0) = 50;
    EventGrid.ColWidths(1) = 141;
    EventGrid.ColWidths(2) = 76;
    // Nine rows for rules, which with the heading make the ten that ResetCuttingsRules sets again.
    SetUpGrid(ParamGrid, 9, 3);
    ParamGrid.ColWidths(0) = 170;
    ParamGrid.ColWidths(1) = 80;
    ParamGrid.ColWidths(2) = 160;
    // Column 0 holds the date of the rule here, so the row numbers written by SetUpGrid are
    // removed.
    for (int r = 1; r < ParamGrid.RowCount(); ++r)
        ParamGrid.Cells(0, r).clear();
}

// Connects the controls of the page to their handlers. Both grids share the checks of
// CheckCellOnLeave and differ in what they check and how they are ordered. Many of the handlers
// return at once while filling_ is set, so that showing values does not count as a choice of the
// user.
void TManagementMenu::WireHarvestPage() {
    RadioCuttingsOFF.OnClick = [this](ui::Control&) { RadioCuttingsOFFClick(); };
    RadioCuttingsON.OnClick = [this](ui::Control&) { RadioCuttingsONClick(); };
    // The harvest method
    RadioCuttingSchedule.OnClick = [this](ui::Control&) { RadioCuttingScheduleClick(); };
    RadioGenereateCuttings.OnClick = [this](ui::Control&) { RadioGenereateCuttingsClick(); };
    WireField(EditCCcut, &SpinCCcut, &TManagementMenu::ShowCuts);
    EstimateButton.OnClick = [this](ui::Control&) { EstimateButtonClick(); };
    // The schedule
    CheckCellOnLeave(
        EventGrid, [this] { CheckScheduleCell(); }, [this] { cuttings_grid::OrderSchedule(EventGrid); });
    AddButton.OnClick = [this](ui::Control&) { AddButtonClick(); };
    ClearButtonSchedule.OnClick = [this](ui::Control&) { ClearButtonScheduleClick(); };
    Day1ScheduleButton.OnClick = [this](ui::Control&) { Day1ScheduleButtonClick(); };
    ComboBoxDay1Schedule.OnChange = [this](ui::Control&) { ComboBoxDay1ScheduleChange(); };
    // The year has no follow-up of its own: CloseDButtonClick reads it together with the day and
    // month when the date is assigned.
    WireField(EditYear1Schedule, nullptr, nullptr);
    CloseDButton.OnClick = [this](ui::Control&) { CloseDButtonClick(); };
    // The rules
    // An interval or a yield picked back is of the kind it was left (in days or degree-days, dry or fresh).
    RadioFixedInterval.OnClick = [this](ui::Control&) {
        // A remembered kind of 0 means that no interval criterion has been left since the page was
        // filled; the list beside the button then decides.
        ChooseCriterion(leftCriterion_.first ? leftCriterion_.first : IntervalCriterion());
    };
    // Picking a unit is enough to choose the criterion; ShowCriterionControls then checks the
    // button that belongs to it.
    ComboBoxIntv.OnChange = [this](ui::Control&) { ChooseCriterion(IntervalCriterion()); };
    RadioBdry.OnClick = [this](ui::Control&) { ChooseCriterion(3); };
    RadioYield.OnClick = [this](ui::Control&) {
        ChooseCriterion(leftCriterion_.second ? leftCriterion_.second : YieldCriterion());
    };
    ComboBoxYield.OnChange = [this](ui::Control&) { ChooseCriterion(YieldCriterion()); };
    CheckCellOnLeave(
        ParamGrid, [this] { CheckRuleCell(); }, [this] { cuttings_grid::OrderRules(ParamGrid); });
    ClearButtonGenerate.OnClick = [this](ui::Control&) { ClearButtonGenerateClick(); };
    CheckBoxFinalCut.OnClick = [this](ui::Control&) { CheckBoxFinalCutClick(); };
    // The window of harvests
    ShowsOnClick(BitBtnTimeWindow, GroupBoxWindow, true);
    ShowsOnClick(BitBtnCloseWindow, GroupBoxWindow, false);
    RadioButtonFrom1.OnClick = [this](ui::Control&) { RadioButtonFrom1Click(); };
    RadioButtonFromX.OnClick = [this](ui::Control&) { RadioButtonFromXClick(); };
    // Wired without its spin button, because a step must also select the button for a chosen day,
    // which StepCutWindowStart does.
    WireField(EditDayCut1, nullptr, &TManagementMenu::CutWindowStartTyped);
    SpinDay1Cut.OnUpClick = [this](ui::Control&) { StepCutWindowStart(+1); };
    SpinDay1Cut.OnDownClick = [this](ui::Control&) { StepCutWindowStart(-1); };
    RadioButtonToN.OnClick = [this](ui::Control&) { RadioButtonToNClick(); };
    RadioButtonToX.OnClick = [this](ui::Control&) { RadioButtonToXClick(); };
    WireField(EditDayCutN, nullptr, &TManagementMenu::CutWindowLengthTyped);
    SpinNrDaysCut.OnUpClick = [this](ui::Control&) { StepCutWindowLength(+1); };
    SpinNrDaysCut.OnDownClick = [this](ui::Control&) { StepCutWindowLength(-1); };
}

// Some captions are copied from others set earlier in this method, so the order of the lines
// matters. The lists of days, months and reference days must already have the places made by
// BuildHarvestPage.
void TManagementMenu::SetHarvestCaptions() {
    LabelMC1.SetCaption(LangText(" Multiple Harvests ", " Récoltes multiples "));
    RadioCuttingsOFF.SetCaption(LangText("Not considered", "Pas considérées"));
    RadioCuttingsON.SetCaption(LangText("Considered", "Considérées"));
    LabelCutsNotConsidered.SetCaption(
        LangText("mutiple harvests not considered", "récoltes multiples pas considérées"));
    TabSheetSpecifyCuts.SetCaption(LangText("Definition ", "Définition "));
    TabSheetCalendarCuts.SetCaption(
        LangText(" Time schedule harvest events  ", " Planification des récoltes  "));
    TabSheetGenerateCuts.SetCaption(LangText(" Generate harvest events   ", " Génération des récoltes  "));
    LabelMC11.SetCaption(LangText(" When ? ", " Quand ? "));
    RadioCuttingSchedule.SetCaption(LangText("Schedule harvests", "Planifier les récoltes"));
    LabelScheduleHint.SetCaption(
        LangText("timing is specified by the user", "le calendrier est donné par l'utilisateur"));
    RadioGenereateCuttings.SetCaption(LangText("Generate harvests", "Générer des récoltes"));
    LabelGenerateHint.SetCaption(
        LangText("timing is generated by criterion", "le calendrier est généré par un critère"));
    LabelMC10.SetCaption(LangText(" Canopy cover after cutting ", " Couverture après la coupe "));
    LabelEstimate.SetCaption(LangText("canopy development\nand crop prodcution\nin cutting interval",
                                      "développement du couvert\net production de la culture\n"
                                      "dans l'intervalle de coupe"));
    LabelCycleTitle.SetCaption(LangText("crop period length", "durée de la période"));
    // Copies the caption set in the line above, and so must stay below it.
    LabelCycleLTitle.SetCaption(LabelCycleTitle.Caption());
    LabelWhen.SetCaption(LangText("When?", "Quand?"));
    LabelCCcuttingsCC.SetCaption(LangText("Canopy Cover", "Couverture du sol"));
    LabelCCcuttingsHarvest1.SetCaption(LangText("harvest", "récolte"));
    LabelCCcuttingsHarvest2.SetCaption(LabelCCcuttingsHarvest1.Caption());
    LabelCCcuttingsPeriod.SetCaption(LangText("Growing period", "Période de croissance"));
    EventGrid.Cells(0, 0) = LangText("Event", "Appl.");
    EventGrid.Cells(1, 0) = "Date";
    EventGrid.Cells(2, 0) = LangText("     Day No.", "    Jour No.");
    ParamGrid.Cells(0, 0) = "Date";
    ParamGrid.Cells(1, 0) = LangText("     Day No.", "    Jour No.");
    // The heading of the value column depends on the criterion, so it is written by the method
    // that also runs when the criterion changes.
    ShowCriterionHeading();
    GroupBoxCriteria.SetCaption(LangText(" Time Criteria ", " Critères temps "));
    RadioFixedInterval.SetCaption(
        LangText("Fixed interval ...................", "Intervalle fixe ..................."));
    RadioBdry.SetCaption(LangText("Dry above ground biomass (ton/ha)", "Biomasse sèche (tonne/ha)"));
    RadioYield.SetCaption(
        LangText("Mass (ton/ha) crop Yield...................", "Masse (tonne/ha) de Rendement "));
    // The order of the entries is fixed by IntervalCriterion and YieldCriterion: the second entry
    // means criterion 2 (degree-days) here and criterion 5 (fresh yield) in the list below.
    ComboBoxIntv.Items = {LangText(" days", " jours"), LangText(" GDDays", "Degrés-jours")};
    ComboBoxYield.Items = {LangText(" dry", " sec"), LangText("fresh", "frais")};
    LabelValidFrom.SetCaption(LangText("Valid From", "Valable dès"));
    ClearButtonSchedule.SetCaption(LangText("Clear All Events", "Effacer tout"));
    Day1ScheduleButton.SetCaption(LangText("Day 1", "Jour 1"));
    AddButton.SetCaption(LangText("Add", "Ajouter"));
    LabelAddEvents.SetCaption(LangText("events", "événements"));
    EstimateButton.SetCaption(LangText("display", "afficher"));
    CheckBoxFinalCut.SetCaption(LangText("final harvest at crop maturity", "récolte finale à maturité"));
    BitBtnTimeWindow.SetCaption(LangText("time window", "fenêtre de temps"));
    LabelWindow.SetCaption(LangText(" Time window for harvests ", " Fenêtre de temps pour récoltes "));
    GroupBoxFrom.SetCaption(LangText(" from ", " du "));
    RadioButtonFrom1.SetCaption(LangText("from start crop cycle", "dès le début de la période"));
    RadioButtonFromX.SetCaption(LangText("not before day ........", "pas avant le jour ....."));
    GroupBoxLength.SetCaption(LangText(" length ", " longueur "));
    RadioButtonToN.SetCaption(LangText("till end crop cycle", "jusqu'à la fin de la période"));
    RadioButtonToX.SetCaption(LangText("number of days ..........", "nombre des jours ........"));
    BitBtnCloseWindow.SetCaption(LangText("close", "fermer"));
    LabelReferenceDay.SetCaption(LangText(" Reference day ", " Date de référence "));
    ComboBoxDay1Schedule.Items[0] =
        LangText(" first day of growing period", " 1er jour de la période de croissance");
    ComboBoxDay1Schedule.Items[1] = LangText(" fixed date", " date fixe");
    // The names follow the language, while the index stays the month number less one.
    for (int m = 0; m < 12; ++m)
        ComboMonth1Schedule.Items[m] = Language == 1 ? MonthNamesFR[m] : MonthNamesEN[m];
    CloseDButton.SetCaption(LangText("assign", "attribuer"));
    ClearButtonGenerate.SetCaption(ClearButtonSchedule.Caption());
    // Built from the same constants that size the reading of the lists, so the text follows when a
    // limit is changed.
    LabelCutsLimit.SetCaption(std::string(LangText("At most ", "Au plus ")) + rt::FormatInt(MaxCuttingsDays) +
                              LangText(" cuttings in a schedule, ", " coupes dans un calendrier, ") +
                              rt::FormatInt(MaxCuttingsRules) + LangText(" rules.", " règles."));
    LabelCCcutPercent.SetCaption("%");
}

// ---------------------------------------------------------------------------------------------------
// Filling
// ---------------------------------------------------------------------------------------------------

// The window of harvests, the mode and criterion, and the list of the file in its grid.
void TManagementMenu::FillHarvestPage() {
    // What was set aside during an earlier showing belongs to another set of values, and switching
    // a mode must not bring it back into this one.
    heldOff_.reset();
    heldSchedule_.reset();
    heldGeneration_.reset();
    heldCutRules_.clear();
    // 0 for both the interval and the yield: no kind has been left yet.
    leftCriterion_ = {0, 0};
    // Each showing starts in the first cell of the lists, as a new window does: the cell left at the last
    // showing holds another file's value now, and leaving it would check a cell the user never touched.
    for (ui::StringGrid* grid : {&EventGrid, &ParamGrid}) {
        ClearGrid(*grid);
        grid->SetCol(grid->FixedCols);
        // Row 1 is the first below the heading, and FixedCols above gives the first column that
        // can be edited.
        grid->SetRow(1);
    }
    CheckBoxFinalCut.SetChecked(Work.FinalHarvest);
    EditDayCut1.SetText(rt::FormatInt(Work.CutWindowStart, 6));
    (Work.CutWindowStart != 1 ? RadioButtonFromX : RadioButtonFrom1).SetChecked(true);
    // A length of -9 means till the end of the cycle. The field then shows the days to maturity,
    // say 125, while the working copy keeps -9.
    EditDayCutN.SetText(
        rt::FormatInt(Work.CutWindowLength != -9 ? Work.CutWindowLength : Crop.DaysToMaturity, 6));
    (Work.CutWindowLength != -9 ? RadioButtonToX : RadioButtonToN).SetChecked(true);
    GroupBoxWindow.Visible = false;
    Day1SchedulePanel.Visible = false;
    (Work.CuttingsOn ? RadioCuttingsON : RadioCuttingsOFF).SetChecked(true);
    (Work.CuttingsGenerated ? RadioGenereateCuttings : RadioCuttingSchedule).SetChecked(true);
    ShowCriterionControls();
    // Both grids are first brought to their empty state, as at most one of them is filled from the
    // file below.
    SizeSchedule(0);
    ResetCuttingsRules();
    if (Work.CuttingsOn) {
        // One entry more than the file may hold is read, so that an over-long list is refused on save
        // instead of being cut short without a word.
        if (Work.CuttingsGenerated) {
            const auto rules = ReadCuttingsRules(RuleRows);
            // Keeps at least the nine rows of an empty grid, and for a longer list one free row
            // after the last rule: 12 rules give 14 rows, the heading, the rules and the free one.
            ParamGrid.SetRowCount(std::max(10, static_cast<int>(rules.size()) + 2));
            ClearGrid(ParamGrid);
            for (size_t i = 0; i < rules.size(); ++i) {
                ParamGrid.Cells(1, static_cast<int>(i) + 1) = rt::FormatInt(rules[i].FromDay, 10);
                // Criteria 1 and 2 are intervals in whole days or degree-days, the others are
                // masses with three decimals.
                ParamGrid.Cells(2, static_cast<int>(i) + 1) =
                    rt::FormatReal(rules[i].Value, 15, Work.CuttingCriterion <= 2 ? 0 : 3);
            }
            // A file that generates harvests but gives no rule starts with the first rule proposed
            // for its criterion.
            if (rules.empty()) ResetCuttingsRules();
        } else {
            const auto days = ReadCuttingsDays(ScheduleRows);
            // Sizes and empties the grid before the days go in; a list without days gets twenty
            // empty rows. The date column is left empty here and is filled by DateCuttingsLists.
            SizeSchedule(static_cast<int>(days.size()));
            for (size_t i = 0; i < days.size(); ++i)
                EventGrid.Cells(2, static_cast<int>(i) + 1) = rt::FormatInt(days[i], 10);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------------

namespace {

// Takes a copy of the texts below the heading, column 0 included, in the form PutCells puts back.
// A change of mode can thus be undone even for cells that hold no valid number.
std::vector<std::vector<std::string>> CellsOf(const ui::StringGrid& Grid) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r < Grid.RowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < Grid.ColCount(); ++c)
            rows.back().push_back(Grid.Cells(c, r));
    }
    return rows;
}

// The inverse of CellsOf. The grid takes the number of rows of the copy, and each row of the copy
// must have as many cells as the grid has columns, so a copy belongs in the grid it was taken
// from.
void PutCells(ui::StringGrid& Grid, const std::vector<std::vector<std::string>>& Rows) {
    Grid.SetRowCount(static_cast<int>(Rows.size()) + 1);
    for (int r = 1; r < Grid.RowCount(); ++r)
        for (int c = 0; c < Grid.ColCount(); ++c)
            Grid.Cells(c, r) = Rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c)];
}

} // namespace

// The mode and criterion buttons as the working copy holds them; their handlers run nothing meanwhile.
void TManagementMenu::ShowCuttingsChoices() {
    // The earlier state is kept and put back instead of setting false, so a call made while the
    // form is being filled does not end the filling too soon.
    const bool was = filling_;
    filling_ = true;
    (Work.CuttingsOn ? RadioCuttingsON : RadioCuttingsOFF).SetChecked(true);
    (Work.CuttingsGenerated ? RadioGenereateCuttings : RadioCuttingSchedule).SetChecked(true);
    // Done while filling_ is set, since it changes lists and buttons whose handlers would choose a
    // criterion.
    ShowCriterionControls();
    filling_ = was;
}

// The rules the page held for the criterion, else its first rule.
void TManagementMenu::GiveBackCutRules() {
    // Looks up the rules by the criterion now in Work, so the new criterion must be set before
    // this is called.
    const auto held = heldCutRules_.find(Work.CuttingCriterion);
    if (held == heldCutRules_.end()) {
        ResetCuttingsRules();
        return;
    }
    PutCells(ParamGrid, held->second);
    // The copy holds no heading, so the one above the values is written again for the criterion.
    ShowCriterionHeading();
}

// Turns the harvests off but sets aside the working copy and the texts of both grids, so that
// RadioCuttingsONClick can bring them back. A click on the mode already in force does nothing,
// which keeps the copy from being replaced by the cleared values.
void TManagementMenu::RadioCuttingsOFFClick() {
    if (filling_ || !Work.CuttingsOn) return;
    // Taken before the lines below overwrite the values.
    heldOff_ = HeldCuttings{Work, CellsOf(EventGrid), CellsOf(ParamGrid)};
    // Day 1 is kept: it belongs to a schedule the user may come back to.
    Work.CuttingsOn = false;
    // From here on the settings go to those of a field without harvests: a window from day 1 till
    // the end of the cycle (-9), no criterion (0) and no final harvest.
    Work.CCAfterCutting = 30;
    Work.CutWindowStart = 1;
    Work.CutWindowLength = -9;
    Work.CuttingsGenerated = false;
    Work.CuttingCriterion = 0;
    Work.FinalHarvest = false;
    ShowCuts();
}

// Either gives back what RadioCuttingsOFFClick set aside or, where there is nothing to give back,
// starts with harvests generated by dry biomass (criterion 3) and its first rule.
void TManagementMenu::RadioCuttingsONClick() {
    if (filling_ || Work.CuttingsOn) return;
    if (heldOff_) {
        // The cuttings said off and on again come back as they were.
        const ManagementWorkingCopy& held = heldOff_->Work;
        Work.CuttingsOn = true;
        Work.CCAfterCutting = held.CCAfterCutting;
        Work.CutWindowStart = held.CutWindowStart;
        Work.CutWindowLength = held.CutWindowLength;
        Work.CuttingsGenerated = held.CuttingsGenerated;
        Work.CuttingCriterion = held.CuttingCriterion;
        Work.FinalHarvest = held.FinalHarvest;
        // The grids get their old texts back as they were, so rows that were typed but not yet
        // complete return too.
        PutCells(EventGrid, heldOff_->Schedule);
        PutCells(ParamGrid, heldOff_->Rules);
        // The reference held points into heldOff_, so this must wait until the last value has been
        // copied from it.
        heldOff_.reset();
        // Checks the buttons with their handlers kept quiet, which is why the values in Work must
        // be complete by now.
        ShowCuttingsChoices();
        ShowCuts();
        PageControlCuts.SetActivePage(&TabSheetSpecifyCuts);
        return;
    }
    Work.CuttingsOn = true;
    Work.CuttingsGenerated = true;
    Work.CuttingCriterion = 3;
    Work.FinalHarvest = false;
    // CuttingsGenerated is already true, so RadioGenereateCuttingsClick returns at once if it is
    // run by this.
    RadioGenereateCuttings.SetChecked(true);
    ShowCriterionControls();
    // Comes after the criterion has been set, since the value of the first rule depends on it: for
    // criterion 3 it is 4.000.
    ResetCuttingsRules();
    ShowCuts();
    PageControlCuts.SetActivePage(&TabSheetSpecifyCuts);
}

// Goes from rules to a schedule. The criterion, the final harvest and the rules are set aside
// first, because a schedule has none of them and they are cleared in Work.
void TManagementMenu::RadioCuttingScheduleClick() {
    if (filling_ || !Work.CuttingsGenerated) return;
    heldGeneration_ = std::pair{Work.CuttingCriterion, Work.FinalHarvest};
    // Kept under its criterion, so that GiveBackCutRules finds the rules again when the criterion
    // returns.
    heldCutRules_[Work.CuttingCriterion] = CellsOf(ParamGrid);
    Work.CuttingsGenerated = false;
    Work.CuttingCriterion = 0;
    Work.FinalHarvest = false;
    // The schedule set aside by RadioGenereateCuttingsClick comes back; without one an empty grid
    // is shown.
    if (heldSchedule_)
        PutCells(EventGrid, *heldSchedule_);
    else
        SizeSchedule(0);
    ShowCuts();
}

// The way back from a schedule to rules. The schedule is kept as typed, and the criterion left
// earlier returns, or criterion 3 where none was left.
void TManagementMenu::RadioGenereateCuttingsClick() {
    if (filling_ || Work.CuttingsGenerated) return;
    heldSchedule_ = CellsOf(EventGrid);
    Work.CuttingsGenerated = true;
    Work.CuttingCriterion = heldGeneration_ ? heldGeneration_->first : 3;
    // Without a generation left earlier this gives false, so the final harvest starts unchecked.
    Work.FinalHarvest = heldGeneration_ && heldGeneration_->second;
    ShowCuttingsChoices();
    // Follows the choice of the criterion above, as the rules are looked up by it.
    GiveBackCutRules();
    ShowCuts();
}

void TManagementMenu::EstimateButtonClick() {
    // The estimate starts from the present cover and takes the stress level now set on the
    // fertility page. The result is held to a percentage before it is stored.
    Work.CCAfterCutting =
        std::clamp(EstimateCCAfterCutting(Work.CCAfterCutting, Work.FertilityStress), 0, 100);
    ShowCuts();
}

void TManagementMenu::AddButtonClick() {
    // A list without a selection (-1) counts as its first entry and adds one row; entry 4 adds
    // five.
    cuttings_grid::AddScheduleRows(EventGrid, std::max(ComboBoxAdd.ItemIndex(), 0) + 1, AddButton,
                                   ComboBoxAdd);
}

// Empties dates and days but leaves the row numbers and the number of rows as they are.
void TManagementMenu::ClearButtonScheduleClick() {
    for (int r = 1; r < EventGrid.RowCount(); ++r)
        EventGrid.Cells(1, r).clear(), EventGrid.Cells(2, r).clear();
}

// Opens the panel with the reference in force. -9 stands for the first day of the growing period,
// and any other value is the day number of a fixed date.
void TManagementMenu::Day1ScheduleButtonClick() {
    Day1SchedulePanel.Visible = true;
    const bool fixed = Work.CuttingListDay1 != -9;
    ComboBoxDay1Schedule.SetItemIndex(fixed ? 1 : 0);
    ComboDay1Schedule.Visible = ComboMonth1Schedule.Visible = EditYear1Schedule.Visible = fixed;
    if (fixed) ShowDay1Date(Work.CuttingListDay1);
}

// Changes what the panel shows but not the working copy, which waits for CloseDButtonClick. A
// fixed date starts from the one in the stored management or, where that has none, from the first
// day of the crop.
void TManagementMenu::ComboBoxDay1ScheduleChange() {
    const bool fixed = ComboBoxDay1Schedule.ItemIndex() == 1;
    ComboDay1Schedule.Visible = ComboMonth1Schedule.Visible = EditYear1Schedule.Visible = fixed;
    if (fixed)
        ShowDay1Date(FieldManagement.CuttingListDay1 != -9 ? FieldManagement.CuttingListDay1
                                                           : Crop.FirstCropDay);
}

// Stores the reference day, cuts from the schedule what no longer fits it and writes the dates
// anew. The order matters, as both later steps use the new Work.CuttingListDay1.
void TManagementMenu::CloseDButtonClick() {
    if (ComboBoxDay1Schedule.ItemIndex() == 1) {
        int year = 2000;
        rt::ReadTypedWhole(EditYear1Schedule.Text(), year);
        // An unselected day or month counts as the first, and the year is held between 1902 and
        // 2099, so a typed 1850 becomes 1902.
        Work.CuttingListDay1 =
            DateToDayNumber(std::max(ComboDay1Schedule.ItemIndex(), 0) + 1,
                            std::max(ComboMonth1Schedule.ItemIndex(), 0) + 1, std::clamp(year, 1902, 2099));
    } else {
        Work.CuttingListDay1 = -9;
    }
    ShowCuttingsDay1();
    // Counted from the start of the cycle, a day past its end has no date: it goes with the rest.
    const int maximum =
        Work.CuttingListDay1 == -9 ? std::max(Crop.LastCropDay - Crop.FirstCropDay + 1, 1) : 50000;
    // Goes down to the first row without a day. With a cycle of 120 days and the days 40, 80 and
    // 130, the third row is emptied along with what stands below it.
    for (int r = 1; r < EventGrid.RowCount() && !rt::Trim(EventGrid.Cells(2, r)).empty(); ++r) {
        int day = 0;
        // Text that is not a whole number ends the list here in the same way as a day past the
        // maximum.
        if (rt::TryStrToInt(rt::Trim(EventGrid.Cells(2, r)), day) && day <= maximum) continue;
        for (int below = r; below < EventGrid.RowCount(); ++below)
            EventGrid.Cells(1, below).clear(), EventGrid.Cells(2, below).clear();
        break;
    }
    // Even a schedule that kept its days needs this, because the same day number now means another
    // date.
    DateCuttingsLists();
    Day1SchedulePanel.Visible = false;
}

// Changes the criterion and swaps the rules with it, so values in days are not read as tons or
// degree-days. Rules typed under the old criterion are kept and come back when it is chosen again.
void TManagementMenu::ChooseCriterion(int Criterion) {
    // A choice of the criterion in force must not reload its rules, as that could replace what has
    // been typed since.
    if (filling_ || Criterion == Work.CuttingCriterion) return;
    heldCutRules_[Work.CuttingCriterion] = CellsOf(ParamGrid);
    // Notes which kind of interval was in force, as ShowCriterionControls sets the list back to
    // its first entry for the other criteria. Going from degree-days (2) to biomass (3) and back
    // to the interval thus gives 2 again.
    if (Work.CuttingCriterion == 1 || Work.CuttingCriterion == 2)
        leftCriterion_.first = Work.CuttingCriterion;
    if (Work.CuttingCriterion == 4 || Work.CuttingCriterion == 5)
        leftCriterion_.second = Work.CuttingCriterion;
    Work.CuttingCriterion = Criterion;
    ShowCuttingsChoices();
    // Must follow the change of Work.CuttingCriterion, by which the rules are found.
    GiveBackCutRules();
}

// The second entry is degree-days; the first entry, or none, counts as days.
int TManagementMenu::IntervalCriterion() const {
    return ComboBoxIntv.ItemIndex() == 1 ? 2 : 1;
}

// The second entry is fresh yield; the first entry, or none, counts as dry.
int TManagementMenu::YieldCriterion() const {
    return ComboBoxYield.ItemIndex() == 1 ? 5 : 4;
}

// The list does not stay empty: the first rule for the criterion in force is put back at once.
void TManagementMenu::ClearButtonGenerateClick() {
    ClearGrid(ParamGrid);
    ResetCuttingsRules();
}

void TManagementMenu::CheckBoxFinalCutClick() {
    if (!filling_) Work.FinalHarvest = CheckBoxFinalCut.Checked();
}

void TManagementMenu::RadioButtonFrom1Click() {
    if (filling_) return;
    Work.CutWindowStart = 1;
    ShowCuttingWindow(Work.CutWindowStart, Work.CutWindowLength);
}

void TManagementMenu::RadioButtonFromXClick() {
    if (filling_) return;
    // The field may still show a day from before, so choosing this option brings that day into
    // force.
    Work.CutWindowStart = CheckedFieldValue(EditDayCut1);
    ShowCuttingWindow(Work.CutWindowStart, Work.CutWindowLength);
}

// Typing a day means that a start of one's own is wanted, so its button is selected without a
// further click.
void TManagementMenu::CutWindowStartTyped() {
    RadioButtonFromX.SetChecked(true);
    ShowCuttingWindow(Work.CutWindowStart, Work.CutWindowLength);
}

// Steps the first day of the window and selects the option that uses it. Day 1 is the lowest, as
// days count from the start of the cycle.
void TManagementMenu::StepCutWindowStart(int Delta) {
    Work.CutWindowStart = std::clamp(Work.CutWindowStart + Delta, 1, 99999);
    // The field must be written before the button is checked: RadioButtonFromXClick reads the day
    // back from it and would otherwise bring back the old one.
    EditDayCut1.SetText(rt::FormatInt(Work.CutWindowStart, 6));
    RadioButtonFromX.SetChecked(true);
    ShowCuttingWindow(Work.CutWindowStart, Work.CutWindowLength);
}

void TManagementMenu::RadioButtonToNClick() {
    if (filling_) return;
    // The field keeps its number, so that RadioButtonToXClick can take it up again.
    Work.CutWindowLength = -9;
    ShowCuttingWindow(Work.CutWindowStart, Work.CutWindowLength);
}

void TManagementMenu::RadioButtonToXClick() {
    if (filling_) return;
    Work.CutWindowLength = CheckedFieldValue(EditDayCutN);
    ShowCuttingWindow(Work.CutWindowStart, Work.CutWindowLength);
}

void TManagementMenu::CutWindowLengthTyped() {
    RadioButtonToX.SetChecked(true);
    ShowCuttingWindow(Work.CutWindowStart, Work.CutWindowLength);
}

// With a length of 60 a step up writes 61 to the field. With -9 nothing is added: the button for a
// number of days is selected, and its handler takes the number in the field, such as the 125 days
// of the cycle.
void TManagementMenu::StepCutWindowLength(int Delta) {
    // Till the end of the cycle, a step only takes the number of days shown.
    if (Work.CutWindowLength != -9) {
        Work.CutWindowLength = std::clamp(Work.CutWindowLength + Delta, 1, 99999);
        // Written before the length is read back from the field below, or the step would be lost.
        EditDayCutN.SetText(rt::FormatInt(Work.CutWindowLength, 6));
    }
    // A button that is already checked may not run its handler again, so the field is read here in
    // that case.
    if (RadioButtonToX.Checked())
        Work.CutWindowLength = CheckedFieldValue(EditDayCutN);
    else
        RadioButtonToX.SetChecked(true);
    ShowCuttingWindow(Work.CutWindowStart, Work.CutWindowLength);
}

// ---------------------------------------------------------------------------------------------------
// Showing
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::ShowCuts() {
    // Brings the whole page in line with the working copy: first which parts can be seen, then the
    // texts, the dates and the drawings. Handlers that change the mode end with it instead of
    // updating controls one by one.
    const bool on = Work.CuttingsOn;
    PageControlCuts.Visible = LabelCutsLimit.Visible = on;
    // The label is what the hidden page control uncovers.
    LabelCutsNotConsidered.Visible = !on;
    // With harvests on, one of the two list pages can be seen, the schedule or the rules; with
    // harvests off, neither.
    TabSheetCalendarCuts.TabVisible = on && !Work.CuttingsGenerated;
    TabSheetGenerateCuts.TabVisible = on && Work.CuttingsGenerated;
    // Comes after both tabs have been set, since the open page may be the one just hidden.
    if (PageControlCuts.ActivePage() != nullptr && !PageControlCuts.ActivePage()->TabVisible)
        PageControlCuts.SetActivePage(&TabSheetSpecifyCuts);
    // The panels for the window and for Day 1 go with their page, so they do not stand open when
    // it is shown again.
    if (!TabSheetGenerateCuts.TabVisible) GroupBoxWindow.Visible = false;
    if (!TabSheetCalendarCuts.TabVisible) Day1SchedulePanel.Visible = false;
    EmphasiseCuttingsMode();
    CheckBoxFinalCut.SetChecked(Work.FinalHarvest);
    ShowCuttingsDay1();
    ShowCriterionHeading();
    // Needed after a change of mode, because the grids may have just received other rows.
    DateCuttingsLists();
    EditCCcut.SetText(rt::FormatInt(Work.CCAfterCutting, 6));
    const int cycle = Crop.DaysToMaturity;
    LabelCycle.SetCaption(rt::IntToStr(cycle) + LangText(" days", " jours"));
    // Reuses the text of LabelCycle, which must have been set by now.
    LabelCycleBis.SetCaption(std::string(LangText("crop period length: ", "durée de la période: ")) +
                             LabelCycle.Caption());
    LabelCycleL.SetCaption(LabelCycle.Caption());
    // The drawing is left alone while the hidden page control covers it.
    if (on) PlotCuttings(Work.CCAfterCutting, ImageCCcuttings, Crop.CCo, Crop.CCx);
    ShowCuttingWindow(Work.CutWindowStart, Work.CutWindowLength);
}

// Hands over the controls of the bar by position, so their order must follow the members of
// CuttingWindowBar. BuildHarvestPage uses it to lay them out and ShowCuttingWindow to draw them.
CuttingWindowBar TManagementMenu::WindowBar() {
    return {LabelCycleD1, LabelCycleDn, ShapeCropCycle, ShapeCutMax, ShapeCuttings,
            ShapeCut1,    ShapeCutn,    LabelCutD1,     LabelCutDn};
}

void TManagementMenu::ShowCuttingWindow(int FirstDay, int Length) {
    ShowCuttingWindowBar(WindowBar(), FirstDay, Length);
}

// The mode in force is set larger and bold and the other is set back, as both texts stay visible.
void TManagementMenu::EmphasiseCuttingsMode() {
    ui::RadioButton& on = Work.CuttingsGenerated ? RadioGenereateCuttings : RadioCuttingSchedule;
    ui::RadioButton& off = Work.CuttingsGenerated ? RadioCuttingSchedule : RadioGenereateCuttings;
    on.Font.Size = 10;
    on.Font.Style = ui::fsBold;
    off.Font.Size = 8;
    off.Font.Style = 0;
}

// Sets the lists and the buttons from the criterion. For a criterion outside a list its first
// entry is shown, which is why ChooseCriterion remembers the kind that was left.
void TManagementMenu::ShowCriterionControls() {
    const int c = Work.CuttingCriterion;
    ComboBoxIntv.SetItemIndex(c == 2 ? 1 : 0);
    ComboBoxYield.SetItemIndex(c == 5 ? 1 : 0);
    // Criteria 1 and 2 share the interval button and 4 and 5 the yield button. What is left, 3 and
    // the 0 of a page without a criterion, shows the biomass button.
    if (c == 1 || c == 2)
        RadioFixedInterval.SetChecked(true);
    else if (c == 4 || c == 5)
        RadioYield.SetChecked(true);
    else
        RadioBdry.SetChecked(true);
    ShowCriterionHeading();
}

// Brings the grid back to nine rows and writes one rule, from day 1 of the cycle, with a value
// chosen by Work.CuttingCriterion. The rows typed before are lost here, so callers that need them
// keep them first.
void TManagementMenu::ResetCuttingsRules() {
    ParamGrid.SetRowCount(10);
    ClearGrid(ParamGrid);
    // ClearGrid leaves column 0 alone, but here that column holds dates, which must go too.
    for (int r = 1; r < ParamGrid.RowCount(); ++r)
        ParamGrid.Cells(0, r).clear();
    ShowCriterionHeading();
    // The first rule: from the first day of the cycle, a value that suits the criterion.
    const double dryYield = 4.0 * Crop.HIo / 100.0;
    // A crop that gives no dry-matter content has its fresh yield taken as dry.
    const double dryMatter = Crop.FreshYieldDryMatter > 0 ? Crop.FreshYieldDryMatter / 100.0 : 1.0;
    std::string value;
    switch (Work.CuttingCriterion) {
    case 1:
        // An interval of 30 days.
        value = rt::FormatInt(30, 15);
        break;
    case 2:
        // An interval of 300 degree-days.
        value = rt::FormatInt(300, 15);
        break;
    case 3:
        value = rt::FormatReal(4.0, 15, 3);
        break;
    case 4:
        // The yield that goes with 4 ton of dry biomass, rounded to a whole number: a harvest
        // index of 48 gives 1.92 and so 2.000.
        value = rt::FormatReal(static_cast<double>(rt::Round(dryYield)), 15, 3);
        break;
    case 5:
        // The same yield with its water: 1.92 ton at 20 percent dry matter is 9.6 ton fresh and
        // becomes 10.000.
        value = rt::FormatReal(static_cast<double>(rt::Round(dryYield / dryMatter)), 15, 3);
        break;
    default:
        value = rt::FormatInt(4, 15);
        break;
    }
    ParamGrid.Cells(0, 1) = DayNumberToText(Crop.FirstCropDay);
    ParamGrid.Cells(1, 1) = rt::FormatInt(1, 10);
    ParamGrid.Cells(2, 1) = value;
}

void TManagementMenu::ShowCriterionHeading() {
    const char* en[] = {"   Interval (days)", " Interval (GDDays)", " dry Biomass (ton/ha)",
                        " dry Yield (ton/ha)", " fresh Yield (ton/ha)"};
    const char* fr[] = {" Interval (jours)", " Interval (Degré jours)", "Biomasse sèche (tonne/ha)",
                        "Rendement sec (tonne/ha)", "Rendement frais (tonne/ha)"};
    // The texts stand in the order of criteria 1 to 5. Without a criterion (0) the heading is that
    // of the first.
    const int i = std::clamp(Work.CuttingCriterion, 1, 5) - 1;
    ParamGrid.Cells(2, 0) = LangText(en[i], fr[i]);
}

// The cycle labels on the page of the rules are set first, since the page of the schedule copies
// them when its days count from the start of the cycle. With a fixed Day 1 the schedule names that
// date and no last day.
void TManagementMenu::ShowCuttingsDay1() {
    Ref1bisLabel.SetCaption(std::string(LangText("First day crop cycle: ", "Premier jour du cycle: ")) +
                            rt::Trim(DayNumberToText(Crop.FirstCropDay)));
    Ref2bisLabel.SetCaption(std::string(LangText("Last day crop cycle: ", "Dernier jour du cycle: ")) +
                            rt::Trim(DayNumberToText(Crop.LastCropDay)));
    if (Work.CuttingListDay1 != -9) {
        Ref1Label.SetCaption(std::string(LangText(" Day No. 1 (fixed date): ", " Jour No. 1 (date fixe): ")) +
                             rt::Trim(FixedDateText(Work.CuttingListDay1)) + " ");
        Ref2Label.SetCaption("");
    } else {
        Ref1Label.SetCaption(Ref1bisLabel.Caption());
        Ref2Label.SetCaption(Ref2bisLabel.Caption());
    }
}

// Splits a day number into the three fields of the panel. The indexes are one less than the day
// and the month, the reverse of what CloseDButtonClick does.
void TManagementMenu::ShowDay1Date(int DayNr) {
    int d = 1, m = 1, y = 2000;
    DayNumberToDate(DayNr, d, m, y);
    if (y < 1902) y = 2020; // a fixed date belongs to a year
    ComboDay1Schedule.SetItemIndex(d - 1);
    ComboMonth1Schedule.SetItemIndex(m - 1);
    EditYear1Schedule.SetText(rt::FormatInt(y, 8));
}

// Makes the grid fit the number of entries, twenty rows for none, and empties it while numbering
// the rows. It does not keep what was typed, so the days must be written after it.
void TManagementMenu::SizeSchedule(int Count) {
    const int rows = Count == 0 ? 20 : Count;
    EventGrid.SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r)
        EventGrid.Cells(0, r) = rt::FormatInt(r, 6), EventGrid.Cells(1, r).clear(),
                           EventGrid.Cells(2, r).clear();
    // A grid that has reached the largest number of entries takes no more rows.
    AddButton.Enabled = rows < cuttings_grid::MaxScheduleEntries;
    ComboBoxAdd.SetItemIndex(0);
}

void TManagementMenu::CheckScheduleCell() {
    // Both the first and the last day count: a crop from day number 100 to 219 has a cycle of 120
    // days. The limit stays at 1 or more even if the two are out of order.
    const int cycle = std::max(Crop.LastCropDay - Crop.FirstCropDay + 1, 1);
    const int fixed = Work.CuttingListDay1;
    const int day1 = Crop.FirstCropDay;
    // Days counted from the start of the cycle may not pass its end; from a fixed date the limit
    // is the same 50000 as in CloseDButtonClick. The function passed along gives the date, where
    // day 1 is the reference day itself, hence the - 1.
    cuttings_grid::CheckScheduleCell(
        EventGrid, EventGrid.Col(), EventGrid.Row(), fixed != -9 ? 50000 : cycle, [fixed, day1](int Day) {
            return fixed != -9 ? FixedDateText(fixed + Day - 1) : DayNumberToText(day1 + Day - 1);
        });
}

void TManagementMenu::CheckRuleCell() {
    const int cycle = std::max(Crop.LastCropDay - Crop.FirstCropDay + 1, 1);
    const int day1 = Crop.FirstCropDay;
    // The rules count from the first day of the crop even when the schedule has a fixed Day 1, so
    // the cycle limits them in both cases. The criterion is held to 1 to 5 for the check of the
    // value.
    cuttings_grid::CheckRuleCell(ParamGrid, ParamGrid.Col(), ParamGrid.Row(),
                                 std::clamp(Work.CuttingCriterion, 1, 5), cycle,
                                 [day1](int Day) { return DayNumberToText(day1 + Day - 1); });
}

// Writes the date beside each day of both lists from the reference day. It changes no day number,
// so it can be run again after a change of Day 1, of the mode or of the rows.
void TManagementMenu::DateCuttingsLists() {
    const int day1 = Crop.FirstCropDay;
    const int fixed = Work.CuttingListDay1;
    auto dayOf = [](const std::string& text, int& day) {
        double d = 0.0;
        // Text that is no number, or a number outside 1 to a million, gets no date. The upper
        // bound also keeps the conversion to int below within range.
        if (!ReadTypedReal(text, d) || d < 1 || d > 1.0e6) return false;
        // A day typed with decimals is rounded, as ReadCuttingsTables does when it stores it: 12.4
        // is dated as day 12.
        day = static_cast<int>(rt::Round(d));
        return true;
    };
    for (int r = 1; r < EventGrid.RowCount(); ++r) {
        int n = 0;
        // With the first day of the crop at day number 100, day 11 gets the date of 110, since day
        // 1 is the first day itself.
        EventGrid.Cells(1, r) = !dayOf(EventGrid.Cells(2, r), n) ? std::string()
                                : fixed != -9                    ? FixedDateText(fixed + n - 1)
                                                                 : DayNumberToText(day1 + n - 1);
    }
    for (int r = 1; r < ParamGrid.RowCount(); ++r) {
        int n = 0;
        // A row that lost its day loses its date too, so no old date stays beside an empty cell.
        ParamGrid.Cells(0, r) =
            dayOf(ParamGrid.Cells(1, r), n) ? DayNumberToText(day1 + n - 1) : std::string();
    }
}

// ---------------------------------------------------------------------------------------------------
// The lists before they are stored
// ---------------------------------------------------------------------------------------------------

// A row of the lists that cannot be stored, named by its number and day, with what it lacks and what to
// do, on the page of its list.
void TManagementMenu::ShowIncompleteCutting(int Row, const std::string& Day, bool DayValid,
                                            const std::string& Value) {
    const bool rule = Work.CuttingsGenerated;
    // The pages are opened before the message, so that the row it names can be seen behind it.
    ManagementPages.SetActivePage(&CutsSheet);
    PageControlCuts.SetActivePage(rule ? &TabSheetGenerateCuts : &TabSheetCalendarCuts);
    const std::string what =
        std::string(rule ? LangText("Cutting rule ", "Règle de coupe ") : LangText("Cutting ", "Coupe ")) +
        rt::IntToStr(Row);
    std::string text;
    // The day is reported first; a value that is wrong as well comes up at the next try, once the
    // day has been put right.
    if (!DayValid) {
        text = what + LangText(": the day \"", " : le jour « ") + Day +
               LangText("\" is not a day number from 1 on", " » n'est pas un numéro de jour à partir de 1") +
               "\n" +
               LangText("Type the day, or empty it to leave the row out",
                        "Tapez le jour, ou effacez-le pour omettre la ligne");
    } else {
        static const char* const en[] = {"the interval in days", "the interval in growing degree-days",
                                         "the dry biomass (ton/ha)", "the dry yield (ton/ha)",
                                         "the fresh yield (ton/ha)"};
        static const char* const fr[] = {"l'intervalle en jours", "l'intervalle en degrés-jours",
                                         "la biomasse sèche (tonne/ha)", "le rendement sec (tonne/ha)",
                                         "le rendement frais (tonne/ha)"};
        // Turns criterion 1 to 5 into the place of its name in both lists of texts.
        const int i = std::clamp(Work.CuttingCriterion, 1, 5) - 1;
        text = what + LangText(" (from day ", " (à partir du jour ") + Day + ")" + LangText(": ", " : ");
        if (Value.empty())
            text += std::string(LangText("", "il manque ")) + LangText(en[i], fr[i]) +
                    LangText(" is not given", "");
        else
            text += std::string(LangText(en[i], fr[i])) + LangText(" \"", " « ") + Value +
                    LangText("\" is not a number of at least ", " » n'est pas un nombre d'au moins ") +
                    rt::FloatToStr(CuttingRuleValueLimits(Work.CuttingCriterion).Low);
        text += "\n";
        text += LangText("Give the value, or empty the day to leave the rule out",
                         "Donnez la valeur, ou effacez le jour pour omettre la règle");
    }
    ui::ShowMessage(std::string(LangText(SErrorEN, SErrorFR)) + "\n" + text);
}

// Reads the list in force, rules or schedule, into the vector that belongs to it and leaves the
// other empty. It stops at the first row that cannot be stored, with a message if Tell is set, and
// returns false; the vectors then hold just the rows before it. A complete list is returned in
// order of day, and rules that start on the same day keep the order of the grid.
bool TManagementMenu::ReadCuttingsTables(std::vector<int>& Days, std::vector<rep_CuttingsRule>& Rules,
                                         bool Tell) {
    Days.clear();
    Rules.clear();
    ui::StringGrid& g = Work.CuttingsGenerated ? ParamGrid : EventGrid;
    for (int r = 1; r < g.RowCount(); ++r) {
        // The day stands in column 1 for the rules and in column 2 for the schedule, whose column
        // 1 is the date.
        const std::string first = WithoutBlanks(g.Cells(Work.CuttingsGenerated ? 1 : 2, r));
        // The first row without a day ends the list, so a value left beside an emptied day is not
        // reported.
        if (first.empty()) break;
        double day = 0.0, value = 0.0;
        // The limits the file's reader holds the list to.
        const bool dayOk = ReadTypedReal(first, day) && limits::CuttingDay.Holds(day);
        // A schedule has no value to check; a rule must have one within the limits of its
        // criterion.
        const bool valueOk =
            !Work.CuttingsGenerated || (ReadTypedReal(g.Cells(2, r), value) &&
                                        CuttingRuleValueLimits(Work.CuttingCriterion).Holds(value));
        if (!dayOk || !valueOk) {
            if (Tell) ShowIncompleteCutting(r, first, dayOk, WithoutBlanks(g.Cells(2, r)));
            return false;
        }
        // Days are rounded to whole numbers after the check, while the value of a rule is kept as
        // typed.
        if (Work.CuttingsGenerated)
            Rules.push_back({static_cast<int>(rt::Round(day)), value});
        else
            Days.push_back(static_cast<int>(rt::Round(day)));
    }
    // The run reads the harvest days in order; a repeated day would cut the crop twice on one day.
    if (!Work.CuttingsGenerated)
        Days = OrderedCuttingDays(Days);
    else
        std::stable_sort(Rules.begin(), Rules.end(),
                         [](const auto& a, const auto& b) { return a.FromDay < b.FromDay; });
    return true;
}

// Returns false when the harvests cannot be stored. The rows are checked one by one first, and a
// list that passes is then judged as a whole by CuttingsListProblem.
bool TManagementMenu::CheckCuttingsBeforeStore() {
    // With harvests off, what still stands in the grids is not stored and must not hold up the
    // saving.
    if (!Work.CuttingsOn) return true;
    std::vector<int> days;
    std::vector<rep_CuttingsRule> rules;
    if (!ReadCuttingsTables(days, rules)) return false;
    const std::string problem = CuttingsListProblem(Work.CuttingsGenerated, days, rules);
    // An empty text means that no problem was found.
    if (!problem.empty()) {
        ui::ShowMessage(problem);
        ManagementPages.SetActivePage(&CutsSheet);
        return false;
    }
    return true;
}
