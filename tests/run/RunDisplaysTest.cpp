// The plots, gauges and panels of the run window as a user sees and changes them: the captions and lists in
// both languages, the selections (parameter, scales, threshold line, salinity list, run-result parameters)
// and what they change, the day plots against the run's output files, and the run's results unchanged by
// any display choice.
#include "run/RunDisplays.h"
#include "RunDisplaysFixture.h"
#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CropDisplay.h"
#include "engine/GroundwaterOfDay.h"
#include "engine/ReferenceSeasons.h"
#include "engine/RunEnvironment.h"
#include "engine/SeasonRunner.h"
#include "engine/Simul.h"
#include "initial_conditions/windows/DisplayIniChar.h"
#include "project_files/ProjectLoading.h"
#include "run/EngineForms.h"
#include "run/RunPlots.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/DisplayList.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

using run_displays_test::HasText;
using run_displays_test::LoadLateGermination;
using run_displays_test::RunDisplays;

TEST_F(RunDisplays, CaptionsAndListsInBothLanguages) {
    struct Case {
        int language;
        const char* tabContinuum;
        const char* tabProfile;
        const char* tabSalt;
        const char* tabParam;
        const char* tabRun;
        const char* rain;   // ComboPlotWaBal 14
        const char* bout;   // ComboPlotCrop 11
        const char* ecgw;   // ComboPlotSalt 10
        const char* weeds;  // ComboPlotStress 5
        const char* select; // ParamButton, Button1Run
        const char* scalePar;
        const char* scaleTr;
        const char* list;  // BitBtnSalt
        const char* fresh; // ComboBoxYield 1
        // The stop point and the viewers of the window.
        const char* toEnd;
        const char* runNr;
        const char* advance;
        const char* days;
        const char* toDate;
        const char* harvests;
        const char* irrigations;
        // Titles and lists that must read word for word.
        const char* exitTitle;  // LabelX1
        const char* stepTo;     // StepToLabel, before the date
        const char* water;      // LabelStrWater
        const char* leaf;       // LabelLeaf, with its dots
        const char* senescence; // LabelSenescence
        const char* wp;         // the water productivity's title and the last result of a run
        const char* firstRun;   // the first result of a run
        const char* cut1;       // LabelCut1
        const char* climate;    // BitBtnClimateFiles
        const char* tr;         // the transpiration plot of a crop without weeds
        const char* saltUp;     // GroupBoxSaltCR: all the salt the groundwater gives
    };
    const Case cases[] = {
        {0,
         " Climate-Crop-Soil water  ",
         " Soil water profile  ",
         " Soil salinity ",
         " Climate and Water balance  ",
         " Totals Run  ",
         "Rainfall (cumulative)",
         "Stored biomass in below-ground organs",
         "EC of groundwater table",
         "Weed infestation (relative cover of weeds)",
         "Select parameter",
         "Scale",
         "Scale",
         "List",
         "fresh",
         "to end of simulation  ",
         "        run Nr",
         " advance ",
         "  days ",
         "to date ",
         "Harvest events",
         "Irrigation events",
         "Exit simulation run",
         " to ",
         " water stresses ",
         "canopy expansion........................................",
         "early senescence .......",
         "ET water productivity (kg yield per m3 ET)",
         "Rainfall",
         "Biomass/Yield",
         "Climate files",
         " Crop transpiration ",
         "up (from groundwater)"},
        {1,
         " Climat-Culture-Eau du sol ",
         " Profil d'eau ",
         " Salinité ",
         " Climat et Bilan hydrique ",
         " Totaux simulations ",
         "Précipitations (cumulatives)",
         "Biomasse stockée dans les organes souterrains",
         "CE de la nappe phréatique",
         "Infestation mauvaises herbes (couverture relative)",
         "Sélection du paramètre",
         "Échelle",
         "Echelle",
         "Valeurs",
         "frais",
         "fin de la simulation",
         "         Nr",
         " avance ",
         "  jours",
         "à la date",
         "Récoltes",
         "Applications d'irrigation",
         "Sortie de simulation",
         " à ",
         " stress hydrique ",
         "expansion..............................................",
         "sénescence précoce......",
         "Productivité de l'eau (kg(rendement) par m3 ET)",
         "Precipitations",
         "",
         "Fichiers de climat",
         " Transpiration de la culture ",
         "remontée de la nappe"},
    };
    SelectExampleProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language = c.language;
        test::RunInWindow(user, [&c](TRunMenu& r) {
            const TRunDisplays& d = r.Displays;
            EXPECT_EQ(d.TabSheetContinuum.Caption(), c.tabContinuum);
            EXPECT_EQ(d.TabSheetProfile.Caption(), c.tabProfile);
            EXPECT_EQ(d.TabSheetSalt.Caption(), c.tabSalt);
            EXPECT_EQ(d.TabSheetParam.Caption(), c.tabParam);
            EXPECT_EQ(d.TabSheetRun.Caption(), c.tabRun);
            EXPECT_TRUE(d.TabSheetRun.TabVisible) << "a project of three runs";
            ASSERT_EQ(d.ComboPlotWaBal.Items.size(), 21u);
            ASSERT_EQ(d.ComboPlotCrop.Items.size(), 12u);
            ASSERT_EQ(d.ComboPlotSalt.Items.size(), 11u);
            ASSERT_EQ(d.ComboPlotStress.Items.size(), 6u);
            EXPECT_EQ(d.ComboPlotWaBal.Items[14], c.rain);
            EXPECT_EQ(d.ComboPlotCrop.Items[11], c.bout);
            EXPECT_EQ(d.ComboPlotSalt.Items[10], c.ecgw);
            EXPECT_EQ(d.ComboPlotStress.Items[5], c.weeds);
            EXPECT_EQ(d.ParamButton.Caption(), c.select);
            EXPECT_EQ(d.RunPlots[0].Button->Caption(), c.select);
            EXPECT_EQ(d.ScaleButtonPar.Caption(), c.scalePar);
            EXPECT_EQ(d.ScaleButtonTr.Caption(), c.scaleTr);
            EXPECT_EQ(d.BitBtnSalt.Caption(), c.list);
            EXPECT_EQ(d.ComboBoxYield.Items[1], c.fresh);
            ASSERT_EQ(d.ComboBoxSWC.Items.size(), 9u);
            EXPECT_EQ(d.ComboBoxSWC.Items[0],
                      c.language == 1 ? " Capacité au champ (CC)" : " Field Capacity (FC)");
            EXPECT_EQ(d.ComboBoxSWC.Items[8], c.language == 1 ? "     pas de ligne" : "     no line");
            ASSERT_EQ(d.RunPlots[0].Combo->Items.size(), 31u);
            // The parameter plot's page names the parameter shown (rainfall by default).
            EXPECT_EQ(d.LabelPlotPar.Caption(), c.language == 1 ? "Précipitations" : "Rainfall");
            EXPECT_EQ(d.TabSheetDepletion.Caption(), c.language == 1 ? " Pluie  " : " Rain  ");
            EXPECT_EQ(r.RadioRun.Caption(), c.toEnd);
            EXPECT_EQ(r.PanelMultRun.Caption(), c.runNr);
            EXPECT_EQ(r.LabelAdvance.Caption(), c.advance);
            EXPECT_EQ(r.LabelDays.Caption(), c.days);
            EXPECT_EQ(r.RadioDate.Caption(), c.toDate);
            EXPECT_EQ(r.HarvestButton.Caption(), c.harvests);
            EXPECT_EQ(r.IrriButton.Caption(), c.irrigations);
            EXPECT_EQ(r.LabelX1.Caption(), c.exitTitle);
            EXPECT_EQ(r.StepToLabel.Caption().rfind(c.stepTo, 0), 0u) << r.StepToLabel.Caption();
            EXPECT_EQ(d.LabelStrWater.Caption(), c.water);
            EXPECT_EQ(d.Stresses[0].Title->Name, "LabelLeaf");
            EXPECT_EQ(d.Stresses[0].Title->Caption(), c.leaf);
            EXPECT_EQ(d.Stresses[2].Title->Caption(), c.senescence);
            EXPECT_EQ(d.LabelWPYSTitle.Caption(), c.wp);
            EXPECT_EQ(d.RunPlots[1].Combo->Items.back(), c.wp);
            EXPECT_EQ(d.RunPlots[0].Combo->Items.front(), c.firstRun);
            EXPECT_EQ(d.LabelCut1.Caption(), c.cut1);
            EXPECT_EQ(d.BitBtnClimateFiles.Caption(), c.climate);
            EXPECT_EQ(d.LabelTr.Caption(), c.tr);
            EXPECT_EQ(d.GroupBoxSaltCR.Caption(), c.saltUp);
            EXPECT_LE(d.GroupBoxSaltCR.Left + d.GroupBoxSaltCR.Width, d.ImageSaltCR.Left)
                << "the title stops short of the picture of the day's flow";
            EXPECT_EQ(d.YieldPanel.Caption(), " Production ") << "the same word in both languages";
            // The water stresses' rows stop short of the day's values their dots lead to.
            for (int i = 0; i < 3; ++i)
                EXPECT_LE(d.Stresses[i].Title->Left + d.Stresses[i].Title->Width, d.Stresses[i].Day->Left);
        });
    }
}

TEST_F(RunDisplays, TypedValuesOutOfRangeStopAtTheLimitAndTextThatIsNotANumberGivesZero) {
    // The current environment has no ETo and rain files: the day's ETo and rain are typed.
    struct Case {
        const char* typed;
        const char* shown;
        const char* message; // nullptr: no message
    };
    const Case cases[] = {{"abc", "5.0", "\"abc\" is not a number"}, // refused: the value stays
                          {"25", "20.0", "larger than Maximum (= 20.000)"},
                          {"-1", "0.0", "smaller than Minimum (=  0.000)"},
                          {" 7.25 ", "7.2", nullptr}};
    test::RunInWindow(user, [&](TRunMenu& r) {
        ASSERT_TRUE(r.EditETo.Enabled);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            ASSERT_TRUE(r.EditETo.Click());
            test::TypeOver(r.EditETo, c.typed);
            if (c.message) user.ExpectMessage(HasSubstr(c.message));
            r.EditETo.Leave();
            EXPECT_EQ(rt::Trim(r.EditETo.Text()), c.shown);
            EXPECT_EQ(r.Runner()->CurrentDayNr(), Simulation.FirstSimDay) << "leaving the field runs no day";
        }
        // ECw: the limit, stored as the season's irrigation water.
        user.ExpectMessage(HasSubstr("larger than Maximum (= 50.0000)"));
        test::TypeInto(r.EditECwIrri, "75");
        EXPECT_EQ(rt::Trim(r.EditECwIrri.Text()), "50.00");
        EXPECT_DOUBLE_EQ(Simulation.IrriECwSeason, 50.0);
        // A value over the limit typed just before the run button: the day runs on the limit.
        Step(r, 1);
        ASSERT_TRUE(r.EditETo.Click());
        test::TypeOver(r.EditETo, "35");
        user.ExpectMessage(HasSubstr("Maximum (= 20.000)"));
        EXPECT_FALSE(r.ContinueButton.Click()) << "the message of the field stops the click";
        EXPECT_EQ(rt::Trim(r.EditETo.Text()), "20.0");
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_DOUBLE_EQ(r.Runner()->Season().RunSumETo, 20.0) << "the day ran on the limit";
    });
}

