// The harvest-index adjustment window as the annual crop editor opens it: the inputs it is handed, the
// coefficients a and b the user sets by class, by typing and by stepping, the worked example at a chosen
// depletion and ETo, the curves, and what the editor gets back.
#include "crop_annual/windows/HIadjust2.h"
#include "core/Global.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "support/DisplayList.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <cmath>
#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

// The values that vary between tests, kept as text because the window takes them through captions
// and edit fields. The defaults give 20 of 40 days of vegetative growth, so half the build-up, and
// two coefficients of class "moderate". A coefficient of -9.0 stands for no effect.
struct Inputs {
    std::string a = "   2.0";
    std::string b = "   5.0";
    std::string nFl = "20"; // days of vegetative growth in the build-up
    std::string nYdur = "  40";
    // Reaches the window as the enabled state of SpinButtonETo; when false, the ETo field of the
    // first page is hidden.
    bool EToAdjusted = true;
};

// Runs the modal window from a script: OpenWithInputs fills the form, a handler does the test's
// work while ShowModal is running, and the form is then closed. The form is a global object that
// keeps its fields after closing, so a test can still read the coefficients from HIadjustmentMenu.
struct HIAdjustmentFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateCropAnnualForms();
        // AdjustPForETo scales with this program-wide setting, and its own test changes it. The
        // thresholds worked out by hand for ETo 10 hold for a factor of 1.0.
        ProgramSettings.PAdjustFactorETo = 1.0;
    }
    // Opens the window as the crop editor does: HIo 50 %, leaf expansion from p 0.20 to 0.70 and stomatal
    // closure from 0.60 to 1.00, both straight (shape 0), so that Ks is easy to work out by hand.
    void OpenWithInputs(const Inputs& in, std::function<void(THIadjustmentMenu&)> work,
                        bool closeWithOK = true) {
        // The inputs must be in place before ShowModal, because the classes, labels and plots
        // shown on opening are derived from them.
        THIadjustmentMenu& w = *HIadjustmentMenu;
        w.LabelHIMax.SetCaption("50");
        w.Labelpupveg.SetCaption("  0.20");
        w.Labelploveg.SetCaption("  0.70");
        w.Labelpupsto.SetCaption("  0.60");
        w.Labelplosto.SetCaption("  1.00");
        w.EditKsShapeLeaf.SetText("   0.0");
        w.EditKsShapeStomata.SetText("   0.0");
        w.LabelNYdur.SetCaption(in.nYdur);
        w.LabelNFlDiv2.SetCaption(in.nFl);
        w.Edita.SetText(in.a);
        w.Editb.SetText(in.b);
        w.SpinButtonETo.Enabled = in.EToAdjusted;
        // Cleared for each opening, so that a true found afterwards comes from this one and not
        // from an earlier one closed with OK.
        DialogAccepted = false;
        // Has to be registered before ShowModal, which does not return until the form is closed.
        // The work and the choice of button are copied into the handler.
        user.OnModal("HIadjustmentMenu", [work, closeWithOK](ui::Form& f) {
            auto& m = static_cast<THIadjustmentMenu&>(f);
            work(m);
            // The work may have closed the window itself, and then there is no button left to
            // click. A failed ASSERT inside the work leaves just that lambda, so the window is
            // still closed here.
            if (m.Showing()) {
                EXPECT_TRUE(closeWithOK ? m.CloseButton.Click() : m.CancelButton.Click());
            }
        });
        w.ShowModal();
    }
};

