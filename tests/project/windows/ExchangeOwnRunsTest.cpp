// The exchange window on projects whose runs differ, written by hand as agronomists write them: a rotation
// (a 125-day crop, a 240-day winter crop, a forage stand in its second year) and a sowing-date study (one
// crop sown on five days). The project file is compared before and after, as the user would find it.
#include "project/windows/UpdateProject.h"

#include "OwnRunsProject.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SelectSimple.h"
#include "project/windows/ProjectForms.h"
#include "project/windows/ScheduleCalendar.h"
#include "project/windows/UpdateCCC.h"
#include "project_files/ProjectLoading.h"
#include "project_files/RunCalendar.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "support/ConfirmAnswer.h"
#include "support/DataFiles.h"
#include "support/ExampleProject.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ProjectRunOutput.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"
#include "support/TypicalYear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using ownruns::RunSpec;
using ownruns::SavedRun;

class ExchangeOwnRuns : public ownruns::ProjectOfRuns {};

// The climate in use chosen again, or a copy of it, gives every run the growing period it had: each run's
// crop, sowing day, year of cultivation and place stay, whichever run is shown, annual or forage.
TEST_F(ExchangeOwnRuns, TheSameClimateOrACopyKeepsEveryRun) {
    struct Case {
        const char* project;
        std::vector<RunSpec> runs;
        int shown;
        const char* inUse = "Wageningen.CLI";
        const char* copy = "Other.CLI";
    };
    const Case cases[] = {
        {"rotation shown from its annual run 1", Rotation(), 1},
        {"rotation shown from its forage run 3", Rotation(), 3},
        {"sowing-date study shown from run 1", SowingDates(), 1},
        {"sowing-date study shown from run 4", SowingDates(), 4},
        {"rotation with fallows shown from run 1", RotationWithFallows(), 1},
        {"rotation with fallows shown from run 2", RotationWithFallows(), 2},
        {"rotation over typical years shown from run 1", TypicalYearRotation(), 1, "MeanYear.CLI",
         "MeanCopy.CLI"},
        {"rotation over typical years shown from run 3", TypicalYearRotation(), 3, "MeanYear.CLI",
         "MeanCopy.CLI"},
    };
    for (const Case& c : cases)
        for (const char* climate : {c.inUse, c.copy}) {
            SCOPED_TRACE(std::string(c.project) + ", " + climate);
            WriteAndLoad(c.runs);
            const std::vector<SavedRun> before = Saved();
            const bool copy = climate == c.copy;
            Exchange(c.shown, copy, [&](TUpdateCCCform& x) {
                PickClimate(x, climate);
                if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
                EXPECT_EQ(x.NrRuns, static_cast<int>(c.runs.size()));
                if (copy) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                ASSERT_TRUE(x.BitBtnAccept.Enabled);
                x.BitBtnAccept.Click();
            });
            EXPECT_EQ(Saved(), before);
            const ProjectContents saved = ReadProjectFile(DataPath + "Wageningen.PRM");
            for (const ProjectRunBlock& b : saved.Runs)
                EXPECT_EQ(b[EntryClimate].Name, climate);
            folder.CopyResource("DATA/Wageningen.PRM");
        }
}

