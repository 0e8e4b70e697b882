// The weed management page of the field management editor: the relative cover of weeds at canopy
// closure and its change in mid-season, the expansion of the canopy by weeds (a shape factor, set from a
// class, the rise of CCx, the total cover observed or typed), and the previews: the canopy of crop and
// weeds, the relative biomass and, for forage crops, the weeds in a year of a self-thinning stand.
#include "core/CropFile.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/ValidatedInput.h"
#include "management/WeedShapeEstimate.h"
#include "management/windows/FieldDrawings.h"
#include "management/windows/FieldPanels.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/ManagementUnitInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

using management_input::OnLeaveOrEnter;
using management_input::ReadTypedReal;
using management_input::ShowsOnClick;

// ---------------------------------------------------------------------------------------------------
// Layout and wiring
// ---------------------------------------------------------------------------------------------------

WeedCanopyLegend TManagementMenu::CanopyLegend() {
    // The members are given by position. SelfThinningLegend must name its matching controls in the
    // same order, because layout, captions and visibility of both legends are handled by the same
    // three helpers.
    return {GroupBoxLegendCC, LabelLegendTotal, ShapeRefWeed4,   LabelLegendTotalSF, ShapeLegendWeeds,
            LabelLegendWeeds, ShapeLegendCrop,  LabelLegendCrop, ShapeRefWeed2,      LabelLegendNoWeeds};
}

// The same set of roles for the legend that opens over the self-thinning chart, so the two legends
// cannot drift apart in wording or in what they show.
WeedCanopyLegend TManagementMenu::SelfThinningLegend() {
    return {GroupBoxCCWeedST, LabelSTTotal, ShapeSTTotalSF, PanelCaptionWeedSFBis, ShapeSTWeeds,
            LabelSTWeeds,     ShapeSTCrop,  LabelSTCrop,    ShapeSTNoWeeds,        LabelSTNoWeeds};
}

