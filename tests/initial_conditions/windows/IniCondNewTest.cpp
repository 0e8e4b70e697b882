// The initial conditions editor as a user works in it: the working copies, the profile table and charts,
// the water between the bunds, the crop at the start, and every way of leaving with its question and file.
#include "initial_conditions/windows/IniCondNew.h"

#include "core/Compartments.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "initial_conditions/windows/IniCondFixture.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "soil/windows/SoilComp.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

using testing::HasSubstr;

namespace {

// The text has the exact layout the editor writes, with CR LF ends and fixed column widths,
// because several tests compare the whole file or search for one padded line. Its two layers match
// the two soil horizons (0.40 m and 0.80 m), and their 25 and 35 vol % stay below the saturation
// of 45 and 50, so the file opens without a correction. The spacing before "2     :" matters too:
// a later test cuts the text at that place to build a file of one layer.
constexpr const char* NamedFile = "Moist layers\r\n"
                                  "    7.1   : Selvanor Version (August 2023)\r\n"
                                  "   -9.00  : initial canopy cover\r\n"
                                  "    0.000 : biomass\r\n"
                                  "   -9.00  : initial effective rooting depth\r\n"
                                  "    0.0   : water layer\r\n"
                                  "    0.00  : electrical conductivity\r\n"
                                  "    0     : soil water content specified for specific layers\r\n"
                                  "    2     : number of layers considered\r\n"
                                  "\r\n"
                                  "Thickness layer (m)     Water content (vol%)     ECe(dS/m)\r\n"
                                  "==============================================================\r\n"
                                  "         0.40                25.00                  1.00\r\n"
                                  "         0.80                35.00                  2.00\r\n";

// The shared soil and crop, with the editor and the shell dialogs created.
class IniCondEditor : public test::IniCondFixture {
protected:
    // The soil and crop have to be in place first, so the base class runs before the dialogs are
    // created. DialogAccepted is a global that outlives a test, so it is put back to false here.
    void SetUp() override {
        IniCondFixture::SetUp();
        CreateShellDialogs();
        CreateInitialConditionsForms();
        DialogAccepted = false;
    }

    // Makes "Moist.SW0" the current file, as the file selection does.
    void OpenNamedFile() {
        // The file must be on disk before it is loaded, and both names must be set, since the
        // editor takes the current file from these globals. The load is handed SurfaceWater and
        // the shared profile to fill. A test that wants other water on the field sets it after
        // this call, as the test of the bunds does with its 30 mm.
        folder.Write("DATA/Moist.SW0", NamedFile);
        SWCIniFile = "Moist.SW0";
        SWCIniFileFull = DataPath + SWCIniFile;
        LoadInitialConditionsFile(SWCIniFileFull, SurfaceWater, Simulation.InitialProfile);
    }

    // The confirm dialog's answer: its button pressed when it is shown.
    void Answer(bool yes, bool* cancelEnabled = nullptr) {
        // The answer is registered ahead of time: opening the editor blocks until it closes, so a
        // test calls this before it opens the window. When cancelEnabled is given, it is filled
        // while the question is on screen, and the variable must live until then.
        test::AnswerConfirm(user, yes ? &TConfirmForm::BitBtnYes : &TConfirmForm::BitBtnNo, {},
                            cancelEnabled);
    }
};

// Numbers are put into the fields padded to a fixed width, for example 7 characters with 2
// decimals, so the blanks are taken off before comparing.
std::string Text(const ui::Edit& e) {
    return rt::Trim(e.Text());
}

} // namespace

// Both languages are crossed with both ways of opening. Creating shows the name panel, hides the
// description page and the save button, and starts on the soil water page; the current conditions
// start on the description page.
TEST_F(IniCondEditor, CaptionsFollowLanguageAndMode) {
    struct Case {
        int Language;
        bool Create;
        const char* Title;
        const char* MainButton;
        const char* SoilTab;
        const char* ProfileECe = "ECe soil profile";
    };
    // ProfileECe comes last with a default, so the English rows can leave it out and the French
    // rows state their own.
    const Case cases[] = {
        {0, false, " Initial conditions", "Main Menu", "Initial soil water and salinity content"},
        {0, true, " Create Initial conditions file", "Create", "Initial soil water and salinity content"},
        {1, false, " Conditions initiales", "Menu Principal", " Teneur en eau et salinité du sol ",
         "ECe profil du sol"},
        {1, true, " Créer Fichier des conditions initiales", "Créer", " Teneur en eau et salinité du sol ",
         "ECe profil du sol"},
    };
    for (const Case& c : cases) {
        // The language is set before the window opens, because the captions are checked as they
        // stand on opening.
        Language = c.Language;
        test::OpenModalClosedByScript(
            user, *IniCondMenu,
            [&] { OpenIniCondMenu(c.Create ? IniCondOpening::Create : IniCondOpening::Current); },
            [&](TIniCondMenu& m) {
                EXPECT_EQ(m.Caption(), c.Title);
                EXPECT_EQ(m.MainMenuButton.Caption(), c.MainButton);
                EXPECT_EQ(m.TabSoilWater.Caption(), c.SoilTab);
                EXPECT_EQ(m.LabelECeProfile.Caption(), c.ProfileECe);
                EXPECT_EQ(m.TabDescription.TabVisible, !c.Create);
                EXPECT_EQ(m.PanelCreate.Visible, c.Create);
                EXPECT_EQ(m.SaveButton.Visible, !c.Create);
                EXPECT_EQ(m.IniPageControl.ActivePage(), c.Create ? &m.TabSoilWater : &m.TabDescription);
                // The two modes start the keyboard in different places: in the name to be typed
                // when creating, on Cancel when looking at the current conditions.
                EXPECT_EQ(c.Create ? m.EditCreateName.Focused() : m.CancelButton.Focused(), true);
                EXPECT_FALSE(m.TabBund.TabVisible) << "no bunds";
                // Day 130 is the first day of the simulation in the fixture, so the date on the
                // page is the start of the run and not the sowing on day 100.
                EXPECT_EQ(m.LabelDate1.Caption(), rt::Trim(DayNumberToText(130)));
                test::ExpectUsableLayout(m, m.Caption());
                // The script has to close the window itself; without this click the modal call
                // would have no end.
                m.CancelButton.Click();
            });
    }
}

