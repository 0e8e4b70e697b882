#include "management/windows/DisplayFieldChar.h"

#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/CropTemperatures.h"
#include "management/CuttingsFile.h"
#include "management/IrrigationFile.h"
#include "management/windows/FieldDrawings.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <vector>

TDisplayFieldForm* DisplayFieldForm = nullptr;

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

std::string Str(long long value) {
    return rt::IntToStr(value);
}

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

const char* WeedClass(int cover) {
    if (cover < 1) return LangText("perfect ", "parfaite ");
    if (cover <= 9) return LangText("very good ", "très bonne ");
    if (cover <= 19) return LangText("good ", "bonne ");
    if (cover <= 29) return LangText("moderate ", "modérée ");
    if (cover <= 39) return LangText("fairly poor ", "assez mauvaise ");
    if (cover <= 49) return LangText("poor ", "mauvaise ");
    return LangText("very poor ", "très mauvaise ");
}

const char* ExpansionClass(double s) {
    if (s <= -7.5) return LangText(" Very strong ", " Très forte ");
    if (s <= -1) return LangText(" Strong ", " Forte ");
    if (s <= 0.99) return LangText(" Moderate ", " Modérée ");
    if (s <= 2.99) return LangText(" Weak ", " Faible ");
    return LangText(" None to very weak ", " Aucune à très faible ");
}

