// What a spreadsheet or a user's locale writes where the readers want a day number or a number: every day
// cell of every dated table with every habit of writing a date, and every value with every separator and
// mark a spreadsheet writes, refused on its line, naming the file. A date on the second row of a table
// is a date, not a day out of order; a character glued to a number is never where the number ends.

#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "core/ReaderLines.h"
#include "core/SeriesReaders.h"
#include "core/SettingsFiles.h"
#include "core/SoilFile.h"
#include "results/ObservationFile.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/Refused.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using test::Lines;
using test::With;

class SpreadsheetHabits : public ::testing::Test {
protected:
    // The lines of a shipped file ("DATA/Sprinkler.IRR").
    Lines Shipped(const std::string& rel) const {
        folder_.CopyResource(rel);
        std::istringstream in(folder_.Read(rel));
        Lines lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // The lines written byte for byte as given, so that a UTF-8 character stays UTF-8 and a code page 1252
    // byte stays that byte; gives the file's path.
    std::string WriteBytes(const std::string& rel, const Lines& lines) const {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + "\r\n";
        const std::string path = folder_.Path(rel);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    test::ProgramFolder folder_;
};

// A table or a line of a file where a day number belongs: the file with `cell` written in the day's place
// and the row's other values after it, the reader, and the line the cell stands on.
struct DayCell {
    const char* name;
    std::function<Lines(const std::string& cell)> lines;
    const char* rel;
    std::function<void(const std::string&)> read;
    int line;
};

// A date where a day number belongs, as a spreadsheet or a person writes one in English, French, Spanish,
// Portuguese, Italian, German, Dutch, Danish, Swedish, Indonesian and Polish, with a month's name, in
// numbers, or day first with the points of its ordinals. Each day is earlier than the day of the row above
// it, so that a date read as its day would be told the days do not ascend.
const char* const DateHabits[] = {
    "29 June 1992",  "29 juin 1992",    "29 de junio de 1992", "29 de junho de 1992", "29 giugno 1992",
    "29. Juni 1992", "29 juni 1992",    "29. juni 1992",       "9:e juni 1992",       "1:a maj 1992",
    "29 Juni 1992",  "14 Agustus 1992", "14 cze. 1992",        "14 czerwca 1992",     "14. 6. 1992",
    "29/06/1992",    "1992-06-29",      "29.06.1992",          "29-Jun-92",           "June 29, 1992",
    "29-juin-92",    "15:e april"};

TEST_F(SpreadsheetHabits, EveryDayCellWithEveryDateHabitIsRefusedAsADate) {
    const Lines schedule = Shipped("DATA/Sprinkler.IRR");
    const Lines table = Shipped("DATA/Shallow.GWT");
    const Lines rules = [] {
        Lines l = test::IntervalRules;
        l.push_back("      60   10   10   2.0");
        return l;
    }();
    const Lines cuttingRules =
        With(With(With(With(test::ScheduledCuttings, 17, "  1  : generated"), 18, "  1  : interval in days"),
                  24, "    1    20"),
             25, "   60    30");
    const Lines offSeason = {"off",   "  7.1",
                             " 30",   " 70",
                             " 40",   " 2",
                             " 1.5",  " 0",
                             " 0.0",  " 60",
                             "",      "  Day  Depth(mm)  When",
                             "=====", "  60   25   before season",
                             ""};
    const Lines observed = {"trial",
                            "     7.1   : version",
                            "     1.20  : depth of sampled soil profile",
                            "    15     : first day of observations",
                            "     4     : first month of observations",
                            "  2014     : first year of observations",
                            "",
                            "   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)",
                            "            Mean     Std         Mean       Std           Mean      Std",
                            "=============================================================================",
                            "    30      12.5     1.5         0.125    0.011          210.4      5.2",
                            ""};
    const Lines onset = {"onset", "   7.1", "   0 : fixed", "  -9", "  -9", ""};
    const Lines dayOne = {"sched", "   7.1", "   1", " 100", "   1     : schedule", ""};
    const Lines project = Shipped("DATA/Wageningen.PRM");
    const DayCell cells[] = {
        {"an event of a schedule",
         [&](const std::string& c) { return With(schedule, 9, "  " + c + "   25   0.5"); }, "DATA/x.IRR",
         LoadIrrigationHeader, 10},
        {"a rule of a generation file",
         [&](const std::string& c) {
             Lines l = rules;
             l.push_back("  " + c + "   10   10   2.0");
             return l;
         },
         "DATA/x.IRR", LoadIrrigationHeader, 13},
        {"an observation of a water table",
         [&](const std::string& c) { return With(table, 11, "  " + c + "   1.50   1.8"); }, "DATA/x.GWT",
         [](const std::string& p) { ReadGroundwaterFile(p); }, 12},
        {"a cutting day",
         [&](const std::string& c) {
             Lines l = test::ScheduledCuttings;
             l.push_back("  " + c);
             return l;
         },
         "DATA/x.MAN", LoadFieldManagement, 27},
        {"the first day of a cutting rule",
         [&](const std::string& c) {
             Lines l = cuttingRules;
             l.push_back("  " + c + "   30");
             return l;
         },
         "DATA/x.MAN", LoadFieldManagement, 27},
        {"an off-season irrigation event",
         [&](const std::string& c) { return With(offSeason, 14, "  " + c + "   35   before season"); },
         "DATA/x.OFF", LoadOffSeasonFile, 15},
        {"an observation of the field data",
         [&](const std::string& c) {
             return With(observed, 11, "  " + c + "   -9.0 -9.0 2.350 0.125 -9.0 -9.0");
         },
         "OBS/x.OBS", [](const std::string& p) { ReadObservationFile(p); }, 12},
        {"a calendar's onset", [&](const std::string& c) { return With(onset, 5, "  " + c + "  : onset"); },
         "DATA/x.CAL", [](const std::string& p) { ReadCalendarFile(p); }, 6},
        {"a schedule's day 1", [&](const std::string& c) { return With(dayOne, 5, "  " + c); }, "DATA/x.IRR",
         LoadIrrigationHeader, 6},
        {"a project's first cropping day",
         [&](const std::string& c) {
             return With(project, 5, "  " + c + "   : First day of cropping period");
         },
         "DATA/x.PRM", [](const std::string& p) { ReadProjectFile(p); }, 6},
    };
    for (const DayCell& cell : cells)
        for (const char* date : DateHabits) {
            SCOPED_TRACE(std::string(cell.name) + ": " + date);
            const std::string path = WriteBytes(cell.rel, cell.lines(date));
            EXPECT_TRUE(
                test::RefusedNaming([&] { cell.read(path); }, cell.rel, cell.line, "is a date where"));
        }
}

// A value where a number belongs: the file with `value` written in its place, the reader, and the line.
struct ValueCell {
    const char* name;
    std::function<Lines(const std::string& value)> lines;
    const char* rel;
    std::function<void(const std::string&)> read;
    int line;
};

// What a spreadsheet writes for 2.5 (or for 2 thousand 500) in its locales, the text the refusal quotes
// (the program's own text: a code page 1252 byte as the character it stands for) after it: a decimal comma,
// a typographic apostrophe or a middle dot between thousands or as the decimal point, in UTF-8 and as code
// page 1252 bytes, an ASCII apostrophe; a colon or a hash glued to the number; the marks a spreadsheet
// writes for a value it could not work out.
const struct {
    const char* written;
    const char* quoted;
} Spellings[] = {
    {"2,5", "2,5"},
    {"2\xE2\x80\x99"
     "500",
     "2\xE2\x80\x99"
     "500"},
    {"2\x92"
     "500",
     "2\xE2\x80\x99"
     "500"},
    {"2\xE2\x80\x99"
     "5",
     "2\xE2\x80\x99"
     "5"},
    {"2\xC2\xB7"
     "5",
     "2\xC2\xB7"
     "5"},
    {"2\xB7"
     "5",
     "2\xC2\xB7"
     "5"},
    {"2'500", "2'500"},
    {"2:5", "2:5"},
    {"2:e", "2:e"},
    {"2#5", "2#5"},
    {"1.#INF", "1.#INF"},
    {"1.#QNAN", "1.#QNAN"},
    {"-1.#IND", "-1.#IND"},
};

TEST_F(SpreadsheetHabits, EveryValueWithEverySeparatorASpreadsheetWritesIsRefused) {
    const Lines crop = Shipped("DATA/Generic.CRO");
    const Lines schedule = Shipped("DATA/Sprinkler.IRR");
    const Lines rain = Shipped("DATA/Wageningen.PLU");
    const Lines temperatures = Shipped("DATA/Wageningen.Tnx");
    const Lines table = Shipped("DATA/Shallow.GWT");
    const Lines project = Shipped("DATA/Wageningen.PRM");
    const Lines co2 = {"co2", "Year CO2(ppm)", "", "  1902    296.46", ""};
    const Lines cuttingRules =
        With(With(With(With(test::ScheduledCuttings, 17, "  1  : generated"), 18, "  1  : interval in days"),
                  24, "    1    20"),
             25, "   60    30");
    const ValueCell cells[] = {
        {"a crop's value line", [&](const std::string& v) { return With(crop, 49, "     " + v + "  : CCx"); },
         "DATA/x.CRO", ReadCropFile, 50},
        {"a crop's whole value line",
         [&](const std::string& v) { return With(crop, 44, "   " + v + "   : plants"); }, "DATA/x.CRO",
         ReadCropFile, 45},
        {"the salinity of a schedule's event",
         [&](const std::string& v) { return With(schedule, 9, "    60        25          " + v); },
         "DATA/x.IRR", LoadIrrigationHeader, 10},
        {"the field capacity of a soil horizon",
         [&](const std::string& v) {
             return With(test::TwoHorizonSoil, 8,
                         "    1.00    50.0  " + v +
                             "  10.0   500.0        100         0     -0.453600  0.837340   top");
         },
         "DATA/x.SOL", LoadSoilProfile, 9},
        {"a rain record", [&](const std::string& v) { return With(rain, 11, "      " + v); }, "DATA/x.PLU",
         [](const std::string& p) { ReadSeriesRecords(p, SeriesValues::Rain); }, 12},
        {"a maximum temperature",
         [&](const std::string& v) { return With(temperatures, 8, "   3.6   " + v); }, "DATA/x.Tnx",
         [](const std::string& p) { ReadSeriesRecords(p, SeriesValues::MinMax); }, 9},
        {"a CO2 concentration", [&](const std::string& v) { return With(co2, 4, "  1950    31" + v); },
         "SIMUL/x.CO2", [](const std::string& p) { ReadCO2Table(p); }, 5},
        {"the water of a layer of the initial conditions",
         [&](const std::string& v) { return With(test::IniLayers, 13, "   0.60  " + v + "  3.50"); },
         "DATA/x.SW0",
         [](const std::string& p) {
             double water = 0;
             rep_IniSWC profile;
             LoadInitialConditionsFile(p, water, profile);
         },
         14},
        {"the depth of a water table",
         [&](const std::string& v) { return With(table, 10, "    92      " + v + "          1.5"); },
         "DATA/x.GWT", [](const std::string& p) { ReadGroundwaterFile(p); }, 11},
        {"the value of a cutting rule",
         [&](const std::string& v) { return With(cuttingRules, 25, "   60    " + v); }, "DATA/x.MAN",
         LoadFieldManagement, 26},
        {"a schedule's day 1",
         [&](const std::string& v) {
             return Lines{"sched", "   7.1", "   1", " 100", "   1     : schedule", "  " + v + "  : day 1"};
         },
         "DATA/x.IRR", LoadIrrigationHeader, 6},
        {"a project's first cropping day",
         [&](const std::string& v) {
             return With(project, 5, "  3335" + v + "   : First day of cropping period");
         },
         "DATA/x.PRM", [](const std::string& p) { ReadProjectFile(p); }, 6},
    };
    for (const ValueCell& cell : cells)
        for (const auto& spelling : Spellings) {
            SCOPED_TRACE(std::string(cell.name) + ": " + spelling.quoted);
            const std::string path = WriteBytes(cell.rel, cell.lines(spelling.written));
            EXPECT_TRUE(test::RefusedNaming([&] { cell.read(path); }, cell.rel, cell.line, spelling.quoted));
        }
}

// Each habit alone, with what the reader says to write: the refusal is the one rule's wherever the number
// stands.
TEST_F(SpreadsheetHabits, ACharacterGluedToANumberIsToldWhatToWriteInItsPlace) {
    const Lines crop = Shipped("DATA/Generic.CRO");
    const struct {
        const char* written;
        std::string said;
    } cases[] = {
        {"185\xE2\x80\x99"
         "000",
         "\"185\xE2\x80\x99"
         "000\" is two numbers where one belongs: write 185000 without a separator"},
        {"185\x92"
         "000",
         "\"185\xE2\x80\x99"
         "000\" is two numbers where one belongs: write 185000 without a separator"},
        {"1\xC2\xB7"
         "5",
         "\"1\xC2\xB7"
         "5\" is written with \"\xC2\xB7\" in the number: write a decimal point, and no thousands separator"},
        {"1.#QNAN", "\"1.#QNAN\" is a spreadsheet's mark of a value it could not work out: write the value"},
        {"9:e", "\"9:e\" is a number glued to what follows it: write the number alone, and a blank after it"},
        {"100%", "\"100%\" is a number glued to a unit: write the number without its unit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string path =
            WriteBytes("DATA/x.CRO", With(crop, 44, "   " + std::string(c.written) + "  : plants"));
        EXPECT_TRUE(test::RefusedNaming([&] { ReadCropFile(path); }, "DATA/x.CRO", 45, c.said));
    }
    // The last value of a soil horizon, before the horizon's name: once read as 1, the rest taken as the
    // name.
    const std::string soil =
        WriteBytes("DATA/x.SOL",
                   With(test::TwoHorizonSoil, 8,
                        "    1.00    50.0  30.0  10.0   500.0        100         0     -0.453600  1\xC2\xB7"
                        "622512   top"));
    EXPECT_TRUE(test::RefusedNaming([&] { LoadSoilProfile(soil); }, "DATA/x.SOL", 9,
                                    "horizon 1: \"1\xC2\xB7"
                                    "622512\" is written with \"\xC2\xB7\" in the number"));
}

// A file a user edits, for the generated cases below: its lines, its reader, the lines whose values the
// cases change (from 0; empty: every line), and whether the format marks a missing value (-9), so that an
// empty field is taken as one.
struct EditedFile {
    const char* rel;
    Lines lines;
    std::function<void(const std::string&)> read;
    std::vector<size_t> rows;
    bool missingMarked = false;
};

// The values that start a line: the pieces that are numbers, up to the first that is not (a comment, a
// name), each as where it starts and ends.
std::vector<std::pair<size_t, size_t>> ValuesOf(const std::string& line) {
    static const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+))");
    std::vector<std::pair<size_t, size_t>> values;
    for (size_t at = line.find_first_not_of(" \t"); at != std::string::npos;
         at = line.find_first_not_of(" \t", at)) {
        const size_t end = std::min(line.find_first_of(" \t", at), line.size());
        if (!std::regex_match(line.substr(at, end - at), number)) break;
        values.emplace_back(at, end);
        at = end;
    }
    return values;
}

// A number cut by a blank and a separator, the text the file holds after the number's whole part and the
// refusal quotes: a comma, a typographic apostrophe (in UTF-8, and as the code page's byte in a file that
// holds a UTF-8 line elsewhere), an ASCII apostrophe or a middle dot, with a blank before it, after it, or
// both.
const struct {
    const char* written;
    const char* quoted;
} CutSpellings[] = {
    {" ,", " ,"},
    {", ", ", "},
    {" , ", " , "},
    {" \xE2\x80\x99", " \xE2\x80\x99"},
    {"\xE2\x80\x99 ", "\xE2\x80\x99 "},
    {" \x92", " \xE2\x80\x99"},
    {" '", " '"},
    {"' ", "' "},
    {" \xC2\xB7", " \xC2\xB7"},
};

// Every value of every file a user edits, cut by a blank and a separator, is refused on its line quoting
// what the file holds, where the readers took the number up to the blank (185 plants for "185 ,000", a soil
// horizon's CRb of 1 and ",622512" its name) and the rest for a comment. Every gap between two values of a
// row holding an empty field between two tabs, added or in a value's place, is refused on its line, where
// the tabs were taken as one separator and every value after them moved one column; in the field data,
// whose format marks a value not measured, the empty field is that mark and every other value keeps its
// column.
TEST_F(SpreadsheetHabits, EveryValueCutByABlankAndEveryEmptyFieldIsRefusedOrMissing) {
    SimulPath = folder_.Path("SIMUL/");
    const Lines offSeason = {"off",
                             "  7.1",
                             " 30",
                             " 70",
                             " 40",
                             " 1",
                             " 1.5",
                             " 1",
                             " 0.0",
                             " 60",
                             "",
                             "  Day  Depth(mm)  When",
                             "=====",
                             "  10   25   before season",
                             "  15   40   after season"};
    const Lines observed = {"trial",
                            "     7.1   : version",
                            "     1.20  : depth of sampled soil profile",
                            "    15     : first day of observations",
                            "     4     : first month of observations",
                            "  2014     : first year of observations",
                            "",
                            "   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)",
                            "            Mean     Std         Mean       Std           Mean      Std",
                            "=============================================================================",
                            "    30      12.5     1.5         0.125    0.011          210.4      5.2",
                            "    40      45.0     5.0         2.300    0.100          200.0     10.0"};
    const Lines cuttingRules =
        With(With(With(With(test::ScheduledCuttings, 17, "  1  : generated"), 18, "  1  : interval in days"),
                  24, "    1    20"),
             25, "   60    30");
    const auto series = [](SeriesValues values) {
        return [values](const std::string& p) {
            std::string description;
            rep_clim record;
            LoadClimateHeader(p, description, record);
            ReadSeriesRecords(p, values);
        };
    };
    const auto settings = [](void (*read)()) { return [read](const std::string&) { read(); }; };
    std::vector<size_t> firstRun(53); // the project's lines up to run 2
    for (size_t k = 0; k < firstRun.size(); ++k)
        firstRun[k] = k;
    const EditedFile files[] = {
        {"DATA/x.CRO", Shipped("DATA/Generic.CRO"), ReadCropFile, {}},
        {"DATA/x.CRO", Shipped("DATA/GenericGDD.CRO"), ReadCropFile, {}},
        {"DATA/x.SOL", test::TwoHorizonSoil, LoadSoilProfile, {1, 2, 3, 4, 8, 9}},
        {"DATA/x.PLU", Shipped("DATA/Wageningen.PLU"), series(SeriesValues::Rain), {1, 2, 3, 8, 9, 10}},
        {"DATA/x.ETo", Shipped("DATA/Wageningen.ETo"), series(SeriesValues::ETo), {1, 2, 3, 8, 9}},
        {"DATA/x.Tnx", Shipped("DATA/Wageningen.Tnx"), series(SeriesValues::MinMax), {1, 2, 3, 8, 9, 10}},
        {"SIMUL/x.CO2",
         Shipped("SIMUL/MaunaLoa.CO2"),
         [](const std::string& p) { ReadCO2Table(p); },
         {3, 4, 5}},
        {"DATA/x.CAL",
         {"onset", "   7.1", "   0 : fixed", "  -9", "  -9", "  104    : onset day"},
         [](const std::string& p) { ReadCalendarFile(p); },
         {1, 5}},
        {"OBS/x.OBS", observed, [](const std::string& p) { ReadObservationFile(p); }, {}, true},
        {"DATA/x.MAN", test::ScheduledCuttings, LoadFieldManagement, {}},
        {"DATA/x.MAN", cuttingRules, LoadFieldManagement, {24, 25}},
        {"DATA/x.IRR", Shipped("DATA/Sprinkler.IRR"), LoadIrrigationHeader, {}},
        {"DATA/x.IRR", Shipped("DATA/SalineRules.IRR"), LoadIrrigationHeader, {}},
        {"DATA/x.GWT", Shipped("DATA/Shallow.GWT"), [](const std::string& p) { ReadGroundwaterFile(p); }, {}},
        {"DATA/x.SW0",
         test::IniLayers,
         [](const std::string& p) {
             double water = 0;
             rep_IniSWC profile;
             LoadInitialConditionsFile(p, water, profile);
         },
         {}},
        {"DATA/x.OFF", offSeason, LoadOffSeasonFile, {}},
        {"DATA/x.PRM", Shipped("DATA/Wageningen.PRM"), [](const std::string& p) { ReadProjectFile(p); },
         firstRun},
        {"SIMUL/Crop.PAR", Shipped("SIMUL/Crop.PAR"), settings(ReadCropPAR), {}},
        {"SIMUL/Field.PAR", Shipped("SIMUL/Field.PAR"), settings(ReadFieldPAR), {}},
        {"SIMUL/Soil.PAR", Shipped("SIMUL/Soil.PAR"), settings(ReadSoilPAR), {}},
        {"SIMUL/Rainfall.PAR", Shipped("SIMUL/Rainfall.PAR"), settings(ReadRainfallPAR), {}},
        {"SIMUL/Temperature.PAR", Shipped("SIMUL/Temperature.PAR"), settings(ReadTemperaturePAR), {}},
        {"SIMUL/General.PAR", Shipped("SIMUL/General.PAR"), settings(ReadGeneralPAR), {}},
        {"SIMUL/Onset.PAR",
         Shipped("SIMUL/Onset.PAR"),
         [](const std::string& p) {
             rep_OnsetCriteria values;
             ReadOnsetPAR(values, p);
         },
         {}},
        {"SIMUL/EndSeason.PAR",
         Shipped("SIMUL/EndSeason.PAR"),
         [](const std::string& p) {
             int tmeanDays = 0, gddDays = 0;
             double tmean = 0, gdd = 0;
             ReadEndSeasonPAR(tmeanDays, gddDays, tmean, gdd, p);
         },
         {}},
        {"SIMUL/Planting.PAR",
         Shipped("SIMUL/Planting.PAR"),
         [](const std::string&) {
             double rate = 0, mass = 0, row = 0, plant = 0;
             int germination = 0;
             LoadPlantingPAR(rate, mass, germination, row, plant);
         },
         {}},
    };
    // A note of the other encoding after the first line: a typographic apostrophe in UTF-8 stands in a file
    // of the code page, its code page byte beside a line in UTF-8, and each is quoted as the user wrote it.
    const auto otherEncoding = [](const std::string& written) {
        return written.find('\x92') != std::string::npos   ? "  \xC3\xA9t\xC3\xA9"
               : written.find('\xE2') != std::string::npos ? "  \xE9t\xE9"
                                                           : "";
    };
    // The lines a reader passes unread, whose values no longer apply (a crop's protection, a format's
    // version where no other version is read), and the headings of a project's climate files, which start
    // with their numbers ("1.1 Temperature (Tnx or TMP) file"): a cut value there changes nothing.
    const std::set<std::pair<std::string, size_t>> passed = {
        {"DATA/x.CRO", 2},  {"DATA/x.CRO", 25}, {"DATA/x.CRO", 31}, {"DATA/x.CRO", 48},
        {"OBS/x.OBS", 1},   {"DATA/x.CAL", 1},  {"DATA/x.GWT", 1},  {"DATA/x.MAN", 14},
        {"DATA/x.PRM", 10}, {"DATA/x.PRM", 13}, {"DATA/x.PRM", 16}, {"DATA/x.PRM", 19}};
    for (const EditedFile& file : files) {
        ASSERT_NO_THROW(file.read(WriteBytes(file.rel, file.lines))) << file.rel;
        std::vector<size_t> rows = file.rows;
        if (rows.empty())
            for (size_t k = 0; k < file.lines.size(); ++k)
                rows.push_back(k);
        for (const size_t row : rows) {
            if (passed.contains({file.rel, row})) continue;
            const std::string& line = file.lines.at(row);
            const auto values = ValuesOf(line);
            const int lineNr = static_cast<int>(row) + 1;
            for (const auto& [from, to] : values) {
                const std::string value = line.substr(from, to - from);
                const std::string whole = value.substr(0, value.find('.'));
                for (const auto& cut : CutSpellings) {
                    const std::string head =
                        whole.empty() || whole == "-" || whole == "+" ? whole + "0" : whole;
                    const std::string written = head + cut.written + "5";
                    SCOPED_TRACE(std::string(file.rel) + " line " + std::to_string(lineNr) + ": " + written);
                    Lines lines = With(file.lines, row, line.substr(0, from) + written + line.substr(to));
                    if (row > 0) lines.front() += otherEncoding(cut.written);
                    const std::string path = WriteBytes(file.rel, lines);
                    EXPECT_TRUE(test::RefusedNaming([&] { file.read(path); }, file.rel, lineNr,
                                                    "\"" + head + cut.quoted + "5\""));
                }
            }
            // An empty field between two tabs, added after a value or left in the place of the next one.
            for (size_t gap = 0; gap + 1 < values.size(); ++gap)
                for (const bool inPlace : {false, true}) {
                    std::string rowText = line.substr(0, values[0].first);
                    for (size_t k = 0; k < values.size(); ++k) {
                        if (k > 0) rowText += k == gap + 1 && !inPlace ? "\t\t" : "\t";
                        if (!(inPlace && k == gap + 1))
                            rowText += line.substr(values[k].first, values[k].second - values[k].first);
                    }
                    rowText += line.substr(values.back().second);
                    SCOPED_TRACE(std::string(file.rel) + " line " + std::to_string(lineNr) + ": " + rowText);
                    const std::string path = WriteBytes(file.rel, With(file.lines, row, rowText));
                    if (!(file.missingMarked && inPlace)) {
                        EXPECT_TRUE(test::RefusedNaming([&] { file.read(path); }, file.rel, lineNr, ""));
                        continue;
                    }
                    // The field data: the empty field is the value not measured, every other in its column.
                    const FieldObservations read = ReadObservationFile(path);
                    const FieldObservations plain =
                        ReadObservationFile(WriteBytes("OBS/plain.OBS", file.lines));
                    const size_t r = row - 10;
                    ASSERT_EQ(read.Rows.size(), plain.Rows.size());
                    EXPECT_EQ(read.Rows[r].DayNr, plain.Rows[r].DayNr);
                    for (size_t k = 0; k < 6; ++k)
                        EXPECT_EQ(read.Rows[r].Values[k], k == gap ? -9.0 : plain.Rows[r].Values[k]) << k;
                }
        }
    }
}

// The cases as users wrote them, with what each is told: plants per hectare read as 185 (no biomass), a
// KcTr read as 1, a soil's CRb as 1 and ",622512" as the horizon's name, a concentration as 356; a
// typographic apostrophe in UTF-8 in a file of the code page, once quoted as the code page read its bytes
// and told to put a blank after the number, which gave the forms above.
TEST_F(SpreadsheetHabits, ANumberCutByABlankIsToldWhatToWrite) {
    const Lines crop = Shipped("DATA/Generic.CRO");
    const std::string cut = "\" is one number cut by a blank and \",\": write it without the blank, with a "
                            "decimal point and no thousands separator";
    const struct {
        const char* rel;
        Lines lines;
        std::function<void(const std::string&)> read;
        int line;
        std::string said;
    } cases[] = {
        {"DATA/x.CRO",
         With(crop, 44,
              "   185 \xE2\x80\x99"
              "000      : plants"),
         ReadCropFile, 45,
         "\"185 \xE2\x80\x99"
         "000\" is two numbers where one belongs: write 185000 without a separator"},
        {"DATA/x.CRO", With(crop, 44, "   185, 000      : plants"), ReadCropFile, 45, "\"185, 000" + cut},
        {"DATA/x.CRO", With(crop, 44, "   185 ,000      : plants"), ReadCropFile, 45, "\"185 ,000" + cut},
        {"DATA/x.CRO", With(crop, 34, "     1 ,10      : KcTr"), ReadCropFile, 35, "\"1 ,10" + cut},
        {"DATA/x.SOL",
         With(test::TwoHorizonSoil, 8,
              "    1.00    50.0  30.0  10.0   500.0        100         0     -0.453600  1 ,622512   top"),
         LoadSoilProfile, 9, "horizon 1: \"1 ,622512" + cut},
        {"SIMUL/x.CO2",
         {"co2", "Year CO2(ppm)", "", "  1902    296.46", "  1950    356 ,54"},
         [](const std::string& p) { ReadCO2Table(p); },
         5,
         "\"356 ,54" + cut},
        {"DATA/x.CRO",
         With(With(crop, 44,
                   "   185\xE2\x80\x99"
                   "000      : plants"),
              7,
              "     5.5       : Base temperature (\xB0"
              "C)"),
         ReadCropFile, 45,
         "\"185\xE2\x80\x99"
         "000\" is two numbers where one belongs: write 185000 without a separator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const std::string path = WriteBytes(c.rel, c.lines);
        EXPECT_TRUE(test::RefusedNaming([&] { c.read(path); }, c.rel, c.line, c.said));
    }
}

// A date of a trial when the biomass was not sampled, its cells left empty between tabs: the soil water
// stays the soil water, where 350 mm were read as 350 t/ha of biomass.
TEST_F(SpreadsheetHabits, EmptyCellsOfTheFieldDataAreValuesNotMeasured) {
    const Lines observed = {"trial",
                            "     7.1   : version",
                            "     1.20  : depth of sampled soil profile",
                            "    15     : first day of observations",
                            "     4     : first month of observations",
                            "  2014     : first year of observations",
                            "",
                            "   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)",
                            "            Mean     Std         Mean       Std           Mean      Std",
                            "=============================================================================",
                            "40\t45.0\t5.0\t\t\t350.0\t10.0",
                            "52\t60.0\t\t4.100\t0.2"};
    const FieldObservations read = ReadObservationFile(WriteBytes("OBS/x.OBS", observed));
    ASSERT_EQ(read.Rows.size(), 2u);
    const double first[] = {45.0, 5.0, -9.0, -9.0, 350.0, 10.0};
    const double second[] = {60.0, -9.0, 4.1, 0.2, -9.0, -9.0};
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(read.Rows[0].Values[k], first[k]) << k;
        EXPECT_DOUBLE_EQ(read.Rows[1].Values[k], second[k]) << k;
    }
}

// A row of field data whose columns a spreadsheet spread wide is read whole: its last values were cut at
// the 255th character (a standard deviation of 12.75 read as 1).
TEST_F(SpreadsheetHabits, ALongRowOfFieldDataIsReadWhole) {
    const std::string wide(38, ' ');
    Lines observed = {"trial",
                      "     7.1   : version",
                      "     1.20  : depth of sampled soil profile",
                      "    15     : first day of observations",
                      "     4     : first month of observations",
                      "  2014     : first year of observations",
                      "",
                      "   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)",
                      "            Mean     Std         Mean       Std           Mean      Std",
                      "=============================================================================",
                      "    30" + wide + "12.5" + wide + "1.5" + wide + "0.125" + wide + "0.011" + wide +
                          "210.4" + std::string(36, ' ') + "12.75"};
    ASSERT_GT(observed.back().size(), 255u);
    ASSERT_LT(observed.back().size() - 5, 255u);
    const FieldObservations read = ReadObservationFile(WriteBytes("OBS/x.OBS", observed));
    ASSERT_EQ(read.Rows.size(), 1u);
    EXPECT_DOUBLE_EQ(read.Rows[0].Values[5], 12.75);
}

} // namespace
