#include "soil/SoilTextures.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

constexpr int NameWidth = 25;
// A line shorter than this cannot hold a class and ends the part of the table that is kept.
constexpr int MinimumRowLength = 10;

// The built-in classes, in file order; the names are padded where a row is written.
struct BuiltInClass {
    const char* NameEN;
    const char* NameFR;
    double SAT, FC, PWP, Ksat;
};
constexpr std::array<BuiltInClass, NrBuiltInSoilTextures> BuiltInClasses{{
    {"sand", "sable", 36.0, 13.0, 6.0, 3000.0},
    {"loamy sand", "sable limoneux", 38.0, 16.0, 8.0, 2200.0},
    {"sandy loam", "limon sableux", 41.0, 22.0, 10.0, 1200.0},
    {"loam", "limon", 46.0, 31.0, 15.0, 500.0},
    {"silt loam", "limon fin", 46.0, 33.0, 13.0, 575.0},
    {"silt", "limon très fin", 43.0, 33.0, 9.0, 500.0},
    {"sandy clay loam", "limon argilo-sableux", 47.0, 32.0, 20.0, 225.0},
    {"clay loam", "limon argileux", 50.0, 39.0, 23.0, 125.0},
    {"silty clay loam", "limon argileux fin", 52.0, 44.0, 23.0, 150.0},
    {"sandy clay", "argile sableuse", 50.0, 39.0, 27.0, 35.0},
    {"silty clay", "argile limoneuse", 54.0, 50.0, 32.0, 100.0},
    {"clay", "argile", 55.0, 54.0, 39.0, 35.0},
    {"impermeable", "imperméable", 0.5, 0.3, 0.1, 0.0},
}};

// Names hold UTF-8 ("très", "imperméable"), and widths count characters, as the file's single-byte code
// page does.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Up to `count` characters of `text` from byte `pos`; `pos` moves past them.
std::string TakeChars(const std::string& text, size_t& pos, int count) {
    size_t start = pos;
    for (int taken = 0; taken < count && pos < text.size(); ++taken) {
        ++pos;
        while (pos < text.size() && IsContinuationByte(text[pos]))
            ++pos;
    }
    return text.substr(start, pos - start);
}

std::string PadName(const std::string& name) {
    return rt::PadRight(name, NameWidth);
}

std::string TablePath() {
    return SimulPath + "SOILS.DIR";
}
std::string StalePath() {
    return SimulPath + "OldSOILS.DIR";
}

// A class line read by the reading rule: four reals, the 2-character separator field, then the name.
// False when the four numbers are not there.
bool ReadClassLine(const std::string& line, rep_SoilTexture& row, std::string& separator) {
    size_t pos = 0;
    std::array<double*, 4> fields{&row.SAT, &row.FC, &row.PWP, &row.Ksat};
    for (double* field : fields) {
        size_t used = rt::ScanReal(std::string_view(line).substr(pos), *field);
        if (used == 0) return false;
        pos += used;
    }
    separator = TakeChars(line, pos, 2);
    row.NameEN = TakeChars(line, pos, NameWidth);
    return true;
}

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The names are compared as the table editor compares them, blanks ignored, in both languages: the
// table may have been written in either. The built-in class of that name, or -1.
int BuiltInIndexOf(const std::string& name) {
    const std::string key = WithoutBlanks(name);
    if (key.empty()) return -1;
    for (int i = 0; i < NrBuiltInSoilTextures; ++i) {
        const BuiltInClass& c = BuiltInClasses[static_cast<size_t>(i)];
        if (key == WithoutBlanks(c.NameEN) || key == WithoutBlanks(c.NameFR)) return i;
    }
    return -1;
}

bool SameValues(const rep_SoilTexture& a, const BuiltInClass& b) {
    const auto same = [](double x, double y) { return rt::Round(10.0 * x) == rt::Round(10.0 * y); };
    return same(a.SAT, b.SAT) && same(a.FC, b.FC) && same(a.PWP, b.PWP) && same(a.Ksat, b.Ksat);
}

// Where the user rows of a table start and how many of them are kept; and the rows of the built-in block
// that are not a built-in class as the program has it (edited, renamed or the user's own), which the
// rebuild replaces.
struct UserPart {
    int first = SoilTexturesFixedLines; // 0-based index of the first user row
    int count = 0;
    std::vector<std::string> Replaced; // their names, trimmed
};

