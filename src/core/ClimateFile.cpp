#include "core/ClimateFile.h"

#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Groundwater.h"
#include "core/RunDays.h"
#include "core/SeriesReaders.h"
#include "core/TableLines.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

const std::string& MonthNameOf(int month) {
    static const std::string none;
    if (month < 1 || month > 12) return none;
    return Language == 1 ? MonthNamesFR[month - 1] : MonthNamesEN[month - 1];
}

int MonthLength(int month, int year) {
    if (month == 2 && IsLeapYear(year)) return 29;
    return DaysInMonth[std::clamp(month, 1, 12) - 1];
}

// " 1 January 2001" style text of a series' first or last day; the year is left out (the blank before
// it stays) for a series not linked to a year.
std::string SeriesDateText(int day, int month, int year, bool withYear) {
    std::string text = rt::FormatInt(day, 2) + " " + MonthNameOf(month) + " ";
    if (withYear) text += rt::FormatInt(year, 4);
    return text;
}

bool CoversWholeAnyYear(const rep_clim& r) {
    return ::CoversAnyYear(r.PeriodStartYear, r.PeriodStartDay, r.PeriodStartMonth, r.PeriodEndDay,
                           r.PeriodEndMonth);
}

void TakePeriodOf(const rep_clim& series) {
    ClimRecord.PeriodStartYear = series.PeriodStartYear;
    ClimRecord.PeriodStartDayNumber = series.PeriodStartDayNumber;
    ClimRecord.PeriodEndDayNumber = series.PeriodEndDayNumber;
    ClimRecord.PeriodStartText = series.PeriodStartText;
    ClimRecord.PeriodEndText = series.PeriodEndText;
}

// Places a series that is not linked to a year (moved) in the years of a dated one (fixed).
void MoveIntoYearsOf(rep_clim& moved, const rep_clim& fixed) {
    int year = fixed.PeriodStartYear;
    int start = DateToDayNumber(moved.PeriodStartDay, moved.PeriodStartMonth, year);
    if (start < fixed.PeriodStartDayNumber && fixed.PeriodStartYear < fixed.PeriodEndYear) {
        ++year;
        start = DateToDayNumber(moved.PeriodStartDay, moved.PeriodStartMonth, year);
    }
    bool wholeYear = CoversWholeAnyYear(moved);
    moved.PeriodStartYear = year;
    moved.PeriodStartDayNumber = start;
    // The texts show the year of the moved copy only once the data set carries it.
    ClimRecord.PeriodStartYear = year;
    moved.PeriodStartText = DayNumberToText(start);
    moved.PeriodEndYear = wholeYear ? fixed.PeriodEndYear : year;
    moved.PeriodEndDayNumber = DateToDayNumber(moved.PeriodEndDay, moved.PeriodEndMonth, moved.PeriodEndYear);
    moved.PeriodEndText = DayNumberToText(moved.PeriodEndDayNumber);
}

// The common period of two series into ClimRecord; false when they do not overlap.
bool FormOverlap(rep_clim A, rep_clim B) {
    if (WithoutYears(A) && !WithoutYears(B))
        MoveIntoYearsOf(A, B);
    else if (WithoutYears(B) && !WithoutYears(A))
        MoveIntoYearsOf(B, A);
    const rep_clim& first = B.PeriodStartDayNumber > A.PeriodStartDayNumber ? B : A;
    ClimRecord.PeriodStartYear = first.PeriodStartYear;
    ClimRecord.PeriodStartDayNumber = first.PeriodStartDayNumber;
    ClimRecord.PeriodStartText = first.PeriodStartText;
    const rep_clim& last = B.PeriodEndDayNumber < A.PeriodEndDayNumber ? B : A;
    ClimRecord.PeriodEndDayNumber = last.PeriodEndDayNumber;
    ClimRecord.PeriodEndText = last.PeriodEndText;
    return ClimRecord.PeriodEndDayNumber >= ClimRecord.PeriodStartDayNumber;
}

void NoOverlap(const char* description) {
    ClimDataSetName = NoFileName;
    ClimDataSetDescription = description;
    ClimRecord.RecordCount = 0;
    ClimRecord.PeriodStartYear = YearNotLinked;
}

bool IsInsideClimate(int day) {
    return day >= ClimRecord.PeriodStartDayNumber && day <= ClimRecord.PeriodEndDayNumber;
}

} // namespace

