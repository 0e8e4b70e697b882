#pragma once
// The table of the kinds of file the environment is chosen from, for the environment's own modules: the
// choice (ChooseFile) and the re-read of files changed on disk (ChangedOnDisk) both go by it.
#include "core/EnvironmentRefusal.h"
#include "environment/Environment.h"

#include <optional>
#include <span>
#include <string>

// What moves the crop's growing period after a choice of the kind: the re-read fits it as the main
// window does after the dialog. A crop file read again fits the season its own calendar and temperatures
// search (a forage crop's, or an onset the calendar in use searches with the crop's degrees) from the day
// the crop has, as the climate's fit does, the loader searching it alike.
enum class ChoiceFit { None, Climate, Calendar, Crop };

struct FileKindRow {
    const char* Kind;  // the extension, as the selection dialog names the kind
    std::string* File; // the name in use (no folder; "(None)" for none)
    std::string* Full; // and with its folder
    std::optional<EnvironmentKind> Environment;
    std::string (*FullOf)(const std::string& Name); // where a file of the kind chosen by name lives
    void (*Take)(const std::string& Name, const std::string& FullName); // raises what refuses it
    ChoiceFit Fit;
    // Read again over an earlier step that let go of it: a soil chosen again drops the initial conditions,
    // which the loader reads after the soil.
    bool KeptOverEarlierSteps = false;
};

// In the loader's order.
std::span<const FileKindRow> FileKindRows();
const FileKindRow* FileKindRowOf(const std::string& Kind);
bool FileKindRowChanged(const FileKindRow& Row);

// ChooseFile with the full name given: the file in use chosen again from the folder it was read from.
[[nodiscard]] EnvironmentResult ChooseFileAt(const FileKindRow& Row, const std::string& Name,
                                             const std::string& FullName);

// The file of the row in use read again from disk (changed, or read on the way by an earlier kind's
// step): taken whole as a project of the days the user set takes it from the disk; the days stay.
[[nodiscard]] EnvironmentResult ReadFileAgainAt(const FileKindRow& Row);
