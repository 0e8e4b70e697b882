#include "runtime/TextFile.h"
#include "runtime/Encoding.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

#include <filesystem>
#include <fstream>

using namespace rt;
namespace fs = std::filesystem;

namespace {

class TempFolder {
public:
    TempFolder() {
        path_ = fs::temp_directory_path() /
                ("selvanor-rt-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    std::string Folder() const { return path_.string() + "/"; }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string ReadBytes(const std::string& name) const { return test::ReadBytes(path_ / name); }

private:
    fs::path path_;
};

} // namespace

TEST(TextReader, LeadingNumberOfALineSkipsTheRest) {
    TempFolder dir;
    dir.WriteBytes("a.txt", " 12.5 : text\r\n7.\n  -3 : int\r     8     9.5 x\r\nlast");
    TextReader r(dir / "a.txt");
    EXPECT_DOUBLE_EQ(r.ReadReal(), 12.5);
    EXPECT_DOUBLE_EQ(r.ReadReal(), 7.0);
    EXPECT_EQ(r.ReadInt(), -3);
    auto v = r.ReadReals(2);
    EXPECT_DOUBLE_EQ(v[0], 8);
    EXPECT_DOUBLE_EQ(v[1], 9.5);
    EXPECT_FALSE(r.Eof());
    EXPECT_EQ(r.ReadLine(), "last");
    EXPECT_TRUE(r.Eof());
    EXPECT_THROW(r.ReadLine(), InOutError);
}

// Lines longer than the stretch the reader searches for a line end at a time, with each kind of line end
// and a line end on either side of a stretch's border.
TEST(TextReader, LongLinesEndAtEachKindOfLineEnd) {
    TempFolder dir;
    for (const char* end : {"\r\n", "\n", "\r"})
        for (const size_t length : {size_t{127}, size_t{128}, size_t{129}, size_t{300}}) {
            const std::string a(length, 'a'), b(length + 1, 'b');
            dir.WriteBytes("long.txt", a + end + b + end + "c");
            TextReader r(dir / "long.txt");
            EXPECT_EQ(r.ReadLine(), a);
            EXPECT_EQ(r.ReadLine(), b);
            EXPECT_EQ(r.ReadLine(), "c");
            EXPECT_TRUE(r.Eof());
        }
}

TEST(TextReader, TextWhereANumberBelongsRaisesNamingFileAndLine) {
    TempFolder dir;
    struct Case {
        const char* line;
        bool asInt;
        bool outOfRange; // a number, but none its field can hold
    } cases[] = {{"", false, false},
                 {"abc", false, false},
                 {"   : 5", false, false},
                 {"12abc", false, false},
                 {"6.5", true, false},
                 {"", true, false},
                 {"nan : x", false, false},
                 {"inf", false, false},
                 {"-inf", false, false},
                 {"1e300 : x", false, true},
                 {"-1e400", false, true},
                 {"2e12", false, true},
                 {"99999999999", true, true},
                 {"-2147483649 : x", true, true},
                 {"1e300", true, true},
                 // Glued to the number, whatever the reading: no number ends there.
                 {"1.#INF", false, false},
                 {"2.5#x 3", false, false},
                 {"9:e", true, false},
                 {"185\xE2\x80\x99"
                  "000",
                  true, false}};
    for (const auto& c : cases) {
        dir.WriteBytes("bad.par", std::string("first line\r\n") + c.line + "\r\n");
        for (int form = 0; form < 2; ++form) { // the leading number, and one of several on the line
            TextReader r(dir / "bad.par");
            r.SkipLine();
            try {
                if (c.asInt)
                    form == 0 ? (void)r.ReadInt() : (void)r.ReadInts(1);
                else
                    form == 0 ? (void)r.ReadReal() : (void)r.ReadReals(1);
                ADD_FAILURE() << "no error for '" << c.line << "'";
            } catch (const InOutError& e) {
                EXPECT_EQ(e.Line(), 2) << c.line;
                EXPECT_NE(std::string(e.what()).find("bad.par"), std::string::npos);
                EXPECT_EQ(std::string(e.what()).find("outside the range") != std::string::npos, c.outOfRange)
                    << e.what();
            }
        }
    }
}

TEST(TextReader, AFieldOutsideTheRangeTheProgramWorksInRaisesNamingFileLineAndField) {
    TempFolder dir;
    dir.WriteBytes("days.txt", "10 : day\r\n400 : day\r\n");
    TextReader r(dir / "days.txt");
    EXPECT_EQ(r.InRange(r.ReadInt(), 1, 366, "the day"), 10);
    try {
        r.InRange(r.ReadInt(), 1, 366, "the day");
        FAIL();
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_NE(std::string(e.what()).find("days.txt"), std::string::npos);
        EXPECT_NE(e.What().find("the day 400"), std::string::npos) << e.What();
    }
    // A day is whole: written with decimals it is refused, not rounded; a real kept whole is rounded.
    EXPECT_EQ(WholeInRange(365.0, 1, 366, "f", 3, "the day"), 365);
    EXPECT_THROW(WholeInRange(365.5, 1, 366, "f", 3, "the day"), InOutError);
    EXPECT_EQ(RoundedInRange(365.5, 1, 366, "f", 3, "the depth (cm)"), 366); // halves to even
    EXPECT_THROW(RoundedInRange(366.6, 1, 366, "f", 3, "the depth (cm)"), InOutError);
    EXPECT_THROW(WholeInRange(std::numeric_limits<double>::quiet_NaN(), 1, 366, "f", 3, "the day"),
                 InOutError);
}

// "0,80" and "185,000" are numbers a spreadsheet wrote with a decimal comma or a thousands separator: no
// reading takes the digits before the comma. A comma that no digit follows still ends a number.
TEST(TextReader, ANumberRunningIntoACommaAndADigitIsNoNumber) {
    struct Case {
        const char* text;
        size_t used; // by ScanReal and ScanInt alike; 0: no number
    } cases[] = {
        {"0,80", 0}, {" 185,000 : plants", 0}, {"-1,5", 0}, {"1,992", 0}, {"1, 2", 1}, {"7,", 1}, {"7,x", 1},
        {"12 ,5", 2}};
    for (const Case& c : cases) {
        double real = -1;
        int whole = -1;
        EXPECT_EQ(ScanReal(c.text, real), c.used) << c.text;
        EXPECT_EQ(ScanInt(c.text, whole), c.used) << c.text;
        EXPECT_EQ(RunsIntoComma(c.text), c.used == 0) << c.text;
    }
    TempFolder dir;
    dir.WriteBytes("comma.par", "x\r\n   0,80  : CCx\r\n");
    for (int form = 0; form < 3; ++form) {
        TextReader r(dir / "comma.par");
        r.SkipLine();
        try {
            form == 0 ? (void)r.ReadReal() : form == 1 ? (void)r.ReadInt() : (void)ReadDataLine(r, 2);
            ADD_FAILURE() << "taken as " << form;
        } catch (const InOutError& e) {
            EXPECT_EQ(e.Line(), 2);
            EXPECT_EQ(e.What(), "\"0,80\" is written with a comma: write a decimal point, and no thousands "
                                "separator");
        }
    }
}

// Values separated by commas are a table saved as CSV, and are told so; one number written with a comma is
// told to take a decimal point.
TEST(TextReader, ValuesSeparatedByCommasAreToldApartFromANumberWithAComma) {
    const std::string csv = " holds values separated by commas, as a table saved as CSV: separate the values "
                            "with blanks, and write a decimal point";
    const std::string comma = " is written with a comma: write a decimal point, and no thousands separator";
    const struct {
        const char* piece;
        std::string why;
    } cases[] = {{"3.6,8.1", "\"3.6,8.1\"" + csv},   {"1,2.7", "\"1,2.7\"" + csv},
                 {"1,2,3", "\"1,2,3\"" + csv},       {"1992,296.46", "\"1992,296.46\"" + csv},
                 {"0,80", "\"0,80\"" + comma},       {"-1,5", "\"-1,5\"" + comma},
                 {"185,000", "\"185,000\"" + comma}, {"1,234,567", "\"1,234,567\"" + comma},
                 {"1,234.5", "\"1,234.5\"" + comma}};
    for (const auto& c : cases)
        EXPECT_EQ(RefusedNumberText(c.piece), c.why) << c.piece;
    TempFolder dir;
    dir.WriteBytes("table.csv", "x\r\n1,3.6,8.1\r\n");
    TextReader r(dir / "table.csv");
    r.SkipLine();
    EXPECT_THAT([&] { ReadDataLine(r, 3); },
                testing::ThrowsMessage<InOutError>(testing::HasSubstr("\"1,3.6,8.1\"" + csv)));
}

// Values separated by semicolons are a table saved as CSV where the comma is the decimal separator, and
// are told so wherever a number belongs, quoting the row; a number glued to its unit is told so, not taken
// for a date or for no number at all.
TEST(TextReader, ValuesSeparatedBySemicolonsAndANumberGluedToItsUnitAreToldSo) {
    const std::string semicolons = " holds values separated by semicolons, as a table saved as CSV: separate "
                                   "the values with blanks, and write a decimal point";
    const std::string unit = " is a number glued to a unit: write the number without its unit";
    const struct {
        const char* piece;
        std::string why;
    } pieces[] = {{"45;25;0,5", "\"45;25;0,5\"" + semicolons},
                  {"0,5;12", "\"0,5;12\"" + semicolons},
                  {"45;", "\"45;\"" + semicolons},
                  {"25mm", "\"25mm\"" + unit},
                  {"105days", "\"105days\"" + unit},
                  {"1.5t/ha", "\"1.5t/ha\"" + unit},
                  // No number before the semicolon, nor a unit after the number.
                  {"a;b", "\"a;b\" is not a number"},
                  {"25xy", "\"25xy\" is not a number"}};
    for (const auto& c : pieces)
        EXPECT_EQ(RefusedNumberText(c.piece), c.why) << c.piece;
    EXPECT_EQ(RefusedShortRow("  45; 25; 0,5", "-"), "\"45; 25; 0,5\"" + semicolons);
    EXPECT_EQ(RefusedNumberText("45;25", INT32_MAX, "the depth"), "the depth \"45;25\"" + semicolons);

    // Read where one number, a whole number or a row belongs.
    const struct {
        const char* line;
        std::string why;
    } lines[] = {{"  45;25", "\"45;25\"" + semicolons},
                 {"  45; 25", "\"45; 25\"" + semicolons},
                 {"  0,5;1,5", "\"0,5;1,5\"" + semicolons},
                 {"  25mm", "\"25mm\"" + unit},
                 {"  105days  : first cutting", "\"105days\"" + unit}};
    TempFolder dir;
    for (const auto& c : lines)
        for (int form = 0; form < 3; ++form) {
            dir.WriteBytes("row.par", std::string("x\r\n") + c.line + "\r\n");
            TextReader r(dir / "row.par");
            r.SkipLine();
            try {
                form == 0 ? (void)r.ReadReal() : form == 1 ? (void)r.ReadInt() : (void)r.ReadDayNumber();
                ADD_FAILURE() << "taken: " << c.line << " as " << form;
            } catch (const InOutError& e) {
                EXPECT_EQ(e.Line(), 2) << c.line;
                EXPECT_EQ(e.What(), c.why) << c.line << " as " << form;
            }
        }
    dir.WriteBytes("table.csv", "x\r\n1;3,6;8,1\r\n");
    TextReader r(dir / "table.csv");
    r.SkipLine();
    EXPECT_THAT([&] { ReadDataLine(r, 3); },
                testing::ThrowsMessage<InOutError>(testing::HasSubstr("\"1;3,6;8,1\"" + semicolons)));
}

// Where one day number belongs, a date is refused as a date whatever its language, the year first too
// ("1992. május 1." was day 1992, in 1906); a day number, one that may be a year included, is taken as the
// program and a user write it.
TEST(TextReader, WhereADayNumberBelongsADateWrittenYearFirstIsADate) {
    const struct {
        const char* line;
        int day;
    } taken[] = {{"  1992     : Reference DayNr for Day 1 (= 16 June 1906)", 1992},
                 {"  1992.0   : day 1", 1992},
                 {"  1992.", 1992},
                 {"  2000.00", 2000},
                 {"  1992.  (16 June 1906)", 1992},
                 {"  1992 days", 1992},
                 {"  1992 : 1 May 1992", 1992},
                 {"  33359         : dayNr for Day 1 of list of cuttings", 33359},
                 {"  50.0", 50},
                 {"     -9 : Day 1 is first day of growing period", -9},
                 {"  105 days", 105},
                 {"  15 days : the first cutting", 15},
                 {"  2100 Reference day", 2100},
                 {"  1900 Reference day", 1900}};
    TempFolder dir;
    for (const auto& c : taken) {
        dir.WriteBytes("day.par", std::string(c.line) + "\r\n");
        TextReader r(dir / "day.par");
        EXPECT_EQ(r.ReadDayNumber(), c.day) << c.line;
    }
    const std::string date = " is a date where a number belongs: write the line's number without a date (a "
                             "day as its day number)";
    const struct {
        const char* line;
        const char* quoted;
    } refused[] = {{"  1992. m\xC3\xA1jus 1.", "1992. m\xC3\xA1jus 1."},
                   {"  1992. gada 1. maijs  : Day 1", "1992. gada 1. maijs"},
                   {"  1992 m. gegu\xC5\xBE\xC4\x97s 1 d.  : Day 1", "1992 m. gegu\xC5\xBE\xC4\x97s 1 d."},
                   {"  1992. V. 1.", "1992. V. 1."},
                   {"  1992.V.1.", "1992.V.1."},
                   {"  2024. 5. 1.", "2024. 5. 1."},
                   {"  1992.05.01.", "1992.05.01."},
                   {"  01.05.1992.", "01.05.1992."},
                   {"  1992 m gegu\xC5\xBE\xC4\x97s", "1992 m gegu\xC5\xBE\xC4\x97s"},
                   {"  1901 janvier", "1901 janvier"},
                   {"  2099. december 31.", "2099. december 31."},
                   // As before: dates in other shapes, glued to their day, or a week date.
                   {"  15Maret", "15Maret"},
                   {"  1992-W18-5", "1992-W18-5"},
                   {"  15 kwietnia", "15 kwietnia"},
                   {"  1 maja 1992", "1 maja 1992"}};
    for (const auto& c : refused) {
        dir.WriteBytes("date.par", std::string("x\r\n") + c.line + "\r\n");
        TextReader r(dir / "date.par");
        r.SkipLine();
        try {
            r.ReadDayNumber();
            ADD_FAILURE() << "taken: " << c.line;
        } catch (const InOutError& e) {
            EXPECT_EQ(e.Line(), 2) << c.line;
            EXPECT_EQ(e.What(), "\"" + std::string(c.quoted) + "\"" + date) << c.line;
        }
    }
}

// A file saved as UTF-16 ("Unicode" in a text editor), with or without its byte-order mark, is refused as
// such when it is opened, before a reader finds no number on its second line.
TEST(TextReader, AFileSavedAsUtf16IsRefusedSayingToSaveItAsPlainText) {
    TempFolder dir;
    const std::string text = "Sandy loam\r\n   7.1  : version\r\n";
    std::string le, be;
    for (const char c : text) {
        le += std::string{c, '\0'};
        be += std::string{'\0', c};
    }
    const std::string plain =
        "the file is saved as Unicode (UTF-16), not as plain text: save it as plain text "
        "(ANSI or UTF-8)";
    for (const std::string& bytes : {"\xFF\xFE" + le, le, "\xFE\xFF" + be, be}) {
        dir.WriteBytes("wide.sol", bytes);
        try {
            TextReader r(dir / "wide.sol");
            ADD_FAILURE() << "opened";
        } catch (const InOutError& e) {
            EXPECT_THAT(e.FileName(), testing::EndsWith("wide.sol"));
            EXPECT_EQ(e.What(), plain);
        }
        EXPECT_THROW(ReadRawFile(dir / "wide.sol"), InOutError);
    }
    // Windows-1252 and UTF-8 text, accents and all, is plain text.
    dir.WriteBytes("plain.sol", "Limon \xE9pais\r\n   7.1\r\n");
    TextReader r(dir / "plain.sol");
    EXPECT_EQ(r.ReadLine(), "Limon épais");
}

// Every number is read to the same double and stops at the same character as the library's conversion reads
// it, whatever road the reader takes for the short decimals files are made of.
TEST(TextReader, ANumberIsReadAsTheLibraryConversionReadsIt) {
    const auto expectSame = [](const std::string& text) {
        double library = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), library);
        ASSERT_EQ(ec, std::errc()) << text;
        double read = -1;
        const size_t stop = ScanReal(text + " x", read);
        if (!(library <= MaxReal)) { // beyond the numbers the program works in
            EXPECT_EQ(stop, 0u) << text;
            return;
        }
        EXPECT_EQ(stop, static_cast<size_t>(end - text.data())) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(library)) << text;
        double whole = -1; // a piece that is the number alone
        EXPECT_TRUE(TryStrToFloat(text, whole)) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(whole), std::bit_cast<std::uint64_t>(library)) << text;
    };
    for (const char* text :
         {"0", "0.1", "0.3", ".5", "5.", "00012.5000", "123456789012345", "1234567890123456",
          "9007199254740993", "0.000000000000001", "0.0000000000000000001", "99999999999999.9",
          "999999999999999.9", "1e3", "1.5E-3", "2.220446049250313", "0.30000000000000004"})
        expectSame(text);
    // Decimals of 1 to 17 digits with the point anywhere.
    std::uint64_t seed = 0x2545F4914F6CDD1Dull;
    for (int k = 0; k < 200000; ++k) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        const int digits = 1 + static_cast<int>((seed >> 33) % 17);
        const int point = static_cast<int>((seed >> 40) % static_cast<std::uint64_t>(digits + 1));
        std::string text;
        std::uint64_t draw = seed ^ (seed >> 29);
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + draw % 10);
            draw = draw / 10 + (seed >> 7) * (d + 1);
        }
        expectSame(text);
    }
    double value = 0;
    for (const char* text : {".", "-.", ".e5"})
        EXPECT_EQ(ScanReal(text, value), 0u) << text;
    EXPECT_EQ(ScanReal("  -12.5\t: note", value), 7u);
    EXPECT_EQ(value, -12.5);
}

