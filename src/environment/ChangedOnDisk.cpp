#include "environment/ChangedOnDisk.h"

#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/ModelHooks.h"
#include "environment/ChooseFile.h"
#include "environment/ChooseFileTable.h"
#include "environment/EnvironmentInternal.h"
#include "environment/GrowingPeriod.h"
#include "environment/Transition.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"

#include <string>
#include <vector>

namespace {

// A file gone from the disk is not read again: it is refused before anything is read (FirstGoneFile).
bool ChangedOnDisk(const std::string& File, const std::string& FullName) {
    return FileInUseOnDisk(File, FullName) == FileOnDisk::Changed;
}

// The first file in use gone from the disk, in the loader's order (a climate's series and its CO2 record
// included); none when every file in use is there.
std::string FirstGoneFile() {
    for (const FileKindRow& row : FileKindRows())
        if (FileInUseOnDisk(*row.File, *row.Full) == FileOnDisk::Gone) return *row.Full;
    return std::string();
}

EnvironmentResult RefuseGone(const std::string& FullName) {
    try {
        RaiseFileGone(FullName);
    } catch (const rt::InOutError& e) {
        return EnvironmentRefusal{e.FileName(), e.Line(), e.What()};
    }
    return std::nullopt;
}

bool RowChangedOnDisk(const FileKindRow& Row) {
    if (ChangedOnDisk(*Row.File, *Row.Full)) return true;
    // A climate is read again for its series too; with no climate file each series is its own row.
    if (std::string(Row.Kind) != "CLI" || !FileInUse(*Row.File)) return false;
    for (const FileKindRow& r : FileKindRows())
        if (r.Fit == ChoiceFit::Climate && &r != &Row && std::string(r.Kind) != "CO2" &&
            ChangedOnDisk(*r.File, *r.Full))
            return true;
    return false;
}

} // namespace

// What cannot be read, and an onset or a climate the crop cannot start in, refuse the whole re-read. So
// does a conflict with the end of a perennial crop's season: the fit would drop the calendar or move the
// first day the user chose, which a choice tells but a re-read would do without a word; refused, everything
// stays as it was until the user chooses the file again.
void FitAfterReadAgain(ChoiceFit Kind) {
    if (Kind == ChoiceFit::None) return;
    const std::string file = Kind == ChoiceFit::Climate ? ClimFileFull
                             : Kind == ChoiceFit::Crop  ? CropFileFull
                                                        : CalendarFileFull;
    const GrowingPeriodFit fit = Kind == ChoiceFit::Calendar
                                     ? FitGrowingPeriodToCalendar(Simulation.CropDay1Selected)
                                     : FitGrowingPeriodToClimate();
    RaiseIfRefused(fit.Unreadable);
    RaiseIfRefused(fit.StartRefused);
    if (!fit.Conflicts.empty()) {
        std::string text;
        for (const std::string& conflict : fit.Conflicts)
            text += conflict + "\n";
        RaiseIfRefused(EnvironmentRefusal{
            file, 0,
            text + LangText("The files changed on disk are not taken: choose the file again to take it as it "
                            "now is.",
                            "Les fichiers modifiés sur le disque ne sont pas pris: choisissez de nouveau le "
                            "fichier pour le prendre tel qu'il est maintenant.")});
    }
}

namespace {

// Each file in use changed on disk (of the kind `Only`, or of every kind for none) read again by the step
// of choosing it again, in the loader's order, from the names in use before the first of them was read
// again and from what had changed then (a step may read a later kind's file on its way), each followed by
// the fit of its kind: the one way a file changed on disk is taken, whichever road reads it first. A fit
// may move the crop (an onset found anew in a series read again): a period the user set apart stays
// where it still holds the crop, as the loader keeps it; only a choice relinks it.
void ReadAgainSteps(const FileKindRow* Only = nullptr) {
    const DaysSet days = DaysInUse();
    struct Named {
        std::string File, Full;
        bool Changed;
    };
    std::vector<Named> before;
    for (const FileKindRow& row : FileKindRows())
        before.push_back({*row.File, *row.Full, (!Only || Only == &row) && RowChangedOnDisk(row)});
    std::size_t i = 0;
    ChoiceFit pending = ChoiceFit::None;
    for (const FileKindRow& row : FileKindRows()) {
        const Named& named = before[i++];
        if (row.Fit != pending) {
            FitAfterReadAgain(pending);
            pending = ChoiceFit::None;
        }
        if (!FileInUse(named.File) || named.File == KeepSWCName) continue;
        const bool letGo = row.KeptOverEarlierSteps && *row.File != named.File;
        if (!letGo && !named.Changed) continue;
        // Read on the way by an earlier kind's step, the kind's own step still takes it whole.
        RaiseIfRefused(letGo ? ChooseFileAt(row, named.File, named.Full) : ReadFileAgainAt(row));
        if (row.Fit != ChoiceFit::None) pending = row.Fit;
    }
    FitAfterReadAgain(pending);
    KeepPeriodOverFileReadAgain(days);
}

// The first file in use changed on disk: the one a refusal names when its failure names none.
std::string FirstChangedFile() {
    for (const FileKindRow& row : FileKindRows())
        if (ChangedOnDisk(*row.File, *row.Full)) return *row.Full;
    return std::string();
}

} // namespace

void InstallTransitionHooks() {
    InstallModelHooks();
    // Every transition reads the temperatures again first when they changed on disk, by this re-read,
    // which lies above the transition and is made through it.
    SetTemperaturesReadAgain([] { return ReadAgainIfChanged("TMP"); });
}

bool AnyFileInUseChanged() {
    return !FirstGoneFile().empty() || !FirstChangedFile().empty();
}

EnvironmentResult ReadAgainWhatChanged() {
    // Nothing is read again while a file in use is gone: the state stays whole as it was.
    if (const std::string gone = FirstGoneFile(); !gone.empty()) return RefuseGone(gone);
    const std::string first = FirstChangedFile();
    if (first.empty()) return std::nullopt;
    const rt::DigestedReads digested;
    return Transition(first, [] { ReadAgainSteps(); });
}

EnvironmentResult ReadAgainIfChanged(const std::string& Kind) {
    const FileKindRow* row = FileKindRowOf(Kind);
    if (!row) return std::nullopt;
    switch (FileInUseOnDisk(*row->File, *row->Full)) {
    case FileOnDisk::Gone:
        return RefuseGone(*row->Full);
    case FileOnDisk::Changed: {
        const rt::DigestedReads digested;
        return Transition(*row->Full, [row] { ReadAgainSteps(row); });
    }
    case FileOnDisk::AsRead:
        break;
    }
    return std::nullopt;
}
