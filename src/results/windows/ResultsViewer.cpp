#include "results/windows/ResultsViewer.h"
#include "dialogs/DateControls.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "dialogs/ValidatedInput.h"
#include "results/OutputColumns.h"
#include "results/OutputDescriptions.h"
#include "results/OutputReaders.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>

// Null until the form is created; OpenResultsMenu then returns without showing anything.
TResultsMenu* ResultsMenu = nullptr;

namespace {

// Rows 0 and 1 hold the heads and the units, so 12 rows leave ten for data. Columns 0 to 4 are day
// or period, month, year, DAP and stage, the same order as the first five values of a file line.
constexpr int GridRows = 12;
constexpr int FirstDataRow = 2;
constexpr int FirstValueColumn = 5;

// The value columns of a kind, from column 5 on: the table of its file, so that the grid heads, shows and
// sums each column as the writer wrote it.
std::span<const rep_OutputColumn> KindColumns(int kind) {
    // An unknown kind gets an empty table, which leaves the grid with the five leading columns.
    switch (kind) {
    case OutputKindCompWC:
        return CompWCColumns();
    case OutputKindCompEC:
        return CompECColumns();
    case OutputKindProf:
        return ProfColumns();
    case OutputKindWabal:
        return WabalColumns();
    case OutputKindCrop:
        return CropColumns();
    case OutputKindSalt:
        return SaltColumns();
    case OutputKindInet:
        return InetColumns();
    case OutputKindClim:
        return ClimColumns();
    default:
        return {};
    }
}

// A value of a column is shown in 10 characters with the decimals its file was written with.
int ColumnDecimals(int kind, int col) {
    // Column 5 is entry 0 of the table. A column below 5 wraps to a huge index in the cast, but
    // the test on the next line catches it before the table is read. A negative number of decimals
    // in the table counts as 0.
    const auto columns = KindColumns(kind);
    const auto i = static_cast<size_t>(col - FirstValueColumn);
    if (col < FirstValueColumn || i >= columns.size()) return 1;
    return std::max(columns[i].Decimals, 0);
}

// The month must be 1 to 12, since it indexes the table directly: month 3 reads entry 2. February
// of a leap year is answered before the table is used.
int MonthLength(int month, int year) {
    if (month == 2 && IsLeapYear(year)) return 29;
    return DaysInMonth[static_cast<size_t>(month - 1)];
}

} // namespace

