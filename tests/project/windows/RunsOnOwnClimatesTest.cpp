// Projects whose runs name climates of their own, worked in the exchange and period windows from any run
// as a user works them: a typical year as run 1 beside two seasons of a station, and two stations in turn.
// Run 1's controls are read on run 1's climate whichever run is shown, a change moves the run it was made
// on and nothing else, a crop exchanged keeps every run on its own climate and in its own years, and every
// run's dates are written as its own climate gives them. Checked from the saved project, its loading and a
// season of every run.
#include "OwnRunsProject.h"

#include "engine/SeasonRunner.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "support/DataFiles.h"
#include "support/RoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace {

using ownruns::RunSpec;
using ownruns::SavedRun;

class RunsOnOwnClimates : public ownruns::ProjectOfRuns {
protected:
    // Every run of the saved project loads and holds the days the file gives it.
    void ExpectEveryRunLoads() {
        const std::vector<SavedRun> saved = Saved();
        for (size_t r = 0; r < saved.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            ASSERT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r + 1)));
            EXPECT_EQ(Crop.FirstCropDay, saved[r].FirstCropDay);
            EXPECT_EQ(Simulation.FirstSimDay, saved[r].FirstSimDay);
            EXPECT_EQ(Simulation.LastSimDay, saved[r].LastSimDay);
        }
    }
};

// Run 1's sowing moved, its crop year stepped on and its simulation start set on a date, from the run shown
// on another climate: no run is cut, no question names a cut, run 1 takes the change on its own climate and
// the other runs keep their bytes.
TEST_F(RunsOnOwnClimates, Run1sControlsAreReadOnRun1sOwnClimateFromAnyRun) {
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
        int shown;
        bool periodWindow;
        std::function<void(TUpdateCCCform&)> work;
        int run1Year; // of the sowing, as the user reads it
        int sown;     // day and month of run 1's sowing as a day number of run1Year
        int simStart; // of run 1, 0: its sowing
        // Runs on dated climates move with run 1's year, whichever station, so that they stay in their order.
        int yearsMoved = 0;
    };
    const auto sowOn11May = [](TUpdateCCCform& x) {
        ASSERT_TRUE(x.ComboCropDay.Pick(10));
        ASSERT_TRUE(x.GroupBoxAdjustGrow.Visible);
        x.BitBtnAdjustGrow.Click();
    };
    const auto yearOn = [](TUpdateCCCform& x) {
        ASSERT_TRUE(test::Reachable(x.SpinButtonCropYear));
        x.SpinButtonCropYear.ClickUp();
        ASSERT_TRUE(x.GroupBoxAdjustGrow.Visible);
        x.BitBtnAdjustGrow.Click();
    };
    const auto startOn1April = [](TUpdateCCCform& x) {
        ASSERT_TRUE(test::Reachable(x.RadioSim1Date));
        ASSERT_TRUE(x.RadioSim1Date.Click());
        ASSERT_TRUE(x.ComboSim1Month.Pick(3));
        ASSERT_TRUE(x.ComboSim1Day.Pick(0));
        // A typical year has no year to type: the start lies in run 1's year.
        if (x.EditSim1Year.Visible) EXPECT_EQ(rt::Trim(x.EditSim1Year.Text()), "1992");
    };
    const Case cases[] = {
        {"typical year beside a station, run 2 shown, sowing moved", StationBesideTypicalYear(), 2, false,
         sowOn11May, 1901, 11, 0},
        {"typical year beside a station, run 3 shown, crop year on", StationBesideTypicalYear(), 3, false,
         yearOn, 1902, 1, 0},
        {"typical year beside a station, run 2 shown, start on 1 April", StationBesideTypicalYear(), 2, true,
         startOn1April, 1901, 1, DateToDayNumber(1, 4, 1901)},
        {"two stations in turn, run 2 shown, sowing moved", TwoStationsInTurn(), 2, false, sowOn11May, 1992,
         11, 0},
        {"two stations in turn, run 2 shown, crop year on", TwoStationsInTurn(), 2, false, yearOn, 1993, 1, 0,
         1},
        {"two stations in turn, run 2 shown, start on 1 April", TwoStationsInTurn(), 2, true, startOn1April,
         1992, 1, DateToDayNumber(1, 4, 1992)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsTheProgramWrites(c.runs);
        const std::vector<std::string> textBefore = RunTexts();
        user.AllowMessages();
        user.ForgetMessages();
        Exchange(
            c.shown, true,
            [&](TUpdateCCCform& x) {
                c.work(x);
                EXPECT_EQ(x.NrRuns, 3);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
                EXPECT_FALSE(x.Showing());
            },
            [] {},
            c.periodWindow ? &TUpdateProjectForm::UpdateButtonSim : &TUpdateProjectForm::UpdateButtonCCC);
        EXPECT_TRUE(user.MessageTexts().empty()) << testing::PrintToString(user.MessageTexts());
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), 3u);
        const int sown = DateToDayNumber(c.sown, 5, c.run1Year);
        EXPECT_EQ(after[0].FirstCropDay, sown);
        EXPECT_EQ(after[0].LastCropDay, sown + 124);
        EXPECT_EQ(after[0].FirstSimDay, c.simStart ? c.simStart : sown);
        const std::vector<std::string> text = RunTexts();
        for (size_t r = 1; r < 3; ++r)
            if (c.yearsMoved != 0)
                EXPECT_EQ(after[r].FirstCropDay, MovedByYears(c.runs[r].FirstDay, c.yearsMoved))
                    << "run " << r + 1;
            else
                EXPECT_EQ(text[r], textBefore[r]) << "run " << r + 1 << " was not changed";
        ExpectEveryRunLoads();
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// Run 1 moved onto the next run, which lies on a typical year of its own and stays, is refused with that
// reason, no run cut; Cancel then leaves the project file as it was, every run on its own climate. (A crop
// year stepped on a rotation of stations or of one typical year moves it whole: RotationsOfClimates,
// ACropYearSteppedOnATypicalYearMovesEveryRunWithRun1; a station chosen for every run places each run after
// the run before: AStationChosenForEveryRunPlacesEveryRunAfterTheRunBefore.)
TEST_F(RunsOnOwnClimates, Run1MovedOntoAnotherRunIsRefusedAndCancelKeepsTheProject) {
    // The winter crop on a typical year of its own: it does not move with run 1's year.
    const auto WinterCropOnACopy = [] {
        std::vector<RunSpec> runs = TypicalYearRotation();
        runs[1].Climate = "MeanCopy";
        return runs;
    };
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
        std::function<void(TUpdateCCCform&)> work;
        const char* refusal;
    };
    const Case cases[] = {
        {"rotation over two typical years, crop year on", WinterCropOnACopy(),
         [](TUpdateCCCform& x) { x.SpinButtonCropYear.ClickUp(); }, "run 2 starts"},
    };
    test::WriteTypicalYearClimate(folder, "MeanCopy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsTheProgramWrites(c.runs);
        const std::string before = folder.Read("DATA/Wageningen.PRM");
        user.AllowMessages();
        user.ForgetMessages();
        Exchange(2, false, [&](TUpdateCCCform& x) {
            c.work(x);
            x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, 3);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_TRUE(x.Showing());
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo); // Cancel asks about the changes refused
            x.BitBtnCancel.Click();
        });
        ASSERT_EQ(user.MessageTexts().size(), 1u);
        EXPECT_NE(user.MessageTexts()[0].find(c.refusal), std::string::npos) << user.MessageTexts()[0];
        // Linking cannot part two growing periods: the advice is what the page offers.
        EXPECT_EQ(user.MessageTexts()[0].find("Link simulation runs"), std::string::npos)
            << user.MessageTexts()[0];
        EXPECT_NE(user.MessageTexts()[0].find("give run 1 an earlier crop year or sowing day"),
                  std::string::npos)
            << user.MessageTexts()[0];
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A climate chosen for every run goes into every run, even the shown run's own climate chosen from that run:
// two stations in turn, run 2 shown, its station chosen; the days stay (the same weather), and every run
// names the climate chosen and loads.
TEST_F(RunsOnOwnClimates, AClimateChosenGoesIntoEveryRunEvenTheShownRunsOwn) {
    for (const char* chosen : {"Hoorn.CLI", "Other.CLI"}) {
        SCOPED_TRACE(chosen);
        WriteAsTheProgramWrites(TwoStationsInTurn());
        const std::vector<SavedRun> before = Saved();
        Exchange(2, true, [&](TUpdateCCCform& x) {
            EXPECT_EQ(rt::Trim(x.ClimateFileText.Caption()), "Wageningen.CLI") << "run 1's climate";
            PickClimate(x, chosen);
            ASSERT_TRUE(x.GroupBoxAdjustGrow.Visible);
            x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, 3);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        const ProjectContents after = ReadProjectFile(DataPath + "Wageningen.PRM");
        ASSERT_EQ(after.Runs.size(), 3u);
        for (const ProjectRunBlock& b : after.Runs)
            EXPECT_EQ(b[EntryClimate].Name, chosen);
        EXPECT_EQ(Saved(), before);
        ExpectEveryRunLoads();
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A station's copy chosen for every run, run 2 shown, where run 2 lies in a typical year between a season of
// the station and one of a second station: every run goes onto the copy, run 2 in the first season after run
// 1, run 3 after it (its 1995 taken by run 2); no run is dropped, nothing asks a count change, in either
// language, and every run loads as saved.
TEST_F(RunsOnOwnClimates, AStationChosenForEveryRunPlacesEveryRunAfterTheRunBefore) {
    std::vector<RunSpec> three;
    for (const auto& [year, climate] :
         {std::pair{1994, ""}, std::pair{1901, "MeanYear"}, std::pair{1995, "Hoorn"}})
        three.push_back(
            {"Generic.CRO", 1, DateToDayNumber(1, 5, year), DateToDayNumber(1, 5, year) + 124, climate});
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        WriteAsTheProgramWrites(three);
        user.AllowMessages();
        user.ForgetMessages();
        Language = lang;
        Exchange(2, true, [&](TUpdateCCCform& x) {
            PickClimate(x, "Other.CLI");
            x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, 3);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing());
        });
        Language = 0;
        EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{});
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), 3u);
        for (size_t r = 0; r < 3; ++r) {
            const int sown = DateToDayNumber(1, 5, 1994 + static_cast<int>(r));
            EXPECT_EQ(after[r].FirstCropDay, sown) << after[r];
            EXPECT_EQ(after[r].LastCropDay, sown + 124) << after[r];
        }
        for (const ProjectRunBlock& b : ReadProjectFile(DataPath + "Wageningen.PRM").Runs)
            EXPECT_EQ(b[EntryClimate].Name, "Other.CLI");
        ExpectEveryRunLoads();
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A climate without years chosen for a project of one crop over successive typical years keeps the project's
// runs: such a climate holds any number of them, and none was typed.
TEST_F(RunsOnOwnClimates, ATypicalYearChosenKeepsTheProjectsRuns) {
    std::vector<RunSpec> years;
    for (int year = 1901; year <= 1904; ++year)
        years.push_back(
            {"Generic.CRO", 1, DateToDayNumber(1, 5, year), DateToDayNumber(1, 5, year) + 124, "MeanYear"});
    WriteAsTheProgramWrites(years);
    const std::vector<SavedRun> before = Saved();
    Exchange(1, true, [&](TUpdateCCCform& x) {
        PickClimate(x, "MeanCopy.CLI");
        EXPECT_EQ(x.NrRuns, 4);
        x.BitBtnAdjustGrow.Click();
        EXPECT_EQ(x.NrRuns, 4);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        x.BitBtnAccept.Click();
    });
    EXPECT_EQ(Saved(), before);
    for (const ProjectRunBlock& b : ReadProjectFile(DataPath + "Wageningen.PRM").Runs)
        EXPECT_EQ(b[EntryClimate].Name, "MeanCopy.CLI");
}

