// The run window as a user drives it: started from the main window, run by a day, a step, to a date and to
// the end, through every run of the example project, repeated; the viewers open on the run's own files; a
// file error in the day loop leaves the window usable; what the user set survives the viewers.
#include "run/RunWindow.h"
#include "RunWindowFixture.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "engine/RunEnvironment.h"
#include "engine/SeasonRunner.h"
#include "results/windows/EvaluationWindow.h"
#include "results/windows/ResultsViewer.h"
#include "run/DisplayHarvestMenu.h"
#include "run/EngineForms.h"
#include "run/RunIrrigationList.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/OutputAndWorkFiles.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"
#include "support/TypicalYear.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

int CountLines(const std::string& text, const std::string& start) {
    int n = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (text.compare(at, start.size(), start) == 0) ++n;
        at = end + 1;
    }
    return n;
}

// The tests' user; while a run to the end repaints, it may act (the stop button, the close box) once the
// run has passed a given day, as the front end delivers a click between two days.
class RunningUser : public test::ScriptedUser {
public:
    int actAfterDay = 1 << 30;
    std::function<void()> act;
    int repaints = 0;
    void ProcessMessages() override {
        ++repaints;
        if (act && RunMenu->Running() && RunMenu->Runner()->CurrentDayNr() > actAfterDay) act();
    }
};

std::string LastLine(const std::string& text) {
    size_t end = text.find_last_not_of("\r\n");
    if (end == std::string::npos) return "";
    size_t start = text.find_last_of('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start + 1));
}

// The leading day, month and year columns of a daily output line.
std::string DateColumns(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return rt::FormatInt(d, 6) + rt::FormatInt(m, 6) + rt::FormatInt(y, 6);
}

class RunWindow : public testing::Test {
protected:
    test::ProgramFolder folder;
    RunningUser user;

    void SetUp() override { test::PrepareRunWindow(folder); }

    // As a new user does: Project, Select, the example project in the list, OK.
    void SelectExampleProject() { test::SelectExampleProject(user); }

    static void StopAt(TRunMenu& r, int DayNr) {
        test::ChooseStopDate(r, DayNr);
        EXPECT_TRUE(r.RadioDate.Checked());
    }
    static void Step(TRunMenu& r, int days) {
        ASSERT_TRUE(r.EditStep.Click());
        test::TypeOver(r.EditStep, std::to_string(days));
        EXPECT_TRUE(r.RadioDay.Checked());
    }
};

// Under KEEP the main window names the initial conditions until a run has left its soil water; from then
// on the next run starts from that water, and the window says so, in either language.
TEST_F(RunWindow, UnderKeepTheMainWindowNamesTheSoilWaterARunLeft) {
    user.Show(*MainMenu);
    Simulation.ResetProfileAtStart = false;
    MainMenu->ShowCurrentFiles();
    EXPECT_EQ(MainMenu->SWCIniDescrText.Caption(), "Soil water profile at Field Capacity")
        << "no run has left any water yet";
    test::RunInWindow(user, [](TRunMenu& r) {
        Step(r, 5);
        ASSERT_TRUE(r.ContinueButton.Click());
    });
    EXPECT_EQ(MainMenu->SWCIniFileText.Caption(), NoFileName);
    EXPECT_EQ(MainMenu->SWCIniDescrText.Caption(), "Keep soil water profile of previous run");
    Language = 1;
    MainMenu->ShowCurrentFiles();
    EXPECT_EQ(MainMenu->SWCIniDescrText.Caption(), "Garder l'eau du sol de la simulation précédente");
    Language = 0;
}

TEST_F(RunWindow, TypedClimateStartsWithTheDayStepAndRunsOneDayPerClick) {
    // The current environment has no ETo and rain files: the day's values are typed, so a run to the end
    // is not offered and a step of one keeps every button usable.
    user.Show(*MainMenu);
    test::RunInWindow(user, [](TRunMenu& r) {
        EXPECT_EQ(r.ContinueButton.Caption(), "START");
        EXPECT_TRUE(r.RadioDay.Checked());
        EXPECT_FALSE(r.RadioRun.Enabled);
        EXPECT_TRUE(r.EditETo.Enabled);
        EXPECT_FALSE(r.OutputButton.Enabled) << "no day to show yet";
        const int first = Simulation.FirstSimDay;
        r.EditETo.Click();
        test::TypeOver(r.EditETo, "18.5");
        Step(r, 1);
        EXPECT_EQ(rt::Trim(r.EditETo.Text()), "18.5");
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), first + 1);
        EXPECT_DOUBLE_EQ(r.Runner()->Season().RunSumETo, 18.5) << "the typed ETo drove the day";
        EXPECT_EQ(r.ContinueButton.Caption(), "CONTINUE");
        EXPECT_TRUE(r.ContinueButton.Enabled);
        EXPECT_TRUE(r.ExitButton.Enabled);
        EXPECT_TRUE(r.OutputButton.Enabled);
        // At the end no coming day has inputs; REPEAT starts its first day from the values of that day.
        Step(r, 400);
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
        EXPECT_EQ(r.EditETo.Text(), "");
        Step(r, 1);
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), first + 1);
        EXPECT_DOUBLE_EQ(r.Runner()->Season().RunSumETo, 18.5);
    });
}

TEST_F(RunWindow, AnEmptyFileSlotReadsInTheUsersLanguage) {
    // The current environment has no project, ETo or rain file: the stored name stays "(None)".
    user.Show(*MainMenu);
    for (int language : {0, 1}) {
        Language = language;
        const std::string none = language == 1 ? "(Aucun)" : "(None)";
        test::RunInWindow(user, [&](TRunMenu& r) {
            EXPECT_EQ(r.LabelProject.Caption(), (language == 1 ? "Projet: " : "Project: ") + none);
            ASSERT_TRUE(r.Displays.PageControlOutput.SelectTab(r.Displays.TabSheetEnv.PageIndex()));
            for (int row : {2, 3, 11}) // ETo, rain, project
                EXPECT_EQ(r.Displays.Environment[row].File->Caption(), none)
                    << r.Displays.Environment[row].Title->Caption();
        });
        EXPECT_EQ(ProjectFile, NoFileName);
    }
}

TEST_F(RunWindow, StopPointsOfTheExampleProjectAndEveryRunToRepeat) {
    user.Show(*MainMenu);
    SelectExampleProject();
    Language = 1; // the captions of the run states in French along the way
    struct Click {
        std::function<void(TRunMenu&)> choose;
        int runNr, daysDone; // expected after the click: run number, days simulated of the run in the state
        const char* caption;
    };
    // Day numbers of the runs as the project gives them (1992, 1993, 1994).
    const int day1992 = DateToDayNumber(1, 1, 1992), day1993 = DateToDayNumber(1, 1, 1993);
    const std::vector<Click> clicks = {
        {[](TRunMenu& r) { Step(r, 1); }, 1, 1, "CONTINUER"},
        {[](TRunMenu& r) { Step(r, 10); }, 1, 11, "CONTINUER"},
        {[&](TRunMenu& r) { StopAt(r, day1992 + 99); }, 1, 100, "CONTINUER"},
        // The end of the run: 1992 has 366 days; the next run is loaded by the next click.
        {[](TRunMenu& r) { ASSERT_TRUE(r.RadioRun.Click()); }, 2, 366, "Nr SUIVANT"},
        // A stop date in the next run: run 2 is loaded and runs through the date.
        {[&](TRunMenu& r) { StopAt(r, day1993 + 49); }, 2, 50, "CONTINUER"},
        // The end of run 3 asked for from run 2.
        {[&](TRunMenu& r) {
             ASSERT_TRUE(r.EditRunNrGo.Click());
             test::TypeOver(r.EditRunNrGo, "7");
             user.ExpectMessage(HasSubstr("la valeur est plus grande que le maximum (=         3)"));
             EXPECT_FALSE(r.EditRunNrGo.Leave()) << "the range message, and the box keeps the focus";
             EXPECT_EQ(rt::Trim(r.EditRunNrGo.Text()), "3") << "at most the number of runs";
         },
         1, -1, "REPETER"},
    };
    test::RunInWindow(user, [&](TRunMenu& r) {
        EXPECT_EQ(r.ContinueButton.Caption(), "COMMENCER");
        EXPECT_TRUE(r.RadioRun.Checked()) << "ETo and rain come from files";
        EXPECT_TRUE(r.PanelMultRun.Visible);
        EXPECT_EQ(r.LabelRunNr.Caption(), "Simulation 1 de 3");
        double biomassOfRun1 = -1.0;
        for (size_t i = 0; i < clicks.size(); ++i) {
            SCOPED_TRACE(i);
            clicks[i].choose(r);
            ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_EQ(r.ContinueButton.Caption(), std::string(clicks[i].caption));
            EXPECT_EQ(r.Runner()->RunNumber(), clicks[i].runNr);
            if (clicks[i].daysDone > 0) {
                EXPECT_EQ(r.Runner()->CurrentDayNr() - Simulation.FirstSimDay, clicks[i].daysDone);
            }
            EXPECT_TRUE(r.ContinueButton.Enabled);
            EXPECT_TRUE(r.ExitButton.Enabled);
            EXPECT_FALSE(r.StopButton.Enabled);
            if (i == 3) biomassOfRun1 = SeasonTotals.Sums[12];
        }
        EXPECT_GT(biomassOfRun1, 1.0);
        // REPEAT starts run 1 again from its own first day and gives the same season.
        ASSERT_TRUE(r.RadioRun.Click());
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->RunNumber(), 2);
        EXPECT_EQ(Simulation.FirstSimDay, day1992);
        EXPECT_EQ(r.ContinueButton.Caption(), "Nr SUIVANT");
        EXPECT_DOUBLE_EQ(SeasonTotals.Sums[12], biomassOfRun1);
        EXPECT_EQ(CountLines(folder.Read("SIMUL/Run.OUT"), "        1 "), 1) << "REPEAT begins Run.OUT again";
        EXPECT_EQ(CountLines(folder.Read("SIMUL/Run.OUT"), "        2 "), 0);
    });
}

