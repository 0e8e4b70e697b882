#pragma once
// The climate side of the environment: a climate's series chosen, created or saved, and the default
// temperatures or the degree-day method set. Each leaves the state the project loader gives for the files
// and settings now in force: the series as the loader reads them, the crop timed by the temperatures in
// force in the year the climate places it, and the simulation period and the onset window fitted to both.
//
// Window-free: a transition that cannot be made returns a refusal (the file, its line, and what to do, in
// the current language) and leaves the state as it was; the windows show it.
#include "core/Global.h"
#include "environment/Environment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The series kinds of the climate, as the windows name them.
enum class ClimateSeriesKind { Rain, ETo, Temperature, CO2 };

// "PLU", "ETo", "TMP" (or "Tnx") and "CO2"; nullopt for another kind.
std::optional<ClimateSeriesKind> ClimateSeriesKindOf(const std::string& Kind);

// What follows any change of the climate in force (a series chosen or saved, the default temperatures or
// the degree-day method set): the combined climate period, a crop timed in degree-days placed in the year
// of the climate with its stages from the temperatures in force, the simulation period fitted to the crop,
// the year of simulation the crop's (1901 without climate data) and the onset window fitted in it. Refused
// when the temperatures cannot time the crop's cycle.
[[nodiscard]] EnvironmentResult SettleAfterClimateChange();

// A change of the climate in force that no road of this module made (a series saved by its editor, one
// made in use by the new-series dialog, the temperature settings kept over a climate given back):
// SettleAfterClimateChange as a transition (Transition), ending in the loader's check of the days.
// Refused whole, the state as it was, where the loader would refuse the days it leaves; the editors' save
// step then puts the file's bytes back too.
[[nodiscard]] EnvironmentResult TakeClimateChange();

// The series in use saved by its editor, or given back as its file holds it: an edit of a file in use, not
// a choice. As TakeClimateChange, then the days the user set kept as the loader keeps them over the files
// now on disk (KeepDaysOverFileReadAgain): a crop placed in a later year of the climate stays there, and a
// period set apart stays where the data still hold it. Only a choice relinks them. Refused whole.
[[nodiscard]] EnvironmentResult TakeSeriesEditedInUse();

// Series files put in place by a road that chose none of them (the weather import), `FullNames`: each
// that is the climate's temperature, ETo or rain series in use is read again as the loader reads it (its
// header, its bytes recorded as read), and the climate taken as TakeSeriesEditedInUse takes a series saved
// in use, the days the user set kept. None in use, nothing done. Refused whole, the state as it was.
[[nodiscard]] EnvironmentResult TakeSeriesWrittenInUse(const std::vector<std::string>& FullNames);

// What the loader and the run refuse in the project the state would write, raised as rt::InOutError naming
// the climate (the crop without climate data) and the days: a cropping period that ends before it starts,
// a crop or a simulation that starts before the climate's first day or ends past dated data. The last step of
// every transition that moves the crop's days.
void CheckDaysAsTheLoader();
// Whether CheckDaysAsTheLoader would pass on the state as it is.
bool DaysAsTheLoaderHolds();

// After files in use were read again from disk, not chosen: the days the user set before (`Days`) as a
// project holding them loads them on the files now on disk. The crop goes back on its days where the data
// hold them (a climate read again places it in nothing new), timed by the temperatures in force; a period
// set apart from the crop stays the user's where the data hold it and it holds a day of the crop, its end
// moved to the crop's maturity when it no longer reaches it. Only a choice relinks the period to the crop.
// Raises what refuses it.
void KeepDaysOverFileReadAgain(const DaysSet& Days);

// The period part of KeepDaysOverFileReadAgain alone, for the growing period fitted after files were read
// again (an onset found anew in a series read again moves the crop): a period the user set apart from the
// crop (`Days`) stays where the data hold it and it holds a day of the crop as it now stands; its end
// moves to the crop's maturity when it no longer reaches it.
void KeepPeriodOverFileReadAgain(const DaysSet& Days);

// The year of simulation of the crop's first day (the year of the onset window that reaches it, the year
// before the day's own for an onset found after 31 December; 1901 without dated climate data) and the onset
// settings of the calendar in use in it (the default window fitted in the climate without a generated
// onset), as the project loader gives them: the last step of every change of the climate or of the crop's
// days, for a road that placed the crop itself. An unreadable calendar raises rt::InOutError.
void SettleYearOfSimulation();