TEST_F(RunDisplays, SelectionPanelsHoldTheRunButtonAndSetThePlotAxis) {
    SelectExampleProject();
    test::RunInWindow(user, [](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        // Infiltrated water: the axis reaches one above the infiltration rate of the top horizon.
        ChooseParameter(r, d.RadioWater, d.ComboPlotWaBal, 9);
        EXPECT_EQ(PlotParameterNr, 9);
        EXPECT_EQ(ParameterScale, static_cast<int>(rt::Round(SoilHorizons[0].Ksat)) + 1);
        EXPECT_EQ(rt::Trim(d.LabelPlotParx.Caption()), rt::IntToStr(ParameterScale));
        // The page's tab names the parameter chosen by its symbol, its name stands above the plot.
        EXPECT_EQ(d.TabSheetDepletion.Caption(), " Inf  ");
        EXPECT_EQ(d.LabelPlotPar.Caption(), "Infiltrated water in soil profile");
        // Rooting depth: the axis runs down from the top.
        ChooseParameter(r, d.RadioCrop, d.ComboPlotCrop, 6);
        EXPECT_EQ(PlotParameterNr, 27);
        EXPECT_EQ(d.TabSheetDepletion.Caption(), " Z  ");
        EXPECT_EQ(PlotParameterMode, 2);
        EXPECT_EQ(d.LabelPlotParx.Caption(), "0");
        EXPECT_TRUE(d.ComboPlotCrop.Enabled);
        EXPECT_FALSE(d.ComboPlotWaBal.Enabled);
        // The transpiration scale, between 1 and 20 mm.
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetContinuum.PageIndex()));
        ASSERT_TRUE(d.ScaleButtonTr.Click());
        EXPECT_FALSE(r.ContinueButton.Enabled);
        for (int i = 0; i < 30; ++i)
            d.SpinButtonScaleTr.ClickUp();
        EXPECT_EQ(TranspirationScale, 20);
        ASSERT_TRUE(d.ScaleButtonTr.Click());
        EXPECT_EQ(rt::Trim(d.LabelPlotTr.Caption()), "20");
        EXPECT_TRUE(r.ContinueButton.Enabled);
        // The threshold line of the profile at a chosen % of TAW: its ends switch to FC and PWP.
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetProfile.PageIndex()));
        ASSERT_TRUE(d.ComboBoxSWC.Pick(7));
        d.EditTAW.SetText("   1");
        d.SpinTAW.ClickDown();
        EXPECT_EQ(rt::Trim(d.EditTAW.Text()), "0");
        EXPECT_EQ(d.ComboBoxSWC.ItemIndex(), 6);
        d.EditTAW.SetText("  99");
        ASSERT_TRUE(d.ComboBoxSWC.Pick(7));
        d.EditTAW.SetText("  99");
        d.SpinTAW.ClickUp();
        EXPECT_EQ(rt::Trim(d.EditTAW.Text()), "100");
        EXPECT_EQ(d.ComboBoxSWC.ItemIndex(), 0);
        ASSERT_TRUE(d.ComboBoxSWC.Pick(8));
        EXPECT_FALSE(d.ShapeTAW[0]->Visible) << "no line";
        EXPECT_FALSE(d.PanelTAW.Visible);
    });
}

TEST_F(RunDisplays, PlotsAndGaugesFollowTheRunToItsEnd) {
    SelectExampleProject();
    test::RunInWindow(user, [](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        ASSERT_TRUE(r.ContinueButton.Click()); // run 1 to its end
        ASSERT_EQ(r.Runner()->RunState(), RunPhase::RunEnded);
        const rep_PlotGeometry& g = d.Geometry();
        EXPECT_EQ(g.PlotLeft, static_cast<int>(rt::Round(0.11 * d.PlotChart.Width)));
        EXPECT_EQ(g.PlotX, d.PlotChart.Width) << "the last day reaches the right edge";
        // Every day of the year has its bars in the transpiration and canopy plots.
        const size_t days = Simulation.LastSimDay - Simulation.FirstSimDay + 1;
        EXPECT_GE(test::OpsOf(d.PlotClimChart, ui::DrawKind::Rectangle).size(), days);
        EXPECT_GE(test::OpsOf(d.PlotCropChart, ui::DrawKind::Rectangle).size(), days);
        // A year on the time axis: ticks every 10 days, labelled every 50.
        EXPECT_TRUE(HasText(d.PlotTime1.Picture, "50"));
        EXPECT_TRUE(HasText(d.PlotTime1.Picture, "350"));
        EXPECT_FALSE(HasText(d.PlotTime1.Picture, "10"));
        // The soil-water column: one gauge per compartment, filled to the water content in % of saturation.
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(d.WaterGauge[i]->Visible, i < NrCompartments) << i;
            if (i >= NrCompartments) continue;
            const rep_SoilHorizon& h = SoilHorizons[SoilCompartments[i].HorizonNr - 1];
            EXPECT_EQ(d.WaterGauge[i]->Progress(),
                      rt::Round(100.0 * 100.0 * SoilCompartments[i].WaterContent / h.SAT));
        }
        EXPECT_GT(d.RootGauge.Height, 0);
        EXPECT_FALSE(d.Balance[9].Season->Text().empty()) << "soil evaporation of the season shown";
        // The run results of run 1 are drawn: one navy bar of three.
        int navy = 0;
        for (const ui::DrawOp& op : d.RunPlots[0].Image->Picture.Ops)
            if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clNavy) ++navy;
        EXPECT_EQ(navy, 1);
        EXPECT_FALSE(d.RunPlots[0].Axis[0]->Caption().empty());
    });
}

// The texts drawn on a picture that do not lie wholly inside it, or that run into another text of it
// (drawn on a background of their own, a later text may cover an earlier one on purpose: those are left).
std::vector<std::string> MisplacedTexts(const ui::Image& image) {
    ui::Driver& screen = ui::App().CurrentDriver();
    struct Box {
        std::string text;
        int left, top, right, bottom;
    };
    std::vector<Box> boxes;
    std::vector<std::string> faults;
    for (const ui::DrawOp& op : image.Picture.Ops) {
        if (op.Kind == ui::DrawKind::FillRect || op.Kind == ui::DrawKind::Draw) boxes.clear();
        if (op.Kind != ui::DrawKind::TextOut || rt::Trim(op.Text).empty()) continue;
        const Box b{op.Text, op.Points[0].X, op.Points[0].Y,
                    op.Points[0].X + screen.TextWidth(op.Font, op.Text),
                    op.Points[0].Y + screen.TextHeight(op.Font)};
        if (b.left < 0 || b.top < 0 || b.right > image.Width || b.bottom > image.Height)
            faults.push_back(image.Name + ": \"" + b.text + "\" outside the picture");
        if (op.Brush.Style == ui::bsClear)
            for (const Box& o : boxes)
                if (b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom)
                    faults.push_back(image.Name + ": \"" + b.text + "\" over \"" + o.text + "\"");
        boxes.push_back(b);
    }
    return faults;
}

TEST_F(RunDisplays, EveryTextOfThePlotsFitsItsPictureInBothLanguages) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        if (language == 0) SelectExampleProject();
        test::RunInWindow(user, [](TRunMenu& r) {
            TRunDisplays& d = r.Displays;
            const std::vector<const ui::Image*> images = {
                &d.PlotCropChart,  &d.PlotClimChart, &d.PlotChart,         &d.PlotTime1,
                &d.PlotParamChart, &d.PlotTime2,     &d.PlotChart2,        &d.ImageRunNrs,
                &d.ImageBHarvest,  &d.ImageYHarvest, &d.ImageHarvestEvents};
            auto check = [&images, &d](const char* moment) {
                SCOPED_TRACE(moment);
                std::vector<const ui::Image*> all = images;
                for (const auto& plot : d.RunPlots)
                    all.push_back(plot.Image.get());
                for (const ui::Image* image : all)
                    for (const std::string& fault : MisplacedTexts(*image))
                        ADD_FAILURE() << fault;
            };
            check("before the run");
            Step(r, 150);
            ASSERT_TRUE(r.ContinueButton.Click());
            check("in the middle of the run");
            ASSERT_TRUE(r.RadioRun.Click());
            ASSERT_TRUE(r.ContinueButton.Click());
            check("at the end of the run");
        });
    }
}

TEST_F(RunDisplays, HarvestIndexFromFloweringToTheYieldOfTheSeason) {
    SelectExampleProject();
    test::RunInWindow(user, [](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        ASSERT_EQ(Crop.CropKind, CropKindFruitGrain);
        EXPECT_TRUE(d.GroupBoxHI.Visible);
        EXPECT_FALSE(d.GroupBoxTransfer.Visible) << "no assimilates move in a grain crop";
        EXPECT_EQ(d.EditHIBEF.Text(), "") << "not known before flowering";
        EXPECT_FALSE(d.PanelBMrelAF.Visible);
        EXPECT_FALSE(d.PanelPol.Visible);
        // Through the first day of flowering.
        const int flowering = Simulation.DevelopmentDelay + Crop.FirstCropDay + Crop.DaysToFloweringStart;
        Step(r, flowering + 1 - r.Runner()->CurrentDayNr());
        ASSERT_TRUE(r.ContinueButton.Click());
        const auto& s = SeasonTotals.Sums;
        EXPECT_TRUE(d.PanelBMrelAF.Visible);
        ASSERT_GT(s[14], 0.0);
        EXPECT_EQ(rt::Trim(d.EditBMrelAF.Text()),
                  rt::IntToStr(std::min<long long>(100, rt::Round(100.0 * s[12] / s[14]))));
        EXPECT_TRUE(d.PanelPol.Visible);
        EXPECT_TRUE(d.LabelFIL.Visible) << "yield formation has begun";
        // At the end of the season the adjusted HI is the dry yield over the biomass.
        ASSERT_TRUE(r.RadioRun.Click());
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.Runner()->RunState(), RunPhase::RunEnded);
        EXPECT_FALSE(d.LabelFIL.Visible);
        EXPECT_FALSE(d.EditHIBEF.Text().empty());
        const rep_BiomassRunState& b = r.Runner()->Biomass();
        EXPECT_EQ(d.EditHImax1.Text(), rt::FormatReal(std::min(b.DayHI, b.PollinationHI), 6, 1));
        ASSERT_GT(s[12], 0.0);
        EXPECT_NEAR(rt::ParseReal(d.LabelHIadj.Caption()).value_or(-1), 100.0 * s[13] / s[12], 0.06);
    });
}

