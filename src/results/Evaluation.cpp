/*
 * Compares simulated with observed canopy cover, biomass and soil water and appends the result, as
 * French or English text, to "EvalStat.OUT". WriteEvaluationStatistics drives the work: per
 * variable, WriteSection calls ComputeEvaluationStatistics, which takes its pairs from
 * ReadEvaluationPairs and then forms the statistics. Days are found in a data file by position,
 * counted from EvaluationDataFirstDay, so a wrong first day shifts the whole series. Language,
 * SimulPath and Simulation are shared state that must be set beforehand. "EvalStat.OUT" must
 * already exist, since it is opened for appending. ReadSimulatedOfDays stands apart from this path
 * and returns the plain simulated series.
 */
#include "results/Evaluation.h"

#include <cmath>
#include <limits>

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

constexpr int EvaluationHeaderLines = 5;
const char* const Ruler = "  ----------------------------------------------------------------";

// Position of the simulated value of a variable among the numbers of a data line after day, month, year.
int NumbersBefore(int Kind) {
    // The three variables lie side by side as simulated, observed, standard deviation. With the
    // three date numbers in front, the simulated value has zero-based index 3 + 2 = 5 for canopy
    // cover, 8 for biomass and 11 for soil water. An unknown kind is read as canopy cover, as in
    // TextsOf.
    switch (Kind) {
    case EvalBiomass:
        return 5;
    case EvalSoilWater:
        return 8;
    default:
        return 2;
    }
}

bool SeveralRuns() {
    // Both conditions count: a multiple-run project with a single run gets no run heading and does
    // not need "EvalInfo.OUT".
    return Simulation.IsMultipleRun && Simulation.RunCount > 1;
}

// The period of run RunNr from "EvalInfo.OUT": lines are read until the end or until a run number at least
// RunNr; false when the run has no line of its own.
bool RunPeriodFromInfo(int RunNr, int& FirstDay, int& LastDay) {
    rt::TextReader info(SimulPath + "EvalInfo.OUT");
    while (!info.Eof()) {
        std::vector<int> values = info.ReadInts(3);
        // The search relies on ascending run numbers. Looking for run 3 among 1, 2, 4 stops at 4
        // and gives false, leaving FirstDay and LastDay as they were.
        if (values[0] >= RunNr) {
            if (values[0] != RunNr) return false;
            FirstDay = values[1];
            LastDay = values[2];
            return true;
        }
    }
    return false;
}

// A French label as the fixed ones are laid out: the text, a blank, dots, a blank and the colon in the 57th
// character, then a blank.
std::string FrenchLabel(const std::string& text) {
    std::string label = text + " ";
    // Counted in characters, not bytes, because an accented letter may take several bytes and
    // would pull the colon to the left. A text of 38 characters becomes 39 with its blank and
    // receives 16 dots. A text of 55 characters or more gets no dots and pushes the colon to the
    // right.
    while (rt::CharacterCount(label) < 55)
        label += '.';
    return label + " : ";
}

// The averages' labels are strings because FrenchLabel builds some of them at run time; the other
// members point to literals, which live as long as the program.
struct SectionTexts {
    const char* Title;
    const char* TableTitle;
    const char* Heads;
    std::string AverageObserved;
    std::string AverageSimulated;
};

