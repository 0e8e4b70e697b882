/*
 * Ties a large set of controls to one working copy of the profile, work_, from which the drawing
 * routines take their numbers rather than from the texts in the edit fields. DrawSoilProfile lays
 * out the table rows and colour bands, while ShowHorizonRow sizes the retention and penetrability
 * bars and relies on the total depth and on the bar of the horizon above. The capillary-rise plot
 * goes through ChartProfile, which hands the needed part of the copy to chart code that knows
 * nothing of this window. The shared Crop and ProgramSettings supply the rooting depth and the
 * evaporation depth.
 */
#pragma once
// The soil profile editor: description, horizons (thickness, water retention, Ksat, penetrability,
// gravel, capillary-rise calibration) and soil surface (REW, CN) of the current soil, edited on a private
// working copy and stored into SoilProfile / SoilHorizons and the ".SOL" file when the user saves.
//
// Opening it: every opener only shows it modally (SoilNewMenu->ShowModal()); it reads everything from the
// shared state when it is shown. Horizon i uses element [i - 1] of the per-horizon control arrays, whose
// controls are named with the number ("EditWP1" .. "EditWP5").
#include "core/Global.h"
#include "environment/SaveEdited.h"
#include "soil/windows/SoilUnitCharts.h"
#include "ui/Ui.h"

#include <array>
#include <string>

// Must equal SoilChartHorizons: ChartProfile assigns the working copy's arrays to the chart's
// arrays, and std::array assigns only between equal sizes. FiveControls also spells out five
// elements, so a change of this number has to be carried through there as well.
inline constexpr int NrHorizonRows = 5;

// The editor's working copy; horizon i is element [i - 1].
struct rep_SoilWorkingCopy {
    // The drawing routines take their number of horizons from NrSoilLayers, not from this field.
    int ShownNrSoilLayers = 1;                     // horizons whose rows are laid out
    // DrawSoilProfile, ShowRestrictedRootingDepth and PlaceHorizonRow index five-element arrays
    // with horizon numbers up to this count and do not check it, so the range must hold before
    // they are called. The chart routines clamp it for themselves.
    int NrSoilLayers = 1;                          // horizons being edited, 1..5
    // Thickness of the horizon, not the depth of its bottom. Tops and bottoms are found by adding
    // up from the surface: 0.50 and 0.70 put horizon 2 between 0.50 m and 1.20 m. A change here
    // therefore shifts every deeper horizon.
    std::array<double, NrHorizonRows> Thickness{}; // m
    std::array<double, NrHorizonRows> SAT{};       // vol%
    std::array<double, NrHorizonRows> FC{};        // vol%
    std::array<double, NrHorizonRows> WP{};        // vol%
    std::array<double, NrHorizonRows> Tau{};       // follows Ksat at every refresh
    std::array<double, NrHorizonRows> Ksat{};      // mm/day
    // Handed with CRb and Ksat of the same horizon to the rise calculation, so the three must
    // belong together when the plot is redrawn.
    std::array<double, NrHorizonRows> CRa{};       // capillary-rise parameters in use
    std::array<double, NrHorizonRows> CRb{};
    // ChartProfile passes neither this factor nor a multiplied Ksat to the plot. A new factor
    // therefore shows in the curve only after CRa and CRb have been changed to match it.
    std::array<double, NrHorizonRows> CRKsatFactor{}; // calibration multiplier of Ksat, 0.01..5.0
    // Exactly 100 means that roots are not hindered. Any other value, even 99, is drawn as a
    // restrictive horizon.
    std::array<int, NrHorizonRows> Penetrability{};   // %
    std::array<int, NrHorizonRows> GravelMass{};      // mass %
    std::array<int, NrHorizonRows> SoilClass{};       // 1 sandy, 2 loamy, 3 sandy clayey, 4 silty clayey
    // Sum of the thicknesses of the horizons in use. ShowHorizonRow divides by it to scale the
    // retention bars, so it must be up to date and above zero before that routine runs.
    double TotalDepth = 0.0;                          // m
    // The plot covers 0 to 5 m, so the default of 4.0 puts the water table at four fifths of its
    // height. At 5 m or deeper the groundwater band is hidden, but the rise is still calculated
    // from the true depth.
    double GwtDepthForPlot = 4.0;                     // m, only for the capillary-rise plot
    std::array<std::string, NrHorizonRows> HorizonName;
    std::array<ui::TColor, NrHorizonRows> HorizonColour = DefaultHorizonColours;
    int HydrologicGroup = 1; // 1..4 (A..D) of the top horizon
};

