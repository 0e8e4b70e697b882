// The crop settings window: the twelve settings shown from ProgramSettings with their schematics and
// charts, the page chosen by the opener's code, the limits of edits, lists and spin buttons, and what OK,
// Cancel, Reset and the close box leave in ProgramSettings, DialogAccepted and "Crop.PAR".
#include "crop_tools/windows/ParamCrop.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "core/SettingsFiles.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "support/DisplayList.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"
#include "support/StatesEqual.h"

#include <functional>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

// Each test starts from the same twelve settings, changes `tab` or `adjusted` if it needs to, then
// runs one or more openings through Open and looks at ProgramSettings, `accepted` and the file
// afterwards. The window object lives on between openings, so a page chosen in one opening can
// still be in front in the next.
struct CropSettingsFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // Besides running before each test, this is called by hand inside loops that open the window
    // several times, because an OK in one pass would otherwise leave its values as the start of
    // the next.
    void SetUp() override {
        CreateCropToolsForms();
        // Many expected texts and pixel positions below are worked out from these values, so
        // changing one of them means working those numbers out again.
        rep_param& s = ProgramSettings;
        s.EvapDeclineFactor = 4;
        s.KeX = 1.10;
        s.CCThresholdHI = 10;
        s.RootStartDepthPercent = 70;
        s.MaxRootExpansion = 5.0;
        s.RootStressShape = -6;
        s.GerminationSWC = 20;
        s.PAdjustFactorETo = 1.0;
        s.AerationDays = 3;
        s.SenescenceExponent = 1.0;
        s.PSenDecrease = 12;
        s.TopSoilThickness = 10;
        tab = "EV";
        adjusted = true;
        accepted = false;
    }
    // Opened as the crop editor and the project's update window open it, for a crop with Zmin 0.30 m,
    // p(sen) 0.60 and KcTr,x 1.10; `accepted` is what the opener hands back.
    template <class Act> void Open(Act act) {
        // The third argument starts the dialog and `act` works in it while it is showing, so each
        // `act` has to end by closing the window. `tab` and `adjusted` are read when the dialog
        // starts and must be set before Open is called.
        test::OpenModalClosedByScript(
            user, *CropSettings,
            [this] { accepted = OpenCropSettingsDialog(tab, 0.30, 0.60, 1.10, adjusted); }, act);
        // Holds after OK as well as after Cancel: the answer travels only through the return
        // value, and a flag left true could be taken by another window as its own answer.
        EXPECT_FALSE(DialogAccepted) << "the answer is not left for the next window to find";
    }
    std::string tab;
    bool adjusted = true;
    bool accepted = false;
    // Gives the whole file as one string, so a comparison also covers line ends, column widths and
    // the order of the lines.
    std::string CropPar() const { return folder.Read("SIMUL/Crop.PAR"); }
};

// "Crop.PAR" line by line, the texts spelt out by hand.
std::string CropFile(const std::vector<std::string>& values) {
    // The order is that of the lines in the file, and values[i] is put in front of texts[i]. The
    // leading blanks differ because they make up for values of different width.
    static const char* const texts[12] = {
        "       : Evaporation decline factor for stage II",
        "    : Ke(x) Soil evaporation coefficient for fully wet and non-shaded soil surface",
        "       : Threshold for green CC below which HI can no longer increase (% cover)",
        "       : Starting depth of root zone expansion curve (% of Zmin)",
        "    : Maximum allowable root zone expansion (fixed at 5 cm/day)",
        "       : Shape factor for effect of water stress on root zone expansion",
        "       : Required soil water content in top soil for germination (% TAW)",
        "     : Adjustment factor for the ZEM-adjustment by ETo of the soil water depletion thresholds (p) ",
        "       : Number of days at which the deficient aeration conditions in the root zone are fully "
        "effective",
        "    : Exponent of senescence factor adjusting the drop in photosynthetic activity of a crop loosing "
        "its green canopy",
        "       : Decrease of p(sen) once early canopy senescence is triggered (% of p(sen))",
        "       : Thickness top soil (cm) in which soil water depletion has to be determined",
    };
    std::string file;
    // The caller must pass twelve values, each already padded as the file has it, such as "
    // 0.95" or "  45", since nothing is padded or counted here.
    for (int i = 0; i < 12; ++i)
        file += values[i] + texts[i] + "\r\n";
    return file;
}

