// Writing and reading the crop file, its perennial calendar and the generic default crop.
#include "core/CropFile.h"

#include "core/CropLimits.h"
#include "core/CropResponse.h"
#include "core/CropTimings.h"
#include "core/FileSteps.h"
#include "core/SoilFile.h"
#include "core/TableLines.h"
#include "core/TempProcessing.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Every value line has its number right-aligned in a field, then blanks up to column 15 and ": ". The
// blanks are fixed by the field's width, so a number wider than its field pushes the text on.
std::string Gap(int width) {
    // The width must not exceed 15, because the subtraction is cast to an unsigned count. An
    // integer of width 6 gets nine blanks and a coefficient of width 13 gets two, so both
    // explanations begin in column 18.
    return std::string(static_cast<size_t>(15 - width), ' ') + ": ";
}

// The width goes both to the number and to the gap after it, which is what keeps the explanations
// aligned. A caller with longer numbers passes a larger width, as the plants per hectare do with
// 9.
void IntLine(rt::TextWriter& f, int value, const std::string& text, int width = 6) {
    f.Write(value, width);
    f.WriteLn(Gap(width) + text);
}

// The number of decimals decides what survives a round trip: a value is rounded when written, and
// the readers get that rounded value back. Checks between two fields therefore compare tenths or
// hundredths, as ReadStressLines does.
void RealLine(rt::TextWriter& f, double value, int width, int decimals, const std::string& text) {
    f.Write(value, width, decimals);
    f.WriteLn(Gap(width) + text);
}

// Real fields carry -9 as the mark of a value that does not apply. Rounding first avoids an exact
// comparison of doubles, so -9.0 matches, and so does -9.2. Integer fields are compared with -9
// directly.
bool IsNotApplicable(double value) {
    return rt::Round(value) == -9;
}

// The explanation that fits how the cycle starts: by sowing, by transplanting or by regrowth.
std::string ForPlanting(int plantingMethod, const char* sown, const char* transplanted,
                        const char* regrowth) {
    // Any method other than transplanting and regrowth takes the text for sowing, the same
    // fallback WriteKindLines uses when it writes the planting code.
    switch (plantingMethod) {
    case PlantingTransplanted:
        return transplanted;
    case PlantingRegrowth:
        return regrowth;
    default:
        return sown;
    }
}

// The word for the start of the cycle in the explanations of the day and degree-day lines.
std::string StartWord(int plantingMethod) {
    // The word goes into phrases such as "from regrowth to start senescence". It affects the
    // explanation alone, since the readers take the number and leave the text after it.
    return ForPlanting(plantingMethod, "sowing", "transplanting", "regrowth");
}

// Shared by the calendar-day line and the degree-day line of the same stage, so that the two
// differ in their prefix and not in their wording.
std::string EmergenceText(int plantingMethod) {
    return ForPlanting(plantingMethod, "from sowing to emergence",
                       "from transplanting to recovered transplant", "from regrowth to recovering");
}

// Maturity is worded apart from the other stages because the sown case also says that this is the
// length of the crop cycle.
std::string MaturityText(int plantingMethod) {
    return ForPlanting(plantingMethod, "from sowing to maturity (length of crop cycle)",
                       "from transplanting to maturity", "from regrowth to maturity");
}

// ---- reading helpers: each names the value that failed ----

void RequireValueLine(rt::TextReader& f, const char* name) {
    // Called before a line is looked at or skipped, so that a file cut short is refused with the
    // name of the value that should have come next.
    if (f.Eof()) f.Fail(std::string("unexpected end of file, expected ") + name);
}

// A line that starts with no number the value's reader takes is refused saying why, as every reader
// says it: a value cut at a comma ("0,80" for 0.80), a whole number with a point between thousands
// ("185.000"), a line a spreadsheet put in quotes, a date.
[[noreturn]] void RefuseNoNumber(rt::TextReader& f, const char* name, bool whole) {
    // The line is peeked at and not consumed, so the message can still quote it. Fail does not
    // return, which is why the message for real numbers below needs no else.
    const std::string_view line = f.PeekLineView();
    if (whole)
        f.Fail(std::string(name) + ": " +
               rt::WholeNumberExpected(line, "a whole number was expected: correct the line"));
    f.Fail(std::string(name) + ": " + rt::NumberExpected(line, "a number was expected: correct the line"));
}

// A second number or a date after the value would leave part of what was written unread; the refusal
// quotes them.
void RefuseAfterValue(rt::TextReader& f, size_t stop) {
    // The scan's stop position tells where the value ended. An empty answer means that what
    // follows may stay there, as the explanation after ": " does in the lines written here; any
    // other answer becomes the message of the refusal.
    if (const std::string why = rt::RefusedAfterValues(f.PeekLineView(), stop); !why.empty()) f.Fail(why);
}

// The order matters: make sure there is a line, scan it, refuse it if needed, and move on last.
// While the checks run the line is still the current one, so the refusals can quote it. After a
// successful return the reader stands on the next line, which is why later range errors report
// LineNumber() - 1.
int ReadIntValue(rt::TextReader& f, const char* name) {
    RequireValueLine(f, name);
    int value = 0;
    // A stop of 0 means that no number was found at the start of the line. The value is then still
    // its initial 0 and must not be used, so the test on stop comes before anything else.
    const size_t stop = rt::ScanInt(f.PeekLineView(), value);
    if (stop == 0) RefuseNoNumber(f, name, true);
    RefuseAfterValue(f, stop);
    f.SkipLine();
    return value;
}

// Works as ReadIntValue does, but with the scan for real numbers, so a whole number such as "5" is
// accepted for a real field as well.
double ReadRealValue(rt::TextReader& f, const char* name) {
    RequireValueLine(f, name);
    double value = 0;
    const size_t stop = rt::ScanReal(f.PeekLineView(), value);
    if (stop == 0) RefuseNoNumber(f, name, false);
    RefuseAfterValue(f, stop);
    f.SkipLine();
    return value;
}

// A value held to its field's limits: beyond them the file is refused, naming the line, the field and the
// value, as the editors would not have taken it.
double HeldReal(rt::TextReader& f, const char* name, const FieldLimits& limits) {
    // The line is consumed before the limits are checked, so a value out of range is found when
    // the reader has already moved one line on.
    return HeldValue(f, ReadRealValue(f, name), limits);
}

// The integer counterpart of HeldReal. It suits fields whose permitted values form one
// FieldLimits; fields with a message of their own go through ReadIntValue.
int HeldInt(rt::TextReader& f, const char* name, const FieldLimits& limits) {
    return HeldValue(f, ReadIntValue(f, name), limits);
}

// The values of the crop's flowering and fruits (pollination, the increase of the harvest index) are held
// only for a crop with fruits, and those of self-thinning only for a perennial crop: the editors show them
// for those crops alone, and no other crop takes them.
double HeldRealIf(bool held, rt::TextReader& f, const char* name, const FieldLimits& limits) {
    // The line is read in both cases, because the format has it for each crop kind. The flag
    // decides on the limits alone; skipping the line instead would shift all the values after it.
    return held ? HeldReal(f, name, limits) : ReadRealValue(f, name);
}

// Without the flag the value is still parsed as a whole number, so text in its place is refused
// even for a crop that does not use it.
int HeldIntIf(bool held, rt::TextReader& f, const char* name, const FieldLimits& limits) {
    return held ? HeldInt(f, name, limits) : ReadIntValue(f, name);
}

// Leafy vegetable and forage crops are the ones left out. The answer depends on CropKind, so while
// a file is being read it is valid only after ReadKindLines has run.
bool WithFruits(const rep_Crop& c) {
    return c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
}

// The content is not parsed, so a dummy line may hold anything. It must be present, though, since
// the values after it are found by counting lines.
void SkipValueLine(rt::TextReader& f, const char* name) {
    RequireValueLine(f, name);
    f.SkipLine();
}

// Works on the shared Crop, SoilProfile and SoilHorizons. The limit depends on the crop's Zmax as
// well as on the soil, so it goes stale when the crop is replaced, and both ReadCropFile and the
// one-argument WriteCropFile call this again.
void SetProfileRootLimit() {
    SoilProfile.ProfileRootLimit = MaxRootDepthInProfile(SoilProfile.HorizonCount, SoilHorizons, Crop.Zmax);
}

// Lines 1-3: description, version and protection.
void WriteHeadingLines(rt::TextWriter& f, const std::string& Description) {
    // The reader takes the first line whole as the description, so the text must not hold a line
    // break: a second line would be read as the version.
    f.WriteLn(Description);
    // Written with one decimal because ReadHeadingLines multiplies it by ten and rounds. The
    // result tells the readers which lines the file has.
    f.Write(CropFileVersion, 8, 1);
    f.WriteLn(Gap(8) + "Selvanor Version (August 2023)");
    IntLine(f, 1, "File not protected");
}

