// The run window's results as a user meets them: display choices that never change the outputs, the outputs
// kept by the exit panel, the stresses written as percentages, the harvest bars of a run, a value far off
// its axis.
#include "RunDisplaysFixture.h"
#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ValidatedInput.h"
#include "engine/GroundwaterOfDay.h"
#include "engine/RunEnvironment.h"
#include "engine/SeasonOutputs.h"
#include "engine/SeasonRunner.h"
#include "engine/Simul.h"
#include "project_files/ProjectLoading.h"
#include "results/windows/OutputFilesDialog.h"
#include "run/EngineForms.h"
#include "run/RunDisplays.h"
#include "run/RunPlots.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/DisplayList.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
#include <vector>

namespace {

using run_displays_test::RunDisplays;
using testing::HasSubstr;

// Takes the example's three runs twice, first with the displays untouched, then in 37-day steps
// that change every kind of display choice between steps, and compares the kept files by name and
// text. A display that altered shared simulation state would show up here as a differing file.
TEST_F(RunDisplays, DisplayChoicesNeverChangeTheResults) {
    SelectExampleProject();
    // Three runs to the end with the displays as they come.
    test::RunInWindow(
        user,
        [](TRunMenu& r) {
            for (int run = 0; run < 3; ++run)
                ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
        },
        true);
    // KeptOutputs removes each file after reading it, so the second call below sees only what the
    // second take kept. It also drops the creation stamp lines, which would differ between two
    // takes that agree in everything else.
    const auto plain = KeptOutputs();
    // Without this floor, two takes that kept nothing would compare as equal and the test would
    // prove nothing.
    ASSERT_GE(plain.size(), 10u);

    // The same runs by steps, every display choice made and changed on the way.
    test::RunInWindow(
        user,
        [](TRunMenu& r) {
            TRunDisplays& d = r.Displays;
            Step(r, 37);
            int turn = 0;
            while (r.Runner()->RunState() != RunPhase::AllRunsEnded) {
                ASSERT_TRUE(r.ContinueButton.Click());
                ++turn;
                // The two arrays are paired by position: g picks a radio button and the list of
                // the same group. The turn is counted up before use, so turn 1 takes the crop
                // group, turn 3 the stresses and turn 4 the water group.
                ui::RadioButton* radio[] = {&d.RadioWater, &d.RadioCrop, &d.RadioSalt, &d.RadioStresses};
                ui::ComboBox* list[] = {&d.ComboPlotWaBal, &d.ComboPlotCrop, &d.ComboPlotSalt,
                                        &d.ComboPlotStress};
                const int g = turn % 4;
                ChooseParameter(r, *radio[g], *list[g], turn % static_cast<int>(list[g]->Items.size()));
                // ChooseParameter leaves the depletion page selected, so this page's scale is
                // changed without another SelectTab.
                ASSERT_TRUE(d.ScaleButtonPar.Click());
                d.SpinButtonScalePar.ClickDown();
                ASSERT_TRUE(d.ScaleButtonPar.Click());
                ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetContinuum.PageIndex()));
                ASSERT_TRUE(d.ScaleButtonTr.Click());
                d.SpinButtonScaleTr.ClickDown();
                ASSERT_TRUE(d.ScaleButtonTr.Click());
                ASSERT_TRUE(d.LegendButtonDr.Click());
                ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetProfile.PageIndex()));
                ASSERT_TRUE(d.ComboBoxSWC.Pick(turn % 9));
                ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetSalt.PageIndex()));
                ASSERT_TRUE(d.ComboBoxEC.Pick(turn % 2));
                ASSERT_TRUE(d.BitBtnSalt.Click());
                // The assertion needs a click that is taken, so the button is clicked just on the
                // turns where it is enabled.
                if (d.ButtonOpenPanelSC.Enabled) {
                    ASSERT_TRUE(d.ButtonOpenPanelSC.Click());
                }
                ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetParam.PageIndex()));
                if (d.ComboBoxYield.Enabled) {
                    ASSERT_TRUE(d.ComboBoxYield.Pick(turn % 2));
                }
                ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetRun.PageIndex()));
                for (int k = 0; k < 2; ++k) {
                    ASSERT_TRUE(d.RunPlots[k].Button->Click());
                    // Items 0 to 30 are picked in turn; turn 31 starts again at item 0.
                    ASSERT_TRUE(d.RunPlots[k].Combo->Pick(turn % 31));
                    ASSERT_TRUE(d.RunPlots[k].Button->Click());
                }
                // Leaves a different page in front each turn, so the next step of days runs with
                // that page showing. Every page gets its turn only if the runs last at least as
                // many turns as there are pages.
                ASSERT_TRUE(d.PageControlOutput.SelectTab(turn % d.PageControlOutput.PageCount()));
                ASSERT_TRUE(r.OutputButton.Enabled);
                // Ends the loop if the runs never reach AllRunsEnded: 39 turns pass, which at 37
                // days a step covers up to 1443 days, and the 40th fails.
                ASSERT_LT(turn, 40);
            }
        },
        true);
    const auto chosen = KeptOutputs();
    // Equal counts, together with the lookup of each plain name below, mean that both takes kept
    // the same set of files, with none extra in the second.
    ASSERT_EQ(chosen.size(), plain.size());
    for (const auto& [name, text] : plain) {
        ASSERT_TRUE(chosen.count(name)) << name;
        // Comparing inside EXPECT_TRUE makes a failure print the file name and not two whole
        // output files.
        EXPECT_TRUE(chosen.at(name) == text) << name << " differs";
    }
}

} // namespace

