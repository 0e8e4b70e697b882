// Whole seasons on files a user edited by hand in a text editor: field data and a water table. A file is
// either taken as its editor takes it, and the season then runs to its end on what the file holds, or
// refused before the first day, naming the file and the line; a season never breaks off half-way, nor runs
// on a file read as something else (a record taken for a heading).
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"

#include "ReferenceSeasons.h"
#include "RunEnvironment.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "engine/ClimateWorkFiles.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using test::Day;

class EditedFilesInSeasons : public testing::Test {
protected:
    void SetUp() override {
        runenv::StartProgramIn(folder_.Root());
        maturity_ = Crop.DaysToMaturity;
        runenv::WriteWeather(DataPath);
    }
    void TearDown() override { CloseClimateDataFiles(); }

    int Sowing() const { return Day(1, 4, 2014); }

    // Season 2014 of the default crop, sown on 1 April, with the field data and the water table given.
    std::string Project(const std::string& observations, const std::string& groundwater) const {
        runenv::Run r = runenv::DefaultRun(DataPath, 1, Sowing() - 20, Sowing() + maturity_ + 15, Sowing(),
                                           Sowing() + maturity_ - 1);
        if (!observations.empty()) r.files[EntryObservations] = {observations, ObsPath};
        if (!groundwater.empty()) r.files[EntryGroundwater] = {groundwater, DataPath};
        runenv::WriteProject(DataPath + "Edited.PRO", "Edited files", {r});
        return DataPath + "Edited.PRO";
    }

    // Runs the season to its end; the output work files, without the moment of writing. The evaluation data
    // are kept in evalData_.
    std::string RunSeason(const std::string& project) {
        LoadProjectForRunning(project);
        SeasonRunner runner;
        EXPECT_TRUE(runenv::RunEveryRun(runner));
        const std::string outputs = reference::Outputs();
        evalData_ = folder_.Exists("SIMUL/EvalData.OUT") ? folder_.Read("SIMUL/EvalData.OUT") : "";
        runner.Close(false);
        return outputs;
    }

    test::ProgramFolder folder_;
    int maturity_ = 0;
    std::string evalData_;
};

// The observed canopy cover and its deviation on the line of day DayNr of the evaluation data, as written.
std::string ObservedCanopyCover(const std::string& evalData, int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    const std::string date = rt::FormatInt(d, 6) + rt::FormatInt(m, 6) + rt::FormatInt(y, 6);
    for (const std::string& line : test::SplitLines(evalData))
        if (line.rfind(date, 0) == 0) return line.substr(37, 16);
    return "no line for " + date;
}

// Field data that the editor takes, the run takes as it does, to the last day of the season: two empty
// lines at the end, a short line, a day written with decimals. What the editor refuses (an observation where
// the heading belongs, days out of order) is refused before the first day.
TEST_F(EditedFilesInSeasons, FieldDataAreTakenAsTheEditorTakesThemOrRefusedBeforeTheFirstDay) {
    const std::vector<std::string> rows = {
        "    30      22.0     2.0         0.800    0.100          300.0     10.0",
        "    60      78.0     4.0         5.000    0.500          280.0     12.0",
        "    90      91.0     3.0         9.500    0.900          250.0     11.0",
    };
    const std::vector<std::string> golden = test::SplitLines(
        test::FieldDataFile("Field data of the season", 1.0, 1, 4, 2014, test::JoinCrLf(rows)));
    const auto edited = [&](size_t line, const char* text) {
        std::vector<std::string> lines = golden;
        if (text)
            lines.at(line - 1) = text;
        else
            lines.erase(lines.begin() + static_cast<long>(line - 1));
        return lines;
    };
    std::vector<std::string> emptyLinesAtTheEnd = golden;
    emptyLinesAtTheEnd.insert(emptyLinesAtTheEnd.end(), {"", ""});
    std::vector<std::string> outOfOrder = golden;
    std::swap(outOfOrder[11], outOfOrder[12]);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* day60; // the observed canopy cover and its deviation on day 60, as written
        int refusedLine = 0;
        const char* said = "";
    };
    const Case cases[] = {
        {"as the editor writes them", golden, "    78.0     4.0"},
        {"two empty lines at the end", emptyLinesAtTheEnd, "    78.0     4.0"},
        {"a short line", edited(12, "60 78.0 4.0"), "    78.0     4.0"},
        {"a day written with decimals",
         edited(12, "  60.0      78.0     4.0         5.000    0.500          280.0     12.0"),
         "    78.0     4.0"},
        {"a heading deleted", edited(10, nullptr), "", 10,
         "a record stands where the heading of the table belongs: the records start on line 11, below the "
         "heading and its ruler: restore the heading"},
        {"a day before the one above it", outOfOrder, "", 13, "the days must ascend: day 60 follows day 90"},
        // Dated 1992 years early, every observation would be dropped from the evaluation without a word.
        {"the year written with two digits", edited(6, "    14"), "", 6,
         "the first year of observations 14 lies outside 1901..2099"},
        {"the file cut in the heading", std::vector<std::string>(golden.begin(), golden.begin() + 8), "", 8,
         "the file ends in the heading of its table: the records start on line 11, below the heading "
         "and its ruler: restore the heading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runenv::WriteLines(ObsPath + "Season.OBS", c.lines);
        const std::string project = Project("Season.OBS", "");
        if (c.refusedLine != 0) {
            LoadProjectForRunning(project);
            SeasonRunner runner;
            try {
                runner.Activate();
                ADD_FAILURE() << "the season started";
            } catch (const rt::InOutError& e) {
                EXPECT_EQ(e.FileName(), ObsPath + "Season.OBS");
                EXPECT_EQ(e.Line(), c.refusedLine);
                EXPECT_EQ(e.What(), c.said);
            }
            EXPECT_EQ(runner.RunState(), RunPhase::NotStarted);
            runner.Close(false);
            continue;
        }
        try {
            RunSeason(project);
        } catch (const rt::InOutError& e) {
            ADD_FAILURE() << "the season broke off: " << e.what();
            continue;
        }
        const std::string& evalData = evalData_;
        EXPECT_EQ(ObservedCanopyCover(evalData, Sowing() + 29), "    22.0     2.0");
        EXPECT_EQ(ObservedCanopyCover(evalData, Sowing() + 59), c.day60);
        EXPECT_EQ(ObservedCanopyCover(evalData, Sowing() + 89), "    91.0     3.0");
        EXPECT_EQ(ObservedCanopyCover(evalData, Sowing() + maturity_ + 15), "    -9.0    -9.0");
    }
}

