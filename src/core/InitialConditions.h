#pragma once
// Initial soil water and salinity, the groundwater table of a day, the field capacity raised above a
// shallow table, the calendar's onset, and the two line splitters that the readers of these files (and
// of the climate series) share.
//
// Arrays follow Global.h: point i and compartment i are element [i - 1].
#include "core/Global.h"

#include <array>
#include <string>

namespace rt {
class TextReader;
}

using IniSWCValues = std::array<double, MaxIniSWCPoints>;

// ---- Initial soil water ----

// No initial conditions file: one layer per soil horizon at its field capacity without salt, and no
// salt in any compartment. The compartments' water content is left as it is.
void SetInitialConditionsToNone();

// Reads a ".SW0" file of any version into SWCIniDescription, the start canopy cover, biomass and
// rooting depth of Simulation, SurfaceWaterDepth (mm between the bunds), SurfaceWaterEC (also kept as
// Simulation's BundWaterECStart) and Profile. A count of points outside 1..12, or a point line without
// its numbers, raises rt::InOutError naming the file and the line.
void LoadInitialConditionsFile(const std::string& FileName, double& SurfaceWaterDepth, rep_IniSWC& Profile);

// Values given per layer (thickness m, water content vol %, ECe dS/m), from the surface down: every
// compartment receives the thickness-weighted mean of the layers it overlaps; below the last layer the
// last layer's values hold. Water contents are limited to the saturation of the compartment's horizon,
// and the salt of every compartment is set from its ECe.
void SpreadLayersOverCompartments(int LayerCount, const IniSWCValues& Thickness,
                                  const IniSWCValues& WaterContent,
                                  std::array<rep_Compartment, MaxCompartments>& Compartments,
                                  int CompartmentCount, const IniSWCValues& ECe);

// Values given at depths (m): linear between consecutive depths, the first value above the first depth
// and the last below the last depth; every compartment receives the mean of that profile over its own
// depth range. Saturation limit and salt as for layers.
void InterpolateDepthsOverCompartments(int DepthCount, const IniSWCValues& Depth,
                                       const IniSWCValues& WaterContent,
                                       std::array<rep_Compartment, MaxCompartments>& Compartments,
                                       int CompartmentCount, const IniSWCValues& ECe);

// ---- Line splitters ----
// Pieces of a line are separated by any character with a code of 32 or less. The first two (three)
// pieces are converted to reals; a piece that is not a number raises rt::ConvertError; an output whose
// piece is missing keeps its value.
void SplitLineIntoTwoValues(const std::string& Line, double& A, double& B);
void SplitLineIntoThreeValues(const std::string& Line, double& A, double& B, double& C);
// The same for the line just read by File: a piece that is not a number raises rt::InOutError naming
// the file and the line.
void SplitReadLineIntoTwoValues(const rt::TextReader& File, const std::string& Line, double& A, double& B);

// ---- Groundwater ----

// Depth (whole cm, -9 without a table) and salinity (dS/m, -9.0 without a table) of the groundwater on
// day DayNr, from a ".GWT" file (or the groundwater work file of the same layout). Also sets
// GroundWaterDescription and the groundwater-constant flag of ProgramSettings.
// A table not linked to a year (first year 1901) repeats every 365 days: it is read for the same day
// and month in 1901, and between its last observation and the first one of the next year the values
// are interpolated across the turn of the year. A table linked to a year is read for a day of 1901 at
// the same day and month in the table's first year; before its first observation the first holds,
// after the last the last holds.
void GetGwtForDay(const std::string& FileName, int DayNr, int& DepthCm, double& EC);

// Height (m) of the capillary zone above a water table for a field capacity FC (vol %).
double CapillaryZoneHeight(double FC);

// Sets FCAdjusted of the first NrCompartments compartments for a water table at Depth (m; negative =
// no table): the horizon's FC above the capillary zone, saturation at or below the table, and a
// quadratic rise from FC to SAT in between.
void AdjustFCToGroundwater(std::array<rep_Compartment, MaxCompartments>& Compartments, double Depth);

// ---- Calendar ----

void SetCalendarToNone();

// Reads the onset of a ".CAL" file: CalendarDescription; whether the onset is generated, and then
// whether by a temperature criterion; for a fixed onset its day and month placed in Year as OnsetDayNr
// (left unchanged for a generated onset).
void LoadCalendarOnset(const std::string& FileName, bool& Generated, bool& ByTemperature, int Year,
                       int& OnsetDayNr);
