#pragma once
// The groundwater editor: the shallow groundwater table of the current environment, absent, constant in
// depth and salinity, or varying as a table of dated observations, with a chart of the table over a year.
//
// The observation table and the chart are shared with the read-only groundwater display
// (groundwater/windows/DisplayGroundWater.h): the table routines work on any observation grid, the chart and
// the kind picture are components that each window places on its own pages.
//
// Topic files: GroundWaterUnitTable.cpp (observation table), GroundWaterUnitPlot.cpp (chart and kind
// picture), GroundWaterUnit.cpp (the editor window).
#include "environment/SaveEdited.h"
#include "groundwater/GroundwaterFile.h"
#include "ui/Ui.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------------
// Observation table
// ---------------------------------------------------------------------------------------------------
// Columns: 0 row number and 1 date (both fixed), 2 day counted from the first day of observations,
// 3 depth (m), 4 ECw (dS/m). An observation row is a row whose day cell is not empty. Once the row being
// typed is left, the observation rows stand first, without gaps, in ascending order of day and without
// repeated days.
inline constexpr int GwtColDate = 1;
inline constexpr int GwtColDay = 2;
inline constexpr int GwtColDepth = 3;
inline constexpr int GwtColECw = 4;
inline constexpr int GwtMaxRows = 100;     // rows the Add tool reaches; a file's rows are all held
inline constexpr int GwtAutoRowLimit = 98; // a day typed in the last row appends a row up to this count
inline constexpr int GwtEmptyTableRows = 20;

// Size, column widths and options of an observation grid; Editable lets the user type into columns 2 to 4.
void ConfigureObservationGrid(ui::StringGrid& Grid, bool Editable);
// Places the table at (Left, Top) of its panel with the headings "When ?", "Depth" and "Salinity" over
// their columns; the table is as wide as its columns and the scroll bar its rows need. Returns the right
// edge of the table.
int PlaceObservationTable(ui::StringGrid& Grid, ui::Label& When, ui::Label& Depth, ui::Label& Salinity,
                          int Left, int Top, int Height);
// Headings in the current language, Rows rows below the heading, numbered, columns 1 to 4 empty.
void SetUpObservationGrid(ui::StringGrid& Grid, int Rows);
// Fills one row per observation, from the first row: date, day (10 wide), depth (10:2), ECw (9:1).
void FillObservationGrid(ui::StringGrid& Grid, int FirstDayNr, const std::vector<rep_GwtObservation>& Obs);
// Day, month name in the current language and, unless it is 1901, the year.
std::string ObservationDateText(int DayNr);
// Closes the gaps left by rows without a day; the number of observation rows.
int CompactObservationRows(ui::StringGrid& Grid);
// Keeps the first N observation rows in order of day and removes the lower of two rows of one day.
void OrderObservationsByDay(ui::StringGrid& Grid, int N);
// Closes the gaps, then puts the observations in order of day.
void OrderObservationRows(ui::StringGrid& Grid);
// Whether the observation row holds a depth and a salinity besides its day.
bool ObservationComplete(const ui::StringGrid& Grid, int Row);
// The first observation row without a depth or without a salinity, and the column that is empty (the
// depth's when both are); 0 when every observation is complete.
int IncompleteObservation(const ui::StringGrid& Grid, int& EmptyCol);
// Folds every day into one year of 365 days (a table not linked to a year), then orders the table.
void FoldObservationDays(ui::StringGrid& Grid, int FirstDayNr);
void AddObservationRow(ui::StringGrid& Grid);
void ClearObservations(ui::StringGrid& Grid);
// Writes the date cell of every observation row from its day.
void RecomputeDateCells(ui::StringGrid& Grid, int FirstDayNr);
// The observation rows as the file writer takes them (the cells are converted there).
std::vector<GwtObservationCells> ObservationCells(const ui::StringGrid& Grid);

// ---------------------------------------------------------------------------------------------------
// Kind picture: the picture of the groundwater kind with its gauge
// ---------------------------------------------------------------------------------------------------
class TGwtKindPicture {
public:
    explicit TGwtKindPicture(ui::Control* parent);
    ui::Panel PanelPicture;
    ui::Image ImageNoGwt;  // soil without a water table
    ui::Image ImageUpFlow; // water rising from a water table
    ui::Label LabelGroundwater;
    ui::Bevel LineConnect1;
    ui::Bevel LineConnect2;
    ui::Gauge GaugeGwt;
    // 0 absent, 1 constant, 2 variable (picture and gauge as they were).
    void ShowKind(int Kind);
    void SetCaptions();
};

