// Climate files (".CLI"), the series they name (temperature, ETo, rain) with the spreading of 10-day and
// monthly values over days, and CO2 tables: each input is offered to every reader of the family.
#include "climate/ClimateSeriesFiles.h"
#include "core/ClimProcessing.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Files.h"
#include "support/FuzzFolder.h"

// Writes the same bytes under five file names and hands each file to the readers of its kind.
// LoadSeries serves the three series: it sets the shared names, loads the header into the shared
// record and then spreads values by what that record says. The value readers run in loads of their
// own and need only the path, so a header that is refused does not keep the input from them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

namespace {

// A series loaded as when chosen, then spread over the days of its first periods as a run does.
void LoadSeries(const std::string& path, std::string& file, std::string& fileFull, std::string& description,
                rep_clim& record, void (*decade)(int, rep_SimulationEventsDbl&),
                void (*month)(int, rep_SimulationEventsDbl&)) {
    file = rt::ExtractFileName(path);
    fileFull = path;
    LoadClimateHeader(fileFull, description, record);
    CompleteClimRecord(record);
    // One table serves both days, so the second call is given what the first one left in it.
    rep_SimulationEventsDbl table{};
    // Forty days is more than a month, so the second day lies in a later month and a later 10-day
    // period: a start on 1 January also asks for 10 February.
    for (int day : {record.PeriodStartDayNumber, record.PeriodStartDayNumber + 40}) {
        // A null function skips the spreading for that kind, and a record that is neither decadal
        // nor monthly is not spread at all.
        if (record.SeriesKind == SeriesDecadal && decade) decade(day, table);
        if (record.SeriesKind == SeriesMonthly && month) month(day, table);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string cli = fuzz::WriteInput("DATA/Fuzz.CLI", data, size);
    fuzz::LoadRestoring([&] {
        ClimFile = "Fuzz.CLI";
        ClimFileFull = cli;
        LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
    });

    const std::string eto = fuzz::WriteInput("DATA/Fuzz.ETo", data, size);
    fuzz::LoadRestoring([&] {
        LoadSeries(eto, EToFile, EToFileFull, EToDescription, EToRecord, SpreadDecadeETo, SpreadMonthETo);
    });
    fuzz::Load([&] { LoadClimSeriesValues(eto, ClimSeries::ETo); });

    const std::string plu = fuzz::WriteInput("DATA/Fuzz.PLU", data, size);
    fuzz::LoadRestoring([&] {
        LoadSeries(plu, RainFile, RainFileFull, RainDescription, RainRecord, SpreadDecadeRain,
                   SpreadMonthRain);
    });

    const std::string tmp = fuzz::WriteInput("DATA/Fuzz.TMP", data, size);
    fuzz::LoadRestoring([&] {
        // Spreading temperature fills two tables, which the one-table functions taken by
        // LoadSeries cannot do, so null is passed and the spreading follows below, once the record
        // is loaded.
        LoadSeries(tmp, TemperatureFile, TemperatureFileFull, TemperatureDescription, TemperatureRecord,
                   nullptr, nullptr);
        rep_SimulationEventsDbl tmin{}, tmax{};
        const int day = TemperatureRecord.PeriodStartDayNumber;
        if (TemperatureRecord.SeriesKind == SeriesDecadal) SpreadDecadeTemperature(day, tmin, tmax);
        if (TemperatureRecord.SeriesKind == SeriesMonthly) SpreadMonthTemperature(day, tmin, tmax);
    });
    fuzz::Load([&] { LoadTemperatureSeriesValues(tmp); });

    const std::string co2 = fuzz::WriteInput("DATA/Fuzz.CO2", data, size);
    fuzz::LoadRestoring([&] {
        CO2File = "Fuzz.CO2";
        CO2FileFull = co2;
        LoadCO2Description(CO2FileFull, CO2Description);
        // The period spans two whole years, 366 + 365 = 731 days, so the mean is asked across a
        // change of year.
        RunCO2 = MeanCO2OfPeriod(DateToDayNumber(1, 1, 2000), DateToDayNumber(31, 12, 2001));
    });
    return 0;
}
