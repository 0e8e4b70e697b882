#include "core/Groundwater.h"

#include "core/Compartments.h"
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "core/TableLines.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

std::string GroundwaterFileInUse() {
    return NamesNoFile(GroundWaterFile) ? ProgramPath + "GroundWater.Svn" : GroundWaterFileFull;
}

int HeldObservationDay(double Day, int FirstDayNr, int PreviousDay, const std::string& FileName, int Line) {
    // The interval of a day is searched for in the order of the table.
    const bool repeating = FirstDayNr < 366;
    const int day =
        HeldWholeValue(Day, repeating ? limits::ObservedGroundwaterDayOfYear : limits::ObservedGroundwaterDay,
                       FileName, Line);
    if (day < PreviousDay)
        throw rt::InOutError(FileName, Line,
                             "the days of the observations do not ascend: day " + std::to_string(day) +
                                 " follows day " + std::to_string(PreviousDay));
    return day;
}

GroundwaterFileRows ReadGroundwaterFile(const std::string& FileName) {
    GroundwaterFileRows file;
    rt::TextReader f(FileName);
    file.Description = f.ReadLine();
    f.SkipLine(); // version
    file.Kind = HeldValue(f, f.ReadInt(), limits::GroundwaterKindCode);
    if (file.Kind == 0) {
        HoldEndOfFormat(f);
        return file;
    }
    if (file.Kind == 2) {
        const int day = f.InRange(f.ReadInt(), 1, 31, "the day of the first observation");
        const int monthLine = f.LineNumber();
        const int month = f.ReadInt();
        const int year = HeldValue(f, f.ReadInt(), limits::FileYear);
        if (month < 1 || month > 12)
            throw rt::InOutError(FileName, monthLine,
                                 "the month of the first observation must lie between 1 and 12");
        file.FirstDayNr = DateToDayNumber(day, month, year);
    }
    const int head = f.LineNumber();
    PassTableHead(f, head, head + 3); // empty line, heading, ruler
    int lineNr = 0;
    for (std::string_view text; ReadTableRow(f, text, lineNr);) {
        const std::string_view line = text;
        HoldDayCell(line, 3, FileName, lineNr);
        const double missing = std::numeric_limits<double>::quiet_NaN();
        double d = missing, z = missing, ec = missing;
        try {
            rt::SplitLineIntoThreeValues(line, d, z, ec);
        } catch (const rt::ConvertError& e) {
            throw rt::InOutError(FileName, lineNr, rt::RefusedNumberText(e.Text()));
        }
        if (std::isnan(d) || std::isnan(z) || std::isnan(ec))
            throw rt::InOutError(FileName, lineNr, "an observation needs its day, depth and salinity");
        rt::HoldPiecesEnd(line, 3, FileName, lineNr);
        rt::RoundedInRange(100.0 * z, -MaxGroundwaterCm, MaxGroundwaterCm, FileName, lineNr,
                           "the depth (cm)");
        GroundwaterFileRows::Row row;
        if (file.Kind == 2) {
            row.Day = HeldObservationDay(d, file.FirstDayNr, file.Rows.empty() ? 0 : file.Rows.back().Day,
                                         FileName, lineNr);
            // A table above the surface would be taken for no table, and water of a negative salinity
            // takes salt out of the profile.
            row.Depth = HeldValue(z, limits::ObservedGroundwaterDepth, FileName, lineNr);
            row.ECw = HeldValue(ec, limits::ObservedGroundwaterECw, FileName, lineNr);
        } else {
            row.Depth = HeldValue(z, limits::GroundwaterDepth, FileName, lineNr);
            row.ECw = HeldValue(ec, limits::GroundwaterECw, FileName, lineNr);
        }
        file.Rows.push_back(row);
        // A constant table holds one row: a second one, where kind 2 was meant, would never be read.
        if (file.Kind == 1) {
            HoldEndOfFormat(f);
            break;
        }
    }
    // A table without observations would leave the run with values never read.
    if (file.Rows.empty())
        throw rt::InOutError(FileName, f.LineNumber(), "the groundwater table holds no observation");
    return file;
}

namespace {

// The observations of a variable table in day numbers and whole cm, as the run takes them.
GroundwaterTable TableOfRows(const GroundwaterFileRows& file) {
    GroundwaterTable table;
    table.Reference = file.FirstDayNr;
    for (const GroundwaterFileRows::Row& row : file.Rows)
        table.Observations.push_back(
            {row.Day + table.Reference - 1, static_cast<int>(rt::Round(100.0 * row.Depth)), row.ECw});
    return table;
}

} // namespace

GroundwaterTable ReadGroundwaterTable(const std::string& FileName) {
    return TableOfRows(ReadGroundwaterFile(FileName));
}

