/*
 * Builds the text files of an export in the SIMUL folder and copies them to the user's names once
 * they are complete. The monthly file gets its heading lines here and its data from
 * MonthlyClimateChartValues; the yearly file gets one note per series from ClimateYearTotals, then
 * a table merged from the work files by WriteAggregatedClimateFiles. ClimDataKind is the shared
 * state: neither calculating call takes the series as an argument, so it has to be set just before
 * each of them. The table comes last, as it needs the work files of the chosen series.
 */
#include "climate/AggregatedClimateFiles.h"

#include "core/ClimateTotals.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "runtime/Clock.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>

namespace {

// In the order of AggregatedSeries, whose value is the index used by WorkFileOf: Rain (0) gives
// the first name, GDD (3) the last. A series added or moved there needs the same change here.
const char* const WorkFiles[] = {"TotalRain.OUT", "TotalETo.OUT", "TotalTmp.OUT", "TotalGDD.OUT"};
// Each file is written whole in SIMUL and takes the place of the file of its name only then: an export
// that fails half way leaves the user's earlier file as it was. The exported files are always ".OUT", so
// these names never meet one, whatever folder and name the user chose.
const char* const MonthlyWorkFile = "MeanMonthly.SIM";
const char* const YearlyWorkFile = "YearlyTotals.SIM";

// The work files never outlive an export, whether it ends well or not.
struct WorkFilesEraser {
    ~WorkFilesEraser() {
        for (const char* name : WorkFiles)
            rt::EraseIfExists(SimulPath + name);
        rt::EraseIfExists(SimulPath + MonthlyWorkFile);
        rt::EraseIfExists(SimulPath + YearlyWorkFile);
    }
};

std::string WorkFileOf(AggregatedSeries s) {
    return SimulPath + WorkFiles[static_cast<int>(s)];
}

// Line 1 after its first words, and line 2, of both export files.
std::string HeaderTail() {
    return "(Climate file: " + rt::Trim(ClimFile) + ";  Crop file: " + rt::Trim(CropFile) +
           ";  Tbase:" + rt::FormatReal(Crop.Tbase, 5, 1) +
           "°C and Tupper:" + rt::FormatReal(Crop.Tupper, 5, 1) + "°C)";
}

std::string CreatedLine() {
    return "Selvanor 6.0 (March 2017) - Output created on (date) : " + rt::CurrentDateText() +
           "   at (time) : " + rt::CurrentTimeText();
}

// One column of the table of yearly totals: the lines of its work file, taken one year at a time.
struct Column {
    AggregatedSeries Series;
    std::string File;
    std::vector<rep_YearTotalLine> Lines;
    // Index of the first line not yet in the table. NextYear reads that line without moving on;
    // the caller advances the index once the values are written.
    size_t Next = 0;
    int Width() const { return Series == AggregatedSeries::Temperature ? 20 : 10; }
    bool Finished() const { return Next >= Lines.size(); }

    // The year of the next line, and its values as written in the table.
    int NextYear(std::string& Values) const {
        // Lines[Next] is not checked here, so callers test Finished() first.
        const rep_YearTotalLine& line = Lines[Next];
        Values = rt::FormatReal(line.Value, 10, 1);
        if (Series == AggregatedSeries::Temperature) Values += rt::FormatReal(line.Second, 10, 1);
        return line.Year;
    }
};

Column ReadColumn(AggregatedSeries s) {
    Column c{s, WorkFileOf(s), {}, 0};
    c.Lines = ReadYearTotalsFile(c.File, s == AggregatedSeries::Temperature);
    return c;
}

} // namespace

std::string YearStatusText(int NrYears, int FirstYear, bool FirstYearIncomplete, bool LastYearIncomplete) {
    // With two years or more the first and the last are different years and are named separately.
    // Below that both flags concern the same year, so either one makes it incomplete.
    if (NrYears >= 2) {
        if (FirstYearIncomplete && LastYearIncomplete) return "incomplete first and last year";
        if (FirstYearIncomplete) return "incomplete first year";
        if (LastYearIncomplete) return "incomplete last year";
        return rt::FormatInt(NrYears, 4) + " complete years";
    }
    const bool incomplete = FirstYearIncomplete || LastYearIncomplete;
    if (WithoutYears(FirstYear))
        return incomplete ? "undefined (incomplete) year" : "undefined (complete) year";
    return incomplete ? "incomplete year" : rt::FormatInt(NrYears, 4) + " complete years";
}