// The crop exchanged for every run keeps each run on the climate it names and in its own years: the station
// seasons beside a typical year stay in 1992 and 1993 (not the typical year's 1902 and 1903), whichever run
// is shown, and the project runs every season.
TEST_F(RunsOnOwnClimates, ACropExchangedKeepsEveryRunOnItsOwnClimateAndYears) {
    for (const auto& [name, runs] : {std::pair{"typical year beside a station", StationBesideTypicalYear()},
                                     std::pair{"two stations in turn", TwoStationsInTurn()}})
        for (int shown : {1, 2}) {
            SCOPED_TRACE(std::string(name) + ", run " + std::to_string(shown) + " shown");
            WriteAsTheProgramWrites(runs);
            const ProjectContents before = ReadProjectFile(DataPath + "Wageningen.PRM");
            Exchange(shown, true, [&](TUpdateCCCform& x) {
                x.CropButton.Click();
                PickCrop("Copy.CRO");
                x.SelectFileButton.Click();
                ASSERT_TRUE(x.GroupBoxAdjustGrow.Visible);
                x.BitBtnAdjustGrow.Click();
                EXPECT_EQ(x.NrRuns, 3);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
            });
            const ProjectContents after = ReadProjectFile(DataPath + "Wageningen.PRM");
            ASSERT_EQ(after.Runs.size(), 3u);
            for (size_t r = 0; r < 3; ++r) {
                SCOPED_TRACE("run " + std::to_string(r + 1));
                EXPECT_EQ(after.Runs[r][EntryCrop].Name, "Copy.CRO");
                EXPECT_EQ(after.Runs[r][EntryClimate].Name, before.Runs[r][EntryClimate].Name);
                EXPECT_EQ(after.Runs[r].FirstCropDay, before.Runs[r].FirstCropDay);
                EXPECT_EQ(after.Runs[r].LastCropDay, before.Runs[r].LastCropDay);
            }
            ExpectEveryRunLoads();
            EXPECT_EQ(SeasonsRun(), 3);
            folder.CopyResource("DATA/Wageningen.PRM");
        }
}

