#include "core/Project.h"

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/SoilFile.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/DataFiles.h"
#include "support/MeadowCrop.h"
#include "support/ProgramFolder.h"
#include "support/ProjectHeadings.h"
#include "support/Refused.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

double CompartmentsDepthOf() {
    double depth = 0;
    for (int i = 0; i < NrCompartments; ++i)
        depth += SoilCompartments[i].Thickness;
    return depth;
}

// One run as a project holds it: name and folder of every entry ("(None)" folders for no file).
struct RunSpec {
    int year = 1;
    int sim1 = 0, sim2 = 0, crop1 = 0, crop2 = 0;
    std::array<std::pair<std::string, std::string>, ProjectFileEntries> files;
};

std::vector<std::string> BlockLines(const RunSpec& r) {
    auto day = [](int d, const char* text) { return rt::FormatInt(d, 7) + text + DayNumberToText(d); };
    std::vector<std::string> lines = {
        rt::FormatInt(r.year, 7) +
            (r.year == 1 ? "         : Year number of cultivation (Seeding/planting year)"
                         : "         : Year number of cultivation (Non-seeding/planting year)"),
        day(r.sim1, "         : First day of simulation period - "),
        day(r.sim2, "         : Last day of simulation period - "),
        day(r.crop1, "         : First day of cropping period - "),
        day(r.crop2, "         : Last day of cropping period - "),
    };
    for (int k = 0; k < ProjectFileEntries; ++k) {
        lines.push_back(test::ProjectHeadings[k]);
        lines.push_back("   " + r.files[k].first);
        lines.push_back("   " + r.files[k].second);
    }
    return lines;
}

std::vector<std::string> ProjectLines(const std::string& description, const std::string& version,
                                      const std::vector<RunSpec>& runs) {
    std::vector<std::string> lines = {description, version};
    for (const RunSpec& r : runs) {
        std::vector<std::string> block = BlockLines(r);
        lines.insert(lines.end(), block.begin(), block.end());
    }
    return lines;
}

class ProjectFiles : public ::testing::Test {
protected:
    void SetUp() override {
        LoadInitialSettings();
        MakeEnvironment();
        LoadInitialSettings(); // the writers above changed the shared state
        Language = 0;
    }

    std::string Write(const std::string& rel, const std::vector<std::string>& lines) const {
        folder_.Write(rel, test::JoinCrLf(lines));
        return folder_.Path(rel);
    }

    // Every file kind once, with a value that shows where it went. Climate series lie in a folder of
    // their own, the CO2 series is the shipped one in SIMUL.
    void MakeEnvironment() {
        climateFolder_ = DataPath + "climate/";
        // Daily series of two years from 1 January 2014.
        folder_.Write("DATA/climate/Tunis.Tnx",
                      test::SeriesText("Tunis temperature", 1, 1, 1, 2014, 730, "   12.0   28.0"));
        folder_.Write("DATA/climate/Tunis.ETo", test::SeriesText("Tunis ETo", 1, 1, 1, 2014, 730, "   4.5"));
        folder_.Write("DATA/climate/Tunis.PLU", test::SeriesText("Tunis rain", 1, 1, 1, 2014, 730, "   1.2"));
        SaveClimateFile(climateFolder_ + "Tunis.CLI", "Tunis 2014-2015", "Tunis.Tnx", "Tunis.ETo",
                        "Tunis.PLU", "MaunaLoa.CO2");
        Write("DATA/Spring.CAL", {"Sowing in spring", "   7.1", "   0", "  -9", "  -9", "  105"});

        CropDescription = "Maize of the plain";
        Crop.Zmax = 1.40;
        WriteCropFile(DataPath + "Maize.CRO");
        CropDescription = "Barley of the hills";
        Crop.Zmax = 1.80;
        WriteCropFile(DataPath + "Barley.CRO");

        SoilDescription = "Clay loam of the valley";
        SoilProfile.HorizonCount = 1;
        SoilHorizons[0].Thickness = 2.00;
        SaveSoilProfile(DataPath + "ClayLoam.SOL");
        SoilDescription = "Sand of the dunes";
        SaveSoilProfile(DataPath + "Sand.SOL");

        Write("DATA/Drip.IRR", {"Drip schedule", "   7.1   : version", "   5     : drip", "  30     : wetted",
                                "   1     : schedule", "   41640 : Reference DayNr for Day 1",
                                "   Day    Depth (mm)   ECw (dS/m)", "====="});
        ManagementDescription = "Bunded field";
        FieldManagement.BundHeight = 0.25;
        FieldManagement.MulchCoverSeason = 40;
        SaveFieldManagement(DataPath + "Bunds.MAN");
        Write("DATA/Shallow.GWT", {"Shallow table", "     7.1   : version", "     1     : constant", "",
                                   "   Day    Depth (m)    ECw (dS/m)",
                                   "====================================", "     1     1.50          2.0"});
        Write("DATA/Wet.SW0",
              {"Wet layer", "    7.1   : version", "   -9.00  : canopy cover", "    0.000 : biomass",
               "   -9.00  : rooting depth", "   35.0   : water layer (mm)",
               "    1.75  : EC of the water layer", "    0     : per layer", "    1     : number of layers",
               "", "  Thickness  Water  ECe",
               "==========", "         2.00                30.00                  2.00"});
        OffSeasonDescription = "Pre-irrigation";
        IrriBeforeSeason[0] = {10, 40};
        SaveOffSeasonFile(DataPath + "PreIrri.OFF");
        Write("OBS/Trial.OBS", {"Field trial 2014", "   7.1"});
    }

    // The run that names every kind of file.
    RunSpec FullRun() const {
        RunSpec r;
        r.sim1 = DateToDayNumber(1, 3, 2014);
        r.sim2 = DateToDayNumber(30, 9, 2014);
        r.crop1 = DateToDayNumber(15, 4, 2014);
        r.crop2 = DateToDayNumber(31, 8, 2014);
        r.files = {{{"Tunis.CLI", climateFolder_},
                    {"Tunis.Tnx", climateFolder_},
                    {"Tunis.ETo", climateFolder_},
                    {"Tunis.PLU", climateFolder_},
                    {"MaunaLoa.CO2", SimulPath},
                    {"Spring.CAL", DataPath},
                    {"Maize.CRO", DataPath},
                    {"Drip.IRR", DataPath},
                    {"Bunds.MAN", DataPath},
                    {"ClayLoam.SOL", DataPath},
                    {"Shallow.GWT", DataPath},
                    {"Wet.SW0", DataPath},
                    {"PreIrri.OFF", DataPath},
                    {"Trial.OBS", ObsPath}}};
        return r;
    }

    // The run as a project stores it: folders inside the program folder are taken from there.
    static RunSpec Stored(RunSpec r) {
        for (auto& f : r.files)
            if (f.second.rfind(ProgramPath, 0) == 0) f.second = f.second.substr(ProgramPath.size());
        return r;
    }

    // A run without any optional file: only a crop and a soil.
    // climate/Any.CLI: a typical year of even weather, 12 to 28 degrees every day.
    void WriteTypicalYear() {
        folder_.Write("DATA/climate/Any.Tnx",
                      test::SeriesText("any temperature", 1, 1, 1, 1901, 365, "   12.0   28.0"));
        folder_.Write("DATA/climate/Any.ETo", test::SeriesText("any ETo", 1, 1, 1, 1901, 365, "   4.5"));
        folder_.Write("DATA/climate/Any.PLU", test::SeriesText("any rain", 1, 1, 1, 1901, 365, "   1.2"));
        SaveClimateFile(climateFolder_ + "Any.CLI", "A typical year", "Any.Tnx", "Any.ETo", "Any.PLU",
                        "MaunaLoa.CO2");
    }

    RunSpec BareRun(int year, const std::string& crop, const std::string& soil) const {
        RunSpec r = FullRun();
        r.year = year;
        for (auto& f : r.files)
            f = {"(None)", "(None)"};
        r.files[EntryCrop] = {crop, DataPath};
        r.files[EntrySoil] = {soil, DataPath};
        return r;
    }

    // A run a year later than Run: a run that keeps the soil water starts on what the season before leaves.
    static RunSpec InTheYearAfter(RunSpec Run) {
        for (int* day : {&Run.sim1, &Run.sim2, &Run.crop1, &Run.crop2})
            *day += 365;
        return Run;
    }

    test::ProgramFolder folder_;
    std::string climateFolder_;
};

const std::string Version71 = "      7.1       : Selvanor Version (August 2023)";

