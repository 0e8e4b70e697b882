/*
 * Turns the climate series in use into one value per calendar year or one mean per calendar month,
 * either as chart values with axis limits or as lines of text. Both roads read the whole series
 * file into dated records first; the flags that mark the last record of a month or a year then
 * tell the summing loops when to close a sum. Which file, period and unit apply comes from the
 * shared climate state (ClimDataKind, the series records and their file names), so that state must
 * be filled before a call. The axis limits are worked out only when nothing is written. The last
 * function reads the written year lines back.
 */
#include "core/ClimateTotals.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/SeriesReaders.h"
#include "core/TableLines.h"
#include "core/TempProcessing.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

// These numbers are compared with ClimDataKind and passed on as the Series argument; 4 stands for
// two series read one after the other and is never itself passed to SeriesOf.
constexpr int SeriesETo = 0;
constexpr int SeriesRain = 1;
constexpr int SeriesTemperature = 2;
constexpr int KindRainAndETo = 4;
// Axis limits stop growing here, so that an absurd value in a file cannot overflow them.
constexpr int AxisLimit = INT_MAX / 2;

// Month must lie in 1..12, as it indexes the table directly; ReadSeries checks the first month and
// wraps the later ones.
int DaysInMonth(int Month, int Year) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && IsLeapYear(Year) ? 29 : days[Month - 1];
}

// One record of a series with the period it covers.
struct SeriesEntry {
    double V1 = 0.0; // ETo, rain or Tmin
    double V2 = 0.0; // Tmax
    // Month and Year are those of the record's first day, not of the day after it.
    int Month = 1;
    int Year = 1901;
    int Days = 1;
    // Set when the record holds the last day of its calendar month; EndsYear asks in addition that
    // this month is December.
    bool EndsMonth = false;
    bool EndsYear = false;
};

// File and Record are references to the shared state, not copies, so a source is meant for use
// within one call while that state stays unchanged.
struct SeriesSource {
    const std::string& File;
    const rep_clim& Record;
    bool Temperature;
    SeriesValues Values;
};

// Any number other than ETo or rain gives the temperature series, so callers must rule out other
// kinds beforehand.
SeriesSource SeriesOf(int Kind) {
    switch (Kind) {
    case SeriesETo:
        return {EToFileFull, EToRecord, false, SeriesValues::ETo};
    case SeriesRain:
        return {RainFileFull, RainRecord, false, SeriesValues::Rain};
    default:
        return {TemperatureFileFull, TemperatureRecord, true, SeriesValues::MinMax};
    }
}

