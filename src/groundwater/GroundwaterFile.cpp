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
constexpr int MaxTableRows = 100;

void WriteHeading(rt::TextWriter& f) {
    f.WriteLn();
    f.WriteLn("   Day    Depth (m)    ECw (dS/m)");
    f.WriteLn(std::string(36, '='));
}

void WriteObservation(rt::TextWriter& f, int Day, double Depth, double ECw) {
    f.Write(Day, 6);
    f.Write(Depth, 10, 2);
    f.Write(ECw, 13, 1).WriteLn();
}

// Reads the kind and, for a variable table, the first day of observations; the reader then stands on
// the line after them.
int ReadKind(rt::TextReader& f, int& FirstDayNr) {
    f.SkipLines(2); // description, version
    const int code = f.ReadInt();
    const int kind = code <= 0 ? GwtNoTable : code == 1 ? GwtConstant : GwtVariable;
    FirstDayNr = 1;
    if (kind == GwtVariable) {
        const int dayLine = f.LineNumber();
        const int day = f.ReadInt();
        const int month = f.ReadInt();
        const int year =
            f.InRange(f.ReadInt(), MinFileYear, MaxFileYear, "the year of the first observation");
        if (day < 1 || day > 31 || month < 1 || month > 12)
            throw rt::InOutError(f.FileName(), dayLine,
                                 "the first day of observations is not a date (day " + std::to_string(day) +
                                     ", month " + std::to_string(month) + ")");
        FirstDayNr = DateToDayNumber(day, month, year);
    }
    return kind;
}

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
    if (Kind <= GwtNoTable) {
        f.Write(0, 6).WriteLn("     : no groundwater table");
    } else if (Kind == GwtConstant) {
        f.Write(1, 6).WriteLn("     : groundwater table at fixed depth and with constant salinity");
        WriteHeading(f);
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
    rt::TextReader f(FileName);
    Kind = ReadKind(f, FirstDayNr);
    RowCount = EmptyTableRows;
    if (Kind != GwtVariable) return;
    PassTableHead(f, 7, 10); // empty line, heading, ruler
    int lines = 0;
    while (!f.Eof())
        if (!rt::Trim(f.ReadLine()).empty()) ++lines;
    RowCount = lines == 0 ? EmptyTableRows : std::min(lines, MaxTableRows);
}

void LoadGwtObservations(const std::string& FileName, int& FirstDayNr,
                         std::vector<rep_GwtObservation>& Observations) {
    rt::TextReader f(FileName);
    Observations.clear();
    if (ReadKind(f, FirstDayNr) != GwtVariable) return;
    PassTableHead(f, 7, 10); // empty line, heading, ruler
    while (!f.Eof()) {
        const int line = f.LineNumber();
        const std::string text = f.ReadLine();
        if (rt::Trim(text).empty()) continue;
        double day = 0.0, depth = 0.0, ecw = 0.0;
        try {
            rt::SplitLineIntoThreeValues(text, day, depth, ecw);
        } catch (const rt::ConvertError& e) {
            throw rt::InOutError(FileName, line, rt::RefusedNumberText(e.Text()));
        }
        if (rt::SplitPieces(text).size() < 3)
            throw rt::InOutError(FileName, line, "an observation needs its day, depth (m) and ECw (dS/m)");
        Observations.push_back(
            {HeldObservationDay(day, FirstDayNr, Observations.empty() ? 0 : Observations.back().Day, FileName,
                                line),
             HeldValue(depth, limits::ObservedGroundwaterDepth, FileName, line),
             HeldValue(ecw, limits::ObservedGroundwaterECw, FileName, line)});
    }
}
