#pragma once
// Creation of the shell's small dialogs (file selection, about box, periods) after the shared dialogs
// of the dialogs layer (CreateDialogs()), and the installation of the hooks through which the subsystem
// windows open the shell's file selection dialog. CreateAllForms() calls CreateShellDialogs()
// once at start-up; the windows live until the program ends. Calling it again creates only what is
// missing, so tests may call it freely.
void CreateShellDialogs();
