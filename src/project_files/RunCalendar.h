#pragma once
// The run calendar of a project being composed or revised: for every run the growing period of the crop
// and the simulation period, kept inside the climate data of the shared state (ClimFile, ClimRecord and the
// series), or of the climate each run names. Window-less: the composer and the exchange and period window
// hold these results as the values their period grids are drawn from and the project is written with.
//
// All dates are day numbers. A climate whose first year is 1901 has no year of its own: its weather is
// the same every year. Run 1 is worked out in 1901 (a period that crosses the end of the year then ends
// on a day before its first day, which the grids and the writer read as ending in the next year); a run
// of a later year (a rotation or successive years on a typical year, a run dated by hand) takes the
// same weather in its own year, its end after its first day.
#include "core/CropFile.h"
#include "core/Global.h"
#include "project_files/ProjectWorkFiles.h"
#include "project_files/ProjectWriter.h"
#include "project_files/RunPeriodTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The growing periods of the runs that lie within the climate data, at most NrRuns (with NrRuns below 1,
// one). Complete is false when a run left the climate data before NrRuns were found. On a climate
// without years successive runs follow each other in successive years, up to the last year a project
// date may take.
// A forage season that its crop cannot grow (its end of growth before its first day) stops the runs too,
// and Problem says why in the user's words.
GrowingPeriods ComputeGrowingPeriods(const GrowingSettings& Settings);

// Why a forage stand cannot grow from Season.FirstDay to its end of growth Season.LastDay on a climate with
// years: the end comes before the first day or leaves fewer than 21 days (a first day after the crop's
// end of growth in that year). Empty when it can.
std::string ForageSeasonProblem(const RunPeriod& Season);

// One run of a project whose runs differ (a rotation, a sowing-date study), worked out on its own: its own
// crop and calendar ("(None)": it is sown on the day and month of SowingDay), with its onset window in the
// year that reaches SowingDay (the year before it for a window from December and an onset in January; 1901
// for a climate without years, then laid in that year) and in its own year of cultivation.
struct OwnRunSettings {
    CropFileHeader Crop;
    std::string CalendarFileFull = NoFileName;
    int SowingDay = 0;
    int YearNr = 1;
};
// The growing period that the run calendar gives for that run alone, with its year of cultivation;
// nullopt when the climate data do not hold it. Without years of the climate it lies in the year of
// SowingDay all the same, its end after its first day.
// A season its crop cannot grow gives nullopt too, and its reason in *Problem.
std::optional<RunPeriod> ComputeOwnGrowingPeriod(const OwnRunSettings& Run, std::string* Problem = nullptr);
// A period worked out in 1901 (its end before its first day when it crosses the end of the year) moved into
// Year, its end after its first day and its days as many; a period of another year is returned as it is.
RunPeriod PeriodInYear(RunPeriod Period, int Year);

// ---- A run's simulation period on its climate ----
// The days every window and the loader hold a run's simulation period to.

// Whether the climate file in use has no years of its own (a typical year, written from 1901).
bool ClimateWithoutYears();
// Whether the climate in use is dated (DatedClimate): a run's days lie within its data.
bool ClimateWithYears();
// Whether the climate record in use is dated (ClimateLinkedToYear, the same answer as ClimateWithYears): a
// run's dates are then typed and shown with their year.
bool DatedClimateRecord();

// The days a run's simulation may cover around its growing period Crop: on a dated climate the days of
// the climate; on a climate without years the year of the crop's first day, and when the crop crosses the
// end of that year, on for its cycle into the next (a year and the crop's cycle from that year's first day);
// without a climate file, any day. Crop's end may lie before
// its first day (a period worked out in 1901 that crosses the end of the year).
DayRange RunClimateDays(RunPeriod Crop);
// Whether Sim holds the growing period Crop and lies within RunClimateDays(Crop) (both periods as the
// grids read them, ends after first days).
bool SimulationPeriodFits(const RunPeriod& Sim, const RunPeriod& Crop);

// A simulation period Sim around the growing period Crop when the crop moves by Years (a crop year
// typed): both ends move alike, so that the season keeps the time set before and after the crop, held to
// RunClimateDays of the moved crop and never inside it. Returns the moved growing period in Crop.
RunPeriod SimulationMovedWithCrop(RunPeriod Sim, RunPeriod& Crop, int Years);

