#pragma once
// A module's own share of the model state (values its routines keep between days or between calls).
// A module holds its values in one struct T and defines one ModuleState<T> object; the object registers
// itself with the shared state, so that ResetSharedState and SharedStateSnapshot cover it without a list
// naming it. T's default member initializers are the initial values; T compares with == (a defaulted
// operator== does), so that a snapshot can tell whether anything of the module changed.
#include <memory>
#include <vector>

class ModuleStateBase {
public:
    virtual ~ModuleStateBase() = default;
    virtual void Reset() = 0;
    virtual std::shared_ptr<const void> Save() const = 0;
    virtual void Restore(const void* saved) = 0;
    // Whether two values Save returned are equal; T's own equality decides.
    virtual bool SavedEqual(const void* a, const void* b) const = 0;

protected:
    ModuleStateBase();
    ModuleStateBase(const ModuleStateBase&) = delete;
    ModuleStateBase& operator=(const ModuleStateBase&) = delete;
};

// Every ModuleState object of the program, in the order of their construction.
const std::vector<ModuleStateBase*>& RegisteredModuleStates();

template <class T> class ModuleState final : public ModuleStateBase {
public:
    T Value;

    void Reset() override { Value = T{}; }
    std::shared_ptr<const void> Save() const override { return std::make_shared<const T>(Value); }
    void Restore(const void* saved) override { Value = *static_cast<const T*>(saved); }
    bool SavedEqual(const void* a, const void* b) const override {
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
    }
};