// Only reads what an opening shows and then cancels. It covers both ways a setting can appear: as
// a number in its own width, and as a word or a drawing derived from it.
TEST_F(CropSettingsFixture, ShowsTheSettingsWithTheirSchematics) {
    Open([](TCropSettings& w) {
        EXPECT_EQ(w.PageControl1.ActivePage(), &w.TabSheetEvap);
        EXPECT_EQ(w.ComboEDecline.Text(), " 4");
        EXPECT_EQ(w.KcBox.Text(), "1.10");
        EXPECT_EQ(w.EditHIthreshold.Text(), "    10");
        EXPECT_EQ(w.EditTAW.Text(), "    20");
        EXPECT_EQ(w.ZminCombo.Text(), " 70");
        EXPECT_EQ(w.LabelZRate.Caption(), " 5.00");
        EXPECT_EQ(w.EditKsShape.Text(), "  -6");
        // The word is the list entry at Round(6 / 2) = 3 for the stored shape -6.
        EXPECT_EQ(w.ComboBoxKsShape.Text(), "small effect");
        EXPECT_TRUE(w.RadioZWYes.Checked());
        // A factor of 1.0 is shown as a word here and as the plain number in EditCa; other factors
        // appear as a percentage, 1.2 as "+20 %".
        EXPECT_EQ(w.EditZemCor.Text(), "default");
        EXPECT_EQ(w.EditCa.Text(), "   1.0");
        // The reference p has no counterpart among the stored settings: the window starts it at
        // 0.50 on each opening and uses it for the chart.
        EXPECT_EQ(w.Editp.Text(), "  0.50");
        EXPECT_EQ(w.ComboThicknessTopSoil.Text(), "  10");
        EXPECT_EQ(w.AeroCombo.Text(), " 3");
        EXPECT_EQ(w.EditExpFsen.Text(), "    1.00");
        EXPECT_EQ(w.EditBeta.Text(), " 12");
        // Harvest index threshold 10 %: Round(90 x 0.95 + 36) = 122 (half to even), (20 - 10) x 5 x 0.06 +
        // 380.
        EXPECT_EQ(w.ShapeHL.Top, 122);
        EXPECT_EQ(w.ShapeVL.Left, 383);
        EXPECT_EQ(w.ShapeCC.Width, 335);
        EXPECT_EQ(w.ShapeHL.Width, 29);
        EXPECT_EQ(w.ShapeVL.Height, 23);
        // Root expansion starts at 70 % of Zmin.
        EXPECT_EQ(w.ShapeRD.Top, 108);
        EXPECT_EQ(w.ImageRD.Top, 108);
        EXPECT_EQ(w.ShapeRDC.Top, 100);
        // This gauge follows the germination percentage, not the root depth. The two values tested
        // fit 20 + 0.6 x percent: 20 % gives 32 here, and 100 % gives 80 in the test of typed
        // fields.
        EXPECT_EQ(w.GaugeRoot.Progress(), 32);
        // p(sen) 0.60 on a 360-pixel scale from x = 200, decreased by 12 %.
        EXPECT_EQ(w.ShapeA1.Left, 416);
        EXPECT_EQ(w.ShapeRAS.Width, 144);
        // Decreased by 12 %, p(sen) becomes 0.60 x 0.88 = 0.528, which lies at 200 + 190 = 390 and
        // is shown as 0.53.
        EXPECT_EQ(w.ShapeB1.Left, 390);
        EXPECT_EQ(w.LabelpAdj.Caption(), "  0.53 ");
        EXPECT_TRUE(w.CancelButton.Enabled);
        w.CancelButton.Click();
    });
    EXPECT_FALSE(accepted);
}

// Runs through the codes on one and the same window, which is what lets the unknown code be tested
// against the page left by the case before it.
TEST_F(CropSettingsFixture, ThePageCodeChoosesThePage) {
    struct Case {
        const char* Code;
        // Pointers to members let the table name pages of a window that is only handed over later,
        // inside `act`; `w.*c.Page` then finds the page in that window.
        ui::TabSheet TCropSettings::*Page;
        ui::TabSheet TCropSettings::*Inner; // nullptr: not a stress page
    };
    // The order matters: "XX" has to follow "SE", whose page it expects to find still in front.
    // The blanks in " ST " check that a padded code is understood too.
    const Case cases[] = {
        {"TP", &TCropSettings::TopSoilTab, nullptr},
        {" ST ", &TCropSettings::StressTab, &TCropSettings::WaterStressTab},
        {"AE", &TCropSettings::StressTab, &TCropSettings::AeroTab},
        {"SE", &TCropSettings::TabSheetSenescence, nullptr},
        {"XX", &TCropSettings::TabSheetSenescence, nullptr}, // keeps the page shown last
        {"GE", &TCropSettings::TabSheetGermination, nullptr},
        {"RO", &TCropSettings::TabSheetRoots, nullptr},
        {"HI", &TCropSettings::TabSheetHI, nullptr},
        {"EV", &TCropSettings::TabSheetEvap, nullptr},
    };
    for (const Case& c : cases) {
        tab = c.Code;
        Open([&](TCropSettings& w) {
            EXPECT_EQ(w.PageControl1.ActivePage(), &(w.*c.Page)) << c.Code;
            // The stress page has a second row of tabs, so "ST" and "AE" share the outer page and
            // differ only in the inner one.
            if (c.Inner) {
                EXPECT_EQ(w.PageControl2.ActivePage(), &(w.*c.Inner)) << c.Code;
            }
            w.CancelButton.Click();
        });
    }
}

