#include "ReferenceSeasons.h"
#include "support/TextHelpers.h"

#include "RunEnvironment.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "engine/OutputFiles.h"
#include "project/ProjectLoading.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace reference {

namespace {

// A number as the file wrote it, and the unit of its last decimal.
bool Number(const std::string& token, double& value, double& unit) {
    const std::optional<double> v = rt::ParseReal(token);
    if (!v) return false;
    value = *v;
    const size_t dot = token.find('.');
    unit = dot == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(token.size() - dot - 1));
    return true;
}

} // namespace

void WriteTestOnlyFiles() {
    const std::pair<const char*, const char*> files[] = {
        {"RestrictiveLoam.SOL", R"(loam over a compacted subsoil: below 0.40 m roots deepen at half pace
        7.1                 : Selvanor Version (August 2023)
       61                   : CN (Curve Number)
        9                   : Readily evaporable water from top layer (mm)
        2                   : number of soil horizons
       -9                   : variable no longer applicable
  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           desc
  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    ----------------------------
    0.40    50.0  30.0  10.0   500.0        100         0     -0.453600  0.837340           topsoil
    1.60    50.0  30.0  10.0   500.0         50         0     -0.453600  0.837340   compacted subsoil
)"},
        {"FreshRules.IRR", R"(generated irrigation with fresh water: back to FC at 30 % of RAW
   7.1   : Selvanor Version (August 2023)
   1     : Sprinkler irrigation
 100     : Percentage of soil surface wetted by irrigation
   2     : Generate irrigation schedule
   3     : Time criterion = allowable fraction of RAW
   1     : Depth criterion = back to FC

  From day    Depleted RAW (%)   Back to FC (+/- mm)       ECw (dS/m)
=========================================================================
       1             30                   0                   0.0
)"},
    };
    for (const auto& [name, text] : files) {
        std::ofstream out(DataPath + name, std::ios::binary);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + DataPath + name);
    }
}

std::string WriteSeasonProject(const Season& s) {
    WriteTestOnlyFiles();
    const int sowing = DateToDayNumber(1, 5, s.year);
    const std::string project = DataPath + s.name + ".PRO";
    auto write = [&](int last) {
        runenv::Run r = runenv::DefaultRun(DataPath, 1, sowing, last, sowing, last);
        r.files[EntryClimate] = {"Wageningen.CLI", DataPath};
        r.files[EntryTemperature] = {"Wageningen.Tnx", DataPath};
        r.files[EntryETo] = {"Wageningen.ETo", DataPath};
        r.files[EntryRain] = {"Wageningen.PLU", DataPath};
        r.files[EntryCrop] = {s.crop, DataPath};
        r.files[EntrySoil] = {s.soil, DataPath};
        if (s.irrigation[0] != '\0') r.files[EntryIrrigation] = {s.irrigation, DataPath};
        if (s.groundwater[0] != '\0') r.files[EntryGroundwater] = {s.groundwater, DataPath};
        runenv::WriteProject(project, std::string("Reference season ") + s.name, {r});
    };
    // The cropping period ends at the crop's maturity in this year's weather.
    write(sowing + 120);
    LoadProjectForRunning(project);
    int maturity = 0;
    std::string text;
    ComputeMaturityDay(sowing, maturity, text);
    write(maturity);
    return project;
}

std::string Outputs() {
    std::vector<std::string> names(std::begin(DailyOutputFileNames), std::end(DailyOutputFileNames));
    names.push_back("Harvest.OUT");
    names.push_back("Run.OUT");
    std::string all;
    for (const std::string& n : names) {
        all += "==== " + n + "\n";
        const std::vector<std::string> lines = test::SplitLines(rt::ReadWholeFile(SimulPath + n));
        for (size_t i = 1; i < lines.size(); ++i)
            all += lines[i] + "\n";
    }
    return all;
}

std::string Compare(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> e = test::SplitLines(expected);
    const std::vector<std::string> a = test::SplitLines(actual);
    if (e.size() != a.size())
        return "line count " + std::to_string(a.size()) + " instead of " + std::to_string(e.size());
    for (size_t i = 0; i < e.size(); ++i) {
        const std::vector<std::string> te = test::Tokens(e[i]);
        const std::vector<std::string> ta = test::Tokens(a[i]);
        const std::string where =
            "line " + std::to_string(i + 1) + ":\n  expected: " + e[i] + "\n  actual:   " + a[i];
        if (te.size() != ta.size()) return where;
        for (size_t k = 0; k < te.size(); ++k) {
            double ve = 0, ue = 0, va = 0, ua = 0;
            if (Number(te[k], ve, ue) && Number(ta[k], va, ua)) {
                if (std::abs(ve - va) > std::max(ue, ua) * 1.0001) return where;
            } else if (te[k] != ta[k]) {
                return where;
            }
        }
    }
    return {};
}

bool Regenerate() {
    const char* v = std::getenv("SELVANOR_REGENERATE_GOLDEN");
    return v != nullptr && std::string(v) == "1";
}

std::string ReferenceFile(const std::string& name) {
    return std::string(SELVANOR_TESTS_DIR) + "/engine/golden/" + name + ".txt";
}

std::string ReadReference(const std::string& name) {
    const std::string file = ReferenceFile(name);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("no reference season " + file + " (SELVANOR_REGENERATE_GOLDEN=1 writes it)");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace reference
