// A static inside a function, filled on the first call and kept from one run to the next.
int ProbeCallsSoFar() {
    static int calls = 0;
    return ++calls;
}
