#pragma once
// The read-only crop characteristics displays: TDisplayCropForm for leafy vegetable, fruit/grain and
// root/tuber crops, TDisplayCropPlusMenu for perennial forage crops. Both show the current `Crop` page by
// page with class words, charts and gauges, and both are refilled at every activation.
//
// Nothing is edited and nothing is written: the display works on its own copy of the crop, draws the
// crop's own cycle (without the development delay of a run), and takes the temperatures of that cycle
// from the temperature file into memory (SIMUL "TCrop.SIM", the cycle a run wrote, is neither read nor
// written), so that showing a crop leaves the model and the run's work files as they were.
//
// The frame is in CropDisplay.cpp; each page has a file of its own named for it (CropDisplayDescription.cpp,
// CropDisplayMode.cpp, CropDisplayDevelopment.cpp with CropDisplayFlowering.cpp, CropDisplayRoots.cpp and
// CropDisplaySelfThinning.cpp for its larger inner pages, CropDisplayET.cpp, CropDisplayProduction.cpp,
// CropDisplayWaterStress.cpp, CropDisplayTemperatureStress.cpp, CropDisplaySalinity.cpp,
// CropDisplayFertility.cpp, CropDisplayCalendar.cpp) holding its layout, wiring, captions and show
// routines; CropDisplayShared.h holds what they share.
#include "core/CropResponse.h"
#include "core/Global.h"
#include "ui/Ui.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ReferenceRootZone;

class TCropDisplayBase : public ui::Form {
public:
    TCropDisplayBase(const std::string& name, bool perennial);

    ui::Panel PanelYear{this, "PanelYear"}; // perennial only
    ui::Label LabelYearSeason{&PanelYear, "LabelYearSeason"};
    ui::Label LabelTypeSeason{&PanelYear, "LabelTypeSeason"};
    ui::Label LabelC3{&PanelYear, "LabelC3"};

    // A strip above the page tabs that names what the stress pages show; hidden with the limited set.
    ui::Panel PanelStress{this, "PanelStress"};
    ui::Label LabelResp{&PanelStress, "LabelResp"};

