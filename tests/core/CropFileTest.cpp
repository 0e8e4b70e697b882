/*
 * Checks the crop file code in both directions against one 84-line golden text, in which nearly
 * each line carries its own value so that a shifted line shows up. A test fills the shared Crop
 * from code or writes an edited copy of that text, runs the writer, the reader or the header
 * reader, and compares bytes, fields or the error raised. Crop, CropDescription, CropCycleLengths,
 * PerennialPeriod and SoilProfile are shared globals, so the tests set or clear them before a call
 * whose result could be mistaken for old state. Forage crops need a second step: their internal
 * calendar is appended after the 84 lines are written.
 */
#include "core/CropFile.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "runtime/Encoding.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A fruit crop timed in degree-days, with a distinct value on every line of its file where the line's
// range allows it.
const char* const GoldenCropText = R"(Maïs grain, a crop with a distinct value on every line
     7.1       : Selvanor Version (August 2023)
     1         : File not protected
     2         : fruit/grain producing crop
     1         : Crop is sown
     0         : Determination of crop cycle : by growing degree-days
     1         : Soil water depletion factors (p) are adjusted by ETo
     7.5       : Base temperature (°C) below which crop development does not progress
    31.5       : Upper temperature (°C) above which crop development no longer increases with an increase in temperature
  1850         : Total length of crop cycle in growing degree-days
     0.21      : Soil water depletion factor for canopy expansion (p-exp) - Upper threshold
     0.62      : Soil water depletion factor for canopy expansion (p-exp) - Lower threshold
     2.7       : Shape factor for water stress coefficient for canopy expansion (0.0 = straight line)
     0.57      : Soil water depletion fraction for stomatal control (p - sto) - Upper threshold
     4.3       : Shape factor for water stress coefficient for stomatal control (0.0 = straight line)
     0.78      : Soil water depletion factor for canopy senescence (p - sen) - Upper threshold
     1.9       : Shape factor for water stress coefficient for canopy senescence (0.0 = straight line)
    61         : Sum(ETo) during dormant period to be exceeded before crop is permanently wilted
     0.88      : Soil water depletion factor for pollination (p - pol) - Upper threshold
     7         : Vol% for Anaerobiotic point (* (SAT - [vol%]) at which deficient aeration occurs *)
    48         : Considered soil fertility stress for calibration of stress response (%)
     2.34      : Shape factor for the response of canopy expansion to soil fertility stress
    25.00      : Response of maximum canopy cover is not considered
     1.12      : Shape factor for the response of crop Water Productivity to soil fertility stress
     0.93      : Shape factor for the response of decline of canopy cover to soil fertility stress
    -9         : dummy - Parameter no Longer required
     9         : Minimum air temperature below which pollination starts to fail (cold stress) (°C)
    -9         : Heat (air temperature) stress affecting pollination - not considered
    12.6       : Minimum growing degrees required for full crop transpiration (°C - day)
     3         : Electrical Conductivity of soil saturation extract at which crop starts to be affected by soil salinity (dS/m)
    14         : Electrical Conductivity of soil saturation extract at which crop can no longer grow (dS/m)
    -9         : Dummy - no longer applicable
    27         : Calibrated distortion (%) of CC due to salinity stress (Range: 0 (none) to +100 (very strong))
   113         : Calibrated response (%) of stomata stress to ECsw (Range: 0 (none) to +200 (extreme))
     1.07      : Crop coefficient when canopy is complete but prior to senescence (KcTr,x)
     0.275     : Decline of crop coefficient (%/day) as a result of ageing, nitrogen deficiency, etc.
     0.35      : Minimum effective rooting depth (m)
     1.45      : Maximum effective rooting depth (m)
    13         : Shape factor describing root zone expansion
    0.0443     : Maximum root water extraction (m3water/m3soil.day) in top quarter of root zone
    0.0161     : Maximum root water extraction (m3water/m3soil.day) in bottom quarter of root zone
    55         : Effect of canopy cover in reducing soil evaporation in late season stage
     5.25      : Soil surface covered by an individual seedling at 90 % emergence (cm2)
     8.75      : Canopy size of individual plant (re-growth) at 1st day (cm2)
   123456      : Number of plants per hectare
     0.12345   : Canopy growth coefficient (CGC): Increase in canopy cover (fraction soil cover per day)
    -9         : Number of years at which CCx declines to 90 % of its value due to self-thinning - Not Applicable
     2.25      : Shape factor of the decline of CCx over the years due to self-thinning - for Perennials
    -9         : dummy - Parameter no Longer required
     0.87      : Maximum canopy cover (CCx) in fraction soil cover
     0.10375   : Canopy decline coefficient (CDC): Decrease in canopy cover (in fraction per day)
     6         : Calendar Days: from sowing to emergence
    88         : Calendar Days: from sowing to maximum rooting depth
   104         : Calendar Days: from sowing to start senescence
   131         : Calendar Days: from sowing to maturity (length of crop cycle)
    67         : Calendar Days: from sowing to flowering
    12         : Length of the flowering stage (days)
     0         : Crop determinancy unlinked with flowering
    45         : Excess of potential fruits (%)
    52         : Building up of Harvest Index starting at flowering (days)
    18.3       : Water Productivity normalized for ETo and CO2 (WP*) (gram/m2)
    95         : Water Productivity normalized for ETo and CO2 during yield formation (as % WP*)
    80         : Sink strength (%) quatifying biomass response to elevated atmospheric CO2 concentration
    47         : Reference Harvest Index (HIo) (%)
     4         : Possible increase (%) of HI due to water stress before flowering
    -9.0       : No impact on HI of restricted vegetative growth during yield formation 
     6.5       : Coefficient describing negative impact on HI of stomatal closure during yield formation
    16         : Allowable maximum increase (%) of specified HI
    83         : GDDays: from sowing to emergence
  1210         : GDDays: from sowing to maximum rooting depth
  1420         : GDDays: from sowing to start senescence
  1850         : GDDays: from sowing to maturity (length of crop cycle)
   905         : GDDays: from sowing to flowering
   160         : Length of the flowering stage (growing degree days)
     0.011234  : CGC for GGDays: Increase in canopy cover (in fraction soil cover per growing-degree day)
     0.008765  : CDC for GGDays: Decrease in canopy cover (in fraction per growing-degree day)
   690         : GDDays: building-up of Harvest Index during yield formation
    22         : dry matter content (%) of fresh yield
     0.25      : Minimum effective rooting depth (m) in first year - required only in case of regrowth
     0         : Crop is transplanted in 1st year - required only in case of regrowth
     1         : Transfer of assimilates from above ground parts to root system is considered
    11         : Number of days at end of season during which assimilates are stored in root system
    34         : Percentage of assimilates transferred to root system at last day of season
    58         : Percentage of stored assimilates transferred to above ground parts in next season
)";

// The crop of the golden file.
void SetGoldenCrop() {
    // The description is a global of its own, outside rep_Crop, so a test that replaces Crop does
    // not touch it. Its ï also exercises the conversion between UTF-8 and Windows-1252.
    CropDescription = "Maïs grain, a crop with a distinct value on every line";
    // Only fields that have a line in the file are assigned here. Derived ones such as CCo,
    // ExtractionTop and CropCycleLengths are left to the writer or the reader, and any field not
    // named keeps what it held before.
    rep_Crop& c = Crop;
    c.CropKind = CropKindFruitGrain;
    c.PlantingMethod = PlantingSown;
    c.CalendarDaysMode = false;
    c.PAdjustedToETo = true;
    c.Tbase = 7.5;
    c.Tupper = 31.5;
    c.PExpansionUpper = 0.21;
    c.PExpansionLower = 0.62;
    c.ExpansionStressShape = 2.7;
    c.PStomataUpper = 0.57;
    c.StomataStressShape = 4.3;
    c.PSenescenceUpper = 0.78;
    c.SenescenceStressShape = 1.9;
    c.DormantEToSum = 61;
    c.PPollinationUpper = 0.88;
    c.AnaerobicPoint = 7;
    c.FertilityCalibrationStress = 48;
    c.FertilityShapeCGC = 2.34;
    c.FertilityShapeCCx = 25.0;
    c.FertilityShapeWP = 1.12;
    c.FertilityShapeDecline = 0.93;
    c.PollinationColdLimit = 9;
    c.PollinationHeatLimit = -9;
    c.TranspirationGDDMin = 12.6;
    c.ECeLower = 3;
    c.ECeUpper = 14;
    c.SalinityCCDistortion = 27;
    c.StomataECswResponse = 113;
    c.KcTrx = 1.07;
    c.KcAgeingDecline = 0.275;
    c.Zmin = 0.35;
    c.Zmax = 1.45;
    c.RootExpansionShape = 13;
    c.ExtractionTopQuarter = 0.0443; // four decimals, as the editors take them
    c.ExtractionBottomQuarter = 0.0161;
    c.LateCanopyEvapEffect = 55;
    c.SeedlingCover = 5.25;
    c.RegrowthPlantCover = 8.75;
    c.PlantsPerHa = 123456;
    c.CGC = 0.12345;
    c.SelfThinningYears = -9;
    c.SelfThinningShape = 2.25;
    c.CCx = 0.87;
    c.CDC = 0.10375;
    c.DaysToEmergence = 6;
    c.DaysToMaxRootDepth = 88;
    c.DaysToSenescenceStart = 104;
    c.DaysToMaturity = 131;
    c.DaysToFloweringStart = 67;
    c.FloweringDays = 12;
    c.FloweringDeterminancy = false;
    c.PotentialFruitExcess = 45;
    c.HIBuildUpDays = 52;
    c.WPStar = 18.3;
    c.WPYieldFormation = 95;
    c.CO2SinkStrength = 80;
    c.HIo = 47;
    c.HIIncreaseBeforeFlowering = 4;
    c.HIRestrictedGrowthCoeff = -9.0;
    c.HIStomatalClosureCoeff = 6.5;
    c.HIAllowableIncrease = 16;
    c.GDDToEmergence = 83;
    c.GDDToMaxRootDepth = 1210;
    c.GDDToSenescenceStart = 1420;
    c.GDDToMaturity = 1850;
    c.GDDToFloweringStart = 905;
    c.GDDFlowering = 160;
    c.CGCPerGDD = 0.011234;
    c.CDCPerGDD = 0.008765;
    c.GDDHIBuildUp = 690;
    c.FreshYieldDryMatter = 22;
    c.FirstYearZmin = 0.25;
    c.FirstYearSown = false;
    c.AssimilateTransfer = {true, 11, 34, 58};
}

