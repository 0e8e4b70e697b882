// The read-only display of the initial conditions: what each page shows of the shared state, the conflict
// checks of the specified crop state, and the water table of the first day it shows in the middle of a run.
#include "initial_conditions/windows/DisplayIniChar.h"

#include "core/Compartments.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "initial_conditions/windows/IniCondFixture.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "runtime/Numbers.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using testing::HasSubstr;

namespace {

// The shared soil and crop, with the display created.
class IniCondDisplay : public test::IniCondFixture {
protected:
    void SetUp() override {
        // The shared soil and crop are put in place first, then the forms are created.
        IniCondFixture::SetUp();
        CreateInitialConditionsForms();
    }

    // Shows the display modally; `look` is what the user sees in it. The user closes it with OK.
    void Look(std::function<void(TDisplayIniForm&)> look) {
        // The user's action is registered before the display is opened, because the opening call
        // returns only once the display has been closed. The look is captured by value, as the
        // user object keeps the action beyond this call.
        user.OnModal("DisplayIniForm", [look](ui::Form& f) {
            auto& d = static_cast<TDisplayIniForm&>(f);
            look(d);
            // A failed ASSERT inside the look returns from the look alone, so this click still
            // closes the display and the test can go on.
            d.OKButton.Click();
        });
        OpenDisplayIniForm(IniDisplayOpening::MainWindow);
        EXPECT_FALSE(DisplayIniForm->Showing());
    }
};

// The daily fills of a chart in one brush colour (polygons of the canopy, rectangles of the roots): their
// left and right edges and the highest point each reaches.
struct Fill {
    int Left, Right, Top;
};
// Gathers the drawing operations of one kind and colour in the order they were drawn, so the first
// and last entries are the first and last days. Polygon corners at (0,100), (0,40), (5,30) and
// (5,100) give left 0, right 5 and top 30.
std::vector<Fill> Fills(const ui::Image& image, ui::DrawKind kind, ui::TColor brush) {
    std::vector<Fill> fills;
    for (const ui::DrawOp& op : image.Picture.Ops) {
        if (op.Kind != kind || op.Brush.Color != brush) continue;
        Fill f{op.Points[0].X, op.Points[0].X, op.Points[0].Y};
        for (const ui::TPoint& p : op.Points) {
            f.Left = std::min(f.Left, p.X);
            f.Right = std::max(f.Right, p.X);
            // Heights on the image count downwards from its top edge, so the smallest Y is the
            // highest point.
            f.Top = std::min(f.Top, p.Y);
        }
        fills.push_back(f);
    }
    return fills;
}

} // namespace

TEST_F(IniCondDisplay, CaptionsAndLayoutInBothLanguages) {
    for (int language : {0, 1}) {
        Language = language;
        // High enough for the bund page to appear, so that its texts are part of the layout check
        // as well.
        FieldManagement.BundHeight = 0.20;
        Look([&](TDisplayIniForm& d) {
            EXPECT_EQ(d.Caption(), language == 1 ? "  Affichage des conditions initiales"
                                                 : "  Display of initial conditions");
            EXPECT_EQ(d.LabelIniCond.Caption(),
                      language == 1 ? "Conditions initiales pour: " : "Initial conditions for: ");
            // The start is not set in this test: day 130 is the fixture's own.
            EXPECT_EQ(d.LabelDate.Caption(), rt::Trim(DayNumberToText(130)));
            EXPECT_EQ(d.TabSoilWater.Caption(), language == 1 ? " Teneur en eau et salinité du sol "
                                                              : " Initial soil water and salinity content  ");
            EXPECT_EQ(d.IniPageControl.ActivePage(), &d.TabDescription);
            EXPECT_TRUE(d.OKButton.Focused());
            test::ExpectUsableLayout(d, d.Caption());
        });
    }
}

