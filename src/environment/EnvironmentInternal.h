#pragma once
// The environment's names used only inside it: the steps its files share (the file changes settled, the
// days the user set kept over files read again, the growing period's fits), the bridge to a project's
// runs, the table of kinds the choice and the re-read go by, and the save step's copy. The windows call the
// roads of the public headers; what is here is for the environment's own files and its tests. It names the
// types of the headers above it without including them, so that every file of the environment, the bottom
// one too, may include it.
#include "core/EnvironmentRefusal.h"
#include "core/Global.h"
#include "core/PerennialCalendar.h" // GetPerennialPeriodDays
#include "core/Project.h"
#include "environment/Transition.h"

#include <string>
#include <vector>

enum class ChoiceFit;
enum class EnvironmentKind;
struct GrowingPeriodFit;

// The file changes (environment/Environment.cpp).

// The crop file in use read again from disk (not chosen): the crop the file now holds on the days the
// user set, as the loader takes a run's crop, with the soil water spread over its compartments. A period
// set apart from the crop is the caller's to keep (KeepDaysOverFileReadAgain). Raises what refuses it.
void ReadCropAgainSteps();

// The steps that follow a change of the file of `Kind` (chosen, created, "(None)" or deleted), once the
// file itself is read: the soil water the initial conditions give over the compartments in use, with
// their crop state and their water between the bunds, fitted to the water table. A crop also brings the
// soil back to the profile its file holds (not the one the roots of the crop before deepened), in
// compartments of the default thickness reaching its own roots, as loading it does; a soil starts without
// initial conditions, its compartments reaching the crop's roots.
[[nodiscard]] EnvironmentResult SettleAfterFileChange(EnvironmentKind Kind);

// The soil water of the initial conditions in use over the compartments, fitted to the water table: the
// loader's soil water step. Soil water kept from the last run (KEEP) stays.
[[nodiscard]] EnvironmentResult SettleSoilWater();

// The current initial conditions become "(None)": field capacity, no salt, no crop state, no pond.
[[nodiscard]] EnvironmentResult ChooseNoInitialConditions();

// The growing period (environment/GrowingPeriod.cpp).

// What a crop the temperatures cannot time is refused for: the temperature file, or the default
// temperatures of the settings when no file is in use.
std::string TemperaturesInForce();

// A project holds no link of the period to the crop: the period follows the crop when it is the cropping
// period, as the loader takes it.
void LinkPeriodAsLoaded();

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
// The growing period fitted after files of the kind of fit `Kind` (a climate's, a calendar, a crop) were read
// again from disk, as the main window fits it after a choice (environment/ChangedOnDisk.cpp): a start
// refused, a file that cannot be read or a conflict with the end of a perennial crop's season raises,
// refusing the whole re-read.
void FitAfterReadAgain(ChoiceFit Kind);

// The year of simulation of the crop's first day (the year of the onset window that reaches it, the year
// before the day's own for an onset found after 31 December; 1901 without dated climate data) and the onset
// settings of the calendar in use in it (the default window fitted in the climate without a generated
// onset), as the project loader gives them: the last step of every change of the climate or of the crop's
// days, for a road that placed the crop itself. An unreadable calendar raises rt::InOutError.
void SettleYearOfSimulation();

// The crop's start moved to `Day`, the change measured from the days `FromFirst`..`FromLast` the crop had:
// the state the project loader gives for a run holding those days. A crop in degree-days is timed from the
// day by the temperatures in force, its last day is its maturity, the simulation period is fitted to it
// (a period set apart from a crop that did not move stays the user's), the days to full canopy follow the
// fertility stress, and the year of simulation and the calendar's onset are settled. Refused, nothing
// changed, for a day outside the climate data or temperatures that cannot time the crop from it.
[[nodiscard]] EnvironmentResult StartCropOn(int Day, int FromFirst, int FromLast);

// A crop of the first year of cultivation whose first day comes within 20 days of the end of its
// perennial growing period starts on `FallbackDay` instead; the text says so (empty when the day stands).
std::string CheckPerennialOnsetAgainstEnd(int FallbackDay);

// A calendar whose onset in `Year` comes within 20 days of the end of the perennial growing period is
// dropped, and the crop starts on the first day of that period; the text says so (empty when the
// calendar stands). An unreadable calendar raises rt::InOutError.
std::string CheckPerennialCalendarAgainstEnd(int Year);

// The growing period determined again from the crop's first day, measured from the reference start day
// (Simulation.CropDay1Selected): the calendar's onset in the year of simulation for a crop in its first
// year; for a perennial crop its restart in a later year, its end of growth and the cycle between; then
// the crop started there as StartCropOrKeepReference does. An annual crop without a calendar keeps its
// days.
[[nodiscard]] GrowingPeriodFit FitGrowingPeriod();

// After another crop was chosen: a perennial crop's first day checked against the end of its growing
// period (the calendar in use, or the restart of the period), then the growing period fitted from the day
// the crop had.
[[nodiscard]] GrowingPeriodFit FitGrowingPeriodToChosenCrop();

// After the climate changed by a road that placed the crop in it: the year of simulation the crop's, then
// the growing period fitted in that year from the crop's day as the climate placed it.
[[nodiscard]] GrowingPeriodFit FitGrowingPeriodToClimate();

// The same, taken whole or not at all: a start the climate refuses refuses the fit, nothing of it stays.
[[nodiscard]] GrowingPeriodFit FitGrowingPeriodToClimateWhole();

// A project's runs (environment/ProjectRuns.cpp).

// The environment as a project's run block (its files and days), and the state the project loader gives
// for such a block: what the composer and the update window load after they changed files or days.
ProjectRunBlock EnvironmentRunBlock();
[[nodiscard]] EnvironmentResult LoadEnvironmentRunBlock(const ProjectRunBlock& Run);

// The environment as run `RunNr` of the project in `ProjectFile`, the other runs as they are there: the
// state the loader gives for that run.
[[nodiscard]] EnvironmentResult LoadEnvironmentIntoProjectRun(const std::string& ProjectFile, int RunNr);

// The choice of a file (environment/ChooseFile.cpp).

// The kinds (the files' extensions, as the selection dialog names them), in the loader's order: "CLI"
// "TMP" "ETo" "PLU" "CO2" "CAL" "CRO" "IRR" "MAN" "SOL" "GWT" "SW0" "OFF" "OBS".
std::vector<std::string> ChoosableFileKinds();

// Whether the file of `Kind` in use holds other bytes than the ones last read or written of it (a climate
// file: also one of its series); a file gone from the disk counts as changed.
bool FileOfKindChangedSinceRead(const std::string& Kind);

// The save step (environment/SaveEdited.cpp).

// The copy the step writes beside `FullName` before it takes its place.
std::string SaveCopyOf(const std::string& FullName);
