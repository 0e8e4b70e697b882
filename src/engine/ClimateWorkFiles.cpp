#include "engine/ClimateWorkFiles.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ClimProcessing.h"
#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/ModuleState.h"
#include "core/RunClimate.h"
#include "core/RunDays.h"
#include "core/SeriesReaders.h"
#include "core/TempProcessing.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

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

// The values of successive days of one series from a start day on. A daily series of its dates is read
// record by record and may not be read beyond its last record (a start day before its first record takes
// that record: the run refuses such a period before it gets here). A daily series not linked to a year is
// read at the record of each day's day and month (DailyRecordOfDay). 10-day and monthly series come
// through their period tables.
class SeriesDays {
public:
    SeriesDays(Kind kind, int FirstDay) : kind_(kind), day_(FirstDay) {
        const rep_clim& r = SeriesRecord(kind_);
        if (r.SeriesKind == SeriesDaily) {
            records_.emplace(SeriesFile(kind_), kind_ == Temperature ? SeriesValues::MinMax
                                                : kind_ == Rain      ? SeriesValues::Rain
                                                                     : SeriesValues::ETo);
            if (!WithoutYears(r))
                for (int i = 0; i < FirstDay - r.PeriodStartDayNumber; ++i) {
                    RefuseReadingBeyondEnd();
                    records_->Skip();
                }
        } else if (r.SeriesKind != SeriesDecadal && r.SeriesKind != SeriesMonthly) {
            throw rt::InOutError(SeriesFile(kind_), 0, "the series is neither daily, 10-daily nor monthly");
        }
    }

    // Values of the current day (the second one only for temperature); then the next day is current.
    void Next(double& a, double& b) {
        if (records_) {
            if (WithoutYears(SeriesRecord(kind_)))
                MoveToRecordOfDay();
            else
                RefuseReadingBeyondEnd();
            if (!repeat_) {
                last_ = records_->Next();
                ++next_;
            }
            a = last_.Value;
            if (kind_ == Temperature) b = last_.Tmax;
        } else {
            if (!filled_ || day_ > first_[30].DayNr) Fill();
            a = EntryOfDay(first_, a);
            if (kind_ == Temperature) b = EntryOfDay(second_, b);
        }
        ++day_;
    }

private:
    Kind kind_;
    int day_;
    std::optional<SeriesRecordReader> records_; // a daily series
    // A daily series not linked to a year: the record the reader gives next (0 for the first), the record
    // read last, and whether the current day takes that record again.
    int next_ = 0;
    rep_SeriesRecord last_;
    bool repeat_ = false;
    bool filled_ = false;
    rep_SimulationEventsDbl first_{};
    rep_SimulationEventsDbl second_{};

    void RefuseReadingBeyondEnd() {
        if (!records_->AtEnd()) return;
        // A series read beyond its end would give the days of other dates.
        const rep_clim& r = SeriesRecord(kind_);
        throw rt::InOutError(records_->FileName(), records_->NextLine(),
                             "the series ends on " + rt::Trim(DayNumberToText(r.PeriodEndDayNumber)) +
                                 ", before the simulation period does: choose a simulation period "
                                 "within the series, or a longer series");
    }
    // Places the reader of a series not linked to a year on the record of the current day.
    void MoveToRecordOfDay() {
        const rep_clim& r = SeriesRecord(kind_);
        const int target = DailyRecordOfDay(r, day_);
        if (target < 0)
            throw rt::InOutError(records_->FileName(), 0,
                                 "the series holds no record for " + rt::Trim(DayNumberToText(day_)) +
                                     ": choose a simulation period within its days and months, or a longer "
                                     "series");
        repeat_ = next_ > 0 && target == next_ - 1;
        if (repeat_) return;
        if (target < next_) {
            records_->Rewind();
            next_ = 0;
        }
        for (; next_ < target; ++next_) {
            if (records_->AtEnd()) break;
            records_->Skip();
        }
        if (records_->AtEnd())
            throw rt::InOutError(records_->FileName(), records_->NextLine(),
                                 "the series holds fewer records than its header counts");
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
    // The shipped record is read only here, when a run needs its concentrations: the bytes the run took are
    // remembered, so that a hand edit made before START is read again as it is before any other start.
    const bool shipped = rt::SameText(CO2File, DefaultCO2FileName);
    std::optional<rt::DigestedReads> digested;
    if (shipped) digested.emplace();
    RunCO2 = MeanCO2OfDaysInUse(std::max(Simulation.FirstSimDay, Crop.FirstCropDay),
                                std::min(Simulation.LastSimDay, Crop.LastCropDay));
    if (!shipped) return;
    if (const std::optional<std::uint64_t> read = rt::DigestOfLastRead(CO2FileFull))
        RememberFileDigest(CO2FileFull, read);
}
