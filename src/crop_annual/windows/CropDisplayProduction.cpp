// The production page of the crop characteristics displays: the water productivity (and its response to
// the CO2 concentration), the build-up of the harvest index, the water content of the fresh yield, the
// yield potential of a season without stress, and for a perennial crop the transfer of assimilates to the
// roots and back to the next season's canopy.
#include "core/AssimilateTransfer.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "core/TrialSeason.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/CropProduction.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "crop_tools/windows/CropPlots.h"

#include <algorithm>

using namespace crop_display;

using namespace crop_display_window;

// Gives each control of the production page its place and fixed captions in English or French; the
// crop's own values are written later by the Show and Fill methods. It has to run before those
// methods, because they read the places set here (ChartWPCO2.Left, ChartHI.Top, ImageCopyCC.Width)
// and move marks relative to them. The perennial window gets shorter tab captions, so perennial_
// must be known by then.
void TCropDisplayBase::LayoutProduction() {
    Say(ProductionSheet, " Production ", "Production ");
    Say(CWPtabsheet, "  Crop Water Productivity     ",
        perennial_ ? " Productivité de l'eau " : "  Productivité de l'eau de la biomasse     ");
    Say(HItabSheet, "  Harvest Index    ", perennial_ ? " Indice Récolte " : "  Indice de récolte    ");
    Say(TabSheetDryMatter, " Water content ", perennial_ ? " Teneur eau " : " Teneur en eau ");
    Say(TabSheetProductionSim, " Yield potential ",
        perennial_ ? " Potentiel rendement " : " Potentiel de rendement ");
    Say(TabSheetTransfer, " Transfer assimilates", " Transfert biomasse");
    PageControlProduction.SetBounds(8, 8, InnerWidth, InnerHeight());
    Row(CWPtabsheet, 16,
        "Normalized water productivity (WP*):", "Productivité de l'eau normalisée (WP*):", LabelWPgram, 380);
    Row(CWPtabsheet, 40, "or (ton/ha per mm of water):", "ou (tonne/ha par mm d'eau):", LabelWPton, 380);
    GroupBoxWPy.SetBounds(520, 8, 400, 64);
    Say(GroupBoxWPy, " WP during yield formation ", " WP pendant la formation du rendement ");
    LabelWPyPr.SetBounds(12, 24, 0, 0);
    LabelWPy.SetBounds(200, 24, 0, 0);
    AdaptedBox.SetBounds(520, 76, 400, 48);
    Say(AdaptedBox, " Crop performance under elevated CO2 ", " Performance sous CO2 élevé ");
    LabelWPadapted.SetBounds(12, 22, 0, 0);
    Title(CWPtabsheet, 16, 124, "Biomass against the cumulated canopy cover",
          "Biomasse et couverture cumulée");
    ChartWP.SetBounds(16, 140, 430, 280);
    BitBtnOpenLegend.SetBounds(16, 426, 200, 28);
    GroupBoxLegend.SetBounds(26, 150, 410, 104);
    Heading(LabelLegendTitle, 12, 4);
    Say(LabelLegendTitle, "Legend", "Légende");
    ShapeLegendWP.SetBounds(12, 28, 28, 4);
    Mark(ShapeLegendWP, ui::clNavy);
    LabelLegendWP.SetBounds(48, 22, 0, 0);
    Say(LabelLegendWP, "biomass of the crop", "biomasse de la culture");
    ShapeLegendC4.SetBounds(12, 48, 28, 12);
    Mark(ShapeLegendC4, ui::clLime);
    LabelLegendC4.SetBounds(48, 46, 0, 0);
    Say(LabelLegendC4, "WP* from 30 to 35 g/m2", "WP* de 30 à 35 g/m2");
    ShapeLegendC3.SetBounds(12, 70, 28, 12);
    Mark(ShapeLegendC3, ui::clYellow);
    LabelLegendC3.SetBounds(48, 68, 0, 0);
    Say(LabelLegendC3, "WP* from 15 to 20 g/m2", "WP* de 15 à 20 g/m2");
    BitBtnCloseLegend.SetBounds(300, 68, 100, 28);
    RadioTrB.SetBounds(16, 70, 490, 22);
    Say(RadioTrB, "Relationship Transpiration - Biomass", "Relation Transpiration - Biomasse");
    RadioWPCO2.SetBounds(16, 94, 490, 22);
    Say(RadioWPCO2, "Relationship WP* - Atmospheric CO2 concentration",
        "Relation WP * - Concentration de CO2 atmosphérique");
    PanelCO2.SetBounds(470, 128, 450, 326);
    Title(PanelCO2, 10, 6, "WP* and the CO2 concentration (ppm)", "WP* et la concentration de CO2 (ppm)");
    ChartWPCO2.SetBounds(10, 20, 430, 250);
    // Shares the top and height of ChartWPCO2, so that the line crosses the whole chart. The left
    // edge is provisional: ShowCropWaterProductivity moves it whenever the CO2 range changes.
    ShapeRefCO2.SetBounds(10, 20, 2, 250);
    Mark(ShapeRefCO2, ui::clRed);
    LabelProd13.SetBounds(14, 24, 0, 0);
    LabelProd13.Font.Color = ui::clRed;
    // The concentration is typed into the caption, while the line itself is placed from
    // ReferenceCO2, so a change of one needs a change of the other.
    Say(LabelProd13, " reference (369.41 ppm)", " référence (369.41 ppm)");
    ShapePerf1.SetBounds(262, 10, 24, 5);
    Mark(ShapePerf1, ui::clNavy);
    LabelPerf.SetBounds(292, 4, 0, 0);
    ShapePerf2.SetBounds(262, 28, 24, 1);
    Mark(ShapePerf2, ui::clNavy);
    ShapePerf2.Pen.Style = ui::psDot;
    ShapePerf2.Brush.Style = ui::bsClear;
    // This label has no named member of its own, so its address is kept: ShowProductionParameters
    // has to show and hide it together with the dotted mark beside it, and dereferences the
    // pointer without a test.
    fullSinkLegend_ = &Title(PanelCO2, 292, 22, "- 100 % sink strength", "- 100 % force puits");
    Labelppm1.SetBounds(50, 274, 0, 0);
    Labelppm4.SetBounds(370, 274, 0, 0);
    ComboBoxCO2max.SetBounds(10, 296, 120, 22);
    ComboBoxCO2max.Style = ui::csDropDownList;
    // The order matters: ShowCropWaterProductivity reads only the index, taking the first item as
    // the range up to 550 ppm and a later one as the range up to 800 ppm. A new item needs a
    // matching case there.
    ComboBoxCO2max.Items = {"  550 ppm", "  800 ppm"};
    PanelWarningCO2.SetBounds(150, 292, 290, 30);
    LabelCO2warning.SetBounds(8, 6, 0, 0);
    LabelCO2warning.Font.Color = ui::clRed;
    Row(HItabSheet, 16, "Reference Harvest Index (HIo):", "Indice de récolte de référence (HIo):", LabelHIbis,
        380);
    // A forage crop's harvest index is not raised by stress: the perennial window has no such row.
    if (!perennial_)
        Row(HItabSheet, 40,
            "Maximum HI (with a possible increase):", "HI maximal (avec augmentation possible):", LabelHIx,
            380);
    // Without its row the label would stand alone on the perennial window, so it is hidden there.
    LabelHIx.Visible = !perennial_;
    LabelPercCycle.SetBounds(480, 16, 0, 0);
    LabelHIWarning.SetBounds(16, 70, 0, 0);
    LabelHIWarning.Font.Color = ui::clRed;
    Say(LabelHIWarning, "WARNING:", "ATTENTION:");
    LabelHIfinal.SetBounds(120, 70, 0, 0);
    // Each quarter level with its height on the chart below (the top one at the chart's top edge).
    LabelHI4.SetBounds(16, 100, 0, 0);
    // The chart below starts at 100 and is 300 high, which puts its quarter lines at 175, 250 and
    // 325. The labels stand 8 pixels higher (167, 242, 317) to be centred on those lines.
    LabelHI3.SetBounds(16, 167, 0, 0);
    LabelHI2.SetBounds(16, 242, 0, 0);
    LabelHI1.SetBounds(16, 317, 0, 0);
    ChartHI.SetBounds(80, 100, 830, 300);
    // The ends of the build-up under the chart, clear of the marks of the lag phase.
    LabelHIini.SetBounds(80, 416, 0, 0);
    // A fixed width with right-justified text makes the caption end at 710 + 200 = 910, the right
    // edge of the chart (80 + 830), however long the text is.
    LabelEndCycle.AutoSize = false;
    LabelEndCycle.Alignment = ui::taRightJustify;
    LabelEndCycle.SetBounds(710, 416, 200, 14);
    // Copies the bounds of ChartHI, so it must follow the line that places the chart. Only the
    // height of 2 is final; DisplayHarvestIndexBuildUp moves the line down to the level of the
    // reference harvest index.
    ShapeHI.SetBounds(ChartHI.Left, ChartHI.Top, ChartHI.Width, 2);
    Mark(ShapeHI, ui::clRed);
    LabelHIref.Font.Color = ui::clRed;
    // The marks start at 80, the left edge of ChartHI, with a width of one pixel.
    // DisplayHarvestIndexBuildUp stretches them over the lag phase and the linear phase.
    ShapeLagPhase1.SetBounds(80, 404, 1, 8);
    Mark(ShapeLagPhase1, ui::clRed);
    ShapeLagPhase2.SetBounds(80, 404, 1, 8);
    Mark(ShapeLagPhase2, ui::clBlue);
    // Runs from the top of the chart at 100 down to 412, the lower edge of the two phase marks
    // (404 + 8), which ties their boundary to the curve.
    ShapeLineLagPhase.SetBounds(80, 100, 1, 312);
    Mark(ShapeLineLagPhase, ui::clRed);
    LabelLagPhase.SetBounds(80, 416, 0, 0);
    LabelLagPhase.Font.Color = ui::clRed;
    Say(LabelLagPhase, "lag phase", "phase de latence");
    GroupBoxDCM.SetBounds(16, 16, 520, 140);
    Say(GroupBoxDCM, " Fresh yield ", " Rendement frais ");
    Title(GroupBoxDCM, 16, 30, "Dry matter content (%):", "Teneur en matière sèche (%):");
    LabelDryMatterSpec.SetBounds(300, 30, 0, 0);
    Title(GroupBoxDCM, 16, 56, "Water content (%):", "Teneur en eau (%):");
    LabelWaterContent.SetBounds(300, 56, 0, 0);
    GaugeFYield.SetBounds(16, 90, 480, 24);
    GaugeFYield.ForeColor = ui::clOlive;
    // Lies on the same spot as GroupBoxDCM. FillDryMatter shows one of the two, depending on
    // whether the crop has a dry matter content.
    PanelNoDryMatter.SetBounds(16, 16, 520, 60);
    Title(PanelNoDryMatter, 12, 20,
          "Dry matter content of the fresh yield:", "Teneur en matière sèche du rendement frais:");
    LabelDMnotYes.SetBounds(340, 20, 0, 0);
    BitBtnFYield.SetBounds(16, 170, 240, 28);
    PanelFYield.SetBounds(16, 210, 700, 130);
    Heading(LabelFYieldTitle, 12, 8);
    Say(LabelFYieldTitle, "Fresh yield", "Rendement frais");
    LabelFYield1.SetBounds(12, 32, 0, 0);
    Say(LabelFYield1, "The fresh yield holds its water: it is the dry yield divided by the",
        "Le rendement frais contient son eau: c'est le rendement sec divisé par la");
    LabelFYield2.SetBounds(12, 52, 0, 0);
    Say(LabelFYield2, "dry matter content of the fresh yield.",
        "teneur en matière sèche du rendement frais.");
    LabelFYieldRatio.SetBounds(12, 80, 0, 0);
    BitBtnFYieldClose.SetBounds(580, 92, 100, 28);
    Row(TabSheetProductionSim, 12, "Climate file:", "Fichier climatique:", LabelFileCli, 220);
    Row(TabSheetProductionSim, 34, "Crop cycle from:", "Cycle de culture du:", LabelCycleDay1, 220);
    Title(TabSheetProductionSim, 420, 34, "to", "au");
    LabelCycleDayN.SetBounds(460, 34, 0, 0);
    Row(TabSheetProductionSim, 56, "Length of the growing cycle:", "Durée du cycle:", LabelLengthGCycle, 220);
    LabelWPadj.SetBounds(16, 84, 0, 0);
    LabelWpadjCO2.SetBounds(16, 106, 0, 0);
    LabelWPref.SetBounds(16, 128, 0, 0);
    LabelSumTr.SetBounds(16, 156, 0, 0);
    // One line, clear of the date under the canopy copy on the right, in both languages.
    LabelTrETo.SetBounds(130, 156, 0, 0);
    Title(TabSheetProductionSim, 196, 156, "with KcTr,x", "avec KcTr,x");
    LabelKc.SetBounds(280, 156, 0, 0);
    LabelAgeing2.SetBounds(336, 156, 0, 0);
    ImageCopyCC.SetBounds(600, 60, 320, 88);
    // Clear of the cycle's length on its left and of the canopy copy on its right, in either language.
    PanelGDD.SetBounds(320, 52, 276, 24);
    PanelGDD.BevelOuter = ui::bvNone;
    LabelGDDNote.SetBounds(4, 4, 0, 0);
    LabelGDDNote.Font.Color = ui::clNavy;
    Say(LabelGDDNote, "(degree-days and air temperatures)", "(degrés-jours et températures de l'air)");
    // The width stays 0 until ShowYieldPotential stretches the bar over the days of yield
    // formation under the canopy copy.
    ShapeWPdrop.SetBounds(600, 150, 0, 6);
    Mark(ShapeWPdrop, ui::clMaroon);
    LabelCycleDay1bis.SetBounds(596, 160, 0, 0);
    GroupBoxColdStress.SetBounds(16, 184, 440, 64);
    Title(GroupBoxColdStress, 8, 6, "Cold stress on crop transpiration in the cycle",
          "Stress du froid sur la transpiration dans le cycle");
    ImageColdStressBis.SetBounds(8, 26, 424, 32);
    // Takes the place of GroupBoxColdStress when the cycle has no cold stress; ShowYieldPotential
    // makes one of them visible and hides the other.
    PanelNoColdTranpStressBis.SetBounds(16, 184, 440, 40);
    LabelNoColdStressBis.SetBounds(8, 10, 0, 0);
    Say(LabelNoColdStressBis, "No cold stress on crop transpiration",
        "Pas de stress du froid sur la transpiration");
    Row(TabSheetProductionSim, 260, "Potential biomass:", "Biomasse potentielle:", LabelBpot, 320);
    LabelUnitTon.SetBounds(370, 260, 0, 0);
    Say(LabelUnitTon, "ton/ha", "tonne/ha");
    PanelWPdrop.SetBounds(480, 184, 440, 60);
    LabelWPdrop1.SetBounds(8, 8, 0, 0);
    LabelWPdrop2.SetBounds(8, 32, 0, 0);
    LabelHIrefChart.SetBounds(16, 290, 0, 0);
    LabelHItris.SetBounds(16, 314, 0, 0);
    LabelCHStress.SetBounds(16, 338, 0, 0);
    // The tops repeat those of LabelHIrefChart, LabelHItris and LabelCHStress. The 5 pixels added
    // below bring each small square to the middle of its text line, so moving a label means
    // changing its number here too.
    for (auto [shape, top] :
         {std::pair{&ShapeCH1, 290}, std::pair{&ShapeCH2, 314}, std::pair{&ShapeCH3, 338}}) {
        shape->SetBounds(8, top + 5, 6, 6);
        Mark(*shape, ui::clNavy);
    }
    ShapeRedCH.SetBounds(2, 336, 4, 52);
    Mark(ShapeRedCH, ui::clRed);
    Row(TabSheetProductionSim, 370, "Potential dry yield:", "Rendement sec potentiel:", LabelYdry, 320);
    LabelTonHa1.SetBounds(370, 370, 0, 0);
    Say(LabelTonHa1, "ton/ha", "tonne/ha");
    LabelDryMatterBis.SetBounds(16, 398, 0, 0);
    Row(TabSheetProductionSim, 422, "Potential fresh yield:", "Rendement frais potentiel:", LabelYfresh, 320);
    Title(TabSheetProductionSim, 370, 422, "ton/ha", "tonne/ha");
    BitBtnDetails.SetBounds(700, 256, 220, 28);
    PanelDetails.SetBounds(480, 292, 440, 200);
    Heading(LabelDetailsTitle, 8, 8);
    Say(LabelDetailsTitle, "How the yield potential is found", "Comment le potentiel est obtenu");
    LabelDetails1.SetBounds(8, 32, 0, 0);
    Say(LabelDetails1, "Potential biomass: a season of the crop without water,",
        "Biomasse potentielle: une saison de la culture sans");
    LabelDetails2.SetBounds(8, 52, 0, 0);
    Say(LabelDetails2, "fertility or weed stress, WP* adjusted to a CO2 of",
        "stress hydrique, de fertilité ou d'adventices, WP* ajusté à");
    LabelCO2mean.SetBounds(24, 74, 0, 0);
    LabelDetails3.SetBounds(8, 102, 0, 0);
    Say(LabelDetails3, "Dry yield: harvest index x potential biomass;",
        "Rendement sec: indice de récolte x biomasse potentielle;");
    LabelDetails4.SetBounds(8, 122, 0, 0);
    Say(LabelDetails4, "fresh yield: dry yield / dry matter content.",
        "rendement frais: rendement sec / teneur en matière sèche.");
    BitBtnDetailsClose.SetBounds(330, 164, 100, 28);
    Title(PanelDetails, 8, 146, "Biomass:", "Biomasse:");
    LabelBpotbis.SetBounds(76, 146, 0, 0);
    Title(PanelDetails, 120, 146, "Dry:", "Sec:");
    LabelYdrybis.SetBounds(160, 146, 0, 0);
    Title(PanelDetails, 204, 146, "Fresh:", "Frais:");
    LabelYfreshbis.SetBounds(250, 146, 0, 0);
    LabelTransferAssim.SetBounds(16, 16, 0, 0);
    LabelTransferAssim.Font.Style = ui::fsBold;
    ShapeAssimConsidered.SetBounds(120, 17, 12, 12);
    Mark(ShapeAssimConsidered, ui::clGreen, ui::stCircle);
    PanelAssimilatesConsidered.SetBounds(150, 10, 600, 26);
    PanelAssimilatesConsidered.BevelOuter = ui::bvNone;
    Title(PanelAssimilatesConsidered, 4, 6, "in the last", "dans les derniers");
    LabelCropAssimPeriod.SetBounds(120, 6, 0, 0);
    LabelCropAssimPeriod.Font.Style = ui::fsBold;
    Title(PanelAssimilatesConsidered, 180, 6, "days of each season", "jours de chaque saison");
    TransferPanel.SetBounds(16, 44, 900, 400);
    Row(TransferPanel, 12,
        "Storage at the end of the season:", "Stockage en fin de saison:", LabelDaysStorage, 330);
    LabelAssimPeriod.SetBounds(460, 12, 0, 0);
    Row(TransferPanel, 36, "Storage from:", "Stockage du:", LabelDayTransfer, 330);
    Title(TransferPanel, 520, 36, "to", "au");
    LabelDayN.SetBounds(560, 36, 0, 0);
    Title(TransferPanel, 460, 60, "Season from:", "Saison du:");
    LabelDay1.SetBounds(560, 60, 0, 0);
    Row(TransferPanel, 60, "Stored on the last day:", "Stocké le dernier jour:", LabelStoredEnd, 330);
    Row(TransferPanel, 84,
        "Mobilized in the next season:", "Mobilisé la saison suivante:", LabelAssimMobilized, 330);
    Row(TransferPanel, 116,
        "Biomass in the storage period:", "Biomasse de la période de stockage:", LabelAssimTot, 330);
    Row(TransferPanel, 140, "Stored in the root system:", "Stocké dans les racines:", LabelAssimStored, 330);
    Row(TransferPanel, 164,
        "Available in the next season:", "Disponible la saison suivante:", LabelAssimNextSeason, 330);
    Row(TransferPanel, 188, "Share to the roots:", "Part aux racines:", LabelAssimRoot, 330);
    Row(TransferPanel, 212, "Share to the canopy:", "Part à la couverture:", LabelAssimCC, 330);
    ImageStorageExponential.SetBounds(16, 250, 420, 140);
    ImageAssimMobilized.SetBounds(464, 250, 420, 140);
    // Both pictures of a pair get the same bounds, since they are alternatives: an open arrow when
    // assimilates flow, a blocked one when they do not. ShowAssimilateTransfer switches between
    // them.
    for (ui::Image* image : {&ImageStorage, &ImageNotOUT})
        image->SetBounds(464, 180, 40, 24);
    for (ui::Image* image : {&ImageMobilized, &ImageNotIN})
        image->SetBounds(680, 180, 40, 24);
    // The four arrows do not depend on the crop, so drawing them once here is enough; later only
    // their visibility changes. The images must already have their size when they are drawn.
    crop_plots::DrawFlowArrow(ImageStorage, ui::clGreen);
    crop_plots::DrawFlowArrow(ImageMobilized, ui::clGreen);
    crop_plots::DrawBlockedFlowArrow(ImageNotOUT);
    crop_plots::DrawBlockedFlowArrow(ImageNotIN);
    ShapeRootIn.SetBounds(508, 180, 160, 24);
    LabelRootIn.SetBounds(516, 184, 0, 0);
    Say(LabelRootIn, "into the roots", "vers les racines");
    ShapeCCout.SetBounds(724, 180, 160, 24);
    LabelCCout.SetBounds(732, 184, 0, 0);
    Say(LabelCCout, "out to the canopy", "vers la couverture");
    GroupBoxExcessBis.SetBounds(480, 36, 430, 56);
    Say(GroupBoxExcessBis, " Excess of potential fruits ", " Excès de fruits potentiels ");
    LabelExcessBis.SetBounds(16, 26, 0, 0);
    LabelfExcessBis.SetBounds(200, 26, 0, 0);
    Say(LabelCO2warning, "WARNING: for [CO2] above 550 ppm", "ATTENTION: pour la [CO2] au-dessus de 550 ppm");
}