// Lines 4-7: kind, planting, cycle mode, p adjustment.
void WriteKindLines(rt::TextWriter& f, const rep_Crop& c) {
    const int kind = c.CropKind;
    const int planting = c.PlantingMethod;
    const bool forage = c.CropKind == CropKindForage;
    static const char* const kindTexts[] = {"leafy vegetable crop", "fruit/grain producing crop",
                                            "root/tuber crop", "forage crop"};
    // The file counts crop kinds from 1 and the program from 0; ReadKindLines takes the 1 off
    // again. The clamp keeps the index inside the table of texts and leaves the number that is
    // written as it is.
    IntLine(f, kind + 1, kindTexts[std::clamp(kind, 0, 3)]);
    // The codes in the file are 1 for sown, 0 for transplanted and -9 for regrowth, and
    // ReadKindLines turns them back. The forage wording adds "in 1st year".
    switch (planting) {
    case PlantingTransplanted:
        IntLine(f, 0, forage ? "Crop is transplanted in 1st year" : "Crop is transplanted");
        break;
    case PlantingRegrowth:
        IntLine(f, -9, "Crop is regrowth");
        break;
    default:
        IntLine(f, 1, forage ? "Crop is sown in 1st year" : "Crop is sown");
        break;
    }
    // The switch is written as 1 or 0, and the reader takes exactly 1 as calendar days. The timing
    // lines in days and those in degree-days are both written whatever the mode, so the layout
    // does not depend on it.
    if (c.CalendarDaysMode)
        IntLine(f, 1, "Determination of crop cycle : by calendar days");
    else
        IntLine(f, 0, "Determination of crop cycle : by growing degree-days");
    if (c.PAdjustedToETo)
        IntLine(f, 1, "Soil water depletion factors (p) are adjusted by ETo");
    else
        IntLine(f, 0, "No adjustment by ETo of soil water depletion factors (p)");
}

// Lines 8-10: temperatures and cycle length in degree-days.
void WriteTemperatureLines(rt::TextWriter& f, const rep_Crop& c) {
    // One decimal for both temperatures. ReadStressLines checks the gap between them in tenths for
    // that reason.
    RealLine(f, c.Tbase, 8, 1, "Base temperature (°C) below which crop development does not progress");
    RealLine(f, c.Tupper, 8, 1,
             "Upper temperature (°C) above which crop development no longer "
             "increases with an increase in "
             "temperature");
    // The same total appears again among the degree-day lines, from the same field. On reading,
    // the later line has the last word.
    IntLine(f, c.GDDToMaturity, "Total length of crop cycle in growing degree-days");
}

// Lines 11-20: water stress and aeration.
void WriteWaterStressLines(rt::TextWriter& f, const rep_Crop& c) {
    // The p thresholds are kept in hundredths, and the comparison of senescence with expansion in
    // ReadStressLines uses the same step.
    RealLine(f, c.PExpansionUpper, 9, 2,
             "Soil water depletion factor for canopy expansion (p-exp) - Upper "
             "threshold");
    RealLine(f, c.PExpansionLower, 9, 2,
             "Soil water depletion factor for canopy expansion (p-exp) - Lower "
             "threshold");
    RealLine(f, c.ExpansionStressShape, 8, 1,
             "Shape factor for water stress coefficient for canopy expansion "
             "(0.0 = straight line)");
    RealLine(f, c.PStomataUpper, 9, 2,
             "Soil water depletion fraction for stomatal control (p - sto) - "
             "Upper threshold");
    RealLine(f, c.StomataStressShape, 8, 1,
             "Shape factor for water stress coefficient for stomatal control "
             "(0.0 = straight line)");
    RealLine(f, c.PSenescenceUpper, 9, 2,
             "Soil water depletion factor for canopy senescence (p - sen) - "
             "Upper threshold");
    RealLine(f, c.SenescenceStressShape, 8, 1,
             "Shape factor for water stress coefficient for canopy senescence "
             "(0.0 = straight line)");
    IntLine(f, c.DormantEToSum,
            "Sum(ETo) during dormant period to be exceeded before crop is "
            "permanently wilted");
    // The number is written in both branches and only the explanation differs. The -9 therefore
    // survives in the file and is recognised again when it is read.
    if (IsNotApplicable(c.PPollinationUpper))
        RealLine(f, c.PPollinationUpper, 9, 2,
                 "Soil water depletion factor for pollination - Not Applicable");
    else
        RealLine(f, c.PPollinationUpper, 9, 2,
                 "Soil water depletion factor for pollination (p - pol) - Upper "
                 "threshold");
    IntLine(f, c.AnaerobicPoint,
            "Vol% for Anaerobiotic point (* (SAT - [vol%]) at which deficient "
            "aeration occurs *)");
}

// Lines 21-26: soil fertility stress.
void WriteFertilityStressLines(rt::TextWriter& f, const rep_Crop& c) {
    IntLine(f, c.FertilityCalibrationStress,
            "Considered soil fertility stress for calibration of stress response "
            "(%)");
    // A shape above 24.9 is the mark that this response is switched off; 25.00, for example, is
    // written as "not considered". ReadStressLines uses the same bound to derive
    // FertilityResponseOn, so the two must change together.
    auto shapeLine = [&f](double shape, const std::string& what) {
        if (shape > 24.9)
            RealLine(f, shape, 9, 2, "Response of " + what + " is not considered");
        else
            RealLine(f, shape, 9, 2,
                     "Shape factor for the response of " + what + " to soil fertility stress");
    };
    shapeLine(c.FertilityShapeCGC, "canopy expansion");
    shapeLine(c.FertilityShapeCCx, "maximum canopy cover");
    shapeLine(c.FertilityShapeWP, "crop Water Productivity");
    shapeLine(c.FertilityShapeDecline, "decline of canopy cover");
    // The constant line holds the place of a parameter that is gone. ReadStressLines skips one
    // line here for files from version 4.0 on, so dropping it would move each later value up by
    // one.
    f.WriteLn("    -9         : dummy - Parameter no Longer required");
}

// Lines 27-29: temperature stress.
void WriteTemperatureStressLines(rt::TextWriter& f, const rep_Crop& c) {
    // The pollination limits are whole numbers, so -9 is tested directly. The value is printed
    // either way, and only the text tells whether the stress counts.
    if (c.PollinationColdLimit == -9)
        IntLine(f, c.PollinationColdLimit,
                "Cold (air temperature) stress affecting pollination - not considered");
    else
        IntLine(f, c.PollinationColdLimit,
                "Minimum air temperature below which pollination starts to fail "
                "(cold stress) (°C)");
    if (c.PollinationHeatLimit == -9)
        IntLine(f, c.PollinationHeatLimit,
                "Heat (air temperature) stress affecting pollination - not considered");
    else
        IntLine(f, c.PollinationHeatLimit,
                "Maximum air temperature above which pollination starts to fail "
                "(heat stress) (°C)");
    // This field is real, so the rounded test is used here and not the direct comparison of the
    // two limits above.
    if (IsNotApplicable(c.TranspirationGDDMin))
        RealLine(f, c.TranspirationGDDMin, 8, 1,
                 "Cold (air temperature) stress on crop transpiration not considered");
    else
        RealLine(f, c.TranspirationGDDMin, 8, 1,
                 "Minimum growing degrees required for full crop transpiration (°C "
                 "- day)");
}

// Lines 30-34: salinity stress.
void WriteSalinityStressLines(rt::TextWriter& f, const rep_Crop& c) {
    IntLine(f, c.ECeLower,
            "Electrical Conductivity of soil saturation extract at which crop "
            "starts to be affected by soil "
            "salinity (dS/m)");
    IntLine(f, c.ECeUpper,
            "Electrical Conductivity of soil saturation extract at which crop "
            "can no longer grow (dS/m)");
    // Stands for a value that is no longer kept in the crop. The reader skips it together with
    // reading the two ECe thresholds, and only for files from version 3.2 on.
    f.WriteLn("    -9         : Dummy - no longer applicable");
    IntLine(f, c.SalinityCCDistortion,
            "Calibrated distortion (%) of CC due to salinity stress (Range: 0 "
            "(none) to +100 (very strong))");
    IntLine(f, c.StomataECswResponse,
            "Calibrated response (%) of stomata stress to ECsw (Range: 0 (none) "
            "to +200 (extreme))");
}

// Lines 35-42: transpiration and roots.
void WriteTranspirationAndRootLines(rt::TextWriter& f, const rep_Crop& c) {
    RealLine(f, c.KcTrx, 9, 2,
             "Crop coefficient when canopy is complete but prior to senescence "
             "(KcTr,x)");
    // One decimal more than the coefficient itself, because the decline per day is small: 0.150 in
    // the default crop.
    RealLine(f, c.KcAgeingDecline, 10, 3,
             "Decline of crop coefficient (%/day) as a result of ageing, "
             "nitrogen deficiency, etc.");
    // Zmin and Zmax are written as they are, without checking their order. It is the reader that
    // brings a minimum below the maximum depth back up to it.
    RealLine(f, c.Zmin, 9, 2, "Minimum effective rooting depth (m)");
    RealLine(f, c.Zmax, 9, 2, "Maximum effective rooting depth (m)");
    IntLine(f, c.RootExpansionShape, "Shape factor describing root zone expansion");
    // Four decimals: the editors take them and their defaults need them; a file of three still reads.
    RealLine(f, c.ExtractionTopQuarter, 10, 4,
             "Maximum root water extraction (m3water/m3soil.day) in top quarter "
             "of root zone");
    RealLine(f, c.ExtractionBottomQuarter, 10, 4,
             "Maximum root water extraction (m3water/m3soil.day) in bottom "
             "quarter of root zone");
    IntLine(f, c.LateCanopyEvapEffect,
            "Effect of canopy cover in reducing soil evaporation in late season "
            "stage");
}

