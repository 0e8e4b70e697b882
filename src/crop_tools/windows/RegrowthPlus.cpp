/*
 * Runs a modal window that estimates how a canopy regrows after a cut and what biomass and yield
 * one cutting interval gives. An editing and a display variant share the code, with readOnly_
 * deciding which controls appear. The opener passes cover after cutting and fertility stress as
 * text in two hidden edits; the interval length lives in Simulation.CuttingEstimatorDays. On
 * showing, these are read into length_, ccCut_, sf_ and effects_, the monthly temperatures are
 * loaded and a month is chosen. Recompute then derives the interval temperature first, because the
 * time to near-full cover and the production both depend on it.
 */
#include "crop_tools/windows/RegrowthPlus.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "dialogs/ClimateCharts.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <initializer_list>

// Both pointers stay null until the first call of the function that opens the window. The window
// is then kept and shown again, so whatever may differ between two showings has to be set in
// FormActivate and not in the constructor.
TFormRegrowthPlus* FormRegrowthPlus = nullptr;
TFormDisplayRegrowthPlus* FormDisplayRegrowthPlus = nullptr;

namespace {

void Place(ui::Control& c, int left, int top, int width = 0, int height = 0) {
    c.SetBounds(left, top, width, height);
}

// FormatReal and FormatInt pad to a fixed width; trimming lets the number stand directly beside a
// unit or a bracket in a caption.
std::string Stripped(double value, int width, int decimals) {
    return rt::Trim(rt::FormatReal(value, width, decimals));
}

int RoundToInt(double x) {
    return static_cast<int>(rt::Round(x));
}

} // namespace

// The default constructor gives the editing variant, which is the one EstimateCCAfterCutting
// creates.
TFormRegrowthPlus::TFormRegrowthPlus() : TFormRegrowthPlus("FormRegrowthPlus", false) {}

