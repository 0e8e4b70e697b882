// The soil compartments window: fitting the compartments to the profile, the count and thickness edits,
// and what OK and Cancel leave in the shared state.
#include "soil/windows/SoilComp.h"
#include "core/Global.h"
#include "runtime/Numbers.h"
#include "soil/windows/SoilForms.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <functional>
#include <vector>

using testing::HasSubstr;

namespace {

// Sets up horizons and compartments in the shared globals and opens the real window on them. On
// opening, the window copies the compartments into its own Thickness and CompartmentCount and fits
// them to the profile. Edits work on that copy, and only OK brings it back to SoilCompartments and
// NrCompartments. Each script therefore checks the window's values inside and the globals after it
// has closed.
struct SoilCompFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateSoilForms();
        ProgramSettings.DefaultCompartmentThickness = 0.10;
        // The starting state does not fit on purpose: twelve compartments of 0.10 m reach to 1.20
        // m in a profile of 1.00 m. Tests that are not about the fitting set a deeper profile
        // first.
        Profile({1.00});
        Compartments(std::vector<double>(12, 0.10));
    }
    static void Profile(const std::vector<double>& thicknesses) {
        // The horizons differ only in thickness. The water contents and Ksat are the same for
        // each, so results depend on the geometry alone.
        SoilProfile.HorizonCount = static_cast<int>(thicknesses.size());
        for (size_t k = 0; k < thicknesses.size(); ++k) {
            rep_SoilHorizon& h = SoilHorizons[k];
            h.Thickness = thicknesses[k];
            h.SAT = 46.0;
            h.FC = 31.0;
            h.WP = 15.0;
            h.Ksat = 500.0;
        }
    }
    static void Compartments(const std::vector<double>& thicknesses) {
        // Entries beyond the new count keep their old thickness, so only the first NrCompartments
        // entries mean anything.
        NrCompartments = static_cast<int>(thicknesses.size());
        for (size_t i = 0; i < thicknesses.size(); ++i)
            SoilCompartments[i].Thickness = thicknesses[i];
    }
};

TEST_F(SoilCompFixture, CompartmentsAreFittedToTheProfileDepth) {
    struct Case {
        const char* What;
        std::vector<double> Horizons, Compartments, Expected;
        bool Message;
    };
    // A compartment whose middle lies below the profile is dropped, and the last one is then made
    // to end at the bottom. With a depth of 1.00 m and twelve of 0.10 m, the middles at 1.05 and
    // 1.15 go and ten remain. With nine of 0.1 and one of 0.3, the last middle is at 1.05, so it
    // goes and a new one of 0.1 fills the gap. Compartments that end above the bottom are not
    // extended: 1.20 m in a profile of 2.00 m stays as it is.
    const std::vector<Case> cases = {
        {"middles below 1.00 m are removed",
         {1.00},
         std::vector<double>(12, 0.10),
         std::vector<double>(10, 0.10),
         true},
        {"a new last compartment fills the rest",
         {1.00},
         {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.3},
         std::vector<double>(10, 0.10),
         true},
        {"no middle within a shallow profile", {0.04}, {0.1, 0.1, 0.1}, {0.04}, true},
        {"every middle within the profile",
         {1.20, 0.80},
         std::vector<double>(12, 0.10),
         std::vector<double>(12, 0.10),
         false},
        {"the last compartment ends at the bottom", {0.50}, {0.2, 0.2, 0.2, 0.2}, {0.2, 0.2, 0.1}, true},
        {"a middle at the bottom lies within", {0.45}, {0.2, 0.2, 0.2}, {0.2, 0.2, 0.05}, true},
    };
    for (const Case& c : cases) {
        Profile(c.Horizons);
        Compartments(c.Compartments);
        // The message is announced only for the cases where the fitting changes something.
        if (c.Message) user.ExpectMessage(HasSubstr("Depth of soil profile"));
        test::ShowModalClosedByScript(user, *CompartmentsMenu, [&](TCompartmentsMenu& w) {
            // Stops the script before the loop compares entries that do not belong to the fitted
            // set.
            ASSERT_EQ(w.CompartmentCount, static_cast<int>(c.Expected.size())) << c.What;
            // The list starts at 1 compartment, so a count of 10 is item 9.
            EXPECT_EQ(w.CompartmentBox.ItemIndex(), w.CompartmentCount - 1) << c.What;
            for (size_t i = 0; i < c.Expected.size(); ++i)
                EXPECT_NEAR(w.Thickness[i], c.Expected[i], 1e-9) << c.What << ", compartment " << i + 1;
            EXPECT_EQ(w.Row(w.CompartmentCount).EditNr.Visible, true) << c.What;
            // The table has twelve rows, so with a full count there is no next row to ask for.
            if (w.CompartmentCount < 12) {
                EXPECT_FALSE(w.Row(w.CompartmentCount + 1).EditNr.Visible) << c.What;
            }
            w.CancelButton.Click();
        });
    }
    // The last case has a profile of 0.45 m, and the message gives that depth and not the depth of
    // the compartments.
    EXPECT_EQ(user.Messages().back().Text, "Depth of soil profile\n      0.45 meter");
}

