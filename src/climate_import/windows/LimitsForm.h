#pragma once
// The limits of climatic data: the plausible range a weather column is checked against, edited by steps
// on a working copy of the import settings' limits. "Save and Close" stores them; Cancel keeps the old.
#include "climate_import/LimitsClimData.h"
#include "ui/Ui.h"

class TLimitsForm : public ui::Form {
public:
    TLimitsForm();

    ui::Label LabelStation{this, "LabelStation"};
    ui::Label LatLabel{this, "LatLabel"};
    ui::Label LabelA{this, "LabelA"};
    ui::Label LabelB{this, "LabelB"};
    ui::Label LabelCorrAlt{this, "LabelCorrAlt"};
    // Shown while the station's latitude and altitude are still the defaults of the import settings.
    ui::Label LabelCoordinates{this, "LabelCoordinates"};

    ui::GroupBox GroupBoxTemp{this, "GroupBoxTemp"};
    ui::Label LabelTmin{&GroupBoxTemp, "LabelTmin"};
    ui::Edit EditTminC{&GroupBoxTemp, "EditTminC"};
    ui::SpinButton SpinButtonTmin{&GroupBoxTemp, "SpinButtonTmin"};
    ui::Label LabelTminF{&GroupBoxTemp, "LabelTminF"};
    ui::Label LabelTmax{&GroupBoxTemp, "LabelTmax"};
    ui::Edit EditTmaxC{&GroupBoxTemp, "EditTmaxC"};
    ui::SpinButton SpinButtonTmax{&GroupBoxTemp, "SpinButtonTmax"};
    ui::Label LabelTmaxF{&GroupBoxTemp, "LabelTmaxF"};

    // Vapour pressure of the humidity and temperature limits, in kPa and in the unit of CBoxE.
    ui::GroupBox GroupBoxE{this, "GroupBoxE"};
    ui::Label LabelELow{&GroupBoxE, "LabelELow"};
    ui::Edit EditEminkPa{&GroupBoxE, "EditEminkPa"};
    ui::Label LabelEmin{&GroupBoxE, "LabelEmin"};
    ui::Label LabelEHigh{&GroupBoxE, "LabelEHigh"};
    ui::Edit EditEMaxkPa{&GroupBoxE, "EditEMaxkPa"};
    ui::Label LabelEMax{&GroupBoxE, "LabelEMax"};
    ui::ComboBox CBoxE{&GroupBoxE, "CBoxE"};

    ui::GroupBox GroupBoxOther{this, "GroupBoxOther"};
    ui::Label LabelRH{&GroupBoxOther, "LabelRH"};
    ui::Edit EditRHmin{&GroupBoxOther, "EditRHmin"};
    ui::SpinButton SpinButtonRH{&GroupBoxOther, "SpinButtonRH"};
    ui::Label LabelU{&GroupBoxOther, "LabelU"};
    ui::Edit EditUMaxMS{&GroupBoxOther, "EditUMaxMS"};
    ui::SpinButton SpinButtonU{&GroupBoxOther, "SpinButtonU"};
    ui::Shape DividerWind{&GroupBoxOther, "DividerWind"};
    ui::Label LabelUMax{&GroupBoxOther, "LabelUMax"};
    ui::ComboBox CBoxU{&GroupBoxOther, "CBoxU"};
    ui::Label LabelETo{&GroupBoxOther, "LabelETo"};
    ui::Edit EditETo{&GroupBoxOther, "EditETo"};
    ui::SpinButton SpinButtonETo{&GroupBoxOther, "SpinButtonETo"};

    // Sunshine and radiation: daylength N and extraterrestrial radiation Ra over the year, and the bounds
    // on the days of the lowest and of the highest Ra.
    ui::GroupBox GroupBoxRad{this, "GroupBoxRad"};
    ui::Label LabelUP{&GroupBoxRad, "LabelUP"};
    ui::Edit EditUP{&GroupBoxRad, "EditUP"};
    ui::SpinButton SpinButtonR{&GroupBoxRad, "SpinButtonR"};
    ui::Label LabelImageN{&GroupBoxRad, "LabelImageN"};
    ui::Image ImageN{&GroupBoxRad, "ImageN"};
    ui::Label LabelImageRa{&GroupBoxRad, "LabelImageRa"};
    ui::Image ImageRa{&GroupBoxRad, "ImageRa"};
    ui::Label LabelR1{&GroupBoxRad, "LabelR1"};
    ui::Label LabelRN{&GroupBoxRad, "LabelRN"};
    ui::Label LabelNMax{&GroupBoxRad, "LabelNMax"};
    ui::Edit EditNMaxJan{&GroupBoxRad, "EditNMaxJan"};
    ui::Edit EditNMaxJul{&GroupBoxRad, "EditNMaxJul"};
    ui::Label LabelRMax{&GroupBoxRad, "LabelRMax"};
    ui::Edit EditRMaxMJJan{&GroupBoxRad, "EditRMaxMJJan"};
    ui::Edit EditRMaxMJJul{&GroupBoxRad, "EditRMaxMJJul"};
    ui::ComboBox CBoxR{&GroupBoxRad, "CBoxR"};
    ui::Label LabelRMaxJan{&GroupBoxRad, "LabelRMaxJan"};
    ui::Label LabelRMaxJul{&GroupBoxRad, "LabelRMaxJul"};

    ui::GroupBox GroupBoxRain{this, "GroupBoxRain"};
    ui::ComboBox CBoxRain{&GroupBoxRain, "CBoxRain"};
    ui::Edit EditRain{&GroupBoxRain, "EditRain"};
    ui::SpinButton SpinButtonRain{&GroupBoxRain, "SpinButtonRain"};
    ui::Label LabelPmaxInch{&GroupBoxRain, "LabelPmaxInch"};
    ui::Label LabelStep{&GroupBoxRain, "LabelStep"};
    ui::ComboBox ComboBoxStepRain{&GroupBoxRain, "ComboBoxStepRain"};

    ui::Button MainButton{this, "MainButton"};
    ui::Button CancelButton{this, "CancelButton"};

    void FormActivate(ui::Control& sender);
    void MainButtonClick(ui::Control& sender);
    void CBoxRainChange(ui::Control& sender);

    // The limits being edited.
    rep_ClimLimits Limits;

private:
    bool filled_ = false;
    void ShowLimits();
    // A limit typed into its field, taken when the field is left or Enter is pressed.
    void TypedLimit(ui::Edit& Edit, ClimLimit Which);
    void ShowRadiation();
};

extern TLimitsForm* LimitsForm; // created by CreateAllForms()
