// The one save step of the editors: the file written aside, read back, put in place and taken; refused
// anywhere, the user's file and the state as they were.
#include "environment/SaveEdited.h"
#include "core/CropFile.h"
#include "core/SoilFile.h"
#include "environment/ChooseFile.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/EnvironmentTable.h"
#include "runtime/InOutError.h"
#include "support/DataFiles.h"
#include "support/Refused.h"
#include "support/RewrittenSeries.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

using envtable::Holds;
using envtable::Row;

// Runs SaveEditedFile and SaveEditedFiles through tables of saves, where a row's EditorSave
// carries a writer that changes the shared state and writes to the path it is handed. The file
// written is then read back, put in place and taken; rows make one of these stages fail and give
// the file, and where there is one the line, that the refusal must name. The last two tests use
// the pieces alone: the reader picked for a kind, and the HeldEdit that restores a file with its
// state. Soil, crop and file names are globals, so the fixture chooses the example files before
// the test body runs.
class SavingEdits : public envtable::EnvironmentTable {
protected:
    // The example's climate, the generic crop and the deep loam.
    void SetUp() override {
        EnvironmentTable::SetUp();
        ChooseExampleFiles();
    }
};

// The soil editor's save of `full` with a field capacity of 32 vol % in its horizon.
EditorSave SoilSaved(const std::string& full) {
    // SaveSoilProfile is handed only a path and takes the values from the shared horizons, so the
    // new field capacity must be set before the call. Because the change is made inside the
    // writer, a refused save has the state to put back as well as the file.
    return EditorSaveOf(EnvironmentKind::Soil, full, [](const std::string& path) {
        SoilHorizons[0].FC = 32.0;
        SaveSoilProfile(path);
    });
}

// The crop editor's save: CCx 0.70, the crop then taken on `firstDay`.
EditorSave CropSaved(int firstDay) {
    EditorSave save;
    // The name is read when the save is built. Rows call this inside their Step, so it is the file
    // of the crop in use at that moment.
    save.FullName = CropFileFull;
    save.Write = [](const std::string& path) {
        Crop.CCx = 0.70;
        WriteCropFile(path);
    };
    save.ReadBack = ReaderOfKind(EnvironmentKind::Crop);
    // The day is captured by value, as the take runs after this function has returned. It is the
    // one thing the rows vary: with the crop's own day the save goes through, with 1 December 1999
    // the same file reads back well and is refused only at the take.
    save.Take = [firstDay] { return TakeEditedCrop(firstDay); };
    return save;
}

