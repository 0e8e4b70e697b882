/*
 * Turns groundwater tables into the text layout of the file and back into observations. On the way
 * out, the texts of the editor's rows become observations in GwtObservationsFromCells and are then
 * written by SaveGroundWaterFile; on the way in, both loaders go through ReadGroundwaterFile and
 * copy out what they need. The description, and for a constant table the depth and salinity, come
 * from the shared state and not from parameters, so a caller must store its edits there before it
 * saves.
 */
#include "groundwater/GroundwaterFile.h"

#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Groundwater.h"
#include "core/TableLines.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <string_view>

namespace {

const char* const VersionLine = "     7.1   : Selvanor Version (August 2023)";

constexpr int EmptyTableRows = 20;

void WriteHeading(rt::TextWriter& f) {
    f.WriteLn();
    f.WriteLn("   Day    Depth (m)    ECw (dS/m)");
    f.WriteLn(std::string(36, '='));
}

// Depth keeps two decimals and salinity one, so 1.234 m is written as 1.23. The editor's change
// test compares at the same decimals.
void WriteObservation(rt::TextWriter& f, int Day, double Depth, double ECw) {
    f.Write(Day, 6);
    f.Write(Depth, 10, 2);
    f.Write(ECw, 13, 1).WriteLn();
}

// Row counts from 0 and the message from 1: a bad cell in Rows[0] is reported as observation row
// 1.
double CellNumber(const std::string& Text, const std::string& FileName, size_t Row, const char* Column) {
    double v = 0.0;
    if (!rt::TryStrToFloat(rt::Trim(Text), v))
        throw rt::InOutError(FileName, 0,
                             "observation row " + std::to_string(Row + 1) + ": " +
                                 rt::RefusedNumberText(Text, rt::MaxReal, std::string("the ") + Column));
    return v;
}

} // namespace

std::vector<rep_GwtObservation> GwtObservationsFromCells(const std::vector<GwtObservationCells>& Rows,
                                                         const std::string& FileName) {
    std::vector<rep_GwtObservation> observations;
    // The first blank date ends the table, whatever the rows below it hold. The date text itself
    // is not used further: the day cell gives the position in time.
    for (size_t i = 0; i < Rows.size() && !rt::Trim(Rows[i].Date).empty(); ++i) {
        const double day = CellNumber(Rows[i].Day, FileName, i, "day");
        observations.push_back({static_cast<int>(rt::Round(day)),
                                CellNumber(Rows[i].Depth, FileName, i, "depth"),
                                CellNumber(Rows[i].ECw, FileName, i, "ECw")});
    }
    return observations;
}

void SaveGroundWaterFile(const std::string& FullName, int Kind, int FirstDayNr,
                         const std::vector<rep_GwtObservation>& Observations) {
    if (Kind >= GwtVariable && Observations.empty())
        throw rt::InOutError(FullName, 0, "a variable groundwater table needs at least one observation");
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    f.WriteLn(GroundWaterDescription);
    f.WriteLn(VersionLine);
    // A negative kind is written as no table too, and the file then ends after this line, without
    // heading or data.
    if (Kind <= GwtNoTable) {
        f.Write(0, 6).WriteLn("     : no groundwater table");
    } else if (Kind == GwtConstant) {
        f.Write(1, 6).WriteLn("     : groundwater table at fixed depth and with constant salinity");
        WriteHeading(f);
        // The shared depth is in centimetres and the file in metres: 150 is written as 1.50. The
        // single line carries day 1.
        WriteObservation(f, 1, GroundWaterDepth / 100.0, GroundWaterEC);
    } else {
        int day = 0, month = 0, year = 0;
        DayNumberToDate(FirstDayNr, day, month, year);
        f.Write(2, 6).WriteLn("     : variable groundwater table");
        f.Write(day, 6).WriteLn("     : first day of observations");
        f.Write(month, 6).WriteLn("     : first month of observations");
        f.Write(year, 6).WriteLn("     : first year of observations (1901 if not linked to a specific year)");
        WriteHeading(f);
        for (const rep_GwtObservation& o : Observations)
            WriteObservation(f, o.Day, o.Depth, o.ECw);
    }
    f.Close();
}

void LoadGwtHeader(const std::string& FileName, int& Kind, int& FirstDayNr, int& RowCount) {
    const GroundwaterFileRows file = ReadGroundwaterFile(FileName);
    Kind = file.Kind;
    FirstDayNr = file.FirstDayNr;
    RowCount = EmptyTableRows;
    // Every observation the run reads is held, so that a save keeps them all.
    if (Kind == GwtVariable) RowCount = static_cast<int>(file.Rows.size());
}

void LoadGwtObservations(const std::string& FileName, int& FirstDayNr,
                         std::vector<rep_GwtObservation>& Observations) {
    const GroundwaterFileRows file = ReadGroundwaterFile(FileName);
    FirstDayNr = file.FirstDayNr;
    Observations.clear();
    // For another kind the first day has been passed on and the list is left empty, so nothing of
    // an earlier load stays in it.
    if (file.Kind != GwtVariable) return;
    for (const GroundwaterFileRows::Row& row : file.Rows)
        Observations.push_back({row.Day, row.Depth, row.ECw});
}
