/*
 * A dialog for editing the limits that bound imported climate data, with the values that follow
 * from them shown alongside. FormActivate copies the limits of ClimateFileImport into the working
 * copy Limits. Spin buttons and typed entries change that copy, and ShowLimits then redraws the
 * fields from it, ending with ShowRadiation. ClimateFileImport gets the copy back only in
 * MainButtonClick, so leaving through Cancel drops the edits. The unit boxes affect only how the
 * derived values are displayed, while the rainfall period box also selects which rain limit is
 * edited.
 */
#include "climate_import/windows/LimitsForm.h"

#include "dialogs/ValidatedInput.h"

#include "climate_import/GlobalEToCalc.h"
#include "climate_import/ImportSettings.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

#include <algorithm>

// Null until a form is assigned to it; the constructor does not set it.
TLimitsForm* LimitsForm = nullptr;

namespace {

std::string Lang(const char* en, const char* fr) {
    return LangText(en, fr);
}

// One decimal is enough, since whole degrees give multiples of 0.2: 1 °C shows as 33.8 °F and -10
// °C as 14.0 °F. The factor 9.0 keeps the division by 5 out of whole numbers.
std::string Fahrenheit(int C) {
    return rt::FormatReal(C * 9.0 / 5.0 + 32.0, 6, 1) + " °F";
}

} // namespace

