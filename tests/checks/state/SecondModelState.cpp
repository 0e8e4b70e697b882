// A second model state, kept beside the program's own to put it back after a run: a reset or a snapshot
// reaches only the one they were written for.
#include "core/Global.h"

ModelState ProbeStateBeforeRun;

void ProbeKeepStateBeforeRun() {
    ProbeStateBeforeRun = SharedState;
}