// "to end of simulation" names the last day of the run the box names: of run 3 when the box says 3, and of
// run 2 once run 1 has ended; the panel's caption reads on from the radio button's, in both languages.
TEST_F(RunWindow, TheEndOfTheRunToGoIsTheEndOfTheRunTheBoxNames) {
    user.Show(*MainMenu);
    SelectExampleProject();
    const auto end = [](int d, int m, int y) {
        return "(" + rt::Trim(DayNumberToText(DateToDayNumber(d, m, y))) + ")";
    };
    test::RunInWindow(user, [&](TRunMenu& r) {
        EXPECT_EQ(r.PanelMultRun.Caption(), "        run Nr");
        EXPECT_EQ(r.RunToLabel.Caption(), end(31, 12, 1992));
        ASSERT_TRUE(r.SpinButtonNrRunToGo.ClickUp());
        ASSERT_TRUE(r.SpinButtonNrRunToGo.ClickUp());
        EXPECT_EQ(rt::Trim(r.EditRunNrGo.Text()), "3");
        EXPECT_EQ(r.RunToLabel.Caption(), end(31, 12, 1994));
        ASSERT_TRUE(r.SpinButtonNrRunToGo.ClickDown());
        EXPECT_EQ(r.RunToLabel.Caption(), end(31, 12, 1993));
        ASSERT_TRUE(r.EditRunNrGo.Click());
        test::TypeOver(r.EditRunNrGo, "1");
        EXPECT_TRUE(r.EditRunNrGo.Leave());
        ASSERT_TRUE(r.ContinueButton.Click()); // to the end of run 1: run 2 comes next
        EXPECT_EQ(rt::Trim(r.EditRunNrGo.Text()), "2");
        EXPECT_EQ(r.RunToLabel.Caption(), end(31, 12, 1993)) << "run 1 has ended; its end is not run 2's";
        ASSERT_TRUE(r.SpinButtonNrRunToGo.ClickUp());
        EXPECT_EQ(r.RunToLabel.Caption(), end(31, 12, 1994));
    });
    Language = 1;
    test::RunInWindow(user, [&](TRunMenu& r) { EXPECT_EQ(r.PanelMultRun.Caption(), "         Nr"); });
}

TEST_F(RunWindow, AStopDateBehindTheRunSaysWhyNothingRan) {
    user.Show(*MainMenu);
    SelectExampleProject();
    const int day1992 = DateToDayNumber(1, 1, 1992), day1993 = DateToDayNumber(1, 1, 1993);
    test::RunInWindow(user, [&](TRunMenu& r) {
        // Run 1 stops on 9 April 1992, then runs to its end; the date of run 1 stays in the boxes.
        StopAt(r, day1992 + 99);
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_TRUE(r.RadioRun.Click());
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.Runner()->RunState(), RunPhase::RunEnded);
        struct Case {
            int language;
            const char* message;
        };
        const Case cases[] = {
            {0, "Nothing was simulated: the stop date, 9 April 1992, does not lie after 1 January 1993.\r"
                "Choose a later date, a number of days or the end of the simulation."},
            {1, "Rien n'a été simulé: la date d'arrêt, 9 Avril 1992, n'est pas après le 1 Janvier 1993.\r"
                "Choisir une date plus tardive, un nombre de jours ou la fin de la simulation."},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.language);
            Language = c.language;
            r.SetRunCaptions();
            ASSERT_TRUE(r.RadioDate.Click());
            user.ExpectMessage(c.message);
            ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_EQ(r.Runner()->RunState(), RunPhase::RunEnded) << "run 2 was not loaded";
            EXPECT_EQ(r.Runner()->CurrentDayNr(), day1993);
            EXPECT_TRUE(r.ContinueButton.Enabled);
        }
        Language = 0;
        r.SetRunCaptions();
        // A date within run 2 runs it.
        StopAt(r, day1993 + 9);
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->RunNumber(), 2);
        EXPECT_EQ(r.Runner()->CurrentDayNr(), day1993 + 10);
    });
}

TEST_F(RunWindow, AStopDateBetweenTwoRunsStopsOnTheFirstDayOfTheLaterOneAndMovesWithIt) {
    // The example with a gap between its first two runs: run 1 ends on 30 September 1992.
    const int end1 = DateToDayNumber(30, 9, 1992), day1993 = DateToDayNumber(1, 1, 1993);
    std::string project = folder.Read("DATA/Wageningen.PRM");
    const size_t at = project.find(std::to_string(DateToDayNumber(31, 12, 1992)));
    ASSERT_NE(at, std::string::npos);
    project.replace(at, 5, std::to_string(end1));
    folder.Write("DATA/Gap.PRM", project);
    user.Show(*MainMenu);
    test::SelectProject(user, "Gap.PRM");
    ASSERT_EQ(MultipleProjectFile, "Gap.PRM");
    test::RunInWindow(user, [&](TRunMenu& r) {
        // A date in the gap: run 1 to its end, then the first day of run 2, and the date is the day before.
        StopAt(r, DateToDayNumber(15, 11, 1992));
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->RunNumber(), 2);
        EXPECT_EQ(r.Runner()->CurrentDayNr(), day1993 + 1);
        EXPECT_EQ(r.ToDayRunBox.ItemIndex(), 30);
        EXPECT_EQ(r.ToMonthRunBox.ItemIndex(), 11);
        EXPECT_EQ(rt::Trim(r.ToYearRunEdit.Text()), "1992");
        // That date is behind the run now: the next click says so.
        user.ExpectMessage(HasSubstr("the stop date, 31 December 1992, does not lie after 1 January 1993"));
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), day1993 + 1);
    });
}

TEST_F(RunWindow, TheRunToGoIsCheckedAgainstTheRunsAndSurvivesTheViewers) {
    user.Show(*MainMenu);
    SelectExampleProject();
    test::RunInWindow(user, [&](TRunMenu& r) {
        struct Typed {
            const char* text;
            const char* message; // nullptr: none
            const char* shown;
        };
        const Typed typed[] = {
            {"7", "value is larger than Maximum (=         3)", "3"},
            {"0", "value is smaller than Minimum (=         1)", "1"},
            {"run", "\"run\" is not a number", "1"}, // refused: the run shown stays
            {"3", nullptr, "3"},
        };
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.text);
            ASSERT_TRUE(r.EditRunNrGo.Click());
            test::TypeOver(r.EditRunNrGo, t.text);
            if (t.message) user.ExpectMessage(HasSubstr(t.message));
            EXPECT_EQ(r.EditRunNrGo.Leave(), t.message == nullptr);
            EXPECT_EQ(rt::Trim(r.EditRunNrGo.Text()), t.shown);
            EXPECT_TRUE(r.RadioRun.Checked());
        }
        // A look at the program settings, and at the input files, leaves the stop choice as it was.
        user.OnModal("ProjectCharMenu", [](ui::Form& f) { EXPECT_TRUE(f.CloseByUser()); });
        ASSERT_TRUE(r.ProgSettingsButton.Click());
        user.OnModal("DisplayClimForm", [](ui::Form& f) { EXPECT_TRUE(f.CloseByUser()); });
        ASSERT_TRUE(r.ImageClim.Click());
        EXPECT_EQ(rt::Trim(r.EditRunNrGo.Text()), "3");
        EXPECT_TRUE(r.RadioRun.Checked());
        // One click runs the three runs.
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.ContinueButton.Caption(), "REPEAT");
        EXPECT_EQ(r.LabelRunNr.Caption(), "Run 3 of 3 ended");
    });
}