TEST_F(IniCondEditor, LeavingANamedFileUnchangedAsksNothingAndStoresNothing) {
    OpenNamedFile();
    // A copy by value, taken before the window opens, so the comparison after it closes is not one
    // of the shared array with itself.
    const CompartmentArray before = SoilCompartments;
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            EXPECT_EQ(Text(m.EditFile), "Moist.SW0");
            EXPECT_EQ(m.SaveButton.Caption(), "Save as");
            EXPECT_EQ(Text(m.Rows[0]->EditSW), "25.00");
            // The second layer starts where the first one ends: 0.40 m plus its thickness of 0.80
            // m gives 1.20 m, the bottom of the profile.
            EXPECT_EQ(m.Rows[1]->LabelFromTo.Caption(), " 0.40 -  1.20");
            m.MainMenuButton.Click();
        });
    // ModalForms lists the windows shown so far. One entry means that no confirm dialog followed
    // the press on Main Menu.
    EXPECT_TRUE(user.ModalForms().size() == 1) << "only the editor itself";
    EXPECT_EQ(SoilCompartments[0].WaterContent, before[0].WaterContent);
    EXPECT_EQ(folder.Read("DATA/Moist.SW0"), NamedFile);
}

// Under KEEP the next run starts from the kept water, not from the file's profile: the table and the chart
// both show the kept water, one layer per compartment, the page says so, and nothing of the file changes.
TEST_F(IniCondEditor, UnderKeepTheTableAndTheChartShowTheKeptWaterTheRunStartsFrom) {
    OpenNamedFile();
    // False is KEEP and true is RESET. It is set after the file is loaded, so the file's profile
    // and the kept water exist side by side and differ.
    Simulation.ResetProfileAtStart = false;
    // Six different values, 0.12 to 0.17, so that a row or a bar showing its neighbour's water
    // would be caught. Compartments hold fractions while the fields show vol %, hence the 12.0 + i
    // expected below.
    for (int i = 0; i < NrCompartments; ++i)
        SoilCompartments[i].WaterContent = 0.12 + 0.01 * i; // drier than the file's 25 and 35 vol %
    const CompartmentArray kept = SoilCompartments;
    // The horizontal position of a water content in a chart 249 pixels wide: zero lies a quarter
    // of the width in, and the other three quarters span 70 vol %. For 12 vol % that is 62.25 +
    // 186.75 * 12 / 70 = 94.26, so pixel 94.
    const auto x = [](double v) { return static_cast<int>(rt::Round(249 / 4.0 + 3 * 249 / 4.0 * v / 70)); };
    for (int language : {0, 1}) {
        Language = language;
        // The list of windows grows over both languages, so the check after closing counts from
        // here: one more window is the editor, two more would include a question.
        const size_t shownBefore = user.ModalForms().size();
        test::OpenModalClosedByScript(
            user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
            [&](TIniCondMenu& m) {
                SCOPED_TRACE(language == 1 ? "French" : "English");
                m.IniPageControl.SelectTab(1);
                // The index counts from zero, so entry 5 stands for six layers.
                EXPECT_EQ(m.ComboBoxSWC.ItemIndex(), 5) << "six compartments, six layers";
                EXPECT_TRUE(m.RadioLayerSWC.Checked());
                // The chart is checked through its recorded drawing steps: each navy rectangle is
                // the water of a compartment, and its second point gives the right edge. The count
                // is asserted before the loop, since the loop indexes the list up to 5.
                std::vector<int> navyRight;
                for (const ui::DrawOp& op : m.ImageSW.Picture.Ops)
                    if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clNavy)
                        navyRight.push_back(op.Points[1].X);
                ASSERT_EQ(navyRight.size(), 6u);
                for (int i = 0; i < 6; ++i) {
                    EXPECT_EQ(Text(m.Rows[i]->EditSW), rt::Trim(rt::FormatReal(12.0 + i, 7, 2)))
                        << "row " << i;
                    EXPECT_EQ(Text(m.Rows[i]->EditDepth), "0.20") << "row " << i;
                    EXPECT_EQ(navyRight[i], x(12.0 + i)) << "compartment " << i;
                }
                EXPECT_EQ(m.LabelTitleSWC1.Caption(), language == 1 ? "Eau et salinité du sol gardées"
                                                                    : "Soil water and salinity kept from");
                EXPECT_TRUE(m.LabelTitleSWC3.Visible);
                EXPECT_FALSE(m.PanelProfile.Enabled) << "typed, the kept water would reach only the file";
                // Click reports whether the press was carried out. Here it is not, so a preset
                // cannot replace the kept water either.
                EXPECT_FALSE(m.FCButton.Click());
                test::ExpectUsableLayout(m, language == 1 ? "KEEP in French" : "KEEP in English");
                m.MainMenuButton.Click();
            });
        EXPECT_EQ(user.ModalForms().size(), shownBefore + 1) << "nothing changed: no question";
    }
    // English again before the window is opened once more, as the last part compares an English
    // caption.
    Language = 0;
    for (int i = 0; i < NrCompartments; ++i)
        EXPECT_EQ(SoilCompartments[i].WaterContent, kept[i].WaterContent);
    EXPECT_EQ(folder.Read("DATA/Moist.SW0"), NamedFile);
    // The stored profile is in vol %, unlike the compartments: 25.0 here would be 0.25 there.
    EXPECT_EQ(Simulation.InitialProfile.PointWaterContent[0], 25.0) << "the file's profile stays";

    // Back to RESET, the file's profile is shown and can be typed again.
    Simulation.ResetProfileAtStart = true;
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            m.IniPageControl.SelectTab(1);
            EXPECT_EQ(Text(m.Rows[0]->EditSW), "25.00");
            EXPECT_TRUE(m.PanelProfile.Enabled);
            EXPECT_FALSE(m.LabelTitleSWC3.Visible);
            EXPECT_EQ(m.LabelTitleSWC1.Caption(), "Initial soil water and");
            m.CancelButton.Click();
        });
}

TEST_F(IniCondEditor, AWaterContentAboveSaturationIsLoweredAndSavedOnYes) {
    OpenNamedFile();
    // Two things are scripted in the order they come up: the message when the field is left, then
    // the question when Main Menu is pressed. Both have to be registered before the window opens.
    user.ExpectMessage(HasSubstr("value is larger than Maximum"));
    Answer(true);
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            m.IniPageControl.SelectTab(1);
            m.Rows[0]->EditSW.Click();
            test::TypeOver(m.Rows[0]->EditSW, "60");
            // The value is checked on leaving the field, not while typing. The first layer lies in
            // the loam with a saturation of 45 vol %, so 60 is brought down to 45.00 after the
            // message.
            m.Rows[0]->EditSW.Leave();
            EXPECT_EQ(Text(m.Rows[0]->EditSW), "45.00");
            // The working compartments of the loam layer are saturated now.
            EXPECT_NEAR(m.SoilWaterWork().CompartmentsWork[0].WaterContent, 0.45, 1e-9);
            m.MainMenuButton.Click();
        });
    // Yes carries the value to several places, which have to agree: the profile in vol %, the
    // compartments and the starting water of the run as fractions, and the file. Compartment 1 is
    // tested because the layer of 0.40 m must reach over two compartments of 0.20 m. The ECe of
    // 1.0 was not typed and has to arrive unchanged.
    EXPECT_NEAR(Simulation.InitialProfile.PointWaterContent[0], 45.0, 1e-9);
    EXPECT_NEAR(SoilCompartments[1].WaterContent, 0.45, 1e-9);
    EXPECT_NEAR(Simulation.CompartmentThetaStart[1], 0.45, 1e-9);
    EXPECT_NEAR(Simulation.CompartmentECeStart[0], 1.0, 1e-9);
    EXPECT_THAT(folder.Read("DATA/Moist.SW0"),
                HasSubstr("         0.40                45.00                  1.00"));
}

