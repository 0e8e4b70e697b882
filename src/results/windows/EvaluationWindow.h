/*
 * Shows how well a simulated run agrees with field measurements, by laying out the same set of
 * chart, value grid and statistics controls for each of three variables. The grids carry data
 * between the steps: observations go in first, the time charts add the simulated value of each
 * observation day, and the scatter charts and statistics then read both from the rows. Handlers
 * receive just the control that fired; private routines take a variable index instead, and a table
 * of pointers ties that index to the controls and state fields of one variable. Periods, tops and
 * origins are plain integers on the form, so a chart can be redrawn from them after a change.
 */
#pragma once
// The evaluation window: the simulation of the current run against the field observation file. For
// canopy cover, biomass and soil water one tab each with a time chart of the simulated values with the
// observations over it, the observation days with their simulated values, and the statistics of
// agreement with a grading and a scatter chart; further a description tab and a field data tab.
//
// Every caller opens it through OpenObsMenu with the run's current day, the biomass produced so far and
// the run text, the run's daily output files closed around it. Shown modally; it changes no shared state.
// Everything is filled once per showing from the shared state, the field observation file and the run's
// evaluation data file; the periods, tops and origins the user changes last until the window closes.
#include "ui/Ui.h"

#include <array>
#include <string>

// The water held by the sampled soil depth Depth (m) at field capacity, wilting point and saturation
// (mm), from the compartments and horizons of the shared state; a compartment cut by Depth counts with its
// share above it. DepthReached: the depth (m) of the compartments walked through, less than Depth when
// the profile ends above it.
void SoilWaterLevelsForDepth(double Depth, double& DepthReached, double& WaterFC, double& WaterWP,
                             double& WaterSAT);

// Columns of the per-variable grids.
inline constexpr int EvalColObserved = 3;
// Columns 3 and 4 both come from the field data: the mean of the samples and the spread around it.
// The spread is needed only for the optional deviation display of the scatter chart, through its
// ShowStDev argument.
inline constexpr int EvalColStDev = 4;
// Filled later than the two columns before it, by the PlotEvaluation routines. Anything that
// compares simulated with observed values must therefore run after the time chart of the same
// variable has been drawn.
inline constexpr int EvalColSimulated = 5;

// Controls are direct members and each takes a pointer to its parent, so a parent has to be
// declared before its children: C++ constructs members in declaration order and destroys them in
// reverse. Moving a panel below the controls placed on it would hand them a parent that is not yet
// constructed. The string given to each control repeats the member name and has to follow it on a
// rename.
class TObsMenu : public ui::Form {
public:
    TObsMenu();

    // Hidden; written by OpenObsMenu.
    ui::Edit EditDayNr{this, "EditDayNr"};
    // The opening call's values travel as the content of controls because FormActivate gets
    // nothing but its sender. They have to be in place before the window is shown.
    ui::Edit EditBmax{this, "EditBmax"};
    ui::Label LabelRunNr{this, "LabelRunNr"};

    // The outer level of pages. The three variable tabs each hold a second page control with plot,
    // values and statistics pages, so a visible chart depends on the page chosen at both levels.
    ui::PageControl PageObs{this, "PageObs"};
    ui::TabSheet TabDescription{&PageObs, "TabDescription"};
    ui::TabSheet TabCC{&PageObs, "TabCC"};
    ui::TabSheet TabBiomass{&PageObs, "TabBiomass"};
    ui::TabSheet TabSWC{&PageObs, "TabSWC"};
    ui::TabSheet TabObs{&PageObs, "TabObs"};

    // Description tab
    ui::Label FileNameLabel{&TabDescription, "FileNameLabel"};
    ui::Edit FileNameEdit{&TabDescription, "FileNameEdit"};
    ui::Image FileImage{&TabDescription, "FileImage"};
    ui::Label LabelDescription{&TabDescription, "LabelDescription"};
    ui::Edit ObsDescriptionEdit{&TabDescription, "ObsDescriptionEdit"};

    // Field data tab
    ui::Label LabelObsDay1{&TabObs, "LabelObsDay1"};
    ui::Label LabelDay1{&TabObs, "LabelDay1"};
    ui::Label LabelDepth{&TabObs, "LabelDepth"};
    ui::Label LabelZsoil{&TabObs, "LabelZsoil"};
    // over the grid: the columns of the date, and the quantity of each pair of mean and deviation columns
    ui::Label LabelObs4{&TabObs, "LabelObs4"};
    ui::Label LabelObs5{&TabObs, "LabelObs5"};
    ui::Label LabelObs6{&TabObs, "LabelObs6"};
    ui::Label LabelObs7{&TabObs, "LabelObs7"};
    // Holds all three variables side by side, mean and deviation in pairs, for every observation
    // day. The per-variable grids are separate because a day may have, say, a canopy cover value
    // but no biomass, and their rows are reduced to the days that count for that variable.
    ui::StringGrid ObservationsGrid{&TabObs, "ObservationsGrid"};

