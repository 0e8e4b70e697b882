#include "climate/windows/DisplayClim.h"

TDisplayClimForm* DisplayClimForm = nullptr;

TDisplayClimForm::TDisplayClimForm() : TClimatePagesForm("DisplayClimForm") {
    OkButton.SetBounds(640, 500, 112, 32);
    OkButton.ModalResult = ui::mrOk;
    OkButton.Default = true;
    DescriptionEdit.ReadOnly = true;
    // The years are read by the spin buttons only: a typed year counts from the next spin click on.
    OnShow = [this](ui::Control&) {
        newShowing_ = true;
        kindAtShow_ = ClimDataKind;
    };
    // The pages choose the series the plots read (ClimDataKind) while the display shows; the kind of the
    // program is given back when it closes, as a display opened in the middle of a run leaves the model
    // as it was.
    OnHide = [this](ui::Control&) { ClimDataKind = kindAtShow_; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    PageControlClim.OnChange = [this](ui::Control& s) { PageControlClimChange(s); };
}

void TDisplayClimForm::SetDisplayClimFormCaptions() {
    SetCaption(
        LangText("  Display of climate characteristics", "  Affichage des caractéristiques climatiques"));
    SetClimatePagesCaptions();
    OkButton.SetCaption("OK");
}

// Filled once per showing, so that a message box closing over the window does not turn it back to the
// description page. The no-overlap warning shows, but nothing is disabled: nothing here can be stored.
void TDisplayClimForm::FormActivate(ui::Control&) {
    SetDisplayClimFormCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    FileEdit.SetText(ShownFileName(ClimFile));
    DescriptionEdit.SetText(ClimDescription);
    ResetRainAxisMaximum();
    GroupBoxRainScale.Visible = false;
    // A series file that cannot be read leaves its page empty and is refused once, over the whole window.
    const std::string refusals = DisplayClimateRefusingSeries();
    GroupBoxRainEToTmpPlot.DisplayCropTemperatureThresholds(ClimFile);
    PageControlClim.SetActivePage(&TabDescription);
    for (ui::CheckBox* c : {&CheckDailyR, &CheckDailyE, &CheckDailyT})
        c->SetChecked(false);
    GroupBoxRainScale.Visible = false;
    if (!refusals.empty()) ui::MessageDlg(refusals, ui::mtError, ui::mbOK);
}

void TDisplayClimForm::PageControlClimChange(ui::Control&) {
    GroupBoxRainEToTmpPlot.PageChanged();
    ui::TabSheet* page = PageControlClim.ActivePage();
    if (page == &TabRain)
        ClimDataKind = 1;
    else if (page == &TabETo)
        ClimDataKind = 0;
    else if (page == &TabTemp) {
        ClimDataKind = 2;
        LegendPanel.Visible = SeriesShown("TMP");
    } else if (page == &TabCO2)
        ClimDataKind = 3;
    else
        ClimDataKind = 4;
}
