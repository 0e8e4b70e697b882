// The records of a climate series mean one thing to every part of the program that reads them: a blank
// line among the records is refused, naming the file and the line, by each of them; blank lines after the
// last record are no records to any of them.
#include "climate/ClimateSeriesFiles.h"
#include "climate/windows/GraphClim.h"
#include "core/ClimProcessing.h"
#include "core/ClimateFile.h"
#include "core/ClimateTotals.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/OnsetProcessing.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/CropPlots.h"
#include "engine/ClimateWorkFiles.h"
#include "runtime/InOutError.h"
#include "support/DataFiles.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <sstream>
#include <string>

namespace {

// A daily series of temperatures from 1 January 2001, with four records; each reader of rain or ETo reads its
// twin of one column (see SeriesRecords::Use). `gap` puts a blank line after the first record (line 10).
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

    // Makes `file` the current temperature series and its twin of the same lines, each record's minimum
    // alone, the current rain and ETo series (10-daily when `decades`): a rain or ETo record holds one
    // number.
    void Use(const std::string& file, bool decades = false) {
        if (decades) {
            std::string description;
            LoadClimateHeader(DataPath + "Even10.Tnx", description, TemperatureRecord);
            RainRecord = EToRecord = TemperatureRecord;
        }
        std::istringstream lines(folder_.Read("DATA/" + file));
        std::string twin;
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const size_t first = line.find_first_not_of(' ');
            if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first])) &&
                test::Tokens(line).size() == 2)
                line.erase(line.find(' ', first));
            twin += line + "\r\n";
        }
        const std::string rain = TwinOf(file);
        folder_.Write("DATA/" + rain, twin);
        TemperatureFile = file;
        RainFile = EToFile = rain;
        TemperatureFileFull = DataPath + file;
        RainFileFull = EToFileFull = DataPath + rain;
    }
    static std::string TwinOf(const std::string& file) { return file.substr(0, file.rfind('.')) + ".PLU"; }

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
     [](const std::string&) { EXPECT_EQ(LoadClimSeriesValues(RainFileFull, ClimSeries::Rain).size(), 4u); }},
    {"the temperature editor",
     [](const std::string& f) { EXPECT_EQ(LoadTemperatureSeriesValues(f).size(), 4u); }},
    {"the rain and ETo chart",
     [](const std::string&) {
         ui::Image image(nullptr, "Plot");
         image.SetBounds(0, 0, 100, 50);
         double axis = AutomaticClimAxis;
         PlotRainEToData(RainFileFull, image, true, false, axis);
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
            EXPECT_THAT(e.FileName(), testing::AnyOf(DataPath + "Gap.Tnx", DataPath + "Gap.PLU"));
            EXPECT_EQ(e.Line(), 10);
        }
    }
}

// A series whose structure a hand edit changed is refused by every reader, naming the line to mend: a line
// of its heading removed, which would make the first record a header line and date every record a day
// late, and a kind of records no editor writes, which would read daily records as months.
struct EditedSeries {
    const char* edit;
    std::function<void(std::vector<std::string>&)> change; // on the lines of Even.Tnx, line 1 at index 0
    int line;
    const char* said;
    // The kind of records is read from the header only, by the header's reader, which every choice and
    // load of a series goes through before any record is read.
    bool headerOnly = false;
};

const char* const HeadingRemoved =
    "a record stands where the heading of the table belongs: the records start on line 9";

const EditedSeries EditedSeriesFiles[] = {
    {"the heading removed", [](std::vector<std::string>& l) { l.erase(l.begin() + 6); }, 8, HeadingRemoved},
    {"the ruler removed", [](std::vector<std::string>& l) { l.erase(l.begin() + 7); }, 8, HeadingRemoved},
    {"the empty line and the heading removed",
     [](std::vector<std::string>& l) { l.erase(l.begin() + 5, l.begin() + 7); }, 7, HeadingRemoved},
    {"the kind of records 4", [](std::vector<std::string>& l) { l[1] = "     4  : kind of records"; }, 2,
     "the kind of records 4 lies outside 1..3", true},
    {"the kind of records 0", [](std::vector<std::string>& l) { l[1] = "     0  : kind of records"; }, 2,
     "the kind of records 0 lies outside 1..3", true},
};

