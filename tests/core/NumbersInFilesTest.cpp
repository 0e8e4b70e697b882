// Numbers as a user's editor or spreadsheet writes them into the files the program reads: a decimal comma or
// a thousands separator is refused on its line, quoting the text and asking for a decimal point, where a
// reader once took the digits before the comma; a whole number written with decimals is refused where a
// year or a day belongs; a byte-order mark before the first line is no part of it.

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
#include "management/IrrigationFile.h"
#include "results/ObservationFile.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/Refused.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using test::Lines;

constexpr const char* CommaAdvice =
    "is written with a comma: write a decimal point, and no thousands separator";

class NumbersInFiles : public ::testing::Test {
protected:
    void SetUp() override {
        SimulPath = folder_.Path("SIMUL/");
        ProgramSettings.DefaultCompartmentThickness = 0.1;
    }

    // The lines of a shipped file ("DATA/Generic.CRO"), with line `number` (from 1) replaced by `text`.
    Lines Shipped(const std::string& rel, int number = 0, const std::string& text = {}) const {
        folder_.CopyResource(rel);
        std::istringstream in(folder_.Read(rel));
        Lines lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        if (number > 0) lines.at(static_cast<size_t>(number - 1)) = text;
        return lines;
    }
    std::string Write(const std::string& rel, const Lines& lines) const {
        return folder_.WriteLines(rel, lines);
    }

    test::ProgramFolder folder_;
};

const Lines& Soil = test::TwoHorizonSoil;
using test::IniLayers;
using test::With;
using test::Without;
// Field data as the program writes them: three observations.
const Lines ObservedTable = {
    "trial",
    "     7.1   : Selvanor Version (August 2023)",
    "     1.20  : depth of sampled soil profile",
    "    15     : first day of observations",
    "     4     : first month of observations",
    "  2014     : first year of observations (1901 if not linked to a specific year)",
    "",
    "   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)",
    "            Mean     Std         Mean       Std           Mean      Std",
    "=============================================================================",
    "     1      12.5     1.5         0.125    0.011          210.4      5.2",
    "    12      -9.0    -9.0         2.350    0.125           -9.0     -9.0",
    "    40      85.0    -9.0        14.000   -9.000          188.8     12.7"};