// The year of the stop date: a year beyond the climate's years is brought within them, but text or a number
// too long for a year is refused, naming the box, and the year shown stays.
TEST_F(RunWindow, TheStopYearRefusesTextAndNumbersTooLongForAYear) {
    user.Show(*MainMenu);
    SelectExampleProject();
    test::RunInWindow(user, [&](TRunMenu& r) {
        struct Typed {
            int language;
            const char* text;
            const char* message; // nullptr: none
            const char* shown;
        };
        const Typed typed[] = {
            {0, "1993", nullptr, "1993"},
            {0, "1e200", "Year of the stop date: value is larger than Maximum (=    2099)", "1993"},
            {0, "-1e99", "Year of the stop date: value is smaller than Minimum (=    1902)", "1993"},
            {0, "year", "Year of the stop date: \"year\" is not a number", "1993"},
            {1, "1e200", "Année de la date d'arrêt : la valeur est plus grande que le maximum (=    2099)",
             "1993"},
            {1, "an", "Année de la date d'arrêt : \"an\" n'est pas un nombre", "1993"},
        };
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.text);
            Language = t.language;
            r.SetRunCaptions();
            ASSERT_TRUE(r.ToYearRunEdit.Click());
            test::TypeOver(r.ToYearRunEdit, t.text);
            if (t.message) user.ExpectMessage(HasSubstr(t.message));
            EXPECT_EQ(r.ToYearRunEdit.Leave(), t.message == nullptr);
            EXPECT_EQ(rt::Trim(r.ToYearRunEdit.Text()), t.shown);
        }
        EXPECT_TRUE(r.RadioDate.Checked());
    });
}

TEST_F(RunWindow, TheStepBoxRefusesTextAndTakesAtMostFourHundredDays) {
    user.Show(*MainMenu);
    SelectExampleProject();
    test::RunInWindow(user, [&](TRunMenu& r) {
        const int first = Simulation.FirstSimDay;
        struct Typed {
            const char* text;
            const char* message; // nullptr: none
            const char* shown;
        };
        // Run 1 is the year 1992: a step longer than its 366 days is cut to them.
        const Typed typed[] = {
            {"0", "value is smaller than Minimum (=       1)", "1"},
            {"500", "value is larger than Maximum (=     400)", "366"},
            {"400", nullptr, "366"},
            {"12", nullptr, "12"},
            // Text, or a number no step reaches, leaves the step as it was.
            {"abc", "\"abc\" is not a number", "12"},
            {"1e13", "value is larger than Maximum (=     400)", "12"},
        };
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.text);
            ASSERT_TRUE(r.EditStep.Click());
            test::TypeOver(r.EditStep, t.text);
            if (t.message) user.ExpectMessage(HasSubstr(t.message));
            EXPECT_EQ(r.EditStep.Leave(), t.message == nullptr);
            EXPECT_EQ(rt::Trim(r.EditStep.Text()), t.shown);
            EXPECT_TRUE(r.RadioDay.Checked());
        }
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), first + 12);
        ASSERT_TRUE(r.EditStep.Click());
        test::TypeOver(r.EditStep, "x");
        user.ExpectMessage(HasSubstr("\"x\" is not a number"));
        EXPECT_FALSE(r.ContinueButton.Click()) << "no day runs on a refused step";
        EXPECT_EQ(r.Runner()->CurrentDayNr(), first + 12);
        EXPECT_EQ(rt::Trim(r.EditStep.Text()), "12");
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), first + 24);
        // The label names the day the run will stand at after the step.
        EXPECT_EQ(r.StepToLabel.Caption(), " to " + rt::Trim(DayNumberToText(first + 36)));
        // Four days before the end a step of 10 is cut to the four days left, and the label names the day
        // after the last one; the click runs exactly those days and nothing of run 2.
        const int last = Simulation.LastSimDay;
        StopAt(r, last - 4);
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.Runner()->CurrentDayNr(), last - 3);
        Step(r, 10);
        EXPECT_TRUE(r.EditStep.Leave());
        EXPECT_EQ(rt::Trim(r.EditStep.Text()), "4");
        EXPECT_EQ(r.StepToLabel.Caption(), " to " + rt::Trim(DayNumberToText(last + 1)));
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->RunState(), RunPhase::RunEnded);
        EXPECT_EQ(r.Runner()->CurrentDayNr(), last + 1);
        // The step chosen comes back for the next run.
        EXPECT_EQ(rt::Trim(r.EditStep.Text()), "10");
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), Simulation.FirstSimDay + 10);
    });
}

TEST_F(RunWindow, TheExampleProjectRunsThroughAllItsRunsAndItsOutputsAreKept) {
    user.Show(*MainMenu);
    SelectExampleProject();
    test::RunInWindow(user, [&](TRunMenu& r) {
        for (int run = 1; run <= 3; ++run) {
            SCOPED_TRACE(run);
            ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_EQ(r.ContinueButton.Caption(), run < 3 ? "NEXT RUN" : "REPEAT");
            EXPECT_EQ(r.LabelRunNr.Caption(), "Run " + std::to_string(run) + " of 3 ended");
            EXPECT_EQ(r.GaugeProgress.PercentDone(), 100);
            // The stop-date boxes go with the run: run 1's last day is behind run 2.
            EXPECT_EQ(r.ToDayRunBox.ItemIndex(), 30);
            EXPECT_EQ(r.ToMonthRunBox.ItemIndex(), 11);
            EXPECT_EQ(rt::Trim(r.ToYearRunEdit.Text()), std::to_string(1991 + run));
        }
        // REPEAT starts again from run 1: the boxes go with it, not with the last run.
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.LabelRunNr.Caption(), "Run 1 of 3 ended");
        EXPECT_EQ(rt::Trim(r.ToYearRunEdit.Text()), "1992");
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.LabelRunNr.Caption(), "Run 2 of 3 ended");
        EXPECT_EQ(rt::Trim(r.ToYearRunEdit.Text()), "1993");
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.ContinueButton.Caption(), "REPEAT");
        // A day the month chosen does not have becomes its last day, in that month.
        ASSERT_TRUE(r.ToMonthRunBox.Pick(5));
        EXPECT_EQ(r.ToMonthRunBox.ItemIndex(), 5);
        EXPECT_EQ(r.ToDayRunBox.ItemIndex(), 29) << "30 June, not 1 July";
        ASSERT_TRUE(r.ExitButton.Click());
        EXPECT_TRUE(r.ExitPanel.Visible);
        // The choice shows with its picture; what is kept shows only when the outputs are kept.
        EXPECT_TRUE(r.ImageNoSave.Visible);
        EXPECT_FALSE(r.ImageSave.Visible);
        EXPECT_FALSE(r.PanelYes.Visible);
        ASSERT_TRUE(r.RadioButtonSave.Click());
        EXPECT_TRUE(r.BitBtnExitS.Visible);
        EXPECT_FALSE(r.BitBtnExitNOS.Visible);
        EXPECT_TRUE(r.ImageSave.Visible);
        EXPECT_FALSE(r.ImageNoSave.Visible);
        EXPECT_TRUE(r.PanelYes.Visible);
        ASSERT_TRUE(r.BitBtnExitS.Click());
    });
    // Every daily file in OUTP holds one block per run; nothing is left in SIMUL.
    for (const char* name : {"Crop.OUT", "Wabal.OUT", "Clim.OUT", "Salt.OUT"}) {
        SCOPED_TRACE(name);
        const std::string out = "OUTP/" + OutputFilePrefix + name;
        ASSERT_TRUE(folder.Exists(out));
        EXPECT_EQ(CountLines(folder.Read(out), "**"), 3);
        EXPECT_FALSE(folder.Exists(std::string("SIMUL/") + name));
    }
    EXPECT_EQ(Simulation.DevelopmentDelay, 0);
    EXPECT_EQ(MainMenu->EditRunNr.Text(), rt::FormatInt(1, 8)) << "the main window is back on run 1";
    EXPECT_THAT(MainMenu->GrowingPeriodlabel.Caption(), HasSubstr("1992")) << "and shows run 1's period";
}

