// The mid-run update of conditions as a user works with it: the run window's update button on the example
// project, the revisions typed in the update window reaching the run, what cannot be revised outside the
// crop cycle or after the crop died, the percentage controls, Cancel, and a broken exchange file.
#include "run/UpdateWindow.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "dialogs/ValidatedInput.h"
#include "engine/ExchangeData.h"
#include "engine/SeasonRunner.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/Dates.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

// Checks that conditions revised in the middle of a run reach the engine, the exchange file and
// both windows, and that refused or cancelled input leaves them as they were. A test opens the run
// window, stops the run on a chosen day, and then opens the update window with a script that
// types, checks and closes it. What the script saved is then compared in the exchange file, the
// shared soil and crop state and the runner's pending flag. That flag ties the parts together: an
// accepted save sets it, the update button refuses while it is set, and the next continue clears
// it. A second fixture further down writes the state of the day by hand, so that covers and
// biomasses can be picked to sit exactly on a limit.
class UpdateWindow : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // The order counts: the folder must be ready before the main menu shows, and the project is
    // selected through that menu. The tests rely on the example project's dates, soil and crop.
    void SetUp() override {
        test::PrepareRunWindow(folder);
        user.Show(*MainMenu);
        test::SelectExampleProject(user);
    }

    // The engine stands on the day after the stop date once the click returns, hence DayNr + 1. A
    // failed ASSERT here leaves only this helper, and the calling test goes on.
    static void StopAt(TRunMenu& r, int DayNr) {
        test::ChooseStopDate(r, DayNr);
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.Runner()->CurrentDayNr(), DayNr + 1);
    }
    // Opens the update window from the run window; `work` acts in it and closes it.
    void Update(TRunMenu& r, const std::function<void(TUpdateSimForm&)>& work) {
        // The script must be registered before the click below, because the click opens the window
        // modally and does not return until the window is closed.
        user.OnModal("UpdateSimForm", [&work](ui::Form& f) {
            work(static_cast<TUpdateSimForm&>(f));
            // Either sign of closing is enough: the form no longer shows, or it has a modal
            // result. A script that pressed neither Save nor Cancel fails here by name.
            EXPECT_FALSE(f.Showing() && f.ModalResult == ui::mrNone) << "the script closes the window";
        });
        ASSERT_TRUE(r.UpdateButton.Click());
    }
    // Reads the file afresh on every call, so a test that wants to compare with an earlier state
    // has to keep its own copy of the text.
    std::string Exchange() const { return folder.Read("SIMUL/ExchangeData.SIM"); }
};

// Walks one run through the refusals in order: before the start, again after a saved update, and
// after the end. The order matters, as each refusal depends on how far the same run has come.
TEST_F(UpdateWindow, TheUpdateButtonRefusesBeforeTheFirstDayAfterTheEndAndTwiceInOnePause) {
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        test::RunInWindow(user, [&](TRunMenu& r) {
            EXPECT_EQ(r.UpdateButton.Caption(), fr ? "Réviser" : "Update");
            // Messages are announced before the click that raises them, since the click shows the
            // message box and waits for its answer.
            user.ExpectMessage(fr ? "Pas d'accès\rCOMMENCER d'abord la simulation"
                                  : "No access\rSTART first simulation");
            ASSERT_TRUE(r.UpdateButton.Click());
            StopAt(r, test::Day(10, 6, 1992));
            Update(r, [fr](TUpdateSimForm& u) {
                // No weeds and a fertile soil, in the user's language.
                for (const ui::Label* l : {&u.LabelSFstress, &u.LabelWeedstress}) {
                    EXPECT_EQ(l->Caption(), fr ? "aucun" : "none") << l->Name;
                    EXPECT_EQ(l->Font.Color, ui::clNavy) << l->Name;
                }
                EXPECT_FALSE(u.PanelWeedInfo.Visible);
                ASSERT_TRUE(u.PageControlUpdate.SelectTab(u.TabSheetCCandB.PageIndex()));
                ASSERT_TRUE(test::TypeInto(u.EditCC, "55"));
                ASSERT_TRUE(u.SaveButton.Click());
            });
            // The save set the flag, and it stays set until the run continues. The second click in
            // the same pause therefore gives a message instead of the window.
            EXPECT_TRUE(r.Runner()->UpdatePending());
            user.ExpectMessage(fr ? "Pas d'accès\rles valeurs sont déjà mises à jour\rCONTINUER la simulation"
                                  : "No access\rvalues are already updated\rCONTINUE simulation");
            ASSERT_TRUE(r.UpdateButton.Click());
            // With only the last day left, an update would never be read: it is not taken.
            StopAt(r, test::Day(30, 12, 1992));
            // The window itself still opens here and Save can still be clicked. What differs is
            // the outcome: the flag stays false although a compartment was revised.
            Update(r, [](TUpdateSimForm& u) {
                test::TypeInto(u.EditSW(1), "15");
                ASSERT_TRUE(u.SaveButton.Click());
            });
            EXPECT_FALSE(r.Runner()->UpdatePending());
            // Switches from stopping at a date to running on, so that the next continue finishes
            // the run and the button has an ended run to refuse.
            ASSERT_TRUE(r.RadioRun.Click());
            ASSERT_TRUE(r.ContinueButton.Click());
            user.ExpectMessage(fr ? "Pas d'accès\rfin de la simulation" : "No access\rend of simulation run");
            ASSERT_TRUE(r.UpdateButton.Click());
        });
    }
}

