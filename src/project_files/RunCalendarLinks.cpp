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
    const int years = YearOfDayNumber(Sowing) - YearOfDayNumber(LastDay);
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

namespace {

// The choices for the next runs laid over the runs' simulation periods, one rule a method: where run I
// starts when a choice reaches it, where a run held starts when none does, and the period of a run added
// after the runs held.
class NextRunsScope {
public:
    NextRunsScope(const std::vector<HeldRun>& Held, const std::vector<RunPeriod>& Growing,
                  const SimulationChoices& c, const ChoicesMade& Made, const RunClimate& AddedOn,
                  std::vector<RunPeriod>& Sim, std::vector<NextStartNotTaken>* NotTaken)
        : held_(Held), growing_(Growing), c_(c), made_(Made), addedOn_(AddedOn), sim_(Sim),
          notTaken_(NotTaken), own_(Sim), heldCount_(std::min({Sim.size(), Growing.size(), Held.size()})) {
        KeepOwnSimulationPeriods(Held, Growing, own_);
    }

    void Scope() {
        for (size_t i = 0; i < sim_.size() && i < growing_.size(); ++i) {
            if (i == 0) {
                if (!made_.Run1Start) sim_[0].FirstDay = own_[0].FirstDay;
                if (!made_.Run1End) sim_[0].LastDay = own_[0].LastDay;
                continue;
            }
            // The choice for the next runs starts a run with its growing period whatever the climates, and on
            // a date whatever their climates (a rotation of two stations) where the run before ends before
            // the run is sown: after the run before and after every earlier run on the run's own climate. A
            // run whose crop lies before the end of the run before on another climate (a typical year's run
            // after a station's season) or before the end of an earlier run on its own climate does not start
            // so, and is named. Linking lays a run after the one before on one climate only (on another the
            // soil water it keeps would wait over the gap), and names the others.
            const bool sameClimate = SameClimateFile(ClimateOf(i).FileFull, ClimateOf(i - 1).FileFull);
            const bool afterRunBefore =
                c_.Next == NextRunStart::Growth ||
                (c_.Next == NextRunStart::Date && sim_[i - 1].LastDay < growing_[i].FirstDay);
            std::optional<size_t> over;
            std::optional<int> onDate;
            if (made_.NextStart && !sameClimate && c_.Next == NextRunStart::Date && afterRunBefore)
                onDate = DateAfterRunsOnOwnClimate(i, over);
            const bool reached = made_.NextStart && (sameClimate || (afterRunBefore && !over));
            const NextStartNotTaken::Stays stays = i < heldCount_
                                                       ? ScopeHeldRun(i, sameClimate, reached, onDate)
                                                       : ScopeAddedRun(i, sameClimate, onDate);
            // The choice reaches every next run or says which it does not: a run that keeps a start other
            // than the one asked is named, and so is every run an earlier one on its climate stands over.
            if (notTaken_ && made_.NextStart && !reached &&
                (over || sim_[i].FirstDay != StartAfter(sim_[i - 1], growing_[i], c_)))
                NotTaken(i, over, stays);
        }
    }

private:
    const RunClimate& ClimateOf(size_t R) const { return R < heldCount_ ? held_[R].Climate : addedOn_; }

    // The first day run I's climate holds for it: on a typical year, a year before its sowing.
    int EarliestOnOwnClimate(size_t I, const RunClimate& Climate) const {
        return Climate.WithoutYears ? growing_[I].FirstDay - 365 : RunClimateDays(growing_[I], Climate).First;
    }

    // The run before I on I's own climate that ends last, as the choices lay it.
    std::optional<size_t> LastOnOwnClimate(size_t I) const {
        std::optional<size_t> last;
        for (size_t j = 0; j < I; ++j)
            if (SameClimateFile(ClimateOf(j).FileFull, ClimateOf(I).FileFull) &&
                (!last || sim_[j].LastDay > sim_[*last].LastDay))
                last = j;
        return last;
    }

    // Where the date for the next runs starts run I, whose run before lies on another climate and ends before
    // its crop starts: after the run before and on its own climate's days after every earlier run on that
    // climate (their days are never simulated twice), no more than a year before its sowing. nullopt where an
    // earlier run on its climate ends on or after the crop's first day: that run is *Over.
    std::optional<int> DateAfterRunsOnOwnClimate(size_t I, std::optional<size_t>& Over) const {
        const RunClimate& climate = ClimateOf(I);
        const int sown = growing_[I].FirstDay;
        RunPeriod before = sim_[I - 1];
        before.LastDay = std::max(before.LastDay, sown - 366);
        if (!climate.WithoutYears)
            before.LastDay = std::max(before.LastDay, RunClimateDays(growing_[I], climate).First - 1);
        if (const std::optional<size_t> last = LastOnOwnClimate(I)) {
            if (sim_[*last].LastDay >= sown) {
                Over = last;
                return std::nullopt;
            }
            before.LastDay = std::max(before.LastDay, sim_[*last].LastDay);
        }
        return StartAfter(before, growing_[I], c_);
    }

    void NotTaken(size_t I, std::optional<size_t> Over, NextStartNotTaken::Stays Stays) const {
        const size_t b = Over ? *Over : I - 1;
        notTaken_->push_back({I, ClimateOf(I), ClimateOf(b), sim_[b].LastDay, growing_[I].FirstDay,
                              sim_[I].FirstDay, Stays, Over});
    }