// Connects the choice between the two relations and the choice of the CO2 range to the page. The
// radio buttons only show or hide PanelCO2, which needs no redrawing, whereas a new range
// recalculates the chart, its axis labels and the reference line.
void TCropDisplayBase::WireProduction() {
    OnClickDo(RadioTrB, [this] { PanelCO2.Visible = false; });
    OnClickDo(RadioWPCO2, [this] {
        PanelCO2.Visible = true;
        // The legend explains the biomass chart, so it closes when the CO2 relation is chosen. The
        // handler of RadioTrB does not open it again.
        GroupBoxLegend.Visible = false;
    });
    OnChangeDo(ComboBoxCO2max, [this] { ShowCropWaterProductivity(); });
}

// The water productivity of the crop and its reference harvest index; the relation beside the biomass
// chart starts as transpiration against biomass, over the lower CO2 range.
void TCropDisplayBase::ShowProductionParameters() {
    const rep_Crop& c = crop_;
    LabelWPgram.SetCaption(R(c.WPStar, 6, 1) + " g/m2 ");
    // FormatInt pads the number to six characters, and Trim takes the padding off so that the
    // percentage reads as part of the sentence.
    LabelWPyPr.SetCaption(" " + rt::Trim(rt::FormatInt(c.WPYieldFormation, 6)) +
                          LangText(" % of WP* ", " % de WP* "));
    // At 100 % the productivity during yield formation equals WP*, so the box would only repeat
    // the value beside it.
    GroupBoxWPy.Visible = c.WPYieldFormation < 100;
    const std::string sink = rt::Trim(rt::FormatInt(c.CO2SinkStrength, 6));
    LabelWPadapted.SetCaption(sink + " %");
    LabelPerf.SetCaption("- " + sink + LangText(" % sink strength", " % force puits"));
    // The sink strength and its curve are shown for a WP* below 35 g/m2 only; a crop at exactly 35
    // no longer shows them. All four controls take the result of the one comparison.
    AdaptedBox.Visible = ShapePerf1.Visible = ShapePerf2.Visible = LabelPerf.Visible = c.WPStar < 35;
    fullSinkLegend_->Visible = ShapePerf2.Visible;
    // Must come before the chart is drawn, because ShowCropWaterProductivity takes its range from
    // this index.
    ComboBoxCO2max.SetItemIndex(0);
    Guarded([this] { ShowCropWaterProductivity(); });
    RadioTrB.SetChecked(true);
    // Set here as well as in the click handler of RadioTrB, so the starting state does not depend
    // on whether checking a radio button from code runs that handler.
    PanelCO2.Visible = false;
    LabelHIbis.SetCaption(" " + rt::Trim(rt::FormatInt(c.HIo, 6)) + " % ");
}

