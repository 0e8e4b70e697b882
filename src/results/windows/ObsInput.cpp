// The field data editor window and the observation grid routines it shares.
#include "results/windows/ObsInput.h"
#include "core/RunDays.h"
#include "dialogs/DateControls.h"

#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/GridRows.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "environment/SaveEdited.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "results/ObservationFile.h"
#include "results/windows/ObservationGrid.h"
#include "runtime/Numbers.h"

#include <algorithm>

// Edits a table of field observations, one row per day number with means and deviations for canopy
// cover, biomass and soil water, and provides the grid routines for it. On a new showing,
// FormActivate loads the header and rows into the working values ObsDay1 and ObsDepth and the
// grid. A cell is checked as it is left, and the rows are then compacted and sorted by day. Edits
// of the first day and depth reach ObsDay1Stored and ObsDepthStored inside the save built by
// ObservationsSave, which the create, save-as and main menu exits share. Cancelling restores the
// snapshot taken when the window was shown.
TObsInputForm* ObsInputForm = nullptr;

namespace {

// Also the step by which FoldObservationDays brings a day back, so day 400 becomes day 35.
constexpr int DaysInFoldedYear = 365;
// Compared with RowCount, which includes the heading row: a grid of 97 observation rows (RowCount
// 98) still grows to 98 rows, and then stops growing by itself. AddButton can go further, up to
// MaxObservationRows.
constexpr int AutoRowLimit = 98; // a cell left in the last row adds a row while the grid has this many
// The depth limits are in metres and are shared by the typed depth (CheckObsDepth) and the spin
// buttons, so both ways of entering a depth stop at the same values.
constexpr double MinimumDepth = 0.2;
constexpr double MaximumDepth = 5.0;
constexpr double DepthWhenNotNumber = 1.0;
constexpr int YearWhenNotNumber = 2000;

// Blanks count as empty, so a cell holding only spaces neither keeps a row nor reaches the number
// check.
bool EmptyCell(const std::string& text) {
    return rt::Trim(text).empty();
}

// The day number alone decides whether a row is in use. Means typed in a row without one do not
// keep it: CompactObservationsGrid clears such a row.
bool HasDayNumber(const ui::StringGrid& Grid, int Row) {
    return !EmptyCell(Grid.Cells(ObsColDayNr, Row));
}

// The day number of a row; cells hold whole numbers once checked, anything else counts as 0.
int DayNumberOf(const ui::StringGrid& Grid, int Row) {
    double v = 0.0;
    // An empty cell gives 0 as well, so a caller that must tell an empty row from a day asks
    // HasDayNumber first.
    if (!rt::TryStrToFloat(rt::Trim(Grid.Cells(ObsColDayNr, Row)), v)) return 0;
    return static_cast<int>(rt::Round(v));
}

// The row number column is left alone: it belongs to the position in the grid, not to the
// observation.
void ClearRow(ui::StringGrid& Grid, int Row) {
    for (int c = ObsColDate; c <= ObsColSWCStd; ++c)
        Grid.Cells(c, Row).clear();
}

// Puts the word for an error in the window's language on a line of its own above the text.
std::string ErrorText(const std::string& text) {
    return std::string(LangText(SErrorEN, SErrorFR)) + "\n" + text;
}

std::string NoObservationsText() {
    return ErrorText(LangText("no observations (mean CC, B or SWC) are specified",
                              "aucune observation (moyenne CC, B ou SWC) spécifiée"));
}

// A value of column Col written back in the column's format.
std::string CellText(int Col, double Value) {
    // These decimals also decide what a typed value becomes, since CheckObservationCell reads the
    // formatted text back: a canopy cover of 45.26 is kept as 45.3, while a biomass keeps three
    // decimals.
    switch (Col) {
    case ObsColDayNr:
        return rt::FormatInt(rt::Round(Value), 10);
    case ObsColBMean:
    case ObsColBStd:
        return rt::FormatReal(Value, 10, 3);
    default:
        return rt::FormatReal(Value, 9, 1);
    }
}

// The name a refusal gives a cell: a mean or deviation heading stands under the label of its variable, which
// a message does not show, so the message names the variable with it.
std::string ObservationColumnName(int Col) {
    switch (Col) {
    case ObsColCCMean:
        return LangText("canopy cover mean", "moyenne du couvert végétal");
    case ObsColCCStd:
        return LangText("canopy cover st dev", "écart-type du couvert végétal");
    case ObsColBMean:
        return LangText("biomass mean", "moyenne de la biomasse");
    case ObsColBStd:
        return LangText("biomass st dev", "écart-type de la biomasse");
    case ObsColSWCMean:
        return LangText("soil water content mean", "moyenne de la teneur en eau du sol");
    case ObsColSWCStd:
        return LangText("soil water content st dev", "écart-type de la teneur en eau du sol");
    default:
        return LangText("day number", "numéro jour");
    }
}

// Language 1 selects the French names, anything else the English ones; SetObsInputCaptions fills
// the month list by the same test.
const std::array<std::string, 12>& ShownMonths() {
    return Language == 1 ? MonthNamesFR : MonthNamesEN;
}

// A date cell in the window's language, as the evaluation window shows the same dates.
std::string DateCell(int DayNr) {
    return ObservationDateText(DayNr, ShownMonths());
}

// The date cell of every row with a day number, counted from FirstDay.
void RewriteDateCells(ui::StringGrid& Grid, int FirstDay) {
    // Day 1 is the first day itself, hence the minus 1: with FirstDay 1000, day number 5 is dated
    // as day 1004. Rows without a day number keep their date cell as it is.
    for (int r = 1; r < Grid.RowCount(); ++r)
        if (HasDayNumber(Grid, r)) Grid.Cells(ObsColDate, r) = DateCell(FirstDay + DayNumberOf(Grid, r) - 1);
}

// Sets a flag for as long as it lives, also when a reader raises.
class Flag {
public:
    explicit Flag(bool& flag) : flag_(flag) { flag_ = true; }
    // Puts the flag to false, not to its earlier value, so two of these on the same flag must not
    // be nested: the inner one would end the outer one's protection.
    ~Flag() { flag_ = false; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

private:
    bool& flag_;
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Observation grid
// ---------------------------------------------------------------------------------------------------

void PrepareObservationsGrid(ui::StringGrid& Grid, int Rows) {
    // One column past the last index and one row more than Rows, for the heading in row 0.
    // Whatever the grid held in its observation columns is cleared, so rows are loaded after this
    // call.
    Grid.SetColCount(ObsColSWCStd + 1);
    Grid.SetRowCount(Rows + 1);
    for (int r = 1; r <= Rows; ++r) {
        Grid.Cells(ObsColNr, r) = rt::FormatInt(r, 4);
        ClearRow(Grid, r);
    }
    WriteObservationsHeadings(Grid);
}

// Kept apart from the row preparation, so that headings can be written again without touching
// observations. Each st dev column is expected directly to the right of its mean, which the c + 1
// relies on here and in CompactObservationsGrid.
void WriteObservationsHeadings(ui::StringGrid& Grid) {
    Grid.Cells(ObsColNr, 0) = " Nr ";
    Grid.Cells(ObsColDate, 0) = "Date";
    Grid.Cells(ObsColDayNr, 0) = ObservationColumnName(ObsColDayNr);
    for (int c : {ObsColCCMean, ObsColBMean, ObsColSWCMean}) {
        Grid.Cells(c, 0) = LangText("    mean ", " moyenne");
        Grid.Cells(c + 1, 0) = LangText("    st dev ", " écart-type");
    }
}

// Moves the rows with a day number up over the empty ones, keeping their order, and returns their
// count in N. With days in rows 1, 3 and 4, row 3 goes to row 2, row 4 to row 3, and N becomes 3.
// Values in rows without a day number are lost.
void CompactObservationsGrid(ui::StringGrid& Grid, int& N) {
    const int last = Grid.RowCount() - 1;
    int gap = 0;
    for (int r = 1; r <= last; ++r) {
        if (!HasDayNumber(Grid, r)) {
            // gap is the first free row, 0 while none has been met. From there up to the current
            // row there are no day numbers, so after a move the next free row is simply gap + 1.
            if (gap == 0) gap = r;
        } else if (gap != 0) {
            for (int c = ObsColDate; c <= ObsColSWCStd; ++c)
                Grid.Cells(c, gap) = Grid.Cells(c, r);
            ClearRow(Grid, r);
            ++gap;
        }
    }
    // The used rows are now contiguous from row 1, so counting stops at the first row without a
    // day number.
    N = 0;
    while (N < last && HasDayNumber(Grid, N + 1))
        ++N;
    // Removes means and deviations that were typed without a day number, which the moves above do
    // not reach when no used row follows them.
    for (int r = N + 1; r <= last; ++r)
        ClearRow(Grid, r);
    // A standard deviation has no meaning without its mean, so it goes when the mean is empty.
    for (int r = 1; r <= last; ++r)
        for (int mean : {ObsColCCMean, ObsColBMean, ObsColSWCMean})
            if (EmptyCell(Grid.Cells(mean, r))) Grid.Cells(mean + 1, r).clear();
}

// Exchanges two observations but leaves the row numbers in place, so the numbering stays 1, 2, 3
// down the grid.
void SwapObservationRows(ui::StringGrid& Grid, int RowA, int RowB) {
    for (int c = ObsColDate; c <= ObsColSWCStd; ++c)
        std::swap(Grid.Cells(c, RowA), Grid.Cells(c, RowB));
}

// Expects a compacted grid with its count in N. One pass up and one pass down put a single
// misplaced row right, which is what editing one cell causes; several misplaced rows can need
// repeated calls, as FoldObservationDays makes. Rows with the same day are then reduced to one,
// and N is lowered to match.
void SortObservationRows(ui::StringGrid& Grid, int& N) {
    // Going upwards carries a day that is too low to its place: 10, 20, 30, 5 becomes 5, 10, 20,
    // 30 in this one pass.
    for (int r = N; r >= 2; --r)
        if (DayNumberOf(Grid, r - 1) > DayNumberOf(Grid, r)) SwapObservationRows(Grid, r - 1, r);
    // Going downwards does the same for a day that is too high: 40, 10, 20, 30 leaves the first
    // pass as 10, 40, 20, 30 and this one as 10, 20, 30, 40. Equal days are not swapped, so they
    // keep their order.
    for (int r = 1; r <= N - 1; ++r)
        if (DayNumberOf(Grid, r + 1) < DayNumberOf(Grid, r)) SwapObservationRows(Grid, r, r + 1);
    int r = 1;
    while (r < N) {
        // Of two rows with the same day the upper one stays. r does not advance after a removal,
        // because the row moved up into r + 1 may hold the same day again.
        if (DayNumberOf(Grid, r) == DayNumberOf(Grid, r + 1)) {
            ClearRow(Grid, r + 1);
            CompactObservationsGrid(Grid, N);
        } else {
            ++r;
        }
    }
}

// Only the day number is cleared here; the compaction that follows then treats the row as unused,
// closes the gap and sets N.
void DropRowsWithoutMeans(ui::StringGrid& Grid, int& N) {
    for (int r = 1; r < Grid.RowCount(); ++r)
        if (EmptyCell(Grid.Cells(ObsColCCMean, r)) && EmptyCell(Grid.Cells(ObsColBMean, r)) &&
            EmptyCell(Grid.Cells(ObsColSWCMean, r)))
            Grid.Cells(ObsColDayNr, r).clear();
    CompactObservationsGrid(Grid, N);
}

// Counts rows holding a day number and at least one mean. A row with only a day number stays in
// the grid but is not counted, so this can be lower than the N of CompactObservationsGrid.
int ObservationRowsWithAMean(const ui::StringGrid& Grid) {
    int rows = 0;
    for (int r = 1; r < Grid.RowCount(); ++r)
        if (HasDayNumber(Grid, r) &&
            (!EmptyCell(Grid.Cells(ObsColCCMean, r)) || !EmptyCell(Grid.Cells(ObsColBMean, r)) ||
             !EmptyCell(Grid.Cells(ObsColSWCMean, r))))
            ++rows;
    return rows;
}

void SetUpObservationsGrid(ui::StringGrid& Grid, bool Editing) {
    // The row number and date columns are fixed: the date follows from the first day and the day
    // number, so it is not typed.
    Grid.FixedCols = 2;
    Grid.FixedRows = 1;
    if (Editing)
        Grid.Options |= ui::goEditing;
    else
        Grid.Options &= ~ui::goEditing;
    PrepareObservationsGrid(Grid, EmptyObservationRows);
    // The date column holds the longest date in either language ("17 September 1992").
    const int widths[] = {32, 120, 80, 86, 86, 86, 86, 86, 86};
    // There must be one width for each column up to ObsColSWCStd; a column added without a width
    // here would make the loop read past the end of the array.
    for (int c = 0; c <= ObsColSWCStd; ++c)
        Grid.ColWidths(c) = widths[c];
}

// ---------------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------------

TObsInputForm::TObsInputForm() : ui::Form("ObsInputForm") {
    CloseWhenOpeningFails = true; // a file it cannot read leaves nothing to edit
    CloseBoxButton =
        &MainMenuButton; // the close box asks about unsaved edits as the exit button does (see FormActivate)
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 800, 636);

    PageObs.SetBounds(8, 8, 784, 572);
    for (ui::TabSheet* page : {&TabDescription, &TabObs})
        page->SetBounds(4, 24, 776, 544);

    PlaceObsFileControls(*this);

    CreatePanel.SetBounds(8, 4, 760, 64);
    LabelCreate1.SetBounds(8, 10, 0, 13);
    EditFileName.SetBounds(110, 6, 220, 21);
    LabelDot.SetBounds(334, 10, 0, 13);
    LabelDot.SetCaption(".");
    EditExt.SetBounds(342, 6, 40, 21);
    EditExt.SetText("OBS");
    EditExt.Enabled = false;
    LabelCreate3.SetBounds(8, 38, 0, 13);
    EditDescriptionCreate.SetBounds(110, 34, 640, 21);
    LabelObs1.SetBounds(16, 14, 0, 13);
    LabelObsDescription.AutoSize = false;
    LabelObsDescription.SetBounds(118, 14, 640, 13);

    LabelObs3.SetBounds(8, 74, 0, 13);
    LabelObs3.Font.Style = ui::fsBold;
    ObservationsGrid.SetBounds(8, 136, 760, 266);
    SetUpObservationsGrid(ObservationsGrid, true);
    PlaceObsColumnHeadings(*this, 92);
    LabelObs8.SetBounds(LabelObs6.Left, 120, 0, 13);
    LabelObs9.SetBounds(LabelObs7.Left, 120, 0, 13);

    AddButton.SetBounds(8, 410, 80, 25);
    ComboBoxAdd.Style = ui::csDropDownList;
    // Item i - 1 stands for i rows. AddButtonClick and AddObservationRows convert between index
    // and count on that basis, so the list has to start at 1 without gaps.
    for (int i = 1; i <= 10; ++i)
        ComboBoxAdd.Items.push_back(rt::FormatInt(i, 2));
    ComboBoxAdd.SetBounds(94, 412, 46, 21);
    ComboBoxAdd.SetItemIndex(0);
    LabelObs2.SetBounds(146, 416, 0, 13);
    UndoButton.SetBounds(240, 410, 204, 25);
    Day1Button.SetBounds(8, 444, 80, 25);
    LabelObs10.SetBounds(100, 450, 0, 13);
    EditZsoil.SetBounds(272, 446, 56, 21);
    SpinButtonZ.SetBounds(330, 446, 17, 21);
    LabelZsoilUnit.SetBounds(352, 450, 0, 13);
    LabelZsoilUnit.SetCaption("m");

    GroupBoxDay1.SetBounds(460, 406, 308, 114);
    GroupBoxDay1.Visible = false;
    LinkCheckBox.SetBounds(8, 20, 292, 17);
    ComboDay1Obs.Style = ui::csDropDownList;
    for (int d = 1; d <= 31; ++d)
        ComboDay1Obs.Items.push_back(rt::FormatInt(d, 3));
    ComboDay1Obs.SetBounds(8, 46, 50, 21);
    ComboMonth1Obs.Style = ui::csDropDownList;
    ComboMonth1Obs.SetBounds(62, 46, 110, 21);
    EditYear1Obs.SetBounds(176, 46, 60, 21);
    CloseDButton.SetBounds(8, 80, 96, 25);

    CancelButton.SetBounds(364, 592, 124, 32);
    CancelButton.Cancel = true;
    CancelButton.ModalResult = ui::mrCancel;
    MainMenuButton.SetBounds(496, 592, 136, 32);
    SaveAsButton.SetBounds(640, 592, 152, 32);

    // Marks the next activation as a new showing. FormActivate loads the data when it finds the
    // mark and removes it, so later activations of the same showing do not load again.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    // The observations page shows the description as a label that follows each change in the edit,
    // also those made by code.
    ObsDescriptionEdit.OnChange = [this](ui::Control&) {
        LabelObsDescription.SetCaption(ObsDescriptionEdit.Text());
    };
    AddButton.OnClick = [this](ui::Control& s) { AddButtonClick(s); };
    Day1Button.OnClick = [this](ui::Control& s) { Day1ButtonClick(s); };
    CloseDButton.OnClick = [this](ui::Control& s) { CloseDButtonClick(s); };
    ComboDay1Obs.OnChange = [this](ui::Control& s) { ComboDay1ObsChange(s); };
    ComboMonth1Obs.OnChange = [this](ui::Control& s) { ComboDay1ObsChange(s); };
    UndoButton.OnClick = [this](ui::Control& s) { UndoButtonClick(s); };
    SpinButtonZ.OnDownClick = [this](ui::Control& s) { SpinButtonZDownClick(s); };
    SpinButtonZ.OnUpClick = [this](ui::Control& s) { SpinButtonZUpClick(s); };
    EditZsoil.OnClick = [this](ui::Control& s) { EditZsoilClick(s); };
    EditZsoil.OnExit = [this](ui::Control& s) { EditZsoilExit(s); };
    EditZsoil.OnKeyDown = [this](ui::Control& s, int& k) { EditZsoilKeyDown(s, k); };
    ObservationsGrid.OnDblClick = [this](ui::Control& s) { ObservationsGridDblClick(s); };
    ObservationsGrid.OnExit = [this](ui::Control& s) { ObservationsGridExit(s); };
    ObservationsGrid.OnSelectCell = [this](ui::Control& s, int c, int r, bool& ok) {
        ObservationsGridSelectCell(s, c, r, ok);
    };
    ObservationsGrid.OnKeyDown = [this](ui::Control& s, int& k) { ObservationsGridKeyDown(s, k); };
    LinkCheckBox.OnClick = [this](ui::Control& s) { LinkCheckBoxClick(s); };
    EditYear1Obs.OnClick = [this](ui::Control& s) { EditYear1ObsClick(s); };
    EditYear1Obs.OnExit = [this](ui::Control& s) { EditYear1ObsExit(s); };
    EditYear1Obs.OnKeyDown = [this](ui::Control& s, int& k) { EditYear1ObsKeyDown(s, k); };
    SaveAsButton.OnClick = [this](ui::Control& s) { SaveAsButtonClick(s); };
    MainMenuButton.OnClick = [this](ui::Control& s) { MainMenuButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
}

// ---------------------------------------------------------------------------------------------------
// Captions and activation
// ---------------------------------------------------------------------------------------------------

void TObsInputForm::SetObsInputCaptions() {
    // Relies on ObsCreateMode and ObservationsFile being current, which is why FormActivate sets
    // the mode before calling this.
    SetCaption(ObsCreateMode
                   ? LangText("  Create field data file ", "  Créer un fichier de données de terrain ")
                   : LangText("  Field data ", "  Données de terrain "));
    MainMenuButton.SetCaption(ObsCreateMode ? LangText("Create", "Créer")
                                            : LangText("Main Menu", "Menu Principal"));
    SaveAsButton.SetCaption(!FileInUse(ObservationsFile) ? LangText("Save on disk", "Enregistrer sur disque")
                                                         : LangText("Save as", "Enregistrer sous"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    TabDescription.SetCaption(" Description  ");
    FileNameLabel.SetCaption(LangText("File", "Fichier"));
    LabelDescription.SetCaption("Description");
    TabObs.SetCaption(LangText(" Field data  ", " Données de terrain  "));
    AddButton.SetCaption(LangText("Add", "Ajouter"));
    LabelObs2.SetCaption(LangText("measurements", "observations"));
    Day1Button.SetCaption(LangText("Day 1", "Jour 1"));
    GroupBoxDay1.SetCaption(LangText(" First day of measurements  ", " Premier jour de mesures  "));
    LinkCheckBox.SetCaption(LangText("Not linked to a specific year", "Pas lié à une année spécifique"));
    const auto& months = Language == 1 ? MonthNamesFR : MonthNamesEN;
    // The month list is filled here and not in the constructor, since it depends on the language.
    // It must be filled before ShowObsDay1 selects a month by index.
    ComboMonth1Obs.Items.assign(months.begin(), months.end());
    CloseDButton.SetCaption(LangText("Close", "Fermer"));
    LabelObs3.SetCaption(LangText("Field data", "Données de terrain"));
    LabelObs4.SetCaption(LangText("When ?", "Quand ?"));
    LabelObs5.SetCaption(LangText("Green Canopy Cover (CC)", "Couverture végétale verte (CC)"));
    LabelObs6.SetCaption(LangText("dry above-ground Biomass (B)", "Biomasse sèche au-dessus du sol  (B)"));
    LabelObs7.SetCaption(LangText("Soil water content (SWC)", "Teneur en eau du sol (SWC)"));
    LabelObs8.SetCaption(LangText("[ton/ha]", "[tonne/ha]"));
    LabelObs9.SetCaption(LangText("[mm water]", "[mm d'eau]"));
    LabelObs10.SetCaption(LangText(" for soil depth ", " pour une profondeur du sol "));
    UndoButton.SetCaption(LangText("Clear measurements", "Effacer toutes les observations"));
    LabelCreate1.SetCaption(FileNameLabel.Caption());
    LabelCreate3.SetCaption(LabelDescription.Caption());
    LabelObs1.SetCaption(LabelDescription.Caption());
}

// The grid, first day and depth are loaded once per showing: the activation that follows a message (a
// refused value) or the confirm and save-as dialogs only relabels, so that nothing typed is lost.
void TObsInputForm::FormActivate(ui::Control&) {
    if (!newShowing_) {
        SetObsInputCaptions();
        return;
    }
    newShowing_ = false;
    // The snapshot for CancelButtonClick is taken before anything below changes a value, so that
    // it holds the state the window was opened with.
    shownWith_.emplace();
    // While this is set, the handlers of the day and month lists, the link check box and the cell
    // selection return at once, so filling the controls is not taken for an edit by the user.
    Flag activating(ObsActivating);
    // DialogAccepted carries the mode in: OpenObsInputForm sets it just before showing the window.
    // It is copied because FormClose uses the same variable on the way out.
    ObsCreateMode = DialogAccepted;
    // A new file is made by "Create" only: its close box closes as Cancel would.
    CloseBoxButton = ObsCreateMode ? &CancelButton : &MainMenuButton;
    SetObsInputCaptions();
    // Stays set until an exit button takes the close on itself; FormClose shows its warning if it
    // is still set.
    ObsWarnOnClose = true;
    GroupBoxDay1.Visible = false;
    CreatePanel.Visible = ObsCreateMode;
    TabDescription.TabVisible = !ObsCreateMode;
    SaveAsButton.Visible = !ObsCreateMode;
    ShowObsFileName();
    if (ObsCreateMode) {
        PageObs.SetActivePage(&TabObs);
        EditFileName.SetText("");
        EditDescriptionCreate.SetText("");
        EditFileName.SetFocus();
    } else {
        PageObs.SetActivePage(&TabDescription);
        MainMenuButton.SetFocus();
    }
    LoadObservations();
}

// Without a file there is no description to show, so its controls are hidden. In create mode the
// label on the observations page is hidden too, because EditDescriptionCreate takes its place.
void TObsInputForm::ShowObsFileName() {
    const bool withFile = FileInUse(ObservationsFile);
    FileNameEdit.SetText(ShownFileName(ObservationsFile));
    ObsDescriptionEdit.SetText(ObservationsDescription);
    LabelObsDescription.SetCaption(ObservationsDescription);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelDescription, &ObsDescriptionEdit, &FileImage})
        c->Visible = withFile;
    LabelObs1.Visible = withFile && !ObsCreateMode;
    LabelObsDescription.Visible = LabelObs1.Visible;
}

// Fills the stored header from the file, or from the simulation and crop when there is none, and
// copies it to the working values ObsDay1 and ObsDepth that the controls edit.
void TObsInputForm::LoadObservations() {
    const bool withFile = FileInUse(ObservationsFile);
    int rows = EmptyObservationRows;
    if (withFile) {
        // The header is read first because it gives the number of rows, which the grid must have
        // before the observations are loaded into it.
        ReadObservationsHeader(ObsDepthStored, ObsDay1Stored, rows);
    } else {
        ObsDay1Stored = Simulation.FirstSimDay;
        // The crop's rooting depth, within the depths a sampled profile can have.
        ObsDepthStored = std::clamp(Crop.Zmax, limits::ObservedDepth.Low, limits::ObservedDepth.High);
    }
    PrepareObservationsGrid(ObservationsGrid, rows);
    if (withFile) LoadObservationsIntoGrid(ObservationsGrid, ObsDay1Stored, ShownMonths());
    // Starts the cursor on the first cell that can be typed in, the day number of row 1.
    ObservationsGrid.SetCol(ObsColDayNr);
    ObservationsGrid.SetRow(1);
    ObsDay1 = ObsDay1Stored;
    ObsDepth = ObsDepthStored;
    ShowObsDay1();
    ShowObsDepth();
    ComboBoxAdd.SetItemIndex(0);
    // A grid filled to the last row on an earlier showing left the button disabled; a new file has room.
    AddButton.Enabled = ObservationsGrid.RowCount() - 1 < MaxObservationRows;
}

void TObsInputForm::ShowObsDay1() {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(ObsDay1, day, month, year);
    // The list indexes count from 0, days and months from 1.
    ComboDay1Obs.SetItemIndex(day - 1);
    ComboMonth1Obs.SetItemIndex(month - 1);
    EditYear1Obs.SetText(rt::FormatInt(year, 6));
    // An observation set not linked to a year shows the box checked and hides the year, the same
    // pairing LinkCheckBoxClick keeps when the user changes it.
    LinkCheckBox.SetChecked(WithoutYears(year));
    EditYear1Obs.Visible = !WithoutYears(year);
}

void TObsInputForm::ShowObsDepth() {
    EditZsoil.SetText(rt::FormatReal(ObsDepth, 6, 2));
}

// ---------------------------------------------------------------------------------------------------
// First day and depth
// ---------------------------------------------------------------------------------------------------

void TObsInputForm::CheckObsYear() {
    int year = 0;
    // Text that is no whole number is checked as 2000. The local value is dropped afterwards:
    // ApplyObsDay1 goes on with what EditYear1Obs holds, so the edit box is passed to the range
    // check.
    if (!rt::TryStrToInt(rt::Trim(EditYear1Obs.Text()), year)) year = YearWhenNotNumber;
    CheckIntegerRange(year, 1902, 2099, EditYear1Obs, 6);
}

// Observations not linked to a year keep 1901, which the range of a linked year would refuse.
void TObsInputForm::ApplyObsDay1() {
    if (LinkCheckBox.Checked()) {
        EditYear1Obs.SetText(rt::FormatInt(1901, 6));
    } else {
        CheckObsYear();
    }
    // Reads the three controls, so the year must have been written or checked before this. The
    // dates come after it because they are counted from the new ObsDay1; the day numbers
    // themselves do not change.
    DateControlsToDayNumber(ComboDay1Obs, ComboMonth1Obs, EditYear1Obs, ObsDay1);
    RewriteDateCells(ObservationsGrid, ObsDay1);
}

void TObsInputForm::Day1ButtonClick(ui::Control&) {
    GroupBoxDay1.Visible = true;
}

void TObsInputForm::CloseDButtonClick(ui::Control&) {
    GroupBoxDay1.Visible = false;
}

void TObsInputForm::ComboDay1ObsChange(ui::Control&) {
    // Serves both the day and the month list. Loading the window also changes these lists, and
    // must not recompute the first day from half-filled controls.
    if (!ObsActivating) ApplyObsDay1();
}

void TObsInputForm::EditYear1ObsClick(ui::Control&) {
    EditYear1Obs.SelectAll();
}

void TObsInputForm::EditYear1ObsExit(ui::Control&) {
    ApplyObsDay1();
}

void TObsInputForm::EditYear1ObsKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_RETURN) ApplyObsDay1();
}

// Switches between a real year and the unlinked year 1901. The year box is set first, then
// ApplyObsDay1 computes the first day from it, and only then are the days folded, since the folded
// dates are counted from the new first day.
void TObsInputForm::LinkCheckBoxClick(ui::Control&) {
    if (ObsActivating) return;
    int year = 1901;
    const bool notLinked = LinkCheckBox.Checked();
    if (!notLinked) {
        int day = 0, month = 0;
        DayNumberToDate(Simulation.FirstSimDay, day, month, year);
        // A linked set takes the year in which the simulation starts; if the simulation has no
        // year either, 2000 is used, so the result is a year the range check accepts.
        if (WithoutYears(year)) year = 2000;
    }
    EditYear1Obs.Visible = !notLinked;
    EditYear1Obs.SetText(rt::FormatInt(year, 6));
    ApplyObsDay1();
    // True only when the box was checked: a linked set has had a year without meaning replaced
    // above.
    if (WithoutYears(year)) FoldObservationDays();
}

// Observations not linked to a year lie within one year of 365 days.
void TObsInputForm::FoldObservationDays() {
    ui::StringGrid& g = ObservationsGrid;
    for (int r = 1; r < g.RowCount(); ++r) {
        if (!HasDayNumber(g, r)) continue;
        int day = DayNumberOf(g, r);
        // Day 400 becomes 35 and day 731 becomes 1, while 365 and 730 both end as 365 and not 0.
        while (day > DaysInFoldedYear)
            day -= DaysInFoldedYear;
        g.Cells(ObsColDayNr, r) = rt::FormatInt(day, 10);
        g.Cells(ObsColDate, r) = DateCell(ObsDay1 + day - 1);
    }
    int n = 0;
    CompactObservationsGrid(g, n);
    // Folding can leave many rows out of order, more than one call of SortObservationRows puts
    // right, so it is called as often as the grid has rows. Days that fold onto each other are
    // merged: of days 10 and 375 the row of day 10, which stood first, remains. The loop ends
    // early once fewer than two rows are left.
    for (int pass = 1; pass < g.RowCount() && n >= 2; ++pass)
        SortObservationRows(g, n);
}

// Takes the typed depth over into ObsDepth. Text that is no number is treated as 1.0 m before the
// range check, and the value is stored after that check.
void TObsInputForm::CheckObsDepth() {
    double depth = 0.0;
    if (!rt::TryStrToFloat(rt::Trim(EditZsoil.Text()), depth)) depth = DepthWhenNotNumber;
    CheckRealRange(depth, 6, 2, MinimumDepth, MaximumDepth, EditZsoil);
    ObsDepth = depth;
}

void TObsInputForm::EditZsoilClick(ui::Control&) {
    EditZsoil.SelectAll();
}

void TObsInputForm::EditZsoilExit(ui::Control&) {
    CheckObsDepth();
}

void TObsInputForm::EditZsoilKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_RETURN) CheckObsDepth();
}