// The built-in block is found by name, not by position: the table editor lets a built-in class be
// deleted, and the user rows then move up into lines 3 to 15. The block ends at the last row among the
// first 13 class lines that carries a built-in name in the built-in order, so an edited or renamed built-in
// row inside the block still reverts, while the user's own rows after it are kept whatever was deleted
// before them. A row named like a built-in class that comes out of that order (the user's own class named
// like one deleted before it) is the user's, and so is everything after it.
UserPart FindUserRows(const std::vector<std::string>& lines) {
    UserPart part;
    const int headerLines = SoilTexturesFixedLines - NrBuiltInSoilTextures;
    const int total = static_cast<int>(lines.size());
    const int blockEnd = std::min(total, SoilTexturesFixedLines);
    int first = headerLines;
    int lastIndex = -1;
    for (int i = headerLines; i < blockEnd; ++i) {
        if (static_cast<int>(rt::CharacterCount(lines[i])) < MinimumRowLength) break;
        rep_SoilTexture row;
        std::string separator;
        if (!ReadClassLine(lines[i], row, separator)) continue;
        const int index = BuiltInIndexOf(row.NameEN);
        if (index < 0) continue;
        if (index <= lastIndex) break;
        lastIndex = index;
        first = i + 1;
    }
    part.first = first;
    for (int i = headerLines; i < first; ++i) {
        rep_SoilTexture row;
        std::string separator;
        if (!ReadClassLine(lines[i], row, separator)) continue;
        const int index = BuiltInIndexOf(row.NameEN);
        if (index < 0 || !SameValues(row, BuiltInClasses[static_cast<size_t>(index)]))
            part.Replaced.push_back(rt::Trim(row.NameEN));
    }
    bool valid = true;
    for (int i = first; i < total && valid; ++i) {
        if (static_cast<int>(rt::CharacterCount(lines[i])) < MinimumRowLength) break;
        ParseSoilTextureLine(lines[i], part.count, valid);
    }
    return part;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    if (!rt::FileExists(path)) return lines;
    rt::TextReader f(path);
    while (!f.Eof())
        lines.push_back(f.ReadLine());
    return lines;
}

// The valid user rows of a table, read as class lines and laid out again; Replaced receives the rows of
// the built-in block that the rebuild replaces.
std::vector<std::string> ReadUserRows(const std::string& path, std::vector<std::string>* Replaced = nullptr) {
    std::vector<std::string> rows;
    const std::vector<std::string> lines = ReadLines(path);
    UserPart part = FindUserRows(lines);
    if (Replaced) *Replaced = std::move(part.Replaced);
    for (int i = part.first; i < part.first + part.count; ++i) {
        rep_SoilTexture row;
        std::string separator;
        // The row was validated by the count, so this only guards against the two scans disagreeing.
        if (!ReadClassLine(lines[i], row, separator))
            throw rt::InOutError(path, i + 1, "a soil textural class row holds fewer than four numbers");
        rows.push_back(SoilTextureLine(row.SAT, row.FC, row.PWP, row.Ksat, separator, row.NameEN));
    }
    return rows;
}

} // namespace

rep_SoilTexture BuiltInSoilTexture(int index) {
    const BuiltInClass& c = BuiltInClasses.at(static_cast<size_t>(index));
    return {c.SAT, c.FC, c.PWP, c.Ksat, PadName(c.NameEN), PadName(c.NameFR)};
}

std::string SoilTextureLine(double sat, double fc, double pwp, double ksat, const std::string& separator,
                            const std::string& name) {
    return rt::FormatReal(sat, 4, 1) + rt::FormatReal(fc, 6, 1) + rt::FormatReal(pwp, 6, 1) +
           rt::FormatReal(ksat, 9, 1) + separator + name;
}

void ParseSoilTextureLine(const std::string& line, int& validRows, bool& valid) {
    size_t pos = 0;
    for (int number = 0; number < 4; ++number) {
        while (pos < line.size() && line[pos] == ' ')
            ++pos;
        if (pos >= line.size()) {
            valid = false;
            return;
        }
        size_t end = line.find(' ', pos);
        if (end == std::string::npos) end = line.size();
        const std::string token = line.substr(pos, end - pos);
        pos = end;
        double value = -9.0;
        bool hasControl = false;
        for (char c : token)
            if (static_cast<unsigned char>(c) < ' ') hasControl = true;
        if (!hasControl) {
            if (auto parsed = rt::ParseReal(token)) value = *parsed;
        }
        if (rt::Round(value) == -9) {
            valid = false;
            return;
        }
    }
    ++validRows;
}

void CountSoilTextures(int& n) {
    const UserPart part = FindUserRows(ReadLines(TablePath()));
    n = std::max(SoilTexturesFixedLines, part.first + part.count);
}

std::vector<std::string> LoadSoilTextures() {
    std::vector<std::string> replaced;
    std::vector<std::string> userRows = ReadUserRows(TablePath(), &replaced);

    // A rebuild that was interrupted between moving the table aside and copying the rows back left them
    // only in the old file.
    const bool staleExists = rt::FileExists(StalePath());
    if (staleExists && userRows.empty()) {
        try {
            userRows = ReadUserRows(StalePath());
        } catch (const rt::InOutError&) {
            userRows.clear(); // an unreadable leftover must not stop the start
        }
    }

    std::vector<std::string> lines{SoilTexturesHeader1, SoilTexturesHeader2};
    for (const BuiltInClass& c : BuiltInClasses)
        lines.push_back(
            SoilTextureLine(c.SAT, c.FC, c.PWP, c.Ksat, "  ", PadName(Language == 1 ? c.NameFR : c.NameEN)));
    lines.insert(lines.end(), userRows.begin(), userRows.end());
    ReplaceFileWithLines(TablePath(), lines);

    if (staleExists) {
        try {
            rt::EraseIfExists(StalePath());
        } catch (const rt::InOutError&) {
            // Its rows are safe in the new table and nothing renames onto it any more, so a file that
            // cannot be erased is only clutter.
        }
    }
    return replaced;
}
