// The files of aggregated climate data written from plain choices: a file asked for alone, the notes on
// incomplete years, the table of yearly values, and an export that fails on its way.
#include "climate/AggregatedClimateFiles.h"

#include "core/ClimateFile.h"
#include "core/Global.h"
#include "runtime/Clock.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "support/DataFiles.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rain of 1 mm a day from 1 July 2001 to 30 June 2002 as the rain of the climate: half of each year.
void UseHalfYearsOfRain(test::ProgramFolder& folder) {
    folder.Write("DATA/Half.PLU", test::DailySeries("Rain", 2001, {"1.0"}, 365, 7));
    ClimFile = "Half.CLI";
    CropFile = "Maize.CRO";
    Crop.Tbase = 10.0;
    Crop.Tupper = 30.0;
    RainFile = "Half.PLU";
    RainFileFull = folder.Path("DATA/Half.PLU");
    LoadClimateHeader(RainFileFull, RainDescription, RainRecord);
    CompleteClimRecord(RainRecord);
}

} // namespace

// A file asked for alone is the only one written; years cut by the ends of the series are noted, and
// each month is the mean of the year that has it.
TEST(AggregatedClimateFiles, EachFileIsWrittenOnlyWhenAskedFor) {
    const std::string tail =
        "(Climate file: Half.CLI;  Crop file: Maize.CRO;  Tbase: 10.0°C and Tupper: 30.0°C)";
    struct Case {
        bool monthly;
        std::vector<std::string> lines;
    } cases[] = {
        {true,
         {"Mean monthly data " + tail, "", "",
          "Month       1         2         3         4         5         6         7         8         9     "
          "   "
          "10        11        12     Years     Unit",
          "Rain      31.0      28.0      31.0      30.0      31.0      30.0      31.0      31.0      30.0    "
          "  "
          "31.0      30.0      31.0       2     mm/month"}},
        {false,
         {"Yearly totals " + tail, "", "",
          "Rainfall expressed in mm/year - (Rainfall file: Half.PLU): incomplete first and last year", "",
          "Year     Rain", "2001     184.0", "2002     181.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monthly ? "monthly" : "yearly");
        test::ProgramFolder folder;
        UseHalfYearsOfRain(folder);
        AggregatedClimateExport e;
        (c.monthly ? e.MonthlyFile : e.YearlyFile) = folder.Path("OUTP/Half.OUT");
        (c.monthly ? e.MonthlySeries : e.YearlySeries) = {AggregatedSeries::Rain};
        ExportAggregatedClimate(e);

        const std::string text = folder.Read("OUTP/Half.OUT");
        std::vector<std::string> expected = c.lines;
        const std::vector<std::string> written = test::SplitCrLf(text);
        ASSERT_GE(written.size(), 2u);
        EXPECT_THAT(written[1],
                    testing::StartsWith("Selvanor 6.0 (March 2017) - Output created on (date) : " +
                                        rt::CurrentDateText() + "   at (time) : "));
        expected[1] = written[1];
        EXPECT_EQ(text, test::JoinCrLf(expected));
        EXPECT_EQ(rt::ListFiles(folder.Path("OUTP/"), "*"), std::vector<std::string>{"Half.OUT"});
        EXPECT_EQ(rt::ListFiles(folder.Path("SIMUL/"), "*.OUT"), std::vector<std::string>{});
        EXPECT_EQ(rt::ListFiles(folder.Path("SIMUL/"), "*.SIM"), std::vector<std::string>{});
        EXPECT_EQ(ClimDataKind, 1);
    }
}

// Files exported into SIMUL under the names the export works with there are kept, not erased with its
// work files.
TEST(AggregatedClimateFiles, FilesExportedIntoTheWorkFolderUnderItsWorkNamesAreKept) {
    test::ProgramFolder folder;
    UseHalfYearsOfRain(folder);
    AggregatedClimateExport e;
    e.MonthlyFile = SimulPath + "MeanMonthly.OUT";
    e.MonthlySeries = {AggregatedSeries::Rain};
    e.YearlyFile = SimulPath + "YearlyTotals.OUT";
    e.YearlySeries = {AggregatedSeries::Rain};
    ExportAggregatedClimate(e);
    EXPECT_THAT(folder.Read("SIMUL/MeanMonthly.OUT"), testing::StartsWith("Mean monthly data "));
    EXPECT_THAT(folder.Read("SIMUL/YearlyTotals.OUT"), testing::StartsWith("Yearly totals "));
}

// A series that cannot be read stops the export: the file it was going into keeps what it held, and no work
// file is left behind.
TEST(AggregatedClimateFiles, UnreadableSeriesLeavesTheEarlierFileAndNoWorkFiles) {
    test::ProgramFolder folder;
    UseHalfYearsOfRain(folder);
    folder.Write("DATA/Half.PLU", test::SeriesText("Rain", 1, 1, 7, 2001, {"1.0", "wet"}));
    folder.Write("OUTP/Half.OUT", "an earlier export\n");
    const std::string earlier = folder.Read("OUTP/Half.OUT");
    for (bool monthly : {true, false}) {
        SCOPED_TRACE(monthly ? "monthly" : "yearly");
        AggregatedClimateExport e;
        (monthly ? e.MonthlyFile : e.YearlyFile) = folder.Path("OUTP/Half.OUT");
        (monthly ? e.MonthlySeries : e.YearlySeries) = {AggregatedSeries::Rain};
        try {
            ExportAggregatedClimate(e);
            ADD_FAILURE() << "no error";
        } catch (const rt::InOutError& error) {
            EXPECT_EQ(error.FileName(), RainFileFull);
        }
        EXPECT_EQ(folder.Read("OUTP/Half.OUT"), earlier);
        EXPECT_FALSE(folder.Exists("SIMUL/TotalRain.OUT"));
    }
}

TEST(AggregatedClimateFiles, SeriesLinkedAndNotLinkedToAYearShareOneTable) {
    test::ProgramFolder folder;
    folder.Write("SIMUL/TotalRain.OUT", "    1991     101.0\n    1992     102.0\n    1993     103.0\n");
    folder.Write("SIMUL/TotalETo.OUT", "    1901    1500.5\n");
    folder.Write("SIMUL/TotalTmp.OUT", "    1992       8.5      21.5\n    1993       9.0      22.0\n");
    folder.Write("OUTP/T.OUT", "notes\n");
    WriteAggregatedClimateFiles(folder.Path("OUTP/T.OUT"), {AggregatedSeries::Rain, AggregatedSeries::ETo,
                                                            AggregatedSeries::Temperature});
    EXPECT_EQ(folder.Read("OUTP/T.OUT"), "notes\r\n"
                                         "Year     Rain      ETo        Tmin      Tmax\r\n"
                                         "none              1500.5                    \r\n"
                                         "1991     101.0                              \r\n"
                                         "1992     102.0                 8.5      21.5\r\n"
                                         "1993     103.0                 9.0      22.0\r\n");

    // Years that go back would leave a line behind for ever.
    folder.Write("SIMUL/TotalRain.OUT", "    1995     101.0\n    1994     102.0\n");
    EXPECT_THROW(WriteAggregatedClimateFiles(folder.Path("OUTP/T.OUT"), {AggregatedSeries::Rain}),
                 rt::InOutError);
}

TEST(AggregatedClimateFiles, YearNotesTellCompleteIncompleteAndUnlinkedYears) {
    struct Case {
        int nrYears, firstYear;
        bool firstIncomplete, lastIncomplete;
        std::string note;
    } cases[] = {
        {10, 1991, false, false, "  10 complete years"},
        {10, 1991, true, false, "incomplete first year"}, // from 15 March 1991
        {10, 1991, false, true, "incomplete last year"},
        {10, 1991, true, true, "incomplete first and last year"},
        {1, 2003, false, false, "   1 complete years"},
        {1, 2003, true, false, "incomplete year"},
        {1, 1901, false, false, "undefined (complete) year"},
        {1, 1901, false, true, "undefined (incomplete) year"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YearStatusText(c.nrYears, c.firstYear, c.firstIncomplete, c.lastIncomplete), c.note)
            << c.nrYears << " " << c.firstYear << " " << c.firstIncomplete << c.lastIncomplete;
}