TEST_F(RunDisplays, TheMarksAndTheDatesOfEveryPageFollowTheRunDayByDay) {
    // A canopy threshold just below the crop's largest cover (80 %): once the canopy declines during yield
    // formation, the harvest index stops growing and says so.
    SelectExampleProject();
    ProgramSettings.CCThresholdHI = 75;
    test::RunInWindow(user, [](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        ASSERT_EQ(Crop.CropKind, CropKindFruitGrain);
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetHI.PageIndex()));
        // Before the first day: no day to name, no stresses or water productivity of a day.
        EXPECT_EQ(d.DayINbis.Caption(), r.DayIN.Caption());
        EXPECT_EQ(d.DayOUTbis.Caption(), " ");
        EXPECT_EQ(d.DayOUT4.Caption(), "");
        EXPECT_FALSE(d.LabelOUT.Visible);
        EXPECT_FALSE(d.ShapeProd.Visible);
        EXPECT_FALSE(d.MultiplePanelBis.Visible);
        EXPECT_FALSE(d.GroupBoxCycle.Visible);
        EXPECT_FALSE(d.LabelStrDay.Visible);
        EXPECT_EQ(d.EditWPYS.Text(), "");
        std::set<std::string> seen;
        bool canopyBefore = false;
        Step(r, 1);
        while (r.Runner()->RunState() == RunPhase::Running ||
               r.Runner()->RunState() == RunPhase::NotStarted) {
            ASSERT_TRUE(r.ContinueButton.Click());
            const std::string day = rt::Trim(DayNumberToText(r.Runner()->LastSimulatedDay())) + " ";
            SCOPED_TRACE(day);
            ASSERT_EQ(d.DayOUTbis.Caption(), day);
            ASSERT_EQ(d.DayOUTtris.Caption(), day);
            ASSERT_EQ(d.DayOUT4.Caption(), "on " + day);
            ASSERT_EQ(d.DayINbis.Caption(), r.DayIN.Caption());
            ASSERT_TRUE(d.LabelOUT.Visible && d.ShapeProd.Visible && d.MultiplePanelBis.Visible);
            ASSERT_NE(d.EditWPYS.Text(), "");
            ASSERT_EQ(d.ShapeRB1.Visible, d.PanelBMrelAF.Visible);
            ASSERT_EQ(d.ShapeRB2.Visible, d.PanelBMrelAF.Visible);
            ASSERT_EQ(d.ShapePol.Visible, d.PanelPol.Visible);
            ASSERT_EQ(d.ShapeUnCC1.Visible, d.PanelUnCC.Visible);
            ASSERT_EQ(d.ShapeUnCC2.Visible, d.PanelUnCC.Visible);
            ASSERT_EQ(d.PanelSaltZrBis.Visible, d.PanelSaltZr.Visible);
            if (d.PanelSaltZrBis.Visible) {
                ASSERT_EQ(d.EditZrECeBis.Text(), rt::FormatReal(RootZoneSalt.ECe, 9, 2));
                ASSERT_EQ(d.EditZrECswBis.Text(), rt::FormatReal(RootZoneSalt.ECsw, 9, 2));
            }
            // The day's stresses are those of a green canopy; the cycle box stays once it came.
            const bool canopy = CanopyCover > 0.0;
            canopyBefore = canopyBefore || canopy;
            ASSERT_EQ(d.LabelStrDay.Visible, canopy);
            ASSERT_EQ(d.Stresses[0].Day->Visible, canopy);
            ASSERT_EQ(d.GroupBoxCycle.Visible, canopyBefore);
            for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                     &d.PanelBMrelAF, &d.PanelPol, &d.PanelUnCC, &d.GroupBoxCycle, &d.PanelSaltZrBis})
                if (c->Visible) seen.insert(c->Name);
        }
        EXPECT_EQ(seen.size(), 5u) << "each panel and its marks came up during the run; seen: "
                                   << testing::PrintToString(seen);
        EXPECT_EQ(d.LabelSimRunBis.Caption(), "Run 1/3");
        // In French, as the window is labelled again when it comes back from a viewer.
        Language = 1;
        r.SetRunCaptions();
        EXPECT_EQ(d.DayOUT4.Caption(), "le " + d.DayOUTbis.Caption());
        EXPECT_EQ(d.LabelOUT.Caption(), "Fin du jour");
        EXPECT_EQ(d.LabelSimRunBis.Caption(), "Simulation 1/3");
        EXPECT_EQ(d.DayINbis.Caption(), r.DayIN.Caption());
        EXPECT_EQ(d.DayINbis.Caption(), "fin de la simulation");
    });
}

TEST_F(RunDisplays, TheHarvestIndexOrTheHarvestsByKindOfCropAndCuttings) {
    LoadProjectRun(DataPath + "Wageningen.PRM", 1); // the current environment
    std::string list = "Schedule of multiple cuttings\n     7.1       : Selvanor Version (August 2023)\n";
    for (int line = 3; line <= 11; ++line)
        list += "     0         : setting " + std::to_string(line) + "\n";
    list += "\n Harvest Day\n==============\n    40\n    80\n";
    folder.Write("SIMUL/Cuttings.Svn", list);
    for (int kind : {CropKindLeafy, CropKindFruitGrain, CropKindRootTuber, CropKindForage})
        for (bool cuttings : {false, true}) {
            SCOPED_TRACE("crop kind " + std::to_string(kind) + (cuttings ? " with cuttings" : ""));
            Crop.CropKind = kind;
            FieldManagement.CuttingsOn = cuttings;
            test::RunInWindow(user, [&](TRunMenu& r) {
                TRunDisplays& d = r.Displays;
                const bool index = kind == CropKindFruitGrain || kind == CropKindRootTuber;
                EXPECT_EQ(d.GroupBoxHI.Visible, index && !cuttings);
                EXPECT_EQ(d.PanelBlank.Visible, kind == CropKindForage || cuttings);
                EXPECT_EQ(d.GroupBoxBCut.Visible, cuttings);
                EXPECT_EQ(d.GroupBoxTransfer.Visible, kind == CropKindForage);
                ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetHI.PageIndex()));
                Step(r, Crop.FirstCropDay + 45 - r.Runner()->CurrentDayNr());
                ASSERT_TRUE(r.ContinueButton.Click());
                EXPECT_EQ(d.GroupBoxPlotHarvest.Visible, cuttings) << "the first cutting is on the plot";
                test::ExpectUsableLayout(d.TabSheetHI, "after 45 days");
            });
        }
}

TEST_F(RunDisplays, TheBundsAndTheIrrigationMarksGoWithTheFieldAndTheIrrigationMode) {
    struct Case {
        double bundHeight;
        int irrigationMode;
    };
    for (const Case c : {Case{0.0, 2}, Case{0.25, 0}, Case{0.005, 3}, Case{0.30, 3}}) {
        SCOPED_TRACE(std::to_string(c.bundHeight) + " m, mode " + std::to_string(c.irrigationMode));
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        ASSERT_EQ(IrrigationMode, 2) << "the example generates its irrigation";
        FieldManagement.BundHeight = c.bundHeight;
        IrrigationMode = c.irrigationMode;
        if (IrrigationMode == 0) IrrigationFile = NoFileName;
        test::RunInWindow(user, [&](TRunMenu& r) {
            TRunDisplays& d = r.Displays;
            const bool bunds = c.bundHeight >= 0.01;
            EXPECT_EQ(d.ShapeBund1.Visible, bunds);
            EXPECT_EQ(d.ShapeBund2.Visible, bunds);
            EXPECT_EQ(d.WaterGauge0.Visible, bunds);
            EXPECT_EQ(r.ShapeIrri1.Visible, c.irrigationMode != 3);
            EXPECT_EQ(r.ShapeIrri2.Visible, c.irrigationMode != 3);
            // Either side of the water between the bunds and of the day's irrigation.
            if (bunds) {
                EXPECT_LT(d.ShapeBund1.Left + d.ShapeBund1.Width, d.WaterGauge0.Left + 2);
                EXPECT_GT(d.ShapeBund2.Left, d.WaterGauge0.Left + d.WaterGauge0.Width - 2);
            }
            EXPECT_LE(r.ShapeIrri1.Left + r.ShapeIrri1.Width, r.EditIrri.Left);
            EXPECT_GE(r.ShapeIrri2.Left, r.EditIrri.Left + r.EditIrri.Width);
        });
    }
}