// Lines 43-51: canopy.
void WriteCanopyLines(rt::TextWriter& f, const rep_Crop& c) {
    // Seedling cover and regrowth cover are separate lines. Files before version 5.0 have the
    // first one alone, and the reader then uses it for both.
    RealLine(f, c.SeedlingCover, 9, 2,
             "Soil surface covered by an individual seedling at 90 % emergence (cm2)");
    RealLine(f, c.RegrowthPlantCover, 9, 2, "Canopy size of individual plant (re-growth) at 1st day (cm2)");
    // Width 9 instead of the usual 6, since a planting density easily takes six digits or more:
    // 185000 would already fill the normal field completely.
    IntLine(f, c.PlantsPerHa, "Number of plants per hectare", 9);
    // Five decimals keep small daily rates apart. The default CDC of 0.1275 would lose its last
    // digits with the two decimals used for covers.
    RealLine(f, c.CGC, 12, 5,
             "Canopy growth coefficient (CGC): Increase in canopy cover "
             "(fraction soil cover per day)");
    // A crop that does not thin itself keeps -9 here, and the reader then leaves the shape on the
    // next line unchecked as well.
    if (c.SelfThinningYears == -9)
        IntLine(f, c.SelfThinningYears,
                "Number of years at which CCx declines to 90 % of its value due to "
                "self-thinning - Not "
                "Applicable");
    else
        IntLine(f, c.SelfThinningYears,
                "Number of years at which CCx declines to 90 % of its value due to "
                "self-thinning - for "
                "Perennials");
    if (IsNotApplicable(c.SelfThinningShape))
        RealLine(f, c.SelfThinningShape, 9, 2,
                 "Shape factor of the decline of CCx over the years due to "
                 "self-thinning - Not Applicable");
    else
        RealLine(f, c.SelfThinningShape, 9, 2,
                 "Shape factor of the decline of CCx over the years due to "
                 "self-thinning - for Perennials");
    f.WriteLn("    -9         : dummy - Parameter no Longer required");
    // CCx is a fraction and not a percentage, so 0.80 stands for 80 % of the soil covered.
    RealLine(f, c.CCx, 9, 2, "Maximum canopy cover (CCx) in fraction soil cover");
    RealLine(f, c.CDC, 12, 5,
             "Canopy decline coefficient (CDC): Decrease in canopy cover (in "
             "fraction per day)");
}

// Lines 52-60: timing in calendar days.
void WriteCalendarDayLines(rt::TextWriter& f, const rep_Crop& c) {
    // The stage texts depend on both the planting method and the crop kind, while the order of the
    // nine lines stays the same for all crops.
    const int kind = c.CropKind;
    const int planting = c.PlantingMethod;
    const bool rootTuber = c.CropKind == CropKindRootTuber;
    const std::string from = "from " + StartWord(planting) + " to ";
    IntLine(f, c.DaysToEmergence, "Calendar Days: " + EmergenceText(planting));
    IntLine(f, c.DaysToMaxRootDepth, "Calendar Days: " + from + "maximum rooting depth");
    IntLine(f, c.DaysToSenescenceStart, "Calendar Days: " + from + "start senescence");
    IntLine(f, c.DaysToMaturity, "Calendar Days: " + MaturityText(planting));
    // For a root or tuber crop the flowering field holds the start of yield formation. The field
    // and its line are shared, so changing the one meaning touches the other.
    IntLine(f, c.DaysToFloweringStart,
            "Calendar Days: " + from + (rootTuber ? "start of yield formation" : "flowering"));
    IntLine(f, c.FloweringDays, "Length of the flowering stage (days)");
    if (c.FloweringDeterminancy)
        IntLine(f, 1, "Crop determinancy linked with flowering");
    else
        IntLine(f, 0, "Crop determinancy unlinked with flowering");
    // A leafy or forage crop gets -9 whatever its field holds. The reader matches this by skipping
    // the line and setting the field to -9 itself.
    if (LeafyOrForage(kind))
        IntLine(f, -9, "parameter NO LONGER required");
    else if (c.PotentialFruitExcess == -9)
        IntLine(f, -9, "Excess of potential fruits - Not Applicable");
    else
        IntLine(f, c.PotentialFruitExcess, "Excess of potential fruits (%)");
    // The -9 test comes first because it applies to all crop kinds. The remaining branches print
    // the same number and differ in the event from which the build-up is counted: the start of the
    // cycle, tuber enlargement or flowering.
    if (c.HIBuildUpDays == -9)
        IntLine(f, -9, "Building up of Harvest Index - Not Applicable");
    else if (LeafyOrForage(kind))
        IntLine(f, c.HIBuildUpDays, "Building up of Harvest Index starting at sowing/transplanting (days)");
    else if (rootTuber)
        IntLine(f, c.HIBuildUpDays,
                "Building up of Harvest Index starting at root/tuber enlargement "
                "(days)");
    else
        IntLine(f, c.HIBuildUpDays, "Building up of Harvest Index starting at flowering (days)");
}

// Lines 61-68: water productivity and harvest index.
void WriteProductivityLines(rt::TextWriter& f, const rep_Crop& c) {
    // The crop kind is needed for one text alone, since the increase before flowering is described
    // as before yield formation for roots and tubers.
    const bool rootTuber = c.CropKind == CropKindRootTuber;
    RealLine(f, c.WPStar, 8, 1, "Water Productivity normalized for ETo and CO2 (WP*) (gram/m2)");
    IntLine(f, c.WPYieldFormation,
            "Water Productivity normalized for ETo and CO2 during yield "
            "formation (as % WP*)");
    IntLine(f, c.CO2SinkStrength,
            "Sink strength (%) quatifying biomass response to elevated "
            "atmospheric CO2 concentration");
    IntLine(f, c.HIo, "Reference Harvest Index (HIo) (%)");
    IntLine(f, c.HIIncreaseBeforeFlowering,
            rootTuber ? "Possible increase (%) of HI due to water stress before start of "
                        "yield formation"
                      : "Possible increase (%) of HI due to water stress before flowering");
    // For the two HI coefficients -9 means that the effect is left out, which is not the same as a
    // coefficient of zero. The number itself goes to the file in both cases.
    if (IsNotApplicable(c.HIRestrictedGrowthCoeff))
        RealLine(f, c.HIRestrictedGrowthCoeff, 8, 1,
                 "No impact on HI of restricted vegetative growth during yield "
                 "formation ");
    else
        RealLine(f, c.HIRestrictedGrowthCoeff, 8, 1,
                 "Coefficient describing positive impact on HI of restricted "
                 "vegetative growth during yield "
                 "formation");
    if (IsNotApplicable(c.HIStomatalClosureCoeff))
        RealLine(f, c.HIStomatalClosureCoeff, 8, 1,
                 "No effect on HI of stomatal closure during yield formation");
    else
        RealLine(f, c.HIStomatalClosureCoeff, 8, 1,
                 "Coefficient describing negative impact on HI of stomatal closure "
                 "during yield formation");
    IntLine(f, c.HIAllowableIncrease, "Allowable maximum increase (%) of specified HI");
}

// Lines 69-77: timing in growing degree-days.
void WriteDegreeDayLines(rt::TextWriter& f, const rep_Crop& c) {
    // These lines follow the same stages as the calendar-day lines and are written in calendar-day
    // mode too, with whatever the degree-day fields then hold.
    const int planting = c.PlantingMethod;
    const bool rootTuber = c.CropKind == CropKindRootTuber;
    const std::string from = "from " + StartWord(planting) + " to ";
    IntLine(f, c.GDDToEmergence, "GDDays: " + EmergenceText(planting));
    IntLine(f, c.GDDToMaxRootDepth, "GDDays: " + from + "maximum rooting depth");
    IntLine(f, c.GDDToSenescenceStart, "GDDays: " + from + "start senescence");
    IntLine(f, c.GDDToMaturity, "GDDays: " + MaturityText(planting));
    // Three wordings for one field: flowering for crops other than roots and tubers, yield
    // formation for a transplanted or regrowing root crop, and tuber formation for a sown one.
    if (!rootTuber)
        IntLine(f, c.GDDToFloweringStart, "GDDays: " + from + "flowering");
    else if (planting == PlantingTransplanted || planting == PlantingRegrowth)
        IntLine(f, c.GDDToFloweringStart, "GDDays: " + from + "start yield formation");
    else
        IntLine(f, c.GDDToFloweringStart, "GDDays: from sowing to start tuber formation");
    IntLine(f, c.GDDFlowering, "Length of the flowering stage (growing degree days)");
    // Six decimals, one more than the daily coefficients, because a rate per degree-day is
    // smaller. A growth of 0.15 per day with 15 degree-days in a day is 0.01 per degree-day, so
    // rounding would weigh more.
    RealLine(f, c.CGCPerGDD, 13, 6,
             "CGC for GGDays: Increase in canopy cover (in fraction soil cover "
             "per growing-degree day)");
    RealLine(f, c.CDCPerGDD, 13, 6,
             "CDC for GGDays: Decrease in canopy cover (in fraction per "
             "growing-degree day)");
    IntLine(f, c.GDDHIBuildUp, "GDDays: building-up of Harvest Index during yield formation");
}

