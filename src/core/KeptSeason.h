#pragma once
// Whether a run can start on what the run before it leaves: the soil water KEEP keeps (KeepSWC), or the day
// after the run before that the link of the runs gives. The project windows refuse KEEP or the link at
// Accept by this rule, and the project reader refuses a run written KeepSWC by it, so that no file a user
// edits by hand loads what the windows would not write.
#include <string>

// A run's simulation days and the climate file it is simulated on (its full name; "(None)": none).
struct RunSeason {
    int FirstSimDay = 0;
    int LastSimDay = 0;
    std::string ClimateFull;
};

// Whether two climate file names (full, as a project's entries and the shared state give them) are one: no
// climate file for both, or the same file.
bool OneClimateFile(const std::string& A, const std::string& B);

// Whether Run shares the season of Before, the run before it: their simulations have days in common on one
// climate. On another climate a run's days are that climate's own and do not compare; on a typical year a
// run of an earlier year comes after the run before, as the same days of every year do. A run that shares
// the season of the run before cannot start on what that run leaves: it leaves it after the run started.
bool SharesSeasonOfRunBefore(const RunSeason& Before, const RunSeason& Run);

// The first words of the refusal, in the language in use: "Run 2 shares the season of run 1: it starts on
// 16 April 1995, before run 1 ends (2 September 1995)". RunNr counts from 1; the run starts on FirstSimDay
// and the run before ends on LastSimDayBefore.
std::string SharedSeasonWords(int RunNr, int FirstSimDay, int LastSimDayBefore);
