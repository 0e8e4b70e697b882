#pragma once
// The model's hooks into the runtime below it: file messages in the language of the windows, and the files
// the program writes itself known as written (not hand edits). Every program of the model installs them
// first thing in its main(); the windows' own hooks (InstallTransitionHooks) install them too.
#include <string>

void InstallModelHooks();

// The hooks of InstallModelHooks that are not in place, in words ("" when all are).
std::string MissingModelHooks();

// The loader and the save step call this first: without the hooks a file the program wrote would be taken
// for a hand edit and a file's failure told in the wrong language, without a word. Raises std::logic_error
// naming `Step` and the hooks missing.
void RequireModelHooks(const std::string& Step);