// Every record of the series file, dated from the first day of its record on.
std::vector<SeriesEntry> ReadSeries(const SeriesSource& s) {
    const rep_clim& rec = s.Record;
    // Checked before any date is worked out, because a month outside 1..12 would index past the
    // table of DaysInMonth.
    if (rec.PeriodStartMonth < 1 || rec.PeriodStartMonth > 12)
        throw rt::InOutError(s.File, 4, "the first month of the series is not 1..12");

    const std::vector<rep_SeriesRecord> records = ReadSeriesRecords(s.File, s.Values);
    std::vector<SeriesEntry> entries;
    entries.reserve(records.size());
    int day = rec.PeriodStartDay;
    int month = rec.PeriodStartMonth;
    int year = rec.PeriodStartYear;
    int dayNr = DateToDayNumber(day, month, year);
    // The date is taken back from the day number, so that the first daily record is dated by the
    // same conversion as those after it.
    if (rec.SeriesKind == SeriesDaily) DayNumberToDate(dayNr, day, month, year);
    // A decadal series may start within a month: a first day of 11 gives decade 2, so only two
    // records are read before that month ends.
    int decade = day > 20 ? 3 : (day > 10 ? 2 : 1);

    for (const rep_SeriesRecord& r : records) {
        SeriesEntry e;
        e.V1 = r.Value;
        e.V2 = r.Tmax;
        e.Month = month;
        e.Year = year;
        switch (rec.SeriesKind) {
        case SeriesDaily: {
            int nextDay = 0, nextMonth = 0, nextYear = 0;
            // Looks one day ahead: the record of 31 January sees 1 February, hence ends its month.
            // The next day's month and year then serve the next record.
            DayNumberToDate(++dayNr, nextDay, nextMonth, nextYear);
            e.Days = 1;
            e.EndsMonth = nextMonth != month;
            month = nextMonth;
            year = nextYear;
            break;
        }
        case SeriesDecadal:
            // The third decade takes what is left of the month: 11 days in January, 8 or 9 in
            // February.
            e.Days = decade < 3 ? 10 : DaysInMonth(month, year) - 20;
            e.EndsMonth = decade == 3;
            ++decade;
            break;
        default: // monthly
            e.Days = DaysInMonth(month, year);
            e.EndsMonth = true;
            break;
        }
        // Tests e.Month rather than month, which for daily data has already moved on to the next
        // day.
        e.EndsYear = e.EndsMonth && e.Month == 12;
        // Daily records have advanced their date in the switch; decadal and monthly ones move on
        // here, with December followed by January of the next year.
        if (rec.SeriesKind != SeriesDaily && e.EndsMonth) {
            decade = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        entries.push_back(e);
    }
    return entries;
}

// A year counts as incomplete when the series starts after its 1 January or ends before its 31
// December; NrYears includes such years in full.
void PeriodOfSeries(const rep_clim& rec, int& FirstYear, int& LastYear, int& NrYears,
                    bool& FirstYearIncomplete, bool& LastYearIncomplete) {
    FirstYear = rec.PeriodStartYear;
    LastYear = rec.PeriodEndYear;
    NrYears = LastYear - FirstYear + 1;
    FirstYearIncomplete = rec.PeriodStartDayNumber != DateToDayNumber(1, 1, FirstYear);
    LastYearIncomplete = rec.PeriodEndDayNumber != DateToDayNumber(31, 12, LastYear);
}

// Adds whole steps until the value is covered: from 4 in steps of 4, a value of 13.2 gives 16. A
// value equal to the limit does not raise it.
void RaiseAxis(int& Axis, int Step, double Value) {
    while (Axis < Value && Axis < AxisLimit)
        Axis += Step;
}

// Totals of ETo, rain and degree-days: steps of 100 up to 200, of 200 up to 1000, then of 500.
void RaiseTotalsAxis(int& Axis, double Value) {
    // From 100 the limits run 200, 400, 600, 800, 1000, 1500, so a total of 650 gives 800.
    while (Axis < Value && Axis < AxisLimit)
        Axis += Axis <= 100 ? 100 : (Axis < 1000 ? 200 : 500);
}

double MaxOf(const MonthlyValues& v) {
    return *std::max_element(v.begin(), v.end());
}
double MinOf(const MonthlyValues& v) {
    return *std::min_element(v.begin(), v.end());
}

// NrYears is printed as it stands, so the -9 of series with different numbers of years also
// appears in the line.
std::string MonthlyLine(const std::string& Label, const MonthlyValues& v, int NrYears,
                        const std::string& Unit) {
    std::string line = Label;
    for (double x : v)
        line += rt::FormatReal(x, 10, 1);
    return line + rt::FormatInt(NrYears, 8) + Unit;
}

} // namespace

