// The production sheet of the crop editors as four pages: water productivity with what adjusts it, the
// harvest index, the water content of the fresh yield, and the yield the crop gives without water stress.
#include "core/Global.h"
#include "crop_annual/windows/CropUnit.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <tuple>

namespace {

// The usual dry matter (%) of the fresh yield of each kind of crop, the value "specified" starts from.
constexpr int UsualDryMatter[4] = {10, 85, 25, 15};

void Multiline(ui::Label& l, int left, int top, int width, int height) {
    l.AutoSize = false;
    l.WordWrap = true;
    l.SetBounds(left, top, width, height);
}

} // namespace

void TCropNewMenu::BuildProductionPages(int hiTop) {
    PageControlProduction.SetBounds(8, 8, 976, 540);
    PageControlProduction.OnChange = [this](ui::Control&) {
        if (PageControlProduction.ActivePage() != &TabSheetProductionSim) return;
        ShowProductionSummary();
        PanelDetails.Visible = false;
        GroupBoxProduction.Visible = true;
    };
    // Water productivity: WP* and its tonnes, the two adjustments, then the chart of the one in front.
    const FieldRow* wp = Row("EditWPgram");
    LabelWPton.SetBounds(wp->Unit->Left + 48, wp->Edit->Top + 3, 0, 0);
    LabelWPton.Font.Color = ui::clNavy;
    LabelWPtonUnit.SetBounds(LabelWPton.Left + 52, LabelWPton.Top, 0, 0);
    // The shields stand over the field and its spin: in the limited set WP* is read, not typed.
    PanelShield1WP.SetBounds(wp->Edit->Left, wp->Edit->Top, wp->Edit->Width, wp->Edit->Height);
    PanelShield2WP.SetBounds(wp->Spin->Left, wp->Spin->Top, wp->Spin->Width, wp->Spin->Height);
    for (ui::Panel* p : {&PanelShield1WP, &PanelShield2WP}) {
        p->BevelOuter = ui::bvLowered;
        p->Color = ui::clSilver;
        p->Visible = false;
    }
    PanelShield1WP.Alignment = ui::taRightJustify;
    ButtonWPy.SetBounds(16, 52, 300, 26);
    AdaptedButton.SetBounds(324, 52, 300, 26);
    LabelProd12.SetBounds(644, 57, 0, 0);
    LabelProd12.Font.Color = ui::clNavy;
    ShapePerf1.SetBounds(AdaptedButton.Left + AdaptedButton.Width, AdaptedButton.Top + 12, 16, 2);
    ShapePerf2.SetBounds(LabelProd12.Left, AdaptedButton.Top + AdaptedButton.Height - 2, 180, 2);
    for (ui::Shape* s : {&ShapePerf1, &ShapePerf2})
        s->Pen.Color = s->Brush.Color = ui::clNavy;
    GroupBoxWPy.SetBounds(8, 88, 720, 56);
    AdaptedBox.SetBounds(8, 150, 720, 56);
    if (FieldRow* r = Row("EditWPyPr")) LabelWPy.SetBounds(r->Unit->Left + 24, r->Edit->Top + 3, 0, 0);
    LabelWPy.Font.Color = ui::clNavy;
    CloseWPyButton.SetBounds(624, 20, 88, 26);
    CloseAdaptButton.SetBounds(624, 20, 88, 26);
    RadioTrB.SetBounds(16, 216, 280, 20);
    RadioWPCO2.SetBounds(304, 216, 440, 20);
    RadioTrB.SetChecked(true);
    for (ui::RadioButton* r : {&RadioTrB, &RadioWPCO2})
        r->OnClick = [this](ui::Control&) { ShowWaterProductivity(); };
    ChartWP.SetBounds(16, 244, 600, 200);
    PanelCO2.SetBounds(16, 242, 600, 240);
    PanelCO2.BevelOuter = ui::bvNone;
    PanelCO2.Color = ui::clWhite; // as the page
    PanelCO2.Visible = false;
    LabelWPCO2.SetBounds(0, 4, 0, 0);
    ComboBoxCO2max.SetBounds(240, 0, 100, 22);
    ComboBoxCO2max.Style = ui::csDropDownList;
    ComboBoxCO2max.Items = {"  550 ppm", "  800 ppm"};
    ComboBoxCO2max.SetItemIndex(0);
    ComboBoxCO2max.OnChange = [this](ui::Control&) { ShowCO2Axis(); };
    ChartWPCO2.SetBounds(0, 30, 600, 150);
    ShapeRefCO2.SetBounds(0, 30, 2, 150);
    ShapeRefCO2.Brush.Color = ShapeRefCO2.Pen.Color = ui::clRed;
    for (ui::Label* l : {&Labelppm1, &Labelppm2, &Labelppm3, &Labelppm4})
        l->SetBounds(0, 182, 0, 0);
    PanelWarningCO2.SetBounds(0, 204, 600, 24);
    PanelWarningCO2.Visible = false;
    LabelCO2warning.SetBounds(6, 4, 0, 0);
    LabelCO2warning.Font.Color = ui::clRed;
    ButtonWPy.OnClick = [this](ui::Control&) {
        GroupBoxWPy.Visible = true;
        PanelLegend.Visible = false;
        RadioTrB.SetChecked(true);
        ShowWaterProductivity();
    };
    CloseWPyButton.OnClick = [this](ui::Control&) { GroupBoxWPy.Visible = false; };
    AdaptedButton.OnClick = [this](ui::Control&) {
        AdaptedBox.Visible = true;
        RadioWPCO2.SetChecked(true);
        ShowWaterProductivity();
    };
    CloseAdaptButton.OnClick = [this](ui::Control&) { AdaptedBox.Visible = false; };

    // Harvest index: its fields, then its adjustment to water stress.
    LabelHIx.SetBounds(16, hiTop + 8, 0, 0);
    HIadjustButton2.SetBounds(316, hiTop + 2, 300, 28);
    LabelHIadjust.SetBounds(632, hiTop + 8, 0, 0);

    // Water content of the fresh yield: specified or not; when specified, its composition.
    GroupBoxDryMatter.SetBounds(8, 8, 460, 88);
    RadioDMnot.SetBounds(16, 24, 300, 22);
    RadioDMyes.SetBounds(16, 54, 300, 22);
    RadioDMnot.OnClick = [this](ui::Control&) { RadioDMClick(false); };
    RadioDMyes.OnClick = [this](ui::Control&) { RadioDMClick(true); };
    GroupBoxDCM.SetBounds(484, 8, 468, 150);
    ShapeDMC.SetBounds(GroupBoxDryMatter.Left + GroupBoxDryMatter.Width, GroupBoxDryMatter.Top + 65,
                       GroupBoxDCM.Left - GroupBoxDryMatter.Left - GroupBoxDryMatter.Width, 2);
    ShapeDMC.Pen.Color = ShapeDMC.Brush.Color = ui::clOlive;
    GaugeFYield.SetBounds(12, 88, 444, 20);
    GaugeFYield.ForeColor = ui::clOlive;
    GaugeFYield.BackColor = ui::clAqua;
    GaugeFYield.ShowText = false;
    LabelGaugeDry.SetBounds(12, 114, 0, 0);
    LabelGaugeWater.SetBounds(360, 114, 0, 0);
    BitBtnFYield.SetBounds(8, 112, 220, 28);
    PanelFYield.SetBounds(8, 170, 944, 210);
    PanelFYield.BevelOuter = ui::bvNone;
    PanelFYield.Color = ui::clWhite;
    LabelIndicative.SetBounds(12, 10, 0, 0);
    LabelIndicative.Font.Style = ui::fsBold;
    Multiline(LabelFYieldKinds, 12, 36, 700, 160);
    BitBtnFYieldClose.SetBounds(PanelFYield.Width - 112, PanelFYield.Height - 38, 100, 28);
    BitBtnFYield.OnClick = [this](ui::Control&) { PanelFYield.Visible = true; };
    BitBtnFYieldClose.OnClick = [this](ui::Control&) { PanelFYield.Visible = false; };

    // The yield potential: the crop's cycle above the flowchart of its production.
    GroupBoxCrop.SetBounds(8, 4, 944, 52);
    LabelLengthGCycle.SetBounds(12, 24, 0, 0);
    PanelGDD.SetBounds(640, 18, 296, 26);
    PanelGDD.BevelOuter = ui::bvNone;
    PanelGDD.Color = ui::clWhite;
    LabelGDDCycle.SetBounds(4, 5, 0, 0);
    GroupBoxProduction.SetBounds(8, 62, 944, 350);
    BuildProductionFlowchart();
    CloseProductionPanels();
}

