// What the initial conditions editor shows after a change is what it shows when opened again on the file
// its save wrote: a value of the crop at the start looked at as its default comes back as it was.
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ChooseFile.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace ini_cond_shown_as_reopened {

// Layers of the file, a biomass of 1.200 t/ha and a canopy cover of 20 % at the start.
constexpr const char* GrownFile = "Grown crop\r\n"
                                  "    7.1   : Selvanor Version (August 2023)\r\n"
                                  "   20.00  : initial canopy cover\r\n"
                                  "    1.200 : biomass\r\n"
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

// Texts that are not the file's: the name of the file, and what a chart shows (the user's choice of a
// view, which the editor opened again chooses afresh).
const std::set<std::string> NotOfTheFile = {"EditFile", "RadioPlotCC", "RadioPlotZr"};
// Left out of the draws: those, and the description, which every save types.
std::set<std::string> NotDrawn() {
    std::set<std::string> names = NotOfTheFile;
    names.insert("EditDescription");
    return names;
}

class IniCondShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateInitialConditionsForms();
        folder.CopyResource("DATA");
        LoadInitialSettings();
        Language = 0;
        DialogAccepted = false;
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    }

    // The file chosen as the main window chooses it.
    void OpenGrownFile() {
        folder.Write("DATA/Grown.SW0", GrownFile);
        ASSERT_FALSE(ChooseFile("SW0", "Grown.SW0"));
    }

    void ChangeAndReopen(const std::function<void(TIniCondMenu&)>& change, test::ShownTexts& shown,
                         test::ShownTexts& reopened) {
        test::OpenModalClosedByScript(
            user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
            [&](TIniCondMenu& m) {
                change(m);
                shown = test::ShownTextsOf(m);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                m.MainMenuButton.Click();
                user.DropScripts("ConfirmForm"); // nothing changed: nothing asked
                if (m.Showing()) {
                    ADD_FAILURE() << "the editor did not save: "
                                  << testing::PrintToString(user.MessageTexts());
                    m.CancelButton.Click();
                }
            });
        test::OpenModalClosedByScript(
            user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
            [&](TIniCondMenu& m) {
                reopened = test::ShownTextsOf(m);
                m.CancelButton.Click();
            });
    }
};

