/*
 * Finds the day on which a crop season, or the growth of a perennial crop, starts or ends.
 * DetermineOnsetDay takes its criterion from a calendar file; DetermineRestartDay and
 * DetermineEndPeriodDay take theirs from the shared PerennialPeriod. They pass it to OnsetDate or
 * EndSeasonDate, which check the criterion number, search the window and repeat for later
 * occurrences, reading climate values through DaySeries. A day of -9 means nothing was found, and
 * a message that is not empty makes the Determine routines explain or replace the result. The
 * shared climate records and settings must be loaded before. The last functions word the limits of
 * a forage season.
 */
#include "core/OnsetProcessing.h"

#include <algorithm>
#include <vector>

#include "core/CalendarReader.h"
#include "core/ClimProcessing.h"
#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/InitialConditions.h"
#include "core/SeriesReaders.h"
#include "core/TempProcessing.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

namespace {

// Highest occurrence that is searched. The loops of OnsetDate and EndSeasonDate stop here even
// when a calendar asks for more.
constexpr int MaxOccurrences = 3;
// Shift between a day of a climate not linked to a year and the same day a year later.
constexpr int DaysInAnyYear = 365;

std::string IntText(int value) {
    return std::to_string(value);
}

std::string RealText(double value) {
    return rt::Trim(rt::FormatReal(value, 0, 1));
}

std::string Ordinal(int n) {
    switch (n) {
    case 1:
        return "1st";
    case 2:
        return "2nd";
    case 3:
        return "3rd";
    default:
        return IntText(n) + "th";
    }
}

std::string NotCoveredMessage() {
    return LangText("Time window not covered by climatic data",
                    "Fenêtre de temps non couverte par les données climatiques");
}

// Whether the series of a record holds every day of S..E. A series that covers a whole year not linked to
// a year repeats every year and so holds any day.
bool Covers(const rep_clim& r, int S, int E) {
    if (CoversAnyYear(r.PeriodStartYear, r.PeriodStartDay, r.PeriodStartMonth, r.PeriodEndDay,
                      r.PeriodEndMonth))
        return true;
    return r.PeriodStartDayNumber <= S && E <= r.PeriodEndDayNumber;
}

// The daily values of one series of the current climate. Daily records are taken in file order from
// the first day of the data on, starting again at the first record once the records end; 10-day and
// monthly records are spread into daily values a period at a time.
class DaySeries {
public:
    enum class Kind { Rain, ETo, Temperature };

    // The kind selects both the climate record and its file. A daily series is read whole here;
    // the 10-day and monthly ones wait until a day is asked for. record_ refers to the shared
    // record, so the climate must not be exchanged while the object lives.
    explicit DaySeries(Kind kind)
        : kind_(kind),
          record_(kind == Kind::Rain ? RainRecord : (kind == Kind::ETo ? EToRecord : TemperatureRecord)),
          file_(kind == Kind::Rain ? RainFileFull : (kind == Kind::ETo ? EToFileFull : TemperatureFileFull)) {
        if (record_.SeriesKind == SeriesDaily) ReadDailyRecords();
    }

    double Value(int day) {
        if (record_.SeriesKind == SeriesDaily) return first_[Index(day)];
        return FromTable(day, first_table_, second_table_, false);
    }

    void Temperatures(int day, double& Tmin, double& Tmax) {
        if (record_.SeriesKind == SeriesDaily) {
            const size_t k = Index(day);
            Tmin = first_[k];
            Tmax = second_[k];
        } else {
            Tmin = FromTable(day, first_table_, second_table_, false);
            // Tmin and Tmax are spread together, so the call for Tmin has already put this day in
            // the second table.
            Tmax = FromTable(day, first_table_, second_table_, true);
        }
    }

private:
    Kind kind_;
    const rep_clim& record_;
    std::string file_;
    std::vector<double> first_;  // rain, ETo or Tmin of each daily record
    std::vector<double> second_; // Tmax of each daily record
    rep_SimulationEventsDbl first_table_{};
    rep_SimulationEventsDbl second_table_{};
    // False until the first Fill, so that the initial rows of the tables are not taken for data.
    bool filled_ = false;

    // Tmax is stored for temperature only, in step with first_, so that one index serves both
    // vectors.
    void ReadDailyRecords() {
        const bool temperature = kind_ == Kind::Temperature;
        for (const rep_SeriesRecord& r :
             ReadSeriesRecords(file_, temperature           ? SeriesValues::MinMax
                                      : kind_ == Kind::Rain ? SeriesValues::Rain
                                                            : SeriesValues::ETo)) {
            first_.push_back(r.Value);
            if (temperature) second_.push_back(r.Tmax);
        }
        // An empty series has to stop here: Index divides by the number of records. The error
        // points at the line after the header, where the first record should be.
        if (first_.empty()) throw rt::InOutError(file_, SeriesHeaderLines + 1, "the series holds no records");
    }

    // Position of the record for a day, wrapped around the length of the series. With 365 records
    // from day 1 on, day 400 gives 399 % 365 = 34, the record of day 35.
    size_t Index(int day) const {
        const long long n = static_cast<long long>(first_.size());
        long long k = (static_cast<long long>(day) - record_.PeriodStartDayNumber) % n;
        // The remainder of a negative number is negative in C++. With 365 records from day 100 on,
        // day 98 gives -2, which becomes 363.
        if (k < 0) k += n;
        return static_cast<size_t>(k);
    }

