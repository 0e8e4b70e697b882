#pragma once
// The temperature settings window: the default minimum and maximum air temperature used on every day
// when no temperature file is given, and the method (1 to 3) of growing degree-days, which it illustrates
// on an example day with the current crop's base and upper temperature. OK, or the close box, stores the
// settings in ProgramSettings and writes "Temperature.PAR" in the SIMUL folder; Cancel stores nothing;
// the example day is never stored. Reset takes the temperature section of "Default.par" into
// ProgramSettings at once, so Cancel is disabled until the next showing.
#include "ui/Ui.h"

class TDefTempMenu : public ui::Form {
public:
    TDefTempMenu();

    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabSheet1{&PageControl1, "TabSheet1"};
    ui::TabSheet TabSheet2{&PageControl1, "TabSheet2"};

    // Default air temperatures.
    ui::GroupBox GroupBox1{&TabSheet1, "GroupBox1"};
    ui::Label Label131{&GroupBox1, "Label131"};
    ui::Label LabelTminName{&GroupBox1, "LabelTminName"};
    ui::Edit EditTmin{&GroupBox1, "EditTmin"};
    ui::Label LabelTminUnit{&GroupBox1, "LabelTminUnit"};
    ui::Label LabelTmaxName{&GroupBox1, "LabelTmaxName"};
    ui::Edit EditTmax{&GroupBox1, "EditTmax"};
    ui::Label LabelTmaxUnit{&GroupBox1, "LabelTmaxUnit"};

    // Degree-day method.
    ui::GroupBox GroupBox3{&TabSheet2, "GroupBox3"};
    ui::Label Label23{&GroupBox3, "Label23"};
    ui::ComboBox ComboBoxGDD{&GroupBox3, "ComboBoxGDD"};
    ui::Label LabelM1{&GroupBox3, "LabelM1"};
    ui::Label LabelM2{&GroupBox3, "LabelM2"};
    ui::Label LabelM3{&GroupBox3, "LabelM3"};
    ui::Image Image1{&GroupBox3, "Image1"};
    ui::Image Image2{&GroupBox3, "Image2"};
    ui::Image Image3{&GroupBox3, "Image3"};
    ui::GroupBox GroupBox2{&TabSheet2, "GroupBox2"};
    ui::Label Label1{&GroupBox2, "Label1"};
    ui::Label LabelTbase{&GroupBox2, "LabelTbase"};
    ui::Label Label2{&GroupBox2, "Label2"};
    ui::Label LabelTupper{&GroupBox2, "LabelTupper"};
    // The example day.
    ui::Label Label8{&TabSheet2, "Label8"};
    ui::Edit EditTminDay{&TabSheet2, "EditTminDay"};
    ui::SpinButton SpinTmin{&TabSheet2, "SpinTmin"};
    ui::Edit EditTmaxDay{&TabSheet2, "EditTmaxDay"};
    ui::SpinButton SpinTmax{&TabSheet2, "SpinTmax"};
    ui::Label LabelTminDay{&TabSheet2, "LabelTminDay"};
    ui::Label LabelTmaxDay{&TabSheet2, "LabelTmaxDay"};
    ui::SpinButton SpinRange{&TabSheet2, "SpinRange"};
    ui::Label Label4{&TabSheet2, "Label4"};
    ui::Label Label7{&TabSheet2, "Label7"};
    ui::Image ImageGDD{&TabSheet2, "ImageGDD"};
    ui::Label Label32{&TabSheet2, "Label32"};
    ui::Label LGDD1{&TabSheet2, "LGDD1"};
    ui::Label LGDD2{&TabSheet2, "LGDD2"};
    ui::Label LGDD3{&TabSheet2, "LGDD3"};
    ui::Label Label31{&TabSheet2, "Label31"};

    ui::Button OKButton{this, "OKButton"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button ResetButton{this, "ResetButton"};

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void EditTminExit(ui::Control& sender);
    void EditTmaxExit(ui::Control& sender);
    void EditTminDayExit(ui::Control& sender);
    void EditTmaxDayExit(ui::Control& sender);
    void SpinTminDownClick(ui::Control& sender);
    void SpinTminUpClick(ui::Control& sender);
    void SpinTmaxDownClick(ui::Control& sender);
    void SpinTmaxUpClick(ui::Control& sender);
    void SpinRangeDownClick(ui::Control& sender);
    void SpinRangeUpClick(ui::Control& sender);
    void ComboBoxGDDChange(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void ResetButtonClick(ui::Control& sender);

    // The edited defaults and the example day (degC).
    double EditedTmin() const { return tmin_; }
    double EditedTmax() const { return tmax_; }
    double ExampleTmin() const { return dayTmin_; }
    double ExampleTmax() const { return dayTmax_; }

private:
    double tmin_ = 0.0, tmax_ = 0.0;
    double dayTmin_ = 0.0, dayTmax_ = 0.0;
    bool storeOnClose_ = false;
    bool newShowing_ = false;
    void SetTemperatureCaptions();
    void ShowTemperatureSettings();
    void ShowGDDMethod();
    void PlotGDDMethods();
    void DrawMethodPictures();
    void ShowExampleDay();
    bool StoreAndWrite(); // false when the settings were refused (the message shown)
};

extern TDefTempMenu* DefTempMenu; // created by CreateClimateForms()