// Five controls of one kind, named stem + "1" .. stem + "5", in one parent or in the five given parents.
template <class T> std::array<T, NrHorizonRows> FiveControls(ui::Control* parent, const std::string& stem) {
    // The braces build each control directly in its array slot, and the returned array becomes the
    // class member itself (guaranteed since C++17). No control is copied or moved, so its address
    // holds from construction on and can be given to children as their parent.
    return {T{parent, stem + "1"}, T{parent, stem + "2"}, T{parent, stem + "3"}, T{parent, stem + "4"},
            T{parent, stem + "5"}};
}
// Chosen when the first argument is an array of controls instead of a single pointer; P is deduced
// and only T is written in the call. Control i goes into parent i. The addresses of the array's
// elements are used, so the parents must already be constructed and must stay in place.
template <class T, class P>
std::array<T, NrHorizonRows> FiveControls(std::array<P, NrHorizonRows>& parents, const std::string& stem) {
    return {T{&parents[0], stem + "1"}, T{&parents[1], stem + "2"}, T{&parents[2], stem + "3"},
            T{&parents[3], stem + "4"}, T{&parents[4], stem + "5"}};
}

// The order of the members is part of the design. Members are constructed in the order of
// declaration and receive the address of their parent, so a parent has to stand above its
// children, as GroupBoxCR stands above ShapeCRColour. Destruction runs in reverse, which removes
// the children before the parent they point to. Keep this when adding or moving a control.
class TSoilNewMenu : public ui::Form {
public:
    TSoilNewMenu();

    // Passing "this" is possible here because the ui::Form base is fully constructed before the
    // first member.
    ui::PageControl PageControlSoilProfile{this, "PageControlSoilProfile"};

    // Description page.
    ui::TabSheet TabSheetDescr{&PageControlSoilProfile, "TabSheetDescr"};
    ui::Label LabelFile{&TabSheetDescr, "LabelFile"};
    ui::Edit FileNameEdit{&TabSheetDescr, "FileNameEdit"};
    ui::Label LabelDescription{&TabSheetDescr, "LabelDescription"};
    ui::Edit ProfDescriptionEdit{&TabSheetDescr, "ProfDescriptionEdit"};

    // Horizons page: the horizon table.
    ui::TabSheet TabSheetHor{&PageControlSoilProfile, "TabSheetHor"};
    ui::Label LabelHorizonHead{&TabSheetHor, "LabelHorizonHead"};
    ui::Label LabelDescrHead{&TabSheetHor, "LabelDescrHead"};
    ui::Label LabelThicknessHead{&TabSheetHor, "LabelThicknessHead"};
    ui::Label LabelThicknessUnit{&TabSheetHor, "LabelThicknessUnit"};
    ui::Label LabelTAWHead{&TabSheetHor, "LabelTAWHead"};
    ui::Label LabelTAWUnit{&TabSheetHor, "LabelTAWUnit"};
    // The first of the eighteen controls that make up a horizon's row across the table and the
    // three characteristics tabs. DrawSoilProfile hides them for horizons 2 to 5 and
    // PlaceHorizonRow shows them again for the horizons in use; a new column must be added to the
    // lists in both routines, or it stays out of step with its row.
    std::array<ui::Label, NrHorizonRows> LabelNr = FiveControls<ui::Label>(&TabSheetHor, "LabelNr");
    std::array<ui::Edit, NrHorizonRows> EditL = FiveControls<ui::Edit>(&TabSheetHor, "EditL");
    // PlaceHorizonRow rewrites this text from the working copy with two decimals. A typed
    // thickness has to be read into the copy before the profile is redrawn, otherwise the redraw
    // replaces it with the old value.
    std::array<ui::Edit, NrHorizonRows> EditD = FiveControls<ui::Edit>(&TabSheetHor, "EditD");
    std::array<ui::Label, NrHorizonRows> LabelTAW = FiveControls<ui::Label>(&TabSheetHor, "LabelTAW");
    std::array<ui::Button, NrHorizonRows> Lib = FiveControls<ui::Button>(&TabSheetHor, "Lib");
    ui::Label TotalDepthLabel{&TabSheetHor, "TotalDepthLabel"};
    ui::Label LabelSelectFromList{&TabSheetHor, "LabelSelectFromList"};
    ui::Button UpdateButton{&TabSheetHor, "UpdateButton"};
    ui::GroupBox GroupBoxNumber{&TabSheetHor, "GroupBoxNumber"};
    ui::Label LabelSoilHorizons{&GroupBoxNumber, "LabelSoilHorizons"};
    ui::ComboBox LayerBox{&GroupBoxNumber, "LayerBox"};
    ui::GroupBox GroupBoxPlot{&TabSheetHor, "GroupBoxPlot"};
    ui::Button PlotSelection{&GroupBoxPlot, "PlotSelection"};
    ui::ComboBox ComboBoxPlotSelection{&GroupBoxPlot, "ComboBoxPlotSelection"};

