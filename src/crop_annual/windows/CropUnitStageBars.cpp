// The canopy sheet's picture of the cycle: a bar a stage, in proportion to the days to maturity, and the four
// stages the cycle divides into with their lengths.
#include "crop_annual/windows/CropUnit.h"

#include "core/CropFile.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

// The width of a stage ending `days` after the start in a cycle of `maturity` days. A stage that reaches
// maturity fills the bar; a cycle of no days would divide by zero, so it has only full or empty bars.
int BarWidth(int days, int maturity) {
    if (days >= maturity) return TCropNewMenu::StageBarWidth;
    if (days <= 0) return 0;
    return static_cast<int>(rt::Round(static_cast<double>(days) * TCropNewMenu::StageBarWidth / maturity));
}

// The number between two blanks, as beside the bars.
std::string Framed(int days) {
    return " " + rt::Trim(rt::FormatInt(days, 6)) + " ";
}

} // namespace

void TCropNewMenu::BuildStageBars() {
    // Below the canopy decline, across the sheet: a caption, the bar and its days on each row.
    const int captionLeft = 16, captionWidth = 196, barLeft = 216;
    struct Row {
        ui::Label& Caption;
        ui::Shape& Bar;
        ui::Label& Days;
        ui::TColor Color;
    };
    Row rows[] = {{GerminationLabel, ShapeEmergence, LGerminationLabel, ui::clOlive},
                  {LabelMaxCanopy, ShapeFullCanopy, LMaxCanopyLabel, ui::clGreen},
                  {LabelSenescence, ShapeSenescence, LSenescenceLabel, ui::clGreen},
                  {LabelEndCycle, ShapeSeason, LSeasonLabel, ui::clGray}};
    // The bars count from the first day: their heading says from which.
    Label1From.SetBounds(captionLeft - 8, 402, 0, 0);
    Label1From.Font.Style = ui::fsBold;
    int top = 422;
    for (Row& r : rows) {
        r.Caption.AutoSize = false;
        r.Caption.SetBounds(captionLeft, top, captionWidth, 16);
        r.Bar.SetBounds(barLeft, top + 2, StageBarWidth, 12);
        r.Bar.Brush.Color = r.Color;
        r.Bar.Pen.Color = r.Color;
        r.Days.SetBounds(barLeft + StageBarWidth + 4, top, 0, 0);
        top += 22;
    }

    // Under the canopy chart: the four stages, their days and the length of the cycle.
    const int left = 640, numberLeft = 822, numberWidth = 48, unitLeft = 876;
    LabelCal3.SetBounds(left, 272, 0, 0);
    LabelCal3.Font.Style = ui::fsBold;
    struct Stage {
        ui::Label& Caption;
        ui::Label& Days;
        ui::Label& Unit;
    };
    Stage stages[] = {{LabelCal4, LabelIni3, LabelCal8},
                      {LabelCal5, LabelDev3, LabelCal9},
                      {LabelCal6, LabelMid3, LabelCal10},
                      {LabelCal7, LabelEnd3, LabelCal11}};
    top = 294;
    for (Stage& s : stages) {
        s.Caption.AutoSize = false;
        s.Caption.SetBounds(left + 8, top, numberLeft - left - 12, 16);
        s.Days.AutoSize = false;
        s.Days.Alignment = ui::taRightJustify;
        s.Days.SetBounds(numberLeft, top, numberWidth, 16);
        s.Unit.SetBounds(unitLeft, top, 0, 0);
        top += 20;
    }
    top += 4;
    LabelCycleLength.AutoSize = false;
    LabelCycleLength.SetBounds(left + 8, top, numberLeft - left - 12, 16);
    TotLabel.AutoSize = false;
    TotLabel.Alignment = ui::taRightJustify;
    TotLabel.SetBounds(numberLeft, top, numberWidth, 16);
    LabelCal13.SetBounds(unitLeft, top, 0, 0);
}

