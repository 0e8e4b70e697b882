// Writes the seed corpora of the fuzz targets with the program's own writers, from the start state and a
// few variations of it: fuzz_seeds <corpus folder> (fuzz/corpus). Each file is named after what it holds.
#include "core/CalendarFile.h"
#include "core/OnsetProcessing.h"
#include "climate/ClimateSeriesFiles.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "core/SettingsFiles.h"
#include "core/SoilFile.h"
#include "groundwater/GroundwaterFile.h"
#include "initial_conditions/InitialConditionsFile.h"
#include "management/CuttingsFile.h"
#include "management/IrrigationFile.h"
#include "results/ObservationFile.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "soil/SoilTextures.h"
#include "support/FuzzFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Set once by main from the command line, before a maker runs; Seed adds the slashes, so it needs
// none at its end.
std::string corpus;

// The path of a seed of a target; the writer writes it in place.
std::string Seed(const std::string& target, const std::string& name) {
    // The writers open the returned path directly, so its folder has to exist by then. A folder
    // that is there already is accepted, which lets a maker ask for the same path twice, as
    // Management does for field.MAN.
    fs::create_directories(corpus + "/" + target);
    return corpus + "/" + target + "/" + name;
}

// Takes a file from the program folder into the corpus. Without overwrite_existing a second run
// over the same corpus would throw on the first copy.
void Copy(const std::string& from, const std::string& target, const std::string& name) {
    fs::copy_file(from, Seed(target, name), fs::copy_options::overwrite_existing);
}

// Three crop files that each differ from the start crop in at most one setting. The first needs no
// reset, since main has just restored the start state.
void Crops() {
    WriteCropFile(Seed("crop", "default.CRO"));
    fuzz::BackToStart();
    Crop.CalendarDaysMode = false; // timed in degree-days
    WriteCropFile(Seed("crop", "degree-days.CRO"));
    // Undoes the degree-day switch, so that the forage seed differs from the default crop by its
    // kind alone.
    fuzz::BackToStart();
    Crop.CropKind = CropKindForage;
    WriteCropFile(Seed("crop", "forage.CRO"));
}

void Soils() {
    SaveSoilProfile(Seed("soil", "default.SOL"));
    LoadSoilTextures(); // writes SOILS.DIR when there is none
    Copy(SimulPath + "SOILS.DIR", "soil", "textures.DIR");
}

// The setters fill globals that the save calls take no argument for, so each group of assignments
// has to come before its save.
void Management() {
    FieldManagement.MulchCoverSeason = 50;
    FieldManagement.FertilityStress = 20;
    SaveFieldManagement(Seed("management", "field.MAN"));
    // The cuttings go into the file saved on the line before, so the two calls must keep this
    // order and name the same path.
    AppendCuttingsList(Seed("management", "field.MAN"), {30, 60, 90}, {});
    IrriBeforeSeason[0] = {10, 30};
    IrriAfterSeason[0] = {5, 20};
    IrriECwBeforeSeason = 1.5;
    SaveOffSeasonFile(Seed("management", "offseason.OFF"));
    // Drops the mulch, fertility and off-season values, so that the irrigation seeds start from an
    // unchanged state.
    fuzz::BackToStart();
    // Mode 1 is saved with a list of events and no rules, mode 2 below with rules and no events,
    // so that both list arguments are exercised.
    IrrigationMode = 1;
    SaveIrrigationFile(Seed("management", "schedule.IRR"), rep_IrriEditorSettings{},
                       {{10, 30, 0.5}, {25, 40, 1.0}}, {});
    IrrigationMode = 2;
    rep_IrriEditorSettings generation;
    generation.TimeCriterion = 1;
    generation.DepthCriterion = 1;
    SaveIrrigationFile(Seed("management", "generation.IRR"), generation, {},
                       {{1, 7, 0, 0.5}, {40, 10, 5, 1.0}});
}

