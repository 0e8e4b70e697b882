// The off-season display: layout, captions and the filling at each activation.
#include "management/DisplayOffChar.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "management/IrriUnit.h"
#include "management/OffSeason.h"
#include "runtime/Numbers.h"

// Null until the window has been created; code that shows the window has to create it first.
TDisplayOffForm* DisplayOffForm = nullptr;

namespace {

// Gives the pages before and after the cropping period the same layout; the constructor calls it
// once for each. Many neighbouring parameters are of type ui::Label&, so two arguments in the
// wrong order would still compile and merely put the labels in the wrong places.
void LayOutSide(ui::StringGrid& grid, ui::GroupBox& group, ui::Label& ec, ui::Label& ecw, ui::Label& dsm,
                ui::Label& cls, ui::Label& clsValue, ui::Label& from, ui::Edit& fromDay, ui::Shape& cycle,
                ui::Label& to, ui::Edit& toDay, ui::Label& day1, ui::Label& dayN) {
    grid.SetBounds(8, 8, 466, 150);
    grid.SetColCount(4);
    grid.SetRowCount(6);
    grid.FixedCols = 2;
    grid.FixedRows = 1;
    grid.Color = ui::clBtnFace; // grey: nothing can be typed here
    grid.Enabled = false;
    // The four columns take 60 + 130 + 100 + 160 = 450 of the 466 pixels of the grid, which leaves
    // 16 for lines and border. A wider column has to be paid for by another one.
    grid.ColWidths(0) = 60;
    grid.ColWidths(1) = 130;
    grid.ColWidths(2) = 100;
    grid.ColWidths(3) = 160;
    group.SetBounds(8, 200, 290, 104);
    // Labels given a width of 0 size themselves to their caption, which differs in length between
    // the two languages.
    ec.SetBounds(12, 24, 0, 13);
    ecw.SetBounds(12, 48, 0, 13);
    ecw.Font.Style = ui::fsBold;
    dsm.SetBounds(60, 48, 0, 13);
    cls.SetBounds(164, 24, 0, 13);
    clsValue.SetBounds(164, 48, 0, 13);
    clsValue.Font.Style = ui::fsBold;
    from.SetBounds(312, 210, 0, 13);
    // Date fields and cycle bar end where the grid ends: 346 + 128, 312 + 162 and 8 + 466 all give
    // 474.
    fromDay.SetBounds(346, 206, 128, 21);
    fromDay.ReadOnly = true;
    fromDay.TabStop = false;
    cycle.SetBounds(312, 234, 162, 24);
    cycle.Brush.Color = ui::clGreen;
    to.SetBounds(312, 270, 0, 13);
    toDay.SetBounds(346, 266, 128, 21);
    toDay.ReadOnly = true;
    toDay.TabStop = false;
    day1.SetBounds(8, 316, 0, 13);
    dayN.SetBounds(8, 336, 0, 13);
}

// FormatReal pads to the width asked for: 1.5 in six places becomes "1.5" after three blanks, and
// the padding would shift the bold value. Blanks inside the text go as well, other white space
// stays.
std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

} // namespace