TEST_F(NumbersInFiles, EveryReaderRefusesANumberCutAtAComma) {
    struct Case {
        const char* name;
        std::function<std::string()> write; // the file, written; gives its path
        std::function<void(const std::string&)> read;
        int line;
        const char* text; // the quoted text the refusal names
    };
    const auto readSeries = [](const std::string& p) { ReadSeriesRecords(p, SeriesValues::Rain); };
    const auto readHeader = [](const std::string& p) {
        std::string description;
        rep_clim record;
        LoadClimateHeader(p, description, record);
    };
    const Case cases[] = {
        {"a crop's CCx",
         [&] { return Write("DATA/Comma.CRO", Shipped("DATA/Generic.CRO", 50, "     0,80  : CCx")); },
         ReadCropFile, 50, "0,80"},
        {"plants per hectare with a thousands separator",
         [&] { return Write("DATA/Plants.CRO", Shipped("DATA/Generic.CRO", 45, "   185,000   : plants")); },
         ReadCropFile, 45, "185,000"},
        {"a rain record",
         [&] { return Write("DATA/Rain.PLU", Shipped("DATA/Wageningen.PLU", 12, "      2,7")); }, readSeries,
         12, "2,7"},
        {"the first year of a series",
         [&] { return Write("DATA/Year.PLU", Shipped("DATA/Wageningen.PLU", 5, "  1,992  : First year")); },
         readHeader, 5, "1,992"},
        {"a value of Crop.PAR",
         [&] { return Write("SIMUL/Crop.PAR", Shipped("SIMUL/Crop.PAR", 2, "   1,10    : Ke(x)")); },
         [](const std::string&) { ReadCropPAR(); }, 2, "1,10"},
        {"a day of a project",
         [&] { return Write("DATA/Day.PRM", Shipped("DATA/Wageningen.PRM", 4, " 33,238   : First day")); },
         [](const std::string& p) { ReadProjectFile(p); }, 4, "33,238"},
        {"the ECw of an irrigation rule",
         [&] { return Write("DATA/Rule.IRR", With(test::IntervalRules, 10, "       1    10    10    2,5")); },
         [](const std::string& p) { LoadIrrigationRules(p, 0.0); }, 11, "2,5"},
        {"the ECw of an irrigation rule, as a project takes the file",
         [&] {
             return Write("DATA/Taken.IRR", With(test::IntervalRules, 10, "       1    10    10    2,5"));
         },
         LoadIrrigationHeader, 11, "2,5"},
        // The comma of the thickness was once taken for the end of it, and the SAT blamed for ",30".
        {"the thickness of a horizon",
         [&] {
             return Write(
                 "DATA/Thick.SOL",
                 With(Soil, 8, "    0,30    50.0  30.0  10.0   500.0   100   0   -0.45  0.83   top"));
         },
         LoadSoilProfile, 9, "0,30"},
        {"the CRb of a horizon",
         [&] {
             return Write(
                 "DATA/CRb.SOL",
                 With(Soil, 9, "    3.00    46.0  33.0  13.0   100.0   100   10  -0.45  0,83   deep"));
         },
         LoadSoilProfile, 10, "0,83"},
        // Under a heading of the user's own, or a spreadsheet's "#NAME?" where the ruler was, a record
        // written with commas was once counted as a heading line, and the file said to end in its heading or
        // a record to stand where the heading belongs.
        {"the thickness of a horizon under a heading of the user's own",
         [&] {
             return Write("DATA/Own.SOL",
                          With(With(With(Soil, 6, "  Thickness  Sat  FC  WP  Ksat  Penetrability  Gravel"), 7,
                                    "  (m)  (vol %)  (mm/day)  (%)"),
                               8, "    0,30    50.0  30.0  10.0   500.0   100   0   -0.45  0.83   top"));
         },
         LoadSoilProfile, 9, "0,30"},
        {"the thickness of the only horizon under a spreadsheet's ruler",
         [&] {
             return Write("DATA/Name.SOL",
                          Without(With(With(With(Soil, 4, "  1  : horizons"), 7, "#NAME?"), 8,
                                       "    0,30    50.0  30.0  10.0   500.0   100   0   -0.45  0.83   top"),
                                  9));
         },
         LoadSoilProfile, 9, "0,30"},
        {"the depth of a layer of the initial conditions under a spreadsheet's ruler",
         [&] {
             return Write("DATA/Name.SW0", With(With(IniLayers, 11, "#NAME?"), 12, "   0,20  30,00  2,00"));
         },
         [](const std::string& p) {
             double water = 0;
             rep_IniSWC profile;
             LoadInitialConditionsFile(p, water, profile);
         },
         13, "0,20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.write();
        EXPECT_TRUE(test::RefusedNaming([&] { c.read(path); }, path, c.line,
                                        std::string("\"") + c.text + "\" " + CommaAdvice));
    }
}

// A line holds its one number (a record its numbers) and at most a comment after it: a thousands group after
// a blank, a second number or a date is refused on its line, where a reader once took the first piece and
// ran 185 plants per hectare, a crop sown on 14 January or a date as the day's rain.
TEST_F(NumbersInFiles, EveryReaderTakesOneNumberWhereOneBelongs) {
    struct Case {
        const char* name;
        std::function<std::string()> write; // the file, written; gives its path
        std::function<void(const std::string&)> read;
        int line;
        std::string said;
    };
    const auto series = [](SeriesValues values) {
        return [values](const std::string& p) { ReadSeriesRecords(p, values); };
    };
    const auto shipped = [this](const char* rel, int number, const std::string& text) {
        return
            [=, this] { return Write(std::string(rel).replace(0, 5, "DATA/x"), Shipped(rel, number, text)); };
    };
    // A narrow no-break space has no byte of its own in the files' code page: the file is saved in UTF-8.
    const auto utf8 = [this](const char* rel, int number, const std::string& text) {
        return [=, this] {
            std::string bytes;
            for (const std::string& line : Shipped(rel, number, text))
                bytes += line + "\r\n";
            const std::string path = folder_.Path("DATA/Utf8.CRO");
            std::ofstream(path, std::ios::binary) << bytes;
            return path;
        };
    };
    const auto written = [this](const char* rel, const Lines& lines) {
        return [=, this] { return Write(rel, lines); };
    };
    // A letter the files' code page does not hold ("ė") is saved in UTF-8.
    const auto writtenUtf8 = [this](const char* rel, const Lines& lines) {
        return [=, this] {
            std::string bytes;
            for (const std::string& line : lines)
                bytes += line + "\r\n";
            const std::string path = folder_.Path(rel);
            std::ofstream(path, std::ios::binary) << bytes;
            return path;
        };
    };
    const std::string blank = " is two numbers where one belongs: write 185000 without a blank";
    const std::string two = " is two numbers where one belongs: keep the line's one number";
    const std::string date = " is a date where a number belongs";
    const Lines schedule = {
        "sched", "   7.1", "   1", " 100", "   1     : schedule", "  01/05/1992 : Reference DayNr for Day 1"};
    const Lines fixedOnset = {"onset", "   7.1", "   0 : fixed", "  -9", "  -9", "  14/04    : onset day"};
    const Lines co2 = {"co2", "Year CO2(ppm)", "", "  1902    296.46", "  1950    310.00   312.00"};
    // The rows of the tables: a number after the last column would be dropped without a word.
    const Lines& iniLayers = IniLayers;
    const Lines constantTable = {
        "gwt", "  7.1", "  1 : constant", "", "  Day  Depth  ECw", "=====", "     1      1.10          3.0"};
    const Lines offSeason = {"off",
                             "  7.1",
                             " 30",
                             " 70",
                             " 40",
                             " 2",
                             " 1.5",
                             " 0",
                             " 0.0",
                             " 60",
                             "",
                             "  Day  Depth(mm)  When",
                             "=====",
                             "  10   25   before season",
                             "  20   35   before season"};
    const Lines cuttingRules =
        With(With(With(With(test::ScheduledCuttings, 17, "  1  : generated"), 18, "  1  : interval in days"),
                  24, "    1    20"),
             25, "   60    30");
    const std::string more2 = " holds more than the 2 numbers of its line";
    const std::string more3 = " holds more than the 3 numbers of its line";
    const Case cases[] = {
        {"a layer of the initial conditions",
         written("DATA/x.SW0", With(iniLayers, 13, "   0.60  22.50  3.50  4")),
         [](const std::string& p) {
             double water = 0;
             rep_IniSWC profile;
             LoadInitialConditionsFile(p, water, profile);
         },
         14, "\"0.60  22.50  3.50  4\"" + more3},
        {"an observation of a variable water table",
         shipped("DATA/Shallow.GWT", 11, "    92      1.00          1.5   1.8"),
         [](const std::string& p) { ReadGroundwaterFile(p); }, 11,
         "\"92      1.00          1.5   1.8\"" + more3},
        {"the row of a constant water table",
         written("DATA/x.GWT", With(constantTable, 6, "     1      1.10          3.0   2.0")),
         [](const std::string& p) { ReadGroundwaterFile(p); }, 7,
         "\"1      1.10          3.0   2.0\"" + more3},
        {"an event of a schedule", shipped("DATA/Sprinkler.IRR", 10, "    60        25          0.5   75"),
         LoadIrrigationHeader, 10, "\"60        25          0.5   75\"" + more3},
        {"a rule of a generation file",
         written("DATA/x.IRR", With(test::IntervalRules, 10, "       1    10    10    2.0    71")),
         LoadIrrigationHeader, 11,
         "\"1    10    10    2.0    71\" holds more than the 4 numbers of its line"},
        {"a cutting day", written("DATA/x.MAN", With(test::ScheduledCuttings, 25, "    60    90")),
         LoadFieldManagement, 26, "\"60    90\"" + two},
        {"a cutting rule", written("DATA/x.MAN", With(cuttingRules, 25, "   60    30    90")),
         LoadFieldManagement, 26, "\"60    30    90\"" + more2},
        {"an off-season irrigation event", written("DATA/x.OFF", With(offSeason, 14, "  20   35   40")),
         LoadOffSeasonFile, 15, "\"20   35   40\"" + more2},
        {"plants per hectare with a blank", shipped("DATA/Generic.CRO", 45, "   185 000      : plants"),
         ReadCropFile, 45, "\"185 000\"" + blank},
        {"plants per hectare with a no-break space",
         shipped("DATA/Generic.CRO", 45,
                 "   185\xC2\xA0"
                 "000      : plants"),
         ReadCropFile, 45,
         "\"185\xC2\xA0"
         "000\"" +
             blank},
        {"plants per hectare with a narrow no-break space",
         utf8("DATA/Generic.CRO", 45,
              "   185\xE2\x80\xAF"
              "000      : plants"),
         ReadCropFile, 45,
         "\"185\xE2\x80\xAF"
         "000\"" +
             blank},
        {"degree-days to maturity", shipped("DATA/GenericGDD.CRO", 72, "  1 294    : GDDays to maturity"),
         ReadCropFile, 72, "\"1 294\" is two numbers where one belongs: write 1294 without a blank"},
        {"a project's first cropping day as a date",
         shipped("DATA/Wageningen.PRM", 6, "  01/05/1992   : First day of cropping period"),
         [](const std::string& p) { ReadProjectFile(p); }, 6, "\"01/05/1992\"" + date},
        {"a schedule's day 1 as a date", written("DATA/Day1.IRR", schedule), LoadIrrigationHeader, 6,
         "\"01/05/1992\"" + date},
        {"the first day of the cutting window as a date",
         written("DATA/Window.MAN", With(test::ScheduledCuttings, 15, "  01/05/1992  : First day of window")),
         LoadFieldManagement, 16, "\"01/05/1992\"" + date},
        {"the day 1 of the cuttings as a date",
         written("DATA/Day1.MAN", With(test::ScheduledCuttings, 20, "  01/05/1992  : dayNr for Day 1")),
         LoadFieldManagement, 21, "\"01/05/1992\"" + date},
        {"the first cutting day as a date",
         written("DATA/Cut.MAN", With(test::ScheduledCuttings, 24, "  01/05/1992")), LoadFieldManagement, 25,
         "\"01/05/1992\"" + date},
        {"a calendar's onset as a day and a month", written("DATA/Onset.CAL", fixedOnset),
         [](const std::string& p) { ReadCalendarFile(p); }, 6, "\"14/04\"" + date},
        {"a rain record after its date", shipped("DATA/Wageningen.PLU", 9, "01/01/1992   0.0"),
         series(SeriesValues::Rain), 9, "\"01/01/1992\"" + date},
        {"a rain record after its day count", shipped("DATA/Wageningen.PLU", 10, "     2   0.0"),
         series(SeriesValues::Rain), 10, "\"2   0.0\"" + two},
        {"an ETo record after its day count", shipped("DATA/Wageningen.ETo", 9, "     1   0.7"),
         series(SeriesValues::ETo), 9, "\"1   0.7\"" + two},
        {"a temperature record after its day count", shipped("DATA/Wageningen.Tnx", 9, "   1   3.6   8.1"),
         series(SeriesValues::MinMax), 9, "\"1   3.6   8.1\" holds more than the 2 numbers of its line"},
        {"a CO2 record with a second concentration", written("SIMUL/Two.CO2", co2),
         [](const std::string& p) { ReadCO2Table(p); }, 5,
         "\"1950    310.00   312.00\" holds more than the 2 numbers of its line"},
        // A date written with a month's name: a spreadsheet's date column, or the date the line's own
        // comment shows, once read as its day of the month.
        {"a rain record after a spreadsheet's date", shipped("DATA/Wageningen.PLU", 9, "1-Jan-92\t0.0"),
         series(SeriesValues::Rain), 9, "\"1-Jan-92\"" + date},
        {"a rain record after its date in words", shipped("DATA/Wageningen.PLU", 9, "1 Jan 1992   0.0"),
         series(SeriesValues::Rain), 9, "\"1 Jan 1992\"" + date},
        {"an ETo record after a spreadsheet's date", shipped("DATA/Wageningen.ETo", 29, "21-Jan-92\t0.7"),
         series(SeriesValues::ETo), 29, "\"21-Jan-92\"" + date},
        {"a temperature record after a spreadsheet's date",
         shipped("DATA/Wageningen.Tnx", 9, "1-Jan-92\t3.6\t8.1"), series(SeriesValues::MinMax), 9,
         "\"1-Jan-92\"" + date},
        {"a temperature record after its date", shipped("DATA/Wageningen.Tnx", 9, "01/01/1992   3.6   8.1"),
         series(SeriesValues::MinMax), 9, "\"01/01/1992\"" + date},
        {"a project's first cropping day as the date its comment shows",
         shipped("DATA/Wageningen.PRM", 6, "  1 May 1992   : First day of cropping period"),
         [](const std::string& p) { ReadProjectFile(p); }, 6, "\"1 May 1992\"" + date},
        {"run 2's first cropping day as a spreadsheet's date",
         shipped("DATA/Wageningen.PRM", 53, "  1-May-93   : First day of cropping period"),
         [](const std::string& p) { ReadProjectFile(p); }, 53, "\"1-May-93\"" + date},
        {"a schedule's day 1 as a day and a month", written("DATA/Day1.IRR", With(schedule, 5, "  1 May")),
         LoadIrrigationHeader, 6, "\"1 May\"" + date},
        {"the day 1 of the cuttings in French",
         written("DATA/Day1.MAN", With(test::ScheduledCuttings, 20, "  1 mai  : dayNr for Day 1")),
         LoadFieldManagement, 21, "\"1 mai\"" + date},
        {"a calendar's onset as a day and a month's name",
         written("DATA/Onset.CAL", With(fixedOnset, 5, "  15 April    : onset day")),
         [](const std::string& p) { ReadCalendarFile(p); }, 6, "\"15 April\"" + date},
        {"General.PAR's default first day as a date",
         [this] {
             return Write("SIMUL/General.PAR", Shipped("SIMUL/General.PAR", 5, "   1 May    : first day"));
         },
         [](const std::string&) { ReadGeneralPAR(); }, 5, "\"1 May\"" + date},
        {"a cutting list written as dates",
         written("DATA/Cut.MAN", With(With(test::ScheduledCuttings, 24, "  5-Jun"), 25, " 15-Jul")),
         LoadFieldManagement, 25, "\"5-Jun\"" + date},
        {"a cutting list written as days and months",
         written("DATA/Cut.MAN", With(test::ScheduledCuttings, 24, "  5 Jun")), LoadFieldManagement, 25,
         "\"5 Jun\"" + date},
        // A date in Spanish, Portuguese, Italian, German or Dutch, once read as its day of the month.
        {"a calendar's onset in Spanish", written("DATA/Onset.CAL", With(fixedOnset, 5, "  14 de abril")),
         [](const std::string& p) { ReadCalendarFile(p); }, 6, "\"14 de abril\"" + date},
        {"a calendar's onset in German", written("DATA/Onset.CAL", With(fixedOnset, 5, "  15 Juni : onset")),
         [](const std::string& p) { ReadCalendarFile(p); }, 6, "\"15 Juni\"" + date},
        {"a calendar's onset in Portuguese", written("DATA/Onset.CAL", With(fixedOnset, 5, "  1 maio")),
         [](const std::string& p) { ReadCalendarFile(p); }, 6, "\"1 maio\"" + date},
        {"a project's first cropping day in Spanish",
         shipped("DATA/Wageningen.PRM", 6, "  1 de mayo de 1992   : First day of cropping period"),
         [](const std::string& p) { ReadProjectFile(p); }, 6, "\"1 de mayo de 1992\"" + date},
        {"run 3's first cropping day in Portuguese",
         shipped("DATA/Wageningen.PRM", 100, "  1 de maio de 1994   : First day of cropping period"),
         [](const std::string& p) { ReadProjectFile(p); }, 100, "\"1 de maio de 1994\"" + date},
        {"a project's first day of simulation in Spanish",
         shipped("DATA/Wageningen.PRM", 4, "  1 de enero de 1992   : First day of simulation period"),
         [](const std::string& p) { ReadProjectFile(p); }, 4, "\"1 de enero de 1992\"" + date},
        {"a schedule's day 1 in Spanish", written("DATA/Day1.IRR", With(schedule, 5, "  1 de mayo de 1992")),
         LoadIrrigationHeader, 6, "\"1 de mayo de 1992\"" + date},
        {"the day 1 of the cuttings in Italian",
         written("DATA/Day1.MAN", With(test::ScheduledCuttings, 20, "  1 di maggio 1992  : dayNr for Day 1")),
         LoadFieldManagement, 21, "\"1 di maggio 1992\"" + date},
        {"a cutting day in Spanish",
         written("DATA/Cut.MAN", With(test::ScheduledCuttings, 24, "  9 de junio")), LoadFieldManagement, 25,
         "\"9 de junio\"" + date},
        // A date in a language the month list does not hold, or a week date, refused by its shape where one
        // day number belongs, once read as its day of the month.
        {"a project's first cropping day in Polish",
         shipped("DATA/Wageningen.PRM", 6, "  1 maja 1992   : First day of cropping period"),
         [](const std::string& p) { ReadProjectFile(p); }, 6, "\"1 maja 1992\"" + date},
        {"a project's first cropping day as a week date",
         shipped("DATA/Wageningen.PRM", 6, "  1992-W18-5   : First day of cropping period"),
         [](const std::string& p) { ReadProjectFile(p); }, 6, "\"1992-W18-5\"" + date},
        {"a calendar's onset in Polish", written("DATA/Onset.CAL", With(fixedOnset, 5, "  15 kwietnia")),
         [](const std::string& p) { ReadCalendarFile(p); }, 6, "\"15 kwietnia\"" + date},
        {"a calendar's onset in Turkish",
         written("DATA/Onset.CAL", With(fixedOnset, 5, "  15 Nisan : onset")),
         [](const std::string& p) { ReadCalendarFile(p); }, 6, "\"15 Nisan\"" + date},
        {"a calendar's onset in Indonesian glued to its day",
         written("DATA/Onset.CAL", With(fixedOnset, 5, "  15Maret")),
         [](const std::string& p) { ReadCalendarFile(p); }, 6, "\"15Maret\"" + date},
        {"a schedule's day 1 in Swedish", written("DATA/Day1.IRR", With(schedule, 5, "  1 maj 1992")),
         LoadIrrigationHeader, 6, "\"1 maj 1992\"" + date},
        {"the day 1 of the cuttings in Turkish",
         written("DATA/Day1.MAN", With(test::ScheduledCuttings, 20, "  1 Nisan 1992  : dayNr for Day 1")),
         LoadFieldManagement, 21, "\"1 Nisan 1992\"" + date},
        // A date written year first, as Hungarian, Latvian and Lithuanian write it, or with its month in
        // Roman numerals: once read as day 1992 (a day of 1906), every event of the schedule and every
        // cutting of the list outside the season, or the project refused for its crop or temperature.
        {"a schedule's day 1 in Hungarian",
         written("DATA/Day1.IRR", With(schedule, 5, "  1992. m\xC3\xA1jus 1.")), LoadIrrigationHeader, 6,
         "\"1992. m\xC3\xA1jus 1.\"" + date},
        {"a schedule's day 1 in Latvian",
         written("DATA/Day1.IRR", With(schedule, 5, "  1992. gada 1. maijs  : Reference DayNr")),
         LoadIrrigationHeader, 6, "\"1992. gada 1. maijs\"" + date},
        {"the day 1 of the cuttings in Lithuanian",
         writtenUtf8("DATA/Day1.MAN", With(test::ScheduledCuttings, 20,
                                           "  1992 m. gegu\xC5\xBE\xC4\x97s 1 d.  : dayNr for Day 1")),
         LoadFieldManagement, 21, "\"1992 m. gegu\xC5\xBE\xC4\x97s 1 d.\"" + date},
        {"the day 1 of the cuttings with a Roman month",
         written("DATA/Day1.MAN", With(test::ScheduledCuttings, 20, "  1992. V. 1.")), LoadFieldManagement,
         21, "\"1992. V. 1.\"" + date},
        {"a schedule's day 1 as a year, a month and a day after points",
         written("DATA/Day1.IRR", With(schedule, 5, "  1992. 5. 1.")), LoadIrrigationHeader, 6,
         "\"1992. 5. 1.\"" + date},
        {"a project's first cropping day in Hungarian",
         shipped("DATA/Wageningen.PRM", 6, "  1992. m\xC3\xA1jus 1.   : First day of cropping period"),
         [](const std::string& p) { ReadProjectFile(p); }, 6, "\"1992. m\xC3\xA1jus 1.\"" + date},
        {"a project's first day of simulation in Latvian",
         writtenUtf8("DATA/Latvian.PRM",
                     Shipped("DATA/Wageningen.PRM", 4, "  1992. gada 1. janv\xC4\x81ris   : First day")),
         [](const std::string& p) { ReadProjectFile(p); }, 4, "\"1992. gada 1. janv\xC4\x81ris\"" + date},
        // A date on a row of a table, in any language, where the row's day belongs: read by the rule of the
        // Day 1 line, where a list of cuttings once took it as its day of the month or as day 1992 (a cutting
        // moved or lost), and a schedule was told that its days did not ascend.
        {"a cutting day in Polish", written("DATA/Cut.MAN", With(test::ScheduledCuttings, 24, "  9 czerwca")),
         LoadFieldManagement, 25, "\"9 czerwca\"" + date},
        {"a cutting day in Turkish",
         written("DATA/Cut.MAN", With(test::ScheduledCuttings, 24, "  9 Haziran 1992")), LoadFieldManagement,
         25, "\"9 Haziran 1992\"" + date},
        {"a cutting day in Russian",
         writtenUtf8("DATA/Cut.MAN",
                     With(test::ScheduledCuttings, 24, "  9 \xD0\xB8\xD1\x8E\xD0\xBD\xD1\x8F")),
         LoadFieldManagement, 25, "\"9 \xD0\xB8\xD1\x8E\xD0\xBD\xD1\x8F\"" + date},
        {"a cutting day in Croatian",
         written("DATA/Cut.MAN", With(test::ScheduledCuttings, 24, "  9. lipnja")), LoadFieldManagement, 25,
         "\"9. lipnja\"" + date},
        {"a cutting day with a Roman month",
         written("DATA/Cut.MAN", With(test::ScheduledCuttings, 24, "  9 VI 1992")), LoadFieldManagement, 25,
         "\"9 VI 1992\"" + date},
        {"the last cutting day in Hungarian",
         written("DATA/Cut.MAN", With(test::ScheduledCuttings, 25, "  1992. augusztus 8.")),
         LoadFieldManagement, 26, "\"1992. augusztus 8.\"" + date},
        {"the last cutting day as a week date",
         written("DATA/Cut.MAN", With(test::ScheduledCuttings, 25, "  1992-W32-6")), LoadFieldManagement, 26,
         "\"1992-W32-6\"" + date},
        {"the first day of a cutting rule in Polish",
         written("DATA/x.MAN", With(cuttingRules, 25, "   9 czerwca   30")), LoadFieldManagement, 26,
         "\"9 czerwca\"" + date},
        {"the second event of a schedule in Croatian",
         shipped("DATA/Sprinkler.IRR", 10, "  9. lipnja 1992   25   0.5"), LoadIrrigationHeader, 10,
         "\"9. lipnja 1992\"" + date},
        {"the first day of an irrigation rule as a week date",
         written("DATA/x.IRR", With(test::IntervalRules, 10, "  1992-W32-6    10    10    2.0")),
         LoadIrrigationHeader, 11, "\"1992-W32-6\"" + date},
        {"an observation of a water table with a Roman month",
         shipped("DATA/Shallow.GWT", 11, "  1 IV 1992      1.00          1.5"),
         [](const std::string& p) { ReadGroundwaterFile(p); }, 11, "\"1 IV 1992\"" + date},
        {"an off-season event as a week date",
         written("DATA/x.OFF", With(offSeason, 14, "  1992-W32-6   35   before season")), LoadOffSeasonFile,
         15, "\"1992-W32-6\"" + date},
        {"an observation of the field data in Turkish",
         written("OBS/x.OBS", With(ObservedTable, 11, "  9 Haziran 2014  -9.0 -9.0 2.350 0.125 -9.0 -9.0")),
         [](const std::string& p) { ReadObservationFile(p); }, 12, "\"9 Haziran 2014\"" + date},
        // A whole number written with a decimal comma and a fraction is said at once to be no whole number,
        // where the comma was told to be a point, and the point then to make no whole number.
        {"an irrigation depth with a decimal comma", shipped("DATA/Sprinkler.IRR", 10, "    60   30,5   0.5"),
         LoadIrrigationHeader, 10, "the irrigation depth (mm) \"30,5\" is not a whole number"},
        {"an off-season depth with a decimal comma",
         written("DATA/x.OFF", With(offSeason, 14, "  20   35,5   before season")), LoadOffSeasonFile, 15,
         "the depth of the event \"35,5\" is not a whole number"},
        // A number glued to its unit is that, not a date.
        {"the day 1 of the cuttings glued to its unit",
         written("DATA/Day1.MAN", With(test::ScheduledCuttings, 20, "  105days")), LoadFieldManagement, 21,
         "\"105days\" is a number glued to a unit: write the number without its unit"},
        {"a cutting day glued to its unit",
         written("DATA/Cut.MAN", With(test::ScheduledCuttings, 24, "  30d")), LoadFieldManagement, 25,
         "\"30d\" is a number glued to a unit: write the number without its unit"},
        {"an irrigation depth glued to its unit",
         shipped("DATA/Sprinkler.IRR", 10, "    60        25mm    0.5"), LoadIrrigationHeader, 10,
         "\"25mm\" is a number glued to a unit: write the number without its unit"},
        {"a temperature record after its date in Dutch",
         shipped("DATA/Wageningen.Tnx", 9, "1 januari 1992   3.6   8.1"), series(SeriesValues::MinMax), 9,
         "\"1 januari 1992\"" + date},
        // Plants per hectare with a point between thousands, read as 185 plants.
        {"plants per hectare with a point", shipped("DATA/Generic.CRO", 45, "   185.000      : plants"),
         ReadCropFile, 45,
         "plants per hectare: \"185.000\" may be 185000, with a point between thousands, or 185"},
        {"a crop line in quotes", shipped("DATA/Generic.CRO", 50, "\"     0.80      : CCx\""), ReadCropFile,
         50,
         "CCx: \"     0.80      : CCx\" is written in quotes, as a spreadsheet saves text: remove the "
         "quotes"},
        {"a temperature record saved as CSV", shipped("DATA/Wageningen.Tnx", 9, "3.6,8.1"),
         series(SeriesValues::MinMax), 9,
         "\"3.6,8.1\" holds values separated by commas, as a table saved as CSV"},
        // A series record is its numbers: no note after them, no quotes around them.
        {"a rain record with a note", shipped("DATA/Wageningen.PLU", 12, "       2.7  mm"),
         series(SeriesValues::Rain), 12,
         "\"2.7  mm\" holds more than the numbers of its record: a record of a series is its numbers and "
         "nothing else"},
        {"a rain record in quotes", shipped("DATA/Wageningen.PLU", 12, "\"2.7\""), series(SeriesValues::Rain),
         12, "\"2.7\" is written in quotes, as a spreadsheet saves text: remove the quotes"},
        {"a whole number with a fraction",
         written("DATA/Cut.MAN", With(test::ScheduledCuttings, 24, "  30.5")), LoadFieldManagement, 25,
         "\"30.5\" is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.write();
        EXPECT_TRUE(test::RefusedNaming([&] { c.read(path); }, path, c.line, c.said));
    }
    // The same lines with their one number, as the writers write them, are taken.
    ReadCalendarFile(Write("DATA/Onset.CAL", With(fixedOnset, 5, "   104    : onset day (14 April)")));
    LoadFieldManagement(Write("DATA/Cut.MAN", test::ScheduledCuttings));
    EXPECT_EQ(FieldManagement.CuttingWindowStart, 12);
    // A row's comment after its last column is still a comment.
    LoadOffSeasonFile(Write("DATA/x.OFF", offSeason));
    EXPECT_EQ(IrriBeforeSeason[1].EventDepth, 35);
    LoadFieldManagement(Write("DATA/x.MAN", With(cuttingRules, 25, "   60    30   : from day 60")));
    EXPECT_TRUE(FieldManagement.CuttingsGenerated);
    // A comment whose first word starts as a month's name does is still a comment.
    ReadCalendarFile(Write("DATA/Onset.CAL", With(fixedOnset, 5, "   104    marching orders: 14 April")));
    // A day of a month with the comment the program's writers put after it, and a value that is no day
    // number with a comment of words, still read.
    EXPECT_EQ(ReadCalendarFile(Write("DATA/Onset.CAL",
                                     With(fixedOnset, 5, "    15    : Day-number (1 ... 366) for the onset")))
                  .FixedOnsetDay,
              15);
    Lines fullSchedule = With(schedule, 5, "      15 : Reference DayNr for Day 1 (= 15 January 1901)");
    fullSchedule.insert(fullSchedule.end(),
                        {"   Day    Depth (mm)   ECw (dS/m)", "=====", "    10   30   0.5"});
    LoadIrrigationHeader(Write("DATA/Day1.IRR", fullSchedule));
    LoadFieldManagement(Write("DATA/Day1.MAN",
                              With(test::ScheduledCuttings, 20, "    12         : dayNr for Day 1 of list")));
    // A day number that may be a year, as the program writes it, with decimals, or with its unit after a
    // blank, is the day it was.
    for (const char* day1 : {"  1992     : Reference DayNr for Day 1 (= 16 June 1906)", "  1992.0", "  1992.",
                             "  1992.  (16 June 1906)", "  1992 days"}) {
        Lines withDay1 = fullSchedule;
        withDay1.at(5) = day1;
        LoadIrrigationHeader(Write("DATA/Day1.IRR", withDay1));
        EXPECT_EQ(IrrigationDay1, 1992) << day1;
        LoadFieldManagement(Write("DATA/Day1.MAN", With(test::ScheduledCuttings, 20, day1)));
        EXPECT_EQ(FieldManagement.CuttingListDay1, 1992) << day1;
    }
    ReadProjectFile(Write("DATA/Days.PRM", Shipped("DATA/Wageningen.PRM", 6, "  33359 days : First day")));
    Write("SIMUL/Crop.PAR", Shipped("SIMUL/Crop.PAR", 2, "   1.10    evaporation coefficient of a wet soil"));
    ReadCropPAR();
}

// A row of a table saved as CSV, its values separated by commas with or without a blank, is told so in
// every table reader, naming the file and the line, where some said the row lacked its values or the file
// held none.
TEST_F(NumbersInFiles, EveryTableRowSavedAsCsvIsSaidToHoldValuesSeparatedByCommas) {
    const Lines co2 = {"co2", "Year CO2(ppm)", "", "  1902    296.46", "  1950    310.00"};
    const Lines offSeason = {"off",   "  7.1",
                             " 30",   " 70",
                             " 40",   " 2",
                             " 1.5",  " 0",
                             " 0.0",  " 60",
                             "",      "  Day  Depth(mm)  When",
                             "=====", "  10   25   before season"};
    const Lines& iniLayers = IniLayers;
    const auto rules = [](const std::string& p) { LoadIrrigationRules(p, 0.0); };
    const auto ini = [](const std::string& p) {
        double water = 0;
        rep_IniSWC profile;
        LoadInitialConditionsFile(p, water, profile);
    };
    const struct {
        const char* rel;
        Lines lines;
        int line;
        std::string row;
        std::function<void(const std::string&)> read;
    } cases[] = {
        {"DATA/x.IRR", Shipped("DATA/Sprinkler.IRR"), 10, "45,25,0.5", LoadIrrigationHeader},
        {"DATA/x.IRR", Shipped("DATA/Sprinkler.IRR"), 10, "45,25", LoadIrrigationHeader},
        {"DATA/x.IRR", Shipped("DATA/Sprinkler.IRR"), 10, "45, 25, 0.5", LoadIrrigationHeader},
        {"DATA/x.IRR", test::IntervalRules, 11, "1,10,10,2.0", rules},
        {"DATA/x.IRR", test::IntervalRules, 11, "1, 10, 10, 2.0", LoadIrrigationHeader},
        {"SIMUL/x.CO2", co2, 4, "1902,296.46", [](const std::string& p) { ReadCO2Table(p); }},
        {"SIMUL/x.CO2", co2, 5, "1950,310", [](const std::string& p) { ReadCO2Table(p); }},
        {"DATA/x.GWT", Shipped("DATA/Shallow.GWT"), 11, "92,1.00,1.5",
         [](const std::string& p) { ReadGroundwaterFile(p); }},
        {"DATA/x.SW0", iniLayers, 13, "0.20,30.00,2.00", ini},
        {"DATA/x.OFF", offSeason, 14, "10,25", LoadOffSeasonFile},
        {"DATA/x.PLU", Shipped("DATA/Wageningen.PLU"), 12, "2.7,",
         [](const std::string& p) { ReadSeriesRecords(p, SeriesValues::Rain); }},
        {"DATA/x.Tnx", Shipped("DATA/Wageningen.Tnx"), 12, "3.6, 8.1",
         [](const std::string& p) { ReadSeriesRecords(p, SeriesValues::MinMax); }},
        {"DATA/x.SOL", Soil, 10, "3.00,46.0,33.0,13.0,100.0,100,10,-0.4536,0.83734,deep",
         [](const std::string& p) { LoadSoilProfile(p); }},
        {"DATA/x.SOL", Soil, 10, "3.00, 46.0, 33.0, 13.0, 100.0, 100, 10, -0.4536, 0.83734, deep",
         [](const std::string& p) { LoadSoilProfile(p); }},
    };
    for (const auto& c : cases) {
        Lines lines = c.lines;
        lines.at(static_cast<size_t>(c.line - 1)) = "  " + c.row;
        const std::string path = Write(c.rel, lines);
        EXPECT_TRUE(test::RefusedNaming([&] { c.read(path); }, path, c.line,
                                        " holds values separated by commas, as a table saved as CSV"))
            << c.rel << " " << c.row;
    }
}

// A row of a table saved with semicolons, as a spreadsheet saves CSV where the comma is the decimal
// separator, is told so in every table reader, naming the file and the line, where the readers said only
// that its first piece was no number, and the CO2 reader took the rows for a heading and named no line.
TEST_F(NumbersInFiles, EveryTableRowSavedWithSemicolonsIsSaidToHoldValuesSeparatedBySemicolons) {
    const Lines co2 = {"co2", "Year CO2(ppm)", "", "  1902    296.46", "  1950    310.00"};
    const Lines offSeason = {"off",   "  7.1",
                             " 30",   " 70",
                             " 40",   " 2",
                             " 1.5",  " 0",
                             " 0.0",  " 60",
                             "",      "  Day  Depth(mm)  When",
                             "=====", "  10   25   before season"};
    const auto ini = [](const std::string& p) {
        double water = 0;
        rep_IniSWC profile;
        LoadInitialConditionsFile(p, water, profile);
    };
    const auto co2Table = [](const std::string& p) { ReadCO2Table(p); };
    const auto gwt = [](const std::string& p) { ReadGroundwaterFile(p); };
    const auto obs = [](const std::string& p) { ReadObservationFile(p); };
    const auto rain = [](const std::string& p) { ReadSeriesRecords(p, SeriesValues::Rain); };
    const auto minMax = [](const std::string& p) { ReadSeriesRecords(p, SeriesValues::MinMax); };
    const auto soil = [](const std::string& p) { LoadSoilProfile(p); };
    const Lines cuttingRules =
        With(With(With(test::ScheduledCuttings, 17, "  1  : generated"), 18, "  1  : interval in days"), 24,
             "    1    20");
    const struct {
        const char* rel;
        Lines lines;
        int line;
        std::string row;
        std::function<void(const std::string&)> read;
    } cases[] = {
        {"DATA/x.IRR", Shipped("DATA/Sprinkler.IRR"), 10, "45;25;0,5", LoadIrrigationHeader},
        {"DATA/x.IRR", Shipped("DATA/Sprinkler.IRR"), 10, "45;25;0.5", LoadIrrigationHeader},
        {"DATA/x.IRR", Shipped("DATA/Sprinkler.IRR"), 10, "45; 25; 0,5", LoadIrrigationHeader},
        {"DATA/x.IRR", test::IntervalRules, 11, "1;10;10;2,0",
         [](const std::string& p) { LoadIrrigationRules(p, 0.0); }},
        {"SIMUL/x.CO2", co2, 4, "1902;296,46", co2Table},
        {"SIMUL/x.CO2", co2, 5, "1950;310", co2Table},
        // A blank after each semicolon: the year's row was taken for a heading and the year lost.
        {"SIMUL/x.CO2", co2, 4, "1902; 296,46", co2Table},
        {"SIMUL/x.CO2", co2, 4, "1902;  296.46", co2Table},
        {"DATA/x.GWT", Shipped("DATA/Shallow.GWT"), 11, "92;1,00;1,5", gwt},
        {"DATA/x.SW0", IniLayers, 13, "0,20;30,00;2,00", ini},
        {"DATA/x.OFF", offSeason, 14, "10;25", LoadOffSeasonFile},
        {"OBS/x.OBS", ObservedTable, 12, "12;-9;-9;2,350;0,125;-9;-9", obs},
        {"DATA/x.MAN", test::ScheduledCuttings, 25, "60;90", LoadFieldManagement},
        {"DATA/x.MAN", cuttingRules, 25, "1;20", LoadFieldManagement},
        {"DATA/x.MAN", cuttingRules, 25, "1;20,5", LoadFieldManagement},
        {"DATA/x.PLU", Shipped("DATA/Wageningen.PLU"), 12, "2.7;", rain},
        {"DATA/x.Tnx", Shipped("DATA/Wageningen.Tnx"), 9, "3.6;8.1", minMax},
        {"DATA/x.Tnx", Shipped("DATA/Wageningen.Tnx"), 9, "3,6;8,1", minMax},
        // A soil horizon's row, with or without blanks after the semicolons: the thickness before the first
        // one was taken and the row refused for the next value only.
        {"DATA/x.SOL", Soil, 10, "3,00;46,0;33,0;13,0;100,0;100;10;-0,4536;0,83734;deep", soil},
        {"DATA/x.SOL", Soil, 10, "3.00;  46.0;  33.0;  13.0;  100.0;  100;  10;  -0.4536;  0.83734;  deep",
         soil},
        {"DATA/x.SOL", Soil, 9, "1.00; 50.0; 30.0; 10.0; 500.0; 100; 0; -0.4536; 0.83734; top", soil},
    };
    for (const auto& c : cases) {
        Lines lines = c.lines;
        lines.at(static_cast<size_t>(c.line - 1)) = "  " + c.row;
        const std::string path = Write(c.rel, lines);
        EXPECT_TRUE(test::RefusedNaming([&] { c.read(path); }, path, c.line,
                                        " holds values separated by semicolons, as a table saved as CSV"))
            << c.rel << " " << c.row;
    }
    // The whole record saved so, its heading too: refused on its first row.
    const std::string saved =
        Write("SIMUL/Semicolons.CO2", {"co2", "Year;CO2 (ppm)", "1902;296,46", "1903;296,84", "1904;297,22"});
    EXPECT_TRUE(test::RefusedNaming([&] { ReadCO2Table(saved); }, saved, 3,
                                    "\"1902;296,46\" holds values separated by semicolons"));
}

// An empty line between two rows of a table, left by a hand edit or a spreadsheet, is no row: every table
// reads as without it, where the initial conditions, the off-season events, the field data and the soil
// horizons refused it as a row without its numbers.
TEST_F(NumbersInFiles, EveryTableTakesAnEmptyLineBetweenItsRows) {
    const Lines offSeason = {"off",
                             "  7.1",
                             " 30",
                             " 70",
                             " 40",
                             " 2",
                             " 1.5",
                             " 1",
                             " 0.0",
                             " 60",
                             "",
                             "  Day  Depth(mm)  When",
                             "=====",
                             "  10   25   before season",
                             "  20   35   before season",
                             "  15   40   after season"};
    const Lines cuttingRules =
        With(With(With(With(test::ScheduledCuttings, 17, "  1  : generated"), 18, "  1  : interval in days"),
                  24, "    1    20"),
             25, "   60    30");
    // What each reader took, as text.
    const auto numbers = [](const auto& values) {
        std::string text;
        for (const double v : values)
            text += rt::FloatToStr(v) + " ";
        return text;
    };
    // Every line of every run a project holds, as the reader took it.
    const auto readProject = [](const std::string& p) {
        std::string text;
        for (const ProjectRunBlock& run : ReadProjectFile(p).Runs) {
            text += std::to_string(run.FirstSimDay) + " " + std::to_string(run.LastCropDay) + " ";
            for (const ProjectRunEntry& e : run.Entries)
                text += e.Lines[0] + "|" + e.Name + "|" + e.FolderLine + "|";
        }
        return text;
    };
    const struct {
        const char* name;
        const char* rel;
        Lines lines;
        size_t row; // the empty line goes before this row (from 0)
        std::function<std::string(const std::string&)> read;
    } cases[] = {
        {"the layers of the initial conditions", "DATA/x.SW0", IniLayers, 13,
         [&](const std::string& p) {
             double water = 0;
             rep_IniSWC profile;
             LoadInitialConditionsFile(p, water, profile);
             return numbers(std::vector<double>{profile.PointDepth[0], profile.PointWaterContent[1],
                                                profile.PointECe[1],
                                                static_cast<double>(profile.PointCount)});
         }},
        {"the off-season events before the season", "DATA/x.OFF", offSeason, 14,
         [&](const std::string& p) {
             LoadOffSeasonFile(p);
             return numbers(std::vector<double>{static_cast<double>(IrriBeforeSeason[1].EventDay),
                                                static_cast<double>(IrriAfterSeason[0].EventDepth)});
         }},
        {"the off-season events, between the two sides", "DATA/x.OFF", offSeason, 15,
         [&](const std::string& p) {
             LoadOffSeasonFile(p);
             return numbers(std::vector<double>{static_cast<double>(IrriBeforeSeason[1].EventDay),
                                                static_cast<double>(IrriAfterSeason[0].EventDepth)});
         }},
        {"the field data", "OBS/x.OBS", ObservedTable, 11,
         [&](const std::string& p) {
             std::vector<double> values;
             for (const FieldObservation& row : ReadObservationFile(p).Rows)
                 values.insert(values.end(), {static_cast<double>(row.DayNr), row.Values[2]});
             return numbers(values);
         }},
        {"the horizons of a soil", "DATA/x.SOL", test::TwoHorizonSoil, 9,
         [&](const std::string& p) {
             LoadSoilProfile(p);
             return numbers(std::vector<double>{SoilHorizons[1].Thickness, SoilHorizons[1].FC,
                                                static_cast<double>(SoilProfile.HorizonCount)});
         }},
        {"the events of a schedule", "DATA/x.IRR", Shipped("DATA/Sprinkler.IRR"), 9,
         [&](const std::string& p) {
             std::vector<double> values;
             for (const rep_IrriScheduleEvent& e : LoadIrrigationEvents(p, 0.0))
                 values.push_back(e.Day);
             LoadIrrigationHeader(p);
             return numbers(values);
         }},
        {"the rules of a generation file", "DATA/x.IRR", Shipped("DATA/SalineRules.IRR"), 11,
         [&](const std::string& p) {
             std::vector<double> values;
             for (const rep_IrriGenerationRule& r : LoadIrrigationRules(p, 0.0))
                 values.push_back(r.DepthValue);
             LoadIrrigationHeader(p);
             return numbers(values);
         }},
        {"the observations of a water table", "DATA/x.GWT", Shipped("DATA/Shallow.GWT"), 10,
         [&](const std::string& p) {
             std::vector<double> values;
             for (const GroundwaterFileRows::Row& row : ReadGroundwaterFile(p).Rows)
                 values.push_back(row.Day);
             return numbers(values);
         }},
        {"a list of cuttings", "DATA/x.MAN", test::ScheduledCuttings, 24,
         [&](const std::string& p) {
             LoadFieldManagement(p);
             return numbers(std::vector<double>{static_cast<double>(FieldManagement.CuttingListDay1)});
         }},
        {"the rules of cuttings", "DATA/x.MAN", cuttingRules, 24,
         [&](const std::string& p) {
             LoadFieldManagement(p);
             return numbers(std::vector<double>{static_cast<double>(FieldManagement.CuttingCriterion)});
         }},
        // A project is no table, but its runs are written by hand as rows are: an empty line between two
        // runs, or between two files of a run's list, was refused naming another line.
        {"the runs of a project", "DATA/x.PRM", Shipped("DATA/Wageningen.PRM"),
         ProjectHeaderLines + ProjectRunLines, readProject},
        {"the first run of a project", "DATA/x.PRM", Shipped("DATA/Wageningen.PRM"), ProjectHeaderLines,
         readProject},
        {"the list of files of a run", "DATA/x.PRM", Shipped("DATA/Wageningen.PRM"),
         ProjectHeaderLines + ProjectRunLines + 5 + 3 * EntryCrop, readProject},
        {"the last file of the last run", "DATA/x.PRM", Shipped("DATA/Wageningen.PRM"),
         ProjectHeaderLines + 2 * ProjectRunLines + 5 + 3 * EntryObservations, readProject},
        // Right below an entry's heading, above its file name: once refused naming the line three below as
        // a repeated line.
        {"the file name below its heading", "DATA/x.PRM", Shipped("DATA/Wageningen.PRM"),
         ProjectHeaderLines + 5 + 3 * EntryClimate + 1, readProject},
        {"the last file name of the last run below its heading", "DATA/x.PRM", Shipped("DATA/Wageningen.PRM"),
         ProjectHeaderLines + 2 * ProjectRunLines + 5 + 3 * EntryObservations + 1, readProject},
        {"a CO2 record", "SIMUL/x.CO2", Shipped("SIMUL/MaunaLoa.CO2"), 5,
         [&](const std::string& p) {
             std::vector<double> values;
             for (const rep_CO2Point& point : ReadCO2Table(p))
                 values.push_back(point.PPM);
             return numbers(values);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string read = c.read(Write(c.rel, c.lines));
        Lines spaced = c.lines;
        spaced.insert(spaced.begin() + static_cast<long>(c.row), "");
        spaced.insert(spaced.begin() + static_cast<long>(c.row), "   ");
        try {
            EXPECT_EQ(c.read(Write(c.rel, spaced)), read);
        } catch (const rt::InOutError& e) {
            ADD_FAILURE() << "refused on line " << e.Line() << ": " << e.What();
        }
    }
}

// An empty line of a project stands for the line of the format it replaces wherever it is no line passed
// between runs or entries: an empty folder line is still the run's folder, and an empty line where a run's
// heading belongs, before a file name, is still that heading.
TEST_F(NumbersInFiles, AnEmptyLineOfAProjectInPlaceOfALineIsThatLine) {
    const size_t crop = ProjectHeaderLines + 5 + 3 * EntryCrop; // run 1's crop heading, from 0
    const ProjectContents folder =
        ReadProjectFile(Write("DATA/x.PRM", With(Shipped("DATA/Wageningen.PRM"), crop + 2, "")));
    ASSERT_EQ(folder.Runs.size(), 3u);
    EXPECT_EQ(folder.Runs[0][EntryCrop].Name, "Generic.CRO");
    EXPECT_EQ(folder.Runs[0][EntryCrop].FolderLine, "");
    const ProjectContents heading =
        ReadProjectFile(Write("DATA/x.PRM", With(Shipped("DATA/Wageningen.PRM"), crop, "")));
    ASSERT_EQ(heading.Runs.size(), 3u);
    EXPECT_EQ(heading.Runs[0][EntryCrop].Lines[0], "");
    EXPECT_EQ(heading.Runs[0][EntryCrop].Name, "Generic.CRO");
    // An empty line right below a heading is the line where the file name belongs unless a name and its
    // folder follow it: out of place, it is named as that line, not read as a file of no name.
    const Lines nameAlone = [&] {
        Lines l = Shipped("DATA/Wageningen.PRM");
        l.erase(l.begin() + static_cast<long>(crop + 2)); // the folder, with the name below an empty line
        l.insert(l.begin() + static_cast<long>(crop + 1), "");
        return l;
    }();
    const Lines none = With(With(Shipped("DATA/Wageningen.PRM"), crop + 1, ""), crop + 2, "  ");
    for (const Lines& lines : {nameAlone, none}) {
        EXPECT_TRUE(test::RefusedNaming([&] { ReadProjectFile(Write("DATA/Out.PRM", lines)); },
                                        "DATA/Out.PRM", static_cast<int>(crop + 2),
                                        "the line below the heading \"-- 3. Crop (CRO) file\" is empty where "
                                        "the file name belongs, and no "
                                        "file name and folder follow it: write the file name, or (None), on "
                                        "this line and its folder on the "
                                        "next"));
    }
    Language = 1;
    EXPECT_TRUE(
        test::RefusedNaming([&] { ReadProjectFile(Write("DATA/Out.PRM", nameAlone)); }, "DATA/Out.PRM",
                            static_cast<int>(crop + 2),
                            "la ligne sous l'en-tête \"-- 3. Crop (CRO) file\" est vide là où le nom"));
    Language = 0;
    // A run cut short after empty lines is still refused, naming the line where it ends.
    Lines cut = Shipped("DATA/Wageningen.PRM");
    cut.resize(ProjectHeaderLines + 2 * ProjectRunLines + 10);
    cut.insert(cut.begin() + ProjectHeaderLines + 2 * ProjectRunLines, {"", ""});
    cut.insert(cut.begin() + ProjectHeaderLines + 2 * ProjectRunLines + 2 + 8, ""); // before run 3's Tnx
    EXPECT_TRUE(test::RefusedNaming([&] { ReadProjectFile(Write("DATA/Cut.PRM", cut)); }, "DATA/Cut.PRM",
                                    ProjectHeaderLines + 2 * ProjectRunLines + 14,
                                    "run 3 lacks this line and the ones after: it holds 10 of the 47 lines"));
}

// A whole number written with zero decimals is the whole number, in every reader as in the tables' days and
// the CO2 years: the day the user wrote, not a refusal.
TEST_F(NumbersInFiles, EveryReaderTakesAWholeNumberWrittenWithZeroDecimals) {
    Write("SIMUL/General.PAR", Shipped("SIMUL/General.PAR", 5, "   121.0  : Default first day"));
    ReadGeneralPAR();
    EXPECT_EQ(ProgramSettings.DefaultCropFirstDay, 121);
    LoadFieldManagement(
        Write("DATA/Cut.MAN", With(With(test::ScheduledCuttings, 24, "    30.0"), 25, "    60.")));
    const Lines fixedOnset = {"onset", "   7.1", "   0 : fixed", "  -9", "  -9", "  104.  : onset day"};
    ReadCalendarFile(Write("DATA/Onset.CAL", fixedOnset));
    ReadProjectFile(Write("DATA/Whole.PRM", Shipped("DATA/Wageningen.PRM", 6, "  33359.0  : First day")));
}

// A DOS end mark (^Z) after a file's last line is where the file ends: the series reads as without it.
TEST_F(NumbersInFiles, ASeriesEndedByADosEndMarkReadsAsWithoutIt) {
    const std::vector<rep_SeriesRecord> plain =
        ReadSeriesRecords(Write("DATA/Plain.PLU", Shipped("DATA/Wageningen.PLU")), SeriesValues::Rain);
    Lines marked = Shipped("DATA/Wageningen.PLU");
    marked.push_back("\x1A");
    const std::vector<rep_SeriesRecord> read =
        ReadSeriesRecords(Write("DATA/Marked.PLU", marked), SeriesValues::Rain);
    ASSERT_EQ(read.size(), plain.size());
    EXPECT_DOUBLE_EQ(read.back().Value, plain.back().Value);
}

// A record passed over on the way to a later day (Skip) is read as one taken: a note line, a date alone or
// half a record was counted as a day; a record of another writer's blanks (tabs, a line without its line
// end) is still a record.
TEST_F(NumbersInFiles, ARecordPassedOverIsReadAsARecordOrRefusedNamingItsLine) {
    const struct {
        const char* file;
        SeriesValues values;
        std::vector<std::string> inserted; // before line 20
        const char* said;                  // empty: taken
    } cases[] = {
        {"DATA/Wageningen.PLU", SeriesValues::Rain, {"# gauge cleaned 10 June"}, "\"#\" is not a number"},
        {"DATA/Wageningen.PLU", SeriesValues::Rain, {"1 June 1992"}, "\"1 June 1992\" is a date"},
        {"DATA/Wageningen.PLU", SeriesValues::Rain, {"   2.5 mm"}, "holds more than the numbers"},
        {"DATA/Wageningen.PLU", SeriesValues::Rain, {"   2.5,0.3"}, "separated by commas"},
        {"DATA/Wageningen.PLU", SeriesValues::Rain, {"  -99.9"}, "marks a value that is missing"},
        {"DATA/Wageningen.Tnx", SeriesValues::MinMax, {"  12.1", "  21.4"}, "a minimum and a maximum"},
        {"DATA/Wageningen.Tnx", SeriesValues::MinMax, {"  21.4  12.1"}, "lies above the maximum"},
        {"DATA/Wageningen.PLU", SeriesValues::Rain, {"\t2.5\t"}, ""},
        {"DATA/Wageningen.Tnx", SeriesValues::MinMax, {"12.1\t  21.4  "}, ""},
    };
    for (const auto& c : cases) {
        Lines lines = Shipped(c.file);
        lines.insert(lines.begin() + 19, c.inserted.begin(), c.inserted.end());
        const std::string path = Write(c.file, lines);
        const auto pass = [&] {
            SeriesRecordReader reader(path, c.values);
            for (int i = 0; i < 20; ++i)
                reader.Skip();
            return reader.Next().Line;
        };
        if (*c.said == '\0')
            EXPECT_EQ(pass(), 29) << c.inserted[0];
        else
            EXPECT_TRUE(test::RefusedNaming(pass, c.file, 20, c.said)) << c.inserted[0];
    }
}

// A comma that no digit follows still ends a number, as the shipped files' comments have it ("1, 11 or 21").
TEST_F(NumbersInFiles, ACommaBeforeABlankStillEndsANumber) {
    Write("SIMUL/Crop.PAR", Shipped("SIMUL/Crop.PAR", 2, "   1.10, Ke(x)"));
    ReadCropPAR();
    EXPECT_DOUBLE_EQ(ProgramSettings.KeX, 1.10);
}

TEST_F(NumbersInFiles, AWholeNumberWrittenWithDecimalsIsRefusedAndOneWithZeroDecimalsIsTaken) {
    const Lines co2 = {"co2", "Year CO2(ppm)", "", "  1902    296.46", "  1950    310.00"};
    const std::string zeros = Write("SIMUL/Zeros.CO2", With(co2, 4, "  1950.00    310.00"));
    const std::vector<rep_CO2Point> table = ReadCO2Table(zeros);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].Year, 1950);

    const Lines schedule = {"sched",
                            "   7.1",
                            "   1",
                            " 100",
                            "   1     : schedule",
                            "  -9     : day 1",
                            "   Day    Depth (mm)   ECw (dS/m)",
                            "=====",
                            "    45.5      25          0.5"};
    try {
        LoadIrrigationEvents(Write("DATA/HalfDay.IRR", schedule), 0.0);
        ADD_FAILURE() << "taken";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 9);
        EXPECT_THAT(e.What(), testing::HasSubstr("\"45.5\" is not a whole number"));
    }
}

// A file saved as UTF-16 is refused by every reader as a file to save as plain text, where each once said
// that its second line held no number.
TEST_F(NumbersInFiles, EveryReaderRefusesAFileSavedAsUtf16AsNoPlainText) {
    const auto wide = [this](const std::string& rel, const std::string& as) {
        std::string bytes = "\xFF\xFE";
        for (const std::string& line : Shipped(rel))
            for (const char c : line + "\r\n")
                bytes += std::string{c, '\0'};
        std::ofstream(folder_.Path(as), std::ios::binary) << bytes;
        return folder_.Path(as);
    };
    const struct {
        const char* shipped;
        std::function<void(const std::string&)> read;
    } cases[] = {
        {"DATA/Generic.CRO", ReadCropFile},
        {"DATA/Wageningen.PRM", [](const std::string& p) { ReadProjectFile(p); }},
        {"DATA/Wageningen.PLU",
         [](const std::string& p) {
             std::string description;
             rep_clim record;
             LoadClimateHeader(p, description, record);
         }},
        {"DATA/Wageningen.Tnx", [](const std::string& p) { ReadSeriesRecords(p, SeriesValues::MinMax); }},
        {"DATA/Shallow.GWT", [](const std::string& p) { ReadGroundwaterFile(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shipped);
        const std::string path = wide(c.shipped, std::string(c.shipped).replace(0, 5, "DATA/Wide"));
        EXPECT_TRUE(test::RefusedNaming([&] { c.read(path); }, path, 0,
                                        "the file is saved as Unicode (UTF-16), not as plain text"));
    }
}

TEST_F(NumbersInFiles, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The shipped file as an editor on Windows saves it: the mark, then the file's bytes.
    const auto marked = [this](const std::string& rel, const std::string& as) {
        folder_.CopyResource(rel);
        const std::string bytes = test::ReadBytes(folder_.Path(rel));
        std::ofstream(folder_.Path(as), std::ios::binary) << "\xEF\xBB\xBF" << bytes;
        return folder_.Path(as);
    };
    // A settings file and the perennial growing-period settings start with a number.
    marked("SIMUL/Crop.PAR", "SIMUL/Crop.PAR");
    ASSERT_NO_THROW(ReadCropPAR());
    EXPECT_EQ(ProgramSettings.EvapDeclineFactor, 4);

    marked("SIMUL/EndSeason.PAR", "SIMUL/EndSeason.PAR");
    int tmeanDays = 0, gddDays = 0;
    double tmean = 0, gdd = 0;
    ASSERT_NO_THROW(ReadEndSeasonPAR(tmeanDays, gddDays, tmean, gdd));
    EXPECT_DOUBLE_EQ(tmean, 5.0);

    // A crop file's description is what the user wrote, without the mark.
    const std::string description = Shipped("DATA/Generic.CRO").front();
    ReadCropFile(marked("DATA/Generic.CRO", "DATA/Marked.CRO"));
    EXPECT_EQ(CropDescription, description);
}

// A record or a value with more on its line is told what is wrong and what to write, not called a date
// where no date stands: a comma among the numbers of a record is named, a note whose words hold a month's
// name after a value with decimals is a note, and a note that starts with a word and a number after a
// negative value ("-9   Day 1 is ...") is read as the note it is.
TEST_F(NumbersInFiles, ANoteOrACommaAfterAValueIsToldAsWhatItIs) {
    const auto minMax = [](const std::string& p) { ReadSeriesRecords(p, SeriesValues::MinMax); };
    const auto rain = [](const std::string& p) { ReadSeriesRecords(p, SeriesValues::Rain); };
    struct Case {
        const char* name;
        std::function<std::string()> write;
        std::function<void(const std::string&)> read;
        int line;
        const char* refusal;
    };
    const Case refused[] = {
        {"a temperature record with a comma and a blank",
         [&] { return Write("DATA/x.Tnx", Shipped("DATA/Wageningen.Tnx", 12, "       3.6  8, 1")); }, minMax,
         12,
         "\"8, 1\" is one number cut by a blank and \",\": write it without the blank, with a decimal point"},
        {"a rain record and a note of a month",
         [&] { return Write("DATA/x.PLU", Shipped("DATA/Wageningen.PLU", 12, "       2.7   May storm")); },
         rain, 12, "\"2.7   May storm\" holds more than the numbers of its record"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const std::string path = c.write();
        EXPECT_TRUE(test::RefusedNaming([&] { c.read(path); }, path, c.line, c.refusal));
    }

    // A schedule's Day 1 line written without its colon is read as the line with it.
    const std::string day1 = Write(
        "DATA/Day1.IRR", Shipped("DATA/Sprinkler.IRR", 6, "      -9   Day 1 is first day of growing period"));
    IrrigationDay1 = 5;
    EXPECT_NO_THROW(LoadIrrigationHeader(day1));
    EXPECT_EQ(IrrigationDay1, -9);
    EXPECT_EQ(LoadIrrigationEvents(day1, 0.0).size(), 4u);
}

} // namespace
