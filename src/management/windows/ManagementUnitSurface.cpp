// The field surface practices page of the field management editor: whether the practices affect or
// prevent surface runoff, the height of soil bunds and the change of the soil's curve number.
#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/ManagementUnitInput.h"
#include "runtime/Numbers.h"

#include <algorithm>

using management_input::OnLeaveOrEnter;
using management_input::ReadTypedReal;

void TManagementMenu::BuildSurfacePage() {
    GroupRunoff.SetBounds(24, 20, 400, 170);
    RadioNoEffect.SetBounds(16, 28, 370, 24);
    RadioAffect.SetBounds(16, 62, 370, 24);
    RadioPrevent.SetBounds(16, 96, 370, 24);
    RadioBunds.SetBounds(16, 130, 370, 24);
    LabelBundHeight.SetBounds(24, 214, 200, 20);
    EditBundHeight.SetBounds(230, 210, 70, 24);
    LabelBundMeter.SetBounds(306, 214, 60, 20);
    LabelCNChange.SetBounds(24, 254, 200, 20);
    EditCNChange.SetBounds(230, 250, 70, 24);
    LabelCNPercent.SetBounds(306, 254, 20, 20);
    LabelCNSoil.SetBounds(24, 300, 400, 20);
    LabelCNAdjusted.SetBounds(24, 330, 400, 20);
}

void TManagementMenu::WireSurfacePage() {
    for (ui::RadioButton* r : {&RadioNoEffect, &RadioAffect, &RadioPrevent, &RadioBunds})
        r->OnClick = [this](ui::Control&) { SurfaceRadioClick(); };
    OnLeaveOrEnter(EditBundHeight, [this] { EditBundHeightExit(); });
    WireField(EditCNChange, nullptr, &TManagementMenu::ShowSurface);
}

void TManagementMenu::SetSurfaceCaptions() {
    GroupRunoff.SetCaption(LangText(" Field surface practices ", " Pratiques de terrain "));
    RadioNoEffect.SetCaption(LangText("do NOT affect surface runoff", "n'affectent PAS le ruissellement"));
    RadioAffect.SetCaption(LangText("affect surface runoff", "affectent le ruissellement"));
    RadioPrevent.SetCaption(LangText("prevent surface runoff", "empêchent le ruissellement"));
    RadioBunds.SetCaption(LangText("soil bunds", "diguettes de sol"));
    LabelBundHeight.SetCaption(LangText("Height of soil bunds", "Hauteur des diguettes"));
    LabelBundMeter.SetCaption(LangText("meter", "mètre"));
    LabelCNChange.SetCaption(LangText("Change of curve number", "Changement du CN"));
    LabelCNPercent.SetCaption("%");
}

// The choice as the file holds it: bunds, else runoff prevented, else a changed curve number.
void TManagementMenu::FillSurfacePage() {
    const rep_FieldManagement& F = FieldManagement;
    if (F.BundHeight >= 0.01)
        RadioBunds.SetChecked(true);
    else if (!F.RunoffNotAffected)
        RadioPrevent.SetChecked(true);
    else if (F.CNChange != 0)
        RadioAffect.SetChecked(true);
    else
        RadioNoEffect.SetChecked(true);
    EditBundHeight.SetText(rt::FormatReal(F.BundHeight >= 0.01 ? F.BundHeight : 0.25, 6, 2));
}

void TManagementMenu::SurfaceRadioClick() {
    if (RadioBunds.Checked() && BundHeightToStore() < 0.01)
        EditBundHeight.SetText(rt::FormatReal(0.25, 6, 2));
    ShowSurface();
}

void TManagementMenu::EditBundHeightExit() {
    double h = 0.25;
    if (!ReadTypedReal(EditBundHeight.Text(), h)) h = 0.25;
    CheckRealRange(h, 4, 2, 0.01, 10.0, EditBundHeight);
    ShowSurface();
}

int TManagementMenu::SurfaceChoice() const {
    if (RadioBunds.Checked()) return 3;
    if (RadioPrevent.Checked()) return 2;
    if (RadioAffect.Checked()) return 1;
    return 0;
}

double TManagementMenu::BundHeightToStore() const {
    if (!RadioBunds.Checked()) return 0.0;
    double h = 0.0;
    return ReadTypedReal(EditBundHeight.Text(), h) ? h : 0.0;
}

void TManagementMenu::ShowSurface() {
    const int choice = SurfaceChoice();
    LabelBundHeight.Visible = EditBundHeight.Visible = LabelBundMeter.Visible = choice == 3;
    LabelCNChange.Visible = EditCNChange.Visible = LabelCNPercent.Visible = LabelCNAdjusted.Visible =
        choice == 1;
    EditCNChange.SetText(rt::FormatInt(Work.CNChange, 6));
    const int cn = SoilProfile.CurveNumber;
    LabelCNSoil.SetCaption(std::string(LangText("Curve number of the soil: ", "Curve number du sol: ")) +
                           rt::FormatInt(cn));
    const long long adjusted = std::clamp<long long>(rt::Round(cn * (1.0 + Work.CNChange / 100.0)), 0, 100);
    LabelCNAdjusted.SetCaption(std::string(LangText("Adjusted curve number: ", "Curve number ajusté: ")) +
                               rt::FormatInt(adjusted));
}
