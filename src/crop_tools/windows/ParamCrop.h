#pragma once
// The crop settings window: the twelve program settings that apply to every crop (decline of soil
// evaporation in stage II and Ke(x), the canopy cover below which the harvest index stops increasing, the
// soil water needed for germination, the start and the water-stress response of root zone expansion, the
// adjustment of the depletion thresholds by ETo, the days to full aeration stress, the senescence
// exponent and decrease of p(sen), and the thickness of the top soil), each with a schematic or chart.
//
// Every caller opens it through OpenCropSettingsDialog, with the page to show and the figures of the crop
// it works on, so that the window shows them alike whoever opens it. OK, or the close box,
// stores the settings in ProgramSettings, writes "Crop.PAR" in the SIMUL folder (not while a project's
// settings are edited, dialogs/SettingsScope.h) and sets DialogAccepted;
// Cancel stores nothing. Reset takes the crop section of "Default.par" into ProgramSettings at once, so
// Cancel is disabled until the next showing.
#include "ui/Ui.h"

#include <string>

class TCropSettings : public ui::Form {
public:
    TCropSettings();

    ui::Edit EditTab{this, "EditTab"}; // hidden: the page code from the opener
    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabSheetEvap{&PageControl1, "TabSheetEvap"};
    ui::TabSheet TabSheetHI{&PageControl1, "TabSheetHI"};
    ui::TabSheet TabSheetGermination{&PageControl1, "TabSheetGermination"};
    ui::TabSheet TabSheetRoots{&PageControl1, "TabSheetRoots"};
    ui::TabSheet StressTab{&PageControl1, "StressTab"};
    ui::TabSheet TabSheetSenescence{&PageControl1, "TabSheetSenescence"};
    ui::TabSheet TopSoilTab{&PageControl1, "TopSoilTab"};

    // Soil evaporation.
    ui::Label LabelDecline{&TabSheetEvap, "LabelDecline"};
    ui::ComboBox ComboEDecline{&TabSheetEvap, "ComboEDecline"};
    ui::Label LabelKr{&TabSheetEvap, "LabelKr"};
    ui::Image KrImage1{&TabSheetEvap, "KrImage1"};
    ui::Image KrImage2{&TabSheetEvap, "KrImage2"};
    ui::Label LabelWet{&TabSheetEvap, "LabelWet"};
    ui::Label LabelDry{&TabSheetEvap, "LabelDry"};
    ui::Label LabelKex{&TabSheetEvap, "LabelKex"};
    ui::ComboBox KcBox{&TabSheetEvap, "KcBox"};

    // Harvest index.
    ui::Label LabelHIthreshold{&TabSheetHI, "LabelHIthreshold"};
    ui::Label LabelCCaxis{&TabSheetHI, "LabelCCaxis"};
    ui::Shape ShapeCC{&TabSheetHI, "ShapeCC"};
    ui::Shape ShapeHL{&TabSheetHI, "ShapeHL"};
    ui::Shape ShapeVL{&TabSheetHI, "ShapeVL"};
    ui::Label LabelTimeAxis{&TabSheetHI, "LabelTimeAxis"};
    ui::Edit EditHIthreshold{&TabSheetHI, "EditHIthreshold"};
    ui::SpinButton SpinCCThreshold{&TabSheetHI, "SpinCCThreshold"};
    ui::Label LabelCover{&TabSheetHI, "LabelCover"};

    // Germination.
    ui::Label LabelGermination{&TabSheetGermination, "LabelGermination"};
    ui::Edit EditTAW{&TabSheetGermination, "EditTAW"};
    ui::SpinButton SpinButtonTAW{&TabSheetGermination, "SpinButtonTAW"};
    ui::Label LabelTAW{&TabSheetGermination, "LabelTAW"};
    ui::Gauge GaugeRoot{&TabSheetGermination, "GaugeRoot"};

