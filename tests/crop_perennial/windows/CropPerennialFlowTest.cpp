// The pictures of the perennial crop editor that tell a forage crop's story at a glance, as a user meets
// them: the yield potential as a flowchart, where the assimilates go at the end of the season and at the
// start of the next, the year CCx has thinned to 90 %, and a root zone that does not deepen.
#include "core/Global.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "runtime/Numbers.h"
#include "support/CropEditing.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class PerennialPictures : public testing::Test {
public:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override { test::StartPerennialEditorTest(); }
    void TearDown() override { Language = 0; }
};

// The number in a caption such as "B = 25.3 ton/ha" or "Potential biomass: 25.3 ton/ha".
double NumberIn(const std::string& text) {
    const size_t digit = text.find_first_of("0123456789");
    if (digit == std::string::npos) return -1;
    return rt::ParseReal(text.substr(digit, text.find(' ', digit) - digit)).value_or(-1);
}

// The flowchart takes the place of the summary and shows the same biomass; WP*, KcTr,x and its ageing,
// and the year of CO2, in both languages. What is typed while it is open, and a later year, reach it.
TEST_F(PerennialPictures, TheYieldFlowchartFollowsTheCropShown) {
    struct Case {
        int Year, Language;
        const char *WPref, *Kc, *Ageing, *CO2;
    };
    const Case cases[] = {
        {2014, 0, " WP*(reference) = 17.0 g/m2 at year 2000", "KcTr,x = 1.10", "ageing (0.15 %/day) ",
         "adjusted to CO2 concentration (year: 2014) "},
        {2014, 1, " WP*(de référence) = 17.0 g/m2 à l'an 2000", "KcTr,x = 1.10",
         "veillissement (0.15 %/jour) ", "ajustée à la concentration de CO2 (année: 2014) "},
        {1901, 0, " WP*(reference) = 17.0 g/m2 at year 2000", "KcTr,x = 1.10", "ageing (0.15 %/day) ",
         " not adjusted to CO2 concentration "},
    };
    // The biomass the flowchart gives: the number after "B = ".
    auto biomass = [](const TCropPlusMenu& m) {
        const std::string& t = m.LabelDetB.Caption();
        const size_t at = t.find("B = ");
        return at == std::string::npos ? -1.0 : NumberIn(t.substr(at + 4));
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.Year) + (k.Language == 1 ? " French" : " English"));
        test::WriteForageCrop(folder, k.Year, true, [] {
            Crop.WPStar = 17.0;
            Crop.KcTrx = 1.10;
            Crop.KcAgeingDecline = 0.15;
            Crop.SeedlingCover = 5;
            Crop.RegrowthPlantCover = 50;
        });
        Language = k.Language;
        ClimFile = NoFileName;
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            test::ShowSheetsOf(*m.Row("EditWPgram")->Edit);
            EXPECT_FALSE(m.PanelDetails.Visible);
            EXPECT_TRUE(m.LabelWPC3.Visible && m.LabelWPC4.Visible) << "the usual WP* under the fields";
            EXPECT_GT(m.LabelWPC3.Top, m.Row("EditHI")->Edit->Top);
            const double summary = NumberIn(m.LabelBpot.Caption());
            test::ShowSheetsOf(m.BitBtnDetails);
            ASSERT_TRUE(m.BitBtnDetails.Click());
            EXPECT_TRUE(m.PanelDetails.Visible);
            EXPECT_THAT(m.LabelDetB.Caption(), testing::HasSubstr(k.WPref));
            EXPECT_THAT(m.LabelDetTr.Caption(), testing::HasSubstr(k.Kc));
            EXPECT_THAT(m.LabelDetTr.Caption(), testing::HasSubstr(k.Ageing));
            EXPECT_THAT(m.LabelDetClim.Caption(), testing::HasSubstr(k.CO2));
            const std::string& clim = m.LabelDetClim.Caption();
            EXPECT_EQ(clim.substr(0, clim.find('\n')), k.Language == 1 ? "(Aucun)" : "(None)")
                << "no climate file, in the window's language";
            EXPECT_GT(summary, 0);
            EXPECT_DOUBLE_EQ(biomass(m), summary) << "the summary's biomass";

            // A larger WP* typed while the flowchart is open: more biomass at once.
            EXPECT_TRUE(test::TypeInto(*m.Row("EditWPgram")->Edit, "20"));
            EXPECT_GT(biomass(m), summary);
            EXPECT_DOUBLE_EQ(biomass(m), NumberIn(m.LabelBpot.Caption()));
            // A stand regrowing from large plants makes more again.
            const double sown = biomass(m);
            ASSERT_TRUE(m.ComboBoxYear.Pick(1));
            EXPECT_GT(biomass(m), sown);
            // A new KcTr,x on the ET sheet is in the flowchart when the production sheet is back.
            EXPECT_TRUE(test::TypeInto(*m.Row("EditKcTop")->Edit, "1.20"));
            test::ShowSheetsOf(m.BitBtnDetails);
            if (!m.PanelDetails.Visible) {
                ASSERT_TRUE(m.BitBtnDetails.Click());
            }
            EXPECT_THAT(m.LabelDetTr.Caption(), testing::HasSubstr("KcTr,x = 1.20"));
            ASSERT_TRUE(m.BitBtnDetailsClose.Click());
            EXPECT_FALSE(m.PanelDetails.Visible);
        });
    }
}