// Has to run before SetWeedCaptions, which writes into items by index: the lists get their full
// number of blank items here.
void TManagementMenu::BuildWeedPage() {
    LabelWeedTitle.SetBounds(24, 10, 150, 20);
    LabelWeedClass.SetBounds(180, 10, 96, 20);
    ComboBoxTypeWeed.SetBounds(280, 6, 180, 24);
    ComboBoxTypeWeed.Style = ui::csDropDownList;
    // Seven items, one for each result 0 to 6 of WeedCoverClass and for each entry of the cover
    // table in ComboBoxTypeWeedChange. These counts have to change together.
    ComboBoxTypeWeed.Items.assign(7, "");
    PanelWeedSFstress.SetBounds(480, 4, 262, 76);
    LabelLimitedSF.SetBounds(6, 4, 250, 18);
    LabelRestricted.SetBounds(6, 26, 250, 18);
    CCxWandCC.SetBounds(6, 50, 120, 18);
    LabelRC.SetBounds(24, 38, 340, 36);
    LabelRC.AutoSize = false;
    EditRC.SetBounds(370, 42, 60, 24);
    SpinButtonWeedRC.SetBounds(432, 42, 18, 24);
    LabelRCPercent.SetBounds(456, 46, 20, 20);
    // The mid-season change on the left under the cover at closure, the expansion of the canopy on the
    // right under the fertility limit; both only with weeds.
    PanelDeltaRC.SetBounds(16, 80, 460, 76);
    LabelMidSeason.SetBounds(8, 8, 200, 20);
    ComboBoxDeltaRC.SetBounds(214, 4, 200, 24);
    ComboBoxDeltaRC.Style = ui::csDropDownList;
    // Three items for a falling, constant and rising cover. ComboBoxDeltaRCChange calculates the
    // change from the item's position.
    ComboBoxDeltaRC.Items.assign(3, "");
    LabelRCmid.SetBounds(8, 44, 340, 20);
    EditRCmid.SetBounds(354, 40, 60, 24);
    SpinButtonDeltaRC.SetBounds(416, 40, 18, 24);
    LabelRCmidPercent.SetBounds(440, 44, 16, 20);
    LabelWeedBiomass.SetBounds(24, 170, 440, 20);
    PanelExpansionCCx.SetBounds(480, 80, 262, 118);
    LabelExpansion.SetBounds(6, 2, 250, 36);
    LabelExpansion.AutoSize = false;
    LabelExpansionSF.SetBounds(6, 38, 250, 18);
    LabelExpansionSF.AutoSize = false;
    ComboBoxCCexpansion.SetBounds(6, 58, 190, 24);
    ComboBoxCCexpansion.Style = ui::csDropDownList;
    // Five items, matched by position to the shapes in ComboBoxCCexpansionChange and to the
    // results of WeedShapeClass.
    ComboBoxCCexpansion.Items.assign(5, "");
    EditRiseinCCx.SetBounds(6, 88, 60, 24);
    SpinRiseInCCx.SetBounds(68, 88, 18, 24);
    LabelRisePercent.SetBounds(92, 92, 20, 20);
    BitBtnfShape.SetBounds(146, 86, 110, 28);

    PageControlWeed.SetBounds(8, 200, 740, 272);
    for (ui::TabSheet* tab : {&TabSheetCCweed, &TabSheetBweed, &TabSheetSelfTh})
        tab->SetBounds(4, 24, 732, 244);
    ChartWeed.SetBounds(8, 6, 520, 200);
    ChartWeedStages.SetBounds(8, 208, 520, 22);
    GroupBoxLegendCC.SetBounds(540, 6, 184, 224);
    LayOutWeedCanopyLegend(CanopyLegend(), 140, 10, 116);
    PanelfShape.SetBounds(192, 6, 336, 216);
    // Hidden until BitBtnfShapeClick opens it; ShowWeeds closes it again when the weeds are gone.
    PanelfShape.Visible = false;
    GroupBoxUnlimitedSF.SetBounds(6, 4, 324, 112);
    LabelNoWeedsWF.SetBounds(10, 24, 200, 18);
    LabelCCxWF.SetBounds(214, 24, 100, 18);
    LabelCCxTot.SetBounds(10, 56, 200, 18);
    LabelCCxTotWeeds.SetBounds(10, 76, 200, 18);
    EditCCxTot.SetBounds(214, 62, 64, 24);
    SpinButtonCCxTot.SetBounds(280, 62, 18, 24);
    LabelCCxTotPercent.SetBounds(302, 66, 16, 18);
    for (ui::Label* l : {&LabelNoWeedsWF, &LabelCCxWF, &LabelCCxTot, &LabelCCxTotWeeds})
        l->AutoSize = false;
    ShapeButton.SetBounds(6, 124, 150, 28);
    BitBtnClosefShape.SetBounds(230, 124, 100, 28);
    GroupBoxShape.SetBounds(6, 158, 324, 54);
    // The shape factor itself is a second step inside the estimate panel, opened and closed by its
    // own two buttons.
    GroupBoxShape.Visible = false;
    EditShapeFweed.SetBounds(10, 22, 80, 24);
    CloseShapeButton.SetBounds(220, 20, 96, 28);

    LabelBrelative.SetBounds(12, 4, 80, 18);
    GaugeBsfW.SetBounds(20, 24, 50, 200);
    GaugeBsfW.Kind = ui::gkVerticalBar;
    GaugeBsfW.ForeColor = ui::clGreen;
    GaugeBsfW.BackColor = ui::clSilver;
    // Starts hidden and with no height at the top of the gauge. ShowWeedStress hands gauge and
    // panel together to ShowWeedBiomassGauge with the two biomass figures.
    PanelBweed.SetBounds(20, 24, 50, 0);
    PanelBweed.Brush.Color = ui::clLime;
    PanelBweed.Pen.Color = ui::clLime;
    PanelBweed.Visible = false;
    LabelBrelWeeds.SetBounds(76, 0, 236, 14);
    LabelBrelSF.SetBounds(76, 0, 236, 14);
    LabelBrelSF.Visible = false;
    // The dotted titles take the width of the page beside the marker; each value is right under the end
    // of its dots.
    LabelConstraints.SetBounds(316, 24, 300, 18);
    LabelRCweedsTitle.SetBounds(316, 50, 408, 18);
    LabelRCweeds.SetBounds(584, 70, 140, 18);
    LabelSFTitle.SetBounds(316, 100, 408, 18);
    LabelSF2.SetBounds(584, 120, 140, 18);
    // The fixed widths must hold for the alignment: the titles end at 316 + 408 = 724 and the
    // values at 584 + 140 = 724, so a right-justified value finishes under the last dot.
    for (ui::Label* l : {&LabelRCweedsTitle, &LabelSFTitle, &LabelRCweeds, &LabelSF2})
        l->AutoSize = false;
    LabelRCweeds.Alignment = LabelSF2.Alignment = ui::taRightJustify;

    ImageCC4.SetBounds(8, 6, 470, 200);
    ChartCCStages4.SetBounds(8, 208, 470, 22);
    GroupBoxPlotYear.SetBounds(490, 6, 234, 60);
    LabelYearSelfTh.SetBounds(10, 26, 80, 20);
    EditYearSelfTh.SetBounds(96, 22, 50, 24);
    SpinButtonYearSelfTh.SetBounds(148, 22, 18, 24);
    GroupBoxOpenSpots.SetBounds(490, 76, 234, 104);
    LabelWeedAdj.SetBounds(10, 22, 214, 20);
    EditWeedAdj.SetBounds(10, 44, 60, 24);
    SpinButtonWeedAdj.SetBounds(72, 44, 18, 24);
    LabelWeedAdjPercent.SetBounds(96, 48, 20, 20);
    ComboBoxReplacement.SetBounds(10, 72, 150, 24);
    ComboBoxReplacement.Style = ui::csDropDownList;
    ComboBoxReplacement.Items.assign(5, "");
    BitBtnLegendST.SetBounds(490, 196, 110, 28);
    PanelLegendST.SetBounds(286, 4, 196, 234);
    PanelLegendST.BevelOuter = ui::bvNone;
    // The legend lies over the right part of the chart, so it stays hidden until its button asks
    // for it.
    PanelLegendST.Visible = false;
    GroupBoxCCWeedST.SetBounds(2, 0, 192, 232);
    LayOutWeedCanopyLegend(SelfThinningLegend(), 146, 10, 116);
    BitBtnCloseST.SetBounds(96, 196, 86, 28);
}

