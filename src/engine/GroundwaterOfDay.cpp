#include "engine/GroundwaterOfDay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Groundwater.h"
#include "core/TempProcessing.h"
#include "engine/ClimateWorkFiles.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

using Observation = GroundwaterTable::Observation;

// All observations of a groundwater file and the day number of its first day of observations.
std::vector<Observation> LoadObservations(const std::string& fileName, int& reference) {
    rt::TextReader f(fileName);
    f.SkipLines(3); // description, version, kind of table
    const int day = f.InRange(f.ReadInt(), 1, 31, "the day of the first observation");
    const int monthLine = f.LineNumber();
    const int month = f.ReadInt();
    const int year = f.InRange(f.ReadInt(), MinFileYear, MaxFileYear, "the year of the first observation");
    if (month < 1 || month > 12)
        throw rt::InOutError(fileName, monthLine,
                             "the month of the first observation must lie between 1 and 12");
    reference = DateToDayNumber(day, month, year);
    f.SkipLines(3); // empty line, heading, ruler

    std::vector<Observation> observations;
    while (!f.Eof()) {
        const int lineNr = f.LineNumber();
        const std::string line = f.ReadLine();
        if (rt::Trim(line).empty()) continue;
        const double missing = std::numeric_limits<double>::quiet_NaN();
        double d = missing, z = missing, ec = missing;
        try {
            rt::SplitLineIntoThreeValues(line, d, z, ec);
        } catch (const rt::ConvertError& e) {
            throw rt::InOutError(fileName, lineNr, rt::RefusedNumberText(e.Text()));
        }
        if (std::isnan(d) || std::isnan(z) || std::isnan(ec))
            throw rt::InOutError(fileName, lineNr, "an observation needs its day, depth and salinity");
        const int day = rt::WholeInRange(d, -MaxDayNumber, MaxDayNumber, fileName, lineNr, "the day");
        const int depth = rt::WholeInRange(100.0 * z, -MaxGroundwaterCm, MaxGroundwaterCm, fileName, lineNr,
                                           "the depth (cm)");
        observations.push_back({day + reference - 1, depth, ec});
    }
    // A variable table without observations would leave the interval with values never read.
    if (observations.empty()) throw rt::InOutError(fileName, 0, "the groundwater table holds no observation");
    return observations;
}

// The same day and month in year Y (a table of one year that repeats every year).
Observation InYear(Observation o, int Y) {
    if (Y == 1901) return o;
    int d, m, y;
    DayNumberToDate(o.Day, d, m, y);
    o.Day = DateToDayNumber(d, m, Y);
    return o;
}

void SetFirst(rep_GwtInterval& interval, const Observation& o) {
    interval.Day1 = o.Day;
    interval.Depth1 = o.Depth;
    interval.EC1 = o.EC;
}

void SetSecond(rep_GwtInterval& interval, const Observation& o) {
    interval.Day2 = o.Day;
    interval.Depth2 = o.Depth;
    interval.EC2 = o.EC;
}

} // namespace

std::string GroundwaterFileInUse() {
    return NamesNoFile(GroundWaterFile) ? ProgramPath + "GroundWater.Svn" : GroundWaterFileFull;
}

GroundwaterTable LoadGroundwaterTable() {
    GroundwaterTable table;
    table.Observations = LoadObservations(GroundwaterFileInUse(), table.Reference);
    return table;
}

void ReadGroundwaterOfDay(int D, rep_GwtInterval& Interval) {
    GroundwaterIntervalOfDay(D, LoadGroundwaterTable(), Interval);
}

void GroundwaterIntervalOfDay(int D, const GroundwaterTable& Table, rep_GwtInterval& Interval) {
    const int R = Table.Reference;
    const std::vector<Observation>& obs = Table.Observations;
    const size_t n = obs.size();

    if (n == 1) {
        // One observation: a constant table over the whole simulation period.
        SetSecond(Interval, obs[0]);
        SetFirst(Interval, obs[0]);
        Interval.Day1 = Simulation.FirstSimDay;
        Interval.Day2 = Simulation.LastSimDay;
        return;
    }

    if (R > 365) {
        // Observations linked to years.
        if (obs[0].Day > D) {
            SetFirst(Interval, obs[0]);
            Interval.Day1 = Simulation.FirstSimDay;
            SetSecond(Interval, obs[0]);
            return;
        }
        for (size_t k = 0;; ++k) {
            if (k + 1 >= n) {
                // Past the last observation: it holds to the end of the simulation period.
                SetFirst(Interval, obs[n - 1]);
                SetSecond(Interval, obs[n - 1]);
                Interval.Day2 = Simulation.LastSimDay;
                return;
            }
            SetFirst(Interval, obs[k]);
            SetSecond(Interval, obs[k + 1]);
            if (obs[k + 1].Day > D) return;
        }
    }

    // A table of one year (1901) that repeats: every observation is placed in the year of D.
    int d, m, Y;
    DayNumberToDate(D, d, m, Y);
    const Observation first = InYear(obs[0], Y);
    if (first.Day <= D) {
        for (size_t k = 0;; ++k) {
            if (k + 1 >= n) {
                // Past the year's last observation: towards the first one of the next year.
                SetFirst(Interval, InYear(obs[n - 1], Y));
                Observation next = first;
                next.Day += 365;
                SetSecond(Interval, next);
                return;
            }
            SetFirst(Interval, InYear(obs[k], Y));
            const Observation following = InYear(obs[k + 1], Y);
            SetSecond(Interval, following);
            if (following.Day > D) return;
        }
    }
    // Before the year's first observation: from the last observation of the previous year.
    Observation previous = InYear(obs[n - 1], Y);
    previous.Day -= 365;
    SetFirst(Interval, previous);
    SetSecond(Interval, first);
}

void InterpolateGroundwater(int D, const rep_GwtInterval& Interval, int& Depth, double& EC) {
    const int before = Depth;
    int depth = Interval.Depth1;
    double ec = Interval.EC1;
    if (Interval.Day2 != Interval.Day1) {
        const long long product =
            static_cast<long long>(Interval.Depth2 - Interval.Depth1) * (D - Interval.Day1);
        depth = static_cast<int>(rt::Round(static_cast<double>(product) / (Interval.Day2 - Interval.Day1))) +
                Interval.Depth1;
        ec = (Interval.EC2 - Interval.EC1) * (D - Interval.Day1) / (Interval.Day2 - Interval.Day1) +
             Interval.EC1;
    }
    Depth = depth;
    EC = ec;
    if (depth != before) AdjustFCToGroundwater(SoilCompartments, depth / 100.0);
}

void SaturateBelowWaterTable() {
    if (GroundWaterDepth < 0) return; // no table
    const double Zgw = GroundWaterDepth / 100.0;
    const int count = std::clamp(NrCompartments, 0, MaxCompartments);
    double depth = 0.0;
    for (int i = 0; i < count; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        depth += c.Thickness;
        if (Zgw <= depth - c.Thickness / 2.0) {
            c.WaterContent = SoilHorizons[std::clamp(c.HorizonNr, 1, MaxHorizons) - 1].SAT / 100.0;
            SetCompartmentSalinity(c, GroundWaterEC);
        }
    }
}

std::string GroundwaterDepthText() {
    return rt::Trim(rt::FormatReal(GroundWaterDepth / 100.0, 5, 2));
}

std::string GroundwaterECText() {
    return rt::Trim(rt::FormatReal(GroundWaterEC, 6, 2));
}