void Climate() {
    // The set refers to its series by name; the Fuzz.* names match none of the seeds written
    // below.
    SaveClimateFile(Seed("climate", "set.CLI"), "a climate set", "Fuzz.TMP", "Fuzz.ETo", "Fuzz.PLU",
                    "MaunaLoa.CO2");
    rep_clim daily;
    daily.PeriodStartYear = 2000;
    SaveClimSeriesFile(Seed("climate", "daily.ETo"), ClimSeries::ETo, "daily ETo", daily,
                       {3.1, 4.2, 5.3, 2.4});
    // The 10-day and monthly records are copies of the daily one with another SeriesKind, so
    // period fields that are not set again carry over. The six rain values make two months of
    // three 10-day periods.
    rep_clim decade = daily;
    decade.SeriesKind = SeriesDecadal;
    SaveClimSeriesFile(Seed("climate", "10-day.PLU"), ClimSeries::Rain, "10-day rain", decade,
                       {12.0, 0.0, 31.5, 8.0, 4.0, 17.0});
    rep_clim month = daily;
    month.SeriesKind = SeriesMonthly;
    // The monthly series moves to 1901 and has twelve values, one full year.
    month.PeriodStartYear = 1901;
    SaveClimSeriesFile(Seed("climate", "monthly.ETo"), ClimSeries::ETo, "monthly ETo", month,
                       {60, 80, 110, 130, 150, 160, 170, 150, 120, 90, 70, 60});
    SaveTemperatureSeriesFile(Seed("climate", "10-day.TMP"), "10-day temperature", decade,
                              {{5.0, 15.0}, {6.5, 17.0}, {8.0, 19.5}, {9.0, 21.0}});
    Copy(SimulPath + "MaunaLoa.CO2", "climate", "shipped.CO2");
}

void Initial() {
    SaveInitialConditions(Seed("initial", "crop-state.SW0"), 20.0, 0.5, 0.3);
    GroundWaterDescription = "a constant water table";
    GroundWaterDepth = 150;
    GroundWaterEC = 1.5;
    // Type 1 goes with an empty list, its depth and salinity coming from the globals set above.
    // Type 2 takes rows instead, with 1 January 2000 as the first day, so its last row, day 200,
    // falls within that year.
    SaveGroundWaterFile(Seed("initial", "constant.GWT"), 1, 0, {});
    GroundWaterDescription = "a water table linked to 2000";
    SaveGroundWaterFile(Seed("initial", "variable.GWT"), 2, DateToDayNumber(1, 1, 2000),
                        {{1, 2.0, 1.0}, {90, 1.2, 1.5}, {200, 2.5, 0.8}});
}

// The three calendars share settings and values, so each builds on the one before. The temperature
// calendar still carries the rain amount of 40 and the window from 1 March; the criterion number
// is what tells the two apart. Reordering the blocks would change the seeds.
void Calendars() {
    rep_CalendarOnset settings;
    rep_OnsetCriteria values;
    CalendarDescription = "fixed onset";
    settings.FixedOnsetDay = DateToDayNumber(15, 3, 1901);
    SaveCalendarFile(Seed("calendar", "fixed.CAL"), settings, values, Onset);
    CalendarDescription = "onset by rain";
    settings.CriterionNr = 1;
    values.CumulRain = 40;
    Onset.WindowFirstDay = DateToDayNumber(1, 3, 1901);
    SaveCalendarFile(Seed("calendar", "rain.CAL"), settings, values, Onset);
    CalendarDescription = "onset by temperature";
    settings.CriterionNr = 12;
    values.Tmean = 10.0;
    values.TmeanDays = 5;
    SaveCalendarFile(Seed("calendar", "temperature.CAL"), settings, values, Onset);
}