    // Horizons page: the characteristics of each horizon.
    ui::Label LabelCharacteristics{&TabSheetHor, "LabelCharacteristics"};
    ui::PageControl PageControlCharac{&TabSheetHor, "PageControlCharac"};
    ui::TabSheet TabHydro{&PageControlCharac, "TabHydro"};
    ui::Label LabelRetention{&TabHydro, "LabelRetention"};
    ui::Label LabelFineSoil{&TabHydro, "LabelFineSoil"};
    ui::Label LabelHydraulic{&TabHydro, "LabelHydraulic"};
    ui::Label LabelConductivity{&TabHydro, "LabelConductivity"};
    ui::Label LabelPWP{&TabHydro, "LabelPWP"};
    ui::Label LabelFC{&TabHydro, "LabelFC"};
    ui::Label LabelSAT{&TabHydro, "LabelSAT"};
    ui::Label LabelVolPercent{&TabHydro, "LabelVolPercent"};
    ui::Label LabelKsat{&TabHydro, "LabelKsat"};
    ui::Label LabelKsatUnit{&TabHydro, "LabelKsatUnit"};
    ui::Label LabelTauHead{&TabHydro, "LabelTauHead"};
    // Each characteristics tab has its own column of horizon numbers, because a control sits in
    // one parent. The stems differ (LabelNr, LabelNrHydro, LabelNrGravel, LabelNrPen) to keep the
    // control names distinct.
    std::array<ui::Label, NrHorizonRows> LabelNrHydro = FiveControls<ui::Label>(&TabHydro, "LabelNrHydro");
    std::array<ui::Edit, NrHorizonRows> EditWP = FiveControls<ui::Edit>(&TabHydro, "EditWP");
    std::array<ui::Edit, NrHorizonRows> EditFC = FiveControls<ui::Edit>(&TabHydro, "EditFC");
    std::array<ui::Edit, NrHorizonRows> EditSAT = FiveControls<ui::Edit>(&TabHydro, "EditSAT");
    std::array<ui::Edit, NrHorizonRows> EditKsat = FiveControls<ui::Edit>(&TabHydro, "EditKsat");
    // A label and not an edit field, since tau is derived from Ksat and is not entered by the
    // user.
    std::array<ui::Label, NrHorizonRows> LabelTau = FiveControls<ui::Label>(&TabHydro, "LabelTau");
    ui::TabSheet TabGravel{&PageControlCharac, "TabGravel"};
    ui::Label LabelGravel{&TabGravel, "LabelGravel"};
    ui::Label LabelGravelUnit{&TabGravel, "LabelGravelUnit"};
    ui::Label LabelPlantAvailable{&TabGravel, "LabelPlantAvailable"};
    std::array<ui::Label, NrHorizonRows> LabelNrGravel = FiveControls<ui::Label>(&TabGravel, "LabelNrGravel");
    std::array<ui::Edit, NrHorizonRows> EditG = FiveControls<ui::Edit>(&TabGravel, "EditG");
    std::array<ui::Gauge, NrHorizonRows> GaugeFineSoil = FiveControls<ui::Gauge>(&TabGravel, "GaugeFineSoil");
    std::array<ui::Label, NrHorizonRows> LabelPAW = FiveControls<ui::Label>(&TabGravel, "LabelPAW");
    ui::TabSheet TabPenetrability{&PageControlCharac, "TabPenetrability"};
    ui::Label LabelRootZone{&TabPenetrability, "LabelRootZone"};
    ui::Label LabelExpansionRate{&TabPenetrability, "LabelExpansionRate"};
    ui::Label LabelPercent{&TabPenetrability, "LabelPercent"};
    ui::Label LabelNihil{&TabPenetrability, "LabelNihil"};
    ui::Label LabelOptimal{&TabPenetrability, "LabelOptimal"};
    std::array<ui::Label, NrHorizonRows> LabelNrPen =
        FiveControls<ui::Label>(&TabPenetrability, "LabelNrPen");
    std::array<ui::Edit, NrHorizonRows> EditZexp = FiveControls<ui::Edit>(&TabPenetrability, "EditZexp");
    std::array<ui::Gauge, NrHorizonRows> GaugeZexp = FiveControls<ui::Gauge>(&TabPenetrability, "GaugeZexp");

