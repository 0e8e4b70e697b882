#include "soil/SoilTextures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Global.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

namespace fs = std::filesystem;

namespace {

class SoilTexturesTest : public ::testing::Test {
protected:
    test::ProgramFolder folder;
    fs::path dir = folder.Path("SIMUL");

    void Put(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::string Bytes(const std::string& name) { return test::ReadBytes(dir / name); }
    // The table as a rebuild without user rows writes it in English.
    std::vector<std::string> StandardTable() {
        Language = 0;
        fs::remove(dir / "SOILS.DIR");
        LoadSoilTextures();
        return test::SplitCrLf(Bytes("SOILS.DIR"));
    }
};

const std::string UserRow1 = "25.0  12.0   5.0    250.0  my sand";
// 25 characters, the last one "é" as its single byte on disk.
const std::string UserRow2 = "48.5  35.0  18.5     80.0  terre argileuse de valle\xE9";
const std::string UserRow3 = "44.0  30.0  14.0    400.0  padded loam              ";

TEST_F(SoilTexturesTest, AMissingTableIsWrittenWithHeaderAndBuiltInClasses) {
    const std::vector<std::string> lines = StandardTable();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], " SAT   FC    PWP    Ksat   description");
    EXPECT_EQ(lines[1], "(vol%)(vol%)(vol%) mm/day  $$$$$$$$$$$$$$$$$$$$$$$$$");
    EXPECT_EQ(lines[2], "36.0  13.0   6.0   3000.0  sand                     ");
    EXPECT_EQ(lines[6], "46.0  33.0  13.0    575.0  silt loam                ");
    EXPECT_EQ(lines[14], " 0.5   0.3   0.1      0.0  impermeable              ");
    for (size_t i = 2; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 52u) << "line " << i + 1;
}

TEST_F(SoilTexturesTest, ALanguageSwitchKeepsTheNumbersAndChangesTheNames) {
    const std::vector<std::string> english = StandardTable();
    Language = 1;
    LoadSoilTextures();
    const std::vector<std::string> french = test::SplitCrLf(Bytes("SOILS.DIR"));
    ASSERT_EQ(french.size(), 15u);
    EXPECT_EQ(french[0], english[0]);
    EXPECT_EQ(french[1], english[1]);
    for (size_t i = 2; i < 15; ++i) {
        EXPECT_EQ(french[i].substr(0, 27), english[i].substr(0, 27)) << "line " << i + 1;
        EXPECT_NE(french[i].substr(27), english[i].substr(27)) << "line " << i + 1;
        EXPECT_EQ(french[i].size(), 52u) << "line " << i + 1; // padded by characters, not bytes
    }
    EXPECT_EQ(french[7], "43.0  33.0   9.0    500.0  limon tr\xE8s fin           ");
    EXPECT_EQ(french[14].substr(27), "imperm\xE9"
                                     "able              ");
    EXPECT_FALSE(fs::exists(dir / "OldSOILS.DIR"));

    Language = 0;
    LoadSoilTextures();
    EXPECT_EQ(test::SplitCrLf(Bytes("SOILS.DIR")), english);
}

TEST_F(SoilTexturesTest, ValidUserRowsAreKeptByteForByteAndBuiltInsRevert) {
    std::vector<std::string> table = StandardTable();
    const std::vector<std::string> standard = table;
    table[2] = "99.0  13.0   6.0   3000.0  sand changed by the user"; // a built-in row edited in the editor
    table.insert(table.end(), {UserRow1, UserRow2, UserRow3});
    Put("SOILS.DIR", test::JoinCrLf(table));
    EXPECT_EQ(LoadSoilTextures(), std::vector<std::string>{"sand changed by the user"});
    const std::vector<std::string> lines = test::SplitCrLf(Bytes("SOILS.DIR"));
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 15), standard);
    EXPECT_EQ(lines[15], UserRow1);
    EXPECT_EQ(lines[16], UserRow2);
    EXPECT_EQ(lines[17], UserRow3);
    EXPECT_FALSE(fs::exists(dir / "OldSOILS.DIR"));
}

