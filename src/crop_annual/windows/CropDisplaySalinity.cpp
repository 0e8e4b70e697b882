// The salinity page of the crop characteristics displays: the ECe thresholds of the crop, the stress and the
// canopy it gives at an ECe the user steps through, the relation between the stress and the biomass it
// costs, and the stomatal response in the water of a soil horizon.
#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "core/TrialSeason.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "crop_tools/windows/CropPlots.h"

#include <algorithm>

using namespace crop_display;

using namespace crop_display_window;

// Shows how the crop reacts to an ECe that the user steps through, from the stress coefficient to
// the canopy and the stomata. FillSalinity sets the first horizon and a starting ECe; after that
// the spin buttons and the horizon list wired in WireSalinity lead to DisplaySalinityResponse,
// which redraws everything that depends on them. The current ECe is kept nowhere but in the
// caption of LabelECe, from which the handlers read it back. The fit between stress and biomass is
// made once and kept in saltB0_, saltB1_, saltB2_ and saltPoints_, while saltFitted_ tells that it
// is there.
void TCropDisplayBase::LayoutSalinity() {
    Say(TabSheetSalinity, " Salinity ", "Salinité ");
    Say(TabSheetKs, "  Salt tolerance  ", "  Tolérance au sel  ");
    Say(TabSheetSaltResponse, " Crop response  ", " Réponse des cultures  ");
    Say(TabSheetSaltCC, " Canopy Cover  ", " Couverture  ");
    Say(TabSheetSaltSto, " Stomatal closure  ", " Fermeture stomatale ");
    PageControlSalt.SetBounds(8, 8, InnerWidth, InnerHeight());
    Row(TabSheetKs, 12, "Soil salinity stress:", "Stress de salinité du sol:", LabelSaltOffOn, 220);
    PanelSalt.SetBounds(8, 36, InnerWidth - 24, 160);
    Row(PanelSalt, 8, "Lower threshold ECe:", "Seuil inférieur ECe:", LabelECemin, 200);
    Row(PanelSalt, 30, "Upper threshold ECe:", "Seuil supérieur ECe:", LabelECemax, 200);
    LabelSaltClass.SetBounds(300, 8, 0, 0);
    LabelSaltClass.Font.Style = ui::fsBold;
    Row(PanelSalt, 56, "Distortion of canopy cover:", "Distorsion de la couverture:", LabelClassCCdistortion,
        300);
    Row(PanelSalt, 78, "Response of stomata to ECsw:", "Réponse des stomates à ECsw:", LabelClassResponseECsw,
        300);
    ImageSalt.SetBounds(600, 8, 320, 100);
    ShapeSalt.SetBounds(600, 104, 0, 4);
    Mark(ShapeSalt, ui::clLime);
    // Only the top and the size of these marks are final. PlaceSalinityScale moves them to their
    // ECe once the scale of the crop is known.
    for (ui::Shape* m : {&ShapeECemin, &ShapeECemax}) {
        m->SetBounds(600, 8, 2, 100);
        Mark(*m, ui::clRed);
    }
    for (int i = 0; i < 5; ++i) {
        ShapeEC[i].SetBounds(600, 108, 2, 6);
        Mark(ShapeEC[i], ui::clBlack);
        LabelEC[i].SetBounds(600, 114, 0, 0);
        LabelEC[i].SetCaption(std::to_string(10 * (i + 1)));
    }
    LabelECetop2.SetBounds(890, 114, 0, 0);
    Title(PanelSalt, 16, 110, "ECe (dS/m):", "ECe (dS/m):");
    LabelECe.SetBounds(120, 110, 0, 0);
    SpinECe.SetBounds(190, 106, 18, 24);
    Title(PanelSalt, 230, 110, "Salinity stress:", "Stress de salinité:");
    GaugeSaltStress.SetBounds(360, 108, 180, 20);
    GaugeSaltStress.ForeColor = ui::clRed;
    // The same ECe and stress over the response pages, so that the canopy and the stomata are read at the
    // ECe the tolerance page shows.
    Title(TabSheetSaltResponse, 24, 14, "ECe (dS/m):", "ECe (dS/m):");
    LabelECeBis.SetBounds(128, 14, 0, 0);
    SpinECeBis.SetBounds(198, 10, 18, 24);
    Title(TabSheetSaltResponse, 238, 14, "Salinity stress:", "Stress de salinité:");
    GaugeSaltStressBis.SetBounds(368, 12, 180, 20);
    GaugeSaltStressBis.ForeColor = ui::clRed;
    PageControlSaltResp.SetBounds(8, 44, InnerWidth - 24, InnerHeight() - 80);
    ChartCCSS.SetBounds(8, 8, 880, 220);
    ChartGSSS.SetBounds(8, 230, 880, 24);
    // The box ends where ChartGSSS ends, at 888. With AutoSize off it keeps its 200 pixels, so the
    // right-aligned text stays against that edge whatever its length.
    SSLabel.SetBounds(ChartGSSS.Left + ChartGSSS.Width - 200, 256, 200, 16);
    SSLabel.AutoSize = false;
    SSLabel.Alignment = ui::taRightJustify;
    LabelMH8.SetBounds(ChartGSSS.Left + ChartGSSS.Width - 200, 272, 200, 18);
    LabelMH8.AutoSize = false;
    LabelMH8.Alignment = ui::taRightJustify;
    CCxSaltButton.SetBounds(8, 262, 320, 28);
    GroupBoxCCxSalt.SetBounds(420, 4, 480, 252);
    Heading(LabelCCxSaltTitle, 12, 4);
    Say(LabelCCxSaltTitle, "Salinity stress and biomass", "Stress de salinité et biomasse");
    ImageCCxSalt.SetBounds(12, 20, 240, 188);
    Mark(ShapeECe, ui::clLime, ui::stCircle);
    ShapeECe.SetBounds(12, 20, 12, 12);
    LabelCCxSaltX.SetBounds(12, 212, 0, 0);
    LabelCCxSaltY.SetBounds(12, 230, 0, 0);
    LabelSaltb0.SetBounds(270, 30, 0, 0);
    LabelSaltb1.SetBounds(270, 52, 0, 0);
    LabelSaltb2.SetBounds(270, 74, 0, 0);
    CloseCCxButton.SetBounds(366, 214, 100, 28);
    ImageKsSto.SetBounds(8, 8, 400, 240);
    LineKsStobis.SetBounds(8, 8, 400, 2);
    Mark(LineKsStobis, ui::clRed);
    // Starts at the left edge of ImageKsSto because its width is later set as a share of the width
    // of that picture.
    ShapeWelWat.SetBounds(8, 252, 0, 6);
    Mark(ShapeWelWat, ui::clBlue);
    BitBtnSoil.SetBounds(430, 230, 240, 28);
    GroupBoxSoil.SetBounds(430, 8, 440, 200);
    Say(GroupBoxSoil, " Soil water ", " Eau du sol ");
    LabelSoilFile.SetBounds(12, 24, 0, 0);
    Title(GroupBoxSoil, 12, 52, "Soil horizon:", "Horizon du sol:");
    ComboBoxLayer.SetBounds(160, 48, 60, 22);
    ComboBoxLayer.Style = ui::csDropDownList;
    // The list has five entries for any soil; DisplaySoilLayerWater pulls a choice below the
    // profile back to its last horizon.
    ComboBoxLayer.Items = {" 1", " 2", " 3", " 4", " 5"};
    LabelSAT.SetBounds(12, 84, 0, 0);
    LabelFC.SetBounds(12, 106, 0, 0);
    LabelPWP.SetBounds(12, 128, 0, 0);
    BitBtnSoilClose.SetBounds(324, 160, 100, 28);
    Say(LabelCCxSaltX, "across: biomass reduction (%)", "horizontal: réduction de la biomasse (%)");
    Say(LabelCCxSaltY, "down: salinity stress (%)", "vertical: stress de salinité (%)");
}

