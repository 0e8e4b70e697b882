/*
 * Declares the window that shows a soil profile as description, horizon table, surface values and
 * capillary-rise plot. Controls that exist once are members of the form with their parent given in
 * the initialiser, while those repeated for each horizon are grouped in TDisplayHorizon objects
 * that the form owns. Handlers and drawing methods share these controls and a little state of the
 * form's own: the colours, the total depth and the water table of the plot. ChartProfile() hands
 * the profile over as one value in the type of the chart code, which also sets how many horizons
 * there can be.
 */
#pragma once
// The read-only display of the current soil profile (SoilFile, SoilDescription, SoilProfile, SoilHorizons):
// the pages, tables and drawings of the soil profile editor without its editing controls. Every
// activation rebuilds it from the shared state; it writes nothing.
#include "soil/windows/SoilUnitCharts.h"
#include "ui/Ui.h"

#include <array>
#include <memory>

// The controls of one horizon, named with the horizon's number ("EditWP2", "LabelTau2", ...).
struct TDisplayHorizon {
    // Takes eight parents because one horizon is spread over the table, the characteristics pages,
    // the two plot panels and both parts of the capillary-rise page. They are references, so the
    // parents have to exist before a horizon is built. The number i counts from 1, as the control
    // names do: horizon 2 owns "EditWP2". Since this constructor is declared, there is no default
    // one, and a horizon can't exist without its parents and number.
    TDisplayHorizon(ui::Control& table, ui::Control& hydro, ui::Control& gravel, ui::Control& penetrability,
                    ui::Control& retention, ui::Control& restrictive, ui::Control& calibrate,
                    ui::Control& parameters, int i);
    // The horizons table.
    ui::Label LabelNr;
    ui::Edit EditL;
    ui::Edit EditD;
    ui::Label LabelTAW;
    // "Soil water" page.
    ui::Edit EditWP, EditFC, EditSAT, EditKsat;
    ui::Label LabelTau;
    // "Stoniness" page.
    ui::Edit EditG;
    ui::Gauge GaugeFineSoil;
    ui::Label LabelPlantAvailable;
    // "Penetrability" page.
    ui::Edit EditZexp;
    ui::Gauge GaugeZexp;
    // Water-retention drawing: water below PWP, water up to saturation (filled up to FC), tau.
    ui::Shape ShapeWP;
    // A single gauge shows two water contents: its full height stands for saturation and its
    // filled part for field capacity. Both therefore have to be set from the same horizon, or the
    // filled part is measured against the wrong height.
    ui::Gauge GaugeWater;
    ui::Shape ShapeTau;
    // Penetrability drawing.
    ui::Shape ShapePenetrability;
    // Capillary-rise page: the horizon's box with its colour mark, and its box on the parameter panel.
    ui::GroupBox GroupBoxCR;
    ui::Shape ShapeColour;
    // Members are built in the order of declaration, not in that of the constructor's initialiser
    // list. A box that serves as parent to other controls has to stay above them here.
    ui::GroupBox GroupBoxParam;
    ui::Edit EditA, EditB;
    ui::GroupBox GroupBoxDefaults;
    ui::Label LabelDefA, LabelDefB;
    ui::GroupBox GroupBoxClass;
    ui::Label LabelClass;
};

class TDisplaySoilForm : public ui::Form {
public:
    // When the body of the constructor starts, the members below have been built by their
    // initialisers, so the panels are ready to be passed on as parents of the horizons' controls.
    TDisplaySoilForm();

    // Each control names its parent by address, and members are built from top to bottom, so a
    // parent has to be declared above its children: PageControlSoilProfile, then TabSheetHor, then
    // PageControlCharac, then TabHydro, then HeadWP. Destruction runs the other way and removes
    // the children first. Moving a declaration above its parent would hand the child a control
    // that isn't constructed yet.
    ui::PageControl PageControlSoilProfile{this, "PageControlSoilProfile"};
    ui::TabSheet TabSheetDescr{&PageControlSoilProfile, "TabSheetDescr"};
    ui::TabSheet TabSheetHor{&PageControlSoilProfile, "TabSheetHor"};
    ui::TabSheet TabSheetSurf{&PageControlSoilProfile, "TabSheetSurf"};
    ui::TabSheet TabSheetCR{&PageControlSoilProfile, "TabSheetCR"};
    ui::Button OKButton{this, "OKButton"};

