// The salinity sheet of the crop editors: the switch of the crop's response, its tolerance on an ECe scale,
// and, at a soil salinity the user chooses, the canopy and the stomata under that stress. The two pages
// of the response share the chosen soil salinity; the calibrations and the soil open in panels.
#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_annual/windows/CropUnitTexts.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

using namespace crop_unit;

namespace {

// Gives a shape one colour for outline and fill. A shape that needs a different outline must set
// its pen after this call, as the marker on the CCx curve does.
void Mark(ui::Shape& s, ui::TColor color) {
    s.Pen.Color = s.Brush.Color = color;
}

} // namespace

// Places the controls, wires their handlers and ends with the pop-ups closed. What depends on the
// crop is only given a starting position here: the threshold marks, scale ticks, red line and
// curve marker are moved by the Show methods.
void TCropNewMenu::BuildSalinitySheet() {
    // A text that wraps needs a fixed width, so the automatic sizing is switched off before the
    // bounds are set. Otherwise the label would take its size from the caption.
    auto caption = [](ui::Label& l, int x, int y, int width, int height) {
        l.AutoSize = false;
        l.WordWrap = true;
        l.SetBounds(x, y, width, height);
    };
    auto title = [](ui::Panel& p, int x, int y, int width) {
        p.SetBounds(x, y, width, 24);
        p.BevelOuter = ui::bvNone;
        p.Color = ui::clNavy;
        p.Font.Color = ui::clWhite;
        p.Font.Style = ui::fsBold;
    };
    RadioSaltOff.SetBounds(16, 8, 200, 22);
    RadioSaltON.SetBounds(224, 8, 200, 22);
    // Both buttons go to one handler that is told the wanted state. It ignores a state that
    // already holds, which matters because ShowSalinitySwitch checks these buttons from code.
    RadioSaltOff.OnClick = [this](ui::Control&) { RadioSaltClick(false); };
    RadioSaltON.OnClick = [this](ui::Control&) { RadioSaltClick(true); };
    caption(LabelSaltNote, 16, 44, 900, 20);
    LabelSaltNote.Visible = false;
    PanelSalt.SetBounds(0, 36, 992, 516);
    PanelSalt.BevelOuter = ui::bvNone;
    PageControlSalt.SetBounds(8, 0, 976, 512);
    // Salt tolerance: the thresholds (field rows at the top) and the stress coefficient on its scale.
    GroupBoxSalt1.SetBounds(16, 96, 936, 220);
    LabelSaltChart.SetBounds(16, 24, 0, 0);
    ImageSalt.SetBounds(40, 80, 600, 100);
    ShapeSalt.SetBounds(ImageSalt.Left, ImageSalt.Top + ImageSalt.Height + 1, 1, 4);
    Mark(ShapeSalt, ui::clLime);
    // Top and height are final, and only Left follows the thresholds later. The marks rise 8
    // pixels above the chart, towards the labels that name them.
    for (ui::Shape* m : {&ShapeECemin, &ShapeECemax}) {
        m->SetBounds(ImageSalt.Left, ImageSalt.Top - 8, 2, ImageSalt.Height + 8);
        Mark(*m, ui::clRed);
    }
    for (ui::Label* l : {&LabelECeLower, &LabelECeUpper}) {
        l->SetBounds(ImageSalt.Left, ImageSalt.Top - 26, 0, 0);
        l->Font.Color = ui::clRed;
    }
    for (ui::Label* l : {&LabelEC10, &LabelEC20, &LabelEC30, &LabelEC40, &LabelEC50})
        l->SetBounds(0, ImageSalt.Top + ImageSalt.Height + 10, 0, 0);
    for (ui::Shape* tick : {&ShapeEC10, &ShapeEC20, &ShapeEC30, &ShapeEC40, &ShapeEC50}) {
        Mark(*tick, ui::clBlack);
        tick->SetBounds(ImageSalt.Left, ImageSalt.Top + ImageSalt.Height + 5, 2, 5);
    }
    LabelECetop2.SetBounds(ImageSalt.Left + ImageSalt.Width + 4, ImageSalt.Top + ImageSalt.Height - 8, 0, 0);
    // Crop response: the canopy at the chosen soil salinity, and the stomata in a soil horizon.
    PageControlSaltResp.SetBounds(4, 4, 960, 476);
    title(PanelSalt1, 8, 6, 936);
    title(PanelSalt3, 8, 6, 936);
    // The canopy and stomata pages each have a set of controls for the same soil salinity. One
    // loop gives both sets the same positions and handlers, so that the value can be changed on
    // either page.
    for (auto [label, edit, spin, unit, stress, gauge] :
         {std::tuple{&LabelECe, &EditECe, &SpinECe, &LabelECeUnit, &LabelSaltStress, &GaugeSaltStress},
          {&LabelECeBis, &EditECeBis, &SpinECeBis, &LabelECeUnitBis, &LabelSaltStressBis,
           &GaugeSaltStressBis}}) {
        label->SetBounds(16, 76, 0, 0);
        edit->SetBounds(236, 72, 64, 22);
        spin->SetBounds(302, 72, 16, 22);
        unit->SetBounds(324, 76, 0, 0);
        stress->SetBounds(404, 76, 0, 0);
        gauge->SetBounds(580, 76, 150, 16);
        gauge->ForeColor = ui::clRed;
        gauge->ShowText = false;
        // A plain pointer is taken from the tuple for the handlers to keep, as the loop's own
        // names end with each pass.
        ui::Edit* e = edit;
        e->OnClick = [e](ui::Control&) { e->SelectAll(); };
        // A typed value is applied on leaving the box and, by the handler below, on Enter. Both
        // take the same path, so the range check is made either way.
        e->OnExit = [this, e](ui::Control&) { EditECeExit(*e); };
        e->OnKeyDown = [this, e](ui::Control&, int& key) {
            if (key == ui::VK_RETURN) EditECeExit(*e);
        };
        // The arrows of either page step the one shared salinity, so the handlers need no box. The
        // preview then writes the result to both.
        spin->OnUpClick = [this](ui::Control&) { StepECe(1); };
        spin->OnDownClick = [this](ui::Control&) { StepECe(-1); };
    }
    LabelCCxRed.SetBounds(746, 76, 0, 0);
    LabelCCSSChart.SetBounds(8, 106, 0, 0);
    ChartCCSS.SetBounds(8, 126, 560, 150);
    ChartGSSS.SetBounds(8, 276, 560, 20);
    BitBtnCalibCCsalt.SetBounds(8, 310, 200, 28);
    PanelCCdistortion.SetBounds(8, 344, 560, 90);
    caption(LabelCalibCCsalt, 8, 6, 544, 44);
    CCxSaltButton.SetBounds(8, 54, 200, 28);
    BitBtnCloseSaltCalib.SetBounds(452, 54, 100, 28);
    GroupBoxCCxSalt.SetBounds(600, 106, 344, 246);
    LabelCCxSaltChart.SetBounds(12, 20, 0, 0);
    ImageCCxSalt.SetBounds(12, 40, 200, 160);
    // Mark colours the outline as well, so the black pen has to be set after it. The outline makes
    // the yellow spot stand out on the curve.
    Mark(ShapeECe, ui::clYellow);
    ShapeECe.Pen.Color = ui::clBlack;
    ShapeECe.SetBounds(ImageCCxSalt.Left, ImageCCxSalt.Top, 9, 9);
    Panel60.SetBounds(220, 40, 118, 72);
    Panel60.BevelOuter = ui::bvNone;
    Panel60.Color = ui::clWhite;
    LabelSaltb0.SetBounds(0, 0, 0, 0);
    LabelSaltb1.SetBounds(0, 24, 0, 0);
    LabelSaltb2.SetBounds(0, 48, 0, 0);
    CloseCCxButton.SetBounds(12, 208, 200, 28);
    LabelKsStoChart.SetBounds(8, 106, 0, 0);
    ImageKsSto.SetBounds(8, 126, 500, 190);
    LineKsStobis.SetBounds(ImageKsSto.Left, ImageKsSto.Top, ImageKsSto.Width, 2);
    Mark(LineKsStobis, ui::clRed);
    ShapeWelWat.SetBounds(ImageKsSto.Left, ImageKsSto.Top + ImageKsSto.Height + 1, 1, 4);
    Mark(ShapeWelWat, ui::clBlue);
    ShapeWelWat.Visible = false;
    BitBtnSoil.SetBounds(532, 126, 240, 28);
    GroupBoxSoil.SetBounds(532, 160, 412, 166);
    LabelLayer.SetBounds(12, 28, 0, 0);
    ComboBoxLayer.SetBounds(180, 24, 60, 22);
    ComboBoxLayer.Style = ui::csDropDownList;
    // The list is emptied first, so building the sheet again would not double the entries. Five
    // horizons are offered whatever the soil has; ShowSalinityPreview brings a choice beyond the
    // profile back to its last horizon.
    ComboBoxLayer.Items.clear();
    for (int i = 1; i <= 5; ++i)
        ComboBoxLayer.Items.push_back(" " + std::to_string(i));
    ComboBoxLayer.SetItemIndex(0);
    caption(LabelSoilWater, 12, 56, 270, 100);
    BitBtnSoilClose.SetBounds(300, 128, 100, 28);
    BitBtnCalibECswResp.SetBounds(8, 330, 200, 28);
    PanelECswResp.SetBounds(8, 364, 500, 76);
    caption(LabelCalibECsw, 8, 6, 380, 64);
    BitBtnCloseECswResp.SetBounds(392, 42, 100, 28);
    // Another horizon is shown at the same soil salinity, which is why the remembered value is
    // passed on. The whole preview is redrawn, but the fitted curve is kept as the crop has not
    // changed.
    ComboBoxLayer.OnChange = [this](ui::Control&) { ShowSalinityPreview(previewECe_); };
    for (ui::Panel* p : {&PanelCCdistortion, &PanelECswResp})
        p->Color = ui::clWhite;
    BitBtnCalibCCsalt.OnClick = [this](ui::Control&) { PanelCCdistortion.Visible = true; };
    // The CCx chart is opened from inside this calibration panel, so closing the panel closes the
    // chart with it.
    BitBtnCloseSaltCalib.OnClick = [this](ui::Control&) {
        PanelCCdistortion.Visible = GroupBoxCCxSalt.Visible = false;
    };
    CCxSaltButton.OnClick = [this](ui::Control&) { GroupBoxCCxSalt.Visible = true; };
    CloseCCxButton.OnClick = [this](ui::Control&) { GroupBoxCCxSalt.Visible = false; };
    BitBtnSoil.OnClick = [this](ui::Control&) { GroupBoxSoil.Visible = true; };
    BitBtnSoilClose.OnClick = [this](ui::Control&) { GroupBoxSoil.Visible = false; };
    BitBtnCalibECswResp.OnClick = [this](ui::Control&) { PanelECswResp.Visible = true; };
    BitBtnCloseECswResp.OnClick = [this](ui::Control&) { PanelECswResp.Visible = false; };
    // The CCx chart belongs to the canopy page it was opened on.
    PageControlSalt.OnChange = [this](ui::Control&) {
        // Only opening the response page resets its inner pages. Going back to the tolerance page
        // leaves them as they are.
        if (PageControlSalt.ActivePage() != &TabSheetSaltResponse) return;
        PageControlSaltResp.SetActivePage(&TabSheetSaltCC);
        GroupBoxCCxSalt.Visible = false;
    };
    PageControlSaltResp.OnChange = [this](ui::Control&) { GroupBoxCCxSalt.Visible = false; };
    CloseSalinityPanels();
}