// Follows one revision all the way: typed in the window, written to the exchange file, shown in
// the run window during the pause, and taken in by the next simulated day.
TEST_F(UpdateWindow, RevisionsTypedInTheWindowAreWrittenAndReachTheNextDay) {
    test::RunInWindow(user, [&](TRunMenu& r) {
        StopAt(r, test::Day(20, 6, 1992));
        // CanopyCover is a fraction while the window and the file use percent, so 0.40 here is 40
        // %.
        const double simulatedCC = 100.0 * CanopyCover;
        // Guards the checks below: without a real canopy on the stop day there would be no
        // reduction to show.
        ASSERT_GT(simulatedCC, 5.0);
        Update(r, [&](TUpdateSimForm& u) {
            EXPECT_EQ(u.Caption(), "  Update simulation results");
            EXPECT_EQ(rt::Trim(u.LabelProjectName.Caption()), "Wageningen.PRM");
            EXPECT_EQ(u.LabelRunNr.Caption(), "1");
            EXPECT_FALSE(u.PanelUpdate.Visible);
            EXPECT_TRUE(u.GroupBoxCC.Visible);
            EXPECT_FALSE(u.LabelOutOfCycle.Visible);
            EXPECT_EQ(rt::Trim(u.EditCCact.Text()), rt::Trim(rt::FormatReal(simulatedCC, 10, 1)));
            EXPECT_EQ(u.LabelSFstress.Caption(), "none");
            EXPECT_EQ(u.LabelSFstress.Font.Color, ui::clNavy);
            // The water table of the example lies within the profile.
            EXPECT_TRUE(u.PanelGwtZ.Visible);
            EXPECT_THAT(u.LabelGwtZ2.Caption(), HasSubstr(" m below soil surface"));
            // The bar of the day stands on the chart by design; everything else keeps apart.
            for (ui::Control* c : std::initializer_list<ui::Control*>{&u.GroupBoxCC, &u.GroupBoxB,
                                                                      &u.PanelStress, &u.TabSheetSWC})
                test::ExpectUsableLayout(*c, c->Name);

            ASSERT_TRUE(u.PageControlUpdate.SelectTab(u.TabSheetCCandB.PageIndex()));
            test::TypeInto(u.EditCC, "12.5");
            EXPECT_TRUE(u.CCUpdated);
            EXPECT_TRUE(u.GroupBoxUpdatedCC.Visible);
            EXPECT_THAT(u.LabelCCupdated.Caption(), HasSubstr("reduced by"));
            {
                // The reduce/increase controls tell the same story as the revised value beside them.
                const long long percent = rt::Round((simulatedCC - 12.5) * 100.0 / simulatedCC);
                // The percentage is relative to the simulated cover, not a difference in cover.
                // From a simulated 50 %, typing 12.5 gives (50 - 12.5) * 100 / 50 = 75, shown as
                // "reduced by 75 %".
                EXPECT_EQ(u.LabelCCupdated.Caption(), "reduced by " + std::to_string(percent) + " %");
                // Item 0 of the box is the reduction and item 1 the increase. Typing a cover has
                // to move the box as well as the number beside it.
                EXPECT_EQ(u.ComboBoxCCupdate.ItemIndex(), 0);
                EXPECT_EQ(rt::Trim(u.EditCCupdate.Text()), std::to_string(percent));
            }
            EXPECT_TRUE(u.PanelUpdate.Visible);
            ASSERT_TRUE(u.PageControlUpdate.SelectTab(u.TabSheetSWC.PageIndex()));
            // EditSW counts compartments from 1 but Row counts from 0, so EditSW(1) and Row(0) are
            // the same compartment, and Row(1) below is the untouched second one.
            test::TypeInto(u.EditSW(1), "30.00");
            EXPECT_TRUE(u.Row(0).SUpd.Visible);
            EXPECT_TRUE(u.PanelSWCupdate.Visible);
            EXPECT_FALSE(u.Row(1).SUpd.Visible);
            ASSERT_TRUE(u.SaveButton.Click());
        });
        const std::vector<std::string> lines = test::SplitLines(Exchange());
        // The updated file holds the marker line, one line for the canopy cover, one for the
        // biomass, and one for each soil compartment.
        ASSERT_EQ(static_cast<int>(lines.size()), 3 + NrCompartments);
        EXPECT_EQ(lines[0], " updated");
        // A value takes ten characters with four decimals, followed by a blank and a flag: 1 for
        // revised, 0 for left as simulated. The biomass on the next line and the second
        // compartment were not touched and must end in 0.
        EXPECT_EQ(lines[1], "   12.5000 1");
        EXPECT_THAT(lines[2], testing::EndsWith(" 0"));
        EXPECT_EQ(lines[3], "   30.0000 1");
        EXPECT_THAT(lines[4], testing::EndsWith(" 0"));
        ASSERT_TRUE(r.Runner()->UpdatePending());
        // The window shows the revised state at once, before any further day; the water the revision
        // brought is counted with that day.
        EXPECT_EQ(r.LabelCC.Caption(), "12.5 %");
        {
            // The canopy chart's last bar is the revised cover: its top lies at 12.5 % of the largest cover.
            const ui::Image& chart = r.Displays.PlotCropChart;
            const auto& ops = chart.Picture.Ops;
            // Searched from the end, because the bar of the current day is the last rectangle
            // drawn.
            auto bar = std::find_if(ops.rbegin(), ops.rend(),
                                    [](const auto& op) { return op.Kind == ui::DrawKind::Rectangle; });
            ASSERT_NE(bar, ops.rend());
            // Y grows downwards on the image, so the smaller of the two corners is the top of the
            // bar.
            const int top = std::min(bar->Points[0].Y, bar->Points[1].Y);
            // The chart's full height stands for CCxTotal, a fraction. With CCxTotal 0.75 the bar
            // fills 12.5 / 75, a sixth of the height, and its top lies at five sixths from above.
            // One pixel is allowed for rounding.
            EXPECT_NEAR(top, (1.0 - 12.5 / (100.0 * r.Runner()->CCxTotal())) * chart.Height, 1.0);
        }
        // Typed as 30.00 vol %, stored as the fraction 0.30. HorizonNr below counts from 1 and the
        // array from 0, hence the - 1.
        EXPECT_DOUBLE_EQ(SoilCompartments[0].WaterContent, 0.30);
        const rep_SoilHorizon& top = SoilHorizons[SoilCompartments[0].HorizonNr - 1];
        // The gauge shows water as a share of saturation, not of volume: 30 vol % in a soil that
        // saturates at 52 gives 57.7, shown as 58.
        EXPECT_EQ(r.Displays.WaterGauge[0]->Progress(), rt::Round(100.0 * 30.0 / top.SAT));
        // Must still be zero although the compartment already holds the new water. The amount is
        // booked when the next day is simulated, as the check after the continue shows.
        EXPECT_EQ(r.Runner()->RevisedWaterOfRun(), 0.0);

        // One more day: the run took the revision in and counted the water it brought.
        ASSERT_TRUE(r.RadioDay.Click());
        ASSERT_TRUE(test::TypeInto(r.EditStep, "1"));
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_FALSE(r.Runner()->UpdatePending());
        EXPECT_NE(r.Runner()->RevisedWaterOfRun(), 0.0);
        // One day of growth from 12.5 % cannot reach 20 %, so a cover below that shows the day
        // started from the revised value.
        EXPECT_LT(CanopyCover, 0.2) << "the canopy went on from 12.5 %";
        // The next stop wrote the state of the day again.
        EXPECT_NE(test::SplitLines(Exchange())[0], " updated");
    });
}