// While the days of a run go by, the header names that run, not the run that ended before it: NEXT RUN
// runs run 2, REPEAT runs run 1 again, in either language.
TEST_F(RunWindow, WhileARunOfTheProjectRunsTheHeaderNamesItAndNotTheRunBefore) {
    user.Show(*MainMenu);
    SelectExampleProject();
    struct Case {
        int language;
        const char* runs[4]; // the header while START, NEXT RUN, NEXT RUN and REPEAT run their days
    };
    const Case cases[] = {
        {0, {"Run 1 of 3", "Run 2 of 3", "Run 3 of 3", "Run 1 of 3"}},
        {1, {"Simulation 1 de 3", "Simulation 2 de 3", "Simulation 3 de 3", "Simulation 1 de 3"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language = c.language;
        test::RunInWindow(user, [&](TRunMenu& r) {
            std::vector<std::string> seen;
            user.actAfterDay = 0;
            user.act = [&] {
                if (seen.empty() || seen.back() != r.LabelRunNr.Caption())
                    seen.push_back(r.LabelRunNr.Caption());
            };
            for (const char* run : c.runs) {
                seen.clear();
                ASSERT_TRUE(r.ContinueButton.Click());
                EXPECT_EQ(seen, std::vector<std::string>{run});
            }
            user.act = nullptr;
        });
    }
    Language = 0;
}

TEST_F(RunWindow, ViewersOpenOnTheRunsOwnFilesAndTheRunGoesOnWhereItWas) {
    // Run 1 of the example as the current environment, irrigated by the sprinkler schedule, with field
    // observations of its season.
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    IrrigationFile = "Sprinkler.IRR";
    IrrigationFileFull = DataPath + IrrigationFile;
    LoadIrrigationHeader(IrrigationFileFull);
    folder.Write("OBS/Wageningen.OBS", "Canopy cover observed\n"
                                       "        7.1   : version\n"
                                       "        1.00  : sampled soil depth (m)\n"
                                       "        1     : first day of observations\n"
                                       "        5     : first month\n"
                                       "     1992     : first year\n"
                                       "\n"
                                       "   Day    CCmean  CCstd   Bmean   Bstd  SWCmean SWCstd\n"
                                       "  (nr)      (%)    (%)   (t/ha) (t/ha)   (mm)   (mm)\n"
                                       "=======================================================\n"
                                       "    30     20.0    2.0    -9.0   -9.0   -9.0   -9.0\n"
                                       "    60     70.0    5.0    -9.0   -9.0   -9.0   -9.0\n");
    ObservationsFile = "Wageningen.OBS";
    ObservationsFileFull = ObsPath + ObservationsFile;
    user.Show(*MainMenu);
    test::RunInWindow(user, [&](TRunMenu& r) {
        EXPECT_TRUE(r.ObservationsButton.Visible);
        EXPECT_FALSE(r.IrriButton.Enabled);
        const int last = DateToDayNumber(31, 8, 1992);
        StopAt(r, last);
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.Runner()->CurrentDayNr(), last + 1);

        // The viewer reads the daily files whole: they are closed while it shows and end on the last day.
        auto viewOutputs = [&](int lastDay) {
            user.OnModal("ResultsMenu", [&, lastDay](ui::Form& f) {
                auto& v = static_cast<TResultsMenu&>(f);
                EXPECT_EQ(v.LabelLastDayNr.Caption(), rt::FormatInt(lastDay, 10));
                EXPECT_EQ(v.LabelRunNr.Caption(), "  1");
                EXPECT_THAT(LastLine(folder.Read("SIMUL/Crop.OUT")),
                            testing::StartsWith(DateColumns(lastDay)));
                EXPECT_TRUE(f.CloseByUser());
            });
            ASSERT_TRUE(r.OutputButton.Click());
        };
        viewOutputs(last);

        user.OnModal("ObsMenu", [&](ui::Form& f) {
            auto& v = static_cast<TObsMenu&>(f);
            EXPECT_EQ(v.EditDayNr.Text(), std::to_string(last + 1));
            EXPECT_EQ(v.LabelRunNr.Caption(), "  1");
            EXPECT_TRUE(folder.Exists("SIMUL/EvalData.OUT"));
            EXPECT_TRUE(f.CloseByUser());
        });
        ASSERT_TRUE(r.ObservationsButton.Click());

        // The four sprinkler applications of the schedule, each a row of the list.
        ASSERT_TRUE(r.IrriButton.Enabled);
        user.OnModal("DisplayIrriMenu", [](ui::Form& f) {
            auto& v = static_cast<TDisplayIrriMenu&>(f);
            EXPECT_EQ(v.IrrigationGrid.RowCount(), 6) << "header, four events, the empty row";
            EXPECT_EQ(rt::Trim(v.IrrigationGrid.Cells(3, 1)), "25.0");
            EXPECT_EQ(rt::Trim(v.IrrigationGrid.Cells(4, 1)), "0.50");
            EXPECT_TRUE(f.CloseByUser());
        });
        ASSERT_TRUE(r.IrriButton.Click());

        EXPECT_FALSE(r.HarvestButton.Enabled) << "a crop without cuttings has no harvests to list";

        // After the viewers the window is where it was; the output files take the next day's line.
        EXPECT_EQ(r.ContinueButton.Caption(), "CONTINUE");
        EXPECT_TRUE(r.RadioDate.Checked());
        Step(r, 1);
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), last + 2);
        viewOutputs(last + 1);
    });
}

// A run that cannot start is refused over the main window, naming the file, and the run window does not
// open: the labels, gauges, plots and output range of the season shown before stay out of sight.
TEST_F(RunWindow, ARunThatCannotStartIsRefusedOverTheMainWindowWithoutTheRunWindow) {
    // A series that ends on 31 December 1992 while the run goes on into 1993.
    folder.Write("DATA/Short.ETo", test::SeriesText("ETo of 1992 only", 1, 1, 1, 1992, 366, "      2.5"));
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* file;
        std::vector<const char*> texts; // English, French
    };
    const Case cases[] = {
        // A file in use gone from the disk, whatever its kind, is refused in the same words.
        {"a missing rain series",
         [&] { folder.Remove("DATA/Wageningen.PLU"); },
         "Wageningen.PLU",
         {"no longer on disk", "n'est plus sur le disque"}},
        {"a series that does not cover the period",
         [&] {
             EToFile = "Short.ETo";
             EToFileFull = DataPath + EToFile;
             LoadClimateHeader(EToFileFull, EToDescription, EToRecord);
             Simulation.LastSimDay = DateToDayNumber(31, 1, 1993);
         },
         "Short.ETo",
         {"the series covers 1 January 1992 to 31 December 1992, not the simulation period 1 January "
          "1992 to 31 January 1993",
          "la série couvre du 1 Janvier 1992 au 31 Décembre 1992, et non la période de simulation du 1 "
          "Janvier 1992 au 31 Janvier 1993"}},
        {"a blank line among the rain records",
         [&] {
             folder.Write("DATA/Wageningen.PLU", test::WithFault(folder.Read("DATA/Wageningen.PLU"),
                                                                 test::SeriesFault::BlankLine, 61));
         },
         "Wageningen.PLU",
         {"line 61", "ligne 61"}},
        // Giving the environment back reads the water table of the first day again: a table that cannot be
        // read must not stop the closing of the refused run half-way.
        {"a missing water table",
         [&] { folder.Remove("DATA/Shallow.GWT"); },
         "Shallow.GWT",
         {"no longer on disk", "n'est plus sur le disque"}},
    };
    user.Show(*MainMenu);
    for (const Case& c : cases) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (language == 1 ? " in French" : " in English"));
            folder.CopyResource("DATA");
            LoadProjectRun(DataPath + "Wageningen.PRM", 1); // the current environment
            Language = language;
            // A season run to its end: the run window holds its labels, gauges and plots.
            test::RunInWindow(user, [](TRunMenu& r) {
                ASSERT_TRUE(r.ContinueButton.Click());
                EXPECT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
            });
            c.spoil();
            const SharedStateSnapshot before;
            const size_t windows = user.ModalForms().size();
            user.ExpectMessage(testing::AllOf(HasSubstr(c.file), HasSubstr(c.texts[language]),
                                              testing::Truly([](const std::string&) {
                                                  return MainMenu->Showing() && !RunMenu->Showing();
                                              })));
            ASSERT_TRUE(MainMenu->SimulationButton.Click());
            EXPECT_EQ(user.ModalForms().size(), windows) << "the run window opened";
            EXPECT_FALSE(RunMenu->Showing());
            EXPECT_EQ(RunMenu->Runner(), nullptr);
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before))
                << "the refused run changed the environment";
            EXPECT_FALSE(folder.Exists("SIMUL/Run.OUT")) << "no work file of the refused run is left";
        }
    }
    Language = 0;
}

