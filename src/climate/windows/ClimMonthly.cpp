/*
 * Shows the monthly means or yearly values of a climate series in a panel laid over the page
 * control, with axis values, a legend and notes on the years. DisplayCropTemperatureThresholds
 * prepares the panel and resets its choices; ShowMeanMonthly and ShowYearlyTotals then pick a view
 * and SwitchData changes it. These three set the captions and ClimDataKind before ending in Draw,
 * and that order matters, because the plotting routines are not told the series in their
 * arguments. The display flags, by contrast, live in the panel and are passed on by DrawView.
 */
#include "climate/windows/ClimMonthly.h"

#include "climate/windows/ExportClim.h"
#include "core/ClimateTotals.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "dialogs/ClimateCharts.h"
#include "runtime/Numbers.h"

namespace {

// Values of ClimDataKind. The last one, rain together with ETo, is temporary: ShowRainView sets it
// and Draw turns it back into rain when it ends.
constexpr int KindETo = 0;
constexpr int KindRain = 1;
constexpr int KindTemperature = 2;
constexpr int KindRainAndETo = 4;

int RoundToInt(double x) {
    return static_cast<int>(rt::Round(x));
}

std::string TemperatureText(double Value) {
    return " " + rt::Trim(rt::FormatReal(Value, 6, 1)) + " °C";
}

} // namespace

TClimMonthlyPanel::TClimMonthlyPanel(ui::Control& Parent, const ui::Control& Pages)
    : ui::GroupBox(&Parent, "GroupBoxRainEToTmpPlot"), pages_(Pages) {
    // Over the pages, below their tabs; activation centres it over the page control.
    SetBounds(20, 36, 720, 440);
    Visible = false;
    Font.Style = ui::fsBold;

    // The plot with its axis values on the left, the months or the years under it, the legend and the crop
    // on the right, the buttons at the bottom.
    LabelClimUnits.SetBounds(12, 20, 100, 13);
    LabelClimUnits.Font.Style = 0;
    ImageRainETo.SetBounds(64, 44, 480, 240);
    // From the maximum at the top to the minimum at the bottom. The step of 60 is a quarter of the
    // plot's height of 240, and the 6 subtracted centres a caption of 13 on its level, so the tops
    // run from 38 to 278.
    ui::Label* axis[] = {&LabelMaxVal, &Label34Val, &LabelHalfVal, &Label14Val, &LabelMinVal};
    for (int i = 0; i < 5; ++i) {
        axis[i]->AutoSize = false;
        axis[i]->Alignment = ui::taRightJustify;
        axis[i]->Font.Style = 0;
        axis[i]->SetBounds(8, 44 + i * 60 - 6, 50, 13);
    }
    PanelMonths.SetBounds(64, 288, 480, 18);
    PanelMonths.BevelOuter = ui::bvNone;
    // Twelve labels of 40 fill the plot's width of 480, which puts each month under its twelfth of
    // the plot: March (m = 2) covers 80 to 120. A change of the plot's width has to be carried
    // over to this 40.
    for (int m = 0; m < 12; ++m) {
        ui::Label& l = LabelMonth[m];
        l.AutoSize = false;
        l.Alignment = ui::taCenter;
        l.Font.Style = 0;
        l.SetBounds(m * 40, 2, 40, 13);
    }
    // The marks start at the plot's lower edge, 44 + 240 = 284. Their horizontal place here is
    // provisional: PlaceYearLabels moves them once the number of years is known.
    for (ui::Shape* t : {&TickMark1, &TickMark2}) {
        t->SetBounds(64, 284, 1, 6);
        t->Pen.Color = ui::clNavy;
        t->Visible = false;
    }
    for (ui::Label* l : {&LabelFromY, &LabelToY, &LabelYear}) {
        l->Font.Style = 0;
        l->Visible = false;
    }
    LabelFromY.SetBounds(64, 292, 24, 13);
    LabelToY.SetBounds(520, 292, 24, 13);
    LabelYear.SetBounds(292, 310, 24, 13);
    LabelNrYears.SetBounds(64, 332, 60, 13);
    LabelNrYears.Font.Style = 0;
    LabelIncompleteYears.SetBounds(64, 350, 60, 13);
    LabelIncompleteYears.Font.Style = 0;
    LabelIncompleteYears.Font.Color = ui::clRed;

    GroupBoxLegend.SetBounds(560, 44, 148, 96);
    GroupBoxLegend.Font.Style = 0;
    Shape17.SetBounds(10, 20, 24, 12);
    Shape17.Brush.Color = ui::clBlue;
    Shape17.Pen.Color = ui::clNavy;
    Label1stVal.SetBounds(42, 20, 48, 13);
    // The second legend entry has two symbols at the same height: this bar for Tmin and the line
    // below for ETo. The views show at most one of them at a time.
    Shape2ndVal.SetBounds(10, 44, 24, 12);
    Shape2ndVal.Brush.Color = ui::clNavy;
    Shape2ndVal.Pen.Color = ui::clBlue;
    Line2ndVal.SetBounds(10, 48, 24, 4);
    Line2ndVal.Brush.Color = ui::clLime;
    Line2ndVal.Pen.Color = ui::clLime;
    Label2ndVal.SetBounds(42, 44, 24, 13);
    Line3rdVal.SetBounds(10, 73, 24, 2);
    Line3rdVal.Brush.Color = ui::clGray;
    Line3rdVal.Pen.Color = ui::clGray;
    Label3rdVal.SetBounds(42, 68, 30, 13);
    Label3rdVal.SetCaption("ETo/2");

    GroupBoxCrop.SetBounds(560, 152, 148, 92);
    GroupBoxCrop.Font.Style = 0;
    LabelCropFile.AutoSize = false;
    LabelCropFile.SetBounds(8, 20, 132, 13);
    LabelTbaseTitle.SetBounds(8, 44, 42, 13);
    LabelTbaseTitle.SetCaption("Tbase:");
    LabelTbase.SetBounds(56, 44, 60, 13);
    LabelTupperTitle.SetBounds(8, 66, 42, 13);
    LabelTupperTitle.SetCaption("Tupper:");
    LabelTupper.SetBounds(56, 66, 60, 13);

    ButtonSwitchData.SetBounds(64, 392, 264, 32);
    ExportDataButton.SetBounds(344, 392, 120, 32);
    ButtonCloseRainETo.SetBounds(588, 392, 120, 32);
    for (ui::Button* b : {&ButtonSwitchData, &ExportDataButton, &ButtonCloseRainETo})
        b->Font.Style = 0;

    // The switch and the close button are the window's to wire: a switch may read a series the window must
    // then empty its charts of, and closing shows again what the panel covered.
    ExportDataButton.OnClick = [this](ui::Control& s) { ExportDataButtonClick(s); };
}

