#pragma once
// The environment's functions called as the windows call them, each with a table of cases: the change the
// function is for, and the ones it refuses. What holds for every transition is checked once, by the table's
// runner: a change taken leaves the state a fresh load of its files gives (the environment written as a
// project and loaded), and a refusal names the file (and its line where the file has one) and leaves the
// whole state and the bytes of every file as they were.
#include "core/EnvironmentRefusal.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "environment/ChooseFile.h"
#include "runtime/Numbers.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/EnvironmentFiles.h"
#include "support/LoaderReference.h"
#include "support/ProgramFolder.h"
#include "support/StatesEqual.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace envtable {

// Every file of the program folder and its bytes, by its name under the folder.
using FolderBytes = std::map<std::string, std::string>;

inline FolderBytes BytesOf(const test::ProgramFolder& folder) {
    namespace fs = std::filesystem;
    FolderBytes files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder.Root())) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(e.path(), folder.Root()).string()] = bytes.str();
    }
    return files;
}

// The files as `files` holds them: the ones changed written back (the others keep their dates), the ones
// added removed.
inline void PutBack(const test::ProgramFolder& folder, const FolderBytes& files) {
    const FolderBytes now = BytesOf(folder);
    for (const auto& [name, bytes] : now)
        if (!files.contains(name)) std::filesystem::remove(folder.Path(name));
    for (const auto& [name, bytes] : files) {
        const auto at = now.find(name);
        if (at != now.end() && at->second == bytes) continue;
        std::ofstream(folder.Path(name), std::ios::binary) << bytes;
    }
}

inline testing::AssertionResult SameBytes(const FolderBytes& before, const FolderBytes& after) {
    for (const auto& [name, bytes] : before) {
        const auto at = after.find(name);
        if (at == after.end()) return testing::AssertionFailure() << name << " is gone";
        if (at->second != bytes) return testing::AssertionFailure() << name << " was rewritten";
    }
    for (const auto& [name, bytes] : after)
        if (!before.contains(name)) return testing::AssertionFailure() << name << " was written";
    return testing::AssertionSuccess();
}

// A case of a query: the state it is asked on, over the table's start, and what it must answer.
template <class Answer> struct QueryRow {
    std::string Name;
    std::function<void()> Arrange;
    Answer Expected;
};

// One case of a function's table.
struct Row {
    std::string Name;
    // What the case starts from, over the table's start (empty: the table's start).
    std::function<void()> Arrange;
    // The call.
    std::function<EnvironmentResult()> Step;
    // None: the step is taken. Otherwise it is refused, the refusal naming this file (the end of its
    // name; empty for a refusal of days that no file holds) at `Line` (0 where the refusal has no line).
    std::optional<std::string> Refuses = {};
    int Line = 0;
    // What the taken step is for, on the state it left.
    std::function<testing::AssertionResult()> Then = {};
    // A taken step leaves the state a fresh load of its files gives; false for a function whose result is
    // not a state of files (a step of a transition, a query).
    bool AsTheLoader = true;
    // The compartments are the user's (set by the step), not the files': the loader's state is taken with
    // the same ones.
    bool UserCompartments = false;
};

inline testing::AssertionResult Holds(bool holds, const std::string& what) {
    return holds ? testing::AssertionSuccess() : testing::AssertionFailure() << what;
}

// How deep the soil's horizons reach, and its compartments, in m.
inline double ProfileDepth() {
    double depth = 0.0;
    for (int h = 0; h < SoilProfile.HorizonCount; ++h)
        depth += SoilHorizons[h].Thickness;
    return depth;
}
inline double CompartmentsReach() {
    double depth = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        depth += SoilCompartments[i].Thickness;
    return depth;
}

// The example's DATA, the crop rooting to 0.40 m and the thin soil, a pond and a constant water table,
// and the program's initial settings.
class EnvironmentTable : public testing::Test {
protected:
    test::ProgramFolder folder;

