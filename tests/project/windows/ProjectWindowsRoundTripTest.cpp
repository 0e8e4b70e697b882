// The round trip of the project windows: generated projects (dated and typical-year climates, a single run,
// rotations, sowing-date studies over years or in one season, station runs beside a typical year, two
// stations in turn; the simulation periods on the growing periods, a month before sowing and a fallow after,
// whole years, linked or not) worked in seeded sessions of the update window and the exchange and period
// windows it opens, as a user works them: a run shown, the number of runs typed, run 1's sowing moved, its
// crop year stepped, the crop exchanged, run 1's simulation start set, how the next runs start. After every
// session, for every run of the saved project: the simulation period holds the growing period and lies
// within the run's climate (a typical year: one year and the crop's cycle at most), the run keeps the
// climate it names, the runs the user did not change keep their bytes, and the loader gives the run the days
// the window showed; the state the windows leave is the loader's, the project display shows each run on the
// climate it names, and every run runs its season. Single-run projects are worked the same way, run 1's end
// of simulation set on a date or with its crop. Across the sessions every control of the exchange and
// period window, the update window and the project display is drawn. A failure names the seed and the
// session's steps.
#include "OwnRunsProject.h"

#include "dialogs/SaveAsDialog.h"
#include "project/windows/CreateProjM.h"
#include "project/windows/ProjectCharact.h"
#include "project/windows/ScheduleCalendar.h"
#include "project_files/ProjectWorkFiles.h"
#include "support/ControlsDrawn.h"
#include "support/DrawEveryControl.h"
#include "support/RoundTrip.h"
#include "support/StatesEqual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using ownruns::RunSpec;
using ownruns::SavedRun;

// A project as generated: its runs, its name for the failure, and whether every run has its own crop or
// days (else one crop laid over successive years, where the onset is every run's).
struct Generated {
    std::vector<RunSpec> runs;
    std::string name;
    bool oneCropEveryYear = false;
};

class ProjectWindowsRoundTrip : public ownruns::ProjectOfRuns {
protected:
    static int MovedByYears(int DayNr, int Years) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(DayNr, d, m, y);
        return DateToDayNumber(d, m, y + Years);
    }

    // The days a run may be simulated on: the station's 1992..1999; on a typical year one year and the crop's
    // cycle at most, wherever the run lies (a linked run may start in the year before its crop's).
    static testing::AssertionResult WithinClimate(bool typical, int firstSim, int lastSim, int firstCrop,
                                                  int lastCrop) {
        if (typical ? lastSim - firstSim <= 365 + lastCrop - firstCrop
                    : firstSim >= DateToDayNumber(1, 1, 1992) && lastSim <= DateToDayNumber(31, 12, 1999))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "simulated on days " << firstSim << ".." << lastSim << " outside its climate (crop on "
               << firstCrop << ".." << lastCrop << ")";
    }

    static Generated Generate(test::Dice& dice) {
        Generated g;
        bool oneSeason = false;
        switch (dice.Int(0, 7)) {
        case 0:
            g = {Rotation(), "rotation"};
            break;
        case 1:
            g = {SowingDates(), "sowing dates over years"};
            break;
        case 2:
            g = {SowingDatesOfOneSeason(), "sowing dates of one season"};
            oneSeason = true;
            break;
        case 3:
            g = {TreatmentsOfOneSeason(), "treatments of one season"};
            oneSeason = true;
            break;
        case 4: {
            g = {{}, "one crop every year", true};
            const int sown = dice.Int(1, 28), month = dice.Int(3, 6);
            for (int year = 1992, runs = dice.Int(2, 5); year < 1992 + runs; ++year)
                g.runs.push_back({"Generic.CRO", 1, DateToDayNumber(sown, month, year),
                                  DateToDayNumber(sown, month, year) + 124});
            break;
        }
        case 5:
            g = {{{"Generic.CRO", 1, DateToDayNumber(1, 5, 1992), DateToDayNumber(2, 9, 1992)}},
                 "a single run"};
            break;
        case 6:
            g = {StationBesideTypicalYear(), "station runs beside a typical year"};
            break;
        default:
            g = {TwoStationsInTurn(), "two stations in turn"};
            break;
        }
        const bool ownClimates =
            std::any_of(g.runs.begin(), g.runs.end(), [](const RunSpec& r) { return *r.Climate != '\0'; });
        // The simulation periods around the growing periods.
        const int kind = dice.Int(0, 3);
        const char* kinds[] = {"on the growing periods", "a month before and a fallow after",
                               "each run its own days before and after", "whole years"};
        g.name += std::string(", ") + kinds[kind];
        const int before = dice.Int(1, 40), after = dice.Int(1, 30);
        for (RunSpec& r : g.runs) {
            r.FirstSimDay = r.FirstDay;
            r.LastSimDay = r.LastDay;
            if (kind == 1) {
                r.FirstSimDay -= before;
                r.LastSimDay += after;
            } else if (kind == 2) {
                r.FirstSimDay -= dice.Int(0, 40);
                r.LastSimDay += dice.Int(0, 30);
            } else if (kind == 3) {
                r.FirstSimDay = DateToDayNumber(1, 1, Year(r.FirstDay));
                r.LastSimDay = DateToDayNumber(31, 12, Year(r.LastDay));
            }
        }
        const bool link = !oneSeason && dice.Chance(40);
        if (link) g.name += ", linked";
        for (size_t i = 1; i < g.runs.size() && !oneSeason; ++i) {
            RunSpec& prev = g.runs[i - 1];
            RunSpec& r = g.runs[i];
            if (std::string(r.Climate) != prev.Climate) continue; // a year of no date beside the station's
            // In their order: a run's simulation starts after the one before ends, or, linked, the day after.
            if (link || r.FirstSimDay <= prev.LastSimDay)
                r.FirstSimDay = std::min(r.FirstDay, std::max(r.FirstSimDay, prev.LastSimDay + 1));
            if (r.FirstSimDay <= prev.LastSimDay) prev.LastSimDay = std::max(prev.LastDay, r.FirstSimDay - 1);
            if (link) r.FirstSimDay = std::min(r.FirstDay, prev.LastSimDay + 1);
        }
        // On a typical year the runs keep their years from 1901 on.
        if (!ownClimates && dice.Chance(30)) {
            g.name += ", on a typical year";
            for (RunSpec& r : g.runs) {
                for (int* day : {&r.FirstDay, &r.LastDay, &r.FirstSimDay, &r.LastSimDay})
                    *day = MovedByYears(*day, 1901 - 1992);
                r.Climate = "MeanYear";
            }
        }
        return g;
    }
};

// What the windows said: a refusal in the user's words, never the text of a conversion that broke.
testing::AssertionResult NoBrokenConversion(const std::vector<std::string>& Messages) {
    for (const std::string& m : Messages)
        if (m.find("is not a valid number") != std::string::npos)
            return testing::AssertionFailure() << "the window showed a broken conversion: " << m;
    return testing::AssertionSuccess();
}

// What a session did, for the checks after it.
struct Session {
    std::string steps;
    std::set<size_t> changed; // runs (from 0) the user changed
    bool refusalAllowed = false;
    bool refused = false;
    bool saved = false;
    int runsExpected = -1; // the runs the project keeps, when the session's choices say it (-1: any)
    std::vector<std::array<int, 4>> shown; // sim first, last, crop first, last of each run at Accept
};

