// The balances of the written output files: the reference seasons close, day by day and over each run,
// from their files alone; and the check finds a day that does not.
#include "OutputBalances.h"
#include "ReferenceSeasons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string AllOf(const std::vector<std::string>& faults) {
    std::string text = std::to_string(faults.size()) + " faults:";
    for (size_t i = 0; i < faults.size() && i < 10; ++i)
        text += "\n  " + faults[i];
    return text;
}

TEST(OutputBalances, EveryReferenceSeasonClosesFromItsFilesOnEveryDayAndOverEachRun) {
    std::vector<std::string> names;
    for (const reference::Season& s : reference::Seasons)
        names.emplace_back(s.name);
    names.emplace_back(reference::ThreeRuns);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const balances::WrittenFiles files = balances::FromOutputs(reference::ReadReference(name));
        ASSERT_FALSE(files.wabal.empty());
        ASSERT_FALSE(files.salt.empty());
        ASSERT_FALSE(files.run.empty());
        const std::vector<std::string> faults = balances::Faults(files);
        EXPECT_TRUE(faults.empty()) << AllOf(faults);
    }
}

// Three days of salt: the second closes within the rounding of its numbers, the third misses 0.004 ton/ha,
// and the season's sums miss the same.
TEST(OutputBalances, ADayOrASeasonThatMissesSaltIsReported) {
    const std::string units = "                       ton/ha    ton/ha    ton/ha    ton/ha\n";
    balances::WrittenFiles files;
    files.salt = "** Run number:  1\n"
                 "   Day Month  Year   DAP Stage   SaltIn    SaltOut   SaltUp    SaltTot\n" +
                 units +
                 "     1     5  1992     1    1     0.100     0.000     0.000     1.100\n"
                 "     2     5  1992     2    1     0.101     0.000     0.001     1.201\n"
                 "     3     5  1992     3    1     0.000     0.020     0.000     1.177\n";
    files.run = "    RunNr  Day1 Month1 Year1  Rain ETo GD CO2 Irri Infilt Runoff Drain Upflow E E/Ex Tr TrW "
                "Tr/Trx SaltIn SaltOut SaltUp SaltProf\n"
                "        1     1     5  1992     0   0  0 370    0      0      0     0      0 0    0  0   0 "
                "     0     0.201     0.020     0.001     1.177\n";
    const std::vector<std::string> faults = balances::Faults(files);
    ASSERT_EQ(faults.size(), 2u) << AllOf(faults);
    EXPECT_NE(faults[0].find("Salt.OUT run 1, 3/5/1992"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("season"), std::string::npos) << faults[1];

    files.salt.replace(files.salt.rfind("1.177"), 5, "1.181");
    files.run.replace(files.run.rfind("1.177"), 5, "1.181");
    EXPECT_TRUE(balances::Faults(files).empty()) << AllOf(balances::Faults(files));
}

} // namespace