TEST_F(ProjectFiles, WritesTheRunBlockLineByLine) {
    ClimDataSetName = "EToRainTempFile";
    ClimRecord.PeriodStartYear = 2014;
    ProjectDescription = "Maize after barley";
    Simulation.FirstSimDay = 41333;
    Simulation.LastSimDay = 41546;
    Crop.FirstCropDay = 41378;
    Crop.LastCropDay = 41516;
    ASSERT_EQ(DateToDayNumber(1, 3, 2014), 41333);
    ASSERT_EQ(DateToDayNumber(31, 8, 2014), 41516);
    ClimFile = "Tunis.CLI";
    ClimFileFull = "/srv/climate/Tunis.CLI";
    TemperatureFile = "Tunis.Tnx";
    TemperatureFileFull = "/srv/climate/Tunis.Tnx";
    EToFile = "Tunis.ETo";
    EToFileFull = "/srv/eto/Tunis.ETo";
    RainFile = "Tunis.PLU";
    RainFileFull = "/srv/rain/Tunis.PLU";
    CO2File = "MaunaLoa.CO2";
    CO2FileFull = "/opt/sel/SIMUL/MaunaLoa.CO2";
    CalendarFile = "(None)";
    CalendarFileFull = "(None)";
    CropFile = "Maize.CRO";
    CropFileFull = "/data/crops/Maize.CRO";
    IrrigationFile = "Drip.IRR";
    IrrigationFileFull = "/data/irri/Drip.IRR";
    ManagementFile = "Bunds.MAN";
    ManagementFileFull = "/data/man/Bunds.MAN";
    SoilFile = "ClayLoam.SOL";
    SoilFileFull = "/data/soil/ClayLoam.SOL";
    GroundWaterFile = "Shallow.GWT";
    GroundWaterFileFull = "/data/gwt/Shallow.GWT";
    SWCIniFile = "Wet.SW0";
    SWCIniFileFull = "/data/sw0/Wet.SW0";
    OffSeasonFile = "PreIrri.OFF";
    OffSeasonFileFull = "/data/off/PreIrri.OFF";
    ObservationsFile = "Trial.OBS";
    ObservationsFileFull = "/obs/Trial.OBS";
    const std::string file = folder_.Path("DATA/Golden.PRM");
    WriteProjectRun(file, 1, 1);

    // The second run keeps the soil water and lies in the second year of cultivation.
    SWCIniFile = "KeepSWC";
    ObservationsFile = "(None)";
    ObservationsFileFull = "(None)";
    Simulation.FirstSimDay = 41340;
    WriteProjectRun(file, 2, 2);

    const std::vector<std::string> expected = {
        "Maize after barley",
        "      7.1       : Selvanor Version (August 2023)",
        "      1         : Year number of cultivation (Seeding/planting year)",
        "  41333         : First day of simulation period - 1 March 2014     ",
        "  41546         : Last day of simulation period - 30 September 2014",
        "  41378         : First day of cropping period - 15 April 2014    ",
        "  41516         : Last day of cropping period - 31 August 2014   ",
        "-- 1. Climate (CLI) file",
        "   Tunis.CLI",
        "   /srv/climate/",
        "   1.1 Temperature (Tnx or TMP) file",
        "   Tunis.Tnx",
        "   /srv/climate/",
        "   1.2 Reference ET (ETo) file",
        "   Tunis.ETo",
        "   /srv/eto/",
        "   1.3 Rain (PLU) file",
        "   Tunis.PLU",
        "   /srv/rain/",
        "   1.4 Atmospheric CO2 concentration (CO2) file",
        "   MaunaLoa.CO2",
        "   /opt/sel/SIMUL/",
        "-- 2. Calendar (CAL) file",
        "   (None)",
        "   (None)",
        "-- 3. Crop (CRO) file",
        "   Maize.CRO",
        "   /data/crops/",
        "-- 4. Irrigation management (IRR) file",
        "   Drip.IRR",
        "   /data/irri/",
        "-- 5. Field management (MAN) file",
        "   Bunds.MAN",
        "   /data/man/",
        "-- 6. Soil profile (SOL) file",
        "   ClayLoam.SOL",
        "   /data/soil/",
        "-- 7. Groundwater table (GWT) file",
        "   Shallow.GWT",
        "   /data/gwt/",
        "-- 8. Initial conditions (SW0) file",
        "   Wet.SW0",
        "   /data/sw0/",
        "-- 9. Off-season conditions (OFF) file",
        "   PreIrri.OFF",
        "   /data/off/",
        "-- 10. Field data (OBS) file",
        "   Trial.OBS",
        "   /obs/",
    };
    const std::vector<std::string> lines = test::SplitCrLf(folder_.Read("DATA/Golden.PRM"));
    ASSERT_EQ(lines.size(), 2u + 2 * ProjectRunLines);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(lines[49], "      2         : Year number of cultivation (Non-seeding/planting year)");
    EXPECT_EQ(lines[50].substr(0, 7), "  41340");
    EXPECT_EQ(lines[88], "   KeepSWC");
    EXPECT_EQ(lines[89], "   Keep soil water profile of previous run");
    EXPECT_EQ(lines[94], "   (None)");
    EXPECT_EQ(lines[95], "   (None)");
    EXPECT_NE(folder_.Read("DATA/Golden.PRM").find("\r\n"), std::string::npos);

    // Run 1 starts the file again.
    WriteProjectRun(file, 1, 1);
    EXPECT_EQ(CountProjectRuns(file), 1);
    EXPECT_THROW(WriteProjectRun(file, 0, 1), rt::InOutError);
}

TEST_F(ProjectFiles, FolderOfFileDropsTheNameOrKeepsNone) {
    EXPECT_EQ(FolderOfFile("Maize.CRO", "/data/Maize.CRO"), "/data/");
    EXPECT_EQ(FolderOfFile(" Maize.CRO ", " /data/Maize.CRO "), "/data/");
    EXPECT_EQ(FolderOfFile("(None)", "(None)"), "(None)");
    EXPECT_EQ(FolderOfFile("LongName.CRO", "x"), ""); // never cut before the start
    // Inside the program folder the folder is stored from there, and read back to the same place.
    const std::string inside = FolderOfFile("Maize.CRO", ProgramPath + "DATA/Maize.CRO");
    EXPECT_EQ(inside, "DATA/");
    EXPECT_EQ(ProjectEntryFolder(inside), ProgramPath + "DATA/");
    EXPECT_EQ(FolderOfFile("Maize.CRO", ProgramPath + "DATA/Fields/Maize.CRO"), "DATA/Fields/");
    const std::string program = ProgramPath.substr(0, ProgramPath.size() - 1);
    EXPECT_EQ(FolderOfFile("Maize.CRO", program + "2/Maize.CRO"), program + "2/"); // a sibling, not inside
}

TEST_F(ProjectFiles, LoadsEveryFileOfARunAndWritesItBackUnchanged) {
    const std::string file = Write("DATA/Maize.PRO", ProjectLines("Maize in Tunis", Version71, {FullRun()}));
    LoadProjectRun(file, 1);

    EXPECT_EQ(Simulation.CultivationYear, 1);
    EXPECT_EQ(Simulation.FirstSimDay, DateToDayNumber(1, 3, 2014));
    EXPECT_EQ(Simulation.LastSimDay, DateToDayNumber(30, 9, 2014));
    EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(15, 4, 2014));
    // The file's period runs past the crop's 125 days: it ends with the crop, on 17 August.
    EXPECT_EQ(Crop.LastCropDay, DateToDayNumber(17, 8, 2014));
    EXPECT_FALSE(Simulation.PeriodFollowsCrop); // the periods differ

    EXPECT_EQ(ClimFile, "Tunis.CLI");
    EXPECT_EQ(ClimFileFull, climateFolder_ + "Tunis.CLI");
    EXPECT_EQ(ClimDescription, "Tunis 2014-2015");
    EXPECT_EQ(TemperatureDescription, "Tunis temperature");
    EXPECT_EQ(EToDescription, "Tunis ETo");
    EXPECT_EQ(RainDescription, "Tunis rain");
    EXPECT_EQ(EToRecord.PeriodStartYear, 2014);
    EXPECT_EQ(RainRecord.RecordCount, 730);
    EXPECT_EQ(ClimDataSetName, "EToRainTempFile");
    EXPECT_EQ(ClimRecord.PeriodStartDayNumber, DateToDayNumber(1, 1, 2014));
    EXPECT_EQ(CO2FileFull, SimulPath + "MaunaLoa.CO2");
    EXPECT_EQ(CO2Description, "Default atmospheric CO2 concentration from 1902 to 2099");
    EXPECT_EQ(CalendarDescription, "Sowing in spring");

    EXPECT_EQ(CropFileFull, DataPath + "Maize.CRO");
    EXPECT_EQ(CropDescription, "Maize of the plain");
    EXPECT_DOUBLE_EQ(Crop.Zmax, 1.40);
    EXPECT_EQ(IrrigationDescription, "Drip schedule");
    EXPECT_EQ(IrrigationMode, 1);
    EXPECT_EQ(IrrigationDay1, 41640);
    EXPECT_EQ(ManagementDescription, "Bunded field");
    EXPECT_DOUBLE_EQ(FieldManagement.BundHeight, 0.25);
    EXPECT_EQ(FieldManagement.MulchCoverSeason, 40);

    EXPECT_EQ(SoilFileFull, DataPath + "ClayLoam.SOL");
    EXPECT_EQ(SoilDescription, "Clay loam of the valley");
    EXPECT_DOUBLE_EQ(SoilHorizons[0].Thickness, 2.00);
    // Twelve compartments of 0.10 m fall short of the crop's 1.40 m, which the profile allows.
    EXPECT_EQ(rt::Round(1000 * CompartmentsDepthOf()), 1400);

    EXPECT_EQ(GroundWaterFileFull, DataPath + "Shallow.GWT");
    EXPECT_EQ(GroundWaterDepth, 150);
    EXPECT_DOUBLE_EQ(GroundWaterEC, 2.0);

    EXPECT_EQ(SWCIniFile, "Wet.SW0");
    EXPECT_EQ(SWCIniDescription, "Wet layer");
    EXPECT_FALSE(Simulation.InitialProfile.ProfileAtFC);
    EXPECT_DOUBLE_EQ(SoilCompartments[0].WaterContent, 0.30);
    EXPECT_DOUBLE_EQ(Simulation.CompartmentThetaStart[NrCompartments - 1], 0.30);
    EXPECT_NEAR(Simulation.CompartmentECeStart[0], 2.0, 0.01);
    EXPECT_DOUBLE_EQ(SurfaceWater, 35.0);
    EXPECT_DOUBLE_EQ(Simulation.BundWaterStart, 35.0); // bunds of 0.25 m hold it
    EXPECT_DOUBLE_EQ(Simulation.BundWaterECStart, 1.75);

    EXPECT_EQ(OffSeasonDescription, "Pre-irrigation");
    EXPECT_EQ(IrriBeforeSeason[0].EventDay, 10);
    EXPECT_EQ(IrriBeforeSeason[0].EventDepth, 40);
    EXPECT_EQ(ObservationsFileFull, ObsPath + "Trial.OBS");
    EXPECT_EQ(ObservationsDescription, "Field trial 2014");

    // What was loaded is what the writer puts back (the date texts now follow the loaded climate), with the
    // folders inside the program folder stored from there.
    ProjectDescription = "Maize in Tunis";
    WriteProjectRun(folder_.Path("DATA/Again.PRO"), 1, 1);
    RunSpec loaded = Stored(FullRun());
    loaded.crop2 = DateToDayNumber(17, 8, 2014);
    EXPECT_EQ(test::SplitCrLf(folder_.Read("DATA/Again.PRO")),
              ProjectLines("Maize in Tunis", Version71, {loaded}));
}

