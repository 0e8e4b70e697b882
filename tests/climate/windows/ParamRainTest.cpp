// The rainfall settings window: the four settings shown from ProgramSettings, the percentage checked as
// it is left, and what OK, Cancel, Reset and the close box leave in ProgramSettings and "Rainfall.PAR".
#include "climate/windows/ParamRain.h"
#include "climate/windows/ClimateForms.h"
#include "core/Global.h"
#include "runtime/Numbers.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/StatesEqual.h"

#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

// Drives the rainfall settings window through scripted showings and compares its controls, the
// global ProgramSettings and the written parameter file with expected values. Each test starts
// from the state SetUp leaves, or puts its own in place with Set, before the window is shown,
// since the controls are filled from ProgramSettings. A script runs while the window is modal and
// ends by closing it, so checks inside the script see the window's own values and checks after it
// see what was stored. Messages are announced to the scripted user before the action that raises
// them.
struct RainFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateClimateForms();
        // The Cancel test relies on these numbers: it expects method 1 and 2 showers to survive.
        // Method 1 also means the percentage field starts disabled.
        Set(1, 70, 2, 6);
    }
    // Overwrites the four rainfall settings in the global ProgramSettings and checks no ranges. It
    // has to run before a showing; a window already open is not refreshed by it.
    static void Set(int method, int percent, int showers, int root) {
        ProgramSettings.EffectiveRainMethod = method;
        ProgramSettings.EffectiveRainPercent = percent;
        ProgramSettings.ShowersPerDecade = showers;
        ProgramSettings.EvapReductionParam = root;
    }
    std::string RainfallPar() const { return folder.Read("SIMUL/Rainfall.PAR"); }
};

// "Rainfall.PAR" as written for method 2, 45 %, 4 showers and root 7, spelt out by hand.
const char* const FixedFractionFile =
    " Program parameters for processing 10-day or monthly rainfall data\r\n"
    "   2   : Procedure for effective rainfall (fraction of 10-day or monthly rainfall)\r\n"
    "  45   : Effective rainfall as a percentage of 10-day or monthly rainfall (IF Procedure = 2)\r\n"
    "   4   : Number of showers in 10-day period (for estimating surface runoff)\r\n"
    "   7   : n-th root (for estimating reduction in soil evaporation )\r\n";

// Both gauges fall as their setting rises. Showers of 1, 3 and 5 give 83, 50 and 17, and roots of
// 1, 5 and 10 give 90, 52 and 5, so the cases cover both ends and the middle of each scale.
TEST_F(RainFixture, ShowsTheSettingsWithTheirGauges) {
    struct Case {
        int Method, Percent, Showers, Root;
        // A pointer to member lets a row name the button expected to be checked before there is a
        // window to look in; the script applies it with w.*c.Checked.
        ui::RadioButton TRainSettings::*Checked;
        // True for method 2 alone, the one procedure that uses the percentage.
        bool PercentEnabled;
        int Runoff, Evaporation;
    };
    const Case cases[] = {
        {0, 70, 1, 1, &TRainSettings::Radio100, false, 83, 90},
        {1, 60, 3, 5, &TRainSettings::RadioUSDA, false, 50, 52},
        {2, 100, 5, 10, &TRainSettings::RadioPercentage, true, 17, 5},
    };
    for (const Case& c : cases) {
        Set(c.Method, c.Percent, c.Showers, c.Root);
        test::ShowModalClosedByScript(user, *RainSettings, [&](TRainSettings& w) {
            EXPECT_TRUE((w.*c.Checked).Checked()) << c.Method;
            EXPECT_EQ(w.EditM0.Enabled, c.PercentEnabled) << c.Method;
            EXPECT_EQ(w.LabelPerc.Enabled, c.PercentEnabled) << c.Method;
            EXPECT_EQ(w.ShapeM0.Pen.Color, c.PercentEnabled ? ui::clNavy : ui::clGray) << c.Method;
            // Numbers are right-aligned in a fixed width, 6 characters for the percentage and 3
            // for the lists, so 70 reads as four spaces and "70". Comparing without the padding
            // would fail.
            EXPECT_EQ(w.EditM0.Text(), rt::FormatInt(c.Percent, 6));
            EXPECT_EQ(w.ComboBoxShowers.Text(), rt::FormatInt(c.Showers, 3));
            EXPECT_EQ(w.ComboBoxRoot.Text(), rt::FormatInt(c.Root, 3));
            EXPECT_EQ(w.GaugeRelRO.Progress(), c.Runoff) << c.Showers;
            EXPECT_EQ(w.GaugeEvap.Progress(), c.Evaporation) << c.Root;
            EXPECT_TRUE(w.CancelButton.Enabled);
            w.CancelButton.Click();
        });
    }
}