    // TabCC
    ui::PageControl PageControlCC{&TabCC, "PageControlCC"};
    // The controls from here to the end of the canopy cover block recur for biomass and soil water
    // with another suffix. A control added to one block usually needs its counterpart in the other
    // two and a pointer in EvalVariable, or the index-based routines cannot reach it.
    ui::TabSheet TabSheetPlotCC{&PageControlCC, "TabSheetPlotCC"};
    ui::TabSheet TabSheetValuesCC{&PageControlCC, "TabSheetValuesCC"};
    ui::TabSheet TabSheetStatisticsCC{&PageControlCC, "TabSheetStatisticsCC"};
    ui::Label LabelCCmax{&TabSheetPlotCC, "LabelCCmax"};
    ui::Image ImageCC{&TabSheetPlotCC, "ImageCC"};
    ui::Label LabelCCDay1{&TabSheetPlotCC, "LabelCCDay1"};
    ui::Label LabelCCDayN{&TabSheetPlotCC, "LabelCCDayN"};
    ui::Label LabelObsDay1CC{&TabSheetPlotCC, "LabelObsDay1CC"};
    ui::Label LabelDay1CC{&TabSheetPlotCC, "LabelDay1CC"};
    ui::Label LabelDepthCC{&TabSheetPlotCC, "LabelDepthCC"};
    ui::Label LabelZsoilCC{&TabSheetPlotCC, "LabelZsoilCC"};
    ui::Button ScaleButtonCC{&TabSheetPlotCC, "ScaleButtonCC"};
    // Parent of the edit and spin button for the chart's top, so hiding or showing this one panel
    // does the same for both. The period panel and the origin panel work the same way.
    ui::Panel PanelScaleCC{&TabSheetPlotCC, "PanelScaleCC"};
    ui::Edit EditPlotCCmax{&PanelScaleCC, "EditPlotCCmax"};
    ui::SpinButton SpinButtonScaleCC{&PanelScaleCC, "SpinButtonScaleCC"};
    ui::Button RangeButtonCC{&TabSheetPlotCC, "RangeButtonCC"};
    ui::Panel RangePanelCC{&TabSheetPlotCC, "RangePanelCC"};
    // First and last day of the period are each split over a day box, a month box and a year edit.
    // A date is complete only when its three controls are read together, which is why a change in
    // one of them concerns the others too.
    ui::ComboBox ComboD1CC{&RangePanelCC, "ComboD1CC"};
    ui::ComboBox ComboM1CC{&RangePanelCC, "ComboM1CC"};
    ui::Edit EditY1CC{&RangePanelCC, "EditY1CC"};
    ui::ComboBox ComboDNCC{&RangePanelCC, "ComboDNCC"};
    ui::ComboBox ComboMNCC{&RangePanelCC, "ComboMNCC"};
    ui::Edit EditYNCC{&RangePanelCC, "EditYNCC"};
    ui::StringGrid ObservationsGridCC{&TabSheetValuesCC, "ObservationsGridCC"};
    ui::Label LabelNoStatisticsCC{&TabSheetStatisticsCC, "LabelNoStatisticsCC"};
    ui::Panel PanelStatisticsCC{&TabSheetStatisticsCC, "PanelStatisticsCC"};
    // These three reference shapes exist on the canopy cover page only; the biomass and soil water
    // statistics panels have no counterpart.
    ui::Shape ShapeRef1{&PanelStatisticsCC, "ShapeRef1"};
    ui::Shape ShapeRef2{&PanelStatisticsCC, "ShapeRef2"};
    ui::Shape ShapeRef3{&PanelStatisticsCC, "ShapeRef3"};
    ui::Label LabelSetsCC{&PanelStatisticsCC, "LabelSetsCC"};
    ui::Label LabelAvObsTextCC{&PanelStatisticsCC, "LabelAvObsTextCC"};
    ui::Label LabelAvSimTextCC{&PanelStatisticsCC, "LabelAvSimTextCC"};
    ui::Label LabelnCC{&PanelStatisticsCC, "LabelnCC"};
    ui::Label LabelAvObsCC{&PanelStatisticsCC, "LabelAvObsCC"};
    ui::Label LabelAvSimCC{&PanelStatisticsCC, "LabelAvSimCC"};
    ui::Label LabelIndicatorsCC{&PanelStatisticsCC, "LabelIndicatorsCC"};
    ui::Label LabelNamePearsonCC{&PanelStatisticsCC, "LabelNamePearsonCC"};
    ui::Edit EditR2CC{&PanelStatisticsCC, "EditR2CC"};
    // Each indicator has a group of three shapes for its grade, numbered 1 to 3. The order
    // matters, since the Grade routines receive them as S1, S2 and S3.
    ui::Shape ShapeCCr1{&PanelStatisticsCC, "ShapeCCr1"};
    ui::Shape ShapeCCr2{&PanelStatisticsCC, "ShapeCCr2"};
    ui::Shape ShapeCCr3{&PanelStatisticsCC, "ShapeCCr3"};
    ui::Label LabelNameRMSECC{&PanelStatisticsCC, "LabelNameRMSECC"};
    ui::Edit EditRMSECC{&PanelStatisticsCC, "EditRMSECC"};
    ui::Shape ShapeCCS1{&PanelStatisticsCC, "ShapeCCS1"};
    ui::Shape ShapeCCS2{&PanelStatisticsCC, "ShapeCCS2"};
    ui::Shape ShapeCCS3{&PanelStatisticsCC, "ShapeCCS3"};
    ui::Label LabelNameNRMSECC{&PanelStatisticsCC, "LabelNameNRMSECC"};
    ui::Edit EditNRMSECC{&PanelStatisticsCC, "EditNRMSECC"};
    ui::Shape ShapeCCN1{&PanelStatisticsCC, "ShapeCCN1"};
    ui::Shape ShapeCCN2{&PanelStatisticsCC, "ShapeCCN2"};
    ui::Shape ShapeCCN3{&PanelStatisticsCC, "ShapeCCN3"};
    ui::Label LabelNameEFCC{&PanelStatisticsCC, "LabelNameEFCC"};
    ui::Edit EditEFCC{&PanelStatisticsCC, "EditEFCC"};
    ui::Shape ShapeCCE1{&PanelStatisticsCC, "ShapeCCE1"};
    ui::Shape ShapeCCE2{&PanelStatisticsCC, "ShapeCCE2"};
    ui::Shape ShapeCCE3{&PanelStatisticsCC, "ShapeCCE3"};
    ui::Label LabelNameWillmottCC{&PanelStatisticsCC, "LabelNameWillmottCC"};
    ui::Edit EditdCC{&PanelStatisticsCC, "EditdCC"};
    ui::Shape ShapeCCd1{&PanelStatisticsCC, "ShapeCCd1"};
    ui::Shape ShapeCCd2{&PanelStatisticsCC, "ShapeCCd2"};
    ui::Shape ShapeCCd3{&PanelStatisticsCC, "ShapeCCd3"};
    ui::Label LabelObservedCC{&PanelStatisticsCC, "LabelObservedCC"};
    ui::Label LabelR2maxCC{&PanelStatisticsCC, "LabelR2maxCC"};
    ui::Image Image11CC{&PanelStatisticsCC, "Image11CC"};
    // The origin has two labels, as has the top, because both axes of the scatter chart share one
    // range and each axis shows its own ends.
    ui::Label LabelCCmin{&PanelStatisticsCC, "LabelCCmin"};
    ui::Label LabelCCminBis{&PanelStatisticsCC, "LabelCCminBis"};
    ui::Label LabelR2maxCCbis{&PanelStatisticsCC, "LabelR2maxCCbis"};
    ui::Label LabelSimulatedCC{&PanelStatisticsCC, "LabelSimulatedCC"};
    ui::CheckBox CheckBoxStDevCC{&PanelStatisticsCC, "CheckBoxStDevCC"};
    ui::Button ScaleButtonOcc{&PanelStatisticsCC, "ScaleButtonOcc"};
    ui::Panel PanelScaleOcc{&PanelStatisticsCC, "PanelScaleOcc"};
    ui::Label LabelOriginCC{&PanelScaleOcc, "LabelOriginCC"};
    ui::Edit EditCCmin{&PanelScaleOcc, "EditCCmin"};
    ui::SpinButton SpinButtonOcc{&PanelScaleOcc, "SpinButtonOcc"};