void TCropNewMenu::SetStageBarCaptions() {
    const int planting = Work.c.PlantingMethod;
    GerminationLabel.SetCaption(planting == PlantingTransplanted ? LangText("recovered", "rétabli")
                                                                 : LangText("emergence", "émergence"));
    LabelMaxCanopy.SetCaption(LangText("maximum canopy cover", "couverture maximale"));
    LabelSenescence.SetCaption(LangText("start senescence", "début de la sénescence"));
    LabelEndCycle.SetCaption(Work.c.CropKind == CropKindLeafy ? LangText("harvest", "récolte")
                                                              : LangText("maturity", "maturité"));
    LabelCal3.SetCaption(LangText("Corresponding ZEM-56 stages", "Phases correspondantes ZEM-56"));
    LabelCal4.SetCaption(LangText("1. Initial stage", "1.Phase initiale"));
    LabelCal5.SetCaption(LangText("2. Canopy development", "2.Phase de croissance"));
    LabelCal6.SetCaption(LangText("3. Mid-season stage", "3.Phase de mi saison"));
    LabelCal7.SetCaption(LangText("4. Late season stage", "4.Ph. d'arrière-saison"));
    LabelCycleLength.SetCaption(LangText("Length of the cycle", "Durée du cycle"));
    Label1From.SetCaption(
        planting == PlantingSown ? LangText("From day 1 after sowing to:", "Du 1er jour après semis jusqu'à:")
        : planting == PlantingTransplanted
            ? LangText("From day 1 after transplanting to:", "Du 1er jour après repiquage à:")
            : LangText("From day 1 of regrowth to:", "Du 1er jour de la repousse à:"));
    for (ui::Label* unit : {&LabelCal8, &LabelCal9, &LabelCal10, &LabelCal11, &LabelCal13})
        unit->SetCaption(LangText("days", "jours"));
}

// Over the stage lengths: the mode they are counted in, and the unit of the column beside them.
void TCropNewMenu::ShowModeTexts() {
    const bool days = Work.c.CalendarDaysMode;
    PanelModeTime.Font.Style = ui::fsBold;
    PanelModeTime.Font.Color = LabelUnitCDbis.Font.Color = ui::clNavy;
    PanelModeTime.SetCaption(days ? LangText("Calender days", "Jours calendaires")
                                  : LangText("Growing degree-days", "Degrés-jours"));
    LabelUnitCDbis.SetCaption(days ? LangText("days", "jours") : LangText("degree-days", "degrés-jours"));
    LabelModeDevelopment.SetCaption(
        days ? LangText("Selected Mode for development: Calendar days",
                        "Mode sélectionné pour le développement: Jours calendaires")
             : LangText("Selected Mode for development: Growing degree-days",
                        "Mode sélectionné pour le développement: Degrés-jours"));
    PanelModeTime.Left = EditL0.Left;
    PanelModeTime.Top = LabelL0.Top - 22;
    LabelUnitCDbis.Top = PanelModeTime.Top;
    // Over the days, or over the degree-days in brackets after them.
    LabelUnitCDbis.Left =
        std::max(LabelGDDL0.Left + (days ? 0 : 56), PanelModeTime.Left + PanelModeTime.Width + 12);
    // In calendar days the column of the degree-days says why it is empty.
    NoGDDLabel.Visible = days;
    NoGDDLabel.SetBounds(LabelUnitCDbis.Left + LabelUnitCDbis.Width + 12, LabelUnitCDbis.Top, 0, 0);
}

void TCropNewMenu::ShowStageLengthsAndPeriods() {
    const rep_Crop& c = Work.c;
    ShowModeTexts();
    ui::Label* lengths[] = {&LabelIni3, &LabelDev3, &LabelMid3, &LabelEnd3};
    for (int i = 0; i < 4; ++i)
        lengths[i]->SetCaption(rt::Trim(rt::FormatInt(c.StageLengths[i], 10)));

    const int maturity = c.DaysToMaturity;
    auto show = [maturity](ui::Shape& bar, ui::Label& label, int days) {
        bar.Width = BarWidth(days, maturity);
        label.SetCaption(Framed(days));
        label.Left = bar.Left + bar.Width + 4;
    };
    // A regrowing stand has no emergence: its canopy starts from the plants that are there.
    const bool emerges = c.PlantingMethod != PlantingRegrowth;
    GerminationLabel.Visible = ShapeEmergence.Visible = LGerminationLabel.Visible = emerges;
    if (emerges) show(ShapeEmergence, LGerminationLabel, c.DaysToEmergence);
    // Days to full canopy that cannot be counted (-9) would draw a bar of negative width.
    const int fullCanopy = ShownDaysToFullCanopy();
    const bool reached = fullCanopy >= 0;
    LabelMaxCanopy.Enabled = reached;
    ShapeFullCanopy.Visible = LMaxCanopyLabel.Visible = reached;
    if (reached) show(ShapeFullCanopy, LMaxCanopyLabel, fullCanopy);
    show(ShapeSenescence, LSenescenceLabel, c.DaysToSenescenceStart);
    show(ShapeSeason, LSeasonLabel, maturity);
    TotLabel.SetCaption(rt::Trim(rt::FormatInt(maturity, 8)));
}