TEST_F(SoilTexturesTest, AnInvalidOrShortRowEndsTheKeptPart) {
    struct Case {
        const char* what;
        std::string row17;
    };
    for (const Case& c : {
             Case{"Ksat that is not a number", "25.0  12.0   5.0      abc  bad"},
             Case{"Ksat -9", "25.0  12.0   5.0     -9.0  no value"},
             Case{"SAT that rounds to -9", "-9.4  12.0   5.0    100.0  no value"},
             Case{"an empty line", ""},
             Case{"a line under 10 characters", "25.0 12.0"},
             Case{"fewer than four numbers", "25.0  12.0   5.0"},
         }) {
        std::vector<std::string> table = StandardTable();
        table.insert(table.end(), {UserRow1, c.row17, UserRow3});
        Put("SOILS.DIR", test::JoinCrLf(table));
        LoadSoilTextures();
        const std::vector<std::string> lines = test::SplitCrLf(Bytes("SOILS.DIR"));
        ASSERT_EQ(lines.size(), 16u) << c.what;
        EXPECT_EQ(lines[15], UserRow1) << c.what;
    }
}

TEST_F(SoilTexturesTest, UserRowsAfterDeletedBuiltInsAreKeptAndBuiltInsComeBack) {
    const std::vector<std::string> standard = StandardTable();
    struct Case {
        const char* what;
        std::vector<int> deleted; // 0-based lines of the standard table
        std::vector<std::string> expectedUserRows;
    };
    for (const Case& c : {
             Case{"first built-in deleted", {2}, {UserRow1, UserRow2}},
             Case{"three built-ins deleted", {2, 7, 14}, {UserRow1, UserRow2}},
             Case{
                 "all built-ins deleted", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {UserRow1, UserRow2}},
         }) {
        std::vector<std::string> table;
        for (int i = 0; i < 15; ++i)
            if (std::find(c.deleted.begin(), c.deleted.end(), i) == c.deleted.end())
                table.push_back(standard[i]);
        table.insert(table.end(), {UserRow1, UserRow2});
        Put("SOILS.DIR", test::JoinCrLf(table));
        LoadSoilTextures();
        std::vector<std::string> expected = standard;
        expected.insert(expected.end(), c.expectedUserRows.begin(), c.expectedUserRows.end());
        EXPECT_EQ(test::SplitCrLf(Bytes("SOILS.DIR")), expected) << c.what;
    }

    // A table written in French and read back in English: the built-in names of both languages count.
    Language = 1;
    LoadSoilTextures();
    std::vector<std::string> french = test::SplitCrLf(Bytes("SOILS.DIR"));
    french.erase(french.begin() + 3);
    Put("SOILS.DIR", test::JoinCrLf(french));
    Language = 0;
    LoadSoilTextures();
    std::vector<std::string> expected = standard;
    expected.insert(expected.end(), {UserRow1, UserRow2});
    EXPECT_EQ(test::SplitCrLf(Bytes("SOILS.DIR")), expected);
}