// Lines 78-84: dry matter, first year of a perennial, assimilate transfer.
void WritePerennialLines(rt::TextWriter& f, const rep_Crop& c) {
    // The planting method in use shapes the text here, while FirstYearSown is kept apart: a crop
    // in regrowth still needs to know how its first year began.
    const int planting = c.PlantingMethod;
    const bool forage = c.CropKind == CropKindForage;
    const std::string from = "from " + StartWord(planting) + " to ";
    IntLine(f, c.FreshYieldDryMatter, "dry matter content (%) of fresh yield");
    if (forage)
        RealLine(f, c.FirstYearZmin, 9, 2,
                 "Minimum effective rooting depth (m) in first year (for perennials)");
    else
        RealLine(f, c.FirstYearZmin, 9, 2,
                 "Minimum effective rooting depth (m) in first year - required "
                 "only in case of regrowth");
    // The switch is written as 1 for sown and 0 for transplanted in both branches; being a forage
    // crop changes the explanation and nothing else.
    if (forage)
        IntLine(f, c.FirstYearSown ? 1 : 0,
                c.FirstYearSown ? "Crop is sown in 1st year (for perennials)"
                                : "Crop is transplanted in 1st year (for perennials)");
    else
        IntLine(f, c.FirstYearSown ? 1 : 0,
                c.FirstYearSown ? "Crop is sown in 1st year - required only in case of regrowth"
                                : "Crop is transplanted in 1st year - required only in case of "
                                  "regrowth");
    const rep_AssimilateTransfer& t = c.AssimilateTransfer;
    if (t.Considered)
        IntLine(f, 1,
                "Transfer of assimilates from above ground parts to root system is "
                "considered");
    else
        IntLine(f, 0,
                "Transfer of assimilates from above ground parts to root system is "
                "NOT considered");
    // Without transfer the three numbers are written as 0, even when the fields still hold values.
    // Writing and reading such a crop back therefore loses those values, while the crop in memory
    // keeps them.
    IntLine(f, t.Considered ? t.StorageDays : 0,
            "Number of days at end of season during which assimilates are stored "
            "in root system");
    IntLine(f, t.Considered ? t.StoredPercent : 0,
            "Percentage of assimilates transferred to root system at last day of "
            "season");
    IntLine(f, t.Considered ? t.MobilizedPercent : 0,
            "Percentage of stored assimilates transferred to above ground parts "
            "in next season");
}

// The crop file, one group of lines after the other in the order the readers expect them.
void WriteCropLines(rt::TextWriter& f, const rep_Crop& c, const std::string& Description) {
    // The file has no keys, so a value is known by its position alone. A group moved, or a line
    // added in one of the writers, needs the same change in the readers, with a test on the
    // version if older files are still to be read.
    WriteHeadingLines(f, Description);
    WriteKindLines(f, c);
    WriteTemperatureLines(f, c);
    WriteWaterStressLines(f, c);
    WriteFertilityStressLines(f, c);
    WriteTemperatureStressLines(f, c);
    WriteSalinityStressLines(f, c);
    WriteTranspirationAndRootLines(f, c);
    WriteCanopyLines(f, c);
    WriteCalendarDayLines(f, c);
    WriteProductivityLines(f, c);
    WriteDegreeDayLines(f, c);
    WritePerennialLines(f, c);
}

// The calendar section of a forage crop, after the three heading lines.
void ReadPerennialCalendar(rt::TextReader& f, rep_PerennialPeriod& p) {
    // Codes 12 and 13 mean that the restart is generated, by temperature or by degree-days; any
    // other permitted code means a fixed date. AppendPerennialCalendar writes these same codes.
    const int restartCode = HeldInt(f, "restart of growth criterion", limits::CalendarRestartCode);
    p.GenerateRestart = restartCode == 12 || restartCode == 13;
    // The criterion is set only for a generated restart. With a fixed date it keeps the default of
    // the fresh record that ReadCropLines hands in, so GenerateRestart has to be tested before it
    // is used.
    if (p.GenerateRestart) p.RestartCriterion = restartCode == 12 ? 1 : 2;
    p.RestartDay = HeldInt(f, "first day of growth", limits::CalendarDay);
    p.RestartMonth = HeldInt(f, "first month of growth", limits::CalendarMonth);
    // A side fixed on a date holds nothing more than its date: the rest is read as it is.
    const auto heldInt = [&f](bool generated, const char* name, const FieldLimits& limits) {
        // The same idea as HeldIntIf, but the flag is the side's own: the restart can be generated
        // while the end is fixed, and each side passes its own.
        return generated ? HeldInt(f, name, limits) : ReadIntValue(f, name);
    };
    const auto heldReal = [&f](bool generated, const char* name, const FieldLimits& limits) {
        return generated ? HeldReal(f, name, limits) : ReadRealValue(f, name);
    };
    // The threshold is a temperature for criterion 1 and a sum of degree-days for criterion 2, so
    // its limits follow the code read above. For a fixed date the choice of limits has no effect,
    // as heldReal then leaves the value unchecked.
    const bool restartByTemperature = p.GenerateRestart && p.RestartCriterion == 1;
    p.RestartWindow = heldInt(p.GenerateRestart, "length of the restart window", limits::CalendarWindow);
    p.RestartThreshold = heldReal(p.GenerateRestart, "threshold of the restart criterion",
                                  restartByTemperature ? limits::CalendarTemperature : limits::CalendarGDD);
    p.RestartSuccessiveDays = heldInt(p.GenerateRestart, "successive days of the restart criterion",
                                      limits::CalendarSuccessiveDays);
    // More than three occurrences count as three, so a 5 in a file that the limits let through is
    // stored as 3. The cap also holds on a fixed date, where the limits are not applied.
    p.RestartOccurrences = std::min(
        heldInt(p.GenerateRestart, "occurrences of the restart criterion", limits::CalendarOccurrences), 3);
    // The end has its own pair of codes, 62 and 63, in the same order: temperature first, then
    // degree-days.
    const int endCode = HeldInt(f, "end of growth criterion", limits::CalendarEndCode);
    p.GenerateEnd = endCode == 62 || endCode == 63;
    // As with the restart, the criterion is left at its default when the end is a fixed date.
    if (p.GenerateEnd) p.EndCriterion = endCode == 62 ? 1 : 2;
    const bool endByTemperature = p.GenerateEnd && p.EndCriterion == 1;
    p.EndDay = HeldInt(f, "last day of growth", limits::CalendarDay);
    p.EndMonth = HeldInt(f, "last month of growth", limits::CalendarMonth);
    // The years to add are checked against their limits on a fixed date as well, because they are
    // part of the date and not of the criterion.
    p.EndYearsToAdd = HeldInt(f, "years to add", limits::CalendarYearsToAdd);
    p.EndWindow = heldInt(p.GenerateEnd, "length of the end window", limits::CalendarWindow);
    p.EndThreshold = heldReal(p.GenerateEnd, "threshold of the end criterion",
                              endByTemperature ? limits::CalendarTemperature : limits::CalendarGDD);
    p.EndSuccessiveDays =
        heldInt(p.GenerateEnd, "successive days of the end criterion", limits::CalendarSuccessiveDays);
    p.EndOccurrences =
        std::min(heldInt(p.GenerateEnd, "occurrences of the end criterion", limits::CalendarOccurrences), 3);
}

} // namespace

// Turns the mean extraction of the top and bottom quarters of the root zone into the values at its
// very top and bottom, by drawing a straight line through the middles of the two quarters and
// extending it half a quarter each way. Neither result is negative for inputs of zero or more.
void RootExtractionTopBottom(double& Top, double& Bottom, double TopQuarter, double BottomQuarter) {
    // Equal quarters give a uniform extraction. They are dealt with first because the formula
    // below divides by their difference; two zeros also end here.
    if (TopQuarter == BottomQuarter) {
        Top = TopQuarter;
        Bottom = BottomQuarter;
        return;
    }
    // The sum is done for the larger and the smaller quarter, whichever lies on top, and the
    // results are put back in place at the end. One set of formulas thus serves extraction that
    // falls with depth and extraction that rises with it.
    const double a = std::max(TopQuarter, BottomQuarter);
    const double b = std::min(TopQuarter, BottomQuarter);
    // Measured in quarters of the root zone, x is the distance from the middle of the smaller
    // quarter to the point where the line would reach zero. The middles are three quarters apart,
    // hence the factor 3.
    const double x = 3.0 * b / (a - b);
    double larger = 0.0;
    double smaller = 0.0;
    // Below one half the line would reach zero before the edge of the root zone and turn negative,
    // which happens when the larger quarter exceeds seven times the smaller. The line is then
    // drawn to zero exactly at the edge and keeps the larger quarter's mean. With 0.040 and 0.004,
    // x is 0.33 and the larger end becomes 0.0457.
    if (x < 0.5) {
        larger = 8.0 / 7.0 * a;
        smaller = 0.0;
    } else {
        // The larger end lies half a quarter beyond its middle and the smaller end half a quarter
        // before the zero point. With 0.040 and 0.020, x is 3, which gives 6.5 * 0.040 / 6 =
        // 0.0433 and 2.5 * 0.020 / 3 = 0.0167. At x = 0.5 both formulas meet those of the other
        // branch, so there is no jump.
        larger = (x + 3.5) * a / (x + 3.0);
        smaller = (x - 0.5) * b / x;
    }
    // Equality was handled at the start, so the else branch means that the bottom quarter is
    // strictly the larger one.
    if (TopQuarter > BottomQuarter) {
        Top = larger;
        Bottom = smaller;
    } else {
        Top = smaller;
        Bottom = larger;
    }
}

