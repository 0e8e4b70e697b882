// The writers of the files the editors save take the values they write: given values other than the state's,
// the file holds those values, and the state, every derived value of it included, is as it was.
#include "core/CropFile.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/SoilFile.h"
#include "support/ProgramFolder.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

struct WriterCase {
    std::string Name, File;
    // Writes values other than the state's to the path.
    std::function<void(const std::string& Path)> WriteValues;
    // Writes the state in use to the path, by the writer's form without values.
    std::function<void(const std::string& Path)> WriteInUse;
    // Reads the path into the state; whether it holds the values written.
    std::function<bool(const std::string& Path)> HoldsTheValues;
};

class FileWriters : public ::testing::Test {
protected:
    void SetUp() override { LoadInitialSettings(); }
    test::ProgramFolder folder;
};

TEST_F(FileWriters, WriteTheValuesGivenAndLeaveTheState) {
    const std::vector<WriterCase> cases = {
        {"crop", "DATA/Values.CRO",
         [](const std::string& Path) {
             rep_Crop c = Crop;
             c.CCx = 0.70;
             c.Zmax = 0.45;
             c.DaysToMaturity -= 10;
             WriteCropFile(Path, c, "a crop of its own");
         },
         [](const std::string& Path) { WriteCropFile(Path); },
         [](const std::string& Path) {
             ReadCropFile(Path);
             return CropDescription == "a crop of its own" && Crop.CCx == 0.70 && Crop.Zmax == 0.45;
         }},
        {"soil", "DATA/Values.SOL",
         [](const std::string& Path) {
             std::array<rep_SoilHorizon, MaxHorizons> h = SoilHorizons;
             rep_SoilProfile p = SoilProfile;
             h[0].FC = 31.0;
             h[0].Thickness = 1.20;
             p.REW = 7;
             SaveSoilProfile(Path, "a soil of its own", p, h);
         },
         [](const std::string& Path) { SaveSoilProfile(Path); },
         [](const std::string& Path) {
             LoadSoilProfile(Path);
             return SoilDescription == "a soil of its own" && SoilHorizons[0].FC == 31.0 &&
                    SoilProfile.REW == 7 && SoilHorizons[0].Thickness == 1.20;
         }},
        {"field management", "DATA/Values.MAN",
         [](const std::string& Path) {
             rep_FieldManagement m = FieldManagement;
             m.MulchCoverSeason = 40;
             m.BundHeight = 0.25;
             SaveFieldManagement(Path, m, "practices of their own");
         },
         [](const std::string& Path) { SaveFieldManagement(Path); },
         [](const std::string& Path) {
             LoadFieldManagement(Path);
             return ManagementDescription == "practices of their own" &&
                    FieldManagement.MulchCoverSeason == 40 && FieldManagement.BundHeight == 0.25;
         }},
        {"off-season", "DATA/Values.OFF",
         [](const std::string& Path) {
             OffSeasonValues v = OffSeasonInUse();
             v.Description = "an off-season of its own";
             v.MulchCoverAfter = 30;
             v.ECwBefore = 1.5;
             v.WettedSurface = 60;
             v.IrriBefore[0] = {.EventDay = 12, .EventDepth = 25};
             SaveOffSeasonFile(Path, v);
         },
         [](const std::string& Path) { SaveOffSeasonFile(Path); },
         [](const std::string& Path) {
             LoadOffSeasonFile(Path);
             return OffSeasonDescription == "an off-season of its own" &&
                    FieldManagement.MulchCoverAfter == 30 && IrriECwBeforeSeason == 1.5 &&
                    ProgramSettings.WettedSurfaceOffSeason == 60 && IrriBeforeSeason[0].EventDay == 12 &&
                    IrriBeforeSeason[0].EventDepth == 25;
         }},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = folder.Path(c.File);
        const SharedStateSnapshot before;
        c.WriteValues(path);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "the writer changed the state";
        EXPECT_TRUE(c.HoldsTheValues(path)) << test::ReadBytes(path);
        before.Restore();
        // The form without values writes what the state holds, as the values' form would given them.
        const std::string inUse = folder.Path(c.File + ".inuse");
        c.WriteInUse(inUse);
        EXPECT_FALSE(c.HoldsTheValues(inUse));
        before.Restore();
    }
}

} // namespace
