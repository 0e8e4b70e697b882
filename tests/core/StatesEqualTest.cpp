// A failed comparison of two states names what differs, with both values.
#include "support/StatesEqual.h"

#include "core/Global.h"
#include "engine/IrrigationOfDay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using testing::HasSubstr;
using testing::Not;

namespace {

// The expectation is non-fatal, so the message is still returned and the caller's checks on it run
// even if the states turn out equal.
std::string FailureOf(const testing::AssertionResult& r) {
    EXPECT_FALSE(r) << "the states differ";
    return r.message();
}

TEST(StatesEqual, NamesEachMemberThatDiffersWithBothValuesDownToTheModulesShares) {
    ResetSharedState();
    // Kept because ClimFile is overwritten below, while the expected text needs the old value.
    const std::string climFile = ClimFile;
    // Taken after the reset and before the edits, so the six assignments below are the only
    // differences.
    const SharedStateSnapshot before;
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));

    Crop.CGC = 0.128281;                           // a record's member
    SoilCompartments[2].SaltDeposited[4] = 1.5;    // an array's element, down to the salt cell
    ClimFile = "Other.CLI";                        // a text
    Simulation.InitialProfile.ProfileAtFC = false; // a record in a record
    SoilProfile.ProfileRootLimit = 1.1f;           // single precision
    DaysSinceIrrigation = 9;                       // a module's share
    // The changed state goes first, so each new value stands left of "vs".
    const std::string m = FailureOf(test::StatesEqual(SharedStateSnapshot(), before));
    EXPECT_THAT(m, HasSubstr("6 members differ: "));
    EXPECT_THAT(m, HasSubstr("Crop.CGC: 0.128281 vs 0;"));
    EXPECT_THAT(m, HasSubstr("SoilCompartments[2].SaltDeposited[4]: 1.5 vs 0"));
    EXPECT_THAT(m, HasSubstr("ClimFile: \"Other.CLI\" vs \"" + climFile + "\""));
    EXPECT_THAT(m, HasSubstr("Simulation.InitialProfile.ProfileAtFC: false vs true"));
    // The float must print as 1.1, without the extra digits that widening it to double would show.
    EXPECT_THAT(m, HasSubstr("SoilProfile.ProfileRootLimit: 1.1 vs 0"));
    // Only the share's type is checked here, not a member or its values.
    EXPECT_THAT(m, HasSubstr("the share of ModuleState<IrrigationOfDayState>"));
    // Six differences stay within the eight that are named, so no remainder is counted.
    EXPECT_THAT(m, Not(HasSubstr("more")));
    EXPECT_TRUE(test::StatesEqual(before, before));
}

TEST(StatesEqual, NamesTheFirstEightInTheOrderOfTheStateAndCountsTheRest) {
    ResetSharedState();
    const ModelState before = SharedState;
    // Adding 0.5 makes element 0 differ from zero too. Nine sums and Language give 10 differences:
    // Language and Sums[0] to Sums[6] are named, the last two counted.
    for (int i = 0; i < 9; ++i)
        SeasonTotals.Sums[i] = i + 0.5;
    // Set last but expected first, which shows that the order of assignment does not matter.
    Language = 1;
    EXPECT_EQ(
        FailureOf(test::StatesEqual(SharedState, before)),
        "10 members differ: Language: 1 vs 0; SeasonTotals.Sums[0]: 0.5 vs 0; SeasonTotals.Sums[1]: 1.5 vs "
        "0; "
        "SeasonTotals.Sums[2]: 2.5 vs 0; SeasonTotals.Sums[3]: 3.5 vs 0; SeasonTotals.Sums[4]: 4.5 vs 0; "
        "SeasonTotals.Sums[5]: 5.5 vs 0; SeasonTotals.Sums[6]: 6.5 vs 0; and 2 more");
    // A record of the state alone, named from the record.
    EXPECT_EQ(FailureOf(test::StatesEqual(SharedState.SeasonTotals, before.SeasonTotals)),
              "9 members differ: Sums[0]: 0.5 vs 0; Sums[1]: 1.5 vs 0; Sums[2]: 2.5 vs 0; Sums[3]: 3.5 vs 0; "
              "Sums[4]: 4.5 vs 0; Sums[5]: 5.5 vs 0; Sums[6]: 6.5 vs 0; Sums[7]: 7.5 vs 0; and 1 more");
    // Crop was not touched, so its record compares equal although the whole state differs.
    EXPECT_TRUE(test::StatesEqual(Crop, before.Crop));
}

} // namespace