TEST_F(ProjectWindowsRoundTrip, EverySessionKeepsTheRunsAsTheUserLeftThem) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds(60)) {
        test::Dice dice(seed);
        const Generated g = Generate(dice);
        WriteAsTheProgramWrites(g.runs);
        const std::vector<std::string> textBefore = RunTexts();
        const std::vector<SavedRun> before = Saved();
        const size_t runs = g.runs.size();
        // Runs linked to the run before: a change of that run's end moves their start.
        std::vector<bool> linked(runs, false);
        for (size_t i = 1; i < runs; ++i)
            linked[i] = before[i].FirstSimDay == before[i - 1].LastSimDay + 1;
        Session s;
        const bool periodWindow = dice.Chance(40);
        // The update window shows one run, whose climate the exchange and period windows work in.
        const int shownRun = dice.Chance(60) ? 1 : dice.Int(1, static_cast<int>(runs));
        s.steps = g.name + "; run " + std::to_string(shownRun) + " shown" +
                  (periodWindow ? "; period window" : "; exchange window");
        SCOPED_TRACE(test::RoundTripCase("project windows", seed) + ": " + s.steps);

        user.AllowMessages();
        user.ForgetMessages();
        user.OnModal("UpdateProjectForm", [&](ui::Form&) {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            for (int r = 1; r < shownRun; ++r)
                w->SpinRuni.ClickUp();
            user.OnModal("UpdateCCCform", [&](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                bool growing = false;
                s.runsExpected = static_cast<int>(runs);
                if (!periodWindow && runs > 1 && dice.Chance(50)) {
                    const int typed = std::max(1, static_cast<int>(runs) + dice.Int(-1, 2));
                    s.runsExpected = typed;
                    s.steps += "; " + std::to_string(typed) + " runs typed";
                    x.EditNrRuns.SelectAll();
                    test::TypeInto(x.EditNrRuns, std::to_string(typed));
                    for (size_t i = runs; i < static_cast<size_t>(typed); ++i)
                        s.changed.insert(i);
                    growing = true;
                }
                if (!periodWindow && x.ComboCropDay.Visible && dice.Chance(50)) {
                    const int day = std::clamp(x.ComboCropDay.ItemIndex() + dice.Int(-10, 10), 0, 27);
                    s.steps += "; run 1 sown on day " + std::to_string(day + 1);
                    ASSERT_TRUE(x.ComboCropDay.Pick(day));
                    s.changed.insert(0);
                    for (size_t i = 1; i < runs && (g.oneCropEveryYear || linked[i]); ++i)
                        s.changed.insert(i);
                    // A season moved may come to overlap a run of its own.
                    s.refusalAllowed = true;
                    growing = true;
                }
                if (!periodWindow && dice.Chance(20)) {
                    const std::string crops[] = {"Copy.CRO", "Winter.CRO", "Grass.CRO"};
                    const std::string crop = crops[dice.Int(0, 2)];
                    s.steps += "; crop exchanged for " + crop;
                    x.CropButton.Click();
                    PickCrop(crop);
                    x.SelectFileButton.Click();
                    // A longer crop or a stand's lifetime may leave fewer runs, and says why.
                    s.runsExpected = -1;
                    for (size_t i = 0; i < runs; ++i)
                        s.changed.insert(i);
                    s.refusalAllowed = true;
                    growing = true;
                }
                if (!periodWindow && dice.Chance(20) && test::Reachable(x.SpinButtonCropYear)) {
                    const bool on = dice.Chance(50);
                    s.steps += on ? "; crop year on" : "; crop year back";
                    on ? x.SpinButtonCropYear.ClickUp() : x.SpinButtonCropYear.ClickDown();
                    // Runs on run 1's climate move with its year, and so does every run of a dated climate
                    // beside a dated run 1: a rotation of stations moves whole.
                    const auto dated = [](const char* climate) { return std::string(climate) != "MeanYear"; };
                    s.changed.insert(0);
                    for (size_t i = 1; i < runs; ++i)
                        if (std::string(g.runs[i].Climate) == g.runs[0].Climate ||
                            (dated(g.runs[0].Climate) && dated(g.runs[i].Climate)))
                            s.changed.insert(i);
                    s.refusalAllowed = true;
                    growing = true;
                }
                if (dice.Chance(40)) {
                    // Every control the user can reach, as a person tries them, in the window's order; at
                    // times on a forage crop laid over every run, whose stand's year and lifetime it shows.
                    s.steps += "; every control drawn";
                    s.runsExpected = -1;
                    if (!periodWindow && dice.Chance(40)) {
                        s.steps += " on Grass.CRO";
                        x.CropButton.Click();
                        PickCrop("Grass.CRO");
                        x.SelectFileButton.Click();
                    }
                    test::DrawReachable(x, dice, {});
                    // A growing period changed hides the simulation and calendar pages until it is accepted:
                    // then the person goes on there.
                    if (x.GroupBoxAdjustGrow.Visible) {
                        x.BitBtnAdjustGrow.Click();
                        std::set<std::string> growing;
                        for (const ui::Control* c : test::InputControls(x))
                            if (test::detail::PathOf(*c).find("TabSheetGrow") != std::string::npos)
                                growing.insert(c->Name);
                        test::DrawReachable(x, dice, growing);
                    }
                    for (size_t i = 0; i < runs; ++i)
                        s.changed.insert(i);
                    s.refusalAllowed = true;
                    growing = x.GroupBoxAdjustGrow.Visible;
                }
                if (growing) x.BitBtnAdjustGrow.Click();
                if (dice.Chance(50) && test::Reachable(x.RadioSim1Date)) {
                    int d = 0, m = 0, y = 0;
                    const int from = x.FirstCropDay - dice.Int(0, 45);
                    DayNumberToDate(from, d, m, y);
                    // A day before the crop's year, which on a typical year has no date: 1 January.
                    const int sowingYear = Year(x.FirstCropDay);
                    if (from < DateToDayNumber(1, 1, sowingYear)) d = 1, m = 1;
                    d = std::min(d, 28);
                    s.steps += "; run 1 simulated from " + std::to_string(d) + "/" + std::to_string(m);
                    ASSERT_TRUE(x.RadioSim1Date.Click());
                    ASSERT_TRUE(x.ComboSim1Month.Pick(m - 1));
                    ASSERT_TRUE(x.ComboSim1Day.Pick(d - 1));
                    s.changed.insert(0);
                } else if (dice.Chance(30) && test::Reachable(x.RadioSim1Cycle)) {
                    s.steps += "; run 1 simulated from its sowing";
                    ASSERT_TRUE(x.RadioSim1Cycle.Click());
                    s.changed.insert(0);
                }
                if (x.NrRuns > 1 && dice.Chance(35)) {
                    ui::RadioButton* next[] = {&x.RadioSimiCycle, &x.RadioSimiLink, &x.RadioSimiDate};
                    const int choice = dice.Int(0, 2);
                    if (test::Reachable(*next[choice])) {
                        const char* names[] = {"on their growing periods", "linked", "on a date"};
                        s.steps += std::string("; next runs ") + names[choice];
                        ASSERT_TRUE(next[choice]->Click());
                        for (size_t i = 1; i < static_cast<size_t>(x.NrRuns); ++i)
                            s.changed.insert(i);
                        s.refusalAllowed = true;
                    }
                }
                // Growing periods refused stay waiting for another choice, the runs' grids as they were.
                for (int r = 1; r <= x.NrRuns && !x.GroupBoxAdjustGrow.Visible; ++r) {
                    std::array<int, 4> p{};
                    ReadGridPeriod(x.StringGridSimCalendarY, r, p[0], p[1]);
                    ReadGridPeriod(x.StringGridCropCalendarY, r, p[2], p[3]);
                    // Whatever the window shows, saved or not, ends on or after its first day.
                    EXPECT_LE(p[0], p[1])
                        << "run " << r << " shown simulated from " << p[0] << " to " << p[1];
                    EXPECT_LE(p[2], p[3]) << "run " << r << " shown growing from " << p[2] << " to " << p[3];
                    s.shown.push_back(p);
                }
                s.saved = x.BitBtnAccept.Enabled && x.DayNumbersChanged();
                if (s.saved) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
                if (x.Showing()) {
                    s.refused = true;
                    s.saved = false;
                    // Cancel asks about changes that could be saved: a refused save, or the growing
                    // periods waiting to be accepted.
                    if (x.BitBtnAccept.Enabled || x.GroupBoxAdjustGrow.Visible)
                        test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
                    x.BitBtnCancel.Click();
                }
            });
            ASSERT_TRUE((periodWindow ? w->UpdateButtonSim : w->UpdateButtonCCC).Click())
                << testing::PrintToString(user.MessageTexts());
            // The update window's own controls: the runs shown, each kind's file given to every run, the
            // calendar; the description typed.
            const bool drawUpdate = dice.Chance(30);
            if (drawUpdate) {
                s.steps += "; update window drawn";
                test::DrawReachable(*w, dice, {"EditDescription"});
                ASSERT_TRUE(test::Reachable(w->EditDescription));
                test::TypeOver(w->EditDescription, "Seasons drawn " + std::to_string(seed));
                for (size_t i = 0; i < runs; ++i)
                    s.changed.insert(i);
                s.refusalAllowed = true;
            }
            if (s.saved || drawUpdate) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            w->MainButton.Click();
        });
        OpenUpdateProject("PRM");
        EXPECT_FALSE(w->Showing());
        const SharedStateSnapshot reached;
        SCOPED_TRACE(s.steps);
        EXPECT_TRUE(NoBrokenConversion(user.MessageTexts()));

        if (s.refused) {
            EXPECT_TRUE(s.refusalAllowed) << "refused: " << testing::PrintToString(user.MessageTexts());
            EXPECT_EQ(RunTexts(), textBefore);
        }
        const std::vector<SavedRun> after = Saved();
        const std::vector<std::string> text = RunTexts();
        // No run is cut but by a choice that says so: the runs typed, or those held.
        if (s.runsExpected > 0)
            EXPECT_EQ(static_cast<int>(after.size()), s.saved ? s.runsExpected : static_cast<int>(runs));
        if (s.saved) {
            ASSERT_EQ(after.size(), s.shown.size());
            for (size_t r = 0; r < after.size(); ++r)
                EXPECT_EQ((std::array<int, 4>{after[r].FirstSimDay, after[r].LastSimDay,
                                              after[r].FirstCropDay, after[r].LastCropDay}),
                          s.shown[r])
                    << "run " << r + 1 << " is not saved as the window showed it";
        }
        const ProjectContents saved = ReadProjectFile(DataPath + "Wageningen.PRM");
        for (size_t r = 0; r < after.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            const SavedRun& a = after[r];
            EXPECT_LE(a.FirstSimDay, a.FirstCropDay);
            EXPECT_LE(a.FirstCropDay, a.LastCropDay);
            EXPECT_LE(a.LastCropDay, a.LastSimDay);
            EXPECT_TRUE(WithinClimate(saved.Runs[r][EntryClimate].Name == "MeanYear.CLI", a.FirstSimDay,
                                      a.LastSimDay, a.FirstCropDay, a.LastCropDay))
                << testing::PrintToString(before) << "\n"
                << testing::PrintToString(after);
            if (r < textBefore.size() && !s.changed.count(r))
                EXPECT_EQ(text[r], textBefore[r]) << "a run the user did not change";
            // A run keeps the climate it names, unless a climate was chosen for every run.
            if (r < textBefore.size()) {
                const std::string climate =
                    *g.runs[r].Climate ? std::string(g.runs[r].Climate) : "Wageningen";
                EXPECT_EQ(saved.Runs[r][EntryClimate].Name, climate + ".CLI");
            }
            // The loader gives the run the days the file holds.
            ASSERT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r) + 1));
            EXPECT_EQ((std::array<int, 4>{Simulation.FirstSimDay, Simulation.LastSimDay, Crop.FirstCropDay,
                                          Crop.LastCropDay}),
                      (std::array<int, 4>{a.FirstSimDay, a.LastSimDay, a.FirstCropDay, a.LastCropDay}));
        }
        // The state the windows leave is the one loading the project gives.
        const SharedStateSnapshot left = reached;
        LoadProjectOrThrow(DataPath + "Wageningen.PRM");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), left)) << "the state the windows left";
        // The project display shows each run on the climate it names, its dates with the run's own years.
        user.OnModal("ProjectCharMenu", [&](ui::Form&) {
            TProjectCharMenu& d = *ProjectCharMenu;
            for (size_t r = 0; r < after.size(); ++r) {
                if (r > 0) d.SpinButton1.ClickUp();
                EXPECT_EQ(rt::Trim(d.LabelClimFile.Caption()), saved.Runs[r][EntryClimate].Name)
                    << "run " << r + 1;
            }
            test::DrawReachable(d, dice, {});
            d.BitBtn2.Click();
        });
        OpenProjectCharMenu(ProjectCharView::ProjectInUse);
        // Every run runs its season.
        EXPECT_EQ(SeasonsRun(), static_cast<int>(after.size()));
        folder.CopyResource("DATA/Wageningen.PRM");
    }
    // Single-run projects, at times of a winter crop, whose run 1 ends on a date of its own (past 31 December
    // for the winter crop) or with its growing period: the exchange or period window worked, at times with
    // every control drawn, then run 1's end set. The run is saved as the window showed it, within its climate
    // and holding its growing period; the loader gives the state the windows leave, and the run runs its
    // season.
    for (unsigned seed : test::RoundTripSeeds(60)) {
        test::Dice dice(seed);
        const bool typical = dice.Chance(30);
        const int first =
            DateToDayNumber(dice.Int(1, 28), dice.Int(3, 7), typical ? 1901 : dice.Int(1992, 1998));
        RunSpec run{"Generic.CRO", 1, first, first + 124, typical ? "MeanYear" : ""};
        // Every third seed a winter crop sown on 1 October, whose end of simulation lies past 31 December.
        const bool winter = seed % 3 == 0;
        if (winter) {
            run.Crop = "Winter.CRO";
            run.FirstDay = DateToDayNumber(1, 10, Year(first));
            run.LastDay = run.FirstDay + 239;
        }
        run.FirstSimDay = run.FirstDay - dice.Int(0, 40);
        run.LastSimDay = run.LastDay + dice.Int(0, 30);
        WriteAsTheProgramWrites({run});
        SingleRun();
        // Opened as the file selection opens it, without the multiple-run project it was taken from.
        LoadProjectOrThrow(DataPath + "Single.PRO");
        const SavedRun before = Saved().at(0);
        const bool periodWindow = dice.Chance(50);
        std::string steps = std::string(winter ? "a single run of a winter crop" : "a single run") +
                            (typical ? " on a typical year" : " on the station") +
                            (periodWindow ? "; period window" : "; exchange window");
        SCOPED_TRACE(test::RoundTripCase("single-run project windows", seed) + ": " + steps);
        std::array<int, 4> shown{};
        bool saved = false, refused = false, everyControl = false;
        user.AllowMessages();
        user.ForgetMessages();
        user.OnModal("UpdateProjectForm", [&](ui::Form&) {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            user.OnModal("UpdateCCCform", [&](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                if (dice.Chance(50)) {
                    steps += "; every control drawn";
                    everyControl = true;
                    test::DrawReachable(x, dice, {});
                    if (x.GroupBoxAdjustGrow.Visible) {
                        x.BitBtnAdjustGrow.Click();
                        std::set<std::string> growing;
                        for (const ui::Control* c : test::InputControls(x))
                            if (test::detail::PathOf(*c).find("TabSheetGrow") != std::string::npos)
                                growing.insert(c->Name);
                        test::DrawReachable(x, dice, growing);
                    }
                }
                if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
                // Run 1's end: on a date after the crop's (at times in the next year), or with its crop.
                // Controls drawn may leave no growing period in the calendar: then there is no end to set.
                if (dice.Chance(60) && x.NrRuns >= 1 && test::Reachable(x.RadioSim1endDate)) {
                    int cropFirst = 0, cropLast = 0, d = 0, m = 0, y = 0;
                    ReadGridPeriod(x.StringGridCropCalendarY, 1, cropFirst, cropLast);
                    DayNumberToDate(cropLast + dice.Int(0, 60), d, m, y);
                    d = std::min(d, 28);
                    steps += "; run 1 ends on " + std::to_string(d) + "/" + std::to_string(m);
                    ASSERT_TRUE(x.RadioSim1endDate.Click());
                    if (test::Reachable(x.EditSim1endYear)) {
                        steps += "/" + std::to_string(y);
                        test::TypeInto(x.EditSim1endYear, std::to_string(y));
                    }
                    ASSERT_TRUE(x.ComboSim1endMonth.Pick(m - 1));
                    ASSERT_TRUE(x.ComboSim1endDay.Pick(d - 1));
                    // An end not before maturity, within the run's days, is the one shown, in the year it was
                    // chosen in. On a typical year those are the crop's first year, or a year and the crop's
                    // cycle when the crop crosses the end of that year.
                    const int chosen = DateToDayNumber(d, m, y);
                    const int yearStart = DateToDayNumber(1, 1, Year(cropFirst));
                    const int lastOfRun = !typical ? DateToDayNumber(31, 12, 1999)
                                          : cropLast > DateToDayNumber(31, 12, Year(cropFirst))
                                              ? yearStart + 365 + cropLast - cropFirst
                                              : DateToDayNumber(31, 12, Year(cropFirst));
                    if (chosen >= cropLast && chosen <= lastOfRun) {
                        int simFirst = 0, simLast = 0;
                        ReadGridPeriod(x.StringGridSimCalendarY, 1, simFirst, simLast);
                        EXPECT_EQ(simLast, chosen) << "run 1's end is not the day chosen";
                    }
                } else if (dice.Chance(50) && test::Reachable(x.RadioSim1Maturity)) {
                    steps += "; run 1 ends with its crop";
                    ASSERT_TRUE(x.RadioSim1Maturity.Click());
                }
                if (x.NrRuns >= 1) {
                    ReadGridPeriod(x.StringGridSimCalendarY, 1, shown[0], shown[1]);
                    ReadGridPeriod(x.StringGridCropCalendarY, 1, shown[2], shown[3]);
                }
                saved = x.BitBtnAccept.Enabled && x.DayNumbersChanged();
                if (saved) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
                if (x.Showing()) {
                    refused = true;
                    saved = false;
                    // Cancel asks about changes that could be saved: a refused save, or the growing
                    // periods waiting to be accepted.
                    if (x.BitBtnAccept.Enabled || x.GroupBoxAdjustGrow.Visible)
                        test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
                    x.BitBtnCancel.Click();
                }
            });
            ASSERT_TRUE((periodWindow ? w->UpdateButtonSim : w->UpdateButtonCCC).Click())
                << testing::PrintToString(user.MessageTexts());
            // A period window cancelled leaves nothing to save.
            if (saved || (everyControl && !refused)) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            w->MainButton.Click();
        });
        OpenUpdateProject("PRO");
        EXPECT_FALSE(w->Showing());
        const SharedStateSnapshot reached;
        SCOPED_TRACE(steps);
        EXPECT_TRUE(NoBrokenConversion(user.MessageTexts()));
        if (refused) EXPECT_TRUE(everyControl) << "refused: " << testing::PrintToString(user.MessageTexts());
        const SavedRun a = Saved().at(0);
        if (saved)
            EXPECT_EQ((std::array<int, 4>{a.FirstSimDay, a.LastSimDay, a.FirstCropDay, a.LastCropDay}), shown)
                << "not saved as the window showed it";
        else if (!everyControl)
            EXPECT_EQ(a, before);
        EXPECT_LE(a.FirstSimDay, a.FirstCropDay);
        EXPECT_LE(a.FirstCropDay, a.LastCropDay);
        EXPECT_LE(a.LastCropDay, a.LastSimDay);
        EXPECT_TRUE(WithinClimate(typical, a.FirstSimDay, a.LastSimDay, a.FirstCropDay, a.LastCropDay));
        ASSERT_NO_THROW(LoadProjectRun(DataPath + "Single.PRO", 1));
        EXPECT_EQ((std::array<int, 4>{Simulation.FirstSimDay, Simulation.LastSimDay, Crop.FirstCropDay,
                                      Crop.LastCropDay}),
                  (std::array<int, 4>{a.FirstSimDay, a.LastSimDay, a.FirstCropDay, a.LastCropDay}));
        const SharedStateSnapshot left = reached;
        LoadProjectOrThrow(DataPath + "Single.PRO");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), left)) << "the state the windows left";
        EXPECT_EQ(SeasonsRun("Single.PRO"), 1);
        folder.CopyResource("DATA/Wageningen.PRM");
    }
    std::vector<test::NotDrawn> left = {
        {"FileExtEdit", "hidden: the update window names the project's kind"},
        {"CheckBoxSim", "hidden: the update window names the page to open on"},
        {"CheckBoxKeep", "hidden: the update window hands over and takes back the choice of the soil water"},
        {"EditYearUndef", "hidden: holds the year of the next runs' date"}};
    EXPECT_TRUE(test::EveryControlDrawn(*UpdateCCCform, drawn, left));
    EXPECT_TRUE(test::EveryControlDrawn(
        *UpdateProjectForm, drawn,
        {{"FileExtEdit", "hidden: the caller names the project's kind"},
         {"CheckSoil", "never enabled: the soil goes into every run that shares it"}}));
    EXPECT_TRUE(test::EveryControlDrawn(
        *ProjectCharMenu, drawn,
        {{"EditTypeProject", "hidden: the caller names the project's kind"},
         {"CheckBoxPrelimView", "hidden: the caller says whether the display is a preview"}}));
}