TEST_F(RunDisplays, TheValuesOfTheDayBesideTheBalanceTheSalinityAndTheProduction) {
    // The example has a shallow water table and a grain crop sown within a calendar year.
    SelectExampleProject();
    test::RunInWindow(user, [](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        EXPECT_TRUE(r.ImageOff.Enabled) << "the year runs beyond the crop: the off-season counts";
        // The run's mean CO2 is known before its first day.
        const std::string co2 = d.LabelCO2.Caption();
        Step(r, 150);
        ASSERT_TRUE(r.ContinueButton.Click());
        const SeasonRunner& run = *r.Runner();
        ASSERT_GE(GroundWaterDepth, 0);
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetParam.PageIndex()));
        // The water table of the day, and its salt that may rise.
        EXPECT_TRUE(d.LabelGwtZ.Visible);
        EXPECT_FALSE(d.PanelNoGWT.Visible);
        EXPECT_EQ(d.LabelGwtZ.Caption(), GroundwaterDepthText());
        EXPECT_EQ(d.LabelGwtEC.Caption(), GroundwaterECText());
        EXPECT_TRUE(d.GroupBoxSaltCR.Visible);
        EXPECT_TRUE(d.EditSaltCR.Visible);
        // The run's CO2, the soil evaporation within the crop cycle, the water between the bunds.
        EXPECT_GT(RunCO2, 300.0);
        EXPECT_EQ(d.LabelCO2.Caption(), "[CO2] = " + rt::Trim(rt::FormatReal(RunCO2, 8, 2)) + " ppm");
        EXPECT_EQ(co2, d.LabelCO2.Caption());
        EXPECT_EQ(d.MkSumCO2.Text(), rt::FormatReal(RunCO2, 8, 2));
        const auto& s = SeasonTotals.Sums;
        EXPECT_EQ(d.MkSumECycle.Text(), rt::FormatReal(s[10], 8, 1));
        EXPECT_LT(s[10], s[7]) << "the year's evaporation began before the crop";
        EXPECT_EQ(d.MkSurface.Text(), rt::FormatReal(SurfaceWater, 5, 1));
        // The net irrigation requirement has a row only when the run computes it.
        const int mode = IrrigationMode;
        ASSERT_NE(mode, 3);
        EXPECT_FALSE(d.Balance[3].Title->Visible);
        EXPECT_EQ(d.Balance[4].Day->Top, d.Balance[2].Day->Top + 24) << "the rows close up";
        IrrigationMode = 3;
        r.SetRunCaptions();
        EXPECT_TRUE(d.Balance[3].Day->Visible);
        EXPECT_EQ(d.Balance[4].Day->Top, d.Balance[3].Day->Top + 24);
        IrrigationMode = mode;
        r.SetRunCaptions();
        // The degree-days of the coming day among its inputs, the day of the day column and the period of
        // the balance up to that day.
        EXPECT_EQ(r.EditGDD.Text(), rt::FormatReal(run.DayGDD(), 8, 1));
        EXPECT_GT(run.DayGDD(), 0.0);
        EXPECT_EQ(d.DayOUT.Caption(), rt::Trim(DayNumberToText(run.CurrentDayNr() - 1)));
        EXPECT_EQ(d.LabelDayA.Caption(), "From: " + rt::Trim(DayNumberToText(Simulation.FirstSimDay)) +
                                             "  to " + d.DayOUT.Caption());
        // The root zone's salinity beside the crop's thresholds.
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetSalt.PageIndex()));
        EXPECT_TRUE(d.PanelSaltZr.Visible);
        EXPECT_EQ(d.EditZrECe.Text(), rt::FormatReal(RootZoneSalt.ECe, 9, 2));
        EXPECT_EQ(d.EditZrECsw.Text(), rt::FormatReal(RootZoneSalt.ECsw, 9, 2));
        EXPECT_EQ(rt::Trim(d.EditECeMin.Text()), rt::IntToStr(Crop.ECeLower));
        EXPECT_EQ(rt::Trim(d.EditECeMax.Text()), rt::IntToStr(Crop.ECeUpper));
        EXPECT_EQ(d.ImageSaltOUT.Visible, DayDrainage > 0.01);
        // Without bunds the salt balance has no row between them, and its rows close up.
        EXPECT_FALSE(d.GroupBoxSaltTop.Visible);
        const int firstRow = d.EditSaltIn.Top;
        FieldManagement.BundHeight = 0.2;
        d.SetUpWaterGauges();
        EXPECT_TRUE(d.GroupBoxSaltTop.Visible);
        EXPECT_EQ(d.EditSaltStore.Top, firstRow) << "the salt between the bunds comes first";
        EXPECT_GT(d.EditSaltIn.Top, firstRow);
        FieldManagement.BundHeight = 0.0;
        d.SetUpWaterGauges();
        // The days with green canopy, the canopy threshold of the harvest index, the flowering wording.
        ASSERT_GT(run.Season().DaysWithCanopy, 0);
        EXPECT_EQ(d.LabelDaysS.Caption(), " " + rt::IntToStr(run.Season().DaysWithCanopy) + " days");
        EXPECT_EQ(d.LabelL2.Caption(), " (starting from germination):....................");
        EXPECT_EQ(d.LabelCCthreshold.Caption(), rt::IntToStr(ProgramSettings.CCThresholdHI));
        EXPECT_THAT(d.LabelBMrelAF.Caption(), testing::EndsWith("at start flowering period"));
        EXPECT_EQ(d.LabelTypeYear.Caption(), "Seeding/Transplanting year");
        EXPECT_FALSE(d.LabelAdjPeriod.Visible);
        // The same in French.
        Language = 1;
        r.SetRunCaptions();
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetParam.PageIndex()));
        EXPECT_EQ(d.LabelDaysS.Caption(), " " + rt::IntToStr(run.Season().DaysWithCanopy) + " jours");
        EXPECT_EQ(d.LabelL2.Caption(), " (à partir de la germination):....................");
        EXPECT_THAT(d.LabelDayA.Caption(), testing::StartsWith("De: "));
        EXPECT_THAT(d.LabelDayA.Caption(), HasSubstr("  à "));
        EXPECT_THAT(d.LabelBMrelAF.Caption(), testing::EndsWith("au début de la floraison"));
        EXPECT_EQ(d.LabelTypeYear.Caption(), "Année de Semis/Repiquage");
        EXPECT_EQ(d.LabelAdjPeriod.Caption(), "Periode ajustée à la germination retardée");
        Language = 0;
        r.SetRunCaptions();
        // Once the run is over no coming day has degree-days.
        ASSERT_TRUE(r.RadioRun.Click());
        ASSERT_TRUE(r.ContinueButton.Click());
        for (ui::Edit* input : {&r.EditGDD, &r.EditETo, &r.EditRain, &r.EditIrri, &r.EditECwIrri})
            EXPECT_EQ(input->Text(), "") << input->Name;
        EXPECT_EQ(d.DayOUT.Caption(), rt::Trim(DayNumberToText(Simulation.LastSimDay)));
    });
}

TEST_F(RunDisplays, ARunWithoutWaterTableThatStartsAfterFloweringOfATuberCrop) {
    // The simulation starts 10 days after the crop began to form tubers and ends with the crop.
    const int sowing = DateToDayNumber(1, 4, runenv::WeatherYear);
    runenv::WriteWeather(DataPath);
    const int last = sowing + Crop.DaysToMaturity - 1;
    const int start = sowing + Crop.DaysToFloweringStart + 10;
    runenv::WriteProject(DataPath + "Late.PRO", "Late start",
                         {runenv::DefaultRun(DataPath, 1, start, last, sowing, last)});
    LoadProjectForRunning(DataPath + "Late.PRO");
    Crop.CropKind = CropKindRootTuber;
    test::RunInWindow(user, [&](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        ASSERT_LT(GroundWaterDepth, 0);
        EXPECT_FALSE(r.ImageOff.Enabled) << "the run lies within the crop cycle";
        EXPECT_FALSE(r.ImageOff.Click()) << "no off-season conditions to show";
        // The biomass of the start of tuber formation is not known: the run's own counts as the whole.
        EXPECT_TRUE(d.PanelBMrelAF.Visible);
        EXPECT_EQ(d.EditBMrelAF.Text(), "  100");
        EXPECT_EQ(d.EditBPratioAF.Text(), "  100");
        EXPECT_THAT(d.LabelBMrelAF.Caption(), testing::EndsWith("at start tuber formation"));
        EXPECT_THAT(d.LabelBPratioAF.Caption(), testing::EndsWith("at start tuber formation"));
        Step(r, 5);
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetParam.PageIndex()));
        EXPECT_TRUE(d.PanelNoGWT.Visible);
        EXPECT_EQ(d.PanelNoGWT.Caption(), "absent");
        EXPECT_FALSE(d.LabelGwtZ.Visible);
        EXPECT_FALSE(d.LabelGwtEC.Visible);
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetSalt.PageIndex()));
        EXPECT_FALSE(d.GroupBoxSaltCR.Visible) << "no salt rises without a water table";
        EXPECT_FALSE(d.EditSaltCR.Visible);
        EXPECT_FALSE(d.EditSumCR.Visible);
        EXPECT_FALSE(d.ImageSaltCR.Visible);
        EXPECT_TRUE(d.PanelBMrelAF.Visible);
    });
}

TEST_F(RunDisplays, OnTheDayAPondDriesTheSaltItLeavesIsTheDaysSaltInAsInTheSalinityFile) {
    // Saline irrigation between bunds over a topsoil that lets almost nothing through: the pond goes by
    // evaporation, and on its last day next to nothing infiltrates.
    FieldManagement.BundHeight = 0.10;
    SoilHorizons[0].Ksat = 0.01;
    int days = 0;
    std::string shown;
    test::RunInWindow(
        user,
        [&](TRunMenu& r) {
            TRunDisplays& d = r.Displays;
            ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetSalt.PageIndex()));
            ASSERT_TRUE(r.EditIrri.Enabled);
            ASSERT_TRUE(r.EditIrri.Click());
            test::TypeOver(r.EditIrri, "12");
            ASSERT_TRUE(r.EditECwIrri.Click());
            test::TypeOver(r.EditECwIrri, "4");
            Step(r, 1);
            while (SaltLeftByPond <= 0.0 && days < 20) {
                ASSERT_TRUE(r.ContinueButton.Click());
                ++days;
            }
            ASSERT_GT(SaltLeftByPond, 0.0) << "the pond never dried";
            ASSERT_LE(DayInfiltration, 0.01);
            shown = d.EditSaltIn.Text();
            EXPECT_GT(rt::ParseReal(rt::Trim(shown)).value_or(0.0), 0.05);
            EXPECT_TRUE(d.ImageSaltIN.Visible);
            EXPECT_EQ(rt::Trim(d.EditSumIN.Text()),
                      rt::Trim(rt::FormatReal(SeasonTotals[SeasonSum::SaltIn], 11, 3)));
        },
        true);
    // The salinity file's salt in (the sixth column) of the day the pond dried.
    std::istringstream file(folder.Read("OUTP/" + OutputFilePrefix + "Salt.OUT"));
    std::string line;
    std::vector<std::string> dataLines;
    bool inRun = false;
    while (std::getline(file, line)) {
        if (line.rfind("**", 0) == 0) inRun = true;
        std::istringstream fields(line);
        double first = 0.0;
        if (inRun && fields >> first) dataLines.push_back(line);
    }
    ASSERT_GE(static_cast<int>(dataLines.size()), days);
    std::istringstream fields(dataLines[static_cast<size_t>(days - 1)]);
    std::string value;
    for (int column = 1; column <= 6; ++column)
        fields >> value;
    EXPECT_EQ(value, rt::Trim(shown));
}

// The example's water table stands inside the profile from late January: the salt it gives the
// compartments below it is part of the salt up the page shows, so the profile's salt on the page follows
// from the salt in, out and up of each day and of the season.
TEST_F(RunDisplays, TheSaltBalanceOfTheSalinityPageClosesOnEveryDayAndForTheSeason) {
    SelectExampleProject();
    test::RunInWindow(user, [](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetSalt.PageIndex()));
        auto shown = [](const ui::Edit& e) { return rt::ParseReal(rt::Trim(e.Text())).value_or(-99.0); };
        Step(r, 1);
        double start = 0.0;
        double profile = 0.0;
        int daysWithTableSalt = 0;
        for (int day = 1; day <= 120; ++day) {
            ASSERT_TRUE(r.ContinueButton.Click());
            const double flows = shown(d.EditSaltIn) - shown(d.EditSaltOut) + shown(d.EditSaltCR);
            if (day == 1)
                start = shown(d.EditSaltProf) - flows;
            else
                EXPECT_NEAR(shown(d.EditSaltProf) - profile, flows, 0.0025) << "day " << day;
            profile = shown(d.EditSaltProf);
            if (SaltAddedBelowTable > 0.01) ++daysWithTableSalt;
        }
        EXPECT_GT(daysWithTableSalt, 30);
        EXPECT_NEAR(profile - start, shown(d.EditSumIN) - shown(d.EditSumOUT) + shown(d.EditSumCR), 0.004);
    });
}