void LoadClimateFile(const std::string& FullName, std::string& Description, std::string& TemperatureName,
                     std::string& EToName, std::string& RainName, std::string& CO2Name) {
    rt::TextReader f(FullName);
    Description = f.ReadLine();
    f.SkipLine(); // version
    // A series line left empty names no file: the climate window writes (None) there, so an empty line is one
    // a person cleared or moved, named rather than read as a file of no name in the data folder.
    const auto seriesName = [&](const char* en, const char* fr) {
        std::string name = FileNameOfLine(f.ReadLineView());
        if (name.empty())
            throw rt::InOutError(FullName, f.LineNumber() - 1,
                                 std::string(LangText("the line of the ", "la ligne du fichier ")) +
                                     LangText(en, fr) +
                                     LangText(" file is empty: write its file name, or (None) for none",
                                              " est vide: écrivez le nom du fichier, ou (None) pour aucun"));
        return name;
    };
    TemperatureName = seriesName("temperature", "de température");
    EToName = seriesName("ETo", "d'ETo");
    RainName = seriesName("rainfall", "de pluie");
    CO2Name = seriesName("CO2", "de CO2");
    HoldEndOfFormat(f);
    if (!FileInUse(CO2Name)) CO2Name = DefaultCO2FileName;
    f.Close();
}

void SaveClimateFile(const std::string& FullName, const std::string& Description,
                     const std::string& TemperatureName, const std::string& EToName,
                     const std::string& RainName, const std::string& CO2Name) {
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    f.WriteLn(Description);
    f.WriteLn(" 7.1   : Selvanor Version (August 2023)");
    f.WriteLn(TemperatureName);
    f.WriteLn(EToName);
    f.WriteLn(RainName);
    f.WriteLn(CO2Name);
    f.Close();
}

namespace {

// The header of a series as its bytes give it. A project's runs and each start of a run take the headers of
// the same few series again, and counting the records costs as much as a season's days cost to simulate:
// the same bytes, told by their digest, give the same header.
struct HeldClimateHeader {
    std::string path;
    std::size_t size = 0;
    std::uint64_t digest = 0;
    std::string description;
    rep_clim record;
};
thread_local std::array<HeldClimateHeader, 4> HeldHeaders;
thread_local std::size_t NextHeldHeader = 0;

void TakeHeaderFields(const rep_clim& From, rep_clim& To) {
    To.SeriesKind = From.SeriesKind;
    To.PeriodStartDay = From.PeriodStartDay;
    To.PeriodStartMonth = From.PeriodStartMonth;
    To.PeriodStartYear = From.PeriodStartYear;
    To.RecordCount = From.RecordCount;
}

void ReadClimateHeader(const std::string& FullName, std::string text, std::string& Description,
                       rep_clim& Record);

} // namespace

void LoadClimateHeader(const std::string& FullName, std::string& Description, rep_clim& Record) {
    std::string bytes = rt::ReadRawFile(FullName); // raises InOutError naming the file
    const std::optional<std::uint64_t> noted = rt::DigestOfLastRead(FullName);
    const std::uint64_t digest = noted ? *noted : rt::DigestOfBytes(bytes);
    for (const HeldClimateHeader& held : HeldHeaders)
        if (held.digest == digest && held.size == bytes.size() && held.path == FullName) {
            Description = held.description;
            TakeHeaderFields(held.record, Record);
            CompleteClimRecord(Record);
            return;
        }
    const std::size_t size = bytes.size();
    ReadClimateHeader(FullName, rt::TextOfFileBytes(std::move(bytes)), Description, Record);
    HeldClimateHeader& held = HeldHeaders[NextHeldHeader];
    NextHeldHeader = (NextHeldHeader + 1) % HeldHeaders.size();
    held.path = FullName;
    held.size = size;
    held.digest = digest;
    held.description = Description;
    held.record = Record;
}