// What the disk holds for program text: Windows-1252 with CRLF line ends.
std::string DiskBytes(const std::string& text) {
    // The carriage returns are added while the text is still UTF-8. That is harmless to multi-byte
    // characters, since none of their bytes equals a line feed.
    std::string crlf;
    for (char ch : text) {
        if (ch == '\n') crlf += '\r';
        crlf += ch;
    }
    // The conversion shrinks characters such as ï and ° from two bytes to one, so the result
    // compares directly with the raw bytes of a written file.
    return rt::Utf8ToCp1252(crlf);
}

// Gives each test a program folder of its own and a soil that leaves the root limit to the crop.
// Its helpers form the two ways in and out: Put turns program text into a file for the reader,
// LinesOf turns a written file back into program text for comparison.
class CropFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One deep horizon that does not restrict the roots.
        SoilProfile.HorizonCount = 1;
        // Deeper than any rooting depth the tests write successfully, and fully penetrable, so
        // that ProfileRootLimit comes out as the crop's Zmax, 1.45 m for the golden crop.
        SoilHorizons[0].Thickness = 4.0;
        SoilHorizons[0].Penetrability = 100;
    }

    std::string Path(const std::string& name) const { return folder_.Path(name); }

    // Writes program text as a file on disk.
    std::string Put(const std::string& name, const std::string& text) const {
        // Expected to store the text in the program's disk encoding, and replaces a file of the
        // same name: the loops below reuse one name for many edited copies.
        folder_.Write(name, text);
        return Path(name);
    }

    // The lines of a written file, decoded.
    std::vector<std::string> LinesOf(const std::string& path) const {
        // Returns UTF-8, unlike test::ReadBytes, which gives the bytes as they stand on disk.
        // Expectations that contain ° can therefore be written as plain source text.
        std::string text = rt::ReadWholeFile(path);
        std::string lf;
        // Carriage returns are dropped so that a line ends in its last visible character and
        // compares equal to a literal.
        for (char ch : text)
            if (ch != '\r') lf += ch;
        return test::SplitLines(lf);
    }

    // Owns the files the tests create; the paths built by Path point into it and hold only while
    // the fixture lives.
    test::ProgramFolder folder_;
};

// Compares encoding, line ends, number formats and texts at once. In the degree sign check further
// down the literal is split after \xB0 because a hexadecimal escape runs on as long as hex digits
// follow, and the C of °C is one.
TEST_F(CropFileTest, WriterProducesTheGoldenFileByteForByte) {
    SetGoldenCrop();
    WriteCropFile(Path("golden.CRO"));
    // Read as raw bytes, since decoding the file would hide a wrong encoding or a missing carriage
    // return.
    const std::string written = test::ReadBytes(Path("golden.CRO"));
    const std::string expected = DiskBytes(GoldenCropText);
    EXPECT_EQ(written, expected);
    // The degree sign is the single Windows-1252 byte on disk.
    EXPECT_NE(written.find("Base temperature (\xB0"
                           "C)"),
              std::string::npos);

    // Writing also refreshes the derived cycle lengths: 131 - 104 = 27 days and, from the
    // degree-day lines, 1850 - 1420 = 430. Code that calls the writer therefore changes shared
    // state besides the file.
    EXPECT_EQ(CropCycleLengths.DaysSenescenceToMaturity, 27);
    EXPECT_EQ(CropCycleLengths.DaysToMaturity, 131);
    EXPECT_EQ(CropCycleLengths.GDDSenescenceToMaturity, 430);
    EXPECT_EQ(CropCycleLengths.GDDToMaturity, 1850);
    // The limit is held in single precision, so it is compared with 1.45f; the double 1.45 is a
    // slightly different number.
    EXPECT_FLOAT_EQ(SoilProfile.ProfileRootLimit, 1.45f);
}

// The counterpart of the writer test: the same text goes in, and each field is checked against the
// value SetGoldenCrop gives it, followed by the values the reader derives. A new line in the file
// needs an entry in the text, in SetGoldenCrop and here.
TEST_F(CropFileTest, ReaderTakesEveryValueOfTheGoldenFile) {
    // Leafy is a telling choice, as reading a leafy crop clears the flowering fields and the fruit
    // excess. If the old kind were still in force, 67, 12 and 45 below would be lost.
    Crop.CropKind = CropKindLeafy; // values of a previous crop must not survive
    ReadCropFile(Put("golden.CRO", GoldenCropText));
    const rep_Crop& c = Crop;
    EXPECT_EQ(CropDescription, "Maïs grain, a crop with a distinct value on every line");
    EXPECT_EQ(c.CropKind, CropKindFruitGrain);
    EXPECT_EQ(c.PlantingMethod, PlantingSown);
    EXPECT_FALSE(c.CalendarDaysMode);
    EXPECT_TRUE(c.PAdjustedToETo);
    EXPECT_DOUBLE_EQ(c.Tbase, 7.5);
    EXPECT_DOUBLE_EQ(c.Tupper, 31.5);
    EXPECT_DOUBLE_EQ(c.PExpansionUpper, 0.21);
    EXPECT_DOUBLE_EQ(c.PExpansionLower, 0.62);
    EXPECT_DOUBLE_EQ(c.ExpansionStressShape, 2.7);
    EXPECT_DOUBLE_EQ(c.PStomataUpper, 0.57);
    EXPECT_DOUBLE_EQ(c.StomataStressShape, 4.3);
    EXPECT_DOUBLE_EQ(c.PSenescenceUpper, 0.78);
    EXPECT_DOUBLE_EQ(c.SenescenceStressShape, 1.9);
    EXPECT_EQ(c.DormantEToSum, 61);
    EXPECT_DOUBLE_EQ(c.PPollinationUpper, 0.88);
    EXPECT_EQ(c.AnaerobicPoint, 7);
    EXPECT_EQ(c.FertilityCalibrationStress, 48);
    EXPECT_DOUBLE_EQ(c.FertilityShapeCGC, 2.34);
    EXPECT_DOUBLE_EQ(c.FertilityShapeCCx, 25.0);
    EXPECT_DOUBLE_EQ(c.FertilityShapeWP, 1.12);
    EXPECT_DOUBLE_EQ(c.FertilityShapeDecline, 0.93);
    // No line of the file holds this switch; the reader derives it from the fertility values.
    // SetGoldenCrop does not set it either.
    EXPECT_TRUE(c.FertilityResponseOn);
    EXPECT_EQ(c.PollinationColdLimit, 9);
    EXPECT_EQ(c.PollinationHeatLimit, -9);
    EXPECT_DOUBLE_EQ(c.TranspirationGDDMin, 12.6);
    EXPECT_EQ(c.ECeLower, 3);
    EXPECT_EQ(c.ECeUpper, 14);
    EXPECT_EQ(c.SalinityCCDistortion, 27);
    EXPECT_EQ(c.StomataECswResponse, 113);
    EXPECT_DOUBLE_EQ(c.KcTrx, 1.07);
    EXPECT_DOUBLE_EQ(c.KcAgeingDecline, 0.275);
    EXPECT_DOUBLE_EQ(c.Zmin, 0.35);
    EXPECT_DOUBLE_EQ(c.Zmax, 1.45);
    EXPECT_EQ(c.RootExpansionShape, 13);
    EXPECT_DOUBLE_EQ(c.ExtractionTopQuarter, 0.0443);
    EXPECT_DOUBLE_EQ(c.ExtractionBottomQuarter, 0.0161);
    // x = 3 x 0.0161 / 0.0282: the ends of the linear profile whose quarters average 0.0443 and 0.0161.
    EXPECT_NEAR(c.ExtractionTop - (c.ExtractionTop - c.ExtractionBottom) / 8, 0.0443, 1e-12);
    // Worked through: the quarters differ by 0.0282, the ends by 4/3 of that, 0.0376. An eighth of
    // it is 0.0047, which gives 0.0443 + 0.0047 = 0.0490 at the top and 0.0161 - 0.0047 = 0.0114
    // at the bottom.
    EXPECT_NEAR(c.ExtractionBottom + (c.ExtractionTop - c.ExtractionBottom) / 8, 0.0161, 1e-12);
    EXPECT_EQ(c.LateCanopyEvapEffect, 55);
    EXPECT_DOUBLE_EQ(c.SeedlingCover, 5.25);
    EXPECT_DOUBLE_EQ(c.RegrowthPlantCover, 8.75);
    EXPECT_EQ(c.PlantsPerHa, 123456);
    // 123456 plants per hectare are 12.3456 per m2, and a m2 has 10000 cm2, so 5.25 cm2 each cover
    // a fraction of 0.00648144. The regrowing plants of 8.75 cm2 cover 0.0108024.
    EXPECT_NEAR(c.CCo, 12.3456 * 5.25 / 10000, 1e-15);
    EXPECT_NEAR(c.RegrowthCCo, 12.3456 * 8.75 / 10000, 1e-15);
    EXPECT_DOUBLE_EQ(c.CGC, 0.12345);
    EXPECT_EQ(c.SelfThinningYears, -9);
    EXPECT_DOUBLE_EQ(c.SelfThinningShape, 2.25);
    EXPECT_DOUBLE_EQ(c.CCx, 0.87);
    EXPECT_DOUBLE_EQ(c.CDC, 0.10375);
    EXPECT_EQ(c.DaysToEmergence, 6);
    EXPECT_EQ(c.DaysToMaxRootDepth, 88);
    EXPECT_EQ(c.DaysToSenescenceStart, 104);
    EXPECT_EQ(c.DaysToMaturity, 131);
    EXPECT_EQ(c.DaysToFloweringStart, 67);
    EXPECT_EQ(c.FloweringDays, 12);
    EXPECT_FALSE(c.FloweringDeterminancy);
    EXPECT_EQ(c.PotentialFruitExcess, 45);
    EXPECT_EQ(c.HIBuildUpDays, 52);
    EXPECT_DOUBLE_EQ(c.WPStar, 18.3);
    EXPECT_EQ(c.WPYieldFormation, 95);
    EXPECT_EQ(c.CO2SinkStrength, 80);
    EXPECT_EQ(c.HIo, 47);
    EXPECT_EQ(c.HIIncreaseBeforeFlowering, 4);
    EXPECT_DOUBLE_EQ(c.HIRestrictedGrowthCoeff, -9.0);
    EXPECT_DOUBLE_EQ(c.HIStomatalClosureCoeff, 6.5);
    EXPECT_EQ(c.HIAllowableIncrease, 16);
    EXPECT_EQ(c.GDDToEmergence, 83);
    EXPECT_EQ(c.GDDToMaxRootDepth, 1210);
    EXPECT_EQ(c.GDDToSenescenceStart, 1420);
    EXPECT_EQ(c.GDDToMaturity, 1850);
    EXPECT_EQ(c.GDDToFloweringStart, 905);
    EXPECT_EQ(c.GDDFlowering, 160);
    EXPECT_DOUBLE_EQ(c.CGCPerGDD, 0.011234);
    EXPECT_DOUBLE_EQ(c.CDCPerGDD, 0.008765);
    EXPECT_EQ(c.GDDHIBuildUp, 690);
    EXPECT_EQ(c.FreshYieldDryMatter, 22);
    EXPECT_DOUBLE_EQ(c.FirstYearZmin, 0.25);
    EXPECT_FALSE(c.FirstYearSown);
    EXPECT_TRUE(c.AssimilateTransfer.Considered);
    EXPECT_EQ(c.AssimilateTransfer.StorageDays, 11);
    EXPECT_EQ(c.AssimilateTransfer.StoredPercent, 34);
    EXPECT_EQ(c.AssimilateTransfer.MobilizedPercent, 58);

    // The reader derives the same lengths and root limit as the writer does, so it makes no
    // difference whether a crop was just saved or just loaded.
    EXPECT_EQ(CropCycleLengths.GDDSenescenceToMaturity, 430);
    EXPECT_FLOAT_EQ(SoilProfile.ProfileRootLimit, 1.45f);
}

