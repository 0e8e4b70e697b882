// A sweep of whole seasons: crops, soils, water tables, irrigation, field management, initial conditions,
// simulation periods and daily or 10-day weather crossed in a seeded, repeatable choice, each season run
// through the season runner and checked from its output files alone against what any season must show:
// balances that close, numbers where a value is due, a root zone that holds no more salt than the profile,
// no canopy without roots and no roots deepening without a canopy, a canopy within the crop's CCx and the
// crop's own share of a weedy canopy within it too, a crop that emerges into moist and fresh soil living
// on, nothing grown after the cycle, weeds that take transpiration and add none, roots within the crop's
// Zmax, no compartment without a thickness, and the same files from the same inputs, also when REPEAT runs
// the season again. Faults of the model that only a combination of inputs (or a value at the end of an
// editor's range) shows are found here.
#include "OutputBalances.h"
#include "ReferenceSeasons.h"
#include "RunEnvironment.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "engine/ExchangeData.h"
#include "engine/SeasonRunner.h"
#include "groundwater/GroundwaterFile.h"
#include "initial_conditions/InitialConditionsFile.h"
#include "project_files/ProjectLoading.h"
#include "results/OutputColumns.h"
#include "results/OutputDescriptions.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---- The output files of a season, as numbers --------------------------------------------------------

// A line of numbers as written, with the line's date for the messages.
struct Line {
    std::vector<std::string> tokens;
    std::vector<double> values; // NaN where a token is no number
    double operator()(int ColumnNr) const {
        const size_t i = static_cast<size_t>(ColumnNr - 1);
        return i < values.size() ? values[i] : std::nan("");
    }
    std::string Date() const {
        return tokens.size() >= 3 ? tokens[0] + "/" + tokens[1] + "/" + tokens[2] : "?";
    }
};

bool IsNumberToken(const std::string& t) {
    return rt::ParseReal(t).has_value();
}

// A token a writer put in place of a number it could not compute.
bool IsNotANumber(const std::string& t) {
    std::string lower;
    for (char c : t)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* bad : {"nan", "-nan", "+nan", "inf", "-inf", "+inf", "infinity", "-infinity"})
        if (lower == bad) return true;
    return false;
}

// The output files of a season, by name, each run a block of lines (the daily files' lines, or Run.OUT's
// run lines), parsed from the gathered texts ("==== <file>" before each, as reference::Outputs gives them).
class SeasonFiles {
public:
    explicit SeasonFiles(const std::string& outputs) : text_(outputs) {
        std::string file;
        for (const std::string& raw : test::SplitLines(outputs)) {
            if (raw.rfind("==== ", 0) == 0) {
                file = raw.substr(5);
                files_[file];
                continue;
            }
            if (raw.rfind("**", 0) == 0) {
                files_[file].emplace_back();
                continue;
            }
            const std::vector<std::string> tokens = test::Tokens(raw);
            // A data line holds numbers only (headings and legends hold words); a number a writer could not
            // compute keeps the line a data line, so that its day is named.
            size_t numbers = 0;
            for (const std::string& t : tokens)
                if (IsNumberToken(t) || IsNotANumber(t)) ++numbers;
            if (tokens.size() < 5 || numbers < tokens.size()) continue;
            Line line{tokens, {}};
            for (const std::string& t : tokens)
                line.values.push_back(rt::ParseReal(t).value_or(std::nan("")));
            auto& runs = files_[file];
            if (file == "Run.OUT") {
                if (runs.empty()) runs.emplace_back();
                runs.back().push_back(line);
            } else if (!runs.empty()) {
                runs.back().push_back(line);
            }
        }
    }
    const std::string& Text() const { return text_; }
    // The runs of a file (none when the file is not there).
    const std::vector<std::vector<Line>>& Runs(const std::string& file) const {
        static const std::vector<std::vector<Line>> none;
        const auto it = files_.find(file);
        return it == files_.end() ? none : it->second;
    }

private:
    std::string text_;
    std::map<std::string, std::vector<std::vector<Line>>> files_;
};

// The first breach an invariant finds, naming the file, the run and the day; empty: it holds.
using Breach = std::optional<std::string>;

// What a check knows of the season beside its files.
struct SeasonFacts {
    double canopyCeiling = 0.0;   // % the crop's canopy may reach (its CCx), 0: no ceiling is known
    double ownCoverCeiling = 0.0; // % the crop's own share of a weedy canopy may reach (its CCx), 0: unknown
    double rootingCeiling = 0.0;  // m the crop's roots may reach (its Zmax), 0: no ceiling is known
};

std::string Where(const std::string& file, size_t run, const Line& line) {
    return file + " run " + std::to_string(run + 1) + ", " + line.Date();
}

// ---- The invariants -------------------------------------------------------------------------------------

// The water and salt of the profile close day by day and over each run.
Breach BalancesClose(const SeasonFiles& f, const SeasonFacts&) {
    const std::vector<std::string> faults = balances::Faults(balances::FromOutputs(f.Text()));
    if (faults.empty()) return std::nullopt;
    return faults.front();
}

// What a daily file's columns may hold. The writers put the "no value" mark only where the column tables
// say it may stand (results/OutputColumns.cpp, MayHaveNoValue); of those, the root zone's water and
// salinity stand for a root zone and may be marked only when there is none. Percentages of stress, the
// harvest index and the relative biomass lie within 0 and 100, and the yield within the biomass.
struct DailyFile {
    const char* name;
    std::span<const rep_OutputColumn> columns;
    int rootingDepthColumn; // the file's own Z, or 0
    std::set<int> markedOnlyWithoutRoots;
    std::set<int> percentages;
    std::set<int> mayBeNegative; // where -9 may be a true value
};

std::vector<DailyFile> DailyFiles() {
    using namespace CropOut;
    return {
        {"Prof.OUT",
         ProfColumns(),
         ColumnNr(ProfOut::Z),
         {ProfOut::WrZx, ProfOut::Wr, ProfOut::WrSat, ProfOut::WrFC, ProfOut::WrExp, ProfOut::WrSto,
          ProfOut::WrSen, ProfOut::WrPWP},
         {},
         {}},
        {"Wabal.OUT", WabalColumns(), 0, {}, {WabalOut::EEx, WabalOut::TrTrx, WabalOut::ETETx}, {}},
        {"Crop.OUT",
         CropColumns(),
         ColumnNr(Z),
         {},
         {StExp, StSto, StSen, StSalt, StWeed, StTr, HI, Brelative},
         {}},
        {"Salt.OUT",
         SaltColumns(),
         ColumnNr(SaltOut::Z),
         {SaltOut::SaltZ, SaltOut::ECe, SaltOut::ECsw},
         {SaltOut::StSalt},
         {}},
        {"Clim.OUT", ClimColumns(), 0, {}, {}, {ClimOut::Tmin, ClimOut::Tavg, ClimOut::Tmax}},
    };
}

// Half a unit of the last decimal a column writes: how far a written value may lie beyond a bound.
double Rounding(const rep_OutputColumn& c) {
    return c.Decimals <= 0 ? 0.5 : 0.5 * std::pow(10.0, -c.Decimals);
}

Breach ValuesWhereValuesAreDue(const SeasonFiles& f, const SeasonFacts&) {
    for (const DailyFile& d : DailyFiles()) {
        const auto& runs = f.Runs(d.name);
        for (size_t r = 0; r < runs.size(); ++r)
            for (const Line& line : runs[r]) {
                const bool roots = d.rootingDepthColumn > 0 && line(d.rootingDepthColumn) > 0.0;
                for (int c = 0; c < static_cast<int>(d.columns.size()); ++c) {
                    const rep_OutputColumn& col = d.columns[static_cast<size_t>(c)];
                    const double v = line(DailyLeadingColumns + 1 + c);
                    const std::string what = Where(d.name, r, line) + ", " + col.Symbol + " ";
                    if (std::isnan(v)) return what + "is not a number";
                    if (IsOutputNoValue(v) && d.mayBeNegative.count(c) == 0) {
                        if (!col.MayHaveNoValue) return what + "holds the no-value mark";
                        if (roots && d.markedOnlyWithoutRoots.count(c) > 0)
                            return what + "holds the no-value mark while the roots reach " +
                                   rt::FormatReal(line(d.rootingDepthColumn), 4, 2) + " m";
                        continue;
                    }
                    if (d.percentages.count(c) > 0 && (v < -Rounding(col) || v > 100.0 + Rounding(col)))
                        return what + rt::FormatReal(v, 1, col.Decimals < 0 ? 0 : col.Decimals) +
                               " % lies outside 0 to 100 %";
                }
                if (std::string(d.name) == "Crop.OUT" &&
                    line(ColumnNr(CropOut::YDry)) > line(ColumnNr(CropOut::Biomass)) + 0.001)
                    return Where(d.name, r, line) + ": the dry yield exceeds the biomass";
            }
    }
    const std::span<const rep_OutputColumn> run = RunColumns();
    for (const auto& lines : f.Runs("Run.OUT"))
        for (const Line& line : lines)
            for (int c = 0; c < static_cast<int>(run.size()); ++c) {
                const double v = line(1 + c);
                const std::string what = "Run.OUT run " + rt::FormatInt(static_cast<long long>(line(1)), 1) +
                                         ", " + run[static_cast<size_t>(c)].Symbol + " ";
                if (std::isnan(v)) return what + "is not a number";
                if (IsOutputNoValue(v) && !run[static_cast<size_t>(c)].MayHaveNoValue)
                    return what + "holds the no-value mark";
                if (c == RunOut::HI && !IsOutputNoValue(v) && v > 100.05) return what + "exceeds 100 %";
            }
    // The files whose columns no table holds (the compartments', the cuttings').
    for (const std::string& line : test::SplitLines(f.Text()))
        for (const std::string& t : test::Tokens(line))
            if (IsNotANumber(t)) return "\"" + t + "\" written in: " + line;
    return std::nullopt;
}

// The root zone is part of the profile: it holds no more salt.
Breach RootZoneSaltWithinProfile(const SeasonFiles& f, const SeasonFacts&) {
    const auto& runs = f.Runs("Salt.OUT");
    for (size_t r = 0; r < runs.size(); ++r)
        for (const Line& line : runs[r]) {
            const double zone = line(ColumnNr(SaltOut::SaltZ));
            const double profile = line(ColumnNr(SaltOut::SaltTot));
            if (!IsOutputNoValue(zone) && zone > profile + 0.001)
                return Where("Salt.OUT", r, line) + ": the root zone holds " + rt::FormatReal(zone, 1, 3) +
                       " ton/ha of salt, the profile " + rt::FormatReal(profile, 1, 3);
        }
    return std::nullopt;
}