// Lays out the controls and connects the handlers, but sets no captions or figures. Those depend
// on the language, the crop and the opener, and are filled in by FormActivate at each showing.
TFormRegrowthPlus::TFormRegrowthPlus(const std::string& FormName, bool ReadOnly)
    : ui::Form(FormName), readOnly_(ReadOnly) {
    SetBounds(0, 0, 760, 540);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;

    // The interval and its temperature
    Place(LabelMC3, 16, 12);
    LabelMC3.Font.Style = ui::fsBold;
    Place(LabelMC1, 16, 40);
    Place(EditInterval, 90, 36, 50, 21);
    Place(SpinButtonLength, 142, 35, 16, 23);
    Place(LabelMC2, 160, 40);
    Place(LabelMonth, 240, 40);
    Place(ComboMonth, 300, 36, 120, 21);
    ComboMonth.Style = ui::csDropDownList;
    ComboMonth.DropDownCount = 12;
    Place(LabelTmean, 16, 70);
    Place(Label6, 130, 70);
    Place(PanelGDperDay, 190, 66, 180, 22);
    PanelGDperDay.BevelOuter = ui::bvNone;
    Place(TmeanAccepted, 384, 64, 24, 24);
    {
        // On the window's own colour: a drawing starts on a white sheet.
        ui::TCanvas& cv = TmeanAccepted.Canvas;
        cv.Brush.Color = ui::clBtnFace;
        cv.FillRect(ui::Rect(0, 0, TmeanAccepted.Width, TmeanAccepted.Height));
        cv.Pen = {ui::clGreen, 4};
        // The tick is painted once, here, inside the 24 by 24 image. Later code only switches the
        // image's visibility, so nothing needs to redraw it.
        cv.Polyline({{4, 12}, {10, 19}, {20, 5}});
    }

    // The regrowth plot with the time to near-full cover below it
    Place(LabelCCini, 16, 100);
    Place(ImageCCnormal, 60, 122, 360, 200);
    Place(LabelCC100, 20, 116);
    Place(LabelCC75, 20, 166);
    Place(LabelCC50, 20, 216);
    Place(LabelCC25, 20, 266);
    Place(Label31, 20, 316);
    // Only the left edge and the width are final. ShowRegrowthProduction moves this line and its
    // label vertically to the height of the maximum cover on the current scale.
    Place(ShapeCCmax2, 60, 122, 360, 1);
    ShapeCCmax2.Pen.Color = ui::clRed;
    ShapeCCmax2.Pen.Style = ui::psDash;
    Place(LabelCCmax2, 426, 116);
    LabelCCmax2.Font.Color = ui::clRed;
    Place(GaugeCCmax, 60, 334, 360, 14);
    GaugeCCmax.ForeColor = ui::clGreen;
    GaugeCCmax.ShowText = false;
    Place(ShapeCCmax, 60, 330, 2, 22);
    ShapeCCmax.Brush.Color = ui::clRed;
    ShapeCCmax.Pen.Color = ui::clRed;
    Place(LabelMC6, 60, 360);
    Place(LabelDaysToCCx, 260, 360);
    LabelDaysToCCx.Font.Style = ui::fsBold;
    Place(LabelCCcutCaption, 16, 400);
    Place(EditCCcut, 200, 396, 50, 21);
    Place(SpinCCcut, 252, 395, 16, 23);
    Place(LabelCCcut, 16, 400);
    // LabelCCcut shares its position with LabelCCcutCaption, so just one of them may be visible:
    // the plain text in the display variant, the caption with its edit field otherwise.
    // ShowTemperatureBox has to keep to the same rule when it brings the controls back.
    LabelCCcut.Visible = ReadOnly;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelCCcutCaption, &EditCCcut, &SpinCCcut, &CancelButton})
        c->Visible = !ReadOnly;

    // Crop and production
    Place(LabelMC4, 470, 12);
    Place(LabelMC5, 470, 30);
    Place(CropMode, 470, 48);
    CropMode.Font.Color = ui::clNavy;
    Place(GroupBoxProduction, 470, 76, 274, 128);
    Place(LabelInterval, 10, 20);
    Place(LabelGDDtot, 120, 20);
    Place(LabelMC7, 10, 44);
    Place(LabelBdry, 120, 44);
    Place(LabelMC10, 170, 44);
    Place(LabelMC8, 10, 68);
    Place(LabelYdry, 120, 68);
    Place(LabelMC11, 170, 68);
    Place(PanelFreshY, 4, 90, 264, 28);
    PanelFreshY.BevelOuter = ui::bvNone;
    Place(LabelMC9, 6, 6);
    Place(LabelYfresh, 116, 6);
    Place(LabelMC12, 166, 6);
    for (ui::Label* l : {&LabelBdry, &LabelYdry, &LabelYfresh})
        l->Font.Style = ui::fsBold;
    Place(GroupBoxPP, 470, 212, 274, 146);
    Place(LabelMC13, 10, 20);
    Place(LabelSFlevelbis, 120, 20);
    Place(LabelMC14, 10, 40);
    Place(LabelMC15, 10, 60);
    Place(LabelMC16, 10, 80);
    Place(LabelColdStress, 10, 100);
    Place(LabelMC17, 10, 120);
    Place(GroupBoxSF, 470, 364, 274, 46);
    Place(LabelSFlevel, 10, 20);
    Place(GroupBoxClim, 470, 416, 274, 50);
    Place(OpenClimButton, 10, 18, 120, 24);

    // The temperature boxes open over the plot.
    Place(GroupBoxTnTx, 16, 96, 440, 340);
    Place(LabelClimUnits, 10, 18);
    Place(LabelMaxVal, 10, 40);
    Place(Label34Val, 10, 100);
    Place(LabelHalfVal, 10, 160);
    Place(Label14Val, 10, 220);
    Place(LabelMinVal, 10, 280);
    Place(ImageAirTemperature, 50, 40, 360, 250);
    Place(LabelMC18, 200, 296);
    Place(LabelNrYears, 10, 314);
    Place(ButtonCloseMM, 340, 306, 90, 26);
    Place(GroupBoxTempDef, 16, 96, 440, 340);
    Place(GaugeDefaultT, 180, 40, 30, 240);
    GaugeDefaultT.Kind = ui::gkVerticalBar;
    GaugeDefaultT.ForeColor = ui::clRed;
    GaugeDefaultT.ShowText = false;
    Place(ShapeDashTmin, 170, 100, 50, 1);
    ShapeDashTmin.Pen.Style = ui::psDash;
    Place(LabelTmax, 230, 34);
    Place(LabelTmin, 230, 100);
    Place(LabelMC20, 10, 296);
    Place(ButtonCloseDefT, 340, 306, 90, 26);
    GroupBoxTnTx.Visible = false;
    GroupBoxTempDef.Visible = false;

    // These two edits are never seen. They carry the opener's cover and fertility stress into the
    // window, and the first one also carries the accepted cover back out.
    Place(EditCCiniInOut, 0, 0, 40, 21);
    Place(EditSFstress, 0, 0, 40, 21);
    EditCCiniInOut.Visible = false;
    EditSFstress.Visible = false;
    Place(OKButton, 530, 490, 100, 30);
    Place(CancelButton, 644, 490, 100, 30);
    // Cancel has no click handler of its own, so leaving this way writes neither the hidden edit
    // nor Simulation.CuttingEstimatorDays.
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;

    OnShow = [this](ui::Control& s) { FormActivate(s); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    ComboMonth.OnChange = [this](ui::Control&) {
        // The list counts from 0 and month_ from 1, so the entry at index 6 gives month 7.
        month_ = ComboMonth.ItemIndex() + 1;
        Recompute();
    };
    EditInterval.OnExit = [this](ui::Control&) {
        ReadIntervalLength();
        IntervalChanged();
    };
    SpinButtonLength.OnDownClick = [this](ui::Control&) {
        // The limits 10 and 150 are the same as in InitialiseRegrowthWindow and
        // ReadIntervalLength; change them together. The step starts from length_, not from the
        // text in the field, which is then rewritten to match.
        if (length_ <= 10) return;
        --length_;
        EditInterval.SetText(rt::FormatInt(length_, 6));
        IntervalChanged();
    };
    SpinButtonLength.OnUpClick = [this](ui::Control&) {
        if (length_ >= 150) return;
        ++length_;
        EditInterval.SetText(rt::FormatInt(length_, 6));
        IntervalChanged();
    };
    EditCCcut.OnExit = [this](ui::Control&) {
        ReadCanopyAfterCutting();
        // A new cover leaves the interval and the month as they were, so temperature_ still holds
        // and only the two steps that use ccCut_ are repeated.
        ShowTimeToNearFullCanopy();
        ShowRegrowthProduction();
    };
    SpinCCcut.OnDownClick = [this](ui::Control&) {
        if (ccCut_ <= 0) return;
        --ccCut_;
        EditCCcut.SetText(rt::FormatInt(ccCut_, 6));
        ShowTimeToNearFullCanopy();
        ShowRegrowthProduction();
    };
    SpinCCcut.OnUpClick = [this](ui::Control&) {
        if (ccCut_ >= 100) return;
        ++ccCut_;
        EditCCcut.SetText(rt::FormatInt(ccCut_, 6));
        ShowTimeToNearFullCanopy();
        ShowRegrowthProduction();
    };
    for (ui::Edit* e : {&EditInterval, &EditCCcut}) {
        e->OnKeyDown = [e](ui::Control& s, int& key) {
            // Enter (key code 13) runs the field's exit handler, so a typed value takes effect
            // without leaving the field. The pointer e is captured by value because the loop
            // variable is gone by the time a key is pressed, while the edit it points to lives as
            // long as the form.
            if (key == 13 && e->OnExit) e->OnExit(s);
        };
        e->OnEnter = [e](ui::Control&) { e->SelectAll(); };
    }
    OpenClimButton.OnClick = [this](ui::Control&) { ShowTemperatureBox(true); };
    ButtonCloseMM.OnClick = [this](ui::Control&) { ShowTemperatureBox(false); };
    ButtonCloseDefT.OnClick = [this](ui::Control&) { ShowTemperatureBox(false); };
}