// A file changed on disk is told from the one read by the digest alone: a byte changed anywhere, or the
// top bits of two bytes (the letters of Windows-1252 and UTF-8 differ there) changed in two words, gives
// another digest, and so does a byte added.
TEST(Files, BytesChangedAnywhereGiveAnotherDigest) {
    for (size_t size : {0u, 1u, 7u, 8u, 31u, 32u, 33u, 100u}) {
        std::string text(size, 'a');
        for (size_t k = 0; k < size; ++k)
            text[k] = static_cast<char>('0' + k % 43);
        const std::uint64_t digest = DigestOfBytes(text);
        EXPECT_NE(DigestOfBytes(text + ' '), digest) << size;
        for (size_t k = 0; k < size; ++k) {
            std::string changed = text;
            changed[k] = static_cast<char>(changed[k] ^ 1);
            EXPECT_NE(DigestOfBytes(changed), digest) << size << " at " << k;
            for (size_t other = k + 8; other < size; other += 8) {
                std::string two = text;
                two[k] = static_cast<char>(two[k] ^ 0x80);
                two[other] = static_cast<char>(two[other] ^ 0x80);
                EXPECT_NE(DigestOfBytes(two), digest) << size << " at " << k << " and " << other;
            }
        }
    }
}

// A value line holds its number, then nothing or a comment that starts with a word, a colon or a bracket:
// a second number, a group of a thousands separator or a date is refused, where a reader once took the
// first piece of it and dropped the rest without a word.
TEST(TextReader, AValueLineHoldsOneNumberAndAtMostACommentAfterIt) {
    TempFolder dir;
    const struct {
        const char* line;
        double value;
    } taken[] = {{"   61    : CN", 61},
                 {"      -9         : Start of the growing cycle is Day 1 in list of cuttings", -9},
                 {"-9", -9},
                 {"   121 : Reference DayNr for Day 1 (= 1 May 1992)", 121},
                 {"  25.00  (0 = no weeds)", 25},
                 {"     7.1       Selvanor Version (August 2023)", 7.1},
                 {"  5 - the dash of a comment", 5},
                 {"  3\t", 3},
                 // Words that start as a month's name does, and are none.
                 {"  12     decrease of p(sen)", 12},
                 {"  10 marsh land", 10},
                 {"  4 juice", 4},
                 {"  2 Ma", 2},
                 // Everyday words that are also a month's short form in another language, and the little
                 // words of a date before no month.
                 {"  100    out of the season (%)", 100},
                 {"  5 set of rules", 5},
                 {"  5 set 3 times", 5},
                 {"  3 ago.", 3},
                 {"  2 de profundidad", 2},
                 {"  10 van de grond", 10},
                 {"  4 marzipan", 4}};
    for (const auto& c : taken) {
        dir.WriteBytes("good.par", std::string(c.line) + "\r\n" + c.line + "\r\n");
        TextReader r(dir / "good.par");
        EXPECT_DOUBLE_EQ(r.ReadReal(), c.value) << c.line;
        if (std::string(c.line).find('.') == std::string::npos)
            EXPECT_EQ(r.ReadInt(), static_cast<int>(c.value)) << c.line;
    }
    const std::string twoNumbers =
        " is two numbers where one belongs: keep the line's one number, and start a "
        "comment after it with a word";
    const std::string date = " is a date where a number belongs: write the line's number without a date (a "
                             "day as its day number)";
    const struct {
        const char* line;
        std::string why;
    } refused[] = {
        {" 185 000  : plants/ha",
         "\"185 000\" is two numbers where one belongs: write 185000 without a blank"},
        {"185\xC2\xA0"
         "000",
         "\"185\xC2\xA0"
         "000\" is two numbers where one belongs: write 185000 without a blank"},
        {"185\xE2\x80\xAF"
         "000",
         "\"185\xE2\x80\xAF"
         "000\" is two numbers where one belongs: write 185000 without a "
         "blank"},
        {"  1 294", "\"1 294\" is two numbers where one belongs: write 1294 without a blank"},
        {"1 234 567 : big", "\"1 234 567\" is two numbers where one belongs: write 1234567 without a blank"},
        {"185'000", "\"185'000\" is two numbers where one belongs: write 185000 without a separator"},
        // A character glued to the number is never where it ends: one of no ASCII is looked at whole (a
        // typographic apostrophe or a middle dot, UTF-8 or as a code page 1252 byte is read), and a colon,
        // a hash, a unit or a slash is refused, as a blank or a tab alone ends a number.
        {"185\xE2\x80\x99"
         "000",
         "\"185\xE2\x80\x99"
         "000\" is two numbers where one belongs: write 185000 without a separator"},
        {"1\xC2\xB7"
         "622512",
         "\"1\xC2\xB7"
         "622512\" is written with \"\xC2\xB7\" in the number: write a decimal point, and no thousands "
         "separator"},
        {"1.#INF", "\"1.#INF\" is a spreadsheet's mark of a value it could not work out: write the value"},
        {"  1.#QNAN  : KcTr,x",
         "\"1.#QNAN\" is a spreadsheet's mark of a value it could not work out: write the value"},
        {"  9:e juni 1992", "\"9:e juni 1992\"" + date},
        {"  1:a maj 1992", "\"1:a maj 1992\"" + date},
        {"  15:e april", "\"15:e april\"" + date},
        {"   100% of the field", "\"100%\" is a number glued to a unit: write the number without its unit"},
        {"  5/ha",
         "\"5/ha\" is a number glued to what follows it: write the number alone, and a blank after it"},
        {"  5: comment",
         "\"5:\" is a number glued to what follows it: write the number alone, and a blank after it"},
        {"     1   0.0", "\"1   0.0\"" + twoNumbers},
        {"  5 -9", "\"5 -9\"" + twoNumbers},
        {"  5 .5", "\"5 .5\"" + twoNumbers},
        {"  5 /3", "\"5 /3\"" + twoNumbers},
        {"185 0000", "\"185 0000\"" + twoNumbers},
        {"01/05/1992 : first day", "\"01/05/1992\"" + date},
        {"14/04", "\"14/04\"" + date},
        {"1992-05-01", "\"1992-05-01\"" + date},
        {"01.05.1992", "\"01.05.1992\"" + date},
        {"   12   01/05/1992", "\"01/05/1992\"" + date},
        // A date written with a month's name, as a spreadsheet writes it or as the line's comment shows it.
        {"1-Jan-92\t0.0", "\"1-Jan-92\"" + date},
        {"1 Jan 1992   0.0", "\"1 Jan 1992\"" + date},
        {"  1 May 1992   : first day", "\"1 May 1992\"" + date},
        {"  1-May-92", "\"1-May-92\"" + date},
        {"  1 May", "\"1 May\"" + date},
        {"  1 mai", "\"1 mai\"" + date},
        {"  15 April", "\"15 April\"" + date},
        {"  5-Jun", "\"5-Jun\"" + date},
        {"  15/jul", "\"15/jul\"" + date},
        {"  5 Jun", "\"5 Jun\"" + date},
        {"  1 janv. 1992", "\"1 janv. 1992\"" + date},
        {"  1-janv.-92", "\"1-janv.-92\"" + date},
        {"  15 Sept. : cut", "\"15 Sept.\"" + date},
        {"  1 ao\xC3\xBBt", "\"1 ao\xC3\xBBt\"" + date},
        {"  1 DECEMBRE 2000", "\"1 DECEMBRE 2000\"" + date},
        {"  1-Ene-92", "\"1-Ene-92\"" + date},
        // Spanish, Portuguese, Italian, German and Dutch, with the little words of their dates.
        {"  14 de abril", "\"14 de abril\"" + date},
        {"  15 Juni", "\"15 Juni\"" + date},
        {"  1 maio", "\"1 maio\"" + date},
        {"  1 de mayo de 1992 : first day", "\"1 de mayo de 1992\"" + date},
        {"  1 de maio de 1994", "\"1 de maio de 1994\"" + date},
        {"  9 DE JUNIO", "\"9 DE JUNIO\"" + date},
        {"  1. Mai", "\"1. Mai\"" + date},
        {"  15. Juni 1992", "\"15. Juni 1992\"" + date},
        {"  1.Mai", "\"1.Mai\"" + date},
        {"  1 di maggio", "\"1 di maggio\"" + date},
        {"  3 mei 1992", "\"3 mei 1992\"" + date},
        {"  1 van januari", "\"1 van januari\"" + date},
        {"  1 M\xC3\xA4rz", "\"1 M\xC3\xA4rz\"" + date},
        {"  1 MAR\xC3\x87O", "\"1 MAR\xC3\x87O\"" + date},
        {"  1 Mrz", "\"1 Mrz\"" + date},
        {"  1 mrt.", "\"1 mrt.\"" + date},
        {"  1 ene. 1992", "\"1 ene. 1992\"" + date},
        // A short form that is also an everyday word, in a date's shape.
        {"  1 de set", "\"1 de set\"" + date},
        {"  1 out 1994", "\"1 out 1994\"" + date},
        {"  1-ago-92", "\"1-ago-92\"" + date},
    };
    for (const auto& c : refused)
        for (int form = 0; form < 2; ++form) {
            dir.WriteBytes("bad.par", std::string("first line\r\n") + c.line + "\r\n");
            TextReader r(dir / "bad.par");
            r.SkipLine();
            try {
                form == 0 ? (void)r.ReadReal() : (void)r.ReadInt();
                ADD_FAILURE() << "taken: '" << c.line << "'";
            } catch (const InOutError& e) {
                EXPECT_EQ(e.Line(), 2) << c.line;
                EXPECT_EQ(e.What(), c.why) << c.line;
            }
        }
    // A record of several numbers holds them and a comment, and no number more.
    const std::string record = "  1902    296.46    12";
    EXPECT_EQ(
        RefusedAfterValues(record, NumbersStop(record, 2), 2),
        "\"1902    296.46    12\" holds more than the 2 numbers of its line: keep the line's 2 numbers, "
        "and start a comment after them with a word");
    EXPECT_EQ(RefusedAfterValues("  1902    296.46  ppm", 16, 2), "");
    // A date written with a month's name at the start of a line, where no number can be read.
    for (const char* line :
         {"1May", "  15.Jul", "1Jan92", "May 1992", "  mai", "1.Juni", "maio 1992", "set92"}) {
        dir.WriteBytes("month.par", std::string(line) + "\r\n");
        TextReader r(dir / "month.par");
        EXPECT_THAT([&] { r.ReadInt(); }, testing::ThrowsMessage<InOutError>(
                                              testing::HasSubstr("is a date where a number belongs")))
            << line;
    }
}