// A run that names a calendar starts its crop on the onset the calendar gives in the run's year: on a
// station's years, or laid in the run's own year on a typical year (successive years in 1901, 1902, 1903).
// A calendar moved since the project was written moves the crop and its end to its maturity from there; a
// simulation on the crop's days goes with it, one set apart keeps its ends by the rule of a re-read.
TEST_F(ProjectFiles, ARunOnACalendarStartsItsCropOnTheOnsetOfItsYear) {
    WriteTypicalYear();
    const std::string any = "Any";
    struct Case {
        const char* name;
        std::string climate;
        int year;      // of the run's days
        int onset;     // the calendar's day of the year now
        bool apart;    // the simulation from 1 March to 30 September, else on the crop's days
        int cropFirst; // the crop's first day loaded, as a day and month of the run's year
        int firstMonth;
    };
    const Case cases[] = {
        {"a station, the calendar as written", "Tunis", 2014, 105, true, 15, 4},
        {"a station, the onset moved to 1 May", "Tunis", 2014, 121, true, 1, 5},
        {"a station, the onset moved to 1 March under a simulation of the crop's days", "Tunis", 2014, 60,
         false, 1, 3},
        {"a station's second year, the calendar as written", "Tunis", 2015, 105, false, 15, 4},
        {"a typical year's third year, the calendar as written", any, 1903, 105, false, 15, 4},
        {"a typical year's third year, the onset moved to 1 May", any, 1903, 121, true, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunSpec run = BareRun(1, "Maize.CRO", "ClayLoam.SOL");
        run.files[EntryClimate] = {c.climate + ".CLI", climateFolder_};
        run.files[EntryTemperature] = {c.climate + ".Tnx", climateFolder_};
        run.files[EntryETo] = {c.climate + ".ETo", climateFolder_};
        run.files[EntryRain] = {c.climate + ".PLU", climateFolder_};
        run.files[EntryCO2] = {"MaunaLoa.CO2", SimulPath};
        run.files[EntryCalendar] = {"Spring.CAL", DataPath};
        run.crop1 = DateToDayNumber(15, 4, c.year);
        run.crop2 = run.crop1 + 124;
        run.sim1 = c.apart ? DateToDayNumber(1, 3, c.year) : run.crop1;
        run.sim2 = c.apart ? DateToDayNumber(30, 9, c.year) : run.crop2;
        const std::string file =
            Write("DATA/OnCalendar.PRO", ProjectLines("on a calendar", Version71, {run}));
        Write("DATA/Spring.CAL",
              {"Sowing in spring", "   7.1", "   0", "  -9", "  -9", "  " + std::to_string(c.onset)});
        LoadProjectRun(file, 1);
        const int first = DateToDayNumber(c.cropFirst, c.firstMonth, c.year);
        EXPECT_EQ(Crop.FirstCropDay, first);
        EXPECT_EQ(Crop.LastCropDay, first + 124);
        EXPECT_EQ(Simulation.FirstSimDay, c.apart ? run.sim1 : first);
        EXPECT_EQ(Simulation.LastSimDay, c.apart ? run.sim2 : first + 124);
        EXPECT_EQ(Simulation.PeriodFollowsCrop, !c.apart);
    }
}

// A meadow in its first year on a calendar starts on the onset the calendar now gives and ends on the end
// of its season (1 March - 31 October), on a station's years or in the run's own year on a typical year; an
// onset less than 20 days before that end is refused on the calendar's line.
TEST_F(ProjectFiles, AMeadowOfItsFirstYearOnACalendarTakesTheSeasonTheCalendarGives) {
    WriteTypicalYear();
    test::WriteAsMeadow("Meadow.CRO", "Meadow of the hills");
    struct Case {
        const char* name;
        std::string climate;
        int year;  // of the run's days
        int onset; // the calendar's day of the year now
        int cropFirst, firstMonth;
    };
    const Case cases[] = {
        {"a station, the calendar as written", "Tunis", 2014, 105, 15, 4},
        {"a station, the onset moved to 1 May", "Tunis", 2014, 121, 1, 5},
        {"a typical year's second year, the onset moved to 1 May", "Any", 1902, 121, 1, 5},
        {"a station, the onset moved to 15 October", "Tunis", 2014, 288, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunSpec run = BareRun(1, "Meadow.CRO", "ClayLoam.SOL");
        run.files[EntryClimate] = {c.climate + ".CLI", climateFolder_};
        run.files[EntryTemperature] = {c.climate + ".Tnx", climateFolder_};
        run.files[EntryETo] = {c.climate + ".ETo", climateFolder_};
        run.files[EntryRain] = {c.climate + ".PLU", climateFolder_};
        run.files[EntryCO2] = {"MaunaLoa.CO2", SimulPath};
        run.files[EntryCalendar] = {"Spring.CAL", DataPath};
        run.crop1 = DateToDayNumber(15, 4, c.year);
        run.crop2 = DateToDayNumber(31, 10, c.year);
        run.sim1 = run.crop1;
        run.sim2 = run.crop2;
        const std::vector<std::string> lines = ProjectLines("a meadow on a calendar", Version71, {run});
        const std::string file = Write("DATA/Meadow.PRO", lines);
        Write("DATA/Spring.CAL",
              {"Sowing in spring", "   7.1", "   0", "  -9", "  -9", "  " + std::to_string(c.onset)});
        if (c.cropFirst == 0) {
            const int line = static_cast<int>(
                std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("Spring.CAL") != std::string::npos; }) -
                lines.begin() + 1);
            try {
                LoadProjectRun(file, 1);
                ADD_FAILURE() << "the meadow was started on its written days";
            } catch (const rt::InOutError& e) {
                EXPECT_EQ(e.FileName(), file);
                EXPECT_EQ(e.Line(), line);
                EXPECT_THAT(e.What(), testing::HasSubstr("less than 20 days before the end"));
            }
            continue;
        }
        LoadProjectRun(file, 1);
        const int first = DateToDayNumber(c.cropFirst, c.firstMonth, c.year);
        EXPECT_EQ(Crop.FirstCropDay, first);
        EXPECT_EQ(Crop.LastCropDay, DateToDayNumber(31, 10, c.year));
        EXPECT_EQ(Simulation.FirstSimDay, first);
        EXPECT_EQ(Simulation.LastSimDay, Crop.LastCropDay);
    }
}

// A later year restarts on the restart day and ends on the season's end the crop's calendar gives (here
// 1 March and 31 October), as the growing-period fit places it; days written otherwise by hand are moved.
TEST_F(ProjectFiles, AMeadowOfALaterYearTakesTheRestartAndEndItsSearchesGive) {
    test::WriteAsMeadow("Meadow.CRO", "Meadow of the hills");
    struct Case {
        const char* name;
        int firstDay, firstMonth, lastDay, lastMonth; // as written
    };
    const Case cases[] = {
        {"written as the searches give", 1, 3, 31, 10},
        {"a restart written later", 15, 4, 31, 10},
        {"an end written earlier", 1, 3, 30, 9},
        {"both written otherwise", 20, 3, 15, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunSpec run = BareRun(2, "Meadow.CRO", "ClayLoam.SOL");
        run.files[EntryClimate] = {"Tunis.CLI", climateFolder_};
        run.files[EntryTemperature] = {"Tunis.Tnx", climateFolder_};
        run.files[EntryETo] = {"Tunis.ETo", climateFolder_};
        run.files[EntryRain] = {"Tunis.PLU", climateFolder_};
        run.files[EntryCO2] = {"MaunaLoa.CO2", SimulPath};
        run.crop1 = DateToDayNumber(c.firstDay, c.firstMonth, 2014);
        run.crop2 = DateToDayNumber(c.lastDay, c.lastMonth, 2014);
        run.sim1 = run.crop1;
        run.sim2 = run.crop2;
        const std::string file =
            Write("DATA/Meadow.PRO", ProjectLines("a meadow in its second year", Version71, {run}));
        LoadProjectRun(file, 1);
        EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(1, 3, 2014));
        EXPECT_EQ(Crop.LastCropDay, DateToDayNumber(31, 10, 2014));
        EXPECT_EQ(Simulation.FirstSimDay, Crop.FirstCropDay);
        EXPECT_EQ(Simulation.LastSimDay, Crop.LastCropDay);
    }
}

