#pragma once
// The one reader of the textural class table "Soils.dir", which the soil windows show: every line after the
// two header lines is a class (SAT, FC, PWP and Ksat as free-format numbers, a two-character separator,
// then a name of up to 25 characters with its trailing blanks).

#include <string>
#include <vector>

struct SoilTextureRow {
    double SAT = 0.0;  // vol%
    double FC = 0.0;   // vol%
    double PWP = 0.0;  // vol%
    double Ksat = 0.0; // mm/day
    std::string Name;  // as read, trailing blanks kept
};

// SimulPath + "Soils.dir".
std::string SoilTextureTablePath();
// The number of lines after the two header lines, whatever they hold. A missing table raises
// rt::InOutError.
int CountSoilTextureLines();
// Every class line of the table, in file order. A line that does not start with four numbers raises
// rt::InOutError naming the file and the line.
std::vector<SoilTextureRow> ReadSoilTextureRows();

// The first `count` characters of UTF-8 text (a character may take several bytes).
std::string FirstChars(const std::string& text, int count);
// How two class names compare in the windows: cut to 25 characters, without blanks.
std::string SoilTextureKey(const std::string& name);
