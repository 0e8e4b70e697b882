#include "engine/ClimateWorkFiles.h"

#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "support/DataFiles.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

class ClimateWorkFiles : public testing::Test {
protected:
    void SetUp() override {
        ProgramSettings.GDDMethod = 1;
        ProgramSettings.DefaultTmin = 12.0;
        ProgramSettings.DefaultTmax = 28.0;
        Crop.Tbase = 10.0;
        Crop.Tupper = 30.0;
        for (std::string* name :
             {&EToFile, &EToFileFull, &RainFile, &RainFileFull, &TemperatureFile, &TemperatureFileFull})
            *name = NoFileName;
    }
    void TearDown() override { CloseClimateDataFiles(); }

    // A series file in DATA with its header (kind code 1 daily, 2 10-daily, 3 monthly) read back into
    // the series record as a run finds it.
    void Series(const std::string& name, int kindCode, int day, int month, int year,
                const std::vector<std::string>& records, std::string& file, std::string& full,
                rep_clim& record) {
        folder_.Write("DATA/" + name,
                      test::SeriesText("series " + name, kindCode, day, month, year, records));
        file = name;
        full = folder_.Path("DATA/" + name);
        std::string description;
        LoadClimateHeader(full, description, record);
    }
    void ETo(int kindCode, int day, int month, int year, const std::vector<double>& values) {
        Series("Test.ETo", kindCode, day, month, year, Texts(values), EToFile, EToFileFull, EToRecord);
    }
    void Rain(int kindCode, int day, int month, int year, const std::vector<double>& values) {
        Series("Test.PLU", kindCode, day, month, year, Texts(values), RainFile, RainFileFull, RainRecord);
    }
    void Temperature(int kindCode, int day, int month, int year, const std::vector<double>& Tmin,
                     const std::vector<double>& Tmax) {
        std::vector<std::string> lines;
        for (size_t i = 0; i < Tmin.size(); ++i)
            lines.push_back(rt::FormatReal(Tmin[i], 10, 2) + rt::FormatReal(Tmax[i], 10, 2));
        Series("Test.Tnx", kindCode, day, month, year, lines, TemperatureFile, TemperatureFileFull,
               TemperatureRecord);
    }
    static std::vector<std::string> Texts(const std::vector<double>& values) {
        std::vector<std::string> lines;
        for (double v : values)
            lines.push_back(rt::FormatReal(v, 10, 2));
        return lines;
    }

    void Period(int first, int last) {
        Simulation.FirstSimDay = first;
        Simulation.LastSimDay = last;
    }

    // The numbers of a work file, one vector per line.
    std::vector<std::vector<double>> WorkFile(const std::string& name) const {
        std::vector<std::vector<double>> lines;
        const std::string text = folder_.Read("SIMUL/" + name);
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(rt::ScanReals(std::string_view(text).substr(start, end - start)));
            start = end + 2;
        }
        return lines;
    }
    // Mean of column `col` over the lines first..last (0-based, inclusive).
    static double Mean(const std::vector<std::vector<double>>& lines, size_t first, size_t last,
                       int col = 0) {
        double sum = 0.0;
        for (size_t i = first; i <= last; ++i)
            sum += lines[i][col];
        return sum / static_cast<double>(last - first + 1);
    }

    test::ProgramFolder folder_;
};