// Connects the controls to the redrawing. Both pairs of spin buttons share their handlers, and
// both ECe labels are written together, so the tolerance and response pages cannot drift apart.
void TCropDisplayBase::WireSalinity() {
    if (!perennial_) PageControlSaltResp.OnChange = [this](ui::Control&) { GroupBoxCCxSalt.Visible = false; };
    // The water of the horizon is shown first by a call of its own, since DisplaySalinityResponse
    // returns at once when salinity is not considered. The ECe is read back from its label and
    // taken as 0 if it cannot be read.
    OnChangeDo(ComboBoxLayer, [this] {
        DisplaySoilLayerWater(ComboBoxLayer.ItemIndex());
        DisplaySalinityResponse(rt::ParseReal(rt::Trim(LabelECe.Caption())).value_or(0.0));
    });
    for (ui::SpinButton* spin : {&SpinECe, &SpinECeBis}) {
        spin->OnUpClick = [this](ui::Control& s) { SpinECeUpClick(s); };
        spin->OnDownClick = [this](ui::Control& s) { SpinECeDownClick(s); };
    }
    // Each time the response page is opened it starts on the canopy with the biomass box closed;
    // the other pages leave both as they are.
    PageControlSalt.OnChange = [this](ui::Control&) {
        if (PageControlSalt.ActivePage() != &TabSheetSaltResponse) return;
        PageControlSaltResp.SetActivePage(&TabSheetSaltCC);
        GroupBoxCCxSalt.Visible = false;
    };
}