// Mixed projects (a typical year beside station seasons, two stations in turn or year by year, a winter crop
// on the second station between two seasons of the first, three climates, at times a winter crop among the
// runs) worked step after step, each step a session of the update window with a run shown: runs added by the
// number typed, a climate chosen for every run, run 1's crop year stepped on or back, an end moved (run 1's
// past its crop's where the period window offers it, a project left with one run; else how the next runs
// start, which moves the ends before them), the shown run's own crop chosen. After a step the project
// saved holds every run within its own climate's days and as the window showed it, no run is cut without a
// question, and the state is the loader's; a step refused, by the exchange window or by the save, leaves
// the file's bytes and the state as they were before it. A change reaches every run it concerns, whatever
// the run's climate: a climate or crop chosen is every run's, a crop year moves every run of a dated climate
// with run 1, and the next runs set on a date start on it after the run before.
TEST_F(ProjectWindowsRoundTrip, MixedProjectsKeepEveryRunOnItsOwnClimateStepByStep) {
    const auto typicalYear = [](const std::string& climate) {
        return climate == "MeanYear.CLI" || climate == "MeanCopy.CLI";
    };
    // The days a run may lie on: the station's series, or a typical year's days from 1901 on, one year and
    // the crop's cycle at most.
    const auto withinOwnClimate = [](bool typical, const SavedRun& a) -> testing::AssertionResult {
        const bool within = typical ? a.FirstSimDay >= DateToDayNumber(1, 1, 1901) &&
                                          a.LastSimDay - a.FirstSimDay <= 365 + a.LastCropDay - a.FirstCropDay
                                    : a.FirstSimDay >= DateToDayNumber(1, 1, 1992) &&
                                          a.LastSimDay <= DateToDayNumber(31, 12, 1999);
        if (within && a.FirstSimDay <= a.FirstCropDay && a.FirstCropDay <= a.LastCropDay &&
            a.LastCropDay <= a.LastSimDay)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << a << " is not within its own climate ("
                                           << (typical ? "a typical year" : "the station's 1992-1999") << ")";
    };
    const char* const stepNames[] = {"runs added", "a climate chosen", "crop year stepped", "an end moved",
                                     "the shown run's crop chosen"};
    const auto dated = [&typicalYear](const std::string& climate) { return !typicalYear(climate); };
    // Twenty-four seeds give each kind of project four sessions and reach a typical year chosen over the
    // station's linked years; run a hundred or more where a change touches these windows.
    for (unsigned seed : test::RoundTripSeeds(24)) {
        test::Dice dice(seed);
        std::vector<RunSpec> runs;
        std::string name;
        switch (dice.Turn(6)) {
        case 0:
            runs = StationBesideTypicalYear();
            name = "a typical year, then the station's 1992 and 1993";
            break;
        case 1:
            runs = TwoStationsInTurn();
            name = "two stations in turn";
            break;
        case 2:
            for (const auto& [year, climate] :
                 {std::pair{1994, ""}, std::pair{1901, "MeanYear"}, std::pair{1995, "Hoorn"}})
                runs.push_back({"Generic.CRO", 1, DateToDayNumber(1, 5, year),
                                DateToDayNumber(1, 5, year) + 124, climate});
            name = "the station's 1994, a typical year, the second station's 1995";
            break;
        case 4:
            for (int year : {1992, 1993, 1994, 1995})
                runs.push_back({"Generic.CRO", 1, DateToDayNumber(1, 5, year),
                                DateToDayNumber(1, 5, year) + 124, year % 2 == 0 ? "" : "Hoorn"});
            name = "two stations year by year";
            break;
        case 5:
            runs = {{"Generic.CRO", 1, DateToDayNumber(1, 5, 1992), DateToDayNumber(1, 5, 1992) + 124},
                    {"Winter.CRO", 1, DateToDayNumber(15, 10, 1993), DateToDayNumber(15, 10, 1993) + 239,
                     "Hoorn"},
                    {"Generic.CRO", 1, DateToDayNumber(1, 7, 1994), DateToDayNumber(1, 7, 1994) + 124}};
            name = "a winter crop on the second station between two seasons of the first";
            break;
        default:
            // The station's whole years, then a typical year.
            for (int year : {1992, 1993, 1901}) {
                RunSpec r{"Generic.CRO", 1, DateToDayNumber(1, 5, year), DateToDayNumber(1, 5, year) + 124,
                          year == 1901 ? "MeanYear" : ""};
                r.FirstSimDay = DateToDayNumber(1, 1, year);
                r.LastSimDay = DateToDayNumber(31, 12, year);
                runs.push_back(r);
            }
            name = "the station's whole 1992 and 1993, then a typical year";
            break;
        }
        // A winter crop sown on 1 October in a run whose climate holds no later run before its harvest.
        if (dice.Chance(50)) {
            const size_t k = static_cast<size_t>(dice.Int(0, static_cast<int>(runs.size()) - 1));
            RunSpec winter = runs[k];
            winter.Crop = "Winter.CRO";
            winter.FirstDay = DateToDayNumber(1, 10, Year(runs[k].FirstDay));
            winter.LastDay = winter.FirstDay + 239;
            winter.FirstSimDay = winter.LastSimDay = 0;
            bool fits = true;
            for (size_t i = k + 1; i < runs.size(); ++i)
                if (std::string(runs[i].Climate) == winter.Climate && runs[i].FirstDay <= winter.LastDay)
                    fits = false;
            if (fits) {
                runs[k] = winter;
                name += ", a winter crop in run " + std::to_string(k + 1);
            }
        }
        folder.CopyResource("DATA/Wageningen.PRM");
        WriteAsTheProgramWrites(runs);
        // Opened as the file selection opens it: a refused step must leave this state.
        LoadProjectOrThrow(DataPath + "Wageningen.PRM");
        SCOPED_TRACE(test::RoundTripCase("mixed project steps", seed) + ": " + name);
        std::string steps;
        const int stepCount = dice.Int(2, 3);
        for (int n = 0; n < stepCount; ++n) {
            const int step = dice.Int(0, 4);
            const std::string fileBefore = folder.Read("DATA/Wageningen.PRM");
            const std::vector<SavedRun> savedBefore = Saved();
            const ProjectContents contentsBefore = ReadProjectFile(DataPath + "Wageningen.PRM");
            // What the step asks of every run: the file chosen for every run, the next runs' date.
            std::string climateChosen, cropChosen;
            int nextDay = 0, nextMonth = 0;
            const SharedStateSnapshot stateBefore;
            const size_t runsBefore = Saved().size();
            const int shownRun = dice.Int(1, static_cast<int>(runsBefore));
            steps += std::string(steps.empty() ? "" : "; then ") + stepNames[step] + " with run " +
                     std::to_string(shownRun) + " shown";
            std::vector<std::string> questions;
            // The next question, if the click asks one, is answered; a question not asked is forgotten.
            const auto answering = [&](bool yes, const std::function<void()>& click) {
                for (int q = 0; q < 2; ++q)
                    user.OnModal("ConfirmForm", [&questions, yes](ui::Form& f) {
                        auto& c = static_cast<TConfirmForm&>(f);
                        questions.push_back(c.LabelQuestion.Caption());
                        (yes ? c.BitBtnYes : c.BitBtnNo).Click();
                    });
                click();
                user.DropScripts("ConfirmForm");
            };
            const auto answeringYes = [&](const std::function<void()>& click) { answering(true, click); };
            // Cancel after a refusal asks whether to keep what could still be saved: nothing is kept.
            const auto cancelling = [&](ui::Button& cancel) { answering(false, [&] { cancel.Click(); }); };
            size_t runsExpected = runsBefore;
            bool refusedInWindow = false, refusedSave = false, accepted = false;
            std::vector<std::array<int, 4>> shown;
            user.AllowMessages();
            user.ForgetMessages();
            user.OnModal("UpdateProjectForm", [&](ui::Form&) {
                ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
                for (int r = 1; r < shownRun; ++r)
                    w->SpinRuni.ClickUp();
                user.OnModal("UpdateCCCform", [&](ui::Form& f) {
                    auto& x = static_cast<TUpdateCCCform&>(f);
                    if (step == 0) {
                        const int typed = x.NrRuns + dice.Int(1, 2);
                        runsExpected = static_cast<size_t>(typed);
                        steps += " (" + std::to_string(typed) + " typed)";
                        x.EditNrRuns.SelectAll();
                        test::TypeInto(x.EditNrRuns, std::to_string(typed));
                    } else if (step == 1) {
                        const std::string climates[] = {"Wageningen.CLI", "Hoorn.CLI", "Other.CLI",
                                                        "MeanYear.CLI", "MeanCopy.CLI"};
                        const std::string climate = climates[dice.Int(0, 4)];
                        climateChosen = climate;
                        steps += " (" + climate + ")";
                        answeringYes([&] { PickClimate(x, climate); });
                    } else if (step == 2 && test::Reachable(x.SpinButtonCropYear)) {
                        const bool on = dice.Chance(50);
                        steps += on ? " (on)" : " (back)";
                        on ? x.SpinButtonCropYear.ClickUp() : x.SpinButtonCropYear.ClickDown();
                    } else if (step == 3 && test::Reachable(x.RadioSim1endDate)) {
                        int cropFirst = 0, cropLast = 0, d = 0, m = 0, y = 0;
                        ReadGridPeriod(x.StringGridCropCalendarY, 1, cropFirst, cropLast);
                        DayNumberToDate(cropLast + dice.Int(0, 150), d, m, y);
                        d = std::min(d, 28);
                        steps += " (" + std::to_string(d) + "/" + std::to_string(m);
                        ASSERT_TRUE(x.RadioSim1endDate.Click());
                        if (test::Reachable(x.EditSim1endYear)) {
                            steps += "/" + std::to_string(y);
                            test::TypeInto(x.EditSim1endYear, std::to_string(y));
                        }
                        steps += ")";
                        ASSERT_TRUE(x.ComboSim1endMonth.Pick(m - 1));
                        ASSERT_TRUE(x.ComboSim1endDay.Pick(d - 1));
                    } else if (step == 3) {
                        // Several runs end where the next one starts: how they start is what moves them.
                        ui::RadioButton* next[] = {&x.RadioSimiCycle, &x.RadioSimiLink, &x.RadioSimiDate};
                        const char* names[] = {" (next runs on their growing periods)", " (next runs linked)",
                                               " (next runs on a date)"};
                        const int choice = dice.Int(0, 2);
                        if (test::Reachable(*next[choice])) {
                            steps += names[choice];
                            ASSERT_TRUE(next[choice]->Click());
                            if (choice == 2) {
                                nextDay = dice.Int(1, 28);
                                nextMonth = dice.Int(1, 4);
                                steps += " " + std::to_string(nextDay) + "/" + std::to_string(nextMonth);
                                ASSERT_TRUE(x.ComboSimiMonth.Pick(nextMonth - 1));
                                ASSERT_TRUE(x.ComboSimiDay.Pick(nextDay - 1));
                                // Without years of run 1's climate a date after run 1's sowing is its sowing.
                                nextDay = x.ComboSimiDay.ItemIndex() + 1;
                                nextMonth = x.ComboSimiMonth.ItemIndex() + 1;
                            }
                        }
                    } else if (step == 4) {
                        cropChosen = savedBefore.at(static_cast<size_t>(shownRun) - 1).Crop;
                        steps += " (" + cropChosen + ")";
                        x.CropButton.Click();
                        PickCrop(cropChosen);
                        x.SelectFileButton.Click();
                    }
                    if (x.GroupBoxAdjustGrow.Visible) answeringYes([&] { x.BitBtnAdjustGrow.Click(); });
                    for (int r = 1; r <= x.NrRuns; ++r) {
                        std::array<int, 4> p{};
                        ReadGridPeriod(x.StringGridSimCalendarY, r, p[0], p[1]);
                        ReadGridPeriod(x.StringGridCropCalendarY, r, p[2], p[3]);
                        shown.push_back(p);
                    }
                    answeringYes([&] { x.BitBtnAccept.Click(); });
                    accepted = !x.Showing();
                    if (!accepted) {
                        refusedInWindow = true;
                        cancelling(x.BitBtnCancel);
                    }
                });
                ASSERT_TRUE((step == 3 ? w->UpdateButtonSim : w->UpdateButtonCCC).Click())
                    << testing::PrintToString(user.MessageTexts());
                answeringYes([&] { w->MainButton.Click(); });
                if (w->Showing()) {
                    refusedSave = true;
                    cancelling(w->CancelButton);
                }
            });
            OpenUpdateProject("PRM");
            ASSERT_FALSE(w->Showing());
            const SharedStateSnapshot reached;
            SCOPED_TRACE(steps);
            EXPECT_TRUE(NoBrokenConversion(user.MessageTexts()));
            const std::string file = folder.Read("DATA/Wageningen.PRM");
            // A file chosen for every run, said nothing against, is every run's.
            const bool said = !user.MessageTexts().empty();
            if (!refusedInWindow && !refusedSave && !said && (!climateChosen.empty() || !cropChosen.empty()))
                for (const ProjectRunBlock& b : ReadProjectFile(DataPath + "Wageningen.PRM").Runs) {
                    if (!climateChosen.empty()) EXPECT_EQ(b[EntryClimate].Name, climateChosen);
                    if (!cropChosen.empty()) EXPECT_EQ(b[EntryCrop].Name, cropChosen);
                }
            if (refusedInWindow || refusedSave || file == fileBefore) {
                // Refused or unchanged: all or nothing.
                EXPECT_EQ(file, fileBefore)
                    << "a refused step wrote the project: " << testing::PrintToString(user.MessageTexts());
                EXPECT_TRUE(test::StatesEqual(reached, stateBefore)) << "the state a refused step left";
                continue;
            }
            const std::vector<SavedRun> after = Saved();
            const ProjectContents saved = ReadProjectFile(DataPath + "Wageningen.PRM");
            if (after.size() != runsExpected)
                EXPECT_FALSE(questions.empty())
                    << after.size() << " runs saved, not " << runsExpected << ", without a question";
            for (size_t r = 0; r < after.size(); ++r) {
                SCOPED_TRACE("run " + std::to_string(r + 1));
                EXPECT_TRUE(withinOwnClimate(typicalYear(saved.Runs[r][EntryClimate].Name), after[r]))
                    << saved.Runs[r][EntryClimate].Name;
                if (accepted && shown.size() == after.size())
                    EXPECT_EQ((std::array<int, 4>{after[r].FirstSimDay, after[r].LastSimDay,
                                                  after[r].FirstCropDay, after[r].LastCropDay}),
                              shown[r])
                        << "not saved as the window showed it";
                ASSERT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r) + 1));
                EXPECT_EQ((std::array<int, 4>{Simulation.FirstSimDay, Simulation.LastSimDay,
                                              Crop.FirstCropDay, Crop.LastCropDay}),
                          (std::array<int, 4>{after[r].FirstSimDay, after[r].LastSimDay,
                                              after[r].FirstCropDay, after[r].LastCropDay}));
            }
            // A crop year moves every run of a dated climate by the years run 1 moved, whichever station; a
            // typical year's run keeps its year.
            const bool run1Dated = dated(contentsBefore.Runs[0][EntryClimate].Name);
            if (step == 2 && run1Dated && accepted && after.size() == savedBefore.size()) {
                const int years = Year(after[0].FirstCropDay) - Year(savedBefore[0].FirstCropDay);
                for (size_t r = 1; r < after.size(); ++r)
                    EXPECT_EQ(Year(after[r].FirstCropDay) - Year(savedBefore[r].FirstCropDay),
                              dated(contentsBefore.Runs[r][EntryClimate].Name) ? years : 0)
                        << "run " << r + 1 << " on " << contentsBefore.Runs[r][EntryClimate].Name;
            }
            // The next runs on a date start on the first such date after the run before ends (on a typical
            // year within the year before their sowing, on a station within its days), at the latest on their
            // sowing; a run sown before the run before ends keeps its start. A run whose run before lies on
            // another climate starts after every earlier run on its own climate too, and no more than a year
            // before its sowing; one that an earlier run on its climate ends after keeps its start.
            if (nextMonth != 0 && accepted)
                for (size_t r = 1; r < after.size(); ++r) {
                    if (after[r - 1].LastSimDay >= after[r].FirstCropDay) continue;
                    const std::string& climate = saved.Runs[r][EntryClimate].Name;
                    const int earliest =
                        typicalYear(climate) ? after[r].FirstCropDay - 365 : DateToDayNumber(1, 1, 1992);
                    int before = std::max(after[r - 1].LastSimDay, earliest - 1);
                    if (saved.Runs[r - 1][EntryClimate].Name != climate) {
                        int ownEnds = before;
                        for (size_t j = 0; j < r; ++j)
                            if (saved.Runs[j][EntryClimate].Name == climate)
                                ownEnds = std::max(ownEnds, after[j].LastSimDay);
                        if (ownEnds >= after[r].FirstCropDay) continue;
                        before = std::max({before, ownEnds, after[r].FirstCropDay - 366});
                    }
                    int start = DateToDayNumber(nextDay, nextMonth, Year(before));
                    if (start <= before) start = DateToDayNumber(nextDay, nextMonth, Year(before) + 1);
                    EXPECT_EQ(after[r].FirstSimDay, std::min(start, after[r].FirstCropDay))
                        << "run " << r + 1 << " on " << saved.Runs[r][EntryClimate].Name;
                }
            LoadProjectOrThrow(DataPath + "Wageningen.PRM");
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), reached)) << "the state the windows left";
        }
        // What the steps left runs a season for every run.
        EXPECT_EQ(SeasonsRun(), static_cast<int>(Saved().size())) << steps;
    }
}