    ui::PageControl CropPages{this, "CropPages"};
    // Description
    ui::TabSheet Description{&CropPages, "Description"};
    ui::Edit FileNameEdit{&Description, "FileNameEdit"};
    ui::Edit CropDescriptionEdit{&Description, "CropDescriptionEdit"};
    ui::Label SubKind0Label{&Description, "SubKind0Label"};
    ui::Label LabelPlMethod{&Description, "LabelPlMethod"};
    ui::Label LabelModeCycle{&Description, "LabelModeCycle"};
    ui::Label LabelDeterminancy{&Description, "LabelDeterminancy"};
    ui::Label LabelFruit2{&Description, "LabelFruit2"}; // in its place for a root or tuber crop
    ui::GroupBox GroupBoxParamSet{&Description, "GroupBoxParamSet"};
    ui::RadioButton RadioSpecificParam{&GroupBoxParamSet, "RadioSpecificParam"};
    ui::RadioButton RadioAllParam{&GroupBoxParamSet, "RadioAllParam"};
    // Mode
    ui::TabSheet SheetMode{&CropPages, "SheetMode"};
    ui::Label LabelModeDevelopment{&SheetMode, "LabelModeDevelopment"};
    // The unit the cycle is counted in, and whether the canopy follows the air temperature.
    ui::Panel PanelModeTime{&SheetMode, "PanelModeTime"};
    ui::Label LabelAdjusted{&SheetMode, "LabelAdjusted"};
    ui::Label LabelAdjustedTemp{&SheetMode, "LabelAdjustedTemp"};
    ui::Label LabelTbase{&SheetMode, "LabelTbase"};
    ui::Label LabelTx{&SheetMode, "LabelTx"};
    ui::Panel PanelNoTempFile1{&SheetMode, "PanelNoTempFile1"};
    ui::Label LabelNoTempFile1{&PanelNoTempFile1, "LabelNoTempFile1"};
    ui::Label TMinGSlabel1{&PanelNoTempFile1, "TMinGSlabel1"};
    ui::Label TmaxGSlabel1{&PanelNoTempFile1, "TmaxGSlabel1"};
    ui::Label GDDLabel1{&PanelNoTempFile1, "GDDLabel1"};
    ui::Panel PanelTimeRange1{&SheetMode, "PanelTimeRange1"};
    ui::Label LabelTempFile1{&PanelTimeRange1, "LabelTempFile1"};
    ui::Label LabelFromTempFile1{&PanelTimeRange1, "LabelFromTempFile1"};
    ui::Label LabelToTempFile1{&PanelTimeRange1, "LabelToTempFile1"};
    ui::RadioButton RadioRangeFile1{&PanelTimeRange1, "RadioRangeFile1"};
    ui::RadioButton RadioRangeCycle1{&PanelTimeRange1, "RadioRangeCycle1"};
    ui::Image ChartGDD{&SheetMode, "ChartGDD"};
    ui::Shape ShapeCycle1{&SheetMode, "ShapeCycle1"};
    ui::Label LabelTemp1{&SheetMode, "LabelTemp1"};
    ui::Label LabelTempN{&SheetMode, "LabelTempN"};
    ui::Label L44{&SheetMode, "L44"};
    ui::Label L34{&SheetMode, "L34"};
    ui::Label L24{&SheetMode, "L24"};
    ui::Label L14{&SheetMode, "L14"};
    ui::Label L00{&SheetMode, "L00"};
    ui::Label LabelInfoYears{&SheetMode, "LabelInfoYears"};
    ui::Button ButtonPlotCVgdd{&SheetMode, "ButtonPlotCVgdd"};
    ui::Panel PanelCVgdd{&SheetMode, "PanelCVgdd"};
    ui::Image ChartCVgdd{&PanelCVgdd, "ChartCVgdd"};
    ui::ComboBox ComboBoxCV4{&PanelCVgdd, "ComboBoxCV4"};
    ui::Label LabelCV1{&PanelCVgdd, "LabelCV1"};
    ui::Label LabelCV2{&PanelCVgdd, "LabelCV2"};
    ui::Label LabelCV3{&PanelCVgdd, "LabelCV3"};
    ui::Button BitBtnCloseCV{&PanelCVgdd, "BitBtnCloseCV"};
    std::array<ui::Shape, 12> ShapeGC{{{&PanelCVgdd, "ShapeGC1"},
                                       {&PanelCVgdd, "ShapeGC2"},
                                       {&PanelCVgdd, "ShapeGC3"},
                                       {&PanelCVgdd, "ShapeGC4"},
                                       {&PanelCVgdd, "ShapeGC5"},
                                       {&PanelCVgdd, "ShapeGC6"},
                                       {&PanelCVgdd, "ShapeGC7"},
                                       {&PanelCVgdd, "ShapeGC8"},
                                       {&PanelCVgdd, "ShapeGC9"},
                                       {&PanelCVgdd, "ShapeGC10"},
                                       {&PanelCVgdd, "ShapeGC11"},
                                       {&PanelCVgdd, "ShapeGC12"}}};
    std::array<ui::Label, 12> LabelGC{{{&PanelCVgdd, "LabelGC1"},
                                       {&PanelCVgdd, "LabelGC2"},
                                       {&PanelCVgdd, "LabelGC3"},
                                       {&PanelCVgdd, "LabelGC4"},
                                       {&PanelCVgdd, "LabelGC5"},
                                       {&PanelCVgdd, "LabelGC6"},
                                       {&PanelCVgdd, "LabelGC7"},
                                       {&PanelCVgdd, "LabelGC8"},
                                       {&PanelCVgdd, "LabelGC9"},
                                       {&PanelCVgdd, "LabelGC10"},
                                       {&PanelCVgdd, "LabelGC11"},
                                       {&PanelCVgdd, "LabelGC12"}}};
    // Development
    ui::TabSheet DevelopmentSheet{&CropPages, "DevelopmentSheet"};
    ui::PageControl DevPageControl{&DevelopmentSheet, "DevPageControl"};
    ui::TabSheet TabSheetCCo{&DevPageControl, "TabSheetCCo"};
    ui::Label LabelSize{&TabSheetCCo, "LabelSize"};
    ui::Label LabelCoverSeedling{&TabSheetCCo, "LabelCoverSeedling"};
    ui::Panel PanelTransplant{&TabSheetCCo, "PanelTransplant"}; // a regrowing crop only
    ui::Label LabelSizePlant{&PanelTransplant, "LabelSizePlant"};
    ui::Label LabelPlantDens{&TabSheetCCo, "LabelPlantDens"};
    ui::Label LabelPlperm2{&TabSheetCCo, "LabelPlperm2"};
    ui::Label LabelCCini{&TabSheetCCo, "LabelCCini"};
    ui::Label LabelCCo{&TabSheetCCo, "LabelCCo"};
    ui::Label LabelClassCCo{&TabSheetCCo, "LabelClassCCo"};
    // The canopy chart again, with the point where the canopy starts from CCo (not for a regrowing crop,
    // which starts from its own cover).
    ui::Image ChartCCcopy{&TabSheetCCo, "ChartCCcopy"};
    ui::Image ChartCCoStages{&TabSheetCCo, "ChartCCoStages"};
    ui::Shape ShapeCCo{&TabSheetCCo, "ShapeCCo"};
    ui::Label LabelST1Copy{&TabSheetCCo, "LabelST1Copy"};
    ui::Label LabelMH6Copy{&TabSheetCCo, "LabelMH6Copy"};
    ui::Label CClabelCopy{&TabSheetCCo, "CClabelCopy"}; // the days of the cycle at the axis end
    ui::TabSheet CanopySheet{&DevPageControl, "CanopySheet"};
    ui::Label LabelCCx{&CanopySheet, "LabelCCx"};
    ui::Label LabelClassCCx{&CanopySheet, "LabelClassCCx"};
    // The growth coefficient and the decline, which the limited set hides.
    ui::Panel CGCPanel{&CanopySheet, "CGCPanel"};
    ui::Label LabelTitleCGC{&CGCPanel, "LabelTitleCGC"};
    ui::Label LabelCGC{&CGCPanel, "LabelCGC"};
    ui::Label LabelClassCGC{&CGCPanel, "LabelClassCGC"};
    ui::Panel CGCPanelGDD{&CGCPanel, "CGCPanelGDD"}; // degree-day mode only
    ui::Label LabelGDDCGC{&CGCPanelGDD, "LabelGDDCGC"};
    ui::Panel CDCPanel{&CanopySheet, "CDCPanel"};
    ui::Label LabelCDC{&CDCPanel, "LabelCDC"};
    ui::Label LabelGDDCDC{&CDCPanel, "LabelGDDCDC"};
    ui::Label LabelL4{&CDCPanel, "LabelL4"};
    ui::Label LabelClassCDC{&CDCPanel, "LabelClassCDC"};
    ui::Label GerminationLabel{&CanopySheet, "GerminationLabel"};
    ui::Label LabelL0{&CanopySheet, "LabelL0"};
    ui::Label LabelL12bis{&CanopySheet, "LabelL12bis"};
    ui::Label LabelL123{&CanopySheet, "LabelL123"};
    ui::Label LabelL1234{&CanopySheet, "LabelL1234"};
    // The names of the stage rows that the crop can disable or hide.
    ui::Label CCxLabel{&CanopySheet, "CCxLabel"};
    ui::Label LabelSenescence{&CanopySheet, "LabelSenescence"};
    ui::Label LabelLen{&CanopySheet, "LabelLen"};
    ui::Label LabelUnit{&CanopySheet, "LabelUnit"};
    ui::Label NoGDDLabel{&CanopySheet, "NoGDDLabel"}; // where the degree-days stand in calendar mode
    // The day the stage lengths count from, by planting method.
    ui::Label Label1From{&CanopySheet, "Label1From"};
    ui::Label GDDGerminationLab{&CanopySheet, "GDDGerminationLab"};
    ui::Label GDDMaxCanopyLab{&CanopySheet, "GDDMaxCanopyLab"};
    ui::Label GDDStartSenesenceLab{&CanopySheet, "GDDStartSenesenceLab"};
    ui::Label GDDHarvestLab{&CanopySheet, "GDDHarvestLab"};
    ui::Image ChartCC{&CanopySheet, "ChartCC"};
    ui::Image ChartCCStages{&CanopySheet, "ChartCCStages"};
    // The two ends of the cycle under its day scale: sowing (transplanting, regrowth) and maturity
    // (harvest, end of season); the copies below do the same under the other charts of the cycle.
    ui::Label LabelST1{&CanopySheet, "LabelST1"};
    ui::Label LabelMH1{&CanopySheet, "LabelMH1"};
    ui::Label CClabel{&CanopySheet, "CClabel"}; // the days of the cycle at the axis end
    // The start of senescence across the day scale.
    ui::Shape ShapeSenescence2{&CanopySheet, "ShapeSenescence2"};
    // The stages as bars from the start of the cycle, beside their rows.
    ui::Shape ShapeEmergence{&CanopySheet, "ShapeEmergence"};
    ui::Shape ShapeFullCanopy{&CanopySheet, "ShapeFullCanopy"};
    ui::Shape ShapeSenescence{&CanopySheet, "ShapeSenescence"};
    ui::Shape ShapeSeason{&CanopySheet, "ShapeSeason"};
    ui::TabSheet TabSheetFlower{&DevPageControl, "TabSheetFlower"};
    ui::Label LabelFlowering{&TabSheetFlower, "LabelFlowering"};
    ui::Label LabelFlowerDuration{&TabSheetFlower, "LabelFlowerDuration"};
    ui::Label GDDFlorTubLab{&TabSheetFlower, "GDDFlorTubLab"};
    ui::Label GDDFlorDurationLab{&TabSheetFlower, "GDDFlorDurationLab"};
    ui::Label NoGDDLabelbis{&TabSheetFlower, "NoGDDLabelbis"}; // where the degree-days stand in calendar mode
    ui::GroupBox GroupBoxExcess{&TabSheetFlower, "GroupBoxExcess"};
    ui::Label LabelExcess{&GroupBoxExcess, "LabelExcess"};
    ui::Label LabelfExcess{&GroupBoxExcess, "LabelfExcess"};
    ui::Label LabelYDuration{&TabSheetFlower, "LabelYDuration"};
    ui::Label GDDMaturityLab{&TabSheetFlower, "GDDMaturityLab"};
    ui::Label LabelHIharvest{&TabSheetFlower, "LabelHIharvest"};
    ui::Label LabelToEarlyHarvested{&TabSheetFlower, "LabelToEarlyHarvested"};
    ui::Image ChartCCHI{&TabSheetFlower, "ChartCCHI"};
    // Marks on the yield formation chart (flowering part and harvest-index build-up) and on the bar of
    // the whole cycle below it.
    ui::Shape ShapeDurFlor1{&TabSheetFlower, "ShapeDurFlor1"};
    ui::Shape ShapeLFlorEnd{&TabSheetFlower, "ShapeLFlorEnd"};
    ui::Shape ShapeNrDaysHI{&TabSheetFlower, "ShapeNrDaysHI"};
    ui::Shape ShapeNrDaysHILine{&TabSheetFlower, "ShapeNrDaysHILine"};
    ui::Shape ShapeFlowerTuber{&TabSheetFlower, "ShapeFlowerTuber"};
    ui::Shape ShapeStartFlowering{&TabSheetFlower, "ShapeStartFlowering"};
    ui::Shape ShapeFlowering{&TabSheetFlower, "ShapeFlowering"};
    ui::Shape ShapeEndFlowering{&TabSheetFlower, "ShapeEndFlowering"};
    ui::Shape ShapeYF{&TabSheetFlower, "ShapeYF"};
    ui::Shape ShapeEYF{&TabSheetFlower, "ShapeEYF"};
    // Under the bars: the length of flowering and of the build-up, the ripening after it; the marks
    // that name the start of both, right-aligned on it; the ends of the yield formation chart.
    ui::Shape ShapeFlDuration{&TabSheetFlower, "ShapeFlDuration"};
    ui::Shape ShapeYF2{&TabSheetFlower, "ShapeYF2"};
    ui::Shape ShapeRipening{&TabSheetFlower, "ShapeRipening"};
    ui::Label LabelPhM{&TabSheetFlower, "LabelPhM"};
    ui::Label LabelBuHIM{&TabSheetFlower, "LabelBuHIM"};
    ui::Label LabelDuration{&TabSheetFlower, "LabelDuration"}; // the length of flowering, under its start
    ui::Label Label44{&TabSheetFlower, "Label44"};             // names the row of that length
    ui::Label LabelFruit{&TabSheetFlower, "LabelFruit"};
    ui::Label LabelLegendFlowering{&TabSheetFlower, "LabelLegendFlowering"};
    ui::Label LabelLegendYield{&TabSheetFlower, "LabelLegendYield"};
    ui::Label LabelST4{&TabSheetFlower, "LabelST4"};
    ui::Label LabelMH4{&TabSheetFlower, "LabelMH4"};
    ui::Label FloLabel{&TabSheetFlower, "FloLabel"}; // the days of the cycle at the bar's end
    ui::Label Label2From{&TabSheetFlower, "Label2From"};
    // The build-up over the chart's top edge too, the ripening after it on the bar under the chart, the
    // reference HI where the build-up reaches it, and the build-up's length framed on the cycle's bar.
    ui::Shape Shape2NrDaysHI{&TabSheetFlower, "Shape2NrDaysHI"};
    ui::Shape ShapeRip{&TabSheetFlower, "ShapeRip"};
    ui::Label LabelHIo6{&TabSheetFlower, "LabelHIo6"};
    ui::Shape ShapeYFDuration{&TabSheetFlower, "ShapeYFDuration"};
    ui::Image ChartFlowStages{&TabSheetFlower, "ChartFlowStages"}; // the stage bar of the canopy page
    ui::TabSheet TabSheetRoot{&DevPageControl, "TabSheetRoot"};
    ui::Label LabelZ1bis{&TabSheetRoot, "LabelZ1bis"};
    ui::Label LabelZ3bis{&TabSheetRoot, "LabelZ3bis"};
    ui::Label LabelZrMax{&TabSheetRoot, "LabelZrMax"};
    ui::Label LabelTZmax{&TabSheetRoot, "LabelTZmax"};
    ui::Label GDDZmaxLab{&TabSheetRoot, "GDDZmaxLab"};
    ui::Label LabelZrN{&TabSheetRoot, "LabelZrN"};
    ui::Label LabelZrate{&TabSheetRoot, "LabelZrate"};
    ui::Label Label3From{&TabSheetRoot, "Label3From"};
    ui::Panel PanelCtZr{&TabSheetRoot, "PanelCtZr"};
    ui::Label LabelCtZr{&PanelCtZr, "LabelCtZr"};
    ui::Panel PanelSLrestrictedBis{&TabSheetRoot, "PanelSLrestrictedBis"};
    ui::Label LabelZrLimited{&PanelSLrestrictedBis, "LabelZrLimited"};
    // The legend of the hatched horizons, while the chart shows one.
    ui::Panel PanelSLrestricted{&TabSheetRoot, "PanelSLrestricted"};
    ui::Shape ShapeSLlegend{&PanelSLrestricted, "ShapeSLlegend"};
    ui::Label LabelSLrestricted{&PanelSLrestricted, "LabelSLrestricted"};
    // The canopy over the root zone, and the stage bar under it, on one time scale.
    ui::Image ChartCCZ{&TabSheetRoot, "ChartCCZ"};
    ui::Image ChartRoot{&TabSheetRoot, "ChartRoot"};
    ui::Image ChartRootSt{&TabSheetRoot, "ChartRootSt"};
    ui::Label TotLabel{&TabSheetRoot, "TotLabel"};
    ui::Label LabelST3{&TabSheetRoot, "LabelST3"};
    ui::Label LabelMH6{&TabSheetRoot, "LabelMH6"};
    ui::Label LabelZ1{&TabSheetRoot, "LabelZ1"};
    ui::Label LabelZ2{&TabSheetRoot, "LabelZ2"};
    ui::Label LabelZ3{&TabSheetRoot, "LabelZ3"};
    ui::Label LabelZ4{&TabSheetRoot, "LabelZ4"};
    // Horizons that slow the roots down, over the chart; the time to the maximum depth below it.
    std::array<ui::Shape, 5> ShapeSL{{{&TabSheetRoot, "ShapeSL1"},
                                      {&TabSheetRoot, "ShapeSL2"},
                                      {&TabSheetRoot, "ShapeSL3"},
                                      {&TabSheetRoot, "ShapeSL4"},
                                      {&TabSheetRoot, "ShapeSL5"}}};
    ui::Shape ShapeZmax{&TabSheetRoot, "ShapeZmax"};
    ui::Shape ShapeLZmax{&TabSheetRoot, "ShapeLZmax"};
    ui::Button ZminButton{&TabSheetRoot, "ZminButton"};
    ui::Button ShapeRootButton{&TabSheetRoot, "ShapeRootButton"};
    ui::Button ButtonRootzoneExpansion{&TabSheetRoot, "ButtonRootzoneExpansion"};
    ui::Panel ZminPanel{&TabSheetRoot, "ZminPanel"};
    ui::Label LabelZminTitle{&ZminPanel, "LabelZminTitle"};
    ui::Label LabelZminText1{&ZminPanel, "LabelZminText1"};
    ui::Label LabelZminText2{&ZminPanel, "LabelZminText2"};
    ui::Label LabelZminStart{&ZminPanel, "LabelZminStart"};
    ui::Button CloseZminPanel{&ZminPanel, "CloseZminPanel"};
    ui::Panel ShapePanel{&TabSheetRoot, "ShapePanel"};
    ui::Label LabelShapeTitle{&ShapePanel, "LabelShapeTitle"};
    ui::Label LabelShapeText1{&ShapePanel, "LabelShapeText1"};
    ui::Label LabelShapeText2{&ShapePanel, "LabelShapeText2"};
    ui::Label LabelZrNbis{&ShapePanel, "LabelZrNbis"};
    ui::Button CloseZshapeButton{&ShapePanel, "CloseZshapeButton"};
    ui::Panel PanelExpansion{&TabSheetRoot, "PanelExpansion"};
    ui::Label LabelExpansionTitle{&PanelExpansion, "LabelExpansionTitle"};
    ui::Label LabelD0{&PanelExpansion, "LabelD0"};
    ui::Label LabelD4{&PanelExpansion, "LabelD4"};
    // A depth scale of the root zone beside the text: its quarters down to Zmax.
    ui::Shape ShapeRefExp{&PanelExpansion, "ShapeRefExp"};
    ui::Label LabelD1{&PanelExpansion, "LabelD1"};
    ui::Label LabelD2{&PanelExpansion, "LabelD2"};
    ui::Label LabelD3{&PanelExpansion, "LabelD3"};
    ui::Label Rootmaxlabel{&PanelExpansion, "Rootmaxlabel"};
    ui::Label LabelTZmaxbis{&PanelExpansion, "LabelTZmaxbis"};
    ui::Label LabelZratebis{&PanelExpansion, "LabelZratebis"};
    ui::Button CloseRZEButton{&PanelExpansion, "CloseRZEButton"};
    ui::TabSheet TabSelfThinning{&DevPageControl, "TabSelfThinning"}; // perennial only
    ui::Label LabelSelfThinning{&TabSelfThinning, "LabelSelfThinning"};
    ui::Label LabelYearCCx{&TabSelfThinning, "LabelYearCCx"};
    ui::Label LabelClassCCxRoot{&TabSelfThinning, "LabelClassCCxRoot"};
    ui::RadioButton RadioPlotCC{&TabSelfThinning, "RadioPlotCC"};
    ui::RadioButton RadioPlotBrel{&TabSelfThinning, "RadioPlotBrel"};
    ui::Label LabelSeasons{&TabSelfThinning, "LabelSeasons"};
    ui::ComboBox ComboBoxny{&TabSelfThinning, "ComboBoxny"};
    ui::Panel PanelCCrel{&TabSelfThinning, "PanelCCrel"};
    ui::Image ImageCCrel{&PanelCCrel, "ImageCCrel"};
    ui::Shape ShapeCCxhalf{&PanelCCrel, "ShapeCCxhalf"}; // the season in which CCx is down to 90 %
    ui::Panel PanelBrel{&TabSelfThinning, "PanelBrel"};
    ui::Image ImageBthin{&PanelBrel, "ImageBthin"};
    // Ticks under the seasons the labels name, and under the last one.
    std::array<ui::Shape, 5> ShapeY{{{&PanelBrel, "ShapeYref"},
                                     {&PanelBrel, "ShapeY1"},
                                     {&PanelBrel, "ShapeY2"},
                                     {&PanelBrel, "ShapeY3"},
                                     {&PanelBrel, "ShapeY4"}}};
    ui::Label LabelRef{&TabSelfThinning, "LabelRef"};
    ui::Label LabelY1{&TabSelfThinning, "LabelY1"};
    ui::Label LabelY2{&TabSelfThinning, "LabelY2"};
    ui::Label LabelY3{&TabSelfThinning, "LabelY3"};
    // The legend of the red mark, with the shape of the decline, while there is a decline to show.
    ui::Panel PanelST1{&TabSelfThinning, "PanelST1"};
    ui::Shape ShapePresent{&PanelST1, "ShapePresent"};
    ui::Label LabelST1Caption{&PanelST1, "LabelST1Caption"};
    ui::Label LabelClassCCxRootBis{&PanelST1, "LabelClassCCxRootBis"};
    ui::Panel PanelDeclinePresentBrel{&TabSelfThinning, "PanelDeclinePresentBrel"};
    ui::ComboBox ComboProcentBrel{&PanelDeclinePresentBrel, "ComboProcentBrel"};
    ui::Label LabelYearBrel{&PanelDeclinePresentBrel, "LabelYearBrel"};
    ui::Panel PanelDeclinePresent{&TabSelfThinning, "PanelDeclinePresent"};
    ui::Label LabelCCxHalf{&PanelDeclinePresent, "LabelCCxHalf"};
    // ET
    ui::TabSheet ETSheet{&CropPages, "ETSheet"};
    ui::PageControl ETPageControl{&ETSheet, "ETPageControl"};
    ui::TabSheet TabSheetKc{&ETPageControl, "TabSheetKc"};
    ui::Label LabelKcTop{&TabSheetKc, "LabelKcTop"};
    ui::Label LabelKcDecline{&TabSheetKc, "LabelKcDecline"};
    ui::Label LabelCCeffectLate{&TabSheetKc, "LabelCCeffectLate"};
    ui::Label LabelMulch{&TabSheetKc, "LabelMulch"};
    ui::Image ChartKc{&TabSheetKc, "ChartKc"};
    ui::Image ChartGrSt{&TabSheetKc, "ChartGrSt"};
    ui::Label LabelST2{&TabSheetKc, "LabelST2"};
    ui::Label LabelMH2{&TabSheetKc, "LabelMH2"};
    ui::Label Label593{&TabSheetKc, "Label593"};
    ui::Button AgeingButton{&TabSheetKc, "AgeingButton"};
    ui::Panel AgeingPanel{&TabSheetKc, "AgeingPanel"};
    ui::Label LabelAgeingTitle{&AgeingPanel, "LabelAgeingTitle"};
    ui::Label LabelAgeingText1{&AgeingPanel, "LabelAgeingText1"};
    ui::Label LabelAgeingText2{&AgeingPanel, "LabelAgeingText2"};
    ui::Label LabelKcDeclinebis{&AgeingPanel, "LabelKcDeclinebis"};
    ui::Button CloseButton{&AgeingPanel, "CloseButton"};
    ui::TabSheet TabSheetExtract{&ETPageControl, "TabSheetExtract"};
    ui::Label LabelStop{&TabSheetExtract, "LabelStop"};
    ui::Label LabelSbottom{&TabSheetExtract, "LabelSbottom"};
    ui::Label LabelEToMax{&TabSheetExtract, "LabelEToMax"};
    ui::Label LabelWat12{&TabSheetExtract, "LabelWat12"};
    ui::Label LabelP1{&TabSheetExtract, "LabelP1"};
    ui::Label LabelP2{&TabSheetExtract, "LabelP2"};
    ui::Label LabelP3{&TabSheetExtract, "LabelP3"};
    ui::Label LabelP4{&TabSheetExtract, "LabelP4"};
    ui::Gauge GaugeP1{&TabSheetExtract, "GaugeP1"};
    ui::Gauge GaugeP2{&TabSheetExtract, "GaugeP2"};
    ui::Gauge GaugeP3{&TabSheetExtract, "GaugeP3"};
    ui::Gauge GaugeP4{&TabSheetExtract, "GaugeP4"};
    ui::Panel PanelSLrestrictedTris{&TabSheetExtract, "PanelSLrestrictedTris"};
    ui::Label LabelZrLimitedBis{&PanelSLrestrictedTris, "LabelZrLimitedBis"};
    // The root zone down to Zmax, the line where the profile stops the roots, and the part they can reach
    // (ShapeRefDepth plays the part the expansion page's ShapeRefExp plays in the editor).
    ui::Image ImageRefZmax{&PanelSLrestrictedTris, "ImageRefZmax"};
    ui::Shape ShapeRefDepth{&PanelSLrestrictedTris, "ShapeRefDepth"};
    ui::Shape ShapeZrLimBis{&PanelSLrestrictedTris, "ShapeZrLimBis"};
    ui::Shape ShapeZrLim{&PanelSLrestrictedTris, "ShapeZrLim"};
    ui::Label LabelRefZmax{&PanelSLrestrictedTris, "LabelRefZmax"};
    ui::Button SmaxButton{&TabSheetExtract, "SmaxButton"};
    ui::Panel SmaxPanel{&TabSheetExtract, "SmaxPanel"};
    ui::Label LabelSmaxTitle{&SmaxPanel, "LabelSmaxTitle"};
    ui::Label LabelSmaxText1{&SmaxPanel, "LabelSmaxText1"};
    ui::Label LabelSmaxText2{&SmaxPanel, "LabelSmaxText2"};
    ui::Label LabelSmaxText3{&SmaxPanel, "LabelSmaxText3"};
    ui::Label LabelStopbis{&SmaxPanel, "LabelStopbis"};
    ui::Label LabelSbottombis{&SmaxPanel, "LabelSbottombis"};
    ui::Button CloseSmax{&SmaxPanel, "CloseSmax"};
    ui::Panel SmaxPanelAdj{&TabSheetExtract, "SmaxPanelAdj"};
    ui::Image ImageExtLim{&SmaxPanelAdj, "ImageExtLim"};
    ui::Label LabelSxTopQAdj{&SmaxPanelAdj, "LabelSxTopQAdj"};
    ui::Label LabelSxBotQAdj{&SmaxPanelAdj, "LabelSxBotQAdj"};
    ui::Button BitBtnAdjPaternON{&SmaxPanelAdj, "BitBtnAdjPaternON"};
    ui::Panel PanelAdjPattern{&SmaxPanelAdj, "PanelAdjPattern"};
    ui::Label LabelAdjPattern1{&PanelAdjPattern, "LabelAdjPattern1"};
    ui::Label LabelAdjPattern2{&PanelAdjPattern, "LabelAdjPattern2"};
    ui::Label LabelAdjPattern3{&PanelAdjPattern, "LabelAdjPattern3"};
    ui::Button BitBtnAdjPaternOFF{&PanelAdjPattern, "BitBtnAdjPaternOFF"};
    // Production
    ui::TabSheet ProductionSheet{&CropPages, "ProductionSheet"};
    ui::PageControl PageControlProduction{&ProductionSheet, "PageControlProduction"};
    ui::TabSheet CWPtabsheet{&PageControlProduction, "CWPtabsheet"};
    ui::Label LabelWPgram{&CWPtabsheet, "LabelWPgram"};
    ui::Label LabelWPton{&CWPtabsheet, "LabelWPton"};
    ui::GroupBox GroupBoxWPy{&CWPtabsheet, "GroupBoxWPy"};
    ui::Label LabelWPyPr{&GroupBoxWPy, "LabelWPyPr"};
    ui::Label LabelWPy{&GroupBoxWPy, "LabelWPy"};
    ui::GroupBox AdaptedBox{&CWPtabsheet, "AdaptedBox"};
    ui::Label LabelWPadapted{&AdaptedBox, "LabelWPadapted"};
    ui::Image ChartWP{&CWPtabsheet, "ChartWP"};
    ui::Button BitBtnOpenLegend{&CWPtabsheet, "BitBtnOpenLegend"};
    // Panels rather than group boxes: they lie over the charts and must hide them.
    ui::Panel GroupBoxLegend{&CWPtabsheet, "GroupBoxLegend"};
    ui::Label LabelLegendTitle{&GroupBoxLegend, "LabelLegendTitle"};
    ui::Shape ShapeLegendWP{&GroupBoxLegend, "ShapeLegendWP"};
    ui::Label LabelLegendWP{&GroupBoxLegend, "LabelLegendWP"};
    ui::Shape ShapeLegendC4{&GroupBoxLegend, "ShapeLegendC4"};
    ui::Label LabelLegendC4{&GroupBoxLegend, "LabelLegendC4"};
    ui::Shape ShapeLegendC3{&GroupBoxLegend, "ShapeLegendC3"};
    ui::Label LabelLegendC3{&GroupBoxLegend, "LabelLegendC3"};
    ui::Button BitBtnCloseLegend{&GroupBoxLegend, "BitBtnCloseLegend"};
    // Which relation is shown beside the biomass chart: none, or WP* against the CO2 concentration.
    ui::RadioButton RadioTrB{&CWPtabsheet, "RadioTrB"};
    ui::RadioButton RadioWPCO2{&CWPtabsheet, "RadioWPCO2"};
    ui::Panel PanelCO2{&CWPtabsheet, "PanelCO2"};
    ui::Image ChartWPCO2{&PanelCO2, "ChartWPCO2"};
    ui::Shape ShapeRefCO2{&PanelCO2, "ShapeRefCO2"};
    ui::Label LabelProd13{&PanelCO2, "LabelProd13"}; // names the reference line
    // The legend of the crop's own line: how far it profits from the CO2 (crops of low WP* only).
    ui::Shape ShapePerf1{&PanelCO2, "ShapePerf1"};
    ui::Label LabelPerf{&PanelCO2, "LabelPerf"};
    ui::Shape ShapePerf2{&PanelCO2, "ShapePerf2"}; // the dotted line of a crop that takes all the CO2
    ui::ComboBox ComboBoxCO2max{&PanelCO2, "ComboBoxCO2max"};
    ui::Label Labelppm1{&PanelCO2, "Labelppm1"};
    ui::Label Labelppm4{&PanelCO2, "Labelppm4"};
    ui::Panel PanelWarningCO2{&PanelCO2, "PanelWarningCO2"};
    ui::Label LabelCO2warning{&PanelWarningCO2, "LabelCO2warning"};
    ui::TabSheet HItabSheet{&PageControlProduction, "HItabSheet"};
    ui::Label LabelHIbis{&HItabSheet, "LabelHIbis"};
    ui::Label LabelHIx{&HItabSheet, "LabelHIx"};
    ui::Label LabelPercCycle{&HItabSheet, "LabelPercCycle"};
    ui::Label LabelHIWarning{&HItabSheet, "LabelHIWarning"};
    ui::Label LabelHIfinal{&HItabSheet, "LabelHIfinal"};
    ui::Image ChartHI{&HItabSheet, "ChartHI"};
    // The build-up runs from its start (by crop kind) to the end of the cycle.
    ui::Label LabelHIini{&HItabSheet, "LabelHIini"};
    ui::Label LabelEndCycle{&HItabSheet, "LabelEndCycle"};
    // The reference HI across the chart, when the build-up cannot reach it.
    ui::Shape ShapeHI{&HItabSheet, "ShapeHI"};
    ui::Label LabelHIref{&HItabSheet, "LabelHIref"}; // names that line
    ui::Label LabelHI{&HItabSheet, "LabelHI"};       // HIo at its height beside the chart
    // Under the chart: the lag phase of the build-up, then its linear part, and a line where it turns.
    ui::Shape ShapeLagPhase1{&HItabSheet, "ShapeLagPhase1"};
    ui::Shape ShapeLagPhase2{&HItabSheet, "ShapeLagPhase2"};
    ui::Shape ShapeLineLagPhase{&HItabSheet, "ShapeLineLagPhase"};
    ui::Label LabelLagPhase{&HItabSheet, "LabelLagPhase"};
    // The HI axis in quarters of its top.
    ui::Label LabelHI4{&HItabSheet, "LabelHI4"};
    ui::Label LabelHI3{&HItabSheet, "LabelHI3"};
    ui::Label LabelHI2{&HItabSheet, "LabelHI2"};
    ui::Label LabelHI1{&HItabSheet, "LabelHI1"};
    // The excess of potential fruits bounds the build-up shown here, as on the flowering page.
    ui::GroupBox GroupBoxExcessBis{&HItabSheet, "GroupBoxExcessBis"};
    ui::Label LabelExcessBis{&GroupBoxExcessBis, "LabelExcessBis"};
    ui::Label LabelfExcessBis{&GroupBoxExcessBis, "LabelfExcessBis"};
    ui::TabSheet TabSheetDryMatter{&PageControlProduction, "TabSheetDryMatter"};
    ui::GroupBox GroupBoxDCM{&TabSheetDryMatter, "GroupBoxDCM"};
    ui::Label LabelDryMatterSpec{&GroupBoxDCM, "LabelDryMatterSpec"};
    ui::Label LabelWaterContent{&GroupBoxDCM, "LabelWaterContent"};
    ui::Gauge GaugeFYield{&GroupBoxDCM, "GaugeFYield"};
    ui::Panel PanelNoDryMatter{&TabSheetDryMatter, "PanelNoDryMatter"};
    ui::Label LabelDMnotYes{&PanelNoDryMatter, "LabelDMnotYes"};
    ui::Button BitBtnFYield{&TabSheetDryMatter, "BitBtnFYield"};
    ui::Panel PanelFYield{&TabSheetDryMatter, "PanelFYield"};
    ui::Label LabelFYieldTitle{&PanelFYield, "LabelFYieldTitle"};
    ui::Label LabelFYield1{&PanelFYield, "LabelFYield1"};
    ui::Label LabelFYield2{&PanelFYield, "LabelFYield2"};
    ui::Label LabelFYieldRatio{&PanelFYield, "LabelFYieldRatio"};
    ui::Button BitBtnFYieldClose{&PanelFYield, "BitBtnFYieldClose"};
    ui::TabSheet TabSheetProductionSim{&PageControlProduction, "TabSheetProductionSim"};
    ui::Label LabelFileCli{&TabSheetProductionSim, "LabelFileCli"};
    ui::Label LabelCycleDay1{&TabSheetProductionSim, "LabelCycleDay1"};
    ui::Label LabelCycleDayN{&TabSheetProductionSim, "LabelCycleDayN"};
    ui::Label LabelLengthGCycle{&TabSheetProductionSim, "LabelLengthGCycle"};
    ui::Label LabelWPadj{&TabSheetProductionSim, "LabelWPadj"};
    ui::Label LabelWpadjCO2{&TabSheetProductionSim, "LabelWpadjCO2"};
    ui::Label LabelWPref{&TabSheetProductionSim, "LabelWPref"};
    ui::Label LabelSumTr{&TabSheetProductionSim, "LabelSumTr"};
    ui::Label LabelTrETo{&TabSheetProductionSim, "LabelTrETo"};
    ui::Label LabelKc{&TabSheetProductionSim, "LabelKc"};
    ui::Label LabelAgeing2{&TabSheetProductionSim, "LabelAgeing2"};
    // The canopy of the cycle, with the days of yield formation in which WP drops under it.
    ui::Image ImageCopyCC{&TabSheetProductionSim, "ImageCopyCC"};
    ui::Panel PanelGDD{&TabSheetProductionSim, "PanelGDD"}; // a cycle in degree-days
    ui::Label LabelGDDNote{&PanelGDD, "LabelGDDNote"};
    ui::Shape ShapeWPdrop{&TabSheetProductionSim, "ShapeWPdrop"};
    ui::Label LabelCycleDay1bis{&TabSheetProductionSim, "LabelCycleDay1bis"};
    ui::Panel GroupBoxColdStress{&TabSheetProductionSim, "GroupBoxColdStress"};
    ui::Image ImageColdStressBis{&GroupBoxColdStress, "ChartColdStressBis"};
    ui::Panel PanelNoColdTranpStressBis{&TabSheetProductionSim, "PanelNoColdTranpStressBis"};
    ui::Label LabelNoColdStressBis{&PanelNoColdTranpStressBis, "LabelNoColdStressBis"};
    ui::Label LabelBpot{&TabSheetProductionSim, "LabelBpot"};
    ui::Label LabelUnitTon{&TabSheetProductionSim, "LabelUnitTon"};
    ui::Panel PanelWPdrop{&TabSheetProductionSim, "PanelWPdrop"};
    ui::Label LabelWPdrop1{&PanelWPdrop, "LabelWPdrop1"};
    ui::Label LabelWPdrop2{&PanelWPdrop, "LabelWPdrop2"};
    ui::Label LabelHIrefChart{&TabSheetProductionSim, "LabelHIrefChart"};
    ui::Label LabelHItris{&TabSheetProductionSim, "LabelHItris"};
    ui::Label LabelCHStress{&TabSheetProductionSim, "LabelCHStress"};
    // Bullets of the three pollination lines; the red bar joins a stressed pollination to the dry yield.
    ui::Shape ShapeCH1{&TabSheetProductionSim, "ShapeCH1"};
    ui::Shape ShapeCH2{&TabSheetProductionSim, "ShapeCH2"};
    ui::Shape ShapeCH3{&TabSheetProductionSim, "ShapeCH3"};
    ui::Shape ShapeRedCH{&TabSheetProductionSim, "ShapeRedCH"};
    ui::Label LabelYdry{&TabSheetProductionSim, "LabelYdry"};
    ui::Label LabelTonHa1{&TabSheetProductionSim, "LabelTonHa1"};
    ui::Label LabelDryMatterBis{&TabSheetProductionSim, "LabelDryMatterBis"};
    ui::Label LabelYfresh{&TabSheetProductionSim, "LabelYfresh"};
    ui::Button BitBtnDetails{&TabSheetProductionSim, "BitBtnDetails"};
    ui::Panel PanelDetails{&TabSheetProductionSim, "PanelDetails"};
    ui::Label LabelDetailsTitle{&PanelDetails, "LabelDetailsTitle"};
    ui::Label LabelDetails1{&PanelDetails, "LabelDetails1"};
    ui::Label LabelDetails2{&PanelDetails, "LabelDetails2"};
    ui::Label LabelDetails3{&PanelDetails, "LabelDetails3"};
    ui::Label LabelDetails4{&PanelDetails, "LabelDetails4"};
    ui::Label LabelCO2mean{&PanelDetails, "LabelCO2mean"};
    // The three results the details explain, repeated beside them.
    ui::Label LabelBpotbis{&PanelDetails, "LabelBpotbis"};
    ui::Label LabelYdrybis{&PanelDetails, "LabelYdrybis"};
    ui::Label LabelYfreshbis{&PanelDetails, "LabelYfreshbis"};
    ui::Button BitBtnDetailsClose{&PanelDetails, "BitBtnDetailsClose"};
    ui::TabSheet TabSheetTransfer{&PageControlProduction, "TabSheetTransfer"}; // perennial only
    ui::Label LabelTransferAssim{&TabSheetTransfer, "LabelTransferAssim"};
    ui::Shape ShapeAssimConsidered{&TabSheetTransfer, "ShapeAssimConsidered"};
    // Beside the word "Considered": over how many days at the end of the season the roots store.
    ui::Panel PanelAssimilatesConsidered{&TabSheetTransfer, "PanelAssimilatesConsidered"};
    ui::Label LabelCropAssimPeriod{&PanelAssimilatesConsidered, "LabelCropAssimPeriod"};
    ui::Panel TransferPanel{&TabSheetTransfer, "TransferPanel"};
    ui::Label LabelDaysStorage{&TransferPanel, "LabelDaysStorage"};
    ui::Label LabelAssimPeriod{&TransferPanel, "LabelAssimPeriod"};
    ui::Label LabelDayTransfer{&TransferPanel, "LabelDayTransfer"};
    ui::Label LabelDayN{&TransferPanel, "LabelDayN"};
    ui::Label LabelDay1{&TransferPanel, "LabelDay1"}; // the season the storage ends
    ui::Label LabelStoredEnd{&TransferPanel, "LabelStoredEnd"};
    ui::Label LabelAssimMobilized{&TransferPanel, "LabelAssimMobilized"};
    ui::Label LabelAssimTot{&TransferPanel, "LabelAssimTot"};
    ui::Label LabelAssimStored{&TransferPanel, "LabelAssimStored"};
    ui::Label LabelAssimNextSeason{&TransferPanel, "LabelAssimNextSeason"};
    ui::Label LabelAssimRoot{&TransferPanel, "LabelAssimRoot"};
    ui::Label LabelAssimCC{&TransferPanel, "LabelAssimCC"};
    ui::Image ImageStorageExponential{&TransferPanel, "ImageStorageExponential"};
    ui::Image ImageAssimMobilized{&TransferPanel, "ImageAssimMobilized"};
    // Green while assimilates go into the roots, and out of them to the next season's canopy.
    // Arrows into the receiving boxes, crossed out while nothing is passed on.
    ui::Image ImageStorage{&TransferPanel, "ImageStorage"};
    ui::Image ImageNotOUT{&TransferPanel, "ImageNotOUT"};
    ui::Image ImageMobilized{&TransferPanel, "ImageMobilized"};
    ui::Image ImageNotIN{&TransferPanel, "ImageNotIN"};
    ui::Shape ShapeRootIn{&TransferPanel, "ShapeRootIn"};
    ui::Label LabelRootIn{&TransferPanel, "LabelRootIn"};
    ui::Shape ShapeCCout{&TransferPanel, "ShapeCCout"};
    ui::Label LabelCCout{&TransferPanel, "LabelCCout"};
    // Water stress
    ui::TabSheet TabSheetStress{&CropPages, "TabSheetStress"};
    // The adjustment of the thresholds to ETo, shown over the pages whose thresholds it adjusts.
    ui::Panel AdjustmentpBox{&TabSheetStress, "AdjustmentpBox"};
    ui::Label LabelAdjETo{&AdjustmentpBox, "LabelAdjETo"};
    ui::PageControl WSPageControl{&TabSheetStress, "WSPageControl"};
    ui::TabSheet LeafExpSheet{&WSPageControl, "LeafExpSheet"};
    ui::Label LabelpLeafdefUL{&LeafExpSheet, "LabelpLeafdefUL"};
    ui::Label LabelpLeafdefLL{&LeafExpSheet, "LabelpLeafdefLL"};
    ui::Label LabelShapeLeaf{&LeafExpSheet, "LabelShapeLeaf"};
    ui::Label LabelLeafExpansion{&LeafExpSheet, "LabelLeafExpansion"};
    ui::Image StressLeafImage{&LeafExpSheet, "StressLeafImage"};
    ui::Shape ShapeLeafLineU{&LeafExpSheet, "ShapeLeafLineU"};
    ui::Shape ShapeLeafLineL{&LeafExpSheet, "ShapeLeafLineL"};
    // Under each Ks curve: the depletion up to the page's threshold, and up to stomatal closure (the
    // readily available water) to compare with.
    ui::Shape ShapeLeaf{&LeafExpSheet, "ShapeLeaf"};
    ui::Shape ShapeRAW1{&LeafExpSheet, "ShapeRAW1"};
    ui::TabSheet StomataSheet{&WSPageControl, "StomataSheet"};
    ui::Label Labelpdef{&StomataSheet, "Labelpdef"};
    ui::Label LabelShapeStom{&StomataSheet, "LabelShapeStom"};
    ui::Label LabelClassBox{&StomataSheet, "LabelClassBox"};
    ui::Image SressStomataImage{&StomataSheet, "SressStomataImage"};
    ui::Shape ShapeRAWLine{&StomataSheet, "ShapeRAWLine"};
    ui::Shape ShapeRAW{&StomataSheet, "ShapeRAW"};
    ui::Shape ShapeRAW2{&StomataSheet, "ShapeRAW2"};
    ui::TabSheet SenescenceSheet{&WSPageControl, "SenescenceSheet"};
    ui::Label LabelpSenescence{&SenescenceSheet, "LabelpSenescence"};
    ui::Label LabelShapeSen{&SenescenceSheet, "LabelShapeSen"};
    ui::Label LabelClassSenescence{&SenescenceSheet, "LabelClassSenescence"};
    ui::Label LabelWat49{&SenescenceSheet, "LabelWat49"};
    ui::Image StressSenesImage{&SenescenceSheet, "StressSenesImage"};
    ui::Shape ShapeSenesLine{&SenescenceSheet, "ShapeSenesLine"};
    ui::Shape ShapeSenes{&SenescenceSheet, "ShapeSenes"};
    ui::Shape ShapeRAW3{&SenescenceSheet, "ShapeRAW3"};
    ui::TabSheet AerationSheet{&WSPageControl, "AerationSheet"};
    ui::Label LabelAnaero{&AerationSheet, "LabelAnaero"};
    ui::Label LabelAeraClass{&AerationSheet, "LabelAeraClass"};
    ui::Panel DeficientPanel{&AerationSheet, "DeficientPanel"};
    ui::Label LabelDeficient{&DeficientPanel, "LabelDeficient"};
    ui::Image ChartAero{&AerationSheet, "ChartAero"};
    // The soil water below saturation, 10 pixels a vol %: waterlogged down to the anaerobiotic point.
    ui::Shape ShapeSatScale{&AerationSheet, "ShapeSatScale"};
    ui::Shape ShapeWaterlogging{&AerationSheet, "ShapeWaterlogging"};
    ui::Shape ShapeAnaero{&AerationSheet, "ShapeAnaero"};
    ui::Label LabelSatScale0{&AerationSheet, "LabelSatScale0"};
    ui::Label LabelSatScale30{&AerationSheet, "LabelSatScale30"};
    ui::TabSheet HISheet{&WSPageControl, "HISheet"}; // annual only
    ui::PageControl HIPageControl{&HISheet, "HIPageControl"};
    ui::TabSheet BeforeFlorTabSheet{&HIPageControl, "BeforeFlorTabSheet"};
    ui::Label LabelHIIncrease{&BeforeFlorTabSheet, "LabelHIIncrease"};
    ui::Label LabelHIadd{&BeforeFlorTabSheet, "LabelHIadd"};
    ui::Label HIadjLabel{&BeforeFlorTabSheet, "HIadjLabel"};
    ui::Label LabelRini{&BeforeFlorTabSheet, "LabelRini"};
    ui::Image ChartHIante{&BeforeFlorTabSheet, "ChartHIante"};
    // The range of relative biomass at flowering over which the stress raises the harvest index.
    ui::Shape ShapeRini{&BeforeFlorTabSheet, "ShapeRini"};
    // Over the chart: the range, dotted, from its start to 100 %, and the top of the response in it;
    // right of the chart: the increase on its scale of 0 to 20 %, with the axes named.
    ui::Shape ShapeRange{&BeforeFlorTabSheet, "ShapeRange"};
    ui::Shape ShapeTop{&BeforeFlorTabSheet, "ShapeTop"};
    ui::Shape ShapeLHItop{&BeforeFlorTabSheet, "ShapeLHItop"};
    ui::Shape ShapeHIRange{&BeforeFlorTabSheet, "ShapeHIRange"};
    ui::Label LabelHIadjTitle{&BeforeFlorTabSheet, "LabelHIadjTitle"};
    ui::Label LabelAnteAxisX{&BeforeFlorTabSheet, "LabelAnteAxisX"};
    ui::Label LabelAnteX0{&BeforeFlorTabSheet, "LabelAnteX0"};
    ui::Label LabelAnteX100{&BeforeFlorTabSheet, "LabelAnteX100"};
    ui::Label LabelHIincr1{&BeforeFlorTabSheet, "LabelHIincr1"}; // names the moment of the right end
    ui::Label LabelAnteY0{&BeforeFlorTabSheet, "LabelAnteY0"};
    ui::Label LabelAnteY20{&BeforeFlorTabSheet, "LabelAnteY20"};
    ui::TabSheet PolinationWSTabSheet{&HIPageControl, "PolinationWSTabSheet"};
    ui::Label LabelpPollination{&PolinationWSTabSheet, "LabelpPollination"};
    ui::Label LabelPollinationClass{&PolinationWSTabSheet, "LabelPollinationClass"};
    ui::Image StressPollinationImage{&PolinationWSTabSheet, "StressPollinationImage"};
    ui::Shape ShapePollinationLine{&PolinationWSTabSheet, "ShapePollinationLine"};
    ui::Shape ShapePollination{&PolinationWSTabSheet, "ShapePollination"};
    ui::Shape ShapeRAW4{&PolinationWSTabSheet, "ShapeRAW4"};
    ui::TabSheet DuringFlorTabSheet{&HIPageControl, "DuringFlorTabSheet"};
    ui::Label LabelClassveg{&DuringFlorTabSheet, "LabelClassveg"};
    ui::Gauge GaugeVeg{&DuringFlorTabSheet, "GaugeVeg"};
    ui::Label LabelClassSto{&DuringFlorTabSheet, "LabelClassSto"};
    ui::Gauge GaugeSto{&DuringFlorTabSheet, "GaugeSto"};
    ui::Label LabelHImax{&DuringFlorTabSheet, "LabelHImax"};
    ui::Label LabelHIoNr{&DuringFlorTabSheet, "LabelHIoNr"};
    ui::Label LabelHioText{&DuringFlorTabSheet, "LabelHioText"};
    ui::Image ImageHIadj{&DuringFlorTabSheet, "ImageHIadj"};
    ui::Shape ShapeHIo{&DuringFlorTabSheet, "ShapeHIo"};
    // The crop cycle, and over it the days from sowing to the end of potential vegetative growth.
    ui::Image ChartFlowering{&DuringFlorTabSheet, "ChartFlowering"};
    ui::Shape ShapePotVeg{&DuringFlorTabSheet, "ShapePotVeg"};
    ui::Label LabelMH9{&DuringFlorTabSheet, "LabelMH9"};
    ui::TabSheet CombinedHITabSheet{&HIPageControl, "CombinedHITabSheet"};
    ui::Label LabelCBTitle{&CombinedHITabSheet, "LabelCBTitle"}; // before flowering or yield formation
    ui::Label LabelCB{&CombinedHITabSheet, "LabelCB"};
    // The pollination row, for crops that flower only: its title, class and an arrow down (failed
    // pollination lowers HI).
    ui::Label LabelPol1{&CombinedHITabSheet, "LabelPol1"};
    ui::Label LabelCP{&CombinedHITabSheet, "LabelCP"};
    ui::Image ImageAD{&CombinedHITabSheet, "ImageAD"};
    // The pollination row framed as the one row of crops that flower, what it lowers, and where its
    // temperature side is shown.
    ui::Shape ShapePol1{&CombinedHITabSheet, "ShapePol1"};
    ui::Shape ShapePol2{&CombinedHITabSheet, "ShapePol2"};
    ui::Label LabelPol2{&CombinedHITabSheet, "LabelPol2"};
    ui::Label LabelPol3{&CombinedHITabSheet, "LabelPol3"};
    ui::Label LabelCAP{&CombinedHITabSheet, "LabelCAP"};
    ui::Label LabelCAM{&CombinedHITabSheet, "LabelCAM"};
    ui::Label LabelClassHIleaf{&CombinedHITabSheet, "LabelClassHIleaf"};
    ui::Label LabelHIClassStomClosure{&CombinedHITabSheet, "LabelHIClassStomClosure"};
    ui::Label LabelHIincr{&CombinedHITabSheet, "LabelHIincr"};
    ui::Label LabelHIincr2{&CombinedHITabSheet, "LabelHIincr2"}; // the stress before it raises HI
    // Beside the two effects during yield formation: an arrow up (leaf expansion raises HI), an arrow
    // down (stomatal closure lowers it), or a cross for an effect not considered.
    // Beside the stress before flowering: an arrow up when it raises HI at all, else a cross.
    ui::Image ImageAB{&CombinedHITabSheet, "ImageAB"};
    ui::Image ImageXB{&CombinedHITabSheet, "ImageXB"};
    ui::Image ImageAA1{&CombinedHITabSheet, "ImageAA1"};
    ui::Image ImageXA1{&CombinedHITabSheet, "ImageXA1"};
    ui::Image ImageAA2{&CombinedHITabSheet, "ImageAA2"};
    ui::Image ImageXA2{&CombinedHITabSheet, "ImageXA2"};
    // Temperature stress
    ui::TabSheet TabSheetStressTemp{&CropPages, "TabSheetStressTemp"};
    ui::PageControl TSPageControl{&TabSheetStressTemp, "TSPageControl"};
    ui::TabSheet CropTempTabSheet{&TSPageControl, "CropTempTabSheet"};
    ui::Label LabelTbasebis{&CropTempTabSheet, "LabelTbasebis"};
    ui::Label LabelTxbis{&CropTempTabSheet, "LabelTxbis"};
    ui::Label GDDLabel2{&CropTempTabSheet, "GDDLabel2"};
    // Where the temperatures of both temperature pages come from: the file and its period, or the
    // default temperatures when there is no file.
    ui::Panel PanelNoTempFile2{&CropTempTabSheet, "PanelNoTempFile2"};
    ui::Label LabelNoTempFile2{&PanelNoTempFile2, "LabelNoTempFile2"};
    ui::Label TMinGSlabel2{&PanelNoTempFile2, "TMinGSlabel2"};
    ui::Label TmaxGSlabel2{&PanelNoTempFile2, "TmaxGSlabel2"};
    ui::Panel PanelTempFile2{&CropTempTabSheet, "PanelTempFile2"};
    ui::Label LabelTempFile2{&PanelTempFile2, "LabelTempFile2"};
    ui::Label LabelFromTempFile2{&PanelTempFile2, "LabelFromTempFile2"};
    ui::Label LabelToTempFile2{&PanelTempFile2, "LabelToTempFile2"};
    ui::TabSheet TranspTabSheet{&TSPageControl, "TranspTabSheet"};
    ui::Label LabelGDlowOnOff{&TranspTabSheet, "LabelGDlowOnOff"};
    // The response of transpiration to the degree-days of a day, and the days of a period that fall short.
    ui::PageControl PageControlTempTranspiration{&TranspTabSheet, "PageControlTempTranspiration"};
    ui::TabSheet TabSheetKsCurveTransp{&PageControlTempTranspiration, "TabSheetKsCurveTransp"};
    ui::TabSheet TabSheetColdStressTransp{&PageControlTempTranspiration, "TabSheetColdStressTransp"};
    ui::Panel PanelNoTempFile3{&TabSheetColdStressTransp, "PanelNoTempFile3"};
    ui::Label LabelNoTempFile3{&PanelNoTempFile3, "LabelNoTempFile3"};
    ui::Label TMinGSlabel3{&PanelNoTempFile3, "TMinGSlabel3"};
    ui::Label TmaxGSlabel3{&PanelNoTempFile3, "TmaxGSlabel3"};
    ui::Label GDDLabel3{&PanelNoTempFile3, "GDDLabel3"};
    ui::Panel PanelTimeRange2{&TabSheetColdStressTransp, "PanelTimeRange2"};
    ui::Label LabelTempFile3{&PanelTimeRange2, "LabelTempFile3"};
    ui::Label LabelFromTempFile3{&PanelTimeRange2, "LabelFromTempFile3"};
    ui::Label LabelToTempFile3{&PanelTimeRange2, "LabelToTempFile3"};
    ui::Panel PanelKsBio{&TabSheetKsCurveTransp, "PanelKsBio"};
    ui::Label LabelGDbioLow{&PanelKsBio, "LabelGDbioLow"};
    ui::Image ChartfGDD{&PanelKsBio, "ChartfGDD"};
    ui::Shape ShapeGDDup{&PanelKsBio, "ShapeGDDup"};
    // Under the chart: the degree-days short of full transpiration in red, and a mark on the threshold.
    ui::Shape ShapeRed{&PanelKsBio, "ShapeRed"};
    ui::Shape ShapeGDDup2{&PanelKsBio, "ShapeGDDup2"};
    ui::Panel PanelColdStressTr{&TabSheetColdStressTransp, "PanelColdStressTr"};
    ui::Image ChartColdStress{&PanelColdStressTr, "ChartColdStress"};
    ui::Shape ShapeCycle2{&PanelColdStressTr, "ShapeCycle2"};
    // Ticks at the first and last day of the period charted: the cycle's mark is scaled between them.
    ui::Shape ShapeRefL11{&PanelColdStressTr, "ShapeRefL11"};
    ui::Shape ShapeRefLnn{&PanelColdStressTr, "ShapeRefLnn"};
    // The first and last day of the period charted.
    ui::Label LabelTemp1bis{&PanelColdStressTr, "LabelTemp1bis"};
    ui::Label LabelTempNbis{&PanelColdStressTr, "LabelTempNbis"};
    ui::RadioButton RadioRangeFile2{&PanelColdStressTr, "RadioRangeFile2"};
    ui::RadioButton RadioRangeCycle2{&PanelColdStressTr, "RadioRangeCycle2"};
    ui::Label LabelNoColdTranpStress{&PanelColdStressTr, "PanelNoColdTranpStress"};
    ui::TabSheet HITSTabSheet{&TSPageControl, "HITSTabSheet"}; // annual only
    ui::Label LabelTcoldOnOff{&HITSTabSheet, "LabelTcoldOnOff"};
    ui::Panel PanelKsCold{&HITSTabSheet, "PanelKsCold"};
    ui::Label LabelTcold{&PanelKsCold, "LabelTcold"};
    ui::Label LabelTnn{&PanelKsCold, "LabelTnn"};
    ui::Image ImageKsCold{&PanelKsCold, "ImageKsCold"};
    ui::Label LabelTheatOnOff{&HITSTabSheet, "LabelTheatOnOff"};
    ui::Panel PanelKsHeat{&HITSTabSheet, "PanelKsHeat"};
    ui::Label LabelTheat{&PanelKsHeat, "LabelTheat"};
    ui::Label LabelTxx{&PanelKsHeat, "LabelTxx"};
    ui::Image ImageKsHeat{&PanelKsHeat, "ImageKsHeat"};
    // Salinity
    ui::TabSheet TabSheetSalinity{&CropPages, "TabSheetSalinity"};
    // The tolerance of the crop (its thresholds and classes), and the response of its canopy and stomata
    // at an ECe that both pages step through together.
    ui::PageControl PageControlSalt{&TabSheetSalinity, "PageControlSalt"};
    ui::TabSheet TabSheetKs{&PageControlSalt, "TabSheetKs"};
    ui::TabSheet TabSheetSaltResponse{&PageControlSalt, "TabSheetSaltResponse"};
    ui::Label LabelSaltOffOn{&TabSheetKs, "LabelSaltOffOn"};
    ui::Panel PanelSalt{&TabSheetKs, "PanelSalt"};
    ui::Label LabelECemin{&PanelSalt, "LabelECemin"};
    ui::Label LabelECemax{&PanelSalt, "LabelECemax"};
    ui::Label LabelSaltClass{&PanelSalt, "LabelSaltClass"};
    ui::Label LabelClassCCdistortion{&PanelSalt, "LabelClassCCdistortion"};
    ui::Label LabelClassResponseECsw{&PanelSalt, "LabelClassResponseECsw"};
    ui::Image ImageSalt{&PanelSalt, "ImageSalt"};
    // The ECe scale below the chart: ticks every 10 dS/m, the two thresholds and the band without stress.
    ui::Shape ShapeSalt{&PanelSalt, "ShapeSalt"};
    ui::Shape ShapeECemin{&PanelSalt, "ShapeECemin"};
    ui::Shape ShapeECemax{&PanelSalt, "ShapeECemax"};
    std::array<ui::Shape, 5> ShapeEC{{{&PanelSalt, "ShapeEC10"},
                                      {&PanelSalt, "ShapeEC20"},
                                      {&PanelSalt, "ShapeEC30"},
                                      {&PanelSalt, "ShapeEC40"},
                                      {&PanelSalt, "ShapeEC50"}}};
    std::array<ui::Label, 5> LabelEC{{{&PanelSalt, "LabelEC10"},
                                      {&PanelSalt, "LabelEC20"},
                                      {&PanelSalt, "LabelEC30"},
                                      {&PanelSalt, "LabelEC40"},
                                      {&PanelSalt, "LabelEC50"}}};
    ui::Label LabelECetop2{&PanelSalt, "LabelECetop2"};
    ui::Label LabelECe{&PanelSalt, "LabelECe"};
    ui::SpinButton SpinECe{&PanelSalt, "SpinECe"};
    ui::Gauge GaugeSaltStress{&PanelSalt, "GaugeSaltStress"};
    ui::Label LabelECeBis{&TabSheetSaltResponse, "LabelECeBis"};
    ui::SpinButton SpinECeBis{&TabSheetSaltResponse, "SpinECeBis"};
    ui::Gauge GaugeSaltStressBis{&TabSheetSaltResponse, "GaugeSaltStressBis"};
    ui::PageControl PageControlSaltResp{&TabSheetSaltResponse, "PageControlSaltResp"};
    ui::TabSheet TabSheetSaltCC{&PageControlSaltResp, "TabSheetSaltCC"};
    ui::Image ChartCCSS{&TabSheetSaltCC, "ChartCCSS"};
    ui::Image ChartGSSS{&TabSheetSaltCC, "ChartGSSS"};
    ui::Label SSLabel{&TabSheetSaltCC, "SSLabel"};
    ui::Label LabelMH8{&TabSheetSaltCC, "LabelMH8"};
    ui::Button CCxSaltButton{&TabSheetSaltCC, "CCxSaltButton"};
    // The relation between the salinity stress and the biomass it costs, over the canopy chart.
    ui::Panel GroupBoxCCxSalt{&TabSheetSaltCC, "GroupBoxCCxSalt"};
    ui::Label LabelCCxSaltTitle{&GroupBoxCCxSalt, "LabelCCxSaltTitle"};
    ui::Image ImageCCxSalt{&GroupBoxCCxSalt, "ImageCCxSalt"};
    ui::Shape ShapeECe{&GroupBoxCCxSalt, "ShapeECe"};
    ui::Label LabelCCxSaltX{&GroupBoxCCxSalt, "LabelCCxSaltX"};
    ui::Label LabelCCxSaltY{&GroupBoxCCxSalt, "LabelCCxSaltY"};
    ui::Label LabelSaltb0{&GroupBoxCCxSalt, "LabelSaltb0"};
    ui::Label LabelSaltb1{&GroupBoxCCxSalt, "LabelSaltb1"};
    ui::Label LabelSaltb2{&GroupBoxCCxSalt, "LabelSaltb2"};
    ui::Button CloseCCxButton{&GroupBoxCCxSalt, "CloseCCxButton"};
    ui::TabSheet TabSheetSaltSto{&PageControlSaltResp, "TabSheetSaltSto"};
    ui::Image ImageKsSto{&TabSheetSaltSto, "ImageKsSto"};
    // The stomatal effect of the salinity on the Ks scale, and the depletion over which the stomata
    // stay fully open.
    ui::Shape LineKsStobis{&TabSheetSaltSto, "LineKsStobis"};
    ui::Shape ShapeWelWat{&TabSheetSaltSto, "ShapeWelWat"};
    ui::Button BitBtnSoil{&TabSheetSaltSto, "BitBtnSoil"};
    ui::GroupBox GroupBoxSoil{&TabSheetSaltSto, "GroupBoxSoil"};
    ui::Label LabelSoilFile{&GroupBoxSoil, "LabelSoilFile"};
    ui::ComboBox ComboBoxLayer{&GroupBoxSoil, "ComboBoxLayer"};
    ui::Label LabelSAT{&GroupBoxSoil, "LabelSAT"};
    ui::Label LabelFC{&GroupBoxSoil, "LabelFC"};
    ui::Label LabelPWP{&GroupBoxSoil, "LabelPWP"};
    ui::Button BitBtnSoilClose{&GroupBoxSoil, "BitBtnSoilClose"};
    // Soil fertility
    ui::TabSheet SheetBiomassAffected{&CropPages, "SheetBiomassAffected"};
    ui::Label LabelSFOffOn{&SheetBiomassAffected, "LabelSFOffOn"};
    ui::Shape ShapeSFON{&SheetBiomassAffected, "ShapeSFON"};
    ui::Label LabelPercentStress{&SheetBiomassAffected, "LabelPercentStress"};
    ui::ComboBox ComboBoxSoilFertility{&SheetBiomassAffected, "ComboBoxSoilFertility"};
    ui::GroupBox GroupBoxSF{&SheetBiomassAffected, "GroupBoxSF"};
    ui::Label LabelSFCGC{&GroupBoxSF, "LabelSFCGC"};
    ui::Label LabelSFCCx{&GroupBoxSF, "LabelSFCCx"};
    ui::Label LabelSFWP{&GroupBoxSF, "LabelSFWP"};
    ui::Label LabelSFCdec{&GroupBoxSF, "LabelSFCdec"};
    ui::Label LabelSF7{&GroupBoxSF, "LabelSF7"};
    ui::Label LabelPercStress{&GroupBoxSF, "LabelPercStress"}; // the stress level chosen
    ui::PageControl SFPageControl{&SheetBiomassAffected, "SFPageControl"};
    ui::TabSheet TabSFCC{&SFPageControl, "TabSFCC"};
    ui::Label LabelL12{&TabSFCC, "LabelL12"};
    ui::Label LabelL12SF{&TabSFCC, "LabelL12SF"};
    ui::Label LCCxOut{&TabSFCC, "LCCxOut"};
    ui::Label LCGCout{&TabSFCC, "LCGCout"};
    ui::Label LKcAgOut{&TabSFCC, "LKcAgOut"};
    ui::Label LCGC{&TabSFCC, "LCGC"};             // without the stress
    ui::Label LCCx{&TabSFCC, "LCCx"};             // without the stress
    ui::Label LKcAg{&TabSFCC, "LKcAg"};           // without the stress
    ui::Label LabelGDDCD{&TabSFCC, "LabelGDDCD"}; // the decline per degree-day
    ui::Image ChartCCSF{&TabSFCC, "ChartCCSF"};
    ui::Image ChartGSSF{&TabSFCC, "ChartGSSF"};
    ui::Label SFLabel{&TabSFCC, "SFLabel"};
    ui::Label LabelST5{&TabSFCC, "LabelST5"};
    ui::Label LabelMH7{&TabSFCC, "LabelMH7"};
    ui::Shape ShapeL12SF{&TabSFCC, "ShapeL12SF"};
    // Which canopy is which: without the stress, and under the stress level chosen, each with its CCx.
    ui::Shape ShapeSFLegendNs{&TabSFCC, "ShapeSFLegendNs"};
    ui::Label LabelCCxNs{&TabSFCC, "LabelCCxNs"};
    ui::Shape ShapeSFLegendSF{&TabSFCC, "ShapeSFLegendSF"};
    ui::Label LabelFertClass1{&TabSFCC, "LabelFertClass1"};
    ui::Label LabelCCxSF{&TabSFCC, "LabelCCxSF"};
    ui::TabSheet TabSheetWP{&SFPageControl, "TabSheetWP"};
    ui::Label LWPOut{&TabSheetWP, "LWPOut"};
    ui::Label LWP{&TabSheetWP, "LWP"}; // without the stress
    ui::Image ImageWPSF{&TabSheetWP, "ImageWPSF"};
    // Which line is which: without the stress, and under the stress level chosen, each with its WP.
    ui::Shape ShapeWPLegendNs{&TabSheetWP, "ShapeWPLegendNs"};
    ui::Label LWP2{&TabSheetWP, "LWP2"};
    ui::Shape ShapeWPLegendSF{&TabSheetWP, "ShapeWPLegendSF"};
    ui::Label LabelFertClass2{&TabSheetWP, "LabelFertClass2"};
    ui::Label LWPOut2{&TabSheetWP, "LWPOut2"};
    ui::TabSheet TabSheetB{&SFPageControl, "TabSheetB"};
    ui::Gauge GaugeB{&TabSheetB, "GaugeB"};
    ui::Label LabelStressLevel{&TabSheetB, "LabelStressLevel"};
    ui::Label LabelFertClass3{&TabSheetB, "LabelFertClass3"}; // the stress level it is for
    ui::Label LabelDropB{&TabSheetB, "LabelDropB"};
    ui::Label LabelFertClass5{&TabSheetB, "LabelFertClass5"}; // the stress level of the decline
    ui::TabSheet TabSheetRelation{&SFPageControl, "TabSheetRelation"};
    ui::Image ImageRelationship{&TabSheetRelation, "ImageRelationship"};
    ui::Label LabelSFStress{&TabSheetRelation, "LabelSFStress"};
    ui::TabSheet TabSFKs{&SFPageControl, "TabSFKs"};
    ui::ComboBox ComboBoxKsSF{&TabSFKs, "ComboBoxKsSF"};
    // One response curve per panel, all drawn with the level, shown one at a time by ComboBoxKsSF.
    ui::Panel PanelKsCGCSF{&TabSFKs, "PanelKsCGCSF"};
    ui::Image ImageKsCGCSF{&PanelKsCGCSF, "ImageKsCGCSF"};
    ui::Panel PanelKsCCxSF{&TabSFKs, "PanelKsCCxSF"};
    ui::Image ImageKsCCxSF{&PanelKsCCxSF, "ImageKsCCxSF"};
    ui::Panel PanelKsCdecSF{&TabSFKs, "PanelKsCdecSF"};
    ui::Image ImageKsCdecSF{&PanelKsCdecSF, "ImageKsCdecSF"};
    ui::Panel PanelKsWPSF{&TabSFKs, "PanelKsWPSF"};
    ui::Image ImageKsWPSF{&PanelKsWPSF, "ImageKsWPSF"};
    // Under the curve: the stress level chosen, and the rest of the scale.
    ui::Shape ShapeSFStressLevel1{&TabSFKs, "ShapeSFStressLevel1"};
    ui::Shape ShapeSFStressLevel2{&TabSFKs, "ShapeSFStressLevel2"};
    ui::Label LabelFertClass4{&TabSFKs, "LabelFertClass4"}; // points to the chosen level's end
    ui::TabSheet TabSheetParam{&SFPageControl, "TabSheetParam"};
    ui::Label LabelFertParams{&TabSheetParam, "LabelFertParams"};
    ui::Button EffectButton{&SheetBiomassAffected, "EffectButton"};
    ui::Panel DisplayEffectsPanel{&SheetBiomassAffected, "DisplayEffectsPanel"};
    ui::Label LabelEffectsTitle{&DisplayEffectsPanel, "LabelEffectsTitle"};
    ui::Label LabelEffects1{&DisplayEffectsPanel, "LabelEffects1"};
    ui::Button CloseESFPanel{&DisplayEffectsPanel, "CloseESFPanel"};
    // While the biomass tab shows, a word says that the four separate reductions act there together,
    // and the details say that the biomass has no response curve of its own.
    ui::Panel PanelEffect{&TabSheetB, "PanelEffect"};
    ui::Label LabelEffectB{&PanelEffect, "LabelEffectB"};
    ui::Panel PanelHide{&DisplayEffectsPanel, "PanelHide"};
    ui::Label LabelHideB{&PanelHide, "LabelHideB"};
    // Calendar
    ui::TabSheet TabGrowingPeriod{&CropPages, "TabGrowingPeriod"};
    // The date of every stage, one row each: its name with a dot leader, the days it takes (from day 1,
    // or for flowering and the harvest-index build-up their own length), and the date in a sunken frame.
    ui::Label LabelCal8{&TabGrowingPeriod, "LabelCal8"}; // heading of the day counts
    // Beside the date of the flowering row: that date ends the flowering.
    ui::Label LabelDurFlor{&TabGrowingPeriod, "LabelDurFlor"};
    // Beside the dates of emergence and of maximum canopy cover: the cover the canopy has by then.
    ui::Label Label185{&TabGrowingPeriod, "Label185"};
    ui::Label Label237{&TabGrowingPeriod, "Label237"};
    ui::Label LabelCalDay1{&TabGrowingPeriod, "LabelCalDay1"};
    ui::Label LabelIniCrop{&TabGrowingPeriod, "LabelIniCrop"};
    ui::Label LabelIniCropDot{&TabGrowingPeriod, "LabelIniCropDot"};
    ui::Label SowingDateLabel{&TabGrowingPeriod, "SowingDateLabel"};
    ui::Bevel BevelSowing{&TabGrowingPeriod, "BevelSowing"};
    ui::Label LabelAppear{&TabGrowingPeriod, "LabelAppear"};
    ui::Label LabelAppearDot{&TabGrowingPeriod, "LabelAppearDot"};
    ui::Label LGerminationLabel{&TabGrowingPeriod, "LGerminationLabel"};
    ui::Label EmergenceDateLabel{&TabGrowingPeriod, "EmergenceDateLabel"};
    ui::Bevel BevelEmergence{&TabGrowingPeriod, "BevelEmergence"};
    ui::Label LabelToCCx{&TabGrowingPeriod, "LabelToCCx"};
    ui::Label LabelToCCxDot{&TabGrowingPeriod, "LabelToCCxDot"};
    ui::Label LMaxCanopyLabel{&TabGrowingPeriod, "LMaxCanopyLabel"};
    ui::Label MaxCoverDateLabel{&TabGrowingPeriod, "MaxCoverDateLabel"};
    ui::Bevel BevelL12{&TabGrowingPeriod, "BevelL12"};
    ui::Label LabelCalendarZr{&TabGrowingPeriod, "LabelCalendarZr"};
    ui::Label LabelCalendarZrDot{&TabGrowingPeriod, "LabelCalendarZrDot"};
    ui::Label LZmaxLabel{&TabGrowingPeriod, "LZmaxLabel"};
    ui::Label ZmaxDateLabel{&TabGrowingPeriod, "ZmaxDateLabel"};
    ui::Bevel BevelZmax{&TabGrowingPeriod, "BevelZmax"};
    // In place of the date of maximum rooting when the root zone keeps its depth.
    ui::Panel PanelCtZrbis{&TabGrowingPeriod, "PanelCtZrbis"};
    ui::Label LabelCtZrbis{&PanelCtZrbis, "LabelCtZrbis"};
    ui::Label LabelCalSen{&TabGrowingPeriod, "LabelCalSen"};
    ui::Label LabelCalSenDot{&TabGrowingPeriod, "LabelCalSenDot"};
    ui::Label LSenescenceLabel{&TabGrowingPeriod, "LSenescenceLabel"};
    ui::Label StartSenesenceDateLabel{&TabGrowingPeriod, "StartSenesenceDateLabel"};
    ui::Bevel BevelSen{&TabGrowingPeriod, "BevelSen"};
    // "to" and the name of the end of the cycle by crop kind.
    ui::Label LabelCalTo{&TabGrowingPeriod, "LabelCalTo"};
    ui::Label LabelMH3{&TabGrowingPeriod, "LabelMH3"};
    ui::Label LabelMH3Dot{&TabGrowingPeriod, "LabelMH3Dot"};
    ui::Label LSeasonLabel{&TabGrowingPeriod, "LSeasonLabel"};
    ui::Label HarvestDateLabel{&TabGrowingPeriod, "HarvestDateLabel"};
    ui::Bevel BevelHarvest{&TabGrowingPeriod, "BevelHarvest"};
    // Only for the kinds of crop that flower or form a yield: flowering (or the start of yield formation),
    // the end of flowering and the end of the harvest-index build-up.
    ui::Label LabelFlor{&TabGrowingPeriod, "LabelFlor"};
    ui::Label LabelTub{&TabGrowingPeriod, "LabelTub"};
    ui::Label LabelTubFlorDot{&TabGrowingPeriod, "LabelTubFlorDot"};
    ui::Label LFlorTubLabel{&TabGrowingPeriod, "LFlorTubLabel"};
    ui::Label FlorTubLabel{&TabGrowingPeriod, "FlorTubLabel"};
    ui::Bevel BevelFlorTub{&TabGrowingPeriod, "BevelFlorTub"};
    ui::Label LabelLFlo{&TabGrowingPeriod, "LabelLFlo"};
    ui::Label LabelLFloDot{&TabGrowingPeriod, "LabelLFloDot"};
    ui::Label LFloweringLabel{&TabGrowingPeriod, "LFloweringLabel"};
    ui::Label EndFloDateLabel{&TabGrowingPeriod, "EndFloDateLabel"};
    ui::Bevel BevelLFor{&TabGrowingPeriod, "BevelLFor"};
    ui::Label LabelLYield{&TabGrowingPeriod, "LabelLYield"};
    ui::Label LabelLYieldDot{&TabGrowingPeriod, "LabelLYieldDot"};
    ui::Label LMaturityLabel{&TabGrowingPeriod, "LMaturityLabel"};
    ui::Label MaturityDateLabel{&TabGrowingPeriod, "MaturityDateLabel"};
    ui::Bevel BevelLYF{&TabGrowingPeriod, "BevelLYF"};
    ui::ComboBox ComboBoxM1{&TabGrowingPeriod, "ComboBoxM1"};
    ui::Image ImageCalendarBar{&TabGrowingPeriod, "ImageCalendarBar"}; // the year and its month lines
    // Over it: the bar's left end, the cycle within the bar's year and, when the cycle runs on into the
    // next, the line where it leaves and its rest from the left end (crossed by a red line while it
    // spans more than a year); the months from the one chosen.
    ui::Shape ShapeDNr1{&TabGrowingPeriod, "ShapeDNr1"};
    ui::Shape Shape1Cycle{&TabGrowingPeriod, "Shape1Cycle"};
    ui::Shape Shape2Cycle{&TabGrowingPeriod, "Shape2Cycle"};
    ui::Shape ShapeDL2{&TabGrowingPeriod, "ShapeDL2"};
    ui::Shape ShapeExtraLineBack{&TabGrowingPeriod, "ShapeExtraLineBack"};
    ui::Shape ShapeExtraLine{&TabGrowingPeriod, "ShapeExtraLine"};
    std::array<ui::Label, 12> LabelM{{{&TabGrowingPeriod, "LabelM1"},
                                      {&TabGrowingPeriod, "LabelM2"},
                                      {&TabGrowingPeriod, "LabelM3"},
                                      {&TabGrowingPeriod, "LabelM4"},
                                      {&TabGrowingPeriod, "LabelM5"},
                                      {&TabGrowingPeriod, "LabelM6"},
                                      {&TabGrowingPeriod, "LabelM7"},
                                      {&TabGrowingPeriod, "LabelM8"},
                                      {&TabGrowingPeriod, "LabelM9"},
                                      {&TabGrowingPeriod, "LabelM10"},
                                      {&TabGrowingPeriod, "LabelM11"},
                                      {&TabGrowingPeriod, "Labelm12"}}};
    // The first and last day of the cycle marked under the bar and named.
    ui::Shape ShapeC1{&TabGrowingPeriod, "ShapeC1"};
    ui::Label LabelC1{&TabGrowingPeriod, "LabelC1"};
    ui::Label LabelC2{&TabGrowingPeriod, "LabelC2"};
    ui::Shape ShapeCN{&TabGrowingPeriod, "ShapeCN"};
    ui::Label LabelMH5{&TabGrowingPeriod, "LabelMH5"};
    ui::Button BitBtnStages{&TabGrowingPeriod, "BitBtnStages"};
    ui::Panel GSPanel3{&TabGrowingPeriod, "GSPanel3"};
    ui::Label LabelCal3{&GSPanel3, "LabelCal3"};
    ui::Label LabelIni3{&GSPanel3, "LabelIni3"};
    ui::Label LabelDev3{&GSPanel3, "LabelDev3"};
    ui::Label LabelMid3{&GSPanel3, "LabelMid3"};
    ui::Label LabelEnd3{&GSPanel3, "LabelEnd3"};
    ui::Button ClosePanel3Button{&GSPanel3, "ClosePanel3Button"};
    ui::GroupBox GroupBoxGPCalendar{&TabGrowingPeriod, "GroupBoxGPCalendar"}; // perennial only
    ui::Button DisplayButtonGP{&GroupBoxGPCalendar, "DisplayButtonGP"};

