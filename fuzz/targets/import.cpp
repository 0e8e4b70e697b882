// The weather import: a station file of the import folder scanned as the import window scans a chosen
// file, its columns given climatic parameters, the time range fitted to its lines for each kind of record,
// the series made as the create button makes them, and the series files read back. A file whose scan went
// through is one the import must take whole: only the failure of a write may stop it.
#include "climate/ClimateSeriesFiles.h"
#include "climate_import/GlobalEToCalc.h"
#include "climate_import/ImportReport.h"
#include "climate_import/ImportScan.h"
#include "climate_import/ImportSettings.h"
#include "climate_import/windows/ImportExecution.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "support/FuzzFolder.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

namespace {

// Parameters a person gives the columns, from the first column on (repeated over wider files): the plain
// series, a computed ETo from humidity, wind and sunshine, and the other units and sources.
const std::vector<std::vector<int>> Plans = {
    {101, 103, 601, 501, 999},
    {111, 113, 202, 301, 401, 602},
    {102, 210, 304, 402, 425, 435, 601},
    {101, 103, 201, 203, 302, 421, 233, 234},
    {112, 211, 221, 225, 303, 423, 431, 999},
};

// The last date of a range of `lines` records of the kind from 1 January 2005.
void FitTimeRange(RepClimateFile& s, int kind, int lines) {
    SetRecordKind(s, kind);
    SetFirstDate(s, 1, 1, DefaultImportYear);
    const int k = lines - 1;
    int day = 0, month = 0, year = 0;
    if (kind == ImportDaily) {
        DayNumberToDate(s.FirstDayNr + k, day, month, year);
    } else if (kind == ImportTenDaily) {
        day = 10 * (k % 3) + 5;
        month = 1 + (k / 3) % 12;
        year = DefaultImportYear + k / 36;
    } else {
        day = 15;
        month = 1 + k % 12;
        year = DefaultImportYear + k / 12;
    }
    SetLastDate(s, day, month, year);
}

[[noreturn]] void Refused(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// What the import made must load as the program loads a chosen series.
void ReadBack(const SeriesTarget& target, ClimSeries series) {
    if (!target.Checked) return;
    fuzz::Load([&] {
        try {
            std::string description;
            rep_clim record;
            LoadClimateHeader(target.FullName, description, record);
            if (series == ClimSeries::Temperature)
                LoadTemperatureSeriesValues(target.FullName);
            else
                LoadClimSeriesValues(target.FullName, series);
        } catch (const rt::InOutError& e) {
            std::fprintf(stderr, "fuzz: %s\n", e.what());
            Refused("a series the import wrote cannot be read back");
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BackToStart();
    fuzz::WriteInput("IMPORT/Station.TXT", data, size);
    SelectImportFile("Station.TXT");
    ClimateFileImport.Station = StationFromFileName(ImportFileName);
    ResetImportSettings(ClimateFileImport);
    ImportScanResult scan;
    if (!fuzz::Load([&] { scan = ScanImportFile(ClimateFileImport); }) || scan.Status != ifsGood) return 0;
    const int columns = ClimateFileImport.NrColumns;
    if (columns < 1 || columns > MaxImportColumns || NrLines < 1)
        Refused("a good scan without columns or lines");

    // The kind of records varies with the number of lines, so that each kind meets every sort of file.
    const int kind = NrLines % 3;
    for (const std::vector<int>& plan : Plans) {
        RepClimateFile& s = ClimateFileImport;
        ResetImportSettings(s);
        s.NrColumns = columns;
        s.ColumnCodes.fill(NoColumnCode);
        FitTimeRange(s, kind, NrLines);
        for (int c = 1; c <= columns; ++c)
            AssignParameterToColumn(s, c, plan[static_cast<size_t>(c - 1) % plan.size()]);
        DisplayParameterColumns(s); // sets the columns' out-of-limits flags, as the window shows them
        const ImportFeasibility feasible = CheckImportFeasibility();
        if (s.NrRecords != NrLines) continue; // the window offers no series then

        // The create button, with every series the window offers.
        CreateSeriesResult made;
        const bool created = fuzz::Load([&] {
            made = CreateSeriesFiles(ImportFileFull, s, {feasible.RainPossible, "Imported", "rain"},
                                     {feasible.TempPossible, "Imported", "temperature"},
                                     {feasible.EToPossible, "Imported", "ETo"}, feasible.EToDirect, DataPath);
        });
        if (!created) Refused("the import refused a file whose scan went through");
        ReadBack(made.Targets.Rain, ClimSeries::Rain);
        ReadBack(made.Targets.Temperature, ClimSeries::Temperature);
        ReadBack(made.Targets.ETo, ClimSeries::ETo);

        // Values beyond the plausible limits only keep the window from offering a series: the record
        // loop itself takes whatever the scan took.
        const ImportTargets all = {{true, DataPath + "All.PLU", "rain"},
                                   {true, DataPath + "All.Tnx", "temperature"},
                                   {true, DataPath + "All.ETo", "ETo"}};
        // It may refuse only a value that no series file could hold, and what it writes must load.
        if (fuzz::Load([&] { ImportClimDataFiles(ImportFileFull, s, all, false); })) {
            ReadBack(all.Rain, ClimSeries::Rain);
            ReadBack(all.Temperature, ClimSeries::Temperature);
            ReadBack(all.ETo, ClimSeries::ETo);
        }
    }
    return 0;
}
