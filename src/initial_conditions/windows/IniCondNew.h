#pragma once
// The initial conditions editor: the description, the initial soil water and salinity profile, the water
// between the soil bunds and the crop at the start of the simulation period, edited on working copies
// and stored and written when the user leaves through the main button.
//
// The module also holds the views that the read-only display (initial_conditions/windows/DisplayIniChar.h)
// shares: the rows of the profile table, the soil water and salinity charts with their scales, and the crop
// development page (charts, simulation-period bar, start markers and the two conflict bars).
//
// Opened by OpenIniCondMenu.
#include "core/Compartments.h"
#include "core/CropResponse.h"
#include "core/Global.h"
#include "environment/SaveEdited.h"
#include "initial_conditions/windows/IniCropState.h"
#include "initial_conditions/windows/IniSoilWater.h"
#include "ui/Ui.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

// ---------------------------------------------------------------------------------------------------
// Views of the initial soil water and salinity
// ---------------------------------------------------------------------------------------------------

// One row of the profile table: its number, depth or thickness, "from - to" text, water content, ECe and
// the "groundwater" mark, which lies over the water content field of a row below the water table.
// Controls are named after the row: EditD3SWC, EditSW3, EditEC3 ...; their Tag is the row number.
class TIniProfileRow {
public:
    TIniProfileRow(ui::Control* table, int nr);
    ui::Label LabelNr;
    ui::Edit EditDepth;
    ui::Label LabelFromTo;
    ui::Edit EditSW;
    ui::Edit EditEC;
    ui::Label LabelGroundwater;
};
using TIniProfileRows = std::array<std::unique_ptr<TIniProfileRow>, MaxIniSWCPoints>;

inline constexpr int ProfileRowHeight = 26; // rows overlap by 2 pixels
inline constexpr int GroundwaterMarkLeft = 128;

// The column captions that follow the mode of the profile.
struct TIniProfileCaptions {
    ui::Label& Considered; // "depth(s) considered" / "layer(s) considered"
    ui::Label& Position;   // "depth" / "thickness"
    ui::Label& FromTo;     // "from - to", per layer only
    ui::Label& FromToUnit; // "m", per layer only
};

// The water table the initial conditions are shown with: that of the first day of the simulation period.
struct IniWaterTable {
    int DepthCm = -9;       // cm below the surface; -9 without a table
    double EC = -9.0;       // dS/m
    bool InProfile = false; // the table lies at or above the middle of a compartment
};
// The table of the model state (GroundWaterDepth, GroundWaterEC) among the compartments in use.
IniWaterTable WaterTableOfModel();

// Rows 1..n visible; the table panel sized to them (24 n + 1 pixels).
void ShowProfileRows(TIniProfileRows& rows, ui::Control& table, int n);
// The captions and the values of every row for the profile's mode; a row's "groundwater" mark is shown
// (over its water content) when the water table lies in the profile at or above the row's upper bound.
void ShowProfileTable(TIniProfileRows& rows, ui::Control& table, const TIniProfileCaptions& captions,
                      const rep_IniSWC& profile, const IniWaterTable& water);

// Soil water chart: horizon bands, the water content of the compartments (saturated below a water table
// in the profile) and the specified profile in aqua. The depth of the profile is that of the compartments.
void DrawSoilWaterProfile(ui::Image& image, const rep_IniSWC& profile, const CompartmentArray& compartments,
                          const IniWaterTable& table);
// Salinity chart with the ECe axis running to axisMax; true when a compartment exceeds the solubility.
bool DrawSalinityProfile(ui::Image& image, const rep_IniSWC& profile, const CompartmentArray& compartments,
                         const CompartmentValues& compartmentECe, int axisMax, const IniWaterTable& table);
// The smallest power of two (at least 2) not below the largest compartment ECe, raised to the water
// table's salinity when the table lies in the profile.
int ECeAxisMaximum(const CompartmentValues& compartmentECe, const IniWaterTable& table);
void DrawSoilWaterScale(ui::Image& image);
void DrawSalinityScale(ui::Image& image, int axisMax);
// "ECe > " and the ECe at which salt no longer dissolves.
std::string SaltSolubilityText();

