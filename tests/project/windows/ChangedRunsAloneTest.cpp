// A change in the exchange and period windows applies to the run it was made on and to the runs linked to
// it (each starting the day after the run before ends), nothing else: on a rotation with a month before
// each sowing and a fallow after each harvest, on a study of sowing dates over years simulated over whole
// years, and on station runs beside a run on a typical year. Checked from the saved project, and where
// the periods of a run decide its weather, from the rain the run writes.
#include "OwnRunsProject.h"

#include "engine/SeasonRunner.h"
#include "project/windows/ScheduleCalendar.h"
#include "runtime/Files.h"
#include "support/RoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ownruns::RunSpec;
using ownruns::SavedRun;

class ChangedRunsAlone : public ownruns::ProjectOfRuns {
protected:
    // The rain of every run as Run.OUT writes it after the saved project is run to its end.
    std::vector<std::string> RainOfRuns() {
        std::vector<std::string> rain;
        for (const std::vector<std::string>& season : SeasonLines())
            rain.push_back(season[4]);
        return rain;
    }

    // Five runs of one crop sown 1 April 1992 ... 1 June 1996, each simulated over its whole year.
    static std::vector<RunSpec> SowingDatesOverWholeYears() {
        std::vector<RunSpec> runs = SowingDates();
        for (RunSpec& r : runs) {
            const int year = 1992 + static_cast<int>(&r - runs.data());
            r.FirstSimDay = DateToDayNumber(1, 1, year);
            r.LastSimDay = DateToDayNumber(31, 12, year);
        }
        return runs;
    }

    // Run 1's simulation start set on a date, as the user sets it on the period page.
    static void StartRun1On(TUpdateCCCform& x, int Day, int Month) {
        ASSERT_TRUE(test::Reachable(x.RadioSim1Date));
        ASSERT_TRUE(x.RadioSim1Date.Click());
        ASSERT_TRUE(x.ComboSim1Month.Pick(Month - 1));
        ASSERT_TRUE(x.ComboSim1Day.Pick(Day - 1));
    }

    void Restore() { folder.CopyResource("DATA/Wageningen.PRM"); }
};

// Run 1's simulation start moved on the period page changes run 1's start and nothing else: every other
// run, its own month before sowing and its fallow, its link to the run before, keeps its bytes, and so its
// weather; runs of one season keep sharing it.
TEST_F(ChangedRunsAlone, Run1sSimulationStartChangesRun1Only) {
    struct Case {
        const char* project;
        std::vector<RunSpec> runs;
        int day, month; // run 1's new start, in 1992
    };
    const Case cases[] = {
        {"rotation with a month before sowing and a fallow after", RotationWithFallows(), 15, 3},
        {"rotation with a month before sowing, started on sowing", RotationWithFallows(), 1, 5},
        {"sowing dates of one season", SowingDatesOfOneSeason(), 1, 3},
        {"sowing dates over whole years", SowingDatesOverWholeYears(), 15, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        WriteAsTheProgramWrites(c.runs);
        const std::vector<SavedRun> before = Saved();
        const std::vector<std::string> textBefore = RunTexts();
        const std::vector<std::string> rainBefore = RainOfRuns();
        test::LoadExampleProject();
        Exchange(
            1, true,
            [&](TUpdateCCCform& x) {
                StartRun1On(x, c.day, c.month);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
                EXPECT_FALSE(x.Showing());
            },
            [] {}, &TUpdateProjectForm::UpdateButtonSim);
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), before.size());
        SavedRun run1 = before[0];
        run1.FirstSimDay = DateToDayNumber(c.day, c.month, 1992);
        EXPECT_EQ(after[0], run1);
        const std::vector<std::string> text = RunTexts();
        for (size_t r = 1; r < before.size(); ++r) {
            EXPECT_EQ(after[r], before[r]) << "run " << r + 1;
            EXPECT_EQ(text[r], textBefore[r]) << "run " << r + 1;
        }
        const std::vector<std::string> rain = RainOfRuns();
        ASSERT_EQ(rain.size(), rainBefore.size());
        for (size_t r = 1; r < rain.size(); ++r)
            EXPECT_EQ(rain[r], rainBefore[r]) << "rain of run " << r + 1;
        Restore();
    }
}

