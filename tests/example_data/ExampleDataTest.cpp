// The example environment that ships in resources/DATA and resources/IMPORT: rebuilt by the generator
// exactly as shipped, true to the station's observations, and loadable by the program's own loaders.
#include "example_data/ExampleData.h"
#include "climate/ClimateSeriesFiles.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "groundwater/GroundwaterFile.h"
#include "management/IrrigationFile.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace {

const std::string Resources = std::string(SELVANOR_RESOURCES_DIR) + "/";

std::string Bytes(const std::string& path) {
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    return test::ReadBytes(path);
}

// The first line at which two texts differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t line = 1, start = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            const auto lineOf = [start](const std::string& s) {
                return s.substr(start, s.find('\n', start) - start);
            };
            return "line " + std::to_string(line) + ":\n  built:   " + lineOf(a) +
                   "\n  shipped: " + lineOf(b);
        }
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

TEST(ExampleData, GeneratorRebuildsEveryShippedFileByteForByte) {
    test::ProgramFolder folder;
    example::WriteExampleData(Resources + "IMPORT/", folder.Root());
    std::vector<std::pair<std::string, std::string>> files; // built, shipped
    for (const std::string& name : example::ExampleDataFiles())
        files.emplace_back(folder.Path("DATA/" + name), Resources + "DATA/" + name);
    files.emplace_back(folder.Path(std::string("IMPORT/") + example::ImportFileOfSeries),
                       Resources + "IMPORT/" + example::ImportFileOfSeries);
    // Nothing else ships there: a file the generator no longer writes would drift unseen.
    std::vector<std::string> expected = example::ExampleDataFiles();
    expected.push_back("README.txt");
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> shippedNames;
    for (const auto& entry : std::filesystem::directory_iterator(Resources + "DATA"))
        shippedNames.push_back(entry.path().filename().string());
    std::sort(shippedNames.begin(), shippedNames.end());
    EXPECT_EQ(shippedNames, expected);
    for (const auto& [built, shipped] : files) {
        const std::string a = Bytes(built), b = Bytes(shipped);
        EXPECT_TRUE(a == b) << shipped << " differs from what the generator writes (run make_example_data): "
                            << FirstDifference(a, b);
    }
}

// ---- The station's files ------------------------------------------------------------------------------

TEST(ExampleData, StationYearSkipsCommentsTheStationLineAndFlagLines) {
    // 1990 has two flag lines before its first two days; 1991 stops on day 243.
    struct Case {
        const char* file;
        size_t days;
        int lastDay;
        double firstIrradiation;
    };
    for (const Case& c : {Case{"NL1.990", 365, 365, 770.0}, Case{"NL1.991", 243, 243, 3230.0},
                          Case{"NL1.992", 366, 366, 350.0}}) {
        SCOPED_TRACE(c.file);
        const auto days = example::ReadStationYear(Resources + "IMPORT/" + c.file);
        ASSERT_EQ(days.size(), c.days);
        EXPECT_EQ(days.front().DayOfYear, 1);
        EXPECT_EQ(days.back().DayOfYear, c.lastDay);
        EXPECT_DOUBLE_EQ(days.front().Irradiation, c.firstIrradiation);
        for (size_t i = 0; i < days.size(); ++i)
            ASSERT_EQ(days[i].DayOfYear, static_cast<int>(i) + 1) << "day " << i + 1;
    }
}

TEST(ExampleData, StationDayLineWithoutItsNumbersNamesFileAndLine) {
    test::ProgramFolder folder;
    folder.Write("IMPORT/NL1.000", "* comment\r\n   5.67  51.97     7.  -0.18 -0.55\r\n"
                                   "   1 2000   1   770.  -0.2   0.7   0.820   2.8   0.0\r\n"
                                   "   1 2000   2  1400.  -0.4   2.2   0.600\r\n");
    try {
        example::ReadStationYear(folder.Path("IMPORT/NL1.000"));
        FAIL() << "a short day line was read";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("NL1.000"));
        EXPECT_EQ(e.Line(), 4);
    }
}

// A climate file needs every day: a year of the series that stops early (as 1991 does) is refused,
// naming the file, instead of leaving a gap or shifting the days after it.
TEST(ExampleData, AYearThatStopsEarlyIsRefusedNamingItsFile) {
    test::ProgramFolder folder;
    for (int year = example::FirstYear; year <= example::LastYear; ++year) {
        const std::string name = "NL1." + std::to_string(year % 1000);
        std::string text = Bytes(Resources + "IMPORT/" + name);
        if (year == 1995) text.resize(text.find("   1 1995 244 ")); // ends on 31 August
        std::ofstream(folder.Path("IMPORT/" + name), std::ios::binary) << text;
    }
    try {
        example::WriteExampleData(folder.Path("IMPORT/"), folder.Root());
        FAIL() << "a series with a gap was written";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("NL1.995"));
        EXPECT_THAT(e.what(), testing::HasSubstr("243 days"));
    }
    EXPECT_FALSE(folder.Exists("DATA/Wageningen.PLU"));
}

