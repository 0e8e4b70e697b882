#pragma once
// The start state of the shared model: the settings files read, the built-in soil and crop written to and
// loaded from the SIMUL folder, every other file kind set to none and the values of the day reset. Also
// the window-less part of what the start window does before it shows the main window.
#include <array>
#include <string>

// The settings files that must be in the SIMUL folder before the program can start, in the order in
// which they are looked for.
extern const std::array<const char*, 11> RequiredSettingsFiles;

// Sets ProgramPath to ProgramFolder (given a "/" at its end when it lacks one) and the working folders
// DATA/, OUTP/, SIMUL/, OBS/ and IMPORT/ beside it.
void SetProgramFolders(const std::string& ProgramFolder);

// The first required settings file missing from SimulPath; empty when all are there.
std::string FirstMissingSettingsFile();

// "Default temperature data: Tmin = ... and Tmax = ... °C" from the default temperatures of
// ProgramSettings, in the current language.
std::string DefaultTemperatureDescription();

// Puts the shared state into its start condition. Rewrites "DEFAULT.SOL" and "DEFAULT.CRO" in SimulPath
// (texts in the current language). A missing or malformed settings file, or a file that cannot be
// written, raises rt::InOutError.
void LoadInitialSettings();

// What the start button sets once the settings files are known to be there: the initial settings, an
// onset window of 60 days, no stored biomass and every output file selected.
void ApplyStartSettings();
