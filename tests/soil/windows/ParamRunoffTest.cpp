// The soil settings window: the curve-number, salt and capillary-rise settings, what OK, Cancel, Reset and
// the close box leave in ProgramSettings and in "Soil.PAR".
#include "soil/windows/ParamRunoff.h"
#include "core/Compartments.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "core/SettingsFiles.h"
#include "core/SoilFile.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "soil/windows/SoilForms.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/StatesEqual.h"

#include <functional>

using testing::HasSubstr;

namespace {

// Opens the real settings window over a program folder of the test's own and known
// ProgramSettings. A script edits the working values and closes the window by OK, Cancel or the
// close box. The tests then compare three places that have to agree: the globals, the text of
// "Soil.PAR" and the salt cells of the horizons.
struct RunoffFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateSoilForms();
        // These values are also the ones that the Reset test expects as defaults, so a test about
        // Reset has to move away from them first.
        ProgramSettings.CNDepth = 0.30;
        ProgramSettings.CNAdjustedToAMC = true;
        ProgramSettings.SaltDiffusion = 20;
        ProgramSettings.SaltSolubility = 100;
        ProgramSettings.CRShapeFactor = 16;
        ProgramSettings.InitialAbstraction = 5;
    }
    // The window opens on the curve number of the soil being edited (a soil of group 'C').
    void ShowWithCN(const std::string& cn, std::function<void(TRunoffSetting&)> work) {
        // The first lambda opens the window and the second works in it. The work must close the
        // window itself, by whichever way the test is about, because nothing here does it
        // afterwards.
        test::OpenModal(
            user, *RunoffSetting, [cn] { OpenRunoffSetting(cn, 3); },
            [work](TRunoffSetting& w) {
                work(w);
                EXPECT_FALSE(w.Showing()) << "the script ends with the window closed";
            });
    }
    // Reads the file anew at each call, with its line ends kept, so a test sees the state after
    // the latest save.
    std::string SoilPar() const { return folder.Read("SIMUL/Soil.PAR"); }
};