// Steps from the ECe as shown, rounded to one decimal, and not from the exact value last drawn. A
// step that would pass zero ends on it: 0.1 becomes 0.0.
void TCropDisplayBase::SpinECeDownClick(ui::Control&) {
    double ECe = rt::ParseReal(rt::Trim(LabelECe.Caption())).value_or(0.0);
    if (ECe <= 0) return;
    ECe -= 0.2;
    if (10 * ECe < 0) ECe = 0;
    DisplaySalinityResponse(ECe);
}

void TCropDisplayBase::SpinECeUpClick(ui::Control&) {
    double ECe = rt::ParseReal(rt::Trim(LabelECe.Caption())).value_or(0.0);
    // Tested before the step: 59.8 still goes to 60.0, and the next click does nothing.
    if (ECe >= 60) return;
    DisplaySalinityResponse(ECe + 0.2);
}

// The page from the first soil horizon, at an ECe a quarter of the way between the thresholds.
void TCropDisplayBase::FillSalinity() {
    const rep_Crop& c = crop_;
    // The horizon has to be chosen before DisplaySalinityPage, because the response it draws reads
    // the index of the list. The water is filled here as well, so that it is there when the page
    // stops early for a crop without salinity stress.
    ComboBoxLayer.SetItemIndex(0);
    DisplaySoilLayerWater(0);
    DisplaySalinityPage();
    LabelSaltClass.SetCaption(crop_display::SalinityToleranceClass(c.ECeLower));
}

// Decides whether salinity counts for this crop and, if so, draws the scale and a first response.
// The flag has to be set before DisplaySalinityResponse, which does nothing while it is false.
void TCropDisplayBase::DisplaySalinityPage() {
    const rep_Crop& c = crop_;
    salinityConsidered_ = SalinityStressConsideredFor(c.ECeLower, c.ECeUpper);
    PanelSalt.Visible = salinityConsidered_;
    // Without salinity stress the crop has no response to show.
    TabSheetSaltResponse.TabVisible = salinityConsidered_;
    if (!salinityConsidered_) {
        LabelSaltOffOn.SetCaption(LangText("Not considered", "Pas considéré"));
        return;
    }
    LabelSaltOffOn.SetCaption(LangText("Considered", "Considéré"));
    LabelECemin.SetCaption(N(c.ECeLower) + " dS/m");
    LabelECemax.SetCaption(N(c.ECeUpper) + " dS/m");
    const int T = SalinityScaleTop(c.ECeUpper);
    LabelECetop2.SetCaption(rt::FormatInt(T, 4));
    PlotSalinityStress(ImageSalt, c.ECeLower, c.ECeUpper, T, 0.0);
    PlaceSalinityScale();
    LabelClassCCdistortion.SetCaption(CanopyDistortionClass(c.SalinityCCDistortion));
    LabelClassResponseECsw.SetCaption(StomatalECswClass(c.StomataECswResponse));
    // With thresholds of 2 and 12 dS/m the page opens at 2 + 10 / 4 = 4.5, where there is already
    // some stress to see.
    DisplaySalinityResponse(c.ECeLower + (c.ECeUpper - c.ECeLower) / 4.0);
}

