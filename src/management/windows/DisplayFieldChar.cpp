/*
 * Shows the field management in use on tabbed pages, as text, charts and grids that the user can
 * look at but not edit. The constructor lays out the controls and wires the events; showing the
 * form sets a flag, and the activation that follows reads the crop temperatures and fills the
 * pages from the global management, crop and soil records. The biomass figures are computed with
 * the shared cycle_ member, so the temperature read has to come before the filling. After that the
 * click handlers mostly switch panels and tabs whose contents are already in place.
 */
#include "management/windows/DisplayFieldChar.h"

#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_tools/windows/CropPlots.h"
#include "crop_tools/windows/RegrowthPlus.h"
#include "dialogs/CropTemperatures.h"
#include "management/CuttingsFile.h"
#include "management/FertilityStressSearch.h"
#include "management/IrrigationFile.h"
#include "management/ManagementFields.h"
#include "management/windows/FieldDrawings.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

TDisplayFieldForm* DisplayFieldForm = nullptr;

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

std::string Str(long long value) {
    return rt::IntToStr(value);
}

// A criterion outside 1..5 gives an empty text, so the label stays blank instead of naming a wrong
// criterion. The codes must keep step with those in CriterionHeading, which heads the value column
// for the same criterion.
const char* CriterionText(int criterion) {
    switch (criterion) {
    case 1:
        return LangText("Fixed interval (days)", "Intervalle fixe (jours)");
    case 2:
        return LangText("Fixed interval (GDDays)", "Intervalle fixe (Degrés-jours)");
    case 3:
        return LangText("Dry above ground biomass (ton/ha)", "Biomasse sèche (tonne/ha)");
    case 4:
        return LangText("Mass (ton/ha) of Dry crop yield", "Masse (tonne/ha) de Rendement sec");
    case 5:
        return LangText("Mass (ton/ha) of Fresh crop yield", "Masse (tonne/ha) de Rendement frais");
    default:
        return "";
    }
}

// The unit in the heading has to match the number format chosen in FillCuttings: whole numbers for
// the intervals 1 and 2, three decimals for the masses 3 to 5.
const char* CriterionHeading(int criterion) {
    switch (criterion) {
    case 1:
        return LangText("   Interval (days)", " Interval (jours)");
    case 2:
        return LangText(" Interval (GDDays)", " Interval (Degré jours)");
    case 3:
        return LangText(" dry Biomass (ton/ha)", "Biomasse sèche (tonne/ha)");
    case 4:
        return LangText(" dry Yield (ton/ha)", "Rendement sec (tonne/ha)");
    case 5:
        return LangText(" fresh Yield (ton/ha)", "Rendement frais (tonne/ha)");
    default:
        return "";
    }
}

// The tests run upward and the first match wins, so each bound needs only its upper end. A cover
// of 25 % fails the tests up to 19 and is "moderate"; 50 % and more falls through to "very poor".
const char* WeedClass(int cover) {
    if (cover < 1) return LangText("perfect ", "parfaite ");
    if (cover <= 9) return LangText("very good ", "très bonne ");
    if (cover <= 19) return LangText("good ", "bonne ");
    if (cover <= 29) return LangText("moderate ", "modérée ");
    if (cover <= 39) return LangText("fairly poor ", "assez mauvaise ");
    if (cover <= 49) return LangText("poor ", "mauvaise ");
    return LangText("very poor ", "très mauvaise ");
}

// The lower the shape factor, the stronger the expansion, so the tests run from the most negative
// value up. A factor of -3 is "Strong", 0.5 is "Moderate", 1.5 is "Weak" and 3 falls through to
// the last class.
const char* ExpansionClass(double s) {
    if (s <= -7.5) return LangText(" Very strong ", " Très forte ");
    if (s <= -1) return LangText(" Strong ", " Forte ");
    if (s <= 0.99) return LangText(" Moderate ", " Modérée ");
    if (s <= 2.99) return LangText(" Weak ", " Faible ");
    return LangText(" None to very weak ", " Aucune à très faible ");
}

// The type is not stored as such but read back from the effect: exactly 50 or exactly 100 names a
// standard type, and another value, such as 51, counts as user specified.
const char* MulchTypeText(int effect) {
    if (effect == 50) return LangText("organic plant materials", "matières végétales organique");
    if (effect == 100) return LangText("synthetic (plastic) mulches", "paillis synthétique (plastique)");
    return LangText("user specified mulches", "paillis spécifiés par l'utilisateur");
}

} // namespace

