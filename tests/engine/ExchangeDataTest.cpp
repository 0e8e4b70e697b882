// The mid-run update of conditions without its window: the state of the stop day written for the update
// window, the revised state read back by the next click and applied before its first day as a counted
// change, and a broken exchange file that leaves the run as it was.
#include "engine/ExchangeData.h"
#include "support/Dates.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include "RunEnvironment.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/ClimateWorkFiles.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using test::Day;

using testing::HasSubstr;

// The profile's water at the start and end of every day and what the day did to it.
struct BalanceRecorder : RunObserver {
    // Hides test::Day within BalanceRecorder, so code outside has to write BalanceRecorder::Day; a
    // plain Day(...) in the fixture still gives a day number.
    struct Day {
        int dayNr = 0;
        double start = 0, end = 0, error = 0, revised = 0;
    };
    // Grows by one entry per finished day, so its size before a Continue is the index of the first
    // day after that stop.
    std::vector<Day> days;
    std::function<void(SeasonRunner&)> onInputs;
    // Called inside Continue once a revision has been applied but before the day's budget changes
    // anything, which makes it the one place where a test can compare the revised state exactly.
    void DayInputsGathered(SeasonRunner& r) override {
        if (onInputs) onInputs(r);
    }
    // WaterTotals is shared state, so its start and end are copied while they still belong to the
    // day that has just finished.
    void DayDone(const SeasonRunner&, const rep_DayDone& d) override {
        days.push_back(
            {d.DayNr, WaterTotals.TotalStart, WaterTotals.TotalEnd, d.WaterBalanceError, d.WaterRevised});
    }
};

// Runs one real season in a temporary program folder. Each test stops the run, reads or replaces
// the exchange file, and continues.
class ExchangeData : public testing::Test {
protected:
    // The order matters: the weather and project files must exist before the project is loaded,
    // and the observer is set before Activate so that no day goes unrecorded.
    void SetUp() override {
        runenv::StartProgramIn(folder_.Root());
        runenv::WriteWeather(DataPath);
        // The sowing day is itself a crop day: with 100 days to maturity the last crop day is
        // sowing_ + 99, while the simulation runs from sowing_ - 20 to sowing_ + 115.
        const int maturity = Crop.DaysToMaturity;
        sowing_ = Day(1, 4, 2014);
        runenv::WriteProject(DataPath + "One.PRO", "One season",
                             {runenv::DefaultRun(DataPath, 1, sowing_ - 20, sowing_ + maturity + 15, sowing_,
                                                 sowing_ + maturity - 1)});
        LoadProjectForRunning(DataPath + "One.PRO");
        runner_.SetObserver(&rec_);
        runner_.Activate();
    }
    // Runs before the members are destroyed, so the climate files are closed while the folder
    // holding them still exists.
    void TearDown() override { CloseClimateDataFiles(); }

    // The stop day itself is simulated, so the runner then stands on the day after it. Days can
    // only be given in ascending order. A failed assertion here leaves this helper, not the
    // calling test.
    void RunTo(int DayNr) {
        rep_StopPoint stop;
        stop.Choice = StopChoice::Date;
        stop.StopDayNr = DayNr;
        runner_.Continue(stop);
        ASSERT_EQ(runner_.CurrentDayNr(), DayNr + 1);
    }
    // Has no assertion of its own, so a test can call it where Continue is expected to throw.
    void OneDay() {
        rep_StopPoint stop;
        stop.Choice = StopChoice::DayStep;
        stop.DayStep = 1;
        runner_.Continue(stop);
    }
    std::vector<std::string> ExchangeLines() const {
        return test::SplitLines(folder_.Read("SIMUL/ExchangeData.SIM"));
    }

    // The update layout as the window writes it: nothing revised, every value as simulated.
    static rep_UpdatedConditions Unrevised() {
        // Reads the shared state at the moment of the call, so it belongs after a stop. Canopy
        // cover and water content are fractions there and percentages here: 0.30 becomes 30. The
        // canopy and biomass flags keep their defaults, and the two vectors must stay equally
        // long.
        rep_UpdatedConditions u;
        u.CC = 100.0 * CanopyCover;
        u.B = SeasonTotals[SeasonSum::Biomass];
        for (int i = 0; i < NrCompartments; ++i) {
            u.WaterContent.push_back(100.0 * SoilCompartments[i].WaterContent);
            u.CompartmentUpdated.push_back(false);
        }
        return u;
    }