    ui::Panel Panel1{this, "Panel1"};
    ui::Button OkButton{&Panel1, "OkButton"};

    // The display of the current crop's salinity response at the ECe that LabelECe shows.
    void SpinECeUpClick(ui::Control& sender);
    void SpinECeDownClick(ui::Control& sender);
    bool Perennial() const { return perennial_; }
    // A pop-up explanation: the button that opens it, the one that closes it, the panel or group box,
    // and the caption of its opening button (none: set elsewhere).
    struct PopUp {
        ui::Button* Open;
        ui::Button* Close;
        ui::Panel* Panel;
        ui::GroupBox* Group;
        const char* OpenEn;
        const char* OpenFr;
    };
    const std::vector<PopUp>& PopUps();

protected:
    void FormActivate(ui::Control& sender);

private:
    bool perennial_;
    // The crop as the display shows it: the shared crop with the values the display derives for its
    // pictures, which stay here so that showing a crop never changes the model.
    rep_Crop crop_;
    // The temperatures of the crop's cycle from its first day to maturity (none without a temperature file).
    HeldCycleTemperatures cycle_ = std::make_shared<const CycleTemperatures>();
    // The crop's growing temperatures with the temperatures of its cycle.
    GrowingTemperatures Temperatures() const;
    bool salinityConsidered_ = false;
    bool DisplayActivating = false;
    std::array<int, 4> DisplayStageLengths{};
    int DisplaySeason = 1;
    int BiomassDeclinePercent = 85;
    int BiomassDeclineYear = 0;
    bool gddRangeMessageShown_ = false;
    std::deque<ui::Label> titles_;
    ui::Label* fullSinkLegend_ = nullptr; // the text beside ShapePerf2, shown with it
    struct CaptionText {
        ui::Control* Control;
        const char* En;
        const char* Fr;
    };
    std::vector<CaptionText> captions_;
    std::vector<PopUp> popUps_;
    // The salinity relation is fitted once per showing.
    bool saltFitted_ = false;
    double saltB0_ = 0, saltB1_ = 0, saltB2_ = 0;
    std::array<double, 9> saltPoints_{};