// A first year without a calendar starts on its written day and ends where its season ends (31 October), as
// the growing-period fit ends it: on a station, or in the run's own year of a typical year (successive
// years in 1901, 1902, ...); an end written otherwise by hand is moved, and the simulation on the crop's days
// with it.
TEST_F(ProjectFiles, AMeadowOfItsFirstYearWithoutACalendarEndsWhereItsSeasonEnds) {
    WriteTypicalYear();
    test::WriteAsMeadow("Meadow.CRO", "Meadow of the hills");
    // The same season, its end searched in the 30 days to 31 October for three days below 10 degrees, which
    // the typical year never has: the search ends on the window's last day.
    test::WriteAsMeadowEndingInTheCold("Searched.CRO", "Meadow of the hills", 31, 10, 30);
    struct Case {
        const char* name;
        std::string climate, crop;
        int year;                 // of the run's days
        int firstDay, firstMonth; // as written
        int lastDay, lastMonth;   // as written, in the year after for a first day after it
    };
    const Case cases[] = {
        {"a station, written as its season ends", "Tunis", "Meadow", 2014, 15, 4, 31, 10},
        {"a station, an end written earlier", "Tunis", "Meadow", 2014, 15, 4, 30, 9},
        {"a station, an end written later", "Tunis", "Meadow", 2014, 15, 4, 15, 11},
        {"a typical year, an end written earlier", "Any", "Meadow", 1901, 15, 4, 30, 9},
        {"a typical year's second year, written as its season ends", "Any", "Meadow", 1902, 15, 4, 31, 10},
        {"a typical year's third year, an end written later", "Any", "Meadow", 1903, 15, 4, 15, 11},
        {"a typical year's second year, the end searched", "Any", "Searched", 1902, 15, 4, 30, 9},
        {"a station, 21 days before the end", "Tunis", "Meadow", 2014, 11, 10, 31, 10},
        // A first day that leaves no season is refused on its line, however the end is written.
        {"a station, 20 days before the end", "Tunis", "Meadow", 2014, 12, 10, 31, 10},
        {"a station, a first day after the end, the end written in the next year", "Tunis", "Meadow", 2014,
         15, 11, 31, 10},
        {"a typical year's second year, a first day after the end", "Any", "Meadow", 1902, 15, 11, 31, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunSpec run = BareRun(1, c.crop + ".CRO", "ClayLoam.SOL");
        run.files[EntryClimate] = {c.climate + ".CLI", climateFolder_};
        run.files[EntryTemperature] = {c.climate + ".Tnx", climateFolder_};
        run.files[EntryETo] = {c.climate + ".ETo", climateFolder_};
        run.files[EntryRain] = {c.climate + ".PLU", climateFolder_};
        run.files[EntryCO2] = {"MaunaLoa.CO2", SimulPath};
        run.crop1 = DateToDayNumber(c.firstDay, c.firstMonth, c.year);
        run.crop2 = DateToDayNumber(c.lastDay, c.lastMonth, c.year);
        if (run.crop2 < run.crop1) run.crop2 = DateToDayNumber(c.lastDay, c.lastMonth, c.year + 1);
        run.sim1 = run.crop1;
        run.sim2 = run.crop2;
        const std::vector<std::string> lines = ProjectLines("a meadow in its first year", Version71, {run});
        const std::string file = Write("DATA/Meadow.PRO", lines);
        if (DateToDayNumber(31, 10, c.year) - run.crop1 < 20) {
            try {
                LoadProjectRun(file, 1);
                ADD_FAILURE() << "a season of fewer than 21 days was taken";
            } catch (const rt::InOutError& e) {
                EXPECT_EQ(e.FileName(), file);
                EXPECT_EQ(lines[static_cast<size_t>(e.Line() - 1)], BlockLines(run)[3]);
                EXPECT_THAT(e.What(), testing::HasSubstr("a season needs at least 21 days"));
            }
            continue;
        }
        LoadProjectRun(file, 1);
        EXPECT_EQ(Crop.FirstCropDay, run.crop1);
        EXPECT_EQ(Crop.LastCropDay, DateToDayNumber(31, 10, c.year));
        EXPECT_EQ(Simulation.FirstSimDay, Crop.FirstCropDay);
        EXPECT_EQ(Simulation.LastSimDay, Crop.LastCropDay);
        // The searches leave the crop's calendar as its file gives it.
        EXPECT_EQ(PerennialPeriod.EndStopSearchDayNr, 0);
    }
}

TEST_F(ProjectFiles, LoadsRunOneAndRunNOfAMultipleRunProject) {
    RunSpec run1 = FullRun();
    RunSpec run2 = BareRun(2, "Barley.CRO", "Sand.SOL");
    run2.files[EntryInitialConditions] = {"KeepSWC", "Keep soil water profile of previous run"};
    run2.sim1 = DateToDayNumber(1, 10, 2014);
    run2.sim2 = DateToDayNumber(31, 3, 2015);
    run2.crop1 = DateToDayNumber(1, 11, 2014);
    run2.crop2 = DateToDayNumber(20, 3, 2015);
    RunSpec run3 = BareRun(3, "Barley.CRO", "Sand.SOL");
    run3.crop1 = run3.sim1 = DateToDayNumber(5, 4, 2015);
    run3.crop2 = run3.sim2 = DateToDayNumber(25, 8, 2015);
    const std::vector<std::string> text = ProjectLines("Rotation", Version71, {run1, run2, run3});
    ASSERT_EQ(text[96], BlockLines(run3)[0]); // run 3 starts at line 97
    const std::string file = Write("DATA/Rotation.PRM", text);
    EXPECT_EQ(CountProjectRuns(file), 3);

    LoadProjectRun(file, 1);
    EXPECT_DOUBLE_EQ(FieldManagement.BundHeight, 0.25);
    SoilCompartments[3].WaterContent = 0.123; // what run 1 left in the soil
    const int compartments = NrCompartments;

    // Run 2 keeps the soil water: profile, compartments and water stay, and so does the soil it names,
    // whatever soil its block names.
    LoadProjectRun(file, 2);
    EXPECT_EQ(Simulation.CultivationYear, 2);
    // Without climate data the crop is placed in the year 1901.
    EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(1, 11, 1901));
    EXPECT_EQ(CropDescription, "Barley of the hills");
    EXPECT_EQ(SoilFile, "ClayLoam.SOL");
    EXPECT_EQ(SoilDescription, "Clay loam of the valley");
    EXPECT_EQ(NrCompartments, compartments);
    EXPECT_DOUBLE_EQ(SoilCompartments[3].WaterContent, 0.123);
    EXPECT_EQ(SWCIniFile, "KeepSWC");
    EXPECT_EQ(SWCIniDescription, "Keep soil water profile of previous run");

    // Run 3 names no optional file: every kind is reset, field management and off-season included.
    LoadProjectRun(file, 3);
    EXPECT_EQ(Simulation.CultivationYear, 3);
    // Without climate data the run is simulated in 1901 with its crop, on the days and months written.
    EXPECT_EQ(Simulation.FirstSimDay, DateToDayNumber(5, 4, 1901));
    EXPECT_EQ(Simulation.LastSimDay, DateToDayNumber(25, 8, 1901));
    EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(5, 4, 1901));
    EXPECT_FALSE(Simulation.PeriodFollowsCrop);
    EXPECT_EQ(SoilDescription, "Sand of the dunes");
    EXPECT_EQ(ClimFileFull, "(None)");
    EXPECT_EQ(ClimDescription, "Specify climatic data when Running Selvanor");
    EXPECT_EQ(EToDescription, "Specify ETo data when Running Selvanor");
    EXPECT_EQ(RainDescription, "Specify Rain data when Running Selvanor");
    EXPECT_EQ(TemperatureDescription, DefaultTemperatureDescription());
    EXPECT_EQ(EToRecord.RecordCount, 0);
    EXPECT_EQ(ClimDataSetName, "(None)");
    EXPECT_EQ(CalendarDescription, "No calendar for the Seeding/Planting year");
    EXPECT_EQ(IrrigationMode, 0);
    EXPECT_EQ(IrrigationDescription, "Rainfed cropping");
    EXPECT_EQ(ManagementDescription, "No specific field management");
    EXPECT_DOUBLE_EQ(FieldManagement.BundHeight, 0.0);
    EXPECT_EQ(FieldManagement.MulchCoverSeason, 0);
    EXPECT_EQ(OffSeasonDescription, "No specific off-season conditions");
    EXPECT_EQ(IrriBeforeSeason[0].EventDay, 0);
    EXPECT_EQ(GroundWaterFileFull, "(None)");
    EXPECT_EQ(GroundWaterDescription, "no shallow groundwater table");
    EXPECT_EQ(GroundWaterDepth, -9);
    EXPECT_EQ(SWCIniDescription, "Soil water profile at Field Capacity");
    EXPECT_TRUE(Simulation.InitialProfile.ProfileAtFC);
    EXPECT_EQ(ObservationsDescription, "No field observations");
    // Barley roots to 1.80 m in a profile of 2.00 m.
    EXPECT_EQ(rt::Round(1000 * CompartmentsDepthOf()), 1800);
}

// Loading a run used to fit the period of the state before it to the new crop, reading the groundwater
// of the run loaded before: a varying table's file that is gone failed the load, and a run that keeps the
// soil water got field capacity instead.
TEST_F(ProjectFiles, ARunLoadsWithoutTheGroundwaterOfTheRunBefore) {
    RunSpec run1 = BareRun(1, "Maize.CRO", "ClayLoam.SOL");
    run1.sim1 = run1.crop1;
    run1.sim2 = run1.crop2;
    RunSpec run2 = BareRun(2, "Barley.CRO", "ClayLoam.SOL");
    run2.files[EntryInitialConditions] = {"KeepSWC", "Keep soil water profile of previous run"};
    run2.crop1 = run2.sim1 = DateToDayNumber(1, 11, 2014);
    run2.crop2 = run2.sim2 = DateToDayNumber(20, 3, 2015);
    const std::string file = Write("DATA/Kept.PRM", ProjectLines("Kept", Version71, {run1, run2}));
    LoadProjectRun(file, 1);
    ASSERT_TRUE(Simulation.InitialProfile.ProfileAtFC);
    SoilCompartments[2].WaterContent = 0.111;
    Simulation.PeriodFollowsCrop = true;
    GroundWaterFile = "Gone.GWT";
    GroundWaterFileFull = DataPath + "Gone.GWT";
    ProgramSettings.GroundwaterConstant = false;
    ASSERT_NO_THROW(LoadProjectRun(file, 2));
    EXPECT_DOUBLE_EQ(SoilCompartments[2].WaterContent, 0.111);
    // Without a climate the run is simulated in 1901 with its crop.
    EXPECT_EQ(Simulation.FirstSimDay, DateToDayNumber(1, 11, 1901));
    EXPECT_EQ(Simulation.FirstSimDay, Crop.FirstCropDay);
}

TEST_F(ProjectFiles, FrenchTextsForRunsWithoutFiles) {
    const std::string file =
        Write("DATA/Bare.PRO", ProjectLines("x", Version71, {BareRun(1, "Maize.CRO", "Sand.SOL")}));
    Language = 1;
    LoadProjectRun(file, 1);
    EXPECT_EQ(ClimDescription, "Spécifier les données climatiques lors de l'exécution de Selvanor");
    EXPECT_EQ(SWCIniDescription, "Profil de sol à la capacité au champ");
    EXPECT_EQ(GroundWaterDescription, "pas de nappe peu profonde");
    EXPECT_EQ(ObservationsDescription, "Pas de données de terrain");
    EXPECT_THAT(TemperatureDescription, testing::StartsWith("Données de température par défaut: Tmin = "));
}

