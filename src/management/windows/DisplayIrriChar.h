#pragma once
// The read-only display of the current irrigation: its mode, method and wetted surface, and the table of
// events, the generation criteria with their rules, or the allowable depletion, with the irrigation
// editor's drawings. It reads the shared state and the irrigation file (or "IrriSchedule.Svn" for an
// irrigation without a file), stores nothing and writes no file.
#include "ui/Ui.h"

#include <string>

class TDisplayIrriForm : public ui::Form {
public:
    TDisplayIrriForm();

    ui::Label LabelIrriMode{this, "LabelIrriMode"};
    ui::PageControl PageControlIrri{this, "PageControlIrri"};
    ui::TabSheet TabDescription{&PageControlIrri, "TabDescription"};
    ui::TabSheet TabMethod{&PageControlIrri, "TabMethod"};
    ui::TabSheet TabEvents{&PageControlIrri, "TabEvents"};
    ui::TabSheet TabParam{&PageControlIrri, "TabParam"};
    ui::TabSheet TabInet{&PageControlIrri, "TabInet"};

    // ---- Mode page ----
    ui::Label LabelFile{&TabDescription, "LabelFile"};
    ui::Edit EditIrriFile{&TabDescription, "EditIrriFile"};
    ui::Label LabelDescription{&TabDescription, "LabelDescription"};
    ui::Edit IrriDescriptionEdit{&TabDescription, "IrriDescriptionEdit"};
    ui::Image ImageFile{&TabDescription, "ImageFile"};
    ui::Label LabelModeTitle{&TabDescription, "LabelModeTitle"};
    ui::Label LabelModeFixed{&TabDescription, "LabelModeFixed"};
    ui::Label LabelModeExplain{&TabDescription, "LabelModeExplain"};
    ui::Image ImageRainfed{&TabDescription, "ImageRainfed"};
    ui::Image ImageQuestion{&TabDescription, "ImageQuestion"};

    // ---- Method page ----
    ui::Label LabelMethodTitle{&TabMethod, "LabelMethodTitle"};
    ui::Label LabelMethod{&TabMethod, "LabelMethod"};
    ui::GroupBox WettedGroup{&TabMethod, "WettedGroup"};
    ui::Label LabelWetted{&WettedGroup, "LabelWetted"};
    ui::Label LabelWettedValue{&WettedGroup, "LabelWettedValue"};
    ui::Gauge fwGauge{&WettedGroup, "fwGauge"};
    ui::Button InfoButton{&WettedGroup, "InfoButton"};
    ui::Panel InfoMethodPanel{&TabMethod, "InfoMethodPanel"};
    ui::Label LabelInfoTitle{&InfoMethodPanel, "LabelInfoTitle"};
    ui::Label LabelInfoMethod{&InfoMethodPanel, "LabelInfoMethod"};
    ui::Label LabelInfoSurface{&InfoMethodPanel, "LabelInfoSurface"};
    ui::Label LabelInfoHeadings{&InfoMethodPanel, "LabelInfoHeadings"};
    ui::Label LabelInfoMethods{&InfoMethodPanel, "LabelInfoMethods"};
    ui::Label LabelInfoValues{&InfoMethodPanel, "LabelInfoValues"};
    ui::Button CloseInfoMethodPanelButton{&InfoMethodPanel, "CloseInfoMethodPanelButton"};

    // ---- Events page ----
    ui::Label LabelEventsTitle{&TabEvents, "LabelEventsTitle"};
    ui::StringGrid EventGrid{&TabEvents, "EventGrid"};
    ui::Label LabelDay1Events{&TabEvents, "LabelDay1Events"};
    ui::Label LabelMaturityEvents{&TabEvents, "LabelMaturityEvents"};
    ui::Panel GrowingPanel1{&TabEvents, "GrowingPanel1"};
    ui::Button CC1Button{&GrowingPanel1, "CC1Button"};
    ui::Button PlotButton{&GrowingPanel1, "PlotButton"};
    ui::Panel CropPanel1{&TabEvents, "CropPanel1"};
    ui::Label LabelPlanting1{&CropPanel1, "LabelPlanting1"};
    ui::Label LabelFirstDay1{&CropPanel1, "LabelFirstDay1"};
    ui::Label LabelMaturity1{&CropPanel1, "LabelMaturity1"};
    ui::Label LabelLastDay1{&CropPanel1, "LabelLastDay1"};
    ui::Image ImageCrop1{&CropPanel1, "ImageCrop1"};
    ui::Button CropP1Button{&CropPanel1, "CropP1Button"};
    ui::Panel PlotPanel{&TabEvents, "PlotPanel"};
    ui::Label LabelPlotTitle{&PlotPanel, "LabelPlotTitle"};
    ui::Image ImageScale{&PlotPanel, "ImageScale"};
    ui::Image ImagePlot{&PlotPanel, "ImagePlot"};
    ui::Label LabelPlotAxis{&PlotPanel, "LabelPlotAxis"};
    ui::Button ClosePlotPanel{&PlotPanel, "ClosePlotPanel"};