// The text typed into the first compartment, in vol %, and whether it should count as a revision.
struct RoundingCase {
    const char* typed;
    bool revised;
};

TEST_F(UpdateWindow, ACompartmentIsRevisedOnlyWhenItsWholeVolumePercentChanges) {
    // The water of compartment 1 is 25.30 vol % on the stop day.
    const std::vector<RoundingCase> cases = {
        {"25.40", false}, {"25.60", true}, {"24.60", false}, {"24.40", true}, {"25.30", false}, {"40", true},
    };
    test::RunInWindow(user, [&](TRunMenu& r) {
        StopAt(r, test::Day(20, 6, 1992));
        // The window takes the soil water from this shared array and not from the state file, so
        // setting it here is enough to make the edit field show 25.30.
        SoilCompartments[0].WaterContent = 0.2530;
        const std::string state = Exchange();
        for (const RoundingCase& c : cases) {
            SCOPED_TRACE(c.typed);
            // A revision is taken into the state at once: every case starts from the simulated one.
            SoilCompartments[0].WaterContent = 0.2530;
            // A save replaces the file with the updated form, so the state of the day is put back
            // before each case. The pending flag is cleared below for a similar reason: with it
            // set, the button would refuse to open the window.
            folder.Write("SIMUL/ExchangeData.SIM", state);
            r.Runner()->SetUpdatePending(false);
            Update(r, [&](TUpdateSimForm& u) {
                EXPECT_EQ(rt::Trim(u.EditSW(1).Text()), "25.30");
                test::TypeInto(u.EditSW(1), c.typed);
                EXPECT_EQ(u.CompartmentUpdated[0], c.revised);
                EXPECT_EQ(u.Row(0).SUpd.Visible, c.revised);
                ASSERT_TRUE(u.SaveButton.Click());
            });
            EXPECT_EQ(r.Runner()->UpdatePending(), c.revised);
            if (c.revised) {
                // For 25.60 the line reads "   25.6000 1". The file keeps the decimals as typed;
                // rounding only decides whether the value counts as revised.
                EXPECT_EQ(test::SplitLines(Exchange())[3],
                          rt::FormatReal(rt::StrToFloat(c.typed), 10, 4) + " 1");
            } else {
                EXPECT_EQ(Exchange(), state) << "nothing revised: the file keeps the state of the day";
            }
        }
        // The last case is a revision and leaves the flag set, so it is cleared before the run
        // window closes.
        r.Runner()->SetUpdatePending(false);
    });
}