// Opens the same window twice with Language changed in between, so the captions have to be set
// anew at each opening and not just when the form is created.
TEST_F(CropSettingsFixture, CaptionsInBothLanguagesAndAUsableLayoutOnEveryPage) {
    auto everyPage = [](TCropSettings& w, const std::string& language) {
        // Each page is brought to the front before it is checked, and its number goes into the
        // text so that a failure tells which page and language it came from.
        for (int i = 0; i < w.PageControl1.PageCount(); ++i) {
            w.PageControl1.SelectTab(i);
            test::ExpectUsableLayout(w, "crop settings, " + language + " page " + std::to_string(i));
        }
        w.PageControl2.SelectTab(1);
        test::ExpectUsableLayout(w, "crop settings, " + language + " aeration");
    };
    Open([&](TCropSettings& w) {
        EXPECT_EQ(w.Caption(), "  Program settings: Crop parameters");
        EXPECT_EQ(w.TabSheetEvap.Caption(), "Soil evaporation");
        EXPECT_EQ(w.TabSheetHI.Caption(), "Harvest Index");
        EXPECT_EQ(w.TabSheetRoots.Caption(), "Root zone ");
        EXPECT_EQ(w.StressTab.Caption(), "Stresses ");
        EXPECT_EQ(w.WaterStressTab.Caption(), " Water stress  ");
        EXPECT_EQ(w.AeroTab.Caption(), " Aeration stress  ");
        EXPECT_EQ(w.TopSoilTab.Caption(), "Top soil");
        EXPECT_EQ(w.ComboBoxKsShape.Items[1], "rather strong effect");
        EXPECT_EQ(w.ComboBoxKsShape.Items[5], "no effect");
        everyPage(w, "English");
        w.CancelButton.Click();
    });
    // Set between the two openings, because the window takes its texts while it is being opened.
    Language = 1;
    Open([&](TCropSettings& w) {
        EXPECT_EQ(w.Caption(), "  Paramètres de programme: Paramètres de culture");
        EXPECT_EQ(w.TabSheetEvap.Caption(), "Évaporation");
        EXPECT_EQ(w.TabSheetHI.Caption(), "Indice de récolte");
        EXPECT_EQ(w.TabSheetGermination.Caption(), "Germination");
        EXPECT_EQ(w.TabSheetRoots.Caption(), "Zone racinaire");
        EXPECT_EQ(w.StressTab.Caption(), "Stress");
        EXPECT_EQ(w.WaterStressTab.Caption(), " Stress hydrique  ");
        EXPECT_EQ(w.AeroTab.Caption(), " Stress d'aération  ");
        EXPECT_EQ(w.TabSheetSenescence.Caption(), "Sénescence");
        EXPECT_EQ(w.TopSoilTab.Caption(), "Couche supérieure");
        // The same entry, number 3 for shape -6, now in French: the choice goes by position in the
        // list and not by its wording.
        EXPECT_EQ(w.ComboBoxKsShape.Text(), "petit effet");
        EXPECT_EQ(w.ComboBoxKsShape.Items[4], "très petit effet");
        EXPECT_EQ(w.CancelButton.Caption(), "Annuler");
        EXPECT_EQ(w.ResetButton.Caption(), "Réinitialiser");
        everyPage(w, "French");
        w.CancelButton.Click();
    });
}

