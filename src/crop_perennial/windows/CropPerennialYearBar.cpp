// The perennial editor's year bar on the calendar sheet (where the season lies in the year, and whether it
// runs on into the next one), the growing degrees of a day at the default temperatures, and the texts and
// controls that follow how the season starts: sown, transplanted or regrowing.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

constexpr int BarLeft = 180, BarTop = 420, BarPixels = 360;

int Pixels(int days) {
    return static_cast<int>(rt::Round(days * static_cast<double>(BarPixels) / 365.0));
}

void Line(ui::Shape& s, ui::TColor color) {
    s.Pen.Color = s.Brush.Color = color;
}

void CentreOn(ui::Label& label, const ui::Shape& mark) {
    label.Left = mark.Left - static_cast<int>(rt::Round(label.Width / 2.0));
}

} // namespace

void TCropPlusMenu::BuildYearBar() {
    ComboBoxM1.SetBounds(16, BarTop + 45, 80, 22);
    ComboBoxM1.Style = ui::csDropDownList;
    ComboBoxM1.Items = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    ComboBoxM1.SetItemIndex(0);
    ComboBoxM1.OnChange = [this](ui::Control& s) { ComboBoxM1Change(s); };
    // The bar: the months in its upper half, the season in its lower half.
    ShapeDNr1.SetBounds(BarLeft, BarTop + 36, BarPixels + 1, 40);
    ShapeDNr1.Pen.Color = ui::clGray;
    ShapeDNr1.Brush.Color = ui::clWhite;
    ui::Label* months[] = {&LabelM1, &LabelM2, &LabelM3, &LabelM4,  &LabelM5,  &LabelM6,
                           &LabelM7, &LabelM8, &LabelM9, &LabelM10, &LabelM11, &Labelm12};
    for (int i = 0; i < 12; ++i) {
        months[i]->SetBounds(BarLeft + 30 * i + 3, BarTop + 39, 0, 0);
        months[i]->Font.Size = 8;
    }
    for (ui::Shape* s : {&Shape1Cycle, &Shape2Cycle}) {
        s->SetBounds(BarLeft, BarTop + 58, 1, 14);
        Line(*s, ui::clGreen);
    }
    // Round the bar into the next year: a dotted line under it; more than once: out at its end, back in at
    // its start.
    ShapeDL2.SetBounds(BarLeft, BarTop + 80, BarPixels + 1, 1);
    ShapeDL2.Pen.Color = ui::clGreen;
    ShapeDL2.Pen.Style = ui::psDot;
    ShapeDL2.Brush.Style = ui::bsClear;
    ShapeExtraLine.SetBounds(BarLeft + BarPixels + 1, BarTop + 64, 20, 2);
    ShapeExtraLineBack.SetBounds(BarLeft - 20, BarTop + 64, 20, 2);
    for (ui::Shape* s : {&ShapeDL2, &ShapeExtraLine, &ShapeExtraLineBack, &Shape2Cycle})
        s->Visible = false;
    Line(ShapeExtraLine, ui::clGreen);
    Line(ShapeExtraLineBack, ui::clGreen);
    ShapeC1.SetBounds(BarLeft, BarTop + 34, 2, 42);
    ShapeCN.SetBounds(BarLeft, BarTop + 56, 2, 32);
    Line(ShapeC1, ui::clNavy);
    Line(ShapeCN, ui::clNavy);
    LabelC2.SetBounds(BarLeft, BarTop, 0, 0);
    LabelC1.SetBounds(BarLeft, BarTop + 16, 0, 0);
    LabelMH5.SetBounds(BarLeft, BarTop + 90, 0, 0);

    // The defaults under the mode, and beside the scale of the daily degrees on the temperature sheet.
    TMinGSlabel1.SetBounds(16, LabelModeInfo.Top + 28, 0, 0);
    TmaxGSlabel1.SetBounds(160, LabelModeInfo.Top + 28, 0, 0);
    TMinGSlabel2.SetBounds(260, LabelGDDTop.Top, 0, 0);
    TmaxGSlabel2.SetBounds(360, LabelGDDTop.Top, 0, 0);

    // Above the stage lengths of the canopy sheet, and before the initial canopy cover.
    Label1From.SetBounds(LabelL0.Left, LabelL0.Top - 24, 0, 0);
    Label1From.Font.Style = ui::fsBold;
    LabelCCo.Width = 230;
    LabelCCini.SetBounds(LabelCCo.Left + 240, LabelCCo.Top, 0, 0);
}