// Whichever run is shown, every run's day lines give their dates as the run's own climate has them: the
// station's with their year, the typical year's without.
TEST_F(RunsOnOwnClimates, EveryRunsDatesAreWrittenOnItsOwnClimate) {
    for (int shown : {1, 2}) {
        SCOPED_TRACE("run " + std::to_string(shown) + " shown");
        WriteAsTheProgramWrites(StationBesideTypicalYear());
        Exchange(shown, true, [&](TUpdateCCCform& x) {
            ASSERT_TRUE(x.ComboCropDay.Pick(10));
            x.BitBtnAdjustGrow.Click();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        const ProjectContents saved = ReadProjectFile(DataPath + "Wageningen.PRM");
        ASSERT_EQ(saved.Runs.size(), 3u);
        const char* years[] = {"", "1992", "1993"};
        for (size_t r = 0; r < 3; ++r)
            for (size_t line = 1; line < 5; ++line) {
                const std::string& text = saved.Runs[r].DayLines[line];
                const std::string date = rt::Trim(text.substr(text.rfind(" - ") + 3));
                if (r == 0)
                    EXPECT_EQ(date.find("19"), std::string::npos) << text;
                else
                    EXPECT_EQ(date.substr(date.size() - 4), years[r]) << text;
            }
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// The station's whole years linked one to the next, then a typical year; a typical year chosen for every run,
// from any run shown. Run 1 goes onto the typical year's 1901; run 2, linked to run 1's end, keeps its own
// year rather than following run 1 back over ninety years: each run within its own days, and every run loads.
TEST_F(RunsOnOwnClimates, ALinkedRunKeepsItsOwnYearWhenTheRunBeforeGoesOntoATypicalYear) {
    std::vector<RunSpec> runs;
    for (int year : {1992, 1993, 1901}) {
        RunSpec r{"Generic.CRO", 1, DateToDayNumber(1, 5, year), DateToDayNumber(1, 5, year) + 124,
                  year == 1901 ? "MeanYear" : ""};
        r.FirstSimDay = DateToDayNumber(1, 1, year);
        r.LastSimDay = DateToDayNumber(31, 12, year);
        runs.push_back(r);
    }
    for (int shown : {1, 3}) {
        SCOPED_TRACE("run " + std::to_string(shown) + " shown");
        WriteAsTheProgramWrites(runs);
        Exchange(shown, true, [&](TUpdateCCCform& x) {
            PickClimate(x, "MeanCopy.CLI");
            if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing());
        });
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), 3u);
        EXPECT_EQ(after[1], (SavedRun{"Generic.CRO", 1, DateToDayNumber(1, 1, 1993),
                                      DateToDayNumber(31, 12, 1993), runs[1].FirstDay, runs[1].LastDay}));
        for (const SavedRun& r : after)
            EXPECT_LE(r.LastSimDay - r.FirstSimDay, 365) << r;
        ExpectEveryRunLoads();
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// Two stations in turn put onto a typical year, run 1 going to 1901 and the others keeping 1994 and 1995;
// then the next runs set to start on a date: each starts on that date within the year before its sowing,
// not on the first such date after run 1's end, ninety years before.
TEST_F(RunsOnOwnClimates, NextRunsOnADateStartWithinTheirOwnDaysOnATypicalYear) {
    WriteAsTheProgramWrites(TwoStationsInTurn());
    Exchange(1, true, [&](TUpdateCCCform& x) {
        PickClimate(x, "MeanCopy.CLI");
        if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        x.BitBtnAccept.Click();
    });
    ASSERT_EQ(Saved().size(), 3u);
    Exchange(
        1, true,
        [&](TUpdateCCCform& x) {
            ASSERT_TRUE(test::Reachable(x.RadioSimiDate));
            ASSERT_TRUE(x.RadioSimiDate.Click());
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing());
        },
        [] {}, &TUpdateProjectForm::UpdateButtonSim);
    const std::vector<SavedRun> after = Saved();
    ASSERT_EQ(after.size(), 3u);
    for (size_t r = 1; r < 3; ++r) {
        SCOPED_TRACE("run " + std::to_string(r + 1));
        EXPECT_EQ(Year(after[r].FirstCropDay), r == 1 ? 1994 : 1995);
        EXPECT_LE(after[r].FirstSimDay, after[r].FirstCropDay);
        EXPECT_GE(after[r].FirstSimDay, after[r].FirstCropDay - 365);
    }
    ExpectEveryRunLoads();
}

// A typical year's run linked to a run without a climate that ended in the year before its crop's (its
// sowing 1 May 1902, the run before ending on 3 August 1901): the number of runs lowered, from run 1 or run 2
// shown, keeps it on the day after the run before ends, not moved to 1 January of its crop's year.
TEST_F(RunsOnOwnClimates, ALinkedTypicalYearRunAfterARunWithoutAClimateStaysWhenRunsAreLowered) {
    std::vector<RunSpec> runs;
    for (int year : {1901, 1902, 1903}) {
        const int sown = DateToDayNumber(1, year == 1901 ? 4 : 5, year);
        runs.push_back({"Generic.CRO", 1, sown, sown + 124, "MeanYear"});
    }
    runs[1].FirstSimDay = runs[0].LastDay + 1;
    runs[1].LastSimDay = runs[1].LastDay;
    for (int shown : {1, 2}) {
        SCOPED_TRACE("run " + std::to_string(shown) + " shown");
        WriteAsTheProgramWrites(runs);
        // Run 1 without a climate.
        ProjectContents p = ReadProjectFile(DataPath + "Wageningen.PRM");
        for (ProjectEntry entry : {EntryClimate, EntryTemperature, EntryETo, EntryRain}) {
            ProjectRunEntry& e = p.Runs[0].Entries[entry];
            e = ProjectEntryOfLines(e.Lines[0], "   (None)", "   (None)");
        }
        WriteProjectFile(DataPath + "Wageningen.PRM", p);
        test::LoadExampleProject();
        const std::vector<SavedRun> before = Saved();
        ASSERT_EQ(before[1].FirstSimDay, DateToDayNumber(4, 8, 1901));
        Exchange(shown, true, [&](TUpdateCCCform& x) {
            x.EditNrRuns.SelectAll();
            test::TypeInto(x.EditNrRuns, "2");
            x.BitBtnAdjustGrow.Click();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing());
        });
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[0], before[0]);
        EXPECT_EQ(after[1], before[1]);
        ExpectEveryRunLoads();
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// Runs on climates of their own linked in the period window: each keeps the soil water of the run before,
// and the project saved runs to its end, each run over the days it was saved with (a run lengthened by a
// late germination does not pull the start of a later run back over the gap, into another climate's days).
// The runs whose start the link leaves are named.
TEST_F(RunsOnOwnClimates, RunsLinkedAcrossClimatesRunToTheEndOverTheirOwnDays) {
    std::vector<RunSpec> threeClimates = TwoStationsInTurn();
    threeClimates[1].Climate = "MeanYear";
    threeClimates[1].FirstDay = DateToDayNumber(1, 5, 1901);
    threeClimates[1].LastDay = threeClimates[1].FirstDay + 124;
    threeClimates[2].Climate = "Hoorn";
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
        std::vector<const char*> notLinked; // as the message names them
    };
    // The typical year's run is sown before the station's run ends: as a link would, it starts on its sowing.
    const Case cases[] = {
        {"two stations in turn", TwoStationsInTurn(), {"Run 2 (Hoorn.CLI)", "Run 3 (Wageningen.CLI)"}},
        {"a station, a typical year, a second station", threeClimates, {"Run 3 (Hoorn.CLI)"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsTheProgramWrites(c.runs);
        user.AllowMessages();
        user.ForgetMessages();
        Exchange(
            1, true,
            [&](TUpdateCCCform& x) {
                ASSERT_TRUE(test::Reachable(x.RadioSimiLink));
                ASSERT_TRUE(x.RadioSimiLink.Click());
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
                EXPECT_FALSE(x.Showing());
            },
            [] {}, &TUpdateProjectForm::UpdateButtonSim);
        ASSERT_EQ(user.MessageTexts().size(), 1u) << testing::PrintToString(user.MessageTexts());
        const std::string told = user.MessageTexts()[0];
        EXPECT_THAT(told, testing::StartsWith("Linking the runs does not reach every run:"));
        for (const char* run : c.notLinked)
            EXPECT_THAT(told, testing::HasSubstr(std::string("\r") + run + " lies on another climate"));
        EXPECT_EQ(std::count(told.begin(), told.end(), '\r'), static_cast<long>(c.notLinked.size()));
        const ProjectContents saved = ReadProjectFile(DataPath + "Wageningen.PRM");
        ASSERT_EQ(saved.Runs.size(), 3u);
        for (size_t r = 1; r < 3; ++r)
            EXPECT_EQ(saved.Runs[r][EntryInitialConditions].Name, KeepSWCName) << "run " << r + 1;
        const std::vector<SavedRun> runs = Saved();
        LoadProjectForRunning(DataPath + "Wageningen.PRM");
        // Every run starts on a profile at wilting point with a dry spell over its sowing: each germination
        // waits for the rain 12 days after sowing, and lengthens its run.
        struct Starts : RunObserver {
            std::vector<int> days, lastDays;
            int sown = 0;
            void RunStarted(const SeasonRunner& r) override {
                days.push_back(r.CurrentDayNr());
                sown = Crop.FirstCropDay;
                for (int i = 0; i < NrCompartments; ++i)
                    SoilCompartments[i].WaterContent =
                        SoilHorizons[SoilCompartments[i].HorizonNr - 1].WP / 100.0;
            }
            void DayInputsGathered(SeasonRunner& r) override {
                if (r.CurrentDayNr() >= sown - 30 && r.CurrentDayNr() < sown + 12) DayRain = 0.0;
                if (r.CurrentDayNr() == sown + 12) DayRain = 40.0;
            }
            void RunEnded(const SeasonRunner&) override { lastDays.push_back(Simulation.LastSimDay); }
        } starts;
        SeasonRunner runner(&starts);
        runner.Activate();
        rep_StopPoint all;
        all.RunNrToGo = runner.RunCount();
        try {
            runner.Continue(all);
        } catch (const rt::InOutError& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        runner.Close(false);
        ASSERT_EQ(starts.days.size(), 3u);
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(starts.days[r], runs[r].FirstSimDay) << "run " << r + 1;
        ASSERT_EQ(starts.lastDays.size(), 3u);
        for (size_t r = 0; r < 2; ++r)
            ASSERT_GT(starts.lastDays[r], runs[r].LastSimDay) << "run " << r + 1 << " was not lengthened";
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// Runs on soils of their own linked in the period window (keeping the soil water of the run before), saved,
// then unlinked and saved: while linked each run still names its own soil, and unlinked it runs on it again;
// every file entry of every run is as it was before the link, on one climate, two stations in turn, or a
// station, a typical year and a second station.
TEST_F(RunsOnOwnClimates, RunsLinkedThenUnlinkedRunOnTheirOwnSoilsAgain) {
    std::string sand = folder.Read("DATA/SiltyClayLoam.SOL");
    const size_t horizon = sand.find("    2.00    52.0  44.0  23.0   150.0");
    ASSERT_NE(horizon, std::string::npos);
    sand.replace(horizon, 36, "    2.00    41.0  15.0   6.0  1500.0");
    sand.replace(0, sand.find('\r'), "a sand of the river's levee");
    folder.Write("DATA/Sand.SOL", sand);
    std::vector<RunSpec> oneClimate = TwoStationsInTurn(), threeClimates = TwoStationsInTurn();
    oneClimate[1].Climate = "";
    threeClimates[1].Climate = "MeanYear";
    threeClimates[1].FirstDay = DateToDayNumber(1, 5, 1901);
    threeClimates[1].LastDay = threeClimates[1].FirstDay + 124;
    threeClimates[2].Climate = "Hoorn";
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
    };
    const Case cases[] = {{"one climate", oneClimate},
                          {"two stations in turn", TwoStationsInTurn()},
                          {"a station, a typical year, a second station", threeClimates}};
    // Linking across climates leaves the starts of the runs on another climate than the run before, and says
    // so.
    bool toldOfLink = false;
    const char* const soils[] = {"SiltyClayLoam.SOL", "Sand.SOL", "DeepLoam.SOL"};
    const auto entries = [] {
        std::vector<std::vector<std::string>> runs;
        for (const ProjectRunBlock& b : ReadProjectFile(DataPath + "Wageningen.PRM").Runs) {
            std::vector<std::string> lines;
            for (const ProjectRunEntry& e : b.Entries)
                lines.push_back(e.Name + " in " + ProjectEntryFolder(e.FolderLine));
            runs.push_back(lines);
        }
        return runs;
    };
    // The next runs linked (keeping the soil water), or on their growing periods starting from run 1's
    // initial conditions again, whichever start the window opens on.
    const auto setNextRuns = [&](ui::RadioButton TUpdateCCCform::*Choice) {
        Exchange(
            1, true,
            [&](TUpdateCCCform& x) {
                ASSERT_TRUE(test::Reachable(x.*Choice));
                const bool link = Choice == &TUpdateCCCform::RadioSimiLink;
                if (link && toldOfLink)
                    user.ExpectMessage(testing::StartsWith("Linking the runs does not reach every run:"));
                ASSERT_TRUE((x.*Choice).Click());
                if (!link) ASSERT_TRUE(x.RadioIniFile.Click());
                EXPECT_EQ(x.RadioIniLink.Checked(), link);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
                EXPECT_FALSE(x.Showing());
            },
            [] {}, &TUpdateProjectForm::UpdateButtonSim);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsTheProgramWrites(c.runs);
        ProjectContents p = ReadProjectFile(DataPath + "Wageningen.PRM");
        for (size_t r = 1; r < 3; ++r) {
            ProjectRunEntry& e = p.Runs[r].Entries[EntrySoil];
            e = ProjectEntryOfLines(e.Lines[0], std::string("   ") + soils[r], "   DATA/");
        }
        WriteProjectFile(DataPath + "Wageningen.PRM", p);
        test::LoadExampleProject();
        const std::vector<std::vector<std::string>> before = entries();

        toldOfLink = std::string(c.name) != "one climate";
        setNextRuns(&TUpdateCCCform::RadioSimiLink);
        const ProjectContents linked = ReadProjectFile(DataPath + "Wageningen.PRM");
        ASSERT_EQ(linked.Runs.size(), 3u);
        for (size_t r = 1; r < 3; ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1) + " linked");
            EXPECT_EQ(linked.Runs[r][EntryInitialConditions].Name, KeepSWCName);
            EXPECT_EQ(linked.Runs[r][EntrySoil].Name, soils[r]) << "the run's own soil is kept";
            LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r + 1));
            EXPECT_EQ(SoilFile, soils[0])
                << "a run keeping the soil water runs on the soil of the run before";
        }

        setNextRuns(&TUpdateCCCform::RadioSimiCycle);
        EXPECT_EQ(entries(), before) << "unlinked, every run names its files as before the link";
        for (size_t r = 0; r < 3; ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1) + " unlinked");
            LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r + 1));
            EXPECT_EQ(SoilFile, soils[r]);
            if (r == 1) EXPECT_DOUBLE_EQ(SoilHorizons[0].FC, 15.0) << "run 2 runs on its sand";
        }
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

} // namespace

