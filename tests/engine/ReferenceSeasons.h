#pragma once
// The reference seasons of the shipped example environment (observed weather of Wageningen): the output
// work files of each season, kept under tests/engine/golden/, so that any change to the path of a day
// shows. The reference test writes and checks them; a test of another road to the same seasons (the main
// window's) compares its outputs with them through the same rules.
//
// Numbers are compared within one unit of the last decimal the file writes (a value written 12.3 may
// become 12.2 or 12.4, not 12.5); every other text must be the same. The first line of each file (the
// moment of writing) is left out.
#include <string>

namespace reference {

// A season of one crop sown on 1 May of `year`, simulated from sowing to maturity; empty irrigation or
// groundwater: none.
struct Season {
    const char* name;
    const char* crop;
    const char* soil;
    const char* irrigation;
    const char* groundwater;
    int year;
};

inline constexpr Season Seasons[] = {
    {"Rainfed", "Generic.CRO", "DeepLoam.SOL", "", "", 1992},
    {"Schedule", "Generic.CRO", "DeepLoam.SOL", "Sprinkler.IRR", "", 1992},
    {"SalineShallow", "Generic.CRO", "SiltyClayLoam.SOL", "SalineRules.IRR", "Shallow.GWT", 1992},
    {"DegreeDays", "GenericGDD.CRO", "DeepLoam.SOL", "", "", 1996},
    // Roots slowed by a restrictive horizon, irrigated so that no dry root front slows them further; the
    // soil and the irrigation are the reference's own (TestOnlyFiles), not part of the example.
    {"RestrictedRoots", "Generic.CRO", "RestrictiveLoam.SOL", "FreshRules.IRR", "", 1992},
};

// The name of the reference of the shipped three-run project ("Wageningen.PRM").
inline constexpr const char* ThreeRuns = "ThreeRuns";

// Writes the files that the seasons use beside the example's into the data folder: a loam whose roots
// deepen at half pace below 0.40 m (RestrictiveLoam.SOL) and generation rules that irrigate fresh water
// back to field capacity whenever 30 % of the readily available water is used (FreshRules.IRR).
void WriteTestOnlyFiles();

// Writes the single-run project of a season (and the files of WriteTestOnlyFiles) into the data folder (the
// cropping period ends at the crop's maturity in that year's weather, which loading a first draft of the
// project finds) and returns its full name ("<name>.PRO"). Needs the example DATA in the program folder.
std::string WriteSeasonProject(const Season& season);

// Every output work file of the runs in the SIMUL folder, one after the other, without the moment of
// writing. The files must be closed (the runner's CloseOutputsForViewing).
std::string Outputs();

// The first difference beyond the tolerance, or empty.
std::string Compare(const std::string& expected, const std::string& actual);

// Whether the environment asks for the references to be written anew (SELVANOR_REGENERATE_GOLDEN=1).
bool Regenerate();
// The full name of the reference file of `name`.
std::string ReferenceFile(const std::string& name);
// The reference of `name` as kept; raises std::runtime_error when there is none.
std::string ReadReference(const std::string& name);

} // namespace reference
