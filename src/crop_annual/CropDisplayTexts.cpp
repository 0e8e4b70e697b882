/*
 * Turns crop parameters into what the crop screens show: class words in the current language, axis
 * tops, list items and pixel sizes of calendar and stage bars. The functions keep no state and
 * draw nothing; callers get text, an index or a size. Some work in pairs, one giving a class index
 * and another its words, and several pairs of word lists share their bounds and must change
 * together. The pixel functions guard against empty lengths and go through one rounding helper,
 * except the lag phase, which rounds by itself.
 */
#include "crop_annual/CropDisplayTexts.h"

#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace crop_display {

namespace {
std::string L(const char* en, const char* fr) {
    return LangText(en, fr);
}
} // namespace

// The bounds match CanopyCoverClassIndex, as those of the next three functions match
// MaxCanopyClassIndex, CGCClassIndex and CDCClassIndex. Change both sides together, or a combo box
// and its text will name different classes.
std::string InitialCanopyClass(double CCoPercent) {
    if (CCoPercent >= 0.71) return L("very high cover ", "couverture très élevée ");
    if (CCoPercent >= 0.51) return L("high canopy cover ", "couverture élevée ");
    if (CCoPercent >= 0.31) return L("good canopy cover ", "bonne couverture ");
    if (CCoPercent >= 0.13) return L("small canopy cover ", "petite couverture ");
    return L("very small cover ", "très petite couverture ");
}

std::string MaximumCanopyClass(double CCxPercent) {
    if (CCxPercent > 98.99) return L("(entirely covered)", "(entièrement couvert)");
    if (CCxPercent >= 89.99) return L("(almost entirely covered)", "(presque entièrement couvert)");
    if (CCxPercent >= 79.99) return L("(well covered)", "(bien couvert)");
    if (CCxPercent >= 64.99) return L("(fairly covered)", "(assez couvert)");
    return L("(very thinly covered)", "(très finement recouvert)");
}

std::string CanopyGrowthClass(double CGCPerDay) {
    if (CGCPerDay > 0.160001) return L("very fast expansion ", "expansion très rapide ");
    if (CGCPerDay >= 0.120001) return L("fast expansion ", "expansion rapide ");
    if (CGCPerDay >= 0.080001) return L("moderate expansion ", "expansion modérée ");
    if (CGCPerDay >= 0.040001) return L("slow expansion ", "expansion lente ");
    return L("very slow expansion ", "expansion très lente ");
}

std::string CanopyDeclineClass(int Days) {
    if (Days <= 12) return L("(very fast decline) ", "(déclin très rapide) ");
    if (Days <= 17) return L("(fast decline) ", "(déclin rapide) ");
    if (Days <= 24) return L("(moderate decline) ", "(déclin modéré) ");
    if (Days <= 31) return L("(slow decline) ", "(déclin lent) ");
    return L("(very slow decline) ", "(déclin très lent) ");
}

std::string RootingDepthClass(double Zmax) {
    // Comparing whole centimetres keeps a depth stored as 1.3999999 m in the class that starts at
    // 140 cm.
    const long long cm = rt::Round(100.0 * Zmax);
    if (cm >= 220) return L("(very deep rooted crops)", "(enracinement très profond)");
    if (cm >= 180) return L("(deep rooted crops)", "(enracinement profond)");
    if (cm >= 140) return L("(medium - deep rooted)", "(enracinement moyen/profond)");
    if (cm >= 100) return L("(medium rooted crops)", "(enracinement moyen)");
    if (cm >= 60) return L("(shallow - medium rooted)", "(enracinement peu profond/moyen)");
    return L("(shallow rooted crops)", "(enracinement peu profond)");
}

std::string FruitExcessClass(int Excess) {
    if (Excess < 25) return L("very small", "très petit");
    if (Excess < 75) return L(" small ", " petit ");
    if (Excess < 150) return L(" medium ", " moyen ");
    if (Excess < 250) return L(" large ", " grand ");
    return L("very large", "très grand");
}

std::string PlantsPerHectareText(int Plants) {
    const std::string s = rt::FormatInt(Plants, 10);
    if (s.size() != 10) return s;
    // Only a text of exactly ten characters can be cut into groups of 1, 3, 3 and 3: 2147483647
    // becomes 2 147 483 647. Other lengths are returned as they are.
    return s.substr(0, 1) + " " + s.substr(1, 3) + " " + s.substr(4, 3) + " " + s.substr(7, 3);
}