namespace {

using ownruns::RunSpec;
using ownruns::SavedRun;

// Rotations of two and three climates worked in the project windows: a choice applies to every run it
// concerns whatever the climate the run lies on, and a choice that cannot be applied to a run is refused
// naming the run and its climate file, the project file left as it was.
class RotationsOfClimates : public ownruns::ProjectOfRuns {
protected:
    static RunSpec Sown(const char* CropName, int Day, int Month, int Year, int Days, const char* Climate) {
        const int first = DateToDayNumber(Day, Month, Year);
        return {CropName, 1, first, first + Days - 1, Climate};
    }
    // One crop sown on 1 May: Wageningen 1992, the second station 1993, Wageningen 1994, the second 1995.
    static std::vector<RunSpec> TwoStationsYearByYear() {
        std::vector<RunSpec> runs;
        for (int year : {1992, 1993, 1994, 1995})
            runs.push_back(Sown("Generic.CRO", 1, 5, year, 125, year % 2 == 0 ? "" : "Hoorn"));
        return runs;
    }
    // Wageningen 1992, the second station 1993, a typical year's season laid in 1994, Wageningen 1995.
    static std::vector<RunSpec> ThreeClimates() {
        std::vector<RunSpec> runs = TwoStationsYearByYear();
        runs[2].Climate = "MeanYear";
        runs[3].Climate = "";
        return runs;
    }
    // The generic crop on Wageningen from 1 May 1992, a winter crop on the second station from
    // 15 October 1993, the generic crop on Wageningen from 1 July 1994.
    static std::vector<RunSpec> WinterRotation(const char* Second = "Hoorn", int WinterYear = 1993) {
        return {Sown("Generic.CRO", 1, 5, 1992, 125, ""), Sown("Winter.CRO", 15, 10, WinterYear, 240, Second),
                Sown("Generic.CRO", 1, 7, 1994, 125, "")};
    }

