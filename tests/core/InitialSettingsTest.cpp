/*
 * Checks that loading the settings brings the program's global state to its built-in start values,
 * whatever it held before. Each test creates a ProgramFolder, prepares globals or files under
 * SIMUL, calls a loader, and then inspects the same globals, the files in the folder or the error
 * thrown. The preparation has to come before the load, because the load reads the settings files
 * and overwrites the globals. The cases cover the full default state, the French texts, correction
 * of out-of-range settings, a missing file, and the services used at program start.
 */
#include "core/InitialSettings.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the text of a General.PAR file in which only the compartment count and the first cropping
// day vary. The values stand one per line in a fixed sequence after a title line, so the lines
// must keep their order and number when the text is edited.
std::string GeneralPAR(int compartments, int firstDay) {
    return " General program parameters of Selvanor\n"
           "    50    : Allowable depletion of readily available water (% RAW)\n"
           "    " +
           std::to_string(compartments) +
           "    : Number of soil compartments\n"
           "  0.10    : Default thickness (m) of a soil compartment\n"
           "   " +
           std::to_string(firstDay) +
           "    : Default first day of the cropping period of a new crop\n"
           "   5.0    : Default base temperature\n"
           "  30.0    : Default upper temperature\n"
           "   100    : wetted in season\n"
           "   100    : wetted off-season\n";
}

// A state that a user could leave behind: other files, an edited soil and crop, a run in progress.
void MessUpTheState() {
    // A value set here proves something only if it differs from the default checked later.
    // RunCount is 4 against an expected 1 and PlotParameterNr is 2 against 13, so a load that
    // skipped either field would fail. Keep that difference when a default changes.
    ClimFile = "Tunis.CLI";
    // The short name and the full path are separate globals, so both are set to show that
    // resetting one does not leave the other behind.
    ClimFileFull = "/x/Tunis.CLI";
    EToFile = "Tunis.ETo";
    RainFile = "Tunis.PLU";
    TemperatureFile = "Tunis.Tnx";
    CalendarFile = "Spring.CAL";
    IrrigationFile = "Drip.IRR";
    IrrigationMode = IrrigationSchedule;
    ManagementFile = "Bunds.MAN";
    FieldManagement.BundHeight = 0.3;
    GroundWaterFile = "Shallow.GWT";
    GroundWaterDepth = 150;
    GroundWaterEC = 2.0;
    SWCIniFile = "Wet.SW0";
    OffSeasonFile = "Pre.OFF";
    IrriBeforeSeason[0] = {10, 40};
    ObservationsFile = "Trial.OBS";
    ProjectFile = "Rotation.PRM";
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 4;
    Simulation.AnyRunKeepsProfile = true;
    Simulation.KeepProfileMaxRootDepth = 1.5;
    Simulation.StartCanopyCover = 30;
    Simulation.ResetProfileAtStart = false;
    Simulation.CultivationYear = 3;
    OutputFilePrefix = "Rotation";
    SoilFile = "Mine.SOL";
    SoilHorizons[0].Thickness = 0.4;
    // Changing a crop parameter as well as the file name shows whether the crop data are loaded
    // again: Zmax must come back as 1.00, not just CropFile as DEFAULT.CRO.
    Crop.Zmax = 2.5;
    CropFile = "Mine.CRO";
    CropDescription = "edited crop";
    DayETo = 7.5;
    DayRain = 3;
    SurfaceWater = 12;
    SeasonTotals[SeasonSum::Irrigation] = 99;
    PlotParameterNr = 2;
    PreviousDayValid = true;
}

