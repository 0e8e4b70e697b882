#pragma once
// The display choice dialog: which of two related read-only displays to open, the soil profile or the
// groundwater table, or else the irrigation management or the field management. It opens displays of three
// subsystems, so it sits with the run window above them rather than in any one of them.
//
// Calling it: set the hidden LabelTitle to "Management" (the management pair) or "Soil characteristics"
// (any other text gives the soil pair), then ShowModal. Nothing is read back.
#include "ui/Ui.h"

class TSelectDisplayForm : public ui::Form {
public:
    TSelectDisplayForm();

    // Hidden: the topic set by the caller.
    ui::Label LabelTitle{this, "LabelTitle"};
    ui::Label DisplayLabel{this, "DisplayLabel"};
    ui::RadioButton RadioSelection1{this, "RadioSelection1"};
    ui::RadioButton RadioSelection2{this, "RadioSelection2"};
    // Two of the four pictures show at a time, beside the two choices; a click opens that display at once.
    ui::Image ImageSoil{this, "ImageSoil"};
    ui::Image ImagePhreat{this, "ImagePhreat"};
    ui::Image ImageIrri{this, "ImageIrri"};
    ui::Image ImageField{this, "ImageField"};
    ui::Button OKButton{this, "OKButton"};

    void FormActivate(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);
    void ImageSoilClick(ui::Control& sender);
    void ImagePhreatClick(ui::Control& sender);
    void ImageIrriClick(ui::Control& sender);
    void ImageFieldClick(ui::Control& sender);

private:
    bool ManagementTopic() const;
    // Shows a display modally, then closes this window.
    void OpenDisplay(ui::Form* display);
};

extern TSelectDisplayForm* SelectDisplayForm; // created by CreateEngineForms()
