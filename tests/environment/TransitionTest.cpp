// The steps every transition of the environment goes through: all or nothing, and the end as the loader.
#include "core/CropChoice.h"
#include "core/FileSteps.h"
#include "core/GivingBack.h"
#include "environment/ChooseFile.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/EnvironmentTable.h"
#include "runtime/InOutError.h"

#include <memory>
#include <stdexcept>

namespace {

using envtable::CompartmentsReach;
using envtable::Holds;
using envtable::ProfileDepth;
using envtable::Row;

// Runs Transition, GiveBack and EndAsTheLoader on small steps that change the shared crop, soil
// and simulation, then checks the state reached or the file a refusal names. Two helpers take a
// soil or a crop by its file's steps alone and leave the fitting undone, so a row can tell whether
// the end of the transition did it. The tests differ in that end: left to a surrounding change,
// run with its check of the days, or called directly. An exception thrown in a step comes back
// from Transition as a refusal, which an outer step can raise again.
class Transitions : public envtable::EnvironmentTable {
protected:
    // The example's climate and the generic crop, on the thin soil the crop's roots deepen.
    void SetUp() override {
        EnvironmentTable::SetUp();
        // ChooseFile returns a refusal that tests false when the file was taken, so a false result
        // is the good one here and in the rows.
        ASSERT_FALSE(ChooseFile("CLI", "Wageningen.CLI"));
        ASSERT_FALSE(ChooseFile("CRO", "Generic.CRO"));
    }
};

// The soil of 0.50 m taken by its file's steps alone under the generic crop rooting to 1.00 m: what the
// end of a transition deepens to the roots, as the loader does.
void ThinSoilSteps() {
    TakeSoilFile("Thin.SOL", DataPath + "Thin.SOL");
    // The refusal is a return value; raised as an exception it stops the step and lets Transition
    // undo it. Ignored, it would let the step go on as if it had succeeded.
    RaiseIfRefused(ChooseNoInitialConditions());
}

// The crop rooting to 0.40 m taken by its file's steps alone, which leave the compartments of the roots
// before: what the end of a transition fits.
void ShallowCropSteps() {
    TakeCropFile("Roots40.CRO", DataPath + "Roots40.CRO");
    // Settling comes after the crop is taken, because it works from the crop now in use.
    RaiseIfRefused(SettleAfterFileChange(EnvironmentKind::Crop));
}

// A step of a change made of several: all or nothing, its end left to the whole change.
TEST_F(Transitions, AStepOfAWholeIsAllOrNothing) {
    // The rows that fail first change the crop and then throw, so there is something to undo: had
    // the refusal kept the change, Roots40.CRO would still be in use.
    RunTable({
        {.Name = "a step taken stays",
         .Step = [] { return Transition("Given.CRO", ShallowCropSteps, TransitionEnd::WithTheWhole); },
         .Then = [] { return Holds(CropFile == "Roots40.CRO", CropFile); },
         .AsTheLoader = false},
        {.Name = "a read error raised after a change names its file and line",
         .Step =
             [] {
                 return Transition(
                     "Given.CRO",
                     [] {
                         ShallowCropSteps();
                         // The error brings its own file and line, and these must win over the
                         // Given.CRO handed to Transition.
                         throw rt::InOutError(DataPath + "Read.CRO", 7, "not a number");
                     },
                     TransitionEnd::WithTheWhole);
             },
         .Refuses = "Read.CRO",
         .Line = 7},
        {.Name = "an error of no file names the file given",
         .Step =
             [] {
                 return Transition(
                     "Given.CRO",
                     [] {
                         ShallowCropSteps();
                         // With no file in the error, the refusal falls back on the name handed to
                         // Transition.
                         throw std::runtime_error("no room");
                     },
                     TransitionEnd::WithTheWhole);
             },
         .Refuses = "Given.CRO"},
        {.Name = "a file that cannot be read, after a change",
         .Step =
             [] {
                 return Transition(
                     "Given.CRO",
                     [] {
                         ShallowCropSteps();
                         // The failure comes from the second of two files, so the crop already
                         // taken before it has to be undone too.
                         TakeSoilFile("Missing.SOL", DataPath + "Missing.SOL");
                     },
                     TransitionEnd::WithTheWhole);
             },
         .Refuses = "Missing.SOL"},
        {.Name = "days the loader refuses are the whole change's to refuse, not the step's",
         .Step =
             [] {
                 return Transition(
                     "Given.CRO",
                     [] {
                         // The days are written straight into the crop, past any check. The last
                         // one lies beyond the climate data, and with WithTheWhole the step must
                         // still keep it.
                         Crop.FirstCropDay = test::Day(1, 12, 1999);
                         Crop.LastCropDay = test::Day(1, 5, 2000);
                     },
                     TransitionEnd::WithTheWhole);
             },
         .Then = [] { return Holds(Crop.LastCropDay == test::Day(1, 5, 2000), "the crop's last day"); },
         .AsTheLoader = false},
    });
}

// Without a third argument the transition runs its end and checks the days. In the first row
// Thin.SOL, 0.50 m deep, is deepened to the generic crop's 1.00 m of roots; once the crop roots to
// 0.40 m, the compartments must reach 0.50 m again. In the second the same soil under the generic
// crop must end at 1.00 m.
TEST_F(Transitions, Transition) {
    RunTable({
        {.Name = "steps that leave the compartments of the roots before end in the loader's",
         .Arrange = [] { ASSERT_FALSE(ChooseFile("SOL", "Thin.SOL")); },
         .Step = [] { return Transition("Given.CRO", ShallowCropSteps); },
         .Then = [] { return Holds(std::abs(CompartmentsReach() - 0.50) < 1e-9, "reach"); }},
        {.Name = "a soil shallower than the roots: deepened to them, as the loader does",
         .Step = [] { return Transition("Given.SOL", ThinSoilSteps); },
         .Then = [] { return Holds(std::abs(ProfileDepth() - 1.00) < 1e-9, "the profile is not deepened"); }},
        {.Name = "days the loader refuses (maturity past the data) are refused whole, naming the climate",
         .Step =
             [] {
                 return Transition("Given.CRO", [] {
                     // The same two days pass in the test above, where the end is left to the
                     // whole change; here the end runs and refuses them.
                     Crop.FirstCropDay = test::Day(1, 12, 1999);
                     Crop.LastCropDay = test::Day(1, 5, 2000);
                 });
             },
         .Refuses = "Wageningen.CLI"},
        {.Name = "a step on days the loader refused before is not the step's to refuse",
         .Arrange =
             [] {
                 Simulation.LastSimDay = test::Day(31, 3, 2000);
                 // With the period no longer following the crop, the last simulation day set above
                 // stays as it is when the crop changes.
                 Simulation.PeriodFollowsCrop = false;
                 // Confirms that the days are already refused before the step; otherwise the row
                 // would pass without showing that an old fault is not charged to a new step.
                 ASSERT_FALSE(DaysAsTheLoaderHolds());
             },
         .Step = [] { return Transition("Given.CRO", ShallowCropSteps); },
         .Then = [] { return Holds(CropFile == "Roots40.CRO", CropFile); },
         .AsTheLoader = false},
        {.Name = "a step that places the days refuses days the loader refused before too",
         .Arrange =
             [] {
                 Simulation.LastSimDay = test::Day(31, 3, 2000);
                 Simulation.PeriodFollowsCrop = false;
             },
         .Step =
             [] {
                 // The step is empty, so the refusal can come only from PlacesTheDays, which makes
                 // the transition answer for days it did not change itself.
                 return Transition(
                     "Given.CRO", [] {}, TransitionEnd::PlacesTheDays);
             },
         .Refuses = "Wageningen.CLI"},
        {.Name = "a transition inside another leaves the check to the outer one",
         .Step =
             [] {
                 return Transition("Outer.CRO", [] {
                     // The inner transition also uses the default end, so being nested is the only
                     // thing that can keep it from refusing these days.
                     RaiseIfRefused(Transition("Inner.CRO", [] {
                         Crop.FirstCropDay = test::Day(1, 12, 1999);
                         Crop.LastCropDay = test::Day(1, 5, 2000);
                     }));
                     // Had the inner transition refused, its days would have been undone and the
                     // first day would differ from 1 December 1999.
                     ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 12, 1999)) << "the inner step was refused";
                     // Moves the crop to 1 April 1995, inside the data, before the outer step
                     // ends, so the outer check finds days it can accept.
                     RaiseIfRefused(StartCropOn(test::Day(1, 4, 1995), Crop.FirstCropDay, Crop.LastCropDay));
                 });
             },
         .Then = [] { return Holds(Crop.FirstCropDay == test::Day(1, 4, 1995), "the crop's day"); }},
    });
}