// The series of `Kind` becomes `Name` (in DATA; the CO2 file "MaunaLoa.CO2" in SIMUL), read whole before
// anything changes; "(None)" gives the record of no series (its data kind kept) with `NoFileDescription`. A
// rain, ETo or temperature series is then settled as every climate change is. Refused, the series in use
// kept, for a file that cannot be read or temperatures that cannot time the crop.
[[nodiscard]] EnvironmentResult ChooseClimateSeries(ClimateSeriesKind Kind, const std::string& Name,
                                                    const std::string& NoFileDescription);

// The temperature settings window's OK: the default temperatures and the degree-day method given
// become those in force; when they differ from the ones in force, the climate is settled anew. Refused,
// the settings in force kept, when they cannot time the crop.
[[nodiscard]] EnvironmentResult ChangeTemperatureSettings(double DefaultTmin, double DefaultTmax,
                                                          int GDDMethod);

// The crop's start moved to `Day`, the change measured from the days `FromFirst`..`FromLast` the crop had:
// the state the project loader gives for a run holding those days. A crop in degree-days is timed from the
// day by the temperatures in force, its last day is its maturity, the simulation period is fitted to it
// (a period set apart from a crop that did not move stays the user's), the days to full canopy follow the
// fertility stress, and the year of simulation and the calendar's onset are settled. Refused, nothing
// changed, for a day outside the climate data or temperatures that cannot time the crop from it.
[[nodiscard]] EnvironmentResult StartCropOn(int Day, int FromFirst, int FromLast);

// The simulation period becomes `FirstSimDay`..`LastSimDay`, the crop's days unchanged: it follows the crop
// when it is the cropping period, as a project holding those days loads, and the groundwater of its first
// day sets the soil water near the table. Refused, nothing changed, when the period holds no day of the
// crop's cropping period (as the project reader refuses such a run) or the groundwater file cannot be read.
[[nodiscard]] EnvironmentResult ChangeSimulationPeriod(int FirstSimDay, int LastSimDay);

// After a new climate: the crop back on `CropFirst` and the simulation period `SimFirst`..`SimLast` (set
// apart from the crop unless `FollowsCrop`) kept where the new data hold them. A crop whose cycle the data
// cannot hold from that day stays where the new climate placed it; a period set apart that the data do not
// hold, or that would start after the crop, keeps its start where the data and the crop allow it and is
// fitted to the crop. Refused, nothing changed, when the groundwater file cannot be read.
[[nodiscard]] EnvironmentResult KeepDaysInNewClimate(int CropFirst, int CropLast, bool FollowsCrop,
                                                     int SimFirst, int SimLast);

// The first and last possible day (day numbers) of the growing period of a perennial crop in Year: the
// restart window's first day (its last day when the restart is generated by a criterion) and the end
// window's day, Period.EndYearsToAdd years later (its first day when the end is generated).
void GetPerennialPeriodDays(int Year, const rep_PerennialPeriod& Period, int& FirstDay, int& LastDay);

// What fitting the growing period tells the user, in the order the windows show it.
struct GrowingPeriodFit {
    // A conflict with the end of a perennial crop's growing period that replaced the first day or dropped
    // the calendar: shown first.
    std::vector<std::string> Conflicts;
    // Why the onset (or restart) and the end of growth are not where the calendar or the perennial period
    // asked for them, with the day taken instead; empty messages for none.
    std::string OnsetMessage, OnsetDayText, EndMessage, EndDayText;
    // The crop could not start on the day found: it stays on the day the change was measured from.
    EnvironmentResult StartRefused;
    // A calendar or a series that could not be read: nothing changed.
    EnvironmentResult Unreadable;
};

// A crop of the first year of cultivation whose first day comes within 20 days of the end of its
// perennial growing period starts on `FallbackDay` instead; the text says so (empty when the day stands).
std::string CheckPerennialOnsetAgainstEnd(int FallbackDay);

// A calendar whose onset in `Year` comes within 20 days of the end of the perennial growing period is
// dropped, and the crop starts on the first day of that period; the text says so (empty when the
// calendar stands). An unreadable calendar raises rt::InOutError.
std::string CheckPerennialCalendarAgainstEnd(int Year);

// The crop's start moved to the day it now has, measured from `ReferenceDay` (and `ReferenceLastDay`) as
// StartCropOn does; refused, the crop starts on `ReferenceDay` again in the year of simulation of that day.
[[nodiscard]] EnvironmentResult StartCropOrKeepReference(int ReferenceDay, int ReferenceLastDay);

