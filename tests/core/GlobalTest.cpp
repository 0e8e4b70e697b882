/*
 * Checks the global state the program shares: its values after a reset, the markers of what is not
 * in use, and the saving, comparing and restoring of snapshots. The state is one set of globals
 * that outlives a test, so a test that depends on it first calls ResetSharedState or builds a
 * ProgramFolder. The snapshot tests share two helpers: one disturbs the model state and the
 * modules' own values, the other checks that the modules' values are back. Two table-driven tests
 * stand apart: the reading of "(None)" as a file name, and the wording of file errors by Language.
 */
#include "core/Global.h"
#include "climate_import/GlobalEToCalc.h"
#include "climate_import/ImportScan.h"
#include "engine/Cuttings.h"
#include "engine/EvaluationOutputs.h"
#include "engine/IrrigationOfDay.h"
#include "engine/Simul.h"
#include "results/ObservationFile.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/StatesEqual.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

// The values set first differ from the initial ones, so a field the reset skips shows up: DayETo
// goes 2.0 to 5.0, GroundWaterDepth 120 to -9, RunCount 7 to 1. SimulPath is the exception: it
// survives, and the full names of the default files are built from it.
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
    // Each row points to the globals of one kind of file: name, full name, description. A new kind
    // of file that starts as not in use needs a row here to be covered.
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
        // The description must hold text even without a file; its wording differs by kind, and two
        // of them are checked below.
        EXPECT_FALSE(kind[2]->empty());
    }
    EXPECT_EQ(IrrigationDescription, "Rainfed cropping");
    EXPECT_EQ(GroundWaterDescription, "no shallow groundwater table");
}

TEST(NoFile, ACurrentFileNameIsInUseUnlessItIsExactlyNoneWhileAWrittenNameMayVary) {
    struct Case {
        const char* Name;
        bool InUse;     // as a current-file variable holds it
        bool NamesNone; // as a file a person edited writes it
    };
    // FileInUse compares exactly, so "(none)" counts as a file in use, while NamesNoFile ignores
    // case and surrounding blanks and takes "  (NONE) " as no file. An empty name is in use by the
    // first and does not name none by the second; "(None).CRO" is an ordinary name to both.
    const Case cases[] = {
        {"(None)", false, true},    {"(none)", true, true}, {"  (NONE) ", true, true},
        {"Maize.CRO", true, false}, {"", true, false},      {"(None).CRO", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileInUse(c.Name), c.InUse) << c.Name;
        EXPECT_EQ(NamesNoFile(c.Name), c.NamesNone) << c.Name;
    }
}

TEST(SharedState, UnusedRecordsHoldTheirUndefinedMarkers) {
    ResetSharedState();
    for (const rep_SoilHorizon& h : SoilHorizons) {
        EXPECT_TRUE(h.HorizonName.empty());
        EXPECT_DOUBLE_EQ(h.Thickness, -9.9);
        EXPECT_EQ(h.SoilClass, -9);
        EXPECT_DOUBLE_EQ(h.CRa, -9.0);
        // A high index is checked, here and for PointDepth below, to show that the marker fills
        // the arrays beyond their first elements.
        EXPECT_DOUBLE_EQ(h.SaltMobility[10], -9.9);
    }
    EXPECT_DOUBLE_EQ(Simulation.InitialProfile.PointDepth[11], -9.9);
    EXPECT_DOUBLE_EQ(FieldManagement.WeedShape, -0.01);
    EXPECT_EQ(FieldManagement.CuttingWindowLength, -9);
}

TEST(SharedState, AProgramFolderStartsFromTheInitialStateWithItsFolders) {
    // Set before the folder is built, so that the 0.0 expected below can only come from building
    // it.
    Crop.CCx = 0.7;
    test::ProgramFolder folder;
    EXPECT_DOUBLE_EQ(Crop.CCx, 0.0);
    EXPECT_EQ(ProgramPath, folder.Root());
    EXPECT_EQ(SimulPath, folder.Root() + "SIMUL/");
    EXPECT_EQ(DataPath, folder.Root() + "DATA/");
    EXPECT_EQ(SoilFileFull, folder.Root() + "SIMUL/DEFAULT.SOL");
}

namespace {

// Changes values of every kind: settings, files, records nested in records, arrays of records, the day's
// values, and the shares of the modules registered with the state.
void ChangeValuesOfEveryKind() {
    Language = 1;
    ProgramSettings.KeX = 1.1;
    PlotParameterNr = 3;
    OutputFilesSelected[13] = false;
    SoilFile = "Other.SOL";
    ProgramParametersFileFull = "/elsewhere/Other.PP1";
    Simulation.InitialProfile.PointECe[3] = 2.0;
    Simulation.Storage.StoredCropFile = "/elsewhere/Alfalfa.CRO";
    Crop.AssimilateTransfer.StoredPercent = 40;
    SoilHorizons[4].SaltMobility[10] = 0.5;
    SoilCompartments[11].SaltDeposited[10] = 3.0;
    NrCompartments = 4;
    IrriAfterSeason[4].EventDepth = 30;
    SeasonTotals.Sums[19] = 0.2;
    DayTrW = 4.0;
    RunCO2 = 410.0;

    // From here on the values belong to the modules' shares. Each has its check in
    // ExpectModulesAtTheirInitialValues, so a value added here needs one there too.
    DaysSinceIrrigation = 9;
    NextIrriRule.DepthValue = 25;
    InfiltratedRain = 3.0;
    GroundwaterInProfile = true;
    ObsNextLine = 12;
    CurrentCutRule.FromDay = 5;
    ObsDepth = 0.6;
    ImportFileName = "Station.TXT";
    ImportColumnsScan[9].NrMissing = 3;
    ClimateFileImport.Altitude = 900;
    UndefinedValue = -99.0;
}

// Compares with stated values, not with a snapshot: a snapshot taken from a wrong initial state
// would agree with an equally wrong reset.
void ExpectModulesAtTheirInitialValues() {
    EXPECT_EQ(DaysSinceIrrigation, 1);
    EXPECT_EQ(NextIrriRule.DepthValue, -999);
    EXPECT_DOUBLE_EQ(InfiltratedRain, 0.0);
    EXPECT_FALSE(GroundwaterInProfile);
    EXPECT_EQ(ObsNextLine, -9);
    EXPECT_EQ(CurrentCutRule.FromDay, 0);
    EXPECT_DOUBLE_EQ(ObsDepth, 1.0);
    EXPECT_EQ(ImportFileName, NoFileSelected);
    EXPECT_EQ(ImportColumnsScan[9].NrMissing, 0);
    EXPECT_EQ(ClimateFileImport.Altitude, RepClimateFile{}.Altitude);
    EXPECT_DOUBLE_EQ(UndefinedValue, DefaultUndefinedValue);
}

} // namespace