// The production sheet as a crop opens it: on its first page, the adjustment for yield formation open
// only when WP drops then, nothing else open.
void TCropNewMenu::CloseProductionPanels() {
    PageControlProduction.SetActivePage(&CWPtabsheet);
    GroupBoxWPy.Visible = Work.c.WPYieldFormation < 100;
    AdaptedBox.Visible = PanelFYield.Visible = false;
    ComboBoxCO2max.SetItemIndex(0); // the axis to 550 ppm, without its warning
    // Set so, the list says nothing: the axis and the chart a session left at 800 ppm follow it here.
    ShowCO2Axis();
}

void TCropNewMenu::SetProductionCaptions() {
    CWPtabsheet.SetCaption(
        LangText("  Crop Water Productivity     ", "  Productivité de l'eau de la biomasse     "));
    HItabSheet.SetCaption(LangText("  Harvest Index    ", "  Indice de récolte    "));
    TabSheetDryMatter.SetCaption(LangText(" Water content ", " Teneur en eau "));
    TabSheetProductionSim.SetCaption(LangText(" Yield potential ", " Potentiel de rendement "));
    LabelWPtonUnit.SetCaption(LangText("ton/ha", "tonne/ha"));
    ButtonWPy.SetCaption(LangText("Adjustment for yield formation", "Ajustement Formation du rendement"));
    GroupBoxWPy.SetCaption(
        LangText(" Adjustment for yield formation ", " Ajustement Formation du rendement "));
    AdaptedButton.SetCaption(LangText("Performance under elevated [CO2]", "Performance sous haute [CO2]"));
    AdaptedBox.SetCaption(LangText(" Performance under elevated [CO2] ", " Performance sous haute [CO2] "));
    for (ui::Button* b : {&CloseWPyButton, &CloseAdaptButton, &BitBtnFYieldClose})
        b->SetCaption(LangText("close", "fermer"));
    GroupBoxDryMatter.SetCaption(LangText(" Water (or dry matter) content of fresh yield ",
                                          " Teneur en eau (en matière sèche) du rendement frais "));
    GroupBoxDCM.SetCaption(LangText(" Composition of fresh yield ", " Composition du rendement frais "));
    RadioDMnot.SetCaption(LangText("not specified", "pas spécifiée"));
    RadioDMyes.SetCaption(LangText("specified", "spécifiée"));
    LabelGaugeDry.SetCaption(LangText("dry matter", "matière sèche"));
    LabelGaugeWater.SetCaption(LangText("water", "eau"));
    LabelIndicative.SetCaption(LangText("indicative values", "valeurs indicatives"));
    BitBtnFYield.SetCaption(LabelIndicative.Caption());
    LabelFYieldKinds.SetCaption(LangText("Dry matter content of the fresh yield, as usually found:\n"
                                         "  leafy vegetable crops: 5 to 15 %\n"
                                         "  fruit crops (fresh fruits): 10 to 25 %\n"
                                         "  grain crops: 80 to 90 %\n"
                                         "  root and tuber crops: 15 to 35 %\n"
                                         "  forage crops (fresh forage): 15 to 25 %",
                                         "Teneur en matière sèche du rendement frais, valeurs usuelles:\n"
                                         "  cultures de légumes feuilles: 5 à 15 %\n"
                                         "  cultures fruitières (fruits frais): 10 à 25 %\n"
                                         "  cultures de grains: 80 à 90 %\n"
                                         "  cultures à racines et tubercules: 15 à 35 %\n"
                                         "  cultures fourragères (fourrage frais): 15 à 25 %"));
    HIadjustButton2.SetCaption(LangText("view details HI adjustment", "voir détails d'ajustement HI"));
    GroupBoxCrop.SetCaption(LangText(" Crop ", " Culture "));
    GroupBoxBbis.SetCaption(LangText(" dry Biomass ", " Biomasse sèche "));
    GroupBoxYbis.SetCaption(LangText(" Yield ", " Rendement "));
}

