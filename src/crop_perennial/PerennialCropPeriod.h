#pragma once
// The growing period of a perennial crop in the year its editor shows: in the year of sowing it starts
// on the onset of the crop calendar (or the day given), in a later year of cultivation on the restart of
// its internal calendar (PerennialPeriod); it ends on the calendar's end of growth. The period becomes the
// crop cycle of the editor's working copy: first day = onset, days to maturity = length.
#include "core/Global.h"

#include <string>

struct PerennialCycleInputs {
    int Year = 2000;           // the year shown
    int YearOfCultivation = 1; // 1: the year of sowing; later years restart by the internal calendar
    double Tbase = 5.0, Tupper = 30.0;
    double TminDefault = 5.0, TmaxDefault = 25.0;
    bool CalendarDays = true;
};

struct PerennialPeriodResult {
    int Onset = -9, End = -9, Length = 0;
    bool Accepted = false;
    std::string Error; // "ERROR:" and the reason, in the current language, when not accepted
};

// The growing period of the year shown. GivenOnset is the onset in the year of sowing without a calendar
// file. A period of 20 days or less, or (degree-day crops) one the temperature data do not cover, is not
// accepted. Reads the calendar file and the climate; a file that cannot be read raises rt::InOutError.
PerennialPeriodResult DeterminePerennialPeriod(const PerennialCycleInputs& In, int GivenOnset);

// Takes Day as the new first day of the working crop: the growing period from it becomes the crop cycle
// (days to maturity; senescence keeps the crop's own distance to the end, `Lengths`, which stay as they
// are; degree-day crops get their degree-days and the stages converted to days). A period that leaves no
// day (no degree-day) before the crop's senescence is refused, as one the calendar cannot give: nothing
// changes then, and Error tells why.
bool TakePerennialFirstDay(rep_Crop& Work, const rep_CycleLengths& Lengths, const PerennialCycleInputs& In,
                           int Day, std::string& Error);

// What a save writes of the cycle of a forage crop whose window shows a season (`Stored`, its lengths
// those of the season): the crop's own lengths as its file `File` gives them, which the loader derives
// every season from again. A distance from senescence to maturity the user set (`Lengths` apart from
// `Opened`, the lengths the window found) is the user's, kept from the file's maturity.
void KeepOwnLengthsOfFile(rep_Crop& Stored, const rep_Crop& File, const rep_CycleLengths& Lengths,
                          const rep_CycleLengths& Opened);