// Every pop-up of the sheet closed and its first page in front.
void TCropNewMenu::CloseSalinityPanels() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&PanelCCdistortion, &GroupBoxCCxSalt,
                                                              &PanelECswResp, &GroupBoxSoil})
        c->Visible = false;
    PageControlSalt.SetActivePage(&TabSheetKs);
    PageControlSaltResp.SetActivePage(&TabSheetSaltCC);
}

void TCropNewMenu::SetSalinityCaptions() {
    RadioSaltOff.SetCaption(LangText("Not considered", "Pas considéré"));
    RadioSaltON.SetCaption(LangText("Considered", "Considéré"));
    TabSheetKs.SetCaption(LangText("  Salt tolerance  ", "  Tolérance au sel  "));
    TabSheetSaltResponse.SetCaption(LangText(" Crop response  ", " Réponse des cultures  "));
    TabSheetSaltCC.SetCaption(LangText(" Canopy Cover  ", " Couverture  "));
    TabSheetSaltSto.SetCaption(LangText(" Stomatal closure  ", " Fermeture stomatale "));
    GroupBoxSalt1.SetCaption(LangText(" Salinity stress (Biomass reduction in well-watered soil) ",
                                      " Stress salinité (Réduction biomasse - sol bien-arrosé) "));
    LabelECeLower.SetCaption(LangText("Lower", "Inférieur"));
    LabelECeUpper.SetCaption(LangText("Upper", "Supérieur"));
    PanelSalt1.SetCaption(LangText("Canopy Cover as affected by soil salinity stress",
                                   "Couverture végétale affectée par la salinité du sol"));
    PanelSalt3.SetCaption(LangText("Stomatal closure as affected by soil water and salinity stress",
                                   "Fermeture stomatale affectée par l'eau du sol et stress de la salinité"));
    for (ui::Label* l : {&LabelECe, &LabelECeBis})
        l->SetCaption(LangText("Soil salinity (ECe)", "Salinité du sol (ECe)"));
    LabelECeUnit.SetCaption("dS/m");
    LabelECeUnitBis.SetCaption("dS/m");
    BitBtnCalibCCsalt.SetCaption(LangText("calibrate", "calibrage"));
    // The second button takes its text from the first, so the first must already have its caption
    // in the current language.
    BitBtnCalibECswResp.SetCaption(BitBtnCalibCCsalt.Caption());
    CCxSaltButton.SetCaption(LangText("CCx-Salinity", "CCx-Salinité"));
    GroupBoxCCxSalt.SetCaption(LangText(" CCx - Salinity ", " CCx - Salinité "));
    CloseCCxButton.SetCaption(LangText("close graph", "fermer graphique"));
    BitBtnSoil.SetCaption(LangText("Soil characteristics", "Caractéristiques du sol"));
    GroupBoxSoil.SetCaption(LangText(" Soil characteristics ", " Caractéristiques du sol "));
    for (ui::Button* b : {&BitBtnCloseSaltCalib, &BitBtnSoilClose, &BitBtnCloseECswResp})
        b->SetCaption(LangText("close", "fermer"));
    LabelCCxSaltChart.SetCaption(
        LangText("CCx reduction against salinity stress", "Réduction de CCx selon le stress salin"));
    LabelKsStoChart.SetCaption(
        LangText("Stomata against depletion (navy: saline)", "Stomates selon l'épuisement (bleu: salin)"));
    ShapeWelWat.Hint =
        LangText("Depletion up to which the canopy still expands at this soil salinity",
                 "Épuisement jusqu'auquel la couverture s'étend encore à cette salinité du sol");
    LabelCCSSChart.SetCaption(LangText("Canopy cover without (grey) and with (green) the salinity stress",
                                       "Couverture sans (gris) et avec (vert) le stress salin"));
    LabelLayer.SetCaption(LangText("Soil horizon", "Horizon du sol"));
    LabelCalibCCsalt.SetCaption(LangText(
        "Set the distortion so that the canopy simulated at the soil salinity of a field matches the "
        "canopy observed there; the CCx reduction it brings (CCx-Salinity) comes from trial seasons of the "
        "crop.",
        "Choisir la distorsion pour que la couverture simulée à la salinité d'un champ égale celle "
        "observée; la réduction de CCx qui en résulte (CCx-Salinité) vient de saisons d'essai de la "
        "culture."));
    LabelCalibECsw.SetCaption(
        LangText("Set the response so that the stomatal closure in a saline soil matches what was observed; "
                 "100 % is the usual response.",
                 "Choisir la réponse pour que la fermeture stomatale dans un sol salin égale celle observée; "
                 "100 % est la réponse usuelle."));
    LabelSaltNote.SetCaption(
        LangText("Soil salinity stress is not considered for this crop.",
                 "Le stress de salinité du sol n'est pas considéré pour cette culture."));
}

