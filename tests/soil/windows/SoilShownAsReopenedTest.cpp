// What the soil editor shows after a change is what it shows when opened again on the file its save wrote:
// the soil class of a horizon, and the capillary-rise defaults estimated from it, are those the reader
// derives from the horizon's saved values.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "dialogs/ConfirmUnit.h"
#include "environment/ChooseFile.h"
#include "shell/ShellForms.h"
#include "soil/SoilTextures.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/ChangeSequence.h"
#include "support/ConfirmAnswer.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <functional>
#include <string>

namespace soil_shown_as_reopened {

// Three horizons near the edges of the reader's soil classes: a PWP above 16 % with a Ksat just above
// 100 mm/day, and a light horizon of a PWP below 6 % with a Ksat just below 750 mm/day.
constexpr const char* FieldSoil =
    "field soil\r\n"
    "        7.1                 : Selvanor Version (August 2023)\r\n"
    "       72                   : CN (Curve Number)\r\n"
    "        9                   : Readily evaporable water from top layer (mm)\r\n"
    "        3                   : number of soil horizons\r\n"
    "       -9                   : variable no longer applicable\r\n"
    "  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           desc\r\n"
    "  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    ----------------------------\r\n"
    "    0.40    46.0  31.0  15.0   500.0        100         0     -0.453800  0.837170   loam\r\n"
    "    0.50    48.0  32.0  17.0   120.0        100        10     -0.487200  0.155340   clay loam\r\n"
    "    0.60    40.0  25.0   5.0   700.0         80         0     -0.435600  0.998600   loamy sand\r\n";

// Texts that are not the file's: the name of the file, and what the plots show (the user's choice of a
// plot, of the zones drawn over the capillary rise and of the depth of a water table it is drawn for, which
// the editor opened again chooses afresh).
const std::set<std::string> NotOfTheFile = {"FileNameEdit", "ComboBoxPlotSelection", "CheckBoxEvap",
                                            "CheckBoxZmax", "EditDGWT"};
// Left out of the draws: those, the spin button of the water table's depth, and the description, which
// every save types.
std::set<std::string> NotDrawn() {
    std::set<std::string> names = NotOfTheFile;
    names.insert("SpinButtonGwt");
    names.insert("ProfDescriptionEdit");
    return names;
}

class SoilShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateSoilForms();
        folder.CopyResource("DATA");
        LoadInitialSettings();
        LoadSoilTextures();
        Language = 0;
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    }

    // The soil chosen as the main window chooses it.
    void ChooseFieldSoil() {
        folder.Write("DATA/Field.SOL", FieldSoil);
        ASSERT_FALSE(ChooseFile("SOL", "Field.SOL"));
    }

    // The panels a person opens to look at what the file gives: the plot of the horizons (the soil water
    // or the penetrability) and the capillary-rise parameters with the soil class each is estimated for.
    static void Look(TSoilNewMenu& m, int plot) {
        test::ShowSheetsOf(m.ComboBoxPlotSelection);
        ASSERT_TRUE(m.ComboBoxPlotSelection.Pick(plot));
        ASSERT_TRUE(m.PlotSelection.Click());
        test::ShowSheetsOf(m.ButtonCRParam);
        if (!m.PanelParamCR.Visible) ASSERT_TRUE(m.ButtonCRParam.Click());
    }

    // The editor as the main window's soil panel opens it, `change` made and looked at, saved with Main Menu
    // and Yes; then the saved file chosen again and the editor opened on it, looked at alike.
    void ChangeAndReopen(const std::function<void(TSoilNewMenu&)>& change, test::ShownTexts& shown,
                         test::ShownTexts& reopened, int plot = 0) {
        test::OpenModalClosedByScript(
            user, *SoilNewMenu, [] { SoilNewMenu->ShowModal(); },
            [&](TSoilNewMenu& m) {
                change(m);
                Look(m, plot);
                shown = test::ShownTextsOf(m);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                m.SaveButton.Click();
                user.DropScripts("ConfirmForm"); // nothing changed: nothing asked
                if (m.Showing()) {
                    ADD_FAILURE() << "the editor did not save: "
                                  << testing::PrintToString(user.MessageTexts());
                    m.CancelButton.Click();
                }
            });
        ASSERT_FALSE(ChooseFile("SOL", std::string(SoilFile)));
        test::OpenModalClosedByScript(
            user, *SoilNewMenu, [] { SoilNewMenu->ShowModal(); },
            [&](TSoilNewMenu& m) {
                Look(m, plot);
                reopened = test::ShownTextsOf(m);
                m.CancelButton.Click();
            });
    }
};