// The composer's sessions: a project of one run or of successive years composed on the example's climate or
// a typical year, with a crop of spring or of winter or a forage crop, an onset, a number of runs and the
// simulation periods chosen, at times every control of every page drawn, then created. Every run of the
// project written holds its growing period within its climate, and the project loads and holds the days the
// window showed; the state the composer leaves is the loader's, and every run runs its season. Across the
// sessions every control of the composer is drawn.
TEST_F(ProjectWindowsRoundTrip, EveryComposedProjectHoldsItsRunsAsShown) {
    TCreateProjMMenu* c = CreateProjMMenu;
    const auto pick = [this](const std::string& Name) {
        user.OnModal("SelectSimpleMenu", [Name](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            int row = -1;
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == Name) row = r;
            ASSERT_GT(row, 0) << Name;
            s.StringGrid1.SelectCell(0, row);
            s.OkButton.Click();
        });
    };
    std::string naming;
    bool namingPending = false;
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds(16)) {
        test::Dice dice(seed);
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        ProjectFile = ProjectFileFull = MultipleProjectFile = MultipleProjectFileFull = NoFileName;
        Simulation.IsMultipleRun = false;
        const bool successive = dice.Chance(60);
        const bool typical = dice.Chance(30);
        const std::string crops[] = {"Generic.CRO", "Generic.CRO", "Winter.CRO", "Grass.CRO"};
        const std::string crop = crops[dice.Int(0, 3)];
        const std::string name = "Composed" + std::to_string(seed);
        const std::string file = "DATA/" + name + (successive ? ".PRM" : ".PRO");
        std::string steps = std::string(successive ? "successive years" : "a single run") +
                            (typical ? " on a typical year" : " on the station") + ", " + crop;
        SCOPED_TRACE(test::RoundTripCase("composer", seed) + ": " + steps);
        std::vector<std::array<int, 4>> shown;
        bool created = false, everyControl = false;
        user.AllowMessages();
        user.ForgetMessages();
        test::OpenModal(
            user, *c,
            [successive] {
                OpenCreateProjMMenu(successive ? ProjectTypeSuccessiveYears : ProjectTypeSingleRun);
            },
            [&](TCreateProjMMenu& x) {
                if (typical) {
                    x.ClimButton.Click();
                    pick("MeanYear.CLI");
                    x.SelectClimButton.Click();
                }
                x.CropButton.Click();
                pick(crop);
                x.SelectCropButton.Click();
                const int month = dice.Int(0, 11), day = dice.Int(0, 27);
                steps += "; sown on " + std::to_string(day + 1) + "/" + std::to_string(month + 1);
                x.ComboCropMonth.Pick(month);
                x.ComboCropDay.Pick(day);
                if (successive && dice.Chance(60)) {
                    const int runs = dice.Int(1, 6);
                    steps += "; " + std::to_string(runs) + " runs typed";
                    x.EditNrRuns.Click();
                    x.EditNrRuns.SelectAll();
                    test::TypeInto(x.EditNrRuns, std::to_string(runs));
                }
                x.SimulationButton.Click();
                if (dice.Chance(40) && x.RadioSim1Date.CanUserAct()) {
                    int d = 0, m = 0, y = 0;
                    DayNumberToDate(x.FirstCropDay - dice.Int(0, 60), d, m, y);
                    steps +=
                        "; run 1 simulated from " + std::to_string(std::min(d, 28)) + "/" + std::to_string(m);
                    x.RadioSim1Date.Click();
                    x.ComboSim1Month.Pick(m - 1);
                    x.ComboSim1Day.Pick(std::min(d, 28) - 1);
                }
                if (successive && dice.Chance(50)) {
                    ui::RadioButton* next[] = {&x.RadioSimiCycle, &x.RadioSimiLink, &x.RadioSimiDate};
                    const char* names[] = {"on their growing periods", "linked", "on a date"};
                    const int choice = dice.Int(0, 2);
                    if (next[choice]->CanUserAct()) {
                        steps += std::string("; next runs ") + names[choice];
                        next[choice]->Click();
                    }
                }
                if (dice.Chance(60)) {
                    // Every control the person can reach, page by page as the buttons on the left show
                    // them, with the panels the pages open: the simulation sketches, the crop's growing
                    // periods, a forage crop's year and lifetime. A page's own controls come first: a tab
                    // of the pages leads where its button leads, so reaching another page leaves this one.
                    steps += "; every control drawn";
                    everyControl = true;
                    for (ui::Button* page : {&x.ClimButton, &x.CropButton, &x.SimulationButton, &x.IniButton,
                                             &x.CalendarButton}) {
                        page->Click();
                        for (ui::Button* panel :
                             {&x.PanelSimButton, &x.ButtonCropGP, &x.BitBtnModifyPerennials})
                            if (dice.Chance(70) && panel->CanUserAct()) panel->Click();
                        const ui::Control* shownPage = x.PageControlFileManagement.ActivePage();
                        std::set<std::string> elsewhere;
                        for (const ui::Control* control : test::InputControls(x)) {
                            const ui::Control* p = control;
                            while (p && p != shownPage)
                                p = p->Parent();
                            if (!p) elsewhere.insert(control->Name);
                        }
                        test::DrawReachable(x, dice, elsewhere);
                        if (x.GroupBoxPerennial.Visible)
                            (dice.Chance(70) ? x.ButtonAssign : x.ButtonCancelPer).Click();
                    }
                    test::DrawReachable(x, dice, {});
                }
                for (int r = 1; r <= x.NrRuns; ++r) {
                    std::array<int, 4> p{};
                    ReadGridPeriod(x.StringGridSimCalendarY, r, p[0], p[1]);
                    ReadGridPeriod(x.StringGridCropCalendarY, r, p[2], p[3]);
                    shown.push_back(p);
                }
                // A creation refused before the name is asked leaves this script to the next session, which
                // names its own project through `naming`.
                naming = name;
                // Without a run the composer refuses before the name is asked: no script is left over.
                if (!namingPending && x.NrRuns >= 1) {
                    namingPending = true;
                    user.OnModal("CopyMenu", [&naming, &namingPending](ui::Form& f) {
                        namingPending = false;
                        auto& copy = static_cast<TCopyMenu&>(f);
                        test::TypeOver(copy.EditNewName, naming);
                        test::TypeOver(copy.EditDescription, "A composed project");
                        copy.CopyButton.Click();
                    });
                }
                x.CreateButton.Click();
                created = !x.Showing();
                if (!created) x.CancelButton.Click();
            });
        SCOPED_TRACE(steps);
        EXPECT_TRUE(NoBrokenConversion(user.MessageTexts()));
        // The project created is the one loaded.
        const SharedStateSnapshot left;
        if (!created) {
            // Controls drawn at random may leave no run the climate holds: the window says so and stays.
            if (!everyControl)
                ADD_FAILURE() << "not created: " << testing::PrintToString(user.MessageTexts());
            continue;
        }
        ASSERT_TRUE(folder.Exists(file));
        const std::vector<RunDayNumbers> written =
            ReadProjectDayNumbers(folder.Path(file), static_cast<int>(shown.size()));
        ASSERT_EQ(written.size(), shown.size());
        for (size_t r = 0; r < written.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            const RunDayNumbers& a = written[r];
            EXPECT_EQ((std::array<int, 4>{a.FirstSimDay, a.LastSimDay, a.FirstCropDay, a.LastCropDay}),
                      shown[r])
                << "not written as the window showed it";
            EXPECT_LE(a.FirstSimDay, a.FirstCropDay);
            EXPECT_LE(a.FirstCropDay, a.LastCropDay);
            EXPECT_LE(a.LastCropDay, a.LastSimDay);
            EXPECT_TRUE(WithinClimate(typical, a.FirstSimDay, a.LastSimDay, a.FirstCropDay, a.LastCropDay));
            EXPECT_NO_THROW(LoadProjectRun(folder.Path(file), static_cast<int>(r) + 1));
        }
        LoadProjectOrThrow(folder.Path(file));
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), left)) << "the state the composer left";
        // Every run runs its season.
        EXPECT_EQ(SeasonsRun(name + (successive ? ".PRM" : ".PRO")), static_cast<int>(written.size()));
    }
    EXPECT_TRUE(
        test::EveryControlDrawn(*c, drawn,
                                {{"EditProjectType", "hidden: the caller names the project's kind"},
                                 {"EditYearUndef", "hidden: holds the year of the next runs' date"}}));
}

} // namespace

