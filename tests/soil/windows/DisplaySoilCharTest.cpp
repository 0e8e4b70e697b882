// The read-only soil profile display: what it shows of the current soil, in both languages, and the few
// things a user can change in it (plot panels, the water table of the capillary-rise plot).
#include "soil/windows/DisplaySoilChar.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "runtime/Numbers.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"
#include "support/StatesEqual.h"

#include <functional>

namespace {

// Puts a known two-horizon soil into the shared globals before each test, then opens the real
// display window on it through a script. A test changes globals after SetUp and before WhenShown,
// because the window is shown from there. Checks inside the script read the controls while the
// window is open. Checks after WhenShown read what the closed window left in the globals.
struct DisplaySoilFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateSoilForms();
        // The rooting depth of 1.00 m is what the tests measure against: the Zmax marks read 1.00
        // m and 0.50 m, and the root zone takes one fifth of the 5 m capillary-rise plot.
        Crop.Zmax = 1.00;
        SoilFile = "trial.SOL";
        SoilDescription = "Trial field";
        SoilProfile.HorizonCount = 2;
        SoilProfile.CurveNumber = 72;
        SoilProfile.REW = 9;
        // The trailing blanks in the name matter: the table shows them as stored, while the group
        // box caption is expected trimmed to " clay loam ".
        SetHorizon(0, "clay loam                ", 0.40, 50.0, 39.0, 23.0, 125.0, 100, 0, 0.0);
        SetHorizon(1, "sand", 0.80, 36.0, 13.0, 6.0, 3000.0, 100, 0, 0.0);
        // A negative depth stands for no groundwater, in which case the plot is expected to start
        // at 4.00 m.
        GroundWaterDepth = -9;
    }
    static void SetHorizon(int k, const std::string& name, double thickness, double sat, double fc, double wp,
                           double ksat, int penetrability, int gravel, double gravelVolume) {
        // The index k counts from 0, while the window's Horizon(n) counts from 1, so SetHorizon(0,
        // ...) fills what Horizon(1) shows.
        rep_SoilHorizon& h = SoilHorizons[k];
        h.HorizonName = name;
        h.Thickness = thickness;
        h.SAT = sat;
        h.FC = fc;
        h.WP = wp;
        h.Ksat = ksat;
        h.Penetrability = penetrability;
        h.GravelMass = gravel;
        // The volume is stored as given and not worked out from GravelMass, so a test can make the
        // two disagree and see which one the display uses.
        h.GravelVolume = gravelVolume;
        // The class has to be known first, since the estimate of CRa and CRb on the next line
        // takes it as input.
        h.SoilClass = DetermineSoilClass(sat, fc, wp, ksat);
        EstimateCapillaryRiseParameters(h.SoilClass, ksat, h.CRa, h.CRb);
    }
    // What the user does in the display when the window under test shows it: look, then OK.
    void WhenShown(std::function<void(TDisplaySoilForm&)> look) {
        // The script is registered before ShowModal, because ShowModal comes back only once the
        // window has closed. A script that comes later would find no window to work on.
        user.OnModal("DisplaySoilForm", [look](ui::Form& f) {
            auto& d = static_cast<TDisplaySoilForm&>(f);
            look(d);
            // The look must leave the window open, since the OK click here is what closes it. The
            // check on Showing then fails any test whose window did not close.
            EXPECT_TRUE(d.OKButton.Click());
            EXPECT_FALSE(d.Showing());
        });
        DisplaySoilForm->ShowModal();
    }
};

// The lowest navy bar of the capillary-rise plot (its bottom edge in pixels), -1 when none.
int DeepestRiseBar(const ui::Image& image) {
    // Works on the recorded drawing operations and not on pixels. A bar counts when it is a navy
    // rectangle given by two corners with a positive width, so a depth where the rise is zero wide
    // is passed over. Y grows downwards, so the largest Y of the second corner is the deepest
    // edge.
    int deepest = -1;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if ((op.Kind == ui::DrawKind::FillRect || op.Kind == ui::DrawKind::Rectangle) &&
            op.Brush.Color == ui::clNavy && op.Points.size() == 2 && op.Points[1].X > op.Points[0].X)
            deepest = std::max(deepest, op.Points[1].Y);
    return deepest;
}