namespace {

TEST_F(RunDisplays, OutputChoicesOfTheExitPanel) {
    // The current environment: a single run without field data.
    test::RunInWindow(user, [](TRunMenu& r) {
        // Flags count from 1 and the array from 0, so flags 2 to 10 are entries 1 to 9, the nine
        // daily files the caption counts. They start all off while entry 10, which the daily box
        // switches, is on: the contradictory state that choosing Save has to resolve.
        for (int flag = 2; flag <= 10; ++flag)
            OutputFilesSelected[flag - 1] = false;
        OutputFilesSelected[10] = true;
        // Set beforehand so that the check below sees Save clear it; a run without field data must
        // not carry over an evaluation choice from an earlier one.
        OutputFilesSelected[13] = true;
        ASSERT_TRUE(r.ExitButton.Click());
        ASSERT_TRUE(r.RadioButtonSave.Click());
        EXPECT_EQ(r.LabelNrDayFiles.Caption(), "(all 9 files)") << "keeping no daily file would keep nothing";
        for (int flag = 2; flag <= 10; ++flag)
            EXPECT_TRUE(OutputFilesSelected[flag - 1]) << flag;
        EXPECT_FALSE(r.CheckBoxEval.Visible) << "nothing to evaluate";
        EXPECT_FALSE(OutputFilesSelected[13]);
        // One of the nine is taken out by hand. Switching the daily box off and on must keep that
        // single choice, hence 8 of 9 below; all nine are filled in only when none was left.
        OutputFilesSelected[4] = false;
        ASSERT_TRUE(r.CheckBoxDay.Click()); // off
        EXPECT_FALSE(OutputFilesSelected[10]);
        EXPECT_FALSE(r.LabelNrDayFiles.Visible);
        ASSERT_TRUE(r.CheckBoxDay.Click()); // on again
        EXPECT_EQ(r.LabelNrDayFiles.Caption(), "(only 8 out of 9 files)");
        ASSERT_TRUE(r.CheckBoxSeason.Click());
        // Compared with the box itself, so the check holds whichever state the box had before the
        // click.
        EXPECT_EQ(OutputFilesSelected[0], r.CheckBoxSeason.Checked());
        EXPECT_EQ(r.RadioButtonSave.Font.Color, ui::clGreen);
        ASSERT_TRUE(r.RadioButtonNoSave.Click());
        EXPECT_EQ(r.RadioButtonNoSave.Font.Color, ui::clRed);
        EXPECT_FALSE(r.CheckBoxDay.Visible);
    });
}

// The output files button opens the choice of files: Cancel takes back the keeping of the outputs and
// stays, OK keeps them and leaves the run window. A single run without field data offers no evaluation.
TEST_F(RunDisplays, TheOutputFilesButtonKeepsOnlyWhatItsDialogAccepts) {
    // Sets the script for the next opening of the dialog, so it has to be called before each click
    // on the output files button; the click returns only once the dialog has closed.
    auto choose = [this](bool ok) {
        user.OnModal("OutputMenu", [ok](ui::Form& f) {
            auto& d = static_cast<TOutputMenu&>(f);
            EXPECT_FALSE(d.GroupBoxEval.Visible) << "nothing to evaluate";
            ASSERT_TRUE((ok ? d.ReturnButton : d.CancelButton).Click());
        });
    };
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, 5);
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_TRUE(r.ExitButton.Click());
        ASSERT_TRUE(r.RadioButtonSave.Click());
        choose(false);
        ASSERT_TRUE(r.ButtonOutputFiles.Click());
        EXPECT_TRUE(r.Showing());
        EXPECT_TRUE(r.RadioButtonNoSave.Checked());
        EXPECT_FALSE(r.ButtonOutputFiles.Visible);
        EXPECT_FALSE(DialogAccepted);