    // Run I of the runs held: its own end, and the start the choice gives it or, where none reaches it, the
    // one it keeps; what it keeps, for the runs named.
    NextStartNotTaken::Stays ScopeHeldRun(size_t I, bool SameClimate, bool Reached,
                                          std::optional<int> OnDate) {
        RunPeriod& p = sim_[I];
        p.LastDay = own_[I].LastDay;
        const RunDayNumbers &days = held_[I].Days, &before = held_[I - 1].Days;
        const bool linked = days.FirstSimDay == before.LastSimDay + 1;
        const RunClimate& runClimate = held_[I].Climate;
        if (Reached && OnDate) {
            p.FirstDay = *OnDate;
        } else if (Reached) {
            // After the run before, or from the first of the run's own days when that one ended before
            // them (on a typical year a run holds a year before its sowing at most, and a link counts
            // the run before's end by its day and month).
            RunPeriod runBefore = sim_[I - 1];
            if (runClimate.WithoutYears && c_.Next == NextRunStart::Link)
                runBefore.LastDay = LinkedEndWithoutYears(runBefore.LastDay, growing_[I].FirstDay);
            else
                runBefore.LastDay = std::max(runBefore.LastDay, EarliestOnOwnClimate(I, runClimate) - 1);
            p.FirstDay = StartAfter(runBefore, growing_[I], c_);
        } else if (linked && SameClimate) {
            // A run linked as it was written stays linked, by the rule a link chosen follows.
            const int end = runClimate.WithoutYears
                                ? LinkedEndWithoutYears(sim_[I - 1].LastDay, growing_[I].FirstDay)
                                : sim_[I - 1].LastDay;
            p.FirstDay = std::min(end + 1, growing_[I].FirstDay);
        } else if (linked) {
            // A run linked to the run before follows its end whatever its climate, within the days its
            // own holds: on a typical year the year before its sowing, as a link on it gives.
            p.FirstDay = std::max(std::min(sim_[I - 1].LastDay + 1, growing_[I].FirstDay),
                                  std::min(EarliestOnOwnClimate(I, runClimate), growing_[I].FirstDay));
            // Neither: the run before now ends before the first day its own climate holds.
            return p.FirstDay == sim_[I - 1].LastDay + 1 ? NextStartNotTaken::Stays::Linked
                   : p.FirstDay == growing_[I].FirstDay  ? NextStartNotTaken::Stays::WithItsCrop
                                                         : NextStartNotTaken::Stays::ClimateStart;
        } else {
            p.FirstDay = own_[I].FirstDay;
            // Its own start follows its crop where the crop moved (a crop year typed).
            if (p.FirstDay != days.FirstSimDay)
                return p.FirstDay == growing_[I].FirstDay ? NextStartNotTaken::Stays::WithItsCrop
                                                          : NextStartNotTaken::Stays::BeforeItsCrop;
        }
        return NextStartNotTaken::Stays::Kept;
    }

    // Run I added after the runs held lies on its own climate: only the runs held on that climate give it a
    // pattern. It starts after the run before on the same climate; after one on another climate as a run
    // held does (a station run is never linked to the end of a typical year's run, nor the other way round).
    NextStartNotTaken::Stays ScopeAddedRun(size_t I, bool SameClimate, std::optional<int> OnDate) {
        RunPeriod& p = sim_[I];
        std::vector<HeldRun> onClimate;
        for (size_t j = 0; j < heldCount_; ++j)
            if (SameClimateFile(held_[j].Climate.FileFull, addedOn_.FileFull)) onClimate.push_back(held_[j]);
        // Its days: those of a dated climate; on a typical year, no more than a year before its sowing.
        const int earliest = std::min(EarliestOnOwnClimate(I, addedOn_), growing_[I].FirstDay);
        const bool afterOnClimate = SameClimate && sim_[I - 1].LastDay + 1 >= earliest;
        const std::optional<RunPeriod> pattern =
            made_.NextStart ? std::nullopt : PatternOfHeldRuns(onClimate, growing_[I], addedOn_);
        if (pattern) {
            p.FirstDay = pattern->FirstDay;
            p.LastDay = pattern->LastDay;
            if (afterOnClimate && p.FirstDay <= sim_[I - 1].LastDay)
                p.FirstDay = std::min(sim_[I - 1].LastDay + 1, growing_[I].FirstDay);
        } else {
            p.FirstDay = OnDate           ? *OnDate
                         : afterOnClimate ? StartAfter(sim_[I - 1], growing_[I], c_)
                                          : growing_[I].FirstDay;
            p.LastDay = growing_[I].LastDay;
        }
        return NextStartNotTaken::Stays::WithItsCrop;
    }

    const std::vector<HeldRun>& held_;
    const std::vector<RunPeriod>& growing_;
    const SimulationChoices& c_;
    const ChoicesMade& made_;
    const RunClimate& addedOn_;
    std::vector<RunPeriod>& sim_;
    std::vector<NextStartNotTaken>* notTaken_;
    std::vector<RunPeriod> own_;
    const size_t heldCount_;
};

} // namespace

void ScopeSimulationChoices(const std::vector<HeldRun>& Held, const std::vector<RunPeriod>& Growing,
                            const SimulationChoices& c, const ChoicesMade& Made, const RunClimate& AddedOn,
                            std::vector<RunPeriod>& Sim, std::vector<NextStartNotTaken>* NotTaken) {
    NextRunsScope(Held, Growing, c, Made, AddedOn, Sim, NotTaken).Scope();
}