// Sets positions, styles and event handlers; texts come from SetCaptions and values from the Fill
// methods. Several controls are given the same rectangle on purpose, and the Fill methods or the
// click handlers then decide which of them is visible. A control added to such a stack needs its
// visibility handled there too.
TDisplayFieldForm::TDisplayFieldForm() : ui::Form("DisplayFieldForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 760, 570);
    ManagementPages.SetBounds(8, 8, 744, 510);
    for (int p = 0; p < ManagementPages.PageCount(); ++p)
        ManagementPages.Pages(p).SetBounds(4, 24, 736, 482);

    // Description
    LabelFileName.SetBounds(24, 40, 0, 0);
    FileNameEdit.SetBounds(150, 36, 300, 21);
    ImageFile.SetBounds(470, 24, 32, 40);
    DrawFilePicture(ImageFile);
    LabelDescription.SetBounds(24, 84, 0, 0);
    ManDescriptionEdit.SetBounds(150, 80, 560, 21);
    // The edits serve as plain text boxes: read-only, grey like the form, and skipped by the Tab
    // key so that focus does not stop on something that cannot be changed.
    for (ui::Edit* e : {&FileNameEdit, &ManDescriptionEdit}) {
        e->ReadOnly = true;
        e->Color = ui::clBtnFace;
        e->TabStop = false;
    }

    // Soil fertility
    LabelSFTitle.SetBounds(24, 16, 0, 0);
    LabelSFStress.SetBounds(260, 16, 0, 0);
    LabelSFStress.Font.Style = ui::fsBold;
    LabelSFNotConsidered.SetBounds(24, 60, 0, 0);
    OpenSFButton.SetBounds(500, 10, 100, 26);
    CloseSFButton.SetBounds(610, 10, 100, 26);
    SFPageControl.SetBounds(16, 44, 704, 432);
    for (int p = 0; p < SFPageControl.PageCount(); ++p)
        SFPageControl.Pages(p).SetBounds(4, 24, 696, 404);
    LabelInfo1.SetBounds(16, 24, 0, 0);
    LabelInfo2.SetBounds(16, 48, 0, 0);
    LabelInfo3.SetBounds(16, 84, 0, 0);
    ChartCC.SetBounds(16, 16, 440, 330);
    ChartCCStages.SetBounds(16, 348, 440, 20);
    // CanopyColumn hands the member controls to a shared layout helper as one bundle;
    // FillFertility passes the same bundle again to fill it.
    LayOutFullCanopyColumn(CanopyColumn(), ChartCC, 468, 24, 108);
    ImageWPSF.SetBounds(8, 8, 440, 300);
    LabelWPTitle.SetBounds(470, 24, 0, 0);
    LWP2.SetBounds(470, 48, 0, 0);
    LabelWPAdjTitle.SetBounds(470, 96, 0, 0);
    LWPOut2.SetBounds(470, 120, 0, 0);
    LabelGaugeTitle.SetBounds(24, 8, 0, 0);
    GaugeB.SetBounds(40, 36, 60, 300);
    GaugeB.Kind = ui::gkVerticalBar;
    GaugeB.ForeColor = ui::clGreen;
    GaugeB.BackColor = ui::clSilver;
    LabelBredTitle.SetBounds(130, 40, 0, 0);
    LabelBred1.SetBounds(130, 60, 0, 0);
    LabelDropTitle.SetBounds(130, 100, 0, 0);
    LabelDropB.SetBounds(130, 120, 0, 0);
    for (ui::Label* l : {&LabelBred1, &LabelDropB})
        l->Font.Style = ui::fsBold;
    PanelSFEffects.SetBounds(400, 16, 280, 140);
    LabelCGCReduction.SetBounds(8, 12, 0, 0);
    LabelCCxReduction.SetBounds(8, 40, 0, 0);
    LabelWPReduction.SetBounds(8, 68, 0, 0);
    LabelCCDecline.SetBounds(8, 96, 0, 0);
    ImageRelationship.SetBounds(40, 16, 420, 270);
    // The position is a placeholder: FillFertility centres the marker on the point for the current
    // stress, using the size set here.
    ShapeBstress.SetBounds(0, 0, 12, 12);
    ShapeBstress.ShapeType = ui::stCircle;
    ShapeBstress.Brush.Color = ui::clYellow;
    LabelRelationX.SetBounds(40, 292, 420, 18);
    LabelRelationX.AutoSize = false;
    LabelRelationX.Alignment = ui::taCenter;
    LabelBiomassStress.SetBounds(40, 330, 0, 0);
    for (ui::Label* l : {&Labelb0, &Labelb1, &Labelb2})
        l->Visible = false;
    Labelb0.SetBounds(480, 16, 0, 0);
    Labelb1.SetBounds(480, 36, 0, 0);
    Labelb2.SetBounds(480, 56, 0, 0);
    {
        // One row per parameter: a bold title, then the value without stress and the value with
        // stress. The decline has a fourth label for growing degrees; nullptr fills that place in
        // the other rows.
        ui::Label* block[4][4] = {{&LabelPCGC, &LCGC, &LCGCout, nullptr},
                                  {&LabelPDecline, &LKcAg, &LKcAgOut, &LabelGDDCD},
                                  {&LabelCCxTitle, &LabelCCx, &LabelCCxAdj, nullptr},
                                  {&LabelPWP, &LWP, &LWPOut, nullptr}};
        int y = 12;
        // y walks down the page: the first title is at 12, its lines at 32 and 52, and 30 more
        // puts the next title at 82. The block with a third line pushes the ones below it down by
        // 20.
        for (auto& b : block) {
            b[0]->SetBounds(16, y, 0, 0);
            b[0]->Font.Style = ui::fsBold;
            for (int i = 1; i < 4; ++i)
                if (b[i]) b[i]->SetBounds(32, y += 20, 0, 0);
            y += 30;
        }
    }

    // Mulches
    LabelMulchCoverTitle.SetBounds(24, 16, 0, 0);
    LabelMulchCover.SetBounds(24, 30, 0, 0);
    GroupBoxMulchType.SetBounds(16, 44, 340, 52);
    LabelMulchType.SetBounds(12, 24, 0, 0);
    PanelMulch.SetBounds(16, 104, 340, 110);
    LabelMulchEffectTitle.SetBounds(8, 12, 0, 0);
    LabelMulchEffect.SetBounds(8, 28, 0, 0);
    LabelReductionTitle.SetBounds(8, 48, 0, 0);
    LabelTotalReduction.SetBounds(8, 64, 0, 0);
    ImageNoEvaporation.SetBounds(290, 70, 32, 32);
    RadioPlotErel.SetBounds(380, 16, 330, 20);
    RadioPlotCoeff.SetBounds(380, 40, 330, 20);
    // Both panels fill the same rectangle, so the two radio buttons must leave exactly one of them
    // visible.
    for (ui::Panel* p : {&ETpotPanel, &PanelErel})
        p->SetBounds(380, 68, 340, 400);
    ChartKc.SetBounds(4, 4, 332, 300);
    ChartGrSt.SetBounds(4, 306, 332, 20);
    ImageErel.SetBounds(4, 4, 332, 300);
    ChartGrStEr.SetBounds(4, 306, 332, 20);
    LayOutEvaporationLegends(Legends(), 4, 334, 332, true);

    // Field surface practices
    LabelHydroGroupTitle.SetBounds(24, 16, 0, 0);
    LabelHydroGroup.SetBounds(260, 16, 0, 0);
    LabelSoilCN.SetBounds(320, 16, 0, 0);
    // These four panels also share one rectangle; FillSurface works out its cases so that exactly
    // one is shown.
    for (ui::Panel* p : {&PanelBunds, &PanelNoRunoff, &PanelPractices, &PanelSoil})
        p->SetBounds(16, 48, 700, 200);
    LabelBundsTitle.SetBounds(16, 16, 0, 0);
    LabelBundHeight.SetBounds(16, 44, 0, 0);
    LabelNoRunoff.SetBounds(16, 16, 0, 0);
    LabelPracticeEffect.SetBounds(16, 16, 0, 0);
    LabelCNChange.SetBounds(16, 44, 0, 0);
    LabelRunoffUpDown.SetBounds(16, 72, 0, 0);
    // The two arrows lie on the same spot. FillSurface shows the green one for less runoff or the
    // red one for more.
    ImageRunoffUp.SetBounds(200, 60, 24, 32);
    ImageRunoffDown.SetBounds(200, 60, 24, 32);
    DrawRunoffArrow(ImageRunoffUp, true, ui::clRed, false);
    DrawRunoffArrow(ImageRunoffDown, false, ui::clGreen, false);
    LabelCNAdjusted.SetBounds(16, 108, 0, 0);
    LabelNoEffect.SetBounds(16, 16, 0, 0);

    // Weed management
    LabelWeedCoverTitle.SetBounds(24, 16, 0, 0);
    LabelWeedCover.SetBounds(24, 36, 0, 0);
    LabelWeedCover.Font.Style = ui::fsBold;
    LabelWeedClassTitle.SetBounds(200, 36, 0, 0);
    LabelWeedClass.SetBounds(300, 36, 0, 0);
    LabelWeedClass.Font.Style = ui::fsBold;
    GroupBoxCCSuppression.SetBounds(16, 64, 340, 130);
    LabelCCxRiseTitle.SetBounds(12, 26, 0, 0);
    LabelCCxRise.SetBounds(220, 26, 0, 0);
    LabelExpansionTitle.SetBounds(12, 54, 0, 0);
    LabelExpansionClass.SetBounds(220, 54, 0, 0);
    for (ui::Label* l : {&LabelCCxRise, &LabelExpansionClass})
        l->Font.Style = ui::fsBold;
    BitBtnfShape.SetBounds(12, 88, 200, 28);
    PanelfShape.SetBounds(16, 204, 340, 200);
    LabelUnlimitedSF.SetBounds(8, 8, 0, 0);
    LabelUnlimitedSF.Font.Style = ui::fsBold;
    LabelNoWeedsTitle.SetBounds(16, 30, 0, 0);
    LabelCropCCx.SetBounds(270, 30, 0, 0);
    LabelTotalCCTitle.SetBounds(16, 52, 0, 0);
    LabelTotalCC.SetBounds(270, 52, 0, 0);
    LabelShapeTitle.SetBounds(16, 74, 0, 0);
    LabelWeedShape.SetBounds(270, 74, 0, 0);
    LabelLimitedSF.SetBounds(8, 104, 0, 0);
    LabelLimitedSF.Font.Style = ui::fsBold;
    LabelCCxFertility.SetBounds(16, 126, 0, 0);
    BitBtnClosefShape.SetBounds(230, 162, 100, 26);
    WeedPageControl.SetBounds(370, 44, 350, 424);
    for (int p = 0; p < WeedPageControl.PageCount(); ++p)
        WeedPageControl.Pages(p).SetBounds(4, 24, 342, 396);
    LabelWeedSFStress.SetBounds(12, 12, 0, 0);
    ChartCCTris.SetBounds(8, 36, 326, 214);
    ChartCCStagesTris.SetBounds(8, 252, 326, 20);
    // The legend under the chart: the weeds and crop rows on the left, the last row beside them.
    GroupBoxLegendCC.SetBounds(8, 276, 326, 116);
    // The bundle from CanopyLegend is laid out here, captioned in SetCaptions and updated in
    // FillWeeds, so the three places work on the same controls.
    LayOutWeedCanopyLegend(CanopyLegend(), 124, 166, 48);
    LabelBrelative.SetBounds(12, 8, 0, 0);
    GaugeBsfW.SetBounds(20, 32, 50, 270);
    GaugeBsfW.Kind = ui::gkVerticalBar;
    GaugeBsfW.ForeColor = ui::clGreen;
    // The weed part of the gauge starts hidden; ShowWeedStress passes this panel to the gauge
    // helper along with the figures.
    PanelBweed.Brush.Color = PanelBweed.Pen.Color = ui::clLime;
    PanelBweed.Visible = false;
    // A fixed width replaces automatic sizing for the two labels beside the gauge. Their top of 0
    // is not a final place in the layout: both are handed to the gauge helper later.
    for (ui::Label* l : {&LabelBrelWeeds, &LabelBrelSF}) {
        l->SetBounds(76, 0, 262, 14);
        l->AutoSize = false;
    }
    LabelConstraints.SetBounds(12, 312, 0, 0);
    LabelRCweedsTitle.SetBounds(20, 332, 0, 0);
    LabelWeedBiomassCover.SetBounds(220, 332, 0, 0);
    LabelSFTitleW.SetBounds(20, 352, 0, 0);
    LabelSF2.SetBounds(220, 352, 0, 0);

    // Multiple harvests
    LabelCutsState.SetBounds(24, 16, 0, 0);
    LabelCutsState.Font.Style = ui::fsBold;
    CutsPageControl.SetBounds(16, 44, 704, 430);
    for (int p = 0; p < CutsPageControl.PageCount(); ++p)
        CutsPageControl.Pages(p).SetBounds(4, 24, 696, 402);
    LabelCCcutTitle.SetBounds(16, 16, 0, 0);
    LabelCCcut.SetBounds(300, 16, 0, 0);
    LabelTiming.SetBounds(16, 44, 0, 0);
    LabelFinalHarvest.SetBounds(16, 72, 0, 0);
    EstimateButton.SetBounds(16, 120, 110, 28);
    LabelEstimate.SetBounds(136, 116, 0, 0);
    LabelCuttingsCC.SetBounds(360, 8, 0, 0);
    ImageCuttings.SetBounds(360, 28, 320, 200);
    // The preview cuts on days 20 and 50 of its 70.
    LabelCuttingsHarvest1.SetBounds(360 + 320 * 20 / 70 - 20, 232, 0, 0);
    // Multiplying before the integer division matters: 320 * 50 / 70 gives 228, so the label
    // starts at 360 + 228 - 20 = 568, while 50 / 70 taken first would give 0. The 20 pixels taken
    // off shift the text left so that it sits around the harvest day.
    LabelCuttingsHarvest2.SetBounds(360 + 320 * 50 / 70 - 20, 232, 0, 0);
    LabelCuttingsPeriod.SetBounds(360, 252, 320, 18);
    LabelCuttingsPeriod.AutoSize = false;
    LabelCuttingsPeriod.Alignment = ui::taCenter;
    EventGrid.SetColCount(3);
    EventGrid.ColWidths(0) = 50;
    EventGrid.ColWidths(1) = 141;
    EventGrid.ColWidths(2) = 76;
    EventGrid.SetBounds(16, 16, 290, 370);
    Ref1Label.SetBounds(330, 16, 0, 0);
    Ref2Label.SetBounds(330, 36, 0, 0);
    LabelCycle.SetBounds(330, 64, 0, 0);
    LabelCriterion.SetBounds(16, 12, 0, 0);
    LabelCriterion.Font.Style = ui::fsBold;
    ParamGrid.SetColCount(3);
    ParamGrid.FixedCols = 0;
    ParamGrid.ColWidths(0) = 170;
    ParamGrid.ColWidths(1) = 74;
    ParamGrid.ColWidths(2) = 164; // room for the French headings
    ParamGrid.SetBounds(16, 36, 432, 300);
    Ref1bisLabel.SetBounds(460, 36, 0, 0);
    Ref2bisLabel.SetBounds(460, 56, 0, 0);
    LabelCycleBis.SetBounds(460, 84, 0, 0);
    BitBtnTimeWindow.SetBounds(460, 120, 110, 26);
    GroupBoxWindow.SetBounds(456, 150, 236, 206);
    // The window bar is positioned inside the group box, so its coordinates count from that box
    // and not from the page.
    LayOutCuttingWindowBar(WindowBar(), 14, 24, 208);
    LabelFromTitle.SetBounds(8, 86, 0, 0);
    LabelFrom.SetBounds(20, 104, 0, 0);
    LabelLengthTitle.SetBounds(8, 128, 0, 0);
    LabelLength.SetBounds(20, 146, 0, 0);
    for (ui::Label* l : {&LabelFromTitle, &LabelLengthTitle})
        l->Font.Style = ui::fsBold;
    BitBtnCloseWindow.SetBounds(126, 172, 100, 26);
    // Clearing goEditing makes the grids read-only while their other options stay as they were;
    // the grey matches the read-only edits on the first page.
    for (ui::StringGrid* g : {&EventGrid, &ParamGrid}) {
        g->Options &= ~static_cast<unsigned>(ui::goEditing);
        g->Color = ui::clBtnFace;
    }

    OKButton.SetBounds(330, 528, 100, 30);
    OKButton.SetCaption("OK");
    // With nothing to save or discard there is a single button, which takes both the Default and
    // the Cancel role and gives mrOk either way.
    OKButton.ModalResult = ui::mrOk;
    OKButton.Default = true;
    OKButton.Cancel = true;

    // Showing just raises the flag; the work is left to FormActivate. Activation can come more
    // than once while the form is open, and the flag keeps those later ones from refilling the
    // pages and resetting the tabs.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    ManagementPages.OnChange = [this](ui::Control& s) { ManagementPagesChange(s); };
    OpenSFButton.OnClick = [this](ui::Control& s) { OpenSFButtonClick(s); };
    CloseSFButton.OnClick = [this](ui::Control& s) { CloseSFButtonClick(s); };
    SFPageControl.OnChange = [this](ui::Control& s) { SFPageControlChange(s); };
    RadioPlotErel.OnClick = [this](ui::Control& s) { RadioPlotErelClick(s); };
    RadioPlotCoeff.OnClick = [this](ui::Control& s) { RadioPlotCoeffClick(s); };
    BitBtnfShape.OnClick = [this](ui::Control& s) { BitBtnfShapeClick(s); };
    BitBtnClosefShape.OnClick = [this](ui::Control& s) { BitBtnClosefShapeClick(s); };
    BitBtnTimeWindow.OnClick = [this](ui::Control& s) { BitBtnTimeWindowClick(s); };
    BitBtnCloseWindow.OnClick = [this](ui::Control& s) { BitBtnCloseWindowClick(s); };
    EstimateButton.OnClick = [this](ui::Control& s) { EstimateButtonClick(s); };
}