// Each control leads to the smallest refresh that covers what it can affect: a new cover may also
// force a new shape, most other values need ShowWeeds, and the year of the stand needs only its
// own chart.
void TManagementMenu::WireWeedPage() {
    ComboBoxTypeWeed.OnChange = [this](ui::Control&) { ComboBoxTypeWeedChange(); };
    WireField(EditRC, &SpinButtonWeedRC, &TManagementMenu::WeedCoverChanged);
    ComboBoxDeltaRC.OnChange = [this](ui::Control&) { ComboBoxDeltaRCChange(); };
    WireField(EditRCmid, &SpinButtonDeltaRC, &TManagementMenu::ShowWeeds);
    ComboBoxCCexpansion.OnChange = [this](ui::Control&) { ComboBoxCCexpansionChange(); };
    WireField(EditRiseinCCx, &SpinRiseInCCx, &TManagementMenu::WeedShapeChanged);
    BitBtnfShape.OnClick = [this](ui::Control&) { BitBtnfShapeClick(); };
    ShowsOnClick(BitBtnClosefShape, PanelfShape, false);
    // The total cover is not a value held in Work: it is calculated from cover, CCx and shape.
    // Leaving the field and clicking its arrows therefore have handlers of their own, which turn
    // the total back into a shape.
    OnLeaveOrEnter(EditCCxTot, [this] { EditCCxTotExit(); });
    SpinButtonCCxTot.OnUpClick = [this](ui::Control&) { StepTotalCanopy(1); };
    SpinButtonCCxTot.OnDownClick = [this](ui::Control&) { StepTotalCanopy(-1); };
    ShowsOnClick(ShapeButton, GroupBoxShape, true);
    ShowsOnClick(CloseShapeButton, GroupBoxShape, false);
    OnLeaveOrEnter(EditShapeFweed, [this] { EditShapeFweedExit(); });
    // The year affects no value and no other chart of the page, so the full refresh is not needed.
    WireField(EditYearSelfTh, &SpinButtonYearSelfTh, &TManagementMenu::PlotSelfThinningWeeds);
    WireField(EditWeedAdj, &SpinButtonWeedAdj, &TManagementMenu::ShowWeeds);
    ComboBoxReplacement.OnChange = [this](ui::Control&) { ComboBoxReplacementChange(); };
    ShowsOnClick(BitBtnLegendST, PanelLegendST, true);
    ShowsOnClick(BitBtnCloseST, PanelLegendST, false);
}

