// The yield potential of the production sheet laid out as a flowchart: the green canopy of the cycle, the
// transpiration it gives with KcTr,x and its ageing, the biomass of WP* adjusted to the CO2 of the
// cycle, and the yield of the reference harvest index.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "crop_annual/CropProduction.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <string>

namespace {

// Shows how the yield potential comes about as four boxes joined by arrows, in the place of the
// production summary. The layout is built once; opening the flowchart, changing the language or
// returning to the production sheet while it is open recalculates its texts from the crop in Work.
// A hidden flowchart is not kept up to date, so it is always filled before it is shown. Numbers
// are formatted to a fixed width and then trimmed, so that they fit inside running text.
std::string Number(double v, int width, int decimals) {
    return rt::Trim(rt::FormatReal(v, width, decimals));
}

} // namespace

void TCropPlusMenu::BuildYieldFlowchart() {
    // The flowchart takes the place of the production summary; one button opens it, the other, in the
    // same place, gives the summary back.
    BitBtnDetails.SetBounds(GroupBoxProduction.Left + GroupBoxProduction.Width - 180,
                            GroupBoxProduction.Top - 34, 180, 28);
    // Shares the bounds of the opening button, which works because ShowYieldFlowchart leaves only
    // one of the two visible.
    BitBtnDetailsClose.SetBounds(BitBtnDetails.Left, BitBtnDetails.Top, BitBtnDetails.Width,
                                 BitBtnDetails.Height);
    BitBtnDetailsClose.Visible = false;
    PanelDetails.SetBounds(GroupBoxProduction.Left, GroupBoxProduction.Top, GroupBoxProduction.Width,
                           GroupBoxProduction.Height);
    PanelDetails.BevelOuter = ui::bvNone;
    PanelDetails.Visible = false;
    // Four boxes leave three gaps. A panel 960 wide gives (960 - 54) / 4 = 226 for each box, the
    // half pixel being dropped, and the boxes start at 0, 244, 488 and 732.
    const int gap = 18, boxWidth = (PanelDetails.Width - 3 * gap) / 4, boxHeight = PanelDetails.Height;
    ui::GroupBox* boxes[] = {&GroupBoxCC, &GroupBoxTr, &GroupBoxB, &GroupBoxY};
    ui::Label* arrows[] = {&LabelArrow1, &LabelArrow2, &LabelArrow3};
    for (int i = 0; i < 4; ++i) {
        const int left = i * (boxWidth + gap);
        boxes[i]->SetBounds(left, 0, boxWidth, boxHeight);
        // There is one arrow fewer than there are boxes; without this test the last turn would
        // read past the end of arrows.
        if (i < 3) {
            arrows[i]->SetBounds(left + boxWidth, boxHeight / 2 - 12, gap, 24);
            arrows[i]->AutoSize = false;
            arrows[i]->Alignment = ui::taCenter;
            arrows[i]->Font.Size = 12;
            arrows[i]->Font.Style = ui::fsBold;
            arrows[i]->Font.Color = ui::clNavy;
            arrows[i]->SetCaption("→");
        }
    }
    const int inner = boxWidth - 16;
    // Width and height 0 leave the size to the caption, which the display relies on when it places
    // labels by their Width.
    auto line = [](ui::Label& l, int top) { l.SetBounds(8, top, 0, 0); };
    // For texts too long for the box: the width is fixed to the inside of the box and the height
    // leaves room for the text to wrap.
    auto lines = [inner](ui::Label& l, int top) {
        l.SetBounds(8, top, inner, 32);
        l.AutoSize = false;
        l.WordWrap = true;
    };
    ImageCopyCCBis.SetBounds(8, 22, inner, 68);
    line(LabelCycleDay1, 94);
    // Starts at the same place as the first day; DisplayYieldFlowchart moves it to the right edge
    // once its text, and so its width, is known.
    line(LabelCycleDayN, 94);
    line(LabelCycleLengthBis, 118);
    line(LabelKcx, 24);
    LabelKc.SetBounds(56, 24, 0, 0);
    line(LabelMicroAdv, 46);
    line(LabelAgeing2, 68);
    line(LabelSumTrBis, 96);
    line(LabelTrETo, 118);
    lines(LabelWPrefBis, 22);
    lines(LabelWPadjBis, 56);
    lines(LabelWpadjCO2, 90);
    line(LabelBpotbis, 124);
    lines(LabelHIrefChart, 22);
    line(LabelYdrybis, 58);
    lines(LabelDryMatterBis, 82);
    line(LabelYfreshbis, 118);
    for (ui::Label* l : {&LabelTrETo, &LabelBpotbis, &LabelYdrybis, &LabelYfreshbis})
        l->Font.Style = ui::fsBold;
    BitBtnDetails.OnClick = [this](ui::Control&) { ShowYieldFlowchart(true); };
    BitBtnDetailsClose.OnClick = [this](ui::Control&) { ShowYieldFlowchart(false); };
    // What other sheets changed reaches the flowchart when its sheet is shown again.
    const auto pageChange = CropPages.OnChange;
    CropPages.OnChange = [this, pageChange](ui::Control& s) {
        // The handler that was there before is kept and runs first; replacing it outright would
        // lose what it does on a page change. The test skips it if none was set.
        if (pageChange) pageChange(s);
        // The recalculation is limited to an open flowchart on the sheet being shown, so that
        // other page changes do not pay for it.
        if (CropPages.ActivePage() == &ProductionSheet && PanelDetails.Visible) DisplayYieldFlowchart();
    };
}