    void ExpectEveryRunLoads() {
        const std::vector<SavedRun> saved = Saved();
        for (size_t r = 0; r < saved.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            ASSERT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r + 1)));
            EXPECT_EQ(Crop.FirstCropDay, saved[r].FirstCropDay);
            EXPECT_EQ(Simulation.FirstSimDay, saved[r].FirstSimDay);
        }
    }
};

// The next runs set to start on 1 March, from every run shown: each run after the first starts on the first
// 1 March after the run before ends (within its own climate's days), whichever climate the run before lies
// on; the crops stay where they were.
TEST_F(RotationsOfClimates, NextRunsOnADateStartEveryRunAfterTheRunBeforeWhateverItsClimate) {
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
    };
    const Case cases[] = {{"two stations year by year", TwoStationsYearByYear()},
                          {"typical year, station, station", StationBesideTypicalYear()},
                          {"three climates", ThreeClimates()}};
    for (const Case& c : cases)
        for (int shown : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", run " + std::to_string(shown) + " shown");
            WriteAsTheProgramWrites(c.runs);
            const std::vector<SavedRun> before = Saved();
            user.AllowMessages();
            user.ForgetMessages();
            Exchange(
                shown, true,
                [&](TUpdateCCCform& x) {
                    ASSERT_TRUE(test::Reachable(x.RadioSimiDate));
                    ASSERT_TRUE(x.RadioSimiDate.Click());
                    ASSERT_TRUE(x.ComboSimiMonth.Pick(2));
                    ASSERT_TRUE(x.ComboSimiDay.Pick(0));
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                    x.BitBtnAccept.Click();
                    EXPECT_FALSE(x.Showing());
                },
                [] {}, &TUpdateProjectForm::UpdateButtonSim);
            EXPECT_TRUE(user.MessageTexts().empty()) << testing::PrintToString(user.MessageTexts());
            const std::vector<SavedRun> after = Saved();
            ASSERT_EQ(after.size(), before.size());
            EXPECT_EQ(after[0], before[0]);
            for (size_t r = 1; r < after.size(); ++r) {
                SCOPED_TRACE("run " + std::to_string(r + 1));
                EXPECT_EQ(after[r].FirstCropDay, before[r].FirstCropDay);
                EXPECT_EQ(after[r].LastSimDay, before[r].LastSimDay);
                EXPECT_EQ(after[r].FirstSimDay, DateToDayNumber(1, 3, Year(before[r].FirstCropDay)));
            }
            ExpectEveryRunLoads();
            folder.CopyResource("DATA/Wageningen.PRM");
        }
}