int DepthAxisSteps(double Zmax) {
    int n = 1;
    // Finds the fewest steps of 20 cm that reach Zmax, at least one: 2.2 m gives 11. The small
    // margin stops rounding noise in 100 x Zmax from adding a twelfth.
    while (20.0 * n < 100.0 * Zmax - 1e-9)
        ++n;
    return n;
}

int HarvestIndexAxisSteps(int HIo) {
    int n = 1;
    // Steps of 20 %: an HIo of 50 gives 3, an axis up to 60, and 60 itself still gives 3.
    while (20 * n < HIo)
        ++n;
    return n;
}

// Gives the highest band, 0 to 5, whose bound p reaches, or -1 when none holds. For the stomata,
// 0.50 passes 0.2999 and 0.4999 but not 0.5999, so the result is 2. The bounds must stay in
// ascending order, because the last band that holds wins.
int WaterStressSensitivity(StressCurve curve, double p) {
    // Each band that holds overwrites the one before, as the class words are written one after another.
    int cls = -1;
    for (int band = 0; band < 6; ++band) {
        bool holds = false;
        switch (curve) {
        case StressCurve::Stomata: {
            const double t[6] = {0.29, 0.2999, 0.4999, 0.5999, 0.6799, 0.7299};
            // Band 0 holds at or below its bound and the others at or above theirs. A p of 0.295
            // lies between the first two bounds and leaves -1.
            holds = band == 0 ? p <= t[0] : p >= t[band];
            break;
        }
        case StressCurve::Expansion: {
            const double t[6] = {0.0, 0.02, 0.15, 0.225, 0.275, 0.325};
            holds = band == 0 ? p <= t[0] : p >= t[band];
            break;
        }
        case StressCurve::Senescence: {
            const double t[6] = {0.0, 0.4, 0.5, 0.6, 0.7, 0.76};
            holds = band == 0 ? p <= t[0] : p >= t[band];
            break;
        }
        case StressCurve::Pollination: {
            const double t[6] = {0.75, 0.78, 0.83, 0.87, 0.91, 0.94};
            // For pollination all six bands are lower bounds, so a p below 0.75 gives -1.
            holds = p >= t[band];
            break;
        }
        }
        if (holds) cls = band;
    }
    return cls;
}

// The -1 of WaterStressSensitivity falls to the default and shows no text.
std::string WaterStressSensitivityText(int sensitivity) {
    switch (sensitivity) {
    case 0:
        return L("extremely sensitive to water stress", "extrêmement sensible au stress hydrique");
    case 1:
        return L("sensitive to water stress", "sensible au stress hydrique");
    case 2:
        return L("moderately sensitive to water stress", "modérément sensible au stress hydrique");
    case 3:
        return L("moderately tolerant to water stress", "modérément tolérant au stress hydrique");
    case 4:
        return L("tolerant to water stress", "tolérant au stress hydrique");
    case 5:
        return L("extremely tolerant to water stress", "extrêmement tolérant au stress hydrique");
    default:
        return "";
    }
}

// The same index as for the sensitivity words, read as the strength of the effect: a low band
// means a strong effect, so the words run from very strong down to minimal.
std::string PollinationStrengthText(int sensitivity) {
    switch (sensitivity) {
    case 0:
        return L("........ very strong ........", "......... très fort .........");
    case 1:
        return L("........ strong ........", "......... fort .........");
    case 2:
        return L("........ moderate strong ........", "......... modéré fort .........");
    case 3:
        return L("........ moderate ........", "......... modére .........");
    case 4:
        return L("........ small ........", "........ petit ........");
    case 5:
        return "........ minimal ........";
    default:
        return "";
    }
}

std::string AerationClass(int N) {
    if (N >= 13) return L("very sensitive to water logging", "très sensible au sol saturé");
    if (N >= 7) return L("sensitive to water logging", "sensible au sol saturé");
    if (N >= 4) return L("moderately tolerant to water logging", "modérément tolérant au sol saturé");
    if (N >= 1) return L("very tolerant to water logging", "très tolérant au sol saturé");
    return L("not stressed when water logged", "pas stressé lorsque le sol est saturé");
}