void TManagementMenu::SetWeedCaptions() {
    LabelWeedTitle.SetCaption(LangText(" Weed management   ", " Mauvaises herbes   "));
    LabelWeedClass.SetCaption(LangText(" Management  ", " Gestion  "));
    const char* expansionEN[] = {" very strong", " strong", " moderate", " weak", " none to very weak"};
    const char* expansionFR[] = {" très forte", " forte", " modérée", " faible", "aucune à très faible"};
    const char* replacementEN[] = {" fully", " strongly", " moderately", " weakly", "hardly to none"};
    const char* replacementFR[] = {" pleinement", " fortement", " modérément", " faiblement",
                                   "(presque) rien"};
    // Position carries the meaning here: item 0 is the strongest expansion or the fullest takeover
    // and item 4 the weakest, the order the class functions return and the handlers expect.
    for (int i = 0; i < 5; ++i) {
        ComboBoxCCexpansion.Items[i] = LangText(expansionEN[i], expansionFR[i]);
        ComboBoxReplacement.Items[i] = LangText(replacementEN[i], replacementFR[i]);
    }
    BitBtnfShape.SetCaption(LangText("estimate", "estimer"));
    LabelYearSelfTh.SetCaption(LangText("Year ....", "Année ...."));
    BitBtnClosefShape.SetCaption(LangText("Close", "Fermer"));
    GroupBoxUnlimitedSF.SetCaption(
        LangText(" unlimited soil fertiltiy ", " fertilité du sol non limitante "));
    LabelNoWeedsWF.SetCaption(LangText(" no weed infestation", " sans mauvaises herbes"));
    LabelCCxTot.SetCaption(LangText(" total CC in mid-season ", " CC totale en mi-saison "));
    LabelCCxTotWeeds.SetCaption(LangText(" crop and weeds", " culture et herbes"));
    LabelCCxTotPercent.SetCaption("%");
    ShapeButton.SetCaption(LangText("Shape factor", "Facteur de forme"));
    GroupBoxShape.SetCaption(LangText(" Shape factor ", " Facteur de forme "));
    CloseShapeButton.SetCaption(LangText("close", "fermer"));
    const char* weedEN[] = {" perfect",     " very good", " good",     " moderate",
                            " fairly poor", " poor",      " very poor"};
    const char* weedFR[] = {" parfaite",       " très bonne", " bonne",        " modérée",
                            " assez mauvaise", " mauvaise",   " très mauvaise"};
    for (int i = 0; i < 7; ++i)
        ComboBoxTypeWeed.Items[i] = LangText(weedEN[i], weedFR[i]);
    // This list is replaced as a whole. Its order, down, none, up, is what ComboBoxDeltaRCChange
    // turns into -75, 0 and 75.
    ComboBoxDeltaRC.Items = {LangText("  decrease of RC", "  RC diminue"),
                             LangText(" no change of RC", " RC constante"),
                             LangText("  increase of RC", "  RC augmente")};
    LabelLimitedSF.SetCaption(LangText(" limited soil fertility ", " fertilité du sol limitée "));
    LabelRestricted.SetCaption(
        LangText(" total CC (crop and weeds): restricted to ", " CC totale (culture et herbes): limitée à "));
    LabelRC.SetCaption(LangText("Relative cover (RC) of weeds in season\nat canopy closure ",
                                "Couverture relative (RC) des herbes en saison\nà la fermeture du couvert "));
    LabelRCmid.SetCaption(LangText("at end of season ", "en fin de saison "));
    LabelMidSeason.SetCaption(LangText(" in mid-season ", " en mi-saison "));
    LabelExpansion.SetCaption(LangText("Expansion of CC \ndue to weed infestation ",
                                       "Expansion du CC \ndue aux mauvaises herbes "));
    LabelExpansionSF.SetCaption(LangText(" unlimited soil fertility ", " fertilité du sol non limitante "));
    LabelWeedAdj.SetCaption(LangText("taken over by weeds ", "pris par les mauvaises herbes "));
    GroupBoxOpenSpots.SetCaption(LangText(" open spots ", " espaces ouverts "));
    GroupBoxPlotYear.SetCaption(LangText(" Plot ", " Graphique "));
    TabSheetCCweed.SetCaption(LangText(" Canopy cover ", " Couverture "));
    SetWeedCanopyLegendCaptions(CanopyLegend());
    SetWeedCanopyLegendCaptions(SelfThinningLegend());
    BitBtnLegendST.SetCaption(LangText("legend", "légende"));
    BitBtnCloseST.SetCaption(LangText("close", "fermer"));
    TabSheetBweed.SetCaption(LangText(" Biomass  ", " Biomasse  "));
    TabSheetSelfTh.SetCaption(LangText(" Effect of self-thinning  ", " Effet de l'auto-éclaircissage  "));
    LabelBrelative.SetCaption(LangText(" Brelative ", " Biomasse rel. "));
    LabelConstraints.SetCaption(LangText(" constraints : ", " contraintes : "));
    LabelRCweedsTitle.SetCaption(LangText("relative cover of weeds ..................................",
                                          "couverture relative des herbes ..................."));
    LabelSFTitle.SetCaption(LangText("soil fertility stress .............................................",
                                     "stress de fertilité du sol ..............................."));
    LabelRisePercent.SetCaption("%");
    for (ui::Label* l : {&LabelRCPercent, &LabelRCmidPercent, &LabelWeedAdjPercent})
        l->SetCaption("%");
}

// ---------------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------------

namespace {

// The class each weed list shows for a value: the lists are set by them, and a value held is given back
// by the class it shows.
int WeedCoverClass(double Cover) {
    // The cover is cut to a whole number, then classed by tens: 0 gives class 0, 1 to 9 class 1,
    // 10 to 19 class 2, up to 40 to 49 in class 5, and 50 or more class 6. Each default of
    // ComboBoxTypeWeedChange falls back in its own class: 5 in 1, 45 in 5, 75 in 6.
    const int rc = static_cast<int>(Cover);
    return rc < 1 ? 0 : rc >= 50 ? 6 : rc / 10 + 1;
}

// Only the sign counts, so a change of -10 and one of -75 show the same item.
int WeedChangeClass(double Change) {
    return Change < 0 ? 0 : Change == 0 ? 1 : 2;
}

// The limits separate the defaults of ComboBoxCCexpansionChange: -10 gives class 0, -4 class 1,
// -0.01 class 2, 2 class 3 and 100 class 4. If a default moved across a limit, the list would jump
// to another item after the pick.
int WeedShapeClass(double s) {
    return s < -7.49 ? 0 : s < -0.99 ? 1 : s < 1 ? 2 : s < 3 ? 3 : 4;
}

// The order is reversed, from a full takeover to none: 100 gives class 0, 75 class 1, 50 class 2,
// 25 class 3 and 0 class 4. Values between the defaults count too, so 94 is still class 1.
int WeedReplacementClass(double Replacement) {
    const int r = static_cast<int>(Replacement);
    return r >= 95 ? 0 : r >= 61 ? 1 : r >= 40 ? 2 : r >= 6 ? 3 : 4;
}

} // namespace

// Call it before the pick, with the list's present value. It decides whether the change of weed
// cover is remembered anew, kept as remembered, or forgotten, by comparing the present values with
// those the last pick left behind.
void TManagementMenu::HoldWeedChangeWith(const ui::ComboBox& List, double Current) {
    const HeldClassValue& h = heldClassValues_[&List];
    HeldWeedChange& c = weedChangeHeldWith_[&List];
    if (!h.Picked || *h.Picked != Current)
        c.Held = Work.WeedChange; // the list's value is held anew, with the change that goes with it
    else if (Work.WeedChange != c.Picked)
        c.Held.reset(); // changed since the last pick: what the user set stays
}