// Keeps a copy of the cycle lengths of the crop in use, as they stand in its file.
// TakeForageSeasonAsCycle passes this record on after ReadCropFile, so it has to be set again
// whenever Crop is replaced. The default crop, with 125 days to maturity and senescence at 110,
// gives 15 days.
void SetCropCycleLengths() {
    CropCycleLengths.DaysSenescenceToMaturity = Crop.DaysToMaturity - Crop.DaysToSenescenceStart;
    CropCycleLengths.DaysToMaturity = Crop.DaysToMaturity;
    // A crop timed in calendar days has no degree-day lengths to rely on, so these are marked -9
    // and no difference is taken between fields that may themselves be unset.
    if (Crop.CalendarDaysMode) {
        CropCycleLengths.GDDSenescenceToMaturity = -9;
        CropCycleLengths.GDDToMaturity = -9;
    } else {
        CropCycleLengths.GDDSenescenceToMaturity = Crop.GDDToMaturity - Crop.GDDToSenescenceStart;
        CropCycleLengths.GDDToMaturity = Crop.GDDToMaturity;
    }
}

// Writes the given record and leaves the crop in use and its derived values alone. An existing
// file is replaced. For a forage crop the result is complete only after AppendPerennialCalendar
// has added the calendar, which ReadCropLines requires for that kind.
void WriteCropFile(const std::string& FileName, const rep_Crop& Values, const std::string& Description) {
    rt::TextWriter f(FileName, rt::TextWriter::Mode::Replace);
    WriteCropLines(f, Values, Description);
    f.Close();
}

// Saves the crop in use and then brings the values derived from it up to date, as its fields may
// have been edited since it was read. Use the other overload for a crop that is not the one in
// use.
void WriteCropFile(const std::string& FileName) {
    WriteCropFile(FileName, Crop, CropDescription);
    SetProfileRootLimit();
    SetCropCycleLengths();
}

// Must follow WriteCropFile on the same file, since it adds to the end and the calendar is
// expected right after the assimilate lines. Both forms of a side have the same number of lines,
// seven for the restart and eight for the end, so the reader needs no branch in its line count.
void AppendPerennialCalendar(const std::string& FileName, const rep_PerennialPeriod& period) {
    const rep_PerennialPeriod& p = period;
    // A side counts as generated only with a criterion the format has a code for. Generation
    // switched on with a criterion of 0, for instance, is written as a fixed date with code 0.
    const bool restartGenerated = p.GenerateRestart && (p.RestartCriterion == 1 || p.RestartCriterion == 2);
    const bool endGenerated = p.GenerateEnd && (p.EndCriterion == 1 || p.EndCriterion == 2);
    // Computed in any case but used only when the side is generated, where the criterion is known
    // to be 1 or 2; anything but 1 can therefore stand for 13, or for 63 at the end.
    const int RestartCode = p.RestartCriterion == 1 ? 12 : 13;
    const int EndCode = p.EndCriterion == 1 ? 62 : 63;
    const int RestartDay = p.RestartDay, RestartMonth = p.RestartMonth, RestartWindow = p.RestartWindow,
              RestartSuccessiveDays = p.RestartSuccessiveDays, RestartOccurrences = p.RestartOccurrences;
    const int EndDay = p.EndDay, EndMonth = p.EndMonth, EndYearsToAdd = p.EndYearsToAdd,
              EndWindow = p.EndWindow, EndSuccessiveDays = p.EndSuccessiveDays,
              EndOccurrences = p.EndOccurrences;
    const double RestartThreshold = p.RestartThreshold, EndThreshold = p.EndThreshold;

    rt::TextWriter f(FileName, rt::TextWriter::Mode::Append);
    // The empty line, the heading and the ruler are the three lines ReadCropLines skips before the
    // calendar. They must stay three, whatever their text.
    f.WriteLn();
    f.WriteLn(" Internal crop calendar");
    f.WriteLn(" ========================================================");

    if (restartGenerated) {
        IntLine(f, RestartCode,
                RestartCode == 12 ? "The Restart of growth is generated by average air temperature"
                                  : "The Restart of growth is generated by Growing-degree days");
        // For a generated restart this date opens the window in which the criterion is looked for;
        // for a fixed one the same two lines hold the date itself.
        IntLine(f, RestartDay, "First Day for the time window (Restart of growth)");
        IntLine(f, RestartMonth, "First Month for the time window (Restart of growth)");
        IntLine(f, RestartWindow, "Length (days) of the time window (Restart of growth)");
        RealLine(f, RestartThreshold, 8, 1,
                 RestartCode == 12 ? "Threshold for the Restart criterion: Average air "
                                     "temperature (°C)"
                                   : "Threshold for the Restart criterion: Growing-degree days");
        IntLine(f, RestartSuccessiveDays, "Number of successive days for the Restart criterion");
        // The same cap of three that ReadPerennialCalendar applies, so a generated restart reads
        // back with the count that was written.
        IntLine(f, std::min(RestartOccurrences, 3),
                "Number of occurrences before the Restart criterion applies");
    } else {
        // The remaining lines are written even though they do not apply, so that the end of growth
        // starts at the same line in both forms. Their values are kept as they are.
        IntLine(f, 0, "The Restart of growth is fixed on a specific date");
        IntLine(f, RestartDay, "First Day of growth");
        IntLine(f, RestartMonth, "First Month of growth");
        IntLine(f, RestartWindow,
                "Length (days) for the time window (Restart of growth): Not "
                "Applicable");
        RealLine(f, RestartThreshold, 8, 1, "Threshold for the Restart criterion: Not Applicable");
        IntLine(f, RestartSuccessiveDays,
                "Number of successive days for the Restart criterion: Not Applicable");
        IntLine(f, RestartOccurrences,
                "Number of occurrences before the Restart criterion applies: Not "
                "Applicable");
    }

    // Chosen independently of the restart, so a calendar may mix a generated start with a fixed
    // end or the reverse.
    if (endGenerated) {
        IntLine(f, EndCode,
                EndCode == 62 ? "The End of growth is generated by average air temperature"
                              : "The End of growth is generated by Growing-degree days");
        IntLine(f, EndDay, "Last Day for the time window (End of growth)");
        IntLine(f, EndMonth, "Last Month for the time window (End of growth)");
        // Lets the growing period end in a later year than it began. This line exists for the end
        // alone, which is why this side has one line more than the restart.
        IntLine(f, EndYearsToAdd, "Number of years to add to the Onset year");
        IntLine(f, EndWindow, "Length (days) of the time window (End of growth)");
        RealLine(f, EndThreshold, 8, 1,
                 EndCode == 62 ? "Threshold for the End criterion: average air temperature (°C)"
                               : "Threshold for the End criterion: Growing-degree days");
        IntLine(f, EndSuccessiveDays, "Number of successive days for the End criterion");
        IntLine(f, std::min(EndOccurrences, 3), "Number of occurrences before the End criterion applies");
    } else {
        // Code 0 is neither 62 nor 63, so the reader takes the end as a date and leaves the
        // window, threshold and counts below without limits.
        IntLine(f, 0, "The End of growth is fixed on a specific date");
        IntLine(f, EndDay, "Last Day of growth");
        IntLine(f, EndMonth, "Last Month of growth");
        IntLine(f, EndYearsToAdd, "Number of years to add to the Restart year");
        IntLine(f, EndWindow, "Length (days) for the time window (End of growth): Not Applicable");
        RealLine(f, EndThreshold, 8, 1, "Threshold for the End criterion: Not Applicable");
        IntLine(f, EndSuccessiveDays, "Number of successive days for the End criterion: Not Applicable");
        IntLine(f, EndOccurrences,
                "Number of occurrences before the End criterion applies: Not "
                "Applicable");
    }
    f.Close();
}