// Makes one pass over the records, adding to running sums that endYear turns into a year value and
// clears again at each December end.
ClimateTotals ClimateYearTotals(bool TemperatureMeans, bool WriteFile) {
    ClimateTotals t;
    const int kind = ClimDataKind;
    const bool temperature = kind == SeriesTemperature;
    const bool means = temperature && TemperatureMeans;
    t.AxisMax = means ? 4 : 100;
    t.AxisMin = 0;
    // Other kinds return here with no years and the starting axis limits, before SeriesOf could
    // take them for temperature.
    if (kind != SeriesETo && kind != SeriesRain && kind != SeriesTemperature) return t;

    const SeriesSource series = SeriesOf(kind);
    PeriodOfSeries(series.Record, t.FirstYear, t.LastYear, t.NrYears, t.FirstYearIncomplete,
                   t.LastYearIncomplete);
    const std::vector<SeriesEntry> entries = ReadSeries(series);

    rt::TextWriter out;
    if (WriteFile) {
        const char* name = kind == SeriesETo    ? "TotalETo.OUT"
                           : kind == SeriesRain ? "TotalRain.OUT"
                           : means              ? "TotalTmp.OUT"
                                                : "TotalGDD.OUT";
        // Opened only after the series has been read, so a malformed series raises its error
        // before an earlier output file is replaced.
        out.Open(SimulPath + name, rt::TextWriter::Mode::Replace);
    }

    double sum1 = 0.0; // ETo, rain, degree-days or Tmin
    double sum2 = 0.0; // Tmax
    int days = 0;
    int records = 0;
    // Called only after at least one record was added, which keeps days above zero in the
    // division. The total of an incomplete year is not scaled up to a full one.
    auto endYear = [&](int year) {
        YearTotal y{year, sum1, 0.0};
        if (means) {
            // The sums were weighted by days, so this is a mean per day: 31 days at 2 and 28 days
            // at 4 give 174 / 59, about 2.9.
            y.Value = sum1 / days;
            y.Tmax = sum2 / days;
        }
        if (WriteFile) {
            std::string line = rt::FormatInt(year, 8) + rt::FormatReal(y.Value, 10, 1);
            if (means) line += rt::FormatReal(y.Tmax, 10, 1);
            out.WriteLn(line);
        } else if (means) {
            RaiseAxis(t.AxisMax, 4, y.Tmax);
            RaiseAxis(t.AxisMax, 4, y.Value);
        } else {
            RaiseTotalsAxis(t.AxisMax, y.Value);
        }
        t.Years.push_back(y);
        sum1 = sum2 = 0.0;
        days = records = 0;
    };

    for (const SeriesEntry& e : entries) {
        switch (kind) {
        case SeriesETo:
            // An ETo record holds a rate per day: 4.0 over a decade of 10 days adds 40. A rain
            // record is already the total of its period and is added as it is.
            sum1 += e.V1 * e.Days;
            break;
        case SeriesRain:
            sum1 += e.V1;
            break;
        default:
            if (means) {
                sum1 += e.V1 * e.Days;
                sum2 += e.V2 * e.Days;
            } else {
                // Degree-days are worked out for one day from the record's two temperatures, then
                // multiplied by the days it covers.
                sum1 += DailyGrowingDegrees(ProgramSettings.GDDMethod, Crop.Tbase, Crop.Tupper, e.V1, e.V2) *
                        e.Days;
            }
            break;
        }
        days += e.Days;
        ++records;
        if (e.EndsYear) endYear(e.Year);
    }
    // A file that ends within a year closes that year; an empty year (no records) has no line.
    if (records > 0) endYear(entries.back().Year);
    if (WriteFile) out.Close();
    return t;
}