// Letters typed over a revision are refused by name and the revision typed before stays.
TEST_F(UpdateWindow, LettersOverARevisionAreRefusedAndTheRevisionStays) {
    test::RunInWindow(user, [&](TRunMenu& r) {
        StopAt(r, test::Day(20, 6, 1992));
        Update(r, [&](TUpdateSimForm& u) {
            ASSERT_TRUE(test::TypeInto(u.EditSW(1), "30.00"));
            user.ExpectMessage(HasSubstr("\"abc\" is not a number"));
            EXPECT_FALSE(test::TypeInto(u.EditSW(1), "abc"));
            // The field falls back to the last accepted entry, the 30.00 of the revision, and not
            // to the simulated water.
            EXPECT_EQ(rt::Trim(u.EditSW(1).Text()), "30.00");
            EXPECT_TRUE(u.CompartmentUpdated[0]);
            ASSERT_TRUE(u.SaveButton.Click());
        });
        EXPECT_EQ(test::SplitLines(Exchange())[3], rt::FormatReal(30.0, 10, 4) + " 1");
        r.Runner()->SetUpdatePending(false);
    });
}

TEST_F(UpdateWindow, OutOfTheCropCycleOnlyTheSoilWaterCanBeRevised) {
    for (int language : {0, 1}) {
        Language = language;
        test::RunInWindow(user, [&](TRunMenu& r) {
            // The crop of the example starts on 1 May, so 10 April lies before its cycle while the
            // soil water is already being simulated.
            StopAt(r, test::Day(10, 4, 1992));
            Update(r, [&](TUpdateSimForm& u) {
                EXPECT_FALSE(u.GroupBoxCC.Visible);
                EXPECT_FALSE(u.GroupBoxB.Visible);
                EXPECT_FALSE(u.PanelStress.Visible);
                EXPECT_TRUE(u.LabelOutOfCycle.Visible);
                EXPECT_EQ(u.LabelOutOfCycle.Caption(),
                          language == 1 ? "hors du cycle de la culture" : "out of crop cycle");
                EXPECT_TRUE(u.EditSW(1).Enabled);
                ASSERT_TRUE(u.CancelButton.Click());
            });
        });
    }
}

// The water a user revises is no flow of the day: the window says that the day's balance in Wabal.OUT
// does not count it, in a line of its own between the pages and the buttons.
TEST_F(UpdateWindow, TheWindowSaysARevisionLiesOutsideTheDaysWaterBalance) {
    for (int language : {0, 1}) {
        Language = language;
        test::RunInWindow(user, [&](TRunMenu& r) {
            StopAt(r, test::Day(10, 4, 1992));
            Update(r, [&](TUpdateSimForm& u) {
                const ui::Label& l = u.LabelOutsideBalance;
                EXPECT_TRUE(l.Visible);
                EXPECT_EQ(l.Caption(),
                          language == 1
                              ? "L'eau révisée ici est votre propre changement : elle reste hors du "
                                "bilan hydrique du jour dans Wabal.OUT."
                              : "Water revised here is your own change: it lies outside the day's "
                                "water balance in Wabal.OUT.");
                EXPECT_GE(l.Top, u.PageControlUpdate.Top + u.PageControlUpdate.Height);
                EXPECT_LE(l.Top + l.Height, u.ResetButton.Top);
                // The French text is the longer of the two, so running both languages also checks
                // that the line fits the window at its widest.
                EXPECT_LE(l.Left + l.Width, u.ClientWidth());
                ASSERT_TRUE(u.CancelButton.Click());
            });
        });
    }
}

TEST_F(UpdateWindow, CancelChangesNothing) {
    test::RunInWindow(user, [&](TRunMenu& r) {
        StopAt(r, test::Day(20, 6, 1992));
        const std::string state = Exchange();
        // Taken after the stop and before the window opens, so that a difference in the comparison
        // at the end can only come from the window.
        const SharedStateSnapshot before;
        Update(r, [&](TUpdateSimForm& u) {
            test::TypeInto(u.EditCC, "3");
            test::TypeInto(u.EditB, "9");
            test::TypeInto(u.EditSW(2), "20");
            // Shows that the typed values were taken as revisions. Without this the unchanged
            // state after Cancel would prove nothing.
            EXPECT_TRUE(u.PanelUpdate.Visible);
            ASSERT_TRUE(u.CancelButton.Click());
        });
        EXPECT_EQ(Exchange(), state);
        EXPECT_FALSE(r.Runner()->UpdatePending());
        EXPECT_FALSE(DialogAccepted);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    });
}

