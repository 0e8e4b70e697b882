// The harvest-index sheet of the perennial crop editor: the build-up of the harvest index of a forage crop
// from the start of its season to HIo, the share of the cycle it takes, the days to harvest and, in the
// first year of the full set, when HIo is reached. The curve is the annual editor's plot; the marks under it
// stand on the chart's own scale, the whole cycle across its width.
#include "core/DayNumbers.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <string>

namespace {

int RoundInt(double v) {
    return static_cast<int>(rt::Round(v));
}

std::string Trimmed(int v, int width) {
    return rt::Trim(rt::FormatInt(v, width));
}

// Day and month, and the year of a cycle linked to one.
std::string DateText(int day) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(day, d, m, y);
    std::string text = std::to_string(d) + " " + (Language == 1 ? MonthNamesFR : MonthNamesEN)[m - 1];
    return WithoutYears(y) ? text : text + " " + std::to_string(y);
}

void Bar(ui::Shape& s, ui::TColor fill) {
    s.Brush.Color = fill;
    s.Pen.Color = ui::clBlack;
}

} // namespace

void TCropPlusMenu::BuildHarvestIndexSheet() {
    HItabSheet.SetBounds(4, 24, DevPageControl.Width - 8, DevPageControl.Height - 28);
    auto row = [](ui::Label& label, ui::Edit& edit, ui::Label& unit, int top) {
        label.AutoSize = false;
        label.SetBounds(16, top + 3, 380, 16);
        edit.SetBounds(404, top, 72, 22);
        unit.SetBounds(484, top + 3, 0, 0);
    };
    row(LabelDaysToHIo, EditDaysToHIo, LabelDaysToHIoUnit, 16);
    LabelPercCycle.SetBounds(580, 19, 0, 0);
    row(LabelGDDaysToHIo, EditGDDaysToHIo, LabelGDDaysToHIoUnit, 48);
    LabelHIo7.SetBounds(16, 86, 0, 0);
    ChartHI.SetBounds(72, 108, 540, 220);
    const int H = ChartHI.Height;
    ui::Label* axis[] = {&LabelHI1, &LabelHI2, &LabelHI3, &LabelHI4};
    for (int i = 0; i < 4; ++i) {
        ui::Label& l = *axis[i];
        l.AutoSize = false;
        l.Alignment = ui::taRightJustify;
        l.SetBounds(8, ChartHI.Top + RoundInt((1 - (i + 1) / 4.0) * H) - 8, 58, 16);
    }
    ShapeHI.Visible = false;
    ButtonReached.SetBounds(ChartHI.Left + ChartHI.Width + 8, ChartHI.Top, 90, 24);
    const int barTop = ChartHI.Top + H + 8;
    Bar(Shape2NrDaysHI, ui::clWhite);
    Bar(ShapeNrDaysHI, ui::clNavy);
    Bar(ShapeRip, ui::clSilver);
    for (ui::Shape* s : {&Shape2NrDaysHI, &ShapeNrDaysHI, &ShapeRip})
        s->SetBounds(ChartHI.Left, barTop, 1, 12);
    ShapeNrDaysHILine.Pen.Color = ShapeNrDaysHILine.Brush.Color = ui::clNavy;
    ShapeNrDaysHILine.SetBounds(ChartHI.Left, ChartHI.Top, 2, barTop + 12 - ChartHI.Top);
    LabelHIini.SetBounds(ChartHI.Left, barTop + 18, 0, 0);
    LabelHIharvest.SetBounds(ChartHI.Left, barTop + 18, 0, 0);
    LabelMH1.SetBounds(ChartHI.Left, barTop + 18, 0, 0);
    LabelHIo6.SetBounds(ChartHI.Left, barTop + 38, 0, 0);
    LabelHIWarning.SetBounds(ChartHI.Left, barTop + 64, 0, 0);
    LabelHIWarning.Font.Color = ui::clRed;
    LabelHIWarning.Font.Style = ui::fsBold;
    LabelHIfinal.SetBounds(ChartHI.Left, barTop + 84, 0, 0);
    LabelHIfinal.Font.Color = ui::clRed;
    PanelHIreached.SetBounds(ButtonReached.Left + ButtonReached.Width + 14, ChartHI.Top, 240, 170);
    PanelHIreached.Visible = false;
    LabelReached.AutoSize = false;
    LabelReached.WordWrap = true;
    LabelReached.SetBounds(8, 8, 224, 120);
    CloseReachedButton.SetBounds(8, 136, 100, 26);

    EditDaysToHIo.OnExit = [this](ui::Control& s) { EditDaysToHIoExit(s); };
    EditGDDaysToHIo.OnExit = [this](ui::Control& s) { EditGDDaysToHIoExit(s); };
    for (ui::Edit* e : {&EditDaysToHIo, &EditGDDaysToHIo}) {
        e->OnClick = [e](ui::Control&) { e->SelectAll(); };
        e->OnKeyDown = [e](ui::Control& s, int& key) {
            if (key == ui::VK_RETURN && e->OnExit) e->OnExit(s);
        };
    }
    ButtonReached.OnClick = [this](ui::Control&) { PanelHIreached.Visible = true; };
    CloseReachedButton.OnClick = [this](ui::Control&) { PanelHIreached.Visible = false; };
}