void PrintTo(const EditedSeries& e, std::ostream* os) {
    *os << e.edit;
}

std::string EditedText(const std::function<void(std::vector<std::string>&)>& change) {
    std::vector<std::string> lines;
    std::istringstream text(SeriesText(1, false));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    change(lines);
    std::string edited;
    for (const std::string& line : lines)
        edited += line + "\r\n";
    return edited;
}

std::string EditName(const char* edit) {
    std::string name;
    for (const char c : std::string(edit))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

class EditedSeriesFile : public SeriesRecords, public testing::WithParamInterface<EditedSeries> {};

TEST_P(EditedSeriesFile, IsRefusedByEveryReaderNamingTheLine) {
    folder_.Write("DATA/Edited.Tnx", EditedText(GetParam().change));
    for (const Caller& c : Callers) {
        if (GetParam().headerOnly && &c != &Callers[0]) continue;
        SCOPED_TRACE(c.name);
        Use("Edited.Tnx");
        try {
            c.read(DataPath + "Edited.Tnx");
            ADD_FAILURE() << "the series was read";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), testing::AnyOf(DataPath + "Edited.Tnx", DataPath + "Edited.PLU"));
            EXPECT_EQ(e.Line(), GetParam().line);
            EXPECT_THAT(e.What(), testing::StartsWith(GetParam().said));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SeriesRecords, EditedSeriesFile, testing::ValuesIn(EditedSeriesFiles),
                         [](const testing::TestParamInfo<EditedSeries>& info) {
                             return EditName(info.param.edit);
                         });

// Empty and note lines above the heading, added or removed by a hand edit, move the heading and its ruler
// but leave the records as they are: every reader finds them below the ruler, with the dates and values
// of the file as written.
struct MovedHeading {
    const char* edit;
    std::function<void(std::vector<std::string>&)> change;
};

const MovedHeading MovedHeadings[] = {
    {"the empty line above the heading removed", [](std::vector<std::string>& l) { l.erase(l.begin() + 5); }},
    {"an empty line added above the heading",
     [](std::vector<std::string>& l) { l.insert(l.begin() + 5, ""); }},
    {"a note and two empty lines added above the heading",
     [](std::vector<std::string>& l) {
         l.insert(l.begin() + 6, {"  station moved in 1998", "", "   "});
     }},
    {"the empty line replaced by a note",
     [](std::vector<std::string>& l) { l[5] = "  measured at the station's own screen"; }},
};

void PrintTo(const MovedHeading& e, std::ostream* os) {
    *os << e.edit;
}

class MovedSeriesHeading : public SeriesRecords, public testing::WithParamInterface<MovedHeading> {};

TEST_P(MovedSeriesHeading, IsReadAsTheFileWithoutTheEditByEveryReader) {
    folder_.Write("DATA/Edited.Tnx", EditedText(GetParam().change));
    for (const Caller& c : Callers) {
        SCOPED_TRACE(c.name);
        Use("Edited.Tnx");
        c.read(DataPath + "Edited.Tnx");
    }
    const std::vector<TemperatureRecordValues> values = LoadTemperatureSeriesValues(DataPath + "Edited.Tnx");
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values.front().Tmin, 5.0);
    EXPECT_EQ(values.back().Tmax, 18.0);
}

INSTANTIATE_TEST_SUITE_P(SeriesRecords, MovedSeriesHeading, testing::ValuesIn(MovedHeadings),
                         [](const testing::TestParamInfo<MovedHeading>& info) {
                             return EditName(info.param.edit);
                         });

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

