// The stress, production and soil fertility sheets of the perennial editor are those of the annual editor;
// a forage crop differs in that it does not flower: no pollination, no harvest index raised beyond its
// reference, and a stand that regrows counts its time to full canopy from its canopy at regrowth.
#include "crop_perennial/windows/CropPerennial.h"

void TCropPlusMenu::BuildStressSheets() {
    GroupBoxPollination.Visible = false;
}

// Flowering is not part of a perennial crop's working copy: the sheets that run trial seasons (yield
// potential, salinity and fertility responses) would otherwise move WP to its value in yield formation,
// or stop canopy growth, at a flowering the crop does not have. What Save compares and stores of it is
// taken from the crop, so forgetting it here is no change.
void TCropPlusMenu::ForgetFlowering() {
    rep_Crop& c = Work.c;
    c.DaysToFloweringStart = 0;
    c.FloweringDays = 0;
    if (!c.CalendarDaysMode) {
        c.GDDToFloweringStart = 0;
        c.GDDFlowering = 0;
    }
    c.FloweringDeterminancy = false;
    c.PotentialFruitExcess = -9;
    const bool activating = CropFormActivating;
    CropFormActivating = true;
    CheckBoxDeterminancy.SetChecked(false);
    CropFormActivating = activating;
}

// The highest harvest index is the reference one raised by water stress before flowering. (Like the
// annual editor, a crop with the largest WP* is given no sink strength for elevated CO2.)
void TCropPlusMenu::ShowForageSheetFields() {
    LabelHIx.Visible = false;
}

// The yield potential and the fertility relation run trial seasons of the cycle: a new year of cultivation
// or growing period draws them again when their sheet is in front (the others draw on showing).
void TCropPlusMenu::ShowYieldOfCycle() {
    if (CropFormActivating) return;
    if (CropPages.ActivePage() == &ProductionSheet) {
        ShowProductionSummary();
    }
    if (CropPages.ActivePage() == &SheetBiomassAffected) ShowFertilityRelation();
}

void TCropPlusMenu::FullCanopyDaysOnChart(const rep_Crop& c, int Dfs, int& L, int& Ls) const {
    const int regrowth = c.DaysSeedlingToRegrowthCC;
    if (regrowth == 0) {
        L = c.DaysToCCx;
        Ls = Dfs;
    } else if (regrowth < 0) {
        // The canopy at regrowth is never reached.
        L = 0;
        Ls = Dfs - c.DaysToCCx;
    } else {
        const int before = regrowth + c.DaysToEmergence;
        L = c.DaysToCCx - before;
        Ls = Dfs - before;
    }
}