// The shipped CO2 record edited by hand while the run window is open, before START: the run is prepared
// again on what the disk holds, as for any other file in use, and grows under the concentration edited,
// whether it is the example project or its run 1 as the current environment.
TEST_F(RunWindow, TheShippedCO2RecordEditedBeforeStartIsTheOneTheRunGrowsUnder) {
    const std::string shipped = folder.Read("SIMUL/MaunaLoa.CO2");
    const size_t table = shipped.find("  1902 ");
    ASSERT_NE(table, std::string::npos);
    user.Show(*MainMenu);
    for (const bool project : {true, false}) {
        SCOPED_TRACE(project ? "the example project" : "its run 1 as the environment");
        folder.Write("SIMUL/MaunaLoa.CO2", shipped);
        if (project)
            SelectExampleProject();
        else {
            LoadProjectRun(DataPath + "Wageningen.PRM", 1);
            ProjectFile = ProjectFileFull = MultipleProjectFile = MultipleProjectFileFull = NoFileName;
            Simulation.IsMultipleRun = false;
        }
        test::RunInWindow(user, [&](TRunMenu& r) {
            EXPECT_LT(RunCO2, 400.0) << "the example's years under the shipped record";
            folder.Write("SIMUL/MaunaLoa.CO2",
                         shipped.substr(0, table) + "  1902    500.00\r\n  2099    500.00\r\n");
            Step(r, 1);
            EXPECT_EQ(r.ContinueButton.Caption(), "START");
            ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_DOUBLE_EQ(RunCO2, 500.0);
        });
    }
    folder.Write("SIMUL/MaunaLoa.CO2", shipped);
}

namespace {

// A project whose degree-day crop is sown on 1 May 1992 and whose temperatures end with June: its period
// (1 May - 30 June) is covered, the crop's stages are not.
void WriteProjectOfUntimedCrop(const test::ProgramFolder& folder) {
    folder.Write("DATA/Short.Tnx",
                 test::SeriesText("temperatures of spring 1992", 1, 1, 1, 1992, 182, "     10.0     20.0"));
    runenv::Run r = runenv::RunOfFiles(DataPath, "Wageningen", "GenericGDD.CRO", "DeepLoam.SOL", 1,
                                       DateToDayNumber(1, 1, 1992), DateToDayNumber(30, 6, 1992),
                                       DateToDayNumber(1, 5, 1992), DateToDayNumber(30, 6, 1992));
    r.files[EntryTemperature] = {"Short.Tnx", DataPath};
    runenv::WriteProject(DataPath + "Late.PRO", "a degree-day crop its temperatures cannot time", {r});
}

void ChooseLateProject(test::ScriptedUser& user) {
    test::SelectProject(user, "Late.PRO");
    ASSERT_EQ(ProjectFile, "Late.PRO");
}

} // namespace

TEST_F(RunWindow, ADegreeDayCropWhoseDegreeDaysTheTemperaturesDoNotHoldIsRefusedNamingCropAndFile) {
    WriteProjectOfUntimedCrop(folder);
    const char* texts[] = {"do not hold the degree-days of the crop \"GenericGDD.CRO\"",
                           "ne contiennent pas les degrés-jours de la culture \"GenericGDD.CRO\""};
    user.Show(*MainMenu);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        // The project chosen as a user chooses it.
        ChooseLateProject(user);
        const SharedStateSnapshot before;
        const size_t windows = user.ModalForms().size();
        user.ExpectMessage(testing::AllOf(HasSubstr("Short.Tnx"), HasSubstr(texts[language])));
        ASSERT_TRUE(MainMenu->SimulationButton.Click());
        EXPECT_EQ(user.ModalForms().size(), windows) << "the run window opened";
        EXPECT_FALSE(RunMenu->Showing());
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before))
            << "the refused run changed the project";
        EXPECT_FALSE(folder.Exists("SIMUL/Run.OUT")) << "no work file of the refused run is left";
    }
    Language = 0;
}

// The main window shows such a project without making up a cycle from the missing days: the cropping
// period keeps the project's last day, and the window says that the temperatures do not hold the crop.
TEST_F(RunWindow, TheMainWindowShowsADegreeDayCropTheTemperaturesDoNotHoldWithoutALastDay) {
    WriteProjectOfUntimedCrop(folder);
    const char* texts[] = {
        "Period:  1 May 1992 - the temperature data do not hold the degree-days of the crop",
        "Période:  1 Mai 1992 - les données de température ne contiennent pas les "
        "degrés-jours de la culture"};
    user.Show(*MainMenu);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        ChooseLateProject(user);
        EXPECT_EQ(Crop.DaysToMaturity, -9) << "the stages the temperatures cannot time";
        EXPECT_EQ(Crop.LastCropDay, DateToDayNumber(30, 6, 1992));
        EXPECT_EQ(MainMenu->GrowingPeriodlabel.Caption(), texts[language]);
        EXPECT_EQ(MainMenu->LabelGrowingCycle.Caption(), texts[language]);
        EXPECT_FALSE(MainMenu->PanelSimCropNoCover.Visible) << "the simulation period covers the crop";
    }
    Language = 0;
}

// The crop display of such a crop would show stages of -9 days and a cycle ending before its first day:
// every road to it from the main window (the crop's picture, its file name) refuses it, naming the
// temperature data and the crop, and leaves the project as it was.
TEST_F(RunWindow, TheCropDisplayOfADegreeDayCropTheTemperaturesDoNotHoldIsRefusedNamingTheirFiles) {
    WriteProjectOfUntimedCrop(folder);
    const char* texts[] = {
        "The temperature data \"Short.Tnx\" do not hold the degree-days of the crop \"GenericGDD.CRO\" from "
        "1 May 1992",
        "Les données de température \"Short.Tnx\" ne contiennent pas les degrés-jours de la culture "
        "\"GenericGDD.CRO\" à partir du 1 Mai 1992"};
    user.Show(*MainMenu);
    for (int language : {0, 1}) {
        Language = language;
        ChooseLateProject(user);
        for (ui::Control* road : {static_cast<ui::Control*>(&MainMenu->CropFileText),
                                  static_cast<ui::Control*>(&MainMenu->ImageMCrop)}) {
            SCOPED_TRACE(road->Name + (language == 1 ? " in French" : " in English"));
            const SharedStateSnapshot before;
            const size_t windows = user.ModalForms().size();
            user.ExpectMessage(HasSubstr(texts[language]));
            ASSERT_TRUE(road->Click());
            EXPECT_EQ(user.ModalForms().size(), windows) << "the display opened on stages of -9 days";
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before))
                << "the refusal changed the project";
        }
    }
    Language = 0;
}

// A leafy degree-day crop whose HI build-up the temperatures cannot time, though they time its maturity, is
// refused by its display as by its run, instead of showing a build-up of none.
TEST_F(RunWindow, TheCropDisplayOfALeafyCropWhoseHIBuildUpTheTemperaturesCannotTimeIsRefused) {
    ReadCropFile(DataPath + "GenericGDD.CRO");
    Crop.CropKind = CropKindLeafy;
    Crop.GDDHIBuildUp = 2000; // from 1 May 1999 the example's temperatures end before
    WriteCropFile(DataPath + "Leafy.CRO");
    const runenv::Run r = runenv::RunOfFiles(DataPath, "Wageningen", "Leafy.CRO", "DeepLoam.SOL", 1,
                                             DateToDayNumber(1, 5, 1999), DateToDayNumber(31, 10, 1999),
                                             DateToDayNumber(1, 5, 1999), DateToDayNumber(31, 10, 1999));
    runenv::WriteProject(DataPath + "Late.PRO", "a leafy crop whose build-up its temperatures cannot time",
                         {r});
    user.Show(*MainMenu);
    ChooseLateProject(user);
    ASSERT_GT(Crop.DaysToMaturity, 0) << "the temperatures time the crop's maturity";
    const SharedStateSnapshot before;
    const size_t windows = user.ModalForms().size();
    user.ExpectMessage(HasSubstr("do not hold the degree-days of the crop \"Leafy.CRO\" from 1 May 1999"));
    ASSERT_TRUE(MainMenu->ImageMCrop.Click());
    EXPECT_EQ(user.ModalForms().size(), windows) << "the display opened on a build-up of none";
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "the refusal changed the project";
}

