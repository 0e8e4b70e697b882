// The field surface practices page of the field management editor: whether the practices leave surface
// runoff to the soil, change the soil's curve number, prevent runoff, or hold it behind soil bunds.
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "dialogs/ValidatedInput.h"
#include "management/windows/CNadjust.h"
#include "management/windows/FieldDrawings.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/ManagementUnitInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

using management_input::OnLeaveOrEnter;
using management_input::ReadTypedReal;

namespace {

// The height proposed for new bunds, and the height that text which is not a number stands for.
constexpr double ProposedBundHeight = 0.30;
// Only EditBundHeightExit puts this in place of unreadable text, before its range check.
// BundHeightToStore reads the same field but returns 0.0 for such text.
constexpr double UnreadableBundHeight = 0.10;

} // namespace

// Sets places, sizes and colours only: the words come from SetSurfaceCaptions, and which
// alternative's panel is visible is settled later by ShowSurfacePractice.
void TManagementMenu::BuildSurfacePage() {
    LabelSurfaceTitle.SetBounds(24, 10, 0, 0);
    LabelSurfaceTitle.Font.Style = ui::fsBold;
    LabelRunoffTitle.SetBounds(24, 34, 0, 0);
    GroupRunoff.SetBounds(24, 56, 300, 150);
    GroupRunoff.BevelOuter = ui::bvLowered;
    RadioROsoil.SetBounds(12, 8, 280, 24);
    RadioROfield.SetBounds(12, 44, 280, 24);
    RadioROno.SetBounds(12, 80, 280, 24);
    RadioBunds.SetBounds(12, 116, 280, 24);

    // The panels of the alternatives share one place under the choice.
    for (ui::Panel* p : {&PanelROsoil, &PanelROfield, &PanelNoRO, &StorageGroup}) {
        p->SetBounds(24, 220, 500, 246);
        p->BevelOuter = ui::bvLowered;
    }
    LabelROsoil1.SetBounds(12, 14, 0, 0);
    LabelROsoil2.SetBounds(12, 36, 0, 0);
    LabelHydroSGTitle.SetBounds(12, 80, 0, 0);
    LabelHydroSG.SetBounds(220, 80, 0, 0);
    LabelDefaultCNBis.SetBounds(12, 110, 0, 0);
    for (ui::Label* l : {&LabelHydroSG, &LabelDefaultCNBis})
        l->Font.Style = ui::fsBold;

    LabelCNis.SetBounds(12, 16, 0, 0);
    LabelCNsoilValue.SetBounds(62, 16, 0, 0);
    LabelCNsoilValue.Font.Style = ui::fsBold;
    LabelAdjusted.SetBounds(100, 16, 0, 0);
    ComboBoxAdjustCN.SetBounds(196, 12, 110, 24);
    LabelBy.SetBounds(314, 16, 0, 0);
    EditAdjustCNProc.SetBounds(356, 12, 56, 24);
    SpinButtonProcCN.SetBounds(414, 12, 18, 24);
    LabelProcCN.SetBounds(438, 16, 0, 0);
    LabelConsidered1.SetBounds(12, 56, 0, 0);
    LabelConsidered2.SetBounds(12, 74, 0, 0);
    LabelConsidered3.SetBounds(12, 92, 0, 0);
    InfoButton.SetBounds(270, 62, 210, 30);
    LabelAdjustCNVal.SetBounds(12, 136, 0, 0);
    EditAdjustCNVal.SetBounds(196, 132, 56, 24);
    SpinButtonValCN.SetBounds(254, 132, 18, 24);
    ImageRunoff.SetBounds(300, 122, 30, 44);
    LabelNOT.SetBounds(340, 136, 0, 0);
    LabelNOT.Font.Style = ui::fsBold;
    LabelHydroSGbisTitle.SetBounds(12, 176, 0, 0);
    LabelHydroSGbis.SetBounds(220, 176, 0, 0);
    LabelHydroSGbis.Font.Style = ui::fsBold;
    // The two warnings can share one place because ShowAdjustedCN shows the red one from 95
    // upwards and the lime one below 46, so they are never visible together.
    for (ui::Panel* p : {&PanelCN100, &PanelCN40}) {
        p->SetBounds(300, 200, 180, 30);
        p->Font.Style = ui::fsBold;
    }
    PanelCN100.Color = ui::clRed;
    PanelCN100.Font.Color = ui::clWhite;
    PanelCN40.Color = ui::clLime;
    ComboBoxAdjustCN.Style = ui::csDropDownList;

    LabelNoRO.SetBounds(12, 16, 0, 0);
    LabelStorage1.SetBounds(12, 16, 0, 0);
    LabelStorage2.SetBounds(12, 36, 0, 0);
    LabelBundHeight.SetBounds(12, 80, 0, 0);
    EditBundHeight.SetBounds(120, 76, 70, 24);
    LabelBundMeter.SetBounds(198, 80, 0, 0);

    LabelSummaryCN.SetBounds(560, 34, 0, 0);
    LabelSummaryCN.Font.Style = ui::fsBold;
    // The boxes follow each other every 96 + 8 = 104 pixels: their tops are at 56, 160, 264 and
    // 368. A mark of 12 pixels is centred on its box by taking half the box height less 6, so the
    // first one starts at 56 + 48 - 6 = 98.
    const int boxTop = 56, boxHeight = 96, boxGap = 8;
    // The order soil, field, no runoff, storage is the numbering of the alternatives.
    // ShowSurfacePractice lists its own arrays in the same order, so a change here has to be made
    // there too.
    ui::Panel* boxes[] = {&BoxSoil, &BoxField, &BoxNoRO, &BoxStorage};
    ui::Shape* docks[] = {&ShapeDock1, &ShapeDock2, &ShapeDock3, &ShapeDock4};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->SetBounds(560, boxTop + i * (boxHeight + boxGap), 180, boxHeight);
        boxes[i]->BevelOuter = ui::bvLowered;
        // The mark runs from the chosen alternative's row to its box.
        docks[i]->SetBounds(540, boxTop + i * (boxHeight + boxGap) + boxHeight / 2 - 6, 12, 12);
        docks[i]->ShapeType = ui::stCircle;
        docks[i]->Brush.Color = ui::clNavy;
    }
    for (ui::Label* l : {&LabelBoxSoil1, &LabelBoxField1, &LabelBoxNoRO1, &LabelBoxStorage1})
        l->SetBounds(8, 8, 0, 0);
    for (ui::Label* l : {&LabelBoxSoil2, &LabelPlusMin, &LabelBoxNoRO2, &LabelBoxStorage2})
        l->SetBounds(8, 28, 0, 0);
    for (ui::Label* l : {&LabelDefaultCN, &LabelCNadj, &LabelNA1, &LabelNA2}) {
        l->SetBounds(8, 52, 0, 0);
        l->Font.Style = ui::fsBold;
    }
    LabelHydroSGtris.SetBounds(8, 72, 0, 0);
}