// Lays out the controls and wires their events. Texts that depend on the language are left to
// SetResultsMenuCaptions, which runs at each activation, so a change of language shows the next
// time the viewer opens.
TResultsMenu::TResultsMenu() : ui::Form("ResultsMenu") {
    BorderStyle = ui::bsSingle;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 900, 556);

    LabelLastDayNr.Visible = false;
    LabelLastDayNr.SetBounds(8, 520, 0, 13);

    TimeBox.SetBounds(8, 8, 190, 146);
    LabelAg.SetBounds(12, 20, 0, 13);
    RadioDay.SetBounds(12, 40, 160, 20);
    RadioDecade.SetBounds(12, 62, 160, 20);
    RadioMonth.SetBounds(12, 84, 160, 20);
    RadioYear.SetBounds(12, 106, 160, 20);

    FileBox.SetBounds(206, 8, 436, 146);
    RadioCrop.SetBounds(12, 18, 300, 18);
    RadioWabal.SetBounds(12, 38, 300, 18);
    RadioClimate.SetBounds(12, 58, 300, 18);
    RadioLayer.SetBounds(12, 78, 200, 18);
    ComboBoxProf.SetBounds(220, 76, 200, 21);
    ComboBoxProf.Style = ui::csDropDownList;
    RadioComp.SetBounds(12, 100, 200, 18);
    ComboBoxComp.SetBounds(220, 98, 200, 21);
    ComboBoxComp.Style = ui::csDropDownList;
    RadioInet.SetBounds(12, 122, 300, 18);

    GroupBoxRange.SetBounds(650, 8, 242, 70);
    LabelFr.SetBounds(10, 22, 0, 13);
    LabelFrom.SetBounds(56, 22, 0, 13);
    LabelT.SetBounds(10, 44, 0, 13);
    LabelTo.SetBounds(56, 44, 0, 13);
    PanelMultiple.SetBounds(650, 86, 242, 30);
    LabelSim.SetBounds(6, 8, 0, 13);
    LabelRunNr.SetBounds(154, 8, 0, 13);
    // A readable number from the start, because RunNumber parses this caption; OpenResultsMenu
    // replaces it before showing the form.
    LabelRunNr.SetCaption("  1");
    LabelTotRun.SetBounds(178, 8, 0, 13);

    TimeLabel.SetBounds(8, 164, 0, 13);
    TimeLabel.Font.Style = ui::fsBold;
    LabelInformation.SetBounds(160, 164, 0, 13);
    LabelInformation.Font.Style = ui::fsBold;
    LabelInformation.Font.Color = ui::clNavy;

    // Twelve rows of 24 pixels and the sideways scroll bar under them: the last data row stays whole.
    OutputGrid.SetBounds(8, 184, 884, 312);
    OutputGrid.DefaultColWidth = 72;
    // The row count and the fixed rows and columns have to agree with GridRows, FirstDataRow and
    // FirstValueColumn, which the filling code uses to address cells.
    OutputGrid.SetRowCount(GridRows);
    OutputGrid.SetColCount(29);
    OutputGrid.FixedRows = 2;
    OutputGrid.FixedCols = 5;
    OutputGrid.Font.Color = ui::clNavy;

    LabelScroll.SetBounds(8, 512, 0, 13);
    SpinButtonScroll.SetBounds(60, 504, 20, 40);
    LabelUp.SetBounds(86, 506, 0, 13);
    LabelDown.SetBounds(86, 528, 0, 13);
    ScrollToButton.SetBounds(190, 508, 160, 28);
    PanelScrollTo.SetBounds(358, 504, 282, 36);
    ComboBoxToDay.SetBounds(6, 7, 52, 21);
    ComboBoxToDay.Style = ui::csDropDownList;
    // The items run from 1 without gaps, so item index = day - 1; ReadLastDayNumber and
    // ScrollToButtonClick select the day that way.
    for (int d = 1; d <= 31; ++d)
        ComboBoxToDay.Items.push_back(std::to_string(d));
    ComboBoxToMonth.SetBounds(64, 7, 120, 21);
    ComboBoxToMonth.Style = ui::csDropDownList;
    EditToYear.SetBounds(190, 7, 84, 21);
    LegendButton.SetBounds(664, 508, 106, 28);
    CloseButton.SetBounds(786, 508, 106, 28);
    CloseButton.ModalResult = ui::mrOk;
    CloseButton.Cancel = true;

    LegendPanel.SetBounds(8, 184, 884, 312);
    LegendPanel.Visible = false; // over the grid while the person reads the legend
    StringGridLegend.SetBounds(4, 4, 876, 268);
    StringGridLegend.SetColCount(2);
    StringGridLegend.SetRowCount(31);
    StringGridLegend.FixedCols = 0;
    StringGridLegend.FixedRows = 1;
    // The 31 rows scroll: the two columns leave room for the vertical scroll bar, so that the grid never
    // scrolls sideways and hides the symbols.
    StringGridLegend.ColWidths(0) = 100;
    StringGridLegend.ColWidths(1) = 750;
    CloseLegendButton.SetBounds(389, 278, 106, 28);

    // Marks a real opening. FormActivate clears the mark, so a later activation during the same
    // showing does not reset the viewer.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    SpinButtonScroll.OnDownClick = [this](ui::Control& s) { SpinButtonScrollDownClick(s); };
    SpinButtonScroll.OnUpClick = [this](ui::Control& s) { SpinButtonScrollUpClick(s); };
    ScrollToButton.OnClick = [this](ui::Control& s) { ScrollToButtonClick(s); };
    // The four buttons share one handler, which tells them apart by the address of the sender.
    for (ui::RadioButton* r : {&RadioDay, &RadioDecade, &RadioMonth, &RadioYear})
        r->OnClick = [this](ui::Control& s) { TimeStepClick(s); };
    // The radio button and its combo box lead to the same method, so picking from the list also
    // switches the viewer to that file.
    RadioComp.OnClick = [this](ui::Control&) { CompChosen(); };
    ComboBoxComp.OnChange = [this](ui::Control&) { CompChosen(); };
    RadioLayer.OnClick = [this](ui::Control&) { LayerChosen(); };
    ComboBoxProf.OnChange = [this](ui::Control&) { LayerChosen(); };
    RadioWabal.OnClick = [this](ui::Control&) { OutputKindChosen(OutputKindWabal); };
    RadioCrop.OnClick = [this](ui::Control&) { OutputKindChosen(OutputKindCrop); };
    RadioInet.OnClick = [this](ui::Control&) { OutputKindChosen(OutputKindInet); };
    RadioClimate.OnClick = [this](ui::Control&) { OutputKindChosen(OutputKindClim); };
    LegendButton.OnClick = [this](ui::Control&) { LegendPanel.Visible = !LegendPanel.Visible; };
    CloseLegendButton.OnClick = [this](ui::Control&) { LegendPanel.Visible = false; };
    // The resulting day number is dropped; the call is made for its work on the three date
    // controls themselves.
    auto normaliseDate = [this](ui::Control&) {
        int day = 0;
        DateControlsToDayNumber(ComboBoxToDay, ComboBoxToMonth, EditToYear, day);
    };
    ComboBoxToDay.OnChange = normaliseDate;
    ComboBoxToMonth.OnChange = normaliseDate;
    EditToYear.OnClick = [this](ui::Control&) { EditToYear.SelectAll(); };
    EditToYear.OnExit = [this](ui::Control&) { CheckScrollYear(); };
    // Key 13 is Enter: the year is then checked without leaving the field.
    EditToYear.OnKeyDown = [this](ui::Control&, int& key) {
        if (key == 13) CheckScrollYear();
    };
}