// Fills the derived productivity values and redraws both charts from the crop and the selected CO2
// range. It serves the first display as well as each change of ComboBoxCO2max, so everything that
// depends on the range has to be set here and not in the layout.
void TCropDisplayBase::ShowCropWaterProductivity() {
    const rep_Crop& c = crop_;
    // One g/m2 is 0.01 ton/ha, hence the division: a WP* of 15 g/m2 is shown as 0.150 ton/ha per
    // mm.
    LabelWPton.SetCaption(" " + R(c.WPStar / 100, 7, 3));
    // WPYieldFormation is a percentage of WP*: 15 g/m2 at 60 % gives 9.0 g/m2.
    LabelWPy.SetCaption(R(c.WPStar * c.WPYieldFormation / 100.0, 6, 1) + " g/m2");
    PlotWaterProductivity(ChartWP, CanopyCycleOf(c),
                          {.LF = c.DaysToFloweringStart, .WPstar = c.WPStar, .WPy = c.WPYieldFormation});
    // An index of -1, with nothing selected, also falls into the lower range.
    const bool high = ComboBoxCO2max.ItemIndex() > 0;
    const int upper = high ? 800 : 550;
    // The captions are chosen to lie at one fifth and four fifths of either axis: 350 and 500
    // between 300 and 550, 400 and 700 between 300 and 800. The loop at the end reads them back as
    // numbers, so they must stay bare whole numbers.
    Labelppm1.SetCaption(high ? "400" : "350");
    Labelppm4.SetCaption(high ? "700" : "500");
    PanelWarningCO2.Visible = high;
    PlotWPAdaptation(ChartWPCO2, 300, upper, c.WPStar, c.CO2SinkStrength);
    // Both arguments are counted from 300 ppm, where the axis starts, so the line moves to the
    // left when the wider range is chosen. The caption is then hung on the line's right side,
    // which is why the line has to be placed first.
    ShapeRefCO2.Left = ChartWPCO2.Left + AxisPixel(ReferenceCO2 - 300, upper - 300, ChartWPCO2.Width);
    LabelProd13.Left = ShapeRefCO2.Left + ShapeRefCO2.Width + 2;
    // Each axis label under its concentration.
    for (ui::Label* l : {&Labelppm1, &Labelppm4})
        l->Left = ChartWPCO2.Left +
                  AxisPixel(rt::StrToInt(l->Caption()) - 300, upper - 300, ChartWPCO2.Width) - l->Width / 2;
}