namespace {

// Lines 1-3: description, version and protection; returns the version times ten.
long long ReadHeadingLines(rt::TextReader& f, std::string& Description) {
    // The description may be any text, even an empty line, so it is taken whole and the only thing
    // to refuse is a file with no line at all.
    if (f.Eof()) f.Fail("unexpected end of file, expected the crop description");
    Description = f.ReadLine();
    // Version 6.2 becomes 62. Rounding removes what binary fractions leave behind, so the tests on
    // the version further on compare whole numbers.
    const long long version = rt::Round(10 * ReadRealValue(f, "version"));
    SkipValueLine(f, "protection");
    return version;
}

// Lines 4-7: kind, planting, cycle mode, p adjustment. A crop kind or p-adjustment code outside its range
// would otherwise leave the value of the crop read before, so the file is refused.
void ReadKindLines(rt::TextReader& f, rep_Crop& c) {
    // Read without limits because the refusal here has a message of its own. By then the line has
    // been passed, hence the LineNumber() - 1 that points back to it.
    const int kindCode = ReadIntValue(f, "crop kind");
    if (kindCode < 1 || kindCode > 4)
        throw rt::InOutError(f.FileName(), f.LineNumber() - 1,
                             "crop kind: " + std::to_string(kindCode) + " is outside 1..4");
    // The crop kind is set this early because later lines depend on it: which values are held to
    // limits, which are replaced, and whether a calendar follows.
    c.CropKind = kindCode - 1;
    // After the limits, -9 is regrowth and 0 is transplanting; what remains is taken as sown.
    const int plantingCode = HeldInt(f, "planting method", limits::PlantingCode);
    c.PlantingMethod = plantingCode == -9  ? PlantingRegrowth
                       : plantingCode == 0 ? PlantingTransplanted
                                           : PlantingSown;
    c.CalendarDaysMode = HeldInt(f, "mode of the crop cycle", limits::CycleModeSwitch) == 1;
    // Checked by hand as the crop kind is, so that anything but 0 or 1 is refused and not quietly
    // read as "no adjustment".
    const int adjustCode = ReadIntValue(f, "adjustment of p to ETo");
    if (adjustCode != 0 && adjustCode != 1)
        throw rt::InOutError(f.FileName(), f.LineNumber() - 1,
                             "adjustment of p to ETo: " + std::to_string(adjustCode) + " is neither 0 nor 1");
    c.PAdjustedToETo = adjustCode == 1;
}

// Lines 8-25: temperatures, water stress, aeration and the response to soil fertility stress.
void ReadStressLines(rt::TextReader& f, rep_Crop& c, long long version) {
    // The kind has to be known before this group, as the pollination threshold is held only for
    // crops with fruits.
    c.Tbase = HeldReal(f, "base temperature", limits::CropTbase);
    c.Tupper = HeldReal(f, "upper temperature", limits::CropTupper);
    // Compared in the tenths the file holds: the editor's upper temperature of Tbase + 5 reads back as such.
    if (rt::Round(10 * c.Tupper) < rt::Round(10 * c.Tbase) + rt::Round(10 * limits::CropTemperatureGap))
        HeldRelation(f, c.Tupper, limits::CropTupper, c.Tbase + limits::CropTemperatureGap, NAN);
    // Checked here, yet replaced later by the degree-day line to maturity. If the two lines of a
    // file differ, the later one counts.
    c.GDDToMaturity = HeldInt(f, "degree-days of the crop cycle", limits::GDDToMaturity);
    c.PExpansionUpper = HeldReal(f, "p-exp upper threshold", limits::PExpansionUpper);
    c.PExpansionLower = HeldReal(f, "p-exp lower threshold", limits::PExpansionLower);
    c.ExpansionStressShape = HeldReal(f, "shape of the expansion stress", limits::ExpansionStressShape);
    c.PStomataUpper = HeldReal(f, "p-sto upper threshold", limits::PStomataUpper);
    c.StomataStressShape = HeldReal(f, "shape of the stomatal stress", limits::StomataStressShape);
    c.PSenescenceUpper = HeldReal(f, "p-sen upper threshold", limits::PSenescenceUpper);
    // Early senescence sets in no sooner than canopy expansion stops, compared in the hundredths the file
    // holds.
    if (rt::Round(100 * c.PSenescenceUpper) < rt::Round(100 * c.PExpansionUpper))
        HeldRelation(f, c.PSenescenceUpper, limits::PSenescenceUpper, c.PExpansionUpper, NAN);
    c.SenescenceStressShape = HeldReal(f, "shape of the senescence stress", limits::SenescenceStressShape);
    c.DormantEToSum = HeldInt(f, "Sum(ETo) of the dormant period", limits::DormantEToSum);
    // A leafy or forage crop may carry -9 or any other number here; it is stored without being
    // held to the limits.
    c.PPollinationUpper = HeldRealIf(WithFruits(c), f, "p-pol upper threshold", limits::PPollinationUpper);
    c.AnaerobicPoint = HeldInt(f, "anaerobiotic point", limits::AnaerobicPoint);
    c.FertilityCalibrationStress =
        HeldInt(f, "soil fertility stress of the calibration", limits::FertilityCalibrationStress);
    c.FertilityShapeCGC = HeldReal(f, "fertility response shape of canopy expansion", limits::FertilityShape);
    c.FertilityShapeCCx =
        HeldReal(f, "fertility response shape of maximum canopy cover", limits::FertilityShape);
    c.FertilityShapeWP =
        HeldReal(f, "fertility response shape of water productivity", limits::FertilityShape);
    c.FertilityShapeDecline =
        HeldReal(f, "fertility response shape of canopy decline", limits::FertilityShape);
    // Files before version 4.0 do not have this line. Skipping it for them would swallow the cold
    // limit of pollination.
    if (version >= 40) SkipValueLine(f, "a line no longer used");
    // One response with a shape of 24.9 or less is enough to switch the fertility response on. It
    // goes off only when all four shapes lie above, for instance when each is 25. The flag is not
    // in the file, so it has to be derived whenever the shapes are read.
    c.FertilityResponseOn = c.FertilityShapeCGC <= 24.9 || c.FertilityShapeCCx <= 24.9 ||
                            c.FertilityShapeWP <= 24.9 || c.FertilityShapeDecline <= 24.9;
}

// Lines 27-34: temperature and salinity stress; an older file lacks some and gets the values of its time.
void ReadTemperatureAndSalinityLines(rt::TextReader& f, rep_Crop& c, long long version) {
    // The limits apply to crops with fruits; for other kinds the number is kept as it stands, -9
    // included.
    c.PollinationColdLimit =
        HeldIntIf(WithFruits(c), f, "cold limit of pollination", limits::PollinationColdLimit);
    c.PollinationHeatLimit =
        HeldIntIf(WithFruits(c), f, "heat limit of pollination", limits::PollinationHeatLimit);
    c.TranspirationGDDMin =
        HeldReal(f, "minimum growing degrees for full transpiration", limits::TranspirationGDDMin);
    // Before version 3.2 the file has none of the three lines read in the other branch, so fixed
    // thresholds of 2 and 15 dS/m are used and the reader stays where it is.
    if (version < 32) {
        c.ECeLower = 2;
        c.ECeUpper = 15;
    } else {
        c.ECeLower = HeldInt(f, "lower ECe threshold", limits::ECeLower);
        c.ECeUpper = HeldInt(f, "upper ECe threshold", limits::ECeUpper);
        SkipValueLine(f, "a line no longer used");
    }
    // The two salinity responses came with version 5.1. A file of version 4.0 thus has its ECe
    // thresholds read above and these two filled in here.
    if (version < 51) {
        c.SalinityCCDistortion = 25;
        c.StomataECswResponse = 100;
    } else {
        c.SalinityCCDistortion = HeldInt(f, "canopy distortion by salinity", limits::SalinityCCDistortion);
        c.StomataECswResponse = HeldInt(f, "stomatal response to ECsw", limits::StomataECswResponse);
    }
}

// Lines 35-45: transpiration, roots and the initial canopy.
void ReadRootAndSeedlingLines(rt::TextReader& f, rep_Crop& c, long long version) {
    c.KcTrx = HeldReal(f, "KcTr,x", limits::KcTrx);
    c.KcAgeingDecline = HeldReal(f, "decline of the crop coefficient", limits::KcAgeingDecline);
    c.Zmin = HeldReal(f, "minimum rooting depth", limits::RootingDepth);
    c.Zmax = HeldReal(f, "maximum rooting depth", limits::RootingDepth);
    // A minimum depth beyond the maximum is lowered to it and the file is still accepted: 1.20
    // with a maximum of 1.00 becomes 1.00. It is done at once because FirstYearZmin may be copied
    // from Zmin later.
    if (c.Zmin > c.Zmax) c.Zmin = c.Zmax;
    c.RootExpansionShape = HeldInt(f, "shape of root zone expansion", limits::RootExpansionShape);
    c.ExtractionTopQuarter = HeldReal(f, "root extraction in the top quarter", limits::RootExtraction);
    c.ExtractionBottomQuarter = HeldReal(f, "root extraction in the bottom quarter", limits::RootExtraction);
    // The file holds the means of the quarters; the values at the top and bottom are derived from
    // them here and not stored, so both quarters must have been read.
    RootExtractionTopBottom(c.ExtractionTop, c.ExtractionBottom, c.ExtractionTopQuarter,
                            c.ExtractionBottomQuarter);
    c.LateCanopyEvapEffect =
        HeldInt(f, "canopy effect on late-season evaporation", limits::LateCanopyEvapEffect);
    // Kept for two uses: as the cover of a seedling and, for a file before version 5.0, as the
    // cover of a plant in regrowth, since such a file has no line for the latter.
    c.SeedlingCover = HeldReal(f, "seedling cover", limits::PlantCover);
    if (version < 50)
        c.RegrowthPlantCover = c.SeedlingCover;
    else
        c.RegrowthPlantCover = HeldReal(f, "plant cover at regrowth", limits::PlantCover);
    c.PlantsPerHa = HeldInt(f, "plants per hectare", limits::PlantsPerHa);
    // Comes last in this group because it needs the plant density and the plant covers that were
    // just read.
    SetInitialCanopyCovers(c);
}

// Lines 46-59: canopy and timing in calendar days.
void ReadCanopyAndCalendarDayLines(rt::TextReader& f, rep_Crop& c) {
    c.CGC = HeldReal(f, "CGC", limits::CGC);
    // Self-thinning concerns forage crops, so other kinds may have any number here without being
    // refused.
    c.SelfThinningYears =
        HeldIntIf(c.CropKind == CropKindForage, f, "years of self-thinning", limits::SelfThinningYears);
    // Held only when the years above are given. A forage crop with -9 years has no decline to
    // shape, so a -9 here is accepted too.
    c.SelfThinningShape = HeldRealIf(c.CropKind == CropKindForage && c.SelfThinningYears != -9, f,
                                     "shape of self-thinning", limits::SelfThinningShape);
    SkipValueLine(f, "a line no longer used");
    c.CCx = HeldReal(f, "CCx", limits::CCx);
    c.CDC = HeldReal(f, "CDC", limits::CDC);
    // The days are read in calendar-day and degree-day mode alike. For a degree-day crop they are
    // what the file says, and TakeCropFile works them out again from the temperatures.
    c.DaysToEmergence = HeldInt(f, "days to emergence", limits::DaysToStage);
    c.DaysToMaxRootDepth = HeldInt(f, "days to maximum rooting depth", limits::DaysToStage);
    c.DaysToSenescenceStart = HeldInt(f, "days to senescence", limits::DaysToStage);
    c.DaysToMaturity = HeldInt(f, "days to maturity", limits::DaysToMaturity);
    // Senescence starts within the cycle.
    HeldRelation(f, c.DaysToMaturity, limits::DaysToMaturity, c.DaysToSenescenceStart, NAN);
    // A leafy crop has no flowering: its lines may hold the -9 of a value not given, which no formula takes.
    c.DaysToFloweringStart =
        HeldIntIf(!LeafyOrForage(c.CropKind), f, "days to flowering", limits::DaysToStage);
    c.FloweringDays = HeldIntIf(!LeafyOrForage(c.CropKind), f, "length of flowering", limits::DaysToStage);
    // Whatever the file held, a leafy or forage crop leaves here with 0 for both, so that a -9
    // does not enter a sum of days.
    if (LeafyOrForage(c.CropKind)) {
        c.DaysToFloweringStart = 0;
        c.FloweringDays = 0;
    }
    c.FloweringDeterminancy = HeldInt(f, "determinancy", limits::DeterminancySwitch) == 1;
    // The line is present for these kinds too, so it has to be passed even though its value is not
    // taken. The -9 makes the field the same for all such crops.
    if (LeafyOrForage(c.CropKind)) {
        SkipValueLine(f, "a line no longer used");
        c.PotentialFruitExcess = -9;
    } else {
        c.PotentialFruitExcess = HeldInt(f, "excess of potential fruits", limits::PotentialFruitExcess);
    }
}

// Lines 60-68: water productivity and harvest index.
void ReadProductivityLines(rt::TextReader& f, rep_Crop& c, long long version) {
    c.HIBuildUpDays = HeldInt(f, "days of HI build-up", limits::HIBuildUpDays);
    c.WPStar = HeldReal(f, "WP*", limits::WPStar);
    c.WPYieldFormation = HeldInt(f, "WP in yield formation", limits::WPYieldFormation);
    // Files before version 3.2 have no line for the sink strength, so 50 % is assumed and nothing
    // is read.
    if (version < 32)
        c.CO2SinkStrength = 50;
    else
        c.CO2SinkStrength = HeldInt(f, "sink strength", limits::CO2SinkStrength);
    // Read without limits first, because a -9 is acceptable in one case that depends on both
    // version and crop kind. In the other cases the limits are applied to the stored value
    // afterwards.
    c.HIo = ReadIntValue(f, "HIo");
    // A leafy crop of version 3.0 left its HIo out (-9): it takes the one of its time.
    if (version == 30 && LeafyOrForage(c.CropKind) && c.HIo == -9)
        c.HIo = 85;
    else
        HeldValue(f, c.HIo, limits::HIo);
    // Read for all crops but held for those with fruits, as is the allowable increase at the end
    // of this group. The two coefficients in between are held for each crop.
    c.HIIncreaseBeforeFlowering =
        HeldIntIf(WithFruits(c), f, "HI increase before flowering", limits::HIIncreaseBeforeFlowering);
    c.HIRestrictedGrowthCoeff =
        HeldReal(f, "HI coefficient of restricted growth", limits::HIRestrictedGrowthCoeff);
    c.HIStomatalClosureCoeff =
        HeldReal(f, "HI coefficient of stomatal closure", limits::HIStomatalClosureCoeff);
    c.HIAllowableIncrease = HeldIntIf(WithFruits(c), f, "allowable HI increase", limits::HIAllowableIncrease);
}

// Lines 69-77: timing in growing degree-days.
void ReadDegreeDayLines(rt::TextReader& f, rep_Crop& c) {
    c.GDDToEmergence = HeldInt(f, "degree-days to emergence", limits::GDDToStage);
    c.GDDToMaxRootDepth = HeldInt(f, "degree-days to maximum rooting depth", limits::GDDToStage);
    c.GDDToSenescenceStart = HeldInt(f, "degree-days to senescence", limits::GDDToStage);
    c.GDDToMaturity = HeldInt(f, "degree-days to maturity", limits::GDDToMaturity);
    c.GDDToFloweringStart = HeldInt(f, "degree-days to flowering", limits::GDDToStage);
    c.GDDFlowering = HeldInt(f, "degree-days of flowering", limits::GDDToStage);
    c.CGCPerGDD = HeldReal(f, "CGC per degree-day", limits::CGCPerGDD);
    c.CDCPerGDD = HeldReal(f, "CDC per degree-day", limits::CDCPerGDD);
    c.GDDHIBuildUp = HeldInt(f, "degree-days of HI build-up", limits::GDDToStage);
    // In degree-day mode a leafy or forage crop gets 0 for both flowering values, as it did for
    // the days. In calendar-day mode the degree-day values stay as read.
    if (!c.CalendarDaysMode && LeafyOrForage(c.CropKind)) {
        c.GDDToFloweringStart = 0;
        c.GDDFlowering = 0;
    }
}

// Lines 78-84: dry matter, first year of a perennial, assimilate transfer; a file before 6.2 has none of
// them.
void ReadDryMatterAndTransferLines(rt::TextReader& f, rep_Crop& c, long long version) {
    rep_AssimilateTransfer& t = c.AssimilateTransfer;
    // The seven values are filled from what is already known: the first year roots as deep as
    // later years and is sown only if the crop itself is sown. Dry matter is marked as not given,
    // and the transfer record is reset so that nothing remains from a crop read earlier into the
    // same record.
    if (version < 62) {
        c.FreshYieldDryMatter = -9;
        c.FirstYearZmin = c.Zmin;
        c.FirstYearSown = c.PlantingMethod == PlantingSown;
        t = rep_AssimilateTransfer{};
    } else {
        c.FreshYieldDryMatter = HeldInt(f, "dry matter of the fresh yield", limits::FreshYieldDryMatter);
        c.FirstYearZmin = HeldReal(f, "minimum rooting depth in the first year", limits::RootingDepth);
        // As the minimum depth of later years, no deeper than the maximum.
        HeldRelation(f, c.FirstYearZmin, limits::RootingDepth, NAN, c.Zmax);
        c.FirstYearSown = HeldInt(f, "planting in the first year", limits::FirstYearSownSwitch) == 1;
        // The three numbers that follow are read even when the transfer is off, since their lines
        // are there. Only the comparison with the cycle length is left out in that case.
        t.Considered = HeldInt(f, "transfer of assimilates", limits::AssimilateTransferSwitch) == 1;
        t.StorageDays = HeldInt(f, "days of assimilate storage", limits::AssimilateStorageDays);
        // The storage takes place within the cycle.
        if (t.Considered)
            HeldRelation(f, t.StorageDays, limits::AssimilateStorageDays, NAN, c.DaysToMaturity);
        t.StoredPercent = HeldInt(f, "assimilates transferred to the roots", limits::AssimilatePercent);
        t.MobilizedPercent = HeldInt(f, "assimilates moved to the canopy", limits::AssimilatePercent);
    }
}

} // namespace