// The second half of the pair, called after the pick. When the list has returned to the value
// held, the change that belonged to it comes back as well. With a shape of 2.5 and a change of 20,
// trying another class may raise the change; picking the class of 2.5 again restores both.
void TManagementMenu::GiveBackWeedChangeWith(const ui::ComboBox& List, double Picked) {
    const HeldClassValue& h = heldClassValues_[&List];
    const HeldWeedChange& c = weedChangeHeldWith_[&List];
    if (c.Held && h.Held && *h.Held == Picked) Work.WeedChange = *c.Held;
}

// A pick can disturb two linked values: a cover of 0 clears the change, and a denser cover may
// flatten the shape. Both are remembered so that trying classes loses nothing. With a cover of 12
// and a change of 30, picking "perfect" gives 0 and 0, and picking "good" afterwards brings back
// 12 and 30.
void TManagementMenu::ComboBoxTypeWeedChange() {
    static constexpr int cover[] = {0, 5, 15, 25, 35, 45, 75};
    const int item = ComboBoxTypeWeed.ItemIndex();
    if (item < 0 || item > 6) return;
    const WeedLinks now{Work.WeedChange, Work.WeedShape};
    // The record is a reference on purpose: Picked is compared before the new pick, and Held is
    // read after PickedClassValue has run.
    const HeldClassValue& h = heldClassValues_[&ComboBoxTypeWeed];
    if (!h.Picked || *h.Picked != Work.WeedCover)
        weedLinksHeld_ = now; // the cover is held anew, with the change and shape that go with it
    else if (now != weedLinksPicked_)
        weedLinksHeld_.reset(); // changed since the last pick: what the user set stays
    Work.WeedCover =
        static_cast<int>(PickedClassValue(ComboBoxTypeWeed, Work.WeedCover, cover[item], WeedCoverClass));
    // The linked values return before WeedCoverChanged, so its checks apply to the restored pair
    // and not to what the class tried in between had left.
    if (weedLinksHeld_ && h.Held && *h.Held == Work.WeedCover) {
        Work.WeedChange = weedLinksHeld_->Change;
        Work.WeedShape = weedLinksHeld_->Shape;
    }
    WeedCoverChanged();
    // Taken last, because WeedCoverChanged may itself move the change and the shape. Recorded
    // earlier, those adjustments would look like edits by the user at the next pick, and the held
    // values would be dropped.
    weedLinksPicked_ = WeedLinks{Work.WeedChange, Work.WeedShape};
}

void TManagementMenu::ComboBoxDeltaRCChange() {
    const int item = ComboBoxDeltaRC.ItemIndex();
    // Without weeds there is no cover to change, and the limit below divides by the cover.
    if (item < 0 || item > 2 || Work.WeedCover <= 0) return;
    // The change is a percentage of the cover at closure: a cover of 20 ends at 5, 20 or 35. With
    // a cover of 75, an increase of 75 % would end at 131, so the change becomes 33, the whole
    // part of 33.3, which ends at 99.75.
    int change = 75 * (item - 1);
    // The cover at the end of the season cannot pass full cover.
    if (rt::Round((1.0 + change / 100.0) * Work.WeedCover) > 100)
        change = static_cast<int>(std::floor((100.0 / Work.WeedCover - 1.0) * 100.0));
    // The result may be the value held for this class instead of the default, so a change the user
    // typed is not lost by looking at another item.
    Work.WeedChange =
        static_cast<int>(PickedClassValue(ComboBoxDeltaRC, Work.WeedChange, change, WeedChangeClass));
    ShowWeeds();
    // The range of the cover at the end may move the change picked: that is the change the pick left.
    heldClassValues_[&ComboBoxDeltaRC].Picked = Work.WeedChange;
}

void TManagementMenu::ComboBoxCCexpansionChange() {
    // From very steep to nearly flat, in the order of the list's items. The first entries may be
    // steeper than this crop and cover allow, which LimitWeedShape corrects after the pick.
    static constexpr double shape[] = {-10.0, -4.0, -0.01, 2.0, 100.0};
    const int item = ComboBoxCCexpansion.ItemIndex();
    if (item < 0 || item > 4) return;
    // The order matters: remember the linked change, pick, give the change back if the old shape
    // returned, and only then limit the shape and refresh.
    HoldWeedChangeWith(ComboBoxCCexpansion, Work.WeedShape);
    Work.WeedShape = PickedClassValue(ComboBoxCCexpansion, Work.WeedShape, shape[item], WeedShapeClass);
    GiveBackWeedChangeWith(ComboBoxCCexpansion, Work.WeedShape);
    LimitWeedShape();
    // Called in any case, since LimitWeedShape rewrites the field only when it has altered the
    // shape.
    ShowWeedShape();
    ShowWeeds();
    // The shape the crop's share allows is the one the pick left.
    heldClassValues_[&ComboBoxCCexpansion].Picked = Work.WeedShape;
    // Read after ShowWeeds, which may have moved the change to keep the cover at the end in range.
    // That movement must not count as an edit by the user.
    weedChangeHeldWith_[&ComboBoxCCexpansion].Picked = Work.WeedChange;
}

