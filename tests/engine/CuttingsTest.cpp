#include "engine/Cuttings.h"

#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "engine/Transpiration.h"
#include "management/CuttingsFile.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Lines 1 to 14 of "Cuttings.Svn" (their content is passed over by the run) and the entries.
std::string SvnFile(const std::vector<std::string>& entries) {
    std::string text = "Schedule of multiple cuttings\n     7.1       : Selvanor Version (August 2023)\n";
    for (int line = 3; line <= 11; ++line)
        text += "     0         : setting " + std::to_string(line) + "\n";
    text += "\n Harvest Day\n==============\n";
    for (const std::string& e : entries)
        text += e + "\n";
    return text;
}

class Cuttings : public ::testing::Test {
protected:
    test::ProgramFolder folder;

    void SetUp() override {
        Crop.CropKind = CropKindForage;
        Crop.FirstCropDay = DateToDayNumber(1, 4, 2005);
        Crop.DaysToMaturity = 150;
        FieldManagement.CuttingsOn = true;
        ManagementFile = "(None)";
    }

    void TearDown() override { CloseCuttingsFile(); }

    void UseList(const std::vector<std::string>& entries) {
        folder.Write("SIMUL/Cuttings.Svn", SvnFile(entries));
    }

    void UseRules(int criterion, const std::vector<std::string>& rules) {
        FieldManagement.CuttingsGenerated = true;
        FieldManagement.CuttingCriterion = criterion;
        UseList(rules);
    }

    // Crop days (1 = the crop's first day) on which the day loop cuts, from crop day `from` to `to`, with the
    // given growing degrees, biomass and dry yield gained each day. Counters restart at every cutting.
    std::vector<int> CutDays(int from, int to, double gdd = 0.0, double biomassPerDay = 0.0,
                             double yieldPerDay = 0.0) {
        OpenCuttingsFile();
        rep_CuttingCounters counters;
        std::vector<int> days;
        for (int c = from; c <= to; ++c) {
            const double biomass = biomassPerDay * (c - from + 1);
            const double yield = yieldPerDay * (c - from + 1);
            int DAPcut = 0;
            if (CuttingFallsToday(Crop.FirstCropDay + c - 1, gdd, biomass, yield, counters, DAPcut)) {
                EXPECT_EQ(DAPcut, c);
                days.push_back(c);
                counters.NrCut += 1;
                counters.DaysSinceCut = 0;
                counters.GDDSinceCut = 0.0;
                counters.BiomassAtLastCut = biomass;
                counters.YieldAtLastCut = yield;
            }
        }
        return days;
    }
};

TEST_F(Cuttings, ListOfCuttingDaysCutsOnEachListedDay) {
    UseList({"    30", "    60", "    90"});
    EXPECT_EQ(CutDays(1, 150), (std::vector<int>{30, 60, 90}));
    EXPECT_TRUE(CurrentCutRule.Ended);
    // A run that starts on day 45 cuts at once for day 30, then on day 60.
    EXPECT_EQ(CutDays(45, 150), (std::vector<int>{45, 60, 90}));
}

TEST_F(Cuttings, ListAnchoredOnADayBeforeTheCropPassesOverItsEarlierDays) {
    FieldManagement.CuttingListDay1 = Crop.FirstCropDay - 40;
    UseList({"    10", "    30", "    50", "    70"}); // crop days -30, -10, 10 and 30
    OpenCuttingsFile();
    EXPECT_EQ(CurrentCutRule.FromDay, 50);
    EXPECT_EQ(CutDays(1, 150), (std::vector<int>{10, 30}));
    // Every listed day before the crop: nothing to cut.
    UseList({"    10", "    30"});
    EXPECT_EQ(CutDays(1, 150), std::vector<int>{});
}

TEST_F(Cuttings, ListInTheFieldManagementFileFollowsItsPracticesAndSettings) {
    ManagementFile = "Field.MAN";
    ManagementFileFull = folder.Path("DATA/Field.MAN");
    std::string text = "Field\n     7.1       : Selvanor Version (August 2023)\n";
    for (int line = 3; line <= 21; ++line)
        text += "    " + std::to_string(line) + "         : practice\n";
    text += "\n Harvest Day\n==============\n    25\n    75\n";
    folder.Write("DATA/Field.MAN", text);
    EXPECT_EQ(CutDays(1, 150), (std::vector<int>{25, 75}));
}