void TCropDisplayBase::PlaceSalinityScale() {
    const rep_Crop& c = crop_;
    const int T = SalinityScaleTop(c.ECeUpper), W = ImageSalt.Width, x0 = ImageSalt.Left;
    // The marks are 2 pixels wide, so the last position allowed is W - 2: in a picture of 320 they
    // stay within 0 to 318 even for an ECe beyond the scale.
    auto at = [&](double E) { return x0 + std::clamp(AxisPixel(E, T, W), 0, W - 2); };
    for (int i = 0; i < 5; ++i) {
        const int E = 10 * (i + 1);
        // The marks at 10 and 20 are always shown, the higher ones only when they lie below the
        // top of the scale. With a top of 40 the mark at 30 shows and the one at 40 does not, as
        // LabelECetop2 already gives that figure at the right edge.
        ShapeEC[i].Visible = i < 2 || T > E;
        LabelEC[i].Visible = ShapeEC[i].Visible;
        ShapeEC[i].Left = at(E);
        LabelEC[i].Left = ShapeEC[i].Left - LabelEC[i].Width / 2;
    }
    LabelECetop2.Left = x0 + W - LabelECetop2.Width;
    ShapeECemin.Left = at(c.ECeLower);
    ShapeECemax.Left = at(c.ECeUpper);
    // Covers the scale from 0 to the lower threshold, so it needs the mark placed above. A
    // threshold of 0 still leaves 1 pixel.
    ShapeSalt.Width = std::max(ShapeECemin.Left - x0, 1);
}