TEST_F(CropFileTest, ReadingWhatWasWrittenGivesTheSameFileAgain) {
    // The golden crop is then changed to a root crop that regrows and is timed in days, a
    // combination that takes other branches of the writer and the reader than the golden file
    // does.
    SetGoldenCrop();
    Crop.CropKind = CropKindRootTuber;
    Crop.PlantingMethod = PlantingRegrowth;
    Crop.CalendarDaysMode = true;
    WriteCropFile(Path("first.CRO"));
    ReadCropFile(Path("first.CRO"));
    WriteCropFile(Path("second.CRO"));
    // Comparing two written files catches any value that loses digits or changes its meaning in a
    // round trip, without listing the fields. It cannot see an error that both directions share,
    // which the golden tests cover.
    EXPECT_EQ(test::ReadBytes(Path("first.CRO")), test::ReadBytes(Path("second.CRO")));
    EXPECT_EQ(Crop.PlantingMethod, PlantingRegrowth);
    // For a crop timed in days the degree-day lengths are marked -9, even though SetGoldenCrop had
    // put 1850 and 1420 in the crop; the mode decides, not the presence of numbers.
    EXPECT_EQ(CropCycleLengths.GDDToMaturity, -9);
    EXPECT_EQ(CropCycleLengths.GDDSenescenceToMaturity, -9);
}

