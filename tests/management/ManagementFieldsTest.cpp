// The table of the field management editor's typed fields: what typed text stands for, spin steps at
// the limits, and the cover of weeds at the end of the season against the change in mid-season.
#include "management/ManagementFields.h"

#include "management/WeedShapeEstimate.h"
#include "runtime/Numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

} // namespace
