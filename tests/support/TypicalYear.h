#pragma once
// Files of the window tests on a typical year (a climate of no date), on a second station, and of a crop
// that crosses the end of the year, made from the example's files in the program folder
// (test::ProgramFolder::CopyResource("DATA") first).
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace test {

// DATA/<Base>.CLI with its .Tnx, .ETo and .PLU: the example's series from its line 9 on with the first
// year Year; each series is cut to Days records after DropDays (all the rest for Days 0).
inline void WriteClimateFromExample(ProgramFolder& Folder, const std::string& Base, const char* Year,
                                    int DropDays, int Days) {
    for (const char* ext : {".Tnx", ".ETo", ".PLU"}) {
        std::vector<std::string> lines = SplitCrLf(Folder.Read(std::string("DATA/Wageningen") + ext));
        ASSERT_EQ(lines[4].substr(0, 6), "  1992");
        lines[4].replace(0, 6, Year);
        lines.erase(lines.begin() + 8, lines.begin() + 8 + DropDays);
        if (Days > 0) lines.resize(8 + static_cast<size_t>(Days));
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        Folder.Write("DATA/" + Base + ext, text);
    }
    std::string climate = Folder.Read("DATA/Wageningen.CLI");
    for (const char* ext : {".Tnx", ".ETo", ".PLU"})
        climate.replace(climate.find(std::string("Wageningen") + ext), 10, Base);
    Folder.Write("DATA/" + Base + ".CLI", climate);
}

// DATA/<Base>.CLI with its .Tnx, .ETo and .PLU: the example's weather of 1992 given as a year of no date
// (first year 1901, 365 days).
inline void WriteTypicalYearClimate(ProgramFolder& Folder, const std::string& Base) {
    WriteClimateFromExample(Folder, Base, "  1901", 0, 365);
}

// DATA/<Base>.CLI with its .Tnx, .ETo and .PLU: the example's weather from 1993 on (1993-1999), a second
// station whose first year is the example's second.
inline void WriteStationFrom1993(ProgramFolder& Folder, const std::string& Base) {
    WriteClimateFromExample(Folder, Base, "  1993", 366, 0);
}

// DATA/Winter.CRO: the example's crop grown for 240 days (senescence from day 220), a winter crop.
inline void WriteWinterCrop(ProgramFolder& Folder) {
    std::string winter = Folder.Read("DATA/Generic.CRO");
    for (auto [from, to] : {std::pair{"   125         : Calendar Days: from sowing to maturity",
                                      "   240         : Calendar Days: from sowing to maturity"},
                            std::pair{"   110         : Calendar Days: from sowing to start senescence",
                                      "   220         : Calendar Days: from sowing to start senescence"}}) {
        const size_t at = winter.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        winter.replace(at, std::string(from).size(), to);
    }
    Folder.Write("DATA/Winter.CRO", winter);
}

} // namespace test