// Texts that depend on the kind of crop and its planting.
TEST_F(CropFileTest, ExplanationsFollowKindAndPlanting) {
    struct Case {
        int kind;
        int planting;
        // Counted from 1 as in the full 84-line layout, so the vector of lines is indexed with one
        // less.
        int line;
        const char* text;
    };
    const Case cases[] = {
        {CropKindLeafy, PlantingSown, 4, "leafy vegetable crop"},
        {CropKindRootTuber, PlantingSown, 4, "root/tuber crop"},
        {CropKindForage, PlantingSown, 4, "forage crop"},
        {CropKindForage, PlantingSown, 5, "Crop is sown in 1st year"},
        {CropKindForage, PlantingTransplanted, 5, "Crop is transplanted in 1st year"},
        {CropKindFruitGrain, PlantingTransplanted, 5, "Crop is transplanted"},
        {CropKindLeafy, PlantingRegrowth, 5, "Crop is regrowth"},
        {CropKindFruitGrain, PlantingTransplanted, 52,
         "Calendar Days: from transplanting to recovered transplant"},
        {CropKindFruitGrain, PlantingRegrowth, 52, "Calendar Days: from regrowth to recovering"},
        {CropKindFruitGrain, PlantingTransplanted, 53,
         "Calendar Days: from transplanting to maximum rooting depth"},
        {CropKindFruitGrain, PlantingRegrowth, 54, "Calendar Days: from regrowth to start senescence"},
        {CropKindFruitGrain, PlantingTransplanted, 55, "Calendar Days: from transplanting to maturity"},
        {CropKindFruitGrain, PlantingRegrowth, 55, "Calendar Days: from regrowth to maturity"},
        {CropKindRootTuber, PlantingSown, 56, "Calendar Days: from sowing to start of yield formation"},
        {CropKindRootTuber, PlantingRegrowth, 56, "Calendar Days: from regrowth to start of yield formation"},
        {CropKindFruitGrain, PlantingTransplanted, 56, "Calendar Days: from transplanting to flowering"},
        {CropKindLeafy, PlantingSown, 59, "parameter NO LONGER required"},
        {CropKindForage, PlantingSown, 59, "parameter NO LONGER required"},
        {CropKindLeafy, PlantingSown, 60,
         "Building up of Harvest Index starting at sowing/transplanting (days)"},
        {CropKindRootTuber, PlantingSown, 60,
         "Building up of Harvest Index starting at root/tuber enlargement (days)"},
        {CropKindRootTuber, PlantingSown, 65,
         "Possible increase (%) of HI due to water stress before start of yield formation"},
        {CropKindFruitGrain, PlantingRegrowth, 69, "GDDays: from regrowth to recovering"},
        {CropKindFruitGrain, PlantingTransplanted, 71, "GDDays: from transplanting to start senescence"},
        {CropKindFruitGrain, PlantingRegrowth, 72, "GDDays: from regrowth to maturity"},
        {CropKindRootTuber, PlantingSown, 73, "GDDays: from sowing to start tuber formation"},
        {CropKindRootTuber, PlantingTransplanted, 73, "GDDays: from transplanting to start yield formation"},
        {CropKindRootTuber, PlantingRegrowth, 73, "GDDays: from regrowth to start yield formation"},
        {CropKindFruitGrain, PlantingTransplanted, 73, "GDDays: from transplanting to flowering"},
        {CropKindForage, PlantingSown, 79,
         "Minimum effective rooting depth (m) in first year (for perennials)"},
        {CropKindForage, PlantingSown, 80, "Crop is transplanted in 1st year (for perennials)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("line " + std::to_string(k.line) + ": " + k.text);
        SetGoldenCrop();
        Crop.CropKind = k.kind;
        Crop.PlantingMethod = k.planting;
        // The same name is used in each round, so the writer must replace the file and not add to
        // it; the line count below would show leftovers.
        WriteCropFile(Path("texts.CRO"));
        const std::vector<std::string> lines = LinesOf(Path("texts.CRO"));
        ASSERT_EQ(lines.size(), 84u);
        // The number field and its gap take 15 characters and ": " two more, so the text starts at
        // index 17, as in "     1         : File not protected".
        EXPECT_EQ(lines[k.line - 1].substr(17), k.text);
    }
}

// Texts (and written values) that depend on a value being "not applicable" or beyond a limit.
TEST_F(CropFileTest, ExplanationsFollowTheValues) {
    struct Case {
        // Applied to the golden crop just before writing, so a case names nothing but the value it
        // differs in.
        std::function<void()> change;
        int line;
        const char* start; // the number field and gap, when it matters
        const char* text;
    };
    // The limits are probed from both sides where it matters: a shape factor of 24.91 is not
    // considered while 24.90 still is, and -9.2 counts as the "not considered" mark although it is
    // not exactly -9.
    const Case cases[] = {
        {[] { Crop.CalendarDaysMode = true; }, 6, "     1", "Determination of crop cycle : by calendar days"},
        {[] { Crop.PAdjustedToETo = false; }, 7, "     0",
         "No adjustment by ETo of soil water depletion factors (p)"},
        {[] { Crop.PPollinationUpper = -9; }, 19, "    -9.00",
         "Soil water depletion factor for pollination - Not Applicable"},
        {[] { Crop.FertilityShapeCGC = 24.91; }, 22, "    24.91",
         "Response of canopy expansion is not considered"},
        {[] { Crop.FertilityShapeCCx = 24.9; }, 23, "    24.90",
         "Shape factor for the response of maximum canopy cover to soil fertility stress"},
        {[] { Crop.FertilityShapeWP = 30; }, 24, nullptr,
         "Response of crop Water Productivity is not considered"},
        {[] { Crop.FertilityShapeDecline = 30; }, 25, nullptr,
         "Response of decline of canopy cover is not considered"},
        {[] { Crop.PollinationColdLimit = -9; }, 27, nullptr,
         "Cold (air temperature) stress affecting pollination - not considered"},
        {[] { Crop.PollinationHeatLimit = 38; }, 28, nullptr,
         "Maximum air temperature above which pollination starts to fail (heat stress) (°C)"},
        {[] { Crop.TranspirationGDDMin = -9.2; }, 29, nullptr,
         "Cold (air temperature) stress on crop transpiration not considered"},
        {[] { Crop.SelfThinningYears = 5; }, 47, "     5",
         "Number of years at which CCx declines to 90 % of its value due to self-thinning - for Perennials"},
        {[] { Crop.SelfThinningShape = -9; }, 48, nullptr,
         "Shape factor of the decline of CCx over the years due to self-thinning - Not Applicable"},
        {[] { Crop.FloweringDeterminancy = true; }, 58, "     1", "Crop determinancy linked with flowering"},
        {[] { Crop.PotentialFruitExcess = -9; }, 59, "    -9", "Excess of potential fruits - Not Applicable"},
        {[] { Crop.CropKind = CropKindLeafy; }, 59, "    -9", "parameter NO LONGER required"},
        {[] { Crop.HIBuildUpDays = -9; }, 60, nullptr, "Building up of Harvest Index - Not Applicable"},
        {[] { Crop.HIRestrictedGrowthCoeff = 3; }, 66, nullptr,
         "Coefficient describing positive impact on HI of restricted vegetative growth during yield "
         "formation"},
        {[] { Crop.HIStomatalClosureCoeff = -9; }, 67, nullptr,
         "No effect on HI of stomatal closure during yield formation"},
        {[] { Crop.FirstYearSown = true; }, 80, "     1",
         "Crop is sown in 1st year - required only in case of regrowth"},
        {[] { Crop.AssimilateTransfer.Considered = false; }, 81, "     0",
         "Transfer of assimilates from above ground parts to root system is NOT considered"},
        // Without transfer its days and percentages are written as 0.
        {[] { Crop.AssimilateTransfer.Considered = false; }, 82, "     0",
         "Number of days at end of season during which assimilates are stored in root system"},
        {[] { Crop.AssimilateTransfer.Considered = false; }, 84, "     0",
         "Percentage of stored assimilates transferred to above ground parts in next season"},
        // A number wider than its field is written whole and pushes the text on.
        {[] { Crop.PlantsPerHa = 1234567890; }, 45, "1234567890", "Number of plants per hectare"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("line " + std::to_string(k.line) + ": " + k.text);
        // Undoes the previous case; without it changes such as the leafy kind would pile up and
        // alter the texts of later cases.
        SetGoldenCrop();
        k.change();
        WriteCropFile(Path("texts.CRO"));
        const std::string line = LinesOf(Path("texts.CRO"))[k.line - 1];
        // The text is found by its first ": " and not at index 17, because the ten-digit plant
        // count pushes it to the right. Number fields hold no colon, so a later ": " inside a
        // text, as in "GDDays: from", does no harm.
        const size_t colon = line.find(": ");
        ASSERT_NE(colon, std::string::npos);
        EXPECT_EQ(line.substr(colon + 2), k.text);
        // A null start means that the case checks the text alone.
        if (k.start) {
            // Compared from the first column, so alignment counts as well as the digits: "     0"
            // fails if the number moves by one place.
            EXPECT_EQ(line.substr(0, std::string(k.start).size()), k.start);
        }
    }
}

TEST_F(CropFileTest, LeafyCropHasNoFloweringAndNoFruitExcess) {
    std::vector<std::string> lines = test::SplitLines(GoldenCropText);
    lines[3] = "     1         : leafy vegetable crop";
    ReadCropFile(Put("leafy.CRO", test::JoinLf(lines)));
    EXPECT_EQ(Crop.CropKind, CropKindLeafy);
    EXPECT_EQ(Crop.PotentialFruitExcess, -9);
    // Flowering is set to 0, not to -9: later calculations can then add it as a length of nothing.
    EXPECT_EQ(Crop.DaysToFloweringStart, 0);
    EXPECT_EQ(Crop.FloweringDays, 0);
    EXPECT_EQ(Crop.GDDToFloweringStart, 0); // degree-day crop
    EXPECT_EQ(Crop.GDDFlowering, 0);
    // The build-up of the harvest index does apply to a leafy crop and keeps the value of its
    // line.
    EXPECT_EQ(Crop.HIBuildUpDays, 52);
}

// A leafy crop's flowering lines do not apply to it: written -9, the mark of a value not given, they are
// read and no formula takes the -9; a crop with flowers still refuses it.
TEST_F(CropFileTest, LeafyCropTakesItsFloweringLinesWrittenAsNotGiven) {
    std::vector<std::string> lines = test::SplitLines(GoldenCropText);
    lines[55] = "    -9         : Calendar Days: from sowing to flowering";
    lines[56] = "    -9         : Length of the flowering stage (days)";
    // The fruit crop goes first, with the same two lines, to show that the -9 is acceptable
    // because of the kind and not in general.
    EXPECT_THROW(ReadCropFile(Put("grain.CRO", test::JoinLf(lines))), rt::InOutError);
    lines[3] = "     1         : leafy vegetable crop";
    ReadCropFile(Put("leafy.CRO", test::JoinLf(lines)));
    EXPECT_EQ(Crop.CropKind, CropKindLeafy);
    EXPECT_EQ(Crop.DaysToFloweringStart, 0);
    // The -9 has become 0, the same result as for a leafy crop whose file does give flowering
    // numbers.
    EXPECT_EQ(Crop.FloweringDays, 0);
}

TEST_F(CropFileTest, MinimumRootingDepthBelowTheMaximumIsCut) {
    std::vector<std::string> lines = test::SplitLines(GoldenCropText);
    // The minimum of 1.20 m is above the maximum of 1.00 m in this file. The reader does not
    // refuse it but lowers the minimum to the maximum, so both end at 1.00.
    lines[36] = "     1.20      : Minimum effective rooting depth (m)";
    lines[37] = "     1.00      : Maximum effective rooting depth (m)";
    ReadCropFile(Put("roots.CRO", test::JoinLf(lines)));
    EXPECT_DOUBLE_EQ(Crop.Zmin, 1.0);
    EXPECT_DOUBLE_EQ(Crop.Zmax, 1.0);
}

// Older files lack some lines; the values of the lines that remain must still land in their fields.
TEST_F(CropFileTest, ReadsEveryOlderVersion) {
    struct Case {
        const char* version;
        std::set<int> absent;
        int eceLower, eceUpper, distortion, stomata;
        double regrowthCover;
        int sinkStrength, dryMatter;
        double firstYearZmin;
        bool firstYearSown, transfer;
    };
    // Fresh yield, first year and assimilate lines, which are present from version 6.2 on. The
    // cases before it all lack these seven.
    const std::set<int> newest = {78, 79, 80, 81, 82, 83, 84};
    // Adds those seven to a version's own gaps. The parameter is taken by value, so it is changed
    // and returned without touching the caller's set.
    auto with = [&newest](std::set<int> lines) {
        lines.insert(newest.begin(), newest.end());
        return lines;
    };
    // Example: 3.1 lacks 8 + 7 = 15 lines, so its file has 69, and the absent fields take defaults
    // such as ECe 2 and 15. In 3.2 the ECe lines are there and give 3 and 14, but distortion and
    // stomata response still fall back to 25 and 100.
    const Case cases[] = {
        {"3.1", with({26, 30, 31, 32, 33, 34, 44, 63}), 2, 15, 25, 100, 5.25, 50, -9, 0.35, true, false},
        {"3.2", with({26, 33, 34, 44}), 3, 14, 25, 100, 5.25, 80, -9, 0.35, true, false},
        {"4.0", with({33, 34, 44}), 3, 14, 25, 100, 5.25, 80, -9, 0.35, true, false},
        {"5.0", with({33, 34}), 3, 14, 25, 100, 8.75, 80, -9, 0.35, true, false},
        {"5.1", with({}), 3, 14, 27, 113, 8.75, 80, -9, 0.35, true, false},
        {"6.1", with({}), 3, 14, 27, 113, 8.75, 80, -9, 0.35, true, false},
        {"6.2", {}, 3, 14, 27, 113, 8.75, 80, 22, 0.25, false, true},
        {"7.0", {}, 3, 14, 27, 113, 8.75, 80, 22, 0.25, false, true},
    };
    const std::vector<std::string> golden = test::SplitLines(GoldenCropText);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("version ") + k.version);
        std::vector<std::string> lines;
        // Dropping lines from the golden text moves all later ones up, as in a real older file.
        // Since neighbouring values mostly differ, a reader that skips one line too many or too
        // few puts a wrong number in a field.
        for (int n = 1; n <= static_cast<int>(golden.size()); ++n)
            if (!k.absent.count(n)) lines.push_back(golden[n - 1]);
        lines[1] = std::string("     ") + k.version + "       : an older version";

        // Clears what the previous version left behind; otherwise a field the reader fails to set
        // could still hold the right number.
        ResetSharedState();
        ReadCropFile(Put("old.CRO", test::JoinLf(lines)));
        const rep_Crop& c = Crop;
        EXPECT_EQ(c.ECeLower, k.eceLower);
        EXPECT_EQ(c.ECeUpper, k.eceUpper);
        EXPECT_EQ(c.SalinityCCDistortion, k.distortion);
        EXPECT_EQ(c.StomataECswResponse, k.stomata);
        EXPECT_DOUBLE_EQ(c.RegrowthPlantCover, k.regrowthCover);
        EXPECT_EQ(c.CO2SinkStrength, k.sinkStrength);
        EXPECT_EQ(c.FreshYieldDryMatter, k.dryMatter);
        EXPECT_DOUBLE_EQ(c.FirstYearZmin, k.firstYearZmin);
        EXPECT_EQ(c.FirstYearSown, k.firstYearSown);
        EXPECT_EQ(c.AssimilateTransfer.Considered, k.transfer);
        if (!k.transfer) {
            // The storage days must be a plain 0 when nothing is transferred, not an unset mark.
            EXPECT_EQ(c.AssimilateTransfer.StorageDays, 0);
        }
        // Values around and after the absent lines.
        EXPECT_DOUBLE_EQ(c.FertilityShapeDecline, 0.93);
        // The fields from here on lie behind one or more gaps, depending on the version; they are
        // the ones that go wrong when a gap is handled at the wrong place.
        EXPECT_EQ(c.PollinationColdLimit, 9);
        EXPECT_DOUBLE_EQ(c.TranspirationGDDMin, 12.6);
        EXPECT_DOUBLE_EQ(c.KcTrx, 1.07);
        EXPECT_DOUBLE_EQ(c.SeedlingCover, 5.25);
        EXPECT_EQ(c.PlantsPerHa, 123456);
        EXPECT_DOUBLE_EQ(c.CGC, 0.12345);
        EXPECT_EQ(c.WPYieldFormation, 95);
        EXPECT_EQ(c.HIo, 47);
        EXPECT_EQ(c.HIAllowableIncrease, 16);
        EXPECT_EQ(c.GDDHIBuildUp, 690);
    }
}