// The switch and the pages follow the thresholds (checked from code the switch changes nothing: the
// state is already so).
void TCropNewMenu::ShowSalinitySwitch() {
    const bool considered = crop_display::SalinityStressConsideredFor(Work.c.ECeLower, Work.c.ECeUpper);
    (considered ? RadioSaltON : RadioSaltOff).SetChecked(true);
    PanelSalt.Visible = considered;
    LabelSaltNote.Visible = !considered;
    if (!considered) return;
    // The scale and the thresholds on it, each named above its mark; no stress up to the lower one.
    const rep_Crop& c = Work.c;
    const int T = crop_display::SalinityScaleTop(c.ECeUpper);
    ShowSalinityScale(T);
    LabelECetop2.SetCaption(rt::FormatInt(T, 4));
    // Turns an ECe into a position on the chart: with a top of 30 dS/m and a width of 600, 12 dS/m
    // lies 240 pixels from the left edge. The red marks and, through them, the green bar and the
    // labels rest on it.
    const auto at = [&](double v) { return ImageSalt.Left + RoundInt(ImageSalt.Width * v / T); };
    ShapeECemin.Left = at(c.ECeLower);
    ShapeECemax.Left = at(c.ECeUpper);
    // The green bar runs from zero to the lower threshold, and its width is taken from the mark
    // just placed. A lower threshold of 0 still leaves one pixel.
    ShapeSalt.Width = std::max(ShapeECemin.Left - ImageSalt.Left + 1, 1);
    // Each label is centred over its mark. The lower one may start at most 24 pixels left of the
    // chart, and the upper one is pushed right if it would come closer than 4 pixels to the lower,
    // so the order of these two statements counts.
    LabelECeLower.Left = std::max(ShapeECemin.Left - LabelECeLower.Width / 2, ImageSalt.Left - 24);
    LabelECeUpper.Left =
        std::max(ShapeECemax.Left - LabelECeUpper.Width / 2, LabelECeLower.Left + LabelECeLower.Width + 4);
}