    // Root zone: start of the expansion and its response to water stress.
    ui::Label LabelRootStart{&TabSheetRoots, "LabelRootStart"};
    ui::Shape ShapeSoil{&TabSheetRoots, "ShapeSoil"};
    ui::Shape ShapeRD{&TabSheetRoots, "ShapeRD"};
    ui::Shape ShapeRDC{&TabSheetRoots, "ShapeRDC"};
    ui::Image ImageRD{&TabSheetRoots, "ImageRD"};
    ui::Label LabelSurface{&TabSheetRoots, "LabelSurface"};
    ui::Label LabelZmin{&TabSheetRoots, "LabelZmin"};
    ui::ComboBox ZminCombo{&TabSheetRoots, "ZminCombo"};
    ui::Label LabelPercentZmin{&TabSheetRoots, "LabelPercentZmin"};
    ui::Label LabelRate{&TabSheetRoots, "LabelRate"};
    ui::Label LabelZRate{&TabSheetRoots, "LabelZRate"};
    ui::Label LabelCmDay{&TabSheetRoots, "LabelCmDay"};
    ui::Label LabelZW{&TabSheetRoots, "LabelZW"};
    ui::RadioButton RadioZWNo{&TabSheetRoots, "RadioZWNo"};
    ui::RadioButton RadioZWYes{&TabSheetRoots, "RadioZWYes"};
    ui::ComboBox ComboBoxKsShape{&TabSheetRoots, "ComboBoxKsShape"};
    ui::Shape ShapeZW{&TabSheetRoots, "ShapeZW"};
    ui::Label LabelKsShape{&TabSheetRoots, "LabelKsShape"};
    ui::Edit EditKsShape{&TabSheetRoots, "EditKsShape"};
    ui::SpinButton SpinButtonKsShape{&TabSheetRoots, "SpinButtonKsShape"};
    ui::Label LabelZmin2{&TabSheetRoots, "LabelZmin2"};
    ui::Image ImageZW{&TabSheetRoots, "ImageZW"};

    // Stresses: water stress (p adjusted by ETo) and aeration stress.
    ui::PageControl PageControl2{&StressTab, "PageControl2"};
    ui::TabSheet WaterStressTab{&PageControl2, "WaterStressTab"};
    ui::TabSheet AeroTab{&PageControl2, "AeroTab"};
    ui::Label LabelZEM{&WaterStressTab, "LabelZEM"};
    ui::Edit EditZemCor{&WaterStressTab, "EditZemCor"};
    ui::Edit EditCa{&WaterStressTab, "EditCa"};
    ui::SpinButton SpinButtonZEMCor{&WaterStressTab, "SpinButtonZEMCor"};
    ui::Label LabelNoAdjusted{&WaterStressTab, "LabelNoAdjusted"};
    ui::Label Labelp{&WaterStressTab, "Labelp"};
    ui::Edit Editp{&WaterStressTab, "Editp"};
    ui::SpinButton SpinButtonp{&WaterStressTab, "SpinButtonp"};
    ui::Image Imagep{&WaterStressTab, "Imagep"};
    ui::Label LabelEToLow{&WaterStressTab, "LabelEToLow"};
    ui::Label LabelEToHigh{&WaterStressTab, "LabelEToHigh"};
    ui::Label LabelAero{&AeroTab, "LabelAero"};
    ui::ComboBox AeroCombo{&AeroTab, "AeroCombo"};
    ui::Label LabelDays{&AeroTab, "LabelDays"};

    // Senescence.
    ui::Label LabelExpFsen{&TabSheetSenescence, "LabelExpFsen"};
    ui::Edit EditExpFsen{&TabSheetSenescence, "EditExpFsen"};
    ui::SpinButton SpinButtonExpF{&TabSheetSenescence, "SpinButtonExpF"};
    ui::Image ImageFsen{&TabSheetSenescence, "ImageFsen"};
    ui::Label LabelKcHead{&TabSheetSenescence, "LabelKcHead"};
    ui::Label LabelKctop{&TabSheetSenescence, "LabelKctop"};
    ui::Label LabelBeta{&TabSheetSenescence, "LabelBeta"};
    ui::Edit EditBeta{&TabSheetSenescence, "EditBeta"};
    ui::SpinButton SpinButtonBeta{&TabSheetSenescence, "SpinButtonBeta"};
    ui::Label LabelBetaUnit{&TabSheetSenescence, "LabelBetaUnit"};
    ui::Image StressBlancImage{&TabSheetSenescence, "StressBlancImage"};
    ui::Shape ShapeRAS{&TabSheetSenescence, "ShapeRAS"};
    ui::Shape ShapeRAD{&TabSheetSenescence, "ShapeRAD"};
    ui::Shape ShapeA1{&TabSheetSenescence, "ShapeA1"};
    ui::Shape ShapeA2{&TabSheetSenescence, "ShapeA2"};
    ui::Shape ShapeB1{&TabSheetSenescence, "ShapeB1"};
    ui::Shape ShapeB2{&TabSheetSenescence, "ShapeB2"};
    ui::Label LabelPsenHead{&TabSheetSenescence, "LabelPsenHead"};
    ui::Label LabelpSenescence{&TabSheetSenescence, "LabelpSenescence"};
    ui::Label LabelPadjHead{&TabSheetSenescence, "LabelPadjHead"};
    ui::Label LabelpAdj{&TabSheetSenescence, "LabelpAdj"};