// Swaps the summary and the flowchart. The texts are filled before the panel appears, since the
// crop may have changed while it was hidden.
void TCropPlusMenu::ShowYieldFlowchart(bool show) {
    if (show) DisplayYieldFlowchart();
    PanelDetails.Visible = show;
    GroupBoxProduction.Visible = !show;
    BitBtnDetails.Visible = !show;
    BitBtnDetailsClose.Visible = show;
}

void TCropPlusMenu::SetYieldFlowchartCaptions() {
    BitBtnDetails.SetCaption(LangText("flowchart", "organigramme"));
    BitBtnDetailsClose.SetCaption(LangText("Close flowchart", "Fermer organigramme"));
    GroupBoxCC.SetCaption(LangText(" 1. Green Canopy Cover (CC) ", " 1. Couverture végétale verte (CC) "));
    GroupBoxTr.SetCaption(LangText(" 2. Crop transpiration (Tr) ", " 2. Transpiration (Tr) "));
    GroupBoxB.SetCaption(LangText(" 3. dry Biomass (B) ", " 3. Biomasse sèche (B) "));
    GroupBoxY.SetCaption(LangText(" 4. Yield (Y) ", " 4. Rendement (Y) "));
    LabelKcx.SetCaption("KcTr,x");
    LabelMicroAdv.SetCaption(LangText(" micro-advective effects", " effets micro-advectifs"));
    LabelSumTrBis.SetCaption(LangText("Sum(Tr/ETo) =", "Somme(Tr/ETo) ="));
    // The texts that contain values are put together in DisplayYieldFlowchart, so an open
    // flowchart must be filled again to change language; a closed one gets the new language when
    // it is opened.
    if (PanelDetails.Visible) DisplayYieldFlowchart();
}

