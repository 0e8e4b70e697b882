#include "runtime/Numbers.h"

#include "runtime/InOutError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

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

// The fixed notation of value with 0..6 decimals, the text std::to_chars gives, by whole-number arithmetic
// on value * 10^decimals. That product is off the exact one by at most 2^-22 below 2^31, so its rounding to
// a whole number is the exact one unless it lies within 1e-6 of a tie: then (and for large values and
// NaN) this gives up and returns nullptr. A value that rounds to zero has no minus sign.
char* FixedByWholeNumbers(char* buf, double value, int decimals) {
    static constexpr double Scale[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};
    static constexpr long long WholeScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (decimals > 6) return nullptr;
    const double scaled = value * Scale[decimals];
    if (!(std::fabs(scaled) < 2147483648.0)) return nullptr;
    const double below = std::floor(scaled);
    const double fraction = scaled - below; // exact: both lie within one power of two below 2^31
    if (std::fabs(fraction - 0.5) < 1e-6) return nullptr;
    long long n = static_cast<long long>(below) + (fraction > 0.5 ? 1 : 0);
    char* p = buf;
    if (n < 0) {
        *p++ = '-';
        n = -n;
    }
    const long long whole = n / WholeScale[decimals];
    long long part = n % WholeScale[decimals];
    p = std::to_chars(p, p + 24, whole).ptr;
    if (decimals > 0) {
        *p++ = '.';
        for (int k = decimals - 1; k >= 0; --k) {
            p[k] = static_cast<char>('0' + part % 10);
            part /= 10;
        }
        p += decimals;
    }
    return p;
}

} // namespace

void AppendReal(std::string& out, double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    char buf[512];
    if (char* fast = FixedByWholeNumbers(buf, value, decimals)) {
        const size_t n = static_cast<size_t>(fast - buf);
        if (width > 0 && n < static_cast<size_t>(width)) out.append(static_cast<size_t>(width) - n, ' ');
        out.append(buf, n);
        return;
    }
    const auto [last, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    const char* first = buf;
    const char* end = last;
    if (ec != std::errc()) {
        static constexpr char nan[] = "NaN";
        first = nan;
        end = nan + 3;
    }
    // A value that rounds to zero is written without a minus sign, as the formats have always shown it.
    if (first < end && *first == '-' &&
        std::all_of(first, end, [](char c) { return c == '-' || c == '0' || c == '.'; }))
        ++first;
    // Plain ASCII: one byte is one character.
    const size_t n = static_cast<size_t>(end - first);
    if (width > 0 && n < static_cast<size_t>(width)) out.append(static_cast<size_t>(width) - n, ' ');
    out.append(first, n);
}

void AppendInt(std::string& out, long long value, int width) {
    char buf[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    const size_t n = static_cast<size_t>(end - buf);
    if (width > 0 && n < static_cast<size_t>(width)) out.append(static_cast<size_t>(width) - n, ' ');
    out.append(buf, n);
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

bool ReadTypedWhole(const std::string& Text, int& Value) {
    double v = 0.0;
    if (!TryStrToFloat(WithoutBlanks(Text), v) || !std::isfinite(v)) return false;
    Value = static_cast<int>(Round(std::clamp(v, -1.0e9, 1.0e9)));
    return true;
}

} // namespace rt