// A green canopy transpires through roots.
Breach NoCanopyWithoutRoots(const SeasonFiles& f, const SeasonFacts&) {
    const auto& runs = f.Runs("Crop.OUT");
    for (size_t r = 0; r < runs.size(); ++r)
        for (const Line& line : runs[r])
            if (line(ColumnNr(CropOut::CC)) > 0.0 && line(ColumnNr(CropOut::Z)) <= 0.0)
                return Where("Crop.OUT", r, line) + ": a canopy of " +
                       rt::FormatReal(line(ColumnNr(CropOut::CC)), 1, 1) + " % without roots";
    return std::nullopt;
}

// The stage a daily line writes when no green canopy is left within the crop's cycle.
constexpr int StageColumn = 5;
constexpr double NoCanopyLeft = -9.0;

// Roots grow with a green canopy: once none is left, the roots deepen no further.
Breach NoRootsDeepenWithoutCanopy(const SeasonFiles& f, const SeasonFacts&) {
    const auto& runs = f.Runs("Crop.OUT");
    for (size_t r = 0; r < runs.size(); ++r)
        for (size_t i = 1; i < runs[r].size(); ++i) {
            const Line& day = runs[r][i];
            const Line& before = runs[r][i - 1];
            if (before(StageColumn) == NoCanopyLeft && day(StageColumn) == NoCanopyLeft &&
                day(ColumnNr(CropOut::Z)) > before(ColumnNr(CropOut::Z)) + 0.005)
                return Where("Crop.OUT", r, day) + ": the roots deepen from " +
                       before.tokens[static_cast<size_t>(ColumnNr(CropOut::Z) - 1)] + " to " +
                       day.tokens[static_cast<size_t>(ColumnNr(CropOut::Z) - 1)] + " m with no canopy left";
        }
    return std::nullopt;
}

// Days after emergence within which a canopy that emerged into moist, fresh soil may not vanish while its
// root zone stays so: no stress of the soil can kill it, and no crop of the sweep matures that soon.
constexpr size_t YoungCropDays = 30;
// The root zone's salinity (ECe, dS/m) below which no crop of the sweep feels salt.
constexpr double FreshRootZone = 1.0;

// Whether the root zone of a day was moist (above the threshold of early senescence) and fresh.
bool MoistAndFresh(const Line& prof, const Line& salt) {
    const double wr = prof(ColumnNr(ProfOut::Wr));
    const double sen = prof(ColumnNr(ProfOut::WrSen));
    const double ece = salt(ColumnNr(SaltOut::ECe));
    return !IsOutputNoValue(wr) && !IsOutputNoValue(sen) && wr >= sen && !IsOutputNoValue(ece) &&
           ece < FreshRootZone;
}

Breach EmergedCropLives(const SeasonFiles& f, const SeasonFacts&) {
    const auto& crop = f.Runs("Crop.OUT");
    const auto& prof = f.Runs("Prof.OUT");
    const auto& salt = f.Runs("Salt.OUT");
    for (size_t r = 0; r < crop.size() && r < prof.size() && r < salt.size(); ++r) {
        const std::vector<Line>& days = crop[r];
        const size_t n = std::min({days.size(), prof[r].size(), salt[r].size()});
        auto cc = [&](size_t i) { return days[i](ColumnNr(CropOut::CC)); };
        size_t emergence = 0;
        while (emergence < n && cc(emergence) <= 0.0)
            ++emergence;
        if (emergence >= n || !MoistAndFresh(prof[r][emergence], salt[r][emergence])) continue;
        for (size_t i = emergence + 1; i < n && i <= emergence + YoungCropDays; ++i) {
            if (!MoistAndFresh(prof[r][i - 1], salt[r][i - 1])) break;
            if (cc(i) <= 0.0)
                return Where("Crop.OUT", r, days[i]) + ": the canopy that emerged on " +
                       days[emergence].Date() + " into moist, fresh soil has died";
        }
    }
    return std::nullopt;
}

// After the crop's cycle (stage 0 once a stage was reached) nothing grows: biomass and yield stay as they
// were at its end.
Breach NothingGrowsAfterTheCycle(const SeasonFiles& f, const SeasonFacts&) {
    const auto& runs = f.Runs("Crop.OUT");
    for (size_t r = 0; r < runs.size(); ++r) {
        bool cycleStarted = false;
        for (size_t i = 1; i < runs[r].size(); ++i) {
            const Line& day = runs[r][i];
            const Line& before = runs[r][i - 1];
            if (before(StageColumn) != 0.0) cycleStarted = true;
            if (!cycleStarted || day(StageColumn) != 0.0) continue;
            for (const CropOut::Column c : {CropOut::Biomass, CropOut::YDry})
                if (std::abs(day(ColumnNr(c)) - before(ColumnNr(c))) > 0.0015)
                    return Where("Crop.OUT", r, day) + ": " + CropColumns()[c].Symbol + " goes from " +
                           before.tokens[static_cast<size_t>(ColumnNr(c) - 1)] + " to " +
                           day.tokens[static_cast<size_t>(ColumnNr(c) - 1)] + " after the crop's cycle";
        }
    }
    return std::nullopt;
}

// The canopy of a field without weeds stays within the crop's CCx (which stress and the years only lower).
Breach CanopyWithinCCx(const SeasonFiles& f, const SeasonFacts& facts) {
    if (facts.canopyCeiling <= 0.0) return std::nullopt;
    const auto& runs = f.Runs("Crop.OUT");
    for (size_t r = 0; r < runs.size(); ++r)
        for (const Line& line : runs[r])
            if (line(ColumnNr(CropOut::CC)) > facts.canopyCeiling + 0.05)
                return Where("Crop.OUT", r, line) + ": a canopy of " +
                       rt::FormatReal(line(ColumnNr(CropOut::CC)), 1, 1) + " % above the crop's CCx of " +
                       rt::FormatReal(facts.canopyCeiling, 1, 1) + " %";
    return std::nullopt;
}

// Weeds widen the canopy of crop and weeds, never the crop's own share of it (CCw): that stays within the
// crop's CCx, weeds or not.
Breach OwnCoverWithinCCx(const SeasonFiles& f, const SeasonFacts& facts) {
    if (facts.ownCoverCeiling <= 0.0) return std::nullopt;
    const auto& runs = f.Runs("Crop.OUT");
    for (size_t r = 0; r < runs.size(); ++r)
        for (const Line& line : runs[r])
            if (line(ColumnNr(CropOut::CCw)) > facts.ownCoverCeiling + Rounding(CropColumns()[CropOut::CCw]))
                return Where("Crop.OUT", r, line) + ": the crop's own cover of " +
                       line.tokens[static_cast<size_t>(ColumnNr(CropOut::CCw) - 1)] + " % above its CCx of " +
                       rt::FormatReal(facts.ownCoverCeiling, 1, 1) + " %";
    return std::nullopt;
}

// A crop transpires no less than nothing, even at its potential, and its coefficient is no less than
// nothing where it is written.
Breach NoNegativeTranspiration(const SeasonFiles& f, const SeasonFacts&) {
    const struct {
        const char* file;
        int column;
        const rep_OutputColumn& of;
    } columns[] = {{"Crop.OUT", ColumnNr(CropOut::Trx), CropColumns()[CropOut::Trx]},
                   {"Crop.OUT", ColumnNr(CropOut::KcTr), CropColumns()[CropOut::KcTr]},
                   {"Wabal.OUT", ColumnNr(WabalOut::Trx), WabalColumns()[WabalOut::Trx]}};
    for (const auto& c : columns) {
        const auto& runs = f.Runs(c.file);
        for (size_t r = 0; r < runs.size(); ++r)
            for (const Line& line : runs[r]) {
                const double v = line(c.column);
                if (c.of.MayHaveNoValue && IsOutputNoValue(v)) continue;
                if (v < -Rounding(c.of))
                    return Where(c.file, r, line) + ", " + c.of.Symbol + " " +
                           line.tokens[static_cast<size_t>(c.column - 1)] + " below nothing";
            }
    }
    return std::nullopt;
}

// The surface sheds no less than nothing and no more than the water the day brought to it: its rain, its
// irrigation and the water left standing on it the day before.
Breach RunoffWithinTheDaysWater(const SeasonFiles& f, const SeasonFacts&) {
    const auto& runs = f.Runs("Wabal.OUT");
    const double rounding = Rounding(WabalColumns()[WabalOut::RO]);
    for (size_t r = 0; r < runs.size(); ++r)
        for (size_t i = 0; i < runs[r].size(); ++i) {
            const Line& day = runs[r][i];
            const double standing = i > 0 ? runs[r][i - 1](ColumnNr(WabalOut::Surf)) : 0.0;
            const double water = day(ColumnNr(WabalOut::Rain)) + day(ColumnNr(WabalOut::Irri)) + standing;
            const double runoff = day(ColumnNr(WabalOut::RO));
            if (runoff < -rounding || runoff > water + 3 * rounding)
                return Where("Wabal.OUT", r, day) + ": a runoff of " + rt::FormatReal(runoff, 1, 1) +
                       " mm from " + rt::FormatReal(water, 1, 1) + " mm of water";
        }
    return std::nullopt;
}

// Weeds take part of the crop's transpiration, never add to it: the crop among the weeds transpires no more
// than the crop, on every day and over the season.
Breach TranspirationAmongWeedsWithinTheCrops(const SeasonFiles& f, const SeasonFacts&) {
    const auto& runs = f.Runs("Crop.OUT");
    const double rounding = 2 * Rounding(CropColumns()[CropOut::Tr]);
    for (size_t r = 0; r < runs.size(); ++r)
        for (const Line& line : runs[r])
            if (line(ColumnNr(CropOut::TrW)) > line(ColumnNr(CropOut::Tr)) + rounding)
                return Where("Crop.OUT", r, line) + ": TrW " +
                       line.tokens[static_cast<size_t>(ColumnNr(CropOut::TrW) - 1)] + " mm above Tr " +
                       line.tokens[static_cast<size_t>(ColumnNr(CropOut::Tr) - 1)] + " mm";
    for (const auto& lines : f.Runs("Run.OUT"))
        for (const Line& line : lines)
            if (line(1 + RunOut::TrW) > line(1 + RunOut::Tr) + 1.0)
                return "Run.OUT run " + line.tokens[0] + ": TrW " + line.tokens[RunOut::TrW] +
                       " mm above Tr " + line.tokens[RunOut::Tr] + " mm";
    return std::nullopt;
}

