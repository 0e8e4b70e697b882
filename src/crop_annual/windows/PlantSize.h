#pragma once
// The seedling size dialog: when a crop's planting method changes between direct sowing and transplanting,
// the canopy size of one plant on its first day is proposed for the new method from the size for the old
// one, and the user confirms or adjusts it.
//
// Hand-over with the opener (the crop editors):
//   FormSize->LabelSize.SetCaption(rt::FormatReal(oldCm2PerPlant, 6, 2));
//   FormSize->CheckBoxStoTr.SetChecked(fromSowingToTransplanting);
//   FormSize->ShowModal();
//   newCm2PerPlant = <the text of FormSize->EditSize>;   // always taken; no acceptance flag
#include "ui/Ui.h"

class TFormSize : public ui::Form {
public:
    TFormSize();

    ui::CheckBox CheckBoxStoTr{this, "CheckBoxStoTr"}; // hidden hand-over
    ui::Label LabelIN{this, "LabelIN"};
    ui::Label LabelWhat{this, "LabelWhat"};
    ui::Label LabelSize{this, "LabelSize"}; // hand-over in: cm2 per plant for the old method
    ui::Label LabelUnitIN{this, "LabelUnitIN"};
    ui::GroupBox GroupBoxDo{this, "GroupBoxDo"};
    ui::Label LabelOUT{&GroupBoxDo, "LabelOUT"};
    ui::Label LabelWhat2{&GroupBoxDo, "LabelWhat2"};
    ui::Edit EditSize{&GroupBoxDo, "EditSize"}; // the result
    ui::SpinButton SpinButtonSize{&GroupBoxDo, "SpinButtonSize"};
    ui::Label LabelUnitOUT{&GroupBoxDo, "LabelUnitOUT"};
    ui::Button CloseButton{this, "CloseButton"};

    void FormShow(ui::Control& sender);
    void FormActivate(ui::Control& sender);
    void EditSizeClick(ui::Control& sender);
    void EditSizeExit(ui::Control& sender);
    void SpinButtonSizeDownClick(ui::Control& sender);
    void SpinButtonSizeUpClick(ui::Control& sender);

private:
    double given_ = 0;   // G, cm2 per plant for the old method
    double size_ = 0;    // S, cm2 per plant for the new method
    double minimum_ = 0; // range of S
    double maximum_ = 0;
    bool newShowing_ = false;

    void ProposeSize();
    void SetCaptions();
    void ShowSize();
};

extern TFormSize* FormSize; // created by CreateCropAnnualForms()
