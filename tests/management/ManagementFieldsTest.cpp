// The table of the field management editor's typed fields: what typed text stands for, spin steps at
// the limits, and the cover of weeds at the end of the season against the change in mid-season.
#include "management/ManagementFields.h"

#include "core/Management.h"
#include "management/WeedShapeEstimate.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(ManagementFields, TypedTextBecomesAWholeNumberOrTheFieldsStandIn) {
    Crop.CCx = 0.80;
    ManagementWorkingCopy w;
    w.MulchCover = 35;
    w.WeedReplacement = 60;
    struct Case {
        const char* Field;
        const char* Text;
        int Expected;
    };
    const Case cases[] = {
        {"EditProcentMulch", " 4 2 ", 42},
        {"EditProcentMulch", "12.5", 12}, // halves go to the even neighbour
        {"EditProcentMulch", "13.5", 14},
        {"EditProcentMulch", "-7", -7}, // the range check, not the reading, refuses it
        {"EditProcentMulch", "1e12", 1000000000},
        {"EditProcentMulch", "abc", 35}, // keeps the value the field holds
        {"EditProcentMulch", "", 35},
        {"EditWeedAdj", "abc", 100},
        {"EditYearSelfTh", "x", 10},
        {"EditDayCut1", "x", 50},
        {"EditYear1Schedule", "x", 2000},
        {"EditRiseinCCx", "x", static_cast<int>(rt::Round(MaxWeedCCxRise(0.80) / 2.0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " '" + c.Text + "'");
        EXPECT_EQ(TypedManagementValue(FindManagementField(c.Field), w, c.Text), c.Expected);
    }
    EXPECT_THROW(FindManagementField("EditNothing"), std::logic_error);
}

TEST(ManagementFields, StandInsLieWithinTheLimitsAndStepsStopAtThem) {
    Crop.CCx = 0.80;
    ManagementWorkingCopy w;
    for (const ManagementFieldSpec& f : ManagementFields()) {
        SCOPED_TRACE(f.Name);
        ASSERT_LE(f.Min(w), f.Max(w));
        if (f.NotANumber) {
            EXPECT_GE(f.NotANumber(w), f.Min(w));
            EXPECT_LE(f.NotANumber(w), f.Max(w));
        }
        if (!f.Set || f.Step) continue;
        f.Set(w, f.Max(w));
        StepManagementField(f, w, +1);
        EXPECT_EQ(f.Get(w), f.Max(w));
        f.Set(w, f.Min(w));
        StepManagementField(f, w, -1);
        EXPECT_EQ(f.Get(w), f.Min(w));
        StepManagementField(f, w, +1);
        EXPECT_EQ(f.Get(w), f.Min(w) + 1);
    }
}

TEST(ManagementFields, TheCoverAtTheEndOfTheSeasonComesBackFromTheChangeItGives) {
    ManagementWorkingCopy w;
    for (int rc = 1; rc <= 100; ++rc)
        for (int end = 0; end <= 100; ++end) {
            w.WeedCover = rc;
            SetWeedCoverAtEnd(w, end);
            ASSERT_EQ(WeedCoverAtEnd(w), end) << rc;
        }
    // Without weeds at canopy closure there is no change to speak of.
    w.WeedCover = 0;
    SetWeedCoverAtEnd(w, 30);
    EXPECT_EQ(w.WeedChange, 0);
    // A spin step of the cover at the end moves it by one.
    w.WeedCover = 15;
    w.WeedChange = 0;
    StepManagementField(FindManagementField("EditRCmid"), w, +1);
    EXPECT_EQ(WeedCoverAtEnd(w), 16);
}

// The change a typed curve number asks for stays within what the editor stores, and a soil without a
// curve number cannot be changed.
TEST(ManagementFields, TheCurveNumberChangeFromAnAdjustedValue) {
    struct Case {
        int Adjusted, Soil, Change;
    };
    for (const Case c : {Case{95, 80, 19}, Case{94, 80, 18}, Case{72, 72, 0}, Case{15, 72, -65},
                         Case{95, 40, 65}, Case{50, 0, 0}}) {
        EXPECT_EQ(CNChangeFromValue(c.Adjusted, c.Soil), c.Change) << c.Adjusted << " on " << c.Soil;
    }
    EXPECT_EQ(AdjustedCurveNumber(80, 20), 96);
    EXPECT_EQ(AdjustedCurveNumber(80, -45), 44);
    EXPECT_EQ(AdjustedCurveNumber(95, 65), 100) << "never above 100";
}

// What the editor starts from and what it stores are one field management: each member comes back where
// it was (every case gives each member a value of its own, so that two members swapped show), and what
// the editor keeps beside the field management stays.
TEST(ManagementFields, TheWorkingCopyOfAFieldManagementStoresItBack) {
    auto field = [](int base, bool generated, bool listed, double bunds, bool runoffPrevented, int cn) {
        rep_FieldManagement F;
        F.MulchCoverSeason = base + 1;
        F.MulchCoverBefore = base + 2; // of the off-season: the editor does not show it
        F.MulchCoverAfter = base + 3;
        F.OffSeasonMulchEffect = base + 4;
        F.MulchEffect = base + 5;
        F.FertilityStress = base + 6;
        F.BundHeight = bunds;
        F.RunoffNotAffected = !runoffPrevented && bunds < 0.01;
        F.CNChange = cn;
        F.WeedCoverClosure = base + 7;
        F.WeedCoverChange = base + 8;
        F.WeedShape = 0.01 * (base + 9);
        F.WeedReplacement = base + 10;
        F.CuttingsOn = generated || listed;
        F.CCAfterCutting = base + 11;
        F.CuttingWindowStart = base + 12;
        F.CuttingWindowLength = base + 13;
        F.CuttingsGenerated = generated;
        F.CuttingCriterion = generated ? 4 : 0;
        F.FinalHarvestAtMaturity = generated;
        F.CuttingListDay1 = generated ? -9 : 30000 + base;
        return F;
    };
    // The practice the surface page shows for a field management.
    auto surface = [](const rep_FieldManagement& F) {
        return F.BundHeight >= 0.01 ? 3 : !F.RunoffNotAffected ? 2 : F.CNChange != 0 ? 1 : 0;
    };
    const rep_FieldManagement cases[] = {
        field(0, false, false, 0.0, false, 0),  field(20, true, false, 0.0, false, -15),
        field(40, false, true, 0.35, false, 0), field(50, false, false, 0.0, true, 0),
        field(60, true, false, 0.0, false, 25),
    };
    ManagementWorkingCopy rest;
    rest.Effects = {.CGCReduction = 5, .CCxReduction = 6, .WPReduction = 7, .CCDecline = 0.5};
    rest.CNReduced = true;
    rest.SelfThinningYear = 9;
    for (const rep_FieldManagement& F : cases) {
        SCOPED_TRACE(F.MulchCoverSeason);
        const ManagementWorkingCopy w = WorkOfFieldManagement(F, rest);
        EXPECT_EQ(FieldManagementFromWork(w, F, surface(F), F.BundHeight), F);
        EXPECT_EQ(w.Effects, rest.Effects);
        EXPECT_TRUE(w.CNReduced);
        EXPECT_EQ(w.SelfThinningYear, 9);
        // The off-season's mulches are not the editor's: storing over another management keeps those.
        rep_FieldManagement other = F;
        other.MulchCoverBefore = 99;
        EXPECT_EQ(FieldManagementFromWork(w, other, surface(F), F.BundHeight).MulchCoverBefore, 99);
    }
    // What the editor cannot show is brought within its limits.
    rep_FieldManagement odd = field(0, true, false, 0.0, false, 0);
    odd.FertilityStress = 95;
    odd.CuttingCriterion = 9;
    const ManagementWorkingCopy w = WorkOfFieldManagement(odd, rest);
    EXPECT_EQ(w.FertilityStress, MaxFertilityStress);
    EXPECT_EQ(w.CuttingCriterion, 5);
}

// The editor and the reader of a field management file hold one limit per field: a value one past the
// editor's limit is refused by the reader on its line, and the limit itself is taken by both.
TEST(ManagementFields, TheReaderHoldsTheEditorsLimits) {
    test::ProgramFolder folder;
    std::vector<std::string> file = {"field",
                                     "  7.1",
                                     "  40",
                                     "  60",
                                     "  25",
                                     "  0.35",
                                     "  1",
                                     "  0",
                                     "  15",
                                     "  -5",
                                     "  1.75",
                                     "  80",
                                     "  1",
                                     "  35",
                                     "  -9",
                                     "  12",
                                     "  90",
                                     "  1",
                                     "  3",
                                     "  1",
                                     "  -9",
                                     "",
                                     " From Day    Dry Biomass (ton/ha)",
                                     "====="};
    const std::pair<const char*, size_t> fields[] = {{"EditProcentMulch", 2},  {"EditEffectEvap", 3},
                                                     {"EditSoilFertility", 4}, {"EditRC", 8},
                                                     {"EditWeedAdj", 11},      {"EditCCcut", 13}};
    const ManagementWorkingCopy w;
    for (const auto& [name, index] : fields) {
        const ManagementFieldSpec& spec = FindManagementField(name);
        for (const auto& [edge, beyond] :
             {std::pair{spec.Min(w), spec.Min(w) - 1}, {spec.Max(w), spec.Max(w) + 1}}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(beyond));
            std::vector<std::string> lines = file;
            lines[index] = std::to_string(edge);
            EXPECT_NO_THROW(LoadFieldManagement(folder.WriteLines("edge.MAN", lines)));
            lines[index] = std::to_string(beyond);
            try {
                LoadFieldManagement(folder.WriteLines("beyond.MAN", lines));
                ADD_FAILURE() << "taken";
            } catch (const rt::InOutError& e) {
                EXPECT_EQ(e.Line(), static_cast<int>(index) + 1);
                EXPECT_THAT(e.What(), testing::HasSubstr(" " + std::to_string(beyond) + " lies outside " +
                                                         std::to_string(spec.Min(w)) + ".." +
                                                         std::to_string(spec.Max(w))));
            }
        }
    }
}

} // namespace