// The water table labels: depth and salinity of the table (hidden without one) and the banners telling
// that it lies in the profile.
struct TIniGroundwaterLabels {
    ui::Panel& DepthPanel;
    ui::Label& DepthValue;
    ui::Panel& ECPanel;
    ui::Label& ECValue;
    ui::Label& Banner1;
    ui::Label& Banner2;
};
void ShowGroundwaterInProfile(const TIniGroundwaterLabels& labels, const IniWaterTable& table);

// ---------------------------------------------------------------------------------------------------
// Crop development page
// ---------------------------------------------------------------------------------------------------

// A conflict bar of a specified value: number and "Conflict : ", the message and the default in force.
class TIniConflictBar {
public:
    TIniConflictBar(ui::Control* page, const std::string& prefix);
    ui::Panel PanelConflict;
    ui::Label LabelConflict;
    ui::Label LabelMessage;
    ui::Label LabelDefault;
};

// Canopy and root charts with their axes and legend, the growing period strip, the simulation-period bar
// with the start line, markers and labels, and the two conflict bars.
class TIniCropCharts {
public:
    explicit TIniCropCharts(ui::Control* page);

    TIniConflictBar Conflict1;
    TIniConflictBar Conflict2;

    ui::GroupBox GroupPlot;
    ui::RadioButton RadioPlotCC;
    ui::RadioButton RadioPlotZr;

    ui::Panel PanelCC;
    ui::Label LabelCC;
    std::array<std::unique_ptr<ui::Label>, 5> LabelCCAxis; // 20% .. 100%
    ui::Image ImageCC;
    ui::Panel PanelLegend;
    ui::Label LabelLegend1; // two lines naming the curve of the crop without (or with) fertility stress
    ui::Label LabelLegend2;
    ui::Shape ShapeLegendOlive; // the curve without fertility limitation, under soil fertility stress only
    ui::Shape ShapeLegendGreen; // "crop" with weeds, "limited" under fertility stress
    ui::Label LabelLegendCrop;
    ui::Shape ShapeLegendLime; // "weed"
    ui::Label LabelLegendWeed;

    ui::Panel PanelZr;
    ui::Label LabelZ;
    ui::Label LabelRoot0;
    std::array<std::unique_ptr<ui::Label>, 4> LabelRootDepth;
    ui::Image ImageZr;

    ui::Label LabelHotStart; // "(     Hot start)" with the shape of the start markers inside
    ui::Shape ShapeHotStart;

    ui::Label LabelGrowingPeriodTitle;
    ui::Shape ShapeGrowingPeriod;
    ui::Label LabelGrowingPeriod; // "From: ... - To: ... "
    ui::Label LabelSimPeriod;
    ui::Label LabelBefore; // the simulation starts before the growing period
    ui::Gauge GaugeSim;
    ui::Shape ShapeSimCut; // the part of the growing period after the end of the simulation
    ui::Label LabelAfter;  // the simulation goes on after the growing period
    // The start of the simulation: a line down the page below the charts, continued on each chart, and
    // a marker on each. What is drawn on a chart is the chart panel's own: drawn on the page, it would lie
    // beneath the panel.
    ui::Shape ShapeStartLine;
    ui::Shape ShapeStartLineCC;
    ui::Shape ShapeStartLineZr;
    ui::Shape ShapeCCini; // start markers
    ui::Shape ShapeZrini;
    ui::Label LabelStage;
    ui::Label LabelStart;

    // Captions that do not depend on the crop.
    void SetCaptions();
    // The page for the crop and the simulation period: days to full canopy under fertility stress, the
    // growing period, legends, chart frames, root axis (sets RootAxisMax), bar, start line and labels;
    // the canopy and the roots grow on the temperatures of the crop's cycle.
    void Show(IniCropStateWork& w, const HeldCycleTemperatures& cycle);
    // The stage words above the start label.
    void ShowStage(const IniCropStateWork& w);
    void PlaceCCiniMarker(double cover);                     // % on the 0..110 % axis
    void PlaceZriniMarker(double depth, double rootAxisMax); // m
    void ShowCanopyChart(bool canopy);

private:
    int startX_ = 0;
};

// Shows the conflict of a specified value on its bar (hidden without one) and colours the marker lime or
// red; returns whether there is a conflict.
bool ShowConflict(TIniConflictBar& bar, ui::Shape& marker, const IniCropConflict& conflict);

// ---------------------------------------------------------------------------------------------------
// The editor
// ---------------------------------------------------------------------------------------------------