    // The frame and what the pages share (CropDisplay.cpp). Every page lays out its controls and registers
    // their captions (Title, Say) in its Layout routine and wires them in its Wire routine; SetCaptions
    // gives every registered control its text in the language of the moment.
    void Layout();
    void LayoutFrame();
    void FitInnerPages();
    void ShowStressHeading();
    void Wire();
    void SetCaptions();
    ui::Label& Title(ui::Control& parent, int left, int top, const char* en, const char* fr);
    void Say(ui::Control& c, const char* en, const char* fr);
    // A title at the left of a page with its value at `valueLeft` on the same line.
    void Row(ui::Control& parent, int top, const char* en, const char* fr, ui::Label& value, int valueLeft);
    // The height of a page inside a sheet with pages of its own.
    int InnerHeight() const;
    // A mark drawn over or under a chart.
    static void Mark(ui::Shape& shape, ui::TColor color, ui::TShapeType type = ui::stRectangle);
    void CloseAllPopUps();
    // Runs one part of the filling; a part whose temperature data run short reports the shared error
    // (once per showing) and the rest of the display is still filled.
    void Guarded(const std::function<void()>& part);
    void ReportGDDRange();
    // The pages, inner pages and words that depend on the kind of crop.
    void AdaptDisplayToCropKind();

