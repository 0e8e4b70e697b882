// The harvest list, as the run window's user sees it: the cuttings of a run written to "Harvest.OUT" by
// the run's own writers, read back eleven at a time in the chosen view.
#include "run/DisplayHarvestMenu.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "engine/OutputFiles.h"
#include "engine/SeasonOutputs.h"
#include "run/EngineForms.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "support/GridInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::AllOf;
using testing::HasSubstr;

// Cutting k of run n: the biomass and yield of the cutting, distinct in every cutting and run and exact in
// binary so that the file's three decimals show them unrounded.
double CutBiomass(int run, int k) {
    // Steps of an eighth need at most three decimals: cutting 2 of run 1 gives 1.25 and cutting 25
    // gives 4.125.
    return run + k * 0.125;
}
double CutYield(int run, int k) {
    return run / 2.0 + k * 0.0625;
}

// Each test writes its runs with WriteRun first and then opens the list with Show, which reads
// them back from the file. The run number and the number of cuttings are passed separately to
// Show, so a test can also ask for more, or for another run, than the file holds.
struct HarvestList : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // The forms must exist before a test opens the list. A start year other than 1901 links the
    // dates to real years, and a dry matter content of 25 percent makes the fresh yield four times
    // the dry yield.
    void SetUp() override {
        CreateEngineForms();
        ClimDataSetName = "Field.CLI";
        ClimRecord.PeriodStartYear = 2005;
        Crop.FirstCropDay = DateToDayNumber(1, 4, 2005);
        Crop.FreshYieldDryMatter = 25;
    }

    // The block of run `run` with `cuts` cuttings, ten days apart from the crop's first day, and the
    // closing line, as the day loop writes them.
    void WriteRun(int run, int cuts) {
        // The totals are shared by the whole program, so each run has to start again from zero, or
        // its first cutting would include the harvests of the run before.
        SeasonTotals = rep_SeasonTotals{};
        WriteHarvestHeader(run, OutputRunText(run));
        // The writer takes the season totals from SeasonTotals and the totals at the previous
        // cutting from its last two arguments; the cutting is the difference. In run 1 the biomass
        // total goes from 1.125 to 2.375 at the second cutting, which is shown as 1.25.
        double biomass = 0.0, yield = 0.0;
        for (int k = 1; k <= cuts; ++k) {
            SeasonTotals[SeasonSum::Biomass] = biomass + CutBiomass(run, k);
            SeasonTotals[SeasonSum::Yield] = yield + CutYield(run, k);
            WriteHarvestLine(k, Crop.FirstCropDay + 10 * k, 10 * k + 1, 10, biomass, yield);
            // Moved on only after the line is written; done earlier, the difference would be zero
            // for each cutting.
            biomass = SeasonTotals[SeasonSum::Biomass];
            yield = SeasonTotals[SeasonSum::Yield];
        }
        // The totals have not grown since the last cutting, so this line carries no harvest of its
        // own. It falls five days after the last cutting, or on day 6 of the crop when there was
        // none.
        WriteHarvestLine(HarvestClosingNr, Crop.FirstCropDay + 10 * cuts + 5, 10 * cuts + 6, 5, biomass,
                         yield);
    }

    // Opens the list as the run window does and works in it.
    void Show(int run, int count, const std::function<void(THarvestMenu&)>& act) {
        // The handler has to be in place before OpenHarvestMenu, since it runs while that call is
        // showing the form. Holding act by reference is enough for the same reason. A test may
        // close the list itself; otherwise it is closed here.
        user.OnModal("HarvestMenu", [&act](ui::Form& f) {
            act(static_cast<THarvestMenu&>(f));
            if (f.Showing()) static_cast<THarvestMenu&>(f).CloseButton.Click();
            EXPECT_FALSE(f.Showing()) << "Close closes the list";
        });
        OpenHarvestMenu(run, count);
    }

    // The five columns are number, date, day after planting, interval and value, in that order.
    static std::vector<std::string> Row(const THarvestMenu& m, int r) {
        return test::GridRow(m.StringGridCuts, r, 5);
    }
    // Width and decimals have to match the grid's text exactly, because cells are compared as
    // strings, leading blanks included.
    static std::string Value(double v) { return rt::FormatReal(v, 16, 3); }
    static std::string Date(int dayNr) { return DayNumberToText(dayNr); }
};