// A state a door held since it opened, given back: whole, or keeping the session's choices (the language)
// of the state reached; refused in what follows it, the state reached stays whole.
TEST_F(Transitions, GiveBack) {
    // Held: the example's climate and the generic crop; reached: the thin soil, in French.
    const auto held = std::make_shared<std::unique_ptr<SharedStateSnapshot>>();
    // The snapshot can be taken only when a row is arranged, yet the row's Step is built before
    // that. Both therefore share one holder, filled here and read later through **held. It must be
    // filled before the soil and the language change, or it would hold the state reached.
    const auto reach = [held] {
        *held = std::make_unique<SharedStateSnapshot>();
        ASSERT_FALSE(ChooseFile("SOL", "Thin.SOL"));
        Language = 1;
    };
    const auto soilHeld = [] { return Holds(SoilFile != "Thin.SOL", SoilFile); };
    RunTable({
        {.Name = "whole: the soil and the language held",
         .Arrange = reach,
         .Step = [held] { return GiveBack("Held.SOL", **held); },
         .Then =
             [soilHeld] {
                 // If the soil is wrong, its own result is returned, so the failure message names
                 // the soil file and not the language.
                 return soilHeld() ? Holds(Language == 0, "the language reached stays") : soilHeld();
             },
         .AsTheLoader = false},
        {.Name = "as an undo: the soil held, the language reached",
         .Arrange = reach,
         .Step = [held] { return GiveBack("Held.SOL", **held, GivingBack::Undo); },
         .Then =
             [soilHeld] {
                 // The opposite of the row before: the soil goes back, but Language must keep the
                 // 1 set after the snapshot.
                 return soilHeld() ? Holds(Language == 1, "the language held is back") : soilHeld();
             },
         .AsTheLoader = false},
        {.Name = "a refusal after the state held is put back leaves the state reached",
         .Arrange = reach,
         .Step =
             [held] {
                 // The last argument runs after the held state is back in place, so its error must
                 // bring back the thin soil and the French already left behind.
                 return GiveBack("Held.SOL", **held, GivingBack::Undo,
                                 [] { throw rt::InOutError(DataPath + "Then.SOL", 3, "not a number"); });
             },
         .Refuses = "Then.SOL",
         .Line = 3},
    });
    // Language is a global that outlives the test, and the undo row ends with it at 1.
    Language = 0;
}