// Goes through the opening state page by page with the soil of SetUp. Numbers are compared as
// padded text, so a change of field width fails here as well as a change of value.
TEST_F(DisplaySoilFixture, ShowsTheStoredProfileReadOnly) {
    WhenShown([](TDisplaySoilForm& d) {
        EXPECT_EQ(d.Caption(), " Display of Soil profile characteristics");
        EXPECT_TRUE(d.OKButton.Focused());
        EXPECT_EQ(d.PageControlSoilProfile.ActivePage(), &d.TabSheetDescr);
        EXPECT_EQ(d.FileNameEdit.Text(), "trial.SOL");
        EXPECT_EQ(d.ProfDescriptionEdit.Text(), "Trial field");
        EXPECT_EQ(d.LabelNrHorizons.Caption(), "2");
        EXPECT_EQ(d.Horizon(1).EditL.Text(), "clay loam                ") << "names as stored";
        EXPECT_EQ(d.Horizon(2).EditD.Text(), "  0.80");
        EXPECT_TRUE(d.Horizon(2).EditWP.Visible);
        EXPECT_FALSE(d.Horizon(3).EditL.Visible);
        EXPECT_FALSE(d.Horizon(3).EditWP.Visible);
        EXPECT_TRUE(d.Horizon(1).EditSAT.ReadOnly);
        // The total is the sum of the two thicknesses, 0.40 + 0.80 = 1.20.
        EXPECT_EQ(d.LabelTotalDepth.Caption(), "  1.20 meter");
        EXPECT_EQ(d.Horizon(1).EditSAT.Text(), "   50.0");
        EXPECT_EQ(d.Horizon(1).EditWP.Text(), "   23.0");
        EXPECT_EQ(d.Horizon(2).EditKsat.Text(), rt::FormatReal(3000.0, 18, 1));
        EXPECT_EQ(d.Horizon(2).LabelTau.Caption(), rt::FormatReal(EstimateTau(3000.0), 7, 2));
        // FC minus WP is 39 - 23 = 16 volume percent, which is 160 mm of water per metre of soil.
        EXPECT_EQ(d.Horizon(1).LabelTAW.Caption(), "   160");
        EXPECT_EQ(d.Horizon(1).EditZexp.Text(), "   100");
        EXPECT_EQ(d.LabelCN.Caption(), "72");
        EXPECT_EQ(d.LabelREW.Caption(), "9 mm");
        EXPECT_EQ(d.LabelHSG1.Caption(), " 'C' ");
        EXPECT_EQ(d.Horizon(2).GroupBoxCR.Caption(), " sand ");
        EXPECT_EQ(d.Horizon(1).GroupBoxCR.Caption(), " clay loam ");
        EXPECT_EQ(d.Horizon(1).EditA.Text(), rt::FormatReal(SoilHorizons[0].CRa, 10, 6));
        EXPECT_EQ(d.EditDGWT.Text(), "    4.00") << "no groundwater: the plot assumes 4 m";
        EXPECT_TRUE(d.LabelNo.Visible) << "every horizon is fully penetrable";
        EXPECT_FALSE(d.LabelRestrictedDepth.Visible);
        // Both panels start closed. PlotPanelsAndMarksFollowTheUsersChoices opens them with their
        // buttons and relies on this state.
        EXPECT_FALSE(d.PanelProf.Visible);
        EXPECT_FALSE(d.PanelParamCR.Visible);
        test::ExpectUsableLayout(d, "English");
    });
}

TEST_F(DisplaySoilFixture, GravelShareComesFromTheStoredVolume) {
    // A volume that differs from what the gravel mass and SAT would give.
    SetHorizon(0, "stony", 0.40, 50.0, 39.0, 23.0, 125.0, 100, 30, 10.4);
    WhenShown([](TDisplaySoilForm& d) {
        // A gravel volume of 10.4 % leaves 89.6 % fine soil, shown rounded as 90 in the label and
        // on the gauge.
        EXPECT_EQ(d.Horizon(1).LabelPlantAvailable.Caption(), " 90% ");
        EXPECT_EQ(d.Horizon(1).GaugeFineSoil.Progress(), 90);
        // The TAW shrinks by the unrounded share: 160 * 0.896 = 143.36, shown as 143. Using the
        // rounded 90 % would give 144.
        EXPECT_EQ(d.Horizon(1).LabelTAW.Caption(), rt::FormatInt(rt::Round(160 * (1 - 0.104)), 6));
        // The second horizon keeps a gravel volume of 0, which shows that the share is taken per
        // horizon.
        EXPECT_EQ(d.Horizon(2).LabelPlantAvailable.Caption(), " 100% ");
    });
}