// A whole number is read where one belongs whether it is written "50", "50.0" or "50." (as a table's day or a
// year is), and a number with a fraction is refused as no whole number, saying so. Three zero decimals may
// as well be a point between thousands ("185.000" plants, read as 185): refused, saying what to write.
TEST(TextReader, AWholeNumberWrittenWithZeroDecimalsIsWholeAndOneWithAFractionIsRefusedAsSuch) {
    TempFolder dir;
    dir.WriteBytes("whole.par",
                   "  50.0 : a\r\n  50. : b\r\n-9.00\r\n 50.00 60.0\r\n 1992.000\r\n  50.5 : c\r\n");
    TextReader r(dir / "whole.par");
    EXPECT_EQ(r.ReadInt(), 50);
    EXPECT_EQ(r.ReadInt(), 50);
    EXPECT_EQ(r.ReadInt(), -9);
    EXPECT_EQ(r.ReadInts(2), (std::vector<int>{50, 60}));
    EXPECT_EQ(r.ReadInt(), 1992); // no group of thousands has four digits
    try {
        r.ReadInt();
        ADD_FAILURE() << "50.5 taken as a whole number";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Line(), 6);
        EXPECT_EQ(e.What(), "\"50.5\" is not a whole number: write the line's whole number");
    }
    int value = 0;
    EXPECT_EQ(ScanInt("7.05", value), 0u);
    EXPECT_EQ(ScanInt("7.0e1", value), 0u);

    const struct {
        const char* line;
        std::string why;
    } thousands[] = {
        {"   185.000   : plants", "\"185.000\" may be 185000, with a point between thousands, or 185: write "
                                  "the whole number without a "
                                  "point"},
        {" -9.000", "\"-9.000\" may be -9000, with a point between thousands, or -9: write the whole number "
                    "without a point"},
        {"  1.000.000",
         "\"1.000.000\" is written with points between thousands: write 1000000 without a point"},
        {"  1.500.000 : plants",
         "\"1.500.000\" is written with points between thousands: write 1500000 without "
         "a point"},
    };
    for (const auto& c : thousands)
        for (int form = 0; form < 2; ++form) {
            dir.WriteBytes("thousands.par", std::string(c.line) + "\r\n");
            TextReader t(dir / "thousands.par");
            try {
                form == 0 ? (void)t.ReadInt() : (void)t.ReadInts(1);
                ADD_FAILURE() << "taken: " << c.line;
            } catch (const InOutError& e) {
                EXPECT_EQ(e.Line(), 1);
                EXPECT_EQ(e.What(), c.why) << c.line;
            }
        }
    // Where a real number belongs, three decimals are decimals.
    dir.WriteBytes("real.par", "   185.000\r\n");
    EXPECT_DOUBLE_EQ(TextReader(dir / "real.par").ReadReal(), 185.0);
}

