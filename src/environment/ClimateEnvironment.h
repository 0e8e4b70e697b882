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

#include <string>

// The series kinds of the climate, as the windows name them.
enum class ClimateSeriesKind { Rain, ETo, Temperature, CO2 };

// "PLU", "ETo", "TMP" (or "Tnx") and "CO2"; nullopt for another kind.
std::optional<ClimateSeriesKind> ClimateSeriesKindOf(const std::string& Kind);

// What follows any change of the climate in force (a series chosen or saved, the default temperatures or
// the degree-day method set): the combined climate period, a crop timed in degree-days placed in the year
// of the climate with its stages from the temperatures in force, the simulation period fitted to the crop,
// the year of simulation the crop's (1901 without climate data) and the onset window fitted in it. Refused
// when the temperatures cannot time the crop's cycle.
EnvironmentResult SettleAfterClimateChange();

// The year of simulation the crop's first day's (1901 without climate data) and the onset settings of the
// calendar in use in it (the default window fitted in the climate without a generated onset): the last step
// of every change of the climate or of the crop's days, for a road that placed the crop itself. An
// unreadable calendar raises rt::InOutError.
void SettleYearOfSimulation();

// The series of `Kind` becomes `Name` (in DATA; the CO2 file "MaunaLoa.CO2" in SIMUL), read whole before
// anything changes; "(None)" gives the record of no series (its data kind kept) with `NoFileDescription`. A
// rain, ETo or temperature series is then settled as every climate change is. Refused, the series in use
// kept, for a file that cannot be read or temperatures that cannot time the crop.
EnvironmentResult ChooseClimateSeries(ClimateSeriesKind Kind, const std::string& Name,
                                      const std::string& NoFileDescription);

// The temperature settings window's OK: the default temperatures and the degree-day method given
// become those in force; when they differ from the ones in force, the climate is settled anew. Refused,
// the settings in force kept, when they cannot time the crop.
EnvironmentResult ChangeTemperatureSettings(double DefaultTmin, double DefaultTmax, int GDDMethod);

// The crop's start moved to `Day`, the change measured from the days `FromFirst`..`FromLast` the crop had:
// the state the project loader gives for a run holding those days. A crop in degree-days is timed from the
// day by the temperatures in force, its last day is its maturity, the simulation period is fitted to it
// (a period set apart from a crop that did not move stays the user's), the days to full canopy follow the
// fertility stress, and the year of simulation and the calendar's onset are settled. Refused, nothing
// changed, for a day outside the climate data or temperatures that cannot time the crop from it.
EnvironmentResult StartCropOn(int Day, int FromFirst, int FromLast);

// The simulation period becomes `FirstSimDay`..`LastSimDay`, the crop's days unchanged: it follows the crop
// when it is the cropping period, as a project holding those days loads, and the groundwater of its first
// day sets the soil water near the table. Refused, nothing changed, when the groundwater file cannot be read.
EnvironmentResult ChangeSimulationPeriod(int FirstSimDay, int LastSimDay);

// After a new climate: the crop back on `CropFirst` and the simulation period `SimFirst`..`SimLast` (set
// apart from the crop unless `FollowsCrop`) kept where the new data hold them. A crop whose cycle the data
// cannot hold from that day stays where the new climate placed it; a period set apart that the data do not
// hold, or that would start after the crop, keeps its start where the data and the crop allow it and is
// fitted to the crop. Refused, nothing changed, when the groundwater file cannot be read.
EnvironmentResult KeepDaysInNewClimate(int CropFirst, int CropLast, bool FollowsCrop, int SimFirst,
                                       int SimLast);