// A start or end of a run's simulation chosen as a day and month on a climate without years (no year
// to type): the start in the year of the crop's first day, never after it; the end on the first such date
// that is not before the crop's last day, in the crop's first year or the year it matures (within
// RunClimateDays), else at maturity. A day past the end of the month is the month's last day.
int SimulationStartOnDate(int Day, int Month, RunPeriod Crop);
int SimulationEndOnDate(int Day, int Month, RunPeriod Crop);
// A period as it ends: one worked out in 1901 whose end lies before its first day ends in the next year.
RunPeriod EndAfterStart(RunPeriod Period);
// A period held as a window shows it in its grids: one of 1901 whose end lies before its first day ends in
// the next year.
RunPeriod PeriodAsShown(RunPeriod Period);
// The growing periods of the first NrRuns runs held, as the window shows them.
std::vector<RunPeriod> ShownGrowingPeriods(const std::vector<RunPeriod>& Growing, int NrRuns);
// A date chosen in day and month lists: a day past the end of its month (31 November) is the month's
// last day, not a day of the next month.
int DateWithinMonth(int Day, int Month, int Year);
// Last day of a growing period that starts on Day1; Ok false when the temperature data do not hold the
// degree-days of the cycle (LastDay is then left as it was).
void ComputeCropEndDay(const CropFileHeader& Crop, int Day1, bool& Ok, int& LastDay);

// One simulation period per growing period.
std::vector<RunPeriod> ComputeSimulationPeriods(const std::vector<RunPeriod>& Growing,
                                                const SimulationChoices& Choices, int ProjectType);

// Why the runs of a composed project cannot be written in this order: a period that ends before it
// starts, or a simulation period that does not start after the one of the run before. The text names the
// runs in the current language; empty when the order is sound. Run i (from 0) may share the season of
// the run before when SharesSeason[i] is set: a study of sowing dates or treatments in one year, as
// written. The advice is what parts the runs: linking them, or, where their growing periods overlap or run i
// lies on another climate than the run before (OtherClimateThanRunBefore[i]), an earlier season of the run
// before; the two climates are named by their files where ClimateNames gives them (run i at index i).
std::string RunOrderProblem(const std::vector<ComposedRunPeriods>& Runs,
                            const std::vector<bool>& SharesSeason = {},
                            const std::vector<bool>& OtherClimateThanRunBefore = {},
                            const std::vector<std::string>& ClimateNames = {});

// ---- Each run on its own climate ----
// A project's runs may name climates of their own (a typical year beside a station's years, two stations
// in turn): each run's days are read, held and worked out on the climate it names, never on another run's.

// The climate of the shared state.
RunClimate ClimateInUse();
// Whether a run's climate is dated (DatedClimateData): dated series, of a climate file or chosen without one,
// whose days bound a run's.
bool DatedClimate(const RunClimate& Climate);
// Whether a run's growing period lies within the days of its climate: any period does on a climate without
// years or without a climate file.
bool WithinDatedClimate(const RunDayNumbers& Run, const RunClimate& Climate);
bool WithinDatedClimate(const RunPeriod& Crop, const RunClimate& Climate);
// Whether two climate file names (full, as a project's entries and the shared state give them) are one.
bool SameClimateFile(const std::string& A, const std::string& B);
// For as long as it lives, the shared state holds the climate file ClimateFileFull ("(None)": none) with
// its series and period, loaded as a project run loads them; the whole state is given back after. The
// climate in use asked again changes nothing. A climate that cannot be read raises rt::InOutError naming
// the file, the state given back.
class OnRunClimate {
public:
    explicit OnRunClimate(const std::string& ClimateFileFull);
    ~OnRunClimate();
    OnRunClimate(const OnRunClimate&) = delete;
    OnRunClimate& operator=(const OnRunClimate&) = delete;

private:
    std::optional<SharedStateSnapshot> kept_;
};
// The climate a run names, the shared state left as it was.
RunClimate ClimateOfRun(const std::string& ClimateFileFull);
// The days of RunClimateDays on a run's own climate.
DayRange RunClimateDays(RunPeriod Crop, const RunClimate& Climate);

// Where a run after the one before starts by the choice for the next runs: after the run before's
// simulation period ends, at the latest on its own first day of growth.
int StartAfter(const RunPeriod& Before, const RunPeriod& Growing, const SimulationChoices& Choices);
// The simulation period of a run added after the runs held, on the climate Climate, as the runs held were
// simulated when they all were alike (the same days before sowing and after harvest, or the same dates);
// nullopt otherwise.
std::optional<RunPeriod> PatternOfHeldRuns(const std::vector<HeldRun>& Held, const RunPeriod& Growing,
                                           const RunClimate& Climate);
