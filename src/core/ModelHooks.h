#pragma once
// The model's hooks into the runtime below it: file messages in the language of the windows, and the files
// the program writes itself known as written (not hand edits). Every program of the model installs them
// first thing in its main(); the windows' own hooks (InstallTransitionHooks) install them too.
void InstallModelHooks();