// Steps of a centimetre, counted in whole centimetres so that repeated steps do not drift.
void TObsInputForm::SpinButtonZDownClick(ui::Control&) {
    const long long cm = rt::Round(100 * ObsDepth);
    // At 20 cm or less the depth is left as it is; otherwise 1.20 m goes from 120 to 119 cm and
    // becomes 1.19 m.
    if (cm > rt::Round(100 * MinimumDepth)) ObsDepth = static_cast<double>(cm - 1) / 100.0;
    ShowObsDepth();
}

void TObsInputForm::SpinButtonZUpClick(ui::Control&) {
    const long long cm = rt::Round(100 * ObsDepth);
    // The counterpart of the step down: from 500 cm on, the depth no longer rises.
    if (cm < rt::Round(100 * MaximumDepth)) ObsDepth = static_cast<double>(cm + 1) / 100.0;
    ShowObsDepth();
}

// ---------------------------------------------------------------------------------------------------
// Grid
// ---------------------------------------------------------------------------------------------------

void TObsInputForm::ObservationsGridSelectCell(ui::Control&, int Col, int Row, bool& CanSelect) {
    // LoadObservations moves the cursor itself; without this test that would check and reorder a
    // grid still being prepared.
    if (ObsActivating) return;
    // The cell being left is checked before the rows are reordered, because sorting needs the day
    // number in its final form and moves the cell to another row.
    CheckSelectedObservation();
    ReorderWhenRowIsLeft(ObservationsGrid, Col, Row, CanSelect, [this] { SortObservations(); });
}