// Corrects the length of the build-up, derives the daily increase from it, and then draws the
// curve with its marks and warnings. It is more than a display: the corrected HIBuildUpDays and,
// for an annual crop, HIDailyIncrease are written back to crop_, and labels on the flowering and
// calendar pages follow.
void TCropDisplayBase::DisplayHarvestIndexBuildUp() {
    rep_Crop& c = crop_;
    const int F = c.DaysToFloweringStart, L = c.FloweringDays, M = c.DaysToMaturity;
    // The build-up lies between the flowering the excess fruits need and the days left to maturity.
    int B = c.HIBuildUpDays;
    // The fruits needed set early when there is an excess of flowers, so the shortest build-up is
    // the flowering length divided by this factor: 12 days of flowering with a factor of 1.5 give
    // at least 8 days.
    const double excess = FruitExcessFactor(c.PotentialFruitExcess);
    // An excess of -100 % or less would leave no flowers to divide by.
    const int low = excess > 0.01 ? RoundInt(L / excess) : L;
    // The limit set by maturity is applied last and therefore wins when the two conflict. With
    // flowering on day 70, maturity on day 100, a minimum of 40 and a build-up of 20 days, B first
    // becomes 40 and then 30.
    if (B < low || B > M - F) {
        if (B < low) B = low;
        if (B > M - F) B = M - F;
        c.HIBuildUpDays = B;
    }
    if (!perennial_) {
        // Testing B first keeps the division from a zero or negative length, which occurs when
        // maturity falls on or before flowering. Otherwise the reference is spread evenly: 48 %
        // over 40 days gives 1.2 % per day. A perennial crop keeps the daily increase it already
        // has.
        if (B > 0 && c.HIo / static_cast<double>(B) <= 100) {
            c.HIDailyIncrease = c.HIo / static_cast<double>(B);
        } else {
            // An increase of 100 % per day with a build-up of 0 days stands for a harvest index
            // that does not grow gradually. The marks below rely on this value: above 99 they
            // treat the linear phase as absent.
            c.HIDailyIncrease = 100;
            B = 0;
            c.HIBuildUpDays = 0;
        }
        LabelYDuration.SetCaption(N(B, 6) + Days());    // the flowering page
        LMaturityLabel.SetCaption(" " + N(B, 6) + " "); // the calendar page
    }
    // In degree-day mode the stage lengths have to follow the corrected number of days before the
    // cycle is read for the plot.
    if (!c.CalendarDaysMode) RecomputeStageGDD();
    // The axis runs to 20 times n percent, so n also scales the reference line further down, where
    // it is a divisor and must not be 0. With n = 3 the labels read 15, 30, 45 and 60 %.
    const int n = HarvestIndexAxisSteps(c.HIo);
    LabelHI1.SetCaption(rt::FormatInt(5 * n, 5) + " %");
    LabelHI2.SetCaption(rt::FormatInt(10 * n, 5) + " %");
    LabelHI3.SetCaption(rt::FormatInt(15 * n, 5) + " %");
    LabelHI4.SetCaption(rt::FormatInt(20 * n, 5) + " %");
    rep_EffectStress none;
    // The plot reports the harvest index it reaches through this variable. Starting it at HIo
    // means that no shortfall is announced unless the plot finds one.
    int endPixel = 0, reached = c.HIo;
    Guarded([&] {
        PlotHIBuildUp(ChartHI, c.FirstCropDay, Cycle(crop_), Temperatures(),
                      {.LF = F, .HIo = c.HIo, .dHI = c.HIDailyIncrease, .PlantingMethod = c.PlantingMethod},
                      none, endPixel, reached);
    });
    // The build-up starts slowly and turns linear: the marks split it where the model turns it.
    const int range = Cycle(crop_).L1234 - F;
    const int lag = HILagPhasePixels(c.HIo, c.HIDailyIncrease, range, ChartHI.Width);
    // The length of the build-up in pixels is the days needed at the daily rate, set against the
    // days from flowering to the end of the cycle. For 48 % at 1.2 % per day that is 40 days; in a
    // range of 50 days they cover four fifths of the chart, 664 of its 830 pixels. An empty range
    // or an immediate build-up gives 0.
    const int built = c.HIDailyIncrease > 0 && c.HIDailyIncrease <= 99 && range > 0
                          ? AxisPixel(RoundInt(c.HIo / c.HIDailyIncrease), range, ChartHI.Width)
                          : 0;
    // The extra pixel keeps the red mark visible without a lag phase. The next three placements
    // build on this width, so their order cannot be changed.
    ShapeLagPhase1.Width = lag + 1;
    ShapeLagPhase2.Left = ShapeLagPhase1.Left + ShapeLagPhase1.Width;
    // The blue mark takes what is left of the build-up after the lag phase, cut off at the chart's
    // end and at least one pixel wide: 664 pixels built with a lag of 200 leave 464.
    ShapeLagPhase2.Width = std::max(1, std::min(built, ChartHI.Width) - lag);
    ShapeLineLagPhase.Left = ShapeLagPhase2.Left - 1;
    // The text starts halfway along the lag phase but at least 100 pixels before the chart's right
    // edge, so that a long lag phase does not push it out.
    LabelLagPhase.Left = std::min(ShapeLagPhase1.Left + lag / 2, ChartHI.Left + ChartHI.Width - 100);
    const bool short_ = reached < c.HIo;
    LabelHIWarning.Visible = short_;
    LabelHIfinal.Visible = short_;
    // Turns the reference into a height on the axis: for 48 % on an axis to 60 % the line lies (1
    // - 0.8) x 300 - 1 = 59 pixels below the chart's top. The -1 centres the two-pixel line, and
    // the clamp keeps it inside the chart when the reference equals the axis end.
    ShapeHI.Top = ChartHI.Top + std::clamp(RoundInt((1.0 - c.HIo / (20.0 * n)) * ChartHI.Height) - 1, 0,
                                           ChartHI.Height - ShapeHI.Height);
    // The reference HI over its line at the chart's right end, where the build-up falls short of it.
    LabelHI.SetCaption(" " + rt::Trim(rt::FormatInt(c.HIo, 6)));
    LabelHI.Left = ChartHI.Left + ChartHI.Width + 2;
    LabelHI.Top = ShapeHI.Top - LabelHI.Height / 2;
    LabelHIref.SetCaption(LabelHI.Caption() + " %");
    LabelHIref.Left = ChartHI.Left + ChartHI.Width - LabelHIref.Width - 4;
    LabelHIref.Top = std::max(ChartHI.Top + 1, ShapeHI.Top - LabelHIref.Height - 1);
    // Reads LabelHIfinal.Visible, so it may only be called once the shortfall has been decided
    // above.
    ShowHIShortfall();
    if (short_)
        LabelHIfinal.SetCaption(
            LangText("maxium HI that can be reached =", "maximum HI pouvant être atteint =") +
            rt::FormatInt(reached, 3) + " %");
    // The allowable increase is relative to the reference: 15 % on top of 48 % passes 55.2 to
    // HarvestIndexOfYield, whose result is rounded. The perennial window has no row for it.
    if (!perennial_)
        LabelHIx.SetCaption(N(RoundInt(HarvestIndexOfYield((1 + c.HIAllowableIncrease / 100.0) * c.HIo)), 6) +
                            " %");
    // Comes after the shortfall, because a harvest before flowering replaces that warning with its
    // own message. Maturity on the very day of flowering is not early; it counts as 0 days in the
    // other branch.
    if (M - F < 0) {
        LabelHIWarning.Visible = false;
        LabelToEarlyHarvested.Visible = true;
        if (c.CropKind == CropKindFruitGrain) {
            LabelHIharvest.SetCaption(LangText(" harvested before flowering ", " récolté avant floraison "));
            LabelToEarlyHarvested.SetCaption(
                LangText("Harvested before flowering", "Récolté avant floraison"));
        } else if (c.CropKind == CropKindRootTuber) {
            LabelHIharvest.SetCaption(LangText(" harvested before start yield formation ",
                                               " récolté avant début formation de rendement "));
            LabelToEarlyHarvested.SetCaption(LangText("Harvested before start yield formation",
                                                      "Récolté avant début formation de rendement"));
        }
    } else {
        LabelToEarlyHarvested.Visible = false;
        const bool leafy = c.CropKind == CropKindLeafy;
        LabelHIharvest.SetCaption(" " + rt::FormatInt(M - F, 4) +
                                  (leafy ? LangText(" days to harvest ", " jours jusqu'à la récolte ")
                                         : LangText(" days to maturity ", " jours jusqu'à la maturité ")));
    }
}