TEST_F(ClimateWorkFiles, DailySeriesCoverExactlyTheSimulationPeriodAndAreReadDayByDay) {
    std::vector<double> eto, rain, tmin, tmax;
    for (int i = 0; i < 40; ++i) {
        eto.push_back(1.0 + 0.11 * i);
        rain.push_back(i % 3 == 0 ? 2.5 * i : 0.0);
        tmin.push_back(5.0 + 0.1 * i);
        tmax.push_back(20.0 + 0.2 * i);
    }
    ETo(1, 1, 1, 2014, eto);
    Rain(1, 1, 1, 2014, rain);
    Temperature(1, 1, 1, 2014, tmin, tmax);
    const int first = DateToDayNumber(5, 1, 2014);
    const int last = DateToDayNumber(20, 1, 2014);
    Period(first, last);

    const rep_ClimateInputs inputs = WriteClimateDataFiles(first, last);
    EXPECT_EQ(inputs.EditEToEnabled, false);
    EXPECT_EQ(inputs.EditRainEnabled, false);
    EXPECT_TRUE(inputs.AllSeriesFound);

    const std::string etoText = folder_.Read("SIMUL/EToData.SIM");
    EXPECT_EQ(etoText.substr(0, 12), rt::FormatReal(eto[4], 10, 4) + "\r\n");
    EXPECT_EQ(folder_.Read("SIMUL/TempData.SIM").substr(0, 22),
              rt::FormatReal(tmin[4], 10, 4) + rt::FormatReal(tmax[4], 10, 4) + "\r\n");
    const auto etoLines = WorkFile("EToData.SIM");
    const auto rainLines = WorkFile("RainData.SIM");
    const auto tempLines = WorkFile("TempData.SIM");
    ASSERT_EQ(etoLines.size(), 16u);
    ASSERT_EQ(rainLines.size(), 16u);
    ASSERT_EQ(tempLines.size(), 16u);
    for (size_t k = 0; k < 16; ++k) {
        EXPECT_NEAR(etoLines[k][0], eto[4 + k], 1e-9) << k;
        EXPECT_NEAR(rainLines[k][0], rain[4 + k], 1e-9) << k;
        EXPECT_NEAR(tempLines[k][0], tmin[4 + k], 1e-9) << k;
        EXPECT_NEAR(tempLines[k][1], tmax[4 + k], 1e-9) << k;
    }

    // Opened on the first day, the next read gives the second day.
    OpenClimateDataFiles(first);
    EXPECT_NEAR(DayETo, eto[4], 1e-9);
    EXPECT_NEAR(DayTmax, tmax[4], 1e-9);
    ReadClimateOfDay();
    EXPECT_NEAR(DayETo, eto[5], 1e-9);
    EXPECT_NEAR(DayRain, rain[5], 1e-9);
    EXPECT_NEAR(DayTmin, tmin[5], 1e-9);

    // Opened later in the period (a shifted crop calendar), the files are positioned on that day.
    CloseClimateDataFiles();
    OpenClimateDataFiles(first + 6);
    EXPECT_NEAR(DayETo, eto[10], 1e-9);
    EXPECT_NEAR(DayRain, rain[10], 1e-9);
    EXPECT_NEAR(DayTmin, tmin[10], 1e-9);
    for (int d = first + 7; d <= last; ++d)
        ReadClimateOfDay();
    EXPECT_NEAR(DayETo, eto[19], 1e-9);
    EXPECT_NEAR(DayTmax, tmax[19], 1e-9);
    // Past the last day of the period there is no line: a clear error naming the work file.
    try {
        ReadClimateOfDay();
        FAIL() << "reading past the period";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.FileName(), HasSubstr("EToData.SIM"));
        EXPECT_EQ(e.Line(), 17);
    }
}

