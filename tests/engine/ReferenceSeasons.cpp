/*
 * Builds the input files and project files of simulated crop seasons, gathers the output files of
 * a run into one text and compares that text with a stored one. The file writers fill shared
 * globals such as Crop, FieldManagement and IrrigationMode and then save them, so each fills its
 * globals before saving. A season's project is written after the soil, weather and management
 * files it names, because a single-year project is loaded once on the way to find the maturity
 * day. After a run, Outputs collects the results, ReadReference fetches the expected text and
 * Compare reports the first difference.
 */
#include "ReferenceSeasons.h"
#include "support/TextHelpers.h"

#include "RunEnvironment.h"
#include "climate/ClimateSeriesFiles.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "crop_annual/CropCreation.h"
#include "engine/OutputFiles.h"
#include "management/CuttingsFile.h"
#include "management/IrrigationFile.h"
#include "project_files/ProjectLoading.h"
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
    // When the token is not a number, value and unit keep what the caller put in them.
    const std::optional<double> v = rt::ParseReal(token);
    if (!v) return false;
    value = *v;
    const size_t dot = token.find('.');
    // The digits after the point give the unit: "12.34" has 5 characters with the point at index
    // 2, so 5 - 2 - 1 = 2 decimals and a unit of 0.01. A whole number such as "7" has unit 1.
    unit = dot == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(token.size() - dot - 1));
    return true;
}

// A forage crop as the crop creation makes one (sown, C3, growing from 1 April to 31 October each year) and
// its field management: cut every 40 days of the growth cycle, 30 % canopy left after a cut.
void WriteForageFiles() {
    // The crop read here lands in the global Crop, which NewCropDefaults takes below as its
    // starting point.
    ReadCropFile(DataPath + "Generic.CRO");
    NewCropChoices s;
    s.Kind = CropKindForage;
    s.Planting = PlantingSown;
    s.FirstDay = DateToDayNumber(1, 4, 1993);
    // Both end days count, hence the + 1: 1 April to 31 October is 214 days.
    s.Length = DateToDayNumber(31, 10, 1993) - s.FirstDay + 1;
    SplitCycleLength(s);
    DeriveCreationStages(s);
    SetDormancyCalendar(s, false);
    // These dates are set after SetDormancyCalendar so that they stand in the calendar whatever it
    // put there. With no years to add, the end falls in the same year as the restart.
    s.Calendar.RestartDay = 1;
    s.Calendar.RestartMonth = 4;
    s.Calendar.EndDay = 31;
    s.Calendar.EndMonth = 10;
    s.Calendar.EndYearsToAdd = 0;
    Crop = NewCropDefaults(Crop, s, true);
    CropDescription = "a forage crop growing from 1 April to 31 October";
    WriteCropFile(DataPath + "Forage.CRO");
    // The calendar is appended to the file that WriteCropFile has just made, so the two calls
    // cannot change places.
    AppendPerennialCalendar(DataPath + "Forage.CRO", s.Calendar);

    SetFieldManagementToNone();
    ManagementDescription = "cut every 40 days";
    FieldManagement.CuttingsOn = true;
    FieldManagement.CuttingsGenerated = true;
    FieldManagement.CuttingCriterion = 1;
    SaveFieldManagement(DataPath + "Cuttings.MAN");
    // The list has a single row: from day 1 on, with the value 40 as the interval in days.
    AppendCuttingsList(DataPath + "Cuttings.MAN", {}, {{.FromDay = 1, .Value = 40.0}});
}

// A field with weeds and soil fertility stress, and the net irrigation requirement.
void WriteFieldFiles() {
    // FieldManagement is global and WriteForageFiles leaves it with cuttings switched on, so it is
    // reset before the weeds and fertility stress are filled in.
    SetFieldManagementToNone();
    ManagementDescription = "weeds at 30 % of the cover, moderate soil fertility stress";
    FieldManagement.FertilityStress = 20;
    FieldManagement.WeedCoverClosure = 30;
    FieldManagement.WeedCoverChange = 10;
    FieldManagement.WeedShape = -1.5;
    SaveFieldManagement(DataPath + "Weeds.MAN");

    IrrigationMode = 3;
    IrrigationDescription = "net irrigation requirement: 50 % of RAW";
    rep_IrriEditorSettings edits;
    edits.AllowableDepletion = 50;
    SaveIrrigationFile(DataPath + "NetRequirement.IRR", edits, {}, {});
}

