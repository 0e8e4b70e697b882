#pragma once
// Creates every window of the program once, at start-up. The start window comes first and becomes the
// program's main window; the main window second. The windows live until the program ends. Calling it
// again creates only what is missing, so tests may call it freely.
void CreateAllForms();