// Letters in an ECe are refused: the layer keeps its ECe, and leaving asks nothing.
TEST_F(IniCondEditor, LettersInAnECeLeaveTheLayersECe) {
    OpenNamedFile();
    // No answer to a confirm dialog is prepared, since a refused entry must not count as a change.
    user.ExpectMessage(HasSubstr("\"abc\" is not a number"));
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            m.IniPageControl.SelectTab(1);
            ASSERT_EQ(Text(m.Rows[1]->EditEC), "2.00");
            m.Rows[1]->EditEC.Click();
            test::TypeOver(m.Rows[1]->EditEC, "abc");
            // Leave returns false when the entry is refused, and the text already shows the old
            // value again at that moment.
            EXPECT_FALSE(m.Rows[1]->EditEC.Leave());
            EXPECT_EQ(Text(m.Rows[1]->EditEC), "2.00");
            // Index 3 is the compartment from 0.60 to 0.80 m. It lies in the second layer, which
            // runs from 0.40 to 1.20 m with an ECe of 2.
            EXPECT_NEAR(m.SoilWaterWork().CompartmentECeWork[3], 2.0, 1e-9);
            m.MainMenuButton.Click();
        });
    EXPECT_TRUE(user.ModalForms().size() == 1) << "no question: nothing changed";
    EXPECT_EQ(folder.Read("DATA/Moist.SW0"), NamedFile);
}

TEST_F(IniCondEditor, AnsweringNoRestoresTheWaterBetweenTheBunds) {
    OpenNamedFile();
    // A bund height above zero brings up the page of the bunds. The water is set after the file is
    // loaded, in both the current layer and the layer at the start, so that the editor opens with
    // 30 mm in each.
    FieldManagement.BundHeight = 0.20;
    SurfaceWater = 30;
    Simulation.BundWaterStart = 30;
    Answer(false);
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            ASSERT_TRUE(m.TabBund.TabVisible);
            EXPECT_EQ(m.LabelBundHeight.Caption(), "Bund height  0.20 m");
            // The gauge is the water as a percentage of the bund height: 30 mm of 200 mm is 15,
            // and the 100 mm typed below gives 50.
            EXPECT_EQ(m.GaugeBund.Progress(), 15);
            m.IniPageControl.SelectTab(2);
            test::TypeOver(m.EditDepth, "100");
            m.EditDepth.Leave();
            EXPECT_EQ(m.GaugeBund.Progress(), 50);
            m.MainMenuButton.Click();
        });
    // The typed 100 mm lived in the window; after No the shared value is the 30 mm of before.
    EXPECT_EQ(SurfaceWater, 30);
    EXPECT_EQ(folder.Read("DATA/Moist.SW0"), NamedFile);
}

// The fixture leaves the conditions without a file, so Main Menu takes over the changes with no
// question and no answer is scripted here.
TEST_F(IniCondEditor, ConditionsWithoutFileTakeThePresetAndItsDescription) {
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            EXPECT_EQ(m.SaveButton.Caption(), "Save on disk");
            EXPECT_FALSE(m.EditDescription.Visible);
            m.IniPageControl.SelectTab(1);
            // Saturation differs by horizon: the loam gets 45 and the clay 50 vol %. The checks
            // after closing look at one of each, the first layer and the last compartment.
            m.SatButton.Click();
            EXPECT_EQ(Text(m.Rows[1]->EditSW), "50.00");
            m.MainMenuButton.Click();
        });
    EXPECT_EQ(SWCIniDescription, "Soil water profile at Saturation");
    EXPECT_NEAR(Simulation.InitialProfile.PointWaterContent[0], 45.0, 1e-9);
    EXPECT_NEAR(SoilCompartments[5].WaterContent, 0.50, 1e-9);
    // "(None)" is what the file name holds when there is no file. It must not be used as a name to
    // write to.
    EXPECT_FALSE(folder.Exists("DATA/(None)"));
}

TEST_F(IniCondEditor, PercentTAWThenMainMenuAsksOnlyForAChangedProfile) {
    OpenNamedFile();
    Answer(false);
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            m.IniPageControl.SelectTab(1);
            m.pTAWButton.Click();
            EXPECT_TRUE(m.PanelpTAW.Visible);
            // An extreme percentage drives the result below zero: for the loam, wilting point 10
            // plus -5 times the 20 between field capacity and wilting point gives -90 vol %, and
            // for the clay -80. The water is held at a floor of 0.001 in every compartment.
            test::TypeOver(m.EditpTAW, "-500");
            // Return confirms the percentage and puts its panel away, so the profile is already
            // changed when Main Menu is pressed.
            m.EditpTAW.PressKey(ui::VK_RETURN);
            EXPECT_FALSE(m.PanelpTAW.Visible);
            for (int i = 0; i < 6; ++i)
                EXPECT_NEAR(m.SoilWaterWork().CompartmentsWork[i].WaterContent, 0.001, 1e-12) << i;
            m.MainMenuButton.Click();
        });
    // The last window shown is the question, which shows that a preset counts as a change to the
    // profile of a named file.
    EXPECT_EQ(user.ModalForms().back(), "ConfirmForm");
    EXPECT_EQ(IniPercentTAW, 50) << "No stores nothing";
}

