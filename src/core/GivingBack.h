#pragma once
// What an environment given back keeps of the state reached since it was taken. A window that is
// cancelled, a project's undo, a single run started again and the closing of the run window put back the
// environment the user had composed (a snapshot of the whole shared state); this is the one list of what
// each of them keeps over it, and of what the closing of the run window prepares for its next showing.
#include "core/Global.h"

enum class GivingBack {
    Undo,      // a window or a project's undo: only the session's choices stay
    RunAgain,  // a single run starts again (REPEAT): also what the showing chose and the season left
    RunClosed, // the run window closes: also the start of its next showing
};

// SharedState holds the environment given back; `reached` is the state as it was before it was given
// back. It raises nothing: a varying water table whose file can no longer be read keeps the values given
// back, so that a closing always reaches the end of its steps.
void KeepOverEnvironment(const ModelState& reached, GivingBack how);
