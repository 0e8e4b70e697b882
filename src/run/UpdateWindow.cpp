/*
 * Lets the user revise the canopy cover, biomass and soil water of the day at which a run is
 * paused. OpenUpdateSimForm fills in the stress labels and shows the form; its first activation
 * reads the state of the day and fills the controls. The simulated values stay as the reference,
 * while each edit changes an updated copy and ends in ShowUpdateState, which settles what counts
 * as revised and refreshes the pies, gauges and marks. The simulation button writes the revisions
 * with WriteUpdatedConditions, and the shared flag DialogAccepted tells the opener whether that
 * happened.
 */
#include "run/UpdateWindow.h"
#include "run/RunDisplays.h"

#include <algorithm>
#include <cmath>

#include "core/DayNumbers.h"
#include "core/Groundwater.h"
#include "dialogs/ValidatedInput.h"
#include "engine/CanopyChart.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

// OpenUpdateSimForm uses this pointer without a test, so the form must have been created before
// the first call.
TUpdateSimForm* UpdateSimForm = nullptr;

namespace {

// Besides pixel positions, this serves the comparisons of the window: values are scaled first, so
// Round(10 x) compares at one decimal and Round(1000 x) at three. The result is a long long, hence
// the casts and the LL literals at the callers.
long long Round(double x) {
    return rt::Round(x);
}

// Strips the padding of the fixed width, so that a number can stand inside a caption such as
// "reduced by 25 %".
std::string Trimmed(double value, int width, int decimals) {
    return rt::Trim(rt::FormatReal(value, width, decimals));
}

// The labels sit 4 pixels lower than the field so that their text lines up with the text in it.
// The field ends at 150 + 70 = 220, just before the unit at 226.
void PlaceRow(ui::Label& title, ui::Edit& edit, ui::Label& unit, int top) {
    title.SetBounds(10, top + 4, 0, 0);
    edit.SetBounds(150, top, 70, 21);
    unit.SetBounds(226, top + 4, 0, 0);
}

} // namespace

// The number i counts from 1 and only makes the names, while Row() counts from 0. PanelGwt pads it
// to two digits: PanelGwt03, PanelGwt12. The other controls are children of PanelSWC, so hiding
// that panel hides the whole row.
TUpdateSimForm::CompartmentRow::CompartmentRow(ui::Control* parent, int i)
    : PanelSWC(parent, "PanelSWC" + std::to_string(i)), FTW(&PanelSWC, "FT" + std::to_string(i) + "W"),
      EditSW(&PanelSWC, "EditSW" + std::to_string(i)), SUpd(&PanelSWC, "SUpd" + std::to_string(i)),
      LPWP(&PanelSWC, "LPWP" + std::to_string(i)), LFC(&PanelSWC, "LFC" + std::to_string(i)),
      LSAT(&PanelSWC, "LSAT" + std::to_string(i)),
      PanelGwt(&PanelSWC, std::string("PanelGwt") + (i < 10 ? "0" : "") + std::to_string(i)) {}