TEST_F(SoilCompFixture, RowsShowThicknessHorizonAndDepthRange) {
    // The horizon border at 0.25 m falls exactly on the middle of the third compartment, which
    // spans 0.20 to 0.30 m.
    Profile({0.25, 1.75});
    Compartments(std::vector<double>(6, 0.10));
    test::ShowModalClosedByScript(user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
        EXPECT_EQ(w.ProfileLabel.Caption(), "      2.00 m");
        EXPECT_EQ(w.Row(2).EditNr.Text(), "      0.10");
        EXPECT_EQ(w.Row(2).SL.Caption(), "  1");
        EXPECT_EQ(w.Row(3).SL.Caption(), "  1") << "a middle at a horizon's bottom belongs to that horizon";
        // The middle of the fourth compartment is at 0.35 m, past the border at 0.25 m.
        EXPECT_EQ(w.Row(4).SL.Caption(), "  2");
        EXPECT_EQ(w.Row(4).SD.Caption(), "0.30 - 0.40 m");
        EXPECT_FALSE(w.Row(7).EditNr.Visible);
        w.CancelButton.Click();
    });
}

TEST_F(SoilCompFixture, TheCountListFillsNewCompartmentsWithTheDefaultThickness) {
    Profile({2.00});
    Compartments({0.2, 0.2, 0.2, 0.2, 0.2, 0.2});
    test::ShowModalClosedByScript(user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
        ASSERT_TRUE(w.PageControl1.SelectTab(1));
        // Items count from 0, so item 7 means 8 compartments. The six existing ones keep 0.2 and
        // the two new ones take the default of 0.10.
        ASSERT_TRUE(w.CompartmentBox.Pick(7)); // 8
        EXPECT_DOUBLE_EQ(w.Thickness[5], 0.2);
        EXPECT_DOUBLE_EQ(w.Thickness[6], 0.10);
        EXPECT_DOUBLE_EQ(w.Thickness[7], 0.10);
        // Going down to 4 gives up the thicknesses of compartments 5 and 6. When the count returns
        // to 6 they are new again and get 0.10, not their former 0.2.
        ASSERT_TRUE(w.CompartmentBox.Pick(3)); // 4
        ASSERT_TRUE(w.CompartmentBox.Pick(5)); // 6 again
        EXPECT_DOUBLE_EQ(w.Thickness[4], 0.10) << "the filled count went down to 4";
        EXPECT_DOUBLE_EQ(w.Thickness[5], 0.10);
        EXPECT_EQ(w.Row(6).EditNr.Text(), "      0.10");
        w.OKButton.Click();
    });
    EXPECT_EQ(NrCompartments, 6);
    EXPECT_DOUBLE_EQ(SoilCompartments[3].Thickness, 0.2);
    EXPECT_DOUBLE_EQ(SoilCompartments[4].Thickness, 0.10);
}

TEST_F(SoilCompFixture, ThicknessEditsAreCheckedAndTheCommonThicknessIsApplied) {
    Profile({2.00});
    Compartments({0.2, 0.2, 0.2});
    test::ShowModalClosedByScript(user, *CompartmentsMenu, [this](TCompartmentsMenu& w) {
        ASSERT_TRUE(w.PageControl1.SelectTab(1));
        user.ExpectMessage(HasSubstr("\"abc\" is not a number"));
        test::TypeOver(w.Row(2).EditNr, "abc");
        w.Row(2).EditNr.PressKey(ui::VK_RETURN);
        EXPECT_DOUBLE_EQ(w.Thickness[1], 0.20) << "text that is not a number leaves the thickness";
        // The third row still starts at 0.2 + 0.2 = 0.40 m, so the rejected text has not moved the
        // compartments below it.
        EXPECT_EQ(w.Row(3).SD.Caption(), "0.40 - 0.60 m");

        // Two messages follow from one edit, and they are announced in the order they come. First
        // 20 is cut to the maximum of 10 m, then the fitting finds a middle at 5 m in a profile of
        // 2.00 m and replaces everything by one compartment of 2.0 m.
        user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
        user.ExpectMessage(HasSubstr("Depth of soil profile")); // 10 m reaches below the profile
        test::TypeOver(w.Row(1).EditNr, "20");
        EXPECT_FALSE(w.Row(1).EditNr.Leave());
        EXPECT_EQ(w.CompartmentCount, 1);
        EXPECT_NEAR(w.Thickness[0], 2.0, 1e-9);

        test::TypeOver(w.EditCT, "0.25");
        // The button reads the field although it was not left, and rewrites the text in the
        // window's own format.
        ASSERT_TRUE(w.SetCommonButton.Click());
        EXPECT_EQ(w.EditCT.Text(), "      0.25");
        // Item 4 means 5 compartments. The window opened with 3, so the common 0.25 reaches those
        // three, and the fourth and fifth get the default of 0.10.
        ASSERT_TRUE(w.CompartmentBox.Pick(4));
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(w.Thickness[i], 0.25) << i;
        EXPECT_DOUBLE_EQ(w.Thickness[3], 0.10) << "beyond the filled count of the opening: the default";
        w.OKButton.Click();
    });
    EXPECT_EQ(NrCompartments, 5);
    EXPECT_DOUBLE_EQ(SoilCompartments[2].Thickness, 0.25);
    EXPECT_DOUBLE_EQ(SoilCompartments[4].Thickness, 0.10);
}