// A change of the number of runs drops or adds runs at the end only: the runs kept are as they were, a run
// added follows the last one, and the question before it is taken says why, in the user's language.
TEST_F(ExchangeOwnRuns, AChangedNumberOfRunsKeepsTheRunsAndSaysWhy) {
    struct Case {
        const char* project;
        std::vector<RunSpec> runs;
        int shown;
        int language;
        const char* typed;
        const char* said;
        const char* shownAfter; // the update window's count of the runs
    };
    const Case cases[] = {
        {"rotation shown from its forage run: one run more", Rotation(), 3, 0, "4",
         "The project will have 4 runs instead of 3, as set in the number of runs.",
         "Sequence of 4 simulation runs"},
        {"sowing-date study: two runs fewer", SowingDates(), 2, 1, "3",
         "Le projet aura 3 simulations au lieu de 5, comme indiqué dans le nombre de simulations.",
         "Séquence de 3 simulations"},
        {"sowing-date study: one run left", SowingDates(), 1, 0, "1",
         "The project will have 1 run instead of 5, as set in the number of runs.",
         "Sequence of 1 simulation run"},
        {"sowing-date study: one run left, in French", SowingDates(), 1, 1, "1",
         "Le projet aura 1 simulation au lieu de 5, comme indiqué dans le nombre de simulations.",
         "Séquence de 1 simulation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        WriteAndLoad(c.runs);
        const std::vector<SavedRun> before = Saved();
        const int wanted = rt::StrToInt(c.typed);
        Language = c.language;
        Exchange(
            c.shown, true,
            [&](TUpdateCCCform& x) {
                x.EditNrRuns.SelectAll();
                test::TypeInto(x.EditNrRuns, c.typed);
                x.BitBtnAdjustGrow.Click();
                EXPECT_EQ(x.NrRuns, wanted);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, {c.said, ""});
                ASSERT_TRUE(x.BitBtnAccept.Enabled);
                x.BitBtnAccept.Click();
            },
            [&] { EXPECT_EQ(w->LabelInfoProject.Caption(), c.shownAfter); });
        Language = 0;
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(static_cast<int>(after.size()), wanted);
        for (size_t r = 0; r < std::min(before.size(), after.size()); ++r)
            EXPECT_EQ(after[r], before[r]) << "run " << r + 1;
        if (after.size() > before.size()) {
            // The stand of the shown run goes on into its third year after the last run.
            const SavedRun& added = after.back();
            EXPECT_EQ(added.Crop, "Grass.CRO");
            EXPECT_EQ(added.YearNr, 3);
            EXPECT_EQ(added.FirstCropDay, DateToDayNumber(1, 4, 1995));
            EXPECT_EQ(added.LastCropDay, DateToDayNumber(31, 10, 1995));
        }
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A climate of fewer years holds the runs that lie in it: the runs after are dropped, not the runs that
// another run's crop would not have given, and the question names the first run dropped, its crop and
// season, and where the climate's data end, in the user's language.
TEST_F(ExchangeOwnRuns, AClimateOfFewerYearsKeepsTheRunsItHoldsAndSaysWhichAreDroppedAndWhy) {
    // The example's weather of its first years only: the header and the daily records of each series.
    const auto writeShort = [this](int Days) {
        for (const char* ext : {"Tnx", "ETo", "PLU"}) {
            std::vector<std::string> lines =
                test::SplitCrLf(folder.Read(std::string("DATA/Wageningen.") + ext));
            lines.resize(8 + static_cast<size_t>(Days));
            std::string text;
            for (const std::string& l : lines)
                text += l + "\r\n";
            folder.Write(std::string("DATA/Short.") + ext, text);
        }
        std::string climate = folder.Read("DATA/Wageningen.CLI");
        for (const char* ext : {".Tnx", ".ETo", ".PLU"})
            climate.replace(climate.find(std::string("Wageningen") + ext), 10, "Short");
        folder.Write("DATA/Short.CLI", climate);
    };
    struct Case {
        int days;    // of the climate, from 1 January 1992
        size_t kept; // runs
        int language;
        const char* said;
    };
    const Case cases[] = {
        {731, 2, 0,
         "The project will have 2 runs instead of 3: run 3 (Grass.CRO, its season from 1 April) is dropped.\n"
         "The climate Short.CLI holds no season for it after run 2: its data end on 31 December 1993."},
        {731, 2, 1,
         "Le projet aura 2 simulations au lieu de 3: la simulation 3 (Grass.CRO, sa saison à partir du 1 "
         "avril) "
         "est supprimée.\nLe climat Short.CLI ne contient aucune saison pour elle après la simulation 2 : "
         "ses "
         "données se terminent le 31 décembre 1993."},
        {366, 1, 0,
         "The project will have 1 run instead of 3: run 2 (Winter.CRO, its season from 15 October) is "
         "dropped, "
         "with the runs after it.\nThe climate Short.CLI holds no season for it after run 1: its data end on "
         "31 December 1992."},
        {366, 1, 1,
         "Le projet aura 1 simulation au lieu de 3: la simulation 2 (Winter.CRO, sa saison à partir du 15 "
         "octobre) est supprimée, avec les simulations suivantes.\nLe climat Short.CLI ne contient aucune "
         "saison pour elle après la simulation 1 : ses données se terminent le 31 décembre 1992."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days, language " + std::to_string(c.language));
        writeShort(c.days);
        WriteAndLoad(Rotation());
        const std::vector<SavedRun> before = Saved();
        Language = c.language;
        Exchange(1, true, [&](TUpdateCCCform& x) {
            PickClimate(x, "Short.CLI");
            EXPECT_EQ(ClimRecord.PeriodEndDayNumber, DateToDayNumber(1, 1, 1992) + c.days - 1);
            x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, static_cast<int>(c.kept));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, {c.said, ""});
            x.BitBtnAccept.Click();
        });
        Language = 0;
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), c.kept);
        for (size_t r = 0; r < c.kept; ++r)
            EXPECT_EQ(after[r], before[r]) << "run " << r + 1;
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A station chosen for every run places each run by one rule: a run it holds keeps its days; a run of a
// typical year or without a climate, wherever it stands, goes to the first season the station holds after
// the run before, and the runs after it follow it. No run is dropped, no count change is asked; the saved
// runs are the ones the loader gives and each runs its season.
TEST_F(ExchangeOwnRuns, AStationChosenForEveryRunPlacesEveryRunItHoldsAfterTheRunBefore) {
    const auto run = [](int Year, const char* Climate) {
        return RunSpec{"Generic.CRO", 1, DateToDayNumber(1, 5, Year), DateToDayNumber(1, 5, Year) + 124,
                       Climate};
    };
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
        int shown;
        std::vector<int> years; // of every run's sowing, saved
        int language = 0;
    };
    const Case cases[] = {
        {"a typical year's run third",
         {run(1993, ""), run(1994, ""), run(1901, "MeanYear")},
         1,
         {1993, 1994, 1995}},
        {"in French", {run(1993, ""), run(1994, ""), run(1901, "MeanYear")}, 1, {1993, 1994, 1995}, 1},
        {"a run without a climate third",
         {run(1993, ""), run(1994, ""), run(1901, "(None)")},
         1,
         {1993, 1994, 1995}},
        {"a typical year's run second",
         {run(1993, ""), run(1901, "MeanYear"), run(1994, "")},
         1,
         {1993, 1994, 1995}},
        {"a typical year's run first, shown",
         {run(1901, "MeanYear"), run(1993, ""), run(1994, "")},
         1,
         {1992, 1993, 1994}},
        {"shown from the typical year's run",
         {run(1993, ""), run(1994, ""), run(1901, "MeanYear")},
         3,
         {1993, 1994, 1995}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsTheProgramWrites(c.runs);
        std::vector<std::string> asked;
        Language = c.language;
        Exchange(c.shown, true, [&](TUpdateCCCform& x) {
            PickClimate(x, "Wageningen.CLI");
            if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, 3);
            user.OnModal("ConfirmForm", [&asked](ui::Form& f) {
                auto& q = static_cast<TConfirmForm&>(f);
                asked.push_back(q.LabelQuestion.Caption());
                q.BitBtnYes.Click();
            });
            x.BitBtnAccept.Click();
            user.DropScripts("ConfirmForm");
            EXPECT_FALSE(x.Showing()) << testing::PrintToString(user.MessageTexts());
        });
        Language = 0;
        for (const std::string& q : asked) {
            EXPECT_EQ(q.find("instead of"), std::string::npos) << q;
            EXPECT_EQ(q.find("au lieu de"), std::string::npos) << q;
        }
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), c.years.size());
        const ProjectContents saved = ReadProjectFile(DataPath + "Wageningen.PRM");
        for (size_t r = 0; r < after.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            EXPECT_EQ(saved.Runs[r][EntryClimate].Name, "Wageningen.CLI");
            EXPECT_EQ(after[r].FirstCropDay, DateToDayNumber(1, 5, c.years[r])) << after[r];
            EXPECT_EQ(after[r].LastCropDay, after[r].FirstCropDay + 124) << after[r];
            if (r > 0) EXPECT_GT(after[r].FirstSimDay, after[r - 1].LastSimDay) << after[r];
            ASSERT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r) + 1));
            EXPECT_EQ((std::array<int, 4>{Simulation.FirstSimDay, Simulation.LastSimDay, Crop.FirstCropDay,
                                          Crop.LastCropDay}),
                      (std::array<int, 4>{after[r].FirstSimDay, after[r].LastSimDay, after[r].FirstCropDay,
                                          after[r].LastCropDay}));
        }
        EXPECT_EQ(SeasonsRun(), 3);
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A project taken to a typical year (or its copy) and back to its station in one visit of the exchange window
// is as it was, whatever its design: one crop over successive years from a later year than the station's
// first, a forage stand in its later years, runs of their own. Nothing is asked and no byte changes.
TEST_F(ExchangeOwnRuns, BackOnItsStationInOneVisitAProjectIsAsItWas) {
    const auto years = [](const char* Crop, int From, int YearNr, int Day, int Month, int Days) {
        std::vector<RunSpec> runs;
        for (int y = From; y < From + 3; ++y)
            runs.push_back({Crop, YearNr + y - From, DateToDayNumber(Day, Month, y),
                            DateToDayNumber(Day, Month, y) + Days});
        return runs;
    };
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
        std::vector<const char*> through;
    };
    const Case cases[] = {
        {"one crop sown 1 May 1995-1997", years("Generic.CRO", 1995, 1, 1, 5, 124), {"MeanYear.CLI"}},
        {"one crop through two typical years",
         years("Generic.CRO", 1995, 1, 1, 5, 124),
         {"MeanYear.CLI", "MeanCopy.CLI"}},
        {"a forage stand's years 2-4 on 1995-1997", years("Grass.CRO", 1995, 2, 1, 4, 213), {"MeanYear.CLI"}},
        {"a rotation", Rotation(), {"MeanYear.CLI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsTheProgramWrites(c.runs);
        const std::string before = folder.Read("DATA/Wageningen.PRM");
        user.AllowMessages();
        user.ForgetMessages();
        Exchange(1, false, [&](TUpdateCCCform& x) {
            for (const char* climate : c.through) {
                PickClimate(x, climate);
                if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
            }
            PickClimate(x, "Wageningen.CLI");
            if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, 3);
            EXPECT_FALSE(x.DayNumbersChanged());
            // Any question asked is a fault: answered No, nothing is saved.
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            x.BitBtnAccept.Click();
            user.DropScripts("ConfirmForm");
        });
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
        EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{});
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// Runs that share one season are taken as they are: another copy of the climate keeps them, and a change
// of the number of runs keeps the runs that stay; a run added follows the last one.
TEST_F(ExchangeOwnRuns, RunsThatShareOneSeasonAreTakenAsTheyAre) {
    struct Case {
        const char* project;
        std::vector<RunSpec> runs;
        const char* typed; // the number of runs typed; null: the copy of the climate chosen
    };
    const Case cases[] = {
        {"sowing dates of one season, the climate's copy", SowingDatesOfOneSeason(), nullptr},
        {"sowing dates of one season, one run fewer", SowingDatesOfOneSeason(), "2"},
        {"treatments of one season, the climate's copy", TreatmentsOfOneSeason(), nullptr},
        {"treatments of one season, one run more", TreatmentsOfOneSeason(), "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        WriteAndLoad(c.runs);
        const std::vector<SavedRun> before = Saved();
        Exchange(1, true, [&](TUpdateCCCform& x) {
            if (c.typed) {
                x.EditNrRuns.SelectAll();
                test::TypeInto(x.EditNrRuns, c.typed);
            } else {
                PickClimate(x, "Other.CLI");
            }
            x.BitBtnAdjustGrow.Click();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(x.BitBtnAccept.Enabled);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing());
        });
        const std::vector<SavedRun> after = Saved();
        const size_t wanted = c.typed ? static_cast<size_t>(rt::StrToInt(c.typed)) : before.size();
        ASSERT_EQ(after.size(), wanted);
        for (size_t r = 0; r < std::min(before.size(), after.size()); ++r)
            EXPECT_EQ(after[r], before[r]) << "run " << r + 1;
        if (after.size() > before.size()) {
            EXPECT_GT(after.back().FirstSimDay, before.back().LastSimDay);
            EXPECT_EQ(after.back().FirstCropDay, DateToDayNumber(1, 5, 1993));
        }
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A meadow in the later years of its stand has as many runs as years left of its lifetime: more typed are
// not taken, and the question says so and why, in the user's language.
TEST_F(ExchangeOwnRuns, RunsTypedBeyondTheStandsLifetimeAreRefusedWithTheReason) {
    struct Case {
        int firstYear; // of the stand, in run 1
        int language;
        const char* typed;
        const char* said;
    };
    const Case cases[] = {
        {2, 0, "5",
         "The project keeps 3 runs, not the 5 typed: the stand lives 4 years and run 1 is its year 2."},
        {2, 1, "5",
         "Le projet garde 3 simulations, et non les 5 indiquées: le peuplement vit 4 ans et la simulation 1 "
         "est "
         "son année 2."},
        {4, 0, "3",
         "The project keeps 1 run, not the 3 typed: the stand lives 4 years and run 1 is its year 4."},
        {4, 1, "3",
         "Le projet garde 1 simulation, et non les 3 indiquées: le peuplement vit 4 ans et la simulation 1 "
         "est "
         "son année 4."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        std::vector<RunSpec> runs;
        for (int year = c.firstYear; year <= 4; ++year)
            runs.push_back({"Grass.CRO", year, DateToDayNumber(1, 4, 1990 + year),
                            DateToDayNumber(31, 10, 1990 + year)});
        WriteAndLoad(runs);
        const std::string before = folder.Read("DATA/Wageningen.PRM");
        Language = c.language;
        Exchange(1, false, [&](TUpdateCCCform& x) {
            x.EditNrRuns.SelectAll();
            test::TypeInto(x.EditNrRuns, c.typed);
            x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, static_cast<int>(runs.size()));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, {c.said, ""});
            x.BitBtnAccept.Click();
        });
        Language = 0;
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A project on a typical year whose runs lie in other years is unchanged by looking at it: the run
// spinner, Main Menu alone and the simulation periods accepted as they are ask nothing and leave the file
// as it was. Saved after a change, every run keeps its own years, and the project loads again.
TEST_F(ExchangeOwnRuns, RunsBesideATypicalYearKeepTheirYears) {
    struct Project {
        const char* name;
        std::vector<RunSpec> runs;
    };
    const Project projects[] = {
        {"rotation 1901, 1901-02, 1903", TypicalYearRotation()},
        {"sowing dates 1992-1996 on a typical year", TypicalYearSowingDates()},
        {"a typical year, then the station's 1992 and 1993", StationBesideTypicalYear()}};
    enum class Road { Spinner, MainMenuAlone, SimulationPeriodsAccepted, DescriptionSaved };
    const std::pair<Road, const char*> roads[] = {
        {Road::Spinner, "every run shown in turn"},
        {Road::MainMenuAlone, "Main Menu alone"},
        {Road::SimulationPeriodsAccepted, "periods accepted unchanged"},
        {Road::DescriptionSaved, "description changed and saved"}};
    for (const Project& p : projects)
        for (const auto& [way, roadName] : roads) {
            SCOPED_TRACE(std::string(p.name) + ", " + roadName);
            const Road road = way;
            WriteAndLoad(p.runs);
            const std::string file = folder.Read("DATA/Wageningen.PRM");
            const std::vector<SavedRun> before = Saved();
            user.OnModal("UpdateProjectForm", [&](ui::Form&) {
                ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
                if (road == Road::Spinner)
                    for (size_t r = 1; r < p.runs.size(); ++r)
                        w->SpinRuni.ClickUp();
                if (road == Road::SimulationPeriodsAccepted) {
                    user.OnModal("UpdateCCCform",
                                 [](ui::Form& f) { static_cast<TUpdateCCCform&>(f).BitBtnAccept.Click(); });
                    ASSERT_TRUE(w->UpdateButtonSim.Click());
                }
                if (road == Road::DescriptionSaved) {
                    w->EditDescription.SetText("Seasons kept apart");
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                }
                w->MainButton.Click();
            });
            OpenUpdateProject("PRM");
            EXPECT_FALSE(w->Showing());
            if (road == Road::DescriptionSaved)
                EXPECT_EQ(Saved(), before);
            else
                EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), file);
            for (int r = 1; r <= static_cast<int>(p.runs.size()); ++r)
                EXPECT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", r)) << "run " << r;
            folder.CopyResource("DATA/Wageningen.PRM");
        }
}

// A run dated in a year of its own on a typical year (as a run added to a typical-year rotation is) keeps
// that year through every change of its periods: a start or end set on a date, a sowing moved, the crop
// exchanged for a copy. It takes that year's CO2 and one season's rain, its simulation holds its crop
// within the year and the crop's end, and a project of several typical years takes a copy of its crop.
TEST_F(ExchangeOwnRuns, RunsDatedOnATypicalYearKeepTheirYearThroughEveryChange) {
    folder.Write("DATA/Copy.CRO", folder.Read("DATA/Generic.CRO"));
    const auto selectSim = [](TUpdateCCCform& x) {
        ASSERT_TRUE(x.PageControlChange.SelectTab(x.TabSheetSim.PageIndex()));
    };
    const auto adjust = [](TUpdateCCCform& x) {
        ASSERT_TRUE(x.GroupBoxAdjustGrow.Visible);
        x.BitBtnAdjustGrow.Click();
    };
    const int may1 = DateToDayNumber(1, 5, 1993), sep2 = DateToDayNumber(2, 9, 1993);
    const std::vector<RunSpec> dated = {{"Generic.CRO", 1, may1, sep2, "MeanYear"}};
    std::vector<RunSpec> years;
    for (int y : {1901, 1902, 1903})
        years.push_back({"Generic.CRO", 1, DateToDayNumber(1, 5, y), DateToDayNumber(2, 9, y), "MeanYear"});
    struct Case {
        const char* name;
        std::vector<RunSpec> runs; // one run: a single-run project
        std::function<void(TUpdateCCCform&)> work;
        std::vector<SavedRun> expected;
    };
    const Case cases[] = {
        {"run 1 starts on 1 January",
         dated,
         [&](TUpdateCCCform& x) {
             selectSim(x);
             x.RadioSim1Date.Click();
             x.ComboSim1Month.Pick(0);
         },
         {{"Generic.CRO", 1, DateToDayNumber(1, 1, 1993), sep2, may1, sep2}}},
        {"run 1 ends on 30 November",
         dated,
         [&](TUpdateCCCform& x) {
             selectSim(x);
             x.RadioSim1endDate.Click();
             x.ComboSim1endMonth.Pick(10);
             x.ComboSim1endDay.Pick(29);
         },
         {{"Generic.CRO", 1, may1, DateToDayNumber(30, 11, 1993), may1, sep2}}},
        {"run 1 ends on 31 November, then on the 28th",
         dated,
         [&](TUpdateCCCform& x) {
             selectSim(x);
             x.RadioSim1endDate.Click();
             x.ComboSim1endMonth.Pick(10);
             x.ComboSim1endDay.Pick(30);
             x.ComboSim1endDay.Pick(27);
         },
         {{"Generic.CRO", 1, may1, DateToDayNumber(28, 11, 1993), may1, sep2}}},
        {"a winter crop's end after maturity, in the year it matures",
         {{"Winter.CRO", 1, DateToDayNumber(1, 10, 1901), DateToDayNumber(1, 10, 1901) + 239, "MeanYear"}},
         [&](TUpdateCCCform& x) {
             selectSim(x);
             x.RadioSim1endDate.Click();
             x.ComboSim1endMonth.Pick(5);
             x.ComboSim1endDay.Pick(26);
         },
         {{"Winter.CRO", 1, DateToDayNumber(1, 10, 1901), DateToDayNumber(27, 6, 1902),
           DateToDayNumber(1, 10, 1901), DateToDayNumber(1, 10, 1901) + 239}}},
        {"an end before the crop's is the crop's",
         dated,
         [&](TUpdateCCCform& x) {
             selectSim(x);
             x.RadioSim1endDate.Click();
             x.ComboSim1endMonth.Pick(1);
         },
         {{"Generic.CRO", 1, may1, sep2, may1, sep2}}},
        {"sowing moved 10 days",
         dated,
         [&](TUpdateCCCform& x) {
             x.ComboCropDay.Pick(10);
             adjust(x);
         },
         {{"Generic.CRO", 1, may1 + 10, sep2 + 10, may1 + 10, sep2 + 10}}},
        {"crop exchanged for a copy",
         dated,
         [&](TUpdateCCCform& x) {
             x.CropButton.Click();
             PickCrop("Copy.CRO");
             x.SelectFileButton.Click();
             adjust(x);
         },
         {{"Copy.CRO", 1, may1, sep2, may1, sep2}}},
        {"three typical years, crop exchanged for a copy", years,
         [&](TUpdateCCCform& x) {
             x.CropButton.Click();
             PickCrop("Copy.CRO");
             x.SelectFileButton.Click();
             adjust(x);
         },
         [&] {
             std::vector<SavedRun> runs;
             for (const RunSpec& r : years)
                 runs.push_back({"Copy.CRO", 1, r.FirstDay, r.LastDay, r.FirstDay, r.LastDay});
             return runs;
         }()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        projectFile_ = "Wageningen.PRM";
        WriteAndLoad(c.runs);
        const test::RunOutput before = test::RunOfProject(DataPath + "Wageningen.PRM", 1);
        test::LoadExampleProject();
        if (c.runs.size() == 1) SingleRun();
        const bool changed = Saved() != c.expected;
        Exchange(1, changed, [&](TUpdateCCCform& x) {
            c.work(x);
            if (changed) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(x.BitBtnAccept.Enabled);
            x.BitBtnAccept.Click();
        });
        const std::vector<SavedRun> saved = Saved();
        EXPECT_EQ(saved, c.expected);
        for (size_t r = 0; r < saved.size(); ++r) {
            LoadProjectRun(DataPath + projectFile_, static_cast<int>(r + 1));
            EXPECT_TRUE(SimulationPeriodFits({saved[r].FirstSimDay, saved[r].LastSimDay},
                                             {saved[r].FirstCropDay, saved[r].LastCropDay}))
                << "run " << r + 1;
        }
        const test::RunOutput after = test::RunOfProject(DataPath + projectFile_, 1);
        EXPECT_NEAR(after.CO2, before.CO2, 0.01) << "the CO2 of the run's own year";
        EXPECT_LT(after.Rain, 1000.0) << "one season's rain";
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

} // namespace

namespace {

// A run on a typical year moved to the last year a project takes: a crop that would end past 31 December
// 2099 is refused there, the window says why and nothing is written; a crop that ends within it is taken,
// and the project loads.
TEST_F(ExchangeOwnRuns, ATypicalYearsRunStaysWithinTheDaysAProjectTakes) {
    struct Case {
        const char* name;
        int sowingMonth;
        bool fits;
    };
    const Case cases[] = {{"sown on 1 May", 5, true}, {"sown on 1 December", 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int first = DateToDayNumber(1, c.sowingMonth, 1901);
        WriteAndLoad({{"Generic.CRO", 1, first, first + 124, "MeanYear"}});
        SingleRun();
        LoadProjectOrThrow(DataPath + "Single.PRO");
        const std::string file = folder.Read("DATA/Single.PRO");
        user.AllowMessages();
        user.ForgetMessages();
        bool accepted = false;
        Exchange(
            1, false,
            [&](TUpdateCCCform& x) {
                test::TypeInto(x.EditCropYear, "2099");
                x.BitBtnAdjustGrow.Click();
                if (x.BitBtnAccept.Enabled) {
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                    x.BitBtnAccept.Click();
                }
                accepted = !x.Showing();
                if (!accepted) x.BitBtnCancel.Click();
            },
            [&] {
                if (accepted) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            },
            &TUpdateProjectForm::UpdateButtonSim);
        EXPECT_EQ(accepted, c.fits);
        if (c.fits) {
            const SavedRun saved = Saved().at(0);
            EXPECT_EQ(saved.FirstCropDay, DateToDayNumber(1, c.sowingMonth, 2099));
        } else {
            EXPECT_EQ(folder.Read("DATA/Single.PRO"), file) << "nothing written";
            EXPECT_NE(testing::PrintToString(user.MessageTexts()).find("31 December 2099"), std::string::npos)
                << testing::PrintToString(user.MessageTexts());
        }
        EXPECT_NO_THROW(LoadProjectOrThrow(DataPath + "Single.PRO"));
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

} // namespace

namespace {

// A crop year typed on a typical year that is no whole year is refused as any field refuses it, in the
// user's words: the field shows its year again, the onset stays and there is nothing to accept.
TEST_F(ExchangeOwnRuns, ACropYearThatIsNoWholeYearIsRefusedOnATypicalYear) {
    const int first = DateToDayNumber(1, 5, 1901);
    WriteAndLoad({{"Generic.CRO", 1, first, first + 124, "MeanYear"}});
    SingleRun();
    LoadProjectOrThrow(DataPath + "Single.PRO");
    const std::string file = folder.Read("DATA/Single.PRO");
    for (const char* typed : {"1901,5", "1902.5", "next"}) {
        SCOPED_TRACE(typed);
        user.AllowMessages();
        user.ForgetMessages();
        Exchange(
            1, false,
            [&](TUpdateCCCform& x) {
                const int onset = x.FirstCropDay;
                test::TypeInto(x.EditCropYear, typed);
                EXPECT_EQ(rt::Trim(x.EditCropYear.Text()), "1901");
                EXPECT_EQ(x.FirstCropDay, onset);
                EXPECT_FALSE(x.GroupBoxAdjustGrow.Visible) << "nothing to accept";
                x.BitBtnCancel.Click();
            },
            [] {}, &TUpdateProjectForm::UpdateButtonSim);
        const std::vector<std::string> messages = user.MessageTexts();
        ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
        EXPECT_NE(messages[0].find(std::string("\"") + typed + "\""), std::string::npos) << messages[0];
        EXPECT_EQ(messages[0].find("valid number"), std::string::npos) << messages[0];
        EXPECT_EQ(folder.Read("DATA/Single.PRO"), file);
    }
}

// A forage stand sown after its end of growth in that year has no season: the step is refused with that
// reason in the user's language, the grids keep the periods they had, nothing can be accepted, and the
// project stays as it was.
TEST_F(ExchangeOwnRuns, AForageStandSownAfterItsEndOfGrowthIsRefusedWithTheReason) {
    const char* said[] = {
        "The forage crop cannot start on 20 November 1992: its growth ends on 31 October 1992",
        "La culture fourragère ne peut pas commencer le 20 Novembre 1992 : sa croissance finit "
        "le 31 Octobre 1992"};
    for (int language : {0, 1}) {
        SCOPED_TRACE(said[language]);
        WriteAndLoad(SowingDatesOfOneSeason());
        const std::string before = folder.Read("DATA/Wageningen.PRM");
        user.AllowMessages();
        user.ForgetMessages();
        Language = language;
        Exchange(1, false, [&](TUpdateCCCform& x) {
            x.CropButton.Click();
            PickCrop("Grass.CRO");
            x.SelectFileButton.Click();
            x.BitBtnAdjustGrow.Click();
            ASSERT_FALSE(x.GroupBoxAdjustGrow.Visible) << testing::PrintToString(user.MessageTexts());
            const auto grids = [&x] {
                std::vector<std::array<int, 4>> runs(static_cast<size_t>(x.NrRuns));
                for (int r = 1; r <= x.NrRuns; ++r) {
                    std::array<int, 4>& p = runs[static_cast<size_t>(r - 1)];
                    ReadGridPeriod(x.StringGridSimCalendarY, r, p[0], p[1]);
                    ReadGridPeriod(x.StringGridCropCalendarY, r, p[2], p[3]);
                }
                return runs;
            };
            const std::vector<std::array<int, 4>> accepted = grids();
            ASSERT_TRUE(x.ComboCropMonth.Pick(10));
            ASSERT_TRUE(x.ComboCropDay.Pick(19));
            user.ForgetMessages();
            x.BitBtnAdjustGrow.Click();
            std::string messages;
            for (const std::string& m : user.MessageTexts())
                messages += m + "\n";
            EXPECT_NE(messages.find(said[language]), std::string::npos) << messages;
            EXPECT_TRUE(x.GroupBoxAdjustGrow.Visible);
            EXPECT_FALSE(x.BitBtnAccept.Enabled);
            EXPECT_EQ(grids(), accepted);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            x.BitBtnCancel.Click();
        });
        Language = 0;
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
    }
}

} // namespace

namespace {

// A crop year that leaves the calendar no growing period (a year past the station's data) leaves the
// simulation page usable: the end set on a date or with the crop, its year typed, take no broken
// conversion, and Cancel leaves the project as it was.
TEST_F(ExchangeOwnRuns, WithNoGrowingPeriodTheSimulationEndStaysUsable) {
    const int first = DateToDayNumber(1, 5, 1998);
    WriteAndLoad({{"Generic.CRO", 1, first, first + 124}});
    SingleRun();
    LoadProjectOrThrow(DataPath + "Single.PRO");
    const std::string file = folder.Read("DATA/Single.PRO");
    user.AllowMessages();
    user.ForgetMessages();
    Exchange(
        1, false,
        [&](TUpdateCCCform& x) {
            test::TypeInto(x.EditCropYear, "2050");
            x.BitBtnAdjustGrow.Click();
            ASSERT_EQ(x.NrRuns, 0);
            test::SelectPage(x.TabSheetSim);
            EXPECT_TRUE(x.RadioSim1endDate.Click());
            EXPECT_TRUE(x.ComboSim1endMonth.Pick(5));
            test::TypeInto(x.EditSim1endYear, "1999");
            EXPECT_TRUE(x.RadioSim1Maturity.Click()) << "the end with the crop is reachable";
            x.BitBtnCancel.Click();
        },
        [] {}, &TUpdateProjectForm::UpdateButtonSim);
    for (const std::string& m : user.MessageTexts())
        EXPECT_EQ(m.find("valid number"), std::string::npos) << m;
    EXPECT_EQ(folder.Read("DATA/Single.PRO"), file);
}

} // namespace

namespace {

// Runs sown by a calendar whose onset window starts in December and finds its onset in January, laid by
// the composer over successive winters: worked out again in the exchange window under the same crop of
// another name (one crop laid over the runs), each stays in its winter, on the station as on a typical
// year.
TEST_F(ExchangeOwnRuns, ADecemberWindowKeepsItsWinterWhenTheRunsAreWorkedOutAgain) {
    folder.Write("DATA/Rain16Dec.CAL",
                 test::GeneratedCalendarText("30 mm from 16 December", 350, 60, 1, "30"));
    folder.Write("DATA/GenericCopy.CRO", folder.Read("DATA/Generic.CRO"));
    struct Case {
        const char* climate; // empty: the example's station
        int year;
    };
    for (const Case& c : {Case{"", 1992}, Case{"MeanYear", 1901}}) {
        SCOPED_TRACE(*c.climate ? c.climate : "station");
        WriteAndLoad(
            {{"Generic.CRO", 1, DateToDayNumber(1, 5, c.year), DateToDayNumber(1, 9, c.year), c.climate}});
        GrowingSettings s;
        ReadCropFileHeader(DataPath + "Generic.CRO", s.Crop);
        s.ProjectType = ProjectTypeSuccessiveYears;
        s.NrRuns = 3;
        s.Year = c.year;
        s.CalendarFileFull = DataPath + "Rain16Dec.CAL";
        const GrowingPeriods g = ComputeGrowingPeriods(s);
        ASSERT_EQ(g.Runs.size(), 3u);
        std::vector<RunSpec> runs;
        for (const RunPeriod& p : g.Runs) {
            const RunPeriod r = EndAfterStart(p);
            runs.push_back({"Generic.CRO", 1, r.FirstDay, r.LastDay, c.climate, 0, 0, "Rain16Dec.CAL"});
        }
        WriteAndLoad(runs);
        const std::vector<SavedRun> before = Saved();
        ASSERT_EQ(before.size(), 3u);
        ASSERT_EQ(Year(before[0].FirstCropDay), c.year + 1) << "the onset lies in January";
        Exchange(1, true, [&](TUpdateCCCform& x) {
            PickCrop("GenericCopy.CRO");
            x.CropButton.Click();
            x.SelectFileButton.Click();
            x.BitBtnAdjustGrow.Click();
            ASSERT_EQ(x.NrRuns, 3);
            ASSERT_TRUE(x.BitBtnAccept.Enabled);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        std::vector<SavedRun> after = Saved();
        for (SavedRun& r : after) {
            EXPECT_EQ(r.Crop, "GenericCopy.CRO");
            r.Crop = "Generic.CRO";
        }
        EXPECT_EQ(after, before);
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// An onset window from November or December taken by the exchange window is placed as the loader places
// it: never before the climate's first day, where it could not be searched. Three runs sown on 15 January
// take a calendar whose window starts on 1 December (rain) or 24 December (temperature): run 1's onset is
// the one the composer and the main window give; a 27 November window on a rotation of two stations (the
// second from 1993), and a crop year stepped back on a project that holds the calendar, likewise. On two
// stations in successive years sown on 19 February, run 1 moves to the next winter and the runs after it with
// it, as on one station, rather than run 3 being left in run 2's winter. Every run loaded back starts within
// its own window.
TEST_F(ExchangeOwnRuns, AnOnsetWindowTakenIsPlacedWithinTheClimateAsTheLoaderPlacesIt) {
    folder.Write("DATA/RainDec.CAL", test::GeneratedCalendarText("40 mm from 1 December", 335, 60, 1, "40"));
    folder.Write("DATA/ColdDec.CAL",
                 test::GeneratedCalendarText("Tmin of 2 degC from 24 December", 358, 120, 11, "2.0", 3));
    folder.Write("DATA/ColdNov.CAL",
                 test::GeneratedCalendarText("Tmin of 2 degC from 27 November", 331, 120, 11, "2.0", 1));
    folder.Write("DATA/Cold19Dec.CAL",
                 test::GeneratedCalendarText("Tmin of 2 degC from 19 December", 353, 120, 11, "2.0", 1));
    test::WriteStationFrom1993(folder, "Later");
    const auto sown15January = [](int Year, const char* Climate = "", const char* Calendar = "") {
        const int first = DateToDayNumber(15, 1, Year);
        return RunSpec{"Generic.CRO", 1, first, first + 124, Climate, 0, 0, Calendar};
    };
    const auto sown19February = [](int Year, const char* Climate = "") {
        const int first = DateToDayNumber(19, 2, Year);
        return RunSpec{"Generic.CRO", 1, first, first + 124, Climate};
    };
    const std::vector<RunSpec> threeYears = {sown15January(1992), sown15January(1993), sown15January(1994)};
    // The project the composer writes with the December rain window from 1992, on the example's station.
    std::vector<RunSpec> holdingCalendar;
    {
        WriteAndLoad(threeYears);
        GrowingSettings s;
        ReadCropFileHeader(DataPath + "Generic.CRO", s.Crop);
        s.ProjectType = ProjectTypeSuccessiveYears;
        s.NrRuns = 3;
        s.Year = 1992;
        s.CalendarFileFull = DataPath + "RainDec.CAL";
        for (const RunPeriod& p : ComputeGrowingPeriods(s).Runs)
            holdingCalendar.push_back({"Generic.CRO", 1, p.FirstDay, p.LastDay, "", 0, 0, "RainDec.CAL"});
        ASSERT_EQ(holdingCalendar.size(), 3u);
        ASSERT_EQ(holdingCalendar[0].FirstDay, DateToDayNumber(13, 12, 1992));
    }
    const auto takeCalendar = [this](const char* Name) {
        return [this, Name](TUpdateCCCform& x) {
            PickCrop(Name);
            x.CalendarButton.Click();
            x.SelectFileButton.Click();
        };
    };
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
        std::function<void(TUpdateCCCform&)> work;
        int run1; // run 1's onset as the main window gives it; 0: not named
    };
    const Case cases[] = {
        {"rain from 1 December", threeYears, takeCalendar("RainDec.CAL"), DateToDayNumber(13, 12, 1992)},
        {"temperature from 24 December", threeYears, takeCalendar("ColdDec.CAL"),
         DateToDayNumber(13, 1, 1993)},
        {"27 November on two stations",
         {sown15January(1992), sown15January(1993, "Later"), sown15January(1995)},
         takeCalendar("ColdNov.CAL"),
         0},
        // Run 1's window of the winter before the station cannot be searched: the next winter's is, and the
        // runs after it move with it to the next winter on either station, as on one station.
        {"19 December on two stations in successive years",
         {sown19February(1992), sown19February(1993, "Later"), sown19February(1994)},
         takeCalendar("Cold19Dec.CAL"),
         DateToDayNumber(20, 12, 1992)},
        {"crop year stepped back", holdingCalendar,
         [](TUpdateCCCform& x) {
             ASSERT_TRUE(test::Reachable(x.SpinButtonCropYear));
             x.SpinButtonCropYear.ClickDown();
         },
         DateToDayNumber(13, 12, 1992)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsTheProgramWrites(c.runs);
        user.AllowMessages();
        user.ForgetMessages();
        Exchange(1, true, [&](TUpdateCCCform& x) {
            c.work(x);
            ASSERT_TRUE(x.GroupBoxAdjustGrow.Visible);
            x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, 3);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing());
        });
        // The step back may leave nothing to save: the questions it did not ask are dropped.
        user.DropScripts("ConfirmForm");
        EXPECT_TRUE(user.MessageTexts().empty()) << testing::PrintToString(user.MessageTexts());
        const std::vector<SavedRun> saved = Saved();
        ASSERT_EQ(saved.size(), 3u);
        if (c.run1 != 0)
            EXPECT_EQ(saved[0].FirstCropDay, c.run1) << rt::Trim(DayNumberToText(saved[0].FirstCropDay));
        for (size_t r = 0; r < saved.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            ASSERT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r + 1)));
            ASSERT_TRUE(Onset.OnsetGenerated);
            EXPECT_EQ(Crop.FirstCropDay, saved[r].FirstCropDay);
            EXPECT_GE(Onset.WindowFirstDay, ClimRecord.PeriodStartDayNumber);
            EXPECT_GE(Crop.FirstCropDay, Onset.WindowFirstDay)
                << rt::Trim(DayNumberToText(Crop.FirstCropDay));
            EXPECT_LE(Crop.FirstCropDay, Onset.WindowLastDay) << rt::Trim(DayNumberToText(Crop.FirstCropDay));
        }
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A rotation (a crop, a winter crop, the crop again) taken to a typical year and back to its station, across
// two visits of the update window or within one visit of the exchange window: no run is dropped, each run
// that the station holds keeps its years, and the question before saving names no change of the number of
// runs. A typical year holds every run where it lies, run 1 too, so across visits the rotation comes back in
// its own years; within one visit nothing is left to save.
TEST_F(ExchangeOwnRuns, ARotationTakenToATypicalYearAndBackKeepsEveryRunInItsYears) {
    struct Case {
        const char* name;
        int year; // of run 1's sowing
        bool oneVisit;
    };
    const Case cases[] = {
        {"across visits, from 1992", 1992, false},
        {"across visits, from 1995", 1995, false},
        {"within one visit, from 1995", 1995, true},
        {"within one visit, from 1992", 1992, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RunSpec> rotation = {
            {"Generic.CRO", 1, DateToDayNumber(1, 5, c.year), DateToDayNumber(2, 9, c.year)},
            {"Winter.CRO", 1, DateToDayNumber(15, 10, c.year), DateToDayNumber(11, 6, c.year + 1)},
            {"Generic.CRO", 1, DateToDayNumber(1, 5, c.year + 2), DateToDayNumber(2, 9, c.year + 2)}};
        WriteAsTheProgramWrites(rotation);
        const std::vector<SavedRun> before = Saved();
        std::vector<std::string> asked;
        const auto answerYes = [&] {
            user.OnModal("ConfirmForm", [&asked](ui::Form& f) {
                auto& q = static_cast<TConfirmForm&>(f);
                asked.push_back(q.LabelQuestion.Caption() + " " + q.LabelFileType.Caption());
                q.BitBtnYes.Click();
            });
        };
        if (c.oneVisit) {
            Exchange(1, false, [&](TUpdateCCCform& x) {
                PickClimate(x, "MeanYear.CLI");
                x.BitBtnAdjustGrow.Click();
                EXPECT_EQ(x.NrRuns, 3);
                PickClimate(x, "Wageningen.CLI");
                x.BitBtnAdjustGrow.Click();
                EXPECT_EQ(x.NrRuns, 3);
                EXPECT_FALSE(x.DayNumbersChanged()) << "the rotation came back to where it was";
                if (x.DayNumbersChanged()) test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
                x.BitBtnAccept.Click();
            });
            EXPECT_EQ(Saved(), before);
        } else {
            Exchange(1, true, [&](TUpdateCCCform& x) {
                PickClimate(x, "MeanYear.CLI");
                x.BitBtnAdjustGrow.Click();
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
            });
            ASSERT_EQ(Saved().size(), 3u);
            Exchange(1, true, [&](TUpdateCCCform& x) {
                PickClimate(x, "Wageningen.CLI");
                x.BitBtnAdjustGrow.Click();
                EXPECT_EQ(x.NrRuns, 3);
                answerYes();
                x.BitBtnAccept.Click();
            });
            const std::vector<SavedRun> after = Saved();
            ASSERT_EQ(after.size(), 3u);
            for (size_t r = 0; r < 3; ++r) {
                EXPECT_EQ(after[r].FirstCropDay, before[r].FirstCropDay) << "run " << r + 1;
                EXPECT_EQ(after[r].LastCropDay, before[r].LastCropDay) << "run " << r + 1;
            }
            for (const ProjectRunBlock& b : ReadProjectFile(DataPath + "Wageningen.PRM").Runs)
                EXPECT_EQ(b[EntryClimate].Name, "Wageningen.CLI");
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].find("instead of"), std::string::npos) << asked[0];
            EXPECT_EQ(asked[0].find("holds the growing period"), std::string::npos) << asked[0];
        }
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A sowing-date study of one season (one crop sown on 1 April, 16 April and 1 May 1995): KEEP or the link of
// the runs would start each run on what a run months later leaves. Either choice is refused at Accept, naming
// the runs and what to choose instead, in the user's language, and nothing is written.
TEST_F(ExchangeOwnRuns, KeepOrLinkOverRunsSharingASeasonIsRefusedBeforeAnythingIsWritten) {
    std::vector<RunSpec> study;
    for (const auto& [day, month] : {std::pair{1, 4}, std::pair{16, 4}, std::pair{1, 5}}) {
        const int sown = DateToDayNumber(day, month, 1995);
        study.push_back({"Generic.CRO", 1, sown, sown + 124});
    }
    struct Case {
        const char* name;
        ui::RadioButton TUpdateCCCform::*choice;
        int language;
    } cases[] = {
        {"KEEP", &TUpdateCCCform::RadioIniLink, 0},
        {"Link simulation runs", &TUpdateCCCform::RadioSimiLink, 0},
        {"GARDER", &TUpdateCCCform::RadioIniLink, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsTheProgramWrites(study);
        const std::string before = folder.Read("DATA/Wageningen.PRM");
        Language = c.language;
        Exchange(
            1, false,
            [&](TUpdateCCCform& x) {
                ASSERT_TRUE(test::Reachable(x.*c.choice));
                ASSERT_TRUE((x.*c.choice).Click());
                EXPECT_TRUE(x.RadioIniLink.Checked());
                user.ExpectMessage(testing::AllOf(
                    testing::HasSubstr(c.language == 1
                                           ? "La simulation 2 partage la saison de la simulation 1"
                                           : "Run 2 shares the season of run 1"),
                    testing::HasSubstr(c.language == 1 ? "Rien n'a été enregistré" : "Nothing was saved")));
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
                ASSERT_TRUE(x.Showing()) << "the choice was taken";
                test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
                x.BitBtnCancel.Click();
                EXPECT_FALSE(x.Showing());
            },
            [] {}, &TUpdateProjectForm::UpdateButtonSim);
        Language = 0;
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A crop year stepped on a typical year moves every run with run 1, as on a station: runs that shared run 1's
// season go on sharing it in the year stepped to, a rotation stays whole. The saved file and the state loaded
// for each run hold the runs moved; a station chosen next brings them back in one season (or in the
// rotation's order), none dropped.
TEST_F(ExchangeOwnRuns, ACropYearSteppedOnATypicalYearMovesEveryRunWithRun1) {
    const auto onTypicalYear = [](std::vector<RunSpec> Runs) {
        for (RunSpec& r : Runs) {
            const int years = 1901 - Year(r.FirstDay);
            r.FirstDay = MovedByYears(r.FirstDay, years);
            r.LastDay = MovedByYears(r.LastDay, years);
            r.Climate = "MeanYear";
        }
        return Runs;
    };
    struct Case {
        const char* name;
        std::vector<RunSpec> runs;
        bool oneSeason;
    };
    const Case cases[] = {
        {"sowing dates of one season", onTypicalYear(SowingDatesOfOneSeason()), true},
        {"treatments of one season", onTypicalYear(TreatmentsOfOneSeason()), true},
        {"a rotation", TypicalYearRotation(), false},
    };
    // One visit of the exchange window: the change, the growing period adjusted, every run kept and saved.
    const auto acceptWith = [&](size_t runs, const std::function<void(TUpdateCCCform&)>& change) {
        Exchange(1, true, [&](TUpdateCCCform& x) {
            change(x);
            if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, static_cast<int>(runs));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing()) << testing::PrintToString(user.MessageTexts());
        });
        user.DropScripts("ConfirmForm");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsTheProgramWrites(c.runs);
        const std::vector<SavedRun> before = Saved();
        user.AllowMessages();
        acceptWith(c.runs.size(), [](TUpdateCCCform& x) {
            ASSERT_TRUE(test::Reachable(x.SpinButtonCropYear));
            x.SpinButtonCropYear.ClickUp();
        });
        const std::vector<SavedRun> stepped = Saved();
        ASSERT_EQ(stepped.size(), before.size());
        for (size_t r = 0; r < stepped.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            EXPECT_EQ(stepped[r].FirstCropDay, MovedByYears(before[r].FirstCropDay, 1)) << stepped[r];
            EXPECT_EQ(stepped[r].LastCropDay - stepped[r].FirstCropDay,
                      before[r].LastCropDay - before[r].FirstCropDay)
                << stepped[r];
            ASSERT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r) + 1));
            EXPECT_EQ((std::array<int, 4>{Simulation.FirstSimDay, Simulation.LastSimDay, Crop.FirstCropDay,
                                          Crop.LastCropDay}),
                      (std::array<int, 4>{stepped[r].FirstSimDay, stepped[r].LastSimDay,
                                          stepped[r].FirstCropDay, stepped[r].LastCropDay}));
        }
        test::LoadExampleProject();
        acceptWith(c.runs.size(), [&](TUpdateCCCform& x) { PickClimate(x, "Wageningen.CLI"); });
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), before.size());
        for (size_t r = 1; r < after.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            if (c.oneSeason)
                EXPECT_EQ(Year(after[r].FirstCropDay), Year(after[0].FirstCropDay)) << after[r];
            else
                EXPECT_GT(after[r].FirstCropDay, after[r - 1].LastCropDay) << after[r];
            EXPECT_EQ(after[r].FirstCropDay - after[0].FirstCropDay,
                      before[r].FirstCropDay - before[0].FirstCropDay)
                << after[r];
        }
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// A run without a climate lies in 1901 on no data. A typical year chosen for every run places it as a
// station does: after the run before, in its season, so that the runs stay in their order and a run linked to
// the one before follows it; a run after it that lies after it keeps its days. The saved file and the state
// loaded for each run hold them in that order.
TEST_F(ExchangeOwnRuns, ARunWithoutAClimateTakenToATypicalYearIsPlacedAfterTheRunBefore) {
    struct Case {
        const char* name;
        size_t without; // the run without a climate (from 0)
        int shown;
        std::vector<int> sown; // every run's sowing, saved
    };
    const Case cases[] = {
        {"between linked runs",
         1,
         1,
         {DateToDayNumber(1, 5, 1992), DateToDayNumber(15, 10, 1992), DateToDayNumber(1, 4, 1994)}},
        {"between linked runs, shown",
         1,
         2,
         {DateToDayNumber(1, 5, 1992), DateToDayNumber(15, 10, 1992), DateToDayNumber(1, 4, 1994)}},
        {"last",
         2,
         1,
         {DateToDayNumber(1, 5, 1992), DateToDayNumber(15, 10, 1992), DateToDayNumber(1, 4, 1994)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rotation, each run's simulation linked to the end of the one before; the run without a
        // climate written in 1901 with its days.
        std::vector<RunSpec> runs = Rotation();
        for (size_t r = 0; r < runs.size(); ++r) {
            runs[r].FirstSimDay = r == 0 ? runs[r].FirstDay : runs[r - 1].LastDay + 1;
            runs[r].LastSimDay = runs[r].LastDay;
        }
        RunSpec& off = runs[c.without];
        const int years = 1901 - Year(off.FirstSimDay);
        for (int* day : {&off.FirstDay, &off.LastDay, &off.FirstSimDay, &off.LastSimDay})
            *day = MovedByYears(*day, years);
        off.Climate = NoFileName;
        WriteAsTheProgramWrites(runs);
        user.AllowMessages();
        user.ForgetMessages();
        Exchange(c.shown, true, [&](TUpdateCCCform& x) {
            PickClimate(x, "MeanYear.CLI");
            if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.NrRuns, 3);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing()) << testing::PrintToString(user.MessageTexts());
        });
        user.DropScripts("ConfirmForm");
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), 3u);
        const ProjectContents saved = ReadProjectFile(DataPath + "Wageningen.PRM");
        for (size_t r = 0; r < after.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            EXPECT_EQ(saved.Runs[r][EntryClimate].Name, "MeanYear.CLI");
            EXPECT_EQ(after[r].FirstCropDay, c.sown[r]) << after[r];
            if (r > 0) EXPECT_GT(after[r].FirstSimDay, after[r - 1].LastSimDay) << after[r];
            ASSERT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r) + 1));
            EXPECT_EQ((std::array<int, 4>{Simulation.FirstSimDay, Simulation.LastSimDay, Crop.FirstCropDay,
                                          Crop.LastCropDay}),
                      (std::array<int, 4>{after[r].FirstSimDay, after[r].LastSimDay, after[r].FirstCropDay,
                                          after[r].LastCropDay}));
        }
        EXPECT_EQ(after[1].FirstSimDay, after[0].LastSimDay + 1) << "run 2 follows run 1 as it was linked";
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

} // namespace
