#pragma once
// Files line by line for the tests of the readers' refusals, each case changing one line: a soil of two
// horizons, initial conditions at two depths, irrigation rules of fixed intervals back to field capacity, and
// cuttings on the days of a schedule.
#include <string>
#include <vector>

namespace test {

using Lines = std::vector<std::string>;

inline const Lines TwoHorizonSoil = {
    "soil",
    "        7.1                 : version",
    "       61                   : CN",
    "        9                   : REW",
    "        2                   : number of soil horizons",
    "       -9                   : no longer applicable",
    "  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           desc",
    "  ---(m)-   ----(vol %)-----",
    "    1.00    50.0  30.0  10.0   500.0        100         0     -0.453600  0.837340   top",
    "    3.00    46.0  33.0  13.0   100.0        100        10     -0.453600  0.837340   deep",
};

inline const Lines IntervalRules = {
    "rules",
    "   7.1",
    "   1",
    " 100",
    "   2",
    "   1     : fixed intervals",
    "   1     : back to FC",
    "",
    "  From day    Interval (days)    Back to FC (+/- mm)       ECw (dS/m)",
    "=====",
    "       1             10                  10                   2.0",
};

// Initial conditions given at two depths: the rows of their table.
inline const Lines IniLayers = {"ini",
                                "  7.1",
                                " 25.0",
                                " 1.25",
                                " 0.45",
                                " 35.0",
                                " 1.75",
                                " 1 : at depths",
                                " 2",
                                "",
                                "  depth  water  ECe",
                                "=====",
                                "   0.20  30.00  2.00",
                                "   0.60  22.50  3.50"};

// A field management with cuttings on the days of a schedule that starts on a given day.
inline const Lines ScheduledCuttings = {
    "cuttings",
    "     7.1       : version",
    "    40         : mulches",
    "    60         : effect of mulches",
    "    25         : fertility stress",
    "     0.35      : bunds",
    "     1         : runoff affected",
    "   -12         : CN",
    "    15         : weeds at canopy closure",
    "    -5         : weeds in mid-season",
    "     1.75      : weed shape",
    "    80         : replacement by weeds",
    "     1         : Multiple cuttings are considered",
    "    35         : Canopy cover (%) after cutting",
    "    -9         : parameter no longer considered",
    "    12         : First day of window for multiple cuttings (1 = start of growth cycle)",
    "    90         : Number of days in window for multiple cuttings (-9 = total growth cycle)",
    "     0         : Multiple cuttings schedule is specified",
    "     0         : Time criterion: Not Applicable",
    "     0         : final harvest at crop maturity is not considered",
    " 33359         : dayNr for Day 1 of list of cuttings",
    "",
    " Harvest Day",
    "==============",
    "    30",
    "    60",
};

// The lines with the one at `index` replaced by `text`.
inline Lines With(Lines lines, size_t index, const std::string& text) {
    lines.at(index) = text;
    return lines;
}

// The lines without the one at `index`.
inline Lines Without(Lines lines, size_t index) {
    lines.erase(lines.begin() + static_cast<long>(index));
    return lines;
}

} // namespace test