// Sets up what stays the same for the life of the window: positions, colours and the handler.
// Apart from "OK", texts and values are left to FormActivate, so the constructor does not depend
// on the project data or the language.
TDisplayOffForm::TDisplayOffForm() : ui::Form("DisplayOffForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 760, 540);

    PageControlOff.SetBounds(8, 8, 744, 470);
    for (ui::TabSheet* tab : {&TabSheetDescription, &TabSheetMulches, &TabSheetIrrigation})
        tab->SetBounds(4, 24, 736, 442);

    LabelFile.SetBounds(16, 24, 0, 13);
    EditFile.SetBounds(120, 20, 300, 21);
    ImageOpenFile.SetBounds(440, 12, 40, 40);
    LabelDescription.SetBounds(16, 68, 0, 13);
    DescriptionEdit.SetBounds(120, 64, 580, 21);
    // Read-only fields without a tab stop: the texts are shown but can't be edited, and the Tab
    // key passes them by.
    for (ui::Edit* e : {&EditFile, &DescriptionEdit}) {
        e->ReadOnly = true;
        e->TabStop = false;
    }

    // The page reads as a time line from left to right: the group before ends at 16 + 250 = 266,
    // the green cycle runs from 284 to 454 and the group after starts at 470. Moving one means
    // moving its neighbours.
    GroupBefore.SetBounds(16, 16, 250, 150);
    GroupAfter.SetBounds(470, 16, 250, 150);
    // Holds references, so the copies made by the braced list below still refer to the labels of
    // the form and the loop sets the real controls.
    struct CoverGroup {
        ui::Label &Cover, &Value, &Percent, &Reduction, &ReductionValue;
    };
    for (const CoverGroup& g : {CoverGroup{LabelCoverBefore, LabelCoverBeforeValue, LabelCoverBeforePercent,
                                           LabelReductionBefore, LabelReductionBeforeValue},
                                CoverGroup{LabelCoverAfter, LabelCoverAfterValue, LabelCoverAfterPercent,
                                           LabelReductionAfter, LabelReductionAfterValue}}) {
        g.Cover.SetBounds(12, 24, 0, 13);
        g.Value.SetBounds(12, 48, 0, 13);
        g.Value.Font.Style = ui::fsBold;
        g.Percent.SetBounds(48, 48, 0, 13);
        g.Reduction.SetBounds(12, 84, 226, 30);
        // A caption this long has to wrap, so the label keeps its fixed 226 by 30 pixels instead
        // of growing along one line beyond the group.
        g.Reduction.AutoSize = false;
        g.Reduction.WordWrap = true;
        g.ReductionValue.SetBounds(12, 120, 0, 13);
    }
    LabelCropFirstDay.SetBounds(284, 40, 0, 13);
    ShapeGrowingCycle.SetBounds(284, 62, 170, 50);
    ShapeGrowingCycle.Brush.Color = ui::clGreen;
    LabelGrowingCycle.SetBounds(300, 80, 0, 13);
    LabelGrowingCycle.Font.Color = ui::clWhite;
    LabelCropLastDay.SetBounds(284, 120, 0, 13);
    GroupTypeMulch.SetBounds(16, 190, 704, 110);
    LabelTypeMulch.SetBounds(12, 32, 0, 13);
    LabelTypeMulch.Font.Style = ui::fsBold;
    LabelEvapReduction.SetBounds(12, 72, 0, 13);
    LabelEffectValue.SetBounds(320, 72, 0, 13);
    LabelEffectValue.Font.Style = ui::fsBold;

    // Ends at 8 + 490 = 498, just left of the wetted surface group at 506. That group stands
    // beside the two event pages because its value holds for both.
    PageControlEvents.SetBounds(8, 8, 490, 420);
    for (ui::TabSheet* tab : {&TabSheetBefore, &TabSheetAfter})
        tab->SetBounds(4, 24, 482, 392);
    LayOutSide(BeforeGrid, GroupECwPre, LabelECwPre, LabelECwPreValue, LabelDsmPre, LabelClassPre,
               LabelClassPreValue, LabelFromBefore, EditFromBefore, ShapeCycleBefore, LabelToBefore,
               EditToBefore, LabelDay1Before, LabelDayNBefore);
    LayOutSide(AfterGrid, GroupECwPost, LabelECwPost, LabelECwPostValue, LabelDsmPost, LabelClassPost,
               LabelClassPostValue, LabelFromAfter, EditFromAfter, ShapeCycleAfter, LabelToAfter, EditToAfter,
               LabelDay1After, LabelDayNAfter);
    GroupWetted.SetBounds(506, 32, 222, 220);
    LabelWetted.SetBounds(8, 20, 206, 30);
    LabelWetted.AutoSize = false;
    LabelWetted.WordWrap = true;
    LabelWettedValue.SetBounds(8, 64, 0, 13);
    LabelWettedValue.Font.Style = ui::fsBold;
    LabelWettedPercent.SetBounds(40, 64, 0, 13);
    GaugeWet.SetBounds(110, 60, 100, 100);
    GaugeWet.Kind = ui::gkPie;
    GaugeWet.ForeColor = ui::clBlue;

    OKButton.SetBounds(630, 494, 120, 32);
    OKButton.SetCaption("OK");
    OKButton.ModalResult = ui::mrOk;
    // Enter and Esc both press this button: the window only displays, so there is nothing to
    // confirm or discard separately.
    OKButton.Default = true;
    OKButton.Cancel = true;

    // The handler keeps a pointer to this form, so the form must stay at its address once built.
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
}