// Checks the two formulas without any window. The drawings and labels tested further down show the
// results of such formulas.
TEST(SoilSettingsCurves, DiffusionCurveAndInitialAbstraction) {
    struct Case {
        int F;
        double x, expected;
    };
    // The cases pin the shape of the curve: a factor of 50 is the straight line x / 100, 0 gives
    // nothing and 100 gives everything. In between, the ends stay at 0 and 1. Factors 30 and 70
    // mirror each other: at x = 50 they give about 0.091 and 0.909, which add up to 1.
    const Case cases[] = {
        {50, 30.0, 0.30},
        {0, 70.0, 0.0},
        {100, 10.0, 1.0},
        {30, 100.0, 1.0},
        {30, 0.0, 0.0},
        {30, 50.0, (10.0 - 1.0) / 99.0}, // b = 100: (100^0.5 - 1) / 99
        {70, 50.0, 1.0 - (10.0 - 1.0) / 99.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SaltDiffusionCurve(c.F, c.x), c.expected, 1e-12) << c.F << " at " << c.x;
    // For a curve number of 75 the storage is 254 * (100 / 75 - 1) = 84.67 mm, and 5 % of it is
    // 4.23 mm. The window shows this as "4.2".
    EXPECT_NEAR(InitialAbstractionMM(75, 5), 0.05 * 254.0 * (100.0 / 75.0 - 1.0), 1e-12);
    EXPECT_DOUBLE_EQ(InitialAbstractionMM(100, 5), 0.0);
    EXPECT_DOUBLE_EQ(InitialAbstractionMM(0, 5), 0.0) << "no division by a curve number of 0";
}

TEST_F(RunoffFixture, ShowsTheSettingsAndTheCurveNumbersOfTheSoil) {
    // A depth halfway between the list's steps of 0.20 and 0.30 m, to see which item is chosen and
    // that choosing it does not alter the depth.
    ProgramSettings.CNDepth = 0.25;
    const SharedStateSnapshot whole;
    ShowWithCN("  75", [](TRunoffSetting& w) {
        EXPECT_EQ(w.ROBox.ItemIndex(), 2) << "Round(1.5) is 2: 0.30 is shown";
        EXPECT_DOUBLE_EQ(w.Depth, 0.25) << "the depth stays until the list is changed";
        int dry = 0, wet = 0;
        // The expected dry and wet numbers come from the same core function, so the test checks
        // that the window shows them and not the formula itself.
        CNforAMC(75, dry, wet);
        EXPECT_EQ(w.AMCIILabel.Caption(), " 75");
        EXPECT_EQ(w.AMCILabel.Caption(), rt::FormatInt(dry, 3));
        EXPECT_EQ(w.AMCIIILabel.Caption(), rt::FormatInt(wet, 3));
        EXPECT_EQ(w.LabelI2.Caption(), "4.2");
        EXPECT_EQ(w.EditDiff.Text(), "   20");
        EXPECT_EQ(w.EditSolub.Text(), "   100");
        EXPECT_EQ(w.EditCR.Text(), "  16");
        EXPECT_TRUE(w.RadioAdjustCN.Checked());
        EXPECT_EQ(w.LabelCNd.Caption(), "Adjusted");
        EXPECT_TRUE(w.AMCILabel.Visible);
        // With a fixed curve number the dry and wet values and the averaging depth have no use, so
        // the labels vanish and the list is disabled.
        ASSERT_TRUE(w.RadioNoAdjustCN.Click());
        EXPECT_EQ(w.LabelCNd.Caption(), "Fixed");
        EXPECT_FALSE(w.AMCILabel.Visible);
        EXPECT_FALSE(w.ROBox.Enabled);
        w.CancelButton.Click();
    });
    // The radio button was switched to "Fixed" before the Cancel, so a window that wrote straight
    // into ProgramSettings would fail here.
    EXPECT_TRUE(ProgramSettings.CNAdjustedToAMC) << "Cancel stores nothing";
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "nor anything else";
    EXPECT_DOUBLE_EQ(ProgramSettings.CNDepth, 0.25);
}

TEST_F(RunoffFixture, EditsAndSpinButtonsKeepTheirLimits) {
    // A curve number of 100 means no storage, hence an initial abstraction of 0.0. The script
    // captures this because it announces the messages to the scripted user.
    ShowWithCN("100", [this](TRunoffSetting& w) {
        EXPECT_EQ(w.LabelI2.Caption(), "0.0");
        ASSERT_TRUE(w.PageControl1.SelectTab(1));
        // Each message is announced before the step that raises it, since it comes up while the
        // field is being left.
        user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
        test::TypeOver(w.EditDiff, "150");
        w.EditDiff.Leave();
        EXPECT_EQ(w.EditDiff.Text(), "  100");
        // The field and the working value are checked separately: 150 is cut to 100 in both.
        EXPECT_EQ(w.Diffusion, 100);
        user.ExpectMessage(HasSubstr("\"abc\" is not a number"));
        test::TypeOver(w.EditDiff, "abc");
        // Enter checks the field just as leaving it does. The text goes back to the last accepted
        // value.
        w.EditDiff.PressKey(ui::VK_RETURN);
        EXPECT_EQ(w.EditDiff.Text(), "  100") << "text that is not a number leaves the diffusion";
        // One click takes off 1. The resulting 99 is what OK stores, which proves that spin steps
        // reach the settings too.
        w.SpinButtonDiff.ClickDown();
        EXPECT_EQ(w.EditDiff.Text(), "   99");
        user.ExpectMessage(HasSubstr("value is smaller than Minimum (="));
        test::TypeOver(w.EditSolub, "0");
        w.EditSolub.Leave();
        EXPECT_EQ(w.EditSolub.Text(), "     1");

        ASSERT_TRUE(w.PageControl1.SelectTab(2));
        // More clicks than needed: the factor is a whole number, so it takes at most fourteen
        // steps from 16 to 30, and the rest must leave it at the limit.
        for (int i = 0; i < 20; ++i)
            w.SpinButtonCR.ClickUp();
        EXPECT_EQ(w.ShapeFactor, 30);
        EXPECT_EQ(w.EditCR.Text(), "  30");
        user.ExpectMessage(HasSubstr("\"x\" is not a number"));
        test::TypeOver(w.EditCR, "x");
        w.EditCR.Leave();
        EXPECT_EQ(w.ShapeFactor, 30) << "text that is not a number leaves the shape factor";
        w.OKButton.Click();
    });
    EXPECT_EQ(ProgramSettings.SaltDiffusion, 99);
    EXPECT_EQ(ProgramSettings.SaltSolubility, 1);
    EXPECT_EQ(ProgramSettings.CRShapeFactor, 30);
    // The whole file is compared, so the order of the lines, the column of each number and the CR
    // LF line ends are all fixed. The order matters because the reader reports an error by its
    // line number.
    EXPECT_EQ(SoilPar(),
              "     0.30   : considered depth (m) of soil profile for calculation of mean soil water "
              "content for CN adjustment\r\n"
              "     1      : CN is adjusted to Antecedent Moisture Class\r\n"
              "    99      : salt diffusion factor (capacity for salt diffusion in micro pores) [%]\r\n"
              "     1      : salt solubility [g/liter]\r\n"
              "    30      : shape factor for effect of soil water content gradient on capillary rise\r\n"
              "     5      : initial abstraction (% of S) for estimation of surface runoff: fixed at 5\r\n");
}

TEST_F(RunoffFixture, OkRecomputesTheSaltCellsOfEveryHorizon) {
    SoilProfile.HorizonCount = 1;
    SoilHorizons[0].Thickness = 1.0;
    SoilHorizons[0].SAT = 46.0;
    SoilHorizons[0].FC = 31.0;
    SoilHorizons[0].WP = 15.0;
    SoilHorizons[0].Ksat = 500.0;
    // Fills the salt cells with the diffusion of 20 from SetUp, so there is an old state that OK
    // has to replace.
    SetHorizonSaltCells(SoilHorizons[0]);
    const auto before = SoilHorizons[0].SaltMobility;
    ShowWithCN(" 61", [](TRunoffSetting& w) {
        w.PageControl1.SelectTab(1);
        // Forty clicks of 1 % each lead from 20 to 60.
        for (int i = 0; i < 40; ++i)
            w.SpinButtonDiff.ClickUp();
        w.OKButton.Click();
    });
    EXPECT_EQ(ProgramSettings.SaltDiffusion, 60);
    // Works on a copy of the stored horizon and recomputes it with the new factor. The two are
    // equal only if OK has already done the same for the horizon itself.
    rep_SoilHorizon expected = SoilHorizons[0];
    SetHorizonSaltCells(expected);
    EXPECT_EQ(SoilHorizons[0].SaltMobility, expected.SaltMobility);
    // Guards the check above: if the factor had no effect on these values, equality would prove
    // nothing.
    EXPECT_NE(SoilHorizons[0].SaltMobility, before);
}

// The window and the reader of "Soil.PAR" hold the salt diffusion to one pair of limits: what the window
// holds back (150 %, which would take salt out of nothing), the reader refuses in the file, and what the
// window writes at its limit reads back.
TEST_F(RunoffFixture, TheReaderRefusesWhatTheWindowHoldsBack) {
    ShowWithCN(" 75", [this](TRunoffSetting& w) {
        ASSERT_TRUE(w.PageControl1.SelectTab(1));
        user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
        test::TypeOver(w.EditDiff, "150");
        w.EditDiff.Leave();
        EXPECT_EQ(w.Diffusion, 100);
        ASSERT_TRUE(w.OKButton.Click());
    });
    // Overwritten so that the 100 expected next can come only from the file.
    ProgramSettings.SaltDiffusion = 0;
    ReadSoilPAR();
    EXPECT_EQ(ProgramSettings.SaltDiffusion, 100);

    std::string soil = SoilPar();
    // Six characters are replaced by six, so the line keeps its columns and only the number
    // changes. If the text were not found, replace would throw and the test would fail.
    soil.replace(soil.find("   100      : salt diffusion"), 6, "   150");
    folder.Write("SIMUL/Soil.PAR", soil);
    // The exception is caught by hand because its line and its text are both checked. ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        ReadSoilPAR();
        ADD_FAILURE() << "150 % was taken";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.What(), "the salt diffusion factor (%) 150 lies outside 0..100");
    }
    // A refused value must not reach the settings: the 100 from the earlier reading stays.
    EXPECT_EQ(ProgramSettings.SaltDiffusion, 100);
}