// Each beside the date of its stage, in a column headed by the unit; only the stages whose date is shown.
void TCropPlusMenu::DisplayStageGDD() {
    const rep_Crop& c = Work.c;
    const bool gdd = !c.CalendarDaysMode;
    LabelUnit.Visible = gdd;
    LabelUnit.SetCaption(LangText("degree-days", "degrés-jours"));
    constexpr int ColumnRight = 680;
    LabelUnit.Left = ColumnRight - LabelUnit.Width;
    LabelUnit.Top = LabelStageDates.Top - 18;
    struct Row {
        ui::Label& Gdd;
        const ui::Label& Date;
        int Value;
    };
    const Row rows[] = {{GDDGerminationLab, EmergenceDateLabel, c.GDDToEmergence},
                        {GDDMaxCanopyLab, MaxCoverDateLabel, ShownGDDToFullCanopy()},
                        {GDDZmaxLab, ZmaxDateLabel, c.GDDToMaxRootDepth},
                        {GDDStartSenesenceLab, StartSenesenceDateLabel, c.GDDToSenescenceStart},
                        {GDDHarvestLab, HarvestDateLabel, c.GDDToMaturity}};
    for (const Row& r : rows) {
        r.Gdd.Visible = gdd && r.Date.Visible;
        // Degree-days the temperatures cannot give are left blank.
        r.Gdd.SetCaption(r.Value == -9 ? "  " : " " + rt::Trim(rt::FormatInt(r.Value, 10)) + " ");
        r.Gdd.Top = r.Date.Top;
        r.Gdd.Left = ColumnRight - r.Gdd.Width;
    }
}

void TCropPlusMenu::SetYearBarCaptions() {
    LabelC1.SetCaption(LangText("day 1", "jour 1"));
    LabelMH5.SetCaption(LangText("end season ", "fin de saison "));
    LabelCCo.SetCaption(LangText("Initial canopy cover", "Couverture initiale"));
    ShowPlantingMethodLabels();
}

void TCropPlusMenu::ComboBoxM1Change(ui::Control&) {
    PlaceCycleOnYearBar(Work.SowingDay, Work.c.DaysToMaturity);
}

void TCropPlusMenu::ShowCalendarMonthLabels(int FirstMonth) {
    const auto names = MonthAbbreviations(Language);
    ui::Label* months[] = {&LabelM1, &LabelM2, &LabelM3, &LabelM4,  &LabelM5,  &LabelM6,
                           &LabelM7, &LabelM8, &LabelM9, &LabelM10, &LabelM11, &Labelm12};
    const int m = std::clamp(FirstMonth, 0, 11);
    for (int i = 0; i < 12; ++i)
        months[i]->SetCaption(names[(m + i) % 12]);
}

void TCropPlusMenu::PlaceCycleOnYearBar(int FirstDay, int Length) {
    const int m = std::clamp(ComboBoxM1.ItemIndex(), 0, 11);
    ShowCalendarMonthLabels(m);
    const crop_display::CalendarBarParts p = crop_display::CalendarBar(m, FirstDay, std::max(Length, 1));
    const int x0 = ShapeDNr1.Left;
    Shape1Cycle.Left = x0 + Pixels(p.Start);
    ShapeC1.Left = Shape1Cycle.Left;
    CentreOn(LabelC1, ShapeC1);
    CentreOn(LabelC2, ShapeC1);
    ShapeDL2.Visible = Shape2Cycle.Visible = p.Wraps;
    ShapeExtraLine.Visible = ShapeExtraLineBack.Visible = p.Extra;
    const ui::Shape* last = &Shape1Cycle;
    if (p.Wraps) {
        Shape1Cycle.Width = BarPixels - Pixels(p.Start);
        Shape2Cycle.Left = x0;
        Shape2Cycle.Width = Pixels(p.Length2 - 1) + 1;
        last = &Shape2Cycle;
    } else {
        Shape1Cycle.Width = Pixels(p.Length1);
    }
    ShapeCN.Left = last->Left + last->Width - 1;
    CentreOn(LabelMH5, ShapeCN);
}