// Lays out the controls and connects their events, but puts in no limits and almost no texts.
// Those wait for FormActivate, because the import settings and the language can differ each time
// the window is shown.
TLimitsForm::TLimitsForm() : ui::Form("LimitsForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 760, 620);

    LabelStation.SetBounds(12, 10, 0, 0);
    LabelStation.Font.Style = ui::fsBold;
    LatLabel.SetBounds(12, 32, 0, 0);
    LabelA.SetBounds(200, 32, 0, 0);
    LabelB.SetBounds(280, 32, 0, 0);
    LabelCorrAlt.SetBounds(360, 32, 0, 0);
    LabelCoordinates.SetBounds(330, 10, 0, 0);
    LabelCoordinates.Font.Color = ui::clRed;

    GroupBoxTemp.SetBounds(12, 60, 368, 84);
    LabelTmin.SetBounds(12, 24, 0, 0);
    EditTminC.SetBounds(220, 20, 48, 21);
    SpinButtonTmin.SetBounds(270, 20, 16, 21);
    LabelTminF.SetBounds(300, 24, 0, 0);
    LabelTmax.SetBounds(12, 52, 0, 0);
    EditTmaxC.SetBounds(220, 48, 48, 21);
    SpinButtonTmax.SetBounds(270, 48, 16, 21);
    LabelTmaxF.SetBounds(300, 52, 0, 0);

    GroupBoxE.SetBounds(392, 60, 356, 84);
    LabelELow.SetBounds(12, 24, 0, 0);
    EditEminkPa.SetBounds(84, 20, 72, 21);
    LabelEmin.SetBounds(164, 24, 0, 0);
    LabelEHigh.SetBounds(12, 52, 0, 0);
    EditEMaxkPa.SetBounds(84, 48, 72, 21);
    LabelEMax.SetBounds(164, 52, 0, 0);
    CBoxE.SetBounds(266, 20, 80, 21);

    GroupBoxOther.SetBounds(12, 152, 736, 84);
    const int rows[] = {22, 50};
    ui::Label* labels[] = {&LabelRH, &LabelETo};
    ui::Edit* edits[] = {&EditRHmin, &EditETo};
    ui::SpinButton* spins[] = {&SpinButtonRH, &SpinButtonETo};
    for (int i = 0; i < 2; ++i) {
        labels[i]->SetBounds(12, rows[i] + 4, 0, 0);
        edits[i]->SetBounds(300, rows[i], 48, 21);
        spins[i]->SetBounds(350, rows[i], 16, 21);
    }
    // The wind speed's column stands apart from the humidity and ETo rows, so that its value in the chosen
    // unit does not read as a limit of ETo.
    DividerWind.SetBounds(380, 20, 1, 58);
    DividerWind.Pen.Color = ui::clGray;
    LabelU.SetBounds(392, 26, 0, 0);
    EditUMaxMS.SetBounds(630, 22, 48, 21);
    SpinButtonU.SetBounds(680, 22, 16, 21);
    LabelUMax.SetBounds(560, 54, 0, 0);
    CBoxU.SetBounds(630, 50, 96, 21);

    GroupBoxRad.SetBounds(12, 244, 736, 230);
    LabelUP.SetBounds(12, 26, 0, 0);
    EditUP.SetBounds(600, 22, 48, 21);
    SpinButtonR.SetBounds(650, 22, 16, 21);
    LabelImageN.SetBounds(12, 56, 0, 0);
    ImageN.SetBounds(12, 74, 292, 60);
    LabelImageRa.SetBounds(12, 142, 0, 0);
    ImageRa.SetBounds(12, 160, 292, 60);
    LabelR1.SetBounds(500, 60, 0, 0);
    LabelRN.SetBounds(616, 60, 0, 0);
    LabelNMax.SetBounds(320, 88, 0, 0);
    EditNMaxJan.SetBounds(500, 84, 64, 21);
    EditNMaxJul.SetBounds(616, 84, 64, 21);
    LabelRMax.SetBounds(320, 120, 0, 0);
    EditRMaxMJJan.SetBounds(500, 116, 64, 21);
    EditRMaxMJJul.SetBounds(616, 116, 64, 21);
    CBoxR.SetBounds(320, 148, 120, 21);
    LabelRMaxJan.SetBounds(500, 152, 0, 0);
    LabelRMaxJul.SetBounds(616, 152, 0, 0);
    for (ui::ComboBox* box : {&CBoxE, &CBoxU, &CBoxR})
        box->Style = ui::csDropDownList;
    // These six fields show results worked out from the limits. They are read-only because
    // ShowLimits and ShowRadiation overwrite them and nothing reads them back.
    for (ui::Edit* e :
         {&EditEminkPa, &EditEMaxkPa, &EditNMaxJan, &EditNMaxJul, &EditRMaxMJJan, &EditRMaxMJJul})
        e->ReadOnly = true;

    GroupBoxRain.SetBounds(12, 482, 736, 70);
    CBoxRain.SetBounds(12, 24, 140, 21);
    CBoxRain.Style = ui::csDropDownList;
    EditRain.SetBounds(160, 24, 60, 21);
    SpinButtonRain.SetBounds(222, 24, 16, 21);
    LabelPmaxInch.SetBounds(248, 28, 0, 0);
    LabelStep.SetBounds(400, 28, 0, 0);
    ComboBoxStepRain.SetBounds(440, 24, 80, 21);
    ComboBoxStepRain.Style = ui::csDropDownList;
    // SpinRainLimit and RainStepItem work with the position in this list and not with its text, so
    // a change in the order or number of items has to be made in those functions too.
    ComboBoxStepRain.Items = {"+/- 1", "+/- 2", "+/- 5", "+/- 10", "+/- 20", "+/- 50", "+/-100"};

    // The limits the spin buttons step can also be typed.
    const std::pair<ui::Edit*, ClimLimit> typed[] = {
        {&EditTminC, ClimLimit::Tmin},  {&EditTmaxC, ClimLimit::Tmax},   {&EditRHmin, ClimLimit::RHmin},
        {&EditUMaxMS, ClimLimit::Umax}, {&EditUP, ClimLimit::Deviation}, {&EditETo, ClimLimit::EToMax},
        {&EditRain, ClimLimit::Rain},
    };
    for (const auto& [edit, which] : typed) {
        // The handlers run long after this loop has ended, so they hold their own copies of the
        // pointer and the limit. Plain locals are used because C++17 does not let a lambda capture
        // the names of a structured binding.
        ui::Edit* e = edit;
        const ClimLimit w = which;
        e->OnExit = [this, e, w](ui::Control&) { TypedLimit(*e, w); };
        // Key 13 is Enter: it applies the typed value while the field keeps the focus, by the same
        // route as leaving the field.
        e->OnKeyDown = [this, e, w](ui::Control&, int& key) {
            if (key == 13) TypedLimit(*e, w);
        };
    }

    MainButton.SetBounds(436, 572, 180, 30);
    MainButton.ModalResult = ui::mrOk;
    CancelButton.SetBounds(624, 572, 124, 30);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;

    // Clearing the flag on each showing makes the next activation load the settings afresh.
    // Without it, a second opening would still hold the edits cancelled in the first.
    OnShow = [this](ui::Control&) { filled_ = false; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    MainButton.OnClick = [this](ui::Control& s) { MainButtonClick(s); };
    CBoxRain.OnChange = [this](ui::Control& s) { CBoxRainChange(s); };
    // A unit choice changes no limit, so redrawing is all that is needed.
    for (ui::ComboBox* box : {&CBoxE, &CBoxU, &CBoxR})
        box->OnChange = [this](ui::Control&) { ShowLimits(); };
    // Connects a pair of arrows to a step function: true steps up, false steps down. The inner
    // handlers copy the function pointer, as the parameters of this lambda are gone by the time a
    // click arrives.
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
    // Rain is connected separately because its step function also needs the period and the step
    // size. Both are read at the moment of the click, so the latest choices count.
    SpinButtonRain.OnUpClick = [this](ui::Control&) {
        SpinRainLimit(Limits, CBoxRain.ItemIndex(), ComboBoxStepRain.ItemIndex(), true);
        ShowLimits();
    };
    SpinButtonRain.OnDownClick = [this](ui::Control&) {
        SpinRainLimit(Limits, CBoxRain.ItemIndex(), ComboBoxStepRain.ItemIndex(), false);
        ShowLimits();
    };
}

// Fills the window once per showing. The lists get their items before an index is set in them, and
// the indexes are set before ShowLimits, which reads the period and the units from the boxes.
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
    GroupBoxE.SetCaption(Lang(" Actual vapour pressure ", " Pression de vapeur réelle "));
    LabelELow.SetCaption(Lang("lowest", "minimale"));
    LabelEHigh.SetCaption(Lang("highest", "maximale"));
    CBoxE.Items = {"mbar", "psi", "atm", "mmHG"};
    CBoxU.Items = {Lang("km/day", "km/jour"), Lang("knot", "noeud"), "ft/sec"};
    GroupBoxRad.SetCaption(Lang(" Sunshine and radiation ", " Ensoleillement et rayonnement "));
    LabelImageN.SetCaption(
        Lang("Daylength N over the year (0 - 24 hours)", "Durée du jour N (0 - 24 heures)"));
    LabelImageRa.SetCaption(Lang("Extraterrestrial radiation Ra (0 - 45 MJ/m2.day)",
                                 "Rayonnement extraterrestre Ra (0 - 45 MJ/m2.jour)"));
    LabelNMax.SetCaption(Lang("highest sunshine (hours)", "ensoleillement max. (heures)"));
    LabelRMax.SetCaption(Lang("highest Rs (MJ/m2.day)", "Rs maximal (MJ/m2.jour)"));
    CBoxR.Items = {"W/m2", Lang("J/cm2.day", "J/cm2.jour"), Lang("mm/day", "mm/jour"),
                   Lang("cal/cm2.day", "cal/cm2.jour")};
    LabelTmin.SetCaption(Lang("lowest temperature (°C)", "température la plus basse (°C)"));
    LabelTmax.SetCaption(Lang("highest temperature (°C)", "température la plus haute (°C)"));
    LabelRH.SetCaption(Lang("lowest relative humidity (%)", "humidité relative la plus basse (%)"));
    LabelU.SetCaption(Lang("highest wind speed (m/s)", "vitesse du vent la plus haute (m/s)"));
    LabelUP.SetCaption(Lang("accepted excess of sunshine and radiation over clear sky (%)",
                            "excès admis d'ensoleillement et de rayonnement sur ciel clair (%)"));
    LabelETo.SetCaption(Lang("highest ETo (mm/day)", "ETo la plus haute (mm/jour)"));
    LabelStep.SetCaption(Lang("step", "pas"));
    CBoxRain.Items = {Lang("per day", "par jour"), Lang("per 10 days", "par 10 jours"),
                      Lang("per month", "par mois")};

    LabelStation.SetCaption(s.Station);
    LatLabel.SetCaption(LatitudeText(s.Latitude, Language));
    LabelA.SetCaption("a = " + rt::FormatReal(s.As, 4, 2));
    LabelB.SetCaption("b = " + rt::FormatReal(s.Bs, 4, 2));
    LabelCorrAlt.SetCaption(s.ClearSkyFromAltitude ? AltitudeCorrectionText(s.Altitude, Language) : "");
    // The radiation bounds follow from the latitude: say when it is only the settings' default.
    LabelCoordinates.SetCaption(s.CoordinatesConfirmed
                                    ? ""
                                    : Lang("Default station: set its latitude and altitude on the ETo page",
                                           "Station par défaut : latitude et altitude à la page ETo"));
    // From here on the window edits this copy; the settings keep their own limits until
    // MainButtonClick.
    Limits = s.Limits;
    CBoxRain.SetItemIndex(s.RecordKind);
    int itemE = 0, itemU = 0, itemR = 0;
    // Starts the unit boxes from the codes of the file's columns. A negative column count is
    // passed as zero, so no code is read then.
    UnitItemsOfColumns(s.ColumnCodes.data(), std::max(0, s.NrColumns), itemE, itemU, itemR);
    CBoxE.SetItemIndex(itemE);
    CBoxU.SetItemIndex(itemU);
    CBoxR.SetItemIndex(itemR);
    ComboBoxStepRain.SetItemIndex(RainStepItem(s.RecordKind));
    ShowLimits();
}