TEST_F(IniCondEditor, CountAndModeChangeTheTable) {
    // In layer mode PointDepth holds thicknesses: 0.20, 0.40 and 0.40 m, together 1.00 m of the
    // 1.20 m profile. Three unequal positions make it visible whether a switch converts them or
    // just copies them.
    Simulation.InitialProfile.PointCount = 3;
    Simulation.InitialProfile.PointDepth = {0.20, 0.40, 0.40};
    Simulation.InitialProfile.PointWaterContent = {30, 40, 40};
    Simulation.InitialProfile.PointECe = {0, 0, 0};
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            m.IniPageControl.SelectTab(1);
            EXPECT_EQ(m.ComboBoxSWC.ItemIndex(), 2);
            // A layer becomes a point at its middle: 0.20 / 2 = 0.10, then 0.20 + 0.40 / 2 = 0.40,
            // then 0.60 + 0.40 / 2 = 0.80. The from-to texts have no meaning for points and are
            // hidden.
            m.RadioDepthSWC.Click();
            EXPECT_EQ(m.LabelConsidered.Caption(), "depth(s) considered");
            EXPECT_EQ(m.LabelPosition.Caption(), "depth");
            EXPECT_FALSE(m.LabelFromTo.Visible);
            EXPECT_EQ(Text(m.Rows[0]->EditDepth), "0.10");
            EXPECT_EQ(Text(m.Rows[1]->EditDepth), "0.40");
            EXPECT_EQ(Text(m.Rows[2]->EditDepth), "0.80");
            m.RadioLayerSWC.Click();
            EXPECT_EQ(Text(m.Rows[0]->EditDepth), "0.20") << "the layers given back";
            EXPECT_EQ(Text(m.Rows[1]->EditDepth), "0.40");
            EXPECT_EQ(m.Rows[1]->LabelFromTo.Caption(), " 0.20 -  0.60");
            // Index 4 asks for five layers, so the fifth row appears and the sixth stays hidden.
            // The panel grows with the rows: 24 pixels for each and 1 more, 121 in all.
            m.ComboBoxSWC.Pick(4);
            EXPECT_TRUE(m.Rows[4]->EditDepth.Visible);
            EXPECT_FALSE(m.Rows[5]->EditDepth.Visible);
            EXPECT_EQ(m.PanelProfile.Height, 5 * 24 + 1);
            m.CancelButton.Click();
        });
    EXPECT_EQ(Simulation.InitialProfile.PointCount, 3) << "Cancel stores nothing";
}

// The count of layers and the mode picked away and back to the file's: the file's layers come back bit for
// bit, whatever the picks derived on the way, and the exit asks nothing; a water content typed first is the
// user's, which the picks give back with the file's other values.
TEST_F(IniCondEditor, ACountOrModePickedBackGivesBackTheProfileItStartedFrom) {
    using Pick = std::function<void(TIniCondMenu&)>;
    // Takes the number of layers as a user reads it and turns it into the list's index, one lower.
    const auto count = [](int n) -> Pick {
        return [n](TIniCondMenu& m) { ASSERT_TRUE(m.ComboBoxSWC.Pick(n - 1)); };
    };
    const Pick depths = [](TIniCondMenu& m) { ASSERT_TRUE(m.RadioDepthSWC.Click()); };
    const Pick layers = [](TIniCondMenu& m) { ASSERT_TRUE(m.RadioLayerSWC.Click()); };
    // The field has to be left for the number to count. It replaces the 25 vol % of the loam layer
    // and stays below its saturation, so no message comes up.
    const Pick typed30 = [](TIniCondMenu& m) {
        test::TypeOver(m.Rows[0]->EditSW, "30");
        ASSERT_TRUE(m.Rows[0]->EditSW.Leave());
    };
    // One layer deeper than the compartments, whose values a second layer takes from them.
    const std::string oneLayer =
        std::string(NamedFile).substr(0, std::string(NamedFile).find("    2     :")) +
        "    1     : number of layers considered\r\n"
        "\r\n"
        "Thickness layer (m)     Water content (vol%)     ECe(dS/m)\r\n"
        "==============================================================\r\n"
        "         4.00                20.00                  0.00\r\n";
    // Where Written is null the case ends in the state it started from, so no question may come
    // and the file must be the same byte for byte. Where it is given, the typed number is a real
    // change and the file is searched for these layers. The case of one layer at first needs a
    // file of its own, and OneLayer stands last so that the others can leave it out.
    const struct {
        const char* What;
        std::vector<Pick> Picks;
        const char* Written; // a layer written once saved, where a value was typed
        bool OneLayer = false;
    } cases[] = {
        {"one layer, a layer more and back", {count(2), count(1)}, nullptr, true},
        {"one layer, many more and back", {count(8), count(1)}, nullptr, true},
        {"a layer more and back", {count(3), count(2)}, nullptr},
        {"a layer less and back", {count(1), count(2)}, nullptr},
        {"many layers, one, and back", {count(5), count(1), count(2)}, nullptr},
        {"at depths and back", {depths, layers}, nullptr},
        {"at depths, a point more, as layers, and back", {depths, count(3), layers, count(2)}, nullptr},
        {"a water content typed, then a layer more and back",
         {typed30, count(3), count(2)},
         "         0.40                30.00                  1.00\r\n"
         "         0.80                35.00                  2.00\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Every case starts from a freshly written and loaded file, since the case before may have
        // left changed values in memory or on disk. The second write and load bring in the file of
        // one layer where the case asks for it.
        OpenNamedFile();
        const std::string file = c.OneLayer ? oneLayer : std::string(NamedFile);
        folder.Write("DATA/Moist.SW0", file);
        LoadInitialConditionsFile(SWCIniFileFull, SurfaceWater, Simulation.InitialProfile);
        // An answer is prepared just where a question is due.
        if (c.Written) Answer(true);
        test::OpenModalClosedByScript(
            user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
            [&](TIniCondMenu& m) {
                m.IniPageControl.SelectTab(1);
                for (const Pick& pick : c.Picks)
                    pick(m);
                m.MainMenuButton.Click();
                // Main Menu must have closed the window by now. If it were still open, the picks
                // would have left something that holds up the exit.
                EXPECT_FALSE(m.Showing());
            });
        // An answer still waiting here means that the expected question did not come. Dropping it
        // also keeps it from being used up by the next case.
        EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked as the changes ask";
        if (c.Written)
            EXPECT_THAT(folder.Read("DATA/Moist.SW0"), HasSubstr(c.Written));
        else
            EXPECT_EQ(folder.Read("DATA/Moist.SW0"), file);
    }
}

TEST_F(IniCondEditor, WaterTableInTheProfileMarksRowsAndRaisesTheSalinityAxis) {
    // The depth is in cm here and shown in m, so 60 becomes 0.60 m. It falls exactly on the border
    // between the third and fourth compartments, which tries the limit for marking a row.
    GroundWaterDepth = 60;
    GroundWaterEC = 12.0;
    // Stands for the effect of the water table on field capacity: from 0.60 m down it rises to 50,
    // the saturation of the clay, while above it the horizon's own value stays.
    for (int i = 0; i < 6; ++i)
        SoilCompartments[i].FCAdjusted = i >= 3 ? 50 : SoilHorizons[SoilCompartments[i].HorizonNr - 1].FC;
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            EXPECT_TRUE(m.PanelGwtDepth.Visible);
            EXPECT_EQ(m.LabelGwtDepthValue.Caption(), "0.60 m below soil surface");
            EXPECT_EQ(m.LabelGwtECValue.Caption(), "12.00 dS/m");
            EXPECT_TRUE(m.LabelGwtInProfile1.Visible);
            // The axis ends at the first of 2, 4, 8, 16 that covers the largest salinity. The soil
            // alone would not need 16; the 12 dS/m of the ground water does.
            EXPECT_EQ(m.ECeAxisMax(), 16);
            m.IniPageControl.SelectTab(1);
            // Field capacity above a water table: one layer per compartment at its adjusted field capacity.
            m.FCButton.Click();
            // The clay no longer has one field capacity, 40 in the third compartment and 50 below
            // it, so two layers cannot hold the preset and the table changes to six.
            EXPECT_TRUE(m.RadioLayerSWC.Checked());
            EXPECT_EQ(m.ComboBoxSWC.ItemIndex(), 5);
            EXPECT_EQ(Text(m.Rows[3]->EditDepth), "0.20");
            // Layers whose top is at the table or deeper show the mark instead of a water content.
            EXPECT_FALSE(m.Rows[2]->LabelGroundwater.Visible);
            EXPECT_TRUE(m.Rows[3]->LabelGroundwater.Visible);
            EXPECT_FALSE(m.Rows[3]->EditSW.Visible);
            m.CancelButton.Click();
        });
}

