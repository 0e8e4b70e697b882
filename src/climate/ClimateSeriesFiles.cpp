#include "climate/ClimateSeriesFiles.h"

#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

constexpr int HeaderLines = 8;

const char* ColumnTitle(ClimSeries Series) {
    switch (Series) {
    case ClimSeries::ETo:
        return "  Average ETo (mm/day)";
    case ClimSeries::Rain:
        return "  Total Rain (mm)";
    case ClimSeries::Temperature:
        return "  Tmin (C)   TMax (C)";
    }
    return "";
}

void WriteHeader(rt::TextWriter& f, ClimSeries Series, const std::string& Description, const rep_clim& Record,
                 int RulerLength) {
    f.WriteLn(Description);
    switch (Record.SeriesKind) {
    case SeriesDaily:
        f.Write(1, 6).WriteLn("  : Daily records (1=daily, 2=10-daily and 3=monthly data)");
        break;
    case SeriesDecadal:
        f.Write(2, 6).WriteLn("  : 10-Daily records (1=daily, 2=10-daily and 3=monthly data)");
        break;
    default:
        f.Write(3, 6).WriteLn("  : Monthly records (1=daily, 2=10-daily and 3=monthly data)");
        break;
    }
    f.Write(Record.PeriodStartDay, 6)
        .WriteLn("  : First day of record (1, 11 or 21 for 10-day or 1 for months)");
    f.Write(Record.PeriodStartMonth, 6).WriteLn("  : First month of record");
    f.Write(Record.PeriodStartYear, 6)
        .WriteLn("  : First year of record (1901 if not linked to a specific year)");
    f.WriteLn();
    f.WriteLn(ColumnTitle(Series));
    f.WriteLn(std::string(static_cast<size_t>(std::max(RulerLength, 0)), '='));
}

// The lines after the header, without the empty lines that trail the last record.
std::vector<std::string> RecordLines(rt::TextReader& f) {
    for (int i = 0; i < HeaderLines && !f.Eof(); ++i)
        f.SkipLine();
    std::vector<std::string> lines;
    while (!f.Eof())
        lines.push_back(f.ReadLine());
    while (!lines.empty() && rt::Trim(lines.back()).empty())
        lines.pop_back();
    return lines;
}

} // namespace

std::string ClimSeriesExtension(ClimSeries Series) {
    switch (Series) {
    case ClimSeries::ETo:
        return "ETo";
    case ClimSeries::Rain:
        return "PLU";
    case ClimSeries::Temperature:
        return "Tnx";
    }
    return "";
}

void SaveClimSeriesFile(const std::string& FullName, ClimSeries Series, const std::string& Description,
                        const rep_clim& Record, const std::vector<double>& Values, int RulerLength) {
    if (Series == ClimSeries::Temperature)
        throw std::invalid_argument(
            "SaveClimSeriesFile writes one value per record; use SaveTemperatureSeriesFile");
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    WriteHeader(f, Series, Description, Record, RulerLength);
    for (double v : Values)
        f.Write(v, 10, 1).WriteLn();
    f.Close();
}

void SaveTemperatureSeriesFile(const std::string& FullName, const std::string& Description,
                               const rep_clim& Record, const std::vector<TemperatureRecordValues>& Values,
                               int RulerLength) {
    // An empty cell cannot be stored: refuse before the file is opened, so the file stays as it was.
    for (size_t i = 0; i < Values.size(); ++i)
        if (!Values[i].Tmin || !Values[i].Tmax)
            throw rt::InOutError(FullName, HeaderLines + static_cast<int>(i) + 1,
                                 "record " + std::to_string(i + 1) + " has no " +
                                     (Values[i].Tmin ? "maximum" : "minimum") + " temperature");
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    WriteHeader(f, ClimSeries::Temperature, Description, Record, RulerLength);
    for (const TemperatureRecordValues& v : Values) {
        f.Write(*v.Tmin, 10, 1);
        f.WriteColumn(*v.Tmax, 10, 1).WriteLn();
    }
    f.Close();
}

void CreateClimDataFile(ClimSeries Series, const std::string& FullName, const std::string& Description,
                        int DataKind, rep_clim& Record) {
    Record.SeriesKind = DataKind == SeriesDaily     ? SeriesDaily
                        : DataKind == SeriesDecadal ? SeriesDecadal
                                                    : SeriesMonthly;
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    WriteHeader(f, Series, Description, Record, SeriesRulerLength);
    f.Write(0.0, 10, 1);
    if (Series == ClimSeries::Temperature) f.Write(0.0, 10, 1);
    f.WriteLn();
    f.Close();
}

std::vector<std::optional<double>> LoadClimSeriesValues(const std::string& FullName) {
    rt::TextReader f(FullName);
    const std::vector<std::string> lines = RecordLines(f);
    std::vector<std::optional<double>> values;
    values.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (rt::Trim(lines[i]).empty()) {
            values.emplace_back();
            continue;
        }
        double v = 0.0;
        if (rt::ScanReal(lines[i], v) == 0)
            throw rt::InOutError(f.FileName(), HeaderLines + static_cast<int>(i) + 1,
                                 "the record does not start with a number");
        values.emplace_back(v);
    }
    return values;
}

std::vector<TemperatureRecordValues> LoadTemperatureSeriesValues(const std::string& FullName) {
    rt::TextReader f(FullName);
    const std::vector<std::string> lines = RecordLines(f);
    std::vector<TemperatureRecordValues> values;
    values.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        TemperatureRecordValues record;
        const std::vector<std::string_view> p = rt::SplitPieces(lines[i], 2);
        for (size_t k = 0; k < p.size(); ++k) {
            double v = 0.0;
            if (!rt::TryStrToFloat(p[k], v))
                throw rt::InOutError(f.FileName(), HeaderLines + static_cast<int>(i) + 1,
                                     "\"" + std::string(p[k]) + "\" is not a temperature");
            (k == 0 ? record.Tmin : record.Tmax) = v;
        }
        values.push_back(record);
    }
    return values;
}