TEST(AdjustPForETo, ScalesWithTheProgramFactorAndStaysAFraction) {
    struct Case {
        double factor, p, ETo, expected;
    };
    // The expected values follow p + factor x 0.04 x (5 - ETo) x log10(10 - 9p), held between 0
    // and 1. With factor 2, p 0.5 and ETo 3 the shift is 2 x 0.04 x 2 x log10(5.5). In the fourth
    // case 0.05 - 0.2 log10(9.55) is about -0.15 and becomes 0. A factor of 0 switches the
    // adjustment off.
    const Case cases[] = {
        {1.0, 0.5, 5.0, 0.5}, // the reference ETo leaves p alone
        {1.0, 0.5, 10.0, 0.5 - 0.2 * std::log10(5.5)},
        {2.0, 0.5, 3.0, 0.5 + 0.16 * std::log10(5.5)},
        {1.0, 0.05, 10.0, 0.0}, // would be negative
        {3.0, 0.9, 0.0, 1.0},   // would pass 1
        {0.0, 0.3, 0.5, 0.3},
    };
    for (const Case& c : cases) {
        ProgramSettings.PAdjustFactorETo = c.factor;
        // AdjustPForETo changes its first argument in place, so it works on a copy of the constant
        // case.
        double p = c.p;
        AdjustPForETo(p, c.ETo);
        EXPECT_NEAR(p, c.expected, 1e-12) << c.factor << " " << c.p << " " << c.ETo;
    }
}

// The figures build on each other: the thresholds give Ks at 50 % depletion, Ks and a coefficient
// give each multiplier, and the days of vegetative growth decide how much of the leaf effect
// reaches the combined one.
TEST_F(HIAdjustmentFixture, ShowsTheWorkedExampleAtHalfDepletion) {
    OpenWithInputs({}, [](THIadjustmentMenu& w) {
        EXPECT_EQ(w.PageControlHI.ActivePage(), &w.TabSheetDuring);
        EXPECT_TRUE(w.Radioa.Checked());
        EXPECT_TRUE(w.Radiob.Checked());
        EXPECT_EQ(w.ComboBoxHIleaf.ItemIndex(), 2);    // 2.0: moderate
        EXPECT_EQ(w.ComboBoxHIStomata.ItemIndex(), 2); // 5.0: moderate
        EXPECT_EQ(w.ComboBoxHIleafBis.ItemIndex(), 2);
        EXPECT_EQ(w.LabelUp1.Caption(), "moderate");
        EXPECT_EQ(w.EditDr.Text(), "    50");
        EXPECT_EQ(w.EditDrBis.Text(), "    50");
        EXPECT_EQ(w.EditEToTris.Text(), "   5.0");
        // Leaf expansion: Ks = 1 - (0.5 - 0.2) / 0.5 = 0.4, multiplier 1 + 0.6 / 2.
        EXPECT_EQ(w.L1.Caption(), "1.30");
        EXPECT_EQ(w.L2.Caption(), "50%");
        // HIo times the multiplier: 50 x 1.30.
        EXPECT_EQ(w.L3.Caption(), "= 65.0 %");
        // Ks runs from 1 at the left to 0 at the right over 240 pixels, so Ks 0.4 lies (1 - 0.4) x
        // 240 = 144 to the right of 42, the marker's place at Ks 1.
        EXPECT_EQ(w.ShapeKsL.Left, 42 + 144);
        EXPECT_EQ(w.ShapeLeafDot.Left, w.ShapeKs1.Left + 144);
        // This axis runs from multiplier 1 at the bottom (120) to 3 at the top (0), which is why
        // the multiplier is halved.
        EXPECT_EQ(w.ShapeMult1.Top, 8 + 102); // (1.5 - 1.3 / 2) x 120
        // Stomata: still open at 0.5.
        EXPECT_EQ(w.L1St.Caption(), "1.00");
        EXPECT_EQ(w.L3Sto.Caption(), "= 50.0 %");
        EXPECT_EQ(w.ShapeKsSto.Left, 42);
        // 20 of 40 days: (20 x 1.3 + 20) / 40.
        EXPECT_EQ(w.L1bis.Caption(), "1.15");
        EXPECT_EQ(w.L3bis.Caption(), "= 57.5 %");
        EXPECT_EQ(w.LabelEffectVeg.Caption(), "moderate (50 % time)");
        EXPECT_EQ(w.LabelEffectVeg2.Caption(), "moderate (50 % time)");
        EXPECT_EQ(w.GaugeUp1.Progress(), 50);
        EXPECT_EQ(w.LabelNYdurQuat.Caption(), "  40");
        // Axis of the combined plot, top 1.5.
        EXPECT_EQ(w.ComboBoxT6.ItemIndex(), 1);
        // The axis labels count in sixths of the top value: the fourth is 1.5 x 4 / 6 = 1.00. The
        // HI labels are the same values times HIo, 50 x 1.5 = 75 %.
        EXPECT_EQ(w.LabelT6.Caption(), " 1.50");
        EXPECT_EQ(w.LabelT4.Caption(), " 1.00");
        EXPECT_EQ(w.LabelHI6.Caption(), "  75 %");
        EXPECT_EQ(w.LabelHI4.Caption(), "  50 %");
    });
    EXPECT_TRUE(DialogAccepted);
}