// Sets the texts that do not depend on data, in the language LangText selects. It runs at each
// activation, before the Fill methods, so a caption that carries a value belongs in a Fill method
// and not here.
void TDisplayFieldForm::SetCaptions() {
    SetCaption(LangText("  Display of field management", " Affichage des caractéristiques du champ"));
    DescrSheet.SetCaption(LangText(" Description  ", " Description "));
    FertilitySheet.SetCaption(LangText(" Soil fertility  ", " Fertilité de sol "));
    MulchSheet.SetCaption(LangText(" Mulches  ", " Paillis "));
    SurfaceSheet.SetCaption(LangText(" Field surface practices  ", " Pratiques de terrain "));
    WeedSheet.SetCaption(LangText("  Weed management ", " Mauvaises herbes "));
    CutsSheet.SetCaption(LangText(" Multiple harvests  ", " Récoltes multiples "));
    LabelFileName.SetCaption(LangText("File name:", "Nom du fichier:"));
    LabelDescription.SetCaption(LangText("Description:", "Description:"));
    LabelSFTitle.SetCaption(LangText("Soil fertility stress:", "Stress de fertilité du sol:"));
    LabelSFNotConsidered.SetCaption(
        LangText("Adjustment of biomass production to soil fertility stress not considered",
                 "Ajustement de la production de biomasse au stress de fertilité du sol non considéré"));
    SFInfoSheet.SetCaption("Info");
    SFCanopySheet.SetCaption(LangText("Canopy ", "Couvert "));
    SFWPSheet.SetCaption(LangText("Water Productivity ", "Productivité de l'eau "));
    SFBiomassSheet.SetCaption(LangText("Biomass ", "Biomasse "));
    SFRelationSheet.SetCaption(LangText("Biomass - Stress ", "Biomasse - Stress "));
    SFParametersSheet.SetCaption(LangText("Parameters ", "Paramètres "));
    LabelInfo1.SetCaption(LangText("The soil fertility module is designed using fundamental concepts,",
                                   "Le module de fertilité du sol repose sur des concepts fondamentaux,"));
    LabelInfo2.SetCaption(LangText("although at present it is based on a qualitative assessment.",
                                   "bien qu'il se base à présent sur une appréciation qualitative."));
    LabelInfo3.SetCaption(
        LangText("The procedures to calibrate the crop's response are described in the manual.",
                 "Les procédures de calibration de la réponse de la culture sont décrites dans le manuel."));
    LabelWPTitle.SetCaption(LangText("WP* without stress", "WP* sans stress"));
    LabelWPAdjTitle.SetCaption(LangText("WP* with soil fertility stress", "WP* avec stress de fertilité"));
    LabelGaugeTitle.SetCaption(LangText(" Brelative ", " Biomasse rel. "));
    LabelBredTitle.SetCaption(LangText("Relative biomass production", "Production relative de biomasse"));
    LabelDropTitle.SetCaption(LangText("Drop of biomass production", "Baisse de la production de biomasse"));
    LabelRelationX.SetCaption(LangText("Soil fertility stress (%)", "Stress de fertilité du sol (%)"));
    LabelPCGC.SetCaption(LangText("Canopy growth (CGC)", "Croissance (CGC)"));
    LabelPDecline.SetCaption(LangText("Decline of CCx", "Déclin du CCx"));
    LabelCCxTitle.SetCaption(LangText("Maximum cover (CCx)", "Couverture max. (CCx)"));
    LabelPWP.SetCaption(LangText("Water productivity", "Productivité de l'eau"));
    OpenSFButton.SetCaption(LangText("effect", "effet"));
    CloseSFButton.SetCaption(LangText("close", "fermer"));
    LabelMulchCoverTitle.SetCaption(
        LangText("Soil surface covered by mulches:", "Surface couverte de paillis:"));
    GroupBoxMulchType.SetCaption(LangText(" Type of surface mulches ", " Type de paillis "));
    LabelMulchEffectTitle.SetCaption(
        LangText("Reduction of soil evaporation by mulches:", "Réduction de l'évaporation par les paillis:"));
    LabelReductionTitle.SetCaption(
        LangText("Total reduction of soil evaporation:", "Réduction totale de l'évaporation du sol:"));
    RadioPlotErel.SetCaption(LangText("Relative soil evaporation", "Evaporation relative du sol"));
    RadioPlotCoeff.SetCaption(LangText("Coefficients Ke and Kc(Tr)", "Coefficients Ke et Kc(Tr)"));
    // These three helpers caption controls shared in kind with other windows; the bundles name
    // which members of this form they act on.
    SetEvaporationLegendCaptions(Legends());
    SetWeedCanopyLegendCaptions(CanopyLegend());
    SetFullCanopyColumnCaptions(CanopyColumn());
    LabelHydroGroupTitle.SetCaption(LangText("Hydrologic soil group:", "Groupe hydrologique du sol:"));
    LabelBundsTitle.SetCaption(LangText("Soil bunds", "Diguettes de sol"));
    LabelNoRunoff.SetCaption(LangText("prevent surface runoff", "empêchent le ruissellement"));
    LabelNoEffect.SetCaption(LangText("don't affect surface runoff", "n'affectent pas le ruissellement"));
    LabelWeedCoverTitle.SetCaption(
        LangText("Relative cover of weeds at canopy closure:", "Couverture relative des mauvaises herbes:"));
    LabelWeedClassTitle.SetCaption(LangText("Management:", "Gestion:"));
    GroupBoxCCSuppression.SetCaption(
        LangText(" Expansion of CC due to weed infestation ", " Expansion du CC due aux mauvaises herbes "));
    LabelCCxRiseTitle.SetCaption(LangText("rise of CCx:", "hausse du CCx:"));
    LabelExpansionTitle.SetCaption(LangText("unlimited soil fertility:", "fertilité non limitante:"));
    LabelUnlimitedSF.SetCaption(LangText(" unlimited soil fertiltiy ", " fertilité du sol non limitante "));
    LabelNoWeedsTitle.SetCaption(LangText(" no weed infestation", " sans mauvaises herbes"));
    LabelTotalCCTitle.SetCaption(
        LangText(" total CC in mid-season (crop and weeds)", " CC total en mi-saison (culture et herbes)"));
    LabelShapeTitle.SetCaption(LangText(" Shape factor ", " Facteur de forme "));
    LabelLimitedSF.SetCaption(LangText(" limited soil fertility ", " fertilité du sol limitée "));
    LabelBrelative.SetCaption(LangText(" Brelative ", " Biomasse rel. "));
    LabelConstraints.SetCaption(LangText(" constraints : ", " contraintes : "));
    LabelRCweedsTitle.SetCaption(LangText("relative cover of weeds ....", "couverture des herbes ...."));
    LabelSFTitleW.SetCaption(LangText("soil fertility stress ....", "stress de fertilité ...."));
    WeedCanopySheet.SetCaption(LangText(" Canopy cover ", " Couvert végétal "));
    WeedBiomassSheet.SetCaption(LangText(" Biomass ", " Biomasse "));
    BitBtnfShape.SetCaption(LangText("CCx and shape factor", "CCx et facteur de forme"));
    BitBtnClosefShape.SetCaption(LangText("close", "fermer"));
    TabSheetCuttingPlan.SetCaption(LangText("Definition ", "Définition "));
    TabSheetCalendarCuts.SetCaption(
        LangText(" Time schedule harvest events  ", " Calendrier des récoltes  "));
    TabSheetGenerateCuts.SetCaption(LangText(" Generate harvest events   ", " Générer les récoltes   "));
    LabelCCcutTitle.SetCaption(LangText("Canopy cover after cutting:", "Couvert après la coupe:"));
    LabelCuttingsCC.SetCaption(LangText("Canopy Cover", "Couverture du sol"));
    LabelCuttingsHarvest1.SetCaption(LangText("harvest", "récolte"));
    // Copied from the first label, so this line has to stay below the one that captions it.
    LabelCuttingsHarvest2.SetCaption(LabelCuttingsHarvest1.Caption());
    LabelCuttingsPeriod.SetCaption(LangText("Growing period", "Période de croissance"));
    EstimateButton.SetCaption(LangText("display", "afficher"));
    // The line breaks are part of the text: the label stands beside the button as three short
    // lines.
    LabelEstimate.SetCaption(LangText("canopy development\nand crop prodcution\nin cutting interval",
                                      "développement du couvert\net production\ndans l'intervalle de coupe"));
    LabelFinalHarvest.SetCaption(
        LangText("+ final harvest at crop maturity", "+ récolte finale à la maturité de la culture"));
    BitBtnTimeWindow.SetCaption(LangText("time window", "fenêtre"));
    GroupBoxWindow.SetCaption(LangText(" Time window for harvests ", " Fenêtre de temps des récoltes "));
    BitBtnCloseWindow.SetCaption(LangText("close", "fermer"));
    LabelFromTitle.SetCaption(LangText(" from ", " du "));
    LabelLengthTitle.SetCaption(LangText(" length ", " longueur "));
}

