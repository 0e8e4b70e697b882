#pragma once
// Files in use changed on disk since the program read them: what runs, and what an editor opens on, is
// what the disk holds. A user may change a file with any text editor while it is in use; before a run
// starts and before an editor opens, each file so changed is read again through the step that choosing
// it again takes, so the state is the one those choices give.
//
// Window-free: a file that cannot be read again is refused (its name, line and what to do), the state
// kept as it was; the windows show the refusal.
#include "core/EnvironmentRefusal.h"

// Whether a file in use (the climate and its series, the CO2 record, the calendar, crop, irrigation, field
// management, soil, groundwater, initial conditions, off-season conditions or field data) holds other
// bytes than the ones the program last read or wrote of it, or is gone from the disk (FileInUseOnDisk).
bool AnyFileInUseChanged();

// Each file in use changed on disk read again, in the loader's order, as choosing it again reads it: a
// crop on its own days, a climate or a calendar with the growing period fitted in it. A soil read again
// keeps the initial conditions in use: they are read again over it, as the loader reads them after it.
// Nothing changed on disk, nothing done. Refused, nothing changed, for the first file in use gone from the
// disk, naming it (nothing is read again then), or for the first file that cannot be read.
[[nodiscard]] EnvironmentResult ReadAgainWhatChanged();

// The same for the file of one kind (ChoosableFileKinds) alone, as an editor of that file alone opens on
// it: changed on disk, chosen again; gone, refused naming it; as read, nothing done.
[[nodiscard]] EnvironmentResult ReadAgainIfChanged(const std::string& Kind);

// What the transition below calls up to, handed down to it: the re-read of the temperatures changed on
// disk (ReadAgainIfChanged("TMP")), which the outermost transition makes before its step. Called once by
// the program's main() and by the tests' main, before any transition; a transition that meets
// temperatures changed on disk with no re-read installed is refused.
void InstallTransitionHooks();