    // TabBiomass
    ui::PageControl PageControlB{&TabBiomass, "PageControlB"};
    ui::TabSheet TabSheetPlotB{&PageControlB, "TabSheetPlotB"};
    ui::TabSheet TabSheetValuesB{&PageControlB, "TabSheetValuesB"};
    ui::TabSheet TabSheetStatisticsB{&PageControlB, "TabSheetStatisticsB"};
    ui::Label LabelBmax{&TabSheetPlotB, "LabelBmax"};
    ui::Image ImageB{&TabSheetPlotB, "ImageB"};
    ui::Label LabelBDay1{&TabSheetPlotB, "LabelBDay1"};
    ui::Label LabelBDayN{&TabSheetPlotB, "LabelBDayN"};
    ui::Label LabelObsDay1B{&TabSheetPlotB, "LabelObsDay1B"};
    ui::Label LabelDay1B{&TabSheetPlotB, "LabelDay1B"};
    ui::Label LabelDepthB{&TabSheetPlotB, "LabelDepthB"};
    ui::Label LabelZsoilB{&TabSheetPlotB, "LabelZsoilB"};
    ui::Button ScaleButtonB{&TabSheetPlotB, "ScaleButtonB"};
    ui::Panel PanelScaleB{&TabSheetPlotB, "PanelScaleB"};
    // The biomass top is in whole ton/ha, as the state behind it is an integer.
    ui::Edit EditPlotBmax{&PanelScaleB, "EditPlotBmax"};
    ui::SpinButton SpinButtonScaleB{&PanelScaleB, "SpinButtonScaleB"};
    ui::Button RangeButtonB{&TabSheetPlotB, "RangeButtonB"};
    ui::Panel RangePanelB{&TabSheetPlotB, "RangePanelB"};
    ui::ComboBox ComboD1B{&RangePanelB, "ComboD1B"};
    ui::ComboBox ComboM1B{&RangePanelB, "ComboM1B"};
    ui::Edit EditY1B{&RangePanelB, "EditY1B"};
    ui::ComboBox ComboDNB{&RangePanelB, "ComboDNB"};
    ui::ComboBox ComboMNB{&RangePanelB, "ComboMNB"};
    ui::Edit EditYNB{&RangePanelB, "EditYNB"};
    ui::StringGrid ObservationsGridB{&TabSheetValuesB, "ObservationsGridB"};
    ui::Label LabelNoStatisticsB{&TabSheetStatisticsB, "LabelNoStatisticsB"};
    ui::Panel PanelStatisticsB{&TabSheetStatisticsB, "PanelStatisticsB"};
    ui::Label LabelSetsB{&PanelStatisticsB, "LabelSetsB"};
    ui::Label LabelAvObsTextB{&PanelStatisticsB, "LabelAvObsTextB"};
    ui::Label LabelAvSimTextB{&PanelStatisticsB, "LabelAvSimTextB"};
    ui::Label LabelnB{&PanelStatisticsB, "LabelnB"};
    ui::Label LabelAvObsB{&PanelStatisticsB, "LabelAvObsB"};
    ui::Label LabelAvSimB{&PanelStatisticsB, "LabelAvSimB"};
    ui::Label LabelIndicatorsB{&PanelStatisticsB, "LabelIndicatorsB"};
    ui::Label LabelNamePearsonB{&PanelStatisticsB, "LabelNamePearsonB"};
    ui::Edit EditR2B{&PanelStatisticsB, "EditR2B"};
    ui::Shape ShapeBr1{&PanelStatisticsB, "ShapeBr1"};
    ui::Shape ShapeBr2{&PanelStatisticsB, "ShapeBr2"};
    ui::Shape ShapeBr3{&PanelStatisticsB, "ShapeBr3"};
    ui::Label LabelNameRMSEB{&PanelStatisticsB, "LabelNameRMSEB"};
    ui::Edit EditRMSEB{&PanelStatisticsB, "EditRMSEB"};
    ui::Shape ShapeBS1{&PanelStatisticsB, "ShapeBS1"};
    ui::Shape ShapeBS2{&PanelStatisticsB, "ShapeBS2"};
    ui::Shape ShapeBS3{&PanelStatisticsB, "ShapeBS3"};
    ui::Label LabelNameNRMSEB{&PanelStatisticsB, "LabelNameNRMSEB"};
    ui::Edit EditNRMSEB{&PanelStatisticsB, "EditNRMSEB"};
    ui::Shape ShapeBN1{&PanelStatisticsB, "ShapeBN1"};
    ui::Shape ShapeBN2{&PanelStatisticsB, "ShapeBN2"};
    ui::Shape ShapeBN3{&PanelStatisticsB, "ShapeBN3"};
    ui::Label LabelNameEFB{&PanelStatisticsB, "LabelNameEFB"};
    ui::Edit EditEFB{&PanelStatisticsB, "EditEFB"};
    ui::Shape ShapeBE1{&PanelStatisticsB, "ShapeBE1"};
    ui::Shape ShapeBE2{&PanelStatisticsB, "ShapeBE2"};
    ui::Shape ShapeBE3{&PanelStatisticsB, "ShapeBE3"};
    ui::Label LabelNameWillmottB{&PanelStatisticsB, "LabelNameWillmottB"};
    ui::Edit EditdB{&PanelStatisticsB, "EditdB"};
    ui::Shape ShapeBd1{&PanelStatisticsB, "ShapeBd1"};
    ui::Shape ShapeBd2{&PanelStatisticsB, "ShapeBd2"};
    ui::Shape ShapeBd3{&PanelStatisticsB, "ShapeBd3"};
    ui::Label LabelObservedB{&PanelStatisticsB, "LabelObservedB"};
    ui::Label LabelR2maxB{&PanelStatisticsB, "LabelR2maxB"};
    ui::Image Image11B{&PanelStatisticsB, "Image11B"};
    ui::Label LabelBmin{&PanelStatisticsB, "LabelBmin"};
    ui::Label LabelBminBis{&PanelStatisticsB, "LabelBminBis"};
    ui::Label LabelR2maxBbis{&PanelStatisticsB, "LabelR2maxBbis"};
    ui::Label LabelSimulatedB{&PanelStatisticsB, "LabelSimulatedB"};
    ui::CheckBox CheckBoxStDevB{&PanelStatisticsB, "CheckBoxStDevB"};
    ui::Button ScaleButtonOb{&PanelStatisticsB, "ScaleButtonOb"};
    ui::Panel PanelScaleOb{&PanelStatisticsB, "PanelScaleOb"};
    ui::Label LabelOriginB{&PanelScaleOb, "LabelOriginB"};
    ui::Edit EditBmin{&PanelScaleOb, "EditBmin"};
    ui::SpinButton SpinButtonOb{&PanelScaleOb, "SpinButtonOb"};