    // Replaces the content of the tables with the daily values of the 10-day period or month
    // around the day. Pointers that Find returned earlier then show the new values.
    void Fill(int day) {
        const bool decades = record_.SeriesKind == SeriesDecadal;
        switch (kind_) {
        case Kind::Rain:
            decades ? SpreadDecadeRain(day, first_table_) : SpreadMonthRain(day, first_table_);
            break;
        case Kind::ETo:
            decades ? SpreadDecadeETo(day, first_table_) : SpreadMonthETo(day, first_table_);
            break;
        case Kind::Temperature:
            decades ? SpreadDecadeTemperature(day, first_table_, second_table_)
                    : SpreadMonthTemperature(day, first_table_, second_table_);
            break;
        }
        filled_ = true;
    }

    static const rep_DayEventDbl* Find(const rep_SimulationEventsDbl& table, int day) {
        for (const rep_DayEventDbl& e : table)
            if (e.DayNr == day) return &e;
        return nullptr;
    }

    double FromTable(int day, rep_SimulationEventsDbl& a, rep_SimulationEventsDbl& b, bool second) {
        // Table a is tested even when b is wanted, because Fill writes both for temperature.
        // Successive days of one period therefore cost a single spreading.
        if (!filled_ || !Find(a, day)) Fill(day);
        const rep_DayEventDbl* e = Find(second ? b : a, day);
        // Still no row after a fresh Fill: the series has no data for this day, so the search ends
        // with an error, not with an invented value.
        if (!e)
            throw rt::InOutError(file_, 0,
                                 "the series holds no record for " + rt::Trim(DayNumberToText(day)) +
                                     ": choose a period within the series, or a longer series");
        return e->Param;
    }
};

// ---- Rain criteria ----------------------------------------------------------------------------------

std::string CumulativeRainMessage(int T) {
    if (Language == 1) return "Précipitations cumulées dans la fenêtre de temps < " + IntText(T) + " mm";
    return "Cumulative Rainfall in time window < " + IntText(T) + " mm";
}

std::string SuccessiveRainMessage(int N, int T) {
    if (Language == 1)
        return "Précipitations sur une période de " + IntText(N) + " jours, dans la fenêtre de temps, < " +
               IntText(T) + " mm";
    return "Rainfall in a " + IntText(N) + "-day period, in the time window, < " + IntText(T) + " mm";
}

std::string DecadeRainMessage(int T) {
    if (Language == 1) return "Précipitations 10-jours, dans la fenêtre de temps, < " + IntText(T) + " mm";
    return "10-day rainfall, in the time window, < " + IntText(T) + " mm";
}

std::string DecadeRainEToMessage(int P) {
    if (Language == 1)
        return "Précipitations sur 10-jours, dans la fenêtre de temps, < " + IntText(P) + " % de l' ETo";
    return "10-day rainfall, in the time window, < " + IntText(P) + " % of 10-day ETo";
}

// The day after the day on which the criterion was met, unless that day is the window's last one.
int DayAfter(int d, int E) {
    return d < E ? d + 1 : d;
}

// Adds the rain from S on until the sum reaches T and gives the day after. With T = 40 and 15, 10
// and 20 mm on days 100 to 102, the sum is 45 on day 102 and the result is 103.
int SearchCumulativeRain(int S, int E, int T, std::string& Message) {
    if (S <= E) {
        DaySeries rain(DaySeries::Kind::Rain);
        int d = S;
        double sum = rain.Value(d);
        // For a window of more than one day the last day added is E - 1, so that the day after it
        // still lies in the window.
        while (d < E - 1 && sum < T) {
            ++d;
            sum += rain.Value(d);
        }
        if (sum >= T) return DayAfter(d, E);
    }
    Message = CumulativeRainMessage(T);
    return -9;
}

// Looks for at most N successive days that together bring T mm; a run succeeds as soon as its sum
// is enough. With N = 3, T = 30 and 5, 10, 5 and 20 mm on days 100 to 103, the run from day 100
// ends at 20 mm, the run from day 101 reaches 35 mm on day 103, and the result is 104.
int SearchRainInSuccessiveDays(int S, int E, int T, int N, std::string& Message) {
    if (S <= E) {
        DaySeries rain(DaySeries::Kind::Rain);
        int s = S;
        int d = s;
        int count = 1;
        double sum = rain.Value(d);
        while (d < E - 1 && sum < T) {
            // With N = 1 each day is a run of its own: the sum is replaced, not added to, and the
            // branch that restarts a run is not needed.
            if (count < N || N == 1) {
                ++d;
                ++count;
                sum = (N == 1) ? rain.Value(d) : sum + rain.Value(d);
            } else {
                // The run has its N days without success: the next run starts a day later.
                ++s;
                d = s;
                count = 1;
                sum = rain.Value(s);
            }
        }
        if (sum >= T) return DayAfter(d, E);
    }
    Message = SuccessiveRainMessage(N, T);
    return -9;
}

// The 10-day periods of S..E (the first may start, the last end, inside a period) in turn; the first
// day of the first period whose sums meet the test, or -9.
template <typename Test> int SearchDecades(int S, int E, Test&& met) {
    int d = S;
    while (d <= E) {
        // The length never passes E, so the tests below do not read rain beyond the window. A
        // window that opens on the 8th starts with a period of three days, the 8th to the 10th.
        const int n = DaysToEndOfDecade(d, E);
        if (met(d, n)) return d;
        d += n;
    }
    return -9;
}

// The result is the first day of the period that has enough rain, not the day after the criterion
// was met as in the two searches above. A period cut short by the window must still reach the full
// T.
int SearchDecadeRain(int S, int E, int T, std::string& Message) {
    int day = -9;
    if (S <= E) {
        DaySeries rain(DaySeries::Kind::Rain);
        day = SearchDecades(S, E, [&](int d, int n) {
            double sum = 0.0;
            for (int i = 0; i < n; ++i)
                sum += rain.Value(d + i);
            return sum >= T;
        });
    }
    if (day == -9) Message = DecadeRainMessage(T);
    return day;
}

// Compares the rain of each period with P percent of the ETo of the same days, so a period cut
// short by the window is judged on equal terms.
int SearchDecadeRainAboveETo(int S, int E, int P, std::string& Message) {
    int day = -9;
    if (S <= E) {
        DaySeries rain(DaySeries::Kind::Rain);
        DaySeries eto(DaySeries::Kind::ETo);
        day = SearchDecades(S, E, [&](int d, int n) {
            long double R = 0.0L;
            long double Q = 0.0L;
            for (int i = 0; i < n; ++i) {
                R += rain.Value(d + i);
                Q += eto.Value(d + i);
            }
            // The rain must be strictly more: with P = 50 and 40 mm of ETo, 20 mm is not enough. A
            // period without rain can't pass when ETo is zero.
            return R > (static_cast<long double>(P) / 100.0L) * Q;
        });
    }
    if (day == -9) Message = DecadeRainEToMessage(P);
    return day;
}

std::string NonExistingOnsetMessage() {
    return LangText("Non-existing criterion - Onset date of crop season can not be determined - ",
                    "Critère inexistant - La date de début de la saison ne peut pas être déterminée -");
}

std::string NonExistingEndMessage() {
    return LangText(
        "Non-existing criterion - End season date of crop cycle can not be determined - ",
        "Critère inexistant - La date de fin saison du cyle de croissance ne peut pas être déterminée -");
}

// Runs one rain search over S..E. The code counts from 0, one below the criterion number of
// OnsetDate: code 0 is criterion 1, code 3 is criterion 4. Only code 3 needs ETo.
void RainOnsetDay(int code, int S, int E, const rep_OnsetCriteria& v, int& Day, std::string& Message) {
    Day = -9;
    Message.clear();
    // Without these files Day stays -9 and the message stays empty; OnsetDate gives its own
    // message for a missing rain file before it comes here.
    if (!FileInUse(RainFile) || !FileInUse(ClimDataSetName)) return;
    const bool withETo = code == 3;
    if (withETo && !FileInUse(EToFile)) return;
    // Tested before any value is read, because the wrapped index of a daily series would otherwise
    // return a record of another period without notice.
    if (!Covers(RainRecord, S, E) || (withETo && !Covers(EToRecord, S, E))) {
        Message = NotCoveredMessage();
        return;
    }
    switch (code) {
    case 0:
        Day = SearchCumulativeRain(S, E, v.CumulRain, Message);
        break;
    case 1:
        Day = SearchRainInSuccessiveDays(S, E, v.RainSuccessive, v.RainSuccessiveDays, Message);
        break;
    case 2:
        Day = SearchDecadeRain(S, E, v.DecadeRain, Message);
        break;
    case 3:
        Day = SearchDecadeRainAboveETo(S, E, v.PercentETo, Message);
        break;
    default:
        Message = NonExistingOnsetMessage();
        break;
    }
}

// ---- Temperature criteria ---------------------------------------------------------------------------

enum class DayTest { GoOn, Restart, Met };

double GrowingDegrees(double Tbase, double Tupper, double Tmin, double Tmax) {
    return DailyGrowingDegrees(ProgramSettings.GDDMethod, Tbase, Tupper, Tmin, Tmax);
}

// Judges the run after its latest day; count is the number of days in the run and sum their
// growing degrees. Restart means that this run can no longer succeed, GoOn that it needs another
// day.
DayTest CheckOnsetTemperatureDay(int code, double T, int N, int count, double Tmin, double Tmax, double sum) {
    switch (code) {
    case 0:
    case 1: {
        const double t = (code == 0) ? Tmin : (Tmin + Tmax) / 2.0;
        // One day below the threshold breaks the run, however long it was; a day exactly at the
        // threshold still counts.
        if (t < T) return DayTest::Restart;
        return count >= N ? DayTest::Met : DayTest::GoOn;
    }
    case 2:
        // The sum may reach T before the N days are over. With N = 5 and T = 60, a run with 62
        // degree-days after four days is met; one with 55 after five days restarts.
        if (sum < T) return count >= N ? DayTest::Restart : DayTest::GoOn;
        return DayTest::Met;
    default:
        // Cumulative growing degrees have no limit of days, so this criterion does not restart and
        // N has no part in it.
        return sum >= T ? DayTest::Met : DayTest::GoOn;
    }
}

// Mirror of the onset test: growth ends when it stays cold. The temperature must be below T on N
// successive days, and a day exactly at T breaks the run.
DayTest CheckEndTemperatureDay(int code, double T, int N, int count, double Tmin, double Tmax, double sum) {
    switch (code) {
    case 0:
    case 1: {
        const double t = (code == 0) ? Tmin : (Tmin + Tmax) / 2.0;
        if (t >= T) return DayTest::Restart;
        return count >= N ? DayTest::Met : DayTest::GoOn;
    }
    default:
        // Here a low sum is the success, so it is only accepted once all N days are in. As soon as
        // the sum reaches T the run has failed, even before its last day.
        if (sum < T) return count >= N ? DayTest::Met : DayTest::GoOn;
        return DayTest::Restart;
    }
}

// The day-by-day search of S..E (both included) shared by the onset and the end of growth. A restart
// begins a new run of successive days on the day after the first day of the run that failed.
template <typename Check>
int SearchTemperature(int code, int S, int E, int N, double Tbase, double Tupper, Check&& check) {
    if (S > E) return -9;
    DaySeries series(DaySeries::Kind::Temperature);
    double Tmin = 0.0;
    double Tmax = 0.0;
    int d = S;
    series.Temperatures(d, Tmin, Tmax);
    int count = 1;
    double sum = GrowingDegrees(Tbase, Tupper, Tmin, Tmax);
    // First day of the run to try if the present one fails. It stays one day after the start of
    // the run while d moves ahead.
    int next = S + 1;
    DayTest test = check(count, Tmin, Tmax, sum);
    // Unlike the first two rain searches, this one also tests day E itself; DayAfter then keeps
    // the result at E.
    while (d <= E - 1 && test != DayTest::Met) {
        // Steps back to the second day of the failed run. With Tmin at least 10 on 3 days and 11,
        // 12, 9, 10, 11 and 13 degrees from day 100 on, the runs from days 100, 101 and 102 all
        // fail on day 102; the run from day 103 is met on day 105 and gives 106.
        if (test == DayTest::Restart) {
            d = next;
            next = d + 1;
            count = 1;
            series.Temperatures(d, Tmin, Tmax);
            sum = GrowingDegrees(Tbase, Tupper, Tmin, Tmax);
        } else {
            ++d;
            ++count;
            series.Temperatures(d, Tmin, Tmax);
            const double g = GrowingDegrees(Tbase, Tupper, Tmin, Tmax);
            sum = (code == 2 && N == 1) ? g : sum + g;
        }
        test = check(count, Tmin, Tmax, sum);
    }
    return test == DayTest::Met ? DayAfter(d, E) : -9;
}

int SearchTemperatureOnset(int code, int S, int E, double T, int N, double Tbase, double Tupper) {
    return SearchTemperature(code, S, E, N, Tbase, Tupper,
                             [&](int count, double Tmin, double Tmax, double sum) {
                                 return CheckOnsetTemperatureDay(code, T, N, count, Tmin, Tmax, sum);
                             });
}

int SearchTemperatureEnd(int code, int S, int E, double T, int N, double Tbase, double Tupper) {
    return SearchTemperature(code, S, E, N, Tbase, Tupper,
                             [&](int count, double Tmin, double Tmax, double sum) {
                                 return CheckEndTemperatureDay(code, T, N, count, Tmin, Tmax, sum);
                             });
}

// The message states what was found, the reverse of the criterion: values stayed below the
// threshold for an onset and above it for an end. Cumulative growing degrees are worded apart
// because they have no number of days.
std::string TemperatureMessage(bool end, int code, int N, double T) {
    const bool fr = Language == 1;
    if (!end && code == 3) {
        return (fr ? "Degrés-jours cumulés dans la fenêtre de temps  <  "
                   : "Cumulative growing degrees in the time window  <  ") +
               RealText(T) + " °C";
    }
    std::string what;
    switch (code) {
    case 0:
        what = fr ? "Température minimale sur une période de " : "Minimum air temperature in ";
        break;
    case 1:
        what = fr ? "Température moyenne sur une période de " : "Average air temperature in ";
        break;
    default:
        what = fr ? "Degrés-jours sur une période de " : "Growing degrees in ";
        break;
    }
    const char* sign = end ? ">" : "<";
    if (fr)
        return what + IntText(N) + " jours, dans la fenêtre de temps,  " + sign + "  " + RealText(T) + " °C";
    return what + IntText(N) + "-day period, in the time window,  " + sign + "  " + RealText(T) + " °C";
}

// The day of a temperature criterion without a temperature file, every day having the default
// minimum and maximum temperature.
int DefaultTemperatureDay(bool end, int code, int S, int N, double T, double Tbase, double Tupper) {
    // Every day is alike here, so one comparison replaces the search: a criterion met on the first
    // day is met on all N days, and S + N is the day after that run. The window end is not known
    // here; TemperatureDay checks it.
    const double tmin = ProgramSettings.DefaultTmin;
    const double tmean = (ProgramSettings.DefaultTmin + ProgramSettings.DefaultTmax) / 2.0;
    const double G = GrowingDegrees(Tbase, Tupper, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
    if (end) {
        switch (code) {
        case 0:
            return tmin < T ? S + N : -9;
        case 1:
            return tmean < T ? S + N : -9;
        default:
            return N * G < T ? S + N : -9;
        }
    }
    switch (code) {
    case 0:
        return T <= tmin ? S + N : -9;
    case 1:
        return T <= tmean ? S + N : -9;
    case 2:
        // Finds the smallest number of days whose growing degrees reach T. With G = 12, T = 50 and
        // N = 7, five days give 60 and the result is S + 5. Without growing degrees the loop is
        // skipped.
        if (G > 0.0)
            for (int i = 1; i <= N; ++i)
                if (i * G >= T) return S + i;
        return -9;
    default:
        // With G = 10 and T = 95 nine whole days fall short, the tenth passes T, and the result is
        // S + 9 + 1. The test on G also prevents a division by zero.
        return G > 0.0 ? static_cast<int>(rt::Trunc(T / G)) + S + 1 : -9;
    }
}

// Common path of the temperature criteria for onset and end: default temperatures without a file,
// otherwise a search of the series once it is known to cover the window.
void TemperatureDay(bool end, int code, int S, int E, double T, int N, double Tbase, double Tupper, int& Day,
                    std::string& Message) {
    Message.clear();
    Day = -9;
    if (!FileInUse(TemperatureFile)) {
        Day = DefaultTemperatureDay(end, code, S, N, T, Tbase, Tupper);
        // The default calculation does not look at the window, so a day behind its end is dropped
        // here.
        if (Day > E) Day = -9;
    } else if (!Covers(TemperatureRecord, S, E)) {
        Message = NotCoveredMessage();
    } else {
        Day = end ? SearchTemperatureEnd(code, S, E, T, N, Tbase, Tupper)
                  : SearchTemperatureOnset(code, S, E, T, N, Tbase, Tupper);
    }
    // Keeps the message about missing climate data if there is one; otherwise a failed search is
    // told in terms of the criterion.
    if (Day == -9 && Message.empty()) Message = TemperatureMessage(end, code, N, T);
}

void TemperatureOnsetDay(int code, int S, int E, const rep_OnsetCriteria& v, double Tbase, double Tupper,
                         int& Day, std::string& Message) {
    switch (code) {
    case 0:
        TemperatureDay(false, code, S, E, v.Tmin, v.TminDays, Tbase, Tupper, Day, Message);
        break;
    case 1:
        TemperatureDay(false, code, S, E, v.Tmean, v.TmeanDays, Tbase, Tupper, Day, Message);
        break;
    case 2:
        TemperatureDay(false, code, S, E, v.GDDSuccessive, v.GDDDays, Tbase, Tupper, Day, Message);
        break;
    case 3:
        // The zero stands in for the number of days, which neither the test nor the message of
        // this criterion uses.
        TemperatureDay(false, code, S, E, v.CumulGDD, 0, Tbase, Tupper, Day, Message);
        break;
    default:
        Day = -9;
        Message = NonExistingOnsetMessage();
        break;
    }
}

// The codes 0 to 2 belong to the criterion numbers 61 to 63 of EndSeasonDate. There is no
// cumulative criterion for the end of growth.
void TemperatureEndDay(int code, int S, int E, const rep_EndCriteria& v, double Tbase, double Tupper,
                       int& Day, std::string& Message) {
    switch (code) {
    case 0:
        TemperatureDay(true, code, S, E, v.Tmin, v.TminDays, Tbase, Tupper, Day, Message);
        break;
    case 1:
        TemperatureDay(true, code, S, E, v.Tmean, v.TmeanDays, Tbase, Tupper, Day, Message);
        break;
    case 2:
        TemperatureDay(true, code, S, E, v.GDD, v.GDDDays, Tbase, Tupper, Day, Message);
        break;
    default:
        Day = -9;
        Message = NonExistingEndMessage();
        break;
    }
}

// A window of a climate not linked to a year that runs over the end of the year is given with its last
// day in the first year (E < S); it is searched with its last day in the next year.
bool UnwrapWindow(int S, int& E, int Length) {
    // The length tells a window over the year's end from one that is merely reversed. For S = 335,
    // E = 31 and a length of 62, 31 + 365 - 335 + 1 = 62, so E becomes 396.
    if (E < S && Length > 0 && E + DaysInAnyYear - S + 1 == Length) {
        E += DaysInAnyYear;
        return true;
    }
    return false;
}

// Undoes the shift of UnwrapWindow on the day found: day 380 becomes 15. Days up to 365, and the
// -9 of a failed search, stay as they are.
void RewrapDay(bool wrapped, int& Day) {
    if (wrapped && Day > DaysInAnyYear) Day -= DaysInAnyYear;
}

} // namespace

std::string OutOfWindowText(int Occurrences) {
    if (Language == 1)
        return "La " + IntText(Occurrences) + "e occurrence est en dehors de la fenêtre de temps";
    return Ordinal(Occurrences) + " occurrence is out of the time window";
}

// Number of days from Day to the end of its 10-day period, both included, and no further than
// LastDay. The third period takes the rest of the month: from 25 February it is 5 days in a leap
// year and 4 in others.
int DaysToEndOfDecade(int Day, int LastDay) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(Day, d, m, y);
    int lastOfDecade = 10;
    if (d > 20)
        lastOfDecade = (m == 2 && IsLeapYear(y)) ? 29 : DaysInMonth[m - 1];
    else if (d > 10)
        lastOfDecade = 20;
    return std::min(lastOfDecade - d + 1, LastDay - Day + 1);
}

