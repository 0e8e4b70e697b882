// A record and its list of members, compiled alone: a list that misses a member, names one twice or names
// what is not a member stops the build; the complete list compiles.
#include "support/StateMembers.h"

struct ProbeRecord {
    int Kept = 0;
    double Forgotten = 0.0;
};

#if defined(PROBE_Missing)
SELVANOR_STATE_MEMBERS(ProbeRecord, Kept)
#elif defined(PROBE_Twice)
SELVANOR_STATE_MEMBERS(ProbeRecord, Kept, Kept)
#elif defined(PROBE_NotAMember)
SELVANOR_STATE_MEMBERS(ProbeRecord, Kept, Forgoten)
#else
SELVANOR_STATE_MEMBERS(ProbeRecord, Kept, Forgotten)
#endif
