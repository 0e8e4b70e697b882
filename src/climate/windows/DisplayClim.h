#pragma once
// The read-only climate display: the pages of the climate file window (climate/windows/ClimateFileWindow.h)
// for the current climate, without any way to change it. Shown modally with nothing set beforehand; its only
// exit is OK. Changing page sets ClimDataKind, the only shared value it touches.
#include "climate/windows/ClimateFileWindow.h"

class TDisplayClimForm : public TClimatePagesForm {
public:
    TDisplayClimForm();

    ui::Button OkButton{this, "OkButton"};

    void FormActivate(ui::Control& sender);
    void PageControlClimChange(ui::Control& sender);

private:
    bool newShowing_ = false;
    int kindAtShow_ = 0; // ClimDataKind when the display was shown
    void SetDisplayClimFormCaptions();
};

extern TDisplayClimForm* DisplayClimForm; // created by CreateClimateForms()