const char* MulchTypeText(int effect) {
    if (effect == 50) return LangText("organic plant materials", "matières végétales organique");
    if (effect == 100) return LangText("synthetic (plastic) mulches", "paillis synthétique (plastique)");
    return LangText("user specified mulches", "paillis spécifiés par l'utilisateur");
}

} // namespace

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
    SFPageControl.SetBounds(16, 48, 460, 420);
    for (int p = 0; p < SFPageControl.PageCount(); ++p)
        SFPageControl.Pages(p).SetBounds(4, 24, 452, 392);
    LabelDaysFullCanopy.SetBounds(16, 16, 0, 0);
    ChartCC.SetBounds(16, 44, 420, 300);
    ChartCCStages.SetBounds(16, 346, 420, 20);
    LabelBiomassStress.SetBounds(16, 16, 0, 0);
    for (ui::Label* l : {&Labelb0, &Labelb1, &Labelb2})
        l->Visible = false;
    Labelb0.SetBounds(16, 360, 0, 0);
    Labelb1.SetBounds(150, 360, 0, 0);
    Labelb2.SetBounds(290, 360, 0, 0);
    LabelCCxTitle.SetBounds(16, 16, 0, 0);
    LabelCCx.SetBounds(220, 16, 0, 0);
    LabelCCxAdj.SetBounds(300, 16, 0, 0);
    PanelSFEffects.SetBounds(490, 48, 230, 140);
    LabelCGCReduction.SetBounds(8, 12, 0, 0);
    LabelCCxReduction.SetBounds(8, 40, 0, 0);
    LabelWPReduction.SetBounds(8, 68, 0, 0);
    LabelCCDecline.SetBounds(8, 96, 0, 0);
    OpenSFButton.SetBounds(490, 200, 100, 26);
    CloseSFButton.SetBounds(600, 200, 100, 26);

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
    for (ui::Panel* p : {&ETpotPanel, &PanelErel})
        p->SetBounds(380, 68, 340, 400);
    ChartKc.SetBounds(4, 4, 332, 366);
    ChartGrSt.SetBounds(4, 374, 332, 20);
    ImageErel.SetBounds(4, 4, 332, 366);
    ChartGrStEr.SetBounds(4, 374, 332, 20);

    // Field surface practices
    LabelHydroGroupTitle.SetBounds(24, 16, 0, 0);
    LabelHydroGroup.SetBounds(260, 16, 0, 0);
    LabelSoilCN.SetBounds(320, 16, 0, 0);
    for (ui::Panel* p : {&PanelBunds, &PanelNoRunoff, &PanelPractices, &PanelSoil})
        p->SetBounds(16, 48, 700, 200);
    LabelBundsTitle.SetBounds(16, 16, 0, 0);
    LabelBundHeight.SetBounds(16, 44, 0, 0);
    LabelNoRunoff.SetBounds(16, 16, 0, 0);
    LabelPracticeEffect.SetBounds(16, 16, 0, 0);
    LabelCNChange.SetBounds(16, 44, 0, 0);
    LabelRunoffUpDown.SetBounds(16, 72, 0, 0);
    ImageRunoffUp.SetBounds(200, 60, 24, 32);
    ImageRunoffDown.SetBounds(200, 60, 24, 32);
    DrawRunoffArrow(ImageRunoffUp, true, ui::clRed, false);
    DrawRunoffArrow(ImageRunoffDown, false, ui::clGreen, false);
    LabelCNAdjusted.SetBounds(16, 108, 0, 0);
    LabelNoEffect.SetBounds(16, 16, 0, 0);

    // Weed management
    LabelWeedCoverTitle.SetBounds(24, 16, 0, 0);
    LabelWeedCover.SetBounds(300, 16, 0, 0);
    LabelWeedClass.SetBounds(420, 16, 0, 0);
    GroupBoxCCSuppression.SetBounds(16, 44, 340, 190);
    LabelCCxRise.SetBounds(12, 24, 0, 0);
    LabelExpansionClass.SetBounds(12, 50, 0, 0);
    LabelWeedShape.SetBounds(12, 76, 0, 0);
    LabelTotalCC.SetBounds(12, 102, 0, 0);
    LabelCropCCx.SetBounds(12, 128, 0, 0);
    LabelCCxFertility.SetBounds(12, 154, 0, 0);
    WeedPageControl.SetBounds(370, 44, 350, 424);
    for (int p = 0; p < WeedPageControl.PageCount(); ++p)
        WeedPageControl.Pages(p).SetBounds(4, 24, 342, 396);
    LabelWeedSFStress.SetBounds(12, 12, 0, 0);
    ChartCCTris.SetBounds(8, 36, 326, 320);
    ChartCCStagesTris.SetBounds(8, 358, 326, 20);
    LabelWeedBiomassCover.SetBounds(12, 12, 0, 0);
    BitBtnfShape.SetBounds(16, 244, 180, 26);
    PanelfShape.SetBounds(16, 280, 340, 120);
    BitBtnClosefShape.SetBounds(230, 84, 100, 26);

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
    ImageCuttings.SetBounds(360, 16, 320, 240);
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
    ParamGrid.ColWidths(2) = 142;
    ParamGrid.SetBounds(16, 36, 410, 300);
    Ref1bisLabel.SetBounds(440, 36, 0, 0);
    Ref2bisLabel.SetBounds(440, 56, 0, 0);
    LabelCycleBis.SetBounds(440, 84, 0, 0);
    BitBtnTimeWindow.SetBounds(440, 120, 110, 26);
    GroupBoxWindow.SetBounds(16, 240, 410, 150);
    LabelFrom.SetBounds(12, 28, 0, 0);
    LabelLength.SetBounds(12, 56, 0, 0);
    BitBtnCloseWindow.SetBounds(300, 110, 100, 26);
    for (ui::StringGrid* g : {&EventGrid, &ParamGrid}) {
        g->Options &= ~static_cast<unsigned>(ui::goEditing);
        g->Color = ui::clBtnFace;
    }

    OKButton.SetBounds(330, 528, 100, 30);
    OKButton.SetCaption("OK");
    OKButton.ModalResult = ui::mrOk;
    OKButton.Default = true;
    OKButton.Cancel = true;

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
}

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
    SFCanopySheet.SetCaption(LangText("Canopy ", "Couvert "));
    SFBiomassSheet.SetCaption(LangText("Biomass ", "Biomasse "));
    SFParametersSheet.SetCaption(LangText("Parameters ", "Paramètres "));
    LabelCCxTitle.SetCaption(LangText("CCx (%): without / with stress", "CCx (%): sans / avec stress"));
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
    RadioPlotCoeff.SetCaption(LangText("Ke and Kc", "Ke et Kc"));
    LabelHydroGroupTitle.SetCaption(LangText("Hydrologic soil group:", "Groupe hydrologique du sol:"));
    LabelBundsTitle.SetCaption(LangText("Soil bunds", "Diguettes de sol"));
    LabelNoRunoff.SetCaption(LangText("prevent surface runoff", "empêchent le ruissellement"));
    LabelNoEffect.SetCaption(LangText("don't affect surface runoff", "n'affectent pas le ruissellement"));
    LabelWeedCoverTitle.SetCaption(
        LangText("Relative cover of weeds at canopy closure:", "Couverture relative des mauvaises herbes:"));
    GroupBoxCCSuppression.SetCaption(LangText(" Canopy cover in mid-season ", " Couvert en mi-saison "));
    WeedCanopySheet.SetCaption(LangText(" Canopy cover ", " Couvert végétal "));
    WeedBiomassSheet.SetCaption(LangText(" Biomass ", " Biomasse "));
    BitBtnfShape.SetCaption(LangText("CCx and shape factor", "CCx et facteur de forme"));
    BitBtnClosefShape.SetCaption(LangText("close", "fermer"));
    TabSheetCuttingPlan.SetCaption(LangText("Cutting plan ", "Plan des coupes "));
    TabSheetCalendarCuts.SetCaption(
        LangText(" Time schedule harvest events  ", " Calendrier des récoltes  "));
    TabSheetGenerateCuts.SetCaption(LangText(" Generate harvest events   ", " Générer les récoltes   "));
    LabelCCcutTitle.SetCaption(LangText("Canopy cover after cutting:", "Couvert après la coupe:"));
    LabelFinalHarvest.SetCaption(
        LangText("+ final harvest at crop maturity", "+ récolte finale à la maturité de la culture"));
    BitBtnTimeWindow.SetCaption(LangText("time window", "fenêtre"));
    GroupBoxWindow.SetCaption(LangText(" Time window for harvests ", " Fenêtre de temps des récoltes "));
    BitBtnCloseWindow.SetCaption(LangText("close", "fermer"));
}

