// Writes the seed corpora of the fuzz targets with the program's own writers, from the start state and a
// few variations of it: fuzz_seeds <corpus folder> (fuzz/corpus). Each file is named after what it holds.
#include "calendar/CalendarFile.h"
#include "calendar/OnsetProcessing.h"
#include "climate/ClimateSeriesFiles.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "groundwater/GroundwaterFile.h"
#include "initial_conditions/InitialConditionsFile.h"
#include "management/CuttingsFile.h"
#include "management/IrrigationFile.h"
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

std::string corpus;

// The path of a seed of a target; the writer writes it in place.
std::string Seed(const std::string& target, const std::string& name) {
    fs::create_directories(corpus + "/" + target);
    return corpus + "/" + target + "/" + name;
}

void Copy(const std::string& from, const std::string& target, const std::string& name) {
    fs::copy_file(from, Seed(target, name), fs::copy_options::overwrite_existing);
}

void Crops() {
    WriteCropFile(Seed("crop", "default.CRO"));
    fuzz::BackToStart();
    Crop.CalendarDaysMode = false; // timed in degree-days
    WriteCropFile(Seed("crop", "degree-days.CRO"));
    fuzz::BackToStart();
    Crop.CropKind = CropKindForage;
    WriteCropFile(Seed("crop", "forage.CRO"));
}

void Soils() {
    SaveSoilProfile(Seed("soil", "default.SOL"));
    LoadSoilTextures(); // writes SOILS.DIR when there is none
    Copy(SimulPath + "SOILS.DIR", "soil", "textures.DIR");
}

void Management() {
    FieldManagement.MulchCoverSeason = 50;
    FieldManagement.FertilityStress = 20;
    SaveFieldManagement(Seed("management", "field.MAN"));
    AppendCuttingsList(Seed("management", "field.MAN"), {30, 60, 90}, {});
    IrriBeforeSeason[0] = {10, 30};
    IrriAfterSeason[0] = {5, 20};
    IrriECwBeforeSeason = 1.5;
    SaveOffSeasonFile(Seed("management", "offseason.OFF"));
    fuzz::BackToStart();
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
    SaveClimateFile(Seed("climate", "set.CLI"), "a climate set", "Fuzz.TMP", "Fuzz.ETo", "Fuzz.PLU",
                    "MaunaLoa.CO2");
    rep_clim daily;
    daily.PeriodStartYear = 2000;
    SaveClimSeriesFile(Seed("climate", "daily.ETo"), ClimSeries::ETo, "daily ETo", daily,
                       {3.1, 4.2, 5.3, 2.4});
    rep_clim decade = daily;
    decade.SeriesKind = SeriesDecadal;
    SaveClimSeriesFile(Seed("climate", "10-day.PLU"), ClimSeries::Rain, "10-day rain", decade,
                       {12.0, 0.0, 31.5, 8.0, 4.0, 17.0});
    rep_clim month = daily;
    month.SeriesKind = SeriesMonthly;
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
    SaveGroundWaterFile(Seed("initial", "constant.GWT"), 1, 0, {});
    GroundWaterDescription = "a water table linked to 2000";
    SaveGroundWaterFile(Seed("initial", "variable.GWT"), 2, DateToDayNumber(1, 1, 2000),
                        {{1, 2.0, 1.0}, {90, 1.2, 1.5}, {200, 2.5, 0.8}});
}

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
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    for (size_t at = text.find(fuzz::Root()); at != std::string::npos; at = text.find(fuzz::Root(), at))
        text.replace(at, fuzz::Root().size(), "@ROOT@/");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void Projects() {
    ProjectDescription = "a project of the start state";
    WriteProjectRun(Seed("project", "start.PRO"), 1, 1);
    RootFolderAsToken(Seed("project", "start.PRO"));
    ProjectDescription = "two runs";
    WriteProjectRun(Seed("project", "two-runs.PRM"), 1, 1);
    WriteProjectRun(Seed("project", "two-runs.PRM"), 2, 2);
    RootFolderAsToken(Seed("project", "two-runs.PRM"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    corpus = argv[1];
    fuzz::Start();
    for (void (*make)() : {Crops, Soils, Management, Climate, Initial, Calendars, Projects}) {
        fuzz::BackToStart();
        make();
    }
    return 0;
}