std::string HIIncreaseClass(int Increase) {
    if (Increase >= 14) return L(" very strong", " très fort");
    if (Increase >= 10) return L(" strong", " fort");
    if (Increase >= 6) return L(" moderate", " modéré");
    if (Increase >= 1) return L(" small", " petit");
    return L(" none", " aucun");
}

// Same bounds as HIIncreaseClass, with the words framed by dots; keep the two in step. Values
// below 1, -9 included, read as none.
std::string HIIncreaseFramed(int Increase) {
    if (Increase >= 14)
        return L("........... very strong ...........", "............ très fort ............");
    if (Increase >= 10) return L("........... strong ...........", "............ fort ............");
    if (Increase >= 6) return L("........... moderate ...........", "............ modéré ............");
    if (Increase >= 1) return L("........... small ...........", "........... petit ...........");
    return L("........... none ...........", ".......... aucun ...........");
}

int HILeafExpansionClass(double a) {
    // The -9 has to be caught first, since it would otherwise fall through every bound to class 4,
    // the strongest. A smaller coefficient means a stronger effect: 10 gives class 1 and 0.5 gives
    // class 4.
    if (rt::Round(a) == -9) return 0;
    if (a >= 3) return 1;
    if (a >= 1.5) return 2;
    if (a >= 0.75) return 3;
    return 4;
}

// Runs the same way as HILeafExpansionClass, but a value on a bound goes to the stronger class: 7
// gives 2, not 1.
int HIStomatalClass(double b) {
    if (rt::Round(b) == -9) return 0;
    if (b > 7) return 1;
    if (b > 4) return 2;
    if (b > 1.5) return 3;
    return 4;
}

std::string HIEffectWord(int cls) {
    switch (cls) {
    case 0:
        return L(" none", " non");
    case 1:
        return L(" small", " petit");
    case 2:
        return L(" moderate", " modéré");
    case 3:
        return L(" strong", " fort");
    default:
        return L(" very strong", " très fort");
    }
}

// The stomatal flag changes only the number of dots after the French word for none.
std::string HIEffectFramed(int cls, bool stomatal) {
    switch (cls) {
    case 0:
        return L("........... none ...........",
                 stomatal ? "........... non ..........." : "........... non ............");
    case 1:
        return L("........... small ...........", "........... petit ...........");
    case 2:
        return L("........... moderate ...........", "............ modéré ............");
    case 3:
        return L("........... strong ...........", "............ fort ............");
    default:
        return L("........... very strong ...........", "............ très fort ............");
    }
}

std::string SignedDegrees(int T) {
    // Zero is shown as +0; a negative number brings its own sign.
    return (T >= 0 ? "+" : "") + rt::IntToStr(T);
}

std::string SalinityToleranceClass(double ECe) {
    if (ECe < 1)
        return L("extremely sensitive to salinity stress", "extrêmement sensible au stress de la salinité");
    if (ECe < 2) return L("sensitive to salinity stress", "sensible au stress de la salinité");
    if (ECe < 5)
        return L("moderately sensitive to salinity stress", "modérément sensible au stress de la salinité");
    if (ECe < 7)
        return L("moderately tolerant to salinity stress", "modérément tolérant au stress de la salinité");
    if (ECe < 8) return L("tolerant to salinity stress", "tolérant au stress de la salinité");
    return L("extremely tolerant to salinity stress", "extrêmement tolérant au stress de la salinité");
}

std::string CanopyDistortionClass(int d) {
    std::string word = d == 0    ? L(" none ", " non ")
                       : d < 36  ? L(" moderate ", " modéré ")
                       : d <= 60 ? L(" intermediate ", " intermédiaire ")
                       : d <= 90 ? L(" strong ", " fort ")
                                 : L(" very strong ", " très fort ");
    return word + " (" + rt::IntToStr(d) + " %)";
}

std::string StomatalECswClass(int r) {
    std::string word = r == 0     ? L(" none ", " non ")
                       : r < 81   ? L(" poor ", " faible ")
                       : r <= 110 ? L(" moderate ", " modéré ")
                       : r <= 130 ? L(" strong ", " fort ")
                                  : L(" very strong ", " très fort ");
    return word + " (" + rt::IntToStr(r) + " %)";
}