void TObsInputForm::ObservationsGridExit(ui::Control&) {
    ObservationCellEdited();
}

void TObsInputForm::ObservationsGridDblClick(ui::Control&) {
    CheckSelectedObservation();
}

void TObsInputForm::ObservationsGridKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_DELETE) {
        // The row number and date columns cannot be emptied this way. An emptied day number gives
        // up its whole row at the next compaction.
        if (ObservationsGrid.Col() >= ObsColDayNr)
            ObservationsGrid.Cells(ObservationsGrid.Col(), ObservationsGrid.Row()).clear();
    } else if (key == ui::VK_RETURN) {
        CheckSelectedObservation();
        ReorderFollowingCursor(ObservationsGrid, [this] { SortObservations(); });
        key = 0; // the cell is confirmed; no button is pressed
    }
}

// Used when the focus leaves the grid: there is no next cell to follow, so the rows are simply
// checked and sorted.
void TObsInputForm::ObservationCellEdited() {
    CheckSelectedObservation();
    SortObservations();
}

// Remembers the selected cell in ObsCellCol and ObsCellRow for CheckObservationCell, after making
// sure it is an observation cell inside the grid. An empty cell is accepted without a check, so a
// value can be removed.
void TObsInputForm::CheckSelectedObservation() {
    ui::StringGrid& g = ObservationsGrid;
    ObsCellCol = g.Col();
    ObsCellRow = g.Row();
    if (ObsCellCol < ObsColDayNr || ObsCellCol > ObsColSWCStd || ObsCellRow < 1 || ObsCellRow >= g.RowCount())
        return;
    if (!EmptyCell(g.Cells(ObsCellCol, ObsCellRow))) CheckObservationCell();
}