// The run and the editor find the heading of the list where it stands, as the choice of the file does,
// past the empty and note lines a hand edit adds or removes above it.
TEST_F(Cuttings, TheHeadingOfTheListIsFoundWhereItStands) {
    ManagementFile = "Field.MAN";
    ManagementFileFull = folder.Path("DATA/Field.MAN");
    std::string settings = "Field\n     7.1       : Selvanor Version (August 2023)\n";
    for (int line = 3; line <= 21; ++line)
        settings += "    " + std::to_string(line) + "         : practice\n";
    for (const char* head : {" Harvest Day\n==============\n", "\n\n Harvest Day\n==============\n",
                             "\n  cut by hand\n Harvest Day\n==============\n"}) {
        SCOPED_TRACE(head);
        folder.Write("DATA/Field.MAN", settings + head + "    25\n    75\n");
        EXPECT_EQ(CutDays(1, 150), (std::vector<int>{25, 75}));
        EXPECT_EQ(ReadCuttingsDays(100), (std::vector<int>{25, 75}));
        EXPECT_EQ(CountCuttingsEntries(false), 2);
    }
}

TEST_F(Cuttings, MissingOrTruncatedFileRaisesAnError) {
    EXPECT_THROW(OpenCuttingsFile(), rt::InOutError);
    folder.Write("SIMUL/Cuttings.Svn", "Schedule of multiple cuttings\n     7.1\n     1\n");
    EXPECT_THROW(OpenCuttingsFile(), rt::InOutError);
    UseList({"    30", "  day"});
    OpenCuttingsFile();
    try {
        ReadNextCuttingRule();
        ADD_FAILURE() << "text for a day was read";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 16);
    }
    // A day or a first day no cycle can have is refused before the run counts on from it.
    for (bool rules : {false, true}) {
        FieldManagement.CuttingsGenerated = rules;
        FieldManagement.CuttingCriterion = rules ? 1 : 0;
        FieldManagement.CuttingListDay1 = rules ? -9 : Crop.FirstCropDay;
        UseList({rules ? "2147483647  10" : "2147483647"});
        try {
            OpenCuttingsFile();
            ADD_FAILURE() << "a day beyond any date was read";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), 15);
            EXPECT_THAT(e.What(), testing::HasSubstr("lies outside"));
        }
    }
}

TEST_F(Cuttings, EachRuleHoldsUntilTheNextOneStarts) {
    UseRules(1, {"     1                  30", "    60                  20", "   100                  10"});
    OpenCuttingsFile();
    EXPECT_EQ(CurrentCutRule.FromDay, 1);
    EXPECT_EQ(CurrentCutRule.ToDay, 59);
    EXPECT_EQ(CurrentCutRule.IntervalDays, 30);
    EXPECT_FALSE(CurrentCutRule.Ended);
    EXPECT_EQ(CutDays(1, 150), (std::vector<int>{30, 60, 80, 100, 110, 120, 130, 140, 150}));
    EXPECT_EQ(CurrentCutRule.FromDay, 100);
    EXPECT_EQ(CurrentCutRule.ToDay, 150); // to the crop's maturity
    EXPECT_TRUE(CurrentCutRule.Ended);
}