TEST_F(SavingEdits, SaveEditedFile) {
    RunTable({
        {.Name = "the soil in use",
         .Step = [] { return SaveEditedFile(SoilSaved(SoilFileFull)); },
         .Then =
             [this] {
                 // Both sides are checked: the horizon in memory could hold 32.0 although the new
                 // file never took the old one's place.
                 return Holds(std::abs(SoilHorizons[0].FC - 32.0) < 1e-9 &&
                                  folder.Read("DATA/DeepLoam.SOL").find("50.0  32.0") != std::string::npos,
                              "the field capacity");
             }},
        {.Name =
             "the soil in use saved after the temperatures changed on disk: the crop in degree-days timed "
             "on them first, as the loader times it",
         .Arrange =
             [this] {
                 ASSERT_FALSE(ChooseFile("CRO", "GenericGDD.CRO"));
                 // The cooler series is built in another folder and only then written over the
                 // file in use, behind the program's back. The wait stands between the two so that
                 // the new file does not get the same clock reading as the one already read.
                 test::RewriteSeries(TemperatureFileFull, ClimSeries::Temperature, "2 degrees cooler", 0,
                                     -2.0, folder.Path("OBS/Cooler.Tnx"));
                 folder.WaitOutTheClockStep();
                 folder.Write("DATA/Wageningen.Tnx", folder.Read("OBS/Cooler.Tnx"));
             },
         .Step = [] { return SaveEditedFile(SoilSaved(SoilFileFull)); },
         .Then = [] { return Holds(!FileOfKindChangedSinceRead("TMP"), "the temperatures not read again"); }},
        {.Name = "the crop in use, taken on its day",
         .Step = [] { return SaveEditedFile(CropSaved(Crop.FirstCropDay)); },
         .Then = [] { return Holds(std::abs(Crop.CCx - 0.70) < 1e-9, "the crop's CCx"); }},
        {.Name =
             "a soil saved as another file, as an editor opened on it saves it: the soil in use named still",
         .Step = [] { return SaveEditedFile(SoilSaved(DataPath + "Other.SOL")); },
         .Then =
             [this] {
                 // The name in use must stay while the text of Other.SOL shows that the edit
                 // reached the file the save names.
                 return Holds(SoilFile == "DeepLoam.SOL" &&
                                  folder.Read("DATA/Other.SOL").find("50.0  32.0") != std::string::npos,
                              SoilFile);
             },
         .AsTheLoader = false},
        {.Name = "written as its reader refuses it",
         .Step =
             [this] {
                 return SaveEditedFile(
                     EditorSaveOf(EnvironmentKind::Soil, SoilFileFull, [this](const std::string& path) {
                         // The state is changed before the bad bytes are written, so a refusal
                         // that put back only the file would leave 32.0 behind.
                         SoilHorizons[0].FC = 32.0;
                         // Binary mode keeps the bytes of Broken.SOL as they are. The refusal must
                         // name DeepLoam.SOL, the file being saved, and not the path written aside
                         // or the source of the bytes.
                         std::ofstream(path, std::ios::binary) << folder.Read("DATA/Broken.SOL");
                     }));
             },
         .Refuses = "DeepLoam.SOL",
         .Line = 3},
        {.Name = "a take the loader refuses: the file put back",
         .Step = [] { return SaveEditedFile(CropSaved(test::Day(1, 12, 1999))); },
         .Refuses = "Wageningen.CLI"},
        {.Name = "a writer that fails",
         .Step =
             [] {
                 return SaveEditedFile(
                     EditorSaveOf(EnvironmentKind::Soil, SoilFileFull, [](const std::string&) {
                         SoilHorizons[0].FC = 32.0;
                         // This error carries no file name, so the name in the refusal has to come
                         // from the save itself.
                         throw std::runtime_error("disk full");
                     }));
             },
         .Refuses = "DeepLoam.SOL"},
    });
}

// A series of the climate saved as the weather import saves it: written aside from `from` (the series in
// use, `records` of its records, `description`), read back as the loader reads a series, put in place as
// `full`.
EditorSave SeriesSaved(const std::string& full, const std::string& from, ClimSeries series,
                       const std::string& description, std::size_t records = 0) {
    EditorSave save;
    save.FullName = full;
    // Everything is captured by copy, since the parameters are gone when the writer runs. The
    // source is the file in place and the target the path handed in, so the series is not
    // overwritten while it is read.
    save.Write = [=](const std::string& path) {
        test::RewriteSeries(DataPath + from, series, description, records, 0.0, path);
    };
    // Whatever is not rain is checked as ETo, so this helper fits those two series and not the
    // temperatures.
    save.ReadBack = [series](const std::string& path) {
        CheckClimateSeries(path, series == ClimSeries::Rain ? SeriesValues::Rain : SeriesValues::ETo);
    };
    // Take stays unset: series saved together are taken once, by the function given to
    // SaveEditedFiles as its second argument.
    return save;
}