void TFormRegrowthPlus::SetRegrowthCaptions() {
    const bool fr = Language == 1;
    if (readOnly_)
        SetCaption(fr ? " Affichage Développement et Production dans l'intervalle des récoltes"
                      : " Display of Development and Production in cutting interval ");
    else
        SetCaption(fr ? "   Développement canopée et production dans l'intervalle des récoltes "
                      : "   Canopy development and crop production in cutting interval ");
    LabelMC3.SetCaption(fr ? "Intervalle de coupe" : "Cutting interval");
    LabelMC1.SetCaption(fr ? " longueur  " : " length  ");
    LabelMC2.SetCaption(fr ? "   jours " : "   days ");
    LabelMonth.SetCaption(fr ? "période " : "period ");
    // Refilling the list may drop the selection, so the index is kept and put back. It stays valid
    // because both languages list the months in the same order.
    const int chosen = ComboMonth.ItemIndex();
    ComboMonth.Items.assign(fr ? MonthNamesFR.begin() : MonthNamesEN.begin(),
                            fr ? MonthNamesFR.end() : MonthNamesEN.end());
    ComboMonth.SetItemIndex(chosen);
    Label6.SetCaption(" °C ");
    TmeanAccepted.Hint = fr ? "développement en jours calendaires: Tmoyenne acceptée"
                            : "development in calendar days: Tmean accepted";
    LabelCCini.SetCaption(fr ? "Couverture Canopée (%)" : "Canopy cover (%)");
    Label31.SetCaption("0");
    LabelMC6.SetCaption(fr ? " temps pour atteindre CCmax " : " time to reach CC max ");
    LabelCCcutCaption.SetCaption(fr ? "CC après la coupe (%)" : "CC after cutting (%)");
    LabelMC4.SetCaption(fr ? " Développement CC" : " Canopy development");
    LabelMC5.SetCaption(fr ? " exprimée en" : " expressed in");
    GroupBoxProduction.SetCaption(fr ? " Production dans l'intervalle " : " Production in the interval ");
    LabelMC7.SetCaption(fr ? " biomasse sèche: " : " dry biomass: ");
    LabelMC8.SetCaption(fr ? " rendement sec: " : " dry yield: ");
    LabelMC9.SetCaption(fr ? " rendement frais: " : " fresh yield: ");
    for (ui::Label* l : {&LabelMC10, &LabelMC11, &LabelMC12})
        l->SetCaption(fr ? "tonne/ha " : "ton/ha ");
    GroupBoxPP.SetCaption(fr ? " Production potentielle " : " Potential production ");
    LabelMC13.SetCaption(fr ? " fertilité sol: " : " soil fertility: ");
    LabelMC14.SetCaption(fr ? " pas de stress hydrique" : " no water stress");
    LabelMC15.SetCaption(fr ? " pas de stress de salinité" : " no salinity stress");
    LabelMC16.SetCaption(fr ? " pas de mauvaises herbes" : " no weed infestation");
    LabelMC17.SetCaption(fr ? " pas d'auto-éclaircissement" : " no natural self-thinning");
    GroupBoxSF.SetCaption(fr ? " Fertilité du sol " : " Soil fertility ");
    GroupBoxClim.SetCaption(fr ? " Climat " : " Climate ");
    OpenClimButton.SetCaption(fr ? "graphique" : "plot");
    GroupBoxTnTx.SetCaption(fr ? " Température mensuelle moyenne " : " Mean monthly air temperature ");
    LabelClimUnits.SetCaption(fr ? "degré Celsius" : "degree Celsius");
    LabelMC18.SetCaption(fr ? "mois" : "month");
    ButtonCloseMM.SetCaption(fr ? "Fermer" : "Close");
    GroupBoxTempDef.SetCaption(fr ? " Température d'air par défaut " : " Default air temperatures ");
    LabelMC20.SetCaption(fr ? "aucun fichier climatique sélectionné" : "no climate file selected");
    ButtonCloseDefT.SetCaption(fr ? "Fermer" : "Close");
    OKButton.SetCaption("OK");
    CancelButton.SetCaption(fr ? "Annuler" : "Cancel");
}

