#pragma once
// Initial soil water and salinity, and the calendar's onset.
//
// Arrays follow Global.h: point i is element [i - 1].
#include "core/CalendarReader.h"
#include "core/Global.h"

#include <array>
#include <string>

// ---- Initial soil water ----

// No initial conditions file: one layer per soil horizon at its field capacity without salt, and no
// salt in any compartment. The compartments' water content is left as it is.
void SetInitialConditionsToNone();

// Reads a ".SW0" file of any version into SWCIniDescription, the start canopy cover, biomass and
// rooting depth of Simulation, SurfaceWaterDepth (mm between the bunds), SurfaceWaterEC (also kept as
// Simulation's BundWaterECStart) and Profile; a biomass given as the mark -9 is none (0). A count of
// points outside 1..12, a point line without its numbers, where the heading belongs or beyond the count,
// depths that do not deepen, or a value beyond the editor's limits raises rt::InOutError naming the file
// and the line.
void LoadInitialConditionsFile(const std::string& FileName, double& SurfaceWaterDepth, rep_IniSWC& Profile);

// Whether Crop stands on FirstSimDay, the first day of a simulation period: from its first day to its
// last. The initial canopy cover, biomass and rooting depth describe the crop on that day; a period that
// starts before the crop's first day or after its last has no crop to give them to, so the run starts the
// crop's growth from nothing on its own first day and the initial conditions editor marks them "not
// considered".
bool CropStandsAtStart(const rep_Crop& Crop, int FirstSimDay);

// ---- Calendar ----

void SetCalendarToNone();

// The onset settings a calendar gives in Year, whatever settings came before: a generated onset's flags,
// criterion code and search window (its first day placed in Year, kept as it is for 1901); a fixed onset,
// or no calendar (nullptr), no generated onset with the default criteria and search window, fitted in the
// climate.
rep_Onset CalendarOnsetSettings(const rep_CalendarFileContents* File, int Year);

// Window (onset settings of any year) with its first day placed in Year, as CalendarOnsetSettings places
// it: a generated onset's window moved there (kept as it is for 1901), any other fitted in the climate.
rep_Onset OnsetWindowInYear(rep_Onset Window, int Year);

// ---- The year of an onset window ----
// A window is placed in a year by its first day; the onset it finds may lie in the next year (a window
// from 16 December finds 7 January). Every road that places a window again after the crop moved (the
// loader, every choice and editor exit of the main window, the project's run calendar) asks these, so a
// window is never moved to the year of an onset it found.

// The year the onset window Window (a generated onset's settings in any year) is placed in to give Day: the
// latest year whose window starts on or before Day, when that window reaches Day; the year of Day when no
// window reaches it or the onset is not generated.
int OnsetWindowYear(int Day, const rep_Onset& Window);

// The year a generated onset window (Window) is searched in when it is placed in Year on a climate whose
// first day is ClimateFirstDay: the next year when the window would start before that day, where it cannot
// be searched; else Year. The one rule for every road that places a window (the loader, every choice and
// editor of the environment, the project windows); a window on 29 February starts on 28 February of a
// common year.
int SearchableOnsetWindowYear(const rep_Onset& Window, int Year, int ClimateFirstDay);

// The one rule of the year an onset is laid in, which the loader, every choice and re-read of the growing
// period, the calendar editor and the project's run calendar take, on a station, a typical year and without
// climate data alike. The window that places a crop on Day lies in OnsetWindowYearOfDay (on dated data the
// year it can be searched in); an onset the calendar gives lies in that window, on or after its first day:
// one found after 31 December lies in the next year. A search on a climate of no date runs in its one year,
// so that its day and month alone hold: OnsetOfCropDay lays them there. On dated data the search ran in that
// year already and the onset stays as found.
int OnsetWindowYearOfDay(int Day, const rep_Onset& Window);
// The onset Onset (found in any year by a search of the settings Window, or a fixed onset) laid for the crop
// on Day by the rule above; a day below 1 (no onset) as it is.
int OnsetOfCropDay(int Onset, const rep_Onset& Window, int Day);
// The day and month of Onset laid in the window Window placed in Year: in Year, or in the next year for a
// generated onset's day before the window's first day there.
int OnsetLaidInWindowYear(int Onset, const rep_Onset& Window, int Year);

// The year of simulation of a crop that starts on FirstCropDay in its year of cultivation YearNr under a
// calendar whose onset settings are Window: 1901 on climate data not linked to a year; in the first year of
// cultivation the year of the onset window (OnsetWindowYear), the next one when that window would start
// before the climate's first day (SearchableOnsetWindowYear); else the year of FirstCropDay.
int YearOfSimulationOfCrop(int FirstCropDay, int YearNr, const rep_Onset& Window);

// The calendar `Name` (at `FileFull`) becomes the one in use, as a project run and a choice in the main
// window both take it: its description, and the onset settings it gives in the year of simulation.
// "(None)" gives no calendar. A file that cannot be read raises rt::InOutError naming it, nothing changed.
void TakeCalendarFile(const std::string& Name, const std::string& FileFull);

// The year of simulation of the crop in use (YearOfSimulationOfCrop of its first day and year of
// cultivation under the calendar in use) and the onset settings of that calendar placed in it: the last
// step after a change of the crop's days, the climate or the calendar. An unreadable calendar raises
// rt::InOutError, nothing changed.
void SettleYearAndCalendarOnset();

// Reads the onset of a ".CAL" file: CalendarDescription; whether the onset is generated, and then
// whether by a temperature criterion; for a fixed onset its day and month placed in Year as OnsetDayNr
// (left unchanged for a generated onset).
void LoadCalendarOnset(const std::string& FileName, bool& Generated, bool& ByTemperature, int Year,
                       int& OnsetDayNr);