// Sets the texts that do not depend on the time step or the kind. SelectOutputKind copies several
// of the radio button captions into LabelInformation, so this has to run before it.
void TResultsMenu::SetResultsMenuCaptions() {
    SetCaption(LangText(" Numerical output", " Données numériques"));
    TimeBox.SetCaption(LangText(" Time  ", " Temps  "));
    LabelAg.SetCaption(LangText("Aggregate", "Agréger"));
    RadioDay.SetCaption(LangText("Day", "Jour"));
    RadioDecade.SetCaption(LangText("10-day", "10-jours"));
    RadioMonth.SetCaption(LangText("Month", "Mois"));
    RadioYear.SetCaption(LangText("Year", "Année"));
    FileBox.SetCaption(LangText(" Select Output File ", " Sélectionner fichier Output "));
    RadioCrop.SetCaption(
        LangText("Crop development and production", "Développement et production de culture"));
    RadioLayer.SetCaption(LangText("Profile/Root zone ..........", "Profil/Zone racinaire ........"));
    RadioWabal.SetCaption(LangText("Soil water balance", "Bilan hydrique du sol"));
    RadioClimate.SetCaption(LangText("Climate input data", "Données d'entrée du climat"));
    RadioComp.SetCaption(LangText("Compartments ...............", "Compartiments .............."));
    RadioInet.SetCaption(LangText("Net irrigation requirement", "Besoin net en eau d'irrigation"));
    GroupBoxRange.SetCaption(LangText(" Range ", " Gamme "));
    LabelFr.SetCaption(LangText("From", "De"));
    LabelT.SetCaption(LangText("To", "à"));
    LabelSim.SetCaption(LangText("Simulation run ...........", "Nombre de simulation ..."));
    LabelScroll.SetCaption(LangText("Scroll", "Défiler"));
    LabelUp.SetCaption(LangText("up", "vers le haut"));
    LabelDown.SetCaption(LangText("down", "vers le bas"));
    LegendButton.SetCaption(LangText("Legend", "Légende"));
    CloseLegendButton.SetCaption(LangText("Close", "Fermer"));
    CloseButton.SetCaption(LangText("Close", "Fermer"));
    // Language 1 selects French. The names are in calendar order, so item index = month - 1.
    ComboBoxToMonth.Items.assign(Language == 1 ? MonthNamesFR.begin() : MonthNamesEN.begin(),
                                 Language == 1 ? MonthNamesFR.end() : MonthNamesEN.end());
    ComboBoxProf.Items = {LangText("soil water content", "teneur en eau"),
                          LangText("soil salinity", "salinité du sol")};
    // Both lists share one order, water content at index 0 and salinity at index 1; CompChosen and
    // LayerChosen test for index 1.
    ComboBoxComp.Items = ComboBoxProf.Items;
}

// Each showing starts on the crop file, day step, first line. Activation comes again when a message box
// shown from the viewer closes; then only the captions are set again, so the page and the choices stay.
void TResultsMenu::FormActivate(ui::Control&) {
    SetResultsMenuCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    // Comes first because PrepareScrollToPanel below uses LastDayNr and the date controls that
    // this call fills.
    ReadLastDayNumber();
    ShowRunNumberPanel();
    // Checking a radio button runs its click handler. While this flag is false those handlers
    // return at once, so the presets below do not each reload a file.
    ViewerReady = false;
    OutputGrid.SetRowCount(GridRows);
    TimeStep = 1;
    RadioDay.SetChecked(true);
    SetTimeHeaders();
    PrepareScrollToPanel();
    ScrollToButton.Enabled = true;
    EnableOutputKindButtons();
    OutputKind = OutputKindCrop;
    // Sets workFile_, columnCount_ and the column flags, which ShowOutputFile needs;
    // FillViewerLegend in turn needs the grid heads that ShowOutputFile writes.
    SelectOutputKind();
    RadioCrop.SetChecked(true);
    ShowOutputFile();
    FillLegendHeader();
    FillViewerLegend(OutputKind);
    LegendPanel.Visible = false;
    ComboBoxProf.SetItemIndex(0);
    ComboBoxComp.SetItemIndex(0);
    ViewerReady = true;
}

// Takes the last day from the hidden label and presets the scroll date to it. The label must hold
// a number by now. With a first simulation day of 365 or less the year box is hidden, but its text
// is still set, because the date is read from all three controls.
void TResultsMenu::ReadLastDayNumber() {
    LastDayNr = rt::StrToInt(rt::Trim(LabelLastDayNr.Caption()));
    int day = 0, month = 0, year = 0;
    DayNumberToDate(LastDayNr, day, month, year);
    ComboBoxToDay.SetItemIndex(day - 1);
    ComboBoxToMonth.SetItemIndex(month - 1);
    EditToYear.SetText(rt::FormatInt(year, 6));
    EditToYear.Visible = Simulation.FirstSimDay > 365;
}

// The caption is the one place where the run number is kept: "  3" becomes 3. Both the page and
// the compartment legend use it to find their block in the file.
int TResultsMenu::RunNumber() const {
    return rt::StrToInt(rt::Trim(LabelRunNr.Caption()));
}

void TResultsMenu::ShowRunNumberPanel() {
    if (Simulation.IsMultipleRun && Simulation.RunCount > 1) {
        PanelMultiple.Visible = true;
        LabelTotRun.SetCaption(LangText("out of ", "de ") + rt::Trim(rt::FormatInt(Simulation.RunCount, 3)));
    } else {
        PanelMultiple.Visible = false;
    }
}