    // Description (CropDisplayDescription.cpp)
    void LayoutDescription();
    void WireDescription();
    void FillDescription();
    void ShowSpecificParametersOnly();
    void ShowFullSet();

    // Mode (CropDisplayMode.cpp)
    void LayoutMode();
    void WireMode();
    void SetModeCaptions();
    void FillMode();
    void ShowGrowingDegreeDayCharts();
    void ShowGDDVariationBetweenYears();

    // Development: its inner pages, the initial canopy cover and the canopy development
    // (CropDisplayDevelopment.cpp)
    void LayoutDevelopment();
    void FillDevelopment();
    void ShowPlantingMethodTexts();
    void ShowEmergenceAndCanopyGrowth();
    void ShowDevelopmentMode();
    void ShowCanopyGrowthCoefficient();
    void ShowCanopyDecline();
    void ShowThresholdAdjustment();
    void ShowYieldFormationNames();
    void ShowStageLengths();
    void RecomputeStageGDD();
    void ShowStageLengthsGDD();
    // The charts of the cycle on every page, once the stage lengths are known.
    void DrawDevelopmentCharts();

    // Development: flowering and yield formation (CropDisplayFlowering.cpp)
    void LayoutFlowering();
    void ShowFloweringAndExcessFruits();
    void PlaceFloweringShapes();

