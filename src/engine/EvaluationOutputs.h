#pragma once
// Evaluation files of a run and the fate of all output work files when the run window closes.
//
// While a run proceeds with a field observation file in use (`ObservationsFile` not "(None)"), every day
// gets a line in the run's evaluation data work file in the SIMUL folder ("EvalData.OUT", or "EvalData1.OUT",
// "EvalData2.OUT" ... in a project with several runs): the simulated canopy cover, biomass and soil water
// beside the observations of the days that the observation file has a record for. "EvalInfo.OUT" gets the
// period of every run, with or without observations.
//
// When the run window closes, the outputs are either kept (the evaluation statistics written when
// selected, each selected work file copied to the output folder under the common name part
// `OutputFilePrefix`, the daily files followed by their legend, the evaluation data of all runs assembled
// into one file) or only erased. Either way no output work file of the run is left in SIMUL, unless a
// copy fails: then the failure is raised as rt::InOutError and the work file that could not be copied
// stays where it is, as does any file of the output folder that it would have replaced.
//
// Window-less: the run module owns the open files and hands them in; the observation cursor below is this
// module's state for the run.
#include <string>
#include <vector>

#include "core/Global.h"
#include "runtime/TextFile.h"

// The observation cursor of the run.
struct ObservationCursorState {
    double ObsSoilDepth = 0.0; // m: the sampled soil depth of the observations (line 3 of the file)
    int ObsDay1Nr = 0;         // day number of the observations' reference date (their day 1)
    int ObsNextLine = -9;      // line of the next observation to evaluate; -9 when none is left
    int ObsNextDayNr = 0;      // day number of that observation
    bool operator==(const ObservationCursorState&) const = default;
};
extern ModuleState<ObservationCursorState> ObservationCursor;
inline constexpr double& ObsSoilDepth = ObservationCursor.Value.ObsSoilDepth;
inline constexpr int& ObsDay1Nr = ObservationCursor.Value.ObsDay1Nr;
inline constexpr int& ObsNextLine = ObservationCursor.Value.ObsNextLine;
inline constexpr int& ObsNextDayNr = ObservationCursor.Value.ObsNextDayNr;

// True when the run uses a field observation file.
bool ObservationsInUse();

// The text that names the evaluation data file of run RunNr: the run number right-aligned in 3 characters
// in a project with more than one run, else empty ("EvalData.OUT").
std::string EvaluationRunText(int RunNr);

// The evaluation data work files in SIMUL, of any run ("EvalData.OUT", "EvalData1.OUT" ...), full names.
std::vector<std::string> EvaluationDataWorkFiles();

// Start of every run: the run's line of "EvalInfo.OUT" (created by run 1, appended by later runs, kept
// open in OutEvalInfo) and, with an observation file in use, the observation cursor set on the first
// observation not before the run's first day and the run's evaluation data file created with its header
// (kept open in OutEvalData). Without one, no evaluation data file of the run's number is left standing;
// run 1 erases those of every run first. The observation file is read whole here (ReadObservationFile), as
// the field data editor reads it: a missing file, or one the editor refuses, raises rt::InOutError naming it
// before the run's first day.
void OpenEvaluationFiles(int RunNumber, rt::TextWriter& OutEvalData, rt::TextWriter& OutEvalInfo);

// Every simulated day (CurrentDayNr), with an observation file in use: the observation of the day when the
// cursor stands on it, then the day's line of the evaluation data file. DAP and StageCode as for the
// leading columns of the daily files.
void WriteEvaluationDataLine(int CurrentDayNr, int DAP, int StageCode, rt::TextWriter& OutEvalData);

// Closes the evaluation data file (with an observation file in use), then "EvalInfo.OUT". Closing what is
// not open does nothing.
void CloseEvaluationFiles(rt::TextWriter& OutEvalData, rt::TextWriter& OutEvalInfo);

// Reopens what CloseEvaluationFiles closed, for appending, after the run window's viewers have read the
// work files. RunNumber names the evaluation data file: the run whose files were open, which is not the
// run the window names once a run has ended.
void ReopenEvaluationFiles(int RunNumber, rt::TextWriter& OutEvalData, rt::TextWriter& OutEvalInfo);

// Water (mm) held in the compartments from the surface down to Depth (m); a compartment cut by Depth counts
// with the share of its thickness above it.
double SoilWaterToDepth(double Depth);

// Erases every evaluation data work file (EvaluationDataWorkFiles), then "EvalInfo.OUT".
void EraseEvaluationDataFiles();
// Erases SIMUL "EvalInfo.OUT" when it exists.
void EraseEvalInfoFile();

// Creates SIMUL "EvalStat.OUT" with its time stamp, title and an empty line.
void WriteEvalStatHeader();

// The saved name of a work file: OutputPath + the trimmed `OutputFilePrefix` + WorkFileName. A common
// name part that holds a folder separator or ".." would place the file outside the output folder and
// raises rt::InOutError.
std::string OutputFileName(const std::string& WorkFileName);

// When Selected: copies SourceName line by line to TargetName, followed (Kind not -9 or 11) by an empty
// line, the heading "Legend" and the legend of Kind (that of a file of several runs when SeveralRuns,
// see DescribeDailyOutputs). Kind 11 appends to TargetName without the source's
// first two lines (time stamp and title); every other kind replaces TargetName, which keeps its previous
// content when the copy fails. The source is then erased; a source that is not selected is erased
// without a copy. A missing source for a selected copy raises rt::InOutError.
void CopyOutputFileWithLegend(int Kind, const std::string& SourceName, const std::string& TargetName,
                              bool Selected, bool SeveralRuns = false);

// With the outputs kept: copies the selected work files to the output folder and erases every work file
// (the daily files, "Run.OUT" with its seasonal legend, "EvalStat.OUT", the evaluation data of runs
// 1..RunCount assembled into one "EvalData.OUT" with a legend, "EvalInfo.OUT", the evaluation data of
// runs not done). The files a save writes are those of SavedOutputFiles; once every copy is made, the
// files of the other kinds under the same common name part are erased from the output folder, so that
// what a save leaves there comes from this run only.
void TransferOutputFiles(int RunCount);

// What the run window does with the output work files as it closes, after closing them: with SaveOutputs
// the evaluation statistics of runs 1..RunCount (when selected) and TransferOutputFiles; otherwise only
// the erasing of every work file.
void FinishOutputFiles(bool SaveOutputs, int RunCount);
