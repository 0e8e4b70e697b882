#include "core/RunClimate.h"

#include "core/DayNumbers.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <string>

int DailyRecordOfDay(const rep_clim& Series, int Day) {
    const int first = Series.PeriodStartDayNumber;
    const int last = Series.PeriodEndDayNumber;
    int held = Day;
    if (WithoutYears(Series) && (Day < first || Day > last)) {
        // The series' first year, or the next one for a series that runs over the turn of the year.
        held = TableDayOfRunDay(DatingOfCurrentRun(), {first, true}, Day);
        if (held < first) held += 365; // the same day and month of 1902
    }
    return held >= first && held <= last ? held - first : -1;
}

namespace {

// A daily series covers the period when it holds every day of it: a series of its dates from its first
// record to its last, a series not linked to a year by the days and months it holds (DailyRecordOfDay).
// Read beyond them, the days would silently come from other dates.
void CheckSeriesCoversPeriod(const std::string& file, const rep_clim& r, int FirstDay, int LastDay) {
    if (r.SeriesKind != SeriesDaily) return;
    bool covered = DailyRecordOfDay(r, FirstDay) >= 0 && DailyRecordOfDay(r, LastDay) >= 0;
    if (covered && WithoutYears(r) && r.PeriodEndDayNumber - r.PeriodStartDayNumber + 1 < 365)
        for (int day = FirstDay + 1; covered && day < LastDay; ++day)
            covered = DailyRecordOfDay(r, day) >= 0;
    if (!covered) {
        // Dates of no year hide why a period of two years falls outside a series of part of one: its
        // ends then name their years.
        int d = 0, m = 0, firstYear = 0, lastYear = 0;
        DayNumberToDate(FirstDay, d, m, firstYear);
        DayNumberToDate(LastDay, d, m, lastYear);
        const bool years = WithoutYears(ClimRecord) && firstYear != lastYear;
        const auto date = [years](int DayNr, int Year) {
            const std::string text = rt::Trim(DayNumberToText(DayNr));
            return years ? text + " " + rt::IntToStr(Year) : text;
        };
        throw rt::InOutError(file, 0,
                             "the series covers " + rt::Trim(DayNumberToText(r.PeriodStartDayNumber)) +
                                 " to " + rt::Trim(DayNumberToText(r.PeriodEndDayNumber)) +
                                 ", not the simulation period " + date(FirstDay, firstYear) + " to " +
                                 date(LastDay, lastYear) +
                                 ": choose a simulation period within the series, or a longer series");
    }
}

// A degree-day crop whose stages the temperature data cannot time in days would run on stages of -9 days.
void CheckCropDegreeDaysHeld() {
    if (CropStagesHeldByTemperatures(Crop, Crop.FirstCropDay)) return;
    const bool file = FileInUse(TemperatureFile);
    throw rt::InOutError(file ? TemperatureFileFull : CropFileFull, 0,
                         DegreeDaysNotHeldText(Crop.FirstCropDay, true));
}

} // namespace

void HoldClimateOfRun(bool StagesKept) {
    // Each file named in use must exist before anything of the run is written: a run never starts on the
    // work files of an earlier one.
    const struct {
        const std::string& name;
        const std::string& full;
    } files[] = {{ClimFile, ClimFileFull},
                 {TemperatureFile, TemperatureFileFull},
                 {EToFile, EToFileFull},
                 {RainFile, RainFileFull}};
    for (const auto& f : files)
        if (FileInUse(f.name) && !rt::FileExists(f.full))
            throw rt::InOutError(f.full, 0, "the climate file of the run cannot be found");
    const int first = Simulation.FirstSimDay;
    const int last = Simulation.LastSimDay;
    if (FileInUse(TemperatureFile))
        CheckSeriesCoversPeriod(TemperatureFileFull, TemperatureRecord, first, last);
    if (FileInUse(EToFile)) CheckSeriesCoversPeriod(EToFileFull, EToRecord, first, last);
    if (FileInUse(RainFile)) CheckSeriesCoversPeriod(RainFileFull, RainRecord, first, last);
    if (!StagesKept) CheckCropDegreeDaysHeld();
}