// Run 1's sowing moved within the whole year it is simulated over: the period page shows run 1's start on its
// date and its end of year, the grid and the saved run hold them, and the next runs (each starting the
// day after the run before) keep their bytes.
TEST_F(ChangedRunsAlone, Run1sSowingMovedWithinItsYearKeepsTheSimulationThePageShows) {
    WriteAsTheProgramWrites(SowingDatesOverWholeYears());
    const std::vector<SavedRun> before = Saved();
    const std::vector<std::string> textBefore = RunTexts();
    Exchange(1, true, [&](TUpdateCCCform& x) {
        ASSERT_TRUE(x.ComboCropDay.Pick(14)); // 15 April
        x.BitBtnAdjustGrow.Click();
        ASSERT_TRUE(x.RadioSim1Date.Checked());
        int first = 0, last = 0;
        ReadGridPeriod(x.StringGridSimCalendarY, 1, first, last);
        EXPECT_EQ(first, DateToDayNumber(x.ComboSim1Day.ItemIndex() + 1, x.ComboSim1Month.ItemIndex() + 1,
                                         rt::ParseInt(rt::Trim(x.EditSim1Year.Text())).value_or(0)))
            << "the grid starts run 1 where the period page shows it";
        EXPECT_EQ(rt::Trim(x.LabelSP1ToMultiple.Caption()), "31 December 1992") << "and ends it there";
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        x.BitBtnAccept.Click();
    });
    const std::vector<SavedRun> after = Saved();
    ASSERT_EQ(after.size(), before.size());
    SavedRun run1 = before[0];
    run1.FirstCropDay = DateToDayNumber(15, 4, 1992);
    run1.LastCropDay = run1.FirstCropDay + 124;
    EXPECT_EQ(after[0], run1);
    const std::vector<std::string> text = RunTexts();
    for (size_t r = 1; r < before.size(); ++r)
        EXPECT_EQ(text[r], textBefore[r]) << "run " << r + 1;
}

// A run added to a study of sowing dates over years follows the last run's simulation period, simulated as
// the study simulates each run (its whole year): it is taken, and the runs held keep their bytes.
TEST_F(ChangedRunsAlone, ARunAddedToASowingDateStudyFollowsTheLastSimulation) {
    WriteAsTheProgramWrites(SowingDatesOverWholeYears());
    const std::vector<std::string> textBefore = RunTexts();
    Exchange(1, true, [&](TUpdateCCCform& x) {
        x.EditNrRuns.SelectAll();
        test::TypeInto(x.EditNrRuns, "6");
        x.BitBtnAdjustGrow.Click();
        EXPECT_EQ(x.NrRuns, 6);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes,
                            {"The project will have 6 runs instead of 5, as set in the number of runs.", ""});
        x.BitBtnAccept.Click();
        EXPECT_FALSE(x.Showing()) << "the sixth run is refused";
    });
    const std::vector<SavedRun> after = Saved();
    ASSERT_EQ(after.size(), 6u);
    const std::vector<std::string> text = RunTexts();
    for (size_t r = 0; r < 5; ++r)
        EXPECT_EQ(text[r], textBefore[r]) << "run " << r + 1;
    const int sown = DateToDayNumber(1, 4, 1997);
    EXPECT_EQ(after[5], (SavedRun{"Generic.CRO", 1, DateToDayNumber(1, 1, 1997),
                                  DateToDayNumber(31, 12, 1997), sown, sown + 124}));
}

// A run added to station seasons over whole years followed by a run on a typical year, from run 1 shown (the
// station) or run 3 shown (the typical year): the added run lies on the climate it names, within its days,
// simulated as the runs held on that climate are; the runs held keep their bytes and the project loads.
TEST_F(ChangedRunsAlone, ARunAddedAfterATypicalYearLiesOnItsOwnClimate) {
    std::vector<RunSpec> runs;
    for (int year : {1992, 1993})
        runs.push_back({"Generic.CRO", 1, DateToDayNumber(1, 5, year), DateToDayNumber(1, 5, year) + 124, "",
                        DateToDayNumber(1, 1, year), DateToDayNumber(31, 12, year)});
    runs.push_back(
        {"Generic.CRO", 1, DateToDayNumber(1, 5, 1901), DateToDayNumber(1, 5, 1901) + 124, "MeanYear"});
    for (int shown : {1, 3}) {
        SCOPED_TRACE("run " + std::to_string(shown) + " shown");
        WriteAsTheProgramWrites(runs);
        const std::vector<std::string> textBefore = RunTexts();
        Exchange(shown, true, [&](TUpdateCCCform& x) {
            x.EditNrRuns.SelectAll();
            test::TypeInto(x.EditNrRuns, "4");
            x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, 4);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing());
        });
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), 4u);
        const std::vector<std::string> text = RunTexts();
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(text[r], textBefore[r]) << "run " << r + 1;
        const SavedRun& added = after[3];
        const std::string climate = ReadProjectFile(DataPath + "Wageningen.PRM").Runs[3][EntryClimate].Name;
        if (climate == "MeanYear.CLI") {
            EXPECT_LE(added.LastSimDay - added.FirstSimDay, 365 + added.LastCropDay - added.FirstCropDay);
            EXPECT_LE(added.FirstSimDay, added.FirstCropDay);
        } else {
            EXPECT_EQ(climate, "Wageningen.CLI");
            EXPECT_EQ(added,
                      (SavedRun{"Generic.CRO", 1, DateToDayNumber(1, 1, 1994), DateToDayNumber(31, 12, 1994),
                                DateToDayNumber(1, 5, 1994), DateToDayNumber(1, 5, 1994) + 124}));
        }
        EXPECT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
        Restore();
    }
}