    // Horizons page: the water-retention drawing.
    ui::Panel PanelProf{&TabSheetHor, "PanelProf"};
    ui::Label LabelPorosity{&PanelProf, "LabelPorosity"};
    ui::Label LabelZeroMeter{&PanelProf, "LabelZeroMeter"};
    ui::Label LabelSoilDepth1{&PanelProf, "LabelSoilDepth1"};
    ui::Label LabelSoilDepth2{&PanelProf, "LabelSoilDepth2"};
    ui::Label LabelProfPWP{&PanelProf, "LabelProfPWP"};
    ui::Label LabelProfFC{&PanelProf, "LabelProfFC"};
    ui::Label LabelProfSAT{&PanelProf, "LabelProfSAT"};
    ui::Label LabelProfKsat{&PanelProf, "LabelProfKsat"};
    ui::Label LabelProfTAW{&PanelProf, "LabelProfTAW"};
    // Left part of a retention bar, from zero to the wilting point. Its top and height also place
    // the next horizon: StackRetentionRow starts row i at the bottom of ShapeWP of row i - 1 and
    // gives that top to the gauge and the tau bar too, so the three parts stay level.
    std::array<ui::Shape, NrHorizonRows> ShapeWP = FiveControls<ui::Shape>(&PanelProf, "ShapeWP");
    // Joins the right edge of ShapeWP and runs from wilting point to saturation. The filled share
    // ends at field capacity, so the unfilled rest is the water between field capacity and
    // saturation.
    std::array<ui::Gauge, NrHorizonRows> GaugeWater = FiveControls<ui::Gauge>(&PanelProf, "GaugeWater");
    // Widens to both sides of a fixed centre line, 100 pixels for a tau of 1, which makes horizons
    // easy to compare.
    std::array<ui::Shape, NrHorizonRows> ShapeTau = FiveControls<ui::Shape>(&PanelProf, "ShapeTau");
    ui::Label LabelKey{&PanelProf, "LabelKey"};
    ui::Shape ShapeKeyPWP{&PanelProf, "ShapeKeyPWP"};
    ui::Label LabelKeyPWP{&PanelProf, "LabelKeyPWP"};
    ui::Shape ShapeKeyFC{&PanelProf, "ShapeKeyFC"};
    ui::Label LabelKeyFC{&PanelProf, "LabelKeyFC"};
    ui::Shape ShapeKeySAT{&PanelProf, "ShapeKeySAT"};
    ui::Label LabelKeySAT{&PanelProf, "LabelKeySAT"};
    ui::Button BitBtnClose1{&PanelProf, "BitBtnClose1"};

