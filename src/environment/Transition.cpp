#include "environment/Transition.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/GivingBack.h"
#include "core/Global.h"
#include "core/Project.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

EnvironmentRefusal RefusalOf(const std::exception& e, const std::string& file) {
    if (const auto* io = dynamic_cast<const rt::InOutError*>(&e))
        return {io->FileName(), io->Line(), io->What()};
    return {file, 0, e.what()};
}

// Runs `Step` all or nothing: on failure the state is put back and the failure returned as a refusal.
EnvironmentResult AllOrNothing(const std::string& File, const std::function<void()>& Step) {
    const SharedStateSnapshot before;
    try {
        Step();
        return std::nullopt;
    } catch (const std::exception& e) {
        before.Restore();
        return RefusalOf(e, File);
    }
}

// Transitions made inside another (the series of a climate chosen, the crop started on an onset found):
// only the outermost ends, on the state the whole change leaves.
int TransitionsOpen = 0;

class InsideTransition {
public:
    InsideTransition() : outermost_(TransitionsOpen == 0) { ++TransitionsOpen; }
    ~InsideTransition() { --TransitionsOpen; }
    InsideTransition(const InsideTransition&) = delete;
    InsideTransition& operator=(const InsideTransition&) = delete;
    bool Outermost() const { return outermost_; }

private:
    bool outermost_;
};

// Handed down by the re-read of files changed on disk (InstallTransitionHooks, called from main()).
TemperaturesReadAgain ReadTemperaturesAgain = nullptr;

EnvironmentResult TemperaturesAsOnDisk() {
    if (FileInUseOnDisk(TemperatureFile, TemperatureFileFull) != FileOnDisk::Changed) return std::nullopt;
    // A program built without the re-read would time crops on temperatures the disk no longer holds.
    if (!ReadTemperaturesAgain)
        throw std::logic_error("the temperatures changed on disk cannot be read again: no re-read was set");
    return ReadTemperaturesAgain();
}

std::string DateText(int Day) {
    return rt::Trim(DayNumberToText(Day));
}

} // namespace

void SetTemperaturesReadAgain(TemperaturesReadAgain ReadAgain) {
    ReadTemperaturesAgain = ReadAgain;
}

EnvironmentResult GiveBack(const std::string& File, const SharedStateSnapshot& Held,
                           const std::function<void()>& Then) {
    return Transition(
        File,
        [&] {
            Held.Restore();
            if (Then) Then();
        },
        TransitionEnd::ByTheLoader);
}

EnvironmentResult GiveBack(const std::string& File, const SharedStateSnapshot& Held, GivingBack Keeping,
                           const std::function<void()>& Then) {
    return Transition(
        File,
        [&] {
            const ModelState reached = SharedState;
            Held.Restore();
            KeepOverEnvironment(reached, Keeping);
            if (Then) Then();
        },
        TransitionEnd::ByTheLoader);
}

void EndAsTheLoader(bool Check) {
    // The compartments reach the roots the run needs, as the loader and the run button fit them.
    if (Simulation.ResetProfileAtStart) FitCompartmentsForRun();
    if (Check) CheckDaysAsTheLoader();
}

EnvironmentResult Transition(const std::string& File, const std::function<void()>& Step, TransitionEnd End) {
    return AllOrNothing(File, [&] {
        bool ends = false, checked = false;
        {
            const InsideTransition inside;
            ends = inside.Outermost() &&
                   (End == TransitionEnd::AsTheLoader || End == TransitionEnd::PlacesTheDays);
            checked = ends && (End == TransitionEnd::PlacesTheDays || DaysAsTheLoaderHolds());
            if (ends) RaiseIfRefused(TemperaturesAsOnDisk());
            Step();
        }
        if (ends) EndAsTheLoader(checked);
    });
}

DaysSet DaysInUse() {
    const rep_sim& s = Simulation;
    return {s.CultivationYear, Crop.FirstCropDay, Crop.LastCropDay,
            s.FirstSimDay,     s.LastSimDay,      s.PeriodFollowsCrop};
}

int FirstDayHeld() {
    return ClimateDataInUse() ? ClimRecord.PeriodStartDayNumber
                              : std::min(Crop.FirstCropDay, Simulation.FirstSimDay);
}

bool DaysHeld(int First, int Last, int FirstHeld) {
    return First >= FirstHeld && Last >= First &&
           (!ClimateLinkedToYear() || Last <= ClimRecord.PeriodEndDayNumber);
}

bool DaysAsTheLoaderHolds() {
    const int first = FirstDayHeld();
    return DaysHeld(Crop.FirstCropDay, Crop.LastCropDay, first) &&
           DaysHeld(Simulation.FirstSimDay, Simulation.LastSimDay, first);
}

void CheckDaysAsTheLoader() {
    const rep_Crop& c = Crop;
    const rep_sim& s = Simulation;
    const bool data = ClimateDataInUse();
    const int first = FirstDayHeld();
    const bool dated = ClimateLinkedToYear();
    const int last = ClimRecord.PeriodEndDayNumber;
    const bool cropHeld = DaysHeld(c.FirstCropDay, c.LastCropDay, first);
    const bool simulationHeld = DaysHeld(s.FirstSimDay, s.LastSimDay, first);
    if (cropHeld && simulationHeld) return;
    const std::string where = data ? LangText(" the climatic data (", " les données climatiques (") +
                                         DateText(first) + " - " +
                                         (dated ? DateText(last) : LangText("any year", "toute année")) + ")"
                                   : LangText(" a run", " une simulation");
    std::string text;
    if (!cropHeld)
        text = LangText("The growing period from ", "La période de croissance du ") +
               DateText(c.FirstCropDay) + LangText(" to ", " au ") + DateText(c.LastCropDay) +
               LangText(" does not lie within", " n'est pas dans") + where;
    else
        text = LangText("The simulation period from ", "La période de simulation du ") +
               DateText(s.FirstSimDay) + LangText(" to ", " au ") + DateText(s.LastSimDay) +
               LangText(" does not lie within", " n'est pas dans") + where;
    text += LangText(":\nthe step is not taken; choose another start, year or calendar.",
                     " :\nl'étape n'est pas prise ; choisissez un autre début, une autre année ou un autre "
                     "calendrier.");
    // The data are those of the climate file, or of the series composed without one (ETo and rain set
    // the period; temperatures alone give no data).
    const std::string& file = !data                 ? CropFileFull
                              : FileInUse(ClimFile) ? ClimFileFull
                              : FileInUse(EToFile)  ? EToFileFull
                              : FileInUse(RainFile) ? RainFileFull
                                                    : ClimFileFull;
    throw rt::InOutError(file, 0, text);
}