// A number a spreadsheet saved as text, in quotes, is refused saying to remove the quotes, whether the
// number or the whole line stands in them.
TEST(TextReader, ANumberInQuotesIsRefusedSayingToRemoveThem) {
    TempFolder dir;
    const struct {
        const char* line;
        const char* quoted;
    } cases[] = {{"\"1.2\"", "\"1.2\""}, {"  \"   0.80  : CCx\"", "\"   0.80  : CCx\""}, {"\"7", "\"7"}};
    for (const auto& c : cases)
        for (int form = 0; form < 3; ++form) {
            dir.WriteBytes("quoted.par", std::string("x\r\n") + c.line + "\r\n");
            TextReader r(dir / "quoted.par");
            r.SkipLine();
            try {
                form == 0 ? (void)r.ReadReal() : form == 1 ? (void)r.ReadInt() : (void)ReadDataLine(r, 2);
                ADD_FAILURE() << "taken: " << c.line;
            } catch (const InOutError& e) {
                EXPECT_EQ(e.Line(), 2);
                EXPECT_THAT(e.What(),
                            testing::HasSubstr(std::string(c.quoted) +
                                               " is written in quotes, as a spreadsheet saves text: "
                                               "remove the quotes"))
                    << c.line;
            }
        }
}

// A DOS end mark (^Z) after the last line is where the file ends, as the editors that write it mean: the
// lines before it read as without it.
TEST(TextReader, ADosEndMarkEndsTheFile) {
    TempFolder dir;
    for (const char* tail : {"\x1A", "\r\n\x1A", "\r\n\x1A\r\n", "\x1A\x1A  "}) {
        dir.WriteBytes("marked.par", std::string("   4  : a number\r\n 2.5") + tail);
        TextReader r(dir / "marked.par");
        EXPECT_EQ(r.ReadInt(), 4);
        EXPECT_DOUBLE_EQ(r.ReadReal(), 2.5);
        EXPECT_TRUE(r.Eof());
    }
}