namespace {

// Every line of a crop file, into the given crop, description and calendar: the whole reader, which both
// the loading of a crop and the reading of its header go through, so that the two never disagree on where
// a line is.
void ReadCropLines(rt::TextReader& f, rep_Crop& c, std::string& Description, rep_PerennialPeriod& Calendar) {
    // The version comes first because it decides which lines the later groups expect. The kind
    // follows for the same reason, so the order of these calls is fixed both by the file and by
    // what each group needs from the one before.
    const long long version = ReadHeadingLines(f, Description);
    ReadKindLines(f, c);
    ReadStressLines(f, c, version);
    ReadTemperatureAndSalinityLines(f, c, version);
    ReadRootAndSeedlingLines(f, c, version);
    ReadCanopyAndCalendarDayLines(f, c);
    ReadProductivityLines(f, c, version);
    ReadDegreeDayLines(f, c);
    ReadDryMatterAndTransferLines(f, c, version);
    // A regrowing degree-day crop's days are converted from these: one kept from the crop read before
    // would time the same file differently after each crop.
    DeriveRegrowthCoverTimesAsRead(c);

    // An annual crop has no growing period of its own: none of a perennial crop read before stays.
    Calendar = rep_PerennialPeriod{};
    // The calendar is expected after each forage crop and after no other kind. The record has just
    // been reset, so values the calendar reader leaves unset, such as the criterion of a fixed
    // date, are defaults.
    if (c.CropKind == CropKindForage) {
        SkipValueLine(f, "the empty line before the internal calendar");
        SkipValueLine(f, "the heading of the internal calendar");
        SkipValueLine(f, "the ruler of the internal calendar");
        ReadPerennialCalendar(f, Calendar);
    }
    // Has to be last: only now have all the lines the format knows been taken, so whatever is left
    // lies beyond it.
    HoldEndOfFormat(f);
}

} // namespace