// The default of the biomass (none), the canopy cover or the rooting depth chosen, then a value again: the
// value the file held is shown, and saved.
TEST_F(IniCondShownAsReopened, AValueChosenAgainAfterTheDefaultIsTheOneItWas) {
    std::string rooted = GrownFile;
    rooted.replace(rooted.find("   -9.00  : initial effective"), 10, "    0.30  ");
    struct Case {
        const char* what;
        ui::RadioButton TIniCondMenu::*Default;
        ui::RadioButton TIniCondMenu::*Value;
        ui::Edit TIniCondMenu::*Field;
        const char* shown;
        std::string file;
    };
    const Case cases[] = {
        {"biomass", &TIniCondMenu::RadioBiniDef, &TIniCondMenu::RadioBiniVal, &TIniCondMenu::EditBini,
         "1.200", GrownFile},
        {"canopy cover", &TIniCondMenu::RadioCCiniDef, &TIniCondMenu::RadioCCiniVal, &TIniCondMenu::EditCCini,
         "20.00", GrownFile},
        {"rooting depth", &TIniCondMenu::RadioZriniDef, &TIniCondMenu::RadioZriniVal,
         &TIniCondMenu::EditZrini, "0.30", rooted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("DATA/Grown.SW0", c.file);
        ASSERT_FALSE(ChooseFile("SW0", "Grown.SW0"));
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TIniCondMenu& m) {
                test::ShowSheetsOf(m.*c.Default);
                ASSERT_TRUE((m.*c.Default).Click());
                ASSERT_TRUE((m.*c.Value).Click());
                EXPECT_EQ(rt::Trim((m.*c.Field).Text()), c.shown);
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
        EXPECT_EQ(folder.Read("DATA/Grown.SW0"), c.file) << "nothing changed: nothing written";
    }
}

// A value chosen on a file of no biomass: the field shows the default's biomass, as the file gives it, and
// waits for one; left without one (or with none typed) the option is the default the file then holds, a
// biomass typed is the file's.
TEST_F(IniCondShownAsReopened, AValueChosenOnAFileOfNoBiomassIsTheDefaultUntilOneIsTyped) {
    std::string noBiomass = GrownFile;
    noBiomass.replace(noBiomass.find("1.200 : biomass"), 5, "0.000");
    const struct {
        const char* typed; // nothing: the field is left as it shows
        const char* shown;
        bool value;
    } cases[] = {{nullptr, "0.000", false}, {"0", "0.000", false}, {"0.5", "0.500", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "left as shown");
        folder.Write("DATA/Grown.SW0", noBiomass);
        ASSERT_FALSE(ChooseFile("SW0", "Grown.SW0"));
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TIniCondMenu& m) {
                test::ShowSheetsOf(m.RadioBiniVal);
                ASSERT_TRUE(m.RadioBiniVal.Click());
                EXPECT_EQ(rt::Trim(m.EditBini.Text()), "0.000");
                EXPECT_TRUE(m.EditBini.Focused());
                if (c.typed)
                    ASSERT_TRUE(test::TypeInto(m.EditBini, c.typed));
                else
                    ASSERT_TRUE(m.EditBini.Leave());
                EXPECT_EQ(rt::Trim(m.EditBini.Text()), c.shown);
                EXPECT_EQ(m.RadioBiniVal.Checked(), c.value);
                EXPECT_EQ(m.RadioBiniDef.Checked(), !c.value);
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
        if (!c.value)
            EXPECT_EQ(folder.Read("DATA/Grown.SW0"), noBiomass) << "nothing changed: nothing written";
    }
}

// A biomass below none typed over the file's: the message brings the field to none and keeps it for
// another try, the option still a value. A biomass typed then is the file's; the field left as the message
// put it is the default the file then holds.
TEST_F(IniCondShownAsReopened, ABiomassBroughtToNoneWaitsForTheNextTry) {
    user.AllowMessages();
    const struct {
        const char* typedAgain; // nothing: the field is left as the message put it
        const char* shown;
        bool value;
    } cases[] = {{"1.5", "1.500", true}, {nullptr, "0.000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typedAgain ? c.typedAgain : "left as brought");
        OpenGrownFile();
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TIniCondMenu& m) {
                const std::size_t messages = user.MessageTexts().size();
                EXPECT_FALSE(test::TypeInto(m.EditBini, "-2.2")) << "the message keeps the field";
                ASSERT_EQ(user.MessageTexts().size(), messages + 1);
                EXPECT_THAT(user.MessageTexts().back(), testing::HasSubstr("smaller than Minimum"));
                EXPECT_EQ(rt::Trim(m.EditBini.Text()), "0.000");
                EXPECT_TRUE(m.RadioBiniVal.Checked());
                if (c.typedAgain) ASSERT_TRUE(m.EditBini.TypeText(c.typedAgain));
                ASSERT_TRUE(m.EditBini.Leave());
                EXPECT_EQ(rt::Trim(m.EditBini.Text()), c.shown);
                EXPECT_EQ(m.RadioBiniVal.Checked(), c.value);
                EXPECT_EQ(m.RadioBiniDef.Checked(), !c.value);
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
    }
}

// Without a crop at the start the file's cover and depth lie beyond the limits of the day (0.00): they are
// not considered, and kept as the file gives them. Another value typed is refused, the file's typed back is
// taken as it stands; a field passed through untouched before a description-only save leaves it too.
TEST_F(IniCondShownAsReopened, AValueNotConsideredIsKeptAsTheFileGivesIt) {
    user.AllowMessages();
    std::string rooted = GrownFile;
    rooted.replace(rooted.find("   -9.00  : initial effective"), 10, "    0.30  ");
    struct Case {
        const char* what;
        ui::Edit TIniCondMenu::*Field;
        const char* fileValue;
        const char* typed; // nothing: the field is clicked and left as it shows, the description typed
    };
    const Case cases[] = {
        {"cover typed over and back", &TIniCondMenu::EditCCini, "20.00", "5.00"},
        {"depth typed over and back", &TIniCondMenu::EditZrini, "0.30", "0.10"},
        {"cover passed through", &TIniCondMenu::EditCCini, "20.00", nullptr},
        {"depth passed through", &TIniCondMenu::EditZrini, "0.30", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("DATA/Grown.SW0", rooted);
        ASSERT_FALSE(ChooseFile("SW0", "Grown.SW0"));
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TIniCondMenu& m) {
                ui::Edit& field = m.*c.Field;
                test::ShowSheetsOf(field);
                ASSERT_EQ(rt::Trim(field.Text()), c.fileValue);
                EXPECT_EQ(field.Color, ui::clRed) << "shown as not considered";
                if (c.typed) {
                    const std::size_t messages = user.MessageTexts().size();
                    EXPECT_FALSE(test::TypeInto(field, c.typed)) << "beyond the day's limits";
                    EXPECT_EQ(user.MessageTexts().size(), messages + 1);
                    ASSERT_TRUE(field.TypeText(c.fileValue));
                    ASSERT_TRUE(field.Leave()) << "the file's value typed back is taken";
                    EXPECT_EQ(user.MessageTexts().size(), messages + 1);
                } else {
                    ASSERT_TRUE(field.Click());
                    ASSERT_TRUE(field.Leave());
                    test::TypeInto(m.EditDescription, "Grown crop, described again");
                }
                EXPECT_EQ(rt::Trim(field.Text()), c.fileValue);
                EXPECT_EQ(field.Color, ui::clRed);
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
        const std::string saved = folder.Read("DATA/Grown.SW0");
        if (c.typed) {
            EXPECT_EQ(saved, rooted) << "nothing changed: nothing written";
        } else {
            EXPECT_THAT(saved, testing::StartsWith("Grown crop, described again\r\n"));
            EXPECT_THAT(saved, testing::HasSubstr("\r\n   20.00  : initial canopy cover"));
            EXPECT_THAT(saved, testing::HasSubstr("\r\n    0.30  : initial effective rooting depth"));
        }
    }
}

// The file as the editor writes it, on a soil of 52 vol % at saturation under bunds of 0.10 m: 150 mm of
// water between the bunds (more than they hold now) and 60 vol % in its second row (more than the soil
// takes now). Rows as layers or at depths.
std::string AboveTheDaysLimits(bool atDepths) {
    return std::string("Soil above its limits\r\n"
                       "    7.1   : Selvanor Version (August 2023)\r\n"
                       "   -9.00  : initial canopy cover that can be reached without water stress will be "
                       "used as default\r\n"
                       "    0.000 : biomass (ton/ha) produced before the start of the simulation period\r\n"
                       "   -9.00  : initial effective rooting depth that can be reached without water stress "
                       "will be used as default\r\n"
                       "  150.0   : water layer (mm) stored between soil bunds (if present)\r\n"
                       "    0.00  : electrical conductivity (dS/m) of water layer stored between soil bunds "
                       "(if present)\r\n") +
           (atDepths ? "    1     : soil water content specified at particular depths\r\n"
                       "    2     : number of soil depths considered\r\n"
                       "\r\n"
                       "     Soil depth (m)     Water content (vol%)     ECe (dS/m)\r\n"
                     : "    0     : soil water content specified for specific layers\r\n"
                       "    2     : number of layers considered\r\n"
                       "\r\n"
                       "Thickness layer (m)     Water content (vol%)     ECe(dS/m)\r\n") +
           std::string(62, '=') + "\r\n" +
           (atDepths ? "         0.20                25.00                  1.00\r\n"
                       "         0.60                60.00                  2.00\r\n"
                     : "         0.40                25.00                  1.00\r\n"
                       "         0.80                60.00                  2.00\r\n");
}

// A value the file gives beyond limits that depend on the day (the bunds in use, the saturation of the
// soil under a row) is the file's: the field typed back to it, or passed through, keeps it, and so does a
// point's depth left where the file puts it. Another value beyond them is still refused. Nothing changed
// writes nothing; a description-only save changes the description line alone.
TEST_F(IniCondShownAsReopened, TheFilesValueBeyondTheDaysLimitsIsKeptAsItStands) {
    user.AllowMessages();
    using Field = std::function<ui::Edit&(TIniCondMenu&)>;
    const Field bundWater = [](TIniCondMenu& m) -> ui::Edit& { return m.EditDepth; };
    const Field row2Water = [](TIniCondMenu& m) -> ui::Edit& { return m.Rows[1]->EditSW; };
    const Field row1Depth = [](TIniCondMenu& m) -> ui::Edit& { return m.Rows[0]->EditDepth; };
    struct Case {
        const char* what;
        bool atDepths;
        Field field;       // where the user types, or clicks and leaves
        Field kept;        // what shows the file's value
        const char* value; // the file's, as the field shows it
        const char* typed; // typed over it before the file's is typed back; nothing: passed through
        bool refused;      // the value typed over is beyond the limits of the day
    };
    const Case cases[] = {
        {"bund water typed over and back", false, bundWater, bundWater, "150", "120", true},
        {"bund water passed through", false, bundWater, bundWater, "150", nullptr, false},
        {"layer water typed over and back", false, row2Water, row2Water, "60.00", "55.00", true},
        {"layer water passed through", false, row2Water, row2Water, "60.00", nullptr, false},
        {"point water typed over and back", true, row2Water, row2Water, "60.00", "55.00", true},
        {"point water passed through", true, row2Water, row2Water, "60.00", nullptr, false},
        {"another point's depth typed over and back", true, row1Depth, row2Water, "60.00", "0.30", false},
        {"another point's depth passed through", true, row1Depth, row2Water, "60.00", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = AboveTheDaysLimits(c.atDepths);
        folder.Write("DATA/Above.SW0", file);
        FieldManagement.BundHeight = 0.10;
        ASSERT_FALSE(ChooseFile("SW0", "Above.SW0"));
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TIniCondMenu& m) {
                ui::Edit& field = c.field(m);
                ui::Edit& kept = c.kept(m);
                test::ShowSheetsOf(field);
                ASSERT_EQ(rt::Trim(kept.Text()), c.value);
                const std::string before = field.Text();
                if (c.typed) {
                    const std::size_t messages = user.MessageTexts().size();
                    EXPECT_EQ(test::TypeInto(field, c.typed), !c.refused);
                    EXPECT_EQ(user.MessageTexts().size(), messages + (c.refused ? 1 : 0));
                    ASSERT_TRUE(field.Click());
                    ASSERT_TRUE(field.TypeText(before));
                    ASSERT_TRUE(field.Leave()) << "the file's value typed back is taken";
                    EXPECT_EQ(user.MessageTexts().size(), messages + (c.refused ? 1 : 0));
                } else {
                    ASSERT_TRUE(field.Click());
                    ASSERT_TRUE(field.Leave());
                    test::TypeInto(m.EditDescription, "Soil above its limits, described again");
                }
                EXPECT_EQ(rt::Trim(kept.Text()), c.value);
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
        std::string expected = file;
        if (!c.typed) expected.replace(0, expected.find("\r\n"), "Soil above its limits, described again");
        EXPECT_EQ(folder.Read("DATA/Above.SW0"), expected);
    }
}

// Fewer layers picked, then as many as the file holds again: its layers come back as it gives them, not
// layers spread anew over the profile; nothing is written.
TEST_F(IniCondShownAsReopened, FewerLayersAndAsManyAgainGiveBackTheFilesLayers) {
    OpenGrownFile();
    test::ShownTexts opened, shown, reopened;
    ChangeAndReopen(
        [&](TIniCondMenu& m) {
            test::ShowSheetsOf(m.ComboBoxSWC);
            opened = test::ShownTextsOf(m);
            ASSERT_TRUE(m.ComboBoxSWC.Pick(0));
            ASSERT_TRUE(m.ComboBoxSWC.Pick(1));
        },
        shown, reopened);
    EXPECT_TRUE(test::ShownAlike(opened, reopened, NotOfTheFile));
    EXPECT_EQ(folder.Read("DATA/Grown.SW0"), GrownFile);
}

// One change at a time over the controls of the editor, each saved and the editor opened again on the
// file: it shows what it showed.
TEST_F(IniCondShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("initial conditions editor", seed));
        test::Dice dice(seed);
        OpenGrownFile();
        std::string drawn;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TIniCondMenu& m) {
                drawn = test::DrawOneReachable(m, dice, NotDrawn());
                test::TypeInto(m.EditDescription, "changed " + drawn); // saved in any case
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after a change of " << drawn;
    }
}

// Sequences of two to four changes in one session (a value typed and typed back, a month moved and given
// back, a mode switched and switched back, a control drawn as above), saved and the editor opened again on
// the file: it shows what it showed.
TEST_F(IniCondShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("initial conditions editor", seed));
        test::Dice dice(seed);
        OpenGrownFile();
        std::string made;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TIniCondMenu& m) {
                made = test::DrawChangeSequence(m, dice, NotDrawn());
                test::TypeInto(m.EditDescription, "changed in a sequence"); // saved in any case
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after " << made;
    }
}

} // namespace ini_cond_shown_as_reopened