// A Ksat typed across a bound of the classes that depend on it: the class shown, and the capillary-rise
// parameters estimated for it, are those of the saved horizon.
TEST_F(SoilShownAsReopened, AKsatAcrossABoundOfTheClassesShowsTheClassTheFileGives) {
    struct Case {
        int horizon; // 0-based
        const char* ksat;
        const char* soilClass;
    };
    const Case cases[] = {{1, "80", "sandy clayey"}, {2, "800", "sandy"}, {1, "150", "loamy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("horizon ") + std::to_string(c.horizon + 1) + ", Ksat " + c.ksat);
        ChooseFieldSoil();
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TSoilNewMenu& m) {
                test::ShowSheetsOf(m.EditKsat[static_cast<std::size_t>(c.horizon)]);
                ASSERT_TRUE(test::TypeInto(m.EditKsat[static_cast<std::size_t>(c.horizon)], c.ksat));
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
        EXPECT_EQ(shown["LabelClass" + std::to_string(c.horizon + 1)], c.soilClass);
    }
}

// Changes given back leave the soil as the file gives it: a water content typed and typed back keeps the
// horizon's capillary rise (0.998600 here, not the 0.998106 estimated for its class), and fewer horizons
// picked and then as many again bring back the file's horizons, not new ones.
TEST_F(SoilShownAsReopened, ChangesGivenBackLeaveTheSoilAsTheFileGivesIt) {
    struct Case {
        const char* what;
        std::function<void(TSoilNewMenu&)> change;
    };
    const Case cases[] = {
        {"FC of horizon 3 typed and typed back",
         [](TSoilNewMenu& m) {
             ASSERT_TRUE(test::TypeInto(m.EditFC[2], "15.2"));
             ASSERT_TRUE(test::TypeInto(m.EditFC[2], "25.0"));
         }},
        {"Ksat of horizon 1 typed and typed back",
         [](TSoilNewMenu& m) {
             ASSERT_TRUE(test::TypeInto(m.EditKsat[0], "80"));
             ASSERT_TRUE(test::TypeInto(m.EditKsat[0], "500.0"));
         }},
        {"one horizon, then three again",
         [](TSoilNewMenu& m) {
             test::ShowSheetsOf(m.LayerBox);
             ASSERT_TRUE(m.LayerBox.Pick(0));
             ASSERT_TRUE(m.LayerBox.Pick(2));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChooseFieldSoil();
        test::ShownTexts opened, shown, reopened;
        ChangeAndReopen(
            [&](TSoilNewMenu& m) {
                Look(m, 0);
                opened = test::ShownTextsOf(m);
                c.change(m);
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(opened, reopened, NotOfTheFile));
        EXPECT_EQ(folder.Read("DATA/Field.SOL"), FieldSoil);
    }
}

// One change at a time over the controls of the editor, each saved and the editor opened again on the
// file: it shows what it showed.
TEST_F(SoilShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended(); // a value refused is told and typed back, as a person does
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("soil editor", seed));
        test::Dice dice(seed);
        ChooseFieldSoil();
        std::string drawn;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TSoilNewMenu& m) {
                drawn = test::DrawOneReachable(m, dice, NotDrawn());
                test::TypeInto(m.ProfDescriptionEdit, "changed " + drawn); // saved in any case
            },
            shown, reopened, dice.Int(0, 1));
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after a change of " << drawn;
    }
}

// Sequences of two to four changes in one session (a value typed and typed back, a month moved and given
// back, a mode switched and switched back, a control drawn as above), saved and the editor opened again on
// the file: it shows what it showed, and when every change was given back, what it showed when opened.
TEST_F(SoilShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("soil editor", seed));
        test::Dice dice(seed);
        ChooseFieldSoil();
        test::ChangeSequence sequence;
        test::ShownTexts shown, reopened;
        const int plot = dice.Int(0, 1);
        ChangeAndReopen(
            [&](TSoilNewMenu& m) {
                Look(m, plot);
                sequence.Draw(m, dice, NotDrawn(), {},
                              [&] { test::TypeInto(m.ProfDescriptionEdit, "changed in a sequence"); });
            },
            shown, reopened, plot);
        sequence.ExpectShownAgain(shown, reopened, NotOfTheFile);
    }
}

} // namespace soil_shown_as_reopened
