// The example's three-run project on series a user edited by hand in a text editor: each edit that would
// run the seasons on other weather without a word (every date a day late, daily rain read as months,
// temperatures with their columns swapped, a spreadsheet's date or day count written before each day's rain)
// is refused before a season runs on it, naming the series file and the line to mend. Unedited, the same
// project runs to its end.
#include "ReferenceSeasons.h"
#include "RunEnvironment.h"

#include "core/DayNumbers.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "runtime/InOutError.h"
#include "runtime/MonthNames.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SeriesEdit {
    const char* name;
    const char* file;
    std::function<void(std::vector<std::string>&)> change; // line 1 at index 0
    int line;                                              // 0: the first record the seasons read
    const char* said;
};

void PrintTo(const SeriesEdit& e, std::ostream* os) {
    *os << e.name;
}

enum class Lead { Count, Date, SheetDate };

// Each record of the rain series led by its count, by the date of its day (from 1 January 1992), or by
// that date in a spreadsheet's default form and a tab ("1-Jan-92<TAB>"), as a spreadsheet saves them; the
// records start on line 9.
void LeadRainRecords(std::vector<std::string>& lines, Lead lead) {
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    const int first = DateToDayNumber(1, 1, 1992);
    for (size_t i = 8; i < lines.size(); ++i) {
        if (lines[i].find_first_not_of(' ') == std::string::npos) continue;
        const int record = static_cast<int>(i) - 8;
        int day = 0, month = 0, year = 0;
        DayNumberToDate(first + record, day, month, year);
        const std::string count = std::to_string(record + 1);
        switch (lead) {
        case Lead::Count:
            lines[i] = std::string(6 - std::min<size_t>(6, count.size()), ' ') + count + lines[i];
            break;
        case Lead::Date:
            lines[i] = two(day) + "/" + two(month) + "/" + std::to_string(year) + lines[i];
            break;
        case Lead::SheetDate:
            lines[i] = std::to_string(day) + "-" + rt::MonthAbbreviationsEN[static_cast<size_t>(month - 1)] +
                       "-" + two(year % 100) + "\t" + rt::Trim(lines[i]);
            break;
        }
    }
}

const SeriesEdit SeriesEdits[] = {
    {"RainWithoutItsHeading", "Wageningen.PLU", [](std::vector<std::string>& l) { l.erase(l.begin() + 6); },
     8, "a record stands where the heading of the table belongs: the records start on line 9"},
    {"RainOfKind4", "Wageningen.PLU", [](std::vector<std::string>& l) { l[1] = "     4  : Daily records"; },
     2, "the kind of records 4 lies outside 1..3"},
    {"TemperatureWithoutItsRuler", "Wageningen.Tnx",
     [](std::vector<std::string>& l) { l.erase(l.begin() + 7); }, 8,
     "a record stands where the heading of the table belongs"},
    {"TemperatureColumnsSwapped", "Wageningen.Tnx",
     [](std::vector<std::string>& l) {
         for (size_t i = 8; i < l.size(); ++i) {
             const std::vector<std::string> pieces = test::Tokens(l[i]);
             if (pieces.size() == 2) l[i] = "      " + pieces[1] + "      " + pieces[0];
         }
     },
     0, "lies above the maximum temperature"},
    {"RainWithADateBeforeEachValue", "Wageningen.PLU",
     [](std::vector<std::string>& l) { LeadRainRecords(l, Lead::Date); }, 9,
     "\"01/01/1992\" is a date where a number belongs"},
    {"RainWithASpreadsheetDateBeforeEachValue", "Wageningen.PLU",
     [](std::vector<std::string>& l) { LeadRainRecords(l, Lead::SheetDate); }, 9,
     "\"1-Jan-92\" is a date where a number belongs"},
    {"RainWithADayCountBeforeEachValue", "Wageningen.PLU",
     [](std::vector<std::string>& l) { LeadRainRecords(l, Lead::Count); }, 9,
     "\"1       0.0\" is two numbers where one belongs"},
    // Not a series, but the same season: run 2 keeps the soil water of run 1 under a word written in
    // another case, which was looked for as a file.
    {"ProjectKeepingSoilWaterInLowerCase", "Wageningen.PRM",
     [](std::vector<std::string>& l) { l[88] = "   keepswc"; }, 89,
     "\"keepswc\" is KeepSWC written in another case: write KeepSWC"},
};

class EditedSeriesSeason : public testing::TestWithParam<SeriesEdit> {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        runenv::StartProgramIn(folder_.Root());
    }
    // Loads the example project and runs every run; what a refusal says, or empty when all runs ended.
    static std::string Run() {
        try {
            LoadProjectForRunning(DataPath + "Wageningen.PRM");
            SeasonRunner runner;
            EXPECT_TRUE(runenv::RunEveryRun(runner));
            runner.Close(false);
        } catch (const rt::InOutError& e) {
            return e.FileName() + "|" + std::to_string(e.Line()) + "|" + e.What();
        }
        return {};
    }
    test::ProgramFolder folder_;
};

