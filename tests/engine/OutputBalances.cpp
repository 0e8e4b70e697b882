/*
 * Parses the text of the daily files and Run.OUT into numbers that carry their rounding, then
 * tests whether signed sums of them come to zero. Faults reads all three texts, checks each run
 * day by day, and sets the run against the Run.OUT line at the same position; TransitionFaults
 * instead compares the start of a run with the end of the one before. Runs are matched by order
 * alone, so the parsers must keep that order. Nothing is shared between calls: lines go in by
 * reference and messages are appended to the caller's list.
 */
#include "OutputBalances.h"
#include "support/TextHelpers.h"

#include "runtime/Numbers.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>

namespace balances {

namespace {

// A number as a file wrote it, with half a unit of its last decimal: how far the value may lie from it.
struct Written {
    double value = 0.0;
    double half = 0.0;
};
using Line = std::vector<Written>;

// One token that is not a number rejects the whole line, which is how headings and unit lines drop
// out. A blank line yields an empty list, which the callers' size tests discard.
std::optional<Line> NumbersOf(const std::string& line) {
    Line numbers;
    for (const std::string& token : test::Tokens(line)) {
        const std::optional<double> v = rt::ParseReal(token);
        if (!v) return std::nullopt;
        // The decimals written set the precision: "1.177" has 5 characters with the dot at 1, so 3
        // decimals, a unit of 0.001 and a half of 0.0005. Without a dot the unit is 1.
        const size_t dot = token.find('.');
        const double unit =
            dot == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(token.size() - dot - 1));
        numbers.push_back({*v, unit / 2.0});
    }
    return numbers;
}

// The day lines of a daily file, one block per run ("** Run number: ...").
std::vector<std::vector<Line>> RunsOfDailyFile(const std::string& text) {
    std::vector<std::vector<Line>> runs;
    for (const std::string& line : test::SplitLines(text)) {
        if (line.rfind("**", 0) == 0) {
            // The block is opened even if no day line follows, so that a block's index stays its
            // run's position in the file.
            runs.emplace_back();
            continue;
        }
        const std::optional<Line> numbers = NumbersOf(line);
        if (!runs.empty() && numbers && numbers->size() >= 8) runs.back().push_back(*numbers);
    }
    return runs;
}

// The season lines of Run.OUT, one per run.
std::vector<Line> SeasonLines(const std::string& text) {
    std::vector<Line> seasons;
    for (const std::string& line : test::SplitLines(text)) {
        const std::optional<Line> numbers = NumbersOf(line);
        // The highest column read from a season line is SSaltProf, index 21, hence at least 22
        // numbers.
        if (numbers && numbers->size() >= 22) seasons.push_back(*numbers);
    }
    return seasons;
}

// A sum of written numbers that should be zero, and the rounding it may carry.
struct Closing {
    double sum = 0.0;
    // Starts just above zero to absorb the floating-point error of adding decimal fractions.
    double allowed = 1e-9;
    Closing& Add(const Written& w, double sign = 1.0) {
        sum += sign * w.value;
        // The allowance grows whatever the sign, since subtracting a rounded number is as
        // uncertain as adding it.
        allowed += w.half;
        return *this;
    }
    bool Closes() const { return std::abs(sum) <= allowed; }
};

// Columns of the daily and season lines.
enum Wabal { WCTot = 5, Rain = 6, Irri = 7, Surf = 8, RO = 10, Drain = 11, CR = 12, E = 15, Tr = 18 };
// Zero-based positions in a line. These enums are unscoped, so they index a Line without a cast
// but share one scope, which is why the season's names need their own prefix.
enum Salt { SaltIn = 5, SaltOut = 6, SaltUp = 7, SaltTot = 8 };
enum Season {
    SRain = 4,
    SIrri = 8,
    SRunoff = 10,
    SDrain = 11,
    SUpflow = 12,
    SE = 13,
    STr = 15,
    SSaltIn = 18,
    SSaltOut = 19,
    SSaltUp = 20,
    SSaltProf = 21
};

// The water a day brought to the profile and the bunds (in minus out), as Wabal.OUT writes it.
Closing& AddWaterFlows(Closing& c, const Line& d, double sign) {
    c.Add(d[Rain], sign).Add(d[Irri], sign).Add(d[CR], sign);
    return c.Add(d[RO], -sign).Add(d[Drain], -sign).Add(d[E], -sign).Add(d[Tr], -sign);
}
Closing& AddSaltFlows(Closing& c, const Line& d, double sign) {
    return c.Add(d[SaltIn], sign).Add(d[SaltOut], -sign).Add(d[SaltUp], sign);
}

std::string DateOf(const Line& d) {
    std::ostringstream s;
    s << d[0].value << "/" << d[1].value << "/" << d[2].value;
    return s.str();
}

// Runs count from 0 in the code and from 1 in the message.
std::string Fault(const char* file, size_t run, const std::string& when, const Closing& c) {
    std::ostringstream s;
    s << file << " run " << run + 1 << ", " << when << ": misses " << c.sum << " (written precision "
      << c.allowed << ")";
    return s.str();
}

void CheckWater(const std::vector<std::vector<Line>>& runs, const std::vector<Line>& seasons,
                std::vector<std::string>& faults) {
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::vector<Line>& days = runs[r];
        if (days.empty()) continue;
        // Starts at the second day because the first has no earlier line to give its opening
        // content.
        for (size_t i = 1; i < days.size(); ++i) {
            Closing c;
            c.Add(days[i][WCTot]).Add(days[i][Surf]).Add(days[i - 1][WCTot], -1).Add(days[i - 1][Surf], -1);
            if (!AddWaterFlows(c, days[i], -1).Closes())
                faults.push_back(Fault("Wabal.OUT", r, DateOf(days[i]), c));
        }
        // Without a season line the run has had its day checks and only the season check is left
        // out.
        if (r >= seasons.size()) continue;
        // From the start of the run (the first day's content less its flows) to the end of it.
        const Line& first = days.front();
        const Line& last = days.back();
        const Line& s = seasons[r];
        Closing c;
        c.Add(last[WCTot]).Add(last[Surf]).Add(first[WCTot], -1).Add(first[Surf], -1);
        // The start is first minus its flows, so last minus start is last - first + flows: the
        // sign is +1 here, against -1 in the day check.
        AddWaterFlows(c, first, 1);
        c.Add(s[SRain], -1).Add(s[SIrri], -1).Add(s[SUpflow], -1);
        c.Add(s[SRunoff]).Add(s[SDrain]).Add(s[SE]).Add(s[STr]);
        if (!c.Closes()) faults.push_back(Fault("Wabal.OUT and Run.OUT", r, "season", c));
    }
}