SectionTexts TextsOf(int Kind) {
    bool fr = Language == 1;
    switch (Kind) {
    case EvalBiomass:
        if (fr)
            return {"  EVALUATION DE LA PRODUCTION DE BIOMASSE -------------------------",
                    "              ------- Biomasse (tonne/ha) --------",
                    "    Nr        Observée    +/- Ec.type    Simulée      Date",
                    FrenchLabel("  Moyenne de la production de biomasse observée"),
                    FrenchLabel("  Moyenne de la production de biomasse simulée")};
        return {"  ASSESSMENT OF BIOMASS PRODUCTION --------------------------------",
                "              --------- Biomass (ton/ha) ---------",
                "    Nr        Observed    +/- St Dev     Simulated    Date",
                "  Average of observed Biomass production ........ : ",
                "  Average of simulated Biomass production ....... : "};
    case EvalSoilWater:
        if (fr)
            return {"  EVALUATION DE LA TENEUR EN EAU DU SOL ---------------------------",
                    "              ---- Teneur en eau du sol (mm) ----",
                    "    Nr        Observée    +/- Ec.type    Simulée      Date",
                    FrenchLabel("  Moyenne de la teneur en eau observée"),
                    FrenchLabel("  Moyenne de la teneur en eau simulée")};
        return {"  ASSESSMENT OF SOIL WATER CONTENT --------------------------------",
                "              ------ Soil water content (mm) -----",
                "    Nr        Observed    +/- St Dev     Simulated    Date",
                "  Average of observed Soil water content ........ : ",
                "  Average of simulated Soil water content ....... : "};
    default:
        if (fr)
            return {"  EVALUATION DE LA COUVERTURE VEGETALE ----------------------------",
                    "              ----- Couverture végétale (%) ------",
                    "    Nr        Observée   +/- Ec.type    Simulée      Date",
                    "  Moyenne de la couverture végétale observée .......... : ",
                    "  Moyenne de la couverture végétale simulée ........... : "};
        return {"  ASSESSMENT OF CANOPY COVER --------------------------------------",
                "              --------- Canopy Cover (%) ---------",
                "    Nr        Observed    +/- St Dev     Simulated    Date",
                "  Average of observed Canopy Cover .............. : ",
                "  Average of simulated Canopy Cover ............. : "};
    }
}

void WriteSection(rt::TextWriter& out, int Kind, int FirstDay, int LastDay, const std::string& RunText) {
    bool fr = Language == 1;
    const EvaluationStatistics stats = ComputeEvaluationStatistics(Kind, FirstDay, LastDay, RunText);
    // The names bind by position, not by name: reordering the fields of EvaluationStatistics would
    // print values under the wrong labels without a compile error where the types still convert. A
    // statistic that could not be formed is printed as its -9.0.
    const auto& [n, obs, sim, r, rmse, nrmse, ef, d, pairs, hasR, hasRMSE, hasNRMSE, hasEF, hasD] = stats;

    SectionTexts texts = TextsOf(Kind);
    out.WriteLn(texts.Title);
    // The same threshold as in ComputeEvaluationStatistics; below it the averages and statistics
    // hold -9.0 and a single pair is not listed either.
    if (n >= 2) {
        out.WriteLn(texts.TableTitle);
        out.WriteLn(texts.Heads);
        out.WriteLn(Ruler);
        bool biomass = Kind == EvalBiomass;
        for (int i = 0; i < n; ++i) {
            const EvaluationPair& p = pairs[i];
            out.Write(i + 1, 6);
            if (biomass) {
                out.Write(p.Observed, 16, 3).Write(p.StDev, 14, 3).Write(p.Simulated, 14, 3);
            } else {
                out.Write(p.Observed, 14, 1).Write(p.StDev, 14, 1).Write(p.Simulated, 14, 1);
            }
            out.Write("      ").Write(p.Day, 2).Write(" ");
            // Month names are English in both languages, as in the field observation file.
            out.Write(p.Month >= 1 && p.Month <= 12 ? MonthNamesEN[p.Month - 1] : std::string("?"));
            out.Write(" ");
            // A year that is not linked to a specific one is left out, so the row ends after the
            // month.
            if (DailyYearIsDated(p.Year)) out.Write(p.Year, 4);
            out.WriteLn();
        }
        out.WriteLn();

        // Writes an amount in the variable's own unit and ends the line. percentUnit matters for
        // canopy cover alone, where the averages carry "%" and the RMSE "% CC".
        auto writeAmount = [&](double value, const char* percentUnit) {
            if (biomass)
                out.Write(value, 9, 3).WriteLn(fr ? "   tonne/ha" : "   ton/ha");
            else if (Kind == EvalSoilWater)
                out.Write(value, 7, 1).WriteLn("   mm");
            else
                out.Write(value, 7, 1).WriteLn(percentUnit);
        };
        out.Write(fr ? "  Ensembles d'observations/simulations valides (n) .... : "
                     : "  Valid observations/simulations sets (n) ....... : ")
            .Write(n, 5)
            .WriteLn();
        out.Write(texts.AverageObserved);
        writeAmount(obs, "   %");
        out.Write(texts.AverageSimulated);
        writeAmount(sim, "   %");
        out.WriteLn();
        out.Write(fr ? "  Coefficient de corrélation de Pearson (r) ........... : "
                     : "  Pearson Correlation Coefficient (r) ........... : ")
            .Write(r, 8, 2)
            .WriteLn();
        out.Write(fr ? "  Erreur quadratique moyenne (RMSE) ................... : "
                     : "  Root mean square error (RMSE) ................. : ");
        writeAmount(rmse, "   % CC");
        // Unlike the RMSE, this is relative to the observed average, so it is a percentage for all
        // three variables.
        out.Write(fr ? "  Erreur quadratique moyenne normalisée CV(RMSE) ...... : "
                     : "  Normalized root mean square error  CV(RMSE).... : ")
            .Write(nrmse, 7, 1)
            .WriteLn("   %");
        out.Write(fr ? "  Coefficient Nash-Sutcliffe d'efficacité du modèle (EF): "
                     : "  Nash-Sutcliffe model efficiency coefficient (EF): ")
            .Write(ef, 8, 2)
            .WriteLn();
        out.Write(fr ? "  L'indice d'accord de Willmott (d) ................... : "
                     : "  Willmotts index of agreement (d) .............. : ")
            .Write(d, 8, 2)
            .WriteLn();
    } else {
        out.WriteLn(fr ? "  Aucune analyse statistique (données insuffisantes)"
                       : "  No statistic analysis (insufficient data)");
    }
    out.WriteLn(Ruler);
}

} // namespace

