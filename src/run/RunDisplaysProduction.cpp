// The run window's production page: the biomass, the stresses of the day and of the season, the harvest
// index and its adjustments of a crop that is not a forage crop, and the assimilates moved and the
// harvests of a forage crop.
#include "run/RunDisplays.h"

#include "engine/SeasonRunner.h"
#include "run/RunDisplaysCommon.h"
#include "run/RunPlots.h"
#include "run/RunWindow.h"

#include <algorithm>
#include <cmath>

using namespace run_displays;

// Lays out the page once for every kind of crop. Several controls share the same place on purpose,
// and the methods that show the day's values choose which is visible. Texts that depend on the
// language are left to SetProductionCaptions.
void TRunDisplays::BuildProduction() {
    GroupBoxB.SetBounds(8, 8, 380, 128);
    // The values stand right, leaving the titles the room of the longer French ones.
    auto row = [](ui::Label& title, ui::Control& value, int top) {
        title.SetBounds(10, top + 3, 0, 0);
        value.SetBounds(296, top, 70, 21);
    };
    row(LabelBact, EditBioAct, 18);
    row(LabelBpot, EditBioUnlim, 40);
    row(LabelRatio, EditBPratio, 62);
    LabelHIo.SetBounds(10, 87, 0, 0);
    LabelHImax.SetBounds(296, 87, 70, 14);
    LabelHImax.AutoSize = false;
    LabelHImax.Alignment = ui::taRightJustify;
    row(LabelWPYSTitle, EditWPYS, 104);
    // These boxes only show results, so they take no typing and are passed over by the tab key.
    for (ui::Edit* e : {&EditBioAct, &EditBioUnlim, &EditBPratio, &EditWPYS}) {
        e->ReadOnly = true;
        e->TabStop = false;
    }
    StressBox.SetBounds(8, 140, 380, 164);
    // Clear of the frame's top line.
    LabelStrDay.SetBounds(230, 18, 0, 0);
    LabelStrSeason.SetBounds(310, 18, 0, 0);
    LabelStrWater.SetBounds(10, 34, 0, 0);
    LabelStrWater.Font.Style = ui::fsBold;
    static const char* const waterRows[3] = {"LabelLeaf", "LabelStomata", "LabelSenescence"};
    // Rows 0 to 2 are the water stresses, with names of their own and indented titles; the others
    // are numbered. The same order is used for the titles in SetProductionCaptions and the values
    // in ShowStressLabels.
    for (int i = 0; i < static_cast<int>(Stresses.size()); ++i) {
        StressRow& st = Stresses[i];
        const std::string n = rt::IntToStr(i + 1);
        st.Title = std::make_unique<ui::Label>(&StressBox, i < 3 ? waterRows[i] : "LabelStress" + n);
        st.Day = std::make_unique<ui::Label>(&StressBox, "LabelStressDay" + n);
        st.Season = std::make_unique<ui::Label>(&StressBox, "LabelStressSeason" + n);
        // Seven rows of 16 run from 50 to 146, which just fits the box of 164.
        const int top = 50 + 16 * i;
        if (i < 3) {
            // The water stresses' dots lead to their values: as wide as the room before the day column.
            st.Title->SetBounds(16, top, 210, 14);
            st.Title->AutoSize = false;
        } else {
            st.Title->SetBounds(10, top, 0, 0);
        }
        st.Day->SetBounds(230, top, 0, 0);
        st.Season->SetBounds(310, top, 0, 0);
        st.Day->Font.Style = ui::fsBold;
        st.Season->Font.Style = ui::fsBold;
        // Values of every simulated day: measured when shown, not at each day of a run.
        st.Day->MeasureLater = st.Season->MeasureLater = true;
    }
    GroupBoxCycle.SetBounds(8, 306, 380, 54);
    LabelL1.SetBounds(10, 20, 0, 0);
    // The row of dots leads the eye to the days; it ends where they begin.
    LabelL2.SetBounds(10, 37, 296, 14);
    LabelL2.AutoSize = false;
    LabelDaysS.SetBounds(308, 37, 0, 0);
    LabelDaysS.Font.Style = ui::fsBold;
    LabelDaysS.Font.Color = ui::clNavy;
    LabelDaysS.MeasureLater = true; // a count of every simulated day
    GroupBoxHI.SetBounds(400, 8, 440, 352);
    auto hiRow = [](ui::Label& title, ui::Control& value, int top) {
        title.SetBounds(10, top + 3, 0, 0);
        value.SetBounds(330, top, 48, 21);
    };
    // The panel holds the values taken on the day flowering starts. ShowHarvestIndex makes it
    // visible on that day, and its marks follow it.
    PanelBMrelAF.SetBounds(6, 18, 428, 52);
    PanelBMrelAF.BevelOuter = ui::bvNone;
    LabelBMrelAF.SetBounds(4, 5, 0, 0);
    EditBMrelAF.SetBounds(324, 2, 48, 21);
    LabelBPratioAF.SetBounds(4, 31, 0, 0);
    EditBPratioAF.SetBounds(324, 28, 48, 21);
    hiRow(LabelHIBEFTitle, EditHIBEF, 76);
    LabelMCBEF.SetBounds(384, 79, 0, 0);
    LabelNoCCa.SetBounds(10, 100, 0, 0);
    LabelNoCCb.SetBounds(10, 114, 0, 0);
    hiRow(LabelHIATTitle, EditHIAT, 132);
    LabelHIDM.SetBounds(308, 135, 0, 0);
    hiRow(LabelHITimesTitle, EditHITimes1, 158);
    // The total adjustment is shown twice on one row: as a percentage in the first box and as a
    // factor here.
    EditHITimes2.SetBounds(384, 158, 48, 21);
    LabelMCTOT.SetBounds(10, 182, 0, 0);
    PanelPol.SetBounds(6, 200, 428, 46);
    PanelPol.BevelOuter = ui::bvNone;
    LabelPolTitle.SetBounds(4, 4, 0, 0);
    LabelHImaxAdjusted.SetBounds(324, 4, 48, 14);
    LabelHImaxAdjusted.AutoSize = false;
    LabelHImaxAdjusted.Alignment = ui::taRightJustify;
    LabelDegreePol.SetBounds(4, 24, 0, 0);
    LabelLimPol.SetBounds(200, 24, 0, 0);
    LabelLimPol.Font.Color = ui::clRed;
    hiRow(LabelHImaxTitle, EditHImax1, 250);
    EditHImax2.SetBounds(384, 250, 48, 21);
    LabelFIL.SetBounds(10, 276, 0, 0);
    LabelFIL.Font.Style = ui::fsBold;
    LabelCCthresholdTitle.SetBounds(200, 276, 0, 0);
    LabelCCthreshold.SetBounds(330, 276, 48, 14);
    LabelCCthreshold.AutoSize = false;
    LabelCCthreshold.Alignment = ui::taRightJustify;
    PanelUnCC.SetBounds(6, 292, 428, 22);
    PanelUnCC.BevelOuter = ui::bvNone;
    LabelUnCC.SetBounds(4, 4, 0, 0);
    LabelUnCC.Font.Color = ui::clRed;
    LabelAlfa.SetBounds(324, 4, 48, 14);
    LabelAlfa.AutoSize = false;
    LabelAlfa.Alignment = ui::taRightJustify;
    LabelHIadjTitle.SetBounds(10, 324, 0, 0);
    LabelHIadjTitle.Font.Style = ui::fsBold;
    LabelHIadj.SetBounds(330, 324, 48, 14);
    LabelHIadj.AutoSize = false;
    LabelHIadj.Alignment = ui::taRightJustify;
    LabelHIadj.Font.Style = ui::fsBold;
    for (ui::Edit* e : {&EditBMrelAF, &EditBPratioAF, &EditHIBEF, &EditHIAT, &EditHITimes1, &EditHITimes2,
                        &EditHImax1, &EditHImax2}) {
        e->ReadOnly = true;
        e->TabStop = false;
    }
    // This box starts at 816 while the harvest-index box reaches to 840, so the two overlap and
    // are not meant to be visible together.
    GroupBoxTransfer.SetBounds(816, 8, 196, 200);
    LabelAssimAction.SetBounds(10, 22, 0, 0);
    LabelAssimAction.Font.Style = ui::fsBold;
    EditAssimkg.SetBounds(10, 42, 70, 21);
    LabelAssimUnit.SetBounds(86, 45, 0, 0);
    LabelTransfer2.SetBounds(10, 68, 180, 30);
    LabelTransfer2.AutoSize = false;
    LabelTransfer2.WordWrap = true;
    LabelSumBinTitle.SetBounds(10, 104, 0, 0);
    EditSumBin.SetBounds(10, 120, 90, 21);
    LabelSumBoutTitle.SetBounds(10, 148, 0, 0);
    EditSumBout.SetBounds(10, 164, 90, 21);
    for (ui::Edit* e : {&EditAssimkg, &EditSumBin, &EditSumBout}) {
        e->ReadOnly = true;
        e->TabStop = false;
    }
    // The three pictures lie on one another, and ShowAssimilateTransfer keeps one of them visible.
    for (ui::Image* i : {&ImageBin, &ImageBout, &ImageNoTransfer})
        i->SetBounds(140, 12, 48, 54);
    // The pictures are drawn once, and later only shown or hidden. Their bounds must be set
    // before, since the drawing takes its size from the image.
    DrawTransferPicture(ImageBin, TransferWay::Up);
    DrawTransferPicture(ImageBout, TransferWay::Down);
    DrawTransferPicture(ImageNoTransfer, TransferWay::None);
    ImageBin.Visible = ImageBout.Visible = false;
    // This panel covers the place of most of the harvest-index box, for the harvests of a forage
    // crop.
    PanelBlank.SetBounds(398, 6, 414, 356);
    PanelBlank.BevelOuter = ui::bvNone;
    GroupBoxBCut.SetBounds(0, 0, 414, 356);
    GroupBoxBCut.BevelOuter = ui::bvLowered;
    GroupBoxPlotHarvest.SetBounds(3, 2, 408, 352);
    LabelCut1.SetBounds(10, 23, 0, 0);
    RadioBHarvest.SetBounds(100, 22, 96, 17);
    RadioYHarvest.SetBounds(200, 22, 96, 17);
    ComboBoxYieldBis.SetBounds(300, 20, 96, 21);
    ComboBoxYieldBis.Style = ui::csDropDownList;
    // A first list that SetProductionCaptions replaces. The order counts: index 1 is read as
    // fresh, any other as dry.
    ComboBoxYieldBis.Items = {"dry", "fresh"};
    LabelTitleBiomassCuts.SetBounds(10, 50, 0, 0);
    LabelTitleYieldCuts.SetBounds(10, 50, 0, 0);
    // The biomass and yield plots have the same bounds, as have their titles above.
    // PlotHarvestsOfRun shows one pair and hides the other.
    PanelBHarvest.SetBounds(50, 70, 348, 220);
    PanelBHarvest.BevelOuter = ui::bvNone;
    ImageBHarvest.SetBounds(0, 0, 348, 220);
    PanelYHarvest.SetBounds(50, 70, 348, 220);
    PanelYHarvest.BevelOuter = ui::bvNone;
    ImageYHarvest.SetBounds(0, 0, 348, 220);
    for (int k = 0; k < 4; ++k) {
        HarvestAxis[k] =
            std::make_unique<ui::Label>(&GroupBoxPlotHarvest, "LabelHarvestAxis" + rt::IntToStr(k + 1));
        // The labels stand at the quarters of the 220 high plot, counted from below: k = 0 lies at
        // 70 + 165 - 1 = 234 and k = 3, the top of the axis, at 69.
        HarvestAxis[k]->SetBounds(4, 70 + R(220 * (1.0 - (k + 1) / 4.0)) - 1, 42, 14);
        HarvestAxis[k]->AutoSize = false;
        HarvestAxis[k]->Alignment = ui::taRightJustify;
    }
    ImageHarvestEvents.SetBounds(50, 296, 348, 22);
    LabelHE.SetBounds(50, 324, 0, 0);
    // The marks stand in the margins of the harvest-index box, beside the panels they go with.
    auto mark = [](ui::Shape& s, int left, int top, int height, ui::TColor colour) {
        s.SetBounds(left, top, 3, height);
        s.Brush.Color = colour;
        s.Pen.Color = colour;
        s.Visible = false;
    };
    // The marks start hidden and take their visibility from their panels at the end of
    // ShowHarvestIndex.
    mark(ShapeRB1, 2, 20, 48, ui::clNavy);
    mark(ShapeRB2, 435, 20, 48, ui::clNavy);
    mark(ShapePol, 2, 202, 42, ui::clNavy);
    mark(ShapeUnCC1, 2, 292, 22, ui::clRed);
    mark(ShapeUnCC2, 435, 292, 22, ui::clRed);
    // Right of the harvest index, below the assimilates of a forage crop: the day the values are of, the
    // run, and the salinity of the root zone.
    DayOUTbis.SetBounds(848, 216, 0, 0);
    DayOUTbis.Font.Style = ui::fsBold;
    DayOUTbis.Font.Color = ui::clNavy;
    DayOUTbis.MeasureLater = true; // a date of every simulated day
    MultiplePanelBis.SetBounds(846, 234, 166, 24);
    MultiplePanelBis.BevelOuter = ui::bvNone;
    MultiplePanelBis.Alignment = ui::taLeftJustify;
    LabelSimRunBis.SetBounds(2, 5, 0, 0);
    LabelSimRunBis.Font.Style = ui::fsBold;
    LabelSimRunBis.Font.Color = ui::clNavy;
    PanelSaltZrBis.SetBounds(846, 262, 166, 80);
    LabelZrECeBis.SetBounds(10, 25, 0, 0);
    ReadOnly(EditZrECeBis, 52, 22, 64);
    LabelZrECswBis.SetBounds(10, 51, 0, 0);
    ReadOnly(EditZrECswBis, 52, 48, 64);
    LabelZrUnitBis.SetBounds(122, 38, 0, 0);
    // Hidden at the start; nothing in this method decides when salinity is to be shown.
    PanelSaltZrBis.Visible = false;
    RadioBHarvest.OnClick = [this](ui::Control& s) { RadioBHarvestClick(s); };
    RadioYHarvest.OnClick = [this](ui::Control& s) { RadioYHarvestClick(s); };
    ComboBoxYieldBis.OnChange = [this](ui::Control& s) { ComboBoxYieldBisChange(s); };
}

