#pragma once
// A model header in a sub-folder of its subsystem, that no source includes yet: its writable inline
// variable is as much state as one at the top of the folder.
inline int ProbeDaysSinceSowing = 0;