void GroundwaterIntervalOfDay(int D, const GroundwaterTable& Table, rep_GwtInterval& Interval) {
    using Observation = GroundwaterTable::Observation;
    const std::vector<Observation>& obs = Table.Observations;
    auto set = [&](const Observation& a, const Observation& b, int shift) {
        Interval = {a.Day + shift, b.Day + shift, a.Depth, b.Depth, a.EC, b.EC};
    };
    if (obs.size() == 1) {
        set(obs[0], obs[0], 0);
        Interval.Day1 = std::min(Simulation.FirstSimDay, D);
        Interval.Day2 = std::max(Simulation.LastSimDay, D);
        return;
    }

    // The day is read on the day of the table the run reads (a table that repeats: 29 February at 1 March,
    // less the half day below). A table linked to a year moves the interval found there back by the same
    // number of days.
    int d, m, y;
    DayNumberToDate(D, d, m, y);
    const DatedTable dated{Table.Reference, true};
    const bool linked = LinkedToAYear(dated);
    const int inTable = TableDayOfRunDay(DatingOfCurrentRun(), dated, D);
    int shift = D - inTable;

    const Observation& first = obs.front();
    const Observation& last = obs.back();
    if (linked) {
        if (inTable <= first.Day) {
            set(first, first, shift);
            Interval.Day1 = std::min(Simulation.FirstSimDay, D);
        } else if (inTable > last.Day) {
            set(last, last, shift);
            Interval.Day2 = std::max(Simulation.LastSimDay, D);
        } else {
            size_t k = 1;
            while (obs[k].Day < inTable)
                ++k;
            set(obs[k - 1], obs[k], shift);
        }
        return;
    }

    // One year that repeats, read in half days: 29 February, which 1901 lacks, lies half a day before
    // 1 March there, after an observation of 28 February and before one of 1 March, as in its own year.
    // Taken as 1 March itself, it would find the interval that starts on a first observation of 1 March,
    // one day after it. The day is taken within the 365 days from the first observation on, `years`
    // counting the years it was moved by.
    const bool leapDay = !linked && !WithoutYears(y) && m == 2 && d == 29;
    int at = 2 * inTable - (leapDay ? 1 : 0);
    int years = 0;
    while (at < 2 * first.Day) {
        at += 2 * 365;
        ++years;
    }
    while (at >= 2 * (first.Day + 365)) {
        at -= 2 * 365;
        --years;
    }
    // Each observation keeps its own day and month in its own year: the table's year of the day (1901
    // moved by `years`) is the simulated year, the table's year before or after it the simulated year
    // before or after, and the first observation of the next round lies in the year after its own. The
    // day itself then keeps its place among them, and the days between two observations are those of the
    // calendar, 29 February included. Moving the interval found in 1901 as a whole, or an observation by
    // 365 days, would hold an observation one day off its date wherever a 29 February lies between. The
    // calendar's day numbers start in 1901: the year before a day of 1901, any year, is one of 365 days.
    auto inYear = [&](const Observation& o, int later) {
        int od, om, oy;
        DayNumberToDate(o.Day, od, om, oy);
        const int year = y + (oy - 1901 - years) + later;
        if (year < 1901) return DateToDayNumber(od, om, 1901) - 365 * (1901 - year);
        return DateToDayNumber(od, om, year);
    };
    const bool wraps = at > 2 * last.Day;
    size_t k = 1;
    if (!wraps)
        while (2 * obs[k].Day < at)
            ++k;
    const Observation& a = wraps ? last : obs[k - 1];
    const Observation& b = wraps ? first : obs[k];
    Interval = {inYear(a, 0), inYear(b, wraps ? 1 : 0), a.Depth, b.Depth, a.EC, b.EC};
}

void GroundwaterValuesOfDay(int D, const rep_GwtInterval& Interval, int& DepthCm, double& EC) {
    DepthCm = Interval.Depth1;
    EC = Interval.EC1;
    if (Interval.Day2 == Interval.Day1) return;
    const long long product = static_cast<long long>(Interval.Depth2 - Interval.Depth1) * (D - Interval.Day1);
    DepthCm = static_cast<int>(rt::Round(static_cast<double>(product) / (Interval.Day2 - Interval.Day1))) +
              Interval.Depth1;
    EC = (Interval.EC2 - Interval.EC1) * (D - Interval.Day1) / (Interval.Day2 - Interval.Day1) + Interval.EC1;
}

void GetGwtForDay(const std::string& FileName, int DayNr, int& DepthCm, double& EC) {
    const GroundwaterOfFile g = GroundwaterOfFileOnDay(FileName, DayNr);
    GroundWaterDescription = g.Description;
    ProgramSettings.GroundwaterConstant = g.Constant;
    DepthCm = g.DepthCm;
    EC = g.EC;
}

GroundwaterOfFile GroundwaterOfFileOnDay(const std::string& FileName, int DayNr) {
    GroundwaterOfFile g;
    const GroundwaterFileRows file = ReadGroundwaterFile(FileName);
    g.Description = file.Description;
    if (file.Kind == 0) return g;
    if (file.Kind == 2) {
        g.Constant = false;
        rep_GwtInterval interval;
        GroundwaterIntervalOfDay(DayNr, TableOfRows(file), interval);
        GroundwaterValuesOfDay(DayNr, interval, g.DepthCm, g.EC);
        return g;
    }
    g.DepthCm = static_cast<int>(rt::Round(100.0 * file.Rows.front().Depth));
    g.EC = file.Rows.front().ECw;
    return g;
}