// Off forgets both thresholds; on gives a missing one its usual value (2 and 12 dS/m) and keeps one the
// crop has, still at least 4 dS/m apart.
void TCropNewMenu::RadioSaltClick(bool on) {
    // While the form is being activated the buttons are set by the program and not by the user,
    // and the thresholds must not change.
    if (CropFormActivating) return;
    rep_Crop& c = Work.c;
    // A state that already holds ends here. Without this test, checking a button from
    // ShowSalinitySwitch could start another round of changes and redrawing.
    if (on == crop_display::SalinityStressConsideredFor(c.ECeLower, c.ECeUpper)) return;
    if (!on) {
        // -9 marks a threshold the crop does not have. The branches below test for this exact
        // value.
        c.ECeLower = c.ECeUpper = -9;
    } else {
        if (c.ECeLower == -9 && c.ECeUpper == -9) {
            c.ECeLower = 2;
            c.ECeUpper = 12;
        } else if (c.ECeUpper == -9) {
            // The usual upper value is kept if it fits the existing lower one. With a lower of 10
            // it does not, as 12 is under 14, so the upper becomes 20. With a lower of 50 the sum
            // of 60 is cut to 55, still 5 apart.
            c.ECeUpper = 12;
            if (c.ECeUpper < c.ECeLower + 4) c.ECeUpper = std::min(c.ECeLower + 10, 55);
        } else {
            // The mirrored case: an upper of 30 leaves the lower at 2. With an upper of 5, 2 is
            // more than 1, and 5 - 10 is raised to 0.
            c.ECeLower = 2;
            if (c.ECeLower > c.ECeUpper - 4) c.ECeLower = std::max(c.ECeUpper - 10, 0);
        }
    }
    Simulation.SalinityConsidered = on;
    // The chosen soil salinity belonged to the old thresholds. A negative value makes the next
    // preview choose a new start between the new ones.
    previewECe_ = -9.9;
    ShowSheetFields();
}