TEST_F(Transitions, EndAsTheLoader) {
    // Builds a row's Step. EndAsTheLoader is called inside a transition left to the whole change,
    // so that Transition's own end cannot do the fitting or the check in its place.
    const auto end = [](bool check) {
        return [check] {
            return Transition(
                "", [check] { EndAsTheLoader(check); }, TransitionEnd::WithTheWhole);
        };
    };
    RunTable({
        {.Name = "the compartments of another crop's roots fitted to the crop's",
         .Arrange =
             [] {
                 ASSERT_FALSE(ChooseFile("SOL", "Thin.SOL"));
                 // The order matters: the soil is chosen under the generic crop, which gives
                 // compartments for roots of 1.00 m, and the shallow crop then leaves them so.
                 // Only the end can bring the reach to 0.50 m.
                 ShallowCropSteps();
             },
         .Step = end(true),
         .Then = [] { return Holds(std::abs(CompartmentsReach() - 0.50) < 1e-9, "reach"); }},
        {.Name = "days past the data refused, naming the climate",
         .Arrange =
             [] {
                 Simulation.LastSimDay = test::Day(31, 3, 2000);
                 Simulation.PeriodFollowsCrop = false;
             },
         .Step = end(true),
         .Refuses = "Wageningen.CLI"},
        {.Name = "not checked, the same days pass",
         .Arrange =
             [] {
                 // The same days as in the row before; the flag alone decides whether they are
                 // refused.
                 Simulation.LastSimDay = test::Day(31, 3, 2000);
                 Simulation.PeriodFollowsCrop = false;
             },
         .Step = end(false),
         .Then = [] { return Holds(Simulation.LastSimDay == test::Day(31, 3, 2000), "the period"); },
         .AsTheLoader = false},
    });
}

} // namespace
