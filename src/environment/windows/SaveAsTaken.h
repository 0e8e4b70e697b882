#pragma once
// The Save as of every editor: the dialog names the new file and makes it the current file of its kind
// before anything is written, so a file that cannot be written or read back must not stay the file in use.
// The shared state goes back to what it was before the dialog, and the editor, still open, keeps the edits.
//
// Calling it: if (!SaveAsTaken(SoilFile, "SOL", Description, [&] { write SoilFileFull; take it; })) return;
#include <functional>
#include <string>

// Asks for the new name (AskSaveAs) and then runs Write, which writes the file under its new full path and
// reads it back. False when the user declined, or Write returned false (it said why); an exception of Write
// passes on. Either way the state is then as before the dialog, and Undo has put back what the editor keeps
// outside the shared state. True when the new file is written and in use.
bool SaveAsTaken(const std::string& OldName, const std::string& Extension, const std::string& Description,
                 const std::function<bool()>& Write, const std::function<void()>& Undo = {});