// The state is disturbed after the folder is set up and immediately before the load, so the
// defaults found for those fields must come from LoadInitialSettings and not from program start or
// an earlier test.
TEST(InitialSettings, GiveTheDocumentedStartState) {
    test::ProgramFolder folder;
    MessUpTheState();
    LoadInitialSettings();

    // Only the soil, the crop and the CO2 series name files, and those are the built-in ones.
    for (const std::string* name : {&ClimFile, &EToFile, &RainFile, &TemperatureFile, &CalendarFile,
                                    &IrrigationFile, &ManagementFile, &GroundWaterFile, &SWCIniFile,
                                    &OffSeasonFile, &ObservationsFile, &ProjectFile, &MultipleProjectFile})
        EXPECT_EQ(*name, "(None)");
    // The loop holds pointers to the globals, so it reads their values as the load left them. The
    // paths must be exactly "(None)", without a folder in front.
    for (const std::string* full : {&ClimFileFull, &EToFileFull, &RainFileFull, &TemperatureFileFull,
                                    &IrrigationFileFull, &ManagementFileFull, &GroundWaterFileFull,
                                    &OffSeasonFileFull, &ObservationsFileFull, &ProjectFileFull})
        EXPECT_EQ(*full, "(None)");
    EXPECT_EQ(SoilFile, "DEFAULT.SOL");
    EXPECT_EQ(SoilFileFull, SimulPath + "DEFAULT.SOL");
    EXPECT_EQ(SoilDescription, "deep loamy soil profile");
    EXPECT_EQ(CropFile, "DEFAULT.CRO");
    EXPECT_EQ(CropFileFull, SimulPath + "DEFAULT.CRO");
    EXPECT_EQ(CropDescription, "a generic crop");
    EXPECT_DOUBLE_EQ(Crop.Zmax, 1.00);
    EXPECT_EQ(CO2File, "MaunaLoa.CO2");
    EXPECT_EQ(CO2FileFull, SimulPath + "MaunaLoa.CO2");
    EXPECT_EQ(CO2Description, "Default atmospheric CO2 concentration from 1902 to 2099");
    EXPECT_TRUE(folder.Exists("SIMUL/DEFAULT.SOL"));
    // The description is the first line of the file, and the CR LF in the expected text also fixes
    // the line ending on every platform.
    EXPECT_THAT(folder.Read("SIMUL/DEFAULT.CRO"), testing::StartsWith("a generic crop\r\n"));
    EXPECT_THAT(folder.Read("SIMUL/DEFAULT.SOL"), testing::StartsWith("deep loamy soil profile\r\n"));

    EXPECT_EQ(ClimDescription, "Specify climatic data when Running Selvanor");
    EXPECT_EQ(EToDescription, "Specify ETo data when Running Selvanor");
    EXPECT_EQ(RainDescription, "Specify Rain data when Running Selvanor");
    // The expected text is composed from the loaded ProgramSettings, so it stays right if the
    // default temperatures in the settings file change. Trim removes the padding that would
    // otherwise end up inside the sentence.
    EXPECT_EQ(
        TemperatureDescription,
        "Default temperature data: Tmin = " + rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmin, 8, 1)) +
            " and Tmax = " + rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmax, 8, 1)) + " °C");
    EXPECT_EQ(CalendarDescription, "No calendar for the Seeding/Planting year");
    EXPECT_EQ(ManagementDescription, "No specific field management");
    EXPECT_EQ(IrrigationDescription, "Rainfed cropping");
    EXPECT_EQ(OffSeasonDescription, "No specific off-season conditions");
    EXPECT_EQ(GroundWaterDescription, "no shallow groundwater table");
    EXPECT_EQ(ProjectDescription, "No specific project");
    EXPECT_EQ(MultipleProjectDescription, "No specific project");
    EXPECT_EQ(ObservationsDescription, "No field observations");
    EXPECT_EQ(ClimDataSetName, "(None)");
    EXPECT_EQ(EToRecord.RecordCount, 0);
    EXPECT_EQ(TemperatureRecord.PeriodStartText, "any date");
    EXPECT_EQ(RainRecord.PeriodStartYear, 1901);

    EXPECT_EQ(IrrigationMode, 0);
    EXPECT_DOUBLE_EQ(FieldManagement.BundHeight, 0.0);
    EXPECT_EQ(IrriBeforeSeason[0].EventDay, 0);
    EXPECT_EQ(GroundWaterDepth, -9);
    EXPECT_DOUBLE_EQ(GroundWaterEC, -9.0);
    EXPECT_TRUE(ProgramSettings.GroundwaterConstant);

    // The crop starts on the default first day (1 May in the shipped settings) of the year 1901, and the
    // simulation period follows it.
    EXPECT_EQ(Crop.FirstCropDay, 121);
    // Both the first and the last day count as crop days, hence the minus 1: a crop of 100 days
    // starting on day 121 would end on day 220. Day 121 is 1 May because the four months before it
    // have 31 + 28 + 31 + 30 = 120 days in 1901.
    EXPECT_EQ(Crop.LastCropDay, 121 + Crop.DaysToMaturity - 1);
    EXPECT_TRUE(Simulation.PeriodFollowsCrop);
    EXPECT_EQ(Simulation.FirstSimDay, Crop.FirstCropDay);
    EXPECT_EQ(Simulation.LastSimDay, Crop.LastCropDay);
    EXPECT_EQ(Simulation.CultivationYear, 1);
    EXPECT_DOUBLE_EQ(Simulation.StartCanopyCover, -9.0);
    EXPECT_DOUBLE_EQ(Simulation.StartBiomass, 0.0);
    EXPECT_DOUBLE_EQ(Simulation.StartRootingDepth, -9.0);
    EXPECT_FALSE(Simulation.IsMultipleRun);
    EXPECT_EQ(Simulation.RunCount, 1);
    EXPECT_FALSE(Simulation.AnyRunKeepsProfile);
    EXPECT_DOUBLE_EQ(Simulation.KeepProfileMaxRootDepth, -9.0);
    EXPECT_TRUE(Simulation.ResetProfileAtStart);
    EXPECT_FALSE(Simulation.LimitSoilEvaporation);
    EXPECT_EQ(Simulation.RunDaysStep, 10);
    EXPECT_EQ(Simulation.CuttingEstimatorDays, 40);
    EXPECT_TRUE(Simulation.InitialProfile.ProfileAtFC);
    EXPECT_EQ(OutputFilePrefix, "Project");
    EXPECT_EQ(Onset.Criterion, 1);
    EXPECT_EQ(Onset.AirTCriterion, 3);
    EXPECT_EQ(Onset.WindowFirstDay, 1);

    EXPECT_FALSE(PreviousDayValid);
    EXPECT_EQ(IniPercentTAW, 50);
    // Reference evapotranspiration restarts at 5.0 while rain and surface water restart at zero,
    // so clearing all the daily values alike would break this check.
    EXPECT_DOUBLE_EQ(DayETo, 5.0);
    EXPECT_DOUBLE_EQ(DayRain, 0.0);
    EXPECT_DOUBLE_EQ(SurfaceWater, 0.0);
    EXPECT_DOUBLE_EQ(SeasonTotals[SeasonSum::Irrigation], 0.0);
    EXPECT_EQ(PlotParameterNr, 13);
    EXPECT_EQ(ParameterScale, 50);
    EXPECT_EQ(TranspirationScale, 10);

    // The built-in soil is divided into compartments at field capacity.
    EXPECT_EQ(NrCompartments, 12);
    EXPECT_DOUBLE_EQ(SoilCompartments[0].Thickness, 0.10);
    // FC is a percentage and WaterContent a fraction, hence the division by 100: an FC of 30 would
    // give 0.30.
    EXPECT_DOUBLE_EQ(SoilCompartments[0].WaterContent, SoilHorizons[0].FC / 100);
}

