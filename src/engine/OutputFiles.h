#pragma once
// The daily output work files of a run in the SIMUL folder: "CompWC.OUT", "CompEC.OUT", "Prof.OUT",
// "Wabal.OUT", "Crop.OUT", "Inet.OUT", "Salt.OUT" and "Clim.OUT". Every run writes all of them; the run of a
// multiple-run project appends its own block (empty line, run line, column headers, daily lines) to the
// files of the runs before it, so that one file holds all runs. Which files the user keeps is decided only
// when the run window closes.
//
// Window-less: the run module keeps the files open for the run and hands in the values of the day that it
// holds itself; everything else comes from the shared state. Failures to create, append or write raise
// rt::InOutError naming the file.
#include <string>

#include "core/Global.h"
#include "runtime/TextFile.h"

// The eight daily files of the run module with the run identification of the files opened last. The run
// module keeps one for the whole program: a file keeps its name after it is closed, so it can be reopened
// for appending while a run is open.
struct rep_DailyOutputFiles {
    rt::TextWriter OutCompWC, OutCompEC, OutProf, OutWabal, OutCrop, OutInet, OutSalt, OutClim;
    // Runs whose output files have been opened: RunNumber in a project of more than one run, else 1.
    int OutputRunCount = 1;
    // The run in headers: RunNumber right-aligned in 3 characters in a project of more than one run,
    // else "  1". The run window shows it in the results and field-data viewers.
    std::string RunText = "  1";
    // The daily line being built, kept from day to day so that its memory is taken once.
    rt::NumberLine Line;
};

// The values of the day that the run module holds and the output lines show.
struct rep_OutputDay {
    int CurrentDayNr = 0;
    int DAP = 0;         // days after planting as the day loop counts them; the lines show -9 at stage 0
    int StageCode = 0;   // CropStageName: 0 outside the cycle, 1..4 the stages, -9 no green canopy left
    double DayWP = 0.0;  // water productivity of the day, ton/ha per unit of Tr/ETo
    double DayGDD = 0.0; // degC-day
    double StressLeafExpansion = -9.0; // %; negative: undefined
    double StressSenescence = -9.0;    // %; -9 undefined
    double WeedRelativeCover = 0.0;    // %
    double DayCCw = 0.0;               // green cover of the crop alone in the weed-infested field
    double DayBin = 0.0;               // ton/ha
    double DayBout = 0.0;              // ton/ha
    // Salt (ton/ha) the groundwater gave the profile on the day, as the day's budget counted it in its
    // balance, so that the profile's salt follows from the salt in, out and up the file writes.
    double SaltUp = 0.0;
    // Water (mm) the groundwater gave the profile on the day, written as its capillary rise for the same
    // reason: the profile's water follows from the flows the water balance file writes.
    double WaterUp = 0.0;
};

// The file names of the daily files, in the order the files are opened and written.
inline constexpr const char* DailyOutputFileNames[8] = {"CompWC.OUT", "CompEC.OUT", "Prof.OUT", "Wabal.OUT",
                                                        "Crop.OUT",   "Inet.OUT",   "Salt.OUT", "Clim.OUT"};

// The run text of a run (see rep_DailyOutputFiles::RunText).
std::string OutputRunText(int RunNumber);

// First line of every output file with a header: program, version and the moment of writing.
std::string OutputTimeStampLine(const std::string& DateText, const std::string& TimeText);
std::string OutputTimeStampLine(); // now
// Writes the time stamp line of now as a line of File.
void WriteTimeStampLine(rt::TextWriter& File);

// The five leading columns of a daily line: day, month, year (counted from 1 when the climate is not linked
// to a year), DAP (-9 at stage 0) and the stage code.
std::string DailyLineStart(int DayNr, int DAP, int StageCode);

// Opens the daily files of run RunNumber and writes their header blocks: run 1 creates them anew with the
// time stamp and title, a later run appends its block. Sets OutputRunCount and RunText.
void OpenDailyOutputFiles(rep_DailyOutputFiles& Files, int RunNumber);

// Appends the line of the day to each daily file (to "Inet.OUT" only in net-requirement mode). Leaves in
// `RootZoneWater` the water of the root zone and in `RootZoneSalt` its salinity (-9 without roots), which
// the run window's displays read next.
void WriteDailyOutput(const rep_OutputDay& Day, rep_DailyOutputFiles& Files);

// Closes the daily files (those not open are passed over).
void CloseOutputFiles(rep_DailyOutputFiles& Files);
// Opens every daily file again for appending, after the viewers have read them.
void ReopenOutputFiles(rep_DailyOutputFiles& Files);

// Erases the daily files and "Harvest.OUT" from the SIMUL folder. A missing file raises rt::InOutError.
void EraseDailyOutputFiles();