TEST_F(IniCondEditor, CancelForgetsAFileGoneFromDiskButKeepsTheDescriptionOfNoFile) {
    OpenNamedFile();
    // The file is removed after it has been loaded, so memory still names a file that the disk no
    // longer has when Cancel is pressed.
    folder.Remove("DATA/Moist.SW0");
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) { m.CancelButton.Click(); });
    EXPECT_EQ(SWCIniFile, "(None)");
    EXPECT_EQ(SWCIniFileFull, "(None)");
    EXPECT_EQ(SWCIniDescription, "");

    // The second half starts with no file at all. There is nothing to forget then, and the
    // description that belongs to the field capacity default has to survive Cancel.
    SetInitialConditionsToNone();
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) { m.CancelButton.Click(); });
    EXPECT_EQ(SWCIniDescription, "Soil water profile at Field Capacity");
}

// The close box asks as Main Menu does, with Cancel; No stores nothing.
TEST_F(IniCondEditor, TheCloseBoxAsksAsMainMenuAndNoStoresNothing) {
    OpenNamedFile();
    bool cancelEnabled = false;
    // The question's Cancel button is observed as well, because closing with the box must still
    // let the user go back to the editor.
    Answer(false, &cancelEnabled);
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            // The crop page is number 3 even though the page of the bunds, number 2, is hidden:
            // hidden pages keep their place in the count.
            m.IniPageControl.SelectTab(3);
            // One press adds 0.001, so two presses from zero give 0.002. The first press also
            // moves the choice from the default to the specified value.
            EXPECT_TRUE(m.SpinButtonBini.ClickUp());
            EXPECT_TRUE(m.SpinButtonBini.ClickUp());
            EXPECT_EQ(Text(m.EditBini), "0.002");
            EXPECT_TRUE(m.RadioBiniVal.Checked());
            m.CloseByUser();
        });
    EXPECT_TRUE(cancelEnabled);
    EXPECT_EQ(Simulation.StartBiomass, 0.0);
    EXPECT_EQ(folder.Read("DATA/Moist.SW0"), NamedFile) << "No writes nothing";
}

TEST_F(IniCondEditor, CreatingRefusesAnExistingNameAndWritesANewFile) {
    // The name is typed below without its extension; the editor adds ".SW0" and so meets this
    // file.
    folder.Write("DATA/Taken.SW0", NamedFile);
    user.ExpectMessage(HasSubstr("Filename exists already"));
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Create); },
        [](TIniCondMenu& m) {
            test::TypeOver(m.EditCreateName, "Taken");
            m.MainMenuButton.Click();
            // After the refusal the window stays open with the keyboard back in the name, so that
            // the user can type another one straight away.
            EXPECT_TRUE(m.EditCreateName.Focused());
            EXPECT_TRUE(m.Showing());
            test::TypeOver(m.EditCreateName, "Fresh");
            test::TypeOver(m.EditCreateDescription, "A fresh start");
            m.MainMenuButton.Click();
        });
    EXPECT_EQ(SWCIniFile, "Fresh.SW0");
    EXPECT_EQ(SWCIniFileFull, DataPath + "Fresh.SW0");
    const std::string written = folder.Read("DATA/Fresh.SW0");
    // Lines end in CR LF, so the text up to the first CR is the first line, which holds the
    // description.
    EXPECT_EQ(written.substr(0, written.find('\r')), "A fresh start");
    // Nothing was typed in the table, so the new file holds the starting state: the clay at its
    // field capacity of 40 vol % with no salt.
    EXPECT_THAT(written, HasSubstr("         0.80                40.00                  0.00"));
}

// A number typed with a decimal comma in a new file's table or profile fields is refused naming the field
// (its column's caption where it stands under one), in either language; the field keeps its value.
TEST_F(IniCondEditor, ADecimalCommaNamesTheFieldItWasTypedIn) {
    struct Case {
        const char* English;
        const char* French;
        // The lambdas in the table spell out their return type, since without it they would return
        // a copy of the field instead of the field in the window.
        std::function<ui::Edit&(TIniCondMenu&)> Field;
        ui::Button TIniCondMenu::*Opens; // the button that shows the field, or none
    };
    const Case cases[] = {
        {"thickness", "épaisseur", [](TIniCondMenu& m) -> ui::Edit& { return m.Rows[0]->EditDepth; },
         nullptr},
        {"Soil water content", "Teneur en eau",
         [](TIniCondMenu& m) -> ui::Edit& { return m.Rows[0]->EditSW; }, nullptr},
        {"Soil salinity", "Salinité du sol", [](TIniCondMenu& m) -> ui::Edit& { return m.Rows[0]->EditEC; },
         nullptr},
        {"% TAW", "% TAW", [](TIniCondMenu& m) -> ui::Edit& { return m.EditpTAW; },
         &TIniCondMenu::pTAWButton},
        {"ECe soil profile", "ECe profil du sol", [](TIniCondMenu& m) -> ui::Edit& { return m.EditECeProf; },
         &TIniCondMenu::ButtonECeProfile},
    };
    for (int language : {0, 1})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.English) + (language == 1 ? ", French" : ", English"));
            Language = language;
            // French puts a blank before the colon, so the separator changes with the language and
            // not just the field's name.
            user.ExpectMessage(HasSubstr(std::string(language == 1 ? c.French : c.English) +
                                         (language == 1 ? " : " : ": ") + "\"2,5\""));
            test::OpenModalClosedByScript(
                user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Create); },
                [&](TIniCondMenu& m) {
                    if (c.Opens) {
                        // The page with the button has to be in front before the button can be
                        // pressed. In the next line the parentheses are needed, because a call
                        // binds tighter than the member pointer.
                        test::ShowSheetsOf(m.*c.Opens);
                        ASSERT_TRUE((m.*c.Opens).Click());
                    }
                    ui::Edit& field = c.Field(m);
                    // Compared untrimmed, so the field must get back its exact text, padding
                    // included.
                    const std::string before = field.Text();
                    test::TypeInto(field, "2,5");
                    EXPECT_EQ(field.Text(), before);
                    m.CancelButton.Click();
                });
        }
    Language = 0;
}