double CapillaryZoneHeight(double FC) {
    if (FC <= 10) return 1.0;
    if (FC >= 30) return 2.0;
    return std::pow(10.0, (FC - 10) * 0.3 / 20 + 2) / 100;
}

void AdjustFCToGroundwater(std::array<rep_Compartment, MaxCompartments>& Compartments, double Depth) {
    int count = std::clamp(NrCompartments, 0, MaxCompartments);
    double Z = 0;
    for (int i = 0; i < count; ++i)
        Z += Compartments[i].Thickness;
    bool inZone = Depth >= 0;
    double bottom = Z;
    for (int i = count - 1; i >= 0; --i) {
        rep_Compartment& comp = Compartments[i];
        const rep_SoilHorizon& h = SoilHorizons[std::clamp(comp.HorizonNr, 1, MaxHorizons) - 1];
        double Zi = bottom - comp.Thickness / 2;
        bottom -= comp.Thickness;
        double H = CapillaryZoneHeight(h.FC);
        if (inZone && Depth - Zi < H) {
            if (h.FC >= h.SAT)
                comp.FCAdjusted = h.FC;
            else if (Zi >= Depth)
                comp.FCAdjusted = h.SAT;
            else {
                double x = Zi - (Depth - H);
                comp.FCAdjusted = h.FC + (h.SAT - h.FC) * x * x / (H * H);
            }
        } else {
            inZone = false; // the capillary zone ends here; everything above keeps its field capacity
            comp.FCAdjusted = h.FC;
        }
    }
}

void GroundwaterWithinCompartments(const std::array<rep_Compartment, MaxCompartments>& Compartments,
                                   bool& WaterTableInProfile, double Zgw) {
    WaterTableInProfile = false;
    if (Zgw < 0.0) return;
    double bottom = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        bottom += Compartments[i].Thickness;
        // Depths are sums of thicknesses in binary: a middle exactly at the table must not be missed by
        // the last bit (6 x 0.20 m puts the sixth middle at 1.0999...).
        if (bottom - Compartments[i].Thickness / 2.0 >= Zgw - 1e-9) {
            WaterTableInProfile = true;
            return;
        }
    }
}

double CapillaryRiseAtDepth(double a, double b, double Ksat, double z, double Zgw) {
    if (Ksat <= 0.0 || Zgw <= 0.0 || Zgw - z >= 4.0) return 0.0;
    if (z >= Zgw) return 99.0;
    // Without a slope (a = 0) the soil has no defined capillary-rise relation: no rise.
    if (a == 0.0) return 0.0;
    return std::min(std::exp((std::log(Zgw - z) - b) / a), 99.0);
}

void InterpolateGroundwaterValues(int Day, int Day1, int Day2, double Depth1, double EC1, double Depth2,
                                  double EC2, int& DepthCm, double& EC) {
    const double f = (Day2 != Day1) ? static_cast<double>(Day - Day1) / (Day2 - Day1) : 0.0;
    DepthCm = static_cast<int>(rt::Round(100.0 * (Depth1 + (Depth2 - Depth1) * f)));
    EC = EC1 + (EC2 - EC1) * f;
}

void FitProfileToGroundwater() {
    AdjustFCToGroundwater(SoilCompartments, GroundWaterDepth / 100.0);
    // A single run keeps the soil water by KEEP, a run of a project by naming no initial conditions but
    // the previous run's.
    const bool kept = !Simulation.ResetProfileAtStart || SWCIniFile == KeepSWCName;
    if (!Simulation.InitialProfile.ProfileAtFC) return;
    if (!kept)
        SetSoilWaterToFieldCapacity();
    else if (SWCIniFile != KeepSWCName)
        // KEEP keeps the last run's soil water; the profile without initial conditions is still the one
        // the files give, over the new table.
        DescribeProfileAtFieldCapacity();
}

void TakeGroundwaterFile() {
    if (FileInUse(GroundWaterFile)) {
        GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
    } else {
        GroundWaterDescription = LangText("no shallow groundwater table", "pas de nappe peu profonde");
        GroundWaterDepth = -9;
        GroundWaterEC = -9.0;
        ProgramSettings.GroundwaterConstant = true;
    }
    FitProfileToGroundwater();
}

void FitProfileToGroundwaterOfFirstDay() {
    if (ProgramSettings.GroundwaterConstant) return;
    // The table of the new first day is read from the file as it is now: one changed on disk since it was
    // read is taken whole by the step of choosing it again, so that the state and what the program knows
    // of the file are the disk's; one gone is refused, naming it.
    switch (FileInUseOnDisk(GroundWaterFile, GroundWaterFileFull)) {
    case FileOnDisk::Gone:
        RaiseFileGone(GroundWaterFileFull);
    case FileOnDisk::Changed:
        TakeGroundwaterFile(GroundWaterFile, GroundWaterFileFull);
        return;
    case FileOnDisk::AsRead:
        break;
    }
    GetGwtForDay(GroundwaterFileInUse(), Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
    FitProfileToGroundwater();
}