// ---- The series ---------------------------------------------------------------------------------------

class ShippedData : public testing::Test {
protected:
    test::ProgramFolder folder;
    // The state the program is in when the user starts it.
    void SetUp() override {
        folder.CopyResource("DATA");
        LoadInitialSettings();
    }
};

TEST_F(ShippedData, SeriesHoldTheStationsDaysUnchanged) {
    std::string description, temperature, eto, rain, co2;
    LoadClimateFile(folder.Path("DATA/Wageningen.CLI"), description, temperature, eto, rain, co2);
    EXPECT_EQ(co2, "MaunaLoa.CO2");

    rep_clim record;
    for (const std::string& name : {temperature, eto, rain}) {
        SCOPED_TRACE(name);
        LoadClimateHeader(folder.Path("DATA/" + name), description, record);
        EXPECT_EQ(record.PeriodStartDayNumber, DateToDayNumber(1, 1, example::FirstYear));
        EXPECT_EQ(record.PeriodEndDayNumber, DateToDayNumber(31, 12, example::LastYear));
    }

    std::vector<example::WeatherDay> station;
    for (int year = example::FirstYear; year <= example::LastYear; ++year) {
        const auto days = example::ReadStationYear(Resources + "IMPORT/NL1." + std::to_string(year % 1000));
        station.insert(station.end(), days.begin(), days.end());
    }
    const auto rainValues = LoadClimSeriesValues(folder.Path("DATA/" + rain), ClimSeries::Rain);
    const auto temperatures = LoadTemperatureSeriesValues(folder.Path("DATA/" + temperature));
    ASSERT_EQ(rainValues.size(), station.size());
    ASSERT_EQ(temperatures.size(), station.size());
    for (size_t i = 0; i < station.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i + 1));
        ASSERT_TRUE(rainValues[i] && temperatures[i].Tmin && temperatures[i].Tmax);
        ASSERT_NEAR(*rainValues[i], station[i].Rain, 1e-9);
        ASSERT_NEAR(*temperatures[i].Tmin, station[i].Tmin, 1e-9);
        ASSERT_NEAR(*temperatures[i].Tmax, station[i].Tmax, 1e-9);
    }
}

TEST_F(ShippedData, EToIsComputedForEveryDayWithTheSeasonsOfATemperateClimate) {
    const auto eto = LoadClimSeriesValues(folder.Path("DATA/Wageningen.ETo"), ClimSeries::ETo);
    ASSERT_EQ(eto.size(), 2922u);
    // Mean ETo per month of the year over the eight years.
    std::array<double, 12> sum{};
    std::array<int, 12> count{};
    int day = DateToDayNumber(1, 1, example::FirstYear);
    for (const auto& value : eto) {
        ASSERT_TRUE(value.has_value()) << "day " << day;
        ASSERT_GE(*value, 0.0) << "day " << day;
        ASSERT_LE(*value, 8.0) << "day " << day;
        int d, m, y;
        DayNumberToDate(day++, d, m, y);
        sum[m - 1] += *value;
        ++count[m - 1];
    }
    const auto mean = [&](int month) { return sum[month - 1] / count[month - 1]; };
    // A maritime climate at 52 degrees north: under 1 mm a day in winter, 3 to 4 mm in midsummer, and
    // some 550 to 750 mm a year (a radiation unit taken a thousand times wrong fails all three).
    EXPECT_LT(mean(12), 1.0);
    EXPECT_GT(mean(7), 3.0);
    EXPECT_LT(mean(7), 4.5);
    const double total = std::accumulate(sum.begin(), sum.end(), 0.0) / 8.0;
    EXPECT_GT(total, 550.0);
    EXPECT_LT(total, 750.0);
}

// ---- Crops, management and the project ----------------------------------------------------------------

TEST_F(ShippedData, DegreeDayCropTakesAboutTheGenericCropsDaysInTheStationsYears) {
    ReadCropFile(folder.Path("DATA/Generic.CRO"));
    const int days = Crop.DaysToMaturity;
    ASSERT_TRUE(Crop.CalendarDaysMode);

    TemperatureFile = "Wageningen.Tnx";
    TemperatureFileFull = folder.Path("DATA/Wageningen.Tnx");
    LoadClimateHeader(TemperatureFileFull, TemperatureDescription, TemperatureRecord);
    ReadCropFile(folder.Path("DATA/GenericGDD.CRO"));
    ASSERT_FALSE(Crop.CalendarDaysMode);
    // Degree-days back to days for each year: the sums are those of a mean year, so the years scatter
    // around the generic crop's days (the cool summer of 1996 by almost four weeks) and their mean keeps
    // them.
    int total = 0;
    for (int year = example::FirstYear; year <= example::LastYear; ++year) {
        ReadCropFile(folder.Path("DATA/GenericGDD.CRO"));
        UpdateCropDaysFromGDD(DateToDayNumber(1, 5, year));
        SCOPED_TRACE(year);
        EXPECT_NEAR(Crop.DaysToMaturity, days, 30);
        total += Crop.DaysToMaturity;
    }
    EXPECT_NEAR(total / 8.0, days, 3.0);
}

