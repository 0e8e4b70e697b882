#pragma once
// Number rules of the file formats: Pascal-style rounding and truncation, and conversions between
// text and numbers that always use "." whatever the locale.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The largest magnitude a real read from text may have. No quantity of the program's files comes near it,
// and every real within it, or a few powers of ten above it, has a whole-number value; beyond it (and
// NaN and the infinities) the conversions below report failure and the file readers raise InOutError.
inline constexpr double MaxReal = 1e12;

// Halves go to the even neighbour: Round(0.5) = 0, Round(1.5) = 2, Round(-2.5) = -2. A value without a
// long long neighbour (NaN, the infinities, 2^63 and beyond) raises InOutError naming no file: the
// readers refuse such values where they read them, so this is for values the model computes.
long long Round(double x);
// Towards zero, as an integer; raises as Round does.
long long Trunc(double x);
// Towards zero, kept as a real.
double Int(double x);
// x - Int(x), with the sign of x.
double Frac(double x);

// Text to number. Blanks around the number are ignored, a leading "+" and exponents are accepted,
// anything else after the number is a failure, and so is a real beyond MaxReal or an int beyond its type. The
// Try forms report failure; the others raise ConvertError.
bool TryStrToFloat(std::string_view text, double& value);
// The length of the plain decimal that starts `text` (digits with at most one point, no sign, no exponent,
// 15 digits at most) and its value, the double std::from_chars gives; 0 when the text starts otherwise.
std::size_t PlainDecimalLength(std::string_view text, double& value);
bool TryStrToInt(std::string_view text, int& value);
std::optional<double> ParseReal(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
double StrToFloat(std::string_view text);
int StrToInt(std::string_view text);

// Pascal's x:width:decimals - fixed notation, right-aligned in width; a wider number is written whole.
std::string FormatReal(double value, int width, int decimals);
// Pascal's i:width.
std::string FormatInt(long long value, int width = 0);
// The same texts added to the end of `out`: a line of many numbers is built without a string for each.
void AppendReal(std::string& out, double value, int width, int decimals);
void AppendInt(std::string& out, long long value, int width = 0);
// A line of numbers in fixed widths built in place, each number as AppendReal / AppendInt writes it, for
// files of many numbers a line: no number becomes a string of its own and the line's memory is kept from
// one line to the next.
class NumberLine {
public:
    void AddReal(double value, int width, int decimals);
    void AddInt(long long value, int width = 0);
    // Text as it stands (ASCII), right-aligned in width.
    void AddText(std::string_view text, int width = 0);
    // Keeps the first `size` characters: the start that the lines of a day share, say.
    void Truncate(size_t size) { size_ = std::min(size, size_); }
    void Clear() { size_ = 0; }
    size_t Size() const { return size_; }
    std::string_view Text() const { return {text_.data(), size_}; }

private:
    static constexpr int BlankBlock = 16;
    std::string text_; // the memory; the line is its first size_ characters
    size_t size_ = 0;
    // Room for count characters at the end of the line (and a block of blanks beyond them).
    char* Room(size_t count);
    // Adds a field of the width (or of the text's length when wider) in blanks and returns where the text of
    // that length ends in it; the text is written backwards from there.
    char* Field(long long length, int width);
};

// The value a field that writes `decimals` decimals keeps of it: the number its text FormatReal reads
// back as (-0.04 at one decimal is 0; 500.04 at one decimal is 500.0, at three 500.04). A field compares
// this, and nothing else, with its limits.
double AsShown(double value, int decimals);

// Shortest text that reads back as the same real ("0.1", "12.5", "-3").
std::string FloatToStr(double value);
std::string IntToStr(long long value);

// Characters of UTF-8 text (accented letters and the degree sign take two bytes in the program but one
// character in a file and on screen).
size_t CharacterCount(std::string_view text);
// Right-align (or left-align) text in a width of characters; longer text is kept whole.
std::string PadLeft(std::string_view text, int width);
std::string PadRight(std::string_view text, int width);
// Text cut or padded with blanks to exactly `count` characters.
std::string FitToCharacters(std::string_view text, size_t count);
// Blanks (spaces, tabs, line ends) removed at both ends / left / right.
std::string Trim(std::string_view text);
// The same without a copy: the part of `text` Trim keeps, valid as long as `text` is.
std::string_view TrimView(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// ASCII case folding, enough for file names and keywords.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// The text without its spaces: what a typed number or a grid cell holds once the blanks around and inside
// it are gone.
std::string WithoutBlanks(std::string_view text);
// A typed whole number: the text without blanks read as a real and rounded (halves to even), kept far
// inside the integer range so that a range check, not an overflow, decides. Text that is not a finite
// number leaves Value as it was and gives false.
bool ReadTypedWhole(const std::string& Text, int& Value);

} // namespace rt