// Writes the texts in the chosen language. Some also depend on the crop and the field management,
// so they have to be written again when these change, not only when the language does.
void TRunDisplays::SetProductionCaptions() {
    // With a weed cover of 1 or more the biomass is named as the crop's, to set it apart from that
    // of the weeds.
    const bool weeds = FieldManagement.WeedCoverClosure >= 1;
    TabSheetHI.SetCaption(LangText(" Production  ", " Production  "));
    GroupBoxB.SetCaption(weeds ? LangText(" Crop biomass ", " Biomasse culture ")
                               : LangText(" Biomass ", "Biomasse "));
    LabelBact.SetCaption(LangText("actual (ton/ha)", "actuelle (tonne/ha)"));
    LabelBpot.SetCaption(LangText("without stresses (ton/ha)", "sans stress (tonne/ha)"));
    LabelRatio.SetCaption(LangText("relative (%)", "relative (%)"));
    LabelHIo.SetCaption(LangText("reference harvest index (%)", "indice de récolte de référence (%)"));
    LabelWPYSTitle.SetCaption(LangText("ET water productivity (kg yield per m3 ET)",
                                       "Productivité de l'eau (kg(rendement) par m3 ET)"));
    GroupBoxHI.SetCaption(LangText(" Harvest index ", " Indice de récolte "));
    // The start of flowering of a root or tuber crop is the start of tuber formation.
    const std::string flowering = Crop.CropKind == CropKindRootTuber
                                      ? LangText("at start tuber formation", "à la formation du tubercule")
                                      : LangText("at start flowering period", "au début de la floraison");
    LabelBMrelAF.SetCaption(LangText("biomass (% of potential) ", "biomasse (% du potentiel) ") + flowering);
    LabelBPratioAF.SetCaption(LangText("relative biomass (%) ", "biomasse relative (%) ") + flowering);
    GroupBoxCycle.SetCaption(LangText(" Crop cycle ", " Cycle de culture "));
    LabelL1.SetCaption(LangText("days with green canopy", "jours avec couvert vert"));
    // The dots lead to the number of days, so each variant has its own count of them to end at
    // about the same place.
    if (Crop.PlantingMethod == PlantingTransplanted)
        LabelL2.SetCaption(LangText(" (starting from transplanting):..................",
                                    " (à partir du repiquage):........................."));
    else if (Crop.PlantingMethod == PlantingRegrowth)
        LabelL2.SetCaption(LangText(" (starting from regrowth):.......................",
                                    " (à partir de la repousse):......................."));
    else
        LabelL2.SetCaption(LangText(" (starting from germination):....................",
                                    " (à partir de la germination):...................."));
    LabelCCthresholdTitle.SetCaption(LangText("canopy threshold (%)", "seuil de couvert (%)"));
    LabelCCthreshold.SetCaption(rt::IntToStr(ProgramSettings.CCThresholdHI));
    // Before a run there is no runner, and the count is then shown as 0 days.
    ShowDaysLabel(w_.Runner() ? w_.Runner()->Season().DaysWithCanopy : 0);
    LabelHIBEFTitle.SetCaption(LangText("adjustment before flowering (%)", "ajustement avant floraison (%)"));
    LabelNoCCa.SetCaption(
        LangText("no harvest index: too little biomass", "pas d'indice de récolte: trop peu de biomasse"));
    LabelNoCCb.SetCaption(LangText("before the start of flowering", "avant le début de la floraison"));
    LabelHIATTitle.SetCaption(LangText("adjustment during yield formation (%)",
                                       "ajustement pendant la formation du rendement (%)"));
    LabelHITimesTitle.SetCaption(LangText("total adjustment (%, factor)", "ajustement total (%, facteur)"));
    LabelPolTitle.SetCaption(
        LangText("harvest index after pollination (%)", "indice de récolte après pollinisation (%)"));
    LabelLimPol.SetCaption(LangText("pollination limited", "pollinisation limitée"));
    LabelHImaxTitle.SetCaption(LangText("harvest index reached (%)", "indice de récolte atteint (%)"));
    LabelFIL.SetCaption(LangText("yield formation", "formation du rendement"));
    LabelUnCC.SetCaption(
        LangText("too little green canopy: HI stays at (%)", "couvert vert trop faible: IR reste à (%)"));
    LabelHIadjTitle.SetCaption(LangText("adjusted harvest index (%)", "indice de récolte ajusté (%)"));
    PanelSaltZrBis.SetCaption(LangText(" Root zone ", " Zone racinaire "));
    LabelZrECeBis.SetCaption("ECe");
    LabelZrECswBis.SetCaption("ECsw");
    LabelZrUnitBis.SetCaption("dS/m");
    GroupBoxTransfer.SetCaption(LangText(" Assimilates ", " Assimilats "));
    LabelAssimUnit.SetCaption("kg/ha");
    LabelSumBinTitle.SetCaption(LangText("remobilized (ton/ha)", "remobilisés (tonne/ha)"));
    LabelSumBoutTitle.SetCaption(LangText("stored (ton/ha)", "stockés (tonne/ha)"));
    StressBox.SetCaption(LangText(" Stresses ", " Stress "));
    LabelStrDay.SetCaption(LangText("day", "jour"));
    LabelStrSeason.SetCaption(LangText("season", "saison"));
    LabelStrWater.SetCaption(LangText(" water stresses ", " stress hydrique "));
    // The order must match the arrays day and mean in ShowStressLabels, which fill the same rows
    // by index.
    const Item stressNames[7] = {{"canopy expansion........................................",
                                  "expansion.............................................."},
                                 {"stomatal closure.......................................",
                                  "fermeture stomatique..................................."},
                                 {"early senescence .......", "sénescence précoce......"},
                                 {"cold (transpiration)", "froid (transpiration)"},
                                 {"soil salinity", "salinité du sol"},
                                 {"weeds (relative cover)", "mauvaises herbes (couverture)"},
                                 {"soil fertility", "fertilité du sol"}};
    for (size_t i = 0; i < Stresses.size(); ++i)
        Stresses[i].Title->SetCaption(LangText(stressNames[i].en, stressNames[i].fr));
    GroupBoxPlotHarvest.SetCaption(LangText(" Harvests ", " Récoltes "));
    LabelCut1.SetCaption(LangText("Biomass/Yield", ""));
    RadioBHarvest.SetCaption(LangText("Biomass", "Biomasse"));
    RadioYHarvest.SetCaption(LangText("Yield", "Rendement"));
    {
        // Replacing the items can lose the selection, so the index is kept and put back. The yield
        // title below reads it again, and would otherwise fall back to dry. The items come from
        // ComboBoxYield, which must have its texts in the new language by then.
        const int index = ComboBoxYieldBis.ItemIndex();
        ComboBoxYieldBis.Items = ComboBoxYield.Items;
        ComboBoxYieldBis.SetItemIndex(index);
    }
    LabelTitleBiomassCuts.SetCaption(
        LangText("Harvested dry Biomass (ton/ha)", "Biomasse sèche récoltée (tonne/ha)"));
    LabelTitleYieldCuts.SetCaption(
        ComboBoxYieldBis.ItemIndex() == 1
            ? LangText("Harvested fresh Yield (ton/ha)", "Rendement frais récolté (tonne/ha)")
            : LangText("Harvested dry Yield (ton/ha)", "Rendement sec récolté (tonne/ha)"));
    LabelHE.SetCaption(LangText("Cutting number", "Numéro de la coupe"));
}