class TIniCondMenu : public ui::Form {
public:
    TIniCondMenu();

    // Top line and create panel
    ui::Label LabelIniCond1{this, "LabelIniCond1"};
    ui::Label LabelDate1{this, "LabelDate1"};
    ui::Panel PanelCreate{this, "PanelCreate"};
    ui::Label LabelCreateFile{&PanelCreate, "LabelCreateFile"};
    ui::Edit EditCreateName{&PanelCreate, "EditCreateName"};
    ui::Label LabelCreateDot{&PanelCreate, "LabelCreateDot"};
    ui::Edit EditCreateExt{&PanelCreate, "EditCreateExt"};
    ui::Label LabelCreateDescription{&PanelCreate, "LabelCreateDescription"};
    ui::Edit EditCreateDescription{&PanelCreate, "EditCreateDescription"};
    ui::Label LabelIniCond2{&PanelCreate, "LabelIniCond2"};
    ui::Label LabelDate2{&PanelCreate, "LabelDate2"};

    ui::PageControl IniPageControl{this, "IniPageControl"};

    // Description page
    ui::TabSheet TabDescription{&IniPageControl, "TabDescription"};
    ui::Label LabelTitleDescription{&TabDescription, "LabelTitleDescription"};
    ui::Label LabelFile{&TabDescription, "LabelFile"};
    ui::Edit EditFile{&TabDescription, "EditFile"};
    ui::Label LabelDescription{&TabDescription, "LabelDescription"};
    ui::Edit EditDescription{&TabDescription, "EditDescription"};
    ui::Image ImageOpenFile{&TabDescription, "ImageOpenFile"};

    // Soil water and salinity page
    ui::TabSheet TabSoilWater{&IniPageControl, "TabSoilWater"};
    ui::Label LabelTitleSWC1{&TabSoilWater, "LabelTitleSWC1"};
    ui::Label LabelTitleSWC2{&TabSoilWater, "LabelTitleSWC2"};
    ui::Label LabelTitleSWC3{&TabSoilWater, "LabelTitleSWC3"}; // under KEEP: what the page shows
    ui::GroupBox GroupSpecify{&TabSoilWater, "GroupSpecify"};
    ui::RadioButton RadioDepthSWC{&GroupSpecify, "RadioDepthSWC"};
    ui::RadioButton RadioLayerSWC{&GroupSpecify, "RadioLayerSWC"};
    ui::ComboBox ComboBoxSWC{&TabSoilWater, "ComboBoxSWC"};
    ui::Label LabelConsidered{&TabSoilWater, "LabelConsidered"};
    ui::Label LabelPosition{&TabSoilWater, "LabelPosition"};
    ui::Label LabelPositionUnit{&TabSoilWater, "LabelPositionUnit"};
    ui::Label LabelFromTo{&TabSoilWater, "LabelFromTo"};
    ui::Label LabelFromToUnit{&TabSoilWater, "LabelFromToUnit"};
    ui::Label LabelSWC{&TabSoilWater, "LabelSWC"};
    ui::Label LabelSWCUnit{&TabSoilWater, "LabelSWCUnit"};
    ui::Label LabelSalinity{&TabSoilWater, "LabelSalinity"};
    ui::Label LabelSalinityUnit{&TabSoilWater, "LabelSalinityUnit"};
    ui::Panel PanelProfile{&TabSoilWater, "PanelProfile"};
    TIniProfileRows Rows;

    ui::PageControl PageControlProfile{&TabSoilWater, "PageControlProfile"};
    ui::TabSheet TabWater{&PageControlProfile, "TabWater"};
    ui::Label LabelWaterChart{&TabWater, "LabelWaterChart"};
    ui::Image ImageSWScale{&TabWater, "ImageSWScale"};
    ui::Image ImageSW{&TabWater, "ImageSW"};
    ui::Label LabelGwtInProfile1{&TabWater, "LabelGwtInProfile1"};
    ui::Panel PanelPreset{&TabWater, "PanelPreset"};
    ui::Label LabelPut{&PanelPreset, "LabelPut"};
    ui::Label LabelPutAt{&PanelPreset, "LabelPutAt"};
    ui::Button SatButton{&PanelPreset, "SatButton"};
    ui::Button FCButton{&PanelPreset, "FCButton"};
    ui::Button WPButton{&PanelPreset, "WPButton"};
    ui::Button pTAWButton{&PanelPreset, "pTAWButton"};
    ui::Panel PanelpTAW{&TabWater, "PanelpTAW"};
    ui::Edit EditpTAW{&PanelpTAW, "EditpTAW"};
    ui::Label LabelpTAW{&PanelpTAW, "LabelpTAW"};
    ui::Label LabelFC100{&PanelpTAW, "LabelFC100"};
    ui::Label LabelPWP0{&PanelpTAW, "LabelPWP0"};