// Start of the following 10-day period: the 11th, the 21st or the first of the next month, which
// after 20 December is 1 January of the next year.
int NextDecadeStart(int Day) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(Day, d, m, y);
    if (d <= 10) return DateToDayNumber(11, m, y);
    if (d <= 20) return DateToDayNumber(21, m, y);
    return m == 12 ? DateToDayNumber(1, 1, y + 1) : DateToDayNumber(1, m + 1, y);
}

// CriterionNr picks the family (1 to 4 rain, 11 to 14 temperature), while the search itself
// follows Window.Criterion or Window.AirTCriterion, which count from 0. The caller must keep them
// in step: number 12 goes with AirTCriterion 1. On failure Day is -9; if only a later occurrence
// is missing, Day holds the last one found and Message says which.
void OnsetDate(int CriterionNr, int Occurrences, const rep_OnsetCriteria& Values, rep_Onset Window,
               double Tbase, double Tupper, int& Day, std::string& Message) {
    const int K = CriterionNr;
    Message.clear();
    // No criterion at all: Day keeps the value the caller gave it.
    if (K == -9) return;
    if (K <= 4 && !FileInUse(RainFile)) {
        Message = LangText(
            "Missing Rain File - Onset date of crop season can not be determined - ",
            "Fichier de pluie manquant - La date de début de la saison ne peut pas être déterminée -");
        Day = -9;
        return;
    }
    const bool rain = K >= 1 && K <= 4;
    const bool temperature = K >= 11 && K <= 14;
    if (!rain && !temperature) {
        Message = NonExistingOnsetMessage();
        Day = -9;
        return;
    }
    const int S = Window.WindowFirstDay;
    int E = Window.WindowLastDay;
    const bool wrapped = UnwrapWindow(S, E, Window.WindowLength);
    // One search from a movable first day to the fixed end of the window, so that later
    // occurrences can use the same code as the first.
    auto search = [&](int start, int& day, std::string& message) {
        if (rain)
            RainOnsetDay(Window.Criterion, start, E, Values, day, message);
        else
            TemperatureOnsetDay(Window.AirTCriterion, start, E, Values, Tbase, Tupper, day, message);
    };
    search(S, Day, Message);
    if (Day != -9 && Occurrences > 1) {
        Message.clear();
        int count = 1;
        while (true) {
            ++count;
            // Where the next occurrence may begin. For runs of successive days the day found
            // already follows the run, so the search goes on from there. A 10-day criterion gives
            // the first day of its period, so the rest of that period has to be skipped.
            int start = Day;
            if (K == 1 || K == 14)
                start = Day + 1;
            else if (K == 3 || K == 4)
                start = NextDecadeStart(Day);
            if (start > E) {
                --count;
                break;
            }
            if (K == 1 || K == 14) {
                // A cumulative sum that has reached its threshold stays there, so each following
                // day is the next occurrence and no search is needed.
                Day = start;
            } else {
                int next = -9;
                // Failing to find a further occurrence is no failure of the criterion; the wording
                // below replaces this message.
                std::string ignored;
                search(start, next, ignored);
                if (next == -9) {
                    --count;
                    break;
                }
                Day = next;
            }
            // Ends at the occurrence asked for or at the third. When five are asked, count stops
            // at 3 and the message below names the third.
            if (count >= Occurrences || count >= MaxOccurrences) break;
        }
        // With criterion 1, a first day of 102, a window up to 103 and three occurrences asked,
        // day 103 is the second and day 104 lies outside. Day stays 103 and the message names the
        // 2nd occurrence.
        if (count < Occurrences) {
            Message = (Language == 1)
                          ? "La date de début de la saison correspond à la " + IntText(count) + "e occurrence"
                          : "The onset date of crop season is the " + Ordinal(count) + " occurrence";
        }
    }
    RewrapDay(wrapped, Day);
}