// A run without a CO2 file, in the project or in its climate file, runs on the default CO2 file as every
// other road without one does: the same concentrations as a run that names it.
TEST_F(ProjectFiles, ARunWithoutACO2FileRunsOnTheDefaultOne) {
    const std::string named = Write("DATA/Named.PRO", ProjectLines("x", Version71, {FullRun()}));
    LoadProjectRun(named, 1);
    const double expected = MeanCO2OfPeriod(Simulation.FirstSimDay, Simulation.LastSimDay);

    RunSpec none = FullRun();
    none.files[EntryCO2] = {"(None)", "(None)"};
    LoadProjectRun(Write("DATA/NoCO2.PRO", ProjectLines("x", Version71, {none})), 1);
    EXPECT_EQ(CO2File, "MaunaLoa.CO2");
    EXPECT_EQ(CO2FileFull, SimulPath + "MaunaLoa.CO2");
    EXPECT_EQ(CO2Description, "Default atmospheric CO2 concentration from 1902 to 2099");
    EXPECT_DOUBLE_EQ(MeanCO2OfPeriod(Simulation.FirstSimDay, Simulation.LastSimDay), expected);

    std::string description, temperature, eto, rain, co2;
    LoadClimateFile(
        Write("DATA/climate/NoCO2.CLI", {"no CO2", " 7.1", "Tunis.Tnx", "Tunis.ETo", "Tunis.PLU", "(None)"}),
        description, temperature, eto, rain, co2);
    EXPECT_EQ(co2, "MaunaLoa.CO2");
}

// A name written by hand means one file to every reader: "(None)" in any case and with blanks around it is
// no file, and a name with blanks after it is the file of that name, in a project and in a climate file.
TEST_F(ProjectFiles, ANameWrittenByHandMeansTheSameToEveryReader) {
    for (const char* none : {"(None)", "(none)", "(NONE)  ", "  (none)"}) {
        SCOPED_TRACE(none);
        RunSpec run = FullRun();
        run.files[EntryCalendar] = {none, none};
        run.files[EntryObservations] = {none, none};
        LoadProjectRun(Write("DATA/Hand.PRO", ProjectLines("x", Version71, {run})), 1);
        EXPECT_EQ(CalendarFile, NoFileName);
        EXPECT_EQ(ObservationsFile, NoFileName);
        EXPECT_EQ(ReadProjectFile(DataPath + "Hand.PRO").Runs[0].Entries[EntryCalendar].Name, NoFileName);

        std::string description, temperature, eto, rain, co2;
        LoadClimateFile(
            Write("DATA/climate/Hand.CLI", {"by hand", " 7.1", "Tunis.Tnx  ", none, " Tunis.PLU", none}),
            description, temperature, eto, rain, co2);
        EXPECT_EQ(temperature, "Tunis.Tnx");
        EXPECT_EQ(eto, NoFileName);
        EXPECT_EQ(rain, "Tunis.PLU");
        EXPECT_EQ(co2, "MaunaLoa.CO2");
    }
}

TEST_F(ProjectFiles, AProjectOlderThanGroundwaterFilesHasNoGroundwater) {
    RunSpec run = FullRun();
    for (const char* version : {"      3.1       : old version", "      4.0       : version 4.0"}) {
        const std::string file = Write("DATA/Old.PRO", ProjectLines("old", version, {run}));
        GroundWaterDepth = 77;
        LoadProjectRun(file, 1);
        EXPECT_EQ(GroundWaterFile, "Shallow.GWT");
        if (std::string(version).find("3.1") != std::string::npos) {
            EXPECT_EQ(GroundWaterDepth, -9);
            EXPECT_DOUBLE_EQ(GroundWaterEC, -9.0);
            EXPECT_TRUE(ProgramSettings.GroundwaterConstant);
        } else {
            EXPECT_EQ(GroundWaterDepth, 150);
        }
    }
    // A version-3 project is not stopped by a groundwater file that is not there, since it is not read.
    folder_.Remove("DATA/Shallow.GWT");
    const std::string file = Write("DATA/Old.PRO", ProjectLines("old", "   3.1", {run}));
    EXPECT_NO_THROW(LoadProjectRun(file, 1));
}

TEST_F(ProjectFiles, WindowsFolderLinesAreRead) {
    RunSpec run = BareRun(1, "Maize.CRO", "ClayLoam.SOL");
    std::string windowsFolder = DataPath;
    std::replace(windowsFolder.begin(), windowsFolder.end(), '/', '\\');
    run.files[EntryCrop].second = windowsFolder;
    run.files[EntrySoil].second = windowsFolder;
    LoadProjectRun(Write("DATA/Win.PRO", ProjectLines("win", Version71, {run})), 1);
    EXPECT_EQ(CropFileFull, DataPath + "Maize.CRO");
    EXPECT_EQ(CropDescription, "Maize of the plain");
}

// A project shipped with the program names "DATA/": its files are found in whatever folder the program
// lies, while an absolute folder (also a Windows one) stays where it points.
TEST_F(ProjectFiles, RelativeFolderLinesLieInTheProgramFolder) {
    struct Case {
        const char* line;
        std::string folder;
    };
    const Case cases[] = {
        {"   DATA/", ProgramPath + "DATA/"},
        {"SIMUL\\ ", ProgramPath + "SIMUL/"},
        {"   /data/", "/data/"},
        {"   C:\\Selvanor\\DATA\\", "C:/Selvanor/DATA/"},
        {"   ", ""},
        // Without the last separator: the same folder, not a file "DATAMaize.CRO" beside it.
        {"   DATA", ProgramPath + "DATA/"},
        {"   /data ", "/data/"},
        {"C:\\Selvanor\\DATA", "C:/Selvanor/DATA/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectEntryFolder(c.line), c.folder) << c.line;

    RunSpec run = BareRun(1, "Maize.CRO", "ClayLoam.SOL");
    run.files[EntryCrop].second = "DATA";
    run.files[EntrySoil].second = "DATA\\";
    const std::string project = Write("DATA/Shipped.PRO", ProjectLines("shipped", Version71, {run}));
    bool allPresent = false;
    std::array<bool, ProjectFileEntries> present{};
    CheckProjectRunFiles(project, 1, allPresent, present);
    EXPECT_TRUE(present[EntryCrop] && present[EntrySoil]);
    LoadProjectRun(project, 1);
    EXPECT_EQ(CropFileFull, DataPath + "Maize.CRO");
    EXPECT_EQ(SoilFileFull, DataPath + "ClayLoam.SOL");
    EXPECT_EQ(CropDescription, "Maize of the plain");
}

// A heading line repeated, or a line left out, shifts the lines of the entries: the project is refused on
// the line where a heading stands in place of a file name or folder, not searched for a file of that name.
TEST_F(ProjectFiles, AHeadingWhereAFileNameBelongsIsRefusedOnItsLine) {
    const std::vector<std::string> lines = ProjectLines("shifted", Version71, {FullRun()});
    ASSERT_EQ(lines[7], test::ProjectHeadings[EntryClimate]);
    std::vector<std::string> repeated = lines;
    repeated.insert(repeated.begin() + 8, lines[7]);
    std::vector<std::string> missing = lines;
    missing.erase(missing.begin() + 8); // the climate file's name: its folder line stands in its place
    const std::pair<std::vector<std::string>, int> cases[] = {{repeated, 9}, {missing, 10}};
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(line);
        const std::string file = Write("DATA/Shifted.PRO", text);
        try {
            LoadProjectRun(file, 1);
            ADD_FAILURE() << "taken";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), file);
            EXPECT_EQ(e.Line(), line);
            EXPECT_THAT(e.What(), testing::HasSubstr("stands where a file name or its folder belongs"));
        }
    }
}

TEST_F(ProjectFiles, BadRunsAndMissingFilesFailBeforeTheStateChanges) {
    RunSpec run = FullRun();
    run.files[EntryCrop] = {"Missing.CRO", DataPath};
    const std::string file = Write("DATA/Broken.PRM", ProjectLines("broken", Version71, {FullRun(), run}));
    try {
        LoadProjectRun(file, 2);
        FAIL() << "a missing crop file was accepted";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.FileName(), testing::EndsWith("Missing.CRO"));
        EXPECT_THAT(e.What(), testing::HasSubstr("Run 2: the crop file \"Missing.CRO\""));
        EXPECT_THAT(e.What(), testing::HasSubstr("Broken.PRM"));
    }
    EXPECT_EQ(CropFile, "DEFAULT.CRO");
    EXPECT_EQ(ClimFile, "(None)");

    for (int runNr : {0, -1, 3, 1000}) {
        try {
            LoadProjectRun(file, runNr);
            ADD_FAILURE() << "run " << runNr << " was accepted";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), testing::HasSubstr("Broken.PRM"));
        }
    }
    EXPECT_EQ(Simulation.CultivationYear, 1);
    EXPECT_EQ(CropFile, "DEFAULT.CRO");

    // A block cut short and a project that is not there.
    std::vector<std::string> cut = ProjectLines("cut", Version71, {FullRun(), FullRun()});
    cut.resize(cut.size() - 10);
    EXPECT_THROW(LoadProjectRun(Write("DATA/Cut.PRM", cut), 2), rt::InOutError);
    EXPECT_THROW(LoadProjectRun(DataPath + "Nowhere.PRO", 1), rt::InOutError);
}