    // Horizons page: the penetrability drawing.
    ui::Panel PanelRestrictiveLayers{&TabSheetHor, "PanelRestrictiveLayers"};
    ui::Shape ShapeSurface{&PanelRestrictiveLayers, "ShapeSurface"};
    // Bars on a depth scale set by the crop's Zmax, not by the profile depth used for the
    // retention bars. The same horizon can therefore have a different height in the two drawings.
    std::array<ui::Shape, NrHorizonRows> ShapePen =
        FiveControls<ui::Shape>(&PanelRestrictiveLayers, "ShapePen");
    // The reference mark of the drawing: its height is fixed at 200 pixels whatever the crop, and
    // the other depths are scaled to it. With no crop depth the scale falls back to 1 m.
    ui::Shape ShapeZmax{&PanelRestrictiveLayers, "ShapeZmax"};
    // Starts at the surface like ShapeZmax and reaches down to the rooting depth that the horizons
    // allow. It is hidden when that depth equals Zmax to the millimetre, and LabelNo appears
    // instead.
    ui::Shape ShapeZr{&PanelRestrictiveLayers, "ShapeZr"};
    ui::Label LabelZmaxHalf{&PanelRestrictiveLayers, "LabelZmaxHalf"};
    ui::Label LabelZmaxDepth{&PanelRestrictiveLayers, "LabelZmaxDepth"};
    ui::Label LabelZmaxDeeper{&PanelRestrictiveLayers, "LabelZmaxDeeper"};
    ui::Label LabelZrDepth{&PanelRestrictiveLayers, "LabelZrDepth"};
    ui::GroupBox GroupBoxRootingDepth{&PanelRestrictiveLayers, "GroupBoxRootingDepth"};
    ui::Label LabelPotential{&GroupBoxRootingDepth, "LabelPotential"};
    ui::Label LabelPotentialValue{&GroupBoxRootingDepth, "LabelPotentialValue"};
    ui::Label LabelRestricted{&GroupBoxRootingDepth, "LabelRestricted"};
    ui::Label LabelRestrictedValue{&GroupBoxRootingDepth, "LabelRestrictedValue"};
    ui::Label LabelNo{&GroupBoxRootingDepth, "LabelNo"};
    ui::Label LabelNoRestrictive{&GroupBoxRootingDepth, "LabelNoRestrictive"};
    ui::Label LabelNoLimiting{&GroupBoxRootingDepth, "LabelNoLimiting"};
    ui::GroupBox GroupBoxPenLegend{&PanelRestrictiveLayers, "GroupBoxPenLegend"};
    ui::Shape ShapeLegendOptimal{&GroupBoxPenLegend, "ShapeLegendOptimal"};
    ui::Label LabelLegendOptimal{&GroupBoxPenLegend, "LabelLegendOptimal"};
    ui::Shape ShapeLegendRestricted{&GroupBoxPenLegend, "ShapeLegendRestricted"};
    ui::Label LabelLegendRestricted{&GroupBoxPenLegend, "LabelLegendRestricted"};
    ui::Button BitBtnClose2{&PanelRestrictiveLayers, "BitBtnClose2"};

    // Soil surface page.
    ui::TabSheet TabSheetSurf{&PageControlSoilProfile, "TabSheetSurf"};
    ui::Label LabelSurfaceTitle{&TabSheetSurf, "LabelSurfaceTitle"};
    ui::GroupBox GroupBoxEvaporation{&TabSheetSurf, "GroupBoxEvaporation"};
    ui::Label LabelEvaporating{&GroupBoxEvaporation, "LabelEvaporating"};
    ui::Label LabelSurfaceLayer{&GroupBoxEvaporation, "LabelSurfaceLayer"};
    ui::Label LabelREWName{&GroupBoxEvaporation, "LabelREWName"};
    ui::Label LabelREW{&GroupBoxEvaporation, "LabelREW"};
    ui::ComboBox ComboREW{&GroupBoxEvaporation, "ComboREW"};
    ui::Label LabelREWUnit{&GroupBoxEvaporation, "LabelREWUnit"};
    ui::Label LabelREWDefault{&GroupBoxEvaporation, "LabelREWDefault"};
    ui::Label REWLabel{&GroupBoxEvaporation, "REWLabel"};
    ui::GroupBox GroupBoxRunoff{&TabSheetSurf, "GroupBoxRunoff"};
    ui::Label LabelCurveNumber{&GroupBoxRunoff, "LabelCurveNumber"};
    ui::Label LabelCN{&GroupBoxRunoff, "LabelCN"};
    ui::Edit EditCN{&GroupBoxRunoff, "EditCN"};
    ui::Label LabelProperManagement{&GroupBoxRunoff, "LabelProperManagement"};
    ui::Label LabelCNDefault{&GroupBoxRunoff, "LabelCNDefault"};
    ui::Label CNLabel{&GroupBoxRunoff, "CNLabel"};
    ui::Label LabelForGroup{&GroupBoxRunoff, "LabelForGroup"};
    ui::Label LabelHydrologicGroup1{&GroupBoxRunoff, "LabelHydrologicGroup1"};
    ui::Label LabelClassification{&GroupBoxRunoff, "LabelClassification"};
    ui::Label LabelHydrologicGroup2{&GroupBoxRunoff, "LabelHydrologicGroup2"};

