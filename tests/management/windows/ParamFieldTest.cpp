// The field settings window: the evaporation depth shown in list, gauge and ellipse, and what OK,
// Cancel, Reset and the close box store and write.
#include "management/windows/ParamField.h"
#include "core/Global.h"
#include "management/windows/ManagementForms.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"
#include "support/StatesEqual.h"

#include <functional>
#include <string>

namespace {

// "Field.PAR" as the program reads it back (CRLF on disk).
std::string FieldPARLine(int depth) {
    return rt::FormatInt(depth, 4) +
           "     : depth [cm] of soil profile affected by water extraction by soil evaporation\r\n";
}

void ShowFieldSettings(test::ScriptedUser& user, std::function<void(TFieldSettings&)> act) {
    CreateManagementForms();
    test::ShowModal(user, *FieldSettings, act);
}

TEST(FieldSettingsWindow, ShowsTheDepthInListGaugeAndEllipse) {
    struct Case {
        int Depth;
        int Item; // -1: nothing shown
        const char* Text;
        int Gauge, Ellipse;
    };
    const Case cases[] = {
        {15, 0, "   15", 85, 46},
        {50, 7, "   50", 50, 172},
        {35, 4, "   35", 65, 118},
        {17, 1, "   17", 83, 53}, // a hand-made value between the steps: an item of its own, as the file
                                  // gives it
        {12, -1, "", 88, 35},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    for (const Case& c : cases) {
        ProgramSettings.EvapDepth = c.Depth;
        const SharedStateSnapshot whole;
        ShowFieldSettings(user, [&](TFieldSettings& f) {
            EXPECT_EQ(f.EvapBox.ItemIndex(), c.Item) << c.Depth;
            EXPECT_EQ(f.EvapBox.Text(), c.Text) << c.Depth;
            EXPECT_EQ(f.EvapGauge.Progress(), c.Gauge) << c.Depth;
            EXPECT_EQ(f.EvapElipse.Height, c.Ellipse) << c.Depth;
            EXPECT_EQ(f.WorkingDepth(), c.Depth);
            EXPECT_TRUE(f.CancelButton.Enabled);
            f.CancelButton.Click();
        });
        EXPECT_EQ(ProgramSettings.EvapDepth, c.Depth) << "Cancel stores nothing";
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "nor anything else";
    }
}

TEST(FieldSettingsWindow, CaptionsInBothLanguagesAndAUsableLayout) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    ProgramSettings.EvapDepth = 50; // the deepest ellipse
    ShowFieldSettings(user, [](TFieldSettings& f) {
        EXPECT_EQ(f.Caption(), " Program settings: Field parameters");
        EXPECT_EQ(f.GroupBoxProfile.Caption(), " Soil profile ");
        EXPECT_EQ(f.LabelExtraction1.Caption(), "Maximum soil depth for water extraction");
        EXPECT_EQ(f.LabelExtraction2.Caption(), "by soil evaporation");
        EXPECT_EQ(f.ResetButton.Caption(), "Reset");
        test::ExpectUsableLayout(f, "field settings");
        f.CancelButton.Click();
    });
    Language = 1;
    ShowFieldSettings(user, [](TFieldSettings& f) {
        EXPECT_EQ(f.Caption(), " Paramètres du programme: Paramètres du champ");
        EXPECT_EQ(f.GroupBoxProfile.Caption(), " Profil du sol ");
        EXPECT_EQ(f.LabelExtraction1.Caption(), "Profondeur maximale du sol pour l'extraction de l'eau");
        EXPECT_EQ(f.LabelExtraction2.Caption(), "par l'évaporation du sol");
        EXPECT_EQ(f.CancelButton.Caption(), "Annuler");
        EXPECT_EQ(f.ResetButton.Caption(), "Réinitialiser");
        test::ExpectUsableLayout(f, "field settings, French");
        f.CancelButton.Click();
    });
}

TEST(FieldSettingsWindow, AcceptingStoresTheWorkingDepthAndWritesFieldPAR) {
    struct Case {
        const char* What;
        int Start;
        std::function<void(TFieldSettings&)> Act;
        int Stored;
    };
    const Case cases[] = {
        {"pick then OK", 15,
         [](TFieldSettings& f) {
             f.EvapBox.Pick(3);
             f.OKButton.Click();
         },
         30},
        {"pick then the close box", 15,
         [](TFieldSettings& f) {
             f.EvapBox.Pick(7);
             f.CloseByUser();
         },
         50},
        {"Enter presses OK", 40,
         [](TFieldSettings& f) {
             f.EvapBox.Pick(1);
             f.EvapBox.PressKey(ui::VK_RETURN);
         },
         20},
        {"a hand-made 17 is kept by OK", 17, [](TFieldSettings& f) { f.OKButton.Click(); }, 17},
    };
    for (const Case& c : cases) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        ProgramSettings.EvapDepth = c.Start;
        ShowFieldSettings(user, c.Act);
        EXPECT_EQ(ProgramSettings.EvapDepth, c.Stored) << c.What;
        EXPECT_EQ(folder.Read("SIMUL/Field.PAR"), FieldPARLine(c.Stored)) << c.What;
        EXPECT_FALSE(FieldSettings->Showing()) << c.What;
    }
}