// Roots go no deeper than the crop's maximum rooting depth.
Breach RootsWithinZmax(const SeasonFiles& f, const SeasonFacts& facts) {
    if (facts.rootingCeiling <= 0.0) return std::nullopt;
    const auto& runs = f.Runs("Crop.OUT");
    for (size_t r = 0; r < runs.size(); ++r)
        for (const Line& line : runs[r])
            if (line(ColumnNr(CropOut::Z)) > facts.rootingCeiling + Rounding(CropColumns()[CropOut::Z]))
                return Where("Crop.OUT", r, line) + ": roots at " +
                       line.tokens[static_cast<size_t>(ColumnNr(CropOut::Z) - 1)] +
                       " m below the crop's Zmax of " + rt::FormatReal(facts.rootingCeiling, 1, 2) + " m";
    return std::nullopt;
}

// Every compartment has a thickness: the centres the compartments' files give lie one below the other, and
// the deepest above the bottom of the profile that Prof.OUT gives for the same run.
constexpr const char* CentresHeading = "at depth (m):";
constexpr const char* ProfileLayerHeading = "(WCTot layer: 0.00 - ";

Breach NoCompartmentOfNothing(const SeasonFiles& f, const SeasonFacts&) {
    std::vector<double> bottoms;
    std::vector<std::vector<double>> centres;
    std::string file;
    for (const std::string& line : test::SplitLines(f.Text())) {
        if (line.rfind("==== ", 0) == 0) file = line.substr(5);
        if (file == "Prof.OUT" && line.find(ProfileLayerHeading) != std::string::npos)
            bottoms.push_back(
                rt::ParseReal(test::Tokens(line.substr(line.find(ProfileLayerHeading) +
                                                       std::string(ProfileLayerHeading).size()))[0])
                    .value_or(std::nan("")));
        if (file == "CompWC.OUT" && line.find(CentresHeading) != std::string::npos) {
            centres.emplace_back();
            for (const std::string& t : test::Tokens(line.substr(line.find(CentresHeading) + 13)))
                centres.back().push_back(rt::ParseReal(t).value_or(std::nan("")));
        }
    }
    for (size_t r = 0; r < centres.size(); ++r) {
        const std::vector<double>& c = centres[r];
        const std::string where = "CompWC.OUT run " + std::to_string(r + 1) + ", " + CentresHeading;
        for (size_t i = 0; i < c.size(); ++i)
            if (!(c[i] > (i == 0 ? 0.0 : c[i - 1])))
                return where + " compartment " + std::to_string(i + 1) + " at " + rt::FormatReal(c[i], 1, 2) +
                       " m lies not below the one above it";
        if (r < bottoms.size() && !c.empty() && !(c.back() < bottoms[r]))
            return where + " the deepest compartment at " + rt::FormatReal(c.back(), 1, 2) +
                   " m lies not above the bottom of the profile at " + rt::FormatReal(bottoms[r], 1, 2) +
                   " m";
    }
    return std::nullopt;
}

// A cutting harvests what grew since the one before: never less than nothing, of biomass or of yield.
Breach NoCuttingOfLessThanNothing(const SeasonFiles& f, const SeasonFacts&) {
    const auto& runs = f.Runs("Harvest.OUT");
    for (size_t r = 0; r < runs.size(); ++r)
        for (const Line& line : runs[r]) {
            if (line.values.size() < 10) continue; // the line of the season's start
            for (const auto& [column, what] :
                 {std::pair{HarvestOut::Biomass, "biomass"}, {HarvestOut::DryYield, "yield"}})
                if (line(1 + column) < -0.0005)
                    return Where("Harvest.OUT", r, line) + ": a cutting of " +
                           line.tokens[static_cast<size_t>(column)] + " ton/ha of " + what;
        }
    return std::nullopt;
}

struct Invariant {
    const char* name;
    std::function<Breach(const SeasonFiles&, const SeasonFacts&)> check;
};

const std::vector<Invariant>& Invariants() {
    static const std::vector<Invariant> all = {
        {"balances close", BalancesClose},
        {"values where values are due", ValuesWhereValuesAreDue},
        {"root zone salt within the profile's", RootZoneSaltWithinProfile},
        {"no canopy without roots", NoCanopyWithoutRoots},
        {"no roots deepen without canopy", NoRootsDeepenWithoutCanopy},
        {"an emerged crop in moist, fresh soil lives", EmergedCropLives},
        {"nothing grows after the cycle", NothingGrowsAfterTheCycle},
        {"canopy within CCx", CanopyWithinCCx},
        {"the crop's own cover within CCx", OwnCoverWithinCCx},
        {"no transpiration below nothing", NoNegativeTranspiration},
        {"runoff within the day's water", RunoffWithinTheDaysWater},
        {"transpiration among weeds within the crop's", TranspirationAmongWeedsWithinTheCrops},
        {"roots within Zmax", RootsWithinZmax},
        {"no compartment of 0 m", NoCompartmentOfNothing},
        {"no cutting of less than nothing", NoCuttingOfLessThanNothing},
    };
    return all;
}

// The first line where two runs of the same season wrote different files.
Breach SameFiles(const std::string& first, const std::string& second) {
    const std::vector<std::string> a = test::SplitLines(first);
    const std::vector<std::string> b = test::SplitLines(second);
    std::string file;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(no line)";
        const std::string y = i < b.size() ? b[i] : "(no line)";
        if (x.rfind("==== ", 0) == 0) file = x.substr(5);
        if (x != y) return file + ", first run: " + x + "\n  second run: " + y;
    }
    return std::nullopt;
}

// ---- The seasons ----------------------------------------------------------------------------------------

// One choice of an axis: what the season's name says of it and what it sets.
struct Choice {
    const char* label;
    std::function<void(reference::Season&)> set;
};

// The files the choices name beside the example's and the reference seasons' (reference::WriteTestOnlyFiles).
// Soils as the soil files hold them; crops, water tables and initial conditions through the program's
// writers.
void WriteSoil(const std::string& name, const char* description, int rew,
               const std::vector<std::string>& horizons) {
    std::vector<std::string> lines = {
        description,
        "        7.1                 : Selvanor Version (August 2023)",
        "       61                   : CN (Curve Number)",
        rt::FormatInt(rew, 9) + "                   : Readily evaporable water from top layer (mm)",
        rt::FormatInt(static_cast<long long>(horizons.size()), 9) +
            "                   : number of soil horizons",
        "       -9                   : variable no longer applicable",
        "  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           desc",
        "  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    ----------------------------"};
    lines.insert(lines.end(), horizons.begin(), horizons.end());
    runenv::WriteLines(DataPath + name, lines);
}

// A crop of the example changed as its editor allows.
void WriteCrop(const char* from, const std::string& name, const char* description,
               const std::function<void()>& edit) {
    ReadCropFile(DataPath + from);
    edit();
    CropDescription = description;
    WriteCropFile(DataPath + name);
}

void WriteGroundwater(const std::string& name, const char* description, int kind,
                      const std::vector<rep_GwtObservation>& observations, int depthCm = -9,
                      double ec = 0.0) {
    GroundWaterDescription = description;
    GroundWaterDepth = depthCm;
    GroundWaterEC = ec;
    SaveGroundWaterFile(DataPath + name, kind, 1, observations);
}

// A profile at one water content and salinity from the surface down.
void WriteInitialConditions(const std::string& name, const char* description, double wc, double ece) {
    SWCIniDescription = description;
    rep_IniSWC& p = Simulation.InitialProfile;
    p = rep_IniSWC();
    p.GivenAtDepths = true;
    p.ProfileAtFC = false;
    p.PointCount = 2;
    p.PointDepth[0] = 0.05;
    p.PointDepth[1] = 3.00;
    p.PointWaterContent[0] = p.PointWaterContent[1] = wc;
    p.PointECe[0] = p.PointECe[1] = ece;
    SaveInitialConditions(DataPath + name, -9, -9, -9);
}

// A field management of no practice but the one `edit` sets.
void WriteManagement(const std::string& name, const char* description,
                     const std::function<void(rep_FieldManagement&)>& edit) {
    SetFieldManagementToNone();
    ManagementDescription = description;
    edit(FieldManagement);
    SaveFieldManagement(DataPath + name);
}

// Layers of the profile at the ends of the editor: a dry top layer of saline soil over a saturated one.
void WriteLayersAtTheirEnds(const std::string& name) {
    SWCIniDescription = "a dry saline top layer over a saturated one";
    rep_IniSWC& p = Simulation.InitialProfile;
    p = rep_IniSWC();
    p.GivenAtDepths = false;
    p.ProfileAtFC = false;
    p.PointCount = 2;
    p.PointDepth[0] = 0.10; // thicknesses (m)
    p.PointDepth[1] = 0.50;
    p.PointWaterContent[0] = 0.0;
    p.PointWaterContent[1] = 50.0;
    p.PointECe[0] = 20.0;
    p.PointECe[1] = 0.0;
    SaveInitialConditions(DataPath + name, -9, -9, -9);
}