// Runs at each preparation of the panel, so these captions follow the language in force then. The
// caption of ButtonSwitchData is left out because it depends on the view and is set there.
void TClimMonthlyPanel::SetButtonCaptions() {
    ExportDataButton.SetCaption(LangText("Export", "Exporter"));
    ButtonCloseRainETo.SetCaption(LangText("Close", "Fermer"));
    LabelYear.SetCaption(LangText("year", "année"));
    GroupBoxCrop.SetCaption(LangText(" Crop ", " Culture "));
    const std::array<std::string, 12> months = MonthAbbreviations(Language);
    for (size_t m = 0; m < months.size(); ++m)
        LabelMonth[m].SetCaption(" " + months[m] + " ");
}

void TClimMonthlyPanel::DisplayCropTemperatureThresholds(const std::string& ClimFileName) {
    // Centres the panel over the page control: pages 800 wide starting at 10 put this panel of 720
    // at 50. Pages narrower than the panel make the first term negative, and the panel then sticks
    // out evenly on both sides.
    Left = RoundToInt((pages_.Width - Width) / 2.0) + pages_.Left;
    LabelCropFile.SetCaption(" " + CropFile);
    LabelTbase.SetCaption(TemperatureText(Crop.Tbase));
    LabelTupper.SetCaption(TemperatureText(Crop.Tupper));
    SetButtonCaptions();

    StartClimateExportChoices();
    // Kept for the export button, which passes it on when the export window is opened.
    exportClimFile_ = ClimFileName;

    // Starting choices: monthly air temperatures, rain without ETo, and ETo per day.
    // ShowMeanMonthly decides again on ETo beside rain, while the choice of the ETo unit lasts
    // until the user switches it.
    ShowAirTemperature = true;
    ShowYearly = false;
    RainOnly = true;
    EToPerDay = true;
}