namespace {

void ReadClimateHeader(const std::string& FullName, std::string text, std::string& Description,
                       rep_clim& Record) {
    rt::TextReader f;
    f.OpenText(FullName, std::move(text));
    Description = f.ReadLine();
    // A code the series editors do not write would read the records as some other period each.
    switch (ReadSeriesKindCode(f)) {
    case 1:
        Record.SeriesKind = SeriesDaily;
        break;
    case 2:
        Record.SeriesKind = SeriesDecadal;
        break;
    default:
        Record.SeriesKind = SeriesMonthly;
        break;
    }
    int dayLine = f.LineNumber();
    Record.PeriodStartDay = f.ReadInt();
    if (Record.PeriodStartDay < 1 || Record.PeriodStartDay > 31)
        throw rt::InOutError(FullName, dayLine, "the first day of the records must lie between 1 and 31");
    int monthLine = f.LineNumber();
    Record.PeriodStartMonth = f.ReadInt();
    if (Record.PeriodStartMonth < 1 || Record.PeriodStartMonth > 12)
        throw rt::InOutError(FullName, monthLine, "the first month of the records must lie between 1 and 12");
    // The years the series editors and the import date a series in; a year out of them would date every
    // record, and the refusals naming one, in another era.
    Record.PeriodStartYear = HeldValue(f, f.ReadInt(), limits::SeriesFirstYear);
    const int monthDays = DaysInMonth[static_cast<size_t>(Record.PeriodStartMonth - 1)] +
                          (Record.PeriodStartMonth == 2 && IsLeapYear(Record.PeriodStartYear) ? 1 : 0);
    if (Record.PeriodStartDay > monthDays)
        throw rt::InOutError(FullName, dayLine,
                             "the first day of the records must lie between 1 and " +
                                 std::to_string(monthDays));
    // Records start below the ruler, counted as every reader of the records takes them.
    PassSeriesHeadings(f);
    Record.RecordCount = CountSeriesRecords(f);
    f.Close();
    CompleteClimRecord(Record);
}

} // namespace

void CheckClimateSeries(const std::string& FullName, SeriesValues Values) {
    std::string description;
    rep_clim record;
    LoadClimateHeader(FullName, description, record);
    SeriesRecordReader records(FullName, Values);
    while (!records.AtEnd())
        records.Next();
}

void CompleteClimRecord(rep_clim& Record) {
    rep_clim& r = Record;
    r.PeriodStartDayNumber = DateToDayNumber(r.PeriodStartDay, r.PeriodStartMonth, r.PeriodStartYear);
    switch (r.SeriesKind) {
    case SeriesDaily:
        r.PeriodEndDayNumber = r.PeriodStartDayNumber + r.RecordCount - 1;
        DayNumberToDate(r.PeriodEndDayNumber, r.PeriodEndDay, r.PeriodEndMonth, r.PeriodEndYear);
        break;
    case SeriesDecadal: {
        int k = static_cast<int>(rt::Round((r.PeriodStartDay + 9) / 10.0)) + r.RecordCount - 1;
        r.PeriodEndMonth = r.PeriodStartMonth;
        r.PeriodEndYear = r.PeriodStartYear;
        while (k > 3) {
            k -= 3;
            if (++r.PeriodEndMonth > 12) {
                r.PeriodEndMonth = 1;
                ++r.PeriodEndYear;
            }
        }
        // No records: the period ends on the day before the first decade.
        while (k < 1) {
            k += 3;
            if (--r.PeriodEndMonth < 1) {
                r.PeriodEndMonth = 12;
                --r.PeriodEndYear;
            }
        }
        r.PeriodEndDay = k == 1 ? 10 : k == 2 ? 20 : MonthLength(r.PeriodEndMonth, r.PeriodEndYear);
        r.PeriodEndDayNumber = DateToDayNumber(r.PeriodEndDay, r.PeriodEndMonth, r.PeriodEndYear);
        break;
    }
    case SeriesMonthly:
        r.PeriodEndYear = r.PeriodStartYear;
        r.PeriodEndMonth = r.PeriodStartMonth + r.RecordCount - 1;
        while (r.PeriodEndMonth > 12) {
            ++r.PeriodEndYear;
            r.PeriodEndMonth -= 12;
        }
        while (r.PeriodEndMonth < 1) {
            --r.PeriodEndYear;
            r.PeriodEndMonth += 12;
        }
        r.PeriodEndDay = MonthLength(r.PeriodEndMonth, r.PeriodEndYear);
        r.PeriodEndDayNumber = DateToDayNumber(r.PeriodEndDay, r.PeriodEndMonth, r.PeriodEndYear);
        break;
    default:
        break;
    }
    bool withYear = !WithoutYears(r);
    r.PeriodStartText = SeriesDateText(r.PeriodStartDay, r.PeriodStartMonth, r.PeriodStartYear, withYear);
    r.PeriodEndText = SeriesDateText(r.PeriodEndDay, r.PeriodEndMonth, r.PeriodEndYear, withYear);
}