TEST(TextReader, AByteOrderMarkIsNoPartOfTheFirstLine) {
    TempFolder dir;
    dir.WriteBytes("marked.par",
                   "\xEF\xBB\xBF   4  : a number\r\nd\xE9j\xE0\r\n"); // the rest in Windows-1252
    TextReader r(dir / "marked.par");
    EXPECT_EQ(r.ReadInt(), 4);
    EXPECT_EQ(r.ReadLine(), "déjà");
}

TEST(TextReader, MissingFileRaisesNamingIt) {
    TempFolder dir;
    try {
        TextReader r(dir / "Nowhere.CRO");
        FAIL();
    } catch (const InOutError& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere.CRO"), std::string::npos);
        EXPECT_EQ(e.Line(), 0);
    }
}

TEST(TextWriter, WritesCrlfAndWindows1252) {
    TempFolder dir;
    {
        TextWriter w(dir / "out.txt");
        w.Write(12.5, 8, 2).WriteLn(" : Temperature (°C)");
        w.Write(-9, 6).WriteLn(" : élevé");
        w.Close();
    }
    EXPECT_EQ(dir.ReadBytes("out.txt"), "   12.50 : Temperature (\xB0"
                                        "C)\r\n    -9 : \xE9lev\xE9\r\n");
    TextReader r(dir / "out.txt");
    EXPECT_EQ(r.ReadLine(), "   12.50 : Temperature (°C)");
    EXPECT_EQ(r.ReadLine(), "    -9 : élevé");
}

