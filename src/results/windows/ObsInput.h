#pragma once
// The field data editor: the first day of observations, the sampled soil depth and up to 100 observation
// days (mean and standard deviation of canopy cover, biomass and soil water content) of a field
// observation file (results/ObservationFile.h).
//
// Opened by OpenObsInputForm: on the current file (ObservationsFile, or "(None)" for rows that are not
// stored yet), or to create a new file (ObservationsFile is then "(None)"). The window sets DialogAccepted
// back to false when it closes by one of its buttons.
//
// The grid routines below work on any observation grid laid out as the file routines expect (column 0 the
// row number, 1 the date, 2 the day number, 3-8 the values, row 0 the headings); the field data display
// and the evaluation window use them on their own grids.
#include "core/Global.h"
#include "environment/SaveEdited.h"
#include "management/windows/FieldDrawings.h"
#include "ui/Ui.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

// Headings in the current language and Rows empty rows numbered 1, 2 ... (every earlier cell is cleared).
void PrepareObservationsGrid(ui::StringGrid& Grid, int Rows);
// The headings alone, in the current language: a window shown again in the other language keeps its rows.
void WriteObservationsHeadings(ui::StringGrid& Grid);
// Moves the rows with a day number up into the gaps, keeping their order, clears everything below them
// and every standard deviation whose mean is empty. N: the number of rows with a day number.
void CompactObservationsGrid(ui::StringGrid& Grid, int& N);
// Exchanges columns 1 to 8 of two rows.
void SwapObservationRows(ui::StringGrid& Grid, int RowA, int RowB);
// Places one row whose day number changed among the first N rows in ascending order of day number and
// removes the lower of two rows with the same day number (N decreases).
void SortObservationRows(ui::StringGrid& Grid, int& N);
// Removes the rows without any mean (CC, B and SWC all empty) and compacts; N: the rows left.
void DropRowsWithoutMeans(ui::StringGrid& Grid, int& N);
// The rows with a day number and at least one mean.
int ObservationRowsWithAMean(const ui::StringGrid& Grid);

// The observation grid of the editor (Editing) and of the display: two fixed columns, one heading row,
// EmptyObservationRows empty rows and the column widths.
void SetUpObservationsGrid(ui::StringGrid& Grid, bool Editing);

// The layout that the editor and the display share by control name (Form: TObsInputForm or
// TDisplayObsMenu): the file name and description on the description page ...
template <class Form> void PlaceObsFileControls(Form& f) {
    f.FileNameLabel.SetBounds(16, 28, 0, 13);
    f.FileNameEdit.SetBounds(130, 24, 300, 21);
    f.FileNameEdit.ReadOnly = true;
    f.FileImage.SetBounds(440, 18, 32, 32);
    DrawFilePicture(f.FileImage);
    f.LabelDescription.SetBounds(16, 68, 0, 13);
    f.ObsDescriptionEdit.SetBounds(130, 64, 630, 21);
}

// Where a column of a grid begins, in the coordinates of the grid's parent.
inline int GridColumnLeft(const ui::StringGrid& Grid, int Col) {
    int x = Grid.Left;
    for (int c = 0; c < Col; ++c)
        x += Grid.ColWidths(c);
    return x;
}

// ... and the column headings over the grid (after SetUpObservationsGrid), the tallest at Top: each over
// its pair of mean and deviation columns; the longer French texts wrap onto a second line.
template <class Form> void PlaceObsColumnHeadings(Form& f, int Top) {
    f.LabelObs4.SetBounds(44, Top + 6, 0, 13);
    const std::array<ui::Label*, 3> headings = {&f.LabelObs5, &f.LabelObs6, &f.LabelObs7};
    for (int i = 0; i < 3; ++i) {
        ui::Label& l = *headings[i];
        l.AutoSize = false;
        l.WordWrap = true;
        const int column = 3 + 2 * i;
        const int pair = f.ObservationsGrid.ColWidths(column) + f.ObservationsGrid.ColWidths(column + 1);
        l.SetBounds(GridColumnLeft(f.ObservationsGrid, column) + 4, Top, pair - 8, 28);
    }
}

class TObsInputForm : public ui::Form {
public:
    TObsInputForm();

    ui::PageControl PageObs{this, "PageObs"};
    ui::TabSheet TabDescription{&PageObs, "TabDescription"};
    ui::TabSheet TabObs{&PageObs, "TabObs"};

    // " Description  " page
    ui::Label FileNameLabel{&TabDescription, "FileNameLabel"};
    ui::Edit FileNameEdit{&TabDescription, "FileNameEdit"};
    ui::Image FileImage{&TabDescription, "FileImage"};
    ui::Label LabelDescription{&TabDescription, "LabelDescription"};
    ui::Edit ObsDescriptionEdit{&TabDescription, "ObsDescriptionEdit"};

    // " Field data  " page: the name and description of a new file
    ui::Panel CreatePanel{&TabObs, "CreatePanel"};
    ui::Label LabelCreate1{&CreatePanel, "LabelCreate1"};
    ui::Edit EditFileName{&CreatePanel, "EditFileName"};
    ui::Label LabelDot{&CreatePanel, "LabelDot"};
    ui::Edit EditExt{&CreatePanel, "EditExt"};
    ui::Label LabelCreate3{&CreatePanel, "LabelCreate3"};
    ui::Edit EditDescriptionCreate{&CreatePanel, "EditDescriptionCreate"};
    // in edit mode, in the place of the create panel: the description being edited
    ui::Label LabelObs1{&TabObs, "LabelObs1"};
    ui::Label LabelObsDescription{&TabObs, "LabelObsDescription"};

