// The class words and scales of the crop characteristics displays: each classifier at the edges of its
// bands, in English and in French.
#include "crop_annual/CropDisplayTexts.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace crop_display;

namespace {

// One row of a word table: the value given to a classifier and the exact text expected in each
// language. Leading and trailing spaces count, because the displays join these words to other text
// or centre them with padding.
struct Word {
    double Value;
    const char* En;
    const char* Fr;
};

// Runs every row twice, with the global Language at 0 for English and 1 for French. EXPECT_EQ does
// not leave the function on a mismatch, so Language is back at 0 afterwards even when rows fail,
// and the next test starts in English.
void ExpectWords(const char* what, const std::function<std::string(double)>& classify,
                 const std::vector<Word>& table) {
    for (const Word& w : table) {
        SCOPED_TRACE(std::string(what) + " " + std::to_string(w.Value));
        Language = 0;
        EXPECT_EQ(classify(w.Value), w.En);
        Language = 1;
        EXPECT_EQ(classify(w.Value), w.Fr);
    }
    Language = 0;
}

// Pairs of close values pin down on which side of a limit a class starts: a CCo of 0.71 is already
// very high while 0.7099 is only high. CCo is given as a fraction and CCx as a percentage, so the
// two tables cannot share values.
TEST(CropDisplayClassWords, CanopyAndRootingClassesAtTheirLimits) {
    ExpectWords("CCo", InitialCanopyClass,
                {{0.71, "very high cover ", "couverture très élevée "},
                 {0.7099, "high canopy cover ", "couverture élevée "},
                 {0.51, "high canopy cover ", "couverture élevée "},
                 {0.31, "good canopy cover ", "bonne couverture "},
                 {0.13, "small canopy cover ", "petite couverture "},
                 {0.1299, "very small cover ", "très petite couverture "}});
    ExpectWords("CCx", MaximumCanopyClass,
                {{99.0, "(entirely covered)", "(entièrement couvert)"},
                 {98.99, "(almost entirely covered)", "(presque entièrement couvert)"},
                 {79.99, "(well covered)", "(bien couvert)"},
                 {64.99, "(fairly covered)", "(assez couvert)"},
                 {64.98, "(very thinly covered)", "(très finement recouvert)"}});
    // The upper limits are a hair above round numbers: 0.04 is still very slow and 0.040001 is
    // slow, and likewise 0.160001 is only fast, not very fast.
    ExpectWords("CGC", CanopyGrowthClass,
                {{0.17, "very fast expansion ", "expansion très rapide "},
                 {0.160001, "fast expansion ", "expansion rapide "},
                 {0.080001, "moderate expansion ", "expansion modérée "},
                 {0.040001, "slow expansion ", "expansion lente "},
                 {0.04, "very slow expansion ", "expansion très lente "}});
    // The scale runs the other way from the growth rate: fewer days mean a faster decline, so 12
    // days is very fast and 32 very slow. The lambda turns the table's double back into the int
    // the classifier takes, which loses nothing for whole numbers.
    ExpectWords("CDC days", [](double d) { return CanopyDeclineClass(static_cast<int>(d)); },
                {{12, "(very fast decline) ", "(déclin très rapide) "},
                 {13, "(fast decline) ", "(déclin rapide) "},
                 {24, "(moderate decline) ", "(déclin modéré) "},
                 {31, "(slow decline) ", "(déclin lent) "},
                 {32, "(very slow decline) ", "(déclin très lent) "}});
    ExpectWords("Zmax", RootingDepthClass,
                {{2.20, "(very deep rooted crops)", "(enracinement très profond)"},
                 {2.19, "(deep rooted crops)", "(enracinement profond)"},
                 {1.40, "(medium - deep rooted)", "(enracinement moyen/profond)"},
                 {1.00, "(medium rooted crops)", "(enracinement moyen)"},
                 {0.60, "(shallow - medium rooted)", "(enracinement peu profond/moyen)"},
                 {0.59, "(shallow rooted crops)", "(enracinement peu profond)"}});
    ExpectWords("excess fruits", [](double e) { return FruitExcessClass(static_cast<int>(e)); },
                {{24, "very small", "très petit"},
                 {25, " small ", " petit "},
                 {75, " medium ", " moyen "},
                 {150, " large ", " grand "},
                 {250, "very large", "très grand"}});
}

TEST(CropDisplayClassWords, WaterStressSensitivityKeepsTheLastBandThatHolds) {
    struct Case {
        StressCurve Curve;
        double P;
        int Class;
    };
    const Case cases[] = {
        {StressCurve::Stomata, 0.29, 0},     {StressCurve::Stomata, 0.295, -1},
        {StressCurve::Stomata, 0.30, 1},     {StressCurve::Stomata, 0.7299, 5},
        {StressCurve::Expansion, 0.0, 0},    {StressCurve::Expansion, 0.01, -1},
        {StressCurve::Expansion, 0.02, 1},   {StressCurve::Expansion, 0.325, 5},
        {StressCurve::Senescence, 0.0, 0},   {StressCurve::Senescence, 0.3, -1},
        {StressCurve::Senescence, 0.6, 3},   {StressCurve::Pollination, 0.7, -1},
        {StressCurve::Pollination, 0.75, 0}, {StressCurve::Pollination, 0.91, 4},
        {StressCurve::Pollination, 0.94, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaterStressSensitivity(c.Curve, c.P), c.Class) << static_cast<int>(c.Curve) << " " << c.P;
    // Both text functions take the class number, not p. Class 0 is the sensitive end and class 5
    // the tolerant end, so the pollination effect reads very strong at 0 and minimal at 5.
    ExpectWords("sensitivity", [](double c) { return WaterStressSensitivityText(static_cast<int>(c)); },
                {{0, "extremely sensitive to water stress", "extrêmement sensible au stress hydrique"},
                 {3, "moderately tolerant to water stress", "modérément tolérant au stress hydrique"},
                 {5, "extremely tolerant to water stress", "extrêmement tolérant au stress hydrique"}});
    ExpectWords("pollination", [](double c) { return PollinationStrengthText(static_cast<int>(c)); },
                {{0, "........ very strong ........", "......... très fort ........."},
                 {5, "........ minimal ........", "........ minimal ........"}});
}

TEST(CropDisplayClassWords, AerationHarvestIndexAndTemperatureWords) {
    // A higher number means more sensitive here, and 0 is a class of its own: one step, from 1 to
    // 0, changes very tolerant into not stressed at all.
    ExpectWords("aeration", [](double n) { return AerationClass(static_cast<int>(n)); },
                {{13, "very sensitive to water logging", "très sensible au sol saturé"},
                 {7, "sensitive to water logging", "sensible au sol saturé"},
                 {4, "moderately tolerant to water logging", "modérément tolérant au sol saturé"},
                 {1, "very tolerant to water logging", "très tolérant au sol saturé"},
                 {0, "not stressed when water logged", "pas stressé lorsque le sol est saturé"}});
    ExpectWords("HI increase", [](double n) { return HIIncreaseClass(static_cast<int>(n)); },
                {{14, " very strong", " très fort"},
                 {10, " strong", " fort"},
                 {9, " moderate", " modéré"},
                 {1, " small", " petit"},
                 {0, " none", " aucun"}});
    // Larger coefficients mean weaker effects; -9 means none.
    const std::pair<double, int> leaf[] = {{-9, 0}, {3, 1}, {1.5, 2}, {0.75, 3}, {0.74, 4}};
    // The -9 has to be recognised before the size is compared. As a plain number it is below 0.75
    // and would land in class 4, the strongest effect, instead of class 0.
    for (auto [a, cls] : leaf)
        EXPECT_EQ(HILeafExpansionClass(a), cls) << a;
    // A coefficient of exactly 7 already belongs to class 2; class 1 needs a larger value, such as
    // 7.1.
    const std::pair<double, int> stomata[] = {{-9, 0}, {7.1, 1}, {7, 2}, {4, 3}, {1.5, 4}};
    for (auto [b, cls] : stomata)
        EXPECT_EQ(HIStomatalClass(b), cls) << b;
    // The flag only changes the frame: with true, the dots after the word are one fewer, 11
    // instead of 12.
    Language = 1;
    EXPECT_EQ(HIEffectFramed(0, false), "........... non ............");
    EXPECT_EQ(HIEffectFramed(0, true), "........... non ...........");
    Language = 0;
    // Zero also gets a plus sign, while a negative number keeps its own minus sign and gets
    // nothing added.
    EXPECT_EQ(SignedDegrees(8), "+8");
    EXPECT_EQ(SignedDegrees(0), "+0");
    EXPECT_EQ(SignedDegrees(-2), "-2");
}

TEST(CropDisplayClassWords, SalinityAndSelfThinningWords) {
    // Whole ECe values open the next class, as 0.9 and 1 show: the first is extremely sensitive,
    // the second only sensitive.
    ExpectWords(
        "ECe", SalinityToleranceClass,
        {{0.9, "extremely sensitive to salinity stress", "extrêmement sensible au stress de la salinité"},
         {1, "sensitive to salinity stress", "sensible au stress de la salinité"},
         {2, "moderately sensitive to salinity stress", "modérément sensible au stress de la salinité"},
         {5, "moderately tolerant to salinity stress", "modérément tolérant au stress de la salinité"},
         {7, "tolerant to salinity stress", "tolérant au stress de la salinité"},
         {8, "extremely tolerant to salinity stress", "extrêmement tolérant au stress de la salinité"}});
    // These texts carry the number as well as the word, so a wrong rounding or a lost value fails
    // the test even when the class is right. The limits sit just above round values: 35 is
    // moderate and 36 intermediate.
    ExpectWords("distortion", [](double d) { return CanopyDistortionClass(static_cast<int>(d)); },
                {{0, " none  (0 %)", " non  (0 %)"},
                 {35, " moderate  (35 %)", " modéré  (35 %)"},
                 {36, " intermediate  (36 %)", " intermédiaire  (36 %)"},
                 {61, " strong  (61 %)", " fort  (61 %)"},
                 {91, " very strong  (91 %)", " très fort  (91 %)"}});
    ExpectWords("ECsw", [](double r) { return StomatalECswClass(static_cast<int>(r)); },
                {{80, " poor  (80 %)", " faible  (80 %)"},
                 {81, " moderate  (81 %)", " modéré  (81 %)"},
                 {111, " strong  (111 %)", " fort  (111 %)"},
                 {131, " very strong  (131 %)", " très fort  (131 %)"}});
    // The rows are not in order of size, and need not be, since each value is classified on its
    // own: 0.2 is sharp, 0.5 medium and 0.7 gradual.
    ExpectWords(
        "self-thinning shape", SelfThinningShapeClass,
        {{0.7, " gradual ", " graduelle "}, {0.2, " sharp ", " pointue "}, {0.5, " medium ", " moyenne "}});
}

TEST(CropDisplayScales, AxesListsAndLevels) {
    // A value that exactly fills the last step needs no further one: 1.00 takes 5 steps and 1.01
    // takes 6, just as 40 takes 2 and 41 takes 3 on the harvest index axis.
    EXPECT_EQ(DepthAxisSteps(1.00), 5);
    EXPECT_EQ(DepthAxisSteps(1.01), 6);
    EXPECT_EQ(HarvestIndexAxisSteps(40), 2);
    EXPECT_EQ(HarvestIndexAxisSteps(41), 3);
    // The top has a floor of 25, which a value of 12 still gets, and it stays above the value: 25
    // itself moves the top to 30, and 31 moves it to 35.
    EXPECT_EQ(SalinityScaleTop(12), 25);
    EXPECT_EQ(SalinityScaleTop(25), 30);
    EXPECT_EQ(SalinityScaleTop(31), 35);
    EXPECT_TRUE(SalinityStressConsideredFor(2, 12));
    // Salinity counts only with two known thresholds in rising order. Equal thresholds, a -9 on
    // either side and a lower limit above the upper one are all refused.
    for (auto [lo, hi] : {std::pair{5, 5}, {-9, 12}, {2, -9}, {8, 4}})
        EXPECT_FALSE(SalinityStressConsideredFor(lo, hi)) << lo << " " << hi;
    // Item 4 returns the level passed in, here 35, while item 3 gives its own 60 and ignores that
    // level.
    EXPECT_EQ(FertilityLevelOfItem(3, 35), 60);
    EXPECT_EQ(FertilityLevelOfItem(4, 35), 35);
    // The two functions number the list differently and are not interchangeable: 5 years give item
    // 0 here but item 1 from SeasonsItemToShow, and 8 years give 1 and 2. Long records stop at
    // item 24, so 150 years select the same item as 101.
    EXPECT_EQ(SeasonsItemForYears(5), 0);
    EXPECT_EQ(SeasonsItemForYears(6), 1);
    EXPECT_EQ(SeasonsItemForYears(8), 1);
    EXPECT_EQ(SeasonsItemForYears(101), 24);
    EXPECT_EQ(SeasonsItemForYears(150), 24);
    EXPECT_EQ(SeasonsItemToShow(5), 1);
    EXPECT_EQ(SeasonsItemToShow(7), 1);
    EXPECT_EQ(SeasonsItemToShow(8), 2);
    EXPECT_EQ(SeasonsItemToShow(4), 0);
    EXPECT_EQ(PlantsPerHectareText(40000), "       40 000");
    rep_Crop c;
    // A shape of 25 stands for no response. The crop counts as unresponsive only while all four
    // shapes are 25; lowering a single one to 24.9 is enough to change the answer.
    c.FertilityShapeCGC = c.FertilityShapeCCx = c.FertilityShapeWP = c.FertilityShapeDecline = 25.0;
    EXPECT_FALSE(FertilityResponseConsidered(c));
    c.FertilityShapeWP = 24.9;
    EXPECT_TRUE(FertilityResponseConsidered(c));
}

TEST(CropDisplayCalendar, CycleOnTheOneYearBar) {
    // From 1 November for 150 days on a bar starting in March: the cycle wraps and ends on 30 March.
    CalendarBarParts p = CalendarBar(2, DateToDayNumber(1, 11, 2001), 150);
    EXPECT_TRUE(p.Wraps);
    EXPECT_FALSE(p.Extra);
    // The expected positions use 1901 although the cycle starts in 2001, because the bar shows
    // days of a year without regard to which year it is. Start is 245 days after 1 March, the
    // first part takes the remaining 120 days up to 365, and the second part the other 30, which
    // adds up to the 150 days of the cycle.
    EXPECT_EQ(p.Start, DateToDayNumber(1, 11, 1901) - DateToDayNumber(1, 3, 1901));
    EXPECT_EQ(p.Start + p.Length1, 365);
    EXPECT_EQ(p.Length2, DateToDayNumber(30, 3, 1901) - DateToDayNumber(1, 3, 1901) + 1);
    p = CalendarBar(0, DateToDayNumber(1, 5, 1992), 120);
    EXPECT_FALSE(p.Wraps);
    EXPECT_EQ(p.Length1, 120);
    // 800 days are more than two turns of the bar, which Extra reports; the second part must still
    // fit on a bar of 365 days.
    p = CalendarBar(0, DateToDayNumber(1, 6, 1901), 800);
    EXPECT_TRUE(p.Extra);
    EXPECT_LE(p.Length2, 365);
}

TEST(CropDisplayTemperatures, TheDegreeDaysOfADefaultDayOrThatNoneCanBeReached) {
    struct Case {
        int language;
        double gdd;
        const char* caption;
    };
    // 12.04 is shown with one decimal as 12.0, in both languages. Zero degree-days replaces the
    // number by a sentence.
    const Case cases[] = {{0, 12.04, "12.0 °C day"},
                          {1, 12.04, "12.0 °C jour"},
                          {0, 0.0, "no degree-days can be reached"},
                          {1, 0.0, "aucun degré-jour ne peut être atteint"}};
    for (const Case& c : cases) {
        Language = c.language;
        EXPECT_EQ(DefaultDayGDDCaption(c.gdd), c.caption);
    }
    Language = 0;
}

TEST(CropDisplayTemperatures, CompleteYearsOfARecord) {
    rep_clim r;
    r.PeriodStartYear = 2001;
    // Starting on 15 March leaves 2001 incomplete, so the count covers 2002 to 2005, which are 4
    // years. 2005 counts because the record runs to its last day.
    r.PeriodStartDayNumber = DateToDayNumber(15, 3, 2001);
    r.PeriodEndDayNumber = DateToDayNumber(31, 12, 2005);
    int count, first;
    CompleteYearsOfRecord(r, count, first);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(first, 2002);
    // Only the start year changes here, while the day numbers still span 2001 to 2005. The year
    // field alone therefore makes the result 0 years, with -9 as the first year.
    r.PeriodStartYear = 1901;
    CompleteYearsOfRecord(r, count, first);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(first, -9);
}

TEST(CropDisplayMarks, BarsAndMarksOnTheirScales) {
    struct Case {
        const char* What;
        int Got, Want;
    };
    // Stage bars round the plain share: 10 / 100 x 417 = 41.7 gives 42. Marks add one pixel after
    // rounding: 50 of 100 days is 208.5, rounded to the even 208, plus 1 gives 209. Flowering of
    // 10 days within 40 is 80.75, so 81 plus 1 gives 82. The caps differ: a period mark stops at
    // the full 417, whereas a flowering share may reach 324 on 323 pixels.
    const Case cases[] = {
        // Stage bars on 417 pixels: a stage at or beyond maturity (or a cycle of no days) fills the bar.
        {"emergence of 10 in 100 days", StageBarWidth(10, 100, 417), 42},
        {"stage at maturity", StageBarWidth(100, 100, 417), 417},
        {"stage beyond maturity", StageBarWidth(120, 100, 417), 417},
        {"cycle of no days", StageBarWidth(5, 0, 417), 417},
        // Marks are one pixel wider than their span and stay on the scale.
        {"Zmax after 50 of 100 days (half to even)", PeriodMarkWidth(50, 100, 417), 209},
        {"a mark of no days still shows", PeriodMarkWidth(0, 100, 417), 1},
        {"a mark at maturity", PeriodMarkWidth(100, 100, 417), 417},
        {"no cycle, no mark", PeriodMarkWidth(10, 0, 417), 0},
        // Yield formation from day 60 to 100 on 323 pixels.
        {"flowering of 10 days", FloweringShareWidth(10, 100, 60, 323), 82},
        {"flowering longer than yield formation", FloweringShareWidth(50, 100, 60, 323), 324},
        {"no flowering", FloweringShareWidth(0, 100, 60, 323), 0},
        {"harvest at flowering", FloweringShareWidth(10, 60, 60, 323), 0},
        {"build-up of 20 days", BuildUpShareWidth(20, 100, 60, 323), 163},
        {"build-up beyond maturity", BuildUpShareWidth(45, 100, 60, 323), 1},
        {"build-up of no days", BuildUpShareWidth(0, 100, 60, 323), 1},
        // ECe 10 and 20 dS/m on a scale to 25 over 320 pixels; a scale without top puts nothing apart.
        {"ECe 10 of 25", AxisPixel(10, 25, 320), 128},
        {"ECe 20 of 25", AxisPixel(20, 25, 320), 256},
        {"369.41 ppm on 300..550", AxisPixel(69.41, 250, 430), 119},
        {"no top", AxisPixel(5, 0, 320), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.What;
}

TEST(CropDisplayMarks, CropCycleOnAPeriodAndItsMonths) {
    // Both outputs start at -1, a value no correct result has, so an output left unwritten would
    // be noticed.
    int offset = -1, width = -1;
    // A cycle of 101 days from day 100 of a period of 401 days (0..400) on 800 pixels.
    ASSERT_TRUE(CycleOnPeriod(100, 101, 0, 400, 800, offset, width));
    // The scale divides by the 400 days between the first and last day, not by the 401 days
    // counted: 100 / 400 x 800 = 200. The cycle of 101 days likewise spans 100 steps, 200 pixels,
    // plus one for the mark itself.
    EXPECT_EQ(offset, 200);
    EXPECT_EQ(width, 201);
    // A period of a single day has no room for a cycle.
    EXPECT_FALSE(CycleOnPeriod(100, 101, 50, 50, 800, offset, width));
    // The refused call must also clear the width, which still held 201 from the call before.
    EXPECT_EQ(width, 0);

    // Turns the twelve flags into one letter per month, January first, so that a mismatch can be
    // read at a glance.
    auto months = [](int d1, int m1, int y1, int d2, int m2, int y2) {
        const std::array<bool, 12> t =
            MonthsOfCycle(DateToDayNumber(d1, m1, y1), DateToDayNumber(d2, m2, y2));
        std::string s;
        for (bool b : t)
            s += b ? 'x' : '.';
        return s;
    };
    EXPECT_EQ(months(15, 4, 1992, 31, 8, 1992), "...xxxxx....");
    EXPECT_EQ(months(31, 1, 1992, 1, 2, 1992), "xx..........") << "a month touched on its first day counts";
    EXPECT_EQ(months(1, 11, 2001, 30, 3, 2002), "xxx.......xx") << "across the new year";
    // A cycle of two years touches every month, although it starts and ends in the same one.
    EXPECT_EQ(months(1, 6, 1901, 1, 6, 1903), "xxxxxxxxxxxx");
}

TEST(CropDisplayMarks, LagPhaseEndsWhereTheModelTurnsTheBuildUpLinear) {
    // The test changes the crop kind in the global Crop, so a copy is kept and put back after the
    // checks.
    const rep_Crop saved = Crop;
    Crop.CropKind = CropKindFruitGrain;
    // Build-ups of HIo % over B days, drawn on a chart of 640 pixels spanning 80 days.
    struct Case {
        int HIo, B;
    };
    for (const Case& c : std::vector<Case>{{48, 40}, {25, 12}, {60, 75}, {30, 20}}) {
        SCOPED_TRACE(std::to_string(c.HIo) + " % in " + std::to_string(c.B) + " days");
        // The cast keeps the fraction: 25 / 12 as integers would give 2 instead of 2.083 and
        // describe another build-up.
        const double dHI = static_cast<double>(c.HIo) / c.B;
        int first = 0, HIfinal = c.HIo, percent = 0;
        // Finds the end of the lag phase independently of the display code, by asking the model
        // day by day until percent first reaches 100. A result of 0 means that never happened,
        // which the assertion below catches before the pixels are compared.
        for (int d = 1; d <= c.B && first == 0; ++d) {
            HIBuildUpOnDay(d, 0, 0, c.HIo, HIfinal, percent, PlantingSown, 0, 1.0, 1.0, dHI);
            if (percent >= 100) first = d;
        }
        ASSERT_GT(first, 0);
        const int lag = HILagPhasePixels(c.HIo, dHI, 80, 640);
        // The chart has 640 / 80 = 8 pixels a day, so a build-up of 40 days ends at 320 and its
        // lag must end before that.
        EXPECT_EQ(lag, static_cast<int>(std::lround(first * 640.0 / 80)));
        EXPECT_LT(lag, static_cast<int>(std::lround(c.B * 640.0 / 80)))
            << "the lag is not the whole build-up";
    }
    // No gradual build-up, or no days to draw it on: no lag phase.
    EXPECT_EQ(HILagPhasePixels(48, 0.0, 80, 600), 0);
    EXPECT_EQ(HILagPhasePixels(48, 100.0, 80, 600), 0);
    EXPECT_EQ(HILagPhasePixels(48, 1.2, 0, 600), 0);
    // A lag longer than the chart stops at its edge.
    EXPECT_EQ(HILagPhasePixels(60, 0.8, 10, 600), 600);
    Crop = saved;
}

} // namespace
