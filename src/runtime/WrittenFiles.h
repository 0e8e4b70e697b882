#pragma once
#include <string>

namespace rt {

// Called with the name a TextWriter was opened on each time it closes a file it wrote: what the program
// itself writes is not taken for a change made on disk by someone else. One watcher; null for none.
void WatchWrittenFiles(void (*Watcher)(const std::string& Path));

} // namespace rt