// Net irrigation requirement can be chosen only in that irrigation mode. SetViewerControlsEnabled
// repeats the condition, so the two must be changed together.
void TResultsMenu::EnableOutputKindButtons() {
    for (ui::RadioButton* r : {&RadioCrop, &RadioWabal, &RadioClimate, &RadioLayer, &RadioComp})
        r->Enabled = true;
    RadioInet.Enabled = IrrigationMode == IrrigationNetRequirement;
}

// Writes the heads of the five leading columns. Months and years leave column 0 without a head,
// and years leave the month without one too, matching the cells that FillOutputPage leaves blank.
// DAP and Stage keep their heads at each step, although only day rows fill them.
void TResultsMenu::SetTimeHeaders() {
    const char* first = "";
    switch (TimeStep) {
    case 1:
        first = LangText("Day", "Jour");
        TimeLabel.SetCaption(LangText("Daily  ----------", "Journalier  -----"));
        break;
    case 2:
        first = LangText("Decade", "Décade");
        TimeLabel.SetCaption(LangText("10-Day  ---------", "10-Jours  -------"));
        break;
    case 3:
        TimeLabel.SetCaption(LangText("Monthly  ---------", "Mensuel  ---------"));
        break;
    default:
        TimeLabel.SetCaption(LangText("Yearly  ---------", "Annuel  ---------"));
        break;
    }
    OutputGrid.Cells(0, 0) = first;
    OutputGrid.Cells(1, 0) = TimeStep == 4 ? "" : LangText("Month", "Mois");
    OutputGrid.Cells(2, 0) = LangText("Year", "Année");
    OutputGrid.Cells(3, 0) = " DAP";
    OutputGrid.Cells(4, 0) = "Stage";
}

// Derives all that depends on the kind: the label, the file name, the number of columns and the
// rules for combining days. It does not touch the grid; ShowOutputFile has to follow.
void TResultsMenu::SelectOutputKind() {
    const char* file = "Crop.OUT";
    switch (OutputKind) {
    case OutputKindCompWC:
        LabelInformation.SetCaption(
            LangText("Compartments - soil water content", "Compartiments - teneur en eau du sol"));
        file = "CompWC.OUT";
        break;
    case OutputKindCompEC:
        LabelInformation.SetCaption(
            LangText("Compartments - soil salinity", "Compartiments - salinité du sol"));
        file = "CompEC.OUT";
        break;
    case OutputKindProf:
        LabelInformation.SetCaption(LangText("Profile/Root zone - soil water content",
                                             "Profil/Zone racinaire - teneur en eau du sol"));
        file = "Prof.OUT";
        break;
    case OutputKindSalt:
        LabelInformation.SetCaption(
            LangText("Profile/Root zone - soil salinity", "Profil/Zone racinaire - salinité du sol"));
        file = "Salt.OUT";
        break;
    case OutputKindWabal:
        LabelInformation.SetCaption(RadioWabal.Caption());
        file = "Wabal.OUT";
        break;
    case OutputKindInet:
        LabelInformation.SetCaption(RadioInet.Caption());
        file = "Inet.OUT";
        break;
    case OutputKindClim:
        LabelInformation.SetCaption(RadioClimate.Caption());
        file = "Clim.OUT";
        break;
    default:
        LabelInformation.SetCaption(RadioCrop.Caption());
        file = "Crop.OUT";
        break;
    }
    workFile_ = SimulPath + file;
    const auto columns = KindColumns(OutputKind);
    // The five leading columns count too: a kind with 12 value columns gives 17.
    columnCount_ = FirstValueColumn + static_cast<int>(columns.size());
    // The flags are indexed by grid column, not by table entry, so entries 0 to 4 exist but stay
    // false. Table entry 0 goes to flag 5.
    ColumnIsSummed.assign(static_cast<size_t>(columnCount_), false);
    ColumnIsSeasonTotal.assign(static_cast<size_t>(columnCount_), false);
    ColumnMayHaveNoValue.assign(static_cast<size_t>(columnCount_), false);
    for (size_t i = 0; i < columns.size(); ++i) {
        // A column that is neither a sum nor a season total is averaged over the period.
        ColumnIsSummed[FirstValueColumn + i] = columns[i].Period == OutputPeriodValue::Sum;
        ColumnIsSeasonTotal[FirstValueColumn + i] = columns[i].Period == OutputPeriodValue::SeasonTotal;
        ColumnMayHaveNoValue[FirstValueColumn + i] = columns[i].MayHaveNoValue;
    }
}

// Relies on columnCount_ from SelectOutputKind for the same kind. The symbol stands in where a
// column has no heading of its own. FillViewerLegend reads row 0 back and trims off the padding.
void TResultsMenu::SetOutputColumnHeaders() {
    OutputGrid.SetColCount(columnCount_);
    const auto columns = KindColumns(OutputKind);
    for (size_t i = 0; i < columns.size(); ++i) {
        const rep_OutputColumn& c = columns[i];
        OutputGrid.Cells(FirstValueColumn + static_cast<int>(i), 0) =
            rt::PadLeft(c.Heading != nullptr ? c.Heading : c.Symbol, 8);
        OutputGrid.Cells(FirstValueColumn + static_cast<int>(i), 1) = rt::PadLeft(c.Unit, 8);
    }
}

