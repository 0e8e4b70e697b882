#include "initial_conditions/windows/IniCropState.h"

#include "core/Global.h"
#include "runtime/Numbers.h"
#include "support/FieldInput.h"
#include "support/ScriptedUser.h"
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <cmath>

using testing::HasSubstr;

namespace {

// Canopy of the test crop (CCo 0.05, CCx 0.80, CGC 0.12 per day) d days after emergence, while it grows
// past half of CCx: CCx - 0.25 CCx^2 / CCo e^(-CGC d).
double Grown(double d) {
    return 0.80 - 0.25 * 0.80 * 0.80 / 0.05 * std::exp(-0.12 * d);
}

// A sown crop of 120 days from day 100: emergence after 10 days, full canopy 50, senescence 90,
// maximum rooting 60; 1 000 000 plants of 5 cm2 (CCo 5 %). Roots from 0.30 to 1.00 m in a deep profile.
class IniCropState : public testing::Test {
protected:
    void SetUp() override {
        rep_Crop& c = Crop;
        c.PlantingMethod = PlantingSown;
        c.CalendarDaysMode = true;
        c.FirstCropDay = 100;
        c.LastCropDay = 219;
        c.DaysToEmergence = 10;
        c.DaysToCCx = 50;
        c.DaysToSenescenceStart = 90;
        c.DaysToMaturity = 120;
        c.DaysToMaxRootDepth = 60;
        c.DaysToFloweringStart = 60;
        c.FloweringDays = 10;
        c.DaysSeedlingToRegrowthCC = 0;
        c.GDDSeedlingToRegrowthCC = 0;
        c.CCo = 0.05;
        c.CCx = 0.80;
        c.CGC = 0.12;
        c.CDC = 0.05;
        c.SeedlingCover = 5;
        c.PlantsPerHa = 1000000;
        c.Zmin = 0.30;
        c.Zmax = 1.00;
        c.RootExpansionShape = 10; // a straight line
        c.Tbase = 10;
        c.Tupper = 30;
        ProgramSettings.RootStartDepthPercent = 70;
        ProgramSettings.DefaultTmin = 15; // 10 degree-days a day
        ProgramSettings.DefaultTmax = 25;
        SoilProfile.HorizonCount = 1;
        SoilHorizons[0].Thickness = 2.0;
        SoilHorizons[0].Penetrability = 100;
        SoilProfile.ProfileRootLimit = 2.0f;
        FieldManagement = rep_FieldManagement{};
        Simulation.FertilityEffects = rep_EffectStress{};
    }

    // The whole computation of the crop page for a simulation starting on `start`.
    void StartOn(int start) {
        Simulation.FirstSimDay = start;
        FullCanopyFertilityStressAtStart(w);
        DescribeCropStageAtStart(w);
        DefaultRootingDepthAtStart(w);
    }

    IniCropStateWork w;
};

} // namespace