TEST_F(ClimateWorkFiles, DailySeriesEndingBeforeThePeriodIsRefusedNotReadAgain) {
    // Records from 10 January 2014 to 14 January: a period that outlasts them must not take the days of
    // other dates. Blank lines after the records are no records.
    Series("Test.ETo", 1, 10, 1, 2014, {"1.0", "2.0", "3.0", "4.0", "5.0", "", ""}, EToFile, EToFileFull,
           EToRecord);
    const int first = DateToDayNumber(10, 1, 2014);
    Period(first, first + 11);
    try {
        WriteClimateDataFiles(first, first + 11);
        FAIL() << "a series shorter than the period was read again from its start";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Test.ETo"));
    }
    EXPECT_FALSE(folder_.Exists("SIMUL/EToData.SIM")) << "a half-written work file was left";
    // The same series over its own days is read as it is.
    Period(first, first + 4);
    WriteClimateDataFiles(first, first + 4);
    const auto lines = WorkFile("EToData.SIM");
    ASSERT_EQ(lines.size(), 5u);
    for (size_t k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(lines[k][0], 1.0 + static_cast<double>(k));
}

TEST_F(ClimateWorkFiles, TenDailySeriesKeepTheMeanOfEveryDecade) {
    // January to March 2014: decades of 10, 10, 11 / 10, 10, 8 / 10, 10, 11 days.
    const std::vector<double> eto = {2.0, 2.6, 3.1, 3.3, 3.9, 4.4, 4.2, 5.0, 5.5};
    const std::vector<double> rain = {10.0, 0.0, 35.0, 12.0, 8.0, 0.0, 22.0, 40.0, 5.0};
    const std::vector<double> tmin = {2.0, 3.0, 3.5, 4.5, 5.0, 6.5, 7.0, 8.5, 9.0};
    const std::vector<double> tmax = {12.0, 13.0, 14.5, 15.0, 16.5, 18.0, 18.5, 20.0, 21.5};
    ETo(2, 1, 1, 2014, eto);
    Rain(2, 1, 1, 2014, rain);
    Temperature(2, 1, 1, 2014, tmin, tmax);
    const int first = DateToDayNumber(1, 1, 2014);
    const int last = DateToDayNumber(31, 3, 2014);
    Period(first, last);
    WriteClimateDataFiles(first, last);
    const auto e = WorkFile("EToData.SIM");
    const auto r = WorkFile("RainData.SIM");
    const auto t = WorkFile("TempData.SIM");
    ASSERT_EQ(e.size(), 90u);
    const std::vector<int> lengths = {10, 10, 11, 10, 10, 8, 10, 10, 11};
    size_t start = 0;
    for (size_t k = 0; k < lengths.size(); ++k) {
        const size_t end = start + lengths[k] - 1;
        EXPECT_NEAR(Mean(e, start, end), eto[k], 1e-4) << "decade " << k;
        EXPECT_NEAR(Mean(r, start, end) * lengths[k], rain[k], 1e-3) << "decade " << k;
        EXPECT_NEAR(Mean(t, start, end, 0), tmin[k], 1e-4) << "decade " << k;
        EXPECT_NEAR(Mean(t, start, end, 1), tmax[k], 1e-4) << "decade " << k;
        start = end + 1;
    }
}

TEST_F(ClimateWorkFiles, MonthlySeriesKeepTheMeanOfEveryMonth) {
    const std::vector<double> eto = {1.5, 2.2, 3.4, 4.6, 5.1, 5.8};
    const std::vector<double> rain = {60.0, 45.0, 80.0, 20.0, 0.0, 35.0};
    const std::vector<double> tmin = {-2.0, 0.5, 4.0, 8.0, 12.0, 15.0};
    const std::vector<double> tmax = {6.0, 9.0, 14.0, 18.0, 23.0, 27.0};
    ETo(3, 1, 1, 2014, eto);
    Rain(3, 1, 1, 2014, rain);
    Temperature(3, 1, 1, 2014, tmin, tmax);
    const int first = DateToDayNumber(1, 2, 2014);
    const int last = DateToDayNumber(31, 5, 2014);
    Period(first, last);
    WriteClimateDataFiles(first, last);
    const auto e = WorkFile("EToData.SIM");
    const auto r = WorkFile("RainData.SIM");
    const auto t = WorkFile("TempData.SIM");
    const std::vector<int> lengths = {28, 31, 30, 31};
    ASSERT_EQ(e.size(), 120u);
    size_t start = 0;
    for (size_t m = 0; m < lengths.size(); ++m) {
        const size_t end = start + lengths[m] - 1;
        // The monthly curve runs through 30-day sums: months of 28 or 31 days keep their mean within a
        // few percent, 30-day months exactly.
        const double tolerance = lengths[m] == 30 ? 1e-3 : 0.04;
        EXPECT_NEAR(Mean(e, start, end), eto[m + 1], tolerance * eto[m + 1]) << "month " << m;
        EXPECT_NEAR(Mean(t, start, end, 0), tmin[m + 1], 0.3) << "month " << m;
        EXPECT_NEAR(Mean(t, start, end, 1), tmax[m + 1], 0.3) << "month " << m;
        EXPECT_NEAR(Mean(r, start, end) * lengths[m], rain[m + 1], 1e-3 + 0.01 * rain[m + 1])
            << "month " << m;
        start = end + 1;
    }
    // The last day of a month and the first of the next come from different tables.
    OpenClimateDataFiles(first);
    for (int d = first + 1; d <= DateToDayNumber(1, 3, 2014); ++d)
        ReadClimateOfDay();
    EXPECT_NEAR(DayETo, e[28][0], 1e-9);
}

TEST_F(ClimateWorkFiles, SeriesOfAnyYearRunOverTheYearEnd) {
    // A daily series of 1901 (not linked to a year): the day of the year / 20 as value, within the ETo an
    // editor takes.
    std::vector<double> days;
    for (int i = 1; i <= 365; ++i)
        days.push_back(i / 20.0);
    ETo(1, 1, 1, 1901, days);
    // A 10-daily rain series of 1901, totals 1..36 mm.
    std::vector<double> totals;
    for (int i = 1; i <= 36; ++i)
        totals.push_back(i);
    Rain(2, 1, 1, 1901, totals);
    const int first = DateToDayNumber(20, 12, 1901);
    const int last = DateToDayNumber(15, 1, 1902);
    Period(first, last);
    WriteClimateDataFiles(first, last);
    const auto e = WorkFile("EToData.SIM");
    const auto r = WorkFile("RainData.SIM");
    ASSERT_EQ(e.size(), 27u);
    EXPECT_DOUBLE_EQ(e[0][0], 354 / 20.0);
    EXPECT_DOUBLE_EQ(e[11][0], 365 / 20.0);
    EXPECT_DOUBLE_EQ(e[12][0], 1 / 20.0);
    EXPECT_DOUBLE_EQ(e[26][0], 15 / 20.0);
    // 20 December is in the second decade (total 35), then 11 days of the third (36), then the first
    // decade of January (1) and the first days of the second (2).
    EXPECT_NEAR(r[0][0], 3.5, 1e-4);
    EXPECT_NEAR(Mean(r, 1, 11) * 11, 36.0, 1e-3);
    EXPECT_NEAR(Mean(r, 12, 21) * 10, 1.0, 1e-3);
    EXPECT_NEAR(r[22][0], 0.2, 1e-4);
}

TEST_F(ClimateWorkFiles, TypedEToAndRainAndDefaultTemperaturesStandInForMissingSeries) {
    std::vector<double> tmin(20, 4.0), tmax(20, 18.0);
    Temperature(1, 1, 3, 2014, tmin, tmax);
    const int first = DateToDayNumber(1, 3, 2014);
    Period(first, first + 9);
    folder_.Write("SIMUL/EToData.SIM", "9.9\n"); // left over from another run: not touched or read

    const rep_ClimateInputs inputs = WriteClimateDataFiles(first, first + 9);
    EXPECT_EQ(inputs.EditEToEnabled, true);
    EXPECT_EQ(inputs.EditRainEnabled, true);
    EXPECT_FALSE(folder_.Exists("SIMUL/RainData.SIM"));
    EXPECT_TRUE(folder_.Exists("SIMUL/TempData.SIM"));

    DayETo = 0.0;
    OpenClimateDataFiles(first);
    EXPECT_EQ(DayETo, 0.0);
    ReadTypedEToAndRain(" 4.5 ", "12.0");
    EXPECT_EQ(DayETo, 4.5);
    EXPECT_EQ(DayRain, 12.0);
    ReadClimateOfDay();
    EXPECT_EQ(DayETo, 4.5);
    EXPECT_EQ(DayTmax, 18.0);
    EXPECT_THROW(ReadTypedEToAndRain("4,5", "0"), rt::ConvertError);

    // Without a temperature series every day has the default temperatures.
    TemperatureFile = NoFileName;
    WriteClimateDataFiles(first, first + 9);
    OpenClimateDataFiles(first);
    EXPECT_EQ(DayTmin, 12.0);
    EXPECT_EQ(DayTmax, 28.0);
    DayTmin = 0.0;
    ReadClimateOfDay();
    EXPECT_EQ(DayTmin, 12.0);
}

TEST_F(ClimateWorkFiles, MissingSeriesIsReportedAndStopsTheRunButTheOtherKindsAreWritten) {
    ETo(1, 1, 1, 2014, std::vector<double>(30, 3.0));
    Rain(1, 1, 1, 2014, std::vector<double>(30, 1.0));
    folder_.Remove("DATA/Test.PLU");
    folder_.Write("SIMUL/RainData.SIM", "  777.0000\r\n"); // of an earlier run
    const int first = DateToDayNumber(1, 1, 2014);
    Period(first, first + 9);

    const rep_ClimateInputs inputs = WriteClimateDataFiles(first, first + 9);
    EXPECT_THAT(inputs.Messages, testing::ElementsAre(MissingClimateSeriesText()));
    EXPECT_EQ(MissingClimateSeriesText(), "ERROR:\rCANNOT find Climatic File");
    EXPECT_FALSE(inputs.AllSeriesFound);
    EXPECT_EQ(inputs.EditEToEnabled, false);
    EXPECT_FALSE(inputs.EditRainEnabled.has_value());
    EXPECT_TRUE(folder_.Exists("SIMUL/EToData.SIM"));
    EXPECT_FALSE(folder_.Exists("SIMUL/RainData.SIM"));

    // The run cannot start; should the day be read anyway, no stale rain is taken.
    DayRain = 0.0;
    OpenClimateDataFiles(first);
    EXPECT_EQ(DayETo, 3.0);
    EXPECT_EQ(DayRain, 0.0);
    EXPECT_THROW(ReadClimateOfDay(), rt::InOutError);
}

TEST_F(ClimateWorkFiles, MalformedSeriesNamesFileAndLineAndLeavesNoWorkFile) {
    Temperature(1, 1, 1, 2014, {5.0, 6.0, 7.0}, {15.0, 16.0, 17.0});
    std::string text = folder_.Read("DATA/Test.Tnx");
    folder_.Write("DATA/Test.Tnx", text.replace(text.find("16.00"), 5, "16,00"));
    const int first = DateToDayNumber(1, 1, 2014);
    Period(first, first + 2);
    try {
        WriteClimateDataFiles(first, first + 2);
        FAIL() << "malformed series accepted";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.FileName(), HasSubstr("Test.Tnx"));
        EXPECT_EQ(e.Line(), 10);
    }
    EXPECT_FALSE(folder_.Exists("SIMUL/TempData.SIM"));

    // A line with one temperature is as malformed as one with text.
    folder_.Write("DATA/Test.Tnx", text.replace(text.find("16,00"), 5, "     "));
    try {
        WriteClimateDataFiles(first, first + 2);
        FAIL() << "a line without its maximum accepted";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 10);
    }
}