// The trailing blanks belong to the expected captions.
TEST_F(HIAdjustmentFixture, CaptionsInBothLanguages) {
    struct Case {
        int language;
        const char *window, *page, *radio, *cancel, *strongest, *effect;
    };
    const Case cases[] = {
        {0, " Adjustment of Harvest Index", " Water stress affecting leaf expansion  ",
         "Positive effect on Harvest Index", "Cancel", "very strong", "small (25 % time)  "},
        {1, " Ajustement de l'indice de récolte (HI)", " Stress affectant l'expansion des feuilles  ",
         "Effet positif sur l'indice de récolte (HI)", "Annuler", "très fort", "faible (25 % temps)  "},
    };
    for (const Case& c : cases) {
        // The form already exists from SetUp, so the new language can show only if the window sets
        // its captions on opening.
        Language = c.language;
        Inputs in;
        in.nFl = "10";
        OpenWithInputs(in, [&](THIadjustmentMenu& w) {
            EXPECT_EQ(w.Caption(), c.window);
            EXPECT_EQ(w.TabSheetDuring.Caption(), c.page);
            EXPECT_EQ(w.Radioa.Caption(), c.radio);
            EXPECT_EQ(w.CancelButton.Caption(), c.cancel);
            EXPECT_EQ(w.ComboBoxHIStomataBis.Items.at(4), c.strongest);
            EXPECT_EQ(w.LabelEffectVeg.Caption(), c.effect);
            test::ExpectUsableLayout(w, c.cancel);
        });
    }
}

TEST_F(HIAdjustmentFixture, ShareOfVegetativeGrowthNamesItsClass) {
    struct Case {
        const char *nFl, *text;
    };
    // The share is nFl out of 40 days. 39 days are 97.5 %, shown rounded as 98 % but still
    // "strong"; "total" needs the full 40.
    const Case cases[] = {{"0", "small (0 % time)  "},
                          {"26", "moderate (65 % time)"},
                          {"39", "strong (98 % time) "},
                          {"40", "total (100 % time)  "}};
    for (const Case& c : cases) {
        Inputs in;
        in.nFl = c.nFl;
        OpenWithInputs(in,
                       [&](THIadjustmentMenu& w) { EXPECT_EQ(w.LabelEffectVeg.Caption(), c.text) << c.nFl; });
    }
}

// With 0 of 40 days the leaf multiplier has no weight, so the combined multiplier must equal the
// stomatal one.
TEST_F(HIAdjustmentFixture, WithoutVegetativeGrowthOnlyTheStomataCount) {
    Inputs in;
    in.nFl = "0";
    OpenWithInputs(in, [](THIadjustmentMenu& w) {
        for (int up = 0; up < 30; ++up)
            w.SpinButtonDr.ClickUp(); // depletion 80: both effects at work
        EXPECT_EQ(w.EditDr.Text(), "    80");
        // Both multipliers must differ from 1.00 here, or the equality below would hold without
        // proving anything. At 80 % depletion Ks is 0 for the leaves and 1 - (0.8 - 0.6) / 0.4 =
        // 0.5 for the stomata.
        EXPECT_NE(w.L1.Caption(), "1.00");
        EXPECT_NE(w.L1St.Caption(), "1.00");
        EXPECT_EQ(w.L1bis.Caption(), w.L1St.Caption());
    });
}

