// An inline variable, as a header would define it for every file that includes it.
inline int ProbeLastDay = 0;

int AdvanceProbeDay() {
    return ++ProbeLastDay;
}