void WriteSweepFiles() {
    reference::WriteTestOnlyFiles();
    const std::string loam = "  50.0  30.0  10.0   500.0";
    const std::string cr = "     -0.453600  0.837340";
    WriteSoil("Hardpan.SOL", "0.40 m of loam over a hardpan roots hardly enter", 9,
              {"    0.40  " + loam + "        100         0" + cr + "   loam",
               "    1.60  " + loam + "         20         0" + cr + "   hardpan"});
    WriteSoil("OverRock.SOL", "0.15 m of loam over rock", 9,
              {"    0.15  " + loam + "        100         0" + cr + "   loam",
               "    1.00  " + loam + "          0         0" + cr + "   rock"});
    WriteSoil("Gravel.SOL", "gravelly loam", 9,
              {"    1.20  " + loam + "        100        60" + cr + "   gravelly loam"});
    WriteSoil("NoREW.SOL", "loam that holds no readily evaporable water", 0,
              {"    2.00  " + loam + "        100         0" + cr + "   loam"});
    WriteSoil("Layered.SOL", "sand over clay over loam", 6,
              {"    0.30    36.0  13.0   6.0  3000.0        100         0     -0.322700  3.716485   sand",
               "    0.50    55.0  48.0  35.0    35.0         70        10     -0.607800  0.730000   clay",
               "    1.20  " + loam + "        100        20" + cr + "   loam"});

    WriteCrop("Generic.CRO", "HIBuildUpMax.CRO", "harvest index built up from flowering to maturity",
              [] { Crop.HIBuildUpDays = Crop.DaysToMaturity - Crop.DaysToFloweringStart; });
    WriteCrop("Generic.CRO", "NoFlowering.CRO", "flowering of 0 days", [] { Crop.FloweringDays = 0; });
    WriteCrop("Generic.CRO", "HighHIo.CRO", "reference harvest index of 100 %", [] { Crop.HIo = 100; });
    WriteCrop("Generic.CRO", "NoPollination.CRO", "p-pol and the excess of potential fruits not applicable",
              [] {
                  Crop.PPollinationUpper = -9;
                  Crop.PotentialFruitExcess = -9;
              });
    WriteCrop("Generic.CRO", "Transplanted.CRO", "transplanted, its initial canopy close to its CCx", [] {
        Crop.PlantingMethod = PlantingTransplanted;
        Crop.CCx = 0.11;
        Crop.SeedlingCover = 54.0; // cm2: with 185 000 plants a hectare, a canopy of 10 %
    });

    WriteGroundwater("Deep.GWT", "a deep fresh water table", GwtConstant, {}, 350, 0.5);
    WriteGroundwater("Saline.GWT", "a saline water table at 1.2 m", GwtConstant, {}, 120, 6.0);
    // From below the profile to 0.4 m below the surface within four months, every year.
    WriteGroundwater("Rising.GWT", "a water table rising into the profile", GwtVariable,
                     {{1, 3.0, 1.0}, {60, 2.5, 1.0}, {120, 0.4, 1.5}, {240, 0.6, 1.5}, {365, 3.0, 1.0}});

    WriteCrop("Generic.CRO", "SteepKc.CRO", "the crop coefficient declining by 10 %/day",
              [] { Crop.KcAgeingDecline = 10.0; });
    WriteCrop("Generic.CRO", "Sparse.CRO", "a sparse crop: CCx 25 %", [] { Crop.CCx = 0.25; });

    WriteManagement("CN65.MAN", "the curve number raised by 65 %",
                    [](rep_FieldManagement& m) { m.CNChange = 65; });
    // The default shape factor of canopy expansion with weeds, as a file made for a dense crop holds it.
    WriteManagement("FertileWeeds.MAN", "weeds at 10 % of the cover on a fertile soil",
                    [](rep_FieldManagement& m) { m.WeedCoverClosure = 10; });
    WriteManagement("Basin.MAN", "a basin of 0.20 m bunds",
                    [](rep_FieldManagement& m) { m.BundHeight = 0.20; });
    WriteManagement("WholeWeeds.MAN", "weeds of 99 % at canopy closure, the whole field in mid-season",
                    [](rep_FieldManagement& m) {
                        m.WeedCoverClosure = 99;
                        m.WeedCoverChange = 1;
                    });

    WriteInitialConditions("DryStart.SW0", "a dry profile", 12.0, 0.0);
    WriteInitialConditions("SalineStart.SW0", "a moist saline profile", 28.0, 8.0);
    WriteInitialConditions("DeadlySalineStart.SW0", "a moist profile too saline for the crop", 28.0, 30.0);
    WriteLayersAtTheirEnds("LayersAtEnds.SW0");

    runenv::WriteLines(
        DataPath + "DripNoWetting.IRR",
        {"drip irrigation wetting none of the surface: back to FC at 30 % of RAW",
         "   7.1   : Selvanor Version (August 2023)", "   5     : Drip irrigation",
         "   0     : Percentage of soil surface wetted by irrigation",
         "   2     : Generate irrigation schedule", "   3     : Time criterion = allowable fraction of RAW",
         "   1     : Depth criterion = back to FC", "",
         "  From day    Depleted RAW (%)   Back to FC (+/- mm)       ECw (dS/m)", std::string(73, '='),
         "       1             30                   0                   0.0"});
}

// The axes of the sweep. A crop choice also sets what the crop needs: a forage stand runs three years
// with its cuttings, a crop whose period ends before its maturity ends 27 days short of it.
const std::vector<Choice>& Crops() {
    static const std::vector<Choice> all = {
        {"calendar crop", [](reference::Season& s) { s.crop = "Generic.CRO"; }},
        {"degree-day crop", [](reference::Season& s) { s.crop = "GenericGDD.CRO"; }},
        {"degree-day crop, period ending before maturity",
         [](reference::Season& s) {
             s.crop = "GenericGDD.CRO";
             s.daysShortOfMaturity = 27;
             s.toYearEnd = true;
         }},
        {"forage crop over 3 years",
         [](reference::Season& s) {
             s.crop = "Forage.CRO";
             s.management = "Cuttings.MAN";
             s.years = 3;
             s.sowingMonth = 4;
         }},
        {"forage crop over 3 years keeping the soil water",
         [](reference::Season& s) {
             s.crop = "Forage.CRO";
             s.management = "Cuttings.MAN";
             s.years = 3;
             s.sowingMonth = 4;
             s.keepSoilWater = true;
         }},
        {"HI build-up at its maximum", [](reference::Season& s) { s.crop = "HIBuildUpMax.CRO"; }},
        {"flowering of 0 days", [](reference::Season& s) { s.crop = "NoFlowering.CRO"; }},
        {"HIo 100 %", [](reference::Season& s) { s.crop = "HighHIo.CRO"; }},
        {"p-pol and excess -9", [](reference::Season& s) { s.crop = "NoPollination.CRO"; }},
        {"transplanted, initial canopy close to CCx",
         [](reference::Season& s) { s.crop = "Transplanted.CRO"; }},
        {"Kc decline of 10 %/day", [](reference::Season& s) { s.crop = "SteepKc.CRO"; }},
        {"sparse crop, CCx 25 %", [](reference::Season& s) { s.crop = "Sparse.CRO"; }},
    };
    return all;
}

const std::vector<Choice>& Soils() {
    static const std::vector<Choice> all = {
        {"deep loam", [](reference::Season& s) { s.soil = "DeepLoam.SOL"; }},
        {"silty clay loam", [](reference::Season& s) { s.soil = "SiltyClayLoam.SOL"; }},
        {"layered", [](reference::Season& s) { s.soil = "Layered.SOL"; }},
        {"restrictive horizon", [](reference::Season& s) { s.soil = "RestrictiveLoam.SOL"; }},
        {"hardpan", [](reference::Season& s) { s.soil = "Hardpan.SOL"; }},
        {"gravel", [](reference::Season& s) { s.soil = "Gravel.SOL"; }},
        {"0.15 m over rock", [](reference::Season& s) { s.soil = "OverRock.SOL"; }},
        {"REW 0", [](reference::Season& s) { s.soil = "NoREW.SOL"; }},
    };
    return all;
}

const std::vector<Choice>& WaterTables() {
    static const std::vector<Choice> all = {
        {"no water table", [](reference::Season& s) { s.groundwater = ""; }},
        {"deep water table", [](reference::Season& s) { s.groundwater = "Deep.GWT"; }},
        {"rising water table", [](reference::Season& s) { s.groundwater = "Rising.GWT"; }},
        {"saline water table", [](reference::Season& s) { s.groundwater = "Saline.GWT"; }},
        {"shallow water table of its years", [](reference::Season& s) { s.groundwater = "Shallow.GWT"; }},
    };
    return all;
}

const std::vector<Choice>& Irrigations() {
    static const std::vector<Choice> all = {
        {"rainfed", [](reference::Season& s) { s.irrigation = ""; }},
        {"schedule", [](reference::Season& s) { s.irrigation = "Sprinkler.IRR"; }},
        {"generated fresh", [](reference::Season& s) { s.irrigation = "FreshRules.IRR"; }},
        {"generated saline", [](reference::Season& s) { s.irrigation = "SalineRules.IRR"; }},
        {"drip wetting 0 %", [](reference::Season& s) { s.irrigation = "DripNoWetting.IRR"; }},
        {"net requirement", [](reference::Season& s) { s.irrigation = "NetRequirement.IRR"; }},
    };
    return all;
}

// Field management and initial conditions; a forage stand keeps its cuttings.
const std::vector<Choice>& FieldsAndStarts() {
    static const std::vector<Choice> all = {
        {"field capacity", [](reference::Season&) {}},
        {"dry start", [](reference::Season& s) { s.initialConditions = "DryStart.SW0"; }},
        {"saline start", [](reference::Season& s) { s.initialConditions = "SalineStart.SW0"; }},
        {"start too saline for the crop",
         [](reference::Season& s) { s.initialConditions = "DeadlySalineStart.SW0"; }},
        {"weeds (crops without cuttings)",
         [](reference::Season& s) {
             if (s.management[0] == '\0') s.management = "Weeds.MAN";
         }},
        {"weeds of the whole field in mid-season (crops without cuttings)",
         [](reference::Season& s) {
             if (s.management[0] == '\0') s.management = "WholeWeeds.MAN";
         }},
        {"weeds of 10 % on a fertile soil (crops without cuttings)",
         [](reference::Season& s) {
             if (s.management[0] == '\0') s.management = "FertileWeeds.MAN";
         }},
        {"bunds of 0.20 m (crops without cuttings)",
         [](reference::Season& s) {
             if (s.management[0] == '\0') s.management = "Basin.MAN";
         }},
        {"curve number +65 % (crops without cuttings)",
         [](reference::Season& s) {
             if (s.management[0] == '\0') s.management = "CN65.MAN";
         }},
        {"dry saline top layer over a saturated one",
         [](reference::Season& s) { s.initialConditions = "LayersAtEnds.SW0"; }},
        {"sown in August (single seasons)", [](reference::Season& s) {
             if (s.years == 1) s.sowingMonth = 8;
         }}};
    return all;
}