    // Capillary-rise page: the plot.
    ui::TabSheet TabSheetCR{&PageControlSoilProfile, "TabSheetCR"};
    ui::Panel PanelCRGraph{&TabSheetCR, "PanelCRGraph"};
    ui::Label LabelCRTitle{&PanelCRGraph, "LabelCRTitle"};
    ui::Label LabelCRFrom{&PanelCRGraph, "LabelCRFrom"};
    ui::Label LabelSoilSurface{&PanelCRGraph, "LabelSoilSurface"};
    ui::Label LabelMmDay{&PanelCRGraph, "LabelMmDay"};
    ui::Label LabelGroundwater{&PanelCRGraph, "LabelGroundwater"};
    ui::Shape ShapeGroundwater{&PanelCRGraph, "ShapeGroundwater"};
    // Shows the horizon bands while ImageCR shows the rise. Both map 5 m onto their own height, so
    // a depth lies at the same level in the two only as long as the images have the same top and
    // height.
    ui::Image ImageSL{&PanelCRGraph, "ImageSL"};
    ui::Image ImageCR{&PanelCRGraph, "ImageCR"};
    ui::Shape ShapeFrameSL{&PanelCRGraph, "ShapeFrameSL"};
    ui::Shape ShapeFrameCR{&PanelCRGraph, "ShapeFrameCR"};
    // The drawing code sets its top, height and visibility but reads back its left and width, so
    // those two come from the form's layout. ShapeRootZone works the same way.
    ui::Shape ShapeEvapZone{&PanelCRGraph, "ShapeEvapZone"};
    ui::Shape ShapeRootZone{&PanelCRGraph, "ShapeRootZone"};
    ui::Label LabelForDepth{&PanelCRGraph, "LabelForDepth"};
    ui::Label LabelBelowSurface{&PanelCRGraph, "LabelBelowSurface"};
    ui::Edit EditDGWT{&PanelCRGraph, "EditDGWT"};
    ui::SpinButton SpinButtonGwt{&PanelCRGraph, "SpinButtonGwt"};
    ui::Label LabelDGWTUnit{&PanelCRGraph, "LabelDGWTUnit"};

    // Capillary-rise page: plot options and calibration.
    ui::GroupBox GroupBoxPlotOptions{&TabSheetCR, "GroupBoxPlotOptions"};
    // ShowEvaporationAndRootZoneMarks puts this box back to unchecked and CheckBoxZmax to checked,
    // with the marks to match. Calling it again discards the user's choice.
    ui::CheckBox CheckBoxEvap{&GroupBoxPlotOptions, "CheckBoxEvap"};
    ui::Label LabelEvapMax{&GroupBoxPlotOptions, "LabelEvapMax"};
    ui::CheckBox CheckBoxZmax{&GroupBoxPlotOptions, "CheckBoxZmax"};
    ui::Label LabelZmaxMax{&GroupBoxPlotOptions, "LabelZmaxMax"};
    ui::GroupBox GroupBoxCalibrate{&TabSheetCR, "GroupBoxCalibrate"};
    ui::Label LabelCalibrateGwt{&GroupBoxCalibrate, "LabelCalibrateGwt"};
    std::array<ui::GroupBox, NrHorizonRows> GroupBoxCR =
        FiveControls<ui::GroupBox>(&GroupBoxCalibrate, "GroupBoxCR");
    // Horizon i's shape and spin button sit inside GroupBoxCR of the same horizon. HideHorizonRows
    // switches the visibility of the group box and leaves the controls within it untouched.
    std::array<ui::Shape, NrHorizonRows> ShapeCRColour = FiveControls<ui::Shape>(GroupBoxCR, "ShapeCRColour");
    std::array<ui::SpinButton, NrHorizonRows> SpinButtonCR =
        FiveControls<ui::SpinButton>(GroupBoxCR, "SpinButtonCR");
    ui::Button ButtonCRParam{&GroupBoxCalibrate, "ButtonCRParam"};
    ui::GroupBox GroupBoxCalibration{&TabSheetCR, "GroupBoxCalibration"};
    ui::Button DefButton{&GroupBoxCalibration, "DefButton"};

