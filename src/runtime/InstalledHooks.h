#pragma once
// The hooks the layers above have installed in the run-time library (SetFileMessagesInFrench,
// WatchWrittenFiles), for a program to check that its own are in place before it relies on them.
#include <string>

namespace rt {

// The function SetFileMessagesInFrench was given; null for none.
using FileMessagesLanguage = bool (*)();
FileMessagesLanguage FileMessagesInFrenchInstalled();

// The watcher WatchWrittenFiles was given; null for none.
using WrittenFileWatcher = void (*)(const std::string& Path);
WrittenFileWatcher WrittenFilesWatcherInstalled();

} // namespace rt
