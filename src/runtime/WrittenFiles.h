#pragma once
#include <string>

namespace rt {

// Called with the name a TextWriter was opened on each time it closes a file it wrote: what the program
// itself writes is not taken for a change made on disk by someone else. One watcher; null for none.
void WatchWrittenFiles(void (*Watcher)(const std::string& Path));

// Tells the watcher of a file the program wrote (or put back, or erased) by other means than a TextWriter.
void NoteFileWritten(const std::string& Path);

} // namespace rt