// Redraws all that depends on the ECe. The stress S from the thresholds goes through the fitted
// curve to a stress level, the level gives the effects on canopy and stomata, and these feed the
// two plots. The soil water of the chosen horizon enters only the stomatal plot.
void TCropDisplayBase::DisplaySalinityResponse(double ECe) {
    if (!salinityConsidered_) return;
    const rep_Crop& c = crop_;
    LabelECe.SetCaption(rt::FormatReal(ECe, 6, 1));
    LabelECeBis.SetCaption(LabelECe.Caption());
    const double Ks = SalinityStressCoefficient(true, c.ECeLower, c.ECeUpper, ECe, 0.0);
    // The coefficient is 1 without stress and 0 at full stress, so a Ks of 0.75 gives 25 %.
    const double S = (1 - Ks) * 100;
    GaugeSaltStress.SetProgress(RoundInt(S));
    GaugeSaltStressBis.SetProgress(RoundInt(S));
    // The fit and its picture do not depend on the ECe, so they are made on the first call and not
    // at every click. While the flag is set, the curve, the points and the b captions stay as they
    // are, whatever changes in crop_ or cycle_.
    if (!saltFitted_) {
        Guarded([&] {
            MatchSalinityStressToBiomass(TrialCropOf(c, ReferenceCO2, cycle_), c.SalinityCCDistortion,
                                         saltB0_, saltB1_, saltB2_, saltPoints_);
        });
        saltFitted_ = true;
        ui::Image& im = ImageCCxSalt;
        const int W = im.Width, H = im.Height;
        crop_plots::SilverBackground(im, W, H);
        im.Canvas.Pen.Color = ui::clNavy;
        im.Canvas.Pen.Width = 2;
        im.Canvas.MoveTo(0, 0);
        // The vertical pixel grows downwards, so the curve falls from the top left corner. With b0
        // = 0, b1 = 1.2 and b2 = -0.002, j = 50 gives 60 - 5 = 55; in a picture of 240 by 188 that
        // is the point 120, 103.
        for (int j = 0; j <= 99; ++j)
            im.Canvas.LineTo(RoundInt(W * j / 100.0),
                             RoundInt(H * (saltB0_ + saltB1_ * j + saltB2_ * j * j) / 100));
        im.Canvas.Pen.Width = 1;
        im.Canvas.Pen.Color = ui::clBlack;
        im.Canvas.Brush.Color = ui::clRed;
        // The nine fitted points lie at 10 to 90 % of the height, each with its own x from
        // saltPoints_. Seen against the curve they show how well the fit holds.
        for (int i = 1; i <= 9; ++i) {
            const double x = W * saltPoints_[i - 1] / 100, y = H * i / 10.0;
            im.Canvas.Ellipse(RoundInt(x - 0.01 * W), RoundInt(y - 0.02 * H), RoundInt(x + 0.01 * W),
                              RoundInt(y + 0.02 * H));
        }
        LabelSaltb0.SetCaption("b0 = " + rt::FormatReal(saltB0_, 10, 6));
        LabelSaltb1.SetCaption("b1 = " + rt::FormatReal(saltB1_, 10, 6));
        LabelSaltb2.SetCaption("b2 = " + rt::FormatReal(saltB2_, 10, 6));
    }
    // With the same coefficients, S = 25 gives 30 - 1.25 = 28.75, so a level of 29.
    const int L = RoundInt(saltB0_ + saltB1_ * S + saltB2_ * S * S);
    {
        // The point of this ECe on the relation between the stress and the biomass.
        const ui::Image& im = ImageCCxSalt;
        const int x = std::clamp(RoundInt(im.Width * S / 100), 0, im.Width);
        const int y =
            std::clamp(RoundInt(im.Height * (saltB0_ + saltB1_ * S + saltB2_ * S * S) / 100), 0, im.Height);
        // The circle is centred on the point but held wholly inside the picture: at S = 0 its left
        // edge would lie 6 pixels outside and is set to the edge of the picture instead.
        ShapeECe.Left =
            std::clamp(im.Left + x - ShapeECe.Width / 2, im.Left, im.Left + im.Width - ShapeECe.Width);
        ShapeECe.Top =
            std::clamp(im.Top + y - ShapeECe.Height / 2, im.Top, im.Top + im.Height - ShapeECe.Height);
    }
    // The ends are set by S and not by the fit, which need not pass exactly through 0 and 100.
    // With b0 = 1.5 an ECe without stress would give level 2; here it gives 0.
    const int level = (L < 0 || S <= 0.1) ? 0 : (L > 100 || S >= 99.9) ? 100 : L;
    rep_EffectStress E;
    SalinityStressEffects(TrialCropOf(c, ReferenceCO2, cycle_),
                          {.Level = level, .Distortion = c.SalinityCCDistortion}, E);
    CanopyCycle cycle = Cycle(crop_);
    // Starts from the crop's own time to full canopy, which holds as long as the stress changes
    // neither the growth nor the maximum of the canopy.
    PlotFertility stress{
        .Level = level, .Effects = E, .L12SF = c.DaysToCCx, .GDDL12SF = c.GDDToCCx, .Ratio = 1.0};
    if (E.CGCReduction != 0 || E.CCxReduction != 0) {
        const double CCx = c.CCx * (1 - E.CCxReduction / 100.0);
        // The time is taken to 98 % of the reduced maximum, since the growth curve only approaches
        // the maximum itself. A CCx of 0.80 cut by 25 % gives 0.60 and a target of 0.588.
        stress.L12SF = DaysToCanopyCover(c.DaysToEmergence, 0.98 * CCx, c.CCo, CCx,
                                         c.CGC * (1 - E.CGCReduction / 100.0));
        if (!c.CalendarDaysMode) {
            stress.GDDL12SF = SumGDDOverDays(stress.L12SF, c.FirstCropDay, c.Tbase, c.Tupper,
                                             ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
            // Days per degree-day between full canopy and senescence: 40 days over 600 degree-days
            // give 0.067. The first test keeps the divisor above zero, and a sum of -9 is not used
            // as a number; in both cases the ratio stays 1.0.
            if (stress.GDDL12SF < c.GDDToSenescenceStart && stress.GDDL12SF != -9)
                stress.Ratio = static_cast<double>(c.DaysToSenescenceStart - stress.L12SF) /
                               (c.GDDToSenescenceStart - stress.GDDL12SF);
        } else {
            stress.GDDL12SF = -9;
        }
    }
    Guarded([&] { PlotStressedCanopyCover(ChartCCSS, cycle, Temperatures(), stress); });
    PlotTimeAxis(ChartGSSS, c.DaysToMaturity);
    // Has to run before the index is read below, as it may move the choice to another horizon.
    DisplaySoilLayerWater(ComboBoxLayer.ItemIndex());
    // Without a choice in the list the index is negative, and the first horizon is taken.
    const int n = std::max(ComboBoxLayer.ItemIndex(), 0);
    const double open = PlotSalinityEffects(
        ImageKsSto,
        {.ECeLower = c.ECeLower,
         .ECeUpper = c.ECeUpper,
         .ResponseECsw = c.StomataECswResponse,
         .b0 = saltB0_,
         .b1 = saltB1_,
         .b2 = saltB2_,
         .PExpansion = c.PExpansionUpper,
         .PStomata = c.PStomataUpper,
         .PLower = 1.0,
         .ShapeStomata = c.StomataStressShape},
        {.ECe = ECe, .SAT = SoilHorizons[n].SAT, .FC = SoilHorizons[n].FC, .WP = SoilHorizons[n].WP},
        E.StomatalReduction / 100.0);
    // The effect on the Ks scale (a little higher once it counts, never on the bottom edge), and under the
    // chart the depletion the stomata stay open over, at most the threshold of canopy expansion.
    const int H = ImageKsSto.Height;
    // Measured from the top, where there is no closure. With the picture at 8 and 240 high, a
    // reduction of 20 % gives 56, raised to 54; one of 100 % would give 246 and is held at 240.
    int top = ImageKsSto.Top + RoundInt(E.StomatalReduction / 100.0 * H);
    if (E.StomatalReduction > 1) top -= 2;
    LineKsStobis.Top = std::min(top, ImageKsSto.Top + RoundInt(0.98 * H - 3));
    const double pExp = rt::Round(100 * c.PExpansionUpper) / 100.0;
    // Compared in hundredths, so an open range that equals the expansion threshold to two decimals
    // uses the threshold. An open range of 0.40 below a threshold of 0.60 gives a bar of 160 in a
    // picture of 400.
    const double wellWatered = rt::Round(100 * open) / 100.0 < pExp ? open : c.PExpansionUpper;
    ShapeWelWat.Width = RoundInt(ImageKsSto.Width * std::clamp(wellWatered, 0.0, 1.0));
}

// Shows the water contents of one horizon, counted from 0; a negative index stands for the first.
void TCropDisplayBase::DisplaySoilLayerWater(int index) {
    LabelSoilFile.SetCaption(SoilFile + " ");
    int n = std::max(index, 0);
    // With two horizons, a choice of the fourth (index 3) becomes index 1, and the list is set to
    // match, so that callers reading it afterwards get the horizon shown. A profile without
    // horizons leaves the index alone.
    if (SoilProfile.HorizonCount > 0 && n >= SoilProfile.HorizonCount) {
        n = SoilProfile.HorizonCount - 1;
        ComboBoxLayer.SetItemIndex(n);
    }
    LabelSAT.SetCaption("SAT: " + R(SoilHorizons[n].SAT, 6, 1) + " vol %");
    LabelFC.SetCaption("FC: " + R(SoilHorizons[n].FC, 6, 1) + " vol %");
    LabelPWP.SetCaption("PWP: " + R(SoilHorizons[n].WP, 6, 1) + " vol %");
}