    // Members are destroyed in reverse order: the runner goes before the recorder it reports to,
    // and the folder goes last.
    test::ProgramFolder folder_;
    BalanceRecorder rec_;
    SeasonRunner runner_;
    int sowing_ = 0;
};

TEST_F(ExchangeData, EveryStopDayIsWrittenForTheUpdateWindow) {
    // Before sowing: no canopy and no biomass to revise.
    RunTo(sowing_ - 5);
    std::vector<std::string> lines = ExchangeLines();
    // Three heading lines come first, then one line per compartment: 12 compartments would give 15
    // lines.
    ASSERT_EQ(static_cast<int>(lines.size()), 3 + NrCompartments);
    EXPECT_EQ(lines[0], "   27   3  2014    1  One.PRO");
    EXPECT_EQ(lines[1], "        -9        -9");
    EXPECT_EQ(lines[2], "   -9.0000   -9.0000      0.00");
    // Compartment lines: water content, PWP, FC, SAT of the horizon in vol %, middle depth in m.
    const rep_Compartment& c1 = SoilCompartments[0];
    // Only the water content is a fraction and needs the factor 100; the horizon's values are
    // already in vol %.
    EXPECT_EQ(lines[3],
              rt::FormatReal(100.0 * c1.WaterContent, 10, 4) + rt::FormatReal(SoilHorizons[0].WP, 10, 4) +
                  rt::FormatReal(SoilHorizons[0].FC, 10, 4) + rt::FormatReal(SoilHorizons[0].SAT, 10, 4) +
                  rt::FormatReal(c1.Thickness / 2, 7, 2));
    // All of the compartment above plus half of this one: 0.10 + 0.10 / 2 = 0.15 m. The depth
    // follows four columns of 10 characters, hence substr(40).
    const double middle2 = c1.Thickness + SoilCompartments[1].Thickness / 2.0;
    EXPECT_EQ(lines[4].substr(40), rt::FormatReal(middle2, 7, 2));

    // Well within the cycle: what the window shows as simulated.
    RunTo(sowing_ + 60);
    // Sixty days after 1 April is 31 May.
    rep_RunStateExchange s = ReadRunState();
    EXPECT_EQ(s.Day, 31);
    EXPECT_EQ(s.Month, 5);
    EXPECT_EQ(s.Year, 2014);
    EXPECT_EQ(rt::Trim(s.Project), "One.PRO");
    // The file keeps four decimals, so rounding can shift a value by at most half of the last one,
    // 0.00005.
    EXPECT_NEAR(s.SimulatedCC, 100.0 * CanopyCover, 5e-5);
    EXPECT_GT(s.SimulatedCC, 1.0);
    EXPECT_GE(s.PotentialCC + 5e-5, s.SimulatedCC)
        << "the simulated canopy is never above the unstressed one";
    EXPECT_NEAR(s.SimulatedB, SeasonTotals[SeasonSum::Biomass], 5e-5);
    EXPECT_NEAR(s.PotentialB, SeasonTotals[SeasonSum::ReferenceBiomass], 5e-5);
    ASSERT_EQ(static_cast<int>(s.Compartments.size()), NrCompartments);

    // The last day of the crop cycle: no canopy values, but the biomass of the season is still there.
    RunTo(Crop.LastCropDay);
    lines = ExchangeLines();
    EXPECT_EQ(lines[1], "        -9        -9");
    const std::vector<double> line3 = rt::ScanReals(lines[2]);
    ASSERT_EQ(line3.size(), 3u);
    EXPECT_NEAR(line3[0], SeasonTotals[SeasonSum::Biomass], 5e-5);
    EXPECT_GT(line3[0], 0.0);
    EXPECT_EQ(line3[2], 0.0) << "no harvest index on the last day";
}

