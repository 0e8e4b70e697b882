#pragma once
// The names of the months, in the program's two languages: the one list that the windows show and that the
// readers know a date by, where a date is written in a file in place of a number. The readers know the
// months of Spanish, Portuguese, Italian, German and Dutch too, as a user or a spreadsheet writes a date.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// [0] = January.
extern const std::array<std::string, 12> MonthNamesEN;
extern const std::array<std::string, 12> MonthNamesFR;
// The short names of the calendars' month captions.
extern const std::array<std::string, 12> MonthAbbreviationsEN;
extern const std::array<std::string, 12> MonthAbbreviationsFR;

// Whether `word` (a run of letters) names a month in English, French, Spanish, Portuguese, Italian, German
// or Dutch, whole or shortened to at least its first three letters ("Mrz" and "mrt" too), in any case,
// with or without its accents: "May", "mai", "Jan", "janv", "Sept", "fevr", "AOÛT", "abril", "Juni",
// "maio", "março", "mei". A short form that is also an everyday word of a comment ("set", "out", "ago")
// names a month only where the caller has seen a date's shape around it (`inDateShape`): a day glued to it,
// "de" before it, a year after it.
bool IsMonthWord(std::string_view word, bool inDateShape = false);
// Whether `word` is the little word a date puts between its day and its month, or its month and its year:
// "de" (Spanish, Portuguese), "del", "di" (Italian), "van" (Dutch), in any case.
bool IsDateLinkWord(std::string_view word);
// The length of the run of letters (ASCII letters and the characters of UTF-8 beyond ASCII) that starts at
// `at`; 0 when no letter stands there.
size_t LettersAt(std::string_view text, size_t at);

} // namespace rt
