// A count kept at namespace scope: a reset would not clear it.
int ProbeRunsStarted = 0;

int StartProbeRun() {
    return ++ProbeRunsStarted;
}