// Kept in one place because ShowStressLabels compares shown texts with it to choose a colour.
std::string NoStressText() {
    return LangText("none", "aucun");
}

std::string StressPercentText(double x) {
    // A negative value marks a stress that could not be worked out: -9 gives "X". Values within
    // 0.0001 of zero count as no stress, so rounding noise is not shown as a percentage; 25.0
    // gives "25 %".
    if (x < -0.0001) return "X";
    if (x <= 0.0001) return NoStressText();
    return rt::Trim(rt::FormatReal(x, 5, 0)) + " %";
}

// Writes the day's stress and the season mean on each row, and the count of days with canopy. A
// value shows red when there is stress and navy when there is none or it is unknown.
void TRunDisplays::ShowStressLabels(const SeasonRunner& runner, double ColdStress, double SaltStress) {
    const rep_CanopyRunState& cs = runner.Canopy();
    const rep_RunSeasonValues& season = runner.Season();
    // Without a green canopy, or without a valid previous day, the day column is hidden.
    const bool canopy = CanopyCover > 0.0 && previousDayValid_;
    // The closure is the part of the potential transpiration that was lost: 3 mm out of a possible
    // 4 gives 25 %. With no potential transpiration the division is avoided, and -9 becomes "X".
    const double stomata = DayTrx > 0 ? (1.0 - DayTr / DayTrx) * 100.0 : -9.0;
    const double day[6] = {cs.StressLeafExpansion,
                           stomata,
                           cs.StressSenescence,
                           ColdStress,
                           SaltStress,
                           runner.Biomass().WeedRelativeCover};
    // Entry 2 only fills the place of early senescence and is skipped in the loop. The last entry
    // has no counterpart in the day array, which is why that one is shorter.
    const double mean[7] = {season.MeanExpStress,
                            season.MeanStoStress,
                            -1.0,
                            season.MeanColdStress,
                            season.MeanSaltStress,
                            season.MeanWeedStress,
                            static_cast<double>(FieldManagement.FertilityStress)};
    ShowDaysLabel(season.DaysWithCanopy);
    // The day's stresses are those of a green canopy; the crop cycle is counted from its first day.
    if (canopy) GroupBoxCycle.Visible = true;
    LabelStrDay.Visible = canopy;
    for (StressRow& st : Stresses)
        st.Day->Visible = canopy;
    for (size_t i = 0; i < Stresses.size(); ++i) {
        StressRow& st = Stresses[i];
        // Soil fertility, row 6, has no value of the day, and day[6] would lie outside the array.
        if (i < 6) {
            st.Day->SetCaption(StressPercentText(canopy ? day[i] : 0.0));
            // The colour is chosen from the text written, so it agrees with what is read in either
            // language. "X" is not a stress and stays navy.
            st.Day->Font.Color = st.Day->Caption() == StressPercentText(0.0) || st.Day->Caption() == "X"
                                     ? ui::clNavy
                                     : ui::clRed;
        }
        // The season mean of early senescence is not kept.
        if (i == 2) continue;
        // The mean is rounded before it is judged: 0.4 becomes 0 and shows as none in navy, while
        // 0.6 shows as 1 % in red.
        const long long m = rt::Round(mean[i]);
        // The fertility stress is the field's, not a mean: it is written as the field management gives it.
        st.Season->SetCaption(m == 0 ? StressPercentText(0.0) : (i == 6 ? " " : "") + rt::IntToStr(m) + " %");
        st.Season->Font.Color = m == 0 ? ui::clNavy : ui::clRed;
    }
}