// A water table rising into a dry profile fills the compartments below it with groundwater: that water is
// part of the upflow the water balance page shows, so each day's upflow is what the profile gained beyond
// the other flows the page shows.
TEST_F(RunDisplays, TheUpflowOfTheWaterBalancePageIsAllTheWaterTheGroundwaterGives) {
    reference::WriteRisingTableSeason();
    test::SelectProject(user, "RisingTable.PRO");
    ASSERT_EQ(ProjectFile, "RisingTable.PRO");
    test::RunInWindow(user, [](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetParam.PageIndex()));
        auto shown = [](const ui::Edit& e) { return rt::ParseReal(rt::Trim(e.Text())).value_or(-99.0); };
        auto day = [&](int row) { return shown(*d.Balance[static_cast<size_t>(row)].Day); };
        Step(r, 1);
        double surface = shown(d.MkSurface);
        double mostFromTheTable = 0.0;
        for (int n = 1; n <= 80; ++n) {
            ASSERT_TRUE(r.ContinueButton.Click());
            const double gained =
                WaterTotals.TotalEnd + shown(d.MkSurface) - WaterTotals.TotalStart - surface;
            const double otherFlows = day(1) + day(2) - day(5) - day(6) - day(9) - day(11);
            // Eight numbers of one decimal each.
            EXPECT_NEAR(day(7), gained - otherFlows, 0.4) << "day " << n;
            surface = shown(d.MkSurface);
            mostFromTheTable = std::max(mostFromTheTable, WaterAddedBelowTable);
        }
        EXPECT_GT(mostFromTheTable, 30.0) << "the table never filled the profile from below";
    });
}

// The brush colours of the bars of a plot.
std::set<ui::TColor> BarColours(const ui::Image& plot) {
    std::set<ui::TColor> colours;
    for (const ui::DrawOp& op : test::OpsOf(plot, ui::DrawKind::Rectangle))
        colours.insert(op.Brush.Color);
    return colours;
}

TEST_F(RunDisplays, TheLegendsNameTheColoursOfCropAndWeedsThatThePlotsDraw) {
    const int sowing = DateToDayNumber(1, 4, runenv::WeatherYear);
    runenv::WriteWeather(DataPath);
    const int last = sowing + Crop.DaysToMaturity - 1;
    runenv::WriteProject(DataPath + "Weeds.PRO", "Weeds",
                         {runenv::DefaultRun(DataPath, 1, sowing, last, sowing, last)});
    // The words of the plots and of the production with and without weeds.
    struct Case {
        int weeds;
        int language;
        const char* tr;         // LabelTr
        const char* maximum;    // the legend of the maximum transpiration
        const char* production; // YieldPanel
    };
    const Case cases[] = {
        {0, 0, " Crop transpiration ", "maximum crop transpiration (well watered soil)", " Production "},
        {0, 1, " Transpiration de la culture ", "transpiration maximale de la culture (sol bien arrosé)",
         " Production "},
        {30, 0, " Total Transpiration ", "maximum total (crop and weeds) transpiration (well watered soil)",
         " Crop production "},
        {30, 1, " Transpiration totale ",
         "transpiration totale (culture et mauvaises herbes) maximale (sol bien arrosé)", " Culture "},
    };
    for (const Case& c : cases) {
        const int weeds = c.weeds;
        SCOPED_TRACE(std::to_string(weeds) + " % weeds, language " + std::to_string(c.language));
        Language = c.language;
        LoadProjectForRunning(DataPath + "Weeds.PRO");
        FieldManagement.WeedCoverClosure = weeds;
        // A poor soil along with the weeds: its season row is the field's stress as given.
        FieldManagement.FertilityStress = weeds > 0 ? 25 : 0;
        test::RunInWindow(user, [&](TRunMenu& r) {
            TRunDisplays& d = r.Displays;
            for (const ui::Control* legend : std::initializer_list<const ui::Control*>{
                     &d.ShapeLegendCC3, &d.ShapeLegendCC4, &d.ShapeLegendTr3, &d.LabelLegendTr3})
                EXPECT_EQ(legend->Visible, weeds > 0) << legend->Name;
            EXPECT_EQ(d.LabelTr.Caption(), c.tr);
            EXPECT_EQ(d.LabelLegendTr2.Caption(), c.maximum);
            EXPECT_EQ(d.LabelLegendTr2.Hint, c.maximum);
            EXPECT_EQ(d.YieldPanel.Caption(), c.production);
            // Before the first day: no production yet, and the weeds' row tells the cover they will have.
            EXPECT_FALSE(d.YieldPanel.Visible);
            const ui::Label& weedSeason = *d.Stresses[5].Season;
            const std::string none = c.language == 1 ? "aucun" : "none";
            EXPECT_EQ(weedSeason.Caption(), weeds > 0 ? " 30 %" : none);
            EXPECT_EQ(weedSeason.Font.Color, weeds > 0 ? ui::clRed : ui::clNavy);
            EXPECT_EQ(d.Stresses[6].Season->Caption(), weeds > 0 ? " 25 %" : none);
            Step(r, 60);
            ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_TRUE(d.YieldPanel.Visible);
            const std::set<ui::TColor> canopy = BarColours(d.PlotCropChart);
            const std::set<ui::TColor> transpiration = BarColours(d.PlotClimChart);
            // Every colour of a legend is drawn in its plot.
            std::vector<const ui::Shape*> legendCC = {&d.ShapeLegendCC1, &d.ShapeLegendCC2};
            std::vector<const ui::Shape*> legendTr = {&d.ShapeLegendTr1, &d.ShapeLegendTr2};
            if (weeds > 0) {
                legendCC.insert(legendCC.end(), {&d.ShapeLegendCC3, &d.ShapeLegendCC4});
                legendTr.push_back(&d.ShapeLegendTr3);
            }
            for (const ui::Shape* shape : legendCC)
                EXPECT_TRUE(canopy.contains(shape->Brush.Color)) << shape->Name;
            for (const ui::Shape* shape : legendTr)
                EXPECT_TRUE(transpiration.contains(shape->Brush.Color)) << shape->Name;
            EXPECT_EQ(d.ShapeLegendTr1.Brush.Color, weeds > 0 ? ui::clAqua : ui::clNavy);
        });
    }
}

TEST_F(RunDisplays, TheThresholdLineStepsAcrossAtAChangeOfHorizonAndTheProfileDepthIsShown) {
    SelectExampleProject();
    test::RunInWindow(user, [](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        double depth = 0.0;
        for (int i = 0; i < NrCompartments; ++i)
            depth += SoilCompartments[i].Thickness;
        EXPECT_EQ(d.LabelProfX.Caption(), rt::FormatReal(depth, 0, 2) + " m");
        // A second, sandier horizon from compartment 4 down.
        ASSERT_GE(NrCompartments, 5);
        SoilHorizons[1] = SoilHorizons[0];
        SoilHorizons[1].FC = SoilHorizons[0].FC - 12.0;
        SoilHorizons[1].WP = SoilHorizons[0].WP - 6.0;
        for (int i = 3; i < NrCompartments; ++i)
            SoilCompartments[i].HorizonNr = 2;
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetProfile.PageIndex()));
        ASSERT_TRUE(d.ComboBoxSWC.Pick(0)); // field capacity
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(d.ShapeTAWStep[i]->Visible, i == 2)
                << "between compartments " << i + 1 << " and " << i + 2;
        const ui::Shape& step = *d.ShapeTAWStep[2];
        const ui::Shape &above = *d.ShapeTAW[2], &below = *d.ShapeTAW[3];
        EXPECT_LT(below.Left, above.Left) << "a lower field capacity, further left";
        EXPECT_EQ(step.Left, below.Left);
        EXPECT_EQ(step.Left + step.Width, above.Left + 2);
        EXPECT_EQ(step.Top, below.Top - 1);
        EXPECT_EQ(step.Brush.Color, above.Brush.Color);
        ASSERT_TRUE(d.ComboBoxSWC.Pick(8)); // no line
        for (const auto& s : d.ShapeTAWStep)
            EXPECT_FALSE(s->Visible);
    });
}

