// Numbers as a user's editor or spreadsheet writes them into the files the program reads: a decimal comma or
// a thousands separator is refused on its line, quoting the text and asking for a decimal point, where a
// reader once took the digits before the comma; a whole number written with decimals is refused where a
// year or a day belongs; a byte-order mark before the first line is no part of it.

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "core/ReaderLines.h"
#include "core/SeriesReaders.h"
#include "core/SettingsFiles.h"
#include "core/SoilFile.h"
#include "management/IrrigationFile.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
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
using test::With;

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.write();
        try {
            c.read(path);
            ADD_FAILURE() << "taken";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), path);
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_THAT(e.What(), testing::HasSubstr(std::string("\"") + c.text + "\" " + CommaAdvice));
        }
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

} // namespace