// The simulation period of a single season; a stand over years is simulated over its growing periods.
const std::vector<Choice>& Periods() {
    static const std::vector<Choice> all = {
        {"simulated over the cropping period", [](reference::Season&) {}},
        {"simulated on to the year end (single seasons)",
         [](reference::Season& s) {
             if (s.years == 1) s.toYearEnd = true;
         }},
        {"simulated from 3 months before sowing (single seasons)", [](reference::Season& s) {
             if (s.years == 1) s.daysBeforeSowing = 91;
         }}};
    return all;
}

// The weather of the example as its days, or as 10-day rain totals and means.
const std::vector<Choice>& Weathers() {
    static const std::vector<Choice> all = {
        {"daily weather", [](reference::Season& s) { s.climate = "Wageningen"; }},
        {"10-day weather", [](reference::Season& s) { s.climate = "Wageningen10"; }},
    };
    return all;
}

// A season of the sweep: what it is made of, readable, and its project's season.
struct SweepSeason {
    std::string name;
    reference::Season season;
};

// The seeded choice: each axis takes its values in a shuffled order, shuffled anew each time it has given
// them all, so that every value comes in about as often and meets ever other values of the other axes.
std::vector<SweepSeason> SweepSeasons(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    const std::vector<const std::vector<Choice>*> axes = {
        &Crops(), &Soils(), &WaterTables(), &Irrigations(), &FieldsAndStarts(), &Periods(), &Weathers()};
    std::vector<std::vector<size_t>> order(axes.size());
    std::vector<SweepSeason> seasons;
    for (int i = 0; i < count; ++i) {
        reference::Season s{.name = "Sweep",
                            .crop = "",
                            .soil = "",
                            .irrigation = "",
                            .groundwater = "",
                            .year = 1992 + static_cast<int>(random() % 5)};
        std::string name = "season " + std::to_string(i + 1) + " (" + std::to_string(s.year);
        for (size_t a = 0; a < axes.size(); ++a) {
            if (order[a].empty()) {
                for (size_t k = 0; k < axes[a]->size(); ++k)
                    order[a].push_back(k);
                // Fisher-Yates with the generator's raw numbers: the same order on every library.
                for (size_t k = order[a].size() - 1; k > 0; --k)
                    std::swap(order[a][k], order[a][random() % (k + 1)]);
            }
            const Choice& c = (*axes[a])[order[a].back()];
            order[a].pop_back();
            c.set(s);
            name += std::string(", ") + c.label;
        }
        seasons.push_back({name + ")", s});
    }
    return seasons;
}

SeasonFacts FactsOf(const reference::Season& s) {
    SeasonFacts facts;
    // Weeds add their cover to the crop's.
    const std::string management = s.management;
    if (management != "Weeds.MAN" && management != "WholeWeeds.MAN" && management != "FertileWeeds.MAN") {
        ReadCropFile(DataPath + s.crop);
        facts.canopyCeiling = 100.0 * Crop.CCx;
    }
    ReadCropFile(DataPath + s.crop);
    facts.ownCoverCeiling = 100.0 * Crop.CCx;
    facts.rootingCeiling = Crop.Zmax;
    return facts;
}

// Runs every run of the season's project and gives its output files; with `repeated`, also the files that
// REPEAT then writes.
std::string RunSeason(const reference::Season& s, std::string* repeated = nullptr) {
    LoadProjectForRunning(reference::WriteProjectOfSeason(s));
    SeasonRunner runner;
    bool ended = runenv::RunEveryRun(runner);
    const std::string outputs = reference::Outputs();
    if (repeated != nullptr && ended) {
        rep_StopPoint all;
        all.RunNrToGo = runner.RunCount();
        runner.Continue(all);
        ended = runner.RunState() == RunPhase::AllRunsEnded;
        runner.CloseOutputsForViewing();
        *repeated = reference::Outputs();
    }
    runner.Close(false);
    if (!ended) throw std::runtime_error("the runs did not all end");
    return outputs;
}

// The breaches of a season's files, each named by its invariant.
std::vector<std::string> Breaches(const SeasonFiles& files, const SeasonFacts& facts) {
    std::vector<std::string> breaches;
    for (const Invariant& inv : Invariants())
        if (const Breach b = inv.check(files, facts)) breaches.push_back(std::string(inv.name) + ": " + *b);
    return breaches;
}

// The sweep's seasons: seeded, so that a season keeps its number and can be run again alone
// (--gtest_filter='Sweep/SweptSeason.HoldsEveryInvariant/Season042').
constexpr int SweepSize = 100;
const std::vector<SweepSeason>& TheSweep() {
    static const std::vector<SweepSeason> all = SweepSeasons(SweepSize, 20261215);
    return all;
}

// The seasons share one program folder, written once: a season's project names the files it uses.
class SweptSeason : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        folder_ = new test::ProgramFolder;
        folder_->CopyResource("DATA");
        runenv::StartProgramIn(folder_->Root());
        WriteSweepFiles();
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override { runenv::StartProgramIn(folder_->Root()); }

    static test::ProgramFolder* folder_;
};

test::ProgramFolder* SweptSeason::folder_ = nullptr;

TEST_P(SweptSeason, HoldsEveryInvariant) {
    const SweepSeason& s = TheSweep()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(s.name);
    std::string first, repeated, second;
    try {
        first = RunSeason(s.season, &repeated);
        second = RunSeason(s.season);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    std::vector<std::string> breaches = Breaches(SeasonFiles(first), FactsOf(s.season));
    if (const Breach b = SameFiles(first, second))
        breaches.push_back("the same files from the same inputs: " + *b);
    if (const Breach b = SameFiles(first, repeated))
        breaches.push_back("REPEAT writes the same files: " + *b);
    for (const std::string& b : breaches)
        ADD_FAILURE() << b;
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweptSeason, testing::Range(0, SweepSize),
                         [](const testing::TestParamInfo<int>& info) {
                             const std::string n = std::to_string(info.param + 1);
                             return "Season" + std::string(3 - std::min<size_t>(n.size(), 3), '0') + n;
                         });

class SeasonSweep : public testing::Test {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        runenv::StartProgramIn(folder_.Root());
    }

    static std::string Run(const reference::Season& s) { return RunSeason(s); }

    test::ProgramFolder folder_;
};

// Sand over clay, irrigated with slightly saline water: the salt the water brings stays in the sand, whose
// water at saturation is less than the clay's. The root zone spanning both holds at most that salt.
TEST_F(SeasonSweep, ARootZoneOverHorizonsOfDifferentSaturationHoldsNoMoreSaltThanTheProfile) {
    WriteSweepFiles();
    reference::Season s{.name = "Sweep",
                        .crop = "GenericGDD.CRO",
                        .soil = "Layered.SOL",
                        .irrigation = "Sprinkler.IRR",
                        .groundwater = "",
                        .year = 1994};
    const SeasonFiles files(Run(s));
    ASSERT_FALSE(files.Runs("Salt.OUT").empty());
    const Breach b = RootZoneSaltWithinProfile(files, FactsOf(s));
    EXPECT_FALSE(b.has_value()) << *b;
}

// A week of July without evaporative demand, in a field with weeds: the days transpire nothing, and the
// crop among the weeds transpires nothing either, not what it transpired the day before.
TEST_F(SeasonSweep, OnDaysWithoutEToTheCropAmongWeedsTranspiresNothing) {
    WriteSweepFiles();
    std::vector<std::string> eto = test::SplitLines(folder_.Read("DATA/Wageningen.ETo"));
    constexpr size_t SeriesHeading = 8;
    for (int day = DateToDayNumber(10, 7, 1993); day <= DateToDayNumber(16, 7, 1993); ++day)
        eto[SeriesHeading + static_cast<size_t>(day - DateToDayNumber(1, 1, 1992))] = "       0.0";
    folder_.WriteLines("DATA/Calm.ETo", eto);
    for (const char* series : {".Tnx", ".PLU"})
        folder_.Write(std::string("DATA/Calm") + series,
                      folder_.Read(std::string("DATA/Wageningen") + series));
    SaveClimateFile(DataPath + "Calm.CLI", "Wageningen without evaporative demand on 10-16 July 1993",
                    "Calm.Tnx", "Calm.ETo", "Calm.PLU", "MaunaLoa.CO2");
    reference::Season s{.name = "Sweep",
                        .crop = "Generic.CRO",
                        .soil = "DeepLoam.SOL",
                        .irrigation = "",
                        .groundwater = "",
                        .year = 1993,
                        .management = "Weeds.MAN",
                        .climate = "Calm"};
    const std::string outputs = Run(s);
    // The calm days fall within the crop's cycle, with a canopy.
    EXPECT_NE(outputs.find("    12     7  1993    73"), std::string::npos);
    const Breach b = TranspirationAmongWeedsWithinTheCrops(SeasonFiles(outputs), FactsOf(s));
    EXPECT_FALSE(b.has_value()) << *b;
}

// Compartments of 0.05 m (the thickness General.PAR may give) cover 0.60 m, less than the 0.65 m a crop
// roots to: the twelve compartments are stretched to that depth, each with a thickness, so that the salt
// of a saline basin leaves the profile only with the water that carries it.
TEST_F(SeasonSweep, ThinCompartmentsStretchedToTheRootsHoldEachAThicknessAndTheSaltBalanceCloses) {
    std::vector<std::string> general = test::SplitLines(folder_.Read("SIMUL/General.PAR"));
    general[3] = "  0.05    : Default thickness (m) of a soil compartment";
    folder_.WriteLines("SIMUL/General.PAR", general);
    runenv::StartProgramIn(folder_.Root());
    ASSERT_EQ(ProgramSettings.DefaultCompartmentThickness, 0.05);
    WriteSweepFiles();
    WriteCrop("Generic.CRO", "Shallow.CRO", "roots to 0.65 m", [] { Crop.Zmax = 0.65; });
    reference::Season s{.name = "Sweep",
                        .crop = "Shallow.CRO",
                        .soil = "SiltyClayLoam.SOL",
                        .irrigation = "SalineRules.IRR",
                        .groundwater = "",
                        .year = 1996,
                        .management = "Basin.MAN",
                        .initialConditions = "SalineStart.SW0"};
    const SeasonFiles files(Run(s));
    for (const auto& check : {BalancesClose, NoCompartmentOfNothing}) {
        const Breach b = check(files, FactsOf(s));
        EXPECT_FALSE(b.has_value()) << *b;
    }
}

