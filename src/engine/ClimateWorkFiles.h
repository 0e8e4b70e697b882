#pragma once
// The climate of a run, one day at a time. Before the first day the ETo, rain and temperature series in
// use (daily, 10-daily or monthly, possibly of other years than the run) are written as plain day-by-day
// work files covering exactly the simulation period: "EToData.SIM", "RainData.SIM" and "TempData.SIM" in
// SimulPath. The day loop then reads what was written (the text is kept, not read from disk again),
// positioned on the run's first day, one line a day. A kind without a series takes its values elsewhere: ETo
// and rain from the run window's typed fields, the temperatures from the defaults of ProgramSettings.
//
// Window-less: what the run window must change or show (the message about a series file that cannot be
// found) is handed back to it. The three open work files are this module's state
// and stay open from OpenClimateDataFiles to CloseClimateDataFiles.
#include "core/Global.h"

#include <optional>
#include <string>
#include <vector>

// What the run window does after the work files were written.
struct rep_ClimateInputs {
    // Enabled state of the run window's typed ETo and rain fields: true when no series is used (the user
    // types the day's value), false when the series is used, empty when the named series is missing
    // (the field is left as it is).
    std::optional<bool> EditEToEnabled;
    std::optional<bool> EditRainEnabled;
    // False when a named series file was not found: the run cannot be started.
    bool AllSeriesFound = true;
    // What the window that asked shows, in order: MissingClimateSeriesText() for each missing series.
    std::vector<std::string> Messages;
};

// The error of a missing series file, in the language in use ("ERROR:" and "CANNOT find Climatic File").
std::string MissingClimateSeriesText();

// Writes the work file of each kind in use for the days FirstDay..LastDay (at least FirstDay). A named
// series that does not exist adds MissingClimateSeriesText() to the messages of the result, gets no
// work file (an old one is erased) and the other kinds are still written. A malformed series
// raises rt::InOutError naming the series file and its line; no work file is left half written.
rep_ClimateInputs WriteClimateDataFiles(int FirstDay, int LastDay);

// Opens the work files of the kinds in use, as the last WriteClimateDataFiles wrote them, and sets DayETo,
// DayRain, DayTmin and DayTmax to the values of Day; the next line read from each file belongs to the day
// after Day. Without a temperature series the temperatures are the defaults of ProgramSettings. A kind whose
// series was missing at the last WriteClimateDataFiles is not opened (its day values are left as they are).
void OpenClimateDataFiles(int Day);

// Closes the open work files. Closing what is not open does nothing.
void CloseClimateDataFiles();

// The climate of the next day, one line from each open work file (ETo; rain; minimum and maximum
// temperature), or the default temperatures without a temperature series. Reading beyond the last day of
// the work files, or from a kind whose work file could not be written, raises rt::InOutError naming the
// work file.
void ReadClimateOfDay();

// Typed ETo and rain of the day for the kinds without a series: DayETo := EToText, DayRain := RainText
// (trimmed). Text that is not a number raises rt::ConvertError.
void ReadTypedEToAndRain(const std::string& EToText, const std::string& RainText);

// Degree-days of a crop timed in degree-days whose first day (Crop.FirstCropDay) lies before CurrentDay:
// SumAtDay from the crop's first day through CurrentDay, SumBeforeDay the same without CurrentDay (both
// never negative without a temperature series). With a temperature series DayTmin and DayTmax end on
// the values of CurrentDay. Returns false when the named temperature series does not exist
// (the caller shows MissingClimateSeriesText()).
bool SumGDDToStartDay(int CurrentDay, double& SumAtDay, double& SumBeforeDay);

// RunCO2 := mean CO2 of the part of the simulation period that the crop covers (ReferenceCO2 for a
// period in 1901, which is not linked to a year).
void SetRunCO2();