TEST_F(IniCondDisplay, DescriptionPageForEachKindOfCurrentConditions) {
    // The flags say whether the label and the field of the description are visible, and whether
    // the page with the soil water can be chosen.
    struct Case {
        const char* File;
        bool Label, Field, SoilPage;
    };
    // A named file shows everything. Keeping the profile of the previous run leaves the
    // description without its label and has no soil page. Without a file there is nothing to
    // describe, but the soil page remains.
    for (const Case& c : {Case{"Wet.SW0", true, true, true}, Case{"KeepSWC", false, true, false},
                          Case{"(None)", false, false, true}}) {
        SWCIniFile = c.File;
        SWCIniDescription = "Keep soil water profile of previous run";
        Look([&](TDisplayIniForm& d) {
            EXPECT_EQ(d.EditFile.Text(), c.File);
            EXPECT_EQ(d.LabelDescription.Visible, c.Label) << c.File;
            EXPECT_EQ(d.EditDescription.Visible, c.Field) << c.File;
            EXPECT_EQ(d.TabSoilWater.TabVisible, c.SoilPage) << c.File;
            if (c.Field) {
                EXPECT_EQ(d.EditDescription.Text(), SWCIniDescription);
            }
        });
    }
}

TEST_F(IniCondDisplay, SoilWaterPageShowsTheProfileAndLeavesTheCompartmentsAsTheyAre) {
    rep_IniSWC& p = Simulation.InitialProfile;
    p.GivenAtDepths = true;
    p.PointCount = 2;
    p.PointDepth = {0.10, 1.10};
    p.PointWaterContent = {20, 40};
    p.PointECe = {1, 5.1};
    // A copy taken before the display opens, to compare with the compartments after it has closed.
    const CompartmentArray before = SoilCompartments;
    Look([](TDisplayIniForm& d) {
        EXPECT_EQ(d.LabelSpecified.Caption(), "specified at particular depths");
        EXPECT_EQ(d.LabelCount.Caption(), "2");
        EXPECT_EQ(d.LabelConsidered.Caption(), "depth(s) considered");
        EXPECT_EQ(rt::Trim(d.Rows[1]->EditDepth.Text()), "1.10");
        EXPECT_EQ(rt::Trim(d.Rows[1]->EditEC.Text()), "5.10");
        // The rows count from 0, so with two points the third row is the first one hidden.
        EXPECT_FALSE(d.Rows[2]->EditDepth.Visible);
        // The axis ends above the largest ECe of the profile, here 5.1.
        EXPECT_EQ(d.ECeAxisMax(), 8);
        EXPECT_TRUE(d.PanelWater.Visible);
        EXPECT_FALSE(d.PanelSalt.Visible);
        d.IniPageControl.SelectTab(1);
        d.RadioSalt.Click();
        // The two charts take turns: choosing salinity must hide the water panel as well as show
        // its own.
        EXPECT_TRUE(d.PanelSalt.Visible);
        EXPECT_FALSE(d.PanelWater.Visible);
    });
    // Every run starts from these conditions, but the display spreads the profile over a copy: the
    // compartments of a run that is going on are its own.
    ASSERT_TRUE(Simulation.ResetProfileAtStart);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(SoilCompartments[i].WaterContent, before[i].WaterContent) << "compartment " << i;
}

TEST_F(IniCondDisplay, WithoutFileInAProjectTheLayersAreAtFieldCapacity) {
    ProjectFile = "Trial.PRO";
    Look([](TDisplayIniForm& d) {
        EXPECT_EQ(d.LabelSpecified.Caption(), "soil water profile at Field Capacity");
    });
    // Nothing but the project's name changes between the two looks, so it alone decides whether
    // the layers are announced as being at field capacity.
    ProjectFile = NoFileName;
    Look([](TDisplayIniForm& d) { EXPECT_EQ(d.LabelSpecified.Caption(), "specified for specific layers"); });
}

