#include "engine/ClimateWorkFiles.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClimProcessing.h"
#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/ModuleState.h"
#include "core/TempProcessing.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

constexpr int HeaderLines = 8;

enum Kind { ETo = 0, Rain = 1, Temperature = 2 };
constexpr std::array<Kind, 3> AllKinds = {ETo, Rain, Temperature};

const std::string& SeriesName(Kind k) {
    return k == ETo ? EToFile : (k == Rain ? RainFile : TemperatureFile);
}
const std::string& SeriesFile(Kind k) {
    return k == ETo ? EToFileFull : (k == Rain ? RainFileFull : TemperatureFileFull);
}
const rep_clim& SeriesRecord(Kind k) {
    return k == ETo ? EToRecord : (k == Rain ? RainRecord : TemperatureRecord);
}
std::string WorkFileName(Kind k) {
    return SimulPath + (k == ETo ? "EToData.SIM" : (k == Rain ? "RainData.SIM" : "TempData.SIM"));
}
bool SeriesUsed(Kind k) {
    return FileInUse(SeriesName(k));
}

// Minimum and maximum temperature of a record line.
void TwoTemperatures(const std::string& file, int line, const std::string& text, double& Tmin, double& Tmax) {
    try {
        rt::SplitLineIntoTwoValues(text, Tmin, Tmax);
    } catch (const rt::ConvertError& e) {
        throw rt::InOutError(file, line, rt::RefusedNumberText(e.Text()));
    }
    if (rt::ScanReals(text).size() < 2)
        throw rt::InOutError(file, line, "a minimum and a maximum temperature were expected");
}

// The values of successive days of one series from a start day on. A daily series is read record by
// record (a blank line ends the records, as in the series header reader); only a whole year not linked
// to a year starts again at its first record after its last one, any other series ending before the
// period raises an error; a start day before its first record takes that record (the run refuses such
// a period before it gets here). 10-day and monthly series come through their period tables.
class SeriesDays {
public:
    SeriesDays(Kind kind, int FirstDay) : kind_(kind), file_(SeriesFile(kind)), day_(FirstDay) {
        const rep_clim& r = SeriesRecord(kind_);
        if (r.SeriesKind == SeriesDaily) {
            Rewind();
            for (int i = 0; i < FirstDay - r.PeriodStartDayNumber; ++i)
                NextRecord();
        } else if (r.SeriesKind != SeriesDecadal && r.SeriesKind != SeriesMonthly) {
            throw rt::InOutError(file_, 0, "the series is neither daily, 10-daily nor monthly");
        }
    }

    // Values of the current day (the second one only for temperature); then the next day is current.
    void Next(double& a, double& b) {
        if (SeriesRecord(kind_).SeriesKind == SeriesDaily) {
            const std::string_view text = NextRecord();
            if (kind_ == Temperature) {
                TwoTemperatures(file_, line_, std::string(text), a, b);
            } else {
                double v = 0.0;
                if (rt::ScanReal(text, v) == 0) throw rt::InOutError(file_, line_, "a number was expected");
                a = v;
            }
        } else {
            if (!filled_ || day_ > first_[30].DayNr) Fill();
            a = EntryOfDay(first_, a);
            if (kind_ == Temperature) b = EntryOfDay(second_, b);
        }
        ++day_;
    }

private:
    Kind kind_;
    std::string file_;
    int day_;
    // The series file, read once, and the position of its next line (a series is read through once per
    // run, so it is not split into lines first).
    std::string text_;
    bool loaded_ = false;
    size_t pos_ = 0;
    int nextLine_ = 1;
    int line_ = 0;
    bool filled_ = false;
    rep_SimulationEventsDbl first_{};
    rep_SimulationEventsDbl second_{};