// No limit moves the replacement after the pick and no other value hangs on it, so nothing has to
// be recorded afterwards as for the other three lists.
void TManagementMenu::ComboBoxReplacementChange() {
    static constexpr int replacement[] = {100, 75, 50, 25, 0};
    const int item = ComboBoxReplacement.ItemIndex();
    if (item < 0 || item > 4) return;
    Work.WeedReplacement = static_cast<int>(
        PickedClassValue(ComboBoxReplacement, Work.WeedReplacement, replacement[item], WeedReplacementClass));
    ShowWeeds();
}

// Gives the shape factor from typed text, with separate ranges for positive and negative shapes
// because values close to zero may not be typed.
void TManagementMenu::EditShapeFweedExit() {
    // The searches of the rise of CCx and of the total cover step by 0.01 and may land between -0.10 and
    // 0.10, where no value may be typed: leaving the field untouched keeps what they found.
    if (rt::Trim(EditShapeFweed.Text()) == rt::Trim(shapeShown_)) {
        // Work keeps the shape with all its decimals. A shape of -0.05 found by a search would
        // otherwise go into the range check below, whose negative range ends at -0.10.
        ShowWeeds();
        return;
    }
    double s = 1.0;
    if (!ReadTypedReal(EditShapeFweed.Text(), s)) s = 1.0;
    // A typed 0 is checked as a positive shape, against 0.10 to 100, and so is the 1.0 that stands
    // for unreadable text.
    if (s >= 0.0) {
        CheckRealRange(s, 5, 2, 0.10, 100.0, EditShapeFweed);
    } else {
        // No steeper than the crop's own share of the canopy allows.
        const double lowest =
            rt::Round(100.0 * std::min(LowestWeedShape(Work.WeedCover, Crop.CCx), -0.20)) / 100.0;
        // The lower end is never above -0.20, so the range stays open even if the crop's share
        // would allow less. It is rounded to hundredths, the two decimals the field shows, so the
        // limit itself can be typed.
        CheckRealRange(s, 5, 2, lowest, -0.10, EditShapeFweed);
    }
    // The shape is stored before the refresh, which rewrites the field and calculates everything
    // else from Work.
    Work.WeedShape = s;
    WeedShapeChanged();
}

// The total cover of crop and weeds in mid-season, typed or stepped, gives the shape factor.
void TManagementMenu::EditCCxTotExit() {
    // Unreadable text is replaced by the total of the present shape, so the search starts from the
    // situation already shown.
    double v = 0.0;
    if (!ReadTypedReal(EditCCxTot.Text(), v)) v = WeedTotalCanopy(Work.WeedCover, Crop.CCx, Work.WeedShape);
    Work.WeedShape = WeedShapeForTotalCanopy(Work.WeedCover, Crop.CCx, v);
    ShowWeedShape();
    // Written back from the shape that was found and not from the typed number: where no shape
    // gives the total asked for, the field shows the one reached.
    EditCCxTot.SetText(rt::FormatReal(WeedTotalCanopy(Work.WeedCover, Crop.CCx, Work.WeedShape), 6, 1));
    ShowWeeds();
}

// Starts from the shape in Work and not from the text in the field. Step is 1 for the upper arrow
// and -1 for the lower one.
void TManagementMenu::StepTotalCanopy(int Step) {
    Work.WeedShape = WeedShapeForTotalCanopyStep(Work.WeedCover, Crop.CCx, Work.WeedShape, Step);
    ShowWeedShape();
    EditCCxTot.SetText(rt::FormatReal(WeedTotalCanopy(Work.WeedCover, Crop.CCx, Work.WeedShape), 6, 1));
    ShowWeeds();
}

// The page with the canopy chart is brought forward before the panel is shown, so the estimate
// opens beside the curves it changes.
void TManagementMenu::BitBtnfShapeClick() {
    PageControlWeed.SetActivePage(&TabSheetCCweed);
    PanelfShape.Visible = true;
    EditCCxTot.SetText(rt::FormatReal(WeedTotalCanopy(Work.WeedCover, Crop.CCx, Work.WeedShape), 6, 1));
}

void TManagementMenu::WeedShapeChanged() {
    ShowWeedShape();
    ShowWeeds();
}

// ---------------------------------------------------------------------------------------------------
// Showing
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::ShowWeedShape() {
    // The text is remembered as it was written, for EditShapeFweedExit to tell an untouched field
    // from a typed one. Writing the field elsewhere without updating this copy would make an
    // untouched value count as typed.
    shapeShown_ = rt::FormatReal(Work.WeedShape, 7, 2);
    EditShapeFweed.SetText(shapeShown_);
}

// Corrects the shape in Work for the present cover and CCx, so both must already hold their new
// values.
void TManagementMenu::LimitWeedShape() {
    // Not so steep that the crop's own share of the canopy passes its CCx.
    const int rc = Work.WeedCover;
    // The comparison is made in hundredths, the precision of the field: going from -4.00 to -3.27
    // compares -400 with -327 and rewrites the text, while a smaller difference leaves it alone.
    const long long before = rt::Round(100 * Work.WeedShape);
    Work.WeedShape = AdmissibleWeedShape(rc, Crop.CCx, Work.WeedShape);
    if (rt::Round(100 * Work.WeedShape) != before) ShowWeedShape();
}