// Compacts first, since SortObservationRows needs the used rows together from row 1 and their
// count. One call is enough after the edit of a single cell.
void TObsInputForm::SortObservations() {
    ui::StringGrid& g = ObservationsGrid;
    int n = 0;
    CompactObservationsGrid(g, n);
    if (n >= 2) SortObservationRows(g, n);
}

void TObsInputForm::ColumnLimits(int Col, double& Minimum, double& Maximum) const {
    Minimum = Col == ObsColDayNr ? 1.0 : 0.0;
    switch (Col) {
    case ObsColDayNr:
        // A first day numbered below 366 belongs to a set without a year, which has to fit in 365
        // days; with a real year, day numbers run up to 3650.
        Maximum = ObsDay1 < 366 ? 365.0 : 3650.0;
        break;
    case ObsColCCMean:
    case ObsColCCStd:
        Maximum = 100.0;
        break;
    case ObsColBMean:
    case ObsColBStd:
        Maximum = 500.0;
        break;
    default:
        Maximum = 3000.0;
    }
}

// Returns -1 below the range, 1 above it and 0 inside; both limits themselves are inside.
int TObsInputForm::CompareWithLimits(double Value, double Minimum, double Maximum) {
    if (Value < Minimum) return -1;
    if (Value > Maximum) return 1;
    return 0;
}

