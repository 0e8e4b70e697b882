#pragma once
// Where the irrigation schedule or generation rules of the current irrigation are read from: its own
// file, or the work file that holds an irrigation without a file of its own. The irrigation editor, the
// irrigation file routines and the day loop all go through these two names.
#include <string>

// The work file of an irrigation without a file of its own: ProgramPath + "IrriSchedule.Svn".
std::string IrrigationWorkFileName();
// The file the schedule or the rules are read from: IrrigationFileFull, or the work file.
std::string IrrigationFileInUse();