void TManagementMenu::WireSurfacePage() {
    RadioROsoil.OnClick = [this](ui::Control&) { RadioROsoilClick(); };
    RadioROfield.OnClick = [this](ui::Control&) { RadioROfieldClick(); };
    RadioROno.OnClick = [this](ui::Control&) { RadioROnoClick(); };
    RadioBunds.OnClick = [this](ui::Control&) { RadioBundsClick(); };
    OnLeaveOrEnter(EditBundHeight, [this] { EditBundHeightExit(); });
    ComboBoxAdjustCN.OnChange = [this](ui::Control&) { ComboBoxAdjustCNChange(); };
    // The percentage and the resulting curve number both lead to ShowCNChange, which rewrites the
    // two fields from the one change held in Work, so that they agree after either is edited.
    WireField(EditAdjustCNProc, &SpinButtonProcCN, &TManagementMenu::ShowCNChange);
    WireField(EditAdjustCNVal, &SpinButtonValCN, &TManagementMenu::ShowCNChange);
    InfoButton.OnClick = [this](ui::Control&) { InfoButtonClick(); };
}

// Besides the first filling of the labels, this serves a change of language on an open page, so it
// must not lose the direction chosen in the list.
void TManagementMenu::SetSurfaceCaptions() {
    LabelSurfaceTitle.SetCaption(LangText(" Field surface practices ", " Pratiques de terrain "));
    LabelRunoffTitle.SetCaption(LangText(" surface runoff ", " ruissellement "));
    RadioROsoil.SetCaption(LangText("do NOT affect surface runoff", "n'affectent PAS le ruissellement"));
    RadioROfield.SetCaption(LangText("affect surface runoff", "affectent le ruissellement"));
    RadioROno.SetCaption(LangText("prevent surface runoff", "empêchent le ruissellement"));
    RadioBunds.SetCaption(LangText("soil bunds", "diguettes de sol"));
    LabelROsoil1.SetCaption(LangText(" Estimation of surface runoff is based on soil profile characteristic",
                                     " Le ruissellement est estimé à partir des caractéristiques du sol"));
    LabelROsoil2.SetCaption(
        LangText(" (valid for crop type: 'small grain' )", " (valable pour le type: 'petit grain' )"));
    const char* groupTitle = LangText("hydrologic soil group:", "groupe hydrologique du sol:");
    LabelHydroSGTitle.SetCaption(groupTitle);
    LabelHydroSGbisTitle.SetCaption(groupTitle);
    for (ui::Label* l : {&LabelHydroSG, &LabelHydroSGbis, &LabelHydroSGtris})
        l->Hint = LangText("hydrologic soil group", "groupe hydrologique du sol");
    LabelCNis.SetCaption(" CN =  ");
    LabelAdjusted.SetCaption(LangText(" adjusted ", " ajusté "));
    LabelBy.SetCaption(LangText("  by  ", "  de  "));
    LabelProcCN.SetCaption(" % ");
    // The selection is read before the items are replaced and set again after. With nothing
    // selected yet, item 1, the increase, is taken, which matches the direction FillSurfacePage
    // gives to a change of 0.
    const int item = ComboBoxAdjustCN.ItemIndex();
    ComboBoxAdjustCN.Items = {LangText("reduced", "réduit"), LangText("increased", "augmenté")};
    ComboBoxAdjustCN.SetItemIndex(item < 0 ? 1 : item);
    LabelConsidered1.SetCaption(LangText(" considered: ", " en tenant compte: "));
    LabelConsidered2.SetCaption(LangText(" crop type, treatment", " du type de culture, du traitement"));
    LabelConsidered3.SetCaption(LangText(" and hydrologic conditions ", " et des conditions hydrologiques "));
    InfoButton.SetCaption(LangText("guide to adjustments", "guide des ajustements"));
    LabelAdjustCNVal.SetCaption(LangText("adjusted curve number:", "numéro de courbe ajusté:"));
    PanelCN100.SetCaption(LangText("very high runoff", "ruissellement très élevé"));
    PanelCN40.SetCaption(LangText("very small runoff", "ruissellement très faible"));
    LabelNoRO.SetCaption(LangText(" such as tied ridges, closed-end furrows, ...",
                                  " tels que billons cloisonnés, sillons fermés, ..."));
    LabelStorage1.SetCaption(LangText(" prevent surface runoff", " empêchent le ruissellement"));
    LabelStorage2.SetCaption(LangText(" and store excess water ", " et stockent l'eau en excès "));
    LabelBundHeight.SetCaption(LangText(" bund height:", " hauteur:"));
    LabelBundMeter.SetCaption(LangText("meter", "mètre"));
    LabelSummaryCN.SetCaption(LangText("Curve number (CN)", "Numéro de courbe (CN)"));
    LabelBoxSoil1.SetCaption(LangText("soil profile", "profil de sol"));
    LabelBoxSoil2.SetCaption(LangText("characteristic", "caractéristique"));
    LabelBoxField1.SetCaption(LangText("by management", "par la gestion"));
    LabelBoxNoRO1.SetCaption(LangText("surface runoff", "ruissellement"));
    LabelBoxNoRO2.SetCaption(LangText("inhibited", "inhibé"));
    LabelBoxStorage1.SetCaption(LangText("storage of", "stockage de"));
    LabelBoxStorage2.SetCaption(LangText("excess water", "l'eau en excès"));
    for (ui::Label* l : {&LabelNA1, &LabelNA2}) {
        l->SetCaption("CN = N/A");
        l->Hint = LangText("N/A : not applicable", "N/A : non applicable");
    }
    // LabelPlusMin and LabelNOT get their words in ShowCNChange and ShowAdjustedCN, not above, so
    // they would stay in the old language without this call.
    if (!filling_ && Showing()) ShowCNChange(); // the words of the direction in the new language
}