TEST_F(IniCondDisplay, AWaterTableSalterThanTheProfileRaisesTheSalinityAxis) {
    // The depth is held in centimetres and captioned in metres, so 40 is shown as 0.40 m.
    GroundWaterDepth = 40;
    GroundWaterEC = 12.0;
    Look([](TDisplayIniForm& d) {
        EXPECT_TRUE(d.GroundwaterInProfile());
        // The axis has to reach past the water table's 12 dS/m, not just past the salinity of the
        // profile.
        EXPECT_EQ(d.ECeAxisMax(), 16);
        EXPECT_TRUE(d.LabelGwtInProfile1.Visible);
        EXPECT_EQ(d.LabelGwtDepthValue.Caption(), "0.40 m below soil surface");
        EXPECT_FALSE(d.Rows[0]->LabelGroundwater.Visible);
        EXPECT_TRUE(d.Rows[1]->LabelGroundwater.Visible) << "the second layer starts at the table";
    });
}

TEST_F(IniCondDisplay, BundPageOnlyAboveOneCentimetre) {
    // Exactly one centimetre still counts as no bund; the page needs more than that.
    FieldManagement.BundHeight = 0.01;
    Look([](TDisplayIniForm& d) { EXPECT_FALSE(d.TabBund.TabVisible); });
    FieldManagement.BundHeight = 0.20;
    SurfaceWater = 50;
    SurfaceWaterEC = 1.5;
    Look([](TDisplayIniForm& d) {
        EXPECT_TRUE(d.TabBund.TabVisible);
        EXPECT_EQ(d.LabelBundHeight.Caption(), "Bund height  0.20 m");
        EXPECT_EQ(d.LabelWaterDepthValue.Caption(), " 50 mm");
        // The gauge shows how full the bund is: 50 mm of water behind a bund of 0.20 m, or 200 mm,
        // is 25 %.
        EXPECT_EQ(d.GaugeBund.Progress(), 25);
        EXPECT_EQ(d.LabelWaterQualityValue.Caption(), " 1.50 dS/m");
    });
}

TEST_F(IniCondDisplay, ConflictsOfTheSpecifiedCropStateInBothLanguages) {
    struct Case {
        int Language;
        int Start;
        double CCini;
        const char* Message;
        const char* Default; // of the conflict bar; empty without a crop
    };
    // Day 99 lies before sowing, so there is no crop whose cover could be specified. On day 130
    // there is one, and the value is refused first for being too high (95 %) and then for being
    // below the 5 % at germination or planting.
    const Case cases[] = {
        {0, 99, 5,
         "No crop (out of growing cycle). Spcecified value for CC is not considered. Default (CC = 0.00 %) "
         "is used.",
         ""},
        {1, 99, 5,
         "Pas de culture (dehors cycle de croissance): PAS CONSIDEREE. CC par défaut = 0.00% es utilisée.",
         ""},
        {0, 130, 95,
         "Specified value > than CC that can be reached without water stress. Specified CC not considered. "
         "Default CC "
         "is used: ...........",
         "default"},
        {1, 130, 0.5,
         "Valeur spécifiée < que CC lors de la germination/plantation (5.00 %). PAS CONSIDEREE. CC par "
         "défaut est utilisée: ........",
         "default"},
    };
    for (const Case& c : cases) {
        Language = c.Language;
        Simulation.FirstSimDay = c.Start;
        Simulation.StartCanopyCover = c.CCini;
        Look([&](TDisplayIniForm& d) {
            const IniCropStateWork& w = d.CropState();
            EXPECT_TRUE(d.Charts.Conflict1.PanelConflict.Visible) << c.Message;
            // The messages are compared character for character, so a change to the display's
            // wording has to be made in the table above too.
            EXPECT_EQ(d.Charts.Conflict1.LabelMessage.Caption(), c.Message);
            // The default is taken from the display's own calculation instead of being written
            // out, so this checks how it is presented and not its size. Before sowing the bar
            // names no default at all.
            const std::string expectedDefault =
                std::string(c.Default).empty() ? ""
                                               : " " + rt::Trim(rt::FormatReal(w.CCiniDefault, 6, 2)) + " %";
            EXPECT_EQ(d.Charts.Conflict1.LabelDefault.Caption(), expectedDefault);
            // Red marks a specified value that is not considered, both on its label and on its
            // mark in the chart.
            EXPECT_EQ(d.LabelCCSpecified.Color, ui::clRed);
            EXPECT_EQ(d.Charts.ShapeCCini.Brush.Color, ui::clRed);
            EXPECT_TRUE(d.LabelMarkCC.Visible);
            EXPECT_EQ(d.LabelCCSpecified.Font.Style, static_cast<unsigned>(ui::fsBold));
            if (c.Start == 99) {
                EXPECT_EQ(d.LabelCCDefault.Caption(),
                          c.Language == 1 ? "pas de culture (0.00 %)" : "no crop (0.00 %)");
                EXPECT_EQ(d.Charts.LabelStage.Caption(), c.Language == 1 ? "avant semis" : "before sowing");
                EXPECT_TRUE(d.Charts.LabelBefore.Visible);
                // Before sowing the gauge of the growing cycle must stand at its beginning.
                EXPECT_EQ(d.Charts.GaugeSim.Progress(), 0);
            }
        });
    }
}