TEST_F(UpdateWindow, UndoBringsBackTheSimulatedValues) {
    test::RunInWindow(user, [&](TRunMenu& r) {
        StopAt(r, test::Day(20, 6, 1992));
        Update(r, [&](TUpdateSimForm& u) {
            // Kept before anything is typed, because the undo has to bring back exactly this text,
            // blanks included.
            const std::string cc = u.EditCC.Text();
            test::TypeInto(u.EditCC, "3");
            test::TypeInto(u.EditSW(2), "20");
            ASSERT_TRUE(u.ResetButton.Click());
            EXPECT_EQ(u.EditCC.Text(), cc);
            EXPECT_FALSE(u.PanelUpdate.Visible);
            EXPECT_FALSE(u.Row(1).SUpd.Visible);
            ASSERT_TRUE(u.SaveButton.Click());
        });
        EXPECT_FALSE(r.Runner()->UpdatePending()) << "a save without revision accepts nothing";
    });
}

// The update window on a state of the day written by hand (covers in %, biomass in ton/ha).
class UpdateWindowOnAState : public UpdateWindow {
protected:
    // Builds the three lines of a state of the day: the date with run number and project, then the
    // canopy cover with the largest cover possible that day, then the biomass figures with the
    // harvest index in percent last. No compartment lines are needed, as the window gets the soil
    // water from the shared state.
    void WriteState(const std::string& line2, const std::string& line3) {
        std::string text = "   20   6  1992    1  (None)\r\n" + line2 + "\r\n" + line3 + "\r\n";
        folder.Write("SIMUL/ExchangeData.SIM", text);
    }
    // Opened as the run window opens it on a day without stresses: the output files closed, so that the
    // chart reads Crop.OUT. True when the window accepted revisions.
    bool ShowWithOutputsClosed(const std::function<void(TUpdateSimForm&)>& work) {
        bool accepted = false;
        test::OpenModal(
            user, *UpdateSimForm,
            [&accepted] {
                // Goes through the open run window's runner, so this helper may only be called
                // inside RunInWindow, even where a test does not use the window it is given. The
                // three arguments are the soil fertility, salt and weed stress of the day in
                // percent.
                RunMenu->Runner()->WithOutputsClosed([&accepted] { accepted = OpenUpdateSimForm(0, 0, 0); });
            },
            [&work](TUpdateSimForm& u) { work(u); });
        return accepted;
    }
};

TEST_F(UpdateWindowOnAState, ABiomassTypedWhereNoneWasSimulatedHasNoRelativeValue) {
    test::RunInWindow(user, [&](TRunMenu&) {
        // The biomass figures are all zero, so there is nothing to divide by once 1.5 is typed.
        // The window must then show words in place of a percentage and leave the gauge at 0.
        WriteState("    0.5000   10.0000", "    0.0000    0.0000      0.00");
        EXPECT_TRUE(ShowWithOutputsClosed([&](TUpdateSimForm& u) {
            EXPECT_FALSE(u.GroupBoxProject.Visible) << "no project";
            test::TypeInto(u.EditB, "1.5");
            EXPECT_TRUE(u.BUpdated);
            EXPECT_TRUE(u.RelativeBiomassUndefined());
            EXPECT_EQ(u.LabelBrel.Caption(), "not defined");
            EXPECT_EQ(u.GaugeBrel.Progress(), 0);
            EXPECT_FALSE(u.ShapeBext.Visible);
            EXPECT_EQ(u.LabelBupdated.Caption(), "increased");
            ASSERT_TRUE(u.SaveButton.Click());
        }));
        // The acceptance came back as the return value checked above, and the shared flag has to
        // be down again, or the next dialog could read this answer as its own.
        EXPECT_FALSE(DialogAccepted) << "the answer is handed back, not left for the next window";
        EXPECT_EQ(test::SplitLines(Exchange())[2], "    1.5000 1");
    });
}

// The stresses of the day as the run window hands them over: a stress in red, none in navy, and the weed
// note only with weeds.
TEST_F(UpdateWindowOnAState, TheStressesOfTheDayShowAsTheRunWindowGivesThem) {
    test::RunInWindow(user, [&](TRunMenu&) {
        WriteState("   40.0000  100.0000", "    2.0000    4.0000     10.00");
        test::OpenModal(
            user, *UpdateSimForm,
            [] { RunMenu->Runner()->WithOutputsClosed([] { OpenUpdateSimForm(0, 4, 12); }); },
            [](TUpdateSimForm& u) {
                EXPECT_EQ(u.LabelSFstress.Caption(), "none");
                EXPECT_EQ(u.LabelSFstress.Font.Color, ui::clNavy);
                EXPECT_EQ(u.LabelSaltstress.Caption(), " 4 %");
                EXPECT_EQ(u.LabelSaltstress.Font.Color, ui::clRed);
                EXPECT_EQ(u.LabelWeedstress.Caption(), " 12 %");
                EXPECT_EQ(u.LabelWeedstress.Font.Color, ui::clRed);
                EXPECT_TRUE(u.PanelWeedInfo.Visible);
                ASSERT_TRUE(u.CancelButton.Click());
            });
    });
}

// One entry in the percentage field. simulatedCC is written into the state file as it stands, so
// it keeps the width of its column; message stays null when the entry is accepted without a
// message box.
struct PercentCase {
    const char* name;
    const char* simulatedCC;
    int direction; // 0 reduce, 1 increase
    const char* typed;
    const char* percentShown;
    const char* ccShown;
    const char* message = nullptr;
};