// The alternative as the file holds it: bunds, else runoff prevented, else a changed curve number.
void TManagementMenu::FillSurfacePage() {
    const rep_FieldManagement& F = FieldManagement;
    const std::string cn = " CN = " + rt::Trim(rt::FormatInt(SoilProfile.CurveNumber, 4)) + " ";
    LabelDefaultCN.SetCaption(cn);
    LabelDefaultCNBis.SetCaption(cn);
    LabelCNsoilValue.SetCaption(rt::IntToStr(SoilProfile.CurveNumber));
    // A height under 0.01 counts as no bunds, here and in the choice below. The proposed 0.30 is
    // then already in the field for a user who picks bunds, while BundHeightToStore still gives 0
    // as long as they are not picked.
    EditBundHeight.SetText(rt::FormatReal(F.BundHeight >= 0.01 ? F.BundHeight : ProposedBundHeight, 6, 2));
    Work.CNReduced = F.CNChange < 0;
    // Item 0 is the reduction and item 1 the increase, the order in which SetSurfaceCaptions fills
    // the list. A change of 0 shows as an increase.
    ComboBoxAdjustCN.SetItemIndex(Work.CNReduced ? 0 : 1);
    // Setting a radio button that is already chosen runs nothing: the alternative's handler runs here.
    RadioROsoil.SetChecked(false);
    // Each of the four handlers returns at once when its button is off, so clearing the buttons
    // shows no alternative on the way.
    RadioROfield.SetChecked(false);
    RadioROno.SetChecked(false);
    RadioBunds.SetChecked(false);
    // The tests are ranked, not independent: a file with bunds of 0.25 m and a curve number change
    // of 10 opens on the bunds, since the change is looked at only when there are no bunds and
    // runoff is not prevented.
    if (F.BundHeight >= 0.01)
        RadioBunds.SetChecked(true);
    else if (!F.RunoffNotAffected)
        RadioROno.SetChecked(true);
    else if (F.CNChange != 0)
        RadioROfield.SetChecked(true);
    else
        RadioROsoil.SetChecked(true);
    ShowCNChange();
    // The group comes from the Ksat of the first horizon alone, and the same text goes to the two
    // panels and to the summary column.
    const std::string group = HydrologicGroupText(HydrologicSoilGroup(SoilHorizons[0].Ksat));
    for (ui::Label* l : {&LabelHydroSG, &LabelHydroSGbis, &LabelHydroSGtris})
        l->SetCaption(group);
}