// The preview of a soil salinity: its stress, the CCx reduction it brings (from trial seasons of the crop),
// the canopy with and without it and the response of the stomata in the chosen soil horizon.
void TCropNewMenu::ShowSalinityPreview(double ECe) {
    // The preview works on a copy made from the edited crop and the state of the controls, so
    // nothing below alters the crop being edited.
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const bool considered = crop_display::SalinityStressConsideredFor(c.ECeLower, c.ECeUpper);
    ShowSalinitySwitch();
    const int T = crop_display::SalinityScaleTop(c.ECeUpper);
    LabelSaltChart.SetCaption(std::string(LangText("Stress coefficient against ECe (0 to ",
                                                   "Coefficient de stress selon ECe (0 à ")) +
                              std::to_string(T) + " dS/m)");
    // Without thresholds there is no stress to work out. The boxes show -9.9, the charts are
    // emptied and the method ends before anything divides by the distance between the thresholds.
    if (!considered) {
        previewECe_ = -9.9;
        EditECe.SetText(rt::FormatReal(-9.9, 5, 1));
        EditECeBis.SetText(EditECe.Text());
        for (ui::Image* im : {&ImageSalt, &ImageCCxSalt, &ImageKsSto, &ChartCCSS})
            EmptyChart(*im);
        return;
    }
    // The starting value lies a quarter of the way up: thresholds of 2 and 12 give 4.5 dS/m.
    // Dividing by 4.0 keeps the half, which whole numbers would drop.
    if (ECe < 0) ECe = c.ECeLower + (c.ECeUpper - c.ECeLower) / 4.0;
    previewECe_ = ECe;
    EditECe.SetText(rt::FormatReal(ECe, 5, 1));
    EditECeBis.SetText(EditECe.Text());
    PlotSalinityStress(ImageSalt, c.ECeLower, c.ECeUpper, T, 0.0);
    // The soil salinity of the preview on the scale.
    const int xECe = std::min(RoundInt(ImageSalt.Width * ECe / T), ImageSalt.Width - 1);
    // A fresh pen clears the width and style that the plot above may have left. The blue line is
    // drawn after the plot, which would otherwise cover it.
    ImageSalt.Canvas.Pen = ui::TPen{};
    ImageSalt.Canvas.Pen.Color = ui::clBlue; // apart from the red marks of the thresholds
    ImageSalt.Canvas.Pen.Width = 2;
    ImageSalt.Canvas.MoveTo(xECe, 0);
    ImageSalt.Canvas.LineTo(xECe, ImageSalt.Height);
    const double Ks = SalinityStressCoefficient(true, c.ECeLower, c.ECeUpper, ECe, 0.0);
    // Ks is 1 without stress and 0 at full stress, so a Ks of 0.75 gives 25 percent. S is the
    // horizontal position on the CCx curve and the value of both gauges.
    const double S = (1 - Ks) * 100;
    for (ui::Gauge* g : {&GaugeSaltStress, &GaugeSaltStressBis})
        g->SetProgress(RoundInt(S));
    LabelSaltStress.SetCaption(std::string(LangText("Salinity stress: ", "Stress salin : ")) + Whole(S) +
                               " %");
    LabelSaltStressBis.SetCaption(LabelSaltStress.Caption());
    // The fit runs ten trial seasons: only again when the crop changed.
    const TrialCrop trial = TrialCropOf(c, ReferenceCO2, cycle_);
    // The whole stored crop is compared, so a change in one of its fields brings a new fit, while
    // another ECe or horizon uses the kept one. That keeps the arrows quick.
    if (!saltFitted_ || !(saltFitCrop_ == c)) {
        // -9 stands for no coefficient. It is set before the fit and again when the fit fails, so
        // a fit that stops halfway leaves no mixture of old and new values.
        saltFit_ = {-9, -9, -9};
        try {
            MatchSalinityStressToBiomass(trial, c.SalinityCCDistortion, saltFit_[0], saltFit_[1], saltFit_[2],
                                         saltPoints_);
        } catch (const rt::InOutError&) {
            saltFit_ = {-9, -9, -9};
        }
        // The crop is remembered after a failed fit as well. The failure is then not repeated at
        // each step of the salinity, but only tried again once the crop changes.
        saltFitCrop_ = c;
        saltFitted_ = true;
    }
    // The test stays a little above -9 to allow for rounding in a real number. One coefficient
    // that differs from the mark is enough.
    const bool fitted = saltFit_[0] > -8.99 || saltFit_[1] > -8.99 || saltFit_[2] > -8.99;
    ui::Image& im = ImageCCxSalt;
    const int W = im.Width, H = im.Height;
    EmptyChart(im);
    int level = 0;
    if (fitted) {
        im.Canvas.Pen.Color = ui::clNavy;
        im.Canvas.Pen.Width = 2;
        im.Canvas.MoveTo(0, 0);
        // The stress runs from left to right and the reduction from the top down, so more
        // reduction lies lower in the chart. The fitted parabola can leave the range of 0 to 100
        // and is held to it, which keeps the line inside the image.
        for (int j = 0; j <= 99; ++j)
            im.Canvas.LineTo(
                RoundInt(W * j / 100.0),
                RoundInt(H * std::clamp(saltFit_[0] + saltFit_[1] * j + saltFit_[2] * j * j, 0.0, 100.0) /
                         100));
        im.Canvas.Pen = ui::TPen{};
        im.Canvas.Brush.Color = ui::clRed;
        // The nine points are the trial results behind the curve: point i stands at a reduction of
        // 10 times i percent, and its stored value is the stress that gives it. The array starts
        // at 0, hence i - 1.
        for (int i = 1; i <= 9; ++i) {
            const double x = W * saltPoints_[i - 1] / 100, y = H * i / 10.0;
            im.Canvas.Ellipse(RoundInt(x - 0.01 * W), RoundInt(y - 0.02 * H), RoundInt(x + 0.01 * W),
                              RoundInt(y + 0.02 * H));
        }
        // The curve read at the present stress, in whole percent. With coefficients 0, 0.5 and
        // 0.005 a stress of 40 gives 20 + 8 = 28.
        const int L = RoundInt(saltFit_[0] + saltFit_[1] * S + saltFit_[2] * S * S);
        // The ends are fixed whatever the curve says: practically no stress gives no reduction and
        // practically full stress gives 100. In between, a result outside the range is brought
        // back to its nearest end.
        level = (L < 0 || S <= 0.1) ? 0 : (L > 100 || S >= 99.9) ? 100 : L;
    }
    // Where the chosen soil salinity lies on the curve.
    ShapeECe.Visible = fitted;
    // The marker is centred on the point by taking off half its size. It uses the clamped level,
    // so it stays with the drawn curve where the parabola leaves the chart.
    ShapeECe.Left = RoundInt((1 - Ks) * W + im.Left - ShapeECe.Width / 2.0);
    ShapeECe.Top = RoundInt(im.Top + H * level / 100.0 - ShapeECe.Height / 2.0);
    for (ui::Label* l : {&LabelSaltb0, &LabelSaltb1, &LabelSaltb2})
        l->Visible = fitted;
    // The condition includes fitted, so without a fit the loop does not start and the hidden
    // labels keep their old text.
    for (int i = 0; i < 3 && fitted; ++i)
        (i == 0   ? LabelSaltb0
         : i == 1 ? LabelSaltb1
                  : LabelSaltb2)
            .SetCaption("b" + std::to_string(i) + " = " + Real(saltFit_[i], 10, 6));
    LabelCCxRed.SetCaption(fitted
                               ? std::string(LangText("CCx reduction: ", "Réduction de CCx : ")) +
                                     std::to_string(level) + " %"
                               : std::string(LangText("CCx reduction: none", "Réduction de CCx : aucune")));
    rep_EffectStress E;
    // E is filled from the level and the crop's distortion. The canopy part below and the stomatal
    // line further down both read it.
    SalinityStressEffects(trial, {.Level = level, .Distortion = c.SalinityCCDistortion}, E);
    PlotFertility stress{
        .Level = level, .Effects = E, .L12SF = c.DaysToCCx, .GDDL12SF = c.GDDToCCx, .Ratio = 1.0};
    // Without a slower growth or a lower maximum the times to full canopy are those of the
    // unstressed crop, set just above. Otherwise they have to be worked out again.
    if (E.CGCReduction != 0 || E.CCxReduction != 0) {
        // A CCx of 0.80 with a reduction of 15 percent becomes 0.68. The time is then taken to 98
        // percent of that, because the canopy only approaches its maximum.
        const double CCx = c.CCx * (1 - E.CCxReduction / 100.0);
        stress.L12SF = DaysToCanopyCover(c.DaysToEmergence, 0.98 * CCx, c.CCo, CCx,
                                         c.CGC * (1 - E.CGCReduction / 100.0));
        stress.GDDL12SF = -9;
        // Only a crop that runs on growing degrees needs the time in degree days as well, and only
        // when the days could be found. For a calendar crop it stays at -9.
        if (!c.CalendarDaysMode && stress.L12SF >= 0) {
            stress.GDDL12SF = SumGDDOverDays(stress.L12SF, Work.SowingDay, c.Tbase, c.Tupper,
                                             Work.TminDefault, Work.TmaxDefault);
            // The ratio gives the days per degree day from full canopy to the start of senescence:
            // 50 days over 800 degree days give 0.0625. The test keeps the divisor above zero; if
            // senescence starts no later than full canopy, the ratio stays 1.
            if (stress.GDDL12SF != -9 && stress.GDDL12SF < c.GDDToSenescenceStart)
                stress.Ratio = static_cast<double>(c.DaysToSenescenceStart - stress.L12SF) /
                               (c.GDDToSenescenceStart - stress.GDDL12SF);
        }
    }
    // A canopy that cannot be plotted leaves its chart empty but does not end the preview. The
    // time axis and the stomata are still shown.
    try {
        PlotStressedCanopyCover(ChartCCSS, CanopyCycleOf(c), Temperatures(c), stress);
    } catch (const rt::InOutError&) {
        EmptyChart(ChartCCSS);
    }
    PlotTimeAxis(ChartGSSS, c.DaysToMaturity);
    // No selection is read as the first horizon.
    int n = std::max(ComboBoxLayer.ItemIndex(), 0);
    // With three horizons in the profile and the fifth chosen, the third is used, and the list is
    // set to it so that the shown number matches the values.
    if (SoilProfile.HorizonCount > 0 && n >= SoilProfile.HorizonCount) {
        n = SoilProfile.HorizonCount - 1;
        ComboBoxLayer.SetItemIndex(n);
    }
    // The stomatal stress of this soil salinity, a little above the bottom so that it stays in sight.
    const double stomatal = E.StomatalReduction;
    int lineTop = ImageKsSto.Top + RoundInt(stomatal / 100 * ImageKsSto.Height) - (stomatal > 1 ? 2 : 0);
    // A nearly complete closure would put the line on the chart's lower edge. It is held just
    // above it.
    lineTop = std::min(lineTop, RoundInt(0.98 * ImageKsSto.Height + ImageKsSto.Top - 3));
    LineKsStobis.Top = lineTop;
    const auto& h = SoilHorizons[n];
    // Without a soil profile there are no water contents for the stomata to respond in.
    if (SoilProfile.HorizonCount < 1 || h.SAT <= h.FC || h.FC <= h.WP || h.WP < 0) {
        LabelSoilWater.SetCaption(
            LangText("No soil profile with water contents to show the stomata in.",
                     "Pas de profil de sol avec ses teneurs en eau pour les stomates."));
        EmptyChart(ImageKsSto);
        LineKsStobis.Visible = ShapeWelWat.Visible = false;
        return;
    }
    LineKsStobis.Visible = true;
    LabelSoilWater.SetCaption(rt::Trim(SoilFile) + "\nSAT: " + Real(h.SAT, 6, 1) + " vol %\nFC: " +
                              Real(h.FC, 6, 1) + " vol %\nPWP: " + Real(h.WP, 6, 1) + " vol %");
    // The call draws the curves and also returns the depletion at which the saline curve drops
    // away, which sets the blue bar below. The fitted coefficients are passed on as they are,
    // including -9 where there is no fit.
    const double dropAway =
        PlotSalinityEffects(ImageKsSto,
                            {.ECeLower = c.ECeLower,
                             .ECeUpper = c.ECeUpper,
                             .ResponseECsw = c.StomataECswResponse,
                             .b0 = saltFit_[0],
                             .b1 = saltFit_[1],
                             .b2 = saltFit_[2],
                             .PExpansion = c.PExpansionUpper,
                             .PStomata = c.PStomataUpper,
                             .PLower = 1.0,
                             .ShapeStomata = c.StomataStressShape},
                            {.ECe = ECe, .SAT = h.SAT, .FC = h.FC, .WP = h.WP}, E.StomatalReduction / 100.0);
    // The canopy expands until the depletion where the saline curve drops away or, earlier, p-exp.
    const auto hundredths = [](double v) { return rt::Round(100 * v); };
    // Compared in hundredths, so a tiny difference does not decide: 0.304 and a threshold of 0.30
    // both give 30, and the crop's own value is used.
    const double reach = hundredths(dropAway) < hundredths(c.PExpansionUpper) ? dropAway : c.PExpansionUpper;
    // The width is kept at one pixel or more because a shape needs some size; whether there is a
    // depletion to show is decided by the visibility in the next line.
    ShapeWelWat.Width = std::max(RoundInt(ImageKsSto.Width * reach), 1);
    ShapeWelWat.Visible = RoundInt(ImageKsSto.Width * reach) > 0;
}

