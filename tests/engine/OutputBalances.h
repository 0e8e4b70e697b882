#pragma once
// Whether the soil water and salt balances close from the written output files alone, as a user who
// has only the files would close them. A day closes when the change of the profile's content (and of
// the water standing between bunds) equals the day's flows in and out; a run closes when the season
// sums of Run.OUT take the profile from its content at the start to its content at the end. The start
// of a run is not written: it follows from the first day's line.
//
// Every comparison allows for the rounding of the numbers it uses: half a unit of each one's last
// written decimal, summed over them.
#include <string>
#include <vector>

namespace balances {

// The texts of the files; an empty text: the file is not there, and its balance is not checked.
struct WrittenFiles {
    std::string wabal; // Wabal.OUT
    std::string salt;  // Salt.OUT
    std::string run;   // Run.OUT
};

// The files as they stand in the gathered outputs of a reference season ("==== <name>" before each).
WrittenFiles FromOutputs(const std::string& outputs);

// One line for every day and every run whose water or salt does not close: which file, run and day,
// the change the file shows, the flows it writes and the precision allowed. Empty: all close.
std::vector<std::string> Faults(const WrittenFiles& files);

// One line for every run that keeps the soil water of the run before (keeps[r] for run r + 1) and does
// not start with the water and salt that run ended with: what a run takes over is what the run before
// left, and whatever else reaches the profile at its start is a flow of its first day.
std::vector<std::string> TransitionFaults(const WrittenFiles& files, const std::vector<bool>& keeps);

} // namespace balances