// Called at each activation rather than once, so that a change of Language shows the next time the
// window is activated. 1 selects French, any other value English.
void TDisplayOffForm::SetDisplayOffCaptions() {
    const bool fr = Language == 1;
    auto t = [fr](const char* en, const char* f) { return fr ? f : en; };

    SetCaption(t("  Display of off-season conditions", "  Affichage des conditions hors saison"));
    TabSheetDescription.SetCaption(" Description  ");
    TabSheetMulches.SetCaption(t("  Mulches off-season  ", "  Paillis hors saison  "));
    TabSheetIrrigation.SetCaption(
        t(" Irrigation events off-season  ", " Applications d'irrigation hors saison  "));
    LabelFile.SetCaption(t("File", "Fichier"));
    LabelDescription.SetCaption("Description");

    GroupBefore.SetCaption(t(" Before growing cycle ", " Avant le cycle de culture "));
    GroupAfter.SetCaption(t(" After growing cycle ", " Après le cycle de culture "));
    LabelCoverBefore.SetCaption(t("Soil Cover (mulch)", "Couverture du sol (paillis)"));
    // Copied from the label before the cycle, so that one must have its caption in the current
    // language first. The reduction label below works the same way.
    LabelCoverAfter.SetCaption(LabelCoverBefore.Caption());
    LabelCoverBeforePercent.SetCaption("%");
    LabelCoverAfterPercent.SetCaption("%");
    LabelReductionBefore.SetCaption(
        t("Total Reduction in Soil evaporation", "Réduction totale de l'évaporation du sol"));
    LabelReductionAfter.SetCaption(LabelReductionBefore.Caption());
    LabelGrowingCycle.SetCaption(t("growing cycle", "cycle de culture"));
    GroupTypeMulch.SetCaption(t(" Type of surface mulches ", " Type de paillis "));
    LabelEvapReduction.SetCaption(
        t(" reduction of evaporation losses ", " réduction des pertes par évaporation "));

    TabSheetBefore.SetCaption(t(" Before cropping period  ", " Avant la période de culture  "));
    TabSheetAfter.SetCaption(t(" After cropping period  ", " Après la période de culture  "));
    for (ui::GroupBox* g : {&GroupECwPre, &GroupECwPost})
        g->SetCaption(t(" Irrigation water quality ", " Qualité de l'eau d'irrigation "));
    for (ui::Label* l : {&LabelECwPre, &LabelECwPost})
        l->SetCaption(t("Electrical conductivity", "Conductivité électrique"));
    for (ui::Label* l : {&LabelDsmPre, &LabelDsmPost})
        l->SetCaption("dS/m");
    for (ui::Label* l : {&LabelClassPre, &LabelClassPost})
        l->SetCaption(t(" Class ", " Classe "));
    for (ui::Label* l : {&LabelFromBefore, &LabelFromAfter})
        l->SetCaption(t("From", "Du"));
    for (ui::Label* l : {&LabelToBefore, &LabelToAfter})
        l->SetCaption(t("To", "Au"));
    GroupWetted.SetCaption(t(" Irrigation ", " Irrigation "));
    LabelWetted.SetCaption(
        t("Percentage of soil surface wetted ", "Pourcentage de la surface du sol humectée "));
    LabelWettedPercent.SetCaption("%");
}