// A depth between the steps of the list, from a "Soil.PAR" written by hand, is shown as the file gives it
// and written back as it was by an OK with nothing edited.
TEST_F(RunoffFixture, ADepthBetweenTheStepsOfTheListIsShownAndKept) {
    // None of the three depths is a multiple of 0.10 m. Two of them lie close to a step, where
    // snapping to the list would be easy to overlook.
    for (const double depth : {0.27, 0.11, 0.49}) {
        ProgramSettings.CNDepth = depth;
        // Saving and reading back before the window opens makes the setting exactly what the file
        // gives with two decimals. The text kept here is what OK has to reproduce.
        SaveSoilSettings();
        const std::string written = SoilPar();
        ReadSoilPAR();
        ShowWithCN(" 75", [&](TRunoffSetting& w) {
            EXPECT_EQ(w.ROBox.Text(), rt::FormatReal(depth, 4, 2));
            ASSERT_TRUE(w.OKButton.Click());
        });
        EXPECT_EQ(SoilPar(), written) << depth;
        EXPECT_DOUBLE_EQ(ProgramSettings.CNDepth, depth);
    }
}

// Values typed on every page, the last one still in its field, are stored alike by OK and by the close
// box: in ProgramSettings, in "Soil.PAR" and in the horizons' salt cells.
TEST_F(RunoffFixture, TheCloseBoxStoresWhatOKStores) {
    SoilProfile.HorizonCount = 1;
    SoilHorizons[0].Thickness = 1.0;
    SoilHorizons[0].SAT = 46.0;
    SoilHorizons[0].FC = 31.0;
    SoilHorizons[0].WP = 15.0;
    SoilHorizons[0].Ksat = 500.0;
    // Cleared so that the comparison at the end cannot succeed with values left from earlier.
    SoilHorizons[0].SaltMobility = {};
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "OK");
        // Called again by hand for each round. Without it the close-box round would start with the
        // settings that OK had just stored, and would pass even if it stored nothing.
        SetUp();
        ShowWithCN(" 72", [closeBox](TRunoffSetting& w) {
            // The depth is picked before the curve number is fixed, because fixing it disables the
            // list. Item 4 is 0.50 m, as the items rise by 0.10 m from 0.10.
            w.ROBox.Pick(4);
            w.RadioNoAdjustCN.Click();
            w.PageControl1.SelectTab(1);
            test::TypeOver(w.EditSolub, "50");
            w.EditSolub.Leave();
            test::TypeOver(w.EditDiff, "80");
            w.EditDiff.Leave();
            w.PageControl1.SelectTab(2);
            test::TypeOver(w.EditCR, "25"); // the close box does not leave this field
            if (closeBox)
                w.CloseByUser();
            else
                ASSERT_TRUE(w.OKButton.Click());
        });
        EXPECT_DOUBLE_EQ(ProgramSettings.CNDepth, 0.5);
        EXPECT_FALSE(ProgramSettings.CNAdjustedToAMC);
        EXPECT_EQ(ProgramSettings.SaltSolubility, 50);
        EXPECT_EQ(ProgramSettings.SaltDiffusion, 80);
        EXPECT_EQ(ProgramSettings.CRShapeFactor, 25);
        EXPECT_THAT(SoilPar(),
                    HasSubstr("     0      : CN is not adjusted to Antecedent Moisture Class\r\n"));
        EXPECT_THAT(SoilPar(), HasSubstr("    80      : salt diffusion factor"));
        EXPECT_THAT(SoilPar(), HasSubstr("    50      : salt solubility"));
        EXPECT_THAT(SoilPar(), HasSubstr("    25      : shape factor"));
        // The horizon was cleared before the window opened, so matching a fresh computation shows
        // that this way of closing filled the cells.
        rep_SoilHorizon expected = SoilHorizons[0];
        SetHorizonSaltCells(expected);
        EXPECT_EQ(SoilHorizons[0].SaltMobility, expected.SaltMobility) << "the salt cells follow the factor";
        SoilHorizons[0].SaltMobility = {};
    }
}