TEST_P(EditedSeriesSeason, IsRefusedNamingTheFileAndTheLineBeforeASeasonRuns) {
    const SeriesEdit& edit = GetParam();
    EXPECT_EQ(Run(), "") << "unedited, the project runs";
    const std::string path = "DATA/" + std::string(edit.file);
    std::vector<std::string> lines = test::SplitLines(folder_.Read(path));
    edit.change(lines);
    folder_.Write(path, test::JoinCrLf(lines));
    const std::string refused = Run();
    ASSERT_FALSE(refused.empty()) << "the edited series was run";
    EXPECT_THAT(refused, testing::StartsWith(folder_.Path(path) + "|"));
    if (edit.line > 0) EXPECT_THAT(refused, testing::HasSubstr("|" + std::to_string(edit.line) + "|"));
    EXPECT_THAT(refused, testing::HasSubstr(edit.said));
}

// Empty and note lines above a series' heading, removed or added by a hand edit, leave its records as
// they were: the seasons run on the same weather.
TEST_F(EditedSeriesSeason, MovedHeadingsOfTheSeriesRunTheSameWeather) {
    // The outputs of every run, as the seasons wrote them.
    const auto weather = [] {
        LoadProjectForRunning(DataPath + "Wageningen.PRM");
        SeasonRunner runner;
        EXPECT_TRUE(runenv::RunEveryRun(runner));
        const std::string text = reference::Outputs();
        runner.Close(false);
        return text;
    };
    const std::string unedited = weather();
    ASSERT_GT(std::count(unedited.begin(), unedited.end(), '\n'), 3 * 365) << "the days of the runs";
    const std::pair<const char*, std::function<void(std::vector<std::string>&)>> edits[] = {
        {"DATA/Wageningen.PLU", [](std::vector<std::string>& l) { l.erase(l.begin() + 5); }},
        {"DATA/Wageningen.ETo", [](std::vector<std::string>& l) { l.insert(l.begin() + 5, ""); }},
        {"DATA/Wageningen.Tnx",
         [](std::vector<std::string>& l) {
             l.insert(l.begin() + 6, {"  screen moved in 1993", ""});
         }},
    };
    for (const auto& [path, change] : edits) {
        std::vector<std::string> lines = test::SplitLines(folder_.Read(path));
        change(lines);
        folder_.Write(path, test::JoinCrLf(lines));
    }
    EXPECT_EQ(weather(), unedited);
}

// A note line among the 1992 records, on a run of 1993 alone: passed over to the run's first day, it was
// counted as a day, and every day of 1993 took the weather of the day before without a word. It is read as
// a record, and refused naming its line, as a run of 1992 refuses it.
TEST_F(EditedSeriesSeason, ALineAmongTheRecordsBeforeTheRunsFirstDayIsReadAsARecord) {
    const std::string project = DataPath + "Year1993.PRO";
    {
        const std::vector<std::string> prm = test::SplitLines(folder_.Read("DATA/Wageningen.PRM"));
        std::vector<std::string> one(prm.begin(), prm.begin() + 2);
        one.insert(one.end(), prm.begin() + 2 + 47, prm.begin() + 2 + 2 * 47);
        ASSERT_THAT(one[3], testing::HasSubstr("1 January 1993"));
        one[41] = one[42] = "   (None)"; // run 2 kept the soil water of run 1
        folder_.Write("DATA/Year1993.PRO", test::JoinCrLf(one));
    }
    const auto run = [&] {
        try {
            LoadProjectForRunning(project);
            SeasonRunner runner;
            EXPECT_TRUE(runenv::RunEveryRun(runner));
            runner.Close(false);
        } catch (const rt::InOutError& e) {
            return e.FileName() + "|" + std::to_string(e.Line()) + "|" + e.What();
        }
        return std::string();
    };
    ASSERT_EQ(run(), "") << "unedited, the run of 1993 runs";
    const struct {
        const char* file;
        std::vector<std::string> inserted; // before line 200, a record of July 1992
        const char* said;
    } notes[] = {
        {"Wageningen.PLU", {"# gauge cleaned 10 June"}, "\"#\" is not a number"},
        {"Wageningen.PLU", {"  sensor replaced"}, "\"sensor\" is not a number"},
        {"Wageningen.ETo", {"  10 June 1992"}, "\"10 June 1992\" is a date where a number belongs"},
        {"Wageningen.Tnx", {"      12.1", "      21.4"}, "a minimum and a maximum temperature were expected"},
    };
    for (const auto& note : notes) {
        const std::string path = "DATA/" + std::string(note.file);
        const std::string clean = folder_.Read(path);
        std::vector<std::string> lines = test::SplitLines(clean);
        lines.insert(lines.begin() + 199, note.inserted.begin(), note.inserted.end());
        folder_.Write(path, test::JoinCrLf(lines));
        const std::string refused = run();
        EXPECT_THAT(refused, testing::StartsWith(folder_.Path(path) + "|200|")) << note.inserted[0];
        EXPECT_THAT(refused, testing::HasSubstr(note.said));
        folder_.Write(path, clean);
    }
}

INSTANTIATE_TEST_SUITE_P(Example, EditedSeriesSeason, testing::ValuesIn(SeriesEdits),
                         [](const testing::TestParamInfo<SeriesEdit>& info) { return info.param.name; });

} // namespace