    ui::TabSheet TabSalt{&PageControlProfile, "TabSalt"};
    ui::Label LabelSaltChart{&TabSalt, "LabelSaltChart"};
    ui::Image ImageECScale{&TabSalt, "ImageECScale"};
    ui::Image ImageEC{&TabSalt, "ImageEC"};
    ui::Label LabelGwtInProfile2{&TabSalt, "LabelGwtInProfile2"};
    ui::Button ButtonECeProfile{&TabSalt, "ButtonECeProfile"};
    ui::Panel PanelECeProfile{&TabSalt, "PanelECeProfile"};
    ui::Label LabelECeProfile{&PanelECeProfile, "LabelECeProfile"};
    ui::Edit EditECeProf{&PanelECeProfile, "EditECeProf"};
    ui::Label LabelECeProfileUnit{&PanelECeProfile, "LabelECeProfileUnit"};
    ui::Panel PanelSaltSolubility{&TabSalt, "PanelSaltSolubility"};
    ui::Label LabelSaltSolubility{&PanelSaltSolubility, "LabelSaltSolubility"};
    ui::Label LabelSaltSolubilityECe{&PanelSaltSolubility, "LabelSaltSolubilityECe"};

    ui::Panel PanelGwtDepth{&TabSoilWater, "PanelGwtDepth"};
    ui::Label LabelGwtDepth{&PanelGwtDepth, "LabelGwtDepth"};
    ui::Label LabelGwtDepthValue{&PanelGwtDepth, "LabelGwtDepthValue"};
    ui::Panel PanelGwtEC{&TabSoilWater, "PanelGwtEC"};
    ui::Label LabelGwtEC{&PanelGwtEC, "LabelGwtEC"};
    ui::Label LabelGwtECValue{&PanelGwtEC, "LabelGwtECValue"};

    // Water between soil bunds page
    ui::TabSheet TabBund{&IniPageControl, "TabBund"};
    ui::Label LabelTitleBund{&TabBund, "LabelTitleBund"};
    ui::GroupBox GroupBundWater{&TabBund, "GroupBundWater"};
    ui::Label LabelBundHeight{&GroupBundWater, "LabelBundHeight"};
    ui::Label LabelWaterDepth{&GroupBundWater, "LabelWaterDepth"};
    ui::Edit EditDepth{&GroupBundWater, "EditDepth"};
    ui::Label LabelWaterDepthUnit{&GroupBundWater, "LabelWaterDepthUnit"};
    ui::Label LabelWaterQuality{&GroupBundWater, "LabelWaterQuality"};
    ui::Edit EditECw{&GroupBundWater, "EditECw"};
    ui::Label LabelWaterQualityUnit{&GroupBundWater, "LabelWaterQualityUnit"};
    ui::Gauge GaugeBund{&GroupBundWater, "GaugeBund"};