// Returns the value unchanged and silently when it is within the limits, otherwise tells the user
// which limit was passed and returns that limit. Some callers want only the message and drop the
// result.
double TObsInputForm::ClampObservationCell(const std::string& Column, double Value, double Minimum,
                                           double Maximum) {
    switch (CompareWithLimits(Value, Minimum, Maximum)) {
    case -1:
        ui::ShowMessage(ErrorText(
            NamedMessage(Column, std::string(LangText("value is smaller than Minimum (= ",
                                                      "la valeur est plus petite que le Minimum (= ")) +
                                     rt::FormatInt(rt::Round(Minimum)) + ")")));
        return Minimum;
    case 1:
        ui::ShowMessage(ErrorText(
            NamedMessage(Column, std::string(LangText("value is larger than Maximum (=",
                                                      "la valeur est plus grande que le Maximum (=")) +
                                     rt::FormatInt(rt::Round(Maximum)) + ")")));
        return Maximum;
    default:
        return Value;
    }
}

// Checks, rounds and rewrites the cell remembered by CheckSelectedObservation. The column and row
// are copied first, so the whole check stays with one cell even if a message or a helper leads to
// another selection being checked.
void TObsInputForm::CheckObservationCell() {
    ui::StringGrid& g = ObservationsGrid;
    const int col = ObsCellCol;
    const int row = ObsCellRow;
    double minimum = 0.0, maximum = 0.0;
    ColumnLimits(col, minimum, maximum);
    // Text that is no number is refused, never taken as some value nobody typed.
    if (!CellHoldsNumber(
            g, col, row,
            [&](bool TooLarge) {
                // A number too large to be held has no value to compare, so the largest real of
                // the right sign stands in for it; it lies beyond any column limit and brings up
                // the usual range message. The returned limit is not used.
                ClampObservationCell(ObservationColumnName(col), TooLarge ? rt::MaxReal : -rt::MaxReal,
                                     minimum, maximum);
            },
            ObservationColumnName(col)))
        return;
    const std::optional<double> typed = TypedNumber(g.Cells(col, row));
    if (!typed) return;
    double value = *typed;
    // The limits hold what the cell keeps, the value at the decimals it shows.
    if (const std::optional<double> shown = rt::ParseReal(CellText(col, value))) value = *shown;
    // A value out of range goes to the helper first, with the range message as its callback. If
    // the helper returns true the check ends here; if not, the clamp below reports the limit and
    // puts it in the cell.
    if (CompareWithLimits(value, minimum, maximum) != 0 && CellBeyondLimitsGivenBack(g, col, row, [&] {
            ClampObservationCell(ObservationColumnName(col), value, minimum, maximum);
        }))
        return;
    value = ClampObservationCell(ObservationColumnName(col), value, minimum, maximum);
    // Writes the value in the column's format, so a day number is stored as the whole number that
    // sorting and dating expect.
    g.Cells(col, row) = CellText(col, value);
    if (col == ObsColDayNr)
        g.Cells(ObsColDate, row) = DateCell(ObsDay1 + static_cast<int>(rt::Round(value)) - 1);
    // Keeps an empty row below the last one used, so typing can go on without AddButton.
    if (row == g.RowCount() - 1 && g.RowCount() <= AutoRowLimit) AddObservationRow();
}