// The order matters. InitialiseRegrowthWindow sets the interval, cover and fertility effects,
// ShowMonthlyAirTemperature loads the series from which ChooseMonth picks, and Recompute needs all
// of these. Closing the temperature box last brings the plot back if the window was left with a
// box open.
void TFormRegrowthPlus::FormActivate(ui::Control&) {
    SetRegrowthCaptions();
    InitialiseRegrowthWindow();
    ShowMonthlyAirTemperature();
    ChooseMonth();
    Recompute();
    ShowTemperatureBox(false);
    OKButton.SetFocus();
}

// The temperature boxes take the place of the regrowth plot while they are open.
void TFormRegrowthPlus::ShowTemperatureBox(bool Open) {
    // With a temperature file the monthly chart opens, without one the default temperatures. When
    // Open is false both boxes are hidden, so one call closes whichever was showing.
    GroupBoxTnTx.Visible = Open && FileInUse(TemperatureFile);
    GroupBoxTempDef.Visible = Open && !FileInUse(TemperatureFile);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &LabelCCini, &ImageCCnormal, &Label31, &LabelCC25, &LabelCC50, &LabelCC75, &LabelCC100,
             &ShapeCCmax2, &LabelCCmax2, &GaugeCCmax, &ShapeCCmax, &LabelMC6, &LabelDaysToCCx})
        c->Visible = !Open;
    // The extra test on readOnly_ keeps the editing controls from appearing in the display variant
    // when a temperature box is closed.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelCCcutCaption, &EditCCcut, &SpinCCcut})
        c->Visible = !Open && !readOnly_;
    LabelCCcut.Visible = !Open && readOnly_;
}

