// The order check of the runs about to be written: a period that ends before it starts, a run that starts
// before the run before ends, and KEEP or the link over runs that share a season.
#include "project_files/RunCalendar.h"

#include "project_files/RunCalendarRules.h"

#include "core/KeptSeason.h"

#include "runtime/Files.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace runcalendar;

// Looks for the first thing wrong in the order of a project's runs and returns it as a message in
// the user's language, or an empty string when nothing is wrong. HeldRunsOrderProblem is the way
// in for runs held as day numbers: where runs start on what the run before leaves, it first tests
// each neighbouring pair for a kept season. It then builds lists that run parallel to the runs and
// hands them to RunOrderProblem. That one walks the runs in order, testing each run's own periods
// before its start against the run before.
std::string RunOrderProblem(const std::vector<ComposedRunPeriods>& Runs,
                            const std::vector<bool>& SharesSeason,
                            const std::vector<bool>& OtherClimateThanRunBefore,
                            const std::vector<std::string>& ClimateNames) {
    const bool fr = Language == 1;
    // A typical year's dates are shown without a year; once a run lies in a later year every date is named
    // with its year, or two runs of different years would seem to overlap.
    const bool withYears =
        ClimateWithoutYears() && std::any_of(Runs.begin(), Runs.end(), [](const auto& r) {
            // Both ends are tested, since a simulation that starts in a year without years can
            // still end in a later one.
            return !WithoutYears(YearOf(r.FirstSimDay)) || !WithoutYears(YearOf(r.LastSimDay));
        });
    const auto date = [withYears](int DayNr) {
        const std::string text = rt::Trim(DayNumberToText(DayNr));
        return withYears ? text + " " + rt::IntToStr(YearOf(DayNr)) : text;
    };
    // The first problem ends the walk, so when run i is compared with run i - 1, the periods of
    // run i - 1 are already known to end on or after their start.
    for (size_t i = 0; i < Runs.size(); ++i) {
        const ComposedRunPeriods& r = Runs[i];
        const std::string run = rt::IntToStr(static_cast<long long>(i + 1));
        // A period of one day passes: first day 100 with last day 100 is in order, last day 99 is
        // not.
        if (r.FirstSimDay > r.LastSimDay || r.FirstCropDay > r.LastCropDay) {
            // When both periods are reversed, the simulation period is the one reported.
            const bool sim = r.FirstSimDay > r.LastSimDay;
            const std::string from = date(sim ? r.FirstSimDay : r.FirstCropDay);
            const std::string to = date(sim ? r.LastSimDay : r.LastCropDay);
            return fr ? "La période " + std::string(sim ? "de simulation" : "de croissance") +
                            " de l'exécution " + run + " finit (" + to + ") avant son début (" + from +
                            ").\rDonnez-lui une fin après son début."
                      : "The " + std::string(sim ? "simulation" : "growing") + " period of run " + run +
                            " ends (" + to + ") before it starts (" + from +
                            ").\rGive it an end after its start.";
        }
        // A list shorter than the runs counts as "not shared", so a run without an entry gets the
        // strict check.
        const bool shares = i < SharesSeason.size() && SharesSeason[i];
        // Last days are included in a period, hence <=: with the run before ending on day 500, a
        // start on day 500 overlaps and one on 501 does not. Testing i > 0 first keeps Runs[i - 1]
        // within the list.
        if (i > 0 && r.FirstSimDay <= Runs[i - 1].LastSimDay && !shares) {
            // The index from 0 of this run is the number from 1 of the run before: at i = 2 the
            // message speaks of run 3 and run 2.
            const std::string before = rt::IntToStr(static_cast<long long>(i));
            const std::string start = date(r.FirstSimDay), end = date(Runs[i - 1].LastSimDay);
            // Linking the runs is the one choice that cannot overlap: each starts the day after the last. It
            // cannot part growing periods that overlap, nor link runs on two climates: then only an earlier
            // season of the run before does.
            const bool cropsOverlap = r.FirstCropDay <= Runs[i - 1].LastCropDay;
            // Without an entry the climate counts as the same, which leaves linking on offer in
            // the message below.
            const bool otherClimate = i < OtherClimateThanRunBefore.size() && OtherClimateThanRunBefore[i];
            if (cropsOverlap || otherClimate) {
                // The climates named, where the caller knows their files.
                const auto named = [&ClimateNames](size_t Run) {
                    // A run beyond the names given adds nothing, so the sentence still reads well
                    // without the brackets.
                    return Run < ClimateNames.size() ? " (" + ClimateNames[Run] + ")" : std::string();
                };
                // Overlapping crops take precedence as the reason when the climate differs too.
                const std::string why =
                    cropsOverlap ? (fr ? "Leurs périodes de croissance se chevauchent (l'exécution " +
                                             before + " croît jusqu'au " + date(Runs[i - 1].LastCropDay) + ")"
                                       : "Their growing periods overlap (run " + before + " grows until " +
                                             date(Runs[i - 1].LastCropDay) + ")")
                                 : (fr ? "L'exécution " + run + " est sur un autre climat" + named(i) +
                                             " que l'exécution " + before + named(i - 1) +
                                             ", les lier ne s'applique pas"
                                       : "Run " + run + " lies on another climate" + named(i) + " than run " +
                                             before + named(i - 1) + ", so linking them does not apply");
                return fr ? "La simulation de l'exécution " + run + " commence (" + start +
                                ") avant la fin de l'exécution " + before + " (" + end + ").\r" + why +
                                " : donnez à l'exécution " + before +
                                " une année de culture ou un jour de semis antérieur, pour que sa saison "
                                "finisse avant le " +
                                start + "."
                          : "The simulation of run " + run + " starts (" + start +
                                ") before the end of run " + before + " (" + end + ").\r" + why +
                                ": give run " + before +
                                " an earlier crop year or sowing day, so that its season ends before " +
                                start + ".";
            }
            // Reached only when the growing periods are apart and no other climate is flagged, so
            // just the simulation days collide and linking can be offered beside an earlier end.
            return fr ? "La simulation de l'exécution " + run + " commence (" + start +
                            ") avant la fin de l'exécution " + before + " (" + end +
                            ").\rChoisissez \"Lier les simulations\" pour les simulations suivantes, "
                            "chacune commence alors le jour après la fin de la précédente, ou faites finir "
                            "l'exécution " +
                            before + " avant le " + start + "."
                      : "The simulation of run " + run + " starts (" + start + ") before the end of run " +
                            before + " (" + end +
                            ").\rChoose \"Link simulation runs\" for the next runs, so that each starts "
                            "the day after the run before ends, or end run " +
                            before + " before " + start + ".";
        }
    }
    // Empty means every run passed, as it does for an empty list of runs.
    return {};
}

