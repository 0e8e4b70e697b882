#include "initial_conditions/windows/IniSoilWater.h"

#include "core/Compartments.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "runtime/Numbers.h"
#include "support/FieldInput.h"
#include "support/ScriptedUser.h"
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <vector>

using testing::HasSubstr;

namespace {

// A loam of 0.40 m over a clay of 0.80 m in six compartments of 0.20 m.
class IniSoilWater : public testing::Test {
protected:
    void SetUp() override {
        ProgramSettings.SaltSolubility = 100;
        ProgramSettings.SaltDiffusion = 20;
        Horizon(0, 0.40, 45, 30, 10, 300);
        Horizon(1, 0.80, 50, 40, 20, 50);
        SoilProfile.HorizonCount = 2;
        NrCompartments = 6;
        for (int i = 0; i < 6; ++i) {
            rep_Compartment& c = SoilCompartments[i];
            c = rep_Compartment{};
            c.Thickness = 0.20;
            c.HorizonNr = i < 2 ? 1 : 2;
            c.FCAdjusted = SoilHorizons[c.HorizonNr - 1].FC;
        }
        GroundWaterDepth = -9;
        SWCIniFile = NoFileName;
        w.CompartmentsWork = SoilCompartments;
    }

    static void Horizon(int h, double thickness, double SAT, double FC, double WP, double Ksat) {
        rep_SoilHorizon& hz = SoilHorizons[h];
        hz = rep_SoilHorizon{};
        hz.Thickness = thickness;
        hz.SAT = SAT;
        hz.FC = FC;
        hz.WP = WP;
        hz.Ksat = Ksat;
        hz.GravelVolume = 0;
        SetHorizonSaltCells(hz);
    }

    void Compartments(const std::vector<double>& theta, const std::vector<double>& ece) {
        for (size_t i = 0; i < theta.size(); ++i) {
            w.CompartmentsWork[i].WaterContent = theta[i];
            w.CompartmentECeWork[i] = ece[i];
        }
    }

    void Profile(bool atDepths, const std::vector<double>& depth, const std::vector<double>& water,
                 const std::vector<double>& ece) {
        rep_IniSWC& p = w.IniSWCWork;
        p.GivenAtDepths = atDepths;
        p.PointCount = static_cast<int>(depth.size());
        for (size_t i = 0; i < depth.size(); ++i) {
            p.PointDepth[i] = depth[i];
            p.PointWaterContent[i] = water[i];
            p.PointECe[i] = ece[i];
        }
    }

    std::vector<double> Depths() const {
        return {w.IniSWCWork.PointDepth.begin(), w.IniSWCWork.PointDepth.begin() + w.IniSWCWork.PointCount};
    }

    IniSoilWaterWork w;
};

void ExpectValues(const std::vector<double>& expected, const std::array<double, 12>& actual, double tolerance,
                  const char* what) {
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " " << i + 1;
}

} // namespace

