#pragma once
#include <string>

namespace rt {

// Called with the name a TextWriter was opened on each time it closes a file it wrote: what the program
// itself writes is not taken for a change made on disk by someone else. One watcher; null for none.
void WatchWrittenFiles(void (*Watcher)(const std::string& Path));

// Tells the watcher of a file the program wrote (or put back, or erased) by other means than a TextWriter.
void NoteFileWritten(const std::string& Path);

// Called with the name a file is about to be written under, before a byte of it changes: a TextWriter
// opened on it, a file renamed or copied onto it, its bytes put back (HeldFiles). One guard; null for none.
// What writes the user's files is then known whatever road wrote them (environment/SaveEdited.h).
void GuardFileWrites(void (*Guard)(const std::string& Path));
// Tells the guard of a file about to be written.
void NoteFileToBeWritten(const std::string& Path);

} // namespace rt