TEST_F(CropFileTest, LeafyCropOfVersion30WithoutHarvestIndexGets85) {
    std::vector<std::string> lines;
    const std::set<int> absent = {26, 30, 31, 32, 33, 34, 44, 63, 78, 79, 80, 81, 82, 83, 84};
    const std::vector<std::string> golden = test::SplitLines(GoldenCropText);
    for (int n = 1; n <= static_cast<int>(golden.size()); ++n)
        if (!absent.count(n)) lines.push_back(golden[n - 1]);
    lines[3] = "     1         : leafy vegetable crop";
    // Line 64 of the full layout is the 56th line here.
    ASSERT_EQ(lines[55].substr(0, 6), "    47");
    lines[55] = "    -9         : Reference Harvest Index (HIo) (%)";

    lines[1] = "     3.0       : an older version";
    ReadCropFile(Put("v30.CRO", test::JoinLf(lines)));
    // The default of 85 applies to a leafy crop of version 3.0 whose index is -9.
    EXPECT_EQ(Crop.HIo, 85);
    EXPECT_EQ(Crop.CO2SinkStrength, 50);
    EXPECT_EQ(Crop.ECeUpper, 15);
    // A later file holds its HIo: -9 there is no harvest index a season can take.
    lines[1] = "     3.1       : an older version";
    // ReadCropFile must throw here. ADD_FAILURE marks the test as failed if it returns, while the
    // catch block checks the contents of the error, which EXPECT_THROW alone would not.
    try {
        ReadCropFile(Put("v31.CRO", test::JoinLf(lines)));
        ADD_FAILURE() << "taken";
    } catch (const rt::InOutError& e) {
        // The error counts lines of the file as it is, so a user can find the place in an editor.
        // It says 56 and not 64, the line's number in the full layout.
        EXPECT_EQ(e.Line(), 56);
        EXPECT_THAT(e.What(), testing::HasSubstr("the reference harvest index (HIo, %) -9"));
    }
}

TEST_F(CropFileTest, ForageCropCarriesItsInternalCalendar) {
    // Written in two steps: the 84 crop lines first, then the calendar appended to the same file.
    // The order matters, since writing the crop again would drop the calendar.
    SetGoldenCrop();
    Crop.CropKind = CropKindForage;
    WriteCropFile(Path("forage.CRO"));
    // Restart by degree-days with 5 occurrences (written as 3); end on a fixed date (written as given).
    AppendPerennialCalendar(Path("forage.CRO"), {.GenerateRestart = true,
                                                 .RestartCriterion = 2,
                                                 .RestartDay = 15,
                                                 .RestartMonth = 3,
                                                 .RestartWindow = 40,
                                                 .RestartThreshold = 95.0,
                                                 .RestartSuccessiveDays = 4,
                                                 .RestartOccurrences = 5,
                                                 .GenerateEnd = false,
                                                 .EndDay = 30,
                                                 .EndMonth = 11,
                                                 .EndYearsToAdd = 1,
                                                 .EndWindow = 20,
                                                 .EndThreshold = -9.0,
                                                 .EndSuccessiveDays = -9,
                                                 .EndOccurrences = 5});
    const std::vector<std::string> lines = LinesOf(Path("forage.CRO"));
    ASSERT_EQ(lines.size(), 84u + 18u);
    const std::vector<std::string> calendar(lines.begin() + 84, lines.end());
    // The raw string begins with a line break, which gives the empty line that separates the
    // calendar from the crop. Restart criterion 2 is written as code 13, while the fixed end is
    // code 0 and its unused values are labelled "Not Applicable" but still written.
    const std::vector<std::string> expected = test::SplitLines(R"(
 Internal crop calendar
 ========================================================
    13         : The Restart of growth is generated by Growing-degree days
    15         : First Day for the time window (Restart of growth)
     3         : First Month for the time window (Restart of growth)
    40         : Length (days) of the time window (Restart of growth)
    95.0       : Threshold for the Restart criterion: Growing-degree days
     4         : Number of successive days for the Restart criterion
     3         : Number of occurrences before the Restart criterion applies
     0         : The End of growth is fixed on a specific date
    30         : Last Day of growth
    11         : Last Month of growth
     1         : Number of years to add to the Restart year
    20         : Length (days) for the time window (End of growth): Not Applicable
    -9.0       : Threshold for the End criterion: Not Applicable
    -9         : Number of successive days for the End criterion: Not Applicable
     5         : Number of occurrences before the End criterion applies: Not Applicable
)");
    EXPECT_EQ(calendar, expected);

    // Cleared so that the values checked below can have come from nowhere but the file.
    PerennialPeriod = rep_PerennialPeriod{};
    ReadCropFile(Path("forage.CRO"));
    const rep_PerennialPeriod& p = PerennialPeriod;
    EXPECT_TRUE(p.GenerateRestart);
    EXPECT_EQ(p.RestartCriterion, 2);
    EXPECT_EQ(p.RestartDay, 15);
    EXPECT_EQ(p.RestartMonth, 3);
    EXPECT_EQ(p.RestartWindow, 40);
    EXPECT_DOUBLE_EQ(p.RestartThreshold, 95.0);
    EXPECT_EQ(p.RestartSuccessiveDays, 4);
    // The 5 given was already written as 3, because the restart is generated.
    EXPECT_EQ(p.RestartOccurrences, 3);
    EXPECT_FALSE(p.GenerateEnd);
    EXPECT_EQ(p.EndDay, 30);
    EXPECT_EQ(p.EndMonth, 11);
    EXPECT_EQ(p.EndYearsToAdd, 1);
    EXPECT_EQ(p.EndWindow, 20);
    EXPECT_DOUBLE_EQ(p.EndThreshold, -9.0);
    EXPECT_EQ(p.EndSuccessiveDays, -9);
    // The file holds 5 here, as the end is a fixed date, so this 3 is the reader's own cut.
    EXPECT_EQ(p.EndOccurrences, 3);
}