// The change held in Work is left as it is, so going back to the field's practices finds the
// earlier percentage again. Alternatives are numbered from 1 here, whereas SurfaceChoice counts
// from 0.
void TManagementMenu::RadioROsoilClick() {
    if (!RadioROsoil.Checked()) return;
    ShowSurfacePractice(1);
    ShowCNChange();
    // The focus moves only for a click by the user; while the page is being filled, the handler
    // runs for its display work alone.
    if (!filling_) MainMenuButton.SetFocus();
}

// A change of 0 would store "not affected": the click proposes an increase of 10 %.
void TManagementMenu::RadioROfieldClick() {
    if (!RadioROfield.Checked()) return;
    // The proposal has to be in Work before ShowCNChange runs: that method answers a change of 0
    // under this button by switching to the soil alternative, so the click would undo itself. A
    // change other than 0, kept from an earlier visit, is used as it is.
    if (Work.CNChange == 0) {
        Work.CNChange = 10;
        Work.CNReduced = false;
        ComboBoxAdjustCN.SetItemIndex(1);
    }
    ShowSurfacePractice(2);
    ShowCNChange();
    if (!filling_) ComboBoxAdjustCN.SetFocus();
}

// As in the soil alternative, the change in Work survives, but CNChangeToStore now gives 0, so the
// summary column reads "not affected".
void TManagementMenu::RadioROnoClick() {
    if (!RadioROno.Checked()) return;
    ShowSurfacePractice(3);
    ShowCNChange();
    if (!filling_) MainMenuButton.SetFocus();
}