    // Description page.
    ui::Label LabelFile{&TabSheetDescr, "LabelFile"};
    ui::Edit FileNameEdit{&TabSheetDescr, "FileNameEdit"};
    ui::Label LabelDescription{&TabSheetDescr, "LabelDescription"};
    ui::Edit ProfDescriptionEdit{&TabSheetDescr, "ProfDescriptionEdit"};

    // Horizons page.
    ui::Label HeadHorizon{&TabSheetHor, "HeadHorizon"};
    ui::Label HeadDescription{&TabSheetHor, "HeadDescription"};
    ui::Label HeadThickness{&TabSheetHor, "HeadThickness"};
    ui::Label HeadTAW{&TabSheetHor, "HeadTAW"};
    ui::Label HeadThicknessUnit{&TabSheetHor, "HeadThicknessUnit"};
    ui::Label HeadTAWUnit{&TabSheetHor, "HeadTAWUnit"};
    ui::Panel PanelTable{&TabSheetHor, "PanelTable"};
    ui::Label LabelTotalDepth{&TabSheetHor, "LabelTotalDepth"};
    ui::GroupBox GroupBoxNumber{&TabSheetHor, "GroupBoxNumber"};
    ui::Label LabelSoilHorizons{&GroupBoxNumber, "LabelSoilHorizons"};
    ui::Label LabelNrHorizons{&GroupBoxNumber, "LabelNrHorizons"};
    ui::GroupBox GroupBoxPlot{&TabSheetHor, "GroupBoxPlot"};
    ui::Button PlotSelection{&GroupBoxPlot, "PlotSelection"};
    ui::ComboBox ComboBoxPlotSelection{&GroupBoxPlot, "ComboBoxPlotSelection"};
    ui::PageControl PageControlCharac{&TabSheetHor, "PageControlCharac"};
    ui::TabSheet TabHydro{&PageControlCharac, "TabHydro"};
    ui::TabSheet TabGravel{&PageControlCharac, "TabGravel"};
    ui::TabSheet TabPenetrability{&PageControlCharac, "TabPenetrability"};
    ui::Label HeadWP{&TabHydro, "HeadWP"};
    ui::Label HeadFC{&TabHydro, "HeadFC"};
    ui::Label HeadSAT{&TabHydro, "HeadSAT"};
    ui::Label HeadKsat{&TabHydro, "HeadKsat"};
    ui::Label HeadTau{&TabHydro, "HeadTau"};
    ui::Label HeadGravel{&TabGravel, "HeadGravel"};
    ui::Label HeadPlantAvailable{&TabGravel, "HeadPlantAvailable"};
    ui::Label HeadZexp{&TabPenetrability, "HeadZexp"};
    ui::Label HeadNihil{&TabPenetrability, "HeadNihil"};
    ui::Label HeadOptimal{&TabPenetrability, "HeadOptimal"};
    // The two plot panels, over the characteristics.
    ui::Panel PanelProf{&TabSheetHor, "PanelProf"};
    ui::Label LabelProfTitle{&PanelProf, "LabelProfTitle"};
    ui::Panel PanelRetention{&PanelProf, "PanelRetention"};
    ui::Button BitBtnClose2{&PanelProf, "BitBtnClose2"};
    ui::Panel PanelRestrictiveLayers{&TabSheetHor, "PanelRestrictiveLayers"};
    ui::Panel PanelPenetrability{&PanelRestrictiveLayers, "PanelPenetrability"};
    ui::Shape ShapeZmax{&PanelPenetrability, "ShapeZmax"};
    ui::Shape ShapeZr{&PanelPenetrability, "ShapeZr"};
    ui::Label LabelHalfZmax{&PanelRestrictiveLayers, "LabelHalfZmax"};
    ui::Label LabelZmaxDepth{&PanelRestrictiveLayers, "LabelZmaxDepth"};
    ui::Label LabelDeepZmax{&PanelRestrictiveLayers, "LabelDeepZmax"};
    ui::GroupBox GroupBoxRooting{&PanelRestrictiveLayers, "GroupBoxRooting"};
    ui::Label LabelPotential{&GroupBoxRooting, "LabelPotential"};
    ui::Label LabelPotentialDepth{&GroupBoxRooting, "LabelPotentialDepth"};
    ui::Label LabelRestricted{&GroupBoxRooting, "LabelRestricted"};
    ui::Label LabelRestrictedDepth{&GroupBoxRooting, "LabelRestrictedDepth"};
    ui::Label LabelNo{&GroupBoxRooting, "LabelNo"};
    ui::Label LabelNoRestriction{&GroupBoxRooting, "LabelNoRestriction"};
    ui::Label LabelNoLimiting{&GroupBoxRooting, "LabelNoLimiting"};
    ui::GroupBox GroupBoxLegend{&PanelRestrictiveLayers, "GroupBoxLegend"};
    ui::Shape ShapeOptimal{&GroupBoxLegend, "ShapeOptimal"};
    ui::Label LabelOptimal{&GroupBoxLegend, "LabelOptimal"};
    ui::Shape ShapeRestricted{&GroupBoxLegend, "ShapeRestricted"};
    ui::Label LabelRestrictedLegend{&GroupBoxLegend, "LabelRestrictedLegend"};
    ui::Button BitBtnClose3{&PanelRestrictiveLayers, "BitBtnClose3"};