TEST_F(ProjectFiles, AFileThatProvesUnreadableHalfWayLeavesTheWholeStateAsItWas) {
    // The soil is read after the climate and the crop, which have been taken over by then.
    Write("DATA/Torn.SOL",
          {"a torn soil profile", "        7.1                 : version", "no number here"});
    RunSpec run = FullRun();
    run.files[EntrySoil] = {"Torn.SOL", DataPath};
    const std::string file = Write("DATA/Torn.PRO", ProjectLines("torn", Version71, {run}));
    const SharedStateSnapshot before;
    EXPECT_THROW(LoadProjectRun(file, 1), rt::InOutError);
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    EXPECT_EQ(ClimFile, "(None)");
    EXPECT_EQ(CropFile, "DEFAULT.CRO");
}

TEST_F(ProjectFiles, ANameWithAFolderIsRefused) {
    folder_.Write("Escape.CRO", folder_.Read("DATA/Maize.CRO"));
    for (const char* name : {"../Escape.CRO", "..\\Escape.CRO", ".."}) {
        RunSpec run = BareRun(1, name, "Sand.SOL");
        const std::string file = Write("DATA/Escape.PRO", ProjectLines("escape", Version71, {run}));
        try {
            LoadProjectRun(file, 1);
            ADD_FAILURE() << name << " was accepted";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), testing::HasSubstr("Escape.PRO"));
            EXPECT_EQ(e.Line(), 2 + 5 + 3 * EntryCrop + 2);
        }
        bool all = true;
        std::array<bool, ProjectFileEntries> present{};
        CheckProjectRunFiles(file, 1, all, present);
        EXPECT_FALSE(all);
        EXPECT_FALSE(present[EntryCrop]);
    }
    EXPECT_EQ(CropFile, "DEFAULT.CRO");
}

TEST_F(ProjectFiles, CheckProjectRunFilesFlagsEachMissingFile) {
    RunSpec run2 = FullRun();
    run2.files[EntryInitialConditions] = {"KeepSWC", "Keep soil water profile of previous run"};
    run2.files[EntryCalendar] = {"(None)", "(None)"};
    run2.files[EntryObservations] = {"Gone.OBS", ObsPath};
    run2.files[EntryETo] = {"Tunis.ETo", DataPath}; // the ETo series is in another folder
    const std::string file = Write("DATA/Check.PRM", ProjectLines("check", Version71, {FullRun(), run2}));

    bool all = false;
    std::array<bool, ProjectFileEntries> present{};
    CheckProjectRunFiles(file, 1, all, present);
    EXPECT_TRUE(all);
    EXPECT_THAT(present, testing::Each(true));

    CheckProjectRunFiles(file, 2, all, present);
    EXPECT_FALSE(all);
    for (int k = 0; k < ProjectFileEntries; ++k)
        EXPECT_EQ(present[k], k != EntryObservations && k != EntryETo) << "entry " << k;
    EXPECT_THROW(CheckProjectRunFiles(file, 3, all, present), rt::InOutError);
}

// The one reader of the format: what it gives for whole files, and where it says a file goes wrong.
TEST_F(ProjectFiles, ReadProjectFileGivesEveryRunOrNamesTheLineThatFails) {
    RunSpec second = BareRun(2, "Barley.CRO", "Sand.SOL");
    second.files[EntryInitialConditions] = {"KeepSWC", "Keep soil water profile of previous run"};
    RunSpec third = BareRun(3, "Maize.CRO", "ClayLoam.SOL");
    third.sim1 = third.crop1 = DateToDayNumber(2, 5, 2014);
    const std::vector<std::string> one = ProjectLines("  single run  ", Version71, {Stored(FullRun())});
    const std::vector<std::string> three =
        ProjectLines("three runs", "      6.1       : older", {FullRun(), second, third});
    std::vector<std::string> lastCut = three;
    lastCut.resize(lastCut.size() - 10);
    std::vector<std::string> lastLineMissing = three;
    lastLineMissing.pop_back();
    std::vector<std::string> withEmptyEnd = three;
    withEmptyEnd.insert(withEmptyEnd.end(), {"", "   "});
    std::vector<std::string> firstCut = one;
    firstCut.resize(ProjectHeaderLines + 20); // ends with the folder line of the CO2 entry
    std::vector<std::string> badDay = three;
    badDay[ProjectHeaderLines + ProjectRunLines + 2] = "  first day";
    const std::vector<std::string> headerOnly(one.begin(), one.begin() + ProjectHeaderLines);

    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int runs;      // -1: the file is refused
        int errorLine; // the line the refusal names
    } cases[] = {
        {"single run", one, 1, 0},
        {"several runs", three, 3, 0},
        {"empty lines after the last run", withEmptyEnd, 3, 0},
        {"the last block cut short", lastCut, -1, ProjectHeaderLines + 3 * ProjectRunLines - 10 + 1},
        {"the last block without its last line", lastLineMissing, -1,
         ProjectHeaderLines + 3 * ProjectRunLines},
        {"the first block cut short", firstCut, -1, ProjectHeaderLines + 21},
        {"text where a day belongs", badDay, -1, ProjectHeaderLines + ProjectRunLines + 3},
        {"no run at all", headerOnly, -1, ProjectHeaderLines + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Write("DATA/Read.PRM", c.lines);
        if (c.runs < 0) {
            try {
                ReadProjectFile(file);
                ADD_FAILURE() << "the file was accepted";
            } catch (const rt::InOutError& e) {
                EXPECT_EQ(e.FileName(), file);
                EXPECT_EQ(e.Line(), c.errorLine);
                if (std::string(c.name).rfind("the last block", 0) == 0)
                    EXPECT_THAT(e.What(), testing::HasSubstr("run 3 lacks this line and the ones after"));
            }
            continue;
        }
        const ProjectContents p = ReadProjectFile(file);
        ASSERT_EQ(static_cast<int>(p.Runs.size()), c.runs);
        const ProjectRunBlock& first = p.Runs[0];
        const RunSpec full = FullRun();
        EXPECT_EQ(first.YearNr, 1);
        EXPECT_EQ(first.FirstSimDay, full.sim1);
        EXPECT_EQ(first.LastSimDay, full.sim2);
        EXPECT_EQ(first.FirstCropDay, full.crop1);
        EXPECT_EQ(first.LastCropDay, full.crop2);
        for (int k = 0; k < ProjectFileEntries; ++k) {
            EXPECT_EQ(first.Entries[k].Name, full.files[k].first) << "entry " << k;
            // A stored folder inside the program folder comes back as the full folder.
            EXPECT_EQ(first.Entries[k].Folder, full.files[k].second) << "entry " << k;
            EXPECT_EQ(first.Entries[k].NameLine, ProjectHeaderLines + 5 + 3 * k + 2) << "entry " << k;
        }
        if (c.runs == 1) {
            EXPECT_EQ(p.Description, "single run");
            EXPECT_EQ(p.Version, 71);
            EXPECT_EQ(first[EntrySoil].FolderLine, "DATA/");
            continue;
        }
        EXPECT_EQ(p.Description, "three runs");
        EXPECT_EQ(p.Version, 61);
        const ProjectRunBlock& run2 = p.Runs[1];
        EXPECT_EQ(run2.YearNr, 2);
        EXPECT_EQ(run2[EntryCrop].Full(), DataPath + "Barley.CRO");
        EXPECT_EQ(run2[EntryCrop].NameLine, ProjectHeaderLines + ProjectRunLines + 5 + 3 * EntryCrop + 2);
        EXPECT_EQ(run2[EntryInitialConditions].Name, "KeepSWC");
        EXPECT_FALSE(run2[EntryInitialConditions].IsFile());
        EXPECT_EQ(run2[EntryInitialConditions].Folder, "");
        EXPECT_EQ(run2[EntryInitialConditions].FolderLine, "Keep soil water profile of previous run");
        EXPECT_EQ(run2[EntryClimate].Name, "(None)");
        EXPECT_FALSE(run2[EntryClimate].IsFile());
        if (c.runs == 3) {
            EXPECT_EQ(p.Runs[2].YearNr, 3);
            EXPECT_EQ(p.Runs[2].FirstSimDay, third.sim1);
            EXPECT_EQ(p.Runs[2][EntrySoil].Name, "ClayLoam.SOL");
        }
    }
    EXPECT_THROW(ReadProjectFile(DataPath + "Nowhere.PRM"), rt::InOutError);
}

// A single-run project runs its one run: a run after it, whole or in part, would be dropped without a
// word, and is refused from its first line; the same runs in a multiple-run project are its runs.
TEST_F(ProjectFiles, ASingleRunProjectHoldsOneRun) {
    const std::vector<std::string> two = ProjectLines("two runs", Version71, {FullRun(), FullRun()});
    std::vector<std::string> partOfTwo = two;
    partOfTwo.resize(ProjectHeaderLines + ProjectRunLines + 12);
    partOfTwo.insert(partOfTwo.begin() + ProjectHeaderLines + ProjectRunLines, {"", "  "});
    std::vector<std::string> one = ProjectLines("one run", Version71, {FullRun()});
    one.insert(one.end(), {"", ""});
    const int after = ProjectHeaderLines + ProjectRunLines + 1;
    struct Case {
        const char* file;
        std::vector<std::string> lines;
        int runs;      // 0: refused
        int errorLine; // the line the refusal names
    } cases[] = {
        {"Two.PRO", two, 0, after},
        {"Part.pro", partOfTwo, 0, after + 2},
        {"One.PRO", one, 1, 0},
        {"Two.PRM", two, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = Write(std::string("DATA/") + c.file, c.lines);
        if (c.runs > 0) {
            EXPECT_EQ(static_cast<int>(ReadProjectFile(file).Runs.size()), c.runs);
            continue;
        }
        try {
            ReadProjectFile(file);
            ADD_FAILURE() << "the project was read";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), file);
            EXPECT_EQ(e.Line(), c.errorLine);
            EXPECT_EQ(e.What(),
                      "a single-run project holds one run, on lines 3 to 49: remove this line and the "
                      "ones after it, or keep the runs in a multiple-run project (.PRM)");
        }
    }
}

