#pragma once
// The soil settings window: whether the curve number follows the antecedent moisture class and the soil
// depth that decides that class, the salt diffusion factor, the salt solubility and the shape factor of
// capillary rise. OK stores them in ProgramSettings and writes "Soil.PAR"; the close box stores only the
// curve-number settings; Reset takes the defaults of "Default.PAR".
//
// OpenRunoffSetting writes the curve number (AMC II) of the soil into the hidden EditCN before showing it,
// and sets LabelHydrologicSG to the hydrologic soil group of the top horizon (HydrologicGroupText).
#include "ui/Ui.h"

#include <string>

class TRunoffSetting : public ui::Form {
public:
    TRunoffSetting();

    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabSheetRunoff{&PageControl1, "TabSheetRunoff"};
    ui::TabSheet TabSheetSalt{&PageControl1, "TabSheetSalt"};
    ui::TabSheet TabSheetCR{&PageControl1, "TabSheetCR"};
    ui::Panel PanelButtons{this, "PanelButtons"};
    ui::Button OKButton{&PanelButtons, "OKButton"};
    ui::Button CancelButton{&PanelButtons, "CancelButton"};
    ui::Button ResetButton{&PanelButtons, "ResetButton"};
    ui::Edit EditCN{this, "EditCN"}; // hidden: CN (AMC II) from the opener

    // Surface run-off page.
    ui::GroupBox GroupBoxAdjust{&TabSheetRunoff, "GroupBoxAdjust"};
    ui::Label LabelToAMC{&GroupBoxAdjust, "LabelToAMC"};
    ui::RadioButton RadioAdjustCN{&GroupBoxAdjust, "RadioAdjustCN"};
    ui::RadioButton RadioNoAdjustCN{&GroupBoxAdjust, "RadioNoAdjustCN"};
    ui::Label LabelMeanSWC{&TabSheetRunoff, "LabelMeanSWC"};
    ui::Label LabelDepth{&TabSheetRunoff, "LabelDepth"};
    ui::ComboBox ROBox{&TabSheetRunoff, "ROBox"};
    ui::Label LabelMeter{&TabSheetRunoff, "LabelMeter"};
    ui::Gauge GaugeDepth{&TabSheetRunoff, "GaugeDepth"};
    ui::Label LabelCNHead{&TabSheetRunoff, "LabelCNHead"};
    ui::Label LabelAMC1{&TabSheetRunoff, "LabelAMC1"};
    ui::Label LabelAMC2{&TabSheetRunoff, "LabelAMC2"};
    ui::Label LabelAMC3{&TabSheetRunoff, "LabelAMC3"};
    ui::Shape ShapeMarkI{&TabSheetRunoff, "ShapeMarkI"};
    ui::Shape ShapeMarkIII{&TabSheetRunoff, "ShapeMarkIII"};
    ui::Label AMCILabel{&TabSheetRunoff, "AMCILabel"};
    ui::Label AMCIILabel{&TabSheetRunoff, "AMCIILabel"};
    ui::Label AMCIIILabel{&TabSheetRunoff, "AMCIIILabel"};
    ui::Label LabelIaHead{&TabSheetRunoff, "LabelIaHead"};
    ui::Label LabelIaFor{&TabSheetRunoff, "LabelIaFor"};
    ui::Label LabelI1{&TabSheetRunoff, "LabelI1"};
    ui::Label LabelI2{&TabSheetRunoff, "LabelI2"};
    ui::Label LabelI3{&TabSheetRunoff, "LabelI3"};
    ui::Label LabelCNd{&TabSheetRunoff, "LabelCNd"};
    ui::Label LabelBasedOn{&TabSheetRunoff, "LabelBasedOn"};
    ui::Label LabelFieldManagement{&TabSheetRunoff, "LabelFieldManagement"};
    ui::Label LabelHSG{&TabSheetRunoff, "LabelHSG"};
    ui::Label LabelHydrologicSG{&TabSheetRunoff, "LabelHydrologicSG"};

    // Soil salinity page.
    ui::GroupBox GroupBoxDiff{&TabSheetSalt, "GroupBoxDiff"};
    ui::Edit EditDiff{&GroupBoxDiff, "EditDiff"};
    ui::SpinButton SpinButtonDiff{&GroupBoxDiff, "SpinButtonDiff"};
    ui::Image ImageDiff{&GroupBoxDiff, "ImageDiff"};
    ui::Label LabelMicro{&GroupBoxDiff, "LabelMicro"};
    ui::Label LabelMacro{&GroupBoxDiff, "LabelMacro"};
    ui::GroupBox GroupBoxSolub{&TabSheetSalt, "GroupBoxSolub"};
    ui::Edit EditSolub{&GroupBoxSolub, "EditSolub"};
    ui::Label LabelGramPerLiter{&GroupBoxSolub, "LabelGramPerLiter"};

    // Capillary rise page.
    ui::Label LabelShape{&TabSheetCR, "LabelShape"};
    ui::Edit EditCR{&TabSheetCR, "EditCR"};
    ui::SpinButton SpinButtonCR{&TabSheetCR, "SpinButtonCR"};
    ui::Image ImageCR{&TabSheetCR, "ImageCR"};

    void FormActivate(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void ResetButtonClick(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void RadioAdjustCNClick(ui::Control& sender);
    void RadioNoAdjustCNClick(ui::Control& sender);
    void ROBoxChange(ui::Control& sender);
    void EditDiffExit(ui::Control& sender);
    void EditSolubExit(ui::Control& sender);
    void EditCRExit(ui::Control& sender);
    void SpinButtonDiffDownClick(ui::Control& sender);
    void SpinButtonDiffUpClick(ui::Control& sender);
    void SpinButtonCRDownClick(ui::Control& sender);
    void SpinButtonCRUpClick(ui::Control& sender);

    void SetRunoffCaptions();
    void ShowSettings(); // the refresh shared by the activation and Reset
    void ShowCNState();
    void ShowInitialAbstractions();
    void DrawDiffusion();
    void DrawCapillaryRise();
    void StoreAndWrite(); // OK and the close box: the working values into ProgramSettings and "Soil.PAR"

    // Working copies.
    double Depth = 0.3;
    int Adjust = 1;
    int InitialAbstraction = 5;
    int ShapeFactor = 16;
    int Diffusion = 20;
    int CNdry = 0, CN = 0, CNwet = 0;
    bool SaveOnClose = false;

private:
    bool newShowing_ = false;
};

// The share (0..1) of the salt that can diffuse, at x % of the pore-size axis, for a salt diffusion
// factor F (%).
double SaltDiffusionCurve(int F, double x);
// The initial abstraction (mm) of a curve number for an initial abstraction in % of S; 0 when negative.
double InitialAbstractionMM(int curveNumber, int percentOfS);

extern TRunoffSetting* RunoffSetting; // created by CreateSoilForms()

// Shows the window modally for a soil of curve number `curveNumber` (as its field shows it) whose top
// horizon is of the hydrologic soil group `hydrologicGroup` (1 to 4).
void OpenRunoffSetting(const std::string& curveNumber, int hydrologicGroup);
