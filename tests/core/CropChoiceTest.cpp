// Choosing a crop file gives the state that file gives, whatever crop was chosen before it.
#include "core/CropChoice.h"

#include "core/CropFile.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "support/ProgramFolder.h"
#include "support/StatesEqual.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CropChoice : public testing::Test {
protected:
    test::ProgramFolder folder;

    void SetUp() override {
        LoadInitialSettings();
        folder.CopyResource("DATA");
        LoadProjectRun(DataPath + "Wageningen.PRM", 1); // a temperature record that varies by day
        Language = 0;
    }

    // The shipped degree-day crop written as one that regrows from plants of the given size (cm2).
    static void WriteRegrowing(const std::string& name, double plantCover) {
        ReadCropFile(DataPath + "GenericGDD.CRO");
        Crop.PlantingMethod = PlantingRegrowth;
        Crop.RegrowthPlantCover = plantCover;
        WriteCropFile(DataPath + name);
    }

    static void Take(const std::string& name) { TakeCropFile(name, DataPath + name); }
};

TEST_F(CropChoice, ARegrowingDegreeDayCropIsTheSameAfterAnyCropBeforeIt) {
    WriteRegrowing("Regrowing.CRO", 20.0);
    // A crop before it that regrows from larger plants, and one sown from seed.
    WriteRegrowing("Larger.CRO", 60.0);
    const int first = Crop.FirstCropDay;

    Take("Larger.CRO");
    ASSERT_GT(Crop.DaysSeedlingToRegrowthCC, 0);
    Crop.FirstCropDay = first;
    Take("Regrowing.CRO");
    ASSERT_GT(Crop.DaysSeedlingToRegrowthCC, 0) << "the crop regrows from plants larger than a seedling";
    const SharedStateSnapshot afterRegrowing;

    Take("Generic.CRO");
    ASSERT_EQ(Crop.DaysSeedlingToRegrowthCC, 0);
    Crop.FirstCropDay = first;
    Take("Regrowing.CRO");
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), afterRegrowing));
}

} // namespace