TEST_F(SoilCompFixture, OkStoresTheStartChoiceAndFinishesTheProfileOnlyAfterAChange) {
    Profile({2.00});
    Compartments({0.2, 0.2, 0.2});
    // A value that differs from the field capacity of 31 %, so that it shows whether the profile
    // was finished.
    SoilCompartments[0].WaterContent = 0.123; // finishing the profile would put it at field capacity
    test::ShowModalClosedByScript(user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
        EXPECT_TRUE(w.ResetWC.Checked());
        ASSERT_TRUE(w.KeepWC.Click());
        w.OKButton.Click();
    });
    EXPECT_FALSE(Simulation.ResetProfileAtStart);
    EXPECT_DOUBLE_EQ(SoilCompartments[0].WaterContent, 0.123)
        << "nothing changed: the profile is not finished";

    test::ShowModalClosedByScript(user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
        EXPECT_TRUE(w.KeepWC.Checked());
        w.PageControl1.SelectTab(1);
        // Going from 3 to 4 compartments is a real change, so this time OK does finish the
        // profile.
        w.CompartmentBox.Pick(3);
        w.OKButton.Click();
    });
    EXPECT_EQ(NrCompartments, 4);
    // The first compartment is 0.2 m thick before and after, so its water content stays 0.123. The
    // tolerance allows for its being computed again.
    EXPECT_NEAR(SoilCompartments[0].WaterContent, 0.123, 1e-9) << "the water kept, over the new compartments";
    EXPECT_FALSE(Simulation.ResetProfileAtStart) << "the KEEP chosen here survives the finishing";
}

TEST_F(SoilCompFixture, DefaultThenCancelChangesNothing) {
    Simulation.ResetProfileAtStart = false;
    Profile({2.00});
    Compartments({0.2, 0.2});
    test::ShowModalClosedByScript(user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
        // A reference to the live list, so hasMarker sees the picture as redrawn after the Default
        // button and not the one from the opening.
        const auto& ops = w.ImageCycles.Picture.Ops;
        auto hasMarker = [&](ui::TColor colour) {
            for (const ui::DrawOp& op : ops)
                if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == colour) return true;
            return false;
        };
        EXPECT_TRUE(hasMarker(ui::clGreen) && hasMarker(ui::clYellow)) << "KEEP markers";
        // The button switches the choice from KEEP to RESET in the window only. The new marker
        // colours show that the picture is redrawn at once.
        ASSERT_TRUE(w.ButtonDefStart.Click());
        EXPECT_TRUE(w.ResetWC.Checked());
        EXPECT_TRUE(hasMarker(ui::clGray) && hasMarker(ui::clAqua)) << "RESET markers";
        EXPECT_FALSE(hasMarker(ui::clGreen));
        // Adds a second pending change, to 6 compartments, so that Cancel has both the start
        // choice and the count to discard.
        w.CompartmentBox.Pick(5);
        w.CancelButton.Click();
    });
    EXPECT_FALSE(Simulation.ResetProfileAtStart);
    EXPECT_EQ(NrCompartments, 2);
}

TEST_F(SoilCompFixture, CaptionsInBothLanguagesAndAUsableLayout) {
    Profile({2.00});
    test::ShowModalClosedByScript(user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
        EXPECT_EQ(w.Caption(), " Program settings: Simulation run parameters");
        EXPECT_EQ(w.TabSheetCompartments.Caption(), " Soil compartments  ");
        EXPECT_EQ(w.LabelKeep.Caption(), " values from previous simulation run");
        EXPECT_EQ(w.LabelKeepFrom.Caption(),
                  "KEEP applies from the next run on:\na run already made is not kept.");
        // The window opens on the page for the start of a run, so the other tests select page 1
        // before they edit compartments.
        EXPECT_EQ(w.PageControl1.ActivePage(), &w.TabSheetStart);
        test::ExpectUsableLayout(w, "English");
        w.CancelButton.Click();
    });
    Language = 1;
    test::ShowModalClosedByScript(user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
        EXPECT_EQ(w.Caption(), " Paramètres du programme: paramètres d'exécution de simulation");
        EXPECT_EQ(w.TabSheetStart.Caption(), " Conditions initiales au début d'une simulation  ");
        EXPECT_EQ(w.TabSheetNewSimulation.Caption(), " Nouvelle simulation  ");
        // The links between the cycles of the picture are named in the chosen language too.
        std::vector<std::string> texts;
        for (const ui::DrawOp& op : w.ImageCycles.Picture.Ops)
            if (op.Kind == ui::DrawKind::TextOut) texts.push_back(op.Text);
        // Exactly two texts are expected in the picture, one for each link, and both have to be in
        // French.
        EXPECT_EQ(texts, std::vector<std::string>(2, "garder"));
        test::ExpectUsableLayout(w, "French");
        w.CancelButton.Click();
    });
}

} // namespace