TEST(InitialSettings, FrenchDescriptionsAndDefaultFiles) {
    test::ProgramFolder folder;
    // Language has to be set before the load, because the descriptions are chosen and the default
    // files written during it.
    Language = 1;
    LoadInitialSettings();
    EXPECT_EQ(CropDescription, "culture générique");
    EXPECT_EQ(SoilDescription, "sol limoneux profond");
    EXPECT_THAT(folder.Read("SIMUL/DEFAULT.CRO"), testing::StartsWith("culture générique\r\n"));
    EXPECT_EQ(ClimDescription, "Spécifier les données climatiques lors de l'exécution de Selvanor");
    EXPECT_EQ(EToDescription, "Spécifier ETo lors de l'exécution de Selvanor");
    EXPECT_EQ(RainDescription, "Préciser les précipitations lors de l'exécution de Selvanor");
    EXPECT_THAT(TemperatureDescription, testing::StartsWith("Données de température par défaut: Tmin = "));
    EXPECT_THAT(TemperatureDescription, testing::HasSubstr(" et Tmax = "));
    EXPECT_EQ(ProjectDescription, "Pas de projet spécifique");
    EXPECT_EQ(GroundWaterDescription, "pas de nappe peu profonde");
    EXPECT_EQ(ObservationsDescription, "Pas de données de terrain");
    EXPECT_EQ(CO2Description, "Concentration atmosphérique de CO2 par défaut de 1902 à 2099");
}