// The order keeps the dependent values consistent: the change and the shape are settled for the
// new cover before ShowWeeds calculates the rise, the biomass and the charts from them.
void TManagementMenu::WeedCoverChanged() {
    if (Work.WeedCover == 0) Work.WeedChange = 0;
    // More weeds leave the crop less room: a shape that suited the old cover may now be too steep.
    LimitWeedShape();
    ShowWeeds();
}

// Keeps the cover at the end of the season, calculated from cover and change, within its limits by
// correcting the change, since the end value itself is not stored.
void TManagementMenu::KeepWeedCoverAtEndInRange() {
    const int rc = Work.WeedCover;
    // The conversion below divides by the cover at closure.
    if (rc <= 0) return;
    // Turns a cover at the end back into a change in whole percent: from a cover of 40, an end at
    // 100 needs a change of 150, and an end at 0 needs -100.
    auto changeFor = [rc](int RCend) {
        return static_cast<int>(rt::Round((static_cast<double>(RCend) / rc - 1.0) * 100.0));
    };
    // Without fertility stress the weeds keep at least the room their rise of CCx made.
    const int rise = WeedCCxRise(rc, Crop.CCx, Work.WeedShape);
    // With a cover of 20 and a change of -75 the weeds would end at 5. If their rise of CCx is 10,
    // the change becomes -50 and they end at 10.
    if (Work.FertilityStress == 0 && WeedCoverAtEnd(Work) < rise) Work.WeedChange = changeFor(rise);
    // Each test calculates the cover at the end again, so the upper and lower limits also hold for
    // a change the rise has just set.
    if (WeedCoverAtEnd(Work) > 100) Work.WeedChange = changeFor(100);
    if (WeedCoverAtEnd(Work) < 0) Work.WeedChange = changeFor(0);
}

// The lists follow the values and never set them: a typed number that lies between the defaults
// shows the class it falls in and stays as typed.
void TManagementMenu::ShowWeedClasses() {
    ComboBoxTypeWeed.SetItemIndex(WeedCoverClass(Work.WeedCover));
    ComboBoxDeltaRC.SetItemIndex(WeedChangeClass(Work.WeedChange));
    ComboBoxCCexpansion.SetItemIndex(WeedShapeClass(Work.WeedShape));
    ComboBoxReplacement.SetItemIndex(WeedReplacementClass(Work.WeedReplacement));
}

// The common refresh of the page. The range is settled first, then lists, fields, panels, biomass
// and charts are drawn from Work, so that they all show the same change. While the page is being
// filled the values are shown without that correction.
void TManagementMenu::ShowWeeds() {
    // The change the range raises is the one the classes show, and the one saved.
    if (!filling_) KeepWeedCoverAtEndInRange();
    ShowWeedClasses();
    EditRC.SetText(rt::FormatInt(Work.WeedCover, 6));
    EditRCmid.SetText(rt::FormatInt(WeedCoverAtEnd(Work), 6));
    EditWeedAdj.SetText(rt::FormatInt(Work.WeedReplacement, 6));
    const bool weeds = Work.WeedCover > 0;
    PanelDeltaRC.Visible = weeds;
    // The panel needs weeds, a fertility stress and a crop for which the response is switched on;
    // a stress held in Work is not enough by itself.
    PanelWeedSFstress.Visible = weeds && Work.FertilityStress > 0 && Crop.FertilityResponseOn;
    PanelExpansionCCx.Visible = Work.WeedCover >= 1;
    // Closing only: weeds that return do not reopen the estimate.
    if (!weeds) PanelfShape.Visible = false;
    LabelCCxWF.SetCaption("CCx = " + rt::Trim(rt::FormatReal(100 * Crop.CCx, 6, 1)) + " %");
    const bool forage = Crop.CropKind == CropKindForage;
    GroupBoxOpenSpots.Visible = weeds;
    TabSheetSelfTh.TabVisible = forage;
    // The page may have been left on the self-thinning tab by an earlier forage crop. It moves to
    // the canopy tab, since the other one is no longer offered.
    if (!forage && PageControlWeed.ActivePage() == &TabSheetSelfTh)
        PageControlWeed.SetActivePage(&TabSheetCCweed);
    // Without weeds the two fields keep their last text, as there is no rise or joint total to
    // calculate.
    if (weeds) {
        EditRiseinCCx.SetText(rt::FormatInt(WeedCCxRise(Work.WeedCover, Crop.CCx, Work.WeedShape), 6));
        EditCCxTot.SetText(rt::FormatReal(WeedTotalCanopy(Work.WeedCover, Crop.CCx, Work.WeedShape), 6, 1));
    }
    ShowWeedStress();
    // The legend follows what the chart draws: the olive total only under fertility stress, the weed-free
    // line only without it.
    const bool stressed = Work.FertilityStress > 0;
    ShowWeedCanopyLegend(CanopyLegend(), stressed, weeds);
    ShowWeedCanopyLegend(SelfThinningLegend(), stressed, weeds);
    // Catches its own errors, so a failure in this chart does not keep the canopy chart below from
    // being drawn.
    if (forage) PlotSelfThinningWeeds();
    // The chart comes last, after fields, panels and legends are up to date, so an error while
    // plotting costs only the drawing. The time axis follows the canopy and is skipped when that
    // fails.
    try {
        PlotFertilityWeedCanopyCover(
            ChartWeed, CanopyCycleOf(Crop), Temperatures(Crop), WorkFertilityCanopy(),
            {.Cover = Work.WeedCover, .Change = Work.WeedChange, .Shape = Work.WeedShape});
        PlotTimeAxis(ChartWeedStages, Crop.DaysToMaturity);
    } catch (const rt::InOutError&) {
        // As the mulch chart.
    }
}