// Not specified forgets the content; specified starts from the usual content of the crop's kind.
void TCropNewMenu::RadioDMClick(bool specified) {
    if (CropFormActivating) return;
    rep_Crop& c = Work.c;
    if (specified == (c.FreshYieldDryMatter > 0)) return;
    // Switched back on, the file's content where it has one.
    const int file = fileWork_ ? fileWork_->c.FreshYieldDryMatter : -9;
    c.FreshYieldDryMatter = !specified ? -9 : file > 0 ? file : UsualDryMatter[std::clamp(c.CropKind, 0, 3)];
    if (!specified) PanelFYield.Visible = false;
    ShowSheetFields();
    if (CropPages.ActivePage() == &ProductionSheet) ShowProductionSummary();
}

// The choice, the composition and WP* as the working copy has them.
void TCropNewMenu::ShowProductionValues() {
    const rep_Crop& c = Work.c;
    const bool specified = c.FreshYieldDryMatter > 0;
    const bool activating = CropFormActivating;
    CropFormActivating = true; // checking the choice from here changes nothing
    (specified ? RadioDMyes : RadioDMnot).SetChecked(true);
    CropFormActivating = activating;
    GroupBoxDCM.Visible = ShapeDMC.Visible = specified;
    if (specified) GaugeFYield.SetProgress(c.FreshYieldDryMatter);
    LabelWPton.SetCaption(" " + rt::Trim(rt::FormatReal(c.WPStar / 100, 7, 3)));
    PanelShield1WP.SetCaption(rt::FormatReal(c.WPStar, 6, 1) + " ");
    const bool limited = RadioSpecificParam.Checked();
    // In the limited set WP* is read from the shields that stand where its field and spin are.
    PanelShield1WP.Visible = PanelShield2WP.Visible = limited;
    if (FieldRow* r = Row("EditWPgram"); r && limited) r->Edit->Visible = r->Spin->Visible = false;
    PanelGDD.Visible = !c.CalendarDaysMode;
    LabelGDDCycle.SetCaption(rt::Trim(rt::FormatInt(c.GDDToMaturity, 8)) +
                             LangText(" growing degree-days", " degrés-jours"));
}
