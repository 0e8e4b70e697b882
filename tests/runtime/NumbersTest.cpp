#include "runtime/Numbers.h"
#include "runtime/InOutError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using namespace rt;

TEST(Round, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double x;
        long long expected;
    } cases[] = {{0.5, 0}, {1.5, 2},    {2.5, 2},    {-2.5, -2}, {14.5, 14},          {-0.5, 0},
                 {3.5, 4}, {2.4999, 2}, {2.5001, 3}, {-1.5, -2}, {1234567.5, 1234568}};
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.x), c.expected) << c.x;
}

TEST(Round, TruncIntFracFollowPascal) {
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_DOUBLE_EQ(Int(-3.75), -3.0);
    EXPECT_DOUBLE_EQ(Frac(-3.75), -0.75);
    EXPECT_DOUBLE_EQ(Frac(3.25), 0.25);
}

TEST(Round, AValueWithoutAWholeNumberRaisesInsteadOfWrapping) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {nan, inf, -inf, 1e300, -1e300, 9223372036854775808.0, -9223372036854777856.0}) {
        EXPECT_THROW(Round(x), InOutError) << x;
        EXPECT_THROW(Trunc(x), InOutError) << x;
    }
    // The ends that have one still round.
    EXPECT_EQ(Round(-9223372036854775808.0), INT64_MIN);
    EXPECT_EQ(Trunc(9223372036854774784.0), 9223372036854774784LL);
    EXPECT_EQ(Round(10 * MaxReal), 10'000'000'000'000LL);
}

TEST(FormatReal, RightAlignsWithWidthAndDecimals) {
    struct Case {
        double v;
        int w, d;
        const char* expected;
    } cases[] = {
        {12.5, 8, 2, "   12.50"}, {-3.14159, 9, 3, "   -3.142"},  {0.01, 8, 4, "  0.0100"},
        {7, 6, 0, "     7"},      {123456.789, 6, 1, "123456.8"}, // wider than its field: written whole
        {-0.04, 6, 1, "   0.0"},  {1.25, 5, 1, "  1.2"},          // binary 1.25 is exact: half to even
        {2.675, 6, 2, "  2.67"},                                  // 2.675 is below the half in binary
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatReal(c.v, c.w, c.d), c.expected) << c.v;
}

// An output line is built by appending: each number lands after what is there, padded by its own width.
TEST(AppendReal, AddsToTheLineWhatFormatWouldWrite) {
    std::string line = "x";
    AppendReal(line, -0.04, 6, 1);
    AppendInt(line, -9, 4);
    AppendReal(line, 123456.789, 6, 1);
    AppendInt(line, 1234567, 3);
    EXPECT_EQ(line, "x   0.0  -9123456.81234567");
}

// The text of every real is the exactly rounded decimal of its binary value, as std::to_chars gives it:
// also for values a hair either side of a rounding tie, at every magnitude the outputs reach.
TEST(FormatReal, MatchesTheExactlyRoundedDecimalNearTiesAndAtEveryMagnitude) {
    // The same text from a line of numbers built in place.
    auto InLine = [](double v, int d) {
        NumberLine line;
        line.AddReal(v, 0, d);
        return std::string(line.Text());
    };
    auto exact = [](double v, int d) {
        char buf[512];
        const char* first = buf;
        const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d).ptr;
        if (*first == '-' && std::all_of(first, end, [](char c) { return c == '-' || c == '0' || c == '.'; }))
            ++first;
        return std::string(first, end);
    };
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> digits(0, 12);
    for (int d = 0; d <= 7; ++d) {
        const double step = std::pow(10.0, -d);
        for (int k = 0; k < 20000; ++k) {
            const double magnitude = std::pow(10.0, digits(random) - 3);
            const double v = unit(random) * magnitude;
            // A tie of this number of decimals near v, and its neighbouring doubles.
            const double tie = (std::floor(v / step) + 0.5) * step;
            double near = std::nextafter(tie, -HUGE_VAL);
            near = std::nextafter(near, -HUGE_VAL);
            for (int j = 0; j < 5; ++j, near = std::nextafter(near, HUGE_VAL)) {
                ASSERT_EQ(FormatReal(near, 0, d), exact(near, d)) << near << " to " << d;
                ASSERT_EQ(InLine(near, d), exact(near, d)) << near << " to " << d;
            }
            ASSERT_EQ(FormatReal(v, 0, d), exact(v, d)) << v << " to " << d;
            ASSERT_EQ(InLine(v, d), exact(v, d)) << v << " to " << d;
        }
    }
    for (double v : {0.0, -0.0, -1e-300, 2147483647.5, -2147483648.4, 1e300, std::nan("")})
        for (int d = 0; d <= 4; ++d) {
            EXPECT_EQ(FormatReal(v, 0, d), exact(v, d)) << v;
            EXPECT_EQ(InLine(v, d), exact(v, d)) << v;
        }
}

