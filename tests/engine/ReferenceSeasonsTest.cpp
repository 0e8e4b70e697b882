// Reference seasons of the shipped example environment (observed weather of Wageningen): the output work
// files of each season, kept under tests/engine/golden/, so that any change to the path of a day shows.
//
// Numbers are compared within one unit of the last decimal the file writes (a value written 12.3 may
// become 12.2 or 12.4, not 12.5); every other text must be the same. The first line of each file (the
// moment of writing) is left out.
//
// To write the reference files anew after an intended change of the model, run the test with
// SELVANOR_REGENERATE_GOLDEN=1 in the environment, look at the differences (yields, water balance) and
// commit them with the change.
#include "engine/SeasonRunner.h"
#include "support/TextHelpers.h"

#include "RunEnvironment.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string GoldenFolder = std::string(SELVANOR_TESTS_DIR) + "/engine/golden/";

bool Regenerate() {
    const char* v = std::getenv("SELVANOR_REGENERATE_GOLDEN");
    return v != nullptr && std::string(v) == "1";
}

// A number as the file wrote it, and the unit of its last decimal.
bool Number(const std::string& token, double& value, double& unit) {
    const std::optional<double> v = rt::ParseReal(token);
    if (!v) return false;
    value = *v;
    const size_t dot = token.find('.');
    unit = dot == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(token.size() - dot - 1));
    return true;
}

// The first difference beyond the tolerance, or empty.
std::string Compare(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> e = test::SplitLines(expected);
    const std::vector<std::string> a = test::SplitLines(actual);
    if (e.size() != a.size())
        return "line count " + std::to_string(a.size()) + " instead of " + std::to_string(e.size());
    for (size_t i = 0; i < e.size(); ++i) {
        const std::vector<std::string> te = test::Tokens(e[i]);
        const std::vector<std::string> ta = test::Tokens(a[i]);
        const std::string where =
            "line " + std::to_string(i + 1) + ":\n  expected: " + e[i] + "\n  actual:   " + a[i];
        if (te.size() != ta.size()) return where;
        for (size_t k = 0; k < te.size(); ++k) {
            double ve = 0, ue = 0, va = 0, ua = 0;
            if (Number(te[k], ve, ue) && Number(ta[k], va, ua)) {
                if (std::abs(ve - va) > std::max(ue, ua) * 1.0001) return where;
            } else if (te[k] != ta[k]) {
                return where;
            }
        }
    }
    return {};
}

struct Season {
    const char* name;
    const char* crop;
    const char* soil;
    const char* irrigation;
    const char* groundwater;
    int year;
};

class ReferenceSeasons : public testing::Test {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        SetProgramFolders(folder_.Root());
        LoadInitialSettings();
        ApplyStartSettings();
        Language = 0;
    }

    // A season of one crop sown on 1 May, simulated from sowing to maturity.
    std::string SingleRun(const Season& s) {
        const int sowing = DateToDayNumber(1, 5, s.year);
        auto write = [&](int last) {
            runenv::Run r = runenv::DefaultRun(DataPath, 1, sowing, last, sowing, last);
            r.files[EntryClimate] = {"Wageningen.CLI", DataPath};
            r.files[EntryTemperature] = {"Wageningen.Tnx", DataPath};
            r.files[EntryETo] = {"Wageningen.ETo", DataPath};
            r.files[EntryRain] = {"Wageningen.PLU", DataPath};
            r.files[EntryCrop] = {s.crop, DataPath};
            r.files[EntrySoil] = {s.soil, DataPath};
            if (s.irrigation[0] != '\0') r.files[EntryIrrigation] = {s.irrigation, DataPath};
            if (s.groundwater[0] != '\0') r.files[EntryGroundwater] = {s.groundwater, DataPath};
            runenv::WriteProject(DataPath + s.name + ".PRO", std::string("Reference season ") + s.name, {r});
        };
        // The cropping period ends at the crop's maturity in this year's weather.
        write(sowing + 120);
        LoadProjectForRunning(DataPath + s.name + ".PRO");
        int maturity = 0;
        std::string text;
        ComputeMaturityDay(sowing, maturity, text);
        write(maturity);
        return DataPath + s.name + ".PRO";
    }

    // Every output work file of the runs, one after the other, without the moment of writing.
    std::string Outputs() const {
        std::string all;
        std::vector<std::string> names(std::begin(DailyOutputFileNames), std::end(DailyOutputFileNames));
        names.push_back("Harvest.OUT");
        names.push_back("Run.OUT");
        for (const std::string& n : names) {
            all += "==== " + n + "\n";
            const std::vector<std::string> lines = test::SplitLines(folder_.Read("SIMUL/" + n));
            for (size_t i = 1; i < lines.size(); ++i)
                all += lines[i] + "\n";
        }
        return all;
    }

    void RunAndCompare(const std::string& project, const std::string& name) {
        LoadProjectForRunning(project);
        SeasonRunner runner;
        runner.Activate();
        rep_StopPoint all;
        all.RunNrToGo = runner.RunCount();
        runner.Continue(all);
        ASSERT_EQ(runner.RunState(), RunStateAllRunsEnded);
        runner.CloseOutputsForViewing();
        const std::string actual = Outputs();
        runner.Close(false);
        const std::string file = GoldenFolder + name + ".txt";
        if (Regenerate()) {
            std::ofstream(file, std::ios::binary) << actual;
            GTEST_SKIP() << "reference written: " << file;
        }
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << "no reference season " << file << " (SELVANOR_REGENERATE_GOLDEN=1 writes it)";
        std::stringstream expected;
        expected << in.rdbuf();
        const std::string difference = Compare(expected.str(), actual);
        EXPECT_TRUE(difference.empty()) << name << ", " << difference;
    }

    test::ProgramFolder folder_;
};

TEST_F(ReferenceSeasons, SingleSeasonsOfTheExampleEnvironment) {
    const Season seasons[] = {
        {"Rainfed", "Generic.CRO", "DeepLoam.SOL", "", "", 1992},
        {"Schedule", "Generic.CRO", "DeepLoam.SOL", "Sprinkler.IRR", "", 1992},
        {"SalineShallow", "Generic.CRO", "SiltyClayLoam.SOL", "SalineRules.IRR", "Shallow.GWT", 1992},
        {"DegreeDays", "GenericGDD.CRO", "DeepLoam.SOL", "", "", 1996},
    };
    for (const Season& s : seasons) {
        SCOPED_TRACE(s.name);
        RunAndCompare(SingleRun(s), s.name);
    }
}

TEST_F(ReferenceSeasons, TheThreeRunProjectKeepingTheSoilWater) {
    RunAndCompare(DataPath + "Wageningen.PRM", "ThreeRuns");
}

} // namespace