// Merges the columns by year, each keeping its own position in its lines. Rain for 2000 and 2001
// with ETo for 2001 to 2003 gives four rows, 2000 to 2003: ETo is blank in the first, rain in the
// last two.
void WriteAggregatedClimateFiles(const std::string& FileName, const std::vector<AggregatedSeries>& Series) {
    std::vector<Column> columns;
    for (AggregatedSeries s : Series)
        columns.push_back(ReadColumn(s));

    // Opened after the work files are read, so one that cannot be read adds no partial table.
    // Append keeps the heading and notes already in the file.
    rt::TextWriter out(FileName, rt::TextWriter::Mode::Append);
    std::string header = "Year";
    for (size_t i = 0; i < columns.size(); ++i) {
        // The rain and ETo titles are padded to the 10 characters of their column unless they end
        // the line, which then has no trailing blanks.
        const bool last = i + 1 == columns.size();
        switch (columns[i].Series) {
        case AggregatedSeries::Rain:
            header += last ? "     Rain" : "     Rain ";
            break;
        case AggregatedSeries::ETo:
            header += last ? "     ETo" : "     ETo  ";
            break;
        case AggregatedSeries::Temperature:
            header += "      Tmin      Tmax";
            break;
        case AggregatedSeries::GDD:
            header += "     GDD";
            break;
        }
    }
    out.WriteLn(header);

    // The series not linked to a year have a single value, on a line of their own.
    std::string values;
    const bool anyNotLinked = std::any_of(columns.begin(), columns.end(), [&](const Column& c) {
        return !c.Finished() && WithoutYears(c.NextYear(values));
    });
    if (anyNotLinked) {
        std::string line = "none";
        for (Column& c : columns) {
            if (!c.Finished() && WithoutYears(c.NextYear(values))) {
                line += values;
                // Jumping to the end marks the column as finished, so the loop by year below
                // leaves its single value alone and fills the column with blanks.
                c.Next = c.Lines.size();
            } else {
                line += std::string(c.Width(), ' ');
            }
        }
        out.WriteLn(line);
    }

    // The table starts at the earliest first year of the columns that still have lines. If none
    // has, the loop below is not entered and this 0 is not written.
    int year = 0;
    bool first = true;
    for (const Column& c : columns) {
        if (c.Finished()) continue;
        const int y = c.NextYear(values);
        if (first || y < year) year = y;
        first = false;
    }
    while (std::any_of(columns.begin(), columns.end(), [](const Column& c) { return !c.Finished(); })) {
        std::string line = rt::FormatInt(year, 4);
        for (Column& c : columns) {
            if (!c.Finished()) {
                // A repeated year is refused too: once 2005 is written the loop stands at 2006,
                // and a second 2005 lies before it. A later year is no error; its line waits while
                // blanks are written.
                const int y = c.NextYear(values);
                // A year left behind would never be written: the loop would not end.
                if (y < year) throw rt::InOutError(c.File, c.Lines[c.Next].LineNr, "the years do not ascend");
                if (y == year) {
                    line += values;
                    ++c.Next;
                    continue;
                }
            }
            line += std::string(c.Width(), ' ');
        }
        out.WriteLn(line);
        // Counts on by one, so a year missing from all the columns still gets a row, with blanks.
        ++year;
    }
    out.Close();
}