// The degree-days of a day at the default temperatures, which stand in for every day without a temperature
// file: widened a degree at a time (within a bound) until such a day has growing degrees. The widened
// defaults stay with the editor and are kept in the settings when it closes.
std::string TCropPlusMenu::DefaultDayGrowingDegrees() {
    rep_param s = ProgramSettings;
    s.DefaultTmin = Work.TminDefault;
    s.DefaultTmax = Work.TmaxDefault;
    const double gdd = crop_display::FitDefaultTemperaturesForGDD(s, Work.c.Tbase, Work.c.Tupper);
    Work.TminDefault = s.DefaultTmin;
    Work.TmaxDefault = s.DefaultTmax;
    const std::string tmin = " Tmin: " + rt::Trim(rt::FormatReal(Work.TminDefault, 5, 1)) + " °C ";
    const std::string tmax = " Tmax: " + rt::Trim(rt::FormatReal(Work.TmaxDefault, 5, 1)) + " °C ";
    TMinGSlabel1.SetCaption(tmin);
    TMinGSlabel2.SetCaption(tmin);
    TmaxGSlabel1.SetCaption(tmax);
    TmaxGSlabel2.SetCaption(tmax);
    // Only without a temperature file do the defaults give the days their degrees.
    const bool shown = !FileInUse(TemperatureFile);
    for (ui::Label* l : {&TMinGSlabel1, &TmaxGSlabel1, &TMinGSlabel2, &TmaxGSlabel2})
        l->Visible = shown;
    return rt::FormatReal(gdd, 10, 1);
}

void TCropPlusMenu::ShowPlantingMethodLabels() {
    const int method = Work.c.PlantingMethod;
    const bool regrowth = method == PlantingRegrowth;
    Label1From.SetCaption(
        method == PlantingSown ? LangText("From day 1 after sowing to:", "Du 1er jour après semis jusqu'à:")
        : method == PlantingTransplanted
            ? LangText("From day 1 after transplanting to:", "Du 1er jour après repiquage à:")
            : LangText("From day 1 of regrowth to:", "Du 1er jour de la repousse à:"));
    LabelL0.SetCaption(method == PlantingTransplanted ? LangText("recovered", "rétabli")
                                                      : LangText("emergence", "émergence"));
    LabelL12.SetCaption(LangText("maximum canopy cover", "couverture maximale"));
    LabelL123.SetCaption(LangText("start of senescence", "début de la sénescence"));
    LabelL1234.SetCaption(LangText("maturity", "maturité"));
    LabelCCini.SetCaption(regrowth ? " CCini   " : " CCo   ");
    LabelCCini.Left = EditCCo.Left - LabelCCini.Width - 4; // the name of the value beside it
    LabelC2.SetCaption(LangText("season", "saison"));
    LabelTypeSeason.SetCaption(yearShown_ > 1         ? LangText(" regrowth", " repousse")
                               : Work.c.FirstYearSown ? LangText(" sowing", " semis")
                                                      : LangText(" transplanting", " repiquage"));
    LabelModeInfo.SetCaption(Work.c.CalendarDaysMode
                                 ? LangText("Selected Mode for development: Calendar days",
                                            "Mode sélectionné pour le développement: Jours calendaires")
                                 : LangText("Selected Mode for development: Growing degree-days",
                                            "Mode sélectionné pour le développement: Degrés-jours"));
}

// A regrowing stand has no emergence; one whose canopy at regrowth cannot be reached has no canopy growth
// to set.
void TCropPlusMenu::ShowCanopyStageControls() {
    const bool planted = Work.c.PlantingMethod != PlantingRegrowth;
    for (ui::Control* k : std::initializer_list<ui::Control*>{&LabelL0, &EditL0, &SpinButtonL0, &LabelGDDL0})
        k->Visible = planted;
    // The class of the initial cover is a choice for seedlings only: a transplant's cover follows from its
    // size, a regrowing stand's from its plants.
    StartCanopySizeComboBox.Visible =
        StartCanopySizeComboBox.Visible && Work.c.PlantingMethod == PlantingSown;
    // The growth coefficient, its spin and arrows follow the same rule in the annual routines.
    const bool reachable = Work.c.DaysSeedlingToRegrowthCC >= 0;
    EditL12.Visible = LabelGDDL12.Visible = reachable;
    LabelL12.Enabled = reachable;
}

// A regrowing stand starts on its canopy curve at the cover of its plants: it reaches full canopy that many
// days (and the days to emergence) sooner than a sown crop would.
int TCropPlusMenu::ShownDaysToFullCanopy() const {
    const rep_Crop& c = Work.c;
    if (c.PlantingMethod != PlantingRegrowth) return c.DaysToCCx;
    if (c.DaysSeedlingToRegrowthCC < 0) return -9;
    return c.DaysToCCx - (c.DaysToEmergence + c.DaysSeedlingToRegrowthCC);
}

int TCropPlusMenu::ShownGDDToFullCanopy() const {
    const rep_Crop& c = Work.c;
    if (c.PlantingMethod != PlantingRegrowth || c.GDDToCCx == -9) return c.GDDToCCx;
    if (c.GDDSeedlingToRegrowthCC == -9 || c.GDDToEmergence == -9) return -9;
    return c.GDDToCCx - (c.GDDToEmergence + c.GDDSeedlingToRegrowthCC);
}