void TClimMonthlyPanel::PageChanged() {
    // Hiding the panel keeps a chart of the previous page from staying over the new one. The
    // temperature choice goes back to air temperatures, but the ETo unit is kept.
    Visible = false;
    ShowAirTemperature = true;
}

void TClimMonthlyPanel::Close() {
    Visible = false;
}

// ---------------------------------------------------------------------------------------------------
// Views
// ---------------------------------------------------------------------------------------------------

void TClimMonthlyPanel::ShowRainView() {
    LabelClimUnits.SetCaption(LangText("mm/month", "mm/mois"));
    Label1stVal.SetCaption(LangText("rainfall", "pluie"));
    // Hides whatever an earlier view left showing; the variant with ETo then brings back the parts
    // it needs. This lets SwitchData go from one variant to the other without further clearing.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label3rdVal, &Line2ndVal, &Line3rdVal,
                                                              &Shape2ndVal, &GroupBoxLegend, &GroupBoxCrop})
        c->Visible = false;
    // For rain alone the caption of the switch button is left to the callers, which set it after
    // this call; for rain with ETo it is set here.
    if (RainOnly) {
        ClimDataKind = KindRain;
        SetCaption(LangText(" Mean monthly rainfall ", " Précipitations mensuelles moyennes "));
    } else {
        ClimDataKind = KindRainAndETo;
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&GroupBoxLegend, &Line2ndVal, &Line3rdVal, &Label3rdVal})
            c->Visible = true;
        Label2ndVal.SetCaption("ETo");
        SetCaption(
            LangText(" Mean monthly Rainfall and ETo ", " Précipitations et ETo mensuelles moyennes "));
        ButtonSwitchData.SetCaption(
            LangText("display only mean monthly Rainfall", "afficher uniquement les précipitations"));
    }
}

void TClimMonthlyPanel::ShowEToView() {
    GroupBoxLegend.Visible = false;
    GroupBoxCrop.Visible = false;
    ClimDataKind = KindETo;
    SetCaption(LangText(" Mean monthly ETo ", " Moyenne mensuelle ETo "));
    // The unit shown and the button's caption are opposites, as the button offers the other unit.
    // DrawView passes the same flag to the plot, so the axis values and this unit agree.
    if (EToPerDay) {
        LabelClimUnits.SetCaption(LangText("mm/day", "mm/jour"));
        ButtonSwitchData.SetCaption(LangText("display as mm/month", "afficher en mm/mois"));
    } else {
        LabelClimUnits.SetCaption(LangText("mm/month", "mm/mois"));
        ButtonSwitchData.SetCaption(LangText("display as mm/day", "afficher en mm/jour"));
    }
}

// Air temperatures (Tmax and Tmin bars with their legend) or degree-days (the crop's thresholds instead of
// the legend), of the months or of the years.
void TClimMonthlyPanel::ShowTemperatureView() {
    ClimDataKind = KindTemperature;
    // Needed because the button may have been hidden by ShowYearlyTotals or disabled by the rain
    // page when ETo could not be read. Temperature has a second view in both the monthly and the
    // yearly form.
    ButtonSwitchData.Visible = true;
    ButtonSwitchData.Enabled = true;
    Line2ndVal.Visible = false;
    Line3rdVal.Visible = false;
    Label3rdVal.Visible = false;
    GroupBoxLegend.Visible = ShowAirTemperature;
    if (ShowAirTemperature) {
        Label1stVal.SetCaption("Tmax");
        Shape2ndVal.Visible = true;
        Label2ndVal.SetCaption("Tmin");
        SetCaption(
            ShowYearly
                ? LangText(" Mean yearly air temperatures ", " Températures annuelles moyennes de l'air ")
                : LangText(" Mean monthly air temperatures ", " Températures mensuelles moyennes de l'air "));
        LabelClimUnits.SetCaption(LangText("degree Celsius", "degré Celsius"));
        ButtonSwitchData.SetCaption(LangText("display as Growing degree-days", "afficher en degrés-jours"));
    } else {
        SetCaption(ShowYearly ? LangText(" Total yearly Growing degree-days ", " Total annuel degrés-jours ")
                              : LangText(" Mean monthly Growing degree-days ",
                                         " Moyenne mensuelle des degrés-jours "));
        LabelClimUnits.SetCaption(ShowYearly ? LangText("degree-days/year", "degrés-jours/année")
                                             : LangText("degree-days/month", "degrés-jours/mois"));
        ButtonSwitchData.SetCaption(LangText("display air temperatures", "afficher en températures"));
    }
    GroupBoxCrop.Visible = !GroupBoxLegend.Visible;
}

