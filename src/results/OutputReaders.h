#pragma once
// Reading back the output files whose columns `OutputColumns.h` tables: the block of one run of a daily
// file, the cuttings of a run in "Harvest.OUT" and the lines of "Run.OUT". A reader returns the numbers of
// each line; a caller takes a column by its table entry (`Line(ColumnNr(CropOut::Tr))`), never by a
// position of its own.
//
// Window-less.
#include <optional>
#include <string>
#include <vector>

#include "results/OutputColumns.h"

// The numbers of one line, column 1 first, as far as the line reads as numbers.
struct rep_OutputLine {
    std::vector<double> Numbers;
    bool Has(int ColumnNr) const { return ColumnNr >= 1 && ColumnNr <= static_cast<int>(Numbers.size()); }
    // The value of a column the line holds (see Has).
    double operator()(int ColumnNr) const { return Numbers[static_cast<size_t>(ColumnNr - 1)]; }
};

// The run text a run line "** Run number:..." names ("2" for "** Run number:  2 -- ..."); the single run
// of a file without a run number is "1".
std::string RunNumberOfRunLine(const std::string& Line);

// The daily lines of the run named RunText ("  2"; blanks do not count) in a daily output file with a
// heading and a units line ("Wabal.OUT", "Crop.OUT", "Salt.OUT"): every line after them up to the first
// that holds no number (the empty line before the next run, or the end of the file). Nothing when the file
// or the run's block is not there: an old file is never taken for this run's.
std::optional<std::vector<rep_OutputLine>> ReadDailyOutputRun(const std::string& Path,
                                                              const std::string& RunText);

// The block of one run of any daily output file as the numerical output viewer aggregates it: the line
// after its run line (the headings, or the depths of the compartments) and its data lines, up to the end
// of the file or of the run.
struct rep_OutputRunBlock {
    std::string FileName;
    int FirstLineNr = 0;  // line number in the file of the first data line
    std::string HeadLine; // the line after the "**" line
    std::vector<std::string> Data;
    // Day, month, year, DAP, stage and the values of data line `Index`; a line without the first five
    // raises rt::InOutError naming the file and the line.
    std::vector<double> LineValues(size_t Index) const;
    // The depths (m) of the compartments' centres on the head line of "CompWC.OUT" and "CompEC.OUT".
    std::vector<double> CompartmentDepths() const;
};
// The block of the Run-th run (1 the first) of a daily output file; no data lines when the file holds no
// block of that run. A file that cannot be opened raises rt::InOutError.
rep_OutputRunBlock ReadOutputRunBlock(const std::string& FileName, int Run);

// A cutting of a run in "Harvest.OUT".
struct rep_HarvestCutting {
    int Nr = 0, Day = 0, Month = 0, Year = 0, DAP = 0, Interval = 0;
    double Biomass = 0.0, SumBiomass = 0.0, DryYield = 0.0, SumDryYield = 0.0;
    // The fresh yields are written when the crop gives the dry matter content of its fresh yield.
    bool FreshGiven = false;
    double FreshYield = 0.0, SumFreshYield = 0.0;
};
struct rep_HarvestRun {
    std::vector<rep_HarvestCutting> Cuttings;
    // The line number in the file of the first cutting (or where it would be).
    int FirstLineNr = 0;
};

// The cuttings of run RunNumber (1 the first block of the file) in "Harvest.OUT": the lines after the line
// of the crop's first day, up to the closing line, the end of the block or of the file. Nothing when the
// file holds fewer runs. A file that cannot be opened, or a cutting line without its number, date, DAP,
// interval, biomass and yields, raises rt::InOutError naming the file and the line.
std::optional<rep_HarvestRun> ReadHarvestRun(const std::string& Path, int RunNumber);

// The lines of "Run.OUT" that hold every column of the table, one per run in the order written. An absent
// file holds no run.
std::vector<rep_OutputLine> ReadRunLines(const std::string& Path);