// The growing period determined again from the crop's first day, measured from the reference start day
// (Simulation.CropDay1Selected): the calendar's onset in the year of simulation for a crop in its first
// year; for a perennial crop its restart in a later year, its end of growth and the cycle between; then
// the crop started there as StartCropOrKeepReference does. An annual crop without a calendar keeps its
// days.
[[nodiscard]] GrowingPeriodFit FitGrowingPeriod();

// The year of cultivation of a perennial crop set to `Year` (1 to 125): the crop as it starts in that year
// (sown or transplanted in the first, regrowing in the later ones) and, when the year moves into or out of
// the first, the growing period fitted again from the crop's first day as FitGrowingPeriod fits it (a
// calendar too close to the end of the period dropped on the way back to the first year, as Conflicts say).
// All or nothing, as StartCropInYear: refused, the year, the crop and its days are as they were.
[[nodiscard]] GrowingPeriodFit ChangeCultivationYear(int Year);

// The calendar in use dropped for a start given by hand: the year of simulation is the crop's first day's
// again, not the year its onset window was placed in (the year before, for a window from December). None
// in use, nothing done.
[[nodiscard]] EnvironmentResult DropCalendarForTypedStart();

// After another crop was chosen: a perennial crop's first day checked against the end of its growing
// period (the calendar in use, or the restart of the period), then the growing period fitted from the day
// the crop had.
[[nodiscard]] GrowingPeriodFit FitGrowingPeriodToChosenCrop();

// The year of simulation typed: the crop's start moved to `Day` of `Year`, the growing period fitted from it
// as FitGrowingPeriod fits it, and the crop started there, measured from the day it had. All or nothing: a
// start the climate data or the temperatures refuse, or a file that cannot be read, puts the whole state
// back as it was (the crop's days and stages, its period and the year), and the fit then holds only the
// refusal.
[[nodiscard]] GrowingPeriodFit StartCropInYear(int Day, int Year);

// The day and month of the crop's start typed, in `Year` (the year shown): the calendar in use dropped for
// the day given by hand (the day then in the year of simulation of the crop's first day, not the one its
// onset window was placed in), the crop's start moved to that day and started there, measured from the day it
// had; a perennial crop's growing period then fitted from it (a first day too close to the end of its period
// first goes back to the day it had, as Conflicts say). All or nothing, as StartCropInYear: a refused start
// puts the whole state back as it was, the calendar too, and the fit then holds only the refusal.
[[nodiscard]] GrowingPeriodFit StartCropOnTypedDay(int DayOfMonth, int Month, int Year);

// After a calendar was chosen, edited or created: a perennial crop in its first year drops a calendar
// whose onset comes too close to the end of its growing period, then the growing period is fitted from
// `ReferenceDay` (the crop's first day before the calendar changed).
[[nodiscard]] GrowingPeriodFit FitGrowingPeriodToCalendar(int ReferenceDay);

// What of the climate the year of simulation and the growing period follow: its file, its series,
// their periods and what they hold (an editor saves new values under the same header).
struct ClimateInForce {
    std::string File, Temperature, ETo, Rain;
    // What the program knows of each series' bytes (the digest of the bytes last read or written, as
    // the environment remembers them): a series saved or read again since holds other values.
    std::optional<std::uint64_t> TemperatureValues, EToValues, RainValues;
    rep_clim Record, TemperatureRecord, EToRecord, RainRecord;
    // The default temperatures and the degree-day method time a crop as the temperatures do.
    double DefaultTmin, DefaultTmax;
    int GDDMethod;
    static ClimateInForce Now();
    bool operator==(const ClimateInForce&) const = default;
};

// After the climate changed by a road that placed the crop in it: the year of simulation the crop's, then
// the growing period fitted in that year from the crop's day as the climate placed it.
[[nodiscard]] GrowingPeriodFit FitGrowingPeriodToClimate();

// The step of every road that changed the climate in force since `Before` and placed the crop in it
// itself (the climate window's exits, a climate created or imported): FitGrowingPeriodToClimate, taken
// whole or not at all. A start the new climate refuses puts the state back as it was before this step, and
// the fit then holds that refusal alone; the road then leaves its change untaken (nothing written, its
// window open, or the climate it was shown with given back). An empty fit, nothing done, when the climate
// in force is `Before`.
[[nodiscard]] GrowingPeriodFit FitGrowingPeriodToChangedClimate(const ClimateInForce& Before);

// What of a fit refuses the change it followed: a file that could not be read, else a start refused.
const EnvironmentResult& RefusalOfFit(const GrowingPeriodFit& Fit);