// The start method is 1, so the percentage field is disabled until the click. This shows that the
// controls react while the window is open and not just when it is filled.
TEST_F(RainFixture, ChoosingAProcedureEnablesThePercentageAndPicksMoveTheGauges) {
    test::ShowModalClosedByScript(user, *RainSettings, [](TRainSettings& w) {
        ASSERT_TRUE(w.RadioPercentage.Click());
        EXPECT_TRUE(w.EditM0.Enabled);
        EXPECT_EQ(w.ShapeM0.Pen.Color, ui::clNavy);
        // Pick takes a zero-based row: row 2 is 3 showers, hence 50, and row 4 in the root list is
        // root 5, hence 52, the same figures as when those settings are shown at opening.
        w.ComboBoxShowers.Pick(2);
        EXPECT_EQ(w.GaugeRelRO.Progress(), 50);
        w.ComboBoxRoot.Pick(4);
        EXPECT_EQ(w.GaugeEvap.Progress(), 52);
        ASSERT_TRUE(w.Radio100.Click());
        EXPECT_FALSE(w.EditM0.Enabled);
        EXPECT_FALSE(w.LabelPerc.Enabled);
        EXPECT_EQ(w.ShapeM0.Pen.Color, ui::clGray);
        w.CancelButton.Click();
    });
}

TEST_F(RainFixture, CaptionsInBothLanguagesAndAUsableLayout) {
    test::ShowModalClosedByScript(user, *RainSettings, [](TRainSettings& w) {
        EXPECT_EQ(w.Caption(), " Program settings: 10-day or monthly rainfall");
        EXPECT_EQ(w.TabSheet2.Caption(), " Program settings ");
        EXPECT_EQ(w.RadioUSDA.Caption(), "USDA-SCS procedure");
        EXPECT_EQ(w.RadioPercentage.Caption(), "Fixed fraction of 10-day/Monthly rainfall");
        EXPECT_EQ(w.GroupBox1.Caption(), " relative runoff ");
        EXPECT_EQ(w.Label9.Caption(), "high");
        EXPECT_EQ(w.Label10.Caption(), "default");
        EXPECT_EQ(w.ComboBoxRoot.Items.back(), " 10");
        test::ExpectUsableLayout(w, "rainfall settings");
        w.CancelButton.Click();
    });
    // The window was created in SetUp, before this switch, so French captions can appear only if
    // they are set again after creation.
    Language = 1;
    test::ShowModalClosedByScript(user, *RainSettings, [](TRainSettings& w) {
        EXPECT_EQ(w.Caption(), " Paramètres du programme: Précipitations de 10 jours/mensuelles");
        EXPECT_EQ(w.Label5.Caption(), "Données de pluies de 10 jours/mensuelles");
        EXPECT_EQ(w.RadioUSDA.Caption(), "Méthode d'USDA-SCS");
        EXPECT_EQ(w.RadioPercentage.Caption(), "Fraction fixe de précipitations (10 jours/mensuelles)");
        EXPECT_EQ(w.Label12.Caption(), "numéro de racine");
        EXPECT_EQ(w.GroupBox2.Caption(), " réduction  ");
        EXPECT_EQ(w.Label6.Caption(), "faible");
        EXPECT_EQ(w.Label4.Caption(), "défault");
        EXPECT_EQ(w.Label11.Caption(), "faible");
        EXPECT_EQ(w.CancelButton.Caption(), "Annuler");
        EXPECT_EQ(w.ResetButton.Caption(), "Réinitialiser");
        test::ExpectUsableLayout(w, "rainfall settings, French");
        w.CancelButton.Click();
    });
}