// The example's daily weather of 1992-1999 as 10-day series: ETo and temperatures the mean of the days of
// each 10 days (the last of a month holds the days from the 21st to the month's end), rain their total.
void WriteTenDayClimate() {
    const std::vector<std::optional<double>> eto =
        LoadClimSeriesValues(DataPath + "Wageningen.ETo", ClimSeries::ETo);
    const std::vector<std::optional<double>> rain =
        LoadClimSeriesValues(DataPath + "Wageningen.PLU", ClimSeries::Rain);
    const std::vector<TemperatureRecordValues> tnx = LoadTemperatureSeriesValues(DataPath + "Wageningen.Tnx");
    const int first = DateToDayNumber(1, 1, 1992);
    const int last = DateToDayNumber(31, 12, 1999);
    // The loop below finds a day's values by its offset from 1 January 1992, so all three series
    // need one value per day: 8 * 365 + 2 leap days = 2922.
    if (eto.size() != static_cast<size_t>(last - first + 1) || rain.size() != eto.size() ||
        tnx.size() != eto.size())
        throw std::runtime_error("the example's weather does not cover 1992-1999");
    std::vector<double> eto10, rain10;
    std::vector<TemperatureRecordValues> tnx10;
    double sumETo = 0, sumRain = 0, sumTmin = 0, sumTmax = 0;
    int n = 0;
    for (int day = first; day <= last; ++day) {
        const size_t i = static_cast<size_t>(day - first);
        // A day without a value makes value() throw, so a gap in the weather stops the writing
        // instead of entering the means.
        sumETo += eto[i].value();
        sumRain += rain[i].value();
        sumTmin += tnx[i].Tmin.value();
        sumTmax += tnx[i].Tmax.value();
        ++n;
        int d = 0, m = 0, y = 0;
        // The date of the next day tells whether a period is complete. On 28 February 1993 the
        // next day is 1 March, which closes a period of 8 days. On 31 December 1999 it is 1
        // January 2000, so the last period is stored too and nothing is left over after the loop.
        DayNumberToDate(day + 1, d, m, y);
        if (d == 1 || d == 11 || d == 21) {
            eto10.push_back(sumETo / n);
            rain10.push_back(sumRain);
            tnx10.push_back({sumTmin / n, sumTmax / n});
            sumETo = sumRain = sumTmin = sumTmax = 0;
            n = 0;
        }
    }
    // One record serves all three series, since they have the same periods and the same start.
    rep_clim record;
    record.SeriesKind = SeriesDecadal;
    record.PeriodStartDay = 1;
    record.PeriodStartMonth = 1;
    record.PeriodStartYear = 1992;
    const std::string about = "Wageningen: 10-day means of the daily records of 1992-1999";
    SaveClimSeriesFile(DataPath + "Wageningen10.ETo", ClimSeries::ETo, about + ", ETo", record, eto10);
    SaveClimSeriesFile(DataPath + "Wageningen10.PLU", ClimSeries::Rain,
                       "Wageningen: 10-day rain totals of 1992-1999", record, rain10);
    SaveTemperatureSeriesFile(DataPath + "Wageningen10.Tnx", about + ", temperatures", record, tnx10);
    SaveClimateFile(DataPath + "Wageningen10.CLI",
                    "Wageningen: the daily weather of 1992-1999 as 10-day series", "Wageningen10.Tnx",
                    "Wageningen10.ETo", "Wageningen10.PLU", "MaunaLoa.CO2");
}

} // namespace

void WriteTestOnlyFiles() {
    // Each text begins right after the opening parenthesis, so its description is the first line
    // of the file and no blank line comes before it.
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
        // A file that could not be opened is caught here as well, since writing to it puts the
        // stream in a failed state.
        if (!out) throw std::runtime_error("cannot write " + DataPath + name);
    }
    WriteForageFiles();
    WriteFieldFiles();
    runenv::WriteGroundwater(DataPath + "AnyYear.GWT");
    WriteTenDayClimate();
}

// The extension follows the same test on years that WriteProjectOfSeason uses to choose between
// one run and several.
std::string ProjectName(const Season& s) {
    return std::string(s.name) + (s.years > 1 ? ".PRM" : ".PRO");
}

// The data files come first because making the project also loads it. WriteProjectOfSeason on its
// own expects them to be there already.
std::string WriteSeasonProject(const Season& s) {
    WriteTestOnlyFiles();
    return WriteProjectOfSeason(s);
}