TEST_F(HIAdjustmentFixture, AClassSetsTheCoefficientAndATypedCoefficientShowsItsClass) {
    OpenWithInputs({}, [](THIadjustmentMenu& w) {
        // Indexed by class, from 0 "none" to 4 "very strong". A larger coefficient means a weaker
        // effect, because the stress is divided by it.
        const char* a[] = {"  -9.0", "   4.0", "   2.0", "   1.0", "   0.7"};
        const char* b[] = {"  -9.0", "  10.0", "   5.0", "   3.0", "   1.0"};
        // The window opens with class 2 for both, so this order makes each pick a real change. It
        // ends at 0 because the checks after the loop need both effects switched off.
        for (int i : {1, 3, 4, 2, 0}) {
            // The page is changed only when the list is out of reach, which is the case on the
            // first round.
            ASSERT_TRUE(w.ComboBoxHIleafBis.CanUserAct() || w.PageControlHI.SelectTab(2));
            ASSERT_TRUE(w.ComboBoxHIleafBis.Pick(i));
            EXPECT_EQ(w.Edita.Text(), a[i]);
            EXPECT_EQ(w.ComboBoxHIleaf.ItemIndex(), i);
            ASSERT_TRUE(w.ComboBoxHIStomataBis.Pick(i));
            EXPECT_EQ(w.Editb.Text(), b[i]);
            EXPECT_EQ(w.ComboBoxHIStomata.ItemIndex(), i);
        }
        // "none" for both: no effect shown anywhere.
        EXPECT_TRUE(w.RadioNoa.Checked());
        EXPECT_TRUE(w.RadioNob.Checked());
        EXPECT_FALSE(w.aPanel.Visible);
        EXPECT_FALSE(w.bPanel.Visible);
        EXPECT_TRUE(w.ImageNoDOWN2.Visible);
        EXPECT_EQ(w.LabelNoSto.Caption(), "none");
        EXPECT_EQ(w.LabelNoVeg2.Caption(), "none");
        EXPECT_FALSE(w.GaugeDown2.Visible);
        EXPECT_EQ(w.L1bis.Caption(), "1.00");

        // Back to an effect from the first page: the panel and radio button follow.
        ASSERT_TRUE(w.PageControlHI.SelectTab(1));
        ASSERT_TRUE(w.Radiob.Click());
        // Switching the effect on again starts from 5.0, the value of class "moderate".
        EXPECT_EQ(w.Editb.Text(), "   5.0");
        EXPECT_TRUE(w.bPanel.Visible);
        EXPECT_EQ(w.LabelNoSto.Caption(), "total (100 % time)"); // a still has no effect
        ASSERT_TRUE(w.ComboBoxHIStomata.Pick(3));
        EXPECT_EQ(w.Editb.Text(), "   3.0");

        struct Typed {
            const char* text;
            int cls;
        };
        // Pairs on either side of each class limit. For b the limits 7.0, 4.0 and 1.5 themselves
        // belong to the stronger class.
        for (Typed t : {Typed{"7.1", 1}, Typed{"7.0", 2}, Typed{"4.1", 2}, Typed{"4.0", 3}, Typed{"1.6", 3},
                        Typed{"1.5", 4}}) {
            test::TypeAndEnter(w.Editb, t.text);
            EXPECT_EQ(w.ComboBoxHIStomata.ItemIndex(), t.cls) << "b " << t.text;
        }
        ASSERT_TRUE(w.PageControlHI.SelectTab(0));
        ASSERT_TRUE(w.Radioa.Click());
        // For a the starting value is 7.0, which no class sets; it counts as class 1.
        EXPECT_EQ(w.Edita.Text(), "   7.0");
        // Unlike for b, the limits 3.0 and 1.5 belong to the weaker class here.
        for (Typed t : {Typed{"3.0", 1}, Typed{"2.9", 2}, Typed{"1.5", 2}, Typed{"1.4", 3}, Typed{"0.8", 3},
                        Typed{"0.7", 4}}) {
            test::TypeAndEnter(w.Edita, t.text);
            EXPECT_EQ(w.ComboBoxHIleaf.ItemIndex(), t.cls) << "a " << t.text;
        }
    });
}