// Ticks at 10 to 50 dS/m on the scale of the stress coefficient, up to its top.
void TCropNewMenu::ShowSalinityScale(int top) {
    ui::Shape* ticks[] = {&ShapeEC10, &ShapeEC20, &ShapeEC30, &ShapeEC40, &ShapeEC50};
    ui::Label* labels[] = {&LabelEC10, &LabelEC20, &LabelEC30, &LabelEC40, &LabelEC50};
    for (int i = 0; i < 5; ++i) {
        const int v = 10 * (i + 1);
        // 10 and 20 are always on the scale (its top is at least 25).
        const bool shown = v <= 20 || top > v;
        ticks[i]->Visible = labels[i]->Visible = shown;
        if (!shown) continue;
        // With a top of 30 and a chart 600 wide, the tick for 10 lies 200 pixels from the left.
        // The cast keeps the fraction v / top from being lost in whole-number division.
        const int x = ImageSalt.Left + RoundInt(ImageSalt.Width * static_cast<double>(v) / top);
        // The tick is 2 pixels wide, so one pixel to the left centres it on the value.
        ticks[i]->Left = x - 1;
        // The caption is set before the position, because the label's width, which centres it,
        // depends on the text.
        labels[i]->SetCaption(std::to_string(v));
        labels[i]->Left = x - labels[i]->Width / 2;
    }
}