// Station runs beside a run on a typical year, before or after them: the climate of the shown run does not
// cut the runs of another climate. Four runs asked give four, the three held as they were and the fourth
// after the last season; run 1's sowing moved moves run 1 alone; linked runs are linked within a climate.
TEST_F(ChangedRunsAlone, StationRunsBesideATypicalYearAreNotCutByItsClimate) {
    struct Case {
        const char* project;
        std::vector<RunSpec> runs;
        // The run the link does not reach, as the message names it (none: a run sown before the run before
        // ends starts on its sowing, as a link would).
        const char* notLinked;
    };
    std::vector<RunSpec> typicalLast = StationBesideTypicalYear();
    std::rotate(typicalLast.begin(), typicalLast.begin() + 1, typicalLast.end());
    const Case cases[] = {{"a typical year, then the station's 1992 and 1993", StationBesideTypicalYear(),
                           "Run 2 (Wageningen.CLI) lies on another climate than run 1 (MeanYear.CLI)"},
                          {"the station's 1992 and 1993, then a typical year", typicalLast, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        WriteAsTheProgramWrites(c.runs);
        std::vector<std::string> textBefore = RunTexts();
        Exchange(1, true, [&](TUpdateCCCform& x) {
            x.EditNrRuns.SelectAll();
            test::TypeInto(x.EditNrRuns, "4");
            x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, 4);
            test::AnswerConfirm(
                user, &TConfirmForm::BitBtnYes,
                {"The project will have 4 runs instead of 3, as set in the number of runs.", ""});
            x.BitBtnAccept.Click();
        });
        std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), 4u);
        std::vector<std::string> text = RunTexts();
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(text[r], textBefore[r]) << "run " << r + 1;
        EXPECT_EQ(after[3].FirstCropDay, DateToDayNumber(1, 5, 1994));
        for (int r = 1; r <= 4; ++r)
            EXPECT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", r)) << "run " << r;
        Restore();

        WriteAsTheProgramWrites(c.runs);
        const std::vector<SavedRun> before = Saved();
        textBefore = RunTexts();
        Exchange(1, true, [&](TUpdateCCCform& x) {
            ASSERT_TRUE(x.ComboCropDay.Pick(10)); // 11 May
            x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, 3);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        after = Saved();
        ASSERT_EQ(after.size(), 3u);
        const int sown = DateToDayNumber(11, 5, Year(before[0].FirstCropDay));
        EXPECT_EQ(after[0].FirstCropDay, sown);
        EXPECT_EQ(after[0].LastCropDay, sown + 124);
        text = RunTexts();
        for (size_t r = 1; r < 3; ++r)
            EXPECT_EQ(text[r], textBefore[r]) << "run " << r + 1;
        Restore();

        // Linked next runs start after the run before on the same climate only: a station run does not
        // start in the typical year, nor the typical year's run in the station's years.
        WriteAsTheProgramWrites(c.runs);
        Exchange(
            1, true,
            [&](TUpdateCCCform& x) {
                ASSERT_TRUE(test::Reachable(x.RadioSimiLink));
                if (c.notLinked) user.ExpectMessage(testing::HasSubstr(c.notLinked));
                ASSERT_TRUE(x.RadioSimiLink.Click());
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
            },
            [] {}, &TUpdateProjectForm::UpdateButtonSim);
        after = Saved();
        ASSERT_EQ(after.size(), 3u);
        const ProjectContents linked = ReadProjectFile(DataPath + "Wageningen.PRM");
        for (size_t r = 0; r < 3; ++r) {
            if (linked.Runs[r][EntryClimate].Name == "MeanYear.CLI")
                EXPECT_EQ(Year(after[r].FirstSimDay), 1901) << "run " << r + 1;
            else
                EXPECT_GE(after[r].FirstSimDay, DateToDayNumber(1, 1, 1992)) << "run " << r + 1;
        }
        Restore();
    }
}

} // namespace
