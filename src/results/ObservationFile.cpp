#include "results/ObservationFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/RunDays.h"
#include "core/TableLines.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

ModuleState<ObservationHeaderState> ObservationHeader;

namespace {

constexpr double NotMeasured = -9.0;
constexpr int ValueCount = 6;

// Layout of a data line: the day number, then the six values in the order of the grid columns 3-8.
constexpr int FileDayWidth = 6;
constexpr int FileWidths[ValueCount] = {10, 8, 14, 9, 15, 9};
constexpr int Decimals[ValueCount] = {1, 1, 3, 3, 1, 1};
// Change test precision: CC and SWC to the tenth, biomass to the thousandth.
constexpr double Precision[ValueCount] = {10.0, 10.0, 1000.0, 1000.0, 10.0, 10.0};

// The fields of a data line, at most seven: its pieces, and between two of them an empty field for each tab
// of the blanks between them but one (rt::EmptyFieldsIn), as a spreadsheet saves a cell left empty; an empty
// field keeps the value its target holds, as a piece missing at the end of the line does. Gives the number of
// fields taken, and in `stop` where the last piece taken ends. Taken as one separator, the tabs around an
// empty field would move every value after it one column to the left (a soil water read as biomass).
int ObservationFields(std::string_view Line, double* const* Targets, size_t& Stop) {
    int taken = 0;
    Stop = 0;
    size_t i = 0;
    while (taken < ValueCount + 1) {
        const size_t blanks = i;
        while (i < Line.size() && static_cast<unsigned char>(Line[i]) <= 32)
            ++i;
        if (i >= Line.size()) break;
        if (taken > 0) taken += rt::EmptyFieldsIn(Line.substr(blanks, i - blanks));
        if (taken >= ValueCount + 1) return ValueCount + 1;
        const size_t from = i;
        while (i < Line.size() && static_cast<unsigned char>(Line[i]) > 32)
            ++i;
        *Targets[taken++] = rt::StrToFloat(Line.substr(from, i - from));
        Stop = i;
    }
    return taken;
}

bool EmptyCell(const std::string& text) {
    return rt::Trim(text).empty();
}

// Lines 4-6: the first day of observations.
int ReadFirstDay(rt::TextReader& file) {
    const int dayLine = file.LineNumber();
    const int day = file.ReadInt();
    const int month = file.ReadInt();
    const int year = HeldValue(file, file.ReadInt(), limits::ObservationFirstYear);
    if (day < 1 || day > 31) throw rt::InOutError(file.FileName(), dayLine, "the first day is not a day");
    if (month < 1 || month > 12)
        throw rt::InOutError(file.FileName(), dayLine + 1, "the first month is not a month");
    return DateToDayNumber(day, month, year);
}

// Lines 3-10: the sampled depth, the first day of observations and the heading of the table; the reader
// then stands on the first line of the table. An observation where a line of the heading was deleted by
// hand is refused, not taken for a heading.
void ReadObservationHead(rt::TextReader& file, double& Depth, int& Day1) {
    file.SkipLines(2);
    Depth = HeldValue(file, file.ReadReal(), limits::ObservedDepth);
    Day1 = ReadFirstDay(file);
    PassTableHead(file, 7, ObservationHeaderLines + 1, 3); // two lines of column heads, the ruler
}

// One data line of the file; a missing value counts as not measured, a line without a day number or
// with text where a number belongs is refused.
FieldObservation ReadObservationLine(const rt::TextReader& file, int lineNr, const std::string& line) {
    HoldDayCell(line, 1 + ValueCount, file.FileName(), lineNr);
    double dayNr = 0.0;
    double v[ValueCount] = {NotMeasured, NotMeasured, NotMeasured, NotMeasured, NotMeasured, NotMeasured};
    int tokens = 0;
    size_t stop = 0;
    try {
        double* const targets[1 + ValueCount] = {&dayNr, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]};
        tokens = ObservationFields(line, targets, stop);
    } catch (const rt::ConvertError& e) {
        throw rt::InOutError(file.FileName(), lineNr, rt::RefusedNumberText(e.Text()));
    }
    if (tokens == 0) throw rt::InOutError(file.FileName(), lineNr, "an observation line needs a day number");
    // An eighth number would be an observation the run never compares.
    if (tokens == 1 + ValueCount) rt::HoldRecordEnd(line, stop, 1 + ValueCount, file.FileName(), lineNr);
    if (!(std::fabs(dayNr) < 1.0e6))
        throw rt::InOutError(file.FileName(), lineNr, "the day number is out of range");
    FieldObservation result;
    result.Line = lineNr;
    result.DayNr = static_cast<int>(rt::Round(dayNr));
    for (int i = 0; i < ValueCount; ++i)
        result.Values[i] = v[i];
    return result;
}