// The height field keeps what it shows (the file's, the one proposed, or the one typed before another
// practice was tried): the bunds picked back come back with it.
void TManagementMenu::RadioBundsClick() {
    if (!RadioBunds.Checked()) return;
    ShowSurfacePractice(4);
    ShowCNChange();
    if (!filling_) EditBundHeight.SetFocus();
}

void TManagementMenu::EditBundHeightExit() {
    double h = UnreadableBundHeight;
    // The fallback is assigned again after a failed read, so the result does not depend on what
    // the read left in h. Text such as "abc" becomes 0.10, which then passes through the same
    // range check as a typed height.
    if (!ReadTypedReal(EditBundHeight.Text(), h)) h = UnreadableBundHeight;
    CheckRealRange(h, 6, 2, limits::LowestBundHeight, limits::BundHeight.High, EditBundHeight);
    // The field is rewritten from the checked number, because BundHeightToStore later reads the
    // height back from this text and not from Work.
    EditBundHeight.SetText(rt::FormatReal(h, 6, 2));
}

// The direction of a change of 0 is only remembered; otherwise the change turns its sign.
void TManagementMenu::ComboBoxAdjustCNChange() {
    // The sign follows the list while the size stays: with a change of 15, choosing "reduced"
    // gives -15, and choosing "increased" again gives 15.
    Work.CNReduced = ComboBoxAdjustCN.ItemIndex() == 0;
    if (Work.CNChange != 0)
        Work.CNChange = Work.CNReduced ? -std::abs(Work.CNChange) : std::abs(Work.CNChange);
    ShowCNChange();
}

// The guide starts from the change shown; a change the user accepts replaces it.
void TManagementMenu::InfoButtonClick() {
    // An empty result leaves the change, the direction and the display untouched.
    if (const std::optional<int> change = OpenCNadjustment(Work.CNChange)) {
        // The result is held within the same limit on both sides. A result of 0 keeps the
        // remembered direction, and ShowCNChange then moves the choice to the soil alternative if
        // the field's practices were chosen.
        Work.CNChange = std::clamp(*change, -MaxCNChange, MaxCNChange);
        if (Work.CNChange != 0) Work.CNReduced = Work.CNChange < 0;
        ShowCNChange();
    }
}

// Alternative runs from 1 to 4. Panel, mark and summary box at that position are switched on and
// the other three off in the same pass, so no two alternatives can show at once.
void TManagementMenu::ShowSurfacePractice(int Alternative) {
    ui::Panel* panels[] = {&PanelROsoil, &PanelROfield, &PanelNoRO, &StorageGroup};
    ui::Panel* boxes[] = {&BoxSoil, &BoxField, &BoxNoRO, &BoxStorage};
    ui::Shape* docks[] = {&ShapeDock1, &ShapeDock2, &ShapeDock3, &ShapeDock4};
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i + 1 == Alternative;
        panels[i]->Visible = chosen;
        docks[i]->Visible = chosen;
        boxes[i]->Enabled = chosen;
        boxes[i]->Color = chosen ? ui::clWhite : ui::clBtnFace;
        // State and colour are set on each control inside the box as well as on the box, so a
        // label added to a box later follows the choice without a change here.
        for (ui::Control* c : boxes[i]->Controls()) {
            c->Enabled = chosen;
            c->Font.Color = chosen ? ui::clBlack : ui::clGray;
        }
    }
}

