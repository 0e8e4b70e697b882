// The date spin buttons of the perennial editor's growing-period sheet: the dates of emergence, full
// canopy, maximum rooting and senescence a day earlier or later within the growing period the calendar
// sets. A step that is refused changes nothing.
#include "crop_annual/CropSheetFields.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "runtime/Numbers.h"

#include <algorithm>

// The rows of the stage dates are the annual editor's; a perennial stand moves its dates by its own rules.
void TCropPlusMenu::BuildDateSpins() {
    for (ui::SpinButton* spin : {&SpinDateEmergence, &SpinDateFull, &SpinDateLZmax, &SpinDateSenes}) {
        spin->OnUpClick = [this, spin](ui::Control&) { StepStageDate(*spin, 1); };
        spin->OnDownClick = [this, spin](ui::Control&) { StepStageDate(*spin, -1); };
    }
}

void TCropPlusMenu::ShowStageDates() {
    TCropNewMenu::ShowStageDates();
    ShowDateSpins();
    // The stages decide the harvest index the season can reach, which the simulation takes from here.
    DisplayHIBuildUpChart();
}

// A regrowing crop has no emergence to move.
void TCropPlusMenu::ShowDateSpins() {
    SpinDateEmergence.Visible = SpinDateEmergence.Visible && Work.c.PlantingMethod != PlantingRegrowth;
    SpinDateFull.Visible =
        SpinDateFull.Visible && Work.c.DaysSeedlingToRegrowthCC >= 0 && RadioSpecificParam.Checked();
    // A root zone that does not deepen has no date to move.
    SpinDateLZmax.Visible = SpinDateLZmax.Visible && !PanelCtZr.Visible;
}

void TCropPlusMenu::StepStageDate(ui::SpinButton& spin, int delta) {
    if (CropFormActivating) return;
    rep_Crop& c = Work.c;
    if (&spin == &SpinDateEmergence) {
        const int days = c.DaysToEmergence + delta;
        if (days < 0 || (delta > 0 && c.DaysToCCx + delta > 500)) return;
        const int old = c.DaysToEmergence;
        c.DaysToEmergence = days;
        ShiftStagesAfterEmergence(old);
        LimitRootDeepeningRate(c); // later emergence leaves the roots less time to reach Zmax
        UpdateCropDevelopment(true, true);
    } else if (&spin == &SpinDateFull) {
        const int days = c.DaysToCCx + delta;
        if (days < c.DaysToEmergence || days > 500) return;
        c.DaysToCCx = days;
        UpdateCropDevelopment(true, true);
    } else if (&spin == &SpinDateLZmax) {
        const int days = c.DaysToMaxRootDepth + delta;
        if (delta < 0) {
            // The roots cannot deepen faster than the largest expansion rate allows.
            const double rate = ProgramSettings.MaxRootExpansion / 100.0; // m/day
            const double depth = c.Zmax - c.Zmin * ProgramSettings.RootStartDepthPercent / 100.0;
            const int fastest = static_cast<int>(rt::Round(c.DaysToEmergence / 2.0)) +
                                static_cast<int>(rt::Round(rate > 0 ? depth / rate : 0.0));
            if (!(fastest < c.DaysToMaxRootDepth)) return;
        } else if (!(c.DaysToMaxRootDepth < c.DaysToMaturity)) {
            return;
        }
        c.DaysToMaxRootDepth = days;
        UpdateCropDevelopment(false, true);
    } else {
        const int days = c.DaysToSenescenceStart + delta;
        if (days < 0 || days > 500) return;
        c.DaysToSenescenceStart = std::min(days, c.DaysToMaturity);
        UpdateCropDevelopment(false, true);
    }
    ShowStageDates();
}