// A record the series editors refuse, or a station's mark of a missing value, is refused by the reader of
// the records and by each part of the program that reads through it, naming the file, the line and the
// value; the editors' own limits are read.
TEST_F(SeriesRecords, EveryReaderRefusesARecordBeyondTheEditorsLimitsNamingItsValue) {
    struct Case {
        const char* file;
        const char* record;
        const char* said;
    } cases[] = {
        {"Bad.PLU", "     -50.0", "the rain (mm) -50 lies outside 0..9999"},
        {"Bad.PLU", "   10500.0", "the rain (mm) 10500 lies outside 0..9999"},
        {"Bad.PLU", "     -99.0", "the rain (mm) -99 marks a value that is missing"},
        {"Bad.PLU", "     -99.9", "the rain (mm) -99.9 marks a value that is missing"},
        {"Bad.PLU", "   -9999.0", "the rain (mm) -9999 marks a value that is missing"},
        {"Bad.ETo", "      -5.0", "the ETo (mm/day) -5 lies outside 0..20"},
        {"Bad.ETo", "      25.0", "the ETo (mm/day) 25 lies outside 0..20"},
        {"Bad.ETo", "    -999.0", "the ETo (mm/day) -999 marks a value that is missing"},
        {"Bad.Tnx", "     -45.0      10.0", "the minimum temperature (°C) -45 lies outside -40..40"},
        {"Bad.Tnx", "       5.0      65.0", "the maximum temperature (°C) 65 lies outside -20..60"},
        {"Bad.Tnx", "       5.0     -25.0", "the maximum temperature (°C) -25 lies outside -20..60"},
        {"Bad.Tnx", "     -99.0      20.0", "the minimum temperature (°C) -99 marks a value that is missing"},
        // The columns swapped.
        {"Bad.Tnx", "      20.0      12.0",
         "the minimum temperature 20 lies above the maximum temperature 12: write the minimum first"},
    };
    const auto read = [](const std::string& name, const std::string& full) {
        if (name.ends_with("Tnx")) {
            LoadTemperatureSeriesValues(full);
            CheckClimateSeries(full, SeriesValues::MinMax);
        } else {
            const bool rain = name.ends_with("PLU");
            LoadClimSeriesValues(full, rain ? ClimSeries::Rain : ClimSeries::ETo);
            CheckClimateSeries(full, rain ? SeriesValues::Rain : SeriesValues::ETo);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ":" + c.record);
        const std::string name = c.file;
        folder_.Write(
            "DATA/" + name,
            test::SeriesText("a series", 1, 1, 1, 2001,
                             {name.ends_with("Tnx") ? "       5.0      15.0" : "       5.0", c.record}));
        // The file is the series of its kind only.
        TemperatureFile = name.ends_with("Tnx") ? name : std::string(NoFileName);
        EToFile = name.ends_with("ETo") ? name : std::string(NoFileName);
        RainFile = name.ends_with("PLU") ? name : std::string(NoFileName);
        for (auto [file, full] : {std::pair{&TemperatureFile, &TemperatureFileFull},
                                  {&EToFile, &EToFileFull},
                                  {&RainFile, &RainFileFull}})
            *full = FileInUse(*file) ? DataPath + *file : std::string(NoFileName);
        // The editors, the check of a chosen series, and the run's climate.
        const std::function<void()> readers[] = {[&] { read(name, DataPath + name); },
                                                 [] {
                                                     (void)WriteClimateDataFiles(Jan1, Jan1 + 1);
                                                     CloseClimateDataFiles();
                                                 }};
        for (const std::function<void()>& reader : readers) {
            try {
                reader();
                ADD_FAILURE() << "the record was read";
            } catch (const rt::InOutError& e) {
                EXPECT_EQ(e.FileName(), DataPath + name);
                EXPECT_EQ(e.Line(), 10);
                EXPECT_THAT(e.What(), testing::StartsWith(c.said));
            }
        }
    }
    // The editors' limits themselves are weather.
    folder_.Write("DATA/Edge.PLU", test::SeriesText("edges", 1, 1, 1, 2001, {"    9999.0", "       0.0"}));
    folder_.Write("DATA/Edge.ETo", test::SeriesText("edges", 1, 1, 1, 2001, {"      20.0", "       0.0"}));
    folder_.Write("DATA/Edge.Tnx",
                  test::SeriesText("edges", 1, 1, 1, 2001, {"     -40.0     -20.0", "      40.0      60.0"}));
    EXPECT_EQ(LoadClimSeriesValues(DataPath + "Edge.PLU", ClimSeries::Rain).size(), 2u);
    EXPECT_EQ(LoadClimSeriesValues(DataPath + "Edge.ETo", ClimSeries::ETo).size(), 2u);
    EXPECT_EQ(LoadTemperatureSeriesValues(DataPath + "Edge.Tnx").size(), 2u);
}

} // namespace