void TCropPlusMenu::SetHarvestIndexCaptions() {
    HItabSheet.SetCaption(LangText("  Harvest Index    ", " Indice Récolte "));
    LabelDaysToHIo.SetCaption(
        LangText("Building up of the harvest index", "Construction de l'indice de récolte"));
    LabelDaysToHIoUnit.SetCaption(LangText("days", "jours"));
    LabelGDDaysToHIo.SetCaption(LangText("Building up of the harvest index in degree-days",
                                         "Construction de l'indice de récolte en degrés-jours"));
    LabelGDDaysToHIoUnit.SetCaption(LangText("°C day", "°C jour"));
    ButtonReached.SetCaption(LangText("reached", "atteint"));
    CloseReachedButton.SetCaption(LangText("close", "fermer"));
    LabelHIo6.SetCaption(
        LangText("HIo reached at the end of the build-up", "HIo atteint en fin de construction"));
    LabelHIWarning.SetCaption(LangText("WARNING: the harvest index does not reach HIo",
                                       "ATTENTION: l'indice de récolte n'atteint pas HIo"));
}

// Texts of the forage crop on the sheets of the annual editor, and the harvest-index sheet it shows instead
// of the yield formation sheet.
void TCropPlusMenu::ShowPerennialLabels() {
    for (ui::Control* k : std::initializer_list<ui::Control*>{&ShapeLagPhase, &LabelLagPhaseBar,
                                                              &ShapeFlowering, &LabelFloweringBar})
        k->Visible = false;
    LabelMH1.SetCaption(LangText("end season ", "fin de saison "));
    HItabSheet.TabVisible = true;
    const bool reachedShown = RadioAllParam.Checked() && YearShown() == 1;
    ButtonReached.Visible = ShapeHI.Visible = reachedShown;
    if (!reachedShown) PanelHIreached.Visible = false;
}

void TCropPlusMenu::DisplayHIPercentOfCycle(int BuildUpDays, int DaysToMaturity) {
    double p = DaysToMaturity < 1 ? 0.0 : 100.0 * BuildUpDays / DaysToMaturity;
    p = std::min(p, 100.0);
    LabelPercCycle.SetCaption(LangText("(at ", "(à ") + rt::Trim(rt::FormatReal(p, 6, 0)) +
                              LangText(" % of the growing cycle)", " % du cycle de croissance)"));
}

