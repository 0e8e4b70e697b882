// The soil fertility page of the crop characteristics displays: whether the crop responds to soil fertility
// stress, the effects of a stress level the user picks on the canopy, water productivity and biomass, the
// relation between the stress and the biomass, and the Ks curves and shape factors behind them.
#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/Global.h"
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

// Builds the page that shows what a chosen soil fertility stress does to the crop. Whichever way a
// level is chosen, from the list or by the first fill, it goes through ApplyFertilityStressLevel,
// which derives the effects once and then refreshes the captions, charts, biomass gauge and Ks
// curves from them. The list items must have their texts before that happens, since the class
// labels copy them. The Ks list, the image arrays and the panel arrays are tied together by index.
// The curve of stress against biomass is drawn separately, as it depends on the crop and not on
// the chosen level.
void TCropDisplayBase::LayoutFertility() {
    Row(SheetBiomassAffected, 12,
        "Response to soil fertility stress:", "Réponse au stress de fertilité:", LabelSFOffOn, 300);
    Row(SheetBiomassAffected, 36,
        "Stress level used for the calibration:", "Niveau de stress de la calibration:", LabelPercentStress,
        300);
    ComboBoxSoilFertility.SetBounds(420, 8, 200, 22);
    ShapeSFON.SetBounds(396, 13, 12, 12);
    Mark(ShapeSFON, ui::clGreen, ui::stCircle);
    ComboBoxSoilFertility.Style = ui::csDropDownList;
    // The empty items reserve five places, because SetFertilityCaptions writes the texts by index
    // and does not add items. With fewer places it would write past the end of the list; the four
    // of ComboBoxKsSF work the same way.
    ComboBoxSoilFertility.Items = {"", "", "", "", ""};
    EffectButton.SetBounds(640, 6, 180, 28);
    DisplayEffectsPanel.SetBounds(576, 38, 380, 76);
    Heading(LabelEffectsTitle, 8, 6);
    Say(LabelEffectsTitle, "More details of the response", "Plus de détails de la réponse");
    LabelEffects1.SetBounds(8, 26, 0, 0);
    Say(LabelEffects1, "Shown in the tabs 'Ks curves' and 'Crop parameters'",
        "Affichés dans les onglets 'Courbes Ks' et 'Paramètres'");
    CloseESFPanel.SetBounds(272, 44, 100, 26);
    PanelHide.SetBounds(4, 44, 264, 28);
    PanelHide.Visible = false;
    LabelHideB.SetBounds(4, 6, 0, 0);
    Say(LabelHideB, "The biomass combines all four effects", "La biomasse combine les quatre effets");
    PanelEffect.SetBounds(16, 120, 640, 36);
    LabelEffectB.SetBounds(12, 10, 0, 0);
    Say(LabelEffectB, "Relative biomass: the four effects act together in a test season",
        "Biomasse relative: les quatre effets agissent ensemble dans une saison test");
    GroupBoxSF.SetBounds(8, 60, 560, 52);
    Say(GroupBoxSF, " Effects of the stress ", " Effets du stress ");
    LabelSFCGC.SetBounds(12, 24, 0, 0);
    LabelSFCCx.SetBounds(130, 24, 0, 0);
    LabelSFWP.SetBounds(250, 24, 0, 0);
    LabelSFCdec.SetBounds(370, 24, 0, 0);
    // The left position is provisional: ApplyFertilityStressLevel moves the unit behind
    // LabelSFCdec once the width of that text is known.
    LabelSF7.SetBounds(0, 24, 0, 0);
    Say(LabelSF7, "%/day", "%/jour");
    LabelPercStress.SetBounds(500, 24, 0, 0);
    LabelPercStress.Font.Style = ui::fsBold;
    SFPageControl.SetBounds(8, 118, InnerWidth, InnerHeight() - 110);
    LabelL12.SetBounds(16, 8, 0, 0);
    LabelL12SF.SetBounds(300, 8, 0, 0);
    LCCxOut.SetBounds(600, 8, 0, 0);
    LCGCout.SetBounds(16, 30, 0, 0);
    LKcAgOut.SetBounds(400, 30, 0, 0);
    Title(TabSFCC, 16, 52, "CGC without the stress:", "CGC sans le stress:");
    LCGC.SetBounds(200, 52, 0, 0);
    LabelGDDCD.SetBounds(400, 52, 0, 0);
    Title(TabSFCC, 16, 74, "CCx without the stress:", "CCx sans le stress:");
    LCCx.SetBounds(200, 74, 0, 0);
    Title(TabSFCC, 400, 74, "Decline without the stress:", "Déclin sans le stress:");
    LKcAg.SetBounds(600, 74, 0, 0);
    ChartCCSF.SetBounds(16, 98, 880, 180);
    ChartGSSF.SetBounds(16, 280, 880, 24);
    CycleEnds(LabelST5, LabelMH7, ChartGSSF.Left, ChartGSSF.Width, 306, &SFLabel);
    ShapeSFLegendNs.SetBounds(16, 346, 24, 12);
    Mark(ShapeSFLegendNs, ui::clGray);
    Title(TabSFCC, 48, 344, "without the stress", "sans le stress");
    LabelCCxNs.SetBounds(300, 344, 0, 0);
    ShapeSFLegendSF.SetBounds(16, 370, 24, 12);
    Mark(ShapeSFLegendSF, ui::clGreen);
    LabelFertClass1.SetBounds(48, 368, 0, 0);
    LabelCCxSF.SetBounds(300, 368, 0, 0);
    // Has the same top and height as ChartCCSF, so that it reads as a vertical line through the
    // chart. Its horizontal place is set later from the day of full canopy under stress; a change
    // to the chart's bounds must be repeated here.
    ShapeL12SF.SetBounds(16, 98, 2, 180);
    Mark(ShapeL12SF, ui::clGreen);
    Title(TabSheetWP, 16, 8, "WP without the stress:", "WP sans le stress:");
    LWP.SetBounds(200, 8, 0, 0);
    LWPOut.SetBounds(16, 30, 0, 0);
    ShapeWPLegendNs.SetBounds(16, 322, 24, 4);
    Mark(ShapeWPLegendNs, ui::clGray);
    Title(TabSheetWP, 48, 316, "without the stress", "sans le stress");
    LWP2.SetBounds(300, 316, 0, 0);
    ShapeWPLegendSF.SetBounds(16, 346, 24, 4);
    Mark(ShapeWPLegendSF, ui::clNavy);
    LabelFertClass2.SetBounds(48, 340, 0, 0);
    LWPOut2.SetBounds(300, 340, 0, 0);
    ImageWPSF.SetBounds(16, 56, 500, 250);
    Title(TabSheetB, 16, 16, "Relative biomass:", "Biomasse relative:");
    LabelStressLevel.SetBounds(200, 16, 0, 0);
    LabelFertClass3.SetBounds(280, 16, 0, 0);
    LabelFertClass3.Font.Color = ui::clGreen;
    GaugeB.SetBounds(16, 44, 500, 24);
    GaugeB.ForeColor = ui::clGreen;
    Title(TabSheetB, 16, 84, "Decline of the biomass:", "Diminution de la biomasse:");
    LabelDropB.SetBounds(200, 84, 0, 0);
    LabelFertClass5.SetBounds(280, 84, 0, 0);
    LabelFertClass5.Font.Color = ui::clRed;
    ImageRelationship.SetBounds(16, 16, 400, 260);
    Title(TabSheetRelation, 440, 16, "Soil fertility stress (%) against relative biomass (%)",
          "Stress de fertilité (%) et biomasse relative (%)");
    Title(TabSheetRelation, 440, 44, "Stress level shown:", "Niveau de stress montré:");
    LabelSFStress.SetBounds(640, 44, 0, 0);
    LabelSFStress.Font.Style = ui::fsBold;
    ComboBoxKsSF.SetBounds(16, 12, 260, 22);
    ComboBoxKsSF.Style = ui::csDropDownList;
    ComboBoxKsSF.Items = {"", "", "", ""};
    // The four panels lie on exactly the same spot, and ShowFertilityKsPanel makes one of them
    // visible at a time.
    for (auto [panel, image] : {std::pair{&PanelKsCGCSF, &ImageKsCGCSF},
                                {&PanelKsCCxSF, &ImageKsCCxSF},
                                {&PanelKsCdecSF, &ImageKsCdecSF},
                                {&PanelKsWPSF, &ImageKsWPSF}}) {
        panel->SetBounds(300, 12, 420, 270);
        panel->BevelOuter = ui::bvNone;
        image->SetBounds(0, 0, 420, 270);
    }
    // The two bars start out 1 pixel wide under the Ks panels, which end at 12 + 270 = 282.
    // ApplyFertilityStressLevel stretches them to split the width of the image at the chosen
    // level.
    ShapeSFStressLevel1.SetBounds(300, 286, 1, 8);
    Mark(ShapeSFStressLevel1, ui::clRed);
    ShapeSFStressLevel2.SetBounds(300, 286, 1, 8);
    Mark(ShapeSFStressLevel2, ui::clGreen);
    LabelFertClass4.SetBounds(300, 298, 0, 0);
    LabelFertParams.SetBounds(16, 16, 0, 0);
    Say(TabSFCC, "Canopy", "Couverture");
    Say(TabSheetWP, "Water Productivity", "Productivité");
    Say(TabSheetB, "Biomass", "Biomasse");
    Say(TabSheetRelation, "Biomass - Stress", "Biomasse - Stress");
    Say(TabSFKs, "Ks curves", "Courbes Ks");
    Say(TabSheetParam, "Crop parameters", "Paramètres");
    Say(EffectButton, "More details", "Plus de détails");
    Say(CloseESFPanel, CloseEn, CloseFr);
}