void TFormRegrowthPlus::InitialiseRegrowthWindow() {
    // A stored length outside the limits is pulled in: 3 becomes 10 and 200 becomes 150. This also
    // keeps length_ above zero for the divisions in the gauge and the plot.
    length_ = std::clamp(Simulation.CuttingEstimatorDays, 10, 150);
    // The hidden edit must hold a whole number. Both openers write one with FormatInt before
    // showing the window, and Trim removes its padding.
    ccCut_ = std::clamp(rt::StrToInt(rt::Trim(EditCCiniInOut.Text())), 0, 100);
    EditCCcut.SetText(rt::FormatInt(ccCut_, 6));
    LabelCCcut.SetCaption("CCini = " + std::to_string(ccCut_) + " %");
    EditInterval.SetText(rt::FormatInt(length_, 6));
    LabelInterval.SetCaption(" " + std::to_string(length_) + LangText(" days ", " jours "));
    const double tmin = ProgramSettings.DefaultTmin, tmax = ProgramSettings.DefaultTmax;
    LabelTmax.SetCaption(rt::FormatReal(tmax, 6, 1) + " ");
    LabelTmin.SetCaption(rt::FormatReal(tmin, 6, 1) + " ");
    // A default maximum of 0 leaves the gauge empty.
    GaugeDefaultT.SetProgress(tmax > 0.0 ? RoundToInt(std::clamp(100.0 * tmin / tmax, 0.0, 100.0)) : 0);
    // The dashed line marks the top of the gauge's filled part. With defaults of 12 and 28 the
    // progress is 43, so the line lies 57 % down the height of 240, at 137, and Top adds 40 to
    // give 177. A minimum below zero is clamped to 0 and puts the line at the bottom.
    ShapeDashTmin.Top =
        RoundToInt((100 - GaugeDefaultT.Progress()) * GaugeDefaultT.Height / 100.0) + GaugeDefaultT.Top;
    LabelTmin.Top = ShapeDashTmin.Top - RoundToInt(LabelTmin.Height / 2.0);
    sf_ = rt::StrToInt(rt::Trim(EditSFstress.Text()));
    LabelSFlevel.SetCaption(SoilFertilityClassText(sf_));
    LabelSFlevelbis.SetCaption(SoilFertilityClassText(sf_));
    // effects_ has to be filled before the caption below and before Recompute, which both take
    // their reductions from it. The reductions are percentages: a CCx of 0.95 reduced by 20 shows
    // as 76 %.
    FertilityStressEffects(Crop, sf_, effects_);
    LabelCCmax2.SetCaption(" " + Stripped(100.0 * Crop.CCx * (1.0 - effects_.CCxReduction / 100.0), 6, 0) +
                           " %");
}

void TFormRegrowthPlus::ShowMonthlyAirTemperature() {
    // Loaded before the test for a file, because tmin_ and tmax_ are also passed on to
    // IntervalAirTemperature when there is none.
    LoadMonthlyAirTemperature(tmin_, tmax_, nrYears_);
    if (!FileInUse(TemperatureFile)) return;
    // The monthly plot reads its series from ClimDataKind; the kind is given back once the chart is drawn,
    // as a display opened in the middle of a run leaves the model as it was.
    struct Restore {
        int Kind;
        // The destructor runs however the function is left, also by an exception from the plot, so
        // no exit needs its own line to put the kind back.
        ~Restore() { ClimDataKind = Kind; }
    } restore{ClimDataKind};
    ClimDataKind = 2;
    bool last = false, first = false;
    int years = 0, axisMin = 0, axisMax = 0;
    ImageAirTemperature.Picture.Clear();
    PlotMonthlyClimate(ImageAirTemperature, true, true, last, first, years, axisMin, axisMax, 1,
                       std::string(), Crop.TranspirationGDDMin, Crop.Tupper, Crop.Tbase, false, true);
    // The three inner labels step down from the maximum by a rounded quarter, while the lowest
    // shows axisMin itself. An axis from 0 to 40 gives 40, 30, 20, 10 and 0; from 0 to 35 the step
    // is 9 and the labels read 35, 26, 17, 8 and 0.
    const int q = RoundToInt((axisMax - axisMin) / 4.0);
    LabelMaxVal.SetCaption(std::to_string(axisMax));
    Label34Val.SetCaption(std::to_string(axisMax - q));
    LabelHalfVal.SetCaption(std::to_string(axisMax - 2 * q));
    Label14Val.SetCaption(std::to_string(axisMax - 3 * q));
    LabelMinVal.SetCaption(std::to_string(axisMin));
    LabelNrYears.SetCaption(std::to_string(years) + LangText(" years", " années"));
}