// Adds one numbered, empty row at the end. The limits on the number of rows are tested by the
// callers.
void TObsInputForm::AddObservationRow() {
    ui::StringGrid& g = ObservationsGrid;
    g.SetRowCount(g.RowCount() + 1);
    const int row = g.RowCount() - 1;
    g.Cells(ObsColNr, row) = rt::FormatInt(row, 4);
    ClearRow(g, row);
}

void TObsInputForm::AddObservationRows(int Count) {
    // The number asked for is kept, because the choice in the list is adjusted to it after Count
    // may have been cut down.
    const int chosen = Count;
    const int rows = ObservationsGrid.RowCount() - 1;
    // With room for 4 rows and 10 asked for, 4 are added. A grid already over the limit gives a
    // negative Count, and the loop then adds nothing.
    if (rows + Count > MaxObservationRows) Count = MaxObservationRows - rows;
    for (int i = 0; i < Count; ++i)
        AddObservationRow();
    const int now = ObservationsGrid.RowCount() - 1;
    // Prepares the next click when the same choice would no longer fit. With 3 rows of room left
    // and 10 chosen, the list goes to index 2, which reads 3; with no room left the button is
    // disabled until LoadObservations enables it again.
    if (now + chosen > MaxObservationRows) {
        const int room = MaxObservationRows - now;
        if (room <= 0) {
            AddButton.Enabled = false;
            ComboBoxAdd.SetItemIndex(0);
        } else if (room < chosen) {
            ComboBoxAdd.SetItemIndex(room - 1);
        }
    }
}