TEST_F(UpdateWindowOnAState, PercentagesOfTheCanopyCoverStayWithinItsLimits) {
    // The largest increase is what is left up to the day's maximum of 100 %, cut to a whole
    // percent. From 90 that is 10 / 90 = 11.1, so 11, and 90 * 1.11 = 99.9. From 99.95 less than
    // one percent is left, so 0 remains and the unchanged cover shows as 100.0 with one decimal.
    const std::vector<PercentCase> cases = {
        {"a 20 % increase from 90 % is capped at 11 %", "   90.0000", 1, "20", "  11", "99.9"},
        {"no increase from 99.95 %", "   99.9500", 1, "5", "   0", "100.0"},
        {"a reduction is at most 100 %", "   40.0000", 0, "150", " 100", "0.0"},
        {"text is no percentage", "   40.0000", 0, "abc", "   0", "40.0", "\"abc\" is not a number"},
        {"a 25 % reduction", "   40.0000", 0, "25", "  25", "30.0"},
    };
    test::RunInWindow(user, [&](TRunMenu&) {
        for (const PercentCase& c : cases) {
            SCOPED_TRACE(c.name);
            WriteState(std::string(c.simulatedCC) + "  100.0000", "    2.0000    4.0000     10.00");
            ShowWithOutputsClosed([&](TUpdateSimForm& u) {
                ASSERT_TRUE(u.PageControlUpdate.SelectTab(u.TabSheetCCandB.PageIndex()));
                // The direction is picked first, because the typed number has no sign and is
                // limited differently for a reduction and an increase.
                ASSERT_TRUE(u.ComboBoxCCupdate.Pick(c.direction));
                if (c.message) user.ExpectMessage(HasSubstr(c.message));
                test::TypeInto(u.EditCCupdate, c.typed);
                // Compared without trimming: the field shows the percentage right-aligned in four
                // characters.
                EXPECT_EQ(u.EditCCupdate.Text(), c.percentShown);
                EXPECT_EQ(rt::Trim(u.EditCC.Text()), c.ccShown);
                ASSERT_TRUE(u.CancelButton.Click());
            });
        }
        // The spin buttons step by one percent and stop where the canopy would leave 0..100 %.
        WriteState("   98.0000  100.0000", "    2.0000    4.0000     10.00");
        ShowWithOutputsClosed([&](TUpdateSimForm& u) {
            ASSERT_TRUE(u.PageControlUpdate.SelectTab(u.TabSheetCCandB.PageIndex()));
            ASSERT_TRUE(u.ComboBoxCCupdate.Pick(1));
            ASSERT_TRUE(u.SpinButtonCCupdate.ClickUp());
            ASSERT_TRUE(u.SpinButtonCCupdate.ClickUp());
            // The third click must have no effect: 98 * 1.02 = 99.96 still fits, but 98 * 1.03 =
            // 100.94 does not. Two clicks down then reach 0, where the cover no longer counts as
            // revised.
            ASSERT_TRUE(u.SpinButtonCCupdate.ClickUp());
            EXPECT_EQ(u.CCChangePercent, 2) << "98 % + 3 % would pass 100 %";
            EXPECT_TRUE(u.CCUpdated);
            ASSERT_TRUE(u.SpinButtonCCupdate.ClickDown());
            ASSERT_TRUE(u.SpinButtonCCupdate.ClickDown());
            EXPECT_EQ(u.CCChangePercent, 0);
            EXPECT_FALSE(u.CCUpdated);
            ASSERT_TRUE(u.CancelButton.Click());
        });
    });
}

TEST_F(UpdateWindowOnAState, AValueOutOfRangeEndsAsTheSimulatedValue) {
    test::RunInWindow(user, [&](TRunMenu&) {
        WriteState("   40.0000  100.0000", "    2.0000    4.0000     10.00");
        ShowWithOutputsClosed([&](TUpdateSimForm& u) {
            user.ExpectMessage(HasSubstr("value is larger than Maximum"));
            ASSERT_TRUE(u.PageControlUpdate.SelectTab(u.TabSheetCCandB.PageIndex()));
            ASSERT_TRUE(u.EditCC.Click());
            // Typed and confirmed in separate steps, so the check of the range runs on the Return
            // key. After the message the field shows the simulated 40.0 again, not the nearest
            // limit.
            test::TypeOver(u.EditCC, "140");
            u.EditCC.PressKey(ui::VK_RETURN);
            EXPECT_EQ(rt::Trim(u.EditCC.Text()), "40.0");
            EXPECT_FALSE(u.CCUpdated);
            user.ExpectMessage(HasSubstr("\"lots\" is not a number"));
            test::TypeInto(u.EditB, "lots");
            EXPECT_EQ(rt::Trim(u.EditB.Text()), "2.000")
                << "text that is not a number: the value shown stays";
            EXPECT_FALSE(u.BUpdated);
            ASSERT_TRUE(u.CancelButton.Click());
        });
    });
}