    void SetUp() override {
        folder.CopyResource("DATA");
        test::WriteShallowCropAndThinSoil(folder);
        folder.Write("DATA/Pond.SW0", PondStart);
        folder.Write("DATA/Table.GWT", ConstantTable);
        // A fixed onset on 1 December, and an onset after 40 mm of rain in a window of 45 days from day 60.
        folder.Write("DATA/December.CAL", FixedOnsetCalendar(335));
        folder.Write("DATA/Rains.CAL", test::GeneratedCalendarText("onset after 40 mm", 60, 45, 1, "40"));
        // Files a reader refuses at a line: the crop's kind of planting, the soil's curve number.
        folder.Write("DATA/Broken.CRO",
                     WithLine(folder.Read("DATA/Generic.CRO"), 5, "     x   : Crop is sown"));
        folder.Write("DATA/Broken.SOL", WithLine(folder.Read("DATA/DeepLoam.SOL"), 3, "      abc  : CN"));
        // A climate naming a rain series that is not there.
        folder.Write("DATA/NoRain.CLI", WithLine(folder.Read("DATA/Wageningen.CLI"), 5, "Missing.PLU"));
        LoadInitialSettings();
        folder.WaitOutTheClockStep();
    }
    // The example's climate, the generic crop and the deep loam in use.
    static void ChooseExampleFiles() {
        ASSERT_FALSE(ChooseFile("CLI", "Wageningen.CLI"));
        ASSERT_FALSE(ChooseFile("CRO", "Generic.CRO"));
        ASSERT_FALSE(ChooseFile("SOL", "DeepLoam.SOL"));
    }
    // `text` with its line `line` (from 1) replaced by `record`.
    static std::string WithLine(const std::string& text, int line, const std::string& record) {
        std::size_t at = 0;
        for (int n = 1; n < line; ++n)
            at = text.find('\n', at) + 1;
        return text.substr(0, at) + record + text.substr(text.find_first_of("\r\n", at));
    }
    // A calendar whose onset is fixed on day `day` of the year.
    static std::string FixedOnsetCalendar(int day) {
        return "fixed onset\n"
               "         7.1  : Selvanor Version (August 2023)\n"
               "         0    : onset fixed\n"
               "        -9    : no window\n"
               "        -9    : no window\n" +
               rt::FormatInt(day, 10) +
               "    : onset day\n"
               "        -9    : no criterion\n"
               "        -9    : no days\n"
               "        -9    : no occurrences\n";
    }
    void TearDown() override { Language = 0; }

    // The text of the file `rel` with its first `from` replaced by `to`, as a user edits it by hand.
    void ByHand(const std::string& rel, const std::string& from, const std::string& to) const {
        std::string text = folder.Read(rel);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << rel << " holds no " << from;
        text.replace(at, from.size(), to);
        folder.Write(rel, text);
    }
    // The same, after the clock step of the last read: the change is seen as one.
    void ChangedByHand(const std::string& rel, const std::string& from, const std::string& to) const {
        folder.WaitOutTheClockStep();
        ByHand(rel, from, to);
    }

    // Each row from the state and the files as they are when the table starts.
    void RunTable(const std::vector<Row>& rows) {
        const SharedStateSnapshot start;
        const FolderBytes files = BytesOf(folder);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.Name);
            start.Restore();
            PutBack(folder, files);
            if (row.Arrange) row.Arrange();
            if (HasFatalFailure()) return;
            const SharedStateSnapshot before;
            const FolderBytes bytes = BytesOf(folder);
            const EnvironmentResult result = row.Step();
            if (!row.Refuses) {
                EXPECT_FALSE(result) << "refused: " << result->File << " line " << result->Line << ": "
                                     << result->Text;
                if (result) continue;
                if (row.Then) EXPECT_TRUE(row.Then());
                if (row.AsTheLoader) EXPECT_TRUE(test::AsAFreshLoadGivesIt(folder, row.UserCompartments));
                continue;
            }
            EXPECT_TRUE(result) << "taken";
            if (!result) continue;
            EXPECT_TRUE(row.Refuses->empty() ? result->File.empty() : result->File.ends_with(*row.Refuses))
                << "refusal names " << result->File;
            EXPECT_EQ(result->Line, row.Line) << result->Text;
            EXPECT_FALSE(result->Text.empty());
            EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
            EXPECT_TRUE(SameBytes(bytes, BytesOf(folder)));
        }
        start.Restore();
        PutBack(folder, files);
    }

    // `Ask` on each row's state, from the state and the files as they are when the table starts.
    template <class Answer>
    void RunQueries(const std::function<Answer()>& Ask, const std::vector<QueryRow<Answer>>& rows) {
        const SharedStateSnapshot start;
        const FolderBytes files = BytesOf(folder);
        for (const QueryRow<Answer>& row : rows) {
            SCOPED_TRACE(row.Name);
            start.Restore();
            PutBack(folder, files);
            if (row.Arrange) row.Arrange();
            if (HasFatalFailure()) return;
            EXPECT_EQ(Ask(), row.Expected);
        }
        start.Restore();
        PutBack(folder, files);
    }
};

} // namespace envtable