void TRunDisplays::ShowDaysLabel(int n) {
    // A negative count is shown as 0.
    LabelDaysS.SetCaption(" " + rt::IntToStr(std::max(n, 0)) + LangText(" days", " jours"));
}

// Shows the running totals of the season. It has to come before ShowHarvestIndex for the same day,
// because that method copies the ratio from the text written here.
void TRunDisplays::ShowBiomass() {
    const rep_SeasonTotals& s = SeasonTotals;
    EditBioAct.SetText(Real(s[SeasonSum::Biomass], 8, 3));
    EditBioUnlim.SetText(Real(s[SeasonSum::ReferenceBiomass], 8, 3));
    // The ratio is left empty while the reference biomass is zero: 6 ton against 8 gives 75, but
    // nothing can be said at the start of the season.
    EditBPratio.SetText(
        s[SeasonSum::ReferenceBiomass] > 0
            ? rt::FormatInt(rt::Round(100.0 * s[SeasonSum::Biomass] / s[SeasonSum::ReferenceBiomass]), 5)
            : "");
    const double water = s[SeasonSum::Transpiration] + s[SeasonSum::CropEvaporation];
    // The yield in ton becomes kg, and each mm of water is 10 m3 on a hectare: 5 ton with 400 mm
    // gives 5000 / 4000 = 1.25 kg per m3. Without water or yield it shows zero.
    EditWPYS.SetText(Real(
        water > 0 && s[SeasonSum::Yield] > 0 ? s[SeasonSum::Yield] * 1000.0 / (10.0 * water) : 0.0, 5, 2));
}