void TFormRegrowthPlus::ChooseMonth() {
    const bool file = FileInUse(TemperatureFile);
    LabelMonth.Visible = file;
    ComboMonth.Visible = file;
    // Each showing picks the month afresh, replacing an earlier choice in the list. Without a file
    // there is no month to choose: -9 stands for that, keeps the list untouched below and is
    // handed on to IntervalAirTemperature.
    month_ = file ? ChooseWarmestMonth(tmin_, tmax_) : -9;
    if (month_ >= 1) ComboMonth.SetItemIndex(month_ - 1);
    TmeanAccepted.Visible = Crop.CalendarDaysMode;
    CropMode.SetCaption(Crop.CalendarDaysMode
                            ? LangText(" calendar days ", " jours calendaires ")
                            : LangText(" growing degree-days (GDD) ", " degrés-jours (GDD) "));
}

// Fills temperature_, whose Tmin, Tmax and Ks the later steps read. It therefore has to run again
// whenever the length or the month changes, before those steps.
void TFormRegrowthPlus::ShowIntervalAirTemperature() {
    temperature_ = IntervalAirTemperature(length_, month_, tmin_, tmax_, Crop.Tbase, Crop.Tupper,
                                          Crop.TranspirationGDDMin);
    LabelTmean.SetCaption(LangText("Tmean = ", "Tmoyenne = ") + rt::FormatReal(temperature_.Tmean, 8, 1));
    const double g = IntervalGrowingDegrees(Crop.Tbase, Crop.Tupper, temperature_.Tmin, temperature_.Tmax);
    PanelGDperDay.SetCaption("(" + rt::FormatReal(g, 6, 1) + LangText(" GD per day)", " GD par jour)"));
    // The total applies only to a crop that develops in degree-days: 30 days at 12.5 per day give
    // "(375 GDD)". In calendar mode the label is emptied, so that no total from an earlier crop
    // remains.
    LabelGDDtot.SetCaption(Crop.CalendarDaysMode ? std::string()
                                                 : "(" + Stripped(length_ * g, 10, 0) + " GDD)");
}

void TFormRegrowthPlus::ShowTimeToNearFullCanopy() {
    // Maximum cover and growth rate are both lowered by the fertility stress, as in the plotted
    // canopy, so that the time shown here agrees with the curve above it.
    const double ccx = Crop.CCx * (1.0 - effects_.CCxReduction / 100.0);
    const double cgcFactor = 1.0 - effects_.CGCReduction / 100.0;
    d98_ = DaysToNearFullCanopy(Crop.CalendarDaysMode, ccCut_, Crop.CCo, ccx, Crop.CGC * cgcFactor,
                                Crop.CGCPerGDD * cgcFactor, Crop.Tbase, Crop.Tupper, temperature_.Tmin,
                                temperature_.Tmax);
    // A canopy that cannot regrow in this climate reaches its maximum in no interval: said in words.
    LabelDaysToCCx.SetCaption(d98_ >= NeverReached ? LangText(" not reached ", " non atteint ")
                                                   : std::to_string(d98_) + LangText(" days ", " jours "));
    // The gauge's full width is the interval: 24 days out of 40 give 60, and the marker goes to
    // 360 * 0.6 + 60 - 1 = 275, the 1 centring its width of 2. A time longer than the interval
    // stops at 100, the right-hand end.
    GaugeCCmax.SetProgress(std::min(100, RoundToInt(100.0 * d98_ / length_)));
    ShapeCCmax.Left =
        RoundToInt(ImageCCnormal.Width * GaugeCCmax.Progress() / 100.0) + ImageCCnormal.Left - 1;
}

