#pragma once
// The groundwater table: its depth and salinity on a day from a groundwater file, where it lies among
// the compartments, the capillary rise it feeds, and the field capacity raised above a shallow table.
#include "core/Global.h"

#include <array>
#include <string>

// Depth (whole cm, -9 without a table) and salinity (dS/m, -9.0 without a table) of the groundwater on
// day DayNr, from a ".GWT" file (or the groundwater work file of the same layout). Also sets
// GroundWaterDescription and the groundwater-constant flag of ProgramSettings.
// A table not linked to a year (first year 1901) stands for every year: its observations are placed in
// the year of the day asked for. A table linked to a year is read for a day of 1901 at the same day and
// month in the table's first year. In both, before the first observation the first holds and after the
// last the last holds; nothing is interpolated across the turn of the year.
void GetGwtForDay(const std::string& FileName, int DayNr, int& DepthCm, double& EC);

// Height (m) of the capillary zone above a water table for a field capacity FC (vol %).
double CapillaryZoneHeight(double FC);

// Sets FCAdjusted of the first NrCompartments compartments for a water table at Depth (m; negative =
// no table): the horizon's FC above the capillary zone, saturation at or below the table, and a
// quadratic rise from FC to SAT in between.
void AdjustFCToGroundwater(std::array<rep_Compartment, MaxCompartments>& Compartments, double Depth);

// Whether the water table at depth Zgw (m; negative: none) lies within the compartments in use: true
// when the middle of a compartment is at or below it.
void GroundwaterWithinCompartments(const std::array<rep_Compartment, MaxCompartments>& Compartments,
                                   bool& WaterTableInProfile, double Zgw);

// Maximum capillary rise (mm/day) to depth z (m) from a water table at Zgw (m) in a soil with the
// capillary-rise parameters a, b and saturated conductivity Ksat (mm/day). 0 without a table, without
// conductivity or more than 4 m away; at most 99.
double CapillaryRiseAtDepth(double a, double b, double Ksat, double z, double Zgw);

// Depth (whole cm) and salinity of the groundwater on day, between the observations of day1 and day2.
// With both observations on the same day, that observation.
void InterpolateGroundwaterValues(int Day, int Day1, int Day2, double Depth1, double EC1, double Depth2,
                                  double EC2, int& DepthCm, double& EC);