TEST_F(RunDisplays, ReplotFromTheOutputFilesEqualsTheDayByDayPlot) {
    SelectExampleProject();
    struct Case {
        int group; // 0 water, 1 crop, 2 salt
        int item;
    };
    const Case cases[] = {{0, 14}, {0, 5}, {1, 0}, {1, 6}, {2, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        test::RunInWindow(user, [&c](TRunMenu& r) {
            TRunDisplays& d = r.Displays;
            ui::RadioButton* radio[] = {&d.RadioWater, &d.RadioCrop, &d.RadioSalt};
            ui::ComboBox* list[] = {&d.ComboPlotWaBal, &d.ComboPlotCrop, &d.ComboPlotSalt};
            ChooseParameter(r, *radio[c.group], *list[c.group], c.item);
            Step(r, 150);
            ASSERT_TRUE(r.ContinueButton.Click());
            const std::vector<ui::DrawOp> daily = test::OpsOf(d.PlotParamChart, ui::DrawKind::Rectangle);
            ASSERT_GT(daily.size(), 100u);
            // Applying the scale unchanged draws the plot again from the output file.
            ASSERT_TRUE(d.ScaleButtonPar.Click());
            ASSERT_TRUE(d.ScaleButtonPar.Click());
            const std::vector<ui::DrawOp> replot = test::OpsOf(d.PlotParamChart, ui::DrawKind::Rectangle);
            ASSERT_EQ(replot.size(), daily.size());
            for (size_t i = 0; i < daily.size(); ++i) {
                ASSERT_EQ(daily[i].Points.size(), replot[i].Points.size());
                for (size_t p = 0; p < daily[i].Points.size(); ++p) {
                    EXPECT_EQ(daily[i].Points[p].X, replot[i].Points[p].X) << "bar " << i;
                    // Files keep a value to its last decimal: a bar may differ by one pixel.
                    EXPECT_NEAR(daily[i].Points[p].Y, replot[i].Points[p].Y, 1) << "bar " << i;
                }
            }
            // The run goes on after the replot: the daily files are open again.
            ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_EQ(r.Runner()->CurrentDayNr(), Simulation.FirstSimDay + 300);
        });
    }
}

TEST_F(RunDisplays, TheIrrigationOfTheDayIsPlottedOnTheDayItWasGiven) {
    // Once a day is done the day's inputs already belong to the coming day, which starts without
    // irrigation: the plot must show the water given, as a redraw from the output file does.
    const int sowing = DateToDayNumber(1, 4, runenv::WeatherYear);
    runenv::WriteWeather(DataPath);
    runenv::WriteSchedule(DataPath + "Test.IRR", {{{5, 30, 0.5}}, {{20, 40, 0.5}}});
    const int last = sowing + Crop.DaysToMaturity - 1;
    runenv::Run run = runenv::DefaultRun(DataPath, 1, sowing, last, sowing, last);
    run.files[EntryIrrigation] = {"Test.IRR", DataPath};
    runenv::WriteProject(DataPath + "Irrigated.PRO", "Irrigated", {run});
    LoadProjectForRunning(DataPath + "Irrigated.PRO");
    test::RunInWindow(user, [&](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        ChooseParameter(r, d.RadioWater, d.ComboPlotWaBal, 11);
        ASSERT_EQ(PlotParameterNr, 11);
        Step(r, 30);
        ASSERT_TRUE(r.ContinueButton.Click());
        const std::vector<ui::DrawOp> daily = test::OpsOf(d.PlotParamChart, ui::DrawKind::Rectangle);
        ASSERT_TRUE(d.ScaleButtonPar.Click());
        ASSERT_TRUE(d.ScaleButtonPar.Click());
        const std::vector<ui::DrawOp> replot = test::OpsOf(d.PlotParamChart, ui::DrawKind::Rectangle);
        ASSERT_EQ(daily.size(), replot.size());
        int irrigated = 0;
        // The first rectangle is the frame of the plot.
        for (size_t i = 1; i < daily.size(); ++i) {
            EXPECT_EQ(daily[i].Points[0].X, replot[i].Points[0].X) << "bar " << i;
            EXPECT_NEAR(daily[i].Points[0].Y, replot[i].Points[0].Y, 1) << "bar " << i;
            irrigated += replot[i].Points[0].Y != replot[i].Points[1].Y ? 1 : 0;
        }
        EXPECT_EQ(irrigated, 2) << "the two irrigations of the schedule are on the plot";
    });
}

TEST_F(RunDisplays, ALateGerminationRedrawsThePlotsFromEveryDayWrittenSoFar) {
    // The plots are redrawn from the output files when the crop cycle moves, while the run is writing them.
    const int sowing = LoadLateGermination();
    test::RunInWindow(user, [&](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        ChooseParameter(r, d.RadioWater, d.ComboPlotWaBal, 5); // evapotranspiration: a bar every day
        Step(r, 20);
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_GT(Crop.FirstCropDay, sowing) << "germination was not late: the test shows nothing";
        // The bars that show: the day of the move is drawn again, on no width, after its redraw.
        auto shown = [](const ui::Image& plot) {
            std::vector<ui::DrawOp> bars = test::OpsOf(plot, ui::DrawKind::Rectangle);
            std::erase_if(bars, [](const ui::DrawOp& b) { return b.Points[0].X == b.Points[1].X; });
            return bars;
        };
        const std::vector<ui::DrawOp> parameter = shown(d.PlotParamChart);
        const std::vector<ui::DrawOp> transpiration = shown(d.PlotClimChart);
        ASSERT_GT(parameter.size(), 20u) << "the days before germination are on the plot";
        // Drawn again from the whole files once the click is over, the plots are the same: the redraw at
        // the move read every day the run had written.
        ASSERT_TRUE(d.ScaleButtonPar.Click());
        ASSERT_TRUE(d.ScaleButtonPar.Click());
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetContinuum.PageIndex()));
        ASSERT_TRUE(d.ScaleButtonTr.Click());
        ASSERT_TRUE(d.ScaleButtonTr.Click());
        for (const auto& [before, after] : {std::pair{parameter, shown(d.PlotParamChart)},
                                            std::pair{transpiration, shown(d.PlotClimChart)}}) {
            ASSERT_EQ(before.size(), after.size());
            for (size_t i = 0; i < before.size(); ++i) {
                EXPECT_EQ(before[i].Points[0].X, after[i].Points[0].X) << "bar " << i;
                EXPECT_EQ(before[i].Points[1].X, after[i].Points[1].X) << "bar " << i;
            }
        }
        // The environment page names the moved crop cycle, with the notice and its red marks.
        EXPECT_TRUE(d.LabelAdjPeriod.Visible);
        EXPECT_EQ(d.LabelAdjPeriod.Caption(), "Period adjusted to delayed germination");
        EXPECT_TRUE(d.RedShape1.Visible);
        EXPECT_TRUE(d.RedShape2.Visible);
        EXPECT_EQ(d.FromCropLabel.Caption(), "From: " + rt::Trim(DayNumberToText(Crop.FirstCropDay)));
        // The run goes on writing its files after the redraws.
        ASSERT_TRUE(r.RadioRun.Click());
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
        EXPECT_FALSE(r.RunFailed());
    });
}

TEST_F(RunDisplays, TheEnvironmentPageFollowsTheCropCycleALateGerminationMoved) {
    // The simulation ends with the crop (the move lengthens it) or well after it (it stays).
    for (int extraDays : {0, 60}) {
        SCOPED_TRACE(extraDays);
        const int sowing = LoadLateGermination(extraDays);
        const int lastSimDay = Simulation.LastSimDay;
        test::RunInWindow(user, [&](TRunMenu& r) {
            TRunDisplays& d = r.Displays;
            ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetEnv.PageIndex()));
            auto date = [](int DayNr) { return rt::Trim(DayNumberToText(DayNr)); };
            EXPECT_THAT(d.FromCropLabel.Caption(), HasSubstr(date(sowing)));
            EXPECT_FALSE(d.LabelAdjPeriod.Visible || d.RedShape1.Visible || d.RedShape2.Visible);
            // While the crop waits, beside both plots of the days.
            Step(r, 5);
            ASSERT_TRUE(r.ContinueButton.Click());
            ASSERT_EQ(Simulation.DevelopmentDelay, 5);
            for (auto [a, b, n] : {std::tuple{&d.LabelDelayed00, &d.LabelDelayed01, &d.LabelDelayedDays0},
                                   std::tuple{&d.LabelDelayed10, &d.LabelDelayed11, &d.LabelDelayedDays1}}) {
                EXPECT_EQ(a->Caption(), "Delayed");
                EXPECT_EQ(b->Caption(), "germination");
                EXPECT_EQ(n->Caption(), "for 5 days");
            }
            Step(r, 15);
            ASSERT_TRUE(r.ContinueButton.Click());
            ASSERT_GT(Crop.FirstCropDay, sowing) << "germination was not late: the test shows nothing";
            EXPECT_THAT(d.FromCropLabel.Caption(), HasSubstr(date(Crop.FirstCropDay)));
            EXPECT_THAT(d.ToCropLabel.Caption(), HasSubstr(date(Crop.LastCropDay)));
            EXPECT_THAT(d.FromSimLabel.Caption(), HasSubstr(date(Simulation.FirstSimDay)));
            EXPECT_THAT(d.ToSimLabel.Caption(), HasSubstr(date(Simulation.LastSimDay)));
            const bool lengthened = Simulation.LastSimDay > lastSimDay;
            EXPECT_EQ(lengthened, extraDays == 0);
            // A red mark beside each period that moved, level with its row.
            EXPECT_TRUE(d.LabelAdjPeriod.Visible);
            EXPECT_TRUE(d.RedShape1.Visible);
            EXPECT_EQ(d.RedShape2.Visible, lengthened);
            EXPECT_LT(std::abs(d.RedShape1.Top - d.LabelEcycl.Top), 10);
            EXPECT_LT(std::abs(d.RedShape2.Top - d.LabelEsim.Top), 10);
        });
    }
}

// The crop picture shows the crop, not the run: while the crop waits for germination its root chart is the
// one drawn before the first day, Zmin from day 1 on.
TEST_F(RunDisplays, TheCropPictureDrawsTheRootsOfTheCropWhileTheRunWaitsForGermination) {
    LoadLateGermination();
    test::RunInWindow(user, [&](TRunMenu& r) {
        auto rootChart = [&] {
            std::vector<ui::DrawOp> ops;
            user.OnModal("DisplayCropForm", [&](ui::Form& f) {
                auto& d = static_cast<TCropDisplayBase&>(f);
                ops = d.ChartRoot.Picture.Ops;
                EXPECT_TRUE(d.OkButton.Click());
            });
            EXPECT_TRUE(r.ImageCrop.Click());
            return ops;
        };
        auto fronts = [](const std::vector<ui::DrawOp>& ops) {
            std::vector<ui::TPoint> points;
            for (const ui::DrawOp& op : ops)
                if (op.Kind == ui::DrawKind::LineTo || op.Kind == ui::DrawKind::Rectangle)
                    points.insert(points.end(), op.Points.begin(), op.Points.end());
            return points;
        };
        const std::vector<ui::TPoint> onTime = fronts(rootChart());
        ASSERT_GT(onTime.size(), 100u) << "the roots deepen day by day";
        Step(r, 8);
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(Simulation.DevelopmentDelay, 8) << "the crop waits for germination";
        EXPECT_EQ(fronts(rootChart()), onTime);
        ASSERT_EQ(Simulation.DevelopmentDelay, 8);
    });
}

// The initial conditions, opened while the crop waits to germinate, leave the wait to the run: the season
// ends with the files of one in which nobody looked.
TEST_F(RunDisplays, TheInitialConditionsOpenedWhileTheCropWaitsLeaveTheSeasonAsItWas) {
    std::map<std::string, std::string> outputs[2];
    for (const bool look : {false, true}) {
        SCOPED_TRACE(look);
        LoadLateGermination();
        test::RunInWindow(
            user,
            [&](TRunMenu& r) {
                Step(r, 6);
                ASSERT_TRUE(r.ContinueButton.Click());
                ASSERT_EQ(Simulation.DevelopmentDelay, 6) << "the crop waits for germination";
                if (look) {
                    user.OnModal("DisplayIniForm", [](ui::Form& f) {
                        EXPECT_TRUE(static_cast<TDisplayIniForm&>(f).OKButton.Click());
                    });
                    ASSERT_TRUE(r.ImageIni.Click());
                    EXPECT_EQ(Simulation.DevelopmentDelay, 6);
                }
                ASSERT_TRUE(r.RadioRun.Click());
                ASSERT_TRUE(r.ContinueButton.Click());
                EXPECT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
            },
            true);
        outputs[look] = KeptOutputs();
    }
    ASSERT_FALSE(outputs[0].empty());
    ASSERT_EQ(outputs[1].size(), outputs[0].size());
    for (const auto& [name, text] : outputs[0]) {
        ASSERT_EQ(outputs[1].count(name), 1u) << name;
        EXPECT_TRUE(outputs[1].at(name) == text) << name << " differs";
    }
}