TEST(SharedState, ResetPutsBackTheWholeStateAndTheModulesSharesButKeepsTheFolders) {
    // The folder must be set before the first reset. The full names of the default files follow
    // from it, so a later change of folder would make the second reset differ from the initial
    // snapshot.
    SimulPath = "/prog/SIMUL/";
    ResetSharedState();
    const SharedStateSnapshot initial;

    ChangeValuesOfEveryKind();
    ResetSharedState();
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), initial));
    EXPECT_EQ(SimulPath, "/prog/SIMUL/");
    ExpectModulesAtTheirInitialValues();
}

// "Nothing changed" holds only when nothing of the model state and nothing of any module's share changed.
TEST(SharedState, SnapshotsAreEqualOnlyWhenTheModelAndEveryModulesShareAre) {
    ResetSharedState();
    const SharedStateSnapshot initial;
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), initial));
    // One change per share, each made alone from the initial state, so a share left out of the
    // comparison fails under its own name.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"model state", [] { Crop.CCx = 0.9; }},
        {"irrigation of the day", [] { DaysSinceIrrigation = 9; }},
        {"rule read ahead", [] { NextIrriRule.DepthValue = 25; }},
        {"budget of the day", [] { GroundwaterInProfile = true; }},
        {"observation cursor", [] { ObsNextLine = 12; }},
        {"cutting rules", [] { CurrentCutRule.Threshold = 0.5; }},
        {"observation header", [] { ObsDepth = 0.6; }},
        {"import scan", [] { ImportColumnsScan[9].NrMissing = 3; }},
        {"import settings", [] { ClimateFileImport.Limits.RainMaxDay = 20; }},
        {"missing marker", [] { UndefinedValue = -99.0; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        EXPECT_FALSE(SharedStateSnapshot() == initial);
        // Compared both ways round, as equality must not depend on which snapshot stands on the
        // left.
        EXPECT_FALSE(initial == SharedStateSnapshot());
        // Without this the next change would start from a state that already differs, and its
        // check would pass whatever it did.
        initial.Restore();
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), initial));
    }

    // The state expected after a write of the model state: equal once the write is made, and only then.
    ModelState written = SharedState;
    // Changes the copy only; the state in use keeps CCx at 0.0 until the same write is made to
    // Crop below.
    written.Crop.CCx = 0.9;
    const SharedStateSnapshot expected(written);
    EXPECT_FALSE(SharedStateSnapshot() == expected);
    Crop.CCx = 0.9;
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), expected));
    DaysSinceIrrigation = 9;
    EXPECT_FALSE(SharedStateSnapshot() == expected) << "a module changed beside the write";
}

TEST(SharedState, ASnapshotPutsBackWhatChangedSinceItWasTaken) {
    ResetSharedState();
    const ModelState initial = SharedState;
    const SharedStateSnapshot snapshot;

    ChangeValuesOfEveryKind();
    // A folder path is moved as well, since ChangeValuesOfEveryKind leaves the folders alone.
    DataPath = "/moved/DATA/";
    // Stops the test if the changes went unseen, as equality after the restore would then prove
    // nothing.
    ASSERT_FALSE(SharedStateSnapshot() == snapshot);
    snapshot.Restore();
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), snapshot));
    ExpectModulesAtTheirInitialValues();

    // It can be put back more than once.
    Crop.CCx = 0.9;
    snapshot.Restore();
    EXPECT_DOUBLE_EQ(Crop.CCx, initial.Crop.CCx);
}

TEST(FileMessages, PlaceAFailureInTheWindowsLanguage) {
    struct Case {
        int language;
        const char* file;
        int line;
        const char* expected;
    };
    const Case cases[] = {
        {0, "Loam.SOL", 7, "\"Loam.SOL\", line 7: no number"},
        {1, "Loam.SOL", 7, "\"Loam.SOL\", ligne 7: no number"},
        {1, "", 3, "fichier, ligne 3: no number"},
        {1, "Loam.SOL", 0, "\"Loam.SOL\": no number"},
    };
    for (const Case& c : cases) {
        Language = c.language;
        EXPECT_STREQ(rt::InOutError(c.file, c.line, "no number").what(), c.expected) << c.language;
    }
    // Language is global and would otherwise stay at 1 for the tests that run after this one in
    // the same process.
    Language = 0;
}