// Three controls describe one number: the list of classes, the spin button and the Yes/No choice.
// The values 0 to -8 are shapes, while -9 stands for water stress not being considered. The test
// moves between them and checks that the others follow.
TEST_F(CropSettingsFixture, TheShapeOfRootExpansionUnderWaterStress) {
    Open([](TCropSettings& w) {
        w.PageControl1.SelectTab(3);
        // Entry 5 is "no effect". Picking it sets -9, switches the choice to No, disables the list
        // and hides the field with its spin button and label, so the only way back is the Yes
        // button.
        ASSERT_TRUE(w.ComboBoxKsShape.Pick(5));
        EXPECT_EQ(w.EditKsShape.Text(), "  -9");
        EXPECT_TRUE(w.RadioZWNo.Checked());
        EXPECT_FALSE(w.ComboBoxKsShape.Enabled);
        EXPECT_FALSE(w.EditKsShape.Visible);
        EXPECT_FALSE(w.SpinButtonKsShape.Visible);
        EXPECT_FALSE(w.LabelKsShape.Visible);
        // Not considered: full expansion at every depletion, a flat line near the top.
        const ui::DrawOp* flat = test::LastOp(w.ImageZW, ui::DrawKind::LineTo);
        // Stops the test when nothing was drawn, before the pointer is used in the lines below.
        ASSERT_NE(flat, nullptr);
        EXPECT_EQ(flat->Points[1], (ui::TPoint{260, 1}));
        EXPECT_EQ(flat->Pen.Width, 4);

        // Nothing has been confirmed yet, so ProgramSettings still holds -6 and that is the value
        // Yes brings back.
        ASSERT_TRUE(w.RadioZWYes.Click());
        EXPECT_EQ(w.EditKsShape.Text(), "  -6") << "the stored shape comes back";
        EXPECT_TRUE(w.SpinButtonKsShape.Visible);
        // Entry 0 gives shape 0, the start from which the loop below counts down.
        ASSERT_TRUE(w.ComboBoxKsShape.Pick(0));
        EXPECT_EQ(w.EditKsShape.Text(), "   0");
        // Round(-shape / 2) takes halves to the even class.
        const int classes[] = {0, 1, 2, 2, 2, 3, 4, 4};
        for (int shape = -1; shape >= -8; --shape) {
            w.SpinButtonKsShape.ClickDown();
            EXPECT_EQ(w.EditKsShape.Text(), rt::FormatInt(shape, 4));
            EXPECT_EQ(w.ComboBoxKsShape.ItemIndex(), classes[-shape - 1]) << shape;
        }
        // One click more must not reach -9, which would turn the steepest shape into "not
        // considered".
        w.SpinButtonKsShape.ClickDown();
        EXPECT_EQ(w.EditKsShape.Text(), "  -8") << "not below -8";
        // Shape -8: the curve ends at full stress (f = 1 at the right edge) in a black line.
        const ui::DrawOp* curve = test::LastOp(w.ImageZW, ui::DrawKind::Polyline);
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->Pen.Color, ui::clBlack);
        EXPECT_EQ(curve->Points.front(), (ui::TPoint{0, 140}));
        EXPECT_EQ(curve->Points.back(), (ui::TPoint{260, 0}));
        w.OKButton.Click();
    });
    EXPECT_EQ(ProgramSettings.RootStressShape, -8);

    // Starts the second half from a stored -9 to cover the case in which there is no usable shape
    // to return to.
    ProgramSettings.RootStressShape = -9;
    Open([](TCropSettings& w) {
        EXPECT_TRUE(w.RadioZWNo.Checked());
        EXPECT_EQ(w.ComboBoxKsShape.Text(), "no effect");
        w.PageControl1.SelectTab(3);
        ASSERT_TRUE(w.RadioZWYes.Click());
        EXPECT_EQ(w.EditKsShape.Text(), "  -6") << "-6 when the stored shape is not considered";
        EXPECT_EQ(w.ComboBoxKsShape.Text(), "small effect");
        w.CancelButton.Click();
    });
    // The window was showing -6 when it was cancelled; the stored -9 must survive that.
    EXPECT_EQ(ProgramSettings.RootStressShape, -9);
}

// The step depends on where the exponent stands: 0.1 up to 1.1 and 0.5 above it, within 0.1 to
// 4.0. So 1.1 goes up to 1.60 but down to 1.00, 3.8 stops at 4.00 instead of 4.30, and 0.15 stops
// at 0.10 instead of 0.05.
TEST_F(CropSettingsFixture, TheSenescenceExponentSteps) {
    struct Case {
        const char* Start;
        bool Up;
        const char* Result;
    };
    // The last case has to end at 0.10, as the curve examined after the loop is the one drawn for
    // that exponent.
    const Case cases[] = {
        {"0.9", true, "    1.00"},  {"1.0", true, "    1.10"},   {"1.1", true, "    1.60"},
        {"3.8", true, "    4.00"},  {"4.0", true, "    4.00"},   {"1.6", false, "    1.10"},
        {"1.1", false, "    1.00"}, {"0.15", false, "    0.10"}, {"0.1", false, "    0.10"},
    };
    Open([&](TCropSettings& w) {
        w.PageControl1.SelectTab(5);
        for (const Case& c : cases) {
            // TypeInto also confirms the entry, so the spin button starts from the typed number.
            // TypeOver, used in other tests, leaves the text waiting to be checked.
            test::TypeInto(w.EditExpFsen, c.Start);
            if (c.Up)
                w.SpinButtonExpF.ClickUp();
            else
                w.SpinButtonExpF.ClickDown();
            EXPECT_EQ(w.EditExpFsen.Text(), c.Result) << c.Start << (c.Up ? " up" : " down");
        }
        // Exponent 0.1: the canopy's photosynthesis hardly drops until little green cover is left.
        const ui::DrawOp* curve = test::LastOp(w.ImageFsen, ui::DrawKind::Polyline);
        ASSERT_NE(curve, nullptr);
        // 0.5^0.1 = 0.933, times 120 is 112, and 120 - 112 = 8.
        EXPECT_EQ(curve->Points[50], (ui::TPoint{120, 8})); // green cover 0.50: 120 - 0.5^0.1 x 120
        w.CancelButton.Click();
    });
}