std::string EvaluationDataFileName(const std::string& RunText) {
    // The run number arrives padded with blanks: "  2" gives "EvalData2.OUT", and an empty text
    // gives "EvalData.OUT".
    return SimulPath + "EvalData" + rt::Trim(RunText) + ".OUT";
}

int EvaluationDataFirstDay(const std::string& RunText) {
    // A project with several runs writes one file per run, each starting on its own run's first day, while
    // the shared state holds whichever run was loaded last: the run's own period comes from "EvalInfo.OUT".
    int runNr = 0;
    // An empty run text fails the conversion, so a single run takes its first day from the shared
    // state without opening "EvalInfo.OUT".
    if (rt::TryStrToInt(rt::Trim(RunText), runNr) && rt::FileExists(SimulPath + "EvalInfo.OUT")) {
        int first = 0, last = 0;
        if (RunPeriodFromInfo(runNr, first, last)) return first;
    }
    return Simulation.FirstSimDay;
}

std::vector<double> ReadSimulatedOfDays(int Kind, int FirstDay, int LastDay, const std::string& RunText) {
    rt::TextReader data(EvaluationDataFileName(RunText));
    data.SkipLines(EvaluationHeaderLines);
    // One line stands for one day: with a file starting on day 100, FirstDay 103 skips three
    // lines. The dates on the lines are not compared with the day asked for, so FirstDay must not
    // precede the file's first day.
    const int skip = FirstDay - EvaluationDataFirstDay(RunText);
    if (skip > 0) data.SkipLines(skip);
    // Zero-based, hence the + 1 when reading: for biomass the index is 3 + 5 = 8, so nine numbers
    // are read and the last is the simulated value.
    const int column = 3 + NumbersBefore(Kind); // after day, month and year
    std::vector<double> simulated;
    for (int day = FirstDay; day <= LastDay; ++day)
        simulated.push_back(data.ReadReals(column + 1).back());
    return simulated;
}