TEST(FieldSettingsWindow, CancelAfterAPickStoresAndWritesNothing) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    folder.Write("SIMUL/Field.PAR", FieldPARLine(25));
    ProgramSettings.EvapDepth = 25;
    ShowFieldSettings(user, [](TFieldSettings& f) {
        f.EvapBox.Pick(5);
        EXPECT_EQ(f.WorkingDepth(), 40);
        EXPECT_EQ(f.EvapGauge.Progress(), 60);
        EXPECT_EQ(f.EvapElipse.Height, 136);
        f.CancelButton.PressKey(ui::VK_ESCAPE);
    });
    EXPECT_EQ(ProgramSettings.EvapDepth, 25);
    EXPECT_EQ(folder.Read("SIMUL/Field.PAR"), FieldPARLine(25));
}

TEST(FieldSettingsWindow, ResetTakesTheDefaultAtOnceAndTheCloseBoxWritesIt) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    ProgramSettings.EvapDepth = 45;
    // Line 16 of the shipped defaults holds 15 cm.
    ShowFieldSettings(user, [](TFieldSettings& f) {
        f.ResetButton.Click();
        EXPECT_EQ(ProgramSettings.EvapDepth, 15) << "Reset writes the setting at once";
        EXPECT_EQ(f.EvapBox.Text(), "   15");
        EXPECT_EQ(f.EvapGauge.Progress(), 85);
        EXPECT_FALSE(f.CancelButton.Enabled);
        EXPECT_TRUE(f.OKButton.Focused());
        f.CloseByUser();
    });
    EXPECT_EQ(folder.Read("SIMUL/Field.PAR"), FieldPARLine(15));
    // The next showing starts again with Cancel enabled.
    ShowFieldSettings(user, [](TFieldSettings& f) {
        EXPECT_TRUE(f.CancelButton.Enabled);
        f.CancelButton.Click();
    });
}

TEST(FieldSettingsWindow, ResetWithAShortDefaultsFileReportsItAndChangesNothing) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    folder.Write("SIMUL/Default.PAR", "title\r\n 4 : x\r\n");
    ProgramSettings.EvapDepth = 45;
    user.ExpectMessage(testing::HasSubstr("Default"));
    ShowFieldSettings(user, [](TFieldSettings& f) {
        f.ResetButton.Click();
        EXPECT_EQ(ProgramSettings.EvapDepth, 45);
        EXPECT_TRUE(f.CancelButton.Enabled) << "the failed Reset went no further";
        f.CancelButton.Click();
    });
}

} // namespace
