#pragma once
// Choosing the file of a kind of the environment: the one step that the selection dialog takes for the
// user's choice and that a file changed on disk is read again through (before a run, a display or an
// editor). One table of kinds decides both what a choice reads and settles, and what a file changed on
// disk does, so a kind the dialog offers cannot be left out of the re-read, nor read again otherwise.
//
// Window-free: a choice that cannot be made returns a refusal (the file, its line, and what to do) and
// leaves the whole state as it was.
#include "core/EnvironmentRefusal.h"
#include "environment/ClimateEnvironment.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Whether `Kind` is one of ChoosableFileKinds.
bool IsChoosableFileKind(const std::string& Kind);

// The file of `Kind` in use: its name (no folder; "(None)" for none) and its full name.
std::string FileOfKindInUse(const std::string& Kind);
std::string FullNameOfKindInUse(const std::string& Kind);

// `Name` (no folder; "(None)" for none) becomes the file of `Kind`, read whole, and what depends on it is
// settled as the project loader settles it: a crop's soil water over its compartments, a soil starting
// without initial conditions, a climate's series and the crop placed in its data. The file in use chosen
// again is read again only when its bytes changed since they were read; otherwise nothing is done.
// The growing period a calendar or a climate moves is fitted by the caller, which shows what the fit
// tells. All or nothing: refused, the whole state stays as it was.
[[nodiscard]] EnvironmentResult ChooseFile(const std::string& Kind, const std::string& Name);

// ChooseFile followed, in the same transition, by the fit of the growing period the choice moves: a crop
// (FitGrowingPeriodToChosenCrop, when another crop file was chosen), a calendar (FitGrowingPeriodToCalendar
// from the reference start day) or a climate (FitGrowingPeriodToClimate, when the climate changed). Fit
// holds what the fit tells, for the window to show. A start the fit refuses refuses the whole choice: the
// state as it was, Fit holding only that refusal (StartRefused) and nothing returned, the window showing
// it as a start refused; a file that cannot be read is the refusal returned, as for ChooseFile.
[[nodiscard]] EnvironmentResult ChooseFileAndFit(const std::string& Kind, const std::string& Name,
                                                 GrowingPeriodFit& Fit);

// A crop file the creation dialog has just made, sown on `FirstDay` (a crop file holds no day): the
// calendar in use dropped for that day, the crop and the simulation starting on it in the first year of
// cultivation, then the file taken as the selection dialog takes another crop, its growing period fitted
// (FitGrowingPeriodToChosenCrop), in one transition that ends as the loader: a new file, also under the
// name of the crop in use. A start the fit or the loader's check of
// the days refuses is the refusal returned, as a file that cannot be read is: the whole state is then as it
// was, the calendar too. Fit holds what the fit tells, for the window to show.
[[nodiscard]] EnvironmentResult ChooseCreatedCrop(const std::string& Name, int FirstDay,
                                                  GrowingPeriodFit& Fit);

// What the selection dialog's load of a file gives besides the state, for the window to show.
struct ChosenFileLoaded {
    // What the fit of the growing period told, when the file was loaded with its fit.
    std::optional<GrowingPeriodFit> Fit;
    // The project chosen names a file of a run that is not there: the initial settings are in force.
    bool ProjectRunFilesMissing = false;
};

// The selection dialog's load of `Name` (no folder; "(None)" for none) of `Kind`, one transition. A file of
// the environment's kinds is a choice (ChooseFile, or with `WithFit` ChooseFileAndFit), ending as the
// loader; field data are first read whole by `ReadFieldData`, the caller's reader of them, so that a file
// it refuses is never chosen. A project ("PRO", "PRM")
// is loaded whole (LoadProject), the loader's own step; none chosen while one was loaded undoes it, the
// initial settings in force again. Refused, the whole state is as it was; `Loaded` holds the fit even
// so, as the choice told it.
[[nodiscard]] EnvironmentResult
LoadChosenFile(const std::string& Kind, const std::string& Name, bool WithFit,
               const std::function<void(const std::string& FullName)>& ReadFieldData,
               ChosenFileLoaded& Loaded);