// The close box of a new file is no "Create": nothing is asked or written, and the conditions set are
// kept without a file.
TEST_F(IniCondEditor, TheCloseBoxOfANewFileKeepsTheConditionsWithoutAFile) {
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Create); },
        [](TIniCondMenu& m) {
            // A valid name is typed on purpose: even with all that "Create" needs, the close box
            // must not write the file.
            test::TypeOver(m.EditCreateName, "Fresh");
            m.IniPageControl.SelectTab(3);
            EXPECT_TRUE(m.SpinButtonBini.ClickUp());
            EXPECT_TRUE(m.CloseByUser());
        });
    EXPECT_EQ(user.ModalForms().size(), 1u) << "nothing asked";
    EXPECT_FALSE(folder.Exists("DATA/Fresh.SW0"));
    EXPECT_EQ(SWCIniFile, NoFileName);
    // One press on the spin button gives 0.001. It is stored although no file was made, unlike the
    // close box on a named file answered with No.
    EXPECT_NEAR(Simulation.StartBiomass, 0.001, 1e-12);
}

TEST_F(IniCondEditor, SaveAsWritesUnderTheNewName) {
    OpenNamedFile();
    // The save dialog opens from inside the editor's script, so its own script is registered
    // first. It checks that the extension and the description of the current file are filled in,
    // then gives another name. The cast relies on "CopyMenu" being the name of that dialog.
    user.OnModal("CopyMenu", [](ui::Form& f) {
        auto& c = static_cast<TCopyMenu&>(f);
        EXPECT_EQ(c.EditExt.Text(), "SW0");
        EXPECT_EQ(c.EditDescription.Text(), "Moist layers");
        test::TypeOver(c.EditNewName, "Copy");
        c.CopyButton.Click();
    });
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) { m.SaveButton.Click(); });
    // The copy becomes the current file. The editor has closed after the save: the script presses
    // nothing more.
    EXPECT_EQ(SWCIniFile, "Copy.SW0");
    EXPECT_THAT(folder.Read("DATA/Copy.SW0"),
                HasSubstr("         0.40                25.00                  1.00"));
}

TEST_F(IniCondEditor, CanopyChartWithWeedsShowsCropAndWeedsAboveTheCropAlone) {
    FieldManagement.WeedCoverClosure = 20;
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            EXPECT_TRUE(m.Charts.LabelLegendWeed.Visible);
            const ui::Image& chart = m.Charts.ImageCC;
            const int H = chart.Height;
            // Per daily fill: the day's right edge and the highest point reached.
            auto fills = [&chart, H](ui::TColor brush) {
                // Collects the filled polygons of one colour in drawing order. Y grows downwards,
                // so the top starts at the chart's height and the smallest Y is the highest point
                // of the day.
                std::vector<std::pair<int, int>> f;
                for (const ui::DrawOp& op : chart.Picture.Ops) {
                    if (op.Kind != ui::DrawKind::Polygon || op.Brush.Color != brush) continue;
                    int right = 0, top = H;
                    for (const ui::TPoint& p : op.Points) {
                        right = std::max(right, p.X);
                        top = std::min(top, p.Y);
                    }
                    f.emplace_back(right, top);
                }
                return f;
            };
            // Again the smallest Y wins. The start value is the largest integer, so the first fill
            // replaces it; an empty list would give that integer back.
            auto highest = [](const std::vector<std::pair<int, int>>& f) {
                int top = std::numeric_limits<int>::max();
                for (const auto& d : f)
                    top = std::min(top, d.second);
                return top;
            };
            const auto weeds = fills(ui::clLime), crop = fills(ui::clGreen), grey = fills(ui::clGray);
            // Crop and weeds (lime) and the crop's share (green) from the start of the run on day 31; the 30
            // days before it grey in both.
            ASSERT_EQ(weeds.size(), 90u);
            ASSERT_EQ(crop.size(), 90u);
            EXPECT_EQ(grey.size(), 60u);
            EXPECT_EQ(weeds.back().first, chart.Width);
            // The cover axis runs from 0 at the bottom to 110 % at the top, so 80 % lies 30 / 110,
            // about 27 %, of the height below the top edge. A smaller Y than this is more cover,
            // which is why the weeds are checked with "less than" and the crop with "greater
            // than".
            const int ccx = static_cast<int>(rt::Round((110 - 80) / 110.0 * H));
            EXPECT_LT(highest(weeds), ccx) << "weeds raise the total cover above the crop's CCx";
            EXPECT_GT(highest(crop), ccx) << "the crop keeps only its share of the cover";
            m.CancelButton.Click();
        });
}

