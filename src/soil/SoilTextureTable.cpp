/*
 * Reads the soil class table in one forward pass per call, reopening the file each time and
 * keeping no state between calls. Row names and comparison keys are cut by the same UTF-8 walk, so
 * an accented letter counts as one character and is not split.
 */
#include "soil/SoilTextureTable.h"

#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <string_view>

namespace {

constexpr int HeaderLines = 2;

// UTF-8 continuation bytes have the top bits 10: in "é" (C3 A9), A9 & C0 gives 80.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Up to `count` characters of `text` from byte `pos`; `pos` moves past them.
std::string TakeChars(const std::string& text, size_t& pos, int count) {
    const size_t start = pos;
    for (int taken = 0; taken < count && pos < text.size(); ++taken) {
        ++pos;
        while (pos < text.size() && IsContinuationByte(text[pos]))
            ++pos;
    }
    return text.substr(start, pos - start);
}

} // namespace

std::string SoilTextureTablePath() {
    return SimulPath + "Soils.dir";
}

int CountSoilTextureLines() {
    rt::TextReader f(SoilTextureTablePath());
    f.SkipLines(HeaderLines);
    int n = 0;
    while (!f.Eof()) {
        f.SkipLine();
        // Counts without parsing, so a malformed line that makes ReadSoilTextureRows throw still
        // counts here.
        ++n;
    }
    return n;
}

std::vector<SoilTextureRow> ReadSoilTextureRows() {
    std::vector<SoilTextureRow> rows;
    rt::TextReader f(SoilTextureTablePath());
    f.SkipLines(HeaderLines);
    while (!f.Eof()) {
        const std::string line = f.ReadLine();
        SoilTextureRow row;
        size_t pos = 0;
        for (double* field : {&row.SAT, &row.FC, &row.PWP, &row.Ksat}) {
            const std::string_view rest = std::string_view(line).substr(pos);
            const size_t used = rt::ScanReal(rest, *field);
            if (used == 0)
                throw rt::InOutError(
                    f.FileName(), f.LineNumber() - 1,
                    rt::NumberExpected(rest, "a soil textural class line needs SAT, FC, PWP and Ksat"));
            pos += used;
        }
        // Called only to move pos past the separator; a line ending after Ksat gets an empty name,
        // not an error.
        TakeChars(line, pos, 2);
        row.Name = TakeChars(line, pos, MaxHorizonNameLength);
        rows.push_back(row);
    }
    return rows;
}

std::string FirstChars(const std::string& text, int count) {
    size_t pos = 0;
    return TakeChars(text, pos, count);
}

std::string SoilTextureKey(const std::string& name) {
    // The cut comes first, so blanks use up part of the width.
    return rt::WithoutBlanks(FirstChars(name, MaxHorizonNameLength));
}