// A season of several years gets one run per year with fixed dates. A single year is written
// twice: a draft that can be loaded, then the same file again with the cropping period ending by
// the maturity day computed from that draft.
std::string WriteProjectOfSeason(const Season& s) {
    const int sowing = DateToDayNumber(1, s.sowingMonth, s.year);
    const std::string project = DataPath + ProjectName(s);
    const std::string climate = s.climate;
    auto run = [&](int year, int sim1, int sim2, int crop1, int crop2) {
        runenv::Run r = runenv::RunOfFiles(DataPath, climate, s.crop, s.soil, year, sim1, sim2, crop1, crop2);
        // An empty name leaves the entry as RunOfFiles made it; the same holds for groundwater and
        // management.
        if (s.irrigation[0] != '\0') r.files[EntryIrrigation] = {s.irrigation, DataPath};
        if (s.groundwater[0] != '\0') r.files[EntryGroundwater] = {s.groundwater, DataPath};
        if (s.management[0] != '\0') r.files[EntryManagement] = {s.management, DataPath};
        // Year counts runs from 1. The first run has no predecessor to take soil water from, so it
        // uses the season's own initial conditions, if given. Without keepSoilWater, later runs
        // start from those as well.
        if (year > 1 && s.keepSoilWater)
            r.files[EntryInitialConditions] = {KeepSWCName, "Keep soil water profile of previous run"};
        else if (s.initialConditions[0] != '\0')
            r.files[EntryInitialConditions] = {s.initialConditions, DataPath};
        return r;
    };
    const std::string description = std::string("Reference season ") + s.name;
    if (s.years > 1) {
        // The stand's growing periods are its crop's calendar; no first draft is needed.
        std::vector<runenv::Run> runs;
        for (int y = 0; y < s.years; ++y) {
            const int first = DateToDayNumber(1, s.sowingMonth, s.year + y);
            const int last = DateToDayNumber(31, 10, s.year + y);
            // Simulation and cropping period coincide here, so daysBeforeSowing, toYearEnd and
            // daysShortOfMaturity play no part in a season of several years.
            runs.push_back(run(y + 1, first, last, first, last));
        }
        runenv::WriteProject(project, description, runs);
        return project;
    }
    // Takes the last cropping day. With toYearEnd only the simulation is extended: a crop ending
    // on 20 August 1996 is simulated to 31 December 1996. The year comes from the last day, not
    // from sowing, so a crop that matures in the next calendar year is covered to the end of that
    // year.
    auto write = [&](int last) {
        int end = last;
        if (s.toYearEnd) {
            int d = 0, m = 0, y = 0;
            DayNumberToDate(last, d, m, y);
            end = DateToDayNumber(31, 12, y);
        }
        runenv::WriteProject(project, description, {run(1, sowing - s.daysBeforeSowing, end, sowing, last)});
    };
    // The cropping period ends at the crop's maturity in this year's weather.
    write(sowing + 120);
    // ComputeMaturityDay is given just the sowing day, so the crop and the weather have to be in
    // place from the loaded draft.
    LoadProjectForRunning(project);
    int maturity = 0;
    std::string text;
    ComputeMaturityDay(sowing, maturity, text);
    // Replaces the draft. With maturity 130 days after sowing and daysShortOfMaturity 10, the last
    // cropping day is sowing + 120. What was loaded above describes the draft, so a caller loads
    // the returned project before running it.
    write(maturity - s.daysShortOfMaturity);
    return project;
}

std::string WriteRisingTableSeason() {
    const std::string dry = DataPath + "Dry.SW0";
    std::ofstream out(dry, std::ios::binary);
    out << R"(a dry profile: 12 vol % throughout
    7.1   : Selvanor Version (August 2023)
   -9.00  : initial canopy cover
    0.000 : biomass
   -9.00  : initial effective rooting depth
    0.0   : water layer
    0.00  : electrical conductivity
    0     : soil water content specified for specific layers
    1     : number of layers considered

Thickness layer (m)     Water content (vol%)     ECe(dS/m)
==============================================================
         2.00                12.00                  0.00
)";
    if (!out) throw std::runtime_error("cannot write " + dry);
    // Closing puts the buffered text on disk before WriteSeasonProject loads a project that names
    // this file.
    out.close();
    // In the leap year 1996, 121 days (31 + 29 + 31 + 30) lie between 1 January and 1 May.
    return WriteSeasonProject({.name = "RisingTable",
                               .crop = "Generic.CRO",
                               .soil = "SiltyClayLoam.SOL",
                               .irrigation = "",
                               .groundwater = "Shallow.GWT",
                               .year = 1996,
                               .daysBeforeSowing = 121, // from 1 January
                               .initialConditions = "Dry.SW0"});
}

// Reads what the latest run left in SimulPath, so it is called after the run. The headings keep
// the files apart in the joined text.
std::string Outputs() {
    std::vector<std::string> names(std::begin(DailyOutputFileNames), std::end(DailyOutputFileNames));
    names.push_back("Harvest.OUT");
    names.push_back("Run.OUT");
    std::string all;
    for (const std::string& n : names) {
        all += "==== " + n + "\n";
        const std::vector<std::string> lines = test::SplitLines(rt::ReadWholeFile(SimulPath + n));
        // The first line of each file is left out, so a difference there does not reach Compare.
        // An empty file adds just its heading.
        for (size_t i = 1; i < lines.size(); ++i)
            all += lines[i] + "\n";
    }
    return all;
}

// Returns an empty text when both agree, otherwise a description of the first difference found.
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
                // Two numbers agree when they differ by at most one unit of the coarser one: 12.3
                // and 12.38 pass (0.08 against 0.1), 12.3 and 12.42 do not. The factor 1.0001
                // allows for binary rounding, which can make 1.24 - 1.23 come out slightly above
                // 0.01.
                if (std::abs(ve - va) > std::max(ue, ua) * 1.0001) return where;
            } else if (te[k] != ta[k]) {
                // Reached when at least one of the two tokens is not a number; such tokens have to
                // match exactly.
                return where;
            }
        }
    }
    return {};
}

bool Regenerate() {
    const char* v = std::getenv("SELVANOR_REGENERATE_GOLDEN");
    // Only the exact value "1" switches this on; "0", "true" or an unset variable do not.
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
    // An empty file gives an empty text, not an error.
    text << in.rdbuf();
    return text.str();
}

} // namespace reference