    // Development: root deepening (CropDisplayRoots.cpp)
    void LayoutRoots();
    void FillRoots();
    void PlaceRestrictiveLayers();

    // Development: self-thinning, perennial only (CropDisplaySelfThinning.cpp)
    void LayoutSelfThinning();
    void WireSelfThinning();
    void FillSelfThinning();
    void ShowSelfThinningDecline();
    void LabelSelfThinningYears(int k);
    void WidenSelfThinningYears(int a, int b);

    // ET (CropDisplayET.cpp)
    void LayoutET();
    void WireET();
    ReferenceRootZone RefZone();
    void ShowCropCoefficients();
    void FillET();

    // Production (CropDisplayProduction.cpp)
    void LayoutProduction();
    void WireProduction();
    void ShowProductionParameters();
    void ShowCropWaterProductivity();
    void DisplayHarvestIndexBuildUp();
    // The reference HI marked on the build-up when it cannot be reached, in the full set only (and for a
    // perennial crop only in its first season, the only one that builds up an HI).
    void ShowHIShortfall();
    void FillDryMatter();
    void ShowYieldPotential();
    void ShowAssimilateTransfer();

    // Water stress (CropDisplayWaterStress.cpp)
    void LayoutWaterStress();
    void WireWaterStress();
    void FillWaterStress();
    void FillHarvestIndexStress();

