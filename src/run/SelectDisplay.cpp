/*
 * Opens one of four read-only displays chosen from a pair: soil profile or groundwater table,
 * irrigation or field management. The caller puts the topic in LabelTitle before the dialog is
 * shown; each activation reads it, shows the pictures and captions of that pair and selects the
 * first choice. Both OK and a click on a picture end in OpenDisplay, which runs the display
 * modally and then closes the dialog.
 */
#include "run/SelectDisplay.h"

#include "core/Global.h"
#include "dialogs/Pictures.h"
#include "groundwater/windows/DisplayGroundWater.h"
#include "management/windows/DisplayFieldChar.h"
#include "management/windows/DisplayIrriChar.h"
#include "soil/windows/DisplaySoilChar.h"

TSelectDisplayForm* SelectDisplayForm = nullptr;

TSelectDisplayForm::TSelectDisplayForm() : ui::Form("SelectDisplayForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 400, 216);

    LabelTitle.Visible = false;
    LabelTitle.SetBounds(8, 4, 0, 13);
    DisplayLabel.SetBounds(16, 14, 0, 13);
    DisplayLabel.Font.Style = ui::fsBold;
    DisplayLabel.Font.Color = ui::clNavy;

    // The pictures of a choice sit in one column left of it; the pair not in use is hidden.
    for (ui::Image* image : {&ImageSoil, &ImageIrri})
        image->SetBounds(24, 44, 48, 48);
    // The second picture of either pair shares this place, level with RadioSelection2, so a pair
    // fits whichever topic is set.
    for (ui::Image* image : {&ImagePhreat, &ImageField})
        image->SetBounds(24, 104, 48, 48);
    DrawKindPicture(ImageSoil, "SOL");
    DrawKindPicture(ImagePhreat, "GWT");
    DrawKindPicture(ImageIrri, "IRR");
    DrawKindPicture(ImageField, "MAN");
    RadioSelection1.SetBounds(88, 58, 290, 20);
    RadioSelection2.SetBounds(88, 118, 290, 20);

    OKButton.SetBounds(152, 170, 96, 30);
    OKButton.SetCaption("OK");
    OKButton.Default = true;
    OKButton.ModalResult = ui::mrOk;

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    ImageSoil.OnClick = [this](ui::Control& s) { ImageSoilClick(s); };
    ImagePhreat.OnClick = [this](ui::Control& s) { ImagePhreatClick(s); };
    ImageIrri.OnClick = [this](ui::Control& s) { ImageIrriClick(s); };
    ImageField.OnClick = [this](ui::Control& s) { ImageFieldClick(s); };
}

// The caption serves as a key and is compared exactly, so the caller must pass the English word
// and not a translated one.
bool TSelectDisplayForm::ManagementTopic() const {
    return LabelTitle.Caption() == "Management";
}

void TSelectDisplayForm::FormActivate(ui::Control&) {
    SetCaption(LangText("  Select display", "  Sélectionner l'affichage"));
    // All four go off first, because the form is reused and the previous topic may have left the
    // other pair visible.
    for (ui::Image* image : {&ImageSoil, &ImagePhreat, &ImageIrri, &ImageField})
        image->Visible = false;
    if (ManagementTopic()) {
        DisplayLabel.SetCaption(
            LangText("Display Management", "Afficher les caractéristiques de la gestion"));
        RadioSelection1.SetCaption(LangText("Irrigation management", "Gestion de l'irrigation"));
        RadioSelection2.SetCaption(LangText("Field management", "Gestion de champ"));
        ImageIrri.Visible = true;
        ImageField.Visible = true;
    } else {
        DisplayLabel.SetCaption(
            LangText("Display Soil characteristics", "Afficher les caractéristiques du sol"));
        RadioSelection1.SetCaption(LangText("Soil profile", "Profil de sol"));
        RadioSelection2.SetCaption(LangText("Groundwater table", "Nappe phréatique"));
        ImageSoil.Visible = true;
        ImagePhreat.Visible = true;
    }
    // The choice starts again at the first entry on every activation; a selection made earlier is
    // not remembered.
    RadioSelection1.SetChecked(true);
}

// A null display opens nothing, yet the dialog still closes with mrOk.
void TSelectDisplayForm::OpenDisplay(ui::Form* display) {
    if (display) display->ShowModal();
    ModalResult = ui::mrOk;
}

void TSelectDisplayForm::OKButtonClick(ui::Control&) {
    // The choice is read before a display opens, since an activation that follows sets it back to
    // the first entry.
    const bool first = RadioSelection1.Checked();
    if (ManagementTopic())
        OpenDisplay(first ? static_cast<ui::Form*>(DisplayIrriForm) : DisplayFieldForm);
    else
        OpenDisplay(first ? static_cast<ui::Form*>(DisplaySoilForm) : DisplayGwtForm);
}

void TSelectDisplayForm::ImageSoilClick(ui::Control&) {
    OpenDisplay(DisplaySoilForm);
}

void TSelectDisplayForm::ImagePhreatClick(ui::Control&) {
    OpenDisplay(DisplayGwtForm);
}

void TSelectDisplayForm::ImageIrriClick(ui::Control&) {
    OpenDisplay(DisplayIrriForm);
}

void TSelectDisplayForm::ImageFieldClick(ui::Control&) {
    OpenDisplay(DisplayFieldForm);
}