// A line of numbers built in place holds what appending the same numbers to a string gives, whatever the
// widths (none, blanks enough for a block or more, narrower than the number) and after a cut back to the
// start that the lines of a day share.
TEST(NumberLine, HoldsWhatAppendingGivesAndKeepsTheStartItIsCutBackTo) {
    struct Field {
        bool whole;
        double value;
        int width, decimals;
    } fields[] = {
        {false, 12.5, 8, 2},          {false, -0.04, 6, 1},      {true, -9, 7, 0},
        {false, 123456.789, 6, 1},    {false, 3.25, 0, 3},       {false, -2.5, -4, 0},
        {false, 0.5, 40, 1},          {false, 7.0, 17, 0},       {false, 1e300, 12, 2},
        {false, std::nan(""), 9, 1},  {true, 1234567, 3, 0},     {true, INT64_MIN, 25, 0},
        {false, 2147483647.4, 12, 0}, {false, 0.0000004, 10, 6}, {false, 42.0, 100, 1},
    };
    std::string expected = "     1     5  1992";
    NumberLine line;
    line.AddText("1", 6);
    line.AddInt(5, 6);
    line.AddText("1992", 6);
    ASSERT_EQ(line.Text(), expected);
    const size_t start = line.Size();
    for (int round = 0; round < 3; ++round) {
        line.Truncate(start);
        std::string appended = expected;
        for (const Field& f : fields) {
            if (f.whole) {
                line.AddInt(static_cast<long long>(f.value), f.width);
                AppendInt(appended, static_cast<long long>(f.value), f.width);
            } else {
                line.AddReal(f.value, f.width, f.decimals);
                AppendReal(appended, f.value, f.width, f.decimals);
            }
        }
        EXPECT_EQ(line.Text(), appended) << "round " << round;
    }
    line.Clear();
    EXPECT_EQ(line.Text(), "");
}

TEST(FormatInt, RightAlignsAndKeepsWideNumbersWhole) {
    EXPECT_EQ(FormatInt(42, 6), "    42");
    EXPECT_EQ(FormatInt(-9, 6), "    -9");
    EXPECT_EQ(FormatInt(1234567, 3), "1234567");
    EXPECT_EQ(FormatInt(5), "5");
}

TEST(Conversion, AcceptsDotSignAndExponentOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12.5", true, 12.5}, {" +3 ", true, 3},      {"-1e3", true, -1000},    {"2.5E-2", true, 0.025},
        {"7.", true, 7},      {".5", true, 0.5},      {"12,5", false, 0},       {"abc", false, 0},
        {"", false, 0},       {"1.2.3", false, 0},    {"+-1", false, 0},        {"nan", false, 0},
        {"inf", false, 0},    {"3 4", false, 0},      {"-inf", false, 0},       {"1e300", false, 0},
        {"1e12", true, 1e12}, {"-1e12", true, -1e12}, {"1.000001e12", false, 0}};
    for (const auto& c : cases) {
        double v = -99;
        EXPECT_EQ(TryStrToFloat(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
            EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value);
        } else {
            EXPECT_THROW(StrToFloat(c.text), ConvertError) << c.text;
            EXPECT_FALSE(ParseReal(c.text).has_value());
        }
    }
}

TEST(Conversion, IntegersRefuseFractionsAndOverflow) {
    EXPECT_EQ(StrToInt(" -12 "), -12);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_FALSE(ParseInt("6.5").has_value());
    EXPECT_FALSE(ParseInt("99999999999").has_value());
    EXPECT_FALSE(ParseInt("-2147483649").has_value());
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    EXPECT_THROW(StrToInt("x1"), ConvertError);
}

TEST(Text, TrimPadAndCase) {
    EXPECT_EQ(Trim("  a b \t"), "a b");
    EXPECT_EQ(PadLeft("ab", 4), "  ab");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(PadLeft("abcdef", 3), "abcdef");
    // Widths count characters, as the files and the screen do, not the bytes of UTF-8 text.
    EXPECT_EQ(CharacterCount("Février °C"), 10u);
    EXPECT_EQ(PadRight("Août", 6), "Août  ");
    EXPECT_EQ(PadLeft("°C", 4), "  °C");
    EXPECT_EQ(FitToCharacters("Décembre 2014", 8), "Décembre");
    EXPECT_EQ(FitToCharacters("Mai", 5), "Mai  ");
    EXPECT_TRUE(SameText("Temperature.par", "TEMPERATURE.PAR"));
}
