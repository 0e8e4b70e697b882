#pragma once
// The vocabulary of the output files: the symbol and description of every column of the daily output
// files, the legend of the seasonal results, and the parameters the run window can plot. Window-less: the
// texts follow `Language`; a few descriptions are computed from the soil profile and the crop in use.
#include <array>
#include <string>

#include "core/Global.h"
#include "runtime/TextFile.h"

// One legend entry: a column symbol and its one-line description.
struct SymDescrRec {
    std::string Symbol;
    std::string Description;
};

// A legend holds rows 1..31; row r is element [r - 1]. The first row whose trimmed symbol is empty ends it.
inline constexpr int LegendRowCount = 31;
using rep_Legend = std::array<SymDescrRec, LegendRowCount>;

// Output kind codes shared by the copy of the outputs and the numerical output viewer. Codes 4, 7 and 9
// are unused; -9 marks a file copied without a daily legend.
inline constexpr int OutputKindNone = -9;
inline constexpr int OutputKindCompWC = 1;
inline constexpr int OutputKindProf = 2;
inline constexpr int OutputKindWabal = 3;
inline constexpr int OutputKindCrop = 5;
inline constexpr int OutputKindSalt = 6;
inline constexpr int OutputKindInet = 8;
inline constexpr int OutputKindCompEC = 10;
inline constexpr int OutputKindEvalData = 11;
inline constexpr int OutputKindClim = 12;
inline constexpr int OutputKindHarvest = 13;

// A file that a save of the outputs may keep in the output folder: its name after the common name part
// and whether the save writes it.
struct SavedOutputFile {
    const char* Name;
    bool Written;
};
// The twelve files in the order of the output files window (Run.OUT, the nine daily files from Clim.OUT to
// Harvest.OUT, EvalData.OUT, EvalStat.OUT), each written when its flag of Flags (OutputFilesSelected) is
// set, a daily file only with the daily group (flag 11) too, an evaluation file only with the evaluation
// group (flag 14) too: the one rule by which the window shows a file chosen and a save writes it, and by
// which a save knows the files of an earlier save that it does not replace.
std::array<SavedOutputFile, 12> SavedOutputFiles(const std::array<bool, NrOutputFiles>& Flags);

// A column of a daily output file that has no value on a day holds a mark instead: -9 (written with the
// column's decimals: -9, -9.00, -9.000) for a stress, Kc(Tr), a yield ratio or a root-zone salinity that does
// not apply, and -9.9 (-9.90) for an absent water table, the root zone's water before roots exist, and a
// harvest index before there is a yield. The writers put these marks; whatever reads the files back skips
// them.
inline constexpr int OutputNoValue = -9;
inline constexpr double OutputNoValueTenths = -9.9;
// True when a number read back from a daily output file is one of the two marks. Only a column that can hold
// a mark may be asked: elsewhere -9 can be a true value (a minimum temperature).
bool IsOutputNoValue(double Value);

// Depth (m) of the bottom of the compartments in use: the sum of the thicknesses of compartments
// 1..NrCompartments.
double CompartmentsDepth();
// True when the crop's maximum rooting depth is the deepest the soil profile lets roots go (both compared
// to the millimetre); otherwise a restrictive layer limits the root zone to the profile's limit.
bool CropZmaxFitsProfile();
// The deepest root zone of the run (m): the crop's Zmax, or the profile's limit when a layer restricts it.
double MaxEffectiveRootDepth();

// Fills the legend of an output kind: rows 1-6 "DAP" and the five stage codes, then the columns of the
// kind. Every row is emptied first; unknown kinds keep rows 1-6 only. Never fails. The deepest root zone
// (Zx) is that of the loaded run; the legend of a file of several runs (SeveralRuns) names none, as its
// runs may root to different depths, and sends the reader to the heading of each run.
void DescribeDailyOutputs(int Kind, rep_Legend& Legend, bool SeveralRuns = false);

// The legend line of a row: the trimmed symbol padded to 11 characters (a longer one kept whole),
// "  : " and the trimmed description.
std::string LegendLine(const SymDescrRec& Row);

// Appends to an open file an empty line, "Legend" (French "Légende"), an empty line and the legend lines
// of the kind, up to the first row without a symbol.
void WriteDailyLegend(rt::TextWriter& File, int Kind, bool SeveralRuns = false);

// Appends the legend of the seasonal results ("Run.OUT") to the existing file FileName. A missing file
// raises rt::InOutError.
void DescribeSeasonalOutputs(const std::string& FileName);

// One of the fifty daily parameters of the run window's parameter plot (index 0..49). Only the fields a
// row names are assigned; the others keep what the caller preset (the run window presets WaterGroup
// true, SaltGroup, StressGroup and Cumulative false, ListPosition 0 and Unit "mm/day" / "mm/jour"). Column
// counts day, month, year, DAP and stage as columns 1 to 5 of a line of "Wabal.OUT" (water group),
// "Salt.OUT" (salt group) or "Crop.OUT" (crop and stress groups). An index outside 0..49 assigns nothing.
void PlotParameterTable(int Index, bool& WaterGroup, bool& SaltGroup, int& Column, int& ScaleStep,
                        int& ScaleLimit, std::string& Name, std::string& Unit, std::string& Symbol,
                        int& ListPosition, bool& Cumulative, bool& StressGroup);

// The column of "Run.OUT" that holds seasonal result Index (0..30).
int SeasonalParameterColumn(int Index);

// Symbol, name and unit of the seasonal result of column Index (0..30) of "Run.OUT" after the run
// number and first date. An index outside 0..30 assigns nothing.
void SeasonalParameterTable(int Index, std::string& Symbol, std::string& Description, std::string& Unit);