void ReadEvaluationPairs(int Kind, int FirstDay, int LastDay, const std::string& RunText,
                         std::vector<EvaluationPair>& Pairs, int& n, double& AverageObserved,
                         double& AverageSimulated) {
    Pairs.clear();
    n = 0;
    AverageObserved = 0.0;
    AverageSimulated = 0.0;
    double sumObserved = 0.0, sumSimulated = 0.0;
    int fileFirstDay = EvaluationDataFirstDay(RunText);

    rt::TextReader data(EvaluationDataFileName(RunText));
    // Both skipping loops stop at the end of the file, so a file that ends before FirstDay gives
    // no pairs instead of an error.
    for (int i = 0; i < EvaluationHeaderLines && !data.Eof(); ++i)
        data.SkipLine();
    for (int i = 0; i < FirstDay - fileFirstDay && !data.Eof(); ++i)
        data.SkipLine();

    const int before = NumbersBefore(Kind);
    // The end of the file also ends the period, which lets a caller pass a LastDay far beyond the
    // last line.
    for (int day = FirstDay; day <= LastDay && !data.Eof(); ++day) {
        // Taken before the line is read, so that an error names this line and not the next.
        int lineNr = data.LineNumber();
        std::vector<double> numbers = rt::ScanReals(data.ReadLine());
        // The length needed depends on the variable: 8 numbers for canopy cover, 11 for biomass,
        // 14 for soil water. It is checked before the -9 test, so a day without an observation
        // must be complete too.
        if (static_cast<int>(numbers.size()) < 3 + before + 3)
            throw rt::InOutError(data.FileName(), lineNr, "a day of evaluation data needs 14 numbers");
        double simulated = numbers[3 + before];
        double observed = numbers[3 + before + 1];
        double stdev = numbers[3 + before + 2];
        // Rounding lets -9.0 and -8.8 both count as not observed. A standard deviation of -9 does
        // not drop the day.
        if (rt::Round(observed) == -9) continue;
        EvaluationPair pair;
        pair.Observed = observed;
        pair.StDev = stdev;
        pair.Simulated = simulated;
        pair.Day = static_cast<int>(rt::Round(numbers[0]));
        pair.Month = static_cast<int>(rt::Round(numbers[1]));
        pair.Year = static_cast<int>(rt::Round(numbers[2]));
        Pairs.push_back(pair);
        ++n;
        sumObserved += observed;
        sumSimulated += simulated;
    }
    if (n > 0) {
        AverageObserved = sumObserved / n;
        AverageSimulated = sumSimulated / n;
    }
}