// Counterpart of OnsetDate for the end of growth, with the criterion numbers 61 to 63.
// Window.EndCode, counted from 0, selects the test and must agree with CriterionNr: 62 goes with
// code 1.
void EndSeasonDate(int CriterionNr, int Occurrences, const rep_EndCriteria& Values, EndSearchWindow Window,
                   double Tbase, double Tupper, int& Day, std::string& Message) {
    const int K = CriterionNr;
    Message.clear();
    // Nothing to search: Day keeps the caller's value and the message is empty, which the caller
    // can't tell from a day found.
    if (!Window.Generated || Window.LengthSearchPeriod == 0) return;
    if (K == 69 && !FileInUse(EToFile)) {
        Message =
            LangText("Missing ETo File - End date of crop season can not be determined - ",
                     "Fichier de ETo manquant - La date de fin de la saison ne peut pas être déterminée -");
        Day = -9;
        return;
    }
    if (K < 61 || K > 63) {
        Message = NonExistingEndMessage();
        Day = -9;
        return;
    }
    const int S = Window.StartSearchDayNr;
    int E = Window.StopSearchDayNr;
    const bool wrapped = UnwrapWindow(S, E, Window.LengthSearchPeriod);
    TemperatureEndDay(Window.EndCode, S, E, Values, Tbase, Tupper, Day, Message);
    if (Day != -9 && Occurrences >= 2) {
        Message.clear();
        int count = 1;
        while (true) {
            ++count;
            const int start = Day;
            // The last day found already follows its run, so the next run starts on it. When it is
            // the last day of the window there is no room for another.
            if (start >= E) {
                --count;
                break;
            }
            int next = -9;
            std::string ignored;
            TemperatureEndDay(Window.EndCode, start, E, Values, Tbase, Tupper, next, ignored);
            if (next == -9) {
                --count;
                break;
            }
            Day = next;
            if (count >= Occurrences || count >= MaxOccurrences) break;
        }
        if (count < Occurrences) {
            Message = (Language == 1)
                          ? "La date de fin de saison correspond à la " + IntText(count) + "e occurrence"
                          : "The end season date is the " + Ordinal(count) + " occurrence";
        }
    }
    RewrapDay(wrapped, Day);
}