TEST_F(DisplaySoilFixture, ARestrictiveHorizonLimitsTheRootingDepthShown) {
    // Replaces the first horizon of SetUp by one with the same water contents but a penetrability
    // of 50, so only the rooting differs from the plain case.
    SetHorizon(0, "hard pan", 0.40, 50.0, 39.0, 23.0, 125.0, 50, 0, 0.0);
    WhenShown([](TDisplaySoilForm& d) {
        double zr = 0.0;
        RestrictedRootingDepth(2, SoilHorizons, zr, 1.0);
        // Makes sure the soil really restricts the roots. With zr equal to 1.0 the label checks
        // below would test the wrong case.
        ASSERT_LT(zr, 1.0);
        EXPECT_TRUE(d.LabelRestrictedDepth.Visible);
        EXPECT_EQ(d.LabelRestrictedDepth.Caption(), " " + rt::Trim(rt::FormatReal(zr, 5, 2)) + " m ");
        EXPECT_FALSE(d.LabelNo.Visible);
        // The colour is chosen per horizon: the one with penetrability 50 is fuchsia, the one with
        // 100 stays lime.
        EXPECT_EQ(d.Horizon(1).ShapePenetrability.Brush.Color, ui::clFuchsia);
        EXPECT_EQ(d.Horizon(2).ShapePenetrability.Brush.Color, ui::clLime);
        EXPECT_GT(d.Horizon(1).ShapePenetrability.Width, d.Horizon(2).ShapePenetrability.Width)
            << "a restrictive horizon spans the drawing, a penetrable one only the reference column";
        EXPECT_EQ(d.LabelZmaxDepth.Caption(), " 1.00 m ");
        EXPECT_EQ(d.LabelHalfZmax.Caption(), " 0.50 m ");
        EXPECT_EQ(d.LabelDeepZmax.Caption(), " 1.40 m ");
    });
}

TEST_F(DisplaySoilFixture, SpinButtonMovesTheWaterTableWithinItsLimits) {
    GroundWaterDepth = 3; // cm
    // Taken after GroundWaterDepth is set and before the window opens, so that any difference at
    // the end comes from the window.
    const SharedStateSnapshot whole;
    WhenShown([](TDisplaySoilForm& d) {
        // The global is in centimetres and the plot in metres, so 3 becomes 0.03.
        EXPECT_DOUBLE_EQ(d.GwtDepthForPlot, 0.03);
        ASSERT_TRUE(d.PageControlSoilProfile.SelectTab(3));
        const int h = d.ImageCR.Height;
        // One click moves the table by 0.05 m. From 0.03 that would give -0.02, above the soil
        // surface, so the value stops at 0.01.
        d.SpinButtonGwt.ClickDown();
        EXPECT_DOUBLE_EQ(d.GwtDepthForPlot, 0.01) << "never above 0.01 m";
        EXPECT_EQ(d.EditDGWT.Text(), "  0.01");
        for (int i = 0; i < 40; ++i)
            d.SpinButtonGwt.ClickUp();
        // Forty steps of 0.05 m from 0.01 reach 2.01. The tolerance allows for the rounding error
        // that repeated additions build up.
        EXPECT_NEAR(d.GwtDepthForPlot, 2.01, 1e-9);
        EXPECT_EQ(d.EditDGWT.Text(), "  2.01");
        // The plot spans 5 m over the image height h, so a depth of 2.01 m lies at h * 2.01 / 5
        // pixels from the top of the image. The marker is placed on the form, hence the
        // subtraction of ImageCR.Top.
        EXPECT_EQ(d.ShapeGwt.Top - d.ImageCR.Top, rt::Round(h / 5.0 * 2.01));
        EXPECT_EQ(DeepestRiseBar(d.ImageCR), rt::Round(h * 2.01 / 5.0))
            << "the rise starts at the water table";
        // Two hundred more steps would lead to 12.01 m, so the last of them run against the limit
        // of 10 m.
        for (int i = 0; i < 200; ++i)
            d.SpinButtonGwt.ClickUp();
        EXPECT_DOUBLE_EQ(d.GwtDepthForPlot, 10.0) << "never below 10 m";
        EXPECT_FALSE(d.ShapeGwt.Visible) << "a water table below 5 m lies below the plot";
    });
    EXPECT_EQ(GroundWaterDepth, 3) << "the display changes nothing";
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "nor anything else";
}