    // Initial crop development and production page
    ui::TabSheet TabCrop{&IniPageControl, "TabCrop"};
    TIniCropCharts Charts{&TabCrop};
    ui::Panel PanelIniCrop{&TabCrop, "PanelIniCrop"};
    ui::Label LabelAtStart{&PanelIniCrop, "LabelAtStart"};
    ui::Label LabelAtStartPeriod{&PanelIniCrop, "LabelAtStartPeriod"};
    ui::Label LabelDefaultColumn{&PanelIniCrop, "LabelDefaultColumn"};
    ui::Label LabelSpecifiedColumn{&PanelIniCrop, "LabelSpecifiedColumn"};
    ui::Panel PanelCCRow{&PanelIniCrop, "PanelCCRow"};
    ui::Label LabelCCRow{&PanelCCRow, "LabelCCRow"};
    ui::Label LabelWeedCover{&PanelCCRow, "LabelWeedCover"};
    ui::Shape ShapeCCiniDef{&PanelCCRow, "ShapeCCiniDef"};
    ui::RadioButton RadioCCiniDef{&PanelCCRow, "RadioCCiniDef"};
    ui::Shape ShapeCCiniVal{&PanelCCRow, "ShapeCCiniVal"};
    ui::RadioButton RadioCCiniVal{&PanelCCRow, "RadioCCiniVal"};
    ui::Edit EditCCini{&PanelCCRow, "EditCCini"};
    ui::SpinButton SpinButtonCCini{&PanelCCRow, "SpinButtonCCini"};
    ui::Label LabelCCiniUnit{&PanelCCRow, "LabelCCiniUnit"};
    ui::Label LabelMarkCC{&PanelCCRow, "LabelMarkCC"};
    ui::Panel PanelBRow{&PanelIniCrop, "PanelBRow"};
    ui::Label LabelBRow{&PanelBRow, "LabelBRow"};
    ui::Shape ShapeBiniDef{&PanelBRow, "ShapeBiniDef"};
    ui::RadioButton RadioBiniDef{&PanelBRow, "RadioBiniDef"};
    ui::Shape ShapeBiniVal{&PanelBRow, "ShapeBiniVal"};
    ui::RadioButton RadioBiniVal{&PanelBRow, "RadioBiniVal"};
    ui::Edit EditBini{&PanelBRow, "EditBini"};
    ui::SpinButton SpinButtonBini{&PanelBRow, "SpinButtonBini"};
    ui::Label LabelBiniUnit{&PanelBRow, "LabelBiniUnit"};
    ui::Label LabelBeforeStart{&PanelBRow, "LabelBeforeStart"};
    ui::Panel PanelZRow{&PanelIniCrop, "PanelZRow"};
    ui::Label LabelZRow{&PanelZRow, "LabelZRow"};
    ui::Shape ShapeZriniDef{&PanelZRow, "ShapeZriniDef"};
    ui::RadioButton RadioZriniDef{&PanelZRow, "RadioZriniDef"};
    ui::Shape ShapeZriniVal{&PanelZRow, "ShapeZriniVal"};
    ui::RadioButton RadioZriniVal{&PanelZRow, "RadioZriniVal"};
    ui::Edit EditZrini{&PanelZRow, "EditZrini"};
    ui::SpinButton SpinButtonZrini{&PanelZRow, "SpinButtonZrini"};
    ui::Label LabelZriniUnit{&PanelZRow, "LabelZriniUnit"};
    ui::Label LabelMarkZ{&PanelZRow, "LabelMarkZ"};

    // Button bar
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button UpdateButton{this, "UpdateButton"};
    ui::Button MainMenuButton{this, "MainMenuButton"};
    ui::Button SaveButton{this, "SaveButton"};

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void CancelButtonClick(ui::Control& sender);
    void MainMenuButtonClick(ui::Control& sender);
    void SaveButtonClick(ui::Control& sender);
    void UpdateButtonClick(ui::Control& sender);
    void IniPageControlChange(ui::Control& sender);
    void RadioDepthSWCClick(ui::Control& sender);
    void RadioLayerSWCClick(ui::Control& sender);
    void ComboBoxSWCChange(ui::Control& sender);
    void EditSW1Click(ui::Control& sender);
    void EditSW1KeyDown(ui::Control& sender, int& key);
    void EditSW1Exit(ui::Control& sender);
    void EditD1SWCClick(ui::Control& sender);
    void EditD1SWCKeyDown(ui::Control& sender, int& key);
    void EditD1SWCExit(ui::Control& sender);
    void EditEC1Click(ui::Control& sender);
    void EditECwKeyDown(ui::Control& sender, int& key);
    void EditECwExit(ui::Control& sender);
    void EditECwClick(ui::Control& sender);
    void EditECeProfClick(ui::Control& sender);
    void EditpTAWClick(ui::Control& sender);
    void EditDepthClick(ui::Control& sender);
    void ButtonECeProfileClick(ui::Control& sender);
    void SatClick(ui::Control& sender);
    void FCClick(ui::Control& sender);
    void WPClick(ui::Control& sender);
    void pTAWButtonClick(ui::Control& sender);
    void EditpTAWKeyDown(ui::Control& sender, int& key);
    void EditpTAWExit(ui::Control& sender);
    void EditDepthKeyDown(ui::Control& sender, int& key);
    void EditDepthExit(ui::Control& sender);
    void RadioCCiniDefClick(ui::Control& sender);
    void RadioCCiniValClick(ui::Control& sender);
    void EditCCiniClick(ui::Control& sender);
    void EditCCiniExit(ui::Control& sender);
    void EditCCiniKeyDown(ui::Control& sender, int& key);
    void SpinButtonCCiniDownClick(ui::Control& sender);
    void SpinButtonCCiniUpClick(ui::Control& sender);
    void RadioBiniDefClick(ui::Control& sender);
    void RadioBiniValClick(ui::Control& sender);
    void EditBiniClick(ui::Control& sender);
    void EditBiniExit(ui::Control& sender);
    void EditBiniKeyDown(ui::Control& sender, int& key);
    void SpinButtonBiniDownClick(ui::Control& sender);
    void SpinButtonBiniUpClick(ui::Control& sender);
    void RadioZriniDefClick(ui::Control& sender);
    void RadioZriniValClick(ui::Control& sender);
    void EditZriniClick(ui::Control& sender);
    void EditZriniExit(ui::Control& sender);
    void EditZriniKeyDown(ui::Control& sender, int& key);
    void SpinButtonZriniDownClick(ui::Control& sender);
    void SpinButtonZriniUpClick(ui::Control& sender);
    void RadioPlotCCClick(ui::Control& sender);
    void RadioPlotZrClick(ui::Control& sender);