// Follows one revision through the whole chain: written to the file, applied before the next day,
// and booked in that day's water balance.
TEST_F(ExchangeData, ARevisedCompartmentAndCanopyStartTheNextDayAsTypedAndTheWaterIsCounted) {
    const int stop = sowing_ + 50;
    RunTo(stop);
    ASSERT_GT(CanopyCover, 0.05);
    rep_UpdatedConditions u = Unrevised();
    const rep_SoilHorizon& horizon = SoilHorizons[SoilCompartments[1].HorizonNr - 1];
    // Below field capacity, and so clear of the saturation limit. A value with few decimals also
    // survives being written as text, which the exact comparison below relies on.
    const double typedTheta = horizon.FC - 3.25; // vol %
    u.WaterContent[1] = typedTheta;
    u.CompartmentUpdated[1] = true;
    // As typed: one decimal.
    const double typedCC = std::min(100.0, std::round(10.0 * u.CC + 125.0) / 10.0);
    // This is the simulated cover plus 12.5, rounded to one decimal: 40.27 gives round(527.7) / 10
    // = 52.8. The cap at 100 matters because a higher cover is refused on reading.
    u.CC = typedCC;
    u.CCUpdated = true;
    WriteUpdatedConditions(u);
    // Converts a volume fraction to mm of water in the gravel-free part: 0.10 m with 20 % gravel
    // gives 80 mm. Lowering the content from 0.30 to 0.28 would then add -2.4 mm, so the expected
    // amount can be negative.
    const double mmPerTheta = 1000.0 * SoilCompartments[1].Thickness * (1.0 - horizon.GravelVolume / 100.0);
    const double expectedAdded = (typedTheta / 100.0 - SoilCompartments[1].WaterContent) * mmPerTheta;
    const std::array<rep_Compartment, MaxCompartments> before = SoilCompartments;
    const double biomassBefore = SeasonTotals[SeasonSum::Biomass];
    const size_t daysBefore = rec_.days.size();

    // The state the next day's budget starts from.
    bool seen = false;
    // Called on every remaining day, but only the first call sees the state as revised; seen also
    // proves that the call happened at all.
    rec_.onInputs = [&](SeasonRunner& r) {
        if (seen) return;
        seen = true;
        EXPECT_EQ(r.CurrentDayNr(), stop + 1);
        EXPECT_DOUBLE_EQ(SoilCompartments[1].WaterContent, typedTheta / 100.0);
        for (int i = 0; i < NrCompartments; ++i)
            if (i != 1) {
                EXPECT_EQ(SoilCompartments[i].WaterContent, before[i].WaterContent) << i;
            }
        EXPECT_DOUBLE_EQ(CanopyCoverPrev, typedCC / 100.0);
        EXPECT_DOUBLE_EQ(Crop.CCxAdjusted, typedCC / 100.0);
        EXPECT_EQ(SeasonTotals[SeasonSum::Biomass], biomassBefore) << "the biomass was not revised";
    };
    // Writing the file changes nothing in the run; this flag makes the next Continue read it.
    runner_.SetUpdatePending(true);
    rep_StopPoint toEnd;
    runner_.Continue(toEnd);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(runner_.UpdatePending());

    // The revision is counted on the first day after the stop, and nowhere else; every day closes.
    ASSERT_GT(rec_.days.size(), daysBefore + 10);
    const BalanceRecorder::Day& first = rec_.days[daysBefore];
    EXPECT_NEAR(first.revised, expectedAdded, 1e-9);
    // The revision falls between two days, so it shows as a jump from the previous day's end to
    // this day's start.
    EXPECT_NEAR(first.start - rec_.days[daysBefore - 1].end, expectedAdded, 1e-9);
    EXPECT_NEAR(runner_.RevisedWaterOfRun(), expectedAdded, 1e-9);
    // Starts at 1 because each day is compared with the one before it.
    for (size_t k = 1; k < rec_.days.size(); ++k) {
        const BalanceRecorder::Day& d = rec_.days[k];
        ASSERT_LT(std::abs(d.error), 1e-6) << DayNumberToText(d.dayNr);
        ASSERT_NEAR(d.start - rec_.days[k - 1].end, d.revised, 1e-9) << DayNumberToText(d.dayNr);
        if (k != daysBefore) {
            ASSERT_EQ(d.revised, 0.0);
        }
    }
}