// A sparse crop (CCx 25 %) among 10 % weeds of the default shape factor, made for denser crops: the weeds
// widen the canopy of crop and weeds, but the crop's own share stays within its CCx, and the crop makes no
// more biomass than without weeds.
TEST_F(SeasonSweep, WeedsNeverRaiseASparseCropAboveItsOwnCCx) {
    WriteSweepFiles();
    reference::Season s{.name = "Sweep",
                        .crop = "Sparse.CRO",
                        .soil = "DeepLoam.SOL",
                        .irrigation = "",
                        .groundwater = "",
                        .year = 1993};
    const SeasonFiles clean(Run(s));
    s.management = "FertileWeeds.MAN";
    LoadFieldManagement(DataPath + s.management);
    ASSERT_EQ(FieldManagement.WeedShape, -0.01);
    const SeasonFiles weedy(Run(s));
    const Breach b = OwnCoverWithinCCx(weedy, FactsOf(s));
    EXPECT_FALSE(b.has_value()) << *b;
    double widest = 0.0;
    for (const Line& line : weedy.Runs("Crop.OUT").at(0))
        widest = std::max(widest, line(ColumnNr(CropOut::CC)));
    EXPECT_GT(widest, 25.5) << "the weeds widen the canopy of crop and weeds";
    const double biomass = weedy.Runs("Run.OUT").at(0).at(0)(1 + RunOut::Biomass);
    const double weedFree = clean.Runs("Run.OUT").at(0).at(0)(1 + RunOut::Biomass);
    ASSERT_GT(weedFree, 1.0);
    EXPECT_LE(biomass, weedFree) << "with weeds " << biomass << " t/ha, without " << weedFree << " t/ha";
}

// Weeds that decrease in mid-season leave the canopy that the weeds of canopy closure widened: of it the
// crop's own share stays within its CCx, on the generic crop and on sparse ones, whatever the weeds do; the
// weeds hold what the crop cannot fill.
TEST_F(SeasonSweep, WeedsThatDecreaseInMidSeasonLeaveTheCropWithinItsOwnCCx) {
    WriteSweepFiles();
    WriteCrop("Generic.CRO", "HalfCover.CRO", "a sparse crop: CCx 50 %", [] { Crop.CCx = 0.50; });
    struct Case {
        const char* crop;
        int cover, change; // %
    };
    const Case cases[] = {
        {"Generic.CRO", 30, -100},  {"Generic.CRO", 10, -100}, {"Generic.CRO", 50, -50},
        {"Sparse.CRO", 10, -20},    {"Sparse.CRO", 10, -50},   {"Sparse.CRO", 40, -100},
        {"HalfCover.CRO", 20, -50}, {"Generic.CRO", 30, 0},    {"Generic.CRO", 30, 50},
        {"Sparse.CRO", 10, 100},
    };
    for (const Case& c : cases) {
        const std::string name =
            "Weeds" + std::to_string(c.cover) + "_" + std::to_string(c.change + 100) + ".MAN";
        SCOPED_TRACE(std::string(c.crop) + ", weeds " + std::to_string(c.cover) + " % changing by " +
                     std::to_string(c.change) + " %");
        WriteManagement(name, "weeds of the case", [&c](rep_FieldManagement& m) {
            m.WeedCoverClosure = c.cover;
            m.WeedCoverChange = c.change;
        });
        reference::Season s{.name = "Sweep",
                            .crop = c.crop,
                            .soil = "DeepLoam.SOL",
                            .irrigation = "",
                            .groundwater = "",
                            .year = 1993,
                            .management = name.c_str()};
        const SeasonFiles files(Run(s));
        ReadCropFile(DataPath + c.crop);
        const SeasonFacts facts{.ownCoverCeiling = 100.0 * Crop.CCx};
        const Breach b = OwnCoverWithinCCx(files, facts);
        EXPECT_FALSE(b.has_value()) << *b;
        double widest = 0.0;
        for (const Line& line : files.Runs("Crop.OUT").at(0))
            widest = std::max(widest, line(ColumnNr(CropOut::CC)));
        EXPECT_GT(widest, facts.ownCoverCeiling + 0.5)
            << "the weeds do not widen the canopy: the case shows nothing";
    }
}

// 10-day rain on a basin, none of it effective: the rain goes below the roots, 2 mm a day at most through the
// metre of topsoil they fill, and the subsoil, which passes only 0.5 mm a day, sends part of it back to the
// root zone. The water balance closes every day.
TEST_F(SeasonSweep, TenDayRainBetweenBundsOverASlowSoilKeepsEveryMillimetre) {
    std::vector<std::string> rainfall = test::SplitLines(folder_.Read("SIMUL/Rainfall.PAR"));
    rainfall[1] = "   2   : Procedure for effective rainfall (percentage)";
    rainfall[2] =
        "   0   : Effective rainfall as a percentage of 10-day or monthly rainfall (IF Procedure = 2)";
    folder_.WriteLines("SIMUL/Rainfall.PAR", rainfall);
    runenv::StartProgramIn(folder_.Root());
    ASSERT_EQ(ProgramSettings.EffectiveRainMethod, 2);
    ASSERT_EQ(ProgramSettings.EffectiveRainPercent, 0);
    WriteSweepFiles();
    WriteSoil(
        "SlowTopsoil.SOL", "a metre of loam that lets 2 mm a day through over a slower subsoil", 9,
        {"    1.00      50.0  30.0  10.0     2.0        100         0     -0.453600  0.837340   topsoil",
         "    1.00      50.0  30.0  10.0     0.5        100         0     -0.453600  0.837340   subsoil"});
    reference::Season s{.name = "Sweep",
                        .crop = "Generic.CRO",
                        .soil = "SlowTopsoil.SOL",
                        .irrigation = "",
                        .groundwater = "",
                        .year = 1994,
                        .management = "Basin.MAN",
                        .climate = "Wageningen10"};
    const SeasonFiles files(Run(s));
    ASSERT_FALSE(files.Runs("Wabal.OUT").empty());
    const Breach b = BalancesClose(files, FactsOf(s));
    EXPECT_FALSE(b.has_value()) << *b;
}

// A sown forage crop that starts with 1.2 t/ha of biomass and germinates late in a dry spring keeps that
// biomass: its first cutting harvests what grew since, and no cutting harvests less than nothing.
TEST_F(SeasonSweep, AForageCropThatGerminatesLateKeepsItsInitialBiomass) {
    std::vector<std::string> crop = test::SplitLines(folder_.Read("SIMUL/Crop.PAR"));
    crop[6] = "  100       : Required soil water content in top soil for germination (% TAW)";
    folder_.WriteLines("SIMUL/Crop.PAR", crop);
    runenv::StartProgramIn(folder_.Root());
    ASSERT_EQ(ProgramSettings.GerminationSWC, 100);
    WriteSweepFiles();
    SWCIniDescription = "a dry profile and 1.2 t/ha of biomass";
    rep_IniSWC& p = Simulation.InitialProfile;
    p = rep_IniSWC();
    p.GivenAtDepths = true;
    p.ProfileAtFC = false;
    p.PointCount = 2;
    p.PointDepth[0] = 0.05;
    p.PointDepth[1] = 3.00;
    p.PointWaterContent[0] = p.PointWaterContent[1] = 12.0;
    SaveInitialConditions(DataPath + "DryWithBiomass.SW0", -9, 1.2, -9);
    reference::Season s = reference::Seasons[5];
    ASSERT_EQ(std::string(s.name), "ForageCuttings");
    s.name = "Sweep";
    s.years = 1;
    s.initialConditions = "DryWithBiomass.SW0";
    const SeasonFiles files(Run(s));
    const auto& days = files.Runs("Crop.OUT").at(0);
    ASSERT_FALSE(days.empty());
    EXPECT_NEAR(days.front()(ColumnNr(CropOut::Biomass)), 1.2, 0.0005);
    const auto germinated = std::find_if(days.begin(), days.end(), [](const Line& l) { return l(4) == 1; });
    ASSERT_NE(germinated, days.end());
    EXPECT_GT(germinated - days.begin(), 5) << "germination came late: " << germinated->Date();
    double least = 1e9;
    for (const Line& line : days)
        least = std::min(least, line(ColumnNr(CropOut::Biomass)));
    EXPECT_GE(least, 1.2 - 0.0005) << "the initial biomass was lost";
    ASSERT_GE(files.Runs("Harvest.OUT").size(), 1u);
    ASSERT_GE(files.Runs("Harvest.OUT")[0].size(), 2u) << "a cutting";
    const Breach b = NoCuttingOfLessThanNothing(files, FactsOf(s));
    EXPECT_FALSE(b.has_value()) << *b;
}

// A season stopped on `stopDay` and revised there in the mid-run update, its biomass set to `biomass`,
// and run on to its end: its output files.
std::string RunSeasonRevisingBiomass(const reference::Season& s, int stopDay, double biomass) {
    LoadProjectForRunning(reference::WriteProjectOfSeason(s));
    SeasonRunner runner;
    runner.Activate();
    rep_StopPoint stop;
    stop.Choice = StopChoice::Date;
    stop.StopDayNr = stopDay;
    runner.Continue(stop);
    rep_UpdatedConditions u;
    u.CC = 100.0 * CanopyCover;
    u.B = biomass;
    u.BUpdated = true;
    for (int i = 0; i < NrCompartments; ++i) {
        u.WaterContent.push_back(100.0 * SoilCompartments[i].WaterContent);
        u.CompartmentUpdated.push_back(false);
    }
    WriteUpdatedConditions(u);
    runner.SetUpdatePending(true);
    rep_StopPoint all;
    all.RunNrToGo = runner.RunCount();
    runner.Continue(all);
    const bool ended = runner.RunState() == RunPhase::AllRunsEnded;
    runner.CloseOutputsForViewing();
    const std::string outputs = reference::Outputs();
    runner.Close(false);
    if (!ended) throw std::runtime_error("the runs did not all end");
    return outputs;
}

