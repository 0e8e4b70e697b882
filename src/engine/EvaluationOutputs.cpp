#include "engine/EvaluationOutputs.h"

#include "core/DayNumbers.h"
#include "core/RunDays.h"
#include "engine/OutputFiles.h"
#include "engine/SeasonOutputs.h"
#include "results/Evaluation.h"
#include "results/ObservationFile.h"
#include "results/OutputDescriptions.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

ModuleState<ObservationCursorState> ObservationCursor;

namespace {

using rt::TextReader;
using rt::TextWriter;

// The field observations of the run, read whole at its start as the field data editor reads them, and the
// next one to compare: model state, so that a reset forgets them.
struct ObservationsOfRun {
    FieldObservations File;
    size_t Next = 0;
    bool operator==(const ObservationsOfRun&) const = default;
};
ModuleState<ObservationsOfRun> observations;
constexpr ObservationsOfRun& Observed = observations.Value;

std::string EvalInfoFileName() {
    return SimulPath + "EvalInfo.OUT";
}
std::string EvalStatFileName() {
    return SimulPath + "EvalStat.OUT";
}

bool SeveralRuns() {
    return Simulation.IsMultipleRun && Simulation.RunCount > 1;
}

// The day number on which an observation is compared with the run: the run's day on which that day of the
// field data lies (ObservationDayInRun), as the evaluation window places and dates it.
int ObservedDayInRun(const FieldObservation& row) {
    return ObservationDayInRun(DatingOfCurrentRun(), ObsDay1Nr, row.DayNr);
}

// Puts the cursor on observation Observed.Next, or ends it after the last one.
void SetCursor() {
    if (Observed.Next >= Observed.File.Rows.size()) {
        ObsNextLine = -9;
        return;
    }
    const FieldObservation& next = Observed.File.Rows[Observed.Next];
    ObsNextLine = next.Line;
    ObsNextDayNr = ObservedDayInRun(next);
}

void AdvanceObservation() {
    ++Observed.Next;
    SetCursor();
}

void OpenObservations() {
    // Read whole before the first day, as the editor reads the file: an observation the field data editor
    // refuses (a -99 taken as a canopy cover) stops the run before it starts, naming its line, and never
    // reaches the statistics; what the editor takes, the run takes to its last day.
    Observed = {ReadObservationFile(ObservationsFileFull), 0};
    ObsSoilDepth = Observed.File.Depth;
    ObsDay1Nr = Observed.File.Day1;
    // The cursor meets the observations in the order of the run's days, which is not the file's where a
    // table not linked to a year counts from a day and month the run reaches after 31 December; of two
    // observations on one day of the run, the first of the file is compared.
    std::vector<FieldObservation>& rows = Observed.File.Rows;
    const auto dayInRun = [](const FieldObservation& row) { return ObservedDayInRun(row); };
    std::stable_sort(rows.begin(), rows.end(), [&](const FieldObservation& a, const FieldObservation& b) {
        return dayInRun(a) < dayInRun(b);
    });
    rows.erase(std::unique(rows.begin(), rows.end(),
                           [&](const FieldObservation& a, const FieldObservation& b) {
                               return dayInRun(a) == dayInRun(b);
                           }),
               rows.end());
    SetCursor();
    while (ObsNextLine != -9 && ObsNextDayNr < Simulation.FirstSimDay)
        AdvanceObservation();
}

void WriteEvaluationDataHeader(TextWriter& out) {
    WriteTimeStampLine(out);
    out.WriteLn(LangText("Evaluation of simulation results - Data",
                         "Evaluation des résultats de la simulation - Données"));
    out.Write(LangText("                                                                                     "
                       "for soil depth: ",
                       "                                                                          pour la "
                       "profondeur du sol: "));
    out.Write(rt::Trim(rt::FormatReal(ObsSoilDepth, 5, 2))).WriteLn(" m");
    out.WriteLn(LangText("   Day Month  Year   DAP Stage   CCsim   CCobs   CCstd    Bsim      Bobs      Bstd "
                         "  SWCsim  SWCobs   SWstd",
                         "  Jour  Mois Année   DAP Stage   CCsim   CCobs   CCstd    Bsim      Bobs      Bstd "
                         "  SWCsim  SWCobs   SWstd"));
    out.WriteLn("                                   %       %       %     ton/ha    ton/ha    ton/ha    mm   "
                "    mm      mm");
}

// Copies the lines of an open source to an open target; an empty source gives one empty line.
void CopyLines(TextReader& source, TextWriter& target) {
    do {
        target.WriteLn(source.Eof() ? std::string() : source.ReadLine());
    } while (!source.Eof());
}

void EraseSource(const std::string& name, bool mustExist) {
    if (mustExist)
        rt::EraseFile(name);
    else
        rt::EraseIfExists(name);
}

// The evaluation data of runs 1..RunCount, assembled into one file of the output folder. The file is
// written complete before it replaces an earlier one, and the work files are erased only then.
void WriteEvaluationDataFile(int RunCount) {
    bool fr = Language == 1;
    std::string target = OutputFileName("EvalData.OUT");
    std::vector<std::string> copied;
    {
        TextWriter out(target, TextWriter::Mode::Replace);
        WriteTimeStampLine(out);
        out.WriteLn(fr ? "Évaluation des résultats de la simulation - Données"
                       : "Evaluation of simulation results - Data");
        for (int i = 1; i <= RunCount; ++i) {
            std::string runText = EvaluationRunText(i);
            if (SeveralRuns()) {
                out.WriteLn();
                out.Write(fr ? "** Numéro de simulation: " : "** Run number: ").WriteLn(runText);
            }
            std::string source = EvaluationDataFileName(runText);
            if (rt::FileExists(source)) {
                TextReader in(source);
                for (int k = 0; k < 2 && !in.Eof(); ++k)
                    in.SkipLine();
                CopyLines(in, out);
                copied.push_back(source);
            } else {
                out.WriteLn(fr ? "  Pas de fichier des données de terrain" : "  No field observation file");
                out.WriteLn();
            }
        }
        WriteDailyLegend(out, OutputKindEvalData);
        out.Close();
    }
    for (const std::string& source : copied)
        rt::EraseFile(source);
}

// An evaluation data work file: "EvalData.OUT" of a single run or "EvalData" + a run number + ".OUT".
bool IsEvaluationDataWorkFile(const std::string& name) {
    const std::string head = "EVALDATA", tail = ".OUT";
    const std::string upper = rt::UpperCase(name);
    if (upper.size() < head.size() + tail.size() || upper.rfind(head, 0) != 0 ||
        upper.compare(upper.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string number = upper.substr(head.size(), upper.size() - head.size() - tail.size());
    return number.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

bool ObservationsInUse() {
    return !rt::SameText(rt::Trim(ObservationsFile), NoFileName);
}

std::string EvaluationRunText(int RunNr) {
    return SeveralRuns() ? rt::FormatInt(RunNr, 3) : std::string();
}

std::vector<std::string> EvaluationDataWorkFiles() {
    std::vector<std::string> files;
    for (const std::string& name : rt::ListFiles(SimulPath, "EvalData*.OUT"))
        if (IsEvaluationDataWorkFile(name)) files.push_back(SimulPath + name);
    return files;
}

void OpenEvaluationFiles(int RunNumber, TextWriter& OutEvalData, TextWriter& OutEvalInfo) {
    // A run's evaluation data are its own: run 1 starts a new pass, in which no file of another pass, an
    // earlier project or an earlier session of the program stands for a run; a later run without field
    // data leaves no file of its number to be taken for its own.
    if (RunNumber == 1) {
        for (const std::string& file : EvaluationDataWorkFiles())
            rt::EraseFile(file);
    } else {
        rt::EraseIfExists(EvaluationDataFileName(EvaluationRunText(RunNumber)));
    }
    OutEvalInfo.Open(EvalInfoFileName(),
                     RunNumber == 1 ? TextWriter::Mode::Rewrite : TextWriter::Mode::Append);
    OutEvalInfo.Write(RunNumber, 3).Write(Simulation.FirstSimDay, 12).Write(Simulation.LastSimDay, 12);
    OutEvalInfo.WriteLn();

    if (!ObservationsInUse()) return;
    OpenObservations();
    OutEvalData.Open(EvaluationDataFileName(EvaluationRunText(RunNumber)));
    WriteEvaluationDataHeader(OutEvalData);
}

void WriteEvaluationDataLine(int CurrentDayNr, int DAP, int StageCode, TextWriter& OutEvalData) {
    if (!ObservationsInUse()) return;
    double ccObs = -9.0, ccStd = -9.0, bObs = -9.0, bStd = -9.0, swcObs = -9.0, swcStd = -9.0;
    if (ObsNextLine != -9 && ObsNextDayNr == CurrentDayNr) {
        const std::array<double, 6>& values = Observed.File.Rows[Observed.Next].Values;
        ccObs = values[0];
        ccStd = values[1];
        bObs = values[2];
        bStd = values[3];
        swcObs = values[4];
        swcStd = values[5];
        AdvanceObservation();
    }
    OutEvalData.Write(DailyLineStart(CurrentDayNr, DAP, StageCode));
    // The observations are the user's numbers, whatever their size: the evaluation reads the line back
    // number by number.
    OutEvalData.WriteColumn(100.0 * CanopyCover, 8, 1).WriteColumn(ccObs, 8, 1).WriteColumn(ccStd, 8, 1);
    OutEvalData.WriteColumn(SeasonTotals[SeasonSum::Biomass], 10, 3)
        .WriteColumn(bObs, 10, 3)
        .WriteColumn(bStd, 10, 3);
    OutEvalData.WriteColumn(SoilWaterToDepth(ObsSoilDepth), 8, 1)
        .WriteColumn(swcObs, 8, 1)
        .WriteColumn(swcStd, 8, 1);
    OutEvalData.WriteLn();
}

void CloseEvaluationFiles(TextWriter& OutEvalData, TextWriter& OutEvalInfo) {
    if (ObservationsInUse()) OutEvalData.Close();
    OutEvalInfo.Close();
}

void ReopenEvaluationFiles(int RunNumber, TextWriter& OutEvalData, TextWriter& OutEvalInfo) {
    if (ObservationsInUse())
        OutEvalData.Open(EvaluationDataFileName(EvaluationRunText(RunNumber)), TextWriter::Mode::Append);
    OutEvalInfo.Open(EvalInfoFileName(), TextWriter::Mode::Append);
}

double SoilWaterToDepth(double Depth) {
    double sum = 0.0, z = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        double t = SoilCompartments[i].Thickness;
        z += t;
        double f = 0.0;
        if (z <= Depth)
            f = 1.0;
        else if (t > 0.0 && Depth - (z - t) > 0.0)
            f = (Depth - (z - t)) / t;
        sum += f * 10.0 * (100.0 * SoilCompartments[i].WaterContent) * t;
        if (rt::Round(100.0 * z) >= rt::Round(100.0 * Depth)) break;
    }
    return sum;
}

void EraseEvaluationDataFiles() {
    for (const std::string& file : EvaluationDataWorkFiles())
        rt::EraseIfExists(file);
    EraseEvalInfoFile();
}

void EraseEvalInfoFile() {
    rt::EraseIfExists(EvalInfoFileName());
}

void WriteEvalStatHeader() {
    TextWriter out(EvalStatFileName());
    WriteTimeStampLine(out);
    out.WriteLn(LangText("Evaluation of simulation results - Statistics",
                         "Evaluation des résultats de la simulation - Statistiques"));
    out.WriteLn();
    out.Close();
}

std::string OutputFileName(const std::string& WorkFileName) {
    std::string prefix = rt::Trim(OutputFilePrefix);
    if (prefix.find_first_of("/\\") != std::string::npos || prefix.find("..") != std::string::npos)
        throw rt::InOutError(OutputPath + prefix + WorkFileName, 0,
                             "the common name of the output files \"" + prefix +
                                 "\" may not hold a folder separator or \"..\"");
    return OutputPath + prefix + WorkFileName;
}

void CopyOutputFileWithLegend(int Kind, const std::string& SourceName, const std::string& TargetName,
                              bool Selected, bool SeveralRuns) {
    if (!Selected) {
        EraseSource(SourceName, false);
        return;
    }
    TextReader in(SourceName);
    if (Kind == OutputKindEvalData) {
        for (int k = 0; k < 2 && !in.Eof(); ++k)
            in.SkipLine();
        TextWriter out(TargetName, TextWriter::Mode::Append);
        CopyLines(in, out);
        out.Close();
    } else {
        // A failed copy leaves the file saved earlier under this name as it was.
        TextWriter out(TargetName, TextWriter::Mode::Replace);
        CopyLines(in, out);
        if (Kind != OutputKindNone) WriteDailyLegend(out, Kind, SeveralRuns);
        out.Close();
    }
    in.Close();
    EraseSource(SourceName, true);
}

void TransferOutputFiles(int RunCount) {
    const std::array<SavedOutputFile, 12> saved = SavedOutputFiles(OutputFilesSelected);
    const auto written = [&](std::string_view name) {
        return std::any_of(saved.begin(), saved.end(),
                           [&](const SavedOutputFile& f) { return f.Written && name == f.Name; });
    };
    // A common name part that cannot be used stops the transfer before anything is copied or erased.
    OutputFileName("Run.OUT");

    if (OutputFilesSelected[10]) {
        struct DailyFile {
            const char* Name;
            int Kind;
        };
        static const DailyFile files[] = {{"CompWC.OUT", OutputKindCompWC},  {"CompEC.OUT", OutputKindCompEC},
                                          {"Prof.OUT", OutputKindProf},      {"Wabal.OUT", OutputKindWabal},
                                          {"Crop.OUT", OutputKindCrop},      {"Inet.OUT", OutputKindInet},
                                          {"Salt.OUT", OutputKindSalt},      {"Clim.OUT", OutputKindClim},
                                          {"Harvest.OUT", OutputKindHarvest}};
        for (const DailyFile& f : files)
            CopyOutputFileWithLegend(f.Kind, SimulPath + f.Name, OutputFileName(f.Name), written(f.Name),
                                     RunCount > 1);
    } else {
        EraseDailyOutputFiles();
    }

    if (written("Run.OUT")) {
        std::string target = OutputFileName("Run.OUT");
        CopyOutputFileWithLegend(OutputKindNone, SimulPath + "Run.OUT", target, true);
        DescribeSeasonalOutputs(target);
    } else {
        EraseRunFile();
    }

    bool statisticsCopied = false;
    if (written("EvalStat.OUT")) {
        CopyOutputFileWithLegend(OutputKindNone, EvalStatFileName(), OutputFileName("EvalStat.OUT"), true);
        statisticsCopied = true;
    }
    if (written("EvalData.OUT")) WriteEvaluationDataFile(RunCount);
    // Also the files of runs the pass did not reach: no work file of any run outlives the window.
    EraseEvaluationDataFiles();
    // The statistics are written whenever they are selected, also when the evaluation files as a group are
    // not kept: such a file is a work file like the others.
    if (!statisticsCopied) rt::EraseIfExists(EvalStatFileName());

    // Every file of the save comes from this run: one that an earlier save left under the same name, of a
    // kind this save does not write (the evaluation unticked since), would be read as this run's.
    for (const SavedOutputFile& f : saved)
        if (!f.Written) rt::EraseIfExists(OutputFileName(f.Name));
}

void FinishOutputFiles(bool SaveOutputs, int RunCount) {
    if (SaveOutputs) {
        OutputFileName("Run.OUT");
        if (OutputFilesSelected[12]) {
            WriteEvalStatHeader();
            if (SeveralRuns()) {
                for (int r = 1; r <= RunCount; ++r)
                    WriteEvaluationStatistics(rt::FormatInt(r, 3));
            } else {
                WriteEvaluationStatistics("");
            }
        }
        TransferOutputFiles(RunCount);
    } else {
        EraseDailyOutputFiles();
        EraseRunFile();
        EraseEvaluationDataFiles();
        rt::EraseIfExists(EvalStatFileName());
    }
}