TEST_F(RunDisplays, TheClimateFilesBoxOpensFromTheEnvironmentPageAndClosesWithIt) {
    SelectExampleProject();
    test::RunInWindow(user, [&](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        ui::GroupBox& box = d.GroupBoxClimateFiles;
        EXPECT_FALSE(box.Visible);
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetEnv.PageIndex()));
        ASSERT_TRUE(d.BitBtnClimateFiles.Click());
        ASSERT_TRUE(box.Visible);
        // Over the pages, with the climate's series in it.
        const ui::Control& pages = d.PageControlOutput;
        EXPECT_EQ(box.Parent(), pages.Parent());
        EXPECT_TRUE(box.Left >= pages.Left && box.Top >= pages.Top &&
                    box.Left + box.Width <= pages.Left + pages.Width &&
                    box.Top + box.Height <= pages.Top + pages.Height);
        const std::string series[4] = {TemperatureFile, EToFile, RainFile, CO2File};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d.Environment[i + 1].File->Parent(), &box);
            EXPECT_EQ(d.Environment[i + 1].File->Caption(), series[i]);
        }
        EXPECT_EQ(d.Environment[0].File->Caption(), ClimFile) << "the climate itself stays on the page";
        ASSERT_TRUE(d.BitBtnCloseClimPanel.Click());
        EXPECT_FALSE(box.Visible);
        // Another page closes it.
        ASSERT_TRUE(d.BitBtnClimateFiles.Click());
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetHI.PageIndex()));
        EXPECT_FALSE(box.Visible);
        // Left open, it is gone when the window is shown again.
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetEnv.PageIndex()));
        ASSERT_TRUE(d.BitBtnClimateFiles.Click());
    });
    test::RunInWindow(user, [](TRunMenu& r) { EXPECT_FALSE(r.Displays.GroupBoxClimateFiles.Visible); });
}

TEST_F(RunDisplays, TheLabelsBesideTheDayAxesRunOnAsTheRunButtonDoes) {
    SelectExampleProject();
    test::RunInWindow(user, [&](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        Step(r, 7);
        const int first = r.Runner()->CurrentDayNr();
        ASSERT_TRUE(d.LabelRescale1.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), first + 7);
        EXPECT_EQ(r.ContinueButton.Caption(), "CONTINUE");
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetDepletion.PageIndex()));
        ASSERT_TRUE(d.LabelRescale2.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), first + 14);
        // An open selection panel holds the run button back, and the labels with it.
        ASSERT_TRUE(d.ParamButton.Click());
        ASSERT_FALSE(r.ContinueButton.Enabled);
        EXPECT_FALSE(d.LabelRescale1.Enabled);
        EXPECT_FALSE(d.LabelRescale2.Enabled);
        EXPECT_FALSE(d.LabelRescale2.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), first + 14);
        ASSERT_TRUE(d.ParamButton.Click());
        EXPECT_TRUE(d.LabelRescale2.Enabled);
        ASSERT_TRUE(d.LabelRescale2.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), first + 21);
    });
}

// The parameter panel opens over the plot it chooses for, from the plot's top to its foot, with no strip of
// the plot left showing above or beneath it.
TEST_F(RunDisplays, TheParameterPanelHidesThePlotFromTopToFoot) {
    SelectExampleProject();
    test::RunInWindow(user, [&](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        Step(r, 10);
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetDepletion.PageIndex()));
        ASSERT_TRUE(d.ParamButton.Click());
        ASSERT_TRUE(d.PanelParam.Visible);
        const ui::TRect panel = test::FormRect(d.PanelParam), plot = test::FormRect(d.PlotParamChart);
        EXPECT_EQ(panel.Top, plot.Top);
        EXPECT_EQ(panel.Bottom, plot.Bottom);
        EXPECT_TRUE(panel.Left > plot.Left && panel.Right < plot.Right) << "the panel lies within the plot";
    });
}

TEST_F(RunDisplays, AViewerClosesTheParameterPanelsItHidesAndGivesBackTheRunButton) {
    SelectExampleProject();
    struct Case {
        const char* panel;
        std::function<ui::Button&(TRunDisplays&)> button;
        std::function<ui::Panel&(TRunDisplays&)> shown;
        bool openAfterViewer; // the relabelling of the window closes the parameter panels only
    };
    const Case cases[] = {
        {"parameter", [](TRunDisplays& d) -> ui::Button& { return d.ParamButton; },
         [](TRunDisplays& d) -> ui::Panel& { return d.PanelParam; }, false},
        {"scale of the parameter", [](TRunDisplays& d) -> ui::Button& { return d.ScaleButtonPar; },
         [](TRunDisplays& d) -> ui::Panel& { return d.PanelScalePar; }, false},
        {"scale of the transpiration", [](TRunDisplays& d) -> ui::Button& { return d.ScaleButtonTr; },
         [](TRunDisplays& d) -> ui::Panel& { return d.PanelScaleTr; }, true},
    };
    test::RunInWindow(user, [&](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        Step(r, 10);
        ASSERT_TRUE(r.ContinueButton.Click());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.panel);
            ui::Button& button = c.button(d);
            ASSERT_TRUE(d.PageControlOutput.SelectTab(button.Parent()->Name == "TabSheetContinuum"
                                                          ? d.TabSheetContinuum.PageIndex()
                                                          : d.TabSheetDepletion.PageIndex()));
            ASSERT_TRUE(button.Click());
            ASSERT_TRUE(c.shown(d).Visible);
            EXPECT_FALSE(r.ContinueButton.Enabled);
            user.OnModal("ProjectCharMenu", [](ui::Form& f) { EXPECT_TRUE(f.CloseByUser()); });
            ASSERT_TRUE(r.ProgSettingsButton.Click());
            EXPECT_EQ(c.shown(d).Visible, c.openAfterViewer);
            EXPECT_EQ(r.ContinueButton.Enabled, !c.openAfterViewer) << "the run button goes with the panel";
            if (c.openAfterViewer) {
                ASSERT_TRUE(button.Click());
                EXPECT_TRUE(r.ContinueButton.Enabled);
            }
            const int day = r.Runner()->CurrentDayNr();
            ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_EQ(r.Runner()->CurrentDayNr(), day + 10);
        }
    });
}

// The heights of the points of the dotted PWP curve of a depletion plot, in order.
std::vector<int> PWPCurve(const ui::TPicture& picture) {
    std::vector<int> ys;
    for (const ui::DrawOp& op : picture.Ops)
        if (op.Kind == ui::DrawKind::LineTo && op.Pen.Style == ui::psDot) ys.push_back(op.Points[1].Y);
    return ys;
}

TEST_F(RunDisplays, ThePWPCurveOfADegreeDayCropFollowsTheTemperatureFileInUse) {
    // Warm days in the file, default temperatures too cold for any growth: the roots of a degree-day crop
    // deepen with the degree-days of the file.
    const int year = runenv::WeatherYear;
    runenv::WriteWeather(DataPath);
    runenv::WriteSeries(DataPath + "Test.Tnx", "Warm",
                        std::vector<std::string>(runenv::WeatherDays, "     20.0     30.0"));
    runenv::Run run =
        runenv::DefaultRun(DataPath, 1, DateToDayNumber(1, 4, year), DateToDayNumber(30, 9, year),
                           DateToDayNumber(1, 5, year), DateToDayNumber(30, 9, year));
    run.files[EntryCrop] = {"GenericGDD.CRO", DataPath};
    runenv::WriteProject(DataPath + "Warm.PRO", "Warm days", {run});
    LoadProjectForRunning(DataPath + "Warm.PRO");
    ASSERT_FALSE(Crop.CalendarDaysMode);
    ProgramSettings.DefaultTmin = 0.0;
    ProgramSettings.DefaultTmax = 10.0;
    test::RunInWindow(user, [&](TRunMenu& r) {
        const ui::Image& plot = r.Displays.PlotChart;
        const std::vector<int> shown = PWPCurve(plot.Picture);
        ASSERT_GT(shown.size(), 30u);
        EXPECT_GT(shown.back(), shown.front()) << "the wilting point lies deeper as the roots grow";
        // The curve of default temperatures equal to those of the file is the same.
        ProgramSettings.DefaultTmin = 20.0;
        ProgramSettings.DefaultTmax = 30.0;
        const std::string inUse = TemperatureFile;
        TemperatureFile = NoFileName;
        ui::Image image(MainMenu, "TestDepletion");
        image.SetBounds(0, 0, plot.Width, plot.Height);
        rep_PlotGeometry g;
        DrawDepletionFrame(image, g);
        TemperatureFile = inUse;
        EXPECT_EQ(shown, PWPCurve(image.Picture));
    });
}

// On loam over rock shallower than the crop's Zmin the run roots only as deep as the soil allows, and the
// wilting point the plot draws is that root zone's: over 0.15 m of soil half as deep as over 0.30 m.
TEST_F(RunDisplays, ThePWPCurveOnShallowSoilIsTheRootZoneTheSoilAllows) {
    const int year = 1993;
    const auto depletionAtWiltingPoint = [&](double soilDepth) {
        const std::string soil = "Rock" + std::to_string(static_cast<int>(100 * soilDepth)) + ".SOL";
        runenv::WriteLines(
            DataPath + soil,
            {"loam over rock", "        7.1                 : Selvanor Version (August 2023)",
             "       61                   : CN (Curve Number)",
             "        9                   : Readily evaporable water from top layer (mm)",
             "        2                   : number of soil horizons",
             "       -9                   : variable no longer applicable",
             "  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb  desc",
             "  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    -------------------",
             rt::FormatReal(soilDepth, 8, 2) +
                 "    50.0  30.0  10.0   500.0        100         0     -0.453600  0.837340   loam",
             rt::FormatReal(4.0 - soilDepth, 8, 2) +
                 "    50.0  30.0  10.0   500.0          0         0     -0.453600  0.837340   rock"});
        const runenv::Run run = runenv::RunOfFiles(DataPath, "Wageningen", "Generic.CRO", soil, 1,
                                                   DateToDayNumber(1, 5, year), DateToDayNumber(30, 9, year),
                                                   DateToDayNumber(1, 5, year), DateToDayNumber(30, 9, year));
        runenv::WriteProject(DataPath + "Rock.PRO", "loam over rock", {run});
        LoadProjectForRunning(DataPath + "Rock.PRO");
        ui::Image image(MainMenu, "TestDepletion");
        image.SetBounds(0, 0, 400, 200);
        rep_PlotGeometry g;
        DrawDepletionFrame(image, g);
        const std::vector<int> curve = PWPCurve(image.Picture);
        EXPECT_FALSE(curve.empty());
        if (curve.empty()) return 0;
        EXPECT_EQ(*std::min_element(curve.begin(), curve.end()),
                  *std::max_element(curve.begin(), curve.end()))
            << "one wilting point over " << soilDepth << " m of soil";
        return curve.front() - g.PlotFCLine;
    };
    const int shallow = depletionAtWiltingPoint(0.15);
    const int deeper = depletionAtWiltingPoint(0.30);
    ASSERT_GT(deeper, 20);
    EXPECT_NEAR(2 * shallow, deeper, 3);
}

