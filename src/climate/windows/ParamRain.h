#pragma once
// The rainfall settings window: how 10-day or monthly rain is turned into daily effects - the procedure
// for effective rainfall (with its percentage for the fixed-fraction procedure), the showers per 10 days
// that estimate surface runoff and the n-th root that estimates the reduction of soil evaporation.
// OK, or the close box, stores them in ProgramSettings and writes "Rainfall.PAR" in the SIMUL folder;
// Cancel stores nothing. Reset takes the rainfall section of "Default.par" into ProgramSettings at once,
// so Cancel is disabled until the next showing.
#include "ui/Ui.h"

class TRainSettings : public ui::Form {
public:
    TRainSettings();

    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabSheet2{&PageControl1, "TabSheet2"};
    ui::Label Label5{&TabSheet2, "Label5"};
    ui::Label Label8{&TabSheet2, "Label8"};

    ui::Label Label50{&TabSheet2, "Label50"};
    ui::RadioButton Radio100{&TabSheet2, "Radio100"};
    ui::RadioButton RadioUSDA{&TabSheet2, "RadioUSDA"};
    ui::RadioButton RadioPercentage{&TabSheet2, "RadioPercentage"};
    ui::Shape ShapeM0{&TabSheet2, "ShapeM0"};
    ui::Edit EditM0{&TabSheet2, "EditM0"};
    ui::Label LabelPerc{&TabSheet2, "LabelPerc"};

    ui::Label Label1{&TabSheet2, "Label1"};
    ui::Label Label2{&TabSheet2, "Label2"};
    ui::ComboBox ComboBoxShowers{&TabSheet2, "ComboBoxShowers"};
    ui::GroupBox GroupBox1{&TabSheet2, "GroupBox1"};
    ui::Gauge GaugeRelRO{&GroupBox1, "GaugeRelRO"};
    ui::Label Label6{&GroupBox1, "Label6"};
    ui::Label Label4{&GroupBox1, "Label4"};
    ui::Label Label3{&GroupBox1, "Label3"};

    ui::Label Label7{&TabSheet2, "Label7"};
    ui::Label Label12{&TabSheet2, "Label12"};
    ui::ComboBox ComboBoxRoot{&TabSheet2, "ComboBoxRoot"};
    ui::GroupBox GroupBox2{&TabSheet2, "GroupBox2"};
    ui::Gauge GaugeEvap{&GroupBox2, "GaugeEvap"};
    ui::Label Label11{&GroupBox2, "Label11"};
    ui::Label Label10{&GroupBox2, "Label10"};
    ui::Label Label9{&GroupBox2, "Label9"};

    ui::Button OKButton{this, "OKButton"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button ResetButton{this, "ResetButton"};

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void Radio100Click(ui::Control& sender);
    void RadioUSDAClick(ui::Control& sender);
    void RadioPercentageClick(ui::Control& sender);
    void EditM0Click(ui::Control& sender);
    void EditM0KeyDown(ui::Control& sender, int& key);
    void EditM0Exit(ui::Control& sender);
    void ComboBoxShowersChange(ui::Control& sender);
    void ComboBoxRootChange(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void ResetButtonClick(ui::Control& sender);

private:
    bool storeOnClose_ = false;
    bool newShowing_ = false;
    void SetRainCaptions();
    void ShowRainSettings();
    void EnablePercentage(bool enabled);
    void StoreAndWrite();
    void CloseWindow();
};

extern TRainSettings* RainSettings; // created by CreateClimateForms()
