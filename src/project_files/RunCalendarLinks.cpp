// How the next runs start: on their growing period, linked to the run before, or on a date; each run's own
// simulation period kept around its growing period; and what a choice for the next runs did not reach.
#include "project_files/RunCalendar.h"

#include "project_files/RunCalendarRules.h"

#include "runtime/Files.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace runcalendar;

namespace {

// The end of the run before as a run linked to it on a climate without years counts it. That climate's
// weather is every year's: an end more than a year before the run's sowing (a run before laid in another
// year, as a typical year chosen for a station's rotation lays run 1 in 1901) is taken on its day and month
// in the last year before the sowing, so that the linked run starts the day after it, as it would on the
// station, never a year or more before its crop.
int LinkedEndWithoutYears(int LastDay, int Sowing) {
    if (LastDay + 1 >= Sowing - 365) return LastDay;
    const int years = YearOfDayNr(Sowing) - YearOfDayNr(LastDay);
    const int end = MovedByYears(LastDay, years);
    return end < Sowing ? end : MovedByYears(LastDay, years - 1);
}

} // namespace

std::vector<RunPeriod> ComputeSimulationPeriods(const std::vector<RunPeriod>& Growing,
                                                const SimulationChoices& c, int ProjectType) {
    std::vector<RunPeriod> sim;
    const bool climate = FileInUse(ClimFile), noYear = climate && NoYear();
    for (size_t i = 0; i < Growing.size(); ++i) {
        const RunPeriod& g = Growing[i];
        RunPeriod p = g;
        if (i == 0) {
            if (c.Run1StartOnDate) p.FirstDay = c.FirstSimDay;
            if (ProjectType == ProjectTypeSingleRun && c.Run1EndOnDate) p.LastDay = c.LastSimDay;
        } else if (climate && c.Next != NextRunStart::Growth) {
            const int next = Growing[i - 1].LastDay + 1;
            if (c.Next == NextRunStart::Link) {
                p.FirstDay = next;
                // On a climate without years a run holds a year before its sowing at most: after a gap of
                // more than a year (a stand sown anew) the link counts the run before's end by its day and
                // month, as for runs of their own.
                if (noYear) p.FirstDay = LinkedEndWithoutYears(Growing[i - 1].LastDay, g.FirstDay) + 1;
            } else {
                // The date lies after the run before and, on a climate without years, in the year before the
                // sowing at the earliest.
                const int before =
                    noYear ? std::max(sim[i - 1].LastDay, g.FirstDay - 366) : sim[i - 1].LastDay;
                int start = DateToDayNumber(c.NextDay, c.NextMonth, YearOf(before));
                if (start < std::max(next, before + 1))
                    start = DateToDayNumber(c.NextDay, c.NextMonth, YearOf(before) + 1);
                p.FirstDay = std::min(start, g.FirstDay);
            }
        }
        sim.push_back(p);
    }
    return sim;
}

int StartAfter(const RunPeriod& Before, const RunPeriod& Growing, const SimulationChoices& c) {
    const int after = Before.LastDay + 1;
    int first = Growing.FirstDay;
    if (c.Next == NextRunStart::Link) {
        first = after;
    } else if (c.Next == NextRunStart::Date) {
        first = DateToDayNumber(c.NextDay, c.NextMonth, YearOf(Before.LastDay));
        if (first < after) first = DateToDayNumber(c.NextDay, c.NextMonth, YearOf(Before.LastDay) + 1);
    }
    return std::min(first, Growing.FirstDay);
}