    // The line at the position (without its line end) and the position after it.
    std::string_view LineAt(size_t& after) const {
        size_t end = text_.find_first_of("\r\n", pos_);
        if (end == std::string::npos) end = text_.size();
        after = end;
        if (after < text_.size())
            after += text_[after] == '\r' && after + 1 < text_.size() && text_[after + 1] == '\n' ? 2 : 1;
        return std::string_view(text_).substr(pos_, end - pos_);
    }
    bool Eof() const { return pos_ >= text_.size(); }
    std::string_view ReadLine() {
        size_t after = 0;
        const std::string_view line = LineAt(after);
        pos_ = after;
        ++nextLine_;
        return line;
    }
    void Rewind() {
        if (!loaded_) {
            text_ = rt::ReadWholeFile(file_);
            loaded_ = true;
        }
        pos_ = 0;
        nextLine_ = 1;
        for (int i = 0; i < HeaderLines; ++i) {
            if (Eof()) throw rt::InOutError(file_, nextLine_, "unexpected end of file in the header");
            ReadLine();
        }
    }
    bool AtEnd() const {
        if (Eof()) return true;
        size_t after = 0;
        return rt::Trim(LineAt(after)).empty();
    }
    std::string_view NextRecord() {
        if (AtEnd()) {
            // Only a series not linked to a year that holds a whole year goes on round the turn of the
            // year; any other series read beyond its end would give the days of other dates.
            const rep_clim& r = SeriesRecord(kind_);
            if (!(r.PeriodStartYear == 1901 && r.PeriodEndDayNumber - r.PeriodStartDayNumber + 1 >= 365))
                throw rt::InOutError(file_, nextLine_,
                                     "the series ends on " + DayNumberToText(r.PeriodEndDayNumber) +
                                         ", before the simulation period does");
            Rewind();
            if (AtEnd()) throw rt::InOutError(file_, nextLine_, "the series holds no record");
        }
        line_ = nextLine_;
        return ReadLine();
    }
    void Fill() {
        const bool decades = SeriesRecord(kind_).SeriesKind == SeriesDecadal;
        switch (kind_) {
        case ETo:
            decades ? SpreadDecadeETo(day_, first_) : SpreadMonthETo(day_, first_);
            break;
        case Rain:
            decades ? SpreadDecadeRain(day_, first_) : SpreadMonthRain(day_, first_);
            break;
        case Temperature:
            decades ? SpreadDecadeTemperature(day_, first_, second_)
                    : SpreadMonthTemperature(day_, first_, second_);
            break;
        }
        filled_ = true;
    }
    // The first entry of the day; a day the table does not hold keeps the value it had.
    double EntryOfDay(const rep_SimulationEventsDbl& table, double previous) const {
        for (const rep_DayEventDbl& e : table)
            if (e.DayNr == day_) return e.Param;
        return previous;
    }
};

// The open work files of the run, which kinds got a work file at the last writing, and the text written
// (the day loop reads the text it wrote instead of the file again): model state, so that a reset closes
// them.
struct WorkFile {
    rt::TextReader reader;
    bool written = false;
    std::string text;
    bool operator==(const WorkFile&) const = default;
};
ModuleState<std::array<WorkFile, 3>> workFileState;
constexpr std::array<WorkFile, 3>& workFiles = workFileState.Value;

void WriteWorkFile(Kind kind, int FirstDay, int LastDay) {
    const std::string name = WorkFileName(kind);
    // A failure part-way must not leave the work file of an earlier run to be read as this one.
    rt::EraseIfExists(name);
    SeriesDays days(kind, FirstDay);
    std::string& text = workFiles[kind].text;
    text.clear();
    text.reserve(static_cast<size_t>(std::max(LastDay - FirstDay + 1, 1)) * (kind == Temperature ? 22 : 12));
    double a = 0.0;
    double b = 0.0;
    for (int d = FirstDay; d == FirstDay || d <= LastDay; ++d) {
        days.Next(a, b);
        rt::AppendReal(text, a, 10, 4);
        if (kind == Temperature) rt::AppendReal(text, b, 10, 4);
        text += "\r\n";
    }
    // The text is whole before the file is opened: only the disk can fail now, and then nothing is kept.
    try {
        rt::TextWriter out(name);
        out.Write(text);
        out.Close();
    } catch (...) {
        rt::EraseIfExists(name);
        throw;
    }
}

// One line of an open work file into the day values.
void ReadWorkFileLine(Kind kind) {
    WorkFile& w = workFiles[kind];
    if (!w.reader.IsOpen())
        throw rt::InOutError(WorkFileName(kind), 0,
                             "the climate of the run was not written: its series file is missing");
    switch (kind) {
    case ETo:
        DayETo = w.reader.ReadReal();
        break;
    case Rain:
        DayRain = w.reader.ReadReal();
        break;
    case Temperature: {
        const std::vector<double> t = w.reader.ReadReals(2);
        DayTmin = t[0];
        DayTmax = t[1];
        break;
    }
    }
}