// Each run held keeps the simulation period it was written with around its growing period (a month before
// sowing, a fallow after harvest), within the days of its own climate. A start before sowing or an end after
// maturity that still holds the growing period keeps its date (a run simulated over its whole year stays on
// it when its sowing moves within the year); a crop moved into another year (a crop year typed) takes it into
// that year, on the same day and month.
void KeepOwnSimulationPeriods(const std::vector<HeldRun>& Held, const std::vector<RunPeriod>& Growing,
                              std::vector<RunPeriod>& Sim);
// What the user is told of the runs the choice Next for the next runs did not start, in the current language:
// each run and its climate file, why, and the start it has instead; empty when there are none.
std::string NextStartNotTakenText(const std::vector<NextStartNotTaken>& Runs, NextRunStart Next);
// The simulation periods Sim that the choices give every run, brought back to the runs the choices were
// made on: a choice applies to the runs it was made on and to the runs linked to them (each starting the
// day after the run before ends); every other run held keeps its own. The choice for the next runs starts
// every run with its growing period, or on a date after the run before and after every earlier run on its own
// climate, whatever their climates, and links the runs on one climate; a run it cannot start so keeps its
// start (or its link, or its sowing when added), and is given in *NotTaken. Runs added after the held ones
// follow them on AddedOn.
void ScopeSimulationChoices(const std::vector<HeldRun>& Held, const std::vector<RunPeriod>& Growing,
                            const SimulationChoices& Choices, const ChoicesMade& Made,
                            const RunClimate& AddedOn, std::vector<RunPeriod>& Sim,
                            std::vector<NextStartNotTaken>* NotTaken = nullptr);

// One crop, calendar and onset laid over every run of a project under revision in successive years, as the
// composer lays them, on the climate in use: a single run, the runs asked (Settings.NrRuns), or a stand
// without restart over the years left of its lifetime. Asked: the runs the settings ask for. A season its
// crop cannot grow ends the runs, its reason in *Problem.
std::vector<RunPeriod> ComposedGrowingPeriods(GrowingSettings Settings, int& Asked,
                                              std::string* Problem = nullptr);

// A run held of a project whose runs differ, as its growing period is worked out again: its crop's header
// (none when the file cannot be read), its calendar, and whether its days are those its crop and calendar
// give on its climate (else they were written apart from them, and keep their length).
struct OwnRun {
    HeldRun Held;
    std::optional<CropFileHeader> Crop;
    std::string CalendarFileFull = NoFileName;
    bool Derived = false;
    // It moves with run 1's year: it lay on run 1's climate, or run 1 and it lay on dated climates (a
    // rotation of stations); a run of a typical year beside a station's run 1 stays in its year.
    bool MovesWithRun1 = true;
    // It was written in the season of the run before, on the same climate, their growing periods overlapping
    // (a study of sowing dates or treatments in one year): placed anew, it stays in the season of the run
    // before.
    bool SharesSeasonOfRunBefore = false;
    // It is worked out on another climate than the one it was written on (a climate chosen for every run).
    bool OnNewClimate = false;
};
// What changes the growing periods of runs of their own.
struct OwnRunsChange {
    int Run1Sowing = 0;                          // the onset of run 1 shown
    int NrRuns = 1;                              // asked
    std::optional<CropFileHeader> Crop;          // a crop chosen for every run
    std::optional<std::string> CalendarFileFull; // a calendar chosen for every run ("(None)": none)
    // Runs added after the runs held: the crop, calendar, onset and lifetime the window shows (Year and
    // YearNrFirstRun are set here), on the climate AddedOn; StandGoesOn when the last run's stand is the crop
    // chosen, so that it goes on in its next years.
    GrowingSettings Added;
    bool StandGoesOn = false;
    RunClimate AddedOn;
};
// Each run held worked out from its own crop (or the one chosen), its own calendar (or the one chosen) and
// its own sowing day, run 1 from Run1Sowing, each on its own climate: the runs that move with run 1 move by
// the years it moved (on a dated climate, whichever station), so that a rotation stays whole and in its
// order; a run on another climate that does not move keeps its days until a crop or calendar is chosen, then
// its sowing day. On run 1's dated climate every run is placed by one rule: a run that lies on it keeps its
// days; a run that does not (or that a run placed anew before it would overlap) is placed where the climate
// holds its season, after the run before (in its season where it shared it). A typical year chosen for runs
// written on other climates holds each where it lies, but places one that would lie before the run before
// after it, as a station does; a crop year typed on a typical year moves the runs that move with run 1 by as
// many years, as on a station. Runs
// added follow the last one. The runs end at the first run the climate holds no season for; when that run was
// moved on a climate other than run 1's, *Problem says so, naming the run and its climate file. The climate
// in use is run 1's. A run whose season its crop cannot grow ends them as well, its reason in *Problem.
// Runs cut without a problem name the first run left out in *Cut.
std::vector<RunPeriod> OwnGrowingPeriods(const std::vector<OwnRun>& Runs, const OwnRunsChange& Change,
                                         std::string* Problem = nullptr,
                                         std::optional<RunNotHeld>* Cut = nullptr);