// The field data editor's limits of the six values, in the order of the grid columns 3-8.
const FieldLimits* const ValueLimits[ValueCount] = {
    &limits::ObservedCC,         &limits::ObservedCCStd,     &limits::ObservedBiomass,
    &limits::ObservedBiomassStd, &limits::ObservedSoilWater, &limits::ObservedSoilWaterStd};

// An observation the field data editor would refuse: a day it cannot type (one year at most for a table
// not linked to a year, a day that is not whole) or a value beyond its column's limits. -9 is the one mark
// of a value not measured; any other mark (-99) would be taken as an observation by the statistics.
void HoldObservation(const std::string& file, int lineNr, const std::string& text,
                     const FieldObservation& line, int day1) {
    const std::vector<std::string_view> pieces = rt::SplitPieces(text, 1);
    double dayNr = 0.0;
    if (!pieces.empty() && rt::TryStrToFloat(std::string(pieces[0]), dayNr) && dayNr != std::nearbyint(dayNr))
        throw rt::InOutError(file, lineNr,
                             "the day number \"" + std::string(pieces[0]) + "\" is not a whole number");
    FieldLimits days = limits::ObservationDay;
    if (day1 < 366) days.High = limits::ObservationDaysNotLinked; // a first day in 1901
    HeldValue(line.DayNr, days, file, lineNr);
    for (int i = 0; i < ValueCount; ++i)
        HeldValue(line.Values[i], *ValueLimits[i], file, lineNr);
}

// The value of a grid cell; false when the cell holds text that is not a number.
bool CellValue(const std::string& cell, double& value) {
    if (EmptyCell(cell)) {
        value = NotMeasured;
        return true;
    }
    return rt::TryStrToFloat(rt::Trim(cell), value);
}

// Rounded (halves to even) as a real, so that an absurd value in a file compares without overflowing an
// integer.
double AtPrecision(double value, double precision) {
    return std::nearbyint(precision * value);
}

// The rows up to the first without a date.
int FilledRows(const ObservationRows& Rows) {
    int rows = 0;
    while (rows < static_cast<int>(Rows.size()) && !EmptyCell(Rows[static_cast<size_t>(rows)][ObsColDate]))
        ++rows;
    return rows;
}

} // namespace

std::string ObservationDateText(int DayNr, const std::array<std::string, 12>& MonthNames) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    std::string text = std::to_string(day) + " " + MonthNames.at(month - 1) + " ";
    if (!WithoutYears(year)) text += rt::FormatInt(year, 4);
    return text;
}

int ObservationDayInRun(const RunDating& Run, int Day1, int DayNr) {
    return RunDayOfTableDay(Run, {Day1, false}, Day1 + DayNr - 1);
}

std::string ObservationRunDateText(const RunDating& Run, int Day1, int DayNr,
                                   const std::array<std::string, 12>& MonthNames) {
    const int day = ObservationDayInRun(Run, Day1, DayNr);
    if (!Run.WithoutYears) return ObservationDateText(day, MonthNames);
    int d = 0, m = 0, y = 0;
    DayNumberToDate(day, d, m, y);
    return std::to_string(d) + " " + MonthNames.at(m - 1) + " ";
}

void SaveObservationsFile(const std::string& FileName, const ObservationRows& Rows) {
    // Every row is read before the file is touched, so that a cell without its number leaves the file as
    // it was.
    std::vector<FieldObservation> lines;
    const int rows = FilledRows(Rows);
    for (int row = 1; row <= rows; ++row) {
        const ObservationRow& cells = Rows[static_cast<size_t>(row - 1)];
        FieldObservation line;
        const std::string& dayCell = cells[ObsColDayNr];
        if (!rt::TryStrToInt(rt::Trim(dayCell), line.DayNr))
            throw rt::InOutError(
                FileName, 0,
                "row " + std::to_string(row) + ": " +
                    (rt::NumberBeyond(dayCell, INT32_MAX)
                         ? rt::RefusedNumberText(dayCell, INT32_MAX, "the day number")
                         : "the day number \"" + rt::Trim(dayCell) + "\" is not a whole number"));
        for (int i = 0; i < ValueCount; ++i) {
            const std::string& cell = cells[static_cast<size_t>(ObsColCCMean + i)];
            if (!CellValue(cell, line.Values[i]))
                throw rt::InOutError(FileName, 0,
                                     "row " + std::to_string(row) + ", column " +
                                         std::to_string(ObsColCCMean + i) + ": " +
                                         rt::RefusedNumberText(cell));
        }
        lines.push_back(line);
    }

    int day = 0, month = 0, year = 0;
    DayNumberToDate(ObsDay1Stored, day, month, year);
    rt::TextWriter out(FileName, rt::TextWriter::Mode::Replace);
    out.WriteLn(ObservationsDescription);
    out.WriteLn("     7.1   : Selvanor Version (August 2023)");
    out.Write(ObsDepthStored, 9, 2).WriteLn("  : depth of sampled soil profile");
    out.Write(day, 6).WriteLn("     : first day of observations");
    out.Write(month, 6).WriteLn("     : first month of observations");
    out.Write(year, 6).WriteLn("     : first year of observations (1901 if not linked to a specific year)");
    out.WriteLn();
    out.WriteLn("   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)");
    out.WriteLn("            Mean     Std         Mean       Std           Mean      Std");
    out.WriteLn(std::string(77, '='));
    for (const FieldObservation& line : lines) {
        out.Write(line.DayNr, FileDayWidth);
        for (int i = 0; i < ValueCount; ++i)
            out.WriteColumn(line.Values[i], FileWidths[i], Decimals[i]);
        out.WriteLn();
    }
    out.Close();
}