// The year and the days of a run are held to what the period and project windows give, each last day not
// before its first: a run beyond them is refused naming the project and the line, not a file it names.
TEST_F(ProjectFiles, ReadProjectFileRefusesTheDaysOfARunNoWindowGives) {
    const std::vector<std::string> one = ProjectLines("single run", Version71, {FullRun()});
    const int first = ProjectHeaderLines; // index of the year line
    struct Case {
        int line; // of the block, 1 to 5
        std::string text;
        std::string refusal;
    } cases[] = {
        {1, "      0", "the year number of cultivation 0 lies below 1"},
        {2, "      0", "the first day of the simulation period 0 lies outside 1..72684"},
        {3, "  72685", "the last day of the simulation period 72685 lies outside 1..72684"},
        {3, std::to_string(FullRun().sim1 - 1),
         "the last day of the simulation period " + std::to_string(FullRun().sim1 - 1) + " lies before"},
        {5, std::to_string(FullRun().crop1 - 1), "the last day of the cropping period"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        std::vector<std::string> lines = one;
        lines[first + c.line - 1] = c.text + "  : a day";
        const std::string file = Write("DATA/Days.PRO", lines);
        try {
            ReadProjectFile(file);
            ADD_FAILURE() << "the run was read";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), file);
            EXPECT_EQ(e.Line(), first + c.line);
            EXPECT_THAT(e.What(), testing::HasSubstr(c.refusal));
        }
    }
}

// A run whose crop has no day within its simulation (a day misread, a line moved) would run a season
// without a crop: it is refused on the line of the cropping day that lies beyond the simulation, naming the
// run. A simulation that ends before maturity or starts after sowing keeps its run.
TEST_F(ProjectFiles, ARunWhoseCropHasNoDayInItsSimulationIsRefusedOnItsLine) {
    const RunSpec full = FullRun();
    RunSpec late = BareRun(1, "Barley.CRO", "Sand.SOL");
    late.crop1 = late.sim2 + 1;
    late.crop2 = late.sim2 + 120;
    RunSpec early = BareRun(1, "Barley.CRO", "Sand.SOL");
    early.crop1 = early.sim1 - 120;
    early.crop2 = early.sim1 - 1;
    const auto refusal = [](int run, const RunSpec& r) {
        return "run " + std::to_string(run) + " has no day of its cropping period (days " +
               std::to_string(r.crop1) + " to " + std::to_string(r.crop2) +
               ") within its simulation period (days " + std::to_string(r.sim1) + " to " +
               std::to_string(r.sim2) + ")";
    };
    const int second = ProjectHeaderLines + ProjectRunLines; // lines before run 2
    const struct {
        const char* file;
        std::vector<RunSpec> runs;
        int line;
        std::string refusal;
    } cases[] = {
        {"DATA/Late.PRM", {full, late}, second + 4, refusal(2, late)},
        {"DATA/Early.PRM", {full, early, full}, second + 5, refusal(2, early)},
        {"DATA/Late.PRO", {late}, ProjectHeaderLines + 4, refusal(1, late)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = Write(c.file, ProjectLines("outside", Version71, c.runs));
        EXPECT_TRUE(test::RefusedNaming([&] { ReadProjectFile(file); }, file, c.line, c.refusal));
    }
    // A day of the crop within the simulation, at either end, keeps the run.
    RunSpec endsBeforeMaturity = full, startsAfterSowing = full, lastDayIsSowing = full;
    endsBeforeMaturity.sim2 = full.crop1 + 30;
    startsAfterSowing.sim1 = full.crop2 - 10;
    lastDayIsSowing.sim2 = full.crop1;
    const std::string kept =
        Write("DATA/Kept.PRM", ProjectLines("kept", Version71,
                                            {full, endsBeforeMaturity, startsAfterSowing, lastDayIsSowing}));
    EXPECT_EQ(ReadProjectFile(kept).Runs.size(), 4u);
}

// A cropping period its crop cannot live in one run is refused when the run loads, on the line of its first
// day, naming the run: an annual crop that reaches maturity before the simulation starts (a first day
// misread as 1, 1 January 1901, ending on the season's last day), a forage crop's season of more than a year.
// A period that runs on past maturity, with the crop's days within the simulation, keeps its run.
TEST_F(ProjectFiles, ACroppingPeriodItsCropCannotLiveInOneRunIsRefusedOnItsFirstDay) {
    test::WriteAsMeadow("Meadow.CRO", "Meadow of the hills");
    RunSpec misread = BareRun(1, "Maize.CRO", "ClayLoam.SOL");
    misread.crop1 = 1;
    RunSpec meadow = BareRun(1, "Meadow.CRO", "ClayLoam.SOL");
    meadow.crop1 = meadow.sim1 - 400;
    RunSpec pastMaturity = BareRun(1, "Maize.CRO", "ClayLoam.SOL");
    pastMaturity.crop2 = pastMaturity.sim2;
    const struct {
        const char* file;
        RunSpec run;
        std::string refusal; // empty: loaded
    } cases[] = {
        {"DATA/Misread.PRO", misread, "run 1 has a crop that reaches maturity on day "},
        {"DATA/Meadow.PRO", meadow, "run 1 has a cropping period (days " + std::to_string(meadow.crop1)},
        {"DATA/PastMaturity.PRO", pastMaturity, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = Write(c.file, ProjectLines("period", Version71, {c.run}));
        if (c.refusal.empty())
            EXPECT_NO_THROW(LoadProjectRun(file, 1));
        else
            EXPECT_TRUE(test::RefusedNaming([&] { LoadProjectRun(file, 1); }, file, ProjectHeaderLines + 4,
                                            c.refusal));
    }
}

// A project read and written back from its blocks is the file it was read from, whoever wrote its lines:
// every line is kept as it stands (blanks, headings, folders with "\\", dates in another language,
// Windows-1252 bytes). Only empty lines after the last run are left out.
TEST_F(ProjectFiles, AProjectWrittenBackFromItsBlocksIsTheFileItWasReadFrom) {
    RunSpec second = BareRun(2, "Barley.CRO", "Sand.SOL");
    second.files[EntryInitialConditions] = {"KeepSWC", "Keep soil water profile of previous run"};
    const std::vector<std::string> three =
        ProjectLines("three runs", "      6.1       : older", {FullRun(), second, FullRun()});
    std::vector<std::string> odd = ProjectLines("  odd lines\t", "7.0", {FullRun(), second});
    odd[ProjectHeaderLines + 1] = "  41305 : Premier jour de simulation - 1 Février 2014";
    odd[ProjectHeaderLines + 5] = "-- 1. Climate file";
    odd[ProjectHeaderLines + 6] = "Tunis.CLI    ";
    odd[ProjectHeaderLines + 7] = "\tC:\\Crops\\DATA\\";
    odd[ProjectHeaderLines + ProjectRunLines + 4] = "  41880";
    odd[ProjectHeaderLines + ProjectRunLines + 22] = "";
    std::vector<std::string> withEmptyEnd = three;
    withEmptyEnd.insert(withEmptyEnd.end(), {"", ""});

    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> written;
    } cases[] = {
        {"single run", ProjectLines("  single run  ", Version71, {Stored(FullRun())}), {}},
        {"several runs", three, {}},
        {"lines as another writer leaves them", odd, {}},
        {"empty lines after the last run are no run", withEmptyEnd, three},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Write("DATA/Read.PRM", c.lines);
        const std::string expected = c.written.empty() ? file : Write("DATA/Expected.PRM", c.written);
        WriteProjectFile(DataPath + "Written.PRM", ReadProjectFile(file));
        EXPECT_EQ(test::ReadBytes(DataPath + "Written.PRM"), test::ReadBytes(expected));
    }
}

// Empty lines between the runs and between the entries of a run read alike whatever the file's line ends
// (CRLF, LF, CR): the reader looks ahead for the run's lines with the line ends it reads them with.
TEST_F(ProjectFiles, EmptyLinesBetweenRunsAndEntriesReadAlikeWhateverTheLineEnds) {
    const std::vector<std::string> plain =
        ProjectLines("apart", Version71, {FullRun(), BareRun(2, "Barley.CRO", "Sand.SOL"), FullRun()});
    const ProjectContents expected = ReadProjectFile(Write("DATA/Plain.PRM", plain));
    std::vector<std::string> apart = plain;
    const size_t run2 = ProjectHeaderLines + ProjectRunLines;
    apart.insert(apart.begin() + run2 + 5 + 3 * EntryCrop, {"", "   "}); // before run 2's crop heading
    apart.insert(apart.begin() + run2, {"", "\t"});                      // between runs 1 and 2
    const struct {
        const char* name;
        const char* end;
    } ends[] = {{"CrLf", "\r\n"}, {"Lf", "\n"}, {"Cr", "\r"}};
    std::vector<int> nameLines;
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        std::string bytes;
        for (const std::string& line : apart)
            bytes += line + e.end;
        const std::string rel = std::string("DATA/Apart") + e.name + ".PRM";
        folder_.Write(rel, bytes);
        const ProjectContents read = ReadProjectFile(folder_.Path(rel));
        ASSERT_EQ(read.Runs.size(), expected.Runs.size());
        std::vector<int> lines;
        for (size_t r = 0; r < read.Runs.size(); ++r) {
            EXPECT_EQ(read.Runs[r].DayLines, expected.Runs[r].DayLines) << "run " << r + 1;
            for (size_t k = 0; k < read.Runs[r].Entries.size(); ++k) {
                EXPECT_EQ(read.Runs[r].Entries[k].Lines, expected.Runs[r].Entries[k].Lines)
                    << "run " << r + 1 << ", entry " << k;
                lines.push_back(read.Runs[r].Entries[k].NameLine);
            }
        }
        if (nameLines.empty()) nameLines = lines;
        EXPECT_EQ(lines, nameLines);
    }
    // Run 2's crop is named on its own line, below the empty lines passed.
    EXPECT_EQ(nameLines[ProjectFileEntries + EntryCrop],
              static_cast<int>(run2 + 2 + 5 + 3 * EntryCrop + 2 + 2));
}

