#pragma once
// The read-only display of the current irrigation: its mode, method and wetted surface, and the table of
// events, the generation criteria with their rules, or the allowable depletion, with the irrigation
// editor's drawings. It reads the shared state and the irrigation file (or "IrriSchedule.Svn" for an
// irrigation without a file), stores nothing and writes no file.
#include "management/windows/IrriPanels.h"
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
    ui::Label LabelGrowing1{&GrowingPanel1, "LabelGrowing1"};
    ui::Button CC1Button{&GrowingPanel1, "CC1Button"};
    ui::Button PlotButton{&GrowingPanel1, "PlotButton"};
    // Crop panel 1 and the event plot cover the event table while they are open.
    TIrriCropPanel CropPanel1{&TabEvents, "1", {16, 50, 492, 350}};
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
    ui::Label LabelGrowing2{&GrowingPanel2, "LabelGrowing2"};
    ui::Button CC2Button{&GrowingPanel2, "CC2Button"};
    ui::Button ThresholdButton{&GrowingPanel2, "ThresholdButton"};
    ui::Panel BundPanel{&TabParam, "BundPanel"};
    ui::Label LabelBundHeight{&BundPanel, "LabelBundHeight"};
    ui::Label LabelBundValue{&BundPanel, "LabelBundValue"};
    ui::Label LabelBundNone{&BundPanel, "LabelBundNone"};
    ui::Button BitBtnCloseBunds{&BundPanel, "BitBtnCloseBunds"};
    // Crop panel 2 and the thresholds panel cover the rule table while they are open.
    TIrriCropPanel CropPanel2{&TabParam, "2", {16, 180, 516, 406}};
    TIrriThresholdPanel ThresholdPanel{&TabParam, 16, 164};

    // ---- Net requirement page ----
    ui::Label LabelInetTitle{&TabInet, "LabelInetTitle"};
    ui::Label LabelMayNotDrop{&TabInet, "LabelMayNotDrop"};
    ui::Label LabelPercRAW{&TabInet, "LabelPercRAW"};
    TIrriReservoir Reservoir{&TabInet};

    ui::Button OKButton{this, "OKButton"};

    void FormActivate(ui::Control& sender);
    void PageControlIrriChange(ui::Control& sender);
    void PlotButtonClick(ui::Control& sender);
    void SetDisplayIrriCaptions();
    void DrawEventPlot();
    void DrawThresholds();
    void ShowCropPanels();

private:
    HeldCycleTemperatures cycle_; // of the crop, read once per showing
    void CloseAllPanels();
    void FillEventGrid();
    void ClearRuleGrid(); // the headings in the current language, no rule
    void FillRuleGrid();
    void ShowNetRequirement();
    void ShowReferenceTexts();
    std::string EventDateText(int Day) const;
};

extern TDisplayIrriForm* DisplayIrriForm; // created by CreateManagementForms()