// A forage crop file keeps the minimum rooting depth of its first year; the years after regrow from the
// full root system whatever minimum depth the file holds, however often the year changes.
TEST_F(CropFileTest, PerennialTakesTheMinimumRootingDepthOfItsYear) {
    SetGoldenCrop();
    Crop.CropKind = CropKindForage;
    // The three depths all differ, so the result tells which one was used: 0.45 in the first year,
    // the full 1.5 m later, and the file's 0.24 in neither.
    Crop.Zmin = 0.24;
    Crop.FirstYearZmin = 0.45;
    Crop.Zmax = 1.5;
    WriteCropFile(Path("forage.CRO"));
    AppendPerennialCalendar(Path("forage.CRO"), rep_PerennialPeriod{});
    // Empties the crop so that the depths must come back from the file.
    Crop = rep_Crop{};
    ReadCropFile(Path("forage.CRO"));
    // Going back and forth shows that the first-year depth survives the change to a later year. If
    // the adjustment overwrote its own source, the second visit to year 1 would give 1.5.
    for (int year : {2, 1, 2, 1, 5}) {
        AdjustCropToCultivationYear(year, Crop);
        EXPECT_DOUBLE_EQ(Crop.Zmin, year == 1 ? 0.45 : 1.5) << "year " << year;
        EXPECT_DOUBLE_EQ(Crop.Zmax, 1.5);
    }
}

TEST_F(CropFileTest, CalendarWithTemperatureCriteriaAndWithoutCriterion) {
    SetGoldenCrop();
    Crop.CropKind = CropKindForage;
    WriteCropFile(Path("forage.CRO"));
    // A restart to be generated without a criterion is written as a fixed date; the end by air temperature.
    rep_PerennialPeriod period{.GenerateRestart = true,
                               .RestartCriterion = 0,
                               .RestartDay = 1,
                               .RestartMonth = 4,
                               .RestartWindow = 30,
                               .RestartThreshold = 8.0,
                               .RestartSuccessiveDays = 3,
                               .RestartOccurrences = 2,
                               .GenerateEnd = true,
                               .EndCriterion = 1,
                               .EndDay = 15,
                               .EndMonth = 10,
                               .EndYearsToAdd = 0,
                               .EndWindow = 25,
                               .EndThreshold = 10.5,
                               .EndSuccessiveDays = 6,
                               .EndOccurrences = 1};
    AppendPerennialCalendar(Path("forage.CRO"), period);
    const std::vector<std::string> lines = LinesOf(Path("forage.CRO"));
    ASSERT_EQ(lines.size(), 102u);
    EXPECT_EQ(lines[87], "     0         : The Restart of growth is fixed on a specific date");
    EXPECT_EQ(lines[94], "    62         : The End of growth is generated by average air temperature");
    EXPECT_EQ(lines[97], "     0         : Number of years to add to the Onset year");
    EXPECT_EQ(lines[99], "    10.5       : Threshold for the End criterion: average air temperature (°C)");

    ReadCropFile(Path("forage.CRO"));
    // The criterion was missing, so the restart went to disk as code 0 and comes back as a fixed
    // date. The flag that was true in memory does not survive the file.
    EXPECT_FALSE(PerennialPeriod.GenerateRestart);
    EXPECT_TRUE(PerennialPeriod.GenerateEnd);
    EXPECT_EQ(PerennialPeriod.EndCriterion, 1);
    EXPECT_DOUBLE_EQ(PerennialPeriod.EndThreshold, 10.5);

    // The same period with the sides changed over: the restart now has a criterion and the end is
    // fixed, which reaches the texts for a restart by air temperature.
    period.RestartCriterion = 1;
    period.GenerateEnd = false;
    // No crop is written first, so the append creates the file. It holds the calendar alone, and
    // the indexes start at 0: 3 is the restart code and 7 its threshold.
    AppendPerennialCalendar(Path("air.CRO"), period);
    const std::vector<std::string> air = LinesOf(Path("air.CRO"));
    ASSERT_EQ(air.size(), 18u);
    EXPECT_EQ(air[3], "    12         : The Restart of growth is generated by average air temperature");
    EXPECT_EQ(air[7], "     8.0       : Threshold for the Restart criterion: Average air temperature (°C)");
}

// The codes of the internal calendar's restart and end of growth are refused outside their lists, naming
// the line and the code: a criterion mistyped, or the end's code on the restart's line, ran as a fixed date.
TEST_F(CropFileTest, ACalendarCodeOutsideItsListIsRefused) {
    SetGoldenCrop();
    Crop.CropKind = CropKindForage;
    WriteCropFile(Path("forage.CRO"));
    // Fixed dates, with the values of a criterion that a generated side would take.
    AppendPerennialCalendar(Path("forage.CRO"), {.RestartDay = 15,
                                                 .RestartMonth = 3,
                                                 .RestartWindow = 40,
                                                 .RestartThreshold = 10.0,
                                                 .RestartSuccessiveDays = 4,
                                                 .RestartOccurrences = 2,
                                                 .EndDay = 30,
                                                 .EndMonth = 11,
                                                 .EndYearsToAdd = 0,
                                                 .EndWindow = 20,
                                                 .EndThreshold = 10.0,
                                                 .EndSuccessiveDays = 4,
                                                 .EndOccurrences = 2});
    // Kept as the sound starting point; each case changes one line of a copy.
    const std::vector<std::string> written = LinesOf(Path("forage.CRO"));
    ASSERT_EQ(written.size(), 102u);
    struct Case {
        int line; // 1-based
        const char* code;
        const char* what; // empty: taken
    };
    const Case cases[] = {
        {88, "1",
         "the code of the restart of growth (0 fixed date, 12 air temperature, 13 degree-days) 1 lies "
         "outside 12..13"},
        {88, "62",
         "the code of the restart of growth (0 fixed date, 12 air temperature, 13 degree-days) 62 lies"},
        {88, "14",
         "the code of the restart of growth (0 fixed date, 12 air temperature, 13 degree-days) 14 lies"},
        {95, "1",
         "the code of the end of growth (0 fixed date, 62 air temperature, 63 degree-days) 1 lies outside "
         "62..63"},
        {95, "13",
         "the code of the end of growth (0 fixed date, 62 air temperature, 63 degree-days) 13 lies"},
        {95, "-9",
         "the code of the end of growth (0 fixed date, 62 air temperature, 63 degree-days) -9 lies"},
        {88, "12", ""},
        {88, "13", ""},
        {95, "62", ""},
        {95, "63", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.line) + ": " + k.code);
        std::vector<std::string> lines = written;
        lines[k.line - 1] = std::string("    ") + k.code + "         : a code";
        const std::string path = Put("code.CRO", test::JoinLf(lines));
        try {
            ReadCropFile(path);
            // Reached when the file was taken, which is right only for a case with an empty text;
            // otherwise the comparison fails and reports it.
            EXPECT_STREQ(k.what, "") << "taken";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), k.line);
            EXPECT_THAT(e.What(), testing::HasSubstr(k.what));
            // Needed because any message contains the empty string: without it, a code that should
            // be accepted but is refused would pass the substring check above.
            EXPECT_NE(std::string(k.what), "") << e.What();
        }
    }
}

TEST_F(CropFileTest, MalformedFilesRaiseAnErrorNamingFileAndLine) {
    struct Case {
        int line; // 1-based line to change
        const char* replacement;
        int errorLine;
        const char* what;
    };
    const Case cases[] = {
        {46, "  fast         : Canopy growth coefficient", 46, "CGC"},
        {45, "", 45, "plants per hectare"},
        {4, "     5         : an unknown kind", 4, "crop kind"},
        {4, "     0         : an unknown kind", 4, "crop kind"},
        {7, "     2         : neither", 7, "adjustment of p"},
        {2, "  seven       : version", 2, "version"},
        {52, "   6.5         : days as a real", 52, "days to emergence"},
    };
    const std::vector<std::string> golden = test::SplitLines(GoldenCropText);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.replacement);
        std::vector<std::string> lines = golden;
        // One line is replaced and the rest stays valid, so the first error met must be the one
        // planted.
        lines[k.line - 1] = k.replacement;
        const std::string path = Put("bad.CRO", test::JoinLf(lines));
        try {
            ReadCropFile(path);
            ADD_FAILURE() << "no error raised";
        } catch (const rt::InOutError& e) {
            // A reader that notices the fault only on the next value would report a line too far
            // and send the user to the wrong place.
            EXPECT_EQ(e.Line(), k.errorLine);
            EXPECT_NE(e.FileName().find("bad.CRO"), std::string::npos);
            EXPECT_NE(e.What().find(k.what), std::string::npos) << e.What();
        }
    }
}