// The clicks before a NEXT RUN or REPEAT that a fault among the rain records will refuse, and what the
// exit question then names (English, French). A blank line is refused as the run is loaded, a letter only
// as the climate of the run is written, once its output files are opened. The single run first: the
// example project, once chosen, stays the environment.
struct RefusedClick {
    const char* what;
    bool project;
    std::function<void(TRunMenu&)> runTo;
    const char* caption[2];      // of the refused click
    const char* runsFinished[2]; // the first line of the question that follows the refusal
    int faultLine = 61;          // of the rain file
    bool letter = false; // the fault is a letter in the record of that line, not a blank line before it
};

const RefusedClick RefusedClicks[] = {
    {"REPEAT of a single run",
     false,
     [](TRunMenu& r) { ASSERT_TRUE(r.ContinueButton.Click()); },
     {"REPEAT", "REPETER"},
     {"Single run ended", "Simulation unique terminée"}},
    {"NEXT RUN of the example project",
     true,
     [](TRunMenu& r) {
         ASSERT_TRUE(r.RadioRun.Click());
         ASSERT_TRUE(r.ContinueButton.Click());
     },
     {"NEXT RUN", "Nr SUIVANT"},
     {"Run 1 of 3 ended", "Simulation 1 de 3 terminée"}},
    {"NEXT RUN after two runs of the example project",
     true,
     [](TRunMenu& r) {
         ASSERT_TRUE(r.EditRunNrGo.Click());
         test::TypeOver(r.EditRunNrGo, "2");
         ASSERT_TRUE(r.EditRunNrGo.Leave());
         ASSERT_TRUE(r.ContinueButton.Click());
     },
     {"NEXT RUN", "Nr SUIVANT"},
     {"Runs 1 to 2 of 3 ended", "Simulations 1 à 2 de 3 terminées"}},
    {"NEXT RUN of the example project, refused as its climate is written",
     true,
     [](TRunMenu& r) {
         ASSERT_TRUE(r.RadioRun.Click());
         ASSERT_TRUE(r.ContinueButton.Click());
     },
     {"NEXT RUN", "Nr SUIVANT"},
     {"Run 1 of 3 ended", "Simulation 1 de 3 terminée"},
     8 + 366 + 10, // 10 January 1993, in run 2
     true},
    {"REPEAT of the example project",
     true,
     [](TRunMenu& r) {
         ASSERT_TRUE(r.EditRunNrGo.Click());
         test::TypeOver(r.EditRunNrGo, "3");
         ASSERT_TRUE(r.EditRunNrGo.Leave());
         ASSERT_TRUE(r.ContinueButton.Click());
     },
     {"REPEAT", "REPETER"},
     {"Runs 1 to 3 of 3 ended", "Simulations 1 à 3 de 3 terminées"}},
};

std::string Spoilt(const std::string& rain, const RefusedClick& c) {
    return test::WithFault(rain, c.letter ? test::SeriesFault::Letter : test::SeriesFault::BlankLine,
                           c.faultLine);
}

// The refused click's messages: the refusal, naming the rain file and its line, then the exit question
// about the runs that finished, answered with `answer`; both over the main window, the run window closed.
void ExpectRefusalThenQuestion(test::ScriptedUser& user, const RefusedClick& c, int language, int answer) {
    auto overTheMainWindow =
        testing::Truly([](const std::string&) { return MainMenu->Showing() && !RunMenu->Showing(); });
    user.ExpectMessage(testing::AllOf(
        HasSubstr("Wageningen.PLU"),
        HasSubstr((language == 1 ? "ligne " : "line ") + std::to_string(c.faultLine)), overTheMainWindow));
    user.ExpectMessage(testing::AllOf(testing::StartsWith(c.runsFinished[language]),
                                      testing::EndsWith(language == 1 ? "Enregistrer résultats sur disque?"
                                                                      : "Save output on disk ?"),
                                      overTheMainWindow),
                       answer);
}

// The refusal of a run whose series cannot give the period quotes the text that is not a number, in every
// series alike, and says what to do with it as with a series too short for the period; the whole message,
// in English and French.
TEST_F(RunWindow, ARefusedSeriesQuotesItsBadTextOrSaysWhatToDo) {
    folder.Write("DATA/Short.ETo", test::SeriesText("ETo of 1992 only", 1, 1, 1, 1992, 366, "      2.5"));
    folder.Write("DATA/Months.ETo", test::SeriesText("ETo of 1992 only", 3, 1, 1, 1992, 12, "      2.5"));
    const auto shortETo = [](const std::string& file) {
        EToFile = file;
        EToFileFull = DataPath + EToFile;
        LoadClimateHeader(EToFileFull, EToDescription, EToRecord);
        Simulation.LastSimDay = DateToDayNumber(31, 1, 1993);
    };
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string texts[2]; // English, French
    };
    const Case cases[] = {
        {"a letter in the rain records",
         [&] {
             folder.Write("DATA/Wageningen.PLU",
                          test::WithRecord(folder.Read("DATA/Wageningen.PLU"), 28, "       abc"));
         },
         {"\"{DATA}Wageningen.PLU\", line 28: \"abc\" is not a number: correct the line",
          "\"{DATA}Wageningen.PLU\", ligne 28: \"abc\" n'est pas un nombre: corrigez la ligne"}},
        {"a number with a letter in the ETo records",
         [&] {
             folder.Write("DATA/Wageningen.ETo",
                          test::WithRecord(folder.Read("DATA/Wageningen.ETo"), 40, "      x.00"));
         },
         {"\"{DATA}Wageningen.ETo\", line 40: \"x.00\" is not a number: correct the line",
          "\"{DATA}Wageningen.ETo\", ligne 40: \"x.00\" n'est pas un nombre: corrigez la ligne"}},
        {"a letter in the temperature records",
         [&] {
             folder.Write("DATA/Wageningen.Tnx",
                          test::WithRecord(folder.Read("DATA/Wageningen.Tnx"), 30, "       3.6       8.1x"));
         },
         {"\"{DATA}Wageningen.Tnx\", line 30: \"8.1x\" is not a number: correct the line",
          "\"{DATA}Wageningen.Tnx\", ligne 30: \"8.1x\" n'est pas un nombre: corrigez la ligne"}},
        {"a daily series that does not cover the period",
         [&] { shortETo("Short.ETo"); },
         {"\"{DATA}Short.ETo\": the series covers 1 January 1992 to 31 December 1992, not the simulation "
          "period 1 January 1992 to 31 January 1993: choose a simulation period within the series, or a "
          "longer series",
          "\"{DATA}Short.ETo\": la série couvre du 1 Janvier 1992 au 31 Décembre 1992, et non la période de "
          "simulation du 1 Janvier 1992 au 31 Janvier 1993: choisissez une période de simulation comprise "
          "dans la série, ou une série plus longue"}},
        // A typical year whose ETo holds January to June only, under a season from April to April of the
        // next year: the period names the years that take it past June.
        {"a typical year's half-year series under a season of two years",
         [&] {
             test::WriteTypicalYearClimate(folder, "MeanYear");
             folder.Write("DATA/MeanYear.ETo",
                          test::SeriesText("ETo of half a year", 1, 1, 1, 1901, 181, "      2.5"));
             runenv::WriteProject(
                 DataPath + "Typical.PRO", "two years on a typical year",
                 {runenv::RunOfFiles(DataPath, "MeanYear", "Generic.CRO", "DeepLoam.SOL", 1,
                                     DateToDayNumber(1, 4, 1901), DateToDayNumber(16, 4, 1902),
                                     DateToDayNumber(1, 5, 1901), DateToDayNumber(2, 9, 1901))});
             LoadProjectRun(DataPath + "Typical.PRO", 1);
         },
         {"\"{DATA}MeanYear.ETo\": the series covers 1 January to 30 June, not the simulation period 1 April "
          "1901 to 16 April 1902: choose a simulation period within the series, or a longer series",
          "\"{DATA}MeanYear.ETo\": la série couvre du 1 Janvier au 30 Juin, et non la période de simulation "
          "du 1 Avril 1901 au 16 Avril 1902: choisissez une période de simulation comprise dans la série, ou "
          "une série plus longue"}},
        {"a monthly series that ends before the period",
         [&] { shortETo("Months.ETo"); },
         {"\"{DATA}Months.ETo\": the series holds no record for 1 January 1993: choose a period within the "
          "series, or a longer series",
          "\"{DATA}Months.ETo\": la série ne contient aucun enregistrement pour le 1 Janvier 1993: "
          "choisissez une période comprise dans la série, ou une série plus longue"}},
    };
    user.Show(*MainMenu);
    for (const Case& c : cases) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (language == 1 ? " in French" : " in English"));
            folder.CopyResource("DATA");
            LoadProjectRun(DataPath + "Wageningen.PRM", 1);
            Language = language;
            c.spoil();
            std::string text = c.texts[language];
            text.replace(text.find("{DATA}"), 6, DataPath);
            user.ExpectMessage(text);
            ASSERT_TRUE(MainMenu->SimulationButton.Click());
            EXPECT_FALSE(RunMenu->Showing());
        }
    }
    Language = 0;
}