// A value typed out of range and not left is checked by the close box as leaving it would: the limit is
// stored and shown, with the range message, typed plainly or as the window writes its numbers.
TEST_F(RunoffFixture, TheCloseBoxChecksTheFieldItDidNotLeave) {
    // Typed goes into the field as it is, Message is the part of the warning to expect, and Stored
    // is the limit that must end up in the settings.
    struct Case {
        std::string Typed, Message;
        int Stored;
    };
    // The first case lies below the minimum of 1, the second above the maximum of 100. The second
    // is padded to six characters, the width the window itself uses for this field.
    for (const Case& c : {Case{"0", "value is smaller than Minimum (=", 1},
                          Case{"   107", "value is larger than Maximum (=", 100}}) {
        SCOPED_TRACE(c.Typed);
        std::string shown;
        ShowWithCN(" 72", [&](TRunoffSetting& w) {
            w.PageControl1.SelectTab(1);
            test::TypeOver(w.EditSolub, c.Typed);
            // Announced just before the close, because the field has not been left and the check
            // comes only with the close box.
            user.ExpectMessage(HasSubstr(c.Message));
            w.CloseByUser();
            // Read after the close and kept outside the script, so that the corrected text can be
            // compared with the stored value.
            shown = w.EditSolub.Text();
        });
        EXPECT_EQ(ProgramSettings.SaltSolubility, c.Stored);
        EXPECT_EQ(rt::StrToInt(rt::Trim(shown)), c.Stored) << "shown as stored";
    }
}