// A choice for the next runs that cannot start a run where it asks names that run, its climate file and why,
// in the user's language, once; the runs it reaches take it, and a run it does not reach keeps its bytes:
// linking a rotation of two stations (a run is linked to the one before on one climate only), a date for the
// next runs where a run's crop starts before the run before ends, on a second station in the same season
// or on a typical year after (or between) the station's seasons; a station's run after a typical year's
// starts after the station's run before it.
TEST_F(RotationsOfClimates, ANextRunsChoiceNamesTheRunsItDoesNotReachAndWhy) {
    std::vector<RunSpec> oneSeason = {Sown("Generic.CRO", 1, 5, 1992, 125, ""),
                                      Sown("Generic.CRO", 1, 6, 1992, 125, "Hoorn"),
                                      Sown("Generic.CRO", 1, 5, 1993, 125, "")};
    oneSeason[1].FirstSimDay = DateToDayNumber(1, 4, 1992);
    std::vector<RunSpec> typicalLast = StationBesideTypicalYear();
    std::rotate(typicalLast.begin(), typicalLast.begin() + 1, typicalLast.end());
    typicalLast[2].FirstSimDay = DateToDayNumber(1, 4, 1901);
    // The station's run after a typical year's starts after the station's run before it, not over its days.
    std::vector<RunSpec> typicalBetween = StationBesideTypicalYear();
    std::swap(typicalBetween[0], typicalBetween[1]);
    typicalBetween[1].FirstSimDay = DateToDayNumber(1, 4, 1901);
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
        bool link; // else on 1 March
        std::vector<size_t> notReached;
        const char* said[2]; // of the first run not reached, in English and in French
    };
    const Case cases[] = {
        {"two stations year by year, linked",
         TwoStationsYearByYear(),
         true,
         {1, 2, 3},
         {"Run 2 (Hoorn.CLI) lies on another climate than run 1 (Wageningen.CLI), so it cannot start the day "
          "after run 1 ends (2 September 1992): it keeps its start (1 May 1993).",
          "La simulation 2 (Hoorn.CLI) est sur un autre climat que la simulation 1 (Wageningen.CLI) : elle "
          "ne "
          "peut pas commencer le jour après la fin de la simulation 1 (2 Septembre 1992) et garde son début "
          "(1 Mai 1993)."}},
        {"a second station in the same season, on 1 March",
         oneSeason,
         false,
         {1},
         {"The crop of run 2 (Hoorn.CLI) starts on 1 June 1992, before run 1 (Wageningen.CLI) ends "
          "(2 September 1992), so it cannot start after it: it keeps its start (1 April 1992).",
          "La culture de la simulation 2 (Hoorn.CLI) commence le 1 Juin 1992, avant la fin de la simulation "
          "1 "
          "(Wageningen.CLI, 2 Septembre 1992) : elle ne peut pas commencer après elle et garde son début "
          "(1 Avril 1992)."}},
        {"a typical year after the station's seasons, on 1 March",
         typicalLast,
         false,
         {2},
         {"Run 3 lies on a climate not linked to a specific year (MeanYear.CLI) whose days come before the "
          "end "
          "of run 2 (Wageningen.CLI, 2 September 1993), so it cannot start after it: it keeps its start "
          "(1 April).",
          "La simulation 3 est sur un climat non lié à une année spécifique (MeanYear.CLI) dont les jours "
          "viennent avant la fin de la simulation 2 (Wageningen.CLI, 2 Septembre 1993) : elle ne peut pas "
          "commencer après elle et garde son début (1 Avril)."}},
        {"a typical year between the station's seasons, on 1 March",
         typicalBetween,
         false,
         {1},
         {"Run 2 lies on a climate not linked to a specific year (MeanYear.CLI) whose days come before the "
          "end "
          "of run 1 (Wageningen.CLI, 2 September 1992), so it cannot start after it: it keeps its start "
          "(1 April).",
          "La simulation 2 est sur un climat non lié à une année spécifique (MeanYear.CLI) dont les jours "
          "viennent avant la fin de la simulation 1 (Wageningen.CLI, 2 Septembre 1992) : elle ne peut pas "
          "commencer après elle et garde son début (1 Avril)."}},
    };
    for (const Case& c : cases)
        for (int lang : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (lang == 1 ? ", in French" : ""));
            WriteAsTheProgramWrites(c.runs);
            const std::vector<SavedRun> before = Saved();
            const std::vector<std::string> textBefore = RunTexts();
            Language = lang;
            user.AllowMessages();
            user.ForgetMessages();
            Exchange(
                1, true,
                [&](TUpdateCCCform& x) {
                    if (c.link) {
                        ASSERT_TRUE(x.RadioSimiLink.Click());
                    } else {
                        ASSERT_TRUE(x.RadioSimiDate.Click());
                        ASSERT_TRUE(x.ComboSimiMonth.Pick(2));
                        ASSERT_TRUE(x.ComboSimiDay.Pick(0));
                    }
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                    x.BitBtnAccept.Click();
                    EXPECT_FALSE(x.Showing());
                },
                [] {}, &TUpdateProjectForm::UpdateButtonSim);
            Language = 0;
            ASSERT_EQ(user.MessageTexts().size(), 1u) << testing::PrintToString(user.MessageTexts());
            const std::string told = user.MessageTexts()[0];
            std::vector<std::string> lines(1);
            for (char ch : told)
                if (ch == '\r')
                    lines.emplace_back();
                else
                    lines.back() += ch;
            ASSERT_EQ(lines.size(), c.notReached.size() + 1) << told;
            EXPECT_EQ(lines[1], c.said[lang]);
            for (size_t k = 0; k < c.notReached.size(); ++k) {
                const std::string run = std::to_string(c.notReached[k] + 1) + " ";
                EXPECT_THAT(lines[k + 1],
                            testing::AnyOf(testing::StartsWith("Run " + run),
                                           testing::StartsWith("La simulation " + run),
                                           testing::StartsWith("The crop of run " + run),
                                           testing::StartsWith("La culture de la simulation " + run)));
            }
            const std::vector<SavedRun> after = Saved();
            const std::vector<std::string> text = RunTexts();
            ASSERT_EQ(after.size(), before.size());
            for (size_t r = 1; r < after.size(); ++r) {
                SCOPED_TRACE("run " + std::to_string(r + 1));
                const bool reached =
                    std::find(c.notReached.begin(), c.notReached.end(), r) == c.notReached.end();
                if (reached) {
                    EXPECT_EQ(after[r].FirstSimDay, DateToDayNumber(1, 3, Year(before[r].FirstCropDay)));
                } else {
                    EXPECT_EQ(after[r], before[r]);
                    // Linking keeps the soil water of the run before; a date changes nothing else (the dates
                    // the file names are written in the user's language).
                    if (!c.link && lang == 0) EXPECT_EQ(text[r], textBefore[r]);
                }
            }
            ExpectEveryRunLoads();
            folder.CopyResource("DATA/Wageningen.PRM");
        }
}