void CheckSalt(const std::vector<std::vector<Line>>& runs, const std::vector<Line>& seasons,
               std::vector<std::string>& faults) {
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::vector<Line>& days = runs[r];
        if (days.empty()) continue;
        for (size_t i = 1; i < days.size(); ++i) {
            Closing c;
            // With totals of 1.201 then 1.177 and 0.020 going out, the sum is 1.177 - 1.201 +
            // 0.020 = -0.004. Five numbers of three decimals allow 0.0025, so the day is a fault.
            c.Add(days[i][SaltTot]).Add(days[i - 1][SaltTot], -1);
            if (!AddSaltFlows(c, days[i], -1).Closes())
                faults.push_back(Fault("Salt.OUT", r, DateOf(days[i]), c));
        }
        if (r >= seasons.size()) continue;
        const Line& first = days.front();
        const Line& s = seasons[r];
        Closing c;
        c.Add(s[SSaltProf]).Add(first[SaltTot], -1);
        AddSaltFlows(c, first, 1);
        c.Add(s[SSaltIn], -1).Add(s[SSaltOut]).Add(s[SSaltUp], -1);
        if (!c.Closes()) faults.push_back(Fault("Salt.OUT and Run.OUT", r, "season", c));
        // The season's profile salt is the last day's.
        Closing end;
        // Only two numbers enter, so this is tighter than the season sum, whose eight roundings
        // could hide a small difference.
        end.Add(s[SSaltProf]).Add(days.back()[SaltTot], -1);
        if (!end.Closes()) faults.push_back(Fault("Salt.OUT and Run.OUT", r, "salt at the end", end));
    }
}