// The biomass revised in the mid-run update takes the yield of that growth with it. After the cycle of a
// grain crop the season keeps the harvest index it had; on a forage crop revised to less than its two
// cuttings took, no later cutting harvests less than nothing and the season's yield stays within its
// biomass.
TEST_F(SeasonSweep, ARevisedBiomassTakesTheYieldOfItsGrowthWithIt) {
    WriteSweepFiles();
    reference::Season grain{.name = "Sweep",
                            .crop = "Generic.CRO",
                            .soil = "DeepLoam.SOL",
                            .irrigation = "",
                            .groundwater = "",
                            .year = 1992,
                            .toYearEnd = true};
    const SeasonFiles revised(RunSeasonRevisingBiomass(grain, DateToDayNumber(15, 10, 1992), 5.0));
    ASSERT_EQ(revised.Runs("Run.OUT").size(), 1u);
    const Line& season = revised.Runs("Run.OUT")[0].at(0);
    EXPECT_EQ(season.tokens[RunOut::Biomass], "5.000");
    const auto& days = revised.Runs("Crop.OUT").at(0);
    const auto stopDay =
        std::find_if(days.begin(), days.end(), [](const Line& l) { return l.Date() == "15/10/1992"; });
    ASSERT_NE(stopDay, days.end());
    const double HI = (*stopDay)(ColumnNr(CropOut::YDry)) / (*stopDay)(ColumnNr(CropOut::Biomass));
    ASSERT_GT(HI, 0.2);
    EXPECT_NEAR(season(1 + RunOut::YDry), 5.0 * HI, 0.002) << "a yield of " << season.tokens[RunOut::YDry];

    reference::Season forage = reference::Seasons[5];
    ASSERT_EQ(std::string(forage.name), "ForageCuttings");
    forage.name = "Sweep";
    const SeasonFiles cut(RunSeasonRevisingBiomass(forage, DateToDayNumber(1, 7, 1993), 1.0));
    ASSERT_GE(cut.Runs("Harvest.OUT").size(), 1u);
    ASSERT_GE(cut.Runs("Harvest.OUT")[0].size(), 4u) << "cuttings after the revision";
    for (const auto& check : {NoCuttingOfLessThanNothing, ValuesWhereValuesAreDue}) {
        const Breach b = check(cut, {});
        EXPECT_FALSE(b.has_value()) << *b;
    }
}

// ---- Each invariant refuses a small violation of its own ------------------------------------------------

// The gathered outputs with one field changed: in `file`, the line of day `date` ("20/6/1992") of run 1,
// column `column` (1-based) becomes `value`.
std::string Doctored(const std::string& outputs, const std::string& file, const std::string& date, int column,
                     const std::string& value) {
    std::string result;
    std::string current;
    bool done = false;
    for (const std::string& raw : test::SplitLines(outputs)) {
        std::string line = raw;
        if (raw.rfind("==== ", 0) == 0) current = raw.substr(5);
        const std::vector<std::string> tokens = test::Tokens(raw);
        // A date without a "/" names a heading line by its text.
        const bool dated = file == "Run.OUT" ? !tokens.empty() && tokens[0] == date
                           : date.find('/') == std::string::npos
                               ? raw.find(date) != std::string::npos
                               : tokens.size() > 3 && tokens[0] + "/" + tokens[1] + "/" + tokens[2] == date;
        if (!done && current == file && dated && static_cast<int>(tokens.size()) >= column) {
            size_t at = 0;
            for (int k = 0; k < column; ++k) {
                at = line.find_first_not_of(' ', at);
                if (k + 1 < column) at = line.find(' ', at);
            }
            const size_t end = std::min(line.find(' ', at), line.size());
            line = line.substr(0, at) + value + line.substr(end);
            done = true;
        }
        result += line + "\n";
    }
    if (!done) throw std::runtime_error("no line " + date + " in " + file);
    return result;
}

// The kept seasons' generic crops reach 80 % at most, and root to 1.00 m.
constexpr SeasonFacts GenericCrop{.canopyCeiling = 80.0, .ownCoverCeiling = 80.0, .rootingCeiling = 1.00};

// What is known of a kept season's crop: the generic crops', or nothing of the forage crop's.
SeasonFacts KeptFacts(const std::string& reference) {
    return reference == "ForageCuttings" ? SeasonFacts{} : GenericCrop;
}

struct Violation {
    const char* reference; // the kept season it is made in
    const char* invariant;
    const char* file;
    const char* date;
    int column;
    const char* value;
    const char* refusal; // what the breach says beside the file and day
    // The day before the violation's: it and the violation's day are written with no canopy left.
    const char* noCanopyLeftFrom = nullptr;
};

// The table of violations: a row for each invariant, each refused by its invariant alone.
const std::vector<Violation>& Violations() {
    static const std::vector<Violation> all = {
        {"Rainfed", "balances close", "Wabal.OUT", "20/6/1992", ColumnNr(WabalOut::WCTot), "399.9", "misses"},
        {"Rainfed", "balances close", "Salt.OUT", "20/6/1992", ColumnNr(SaltOut::SaltTot), "0.100", "misses"},
        {"Rainfed", "values where values are due", "Crop.OUT", "20/6/1992", ColumnNr(CropOut::Tr), "nan",
         "Tr is not a number"},
        {"Rainfed", "values where values are due", "Wabal.OUT", "20/6/1992", ColumnNr(WabalOut::Rain), "-9.0",
         "Rain holds the no-value mark"},
        {"Rainfed", "values where values are due", "Salt.OUT", "20/6/1992", ColumnNr(SaltOut::ECe), "-9.00",
         "ECe holds the no-value mark while the roots reach"},
        {"Rainfed", "values where values are due", "Prof.OUT", "20/6/1992", ColumnNr(ProfOut::Wr), "-9.9",
         "Wr holds the no-value mark while the roots reach"},
        {"Rainfed", "values where values are due", "Salt.OUT", "20/6/1992", ColumnNr(SaltOut::StSalt), "1000",
         "StSalt 1000 % lies outside 0 to 100 %"},
        {"Rainfed", "values where values are due", "Crop.OUT", "20/8/1992", ColumnNr(CropOut::HI), "104.6",
         "HI 104.6 % lies outside 0 to 100 %"},
        {"Rainfed", "values where values are due", "Crop.OUT", "20/8/1992", ColumnNr(CropOut::YDry), "99.000",
         "the dry yield exceeds the biomass"},
        {"Rainfed", "values where values are due", "Run.OUT", "1", ColumnNr(RunOut::Biomass), "-9.000",
         "Biomass holds the no-value mark"},
        {"Rainfed", "values where values are due", "Run.OUT", "1", ColumnNr(RunOut::HI), "104.6",
         "HI exceeds 100 %"},
        {"Rainfed", "root zone salt within the profile's", "Salt.OUT", "20/6/1992", ColumnNr(SaltOut::SaltZ),
         "0.100", "the root zone holds 0.100 ton/ha of salt, the profile 0.000"},
        {"Rainfed", "no canopy without roots", "Crop.OUT", "20/6/1992", ColumnNr(CropOut::Z), "0.00",
         "without roots"},
        {"Rainfed", "an emerged crop in moist, fresh soil lives", "Crop.OUT", "20/5/1992",
         ColumnNr(CropOut::CC), "0.0", "has died"},
        {"Rainfed", "canopy within CCx", "Crop.OUT", "20/7/1992", ColumnNr(CropOut::CC), "80.1",
         "a canopy of 80.1 % above the crop's CCx of 80.0 %"},
        {"Rainfed", "the crop's own cover within CCx", "Crop.OUT", "20/7/1992", ColumnNr(CropOut::CCw),
         "80.1", "the crop's own cover of 80.1 % above its CCx of 80.0 %"},
        {"Rainfed", "no roots deepen without canopy", "Crop.OUT", "21/6/1992", ColumnNr(CropOut::Z), "0.99",
         "m with no canopy left", "20/6/1992"},
        {"DegreeDaysCoolYear", "nothing grows after the cycle", "Crop.OUT", "1/12/1996",
         ColumnNr(CropOut::YDry), "9.999", "after the crop's cycle"},
        {"Rainfed", "no transpiration below nothing", "Crop.OUT", "20/6/1992", ColumnNr(CropOut::Trx),
         "-0.50", "-0.50 below nothing"},
        {"Rainfed", "no transpiration below nothing", "Wabal.OUT", "20/6/1992", ColumnNr(WabalOut::Trx),
         "-0.5", "-0.5 below nothing"},
        {"Rainfed", "runoff within the day's water", "Wabal.OUT", "20/6/1992", ColumnNr(WabalOut::RO), "99.9",
         "a runoff of 99.9 mm from"},
        {"Rainfed", "runoff within the day's water", "Wabal.OUT", "20/6/1992", ColumnNr(WabalOut::RO), "-1.0",
         "a runoff of -1.0 mm from"},
        {"Rainfed", "transpiration among weeds within the crop's", "Crop.OUT", "20/6/1992",
         ColumnNr(CropOut::TrW), "9.99", "TrW 9.99 mm above Tr"},
        {"Rainfed", "transpiration among weeds within the crop's", "Run.OUT", "1", 1 + RunOut::TrW, "999",
         "TrW 999 mm above Tr"},
        {"Rainfed", "roots within Zmax", "Crop.OUT", "20/6/1992", ColumnNr(CropOut::Z), "1.01",
         "roots at 1.01 m below the crop's Zmax of 1.00 m"},
        // The twelfth centre of 1.15 m moved up onto the eleventh, and down onto the profile's bottom.
        {"Rainfed", "no compartment of 0 m", "CompWC.OUT", CentresHeading, 15, "1.05",
         "compartment 12 at 1.05 m lies not below the one above it"},
        {"Rainfed", "no compartment of 0 m", "CompWC.OUT", CentresHeading, 15, "1.20",
         "the deepest compartment at 1.20 m lies not above the bottom of the profile at 1.20 m"},
        // The first cutting (Nr 1, on 10 May).
        {"ForageCuttings", "no cutting of less than nothing", "Harvest.OUT", "1/10/5",
         1 + HarvestOut::Biomass, "-1.888", "a cutting of -1.888 ton/ha of biomass"},
        {"ForageCuttings", "no cutting of less than nothing", "Harvest.OUT", "1/10/5",
         1 + HarvestOut::DryYield, "-1.593", "a cutting of -1.593 ton/ha of yield"},
    };
    return all;
}

