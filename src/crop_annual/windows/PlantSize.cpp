#include "crop_annual/windows/PlantSize.h"

#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>

TFormSize* FormSize = nullptr;

namespace {

// Sizes (cm2 per plant) that a text which is not a number stands for.
constexpr double DefaultTransplanted = 15.0;
constexpr double DefaultSown = 5.0;
// Largest size proposed for, and allowed to, a transplanted seedling.
constexpr double LargestProposal = 20.0;
constexpr double LargestTransplanted = 50.0;
constexpr double SmallestSown = 0.1;

double OneDecimal(double x) {
    return static_cast<double>(rt::Round(10 * x)) / 10;
}

} // namespace

TFormSize::TFormSize() : ui::Form("FormSize") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 440, 190);

    CheckBoxStoTr.Visible = false;
    CheckBoxStoTr.SetBounds(420, 4, 16, 16);
    LabelIN.SetBounds(16, 20, 0, 0);
    LabelWhat.SetBounds(16, 20, 0, 0);
    LabelWhat.Font.Style = ui::fsBold;
    LabelSize.AutoSize = false;
    LabelSize.Alignment = ui::taRightJustify;
    LabelSize.SetBounds(290, 20, 60, 13);
    LabelUnitIN.SetBounds(356, 20, 0, 0);
    LabelUnitIN.SetCaption("cm2/plant");

    GroupBoxDo.SetBounds(8, 48, 424, 84);
    LabelOUT.SetBounds(8, 36, 0, 0);
    LabelWhat2.SetBounds(8, 36, 0, 0);
    LabelWhat2.Font.Style = ui::fsBold;
    EditSize.SetBounds(264, 32, 60, 21);
    SpinButtonSize.SetBounds(326, 32, 16, 21);
    LabelUnitOUT.SetBounds(348, 36, 0, 0);
    LabelUnitOUT.SetCaption("cm2/plant");

    CloseButton.SetBounds(342, 146, 90, 28);
    CloseButton.SetCaption("OK");
    CloseButton.ModalResult = ui::mrOk;

    OnShow = [this](ui::Control& s) { FormShow(s); };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    EditSize.OnClick = [this](ui::Control& s) { EditSizeClick(s); };
    EditSize.OnExit = [this](ui::Control& s) { EditSizeExit(s); };
    EditSize.OnKeyDown = [this](ui::Control& s, int& key) {
        if (key != ui::VK_RETURN) return;
        key = 0;
        EditSizeExit(s);
    };
    SpinButtonSize.OnDownClick = [this](ui::Control& s) { SpinButtonSizeDownClick(s); };
    SpinButtonSize.OnUpClick = [this](ui::Control& s) { SpinButtonSizeUpClick(s); };
}

void TFormSize::FormShow(ui::Control&) {
    newShowing_ = true;
    // OK takes the first focus: confirming the proposal as it stands checks nothing.
    SetActiveControl(&CloseButton);
}

// Activation comes back after every message box of the range check: the proposal is made once per
// showing, so that a size the user typed stays.
void TFormSize::FormActivate(ui::Control&) {
    if (newShowing_) {
        newShowing_ = false;
        ProposeSize();
    }
    SetCaptions();
}

void TFormSize::ProposeSize() {
    given_ = rt::StrToFloat(rt::Trim(LabelSize.Caption()));
    if (CheckBoxStoTr.Checked()) {
        size_ = given_ > 10 ? std::min(given_ + 5, LargestProposal) : DefaultTransplanted;
        minimum_ = given_;
        maximum_ = LargestTransplanted;
    } else {
        if (given_ >= 10) {
            size_ = DefaultSown;
        } else {
            size_ = given_ / 2;
            if (size_ < 2) size_ = 1.0;
        }
        minimum_ = SmallestSown;
        maximum_ = given_;
    }
    // A proposal outside the range is shown as it is: the range is enforced only on what the user does.
    size_ = static_cast<double>(rt::Round(size_));
    ShowSize();
}

void TFormSize::SetCaptions() {
    SetCaption(
        LangText("   Canopy size (transplanted) seedling", " Taille initiale du semis/plante repiquée"));
    LabelIN.SetCaption(LangText("Given canopy size of", "Taille spécifiée:"));
    LabelOUT.SetCaption(LangText("Canopy size of", "Taille:"));
    GroupBoxDo.SetCaption(LangText(" Confirm or adjust ", " Confirmer ou ajuster "));
    const char* sown = LangText("seedling ", "du semis ");
    const char* transplanted = LangText("transplanted seedling ", "de la plante repiquée ");
    const bool toTransplanting = CheckBoxStoTr.Checked();
    LabelWhat.SetCaption(toTransplanting ? sown : transplanted);
    LabelWhat2.SetCaption(toTransplanting ? transplanted : sown);
    // Each kind of seedling follows its heading, one blank apart.
    const int blank = ui::App().CurrentDriver().TextWidth(LabelIN.Font, " ");
    LabelWhat.Left = LabelIN.Left + LabelIN.Width + blank;
    LabelWhat2.Left = LabelOUT.Left + LabelOUT.Width + blank;
}

void TFormSize::ShowSize() {
    EditSize.SetText(rt::FormatReal(size_, 6, 2));
}

void TFormSize::EditSizeClick(ui::Control&) {
    EditSize.SelectAll();
}

void TFormSize::EditSizeExit(ui::Control&) {
    size_ = rt::ParseReal(rt::Trim(EditSize.Text()))
                .value_or(CheckBoxStoTr.Checked() ? DefaultTransplanted : DefaultSown);
    CheckRealRange(size_, 6, 2, minimum_, maximum_, EditSize);
}

void TFormSize::SpinButtonSizeDownClick(ui::Control&) {
    if (size_ <= minimum_) return;
    size_ = std::max(OneDecimal(size_ - 0.1), minimum_);
    ShowSize();
    CheckRealRange(size_, 6, 2, minimum_, maximum_, EditSize);
}

void TFormSize::SpinButtonSizeUpClick(ui::Control&) {
    if (size_ >= maximum_) return;
    size_ = std::min(OneDecimal(size_ + 0.1), maximum_);
    ShowSize();
    CheckRealRange(size_, 6, 2, minimum_, maximum_, EditSize);
}
