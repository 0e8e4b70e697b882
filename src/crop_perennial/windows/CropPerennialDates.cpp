// The date spin buttons of the perennial editor's growing-period sheet: the dates of emergence, full
// canopy, maximum rooting and senescence a day earlier or later within the growing period the calendar
// sets. A step that is refused changes nothing.
#include "crop_annual/CropSheetFields.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <string>

void TCropPlusMenu::BuildDateSpins() {
    // One row a stage: emergence, full canopy, maximum rooting, senescence (with spins) and maturity.
    const int rowHeight = 28;
    LabelStageDates.Visible = false;
    ui::Label* rows[] = {&LabelDate1, &LabelDate2, &LabelDate3, &LabelDate4, &LabelDate5};
    ui::SpinButton* spins[] = {&SpinDateEmergence, &SpinDateFull, &SpinDateLZmax, &SpinDateSenes};
    for (int i = 0; i < 5; ++i) {
        const int top = LabelStageDates.Top + i * rowHeight;
        rows[i]->SetBounds(LabelStageDates.Left, top + 3, 360, 16);
        rows[i]->AutoSize = false;
        if (i == 4) break;
        ui::SpinButton* spin = spins[i];
        spin->SetBounds(LabelStageDates.Left + 368, top, 18, 22);
        spin->OnUpClick = [this, spin](ui::Control&) { StepStageDate(*spin, 1); };
        spin->OnDownClick = [this, spin](ui::Control&) { StepStageDate(*spin, -1); };
    }
}

void TCropPlusMenu::ShowStageDates() {
    TCropNewMenu::ShowStageDates();
    const std::string text = LabelStageDates.Caption();
    ui::Label* rows[] = {&LabelDate1, &LabelDate2, &LabelDate3, &LabelDate4, &LabelDate5};
    size_t from = 0;
    for (ui::Label* row : rows) {
        const size_t end = std::min(text.find('\n', from), text.size());
        row->SetCaption(from < text.size() ? text.substr(from, end - from) : std::string());
        from = end + 1;
    }
}

// A regrowing crop has no emergence to move.
void TCropPlusMenu::ShowDateSpins() {
    SpinDateEmergence.Visible = Work.c.PlantingMethod != PlantingRegrowth;
    SpinDateFull.Visible = Work.c.DaysSeedlingToRegrowthCC >= 0 && RadioSpecificParam.Checked();
    SpinDateLZmax.Visible = !PanelCtZr.Visible; // a root zone that does not deepen has no date to move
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
    ShowDateSpins();
}