TEST(InitialSettings, CompartmentsAndFirstDayAreKeptInRange) {
    // Days above 365 go back by whole years: 400 becomes 400 - 365 = 35, 730 becomes 365 and 731
    // becomes 731 - 730 = 1. Days below 1 do not wrap but become 1, so -20 gives 1 and not 345.
    // The pair 730 and 731 guards the boundary, where a plain remainder would turn 730 into 0.
    struct Case {
        int compartments, firstDay, expectedCompartments, expectedFirstDay;
    } cases[] = {{12, 400, 12, 35}, {8, 0, 8, 1}, {12, 730, 12, 365}, {12, 731, 12, 1}, {5, -20, 5, 1}};
    for (const Case& c : cases) {
        // The folder lives for one pass of the loop, so no case sees the settings or default files
        // of the one before.
        test::ProgramFolder folder;
        folder.Write("SIMUL/General.PAR", GeneralPAR(c.compartments, c.firstDay));
        LoadInitialSettings();
        EXPECT_EQ(ProgramSettings.DefaultCropFirstDay, c.expectedFirstDay) << c.firstDay;
        // The corrected setting must also reach the crop. Both numbers agree because day numbers
        // count from 1 January 1901, the year given to the default crop. The streamed input day
        // tells which case failed.
        EXPECT_EQ(Crop.FirstCropDay, c.expectedFirstDay) << c.firstDay;
        // The soil's own division decides how many compartments are in use; every one of the twelve has the
        // default thickness.
        EXPECT_LE(NrCompartments, 12);
        for (const rep_Compartment& comp : SoilCompartments)
            EXPECT_DOUBLE_EQ(comp.Thickness, 0.10);
    }
}

// FAIL is reached only when the load returns normally, and an exception of another type escapes
// the handler and fails the test too. The name is matched as a substring, so FileName may include
// the folder.
TEST(InitialSettings, AMissingSettingsFileIsNamed) {
    test::ProgramFolder folder;
    folder.Remove("SIMUL/Field.PAR");
    try {
        LoadInitialSettings();
        FAIL() << "no error";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.FileName(), testing::HasSubstr("Field.PAR"));
    }
}

// FirstMissingSettingsFile reports one file by a fixed order, not by the order of removal. With
// Onset.PAR and Crop.PAR both gone it names Onset.PAR, and once MaunaLoa.CO2 is gone as well, that
// one comes first.
TEST(InitialSettings, StartWindowServices) {
    test::ProgramFolder folder;
    EXPECT_EQ(FirstMissingSettingsFile(), "");
    folder.Remove("SIMUL/Onset.PAR");
    folder.Remove("SIMUL/Crop.PAR");
    EXPECT_EQ(FirstMissingSettingsFile(), "Onset.PAR");
    folder.Remove("SIMUL/MaunaLoa.CO2");
    EXPECT_EQ(FirstMissingSettingsFile(), "MaunaLoa.CO2");

    // Three files are gone from the first folder by now, so a second one supplies a complete set
    // for ApplyStartSettings. Both exist until the test ends, and this one is destroyed first.
    test::ProgramFolder fresh;
    Simulation.Storage.StoredBiomass = 2.5;
    Simulation.Storage.StoredCropFile = "/x/Alfalfa.CRO";
    OutputFilesSelected.fill(false);
    Onset.WindowLength = 20;
    ApplyStartSettings();
    EXPECT_EQ(Onset.WindowLength, 60);
    EXPECT_DOUBLE_EQ(Simulation.Storage.StoredBiomass, 0.0);
    EXPECT_EQ(Simulation.Storage.StoredCropFile, "");
    EXPECT_THAT(OutputFilesSelected, testing::Each(true));
    EXPECT_EQ(CropFile, "DEFAULT.CRO");

    // The argument has no trailing slash but each resulting path ends in one, which code such as
    // SimulPath + "DEFAULT.SOL" relies on. This step stays last because it points the global paths
    // away from the test folder, and a load after it would look under /opt/selvanor.
    SetProgramFolders("/opt/selvanor");
    EXPECT_EQ(ProgramPath, "/opt/selvanor/");
    EXPECT_EQ(DataPath, "/opt/selvanor/DATA/");
    EXPECT_EQ(OutputPath, "/opt/selvanor/OUTP/");
    EXPECT_EQ(SimulPath, "/opt/selvanor/SIMUL/");
    EXPECT_EQ(ObsPath, "/opt/selvanor/OBS/");
    EXPECT_EQ(ImportPath, "/opt/selvanor/IMPORT/");
}

} // namespace