// The biomass in force is the one the run starts from: a biomass specified for a run that starts before
// sowing is shown not considered, the default in bold; within the cycle it is the one in force.
TEST_F(IniCondDisplay, ABiomassWithoutACropAtTheStartIsShownNotConsideredInBothLanguages) {
    struct Case {
        int Language;
        int Start;
        const char* Default;
        const char* Note;
        bool InForce;
    };
    const Case cases[] = {
        {0, 99, "no crop (0.000 ton/ha)", "not considered: no crop at the start", false},
        {1, 99, "pas de culture (0.000 ton/ha)", "PAS CONSIDEREE: pas de culture au début", false},
        {0, 130, "0.000 ton/ha", "before start simulation period", true},
        {1, 130, "0.000 ton/ha", "avant le début de la période de simulation", true},
    };
    // Set once for all four cases; only the language and the start day vary, so the start alone
    // decides whether this biomass counts.
    Simulation.StartBiomass = 1.2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Language) + " " + std::to_string(c.Start));
        Language = c.Language;
        Simulation.FirstSimDay = c.Start;
        Look([&](TDisplayIniForm& d) {
            EXPECT_EQ(d.LabelBDefault.Caption(), c.Default);
            EXPECT_EQ(d.LabelBeforeStart.Caption(), c.Note);
            EXPECT_EQ(d.LabelBSpecified.Caption(), "  1.200 ton/ha");
            EXPECT_EQ(d.LabelBSpecified.Color, c.InForce ? ui::clBtnFace : ui::clRed);
            // Bold follows the value in force: the specified one within the cycle, the default
            // before sowing.
            const ui::Label& inForce = c.InForce ? d.LabelBSpecified : d.LabelBDefault;
            EXPECT_EQ(inForce.Font.Style, static_cast<unsigned>(ui::fsBold));
            // The notes differ in length with language and start, so the layout of the crop page
            // is checked again for each case.
            d.IniPageControl.SelectTab(3);
            test::ExpectUsableLayout(d, c.Note);
        });
    }
    // The last case leaves the language at French, and this shared variable outlives the test.
    Language = 0;
}

TEST_F(IniCondDisplay, DefaultsInForceWithoutConflictAndTheRootChartForARootConflict) {
    // With nothing specified the defaults apply: no conflict bar, the default cover in bold, its
    // mark in lime instead of red, and the canopy chart in front.
    Look([](TDisplayIniForm& d) {
        EXPECT_FALSE(d.Charts.Conflict1.PanelConflict.Visible);
        EXPECT_EQ(d.LabelCCSpecified.Caption(), " (not specified) ");
        EXPECT_EQ(d.LabelCCDefault.Font.Style, static_cast<unsigned>(ui::fsBold));
        EXPECT_EQ(d.LabelBDefault.Caption(), "0.000 ton/ha");
        EXPECT_EQ(d.Charts.ShapeCCini.Brush.Color, ui::clLime);
        EXPECT_TRUE(d.Charts.PanelCC.Visible);
        EXPECT_EQ(d.Charts.LabelRootDepth[3]->Caption(), " 1.00 m ");
    });
    // Less than the minimum effective rooting depth of 0.30 m, so the value is refused. The
    // message appears in the second conflict bar, the one for the roots.
    Simulation.StartRootingDepth = 0.10;
    Look([](TDisplayIniForm& d) {
        EXPECT_EQ(
            d.Charts.Conflict2.LabelMessage.Caption(),
            "Specified value < than minimum effective rooting depth (0.30 m). Specified Z not considered. "
            "Default Z is used: ...........");
        // A conflict of the roots alone brings their chart to the front when the display opens, in
        // place of the canopy chart.
        EXPECT_TRUE(d.Charts.PanelZr.Visible);
        EXPECT_FALSE(d.Charts.PanelCC.Visible);
        // Changing to the crop page chooses the canopy chart.
        d.IniPageControl.SelectTab(3);
        EXPECT_TRUE(d.Charts.PanelCC.Visible);
        // Changing the page must not take the focus away from the OK button.
        EXPECT_TRUE(d.OKButton.Focused());
    });
}