    // ---- Criteria page ----
    ui::Label LabelParamTitle{&TabParam, "LabelParamTitle"};
    ui::Label LabelTimeTitle{&TabParam, "LabelTimeTitle"};
    ui::Label LabelTimeCriterion{&TabParam, "LabelTimeCriterion"};
    ui::Label LabelDepthTitle{&TabParam, "LabelDepthTitle"};
    ui::Label LabelDepthCriterion{&TabParam, "LabelDepthCriterion"};
    ui::Button BundsButton{&TabParam, "BundsButton"};
    ui::StringGrid ParamGrid{&TabParam, "ParamGrid"};
    ui::Label LabelDay1Param{&TabParam, "LabelDay1Param"};
    ui::Label LabelMaturityParam{&TabParam, "LabelMaturityParam"};
    ui::Panel GrowingPanel2{&TabParam, "GrowingPanel2"};
    ui::Button CC2Button{&GrowingPanel2, "CC2Button"};
    ui::Button ThresholdButton{&GrowingPanel2, "ThresholdButton"};
    ui::Panel BundPanel{&TabParam, "BundPanel"};
    ui::Label LabelBundHeight{&BundPanel, "LabelBundHeight"};
    ui::Label LabelBundValue{&BundPanel, "LabelBundValue"};
    ui::Label LabelBundNone{&BundPanel, "LabelBundNone"};
    ui::Button BitBtnCloseBunds{&BundPanel, "BitBtnCloseBunds"};
    ui::Panel CropPanel2{&TabParam, "CropPanel2"};
    ui::Label LabelPlanting2{&CropPanel2, "LabelPlanting2"};
    ui::Label LabelFirstDay2{&CropPanel2, "LabelFirstDay2"};
    ui::Label LabelMaturity2{&CropPanel2, "LabelMaturity2"};
    ui::Label LabelLastDay2{&CropPanel2, "LabelLastDay2"};
    ui::Image ImageCrop2{&CropPanel2, "ImageCrop2"};
    ui::Button CropP2Button{&CropPanel2, "CropP2Button"};
    ui::Panel ThresholdPanel{&TabParam, "ThresholdPanel"};
    ui::Gauge ThresholdGauge{&ThresholdPanel, "ThresholdGauge"};
    ui::Label LabelThrFC{&ThresholdPanel, "LabelThrFC"};
    ui::Label LabelThrPWP{&ThresholdPanel, "LabelThrPWP"};
    ui::Label LabelMark2{&ThresholdPanel, "LabelMark2"};
    ui::Label LabelMark2Scale{&ThresholdPanel, "LabelMark2Scale"};
    ui::Label LabelMark1a{&ThresholdPanel, "LabelMark1a"};
    ui::Label LabelMark1b{&ThresholdPanel, "LabelMark1b"};
    ui::Label LabelMark3a{&ThresholdPanel, "LabelMark3a"};
    ui::Label LabelMark50{&ThresholdPanel, "LabelMark50"};
    ui::Label LabelMark150{&ThresholdPanel, "LabelMark150"};
    ui::Button CloseThresholdButton{&ThresholdPanel, "CloseThresholdButton"};

    // ---- Net requirement page ----
    ui::Label LabelInetTitle{&TabInet, "LabelInetTitle"};
    ui::Label LabelMayNotDrop{&TabInet, "LabelMayNotDrop"};
    ui::Label LabelPercRAW{&TabInet, "LabelPercRAW"};
    ui::Label LabelInetFCText{&TabInet, "LabelInetFCText"};
    ui::Gauge InetGauge{&TabInet, "InetGauge"};
    ui::Label LabelInetThreshold{&TabInet, "LabelInetThreshold"};
    ui::Shape ShapeLeafExpansion{&TabInet, "ShapeLeafExpansion"};
    ui::Label LabelLeafExpansion{&TabInet, "LabelLeafExpansion"};
    ui::Label LabelRemaining1{&TabInet, "LabelRemaining1"};
    ui::Label LabelRemaining2{&TabInet, "LabelRemaining2"};

    ui::Button OKButton{this, "OKButton"};

    void FormActivate(ui::Control& sender);
    void PageControlIrriChange(ui::Control& sender);
    void PlotButtonClick(ui::Control& sender);
    void SetDisplayIrriCaptions();
    void DrawEventPlot();
    void DrawThresholds();

private:
    void CloseAllPanels();
    void FillEventGrid();
    void FillRuleGrid();
    void ShowNetRequirement();
    void ShowReferenceTexts();
    std::string EventDateText(int Day) const;
};

extern TDisplayIrriForm* DisplayIrriForm; // created by CreateManagementForms()