    // Capillary-rise page: the parameter panel (over the plot).
    ui::Panel PanelParamCR{&TabSheetCR, "PanelParamCR"};
    ui::Label LabelParamTitle{&PanelParamCR, "LabelParamTitle"};
    std::array<ui::GroupBox, NrHorizonRows> GroupBoxParam =
        FiveControls<ui::GroupBox>(&PanelParamCR, "GroupBoxParam");
    std::array<ui::Label, NrHorizonRows> LabelA = FiveControls<ui::Label>(GroupBoxParam, "LabelA");
    std::array<ui::Edit, NrHorizonRows> EditA = FiveControls<ui::Edit>(GroupBoxParam, "EditA");
    std::array<ui::Label, NrHorizonRows> LabelB = FiveControls<ui::Label>(GroupBoxParam, "LabelB");
    std::array<ui::Edit, NrHorizonRows> EditB = FiveControls<ui::Edit>(GroupBoxParam, "EditB");
    // The second level of a three-level nest: the panel holds GroupBoxParam, which holds this box,
    // which holds the labels with the defaults. Each level has to be declared before the next uses
    // its elements as parents.
    std::array<ui::GroupBox, NrHorizonRows> GroupBoxDefaults =
        FiveControls<ui::GroupBox>(GroupBoxParam, "GroupBoxDefaults");
    std::array<ui::Label, NrHorizonRows> LabelDefA = FiveControls<ui::Label>(GroupBoxDefaults, "LabelDefA");
    std::array<ui::Label, NrHorizonRows> LabelDefB = FiveControls<ui::Label>(GroupBoxDefaults, "LabelDefB");
    std::array<ui::GroupBox, NrHorizonRows> GroupBoxClass =
        FiveControls<ui::GroupBox>(GroupBoxParam, "GroupBoxClass");
    std::array<ui::Label, NrHorizonRows> LabelClass = FiveControls<ui::Label>(GroupBoxClass, "LabelClass");
    ui::Button ClosePanelCRButton{&PanelParamCR, "ClosePanelCRButton"};

    // Bottom bar.
    ui::Panel PanelButtons{this, "PanelButtons"};
    ui::Button CancelButton{&PanelButtons, "CancelButton"};
    ui::Button ParamButton{&PanelButtons, "ParamButton"};
    ui::Button SaveButton{&PanelButtons, "SaveButton"};
    ui::Button SaveAsButton{&PanelButtons, "SaveAsButton"};

    // Hidden: what passes to and from the textural-class picker.
    ui::Edit EditSoilLayer{this, "EditSoilLayer"};
    ui::MaskEdit MkSAT{this, "MkSAT"};
    ui::MaskEdit MkFC{this, "MkFC"};
    ui::MaskEdit MkWP{this, "MkWP"};
    ui::MaskEdit Mktau{this, "Mktau"};
    ui::MaskEdit MkRate{this, "MkRate"};

    // Handlers.
    void FormActivate(ui::Control& sender);
    void SaveButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void SaveAsButtonClick(ui::Control& sender);
    void ParamButtonClick(ui::Control& sender);
    void UpdateButtonClick(ui::Control& sender);
    void Lib1Click(ui::Control& sender);
    void LayerBoxChange(ui::Control& sender);
    void PageControlSoilProfileChange(ui::Control& sender);
    void PageControlCharacChange(ui::Control& sender);
    void PlotSelectionClick(ui::Control& sender);
    void ComboBoxPlotSelectionChange(ui::Control& sender);
    void BitBtnClose2Click(ui::Control& sender);
    void ButtonCRParamClick(ui::Control& sender);
    void ClosePanelCRButtonClick(ui::Control& sender);
    void CheckBoxEvapClick(ui::Control& sender);
    void CheckBoxZmaxClick(ui::Control& sender);
    void SpinButtonCR1DownClick(ui::Control& sender);
    void SpinButtonCR1UpClick(ui::Control& sender);
    void DefButtonClick(ui::Control& sender);
    void SpinButtonGwtDownClick(ui::Control& sender);
    void SpinButtonGwtUpClick(ui::Control& sender);
    void EditDGWTExit(ui::Control& sender);
    void EditDGWTKeyDown(ui::Control& sender, int& key);
    // The field checks (leaving the field or Enter); one handler per column serves the five horizons.
    void HorizonNameExit(ui::Control& sender);
    void ReadDepthField(ui::Control& sender);
    void ReadWaterContent(ui::Control& sender);
    void ReadKsatField(ui::Control& sender);
    void ReadPenetrability(ui::Control& sender);
    void ReadGravelMass(ui::Control& sender);
    void ReadCurveNumber(ui::Control& sender);