    // TabSWC
    ui::PageControl PageControlSWC{&TabSWC, "PageControlSWC"};
    ui::TabSheet TabSheetPlotSWC{&PageControlSWC, "TabSheetPlotSWC"};
    // The soil water pages follow the same pattern as the other two variables. What they have in
    // addition is on the plot page: the three water level labels and the warning panel.
    ui::TabSheet TabSheetValuesSWC{&PageControlSWC, "TabSheetValuesSWC"};
    ui::TabSheet TabSheetStatisticsSWC{&PageControlSWC, "TabSheetStatisticsSWC"};
    ui::Label LabelSWCmax{&TabSheetPlotSWC, "LabelSWCmax"};
    ui::Image ImageSWC{&TabSheetPlotSWC, "ImageSWC"};
    ui::Label LabelSWCDay1{&TabSheetPlotSWC, "LabelSWCDay1"};
    ui::Label LabelSWCDayN{&TabSheetPlotSWC, "LabelSWCDayN"};
    ui::Label LabelObsDay1SWC{&TabSheetPlotSWC, "LabelObsDay1SWC"};
    ui::Label LabelDay1SWC{&TabSheetPlotSWC, "LabelDay1SWC"};
    ui::Label LabelDepthSWC{&TabSheetPlotSWC, "LabelDepthSWC"};
    ui::Label LabelZsoilSWC{&TabSheetPlotSWC, "LabelZsoilSWC"};
    ui::Button ScaleButtonSWC{&TabSheetPlotSWC, "ScaleButtonSWC"};
    ui::Panel PanelScaleSWC{&TabSheetPlotSWC, "PanelScaleSWC"};
    ui::Edit EditPlotSWCmax{&PanelScaleSWC, "EditPlotSWCmax"};
    ui::SpinButton SpinButtonScaleSWC{&PanelScaleSWC, "SpinButtonScaleSWC"};
    ui::Button RangeButtonSWC{&TabSheetPlotSWC, "RangeButtonSWC"};
    ui::Panel RangePanelSWC{&TabSheetPlotSWC, "RangePanelSWC"};
    ui::ComboBox ComboD1SWC{&RangePanelSWC, "ComboD1SWC"};
    ui::ComboBox ComboM1SWC{&RangePanelSWC, "ComboM1SWC"};
    ui::Edit EditY1SWC{&RangePanelSWC, "EditY1SWC"};
    ui::ComboBox ComboDNSWC{&RangePanelSWC, "ComboDNSWC"};
    ui::ComboBox ComboMNSWC{&RangePanelSWC, "ComboMNSWC"};
    ui::Edit EditYNSWC{&RangePanelSWC, "EditYNSWC"};
    // Saturation, field capacity and wilting point in mm over the sampled depth, the quantities
    // SoilWaterLevelsForDepth returns. With compartments of 0.10 m and a sampled depth of 0.25 m,
    // the first two count in full and the third for half. Levels and observations are comparable
    // only when they refer to the same depth.
    ui::Label LabelSATmm{&TabSheetPlotSWC, "LabelSATmm"};
    ui::Label LabelFCmm{&TabSheetPlotSWC, "LabelFCmm"};
    ui::Label LabelPWPmm{&TabSheetPlotSWC, "LabelPWPmm"};
    ui::Panel WarningPanel{&TabSheetPlotSWC, "WarningPanel"};
    ui::Label LabelWarning1{&WarningPanel, "LabelWarning1"};
    ui::Label LabelWarning2{&WarningPanel, "LabelWarning2"};
    ui::Label LabelWarning3{&WarningPanel, "LabelWarning3"};
    // The sampled depth can be greater than the depth of the soil profile. SoilWaterLevelsForDepth
    // reports that through DepthReached: for a sampled depth of 1.20 m and compartments ending at
    // 1.00 m it gives 1.00, and the levels then cover less soil than the field samples.
    ui::Label LabelZsoilSim{&WarningPanel, "LabelZsoilSim"};
    ui::StringGrid ObservationsGridSWC{&TabSheetValuesSWC, "ObservationsGridSWC"};
    ui::Label LabelNoStatisticsSWC{&TabSheetStatisticsSWC, "LabelNoStatisticsSWC"};
    ui::Panel PanelStatisticsSWC{&TabSheetStatisticsSWC, "PanelStatisticsSWC"};
    ui::Label LabelSetsSWC{&PanelStatisticsSWC, "LabelSetsSWC"};
    ui::Label LabelAvObsTextSWC{&PanelStatisticsSWC, "LabelAvObsTextSWC"};
    ui::Label LabelAvSimTextSWC{&PanelStatisticsSWC, "LabelAvSimTextSWC"};
    ui::Label LabelnSWC{&PanelStatisticsSWC, "LabelnSWC"};
    ui::Label LabelAvObsSWC{&PanelStatisticsSWC, "LabelAvObsSWC"};
    ui::Label LabelAvSimSWC{&PanelStatisticsSWC, "LabelAvSimSWC"};
    ui::Label LabelIndicatorsSWC{&PanelStatisticsSWC, "LabelIndicatorsSWC"};
    ui::Label LabelNamePearsonSWC{&PanelStatisticsSWC, "LabelNamePearsonSWC"};
    ui::Edit EditR2SWC{&PanelStatisticsSWC, "EditR2SWC"};
    ui::Shape ShapeSWCr1{&PanelStatisticsSWC, "ShapeSWCr1"};
    ui::Shape ShapeSWCr2{&PanelStatisticsSWC, "ShapeSWCr2"};
    ui::Shape ShapeSWCr3{&PanelStatisticsSWC, "ShapeSWCr3"};
    ui::Label LabelNameRMSESWC{&PanelStatisticsSWC, "LabelNameRMSESWC"};
    ui::Edit EditRMSESWC{&PanelStatisticsSWC, "EditRMSESWC"};
    ui::Shape ShapeSWCS1{&PanelStatisticsSWC, "ShapeSWCS1"};
    ui::Shape ShapeSWCS2{&PanelStatisticsSWC, "ShapeSWCS2"};
    ui::Shape ShapeSWCS3{&PanelStatisticsSWC, "ShapeSWCS3"};
    ui::Label LabelNameNRMSESWC{&PanelStatisticsSWC, "LabelNameNRMSESWC"};
    ui::Edit EditNRMSESWC{&PanelStatisticsSWC, "EditNRMSESWC"};
    ui::Shape ShapeSWCN1{&PanelStatisticsSWC, "ShapeSWCN1"};
    ui::Shape ShapeSWCN2{&PanelStatisticsSWC, "ShapeSWCN2"};
    ui::Shape ShapeSWCN3{&PanelStatisticsSWC, "ShapeSWCN3"};
    ui::Label LabelNameEFSWC{&PanelStatisticsSWC, "LabelNameEFSWC"};
    ui::Edit EditEFSWC{&PanelStatisticsSWC, "EditEFSWC"};
    ui::Shape ShapeSWCE1{&PanelStatisticsSWC, "ShapeSWCE1"};
    ui::Shape ShapeSWCE2{&PanelStatisticsSWC, "ShapeSWCE2"};
    ui::Shape ShapeSWCE3{&PanelStatisticsSWC, "ShapeSWCE3"};
    ui::Label LabelNameWillmottSWC{&PanelStatisticsSWC, "LabelNameWillmottSWC"};
    ui::Edit EditdSWC{&PanelStatisticsSWC, "EditdSWC"};
    ui::Shape ShapeSWCd1{&PanelStatisticsSWC, "ShapeSWCd1"};
    ui::Shape ShapeSWCd2{&PanelStatisticsSWC, "ShapeSWCd2"};
    ui::Shape ShapeSWCd3{&PanelStatisticsSWC, "ShapeSWCd3"};
    ui::Label LabelObservedSWC{&PanelStatisticsSWC, "LabelObservedSWC"};
    ui::Label LabelR2maxSWC{&PanelStatisticsSWC, "LabelR2maxSWC"};
    ui::Image Image11SWC{&PanelStatisticsSWC, "Image11SWC"};
    ui::Label LabelSWCmin{&PanelStatisticsSWC, "LabelSWCmin"};
    ui::Label LabelSWCminBis{&PanelStatisticsSWC, "LabelSWCminBis"};
    ui::Label LabelR2maxSWCbis{&PanelStatisticsSWC, "LabelR2maxSWCbis"};
    ui::Label LabelSimulatedSWC{&PanelStatisticsSWC, "LabelSimulatedSWC"};
    ui::CheckBox CheckBoxStDevSWC{&PanelStatisticsSWC, "CheckBoxStDevSWC"};
    ui::Button ScaleButtonOswc{&PanelStatisticsSWC, "ScaleButtonOswc"};
    ui::Panel PanelScaleOswc{&PanelStatisticsSWC, "PanelScaleOswc"};
    ui::Label LabelOriginSWC{&PanelScaleOswc, "LabelOriginSWC"};
    ui::Edit EditSWCmin{&PanelScaleOswc, "EditSWCmin"};
    ui::SpinButton SpinButtonOswc{&PanelScaleOswc, "SpinButtonOswc"};