void TDisplayFieldForm::FormActivate(ui::Control&) {
    SetCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    if (!WriteCropTemperaturesForWindow()) {
        ModalResult = ui::mrCancel;
        return;
    }
    FillDescription();
    FillFertility();
    FillMulches();
    FillSurface();
    FillWeeds();
    FillCuttings();
    RadioPlotErel.SetChecked(true);
    RadioPlotErelClick(RadioPlotErel);
    ManagementPages.SetActivePage(&DescrSheet);
    OKButton.SetFocus();
}

void TDisplayFieldForm::FillDescription() {
    FileNameEdit.SetText(ManagementFile);
    ManDescriptionEdit.SetText(ManagementDescription);
    const bool named = FileInUse(ManagementFile);
    LabelDescription.Visible = named;
    ManDescriptionEdit.Visible = named;
    ImageFile.Visible = named;
}

void TDisplayFieldForm::ShowSFEffects(bool show) {
    PanelSFEffects.Visible = show;
    SFParametersSheet.TabVisible = show;
}

void TDisplayFieldForm::FillFertility() {
    const int stress = FieldManagement.FertilityStress;
    LabelSFStress.SetCaption("  " + Str(stress) + " % ");
    rep_EffectStress effects;
    FertilityStressEffects(Crop, stress, effects);
    LabelCGCReduction.SetCaption(LangText("CGC reduced by ", "CGC réduit de ") + Str(effects.CGCReduction) +
                                 " %");
    LabelCCxReduction.SetCaption(LangText("CCx reduced by ", "CCx réduit de ") + Str(effects.CCxReduction) +
                                 " %");
    LabelWPReduction.SetCaption(LangText("WP* reduced by ", "WP* réduit de ") + Str(effects.WPReduction) +
                                " %");
    LabelCCDecline.SetCaption(LangText("average decline of CCx: ", "déclin moyen de CCx: ") +
                              rt::Trim(rt::FormatReal(effects.CCDecline, 8, 2)) + " %/day");
    LabelCCx.SetCaption(rt::FormatReal(100 * Crop.CCx, 6, 0));
    LabelCCxAdj.SetCaption(rt::FormatReal(100 * Crop.CCx * (1 - effects.CCxReduction / 100.0), 6, 0));

    const FertilityCanopy f = StoredFertilityCanopy();
    LabelDaysFullCanopy.SetCaption(LangText("Days to full canopy: ", "Jours jusqu'au couvert maximal: ") +
                                   Str(f.L12SF));
    const rep_Crop& c = Crop;
    PlotFertilityCanopy(ChartCC, f);
    PlotTimeAxis(ChartCCStages, c.DaysToMaturity);

    const bool calibrated = Crop.FertilityResponseOn;
    SFPageControl.Visible = calibrated;
    LabelSFNotConsidered.Visible = !calibrated;
    OpenSFButton.Visible = calibrated;
    CloseSFButton.Visible = calibrated;
    if (calibrated) {
        double b0 = -9.0, b1 = -9.0, b2 = -9.0;
        std::array<double, 7> RB{};
        MatchFertilityStressToBiomass(
            TrialCropOf(c, RunCO2),
            {c.FertilityShapeCGC, c.FertilityShapeCCx, c.FertilityShapeWP, c.FertilityShapeDecline}, b0, b1,
            b2, RB);
        Labelb0.SetCaption(rt::FormatReal(b0, 10, 6));
        Labelb1.SetCaption(rt::FormatReal(b1, 10, 6));
        Labelb2.SetCaption(rt::FormatReal(b2, 10, 6));
        std::string relation =
            LangText("Relative biomass at stress 10 .. 70 %:", "Biomasse relative à 10 .. 70 %:");
        for (int i = 6; i >= 0; --i)
            relation += " " + rt::Trim(rt::FormatReal(RB[i], 6, 0));
        LabelBiomassStress.SetCaption(relation);
    }
    SFPageControl.SetActivePage(&SFCanopySheet);
    ShowSFEffects(false);
}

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
        const char* cls = cover < 41   ? LangText("    (sparse)", "    (clairsemée)")
                          : cover > 59 ? LangText("    (significant)", "    (importante)")
                                       : LangText("    (about half)", "    (environ 50%)");
        LabelMulchCover.SetCaption("  " + Str(cover) + LangText(" % cover ", " % couverture ") + cls);
    }
    LabelMulchEffect.SetCaption(" " + Str(effect) + " %");
    LabelMulchType.SetCaption(MulchTypeText(effect));
    const int reduction = RoundInt(effect / 100.0 * cover);
    LabelTotalReduction.SetCaption(" " + Str(reduction) + " %");
    ImageNoEvaporation.Visible = reduction >= 100;

    // Soil evaporation and transpiration over the cycle with the mulches and the fertility stress.
    const FertilityCanopy f = StoredFertilityCanopy();
    const rep_Crop& c = Crop;
    const PlotMulches covering{.Cover = cover, .Effect = effect};
    PlotCropCoefficients(ChartKc, CanopyCycleOf(c), CropTranspirationOf(c), GrowingTemperaturesOf(c),
                         covering, f);
    PlotRelativeEvaporation(ImageErel, CanopyCycleOf(c), CropTranspirationOf(c), GrowingTemperaturesOf(c),
                            covering, f);
    PlotTimeAxis(ChartGrSt, c.DaysToMaturity);
    PlotTimeAxis(ChartGrStEr, c.DaysToMaturity);
}