// The rows run in order in one showing, and each starts from what the row before left. The 50
// survives "abc" and the empty text, 150 is cut to 100, -5 is raised to 0, and " 35 " is taken
// with its blanks dropped.
TEST_F(RainFixture, ThePercentageIsCheckedWhenLeftOrConfirmed) {
    struct Case {
        const char* Typed;
        // True confirms the text with the Enter key, false leaves the field; both paths have to
        // run the same check.
        bool Enter;
        const char* Message; // nullptr: none
        const char* Shown;
    };
    const Case cases[] = {
        // Text that is not a number is refused and leaves the percentage shown.
        {"abc", false, "\"abc\" is not a number", "    50"},
        {"", true, "\"\" is not a number", "    50"},
        {"150", false, "value is larger than Maximum (=     100)", "   100"},
        {"-5", true, "value is smaller than Minimum (=       0)", "     0"},
        {" 35 ", false, nullptr, "    35"},
    };
    // Method 2 makes the percentage field usable. The settings must be in place before the
    // snapshot below, or the final comparison would report this call as a change.
    Set(2, 50, 3, 5);
    const SharedStateSnapshot whole;
    test::ShowModalClosedByScript(user, *RainSettings, [&](TRainSettings& w) {
        for (const Case& c : cases) {
            // The message appears during the key press or the leaving, so it has to be expected
            // beforehand.
            if (c.Message) user.ExpectMessage(HasSubstr(c.Message));
            test::TypeOver(w.EditM0, c.Typed);
            if (c.Enter)
                w.EditM0.PressKey(ui::VK_RETURN);
            else
                w.EditM0.Leave();
            EXPECT_EQ(w.EditM0.Text(), c.Shown) << c.Typed;
        }
        EXPECT_TRUE(w.Showing()) << "Enter in the field does not press OK";
        w.CancelButton.Click();
    });
    // The field held an accepted 35 when Cancel was clicked, so a value that passes the check is
    // still not stored by it.
    EXPECT_EQ(ProgramSettings.EffectiveRainPercent, 50) << "Cancel stores nothing";
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "nor anything else";
}

TEST_F(RainFixture, OkAndTheCloseBoxStoreAndWriteRainfallPAR) {
    // Enter in the root list finishes the window as OK does, unlike Enter in the percentage field,
    // which only checks the text.
    const std::function<void(TRainSettings&)> finishes[] = {
        [](TRainSettings& w) { w.OKButton.Click(); },
        [](TRainSettings& w) { w.CloseByUser(); },
        [](TRainSettings& w) { w.ComboBoxRoot.PressKey(ui::VK_RETURN); },
    };
    for (const auto& finish : finishes) {
        // Each starting value differs from the one expected afterwards (0 to 2, 70 to 45, 2 to 4,
        // 6 to 7), so neither an unstored setting nor the previous round's result can pass.
        Set(0, 70, 2, 6);
        test::ShowModalClosedByScript(user, *RainSettings, [&](TRainSettings& w) {
            w.RadioPercentage.Click();
            test::TypeOver(w.EditM0, "45");
            // Row 3 is 4 showers and row 6 in the next list is root 7.
            w.ComboBoxShowers.Pick(3);
            w.ComboBoxRoot.Pick(6);
            finish(w);
        });
        EXPECT_EQ(ProgramSettings.EffectiveRainMethod, 2);
        EXPECT_EQ(ProgramSettings.EffectiveRainPercent, 45);
        EXPECT_EQ(ProgramSettings.ShowersPerDecade, 4);
        EXPECT_EQ(ProgramSettings.EvapReductionParam, 7);
        EXPECT_EQ(RainfallPar(), FixedFractionFile);
        // Without the removal, the file of the previous round would satisfy the comparison even if
        // this way of closing wrote nothing.
        folder.Remove("SIMUL/Rainfall.PAR");
    }
}

TEST_F(RainFixture, CancelWritesNothingAndTheCloseBoxChecksAnUnleftPercentage) {
    // Read before the showing, so the test compares with whatever the folder holds and needs no
    // fixed text.
    const std::string before = RainfallPar();
    test::ShowModalClosedByScript(user, *RainSettings, [](TRainSettings& w) {
        w.RadioPercentage.Click();
        w.ComboBoxShowers.Pick(4);
        w.CancelButton.PressKey(ui::VK_ESCAPE);
    });
    EXPECT_EQ(ProgramSettings.EffectiveRainMethod, 1);
    EXPECT_EQ(ProgramSettings.ShowersPerDecade, 2);
    EXPECT_EQ(RainfallPar(), before);

    // The close box does not leave the field: its text is checked as leaving it would.
    user.ExpectMessage(HasSubstr("value is larger than Maximum"));
    test::ShowModalClosedByScript(user, *RainSettings, [](TRainSettings& w) {
        w.RadioPercentage.Click();
        test::TypeOver(w.EditM0, "250");
        w.CloseByUser();
    });
    EXPECT_EQ(ProgramSettings.EffectiveRainPercent, 100);
    // The leading line break ties the match to the start of a line, so the number's padding to
    // four characters is checked as well.
    EXPECT_THAT(RainfallPar(), HasSubstr("\r\n 100   : Effective rainfall"));
}