// A later run that cannot start (NEXT RUN, or REPEAT once the file was spoilt while the window was open)
// is refused as the first run is: the run window closes, the refusal names the file and its line over the
// main window, and the main window shows the project's first run as before.
TEST_F(RunWindow, NextRunOrRepeatThatCannotStartClosesTheRunWindowAndIsRefusedOverTheMainWindow) {
    user.Show(*MainMenu);
    for (const RefusedClick& c : RefusedClicks) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (language == 1 ? " in French" : " in English"));
            folder.CopyResource("DATA");
            Language = language;
            if (c.project)
                SelectExampleProject();
            else
                LoadProjectRun(DataPath + "Wageningen.PRM", 1); // the current environment
            const std::string rain = folder.Read("DATA/Wageningen.PLU");
            ExpectRefusalThenQuestion(user, c, language, ui::mrNo);
            test::RunInWindow(user, [&](TRunMenu& r) {
                c.runTo(r);
                ASSERT_EQ(r.ContinueButton.Caption(), std::string(c.caption[language]));
                folder.Write("DATA/Wageningen.PLU", Spoilt(rain, c));
                r.ContinueButton.Click();
                EXPECT_FALSE(r.Showing()) << "the window of the earlier run stayed open";
            });
            EXPECT_FALSE(RunMenu->Showing());
            EXPECT_EQ(RunMenu->Runner(), nullptr);
            EXPECT_FALSE(folder.Exists("SIMUL/Run.OUT")) << "no work file of the refused run is left";
            if (c.project) {
                EXPECT_EQ(MainMenu->RunNr(), 1);
                EXPECT_EQ(Simulation.FirstSimDay, DateToDayNumber(1, 1, 1992));
            }
            folder.Write("DATA/Wageningen.PLU", rain);
        }
    }
    Language = 0;
}

// A refused NEXT RUN or REPEAT loses no more than Main Menu does: after the refusal comes the exit
// question about the runs that finished, and the answer keeps or erases their outputs as leaving by
// Main Menu after the same runs does, with nothing of the refused run among them.
TEST_F(RunWindow, ARefusedNextRunOrRepeatAsksTheExitQuestionAndLeavesTheOutputsAsMainMenuDoes) {
    const std::string rain = folder.Read("DATA/Wageningen.PLU");
    user.Show(*MainMenu);
    for (const RefusedClick& c : RefusedClicks)
        for (int language : {0, 1})
            for (bool keep : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + (language == 1 ? " in French" : " in English") +
                             (keep ? ", kept" : ", not kept"));
                Language = language;
                auto start = [&] {
                    // Daily results kept with none of their nine files chosen: the exit panel takes all nine.
                    for (int flag = 2; flag <= 10; ++flag)
                        OutputFilesSelected[flag - 1] = false;
                    folder.Write("DATA/Wageningen.PLU", rain);
                    for (const auto& entry : std::filesystem::directory_iterator(folder.Path("OUTP")))
                        std::filesystem::remove(entry.path());
                    if (c.project)
                        SelectExampleProject();
                    else
                        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
                };
                start();
                test::RunInWindow(user, c.runTo, keep);
                const std::map<std::string, std::string> byMainMenu = test::OutputAndWorkFiles(folder);
                ASSERT_EQ(byMainMenu.count("OUTP/" + OutputFilePrefix + "Crop.OUT"), keep ? 1u : 0u);
                ASSERT_EQ(byMainMenu.count("SIMUL/Crop.OUT"), 0u);

                start();
                user.ForgetMessages();
                ExpectRefusalThenQuestion(user, c, language, keep ? ui::mrYes : ui::mrNo);
                test::RunInWindow(user, [&](TRunMenu& r) {
                    c.runTo(r);
                    folder.Write("DATA/Wageningen.PLU", Spoilt(rain, c));
                    r.ContinueButton.Click();
                    EXPECT_FALSE(r.Showing());
                });
                ASSERT_EQ(user.Messages().size(), 2u);
                EXPECT_EQ(user.Messages()[1].Buttons, ui::mbYesNo) << "a question, answered Yes or No";
                EXPECT_THAT(test::Differing(test::OutputAndWorkFiles(folder), byMainMenu),
                            testing::IsEmpty());
            }
    folder.Write("DATA/Wageningen.PLU", rain);
    Language = 0;
}

// One click to the end of the third run of a project whose second run cannot start (its ETo series, cut to
// 1992 since the project was chosen: a project whose run cannot start is not chosen): the refusal and the
// question about the finished run come over a main window that shows that run, and Yes leaves the files,
// the state and the main window as leaving by Main Menu after it does.
TEST_F(RunWindow, ARunRefusedWithinAClickToALaterRunLeavesWhatMainMenuAfterTheFinishedRunLeaves) {
    const std::string wholeETo = folder.Read("DATA/Wageningen.ETo");
    std::vector<std::string> project = test::SplitLines(folder.Read("DATA/Wageningen.PRM"));
    int etos = 0;
    for (std::string& line : project)
        if (rt::Trim(line) == "Wageningen.ETo" && ++etos == 2) line = "   Short.ETo";
    ASSERT_EQ(etos, 3);
    folder.WriteLines("DATA/Wageningen.PRM", project);
    const auto shown = [] {
        const TMainMenu& m = *MainMenu;
        return std::vector<std::string>{m.EditRunNr.Text(),         m.GrowingPeriodlabel.Caption(),
                                        m.FromSimLabel.Caption(),   m.ToSimLabel.Caption(),
                                        m.SWCIniFileText.Caption(), m.CropFileText.Caption()};
    };
    user.Show(*MainMenu);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        auto start = [&] {
            // Daily results kept with none of their nine files chosen: the exit panel takes all nine.
            for (int flag = 2; flag <= 10; ++flag)
                OutputFilesSelected[flag - 1] = false;
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path("OUTP")))
                std::filesystem::remove(entry.path());
            folder.Write("DATA/Short.ETo", wholeETo);
            SelectExampleProject();
            folder.Write("DATA/Short.ETo",
                         test::SeriesText("ETo of 1992 only", 1, 1, 1, 1992, 366, "      2.5"));
        };
        start();
        test::RunInWindow(
            user,
            [](TRunMenu& r) {
                ASSERT_TRUE(r.RadioRun.Click());
                ASSERT_TRUE(r.ContinueButton.Click());
            },
            true);
        const std::map<std::string, std::string> byMainMenu = test::OutputAndWorkFiles(folder);
        ASSERT_EQ(byMainMenu.count("OUTP/" + OutputFilePrefix + "Clim.OUT"), 1u);
        const std::vector<std::string> shownByMainMenu = shown();
        const SharedStateSnapshot stateByMainMenu;

        start();
        user.ForgetMessages();
        std::vector<std::string> shownBehindRefusal, shownBehindQuestion;
        user.ExpectMessage(testing::AllOf(HasSubstr("Short.ETo"), testing::Truly([&](const std::string&) {
                                              shownBehindRefusal = shown();
                                              return MainMenu->Showing() && !RunMenu->Showing();
                                          })));
        user.ExpectMessage(testing::AllOf(testing::StartsWith(language == 1 ? "Simulation 1 de 3 terminée"
                                                                            : "Run 1 of 3 ended"),
                                          testing::Truly([&](const std::string&) {
                                              shownBehindQuestion = shown();
                                              return true;
                                          })),
                           ui::mrYes);
        test::RunInWindow(user, [](TRunMenu& r) {
            ASSERT_TRUE(r.EditRunNrGo.Click());
            test::TypeOver(r.EditRunNrGo, "3");
            ASSERT_TRUE(r.EditRunNrGo.Leave());
            ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_FALSE(r.Showing());
        });
        EXPECT_EQ(shownBehindRefusal, shownByMainMenu);
        EXPECT_EQ(shownBehindQuestion, shownByMainMenu);
        EXPECT_EQ(shown(), shownByMainMenu);
        EXPECT_THAT(test::Differing(test::OutputAndWorkFiles(folder), byMainMenu), testing::IsEmpty());
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), stateByMainMenu));
    }
    Language = 0;
}

