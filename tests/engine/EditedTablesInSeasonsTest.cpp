// Seasons of the example environment whose irrigation, field management or cuttings list a user edited by
// hand out of the order the run takes: the project that names such a file is refused on loading, and a file
// edited after the project was loaded is refused by the run when it comes to the line, which the refusal
// names, instead of a season run on a table read otherwise than it is written.
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"

#include "ReferenceSeasons.h"
#include "RunEnvironment.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

class EditedTablesInSeasons : public testing::Test {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        runenv::StartProgramIn(folder_.Root());
    }

    // The file of the data folder with the lines of the edits (index from 0; beyond the end: appended)
    // replaced by their texts.
    void Edit(const std::string& name, const std::vector<std::pair<size_t, std::string>>& edits) const {
        std::vector<std::string> lines = test::SplitLines(folder_.Read("DATA/" + name));
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        for (const auto& [index, text] : edits)
            if (index >= lines.size())
                lines.push_back(text);
            else
                lines[index] = text;
        runenv::WriteLines(DataPath + name, lines);
    }

    test::ProgramFolder folder_;
};

// The refusal names the file and the line of the edit.
void ExpectRefused(const std::function<void()>& step, const std::string& file, int line, const char* what) {
    try {
        step();
        ADD_FAILURE() << "the edited " << file << " was taken";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.FileName(), testing::EndsWith(file));
        EXPECT_EQ(e.Line(), line);
        EXPECT_THAT(e.What(), HasSubstr(what));
    }
}

TEST_F(EditedTablesInSeasons, ATableOutOfDayOrderIsRefusedByTheLoaderAndByTheRun) {
    reference::WriteTestOnlyFiles();
    const struct Case {
        const char* season; // of the reference seasons
        const char* file;
        std::vector<std::pair<size_t, std::string>> edits;
        int line;
        const char* refusal;
    } cases[] = {
        // An event appended after day 90 was listed by the editor and never applied.
        {"Schedule",
         "Sprinkler.IRR",
         {{99, "    30        20          0.5"}},
         13,
         "the days must ascend: day 30 follows day 90"},
        // The rule from day 71 written before the one from day 1 never applied.
        {"SalineShallow",
         "SalineRules.IRR",
         {{10, "      71             10                  20                   2.0"},
          {11, "       1             10                  10                   2.0"}},
         12,
         "the days must ascend: day 1 follows day 71"},
        // The same in the cuttings rules of a forage crop.
        {"ForageCuttings",
         "Cuttings.MAN",
         {{24, "    71                  20"}, {99, "     1                  40"}},
         26,
         "the days must ascend: day 1 follows day 71"},
        // Taken when the file was chosen and refused by the run, which counts whole days.
        {"ForageCuttings",
         "Cuttings.MAN",
         {{24, "     1                 7.5"}},
         25,
         "the interval of a cutting rule \"7.5\" is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        const reference::Season* season = nullptr;
        for (const reference::Season& s : reference::Seasons)
            if (std::string(s.name) == c.season) season = &s;
        ASSERT_NE(season, nullptr);
        const std::string original = folder_.Read(std::string("DATA/") + c.file);
        // Edited after the project was loaded: the run refuses it before its first day of the crop.
        LoadProjectForRunning(reference::WriteProjectOfSeason(*season));
        Edit(c.file, c.edits);
        SeasonRunner runner;
        ExpectRefused([&runner] { runenv::RunEveryRun(runner); }, c.file, c.line, c.refusal);
        runner.Close(false);
        // Edited before: the project is refused when it is loaded.
        ExpectRefused([season] { LoadProjectForRunning(reference::WriteProjectOfSeason(*season)); }, c.file,
                      c.line, c.refusal);
        folder_.Write(std::string("DATA/") + c.file, original);
    }
}

// Lines the editors never write ran as something else: a line inserted above the cutting flag turned the
// cuttings of three years off, the lines below it read by nothing; a water table dated 92 ran in the year
// 92, its observations at other days of the climate's years. The season is refused before its first day.
TEST_F(EditedTablesInSeasons, LinesTheEditorsNeverWriteAreRefusedBeforeTheSeason) {
    reference::WriteTestOnlyFiles();
    const auto season = [](const char* name) {
        for (const reference::Season& s : reference::Seasons)
            if (std::string(s.name) == name) return s;
        throw std::runtime_error(name);
    };
    std::vector<std::string> man = test::SplitLines(folder_.Read("DATA/Cuttings.MAN"));
    man.insert(man.begin() + 12, "     0         : Multiple cuttings are not considered");
    runenv::WriteLines(DataPath + "Cuttings.MAN", man);
    ExpectRefused([&] { LoadProjectForRunning(reference::WriteProjectOfSeason(season("ForageCuttings"))); },
                  "Cuttings.MAN", 22, "the file ends on line 21: a line above is repeated");

    Edit("Shallow.GWT", {{5, "    92     : first year of observations"}});
    ExpectRefused([&] { LoadProjectForRunning(reference::WriteProjectOfSeason(season("SalineShallow"))); },
                  "Shallow.GWT", 6, "the year 92 lies outside 1901..2099");
}

// Bunds below the editor's lowest height were no bunds when loaded and bunds during the season: the
// project that names such a field is refused.
TEST_F(EditedTablesInSeasons, BundsLowerThanTheEditorGivesAreRefused) {
    reference::WriteTestOnlyFiles();
    reference::Season season{.name = "LowBunds",
                             .crop = "Generic.CRO",
                             .soil = "DeepLoam.SOL",
                             .irrigation = "",
                             .groundwater = "",
                             .year = 1993,
                             .management = "Weeds.MAN"};
    Edit("Weeds.MAN", {{5, "     0.005    : height (m) of soil bunds"}});
    ExpectRefused([&season] { LoadProjectForRunning(reference::WriteProjectOfSeason(season)); }, "Weeds.MAN",
                  6, "the height of the bunds (m) 0.005 lies outside 0.01..10");
}

} // namespace