TEST_F(ShippedData, IrrigationAndGroundwaterFilesReadBack) {
    LoadIrrigationHeader(folder.Path("DATA/Sprinkler.IRR"));
    EXPECT_EQ(IrrigationMode, 1);
    const auto events = LoadIrrigationEvents(folder.Path("DATA/Sprinkler.IRR"), 0.0);
    EXPECT_EQ(events.size(), 4u);

    LoadIrrigationHeader(folder.Path("DATA/SalineRules.IRR"));
    EXPECT_EQ(IrrigationMode, 2);
    for (const rep_IrriGenerationRule& rule : LoadIrrigationRules(folder.Path("DATA/SalineRules.IRR"), 0.0))
        EXPECT_DOUBLE_EQ(rule.ECw, 2.0);

    int firstDay = 0;
    std::vector<rep_GwtObservation> observations;
    LoadGwtObservations(folder.Path("DATA/Shallow.GWT"), firstDay, observations);
    EXPECT_EQ(firstDay, DateToDayNumber(1, 1, example::FirstYear));
    ASSERT_FALSE(observations.empty());
    EXPECT_GE(observations.back().Day, DateToDayNumber(31, 12, example::LastYear) - firstDay + 1);
    for (const rep_GwtObservation& o : observations) {
        EXPECT_GE(o.Depth, 1.0);
        EXPECT_LE(o.Depth, 2.0);
    }
}

TEST_F(ShippedData, EveryRunOfTheProjectLoadsWithItsYearAndFiles) {
    const std::string project = folder.Path(std::string("DATA/") + example::ExampleProject);
    ASSERT_EQ(CountProjectRuns(project), 3);
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const int year = 1991 + run;
        bool allPresent = false;
        std::array<bool, ProjectFileEntries> present{};
        CheckProjectRunFiles(project, run, allPresent, present);
        EXPECT_TRUE(allPresent);

        ASSERT_NO_THROW(LoadProjectRun(project, run));
        EXPECT_EQ(Simulation.FirstSimDay, DateToDayNumber(1, 1, year));
        EXPECT_EQ(Simulation.LastSimDay, DateToDayNumber(31, 12, year));
        EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(1, 5, year));
        EXPECT_EQ(ClimFileFull, folder.Path("DATA/Wageningen.CLI"));
        EXPECT_EQ(CO2FileFull, folder.Path("SIMUL/MaunaLoa.CO2"));
        EXPECT_EQ(ClimRecord.PeriodStartDayNumber, DateToDayNumber(1, 1, example::FirstYear));
        EXPECT_EQ(IrrigationMode, 2);
        EXPECT_GE(GroundWaterDepth, 100);
        EXPECT_LE(GroundWaterDepth, 200);
        EXPECT_EQ(SWCIniFile, run == 1 ? std::string(NoFileName) : std::string(KeepSWCName));
    }
    bool anyKeep = false;
    double maxRoot = 0.0;
    CheckKeepSWCRuns(project, 3, anyKeep, maxRoot);
    EXPECT_TRUE(anyKeep);
    EXPECT_GT(maxRoot, 0.0);
}

} // namespace

namespace {

// The README tells a user which settings files SIMUL holds; a file it names must be there under that very
// name, which a user types into a file manager or a shell that tells the letter cases apart.
TEST(ShippedSettings, TheReadmeNamesEverySettingsFileAsItShips) {
    const std::string readme = test::ReadBytes(Resources + "../README.md");
    const size_t row = readme.find("| `SIMUL` |");
    ASSERT_NE(row, std::string::npos);
    const std::string line = readme.substr(row, readme.find('\n', row) - row);
    int named = 0;
    for (size_t open = line.find('`', 10); open != std::string::npos; open = line.find('`', open + 1)) {
        const size_t close = line.find('`', open + 1);
        ASSERT_NE(close, std::string::npos);
        const std::string name = line.substr(open + 1, close - open - 1);
        open = close;
        if (name.find('.') == std::string::npos) continue;
        ++named;
        EXPECT_TRUE(std::filesystem::is_regular_file(Resources + "SIMUL/" + name)) << name;
    }
    EXPECT_GE(named, 7);
}

} // namespace