// Shows the reference line and its label only when the curve falls short, the full parameter set
// is selected and, for a perennial crop, DisplaySeason is at most 1. It takes the shortfall from
// the state of LabelHIfinal, so it can run again after a change of the other conditions without a
// new plot.
void TCropDisplayBase::ShowHIShortfall() {
    ShapeHI.Visible = LabelHIfinal.Visible && RadioAllParam.Checked() && (!perennial_ || DisplaySeason <= 1);
    LabelHIref.Visible = ShapeHI.Visible;
}

// A dry matter content of -9 means not specified and brings up the panel that says so. Otherwise
// the water content is the remainder to 100 %: 90 % dry matter leaves 10 % water, and the gauge is
// filled to the dry matter share.
void TCropDisplayBase::FillDryMatter() {
    const int dm = crop_.FreshYieldDryMatter;
    PanelNoDryMatter.Visible = dm == -9;
    GroupBoxDCM.Visible = dm != -9;
    if (dm != -9) {
        LabelDryMatterSpec.SetCaption(rt::FormatInt(dm, 6));
        LabelWaterContent.SetCaption(rt::FormatInt(100 - dm, 6));
        GaugeFYield.SetProgress(dm);
    } else {
        LabelDMnotYes.SetCaption(LangText("not specified ", "pas spécifée "));
    }
}