// The run takes the entries in the order of the list, each waiting for its day: a rule written from day 71
// and then from day 1 never applied, and a day written twice cut twice. The run and the editor's reader
// refuse such a list on its line.
TEST_F(Cuttings, TheDaysOfTheListMustAscend) {
    const struct Case {
        const char* name;
        int criterion; // 0: a list of days
        std::vector<std::string> entries;
        int line;
        const char* refusal;
    } cases[] = {
        {"rules from day 71, then 1",
         1,
         {"    71                  20", "     1                  30"},
         16,
         "the days must ascend: day 1 follows day 71"},
        {"rules from the same day",
         1,
         {"     1                  30", "     1                  15"},
         16,
         "the days must ascend: day 1 follows day 1"},
        {"a day appended",
         0,
         {"    30", "    60", "    45"},
         17,
         "the days must ascend: day 45 follows day 60"},
        {"a day twice", 0, {"    30", "    30"}, 16, "the days must ascend: day 30 follows day 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldManagement.CuttingsGenerated = c.criterion != 0;
        FieldManagement.CuttingCriterion = c.criterion;
        UseList(c.entries);
        const std::function<void()> readers[] = {
            [this] { CutDays(1, 150); },
            [&c] { c.criterion != 0 ? (void)ReadCuttingsRules(31) : (void)ReadCuttingsDays(100); },
        };
        for (const auto& read : readers) {
            try {
                read();
                ADD_FAILURE() << "the list was taken";
            } catch (const rt::InOutError& e) {
                EXPECT_THAT(e.FileName(), testing::EndsWith("Cuttings.Svn"));
                EXPECT_EQ(e.Line(), c.line);
                EXPECT_THAT(e.What(), testing::HasSubstr(c.refusal));
            }
        }
    }
}

TEST_F(Cuttings, CuttingWindowLimitsTheRules) {
    struct Case {
        const char* name;
        int first, length;
        std::vector<int> cuts;
    } cases[] = {
        {"whole cycle from day 20",
         20,
         -9,
         {20, 27, 34, 41, 48, 55, 62, 69, 76, 83, 90, 97, 104, 111, 118, 125, 132, 139, 146}},
        {"50 days from day 20", 20, 50, {20, 27, 34, 41, 48, 55, 62, 69}},
    };
    for (const Case& c : cases) {
        FieldManagement.CuttingWindowStart = c.first;
        FieldManagement.CuttingWindowLength = c.length;
        UseRules(1, {"     1                   7"});
        OpenCuttingsFile();
        EXPECT_EQ(CurrentCutRule.FromDay, 20) << c.name;
        EXPECT_EQ(CutDays(1, 150), c.cuts) << c.name;
    }
    // The window also ends a rule that a later one would follow.
    FieldManagement.CuttingWindowLength = 50;
    UseRules(1, {"     1                   7", "   100                   5"});
    OpenCuttingsFile();
    EXPECT_EQ(CurrentCutRule.ToDay, 69);
    EXPECT_TRUE(CurrentCutRule.Ended);
}

TEST_F(Cuttings, EachTimeCriterionCutsWhenItsQuantityIsReached) {
    Crop.FreshYieldDryMatter = 25;
    struct Case {
        int criterion;
        const char* rule;
        std::vector<int>
            cuts; // days 1 to 12: 12.5 degC-day, 0.25 ton/ha biomass and 0.125 ton/ha yield a day
    } cases[] = {
        {2, "     1               100.000", {8}},
        {3, "     1                 1.500", {6, 12}},
        {4, "     1                 0.500", {4, 8, 12}},
        {5, "     1                 2.500", {5, 10}}, // fresh yield 0.5 ton/ha a day
        {0, "     1                  40", {}},
    };
    for (const Case& c : cases) {
        UseRules(c.criterion, {c.rule});
        EXPECT_EQ(CutDays(1, 12, 12.5, 0.25, 0.125), c.cuts) << "criterion " << c.criterion;
    }
    // Without a dry matter content the fresh yield is unknown: no cutting by it.
    Crop.FreshYieldDryMatter = -9;
    UseRules(5, {"     1                 2.500"});
    EXPECT_EQ(CutDays(1, 12, 12.5, 0.25, 0.125), std::vector<int>{});
}

// A run that starts 30 days before the crop: nothing is cut or counted before the cycle, so a rule
// "every 30 days" first cuts on crop day 30, and degree-days too count from the crop's first day.
TEST_F(Cuttings, DaysBeforeTheCropCycleCountNothing) {
    UseRules(1, {"     1                  30"});
    EXPECT_EQ(CutDays(-29, 95), (std::vector<int>{30, 60, 90}));
    UseRules(2, {"     1               100.000"});
    EXPECT_EQ(CutDays(-29, 12, 12.5), std::vector<int>{8});
    FieldManagement.CuttingsGenerated = false;
    UseList({"     1", "    20"});
    EXPECT_EQ(CutDays(-29, 30), (std::vector<int>{1, 20}));

    UseRules(1, {"     1                  30"});
    OpenCuttingsFile();
    rep_CuttingCounters counters;
    int DAPcut = 0;
    for (int day = Crop.FirstCropDay - 30; day < Crop.FirstCropDay; ++day)
        EXPECT_FALSE(CuttingFallsToday(day, 12.5, 0.0, 0.0, counters, DAPcut));
    EXPECT_EQ(counters.DaysSinceCut, 0);
    EXPECT_EQ(counters.GDDSinceCut, 0.0);
    EXPECT_FALSE(CuttingFallsToday(Crop.FirstCropDay, 12.5, 0.0, 0.0, counters, DAPcut));
    EXPECT_EQ(DAPcut, 1);
    EXPECT_EQ(counters.DaysSinceCut, 1);
    EXPECT_EQ(counters.GDDSinceCut, 12.5);
}

TEST_F(Cuttings, EmptyListOfRulesNeverCuts) {
    UseRules(1, {});
    EXPECT_EQ(CutDays(1, 150), std::vector<int>{});
    EXPECT_TRUE(CurrentCutRule.Ended);
}

// ---- Remobilisation and storage of assimilates ----

class Assimilates : public ::testing::Test {
protected:
    void SetUp() override {
        Crop.CropKind = CropKindForage;
        Crop.FirstCropDay = 1000;
        Crop.DaysToMaturity = 100;
        Crop.AssimilateTransfer = {true, 10, 40, 50};
        FieldManagement.CCAfterCutting = 30;
        CanopyCover = 0.2;
    }
    rep_BiomassRunState run;
    const double RunCCx = 0.9;
};

TEST_F(Assimilates, RemobilisationFollowsTheShareStillToMove) {
    run.MobilisingAssimilates = true;
    run.SeasonBin = 2.0;
    struct Case {
        double soFar, cover, F;
    } cases[] = {
        {0.0, 0.2, 1.0},   {1.0, 0.2, (std::exp(-2.5) - 1.0) / (std::exp(-5.0) - 1.0)},
        {0.0, 0.855, 0.5}, // half way between 0.9 CCx and CCx
        {0.0, 0.95, 0.0},  // beyond CCx: never negative
        {2.0, 0.2, 0.0},   // nothing left
    };
    for (const Case& c : cases) {
        run.SeasonBinSoFar = c.soFar;
        CanopyCover = c.cover;
        run.DayBin = run.DayBout = 9.0;
        RemobiliseAssimilates(1010, false, false, RunCCx, run);
        EXPECT_NEAR(run.AssimilateTransferFraction, c.F, 1e-9) << c.soFar << " " << c.cover;
        EXPECT_EQ(run.DayBin, 0.0);
        EXPECT_EQ(run.DayBout, 0.0);
    }
    EXPECT_NEAR((std::exp(-2.5) - 1.0) / (std::exp(-5.0) - 1.0), 0.924, 0.0005);
}

TEST_F(Assimilates, StorageRisesOverItsPeriodAndStopsRemobilisation) {
    run.MobilisingAssimilates = true;
    run.SeasonBin = 2.0;
    run.SeasonBinSoFar = 0.5;
    // Day 90 of the cycle is the last day before the storage period of 10 days.
    RemobiliseAssimilates(1000 + 89, false, false, RunCCx, run);
    EXPECT_FALSE(run.StoringAssimilates);
    RemobiliseAssimilates(1000 + 90, false, false, RunCCx, run);
    EXPECT_TRUE(run.StoringAssimilates);
    EXPECT_FALSE(run.MobilisingAssimilates);
    EXPECT_DOUBLE_EQ(run.SeasonBin, 0.5);

    double previous = run.AssimilateTransferFraction;
    for (int t = 92; t <= 100; ++t) {
        RemobiliseAssimilates(1000 + t - 1, false, false, RunCCx, run);
        const double s = t - 90;
        EXPECT_NEAR(run.AssimilateTransferFraction, (1.0 - StressCoefficient(s / 10.0, 0.0, 1.0, -5.0)) * 0.4,
                    1e-12);
        EXPECT_GT(run.AssimilateTransferFraction, previous) << t;
        previous = run.AssimilateTransferFraction;
    }
    EXPECT_NEAR(previous, 0.4, 1e-12);
    // The day after a cutting nothing is stored; a canopy between the cut and full cover stores in part.
    RemobiliseAssimilates(1099, false, true, RunCCx, run);
    EXPECT_EQ(run.AssimilateTransferFraction, 0.0);
    CanopyCover = 0.6;
    RemobiliseAssimilates(1099, false, false, RunCCx, run);
    EXPECT_NEAR(run.AssimilateTransferFraction, 0.4 * (0.6 - 0.3) / (0.9 - 0.3), 1e-12);
}

TEST_F(Assimilates, OnlyALivingForageCropTransfers) {
    run.MobilisingAssimilates = true;
    run.StoringAssimilates = true;
    run.SeasonBin = 1.0;
    Crop.CropKind = CropKindFruitGrain;
    RemobiliseAssimilates(1010, false, false, RunCCx, run);
    EXPECT_EQ(run.AssimilateTransferFraction, 0.0);
    EXPECT_TRUE(run.MobilisingAssimilates);
    Crop.CropKind = CropKindForage;
    RemobiliseAssimilates(1010, true, false, RunCCx, run);
    EXPECT_EQ(run.AssimilateTransferFraction, 0.0);
    EXPECT_FALSE(run.MobilisingAssimilates);
    EXPECT_FALSE(run.StoringAssimilates);
}

// ---- Stress calibration ----

TEST(FertilityBiomassRatio, ReadsTheRelativeBiomassOfTheFieldStressFromTheFit) {
    struct Case {
        std::array<double, 3> c;
        int S;
        double ratio;
    } cases[] = {
        {{100.0, -1.0, 0.0}, 30, 0.70},
        {{50.0, -0.4, 0.0}, 21, 0.725}, // between 72 and 73 %
        {{10.0, 0.0, 0.0}, 30, 0.01},   // a flat fit: no division by its zero slope
        {{20.0, -0.1, 0.0}, 30, 0.0},   // never reaches the stress: not below no biomass
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BiomassRatioOfFertilityStress(c.c, c.S), c.ratio, 1e-9) << c.S;
}

class StressCalibration : public ::testing::Test {
protected:
    test::ProgramFolder folder;
    void SetUp() override {
        WriteDefaultCrop();
        Crop.FirstCropDay = DateToDayNumber(1, 4, 2005);
        DeriveCropTimings();
        TemperatureFile = "(None)";
        ProgramSettings.DefaultTmin = 12.0;
        ProgramSettings.DefaultTmax = 28.0;
        RunCO2 = 369.41;
    }
    std::array<double, 3> fertility{0.0, 0.0, 0.0};
    double ratio = 0.0;
    SalinityCalibration salinity{0.0, 0.0, 0.0};
};

TEST_F(StressCalibration, CropWithoutResponsesGetsNoCoefficients) {
    Crop.FertilityResponseOn = false;
    FieldManagement.FertilityStress = 40;
    Simulation.SalinityConsidered = false;
    CalibrateStressesOfRun(fertility, ratio, salinity);
    EXPECT_EQ(fertility, (std::array<double, 3>{-9.0, -9.0, -9.0}));
    EXPECT_EQ(ratio, 1.0);
    EXPECT_EQ(salinity.a, -9.0);
    EXPECT_EQ(salinity.b, -9.0);
    EXPECT_EQ(salinity.c, -9.0);
}

TEST_F(StressCalibration, FieldStressIsTurnedIntoTheBiomassItLeaves) {
    ASSERT_TRUE(Crop.FertilityResponseOn);
    FieldManagement.FertilityStress = 30;
    Simulation.SalinityConsidered = true;
    CalibrateStressesOfRun(fertility, ratio, salinity);
    ASSERT_NE(fertility[0], -9.0);
    EXPECT_GT(ratio, 0.0);
    EXPECT_LT(ratio, 1.0);
    const double RB = 100.0 * ratio;
    EXPECT_NEAR(fertility[0] + fertility[1] * RB + fertility[2] * RB * RB, 30.0, 0.5);
    EXPECT_FALSE(salinity.a == -9.0 && salinity.b == -9.0 && salinity.c == -9.0);

    // Without a field stress the coefficients are kept for the run and the ratio stays 1.
    FieldManagement.FertilityStress = 0;
    CalibrateStressesOfRun(fertility, ratio, salinity);
    EXPECT_NE(fertility[0], -9.0);
    EXPECT_EQ(ratio, 1.0);
}

} // namespace