// Captions are refreshed on each activation, but the data is read once per showing. The
// temperatures must be read before the Fill methods, as the fertility, mulch and weed pages pass
// cycle_ to the biomass calculations.
void TDisplayFieldForm::FormActivate(ui::Control&) {
    SetCaptions();
    if (!newShowing_) return;
    // Cleared before the read, so a failed read is not tried again by another activation of the
    // same showing.
    newShowing_ = false;
    // When the temperatures cannot be had the form closes with mrCancel, and the return keeps the
    // pages from being filled on the strength of an unread cycle.
    if (!ReadCropTemperaturesForWindow(cycle_)) {
        ModalResult = ui::mrCancel;
        return;
    }
    FillDescription();
    FillFertility();
    FillMulches();
    FillSurface();
    FillWeeds();
    FillCuttings();
    // The handler is called directly after the check mark is set, so the panels agree with the
    // button even if setting it raises no click.
    RadioPlotErel.SetChecked(true);
    RadioPlotErelClick(RadioPlotErel);
    ManagementPages.SetActivePage(&DescrSheet);
    OKButton.SetFocus();
}

// The file name is always shown, but the description and the file picture appear only while a
// management file is in use.
void TDisplayFieldForm::FillDescription() {
    FileNameEdit.SetText(ShownFileName(ManagementFile));
    ManDescriptionEdit.SetText(ManagementDescription);
    const bool named = FileInUse(ManagementFile);
    LabelDescription.Visible = named;
    ManDescriptionEdit.Visible = named;
    ImageFile.Visible = named;
}