void TCropDisplayBase::WireFertility() {
    // The note on the relative biomass belongs to the biomass tab alone, so both panels follow the
    // active page.
    SFPageControl.OnChange = [this](ui::Control&) {
        const bool biomass = SFPageControl.ActivePage() == &TabSheetB;
        PanelEffect.Visible = biomass;
        PanelHide.Visible = biomass;
    };
    OnChangeDo(ComboBoxSoilFertility,
               [this] { ApplyFertilityStressLevel(ComboBoxSoilFertility.ItemIndex()); });
    OnChangeDo(ComboBoxKsSF, [this] { ShowFertilityKsPanel(ComboBoxKsSF.ItemIndex()); });
    OnClickDo(EffectButton, [this] {
        DisplayEffectsPanel.Visible = true;
        TabSheetParam.TabVisible = true;
        TabSFKs.TabVisible = true;
        // Opening the details does not change the page, so the page handler cannot be relied on
        // here; the visibility is worked out again for the tab that is already open.
        PanelHide.Visible = SFPageControl.ActivePage() == &TabSheetB;
    });
    OnClickDo(CloseESFPanel, [this] {
        DisplayEffectsPanel.Visible = false;
        TabSheetParam.TabVisible = false;
        TabSFKs.TabVisible = false;
        PanelEffect.Visible = false;
        // The user may be on one of the two tabs that were just hidden, so the canopy tab, which
        // stays available, is made the active one.
        SFPageControl.SetActivePage(&TabSFCC);
    });
}