namespace {

// The same day and month in Year (kept as it is for 1901).
int MoveIntoYear(int DayNr, int Year) {
    if (WithoutYears(Year)) return DayNr;
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return DateToDayNumber(d, m, Year);
}

int RoundToInt(double x) {
    return static_cast<int>(rt::Round(x));
}

} // namespace

// Sets the shared Onset from the calendar file as a side effect, for fixed and generated onsets
// alike. For a generated onset an empty Message means that Day is as asked; otherwise DayText says
// which day was taken instead.
void DetermineOnsetDay(const std::string& CalendarFileName, int Year, int& Day, std::string& Message,
                       std::string& DayText, double Tbase, double Tupper) {
    Message.clear();
    DayText.clear();
    rep_OnsetCriteria values;
    int occurrences = 1;
    int criterion = -9;

    const rep_CalendarFileContents file = ReadCalendarFile(CalendarFileName);
    const bool generated = file.Generated;
    // The file decides, whatever calendar the shared Onset was last loaded from: the settings a calendar
    // in use gives on every road.
    Onset = CalendarOnsetSettings(&file, Year);
    // Only the fields of the file's criterion are filled. An unknown number leaves them all at
    // "not given", and OnsetDate answers it with a message.
    if (generated) {
        criterion = file.CriterionNr;
        const double value = file.Value;
        const int days = file.SuccessiveDays;
        switch (criterion) {
        case 1:
            // The rain thresholds are whole numbers while the file's value is a real, so it is
            // rounded, not cut off.
            values.CumulRain = RoundToInt(value);
            break;
        case 2:
            values.RainSuccessive = RoundToInt(value);
            values.RainSuccessiveDays = days;
            break;
        case 3:
            values.DecadeRain = RoundToInt(value);
            break;
        case 4:
            values.PercentETo = RoundToInt(value);
            break;
        case 11:
            values.Tmin = value;
            values.TminDays = days;
            break;
        case 12:
            values.Tmean = value;
            values.TmeanDays = days;
            break;
        case 13:
            values.GDDSuccessive = value;
            values.GDDDays = days;
            break;
        case 14:
            values.CumulGDD = value;
            break;
        default:
            break;
        }
        occurrences = file.Occurrences;
    } else {
        Day = MoveIntoYear(file.FixedOnsetDay, Year);
    }

    if (!generated) return;
    OnsetDate(criterion, occurrences, values, Onset, Tbase, Tupper, Day, Message);
    // From here on the search was not fully met. A valid Day is an earlier occurrence than the one
    // asked for; -9 means none at all, and the last day of the window takes its place.
    if (Message.empty()) return;
    if (Day != -9) {
        DayText = OutOfWindowText(occurrences);
    } else {
        Day = Onset.WindowLastDay;
        DayText =
            (Language == 1 ? "Jour de début: Le dernier jour de la fenêtre de temps est pris en compte ("
                           : "Onset day: Last day of the time window is considered (") +
            DayNumberToText(Day) + ")";
    }
}