int SalinityScaleTop(int ECeUpper) {
    // The top lies strictly above ECeUpper, in steps of 5 from 25: 15 gives 25, and 25 gives 30.
    int top = 25;
    while (top <= ECeUpper)
        top += 5;
    return top;
}

// A bound of -9 means that none is set, and equal or reversed bounds leave no range over which
// stress could build up.
bool SalinityStressConsideredFor(int ECeLower, int ECeUpper) {
    return ECeLower != -9 && ECeUpper != -9 && ECeLower < ECeUpper;
}

int FertilityLevelOfItem(int Item, int CalibrationLevel) {
    // Items 0 to 3 stand for 0, 20, 40 and 60 %; any other item, also -1, takes the calibration
    // level.
    return Item >= 0 && Item <= 3 ? 20 * Item : CalibrationLevel;
}

bool FertilityResponseConsidered(const rep_Crop& c) {
    // One shape factor at or below 24.9 is enough for a response. The bound sits just under the 25
    // that NewCropDefaults gives to all four.
    return !(c.FertilityShapeCGC > 24.9 && c.FertilityShapeCCx > 24.9 && c.FertilityShapeWP > 24.9 &&
             c.FertilityShapeDecline > 24.9);
}

std::string SelfThinningShapeClass(double Shape) {
    if (Shape >= 0.7) return L(" gradual ", " graduelle ");
    if (Shape <= 0.2) return L(" sharp ", " pointue ");
    return L(" medium ", " moyenne ");
}

int SeasonsItemForYears(int Y) {
    // Item 0 covers up to 5 years, item 1 up to 9, item 2 up to 13; beyond 101 years the last
    // item, 24, is kept.
    for (int k = 0; k < 25; ++k)
        if (Y <= 4 * k + 5) return k;
    return 24;
}

int SeasonsItemToShow(int m) {
    // Taking off 0.01 makes an exact half round down: 7 gives 0.49 and item 1, 8 gives 0.74 and
    // item 2. Values up to 4 give item 0.
    return m > 4 ? static_cast<int>(rt::Round((m - 5) / 4.0 - 0.01)) + 1 : 0;
}

std::string DefaultDayGDDCaption(double gdd) {
    if (gdd <= 0.0) return L("no degree-days can be reached", "aucun degré-jour ne peut être atteint");
    return rt::Trim(rt::FormatReal(gdd, 10, 1)) + L(" °C day", " °C jour");
}

// A year counts only when the record holds it from 1 January to 31 December: 15 March 1990 to 30
// June 2000 gives FirstYear 1991 and Count 9. FirstYear is set even when Count stays 0, so test
// Count.
void CompleteYearsOfRecord(const rep_clim& r, int& Count, int& FirstYear) {
    Count = 0;
    FirstYear = -9;
    if (WithoutYears(r)) return;
    int y = r.PeriodStartYear;
    while (DateToDayNumber(1, 1, y) < r.PeriodStartDayNumber)
        ++y;
    FirstYear = y;
    while (DateToDayNumber(31, 12, y + Count) <= r.PeriodEndDayNumber)
        ++Count;
}

// Places n days from day d on a 365-day axis that begins with month k (0 for January). With k = 0,
// 120 days from 1 November give Start 304, Length1 61 up to the right edge and Length2 59 from the
// left edge.
CalendarBarParts CalendarBar(int k, int d, int n) {
    CalendarBarParts p;
    const int B0 = DateToDayNumber(1, k + 1, 1901);
    int day, month, year;
    DayNumberToDate(d, day, month, year);
    // All dates are moved to 1901, which is no leap year, so 29 February has to become the 28th.
    if (month == 2 && day == 29) day = 28;
    int s = DateToDayNumber(day, month, 1901);
    while (s < B0)
        s += 365;
    const int e = s + n - 1;
    p.Start = s - B0;
    if (e <= B0 + 364) {
        p.Length1 = n;
        return p;
    }
    p.Wraps = true;
    p.Length1 = 365 - p.Start;
    int e2 = e - 365;
    // Each further full turn of the axis is taken off and only marked by Extra, so the two lengths
    // then add up to less than n.
    while (e2 > B0 + 364) {
        p.Extra = true;
        e2 -= 365;
    }
    p.Length2 = e2 - B0 + 1;
    return p;
}