// "effect" opens the effects, "close" closes them: one button at a time.
void TDisplayFieldForm::ShowSFEffects(bool show) {
    // The panel, the Parameters tab and the two buttons change together here, so that callers
    // cannot leave them out of step.
    PanelSFEffects.Visible = show;
    SFParametersSheet.TabVisible = show;
    // For a crop without a fertility response both buttons stay hidden while the effects are
    // closed, so there is no way to open them.
    OpenSFButton.Visible = !show && Crop.FertilityResponseOn;
    // The visibility of this button doubles as the record of whether the effects are open;
    // SFPageControlChange reads it.
    CloseSFButton.Visible = show;
}

// Fills the labels and canopy charts for any crop, then the biomass parts only for a crop with a
// fertility response. It ends on the canopy tab with the effects closed, so a new showing does not
// inherit the state of the last one.
void TDisplayFieldForm::FillFertility() {
    const int stress = FieldManagement.FertilityStress;
    LabelSFStress.SetCaption("  " + Str(stress) + " % ");
    // One set of stress effects feeds the labels, the canopy chart and the water productivity
    // chart below, which keeps their figures consistent.
    const FertilityCanopy f = StoredFertilityCanopy();
    const rep_EffectStress& effects = f.Effects;
    LabelCGCReduction.SetCaption(LangText("CGC reduced by ", "CGC réduit de ") + Str(effects.CGCReduction) +
                                 " %");
    LabelCCxReduction.SetCaption(LangText("CCx reduced by ", "CCx réduit de ") + Str(effects.CCxReduction) +
                                 " %");
    LabelWPReduction.SetCaption(LangText("WP* reduced by ", "WP* réduit de ") + Str(effects.WPReduction) +
                                " %");
    LabelCCDecline.SetCaption(LangText("average decline of CCx: ", "déclin moyen de CCx: ") +
                              rt::Trim(rt::FormatReal(effects.CCDecline, 8, 2)) +
                              LangText(" %/day", " %/jour"));
    const rep_Crop& c = Crop;
    // The same texts serve two places: the Parameters tab and the water productivity tab take
    // p.WP, and the canopy column reuses p.CCx, so the pages cannot show differently rounded
    // values.
    const FertilityParameterTexts p = FertilityParameters(c, f, 6, 0, 2);
    LCGC.SetCaption(LangText("no stress: ", "sans stress: ") + p.CGC);
    LCGCout.SetCaption(p.CGCAdj);
    LKcAg.SetCaption(LangText("no stress: ", "sans stress: ") + p.Decline);
    LKcAgOut.SetCaption(p.DeclineAdj);
    LabelGDDCD.SetCaption(p.DeclineGDD);
    LabelCCx.SetCaption(LangText("no stress: ", "sans stress: ") + p.CCx);
    LabelCCxAdj.SetCaption(p.CCxAdj);
    LWP.SetCaption(LangText("no stress: ", "sans stress: ") + p.WP);
    LWPOut.SetCaption(p.WPAdj);
    LWP2.SetCaption(p.WP);
    LWPOut2.SetCaption(p.WPAdjRange);

    PlotFertilityCanopy(ChartCC, f, Temperatures());
    ShowFullCanopyColumn(CanopyColumn(), ChartCC, c, f, p.CCx, p.CCxAdjValue);
    // The stage axis covers the same days as the chart above it, up to maturity, and lies at the
    // same left edge with the same width so that the two line up.
    PlotTimeAxis(ChartCCStages, c.DaysToMaturity);
    PlotFertilityWPResponse(ImageWPSF, c.WPYieldFormation, c.DaysToFloweringStart, c.WPStar, c.DaysToMaturity,
                            effects.WPReduction);

    // Without a response the whole tab control is replaced by a sentence saying that the stress is
    // not considered. The charts above were drawn anyway, but stay out of sight.
    const bool calibrated = Crop.FertilityResponseOn;
    SFPageControl.Visible = calibrated;
    LabelSFNotConsidered.Visible = !calibrated;
    if (calibrated) {
        // Declared outside the try so that it survives a failed read: if the call throws, nothing
        // is assigned and the plot and labels below work on a default relation.
        FertilityRelation relation;
        try {
            relation = FertilityRelationOf(c, cycle_);
        } catch (const rt::InOutError&) {
            // Without the crop's temperatures there is no relation to draw.
        }
        PlotFertilityBiomassRelation(ImageRelationship, relation);
        Labelb0.SetCaption(rt::FormatReal(relation.b0, 10, 6));
        Labelb1.SetCaption(rt::FormatReal(relation.b1, 10, 6));
        Labelb2.SetCaption(rt::FormatReal(relation.b2, 10, 6));
        // RB[0] is the biomass of the season at 10 % stress, RB[6] at 70 %.
        std::string list =
            LangText("Relative biomass at stress 10 .. 70 %:", "Biomasse relative à 10 .. 70 %:");
        // Entry i belongs to a stress of (i + 1) * 10 %, so the seven numbers follow the order 10,
        // 20 .. 70 promised in the text before them.
        for (int i = 0; i < 7; ++i)
            list += " " + rt::Trim(rt::FormatReal(relation.RB[i], 6, 0));
        LabelBiomassStress.SetCaption(list);
        // Starts at 100 so that a failed calculation shows full biomass and a drop of 0 %, with
        // the marker hidden by the test on r below.
        int r = 100;
        try {
            r = RelativeBiomassUnderFertilityStress(c, stress, cycle_);
        } catch (const rt::InOutError&) {
            // As the relation.
        }
        const std::string pr = rt::Trim(rt::FormatInt(r, 4)) + " %";
        GaugeB.SetProgress(r);
        LabelBred1.SetCaption(pr);
        LabelDropB.SetCaption(rt::Trim(rt::FormatInt(100 - r, 4)) + " %");
        // The marker is shown once the loss reaches 5 %. Its place assumes that the image spans 0
        // to 100 % both ways: at 40 % stress and an image 420 wide it lies 168 from the left edge,
        // less half its own width to centre it.
        ShapeBstress.Visible = r <= 95;
        ShapeBstress.Left = ImageRelationship.Left + RoundInt(stress / 100.0 * ImageRelationship.Width) -
                            ShapeBstress.Width / 2;
        // Screen coordinates grow downward, hence 1 - r / 100: a biomass of 70 % on an image 270
        // high lies 81 below the top edge.
        ShapeBstress.Top = ImageRelationship.Top + RoundInt((1.0 - r / 100.0) * ImageRelationship.Height) -
                           ShapeBstress.Height / 2;
    }
    SFPageControl.SetActivePage(&SFCanopySheet);
    // Comes after the relation is filled because it also decides on the "effect" button, which
    // depends on the crop's response.
    ShowSFEffects(false);
}