// Text that cannot be read as a number becomes the middle between the thresholds, 7 for 2 and 12,
// rather than an error. The value is checked against 0 to 60.2 before the preview shows it in both
// boxes.
void TCropNewMenu::EditECeExit(ui::Edit& edit) {
    const rep_Crop& c = Work.c;
    if (!crop_display::SalinityStressConsideredFor(c.ECeLower, c.ECeUpper)) return;
    double v = rt::ParseReal(rt::Trim(edit.Text())).value_or((c.ECeLower + c.ECeUpper) / 2.0);
    CheckRealRange(v, 5, 1, 0.0, 60.2, edit);
    ShowSalinityPreview(v);
}

// Reads the first box for either page, since the preview writes the same text to both. If that
// text is not a number, the last previewed value is the starting point.
void TCropNewMenu::StepECe(int direction) {
    const rep_Crop& c = Work.c;
    if (!crop_display::SalinityStressConsideredFor(c.ECeLower, c.ECeUpper)) return;
    double v = rt::ParseReal(rt::Trim(EditECe.Text())).value_or(previewECe_);
    // At 60 or more a further step up is refused. The highest value to come from a step is
    // therefore just under 60.2, within the range that a typed value may have.
    if (direction > 0 && v >= 60) return;
    if (direction < 0 && v <= 0) return;
    // A step is 0.2 dS/m. From 0.1 a step down would give -0.1, which the preview would take as a
    // request for its starting value, so it stops at 0.
    v = std::max(0.0, v + 0.2 * direction);
    ShowSalinityPreview(v);
}