// Replaces the texts in place, so the number and order of the items stay fixed. That order carries
// meaning: item 4, "As calibrated", is the one DisplayFertilityPage selects, and the Ks items
// follow the panel order in ShowFertilityKsPanel. The class labels hold copies, which change only
// when a level is applied again.
void TCropDisplayBase::SetFertilityCaptions() {
    const char* soilEn[] = {"No stress", "Mild stress", "Moderate stress", "Severe stress", "As calibrated"};
    const char* soilFr[] = {"Pas de stress", "Stress léger", "Stress modéré", "Stress sévère",
                            "Comme calibré"};
    for (int i = 0; i < 5; ++i)
        ComboBoxSoilFertility.Items[i] = LangText(soilEn[i], soilFr[i]);
    const char* ksEn[] = {"Leaf expansion growth", "Maximum canopy cover", "Decline canopy cover",
                          "Crop water productivity"};
    const char* ksFr[] = {"L'expansion des feuilles", "Couverture maximale", "Déclin de la couverture",
                          "Productivité de l'eau"};
    for (int i = 0; i < 4; ++i)
        ComboBoxKsSF.Items[i] = LangText(ksEn[i], ksFr[i]);
}

// The page at the stress level of the calibration, with the details closed.
void TCropDisplayBase::FillFertility() {
    const rep_Crop& c = crop_;
    DisplayFertilityPage();
    TabSheetParam.TabVisible = false;
    TabSFKs.TabVisible = false;
    PanelEffect.Visible = false;
    // DisplayFertilityPage activates this tab only when the crop's response is considered; here it
    // is done in both cases, and after the detail tabs are hidden, so that neither of them is left
    // as the active page.
    SFPageControl.SetActivePage(&TabSFCC);
    LabelFertParams.SetCaption(LangText("Shape factors: CGC ", "Facteurs de forme: CGC ") +
                               R(c.FertilityShapeCGC, 6, 2) + ", CCx " + R(c.FertilityShapeCCx, 6, 2) +
                               ", WP " + R(c.FertilityShapeWP, 6, 2) + LangText(", decline ", ", déclin ") +
                               R(c.FertilityShapeDecline, 6, 2));
}