bool CoversAnyYear(int StartYear, int StartDay, int StartMonth, int EndDay, int EndMonth) {
    return WithoutYears(StartYear) && StartDay == 1 && StartMonth == 1 && EndDay == 31 && EndMonth == 12;
}

namespace {
void CombinePeriods();
} // namespace

void CombineClimateRecords() {
    CombinePeriods();
    // Every path above sets the period by its day numbers; the day, month and year fields follow them, so
    // that a data set of rain or ETo alone does not keep the dates of a previous one.
    if (FileInUse(ClimDataSetName)) {
        DayNumberToDate(ClimRecord.PeriodStartDayNumber, ClimRecord.PeriodStartDay,
                        ClimRecord.PeriodStartMonth, ClimRecord.PeriodStartYear);
        DayNumberToDate(ClimRecord.PeriodEndDayNumber, ClimRecord.PeriodEndDay, ClimRecord.PeriodEndMonth,
                        ClimRecord.PeriodEndYear);
    }
}

namespace {
void CombinePeriods() {
    ClimRecord.RecordCount = 999;
    bool noOverlap = false;
    if (!FileInUse(EToFile) && !FileInUse(RainFile)) {
        ClimDataSetName = NoFileName;
        ClimDataSetDescription =
            LangText("Specify Climatic data when Running Selvanor",
                     "Spécifier les données climatiques lors de l'exécution de Selvanor");
        // The period of no data is the same whatever data were in force before.
        ClimRecord = NoSeriesRecord();
        ClimRecord.RecordCount = 999;
    } else {
        ClimDataSetName = "EToRainTempFile";
        ClimDataSetDescription = "Read ETo/RAIN/TEMP data set";
        if (!FileInUse(EToFile)) {
            TakePeriodOf(RainRecord);
            if (CoversWholeAnyYear(RainRecord)) ClimRecord.RecordCount = 365;
        } else if (!FileInUse(RainFile)) {
            TakePeriodOf(EToRecord);
            if (CoversWholeAnyYear(EToRecord)) ClimRecord.RecordCount = 365;
        } else {
            if (WithoutYears(EToRecord) && WithoutYears(RainRecord) && CoversWholeAnyYear(EToRecord) &&
                CoversWholeAnyYear(RainRecord))
                ClimRecord.RecordCount = 365;
            if (!FormOverlap(EToRecord, RainRecord)) {
                NoOverlap("ETo data set <--NO OVERLAP--> RAIN data set");
                noOverlap = true;
            }
        }
    }
    // ETo and rain without a common period make a data set that cannot be read, whatever the
    // temperature series covers.
    if (!FileInUse(TemperatureFile) || noOverlap) return;
    const rep_clim& t = TemperatureRecord;
    int temperatureDays = t.PeriodEndDayNumber - t.PeriodStartDayNumber + 1;
    if (FileInUse(ClimDataSetName)) {
        DayNumberToDate(ClimRecord.PeriodStartDayNumber, ClimRecord.PeriodStartDay,
                        ClimRecord.PeriodStartMonth, ClimRecord.PeriodStartYear);
        DayNumberToDate(ClimRecord.PeriodEndDayNumber, ClimRecord.PeriodEndDay, ClimRecord.PeriodEndMonth,
                        ClimRecord.PeriodEndYear);
        if (WithoutYears(ClimRecord) && WithoutYears(t) && ClimRecord.RecordCount == 365 &&
            CoversWholeAnyYear(t))
            ClimRecord.RecordCount = 365;
        else
            ClimRecord.RecordCount = temperatureDays;
        if (!FormOverlap(ClimRecord, t)) NoOverlap("Clim data <--NO OVERLAP--> TEMPERATURE data");
    } else {
        ClimDataSetName = "EToRainTempFile";
        ClimDataSetDescription = "Read ETo/RAIN/TEMP data set";
        TakePeriodOf(t);
        ClimRecord.RecordCount = WithoutYears(t) && CoversWholeAnyYear(t) ? 365 : temperatureDays;
    }
}
} // namespace