namespace {

// Why run Index (from 0), in the season of the run before or lying years before it, cannot start on what
// that run leaves.
std::string SeasonNotKept(const std::string& words, size_t Index) {
    // Index counts from 0 and the message from 1, so Index 1 (run 2) names run 1 as the one
    // before.
    const std::string before = std::to_string(Index);
    if (Language == 1)
        return words + ". Elle ne peut donc ni garder les conditions finales de la simulation " + before +
               " (GARDER) ni lui être liée.\rPour une étude d'une saison, choisissez \"REMETTRE les "
               "conditions initiales de la première simulation\" et \"Liées à la période de croissance\" ; "
               "sinon donnez à chaque simulation une saison après celle de la précédente. Rien n'a été "
               "enregistré.";
    // The text carries on the sentence begun in words, which must therefore come without closing
    // punctuation.
    return words + ", so it can neither keep the final conditions of run " + before +
           " (KEEP) nor be linked to it.\rFor a study of one season choose \"RESET to specified "
           "Initial conditions of first run\" and \"Linked to growing period\"; else give each run a season "
           "after the one of the run before. Nothing was saved.";
}

} // namespace

std::string HeldRunsOrderProblem(const std::vector<RunDayNumbers>& Runs,
                                 const std::vector<RunDayNumbers>& AtOpening,
                                 const std::vector<std::string>& Climates, bool StartOnRunBefore) {
    std::vector<ComposedRunPeriods> order;
    std::vector<bool> sharesSeason, otherClimate;
    std::vector<std::string> names;
    // A list of climates shorter than the runs repeats its last entry: one climate with three runs
    // serves all three. An empty list gives every run NoFileName, which also keeps size() - 1 from
    // wrapping around.
    const auto climateOf = [&Climates](size_t i) {
        return Climates.empty() ? std::string(NoFileName) : Climates[std::min(i, Climates.size() - 1)];
    };
    // The project reader refuses a run written KeepSWC by the same rule.
    const auto season = [&](size_t i) {
        return RunSeason{Runs[i].FirstSimDay, Runs[i].LastSimDay, climateOf(i)};
    };
    // This pass covers all pairs before any order check, so a season not kept at run 3 is reported
    // ahead of an overlap at run 2. It starts at index 1 because the first run has none before it.
    if (StartOnRunBefore)
        for (size_t i = 1; i < Runs.size(); ++i)
            if (const KeptSeasonFault fault = KeptSeasonFaultOf(season(i - 1), season(i));
                fault != KeptSeasonFault::None)
                return SeasonNotKept(
                    KeptSeasonWords(fault, static_cast<int>(i + 1), season(i - 1), season(i)), i);
    for (size_t i = 0; i < Runs.size(); ++i) {
        const RunDayNumbers& d = Runs[i];
        order.push_back({d.FirstSimDay, d.LastSimDay, d.FirstCropDay, d.LastCropDay});
        // Sharing is judged on the days the runs had at opening, not on their present ones: if run
        // 1 then ended on day 300 and run 2 started on day 290, their overlap is let through now.
        // Runs beyond those opened have no such allowance.
        sharesSeason.push_back(i > 0 && i < AtOpening.size() &&
                               AtOpening[i].FirstSimDay <= AtOpening[i - 1].LastSimDay);
        otherClimate.push_back(i > 0 && !SameClimateFile(climateOf(i), climateOf(i - 1)));
        // Only the file name goes into the messages, while the comparison above uses the climate
        // as given.
        names.push_back(rt::ExtractFileName(rt::Trim(climateOf(i))));
    }
    return RunOrderProblem(order, sharesSeason, otherClimate, names);
}