// Fills the boxes in two steps: first what can be read directly from the crop, then the results of
// the production calculation. If the calculation fails, the first part is still shown.
void TCropPlusMenu::DisplayYieldFlowchart() {
    const rep_Crop c = StoredPerennialCrop(Work, ControlStates());
    const int first = c.FirstCropDay, last = c.FirstCropDay + c.DaysToMaturity - 1;
    int d, m, year;
    DayNumberToDate(first, d, m, year);
    LabelCycleDay1.SetCaption(rt::Trim(DayNumberToText(first)));
    LabelCycleDayN.SetCaption(rt::Trim(DayNumberToText(last)));
    // Aligns the last day with the right edge of the plot. The caption has to be set before,
    // because the width used here follows from it.
    LabelCycleDayN.Left = ImageCopyCCBis.Left + ImageCopyCCBis.Width - LabelCycleDayN.Width;
    LabelCycleLengthBis.SetCaption(std::string(LangText("Crop cycle: ", "Cycle de la culture : ")) +
                                   rt::IntToStr(c.DaysToMaturity) + LangText(" days", " jours"));
    // Copies the canopy plot as ImageCC holds it at this moment, fitted to the smaller image; it
    // is not drawn anew, so ImageCC has to be up to date first.
    ImageCopyCCBis.Canvas.CopyRect({0, 0, ImageCopyCCBis.Width, ImageCopyCCBis.Height}, ImageCC.Canvas,
                                   {0, 0, ImageCC.Width, ImageCC.Height});
    LabelKc.SetCaption("= " + Number(c.KcTrx, 5, 2));
    LabelKc.Left = LabelKcx.Left + LabelKcx.Width + 4;
    LabelAgeing2.SetCaption(std::string(LangText("ageing (", "veillissement (")) +
                            Number(c.KcAgeingDecline, 6, 2) + LangText(" %/day) ", " %/jour) "));
    LabelWPrefBis.SetCaption(std::string(LangText(" WP*(reference) = ", " WP*(de référence) = ")) +
                             Number(c.WPStar, 4, 1) + LangText(" g/m2 at year 2000", " g/m2 à l'an 2000"));
    // The year is that of the first day, so a cycle running into the next year is labelled with
    // the year it starts in. A start in 1901 is captioned as not adjusted.
    LabelWpadjCO2.SetCaption(year != 1901
                                 ? std::string(LangText("adjusted to CO2 concentration (year: ",
                                                        "ajustée à la concentration de CO2 (année: ")) +
                                       rt::Trim(rt::FormatInt(year, 4)) + ") "
                                 : std::string(LangText(" not adjusted to CO2 concentration ",
                                                        " pas ajustée à la concentration de CO2 ")));
    LabelHIrefChart.SetCaption(
        std::string(LangText(" Reference Harvest Index (", " Indice de récolte de référence (")) +
        rt::Trim(rt::FormatInt(c.HIo, 4)) + " %) ");
    // A dry matter content of 0 or less counts as not specified.
    LabelDryMatterBis.SetCaption(
        c.FreshYieldDryMatter > 0
            ? std::string(LangText(" Dry matter content (", " Teneur en matière sèche (")) +
                  rt::Trim(rt::FormatInt(c.FreshYieldDryMatter, 4)) + " %) "
            : std::string(LangText(" Dry matter content (not specified) ",
                                   " Teneur en matière sèche (non précisée) ")));
    CropProductionSummary s;
    try {
        s = SummarizeProduction(c, Work.TminDefault, Work.TmaxDefault);
    } catch (const rt::InOutError&) {
        // A degree-day crop whose temperatures cannot be read: the canopy and the coefficients only.
        for (ui::Label* l : {&LabelTrETo, &LabelWPadjBis, &LabelBpotbis, &LabelYdrybis, &LabelYfreshbis})
            l->SetCaption("...");
        return;
    }
    LabelTrETo.SetCaption(Number(s.SumKcTr, 5, 2));
    LabelWPadjBis.SetCaption(
        std::string(LangText(" Biomass water productivity (", " Productivité de l'eau de la biomasse (")) +
        Number(s.WPAdjusted, 4, 1) + " g/m2) ");
    const char* tonHa = LangText(" ton/ha", " tonne/ha");
    LabelBpotbis.SetCaption("B = " + Number(s.Biomass, 4, 1) + tonHa);
    LabelYdrybis.SetCaption(std::string(LangText("Y dry = ", "Y sec = ")) + Number(s.DryYield, 4, 1) + tonHa);
    // A negative fresh yield means there is none to show and gives dots, while a yield of 0 is a
    // result and is shown as 0.0.
    LabelYfreshbis.SetCaption(std::string(LangText("Y fresh = ", "Y frais = ")) +
                              (s.FreshYield >= 0 ? Number(s.FreshYield, 4, 1) + tonHa : std::string("...")));
}