TEST_F(IniSoilWater, SaturationAtDepthTakesTheCompartmentWhoseBottomReachesTheDepth) {
    struct {
        double depth, SAT;
    } cases[] = {{-1.0, 45}, {0.0, 45}, {0.40, 45}, {0.41, 50}, {1.20, 50}, {5.0, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(SaturationAtDepth(w, c.depth), c.SAT) << c.depth;
}

TEST_F(IniSoilWater, LayersSpreadOverCompartmentsCarryTheirECeAndLimitWaterToSaturation) {
    // The first layer ends inside compartment 2; the second asks more water than the clay can hold.
    Profile(false, {0.30, 0.90}, {20, 60}, {2, 6});
    ProfileToCompartments(w);
    std::array<double, 12> theta{};
    for (int i = 0; i < 6; ++i)
        theta[i] = w.CompartmentsWork[i].WaterContent;
    ExpectValues({0.20, 0.40, 0.50, 0.50, 0.50, 0.50}, theta, 1e-9, "theta");
    ExpectValues({2, 4, 6, 6, 6, 6}, w.CompartmentECeWork, 1e-9, "ECe");
    // The salt of a compartment is that of its ECe.
    EXPECT_NEAR(CompartmentECe(w.CompartmentsWork[1]), 4.0, 1e-6);
}

TEST_F(IniSoilWater, DepthsAreAveragedOverEachCompartment) {
    // 10 vol % and 0 dS/m down to 0.10 m, rising to 40 vol % and 6 dS/m at 0.70 m, constant below.
    Profile(true, {0.10, 0.70}, {10, 40}, {0, 6});
    ProfileToCompartments(w);
    // Compartment 1 (0-0.20): half at 10, half rising from 10 to 15 -> 11.25 vol %, 0.25 dS/m.
    EXPECT_NEAR(w.CompartmentsWork[0].WaterContent, 0.1125, 1e-9);
    EXPECT_NEAR(w.CompartmentECeWork[0], 0.25, 1e-9);
    // Compartment 3 (0.40-0.60): mean of the line at 0.50 m -> 30 vol %, 4 dS/m.
    EXPECT_NEAR(w.CompartmentsWork[2].WaterContent, 0.30, 1e-9);
    EXPECT_NEAR(w.CompartmentECeWork[2], 4.0, 1e-9);
    EXPECT_NEAR(w.CompartmentsWork[5].WaterContent, 0.40, 1e-9);
    EXPECT_NEAR(w.CompartmentECeWork[5], 6.0, 1e-9);
}

TEST_F(IniSoilWater, CompartmentsToLayersWeighsTheOverlapsAndExtendsTheLastCompartment) {
    Compartments({0.10, 0.20, 0.30, 0.40, 0.40, 0.40}, {1, 2, 3, 4, 4, 4});
    // 0-0.30 takes 2/3 of compartment 1 and 1/3 of compartment 2; 0.30-1.20 the rest; 1.20-1.50 lies
    // below the compartments.
    Profile(false, {0.30, 0.90, 0.30}, {0, 0, 0}, {0, 0, 0});
    CompartmentsToLayers(w);
    ExpectValues({40.0 / 3, (2 + 6 + 24) / 0.9, 40}, w.IniSWCWork.PointWaterContent, 1e-9, "water");
    ExpectValues({4.0 / 3, (0.2 + 0.6 + 2.4) / 0.9, 4}, w.IniSWCWork.PointECe, 1e-9, "ECe");

    // Layers that fit the compartments exactly give back the compartments.
    Profile(false, {0.20, 0.20, 0.80}, {0, 0, 0}, {0, 0, 0});
    CompartmentsToLayers(w);
    ExpectValues({10, 20, 37.5}, w.IniSWCWork.PointWaterContent, 1e-9, "water");
}

TEST_F(IniSoilWater, CompartmentsToDepthsInterpolatesBetweenTheMiddles) {
    Compartments({0.10, 0.20, 0.30, 0.40, 0.40, 0.40}, {1, 2, 3, 4, 4, 4});
    Profile(true, {0.05, 0.20, 0.45, 1.15}, {0, 0, 0, 0}, {0, 0, 0, 0});
    CompartmentsToDepths(w);
    ExpectValues({10, 15, 27.5, 40}, w.IniSWCWork.PointWaterContent, 1e-9, "water");
    ExpectValues({1, 1.5, 2.75, 4}, w.IniSWCWork.PointECe, 1e-9, "ECe");
}

TEST_F(IniSoilWater, SwitchingModesMovesPointsToLayerMiddlesAndBack) {
    Profile(false, {0.20, 0.40, 0.40}, {20, 30, 40}, {1, 2, 3});
    SwitchProfileMode(w, true);
    EXPECT_TRUE(w.IniSWCWork.GivenAtDepths);
    EXPECT_EQ(Depths(), (std::vector<double>{0.10, 0.40, 0.80}));
    ExpectValues({20, 30, 40}, w.IniSWCWork.PointWaterContent, 0, "water stays");
    SwitchProfileMode(w, false);
    EXPECT_EQ(Depths(), (std::vector<double>{0.20, 0.40, 0.40})) << "switched back: the layers given back";
    // Points given as such become layers bounded half-way between them; the compartments follow the
    // profile of the new mode.
    Profile(true, {0.10, 0.40, 0.80}, {20, 30, 40}, {1, 2, 3});
    SwitchProfileMode(w, false);
    EXPECT_EQ(Depths(), (std::vector<double>{0.25, 0.35, 0.40}));
    EXPECT_NEAR(w.CompartmentsWork[0].WaterContent, 0.20, 1e-9);

    // Thin layers: their middles round to the surface and onto one another, which no reader takes.
    Profile(false, {0.01, 0.01, 0.01, 0.30}, {20, 30, 40, 40}, {0, 0, 0, 0});
    SwitchProfileMode(w, true);
    EXPECT_EQ(Depths(), (std::vector<double>{0.01, 0.02, 0.03, 0.18}));

    // A single point at 0.40 m becomes one layer of 0.80 m.
    Profile(true, {0.40}, {25}, {0});
    SwitchProfileMode(w, false);
    EXPECT_EQ(Depths(), (std::vector<double>{0.80}));
}

TEST_F(IniSoilWater, DepthsAreOrderedAndKeptWithinTenMetres) {
    // A deepest point typed as 10.00 m below a point at 10.00 m.
    Profile(true, {5.0, 10.0, 10.0}, {20, 20, 20}, {0, 0, 0});
    OrderProfileDepths(w);
    EXPECT_EQ(Depths(), (std::vector<double>{5.0, 9.99, 10.0}));

    Profile(true, {0.30, 0.20, 0.20, 0.50}, {20, 20, 20, 20}, {0, 0, 0, 0});
    OrderProfileDepths(w);
    EXPECT_EQ(Depths(), (std::vector<double>{0.30, 0.31, 0.32, 0.50}));

    // A water content above the saturation at its depth is lowered to it.
    Profile(true, {0.10, 0.90}, {48, 55}, {0, 0});
    LimitProfileDepths(w);
    ExpectValues({45, 50}, w.IniSWCWork.PointWaterContent, 0, "water");
}

TEST_F(IniSoilWater, PresetsSetEveryCompartmentAndTheProposedDescription) {
    struct {
        void (*preset)(IniSoilWaterWork&);
        int percentTAW;
        double loam, clay; // m3/m3
        bool atFC;
        const char* description;
    } cases[] = {
        {SetCompartmentsToSaturation, 0, 0.45, 0.50, false, "Soil water profile at Saturation"},
        {SetCompartmentsToFieldCapacity, 0, 0.30, 0.40, true, "Soil water profile at Field Capacity"},
        {SetCompartmentsToWiltingPoint, 0, 0.10, 0.20, false,
         "Soil water profile at Permanent Wilting Point"},
        {SetCompartmentsToPercentTAW, 50, 0.20, 0.30, false, "Soil water profile at 50 % TAW"},
        {SetCompartmentsToPercentTAW, -500, 0.001, 0.001, false, "Soil water profile at -500 % TAW"},
        {SetCompartmentsToPercentTAW, 500, 0.45, 0.50, false, "Soil water profile at 500 % TAW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        Profile(false, {0.40, 0.80}, {0, 0}, {0, 0});
        w.IniSWCWork.ProfileAtFC = !c.atFC;
        w.PercentTAWWork = c.percentTAW;
        c.preset(w);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(w.CompartmentsWork[i].WaterContent, i < 2 ? c.loam : c.clay, 1e-12) << i;
        ExpectValues({100 * c.loam, 100 * c.clay}, w.IniSWCWork.PointWaterContent, 1e-9, "layer");
        EXPECT_EQ(w.IniSWCWork.ProfileAtFC, c.atFC);
        EXPECT_EQ(w.ProposedDescription, c.description);
    }

    // A named file keeps its description, and field capacity does not mark it.
    SWCIniFile = "Wet.SW0";
    w.ProposedDescription = "kept";
    w.IniSWCWork.ProfileAtFC = false;
    SetCompartmentsToFieldCapacity(w);
    EXPECT_FALSE(w.IniSWCWork.ProfileAtFC);
    EXPECT_EQ(w.ProposedDescription, "kept");

    Language = 1;
    SWCIniFile = NoFileName;
    w.PercentTAWWork = 5;
    SetCompartmentsToPercentTAW(w);
    EXPECT_EQ(w.ProposedDescription, "Profil d'eau du sol à 5 % TAW");
}

TEST_F(IniSoilWater, FieldCapacityAboveAWaterTableGivesOneLayerPerCompartment) {
    GroundWaterDepth = 100;
    AdjustFCToGroundwater(w.CompartmentsWork, 1.0);
    Compartments({0, 0, 0, 0, 0, 0}, {1, 1, 2, 2, 3, 3});
    Profile(true, {0.5}, {20}, {0});
    SetCompartmentsToFieldCapacity(w);
    const rep_IniSWC& p = w.IniSWCWork;
    EXPECT_FALSE(p.GivenAtDepths);
    EXPECT_EQ(p.PointCount, 6);
    EXPECT_EQ(w.PreviousPointCount, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(p.PointDepth[i], 0.20);
        EXPECT_NEAR(p.PointWaterContent[i], w.CompartmentsWork[i].FCAdjusted, 1e-9);
        EXPECT_NEAR(p.PointECe[i], (i / 2) + 1, 1e-9); // the salinity stays
        if (i > 0) {
            EXPECT_GE(p.PointWaterContent[i], p.PointWaterContent[i - 1]);
        }
    }
    EXPECT_EQ(p.PointWaterContent[5], 50); // the middle of compartment 6 lies below the table
    EXPECT_TRUE(p.ProfileAtFC);
    EXPECT_TRUE(CompartmentsAtFieldCapacity(w));
}

TEST_F(IniSoilWater, FieldCapacityIsRecognisedToFourDecimals) {
    Compartments({0.30, 0.30, 0.40, 0.40, 0.40, 0.40}, {0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(CompartmentsAtFieldCapacity(w));
    w.CompartmentsWork[3].WaterContent = 0.40004; // rounds to 0.4000
    EXPECT_TRUE(CompartmentsAtFieldCapacity(w));
    w.CompartmentsWork[3].WaterContent = 0.40006;
    EXPECT_FALSE(CompartmentsAtFieldCapacity(w));
}

TEST_F(IniSoilWater, OneSalinityForTheWholeProfile) {
    Compartments({0.30, 0.30, 0.40, 0.40, 0.40, 0.40}, {1, 2, 3, 4, 5, 6});
    Profile(true, {0.10, 0.50, 1.00}, {30, 40, 40}, {1, 2, 3});
    SetProfileECe(w, 3.5);
    EXPECT_EQ(w.ProfileECe, 3.5);
    ExpectValues({3.5, 3.5, 3.5}, w.IniSWCWork.PointECe, 1e-12, "point");
    ExpectValues({3.5, 3.5, 3.5, 3.5, 3.5, 3.5}, w.CompartmentECeWork, 0, "compartment");
    EXPECT_NEAR(CompartmentECe(w.CompartmentsWork[4]), 3.5, 1e-6);
}

TEST_F(IniSoilWater, MorePointsArePlacedAndValued) {
    Compartments({0.10, 0.20, 0.30, 0.36, 0.42, 0.48}, {0, 1, 2, 3, 4, 5});

    // From one point on a 1.20 m profile: evenly placed, values from the compartments.
    Profile(true, {0.40}, {25}, {0});
    w.PreviousPointCount = 1;
    ChangePointCount(w, 3);
    EXPECT_EQ(Depths(), (std::vector<double>{0.20, 0.60, 1.00}));
    ExpectValues({15, 33, 45}, w.IniSWCWork.PointWaterContent, 1e-9, "water");
    ExpectValues({0.5, 2.5, 4.5}, w.IniSWCWork.PointECe, 1e-9, "ECe");
    EXPECT_EQ(w.PreviousPointCount, 3);
    // The compartments now follow the new profile.
    EXPECT_NEAR(w.CompartmentsWork[5].WaterContent, 0.45, 1e-9);

    // From two points: spaced like the last one and with its values.
    Profile(true, {0.30, 0.60}, {20, 30}, {1, 2});
    w.PreviousPointCount = 2;
    ChangePointCount(w, 4);
    EXPECT_EQ(Depths(), (std::vector<double>{0.30, 0.60, 0.90, 1.20}));
    ExpectValues({20, 30, 30, 30}, w.IniSWCWork.PointWaterContent, 0, "water");

    // Layers get the mean thickness of the old ones.
    Profile(false, {0.30, 0.50}, {20, 30}, {1, 2});
    w.PreviousPointCount = 2;
    ChangePointCount(w, 3);
    EXPECT_EQ(Depths(), (std::vector<double>{0.30, 0.50, 0.40}));
    ExpectValues({20, 30, 30}, w.IniSWCWork.PointWaterContent, 0, "water");

    // Fewer points drop the rows beyond the count but keep their entries.
    ChangePointCount(w, 1);
    EXPECT_EQ(w.IniSWCWork.PointCount, 1);
    EXPECT_EQ(w.IniSWCWork.PointDepth[2], 0.40);
}

TEST_F(IniSoilWater, PointsBeyondTenMetresAreLimitedAndValuedFromTheCompartments) {
    Compartments({0.10, 0.20, 0.30, 0.36, 0.42, 0.48}, {0, 1, 2, 3, 4, 5});
    Profile(true, {5.0, 10.0}, {20, 30}, {1, 2});
    w.PreviousPointCount = 2;
    ChangePointCount(w, 3);
    EXPECT_EQ(Depths(), (std::vector<double>{5.0, 9.99, 10.0}));
    ExpectValues({48, 48, 48}, w.IniSWCWork.PointWaterContent, 1e-9, "water");
}

TEST_F(IniSoilWater, ActivationSpreadsTheProfileOrKeepsTheCompartments) {
    Simulation.InitialProfile = rep_IniSWC{};
    Simulation.InitialProfile.GivenAtDepths = false;
    Simulation.InitialProfile.PointCount = 2;
    Simulation.InitialProfile.PointDepth[0] = 0.40;
    Simulation.InitialProfile.PointDepth[1] = 0.80;
    Simulation.InitialProfile.PointWaterContent[0] = 25;
    Simulation.InitialProfile.PointWaterContent[1] = 35;
    Simulation.InitialProfile.PointECe[0] = 1;
    Simulation.InitialProfile.PointECe[1] = 2;
    SWCIniDescription = "two layers";
    IniPercentTAW = 70;
    GroundWaterDepth = 109;
    for (int i = 0; i < 6; ++i) {
        SoilCompartments[i].WaterContent = 0.33;
        SetCompartmentSalinity(SoilCompartments[i], 5.0);
    }

    Simulation.ResetProfileAtStart = true;
    TakeIniSoilWaterWork(w);
    EXPECT_TRUE(w.GroundwaterInProfile); // the middle of compartment 6 (1.10 m) lies below the table
    EXPECT_EQ(w.PercentTAWWork, 70);
    EXPECT_EQ(w.PreviousPointCount, 2);
    EXPECT_EQ(w.ProposedDescription, "two layers");
    EXPECT_NEAR(w.CompartmentsWork[0].WaterContent, 0.25, 1e-12);
    EXPECT_NEAR(w.CompartmentECeWork[5], 2.0, 1e-9);

    Simulation.ResetProfileAtStart = false;
    GroundWaterDepth = 111;
    TakeIniSoilWaterWork(w);
    EXPECT_FALSE(w.GroundwaterInProfile);
    EXPECT_EQ(w.CompartmentsWork[0].WaterContent, 0.33);
    EXPECT_NEAR(w.CompartmentECeWork[0], 5.0, 1e-6);
}

namespace {

class ProfileForm : public ui::Form {
public:
    ProfileForm() : ui::Form("ProfileForm") {}
    ui::Edit Other{this, "Other"};
    ui::Edit Field{this, "Field"};
};

} // namespace

TEST_F(IniSoilWater, TypedValuesAreLimitedAndApplied) {
    test::ScriptedUser user;
    ProfileForm form;
    user.Show(form);
    Profile(false, {0.40, 0.80}, {30, 40}, {0, 0});
    ProfileToCompartments(w);
    w.IniSWCWork.ProfileAtFC = true;

    // Layer 2 has its middle in the clay: at most 50 vol %.
    user.ExpectMessage(HasSubstr("value is larger than Maximum (=  50.0000)"));
    form.Field.SetText("62");
    ReadIniWaterContent(w, 2, form.Field);
    EXPECT_EQ(w.IniSWCWork.PointWaterContent[1], 50);
    EXPECT_EQ(form.Field.Text(), "  50.00");
    EXPECT_NEAR(w.CompartmentsWork[5].WaterContent, 0.50, 1e-12);
    EXPECT_FALSE(w.IniSWCWork.ProfileAtFC);
    EXPECT_EQ(w.ProposedDescription, "Specified soil water content at depth(s)");

    // Back to field capacity: the flag follows the compartments.
    form.Field.SetText("40");
    ReadIniWaterContent(w, 2, form.Field);
    EXPECT_TRUE(w.IniSWCWork.ProfileAtFC);

    // Text that is not a number, typed over what a field shows, is refused and leaves the value.
    form.Field.SetText("  30.00");
    test::TypeOver(form.Field, "wet");
    user.ExpectMessage(HasSubstr("\"wet\" is not a number"));
    ReadIniWaterContent(w, 1, form.Field);
    EXPECT_EQ(w.IniSWCWork.PointWaterContent[0], 30);
    EXPECT_EQ(form.Field.Text(), "  30.00");
    form.Field.SetText(" 0.30");
    test::TypeOver(form.Field, "?");
    user.ExpectMessage(HasSubstr("\"?\" is not a number"));
    ReadIniDepth(w, 1, form.Field);
    EXPECT_EQ(w.IniSWCWork.PointDepth[0], 0.30);
    EXPECT_EQ(form.Field.Text(), " 0.30");

    user.ExpectMessage(HasSubstr("value is larger than Maximum (= 50.0000)"));
    form.Field.SetText("75");
    ReadIniRowECe(w, 2, form.Field);
    EXPECT_EQ(w.IniSWCWork.PointECe[1], 50);
    EXPECT_NEAR(w.CompartmentECeWork[5], 50, 1e-9);

    form.Field.SetText("2.5");
    ReadIniProfileECe(w, form.Field);
    ExpectValues({2.5, 2.5}, w.IniSWCWork.PointECe, 1e-12, "ECe");

    user.ExpectMessage(HasSubstr("value is smaller than Minimum (=   -500)"));
    form.Field.SetText("-600");
    ReadPercentTAW(w, form.Field);
    EXPECT_EQ(w.PercentTAWWork, -500);
    EXPECT_EQ(w.CompartmentsWork[0].WaterContent, 0.001);
    test::TypeOver(form.Field, "half");
    user.ExpectMessage(HasSubstr("\"half\" is not a number"));
    ReadPercentTAW(w, form.Field);
    EXPECT_EQ(w.PercentTAWWork, -500) << "text that is not a number leaves the value";
}

TEST_F(IniSoilWater, AtDepthsATypedDepthKeepsThePointsInOrder) {
    test::ScriptedUser user;
    ProfileForm form;
    user.Show(form);
    Profile(true, {0.20, 0.60, 1.00}, {30, 40, 40}, {0, 0, 0});
    form.Field.SetText("0.80");
    ReadIniDepth(w, 1, form.Field);
    EXPECT_EQ(Depths(), (std::vector<double>{0.80, 0.81, 1.00}));
}

// The profile at saturation shows a layer over the loam and the clay (its middle in the loam) their mean,
// and a point in the loam between the middles of a loam and a clay compartment the value between theirs:
// more than the loam takes. Left as it shows, or as it is given back after a text refused, the field keeps
// that value without a message; only more than it is brought to it.
TEST_F(IniSoilWater, AFieldTakesTheWaterTheProfileAtSaturationShowsInIt) {
    const struct {
        bool atDepths;
        double depth;
        const char* shown;
        const char* limit;
    } cases[] = {{false, 0.60, "  46.67", "(=  46.6667)"}, {true, 0.35, "  46.25", "(=  46.2500)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atDepths ? "point" : "layer");
        test::ScriptedUser user;
        ProfileForm form;
        user.Show(form);
        Profile(c.atDepths, {c.depth}, {30}, {0});
        ProfileToCompartments(w);
        SetCompartmentsToSaturation(w);
        form.Field.SetText(rt::FormatReal(w.IniSWCWork.PointWaterContent[0], 7, 2));
        ASSERT_EQ(form.Field.Text(), c.shown);
        ReadIniWaterContent(w, 1, form.Field);
        EXPECT_EQ(form.Field.Text(), c.shown) << "left as it shows";

        test::TypeOver(form.Field, "54,5");
        user.ExpectMessage(HasSubstr("\"54,5\" is written with a comma"));
        ReadIniWaterContent(w, 1, form.Field);
        ASSERT_EQ(form.Field.Text(), c.shown) << "given back";
        ReadIniWaterContent(w, 1, form.Field);
        EXPECT_EQ(form.Field.Text(), c.shown) << "left as given back";

        test::TypeOver(form.Field, "54.5");
        user.ExpectMessage(HasSubstr(std::string("value is larger than Maximum ") + c.limit));
        ReadIniWaterContent(w, 1, form.Field);
        EXPECT_EQ(form.Field.Text(), c.shown) << "brought to the limit";
    }
}
