#pragma once
// The soil textural class table "SOILS.DIR" of the SIMUL folder: two header lines, the 13 built-in
// classes, then the classes the user added with the table editor. It is rebuilt at every start in the
// chosen language; the user's rows are carried over unchanged, also when built-in classes were deleted.
#include <string>
#include <vector>

struct rep_SoilTexture {
    double SAT = 0.0;   // vol%
    double FC = 0.0;    // vol%
    double PWP = 0.0;   // vol%
    double Ksat = 0.0;  // mm/day
    std::string NameEN; // blank-padded to 25 characters
    std::string NameFR;
};

inline constexpr int NrBuiltInSoilTextures = 13;
// Lines of the file before the first user row: the header and the built-in classes.
inline constexpr int SoilTexturesFixedLines = 15;

inline constexpr const char* SoilTexturesHeader1 = " SAT   FC    PWP    Ksat   description";
inline constexpr const char* SoilTexturesHeader2 = "(vol%)(vol%)(vol%) mm/day  $$$$$$$$$$$$$$$$$$$$$$$$$";

// A built-in class (0-based, below NrBuiltInSoilTextures, in file order), its names padded as in the file.
rep_SoilTexture BuiltInSoilTexture(int index);

// A class line: SAT 4:1, FC 6:1, PWP 6:1, Ksat 9:1, then the separator field and the name as given.
std::string SoilTextureLine(double sat, double fc, double pwp, double ksat, const std::string& separator,
                            const std::string& name);

// Validates one user row: four blank-separated numbers, none of which rounds to -9 (a text that is not a
// number counts as -9). Adds 1 to `validRows` when the row is valid, else clears `valid`. A row that ends
// before its fourth number is not valid: its name could not be found.
void ParseSoilTextureLine(const std::string& line, int& validRows, bool& valid);

// The number of leading lines of "SOILS.DIR" worth keeping: the header, the built-in rows, and the valid
// user rows up to the first short or invalid line. The built-in rows are those up to the last line among
// lines 3 to 15 that carries a built-in name, so user rows that moved up after a built-in class was
// deleted are counted too. At least 15.
void CountSoilTextures(int& n);

// Rebuilds SimulPath + "SOILS.DIR" in the current Language with the valid user rows carried over. The new
// table replaces the old one only once it is complete. A "OldSOILS.DIR" left by an interrupted rebuild is
// never in the way: its user rows are restored when "SOILS.DIR" has none, and the file is then removed.
// Returns the names of the rows among the built-in classes that were not a built-in class as the program
// has it (edited, renamed, or the user's own named like a deleted one): the built-in values replaced them.
std::vector<std::string> LoadSoilTextures();