namespace {

using ownruns::RunSpec;
using ownruns::SavedRun;

class ClimateExchangedBeforeALink : public ownruns::ProjectOfRuns {
protected:
    // Where a link starts a run sown on Sowing after a run before that ends on Before, on a typical year
    // when Typical: the day after, and where that lies more than a year before the sowing, the day after that
    // day and month in the last year before the sowing (the weather is every year's); never after the sowing.
    static int LinkedStart(int Before, int Sowing, bool Typical) {
        int end = Before;
        if (Typical && end + 1 < Sowing - 365) {
            int d = 0, m = 0, y = 0;
            DayNumberToDate(Before, d, m, y);
            for (int year = Year(Sowing); end + 1 < Sowing - 365 || end >= Sowing; --year)
                end = DateToDayNumber(d, m, year);
        }
        return std::min(end + 1, Sowing);
    }
};

// Station rotations (a winter crop between two seasons of the generic crop, at times with a fallow, on
// whole years, or a sowing-date study over years) and the same on a typical year, their climate exchanged
// for the other kind (the station's for a typical year's, or back), then the next runs linked in the period
// window, or the soil water of the run before kept, or the next runs set on a date: every run starts where
// the choice puts it as it would on the station, run 1 laid on the new climate and the others in their own
// years: linked, the day after the run before ends (on a typical year that day and month before its sowing,
// never a year of fallow before the crop); on a date, the first such date after the run before ends, within
// the year before its sowing, every run moved. Every run loads on the days saved and runs its season.
TEST_F(ClimateExchangedBeforeALink, EveryRunStartsWhereTheChoiceGivesItOnTheClimateExchanged) {
    for (unsigned seed : test::RoundTripSeeds(12)) {
        test::Dice dice(seed);
        const auto sown = [](const char* crop, int day, int month, int year, int days) {
            const int first = DateToDayNumber(day, month, year);
            return RunSpec{crop, 1, first, first + days - 1};
        };
        std::vector<RunSpec> runs = {sown("Generic.CRO", 1, 5, 1992, 125),
                                     sown("Winter.CRO", 15, 10, 1992, 240),
                                     sown("Generic.CRO", 1, 5, 1994, 125)};
        std::string steps = "a station's rotation with a winter crop";
        if (dice.Chance(30)) {
            runs = SowingDates();
            steps = "a station's sowing dates over years";
        }
        const int around = dice.Int(0, 2);
        const char* arounds[] = {"", ", a month before and a fallow after", ", whole years"};
        steps += arounds[around];
        for (RunSpec& r : runs) {
            r.FirstSimDay = around == 0   ? r.FirstDay
                            : around == 1 ? r.FirstDay - 30
                                          : DateToDayNumber(1, 1, Year(r.FirstDay));
            r.LastSimDay = around == 0   ? r.LastDay
                           : around == 1 ? r.LastDay + 20
                                         : DateToDayNumber(31, 12, Year(r.LastDay));
        }
        for (size_t i = 1; i < runs.size(); ++i)
            if (runs[i].FirstSimDay <= runs[i - 1].LastSimDay) runs[i].FirstSimDay = runs[i].FirstDay;
        for (size_t i = 1; i < runs.size(); ++i)
            if (runs[i].FirstSimDay <= runs[i - 1].LastSimDay) runs[i - 1].LastSimDay = runs[i - 1].LastDay;
        const bool fromTypical = dice.Chance(30);
        if (fromTypical) {
            steps += ", on a typical year";
            for (RunSpec& r : runs) {
                for (int* day : {&r.FirstDay, &r.LastDay, &r.FirstSimDay, &r.LastSimDay})
                    *day = DateToDayNumber(1, 1, 1901) + (*day - DateToDayNumber(1, 1, 1992));
                r.Climate = "MeanYear";
            }
        }
        const int choice = dice.Int(0, 2);
        const char* choices[] = {"; next runs linked", "; soil water kept", "; next runs on 1 September"};
        steps +=
            std::string(fromTypical ? "; the station chosen" : "; a typical year chosen") + choices[choice];
        SCOPED_TRACE(test::RoundTripCase("climate exchanged before a link", seed) + ": " + steps);
        WriteAsTheProgramWrites(runs);
        user.AllowMessages();
        user.ForgetMessages();
        Exchange(1, true, [&](TUpdateCCCform& x) {
            PickClimate(x, fromTypical ? "Wageningen.CLI" : "MeanYear.CLI");
            if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
            EXPECT_FALSE(x.Showing());
        });
        const std::vector<SavedRun> exchanged = Saved();
        ASSERT_EQ(exchanged.size(), runs.size()) << testing::PrintToString(user.MessageTexts());
        Exchange(
            1, true,
            [&](TUpdateCCCform& x) {
                ui::RadioButton& radio = choice == 0   ? x.RadioSimiLink
                                         : choice == 1 ? x.RadioIniLink
                                                       : x.RadioSimiDate;
                ASSERT_TRUE(test::Reachable(radio));
                ASSERT_TRUE(radio.Click());
                if (choice == 2) {
                    ASSERT_TRUE(x.ComboSimiMonth.Pick(8));
                    ASSERT_TRUE(x.ComboSimiDay.Pick(0));
                    EXPECT_EQ(x.ComboSimiMonth.ItemIndex(), 8) << "the date the user picked is the one taken";
                }
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
                EXPECT_FALSE(x.Showing());
            },
            [] {}, &TUpdateProjectForm::UpdateButtonSim);
        const std::vector<SavedRun> after = Saved();
        ASSERT_EQ(after.size(), runs.size());
        const bool typical = !fromTypical;
        for (size_t r = 0; r < after.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            const SavedRun& a = after[r];
            EXPECT_EQ(a.FirstCropDay, exchanged[r].FirstCropDay) << a;
            EXPECT_LE(a.FirstSimDay, a.FirstCropDay) << a;
            if (r == 0) continue;
            const int before = after[r - 1].LastSimDay;
            if (choice < 2) {
                EXPECT_EQ(a.FirstSimDay, LinkedStart(before, a.FirstCropDay, typical)) << a;
            } else {
                const int from = typical ? std::max(before, a.FirstCropDay - 366) : before;
                int start = DateToDayNumber(1, 9, Year(from));
                if (start <= from) start = DateToDayNumber(1, 9, Year(from) + 1);
                EXPECT_EQ(a.FirstSimDay, std::min(start, a.FirstCropDay)) << a;
            }
            EXPECT_GE(a.FirstSimDay, a.FirstCropDay - 366) << "a year of fallow before the crop: " << a;
            ASSERT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r) + 1));
            EXPECT_EQ(Simulation.FirstSimDay, a.FirstSimDay);
            EXPECT_EQ(Simulation.LastSimDay, a.LastSimDay);
        }
        EXPECT_EQ(SeasonsRun(), static_cast<int>(after.size()));
        folder.CopyResource("DATA/Wageningen.PRM");
    }
}