TEST_F(ExchangeData, ARevisionReadBackTakesOnlyTheFlaggedValues) {
    RunTo(sowing_ + 40);
    rep_UpdatedConditions u = Unrevised();
    // Values that differ but carry no flag stay as simulated; a flagged biomass is taken as typed.
    u.CC = 3.0;
    u.WaterContent[0] = 1.0;
    // Exactly representable in binary and in four decimals, so it can be compared with EXPECT_EQ
    // after the trip through the file.
    u.B = 7.125;
    u.BUpdated = true;
    WriteUpdatedConditions(u);
    const double CC = CanopyCover;
    const double theta1 = SoilCompartments[0].WaterContent;
    bool seen = false;
    rec_.onInputs = [&](SeasonRunner&) {
        if (seen) return;
        seen = true;
        // Exact equality is deliberate: even an unrevised value read back from the rounded text
        // could differ in its last digits.
        EXPECT_EQ(CanopyCoverPrev, CC);
        EXPECT_EQ(SoilCompartments[0].WaterContent, theta1);
        EXPECT_EQ(SeasonTotals[SeasonSum::Biomass], 7.125);
    };
    runner_.SetUpdatePending(true);
    OneDay();
    EXPECT_TRUE(seen);
    EXPECT_GE(SeasonTotals[SeasonSum::Biomass], 7.125) << "the day added to the revised biomass";
}

// The same canopy of 0 has two meanings here: without a flag it is a crop still to emerge, with
// the flag it ends the crop.
TEST_F(ExchangeData, ACanopyRevisedAwayEndsTheCropButSoilWaterBeforeEmergenceDoesNot) {
    // Sown, not emerged: the canopy is 0 without the crop being dead.
    RunTo(sowing_ + 1);
    ASSERT_EQ(CanopyCover, 0.0);
    rep_UpdatedConditions u = Unrevised();
    u.WaterContent[0] += 5.0;
    u.CompartmentUpdated[0] = true;
    WriteUpdatedConditions(u);
    runner_.SetUpdatePending(true);
    RunTo(sowing_ + 60);
    EXPECT_FALSE(runner_.Canopy().NoMoreCrop);
    EXPECT_GT(CanopyCover, 0.05) << "the crop emerged and grew";

    // A living canopy revised to 0: the crop is gone, and the next stop says so.
    u = Unrevised();
    u.CC = 0.0;
    u.CCUpdated = true;
    WriteUpdatedConditions(u);
    runner_.SetUpdatePending(true);
    OneDay();
    EXPECT_TRUE(runner_.Canopy().NoMoreCrop);
    EXPECT_EQ(CanopyCover, 0.0);
    EXPECT_THAT(ExchangeLines()[1], testing::EndsWith(" -900.0000"));
}

TEST_F(ExchangeData, AStopDayThatCannotBeWrittenLeavesTheRunGoingAndNoStaleState) {
    RunTo(sowing_ - 5);
    ASSERT_EQ(ReadRunState().Day, 27);
    // The file cannot be written: a folder holds its name.
    folder_.Remove("SIMUL/ExchangeData.SIM");
    // A folder of that name blocks the write, and the old file is already gone, so the state of 27
    // March cannot be mistaken for the new stop's.
    std::filesystem::create_directory(folder_.Path("SIMUL/ExchangeData.SIM"));
    RunTo(sowing_ + 5);
    EXPECT_EQ(runner_.RunState(), RunPhase::Running);
    EXPECT_FALSE(runner_.OutputsIncomplete());
    EXPECT_THROW(ReadRunState(), ExchangeFileError);
    std::filesystem::remove(folder_.Path("SIMUL/ExchangeData.SIM"));
    RunTo(sowing_ + 6);
    EXPECT_EQ(ReadRunState().Day, 7);
}