// The folders of a project's files stand as "@ROOT@/", which the target turns into its own program folder.
void RootFolderAsToken(const std::string& path) {
    // Read and written in binary, so the line ends stay as the writer made them.
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The same path is opened for writing below, so the reader lets go of it first.
    in.close();
    // Root() ends in a slash and the token does too: the root followed by DATA/ becomes
    // @ROOT@/DATA/. Searching again from the same position cannot loop, as the token does not
    // contain the root.
    for (size_t at = text.find(fuzz::Root()); at != std::string::npos; at = text.find(fuzz::Root(), at))
        text.replace(at, fuzz::Root().size(), "@ROOT@/");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The root folder has a random name and is removed at exit, so a seed that kept it would point
// nowhere in the next process and would differ from run to run.
void Projects() {
    ProjectDescription = "a project of the start state";
    WriteProjectRun(Seed("project", "start.PRO"), 1, 1);
    RootFolderAsToken(Seed("project", "start.PRO"));
    ProjectDescription = "two runs";
    WriteProjectRun(Seed("project", "two-runs.PRM"), 1, 1);
    WriteProjectRun(Seed("project", "two-runs.PRM"), 2, 2);
    // Replaced once, after both runs are in the file.
    RootFolderAsToken(Seed("project", "two-runs.PRM"));
}

void CO2Tables() {
    Copy(SimulPath + "MaunaLoa.CO2", "co2", "shipped.CO2");
    // No window writes a CO2 table: a short one in the shipped layout, with a year given twice.
    rt::TextReader shipped(SimulPath + "MaunaLoa.CO2");
    rt::TextWriter f(Seed("co2", "short.CO2"));
    // The first three lines of the shipped table serve as the heading of the short one.
    for (int line = 0; line < 3; ++line)
        f.WriteLn(shipped.ReadLine());
    // The first pair names its type so that the type of the braced ones can be deduced. A row is a
    // year in 6 columns and a value in 10 with 2 decimals: 1990 gives "  1990    354.45".
    for (const auto& [year, ppm] : {std::pair{1990, 354.45}, {2000, 369.71}, {2000, 370.0}, {2050, 510.3}})
        f.Write(year, 6).Write(ppm, 10, 2).WriteLn();
}

// The settings files as the settings dialogs write them, with the values the program starts from.
void Settings() {
    // These writers take no path and write into the SIMUL folder, so each file is written there
    // first and then copied to the corpus under the same name.
    const std::pair<void (*)(), const char*> written[] = {
        {SaveCropPAR, "Crop.PAR"},
        {SaveFieldSettings, "Field.PAR"},
        {SaveSoilSettings, "Soil.PAR"},
        {WriteTemperatureSettings, "Temperature.PAR"},
        {WriteRainfallSettings, "Rainfall.PAR"},
    };
    for (const auto& [write, name] : written) {
        write();
        Copy(SimulPath + name, "settings", name);
    }
    // The values are read from the file and written back, so the seed has the writer's layout with
    // the values already in force. The end-of-season settings below go the same way.
    rep_OnsetCriteria onset;
    ReadOnsetPAR(onset);
    WriteOnsetPAR(onset);
    Copy(SimulPath + "Onset.PAR", "settings", "Onset.PAR");
    int tmeanDays = 0, gddDays = 0;
    double tmean = 0.0, gdd = 0.0;
    ReadEndSeasonPAR(tmeanDays, gddDays, tmean, gdd);
    WriteEndSeasonPAR(tmeanDays, gddDays, tmean, gdd);
    Copy(SimulPath + "EndSeason.PAR", "settings", "EndSeason.PAR");
    SavePlantingPAR(40.0, 35.0, 90, 0.75, 0.25);
    Copy(SimulPath + "Planting.PAR", "settings", "Planting.PAR");
    // No dialog writes these two: as shipped.
    Copy(SimulPath + "General.PAR", "settings", "General.PAR");
    Copy(SimulPath + "Default.PAR", "settings", "Default.PAR");
    // Soils has usually caused SOILS.DIR to be written already; calling this again keeps Settings
    // independent of the order in main.
    LoadSoilTextures();
    Copy(SimulPath + "SOILS.DIR", "settings", "SOILS.DIR");
}

// Station files as a weather station gives them (the program writes none): one record a line, the columns
// in the order of the parameters the import target gives them.
void StationFile(const std::string& name, int lines, const std::vector<double (*)(int)>& columns) {
    rt::TextWriter f(Seed("import", name));
    for (int i = 0; i < lines; ++i) {
        for (double (*column)(int) : columns)
            f.Write(column(i), 9, 2);
        f.WriteLn();
    }
}

void StationFiles() {
    // The columns repeat after 7, 5, 4 and 9 lines, so they do not move in step. The maximum runs
    // from 24 to 30 and the minimum from 11 to 15, so the maximum stays above the minimum on every
    // line.
    const auto tmax = [](int i) { return 24.0 + (i % 7); };
    const auto tmin = [](int i) { return 11.0 + (i % 5); };
    const auto rain = [](int i) { return i % 4 == 0 ? 6.5 : 0.0; };
    const auto eto = [](int i) { return 3.0 + 0.1 * (i % 9); };
    const auto na = [](int i) { return 100.0 + i; };
    StationFile("daily.TXT", 40, {tmax, tmin, rain, eto, na});
    StationFile("monthly.TXT", 12, {tmax, tmin, rain, eto});
    const auto tmaxF = [](int i) { return 75.0 + (i % 7); };
    const auto tminF = [](int i) { return 52.0 + (i % 5); };
    const auto rhMean = [](int i) { return 60.0 + (i % 11); };
    const auto wind = [](int i) { return 2.0 + 0.2 * (i % 6); };
    const auto sunHours = [](int i) { return 7.0 + 0.3 * (i % 8); };
    // This station has humidity, wind and sunshine in place of an ETo column.
    StationFile("computed-eto.TXT", 36, {tmaxF, tminF, rhMean, wind, sunHours, rain});
    // A station with missing values (the marker -999) and fewer columns.
    StationFile("missing.TXT", 10, {tmax, [](int i) { return i == 3 ? -999.0 : 12.0; }});
}

void RunTimeFiles() {
    // A forage crop cut on listed days, on days counted from a fixed day, and by rules.
    FieldManagement.CuttingsOn = true;
    SaveFieldManagement(Seed("runtime", "cut-days.MAN"));
    AppendCuttingsList(Seed("runtime", "cut-days.MAN"), {30, 60, 95}, {});
    SaveCuttingsList({25, 50, 80, 110}, {});
    // Both cutting lists are saved to the same Cuttings.Svn, so this copy has to be taken before
    // the second save.
    Copy(SimulPath + "Cuttings.Svn", "runtime", "cut-days.Svn");
    FieldManagement.CuttingsGenerated = true;
    FieldManagement.CuttingCriterion = 1;
    SaveFieldManagement(Seed("runtime", "cut-rules.MAN"));
    // Two rules start on day 60, which gives the reader a repeated day.
    AppendCuttingsList(Seed("runtime", "cut-rules.MAN"), {}, {{1, 30}, {60, 20}, {60, 25}});
    // Changed after cut-rules.MAN is saved, so that file is written under criterion 1 and the list
    // below under criterion 3.
    FieldManagement.CuttingCriterion = 3;
    SaveCuttingsList({}, {{1, 1.5}, {40, 2.25}});
    Copy(SimulPath + "Cuttings.Svn", "runtime", "cut-rules.Svn");
    // Clears the cutting settings before the water tables and observations are made.
    fuzz::BackToStart();

    GroundWaterDescription = "a water table of 2000";
    SaveGroundWaterFile(Seed("runtime", "year-2000.GWT"), 2, DateToDayNumber(1, 1, 2000),
                        {{1, 2.0, 1.0}, {90, 1.2, 1.5}, {200, 2.5, 0.8}});
    GroundWaterDescription = "a water table of any year";
    // Starts at day 20 and ends at day 300, so the rows cover neither end of the year, unlike the
    // table above, which has a row for day 1.
    SaveGroundWaterFile(Seed("runtime", "any-year.GWT"), 2, DateToDayNumber(1, 1, 1901),
                        {{20, 0.8, 2.0}, {300, 1.6, 1.0}});

    ObservationsDescription = "field data of a season";
    ObsDepthStored = 0.6;
    // The day is given twice, as the text "day 10" and as the number 10. Rows 30 and 60 below each
    // leave one more field empty, and days 60 and 61 follow directly on each other.
    const auto row = [](int day, const char* cc, const char* b, const char* swc) {
        return ObservationRow{"", "day " + rt::IntToStr(day), rt::IntToStr(day), cc, "2.5", b, "", swc, ""};
    };
    for (const auto& [name, year] : {std::pair{"any-year.OBS", 1901}, {"year-2000.OBS", 2000}}) {
        // The 1901 of the pair just picks the branch: that file starts on the first crop day of
        // the start state, the other on 1 March 2000.
        ObsDay1Stored = year == 1901 ? Crop.FirstCropDay : DateToDayNumber(1, 3, 2000);
        SaveObservationsFile(Seed("runtime", name),
                             {row(10, "12.0", "0.350", "140.2"), row(30, "55.5", "2.100", ""),
                              row(60, "80.0", "", "120.9"), row(61, "81.0", "6.400", "119.0")});
    }
}

} // namespace

// Makes the seeds of all targets in one process, sharing one program folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    corpus = argv[1];
    // Has to come before the loop, because BackToStart restores the snapshot taken here.
    fuzz::Start();
    for (void (*make)() : {Crops, Soils, Management, Climate, Initial, Calendars, Projects, CO2Tables,
                           Settings, StationFiles, RunTimeFiles}) {
        // Each maker changes globals freely and need not clean up, since the next one begins from
        // the start state again.
        fuzz::BackToStart();
        make();
    }
    return 0;
}
