// The environment's transitions after an editor wrote its file or a setting changed, the soil water and
// the compartments, the deletion of a file, and the run blocks of projects.
#include "environment/Environment.h"
#include "core/CropChoice.h"
#include "core/CropFile.h"
#include "core/FileSteps.h"
#include "core/ProgramSettings.h"
#include "core/SoilFile.h"
#include "environment/ChooseFile.h"
#include "environment/ClimateEnvironment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/EnvironmentTable.h"
#include "environment/ProjectRuns.h"
#include "project_files/ProjectWriter.h"

#include <cmath>
#include <optional>

namespace {

using envtable::Holds;
using envtable::ProfileDepth;
using envtable::Row;

class EnvironmentSteps : public envtable::EnvironmentTable {
protected:
    // The example's climate, the generic crop, the deep loam and the pond over it.
    void SetUp() override {
        EnvironmentTable::SetUp();
        ChooseExampleFiles();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(ChooseFile("SW0", "Pond.SW0"));
    }
    // The crop in use written as its editor writes it, `edit` made to it; the state stays as it was.
    static void CropWritten(void (*edit)(rep_Crop&)) {
        const SharedStateSnapshot held;
        edit(Crop);
        WriteCropFile(CropFileFull);
        held.Restore();
    }
    void CropBroken() const {
        ChangedByHand("DATA/Generic.CRO", "     1         : Crop is sown", "     x         : Crop is sown");
    }
    void SoilFieldCapacity(const char* fc) const {
        ChangedByHand("DATA/DeepLoam.SOL", "    4.00    50.0  30.0", std::string("    4.00    50.0  ") + fc);
    }
};

TEST_F(EnvironmentSteps, TakeEditedCrop) {
    RunTable({
        {.Name = "a value of the crop edited",
         .Arrange = [] { CropWritten([](rep_Crop& c) { c.CCx = 0.70; }); },
         .Step = [] { return TakeEditedCrop(Crop.FirstCropDay); },
         .Then = [] { return Holds(std::abs(Crop.CCx - 0.70) < 1e-9, "the crop's CCx"); }},
        {.Name = "roots deeper than the soil: the soil deepened to them, as the loader does",
         .Arrange =
             [] {
                 ASSERT_FALSE(ChooseFile("SOL", "SiltyClayLoam.SOL"));
                 CropWritten([](rep_Crop& c) { c.Zmax = 2.50; });
             },
         .Step = [] { return TakeEditedCrop(Crop.FirstCropDay); },
         .Then = [] { return Holds(std::abs(ProfileDepth() - 2.50) < 1e-9, "the profile"); }},
        {.Name = "the first day moved",
         .Step = [] { return TakeEditedCrop(test::Day(1, 4, 1995)); },
         .Then = [] { return Holds(Crop.FirstCropDay == test::Day(1, 4, 1995), "the crop's day"); }},
        {.Name = "a day typed under a generated onset: the calendar dropped",
         .Arrange =
             [] {
                 GrowingPeriodFit fit;
                 ASSERT_FALSE(ChooseFileAndFit("CAL", "Rains.CAL", fit));
             },
         .Step = [] { return TakeEditedCrop(Crop.FirstCropDay + 10, true); },
         .Then = [] { return Holds(!FileInUse(CalendarFile), CalendarFile); }},
        {.Name = "a first day whose maturity lies past the data",
         .Step = [] { return TakeEditedCrop(test::Day(1, 12, 1999)); },
         .Refuses = "Wageningen.CLI"},
        {.Name = "a crop its reader refuses",
         .Arrange = [this] { CropBroken(); },
         .Step = [] { return TakeEditedCrop(Crop.FirstCropDay); },
         .Refuses = "Generic.CRO",
         .Line = 5},
    });
}

TEST_F(EnvironmentSteps, TakeWrittenFile) {
    RunTable({
        {.Name = "a soil",
         .Arrange = [this] { SoilFieldCapacity("32.0"); },
         .Step = [] { return TakeWrittenFile(EnvironmentKind::Soil); },
         .Then = [] { return Holds(std::abs(SoilHorizons[0].FC - 32.0) < 1e-9, "the field capacity"); }},
        {.Name = "a soil shallower than the roots, deepened to them",
         .Arrange = [this] { ByHand("DATA/DeepLoam.SOL", "    4.00    50.0", "    0.50    50.0"); },
         .Step = [] { return TakeWrittenFile(EnvironmentKind::Soil); },
         .Then = [] { return Holds(std::abs(ProfileDepth() - 1.00) < 1e-9, "the profile"); }},
        {.Name = "a crop, from its own first day",
         .Arrange = [] { CropWritten([](rep_Crop& c) { c.CCx = 0.70; }); },
         .Step = [] { return TakeWrittenFile(EnvironmentKind::Crop); },
         .Then = [] { return Holds(std::abs(Crop.CCx - 0.70) < 1e-9, "the crop's CCx"); }},
        {.Name = "initial conditions",
         .Arrange =
             [this] { ByHand("DATA/Pond.SW0", "    80.0   : water layer", "    40.0   : water layer"); },
         .Step = [] { return TakeWrittenFile(EnvironmentKind::InitialConditions); }},
        {.Name = "a water table",
         .Arrange = [] { ASSERT_FALSE(ChooseFile("GWT", "Shallow.GWT")); },
         .Step = [] { return TakeWrittenFile(EnvironmentKind::Groundwater); }},
        {.Name = "an irrigation schedule",
         .Arrange = [] { ASSERT_FALSE(ChooseFile("IRR", "Sprinkler.IRR")); },
         .Step = [] { return TakeWrittenFile(EnvironmentKind::Irrigation); }},
        {.Name = "no field data: nothing to take",
         .Step = [] { return TakeWrittenFile(EnvironmentKind::Observations); }},
        {.Name = "a soil its reader refuses",
         .Arrange =
             [this] {
                 ByHand("DATA/DeepLoam.SOL", "       61                   : CN",
                        "      abc                   : CN");
             },
         .Step = [] { return TakeWrittenFile(EnvironmentKind::Soil); },
         .Refuses = "DeepLoam.SOL",
         .Line = 3},
        {.Name = "initial conditions gone from the disk",
         .Arrange = [this] { folder.Remove("DATA/Pond.SW0"); },
         .Step = [] { return TakeWrittenFile(EnvironmentKind::InitialConditions); },
         .Refuses = "Pond.SW0"},
    });
}

TEST_F(EnvironmentSteps, SettleAfterFileChange) {
    RunTable({
        {.Name = "a soil taken by its step alone: no initial conditions, compartments to the roots",
         .Arrange = [] { TakeSoilFile("Thin.SOL", DataPath + "Thin.SOL"); },
         .Step = [] { return SettleAfterFileChange(EnvironmentKind::Soil); },
         .Then =
             [] {
                 return Holds(!FileInUse(SWCIniFile) && std::abs(ProfileDepth() - 1.00) < 1e-9, SWCIniFile);
             }},
        {.Name = "a crop taken by its step alone: the initial conditions over its compartments",
         .Arrange = [] { TakeCropFile("Roots40.CRO", DataPath + "Roots40.CRO"); },
         .Step = [] { return SettleAfterFileChange(EnvironmentKind::Crop); }},
        {.Name = "a crop, its initial conditions gone from the disk",
         .Arrange =
             [this] {
                 TakeCropFile("Roots40.CRO", DataPath + "Roots40.CRO");
                 folder.Remove("DATA/Pond.SW0");
             },
         .Step = [] { return SettleAfterFileChange(EnvironmentKind::Crop); },
         .Refuses = "Pond.SW0"},
    });
}

TEST_F(EnvironmentSteps, SettleSoilWater) {
    RunTable({
        {.Name = "the initial conditions changed on disk",
         .Arrange =
             [this] { ByHand("DATA/Pond.SW0", "    80.0   : water layer", "    40.0   : water layer"); },
         .Step = SettleSoilWater},
        {.Name = "the initial conditions gone from the disk",
         .Arrange = [this] { folder.Remove("DATA/Pond.SW0"); },
         .Step = SettleSoilWater,
         .Refuses = "Pond.SW0"},
    });
}

TEST_F(EnvironmentSteps, ChooseNoInitialConditions) {
    RunTable({
        {.Name = "the pond and the standing crop gone",
         .Step = ChooseNoInitialConditions,
         .Then = [] { return Holds(!FileInUse(SWCIniFile), SWCIniFile); }},
    });
}

TEST_F(EnvironmentSteps, TakeChangedSoilSettings) {
    RunTable({
        {.Name = "another salt diffusion",
         .Arrange = [] { ProgramSettings.SaltDiffusion = ProgramSettings.SaltDiffusion == 20 ? 40 : 20; },
         .Step = TakeChangedSoilSettings},
        {.Name = "the initial conditions gone from the disk",
         .Arrange =
             [this] {
                 ProgramSettings.SaltDiffusion = ProgramSettings.SaltDiffusion == 20 ? 40 : 20;
                 folder.Remove("DATA/Pond.SW0");
             },
         .Step = TakeChangedSoilSettings,
         .Refuses = "Pond.SW0"},
    });
}

TEST_F(EnvironmentSteps, ChangeCompartments) {
    const auto tenths = [](int count, bool reset) {
        return [count, reset] {
            CompartmentValues thickness{};
            thickness.fill(0.10);
            return ChangeCompartments(count, thickness, reset);
        };
    };
    RunTable({
        {.Name = "twelve of 0.10 m, the initial conditions over them",
         .Step = tenths(12, true),
         .Then = [] { return Holds(NrCompartments == 12 && SWCIniFile == "Pond.SW0", SWCIniFile); },
         .UserCompartments = true},
        {.Name = "the soil water kept from run to run",
         .Step = tenths(12, false),
         .Then = [] { return Holds(!Simulation.ResetProfileAtStart, "KEEP"); },
         .AsTheLoader = false},
        {.Name = "back to the initial conditions after KEEP, their file gone from the disk",
         .Arrange =
             [this, tenths] {
                 ASSERT_FALSE(tenths(12, false)());
                 folder.Remove("DATA/Pond.SW0");
             },
         .Step = tenths(12, true),
         .Refuses = "Pond.SW0"},
    });
}

TEST_F(EnvironmentSteps, DeleteEnvironmentFile) {
    RunTable({
        {.Name = "a file not in use",
         .Step = [] { return DeleteEnvironmentFile(EnvironmentKind::Crop, DataPath + "Roots40.CRO", false); },
         .Then = [this] { return Holds(!folder.Exists("DATA/Roots40.CRO"), "still on disk"); }},
        {.Name = "the initial conditions in use: none then",
         .Step =
             [] { return DeleteEnvironmentFile(EnvironmentKind::InitialConditions, SWCIniFileFull, true); },
         .Then =
             [this] { return Holds(!folder.Exists("DATA/Pond.SW0") && !FileInUse(SWCIniFile), SWCIniFile); }},
        {.Name = "a file that is not there",
         .Step = [] { return DeleteEnvironmentFile(EnvironmentKind::Crop, DataPath + "Missing.CRO", false); },
         .Refuses = "Missing.CRO"},
    });
}

TEST_F(EnvironmentSteps, ProjectRuns) {
    const std::string project = DataPath + "Wageningen.PRM";
    RunTable({
        {.Name = "LoadRunOfProject: a run of the example",
         .Step = [project] { return LoadRunOfProject(project, 1); },
         .Then = [] { return Holds(IrrigationFile == "SalineRules.IRR", IrrigationFile); }},
        {.Name = "LoadRunOfProject: a run it does not hold",
         .Step = [project] { return LoadRunOfProject(project, 9); },
         .Refuses = "Wageningen.PRM",
         .Line = 144},
        {.Name = "LoadRunOfProject: a project that is not there",
         .Step = [] { return LoadRunOfProject(DataPath + "Missing.PRM", 1); },
         .Refuses = "Missing.PRM"},
        {.Name = "LoadEnvironmentRunBlock: the environment's block naming another crop",
         .Step =
             [] {
                 CropFile = "Roots40.CRO";
                 CropFileFull = DataPath + CropFile;
                 return LoadEnvironmentRunBlock(EnvironmentRunBlock());
             },
         .Then = [] { return Holds(CropFile == "Roots40.CRO", CropFile); }},
        {.Name = "LoadEnvironmentRunBlock: a block naming a crop that is not there",
         .Arrange =
             [] {
                 CropFile = "Missing.CRO";
                 CropFileFull = DataPath + CropFile;
             },
         .Step = [] { return LoadEnvironmentRunBlock(EnvironmentRunBlock()); },
         .Refuses = "Missing.CRO"},
        {.Name = "LoadEnvironmentIntoProjectRun: the environment as run 2 of the example",
         .Step = [project] { return LoadEnvironmentIntoProjectRun(project, 2); }},
        {.Name = "LoadEnvironmentIntoProjectRun: a run it does not hold",
         .Step = [project] { return LoadEnvironmentIntoProjectRun(project, 9); },
         .Refuses = "Wageningen.PRM"},
        {.Name = "ChooseRunFile: a one-run project's file chosen",
         .Arrange =
             [] {
                 IrrigationFile = "Sprinkler.IRR";
                 IrrigationFileFull = DataPath + "Sprinkler.IRR";
             },
         .Step = [] { return ChooseRunFile(EnvironmentKind::Irrigation, "", 1); },
         .Then = [] { return Holds(IrrigationFile == "Sprinkler.IRR", IrrigationFile); }},
        {.Name = "ChooseRunFile: a file of run 2 of the example that is not there",
         .Arrange =
             [] {
                 IrrigationFile = "Missing.IRR";
                 IrrigationFileFull = DataPath + "Missing.IRR";
             },
         .Step = [project] { return ChooseRunFile(EnvironmentKind::Irrigation, project, 2); },
         .Refuses = "Missing.IRR"},
        {.Name = "ChangeRunDays: another year",
         .Step =
             [] {
                 return ChangeRunDays({1, test::Day(1, 1, 1995), test::Day(31, 12, 1995),
                                       test::Day(1, 5, 1995), test::Day(2, 9, 1995)},
                                      DataPath + "Environment.PRO");
             },
         .Then = [] { return Holds(Crop.FirstCropDay == test::Day(1, 5, 1995), "the crop's day"); }},
        {.Name = "ChangeRunDays: days past the data",
         .Step =
             [] {
                 return ChangeRunDays({1, test::Day(1, 1, 2000), test::Day(31, 12, 2000),
                                       test::Day(1, 5, 2000), test::Day(2, 9, 2000)},
                                      DataPath + "Environment.PRO");
             },
         .Refuses = "Wageningen.CLI"},
    });
}

// The environment composed as a one-run project, as the composer fills it.
ComposedProject EnvironmentComposed(int runs) {
    const auto file = [](const std::string& name, const std::string& full) {
        return ComposedFile{name, full};
    };
    ComposedProject p;
    p.ProjectType = ProjectTypeSingleRun;
    p.NrRuns = runs;
    p.Irrigation = file(IrrigationFile, IrrigationFileFull);
    p.Management = file(ManagementFile, ManagementFileFull);
    p.Soil = file(SoilFile, SoilFileFull);
    p.GroundWater = file(GroundWaterFile, GroundWaterFileFull);
    p.SWCIni = file(SWCIniFile, SWCIniFileFull);
    p.OffSeason = file(OffSeasonFile, OffSeasonFileFull);
    p.Calendar = file(CalendarFile, CalendarFileFull);
    p.Observations = file(ObservationsFile, ObservationsFileFull);
    p.Crop = file(CropFile, CropFileFull);
    for (int r = 0; r < runs; ++r)
        p.Runs.push_back(
            {Simulation.FirstSimDay, Simulation.LastSimDay, Crop.FirstCropDay, Crop.LastCropDay});
    return p;
}

TEST_F(EnvironmentSteps, ComposeProject) {
    // Named Composed.PRO, as the composer's save-as dialog names it.
    ProjectFile = "Composed.PRO";
    ProjectFileFull = DataPath + ProjectFile;
    ProjectDescription = "Composed";
    RunTable({
        {.Name = "the environment as a one-run project",
         .Step = [] { return ComposeProject(EnvironmentComposed(1)); },
         .Then =
             [this] {
                 return Holds(ProjectFile == "Composed.PRO" && folder.Exists("DATA/Composed.PRO"),
                              ProjectFile);
             }},
        {.Name = "the crop changed on disk first: read again",
         .Arrange = [this] { ChangedByHand("DATA/Generic.CRO", "a generic crop", "A generic crop"); },
         .Step = [] { return ComposeProject(EnvironmentComposed(1)); },
         .Then = [] { return Holds(CropDescription == "A generic crop", CropDescription); }},
        {.Name = "the crop broken on disk: nothing written",
         .Arrange = [this] { CropBroken(); },
         .Step = [] { return ComposeProject(EnvironmentComposed(1)); },
         .Refuses = "Generic.CRO",
         .Line = 5},
        {.Name = "no run periods",
         .Step =
             [] {
                 ComposedProject p = EnvironmentComposed(1);
                 p.Runs.clear();
                 return ComposeProject(p);
             },
         .Refuses = "Composed.PRO"},
    });
}

// The crop file in use read again on the days the user set, run all or nothing as the re-read runs it.
TEST_F(EnvironmentSteps, ReadCropAgainSteps) {
    RunTable({
        {.Name = "a value changed on disk, the crop kept on its day",
         .Arrange =
             [] {
                 ASSERT_FALSE(StartCropOn(test::Day(1, 4, 1995), Crop.FirstCropDay, Crop.LastCropDay));
                 CropWritten([](rep_Crop& c) { c.CCx = 0.70; });
             },
         .Step = [] { return Transition("", ReadCropAgainSteps, TransitionEnd::WithTheWhole); },
         .Then =
             [] {
                 return Holds(std::abs(Crop.CCx - 0.70) < 1e-9 && Crop.FirstCropDay == test::Day(1, 4, 1995),
                              "the crop");
             }},
        {.Name = "broken on disk",
         .Arrange = [this] { CropBroken(); },
         .Step = [] { return Transition("", ReadCropAgainSteps, TransitionEnd::WithTheWhole); },
         .Refuses = "Generic.CRO",
         .Line = 5},
    });
}

TEST_F(EnvironmentSteps, Queries) {
    using Kind = std::optional<EnvironmentKind>;
    const std::pair<const char*, Kind> kinds[] = {
        {"CRO", EnvironmentKind::Crop},
        {"SW0", EnvironmentKind::InitialConditions},
        {"CAL", EnvironmentKind::Calendar},
        {"OBS", EnvironmentKind::Observations},
        {"CLI", std::nullopt},
        {"PLU", std::nullopt},
        {"PRM", std::nullopt},
    };
    for (const auto& [extension, kind] : kinds)
        EXPECT_EQ(EnvironmentKindOfExtension(extension), kind) << extension;

    ASSERT_FALSE(StartCropOn(test::Day(1, 4, 1995), Crop.FirstCropDay, Crop.LastCropDay));
    const int maturity = Crop.LastCropDay;
    ASSERT_FALSE(ChangeSimulationPeriod(test::Day(1, 1, 1995), test::Day(31, 12, 1995)));
    const DaysSet days = DaysInUse();
    EXPECT_EQ(days.YearNr, 1);
    EXPECT_EQ(days.CropFirst, test::Day(1, 4, 1995));
    EXPECT_EQ(days.CropLast, maturity);
    EXPECT_EQ(days.SimFirst, test::Day(1, 1, 1995));
    EXPECT_EQ(days.SimLast, test::Day(31, 12, 1995));
    EXPECT_FALSE(days.PeriodFollowsCrop);
}

} // namespace