TEST_F(SavingEdits, SaveEditedFiles) {
    const std::string rain = DataPath + "Wageningen.PLU", eto = DataPath + "Wageningen.ETo";
    const auto taken = [](std::vector<std::string> names) {
        return [names] { return TakeSeriesWrittenInUse(names); };
    };
    RunTable({
        {.Name = "two series of the climate in use, in place together: the climate as the loader takes it",
         .Step =
             [&] {
                 return SaveEditedFiles({SeriesSaved(rain, "Wageningen.PLU", ClimSeries::Rain, "rain again"),
                                         SeriesSaved(eto, "Wageningen.ETo", ClimSeries::ETo, "ETo again")},
                                        taken({rain, eto}));
             },
         .Then =
             [] {
                 // The descriptions are read from the files, so the new texts show that both
                 // series were loaded again after the save.
                 return Holds(RainDescription == "rain again" && EToDescription == "ETo again",
                              RainDescription + " / " + EToDescription);
             }},
        {.Name = "the second written as its reader refuses it: neither in place, no copy left",
         .Step =
             [&] {
                 // Only the writer is replaced; the name and the reader stay those of a good save.
                 // Placed second, it is refused when the rain series before it has nothing wrong,
                 // which must then not go in place either.
                 EditorSave broken = SeriesSaved(eto, "Wageningen.ETo", ClimSeries::ETo, "ETo again");
                 broken.Write = [this](const std::string& path) {
                     std::ofstream(path, std::ios::binary) << test::WithFault(
                         folder.Read("DATA/Wageningen.ETo"), test::SeriesFault::Letter, 12);
                 };
                 return SaveEditedFiles(
                     {SeriesSaved(rain, "Wageningen.PLU", ClimSeries::Rain, "rain again"), broken},
                     taken({rain, eto}));
             },
         .Refuses = "Wageningen.ETo",
         .Line = 12},
        {.Name = "a new file and a series cut before the crop's days, which the loader refuses: the new file "
                 "erased, the series put back",
         .Step =
             [&] {
                 // Added.ETo has no earlier bytes, so undoing it means erasing it, while the rain
                 // file must get its old content back. Each file can be read on its own; it is the
                 // take that finds the 60 rain records too few.
                 const std::string added = DataPath + "Added.ETo";
                 return SaveEditedFiles({SeriesSaved(added, "Wageningen.ETo", ClimSeries::ETo, "added"),
                                         SeriesSaved(rain, "Wageningen.PLU", ClimSeries::Rain, "cut", 60)},
                                        taken({added, rain}));
             },
         .Refuses = "Wageningen.CLI"},
        {.Name =
             "the last cannot take its file's place (a folder of its name): the first given its bytes back",
         .Arrange = [this] { std::filesystem::create_directory(folder.Path("DATA/Folder.ETo")); },
         .Step =
             [&] {
                 // Both copies read back well, and the failure comes only when the second is moved
                 // to its place. By then the first has replaced its file, which is why its old
                 // bytes are needed.
                 return SaveEditedFiles(
                     {SeriesSaved(rain, "Wageningen.PLU", ClimSeries::Rain, "rain again"),
                      SeriesSaved(DataPath + "Folder.ETo", "Wageningen.ETo", ClimSeries::ETo, "ETo again")},
                     taken({rain, DataPath + "Folder.ETo"}));
             },
         .Refuses = "Folder.ETo"},
    });
}

TEST_F(SavingEdits, ReaderOfKind) {
    struct Case {
        EnvironmentKind Kind;
        const char* Broken; // a file the reader refuses, at Line; none for a kind without a reader here
        int Line;
    };
    const Case cases[] = {
        {EnvironmentKind::Soil, "Broken.SOL", 3},
        {EnvironmentKind::Crop, "Broken.CRO", 5},
        {EnvironmentKind::Climate, nullptr, 0},
        {EnvironmentKind::Observations, nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto reader = ReaderOfKind(c.Kind);
        // An empty std::function converts to false, so this holds the presence of a reader against
        // the table. The kind is cast because a scoped enum cannot be streamed.
        ASSERT_EQ(static_cast<bool>(reader), c.Broken != nullptr) << static_cast<int>(c.Kind);
        // Calling an empty std::function would throw std::bad_function_call.
        if (!reader) continue;
        EXPECT_TRUE(test::RefusedNaming([&] { reader(DataPath + c.Broken); }, c.Broken, c.Line, ""));
    }
}

TEST_F(SavingEdits, HeldEdit) {
    const std::string soil = folder.Read("DATA/DeepLoam.SOL");
    const SharedStateSnapshot before;
    // The file and state are held before the edit; made after the next line, this would hold the
    // 32.0 it is meant to undo.
    const HeldEdit held(SoilFileFull);
    SoilHorizons[0].FC = 32.0;
    SaveSoilProfile(SoilFileFull);
    // Makes sure the save changed the file, as otherwise the comparison after PutBack would pass
    // with nothing restored.
    ASSERT_NE(folder.Read("DATA/DeepLoam.SOL"), soil);
    held.PutBack();
    EXPECT_EQ(folder.Read("DATA/DeepLoam.SOL"), soil);
    EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
}

} // namespace