// One way to damage the file. An empty text stands for no file at all, and an empty message
// matches any error text.
struct BrokenFile {
    const char* name;
    std::function<std::string(const std::string& valid)> text; // from the valid update layout
    const char* message;
};

TEST_F(ExchangeData, AMissingOrMalformedFileNamesItAndLeavesTheRunAsItWas) {
    RunTo(sowing_ + 45);
    rep_UpdatedConditions u = Unrevised();
    u.CC = 10.0;
    u.CCUpdated = true;
    u.WaterContent[2] = 20.0;
    u.CompartmentUpdated[2] = true;
    WriteUpdatedConditions(u);
    const std::string valid = folder_.Read("SIMUL/ExchangeData.SIM");
    // Lines count from 1, as in the file: 2 is the canopy cover, 3 the biomass and 4 the first
    // compartment.
    auto replaceLine = [](const std::string& text, int line, const std::string& with) {
        std::vector<std::string> lines = test::SplitLines(text);
        lines[static_cast<size_t>(line - 1)] = with;
        std::string out;
        for (const std::string& l : lines)
            out += l + "\r\n";
        return out;
    };
    const std::vector<BrokenFile> cases = {
        {"missing", [](const std::string&) { return std::string(); }, ""},
        {"the state of the day, not an update",
         [&](const std::string&) { return "   20   5  2014    1  One.PRO\r\n   40.0000   50.0000\r\n"; },
         "no revised values"},
        {"a flag that is not 0 or 1", [&](const std::string& v) { return replaceLine(v, 2, "   10.0000 2"); },
         "flag"},
        {"text for the biomass", [&](const std::string& v) { return replaceLine(v, 3, "   lots 1"); },
         "number"},
        {"a canopy cover above 100 %",
         [&](const std::string& v) { return replaceLine(v, 2, "  150.0000 1"); }, "canopy cover"},
        {"water above saturation", [&](const std::string& v) { return replaceLine(v, 4, "   99.0000 1"); },
         "compartment 1"},
        {"compartment lines missing",
         [&](const std::string& v) {
             std::vector<std::string> lines = test::SplitLines(v);
             std::string out;
             // Drops the last two lines; adding 2 to i avoids subtracting from an unsigned size,
             // which would wrap around for a very short text.
             for (size_t i = 0; i + 2 < lines.size(); ++i)
                 out += lines[i] + "\r\n";
             return out;
         },
         "end of file"},
    };
    // The cases share one run, each moving it on by a day, so a case that left damage behind would
    // also upset those after it.
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.text(valid);
        if (text.empty())
            folder_.Remove("SIMUL/ExchangeData.SIM");
        else
            folder_.Write("SIMUL/ExchangeData.SIM", text);
        // Taken after the file is in place and just before the click, so any difference afterwards
        // comes from the failed read.
        const SharedStateSnapshot state;
        const int day = runner_.CurrentDayNr();
        runner_.SetUpdatePending(true);
        try {
            OneDay();
            ADD_FAILURE() << "the broken file was taken";
        } catch (const ExchangeFileError& e) {
            EXPECT_THAT(e.FileName(), HasSubstr("ExchangeData.SIM"));
            EXPECT_THAT(std::string(e.what()), HasSubstr("ExchangeData.SIM"));
            EXPECT_THAT(std::string(e.what()), HasSubstr(c.message));
        }
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), state)) << "nothing of the shared state changed";
        EXPECT_EQ(runner_.CurrentDayNr(), day);
        EXPECT_EQ(runner_.RunState(), RunPhase::Running);
        EXPECT_FALSE(runner_.OutputsIncomplete());
        EXPECT_FALSE(runner_.UpdatePending()) << "the update is dropped";
        // The next click goes on from the simulated state.
        OneDay();
        // The second click succeeds only because the failed update was dropped; otherwise the same
        // broken file would be read again.
        EXPECT_EQ(runner_.CurrentDayNr(), day + 1);
        EXPECT_EQ(rec_.days.back().revised, 0.0);
    }
}

} // namespace