void DeriveRegrowthCoverTimesAsRead(rep_Crop& c) {
    // The time a seedling would need to grow to the canopy that a plant in regrowth starts with.
    // With the daily growth coefficient the result is in days; with the one per degree-day,
    // further on, the same function gives degree-days. Both need the covers, the density and the
    // growth coefficients to be set already.
    c.DaysSeedlingToRegrowthCC = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGC, c.CCx,
                                                     c.RegrowthPlantCover, c.SeedlingCover);
    c.GDDSeedlingToRegrowthCC = c.CalendarDaysMode
                                    ? -9
                                    : DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGCPerGDD, c.CCx,
                                                          c.RegrowthPlantCover, c.SeedlingCover);
}

// Loads straight into the shared Crop, CropDescription and PerennialPeriod. A refusal halfway
// leaves them partly overwritten, so a caller that goes on after an error has to restore them. Use
// ReadCropRecord or ReadCropFileHeader to look at a file without touching the crop in use.
void ReadCropFile(const std::string& FileName) {
    // Declared before the reader so that it is in force while the file is opened and read, and it
    // lasts until the function ends.
    const rt::DigestedReads digested;
    rt::TextReader f(FileName);
    ReadCropLines(f, Crop, CropDescription, PerennialPeriod);
    f.Close();
    // The crop in use is this file's: a later change on disk is told from it.
    RememberFileRead("CRO", FileName);

    // Derived only after the whole file has been accepted, since the maximum rooting depth and the
    // cycle lengths both come from it.
    SetProfileRootLimit();
    SetCropCycleLengths();
}

// Reads the complete file into a local crop, so a file with an error far down is refused here as
// well and the crop in use does not change. The description and the calendar go directly into the
// header, which may therefore be half filled after a refusal.
void ReadCropFileHeader(const std::string& FullName, CropFileHeader& Header) {
    rt::TextReader f(FullName);
    rep_Crop c;
    ReadCropLines(f, c, Header.Description, Header.Calendar);
    f.Close();
    Header.CropKind = c.CropKind;
    Header.CycleInGDD = !c.CalendarDaysMode;
    Header.Tbase = c.Tbase;
    Header.Tupper = c.Tupper;
    // The unit follows CycleInGDD: days for a calendar-day crop and degree-days otherwise. The two
    // fields should be passed on together.
    Header.CycleLength = c.CalendarDaysMode ? c.DaysToMaturity : c.GDDToMaturity;
}

// Fills the caller's record and nothing shared: the root limit and the cycle lengths still belong
// to the crop in use. The description and the calendar are read because the lines have to be
// checked, and then dropped.
void ReadCropRecord(const std::string& FullName, rep_Crop& c) {
    rt::TextReader f(FullName);
    std::string description;
    rep_PerennialPeriod calendar;
    ReadCropLines(f, c, description, calendar);
    f.Close();
}

// Builds the crop directly in the shared Crop, so it replaces the crop in use as well as writing
// the file. A new field of rep_Crop needs a value here too, or it would keep that of the crop
// before.
void WriteDefaultCrop() {
    rep_Crop& c = Crop;
    CropDescription = LangText("a generic crop", "culture générique");
    c.CropKind = CropKindFruitGrain;
    c.PlantingMethod = PlantingSown;
    c.FirstYearSown = true;
    // The generic crop is timed in days, so it can be used without temperatures to turn
    // degree-days into stages.
    c.CalendarDaysMode = true;
    c.PAdjustedToETo = true;
    c.Tbase = 5.5;
    c.Tupper = 30.0;
    c.PExpansionUpper = 0.25;
    c.PExpansionLower = 0.60;
    c.PStomataUpper = 0.50;
    c.PSenescenceUpper = 0.85;
    // As a fruit crop the default is held to the limits of pollination and harvest index when its
    // file is read, so these fields need real values and not -9.
    c.PPollinationUpper = 0.90;
    c.ExpansionStressShape = 3.0;
    c.StomataStressShape = 3.0;
    c.SenescenceStressShape = 3.0;
    c.DormantEToSum = 50;
    c.AnaerobicPoint = 5;
    c.FertilityCalibrationStress = 50;
    c.FertilityShapeCGC = 2.16;
    c.FertilityShapeCCx = 0.79;
    c.FertilityShapeWP = 1.67;
    c.FertilityShapeDecline = 1.67;
    // Set by hand because the flag is otherwise derived only on reading; the four shapes above are
    // all below 24.9, so the reader would come to the same answer.
    c.FertilityResponseOn = true;
    c.ECeLower = 2;
    c.ECeUpper = 12;
    c.SalinityCCDistortion = 25;
    c.StomataECswResponse = 100;
    c.PollinationColdLimit = 8;
    c.PollinationHeatLimit = 40;
    c.TranspirationGDDMin = 11.1;
    c.KcTrx = 1.10;
    c.KcAgeingDecline = 0.150;
    c.Zmin = 0.30;
    c.Zmax = 1.00;
    c.FirstYearZmin = 0.30;
    c.RootExpansionShape = 15;
    // With these means x is 3 * 0.012 / 0.036 = 1, so the extraction is 4.5 * 0.048 / 4 = 0.054 at
    // the top and 0.5 * 0.012 / 1 = 0.006 at the bottom of the root zone.
    c.ExtractionTopQuarter = 0.048;
    c.ExtractionBottomQuarter = 0.012;
    RootExtractionTopBottom(c.ExtractionTop, c.ExtractionBottom, c.ExtractionTopQuarter,
                            c.ExtractionBottomQuarter);
    c.LateCanopyEvapEffect = 50;
    c.SeedlingCover = 6.5;
    c.RegrowthPlantCover = 6.5;
    // Density and both covers must be set before the initial canopy is worked out from them.
    c.PlantsPerHa = 185000;
    // 18.5 plants/m2 of 6.5 cm2 each: 0.012025.
    SetInitialCanopyCovers(c);
    c.CGC = 0.15;
    c.CCx = 0.80;
    c.CDC = 0.1275;
    // An annual crop does not thin itself over the years, so both values carry the -9 that the
    // writer explains as not applicable.
    c.SelfThinningYears = -9;
    c.SelfThinningShape = -9.0;
    c.DaysToEmergence = 5;
    c.DaysToMaxRootDepth = 100;
    // Senescence at day 110 lies within the cycle of 125 days, as the reader demands. The harvest
    // index builds up over 50 days from flowering at day 70 and is complete at day 120, before
    // maturity.
    c.DaysToSenescenceStart = 110;
    c.DaysToMaturity = 125;
    c.DaysToFloweringStart = 70;
    c.FloweringDays = 10;
    c.HIBuildUpDays = 50;
    c.FloweringDeterminancy = true;
    c.PotentialFruitExcess = 50;
    c.WPStar = 17.0;
    c.WPYieldFormation = 100;
    c.CO2SinkStrength = 100;
    c.HIo = 50;
    c.HIIncreaseBeforeFlowering = 5;
    c.HIRestrictedGrowthCoeff = 10.0;
    c.HIStomatalClosureCoeff = 8.0;
    c.HIAllowableIncrease = 15;
    c.FreshYieldDryMatter = 25;
    // The degree-day fields are not assigned in this function, so without this step those of the
    // crop used before would be written into the default file.
    ClearDegreeDayValues(c);
    c.AssimilateTransfer = rep_AssimilateTransfer{};
    // The one-argument form is used because Crop is now the crop in use: it takes the description
    // set above and refreshes the root limit and the cycle lengths.
    WriteCropFile(SimulPath + "DEFAULT.CRO");
}
