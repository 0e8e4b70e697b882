#include "runtime/Numbers.h"

#include "runtime/InOutError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace rt {

namespace {

// 2^63: the first whole number a long long cannot hold.
constexpr double WholeLimit = 9223372036854775808.0;

long long Whole(double whole, double x) {
    // Written so that NaN fails as well.
    if (!(whole >= -WholeLimit && whole < WholeLimit))
        throw InOutError("", 0, "the number " + FloatToStr(x) + " has no whole-number value");
    return static_cast<long long>(whole);
}

} // namespace

long long Round(double x) {
    return Whole(std::nearbyint(x), x);
}
long long Trunc(double x) {
    return Whole(std::trunc(x), x);
}
double Int(double x) {
    return std::trunc(x);
}
double Frac(double x) {
    return x - std::trunc(x);
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Strip(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

// The values of a file are nearly all short decimals ("12.3", "0.80"). Such a number, digits with at most
// one point and no exponent, 15 digits at most, is its digits as a whole number (exact in a double) divided
// by a power of ten (exact as well): the one rounding of the division gives the nearest double, as
// std::from_chars does, for a fraction of its cost.
size_t PlainDecimalLength(std::string_view text, double& value) {
    static constexpr double Tens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto digitOf = [&](size_t i) { return static_cast<unsigned>(text[i]) - '0'; };
    std::uint64_t digits = 0;
    size_t i = 0;
    for (; i < text.size() && digitOf(i) < 10; ++i)
        digits = 10 * digits + digitOf(i);
    size_t count = i;
    if (i < text.size() && text[i] == '.') {
        const size_t first = ++i;
        for (; i < text.size() && digitOf(i) < 10; ++i)
            digits = 10 * digits + digitOf(i);
        count += i - first;
        if (count == 0 || count > 15) return 0;
        if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) return 0;
        value = static_cast<double>(digits) / Tens[i - first];
        return i;
    }
    if (count == 0 || count > 15) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) return 0;
    value = static_cast<double>(digits);
    return i;
}

namespace {

template <typename T> bool ParseWhole(std::string_view text, T& value) {
    std::string_view s = Strip(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return false;
    }
    if (s.empty()) return false;
    T parsed{};
    if constexpr (std::is_floating_point_v<T>) {
        if (PlainDecimalLength(s, parsed) == s.size() && parsed <= MaxReal) {
            value = negative ? -parsed : parsed;
            return true;
        }
    }
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!(std::fabs(parsed) <= MaxReal)) return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

} // namespace

bool TryStrToFloat(std::string_view text, double& value) {
    return ParseWhole(text, value);
}

bool TryStrToInt(std::string_view text, int& value) {
    // Parse as wider so that "-2147483648" is accepted and overflow is refused.
    long long wide = 0;
    if (!ParseWhole(text, wide)) return false;
    if (wide < INT32_MIN || wide > INT32_MAX) return false;
    value = static_cast<int>(wide);
    return true;
}

std::optional<double> ParseReal(std::string_view text) {
    double v;
    if (TryStrToFloat(text, v)) return v;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    int v;
    if (TryStrToInt(text, v)) return v;
    return std::nullopt;
}

double StrToFloat(std::string_view text) {
    double v;
    if (!TryStrToFloat(text, v)) throw ConvertError(std::string(text));
    return v;
}

int StrToInt(std::string_view text) {
    int v;
    if (!TryStrToInt(text, v)) throw ConvertError(std::string(text));
    return v;
}