void ReadObservationsHeader(double& Depth, int& Day1, int& RowCount) {
    const FieldObservations file = ReadObservationFile(ObservationsFileFull);
    Depth = file.Depth;
    Day1 = file.Day1;
    const int count = static_cast<int>(file.Rows.size());
    RowCount = count == 0 ? EmptyObservationRows : count;
}

int SplitObservationLine(const std::string& Line, double& DayNr, double& CCMean, double& CCStd, double& BMean,
                         double& BStd, double& SWCMean, double& SWCStd) {
    double* const targets[7] = {&DayNr, &CCMean, &CCStd, &BMean, &BStd, &SWCMean, &SWCStd};
    size_t stop = 0;
    return ObservationFields(Line, targets, stop);
}

void LoadObservationRows(ObservationRows& Rows, int& Day1, const std::array<std::string, 12>& MonthNames,
                         int BiomassWidth, const RunDating* Run) {
    const int widths[ValueCount] = {9, 9, BiomassWidth, BiomassWidth, 9, 9};
    const FieldObservations file = ReadObservationFile(ObservationsFileFull);
    Day1 = file.Day1;
    const size_t rows = std::min(file.Rows.size(), Rows.size());
    for (size_t row = 0; row < rows; ++row) {
        const FieldObservation& line = file.Rows[row];
        ObservationRow& cells = Rows[row];
        cells[ObsColDate] = Run ? ObservationRunDateText(*Run, Day1, line.DayNr, MonthNames)
                                : ObservationDateText(Day1 + line.DayNr - 1, MonthNames);
        cells[ObsColDayNr] = rt::FormatInt(line.DayNr, 10);
        for (int i = 0; i < ValueCount; ++i)
            cells[static_cast<size_t>(ObsColCCMean + i)] =
                line.Values[i] == NotMeasured ? std::string()
                                              : rt::FormatReal(line.Values[i], widths[i], Decimals[i]);
    }
}

FieldObservations ReadObservationFile(const std::string& FileName) {
    rt::TextReader file(FileName);
    FieldObservations result;
    ReadObservationHead(file, result.Depth, result.Day1);
    int lineNr = 0;
    // An empty field is a value not measured, as -9 is.
    for (std::string_view row; ReadTableRow(file, row, lineNr, true);) {
        const std::string text(row);
        const FieldObservation line = ReadObservationLine(file, lineNr, text);
        HoldObservation(FileName, lineNr, text, line, result.Day1);
        // The run waits for each observation's day in turn: one listed after a later day would never be
        // compared, nor any after it.
        HoldAscendingDay(line.DayNr, result.Rows.empty() ? 0 : result.Rows.back().DayNr, FileName, lineNr);
        result.Rows.push_back(line);
    }
    return result;
}

bool ObservationsChanged(const std::string& DescriptionText, const ObservationRows& Rows) {
    if (rt::Trim(DescriptionText) != rt::Trim(ObservationsDescription)) return true;
    if (ObsDay1 != ObsDay1Stored) return true;
    if (AtPrecision(ObsDepthStored, 100.0) != AtPrecision(ObsDepth, 100.0)) return true;

    const std::vector<FieldObservation> lines = ReadObservationFile(ObservationsFileFull).Rows;
    if (FilledRows(Rows) != static_cast<int>(lines.size())) return true;

    for (size_t k = 0; k < lines.size(); ++k) {
        const ObservationRow& cells = Rows[k];
        int dayNr = 0;
        if (!rt::TryStrToInt(rt::Trim(cells[ObsColDayNr]), dayNr) || dayNr != lines[k].DayNr) return true;
        for (int i = 0; i < ValueCount; ++i) {
            double value = 0.0;
            if (!CellValue(cells[static_cast<size_t>(ObsColCCMean + i)], value)) return true;
            if (AtPrecision(value, Precision[i]) != AtPrecision(lines[k].Values[i], Precision[i]))
                return true;
        }
    }
    return false;
}