// ---------------------------------------------------------------------------------------------------
// Chart of the " Plot  " page
// ---------------------------------------------------------------------------------------------------
// What the chart draws: a constant table (Constant: DepthCm, ECw) or the observations of Grid, whose
// days count from FirstDayNr.
struct GwtPlotValues {
    bool Constant = true;
    int DepthCm = -9;
    double ECw = -9.0;
    ui::StringGrid* Grid = nullptr;
    int FirstDayNr = 1;
};

class TGwtPlot {
public:
    static constexpr int AxisLeft = 115; // the time axis and both images start here
    static constexpr int AxisWidth = 432;

    explicit TGwtPlot(ui::Control* parent);

    ui::Panel PanelPlot;
    ui::Label LabelNoGwt; // seen when both panels are hidden
    ui::Label LabelPlotTitle;
    ui::ComboBox ComboBoxM1;
    ui::Panel PanelYear;
    ui::Edit EditYear;
    ui::SpinButton SpinButtonYear;
    ui::Panel PanelTime;
    std::vector<std::unique_ptr<ui::Label>> LabelMonths; // 12
    ui::Label LabelGrowingPeriod;
    ui::Shape ShapeBar1;
    ui::Shape ShapeBar2;
    ui::Shape ShapeDotted;
    ui::Shape ShapeStart;
    ui::Shape ShapeEnd;
    ui::Label LabelDay1;
    ui::Label LabelPlanting;
    ui::Label LabelMaturity;
    ui::Panel PanelDepth;
    ui::Label LabelDepthGwt;
    ui::Label LabelDepthTitle;
    ui::Image ImageGwtDepth;
    ui::Shape ShapeRoot1;
    ui::Shape ShapeRoot2;
    std::array<std::unique_ptr<ui::Label>, 4> LabelDepthGuides;
    ui::Panel PanelSalinity;
    ui::Label LabelSalinityGwt;
    ui::Label LabelSalinityTitle;
    ui::Label LabelEC;
    ui::Image ImageGwtEC;
    ui::Label LabelEC0;
    ui::Label LabelECHalf;
    ui::Label LabelECTop;
    ui::Panel PanelExcellent;
    ui::Label LabelNone;
    ui::Label LabelNoSalt;

    // Where the owning window takes the values to draw from.
    std::function<GwtPlotValues()> Values;

    void SetCaptions();
    // At activation: January, the planting label, the year field "  1901" with its panel hidden.
    void Prepare();
    // The year panel for a first day of observations: shown with its year unless the year is 1901.
    void ShowYear(int Year);
    void DrawGroundWaterPlot();

    void ComboBoxM1Change(ui::Control& sender);
    void EditYearClick(ui::Control& sender);
    void EditYearExit(ui::Control& sender);
    void EditYearKeyDown(ui::Control& sender, int& key);
    void SpinButtonYearUpClick(ui::Control& sender);
    void SpinButtonYearDownClick(ui::Control& sender);

    // Axis tops for the greatest depth (m) and salinity (dS/m) of the points drawn.
    static double DepthAxisMaximum(double GreatestDepth);
    static double SalinityAxisMaximum(double GreatestECw);

private:
    int ChartYear() const;
    void CheckYearField();
    void DrawGrowingPeriod(int MS);
};

// ---------------------------------------------------------------------------------------------------
// The editor
// ---------------------------------------------------------------------------------------------------
class TGroundWaterMenu : public ui::Form {
public:
    TGroundWaterMenu();

    ui::Label LabelType{this, "LabelType"}; // hidden: the kind chosen before create mode

    ui::PageControl PageControlWT{this, "PageControlWT"};
    ui::TabSheet TabSheetDescription{&PageControlWT, "TabSheetDescription"};
    ui::TabSheet TabSheetTable{&PageControlWT, "TabSheetTable"};
    ui::TabSheet TabSheetPlot{&PageControlWT, "TabSheetPlot"};

    // " Description  " page
    ui::Label LabelFile{&TabSheetDescription, "LabelFile"};
    ui::Edit EditFile{&TabSheetDescription, "EditFile"};
    ui::Image ImageFile{&TabSheetDescription, "ImageFile"};
    ui::Label LabelDescription{&TabSheetDescription, "LabelDescription"};
    ui::Edit EditDescription{&TabSheetDescription, "EditDescription"};