TEST_F(IniCondEditor, CropPageShowsStateDefaultsAndConflicts) {
    // Both values are outside what the crop allows, one above and one below: 95 % is more than the
    // CCx of 80 %, and 0.10 m is less than the smallest rooting depth of 0.30 m.
    Simulation.StartCanopyCover = 95; // more than the crop can have 30 days after sowing
    Simulation.StartRootingDepth = 0.10;
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            // A reference into the window's working state, so the default cover read further down
            // is the one after the click.
            const IniCropStateWork& w = m.CropWork();
            EXPECT_EQ(m.Charts.LabelStage.Caption(), "after germination");
            EXPECT_EQ(m.Charts.LabelGrowingPeriod.Caption(), GrowingPeriodText());
            EXPECT_TRUE(m.RadioCCiniVal.Checked());
            EXPECT_EQ(Text(m.EditCCini), "95.00");
            EXPECT_TRUE(m.Charts.Conflict1.PanelConflict.Visible);
            EXPECT_THAT(m.Charts.Conflict1.LabelMessage.Caption(),
                        HasSubstr("Specified value > than CC that can be reached without water stress."));
            EXPECT_EQ(m.Charts.ShapeCCini.Brush.Color, ui::clRed);
            EXPECT_TRUE(m.LabelMarkCC.Visible);
            EXPECT_THAT(m.Charts.Conflict2.LabelMessage.Caption(),
                        HasSubstr("Specified value < than minimum effective rooting depth (0.30 m)."));
            // With a rooting-depth conflict the root chart is the one shown.
            EXPECT_TRUE(m.Charts.PanelZr.Visible);
            EXPECT_FALSE(m.Charts.PanelCC.Visible);
            // Choosing the default removes the conflict and puts the marker at the default cover.
            m.IniPageControl.SelectTab(3);
            m.RadioCCiniDef.Click();
            EXPECT_FALSE(m.Charts.Conflict1.PanelConflict.Visible);
            EXPECT_EQ(m.Charts.ShapeCCini.Brush.Color, ui::clLime);
            EXPECT_TRUE(m.Charts.PanelCC.Visible);
            // The marker's place follows from the same axis of 110 %: the height of the default
            // cover on the image, less 5 pixels, moved by the image's own top and 1. Both are
            // measured on the form, as marker and image need not have the same parent.
            EXPECT_EQ(test::FormRect(m.Charts.ShapeCCini).Top,
                      rt::Round((110 - w.CCiniDefault) / 110 * m.Charts.ImageCC.Height - 5) +
                          test::FormRect(m.Charts.ImageCC).Top + 1);
            // A quarter of the crop's 120 days has gone: the bar and the start line say so.
            EXPECT_EQ(m.Charts.GaugeSim.Progress(), 25);
            EXPECT_EQ(m.Charts.ShapeStartLine.Left,
                      m.Charts.GaugeSim.Left + rt::Round(0.25 * m.Charts.GaugeSim.Width));
            m.MainMenuButton.Click();
        });
    // Choosing the default is stored as -9 and not as the cover shown, so the default can be
    // worked out anew later. The rooting depth was not touched and stays as given, in spite of its
    // conflict.
    EXPECT_EQ(Simulation.StartCanopyCover, -9.0);
    EXPECT_EQ(Simulation.StartRootingDepth, 0.10) << "a conflicting value is kept";
}

// A run that starts before sowing leaves the initial biomass out, as it leaves out the cover and the depth:
// the biomass row says so while a biomass is specified, and no longer once the default is chosen.
TEST_F(IniCondEditor, ABiomassBeforeSowingIsMarkedNotConsidered) {
    // One day before the sowing on day 100, the latest start that still has no crop.
    Simulation.FirstSimDay = 99;
    Simulation.StartBiomass = 1.2;
    Language = 1;
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            EXPECT_EQ(m.LabelBeforeStart.Caption(), "PAS CONSIDEREE: pas de culture au début");
            EXPECT_EQ(m.RadioBiniDef.Caption(), "pas de culture (0.000 ton/ha)");
            m.IniPageControl.SelectTab(3);
            test::ExpectUsableLayout(m, "not considered, in French");
            m.CancelButton.Click();
        });
    Language = 0;
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            EXPECT_TRUE(m.RadioBiniVal.Checked());
            EXPECT_EQ(Text(m.EditBini), "1.200");
            // The red field and the text beside it go together: both appear with a specified
            // biomass and both go when the default is chosen.
            EXPECT_EQ(m.EditBini.Color, ui::clRed);
            EXPECT_EQ(m.LabelBeforeStart.Caption(), "not considered: no crop at the start");
            EXPECT_EQ(m.RadioBiniDef.Caption(), "no crop (0.000 ton/ha)");
            m.IniPageControl.SelectTab(3);
            test::ExpectUsableLayout(m, "not considered, in English");
            m.RadioBiniDef.Click();
            EXPECT_EQ(m.EditBini.Color, ui::clWindow);
            EXPECT_EQ(m.LabelBeforeStart.Caption(), "before start simulation period");
            m.RadioBiniVal.Click(); // the biomass given before comes back, and so does the mark
            EXPECT_EQ(Text(m.EditBini), "1.200");
            EXPECT_EQ(m.EditBini.Color, ui::clRed);
            m.CancelButton.Click();
        });
    EXPECT_EQ(Simulation.StartBiomass, 1.2) << "the file's value is kept as it is";
}

// ---- The views ----

namespace {

// Position and text are kept in two lists filled independently, in the order they are drawn, so
// the first entry is the first line drawn.
struct Lines {
    std::vector<int> Y;
    std::vector<std::string> Labels;
};

// The dotted depth lines of a chart with their labels.
Lines DottedLines(const ui::Image& image) {
    Lines l;
    for (const ui::DrawOp& op : image.Picture.Ops) {
        // The dotted pen tells the depth lines from the other lines of the chart. The second point
        // is the end of the stroke; the lines are level, so its Y is enough.
        if (op.Kind == ui::DrawKind::LineTo && op.Pen.Style == ui::psDot) l.Y.push_back(op.Points[1].Y);
        if (op.Kind == ui::DrawKind::TextOut) l.Labels.push_back(rt::Trim(op.Text));
    }
    return l;
}

// The labels of a scale are compared as they are drawn, without trimming.
std::vector<std::string> ScaleLabels(const ui::Image& image) {
    std::vector<std::string> labels;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == ui::DrawKind::TextOut) labels.push_back(op.Text);
    return labels;
}

} // namespace

TEST_F(IniCondEditor, DepthLinesFollowTheDepthOfTheProfile) {
    // The image needs a form as its owner but no window has to be open: the drawing functions work
    // on any image with a size.
    ui::Form form("ChartForm");
    ui::Image image(&form, "Chart");
    image.SetBounds(0, 0, 249, 249);
    rep_IniSWC profile = Simulation.InitialProfile;
    struct Case {
        int Compartments;
        double Thickness;
        std::vector<std::string> Labels;
    };
    // One profile for each step between lines: 1.00 m deep gives 0.1 m, 1.20 m gives 0.2 m and
    // 4.00 m gives 0.5 m. The first is exactly at the limit and must still take the smaller step.
    // The surface and the bottom get no label, so 1.00 m has nine and not ten.
    const Case cases[] = {
        {5, 0.20, {"0.10 m", "0.20 m", "0.30 m", "0.40 m", "0.50 m", "0.60 m", "0.70 m", "0.80 m", "0.90 m"}},
        {6, 0.20, {"0.20 m", "0.40 m", "0.60 m", "0.80 m", "1.00 m"}},
        {8, 0.50, {"0.50 m", "1.00 m", "1.50 m", "2.00 m", "2.50 m", "3.00 m", "3.50 m"}},
    };
    for (const Case& c : cases) {
        NrCompartments = c.Compartments;
        for (int i = 0; i < c.Compartments; ++i)
            SoilCompartments[i].Thickness = c.Thickness;
        DrawSoilWaterProfile(image, profile, SoilCompartments, IniWaterTable{});
        const Lines l = DottedLines(image);
        EXPECT_EQ(l.Labels, c.Labels) << c.Compartments;
        const double D = c.Compartments * c.Thickness;
        // The first line lies one step down, scaled to the 249 pixels of the chart: 0.1 of 1.00 m
        // is 24.9, so pixel 25, and 0.5 of 4.00 m is 31.125, so pixel 31.
        EXPECT_EQ(l.Y.front(), rt::Round((D <= 1 ? 0.1 : D <= 2 ? 0.2 : 0.5) / D * 249));
    }
}