EvaluationStatistics ComputeEvaluationStatistics(int Kind, int FirstDay, int LastDay,
                                                 const std::string& RunText) {
    EvaluationStatistics stats;
    // References into stats, bound by position: assigning to these names fills the result that is
    // returned.
    auto& [n, AverageObserved, AverageSimulated, r, RMSE, NRMSE, EF, d, Pairs, HasR, HasRMSE, HasNRMSE, HasEF,
           HasD] = stats;
    ReadEvaluationPairs(Kind, FirstDay, LastDay, RunText, Pairs, n, AverageObserved, AverageSimulated);
    if (n < 2) {
        // Overwrites the averages as well, even the real ones a single pair has just given. n and
        // Pairs keep what was read, and the Has flags stay false.
        AverageObserved = AverageSimulated = r = RMSE = NRMSE = EF = d = -9.0;
        return stats;
    }
    const double o = AverageObserved, s = AverageSimulated;
    double sxy = 0.0, sxx = 0.0, syy = 0.0, sdd = 0.0, sw = 0.0;
    // A second pass, because the deviations need the finished averages. Observed 10 and 20 against
    // simulated 12 and 18 give both averages 15, sxy 30, sxx 50, syy 18, sdd 8 and sw 128.
    for (const EvaluationPair& p : Pairs) {
        sxy += (p.Observed - o) * (p.Simulated - s);
        sxx += (p.Observed - o) * (p.Observed - o);
        syy += (p.Simulated - s) * (p.Simulated - s);
        sdd += (p.Observed - p.Simulated) * (p.Observed - p.Simulated);
        // Both distances are taken from the observed average, not each from its own: in the
        // example 3 + 5 = 8, squared 64 for each pair.
        double w = std::fabs(p.Simulated - o) + std::fabs(p.Observed - o);
        sw += w * w;
    }
    // Zero when all observed or all simulated values are equal, where a correlation has no
    // meaning. In the example the root is 30 and r = 30 / 30 = 1, although the values differ: r
    // measures the linear relation, not the agreement.
    double root = std::sqrt(sxx * syy);
    HasR = root > 0.0;
    r = HasR ? sxy / root : -9.0;
    HasRMSE = true;
    // Needs no test, as n is at least 2 here. The example gives the square root of 8 / 2, which is
    // 2.
    RMSE = std::sqrt(sdd / n);
    // An observed average of zero, as with canopy cover observed as 0 throughout, cannot serve as
    // a divisor. The example gives 2 / 15 * 100 = 13.3 %.
    HasNRMSE = o > 0.0;
    NRMSE = HasNRMSE ? RMSE / o * 100.0 : -9.0;
    // Observations that are all equal have no spread to compare with. The example gives 1 - 8 / 50
    // = 0.84.
    HasEF = sxx > 0.0;
    EF = HasEF ? 1.0 - sdd / sxx : -9.0;
    // sw is zero when all observed and simulated values equal the observed average. The example
    // gives 1 - 8 / 128 = 0.9375.
    HasD = sw > 0.0;
    d = HasD ? 1.0 - sdd / sw : -9.0;
    return stats;
}

void WriteEvaluationStatistics(const std::string& RunText) {
    bool fr = Language == 1;
    bool several = SeveralRuns();
    // The runs of a project are told apart by their periods (EvaluationDataFirstDay).
    const std::string infoFile = SimulPath + "EvalInfo.OUT";
    // Checked before the statistics file is opened, so a refusal adds nothing to it.
    if (several && !rt::FileExists(infoFile)) throw rt::InOutError(infoFile, 0, "file not found");

    // Appending would quietly start a statistics file without its header.
    std::string statFile = SimulPath + "EvalStat.OUT";
    if (!rt::FileExists(statFile)) throw rt::InOutError(statFile, 0, "cannot open the file for appending");
    rt::TextWriter out(statFile, rt::TextWriter::Mode::Append);
    if (several) {
        out.WriteLn();
        out.Write(fr ? "** Numéro de la simulation:" : "** Run number:").WriteLn(RunText);
    }
    // Not an error: the block keeps its run heading, says there is no observation file and ends
    // normally.
    if (!rt::FileExists(EvaluationDataFileName(RunText))) {
        out.WriteLn(fr ? "  Pas de fichier des données de terrain" : "  No field observation file");
        out.Close();
        return;
    }
    // Every pair the run's file holds, to its last line: a late germination lengthens the run past the
    // period it set down as it started.
    const int firstDay = EvaluationDataFirstDay(RunText);
    // With this bound the reading stops at the end of the file, not at a day.
    const int lastDay = std::numeric_limits<int>::max();
    // The order here is the order of the sections in the block. WriteSection reads the data file
    // anew for each variable.
    for (int kind : {EvalCanopyCover, EvalBiomass, EvalSoilWater}) {
        out.WriteLn();
        if (kind != EvalCanopyCover) out.WriteLn();
        WriteSection(out, kind, firstDay, lastDay, RunText);
    }
    out.WriteLn();
    out.Close();
}