namespace {

// Values of ClimDataKind. ETo is 0 and rain 1 here, the reverse of AggregatedSeries, so a series
// goes through the switches below and cannot be cast.
constexpr int SeriesETo = 0;
constexpr int SeriesRain = 1;
constexpr int SeriesTemperature = 2;

void WriteMonthlyFile(const std::string& FileName, const std::vector<AggregatedSeries>& Series,
                      bool EToPerDay) {
    rt::TextWriter out(FileName, rt::TextWriter::Mode::Replace);
    out.WriteLn("Mean monthly data " + HeaderTail());
    out.WriteLn(CreatedLine());
    out.WriteLn();
    out.WriteLn("Month       1         2         3         4         5         6         7         8"
                "         9        10        11        12     Years     Unit");
    // Closed before the data are added, because MonthlyClimateChartValues is given the name of the
    // file and not this writer.
    out.Close();

    for (AggregatedSeries s : Series) {
        bool airTemperature = true, perDay = true;
        switch (s) {
        case AggregatedSeries::Rain:
            ClimDataKind = SeriesRain;
            perDay = false;
            break;
        case AggregatedSeries::ETo:
            ClimDataKind = SeriesETo;
            perDay = EToPerDay;
            break;
        case AggregatedSeries::Temperature:
            ClimDataKind = SeriesTemperature;
            break;
        case AggregatedSeries::GDD:
            // Summed per month, as the unit of their line says.
            ClimDataKind = SeriesTemperature;
            // Degree-days use the same temperature series as Tmin and Tmax; this flag alone tells
            // the two apart in the call below.
            airTemperature = false;
            break;
        }
        MonthlyClimateChartValues(true, airTemperature, FileName, Crop.TranspirationGDDMin, Crop.Tupper,
                                  Crop.Tbase, true, perDay);
    }
}

void WriteYearlyFile(const std::string& FileName, const std::vector<AggregatedSeries>& Series) {
    rt::TextWriter out(FileName, rt::TextWriter::Mode::Replace);
    out.WriteLn("Yearly totals " + HeaderTail());
    out.WriteLn(CreatedLine());
    out.WriteLn();
    for (AggregatedSeries s : Series) {
        bool airTemperature = true;
        // The headings open a parenthesis that is closed where the line is written, just before
        // the note on the years.
        std::string heading;
        switch (s) {
        case AggregatedSeries::Rain:
            ClimDataKind = SeriesRain;
            heading = "Rainfall expressed in mm/year - (Rainfall file: " + rt::Trim(RainFile);
            break;
        case AggregatedSeries::ETo:
            ClimDataKind = SeriesETo;
            heading = "ETo expressed in mm/year - (ETo file: " + rt::Trim(EToFile);
            break;
        case AggregatedSeries::Temperature:
            ClimDataKind = SeriesTemperature;
            heading =
                "Tmin and Tmax expressed in degree Celsius - (Temperature file: " + rt::Trim(TemperatureFile);
            break;
        case AggregatedSeries::GDD:
            ClimDataKind = SeriesTemperature;
            airTemperature = false;
            heading = "GDD expressed in degree-days/year - (Temperature file: " + rt::Trim(TemperatureFile);
            break;
        }
        const ClimateTotals t = ClimateYearTotals(airTemperature, true);
        out.WriteLn(heading + "): " +
                    YearStatusText(t.NrYears, t.FirstYear, t.FirstYearIncomplete, t.LastYearIncomplete));
    }
    out.WriteLn();
    out.Close();
    WriteAggregatedClimateFiles(FileName, Series);
}

} // namespace

void ExportAggregatedClimate(const AggregatedClimateExport& Export) {
    // Declared before the first file is written, so its destructor also runs when a later step
    // throws.
    WorkFilesEraser eraser;
    const bool monthly = !Export.MonthlyFile.empty();
    const bool yearly = !Export.YearlyFile.empty();
    if (monthly) WriteMonthlyFile(SimulPath + MonthlyWorkFile, Export.MonthlySeries, Export.EToPerDay);
    if (yearly) WriteYearlyFile(SimulPath + YearlyWorkFile, Export.YearlySeries);
    // Copying waits until both files are finished: a failure in the yearly file also leaves the
    // user's earlier monthly file untouched.
    if (monthly) rt::CopyFile(SimulPath + MonthlyWorkFile, Export.MonthlyFile);
    if (yearly) rt::CopyFile(SimulPath + YearlyWorkFile, Export.YearlyFile);
}
