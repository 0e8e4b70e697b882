#include "environment/ChangedOnDisk.h"

#include "core/FileSteps.h"
#include "core/Global.h"
#include "environment/ChooseFileTable.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"

#include <string>
#include <vector>

namespace {

// A file gone from the disk is not read again here: the run refuses it, naming it, as it refuses every
// file of the run it cannot find.
bool ChangedOnDisk(const std::string& File, const std::string& FullName) {
    return FileInUse(File) && FileChangedSinceRead(FullName) && rt::FileExists(FullName);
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

// The growing period fitted after the choices of one kind of fit, as the main window fits it after the
// selection dialog; what cannot be read refuses the whole re-read.
void Fit(ChoiceFit Kind) {
    if (Kind == ChoiceFit::Climate) {
        RaiseIfRefused(FitGrowingPeriodToClimate().Unreadable);
    } else if (Kind == ChoiceFit::Calendar) {
        const GrowingPeriodFit fit = FitGrowingPeriodToCalendar(Simulation.CropDay1Selected);
        RaiseIfRefused(fit.Unreadable);
        // An onset the crop cannot start on refuses the calendar, as its choice does.
        RaiseIfRefused(fit.StartRefused);
    }
}

// Each file in use changed on disk chosen again by the choice's own step, in the loader's order, from
// the names in use before the first of them was read again.
void ReadAgainSteps() {
    struct Named {
        std::string File, Full;
    };
    std::vector<Named> before;
    for (const FileKindRow& row : FileKindRows())
        before.push_back({*row.File, *row.Full});
    std::size_t i = 0;
    ChoiceFit pending = ChoiceFit::None;
    for (const FileKindRow& row : FileKindRows()) {
        const Named& named = before[i++];
        if (row.Fit != pending) {
            Fit(pending);
            pending = ChoiceFit::None;
        }
        if (!FileInUse(named.File) || named.File == KeepSWCName) continue;
        const bool letGo = row.KeptOverEarlierSteps && *row.File != named.File;
        if (!letGo && !RowChangedOnDisk(row)) continue;
        RaiseIfRefused(ChooseFileAt(row, named.File, named.Full));
        if (row.Fit != ChoiceFit::None) pending = row.Fit;
    }
    Fit(pending);
}

// The first file in use changed on disk: the one a refusal names when its failure names none.
std::string FirstChangedFile() {
    for (const FileKindRow& row : FileKindRows())
        if (ChangedOnDisk(*row.File, *row.Full)) return *row.Full;
    return std::string();
}

} // namespace

bool AnyFileInUseChanged() {
    return !FirstChangedFile().empty();
}

EnvironmentResult ReadAgainWhatChanged() {
    const std::string first = FirstChangedFile();
    if (first.empty()) return std::nullopt;
    const rt::DigestedReads digested;
    return AllOrNothing(first, ReadAgainSteps);
}
