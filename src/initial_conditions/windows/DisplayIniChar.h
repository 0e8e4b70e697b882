#pragma once
// The read-only display of the initial conditions of the current run: the file and its description, the
// soil water and salinity profile, the water between the soil bunds and the crop at the start of the
// simulation period, with a check of the specified canopy cover and rooting depth against what the crop
// can have on that day. Every activation recomputes everything from the shared state, on copies: opened
// in the middle of a run it leaves the model and the work files of the run as they are.
//
// Opened by OpenDisplayIniForm.
#include "initial_conditions/windows/IniCondNew.h"
#include "ui/Ui.h"

class TDisplayIniForm : public ui::Form {
public:
    TDisplayIniForm();

    ui::Label LabelIniCond{this, "LabelIniCond"};
    ui::Label LabelDate{this, "LabelDate"};
    ui::PageControl IniPageControl{this, "IniPageControl"};

    // Description page
    ui::TabSheet TabDescription{&IniPageControl, "TabDescription"};
    ui::Label LabelFile{&TabDescription, "LabelFile"};
    ui::Edit EditFile{&TabDescription, "EditFile"};
    ui::Label LabelDescription{&TabDescription, "LabelDescription"};
    ui::Edit EditDescription{&TabDescription, "EditDescription"};
    ui::Image ImageOpenFile{&TabDescription, "ImageOpenFile"};

    // Soil water and salinity page
    ui::TabSheet TabSoilWater{&IniPageControl, "TabSoilWater"};
    ui::GroupBox GroupSpecified{&TabSoilWater, "GroupSpecified"};
    ui::Label LabelSpecified{&GroupSpecified, "LabelSpecified"};
    ui::Label LabelCount{&GroupSpecified, "LabelCount"};
    ui::Label LabelConsidered{&GroupSpecified, "LabelConsidered"};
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
    ui::GroupBox GroupChart{&TabSoilWater, "GroupChart"};
    ui::RadioButton RadioWater{&GroupChart, "RadioWater"};
    ui::RadioButton RadioSalt{&GroupChart, "RadioSalt"};
    ui::Panel PanelWater{&TabSoilWater, "PanelWater"};
    ui::Label LabelWaterChart{&PanelWater, "LabelWaterChart"};
    ui::Image ImageSWScale{&PanelWater, "ImageSWScale"};
    ui::Image ImageSW{&PanelWater, "ImageSW"};
    ui::Label LabelGwtInProfile1{&PanelWater, "LabelGwtInProfile1"};
    ui::Panel PanelSalt{&TabSoilWater, "PanelSalt"};
    ui::Label LabelSaltChart{&PanelSalt, "LabelSaltChart"};
    ui::Image ImageECScale{&PanelSalt, "ImageECScale"};
    ui::Image ImageEC{&PanelSalt, "ImageEC"};
    ui::Label LabelGwtInProfile2{&PanelSalt, "LabelGwtInProfile2"};
    ui::Panel PanelSaltSolubility{&PanelSalt, "PanelSaltSolubility"};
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
    ui::Label LabelBundHeight{&TabBund, "LabelBundHeight"};
    ui::Label LabelWaterDepth{&TabBund, "LabelWaterDepth"};
    ui::Label LabelWaterDepthValue{&TabBund, "LabelWaterDepthValue"};
    ui::Gauge GaugeBund{&TabBund, "GaugeBund"};
    ui::Label LabelWaterQuality{&TabBund, "LabelWaterQuality"};
    ui::Label LabelWaterQualityValue{&TabBund, "LabelWaterQualityValue"};

    // Initial crop development and production page
    ui::TabSheet TabCrop{&IniPageControl, "TabCrop"};
    TIniCropCharts Charts{&TabCrop};
    ui::Panel PanelIniCrop{&TabCrop, "PanelIniCrop"};
    ui::Label LabelDefaultColumn{&PanelIniCrop, "LabelDefaultColumn"};
    ui::Label LabelSpecifiedColumn{&PanelIniCrop, "LabelSpecifiedColumn"};
    ui::Label LabelCCRow{&PanelIniCrop, "LabelCCRow"};
    ui::Label LabelWeedCover{&PanelIniCrop, "LabelWeedCover"};
    ui::Label LabelCCDefault{&PanelIniCrop, "LabelCCDefault"};
    ui::Label LabelCCSpecified{&PanelIniCrop, "LabelCCSpecified"};
    ui::Label LabelMarkCC{&PanelIniCrop, "LabelMarkCC"};
    ui::Label LabelBRow{&PanelIniCrop, "LabelBRow"};
    ui::Label LabelBeforeStart{&PanelIniCrop, "LabelBeforeStart"};
    ui::Label LabelBDefault{&PanelIniCrop, "LabelBDefault"};
    ui::Label LabelBSpecified{&PanelIniCrop, "LabelBSpecified"};
    ui::Label LabelZRow{&PanelIniCrop, "LabelZRow"};
    ui::Label LabelZDefault{&PanelIniCrop, "LabelZDefault"};
    ui::Label LabelZSpecified{&PanelIniCrop, "LabelZSpecified"};
    ui::Label LabelMarkZ{&PanelIniCrop, "LabelMarkZ"};

    ui::Button OKButton{this, "OKButton"};

    void FormActivate(ui::Control& sender);
    void RadioWaterClick(ui::Control& sender);
    void RadioSaltClick(ui::Control& sender);
    void IniPageControlChange(ui::Control& sender);
    void RadioPlotCCClick(ui::Control& sender);
    void RadioPlotZrClick(ui::Control& sender);

    // What the last activation derived, for the window's tests.
    const IniCropStateWork& CropState() const { return crop_; }
    bool GroundwaterInProfile() const { return waterTable_.InProfile; }
    int ECeAxisMax() const { return eceAxisMax_; }

private:
    IniCropStateWork crop_;
    IniWaterTable waterTable_;
    int eceAxisMax_ = 2;

    void SetDisplayIniCaptions();
    void ShowSoilWaterPage();
    void ShowBundPage();
    void ShowCropTable();
    void DrawInitialCanopyAndRoots();
    void CheckInitialCanopyCover();
    void CheckInitialRootingDepth();
};

extern TDisplayIniForm* DisplayIniForm; // created by CreateInitialConditionsForms()

// Where the display is opened from. The run window shows the compartments as the run has them; the main
// window, without a project (whose loading fits them), first fits them as the run will.
enum class IniDisplayOpening { MainWindow, RunWindow };
void OpenDisplayIniForm(IniDisplayOpening opening);