// A crop file a user edited by hand is held to the limits its editors hold: a value beyond them (one a
// formula cannot take: a canopy above the whole field, a negative biomass or crop coefficient, no plants)
// is refused naming the file, the line, the field and the value, where it used to run. A value at its
// limit, and a "not considered" mark, still read.
TEST_F(CropFileTest, ValuesBeyondTheirEditorsLimitsAreRefusedNamingFieldValueAndLine) {
    struct Case {
        int line; // 1-based
        const char* value;
        const char* field;
    };
    const Case beyond[] = {
        {50, "1.50", "the maximum canopy cover (CCx, fraction) 1.5 lies outside 0.11..1"},
        {61, "-5", "the water productivity (WP*, g/m2) -5 lies outside 5..40"},
        {35, "-1.1", "the crop coefficient at full canopy (KcTr,x) -1.1 lies outside 0.25..1.5"},
        {78, "0", "the dry matter content of the fresh yield (%) 0 lies outside 1..100"},
        {68, "-9", "the allowable maximum increase of HI (%) -9 lies outside 0..127"},
        {46, "0", "the canopy growth coefficient (CGC, fraction/day) 0 lies below"},
        {45, "0", "the number of plants per hectare 0 lies below 1"},
        {51, "-0.1", "the canopy decline coefficient (CDC, fraction/day) -0.1"},
        {11, "0.6", "the upper threshold of canopy expansion (p-exp) 0.6 lies outside 0..0.5"},
        {20, "16", "the anaerobiotic point (vol %) 16 lies outside 0..15"},
        {30, "-1", "the ECe at which the crop starts to be affected (dS/m) -1 lies outside 0..15"},
        {38, "4.5", "the effective rooting depth (m) 4.5 lies outside 0.1..4"},
        {43, "0", "the soil surface covered by one plant (cm2) 0 lies below 0.01"},
        {52, "-3", "the days to a stage of the crop -3 lies below 0"},
        {55, "0", "the days to maturity 0 lies below 1"},
        {75, "-0.01", "the canopy growth coefficient per degree-day -0.01 lies below"},
        {64, "120", "the reference harvest index (HIo, %) 120 lies outside 2..100"},
        {82, "200", "the days of assimilate storage 200 lies outside 0..131"},
        // Limits that follow other values of the file: senescence within the cycle (104 days), p-sen not
        // below p-exp (0.21), the first year's rooting depth not deeper than Zmax (1.45), the upper
        // temperature 5 degrees above the base temperature (7.5).
        {55, "100", "the days to maturity 100 lies below 104"},
        {16, "0.20", "the threshold of early canopy senescence (p-sen) 0.2 lies outside 0.21..0.98"},
        {79, "1.50", "the effective rooting depth (m) 1.5 lies outside 0.1..1.45"},
        {9, "12.4", "the upper temperature (°C) 12.4 lies outside 12.5..60"},
        // Switches of 0 and 1 and the planting code, a 2 once taken as one of them.
        {5, "2", "the planting method (0 transplanted, 1 sown, -9 regrowth) 2 lies outside 0..1"},
        {6, "2", "the mode of the crop cycle (0 for degree-days, 1 for calendar days) 2 lies outside 0..1"},
        {58, "2", "the determinancy linked with flowering (0 or 1) 2 lies outside 0..1"},
        {80, "2", "the planting in the first year (0 transplanted, 1 sown) 2 lies outside 0..1"},
        {81, "-1", "the transfer of assimilates (0 or 1) -1 lies outside 0..1"},
    };
    const std::vector<std::string> golden = test::SplitLines(GoldenCropText);
    // Builds the golden text with one value changed. It captures the golden lines by reference but
    // edits a copy, so the cases do not affect one another.
    const auto withValue = [&golden](int line, const std::string& value) {
        std::vector<std::string> lines = golden;
        // Pads the value to ten characters with at least one space before it. Values are expected
        // to be no longer than ten characters; the longest used here, -9.000000, has nine.
        lines[line - 1] = std::string(std::max<size_t>(10 - value.size(), 1), ' ') + value + "     : edited";
        return test::JoinLf(lines);
    };
    for (const Case& k : beyond) {
        SCOPED_TRACE(std::to_string(k.line) + ": " + k.value);
        const std::string path = Put("edited.CRO", withValue(k.line, k.value));
        try {
            ReadCropFile(path);
            ADD_FAILURE() << "taken";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), k.line);
            EXPECT_NE(e.FileName().find("edited.CRO"), std::string::npos);
            EXPECT_THAT(e.What(), testing::HasSubstr(k.field));
        }
    }
    // A line after the last, where a line above was repeated or one inserted.
    try {
        ReadCropFile(Put("edited.CRO", std::string(GoldenCropText) + "     5         : edited\n"));
        ADD_FAILURE() << "a line after the last was taken";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 85);
        EXPECT_EQ(e.What(),
                  "the file ends on line 84: a line above is repeated, or this one is too many: remove it");
    }
    // Empty lines and lines of spaces after the end are accepted, since they carry no value that
    // could have been displaced.
    EXPECT_NO_THROW(ReadCropFile(Put("edited.CRO", std::string(GoldenCropText) + "\n  \n")));
    // At the limits, and with the marks of values not considered.
    const Case within[] = {{50, "1.00", ""}, {50, "0.11", ""}, {35, "1.50", ""}, {78, "-9", ""},
                           {68, "0", ""},    {9, "12.5", ""},  {28, "-9", ""},   {29, "-9.0", ""},
                           {30, "-9", ""},   {31, "55", ""},   {66, "-9.0", ""}, {75, "-9.000000", ""}};
    for (const Case& k : within) {
        SCOPED_TRACE(std::to_string(k.line) + ": " + k.value);
        EXPECT_NO_THROW(ReadCropFile(Put("edited.CRO", withValue(k.line, k.value))));
    }
}

// The limits refuse none of the crops the program ships or writes itself: the example's crops and the
// generic crop read as they are.
TEST_F(CropFileTest, EveryShippedCropAndTheGenericCropReadWithinTheLimits) {
    // Copied into the test's own folder, so the shipped files themselves are neither opened for
    // writing nor locked.
    folder_.CopyResource("DATA");
    int crops = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Path("DATA"))) {
        // The folder holds other kinds of data as well; they are not crops and would be refused.
        if (entry.path().extension() != ".CRO") continue;
        SCOPED_TRACE(entry.path().string());
        EXPECT_NO_THROW(ReadCropFile(entry.path().string()));
        ++crops;
    }
    // Guards the loop: with no crop found it would run zero times and the test would pass without
    // having read a file.
    EXPECT_GE(crops, 2) << "the shipped crops were not found";
    // This writes DEFAULT.CRO in SimulPath, not in the DATA folder walked above, so it needs a
    // read of its own.
    WriteDefaultCrop();
    EXPECT_NO_THROW(ReadCropFile(SimulPath + "DEFAULT.CRO"));
}

// The internal calendar of a perennial crop is held to the limits of its window on the side generated by
// a criterion; a side fixed on a date holds only its date.
TEST_F(CropFileTest, InternalCalendarBeyondItsWindowsLimitsIsRefused) {
    SetGoldenCrop();
    Crop.CropKind = CropKindForage;
    WriteCropFile(Path("forage.CRO"));
    // The restart is generated and the end is fixed. The end carries values that a criterion would
    // not be allowed, a window of -9 and 0 occurrences, to show that a fixed side is not held to
    // them.
    AppendPerennialCalendar(Path("forage.CRO"), {.GenerateRestart = true,
                                                 .RestartCriterion = 1,
                                                 .RestartDay = 15,
                                                 .RestartMonth = 3,
                                                 .RestartWindow = 40,
                                                 .RestartThreshold = 8.0,
                                                 .RestartSuccessiveDays = 4,
                                                 .RestartOccurrences = 2,
                                                 .GenerateEnd = false,
                                                 .EndDay = 30,
                                                 .EndMonth = 11,
                                                 .EndYearsToAdd = 1,
                                                 .EndWindow = -9,
                                                 .EndThreshold = -9.9,
                                                 .EndSuccessiveDays = 0,
                                                 .EndOccurrences = 0});
    const std::vector<std::string> written = LinesOf(Path("forage.CRO"));
    // Must pass before any line is edited. Otherwise the refusals below could come from the end's
    // odd values and not from the edit.
    ASSERT_NO_THROW(ReadCropFile(Path("forage.CRO")));
    struct Case {
        int line;
        const char* value;
        const char* field;
    };
    const Case beyond[] = {
        {90, "13", "the month 13 lies outside 1..12"},
        {91, "0", "the length of the time window (days) 0 lies outside 1..1000"},
        {92, "-5.0", "the air temperature of the criterion (°C) -5 lies outside 0..45"},
        {93, "61", "the successive days of the criterion 61 lies outside 1..60"},
        {94, "0", "the occurrences of the criterion 0 lies below 1"},
        {96, "32", "the day of the month 32 lies outside 1..31"},
        {98, "-1", "the years to add to the restart year -1 lies below 0"},
    };
    for (const Case& k : beyond) {
        SCOPED_TRACE(std::to_string(k.line) + ": " + k.value);
        std::vector<std::string> lines = written;
        // Right-aligns the value to six characters, the width of a whole number in the file; the
        // values of the cases have at most four.
        lines[k.line - 1] = std::string(6 - std::string(k.value).size(), ' ') + k.value + "         : edited";
        try {
            ReadCropFile(Put("edited.CRO", test::JoinLf(lines)));
            ADD_FAILURE() << "taken";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), k.line);
            EXPECT_THAT(e.What(), testing::HasSubstr(k.field));
        }
    }
}