// Paints the regrowth as one filled strip per day and returns the cover at the top of the scale,
// which the caller needs for the axis labels and the line of maximum cover. CGC must be in the
// unit of the crop's mode, per day or per degree-day.
double TFormRegrowthPlus::PlotCanopyRegrowth(const RegrowthStart& Start, double CGC, double CCx) {
    ui::TCanvas& c = ImageCCnormal.Canvas;
    const int W = ImageCCnormal.Width, H = ImageCCnormal.Height;
    ImageCCnormal.Picture.Clear();
    c.Pen.Width = 0;
    c.Pen.Color = ui::clSilver;
    c.Brush.Color = ui::clSilver;
    c.Brush.Style = ui::bsSolid;
    c.Rectangle(0, 0, W, H);
    const double S = RegrowthScaleTop(CCx);
    const double g = IntervalGrowingDegrees(Crop.Tbase, Crop.Tupper, temperature_.Tmin, temperature_.Tmax);
    // Pixel rows count downwards, hence S minus the cover: with S = 1 and a height of 200, a cover
    // of 0.25 lies at row 150. The curve starts at the left edge with the cover just after
    // cutting.
    int x0 = 0, y0 = RoundToInt((S - Start.C0) * H / S);
    c.Pen.Color = ui::clGreen;
    c.Brush.Color = ui::clGreen;
    for (int i = 1; i <= length_; ++i) {
        const double CC = RegrowthCanopy(i, Start, Crop.CalendarDaysMode, Crop.CCo, CGC, CCx, g);
        const int y = RoundToInt((S - CC) * H / S);
        // Computed from the day number rather than by adding a rounded step, so rounding errors do
        // not add up and the last day ends exactly at the right edge. The cast avoids integer
        // division: 360 over 50 days is 7.2 pixels a day, not 7.
        const int x = RoundToInt(i * (double(W) / length_));
        // Each strip starts where the previous one ended, so x0 and y0 must be moved on after
        // drawing or the strips would overlap.
        c.Polygon({{x0, H}, {x, H}, {x, y}, {x0, y0}});
        x0 = x;
        y0 = y;
    }
    return S;
}

// Works with two canopies: the one reduced by fertility stress is only drawn, while the production
// is summed over the unreduced one. Needs temperature_, effects_ and ccCut_ to be up to date.
void TFormRegrowthPlus::ShowRegrowthProduction() {
    const bool days = Crop.CalendarDaysMode;
    // The canopy under fertility stress, drawn.
    const double ccxStressed = (1.0 - effects_.CCxReduction / 100.0) * Crop.CCx;
    const double cgcFactor = 1.0 - effects_.CGCReduction / 100.0;
    const RegrowthStart stressed = RegrowthStartPoint(ccCut_, Crop.CCo, ccxStressed, cgcFactor * Crop.CGC,
                                                      cgcFactor * Crop.CGCPerGDD, days);
    const double S =
        PlotCanopyRegrowth(stressed, days ? cgcFactor * Crop.CGC : cgcFactor * Crop.CGCPerGDD, ccxStressed);
    // The axis follows the scale of the plot just drawn. For S = 0.8 the labels read 80, 60, 40
    // and 20.
    LabelCC100.SetCaption(std::to_string(RoundToInt(100 * S)));
    LabelCC75.SetCaption(std::to_string(RoundToInt(300 * S / 4)));
    LabelCC50.SetCaption(std::to_string(RoundToInt(100 * S / 2)));
    LabelCC25.SetCaption(std::to_string(RoundToInt(100 * S / 4)));
    // Same scale as the curve: a maximum of 0.6 with S = 0.8 lies a quarter of the way down, at 50
    // + 122 = 172.
    ShapeCCmax2.Top = RoundToInt((1.0 - ccxStressed / S) * ImageCCnormal.Height + ImageCCnormal.Top);
    LabelCCmax2.Top = RoundToInt(ShapeCCmax2.Top - LabelCCmax2.Height / 2.0);

    // The production: the crop's own canopy, the fertility stress as a whole on the biomass.
    const RegrowthStart own = RegrowthStartPoint(ccCut_, Crop.CCo, Crop.CCx, Crop.CGC, Crop.CGCPerGDD, days);
    const double g = IntervalGrowingDegrees(Crop.Tbase, Crop.Tupper, temperature_.Tmin, temperature_.Tmax);
    // Both ends of the period count, hence the minus 1: a crop of 120 days starting on day 100
    // ends on day 219.
    const double co2 = MeanCO2OfDaysInUse(Crop.FirstCropDay, Crop.FirstCropDay + Crop.DaysToMaturity - 1);
    const double R = SumRelativeTranspiration(length_, own, days, Crop.CCo, days ? Crop.CGC : Crop.CGCPerGDD,
                                              Crop.CCx, g, Crop.KcTrx, co2, temperature_.Ks);
    // Decided on the rounded percentage, so a Ks of 0.996 is reported as no cold stress, and 0.98
    // as 2.0 %. This affects the wording only; the sum above uses Ks unrounded.
    if (RoundToInt(100 * temperature_.Ks) < 100)
        LabelColdStress.SetCaption(LangText(" cold stress = ", " stress dû au froid = ") +
                                   Stripped((1.0 - temperature_.Ks) * 100.0, 6, 1) + " %");
    else
        LabelColdStress.SetCaption(LangText(" no cold stress", " pas de stress dû au froid"));
    // The fertility stress enters through sf_ here. Summing R over the reduced canopy as well
    // would count it twice.
    production_ = RegrowthProductionOf(R, sf_, Crop.WPStar, Crop.HIo, Crop.FreshYieldDryMatter);
    LabelBdry.SetCaption(" " + Stripped(production_.Biomass, 5, 1));
    LabelYdry.SetCaption(" " + Stripped(production_.DryYield, 5, 1));
    // A negative fresh yield means there is none to show, and the whole row is hidden; zero is
    // still displayed.
    PanelFreshY.Visible = production_.FreshYield >= 0.0;
    if (PanelFreshY.Visible) LabelYfresh.SetCaption(" " + Stripped(production_.FreshYield, 5, 1));
}