    // Top soil.
    ui::Label LabelTopSoil{&TopSoilTab, "LabelTopSoil"};
    ui::ComboBox ComboThicknessTopSoil{&TopSoilTab, "ComboThicknessTopSoil"};
    ui::Label LabelCm{&TopSoilTab, "LabelCm"};

    ui::Button OKButton{this, "OKButton"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button ResetButton{this, "ResetButton"};

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void OKButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void ResetButtonClick(ui::Control& sender);
    void ComboEDeclineChange(ui::Control& sender);
    void KcBoxChange(ui::Control& sender);
    void EditHIthresholdExit(ui::Control& sender);
    void EditTAWExit(ui::Control& sender);
    void EditExpFsenExit(ui::Control& sender);
    void SpinCCThresholdDownClick(ui::Control& sender);
    void SpinCCThresholdUpClick(ui::Control& sender);
    void SpinButtonTAWDownClick(ui::Control& sender);
    void SpinButtonTAWUpClick(ui::Control& sender);
    void SpinButtonBetaDownClick(ui::Control& sender);
    void SpinButtonBetaUpClick(ui::Control& sender);
    void SpinButtonExpFDownClick(ui::Control& sender);
    void SpinButtonExpFUpClick(ui::Control& sender);
    void SpinButtonKsShapeDownClick(ui::Control& sender);
    void SpinButtonKsShapeUpClick(ui::Control& sender);
    void RadioZWNoClick(ui::Control& sender);
    void RadioZWYesClick(ui::Control& sender);
    void ComboBoxKsShapeChange(ui::Control& sender);
    void ZminComboChange(ui::Control& sender);
    void SpinButtonZEMCorDownClick(ui::Control& sender);
    void SpinButtonZEMCorUpClick(ui::Control& sender);
    void SpinButtonpDownClick(ui::Control& sender);
    void SpinButtonpUpClick(ui::Control& sender);

    void SetCropSettingsCaptions();
    void ShowCropSettings();
    void TakeCropSettings();

    // The working copies and the reference p of the ETo chart.
    int DeclineFactor() const { return declineFactor_; }
    double KeX() const { return keX_; }
    double PAdjustFactor() const { return pAdjust_; }
    double ReferenceP() const { return pRef_; }

private:
    int declineFactor_ = 4;
    double keX_ = 1.1;
    double pAdjust_ = 1.0;
    double pRef_ = 0.5;
    bool pending_ = false;
    bool newShowing_ = false;
    bool settingControls_ = false;

    void ShowPageOfCode();
    void DrawKrCharts();
    void ShowHIThreshold(int threshold);
    void ShowRootStart(int start);
    void ShowGermination(int germination);
    void SetShape(int shape);
    void ShowKsShape(int shape);
    void DrawRootExpansion(int shape);
    void ShowFactor();
    void DrawEToChart();
    void DrawFsen(double exponent);
    void ShowPSenDecrease(int decrease);
    int Threshold() const;
    int Germination() const;
    int Shape() const;
    int Decrease() const;
    double Exponent() const;
    void CheckTypedFields();
};

extern TCropSettings* CropSettings; // created by CreateCropToolsForms()

// Shows the window modally on the page of `tab` ("EV", "HI", "GE", "RO", "ST", "AE", "SE", "TP"; any other
// keeps the page shown last), with the crop's minimum rooting depth, upper threshold of p for senescence
// and KcTr,x, and the note on unadjusted thresholds when its p is not adjusted by ETo. True when the
// settings were stored; DialogAccepted is left false either way.
bool OpenCropSettingsDialog(const std::string& tab, double zmin, double pSenescence, double kcTrx,
                            bool pAdjustedToETo);