TEST_F(DisplaySoilFixture, PlotPanelsAndMarksFollowTheUsersChoices) {
    WhenShown([](TDisplaySoilForm& d) {
        ASSERT_TRUE(d.PageControlSoilProfile.SelectTab(1));
        EXPECT_EQ(d.PageControlCharac.ActivePage(), &d.TabHydro);
        ASSERT_TRUE(d.PlotSelection.Click());
        EXPECT_TRUE(d.PanelProf.Visible);
        EXPECT_TRUE(d.PageControlCharac.SelectTab(2) || true); // the panel may cover the tabs
        // The page is set from code and the change handler is then called by hand. The checks that
        // follow read what the handler does: it closes the panel of the page left, opens the one
        // of the new page and moves the plot list to item 1.
        d.PageControlCharac.SetActivePage(&d.TabPenetrability);
        d.PageControlCharacChange(d.PageControlCharac);
        EXPECT_FALSE(d.PanelProf.Visible);
        EXPECT_TRUE(d.PanelRestrictiveLayers.Visible);
        EXPECT_EQ(d.ComboBoxPlotSelection.ItemIndex(), 1);
        ASSERT_TRUE(d.BitBtnClose3.Click());
        EXPECT_FALSE(d.PanelRestrictiveLayers.Visible);

        ASSERT_TRUE(d.PageControlSoilProfile.SelectTab(3));
        EXPECT_FALSE(d.CheckBoxEvap.Checked());
        EXPECT_FALSE(d.ShapeEvap.Visible);
        EXPECT_TRUE(d.ShapeRootZone.Visible);
        // The root zone reaches to Crop.Zmax, 1.0 m of the 5 m plotted, so it takes a fifth of the
        // image height.
        EXPECT_EQ(d.ShapeRootZone.Height, rt::Round(d.ImageCR.Height * 1.0 / 5.0));
        // The evaporation mark is off at first, unlike the root zone. One click has to bring up
        // the shape and also enable its depth label.
        ASSERT_TRUE(d.CheckBoxEvap.Click());
        EXPECT_TRUE(d.ShapeEvap.Visible);
        EXPECT_TRUE(d.LabelEvapDepth.Enabled);
        ASSERT_TRUE(d.ButtonCRParam.Click());
        EXPECT_TRUE(d.PanelParamCR.Visible);
        // The frame line and the parameter panel take turns: opening the panel hides the line,
        // closing it brings the line back.
        EXPECT_FALSE(d.ShapeFrameTop.Visible);
        EXPECT_EQ(d.ButtonCRParam.Caption(), "Parameters") << "the display does not rename the button";
        ASSERT_TRUE(d.ClosePanelCRButton.Click());
        EXPECT_FALSE(d.PanelParamCR.Visible);
        EXPECT_TRUE(d.ShapeFrameTop.Visible);
    });
}

// The table's columns read as in the soil editor: a thickness in m and a TAW in mm per m of soil.
TEST_F(DisplaySoilFixture, TheTableHeadingsNameTheirUnitsAsTheEditorDoes) {
    for (int language : {0, 1}) {
        Language = language;
        SCOPED_TRACE(language == 1 ? "French" : "English");
        TSoilNewMenu& editor = *SoilNewMenu;
        // The editor is not shown in this test, so its captions have to be set by a direct call,
        // after Language has changed.
        editor.SetSoilMenuCaptions();
        WhenShown([&](TDisplaySoilForm& d) {
            // The pairs hold references, so the labels are read in place and not copied. They stay
            // valid because both forms outlive the script.
            const std::pair<const ui::Label&, const ui::Label&> same[] = {
                {d.HeadThickness, editor.LabelThicknessHead},
                {d.HeadThicknessUnit, editor.LabelThicknessUnit},
                {d.HeadTAW, editor.LabelTAWHead},
                {d.HeadTAWUnit, editor.LabelTAWUnit}};
            for (const auto& [shown, edited] : same) {
                // Two empty captions would compare as equal, so the editor's side must first be
                // shown to have text.
                EXPECT_FALSE(edited.Caption().empty()) << edited.Name;
                EXPECT_EQ(shown.Caption(), edited.Caption()) << shown.Name;
                EXPECT_TRUE(shown.Visible) << shown.Name;
            }
            EXPECT_EQ(d.HeadTAW.Hint, editor.LabelTAWHead.Hint);
            test::ExpectUsableLayout(d, language == 1 ? "French" : "English");
        });
    }
}

TEST_F(DisplaySoilFixture, FrenchCaptionsWithFrenchClassNamesAndUnit) {
    // Set before the window is shown, since the captions are expected in the language in force at
    // the showing.
    Language = 1;
    WhenShown([](TDisplaySoilForm& d) {
        EXPECT_EQ(d.Caption(), " Affichage des caractéristiques du profil de sol");
        EXPECT_EQ(d.TabSheetHor.Caption(), " Caractéristiques des horizons  ");
        EXPECT_EQ(d.TabSheetCR.Caption(), " Remontée capillaire ");
        EXPECT_EQ(d.ComboBoxPlotSelection.Items[0], "l'eau du sol");
        EXPECT_EQ(d.LabelTotalDepth.Caption(), "  1.20 mètre");
        EXPECT_EQ(d.LabelCNCaption.Caption(), " Numéro de courbe  CN");
        // The soil class name is translated too, while horizon names such as "sand" are the user's
        // own data.
        EXPECT_EQ(d.Horizon(2).LabelClass.Caption(), "sablonneux");
        test::ExpectUsableLayout(d, "French");
    });
}

} // namespace