TEST_F(HIAdjustmentFixture, SteppingTheCoefficients) {
    Inputs in;
    in.a = "   2.9";
    in.b = "   4.0";
    OpenWithInputs(in, [](THIadjustmentMenu& w) {
        ASSERT_TRUE(w.PageControlHI.SelectTab(1));
        // The step is 0.1 at 4.0 and 1 above it, so 4.0 goes to 4.1 and then to 5.1.
        for (const char* expected : {"   4.1", "   5.1", "   6.1"}) {
            ASSERT_TRUE(w.SpinButtonb.ClickUp());
            EXPECT_EQ(w.Editb.Text(), expected);
        }
        // Going down, 4.1 leads to 4.0 and not to 3.1, so the steps retrace the way up.
        for (const char* expected : {"   5.1", "   4.1", "   4.0"}) {
            ASSERT_TRUE(w.SpinButtonb.ClickDown());
            EXPECT_EQ(w.Editb.Text(), expected);
        }
        ASSERT_TRUE(w.PageControlHI.SelectTab(0));
        // For a the step grows from 0.1 to 1 at 3.0.
        for (const char* expected : {"   3.0", "   4.0"}) {
            ASSERT_TRUE(w.SpinButtona.ClickUp());
            EXPECT_EQ(w.Edita.Text(), expected);
        }
        // The lower end of a is 0.5; a further click is accepted but changes nothing.
        test::TypeAndEnter(w.Edita, "0.6");
        for (const char* expected : {"   0.5", "   0.5"}) {
            ASSERT_TRUE(w.SpinButtona.ClickDown());
            EXPECT_EQ(w.Edita.Text(), expected);
        }
        // From 39.5 a full step would give 40.5; the value is held at 40.0 and stays there.
        test::TypeAndEnter(w.Edita, "39.5");
        w.SpinButtona.ClickUp();
        w.SpinButtona.ClickUp();
        EXPECT_EQ(w.Edita.Text(), "  40.0");
    });
}

TEST_F(HIAdjustmentFixture, TypedValuesOutOfRangeAreHeldAndTheRestStays) {
    OpenWithInputs({}, [&](THIadjustmentMenu& w) {
        // Moves the depletion off the 50 it has on opening, so that a reset by the message box
        // would show.
        w.SpinButtonDr.ClickUp();
        // Each message is announced before the typing, because the box appears while the entry is
        // being handled.
        user.ExpectMessage(HasSubstr("value is larger than Maximum"));
        test::TypeAndEnter(w.Edita, "50");
        EXPECT_EQ(w.Edita.Text(), "  40.0");
        // The message box re-activates the window: what the user set stays.
        EXPECT_EQ(w.EditDr.Text(), "    51");
        EXPECT_EQ(w.ComboBoxHIleaf.ItemIndex(), 1);
        // Text that is not a number is refused and leaves the value.
        user.ExpectMessage(HasSubstr("\"many\" is not a number"));
        test::TypeAndEnter(w.Edita, "many");
        EXPECT_EQ(w.Edita.Text(), "  40.0");
        ASSERT_TRUE(w.PageControlHI.SelectTab(1));
        user.ExpectMessage(HasSubstr("value is smaller than Minimum"));
        test::TypeAndEnter(w.Editb, "0.5");
        EXPECT_EQ(w.Editb.Text(), "   1.0");
        user.ExpectMessage(HasSubstr("\"?\" is not a number"));
        test::TypeAndEnter(w.Editb, "?");
        EXPECT_EQ(w.Editb.Text(), "   1.0");
        user.ExpectMessage(HasSubstr("value is larger than Maximum"));
        // The three pages have a depletion field each for one shared value, so the correction to
        // 100 must reach the other two as well.
        test::TypeAndEnter(w.EditDrTris, "120");
        EXPECT_EQ(w.EditDrTris.Text(), "   100");
        EXPECT_EQ(w.ActiveControl(), &w.EditDrTris); // the field in front of the user, not the first page's
        EXPECT_EQ(w.EditDr.Text(), "   100");
        EXPECT_EQ(w.EditDrBis.Text(), "   100");
        user.ExpectMessage(HasSubstr("\"deep\" is not a number"));
        test::TypeAndEnter(w.EditDrTris, "deep");
        EXPECT_EQ(w.EditDrBis.Text(), "   100");
        EXPECT_EQ(w.Edita.Text(), "  40.0");
    });
    // The corrected values, not the typed ones, are what remains in the form after OK.
    EXPECT_EQ(HIadjustmentMenu->Edita.Text(), "  40.0");
    EXPECT_EQ(HIadjustmentMenu->Editb.Text(), "   1.0");
}

