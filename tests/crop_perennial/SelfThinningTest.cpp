// Self-thinning of a perennial forage crop: the speed classes, the relative biomass over the years of
// cultivation, the year in which it falls to a percentage and the decline fitted back to that year.
#include "core/SelfThinning.h"

#include <gtest/gtest.h>

#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "support/ProgramFolder.h"

namespace {

class SelfThinning : public testing::Test {
protected:
    test::ProgramFolder folder;
    rep_Crop crop;

    void SetUp() override {
        TemperatureFile = NoFileName;
        ProgramSettings.DefaultTmin = 12.0; // days warm enough to transpire fully
        ProgramSettings.DefaultTmax = 28.0;
        // The copy comes after both calls, so crop starts from the global Crop as they leave it;
        // only the copy is made a forage crop.
        WriteDefaultCrop();
        DeriveCropTimings();
        crop = Crop;
        crop.CropKind = CropKindForage;
    }
};

} // namespace

TEST_F(SelfThinning, SpeedClassesAndTheirShapes) {
    struct Case {
        double shape;
        int item;
    };
    // Both limits belong to the slower number's side: 0.61 gives 0 but 0.6 gives 1, and 0.36 gives
    // 1 but 0.35 gives 2. A shape of -9 gives 1, although it is below 0.35.
    for (const Case& c :
         {Case{-9.0, 1}, Case{0.61, 0}, Case{0.6, 1}, Case{0.36, 1}, Case{0.35, 2}, Case{0.05, 2}})
        EXPECT_EQ(SelfThinningSpeedClass(c.shape), c.item) << c.shape;
    // The shape given for each class must fall inside that class's own range.
    for (int item : {0, 1, 2})
        EXPECT_EQ(SelfThinningSpeedClass(SelfThinningShapeOfSpeed(item)), item);
}

TEST_F(SelfThinning, RelativeBiomassFallsFromYearTwoOn) {
    EXPECT_DOUBLE_EQ(RelativeBiomassOfYear(crop, 2, 7, 0.5), 100.0);
    double previous = 100.0;
    for (int year = 3; year <= 20; ++year) {
        const double b = RelativeBiomassOfYear(crop, year, 7, 0.5);
        // Equal years pass here; a real fall is required only by year 20.
        EXPECT_LE(b, previous + 1e-9) << "year " << year;
        previous = b;
    }
    EXPECT_LT(previous, 100.0);
}

TEST_F(SelfThinning, TheYearOfAPercentageAndTheDeclineFittedBackToIt) {
    EXPECT_EQ(FindYearOfRelativeBiomass(crop, 85.0, -9, -9.0), MaxSelfThinningYear) << "no decline: never";
    const int year = FindYearOfRelativeBiomass(crop, 85.0, 7, 0.5);
    // These bounds exclude the "never" result and keep year - 1 past year 2, where biomass is
    // still 100.
    ASSERT_GT(year, 3);
    ASSERT_LT(year, MaxSelfThinningYear);
    EXPECT_LE(RelativeBiomassOfYear(crop, year, 7, 0.5), 85.0);
    EXPECT_GT(RelativeBiomassOfYear(crop, year - 1, 7, 0.5), 85.0);

    int years = 0;
    double shape = 0.0;
    FitSelfThinningToBiomass(crop, year, 85.0, 1, years, shape);
    EXPECT_LE(RelativeBiomassOfYear(crop, year, years, shape), 85.0 + 1e-9);
    // The year before may already be under 85, but must stay above 80.
    EXPECT_GT(RelativeBiomassOfYear(crop, year - 1, years, shape), 85.0 - 5.0);
    EXPECT_GE(shape, 0.05 - 1e-9);

    // Year 3 is the first that can decline; the shape 0.2 lies in class 2.
    FitSelfThinningToBiomass(crop, 3, 85.0, 2, years, shape);
    EXPECT_EQ(years, 2);
    EXPECT_DOUBLE_EQ(shape, 0.2);
}