// Describes the mulch cover in words, gives the resulting cut in soil evaporation and draws both
// charts. A cover below 1 % counts as no mulch and hides the type and reduction panels, though the
// charts are still drawn.
void TDisplayFieldForm::FillMulches() {
    const int cover = FieldManagement.MulchCoverSeason;
    const int effect = FieldManagement.MulchEffect;
    const bool mulches = cover >= 1;
    GroupBoxMulchType.Visible = mulches;
    PanelMulch.Visible = mulches;
    if (!mulches) {
        LabelMulchCover.SetCaption(LangText("  none (0 % cover)", "  aucune (0 % couverture)"));
    } else if (cover == 100) {
        LabelMulchCover.SetCaption(LangText(" complete (100 % cover)", " complète (100 % couverture)"));
    } else {
        // Covers of 41 to 59 % are called about half; 40 is sparse and 60 is significant. The two
        // ends, below 1 and exactly 100, were taken by the branches above.
        const char* cls = cover < 41   ? LangText("    (sparse)", "    (clairsemée)")
                          : cover > 59 ? LangText("    (significant)", "    (importante)")
                                       : LangText("    (about half)", "    (environ 50%)");
        LabelMulchCover.SetCaption("  " + Str(cover) + LangText(" % cover ", " % couverture ") + cls);
    }
    LabelMulchEffect.SetCaption(" " + Str(effect) + " %");
    LabelMulchType.SetCaption(MulchTypeText(effect));
    // The mulch acts on the covered part of the soil alone: an effect of 50 % on a cover of 80 %
    // saves 0.5 * 80 = 40 % of the evaporation.
    const int reduction = RoundInt(effect / 100.0 * cover);
    LabelTotalReduction.SetCaption(" " + Str(reduction) + " %");
    // The picture appears when the rounded reduction reaches 100 %, for instance full cover with
    // an effect of 100 %.
    ImageNoEvaporation.Visible = reduction >= 100;

    // Soil evaporation and transpiration over the cycle with the mulches and the fertility stress.
    const FertilityCanopy f = StoredFertilityCanopy();
    const rep_Crop& c = Crop;
    const PlotMulches covering{.Cover = cover, .Effect = effect};
    // Both charts are drawn now, whichever radio button is set, so that switching between them
    // needs no recalculation.
    PlotCropCoefficients(ChartKc, CanopyCycleOf(c), CropTranspirationOf(c), Temperatures(), covering, f);
    PlotRelativeEvaporation(ImageErel, CanopyCycleOf(c), CropTranspirationOf(c), Temperatures(), covering, f);
    PlotTimeAxis(ChartGrSt, c.DaysToMaturity);
    PlotTimeAxis(ChartGrStEr, c.DaysToMaturity);
    // The biomass the soil fertility stress leaves, when the crop responds to it.
    std::string biomass;
    // A crop without a response leaves the text empty, as does a failed calculation; neither stops
    // the rest of the page.
    if (c.FertilityResponseOn) {
        try {
            biomass = BiomassProductionText(
                RelativeBiomassUnderFertilityStress(c, FieldManagement.FertilityStress, cycle_));
        } catch (const rt::InOutError&) {
            // Without the crop's temperatures there is no biomass to name.
        }
    }
    // Set outside the condition, so that the text of an earlier crop is wiped when the present one
    // has nothing to show.
    LabelBred3.SetCaption(biomass);
}

// Sorts the field into one of four cases, tested in order of precedence: bunds, then practices
// that prevent runoff, then a changed curve number, then no effect. The case picks the one panel
// that is shown.
void TDisplayFieldForm::FillSurface() {
    // The group is taken from the first soil horizon alone, by its Ksat.
    const int group = HydrologicSoilGroup(SoilHorizons[0].Ksat);
    const char* letters[] = {" 'A' ", " 'B' ", " 'C' ", " 'D' "};
    // The clamp guards the array index: groups 1 to 4 map to places 0 to 3, and a value outside
    // that range takes the nearest letter.
    LabelHydroGroup.SetCaption(letters[std::clamp(group, 1, 4) - 1]);
    LabelSoilCN.SetCaption(" CN = " + Str(SoilProfile.CurveNumber) + " ");
    const rep_FieldManagement& m = FieldManagement;
    // The height is shown in metres with two decimals, so 0.01 is the lowest bund that does not
    // show as 0.00; anything lower counts as no bunds.
    const bool bunds = m.BundHeight >= 0.01;
    // Bunds hide the other settings, so a field with bunds and a changed curve number shows just
    // the bunds. Each later case therefore excludes the earlier ones.
    const bool noRunoff = !bunds && !m.RunoffNotAffected;
    const bool practices = !bunds && !noRunoff && m.CNChange != 0;
    PanelBunds.Visible = bunds;
    PanelNoRunoff.Visible = noRunoff;
    PanelPractices.Visible = practices;
    PanelSoil.Visible = !bunds && !noRunoff && !practices;
    LabelBundHeight.SetCaption(" " + rt::FormatReal(m.BundHeight, 0, 2) + LangText(" meter", " mètre"));
    if (practices) {
        const bool reduced = m.CNChange < 0;
        LabelPracticeEffect.SetCaption(
            reduced ? LangText("reduce surface runoff", "diminuent le ruissellement")
                    : LangText("increase surface runoff", "augmentent le ruissellement"));
        // The direction is put into words, so the sign is dropped from the number: -10 reads
        // "reduced by 10%".
        LabelCNChange.SetCaption((reduced ? LangText(" CN(soil) reduced by ", " CN(sol) reduit par ")
                                          : LangText(" CN(soil) increased by ", " CN(sol) augmenté par ")) +
                                 Str(reduced ? -m.CNChange : m.CNChange) + "%");
        LabelRunoffUpDown.SetCaption(reduced ? LangText("decreased", "réduit")
                                             : LangText("increased", "augmenté"));
        LabelRunoffUpDown.Font.Color = reduced ? ui::clGreen : ui::clRed;
        ImageRunoffDown.Visible = reduced;
        ImageRunoffUp.Visible = !reduced;
        // Shows the curve number after the change, next to the soil's own number at the top of the
        // page, so the user can compare the two.
        LabelCNAdjusted.SetCaption("CN = " + Str(AdjustedCurveNumber(SoilProfile.CurveNumber, m.CNChange)));
    }
}

// Fills the cover texts first, then the canopy expansion when there are weeds, and last the chart,
// legend and biomass gauge. ShowWeedStress reads the caption of LabelWeedCover, so that caption
// must be set before it is called.
void TDisplayFieldForm::FillWeeds() {
    const rep_FieldManagement& m = FieldManagement;
    const int cover = m.WeedCoverClosure;
    std::string coverText = Str(cover) + " %";
    // The change is a percentage of the cover itself, not points added to it: a cover of 20 % with
    // a change of 50 gives 1.5 * 20, so the text runs "from 20 to 30 %".
    if (m.WeedCoverChange != 0)
        coverText = LangText("from ", "de ") + Str(cover) + LangText(" to ", " à ") +
                    Str(RoundInt((m.WeedCoverChange / 100.0 + 1) * cover)) + " %";
    LabelWeedCover.SetCaption(coverText);
    LabelWeedClass.SetCaption(WeedClass(cover));
    LabelWeedSFStress.SetCaption(" " + Str(m.FertilityStress) + " % ");
    // With no weeds there is no expansion to describe; the labels in this group are left untouched
    // but hidden.
    GroupBoxCCSuppression.Visible = cover >= 1;
    if (cover >= 1) {
        // The shape as the run takes it for this crop.
        const double shape = AdmissibleWeedShape(cover, Crop.CCx, m.WeedShape);
        // F multiplies the crop's own maximum cover. With F = 1.1 the rise is shown as 10 %, and a
        // CCx of 0.80 becomes a total cover of 88.0 %.
        const double F = WeedCCxFactor(cover, Crop.CCx, shape);
        LabelCCxRise.SetCaption(" " + Str(RoundInt((F - 1) * 100)) + " % ");
        LabelExpansionClass.SetCaption(ExpansionClass(shape));
        LabelWeedShape.SetCaption(rt::FormatReal(shape, 0, 2));
        LabelTotalCC.SetCaption(rt::FormatReal(F * 100 * Crop.CCx, 0, 1) + " %");
        LabelCropCCx.SetCaption(rt::FormatReal(100 * Crop.CCx, 0, 1) + " %");
        // The limited-fertility lines need both a stress above 0 and a crop that responds to it;
        // otherwise they would repeat the unlimited figure.
        const bool stressed = m.FertilityStress > 0 && Crop.FertilityResponseOn;
        LabelCCxFertility.Visible = LabelLimitedSF.Visible = stressed;
        if (stressed) {
            rep_EffectStress effects;
            FertilityStressEffects(Crop, m.FertilityStress, effects);
            // The reduction is a percentage of CCx: a CCx of 0.80 reduced by 25 % leaves 100 *
            // 0.80 * 0.75 = 60.0 %. The weed factor F plays no part in this line.
            LabelCCxFertility.SetCaption(
                LangText(" total CC (crop and weeds): restricted to ",
                         " CC total (culture et herbes): limité à ") +
                rt::Trim(rt::FormatReal(100 * Crop.CCx * (1 - effects.CCxReduction / 100.0), 7, 1)) + " %");
        }
    }

    // Crop and weeds over the cycle, with and without the fertility stress.
    const FertilityCanopy f = StoredFertilityCanopy();
    const rep_Crop& c = Crop;
    PlotFertilityWeedCanopyCover(ChartCCTris, CanopyCycleOf(c), Temperatures(), f,
                                 {.Cover = cover, .Change = m.WeedCoverChange, .Shape = m.WeedShape});
    PlotTimeAxis(ChartCCStagesTris, c.DaysToMaturity);
    // The two flags tell the legend whether there is a fertility stress and whether there are
    // weeds. The first looks at the stress alone, not at the crop's response.
    ShowWeedCanopyLegend(CanopyLegend(), m.FertilityStress > 0, cover >= 1);
    ShowWeedStress();
    WeedPageControl.SetActivePage(&WeedCanopySheet);
    // The panel with the shape factor is closed again for each showing; BitBtnfShapeClick opens it
    // on request, with the values set above.
    PanelfShape.Visible = false;
}

