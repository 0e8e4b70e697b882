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

// The crop's start moved to the day it now has, measured from `ReferenceDay` (and `ReferenceLastDay`) as
// StartCropOn does; refused, the crop starts on `ReferenceDay` again in the year of simulation of that day.
[[nodiscard]] EnvironmentResult StartCropOrKeepReference(int ReferenceDay, int ReferenceLastDay);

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

// The step of every road that changed the climate in force since `Before` and placed the crop in it
// itself (the climate window's exits, a climate created or imported): FitGrowingPeriodToClimate, taken
// whole or not at all. A start the new climate refuses puts the state back as it was before this step, and
// the fit then holds that refusal alone; the road then leaves its change untaken (nothing written, its
// window open, or the climate it was shown with given back). An empty fit, nothing done, when the climate
// in force is `Before`.
[[nodiscard]] GrowingPeriodFit FitGrowingPeriodToChangedClimate(const ClimateInForce& Before);

// What of a fit refuses the change it followed: a file that could not be read, else a start refused.
const EnvironmentResult& RefusalOfFit(const GrowingPeriodFit& Fit);
