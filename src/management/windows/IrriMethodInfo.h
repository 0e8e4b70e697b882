#pragma once
// The methods of the table of indicative wetted surfaces that the irrigation and off-season windows show,
// with the kind of irrigation that heads each group, in the language in use.
#include "core/Global.h"

#include <array>
#include <string>

struct IrriMethodInfoRow {
    const char* HeadingEn; // empty for the later methods of a kind
    const char* HeadingFr;
    const char* MethodEn;
    const char* MethodFr;
};

inline constexpr std::array<IrriMethodInfoRow, 8> IrriMethodInfoRows{{
    {"Sprinkler :", "Aspersion :", "- Sprinkler irrigation ", "- Irrigation par aspersion "},
    {"Surface :", "Surface :", "- Basin irrigation ", "- Irrigation par bassin "},
    {"", "", "- Border irrigation ", "- Irrigation par planche "},
    {"", "", "- Furrow irrigation (every furrow), narrow bed ",
     "- Irrigation à la raie (chaque raie), lit étroit "},
    {"", "", "- Furrow irrigation (every furrow), wide bed ",
     "- Irrigation à la raie (chaque raie), lit large "},
    {"", "", "- Furrow irrigation (alternated furrows) ", "- Irrigation à la raie (raies alternées) "},
    {"Drip :", "Localisée :", "- Trickle/Drip - Micro irrigation ", "- Goutte à goutte - Micro-irrigation "},
    {"", "", "- Subsurface ", "- Souterraine "},
}};

inline std::string IrriMethodInfoHeading(size_t row) {
    return LangText(IrriMethodInfoRows[row].HeadingEn, IrriMethodInfoRows[row].HeadingFr);
}

inline std::string IrriMethodInfoMethod(size_t row) {
    return LangText(IrriMethodInfoRows[row].MethodEn, IrriMethodInfoRows[row].MethodFr);
}

// The headings and the methods as two texts of a line per method, for windows that show each column in
// one label.
inline std::string IrriMethodInfoHeadingLines() {
    std::string lines;
    for (size_t i = 0; i < IrriMethodInfoRows.size(); ++i)
        lines += IrriMethodInfoHeading(i) + (i + 1 < IrriMethodInfoRows.size() ? "\n" : "");
    return lines;
}

inline std::string IrriMethodInfoMethodLines() {
    std::string lines;
    for (size_t i = 0; i < IrriMethodInfoRows.size(); ++i)
        lines += IrriMethodInfoMethod(i) + (i + 1 < IrriMethodInfoRows.size() ? "\n" : "");
    return lines;
}