TEST_F(RunoffFixture, ResetLoadsTheDefaultsAndDisablesCancel) {
    // The values are moved away from the defaults so that Reset has something to change. The file
    // is removed below so that finding it at the end proves it was written.
    ProgramSettings.CNDepth = 0.10;
    ProgramSettings.CNAdjustedToAMC = false;
    ProgramSettings.SaltDiffusion = 80;
    ProgramSettings.CRShapeFactor = 25;
    folder.Remove("SIMUL/Soil.PAR");
    ShowWithCN(" 72", [](TRunoffSetting& w) {
        ASSERT_TRUE(w.ResetButton.Click());
        EXPECT_FALSE(w.CancelButton.Enabled);
        EXPECT_TRUE(w.OKButton.Focused());
        EXPECT_EQ(w.ROBox.ItemIndex(), 2);
        EXPECT_TRUE(w.RadioAdjustCN.Checked());
        EXPECT_EQ(w.EditDiff.Text(), "   20");
        EXPECT_EQ(w.EditCR.Text(), "  16");
        // A disabled button takes no click, so the window is still open and the close box on the
        // next line has to end it.
        EXPECT_FALSE(w.CancelButton.Click());
        w.CloseByUser();
    });
    EXPECT_DOUBLE_EQ(ProgramSettings.CNDepth, 0.30);
    EXPECT_TRUE(ProgramSettings.CNAdjustedToAMC);
    EXPECT_EQ(ProgramSettings.SaltDiffusion, 20) << "the defaults stay after the close box";
    EXPECT_EQ(ProgramSettings.CRShapeFactor, 16);
    EXPECT_TRUE(folder.Exists("SIMUL/Soil.PAR"));
}