TEST_F(ClimateWorkFiles, DegreeDaysOfACropThatStartedBeforeTheRun) {
    Crop.FirstCropDay = DateToDayNumber(1, 4, 2014);
    const int current = Crop.FirstCropDay + 10;
    const double G = DailyGrowingDegrees(1, 10.0, 30.0, 12.0, 28.0); // 10 per day
    ASSERT_DOUBLE_EQ(G, 10.0);
    double atDay = -1.0, beforeDay = -1.0;

    // No temperature series: the default degrees for every day, today included.
    EXPECT_TRUE(SumGDDToStartDay(current, atDay, beforeDay));
    EXPECT_DOUBLE_EQ(atDay, 11 * G);
    EXPECT_DOUBLE_EQ(beforeDay, 10 * G);

    // A daily series from 25 March: records before the crop's first day are passed over.
    std::vector<double> tmin, tmax;
    double expected = 0.0, last = 0.0;
    for (int i = 0; i < 30; ++i) {
        tmin.push_back(8.0 + i * 0.5);
        tmax.push_back(20.0 + i * 0.3);
        const int day = DateToDayNumber(25, 3, 2014) + i;
        if (day >= Crop.FirstCropDay && day <= current) {
            last = DailyGrowingDegrees(1, 10.0, 30.0, tmin.back(), tmax.back());
            expected += last;
        }
    }
    Temperature(1, 25, 3, 2014, tmin, tmax);
    EXPECT_TRUE(SumGDDToStartDay(current, atDay, beforeDay));
    EXPECT_NEAR(atDay, expected, 1e-9);
    EXPECT_NEAR(beforeDay, expected - last, 1e-9);
    EXPECT_NEAR(DayTmin, tmin[17], 1e-9); // 11 April

    // A named series that is missing: nothing summed, the run stopped (the caller shows the message).
    folder_.Remove("DATA/Test.Tnx");
    DayTmin = 12.0;
    DayTmax = 28.0;
    EXPECT_FALSE(SumGDDToStartDay(current, atDay, beforeDay));
    EXPECT_EQ(atDay, 0.0);
    EXPECT_EQ(beforeDay, -G);
}