    ui::Button OKButton{this, "OKButton"};

    // Window state.
    int EvalObsDay1 = 1;
    // In metres, the unit SoilWaterLevelsForDepth expects for its Depth argument.
    double EvalObsDepth = 0.0;
    int LastSimulatedDay = 0;
    // Each variable has its own pair of days, so narrowing the period of one chart leaves the
    // other two as they are. The zeros stand only until the window is filled.
    int CCFromDay = 0, CCToDay = 0, BFromDay = 0, BToDay = 0, SWCFromDay = 0, SWCToDay = 0;
    // Tops of the time charts in the unit of each variable. These are starting values; for biomass
    // the opening call leads to a top of at least 2, so the 1 here is not what a user sees.
    int CCPlotMax = 100, BPlotMax = 1, SWCPlotMax = 10;
    // Kept apart from the time chart tops because the statistics routines recompute these through
    // their reference parameter, whereas the time chart tops follow the user's edits and spin
    // buttons.
    int CCScatterMax = 10, BScatterMax = 1, SWCScatterMax = 10;
    // Lower end of both scatter axes. Raising it spreads out points that lie close together:
    // values between 60 and 80 fill only a quarter of a chart from 0 to 80, but half of one from
    // 40 to 80.
    int CCScatterOrigin = 0, BScatterOrigin = 0, SWCScatterOrigin = 0;