// Clears by the grid's current size, so the column count has to be set before. Rows 0 and 1 keep
// their heads and units.
void TResultsMenu::EmptyDataRows() {
    for (int row = FirstDataRow; row < OutputGrid.RowCount(); ++row)
        for (int col = 0; col < OutputGrid.ColCount(); ++col)
            OutputGrid.Cells(col, row).clear();
}

// Goes back to the first line of the run, so a change of kind or time step gives up the scroll
// position. If the file is missing, the heads stay over empty rows, and MoreLines stays false so
// that scrolling down does nothing.
void TResultsMenu::ShowOutputFile() {
    PageStartLine = 1;
    NextPageStart = 1;
    PreviousPageStart = 1;
    MoreLines = false;
    SetOutputColumnHeaders();
    if (rt::FileExists(workFile_)) {
        FillOutputPage(1);
    } else {
        EmptyDataRows();
        ui::ShowMessage(std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
                        LangText("illegal filename", "nom de fichier illégal"));
    }
}

std::string TResultsMenu::CellText(int Column, double Value) const {
    // In the crop file a value below -1 shows as an empty cell; -1 itself is still shown. The
    // other kinds show their negative values as numbers.
    if (OutputKind == OutputKindCrop && Value < -1.0) return "";
    return rt::FormatReal(Value, 10, ColumnDecimals(OutputKind, Column));
}

// Builds the page from data line StartLine of the run, counted from 1. The file is read again for
// each page. Each grid row takes one line, or the lines up to the end of its period, and the first
// row alone decides where the next and previous pages start.
void TResultsMenu::FillOutputPage(int StartLine) {
    // With no data for the run the method returns early; the scroll starts then stay on this line
    // and the page is blank.
    NextPageStart = StartLine;
    PreviousPageStart = StartLine;
    EmptyDataRows();
    MoreLines = false;
    const rep_OutputRunBlock block = ReadOutputRunBlock(workFile_, RunNumber());
    if (block.Data.empty()) return;
    // Limits the columns to those that both the first line and the grid have: 20 values on a line
    // and 22 grid columns give 19 as the last column.
    const int lastColumn = std::min(static_cast<int>(block.LineValues(0).size()) - 1, columnCount_ - 1);

    // From a line number counted from 1 to an index counted from 0; a start below 1 becomes the
    // first line.
    size_t next = static_cast<size_t>(std::max(StartLine, 1) - 1);
    for (int row = FirstDataRow; row < GridRows && next < block.Data.size(); ++row) {
        std::vector<double> first = block.LineValues(next++);
        const int day = static_cast<int>(first[0]);
        const int month = static_cast<int>(first[1]);
        const int year = static_cast<int>(first[2]);
        // The year as written goes into the grid; this converted year serves for leap years and
        // day numbers.
        const int calendarYear = YearOfDailyYear(year);
        // Per value column: the sum and the number of the period's lines that have a value, and the value
        // of its last line. A day marked "no value" is no zero: it stays out of the sum and the count.
        const auto columns = static_cast<size_t>(lastColumn + 1);
        std::vector<double> sum(columns, 0.0);
        std::vector<double> last(columns, 0.0);
        std::vector<int> valued(columns, 0);
        auto add = [&](const std::vector<double>& v) {
            for (size_t c = FirstValueColumn; c < columns && c < v.size(); ++c) {
                // The last value is kept even if it is a "no value" mark, because day rows and
                // season totals look at it. The sum skips the mark: 4, no value, 6 gives sum 10
                // and count 2, so a mean of 5.
                last[c] = v[c];
                if (ColumnMayHaveNoValue[c] && IsOutputNoValue(v[c])) continue;
                sum[c] += v[c];
                ++valued[c];
            }
        };
        add(first);

        if (TimeStep > 1) {
            // The last day of the period of the first line.
            int period = 0;
            int endDay = 0;
            int endDayNr = 0;
            if (TimeStep == 2) {
                // Days 1-10, 11-20 and 21 to the end of the month. The third period varies in
                // length: in February of a leap year it runs from 21 to 29, nine days.
                period = day <= 10 ? 1 : (day <= 20 ? 2 : 3);
                endDay = period == 1 ? 10 : (period == 2 ? 20 : MonthLength(month, calendarYear));
                endDayNr = DateToDayNumber(endDay, month, calendarYear);
            } else if (TimeStep == 3) {
                endDay = MonthLength(month, calendarYear);
                endDayNr = DateToDayNumber(endDay, month, calendarYear);
            } else {
                endDayNr = DateToDayNumber(31, 12, calendarYear);
            }
            int lastDayNr = DateToDayNumber(day, month, calendarYear);
            // Ends on the date, not on a number of lines, so a run that starts inside a period
            // gets a shorter first row: from 14 March the 10-day row takes the lines of 14 to 20.
            // It also stops where the run's data end. The lines have to be in date order.
            while (lastDayNr < endDayNr && next < block.Data.size()) {
                std::vector<double> v = block.LineValues(next++);
                lastDayNr = DateToDayNumber(static_cast<int>(v[0]), static_cast<int>(v[1]),
                                            YearOfDailyYear(static_cast<int>(v[2])));
                add(v);
            }
            if (row == FirstDataRow) {
                const int dayNr = DateToDayNumber(day, month, calendarYear);
                NextPageStart = StartLine + (endDayNr - dayNr + 1);
                if (TimeStep == 2) {
                    int previousLength = 10;
                    if (period == 1)
                        previousLength = month == 1 ? 11 : MonthLength(month - 1, calendarYear) - 20;
                    // Steps back to the start of the current period, then over the one before it.
                    // Before period 1 lies the third period of the previous month: from 1 March in
                    // a common year that is 28 - 20 = 8 lines, from 1 January 31 - 20 = 11.
                    PreviousPageStart = StartLine - (day - 1 - 10 * (period - 1)) - previousLength;
                } else if (TimeStep == 3) {
                    const int previousLength = month == 1 ? 31 : MonthLength(month - 1, calendarYear);
                    PreviousPageStart = StartLine - (day - 1) - previousLength;
                } else {
                    // Back to 1 January, then by the length of the year before, which decides
                    // between 366 and 365.
                    PreviousPageStart = StartLine - (dayNr - DateToDayNumber(1, 1, calendarYear)) -
                                        (IsLeapYear(calendarYear - 1) ? 366 : 365);
                }
            }
            OutputGrid.Cells(0, row) = TimeStep == 2 ? rt::FormatInt(period, 5) : "";
        } else {
            OutputGrid.Cells(0, row) = rt::FormatInt(day, 5);
            if (row == FirstDataRow) {
                NextPageStart = StartLine + 1;
                PreviousPageStart = StartLine - 1;
            }
        }

        OutputGrid.Cells(1, row) = TimeStep == 4 ? "" : rt::FormatInt(month, 5);
        OutputGrid.Cells(2, row) = rt::FormatInt(year, 5);
        // DAP and stage belong to one day, so period rows leave them blank. Values below -1 are
        // not shown, while -1 and 0 are.
        if (TimeStep == 1) {
            const int dap = static_cast<int>(first[3]);
            const int stage = static_cast<int>(first[4]);
            OutputGrid.Cells(3, row) = dap < -1 ? "" : rt::FormatInt(dap, 5);
            OutputGrid.Cells(4, row) = stage < -1 ? "" : rt::FormatInt(stage, 5);
        }
        // The order of the tests matters. A season total already includes the earlier days, so
        // adding up its daily values would count them repeatedly; its last value stands for the
        // period. The test for zero valued days comes before the division by that count. For 2, 0
        // and 3 a summed column shows 5 and an averaged one 5/3.
        for (int c = FirstValueColumn; c <= lastColumn; ++c) {
            const auto i = static_cast<size_t>(c);
            std::string text;
            if (TimeStep == 1)
                text = CellText(c, last[i]); // the day as written, marks and all
            else if (ColumnIsSeasonTotal[i])
                text = ColumnMayHaveNoValue[i] && IsOutputNoValue(last[i]) ? "" : CellText(c, last[i]);
            else if (valued[i] == 0)
                text = ""; // no day of the period has a value
            else
                text = CellText(c, ColumnIsSummed[i] ? sum[i] : sum[i] / valued[i]);
            OutputGrid.Cells(c, row) = text;
        }
    }
    // True while lines remain below the last grid row, whatever ended the loop.
    MoreLines = next < block.Data.size();
}

