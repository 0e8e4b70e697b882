#pragma once
// The groundwater file (".GWT") and its work file "GroundWater.Svn" of the program folder, which holds a
// variable table edited without a file name (same layout). Line 3 gives the kind: 0 no table, 1 a constant
// depth and salinity (one data line), 2 a variable table of dated observations (first day of observations
// on lines 4 to 6, then one line per observation).
//
// The groundwater of a day is read by GetGwtForDay (core/Groundwater.h) and, during a run, by
// engine/GroundwaterOfDay (GroundwaterFileInUse of core/Groundwater.h tells which file is in use); this
// module writes the file and reads the observation table for the groundwater editor and display.
#include "core/Global.h"

#include <string>
#include <vector>

inline constexpr int GwtNoTable = 0;
inline constexpr int GwtConstant = 1;
inline constexpr int GwtVariable = 2;

// One observation: its day counted from the first day of observations (day 1 is that day), the depth of
// the table below the surface (m) and its salinity ECw (dS/m).
struct rep_GwtObservation {
    int Day = 1;
    double Depth = 0.0;
    double ECw = 0.0;
};

// Texts of a row of the editor's observation table (columns 1 to 4).
struct GwtObservationCells {
    std::string Date;
    std::string Day;
    std::string Depth;
    std::string ECw;
};

// The observations of the table: rows from the first as long as the date cell is not empty; the day is
// rounded to a whole number (halves to even). A cell that holds no number raises rt::InOutError naming
// FileName (the file the table is meant for), the row and the column.
std::vector<rep_GwtObservation> GwtObservationsFromCells(const std::vector<GwtObservationCells>& Rows,
                                                         const std::string& FileName);

// Writes the file of the given kind with GroundWaterDescription as line 1 (version 7.1): for a constant
// table GroundWaterDepth / 100 and GroundWaterEC; for a variable one the first day of observations
// (FirstDayNr, a day number) and the Observations. A variable table without observations is refused with
// rt::InOutError before the file is touched (no reader could use such a file); the file is replaced only
// once it is written completely.
void SaveGroundWaterFile(const std::string& FullName, int Kind, int FirstDayNr,
                         const std::vector<rep_GwtObservation>& Observations);

// The kind, for a variable table its first day of observations as a day number, and the number of rows the
// observation table gets: the number of observations, all of them (20 for another kind). The file is read
// by ReadGroundwaterFile (core/Groundwater.h), which refuses what the editor cannot give.
void LoadGwtHeader(const std::string& FileName, int& Kind, int& FirstDayNr, int& RowCount);

// The first day of observations and every observation of a variable table, in file order, as
// ReadGroundwaterFile reads them.
void LoadGwtObservations(const std::string& FileName, int& FirstDayNr,
                         std::vector<rep_GwtObservation>& Observations);