// What makes a table of violations prove less than it seems: a row whose invariant is no invariant's name
// (it would be passed over), or an invariant that no row breaks.
std::vector<std::string> TableFaults(std::span<const Violation> rows) {
    std::vector<std::string> faults;
    std::set<std::string> broken;
    for (const Violation& v : rows) {
        const auto named = std::count_if(Invariants().begin(), Invariants().end(), [&](const Invariant& inv) {
            return std::string(inv.name) == v.invariant;
        });
        if (named != 1)
            faults.push_back(std::string("the row of ") + v.file + " " + v.date + " names " +
                             std::to_string(named) + " invariants: \"" + v.invariant + "\"");
        broken.insert(v.invariant);
    }
    for (const Invariant& inv : Invariants())
        if (broken.count(inv.name) == 0) faults.push_back(std::string("no row breaks \"") + inv.name + "\"");
    return faults;
}

TEST(SeasonSweepInvariants, TheTableOfViolationsBreaksEachInvariantByName) {
    const std::vector<std::string> faults = TableFaults(Violations());
    EXPECT_TRUE(faults.empty()) << faults.front();
    // A misspelt row, and an invariant left without a row, are told.
    std::vector<Violation> misspelt = Violations();
    misspelt.back().invariant = "runof within the day's water";
    const std::vector<std::string> told = TableFaults(misspelt);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("names 0 invariants: \"runof within the day's water\""), std::string::npos)
        << told[0];
    std::vector<Violation> without;
    for (const Violation& v : Violations())
        if (std::string(v.invariant) != "canopy within CCx") without.push_back(v);
    const std::vector<std::string> missing = TableFaults(without);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], "no row breaks \"canopy within CCx\"");
}

TEST(SeasonSweepInvariants, EachRefusesOneViolationOfItsOwnNamingTheDay) {
    ASSERT_TRUE(TableFaults(Violations()).empty());
    std::map<std::string, std::string> kept;
    for (const Violation& v : Violations())
        if (kept.count(v.reference) == 0) kept[v.reference] = reference::ReadReference(v.reference);
    // Each kept season holds every invariant as it is, so that a refusal below is the violation's.
    for (const auto& [name, outputs] : kept)
        for (const Invariant& inv : Invariants()) {
            const Breach b = inv.check(SeasonFiles(outputs), KeptFacts(name));
            EXPECT_FALSE(b.has_value()) << name << ", " << inv.name << ": " << *b;
        }
    for (const Violation& v : Violations()) {
        SCOPED_TRACE(std::string(v.file) + " " + v.date + " column " + std::to_string(v.column) + " = " +
                     v.value);
        std::string outputs = Doctored(kept[v.reference], v.file, v.date, v.column, v.value);
        if (v.noCanopyLeftFrom != nullptr)
            for (const char* date : {v.noCanopyLeftFrom, v.date})
                outputs = Doctored(outputs, v.file, date, StageColumn, "-9");
        const SeasonFiles doctored(outputs);
        const auto inv = std::find_if(Invariants().begin(), Invariants().end(),
                                      [&](const Invariant& i) { return std::string(i.name) == v.invariant; });
        ASSERT_NE(inv, Invariants().end());
        const Breach b = inv->check(doctored, KeptFacts(v.reference));
        ASSERT_TRUE(b.has_value()) << inv->name << " holds";
        const std::string where = std::string(v.file) == "Run.OUT" ? "Run.OUT run 1" : v.date;
        EXPECT_NE(b->find(where), std::string::npos) << *b;
        EXPECT_NE(b->find(v.refusal), std::string::npos) << *b;
    }
}

TEST(SeasonSweepInvariants, TwoRunsThatWroteOneNumberDifferentlyAreTold) {
    const std::string outputs = reference::ReadReference("Rainfed");
    EXPECT_FALSE(SameFiles(outputs, outputs).has_value());
    const Breach b =
        SameFiles(outputs, Doctored(outputs, "Crop.OUT", "20/6/1992", ColumnNr(CropOut::Biomass), "1.234"));
    ASSERT_TRUE(b.has_value());
    EXPECT_NE(b->find("Crop.OUT, first run:     20     6  1992"), std::string::npos) << *b;
    EXPECT_NE(b->find("1.234"), std::string::npos) << *b;
    EXPECT_TRUE(SameFiles(outputs, outputs + "one line more\n").has_value());
}

} // namespace

// A degree-day crop sown on a warm day into a top soil too dry for it (germination asks for the top soil at
// field capacity, and evaporation dries 0.50 m) germinates in a cold spell months later. The roots its
// sowing day grew along a steep curve go back with that day's degree-days, and the crop still roots to its
// Zmax and no deeper.
TEST_F(SeasonSweep, RootsOfACropThatGerminatesLateStayWithinZmax) {
    std::vector<std::string> crop = test::SplitLines(folder_.Read("SIMUL/Crop.PAR"));
    crop[3] = "  100       : Starting depth of root zone expansion curve (% of Zmin)";
    crop[6] = "  100       : Required soil water content in top soil for germination (% TAW)";
    folder_.WriteLines("SIMUL/Crop.PAR", crop);
    folder_.WriteLines(
        "SIMUL/Field.PAR",
        {"  50     : depth [cm] of soil profile affected by water extraction by soil evaporation"});
    runenv::StartProgramIn(folder_.Root());
    ASSERT_EQ(ProgramSettings.GerminationSWC, 100);
    ASSERT_EQ(ProgramSettings.EvapDepth, 50);
    WriteSweepFiles();
    WriteCrop("GenericGDD.CRO", "SteepRootsGDD.CRO", "roots to 2.06 m along a steep curve", [] {
        Crop.Zmax = 2.06;
        Crop.RootExpansionShape = 50;
    });
    reference::Season s{.name = "Sweep",
                        .crop = "SteepRootsGDD.CRO",
                        .soil = "DeepLoam.SOL",
                        .irrigation = "",
                        .groundwater = "",
                        .year = 1992,
                        .sowingMonth = 6,
                        .initialConditions = "DryStart.SW0"};
    const SeasonFiles files(Run(s));
    // The crop germinates on 29 August, its first day after the wait, with the roots it starts from.
    constexpr int DAP = 4;
    std::string firstDay = "none";
    for (const auto& lines : files.Runs("Crop.OUT"))
        for (const Line& line : lines)
            if (line(DAP) == 1)
                firstDay =
                    line.Date() + " at " + line.tokens[static_cast<size_t>(ColumnNr(CropOut::Z) - 1)] + " m";
    EXPECT_EQ(firstDay, "29/8/1992 at 0.30 m");
    const Breach b = RootsWithinZmax(files, FactsOf(s));
    EXPECT_FALSE(b.has_value()) << *b;
}

// The date of a day as the daily output files write it.
std::string DateAsWritten(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y);
}

// The last day every daily output file with days holds, or what differs between them.
std::string LastDayWritten(const SeasonFiles& files) {
    std::string last;
    for (const char* name : DailyOutputFileNames) {
        const auto& runs = files.Runs(name);
        if (runs.empty() || runs.back().empty()) continue; // Inet.OUT holds days only under a net requirement
        const std::string day = runs.back().back().Date();
        if (last.empty()) last = day;
        if (day != last) return std::string(name) + " ends on " + day + ", another file on " + last;
    }
    return last;
}

// A degree-day crop sown in June into a dry hardpan, that needs the whole TAW of its top soil to germinate,
// germinates on the last day of its period and so lengthens the run while the run runs. A click to the end
// of the run runs to the end of the lengthened run and closes it; a number of days or a date asked for
// beyond the old last day is run as asked.
TEST_F(SeasonSweep, AGerminationOnTheLastDayLengthensTheClickThatRunsToTheEnd) {
    std::vector<std::string> crop = test::SplitLines(folder_.Read("SIMUL/Crop.PAR"));
    crop[6] = "  100       : Required soil water content in top soil for germination (% TAW)";
    folder_.WriteLines("SIMUL/Crop.PAR", crop);
    runenv::StartProgramIn(folder_.Root());
    ASSERT_EQ(ProgramSettings.GerminationSWC, 100);
    WriteSweepFiles();
    const reference::Season s{.name = "Sweep",
                              .crop = "GenericGDD.CRO",
                              .soil = "Hardpan.SOL",
                              .irrigation = "",
                              .groundwater = "",
                              .year = 1996,
                              .sowingMonth = 6,
                              .initialConditions = "DryStart.SW0"};
    const std::string project = reference::WriteProjectOfSeason(s);
    LoadProjectForRunning(project);
    const int lastAsSown = Simulation.LastSimDay;
    ASSERT_EQ(DateAsWritten(lastAsSown), "27/10/1996");

    struct Case {
        const char* name;
        rep_StopPoint stop;
        int lastDay; // days after the old last day; 0: the end of the lengthened run
        RunPhase state;
    };
    rep_StopPoint toTheEnd, tenDays, aDate;
    tenDays.Choice = StopChoice::DayStep;
    tenDays.DayStep = 10;
    aDate.Choice = StopChoice::Date;
    aDate.StopDayNr = lastAsSown + 20;
    const Case cases[] = {
        {"to the end of the run", toTheEnd, 0, RunPhase::AllRunsEnded},
        {"10 days, 5 of them after the old last day", tenDays, 5, RunPhase::Running},
        {"a date 20 days after the old last day", aDate, 20, RunPhase::Running},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadProjectForRunning(project);
        SeasonRunner runner;
        runner.Activate();
        rep_StopPoint beforeTheEnd;
        beforeTheEnd.Choice = StopChoice::Date;
        beforeTheEnd.StopDayNr = lastAsSown - 5;
        runner.Continue(beforeTheEnd);
        ASSERT_EQ(runner.RunState(), RunPhase::Running);
        runner.Continue(c.stop);
        const int lastDay = Simulation.LastSimDay;
        ASSERT_GT(lastDay, lastAsSown + 20) << "the germination no longer lengthens the run";
        EXPECT_EQ(LastDayWritten(SeasonFiles(reference::Outputs())),
                  DateAsWritten(c.lastDay == 0 ? lastDay : lastAsSown + c.lastDay));
        EXPECT_EQ(runner.RunState(), c.state);
        EXPECT_EQ(SeasonFiles(reference::Outputs()).Runs("Run.OUT").size(), c.lastDay == 0 ? 1u : 0u);
        runner.Close(false);
    }
}