TEST_F(IniCropState, StageCoverAndLimitsOfASownCrop) {
    struct {
        int start;
        const char* stage;
        bool noCrop;
        double cover; // %
        double min, max;
    } cases[] = {
        {99, "before sowing", true, 0, 0, 0},
        {100, "at sowing", false, 0, 0, 0},
        {105, "not yet germinated", false, 0, 0, 0},
        {110, "at germination", false, 5, 5, 5},
        {130, "after germination", false, 100 * Grown(20), 5, 50.97},
        {220, "after growing cycle", true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        StartOn(c.start);
        EXPECT_EQ(w.StageText, c.stage);
        EXPECT_EQ(w.NoCropAtStart, c.noCrop);
        EXPECT_NEAR(w.CCiniDefault, c.cover, 1e-9);
        EXPECT_NEAR(w.CCiniMin, c.min, 1e-12);
        EXPECT_NEAR(w.CCiniMax, c.max, 1e-12);
    }
    EXPECT_NEAR(100 * Grown(20), 50.970255, 1e-6); // the hand-worked cover itself

    Language = 1;
    StartOn(99);
    EXPECT_EQ(w.StageText, "avant semis");
}

TEST_F(IniCropState, TransplantedAndRegrowingCropsStartFromTheirInitialCanopy) {
    Crop.PlantingMethod = PlantingTransplanted;
    Crop.DaysToEmergence = 0;
    StartOn(100);
    EXPECT_EQ(w.StageText, "at recovering");
    EXPECT_NEAR(w.CCiniDefault, 5.0, 1e-9);

    Crop.DaysToEmergence = 3;
    StartOn(100);
    EXPECT_EQ(w.StageText, "not yet recovered");
    EXPECT_EQ(w.CCiniDefault, 0);

    // A regrowing crop that is 5 days beyond emergence on its first day.
    Crop.PlantingMethod = PlantingRegrowth;
    Crop.DaysToEmergence = 10;
    Crop.DaysSeedlingToRegrowthCC = 5;
    Crop.RegrowthCCo = 0.20;
    StartOn(100);
    EXPECT_EQ(w.StageText, "regrowth");
    EXPECT_NEAR(w.CCiniDefault, 20.0, 1e-9);
    // 20 days later it is at day 35 of the curve.
    StartOn(120);
    EXPECT_EQ(w.StageText, "after regrowth");
    EXPECT_NEAR(w.CCiniDefault, 100 * Grown(25), 1e-9);
    // Beyond full canopy the rest of the way to senescence is stretched:
    // 50 + round((60 + 5 + 10 - 50) x 40 / 55) = 68.
    StartOn(160);
    EXPECT_NEAR(w.CCiniDefault, 100 * Grown(58), 1e-9);
}

TEST_F(IniCropState, WeedsRaiseTheCoverAndTheSeedlingMinimumStaysBelowTheMaximum) {
    FieldManagement.WeedCoverClosure = 50;
    // Shape 0 is the straight line: factor 1 + 0.25 x 0.5 = 1.125 on a cover of 5 %.
    FieldManagement.WeedShape = 0;
    Crop.PlantingMethod = PlantingTransplanted;
    Crop.DaysToEmergence = 0;
    StartOn(100);
    EXPECT_NEAR(w.CCiniDefault, 5.625, 1e-6);
    EXPECT_EQ(w.CCiniMax, 5.62);
    // 5.625 rounded up would be 5.63, above every value the field accepts.
    EXPECT_EQ(w.CCiniMin, 5.62);
    EXPECT_EQ(WeedCoverText(), "Crop and weeds (Weed cover: 50 %)");
    FieldManagement.WeedCoverChange = 30;
    EXPECT_EQ(WeedCoverText(), "Weed cover from 50 to 65 %");
    EXPECT_EQ(BiomassRowCaption(), " Crop biomass produced (B)");
    FieldManagement.WeedCoverClosure = 0;
    EXPECT_EQ(WeedCoverText(), "");
    EXPECT_EQ(BiomassRowCaption(), " Biomass produced (B)");
}

TEST_F(IniCropState, DegreeDayCropFollowsItsDegreeDays) {
    Crop.CalendarDaysMode = false;
    Crop.GDDToEmergence = 100;
    Crop.GDDToCCx = 500;
    Crop.GDDToSenescenceStart = 900;
    Crop.GDDToMaturity = 1200;
    Crop.GDDToMaxRootDepth = 600;
    Crop.CGCPerGDD = 0.012;
    Crop.CDCPerGDD = 0.005;
    StartOn(130);
    EXPECT_EQ(w.DaysToFullCanopySF, 50);
    EXPECT_EQ(w.GDDToFullCanopySF, 500);
    EXPECT_DOUBLE_EQ(w.DaysPerGDDRatio, 40.0 / 400);
    EXPECT_EQ(w.StageText, "after germination");
    EXPECT_NEAR(w.CCiniDefault, 100 * Grown(20), 1e-9); // 300 - 100 degree-days at 0.012
    // Roots: 300 degree-days on the way from 50 (half of emergence) to 600.
    EXPECT_NEAR(w.ZriniDefault, 0.21 + 0.79 * 250 / 550, 1e-9);
    StartOn(110);
    EXPECT_EQ(w.StageText, "at germination");
}

TEST_F(IniCropState, DefaultRootingDepthAndItsLimits) {
    StartOn(130); // 30 days: 25 of the 55 days from 5 to 60 on the way from 0.21 to 1.00 m
    EXPECT_NEAR(w.ZriniDefault, 0.21 + 0.79 * 25 / 55, 1e-9);
    EXPECT_EQ(w.ZriniMax, w.ZriniDefault);
    EXPECT_EQ(w.ZriniMin, 0.30);
    StartOn(100);
    EXPECT_EQ(w.ZriniDefault, 0.30);
    StartOn(99);
    EXPECT_EQ(w.ZriniDefault, 0);
    EXPECT_EQ(w.ZriniMin, 0);

    // A profile that lets the roots reach 0.50 m only.
    SoilProfile.ProfileRootLimit = 0.5f;
    StartOn(190);
    EXPECT_LE(w.ZriniDefault, 0.5);
    EXPECT_EQ(w.ZriniMax, w.ZriniDefault);
    EXPECT_NEAR(w.ZriniMin, 0.30, 1e-6); // the profile's limits are single precision
}

TEST_F(IniCropState, ConflictsOfSpecifiedValues) {
    StartOn(130);
    w.CCiniWork = -9;
    EXPECT_FALSE(CheckCCini(w).Shown);
    w.CCiniWork = 50.97;
    EXPECT_FALSE(CheckCCini(w).Shown);
    w.CCiniWork = 51;
    IniCropConflict c = CheckCCini(w);
    EXPECT_TRUE(c.Shown);
    EXPECT_EQ(c.Message,
              "Specified value > than CC that can be reached without water stress. Specified CC not "
              "considered. Default CC is used: ...........");
    EXPECT_EQ(c.DefaultLabel, " 50.97 %");
    w.CCiniWork = 4.99;
    EXPECT_EQ(CheckCCini(w).Message,
              "Specified value < than CC at germination/planting (5.00 %). Specified CC "
              "not considered. Default CC is used: ...........");
    // Compared in hundredths: 1.004 % is not below a minimum of 1.00 %.
    w.CCiniMin = 1.0;
    w.CCiniWork = 1.004;
    EXPECT_FALSE(CheckCCini(w).Shown);

    w.ZriniWork = 0.25;
    c = CheckZrini(w);
    EXPECT_EQ(c.Message, "Specified value < than minimum effective rooting depth (0.30 m). Specified Z not "
                         "considered. Default Z is used: ...........");
    EXPECT_EQ(c.DefaultLabel, " 0.57 m");

    StartOn(99);
    w.CCiniWork = 0.01;
    c = CheckCCini(w);
    EXPECT_EQ(c.Message, "No crop (out of growing cycle). Spcecified value for CC is not considered. Default "
                         "(CC = 0.00 %) is used.");
    EXPECT_EQ(c.DefaultLabel, "");
    Language = 1;
    w.ZriniWork = 0.5;
    EXPECT_EQ(CheckZrini(w).Message,
              "Pas de culture (dehors cycle de croissance). Valeur PAS CONSIDEREE. Z par "
              "défaut = 0.00 m est utilisée.");
}

// The run gives the initial biomass only to a crop that stands on the first day, as it does the cover and
// the depth: the editor marks it not considered on the same days, in both languages.
TEST_F(IniCropState, ABiomassWithoutACropAtTheStartIsMarkedNotConsidered) {
    const struct {
        int start;
        bool considered;
    } cases[] = {{99, false}, {100, true}, {130, true}, {219, true}, {220, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        Language = 0;
        StartOn(c.start);
        w.BiniWork = 0.0; // the default, none, is never in conflict
        EXPECT_FALSE(CheckBini(w).Shown);
        EXPECT_EQ(BiniRowNote(w), "before start simulation period");
        w.BiniWork = 1.2;
        const IniCropConflict conflict = CheckBini(w);
        EXPECT_EQ(conflict.Shown, !c.considered);
        if (c.considered) {
            EXPECT_EQ(BiniDefaultCaption(w), "0.000 ton/ha");
            EXPECT_EQ(BiniRowNote(w), "before start simulation period");
            continue;
        }
        EXPECT_EQ(conflict.Message,
                  "No crop (out of growing cycle). Specified value for B is not considered. "
                  "Default (B = 0.000 ton/ha) is used.");
        EXPECT_EQ(BiniDefaultCaption(w), "no crop (0.000 ton/ha)");
        EXPECT_EQ(BiniRowNote(w), "not considered: no crop at the start");
        Language = 1;
        EXPECT_EQ(CheckBini(w).Message,
                  "Pas de culture (dehors cycle de croissance): Valeur PAS CONSIDEREE. B "
                  "par défaut = 0.000 ton/ha est utilisée.");
        EXPECT_EQ(BiniDefaultCaption(w), "pas de culture (0.000 ton/ha)");
        EXPECT_EQ(BiniRowNote(w), "PAS CONSIDEREE: pas de culture au début");
    }
    Language = 0;
}

TEST_F(IniCropState, ChoosingAndSteppingTheThreeValues) {
    StartOn(130);
    EXPECT_EQ(CCiniDefaultCaption(w), "50.97 %");
    EXPECT_EQ(ZriniDefaultCaption(w), "0.57 m");
    EXPECT_EQ(ChooseCCiniDefault(w), "  50.97");
    EXPECT_EQ(w.CCiniWork, -9);
    EXPECT_EQ(ChooseCCiniSpecified(w), "  50.97");
    EXPECT_EQ(w.CCiniWork, 50.97);
    EXPECT_EQ(SpinCCini(w, true), "  50.97"); // at the maximum already
    EXPECT_EQ(SpinCCini(w, false), "  50.00");
    w.CCiniWork = 5.5;
    EXPECT_EQ(SpinCCini(w, false), "   5.00"); // round(5.5) - 1 = 5 is the minimum

    // A specified depth below the default survives choosing the option again, and a look at the default.
    w.ZriniWork = 0.40;
    EXPECT_EQ(ChooseZriniSpecified(w), "   0.40");
    EXPECT_EQ(ChooseZriniDefault(w), "   0.57");
    EXPECT_EQ(ChooseZriniSpecified(w), "   0.40");
    w.ZriniWork = 0.57;
    EXPECT_EQ(SpinZrini(w, true), "   0.57");
    EXPECT_EQ(SpinZrini(w, false), "   0.56");
    w.ZriniWork = 0.31;
    EXPECT_EQ(SpinZrini(w, false), "   0.30");
    EXPECT_EQ(SpinZrini(w, false), "   0.30"); // at the minimum already
    EXPECT_EQ(w.ZriniWork, 0.30);

    w.BiniWork = -0.5;
    EXPECT_EQ(ChooseBiniSpecified(w), "  0.000");
    EXPECT_EQ(SpinBini(w, true), "  0.001");

    StartOn(99);
    EXPECT_EQ(CCiniDefaultCaption(w), "no crop (0.00 %)");
    EXPECT_EQ(ZriniDefaultCaption(w), "no crop (0.00 m)");
}

TEST(IniCropBiomass, SpinStepsBySize) {
    struct {
        double from;
        bool up;
        double to;
    } cases[] = {
        {0.000, true, 0.001},   {0.300, true, 0.400},  {5.000, true, 6.000},  {0.010, true, 0.020},
        {999.5, true, 999.999}, {1000, true, 1000},    {0.300, false, 0.200}, {2.000, false, 1.000},
        {0.001, false, 0.000},  {0.000, false, 0.000}, {0.020, false, 0.010}, {7.4, false, 6.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BiomassSpinStep(c.from, c.up), c.to, 1e-12) << c.from << (c.up ? " up" : " down");
}

namespace {

class CropForm : public ui::Form {
public:
    CropForm() : ui::Form("CropForm") {}
    ui::Edit Field{this, "Field"};
};

} // namespace

TEST_F(IniCropState, TypedValuesAreLimited) {
    test::ScriptedUser user;
    CropForm form;
    user.Show(form);
    StartOn(130);

    user.ExpectMessage(HasSubstr("value is larger than Maximum (=  50.9700)"));
    form.Field.SetText("80");
    ReadCCini(w, form.Field);
    EXPECT_EQ(w.CCiniWork, 50.97);
    user.ExpectMessage(HasSubstr("value is smaller than Minimum (=   5.0000)"));
    form.Field.SetText("1");
    ReadCCini(w, form.Field);
    EXPECT_EQ(w.CCiniWork, 5.0);
    // Text that is not a number, typed over what the field shows, is refused and leaves the value.
    test::TypeOver(form.Field, "none");
    user.ExpectMessage(HasSubstr("\"none\" is not a number"));
    ReadCCini(w, form.Field);
    EXPECT_EQ(w.CCiniWork, 5.0);

    form.Field.SetText("  0.40");
    test::TypeOver(form.Field, "x");
    user.ExpectMessage(HasSubstr("\"x\" is not a number"));
    ReadZrini(w, form.Field);
    EXPECT_EQ(w.ZriniWork, 0.40);
    user.ExpectMessage(HasSubstr("value is larger than Maximum (=999.99900)"));
    form.Field.SetText("1200");
    ReadBini(w, form.Field);
    EXPECT_EQ(w.BiniWork, 999.999);
}

// A field typed back to the file's value takes it as the file gives it: beyond the limits of the day (no crop
// at the start, or more than the crop reaches) or with more decimals than the field shows. Any other value
// is still brought within the limits.
TEST_F(IniCropState, TheFilesValueTypedBackIsTakenAsItStands) {
    test::ScriptedUser user;
    user.AllowMessages();
    CropForm form;
    user.Show(form);
    enum What { Cover, Biomass, Depth };
    const struct {
        const char* name;
        int start;
        What what;
        double file;
        const char* typed;
        double taken; // -1: the day's maximum
    } cases[] = {
        {"cover without a crop", 99, Cover, 20.0, "20", 20.0},
        {"cover beyond the crop's", 130, Cover, 60.0, "60.00", 60.0},
        {"cover of more decimals", 130, Cover, 20.004, "20.00", 20.004},
        {"another cover without a crop", 99, Cover, 20.0, "21", -1},
        {"depth without a crop", 99, Depth, 0.30, "0.3", 0.30},
        {"depth beyond the crop's", 130, Depth, 0.90, "0.90", 0.90},
        {"another depth beyond the crop's", 130, Depth, 0.90, "0.80", -1},
        {"biomass of more decimals", 130, Biomass, 1.2004, "1.200", 1.2004},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Simulation.StartCanopyCover = c.what == Cover ? c.file : -9.0;
        Simulation.StartBiomass = c.what == Biomass ? c.file : 0.0;
        Simulation.StartRootingDepth = c.what == Depth ? c.file : -9.0;
        TakeIniCropStateWork(w);
        StartOn(c.start);
        double& work = c.what == Cover ? w.CCiniWork : c.what == Biomass ? w.BiniWork : w.ZriniWork;
        const auto read = c.what == Cover ? ReadCCini : c.what == Biomass ? ReadBini : ReadZrini;
        work = -1.0; // another value was typed before
        form.Field.SetText("   1.00");
        test::TypeOver(form.Field, c.typed);
        read(w, form.Field);
        EXPECT_EQ(work, c.taken >= 0 ? c.taken : c.what == Cover ? w.CCiniMax : w.ZriniMax);
    }
}

TEST_F(IniCropState, TheFilesValueBeyondTheLimitsSpunDownAndUpIsGivenBack) {
    const struct {
        const char* name;
        int start;
        bool cover;
        double file;
        const char* down; // one step down keeps the step rule
    } cases[] = {
        {"cover without a crop", 99, true, 20.0, "  19.00"},
        {"cover beyond the crop's", 130, true, 60.4, "  59.00"},
        {"depth beyond the crop's", 130, false, 0.90, "   0.89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Simulation.StartCanopyCover = c.cover ? c.file : -9.0;
        Simulation.StartBiomass = 0.0;
        Simulation.StartRootingDepth = c.cover ? -9.0 : c.file;
        TakeIniCropStateWork(w);
        StartOn(c.start);
        const auto spin = c.cover ? SpinCCini : SpinZrini;
        double& work = c.cover ? w.CCiniWork : w.ZriniWork;
        const std::string shown = rt::FormatReal(c.file, 7, 2);
        EXPECT_EQ(spin(w, false), c.down);
        EXPECT_EQ(spin(w, true), shown);
        EXPECT_EQ(work, c.file);
        // Twice down, twice up.
        spin(w, false);
        spin(w, false);
        spin(w, true);
        EXPECT_EQ(spin(w, true), shown);
        EXPECT_EQ(work, c.file);
        // A value typed after the step forgets it: up from beyond the maximum stays where it is.
        spin(w, false);
        work = c.cover ? 70.0 : 0.95;
        EXPECT_EQ(spin(w, true), rt::FormatReal(work, 7, 2));
        EXPECT_EQ(work, c.cover ? 70.0 : 0.95);
    }
}

TEST_F(IniCropState, RootAxisAndTheStartOfTheSimulation) {
    struct {
        double Zmax;
        double axis;
        const char* first;
        const char* last;
    } cases[] = {{1.00, 1.00, " 0.25 m ", " 1.00 m "},
                 {1.05, 1.20, " 0.30 m ", " 1.20 m "},
                 {2.20, 2.20, " 0.55 m ", " 2.20 m "},
                 {0.0, 0.20, " 0.05 m ", " 0.20 m "}};
    for (const auto& c : cases) {
        Crop.Zmax = c.Zmax;
        std::array<std::string, 4> labels = RootAxisLabels(w);
        EXPECT_NEAR(w.RootAxisMax, c.axis, 1e-12) << c.Zmax;
        EXPECT_EQ(labels[0], c.first);
        EXPECT_EQ(labels[3], c.last);
    }

    Simulation.FirstSimDay = 130;
    EXPECT_EQ(SimulationStartFraction(), 0.25);
    Simulation.FirstSimDay = 90;
    EXPECT_EQ(SimulationStartFraction(), 0.0);
    Simulation.FirstSimDay = 300;
    EXPECT_EQ(SimulationStartFraction(), 1.0);
    EXPECT_EQ(GrowingPeriodText().rfind("From: ", 0), 0u);
    EXPECT_NE(GrowingPeriodText().find(" - To: "), std::string::npos);
}