// Follows the harvest index through the season: the state at flowering, the adjustments before and
// after it, the limit set by pollination, and the index that results. The factors come from the
// runner; this method only combines them for display.
void TRunDisplays::ShowHarvestIndex(const SeasonRunner& runner) {
    const rep_BiomassRunState& b = runner.Biomass();
    const rep_SeasonTotals& s = SeasonTotals;
    // A delay in development, such as a late germination, moves the start of flowering by the same
    // number of days.
    const int flowering = Simulation.DevelopmentDelay + Crop.FirstCropDay + Crop.DaysToFloweringStart;
    const int today = runner.CurrentDayNr() - 1; // the day just simulated
    // These two values are caught on one day only and then stand for the rest of the season. The
    // equality matters: with a later day included they would go on changing.
    if (today == flowering) {
        EditBMrelAF.SetText(
            s[SeasonSum::PotentialBiomass] > 0
                ? rt::FormatInt(std::min<long long>(100, rt::Round(100.0 * s[SeasonSum::Biomass] /
                                                                   s[SeasonSum::PotentialBiomass])),
                                5)
                : "");
        // Copied from the text of ShowBiomass, so it is the ratio of the same day.
        EditBPratioAF.SetText(EditBPratio.Text());
        PanelBMrelAF.Visible = true;
    }
    LabelMCBEF.SetCaption("max. +" + rt::IntToStr(Crop.HIIncreaseBeforeFlowering));
    LabelMCTOT.SetCaption(
        LangText("allowable maximum increase (%): ", "augmentation maximale permise (%): ") +
        rt::FormatInt(Crop.HIAllowableIncrease, 3));

    const double F1 = b.PreFloweringHIFactor, F2 = b.YieldFormationHIFactor;
    // A negative factor means that the adjustment before flowering is not settled yet; the boxes
    // that depend on it then stay empty instead of showing a false decrease.
    const bool known = F1 > -0.1;
    LabelNoCCa.Visible = LabelNoCCb.Visible = false;
    if (!known) {
        EditHIBEF.SetText("");
    } else {
        // The factor becomes a percentage of change: 1.05 gives 5. A result of -1 is still
        // accepted, but 0.90 gives -10, which shows as XXX together with the two lines on too
        // little biomass.
        const long long v = rt::Round(100.0 * F1 - 100.0);
        EditHIBEF.SetText(v >= -1 ? rt::FormatInt(v, 6) : "  XXX");
        LabelNoCCa.Visible = LabelNoCCb.Visible = v < -1;
    }
    const long long during = rt::Round(100.0 * F2 - 100.0);
    EditHIAT.SetText(known ? rt::FormatInt(during, 6) : "");
    // The plus sign is written for zero and above; a negative number brings its own sign.
    LabelHIDM.SetCaption(during < 0 ? "      " : " + ");
    LabelHIDM.Font.Color = during == 0 ? ui::clNavy : (during > 0 ? ui::clGreen : ui::clRed);
    // The two factors work together, but their product may not pass the allowed increase: 1.05 x
    // 1.12 = 1.176, which an allowed 15 % brings down to 1.15. The boxes then show 1.15 and 15.
    const double HIadj = std::min(F1 * F2, 1.0 + Crop.HIAllowableIncrease / 100.0);
    // The limit lies just under 1, so a product that misses 1 by rounding alone is not shown in
    // red.
    const ui::TColor colour = HIadj < 0.999 ? ui::clRed : ui::clNavy;
    EditHITimes1.Font.Color = EditHITimes2.Font.Color = colour;
    EditHITimes2.SetText(known ? Real(HIadj, 6, 2) : "");
    EditHITimes1.SetText(known ? rt::FormatInt(rt::Round(100.0 * HIadj - 100.0), 6) : "");

    const bool floweringBegun = today >= flowering;
    // Failed pollination caps the index: a day value of 42 with a limit of 38 gives 38.
    const double reached = std::min(b.DayHI, b.PollinationHI);
    // A negative index of the day means that there is none yet, and the boxes are emptied rather
    // than left with values of an earlier day.
    if (b.DayHI > -0.1) {
        LabelHImaxAdjusted.SetCaption(Real(b.PollinationHI, 6, 1));
        EditHImax1.SetText(Real(reached, 6, 1));
        EditHImax2.SetText(Real(reached, 6, 1));
        // The pollination panel is for fruit and grain crops only, and only from the first day of
        // flowering.
        PanelPol.Visible = Crop.CropKind == CropKindFruitGrain && floweringBegun;
    } else {
        LabelHImaxAdjusted.SetCaption("");
        EditHImax1.SetText("");
        EditHImax2.SetText("");
        PanelPol.Visible = false;
    }
    // The limit as a share of the reference index: 36 out of 48 gives 75. A crop without a
    // reference index gives 0 instead of a division by zero.
    const long long degree = Crop.HIo > 0 ? rt::Round(100.0 * b.PollinationHI / Crop.HIo) : 0;
    LabelDegreePol.SetCaption(LangText("pollination (% of reference): ", "pollinisation (% de référence): ") +
                              rt::FormatInt(degree, 3));
    // Whether pollination was limited is judged only after the flowering days have passed, since
    // the limit may still rise before that. While flowering goes on the label keeps its state, and
    // without the panel it is hidden.
    if (PanelPol.Visible && today >= flowering + Crop.FloweringDays)
        LabelLimPol.Visible = degree <= 99;
    else if (!PanelPol.Visible)
        LabelLimPol.Visible = false;

    // The length of yield formation is the time the reference index takes at its daily increase:
    // 50 at 1.25 a day gives 40 days. A zero increase gives no length.
    const int formationDays =
        Crop.HIDailyIncrease > 0 ? static_cast<int>(rt::Round(Crop.HIo / Crop.HIDailyIncrease)) : 0;
    // Both ends count, so the first and the last day of formation still show the label.
    LabelFIL.Visible = today >= flowering && today <= flowering + formationDays;
    // The largest cover of the season is the crop's own; the canopy that it kept decides, as the model's
    // harvest index does, whether the index may grow.
    PanelUnCC.Visible = LabelFIL.Visible && 100.0 * CanopyCover < ProgramSettings.CCThresholdHI &&
                        b.DayHI < b.PollinationHI && Crop.CCxReached > 0 && Crop.CCxReached > CanopyCover;
    // Written only while the panel shows, with the index at which growth has stopped.
    if (PanelUnCC.Visible) LabelAlfa.SetCaption(Real(b.DayHI, 6, 1));
    // The final index is the index reached times the total adjustment: 40 x 1.15 gives 46.0.
    LabelHIadj.SetCaption(b.DayHI > -0.1 ? rt::Trim(Real(std::fabs(HIadj * reached), 6, 1)) : "");
    // The marks copy their panels last, after every change of visibility above.
    ShapeRB1.Visible = ShapeRB2.Visible = PanelBMrelAF.Visible;
    ShapePol.Visible = PanelPol.Visible;
    ShapeUnCC1.Visible = ShapeUnCC2.Visible = PanelUnCC.Visible;
}