    // Handlers.
    void FormActivate(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);
    void PageObsChange(ui::Control& sender);
    void ScaleButtonCCClick(ui::Control& sender);
    void ScaleButtonBClick(ui::Control& sender);
    void ScaleButtonSWCClick(ui::Control& sender);
    void SpinButtonScaleCCDownClick(ui::Control& sender);
    void SpinButtonScaleCCUpClick(ui::Control& sender);
    void SpinButtonScaleBDownClick(ui::Control& sender);
    void SpinButtonScaleBUpClick(ui::Control& sender);
    void SpinButtonScaleSWCDownClick(ui::Control& sender);
    void SpinButtonScaleSWCUpClick(ui::Control& sender);
    void EditPlotCCmaxClick(ui::Control& sender);
    void EditPlotBmaxClick(ui::Control& sender);
    void EditPlotSWCmaxClick(ui::Control& sender);
    // One handler serves the three edits, so it has to find the variable from its sender. Edits
    // are taken up on leaving them or on a key, not at each change of the text: typing 120 must
    // not first rescale the chart to 1 and then to 12.
    void EditPlotCCmaxExit(ui::Control& sender); // the three top edits
    // The key comes by reference, so a handler can alter what the caller sees of it after the
    // call.
    void EditPlotCCmaxKeyDown(ui::Control& sender, int& key);
    void RangeButtonCCClick(ui::Control& sender);
    void RangeButtonBClick(ui::Control& sender);
    void RangeButtonSWCClick(ui::Control& sender);
    void ComboD1CCChange(ui::Control& sender); // the day and month boxes of the three period panels
    // As with the tops, a year counts once it is complete. While 2014 is being typed the text
    // passes through 2, 20 and 201, none of which is a year to draw from.
    void EditY1CCExit(ui::Control& sender);    // the six year edits
    void EditY1CCKeyDown(ui::Control& sender, int& key);
    void EditY1CCClick(ui::Control& sender);
    void EditYNCCClick(ui::Control& sender);
    void EditY1BClick(ui::Control& sender);
    void EditYNBClick(ui::Control& sender);
    void EditY1SWCClick(ui::Control& sender);
    void EditYNSWCClick(ui::Control& sender);
    void ScaleButtonOccClick(ui::Control& sender);
    void ScaleButtonObClick(ui::Control& sender);
    void ScaleButtonOswcClick(ui::Control& sender);
    void EditCCminClick(ui::Control& sender);
    void EditBminClick(ui::Control& sender);
    void EditSWCminClick(ui::Control& sender);
    void EditCCminExit(ui::Control& sender); // the three origin edits
    // Serves all three origin edits, with the sender telling which one.
    void EditCCminKeyDown(ui::Control& sender, int& key);
    void SpinButtonOccDownClick(ui::Control& sender);
    void SpinButtonOccUpClick(ui::Control& sender);
    void SpinButtonObDownClick(ui::Control& sender);
    void SpinButtonObUpClick(ui::Control& sender);
    void SpinButtonOswcDownClick(ui::Control& sender);
    void SpinButtonOswcUpClick(ui::Control& sender);
    void CheckBoxStDevCCClick(ui::Control& sender);
    void CheckBoxStDevBClick(ui::Control& sender);
    void CheckBoxStDevSWCClick(ui::Control& sender);