// Works down a chain in which each result feeds the next: mean CO2, adjusted WP*, summed
// transpiration, biomass, harvest index, dry yield and fresh yield. The variables filled inside
// the guarded steps get a usable start value first (the reference CO2, 0, or HIo), so the order of
// the steps matters as much as those values.
void TCropDisplayBase::ShowYieldPotential() {
    const rep_Crop& c = crop_;
    // The last day is included in the cycle, hence the -1: a crop of 100 days starting on day
    // number 1000 ends on 1099.
    const int D1 = c.FirstCropDay, M = c.DaysToMaturity, E = c.DaysToEmergence, Dn = D1 + M - 1;
    LabelFileCli.SetCaption(ShownFileName(ClimFile));
    int day, month, year;
    DayNumberToDate(D1, day, month, year);
    // The caption names a year only if the first day carries a real one and the climate is tied to
    // it; a season without years has no concentration of its own to name.
    LabelWpadjCO2.SetCaption(
        !WithoutYears(year) && ClimateLinkedToYear()
            ? LangText(" adjusted to CO2 concentration (year: ",
                       " ajustée à la concentration de CO2 (année: ") +
                  rt::FormatInt(year, 4) + ")"
            : LangText(" not adjusted to CO2 concentration", " pas ajustée à la concentration de CO2"));
    // Counted from emergence and not from the first day of the crop, so it is shorter than the
    // span between the two dates shown above by the days to emergence.
    LabelLengthGCycle.SetCaption(" " + rt::FormatInt(M - E, 6) + LangText(" days ", " jours "));
    PanelGDD.Visible = !c.CalendarDaysMode;
    LabelCycleDay1.SetCaption(rt::Trim(DayNumberToText(D1)));
    LabelCycleDayN.SetCaption(rt::Trim(DayNumberToText(Dn)));
    LabelCycleDay1bis.SetCaption(" " + LabelCycleDay1.Caption());
    // Copies the pixels of ChartCC, shrunk to the smaller image, so the canopy chart must be drawn
    // before this method runs or the copy shows an outdated canopy.
    ImageCopyCC.Canvas.CopyRect({0, 0, ImageCopyCC.Width, ImageCopyCC.Height}, ChartCC.Canvas,
                                {0, 0, ChartCC.Width, ChartCC.Height});
    double CO2 = ReferenceCO2;
    Guarded([&] { CO2 = MeanCO2OfDaysInUse(D1, Dn); });
    LabelCO2mean.SetCaption(R(CO2, 8, 2) + " ppm");
    // The factor expresses how far the concentration raises or lowers WP*: a factor of 1.1 turns
    // 15 g/m2 into 16.5. The simulation below uses this adjusted value, not the crop's reference.
    const double WPadj = CO2WaterProductivityFactor(c.CO2SinkStrength, CO2, c.WPStar) * c.WPStar;
    LabelWPadj.SetCaption(
        LangText(" Biomass water productivity (", " Productivité de l'eau de la biomasse (") +
        rt::FormatReal(WPadj, 4, 1) + " g/m2) ");
    LabelWPref.SetCaption(LangText(" WP*(reference) = ", " WP*(de référence) = ") +
                          rt::FormatReal(c.WPStar, 4, 1) +
                          LangText(" g/m2 at year 2000", " g/m2 à l'an 2000"));
    LabelSumTr.SetCaption(LangText("Sum(Tr/ETo) =", "Somme(Tr/ETo) ="));
    LabelKc.SetCaption("= " + rt::FormatReal(c.KcTrx, 5, 2));
    LabelAgeing2.SetCaption(LangText("ageing (", "veillissement (") +
                            rt::FormatReal(c.KcAgeingDecline, 6, 2) + LangText(" %/day) ", " %/jour) "));
    double sumTr = 0;
    // Needs the mean CO2 found above, as the concentration is one of the inputs of the
    // transpiration sum. The sum then goes both to the caption and into the trial season.
    Guarded([&] { sumTr = SumKcTrOverCycle(Cycle(crop_), CropTranspirationOf(c), Temperatures(), CO2); });
    LabelTrETo.SetCaption(rt::FormatReal(sumTr, 5, 2));
    bool free = true;
    Guarded([&] {
        PlotDailyColdStress(ImageColdStressBis,
                            {.FirstDay = D1, .LastDay = Dn, .NoTemperatureFile = NoTemperatureFile()},
                            Temperatures(), c.TranspirationGDDMin, free);
    });
    PanelNoColdTranpStressBis.Visible = free;
    GroupBoxColdStress.Visible = !free;
    double Bpot = 0;
    Guarded([&] {
        const TrialCrop crop = TrialCropOf(c, CO2, cycle_);
        TrialSeasonInput in;
        // TrialSeasonInput and TrialCrop share these three base types, so each cast copies a whole
        // group of fields at once. A field added to one of the bases is carried over by itself,
        // whereas a field of TrialSeasonInput alone needs its own line below.
        static_cast<CanopyCycle&>(in) = crop;
        static_cast<CropTranspiration&>(in) = crop;
        static_cast<GrowingTemperatures&>(in) = crop;
        // The lengths to full canopy under soil fertility stress are set to the crop's own
        // lengths, so the trial season grows without such stress, as the details panel says.
        in.L12SF = crop.L12;
        in.GDDL12SF = crop.GDDL12;
        in.Lflow = crop.Lflow;
        in.WPy = crop.WPy;
        in.WP = WPadj;
        in.CO2 = CO2;
        in.SumKcTr = sumTr;
        // Fills the last two inputs, tHI and tSwitch, and so has to come before the simulation
        // that reads them.
        HITiming(c.CropKind, c.HIo, c.HIDailyIncrease, c.FloweringDeterminancy, in.tHI, in.tSwitch);
        Bpot = SimulateBiomassTest(in, CycleTemperaturesOf(crop, M));
    });
    // The biomass is kept in g/m2 and divided by 100 for display: 2000 g/m2 is 20.0 ton/ha.
    LabelBpot.SetCaption(rt::FormatReal(Bpot / 100, 4, 1));
    PanelWPdrop.Visible = c.WPYieldFormation < 100;
    // The days of yield formation, from the start of flowering (or of yield formation) to maturity.
    const int LF = std::clamp(c.DaysToFloweringStart, 0, std::max(M, 0));
    // The bar needs at least one day between flowering and maturity, besides a productivity that
    // drops at all.
    ShapeWPdrop.Visible = PanelWPdrop.Visible && M > LF;
    // The cycle length is the axis here, so it must not be 0. For a cycle of 120 days with
    // flowering on day 70, the bar starts about 187 pixels into the 320-pixel copy and is about
    // 133 wide.
    if (M > 0)
        PlaceOnChart(ShapeWPdrop, ImageCopyCC, AxisPixel(LF, M, ImageCopyCC.Width),
                     AxisPixel(M - LF, M, ImageCopyCC.Width));
    LabelWPdrop1.SetCaption(LangText(" During yield formation,", " Pendant formation du rendement,"));
    LabelWPdrop2.SetCaption(LangText(" WP drops ", " WP diminue ") +
                            rt::FormatInt(100 - c.WPYieldFormation, 4) + " % ");
    // The reference stands for all crops except an annual fruit or grain crop, whose index may
    // change through cold or heat during pollination.
    double HI = c.HIo;
    bool cold = false, heat = false;
    // Hidden at the start of each display, because the branch below only ever switches it on;
    // without this the mark of a previous crop would remain.
    ShapeRedCH.Visible = false;
    for (ui::Shape* s : {&ShapeCH1, &ShapeCH2, &ShapeCH3})
        s->Visible = c.CropKind == CropKindFruitGrain && !perennial_;
    if (c.CropKind == CropKindFruitGrain && !perennial_)
        Guarded([&] {
            const PollinationResult p =
                CropPollinationHI(c, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax, cycle_);
            HI = p.HI;
            cold = p.ColdStress;
            heat = p.HeatStress;
        });
    LabelHIrefChart.SetCaption(LangText(" Reference Harvest Index (", " Indice de récolte de référence (") +
                               rt::FormatInt(c.HIo, 4) + " %) ");
    LabelHItris.SetCaption(LangText(" Harvest Index (", " Indice de récolte (") + rt::FormatReal(HI, 4, 1) +
                           " %) ");
    if (c.CropKind == CropKindFruitGrain && !perennial_) {
        std::string t = LangText(" no temperature stress affecting pollination ",
                                 " pollinisation pas affectée par la température");
        // Compares to a thousandth of a percent, so that rounding in the pollination result is not
        // taken for stress: 47.9996 against 48 gives 48000 on both sides.
        if (rt::Round(1000 * HI) != 1000LL * c.HIo) {
            ShapeRedCH.Visible = true;
            if (cold)
                t = LangText(" cold stress affecting pollination ", " pollinisation affectée par le froid ");
            // Tested after the cold, so the heat message is the one shown when both occurred.
            if (heat)
                t = LangText(" heat stress affecting pollination ",
                             " pollinisation affectée par la chaleur ");
        }
        LabelCHStress.SetCaption(t);
    } else {
        LabelCHStress.SetCaption("");
    }
    // The first 100 turns the percentage into a fraction, the second turns g/m2 into ton/ha: 48 %
    // of 2000 g/m2 gives 9.6 ton/ha.
    const double Ydry = HI / 100 * Bpot / 100;
    LabelYdry.SetCaption(rt::FormatReal(Ydry, 4, 1));
    // Only a positive content can be divided by. With 90 % dry matter, 9.6 ton/ha of dry yield
    // becomes 9.6 / 0.9, shown as 10.7 ton/ha fresh.
    if (c.FreshYieldDryMatter != -9 && c.FreshYieldDryMatter > 0) {
        LabelDryMatterBis.SetCaption(LangText(" Dry matter content (", " Teneur en matière sèche (") +
                                     rt::FormatInt(c.FreshYieldDryMatter, 4) + " %) ");
        LabelYfresh.SetCaption(rt::FormatReal(Ydry / (c.FreshYieldDryMatter / 100.0), 4, 1));
    } else {
        LabelDryMatterBis.SetCaption(
            LangText(" Dry matter content (not specified) ", " Teneur en matière sèche (non précisée) "));
        LabelYfresh.SetCaption("...");
    }
    // The details panel repeats the finished captions instead of formatting the values again, so
    // both places show the same digits. It must therefore follow the three results.
    LabelBpotbis.SetCaption(LabelBpot.Caption());
    LabelYdrybis.SetCaption(LabelYdry.Caption());
    LabelYfreshbis.SetCaption(LabelYfresh.Caption());
    // The same division for a single ton: at 90 % dry matter it gives 1.11 ton of fresh yield.
    LabelFYieldRatio.SetCaption(
        c.FreshYieldDryMatter > 0
            ? LangText("1 ton of dry yield makes ", "1 tonne de rendement sec donne ") +
                  R(100.0 / c.FreshYieldDryMatter, 8, 2) +
                  LangText(" ton of fresh yield", " tonne de rendement frais")
            : std::string(LangText("Dry matter content not specified: no fresh yield",
                                   "Teneur en matière sèche non précisée: pas de rendement frais")));
}