TEST_F(RunoffFixture, DrawingsFollowTheWorkingValues) {
    ShowWithCN(" 72", [](TRunoffSetting& w) {
        // Counts afresh on each call, so the same lambda serves before and after the redraw caused
        // by the edit.
        auto navyBars = [&] {
            int n = 0;
            for (const ui::DrawOp& op : w.ImageDiff.Picture.Ops)
                if (op.Kind == ui::DrawKind::FillRect && op.Brush.Color == ui::clNavy) ++n;
            return n;
        };
        EXPECT_GT(navyBars(), 50);
        // A reference into the list of drawing operations, valid only until the picture is drawn
        // again. Both checks on it therefore come before the edit of the diffusion.
        const ui::DrawOp& last = w.ImageDiff.Picture.Ops.back();
        EXPECT_EQ(last.Points[0].Y, 0) << "at the macro end the whole salt diffuses: a bar to the top";
        EXPECT_EQ(last.Points[1].X, w.ImageDiff.Width);
        w.PageControl1.SelectTab(1);
        // A factor of 0 makes the curve 0 at every point, so no bar has any height left to draw.
        test::TypeOver(w.EditDiff, "0");
        w.EditDiff.Leave();
        EXPECT_EQ(navyBars(), 0) << "no diffusion: no bars";
        // Keeps the last polyline found. The assertion after the loop stops the test before a null
        // pointer would be used.
        const ui::DrawOp* curve = nullptr;
        for (const ui::DrawOp& op : w.ImageCR.Picture.Ops)
            if (op.Kind == ui::DrawKind::Polyline) curve = &op;
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->Pen.Color, ui::clNavy);
        EXPECT_EQ(curve->Pen.Width, 2);
        // Y counts from the top, so a Y equal to the image height is the bottom edge.
        EXPECT_EQ(curve->Points.front(), (ui::TPoint{0, w.ImageCR.Height})) << "from the bottom-left corner";
        w.CancelButton.Click();
    });
}

TEST_F(RunoffFixture, CaptionsInBothLanguagesAndAUsableLayout) {
    ShowWithCN(" 72", [](TRunoffSetting& w) {
        EXPECT_EQ(w.Caption(), "  Program settings: Soil parameters");
        EXPECT_EQ(w.TabSheetRunoff.Caption(), " Surface run-off ");
        // Each page is selected before its check, so that the layout is tested with that page in
        // front and not only with the first one.
        for (int page = 0; page < 3; ++page) {
            w.PageControl1.SelectTab(page);
            test::ExpectUsableLayout(w, "English");
        }
        w.CancelButton.Click();
    });
    // The same form is shown a second time, so its captions have to be set at each showing and not
    // just once when it is created.
    Language = 1;
    ShowWithCN(" 72", [](TRunoffSetting& w) {
        EXPECT_EQ(w.Caption(), "  Paramètres du programme: paramètres du sol");
        EXPECT_EQ(w.TabSheetSalt.Caption(), " Salinité du sol  ");
        EXPECT_EQ(w.TabSheetCR.Caption(), " Remontée capillaire  ");
        EXPECT_EQ(w.LabelCNd.Caption(), "Adjusted");
        test::ExpectUsableLayout(w, "French");
        w.CancelButton.Click();
    });
}

// Also after a showing that a Reset left with Cancel disabled: the window still closes by Cancel and
// writes nothing.
TEST_F(RunoffFixture, ACurveNumberThatIsNotAnIntegerIsReported) {
    ShowWithCN(" 72", [](TRunoffSetting& w) {
        // Leaves the form with Cancel disabled, as Reset does. The second showing has to enable it
        // again, or the script's Cancel click below would not close the window.
        ASSERT_TRUE(w.ResetButton.Click());
        w.OKButton.Click();
    });
    // The OK above wrote the file. It is removed so that its absence at the end shows that the
    // second showing wrote nothing.
    folder.Remove("SIMUL/Soil.PAR");
    user.ExpectMessage(HasSubstr("7x"));
    user.OnModal("RunoffSetting", [](ui::Form& f) { static_cast<TRunoffSetting&>(f).CancelButton.Click(); });
    // The text "7x" is no integer. It must be reported in a message that quotes it, and the window
    // must still open for the script to cancel.
    OpenRunoffSetting("7x", 3);
    EXPECT_FALSE(folder.Exists("SIMUL/Soil.PAR"));
}

} // namespace
