#pragma once
// What an import can create from the assigned columns: which of the rain, temperature and ETo series
// are possible, whether ETo is read from the file or computed, and for a computed ETo how each of its
// inputs (vapour pressure, wind speed, net radiation) is obtained. Window-less: the window enables its
// series check boxes, shows its "no data" panels and fills its labels from these results, and passes
// `EToDirect` to the record loop.
//
// A column counts only when it is complete (no missing value), within its limits (the out-of-limits
// flag of the scan, set when the columns are displayed) and the number of records of the time range
// equals the number of lines of the file.
#include "climate_import/ImportScan.h"
#include "climate_import/ImportSettings.h"

#include <array>
#include <string>

using ImportColumnsScanTable = std::array<ImportColumnScan, MaxImportColumns>;

// How one ETo input is obtained.
struct EToInputReport {
    std::string Info;           // the input's name and its source: " Wind speed (available)"
    bool NeedsEstimate = false; // no source column, or one with missing values: its coefficient box shows
    std::string BoxHeading;     // " Estimation of Wind speed ", or " For missing values of wind speed "
};

struct EToMethodReport {
    EToInputReport Humidity, Wind, Radiation;
    // The names of the inputs that need an estimate, in the order humidity, wind, radiation, from the
    // first line on ("- air humidity"); the lines left over are empty.
    std::array<std::string, 3> Estimates;
};

// The sources of a computed ETo's inputs, from the column codes and missing counts.
EToMethodReport DescribeEToMethod(const RepClimateFile& Settings, const ImportColumnsScanTable& Scan);

struct ImportFeasibility {
    bool EToDirect = false;    // the ETo column is usable: the ETo series takes its values
    bool RainPossible = false; // the series can be created (check box enabled and checked)
    bool TempPossible = false;
    bool EToPossible = false; // direct, or computed from the columns
    std::string InfoEToFile, InfoTempFile, InfoRainFile;
    // Set only when no ETo series can be made: " no ETo series" and why (without an ETo column, the
    // temperatures when they make no series; else what InfoEToFile says).
    std::string Error1, Error2;
    bool MethodDescribed = false; // false when ETo is taken directly: Method is then left empty
    EToMethodReport Method;
};

// The decision for the given columns. RecordCountRight: the number of records of the time range equals
// the number of lines of the file (the record count check has no message).
ImportFeasibility CheckImportFeasibility(const RepClimateFile& Settings, const ImportColumnsScanTable& Scan,
                                         bool RecordCountRight);
// The decision for the import in hand: ClimateFileImport, ImportColumnsScan, NrLines and the selected file.
ImportFeasibility CheckImportFeasibility();
