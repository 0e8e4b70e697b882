#pragma once
// Day numbers: 1 January 1901 is day 1. The year 1901 stands for "any year" (data not linked to a year).
// Leap days are spread over the year by quarter days, so every fourth year is a leap year and there is
// no century rule.
#include <array>
#include <string>

// Days elapsed before the first day of each month in an average year ([0] = January).
extern const std::array<double, 12> ElapsedDays;

// The years a date of the program can name (four digits). A year read from a file is checked against
// them before any day number is derived from it.
inline constexpr int MinFileYear = 1;
inline constexpr int MaxFileYear = 9999;
// The day numbers of those years lie within -MaxDayNumber..MaxDayNumber; so do the day counts and
// day offsets the program's files hold.
inline constexpr int MaxDayNumber = static_cast<int>((MaxFileYear - 1901) * 365.25) + 366;
// Depths (cm) of a groundwater table, below (positive) or above the surface, that a file may hold.
inline constexpr int MaxGroundwaterCm = 100000;

bool IsLeapYear(int Year);

// Day and month are not checked beyond the month's range: 29 February of a common year or 31 April give
// the next valid day. A month outside 1..12 raises std::out_of_range.
int DateToDayNumber(int Day, int Month, int Year);
void DateToDayNumber(int Day, int Month, int Year, int& DayNr);
void DayNumberToDate(int DayNr, int& Day, int& Month, int& Year);
// The year DayNr lies in.
int YearOfDayNumber(int DayNr);
// DayNr moved by whole years, its day and month kept (29 February becomes 1 March out of leap years).
int MovedByYears(int DayNr, int Years);

// "31 December 2023 " style text of 17 characters in the current language. Without climate data the day
// number is first brought into the first year; the year is left out when the climate is not linked to a
// year.
std::string DayNumberToText(int DayNr);
void DayNumberToText(int DayNr, std::string& Text);

// Three-letter month names for time axes, French when Language = 1.
std::array<std::string, 12> MonthAbbreviations(int Language);
void MonthAbbreviations(int Language, std::array<std::string, 12>& Names);

// Full month name (Month 1..12) in the current language.
const std::string& MonthName(int Month);

// The crop stage of a day for the run window: Stage 0 outside the cropping period, 1 emergence or
// recovery, 2 vegetative development, 3 flowering, 4 yield formation, -9 no green canopy left.
void CropStageName(int DayNr, int& Stage, std::string& Text, double CC);