void LoadCO2Description(const std::string& FullName, std::string& Description) {
    // The shipped record is described in the language in use, not by its first line: it is read only when
    // a run needs its concentrations.
    if (rt::SameText(CO2File, "MaunaLoa.CO2")) {
        Description = LangText("Default atmospheric CO2 concentration from 1902 to 2099",
                               "Concentration atmosphérique de CO2 par défaut de 1902 à 2099");
        return;
    }
    LoadFileDescription(FullName, Description);
}

void LoadFileDescription(const std::string& FullName, std::string& Description) {
    rt::TextReader f(FullName);
    Description = f.ReadLine();
    f.Close();
}

std::vector<rep_CO2Point> ReadCO2Table(const std::string& FileName) {
    std::vector<rep_CO2Point> table;
    rt::TextReader f(FileName);
    f.SkipLine(); // the description
    // The heading under it (two lines as the shipped record has them, with the empty or note lines a hand
    // edit adds or removes) runs to the first line whose first or second piece is a number: counted by its
    // lines, a heading line taken away would drop the first year without a word. A heading line may start
    // with years glued to its text ("2025-2099: ..."); a year mistyped ("nan 370.0") is a record, refused.
    for (double number = 0; !f.Eof(); f.SkipLine()) {
        const std::vector<std::string_view> pieces = rt::SplitPieces(f.PeekLineView(), 2);
        if (std::any_of(pieces.begin(), pieces.end(),
                        [&](std::string_view piece) { return rt::TryStrToFloat(piece, number); }))
            break;
        // A record saved as CSV ("1992,356.4", "1992;356,4", "1992; 356,4") is one: taken for a heading, its
        // year would be lost without a word, or every year and the file refused as holding none.
        if (!pieces.empty() && (rt::RunsIntoComma(pieces[0]) || rt::SeparatedBySemicolons(pieces[0]))) break;
    }
    int line = 0;
    // Whether the row holds two pieces at least, counted without a list of them for every row.
    const auto twoPieces = [](std::string_view row) {
        int pieces = 0;
        for (size_t i = 0; i < row.size() && pieces < 2; ++pieces) {
            while (i < row.size() && static_cast<unsigned char>(row[i]) <= 32)
                ++i;
            if (i == row.size()) break;
            while (i < row.size() && static_cast<unsigned char>(row[i]) > 32)
                ++i;
        }
        return pieces >= 2;
    };
    for (std::string_view text; ReadTableRow(f, text, line);) {
        double year = 0, ppm = 0;
        if (!twoPieces(text))
            throw rt::InOutError(FileName, line,
                                 rt::RefusedShortRow(text, "a year and its CO2 concentration were expected"));
        try {
            rt::SplitLineIntoTwoValues(text, year, ppm);
        } catch (const rt::ConvertError& e) {
            throw rt::InOutError(FileName, line, rt::RefusedNumberText(e.Text()));
        }
        const size_t stop = rt::NumbersStop(text, 2);
        if (stop == 0) throw rt::InOutError(FileName, line, "a year and its CO2 concentration were expected");
        // A third number would be a concentration or a year the table drops without a word.
        rt::HoldRecordEnd(text, stop, 2, FileName, line);
        // "1.902" is no year (WholeInRange refuses it): rounded, it would be year 2 and its concentration
        // that of every year after. A concentration below 0 would make the crop lose biomass.
        const int whole = f.WholeInRange(year, MinFileYear, MaxFileYear, "the year");
        // The concentration of a year is found between the lines of the years around it: in any other
        // order the search stops at the wrong line and takes another year's concentration.
        if (!table.empty() && whole <= table.back().Year)
            throw rt::InOutError(FileName, line,
                                 "the years must ascend: year " + std::to_string(whole) + " follows year " +
                                     std::to_string(table.back().Year) +
                                     ": put the lines in the order of their years, one line a year");
        table.push_back({whole, HeldValue(f, ppm, limits::CO2Concentration)});
    }
    if (table.empty()) throw rt::InOutError(FileName, 0, "the file holds no CO2 concentration");
    return table;
}