TEST(TextWriter, AppendAddsAndRewriteEmpties) {
    TempFolder dir;
    TextWriter(dir / "log.txt").WriteLn("one");
    TextWriter(dir / "log.txt", TextWriter::Mode::Append).WriteLn("two");
    EXPECT_EQ(dir.ReadBytes("log.txt"), "one\r\ntwo\r\n");
    TextWriter(dir / "log.txt").WriteLn("three");
    EXPECT_EQ(dir.ReadBytes("log.txt"), "three\r\n");
    EXPECT_THROW(TextWriter(dir / "no/such/folder/x.txt"), InOutError);
}

// The writer gathers what it is given and hands it to the file in blocks: what was written reaches the file
// whole and in order, a flush puts it on disk before the file closes, and a line longer than a block goes
// through unbroken.
TEST(TextWriter, LinesReachTheFileWholeAndInOrderAndAFlushShowsThem) {
    TempFolder dir;
    std::string expected;
    TextWriter w(dir / "days.out");
    for (int k = 0; k < 5000; ++k) {
        const std::string line = "day " + std::to_string(k) + " é";
        w.WriteLn(line);
        expected += "day " + std::to_string(k) + " \xE9\r\n";
    }
    w.Flush();
    EXPECT_EQ(dir.ReadBytes("days.out"), expected);
    const std::string wide(100000, 'x');
    w.Write("a").WriteLn(wide).WriteLn("after");
    expected += "a" + wide + "\r\nafter\r\n";
    w.Close();
    EXPECT_EQ(dir.ReadBytes("days.out"), expected);
}

// A disk that refuses the bytes: the writer reports it, whether the bytes went out at a full block or only
// at Close.
TEST(TextWriter, AWriteTheDiskRefusesRaises) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    {
        TextWriter w("/dev/full", TextWriter::Mode::Append);
        w.WriteLn("a short line");
        w.Flush();
        EXPECT_THROW(w.Close(), InOutError);
    }
    TextWriter w("/dev/full", TextWriter::Mode::Append);
    EXPECT_THROW(w.WriteLn(std::string(100000, 'x')), InOutError);
}