// A cover above the day's maximum possible cover (60 % here) would be taken back by the next day: typed,
// it is refused naming that limit, in either language; an increase by a percentage stops at it.
TEST_F(UpdateWindowOnAState, TheCanopyCoverStaysWithinWhatTheCropHoldsThatDay) {
    test::RunInWindow(user, [&](TRunMenu&) {
        for (const auto& [language, message] :
             {std::pair{0, "value is larger than Maximum (=      60.000)"},
              std::pair{1, "la valeur est plus grande que le maximum (=      60.000)"}}) {
            Language = language;
            // The script below uses this copy, since a lambda could not capture a structured
            // binding before C++20.
            const std::string larger = message;
            WriteState("   40.0000   60.0000", "    2.0000    4.0000     10.00");
            ShowWithOutputsClosed([&](TUpdateSimForm& u) {
                ASSERT_TRUE(u.PageControlUpdate.SelectTab(u.TabSheetCCandB.PageIndex()));
                user.ExpectMessage(HasSubstr(larger));
                test::TypeInto(u.EditCC, "75");
                EXPECT_EQ(rt::Trim(u.EditCC.Text()), "40.0");
                EXPECT_FALSE(u.CCUpdated);
                // Exactly the maximum is still accepted; only covers above it are refused.
                test::TypeInto(u.EditCC, "60");
                EXPECT_EQ(rt::Trim(u.EditCC.Text()), "60.0");
                EXPECT_TRUE(u.CCUpdated);
                ASSERT_TRUE(u.ComboBoxCCupdate.Pick(1));
                test::TypeInto(u.EditCCupdate, "80");
                // The percentage counts from the simulated 40 %, not from the 60 % just typed: (60
                // - 40) / 40 allows 50 % at most, and 40 * 1.5 gives the 60.0 checked next.
                // Counted from 60 there would be no room for an increase.
                EXPECT_EQ(u.EditCCupdate.Text(), "  50");
                EXPECT_EQ(rt::Trim(u.EditCC.Text()), "60.0");
                ASSERT_TRUE(u.CancelButton.Click());
            });
        }
        // Language is shared by the whole program, so it is set back before the run window closes
        // and later code reads it.
        Language = 0;
    });
}

TEST_F(UpdateWindowOnAState, ADeadCropShowsItsValuesWithoutEditingThem) {
    test::RunInWindow(user, [&](TRunMenu&) {
        // No cover together with a negative maximum is the state the window shows as a dead crop.
        // The biomass and yield stay readable, but their edit fields give way to labels.
        WriteState("    0.0000 -900.0000", "    3.2000    6.0000     20.00");
        ShowWithOutputsClosed([&](TUpdateSimForm& u) {
            EXPECT_TRUE(u.GroupBoxCC.Visible);
            EXPECT_TRUE(u.GroupBoxB.Visible);
            EXPECT_FALSE(u.EditCC.Visible);
            EXPECT_FALSE(u.EditB.Visible);
            EXPECT_FALSE(u.SpinButtonCCupdate.Enabled);
            EXPECT_TRUE(u.LabelNoMoreCC.Visible);
            EXPECT_TRUE(u.LabelNoMoreB.Visible);
            EXPECT_EQ(rt::Trim(u.EditBact.Text()), "3.200");
            // The yield comes from the biomass and the harvest index in percent: 3.2 * 20 / 100 =
            // 0.640.
            EXPECT_EQ(rt::Trim(u.EditY.Text()), "0.640") << "Y = HI x B";
            ASSERT_TRUE(u.CancelButton.Click());
        });
    });
}

TEST_F(UpdateWindowOnAState, ABrokenExchangeFileIsNamedAndNothingIsAccepted) {
    test::RunInWindow(user, [&](TRunMenu& r) {
        StopAt(r, test::Day(20, 6, 1992));
        // Written after the stop, because the stop itself writes the state of the day and would
        // replace the broken text.
        folder.Write("SIMUL/ExchangeData.SIM", "garbage\r\n");
        user.ExpectMessage(HasSubstr("ExchangeData.SIM"));
        ASSERT_TRUE(r.UpdateButton.Click());
        EXPECT_FALSE(UpdateSimForm->Showing());
        EXPECT_FALSE(r.Runner()->UpdatePending());

        // An update whose file is spoilt before the next click: named, dropped, and the run goes on.
        WriteUpdatedConditions({.CC = 10.0, .CCUpdated = true, .WaterContent = {}, .CompartmentUpdated = {}});
        // Set by hand, as the window never opened and so could not accept an update itself.
        r.Runner()->SetUpdatePending(true);
        ASSERT_TRUE(r.RadioRun.Click());
        const int day = r.Runner()->CurrentDayNr();
        user.ExpectMessage(testing::AllOf(HasSubstr("not applied"), HasSubstr("ExchangeData.SIM")));
        ASSERT_TRUE(r.ContinueButton.Click());
        // The first click is used up by dropping the update: the message appears and the day does
        // not move. Only the second click below simulates further.
        EXPECT_EQ(r.Runner()->CurrentDayNr(), day);
        EXPECT_FALSE(r.RunFailed()) << "the outputs can still be kept";
        EXPECT_TRUE(r.RadioButtonSave.Enabled);
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_GT(r.Runner()->CurrentDayNr(), day);
    });
}