void TObsInputForm::AddButtonClick(ui::Control&) {
    // The index counts from 0, so index 4 adds 5 rows. With nothing selected the index is negative
    // and counts as the first item, one row.
    AddObservationRows(std::max(ComboBoxAdd.ItemIndex(), 0) + 1);
}

// Empties the observations but keeps the number of rows, the first day and the depth.
void TObsInputForm::ClearObservationsGrid() {
    for (int r = 1; r < ObservationsGrid.RowCount(); ++r)
        ClearRow(ObservationsGrid, r);
}

void TObsInputForm::UndoButtonClick(ui::Control&) {
    ClearObservationsGrid();
}

// ---------------------------------------------------------------------------------------------------
// Exits
// ---------------------------------------------------------------------------------------------------

// The table as a left cell leaves it; N: the rows holding a mean. With none, the user is told so on the
// observations page. A day without a mean stays, on screen and in the file: dropping it at the save would
// lose what the user typed and leave the editor showing a row its file does not hold.
bool TObsInputForm::NoObservationsLeft(int& N) {
    CompactObservationsGrid(ObservationsGrid, N);
    // Replaces the count of rows with a day number, set by the compaction, by the count of rows
    // that also hold a mean.
    N = ObservationRowsWithAMean(ObservationsGrid);
    if (N > 0) return false;
    PageObs.SetActivePage(&TabObs);
    ui::ShowMessage(NoObservationsText());
    return true;
}

void TObsInputForm::StoreEditedHeader() {
    ObsDay1Stored = ObsDay1;
    ObsDepthStored = ObsDepth;
}

// Saves the grid under FullName and returns whether that succeeded. Store, which may be empty,
// runs inside the save just before the file is written, so a caller can set the file name or
// description there. On a refusal the stored first day and depth are put back and the reason is
// shown, while the working values keep the user's edits.
bool TObsInputForm::SaveAndTake(const std::string& FullName, const std::function<void()>& Store) {
    const int day1Before = ObsDay1Stored;
    const double depthBefore = ObsDepthStored;
    const EnvironmentResult refused = SaveEditedFileAsked(ObservationsSave(FullName, Store));
    if (refused) {
        ObsDay1Stored = day1Before;
        ObsDepthStored = depthBefore;
        ShowRefusal(*refused);
    }
    return !refused;
}

EditorSave TObsInputForm::ObservationsSave(const std::string& FullName, const std::function<void()>& Store) {
    EditorSave save =
        EditorSaveOf(EnvironmentKind::Observations, FullName, [this, Store](const std::string& Path) {
            // The order matters: names, description and header are brought up to date first,
            // because the file writer is handed only the path and the grid. Store is captured by
            // value, since the save can be carried out after this function has returned.
            if (Store) Store();
            StoreEditedHeader();
            SaveObservationsFile(Path, ObservationsGrid);
        });
    save.ReadBack = [](const std::string& Path) { ReadObservationFile(Path); };
    return save;
}