void TFormRegrowthPlus::ReadIntervalLength() {
    int value = length_;
    // Text that is not a whole number brings back the last valid length. The reset after a failed
    // conversion makes the result independent of what TryStrToInt leaves in value.
    if (!rt::TryStrToInt(rt::Trim(EditInterval.Text()), value)) value = length_;
    CheckIntegerRange(value, 10, 150, EditInterval, 6);
    length_ = value;
}

void TFormRegrowthPlus::ReadCanopyAfterCutting() {
    int value = ccCut_;
    if (!rt::TryStrToInt(rt::Trim(EditCCcut.Text()), value)) value = ccCut_;
    CheckIntegerRange(value, 0, 100, EditCCcut, 6);
    ccCut_ = value;
}

// For changes of the length, which alter the mean temperature too, so the whole chain is
// recomputed and not only the production.
void TFormRegrowthPlus::IntervalChanged() {
    LabelInterval.SetCaption(" " + std::to_string(length_) + LangText(" days ", " jours "));
    Recompute();
}

void TFormRegrowthPlus::Recompute() {
    ShowIntervalAirTemperature();
    ShowTimeToNearFullCanopy();
    ShowRegrowthProduction();
}

// The display variant leaves the hidden cover as the opener set it, but the interval length is
// stored from both variants and is the starting length at the next showing.
void TFormRegrowthPlus::OKButtonClick(ui::Control&) {
    if (!readOnly_) EditCCiniInOut.SetText(rt::FormatInt(ccCut_, 4));
    Simulation.CuttingEstimatorDays = length_;
    ModalResult = ui::mrOk;
}

// Returns the accepted cover, or after Cancel the value passed in, since only OK rewrites the
// hidden edit; the caller needs no separate test for Cancel. The window clamps its own copy, so a
// CCcut of 120 comes back as 100 after OK but as 120 after Cancel.
int EstimateCCAfterCutting(int CCcut, int FertilityStress) {
    if (!FormRegrowthPlus) FormRegrowthPlus = new TFormRegrowthPlus;
    FormRegrowthPlus->EditCCiniInOut.SetText(rt::FormatInt(CCcut, 6));
    FormRegrowthPlus->EditSFstress.SetText(rt::FormatInt(FertilityStress, 6));
    FormRegrowthPlus->ShowModal();
    return rt::StrToInt(rt::Trim(FormRegrowthPlus->EditCCiniInOut.Text()));
}

// Uses the same hidden edits as EstimateCCAfterCutting but returns nothing, as the cover is only
// shown. An interval length tried out here is still kept on OK.
void DisplayCuttingInterval(int CCcut, int FertilityStress) {
    if (!FormDisplayRegrowthPlus) FormDisplayRegrowthPlus = new TFormDisplayRegrowthPlus;
    FormDisplayRegrowthPlus->EditCCiniInOut.SetText(rt::FormatInt(CCcut, 6));
    FormDisplayRegrowthPlus->EditSFstress.SetText(rt::FormatInt(FertilityStress, 6));
    FormDisplayRegrowthPlus->ShowModal();
}