// The climate the runs of a project are composed on: the series of the current climate file, or for each
// missing series the text and the any-date record the program runs with, and the combined record.
void LoadProjectClimate();

// ---- The runs of a project under revision as the exchange window opens them ----
// What the window reads of the runs held before any change: the values its period grids are drawn from and
// its choices are worked on.

StandLifetime LifetimeOfRuns(const std::vector<RunDayNumbers>& Runs);

// What the runs held say of themselves: each run's crop header (none when its file cannot be read), whether
// its days are those its crop and calendar give on its climate, and whether the runs differ from one crop,
// calendar and onset laid over successive years: other crops or calendars than run 1's, climates of their
// own (OnOwnClimates), or days other than Composed gives (Composed(Asked) lays the window's crop over the
// runs; a crop or calendar it cannot read, rt::InOutError, is no difference). Fewer than two runs, or fewer
// files than days, differ in nothing.
struct RunsAtOpening {
    std::vector<std::optional<CropFileHeader>> Crops;
    std::vector<bool> Derived;
    bool Differ = false;
};
RunsAtOpening ReadRunsAtOpening(const std::vector<HeldRunFiles>& Files,
                                const std::vector<RunDayNumbers>& Days, bool OnOwnClimates, bool Forage,
                                const std::function<std::vector<RunPeriod>(int& Asked)>& Composed);

// ---- The runs a project window holds ----
// The composer and the exchange window ask these for the year of run 1's onset and for the checks on the
// runs they hold, so that no window keeps a year rule of its own.

// The year the onset window of the calendar CalendarFileFull ("(None)": a fixed onset) is placed in to give
// a crop that starts on DayNr in its year of cultivation YearNr: the window's own year by its first day
// (the year before for a window from December whose onset lies in January, never before 1901), else the
// year of DayNr. A calendar that cannot be read counts as a fixed onset here: working the period out says
// why.
int OnsetWindowYearOfRun(int DayNr, const std::string& CalendarFileFull, int YearNr = 1);
// The years OnsetWindowYearOfRun places that window after the window's own year on the dated climate in use,
// which cannot search a window that starts before its first day: 1 for such a window, else 0.
int OnsetWindowYearsPushedByClimate(int DayNr, const std::string& CalendarFileFull, int YearNr = 1);
// The year run 1's onset window is first placed in on the climate in use: for a generated onset the first
// year whose window starts within the climate, whatever day it finds; else the year of the first day
// and month Day and Month the climate holds. 1901 on a climate without years or without a climate.
int FirstOnsetWindowYearOnClimate(int Day, int Month, const std::string& CalendarFileFull, int YearNr = 1);
// The first day of run 1's crop for an onset shown on Day and Month, on the climate in use: that date in
// the first year of the climate (1901 on a climate without years) that holds it and, for a generated
// onset, whose window starts within the climate; in 1901 without a climate (dated series without a
// climate file date it as a climate does).
int FirstOnsetDayOnClimate(int Day, int Month, const std::string& CalendarFileFull, int YearNr = 1);

// RunOrderProblem of the runs a window is about to save (Runs), held runs at the start of it
// (AtOpening, as the project was written) sharing a season as they did then; Climates names each run's
// climate file (a run without one: the last name given). Runs that start on what the run before leaves
// (StartOnRunBefore: KEEP, or the runs linked) share no season: such a run that starts before the run before
// ends is refused, naming both runs and the choice that parts them.
std::string HeldRunsOrderProblem(const std::vector<RunDayNumbers>& Runs,
                                 const std::vector<RunDayNumbers>& AtOpening,
                                 const std::vector<std::string>& Climates, bool StartOnRunBefore = false);
