#pragma once
// An editor's save, checked before it takes the place of the user's file: the file is written aside,
// put in place only for the step that reads it back as the loader does, and a refusal of that step (or a
// write that fails) leaves the file's bytes and the shared state as they were.
#include <functional>
#include <string>

// `Write` writes the new file under the name it is given (a copy beside `FileName`); `Take` reads
// `FileName` back into the state as the loader would, and raises what it refuses. On a refusal the
// state is put back, the user's file holds the bytes it held before (or is gone again when there was
// none), no copy is left, and the failure passes on, naming `FileName` where it named the copy.
void StoreCheckedFile(const std::string& FileName, const std::function<void(const std::string& Copy)>& Write,
                      const std::function<void()>& Take);