TEST(Encoding, Utf8FilesStayUtf8AndCp1252IsConverted) {
    EXPECT_EQ(DecodeFileText("\xC2\xB0"), "°"); // valid UTF-8 kept
    EXPECT_EQ(DecodeFileText("\xB0"), "°");     // lone 0xB0 is Windows-1252
    EXPECT_EQ(Cp1252ToUtf8("\x80\xE9"), "€é");
    // Plain text between, before and after converted bytes; a byte the code page leaves undefined.
    EXPECT_EQ(Cp1252ToUtf8("12.5 \xB0"
                           "C, \xE9t\xE9\x81 end"),
              "12.5 °C, été\u0081 end");
    EXPECT_EQ(Cp1252ToUtf8("only plain text\r\n"), "only plain text\r\n");
    EXPECT_EQ(Utf8ToCp1252("€é°"), "\x80\xE9\xB0");
    EXPECT_EQ(Utf8ToCp1252("漢"), "?");
    EXPECT_FALSE(IsValidUtf8("\xC0\x80")); // overlong
}

// Long text, where whole runs of ASCII are passed at a time: a character of another kind at any place
// of a run, at its start or end included, is found and converted as a lone one is.
TEST(Encoding, ACharacterAnywhereInALongTextIsSeen) {
    for (size_t at : {0u, 1u, 7u, 8u, 9u, 31u, 32u, 33u, 63u, 70u}) {
        std::string text(71, 'a');
        text[at] = '\xB0';
        std::string converted = text.substr(0, at) + "°" + text.substr(at + 1);
        EXPECT_FALSE(IsValidUtf8(text)) << at;
        EXPECT_EQ(Cp1252ToUtf8(text), converted) << at;
        EXPECT_TRUE(IsValidUtf8(converted)) << at;
        EXPECT_EQ(DecodeFileText(text + "\x80"), converted + "€") << at;
    }
}

TEST(Files, NamesAreMatchedWithoutRegardToCase) {
    TempFolder dir;
    dir.WriteBytes("Temperature.PAR", "1\r\n");
    EXPECT_TRUE(FileExists(dir / "Temperature.par"));
    EXPECT_EQ(ExtractFileName(FindFile(dir / "temperature.par")), "Temperature.PAR");
    TextReader r(dir / "TEMPERATURE.par");
    EXPECT_EQ(r.ReadInt(), 1);
    // A write under another spelling replaces the file instead of adding a second one.
    TextWriter(dir / "temperature.par").WriteLn("2");
    EXPECT_EQ(ListFiles(dir.Folder(), "*.*").size(), 1u);
    EXPECT_EQ(dir.ReadBytes("Temperature.PAR"), "2\r\n");
    EraseFile(dir / "TEMPERATURE.PAR");
    EXPECT_FALSE(FileExists(dir / "Temperature.PAR"));
    EXPECT_THROW(EraseFile(dir / "Temperature.PAR"), InOutError);
}

// A batch reads its folder once: names spelled otherwise are matched against that listing, which also
// holds what the batch wrote, and a listed file erased meanwhile is not found.
TEST(Files, ABatchMatchesNamesLikeAReadingOfItsFolder) {
    TempFolder dir;
    dir.WriteBytes("Old.OUT", "old\r\n");
    dir.WriteBytes("Gone.OUT", "x");
    {
        FolderBatch batch(dir.Folder());
        EXPECT_EQ(ExtractFileName(FindFile(dir / "OLD.out")), "Old.OUT");
        TextWriter(dir / "old.out").WriteLn("new");
        TextWriter(dir / "Made.OUT").WriteLn("1");
        TextWriter(dir / "MADE.out").WriteLn("2");
        EraseFile(dir / "gone.out");
        EXPECT_TRUE(FindFile(dir / "GONE.OUT").empty());
        EXPECT_TRUE(FindFile(dir / "never.out").empty());
        {
            // A batch of the same folder within it: what either writes, both know.
            FolderBatch inner(dir.Folder());
            TextWriter(dir / "Inner.OUT").WriteLn("1");
        }
        TextWriter(dir / "INNER.out").WriteLn("2");
    }
    EXPECT_EQ(ListFiles(dir.Folder(), "*.*"), (std::vector<std::string>{"Inner.OUT", "Made.OUT", "Old.OUT"}));
    EXPECT_EQ(dir.ReadBytes("Inner.OUT"), "2\r\n");
    EXPECT_EQ(dir.ReadBytes("Old.OUT"), "new\r\n");
    EXPECT_EQ(dir.ReadBytes("Made.OUT"), "2\r\n");
    // Outside the batch a new spelling is found again by reading the folder.
    dir.WriteBytes("Late.OUT", "x");
    EXPECT_EQ(ExtractFileName(FindFile(dir / "late.out")), "Late.OUT");
}

TEST(Files, MasksListSortedWithoutRegardToCase) {
    TempFolder dir;
    for (const char* name : {"b.CXT", "a.txt", "C.Txt", "d.csv", "notxt"})
        dir.WriteBytes(name, "");
    std::vector<std::string> expected{"a.txt", "b.CXT", "C.Txt"};
    EXPECT_EQ(ListFiles(dir.Folder(), "*.CXT;*.TXT"), expected);
    EXPECT_TRUE(MatchesMask("x.sol", "*.SOL"));
    EXPECT_FALSE(MatchesMask("x.sol2", "*.SOL"));
    RenameFile(dir / "d.csv", dir / "e.txt");
    EXPECT_EQ(ListFiles(dir.Folder(), "*.txt").size(), 3u);
    // A folder, and a link to one, are listed as folders, never as files, whatever their names.
    fs::create_directory(dir / "sub.txt");
    fs::create_directory_symlink(dir / "sub.txt", dir / "link.txt");
    fs::create_symlink(dir / "a.txt", dir / "file.txt");
    EXPECT_EQ(ListFiles(dir.Folder(), "*.txt"),
              (std::vector<std::string>{"a.txt", "C.Txt", "e.txt", "file.txt"}));
    EXPECT_EQ(ListDirectories(dir.Folder()), (std::vector<std::string>{"link.txt", "sub.txt"}));
}

TEST(Files, PathPieces) {
    EXPECT_EQ(ExtractFilePath("/a/b/c.CRO"), "/a/b/");
    EXPECT_EQ(ExtractFileName("/a/b/c.CRO"), "c.CRO");
    EXPECT_EQ(ExtractFileExt("/a/b.x/c.CRO"), ".CRO");
    EXPECT_EQ(ExtractFileExt("/a/b.x/c"), "");
    EXPECT_EQ(ChangeFileExt("/a/p.PRM", ".PP1"), "/a/p.PP1");
    EXPECT_EQ(IncludeTrailingSeparator("/a"), "/a/");
    EXPECT_FALSE(ExecutableFolder().empty());
    EXPECT_EQ(ExecutableFolder().back(), '/');
}