void TCropPlusMenu::DisplayHIBuildUpChart() {
    const rep_Crop& w = Work.c;
    const int M = w.DaysToMaturity, B = w.HIBuildUpDays;
    EditDaysToHIo.SetText(rt::FormatInt(B, 6));
    const bool gdd = !w.CalendarDaysMode;
    for (ui::Control* k :
         std::initializer_list<ui::Control*>{&LabelGDDaysToHIo, &EditGDDaysToHIo, &LabelGDDaysToHIoUnit})
        k->Visible = gdd;
    if (gdd) EditGDDaysToHIo.SetText(rt::FormatInt(w.GDDHIBuildUp, 6));
    DisplayHIPercentOfCycle(B, M);

    // The share of the cycle the build-up takes; all of it when it does not end before maturity.
    const double f = M < 1 || M + 1 < B ? 1.0 : static_cast<double>(std::max(B, 0)) / M;
    const int W = ChartHI.Width;
    const int buildUp = std::min(RoundInt(W * f) + 1, W);
    for (ui::Shape* s : {&ShapeNrDaysHI, &Shape2NrDaysHI})
        s->Width = buildUp;
    ShapeNrDaysHILine.Left = ChartHI.Left + buildUp - 1;
    ShapeRip.Left = ChartHI.Left + buildUp - 1;
    ShapeRip.Width = std::max(W - buildUp + 1, 1);

    const int k = crop_display::HarvestIndexAxisSteps(w.HIo);
    ui::Label* axis[] = {&LabelHI1, &LabelHI2, &LabelHI3, &LabelHI4};
    for (int i = 0; i < 4; ++i)
        axis[i]->SetCaption(Trimmed(5 * k * (i + 1), 5) + " %");
    LabelHIo7.SetCaption(std::string(LangText("Harvest index over the cycle (HIo = ",
                                              "Indice de récolte au cours du cycle (HIo = ")) +
                         Trimmed(w.HIo, 6) + " %)");

    // The build-up the model makes, ending at maturity when it is longer than the cycle.
    rep_Crop c = StoredPerennialCrop(Work, ControlStates());
    c.FirstCropDay = Work.SowingDay;
    if (M >= 1) c.HIBuildUpDays = std::min(c.HIBuildUpDays, M);
    Simulation.ReachableHI = c.HIo;
    int endPixel = 0, reached = c.HIo;
    const bool drawn = PlotHIBuildUpOn(ChartHI, ShapeHI, c, endPixel, reached);
    HIBuildUpReached(reached);
    ShowHIReached(drawn ? reached : c.HIo);
    if (!drawn) {
        ShapeHI.Visible = false;
        LabelHIfinal.Visible = M >= 1;
        if (M >= 1)
            LabelHIfinal.SetCaption(LangText("The temperatures of the cycle are not available.",
                                             "Les températures du cycle ne sont pas disponibles."));
    }

    const bool regrowth = w.PlantingMethod == PlantingRegrowth;
    const int d = regrowth ? M : M - w.DaysToEmergence;
    LabelHIharvest.SetCaption(" " + Trimmed(d, 4) +
                              LangText(" days to harvest ", " jours jusqu'à la récolte "));
    LabelHIini.SetCaption(regrowth                           ? LangText("regrowth", "repousse")
                          : w.PlantingMethod == PlantingSown ? std::string("germination")
                                                             : LangText("recovered", "rétabli"));
    LabelHIini.Visible = true;
    ShapeNrDaysHI.Visible = !regrowth;
    LabelHIo6.Enabled = !regrowth;
    Shape2NrDaysHI.Visible = ShapeRip.Visible = true;
    // The texts under the bars: the start on the left, the end on the right, the days between them.
    LabelMH1.Left = ChartHI.Left + W - LabelMH1.Width;
    LabelHIharvest.Left = ChartHI.Left + (W - LabelHIharvest.Width) / 2;
    LabelHIo6.Left = std::clamp(ShapeNrDaysHILine.Left - LabelHIo6.Width / 2, ChartHI.Left,
                                ChartHI.Left + W - LabelHIo6.Width);
}