// Covers three outcomes of a bad entry: text that is no number restores the former value, a number
// outside the range is replaced by the nearest limit, and both give a message. The limits are 1 to
// 95, 10 to 100 and 0.1 to 4.0.
TEST_F(CropSettingsFixture, TypedFieldsAreCheckedWhenLeftOrConfirmed) {
    struct Case {
        ui::Edit TCropSettings::*Field;
        // The index of the page that holds the field: 1 for the harvest index, 2 for germination
        // and 5 for senescence.
        int Page;
        const char* Typed;
        const char* Message; // nullptr: none
        const char* Shown;
    };
    const Case cases[] = {
        // Text that is not a number is refused and the field keeps its value (nullptr: as shown before).
        {&TCropSettings::EditHIthreshold, 1, "abc", "\"abc\" is not a number", nullptr},
        {&TCropSettings::EditHIthreshold, 1, "0", "value is smaller than Minimum (=       1)", "     1"},
        {&TCropSettings::EditHIthreshold, 1, "96", "value is larger than Maximum (=      95)", "    95"},
        {&TCropSettings::EditTAW, 2, "x", "\"x\" is not a number", nullptr},
        {&TCropSettings::EditTAW, 2, "5", "value is smaller than Minimum (=      10)", "    10"},
        {&TCropSettings::EditTAW, 2, "101", "value is larger than Maximum (=     100)", "   100"},
        {&TCropSettings::EditExpFsen, 5, "steep", "\"steep\" is not a number", nullptr},
        {&TCropSettings::EditExpFsen, 5, "5", "value is larger than Maximum (=    4.0000)", "    4.00"},
        {&TCropSettings::EditExpFsen, 5, "0", "value is smaller than Minimum (=    0.1000)", "    0.10"},
    };
    // Taken before the window opens, so that the comparison at the end covers the shared state as
    // a whole and not just the settings a case happens to touch.
    const SharedStateSnapshot whole;
    Open([&](TCropSettings& w) {
        // Alternates from case to case between leaving the field and pressing Enter, so both ways
        // of confirming are used without doubling the table.
        bool enter = false;
        for (const Case& c : cases) {
            w.PageControl1.SelectTab(c.Page);
            // Has to be announced before the field is confirmed, because the message appears
            // during that call.
            if (c.Message) user.ExpectMessage(HasSubstr(c.Message));
            ui::Edit& field = w.*c.Field;
            // Read before typing, and copied, since the typed text replaces what the field held.
            // For "abc" this is the "    10" the window opened with.
            const std::string shown = c.Shown ? c.Shown : field.Text();
            test::TypeOver(field, c.Typed);
            if (enter)
                field.PressKey(ui::VK_RETURN);
            else
                field.Leave();
            enter = !enter;
            EXPECT_EQ(field.Text(), shown) << c.Typed;
        }
        EXPECT_TRUE(w.Showing()) << "Enter in a field does not press OK";
        // The spin buttons keep the same limits.
        w.PageControl1.SelectTab(2);
        // The table left this field at its maximum of 100, so one more click shows whether the
        // button respects the limit; the harvest index below stands at 95 in the same way.
        w.SpinButtonTAW.ClickUp();
        EXPECT_EQ(w.EditTAW.Text(), "   100");
        EXPECT_EQ(w.GaugeRoot.Progress(), 80);
        w.PageControl1.SelectTab(1);
        w.SpinCCThreshold.ClickUp();
        EXPECT_EQ(w.EditHIthreshold.Text(), "    95");
        w.PageControl1.SelectTab(5);
        // From 12 the limit of 25 is reached after 13 clicks and the others must do nothing.
        // p(sen) is then 0.60 x 0.75 = 0.45.
        for (int i = 0; i < 30; ++i)
            w.SpinButtonBeta.ClickUp();
        EXPECT_EQ(w.EditBeta.Text(), " 25");
        EXPECT_EQ(w.LabelpAdj.Caption(), "  0.45 ");
        w.CancelButton.Click();
    });
    EXPECT_EQ(ProgramSettings.CCThresholdHI, 10) << "Cancel stores nothing";
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "nor anything else";
}

