#pragma once
// A small environment to run seasons in, written into a program folder: three years of daily weather
// (ETo, rain, minimum and maximum temperature, from 1 January 2014) with a climate file, and project files
// whose runs name the shipped default crop and soil of the SIMUL folder. The weather is made up, smooth
// and seasonal, so that a season has a wet and a dry spell, days with canopy and a yield; and the program
// started in a folder, with every run of a project taken to its end. Header-only and window-less: the
// season runner's tests and benchmarks share it.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "engine/SeasonRunner.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "support/DataFiles.h"
#include "support/ProjectHeadings.h"
#include "support/TextHelpers.h"

namespace runenv {

// The program as it starts from the program folder `root`: its folders, its settings and the settings
// every start applies, in English.
inline void StartProgramIn(const std::string& root) {
    SetProgramFolders(root);
    LoadInitialSettings();
    ApplyStartSettings();
    Language = 0;
}

// Activates the runner on the loaded project and takes every run to its end; whether they all ended. The
// output files are then closed for reading (CloseOutputsForViewing); closing the runner is the caller's.
inline bool RunEveryRun(SeasonRunner& runner) {
    runner.Activate();
    rep_StopPoint all;
    all.RunNrToGo = runner.RunCount();
    runner.Continue(all);
    const bool ended = runner.RunState() == RunPhase::AllRunsEnded;
    runner.CloseOutputsForViewing();
    return ended;
}

inline constexpr int WeatherYear = 2014;
inline constexpr int WeatherDays = 3 * 365 + 1;

inline void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    rt::TextWriter out(path, rt::TextWriter::Mode::Replace);
    for (const std::string& line : lines)
        out.WriteLn(line);
    out.Close();
}

// A series from 1 January of the weather year (kindCode 1 daily, 2 10-daily, 3 monthly), with the
// program's line ends.
inline void WriteSeries(const std::string& path, const std::string& description,
                        const std::vector<std::string>& records, int kindCode = 1) {
    WriteLines(path, test::SplitLines(test::SeriesText(description, kindCode, 1, 1, WeatherYear, records)));
}

// Weather of day i of the series (0 = 1 January 2014).
inline double EToOfDay(int i) {
    return std::round(10.0 *
                      (3.2 + 2.6 * std::sin(2.0 * M_PI * (i - 100) / 365.25) + 0.4 * std::sin(i * 0.7))) /
           10.0;
}
inline double RainOfDay(int i) {
    const double season = 0.5 + 0.5 * std::cos(2.0 * M_PI * (i - 20) / 365.25); // wet winters
    const int k = (i * 37 + 11) % 23;
    return k < 6 ? std::round(10.0 * (2.0 + 16.0 * season * (k + 1) / 6.0)) / 10.0 : 0.0;
}
inline double TminOfDay(int i) {
    return std::round(10.0 * (7.0 + 8.0 * std::sin(2.0 * M_PI * (i - 105) / 365.25) + std::sin(i * 1.3))) /
           10.0;
}
inline double TmaxOfDay(int i) {
    return TminOfDay(i) + 9.0 + 2.0 * std::sin(2.0 * M_PI * (i - 105) / 365.25);
}

// "Test.ETo", "Test.PLU", "Test.Tnx" and "Test.CLI" in folder. days: records of each series.
inline void WriteWeather(const std::string& folder, int days = WeatherDays) {
    std::vector<std::string> eto, rain, tnx;
    for (int i = 0; i < days; ++i) {
        eto.push_back(rt::FormatReal(EToOfDay(i), 9, 1));
        rain.push_back(rt::FormatReal(RainOfDay(i), 9, 1));
        tnx.push_back(rt::FormatReal(TminOfDay(i), 9, 1) + rt::FormatReal(TmaxOfDay(i), 9, 1));
    }
    WriteSeries(folder + "Test.ETo", "Made-up ETo", eto);
    WriteSeries(folder + "Test.PLU", "Made-up rain", rain);
    WriteSeries(folder + "Test.Tnx", "Made-up temperatures", tnx);
    SaveClimateFile(folder + "Test.CLI", "Made-up climate", "Test.Tnx", "Test.ETo", "Test.PLU",
                    "MaunaLoa.CO2");
}

// One run of a project: periods and the files it names (name and folder; "(None)" for none).
struct Run {
    int year = 1;
    int sim1 = 0, sim2 = 0, crop1 = 0, crop2 = 0;
    std::array<std::pair<std::string, std::string>, ProjectFileEntries> files;
};