    // " Groundwater table " page: create panel
    ui::Panel PanelCreate{&TabSheetTable, "PanelCreate"};
    ui::Label LabelCreateFile{&PanelCreate, "LabelCreateFile"};
    ui::Edit EditFileName{&PanelCreate, "EditFileName"};
    ui::Label LabelDot{&PanelCreate, "LabelDot"};
    ui::Edit EditExt{&PanelCreate, "EditExt"};
    ui::Label LabelTypeCaption{&PanelCreate, "LabelTypeCaption"};
    ui::Label LabelTypeCreate{&PanelCreate, "LabelTypeCreate"};
    ui::Label LabelCreateDescription{&PanelCreate, "LabelCreateDescription"};
    ui::Edit EditCreateDescription{&PanelCreate, "EditCreateDescription"};

    // kind selection
    ui::GroupBox GroupBoxKind{&TabSheetTable, "GroupBoxKind"};
    ui::Panel PanelPresence{&GroupBoxKind, "PanelPresence"};
    ui::RadioButton RadioAquifer{&PanelPresence, "RadioAquifer"};
    ui::RadioButton RadioNoAquifer{&PanelPresence, "RadioNoAquifer"};
    ui::Panel PanelVariation{&GroupBoxKind, "PanelVariation"};
    ui::RadioButton RadioConst{&PanelVariation, "RadioConst"};
    ui::RadioButton RadioVariable{&PanelVariation, "RadioVariable"};
    TGwtKindPicture KindPicture{&TabSheetTable};

    // constant table
    ui::GroupBox GroupBoxConstant{&TabSheetTable, "GroupBoxConstant"};
    ui::Label LabelDepth{&GroupBoxConstant, "LabelDepth"};
    ui::Edit EditDepth{&GroupBoxConstant, "EditDepth"};
    ui::SpinButton SpinDepth{&GroupBoxConstant, "SpinDepth"};
    ui::Label LabelDepthUnit{&GroupBoxConstant, "LabelDepthUnit"};
    ui::Label LabelSalinity{&GroupBoxConstant, "LabelSalinity"};
    ui::Edit EditSalinity{&GroupBoxConstant, "EditSalinity"};
    ui::SpinButton SpinSalinity{&GroupBoxConstant, "SpinSalinity"};
    ui::Label LabelSalinityUnit{&GroupBoxConstant, "LabelSalinityUnit"};

    // observation table
    ui::Panel PanelObservations{&TabSheetTable, "PanelObservations"};
    ui::Label LabelWhen{&PanelObservations, "LabelWhen"};
    ui::Label LabelColDepth{&PanelObservations, "LabelColDepth"};
    ui::Label LabelColSalinity{&PanelObservations, "LabelColSalinity"};
    ui::StringGrid ObservationsGrid{&PanelObservations, "ObservationsGrid"};
    ui::Button AddButton{&PanelObservations, "AddButton"};
    ui::ComboBox ComboBoxCount{&PanelObservations, "ComboBoxCount"};
    ui::Label LabelObservations{&PanelObservations, "LabelObservations"};
    ui::Button ClearButton{&PanelObservations, "ClearButton"};
    ui::GroupBox GroupBoxECw{&PanelObservations, "GroupBoxECw"};
    ui::Label LabelECw{&GroupBoxECw, "LabelECw"};
    ui::Label LabelECwGwt{&GroupBoxECw, "LabelECwGwt"};
    ui::Edit EditECw{&GroupBoxECw, "EditECw"};
    ui::SpinButton SpinECw{&GroupBoxECw, "SpinECw"};
    ui::Label LabelECwUnit{&GroupBoxECw, "LabelECwUnit"};
    ui::Button AssignButton{&GroupBoxECw, "AssignButton"};
    ui::Button Day1Button{&PanelObservations, "Day1Button"};
    ui::GroupBox GroupBoxDay1{&PanelObservations, "GroupBoxDay1"};
    ui::CheckBox LinkCheckBox{&GroupBoxDay1, "LinkCheckBox"};
    ui::ComboBox ComboDay1Gwt{&GroupBoxDay1, "ComboDay1Gwt"};
    ui::ComboBox ComboMonth1Gwt{&GroupBoxDay1, "ComboMonth1Gwt"};
    ui::Edit EditYear1Gwt{&GroupBoxDay1, "EditYear1Gwt"};
    ui::Button CloseDButton{&GroupBoxDay1, "CloseDButton"};

    // " Plot  " page
    TGwtPlot Plot{&TabSheetPlot};

    // bottom bar
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button SaveButton{this, "SaveButton"}; // the main button
    ui::Button SaveAsButton{this, "SaveAsButton"};

