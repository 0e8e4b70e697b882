// The balances of the written output files: the reference seasons and a season whose water table rises
// into a dry profile close, day by day and over each run, from their files alone; and the check finds a
// day that does not.
#include "OutputBalances.h"
#include "ReferenceSeasons.h"
#include "RunEnvironment.h"

#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <optional>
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

// Two runs of salt: the second starts from 1.177 ton/ha (its first day's total less that day's flows),
// the salt the first ended with. A second run that starts with 0.5 ton/ha more took salt over that no file
// shows; a run that does not keep the soil water may start from anything.
TEST(OutputBalances, ARunKeepingTheSoilWaterStartsFromWhatTheRunBeforeLeft) {
    const std::string head = "   Day Month  Year   DAP Stage   SaltIn    SaltOut   SaltUp    SaltTot\n";
    auto files = [&head](const char* secondStart) {
        balances::WrittenFiles f;
        f.salt = "** Run number:  1\n" + head +
                 "     1     5  1992     1    1     0.100     0.000     0.000     1.100\n"
                 "     2     5  1992     2    1     0.100     0.023     0.000     1.177\n"
                 "** Run number:  2\n" +
                 head + "     1     5  1993     1    1     0.100     0.000     0.020     " + secondStart +
                 "\n";
        return f;
    };
    EXPECT_TRUE(balances::TransitionFaults(files("1.297"), {false, true}).empty());
    const std::vector<std::string> faults = balances::TransitionFaults(files("1.797"), {false, true});
    ASSERT_EQ(faults.size(), 1u) << AllOf(faults);
    EXPECT_NE(faults[0].find("Salt.OUT run 2, start"), std::string::npos) << faults[0];
    EXPECT_TRUE(balances::TransitionFaults(files("1.797"), {false, false}).empty());
}

// A silty clay loam that starts at 12 vol % under the example's water table, which rises from 1.20 m into
// the profile in January 1996: the compartments below the table fill with groundwater. The water that
// brings is a flow of the day like any other, so the profile's water closes from Wabal.OUT and Run.OUT.
TEST(OutputBalances, AWaterTableRisingIntoADryProfileClosesFromTheFilesOnEveryDay) {
    test::ProgramFolder folder;
    folder.CopyResource("DATA");
    runenv::StartProgramIn(folder.Root());
    LoadProjectForRunning(reference::WriteRisingTableSeason());
    SeasonRunner runner;
    ASSERT_TRUE(runenv::RunEveryRun(runner));
    balances::WrittenFiles files = balances::FromOutputs(reference::Outputs());
    runner.Close(false);

    // The day the table reaches the bottom compartment: the profile gains tens of mm without rain or
    // irrigation.
    constexpr size_t WCTot = 5, Rain = 6, Irri = 7, CR = 12;
    std::vector<std::string> lines = test::SplitLines(files.wabal);
    std::optional<size_t> filled;
    std::optional<double> before;
    for (size_t i = 0; i < lines.size() && !filled; ++i) {
        const std::vector<std::string> t = test::Tokens(lines[i]);
        const std::optional<double> water = t.size() > CR ? rt::ParseReal(t[WCTot]) : std::nullopt;
        if (!water) continue;
        if (before && *water - *before > 30.0 && rt::ParseReal(t[Rain]) == 0.0 &&
            rt::ParseReal(t[Irri]) == 0.0)
            filled = i;
        before = water;
    }
    ASSERT_TRUE(filled) << "the water table never filled the profile from below";

    const std::vector<std::string> faults = balances::Faults(files);
    EXPECT_TRUE(faults.empty()) << AllOf(faults);

    // 0.6 mm less rise on that day is more than the rounding of its numbers allows.
    std::vector<std::string> t = test::Tokens(lines[*filled]);
    t[CR] = rt::FormatReal(*rt::ParseReal(t[CR]) - 0.6, 1, 1);
    lines[*filled].clear();
    for (const std::string& token : t)
        lines[*filled] += " " + token;
    files.wabal.clear();
    for (const std::string& line : lines)
        files.wabal += line + "\n";
    const std::vector<std::string> refused = balances::Faults(files);
    ASSERT_EQ(refused.size(), 1u) << AllOf(refused);
    EXPECT_NE(refused[0].find("Wabal.OUT run 1, " + t[0] + "/" + t[1] + "/" + t[2]), std::string::npos)
        << refused[0];
}

} // namespace