// A run of the default crop on the default soil with the made-up climate in dataFolder.
inline Run DefaultRun(const std::string& dataFolder, int year, int sim1, int sim2, int crop1, int crop2) {
    Run r;
    r.year = year;
    r.sim1 = sim1;
    r.sim2 = sim2;
    r.crop1 = crop1;
    r.crop2 = crop2;
    for (auto& f : r.files)
        f = {NoFileName, NoFileName};
    r.files[EntryClimate] = {"Test.CLI", dataFolder};
    r.files[EntryTemperature] = {"Test.Tnx", dataFolder};
    r.files[EntryETo] = {"Test.ETo", dataFolder};
    r.files[EntryRain] = {"Test.PLU", dataFolder};
    r.files[EntryCO2] = {"MaunaLoa.CO2", SimulPath};
    r.files[EntryCrop] = {"DEFAULT.CRO", SimulPath};
    r.files[EntrySoil] = {"DEFAULT.SOL", SimulPath};
    return r;
}

// A run of `crop` on `soil` under `climate` ("<climate>.CLI" and its series "<climate>.Tnx", ".ETo" and
// ".PLU"), all files of dataFolder.
inline Run RunOfFiles(const std::string& dataFolder, const std::string& climate, const std::string& crop,
                      const std::string& soil, int year, int sim1, int sim2, int crop1, int crop2) {
    Run r = DefaultRun(dataFolder, year, sim1, sim2, crop1, crop2);
    r.files[EntryClimate] = {climate + ".CLI", dataFolder};
    r.files[EntryTemperature] = {climate + ".Tnx", dataFolder};
    r.files[EntryETo] = {climate + ".ETo", dataFolder};
    r.files[EntryRain] = {climate + ".PLU", dataFolder};
    r.files[EntryCrop] = {crop, dataFolder};
    r.files[EntrySoil] = {soil, dataFolder};
    return r;
}

inline void WriteProject(const std::string& path, const std::string& description,
                         const std::vector<Run>& runs) {
    std::vector<std::string> lines = {description, ProjectVersionLine};
    for (const Run& r : runs) {
        auto day = [](int d, const char* text) { return rt::FormatInt(d, 7) + text + DayNumberToText(d); };
        lines.push_back(rt::FormatInt(r.year, 7) + "         : Year number of cultivation");
        lines.push_back(day(r.sim1, "         : First day of simulation period - "));
        lines.push_back(day(r.sim2, "         : Last day of simulation period - "));
        lines.push_back(day(r.crop1, "         : First day of cropping period - "));
        lines.push_back(day(r.crop2, "         : Last day of cropping period - "));
        for (int k = 0; k < ProjectFileEntries; ++k) {
            lines.push_back(test::ProjectHeadings[k]);
            lines.push_back("   " + r.files[k].first);
            lines.push_back("   " + r.files[k].second);
        }
    }
    WriteLines(path, lines);
}

// An irrigation schedule: events (day of the crop cycle, depth mm, ECw dS/m).
inline void WriteSchedule(const std::string& path, const std::vector<std::array<double, 3>>& events) {
    std::vector<std::string> lines = {"Irrigation schedule",
                                      "   7.1   : Selvanor Version (August 2023)",
                                      "   1     : Sprinkler irrigation",
                                      " 100     : Percentage of soil surface wetted by irrigation",
                                      "   1     : Irrigation schedule",
                                      "      -9 : Day 1 is first day of growing period",
                                      "   Day    Depth (mm)   ECw (dS/m)",
                                      std::string(36, '=')};
    for (const auto& e : events)
        lines.push_back(rt::FormatInt(static_cast<long long>(e[0]), 6) +
                        rt::FormatInt(static_cast<long long>(e[1]), 10) + rt::FormatReal(e[2], 13, 1));
    WriteLines(path, lines);
}

// Generation rules: irrigate when the root zone lost `allowable` % of its readily available water, back to
// field capacity, with water of ECw dS/m.
inline void WriteGenerationRules(const std::string& path, int allowable, double ECw) {
    WriteLines(
        path,
        {"Generated irrigation with saline water", "   7.1   : Selvanor Version (August 2023)",
         "   1     : Sprinkler irrigation", " 100     : Percentage of soil surface wetted by irrigation",
         "   2     : Generate irrigation schedule",
         "   3     : Time criterion = allowable depletion of RAW (%)",
         "   1     : Depth criterion = back to FC", "",
         "  From day    Interval (days)    Application depth (mm)    ECw (dS/m)", std::string(73, '='),
         "       1" + rt::FormatInt(allowable, 15) + rt::FormatInt(0, 20) + rt::FormatReal(ECw, 20, 1)});
}

// A shallow water table that rises in winter and sinks in summer: observations (day of the year, depth
// m, ECw dS/m) repeated every year (not linked to a year).
inline void WriteGroundwater(const std::string& path) {
    WriteLines(path, {"Shallow saline water table", "     7.1   : Selvanor Version (August 2023)",
                      "     2     : variable groundwater table", "     1     : first day of observations",
                      "     1     : first month of observations",
                      "  1901     : first year of observations (1901 if not linked to a specific year)", "",
                      "   Day    Depth (m)    ECw (dS/m)",
                      "====================================", "     1      0.90          2.5",
                      "    91      1.20          3.0", "   182      1.80          3.5",
                      "   274      1.40          3.0", "   365      0.95          2.5"});
}

} // namespace runenv