// First follows the factor through its range of 0.5 to 1.5 and stores it, then opens the window
// for a crop without the adjustment to show that the chart no longer depends on ETo.
TEST_F(CropSettingsFixture, TheAdjustmentOfPByEToAndItsChart) {
    Open([](TCropSettings& w) {
        w.PageControl1.SelectTab(4);
        w.PageControl2.SelectTab(0); // the window keeps the pages shown last
        // Reference p 0.5, factor 1: p rises to 0.633 at ETo 0.5 and falls to 0.367 at ETo 9.5.
        const ui::DrawOp* line = test::LastOp(w.Imagep, ui::DrawKind::Polyline);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Pen.Color, ui::clBlue);
        EXPECT_EQ(line->Pen.Width, 5);
        // One point for each 0.1 of ETo from 0.5 to 9.5: 9.0 / 0.1 + 1 = 91.
        EXPECT_EQ(line->Points.size(), 91u);
        // The scale is 34 pixels for 1 of ETo and 200 for 1 of p, with larger p at larger Y: 0.5 x
        // 34 = 17 and 0.633 x 200 = 127. The last point is 9.5 x 34 = 323 and 0.367 x 200 = 73.
        EXPECT_EQ(line->Points.front(), (ui::TPoint{17, 127}));
        EXPECT_EQ(line->Points.back(), (ui::TPoint{323, 73}));

        // The sixth click repeats "+50 %" because the factor stops at 1.5.
        const char* const up[] = {"  +10 %", "  +20 %", "  +30 %", "  +40 %", "  +50 %", "  +50 %"};
        for (const char* shown : up) {
            w.SpinButtonZEMCor.ClickUp();
            EXPECT_EQ(w.EditZemCor.Text(), shown);
        }
        EXPECT_EQ(w.EditCa.Text(), "   1.5");
        for (int i = 0; i < 5; ++i)
            w.SpinButtonZEMCor.ClickDown();
        EXPECT_EQ(w.EditZemCor.Text(), "default");
        // Five clicks lead from 1.0 to 0.5 and the other three must not go lower.
        for (int i = 0; i < 8; ++i)
            w.SpinButtonZEMCor.ClickDown();
        EXPECT_EQ(w.EditZemCor.Text(), "  -50 %");
        EXPECT_EQ(w.EditCa.Text(), "   0.5");
        // Changes only the p the chart is drawn for; the factor that OK stores stays 0.5.
        w.SpinButtonp.ClickDown();
        EXPECT_EQ(w.Editp.Text(), "  0.49");
        EXPECT_DOUBLE_EQ(w.PAdjustFactor(), 0.5);
        w.OKButton.Click();
    });
    EXPECT_DOUBLE_EQ(ProgramSettings.PAdjustFactorETo, 0.5);

    // A crop whose p is not adjusted by ETo: the chart draws p flat.
    adjusted = false;
    tab = "ST";
    Open([](TCropSettings& w) {
        // The first opening ended with 0.49 and OK, yet that value is not carried over.
        EXPECT_DOUBLE_EQ(w.ReferenceP(), 0.5) << "the reference p starts afresh";
        const ui::DrawOp* line = test::LastOp(w.Imagep, ui::DrawKind::Polyline);
        ASSERT_NE(line, nullptr);
        // 0.5 x 200 = 100 at every ETo, even though the stored factor is now 0.5 and not 1.0.
        for (const ui::TPoint& p : line->Points)
            EXPECT_EQ(p.Y, 100);
        w.CancelButton.Click();
    });
}

TEST_F(CropSettingsFixture, TheKrChartFollowsTheDeclineFactor) {
    Open([](TCropSettings& w) {
        // Looks up the latest curve on each call, because a new factor draws a new one. Without a
        // curve it returns a point off the chart, so the comparison fails instead of reading
        // through a null pointer.
        auto krAtHalf = [&w] {
            const ui::DrawOp* curve = test::LastOp(w.KrImage2, ui::DrawKind::Polyline);
            return curve ? curve->Points[25] : ui::TPoint{-1, -1};
        };
        // Factor 4, half wet: Kr = (e^2 - 1) / (e^4 - 1) = 0.119 on a 150-pixel-high chart.
        EXPECT_EQ(krAtHalf(), (ui::TPoint{150, 132}));
        // The list starts at 1, so entry 0 is factor 1. The height below is 150 - 0.378 x 150 =
        // 93.
        ASSERT_TRUE(w.ComboEDecline.Pick(0));
        EXPECT_EQ(w.DeclineFactor(), 1);
        // Factor 1: (e^0.5 - 1) / (e - 1) = 0.378.
        EXPECT_EQ(krAtHalf(), (ui::TPoint{150, 93}));
        // The entries go from 0.95 in steps of 0.05, so entry 7 is 0.95 + 0.35 = 1.30.
        ASSERT_TRUE(w.KcBox.Pick(7));
        EXPECT_DOUBLE_EQ(w.KeX(), 1.30);
        w.CancelButton.Click();
    });
    EXPECT_EQ(ProgramSettings.EvapDeclineFactor, 4);
    EXPECT_DOUBLE_EQ(ProgramSettings.KeX, 1.10);
}