void TResultsMenu::SpinButtonScrollDownClick(ui::Control&) {
    // Keeps the page where it is once the last line of the run is in the grid.
    if (!MoreLines) return;
    PageStartLine = NextPageStart;
    FillOutputPage(PageStartLine);
}

void TResultsMenu::SpinButtonScrollUpClick(ui::Control&) {
    PageStartLine = std::max(PreviousPageStart, 1);
    FillOutputPage(PageStartLine);
}

// Shared end of the file choices. The time step is kept, but the page goes back to the first line.
// The legend comes last because it takes its symbols from the new grid heads.
void TResultsMenu::OutputKindChosen(int Kind) {
    if (!ViewerReady) return;
    OutputKind = Kind;
    SelectOutputKind();
    ShowOutputFile();
    FillViewerLegend(OutputKind);
}

void TResultsMenu::CompChosen() {
    if (!ViewerReady) return;
    // Checking the radio button from the combo box runs its click, which makes the choice.
    if (!RadioComp.Checked()) {
        RadioComp.SetChecked(true);
        // The nested click has already loaded the file by now; going on would load it a second
        // time.
        return;
    }
    OutputKindChosen(ComboBoxComp.ItemIndex() == 1 ? OutputKindCompEC : OutputKindCompWC);
}

// Works like CompChosen, for the files of the profile and root zone.
void TResultsMenu::LayerChosen() {
    if (!ViewerReady) return;
    if (!RadioLayer.Checked()) {
        RadioLayer.SetChecked(true);
        return;
    }
    OutputKindChosen(ComboBoxProf.ItemIndex() == 1 ? OutputKindSalt : OutputKindProf);
}

void TResultsMenu::TimeStepClick(ui::Control& sender) {
    if (!ViewerReady) return;
    if (&sender == &RadioDay)
        TimeStep = 1;
    else if (&sender == &RadioDecade)
        TimeStep = 2;
    else if (&sender == &RadioMonth)
        TimeStep = 3;
    else
        TimeStep = 4;
    // The heads of columns 0 and 1 depend on the step, so they change before the page is filled.
    // The kind stays as it is, so SelectOutputKind is not needed.
    SetTimeHeaders();
    ShowOutputFile();
    // A date is turned into a line number and opened as a day page, so the button works at the day
    // step alone.
    ScrollToButton.Enabled = TimeStep == 1;
}