    // Routines.
    void SetObsMenuCaptions();
    void PrepareEvaluationWindow();
    void LoadEvaluationObservations();
    void PrepareEvaluationGrids(int Rows);
    void PrepareVariableGrid(ui::StringGrid& Grid, int Rows);
    void WriteVariableHeadings(ui::StringGrid& Grid);
    void LoadObservationsForEvaluation();
    void FillCCGrid();
    void FillBiomassGrid();
    void FillSWCGrid();
    // Clears the day number of the rows of Grid without an observed value and moves the others up; the
    // grid keeps the rows that have one. Returns their number.
    int KeepObservedRows(ui::StringGrid& Grid);
    int CompactVariableGrid(ui::StringGrid& Grid);
    std::string EvaluationDateText(int DayNr) const;
    // Splits one day number over the three controls of a period date. Setting controls from code
    // may raise the same change events as a user's choice, so callers should keep that in mind
    // when several dates are set in a row.
    void ShowRangeDate(int DayNr, ui::ComboBox& DayBox, ui::ComboBox& MonthBox, ui::Edit& YearEdit);
    // Takes the edit by reference and returns nothing, so its outcome can only show in the edit or
    // in the form's state.
    void CheckRangeYear(ui::Edit& YearEdit);
    void ShowEvaluationDepth();

    // Time charts: draw on ImageCC, ImageB, ImageSWC for the period and top, and put the simulated value
    // of every observation day into column 5 of the variable's grid.
    void PlotEvaluationCC(int PlotMax, int FromDay, int ToDay);
    // The simulated values are needed for every observation day, also for days outside FromDay to
    // ToDay; otherwise zooming in on a short period would change the statistics.
    void PlotEvaluationBiomass(int PlotMax, int FromDay, int ToDay);
    void PlotEvaluationSWC(int PlotMax, int FromDay, int ToDay);
    // Scatter chart of simulated (horizontal) against observed (vertical) values of the grid's rows.
    void DrawSimulatedVersusObserved(ui::Image& Image, const ui::StringGrid& Grid, int Origin, bool ShowStDev,
                                     int Top);
    // Statistics pages; the scatter top is recomputed.
    void ShowStatisticsCC(int& ScatterMax);
    // ScatterMax is an output: the caller's variable is overwritten, so a value set before the
    // call does not last. The scatter chart has to be drawn with the new value.
    void ShowStatisticsBiomass(int& ScatterMax);
    void ShowStatisticsSWC(int& ScatterMax);
    // The four Grade routines share one signature so that ShowIndicator can take any of them as a
    // member pointer. Changing the parameters of one means changing all four and the pointer type.
    void GradePearsonR(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3, double Value);
    // Runs the other way from the other three grades: a normalised error is better when lower,
    // while r, EF and d are better when higher. For observations 2, 4, 6 and simulated 2, 4, 5,
    // the usual definitions give an RMSE of about 0.58, which is about 14 % of the mean of 4.
    void GradeNRMSE(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3, double Value);
    // EF has 1 as its upper end but no lower end, so negative values must be graded too. With
    // observations 2, 4, 6 the squared deviations from the mean add up to 8; simulated 2, 4, 5
    // leaves an error of 1 and gives 1 - 1/8 = 0.875, while simulating 4 each day gives 0.
    void GradeEF(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3, double Value);
    void GradeWillmottD(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3, double Value);
    // Static, as it works on its two arguments alone; the source is const and only the target
    // changes.
    static void CopyGradeShape(const ui::Shape& Source, ui::Shape& Target);