namespace {

// A value of 0..6 decimals as the whole number value * 10^decimals rounded to the nearest, which gives the
// fixed notation std::to_chars gives. That product is off the exact one by at most 2^-22 below 2^31, so its
// rounding to a whole number is the exact one unless it lies within 1e-6 of a tie: then (and for large
// values and NaN) this gives up and returns false. A value that rounds to zero is not negative.
struct ScaledWhole {
    std::uint32_t magnitude = 0; // at most 2^31: unsigned 32-bit arithmetic, the cheapest there is
    bool negative = false;
    int decimals = 0;
};

bool ScaleToWhole(double value, int decimals, ScaledWhole& whole) {
    static constexpr double Scale[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};
    if (decimals > 6) return false;
    const double scaled = value * Scale[decimals];
    if (!(std::fabs(scaled) < 2147483648.0)) return false;
    const double below = std::floor(scaled);
    const double fraction = scaled - below; // exact: both lie within one power of two below 2^31
    if (std::fabs(fraction - 0.5) < 1e-6) return false;
    const long long n = static_cast<long long>(below) + (fraction > 0.5 ? 1 : 0);
    whole.magnitude = static_cast<std::uint32_t>(n < 0 ? -n : n);
    whole.negative = n < 0;
    whole.decimals = decimals;
    return true;
}

// "00" "01" ... "99": two digits at a time halve the divisions of a number's text.
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int k = 0; k < 100; ++k) {
        pairs[2 * k] = static_cast<char>('0' + k / 10);
        pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

// The last `count` digits of u, leading zeros included, written backwards so that they end before `end`.
char* WriteDigitsBackwards(char* end, std::uint32_t u, int count) {
    char* p = end;
    for (; count >= 2; count -= 2) {
        p -= 2;
        std::memcpy(p, &DigitPairs[2 * (u % 100)], 2);
        u /= 100;
    }
    if (count == 1) *--p = static_cast<char>('0' + u % 10);
    return p;
}

// Every digit of u (at least one), written backwards so that they end before `end`.
char* WriteWholeBackwards(char* end, std::uint32_t u) {
    char* p = end;
    while (u >= 100) {
        p -= 2;
        std::memcpy(p, &DigitPairs[2 * (u % 100)], 2);
        u /= 100;
    }
    if (u >= 10) {
        p -= 2;
        std::memcpy(p, &DigitPairs[2 * u], 2);
    } else {
        *--p = static_cast<char>('0' + u);
    }
    return p;
}

// Digits of u (at least one).
int DigitCount(std::uint32_t u) {
    if (u < 10) return 1;
    if (u < 100) return 2;
    if (u < 1000) return 3;
    if (u < 10000) return 4;
    if (u < 100000) return 5;
    if (u < 1000000) return 6;
    if (u < 10000000) return 7;
    if (u < 100000000) return 8;
    return u < 1000000000 ? 9 : 10;
}

// Characters of the fixed notation of the whole.
int TextLength(const ScaledWhole& w) {
    const int digits = std::max(DigitCount(w.magnitude), w.decimals + 1);
    return (w.negative ? 1 : 0) + digits + (w.decimals > 0 ? 1 : 0);
}

// The fixed notation written backwards so that it ends just before `end`; returns where it starts (at most
// 18 characters before `end`).
char* WriteBackwards(char* end, const ScaledWhole& w) {
    // Whole part and decimals by constant divisors, which the compiler turns into multiplications.
    std::uint32_t whole = w.magnitude;
    std::uint32_t fraction = 0;
    switch (w.decimals) {
    case 1:
        whole = w.magnitude / 10, fraction = w.magnitude % 10;
        break;
    case 2:
        whole = w.magnitude / 100, fraction = w.magnitude % 100;
        break;
    case 3:
        whole = w.magnitude / 1000, fraction = w.magnitude % 1000;
        break;
    case 4:
        whole = w.magnitude / 10000, fraction = w.magnitude % 10000;
        break;
    case 5:
        whole = w.magnitude / 100000, fraction = w.magnitude % 100000;
        break;
    case 6:
        whole = w.magnitude / 1000000, fraction = w.magnitude % 1000000;
        break;
    default:
        break;
    }
    char* p = end;
    if (w.decimals > 0) {
        p = WriteDigitsBackwards(p, fraction, w.decimals);
        *--p = '.';
    }
    p = WriteWholeBackwards(p, whole);
    if (w.negative) *--p = '-';
    return p;
}

// The same for a long long: the magnitude as unsigned, so that the smallest long long has one.
char* WriteBackwards(char* end, long long value) {
    unsigned long long digits =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char* p = end;
    do {
        *--p = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    if (value < 0) *--p = '-';
    return p;
}

// The text of a value the whole-number road gives up on: std::to_chars itself, "NaN" for what it cannot
// write, and no minus sign on a value that rounds to zero, as the formats have always shown it.
std::string_view FixedBySlowRoad(char (&buf)[512], double value, int decimals) {
    const auto [last, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "NaN";
    const char* first = buf;
    const char* const end = last;
    if (first < end && *first == '-' &&
        std::all_of(first, end, [](char c) { return c == '-' || c == '0' || c == '.'; }))
        ++first;
    return {first, static_cast<size_t>(end - first)};
}

// Room for any number the whole-number roads write and the blanks of the usual widths before it.
constexpr int PaddedRoom = 64;

// Adds the text first..end to out right-aligned in width; the blanks go into the room before first (a
// buffer of PaddedRoom characters ending at end) when they fit there, so that the line grows once.
void AppendPadded(std::string& out, char* first, char* end, int width) {
    const long long n = end - first;
    if (width > n) {
        if (width <= PaddedRoom - 1) {
            first = end - width;
            std::memset(first, ' ', static_cast<size_t>(width - n));
        } else {
            out.append(static_cast<size_t>(width - n), ' ');
        }
    }
    out.append(first, end);
}

} // namespace

void AppendReal(std::string& out, double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    ScaledWhole whole;
    if (ScaleToWhole(value, decimals, whole)) {
        char room[PaddedRoom];
        char* const end = room + sizeof room;
        AppendPadded(out, WriteBackwards(end, whole), end, width);
        return;
    }
    char buf[512];
    const std::string_view text = FixedBySlowRoad(buf, value, decimals);
    // Plain ASCII: one byte is one character.
    if (width > 0 && text.size() < static_cast<size_t>(width))
        out.append(static_cast<size_t>(width) - text.size(), ' ');
    out.append(text);
}

void AppendInt(std::string& out, long long value, int width) {
    char room[PaddedRoom];
    char* const end = room + sizeof room;
    AppendPadded(out, WriteBackwards(end, value), end, width);
}

char* NumberLine::Room(size_t count) {
    // Kept one block of blanks wider than asked for: a field writes its blanks as one block.
    const size_t need = size_ + count + BlankBlock;
    if (text_.size() < need) text_.resize(std::max(need, 2 * text_.size()));
    return text_.data() + size_;
}

char* NumberLine::Field(long long length, int width) {
    const long long field = std::max<long long>(width, length);
    char* at = Room(static_cast<size_t>(field));
    const long long blanks = field - length;
    if (blanks <= BlankBlock)
        std::memset(at, ' ', BlankBlock); // the text written next covers what lies beyond the blanks
    else
        std::memset(at, ' ', static_cast<size_t>(blanks));
    size_ += static_cast<size_t>(field);
    return at + field;
}

void NumberLine::AddReal(double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    ScaledWhole whole;
    if (ScaleToWhole(value, decimals, whole)) {
        // Written in place, backwards from the end of its field: the text is never copied (and never read
        // back from a buffer just written a character at a time, which stalls the processor).
        WriteBackwards(Field(TextLength(whole), width), whole);
        return;
    }
    char buf[512];
    AddText(FixedBySlowRoad(buf, value, decimals), width);
}

void NumberLine::AddInt(long long value, int width) {
    char room[PaddedRoom];
    char* const end = room + sizeof room;
    const char* first = WriteBackwards(end, value);
    AddText({first, static_cast<size_t>(end - first)}, width);
}

void NumberLine::AddText(std::string_view text, int width) {
    std::memcpy(Field(static_cast<long long>(text.size()), width) - text.size(), text.data(), text.size());
}

std::string FormatReal(double value, int width, int decimals) {
    std::string s;
    AppendReal(s, value, width, decimals);
    return s;
}

std::string FormatInt(long long value, int width) {
    std::string s;
    AppendInt(s, value, width);
    return s;
}

std::string FloatToStr(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("NaN");
}

std::string IntToStr(long long value) {
    return std::to_string(value);
}

size_t CharacterCount(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string PadLeft(std::string_view text, int width) {
    std::string s(text);
    const size_t n = CharacterCount(s);
    if (width > 0 && n < static_cast<size_t>(width)) s.insert(0, width - n, ' ');
    return s;
}

std::string PadRight(std::string_view text, int width) {
    std::string s(text);
    const size_t n = CharacterCount(s);
    if (width > 0 && n < static_cast<size_t>(width)) s.append(width - n, ' ');
    return s;
}

std::string FitToCharacters(std::string_view text, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == count) return std::string(text.substr(0, i));
            ++chars;
        }
    }
    return PadRight(text, static_cast<int>(count));
}

std::string Trim(std::string_view text) {
    return std::string(Strip(text));
}

std::string_view TrimView(std::string_view text) {
    return Strip(text);
}

std::string TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    return std::string(s);
}

std::string TrimRight(std::string_view s) {
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

std::string UpperCase(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string LowerCase(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool SameText(std::string_view a, std::string_view b) {
    return UpperCase(a) == UpperCase(b);
}

std::string WithoutBlanks(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

double AsShown(double value, int decimals) {
    const std::optional<double> shown = ParseReal(FormatReal(value, 0, decimals));
    return shown ? *shown : value;
}

bool ReadTypedWhole(const std::string& Text, int& Value) {
    double v = 0.0;
    if (!TryStrToFloat(WithoutBlanks(Text), v) || !std::isfinite(v)) return false;
    Value = static_cast<int>(Round(std::clamp(v, -1.0e9, 1.0e9)));
    return true;
}

} // namespace rt
