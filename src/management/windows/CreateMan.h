#pragma once
// Creation of a new field management file from a few coarse choices (mulches, practices preventing
// runoff, soil bunds, weeds). Create checks the name, writes the file and opens the field management
// editor on it for the details.
#include "core/TempProcessing.h"
#include "management/FertilityStressSearch.h"
#include "ui/Ui.h"

class TCreateManagementMenu : public ui::Form {
public:
    TCreateManagementMenu();

    ui::Label LabelFineName{this, "LabelFineName"};
    ui::Edit EditFileName{this, "EditFileName"};
    ui::Label LabelExt{this, "LabelExt"};
    ui::Label LabelDescription{this, "LabelDescription"};
    ui::Edit EditDescription{this, "EditDescription"};
    ui::Label LabelFieldManagement{this, "LabelFieldManagement"};
    // Soil fertility: the potential biomass production aimed at, and the stress that gives it.
    ui::Label LabelSF0{this, "LabelSF0"};
    ui::ComboBox ComboBoxSoilFertility{this, "ComboBoxSoilFertility"};
    ui::Edit EditBpot{this, "EditBpot"};
    ui::SpinButton SpinSoilFertility{this, "SpinSoilFertility"};
    ui::Label LabelBpotPercent{this, "LabelBpotPercent"};
    ui::Label LabelBpot{this, "LabelBpot"};
    ui::Label LabelSF0bis{this, "LabelSF0bis"};
    ui::Label LabelSF{this, "LabelSF"};
    ui::Panel PanelNoCalib{this, "PanelNoCalib"};
    ui::Label LabelNoCalib{&PanelNoCalib, "LabelNoCalib"};
    ui::Label LabelMulch{this, "LabelMulch"};
    ui::ComboBox ComboBoxMulches{this, "ComboBoxMulches"};
    ui::Edit EditProcentMulch{this, "EditProcentMulch"};
    ui::SpinButton SpinButtonSoilCover{this, "SpinButtonSoilCover"};
    ui::Label LabelMulchPercent{this, "LabelMulchPercent"};
    ui::Label LabelCoverMulch{this, "LabelCoverMulch"};
    ui::GroupBox GroupBoxEffectMulch{this, "GroupBoxEffectMulch"};
    ui::ComboBox ComboBoxTypeMulch{&GroupBoxEffectMulch, "ComboBoxTypeMulch"};
    ui::Label LabelSurface{this, "LabelSurface"};
    ui::GroupBox GroupBoxPrac{this, "GroupBoxPrac"};
    ui::RadioButton RadioNoRO{&GroupBoxPrac, "RadioNoRO"};
    ui::RadioButton RadioYesRO{&GroupBoxPrac, "RadioYesRO"};
    ui::GroupBox GroupBoxBunds{this, "GroupBoxBunds"};
    ui::RadioButton RadioNoBunds{&GroupBoxBunds, "RadioNoBunds"};
    ui::RadioButton RadioYesBunds{&GroupBoxBunds, "RadioYesBunds"};
    ui::Label LabelBundHeight{&GroupBoxBunds, "LabelBundHeight"};
    ui::Edit EditBundHeight{&GroupBoxBunds, "EditBundHeight"};
    ui::Label LabelMeter{&GroupBoxBunds, "LabelMeter"};
    ui::Label LabelWeed{this, "LabelWeed"};
    ui::ComboBox ComboBoxTypeWeed{this, "ComboBoxTypeWeed"};
    ui::Edit EditRC{this, "EditRC"};
    ui::SpinButton SpinButtonWeedRC{this, "SpinButtonWeedRC"};
    ui::Label LabelRCPercent{this, "LabelRCPercent"};
    ui::Label LabelCoverWeed{this, "LabelCoverWeed"};
    ui::Button CreateButton{this, "CreateButton"};
    ui::Button CancelButton{this, "CancelButton"};

    int RelativeBiomass = 100; // %, 20..100
    int FertilityStress = 0;   // %
    int MulchCover = 0;
    int MulchEffect = 50;
    bool NoRunoffPractices = true;
    double BundHeight = 0.0;
    int WeedCover = 0;
    bool NotCreated = false;

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void CreateButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);

private:
    bool newShowing_ = false;
    bool filling_ = false;
    FertilityRelation relation_;  // of the current crop, found once per showing
    HeldCycleTemperatures cycle_; // the temperatures of the crop's cycle, read once per showing
    std::string generated_;       // the description the dialog last proposed
    void SetCaptions();
    void AimAtBiomass(int Target, bool AtOrBelow);
    void ShowChoices();
    void Describe();
};

extern TCreateManagementMenu* CreateManagementMenu; // created by CreateManagementForms()