void TClimMonthlyPanel::ShowMeanMonthly(ClimSeries Series, bool EToReadable) {
    // Kept for SwitchData, which selects by the page's series rather than by ClimDataKind.
    series_ = Series;
    ShowYearly = false;
    Visible = true;
    PanelMonths.Visible = true;
    LabelClimUnits.SetCaption(LangText("mm/month", "mm/mois"));
    Label1stVal.SetCaption(LangText("rainfall", "pluie"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label3rdVal, &Line2ndVal, &Line3rdVal,
                                                              &Shape2ndVal, &GroupBoxLegend, &GroupBoxCrop})
        c->Visible = false;
    ButtonSwitchData.Visible = true;

    switch (Series) {
    case ClimSeries::Rain:
        // Only the rain page looks at EToReadable. If ETo can be read, the page opens with both
        // series and the button can take ETo away; if not, it shows rain alone and the button is
        // disabled, so SwitchData cannot ask for ETo.
        RainOnly = !EToReadable;
        ShowRainView();
        if (RainOnly)
            ButtonSwitchData.SetCaption(LangText("display with mean monthly ETo", "Afficher avec ETo"));
        ButtonSwitchData.Enabled = EToReadable;
        break;
    case ClimSeries::ETo:
        ButtonSwitchData.Enabled = true;
        RainOnly = true;
        ShowEToView();
        break;
    case ClimSeries::Temperature:
        ShowTemperatureView();
        break;
    }
    Draw();
}

// The unit and the hidden controls set first suit rain and ETo, which have no second yearly view
// and so no switch button. For temperature, ShowTemperatureView afterwards replaces the unit and
// shows the button again.
void TClimMonthlyPanel::ShowYearlyTotals(ClimSeries Series) {
    series_ = Series;
    ShowYearly = true;
    Visible = true;
    PanelMonths.Visible = false;
    LabelClimUnits.SetCaption(LangText("mm/year", "mm/année"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Line2ndVal, &Line3rdVal, &Label3rdVal, &GroupBoxLegend, &GroupBoxCrop, &ButtonSwitchData})
        c->Visible = false;
    Shape2ndVal.Visible = true;

    switch (Series) {
    case ClimSeries::Rain:
        ClimDataKind = KindRain;
        SetCaption(LangText(" Total yearly rainfall ", "Précipitations annuelles totales"));
        break;
    case ClimSeries::ETo:
        ClimDataKind = KindETo;
        SetCaption(LangText(" Total yearly ETo ", " ETo annuelle totale "));
        break;
    case ClimSeries::Temperature:
        ShowTemperatureView();
        break;
    }
    Draw();
}

// Flips the one flag that belongs to the page's series, rebuilds the captions from it and redraws.
// ShowYearly is not touched, so yearly temperatures switch to yearly degree-days and monthly ones
// to monthly.
void TClimMonthlyPanel::SwitchData() {
    switch (series_) {
    case ClimSeries::Rain:
        RainOnly = !RainOnly;
        ShowRainView();
        if (RainOnly)
            ButtonSwitchData.SetCaption(LangText("display with mean monthly ETo", "afficher avec ETo"));
        break;
    case ClimSeries::ETo:
        EToPerDay = !EToPerDay;
        ShowEToView();
        break;
    case ClimSeries::Temperature:
        ShowAirTemperature = !ShowAirTemperature;
        ShowTemperatureView();
        break;
    }
    Draw();
}