std::optional<RunPeriod> PatternOfHeldRuns(const std::vector<HeldRun>& Held, const RunPeriod& Growing,
                                           const RunClimate& Climate) {
    if (Held.size() < 2) return std::nullopt;
    const auto dayMonth = [](int DayNr) {
        int d = 0, m = 0;
        DayMonthOf(DayNr, d, m);
        return std::array<int, 2>{d, m};
    };
    const RunDayNumbers& first = Held.front().Days;
    bool sameDays = true, sameDates = true;
    for (size_t i = 1; i < Held.size(); ++i) {
        const RunDayNumbers& r = Held[i].Days;
        sameDays = sameDays && r.FirstCropDay - r.FirstSimDay == first.FirstCropDay - first.FirstSimDay &&
                   r.LastSimDay - r.LastCropDay == first.LastSimDay - first.LastCropDay;
        const int year = YearOf(r.FirstCropDay), firstYear = YearOf(first.FirstCropDay);
        sameDates = sameDates && dayMonth(r.FirstSimDay) == dayMonth(first.FirstSimDay) &&
                    dayMonth(r.LastSimDay) == dayMonth(first.LastSimDay) &&
                    YearOf(r.FirstSimDay) - year == YearOf(first.FirstSimDay) - firstYear &&
                    YearOf(r.LastSimDay) - year == YearOf(first.LastSimDay) - firstYear;
    }
    RunPeriod p = Growing;
    if (sameDays) {
        p.FirstDay = Growing.FirstDay - (first.FirstCropDay - first.FirstSimDay);
        p.LastDay = Growing.LastDay + (first.LastSimDay - first.LastCropDay);
    } else if (sameDates) {
        const int years = YearOf(Growing.FirstDay) - YearOf(first.FirstCropDay);
        p.FirstDay = MovedByYears(first.FirstSimDay, years);
        p.LastDay = MovedByYears(first.LastSimDay, years);
    } else {
        return std::nullopt;
    }
    if (Climate.InUse && !Climate.WithoutYears) {
        p.FirstDay = std::max(p.FirstDay, Climate.FirstDay);
        p.LastDay = std::min(p.LastDay, Climate.LastDay);
    }
    p.FirstDay = std::min(p.FirstDay, Growing.FirstDay);
    p.LastDay = std::max(p.LastDay, Growing.LastDay);
    return p;
}

void KeepOwnSimulationPeriods(const std::vector<HeldRun>& Held, const std::vector<RunPeriod>& Growing,
                              std::vector<RunPeriod>& Sim) {
    const size_t held = std::min({Sim.size(), Growing.size(), Held.size()});
    for (size_t i = 0; i < held; ++i) {
        const RunDayNumbers& own = Held[i].Days;
        DayRange days = RunClimateDays(Growing[i], Held[i].Climate);
        // A typical year's weather is every year's: a run whose crop stays where it was keeps the days its
        // simulation had, those after the crop's year (a fallow into the next winter) too.
        if (Held[i].Climate.WithoutYears && Growing[i].FirstDay == own.FirstCropDay &&
            Growing[i].LastDay == own.LastCropDay) {
            days.First = std::min(days.First, own.FirstSimDay);
            days.Last = std::max(days.Last, own.LastSimDay);
        }
        int first = std::max(Growing[i].FirstDay - (own.FirstCropDay - own.FirstSimDay), days.First);
        int last = std::min(Growing[i].LastDay + (own.LastSimDay - own.LastCropDay), days.Last);
        // A start or end set apart from the crop (a whole year, a date before sowing) that still holds the
        // moved crop stays on its date: it is the date the period page shows, and a run linked to it stays
        // where it was. A start at sowing or an end at maturity follows the crop.
        if (own.FirstSimDay < own.FirstCropDay && own.FirstSimDay <= Growing[i].FirstDay &&
            own.FirstSimDay >= days.First)
            first = own.FirstSimDay;
        if (own.LastSimDay > own.LastCropDay && own.LastSimDay >= Growing[i].LastDay &&
            own.LastSimDay <= days.Last)
            last = own.LastSimDay;
        // A crop moved into another year (a crop year typed) takes the season with it: its start and end
        // keep their day and month in the crop's new year, as run 1's dates on the period page do, where
        // that keeps them nearer the time the user gave before and after the crop than their old dates.
        const int years = YearOf(Growing[i].FirstDay) - YearOf(own.FirstCropDay);
        // Moved by whole years a date's distance from the crop changes by a day where a 29 February comes
        // in or drops out (a season from 1 January, a cycle across February): that day leaves it its date.
        const auto nearer = [](int Moved, int Kept, int Wanted) {
            return std::abs(Moved - Wanted) <= std::max(std::abs(Kept - Wanted), 1);
        };
        if (years != 0 && own.FirstSimDay < own.FirstCropDay) {
            const int moved = MovedByYears(own.FirstSimDay, years);
            if (moved <= Growing[i].FirstDay && moved >= days.First &&
                nearer(Growing[i].FirstDay - moved, Growing[i].FirstDay - first,
                       own.FirstCropDay - own.FirstSimDay))
                first = moved;
        }
        if (years != 0 && own.LastSimDay > own.LastCropDay) {
            const int moved = MovedByYears(own.LastSimDay, years);
            if (moved >= Growing[i].LastDay && moved <= days.Last &&
                nearer(moved - Growing[i].LastDay, last - Growing[i].LastDay,
                       own.LastSimDay - own.LastCropDay))
                last = moved;
        }
        Sim[i].FirstDay = std::min(first, Growing[i].FirstDay);
        Sim[i].LastDay = std::max(last, Growing[i].LastDay);
    }
}