    // The working state, for the window's tests.
    const IniSoilWaterWork& SoilWaterWork() const { return sw_; }
    const IniCropStateWork& CropWork() const { return crop_; }
    double SurfaceWaterWork() const { return surfaceWaterWork_; }
    double SurfaceWaterECWork() const { return surfaceWaterECWork_; }
    bool CreateMode() const { return createMode_; }
    int ECeAxisMax() const { return eceAxisMax_; }

private:
    IniSoilWaterWork sw_;
    IniCropStateWork crop_;
    double surfaceWaterWork_ = 0.0;
    double surfaceWaterECWork_ = 0.0;
    bool createMode_ = false;
    bool filling_ = false;
    bool askOnClose_ = false;
    bool newShowing_ = false;
    int eceAxisMax_ = 2;

    void SetIniCondCaptions();
    TIniProfileCaptions ProfileCaptions();
    TIniGroundwaterLabels GroundwaterLabels();
    // Table, charts and scales of the working profile.
    void ShowSoilWaterViews();
    // The profile the soil water page shows: the one the next run starts from. When the runs keep the
    // soil water of the run before (KEEP), that is the kept water and salt, one layer per compartment,
    // which this window cannot change; otherwise the working profile.
    rep_IniSWC ShownProfile() const;
    // The pages of the working profile after (re)taking the working compartments.
    void ShowSoilWaterProfile();
    void ShowModeAndCount();
    void ShowIniCondFile();
    void ShowBundWater();
    void ShowInitialCropState();
    void CheckCCiniShown();
    void CheckZriniShown();
    // The canopy (rooting depth) chart brought forward with its markers and conflict checked again.
    void ShowCCiniOnChart();
    void ShowZriniOnChart();
    void PlaceMarkers();
    void HidePanels();
    void ReadRowWater(int row);
    void ReadRowDepth(int row);
    void ReadSurfaceWaterDepth();
    void ApplyPercentTAW();
    void ApplyProfileECe();

    bool IniCondChanged() const;
    void TakeOverWorkingCopies();
    void StoreIniCondEdits();
    void RestoreSurfaceWater();
    void ShowBiniOption();
    void CreateIniCondFile();
    // The file written by the editors' one save step, with Store's values in the state; false, the
    // refusal shown and the file and state as they were, when the reader or the loader refuses it.
    bool SaveAndTake(const std::string& FullName, const std::function<void()>& Store = {});
    // The save of the conditions shown into FullName (Store first), as the exit writes it.
    EditorSave IniCondSave(const std::string& FullName, const std::function<void()>& Store);
    void CloseByButton();
};

extern TIniCondMenu* IniCondMenu; // created by CreateInitialConditionsForms()

// How the editor is reached, which decides what it starts from.
enum class IniCondOpening {
    Create,  // a new file: the caller has made the conditions nameless
    Current, // the conditions in use, on the compartments the run will have
};
void OpenIniCondMenu(IniCondOpening opening);
