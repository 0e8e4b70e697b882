#pragma once
// The columns of the output files that are read back: the daily "CompWC.OUT", "CompEC.OUT", "Prof.OUT",
// "Wabal.OUT", "Crop.OUT", "Inet.OUT", "Salt.OUT" and "Clim.OUT", the seasonal "Run.OUT" and the cuttings of
// "Harvest.OUT". Each file has one table, in the order of its columns, that holds a column's heading symbol,
// how it is written, what the legend says of it and how the results viewer shows it. The writers write a line
// through the table (a column out of order is refused), the legends and the viewer's columns come from it,
// and every reader finds a column by its entry: a column added to a table moves every reader with it.
//
// Window-less; the descriptions follow `Language`.
#include <span>
#include <string>
#include <type_traits>

#include "runtime/Numbers.h"

// What the viewer's row of a period of days shows of a daily column: the mean or the sum of the period's
// days, or, for a column that holds a running total of the season (or a ratio of such totals), the value
// its last day reached: a mean of a running total is no quantity of the period.
enum class OutputPeriodValue { Mean, Sum, SeasonTotal };

// One column: the symbol of the heading and the legend, its field width, its decimals (-1: a whole
// number) and the legend's description (null where the legend computes it). A daily column also tells the
// viewer what a period shows of it, whether its days may carry the writers' "no value" mark in place of a
// value (which no period may count as a value), its unit, and the viewer's heading where that is not the
// symbol. A column of "Run.OUT" tells only whether its runs may carry the mark.
struct rep_OutputColumn {
    const char* Symbol;
    int Width;
    int Decimals;
    const char* En;
    const char* Fr;
    OutputPeriodValue Period = OutputPeriodValue::Mean;
    bool MayHaveNoValue = false;
    const char* Unit = "";
    const char* Heading = nullptr;
};

// A daily line starts with day, month, year, DAP and stage (columns 1 to 5); the tables below give the
// columns after them.
inline constexpr int DailyLeadingColumns = 5;

namespace ProfOut {
enum Column : int { WCTot, WrZx, Z, Wr, WrSat, WrFC, WrExp, WrSto, WrSen, WrPWP, Count };
}
namespace WabalOut {
enum Column : int {
    WCTot,
    Rain,
    Irri,
    Surf,
    Infilt,
    RO,
    Drain,
    CR,
    Zgwt,
    Ex,
    E,
    EEx,
    Trx,
    Tr,
    TrTrx,
    ETx,
    ET,
    ETETx,
    Count
};
}
namespace CropOut {
enum Column : int {
    GD,
    Z,
    StExp,
    StSto,
    StSen,
    StSalt,
    StWeed,
    CC,
    CCw,
    StTr,
    KcTr,
    Trx,
    Tr,
    TrW,
    TrTrx,
    WP,
    Biomass,
    HI,
    YDry,
    YFresh,
    Brelative,
    WPet,
    Bin,
    Bout,
    Count
};
}
namespace SaltOut {
enum Column : int { SaltIn, SaltOut, SaltUp, SaltTot, SaltZ, Z, ECe, ECsw, StSalt, Zgwt, ECgw, Count };
}
namespace InetOut {
enum Column : int { E, Trx, ET, Rain, Inet, Count };
}
namespace ClimOut {
enum Column : int { Rain, ETo, Tmin, Tavg, Tmax, CO2, Count };
}
// "CompWC.OUT" and "CompEC.OUT": one column per compartment, from the top one down; a line holds as many
// as the soil has compartments, the heading names them all.
inline constexpr int CompOutColumns = 12;
// "Run.OUT": one line per run, from its first column on.
namespace RunOut {
enum Column : int {
    RunNr,
    Day1,
    Month1,
    Year1,
    Rain,
    ETo,
    GD,
    CO2,
    Irri,
    Infilt,
    Runoff,
    Drain,
    Upflow,
    E,
    EEx,
    Tr,
    TrW,
    TrTrx,
    SaltIn,
    SaltOut,
    SaltUp,
    SaltProf,
    Cycle,
    SaltStr,
    FertStr,
    WeedStr,
    TempStr,
    ExpStr,
    StoStr,
    Biomass,
    Brelative,
    HI,
    YDry,
    YFresh,
    WPet,
    Bin,
    Bout,
    DayN,
    MonthN,
    YearN,
    Count
};
}
// A cutting line of "Harvest.OUT", from its first column on. The line of the crop's first day and the
// closing line of a run hold the number, the date and the season's sums only, each sum under its column.
// The number of the closing line of a run in "Harvest.OUT".
inline constexpr int HarvestClosingLineNr = 9999;
namespace HarvestOut {
enum Column : int {
    Nr,
    Day,
    Month,
    Year,
    DAP,
    Interval,
    Biomass,
    SumBiomass,
    DryYield,
    SumDryYield,
    FreshYield,
    SumFreshYield,
    Count
};
}

std::span<const rep_OutputColumn> ProfColumns();
std::span<const rep_OutputColumn> WabalColumns();
std::span<const rep_OutputColumn> CropColumns();
std::span<const rep_OutputColumn> InetColumns();
std::span<const rep_OutputColumn> SaltColumns();
std::span<const rep_OutputColumn> ClimColumns();
std::span<const rep_OutputColumn> CompWCColumns();
std::span<const rep_OutputColumn> CompECColumns();
std::span<const rep_OutputColumn> RunColumns();
std::span<const rep_OutputColumn> HarvestColumns();

// The 1-based column of a line that a table entry is: the daily files lead with their day columns.
template <class C>
concept DailyOutputColumn = std::is_same_v<C, ProfOut::Column> || std::is_same_v<C, InetOut::Column> ||
    std::is_same_v<C, ClimOut::Column> || std::is_same_v<C, WabalOut::Column> ||
    std::is_same_v<C, CropOut::Column> || std::is_same_v<C, SaltOut::Column>;
template <DailyOutputColumn C> constexpr int ColumnNr(C c) {
    return DailyLeadingColumns + 1 + c;
}
constexpr int ColumnNr(RunOut::Column c) {
    return 1 + c;
}
constexpr int ColumnNr(HarvestOut::Column c) {
    return 1 + c;
}

// Builds a line of a table's columns in order: a column given out of its place raises std::logic_error
// (a writer that no longer follows its table), so that what a reader finds under an entry is what the
// writer put there.
class OutputColumnLine {
public:
    // Columns are added to `Line` after what it already holds; the first one added is `first`.
    OutputColumnLine(rt::NumberLine& Line, std::span<const rep_OutputColumn> Columns, int First = 0)
        : line_(Line), columns_(Columns), next_(First) {}
    // A whole-number column takes the value as it is (a whole number).
    void Put(int Column, double Value);
    // A field that is not a column of its own (the sums of the harvest file's first and closing lines,
    // right-aligned under their columns), written in the width of the columns from `First` to `Last`.
    void PutSpanning(int First, int Last, double Value);

private:
    rt::NumberLine& line_;
    std::span<const rep_OutputColumn> columns_;
    int next_;
    void Expect(int Column) const;
};