// A run added after a run on the second station, on Wageningen as run 1: the next runs set to start on
// 1 March start it on the 1 March after the run before and after run 1, on its own climate, as a run held
// there; run 1 keeps its bytes.
TEST_F(RotationsOfClimates, ARunAddedAfterAnotherStationsRunTakesTheDateForTheNextRuns) {
    std::vector<RunSpec> runs = TwoStationsYearByYear();
    runs.resize(2);
    WriteAsTheProgramWrites(runs);
    const std::vector<std::string> textBefore = RunTexts();
    user.AllowMessages();
    user.ForgetMessages();
    Exchange(1, true, [&](TUpdateCCCform& x) {
        ASSERT_TRUE(test::Reachable(x.EditNrRuns));
        x.EditNrRuns.SelectAll();
        test::TypeInto(x.EditNrRuns, "3");
        x.BitBtnAdjustGrow.Click();
        EXPECT_EQ(x.NrRuns, 3);
        ASSERT_TRUE(x.PageControlChange.SelectTab(x.TabSheetSim.PageIndex()));
        ASSERT_TRUE(test::Reachable(x.RadioSimiDate));
        ASSERT_TRUE(x.RadioSimiDate.Click());
        ASSERT_TRUE(x.ComboSimiMonth.Pick(2));
        ASSERT_TRUE(x.ComboSimiDay.Pick(0));
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        x.BitBtnAccept.Click();
        EXPECT_FALSE(x.Showing());
    });
    EXPECT_TRUE(user.MessageTexts().empty()) << testing::PrintToString(user.MessageTexts());
    const std::vector<SavedRun> after = Saved();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(RunTexts()[0], textBefore[0]);
    EXPECT_EQ(after[1].FirstSimDay, DateToDayNumber(1, 3, 1993));
    EXPECT_EQ(ReadProjectFile(DataPath + "Wageningen.PRM").Runs[2][EntryClimate].Name, "Wageningen.CLI");
    EXPECT_EQ(after[2].FirstCropDay, DateToDayNumber(1, 5, 1994));
    EXPECT_EQ(after[2].FirstSimDay, DateToDayNumber(1, 3, 1994));
    ExpectEveryRunLoads();
}

// The crop year stepped on, from run 1 or run 2 shown: a rotation of stations moves whole by that year,
// every run on its own climate (a typical year's season stays in its year), each keeping the time between
// harvest and the next sowing.
TEST_F(RotationsOfClimates, ACropYearSteppedMovesTheWholeRotationOfStations) {
    std::vector<RunSpec> withTypicalYear = WinterRotation();
    withTypicalYear.push_back(Sown("Generic.CRO", 1, 5, 1996, 125, "MeanYear"));
    std::vector<RunSpec> oneStationEachYear = TwoStationsInTurn();
    oneStationEachYear[1].FirstDay = DateToDayNumber(1, 5, 1993);
    oneStationEachYear[1].LastDay = oneStationEachYear[1].FirstDay + 124;
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
    };
    const Case cases[] = {{"winter crop on the second station", WinterRotation()},
                          {"three climates", withTypicalYear},
                          {"a station each year", oneStationEachYear}};
    for (const Case& c : cases)
        for (int shown : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", run " + std::to_string(shown) + " shown");
            WriteAsTheProgramWrites(c.runs);
            const ProjectContents before = ReadProjectFile(DataPath + "Wageningen.PRM");
            user.AllowMessages();
            user.ForgetMessages();
            Exchange(shown, true, [&](TUpdateCCCform& x) {
                ASSERT_TRUE(test::Reachable(x.SpinButtonCropYear));
                x.SpinButtonCropYear.ClickUp();
                ASSERT_TRUE(x.GroupBoxAdjustGrow.Visible);
                x.BitBtnAdjustGrow.Click();
                EXPECT_EQ(x.NrRuns, static_cast<int>(c.runs.size()));
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
                EXPECT_FALSE(x.Showing());
            });
            EXPECT_TRUE(user.MessageTexts().empty()) << testing::PrintToString(user.MessageTexts());
            const ProjectContents after = ReadProjectFile(DataPath + "Wageningen.PRM");
            ASSERT_EQ(after.Runs.size(), c.runs.size());
            for (size_t r = 0; r < c.runs.size(); ++r) {
                SCOPED_TRACE("run " + std::to_string(r + 1));
                const bool typical = std::string(c.runs[r].Climate) == "MeanYear";
                const int years = typical ? 0 : 1;
                EXPECT_EQ(after.Runs[r][EntryClimate].Name, before.Runs[r][EntryClimate].Name);
                EXPECT_EQ(after.Runs[r].FirstCropDay, MovedByYears(c.runs[r].FirstDay, years));
                EXPECT_EQ(after.Runs[r].LastCropDay - after.Runs[r].FirstCropDay,
                          c.runs[r].LastDay - c.runs[r].FirstDay);
            }
            ExpectEveryRunLoads();
            folder.CopyResource("DATA/Wageningen.PRM");
        }
}

// A crop year stepped on and back takes every run's whole season into the next or the year before, on one
// station as on two in turn: a simulation written to start a month before sowing (1 April) and to end with a
// fallow (31 October) keeps those dates in its crop's new year, no run left with a year of fallow before or
// after its crop.
TEST_F(RotationsOfClimates, ACropYearSteppedTakesEachRunsOwnStartAndEndIntoTheCropsNewYear) {
    std::vector<RunSpec> oneStation;
    for (int year : {1993, 1995, 1997}) {
        RunSpec r = Sown("Generic.CRO", 1, 5, year, 125, "");
        r.FirstSimDay = DateToDayNumber(1, 4, year);
        r.LastSimDay = DateToDayNumber(31, 10, year);
        oneStation.push_back(r);
    }
    std::vector<RunSpec> twoStations = oneStation;
    twoStations[1].Climate = "Hoorn";
    for (const auto& [name, runs] :
         {std::pair{"one station", oneStation}, std::pair{"two stations", twoStations}})
        for (int years : {1, -1})
            for (int shown : {1, 2}) {
                SCOPED_TRACE(std::string(name) + ", crop year " + (years > 0 ? "on" : "back") + ", run " +
                             std::to_string(shown) + " shown");
                WriteAsTheProgramWrites(runs);
                user.AllowMessages();
                user.ForgetMessages();
                Exchange(shown, true, [&](TUpdateCCCform& x) {
                    ASSERT_TRUE(test::Reachable(x.SpinButtonCropYear));
                    if (years > 0)
                        x.SpinButtonCropYear.ClickUp();
                    else
                        x.SpinButtonCropYear.ClickDown();
                    ASSERT_TRUE(x.GroupBoxAdjustGrow.Visible);
                    x.BitBtnAdjustGrow.Click();
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                    x.BitBtnAccept.Click();
                    EXPECT_FALSE(x.Showing());
                });
                EXPECT_TRUE(user.MessageTexts().empty()) << testing::PrintToString(user.MessageTexts());
                const std::vector<SavedRun> after = Saved();
                ASSERT_EQ(after.size(), runs.size());
                for (size_t r = 0; r < runs.size(); ++r) {
                    SCOPED_TRACE("run " + std::to_string(r + 1));
                    EXPECT_EQ(after[r].FirstCropDay, MovedByYears(runs[r].FirstDay, years));
                    EXPECT_EQ(after[r].FirstSimDay, MovedByYears(runs[r].FirstSimDay, years)) << after[r];
                    EXPECT_EQ(after[r].LastSimDay, MovedByYears(runs[r].LastSimDay, years)) << after[r];
                }
                ExpectEveryRunLoads();
                folder.CopyResource("DATA/Wageningen.PRM");
            }
}