    // The rows of observations in each per-variable grid (CC, B, SWC).
    std::array<int, 3> ObservedRows{};

private:
    // One row of the table that lets a single routine serve all three variables. It owns nothing:
    // the pointers refer to members of the form and are valid as long as the form exists.
    struct EvalVariable {
        int Kind = 0;
        ui::TabSheet *Tab, *PlotPage, *ValuesPage, *StatisticsPage;
        ui::PageControl* Pages;
        ui::Image *Chart, *Scatter;
        ui::Label *TopLabel, *Day1Label, *DayNLabel, *ObsDay1Caption, *ObsDay1Label, *DepthCaption,
            *DepthLabel;
        ui::Button *ScaleButton, *RangeButton, *OriginButton;
        ui::Panel *ScalePanel, *RangePanel, *StatisticsPanel, *OriginPanel;
        ui::Edit *TopEdit, *Y1, *YN, *R, *RMSE, *NRMSE, *EF, *D, *OriginEdit;
        ui::SpinButton *TopSpin, *OriginSpin;
        ui::ComboBox *D1, *M1, *DN, *MN;
        ui::StringGrid* Grid;
        ui::Label *NoStatistics, *SetsCaption, *AvObsCaption, *AvSimCaption, *n, *AvObs, *AvSim, *Indicators;
        ui::Label *NameR, *NameRMSE, *NameNRMSE, *NameEF, *NameD, *ObservedAxis, *SimulatedAxis;
        ui::Label *ScatterTop, *ScatterTopBis, *OriginLabel, *OriginLabelBis, *OriginCaption;
        ui::CheckBox* StDev;
        // Three shapes per indicator in the order of the Grade parameters; element 0 is the first
        // shape.
        std::array<ui::Shape*, 3> ShapesR, ShapesS, ShapesN, ShapesE, ShapesD;
        // Pointers to the state, not copies of it. A write through the table is seen at once by
        // code that uses the named field directly, and the other way round.
        int *FromDay, *ToDay, *PlotMax, *ScatterMax, *ScatterOrigin;
    };
    // The empty braces make every pointer null at construction, so the table has to be filled
    // before any routine that takes an index v is called. Because it points into the form itself,
    // a copied form would still refer to the controls of the original.
    std::array<EvalVariable, 3> Vars{};
    bool newShowing_ = false;
    // Setting a check box from code can raise its click event. The flag lets a handler tell that
    // from a click by the user, whose choice calls for a redraw.
    bool activating_ = false; // the check boxes are set while the window is filled

    // Turns the sender of an event into the index v that the routines below take. A control that
    // is in none of the three groups has no variable, so only handlers of per-variable controls
    // have a use for it.
    int VariableOf(const ui::Control& sender) const;
    std::string RunText() const;
    bool Simulated() const;
    // The day of the run on which the observation of day dayNr of the field data lies, as the run compared
    // it (field data not linked to a year lie in the run's years).
    int ObservedDate(int dayNr) const;
    int TopLimit(int v) const;
    std::string TopUnit(int v) const;
    // The opening top for biomass looks at the simulated amount only. With 5.3 ton/ha produced it
    // starts at 6, and an observation of 7.1 would lie above the chart.
    void RaiseTopAboveObservations(int v);
    void ShowTopLabel(int v);
    void ShowPeriodLabels(int v);
    void PlotEvaluation(int v, int PlotMax, int FromDay, int ToDay);
    void DrawVariable(int v);
    // The index-based form of the three public statistics routines, with the same output parameter
    // for the scatter top.
    void ShowStatistics(int v, int& ScatterMax);
    void DrawScatter(int v);
    void ScaleButtonClick(int v);
    // The step carries the direction in its sign, so the up and down handlers of a variable can
    // share this routine.
    void SpinTop(int v, int step);
    void RangeButtonClick(int v);
    void ScaleOriginClick(int v);
    // Takes a direction instead of a step, unlike SpinTop. The origin has to stay below the
    // scatter top, since the two together are the range both axes are scaled by.
    void SpinOrigin(int v, bool up);
    void ApplyTopEdit(ui::Edit& edit);
    void ApplyOriginEdit(ui::Edit& edit);
    // Accepts any control, because the day and month boxes and the year edits are of different
    // types; the sender decides which period is concerned.
    void ApplyRangeControls(ui::Control& sender);
    // Held is passed apart from Value because an indicator can lack a value: r and EF divide by
    // the spread of the observations, which is zero for a single observation or for equal ones.
    // Grade is called on this form through the member pointer and works on the three shapes of the
    // same indicator.
    void ShowIndicator(ui::Edit& Edit, const std::array<ui::Shape*, 3>& Shapes, bool Held, double Value,
                       int Decimals, void (TObsMenu::*Grade)(ui::Shape&, ui::Shape&, ui::Shape&, double));
    void PlaceGradeShapes(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3);
    void LayOut();
    void Bind();
    void WireEvents();
};

// A plain global pointer, so nothing may go through it before CreateResultsForms() has run.
extern TObsMenu* ObsMenu; // created by CreateResultsForms()

// Shows the window modally for the run headed "** Run number:" + runText (right-aligned in 3 characters)
// on its day currentDayNr (the days before it simulated), with `biomass` (ton/ha) produced so far. The
// biomass chart's top starts at the whole number above it, 2 ton/ha at least.
void OpenObsMenu(int currentDayNr, double biomass, const std::string& runText);
