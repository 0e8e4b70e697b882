#include "climate_import/windows/LimitsForm.h"

#include "climate_import/GlobalEToCalc.h"
#include "climate_import/ImportSettings.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

TLimitsForm* LimitsForm = nullptr;

namespace {

std::string Lang(const char* en, const char* fr) {
    return LangText(en, fr);
}

std::string Fahrenheit(int C) {
    return rt::FormatReal(C * 9.0 / 5.0 + 32.0, 6, 1) + " °F";
}

} // namespace

TLimitsForm::TLimitsForm() : ui::Form("LimitsForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 560, 420);

    LabelStation.SetBounds(12, 10, 0, 0);
    LabelStation.Font.Style = ui::fsBold;
    LatLabel.SetBounds(12, 32, 0, 0);
    LabelA.SetBounds(200, 32, 0, 0);
    LabelB.SetBounds(280, 32, 0, 0);
    LabelCorrAlt.SetBounds(360, 32, 0, 0);

    GroupBoxTemp.SetBounds(12, 60, 536, 84);
    LabelTmin.SetBounds(12, 24, 0, 0);
    EditTminC.SetBounds(220, 20, 48, 21);
    SpinButtonTmin.SetBounds(270, 20, 16, 21);
    LabelTminF.SetBounds(300, 24, 0, 0);
    LabelTmax.SetBounds(12, 52, 0, 0);
    EditTmaxC.SetBounds(220, 48, 48, 21);
    SpinButtonTmax.SetBounds(270, 48, 16, 21);
    LabelTmaxF.SetBounds(300, 52, 0, 0);

    GroupBoxOther.SetBounds(12, 152, 536, 140);
    const int rows[] = {22, 50, 78, 106};
    ui::Label* labels[] = {&LabelRH, &LabelU, &LabelUP, &LabelETo};
    ui::Edit* edits[] = {&EditRHmin, &EditUMaxMS, &EditUP, &EditETo};
    ui::SpinButton* spins[] = {&SpinButtonRH, &SpinButtonU, &SpinButtonR, &SpinButtonETo};
    for (int i = 0; i < 4; ++i) {
        labels[i]->SetBounds(12, rows[i] + 4, 0, 0);
        edits[i]->SetBounds(430, rows[i], 48, 21);
        spins[i]->SetBounds(480, rows[i], 16, 21);
    }

    GroupBoxRain.SetBounds(12, 300, 536, 70);
    CBoxRain.SetBounds(12, 24, 140, 21);
    CBoxRain.Style = ui::csDropDownList;
    EditRain.SetBounds(160, 24, 60, 21);
    SpinButtonRain.SetBounds(222, 24, 16, 21);
    LabelPmaxInch.SetBounds(248, 28, 0, 0);
    LabelStep.SetBounds(400, 28, 0, 0);
    ComboBoxStepRain.SetBounds(440, 24, 80, 21);
    ComboBoxStepRain.Style = ui::csDropDownList;
    ComboBoxStepRain.Items = {"+/- 1", "+/- 2", "+/- 5", "+/- 10", "+/- 20", "+/- 50", "+/-100"};

    for (ui::Edit* e : edits)
        e->ReadOnly = true;
    EditTminC.ReadOnly = EditTmaxC.ReadOnly = EditRain.ReadOnly = true;

    MainButton.SetBounds(236, 380, 180, 30);
    MainButton.ModalResult = ui::mrOk;
    CancelButton.SetBounds(424, 380, 124, 30);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;

    OnShow = [this](ui::Control&) { filled_ = false; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    MainButton.OnClick = [this](ui::Control& s) { MainButtonClick(s); };
    CBoxRain.OnChange = [this](ui::Control& s) { CBoxRainChange(s); };
    const auto spin = [this](ui::SpinButton& b, void (*step)(rep_ClimLimits&, bool)) {
        b.OnUpClick = [this, step](ui::Control&) {
            step(Limits, true);
            ShowLimits();
        };
        b.OnDownClick = [this, step](ui::Control&) {
            step(Limits, false);
            ShowLimits();
        };
    };
    spin(SpinButtonTmin, SpinTminLimit);
    spin(SpinButtonTmax, SpinTmaxLimit);
    spin(SpinButtonRH, SpinRHminLimit);
    spin(SpinButtonU, SpinUmaxLimit);
    spin(SpinButtonR, SpinDeviation);
    spin(SpinButtonETo, SpinEToMaxLimit);
    SpinButtonRain.OnUpClick = [this](ui::Control&) {
        SpinRainLimit(Limits, CBoxRain.ItemIndex(), ComboBoxStepRain.ItemIndex(), true);
        ShowLimits();
    };
    SpinButtonRain.OnDownClick = [this](ui::Control&) {
        SpinRainLimit(Limits, CBoxRain.ItemIndex(), ComboBoxStepRain.ItemIndex(), false);
        ShowLimits();
    };
}

void TLimitsForm::FormActivate(ui::Control&) {
    // Coming back from a message keeps the working copy.
    if (filled_) return;
    filled_ = true;
    const RepClimateFile& s = ClimateFileImport;
    SetCaption(Lang("Limits of climatic data", "Limites des données climatiques"));
    MainButton.SetCaption(Lang("Save and Close", "Sauvegarder et Fermer"));
    CancelButton.SetCaption(Lang("Cancel", "Annuler"));
    GroupBoxTemp.SetCaption(Lang(" Air temperature ", " Température de l'air "));
    GroupBoxOther.SetCaption(
        Lang(" Humidity, wind, sunshine and ETo ", " Humidité, vent, ensoleillement et ETo "));
    GroupBoxRain.SetCaption(Lang(" Rainfall ", " Pluie "));
    LabelTmin.SetCaption(Lang("lowest temperature (°C)", "température la plus basse (°C)"));
    LabelTmax.SetCaption(Lang("highest temperature (°C)", "température la plus haute (°C)"));
    LabelRH.SetCaption(Lang("lowest relative humidity (%)", "humidité relative la plus basse (%)"));
    LabelU.SetCaption(Lang("highest wind speed (m/s)", "vitesse du vent la plus haute (m/s)"));
    LabelUP.SetCaption(Lang("accepted excess of sunshine and radiation over clear sky (%)",
                            "excès admis d'ensoleillement et de rayonnement (%)"));
    LabelETo.SetCaption(Lang("highest ETo (mm/day)", "ETo la plus haute (mm/jour)"));
    LabelStep.SetCaption(Lang("step", "pas"));
    CBoxRain.Items = {Lang("per day", "par jour"), Lang("per 10 days", "par 10 jours"),
                      Lang("per month", "par mois")};

    LabelStation.SetCaption(s.Station);
    LatLabel.SetCaption(LatitudeText(s.Latitude, Language));
    LabelA.SetCaption("a = " + rt::FormatReal(s.As, 4, 2));
    LabelB.SetCaption("b = " + rt::FormatReal(s.Bs, 4, 2));
    LabelCorrAlt.SetCaption(s.ClearSkyFromAltitude ? AltitudeCorrectionText(s.Altitude, Language) : "");
    Limits = s.Limits;
    CBoxRain.SetItemIndex(s.RecordKind);
    ComboBoxStepRain.SetItemIndex(RainStepItem(s.RecordKind));
    ShowLimits();
}

void TLimitsForm::ShowLimits() {
    EditTminC.SetText(rt::FormatInt(Limits.TminLimit, 4));
    EditTmaxC.SetText(rt::FormatInt(Limits.TmaxLimit, 4));
    LabelTminF.SetCaption(Fahrenheit(Limits.TminLimit));
    LabelTmaxF.SetCaption(Fahrenheit(Limits.TmaxLimit));
    EditRHmin.SetText(rt::FormatInt(Limits.RHminLimit, 4));
    EditUMaxMS.SetText(rt::FormatInt(Limits.UmaxLimit, 4));
    EditUP.SetText(rt::FormatInt(Limits.Deviation, 4));
    EditETo.SetText(rt::FormatInt(Limits.EToMaxLimit, 4));
    const int rain = RainBound(Limits, CBoxRain.ItemIndex());
    EditRain.SetText(rt::FormatInt(rain, 6));
    LabelPmaxInch.SetCaption(rt::FormatReal(RainInInch(rain), 10, 2) + Lang(" inch", " pouce"));
}

void TLimitsForm::CBoxRainChange(ui::Control&) {
    ComboBoxStepRain.SetItemIndex(RainStepItem(CBoxRain.ItemIndex()));
    ShowLimits();
}

void TLimitsForm::MainButtonClick(ui::Control&) {
    ClimateFileImport.Limits = Limits;
}