TEST_F(HIAdjustmentFixture, EToIsSteppedWithinItsRangeAndMovesTheThresholds) {
    OpenWithInputs({}, [](THIadjustmentMenu& w) {
        EXPECT_TRUE(w.EditETo.Visible);
        // Steps are 0.5, so ten clicks lead from 5.0 to 10.0 and the last two must have no effect.
        for (int i = 0; i < 12; ++i)
            w.SpinButtonETo.ClickUp();
        EXPECT_EQ(w.EditETo.Text(), "  10.0");
        EXPECT_EQ(w.EditETobis.Text(), "  10.0");
        // At ETo 10 the leaf thresholds move down: 0.2 - 0.2 log10(8.2) and 0.7 - 0.2 log10(3.7).
        double pu = 0.2 - 0.2 * std::log10(8.2), pl = 0.7 - 0.2 * std::log10(3.7);
        // About 1 - 0.483 / 0.569 = 0.15, which gives a multiplier of 1.42 instead of 1.30.
        const double Ks = 1 - (0.5 - pu) / (pl - pu);
        EXPECT_EQ(w.L1.Caption(), rt::FormatReal(1 + (1 - Ks) / 2, 4, 2));
        EXPECT_NE(w.L1.Caption(), "1.30");
        // Nineteen clicks reach the lower end of 0.5; the rest must be ignored.
        for (int i = 0; i < 25; ++i)
            w.SpinButtonETo.ClickDown();
        EXPECT_EQ(w.EditEToTris.Text(), "   0.5");
        for (int i = 0; i < 9; ++i)
            w.SpinButtonETo.ClickUp();
        // Returning to the reference ETo restores 1.30, so the thresholds are derived from the
        // original p values and do not drift with repeated stepping.
        EXPECT_EQ(w.EditETo.Text(), "   5.0");
        EXPECT_EQ(w.L1.Caption(), "1.30");
    });
    // Without the adjustment the ETo field disappears from the first page, while the one on the
    // combined page stays.
    Inputs fixed;
    fixed.EToAdjusted = false;
    OpenWithInputs(fixed, [](THIadjustmentMenu& w) {
        EXPECT_FALSE(w.EditETo.Visible);
        EXPECT_FALSE(w.LabelETo.Visible);
        EXPECT_FALSE(w.LabelUnitETo.Visible);
        ASSERT_TRUE(w.PageControlHI.SelectTab(2));
        EXPECT_TRUE(w.EditETobis.Visible);
    });
}

// At the opening depletion of 50 % the stomata are still open, so their page would show no effect.
// The proposal lies three quarters of the way from the upper to the lower threshold.
TEST_F(HIAdjustmentFixture, ChangingPageProposesADepletionInTheStressRangeOfThatEffect) {
    OpenWithInputs({}, [](THIadjustmentMenu& w) {
        // Stomata from 0.60 to 1.00: ((0.8 + 1.0) / 2) = 90 %.
        ASSERT_TRUE(w.PageControlHI.SelectTab(1));
        EXPECT_EQ(w.EditDrTris.Text(), "    90");
        w.SpinButton3.ClickDown();
        ASSERT_TRUE(w.PageControlHI.SelectTab(2));
        EXPECT_EQ(w.EditDrBis.Text(), "    90");
        // The plot has 4 pixels for each percent of depletion, so 90 % lies at 360. The marker is
        // placed relative to the page and needs the image's own position added; the red line is
        // drawn in image coordinates.
        EXPECT_EQ(w.ShapeDL.Left, w.ImageTot.Left + 360);
        const ui::DrawOp* line = test::LastOp(w.ImageTot, ui::DrawKind::LineTo, ui::clRed);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Points.back().X, 360);
    });
}

