// The records of a climate series mean one thing to every part of the program that reads them: a blank
// line among the records is refused, naming the file and the line, by each of them; blank lines after the
// last record are no records to any of them.
#include "calendar/OnsetProcessing.h"
#include "climate/ClimateSeriesFiles.h"
#include "climate/windows/GraphClim.h"
#include "core/ClimProcessing.h"
#include "core/ClimateFile.h"
#include "core/ClimateTotals.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/CropPlots.h"
#include "engine/ClimateWorkFiles.h"
#include "runtime/InOutError.h"
#include "support/DataFiles.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A daily series from 1 January 2001 whose four records are read as rain, ETo or temperatures (a rain or
// ETo record is the leading number of its line). `gap` puts a blank line after the first record (line 10).
std::string SeriesText(int kindCode, bool gap) {
    std::vector<std::string> records = {
        "       5.0      15.0",
        "       6.0      16.0",
        "       7.0      17.0",
        "       8.0      18.0",
        "",
        "   "}; // blank lines after the last record, as an editor may leave them
    if (gap) records.insert(records.begin() + 1, "");
    return test::SeriesText("a series", kindCode, 1, 1, 2001, records);
}

struct Caller {
    const char* name;
    std::function<void(const std::string& file)> read;
};

class SeriesRecords : public testing::Test {
protected:
    void SetUp() override {
        ProgramSettings.GDDMethod = 1;
        folder_.Write("DATA/Even.Tnx", SeriesText(1, false));
        folder_.Write("DATA/Gap.Tnx", SeriesText(1, true));
        folder_.Write("DATA/Even10.Tnx", SeriesText(2, false));
        folder_.Write("DATA/Gap10.Tnx", SeriesText(2, true));
        // Every series of the climate is the file, as its header gives it without the blank line.
        std::string description;
        LoadClimateHeader(DataPath + "Even.Tnx", description, TemperatureRecord);
        RainRecord = EToRecord = TemperatureRecord;
        ClimDataSetName = "EToRainTempFile";
    }

    // Makes `file` the current rain, ETo and temperature series (10-daily when `decades`).
    void Use(const std::string& file, bool decades = false) {
        if (decades) {
            std::string description;
            LoadClimateHeader(DataPath + "Even10.Tnx", description, TemperatureRecord);
            RainRecord = EToRecord = TemperatureRecord;
        }
        TemperatureFile = RainFile = EToFile = file;
        TemperatureFileFull = RainFileFull = EToFileFull = DataPath + file;
    }

    test::ProgramFolder folder_;
};

const int Jan1 = DateToDayNumber(1, 1, 2001);

// What each part of the program does with the current series.
const Caller Callers[] = {
    {"the header's count of the records",
     [](const std::string& f) {
         std::string description;
         rep_clim record;
         LoadClimateHeader(f, description, record);
         EXPECT_EQ(record.RecordCount, 4);
     }},
    {"the rain and ETo editor",
     [](const std::string& f) { EXPECT_EQ(LoadClimSeriesValues(f, ClimSeries::Rain).size(), 4u); }},
    {"the temperature editor",
     [](const std::string& f) { EXPECT_EQ(LoadTemperatureSeriesValues(f).size(), 4u); }},
    {"the rain and ETo chart",
     [](const std::string& f) {
         ui::Image image(nullptr, "Plot");
         image.SetBounds(0, 0, 100, 50);
         double axis = AutomaticClimAxis;
         PlotRainEToData(f, image, true, false, axis);
     }},
    {"the temperature chart",
     [](const std::string& f) {
         ui::Image image(nullptr, "Plot");
         image.SetBounds(0, 0, 100, 50);
         PlotTemperatureData(f, image, false);
     }},
    {"the crop's degree-day chart",
     [](const std::string&) {
         ui::Image image(nullptr, "Chart");
         image.SetBounds(0, 0, 100, 50);
         double top = 0.0;
         PlotGDDRangeByFile(image, {.FirstDay = Jan1 + 2, .LastDay = Jan1 + 3, .NoTemperatureFile = false},
                            {.Tbase = 0.0, .Tupper = 30.0, .TminDefault = 5.0, .TmaxDefault = 15.0}, top);
     }},
    {"the year totals",
     [](const std::string&) {
         ClimDataKind = 2;
         EXPECT_EQ(ClimateYearTotals(true, false).Years.size(), 1u);
     }},
    {"the onset search",
     [](const std::string&) {
         rep_Onset window;
         window.OnsetGenerated = true;
         window.AirTCriterion = 0; // minimum temperature above a threshold
         window.WindowFirstDay = Jan1;
         window.WindowLastDay = Jan1 + 3;
         window.WindowLength = 4;
         rep_OnsetCriteria values;
         values.Tmin = 7.5;
         values.TminDays = 1;
         int day = 0;
         std::string message;
         OnsetDate(11, 1, values, window, 0.0, 30.0, day, message);
         EXPECT_EQ(day, Jan1 + 3);
     }},
    {"the degree-days of a crop",
     [](const std::string&) { EXPECT_EQ(SumGDDOverDays(3, Jan1, 0.0, 30.0, 5.0, 15.0), 10 + 11 + 12); }},
    {"the run's climate",
     [](const std::string&) {
         const rep_ClimateInputs written = WriteClimateDataFiles(Jan1, Jan1 + 3);
         CloseClimateDataFiles();
         EXPECT_TRUE(written.AllSeriesFound);
     }},
};

TEST_F(SeriesRecords, EveryReaderRefusesABlankLineAmongTheRecordsAndNamesIt) {
    for (const Caller& c : Callers) {
        SCOPED_TRACE(c.name);
        Use("Even.Tnx");
        c.read(DataPath + "Even.Tnx"); // the blank lines after the last record are no records
        Use("Gap.Tnx");
        try {
            c.read(DataPath + "Gap.Tnx");
            ADD_FAILURE() << "the series was read";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), DataPath + "Gap.Tnx");
            EXPECT_EQ(e.Line(), 10);
        }
    }
}

// A 10-day series is spread over its days from its records, read by the same reader.
TEST_F(SeriesRecords, TheSpreadingOfTenDayRecordsRefusesABlankLineToo) {
    rep_SimulationEventsDbl tmin{}, tmax{};
    Use("Even10.Tnx", true);
    SpreadDecadeTemperature(DateToDayNumber(15, 1, 2001), tmin, tmax);
    EXPECT_EQ(tmin[0].DayNr, DateToDayNumber(11, 1, 2001));
    Use("Gap10.Tnx", true);
    try {
        SpreadDecadeTemperature(DateToDayNumber(15, 1, 2001), tmin, tmax);
        ADD_FAILURE() << "the series was read";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.FileName(), DataPath + "Gap10.Tnx");
        EXPECT_EQ(e.Line(), 10);
    }
}

} // namespace