void TDisplayFieldForm::FillSurface() {
    const int group = HydrologicSoilGroup(SoilHorizons[0].Ksat);
    const char* letters[] = {" 'A' ", " 'B' ", " 'C' ", " 'D' "};
    LabelHydroGroup.SetCaption(letters[std::clamp(group, 1, 4) - 1]);
    LabelSoilCN.SetCaption(" CN = " + Str(SoilProfile.CurveNumber) + " ");
    const rep_FieldManagement& m = FieldManagement;
    const bool bunds = m.BundHeight >= 0.01;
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
        LabelCNChange.SetCaption((reduced ? LangText(" CN(soil) reduced by ", " CN(sol) reduit par ")
                                          : LangText(" CN(soil) increased by ", " CN(sol) augmenté par ")) +
                                 Str(reduced ? -m.CNChange : m.CNChange) + "%");
        LabelRunoffUpDown.SetCaption(reduced ? LangText("decreased", "réduit")
                                             : LangText("increased", "augmenté"));
        LabelRunoffUpDown.Font.Color = reduced ? ui::clGreen : ui::clRed;
        ImageRunoffDown.Visible = reduced;
        ImageRunoffUp.Visible = !reduced;
        LabelCNAdjusted.SetCaption("CN = " +
                                   Str(RoundInt(SoilProfile.CurveNumber * (m.CNChange + 100) / 100.0)));
    }
}

