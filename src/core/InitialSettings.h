#pragma once
// The start state of the shared model: the settings files read, the built-in soil and crop written to and
// loaded from the SIMUL folder, every other file kind set to none and the values of the day reset. Also
// the window-less part of what the start window does before it shows the main window.
#include <array>
#include <string>
#include <vector>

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

// A settings file of the SIMUL folder that the start refused (a value beyond the limits of its settings
// window, text where a number belongs, a line missing), and what the start did about it.
struct SettingsFileRefusal {
    std::string File; // as the refusal names it
    int Line = 0;
    std::string Text; // the reader's words after the file and the line
    // The file was written anew with the values of "Default.PAR" (its settings window's Reset), or with
    // the values the program ships in it where "Default.PAR" holds none (ShippedValues), and the refused
    // file kept as KeptAs; otherwise the program cannot start until the line is corrected.
    bool WrittenAnew = false;
    bool ShippedValues = false;
    std::string KeptAs;
};

// The start's check of the six settings files that fill ProgramSettings and of the three that the calendar
// windows and the plant density estimator keep ("Onset.PAR", "EndSeason.PAR", "Planting.PAR"): each is read
// as its reader reads it. A refused file whose settings window has defaults in "Default.PAR" is kept under
// its name + ".refused" and written anew with those defaults, so that the start and every later reading
// take them; one of the three is kept the same way and written anew with the values the program ships in
// it. A refused "General.PAR" (no defaults), or defaults that are refused themselves, leave the files as
// they are. ProgramSettings and NrCompartments keep their values. Empty when every file reads.
std::vector<SettingsFileRefusal> MendSettingsFiles();
// True when the start can go on after those refusals (every refused file was written anew).
bool StartCanGoOn(const std::vector<SettingsFileRefusal>& Refusals);

// Puts the shared state into its start condition. Rewrites "DEFAULT.SOL" and "DEFAULT.CRO" in SimulPath
// (texts in the current language). A missing or malformed settings file, or a file that cannot be
// written, raises rt::InOutError.
void LoadInitialSettings();

// What the start button sets once the settings files are known to be there: the initial settings, an
// onset window of 60 days, no stored biomass and every output file selected.
void ApplyStartSettings();
