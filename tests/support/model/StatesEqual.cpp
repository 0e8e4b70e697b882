/*
 * Compares two model states or two snapshots of the shared state and, when they differ, gives a
 * test failure that names the differing members with both values. Equality is decided by
 * operator== first; only unequal states are walked, member by member, through the lists in
 * StateMembers, and the walk gathers its findings in one Differences. A snapshot adds the shares
 * of the registered modules, which are compared whole and reported by type name only.
 */
#include "support/StatesEqual.h"

#include "support/StateMembers.h"

#include <cxxabi.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace test {
namespace {

// The differences found, the first few of them with their values.
struct Differences {
    static constexpr int shown = 8;
    std::string text;
    int count = 0;

    // Differences past the eighth are counted but not written, so the message stays short while
    // the total stays right.
    void Add(const std::string& what) {
        if (count < shown) text += (count > 0 ? "; " : "") + what;
        ++count;
    }
    ::testing::AssertionResult Result() const {
        // Reached when operator== sees a difference that the walk does not, for instance in a
        // member its list leaves out; the result is still a failure.
        if (count == 0) return ::testing::AssertionFailure() << "the states differ, but in no member walked";
        ::testing::AssertionResult r = ::testing::AssertionFailure()
                                       << count << (count == 1 ? " member differs: " : " members differ: ")
                                       << text;
        // With 11 differences, eight are written and "; and 3 more" follows.
        if (count > shown) r << "; and " << count - shown << " more";
        return r;
    }
};

template <class T> struct IsStdArray : std::false_type {};
template <class E, size_t N> struct IsStdArray<std::array<E, N>> : std::true_type {};

template <class T> std::string Shown(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        // The shortest text that reads back as the value: 0.15 shows as 0.15, and two values that differ
        // in their last bit show differently.
        char buffer[64];
        // to_chars writes no terminating null, so the string is built up to the end pointer it
        // returns.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        return std::string(buffer, end);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(v);
    } else {
        // The condition depends on T, so it stops the build only when a member of another type is
        // really compared.
        static_assert(std::is_same_v<T, std::string>,
                      "a member that StatesEqual cannot show: list its members");
        return '"' + v + '"';
    }
}

// Recurses through listed structs and arrays down to single values, the path growing on the way:
// element 2 of an array passed at the top gives "[2]", then "[2].Name" for its member Name.
template <class T> void Compare(const std::string& path, const T& a, const T& b, Differences& found) {
    if constexpr (ListedState<T>) {
        StateMembers<T>::Each([&](const char* name, auto member) {
            Compare(path.empty() ? name : path + "." + name, a.*member, b.*member, found);
        });
    } else if constexpr (IsStdArray<T>::value) {
        for (size_t i = 0; i < a.size(); ++i)
            Compare(path + "[" + std::to_string(i) + "]", a[i], b[i], found);
    } else if (!(a == b)) {
        found.Add(path + ": " + Shown(a) + " vs " + Shown(b));
    }
}

std::string TypeName(const ModuleStateBase& module) {
    const char* mangled = typeid(module).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : mangled;
}

} // namespace

template <class T>::testing::AssertionResult StatesEqual(const T& a, const T& b) {
    if (a == b) return ::testing::AssertionSuccess();
    Differences found;
    Compare("", a, b, found);
    return found.Result();
}

::testing::AssertionResult StatesEqual(const SharedStateSnapshot& a, const SharedStateSnapshot& b) {
    if (a == b) return ::testing::AssertionSuccess();
    Differences found;
    Compare("", a.Model(), b.Model(), found);
    const std::vector<ModuleStateBase*>& modules = RegisteredModuleStates();
    // One index serves the registered modules and both snapshots' shares, so all three must have
    // the same order and length.
    for (size_t i = 0; i < modules.size(); ++i)
        if (!modules[i]->SavedEqual(a.ModuleShares()[i].get(), b.ModuleShares()[i].get()))
            found.Add("the share of " + TypeName(*modules[i]));
    return found.Result();
}

// The template's body is in this source file, so other sources can link only to the types
// instantiated here; a further type needs its own line.
template ::testing::AssertionResult StatesEqual(const ModelState&, const ModelState&);
template ::testing::AssertionResult StatesEqual(const rep_param&, const rep_param&);
template ::testing::AssertionResult StatesEqual(const rep_sim&, const rep_sim&);
template ::testing::AssertionResult StatesEqual(const rep_Crop&, const rep_Crop&);
template ::testing::AssertionResult StatesEqual(const rep_CycleLengths&, const rep_CycleLengths&);
template ::testing::AssertionResult StatesEqual(const rep_PerennialPeriod&, const rep_PerennialPeriod&);
template ::testing::AssertionResult StatesEqual(const rep_SoilProfile&, const rep_SoilProfile&);
template ::testing::AssertionResult StatesEqual(const rep_FieldManagement&, const rep_FieldManagement&);
template ::testing::AssertionResult StatesEqual(const rep_clim&, const rep_clim&);
template ::testing::AssertionResult StatesEqual(const rep_SeasonTotals&, const rep_SeasonTotals&);
template ::testing::AssertionResult StatesEqual(const rep_RootZoneWater&, const rep_RootZoneWater&);
template ::testing::AssertionResult StatesEqual(const rep_OnsetCriteria&, const rep_OnsetCriteria&);
template ::testing::AssertionResult StatesEqual(const std::array<rep_SoilHorizon, MaxHorizons>&,
                                                const std::array<rep_SoilHorizon, MaxHorizons>&);
template ::testing::AssertionResult StatesEqual(const std::array<rep_Compartment, MaxCompartments>&,
                                                const std::array<rep_Compartment, MaxCompartments>&);

} // namespace test