// A run refused after two or three runs finished (its ETo series cut short since the project was chosen):
// the refusal and the question about those runs come over a main window that shows the last of them under
// its own number, as stepping to that run shows it, and Main Menu's run 1 once answered.
TEST_F(RunWindow, BehindARefusalAfterSeveralRunsTheMainWindowShowsTheLastFinishedRunUnderItsNumber) {
    const std::string eto = folder.Read("DATA/Wageningen.ETo");
    // The ETo of 1992-1993 alone, for the run of 1994 or for all.
    const std::string shortEto = test::SeriesText("ETo of 1992-1993", 1, 1, 1, 1992, 731, "      2.5");
    const std::vector<std::string> example = test::SplitLines(folder.Read("DATA/Wageningen.PRM"));
    std::vector<std::string> lastShort = example;
    int etos = 0;
    for (std::string& line : lastShort)
        if (rt::Trim(line) == "Wageningen.ETo" && ++etos == 3) line = "   Short.ETo";
    ASSERT_EQ(etos, 3);
    const auto shown = [] {
        const TMainMenu& m = *MainMenu;
        return std::vector<std::string>{m.EditRunNr.Text(),         m.GrowingPeriodlabel.Caption(),
                                        m.FromSimLabel.Caption(),   m.ToSimLabel.Caption(),
                                        m.SWCIniFileText.Caption(), m.CropFileText.Caption()};
    };
    struct Case {
        const char* what;
        const std::vector<std::string>* project;
        int finished;
        const char* file; // the file the refusal names
        std::function<void(TRunMenu&)> clicks;
    };
    const Case cases[] = {
        {"run 3 refused within one click to its end", &lastShort, 2, "Short.ETo",
         [](TRunMenu& r) {
             ASSERT_TRUE(r.EditRunNrGo.Click());
             test::TypeOver(r.EditRunNrGo, "3");
             ASSERT_TRUE(r.EditRunNrGo.Leave());
             ASSERT_TRUE(r.ContinueButton.Click());
         }},
        {"REPEAT refused after the three runs", &example, 3, "Wageningen.ETo",
         [this](TRunMenu& r) {
             ASSERT_TRUE(r.EditRunNrGo.Click());
             test::TypeOver(r.EditRunNrGo, "3");
             ASSERT_TRUE(r.EditRunNrGo.Leave());
             ASSERT_TRUE(r.ContinueButton.Click());
             ASSERT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
             folder.Write("DATA/Wageningen.ETo",
                          test::SeriesText("ETo of 1991", 1, 1, 1, 1991, 365, "  2.5"));
             ASSERT_TRUE(r.ContinueButton.Click());
         }},
    };
    user.Show(*MainMenu);
    for (const Case& c : cases) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (language == 1 ? ", in French" : ", in English"));
            Language = language;
            folder.Write("DATA/Wageningen.ETo", eto);
            folder.Write("DATA/Short.ETo", eto);
            folder.WriteLines("DATA/Wageningen.PRM", *c.project);
            SelectExampleProject();
            const std::vector<std::string> runOne = shown();
            for (int run = 2; run <= c.finished; ++run)
                ASSERT_TRUE(MainMenu->SpinButtonRun.ClickUp());
            const std::vector<std::string> lastFinished = shown();
            ASSERT_EQ(rt::Trim(lastFinished[0]), std::to_string(c.finished));
            SelectExampleProject();
            folder.Write("DATA/Short.ETo", shortEto);

            user.ForgetMessages();
            std::vector<std::string> behindRefusal, behindQuestion;
            user.ExpectMessage(testing::AllOf(HasSubstr(c.file), testing::Truly([&](const std::string&) {
                                                  behindRefusal = shown();
                                                  return true;
                                              })));
            user.ExpectMessage(testing::Truly([&](const std::string&) {
                                   behindQuestion = shown();
                                   return true;
                               }),
                               ui::mrNo);
            test::RunInWindow(user, c.clicks);
            EXPECT_EQ(behindRefusal, lastFinished);
            EXPECT_EQ(behindQuestion, lastFinished);
            EXPECT_EQ(shown(), runOne);
        }
    }
    folder.Write("DATA/Wageningen.ETo", eto);
    Language = 0;
}

// Output work files of a day that cannot be written: Linux's full device takes the lines until its first
// write, then fails.
TEST_F(RunWindow, AFileErrorInTheDayLoopLeavesTheWindowUsableAndKeepsNoHalfOutputs) {
    user.Show(*MainMenu);
    SelectExampleProject();
    std::filesystem::create_symlink("/dev/full", folder.Path("SIMUL/Clim.OUT"));
    test::RunInWindow(user, [&](TRunMenu& r) {
        user.ExpectMessage(HasSubstr("Clim.OUT"));
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_TRUE(r.ContinueButton.Enabled);
        EXPECT_TRUE(r.ExitButton.Enabled);
        EXPECT_FALSE(r.StopButton.Enabled);
        EXPECT_FALSE(r.Running());
        // The outputs of the broken run cannot be kept.
        ASSERT_TRUE(r.ExitButton.Click());
        EXPECT_FALSE(r.RadioButtonSave.Enabled);
        ASSERT_TRUE(r.BitBtnCancel.Click());
        // The disk is mended: the next click starts the project again and runs.
        std::filesystem::remove(folder.Path("SIMUL/Clim.OUT"));
        EXPECT_EQ(r.ContinueButton.Caption(), "START");
        Step(r, 5);
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->RunNumber(), 1);
        EXPECT_EQ(r.Runner()->CurrentDayNr(), Simulation.FirstSimDay + 5);
        ASSERT_TRUE(r.ExitButton.Click());
        EXPECT_TRUE(r.RadioButtonSave.Enabled);
        ASSERT_TRUE(r.BitBtnExitNOS.Click());
    });
    EXPECT_FALSE(folder.Exists("OUTP/" + OutputFilePrefix + "Clim.OUT"));
}

TEST_F(RunWindow, TheStopButtonOrTheCloseBoxEndARunToTheEndAfterTheDayInHand) {
    user.Show(*MainMenu);
    SelectExampleProject();
    test::RunInWindow(user, [&](TRunMenu& r) {
        const int first = Simulation.FirstSimDay;
        struct Case {
            const char* how;
            std::function<void()> act;
        };
        const Case cases[] = {{"stop button",
                               [&] {
                                   EXPECT_FALSE(r.OutputButton.Click()) << "no viewer while the days run";
                                   EXPECT_FALSE(r.RadioDay.Click());
                                   EXPECT_TRUE(r.StopButton.Click());
                               }},
                              {"close box", [&] { EXPECT_FALSE(r.CloseByUser()) << "the window stays"; }}};
        int stopAfter = first + 40;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.how);
            user.act = c.act;
            user.actAfterDay = stopAfter;
            user.repaints = 0;
            const int from = r.Runner()->CurrentDayNr();
            EXPECT_TRUE(r.RadioRun.Checked());
            ASSERT_TRUE(r.ContinueButton.Click());
            EXPECT_EQ(r.Runner()->CurrentDayNr(), stopAfter + 1) << "stopped between two days";
            EXPECT_EQ(user.repaints, stopAfter + 1 - from) << "a repaint offered after every day";
            EXPECT_TRUE(r.Showing());
            EXPECT_EQ(r.ContinueButton.Caption(), "CONTINUE");
            EXPECT_TRUE(r.ContinueButton.Enabled);
            EXPECT_TRUE(r.GroupBoxResults.Enabled);
            stopAfter += 30;
        }
        user.act = nullptr;
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.ContinueButton.Caption(), "NEXT RUN");
    });
}

} // namespace