TEST_F(UpdateWindow, TheDrawingsShowTheProfileItsScaleAndTheCanopySoFar) {
    test::RunInWindow(user, [&](TRunMenu& r) {
        StopAt(r, test::Day(20, 6, 1992));
        // A water table within the profile, at 0.50 m.
        GroundWaterDepth = 50;
        // The depth set above is in centimetres, while the thicknesses summed below are in metres,
        // so the table is compared as 0.5. It is set after the stop and before the window opens,
        // which draws from it.
        Update(r, [&](TUpdateSimForm& u) {
            // The example soil: one horizon, saturation 52 vol %.
            int depthLines = 0, navy = 0, saturatedBelowTable = 0;
            const int W = u.ImageSWProfile.Width;
            // The left quarter of the image is kept free of bars and the other three quarters span
            // 0 to 70 vol %. For a width of 280 saturation lies at 70 + 210 * 52 / 70 = 226.
            const int xSAT = static_cast<int>(rt::Round(W / 4.0 + 0.75 * W * 52.0 / 70.0));
            for (const ui::DrawOp& op : u.ImageSWProfile.Picture.Ops) {
                if (op.Kind == ui::DrawKind::TextOut && op.Text.find(" m  ") != std::string::npos)
                    ++depthLines;
                if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clNavy) {
                    ++navy;
                    if (op.Points[1].X == xSAT) ++saturatedBelowTable;
                }
            }
            double Z = 0.0;
            for (int i = 0; i < NrCompartments; ++i)
                Z += SoilCompartments[i].Thickness;
            // A line is expected every 0.2 m within the upper 98 % of the profile: 1.2 m gives
            // 1.176 / 0.2 = 5.88, so 5 lines. The -1 can never match, so a profile deeper than 2 m
            // fails here instead of passing unchecked.
            EXPECT_EQ(depthLines, Z <= 2.0 ? static_cast<int>((0.98 * Z) / 0.2 - 1e-9) : -1);
            EXPECT_EQ(navy, NrCompartments);
            int below = 0, covered = 0;
            double top = 0.0;
            for (int i = 0; i < NrCompartments; ++i) {
                // Two different rules are at work. A compartment is drawn saturated when its
                // middle is at or below the table, but loses its edit field only when its top is.
                // One reaching from 0.45 to 0.55 m is drawn saturated and can still be revised.
                if (top + SoilCompartments[i].Thickness / 2.0 >= 0.5) ++below;
                if (top >= 0.5) {
                    ++covered;
                    EXPECT_TRUE(u.Row(i).PanelGwt.Visible) << i;
                    EXPECT_FALSE(u.Row(i).EditSW.Visible) << i;
                }
                top += SoilCompartments[i].Thickness;
            }
            // Makes sure the loop really checked a compartment below the table; with none, the
            // visibility checks would pass without having run.
            ASSERT_GT(covered, 0);
            EXPECT_EQ(saturatedBelowTable, below) << "compartments under the water table are drawn saturated";
            EXPECT_TRUE(u.PanelGwtProf1.Visible);
            std::vector<std::string> ticks;
            for (const ui::DrawOp& op : u.ImageScale1.Picture.Ops)
                if (op.Kind == ui::DrawKind::TextOut) ticks.push_back(op.Text);
            EXPECT_EQ(ticks, (std::vector<std::string>{"0", "10", "20", "30", "40"}))
                << "Round(52 / 10) ticks";

            // The chart: one lime bar a simulated day of the crop (from 1 May to 20 June).
            int bars = 0;
            for (const ui::DrawOp& op : u.ChartCC.Picture.Ops)
                if (op.Kind == ui::DrawKind::Polygon && op.Brush.Color == ui::clLime) ++bars;
            // Both end days count, hence + 1: from 1 May to 20 June is 50 days apart and gives 51
            // bars.
            EXPECT_EQ(bars, test::Day(20, 6, 1992) - test::Day(1, 5, 1992) + 1);
            ASSERT_TRUE(u.CancelButton.Click());
        });

        // In the second run only its own block of Crop.OUT is drawn.
        StopAt(r, DateToDayNumber(20, 6, 1993));
        // The stop date lies in the next year, so the same run window has gone on from the first
        // run into the second before the update window opens again.
        ASSERT_EQ(r.Runner()->RunNumber(), 2);
        Update(r, [&](TUpdateSimForm& u) {
            EXPECT_EQ(u.LabelRunNr.Caption(), "2");
            int bars = 0;
            for (const ui::DrawOp& op : u.ChartCC.Picture.Ops)
                if (op.Kind == ui::DrawKind::Polygon && op.Brush.Color == ui::clLime) ++bars;
            // Again 51 bars. Bars of the first run's block would raise the count, so an equal
            // number shows they were left out.
            EXPECT_EQ(bars, DateToDayNumber(20, 6, 1993) - DateToDayNumber(1, 5, 1993) + 1);
            ASSERT_TRUE(u.CancelButton.Click());
        });
    });
}

} // namespace