// The warning is switched off before the result is set, so that FormClose takes this as a regular
// exit.
void TObsInputForm::CloseWindow() {
    ObsWarnOnClose = false;
    ModalResult = ui::mrOk;
}

// Returns false with the window still open if the name is refused or the save fails. The
// observation file name, path and description are assigned within the save, not before, so a
// refused name leaves them untouched.
bool TObsInputForm::CreateObservationsFile() {
    std::string name = rt::Trim(EditFileName.Text());
    if (!ValidNewFileName(ObsPath, name, "OBS", false)) {
        EditFileName.SetFocus();
        return false;
    }
    const std::string file = name + ".OBS";
    if (!SaveAndTake(ObsPath + file, [&] {
            ObservationsFile = file;
            ObservationsFileFull = ObsPath + file;
            ObservationsDescription = EditDescriptionCreate.Text();
        }))
        return false;
    // The file lists are refreshed only after the file exists, so that the new name appears in
    // them.
    dialogs::RefreshFileSelection();
    if (SelectSimpleMenu) SelectSimpleMenu->FileListBox1.Update();
    return true;
}

void TObsInputForm::SaveAsButtonClick(ui::Control&) {
    // The name first; a table without observations is refused by the save, the window kept open.
    const auto write = [this] {
        int n = 0;
        if (NoObservationsLeft(n)) return false;
        // Brings the description box in line with the description now held, before the file is
        // written; the label on the observations page follows through the box's change handler.
        ObsDescriptionEdit.SetText(ObservationsDescription);
        return SaveAndTake(ObservationsFileFull);
    };
    if (!SaveAsTaken(ObservationsFile, "OBS", FileInUse(ObservationsFile) ? ObsDescriptionEdit.Text() : "",
                     write))
        return;
    CloseWindow();
}

void TObsInputForm::MainMenuButtonClick(ui::Control&) {
    // There are three ways out of here: with a file the user is asked about changes, in create
    // mode the new file is made, and otherwise observations typed without a file are asked about.
    // All three use n, the number of rows with a mean, counted after compaction.
    int n = 0;
    CompactObservationsGrid(ObservationsGrid, n);
    n = ObservationRowsWithAMean(ObservationsGrid);
    if (FileInUse(ObservationsFile)) {
        // The question first; a table without observations is refused by the save, so No leaves it.
        const bool changed = n == 0 || ObservationsGridChanged(ObsDescriptionEdit.Text(), ObservationsGrid);
        ObsWarnOnClose = false;
        const auto storeDescription = [this] { ObservationsDescription = ObsDescriptionEdit.Text(); };
        EditorExitStep exit{SaveTarget::Observations, changed,
                            [this, n, storeDescription] {
                                // n is the count taken when the button was clicked. Returning
                                // false makes the save fail, and the message explains why on the
                                // page where the table can be filled.
                                if (n == 0) {
                                    PageObs.SetActivePage(&TabObs);
                                    ui::ShowMessage(NoObservationsText());
                                    return false;
                                }
                                return SaveAndTake(ObservationsFileFull, storeDescription);
                            },
                            // No gives the window's working values back as Cancel does.
                            [this] { CancelButtonClick(MainMenuButton); }};
        // A table without observations is for the save to refuse: asked about.
        if (n > 0)
            exit.Written = [this, storeDescription] {
                return std::vector<EditorSave>{ObservationsSave(ObservationsFileFull, storeDescription)};
            };
        if (LeaveEditor(exit) == EditorLeaving::Stay) {
            // The user stays in the window, so the warning for an unexpected close is switched on
            // again.
            ObsWarnOnClose = true;
            return;
        }
        CloseWindow();
        return;
    }
    if (ObsCreateMode) {
        if (n == 0) {
            PageObs.SetActivePage(&TabObs);
            ui::ShowMessage(NoObservationsText());
        } else if (CreateObservationsFile()) {
            CloseWindow();
        }
        return;
    }
    // Observations typed without a file: they can only be kept with "Save on disk", so Yes stays for it.
    // Nothing typed here is kept without a file: No gives the window's working values back as Cancel
    // leaves them, and so does leaving without any observation.
    EditorExitStep exit{SaveTarget::Observations, n > 0, [] { return false; }};
    exit.WithoutFile = true;
    exit.Ask = [] {
        return AskConfirm(
            LangText("Save observations in File", "Enregistrer les observations dans un fichier"),
            LangText("--> (save on disk) ?", "--> (enregistrer sur disque) ?"), true);
    };
    if (LeaveEditor(exit) == EditorLeaving::Stay) return;
    // Also resets ObsWarnOnClose; CloseWindow then ends the window with its OK result although the
    // edits were given up.
    CancelButtonClick(MainMenuButton);
    CloseWindow();
}

void TObsInputForm::CancelButtonClick(ui::Control&) {
    ObsWarnOnClose = false;
    // Without a snapshot the window has not been activated yet and has nothing to give back.
    if (!shownWith_) return;
    // Only the window's working values go back (the first day and depth as edited): the environment, which
    // this window changes through the save step alone, stays as reached, so nothing here is the transition's
    // to give back, and putting plain values back cannot be refused.
    const ModelState model = SharedState;
    // Restoring overwrites the shared state too, which is why it is copied before and put back
    // after. Turning the order round would undo files already saved from this window.
    shownWith_->Restore();
    SharedState = model;
}

void TObsInputForm::FormClose(ui::Control&, ui::TCloseAction&) {
    // A close that went through an exit button finds the flag off and only resets DialogAccepted.
    // If the flag is still on, the edits are about to be dropped without a question, and the user
    // is told so.
    if (ObsWarnOnClose) {
        ObsWarnOnClose = false;
        ui::ShowMessage(
            LangText("WARNING\n 'Field data' menu is closing without considering any update",
                     "ATTENTION\nLe menu 'Données de terrain' se ferme sans tenir compte des mises "
                     "à jour"));
    } else {
        DialogAccepted = false;
    }
}

void OpenObsInputForm(ObsInputOpening opening) {
    // The mode has to be set before the window is shown, as FormActivate reads it from
    // DialogAccepted. If the window does not exist, nothing is opened, but DialogAccepted has been
    // set all the same.
    DialogAccepted = opening == ObsInputOpening::Create;
    if (ObsInputForm) ObsInputForm->ShowModal();
}