// The content (water and what stands on it, or salt) a run starts with: its first day's content less the
// first day's flows.
Closing StartOf(const Line& first, bool water) {
    Closing c;
    if (water) {
        c.Add(first[WCTot]).Add(first[Surf]);
        return AddWaterFlows(c, first, -1);
    }
    // A first day with total 1.297, 0.100 in and 0.020 up gives a start of 1.297 - 0.100 - 0.020 =
    // 1.177.
    c.Add(first[SaltTot]);
    return AddSaltFlows(c, first, -1);
}

void CheckTransitions(const char* file, const std::vector<std::vector<Line>>& runs,
                      const std::vector<bool>& keeps, bool water, std::vector<std::string>& faults) {
    for (size_t r = 1; r < runs.size() && r < keeps.size(); ++r) {
        // A run without day lines has neither a start nor an end to compare, so it drops out on
        // both sides.
        if (!keeps[r] || runs[r].empty() || runs[r - 1].empty()) continue;
        Closing c = StartOf(runs[r].front(), water);
        const Line& last = runs[r - 1].back();
        if (water)
            c.Add(last[WCTot], -1).Add(last[Surf], -1);
        else
            c.Add(last[SaltTot], -1);
        if (!c.Closes()) faults.push_back(Fault(file, r, "start, against the end of the run before", c));
    }
}

} // namespace

std::vector<std::string> TransitionFaults(const WrittenFiles& files, const std::vector<bool>& keeps) {
    std::vector<std::string> faults;
    CheckTransitions("Wabal.OUT", RunsOfDailyFile(files.wabal), keeps, true, faults);
    CheckTransitions("Salt.OUT", RunsOfDailyFile(files.salt), keeps, false, faults);
    return faults;
}

WrittenFiles FromOutputs(const std::string& outputs) {
    WrittenFiles files;
    std::string* into = nullptr;
    for (const std::string& line : test::SplitLines(outputs)) {
        if (line.rfind("==== ", 0) == 0) {
            const std::string name = line.substr(5);
            // Names must match exactly; any other heading sets the pointer to null, so its lines
            // are skipped until the next heading.
            into = name == "Wabal.OUT"  ? &files.wabal
                   : name == "Salt.OUT" ? &files.salt
                   : name == "Run.OUT"  ? &files.run
                                        : nullptr;
            continue;
        }
        if (into != nullptr) *into += line + "\n";
    }
    return files;
}

std::vector<std::string> Faults(const WrittenFiles& files) {
    std::vector<std::string> faults;
    const std::vector<Line> seasons = SeasonLines(files.run);
    const std::vector<std::vector<Line>> water = RunsOfDailyFile(files.wabal);
    const std::vector<std::vector<Line>> salt = RunsOfDailyFile(files.salt);
    // A differing number of runs is reported, but the checks below still go through the runs both
    // files hold.
    for (const auto* runs : {&water, &salt})
        if (!files.run.empty() && !runs->empty() && runs->size() != seasons.size())
            faults.push_back("Run.OUT holds " + std::to_string(seasons.size()) + " runs, a daily file " +
                             std::to_string(runs->size()));
    CheckWater(water, seasons, faults);
    CheckSalt(salt, seasons, faults);
    return faults;
}

} // namespace balances