    // Soil surface page.
    ui::Label LabelSurface{&TabSheetSurf, "LabelSurface"};
    ui::GroupBox GroupBoxEvap{&TabSheetSurf, "GroupBoxEvap"};
    ui::Label LabelREWCaption{&GroupBoxEvap, "LabelREWCaption"};
    ui::Label LabelREW{&GroupBoxEvap, "LabelREW"};
    ui::GroupBox GroupBoxRunoff{&TabSheetSurf, "GroupBoxRunoff"};
    ui::Label LabelCNCaption{&GroupBoxRunoff, "LabelCNCaption"};
    ui::Label LabelCN{&GroupBoxRunoff, "LabelCN"};
    ui::Label LabelGroupCaption{&GroupBoxRunoff, "LabelGroupCaption"};
    ui::Label LabelHSG1{&GroupBoxRunoff, "LabelHSG1"};
    ui::Label LabelClassification{&GroupBoxRunoff, "LabelClassification"};
    ui::Label LabelHSG2{&GroupBoxRunoff, "LabelHSG2"};

    // Capillary-rise page.
    ui::Panel PanelCRGraph{&TabSheetCR, "PanelCRGraph"};
    ui::Label LabelCRTitle{&PanelCRGraph, "LabelCRTitle"};
    ui::Label LabelCRUnit{&PanelCRGraph, "LabelCRUnit"};
    ui::Image ImageSL{&PanelCRGraph, "ImageSL"};
    ui::Image ImageCR{&PanelCRGraph, "ImageCR"};
    ui::Shape ShapeGwt{&PanelCRGraph, "ShapeGwt"};
    ui::Label LabelGwt{&PanelCRGraph, "LabelGwt"};
    ui::Shape ShapeEvap{&PanelCRGraph, "ShapeEvap"};
    ui::Shape ShapeRootZone{&PanelCRGraph, "ShapeRootZone"};
    // The marks that frame the plot; hidden while the parameter panel covers it.
    ui::Shape ShapeFrameTop{&PanelCRGraph, "ShapeFrameTop"};
    ui::Shape ShapeFrameLeft{&PanelCRGraph, "ShapeFrameLeft"};
    ui::Label LabelDGWT{&TabSheetCR, "LabelDGWT"};
    ui::Edit EditDGWT{&TabSheetCR, "EditDGWT"};
    ui::SpinButton SpinButtonGwt{&TabSheetCR, "SpinButtonGwt"};
    ui::Label LabelDGWTBelow{&TabSheetCR, "LabelDGWTBelow"};
    ui::GroupBox GroupBoxPlotMarks{&TabSheetCR, "GroupBoxPlotMarks"};
    ui::CheckBox CheckBoxEvap{&GroupBoxPlotMarks, "CheckBoxEvap"};
    ui::Label LabelEvapDepth{&GroupBoxPlotMarks, "LabelEvapDepth"};
    ui::CheckBox CheckBoxZmax{&GroupBoxPlotMarks, "CheckBoxZmax"};
    ui::Label LabelZmax{&GroupBoxPlotMarks, "LabelZmax"};
    ui::GroupBox GroupBoxCalibrate{&TabSheetCR, "GroupBoxCalibrate"};
    ui::Button ButtonCRParam{&TabSheetCR, "ButtonCRParam"};
    // A sibling of PanelCRGraph, not a child: opening or closing it leaves the graph panel's own
    // controls as they are, which is why the frame marks need a switch of their own.
    ui::Panel PanelParamCR{&TabSheetCR, "PanelParamCR"};
    ui::Label LabelParamTitle{&PanelParamCR, "LabelParamTitle"};
    ui::Button ClosePanelCRButton{&PanelParamCR, "ClosePanelCRButton"};