// Shows or hides the controls by whether the response is considered, then selects the calibration
// level. The values are computed even when the controls are hidden, so no control keeps figures of
// the previous crop.
void TCropDisplayBase::DisplayFertilityPage() {
    const bool on = FertilityResponseConsidered(crop_);
    LabelSFOffOn.SetCaption(on ? LangText("Considered", "Considéré")
                               : LangText("Not considered", "Pas considéré"));
    GroupBoxSF.Visible = on;
    SFPageControl.Visible = on;
    ComboBoxSoilFertility.Visible = on;
    EffectButton.Visible = on;
    ShapeSFON.Visible = on;
    if (on) SFPageControl.SetActivePage(&TabSFCC);
    LabelPercentStress.SetCaption(N(crop_.FertilityCalibrationStress) + " %");
    ComboBoxSoilFertility.SetItemIndex(4);
    // The level is applied by a direct call, so the page is filled whether or not setting the
    // index raises a change event. The same holds for the Ks panel below.
    ApplyFertilityStressLevel(4);
    ComboBoxKsSF.SetItemIndex(0);
    ShowFertilityKsPanel(0);
}

// Takes the index of a list item, not a percentage; FertilityLevelOfItem turns it into a level
// with the help of the calibration stress. The effects E and the day of full canopy F found here
// feed everything below, so the plots and the biomass rest on the same figures.
void TCropDisplayBase::ApplyFertilityStressLevel(int item) {
    const rep_Crop& c = crop_;
    const int level = FertilityLevelOfItem(item, c.FertilityCalibrationStress);
    rep_EffectStress E;
    FertilityStressEffects(c, level, E);
    int F = c.DaysToCCx;
    // Without stress the full canopy keeps the crop's own day; the adjusted day is computed only
    // for a level above zero.
    if (level > 0) F = FullCanopyDaysFertilityStress(CanopyClosureInDays(c), level, E);
    LabelPercStress.SetCaption(N(level) + " %");
    LabelSFCGC.SetCaption("CGC: " + N(E.CGCReduction) + " % ");
    LabelSFCCx.SetCaption("CCx: " + N(E.CCxReduction) + " % ");
    LabelSFWP.SetCaption("WP: " + N(E.WPReduction) + " % ");
    LabelSFCdec.SetCaption(LangText("Decline: ", "Déclin: ") + R(E.CCDecline, 5, 2));
    LabelSF7.Left = LabelSFCdec.Left + LabelSFCdec.Width + 4;
    // Only the displayed days are shifted; F itself goes unchanged to the plot and the biomass.
    // Take DaysToCCx = 50 and F = 62. With I = 0 the page shows 50 and 62. With I = 10 and
    // emergence on day 5, 15 days come off, giving 35 and 47. With I = -9 the unstressed canopy
    // counts as full from the start, so 0 and 12 are shown.
    const int I = c.DaysSeedlingToRegrowthCC;
    int shown12 = c.DaysToCCx, shownF = F;
    if (I == -9) {
        shown12 = 0;
        shownF = F - c.DaysToCCx;
    } else if (I != 0) {
        shown12 -= I + c.DaysToEmergence;
        shownF -= I + c.DaysToEmergence;
    }
    LabelL12.SetCaption(LangText("Full canopy: ", "Couverture maximale: ") + N(shown12) + Days());
    LabelL12SF.SetCaption(LangText("under the stress: ", "sous le stress: ") + N(shownF) + Days());
    // The line uses the shifted day, the same one as the caption. When the cycle length is not
    // positive no axis position is computed and pixel 0 is used.
    PlaceOnChart(ShapeL12SF, ChartCCSF,
                 c.DaysToMaturity > 0 ? AxisPixel(shownF, c.DaysToMaturity, ChartCCSF.Width) : 0, 2);
    // The value -9 stands for no degree-day sum and the ratio 1 leaves the decline unscaled. Both
    // stay so for a crop in calendar days and are passed on like that to the plot.
    int GF = -9;
    double ratio = 1;
    if (!c.CalendarDaysMode) {
        GF = SumGDDOverDays(F, c.FirstCropDay, c.Tbase, c.Tupper, ProgramSettings.DefaultTmin,
                            ProgramSettings.DefaultTmax);
        // The ratio is the number of days per degree-day between full canopy under stress and the
        // start of senescence, and turns a decline per day into one per degree-day. With 110 - 60
        // = 50 days and 1500 - 800 = 700 degree-days, a decline of 0.70 % per day becomes 0.05 %
        // per degree-day. The second test keeps the divisor above zero.
        if (GF != -9 && c.GDDToSenescenceStart > GF)
            ratio = static_cast<double>(c.DaysToSenescenceStart - F) / (c.GDDToSenescenceStart - GF);
    }
    // The growth coefficient is a fraction in the crop's own time unit, so the unit text must
    // follow the same mode. A CGC of 0.12 per day reduced by 25 % is shown as 0.75 * 0.12 * 100 =
    // 9.00 %/day.
    const double cgc = c.CalendarDaysMode ? c.CGC : c.CGCPerGDD;
    LCGCout.SetCaption(
        "CGC(adj) = " + R((1 - E.CGCReduction / 100.0) * cgc * 100, 10, 2) +
        (c.CalendarDaysMode ? LangText(" %/day", " %/jour") : LangText(" %/degree day", " %/degrés-jour")));
    LCGC.SetCaption(rt::Trim(R(100 * cgc, 10, 2)) + (c.CalendarDaysMode
                                                         ? LangText(" %/day", " %/jour")
                                                         : LangText(" %/degree day", " %/degrés-jour")));
    LabelGDDCD.Visible = !c.CalendarDaysMode;
    LabelGDDCD.SetCaption(c.CalendarDaysMode
                              ? std::string()
                              : LangText("or ", "ou ") + rt::Trim(R(ratio * E.CCDecline, 10, 2)) +
                                    LangText("  % per growing degree", "  % par degré jour"));
    LCCxOut.SetCaption("CCx(adj) = " + R((1 - E.CCxReduction / 100.0) * 100 * c.CCx, 6, 0) + " %");
    LabelCCxNs.SetCaption("CCx = " + R(100 * c.CCx, 6, 0) + " %");
    LabelCCxSF.SetCaption("CCx = " + R((1 - E.CCxReduction / 100.0) * 100 * c.CCx, 6, 0) + " %");
    // An index outside the list, such as -1 for no selection, leaves the previous class name
    // standing instead of reading past the items. The labels below copy from LabelFertClass1, so
    // it has to be set before them.
    if (item >= 0 && item < static_cast<int>(ComboBoxSoilFertility.Items.size()))
        LabelFertClass1.SetCaption(rt::Trim(ComboBoxSoilFertility.Items[static_cast<size_t>(item)]));
    LabelFertClass2.SetCaption(LabelFertClass1.Caption());
    LabelFertClass3.SetCaption(LabelFertClass1.Caption());
    LabelFertClass4.SetCaption(rt::Trim(LabelFertClass1.Caption()) + " <");
    LabelFertClass5.SetCaption(rt::Trim(LabelFertClass1.Caption()) + " ");
    LabelSFStress.SetCaption(LabelFertClass1.Caption());
    LKcAg.SetCaption(LangText("none", "non"));
    LCCx.SetCaption(R(100 * c.CCx, 6, 0) + " %");
    LKcAgOut.SetCaption(LangText("Average decline CCx = ", "Déclin moyen CCx = ") + R(E.CCDecline, 10, 2) +
                        LangText("  % per day", "  % par jour"));
    std::string wp = LangText(" from ", " de ") + R(c.WPStar, 5, 1);
    // A yield formation value of 100 or more is shown as one number, since WP then does not drop.
    // Otherwise it is a range: with WPStar = 17 and 70 % the text runs from 17.0 to 11.9.
    LWP.SetCaption(c.WPYieldFormation >= 100 ? R(c.WPStar, 5, 1) + " g/m2"
                                             : wp + LangText(" to ", " à ") +
                                                   R(c.WPYieldFormation / 100.0 * c.WPStar, 6, 1) + " g/m2");
    // The stress reduction is applied on top of the yield formation share: 11.9 with a reduction
    // of 20 % gives 9.5. Only the end of the range is lowered, as the start stays at WPStar.
    const double A = c.WPYieldFormation / 100.0 * c.WPStar * (1 - E.WPReduction / 100.0);
    LWP2.SetCaption(LWP.Caption());
    LWPOut2.SetCaption(wp + LangText(" to ", " à ") + R(A, 5, 1) + " g/m2");
    LWPOut.SetCaption("WP(adj) = " + LWPOut2.Caption());
    const CanopyCycle cycle = Cycle(crop_);
    Guarded([&] {
        PlotStressedCanopyCover(ChartCCSF, cycle, Temperatures(),
                                {.Level = level, .Effects = E, .L12SF = F, .GDDL12SF = GF, .Ratio = ratio});
    });
    PlotTimeAxis(ChartGSSF, c.DaysToMaturity);
    PlotFertilityWPResponse(ImageWPSF, c.WPYieldFormation, c.DaysToFloweringStart, c.WPStar, c.DaysToMaturity,
                            E.WPReduction);
    // Starts at 1, so if the calculation ends without assigning a result the gauge reads 100 % and
    // the decline 0 %. A result of 0.75 shows as 75 % and a decline of 25 %.
    double B = 1;
    Guarded([&] {
        B = RelativeBiomassFertility(
            TrialCropOf(c, ReferenceCO2, cycle_),
            {.S = level, .Effects = E, .L12SF = F, .GDDL12SF = GF, .WeedShape = FieldManagement.WeedShape});
    });
    GaugeB.SetProgress(RoundInt(100 * B));
    LabelStressLevel.SetCaption(rt::FormatReal(100 * B, 4, 0) + " %");
    LabelDropB.SetCaption(rt::FormatReal(100 * (1 - B), 4, 0) + " %");
    // The decline comes before WP here, although other lists put WP third. The order must match
    // the images array, or a curve would be drawn with the shape factor of another effect.
    const double shapes[4] = {c.FertilityShapeCGC, c.FertilityShapeCCx, c.FertilityShapeDecline,
                              c.FertilityShapeWP};
    ui::Image* images[4] = {&ImageKsCGCSF, &ImageKsCCxSF, &ImageKsCdecSF, &ImageKsWPSF};
    for (int i = 0; i < 4; ++i)
        PlotFertilityResponse(level, c.FertilityCalibrationStress, *images[i], shapes[i]);
    const ui::Panel& panel = PanelKsCGCSF;
    // The first bar covers the range up to the level, the second the rest up to the right edge of
    // the image at 300 + 420 = 720. If the first is 210 wide, the second starts at 510 and is also
    // 210 wide. It is hidden when nothing is left, as its width may not go below zero.
    ShapeSFStressLevel1.Width = PeriodMarkWidth(std::clamp(level, 0, 100), 100, ImageKsCGCSF.Width);
    ShapeSFStressLevel2.Left = ShapeSFStressLevel1.Left + ShapeSFStressLevel1.Width;
    ShapeSFStressLevel2.Width = std::max(panel.Left + ImageKsCGCSF.Width - ShapeSFStressLevel2.Left, 0);
    ShapeSFStressLevel2.Visible = ShapeSFStressLevel2.Width > 0;
    // Right-aligned on the end of the chosen level, kept under the chart.
    LabelFertClass4.Left = std::clamp(ShapeSFStressLevel2.Left - LabelFertClass4.Width, panel.Left,
                                      panel.Left + panel.Width - LabelFertClass4.Width);
    ShowFertilityKsPanel(ComboBoxKsSF.ItemIndex());
}

