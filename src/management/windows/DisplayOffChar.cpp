// The off-season display: layout, captions and the filling at each activation.
#include "management/windows/DisplayOffChar.h"

#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/OffSeason.h"
#include "runtime/Numbers.h"

// Shows the off-season conditions without letting them be edited: mulches, irrigation before and
// after the season, water quality and wetted surface. Layout, captions and part of the filling
// come from shared off-season helpers that work on the form itself; this code adds the labels that
// show values as text. The constructor runs the layout once, and FormActivate refreshes captions
// and values from the shared state each time.
TDisplayOffForm* DisplayOffForm = nullptr;

namespace {

// Called once for the period before the season and once for the one after, so both sides get the
// same layout. The value, unit and class labels that belong to this display are added to the
// shared arrangement.
void LayOutSide(ui::StringGrid& grid, ui::GroupBox& group, ui::Label& ec, ui::Label& ecw, ui::Label& dsm,
                ui::Label& cls, ui::Label& clsValue, ui::Label& from, ui::Edit& fromDay, ui::Shape& cycle,
                ui::Label& to, ui::Edit& toDay, ui::Label& day1, ui::Label& dayN) {
    LayOutOffSeasonSide(grid, group, ec, cls, from, fromDay, cycle, to, toDay, day1, dayN);
    grid.Color = ui::clBtnFace; // grey: nothing can be typed here
    grid.Enabled = false;
    ecw.SetBounds(12, 48, 0, 13);
    ecw.Font.Style = ui::fsBold;
    dsm.SetBounds(60, 48, 0, 13);
    clsValue.SetBounds(164, 48, 0, 13);
    clsValue.Font.Style = ui::fsBold;
    fromDay.TabStop = false;
    toDay.TabStop = false;
}

} // namespace

TDisplayOffForm::TDisplayOffForm() : ui::Form("DisplayOffForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 760, 540);

    // Places the common controls first; the lines below add what this display has of its own.
    LayOutSharedOffSeasonControls(*this);
    for (ui::Edit* e : {&EditFile, &DescriptionEdit}) {
        e->ReadOnly = true;
        e->TabStop = false;
    }

    // The value starts at 12 and its percent sign at 48, leaving 36 for the bold number.
    for (ui::Label* value : {&LabelCoverBeforeValue, &LabelCoverAfterValue}) {
        value->SetBounds(12, 48, 0, 13);
        value->Font.Style = ui::fsBold;
    }
    for (ui::Label* percent : {&LabelCoverBeforePercent, &LabelCoverAfterPercent})
        percent->SetBounds(48, 48, 0, 13);
    LabelTypeMulch.SetBounds(12, 32, 0, 13);
    LabelTypeMulch.Font.Style = ui::fsBold;
    LayOutSide(BeforeGrid, GroupECwPre, LabelECwPre, LabelECwPreValue, LabelDsmPre, LabelClassPre,
               LabelClassPreValue, LabelFromBefore, EditFromBefore, ShapeCycleBefore, LabelToBefore,
               EditToBefore, LabelDay1Before, LabelDayNBefore);
    LayOutSide(AfterGrid, GroupECwPost, LabelECwPost, LabelECwPostValue, LabelDsmPost, LabelClassPost,
               LabelClassPostValue, LabelFromAfter, EditFromAfter, ShapeCycleAfter, LabelToAfter, EditToAfter,
               LabelDay1After, LabelDayNAfter);
    LabelWettedValue.SetBounds(8, 64, 0, 13);
    LabelWettedValue.Font.Style = ui::fsBold;
    LabelWettedPercent.SetBounds(40, 64, 0, 13);

    OKButton.SetBounds(630, 494, 120, 32);
    OKButton.SetCaption("OK");
    OKButton.ModalResult = ui::mrOk;
    OKButton.Default = true;
    // Enter and Esc both close the form through OK, as there is nothing to cancel.
    OKButton.Cancel = true;

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
}

void TDisplayOffForm::SetDisplayOffCaptions() {
    SetCaption(LangText("  Display of off-season conditions", "  Affichage des conditions hors saison"));
    SetSharedOffSeasonCaptions(*this);
}

void TDisplayOffForm::FormActivate(ui::Control&) {
    SetDisplayOffCaptions();

    // Fills the part of the form common to the off-season windows; the lines after it write the
    // texts of this display.
    ShowSharedOffSeasonState(*this);

    const rep_FieldManagement& m = FieldManagement;
    LabelCoverBeforeValue.SetCaption(std::to_string(m.MulchCoverBefore));
    LabelCoverAfterValue.SetCaption(std::to_string(m.MulchCoverAfter));
    LabelEffectValue.SetCaption(std::to_string(m.OffSeasonMulchEffect) + " %");
    // The mulch type is worked out from the effect percentage. The group is shown if either period
    // has cover: 0 before and 30 after is enough.
    LabelTypeMulch.SetCaption(MulchTypeText(MulchTypeOfEffect(m.OffSeasonMulchEffect)));
    GroupTypeMulch.Visible = m.MulchCoverBefore > 0 || m.MulchCoverAfter > 0;
    // Both periods use the same mulch effect, so their reductions differ only through the cover.
    LabelReductionBeforeValue.SetCaption(MulchReductionText(m.OffSeasonMulchEffect, m.MulchCoverBefore));
    LabelReductionAfterValue.SetCaption(MulchReductionText(m.OffSeasonMulchEffect, m.MulchCoverAfter));

    LabelWettedValue.SetCaption(std::to_string(ProgramSettings.WettedSurfaceOffSeason));
    GaugeWet.SetProgress(ProgramSettings.WettedSurfaceOffSeason);

    // Shown with one decimal and without padding, so 1.5 reads "1.5". The water class below is
    // taken from the stored value, not from this rounded text.
    LabelECwPreValue.SetCaption(WithoutBlanks(rt::FormatReal(IrriECwBeforeSeason, 6, 1)));
    LabelECwPostValue.SetCaption(WithoutBlanks(rt::FormatReal(IrriECwAfterSeason, 6, 1)));
    LabelClassPreValue.SetCaption(" " + WaterClassText(IrrigationWaterClass(IrriECwBeforeSeason)) + " ");
    LabelClassPostValue.SetCaption(" " + WaterClassText(IrrigationWaterClass(IrriECwAfterSeason)) + " ");

    for (ui::StringGrid* g : {&BeforeGrid, &AfterGrid})
        g->SetRow(1);

    const bool before = OffSeasonBeforeShown();
    const bool after = OffSeasonAfterShown();
    TabSheetBefore.TabVisible = before;
    TabSheetAfter.TabVisible = after;
    // Opens the Before page unless only the After page is shown: with both or neither the choice
    // is Before, with After alone it is After.
    PageControlEvents.SetActivePage(before || !after ? &TabSheetBefore : &TabSheetAfter);

    PageControlOff.SetActivePage(&TabSheetDescription);
    OKButton.SetFocus();
}