    // the observations
    ui::Label LabelObs3{&TabObs, "LabelObs3"};
    ui::Label LabelObs4{&TabObs, "LabelObs4"};
    ui::Label LabelObs5{&TabObs, "LabelObs5"};
    ui::Label LabelObs6{&TabObs, "LabelObs6"};
    ui::Label LabelObs7{&TabObs, "LabelObs7"};
    ui::Label LabelObs8{&TabObs, "LabelObs8"};
    ui::Label LabelObs9{&TabObs, "LabelObs9"};
    ui::StringGrid ObservationsGrid{&TabObs, "ObservationsGrid"};
    ui::Button AddButton{&TabObs, "AddButton"};
    ui::ComboBox ComboBoxAdd{&TabObs, "ComboBoxAdd"};
    ui::Label LabelObs2{&TabObs, "LabelObs2"};
    ui::Button UndoButton{&TabObs, "UndoButton"};
    ui::Button Day1Button{&TabObs, "Day1Button"};
    ui::Label LabelObs10{&TabObs, "LabelObs10"};
    ui::Edit EditZsoil{&TabObs, "EditZsoil"};
    ui::SpinButton SpinButtonZ{&TabObs, "SpinButtonZ"};
    ui::Label LabelZsoilUnit{&TabObs, "LabelZsoilUnit"};
    ui::GroupBox GroupBoxDay1{&TabObs, "GroupBoxDay1"};
    ui::CheckBox LinkCheckBox{&GroupBoxDay1, "LinkCheckBox"};
    ui::ComboBox ComboDay1Obs{&GroupBoxDay1, "ComboDay1Obs"};
    ui::ComboBox ComboMonth1Obs{&GroupBoxDay1, "ComboMonth1Obs"};
    ui::Edit EditYear1Obs{&GroupBoxDay1, "EditYear1Obs"};
    ui::Button CloseDButton{&GroupBoxDay1, "CloseDButton"};

    ui::Button CancelButton{this, "CancelButton"};
    ui::Button MainMenuButton{this, "MainMenuButton"};
    ui::Button SaveAsButton{this, "SaveAsButton"};

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void AddButtonClick(ui::Control& sender);
    void Day1ButtonClick(ui::Control& sender);
    void CloseDButtonClick(ui::Control& sender);
    void ComboDay1ObsChange(ui::Control& sender);
    void UndoButtonClick(ui::Control& sender);
    void SpinButtonZDownClick(ui::Control& sender);
    void SpinButtonZUpClick(ui::Control& sender);
    void EditZsoilClick(ui::Control& sender);
    void EditZsoilExit(ui::Control& sender);
    void EditZsoilKeyDown(ui::Control& sender, int& key);
    void ObservationsGridDblClick(ui::Control& sender);
    void ObservationsGridExit(ui::Control& sender);
    void ObservationsGridSelectCell(ui::Control& sender, int col, int row, bool& canSelect);
    void ObservationsGridKeyDown(ui::Control& sender, int& key);
    void LinkCheckBoxClick(ui::Control& sender);
    void EditYear1ObsClick(ui::Control& sender);
    void EditYear1ObsExit(ui::Control& sender);
    void EditYear1ObsKeyDown(ui::Control& sender, int& key);
    void SaveAsButtonClick(ui::Control& sender);
    void MainMenuButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);

    void SetObsInputCaptions();
    void ShowObsFileName();
    void LoadObservations();
    void ShowObsDay1();
    void ApplyObsDay1();
    void ShowObsDepth();
    void CheckObsDepth();
    void CheckObsYear();
    // The selected cell is checked; the rows are put in order of their days when the grid or the row is
    // left, never while the user types in a row.
    void ObservationCellEdited();
    void CheckSelectedObservation();
    void SortObservations();
    void CheckObservationCell();
    void FoldObservationDays();
    void AddObservationRow();
    void AddObservationRows(int Count);
    void ClearObservationsGrid();
    bool CreateObservationsFile();

    bool ObsCreateMode = false;
    bool ObsWarnOnClose = false;
    bool ObsActivating = false;
    int ObsCellCol = 0;
    int ObsCellRow = 0;

private:
    bool newShowing_ = false;
    // The modules' shares as the window was shown, given back by Cancel: reading the observations to show
    // them moves them.
    std::optional<SharedStateSnapshot> shownWith_;
    // The limits of a grid column: Minimum, Maximum, and how a value is written back.
    void ColumnLimits(int Col, double& Minimum, double& Maximum) const;
    // A value beyond its limits becomes the limit, with a message naming the column.
    double ClampObservationCell(const std::string& Column, double Value, double Minimum, double Maximum);
    // -1 below the minimum, 1 above the maximum, 0 within; compared exactly.
    static int CompareWithLimits(double Value, double Minimum, double Maximum);
    bool NoObservationsLeft(int& N);
    void StoreEditedHeader();
    void CloseWindow();
    // The file written by the editors' one save step, with Store's values in the state; false, the
    // refusal shown and the file and state as they were, when the reader or the loader refuses it.
    bool SaveAndTake(const std::string& FullName, const std::function<void()>& Store = {});
    // The save of the field data shown into FullName (Store first), as the exit writes it.
    EditorSave ObservationsSave(const std::string& FullName, const std::function<void()>& Store);
};

extern TObsInputForm* ObsInputForm; // created by CreateResultsForms()

enum class ObsInputOpening { Create, Edit };
void OpenObsInputForm(ObsInputOpening opening);