// Compares the biomass under fertility stress alone with the biomass under stress and weeds
// together, then shows both on the gauge and the second one in the text above the pages.
void TManagementMenu::ShowWeedStress() {
    const bool fertility = Work.FertilityStress >= 1 && Crop.FertilityResponseOn;
    // Both start at 100 so that the gauge call after the error handling has a number to show even
    // if the calculation stops.
    int Bf = 100, B = 100;
    try {
        Bf = RelativeBiomassUnderFertilityStress(Crop, Work.FertilityStress, cycle_);
        // Without weeds the two figures are the same by definition, so the combined calculation is
        // not run.
        B = Work.WeedCover < 1
                ? Bf
                : RelativeBiomassUnderFertilityAndWeeds(Crop, Work.FertilityStress, Work.WeedCover,
                                                        Work.WeedChange, Work.WeedShape, cycle_);
        LabelWeedBiomass.SetCaption(std::string(LangText("Relative biomass: ", "Biomasse relative: ")) +
                                    rt::IntToStr(B) + " %");
    } catch (const rt::InOutError&) {
        // Emptied on an error, so that the percentage of earlier settings does not stay beside the
        // new ones.
        LabelWeedBiomass.SetCaption("");
    }
    const std::string rc = rt::Trim(rt::FormatInt(Work.WeedCover, 4));
    // The last argument is the text for the cover of weeds: a cover of 20 with a change of 75
    // reads "from 20 to 35 %", and one without a change reads "20 %".
    ShowWeedBiomassGauge(
        {GaugeBsfW, PanelBweed, LabelBrelWeeds, LabelBrelSF, LabelRCweeds, LabelSFTitle, LabelSF2}, Bf, B,
        fertility, Work.FertilityStress, Work.WeedCover,
        Work.WeedChange != 0 ? LangText(" from ", " de ") + rc + LangText(" to ", " à ") +
                                   rt::Trim(rt::FormatInt(WeedCoverAtEnd(Work), 4)) + " % "
                             : " " + rc + " % ");
}

// Draws the canopy of crop and weeds for one year of the stand, by adjusting a local copy of the
// crop's cycle and adding the self-thinning factors of that year. The crop itself is not altered.
void TManagementMenu::PlotSelfThinningWeeds() {
    const rep_Crop& c = Crop;
    const int year = Work.SelfThinningYear;
    EditYearSelfTh.SetText(rt::FormatInt(year, 6));
    CanopyCycle cycle = CanopyCycleOf(c);
    // The first year starts without the days to an initial canopy. The growing degree value is -9
    // for a crop in calendar days, here and in the regrowth case below.
    if (year == 1) {
        cycle.DaysToCCini = 0;
        cycle.GDDaysToCCini = c.CalendarDaysMode ? -9 : 0;
    } else if (Simulation.CultivationYear == 1) {
        // The crop is described in its first year: later years regrow.
        cycle.DaysToCCini = DaysToInitialCanopy(PlantingRegrowth, c.PlantsPerHa, c.CGC, c.CCx,
                                                c.RegrowthPlantCover, c.SeedlingCover);
        // The same calculation as for the days, but with the growth rate per degree day. When the
        // crop is already described in a later year, neither branch runs and the cycle stays as
        // the crop gives it.
        cycle.GDDaysToCCini = c.CalendarDaysMode
                                  ? -9
                                  : DaysToInitialCanopy(PlantingRegrowth, c.PlantsPerHa, c.CGCPerGDD, c.CCx,
                                                        c.RegrowthPlantCover, c.SeedlingCover);
    }
    crop_plots::SelfThinningYear y;
    y.Applied = true;
    // Both factors come from the same three inputs: the year plotted and the crop's own length and
    // shape of self-thinning. Changing the year in the field therefore moves this chart only.
    y.CCxFactor = SelfThinningCCxFactor(year, c.SelfThinningYears, c.SelfThinningShape);
    y.LinearFactor = SelfThinningLinearFactor(year, c.SelfThinningYears, c.SelfThinningShape);
    // The percentage of open spots taken over by weeds, which the handler of the replacement list
    // or its field has already put in Work.
    y.Replacement = Work.WeedReplacement;
    y.Year = year;
    // The year field is already rewritten at this point, so an error while plotting leaves it
    // showing the year asked for.
    try {
        PlotWeedInfestation(ImageCC4, cycle, Temperatures(c), WorkFertilityCanopy(),
                            {.Cover = Work.WeedCover, .Change = Work.WeedChange, .Shape = Work.WeedShape}, y);
        PlotTimeAxis(ChartCCStages4, c.DaysToMaturity);
    } catch (const rt::InOutError&) {
        // As the other charts of the page.
    }
}