// A shoot above the soil line, the below-ground organ under it, and an arrow the way the assimilates go.
void TRunDisplays::DrawTransferPicture(ui::Image& image, TransferWay way) {
    // The old picture is cleared so that the image can be drawn again without traces of the former
    // one.
    image.Picture.Clear();
    ui::TCanvas& c = image.Canvas;
    // The soil line lies halfway: for the images of 54 high it is at 27. The drawing otherwise
    // uses fixed positions across, so a narrower image would cut off the arrow at 34.
    const int w = image.Width, h = image.Height, soil = h / 2;
    c.Brush.Color = ui::clWhite;
    c.FillRect({0, 0, w, h});
    c.Brush.Color = ui::RGB(168, 131, 75); // soil
    c.FillRect({0, soil, w, h});
    c.Pen.Color = ui::clGreen;
    c.Pen.Width = 2;
    c.Polyline({{12, soil}, {12, 8}});
    c.Polyline({{12, 18}, {5, 11}});
    c.Polyline({{12, 14}, {19, 7}});
    c.Pen.Width = 1;
    c.Pen.Color = ui::clMaroon;
    c.Brush.Color = ui::RGB(159, 95, 63);
    c.Ellipse(4, soil + 6, 21, h - 5);
    c.Pen.Color = way == TransferWay::None ? ui::clGray : ui::clNavy;
    c.Brush.Color = c.Pen.Color;
    const int x = 34, top = 8, bottom = h - 8;
    // No transfer is a grey cross on the soil line. It returns here, because the arrow below is
    // only for the two directions.
    if (way == TransferWay::None) {
        c.Pen.Width = 2;
        c.Polyline({{x - 7, soil - 7}, {x + 7, soil + 7}});
        c.Polyline({{x - 7, soil + 7}, {x + 7, soil - 7}});
        c.Pen.Width = 1;
        return;
    }
    c.Pen.Width = 3;
    // The shaft stops 6 short of each end, so that the tip of the arrowhead stays sharp; the wider
    // head covers the end of the shaft.
    c.Polyline({{x, top + 6}, {x, bottom - 6}});
    c.Pen.Width = 1;
    if (way == TransferWay::Up)
        c.Polygon({{x, top}, {x - 6, top + 9}, {x + 6, top + 9}});
    else
        c.Polygon({{x, bottom}, {x - 6, bottom - 9}, {x + 6, bottom - 9}});
}

