#pragma once
// Creation of the shell's small shared dialogs: the confirm and save-as dialogs, the simple file
// selection dialog, the folder dialog and the about box. CreateAllForms() calls CreateShellDialogs()
// once at start-up; the windows live until the program ends. Calling it again creates only what is
// missing, so tests may call it freely.
void CreateShellDialogs();