double GrowingDegrees(double Tmin, double Tmax) {
    return DailyGrowingDegrees(ProgramSettings.GDDMethod, Crop.Tbase, Crop.Tupper, Tmin, Tmax);
}

} // namespace

rep_ClimateInputs WriteClimateDataFiles(int FirstDay, int LastDay) {
    rep_ClimateInputs result;
    const rt::FolderBatch batch(SimulPath);
    for (Kind kind : AllKinds) {
        workFiles[kind].written = false;
        workFiles[kind].text.clear();
        std::optional<bool>* edit =
            kind == ETo ? &result.EditEToEnabled : (kind == Rain ? &result.EditRainEnabled : nullptr);
        if (!SeriesUsed(kind)) {
            if (edit) *edit = true;
            continue;
        }
        if (!rt::FileExists(SeriesFile(kind))) {
            rt::EraseIfExists(WorkFileName(kind));
            result.Messages.push_back(MissingClimateSeriesText());
            result.AllSeriesFound = false;
            continue;
        }
        if (edit) *edit = false;
        WriteWorkFile(kind, FirstDay, LastDay);
        workFiles[kind].written = true;
    }
    return result;
}

void OpenClimateDataFiles(int Day) {
    const int first = Simulation.FirstSimDay;
    for (Kind kind : AllKinds) {
        if (!SeriesUsed(kind)) continue;
        WorkFile& w = workFiles[kind];
        w.reader.Close();
        if (!w.written) continue;
        w.reader.OpenText(WorkFileName(kind), w.text);
        if (Day != first && Day - 1 >= first)
            for (int i = 0; i < Day - first; ++i)
                ReadWorkFileLine(kind);
        ReadWorkFileLine(kind);
    }
    if (!SeriesUsed(Temperature)) {
        DayTmin = ProgramSettings.DefaultTmin;
        DayTmax = ProgramSettings.DefaultTmax;
    }
}

void CloseClimateDataFiles() {
    for (WorkFile& w : workFiles)
        w.reader.Close();
}

void ReadClimateOfDay() {
    if (SeriesUsed(ETo)) ReadWorkFileLine(ETo);
    if (SeriesUsed(Rain)) ReadWorkFileLine(Rain);
    if (SeriesUsed(Temperature)) {
        ReadWorkFileLine(Temperature);
    } else {
        DayTmin = ProgramSettings.DefaultTmin;
        DayTmax = ProgramSettings.DefaultTmax;
    }
}

void ReadTypedEToAndRain(const std::string& EToText, const std::string& RainText) {
    if (!SeriesUsed(ETo)) DayETo = rt::StrToFloat(rt::Trim(EToText));
    if (!SeriesUsed(Rain)) DayRain = rt::StrToFloat(rt::Trim(RainText));
}

std::string MissingClimateSeriesText() {
    return std::string(LangText(SErrorEN, SErrorFR)) + "\r" + LangText(SNoClimFileEN, SNoClimFileFR);
}

bool SumGDDToStartDay(int CurrentDay, double& SumAtDay, double& SumBeforeDay) {
    const int Day1 = Crop.FirstCropDay;
    SumAtDay = 0.0;
    if (!SeriesUsed(Temperature)) {
        const double G = GrowingDegrees(ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
        SumAtDay = std::max(G * (CurrentDay - Day1 + 1), 0.0);
        SumBeforeDay = std::max(G * (CurrentDay - Day1), 0.0);
        return true;
    }
    if (!rt::FileExists(TemperatureFileFull)) {
        SumBeforeDay = 0.0 - GrowingDegrees(DayTmin, DayTmax);
        return false;
    }
    // A daily series counts its records from its own first day: days of the cycle before it have none.
    int from = Day1;
    if (TemperatureRecord.SeriesKind == SeriesDaily)
        from = std::max(from, TemperatureRecord.PeriodStartDayNumber);
    if (from <= CurrentDay) {
        SeriesDays days(Temperature, from);
        for (int d = from; d <= CurrentDay; ++d) {
            days.Next(DayTmin, DayTmax);
            SumAtDay += GrowingDegrees(DayTmin, DayTmax);
        }
    }
    SumBeforeDay = SumAtDay - GrowingDegrees(DayTmin, DayTmax);
    return true;
}

void SetRunCO2() {
    RunCO2 = MeanCO2OfPeriod(std::max(Simulation.FirstSimDay, Crop.FirstCropDay),
                             std::min(Simulation.LastSimDay, Crop.LastCropDay));
}