// Applies a typed value to the working copy. The accepted range depends on the limit and, for
// rain, on the chosen period. A value refused by the range check returns before SetClimLimit, so
// Limits keeps its previous value.
void TLimitsForm::TypedLimit(ui::Edit& Edit, ClimLimit Which) {
    const int kind = CBoxRain.ItemIndex();
    int lowest = 0, highest = 0;
    ClimLimitRange(Which, kind, lowest, highest);
    int value = 0;
    rt::ReadTypedWhole(Edit.Text(), value);
    // A typed limit stops where the arrows stop, with the range message every other field gives.
    if (!CheckIntegerRange(value, lowest, highest, Edit, Which == ClimLimit::Rain ? 6 : 4)) return;
    SetClimLimit(Limits, Which, kind, value);
    ShowLimits();
}

// Rewrites every field from Limits, whichever one changed, because one limit can feed several
// results: the lowest temperature also sets the Fahrenheit text and the lowest vapour pressure.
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

    // The lowest vapour pressure comes from the coldest air at the lowest humidity: a saturation
    // value of 0.6 kPa at 20 % gives 0.12 kPa. The highest takes the warmest air as saturated, so
    // it needs no humidity factor.
    const double eMin = SaturationVapourPressure(Limits.TminLimit) * Limits.RHminLimit / 100.0;
    const double eMax = SaturationVapourPressure(Limits.TmaxLimit);
    EditEminkPa.SetText(rt::FormatReal(eMin, 7, 4));
    EditEMaxkPa.SetText(rt::FormatReal(eMax, 7, 4));
    // The converted value starts from the unrounded pressure, not from the four decimals in the
    // field. The caption sits between the field and the unit box, so the row reads as one
    // equation.
    LabelEmin.SetCaption("kPa = " +
                         rt::Trim(rt::FormatReal(VapourPressureInUnit(eMin, CBoxE.ItemIndex()), 10, 4)));
    LabelEMax.SetCaption("kPa = " +
                         rt::Trim(rt::FormatReal(VapourPressureInUnit(eMax, CBoxE.ItemIndex()), 10, 4)));
    LabelUMax.SetCaption(
        "= " + rt::Trim(rt::FormatReal(WindSpeedInUnit(Limits.UmaxLimit, CBoxU.ItemIndex()), 6, 1)));
    ShowRadiation();
}