// Works out two relative biomasses, Bf with the fertility stress alone and B with the weeds added,
// so that the gauge can tell the share of each constraint apart.
void TDisplayFieldForm::ShowWeedStress() {
    const rep_FieldManagement& m = FieldManagement;
    const int stress = m.FertilityStress, cover = m.WeedCoverClosure;
    const bool fertility = stress >= 1 && Crop.FertilityResponseOn;
    // Full biomass is the starting point: whatever a thrown read prevents from being calculated
    // keeps 100.
    int Bf = 100, B = 100;
    try {
        Bf = RelativeBiomassUnderFertilityStress(Crop, stress, cycle_);
        // Without weeds B is set equal to Bf, which leaves no loss to put down to them and saves
        // the second calculation.
        B = cover < 1 ? Bf
                      : RelativeBiomassUnderFertilityAndWeeds(Crop, stress, cover, m.WeedCoverChange,
                                                              m.WeedShape, cycle_);
    } catch (const rt::InOutError&) {
        // Without the crop's temperatures the gauge stays full.
    }
    // The controls go in by position as one braced bundle, so their order must match the bundle's
    // fields. This call has to come before the caption below, which replaces what the helper may
    // have written in the same label.
    ShowWeedBiomassGauge(
        {GaugeBsfW, PanelBweed, LabelBrelWeeds, LabelBrelSF, LabelWeedBiomassCover, LabelSFTitleW, LabelSF2},
        Bf, B, fertility, stress, cover, " " + LabelWeedCover.Caption());
    // The display names the weed cover among the constraints whatever the biomass it leaves.
    LabelWeedBiomassCover.SetCaption(cover >= 1 ? " " + LabelWeedCover.Caption()
                                                : LangText(" none ", " aucune "));
}

// Fills the harvest page from the stored settings. Cuttings are either a list of days given by the
// user or generated from rules; the matching tab and its grid are filled, and the other tab is
// hidden. Days are stored as counts and turned into dates here.
void TDisplayFieldForm::FillCuttings() {
    const rep_FieldManagement& m = FieldManagement;
    CutsPageControl.Visible = m.CuttingsOn;
    LabelCutsState.SetCaption(m.CuttingsOn ? LangText("Considered", "Considérées")
                                           : LangText("Not considered", "Pas considérées"));
    // Done before the early return, so the window panel is closed for the next showing even if
    // harvests are not considered.
    GroupBoxWindow.Visible = false;
    // Leaves the tabs as they were: the whole tab control was hidden above, so old contents are
    // not seen, and the files of cuttings are not read.
    if (!m.CuttingsOn) return;
    CutsPageControl.SetActivePage(&TabSheetCuttingPlan);
    LabelCCcut.SetCaption(" " + Str(m.CCAfterCutting) + " %");
    PlotCuttings(m.CCAfterCutting, ImageCuttings, Crop.CCo, Crop.CCx);
    LabelTiming.SetCaption(m.CuttingsGenerated
                               ? LangText(" Generated by criterion", " Générée par critère")
                               : LangText(" Specified by the user", " Spécifiée par l'utilisateur"));
    LabelFinalHarvest.Visible = m.FinalHarvestAtMaturity;
    // The two tabs exclude each other by the same flag that selects the grid filled below;
    // changing one without the other would show an empty or outdated grid.
    TabSheetCalendarCuts.TabVisible = !m.CuttingsGenerated;
    TabSheetGenerateCuts.TabVisible = m.CuttingsGenerated;

    const int first = Crop.FirstCropDay;
    LabelCycle.SetCaption(Str(Crop.DaysToMaturity) + LangText(" days", " jours"));
    // Both harvest tabs show the cycle length and the reference days, hence the paired labels; the
    // second copies the first so the wording cannot differ.
    LabelCycleBis.SetCaption(LabelCycle.Caption());
    Ref1bisLabel.SetCaption(LangText("First day crop cycle: ", "Premier jour du cycle: ") +
                            rt::Trim(DayNumberToText(first)));
    Ref2bisLabel.SetCaption(LangText("Last day crop cycle: ", "Dernier jour du cycle: ") +
                            rt::Trim(DayNumberToText(Crop.LastCropDay)));
    // -9 marks a schedule without a fixed start, whose days count from the first crop day. With a
    // fixed Day 1 the cycle's dates do not matter to the schedule, so one line names that date and
    // the second is emptied.
    if (m.CuttingListDay1 != -9) {
        Ref1Label.SetCaption(LangText(" Day No. 1 (fixed date): ", " Jour No. 1 (date fixe): ") +
                             rt::Trim(FixedDateText(m.CuttingListDay1)) + " ");
        Ref2Label.SetCaption("");
    } else {
        Ref1Label.SetCaption(Ref1bisLabel.Caption());
        Ref2Label.SetCaption(Ref2bisLabel.Caption());
    }
    // A start on day 1 is no restriction, so it is put into words instead of being shown as a
    // number.
    LabelFrom.SetCaption(m.CuttingWindowStart == 1
                             ? LangText("from start growing period", "dès le début de la période")
                             : LangText("not before day: ", "pas avant le jour: ") +
                                   Str(m.CuttingWindowStart));
    // A length of -9 stands for a window that stays open until the end of the growing period; any
    // other value is a number of days.
    LabelLength.SetCaption(m.CuttingWindowLength == -9
                               ? LangText("till end growing period", "jusqu'à la fin de la période")
                               : LangText("number of days: ", "nombre des jours: ") +
                                     Str(m.CuttingWindowLength));

    // The bar gets the raw start and length, -9 included, so it draws from the same values as the
    // two texts above.
    ShowCuttingWindowBar(WindowBar(), m.CuttingWindowStart, m.CuttingWindowLength);

    if (!m.CuttingsGenerated) {
        // Every cutting the run takes is shown; an empty schedule shows the 20 numbered rows the editor
        // offers.
        const std::vector<int> days = CountCuttingsEntries(false) > 0
                                          ? ReadCuttingsDays(std::numeric_limits<int>::max())
                                          : std::vector<int>{};
        // The extra row is the heading: five cuttings need six rows, an empty schedule 21.
        EventGrid.SetRowCount((days.empty() ? 20 : static_cast<int>(days.size())) + 1);
        EventGrid.Cells(0, 0) = LangText("Event", "Appl.");
        EventGrid.Cells(1, 0) = "Date";
        EventGrid.Cells(2, 0) = LangText("     Day No.", "    Jour No.");
        // Numbers the rows and wipes what an earlier showing left, which is what keeps rows
        // without a cutting blank.
        for (int r = 1; r < EventGrid.RowCount(); ++r) {
            EventGrid.Cells(0, r) = rt::FormatInt(r, 6);
            EventGrid.Cells(1, r).clear();
            EventGrid.Cells(2, r).clear();
        }
        for (size_t i = 0; i < days.size() && static_cast<int>(i) + 1 < EventGrid.RowCount(); ++i) {
            const int r = static_cast<int>(i) + 1;
            // Column 2 holds the day count and column 1 the date derived from it. Day 1 is the
            // starting day itself, hence the - 1: day 20 falls 19 days after the start, be that
            // the first crop day or the fixed date.
            EventGrid.Cells(2, r) = rt::FormatInt(days[i], 10);
            EventGrid.Cells(1, r) = m.CuttingListDay1 == -9 ? DayNumberToText(first + days[i] - 1)
                                                            : FixedDateText(m.CuttingListDay1 + days[i] - 1);
        }
    } else {
        LabelCriterion.SetCaption(CriterionText(m.CuttingCriterion));
        const int count = CountCuttingsEntries(true);
        // The largest int as limit asks for every rule in the file instead of a number that fits
        // the grid. With no entries the read is skipped.
        const std::vector<rep_CuttingsRule> rules =
            count > 0 ? ReadCuttingsRules(std::numeric_limits<int>::max()) : std::vector<rep_CuttingsRule>{};
        // A starting size only: four rules give five rows, while more than ten start at 10 rows
        // and the loop below adds the rest as it goes.
        ParamGrid.SetRowCount(count <= 10 ? count + 1 : 10);
        ParamGrid.Cells(0, 0) = "Date";
        ParamGrid.Cells(1, 0) = LangText("     Day No.", "    Jour No.");
        ParamGrid.Cells(2, 0) = CriterionHeading(m.CuttingCriterion);
        for (int r = 1; r < ParamGrid.RowCount(); ++r)
            for (int c = 0; c < 3; ++c)
                ParamGrid.Cells(c, r).clear();
        // Intervals in days or degree-days are whole numbers; the biomass and yield criteria are
        // in ton/ha and need the decimals.
        const int decimals = m.CuttingCriterion >= 3 ? 3 : 0;
        int r = 0;
        for (const rep_CuttingsRule& rule : rules) {
            ++r;
            // Makes sure that row r exists before it is written. This matters for long lists, once
            // the spare row below is no longer added.
            if (r >= ParamGrid.RowCount()) ParamGrid.SetRowCount(r + 1);
            ParamGrid.Cells(0, r) = DayNumberToText(first + rule.FromDay - 1);
            ParamGrid.Cells(1, r) = rt::FormatInt(rule.FromDay, 10);
            ParamGrid.Cells(2, r) = rt::FormatReal(rule.Value, 15, decimals);
            // Keeps one row free under the last rule while the grid has fewer than 32 rows. Three
            // rules start with 4 rows; writing the third in row 3 raises this to 5.
            if (r == ParamGrid.RowCount() - 1 && ParamGrid.RowCount() < 32) ParamGrid.SetRowCount(r + 2);
        }
    }
}