    // Routines of the editor.
    void SetSoilMenuCaptions();
    // Gives the depth of the last horizon's bottom back through the argument: thicknesses of 0.40
    // and 0.60 leave 1.00 in it. With no horizons the loop does not run and the caller's value
    // stays. Callers that draw retention bars next need this result in the working copy's
    // TotalDepth.
    void DrawSoilProfile(double& TotalDepth);
    void ShowHorizonCharacteristics();
    void SetNewHorizonDefaults(int horizon);
    void ChangeNumberOfHorizons();
    void TakeHorizonAsRead(int k);
    void StoreSoilProfileEdits();
    void PutHorizonForPicker(int horizon);
    void TakeHorizonFromPicker(int horizon);

    // Drawings (horizon numbers are 1-based).
    void PlaceHorizonRow(int horizon, double top, double bottom);
    // Hides the bars and the two calibration groups of horizons 2 to 5. The table rows are not
    // touched here, as DrawSoilProfile looks after them.
    void HideHorizonRows();
    // For horizons 2 to 5 only, since it reads the row above. That row must already have its
    // height from ShowHorizonRow, so the sequence is: show 1, stack 2, show 2, stack 3, show 3,
    // and so on.
    void StackRetentionRow(int horizon);
    // Sets left, width and height of the retention bars but keeps the top they already have,
    // except for horizon 1, which it places itself. The penetrability bar does not depend on the
    // earlier rows, because its top is added up from the thicknesses.
    void ShowHorizonRow(int horizon);
    // Works on a copy of the horizons with the edited thickness and penetrability filled in, so
    // the user sees the effect of unsaved edits while the stored profile stays as it was.
    void ShowRestrictedRootingDepth();
    void PlaceWaterTableMarks();
    // Besides the two marks it writes the depths beside the check boxes, from
    // ProgramSettings.EvapDepth and Crop.Zmax.
    void ShowEvaporationAndRootZoneMarks();
    void WritePenetrabilityDepthLabels();
    // To be called after a change of thickness, Ksat, CRa, CRb or water-table depth. It does not
    // move the groundwater band, which PlaceWaterTableMarks does from the same depth, so a new
    // depth needs both.
    void RedrawCapillaryRise();

    // Gives a read-only view of the live copy, not a snapshot: later edits show through the
    // reference.
    const rep_SoilWorkingCopy& WorkingCopy() const { return work_; }

private:
    // Edits stay here and do not alter the stored profile until they are saved, so a drawing that
    // must show the current state of the editor has to read this and not SoilHorizons.
    rep_SoilWorkingCopy work_;
    bool newShowing_ = false; // shown, and the working copy not yet filled for this showing
    bool filled_ = false;     // the working copy belongs to the current showing
    void FillWorkingCopy();
    bool EditsChanged() const;
    // False, the refusal shown and the file and state as they were, when the reader or the loader refuses it.
    bool WriteSoilFile();
    // The save of the edits into the soil file in use, as the exit writes it.
    EditorSave SoilSave();
    void ShowSoilSurfaceEstimates();
    void ShowCRParameters(int horizon);
    void EstimateAfresh(int horizon);
    int HorizonOfSender(const ui::Control& sender) const;
    SoilChartProfile ChartProfile() const;
    double ZmaxForDrawing() const;
};

// To be used only after CreateSoilForms() has run.
extern TSoilNewMenu* SoilNewMenu; // created by CreateSoilForms()

// Deletes every blank from a text.
void RemoveBlanks(std::string& s);
// "sandy", "loamy", "sandy clayey", "silty clayey" or "undefined", in the current language.
std::string SoilClassName(int soilClass);

// Shows a horizon's fine-earth share (gauge and percentage) and its total available water (mm/m) as the
// model counts its water, so that the editor and the display show the numbers the runs use.
void ShowFineEarthAndTAW(const rep_SoilHorizon& horizon, ui::Gauge& fineEarth, ui::Label& share,
                         ui::Label& taw);