// Mobilising comes first in both the pictures and the texts: if both flags were set, the page
// would show remobilisation throughout.
void TRunDisplays::ShowAssimilateTransfer(const rep_BiomassRunState& b) {
    ImageBin.Visible = b.MobilisingAssimilates;
    ImageBout.Visible = !b.MobilisingAssimilates && b.StoringAssimilates;
    ImageNoTransfer.Visible = !ImageBin.Visible && !ImageBout.Visible;
    if (b.MobilisingAssimilates) {
        // The day's amount is in ton and shown in kg, being small: 0.025 ton gives 25. The season
        // totals below stay in ton.
        EditAssimkg.SetText(rt::FormatInt(rt::Round(b.DayBin * 1000.0), 6));
        LabelAssimAction.SetCaption(LangText("remobilization", "remobilisation"));
        LabelTransfer2.SetCaption(
            LangText("remobilized from below-ground organs", "remobilisés des organes souterrains"));
    } else if (b.StoringAssimilates) {
        EditAssimkg.SetText(rt::FormatInt(rt::Round(b.DayBout * 1000.0), 6));
        LabelAssimAction.SetCaption(LangText("storage", "stockage"));
        LabelTransfer2.SetCaption(
            LangText("stored in below-ground organs", "stockés dans les organes souterrains"));
    } else {
        EditAssimkg.SetText(rt::FormatInt(0, 6));
        LabelAssimAction.SetCaption(LangText("no transfer", "aucun transfert"));
        LabelTransfer2.SetCaption(LangText("from/to below-ground organs", "des/aux organes souterrains"));
    }
    // The two totals have different sources: the remobilized one is in the state of the run, the
    // stored one in the simulation settings.
    EditSumBin.SetText(Real(b.SeasonBin, 8, 3));
    EditSumBout.SetText(Real(Simulation.Storage.StoredBiomass, 8, 3));
}