// Held files come back as they were: an appended one cut back to its length, a rewritten one with its bytes,
// one that was absent erased. A held file erased meanwhile cannot be cut back: it is named, and the others
// are still put back.
TEST(Files, HeldFilesComeBackByteForByte) {
    TempFolder dir;
    dir.WriteBytes("Gone.OUT", "x");
    dir.WriteBytes("Appended.OUT", "run 1\r\n");
    dir.WriteBytes("Rewritten.OUT", "caf\xe9 1\r\nlong line\r\n");
    HeldFiles held;
    held.HoldLength(dir / "Gone.OUT");
    held.HoldLength(dir / "Appended.OUT");
    held.HoldBytes(dir / "rewritten.out");
    held.HoldBytes(dir / "New.OUT");
    fs::remove(dir / "Gone.OUT");
    dir.WriteBytes("Appended.OUT", "run 1\r\nrun 2\r\n");
    dir.WriteBytes("Rewritten.OUT", "2");
    dir.WriteBytes("New.OUT", "new");
    try {
        held.PutBack();
        ADD_FAILURE() << "the file erased meanwhile was not named";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.FileName(), dir / "Gone.OUT");
    }
    EXPECT_EQ(dir.ReadBytes("Appended.OUT"), "run 1\r\n");
    EXPECT_EQ(dir.ReadBytes("Rewritten.OUT"), "caf\xe9 1\r\nlong line\r\n");
    EXPECT_FALSE(fs::exists(dir / "New.OUT"));
}

TEST(TextWriter, ReplacePutsTheNewFileInPlaceOnlyWhenComplete) {
    TempFolder dir;
    dir.WriteBytes("Soil.PAR", "old\r\n");
    try {
        TextWriter w(dir / "soil.par", TextWriter::Mode::Replace);
        w.WriteLn("half");
        throw std::runtime_error("failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(dir.ReadBytes("Soil.PAR"), "old\r\n");
    {
        TextWriter w(dir / "soil.par", TextWriter::Mode::Replace);
        w.WriteLn("new");
        EXPECT_EQ(dir.ReadBytes("Soil.PAR"), "old\r\n"); // not yet in place
        w.Close();
    }
    EXPECT_EQ(dir.ReadBytes("Soil.PAR"), "new\r\n");
    std::vector<std::string> only{"Soil.PAR"};
    EXPECT_EQ(ListFiles(dir.Folder(), "*"), only); // no temporary left behind
}

TEST(SplitPieces, BlanksTabsAndControlCharactersSeparate) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(SplitPieces("  12.5\t 3 \r x"), (V{"12.5", "3", "x"}));
    EXPECT_EQ(SplitPieces("1 2 3 4", 2), (V{"1", "2"}));
    EXPECT_TRUE(SplitPieces(" \t ").empty());
    EXPECT_EQ(SplitPieces("°C\xC2\xA0x"), (V{"°C\xC2\xA0x"})); // UTF-8 bytes are above 32
}

TEST(SplitLine, TakesTheFirstPiecesAsNumbersAndKeepsAValueWhosePieceIsMissing) {
    double a = -1, b = -1, c = -1;
    SplitLineIntoThreeValues("\t 1.5\x01-2e1  \t.25  extra text", a, b, c);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, -20.0);
    EXPECT_EQ(c, 0.25);
    a = b = c = -1;
    SplitLineIntoThreeValues("   7  8  ", a, b, c);
    EXPECT_EQ(a, 7.0);
    EXPECT_EQ(b, 8.0);
    EXPECT_EQ(c, -1.0); // missing: unchanged
    SplitLineIntoTwoValues("", a, b);
    EXPECT_EQ(a, 7.0);
    SplitLineIntoTwoValues("3 4 five", a, b);
    EXPECT_EQ(b, 4.0);
    EXPECT_THROW(SplitLineIntoTwoValues("3 x4", a, b), ConvertError);
    EXPECT_THROW(SplitLineIntoThreeValues("3,5 4 5", a, b, c), ConvertError);
}

namespace {
int OpensSeen = 0;
void SeeOpen(const std::string&) {
    ++OpensSeen;
}
} // namespace

// Bytes kept from a read stand for the file, without opening it, only while the disk shows the file with
// the stamp it had then and the caller knows no other bytes of it. A write of the same size at once after
// the read (within the clock step of the file's own times) is read from the disk.
TEST(Files, BytesKeptFromAReadAreTakenOnlyForAFileUnchangedSince) {
    TempFolder dir;
    const std::string path = dir / "Kept.TXT";
    dir.WriteBytes("Kept.TXT", "first\r\n");
    KeptReads kept;
    {
        const KeepingReads keeping(kept);
        ASSERT_EQ(ReadRawFile(path), "first\r\n");
    }
    dir.WriteBytes("Kept.TXT", "other\r\n");
    {
        const TakingKeptReads taking(kept);
        EXPECT_EQ(ReadRawFile(path), "other\r\n");
    }

    // Bytes kept with the stamp the file shows now: any write that changes the stamp (here its size)
    // makes the disk read.
    kept.clear();
    kept[path] = KeptRead{"kept\r\n", DigestOfBytes("kept\r\n"), *StampOfFile(path)};
    dir.WriteBytes("Kept.TXT", "longer\r\n");
    {
        const TakingKeptReads taking(kept);
        EXPECT_EQ(ReadRawFile(path), "longer\r\n");
    }
    dir.WriteBytes("Kept.TXT", "other\r\n");
    kept[path].Stamp = *StampOfFile(path);
    OpensSeen = 0;
    WatchFilesRead(&SeeOpen);
    {
        const TakingKeptReads taking(kept);
        EXPECT_EQ(ReadRawFile(path), "kept\r\n");
        EXPECT_EQ(OpensSeen, 0);
    }
    {
        const TakingKeptReads taking(kept, [](const std::string&, std::uint64_t) { return false; });
        EXPECT_EQ(ReadRawFile(path), "other\r\n");
        EXPECT_EQ(OpensSeen, 1);
    }
    EXPECT_EQ(ReadRawFile(path), "other\r\n") << "no bytes are taken outside TakingKeptReads";
    WatchFilesRead(nullptr);
}