// Change is the one shown in the panel, which may differ from the one to be stored. The returned
// number belongs to the panel, and ShowCNChange keeps it in adjustedCN_.
int TManagementMenu::ShowAdjustedCN(int SoilCN, int Change) {
    const int adjusted = AdjustedCurveNumber(SoilCN, Change);
    // Results from 46 to 94 show neither warning.
    PanelCN100.Visible = adjusted >= 95;
    PanelCN40.Visible = adjusted < 46;
    EditAdjustCNVal.SetText(rt::FormatInt(adjusted, 6));
    // The summary column uses the change to be stored. With bunds chosen and a change of 10 kept
    // in Work, the field above shows the number for 10 while this label shows the one for 0.
    LabelCNadj.SetCaption("CN = " + rt::IntToStr(AdjustedCurveNumber(SoilCN, CNChangeToStore())));
    // The word "not" and the arrow exclude each other: a change of 0 shows the word, any other
    // change the arrow, red for an increase and green for a reduction.
    LabelNOT.Visible = Change == 0;
    LabelNOT.SetCaption(LangText("not", "pas"));
    ImageRunoff.Visible = Change != 0;
    if (Change != 0) DrawRunoffArrow(ImageRunoff, Change > 0, Change > 0 ? ui::clRed : ui::clGreen, true);
    return adjusted;
}

// The common end of the handlers that touch the curve number: it reads the change and the chosen
// alternative and rewrites the list, both fields and the summary, so a caller must update Work
// first.
void TManagementMenu::ShowCNChange() {
    // Practices of the field that change the curve number by 0 % are practices that do not affect runoff,
    // as the file holds them and the editor opened again shows them: shown so at once (its handler shows
    // that alternative; the change of 0 stays remembered, and choosing the field's practices again
    // proposes one).
    if (!filling_ && RadioROfield.Checked() && Work.CNChange == 0) {
        // Choosing this button runs RadioROsoilClick, which calls this method again. That second
        // pass finds the field's button off and does the display work, so the first pass has
        // nothing left to do.
        RadioROsoil.SetChecked(true);
        return;
    }
    const int change = Work.CNChange;
    // The sign decides the direction only when there is one. At 0 the direction last picked in the
    // list stays.
    if (change != 0) {
        Work.CNReduced = change < 0;
        ComboBoxAdjustCN.SetItemIndex(Work.CNReduced ? 0 : 1);
    }
    const int stored = CNChangeToStore();
    LabelPlusMin.SetCaption(stored < 0   ? LangText("reduced", "réduit")
                            : stored > 0 ? LangText("increased", "augmenté")
                                         : LangText("not affected", "pas affecté"));
    // The percentage is shown without its sign, since the list beside it carries the direction:
    // -15 reads as "reduced" by 15.
    EditAdjustCNProc.SetText(rt::FormatInt(std::abs(change), 6));
    adjustedCN_ = ShowAdjustedCN(SoilProfile.CurveNumber, change);
}

// The summary column says what the file will hold: only the field's own alternative changes the curve
// number, whatever change its panel keeps for a return to it.
int TManagementMenu::CNChangeToStore() const {
    return SurfaceChoice() == 1 ? Work.CNChange : 0;
}

// The result is 0 for soil, 1 for field, 2 for no runoff and 3 for bunds, one less than the number
// ShowSurfacePractice expects. With no button on, it falls back to 0.
int TManagementMenu::SurfaceChoice() const {
    if (RadioBunds.Checked()) return 3;
    if (RadioROno.Checked()) return 2;
    if (RadioROfield.Checked()) return 1;
    return 0;
}

// The field still shows a height when another practice is chosen, so the button is asked first. A
// result of 0.0 is read back by FillSurfacePage as no bunds.
double TManagementMenu::BundHeightToStore() const {
    if (!RadioBunds.Checked()) return 0.0;
    double h = 0.0;
    return ReadTypedReal(EditBundHeight.Text(), h) ? h : 0.0;
}

// Brings the display in line with the buttons without going through their handlers, so the focus
// does not move and no change of 10 is proposed.
void TManagementMenu::ShowSurface() {
    ShowSurfacePractice(SurfaceChoice() + 1);
    ShowCNChange();
}