// First day of growth of a perennial crop in Year: the fixed restart date, or the result of a
// temperature search in a window that opens on that date.
void DetermineRestartDay(int Year, int& Day, std::string& Message, std::string& DayText, double Tbase,
                         double Tupper) {
    Message.clear();
    DayText.clear();
    // A copy: the search days set below are for this year only and must not reach the shared
    // settings.
    rep_PerennialPeriod p = PerennialPeriod;
    const int first = DateToDayNumber(p.RestartDay, p.RestartMonth, Year);
    if (!p.GenerateRestart) {
        Day = first;
        return;
    }
    p.OnsetStartSearchDayNr = first;
    // Both ends count, hence the minus one: a window of 30 days from day 100 on ends on day 129.
    p.OnsetStopSearchDayNr = first + p.RestartWindow - 1;
    rep_OnsetCriteria values;
    // Restart code 1 is criterion 12 and code 2 is criterion 13. Any other code leaves 0, which
    // OnsetDate rejects with a message, so that the last day of the window is used.
    int criterion = 0;
    if (p.RestartCriterion == 1) {
        criterion = 12;
        values.Tmean = p.RestartThreshold;
        values.TmeanDays = p.RestartSuccessiveDays;
    } else if (p.RestartCriterion == 2) {
        criterion = 13;
        values.GDDSuccessive = p.RestartThreshold;
        values.GDDDays = p.RestartSuccessiveDays;
    }
    // Limited here as well, so that asking for more occurrences than are searched does not by
    // itself produce a message.
    const int occurrences = std::min(p.RestartOccurrences, MaxOccurrences);
    rep_Onset window;
    window.OnsetGenerated = true;
    window.OnsetByTemperature = true;
    // The code for rain criteria; with criterion 12 or 13 OnsetDate reads AirTCriterion instead,
    // so this value does not steer the search.
    window.Criterion = 1;
    window.AirTCriterion = p.RestartCriterion;
    window.WindowFirstDay = p.OnsetStartSearchDayNr;
    window.WindowLastDay = p.OnsetStopSearchDayNr;
    window.WindowLength = p.RestartWindow;
    OnsetDate(criterion, occurrences, values, window, Tbase, Tupper, Day, Message);
    if (Message.empty()) return;
    if (Day != -9) {
        DayText = OutOfWindowText(occurrences);
    } else {
        Day = p.OnsetStopSearchDayNr;
        DayText = (Language == 1
                       ? "Le jour de redémarrage: Le dernier jour de la fenêtre de temps est pris en compte ("
                       : "Restart day: The last day of time window is considered (") +
                  DayNumberToText(Day) + ")";
    }
}