TEST_F(ClimateWorkFiles, CO2OfTheRunCoversThePartOfThePeriodWithTheCrop) {
    Period(DateToDayNumber(1, 1, 1901), DateToDayNumber(31, 12, 1901));
    Crop.FirstCropDay = DateToDayNumber(1, 4, 1901);
    Crop.LastCropDay = DateToDayNumber(31, 8, 1901);
    RunCO2 = 0.0;
    SetRunCO2();
    EXPECT_DOUBLE_EQ(RunCO2, 369.41);

    // On a station's climate, the crop starts before and ends after the simulation period: the period's
    // years count.
    ClimDataSetName = "Station.CLI";
    ClimRecord.PeriodStartYear = 1995;
    Period(DateToDayNumber(1, 1, 1995), DateToDayNumber(31, 12, 1996));
    Crop.FirstCropDay = DateToDayNumber(1, 6, 1980);
    Crop.LastCropDay = DateToDayNumber(1, 6, 2015);
    SetRunCO2();
    EXPECT_DOUBLE_EQ(RunCO2, MeanCO2OfPeriod(Simulation.FirstSimDay, Simulation.LastSimDay));
    EXPECT_NE(RunCO2, MeanCO2OfPeriod(Crop.FirstCropDay, Crop.LastCropDay));
}

} // namespace