    // Temperature stress (CropDisplayTemperatureStress.cpp)
    void LayoutTemperatureStress();
    void WireTemperatureStress();
    void FillTemperatureStress();
    void ShowTranspirationColdStressChart();

    // Salinity (CropDisplaySalinity.cpp)
    void LayoutSalinity();
    void WireSalinity();
    void FillSalinity();
    void DisplaySalinityPage();
    void PlaceSalinityScale();
    void DisplaySalinityResponse(double ECe);
    void DisplaySoilLayerWater(int index);

    // Soil fertility (CropDisplayFertility.cpp)
    void LayoutFertility();
    void WireFertility();
    void SetFertilityCaptions();
    void FillFertility();
    void DisplayFertilityPage();
    void ApplyFertilityStressLevel(int item);
    void ShowFertilityKsPanel(int item);
    void DrawFertilityRelationship();

    // Calendar (CropDisplayCalendar.cpp)
    void LayoutCalendar();
    void WireCalendar();
    void ShowStageDates();
    void PlaceDateRows();
    void DrawCalendarBar();
};

// Leafy vegetable, fruit/grain and root/tuber crops.
class TDisplayCropForm : public TCropDisplayBase {
public:
    TDisplayCropForm() : TCropDisplayBase("DisplayCropForm", false) {}
};

// Perennial forage crops.
class TDisplayCropPlusMenu : public TCropDisplayBase {
public:
    TDisplayCropPlusMenu() : TCropDisplayBase("DisplayCropPlusMenu", true) {}
};

extern TDisplayCropForm* DisplayCropForm;         // created by CreateCropDisplayForms()
extern TDisplayCropPlusMenu* DisplayCropPlusMenu; // created by CreateCropDisplayForms()

// Creates the two displays (only what is missing; tests may call it freely).
void CreateCropDisplayForms();
// Shows the display of the current crop's kind modally: the annual one for kinds 0 to 2, the perennial
// one for kind 3, nothing for any other kind.
void ShowCropDisplay();