// Fills legend rows 0 to 6, which are the same for each kind: the heading, DAP and five stages.
// FillViewerLegend continues from row 7.
void TResultsMenu::FillLegendHeader() {
    StringGridLegend.Cells(0, 0) = LangText("Symbol", "Symbole");
    StringGridLegend.Cells(1, 0) = "Description";
    StringGridLegend.Cells(0, 1) = "DAP";
    StringGridLegend.Cells(1, 1) = LangText("Days after planting", "Jours après plantation");
    static const char* const stagesEN[5] = {"0: before/after planting",
                                            "1: germination or transplant recovery", "2: vegetative stage",
                                            "3: flowering", "4: yield formation and ripening"};
    static const char* const stagesFR[5] = {
        "0: stade: avant/après plantation", "1: stade: émergence ou récupération (repiquer)",
        "2: stade: végétatif", "3: stade: floraison", "4: stade: formation et maturation du rendement"};
    for (int i = 0; i < 5; ++i) {
        StringGridLegend.Cells(0, 2 + i) = i == 0 ? "Stage" : "";
        StringGridLegend.Cells(1, 2 + i) = LangText(stagesEN[i], stagesFR[i]);
    }
}

void TResultsMenu::FillViewerLegend(int Kind) {
    // Seven rows of heading, DAP and stages, then a row for each value column.
    const int rows = 7 + columnCount_ - FirstValueColumn;
    StringGridLegend.SetRowCount(rows);
    rep_Legend legend;
    // The general descriptions come first; the switch below then replaces some of them with the
    // viewer's own wording.
    DescribeDailyOutputs(Kind, legend);
    const bool fr = Language == 1;
    for (int row = 7; row < rows; ++row) {
        // Legend row 7 belongs to grid column 5, so column = row - 2. The description sits one
        // entry lower, in legend entry 6.
        const int col = FirstValueColumn + row - 7;
        StringGridLegend.Cells(0, row) =
            col < OutputGrid.ColCount() ? rt::Trim(OutputGrid.Cells(col, 0)) : "";
        StringGridLegend.Cells(1, row) = legend[static_cast<size_t>(row - 1)].Description;
    }
    // The row numbers passed here are fixed positions: row 15 describes grid column 13. Inserting
    // or moving a column in a kind's table shifts the rows, and these numbers have to move with
    // it.
    auto set = [this](int row, const char* text) { StringGridLegend.Cells(1, row) = text; };
    switch (Kind) {
    case OutputKindCompWC:
    case OutputKindCompEC: {
        // The depths depend on the run, so they are read from its block in the file. Compartment 1
        // goes to row 7. A compartment without a depth gets an empty text, which also wipes the
        // general description.
        const rep_OutputRunBlock block = ReadOutputRunBlock(workFile_, RunNumber());
        const std::vector<double> depths = block.CompartmentDepths();
        for (int n = 1; n <= 12; ++n) {
            std::string text;
            if (static_cast<size_t>(n) <= depths.size()) {
                text = std::string(
                           Kind == OutputKindCompWC
                               ? LangText("Soil water content (compartment ", "Teneur en eau (compartiment ")
                               : LangText("Soil salinity (compartment ", "Salinité du sol (compartiment ")) +
                       std::to_string(n) + LangText(") : at depth ", ") : à profondeur ") +
                       rt::Trim(rt::FormatReal(depths[static_cast<size_t>(n - 1)], 6, 2)) + " m";
            }
            StringGridLegend.Cells(1, 6 + n) = text;
        }
        break;
    }
    case OutputKindProf:
        if (fr) {
            const std::string old = "Teneur en eau dans le profil total (couche: 0.00 - ";
            std::string& text = StringGridLegend.Cells(1, 7);
            // Replaces just the start of the sentence and keeps the rest, which holds the depth. A
            // text that starts differently is left alone.
            if (text.rfind(old, 0) == 0)
                text = "Teneur en eau dans le profil de sol total (couche: 0.00 - " + text.substr(old.size());
        }
        break;
    case OutputKindWabal:
        if (!fr) {
            set(15, "Depth of the groundwater table (absent = -9.90)");
            set(20, "Crop transpiration");
            set(21, "Relative crop transpiration (100 Tr/Trx)");
        }
        set(22, "Maximum evapotranspiration");
        set(23, "Evapotranspiration");
        set(24, "Relative evapotranspiration (100 ET/ETx)");
        break;
    case OutputKindCrop:
        if (!fr) {
            set(12, "Percent salinity stress");
            set(14, "Total green Canopy Cover of crop and weeds");
            set(15, "Crop green Canopy Cover in weed infested field");
            set(16, "Percent temperature stress reducing crop transpiration");
            set(28, "ET Water Productivity for yield part (kg yield produced per m3 water evapotranspired)");
        } else {
            set(24,
                "Indice de récolte ajusté pour l'échec de la pollinisation/photosynthèse inadéquate/stress "
                "hydrique");
            set(27, "Biomasse relative (Référence: pas de stress hydrique, de fertilité, de salinité, de "
                    "mauvaises "
                    "herbes)");
            set(28, "Productivité de l'eau pour la partie rendement (kg de rendement par m3 d'eau "
                    "évapotranspirée)");
            set(29, "Masse journalière d'assimilats remobilisés des organes souterrains");
            set(30, "Masse journalière d'assimilats stockés dans les organes souterrains");
        }
        break;
    case OutputKindSalt:
        if (!fr)
            set(16, "Depth of the groundwater table");
        else
            set(9, "Sel remonté de la nappe phréatique");
        break;
    default:
        break;
    }
}