// Last day of growth of a perennial crop. It mirrors DetermineRestartDay, but the configured date
// closes the search window instead of opening it.
void DetermineEndPeriodDay(int Year, int& Day, std::string& Message, std::string& DayText, double Tbase,
                           double Tupper) {
    Message.clear();
    DayText.clear();
    rep_PerennialPeriod p = PerennialPeriod;
    // The end may fall in a later calendar year than the one in which the cycle starts, so the
    // year is derived from the settings first.
    const int endYear = PerennialEndYear(p, Year);
    const int last = DateToDayNumber(p.EndDay, p.EndMonth, endYear);
    if (!p.GenerateEnd) {
        Day = last;
        return;
    }
    p.EndStopSearchDayNr = last;
    // Counted back from the last day, both ends included: a window of 30 days that ends on day 100
    // starts on day 71.
    p.EndStartSearchDayNr = last - p.EndWindow + 1;
    // Without a year, a start before day 1 moves to the end of the same year. For an end on day 20
    // and a window of 60 days, -39 becomes 326; UnwrapWindow recognises this by 20 + 365 - 326 + 1
    // = 60.
    if (WithoutYears(Year) && p.EndStartSearchDayNr < 1) p.EndStartSearchDayNr += DaysInAnyYear;
    rep_EndCriteria values;
    // End code 1 is criterion 62 and code 2 is criterion 63. With any other code the number stays
    // 0 and EndSeasonDate rejects it, provided the window is not empty.
    int criterion = 0;
    if (p.EndCriterion == 1) {
        criterion = 62;
        values.Tmean = p.EndThreshold;
        values.TmeanDays = p.EndSuccessiveDays;
    } else if (p.EndCriterion == 2) {
        criterion = 63;
        values.GDD = p.EndThreshold;
        values.GDDDays = p.EndSuccessiveDays;
    }
    const int occurrences = std::min(p.EndOccurrences, MaxOccurrences);
    EndSearchWindow window;
    window.ExtraYears = p.EndYearsToAdd;
    window.Generated = true;
    window.EndCode = p.EndCriterion;
    window.StartSearchDayNr = p.EndStartSearchDayNr;
    window.StopSearchDayNr = p.EndStopSearchDayNr;
    window.LengthSearchPeriod = p.EndWindow;
    EndSeasonDate(criterion, occurrences, values, window, Tbase, Tupper, Day, Message);
    if (Message.empty()) return;
    if (Day != -9) {
        DayText = OutOfWindowText(occurrences);
    } else {
        Day = p.EndStopSearchDayNr;
        DayText = (Language == 1 ? "Jour de fin de la période: Le dernier jour de la fenêtere de temps ("
                                 : "End period day: Last day of the time window: (") +
                  DayNumberToText(Day) + ")";
    }
}