// Refills the whole window from the shared state, so nothing is left over from an earlier display.
// A change made to that state while the window is active appears at the next activation.
void TDisplayOffForm::FormActivate(ui::Control&) {
    SetDisplayOffCaptions();

    const bool named = OffSeasonFile != NoFileName;
    EditFile.SetText(OffSeasonFile);
    DescriptionEdit.SetText(OffSeasonDescription);
    // The file field stays visible and shows the content of OffSeasonFile even without a file;
    // only the description and the image are hidden then.
    LabelDescription.Visible = DescriptionEdit.Visible = ImageOpenFile.Visible = named;

    const rep_FieldManagement& m = FieldManagement;
    LabelCoverBeforeValue.SetCaption(std::to_string(m.MulchCoverBefore));
    LabelCoverAfterValue.SetCaption(std::to_string(m.MulchCoverAfter));
    LabelCropFirstDay.SetCaption(rt::Trim(DayNumberToText(Crop.FirstCropDay)));
    LabelCropLastDay.SetCaption(rt::Trim(DayNumberToText(Crop.LastCropDay)));
    LabelEffectValue.SetCaption(std::to_string(m.OffSeasonMulchEffect) + " %");
    // The mulch type is derived from the effect percentage, so type and percentage shown here
    // can't disagree.
    LabelTypeMulch.SetCaption(MulchTypeText(MulchTypeOfEffect(m.OffSeasonMulchEffect)));
    // One covered side is enough: 0 before and 40 after still shows the group; with 0 on both
    // sides there is no mulch to describe.
    GroupTypeMulch.Visible = m.MulchCoverBefore > 0 || m.MulchCoverAfter > 0;
    // Both sides share one mulch effect; the results differ only through the cover of each side.
    LabelReductionBeforeValue.SetCaption(MulchReductionText(m.OffSeasonMulchEffect, m.MulchCoverBefore));
    LabelReductionAfterValue.SetCaption(MulchReductionText(m.OffSeasonMulchEffect, m.MulchCoverAfter));

    LabelWettedValue.SetCaption(std::to_string(ProgramSettings.WettedSurfaceOffSeason));
    GaugeWet.SetProgress(ProgramSettings.WettedSurfaceOffSeason);

    LabelECwPreValue.SetCaption(WithoutBlanks(rt::FormatReal(IrriECwBeforeSeason, 6, 1)));
    LabelECwPostValue.SetCaption(WithoutBlanks(rt::FormatReal(IrriECwAfterSeason, 6, 1)));
    // The class is worked out from the full value, not from the text rounded to one decimal above.
    LabelClassPreValue.SetCaption(" " + WaterClassText(IrrigationWaterClass(IrriECwBeforeSeason)) + " ");
    LabelClassPostValue.SetCaption(" " + WaterClassText(IrrigationWaterClass(IrriECwAfterSeason)) + " ");

    const std::string cropFirst = rt::Trim(DayNumberToText(Crop.FirstCropDay));
    const std::string cropLast = rt::Trim(DayNumberToText(Crop.LastCropDay));
    // Both pages show the same two dates: they bound the green bar of the cropping period, not the
    // off-season period of the page.
    for (ui::Edit* e : {&EditFromBefore, &EditFromAfter})
        e->SetText(cropFirst);
    for (ui::Edit* e : {&EditToBefore, &EditToAfter})
        e->SetText(cropLast);
    // The argument selects the side: true for before the cropping period, false for after it. The
    // grids below follow the same convention.
    LabelDay1Before.SetCaption(OffSeasonDay1Text(true));
    LabelDayNBefore.SetCaption(OffSeasonDayNText(true));
    LabelDay1After.SetCaption(OffSeasonDay1Text(false));
    LabelDayNAfter.SetCaption(OffSeasonDayNText(false));

    FillOffSeasonEventGrid(BeforeGrid, true);
    FillOffSeasonEventGrid(AfterGrid, false);
    // Row 0 is the fixed header, so 1 is the first row of events.
    for (ui::StringGrid* g : {&BeforeGrid, &AfterGrid})
        g->SetRow(1);

    const bool before = OffSeasonBeforeShown();
    const bool after = OffSeasonAfterShown();
    TabSheetBefore.TabVisible = before;
    TabSheetAfter.TabVisible = after;
    // The page before is preferred: it opens when its tab is shown, and also when neither is. The
    // page after opens only when it alone is shown.
    PageControlEvents.SetActivePage(before || !after ? &TabSheetBefore : &TabSheetAfter);

    // The window starts on the description whichever page was open last, with the focus on OK so
    // that the keyboard can close it at once.
    PageControlOff.SetActivePage(&TabSheetDescription);
    OKButton.SetFocus();
}
