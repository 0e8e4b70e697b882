#pragma once
// The transition every change of the environment is made through, at the bottom of the environment: it
// calls nothing of the environment above it. A change is a step taken all or nothing; the outermost change
// reads first the temperatures its step may time a crop on as the disk holds them, and ends as the loader
// would: the compartments reaching the roots the run needs, and the loader's check of the days. Also here:
// the days the user set, and the check of them the loader and the run make.
#include "core/EnvironmentRefusal.h"

#include <functional>
#include <string>

// How a transition ends when it is the outermost.
enum class TransitionEnd {
    // The temperatures as the disk holds them first, then EndAsTheLoader: every choice, edit and typed day.
    AsTheLoader,
    // As AsTheLoader, the days checked whatever they were before: a fit of the growing period, whose step
    // is there to place the crop on days the loader holds (after a climate composed series by series, say).
    PlacesTheDays,
    // The step is the loader's own (a project's run loaded or composed): it reads every file and gives the
    // loader's state itself.
    ByTheLoader,
    // One step of a change made of several (a climate composed series by series): the change ends as the
    // loader where it ends.
    WithTheWhole,
};

// A transition: `Step`, then the end (TransitionEnd), all or nothing: on failure the state is put back and
// the failure returned as a refusal, with the failure's file and line, or `File` when it names none.
// A transition made inside another (a step of it) is taken all or nothing on its own and leaves the end to
// the outermost, which ends on the state the whole change leaves. Unless the step places the days, a state
// the loader refused already before the step (days set outside any road) is not the step's to refuse: the
// step is taken and the run refuses the days, naming them, as it always does.
[[nodiscard]] EnvironmentResult Transition(const std::string& File, const std::function<void()>& Step,
                                           TransitionEnd End = TransitionEnd::AsTheLoader);

// A state a door held since it opened (the state a window was opened on, the environment before the first
// project), given back through a transition: put back whole, or keeping over it what `Keeping` names of
// the state reached (core/GivingBack.h), then `Then` on the state given back, all or nothing: refused,
// the state is the one reached, as it was before the call. The door holds its state as a snapshot of the
// whole shared state (core/Global.h); it ends as the loader's own step, since the state held is one the
// loader gave or the user composed on the loader's roads.
class SharedStateSnapshot;
enum class GivingBack;
[[nodiscard]] EnvironmentResult GiveBack(const std::string& File, const SharedStateSnapshot& Held,
                                         const std::function<void()>& Then = {});
[[nodiscard]] EnvironmentResult GiveBack(const std::string& File, const SharedStateSnapshot& Held,
                                         GivingBack Keeping, const std::function<void()>& Then = {});

// The last step of every outermost transition that ends as the loader: the compartments reaching the roots
// the run needs (FitCompartmentsForRun, as the loader and the run button fit them; a soil water kept under
// KEEP stays as it is), then, with `Check`, the loader's check of the days (CheckDaysAsTheLoader).
void EndAsTheLoader(bool Check = true);

// The first step of an outermost transition that ends as the loader: the temperature file in use changed
// on disk since it was read is read again, as before a run, since every timing of a crop in degree-days
// reads the file. The re-read is the one of every file changed on disk, which lies above the transition
// and is made through it: it is handed down here once, by InstallTransitionHooks (environment/
// ChangedOnDisk.h), which main() calls. Its refusal refuses the transition.
using TemperaturesReadAgain = EnvironmentResult (*)();
void SetTemperaturesReadAgain(TemperaturesReadAgain ReadAgain);

// The days the user set: the year of cultivation, the crop's days and the simulation period, set apart
// from the crop or following it.
struct DaysSet {
    int YearNr = 1;
    int CropFirst = 0, CropLast = 0;
    int SimFirst = 0, SimLast = 0;
    bool PeriodFollowsCrop = true;
};
DaysSet DaysInUse();

// The first day the loader holds days against: the climate's, or without climate data the earliest of the
// days in use (the crop's own, which no climate bounds).
int FirstDayHeld();

// Days First..Last as the loader holds them: in order, from `FirstHeld`, and on dated data not past their
// end (a climate of no date repeats its year over any crop it starts).
bool DaysHeld(int First, int Last, int FirstHeld);

// What the loader and the run refuse in the project the state would write, raised as rt::InOutError naming
// the climate (the crop without climate data) and the days: a cropping period that ends before it starts,
// a crop or a simulation that starts before the climate's first day or ends past dated data.
void CheckDaysAsTheLoader();
// Whether CheckDaysAsTheLoader would pass on the state as it is.
bool DaysAsTheLoaderHolds();