// Generated projects (rotations, sowing dates over years or in one season, one crop every year from the
// station's first year or a later one, a single run, two stations in turn, station runs beside a typical
// year, projects on a typical year, at times a run without a climate) taken to a typical year, at times on
// through a second one with run 1's crop year stepped there, and to the station for every run, within one
// visit of the exchange window or across visits of the update window: no run is dropped and nothing asks a
// count change; the runs that lay on the station before any run off it keep their growing periods, and
// within one visit a project that opened on the station comes back as it was, whatever its design (one crop
// taken to the station from another climate may come back with the more seasons it holds). Every run lies
// on the station; the state loaded for each run is the file's, and every run runs its season.
TEST_F(ProjectWindowsRoundTrip, AClimateTakenToATypicalYearAndBackKeepsEveryRunsSeason) {
    for (unsigned seed : test::RoundTripSeeds(40)) {
        test::Dice dice(seed);
        Generated g = Generate(dice);
        // One crop over successive years from a later year than the station's first.
        if (g.oneCropEveryYear && dice.Chance(50)) {
            const int years = dice.Int(1, 3);
            g.name += ", from " + std::to_string(1992 + years);
            for (RunSpec& r : g.runs)
                for (int* day : {&r.FirstDay, &r.LastDay, &r.FirstSimDay, &r.LastSimDay})
                    *day = MovedByYears(*day, years);
        }
        // A run of a project on the station without a climate, from 1901.
        const bool onTypicalYear = std::all_of(g.runs.begin(), g.runs.end(), [](const RunSpec& r) {
            return std::string(r.Climate) == "MeanYear";
        });
        if (g.runs.size() > 1 && !onTypicalYear && dice.Chance(30)) {
            RunSpec& r = g.runs[static_cast<size_t>(dice.Int(0, static_cast<int>(g.runs.size()) - 1))];
            const int years = 1901 - Year(std::min(r.FirstDay, r.FirstSimDay));
            for (int* day : {&r.FirstDay, &r.LastDay, &r.FirstSimDay, &r.LastSimDay})
                *day = MovedByYears(*day, years);
            r.Climate = NoFileName;
            g.name += ", a run without a climate";
        }
        // Runs off the station as written (of a typical year, without a climate) are placed anew: the runs
        // that lay on it before any of them keep their days.
        size_t onStation = 0;
        while (onStation < g.runs.size() && *g.runs[onStation].Climate == '\0')
            ++onStation;
        const bool allOnStation = onStation == g.runs.size();
        folder.CopyResource("DATA/Wageningen.PRM");
        WriteAsTheProgramWrites(g.runs);
        const std::vector<SavedRun> before = Saved();
        const bool oneVisit = dice.Chance(50);
        std::vector<std::string> typical = {"MeanYear.CLI"};
        if (dice.Chance(40)) typical.push_back("MeanCopy.CLI");
        // Each visit shows a run (run 1 mostly); between visits the project is at times opened again.
        const size_t visits = oneVisit ? 1 : typical.size() + 1;
        std::vector<int> shownRuns;
        std::vector<bool> reopened;
        std::string steps = g.name + (oneVisit ? "; within one visit" : "; across visits") + " through " +
                            std::to_string(typical.size()) + " typical year(s); runs shown";
        for (size_t v = 0; v < visits; ++v) {
            shownRuns.push_back(dice.Chance(60) ? 1 : dice.Int(1, static_cast<int>(before.size())));
            reopened.push_back(v > 0 && dice.Chance(30));
            steps += (reopened.back() ? ", reopened, " : " ") + std::to_string(shownRuns.back());
        }
        SCOPED_TRACE(test::RoundTripCase("climate round trip", seed) + ": " + steps);
        user.AllowMessages();
        user.ForgetMessages();
        std::vector<std::string> questions;
        // The question, if the Accept asks one, is answered Yes and kept. Nothing is refused: a run without a
        // climate, wherever it stands, is placed after the run before on a typical year as on the station.
        const auto accept = [&](TUpdateCCCform& x) {
            user.OnModal("ConfirmForm", [&questions](ui::Form& f) {
                auto& c = static_cast<TConfirmForm&>(f);
                questions.push_back(c.LabelQuestion.Caption());
                c.BitBtnYes.Click();
            });
            x.BitBtnAccept.Click();
            user.DropScripts("ConfirmForm");
            EXPECT_FALSE(x.Showing()) << testing::PrintToString(user.MessageTexts());
        };
        const auto choose = [&](TUpdateCCCform& x, const std::string& climate) {
            PickClimate(x, climate);
            if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
        };
        size_t visited = 0;
        const auto visit = [&](const std::function<void(TUpdateCCCform&)>& Work) {
            const size_t v = visited++;
            if (reopened.at(v)) LoadProjectOrThrow(DataPath + "Wageningen.PRM");
            user.OnModal("UpdateProjectForm", [&](ui::Form&) {
                ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
                for (int r = 1; r < shownRuns.at(v); ++r)
                    w->SpinRuni.ClickUp();
                user.OnModal("UpdateCCCform", [&](ui::Form& f) { Work(static_cast<TUpdateCCCform&>(f)); });
                ASSERT_TRUE(w->UpdateButtonCCC.Click());
                user.OnModal("ConfirmForm",
                             [](ui::Form& f) { static_cast<TConfirmForm&>(f).BitBtnYes.Click(); });
                w->MainButton.Click();
                user.DropScripts("ConfirmForm");
            });
            OpenUpdateProject("PRM");
            EXPECT_FALSE(w->Showing());
        };
        if (oneVisit) {
            visit([&](TUpdateCCCform& x) {
                for (const std::string& t : typical)
                    choose(x, t);
                choose(x, "Wageningen.CLI");
                accept(x);
            });
        } else {
            for (const std::string& t : typical)
                visit([&](TUpdateCCCform& x) {
                    choose(x, t);
                    // A crop year stepped on the typical year of a study of one season moves run 1 from
                    // where it lay.
                    if (g.name.find("of one season") != std::string::npos && dice.Chance(30) &&
                        test::Reachable(x.SpinButtonCropYear)) {
                        x.SpinButtonCropYear.ClickUp();
                        onStation = 0;
                        steps += ", crop year on";
                        if (x.GroupBoxAdjustGrow.Visible) x.BitBtnAdjustGrow.Click();
                    }
                    accept(x);
                });
            visit([&](TUpdateCCCform& x) {
                choose(x, "Wageningen.CLI");
                accept(x);
            });
        }
        steps += "; runs on the station as written: " + std::to_string(onStation);
        SCOPED_TRACE(steps);
        // The station holds every run's season: none is dropped; one crop over successive years (or a
        // single run) taken to the station from another climate fills it from its first year.
        const bool fills = (g.oneCropEveryYear || before.size() == 1) && !(oneVisit && allOnStation);
        for (const std::string& q : questions) {
            EXPECT_EQ(q.find("growing period of run 1 only"), std::string::npos) << q;
            if (!fills) EXPECT_EQ(q.find("instead of"), std::string::npos) << q;
        }
        const std::vector<SavedRun> after = Saved();
        if (fills)
            EXPECT_GE(after.size(), before.size());
        else
            EXPECT_EQ(after.size(), before.size());
        for (size_t r = 0; r < after.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            // One crop filling the station lays its seasons from the station's first year: the seasons it
            // had there are among them.
            if (r < onStation && fills)
                EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const SavedRun& a) {
                    return a.FirstCropDay == before[r].FirstCropDay && a.LastCropDay == before[r].LastCropDay;
                })) << before[r];
            else if (r < onStation) {
                EXPECT_EQ(after[r].FirstCropDay, before[r].FirstCropDay) << after[r];
                EXPECT_EQ(after[r].LastCropDay, before[r].LastCropDay) << after[r];
            }
            EXPECT_TRUE(WithinClimate(false, after[r].FirstSimDay, after[r].LastSimDay, after[r].FirstCropDay,
                                      after[r].LastCropDay));
        }
        // The state loaded from the file is the file's, run by run, and every run runs its season.
        for (size_t r = 0; r < after.size(); ++r) {
            ASSERT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", static_cast<int>(r) + 1));
            EXPECT_EQ((std::array<int, 4>{Simulation.FirstSimDay, Simulation.LastSimDay, Crop.FirstCropDay,
                                          Crop.LastCropDay}),
                      (std::array<int, 4>{after[r].FirstSimDay, after[r].LastSimDay, after[r].FirstCropDay,
                                          after[r].LastCropDay}))
                << "run " << r + 1;
        }
        for (const ProjectRunBlock& b : ReadProjectFile(DataPath + "Wageningen.PRM").Runs)
            EXPECT_EQ(b[EntryClimate].Name, "Wageningen.CLI");
        EXPECT_NO_THROW(LoadProjectOrThrow(DataPath + "Wageningen.PRM"));
        EXPECT_EQ(SeasonsRun(), static_cast<int>(after.size()));
    }
    folder.CopyResource("DATA/Wageningen.PRM");
}