// Each closed month is divided by its number of years before it is added, so the additions end up
// as the mean: January rain of 60, 30 and 90 adds 20 + 10 + 30 = 60. The counts must therefore be
// known before the first record is summed.
void MonthlyClimateMeans(int Series, bool GDDNotStress, bool TemperatureMeans, bool PerDay,
                         double GDFullTranspiration, double Tupper, double Tbase, MonthlyValues& A,
                         MonthlyValues& B, std::array<int, 12>& YearCounts, int& NrYears,
                         bool& FirstYearIncomplete, bool& LastYearIncomplete) {
    const SeriesSource series = SeriesOf(Series);
    const rep_clim& rec = series.Record;
    int firstYear = 0, lastYear = 0;
    PeriodOfSeries(rec, firstYear, lastYear, NrYears, FirstYearIncomplete, LastYearIncomplete);
    // A month is averaged over the years in which the series holds it: a series from November to the
    // February two years on holds March once, not twice.
    const int firstMonthNr = rec.PeriodStartYear * 12 + rec.PeriodStartMonth;
    // Months are numbered in one running sequence, so that a period over several years is tested
    // with two comparisons. From November 1990 to February 1992, January counts 2 and March 1. A
    // month held only in part counts as a full year.
    const int lastMonthNr = rec.PeriodEndYear * 12 + rec.PeriodEndMonth;
    for (int m = 1; m <= 12; ++m) {
        YearCounts[m - 1] = 0;
        for (int y = firstYear; y <= lastYear; ++y) {
            const int monthNr = y * 12 + m;
            if (monthNr >= firstMonthNr && monthNr <= lastMonthNr) ++YearCounts[m - 1];
        }
    }

    const std::vector<SeriesEntry> entries = ReadSeries(series);
    const bool temperature = Series == SeriesTemperature;
    const bool means = temperature && TemperatureMeans;
    // Only in this case does the closed month keep its sum; the other degree-day and stress values
    // are divided by the number of records.
    const bool monthSums = !means && GDDNotStress && PerDay; // degree-days per month

    double sumA = 0.0;
    double sumB = 0.0;
    int n = 0;
    // Closes one month of one year; n is the number of records in it, not of days.
    auto endMonth = [&](int month) {
        const int years = YearCounts[month - 1];
        // A month that no year covers stays 0 rather than dividing by no years.
        if (years > 0) {
            if (Series == SeriesRain) {
                B[month - 1] += sumB / years;
            } else {
                if (Series == SeriesETo || means) {
                    double a = sumA;
                    // Records weigh equally here, whatever their length: decades of 20, 22 and 24
                    // give 22. ETo shown alone per month skips the division, as its sum is already
                    // a total in mm.
                    if (PerDay || ClimDataKind == KindRainAndETo || temperature) a /= n;
                    // Next to rain, ETo is shown for a month of 30 days whatever the real length:
                    // a mean of 4 mm/day gives 120.
                    if (ClimDataKind == KindRainAndETo) a *= 30.0;
                    A[month - 1] += a / years;
                }
                if (temperature) {
                    double b = sumB;
                    if (means || !monthSums) b /= n;
                    B[month - 1] += b / years;
                }
            }
        }
        sumA = sumB = 0.0;
        n = 0;
    };

    for (const SeriesEntry& e : entries) {
        if (Series == SeriesRain) {
            sumB += e.V1;
        } else if (Series == SeriesETo) {
            // The days are counted in only for monthly ETo shown alone; otherwise the plain rates
            // are summed for endMonth to average.
            sumA += !PerDay && ClimDataKind == SeriesETo ? e.V1 * e.Days : e.V1;
        } else if (means) {
            // The maximum goes to A and the minimum to B, whereas a YearTotal holds the minimum in
            // Value.
            sumA += e.V2;
            sumB += e.V1;
        } else {
            double g = DailyGrowingDegrees(ProgramSettings.GDDMethod, Tbase, Tupper, e.V1, e.V2);
            if (!GDDNotStress) {
                // Stress is the missing part of the coefficient in percent: a coefficient of 0.7
                // gives 30.
                g = std::clamp((1.0 - TemperatureStressCoefficient(0.0, GDFullTranspiration, g)) * 100.0, 0.0,
                               100.0);
            } else if (PerDay) {
                // Here PerDay leads to totals per month: 12 degree-days a day over a 30-day month
                // add up to 360, which endMonth does not divide by n.
                g *= e.Days;
            }
            sumB += g;
        }
        ++n;
        if (e.EndsMonth) endMonth(e.Month);
    }
    // A series that stops within a month still has an open sum, which is closed under the month of
    // its last record.
    if (n > 0) endMonth(entries.back().Month);
}