// The depletion plot sums the root zone for its own pictures: the run's sums, root-zone factor and the rest
// of the model are as the day left them.
TEST_F(RunDisplays, DrawingTheDepletionPlotLeavesTheModelAsItWas) {
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, Crop.FirstCropDay + 30 - r.Runner()->CurrentDayNr());
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_GT(RootingDepth, Crop.Zmin);
        Simulation.RootZoneFactor = 0.5f; // a value no drawing would give
        const ModelState before = SharedState;
        const SharedStateSnapshot whole;
        ui::Image image(MainMenu, "TestDepletion");
        image.SetBounds(0, 0, 400, 200);
        rep_PlotGeometry g;
        DrawDepletionFrame(image, g);
        PlotDepletion(image, r.Runner()->CurrentDayNr(), g, 10.0);
        EXPECT_TRUE(test::StatesEqual(RootZoneWater, before.RootZoneWater));
        EXPECT_TRUE(test::StatesEqual(Simulation, before.Simulation));
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole));
    });
}

// Where `name` is written on a chart (its letters without the blanks around them): the index of each
// writing and the rectangle of the letters.
std::vector<std::pair<size_t, ui::TRect>> Writings(const ui::TPicture& picture, const std::string& name) {
    ui::Driver& driver = ui::App().CurrentDriver();
    std::vector<std::pair<size_t, ui::TRect>> out;
    for (size_t i = 0; i < picture.Ops.size(); ++i) {
        const ui::DrawOp& op = picture.Ops[i];
        const size_t first = op.Text.find_first_not_of(' ');
        if (op.Kind != ui::DrawKind::TextOut || first == std::string::npos ||
            op.Text.substr(first, op.Text.find_last_not_of(' ') - first + 1) != name)
            continue;
        const int x = op.Points[0].X + driver.TextWidth(op.Font, op.Text.substr(0, first));
        out.push_back({i,
                       {x, op.Points[0].Y, x + driver.TextWidth(op.Font, name),
                        op.Points[0].Y + driver.TextHeight(op.Font)}});
    }
    return out;
}

bool Inside(const ui::TRect& box, int x, int y) {
    return box.Left <= x && x < box.Right && box.Top <= y && y < box.Bottom;
}

// Whether what `op` paints reaches into `box`: a fill over any of it, a line through any of its pixels. A
// day's frame is a rectangle of a pixel or two: side by side they cover as a fill does.
bool ReachesInto(const ui::DrawOp& op, const ui::TRect& box) {
    if (op.Kind == ui::DrawKind::LineTo) {
        const ui::TPoint a = op.Points[0], b = op.Points[1];
        if (std::max(a.X, b.X) < box.Left || std::min(a.X, b.X) >= box.Right ||
            std::max(a.Y, b.Y) < box.Top || std::min(a.Y, b.Y) >= box.Bottom)
            return false;
        const int n = 2 * std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
        for (int k = 0; k <= n; ++k) {
            const double t = n == 0 ? 0.0 : double(k) / n;
            if (Inside(box, static_cast<int>(std::lround(a.X + t * (b.X - a.X))),
                       static_cast<int>(std::lround(a.Y + t * (b.Y - a.Y)))))
                return true;
        }
        return false;
    }
    const bool painted = op.Kind == ui::DrawKind::FillRect || op.Kind == ui::DrawKind::Rectangle ||
                         op.Kind == ui::DrawKind::Polygon;
    if (!painted || op.Points.empty()) return false;
    ui::TRect over{op.Points[0].X, op.Points[0].Y, op.Points[0].X, op.Points[0].Y};
    for (const ui::TPoint& p : op.Points) {
        over.Left = std::min(over.Left, p.X);
        over.Right = std::max(over.Right, p.X);
        over.Top = std::min(over.Top, p.Y);
        over.Bottom = std::max(over.Bottom, p.Y);
    }
    if (op.Kind == ui::DrawKind::Polygon) { // its outline takes in the last column and row
        ++over.Right;
        ++over.Bottom;
    }
    return !(over.Right <= box.Left || box.Right <= over.Left || over.Bottom <= box.Top ||
             box.Bottom <= over.Top);
}

// The first operation that paints into a writing of `name` after the last time it was written there;
// empty when none does.
std::string CrossingOfName(const ui::TPicture& picture, const std::string& name) {
    const auto writings = Writings(picture, name);
    if (writings.empty()) return "\"" + name + "\" is not written";
    for (size_t w = 0; w < writings.size(); ++w) {
        const size_t at = writings[w].first;
        const ui::TRect box = writings[w].second;
        const bool writtenAgain = std::any_of(writings.begin() + w + 1, writings.end(),
                                              [&](const auto& later) { return later.second == box; });
        if (writtenAgain) continue;
        for (size_t i = at + 1; i < picture.Ops.size(); ++i) {
            const ui::DrawOp& op = picture.Ops[i];
            if (!ReachesInto(op, box)) continue;
            std::ostringstream out;
            out << "\"" << name << "\" at (" << box.Left << "," << box.Top << ")-(" << box.Right << ","
                << box.Bottom << ") is crossed by operation " << static_cast<int>(op.Kind) << " from ("
                << op.Points[0].X << "," << op.Points[0].Y << ")";
            if (op.Points.size() > 1) out << " to (" << op.Points[1].X << "," << op.Points[1].Y << ")";
            return out.str();
        }
    }
    return "";
}

// The names of the saturation, field-capacity and wilting-point lines stay readable wherever the run
// stops: no line or fill of a day drawn after a name was last written lies over it, also when a wet
// December fills the chart up to saturation past "SAT" and the field-capacity name.
TEST_F(RunDisplays, TheNamesOfTheWaterLinesAreNotCoveredByTheDaysDrawnAfterThem) {
    std::istringstream rain(folder.Read("DATA/Wageningen.PLU"));
    std::string wet;
    int line = 0;
    for (std::string text; std::getline(rain, text); ++line)
        wet += (line >= 8 + 335 && line < 8 + 366 ? std::string("      80.0") : text) + "\n";
    folder.Write("DATA/Wageningen.PLU", wet);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        test::RunInWindow(user, [&](TRunMenu& r) {
            const std::vector<std::string> names = {LangText("FC", "CC"), LangText("PWP", "PFP"), "SAT"};
            const TRunDisplays& d = r.Displays;
            bool wetAtTheName = false;
            Step(r, 1);
            // A run can be stopped on any day: each stop shows the names clear of the days.
            while (r.Runner()->RunState() < RunPhase::RunEnded) {
                ASSERT_TRUE(r.ContinueButton.Click());
                const int day = r.Runner()->CurrentDayNr();
                for (const ui::Image* chart : {&d.PlotChart, &d.PlotChart2})
                    for (const std::string& name : names) {
                        const std::string crossing = CrossingOfName(chart->Picture, name);
                        ASSERT_EQ(crossing, "") << "stopped before day " << day << " on " << chart->Name;
                    }
                // The stops that matter most: the days have come under the name with the soil above
                // field capacity.
                const ui::TRect fc = Writings(d.PlotChart.Picture, names[0]).front().second;
                const rep_PlotGeometry& g = d.Geometry();
                wetAtTheName = wetAtTheName ||
                               (g.PlotX >= fc.Left && g.PlotY < g.PlotFCLine && g.PlotX <= fc.Right + 10);
            }
            EXPECT_TRUE(wetAtTheName) << "the run has stopped where the wet days reach the name";
        });
    }
    Language = 0;
}

TEST_F(RunDisplays, TheHarvestsOfAGrainCropCutSeveralTimesTakeThePlaceOfItsHarvestIndex) {
    LoadProjectRun(DataPath + "Wageningen.PRM", 1); // the current environment
    ASSERT_EQ(ManagementFile, NoFileName);
    std::string list = "Schedule of multiple cuttings\n     7.1       : Selvanor Version (August 2023)\n";
    for (int line = 3; line <= 11; ++line)
        list += "     0         : setting " + std::to_string(line) + "\n";
    list += "\n Harvest Day\n==============\n    40\n    80\n";
    folder.Write("SIMUL/Cuttings.Svn", list);
    FieldManagement.CuttingsOn = true;
    test::RunInWindow(user, [&](TRunMenu& r) {
        TRunDisplays& d = r.Displays;
        ASSERT_EQ(Crop.CropKind, CropKindFruitGrain);
        EXPECT_TRUE(r.HarvestButton.Enabled) << "cuttings make harvests to list";
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetHI.PageIndex()));
        test::ExpectUsableLayout(d.TabSheetHI, "before the first cutting");
        Step(r, Crop.FirstCropDay + 45 - r.Runner()->CurrentDayNr());
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_TRUE(d.GroupBoxPlotHarvest.Visible) << "the first cutting is on the plot";
        test::ExpectUsableLayout(d.TabSheetHI, "after the first cutting");
    });
}

TEST_F(RunDisplays, AParameterWithoutOutputOfThisRunShowsAnEmptyPlotWithANote) {
    // No daily output work file exists: the plot is not taken from an old file.
    ui::Image image(MainMenu, "TestImage");
    image.SetBounds(0, 0, 300, 100);
    fs::remove(folder.Path("SIMUL/Wabal.OUT"));
    PlotParameterNr = 13;
    EXPECT_FALSE(ReplotParameter(image, 33, "  1"));
    bool note = false;
    for (const ui::DrawOp& op : image.Picture.Ops)
        note = note || (op.Kind == ui::DrawKind::TextOut && op.Text.find("Wabal.OUT") != std::string::npos);
    EXPECT_TRUE(note);
    EXPECT_TRUE(test::OpsOf(image, ui::DrawKind::Rectangle).size() <= 1u) << "only the frame";
    // A file of other runs: the block of run 3 is not there.
    {
        std::ofstream out(folder.Path("SIMUL/Wabal.OUT"));
        out << "stamp\nTitle\n\n** Run number:  1\n   Day Month\n  units\n  1  1 1992 -9 0  1.0\n";
    }
    EXPECT_FALSE(ReplotParameter(image, 33, "  3"));
    EXPECT_TRUE(ReplotParameter(image, 33, "  1"));
}

TEST(RunDisplayScales, RunResultAxesAndSalinityScale) {
    struct Case {
        double largest;
        int parameter;
        double axis;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {3.2, 0, 5, {"5 ", "4 ", "3 ", "2 ", "1 "}},
        {1.2, 0, 2.5, {"2.5 ", "2.0 ", "1.5 ", "1.0 ", "0.5 "}},
        {104, 13, 100, {"100 ", "80 ", "60 ", "40 ", "20 "}},
        {104, 0, 250, {"250 ", "200 ", "150 ", "100 ", "50 "}},
        {0, 0, -9, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        const rep_RunAxis axis = RunResultsAxis(c.largest, c.parameter);
        EXPECT_DOUBLE_EQ(axis.Maximum, c.axis);
        EXPECT_EQ(std::vector<std::string>(axis.Labels.begin(), axis.Labels.end()), c.labels);
    }
    EXPECT_DOUBLE_EQ(EvenSalinityScale(4.0), 4.0);
    EXPECT_DOUBLE_EQ(EvenSalinityScale(4.01), 6.0);
    EXPECT_DOUBLE_EQ(EvenSalinityScale(0.0), 2.0);
}

} // namespace