// The receiving box is green with the arrow while something is stored or mobilised; otherwise grey with
// the arrow crossed out.
TEST_F(PerennialPictures, TheTransferFlowShowsWhatIsPassedOn) {
    struct Case {
        const char *Stored, *Mobilised;
        bool StoredFlows, MobilisedFlows;
    };
    const Case cases[] = {
        {"20", "60", true, true},
        {"0", "60", false, false}, // nothing stored: nothing to mobilise
        {"20", "0", true, false},
    };
    test::WriteForageCrop(folder, 2014, true, [] { Crop.AssimilateTransfer = {true, 30, 20, 60}; });
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.Stored) + " % stored, " + k.Mobilised + " % mobilised");
            EXPECT_TRUE(test::TypeInto(m.EditStoredEnd, k.Stored));
            EXPECT_TRUE(test::TypeInto(m.EditAssimMobilized, k.Mobilised));
            EXPECT_EQ(m.ImageStorage.Visible, k.StoredFlows);
            EXPECT_EQ(m.ImageNotOUT.Visible, !k.StoredFlows);
            EXPECT_EQ(m.ShapeRootIn.Brush.Color, k.StoredFlows ? ui::clGreen : ui::clBtnFace);
            EXPECT_EQ(m.LabelRootIn.Font.Color, k.StoredFlows ? ui::clWhite : ui::clNavy);
            EXPECT_EQ(m.ImageMobilized.Visible, k.MobilisedFlows);
            EXPECT_EQ(m.ImageNotIN.Visible, !k.MobilisedFlows);
            EXPECT_EQ(m.ShapeCCout.Brush.Color, k.MobilisedFlows ? ui::clGreen : ui::clBtnFace);
            EXPECT_EQ(m.LabelCCout.Font.Color, k.MobilisedFlows ? ui::clWhite : ui::clNavy);
        }
        EXPECT_EQ(m.LabelRootIn.Caption(), "root system");
        EXPECT_EQ(m.LabelRootOut.Caption(), m.LabelRootIn.Caption());
        EXPECT_EQ(m.LabelCCout.Caption(), m.LabelCCin.Caption());
    });
}

// The mark stands in the year CCx has declined to 90 %, at its place among the years plotted; there is
// none without a decline or beyond the years plotted.
TEST_F(PerennialPictures, TheMarkOfCCxAt90PercentStandsInItsYear) {
    struct Case {
        const char* Years; // to 90 % CCx
        int Plotted;       // item of the years plotted: 5, 9, 13 ...
        bool Shown;
    };
    const Case cases[] = {{"7", 2, true}, {"2", 0, true}, {"40", 2, false}};
    test::WriteForageCrop(folder, 2014, true, [] {
        Crop.SelfThinningYears = 7;
        Crop.SelfThinningShape = 0.5;
    });
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        test::ShowSheetsOf(m.RadioPlotBrel);
        ASSERT_TRUE(m.BitBtnSwitch2.Click()); // the decline set directly, on the canopy chart
        ASSERT_TRUE(m.RadioPlotCC.Checked());
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.Years) + " years");
            EXPECT_TRUE(test::TypeInto(m.EditYearCCx, k.Years));
            ASSERT_TRUE(m.ComboBoxny.Pick(k.Plotted));
            const int n = 4 * k.Plotted + 5, years = m.Work.c.SelfThinningYears;
            ASSERT_EQ(n >= years, k.Shown) << "the case is what it says";
            EXPECT_EQ(m.ShapeCCxhalf.Visible, k.Shown);
            if (!k.Shown) continue;
            const int x = m.ImageCCrel.Left + rt::Round((years - 1.0) / (n - 1) * m.ImageCCrel.Width);
            EXPECT_EQ(m.ShapeCCxhalf.Left + m.ShapeCCxhalf.Width / 2, x);
            EXPECT_EQ(m.ShapeCCxhalf.Top, m.ImageCCrel.Top);
            EXPECT_EQ(m.ShapeCCxhalf.Height, m.ImageCCrel.Height);
        }
        ASSERT_TRUE(m.RadioNoCCdecline.Click());
        ASSERT_TRUE(m.RadioPlotCC.Click());
        EXPECT_FALSE(m.ShapeCCxhalf.Visible) << "no decline";
    });
}

// A root zone that starts at Zmax (a regrowing stand, or a first year's Zmin at Zmax) has no minimum to
// set: Zmin is shown read-only, and can be typed again once the root zone deepens.
TEST_F(PerennialPictures, AConstantRootZoneHasNoMinimumToSet) {
    test::WriteForageCrop(folder, 2014);
    test::EditCrop(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        ui::Edit& zmin = *m.Row("EditZ1")->Edit;
        EXPECT_TRUE(test::TypeInto(*m.Row("EditZ3")->Edit, "1.00"));
        EXPECT_TRUE(test::TypeInto(zmin, "0.30"));
        EXPECT_FALSE(zmin.ReadOnly);
        EXPECT_FALSE(m.PanelCtZr.Visible);
        ASSERT_TRUE(m.ComboBoxYear.Pick(1));
        EXPECT_TRUE(m.PanelCtZr.Visible);
        EXPECT_TRUE(zmin.ReadOnly) << "a regrowing stand";
        EXPECT_EQ(zmin.Color, ui::clSilver);
        ASSERT_TRUE(m.ComboBoxYear.Pick(0));
        EXPECT_FALSE(zmin.ReadOnly);
        EXPECT_EQ(rt::Trim(zmin.Text()), "0.30") << "the first year's Zmin is back";
        EXPECT_TRUE(test::TypeInto(zmin, "1.00"));
        EXPECT_TRUE(zmin.ReadOnly) << "Zmin at Zmax";
        EXPECT_TRUE(test::TypeInto(*m.Row("EditZ3")->Edit, "1.50"));
        EXPECT_FALSE(zmin.ReadOnly) << "the root zone deepens again";
    });
}

} // namespace