std::string NextStartNotTakenText(const std::vector<NextStartNotTaken>& Runs, NextRunStart Next) {
    if (Runs.empty()) return {};
    const bool fr = Language == 1;
    // Each date as its own climate gives it: a climate not linked to a year names no year.
    const auto date = [](int DayNr, const RunClimate& Climate) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(DayNr, d, m, y);
        std::string text = std::to_string(d) + " " + MonthName(m);
        if (Climate.InUse && !Climate.WithoutYears) text += " " + std::to_string(y);
        return text;
    };
    const auto file = [](const RunClimate& Climate) {
        return rt::ExtractFileName(rt::Trim(Climate.FileFull));
    };
    const bool link = Next == NextRunStart::Link;
    std::string text =
        link ? LangText("Linking the runs does not reach every run:",
                        "La liaison des simulations n'atteint pas toutes les simulations :")
             : LangText("The date chosen for the next runs does not reach every run:",
                        "La date choisie pour les simulations suivantes n'atteint pas toutes les "
                        "simulations :");
    for (const NextStartNotTaken& r : Runs) {
        const std::string run = std::to_string(r.Run + 1);
        const std::string before = std::to_string(r.Over ? *r.Over + 1 : r.Run);
        const std::string ends = date(r.RunBeforeEnds, r.ClimateBefore), start = date(r.Start, r.Climate);
        // What the run starts on instead, as the sentence's end.
        std::string stays;
        switch (r.How) {
        case NextStartNotTaken::Stays::Kept:
            stays = fr ? " et garde son début (" + start + ")." : ": it keeps its start (" + start + ").";
            break;
        case NextStartNotTaken::Stays::Linked:
            stays = fr ? " et reste liée à la fin de la simulation " + std::to_string(r.Run) +
                             " : elle commence le " + start + "."
                       : ": it stays linked to the end of run " + std::to_string(r.Run) + " and starts on " +
                             start + ".";
            break;
        case NextStartNotTaken::Stays::WithItsCrop:
            stays = fr ? " et commence avec sa culture (" + start + ")."
                       : ": it starts with its crop (" + start + ").";
            break;
        case NextStartNotTaken::Stays::ClimateStart:
            stays =
                fr ? " et reste liée à la simulation " + std::to_string(r.Run) +
                         ", qui finit maintenant avant le début des données de son climat : elle commence à "
                         "leur premier jour (" +
                         start + ")."
                   : ": it stays linked to run " + std::to_string(r.Run) +
                         ", which now ends before its climate's records begin, and starts on their first "
                         "day (" +
                         start + ").";
            break;
        case NextStartNotTaken::Stays::BeforeItsCrop:
            stays = fr ? " et garde son début avant sa culture, qui a bougé : elle commence le " + start + "."
                       : ": it keeps its start before its crop, which moved, and starts on " + start + ".";
            break;
        }
        text += "\r";
        if (link)
            text += fr ? "La simulation " + run + " (" + file(r.Climate) + ") est sur un autre climat que " +
                             "la simulation " + before + " (" + file(r.ClimateBefore) +
                             ") : elle ne peut pas commencer le jour après la fin de la simulation " +
                             before + " (" + ends + ")" + stays
                       : "Run " + run + " (" + file(r.Climate) + ") lies on another climate than run " +
                             before + " (" + file(r.ClimateBefore) +
                             "), so it cannot start the day after run " + before + " ends (" + ends + ")" +
                             stays;
        else if (r.Over)
            // An earlier run on the run's own climate ends after its crop starts: its days would be simulated
            // twice.
            text += fr ? "La culture de la simulation " + run + " (" + file(r.Climate) + ") commence le " +
                             date(r.CropStarts, r.Climate) + ", avant la fin de la simulation " + before +
                             " sur le même climat (" + ends +
                             ") : elle ne peut pas commencer après celle-ci sans en simuler les jours une "
                             "seconde fois" +
                             stays
                       : "The crop of run " + run + " (" + file(r.Climate) + ") starts on " +
                             date(r.CropStarts, r.Climate) + ", before run " + before +
                             " on the same climate ends (" + ends +
                             "), so it cannot start after that run without simulating its days twice" + stays;
        else if (r.Climate.WithoutYears)
            text += fr ? "La simulation " + run + " est sur un climat non lié à une année spécifique (" +
                             file(r.Climate) + ") dont les jours viennent avant la fin de la simulation " +
                             before + " (" + file(r.ClimateBefore) + ", " + ends +
                             ") : elle ne peut pas commencer après elle" + stays
                       : "Run " + run + " lies on a climate not linked to a specific year (" +
                             file(r.Climate) + ") whose days come before the end of run " + before + " (" +
                             file(r.ClimateBefore) + ", " + ends + "), so it cannot start after it" + stays;
        else
            text += fr ? "La culture de la simulation " + run + " (" + file(r.Climate) + ") commence le " +
                             date(r.CropStarts, r.Climate) + ", avant la fin de la simulation " + before +
                             " (" + file(r.ClimateBefore) + ", " + ends +
                             ") : elle ne peut pas commencer après elle" + stays
                       : "The crop of run " + run + " (" + file(r.Climate) + ") starts on " +
                             date(r.CropStarts, r.Climate) + ", before run " + before + " (" +
                             file(r.ClimateBefore) + ") ends (" + ends + "), so it cannot start after it" +
                             stays;
    }
    return text;
}