void TDisplayFieldForm::FillWeeds() {
    const rep_FieldManagement& m = FieldManagement;
    const int cover = m.WeedCoverClosure;
    std::string coverText = Str(cover) + " %";
    if (m.WeedCoverChange != 0)
        coverText = LangText("from ", "de ") + Str(cover) + LangText(" to ", " à ") +
                    Str(RoundInt((m.WeedCoverChange / 100.0 + 1) * cover)) + " %";
    LabelWeedCover.SetCaption(coverText);
    LabelWeedBiomassCover.SetCaption(cover >= 1 ? " " + coverText : LangText(" none ", " aucune "));
    LabelWeedClass.SetCaption(WeedClass(cover));
    LabelWeedSFStress.SetCaption(" " + Str(m.FertilityStress) + " % ");
    GroupBoxCCSuppression.Visible = cover >= 1;
    if (cover >= 1) {
        const double F = WeedCCxFactor(cover, Crop.CCx, m.WeedShape);
        LabelCCxRise.SetCaption(" " + Str(RoundInt((F - 1) * 100)) + " % ");
        LabelExpansionClass.SetCaption(ExpansionClass(m.WeedShape));
        LabelWeedShape.SetCaption(rt::FormatReal(m.WeedShape, 0, 2));
        LabelTotalCC.SetCaption(rt::FormatReal(F * 100 * Crop.CCx, 0, 1) + " %");
        LabelCropCCx.SetCaption(rt::FormatReal(100 * Crop.CCx, 0, 1) + " %");
        const bool stressed = m.FertilityStress > 0 && Crop.FertilityResponseOn;
        LabelCCxFertility.Visible = stressed;
        if (stressed) {
            rep_EffectStress effects;
            FertilityStressEffects(Crop, m.FertilityStress, effects);
            LabelCCxFertility.SetCaption(
                rt::FormatReal(100 * Crop.CCx * (1 - effects.CCxReduction / 100.0), 7, 1) + " %");
        }
    }

    // Crop and weeds over the cycle, with and without the fertility stress.
    const FertilityCanopy f = StoredFertilityCanopy();
    const rep_Crop& c = Crop;
    PlotFertilityWeedCanopyCover(ChartCCTris, CanopyCycleOf(c), GrowingTemperaturesOf(c), f,
                                 {.Cover = cover, .Change = m.WeedCoverChange, .Shape = m.WeedShape});
    PlotTimeAxis(ChartCCStagesTris, c.DaysToMaturity);
    WeedPageControl.SetActivePage(&WeedCanopySheet);
    PanelfShape.Visible = false;
}

