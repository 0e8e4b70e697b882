// The perennial editor's texts and controls that follow how the season starts: sown, transplanted or
// regrowing.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "runtime/Numbers.h"

#include <algorithm>

void TCropPlusMenu::BuildYearBar() {
    // Above the stage lengths of the canopy sheet, and before the initial canopy cover.
    Label1From.SetBounds(LabelL0.Left, LabelL0.Top - 24, 0, 0);
    Label1From.Font.Style = ui::fsBold;
    LabelCCo.Width = 230;
    LabelCCini.SetBounds(LabelCCo.Left + 240, LabelCCo.Top, 0, 0);
}

void TCropPlusMenu::SetYearBarCaptions() {
    LabelCCo.SetCaption(LangText("Initial canopy cover", "Couverture initiale"));
    ShowPlantingMethodLabels();
}

void TCropPlusMenu::ShowPlantingMethodLabels() {
    const int method = Work.c.PlantingMethod;
    const bool regrowth = method == PlantingRegrowth;
    Label1From.SetCaption(
        method == PlantingSown ? LangText("From day 1 after sowing to:", "Du 1er jour après semis jusqu'à:")
        : method == PlantingTransplanted
            ? LangText("From day 1 after transplanting to:", "Du 1er jour après repiquage à:")
            : LangText("From day 1 of regrowth to:", "Du 1er jour de la repousse à:"));
    // The other sheets' starts of the counts say the same, for the year shown.
    Label2From.SetCaption(Label1From.Caption());
    Label3From.SetCaption(Label1From.Caption());
    LabelL0.SetCaption(method == PlantingTransplanted ? LangText("recovered", "rétabli")
                                                      : LangText("emergence", "émergence"));
    LabelL12.SetCaption(LangText("maximum canopy cover", "couverture maximale"));
    LabelL123.SetCaption(LangText("start of senescence", "début de la sénescence"));
    LabelL1234.SetCaption(LangText("maturity", "maturité"));
    LabelCCini.SetCaption(regrowth ? " CCini   " : " CCo   ");
    LabelCCini.Left = EditCCo.Left - LabelCCini.Width - 4; // the name of the value beside it
    LabelTypeSeason.SetCaption(yearShown_ > 1         ? LangText(" regrowth", " repousse")
                               : Work.c.FirstYearSown ? LangText(" sowing", " semis")
                                                      : LangText(" transplanting", " repiquage"));
    LabelModeDevelopment.SetCaption(
        Work.c.CalendarDaysMode ? LangText("Selected Mode for development: Calendar days",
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

// Full canopy comes at maturity at the latest, as the crop is read: a season that ends before the canopy
// closes (one that starts late in the year) shows the degree-days it holds.
int TCropPlusMenu::ShownGDDToFullCanopy() const {
    const rep_Crop& c = Work.c;
    if (c.GDDToCCx == -9) return -9;
    const int full = c.GDDToMaturity > 0 ? std::min(c.GDDToCCx, c.GDDToMaturity) : c.GDDToCCx;
    if (c.PlantingMethod != PlantingRegrowth) return full;
    if (c.GDDSeedlingToRegrowthCC == -9 || c.GDDToEmergence == -9) return -9;
    return full - (c.GDDToEmergence + c.GDDSeedlingToRegrowthCC);
}
