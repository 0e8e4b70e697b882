#include "core/Global.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

TEST(SharedState, ResetGivesTheDocumentedInitialValues) {
    SimulPath = "/prog/SIMUL/";
    Language = 1;
    Crop.CCx = 0.5;
    Simulation.RunCount = 7;
    DayETo = 2.0;
    GroundWaterDepth = 120;
    ResetSharedState();

    EXPECT_EQ(Language, 0);
    EXPECT_EQ(SoilFile, "DEFAULT.SOL");
    EXPECT_EQ(SoilFileFull, "/prog/SIMUL/DEFAULT.SOL");
    EXPECT_EQ(CropFileFull, "/prog/SIMUL/DEFAULT.CRO");
    EXPECT_EQ(CO2FileFull, "/prog/SIMUL/MaunaLoa.CO2");
    EXPECT_EQ(OutputFilePrefix, "Project");
    EXPECT_EQ(PlotParameterNr, 13);
    EXPECT_DOUBLE_EQ(DayETo, 5.0);
    EXPECT_EQ(GroundWaterDepth, -9);
    EXPECT_DOUBLE_EQ(GroundWaterEC, -9.0);
    EXPECT_EQ(IrrigationMethod, 4);
    EXPECT_EQ(Simulation.RunCount, 1);
    EXPECT_DOUBLE_EQ(Simulation.StartCanopyCover, -9.0);
    EXPECT_EQ(Simulation.CuttingEstimatorDays, 40);
    EXPECT_EQ(Onset.Criterion, 1);
    EXPECT_EQ(Onset.AirTCriterion, 3);
    EXPECT_EQ(Onset.WindowLength, 60);
    EXPECT_DOUBLE_EQ(Crop.CCx, 0.0);
    EXPECT_DOUBLE_EQ(ProgramSettings.MaxRootExpansion, 5.0);
    EXPECT_EQ(ProgramSettings.InitialAbstraction, 5);
    for (bool selected : OutputFilesSelected)
        EXPECT_TRUE(selected);
}

TEST(SharedState, FilesNotInUseGoWithNoneAndTheFixedDescription) {
    ResetSharedState();
    const std::string* none[][3] = {
        {&CalendarFile, &CalendarFileFull, &CalendarDescription},
        {&ClimFile, &ClimFileFull, &ClimDescription},
        {&EToFile, &EToFileFull, &EToDescription},
        {&RainFile, &RainFileFull, &RainDescription},
        {&TemperatureFile, &TemperatureFileFull, &TemperatureDescription},
        {&IrrigationFile, &IrrigationFileFull, &IrrigationDescription},
        {&ManagementFile, &ManagementFileFull, &ManagementDescription},
        {&SWCIniFile, &SWCIniFileFull, &SWCIniDescription},
        {&ProjectFile, &ProjectFileFull, &ProjectDescription},
        {&MultipleProjectFile, &MultipleProjectFileFull, &MultipleProjectDescription},
        {&OffSeasonFile, &OffSeasonFileFull, &OffSeasonDescription},
        {&GroundWaterFile, &GroundWaterFileFull, &GroundWaterDescription},
        {&ObservationsFile, &ObservationsFileFull, &ObservationsDescription},
    };
    for (auto& kind : none) {
        EXPECT_EQ(*kind[0], "(None)");
        EXPECT_EQ(*kind[1], "(None)");
        EXPECT_FALSE(kind[2]->empty());
    }
    EXPECT_EQ(IrrigationDescription, "Rainfed cropping");
    EXPECT_EQ(GroundWaterDescription, "no shallow groundwater table");
}

TEST(SharedState, UnusedRecordsHoldTheirUndefinedMarkers) {
    ResetSharedState();
    for (const rep_SoilHorizon& h : SoilHorizons) {
        EXPECT_TRUE(h.HorizonName.empty());
        EXPECT_DOUBLE_EQ(h.Thickness, -9.9);
        EXPECT_EQ(h.SoilClass, -9);
        EXPECT_DOUBLE_EQ(h.CRa, -9.0);
        EXPECT_DOUBLE_EQ(h.SaltMobility[10], -9.9);
    }
    EXPECT_DOUBLE_EQ(Simulation.InitialProfile.PointDepth[11], -9.9);
    EXPECT_DOUBLE_EQ(FieldManagement.WeedShape, -0.01);
    EXPECT_EQ(FieldManagement.CuttingWindowLength, -9);
}

TEST(SharedState, AProgramFolderStartsFromTheInitialStateWithItsFolders) {
    Crop.CCx = 0.7;
    test::ProgramFolder folder;
    EXPECT_DOUBLE_EQ(Crop.CCx, 0.0);
    EXPECT_EQ(ProgramPath, folder.Root());
    EXPECT_EQ(SimulPath, folder.Root() + "SIMUL/");
    EXPECT_EQ(DataPath, folder.Root() + "DATA/");
    EXPECT_EQ(SoilFileFull, folder.Root() + "SIMUL/DEFAULT.SOL");
}