// Draws the two yearly curves, then fills in the bounds for the days of lowest and highest Ra. The
// curves depend on the latitude alone; the bounds also follow the accepted excess in Limits.
void TLimitsForm::ShowRadiation() {
    const RepClimateFile& s = ClimateFileImport;
    // Draws one vertical line per day; heightOfDay gives its height as a fraction of the image.
    // The white rectangle comes first to cover the previous drawing.
    const auto bars = [](ui::Image& image, auto heightOfDay) {
        ui::TCanvas& c = image.Canvas;
        const int w = image.Width;
        const int h = image.Height;
        c.Brush.Color = ui::clWhite;
        c.Pen.Color = ui::clSilver;
        c.Pen.Width = 1;
        c.Rectangle(0, 0, w, h);
        c.Pen.Color = ui::clNavy;
        for (int J = 1; J <= 365; ++J) {
            // Places the line in the middle of the day's share of the width. At 292 pixels a day
            // takes 0.8 pixel: day 183 lands on 145.6 + 0.4 = 146, and days 5 and 6 share column
            // 4.
            const int x = static_cast<int>(rt::Round((J - 1) * w / 365.0 + w / 730.0));
            c.MoveTo(x, h);
            // Canvas y grows downwards, so the height is subtracted from the bottom: a 12 hour day
            // gives 0.5 and, in an image 60 high, a line from 60 up to 30.
            c.LineTo(x, static_cast<int>(rt::Round(h - heightOfDay(J) * h)));
        }
    };
    const auto RaN = [](int J, double& Ra, double& N) { CalculateRaAndDaylength(J, s.Latitude, Ra, N); };
    bars(ImageN, [&RaN](int J) {
        double Ra = 0.0, N = 0.0;
        RaN(J, Ra, N);
        return N / 24.0;
    });
    bars(ImageRa, [&RaN](int J) {
        double Ra = 0.0, N = 0.0;
        RaN(J, Ra, N);
        return Ra / 45.0;
    });

    int lowest = 1, highest = 1;
    // The two columns follow the days found for this latitude, whatever months the control names
    // suggest; the date labels show which days they are.
    ExtremeRaDays(s.Latitude, lowest, highest);
    const int days[] = {lowest, highest};
    ui::Label* dates[] = {&LabelR1, &LabelRN};
    ui::Edit* sunshine[] = {&EditNMaxJan, &EditNMaxJul};
    ui::Edit* radiation[] = {&EditRMaxMJJan, &EditRMaxMJJul};
    ui::Label* inUnit[] = {&LabelRMaxJan, &LabelRMaxJul};
    for (int i = 0; i < 2; ++i) {
        double Ra = 0.0, N = 0.0;
        RaN(days[i], Ra, N);
        const double Rso = ClearSkyRadiation(Ra, s.Altitude, s.As + s.Bs, s.ClearSkyFromAltitude);
        // Kept unrounded so that the MJ field and the converted label both come from the same
        // value.
        const double bound = RadiationBound(Rso, Limits.Deviation);
        dates[i]->SetCaption(DayOfYearText(days[i], Language));
        sunshine[i]->SetText(rt::FormatReal(SunshineBound(N, Limits.Deviation), 6, 1));
        radiation[i]->SetText(rt::FormatReal(bound, 6, 1));
        inUnit[i]->SetCaption(rt::Trim(rt::FormatReal(RadiationInUnit(bound, CBoxR.ItemIndex()), 6, 1)));
    }
}

// Each change of period selects the step that belongs to it, replacing a step picked by hand, and
// then shows the rain limit of the new period.
void TLimitsForm::CBoxRainChange(ui::Control&) {
    ComboBoxStepRain.SetItemIndex(RainStepItem(CBoxRain.ItemIndex()));
    ShowLimits();
}

// The one place where the edits reach the import settings. It replaces the whole set of limits at
// once; the button's ModalResult gives the dialog its OK result.
void TLimitsForm::MainButtonClick(ui::Control&) {
    ClimateFileImport.Limits = Limits;
}