// Shows how much of the biomass of the storage period goes to the roots and how much of that
// returns to the canopy in the next season. The values are filled even when the transfer is not
// considered; the panel holding them is simply hidden then.
void TCropDisplayBase::ShowAssimilateTransfer() {
    const rep_Crop& c = crop_;
    const rep_AssimilateTransfer& t = c.AssimilateTransfer;
    LabelTransferAssim.SetCaption(t.Considered ? LangText("Considered ", "Considéré ")
                                               : LangText("Not considered ", "Pas considéré "));
    TransferPanel.Visible = t.Considered;
    ShapeAssimConsidered.Visible = t.Considered;
    PanelAssimilatesConsidered.Visible = t.Considered;
    const int P = t.StorageDays, D1 = c.FirstCropDay, DN = D1 + c.DaysToMaturity - 1;
    LabelCropAssimPeriod.SetCaption(rt::FormatInt(P, 6));
    LabelDaysStorage.SetCaption(" " + N(P) + LangText(" days ", " jours "));
    // The share of the storage period in the cycle, with 0 for a cycle without days so that
    // nothing is divided by 0.
    LabelAssimPeriod.SetCaption(" " + R(c.DaysToMaturity > 0 ? 100.0 * P / c.DaysToMaturity : 0, 6, 0) +
                                LangText(" % of crop cycle", " % du cycle"));
    LabelDay1.SetCaption(DayNumberToText(D1));
    LabelDayN.SetCaption(DayNumberToText(DN));
    // The storage period includes the last day of the cycle: with 40 days ending on day number
    // 1099 it starts on 1060.
    LabelDayTransfer.SetCaption(DayNumberToText(DN - P + 1));
    LabelStoredEnd.SetCaption(N(t.StoredPercent, 6) + " %");
    LabelAssimMobilized.SetCaption(N(t.MobilizedPercent, 6) + " %");
    TransferBiomass B;
    Guarded([&] { B = TransferBiomassOf(c, cycle_); });
    const double T = B.Produced, S = B.Stored;
    // Already in ton/ha, unlike T and S, which are still in g/m2: 400 g/m2 stored with 80 %
    // mobilized gives 4 x 0.8 = 3.2 ton/ha. The caption below therefore divides the other two by
    // 100 but not this one.
    const double M = S / 100 * t.MobilizedPercent / 100;
    LabelAssimTot.SetCaption(R(T / 100, 6, 1) + LangText(" ton/ha", " tonne/ha"));
    LabelAssimStored.SetCaption(R(S / 100, 6, 1) + LangText(" ton/ha", " tonne/ha"));
    LabelAssimNextSeason.SetCaption(R(M, 6, 1) + LangText(" ton/ha", " tonne/ha"));
    // The two shares are parts of the biomass produced in the storage period and add up to 100 %
    // before rounding: 400 stored out of 1000 is 40 % to the roots and 60 % to the canopy. Without
    // any production they stay blank, as there is nothing to divide by.
    LabelAssimRoot.SetCaption(T > 0 ? R(100 * S / T, 6, 0) + " %" : "");
    LabelAssimCC.SetCaption(T > 0 ? R(100 * (T - S) / T, 6, 0) + " %" : "");
    ImageStorageExponential.Visible = T > 0;
    ImageAssimMobilized.Visible = M > 0;
    // Colours a box and its text as a pair, since white text is only readable on the green of an
    // active flow and navy only on the plain background.
    auto flow = [](ui::Shape& shape, ui::Label& label, bool on) {
        shape.Brush.Color = on ? ui::clGreen : ui::clBtnFace;
        shape.Pen.Color = on ? ui::clGreen : ui::clNavy;
        label.Font.Color = on ? ui::clWhite : ui::clNavy;
    };
    flow(ShapeRootIn, LabelRootIn, S > 0);
    flow(ShapeCCout, LabelCCout, M > 0);
    // The tests of each pair are opposites, so one arrow of the two lying on the same spot is
    // visible. A flow that is considered but amounts to 0 shows as blocked.
    ImageStorage.Visible = S > 0;
    ImageNotOUT.Visible = S <= 0;
    ImageMobilized.Visible = M > 0;
    ImageNotIN.Visible = M <= 0;
    // Both curves are drawn from the percentages alone, while their visibility above depends on
    // the biomass; a hidden image is still kept up to date.
    PlotAssimilateStorage(ImageStorageExponential, t.StoredPercent);
    PlotAssimilateMobilisation(ImageAssimMobilized, t.StoredPercent, t.MobilizedPercent);
}