double MeanCO2OfPeriod(int FirstDay, int LastDay) {
    int firstYear = YearOfDayNumber(FirstDay);
    int lastYear = YearOfDayNumber(LastDay);
    if (WithoutYears(firstYear) || WithoutYears(lastYear)) return ReferenceCO2;

    const std::vector<rep_CO2Point> points = ReadCO2Table(CO2FileFull);
    std::vector<std::pair<int, double>> table; // year, ppm
    for (const rep_CO2Point& p : points)
        table.emplace_back(p.Year, p.PPM);

    auto concentration = [&](int year) {
        if (year <= table.front().first) return table.front().second;
        size_t k = 1;
        while (k < table.size() && table[k].first < year)
            ++k;
        if (k == table.size()) return table.back().second;
        auto [y0, c0] = table[k - 1];
        auto [y1, c1] = table[k];
        return c0 + (year - y0) * (c1 - c0) / static_cast<double>(y1 - y0);
    };
    double first = concentration(firstYear);
    double last = lastYear > firstYear ? concentration(lastYear) : first;
    return (first + last) / 2;
}

void ComputeMaturityDay(int FirstDay, int& MaturityDay, std::string& Text) {
    // Days to maturity the temperature data could not give (-9) are no length: the last day stays the one
    // the crop had, and the run refuses such a crop.
    if (CropCycleHasDays(Crop)) MaturityDay = std::max(FirstDay + Crop.DaysToMaturity - 1, FirstDay);
    int d, m, y;
    DayNumberToDate(MaturityDay, d, m, y);
    Text = rt::FormatInt(d, 2) + " " + MonthNameOf(m) + "  ";
}

bool CropCycleHasDays(const rep_Crop& crop) {
    return crop.DaysToMaturity != -9;
}

void FitSimStartToClimate(int Day, int& SimFirstDay) {
    SimFirstDay = Day;
    if (FileInUse(ClimDataSetName) && !IsInsideClimate(Day)) {
        Simulation.PeriodFollowsCrop = false;
        SimFirstDay = ClimRecord.PeriodStartDayNumber;
    }
}

void MoveCropToClimateYear(int& FirstDay, int& MaturityDay) {
    int d, m, y;
    DayNumberToDate(FirstDay, d, m, y);
    int year = !FileInUse(ClimDataSetName) ? YearNotLinked : ClimRecord.PeriodStartYear;
    if (!(ClimateOfAnyYear() && y == 1902)) FirstDay = DateToDayNumber(d, m, year);
    std::string text;
    ComputeMaturityDay(FirstDay, MaturityDay, text);
}

void ExtendClimRecordToYearEnd(int Day) {
    ClimRecord.PeriodEndDay = 31;
    ClimRecord.PeriodEndMonth = 12;
    ClimRecord.PeriodEndYear = YearOfDayNumber(Day);
    ClimRecord.PeriodEndDayNumber = DateToDayNumber(31, 12, ClimRecord.PeriodEndYear);
}

void FitSimPeriodToCrop() {
    rep_sim& s = Simulation;
    int previousFirstDay = s.FirstSimDay;
    bool withClimate = FileInUse(ClimDataSetName);
    if (!s.PeriodFollowsCrop) {
        if (Crop.FirstCropDay < s.FirstSimDay) s.FirstSimDay = Crop.FirstCropDay;
        s.LastSimDay = Crop.LastCropDay;
        // A period that starts inside the climate data, on its first or last day included, is kept.
        if (withClimate && !IsInsideClimate(s.FirstSimDay)) {
            s.FirstSimDay = ClimRecord.PeriodStartDayNumber;
            s.LastSimDay = ClimRecord.PeriodStartDayNumber + 30;
            // Thirty days that end before the crop starts would simulate a season without it, which no
            // project can hold: the period then runs to the crop's maturity.
            if (s.LastSimDay < Crop.FirstCropDay) s.LastSimDay = Crop.LastCropDay;
        }
        // No day of the simulation without climate data: a run would find no record for it.
        if (withClimate && s.LastSimDay > ClimRecord.PeriodEndDayNumber)
            s.LastSimDay = std::max(s.FirstSimDay, ClimRecord.PeriodEndDayNumber);
    } else {
        FitSimStartToClimate(Crop.FirstCropDay, s.FirstSimDay);
        s.LastSimDay = s.FirstSimDay == Crop.FirstCropDay ? Crop.LastCropDay : s.FirstSimDay + 30;
        if (withClimate) {
            if (s.LastSimDay > ClimRecord.PeriodEndDayNumber) s.LastSimDay = ClimRecord.PeriodEndDayNumber;
            if (s.LastSimDay < ClimRecord.PeriodStartDayNumber)
                s.LastSimDay = ClimRecord.PeriodStartDayNumber;
        }
    }
    if (s.FirstSimDay != previousFirstDay) FitProfileToGroundwaterOfFirstDay();
}