    void FormShow(ui::Control& sender);
    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void SaveButtonClick(ui::Control& sender);
    void SaveAsButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void RadioNoAquiferClick(ui::Control& sender);
    void RadioAquiferClick(ui::Control& sender);
    void RadioConstClick(ui::Control& sender);
    void RadioVariableClick(ui::Control& sender);
    void PageControlWTChange(ui::Control& sender);
    void EditDepthExit(ui::Control& sender);
    void SpinDepthUpClick(ui::Control& sender);
    void SpinDepthDownClick(ui::Control& sender);
    void EditSalinityExit(ui::Control& sender);
    void SpinSalinityUpClick(ui::Control& sender);
    void SpinSalinityDownClick(ui::Control& sender);
    void EditECwClick(ui::Control& sender);
    void EditECwExit(ui::Control& sender);
    void EditECwKeyDown(ui::Control& sender, int& key);
    void SpinECwUpClick(ui::Control& sender);
    void SpinECwDownClick(ui::Control& sender);
    void ObservationsGridSelectCell(ui::Control& sender, int col, int row, bool& canSelect);
    void ObservationsGridKeyDown(ui::Control& sender, int& key);
    void AddButtonClick(ui::Control& sender);
    void ClearButtonClick(ui::Control& sender);
    void AssingECwButtonClick(ui::Control& sender);
    void Day1ButtonClick(ui::Control& sender);
    void CloseDButtonClick(ui::Control& sender);
    void LinkCheckBoxClick(ui::Control& sender);
    void ComboDay1GwtChange(ui::Control& sender);
    void EditYear1GwtExit(ui::Control& sender);
    void EditYear1GwtKeyDown(ui::Control& sender, int& key);

    void SetGroundWaterCaptions();
    void ShowGroundWaterFile();
    void InitialiseGroundWaterEditor();
    void RememberGroundWaterState();
    void StoreGroundWaterEdits();
    bool GroundWaterFileChanged();
    // GroundWaterFileChanged, a table that cannot be read as numbers counting as changed.
    bool GroundWaterTableDiffers();
    void SaveGroundWaterFile(const std::string& FullName);
    bool CreateGroundWaterFile();
    // The file written by the editors' one save step, with Store's values in the state; false, the
    // refusal shown and the file and state as they were, when the reader or the loader refuses it.
    bool SaveAndTake(const std::string& FullName, const std::function<void()>& Store = {});
    // The save of the table shown into FullName (Store first), as the exit writes it.
    EditorSave GroundWaterSave(const std::string& FullName, const std::function<void()>& Store);
    void CheckObservationCell();
    void ObservationCellEdited();
    void AddObservationRows(int Count);
    void ShowFirstDayControls(int FirstDayNr);
    void RecomputeObservationDates();

    // The working copy, for what a window test checks beyond the fields.
    int CurrentKind() const { return kind_; }
    int WorkingDepth() const { return depth_; }
    double WorkingSalinity() const { return salinity_; }
    int WorkingFirstDay() const { return firstDayNr_; }

private:
    int kind_ = GwtNoTable;
    int kindAtActivation_ = GwtNoTable;
    bool constant_ = true;
    int depth_ = -9;         // cm
    double salinity_ = -9.0; // dS/m
    // The table as it was when the groundwater was said absent, given back when it is said present again.
    int heldKind_ = GwtConstant;
    int heldDepth_ = -9;
    double heldSalinity_ = -9.0;
    double ECwToAssign_ = 0.0;
    int firstDayNr_ = 1;
    int fileFirstDayNr_ = 1;
    bool creating_ = false;
    bool createConstant_ = true; // create mode: the kind chosen before
    bool closeWarning_ = false;
    bool newShowing_ = false;
    bool filling_ = false; // controls set from code show values only; their reactions wait

    void ApplyKindLayout(int Kind);
    void AutomaticDescription(int Text); // what the table became: 0 absent, 1 constant, 2 variable
    void Choose(ui::RadioButton& Button);
    bool ObservationsMissing();
    void ReadDepthField();
    void ReadSalinityField();
    void ReadECwField();
};

extern TGroundWaterMenu* GroundWaterMenu; // created by CreateGroundwaterForms()

// Every caller opens the editor here: on the current table, or on a new file of one kind, with the dialog
// flag and the kind caption set the one way the editor reads them when it shows. Returns the modal result.
enum class GroundWaterOpening { Edit, CreateConstant, CreateVarying };
int OpenGroundWaterMenu(GroundWaterOpening opening);

// The kind of the shared state: variable when the groundwater-constant flag is cleared, else constant
// when there is a depth, else absent.
int SharedGroundwaterKind();