TEST_F(HarvestList, ShowsTheCuttingsOfTheRunInEachViewInBothLanguages) {
    WriteRun(1, 3);
    struct Case {
        int language;
        const char *caption, *labels[4], *radios[3], *close, *nr, *interval;
        // Per view: the info label and the header of the value column.
        const char *info[3], *header[3];
    };
    const Case cases[] = {
        {0,
         "  Harvest events",
         {" Harvest number", " Scroll", "up", "down"},
         {"Dry biomass", "Dry yield", "Fresh Yield"},
         "Close",
         "  Nr",
         "   Interval (days)",
         {"Dry biomass at the 3 harvest events", "Dry yield at the 3 harvest events",
          "Fresh yield at the 3 harvest events"},
         {"  Dry biomass (ton/ha)", "   Dry yield (ton/ha)", "   Fresh yield (ton/ha)"}},
        {1,
         "  Récoltes",
         {" Numéro de récolte", " Défiler", "vers le haut", "vers le bas"},
         {"Biomasse sèche", "Rendement sec", "Rendement frais"},
         "Fermer",
         "  No",
         " Intervalle (jours)",
         {"Biomasse sèche aux 3 récoltes", "Rendement sec aux 3 récoltes", "Rendement frais aux 3 récoltes"},
         {" Biomasse sèche (tonne/ha)", " Rendement sec (tonne/ha)", " Rendement frais (tonne/ha)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        // Set before the list opens, because the captions are expected in this language from the
        // moment it shows.
        Language = c.language;
        Show(1, 3, [&](THarvestMenu& m) {
            EXPECT_EQ(m.Caption(), c.caption);
            EXPECT_EQ(m.LabelHE1.Caption(), c.labels[0]);
            EXPECT_EQ(m.LabelHE2.Caption(), c.labels[1]);
            EXPECT_EQ(m.LabelHE3.Caption(), c.labels[2]);
            EXPECT_EQ(m.LabelHE4.Caption(), c.labels[3]);
            EXPECT_EQ(m.RadioBdry.Caption(), c.radios[0]);
            EXPECT_EQ(m.RadioYdry.Caption(), c.radios[1]);
            EXPECT_EQ(m.RadioYfresh.Caption(), c.radios[2]);
            EXPECT_EQ(m.CloseButton.Caption(), c.close);
            EXPECT_FALSE(m.EditNrRun.Visible);
            EXPECT_FALSE(m.EditNrEvents.Visible);
            EXPECT_FALSE(m.PanelScroll.Visible) << "three cuttings fit in the grid";
            EXPECT_TRUE(m.RadioBdry.Checked());
            test::ExpectUsableLayout(m, "harvest list");

            ui::RadioButton* views[3] = {&m.RadioBdry, &m.RadioYdry, &m.RadioYfresh};
            for (int v = 0; v < 3; ++v) {
                SCOPED_TRACE("view " + std::to_string(v));
                // The first view is not clicked: it has to be the one already chosen when the list
                // opens.
                if (v > 0) {
                    ASSERT_TRUE(views[v]->Click());
                }
                EXPECT_EQ(m.InfoLabel.Caption(), c.info[v]);
                EXPECT_EQ(Row(m, 0),
                          (std::vector<std::string>{c.nr, "  Date", "      DAP", c.interval, c.header[v]}));
                for (int k = 1; k <= 3; ++k) {
                    // Fresh yield is dry yield divided by the dry matter fraction: for cutting 1,
                    // 0.5625 / 0.25 = 2.25.
                    const double values[3] = {CutBiomass(1, k), CutYield(1, k), CutYield(1, k) / 0.25};
                    EXPECT_EQ(Row(m, k),
                              (std::vector<std::string>{rt::FormatInt(k, 4), Date(Crop.FirstCropDay + 10 * k),
                                                        rt::FormatInt(10 * k + 1, 10), rt::FormatInt(10, 16),
                                                        Value(values[v])}))
                        << "cutting " << k;
                }
                // The line of the crop's first day and the closing line are no cuttings.
                for (int r = 4; r <= 11; ++r)
                    EXPECT_EQ(Row(m, r), std::vector<std::string>(5)) << "row " << r;
            }
        });
    }
    // A new showing starts again from the dry biomass.
    Language = 0;
    // The last showing was left on the fresh yield, so a choice that survived closing would be
    // noticed here. Cells takes the column first and then the row, the reverse of Row's reading
    // order.
    Show(1, 3, [](THarvestMenu& m) {
        EXPECT_TRUE(m.RadioBdry.Checked());
        EXPECT_EQ(m.StringGridCuts.Cells(4, 2), Value(CutBiomass(1, 2)));
    });
}

TEST_F(HarvestList, ScrollsThroughMoreCuttingsThanTheGridHolds) {
    WriteRun(1, 25);
    Show(1, 25, [](THarvestMenu& m) {
        EXPECT_TRUE(m.PanelScroll.Visible);
        EXPECT_EQ(m.InfoLabel.Caption(), "Dry biomass at the 25 harvest events");
        for (int r = 1; r <= 11; ++r)
            EXPECT_EQ(m.StringGridCuts.Cells(0, r), rt::FormatInt(r, 4));
        // ClickDown goes towards the earlier cuttings and ClickUp towards the later ones; at the
        // first cutting the button still responds but the list stays put.
        EXPECT_TRUE(m.SpinButtonScroll.ClickDown());
        EXPECT_EQ(m.StringGridCuts.Cells(0, 1), "   1") << "nothing before the first cutting";

        // Fifteen steps from cutting 1 bring cutting 16 to the top. Cuttings 16 to 25 then fill
        // ten rows and leave the eleventh blank, which is as far as the list scrolls.
        for (int i = 0; i < 15; ++i)
            m.SpinButtonScroll.ClickUp();
        EXPECT_EQ(m.HarvestFirstShown, 16);
        for (int r = 1; r <= 10; ++r) {
            EXPECT_EQ(m.StringGridCuts.Cells(0, r), rt::FormatInt(15 + r, 4));
            EXPECT_EQ(m.StringGridCuts.Cells(4, r), Value(CutBiomass(1, 15 + r)));
        }
        EXPECT_EQ(Row(m, 11), std::vector<std::string>(5));
        m.SpinButtonScroll.ClickUp();
        EXPECT_EQ(m.StringGridCuts.Cells(0, 1), "  16") << "the last cutting is already shown";

        // A view keeps the scroll position.
        ASSERT_TRUE(m.RadioYdry.Click());
        EXPECT_EQ(m.StringGridCuts.Cells(0, 1), "  16");
        EXPECT_EQ(m.StringGridCuts.Cells(4, 1), Value(CutYield(1, 16)));
        // One step back puts cutting 15 on top, so that cutting 25 fills the eleventh row again.
        m.SpinButtonScroll.ClickDown();
        EXPECT_EQ(m.StringGridCuts.Cells(0, 1), "  15");
        EXPECT_EQ(m.StringGridCuts.Cells(4, 11), Value(CutYield(1, 25)));

        Language = 1;
        test::ExpectUsableLayout(m, "harvest list, scrolling");
        // Puts the French texts on the form while it is open, so that they are measured together
        // with the scroll panel, which is hidden when there are few cuttings.
        m.SetHarvestCaptions();
        test::ExpectUsableLayout(m, "harvest list, scrolling, French");
        // Language is shared by the whole program, so it is put back before the list is shown
        // again.
        Language = 0;
    });
    // Back at the first cutting on the next showing.
    Show(1, 25, [](THarvestMenu& m) { EXPECT_EQ(m.StringGridCuts.Cells(0, 1), "   1"); });
}

TEST_F(HarvestList, TheScrollPanelShowsFromElevenCuttings) {
    WriteRun(1, 11);
    // The panel follows the count passed to the list, not what the file holds, so one file of 11
    // cuttings serves all four counts. Eleven cuttings just fill the grid, yet the panel already
    // shows.
    for (int count : {0, 1, 10, 11}) {
        SCOPED_TRACE(count);
        Show(1, count, [count](THarvestMenu& m) { EXPECT_EQ(m.PanelScroll.Visible, count >= 11); });
    }
}

TEST_F(HarvestList, CropWithoutDryMatterContentInAPeriodNotLinkedToAYear) {
    // The year 1901 stands for a period not linked to a year. It has to be set before WriteRun,
    // since the lines are then written with 9999 as their year.
    ClimRecord.PeriodStartYear = 1901;
    Crop.FirstCropDay = DateToDayNumber(20, 11, 1901);
    // A negative content means that none is given, so no fresh yield can be worked out.
    Crop.FreshYieldDryMatter = -9;
    WriteRun(1, 6); // the later cuttings fall in the next calendar year, written 9999 all the same
    int day6 = 0, month6 = 0, year6 = 0;
    // Sixty days after 20 November 1901 is 19 January 1902; cuttings 5 and 6 both fall past the
    // turn of the year.
    DayNumberToDate(Crop.FirstCropDay + 60, day6, month6, year6);
    ASSERT_EQ(year6, 1902);
    EXPECT_THAT(folder.Read("SIMUL/Harvest.OUT"), HasSubstr(rt::FormatInt(6, 6) + rt::FormatInt(day6, 6) +
                                                            rt::FormatInt(month6, 6) + "  9999"));
    Show(1, 6, [](THarvestMenu& m) {
        for (int k = 1; k <= 6; ++k) {
            // Day and month of the cutting, without a year.
            int day = 0, month = 0, year = 0;
            DayNumberToDate(Crop.FirstCropDay + 10 * k, day, month, year);
            const std::string& shown = m.StringGridCuts.Cells(1, k);
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the text begins with the day and month.
            EXPECT_EQ(shown.rfind(std::to_string(day) + " " + MonthName(month) + " ", 0), 0u) << shown;
            // The text "190" would catch both 1901 and 1902, whichever year the day number falls
            // in.
            EXPECT_EQ(shown.find("190"), std::string::npos) << shown;
            EXPECT_EQ(shown.find("9999"), std::string::npos) << shown;
            EXPECT_EQ(m.StringGridCuts.Cells(4, k), Value(CutBiomass(1, k)));
        }
        ASSERT_TRUE(m.RadioYdry.Click());
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(m.StringGridCuts.Cells(4, k), Value(CutYield(1, k)));
        ASSERT_TRUE(m.RadioYfresh.Click());
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(m.StringGridCuts.Cells(4, k), " (not specified)");
        // A row without a cutting stays blank rather than saying that its yield is not specified.
        EXPECT_EQ(m.StringGridCuts.Cells(4, 7), "");
    });
}

// The blocks of the three runs stand one after another in the same file, with different numbers of
// cuttings and different values, so reading from the wrong block shows up.
TEST_F(HarvestList, AMultipleRunProjectShowsTheCuttingsOfOneRun) {
    WriteRun(1, 2);
    WriteRun(2, 4);
    WriteRun(3, 1);
    const int counts[] = {2, 4, 1};
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Show(run, counts[run - 1], [run, n = counts[run - 1]](THarvestMenu& m) {
            EXPECT_EQ(m.HarvestRunNr, run);
            for (int k = 1; k <= n; ++k)
                EXPECT_EQ(m.StringGridCuts.Cells(4, k), Value(CutBiomass(run, k)));
            // The row after the last cutting must be blank: neither the closing line nor the next
            // run's first cutting may slip in.
            EXPECT_EQ(m.StringGridCuts.Cells(0, n + 1), "");
        });
    }
}

// The case without a file has to come first, as WriteRun leaves one behind in the folder.
TEST_F(HarvestList, NoCuttingsShowAnEmptyGrid) {
    // Nothing to show needs no file; a file of a run without cuttings gives the same list.
    for (bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "with file" : "without file");
        if (withFile) WriteRun(1, 0);
        Show(1, 0, [](THarvestMenu& m) {
            EXPECT_EQ(m.InfoLabel.Caption(), "Dry biomass at the 0 harvest events");
            for (int r = 1; r <= 11; ++r)
                EXPECT_EQ(Row(m, r), std::vector<std::string>(5));
        });
    }
}

TEST_F(HarvestList, AFileThatDoesNotHoldTheCuttingsIsNamedInAMessage) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int run, count;
        std::string what;
    };
    // In the last case two cuttings are written and three are asked for; the closing line that
    // follows them must not pass for the third.
    const Case cases[] = {
        {"missing file", [] {}, 1, 2, "Harvest.OUT"},
        {"run not in the file", [this] { WriteRun(1, 2); }, 2, 2, "run 2"},
        {"more cuttings than written", [this] { WriteRun(1, 2); }, 1, 3, "harvest event"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file, so that no block of an earlier case is found in its
        // place.
        rt::EraseIfExists(SimulPath + "Harvest.OUT");
        c.prepare();
        // The message has to be announced before the list opens, and must name both the file and
        // what is wrong with it.
        user.ExpectMessage(AllOf(HasSubstr("Harvest.OUT"), HasSubstr(c.what)));
        Show(c.run, c.count, [](THarvestMenu&) {});
    }
}

} // namespace