// The user's own class named like a built-in class deleted before it is the user's: it is kept beside the
// built-in class that comes back. Where such a row stands in the built-in order it cannot be told from an
// edited built-in row: the built-in values replace it, and the rebuild names it.
TEST_F(SoilTexturesTest, AUsersClassNamedLikeADeletedBuiltInIsKeptOrNamedWhenReplaced) {
    const std::vector<std::string> standard = StandardTable();
    const std::string myClay = "51.0  45.0  30.0     60.0  clay";
    struct Case {
        const char* what;
        int deleted;                            // 0-based line of the standard table
        std::vector<std::string> added;         // rows the user added at the end
        std::vector<std::string> keptUserRows;  // after the rebuild
        std::vector<std::string> replacedNames; // what the rebuild says it replaced
    };
    for (const Case& c : {
             Case{"clay deleted, the user's clay added", 13, {myClay}, {myClay}, {}},
             Case{"clay deleted, a row and the user's clay added",
                  13,
                  {UserRow1, myClay},
                  {UserRow1, myClay},
                  {}},
             Case{"impermeable deleted, the user's own added in its place",
                  14,
                  {" 1.0   0.5   0.2      1.0  impermeable", UserRow1},
                  {UserRow1},
                  {"impermeable"}},
             Case{"nothing deleted, the user's clay after the built-ins", -1, {myClay}, {myClay}, {}},
         }) {
        std::vector<std::string> table;
        for (int i = 0; i < 15; ++i)
            if (i != c.deleted) table.push_back(standard[i]);
        table.insert(table.end(), c.added.begin(), c.added.end());
        Put("SOILS.DIR", test::JoinCrLf(table));
        EXPECT_EQ(LoadSoilTextures(), c.replacedNames) << c.what;
        std::vector<std::string> expected = standard;
        expected.insert(expected.end(), c.keptUserRows.begin(), c.keptUserRows.end());
        EXPECT_EQ(test::SplitCrLf(Bytes("SOILS.DIR")), expected) << c.what;
        // The next start keeps what this one kept, and has nothing more to say.
        EXPECT_TRUE(LoadSoilTextures().empty()) << c.what;
        EXPECT_EQ(test::SplitCrLf(Bytes("SOILS.DIR")), expected) << c.what;
    }
}

TEST_F(SoilTexturesTest, NumbersThatRoundAwayFromMinusNineAreValid) {
    struct Case {
        const char* row;
        bool valid;
    };
    for (const Case& c : {
             Case{"-8.5  12.0   5.0    100.0  x", true},  // rounds to -8
             Case{"-9.5  12.0   5.0    100.0  x", true},  // rounds to -10
             Case{"-8.6  12.0   5.0    100.0  x", false}, // rounds to -9
             Case{"25.0  12.0   5.0  -9  x", false},
         }) {
        int validRows = 0;
        bool valid = true;
        ParseSoilTextureLine(c.row, validRows, valid);
        EXPECT_EQ(valid, c.valid) << c.row;
        EXPECT_EQ(validRows, c.valid ? 1 : 0) << c.row;
    }
}

TEST_F(SoilTexturesTest, AStaleOldTableNeitherBlocksNorLosesRows) {
    std::vector<std::string> withRows = StandardTable();
    withRows.insert(withRows.end(), {UserRow1, UserRow2});

    // An interrupted rebuild left the user's rows only in the old file and a half-written table.
    Put("OldSOILS.DIR", test::JoinCrLf(withRows));
    Put("SOILS.DIR", test::JoinCrLf(std::vector<std::string>(withRows.begin(), withRows.begin() + 6)));
    LoadSoilTextures();
    EXPECT_EQ(test::SplitCrLf(Bytes("SOILS.DIR")), withRows);
    EXPECT_FALSE(fs::exists(dir / "OldSOILS.DIR"));

    // When the table has rows of its own, they are the current ones and the leftover only goes.
    std::vector<std::string> older = withRows;
    older.push_back(UserRow3);
    Put("OldSOILS.DIR", test::JoinCrLf(older));
    LoadSoilTextures();
    EXPECT_EQ(test::SplitCrLf(Bytes("SOILS.DIR")), withRows);
    EXPECT_FALSE(fs::exists(dir / "OldSOILS.DIR"));
}

TEST_F(SoilTexturesTest, AFailedRebuildLeavesTheTableAsItWas) {
    std::vector<std::string> table = StandardTable();
    table.push_back(UserRow1);
    Put("SOILS.DIR", test::JoinCrLf(table));
    fs::create_directory(dir / "SOILS.DIR.tmp~"); // the new table cannot be written
    Language = 1;
    EXPECT_ANY_THROW(LoadSoilTextures());
    EXPECT_EQ(Bytes("SOILS.DIR"), test::JoinCrLf(table));
}

} // namespace
