/*
 * Converts between dates and serial day numbers, writes them as text, and names a crop's stage on
 * a given day. Both conversions rest on a year of 365.25 days and the ElapsedDays table, so their
 * small offsets and roundings must stay matched for a date to survive the round trip. The text
 * functions also depend on the shared language and climate settings, and the stage on the shared
 * Crop and Simulation.
 */
#include "core/DayNumbers.h"

#include "core/Global.h"
#include "core/RunDays.h"
#include "runtime/MonthNames.h"
#include "runtime/Numbers.h"

#include <stdexcept>

// From March on, each entry carries the quarter day that February adds in an average year.
const std::array<double, 12> ElapsedDays = {0,      31,     59.25,  90.25,  120.25, 151.25,
                                            181.25, 212.25, 243.25, 273.25, 304.25, 334.25};

namespace {

// Just fits the longest English date, such as 30 September 2023.
constexpr int DateTextLength = 17;

} // namespace

bool IsLeapYear(int Year) {
    return Year % 4 == 0;
}

// The fraction is cut off, so quarter days add up to a whole day only in a leap year: 29 February
// 1904 gives 1155.8, thus 1155, and 1 March gives 1156.05, thus 1156. In 1901 the same two dates
// both give 60.
int DateToDayNumber(int Day, int Month, int Year) {
    if (Month < 1 || Month > 12) throw std::out_of_range("month " + std::to_string(Month) + " outside 1..12");
    return static_cast<int>(rt::Trunc((Year - 1901) * 365.25 + ElapsedDays[Month - 1] + Day + 0.05));
}

void DateToDayNumber(int Day, int Month, int Year, int& DayNr) {
    DayNr = DateToDayNumber(Day, Month, Year);
}

void DayNumberToDate(int DayNr, int& Day, int& Month, int& Year) {
    // Without the 0.05, day 1461 (31 December 1904) would divide to exactly 4 and fall in 1905.
    const long long yearIndex = rt::Trunc((DayNr - 0.05) / 365.25);
    Year = static_cast<int>(yearIndex) + 1901;
    const double rest = DayNr - yearIndex * 365.25;
    Month = 1;
    // The comparison must stay strict: day 1155 leaves a rest of 59.25, equal to the entry for
    // March, and so remains 29 February.
    while (Month < 12 && rest > ElapsedDays[Month])
        ++Month;
    Day = static_cast<int>(rt::Round(rest - ElapsedDays[Month - 1] + 0.25 + 0.06));
}

int YearOfDayNumber(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return y;
}

int MovedByYears(int DayNr, int Years) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return DateToDayNumber(d, m, y + Years);
}

std::string DayNumberToText(int DayNr) {
    // Steps of 365 bring day 366 back to 1 and leave 365 as it is, so the result never drops to 0.
    if (!FileInUse(ClimDataSetName))
        while (DayNr > 365)
            DayNr -= 365;
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    std::string text = std::to_string(day) + " " + MonthName(month) + " ";
    if (!WithoutYears(ClimRecord)) text += std::to_string(year);
    return rt::FitToCharacters(text, DateTextLength);
}

void DayNumberToText(int DayNr, std::string& Text) {
    Text = DayNumberToText(DayNr);
}

std::array<std::string, 12> MonthAbbreviations(int Language) {
    return Language == 1 ? rt::MonthAbbreviationsFR : rt::MonthAbbreviationsEN;
}

void MonthAbbreviations(int Language, std::array<std::string, 12>& Names) {
    Names = MonthAbbreviations(Language);
}

const std::string& MonthName(int Month) {
    if (Month < 1 || Month > 12) throw std::out_of_range("month " + std::to_string(Month) + " outside 1..12");
    return Language == 1 ? MonthNamesFR[Month - 1] : MonthNamesEN[Month - 1];
}

void CropStageName(int DayNr, int& Stage, std::string& Text, double CC) {
    // Days since the crop's first day, which is 0, less the delay: 25 days on with a delay of 5 is
    // judged as day 20.
    const int d = DayNr - Simulation.DevelopmentDelay - Crop.FirstCropDay;
    if (d < 0) {
        Stage = 0;
        Text = LangText("before cropping period", "avant la période de culture");
        return;
    }
    if (d < Crop.DaysToEmergence) {
        Stage = 1;
        switch (Crop.PlantingMethod) {
        case PlantingTransplanted:
            Text = LangText("transplant recovering", "récupération de la culture repiquée");
            break;
        case PlantingRegrowth:
            Text = LangText("recovering", "repousse");
            break;
        default:
            Text = LangText("sown --> emergence", "semis -> émergence");
            break;
        }
        return;
    }
    // Vegetative development is the default that the checks below overwrite, so their order
    // decides: a lost canopy overrides flowering and yield formation, and the end of the cycle
    // overrides them all.
    Stage = 2;
    Text = LangText("vegetative development", "développement végétatif");
    const bool reachedFlowering = d >= Crop.DaysToFloweringStart;
    if (Crop.CropKind == CropKindFruitGrain && reachedFlowering) {
        if (d >= Crop.DaysToFloweringStart + Crop.FloweringDays) {
            Stage = 4;
            Text = LangText("yield formation", "formation de rendement");
        } else {
            Stage = 3;
            Text = LangText("flowering", "floraison");
        }
    }
    if (Crop.CropKind == CropKindRootTuber && reachedFlowering) {
        Stage = 4;
        Text = LangText("yield formation", "formation de rendement");
    }
    // The day of emergence itself is left out, so a canopy still at 0 on that day keeps its stage.
    if (d > Crop.DaysToEmergence && CC <= 0) {
        Stage = -9;
        Text.clear();
    }
    // Counting starts at 0, so stage lengths adding up to 120 cover days 0 to 119, and day 120 is
    // already after the crop.
    int cycle = 0;
    for (int length : Crop.StageLengths)
        cycle += length;
    // A cropping period that ends before the cycle (a degree-day crop in a project) ends the crop with it.
    if (d >= cycle || d > Crop.LastCropDay - Crop.FirstCropDay) {
        Stage = 0;
        Text = LangText("after cropping period", "après la période de culture");
    }
}