// The export leaves ClimDataKind at the series it exported last; the page's series is given back, so that
// the panel and the page's buttons go on working on the series of the page.
void TClimMonthlyPanel::ExportDataButtonClick(ui::Control&) {
    // Read before the export window opens. The destructor below puts the value back on a normal
    // return and also when the call throws.
    const int kind = ClimDataKind;
    struct Restore {
        int Kind;
        ~Restore() { ClimDataKind = Kind; }
    } restore{kind};
    OpenClimateExport(exportClimFile_);
}

// ---------------------------------------------------------------------------------------------------
// Drawing and labels
// ---------------------------------------------------------------------------------------------------

void TClimMonthlyPanel::Draw() {
    // The rain page's view of rain with ETo reads both series; whatever happens, the page's series is rain
    // again afterwards, so that the series buttons and the editors they open work on their own series.
    struct BackToRain {
        // Since the kind falls back to rain here, a later drawing of rain with ETo has to pass
        // through ShowRainView again; calling Draw alone would plot rain only.
        ~BackToRain() {
            if (ClimDataKind == KindRainAndETo) ClimDataKind = KindRain;
        }
    } backToRain;
    try {
        DrawView();
    } catch (...) {
        // A series that cannot be read leaves no chart of what its file gave before, nor an empty panel
        // that could still be exported.
        EmptyChart();
        Visible = false;
        // Passed on so that the caller learns of the failure. The destructor of backToRain runs
        // after this block, so the kind is put back in this case too.
        throw;
    }
}

// Clears what depends on the data and leaves the title, the unit and the legend, which the next
// view sets again. The parts hidden here come back through DrawView and PlaceYearLabels when a
// drawing succeeds.
void TClimMonthlyPanel::EmptyChart() {
    ImageRainETo.Picture.Clear();
    for (ui::Label* l : {&LabelMaxVal, &Label34Val, &LabelHalfVal, &Label14Val, &LabelMinVal, &LabelNrYears,
                         &LabelIncompleteYears})
        l->SetCaption("");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&PanelMonths, &LabelFromY, &LabelToY,
                                                              &LabelYear, &TickMark1, &TickMark2})
        c->Visible = false;
}

void TClimMonthlyPanel::DrawView() {
    int axisMax = 0, axisMin = 0, nrYears = 0;
    bool firstIncomplete = false, lastIncomplete = false;
    if (ShowYearly) {
        PanelMonths.Visible = false;
        int firstYear = 0, lastYear = 0;
        // The two plotting calls return their results in different orders: this one gives the
        // maximum before the minimum and the first year's flag before the last year's, the monthly
        // one the reverse. As the types are equal, a swapped pair would compile and mislabel the
        // chart.
        WriteClimateTotals(ImageRainETo, ShowAirTemperature, false, axisMax, axisMin, firstYear, lastYear,
                           nrYears, firstIncomplete, lastIncomplete);
        PlaceYearLabels(firstYear, lastYear, nrYears);
    } else {
        PanelMonths.Visible = true;
        // The ETo choice only concerns ETo: degree-days are always summed per month, as their unit says.
        const bool perDay = ClimDataKind == KindTemperature ? true : EToPerDay;
        PlotMonthlyClimate(ImageRainETo, true, ShowAirTemperature, lastIncomplete, firstIncomplete, nrYears,
                           axisMin, axisMax, 1, "", Crop.TranspirationGDDMin, Crop.Tupper, Crop.Tbase, false,
                           perDay);
        // Left over from a yearly view, these would otherwise stay under the row of month names.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&LabelFromY, &LabelToY, &LabelYear, &TickMark1, &TickMark2})
            c->Visible = false;
    }
    WriteAxisLabels(axisMax, axisMin);
    WriteYearNotes(nrYears, firstIncomplete, lastIncomplete);
}