MonthlyClimateChart MonthlyClimateChartValues(bool GDDNotStress, bool TemperatureMeans,
                                              const std::string& FileName, double GDFullTranspiration,
                                              double Tupper, double Tbase, bool WriteLine, bool PerDay) {
    MonthlyClimateChart r;
    MonthlyValues& A = r.A;
    MonthlyValues& B = r.B;
    int& NrYears = r.NrYears;
    bool& FirstYearIncomplete = r.FirstYearIncomplete;
    bool& LastYearIncomplete = r.LastYearIncomplete;
    int& AxisMax = r.AxisMax;
    int& AxisMin = r.AxisMin;
    std::array<int, 12> yearCounts{};
    const int kind = ClimDataKind;
    const bool means = kind == SeriesTemperature && TemperatureMeans;

    bool anyRead = false;
    // Reads one series into the shared A and B. For rain and ETo together this works because rain
    // fills only B and ETo only A; the incomplete flags hold if either series sets them.
    auto readSeries = [&](int series) {
        int years = 0;
        bool first = false, last = false;
        MonthlyClimateMeans(series, GDDNotStress, TemperatureMeans, PerDay, GDFullTranspiration, Tupper,
                            Tbase, A, B, yearCounts, years, first, last);
        if (!anyRead) {
            NrYears = years;
            FirstYearIncomplete = first;
            LastYearIncomplete = last;
        } else {
            FirstYearIncomplete = FirstYearIncomplete || first;
            LastYearIncomplete = LastYearIncomplete || last;
            if (years != NrYears) NrYears = -9;
        }
        anyRead = true;
    };
    // With both kinds together, a series without a file is skipped and its values stay 0.
    const bool withRain = kind == SeriesRain || (kind == KindRainAndETo && FileInUse(RainFile));
    const bool withETo = kind == SeriesETo || (kind == KindRainAndETo && FileInUse(EToFile));
    r.WithETo = withETo;
    switch (kind) {
    case SeriesETo:
    case SeriesRain:
    case SeriesTemperature:
        readSeries(kind);
        break;
    case KindRainAndETo:
        if (withRain) readSeries(SeriesRain);
        if (withETo) readSeries(SeriesETo);
        break;
    default:
        break;
    }

    if (WriteLine) {
        // Checked here so that a missing file is reported as an error instead of being left to the
        // append.
        if (!rt::FileExists(FileName))
            throw rt::InOutError(FileName, 0, "the file to append the monthly means to does not exist");
        rt::TextWriter out(FileName, rt::TextWriter::Mode::Append);
        if (withRain) out.WriteLn(MonthlyLine("Rain", B, NrYears, "     mm/month"));
        // The unit is per day only for ETo alone, since next to rain the values were brought to a
        // month whatever PerDay says.
        if (withETo)
            out.WriteLn(MonthlyLine("ETo ", A, NrYears,
                                    PerDay && kind == SeriesETo ? "     mm/day" : "     mm/month"));
        if (kind == SeriesTemperature) {
            if (TemperatureMeans) {
                out.WriteLn(MonthlyLine("Tmin", B, NrYears, "       °C"));
                out.WriteLn(MonthlyLine("Tmax", A, NrYears, "       °C"));
            } else {
                out.WriteLn(MonthlyLine("GDD ", B, NrYears, "     GDD/month"));
            }
        }
        out.Close();
        return r;
    }

    // Axes
    switch (kind) {
    case SeriesRain:
        // Steps of 40 from the starting 40: a wettest month of 95 gives 120.
        RaiseAxis(AxisMax, 40, MaxOf(B));
        break;
    case KindRainAndETo:
        RaiseAxis(AxisMax, 40, std::max(MaxOf(B), MaxOf(A)));
        break;
    case SeriesETo:
        if (PerDay) {
            AxisMax = 4;
            RaiseAxis(AxisMax, 4, MaxOf(A));
        } else {
            RaiseAxis(AxisMax, 40, MaxOf(A));
        }
        break;
    case SeriesTemperature:
        // Here the lowering serves to find out whether any monthly minimum lies below zero; if so,
        // both limits are set anew further down.
        if (means)
            while (AxisMin > MinOf(B) && AxisMin > -AxisLimit)
                AxisMin -= 5;
        if (AxisMin == 0) {
            if (means) {
                AxisMax = 20;
                // Runs 20, 40, 44, 48, so a warmest month of 46 gives 48.
                while (AxisMax < MaxOf(A) && AxisMax < AxisLimit)
                    AxisMax += AxisMax < 40 ? 20 : 4;
            } else {
                // The larger step belongs to degree-days summed per month, the smaller to values
                // per day.
                const int step = PerDay ? 100 : 20;
                AxisMax = step;
                RaiseAxis(AxisMax, step, MaxOf(B));
            }
        } else {
            // The zero line stays at three quarters of the height.
            AxisMin = -5;
            AxisMax = 15;
            // Both limits move together, 15 up for 5 down. With a highest maximum of 28 and a
            // lowest minimum of -12, this loop gives -10 to 30 and the next one -15 to 45.
            while (AxisMax < MaxOf(A) && AxisMax < AxisLimit) {
                AxisMax += 15;
                AxisMin -= 5;
            }
            while (AxisMin > MinOf(B) && AxisMax < AxisLimit) {
                AxisMax += 15;
                AxisMin -= 5;
            }
        }
        // Stress is a percentage, so its fixed scale replaces the limits found above and must be
        // set after them.
        if (!TemperatureMeans && !GDDNotStress) {
            AxisMax = 100;
            AxisMin = 0;
        }
        break;
    default:
        break;
    }

    return r;
}

std::vector<rep_YearTotalLine> ReadYearTotalsFile(const std::string& FileName, bool TwoValues) {
    std::vector<rep_YearTotalLine> lines;
    rt::TextReader f(FileName);
    int lineNr = 0;
    for (std::string_view text; ReadTableRow(f, text, lineNr);) {
        const std::vector<double> v = rt::ScanReals(text);
        // Further numbers on a line are ignored; only too few raise the error.
        if (v.size() < (TwoValues ? 3u : 2u))
            throw rt::InOutError(FileName, lineNr, "a year and its value were expected");
        // The year is scanned as a real number like the other values, hence the rounding. Second
        // stays 0 for files with one value.
        lines.push_back({lineNr, static_cast<int>(rt::Round(v[0])), v[1], TwoValues ? v[2] : 0.0});
    }
    return lines;
}