std::array<bool, 12> MonthsOfCycle(int D1, int Dn) {
    std::array<bool, 12> touched{};
    int day, month, year;
    DayNumberToDate(D1, day, month, year);
    // From the month of D1 month by month, up to the month in which Dn falls (a cycle of more than a
    // year touches every month).
    for (int first = DateToDayNumber(1, month, year);
         first <= Dn && !std::all_of(touched.begin(), touched.end(), [](bool b) { return b; });) {
        touched[month - 1] = true;
        const int length = month == 2 && IsLeapYear(year) ? 29 : DaysInMonth[month - 1];
        first += length;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return touched;
}

namespace {
int RoundPixels(double x) {
    if (!std::isfinite(x)) return 0;
    // The limits are applied before the cast, because a double that does not fit an integer type
    // has no defined result when converted.
    return static_cast<int>(rt::Round(std::clamp(x, -1.0e6, 1.0e6)));
}
} // namespace

int StageBarWidth(int days, int M, int scale) {
    // An empty cycle or a stage as long as the cycle fills the whole bar; 30 days of 120 on 400
    // pixels give 100. Negative days end as 0 below.
    if (M <= 0 || days >= M) return scale;
    return std::max(RoundPixels(static_cast<double>(days) * scale / M), 0);
}

int PeriodMarkWidth(int days, int M, int scale) {
    if (M <= 0 || days < 0) return 0;
    // The added pixel keeps a period of 0 days visible, while negative days such as -9 draw
    // nothing. The cap holds the mark within the bar.
    return std::min(RoundPixels(static_cast<double>(days) * scale / M) + 1, scale);
}

int FloweringShareWidth(int L, int M, int F, int scale) {
    // M - F is the divisor below, so it must be at least 1. With L = 15, M = 125, F = 55 and a
    // scale of 140 the width is 30 + 1.
    if (M - F < 1 || L < 1) return 0;
    const double r = std::min(1.0, static_cast<double>(L) / (M - F));
    return RoundPixels(r * scale) + 1;
}

int BuildUpShareWidth(int B, int M, int F, int scale) {
    // A B of more than M - F + 1 does not fit and counts as 0, which leaves a mark of one pixel. B
    // = 63 in 125 - 55 = 70 on 140 pixels gives 127.
    const double r = M - F >= 1 && B <= M - F + 1 ? std::max(B, 0) / static_cast<double>(M - F) : 0.0;
    return std::min(RoundPixels(r * scale) + 1, scale);
}

int HILagPhasePixels(int HIo, double dHIdt, int range, int width) {
    // Without a usable rate or range there is no lag phase to draw, and a range of 0 would divide
    // by zero.
    if (dHIdt <= 0.0 || dHIdt > 99.0 || range <= 0) return 0;
    int tSwitch = 0;
    double linear = 0.0;
    // Only tSwitch is used afterwards; linear is there because the call needs it. A tSwitch of 20
    // in a range of 100 on 300 pixels gives 60.
    LinearHIBuildUpStart(HIo, tSwitch, linear, dHIdt, HIBuildUpRate(HIo, dHIdt));
    return std::clamp(static_cast<int>(rt::Round(static_cast<double>(tSwitch) / range * width)), 0, width);
}

int AxisPixel(double value, double top, int width) {
    // A value of 50 on an axis up to 60 and 300 pixels wide falls at 250. Values above top land
    // beyond the width.
    return top > 0 ? RoundPixels(width * value / top) : 0;
}

bool CycleOnPeriod(int D1, int M, int First, int Last, int width, int& Offset, int& Width) {
    Offset = 0;
    Width = 0;
    if (Last <= First) return false;
    const double span = Last - First;
    // First lies at pixel 0 and Last at width. For a period of 1 to 101 on 400 pixels, a cycle of
    // 51 days from day 26 gets Offset 100 and Width 201. Offset is negative when the cycle starts
    // before First; nothing is cut to the period here.
    Offset = RoundPixels((D1 - First) * width / span);
    Width = RoundPixels((M - 1) * width / span) + 1;
    return true;
}

} // namespace crop_display