// Makes the same edits twice and finishes once with OK and once with the close box, expecting the
// same file: closing the window counts as accepting it.
TEST_F(CropSettingsFixture, OkAndTheCloseBoxStoreAndWriteCropPAR) {
    const std::function<void(TCropSettings&)> finishes[] = {
        [](TCropSettings& w) { w.OKButton.Click(); },
        [](TCropSettings& w) { w.CloseByUser(); },
    };
    for (const auto& finish : finishes) {
        // Puts the starting values back. The spin buttons step from the current value, so without
        // this the second pass would end at other numbers, such as -2 instead of -4 for the shape.
        SetUp();
        Open([&](TCropSettings& w) {
            w.ComboEDecline.Pick(5);
            w.KcBox.Pick(0);
            w.PageControl1.SelectTab(1);
            test::TypeInto(w.EditHIthreshold, "45");
            w.PageControl1.SelectTab(3);
            // Entry 3 is 30 %. Further down, entry 4 of the aeration list is 5 days and entry 8 of
            // the top soil list is 10 + 8 x 5 = 50 cm.
            w.ZminCombo.Pick(3);
            w.SpinButtonKsShape.ClickUp();
            w.SpinButtonKsShape.ClickUp();
            w.PageControl1.SelectTab(4);
            w.PageControl2.SelectTab(0);
            w.SpinButtonZEMCor.ClickDown();
            w.PageControl2.SelectTab(1);
            w.AeroCombo.Pick(4);
            w.PageControl1.SelectTab(6);
            w.ComboThicknessTopSoil.Pick(8);
            w.PageControl1.SelectTab(5);
            w.SpinButtonBeta.ClickUp();
            test::TypeOver(w.EditExpFsen, "2.5");
            w.PageControl1.SelectTab(2);
            test::TypeOver(w.EditTAW, "35"); // left unconfirmed: the close box checks it
            finish(w);
        });
        EXPECT_TRUE(accepted);
        EXPECT_EQ(ProgramSettings.EvapDeclineFactor, 6);
        EXPECT_EQ(ProgramSettings.TopSoilThickness, 50);
        EXPECT_DOUBLE_EQ(ProgramSettings.SenescenceExponent, 2.5);
        // The order is that of the file, not of the edits. The fifth value, 5.00, has no control
        // to change it and comes through untouched.
        EXPECT_EQ(CropPar(), CropFile({"   6", "   0.95", "  45", "  30", "   5.00", "  -4", "  35", "   0.9",
                                       "   5", "   2.50", "  13", "  50"}));
        // Without this the second pass could be satisfied by the file the first one wrote.
        folder.Remove("SIMUL/Crop.PAR");
    }
}

// A "Crop.PAR" written by hand with values between the steps of the window's lists is shown as the file
// gives it, and an OK with nothing edited writes the file back as it was, not the nearest steps.
TEST_F(CropSettingsFixture, ValuesBetweenTheStepsOfTheListsAreShownAndKept) {
    struct Case {
        double keX;
        int rootStart, topSoil;
        const char *keXShown, *rootStartShown, *topSoilShown;
    };
    // Of the first row, 1.12 lies between 1.10 and 1.15, 25 between 20 and 30, and 12 between 10
    // and 15. The last row uses values that are entries, to show that these still work.
    const Case cases[] = {
        {1.12, 25, 12, "1.12", " 25", "  12"},
        {0.96, 5, 49, "0.96", "  5", "  49"},
        {1.30, 100, 50, "1.30", "100", "  50"}, // the last steps
    };
    for (const Case& c : cases) {
        SetUp();
        ProgramSettings.KeX = c.keX;
        ProgramSettings.RootStartDepthPercent = c.rootStart;
        ProgramSettings.TopSoilThickness = c.topSoil;
        SaveCropPAR();
        const std::string written = CropPar();
        // Reading the file back gives the settings exactly as its text holds them, which makes
        // `read` a fair measure for what OK may leave behind.
        ReadCropPAR();
        const rep_param read = ProgramSettings;
        Open([&](TCropSettings& w) {
            EXPECT_EQ(w.KcBox.Text(), c.keXShown);
            EXPECT_EQ(w.ZminCombo.Text(), c.rootStartShown);
            EXPECT_EQ(w.ComboThicknessTopSoil.Text(), c.topSoilShown);
            w.OKButton.Click();
        });
        EXPECT_EQ(CropPar(), written) << c.keXShown;
        // The file alone could hide a small change that its decimals round away, so the settings
        // themselves are compared as well.
        EXPECT_TRUE(ProgramSettings == read) << c.keXShown;
    }
    // A step chosen after a value between the steps is taken as the step.
    ProgramSettings.RootStartDepthPercent = 25;
    Open([&](TCropSettings& w) {
        // The odd value is put into the list in its proper order: 25 takes place 3, where 30
        // stood, and 30 moves to place 4, which is picked next.
        ASSERT_EQ(w.ZminCombo.Items[3], " 25");
        w.PageControl1.SelectTab(3);
        w.ZminCombo.Pick(4);
        w.OKButton.Click();
    });
    EXPECT_EQ(ProgramSettings.RootStartDepthPercent, 30);
}