// Gathers the parts of the time window bar for the helpers that lay it out and draw it. The
// members go in by position, so their order here must follow the order of the fields in
// CuttingWindowBar.
CuttingWindowBar TDisplayFieldForm::WindowBar() {
    return {LabelCycleD1, LabelCycleDn, ShapeCropCycle, ShapeCutMax, ShapeCuttings,
            ShapeCut1,    ShapeCutn,    LabelCutD1,     LabelCutDn};
}

// LabelBred3 travels with the legend for layout and captions, but its biomass text is written by
// FillMulches.
EvaporationLegends TDisplayFieldForm::Legends() {
    return {LabelErelCC, LabelErelReference, LabelBred3, LabelKeKc, ShapeKe, LabelKe, ShapeKcTr, LabelKcTr};
}

// The same bundle serves layout, captions and display, so a control exchanged here changes in all
// three; the order is again that of the structure's fields.
WeedCanopyLegend TDisplayFieldForm::CanopyLegend() {
    return {GroupBoxLegendCC, LabelLegendTotal, ShapeRefWeed4,   LabelLegendTotalSF, ShapeLegendWeeds,
            LabelLegendWeeds, ShapeLegendCrop,  LabelLegendCrop, ShapeRefWeed2,      LabelLegendNoWeeds};
}

// Used by the constructor, SetCaptions and FillFertility. The labels for CCx here are separate
// from those on the Parameters tab, though both get their texts from the same FertilityParameters
// result.
FullCanopyColumn TDisplayFieldForm::CanopyColumn() {
    return {ShapeL12SF, LabelNoStressHead, LabelStressHead, LabelL12Title, LabelL12,
            LabelL12SF, LabelCCxTitle2,    LCCx2,           LCCxA2};
}

// Coming back to the fertility or weed page starts it afresh on its canopy tab; the effects are
// closed as well, so an opened Parameters tab does not linger. The other pages keep their state.
void TDisplayFieldForm::ManagementPagesChange(ui::Control&) {
    if (ManagementPages.ActivePage() == &FertilitySheet) {
        SFPageControl.SetActivePage(&SFCanopySheet);
        ShowSFEffects(false);
    } else if (ManagementPages.ActivePage() == &WeedSheet) {
        WeedPageControl.SetActivePage(&WeedCanopySheet);
    }
}

void TDisplayFieldForm::OpenSFButtonClick(ui::Control&) {
    ShowSFEffects(true);
}

void TDisplayFieldForm::CloseSFButtonClick(ui::Control&) {
    // The Parameters tab disappears with this call and may be the active one, so the canopy tab is
    // then selected.
    ShowSFEffects(false);
    SFPageControl.SetActivePage(&SFCanopySheet);
}

void TDisplayFieldForm::SFPageControlChange(ui::Control&) {
    // While the effects are open, a change of tab leaves the panel visible on the biomass tab
    // alone; with the effects closed it stays hidden on that tab too.
    PanelSFEffects.Visible = CloseSFButton.Visible && SFPageControl.ActivePage() == &SFBiomassSheet;
}

// The relative evaporation panel lies over the coefficients.
void TDisplayFieldForm::RadioPlotErelClick(ui::Control&) {
    PanelErel.Visible = true;
    ETpotPanel.Visible = false;
}

// The counterpart of RadioPlotErelClick: each handler sets both panels, so the result does not
// depend on which was visible before.
void TDisplayFieldForm::RadioPlotCoeffClick(ui::Control&) {
    PanelErel.Visible = false;
    ETpotPanel.Visible = true;
}

// Merely uncovers the panel: its figures were set by FillWeeds, and FillWeeds hides it again at
// the next showing.
void TDisplayFieldForm::BitBtnfShapeClick(ui::Control&) {
    PanelfShape.Visible = true;
}

void TDisplayFieldForm::BitBtnClosefShapeClick(ui::Control&) {
    PanelfShape.Visible = false;
}

// The estimator shows the stored cover after cutting and stress; nothing comes back into the practices.
void TDisplayFieldForm::EstimateButtonClick(ui::Control&) {
    // Passes the two numbers straight from the stored record rather than from the labels, so
    // rounding or wording on the page has no influence on the estimate.
    DisplayCuttingInterval(FieldManagement.CCAfterCutting, FieldManagement.FertilityStress);
}

// The bar and texts inside the box were filled by FillCuttings, which also closes the box at the
// start of each showing.
void TDisplayFieldForm::BitBtnTimeWindowClick(ui::Control&) {
    GroupBoxWindow.Visible = true;
}

void TDisplayFieldForm::BitBtnCloseWindowClick(ui::Control&) {
    GroupBoxWindow.Visible = false;
}