// Called with the number of cuts so far. It keeps this and the run number in members, because the
// radio buttons and the list later draw the same plots without a runner at hand.
void TRunDisplays::CuttingMade(const SeasonRunner& runner, int NrCut) {
    nrCut_ = NrCut;
    // The run number is read from the text used for the outputs; a text that holds no number
    // counts as run 1.
    runNumber_ = rt::ParseInt(rt::Trim(runner.Outputs().RunText)).value_or(1);
    DrawCutNumberStrip(ImageHarvestEvents, NrCut);
    GroupBoxPlotHarvest.Visible = true;
    LabelHE.Visible = false;
    PlotHarvestsOfRun();
}

// Draws the biomass and yield of the harvests made so far and shows the one chosen. Each change of
// choice comes through here, so the titles, the panels and the axis stay in step.
void TRunDisplays::PlotHarvestsOfRun() {
    LabelTitleYieldCuts.SetCaption(
        ComboBoxYieldBis.ItemIndex() == 1
            ? LangText("Harvested fresh Yield (ton/ha)", "Rendement frais récolté (tonne/ha)")
            : LangText("Harvested dry Yield (ton/ha)", "Rendement sec récolté (tonne/ha)"));
    // The title is brought up to date even without a harvest, but there is nothing to plot before
    // the first cut.
    if (nrCut_ < 1) return;
    std::array<std::string, 4> biomass, yield;
    // Both plots are drawn at each call, each with its own four axis texts; the choice made below
    // decides only which one is seen.
    PlotHarvests(true, true, ImageBHarvest, runNumber_, nrCut_, biomass);
    PlotHarvests(false, ComboBoxYieldBis.ItemIndex() != 1, ImageYHarvest, runNumber_, nrCut_, yield);
    const bool showYield = RadioYHarvest.Checked();
    PanelYHarvest.Visible = showYield;
    PanelBHarvest.Visible = !showYield;
    LabelTitleYieldCuts.Visible = showYield;
    LabelTitleBiomassCuts.Visible = !showYield;
    // The two plots share one set of axis labels, so these must be rewritten with every switch.
    for (int k = 0; k < 4; ++k)
        HarvestAxis[k]->SetCaption(showYield ? yield[k] : biomass[k]);
}

void TRunDisplays::RadioBHarvestClick(ui::Control&) {
    PlotHarvestsOfRun();
}

void TRunDisplays::RadioYHarvestClick(ui::Control&) {
    PlotHarvestsOfRun();
}

void TRunDisplays::ComboBoxYieldBisChange(ui::Control&) {
    // Choosing dry or fresh only makes sense for the yield, so it is selected first;
    // PlotHarvestsOfRun reads this button to decide what to show.
    RadioYHarvest.SetChecked(true);
    PlotHarvestsOfRun();
}