bool ClimateDataInUse() {
    return FileInUse(ClimDataSetName);
}

bool DatedClimateData(bool SeriesInUse, int FirstYear) {
    return SeriesInUse && !WithoutYears(FirstYear);
}

bool ClimateLinkedToYear() {
    return DatedClimateData(ClimateDataInUse(), ClimRecord.PeriodStartYear);
}

bool ClimateOfAnyYear() {
    return !ClimateDataInUse() || (WithoutYears(ClimRecord) && ClimRecord.RecordCount == 365);
}

int LastStartDayOfAnyYear() {
    return DateToDayNumber(31, 12, 1902);
}

int OnsetYearOfCropStart(int Day) {
    return ClimateLinkedToYear() ? YearOfDayNumber(Day) : YearNotLinked;
}

int OnsetNearCropDay(int Onset, int Day) {
    if (ClimateLinkedToYear() || Onset < 1) return Onset;
    const auto moved = [Onset](int Years) { return MovedByYears(Onset, Years); };
    const int years = YearOfDayNumber(Day) - YearOfDayNumber(Onset);
    // A crop of the year the search gives its onset in (a window from December finds it in the year after)
    // starts where the search found it, as in the one year of the weather.
    if (years <= 0) return Onset;
    int nearest = 0;
    // Never before the year the search gives it in: a project's runs lie from the one year of the weather on.
    for (int k = years - 1; k <= years + 1; ++k)
        if (std::abs(moved(k) - Day) < std::abs(moved(nearest) - Day)) nearest = k;
    return moved(nearest);
}

double MeanCO2OfDaysInUse(int FirstDay, int LastDay) {
    // The year number of days of a climate without years only orders the runs of a project (successive
    // typical years lie in 1901, 1902, 1903, ...): it is no year of the air the crop grew in.
    if (!CO2YearOfRunDay(DatingOfCurrentRun(), FirstDay)) return ReferenceCO2;
    return MeanCO2OfPeriod(FirstDay, LastDay);
}

void ExtendAnyYearClimateToCrop() {
    if (ClimateDataInUse() && WithoutYears(ClimRecord) && ClimRecord.RecordCount == 365)
        ExtendClimRecordToYearEnd(Crop.LastCropDay);
}

void FitPeriodToCropInClimate() {
    ExtendAnyYearClimateToCrop();
    FitSimPeriodToCrop();
}

void FitOnsetWindowToClimate() {
    FitOnsetWindowInClimate(Onset, Simulation.OnsetYear);
}

void FitOnsetWindowInClimate(rep_Onset& Window, int Year) {
    if (!FileInUse(ClimDataSetName)) {
        Window.WindowFirstDay = 1;
        Window.WindowLastDay = Window.WindowLength;
        return;
    }
    Window.WindowFirstDay = std::max(DateToDayNumber(1, 1, Year), ClimRecord.PeriodStartDayNumber);
    Window.WindowLastDay = Window.WindowFirstDay + Window.WindowLength - 1;
    if (Window.WindowLastDay > ClimRecord.PeriodEndDayNumber) {
        Window.WindowLastDay = ClimRecord.PeriodEndDayNumber;
        Window.WindowLength = Window.WindowLastDay - Window.WindowFirstDay + 1;
    }
}

rep_clim NoSeriesRecord() {
    rep_clim record;
    record.PeriodStartText = record.PeriodEndText = LangText("any date", "toute date");
    return record;
}

std::string RecordDateText(const std::string& text) {
    const std::string trimmed = rt::Trim(text);
    if (trimmed == "any date" || trimmed == "toute date") return LangText("any date", "toute date");
    const auto& names = Language == 1 ? MonthNamesFR : MonthNamesEN;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            out += text[i++];
            continue;
        }
        const std::size_t end = std::min(text.find(' ', i), text.size());
        std::string word = text.substr(i, end - i);
        for (std::size_t m = 0; m < names.size(); ++m)
            if (word == MonthNamesEN[m] || word == MonthNamesFR[m]) word = names[m];
        out += word;
        i = end;
    }
    return out;
}