// While the date is being chosen everything else waits: the controls are disabled and their captions
// turn silver.
void TResultsMenu::SetViewerControlsEnabled(bool On) {
    // The scroll-to and close buttons are not in this list, so the date can still be assigned, or
    // the viewer closed, while the rest is disabled.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SpinButtonScroll, &LabelScroll, &LabelUp, &LabelDown, &RadioDay, &RadioDecade, &RadioMonth,
             &RadioYear, &RadioCrop, &RadioWabal, &RadioClimate, &RadioLayer, &RadioComp, &ComboBoxProf,
             &ComboBoxComp, &OutputGrid, &LegendButton})
        c->Enabled = On;
    RadioInet.Enabled = On && IrrigationMode == IrrigationNetRequirement;
    const ui::TColor color = On ? ui::clNavy : ui::clSilver;
    TimeBox.Font.Color = color;
    FileBox.Font.Color = color;
    OutputGrid.Font.Color = color;
}

// Needs LastDayNr and filled date controls. It also hides the date panel and enables the controls
// again, in case the viewer was closed earlier while a date was being chosen.
void TResultsMenu::PrepareScrollToPanel() {
    ScrollToButton.SetCaption(LangText("Scroll to date", "Défiler jusqu'à la date"));
    int dayNr = 0;
    DateControlsToDayNumber(ComboBoxToDay, ComboBoxToMonth, EditToYear, dayNr);
    PanelScrollTo.Visible = false;
    LabelFrom.SetCaption(DayNumberToText(Simulation.FirstSimDay));
    LabelTo.SetCaption(DayNumberToText(LastDayNr));
    SetViewerControlsEnabled(true);
    int day = 0, month = 0;
    // Day and month are thrown away here; the two years become the limits for CheckScrollYear.
    DayNumberToDate(Simulation.FirstSimDay, day, month, firstYear_);
    DayNumberToDate(LastDayNr, day, month, lastYear_);
}

void TResultsMenu::CheckScrollYear() {
    int year = 0;
    // Text that is not a whole number counts as the first year of the run, so the range check has
    // a number to work on.
    if (!rt::TryStrToInt(rt::Trim(EditToYear.Text()), year)) year = firstYear_;
    MinimumInt = firstYear_;
    MaximumInt = lastYear_;
    FieldWidth = 6;
    CheckIntegerRange(year, firstYear_, lastYear_, EditToYear, 6);
}

// One button with two roles. The first click opens the date panel and disables the rest; the
// second, under the caption "Assign", takes the date and moves the page. Whether the panel is
// visible tells which click this is.
void TResultsMenu::ScrollToButtonClick(ui::Control&) {
    if (!PanelScrollTo.Visible) {
        PanelScrollTo.Visible = true;
        ScrollToButton.SetCaption(LangText("Assign", "Attribuer"));
        LegendPanel.Visible = false;
        SetViewerControlsEnabled(false);
        return;
    }
    ScrollToButton.SetCaption(LangText("Scroll to date", "Défiler jusqu'à la date"));
    PanelScrollTo.Visible = false;
    int dayNr = 0;
    DateControlsToDayNumber(ComboBoxToDay, ComboBoxToMonth, EditToYear, dayNr);
    // A date outside the run moves to its nearest end. The inner maximum keeps the upper limit
    // from dropping below the lower one, which std::clamp does not allow.
    dayNr = std::clamp(dayNr, Simulation.FirstSimDay, std::max(LastDayNr, Simulation.FirstSimDay));
    int day = 0, month = 0, year = 0;
    DayNumberToDate(dayNr, day, month, year);
    // Shows the date actually used, which may differ from the one chosen.
    ComboBoxToDay.SetItemIndex(day - 1);
    ComboBoxToMonth.SetItemIndex(month - 1);
    EditToYear.SetText(rt::FormatInt(year, 6));
    SetViewerControlsEnabled(true);
    // The last ten days at most, so the page is full; a run of fewer days starts on its first.
    PageStartLine =
        std::max(1, std::min(dayNr - Simulation.FirstSimDay + 1, LastDayNr - Simulation.FirstSimDay - 8));
    FillOutputPage(PageStartLine);
}

void OpenResultsMenu(int lastDayNr, const std::string& runText) {
    if (!ResultsMenu) return;
    // Both captions must be in place before ShowModal, because the activation handler parses the
    // last day and the first page needs the run number. The padding to 10 characters is trimmed
    // off on reading.
    ResultsMenu->LabelLastDayNr.SetCaption(rt::FormatInt(lastDayNr, 10));
    ResultsMenu->LabelRunNr.SetCaption(runText);
    ResultsMenu->ShowModal();
}
