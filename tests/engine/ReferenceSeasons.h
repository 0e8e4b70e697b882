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

// A season of one crop sown on the 1st of `sowingMonth` of `year`, simulated from sowing to maturity unless
// the fields after `year` say otherwise; empty irrigation, groundwater or management: none.
struct Season {
    const char* name;
    const char* crop;
    const char* soil;
    const char* irrigation;
    const char* groundwater;
    int year;
    const char* management = "";
    // The climate file and its three series: "<climate>.CLI", ".Tnx", ".ETo" and ".PLU".
    const char* climate = "Wageningen";
    int sowingMonth = 5;
    // Days of simulation before sowing.
    int daysBeforeSowing = 0;
    // The simulation goes on after maturity to the end of that year.
    bool toYearEnd = false;
    // A perennial stand: one run a year from the 1st of the sowing month to 31 October, sown in the first
    // and regrowing after (the year of cultivation counts up), in a project of successive years (".PRM").
    int years = 1;
    // The initial conditions file of the first run (empty: the profile at field capacity); the runs after it
    // keep the soil water and salt the run before left when keepSoilWater is set.
    const char* initialConditions = "";
    bool keepSoilWater = false;
    // The cropping period of a single season ends that many days before the crop's maturity.
    int daysShortOfMaturity = 0;
};

inline constexpr Season Seasons[] = {
    {"Rainfed", "Generic.CRO", "DeepLoam.SOL", "", "", 1992},
    {"Schedule", "Generic.CRO", "DeepLoam.SOL", "Sprinkler.IRR", "", 1992},
    {"SalineShallow", "Generic.CRO", "SiltyClayLoam.SOL", "SalineRules.IRR", "Shallow.GWT", 1992},
    {"DegreeDays", "GenericGDD.CRO", "DeepLoam.SOL", "", "", 1996},
    // Roots slowed by a restrictive horizon, irrigated so that no dry root front slows them further; the
    // soil and the irrigation are the reference's own (TestOnlyFiles), not part of the example.
    {"RestrictedRoots", "Generic.CRO", "RestrictiveLoam.SOL", "FreshRules.IRR", "", 1992},
    // The seasons below use files of TestOnlyFiles too.
    // A forage stand over three years, cut every 40 days, with its assimilates stored in the roots over
    // winter and its canopy thinning with the years.
    {.name = "ForageCuttings",
     .crop = "Forage.CRO",
     .soil = "DeepLoam.SOL",
     .irrigation = "",
     .groundwater = "",
     .year = 1993,
     .management = "Cuttings.MAN",
     .sowingMonth = 4,
     .years = 3},
    // A water table observed in any year, inside the profile in winter: the simulation starts in November
    // of the year before, crosses the year end and 29 February.
    {.name = "AnyYearGroundwater",
     .crop = "Generic.CRO",
     .soil = "DeepLoam.SOL",
     .irrigation = "",
     .groundwater = "AnyYear.GWT",
     .year = 1996,
     .daysBeforeSowing = 182},
    // Weeds covering 30 % of the ground at canopy closure, on a field of moderate soil fertility stress.
    {.name = "Weeds",
     .crop = "Generic.CRO",
     .soil = "DeepLoam.SOL",
     .irrigation = "",
     .groundwater = "",
     .year = 1993,
     .management = "Weeds.MAN"},
    // The weather as 10-day means and totals of the observed days.
    {.name = "TenDayClimate",
     .crop = "Generic.CRO",
     .soil = "DeepLoam.SOL",
     .irrigation = "",
     .groundwater = "",
     .year = 1994,
     .climate = "Wageningen10"},
    // The net irrigation requirement of a dry summer: the root zone kept above half its readily available
    // water.
    {.name = "NetRequirement",
     .crop = "Generic.CRO",
     .soil = "DeepLoam.SOL",
     .irrigation = "NetRequirement.IRR",
     .groundwater = "",
     .year = 1995},
    // The degree-day crop sown early in a cool year, simulated over the whole year: the crop ends on the
    // day its degree-days are reached, and the simulation goes on without it.
    {.name = "DegreeDaysCoolYear",
     .crop = "GenericGDD.CRO",
     .soil = "DeepLoam.SOL",
     .irrigation = "",
     .groundwater = "",
     .year = 1996,
     .sowingMonth = 4,
     .daysBeforeSowing = 91,
     .toYearEnd = true},
};

// The name of the reference of the shipped three-run project ("Wageningen.PRM").
inline constexpr const char* ThreeRuns = "ThreeRuns";

// Writes the files that the seasons use beside the example's into the data folder, each with the program's
// own writer where it has one: a loam whose roots deepen at half pace below 0.40 m (RestrictiveLoam.SOL);
// generation rules that irrigate fresh water back to field capacity whenever 30 % of the readily available
// water is used (FreshRules.IRR); a forage crop made as the crop creation makes one, growing from 1 April to
// 31 October (Forage.CRO), and its field management with cuttings every 40 days (Cuttings.MAN); a field
// with weeds and soil fertility stress (Weeds.MAN); the net irrigation requirement at 50 % of the readily
// available water (NetRequirement.IRR); a varying water table not linked to a year (AnyYear.GWT); and the
// example's weather as 10-day series of 1992-1999 (Wageningen10.CLI and its series). Changes the shared
// state (the crop, the field management, the irrigation); loading a project sets it anew.
void WriteTestOnlyFiles();

// Writes the project of a season (and the files of WriteTestOnlyFiles) into the data folder (the cropping
// period ends at the crop's maturity in that year's weather, which loading a first draft of the project
// finds) and returns its full name ("<name>.PRO", or "<name>.PRM" for a perennial stand). Needs the
// example DATA in the program folder.
std::string WriteSeasonProject(const Season& season);
// The same, when the files of WriteTestOnlyFiles are already there.
std::string WriteProjectOfSeason(const Season& season);
// The file name of a season's project, without the folder.
std::string ProjectName(const Season& season);

// A season kept as no reference: a silty clay loam that starts at 12 vol % (Dry.SW0) under the example's
// water table, which rises from 1.20 m into the profile in 1996 and fills the compartments below it with
// groundwater (40 mm on 22 January). Writes its initial conditions and its project as WriteSeasonProject
// does and returns the project's full name ("RisingTable.PRO").
std::string WriteRisingTableSeason();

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