// KEEP or the link of the runs chosen in the period window over every generated design, on the station or a
// typical year: a run never keeps the soil water of a run that ends after it starts. The choice is saved
// with every run after run 1 starting after the run before ends, or refused before anything is written
// (runs sharing a season), the project's bytes as they were.
TEST_F(ProjectWindowsRoundTrip, KeepOrLinkOverEveryDesignNeverStartsARunOnALaterSeason) {
    for (unsigned seed : test::RoundTripSeeds(24)) {
        test::Dice dice(seed);
        const Generated g = Generate(dice);
        if (g.runs.size() < 2) continue;
        folder.CopyResource("DATA/Wageningen.PRM");
        WriteAsTheProgramWrites(g.runs);
        const std::string bytesBefore = folder.Read("DATA/Wageningen.PRM");
        const bool keep = dice.Chance(50);
        SCOPED_TRACE(test::RoundTripCase("KEEP or link", seed) + ": " + g.name +
                     (keep ? "; KEEP" : "; linked"));
        user.AllowMessages();
        user.ForgetMessages();
        bool refused = false;
        Exchange(
            1, false,
            [&](TUpdateCCCform& x) {
                ASSERT_TRUE((keep ? x.RadioIniLink : x.RadioSimiLink).Click());
                user.OnModal("ConfirmForm",
                             [](ui::Form& f) { static_cast<TConfirmForm&>(f).BitBtnYes.Click(); });
                x.BitBtnAccept.Click();
                user.DropScripts("ConfirmForm");
                if (x.Showing()) {
                    refused = true;
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
                    x.BitBtnCancel.Click();
                }
            },
            [&] {
                // Saved by the period window: the update window asks before it writes the project.
                user.OnModal("ConfirmForm",
                             [](ui::Form& f) { static_cast<TConfirmForm&>(f).BitBtnYes.Click(); });
            },
            &TUpdateProjectForm::UpdateButtonSim);
        user.DropScripts("ConfirmForm");
        const ProjectContents saved = ReadProjectFile(DataPath + "Wageningen.PRM");
        if (refused) {
            EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), bytesBefore);
            continue;
        }
        const std::vector<SavedRun> after = Saved();
        for (size_t r = 1; r < after.size(); ++r)
            if (saved.Runs[r][EntryInitialConditions].Name == KeepSWCName)
                EXPECT_GT(after[r].FirstSimDay, after[r - 1].LastSimDay)
                    << "run " << r + 1
                    << " keeps the soil water of a run that ends after it starts: " << after[r - 1]
                    << " then " << after[r];
        EXPECT_NO_THROW(LoadProjectOrThrow(DataPath + "Wageningen.PRM"));
    }
    folder.CopyResource("DATA/Wageningen.PRM");
}

} // namespace