// Loading a run from a project read once gives what loading it from the file gives, and a run the project
// does not hold names the line where it would begin.
TEST_F(ProjectFiles, ARunLoadsTheSameFromTheFileAndFromTheProjectReadOnce) {
    const std::string file =
        Write("DATA/Twice.PRM",
              ProjectLines("twice", Version71, {FullRun(), BareRun(2, "Barley.CRO", "Sand.SOL")}));
    const ProjectContents project = ReadProjectFile(file);
    const SharedStateSnapshot start;
    LoadProjectRun(file, 2);
    const SharedStateSnapshot fromFile;
    start.Restore();
    LoadProjectRun(project, file, 2);
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), fromFile));
    EXPECT_EQ(CropFile, "Barley.CRO");
    try {
        LoadProjectRun(project, file, 3);
        FAIL() << "run 3 was accepted";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.FileName(), file);
        EXPECT_EQ(e.Line(), ProjectHeaderLines + 2 * ProjectRunLines + 1);
    }
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), fromFile));
}

TEST_F(ProjectFiles, CountsCompleteRunsAndRefusesARunCutShort) {
    const std::vector<std::string> two = ProjectLines("p", Version71, {FullRun(), FullRun()});
    std::vector<std::string> twoAndAHalf = ProjectLines("p", Version71, {FullRun(), FullRun(), FullRun()});
    twoAndAHalf.resize(twoAndAHalf.size() - 20);
    const std::vector<std::string> one = ProjectLines("p", Version71, {FullRun()});
    std::vector<std::string> partFirst = one;
    partFirst.resize(20);
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int runs;
    } cases[] = {{"one", one, 1}, {"two", two, 2}};
    for (const Case& c : cases) {
        int count = -1;
        CountProjectRuns(Write("DATA/Count.PRM", c.lines), count);
        EXPECT_EQ(count, c.runs) << c.name;
    }
    // A third run cut short is no run to leave out without a word: the count names where it stops.
    try {
        CountProjectRuns(Write("DATA/Count.PRM", twoAndAHalf));
        ADD_FAILURE() << "a run cut short was left out";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), static_cast<long long>(twoAndAHalf.size()) + 1);
    }
    // Without one whole run the file is no project, and the error says which file that is.
    try {
        CountProjectRuns(Write("DATA/Part.PRM", partFirst));
        ADD_FAILURE() << "a partial first run was counted";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.FileName(), testing::HasSubstr("Part.PRM"));
    }
}

TEST_F(ProjectFiles, KeepSWCRunsGiveTheDeepestRootingOfTheirCrops) {
    // Run 1's soil is 2.00 m deep; barley roots to 1.80 m, maize to 1.40 m.
    RunSpec run1 = BareRun(1, "Maize.CRO", "ClayLoam.SOL");
    RunSpec run2 = InTheYearAfter(BareRun(2, "Barley.CRO", "Sand.SOL"));
    const std::string plain = Write("DATA/Plain.PRM", ProjectLines("p", Version71, {run1, run2}));
    run2.files[EntryInitialConditions] = {"KeepSWC", "Keep soil water profile of previous run"};
    const std::string keep = Write("DATA/Keep.PRM", ProjectLines("k", Version71, {run1, run2}));

    SoilCompartments[2].WaterContent = 0.217;
    const std::string description = SoilDescription;
    const int compartments = NrCompartments;
    const double limit = SoilProfile.ProfileRootLimit;

    bool any = true;
    double depth = 0;
    CheckKeepSWCRuns(plain, 2, any, depth);
    EXPECT_FALSE(any);
    EXPECT_DOUBLE_EQ(depth, -9.0);

    CheckKeepSWCRuns(keep, 2, Simulation.AnyRunKeepsProfile, Simulation.KeepProfileMaxRootDepth);
    EXPECT_TRUE(Simulation.AnyRunKeepsProfile);
    EXPECT_EQ(rt::Round(1000 * Simulation.KeepProfileMaxRootDepth), 1800);
    // Only the first run is looked at: no keep.
    CheckKeepSWCRuns(keep, 1, any, depth);
    EXPECT_FALSE(any);

    // The current soil is left as it was, water included.
    EXPECT_EQ(SoilDescription, description);
    EXPECT_EQ(NrCompartments, compartments);
    EXPECT_DOUBLE_EQ(SoilCompartments[2].WaterContent, 0.217);
    EXPECT_EQ(SoilProfile.ProfileRootLimit, limit);

    // Also when a crop of the project is missing.
    folder_.Remove("DATA/Barley.CRO");
    EXPECT_THROW(CheckKeepSWCRuns(keep, 2, any, depth), rt::InOutError);
    EXPECT_EQ(SoilDescription, description);
    EXPECT_DOUBLE_EQ(SoilCompartments[2].WaterContent, 0.217);
}

TEST_F(ProjectFiles, KeepSWCReadsTheRootingDepthOfOlderCropFiles) {
    // Only the lines the scan reads: description, version, the skipped lines, Zmin and Zmax.
    struct Case {
        const char* version;
        int skipped;
        double zmax;
    } cases[] = {
        {"3.1", 29, 1.10}, {"4.0", 32, 1.20}, {"5.0", 32, 1.30}, {"6.0", 34, 1.60}, {"7.1", 34, 1.70}};
    for (const Case& c : cases) {
        std::vector<std::string> crop = {"old crop", std::string("   ") + c.version + "   : version"};
        for (int i = 0; i < c.skipped; ++i)
            crop.push_back("   -5.55   : filler");
        crop.push_back("    0.30   : Zmin");
        crop.push_back("    " + rt::FormatReal(c.zmax, 4, 2) + "   : Zmax");
        crop.push_back("    9.99   : after");
        Write("DATA/Old.CRO", crop);
        RunSpec run1 = BareRun(1, "Old.CRO", "ClayLoam.SOL");
        RunSpec run2 = InTheYearAfter(run1);
        run2.files[EntryInitialConditions] = {"KeepSWC", "-"};
        bool any = false;
        double depth = 0;
        CheckKeepSWCRuns(Write("DATA/Old.PRM", ProjectLines("o", Version71, {run1, run2})), 2, any, depth);
        EXPECT_TRUE(any);
        EXPECT_EQ(rt::Round(100 * depth), rt::Round(100 * c.zmax)) << "version " << c.version;
    }
}

TEST_F(ProjectFiles, SmallProjectRoutines) {
    StoreProjectBaseName("  Rotation.PRM ");
    EXPECT_EQ(OutputFilePrefix, "Rotation");
    StoreProjectBaseName(".PR");
    EXPECT_EQ(OutputFilePrefix, "");

    std::string description;
    ReadFileDescription(Write("DATA/d.txt", {"   padded description  ", "rest"}), description);
    EXPECT_EQ(description, "padded description");
    EXPECT_THROW(ReadFileDescription(DataPath + "none.txt", description), rt::InOutError);
}

TEST_F(ProjectFiles, LoadingARunFitsTheCompartmentsToTheRootingDepth) {
    RunSpec run1 = BareRun(1, "Barley.CRO", "ClayLoam.SOL");
    RunSpec run2 = BareRun(2, "Maize.CRO", "Sand.SOL");
    MultipleProjectFile = "Two.PRM";
    MultipleProjectFileFull = Write("DATA/Two.PRM", ProjectLines("two", Version71, {run1, run2}));
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 2;
    LoadProjectRun(MultipleProjectFileFull, 2);
    EXPECT_EQ(CropDescription, "Maize of the plain");

    LoadProjectRun(MultipleProjectFileFull, 1);
    EXPECT_EQ(Simulation.CultivationYear, 1);
    EXPECT_EQ(CropDescription, "Barley of the hills");
    EXPECT_EQ(rt::Round(1000 * CompartmentsDepthOf()), 1800);

    // A project whose runs keep the soil water goes to the deepest rooting of all its runs.
    Simulation.AnyRunKeepsProfile = true;
    Simulation.KeepProfileMaxRootDepth = 1.95;
    EXPECT_TRUE(FitCompartmentsToRootingDepth());
    EXPECT_EQ(rt::Round(1000 * CompartmentsDepthOf()), 1950);
    EXPECT_FALSE(FitCompartmentsToRootingDepth());
}

// The compartments reach as deep as the crop's roots can: its maximum rooting depth, or the profile's
// limit when a restrictive layer stops the roots above it, and never deeper than the maximum rooting
// depth, even when the profile's limit (kept from another crop) lies deeper.
TEST_F(ProjectFiles, CompartmentsReachTheCropsRootingDepthAndNoDeeper) {
    struct Case {
        const char* what;
        double zmax, limit; // m, below the compartments' depth S
        double expected;    // m below S
    } cases[] = {
        {"roots within the compartments", -0.20, -0.20, 0.0},
        {"roots below them, no restrictive layer", 0.35, 0.35, 0.35},
        {"a restrictive layer stops the roots below the compartments", 0.60, 0.25, 0.25},
        {"a restrictive layer stops the roots within the compartments", 0.60, -0.10, 0.0},
        {"a limit kept from a deeper crop, roots within the compartments", -0.20, 0.50, 0.0},
        {"a limit kept from a deeper crop, roots below the compartments", 0.30, 0.70, 0.30},
        {"a difference below a millimetre", 0.0004, 0.0004, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadInitialSettings();
        const double S = CompartmentsDepthOf();
        Crop.Zmax = S + c.zmax;
        SoilProfile.ProfileRootLimit = static_cast<float>(S + c.limit);
        EXPECT_EQ(FitCompartmentsToCropRooting(), c.expected > 0.0);
        // Beyond twelve compartments their thicknesses step by 0.05 m.
        EXPECT_GE(rt::Round(1000 * CompartmentsDepthOf()), rt::Round(1000 * (S + c.expected)));
        EXPECT_LE(rt::Round(1000 * CompartmentsDepthOf()), rt::Round(1000 * (S + c.expected + 0.05)));
        Simulation.AnyRunKeepsProfile = true; // without a deeper rooting over the runs: the crop's
        Simulation.KeepProfileMaxRootDepth = S - 0.5;
        EXPECT_FALSE(FitCompartmentsToRootingDepth());
    }
}

} // namespace