// End of the forage season that begins on FirstDay, with the message and text of
// DetermineEndPeriodDay passed on unchanged.
int ForageSeasonEnd(int FirstDay, int Year, std::string& Message, std::string& DayText, double Tbase,
                    double Tupper) {
    int end = 0;
    DetermineEndPeriodDay(Year, end, Message, DayText, Tbase, Tupper);
    // A climate without years gives the end in the year that stands for "not linked"; it is moved
    // by as many years as FirstDay lies after that year, so that the two can be compared.
    if (WithoutYears(Year)) end = MovedByYears(end, YearOfDayNumber(FirstDay) - YearNotLinked);
    // An end before the first day becomes the first day, so a caller gets a season of at least one
    // day. ForageSeasonProblem then reports it as too short.
    return std::max(end, FirstDay);
}

std::string SeasonDate(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    std::string text = std::to_string(d) + " " + MonthName(m);
    // The year is left out for the year that means "not linked" and also for the one after it,
    // which a season without years enters when it runs over the end of the year.
    if (!WithoutYears(y) && !WithoutYears(y - 1)) text += " " + std::to_string(y);
    return text;
}

// The text shown when the growing period leaves no time before senescence, or an empty string when
// there is no problem. Held and Needed must share one unit, days or growing degree-days, as
// CalendarDays says.
std::string ForageSenescenceWords(int First, int Last, int Held, int Needed, bool CalendarDays) {
    // Equal is already too short: with 40 held and 40 needed, senescence would start on the first
    // day.
    if (Held > Needed) return {};
    const std::string from = SeasonDate(First), to = SeasonDate(Last);
    const std::string held = std::to_string(Held), needed = std::to_string(Needed);
    if (Language == 1)
        return "Période de croissance trop courte pour la sénescence de la culture\n\nLa période de "
               "croissance "
               "du " +
               from + " au " + to + " compte " + held + (CalendarDays ? " jours" : " degrés-jours") +
               ", pas plus que les " + needed + (CalendarDays ? " jours" : " degrés-jours") +
               " de la culture entre le début de la sénescence et la maturité: sa canopée entrerait en "
               "sénescence dès le premier jour.\n\nChoisissez un jour de début plus tôt, ou une fin de "
               "croissance plus tardive dans le calendrier interne de la culture.";
    return "Growing period too short for the senescence of the crop\n\nThe growing period from " + from +
           " to " + to + " holds " + held + (CalendarDays ? " days" : " growing degree-days") +
           ", no more than the crop's " + needed + (CalendarDays ? " days" : " growing degree-days") +
           " from the start of senescence to maturity: its canopy would senesce from the first day."
           "\n\nChoose an earlier start day, or a later end of growth in the internal crop calendar.";
}

// Empty when the season fits in one run, otherwise the text that refuses it.
std::string ForageSeasonTooLong(int First, int Last) {
    // First and last day both count, so a season from 1 January to 31 December of a leap year
    // holds 366 days.
    const int length = Last - First + 1;
    if (length <= LongestForageSeason) return {};
    const std::string from = rt::Trim(DayNumberToText(First));
    const std::string to = rt::Trim(DayNumberToText(Last));
    const std::string days = std::to_string(length);
    if (Language == 1)
        return "La saison de la culture fourragère du " + from + " au " + to + " compte " + days +
               " jours, plus que les 366 jours qu'une saison dure dans une simulation : sa fin de croissance "
               "tombe l'année suivante. Choisissez un cycle annuel qui commence avant le début, ou un début "
               "plus tard dans le cycle.";
    return "The forage crop's season from " + from + " to " + to + " holds " + days +
           " days, more than the 366 days a season lasts in one run: its end of growth falls in the year "
           "after. Choose an annual cycle that starts before the first day, or a first day later in the "
           "cycle.";
}

// Empty when the season is long enough. It also catches an end before the start, since the length
// is then zero or negative.
std::string ForageSeasonProblem(int First, int Last) {
    // Days 100 to 120 make 21 days and pass; days 100 to 119 make 20 and are refused.
    if (Last - First + 1 > 20) return {};
    const std::string from = rt::Trim(DayNumberToText(First));
    const std::string to = rt::Trim(DayNumberToText(Last));
    if (Language == 1)
        return "La culture fourragère ne peut pas commencer le " + from + " : sa croissance finit le " + to +
               " dans cette année de culture, et une saison demande au moins 21 jours. Choisissez un début "
               "plus tôt, ou déplacez la fin de croissance dans le calendrier de la culture.";
    return "The forage crop cannot start on " + from + ": its growth ends on " + to +
           " in that year of cultivation, and a season needs at least 21 days. Choose an earlier start, or "
           "move the end of growth in the crop's calendar.";
}