void TDisplayFieldForm::FillCuttings() {
    const rep_FieldManagement& m = FieldManagement;
    CutsPageControl.Visible = m.CuttingsOn;
    LabelCutsState.SetCaption(m.CuttingsOn ? LangText("Considered", "Considérées")
                                           : LangText("Not considered", "Pas considérées"));
    GroupBoxWindow.Visible = false;
    if (!m.CuttingsOn) return;
    CutsPageControl.SetActivePage(&TabSheetCuttingPlan);
    LabelCCcut.SetCaption(" " + Str(m.CCAfterCutting) + " %");
    LabelTiming.SetCaption(m.CuttingsGenerated
                               ? LangText(" Generated by criterion", " Générée par critère")
                               : LangText(" Specified by the user", " Spécifiée par l'utilisateur"));
    LabelFinalHarvest.Visible = m.FinalHarvestAtMaturity;
    TabSheetCalendarCuts.TabVisible = !m.CuttingsGenerated;
    TabSheetGenerateCuts.TabVisible = m.CuttingsGenerated;

    const int first = Crop.FirstCropDay;
    LabelCycle.SetCaption(Str(Crop.DaysToMaturity) + LangText(" days", " jours"));
    LabelCycleBis.SetCaption(LabelCycle.Caption());
    Ref1bisLabel.SetCaption(LangText("First day crop cycle: ", "Premier jour du cycle: ") +
                            rt::Trim(DayNumberToText(first)));
    Ref2bisLabel.SetCaption(LangText("Last day crop cycle: ", "Dernier jour du cycle: ") +
                            rt::Trim(DayNumberToText(Crop.LastCropDay)));
    if (m.CuttingListDay1 != -9) {
        Ref1Label.SetCaption(LangText(" Day No. 1 (fixed date): ", " Jour No. 1 (date fixe): ") +
                             rt::Trim(FixedDateText(m.CuttingListDay1)) + " ");
        Ref2Label.SetCaption("");
    } else {
        Ref1Label.SetCaption(Ref1bisLabel.Caption());
        Ref2Label.SetCaption(Ref2bisLabel.Caption());
    }
    LabelFrom.SetCaption(m.CuttingWindowStart == 1
                             ? LangText("from start growing period", "dès le début de la période")
                             : LangText("not before day: ", "pas avant le jour: ") +
                                   Str(m.CuttingWindowStart));
    LabelLength.SetCaption(m.CuttingWindowLength == -9
                               ? LangText("till end growing period", "jusqu'à la fin de la période")
                               : LangText("number of days: ", "nombre des jours: ") +
                                     Str(m.CuttingWindowLength));

    if (!m.CuttingsGenerated) {
        const int count = CountCuttingsEntries(false);
        const std::vector<int> days = count > 0 ? ReadCuttingsDays(100) : std::vector<int>{};
        EventGrid.SetRowCount(count == 0 ? 20 : std::min(count, 100) + 1);
        EventGrid.Cells(0, 0) = LangText("Event", "Appl.");
        EventGrid.Cells(1, 0) = "Date";
        EventGrid.Cells(2, 0) = LangText("     Day No.", "    Jour No.");
        for (int r = 1; r < EventGrid.RowCount(); ++r) {
            EventGrid.Cells(0, r) = rt::FormatInt(r, 6);
            EventGrid.Cells(1, r).clear();
            EventGrid.Cells(2, r).clear();
        }
        for (size_t i = 0; i < days.size() && static_cast<int>(i) + 1 < EventGrid.RowCount(); ++i) {
            const int r = static_cast<int>(i) + 1;
            EventGrid.Cells(2, r) = rt::FormatInt(days[i], 10);
            EventGrid.Cells(1, r) = m.CuttingListDay1 == -9 ? DayNumberToText(first + days[i] - 1)
                                                            : FixedDateText(m.CuttingListDay1 + days[i] - 1);
        }
    } else {
        LabelCriterion.SetCaption(CriterionText(m.CuttingCriterion));
        const int count = CountCuttingsEntries(true);
        const std::vector<rep_CuttingsRule> rules =
            count > 0 ? ReadCuttingsRules(31) : std::vector<rep_CuttingsRule>{};
        ParamGrid.SetRowCount(count <= 10 ? count + 1 : 10);
        ParamGrid.Cells(0, 0) = "Date";
        ParamGrid.Cells(1, 0) = LangText("     Day No.", "    Jour No.");
        ParamGrid.Cells(2, 0) = CriterionHeading(m.CuttingCriterion);
        for (int r = 1; r < ParamGrid.RowCount(); ++r)
            for (int c = 0; c < 3; ++c)
                ParamGrid.Cells(c, r).clear();
        const int decimals = m.CuttingCriterion >= 3 ? 3 : 0;
        int r = 0;
        for (const rep_CuttingsRule& rule : rules) {
            ++r;
            if (r >= ParamGrid.RowCount()) ParamGrid.SetRowCount(r + 1);
            ParamGrid.Cells(0, r) = DayNumberToText(first + rule.FromDay - 1);
            ParamGrid.Cells(1, r) = rt::FormatInt(rule.FromDay, 10);
            ParamGrid.Cells(2, r) = rt::FormatReal(rule.Value, 15, decimals);
            if (r == ParamGrid.RowCount() - 1 && ParamGrid.RowCount() < 32) ParamGrid.SetRowCount(r + 2);
        }
    }
}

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
    ShowSFEffects(false);
    SFPageControl.SetActivePage(&SFCanopySheet);
}

void TDisplayFieldForm::SFPageControlChange(ui::Control&) {
    PanelSFEffects.Visible = SFPageControl.ActivePage() == &SFBiomassSheet;
}

// The relative evaporation panel lies over the coefficients.
void TDisplayFieldForm::RadioPlotErelClick(ui::Control&) {
    PanelErel.Visible = true;
    ETpotPanel.Visible = false;
}

void TDisplayFieldForm::RadioPlotCoeffClick(ui::Control&) {
    PanelErel.Visible = false;
    ETpotPanel.Visible = true;
}

void TDisplayFieldForm::BitBtnfShapeClick(ui::Control&) {
    PanelfShape.Visible = true;
}

void TDisplayFieldForm::BitBtnClosefShapeClick(ui::Control&) {
    PanelfShape.Visible = false;
}

void TDisplayFieldForm::BitBtnTimeWindowClick(ui::Control&) {
    GroupBoxWindow.Visible = true;
}

void TDisplayFieldForm::BitBtnCloseWindowClick(ui::Control&) {
    GroupBoxWindow.Visible = false;
}