void TCropPlusMenu::ShowHIReached(int Reached) {
    const rep_Crop& w = Work.c;
    const bool reachedShown = RadioAllParam.Checked() && YearShown() == 1;
    const bool shortfall = Reached < w.HIo;
    LabelHIWarning.Visible = LabelHIfinal.Visible = shortfall;
    if (shortfall) {
        // The system's own text keeps its spelling; its French is the one the crop display shows.
        LabelHIfinal.SetCaption(
            LangText("maxium HI that can be reached =", "maximum HI pouvant être atteint =") +
            rt::FormatInt(Reached, 3) + " %");
        ShapeHI.Visible = true;
    } else {
        ShapeHI.Visible = reachedShown;
    }
    ButtonReached.Visible = reachedShown;
    if (!reachedShown) PanelHIreached.Visible = false;
    ButtonReached.Top = std::clamp(ShapeHI.Top - ButtonReached.Height / 2, ChartHI.Top,
                                   ChartHI.Top + ChartHI.Height - ButtonReached.Height);
    // When HIo is reached: the end of the build-up counted from the first day, within the cycle.
    const int M = w.DaysToMaturity;
    const int B = std::clamp(w.HIBuildUpDays, 0, std::max(M, 0));
    std::string text;
    if (shortfall) {
        text = std::string(LangText("The harvest index does not reach HIo (",
                                    "L'indice de récolte n'atteint pas HIo (")) +
               Trimmed(w.HIo, 6) + LangText(" %): at most ", " %): au plus ") + Trimmed(Reached, 6) + " %.";
    } else if (B < 1 || w.PlantingMethod == PlantingRegrowth) {
        text = std::string("HIo (") + Trimmed(w.HIo, 6) +
               LangText(" %) is reached at once, on the first day of the season.",
                        " %) est atteint tout de suite, le premier jour de la saison.");
    } else {
        text = std::string("HIo (") + Trimmed(w.HIo, 6) +
               LangText(" %) is reached after ", " %) est atteint après ") + Trimmed(B, 6) +
               LangText(" days, on ", " jours, le ") + DateText(Work.SowingDay + B - 1) +
               LangText(", and kept until the end of the season.", ", et reste jusqu'à la fin de la saison.");
    }
    LabelReached.SetCaption(text);
}

// The build-up in days: 0 gives HIo at once; the degree-days follow the days.
void TCropPlusMenu::EditDaysToHIoExit(ui::Control&) {
    if (CropFormActivating) return;
    int v = rt::ParseInt(rt::Trim(EditDaysToHIo.Text())).value_or(20);
    CheckIntegerRange(v, 0, 400, EditDaysToHIo, 6);
    if (v == Work.c.HIBuildUpDays) {
        DisplayHIBuildUpChart();
        return;
    }
    Work.c.HIBuildUpDays = v;
    UpdateCropDevelopment(false, true);
}

// The build-up in degree-days: the days that accumulate them from the first day of the cycle; degree-days
// the temperature data do not hold leave both as they were.
void TCropPlusMenu::EditGDDaysToHIoExit(ui::Control&) {
    if (CropFormActivating || Work.c.CalendarDaysMode) return;
    rep_Crop& c = Work.c;
    int v = rt::ParseInt(rt::Trim(EditGDDaysToHIo.Text())).value_or(200);
    CheckIntegerRange(v, 0, 4000, EditGDDaysToHIo, 6);
    if (v == c.GDDHIBuildUp) {
        DisplayHIBuildUpChart();
        return;
    }
    int days = 0;
    if (v >= 1) {
        days = DaysToAccumulateGDD(v, Work.SowingDay, c.Tbase, c.Tupper, Work.TminDefault, Work.TmaxDefault);
        if (days < 0) {
            ShowGDDRangeError();
            DisplayHIBuildUpChart();
            return;
        }
    }
    c.HIBuildUpDays = days;
    c.GDDHIBuildUp = v;
    UpdateCropDevelopment(false, true);
}