TEST_F(HIAdjustmentFixture, CurvesShowTheMultipliers) {
    Inputs in;
    in.a = "  -9.0";
    OpenWithInputs(in, [](THIadjustmentMenu& w) {
        // No effect of leaf expansion: a teal line just above the bottom.
        const ui::DrawOp* flat = test::LastOp(w.Imagefpostplus, ui::DrawKind::LineTo, ui::clTeal);
        ASSERT_NE(flat, nullptr);
        EXPECT_EQ(flat->Points.back().Y, 118);
        EXPECT_EQ(flat->Pen.Width, 2);
        // Stomata with b = 5 shut at Ks = 0: the black curve ends at the bottom right.
        const ui::DrawOp* end = test::LastOp(w.Imagefpostmin, ui::DrawKind::LineTo, ui::clBlack);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->Points.back(), (ui::TPoint{240, 120}));
        EXPECT_EQ(end->Pen.Width, 4);

        ASSERT_TRUE(w.PageControlHI.SelectTab(0));
        ASSERT_TRUE(w.Radioa.Click());
        // a = 7: at Ks = 0 the multiplier is 1 + 1/7.
        const ui::DrawOp* top = test::LastOp(w.Imagefpostplus, ui::DrawKind::LineTo, ui::clBlack);
        ASSERT_NE(top, nullptr);
        // (1.5 - 1.142857 / 2) x 120 = 111.4, so the curve ends at 111.
        EXPECT_EQ(top->Points.back(),
                  (ui::TPoint{240, static_cast<int>(std::lround((1.5 - (1 + 1 / 7.0) / 2) * 120))}));

        // The combined plot: multiplier 1 at a third from the top with the axis up to 1.5, two thirds
        // with the axis up to 3.0.
        ASSERT_TRUE(w.PageControlHI.SelectTab(2));
        const ui::DrawOp* one = test::LastOp(w.ImageTot, ui::DrawKind::LineTo, ui::clTeal);
        ASSERT_NE(one, nullptr);
        // The plot is 180 pixels high: (1.5 - 1) / 1.5 x 180 = 60, and with the top at 3.0 it is
        // (3 - 1) / 3 x 180 = 120.
        EXPECT_EQ(one->Points.back().Y, 60);
        ASSERT_TRUE(w.ComboBoxT6.Pick(6));
        // Picking another top value redraws the plot, so the line has to be looked up again.
        one = test::LastOp(w.ImageTot, ui::DrawKind::LineTo, ui::clTeal);
        EXPECT_EQ(one->Points.back().Y, 120);
        EXPECT_EQ(w.ShapeL1.Top, w.ImageTot.Top + 120);
        EXPECT_EQ(w.LabelT6.Caption(), " 3.00");
        EXPECT_EQ(w.LabelHI6.Caption(), " 150 %");
        // Bars stop at the combined multiplier: at full depletion nothing is left.
        const ui::DrawOp* bar = test::LastOp(w.ImageTot, ui::DrawKind::Rectangle, ui::clNavy);
        ASSERT_NE(bar, nullptr);
        // The bar was found by its navy outline; its fill is a different colour.
        EXPECT_EQ(bar->Brush.Color, ui::clBlue);
        // 180 is the bottom of the plot, multiplier 0, so the last bar has no height.
        EXPECT_EQ(bar->Points.front().Y, 180);
    });
}

// Covers the three ways out of the window: OK, Cancel and closing it directly.
TEST_F(HIAdjustmentFixture, OnlyOKHandsTheCoefficientsBack) {
    OpenWithInputs({}, [](THIadjustmentMenu& w) { ASSERT_TRUE(w.SpinButtona.ClickUp()); });
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(HIadjustmentMenu->Edita.Text(), "   2.1");
    // The false makes the fixture click Cancel instead of OK.
    OpenWithInputs(
        {}, [](THIadjustmentMenu&) {}, false);
    EXPECT_FALSE(DialogAccepted);
    // The window is already closed when the work returns, so the fixture clicks no button.
    OpenWithInputs({}, [](THIadjustmentMenu& w) { ASSERT_TRUE(w.CloseByUser()); });
    EXPECT_FALSE(DialogAccepted);
}

} // namespace