// A project's own settings whose switch of the curve number's adjustment reads 2 (once run as not adjusted:
// 8 mm of runoff where the adjusted curve number gives 52) are refused as the season is loaded, naming the
// file and the line; the same file with 1 runs its season.
TEST_F(EditedFilesInSeasons, ACurveNumberSwitchOf2InTheProjectsSettingsIsRefusedBeforeTheSeason) {
    const std::string project = Project("", "");
    SaveProgramSettings(DataPath + "Edited.PP1");
    std::vector<std::string> lines = test::SplitLines(folder_.Read("DATA/Edited.PP1"));
    ASSERT_THAT(lines.at(14), testing::HasSubstr("Antecedent Moisture Class"));
    lines[14] = "      1         : CN is adjusted to Antecedent Moisture Class";
    runenv::WriteLines(DataPath + "Edited.PP1", lines);
    EXPECT_NE(RunSeason(project), "");
    lines[14] = "      2         : CN is adjusted to Antecedent Moisture Class";
    runenv::WriteLines(DataPath + "Edited.PP1", lines);
    try {
        LoadProjectForRunning(project);
        ADD_FAILURE() << "the project was loaded";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.FileName(), DataPath + "Edited.PP1");
        EXPECT_EQ(e.Line(), 15);
        EXPECT_EQ(e.What(),
                  "the switch of the adjustment of CN to the antecedent moisture 2 lies outside 0..1");
    }
}

// A water table whose heading or ruler a user deleted is refused as the season is loaded, naming the line
// where its first observation stands; as written, or with empty and note lines added or removed above its
// heading, it runs its season.
TEST_F(EditedFilesInSeasons, AWaterTableWithAHeadingDeletedIsRefusedBeforeTheSeason) {
    runenv::WriteGroundwater(DataPath + "Variable.GWT");
    const std::vector<std::string> variable = test::SplitLines(folder_.Read("DATA/Variable.GWT"));
    const std::vector<std::string> constant = {
        "a constant water table",
        "     7.1   : Selvanor Version (August 2023)",
        "     1     : groundwater table at fixed depth and with constant "
        "salinity",
        "",
        "   Day    Depth (m)    ECw (dS/m)",
        "====================================",
        "     1      1.10          3.0"};
    runenv::WriteLines(DataPath + "Constant.GWT", constant);
    const std::string asWrittenVariable = RunSeason(Project("", "Variable.GWT"));
    const std::string asWrittenConstant = RunSeason(Project("", "Constant.GWT"));
    EXPECT_NE(reference::Compare(asWrittenVariable, asWrittenConstant), "");

    const auto without = [](std::vector<std::string> lines, size_t line) {
        lines.erase(lines.begin() + static_cast<long>(line - 1));
        return lines;
    };
    const auto with = [](std::vector<std::string> lines, size_t line, const char* text) {
        lines.insert(lines.begin() + static_cast<long>(line - 1), text);
        return lines;
    };
    const struct {
        const char* what;
        std::vector<std::string> lines;
        const std::string& season;
    } asWritten[] = {
        {"variable, the empty line deleted", without(variable, 7), asWrittenVariable},
        {"variable, a note added", with(variable, 8, "  read at the well"), asWrittenVariable},
        {"constant, the empty line deleted", without(constant, 4), asWrittenConstant},
        {"constant, an empty line added", with(constant, 4, ""), asWrittenConstant},
    };
    for (const auto& c : asWritten) {
        SCOPED_TRACE(c.what);
        runenv::WriteLines(DataPath + "Edited.GWT", c.lines);
        EXPECT_EQ(reference::Compare(RunSeason(Project("", "Edited.GWT")), c.season), "");
    }
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int line;        // where the first observation stands
        int recordsLine; // where it belongs
    };
    const Case cases[] = {
        {"variable, the heading deleted", without(variable, 8), 9, 10},
        {"variable, the ruler deleted", without(variable, 9), 9, 10},
        {"constant, the heading deleted", without(constant, 5), 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runenv::WriteLines(DataPath + "Edited.GWT", c.lines);
        try {
            LoadProjectForRunning(Project("", "Edited.GWT"));
            SeasonRunner runner;
            runner.Activate();
            runner.Close(false);
            ADD_FAILURE() << "the season was loaded";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), DataPath + "Edited.GWT");
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.What(),
                      "a record stands where the heading of the table belongs: the records start on "
                      "line " +
                          std::to_string(c.recordsLine) +
                          ", below the heading and its ruler: restore the heading");
        }
    }
}

} // namespace