void TClimMonthlyPanel::WriteAxisLabels(int AxisMax, int AxisMin) {
    // The step is a rounded quarter of the range, and the lowest label is written from AxisMin
    // itself, so rounding does not reach it. With 35 and -8 the quarter of 43 is 10.75, rounded to
    // 11, and the labels read 35, 24, 13, 2 and -8.
    const int step = RoundToInt((AxisMax - AxisMin) / 4.0);
    LabelMaxVal.SetCaption(rt::IntToStr(AxisMax));
    Label34Val.SetCaption(rt::IntToStr(AxisMax - step));
    LabelHalfVal.SetCaption(rt::IntToStr(AxisMax - 2 * step));
    Label14Val.SetCaption(rt::IntToStr(AxisMax - 3 * step));
    LabelMinVal.SetCaption(rt::IntToStr(AxisMin));
}

void TClimMonthlyPanel::WriteYearNotes(int NrYears, bool FirstYearIncomplete, bool LastYearIncomplete) {
    // The value -9 is a mark for rain and ETo covering different numbers of years, not a count. It
    // has to be tested first, or the branch for fewer than two years would write it as a number.
    if (NrYears == -9) {
        LabelNrYears.SetCaption(LangText("Different number of years for rainfall and ETo",
                                         "Nombre d'années différentes pour les précipitations et l'ETo"));
        LabelIncompleteYears.SetCaption("");
        return;
    }
    if (NrYears >= 2) {
        LabelNrYears.SetCaption(rt::IntToStr(NrYears) + LangText(" years", " années"));
        if (FirstYearIncomplete && LastYearIncomplete)
            LabelIncompleteYears.SetCaption(
                LangText("incomplete first and last year", "première et dernière année incomplète"));
        else if (FirstYearIncomplete)
            LabelIncompleteYears.SetCaption(LangText("incomplete first year", "première année incomplète"));
        else if (LastYearIncomplete)
            LabelIncompleteYears.SetCaption(LangText("incomplete last year", "dernière année incomplète"));
        else
            LabelIncompleteYears.SetCaption("");
    } else {
        LabelNrYears.SetCaption(rt::IntToStr(NrYears) + LangText(" year", " année"));
        LabelIncompleteYears.SetCaption(
            FirstYearIncomplete || LastYearIncomplete ? LangText("incomplete year", "année incomplète") : "");
    }
}

// The first and last year under the middle of their bars; a single year under the middle of the plot.
void TClimMonthlyPanel::PlaceYearLabels(int FirstYear, int LastYear, int NrYears) {
    const int left = ImageRainETo.Left;
    const double W = ImageRainETo.Width;
    LabelFromY.Visible = true;
    TickMark1.Visible = true;
    // The plot is shared equally by the years, so the middle of the first bar lies half a bar from
    // the left edge and that of the last half a bar from the right. With W = 480 and 4 years these
    // are 60 and 420, and the marks land at 124 and 484 with the plot at 64. Counts below 2, zero
    // included, take the other branch, so there is no division by zero.
    if (NrYears >= 2) {
        const double xFrom = W / (2.0 * NrYears);
        const double xTo = (2.0 * NrYears - 1.0) * W / (2.0 * NrYears);
        LabelFromY.SetCaption(rt::FormatInt(FirstYear, 4));
        // Placed after the caption is set, so that the centring uses the width of the label with
        // its new text.
        LabelFromY.Left = left + RoundToInt(xFrom - LabelFromY.Width / 2.0);
        TickMark1.Left = left + RoundToInt(xFrom);
        LabelToY.SetCaption(rt::FormatInt(LastYear, 4));
        LabelToY.Left = left + RoundToInt(xTo - LabelToY.Width / 2.0);
        TickMark2.Left = left + RoundToInt(xTo);
        LabelToY.Visible = true;
        TickMark2.Visible = true;
        LabelYear.Visible = true;
        LabelYear.Left = left + RoundToInt((W - LabelYear.Width) / 2.0);
    } else {
        // The first label and mark serve for the single year here, and the second pair is hidden
        // in case an earlier chart of several years left it showing.
        LabelFromY.SetCaption(WithoutYears(FirstYear)
                                  ? std::string(LangText("undefined year", "année indéfinie"))
                                  : LangText("year = ", "année = ") + rt::IntToStr(FirstYear));
        LabelFromY.Left = left + RoundToInt((W - LabelFromY.Width) / 2.0);
        TickMark1.Left = left + RoundToInt(W / 2.0);
        LabelToY.Visible = false;
        TickMark2.Visible = false;
        LabelYear.Visible = false;
    }
}