// A crop year stepped across a leap day: a start or end written apart from the crop keeps its date in the
// crop's new year, though the days between it and the crop change by 29 February (whole years from
// 1 January; a winter crop's fallow to 30 June after a cycle across February; a start on 1 February before a
// crop of 1 April).
TEST_F(RotationsOfClimates, ACropYearSteppedAcrossALeapDayKeepsTheDatesSetApartFromTheCrop) {
    const auto withSeason = [](RunSpec r, int FirstSim, int LastSim) {
        r.FirstSimDay = FirstSim;
        r.LastSimDay = LastSim;
        return r;
    };
    std::vector<RunSpec> wholeYears;
    for (int year : {1993, 1994, 1995})
        wholeYears.push_back(withSeason(Sown("Generic.CRO", 1, 5, year, 125, ""), DateToDayNumber(1, 1, year),
                                        DateToDayNumber(31, 12, year)));
    const RunSpec winter = Sown("Winter.CRO", 15, 10, 1994, 240, "");
    const RunSpec february = Sown("Generic.CRO", 1, 4, 1997, 125, "");
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
        int years;
    };
    const Case cases[] = {{"whole years 1993-1995 stepped back to 1992", wholeYears, -1},
                          {"a winter crop's fallow to 30 June stepped on to 1996",
                           {withSeason(winter, winter.FirstDay - 30, DateToDayNumber(30, 6, 1995)),
                            Sown("Generic.CRO", 1, 5, 1997, 125, "")},
                           1},
                          {"a start on 1 February stepped back to 1996",
                           {Sown("Generic.CRO", 1, 5, 1995, 125, ""),
                            withSeason(february, DateToDayNumber(1, 2, 1997), february.LastDay)},
                           -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsTheProgramWrites(c.runs);
        Exchange(1, true, [&](TUpdateCCCform& x) {
            ASSERT_TRUE(test::Reachable(x.SpinButtonCropYear));
            c.years > 0 ? x.SpinButtonCropYear.ClickUp() : x.SpinButtonCropYear.ClickDown();
            x.BitBtnAdjustGrow.Click();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing());
        });
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), c.runs.size());
        for (size_t r = 0; r < c.runs.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            const RunSpec& was = c.runs[r];
            EXPECT_EQ(after[r].FirstCropDay, MovedByYears(was.FirstDay, c.years));
            EXPECT_EQ(after[r].FirstSimDay,
                      MovedByYears(was.FirstSimDay ? was.FirstSimDay : was.FirstDay, c.years))
                << after[r];
            if (was.LastSimDay != 0)
                EXPECT_EQ(after[r].LastSimDay, MovedByYears(was.LastSimDay, c.years)) << after[r];
        }
        ExpectEveryRunLoads();
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A crop year whose move a run's own station does not hold (a station of 1992 and 1993 only) is refused,
// naming the run and its climate file in the user's language; nothing was changed.
TEST_F(RotationsOfClimates, ACropYearARunsOwnStationCannotHoldIsRefusedNamingTheRunAndFile) {
    test::WriteClimateFromExample(folder, "Short", "  1992", 0, 731);
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        WriteAsTheProgramWrites(WinterRotation("Short", 1992));
        const std::string before = folder.Read("DATA/Wageningen.PRM");
        Language = lang;
        user.AllowMessages();
        user.ForgetMessages();
        Exchange(1, false, [&](TUpdateCCCform& x) {
            x.SpinButtonCropYear.ClickUp();
            x.BitBtnAdjustGrow.Click();
            EXPECT_TRUE(x.GroupBoxAdjustGrow.Visible) << "the change waits for another choice";
            EXPECT_EQ(x.NrRuns, 3);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            x.BitBtnCancel.Click();
        });
        Language = 0;
        ASSERT_EQ(user.MessageTexts().size(), 1u) << testing::PrintToString(user.MessageTexts());
        const std::string said = user.MessageTexts()[0];
        EXPECT_THAT(said, testing::HasSubstr("Short.CLI"));
        EXPECT_THAT(said, testing::HasSubstr(lang == 1 ? "La simulation 2" : "Run 2"));
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A crop or climate chosen in the exchange window goes into every run, also when it is the file the shown
// run names: the rotation's winter crop chosen with its run shown gives the project the same choice from run
// 1 gives; run 1's typical year chosen on typical year, station, station puts every run on it.
TEST_F(RotationsOfClimates, AFileChosenThatTheShownRunNamesGoesIntoEveryRun) {
    // Run 2's winter crop, and a calendar that only run 2 names (an onset after 10 mm of rain from 1
    // October).
    folder.Write("DATA/RainOct.CAL", test::GeneratedCalendarText("10 mm from 1 October", 274, 60, 1, "10"));
    std::vector<RunSpec> calendarOfRun2 = WinterRotation();
    calendarOfRun2[1].Calendar = "RainOct.CAL";
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
        ui::Button TUpdateCCCform::*button;
        const char* file;
        ProjectEntry entry;
    };
    const Case cases[] = {
        {"winter crop", WinterRotation(), &TUpdateCCCform::CropButton, "Winter.CRO", EntryCrop},
        {"run 2's calendar", calendarOfRun2, &TUpdateCCCform::CalendarButton, "RainOct.CAL", EntryCalendar}};
    for (const Case& c : cases) {
        std::string fromRun1;
        for (int shown : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", run " + std::to_string(shown) + " shown");
            WriteAsTheProgramWrites(c.runs);
            Exchange(shown, true, [&](TUpdateCCCform& x) {
                PickCrop(c.file);
                (x.*c.button).Click();
                x.SelectFileButton.Click();
                ASSERT_TRUE(x.GroupBoxAdjustGrow.Visible);
                x.BitBtnAdjustGrow.Click();
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
                EXPECT_FALSE(x.Showing());
            });
            const ProjectContents after = ReadProjectFile(DataPath + "Wageningen.PRM");
            ASSERT_EQ(after.Runs.size(), 3u);
            for (const ProjectRunBlock& b : after.Runs)
                EXPECT_EQ(b[c.entry].Name, c.file);
            if (shown == 1)
                fromRun1 = folder.Read("DATA/Wageningen.PRM");
            else
                EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), fromRun1) << "the same choice from run 1";
            ExpectEveryRunLoads();
            folder.CopyResource("DATA/Wageningen.PRM");
        }
    }
    for (int shown : {1, 2}) {
        SCOPED_TRACE("run 1's typical year, run " + std::to_string(shown) + " shown");
        WriteAsTheProgramWrites(StationBesideTypicalYear());
        Exchange(shown, true, [&](TUpdateCCCform& x) {
            EXPECT_EQ(rt::Trim(x.ClimateFileText.Caption()), "MeanYear.CLI") << "run 1's climate";
            PickClimate(x, "MeanYear.CLI");
            if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing());
        });
        const ProjectContents after = ReadProjectFile(DataPath + "Wageningen.PRM");
        ASSERT_EQ(after.Runs.size(), 3u);
        for (const ProjectRunBlock& b : after.Runs)
            EXPECT_EQ(b[EntryClimate].Name, "MeanYear.CLI");
        ExpectEveryRunLoads();
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

} // namespace