void TCropDisplayBase::ShowFertilityKsPanel(int item) {
    ui::Panel* panels[4] = {&PanelKsCGCSF, &PanelKsCCxSF, &PanelKsCdecSF, &PanelKsWPSF};
    // An index of -1, when nothing is selected, is clamped to 0, so one panel is visible whatever
    // is passed in.
    for (int i = 0; i < 4; ++i)
        panels[i]->Visible = i == std::clamp(item, 0, 3);
}

// Fits stress as a quadratic function of relative biomass and draws it with the points behind it.
// The horizontal axis is the stress and the vertical one the biomass, both from 0 to 100 %, with
// 100 % biomass at the top.
void TCropDisplayBase::DrawFertilityRelationship() {
    const rep_Crop& c = crop_;
    double a = -9, b = -9, cc = -9;
    std::array<double, 7> RB{};
    Guarded([&] {
        MatchFertilityStressToBiomass(TrialCropOf(c, ReferenceCO2, cycle_),
                                      {.CGC = c.FertilityShapeCGC,
                                       .CCx = c.FertilityShapeCCx,
                                       .WP = c.FertilityShapeWP,
                                       .Decline = c.FertilityShapeDecline},
                                      a, b, cc, RB);
    });
    ui::Image& im = ImageRelationship;
    const int W = im.Width, H = im.Height;
    crop_plots::SilverBackground(im, W, H);
    ui::TCanvas& cv = im.Canvas;
    // All three coefficients still at -9 mean that there is no fit. The background has been drawn
    // by then, so the picture stays without a curve.
    if (a == -9 && b == -9 && cc == -9) return;
    cv.Pen.Width = 2;
    cv.Pen.Color = ui::clNavy;
    // The top left corner is no stress and full biomass. The loop steps down through the biomass
    // and computes the stress for each value, since the fit gives stress from biomass. In an image
    // of 400 by 260, a biomass of 50 with a fitted stress of 60 lands on (240, 130).
    cv.MoveTo(0, 0);
    for (int B = 99; B >= 10; --B)
        cv.LineTo(RoundInt(W * (a + b * B + cc * B * B) / 100), RoundInt((1 - B / 100.0) * H));
    cv.Pen.Width = 1;
    cv.Pen.Color = ui::clBlack;
    cv.Brush.Color = ui::clRed;
    // The element RB[i - 1] is the relative biomass in percent at a stress of 10 * i, so the dots
    // run from 10 to 70 % stress. For i = 3 and RB = 80 in a 400 by 260 image the centre is (120,
    // 52) and the dot spans 116 to 124 across and 47 to 57 down.
    for (int i = 1; i <= 7; ++i)
        cv.Ellipse(RoundInt(W * i / 10.0 - 0.01 * W), RoundInt((1 - RB[i - 1] / 100) * H - 0.02 * H),
                   RoundInt(W * i / 10.0 + 0.01 * W), RoundInt((1 - RB[i - 1] / 100) * H + 0.02 * H));
}