    // Held by pointer because TDisplayHorizon has no default constructor and needs its parents
    // first. The array owns the horizons, and standing below the panels it is destroyed before
    // them, so a horizon's controls don't outlive their parents. The unique pointers also make the
    // form impossible to copy.
    std::array<std::unique_ptr<TDisplayHorizon>, SoilChartHorizons> Horizons;
    // Translates the horizon number, from 1, to the array index, from 0: Horizon(1) is
    // Horizons[0]. Neither the range nor the pointer is checked, so i must lie in
    // 1..SoilChartHorizons and that entry must have been created.
    TDisplayHorizon& Horizon(int i) { return *Horizons[i - 1]; }

    // Own state: the colours of the horizons, the depth of the profile and the water table of the plot.
    std::array<ui::TColor, SoilChartHorizons> HorizonColour = DefaultHorizonColours;
    double TotalDepth = 0.0;
    double GwtDepthForPlot = 4.0; // m

    void FormActivate(ui::Control& sender);
    void BitBtnClose2Click(ui::Control& sender);
    void PlotSelectionClick(ui::Control& sender);
    void ComboBoxPlotSelectionChange(ui::Control& sender);
    void PageControlSoilProfileChange(ui::Control& sender);
    void PageControlCharacChange(ui::Control& sender);
    void CheckBoxEvapClick(ui::Control& sender);
    void CheckBoxZmaxClick(ui::Control& sender);
    void SpinButtonGwtDownClick(ui::Control& sender);
    void SpinButtonGwtUpClick(ui::Control& sender);
    void ButtonCRParamClick(ui::Control& sender);
    void ClosePanelCRButtonClick(ui::Control& sender);

    void SetDisplaySoilCaptions();
    // The controls stay alive between activations, so a rebuild has to clear what a longer profile
    // left behind: after three horizons, a profile of two must not still show row 3.
    void HideHorizonRows();
    void DrawSoilProfile();
    void ShowHorizonCharacteristics();
    void ShowWaterTable();
    void ShowEvaporationAndRootZoneMarks();

private:
    // Returns the profile by value and is const, so a drawing can be prepared from it without
    // altering the form's own state.
    SoilChartProfile ChartProfile() const;
    void ShowPlotPanel();
    void ShowFrameMarks(bool show);
};

// Points to a form only once CreateSoilForms() has run; code that may run earlier has to test it
// first.
extern TDisplaySoilForm* DisplaySoilForm; // created by CreateSoilForms()