// Sets geometry, colours and event handlers only. Apart from the percentages beside the chart, the
// words come from SetUpdateCaptions at activation and the values from InitUpdateWindow.
TUpdateSimForm::TUpdateSimForm() : ui::Form("UpdateSimForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 800, 584);

    // ---- Day and project ----
    LabelDayResults.SetBounds(12, 14, 0, 0);
    LabelDate.SetBounds(230, 14, 0, 0);
    LabelDate.Font.Style = ui::fsBold;
    LabelDate.Font.Color = ui::clNavy;
    PanelUpdate.SetBounds(12, 36, 120, 24);
    PanelUpdate.Color = ui::clRed;
    PanelUpdate.Font.Color = ui::clWhite;
    PanelUpdate.Font.Style = ui::fsBold;
    GroupBoxProject.SetBounds(420, 4, 372, 58);
    LabelName.SetBounds(10, 18, 0, 0);
    LabelProjectName.SetBounds(120, 18, 0, 0);
    LabelProjectName.Font.Color = ui::clNavy;
    LabelSimNr.SetBounds(10, 36, 0, 0);
    LabelRunNr.SetBounds(120, 36, 0, 0);
    LabelRunNr.Font.Color = ui::clNavy;

    PageControlUpdate.SetBounds(8, 68, 784, 436);
    // The pages are sized from the page control, leaving room for the tabs: 784 by 436 gives pages
    // of 776 by 408.
    for (int i = 0; i < PageControlUpdate.PageCount(); ++i)
        PageControlUpdate.Pages(i).SetBounds(4, 24, PageControlUpdate.Width - 8,
                                             PageControlUpdate.Height - 28);

    // ---- Soil water content: the table of compartments on the left, the profile on the right ----
    LabelZsoil.SetBounds(8, 6, 0, 0);
    FTtW.SetBounds(8, 24, 0, 0);
    LabelSWC.SetBounds(96, 6, 0, 0);
    LabelSWCact.SetBounds(100, 24, 0, 0);
    LabelVolPercent.SetBounds(272, 6, 0, 0);
    LabelPWP.SetBounds(210, 24, 0, 0);
    LabelFC.SetBounds(272, 24, 0, 0);
    LabelSAT.SetBounds(330, 24, 0, 0);
    for (ui::Label* l : {&LabelZsoil, &LabelSWC, &LabelVolPercent})
        l->Font.Style = ui::fsBold;
    for (int i = 0; i < MaxCompartments; ++i) {
        // The rows must exist before Row() is used, and the captions, the wiring below and the
        // table all go through it.
        rows_[static_cast<size_t>(i)] = std::make_unique<CompartmentRow>(&TabSheetSWC, i + 1);
        CompartmentRow& r = Row(i);
        // Rows of 25 pixels follow each other every 26. Twelve of them fit above PanelGwtZ at 362:
        // the twelfth ends at 44 + 26 * 11 + 25 = 355.
        r.PanelSWC.SetBounds(4, 44 + 26 * i, 404, 25);
        r.PanelSWC.BevelOuter = ui::bvNone;
        r.FTW.SetBounds(4, 5, 0, 0);
        r.EditSW.SetBounds(92, 2, 76, 21);
        r.EditSW.MaxLength = 10;
        r.SUpd.SetBounds(174, 5, 10, 14);
        r.SUpd.Brush.Color = ui::clBlue;
        r.SUpd.Pen.Color = ui::clBlue;
        r.LPWP.SetBounds(210, 5, 0, 0);
        r.LFC.SetBounds(272, 5, 0, 0);
        r.LSAT.SetBounds(334, 5, 0, 0);
        // Lies over the place of EditSW and replaces it for a compartment under the water table;
        // ShowCompartmentTable shows one or the other.
        r.PanelGwt.SetBounds(88, 1, 84, 23);
        r.PanelGwt.Color = ui::clAqua;
        r.PanelGwt.Visible = false;
    }
    PanelSWCupdate.SetBounds(420, 6, 100, 22);
    PanelSWCupdate.Color = ui::clBlue;
    PanelSWCupdate.Font.Color = ui::clWhite;
    PanelSWCupdate.Font.Style = ui::fsBold;
    ShapeSWCup.SetBounds(526, 10, 14, 14);
    ShapeSWCup.Brush.Color = ui::clBlue;
    GroupBoxSW.SetBounds(420, 34, 348, 324);
    LabelSWCbis.SetBounds(10, 18, 0, 0);
    ImageScale1.SetBounds(10, 36, 328, 20);
    ImageSWProfile.SetBounds(10, 58, 328, 258);
    PanelGwtZ.SetBounds(4, 362, 404, 36);
    PanelGwtZ.BevelOuter = ui::bvNone;
    LabelGwtZ1.SetBounds(8, 10, 0, 0);
    LabelGwtZ2.SetBounds(180, 10, 0, 0);
    LabelGwtZ2.Font.Color = ui::clNavy;
    PanelGwtProf1.SetBounds(420, 366, 348, 28);
    PanelGwtProf1.Color = ui::clAqua;

    LabelNotYet.SetBounds(300, 180, 0, 0);
    LabelNotYet.Font.Size = 12;
    LabelNotYet.Font.Color = ui::clGray;

    // ---- Canopy cover ----
    LabelOutOfCycle.SetBounds(150, 180, 0, 0);
    LabelOutOfCycle.Font.Size = 14;
    LabelOutOfCycle.Font.Style = ui::fsBold;
    LabelOutOfCycle.Font.Color = ui::clGray;
    GroupBoxCC.SetBounds(4, 4, 460, 190);
    PlaceRow(LabelCCsim, EditCCact, LabelCCactUnit, 20);
    LabelInfiCCact.SetBounds(250, 24, 0, 0);
    LabelInfiCCact.Font.Color = ui::clGray;
    PlaceRow(LabelCC, EditCC, LabelCCUnit, 48);
    ShapeCCupdated.SetBounds(136, 50, 10, 17);
    LabelNoMoreCC.SetBounds(150, 52, 0, 0);
    LabelTextCCmax.SetBounds(10, 80, 0, 0);
    LabelCCmax.SetBounds(250, 80, 0, 0);
    ComboBoxCCupdate.SetBounds(10, 104, 110, 21);
    LabelCC1.SetBounds(128, 108, 0, 0);
    EditCCupdate.SetBounds(160, 104, 44, 21);
    SpinButtonCCupdate.SetBounds(206, 102, 17, 25);
    LabelCC2.SetBounds(228, 108, 0, 0);
    GroupBoxUpdatedCC.SetBounds(10, 132, 260, 52);
    GaugeCCupdated.SetBounds(10, 16, 30, 30);
    LabelCCupdated.SetBounds(52, 24, 0, 0);

    // ---- Biomass ----
    GroupBoxB.SetBounds(4, 198, 460, 206);
    PlaceRow(LabelBsim, EditBact, LabelTonHa, 20);
    PlaceRow(LabelB, EditB, LabelTonHabis, 48);
    // Narrower biomass fields than the canopy's leave room for the relative biomass group's title.
    for (ui::Edit* e : {&EditBact, &EditB})
        e->Width = 60;
    // Follows the narrower fields, which now end at 150 + 60 = 210.
    LabelTonHa.Left = LabelTonHabis.Left = 214;
    LabelInfiBact.SetBounds(276, 24, 0, 0);
    LabelInfiBact.Font.Color = ui::clGray;
    ShapeBupdated.SetBounds(136, 50, 10, 17);
    LabelNoMoreB.SetBounds(150, 52, 0, 0);
    LabelTextBmax.SetBounds(10, 80, 0, 0);
    LabelBx.SetBounds(250, 80, 0, 0);
    ComboBoxBupdate.SetBounds(10, 104, 110, 21);
    LabelB1.SetBounds(128, 108, 0, 0);
    EditBupdate.SetBounds(160, 104, 44, 21);
    SpinButtonBupdate.SetBounds(206, 102, 17, 25);
    LabelB2.SetBounds(228, 108, 0, 0);
    GroupBoxUpdatedB.SetBounds(10, 134, 190, 64);
    GaugeBupdated.SetBounds(10, 20, 30, 30);
    LabelBupdated.SetBounds(48, 28, 0, 0);
    GroupBoxY.SetBounds(206, 134, 244, 64);
    LabelHI1.SetBounds(8, 18, 0, 0);
    LabelHI.SetBounds(130, 18, 0, 0);
    LabelY.SetBounds(8, 40, 0, 0);
    EditY.SetBounds(40, 36, 80, 21);
    EditY.ReadOnly = true;
    LabelTonHa4.SetBounds(126, 40, 0, 0);
    GroupBoxBrel.SetBounds(370, 10, 88, 124);
    GaugeBrel.SetBounds(20, 44, 28, 40);
    GaugeBrel.Kind = ui::gkVerticalBar;
    GaugeBrel.ForeColor = ui::clGreen;
    GaugeBrel.BackColor = ui::clSilver;
    GaugeBrel.ShowText = false;
    ShapeBext.SetBounds(20, 44, 28, 0);
    ShapeBext.Brush.Color = ui::clLime;
    ShapeBext.Pen.Color = ui::clGreen;
    LabelBrel.SetBounds(6, 88, 0, 0);
    LabelBact.SetBounds(6, 104, 0, 0);
    LabelBact.Font.Color = ui::clGreen;
    for (ui::Edit* e : {&EditCCact, &EditBact})
        e->ReadOnly = true;
    for (ui::ComboBox* c : {&ComboBoxCCupdate, &ComboBoxBupdate})
        c->Style = ui::csDropDownList;
    for (ui::Shape* s : {&ShapeCCupdated, &ShapeBupdated}) {
        s->Brush.Color = ui::clBlue;
        s->Pen.Color = ui::clBlue;
    }
    for (ui::Gauge* g : {&GaugeCCupdated, &GaugeBupdated}) {
        g->Kind = ui::gkPie;
        g->ShowText = false;
    }
    for (ui::Label* l : {&LabelNoMoreCC, &LabelNoMoreB}) {
        l->Font.Color = ui::clMaroon;
        l->Font.Style = ui::fsBold;
        l->Visible = false;
    }
    for (ui::Label* l : {&LabelCCmax, &LabelBx, &LabelHI})
        l->Font.Color = ui::clNavy;
    for (ui::Label* l : {&LabelCCupdated, &LabelBupdated})
        l->Font.Style = ui::fsBold;

    // ---- Chart of the crop cycle ----
    PanelChart.SetBounds(472, 4, 300, 218);
    PanelChart.BevelOuter = ui::bvNone;
    LabelCCbis.SetBounds(4, 4, 0, 0);
    LabelCCbis.Font.Style = ui::fsBold;
    ChartCC.SetBounds(44, 22, 248, 168);
    const char* percents[] = {"100%", "80%", "60%", "40%", "20%"};
    // The height of the chart stands for 110 % cover, the same scale as in SizeCCGauge. With a
    // height of 168 the line of 100 % lies 168 * 0.1 / 1.1 = 15 pixels below the top, and that of
    // 20 % lies 137 below. The text in percents must stay in step with 100 - 20 * k.
    for (int k = 0; k < 5; ++k) {
        percentLabels_[static_cast<size_t>(k)] =
            std::make_unique<ui::Label>(&PanelChart, "LabelPercent" + std::to_string(100 - 20 * k));
        ui::Label& l = *percentLabels_[static_cast<size_t>(k)];
        // The form keeps ownership in percentLabels_; ChartPercentLabels holds plain pointers to
        // the same labels.
        ChartPercentLabels[static_cast<size_t>(k)] = &l;
        const double cc = (100 - 20 * k) / 100.0;
        l.SetBounds(0, 0, 0, 0);
        l.SetCaption(percents[k]); // sizes the label
        l.Left = ChartCC.Left - 4 - l.Width;
        l.Top = ChartCC.Top + static_cast<int>(Round(ChartCC.Height * (1.1 - cc) / 1.1)) - l.Height / 2;
    }
    // The two colours carry the meaning of a reduction: lime is the cover that remains and red the
    // part taken away. An increase is drawn all lime.
    GaugeCCrel.Kind = ui::gkVerticalBar;
    GaugeCCrel.ShowText = false;
    GaugeCCrel.ForeColor = ui::clLime;
    GaugeCCrel.BackColor = ui::clRed;
    GaugeCCrel.SetBounds(ChartCC.Left, ChartCC.Top, 10, 0);
    ShapeToDay.SetBounds(ChartCC.Left, ChartCC.Top, 1, ChartCC.Height);
    ShapeToDay.Pen.Color = ui::clNavy;
    ShapeToDay.Brush.Color = ui::clNavy;
    LabelCCDayi.SetBounds(ChartCC.Left, 4, 0, 0);
    LabelCCDayi.Font.Color = ui::clNavy;
    LabelCropDay1.SetBounds(ChartCC.Left, 196, 0, 0);
    LabelCropDayN.SetBounds(ChartCC.Left, 196, 0, 0);

    // ---- Stresses of the day ----
    PanelStress.SetBounds(472, 228, 300, 120);
    LabelStressF.SetBounds(8, 8, 0, 0);
    LabelSFstress.SetBounds(206, 8, 0, 0);
    LabelStressS.SetBounds(8, 28, 0, 0);
    LabelSaltstress.SetBounds(206, 28, 0, 0);
    LabelStressW.SetBounds(8, 48, 0, 0);
    LabelWeedstress.SetBounds(206, 48, 0, 0);
    ShapeWeedInfo1.SetBounds(220, 64, 2, 12);
    ShapeWeedInfo2.SetBounds(150, 76, 72, 2);
    ShapeWeedInfo3.SetBounds(150, 76, 2, 10);
    ShapeWeedInfo4.SetBounds(220, 76, 2, 10);
    for (ui::Shape* s : {&ShapeWeedInfo1, &ShapeWeedInfo2, &ShapeWeedInfo3, &ShapeWeedInfo4}) {
        s->Brush.Color = ui::clGreen;
        s->Pen.Color = ui::clGreen;
    }
    PanelWeedInfo.SetBounds(100, 86, 180, 26);
    PanelWeedInfo.Color = ui::clMoneyGreen;
    LabelWeedInfo.SetBounds(8, 6, 0, 0);

    LabelOutsideBalance.SetBounds(12, 512, 0, 0);
    LabelOutsideBalance.Font.Color = ui::clNavy;

    // ---- Buttons ----
    ResetButton.SetBounds(8, 540, 200, 34);
    CancelButton.SetBounds(456, 540, 150, 34);
    SaveButton.SetBounds(614, 540, 178, 34);
    SaveButton.Font.Style = ui::fsBold;
    CancelButton.Cancel = true;

    // ---- Wiring ----
    OnShow = [this](ui::Control&) { shown_ = false; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    // Enter takes a value as leaving the field does. One entry can therefore run its handler
    // twice, at Enter and again at the exit.
    auto onLeave = [](ui::Edit& e, std::function<void(ui::Control&)> handler) {
        e.OnExit = handler;
        e.OnKeyDown = [handler](ui::Control& s, int& key) {
            if (key == ui::VK_RETURN) handler(s);
        };
    };
    for (int i = 0; i < MaxCompartments; ++i)
        onLeave(Row(i).EditSW, [this](ui::Control& s) { EditSWExit(s); });
    onLeave(EditCC, [this](ui::Control& s) { EditCCExit(s); });
    onLeave(EditB, [this](ui::Control& s) { EditBExit(s); });
    onLeave(EditCCupdate, [this](ui::Control& s) { EditCCupdateExit(s); });
    onLeave(EditBupdate, [this](ui::Control& s) { EditBupdateExit(s); });
    for (int i = 0; i < MaxCompartments; ++i)
        Row(i).EditSW.OnClick = [this](ui::Control& s) { EditSelectAll(s); };
    for (ui::Edit* e : {&EditCC, &EditB, &EditCCupdate, &EditBupdate})
        e->OnClick = [this](ui::Control& s) { EditSelectAll(s); };
    ComboBoxCCupdate.OnChange = [this](ui::Control& s) { ComboBoxCCupdateChange(s); };
    ComboBoxBupdate.OnChange = [this](ui::Control& s) { ComboBoxBupdateChange(s); };
    SpinButtonCCupdate.OnUpClick = [this](ui::Control& s) { SpinButtonCCupdateUpClick(s); };
    SpinButtonCCupdate.OnDownClick = [this](ui::Control& s) { SpinButtonCCupdateDownClick(s); };
    SpinButtonBupdate.OnUpClick = [this](ui::Control& s) { SpinButtonBupdateUpClick(s); };
    SpinButtonBupdate.OnDownClick = [this](ui::Control& s) { SpinButtonBupdateDownClick(s); };
    SaveButton.OnClick = [this](ui::Control& s) { SaveButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    ResetButton.OnClick = [this](ui::Control& s) { ResetButtonClick(s); };
}

TUpdateSimForm::~TUpdateSimForm() = default;

// ------------------------------------------------------------------------------------------ Captions

void TUpdateSimForm::SetUpdateCaptions() {
    // Runs at every activation, so it must not disturb values or choices the user has already
    // made.
    SetCaption(LangText("  Update simulation results", "  Révision des résultats de la simulation"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    SaveButton.SetCaption(LangText("Simulation run", "Simulation"));
    ResetButton.SetCaption(LangText("UNDO update", "ANNULER la révision"));
    PanelUpdate.SetCaption(LangText("UPDATED", "ACTUALISÉ"));
    GroupBoxProject.SetCaption(LangText(" Project ", " Projet "));
    LabelName.SetCaption(LangText("Name ", "Nom "));
    LabelSimNr.SetCaption(LangText("Simulation run ", "Nr simulation "));
    LabelDayResults.SetCaption(LangText("Simulation results on day: ", "Résultats de simulation du jour :"));
    TabSheetSWC.SetCaption(LangText(" Soil water content  ", " Teneur en eau du sol  "));
    LabelZsoil.SetCaption(LangText("Soil depth", "Profondeur"));
    FTtW.SetCaption(LangText("from - to", "du - à"));
    PanelSWCupdate.SetCaption(LangText("updated", "actualisée"));
    for (ui::Control* c : {static_cast<ui::Control*>(&LabelSWC), static_cast<ui::Control*>(&LabelSWCbis)})
        c->SetCaption(LangText(" Soil water content ", " Teneur en eau "));
    LabelSWCact.SetCaption(LangText("Actual", "Réelle"));
    LabelPWP.SetCaption(LangText("PWP", "PFP"));
    LabelFC.SetCaption(LangText("FC", "CC"));
    LabelSAT.SetCaption("Saturation");
    LabelVolPercent.SetCaption("vol %");
    LabelPWP.Hint = LangText("Permanent Wilting Point", "Point de flétrissement");
    LabelFC.Hint = LangText("Field Capacity", "Capacité au champ");
    LabelSAT.Hint = "saturation";
    GroupBoxSW.SetCaption(LangText(" Soil water profile ", " Profil d'eau du sol "));
    PanelGwtProf1.SetCaption(
        LangText("groundwater table is in soil profile", "la nappe phréatique est dans le profil"));
    LabelGwtZ1.SetCaption(LangText("Depth groundwater table ", "Profondeur de la nappe "));
    for (int i = 0; i < MaxCompartments; ++i)
        Row(i).PanelGwt.SetCaption(LangText("groundwater", "nappe"));
    TabSheetSalt.SetCaption(LangText(" Soil salinity content  ", " Salinité du sol  "));
    LabelNotYet.SetCaption(LangText("not yet available", "pas encore disponible"));
    TabSheetCCandB.SetCaption(LangText(" Canopy cover and Biomass  ", " Couverture végétale et biomasse  "));
    LabelStressF.SetCaption(LangText("soil fertility stress ", "stress de fertilité du sol "));
    LabelStressS.SetCaption(LangText("soil salinity stress ", "stress de salinité du sol "));
    LabelStressW.SetCaption(LangText("weed infestation ", "mauvaises herbes "));
    LabelWeedInfo.SetCaption(LangText(" crop and weeds ", " culture et herbes "));
    GroupBoxCC.SetCaption(LangText(" Green Canopy Cover (CC) ", " Couverture végétale verte (CC) "));
    LabelTextCCmax.SetCaption(
        LangText(" ( Maximum possible at that date ", " ( Maximum possible à cette date "));
    LabelTextBmax.SetCaption(LabelTextCCmax.Caption());
    LabelCC.SetCaption("CC");
    LabelCCbis.SetCaption("CC");
    LabelCC.Hint = LangText("Green Canopy Cover", "Couverture végétale verte");
    LabelCCbis.Hint = LabelCC.Hint;
    LabelCCsim.SetCaption(LangText("CC simulated:", "CC simulée:"));
    LabelInfiCCact.SetCaption(LangText(" not updated ", " pas actualisée "));
    LabelInfiBact.SetCaption(LabelInfiCCact.Caption());
    for (ui::ComboBox* c : {&ComboBoxCCupdate, &ComboBoxBupdate}) {
        // The direction is read before the list is replaced and set again afterwards, because
        // StepPercent and TypedPercent take index 0 as reduce and index 1 as increase. With
        // nothing selected yet, the negative index becomes 0.
        const int index = std::max(0, c->ItemIndex());
        c->Items = {LangText(" reduce", " diminuer"), LangText(" increase", " augmenter")};
        c->SetItemIndex(index);
    }
    LabelCC1.SetCaption(LangText(" by  ", " de  "));
    LabelB1.SetCaption(LabelCC1.Caption());
    LabelCC2.SetCaption("%");
    LabelB2.SetCaption("%");
    LabelCCUnit.SetCaption("%");
    LabelCCactUnit.SetCaption("%");
    GroupBoxUpdatedCC.SetCaption(LangText(" updated ", " actualisée "));
    GroupBoxUpdatedB.SetCaption(GroupBoxUpdatedCC.Caption());
    GroupBoxB.SetCaption(LangText(" Above-ground Biomass (B) ", " Biomasse au-dessus du sol (B) "));
    LabelB.SetCaption("B");
    LabelB.Hint = LangText("above-ground dry biomass", "Biomasse sèche au-dessus du sol");
    LabelBsim.SetCaption(LangText("B simulated:", "B simulée:"));
    for (ui::Label* l : {&LabelTonHa, &LabelTonHabis, &LabelTonHa4})
        l->SetCaption(LangText(" ton/ha ", " tonne/ha "));
    GroupBoxBrel.SetCaption(" B relative ");
    GroupBoxY.SetCaption(LangText(" Yield (Y) ", " Rendement (Y) "));
    LabelHI1.SetCaption(LangText(" Harvest Index:", " Indice de récolte:"));
    LabelY.SetCaption(" Y:  ");
    LabelNoMoreCC.SetCaption(LangText(" no more crop", " plus de culture"));
    LabelNoMoreB.SetCaption(LabelNoMoreCC.Caption());
    LabelOutOfCycle.SetCaption(LangText("out of crop cycle", "hors du cycle de la culture"));
    LabelOutsideBalance.SetCaption(LangText(
        "Water revised here is your own change: it lies outside the day's water balance in Wabal.OUT.",
        "L'eau révisée ici est votre propre changement : elle reste hors du bilan hydrique du jour "
        "dans Wabal.OUT."));
}

// ------------------------------------------------------------------------------------------ Opening

void TUpdateSimForm::FormActivate(ui::Control&) {
    SetUpdateCaptions();
    // Activation comes back after every message shown from the window: the revisions stay.
    if (shown_) {
        ShowUpdateState();
        return;
    }
    // Set before the state is read: the message of a failed read brings activation back, and that
    // activation must not read again.
    shown_ = true;
    // Cleared at the start, so a window that closes because the state could not be read counts as
    // no update.
    DialogAccepted = false;
    if (!ReadRunState()) {
        Close();
        return;
    }
    InitUpdateWindow();
    ShowUpdateState();
}

// Copies the state of the day into the fields of the form and starts the updated values from the
// simulated ones. When reading fails, the user gets a message and the fields keep what they held,
// as nothing is assigned before the read has succeeded.
bool TUpdateSimForm::ReadRunState() {
    try {
        // The leading :: selects the free function of the same name; without it the method would
        // name itself.
        RunStateOfDay = ::ReadRunState();
    } catch (const rt::InOutError& e) {
        ui::MessageDlg(LangText("The state of the simulation cannot be read:\n",
                                "L'état de la simulation ne peut pas être lu:\n") +
                           ui::Application::ExceptionText(e),
                       ui::mtError, ui::mbOK);
        return false;
    }
    const rep_RunStateExchange& s = RunStateOfDay;
    ExchangeRunNr = s.RunNr;
    ExchangeProject = s.Project;
    SimulatedCC = s.SimulatedCC;
    PotentialCC = s.PotentialCC;
    SimulatedB = s.SimulatedB;
    PotentialB = s.PotentialB;
    HarvestIndexOfDay = s.HarvestIndex;
    UpdatedCC = SimulatedCC;
    UpdatedB = SimulatedB;
    return true;
}

// Puts every control back to the simulated state and drops all revisions. It relies on a
// successful ReadRunState and on the stress labels being filled in, and the caller runs
// ShowUpdateState afterwards. Both the first activation and the undo button use it.
void TUpdateSimForm::InitUpdateWindow() {
    const rep_RunStateExchange& s = RunStateOfDay;
    UpdateDayNr = DateToDayNumber(s.Day, s.Month, s.Year);
    // The chart covers the days that the simulation and the crop cycle have in common. A
    // simulation of days 100 to 300 with a crop from 150 to 260 gives 150 to 260.
    ChartFirstDay = std::max(Simulation.FirstSimDay, Crop.FirstCropDay);
    ChartLastDay = std::min(Simulation.LastSimDay, Crop.LastCropDay);

    const std::string project = rt::Trim(ExchangeProject);
    GroupBoxProject.Visible = FileInUse(project);
    LabelProjectName.SetCaption(project);
    LabelRunNr.SetCaption(rt::Trim(rt::FormatInt(ExchangeRunNr, 5)));
    LabelDate.SetCaption(DayNumberToText(UpdateDayNr));
    LabelCCDayi.SetCaption(rt::Trim(DayNumberToText(UpdateDayNr)));

    // Stresses: none in navy, a stress in red; the weed connectors only with weeds.
    const std::string none = NoStressText();
    // The stresses reach the form only as text, so the colour is decided by comparing the caption
    // with the wording for no stress.
    for (ui::Label* l : {&LabelSFstress, &LabelSaltstress, &LabelWeedstress})
        l->Font.Color = rt::Trim(l->Caption()) == none ? ui::clNavy : ui::clRed;
    const bool weeds = rt::Trim(LabelWeedstress.Caption()) != none;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&ShapeWeedInfo1, &ShapeWeedInfo2, &ShapeWeedInfo3,
                                             &ShapeWeedInfo4, &PanelWeedInfo, &LabelWeedInfo})
        c->Visible = weeds;

    ShowCanopyCover();
    LabelCropDay1.SetCaption(DayNumberToText(ChartFirstDay));
    LabelCropDayN.SetCaption(rt::Trim(DayNumberToText(ChartLastDay)));
    // Right-aligned with the chart, which needs the width that the caption set just before gives
    // the label.
    LabelCropDayN.Left = ChartCC.Left + ChartCC.Width - LabelCropDayN.Width;
    PlotCanopyCoverChart(ChartCC);

    // The day on the chart.
    const int days = std::max(1, ChartLastDay - ChartFirstDay + 1);
    // The added 0.5 puts the marker in the middle of the strip of its day. With 248 pixels for 124
    // days, the day 10 days after the first lies at 248 * 10.5 / 124 = 21 pixels from the left
    // edge. The count of days is at least 1, which keeps the division defined when the two periods
    // do not overlap.
    const int marker =
        ChartCC.Left + static_cast<int>(Round(ChartCC.Width * ((UpdateDayNr - ChartFirstDay) + 0.5) / days));
    // Keeps the line inside the chart even for a day outside the cycle, where it is then hidden.
    ShapeToDay.Left = std::clamp(marker, ChartCC.Left, ChartCC.Left + ChartCC.Width - 1);
    // A day outside the crop cycle has no place on the chart.
    const bool onChart = UpdateDayNr >= ChartFirstDay && UpdateDayNr <= ChartLastDay;
    ShapeToDay.Visible = onChart;
    LabelCCDayi.Visible = onChart;
    // Centred on the marker, but kept clear of the CC title at the left and of the edge of the
    // panel at the right.
    LabelCCDayi.Left =
        std::clamp(ShapeToDay.Left - LabelCCDayi.Width / 2, LabelCCbis.Left + LabelCCbis.Width + 8,
                   PanelChart.Width - LabelCCDayi.Width);
    // The gauge is as wide as one day when that is at least 11 pixels, otherwise 10. On 248
    // pixels, 20 days give a width of 12, while 124 days would give 2 and so take 10.
    const int perDay = static_cast<int>(Round(static_cast<double>(ChartCC.Width) / days));
    GaugeCCrel.Width = perDay >= 11 ? perDay : 10;
    GaugeCCrel.Left = std::clamp(ShapeToDay.Left - GaugeCCrel.Width / 2, ChartCC.Left,
                                 ChartCC.Left + ChartCC.Width - GaugeCCrel.Width);
    SizeCCGauge(SimulatedCC);
    GaugeCCrel.SetProgress(100);

    ComboBoxCCupdate.SetItemIndex(0);
    CCChangePercent = 0;
    EditCCupdate.SetText(rt::FormatInt(0, 4));
    ShowBiomass();
    ComboBoxBupdate.SetItemIndex(0);
    BChangePercent = 0;
    EditBupdate.SetText(rt::FormatInt(0, 4));
    // Decides whether the editing controls are visible, which ShowUpdateState reads from EditCC
    // and EditB. It therefore has to come before that call.
    ShowCropState();

    // Comes before the two calls below, which both depend on GroundwaterInProfile.
    // GroundWaterDepth is kept in centimetres and the compartments are measured in metres, hence
    // the division.
    GroundwaterWithinCompartments(SoilCompartments, GroundwaterInProfile, GroundWaterDepth / 100.0);
    ShowGroundwaterDepth();
    ShowSoilWater();
}

// The highest canopy cover, in percent, that typing or stepping may reach.
double TUpdateSimForm::CanopyLimit() const {
    // A cover above the day's maximum possible cover would be taken back by the next day's canopy
    // development without a word: the field refuses it, with the limit the window shows beside it.
    if (PotentialCC <= 0.0) return 100.0;
    // Rounded to the one decimal on display, so that the maximum shown can itself be typed: a
    // potential of 84.26 gives 84.3. The result never exceeds 100.
    return std::min(100.0, static_cast<double>(Round(10.0 * PotentialCC)) / 10.0);
}

// Shows the simulated cover both as the fixed reference and as the starting value of the field.
// The closing bracket after the maximum completes the one opened in LabelTextCCmax.
void TUpdateSimForm::ShowCanopyCover() {
    EditCC.SetText(rt::FormatReal(SimulatedCC, 10, 1));
    EditCCact.SetText(rt::FormatReal(SimulatedCC, 10, 1));
    LabelCCmax.SetCaption(Trimmed(PotentialCC, 10, 1) + " % )");
    CCUpdated = false;
}

// Resets the biomass part to the simulated value. The yield follows from it through the harvest
// index in percent: an index of 48 and a biomass of 12.5 give 0.48 * 12.5 = 6.000.
void TUpdateSimForm::ShowBiomass() {
    EditB.SetText(rt::FormatReal(SimulatedB, 10, 3));
    EditBact.SetText(rt::FormatReal(SimulatedB, 10, 3));
    LabelBact.SetCaption(Trimmed(SimulatedB, 10, 3));
    LabelBx.SetCaption(Trimmed(PotentialB, 10, 3) + LangText(" ton/ha ) ", " tonne/ha ) "));
    LabelHI.SetCaption(Trimmed(HarvestIndexOfDay, 10, 1) + " % ");
    EditY.SetText(rt::FormatReal(HarvestIndexOfDay / 100.0 * SimulatedB, 10, 3));
    BUpdated = false;
    GaugeBrel.SetProgress(100);
    LabelBrel.SetCaption("100 %");
}

// Tells three situations apart. A simulated cover of -9 marks a day outside the crop cycle, and
// both groups and the stresses give way to one text. A cover that rounds to 0.00 with a negative
// potential means there is no more crop: the simulated values and the yield stay, but nothing can
// be edited. Otherwise all is shown.
void TUpdateSimForm::ShowCropState() {
    const bool outside = Round(SimulatedCC) == -9;
    const bool dead = !outside && Round(100.0 * SimulatedCC) == 0 && PotentialCC < 0.0;
    GroupBoxCC.Visible = !outside;
    GroupBoxB.Visible = !outside;
    PanelStress.Visible = !outside;
    LabelOutOfCycle.Visible = outside;
    ui::Control* const editing[] = {
        &EditCC,          &ComboBoxCCupdate, &EditCCupdate,      &SpinButtonCCupdate,
        &LabelTextCCmax,  &LabelCCmax,       &ShapeCCupdated,    &LabelInfiCCact,
        &LabelCC1,        &LabelCC2,         &LabelCCUnit,       &EditB,
        &ComboBoxBupdate, &EditBupdate,      &SpinButtonBupdate, &LabelTextBmax,
        &LabelBx,         &ShapeBupdated,    &LabelInfiBact,     &LabelB1,
        &LabelB2,         &LabelTonHabis,    &GroupBoxBrel};
    // This also switches on the blue marks and the notes "not updated" together. ShowUpdateState
    // afterwards leaves one of the two visible.
    for (ui::Control* c : editing) {
        c->Enabled = !dead;
        c->Visible = !dead;
    }
    LabelNoMoreCC.Visible = dead;
    LabelNoMoreB.Visible = dead;
}

// A depth of -9 means there is no groundwater table. Otherwise the depth is in centimetres and
// shown in metres: 150 reads 1.50 m.
void TUpdateSimForm::ShowGroundwaterDepth() {
    const bool table = GroundWaterDepth != -9;
    PanelGwtZ.Visible = table;
    PanelGwtProf1.Visible = table && GroundwaterInProfile;
    if (table)
        LabelGwtZ2.SetCaption(Trimmed(GroundWaterDepth / 100.0, 8, 2) +
                              LangText(" m below soil surface", " m sous la surface du sol"));
}

// Starts the soil water afresh from SoilCompartments. Rows beyond NrCompartments are hidden, not
// removed.
void TUpdateSimForm::ShowSoilWater() {
    for (int i = 0; i < MaxCompartments; ++i)
        Row(i).PanelSWC.Visible = i < NrCompartments;
    ShowCompartmentTable();
    // The revisions go into this copy; SoilCompartments stays as it is, as the reference for
    // comparison, for the fallback of a refused entry and for saving.
    UpdatedCompartments = SoilCompartments;
    DrawSoilWaterProfile(ImageSWProfile, UpdatedCompartments);
    CompartmentUpdated.fill(false);
    SWCUpdated = false;
    ShowWaterContentScale();
}

// Fills a row for each compartment in use, adding up the thicknesses to get its depth range. Water
// contents are stored as fractions and shown in vol %, while the limits of the horizon are already
// in vol %.
void TUpdateSimForm::ShowCompartmentTable() {
    double z = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        CompartmentRow& r = Row(i);
        const rep_Compartment& c = SoilCompartments[static_cast<size_t>(i)];
        const std::string top = rt::FormatReal(z, 5, 2);
        // A compartment wholly below the water table is saturated: nothing to revise there.
        const bool underTable = GroundwaterInProfile && GroundWaterDepth / 100.0 <= z;
        // The test uses the top of the compartment. With the table at 1.25 m, the compartment from
        // 1.20 to 1.30 can still be edited and the one from 1.30 to 1.40 cannot.
        r.PanelGwt.Visible = underTable;
        r.EditSW.Visible = !underTable;
        // Added only after the top has been formatted and compared with the table; from here on z
        // is the bottom.
        z += c.Thickness;
        r.FTW.SetCaption(top + " - " + rt::FormatReal(z, 5, 2));
        r.EditSW.SetText(rt::FormatReal(100.0 * c.WaterContent, 10, 2));
        // HorizonNr counts from 1, the array from 0.
        const rep_SoilHorizon& h = SoilHorizons[static_cast<size_t>(c.HorizonNr - 1)];
        r.LPWP.SetCaption(Trimmed(h.WP, 7, 2));
        r.LFC.SetCaption(Trimmed(h.FC, 7, 2));
        r.LSAT.SetCaption(Trimmed(h.SAT, 7, 2));
    }
}

// ------------------------------------------------------------------------------------------ State

bool TUpdateSimForm::RelativeBiomassUndefined() const {
    // True once biomass is revised while the simulated value reads 0.000. ShowUpdateState tests it
    // before dividing by SimulatedB.
    return BUpdated && Round(1000.0 * SimulatedB) == 0;
}

// Places the gauge on the base line of the chart with a height on its 110 % scale: a cover of 80
// on 168 pixels gives 122, so the top lies at 22 + 168 - 122 = 68. A cover of -9 gives height 0,
// and anything above 110 is cut at the top of the chart.
void TUpdateSimForm::SizeCCGauge(double cc) {
    const int height = std::max(0, static_cast<int>(Round(ChartCC.Height * cc / 110.0)));
    GaugeCCrel.Height = std::min(height, ChartCC.Height);
    GaugeCCrel.Top = ChartCC.Top + ChartCC.Height - GaugeCCrel.Height;
}

// The one place that turns the current values into what the window shows; each change ends here.
// It writes no revision, so it can be repeated at any activation.
void TUpdateSimForm::ShowUpdateState() {
    // Handlers may raise the two flags freely, because a difference that does not show is
    // withdrawn here: a cover of 80.04 against 80.00 counts as no change. Biomass is compared at
    // three decimals in the same way.
    if (Round(10.0 * UpdatedCC) == Round(10.0 * SimulatedCC)) CCUpdated = false;
    if (Round(1000.0 * UpdatedB) == Round(1000.0 * SimulatedB)) BUpdated = false;
    SWCUpdated = false;
    // Unlike the two flags above, those of the compartments are worked out anew each time, from
    // the copy and the reference.
    for (int i = 0; i < NrCompartments; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Water contents are compared in whole vol %.
        CompartmentUpdated[k] = Round(100.0 * UpdatedCompartments[k].WaterContent) !=
                                Round(100.0 * SoilCompartments[k].WaterContent);
        SWCUpdated = SWCUpdated || CompartmentUpdated[k];
    }
    // SaveButtonClick relies on this to decide whether there is anything to write, so it must be
    // up to date after every change.
    NothingUpdated = !(CCUpdated || BUpdated || SWCUpdated);
    PanelUpdate.Visible = !NothingUpdated;

    // Canopy cover.
    auto describe = [](ui::Label& label, ui::Gauge& pie, double simulated, double updated, double factor) {
        // The factor sets the precision at which the simulated value counts as zero. In that case
        // a percentage has no meaning, so the label gives only the word and the division below is
        // avoided.
        if (Round(factor * simulated) == 0) {
            pie.BackColor = ui::clSilver;
            pie.ForeColor = ui::clLime;
            pie.SetProgress(100);
            label.SetCaption(LangText("increased", "augmentée"));
        } else if (updated <= simulated) {
            // Going from 80 to 60 gives r = 25: the label reads "reduced by 25 %" and the pie
            // keeps 75 parts silver with 25 red.
            const double r = (simulated - updated) * 100.0 / simulated;
            label.SetCaption(LangText("reduced by ", "diminuée de ") + Trimmed(r, 4, 0) + " %");
            pie.BackColor = ui::clRed;
            pie.ForeColor = ui::clSilver;
            pie.SetProgress(static_cast<int>(Round(100.0 - r)));
        } else {
            // Going from 50 to 60 gives r = 20, drawn as 20 parts lime. The label gives the real
            // percentage even when it passes 100, while the pie stops at full.
            const double r = (updated - simulated) * 100.0 / simulated;
            label.SetCaption(LangText("increased by ", "augmentée de ") + Trimmed(r, 4, 0) + " %");
            pie.BackColor = ui::clSilver;
            pie.ForeColor = ui::clLime;
            pie.SetProgress(static_cast<int>(std::min(Round(r), 100LL)));
        }
    };
    GroupBoxUpdatedCC.Visible = CCUpdated;
    ShapeCCupdated.Visible = CCUpdated && EditCC.Visible;
    LabelInfiCCact.Visible = !CCUpdated && EditCC.Visible;
    if (CCUpdated) {
        describe(LabelCCupdated, GaugeCCupdated, SimulatedCC, UpdatedCC, 1000.0);
        // For a reduction the gauge keeps the height of the simulated cover and its progress is
        // the part that remains: 60 of 80 fills 75 %. For an increase, or with no simulated cover,
        // the height itself shows the updated cover and the gauge is full.
        if (Round(1000.0 * SimulatedCC) != 0 && UpdatedCC <= SimulatedCC) {
            SizeCCGauge(SimulatedCC);
            GaugeCCrel.SetProgress(static_cast<int>(Round(100.0 * UpdatedCC / SimulatedCC)));
        } else {
            SizeCCGauge(UpdatedCC);
            GaugeCCrel.SetProgress(100);
        }
    } else if (Round(SimulatedCC) != -9) {
        SizeCCGauge(SimulatedCC);
        GaugeCCrel.SetProgress(100);
    } else {
        GaugeCCrel.Height = 0;
    }
    // A day without a place on the chart has no gauge either, whatever the cover.
    GaugeCCrel.Visible = GaugeCCrel.Height > 0 && ShapeToDay.Visible;

    // Biomass.
    GroupBoxUpdatedB.Visible = BUpdated;
    ShapeBupdated.Visible = BUpdated && EditB.Visible;
    LabelInfiBact.Visible = !BUpdated && EditB.Visible;
    // The extension starts empty and gets a height only when the updated biomass exceeds the
    // simulated one.
    ShapeBext.Top = GaugeBrel.Top;
    ShapeBext.Height = 0;
    if (!BUpdated) {
        GaugeBrel.SetProgress(100);
        LabelBrel.SetCaption("100 %");
    } else if (RelativeBiomassUndefined()) {
        // No simulated biomass to be relative to.
        describe(LabelBupdated, GaugeBupdated, SimulatedB, UpdatedB, 1000.0);
        // The relative gauge stays empty here, although the label and the pie of the updated
        // biomass do report the increase.
        GaugeBrel.SetProgress(0);
        LabelBrel.SetCaption(LangText("not defined", "non définie"));
    } else {
        describe(LabelBupdated, GaugeBupdated, SimulatedB, UpdatedB, 1000.0);
        const double ratio = UpdatedB / SimulatedB;
        const int percent = static_cast<int>(Round(100.0 * ratio));
        GaugeBrel.SetProgress(percent);
        LabelBrel.SetCaption(rt::Trim(rt::FormatInt(percent, 3)) + " %");
        if (ratio > 1.0) {
            // The extension grows upwards from the gauge on its own scale. With the gauge at 44
            // and 40 high, a ratio of 1.5 gives a top of 44 - 20 = 24 and a height of 20. The top
            // stops at 10, so a ratio of 2 shows 34 pixels instead of 40.
            const int top =
                std::max(10, GaugeBrel.Top - static_cast<int>(Round((ratio - 1.0) * GaugeBrel.Height)));
            ShapeBext.Top = top;
            ShapeBext.Height = GaugeBrel.Top - top;
        }
    }
    ShapeBext.Visible = ShapeBext.Height > 0;
    // The harvest index itself is not revised; the yield changes in proportion to the biomass.
    EditY.SetText(rt::FormatReal(HarvestIndexOfDay / 100.0 * UpdatedB, 10, 3));

    // Runs over all rows and not only those in use: the flags beyond NrCompartments stay false
    // after ShowSoilWater, so their marks stay off.
    for (int i = 0; i < MaxCompartments; ++i)
        Row(i).SUpd.Visible = CompartmentUpdated[static_cast<size_t>(i)];
    PanelSWCupdate.Visible = SWCUpdated;
    ShapeSWCup.Visible = SWCUpdated;
}

// ------------------------------------------------------------------------------------------ Revisions

std::optional<double> TUpdateSimForm::ValidateUpdateEdit(ui::Edit& edit, int width, int decimals,
                                                         double fallback, double minimum, double maximum) {
    // Returns the value to use, or nothing when CheckRealRange refuses the entry, in which case
    // the callers leave the revision as it was. Text that is not a number counts as the fallback.
    double value = TypedNumber(edit.Text()).value_or(fallback);
    // Settled before the check, because the value is handed to it and may come back altered.
    // Written as a negation so that a value which is not a number would count as out of range too.
    const bool out = !(value >= minimum && value <= maximum);
    if (!CheckRealRange(value, width, decimals, minimum, maximum, edit)) return std::nullopt;
    // A value out of range ends as the simulated value, not as the limit.
    if (out) {
        // The field gets the fallback back as well, so that text and returned value agree.
        value = fallback;
        edit.SetText(rt::FormatReal(fallback, width, decimals));
    }
    return value;
}

void TUpdateSimForm::EditSelectAll(ui::Control& sender) {
    // The cast holds because the constructor connects this handler to edit fields only.
    static_cast<ui::Edit&>(sender).SelectAll();
}

// One handler serves all rows and finds its compartment by comparing the address of the sender.
// The limits are 0.01 and the saturation of the horizon the compartment lies in, both in vol %. An
// entry out of range falls back to the simulated content and not to an earlier revision.
void TUpdateSimForm::EditSWExit(ui::Control& sender) {
    for (int i = 0; i < NrCompartments; ++i) {
        if (&Row(i).EditSW != &sender) continue;
        const size_t k = static_cast<size_t>(i);
        const double SAT = SoilHorizons[static_cast<size_t>(SoilCompartments[k].HorizonNr - 1)].SAT;
        const std::optional<double> value =
            ValidateUpdateEdit(Row(i).EditSW, 10, 2, 100.0 * SoilCompartments[k].WaterContent, 0.01, SAT);
        if (!value) return;
        // From vol % back to the stored fraction: 31.50 becomes 0.315.
        UpdatedCompartments[k].WaterContent = *value / 100.0;
        ShowUpdateState();
        DrawSoilWaterProfile(ImageSWProfile, UpdatedCompartments);
        return;
    }
}

// A value typed directly is also what the reduce/increase controls say: beside "reduced by 37 %" they
// must not go on reading "reduce by 0 %".
void TUpdateSimForm::MirrorDirectEntry(bool canopy) {
    // Sets the percentage and the direction but leaves the typed value itself alone, since a whole
    // percentage could not reproduce it exactly.
    const double simulated = canopy ? SimulatedCC : SimulatedB;
    const double updated = canopy ? UpdatedCC : UpdatedB;
    if (Round((canopy ? 10.0 : 1000.0) * simulated) == 0) return; // no percentage of nothing
    // A cover of 80 changed to 50.3 gives 37.1, shown as 37 with the direction set to reduce. The
    // cap of 1000 is the same as in StepPercent and TypedPercent.
    const int percent =
        static_cast<int>(std::min(Round(std::fabs(updated - simulated) * 100.0 / simulated), 1000LL));
    (canopy ? CCChangePercent : BChangePercent) = percent;
    (canopy ? ComboBoxCCupdate : ComboBoxBupdate).SetItemIndex(updated < simulated ? 0 : 1);
    (canopy ? EditCCupdate : EditBupdate).SetText(rt::FormatInt(percent, 4));
}

void TUpdateSimForm::EditCCExit(ui::Control&) {
    const std::optional<double> typed = ValidateUpdateEdit(EditCC, 10, 1, SimulatedCC, 0.0, CanopyLimit());
    if (!typed) return;
    // Takes what the field shows after the check, so that the revision equals the number on
    // screen; the checked value stands in if that text cannot be read.
    UpdatedCC = rt::ParseReal(rt::Trim(EditCC.Text())).value_or(*typed);
    // Raised without comparing: ShowUpdateState lowers it again when the value equals the
    // simulated one at one decimal.
    CCUpdated = true;
    MirrorDirectEntry(true);
    ShowUpdateState();
}

void TUpdateSimForm::EditBExit(ui::Control&) {
    const std::optional<double> typed = ValidateUpdateEdit(EditB, 10, 3, SimulatedB, 0.0, 1000.0);
    // As for the canopy, a refused entry ends here and the earlier revision stays. The range is 0
    // to 1000 ton/ha.
    if (!typed) return;
    UpdatedB = rt::ParseReal(rt::Trim(EditB.Text())).value_or(*typed);
    BUpdated = true;
    MirrorDirectEntry(false);
    ShowUpdateState();
}

// Switching between reduce and increase starts that quantity over: its percentage returns to 0 and
// its value to the simulated one. The other quantity and the soil water keep their revisions.
void TUpdateSimForm::ChangeDirection(bool canopy) {
    if (canopy) {
        CCChangePercent = 0;
        EditCCupdate.SetText(rt::FormatInt(0, 4));
        UpdatedCC = SimulatedCC;
        EditCC.SetText(rt::FormatReal(UpdatedCC, 10, 1));
        CCUpdated = false;
    } else {
        BChangePercent = 0;
        EditBupdate.SetText(rt::FormatInt(0, 4));
        UpdatedB = SimulatedB;
        EditB.SetText(rt::FormatReal(UpdatedB, 10, 3));
        BUpdated = false;
    }
    ShowUpdateState();
}

void TUpdateSimForm::ComboBoxCCupdateChange(ui::Control&) {
    ChangeDirection(true);
}

void TUpdateSimForm::ComboBoxBupdateChange(ui::Control&) {
    ChangeDirection(false);
}

// Moves the percentage by one step. The new value is worked out from the simulated one and not
// from the last update, so steps do not compound. After a directly typed value, stepping goes on
// from the percentage that MirrorDirectEntry set.
void TUpdateSimForm::StepPercent(bool canopy, int step) {
    int& P = canopy ? CCChangePercent : BChangePercent;
    const double simulated = canopy ? SimulatedCC : SimulatedB;
    const double maximum = canopy ? CanopyLimit() : 1000.0;
    const bool reduce = (canopy ? ComboBoxCCupdate : ComboBoxBupdate).ItemIndex() == 0;
    if ((step < 0 && P <= 0) || (step > 0 && P >= 1000)) return;
    const int next = P + step;
    const double trial = (1.0 + (reduce ? -1.0 : 1.0) * next / 100.0) * simulated;
    // A step that leaves the range is dropped whole, with percentage and value unchanged. With a
    // cover of 80 and a limit of 95, an increase of 18 % gives 94.4 and is taken, while 19 % would
    // give 95.2 and is not. A reduction ends at 100 %, where the value is 0.
    if (trial < 0.0 || trial > maximum) return;
    P = next;
    (canopy ? EditCCupdate : EditBupdate).SetText(rt::FormatInt(P, 4));
    if (canopy) {
        UpdatedCC = trial;
        EditCC.SetText(rt::FormatReal(UpdatedCC, 10, 1));
        // Coming back to 0 % is the same as having no revision.
        CCUpdated = P != 0;
    } else {
        UpdatedB = trial;
        EditB.SetText(rt::FormatReal(UpdatedB, 10, 3));
        BUpdated = P != 0;
    }
    ShowUpdateState();
}

void TUpdateSimForm::SpinButtonCCupdateUpClick(ui::Control&) {
    StepPercent(true, 1);
}

void TUpdateSimForm::SpinButtonCCupdateDownClick(ui::Control&) {
    StepPercent(true, -1);
}

void TUpdateSimForm::SpinButtonBupdateUpClick(ui::Control&) {
    StepPercent(false, 1);
}

void TUpdateSimForm::SpinButtonBupdateDownClick(ui::Control&) {
    StepPercent(false, -1);
}

// Applies a typed percentage in the chosen direction. Where StepPercent refuses a step that goes
// too far, this cuts the number down to the largest that fits and writes it back into the field.
void TUpdateSimForm::TypedPercent(bool canopy) {
    ui::Edit& edit = canopy ? EditCCupdate : EditBupdate;
    const double simulated = canopy ? SimulatedCC : SimulatedB;
    const double maximum = canopy ? CanopyLimit() : 1000.0;
    const bool increase = (canopy ? ComboBoxCCupdate : ComboBoxBupdate).ItemIndex() == 1;
    // With no room left for an increase, the percentage becomes 0 whatever was typed, and the text
    // is not even examined. The canopy is compared at one decimal because its limit is rounded
    // that way.
    const bool atMaximum = canopy ? Round(10.0 * SimulatedCC) >= Round(10.0 * maximum) : SimulatedB >= 1000.0;
    int P = 0;
    if (!(increase && atMaximum)) {
        if (!FieldHoldsNumber(edit)) return;
        // A number beyond the largest real asks for the largest change.
        const double typed = TypedNumber(edit.Text()).value_or(1000.0);
        // Whole percentages only, from 0 to 1000; a negative number becomes 0 and does not reverse
        // the direction.
        P = static_cast<int>(std::clamp(Round(typed), 0LL, 1000LL));
    }
    // With a cover of 80 and a limit of 95, typing 30 would give 104. The largest increase is
    // 18.75, which rounds to 19 and gives 95.2, so the next line lowers it to 18 and the cover
    // ends at 94.4. A simulated value of 0 never gets to this division, since its product cannot
    // exceed the maximum.
    if (P > 0 && increase && (1.0 + P / 100.0) * simulated > maximum)
        P = static_cast<int>(Round((maximum / simulated - 1.0) * 100.0));  // the largest increase within
    if (P > 0 && increase && (1.0 + P / 100.0) * simulated > maximum) --P; // rounded up past the limit
    // A reduction of 100 % already brings the value to 0; more would make it negative.
    if (P > 0 && !increase) P = std::min(P, 100);
    edit.SetText(rt::FormatInt(P, 4));
    const double updated = (1.0 + (increase ? 1.0 : -1.0) * P / 100.0) * simulated;
    if (canopy) {
        CCChangePercent = P;
        UpdatedCC = updated;
        EditCC.SetText(rt::FormatReal(UpdatedCC, 10, 1));
        CCUpdated = P != 0;
    } else {
        BChangePercent = P;
        UpdatedB = updated;
        EditB.SetText(rt::FormatReal(UpdatedB, 10, 3));
        BUpdated = P != 0;
    }
    ShowUpdateState();
}

void TUpdateSimForm::EditCCupdateExit(ui::Control&) {
    TypedPercent(true);
}

void TUpdateSimForm::EditBupdateExit(ui::Control&) {
    TypedPercent(false);
}

// ------------------------------------------------------------------------------------------ Buttons

void TUpdateSimForm::SaveButtonClick(ui::Control&) {
    // Writes the revisions and closes the window. With nothing revised no file is written and the
    // window closes as if cancelled, so the opener sees no update.
    DialogAccepted = false;
    if (!NothingUpdated) {
        rep_UpdatedConditions u;
        u.CCUpdated = CCUpdated;
        // A quantity that was not revised goes out with its simulated value and its flag false, so
        // every field of the record is filled.
        u.CC = CCUpdated ? UpdatedCC : SimulatedCC;
        u.BUpdated = BUpdated;
        u.B = BUpdated ? UpdatedB : SimulatedB;
        for (int i = 0; i < NrCompartments; ++i) {
            const size_t k = static_cast<size_t>(i);
            const bool revised = CompartmentUpdated[k];
            // The two lists run in parallel, one entry per compartment in use from the top down.
            // Contents are given in vol % and not as fractions.
            u.CompartmentUpdated.push_back(revised);
            u.WaterContent.push_back(100.0 *
                                     (revised ? UpdatedCompartments[k] : SoilCompartments[k]).WaterContent);
        }
        try {
            // Must succeed before DialogAccepted is set. After an error the return leaves
            // ModalResult alone, so the window stays open and the user can try again or cancel.
            WriteUpdatedConditions(u);
        } catch (const rt::InOutError& e) {
            // The revisions stay in the window; the run is untouched.
            ui::MessageDlg(ui::Application::ExceptionText(e), ui::mtError, ui::mbOK);
            return;
        }
        DialogAccepted = true;
    }
    ModalResult = DialogAccepted ? ui::mrOk : ui::mrCancel;
}

void TUpdateSimForm::CancelButtonClick(ui::Control&) {
    DialogAccepted = false;
    ModalResult = ui::mrCancel;
}

void TUpdateSimForm::ResetButtonClick(ui::Control&) {
    // The file still holds the state of the day: every revision is discarded.
    if (!ReadRunState()) return;
    // Reached only after a successful read. If the read fails, the message has been shown and the
    // revisions remain.
    InitUpdateWindow();
    ShowUpdateState();
}

// Shows the window modally for the day at which the run is paused. True only when revisions were
// written; cancelling, saving without a change and a failed read of the state all give false.
bool OpenUpdateSimForm(int FertilityStress, int SaltStress, int WeedStress) {
    // The run window's own words for the day's stresses.
    const auto stress = [](int percent) {
        // A stress of 12 reads " 12 %"; zero or less gives the wording for no stress, which
        // InitUpdateWindow looks for when it picks the colours.
        return percent > 0 ? " " + rt::IntToStr(percent) + " %" : NoStressText();
    };
    // Set before ShowModal, because activation happens inside that call and already judges the
    // three captions.
    UpdateSimForm->LabelSFstress.SetCaption(stress(FertilityStress));
    UpdateSimForm->LabelSaltstress.SetCaption(stress(SaltStress));
    UpdateSimForm->LabelWeedstress.SetCaption(stress(WeedStress));
    UpdateSimForm->ShowModal();
    const bool accepted = DialogAccepted;
    // The flag is shared, so it is copied and cleared here; an answer left standing could be taken
    // for that of a later dialog.
    DialogAccepted = false;
    return accepted;
}