        // Save has to be chosen again, because Cancel moved the choice back to not saving and hid
        // the output files button.
        ASSERT_TRUE(r.RadioButtonSave.Click());
        choose(true);
        ASSERT_TRUE(r.ButtonOutputFiles.Click());
        EXPECT_FALSE(r.Showing());
        EXPECT_FALSE(DialogAccepted) << "the answer is not left for a later window";
    });
    EXPECT_FALSE(KeptOutputs().empty());
}

} // namespace

namespace {

TEST(RunDisplayTexts, StressPercentages) {
    struct Case {
        double x;
        const char* text;
    };
    // Both sides of the rounding are covered, 12.4 going down to 12 and 99.6 up to 100, and a
    // value as small as 0.00005 reads as none, not as 0 %.
    const Case cases[] = {{-9, "X"}, {0, "none"}, {0.00005, "none"}, {12.4, "12 %"}, {99.6, "100 %"}};
    for (const Case& c : cases)
        EXPECT_EQ(StressPercentText(c.x), c.text) << c.x;
    Language = 1;
    EXPECT_EQ(StressPercentText(0), "aucun");
    EXPECT_EQ(StressPercentText(12.4), "12 %");
    // Language is shared by the whole program, and this test has no fixture whose TearDown would
    // put it back.
    Language = 0;
}

TEST_F(RunDisplays, RunResultBarsShowTheColumnOfTheResultChosen) {
    // Two runs written by the season's writer, each total distinct: the plot of a result reads its own
    // column of "Run.OUT", whatever columns stand before it.
    SeasonTotals = rep_SeasonTotals{};
    rep_RunSeasonValues values;
    CreateRunFile();
    // Biomass falls from run 1 to run 2 while the other totals rise, so a search that merely took
    // the last line would give 3.5 and not 6.25.
    const double biomass[] = {6.25, 3.5};
    for (int run = 1; run <= 2; ++run) {
        SeasonTotals[SeasonSum::Rain] = 300.0 * run;
        SeasonTotals[SeasonSum::Drainage] = 40.0 + run;
        SeasonTotals[SeasonSum::Biomass] = biomass[run - 1];
        values.DaysWithCanopy = 100 + 20 * run;
        WriteSeasonalLine(run, values);
    }
    struct Case {
        int parameter; // as the run window's list of seasonal results numbers them
        double largest;
    };
    // The expected values follow from the loop above: rain 300 * 2 = 600, drainage 40 + 2 = 42,
    // canopy days 100 + 20 * 2 = 140, and the biomass of run 1.
    const Case cases[] = {{0, 600.0}, {7, 42.0}, {18, 140.0}, {25, 6.25}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LargestRunResult(c.parameter), c.largest) << "result " << c.parameter;

    // The bar of each run stands as high as its value in that column.
    ui::Image image(MainMenu, "TestRuns");
    image.SetBounds(0, 0, 200, 100);
    PlotRunResults(image, 25, 10.0, 2);
    std::vector<ui::DrawOp> bars;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clNavy) bars.push_back(op);
    ASSERT_EQ(bars.size(), 2u);
    // Y counts downward from the top of the image. On an axis to 10 and a height of 100, the 6.25
    // bar starts at 37.5 before rounding and the 3.5 bar at 65.
    EXPECT_EQ(bars[0].Points[0].Y, static_cast<int>(rt::Round((1.0 - 6.25 / 10.0) * 100)));
    EXPECT_EQ(bars[1].Points[0].Y, static_cast<int>(rt::Round((1.0 - 3.5 / 10.0) * 100)));
}

