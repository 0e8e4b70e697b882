#pragma once
// Creation of the shared dialogs of this layer, and the hooks through which a subsystem window reaches
// the file selection dialog of the shell, or a window of another subsystem. The shell lies above the
// subsystem windows, so they cannot name it; it installs the hooks when it creates its own dialogs
// (CreateShellDialogs(), called by CreateAllForms()).
#include <functional>
#include <string>

// The confirm, save-as, simple file selection and folder dialogs; they live until the program ends.
// Calling it again creates only what is missing, so windows and tests may call it freely.
void CreateDialogs();

namespace dialogs {

// Opens the shell's file selection dialog on one climate series kind ("PLU", "ETo", "TMP" or "CO2") so
// that the user picks, creates, edits or removes the current file of that kind. Until the shell installs
// it, calling it raises std::logic_error.
extern std::function<void(const std::string& kind)> SelectClimateSeriesFile;

// Re-reads the folder listed by the shell's file selection dialog after a window wrote a file there.
// Does nothing until the shell installs it (no dialog yet means no stale list).
extern std::function<void()> RefreshFileSelection;

// Opens the climate display (the climate's files and series, read only), which windows of other subsystems
// (the calendar's climate page) offer beside their own. The climate windows install it when they are
// created; until then it does nothing.
extern std::function<void()> ShowClimateDisplay;

} // namespace dialogs
