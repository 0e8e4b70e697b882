#pragma once
// The field settings window: the depth of the soil profile from which soil evaporation extracts water
// (ProgramSettings.EvapDepth), offered in steps of 5 cm from 15 to 50 cm. Accepting it, or closing it by
// its close box, stores the depth and writes "Field.PAR" in the SIMUL folder; Cancel stores nothing.
// Reset takes the depth from the shipped defaults at once (and so disables Cancel).
#include "ui/Ui.h"

class TFieldSettings : public ui::Form {
public:
    TFieldSettings();

    ui::GroupBox GroupBoxProfile{this, "GroupBoxProfile"};
    ui::Label Label000{&GroupBoxProfile, "Label000"};
    ui::Label Label020{&GroupBoxProfile, "Label020"};
    ui::Label Label040{&GroupBoxProfile, "Label040"};
    ui::Label Label060{&GroupBoxProfile, "Label060"};
    ui::Panel PanelSoil{&GroupBoxProfile, "PanelSoil"};
    ui::Shape EvapElipse{&PanelSoil, "EvapElipse"};
    ui::Gauge EvapGauge{&GroupBoxProfile, "EvapGauge"};
    ui::Label LabelExtraction1{this, "LabelExtraction1"};
    ui::Label LabelExtraction2{this, "LabelExtraction2"};
    ui::ComboBox EvapBox{this, "EvapBox"};
    ui::Label LabelUnit{this, "LabelUnit"};
    ui::Button OKButton{this, "OKButton"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button ResetButton{this, "ResetButton"};

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void EvapBoxChange(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void ResetButtonClick(ui::Control& sender);

    // The working depth (cm), shown in the window; stored into ProgramSettings on accepting.
    int WorkingDepth() const { return evapDepth_; }

private:
    int evapDepth_ = 0;
    bool saveOnClose_ = false;
    bool newShowing_ = false;
    void SetCaptions();
    void ShowDepth();
    void StoreAndSave();
};

extern TFieldSettings* FieldSettings; // created by CreateManagementForms()
