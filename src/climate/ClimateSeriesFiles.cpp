/*
 * Writes the series files of the climate and turns the records read back into cells for the
 * editors. The writers share WriteHeader and then put one record on each line; the loaders leave
 * the parsing to ReadSeriesRecords and only convert its result. Temperature has its own writer and
 * loader because a record holds two values, which are checked before the file is opened. Nothing
 * is kept between calls.
 */
#include "climate/ClimateSeriesFiles.h"

#include "core/SeriesReaders.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <stdexcept>

namespace {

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
    // The file numbers the kinds from 1 and the program from 0, so daily is written as 1 and
    // monthly as 3.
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
    // A negative length is raised to 0, giving an empty line; converted to size_t as it is, it
    // would become a huge count.
    f.WriteLn(std::string(static_cast<size_t>(std::max(RulerLength, 0)), '='));
}

// The decimals of `Value` as written: one, or as many as reading it back needs (four at most, beyond what
// any series file holds).
int DecimalsOf(double Value, SeriesDecimals Decimals) {
    if (Decimals == SeriesDecimals::One) return 1;
    // Returns the first number of decimals whose text reads back as the very same double: 2.5
    // needs one, 2.25 needs two. A value that three decimals do not reproduce, such as 1/3, is
    // written rounded to four.
    for (int d = 1; d < 4; ++d) {
        double back = 0.0;
        if (rt::TryStrToFloat(rt::Trim(rt::FormatReal(Value, 10, d)), back) && back == Value) return d;
    }
    return 4;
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
                        const rep_clim& Record, const std::vector<double>& Values, int RulerLength,
                        SeriesDecimals Decimals) {
    // Checked before the file is opened, so a call with the wrong kind leaves an existing file
    // alone.
    if (Series == ClimSeries::Temperature)
        throw std::invalid_argument(
            "SaveClimSeriesFile writes one value per record; use SaveTemperatureSeriesFile");
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    WriteHeader(f, Series, Description, Record, RulerLength);
    for (double v : Values)
        f.Write(v, 10, DecimalsOf(v, Decimals)).WriteLn();
    f.Close();
}

// The check for missing values has to come first: the check of Tmin against Tmax and the writing
// loop both dereference the two values without testing them.
void SaveTemperatureSeriesFile(const std::string& FullName, const std::string& Description,
                               const rep_clim& Record, const std::vector<TemperatureRecordValues>& Values,
                               int RulerLength, SeriesDecimals Decimals) {
    // An empty cell cannot be stored: refuse before the file is opened, so the file stays as it was.
    for (size_t i = 0; i < Values.size(); ++i)
        if (!Values[i].Tmin || !Values[i].Tmax)
            throw rt::InOutError(FullName, SeriesHeaderLines + static_cast<int>(i) + 1,
                                 "record " + std::to_string(i + 1) + " has no " +
                                     (Values[i].Tmin ? "maximum" : "minimum") + " temperature");
    // Nor a record its reader refuses: the user's series would be lost at its next reading.
    for (size_t i = 0; i < Values.size(); ++i)
        RefuseTminAboveTmax(FullName, SeriesHeaderLines + static_cast<int>(i) + 1, *Values[i].Tmin,
                            *Values[i].Tmax);
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    WriteHeader(f, ClimSeries::Temperature, Description, Record, RulerLength);
    for (const TemperatureRecordValues& v : Values) {
        f.Write(*v.Tmin, 10, DecimalsOf(*v.Tmin, Decimals));
        f.WriteColumn(*v.Tmax, 10, DecimalsOf(*v.Tmax, Decimals)).WriteLn();
    }
    f.Close();
}

void CreateClimDataFile(ClimSeries Series, const std::string& FullName, const std::string& Description,
                        int DataKind, rep_clim& Record) {
    // A DataKind that is neither daily nor 10-daily becomes monthly. The kind is stored before the
    // header is written, since WriteHeader takes it from Record; the first day, month and year
    // must already be filled in by the caller.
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

// A kind other than rain is read as ETo, so temperature files belong to
// LoadTemperatureSeriesValues.
std::vector<std::optional<double>> LoadClimSeriesValues(const std::string& FullName, ClimSeries Series) {
    std::vector<std::optional<double>> values;
    for (const rep_SeriesRecord& r :
         ReadSeriesRecords(FullName, Series == ClimSeries::Rain ? SeriesValues::Rain : SeriesValues::ETo))
        values.emplace_back(r.Value);
    return values;
}

std::vector<TemperatureRecordValues> LoadTemperatureSeriesValues(const std::string& FullName) {
    std::vector<TemperatureRecordValues> values;
    for (const rep_SeriesRecord& r : ReadSeriesRecords(FullName, SeriesValues::MinMax))
        values.push_back({r.Tmin(), r.Tmax});
    return values;
}
