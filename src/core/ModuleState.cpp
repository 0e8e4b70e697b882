/*
 * Keeps the module states registered; the function-local static list exists before the first
 * global constructor adds itself.
 */
#include "core/ModuleState.h"

namespace {

std::vector<ModuleStateBase*>& ModuleRegistry() {
    static std::vector<ModuleStateBase*> registry;
    return registry;
}

} // namespace

ModuleStateBase::ModuleStateBase() {
    ModuleRegistry().push_back(this);
}

const std::vector<ModuleStateBase*>& RegisteredModuleStates() {
    return ModuleRegistry();
}
