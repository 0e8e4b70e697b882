#pragma once
// The files of a program folder's output and work folders, to compare what two ways of leaving the run
// window (or of closing the season runner) left behind.
#include "support/ProgramFolder.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Every file of OUTP and SIMUL by its name ("OUTP/WageningenCrop.OUT"), with the moment of writing left
// out of the time stamps.
std::map<std::string, std::string> OutputAndWorkFiles(const ProgramFolder& folder);
// `text` with the moment of each time stamp ("(date) : ..." to the end of its line) left out.
std::string WithoutMomentOfWriting(std::string_view text);

// The files that differ between two takes of the folders, or that only one of them holds.
std::vector<std::string> Differing(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b);

} // namespace test