TEST_F(IniCondDisplay, CropChartsShowTheCycleWithTheDaysBeforeTheStartInGrey) {
    Look([](TDisplayIniForm& d) {
        // 120 days on the width of the charts; the run starts on day 31 of the cycle.
        const int W = d.Charts.ImageCC.Width, H = d.Charts.ImageCC.Height;
        // Thirty days of the cycle come before the run, so on a chart 400 pixels wide the start
        // would lie at 30 * 400 / 120 = 100.
        const int start = static_cast<int>(rt::Round(30.0 * W / 120));

        const std::vector<Fill> before = Fills(d.Charts.ImageCC, ui::DrawKind::Polygon, ui::clGray);
        const std::vector<Fill> after = Fills(d.Charts.ImageCC, ui::DrawKind::Polygon, ui::clGreen);
        // One polygon is drawn for each day: 30 grey before the start and 90 green from it on make
        // up the 120 days. The counts are asserted first because front and back need lists that
        // are not empty.
        ASSERT_EQ(before.size(), 30u);
        ASSERT_EQ(after.size(), 90u);
        EXPECT_EQ(before.front().Left, 0);
        // The last grey day ends on the same pixel where the first green one begins, so the two
        // parts meet without a gap or an overlap.
        EXPECT_EQ(before.back().Right, start);
        EXPECT_EQ(after.front().Left, start);
        EXPECT_EQ(after.back().Right, W);
        // The canopy reaches CCx (80 %) on the chart's axis of 0 .. 110 %.
        const auto highest = std::min_element(after.begin(), after.end(),
                                              [](const Fill& a, const Fill& b) { return a.Top < b.Top; });
        // The distance from the top is the share of the axis above 80 %: 30 of 110, or 60 pixels
        // on a chart 220 high.
        EXPECT_EQ(highest->Top, rt::Round((110 - 80) / 110.0 * H));

        // The rooting depth grows from Zmin to Zmax (1.00 m, the bottom of the chart) by day 60.
        const int HZ = d.Charts.ImageZr.Height;
        // The roots are drawn as rectangles with olive after the start, but are split at the same
        // day as the canopy.
        const std::vector<Fill> rootsBefore = Fills(d.Charts.ImageZr, ui::DrawKind::Rectangle, ui::clGray);
        const std::vector<Fill> rootsAfter = Fills(d.Charts.ImageZr, ui::DrawKind::Rectangle, ui::clOlive);
        ASSERT_EQ(rootsBefore.size(), 30u);
        ASSERT_EQ(rootsAfter.size(), 90u);
        EXPECT_EQ(rootsAfter.front().Left, start);
        // The curve of the rooting depth is recognised by its pen, black and 4 wide. As Y grows
        // downwards, the largest Y among its second points is the deepest place it reaches.
        int deepest = 0;
        for (const ui::DrawOp& op : d.Charts.ImageZr.Picture.Ops)
            if (op.Kind == ui::DrawKind::LineTo && op.Pen.Color == ui::clBlack && op.Pen.Width == 4)
                deepest = std::max(deepest, op.Points[1].Y);
        // The maximum rooting depth is also the bottom of the chart, so the curve has to come down
        // to the image's full height.
        EXPECT_EQ(deepest, HZ);
    });
}
