/*
 * Implements a window that shows the simulation period without letting the user change it. The
 * constructor fixes the layout once, and each activation then reads the shared simulation, crop
 * and climate state and rewrites the texts and the chart. The layout and drawing shared with other
 * period windows come from the helpers of shell/Period.h, which are handed the form itself.
 */
#include "shell/DisplayPeriod.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "runtime/Numbers.h"
#include "shell/Period.h"

TDisplayPeriodForm* DisplayPeriodForm = nullptr;

namespace {

// The layout of the simulation-period dialog, with labels in place of the date controls.
using period_layout::DateColumn;
using period_layout::RelationColumn;

// "1 March 2001", or "1 March" when the climate is not linked to a year.
std::string DateText(int DayNr) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    std::string text = rt::IntToStr(day) + " " + MonthName(month);
    // The climate record is consulted on every call, so the same day number can gain or lose its
    // year from one activation to the next.
    if (!WithoutYears(ClimRecord)) text += " " + rt::IntToStr(year);
    return text;
}

} // namespace

TDisplayPeriodForm::TDisplayPeriodForm() : ui::Form("DisplayPeriodForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 640, 458);

    // The helper lays out the groups as a whole; the lines after it place the two date labels and
    // the link marker.
    LayoutPeriodGroups(*this);
    LabelFirstDaySim.SetBounds(DateColumn, 25, 0, 13);
    LabelLastDaySim.SetBounds(DateColumn, 55, 0, 13);
    ShapeLinked.SetBounds(RelationColumn, 91, 12, 12);
    ShapeLinked.ShapeType = ui::stCircle;
    LinkLabel.SetBounds(RelationColumn + 18, 92, 0, 13);
    for (ui::Label* l : {&LabelFirstDaySim, &LabelLastDaySim}) {
        l->Font.Color = ui::clNavy;
        l->Font.Style = ui::fsBold;
    }

    OkButton.SetBounds(516, 414, 116, 30);
    OkButton.ModalResult = ui::mrOk;
    // Cancel makes the Escape key press this button too, so both ways out end the dialog with
    // mrOk.
    OkButton.Cancel = true;

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
}

void TDisplayPeriodForm::SetCaptions() {
    SetCaption(LangText("   Display of simulation period", " Affichage de la Période de simulation"));
    OkButton.SetCaption(LangText("Main Menu", "Menu principal"));
    SetPeriodGroupCaptions(*this);
    LabelSimPeriod.SetCaption(LangText("simulation period", "période de simulation"));
    // The length text follows the words before it with a gap of 6. It has to be placed after the
    // caption is set, because the label's width depends on the language.
    LabelSimLength.Left = LabelSimPeriod.Left + LabelSimPeriod.Width + 6;
}

// Nothing is edited here, so every activation shows the shared state afresh.
void TDisplayPeriodForm::FormActivate(ui::Control&) {
    SetCaptions();
    const bool linked = Simulation.PeriodFollowsCrop;
    LinkLabel.SetCaption(
        linked ? LangText("linked to growing period", "lié à la période de croissance")
               : LangText("not linked to growing period", "pas lié à la période de croissance"));
    // The image and the marker's colour both come from the same flag: linked gives a blue circle
    // and no image, not linked gives a red circle with the image.
    ImageNoLink.Visible = !linked;
    ShapeLinked.Brush.Color = linked ? ui::clBlue : ui::clRed;

    LengthLabel.Visible = true;
    ShowClimatePeriod(*this);
    const int C1 = Crop.FirstCropDay, CN = Crop.LastCropDay;
    ShowCropPeriod(*this, C1, CN);

    const int S1 = Simulation.FirstSimDay, SN = Simulation.LastSimDay;
    LabelFirstDaySim.SetCaption(DateText(S1));
    LabelLastDaySim.SetCaption(DateText(SN));
    // The crop days are passed along with the simulation days, so both periods in this call come
    // from the same reading of the shared state.
    ShowSimulationPeriod(*this, C1, CN, S1, SN);

    OkButton.SetFocus();
}