// What lays out the runs of a project is read through the crop file's own reader: the header of a crop
// timed in days, in degree-days and of a forage crop with its calendar is what loading that crop gives,
// the current crop stays as it is, and a file that loading refuses is refused as well (a composer that
// took it would leave a project no run can load).
TEST_F(CropFileTest, HeaderIsWhatLoadingTheCropGives) {
    const std::vector<std::string> golden = test::SplitLines(GoldenCropText);
    std::vector<std::string> days = golden;
    days[5] = "     1         : Determination of crop cycle : by calendar days";
    Put("days.CRO", test::JoinLf(days));
    Put("degree-days.CRO", test::JoinLf(golden));
    SetGoldenCrop();
    Crop.CropKind = CropKindForage;
    WriteCropFile(Path("forage.CRO"));
    AppendPerennialCalendar(Path("forage.CRO"), {.GenerateRestart = true,
                                                 .RestartCriterion = 1,
                                                 .RestartDay = 2,
                                                 .RestartMonth = 4,
                                                 .RestartWindow = 30,
                                                 .RestartThreshold = 8.5,
                                                 .RestartSuccessiveDays = 3,
                                                 .RestartOccurrences = 2,
                                                 .GenerateEnd = true,
                                                 .EndCriterion = 2,
                                                 .EndDay = 1,
                                                 .EndMonth = 10,
                                                 .EndYearsToAdd = 0,
                                                 .EndWindow = 25,
                                                 .EndThreshold = 120.0,
                                                 .EndSuccessiveDays = 5,
                                                 .EndOccurrences = 1});
    for (const char* name : {"days.CRO", "degree-days.CRO", "forage.CRO"}) {
        SCOPED_TRACE(name);
        SetGoldenCrop();
        // The description and the base temperature serve as markers: neither is in any of the
        // files, so if the header reader wrote to the shared crop, the two checks after it would
        // fail.
        CropDescription = "the crop in use";
        Crop.Tbase = 1.25;
        CropFileHeader h;
        ReadCropFileHeader(Path(name), h);
        EXPECT_EQ(CropDescription, "the crop in use");
        EXPECT_DOUBLE_EQ(Crop.Tbase, 1.25);

        // Reset before loading, because a crop without a calendar leaves nothing to compare
        // otherwise: its header must then equal an empty period and not the one of an earlier
        // crop.
        PerennialPeriod = rep_PerennialPeriod{};
        ReadCropFile(Path(name));
        EXPECT_EQ(h.Description, CropDescription);
        EXPECT_EQ(h.CropKind, Crop.CropKind);
        EXPECT_EQ(h.CycleInGDD, !Crop.CalendarDaysMode);
        // The length follows the crop's own mode: 131 for the file in days and 1850 for the two in
        // degree-days.
        EXPECT_EQ(h.CycleLength, Crop.CalendarDaysMode ? Crop.DaysToMaturity : Crop.GDDToMaturity);
        EXPECT_DOUBLE_EQ(h.Tbase, Crop.Tbase);
        EXPECT_DOUBLE_EQ(h.Tupper, Crop.Tupper);
        EXPECT_EQ(h.Calendar, PerennialPeriod);
    }
    CropFileHeader forage;
    ReadCropFileHeader(Path("forage.CRO"), forage);
    EXPECT_EQ(forage.CropKind, CropKindForage);
    // The loop compares the header with the loaded crop, which would also agree if both were
    // wrong. These checks tie the forage header to the values written above.
    EXPECT_EQ(forage.Calendar.EndCriterion, 2);
    EXPECT_DOUBLE_EQ(forage.Calendar.EndThreshold, 120.0);

    std::vector<std::string> bad = golden;
    bad[45] = "  fast         : Canopy growth coefficient";
    CropFileHeader h;
    EXPECT_THROW(ReadCropFileHeader(Put("bad.CRO", test::JoinLf(bad)), h), rt::InOutError);
    bad = golden;
    bad[3] = "     5         : an unknown kind";
    EXPECT_THROW(ReadCropFileHeader(Put("kind.CRO", test::JoinLf(bad)), h), rt::InOutError);
}

TEST_F(CropFileTest, TruncatedOrMissingFilesRaise) {
    std::vector<std::string> lines = test::SplitLines(GoldenCropText);
    lines.resize(60);
    try {
        ReadCropFile(Put("short.CRO", test::JoinLf(lines)));
        ADD_FAILURE() << "no error raised";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 61);
        EXPECT_NE(e.What().find("end of file"), std::string::npos) << e.What();
    }

    // A forage crop without its calendar.
    lines = test::SplitLines(GoldenCropText);
    lines[3] = "     4         : forage crop";
    EXPECT_THROW(ReadCropFile(Put("nocalendar.CRO", test::JoinLf(lines))), rt::InOutError);

    // A missing file gives the same kind of error as a damaged one, so callers need to handle just
    // one.
    EXPECT_THROW(ReadCropFile(Path("absent.CRO")), rt::InOutError);
}

TEST_F(CropFileTest, DefaultCropIsTheGenericCrop) {
    WriteDefaultCrop();
    EXPECT_EQ(CropDescription, "a generic crop");
    // 185 000 plants/ha of 6.50 cm2 each.
    EXPECT_NEAR(Crop.CCo, 0.012025, 1e-12);
    // Regrowing plants have the size of seedlings in this crop, so both covers are 18.5 x 6.50 /
    // 10000.
    EXPECT_NEAR(Crop.RegrowthCCo, 0.012025, 1e-12);

    const std::vector<std::string> lines = LinesOf(SimulPath + "DEFAULT.CRO");
    ASSERT_EQ(lines.size(), 84u);
    EXPECT_EQ(lines[0], "a generic crop");
    EXPECT_EQ(lines[3], "     2         : fruit/grain producing crop");
    EXPECT_EQ(lines[5], "     1         : Determination of crop cycle : by calendar days");
    EXPECT_EQ(lines[6], "     1         : Soil water depletion factors (p) are adjusted by ETo");
    // The crop is timed in days, so the total in degree-days is written as -9, where the golden
    // degree-day crop has 1850.
    EXPECT_EQ(lines[9], "    -9         : Total length of crop cycle in growing degree-days");
    EXPECT_EQ(lines[44], "   185000      : Number of plants per hectare");
    EXPECT_EQ(
        lines[50],
        "     0.12750   : Canopy decline coefficient (CDC): Decrease in canopy cover (in fraction per day)");

    // A copy of the crop as the writer left it in memory, including derived values, to compare
    // with what reading the file gives.
    rep_Crop written = Crop;
    // Cleared so that a field the reader skips shows as empty and does not pass with its old
    // value.
    Crop = rep_Crop{};
    ReadCropFile(SimulPath + "DEFAULT.CRO");
    const rep_Crop& c = Crop;
    EXPECT_EQ(c.CropKind, CropKindFruitGrain);
    EXPECT_EQ(c.PlantingMethod, PlantingSown);
    EXPECT_TRUE(c.FirstYearSown);
    EXPECT_TRUE(c.CalendarDaysMode);
    EXPECT_DOUBLE_EQ(c.Tbase, 5.5);
    EXPECT_DOUBLE_EQ(c.PPollinationUpper, 0.90);
    EXPECT_DOUBLE_EQ(c.FertilityShapeCGC, 2.16);
    EXPECT_TRUE(c.FertilityResponseOn);
    EXPECT_EQ(c.ECeUpper, 12);
    EXPECT_DOUBLE_EQ(c.TranspirationGDDMin, 11.1);
    EXPECT_DOUBLE_EQ(c.KcAgeingDecline, 0.150);
    EXPECT_DOUBLE_EQ(c.FirstYearZmin, 0.30);
    // The file stores the means of the quarters, and the ends are derived again on reading. With
    // ends of 0.054 and 0.006 an eighth of the difference is 0.006, which gives quarters of 0.048
    // and 0.012.
    EXPECT_DOUBLE_EQ(c.ExtractionTop, written.ExtractionTop);
    EXPECT_NEAR(c.ExtractionTop, 0.054, 1e-12);
    EXPECT_NEAR(c.ExtractionBottom, 0.006, 1e-12);
    EXPECT_NEAR(c.CCo, 0.012025, 1e-12);
    EXPECT_DOUBLE_EQ(c.CDC, 0.1275);
    EXPECT_EQ(c.SelfThinningYears, -9);
    EXPECT_DOUBLE_EQ(c.SelfThinningShape, -9.0);
    EXPECT_EQ(c.DaysToFloweringStart, 70);
    EXPECT_EQ(c.HIBuildUpDays, 50);
    EXPECT_EQ(c.PotentialFruitExcess, 50);
    EXPECT_DOUBLE_EQ(c.HIRestrictedGrowthCoeff, 10.0);
    EXPECT_DOUBLE_EQ(c.HIStomatalClosureCoeff, 8.0);
    EXPECT_EQ(c.FreshYieldDryMatter, 25);
    // The generic crop has no degree-day calendar, and the marks come back from the file as -9 and
    // not as 0.
    EXPECT_EQ(c.GDDToEmergence, -9);
    EXPECT_DOUBLE_EQ(c.CGCPerGDD, -9.0);
    EXPECT_FALSE(c.AssimilateTransfer.Considered);
    EXPECT_EQ(CropCycleLengths.DaysSenescenceToMaturity, 15);
    EXPECT_EQ(CropCycleLengths.GDDToMaturity, -9);
}

TEST_F(CropFileTest, DefaultCropDescriptionFollowsTheLanguage) {
    // Set before the crop is written, as the description is chosen at that moment and then stored
    // in the file like any other text.
    Language = 1;
    WriteDefaultCrop();
    EXPECT_EQ(CropDescription, "culture générique");
    ReadCropFile(SimulPath + "default.cro"); // found whatever the case of the name
    EXPECT_EQ(CropDescription, "culture générique");
}

} // namespace