TEST_F(RunDisplays, HarvestBarsOfTheRunAskedFor) {
    {
        // The inner block closes the stream, so the whole text is on disk before PlotHarvests
        // reads it.
        std::ofstream out(folder.Path("SIMUL/Harvest.OUT"));
        // Run 1 has the larger amounts, so reading the wrong run would stretch the axis past 4. In
        // run 2 the second cutting gives 3.1 with a running total of 5.5 beside it: the bars must
        // show the cutting, not the total. The rows numbered 0 and 9999 are no cuttings and get no
        // bar.
        out << "stamp\nBiomass and Yield at Multiple cuttings\n\n** Run number:  1\nhead\nunits\n"
               "     0     1     4  1992        0.000   0.000\n"
               "     1    10     5  1992    37    37       9.000     9.000     4.000     4.000\n"
               "  9999    31    12  1992        9.000   4.000\n"
               "\n** Run number:  2\nhead\nunits\n"
               "     0     1     4  1993        0.000   0.000\n"
               "     1    10     5  1993    37    37       2.400     2.400     1.000     1.000\n"
               "     2    20     6  1993    41    41       3.100     5.500     1.500     2.500\n";
    }
    ui::Image image(MainMenu, "TestHarvests");
    image.SetBounds(0, 0, 400, 200);
    std::array<std::string, 4> labels;
    PlotHarvests(true, true, image, 2, 2, labels);
    EXPECT_EQ(labels, (std::array<std::string, 4>{"1.0", "2.0", "3.0", "4.0"})) << "axis to 4 ton/ha for 3.1";
    std::vector<ui::DrawOp> green;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clGreen) green.push_back(op);
    ASSERT_EQ(green.size(), 2u) << "the cuttings of run 2 only";
    // At least four cells: each bar a quarter of the width.
    EXPECT_EQ(green[0].Points[0].X, 0);
    EXPECT_EQ(green[0].Points[1].X, 100);
    EXPECT_EQ(green[1].Points[0].X, 100);
    // With 200 pixels for 4 ton/ha, 2.4 puts the top of the bar at 80 and 3.1 at 45.
    EXPECT_EQ(green[0].Points[0].Y, static_cast<int>(rt::Round((1.0 - 2.4 / 4.0) * 200)));
    EXPECT_EQ(green[1].Points[0].Y, static_cast<int>(rt::Round((1.0 - 3.1 / 4.0) * 200)));
    // The first argument switches from biomass to yield. The largest single cutting is 1.5, so the
    // axis ends at 2.0; the running total of 2.5 would not fit on it.
    PlotHarvests(false, true, image, 2, 2, labels);
    EXPECT_EQ(labels[3], "2.0") << "dry yield of 1.5 at most";
}

} // namespace

namespace {

// Converting a NaN or a double beyond the range of int to a pixel position is undefined in C++, so
// the drawing has to bound such values first. Huge, NaN and hugely negative values must each still
// yield one rectangle.
TEST_F(RunDisplays, ADayValueFarOffTheAxisIsDrawnAtTheEdgeAndTheDayGoesOn) {
    ui::Image image(MainMenu, "TestBars");
    image.SetBounds(0, 0, 200, 100);
    // DrawParameterBar takes its scale, mode and parameter from these shared settings, not from
    // its arguments, so they are set before the first bar.
    ParameterScale = 1;
    PlotParameterMode = 0;
    PlotParameterNr = 13;
    DrawParameterBar(image, 10, 12, -9.9, 1e300);
    DrawParameterBar(image, 12, 14, -9.9, std::nan(""));
    PlotParameterMode = 2;
    DrawParameterBar(image, 14, 16, -9.9, -1e300);
    const std::vector<ui::DrawOp> bars = test::OpsOf(image, ui::DrawKind::Rectangle);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_LE(bars[0].Points[0].Y, 0) << "beyond the top of the axis";
    // The mode is shared state that the fixture's TearDown does not reset, so it goes back to 0
    // here for the tests that follow.
    PlotParameterMode = 0;
}

} // namespace