void ScopeSimulationChoices(const std::vector<HeldRun>& Held, const std::vector<RunPeriod>& Growing,
                            const SimulationChoices& c, const ChoicesMade& Made, const RunClimate& AddedOn,
                            std::vector<RunPeriod>& Sim, std::vector<NextStartNotTaken>* NotTaken) {
    std::vector<RunPeriod> own = Sim;
    KeepOwnSimulationPeriods(Held, Growing, own);
    const size_t held = std::min({Sim.size(), Growing.size(), Held.size()});
    const auto climateOf = [&](size_t r) -> const RunClimate& {
        return r < held ? Held[r].Climate : AddedOn;
    };
    // The run before I on I's own climate that ends last, as the choices lay it.
    const auto lastOnOwnClimate = [&](size_t I) {
        std::optional<size_t> last;
        for (size_t j = 0; j < I; ++j)
            if (SameClimateFile(climateOf(j).FileFull, climateOf(I).FileFull) &&
                (!last || Sim[j].LastDay > Sim[*last].LastDay))
                last = j;
        return last;
    };
    // Where the date for the next runs starts run I, whose run before lies on another climate and ends before
    // its crop starts: after the run before and on its own climate's days after every earlier run on that
    // climate (their days are never simulated twice), no more than a year before its sowing. nullopt where an
    // earlier run on its climate ends on or after the crop's first day: that run is *Over.
    const auto dateAfterRunsOnOwnClimate = [&](size_t I, std::optional<size_t>& Over) -> std::optional<int> {
        const RunClimate& climate = climateOf(I);
        const int sown = Growing[I].FirstDay;
        RunPeriod before = Sim[I - 1];
        before.LastDay = std::max(before.LastDay, sown - 366);
        if (!climate.WithoutYears)
            before.LastDay = std::max(before.LastDay, RunClimateDays(Growing[I], climate).First - 1);
        if (const std::optional<size_t> last = lastOnOwnClimate(I)) {
            if (Sim[*last].LastDay >= sown) {
                Over = last;
                return std::nullopt;
            }
            before.LastDay = std::max(before.LastDay, Sim[*last].LastDay);
        }
        return StartAfter(before, Growing[I], c);
    };
    const auto notTaken = [&](size_t I, std::optional<size_t> Over, NextStartNotTaken::Stays Stays) {
        const size_t b = Over ? *Over : I - 1;
        NotTaken->push_back({I, climateOf(I), climateOf(b), Sim[b].LastDay, Growing[I].FirstDay,
                             Sim[I].FirstDay, Stays, Over});
    };
    for (size_t i = 0; i < Sim.size() && i < Growing.size(); ++i) {
        RunPeriod& p = Sim[i];
        if (i == 0) {
            if (!Made.Run1Start) p.FirstDay = own[0].FirstDay;
            if (!Made.Run1End) p.LastDay = own[0].LastDay;
            continue;
        }
        const bool sameClimate = SameClimateFile(climateOf(i).FileFull, climateOf(i - 1).FileFull);
        // The choice for the next runs starts a run with its growing period whatever the climates, and on a
        // date whatever their climates (a rotation of two stations) where the run before ends before the run
        // is sown: after the run before and after every earlier run on the run's own climate. A run whose
        // crop lies before the end of the run before on another climate (a typical year's run after a
        // station's season) or before the end of an earlier run on its own climate does not start so, and is
        // named. Linking lays a run after the one before on one climate only (on another the soil water it
        // keeps would wait over the gap), and names the others.
        const bool afterRunBefore =
            c.Next == NextRunStart::Growth ||
            (c.Next == NextRunStart::Date && Sim[i - 1].LastDay < Growing[i].FirstDay);
        std::optional<size_t> over;
        std::optional<int> onDate;
        if (Made.NextStart && !sameClimate && c.Next == NextRunStart::Date && afterRunBefore)
            onDate = dateAfterRunsOnOwnClimate(i, over);
        const bool reached = Made.NextStart && (sameClimate || (afterRunBefore && !over));
        if (i < held) {
            p.LastDay = own[i].LastDay;
            const RunDayNumbers &days = Held[i].Days, &before = Held[i - 1].Days;
            const bool linked = days.FirstSimDay == before.LastSimDay + 1;
            NextStartNotTaken::Stays stays = NextStartNotTaken::Stays::Kept;
            if (reached && onDate) {
                p.FirstDay = *onDate;
            } else if (reached) {
                // After the run before, or from the first of the run's own days when that one ended before
                // them (on a typical year a run holds a year before its sowing at most, and a link counts
                // the run before's end by its day and month).
                const RunClimate& runClimate = Held[i].Climate;
                RunPeriod runBefore = Sim[i - 1];
                if (runClimate.WithoutYears && c.Next == NextRunStart::Link) {
                    runBefore.LastDay = LinkedEndWithoutYears(runBefore.LastDay, Growing[i].FirstDay);
                } else {
                    const int earliest = runClimate.WithoutYears
                                             ? Growing[i].FirstDay - 365
                                             : RunClimateDays(Growing[i], runClimate).First;
                    runBefore.LastDay = std::max(runBefore.LastDay, earliest - 1);
                }
                p.FirstDay = StartAfter(runBefore, Growing[i], c);
            } else if (linked && sameClimate) {
                // A run linked as it was written stays linked, by the rule a link chosen follows.
                const int before = Held[i].Climate.WithoutYears
                                       ? LinkedEndWithoutYears(Sim[i - 1].LastDay, Growing[i].FirstDay)
                                       : Sim[i - 1].LastDay;
                p.FirstDay = std::min(before + 1, Growing[i].FirstDay);
            } else if (linked) {
                // A run linked to the run before follows its end whatever its climate, within the days its
                // own holds: on a typical year the year before its sowing, as a link on it gives.
                const RunClimate& runClimate = Held[i].Climate;
                const int earliest = runClimate.WithoutYears ? Growing[i].FirstDay - 365
                                                             : RunClimateDays(Growing[i], runClimate).First;
                p.FirstDay = std::max(std::min(Sim[i - 1].LastDay + 1, Growing[i].FirstDay),
                                      std::min(earliest, Growing[i].FirstDay));
                // Neither: the run before now ends before the first day its own climate holds.
                stays = p.FirstDay == Sim[i - 1].LastDay + 1 ? NextStartNotTaken::Stays::Linked
                        : p.FirstDay == Growing[i].FirstDay  ? NextStartNotTaken::Stays::WithItsCrop
                                                             : NextStartNotTaken::Stays::ClimateStart;
            } else {
                p.FirstDay = own[i].FirstDay;
                // Its own start follows its crop where the crop moved (a crop year typed).
                if (p.FirstDay != days.FirstSimDay)
                    stays = p.FirstDay == Growing[i].FirstDay ? NextStartNotTaken::Stays::WithItsCrop
                                                              : NextStartNotTaken::Stays::BeforeItsCrop;
            }
            // The choice reaches every next run or says which it does not: a run that keeps a start other
            // than the one asked is named, and so is every run an earlier one on its climate stands over.
            if (NotTaken && Made.NextStart && !reached &&
                (over || p.FirstDay != StartAfter(Sim[i - 1], Growing[i], c)))
                notTaken(i, over, stays);
            continue;
        }
        // A run added after the runs held lies on its own climate: only the runs held on that climate give it
        // a pattern. It starts after the run before on the same climate; after one on another climate as a
        // run held does (a station run is never linked to the end of a typical year's run, nor the other way
        // round).
        std::vector<HeldRun> onClimate;
        for (size_t j = 0; j < held; ++j)
            if (SameClimateFile(Held[j].Climate.FileFull, AddedOn.FileFull)) onClimate.push_back(Held[j]);
        // Its days: those of a dated climate; on a typical year, no more than a year before its sowing.
        const int earliest = std::min(AddedOn.WithoutYears ? Growing[i].FirstDay - 365
                                                           : RunClimateDays(Growing[i], AddedOn).First,
                                      Growing[i].FirstDay);
        const bool afterOnClimate = sameClimate && Sim[i - 1].LastDay + 1 >= earliest;
        const std::optional<RunPeriod> pattern =
            Made.NextStart ? std::nullopt : PatternOfHeldRuns(onClimate, Growing[i], AddedOn);
        if (pattern) {
            p.FirstDay = pattern->FirstDay;
            p.LastDay = pattern->LastDay;
            if (afterOnClimate && p.FirstDay <= Sim[i - 1].LastDay)
                p.FirstDay = std::min(Sim[i - 1].LastDay + 1, Growing[i].FirstDay);
        } else {
            p.FirstDay = onDate           ? *onDate
                         : afterOnClimate ? StartAfter(Sim[i - 1], Growing[i], c)
                                          : Growing[i].FirstDay;
            p.LastDay = Growing[i].LastDay;
        }
        if (NotTaken && Made.NextStart && !reached &&
            (over || p.FirstDay != StartAfter(Sim[i - 1], Growing[i], c)))
            notTaken(i, over, NextStartNotTaken::Stays::WithItsCrop);
    }
}