TEST_F(RainFixture, ResetTakesTheDefaultsSectionAtOnce) {
    // Lines 29 to 32 of the defaults file hold the rainfall section; the lines before it are not read.
    std::string defaults;
    // The filler value 99 differs from every expected setting, so reading from a wrong line would
    // show up in the checks.
    for (int line = 1; line <= 28; ++line)
        defaults += " 99   : another section\r\n";
    defaults +=
        "     2    : procedure\r\n    35    : percentage\r\n     4    : showers\r\n     8    : root\r\n";
    // The file has to be in place before Reset is clicked, because that click reads it.
    folder.Write("SIMUL/Default.PAR", defaults);
    test::ShowModalClosedByScript(user, *RainSettings, [](TRainSettings& w) {
        ASSERT_TRUE(w.ResetButton.Click());
        EXPECT_EQ(ProgramSettings.EffectiveRainMethod, 2) << "Reset changes the settings at once";
        EXPECT_EQ(ProgramSettings.EffectiveRainPercent, 35);
        EXPECT_TRUE(w.RadioPercentage.Checked());
        EXPECT_TRUE(w.EditM0.Enabled);
        EXPECT_EQ(w.EditM0.Text(), "    35");
        EXPECT_EQ(w.ComboBoxShowers.ItemIndex(), 3);
        // Root 8 lies between the known points 5 (52) and 10 (5).
        EXPECT_EQ(w.GaugeEvap.Progress(), 24);
        // Reset has already changed ProgramSettings, so the window no longer offers a way to leave
        // without keeping the values.
        EXPECT_FALSE(w.CancelButton.Enabled);
        EXPECT_TRUE(w.OKButton.Focused());
        w.OKButton.PressKey(ui::VK_ESCAPE);
        EXPECT_TRUE(w.Showing()) << "Escape cannot cancel either";
        w.OKButton.Click();
    });
    // Reset changes the settings in memory; the file is compared after OK and must hold the values
    // of the defaults section.
    EXPECT_EQ(
        RainfallPar(),
        " Program parameters for processing 10-day or monthly rainfall data\r\n"
        "   2   : Procedure for effective rainfall (fraction of 10-day or monthly rainfall)\r\n"
        "  35   : Effective rainfall as a percentage of 10-day or monthly rainfall (IF Procedure = 2)\r\n"
        "   4   : Number of showers in 10-day period (for estimating surface runoff)\r\n"
        "   8   : n-th root (for estimating reduction in soil evaporation )\r\n");
    test::ShowModalClosedByScript(user, *RainSettings, [](TRainSettings& w) {
        EXPECT_TRUE(w.CancelButton.Enabled) << "a new showing can be cancelled again";
        w.CancelButton.Click();
    });
}

TEST_F(RainFixture, ResetWithTheShippedDefaultsAndWithAShortFile) {
    // All four values differ from the defaults expected below (1, 70, 3 and 5), so each check
    // proves that Reset moved something.
    Set(0, 10, 1, 1);
    test::ShowModalClosedByScript(user, *RainSettings, [](TRainSettings& w) {
        w.ResetButton.Click();
        EXPECT_TRUE(w.RadioUSDA.Checked());
        EXPECT_EQ(w.EditM0.Text(), "    70");
        EXPECT_EQ(w.GaugeRelRO.Progress(), 50);
        EXPECT_EQ(w.GaugeEvap.Progress(), 52);
        w.CloseByUser();
    });
    EXPECT_EQ(ProgramSettings.EvapReductionParam, 5);
    EXPECT_THAT(RainfallPar(), HasSubstr("   1   : Procedure for effective rainfall (USDA-SCS method)\r\n"));

    folder.Write("SIMUL/Default.PAR", "title\r\n 4 : x\r\n");
    // The first showing stored the defaults; these values are put back so that a failed Reset can
    // be seen to leave them alone.
    Set(0, 10, 1, 1);
    user.ExpectMessage(HasSubstr("Default"));
    test::ShowModalClosedByScript(user, *RainSettings, [](TRainSettings& w) {
        w.ResetButton.Click();
        EXPECT_TRUE(w.CancelButton.Enabled) << "the failed Reset went no further";
        EXPECT_TRUE(w.Radio100.Checked());
        w.CancelButton.Click();
    });
    EXPECT_EQ(ProgramSettings.EffectiveRainMethod, 0);
    EXPECT_EQ(ProgramSettings.EffectiveRainPercent, 10);
}

} // namespace
