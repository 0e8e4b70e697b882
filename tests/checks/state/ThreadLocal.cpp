// A memo kept per thread: it outlives a reset as much as any other variable.
int ProbeMemo(int key) {
    thread_local int lastKey = -1;
    thread_local int lastValue = 0;
    if (key != lastKey) {
        lastKey = key;
        lastValue = key * key;
    }
    return lastValue;
}