TEST_F(CropSettingsFixture, CancelWritesNothing) {
    const std::string before = CropPar();
    Open([](TCropSettings& w) {
        w.ComboEDecline.Pick(7);
        w.PageControl1.SelectTab(1);
        w.SpinCCThreshold.ClickDown();
        // Escape on the Cancel button must act like a click on it, or the window would stay open.
        w.CancelButton.PressKey(ui::VK_ESCAPE);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(ProgramSettings.EvapDeclineFactor, 4);
    EXPECT_EQ(ProgramSettings.CCThresholdHI, 10);
    EXPECT_EQ(CropPar(), before);
}

TEST_F(CropSettingsFixture, ResetTakesTheCropSectionOfTheDefaultsAtOnce) {
    // Lines 3 to 14 of the defaults file; line 5 is always taken as 5.0.
    folder.Write("SIMUL/Default.PAR", " defaults\r\n ---- crop ----\r\n"
                                      "     2    : a\r\n  1.25    : b\r\n    15    : c\r\n    40    : d\r\n"
                                      "  7.50    : e\r\n    -3    : f\r\n    30    : g\r\n   1.2    : h\r\n"
                                      "     4    : i\r\n  0.80    : j\r\n     6    : k\r\n    25    : l\r\n");
    // The twelve values in the file all differ from those of SetUp, so a setting that Reset passed
    // over would show up in the final comparison.
    Open([](TCropSettings& w) {
        ASSERT_TRUE(w.ResetButton.Click());
        EXPECT_EQ(ProgramSettings.EvapDeclineFactor, 2) << "Reset changes the settings at once";
        EXPECT_DOUBLE_EQ(ProgramSettings.MaxRootExpansion, 5.0);
        EXPECT_EQ(w.ComboEDecline.Text(), " 2");
        EXPECT_EQ(w.KcBox.Text(), "1.25");
        EXPECT_EQ(w.EditKsShape.Text(), "  -3");
        // Round(3 / 2) = Round(1.5) = 2, the half going to the even class.
        EXPECT_EQ(w.ComboBoxKsShape.ItemIndex(), 2);
        EXPECT_EQ(w.EditZemCor.Text(), "  +20 %");
        EXPECT_EQ(w.ComboThicknessTopSoil.Text(), "  25");
        EXPECT_EQ(w.LabelZRate.Caption(), " 5.00");
        // The settings have already been replaced, so there is nothing left that Cancel could
        // keep; OK and the close box are the ways out.
        EXPECT_FALSE(w.CancelButton.Enabled);
        EXPECT_TRUE(w.OKButton.Focused());
        w.OKButton.PressKey(ui::VK_ESCAPE);
        EXPECT_TRUE(w.Showing()) << "Escape cannot cancel either";
        w.CloseByUser();
    });
    EXPECT_TRUE(accepted);
    // The fifth value is 5.00 although the defaults file has 7.50 there.
    EXPECT_EQ(CropPar(), CropFile({"   2", "   1.25", "  15", "  40", "   5.00", "  -3", "  30", "   1.2",
                                   "   4", "   0.80", "   6", "  25"}));
    Open([](TCropSettings& w) {
        EXPECT_TRUE(w.CancelButton.Enabled) << "a new showing can be cancelled again";
        w.CancelButton.Click();
    });
}

TEST_F(CropSettingsFixture, ResetWithAShortDefaultsFileReportsItAndChangesNothing) {
    // The file ends after the first crop value. That value, 2, could be read, but the settings
    // must keep 4: a set of defaults is taken whole or not at all.
    folder.Write("SIMUL/Default.PAR", " defaults\r\n ---- crop ----\r\n     2    : a\r\n");
    user.ExpectMessage(HasSubstr("Default"));
    Open([](TCropSettings& w) {
        w.ResetButton.Click();
        EXPECT_TRUE(w.CancelButton.Enabled) << "the failed Reset went no further";
        EXPECT_EQ(w.ComboEDecline.Text(), " 4");
        w.CancelButton.Click();
    });
    EXPECT_EQ(ProgramSettings.EvapDeclineFactor, 4);
}

TEST_F(CropSettingsFixture, TheCloseBoxChecksAFieldThatWasNotLeft) {
    user.ExpectMessage(HasSubstr("value is larger than Maximum"));
    // Opens with the senescence page in front, so the field can be typed into without changing
    // pages.
    tab = "SE";
    Open([](TCropSettings& w) {
        // The 9 is never confirmed. Closing has to run the check first, which gives the message
        // and sets 4.0, and only then store and write.
        test::TypeOver(w.EditExpFsen, "9");
        w.CloseByUser();
    });
    EXPECT_DOUBLE_EQ(ProgramSettings.SenescenceExponent, 4.0);
    EXPECT_THAT(CropPar(), HasSubstr("\r\n   4.00    : Exponent of senescence factor"));
}

// The window does not lean on its opener for a readable p(sen): shown bare, without one, it draws no marks.
TEST_F(CropSettingsFixture, WithoutAPSenFromTheOpenerNoMarksAreShown) {
    // The window takes p(sen) from the text of this label, which the opener normally fills in. The
    // test therefore shows the form directly, since OpenCropSettingsDialog would write the label
    // again.
    CropSettings->LabelpSenescence.SetCaption("");
    test::ShowModalClosedByScript(user, *CropSettings, [](TCropSettings& w) {
        EXPECT_FALSE(w.ShapeA1.Visible);
        EXPECT_FALSE(w.ShapeRAD.Visible);
        EXPECT_EQ(w.LabelpAdj.Caption(), "");
        w.CancelButton.Click();
    });
}

} // namespace