TEST_F(IniCondEditor, ScalesAndAxisOfTheSalinityChart) {
    ui::Form form("ChartForm");
    ui::Image scale(&form, "Scale");
    scale.SetBounds(0, 0, 249, 25);
    CompartmentValues ece{};
    // With no salt the axis still ends at 2, so it has a length to divide by. It then doubles
    // until the largest value fits: 5.1 needs 8 and 3.9 needs 4. A water table in the profile
    // counts with its own EC, so 12 raises the axis to 16 over a soil of 3.9.
    EXPECT_EQ(ECeAxisMaximum(ece, IniWaterTable{}), 2);
    ece[2] = 5.1;
    EXPECT_EQ(ECeAxisMaximum(ece, IniWaterTable{}), 8);
    ece[2] = 3.9;
    EXPECT_EQ(ECeAxisMaximum(ece, {.DepthCm = 50, .EC = 12, .InProfile = true}), 16);
    EXPECT_EQ(ECeAxisMaximum(ece, IniWaterTable{}), 4);

    // The axis is divided into four equal parts, so an end of 8 gives steps of 2 and five labels.
    DrawSalinityScale(scale, 8);
    EXPECT_EQ(ScaleLabels(scale), (std::vector<std::string>{"0.0", "2.0", "4.0", "6.0", "8.0"}));
    DrawSoilWaterScale(scale); // largest SAT 50: 0 .. 40
    EXPECT_EQ(ScaleLabels(scale), (std::vector<std::string>{"0", "10", "20", "30", "40"}));
    // The clay comes down to the loam's 45, which is then the largest saturation. The number of
    // labels is a tenth of it, rounded: 50 gave five labels, and 45 gives four.
    SoilHorizons[1].SAT = 45; // round(4.5) = 4, halves to even
    DrawSoilWaterScale(scale);
    EXPECT_EQ(ScaleLabels(scale), (std::vector<std::string>{"0", "10", "20", "30"}));
}

TEST_F(IniCondEditor, SoilWaterChartDrawsSaturationBelowTheTableAndTheProfileInAqua) {
    ui::Form form("ChartForm");
    ui::Image image(&form, "Chart");
    image.SetBounds(0, 0, 249, 249);
    for (int i = 0; i < 6; ++i)
        SoilCompartments[i].WaterContent = 0.20;
    const IniWaterTable table{.DepthCm = 50, .EC = 2.0, .InProfile = true}; // at the middle of compartment 3
    rep_IniSWC p;
    // With this set, PointDepth is a depth and not a thickness: 35 vol % at 0.40 m.
    p.GivenAtDepths = true;
    p.PointCount = 1;
    p.PointDepth[0] = 0.40;
    p.PointWaterContent[0] = 35;
    DrawSoilWaterProfile(image, p, SoilCompartments, table);
    // As in the test of KEEP: 20 vol % lands on pixel 116, 35 on 156 and 50 on 196, far enough
    // apart that a wrong value cannot pass.
    const auto x = [](double v) { return static_cast<int>(rt::Round(249 / 4.0 + 3 * 249 / 4.0 * v / 70)); };
    std::vector<int> navyRight;
    std::vector<ui::TPoint> aqua;
    for (const ui::DrawOp& op : image.Picture.Ops) {
        if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clNavy)
            navyRight.push_back(op.Points[1].X);
        if (op.Kind == ui::DrawKind::LineTo && op.Pen.Color == ui::clAqua) aqua.push_back(op.Points[1]);
    }
    ASSERT_EQ(navyRight.size(), 6u);
    // The middle of the second compartment is at 0.30 m, above the table at 0.50 m, so its own 20
    // vol % is drawn. The third lies in the clay and is drawn at 50, its saturation, although it
    // holds 20 as well.
    EXPECT_EQ(navyRight[1], x(20));
    EXPECT_EQ(navyRight[2], x(50)) << "the middle on the table counts as below it";
    // A single point: a vertical line from the surface to the bottom at its water content.
    ASSERT_EQ(aqua.size(), 2u);
    EXPECT_EQ(aqua[0], (ui::TPoint{x(35), static_cast<int>(rt::Round(0.40 / 1.20 * 249))}));
    EXPECT_EQ(aqua[1], (ui::TPoint{x(35), 249}));
}

TEST_F(IniCondEditor, ProgramSettingsRefillsTheProfileFromTheNewCompartments) {
    // The script runs while the editor waits for the dialog it opened, so the compartments change
    // underneath the editor's working copies.
    user.OnModal("CompartmentsMenu", [](ui::Form& f) {
        // Stands for the user's work in the dialog, which changes the shared compartments itself.
        NrCompartments = 4;
        // Four compartments of 0.30 m keep the depth of 1.20 m, so the profile still covers them
        // all. The water contents are left alone here; they have to come from the editor.
        for (int i = 0; i < 4; ++i) {
            SoilCompartments[i].Thickness = 0.30;
            SoilCompartments[i].HorizonNr = i < 1 ? 1 : 2;
        }
        static_cast<TCompartmentsMenu&>(f).CancelButton.Click();
    });
    test::OpenModalClosedByScript(
        user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
        [](TIniCondMenu& m) {
            // The press returns after the dialog has closed. The editor then reads the
            // compartments again, even though the dialog was left with its Cancel button.
            m.UpdateButton.Click();
            EXPECT_EQ(m.SoilWaterWork().CompartmentsWork[0].Thickness, 0.30);
            // The last compartment runs from 0.90 to 1.20 m in the clay, where the profile gives
            // 40 vol %.
            EXPECT_NEAR(m.SoilWaterWork().CompartmentsWork[3].WaterContent, 0.40, 1e-9) << "from the profile";
            m.CancelButton.Click();
        });
}
