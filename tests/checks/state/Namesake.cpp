// A count named like a module's share of the model state, in a namespace of its own: the share is model
// state, the namesake is not.
#include "core/ModuleState.h"

struct ProbeBudgetDayState {
    int Day = 0;
    bool operator==(const ProbeBudgetDayState&) const = default;
};
ModuleState<ProbeBudgetDayState> BudgetDay;

namespace probe_ns {
int BudgetDay = 0;
}

int ProbeNextDay() {
    return ++probe_ns::BudgetDay + BudgetDay.Value.Day;
}
