#pragma once
// The periods of the runs of a project under revision, as the exchange and period window holds them, without
// the window: the runs as they were opened, each on its own climate, their growing and simulation periods
// worked out again from what the window shows, and what leaving with them saves or refuses. The window shows
// these values and hands its controls' values in (RunPeriods::Shown); it keeps none of the rules.
//
// Like the run calendar it works on the climate of the shared state: the one in use is run 1's. Its header
// gives the windows the run calendar's values, not its rules: they reach those through its static members.
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "project_files/ProjectWorkFiles.h"
#include "project_files/ProjectWriter.h"
#include "project_files/RunPeriodTypes.h"

#include <optional>
#include <string>
#include <vector>

class RunPeriods {
public:
    // What the window shows, which the periods are worked out from.
    struct Shown {
        bool SingleRun = false;
        int NrRuns = 1;
        int FirstCropDay = 0;             // run 1's onset
        int OnsetDay = 1, OnsetMonth = 1; // the onset typed
        int TypedYear = 2000;             // the year typed for run 1's crop (none typed: 2000)
        CropFileHeader Crop;              // chosen for every run
        std::string CropFile = NoFileName, CropFileFull = NoFileName;
        std::string CalendarFile = NoFileName, CalendarFileFull = NoFileName;
        int YearNrFirstRun = 1, Lifetime = 1;
        bool RestartLifetime = false;
        // KEEP chosen for the initial conditions: each run after run 1 starts on what the run before leaves.
        bool KeepsSoilWater = false;
        // The calendar file shown for every run ("(None)": none).
        std::string CalendarShownFull() const;
        int ProjectType() const {
            return SingleRun || NrRuns == 1 ? ProjectTypeSingleRun : ProjectTypeSuccessiveYears;
        }
    };
    // The files the window opened with (full names; "(None)": none).
    struct Opened {
        std::string ClimateFileFull = NoFileName, CalendarFileFull = NoFileName, CropFileFull = NoFileName;
    };

    // ---- Opening ----
    // The climate each run is worked out on, read once each (run r at index r - 1): the climate the run
    // names, or ShownClimateFull for a run without one. A climate that cannot be read keeps its run's days
    // (loading the run says why): it stands as the climate in use under its own name.
    static std::vector<RunClimate> ClimatesOfRuns(const std::vector<HeldRunFiles>& Files,
                                                  const std::string& ShownClimateFull);
    // The climates of the runs, the climate of the run the project window shows, and whether the climate in
    // use was changed to run 1's for the window (the shown run's is then given back on leaving).
    void TakeClimates(std::vector<RunClimate> Climates, RunClimate ShownRunClimate);
    void SetOnRun1Climate(bool On) { onRun1Climate_ = On; }
    bool OnRun1Climate() const { return onRun1Climate_; }
    // The runs as the window opens them, with their files (a single run: none) and the files it opened with;
    // every choice and count of the last window forgotten.
    void Open(const std::vector<RunDayNumbers>& Runs, std::vector<HeldRunFiles> Files, const Opened& At);
    // Whether the runs differ from one crop, calendar and onset laid over successive years (a rotation, a
    // sowing-date study), read with the window's crop and onset.
    void FindWhetherRunsDiffer(const Shown& S);

    // ---- Files chosen for every run ----
    // A crop, calendar or climate chosen in the window goes into every run, the one it shows included: a
    // choice of the file the shown run names changes the runs that name another (a rotation's winter crop
    // chosen with its run shown), and changes nothing where every run names it.
    void NoteCropChosen() { cropChosen_ = true; }
    void NoteCalendarChosen() { calendarChosen_ = true; }
    void NoteClimateChosen(bool Chosen = true) { climateChosen_ = Chosen; }
    bool ClimateChosen() const { return climateChosen_; }
    bool CropExchanged(const Shown& S) const;
    bool CalendarExchanged(const Shown& S) const;
    // Whether a run held names another climate than ClimateFull (full name; "(None)": none).
    bool AnyRunOnAnotherClimateThan(const std::string& ClimateFull) const;

    // ---- The runs held ----
    // A climate was chosen for every run: the climate in use is not the one the window opened with, or it
    // was chosen while a run names another.
    bool ClimateExchanged() const;
    // The run was written on another climate than run 1's, and the climate is not exchanged.
    bool OnOtherClimate(size_t Run) const;
    bool RunsOnOwnClimates() const;
    // The run moves with run 1's year (a crop year typed): as it was opened it lay on run 1's climate, or
    // both lay on dated climates (a rotation of stations).
    bool MovesWithRun1(size_t Run) const;
    // Each run held (of the first NrRuns) and the climate it is worked out on.
    std::vector<HeldRun> HeldRuns(int NrRuns) const;
    // Runs added are worked out on the climate they will be written with: the one chosen, else the shown
    // run's.
    RunClimate AddedRunsClimate() const;
    // Each run keeps its own crop, calendar and sowing day while the crop is not exchanged; runs on climates
    // of their own keep them whatever the crop.
    bool OwnRuns(const Shown& S) const;
    // A stand of a forage crop is among the runs of their own.
    bool AnyStandAmongRuns() const;

    // ---- Working the periods out ----
    // The growing periods of every run from what is shown: the runs' own, or the window's crop laid over
    // successive years as the composer lays them. A season the crop cannot grow gives its reason and keeps
    // the periods held; otherwise the periods found are held (as many as the climate holds), and Asked is
    // the number the settings asked for.
    std::string WorkOutGrowingPeriods(const Shown& S, int& Asked);
    // After WorkOutGrowingPeriods: the runs were cut for want of climate, or the stand's lifetime gave
    // another number than the runs shown (NrRunsShown).
    void NoteRunsFound(int Asked, int NrRunsShown);
    // Why no run was found, in the user's words: past the last day a project holds on a typical year, or a
    // climate that does not hold a whole cycle.
    static std::string NoRunText(int TypedYear);
    // The simulation periods of every run by the choices shown: until the crop is exchanged each run keeps
    // its own, which only a choice made on it (Chosen) or on the run it is linked to changes.
    void LaySimulationPeriods(const Shown& S, const SimulationChoices& Choices);
    const std::vector<RunPeriod>& Growing() const { return growing_; }
    const std::vector<RunPeriod>& Sim() const { return sim_; }
    // After LaySimulationPeriods: the runs held that the choice made for the next runs did not start where it
    // asks (they keep their start), and what the user is told of them (empty: the choice reached every run).
    const std::vector<NextStartNotTaken>& NextStartNotTakenRuns() const { return nextNotTaken_; }
    std::string NextStartNotTakenText() const;
    // What the user chose of the simulation periods since the window opened.
    ChoicesMade& Chosen() { return chosen_; }
    // How the next runs started as the window opened, and the day their date control shows.
    NextRunStart NextStartAtOpening() const;
    int NextRunsDayAtOpening() const;
    // Run 1's sowing on a climate just chosen: back on the climate the window opened with, where run 1 was
    // written; else runs of their own stay in their years where the data hold it, and otherwise the first
    // onset of the day and month shown the climate holds.
    int Run1SowingOnNewClimate(const Shown& S) const;
    // Run 1's simulation period back on the climate the window opened with: as it was written (none: the
    // growing period worked out sets it).
    std::optional<RunPeriod> Run1SimulationOnNewClimate() const;
    // The runs on a climate just chosen: back on the climate the window opened with, the project's; one
    // without a climate, as many as a dated climate holds (to be cut by the working out), the runs shown on
    // a climate without years (a number typed before then forgotten); runs of their own stay as many.
    int RunsOnNewClimate(const Shown& S, bool OwnRunsBefore);

    // ---- Dates chosen in day, month and year controls ----
    // The rules of the composer and of the exchange and period window alike. A year is typed where the
    // climate record is dated (DatedClimateRecord: a climate of its own years, or dated series chosen without
    // a climate file).
    // Run 1's start on the date chosen (Year: the year typed, read only where one is typed): within the
    // climate's days and never after run 1's crop Run1Crop; without a year in the year of that crop.
    static int Run1StartOnDate(int Day, int Month, int Year, const RunPeriod& Run1Crop);
    // Run 1's end on the date chosen: not before the crop's end, within the climate's days (without years
    // of the climate in the crop's first year or the year it matures).
    static int Run1EndOnDate(int Day, int Month, int Year, const RunPeriod& Run1Crop);
    // The day the next runs start on, DayNr as chosen: without a year typed, where one crop is laid
    // over the runs, at the latest on run 1's sowing (Run1Sowing), so that it stands before every run's crop;
    // runs of their own (OwnRuns: a rotation) are sown on days of their own, each held to its own sowing.
    static int NextRunsStartOnDate(int DayNr, int Run1Sowing, bool OwnRuns = false);

    // ---- The number of runs ----
    // The number the user typed (0: none since the window opened or a climate was chosen).
    void SetRunsTyped(int Runs) { runsTyped_ = Runs; }
    bool TypedRunsNotTaken(int NrRuns) const;
    // What the question before saving says of the number of runs: empty when it stays as the project has it
    // (RunsOfProject) and no number typed was left out.
    std::string RunCountChange(const Shown& S, int RunsOfProject) const;

    // ---- Leaving ----
    // The periods of every run as they are saved (each as the grids show it).
    std::vector<RunDayNumbers> HeldDayNumbers(const Shown& S) const;
    // Whether the files or the count of runs differ from those the window opened with (RunsOfProject), or
    // the soil water kept was turned (KeepTurned); else the periods held are to be compared with those it
    // opened on.
    bool FilesOrCountChanged(const Shown& S, int RunsOfProject, bool KeepTurned) const;
    // Why the runs cannot be saved in their order (empty: they can). Runs that shared a season as they were
    // opened may go on sharing it, unless KEEP or the link of the runs would start a run on what the run
    // before leaves after it starts.
    std::string OrderProblem(const Shown& S) const;
    // The climate each of Runs runs is written on.
    std::vector<RunClimate> ClimatesToWrite(const Shown& S, size_t Runs) const;
    // Run 1's end on the period page of several runs: its growing period's end, or the date it keeps apart
    // from it (a fallow, a whole year).
    std::string Run1EndText(int NrRuns) const;

    // ---- The rules every project window asks ----
    // The composer, the exchange and period window and the run calendar's grids reach the run calendar's
    // rules here only, so that no window keeps a date, year or climate rule of its own.
    // A period as the grids show it and as it ends (an end before its first day worked out without years
    // lies in the next year).
    static RunPeriod PeriodAsShown(const RunPeriod& Period);
    static RunPeriod EndAfterStart(const RunPeriod& Period);
    static std::vector<RunPeriod> ShownGrowingPeriods(const std::vector<RunPeriod>& Growing, int NrRuns);
    static int YearOf(int DayNr) { return YearOfDayNumber(DayNr); }
    static int MovedByYears(int DayNr, int Years) { return ::MovedByYears(DayNr, Years); }
    // The year a year control shows (none readable: `Unreadable`, 2000 unless said), and the year a date
    // chosen takes: the one typed where the climate record is dated, else 1901, where no year is typed.
    static int YearTyped(const std::string& Text, int Unreadable = 2000);
    static int YearOfDateChosen(const std::string& Text);
    // The climate record and file in use: dated (a year is typed), with years of its own, without.
    static bool DatedRecord();
    static bool ClimateWithYears();
    static bool ClimateWithoutYears();
    static RunClimate ClimateInUse();
    static bool SameClimateFile(const std::string& A, const std::string& B);
    static void LoadProjectClimate();
    static DayRange RunClimateDays(const RunPeriod& Crop);
    static RunPeriod SimulationMovedWithCrop(const RunPeriod& Sim, RunPeriod& Crop, int Years);
    // The composer's runs: one crop laid over successive years, their simulation periods, their order.
    static GrowingPeriods ComposedRuns(const GrowingSettings& Settings);
    static std::vector<RunPeriod> SimulationPeriods(const std::vector<RunPeriod>& Growing,
                                                    const SimulationChoices& Choices, int ProjectType);
    static std::string ComposedOrderProblem(const std::vector<ComposedRunPeriods>& Runs);
    static int FirstOnsetWindowYear(int Day, int Month, const std::string& CalendarFileFull, int YearNr);
    static StandLifetime LifetimeOf(const std::vector<RunDayNumbers>& Runs);

private:
    std::vector<RunPeriod> ComposedGrowingPeriods(const Shown& S, int& Asked, std::string& Problem) const;
    std::vector<RunPeriod> OwnGrowingPeriods(const Shown& S, int& Asked, std::string& Problem,
                                             std::optional<RunNotHeld>* Cut = nullptr) const;
    // Why the runs were cut for want of climate, in the question's words: the first run left out, its crop
    // and season, and the climate's data.
    std::string RunLeftOutText(bool Fr) const;
    // The run was written in the season of the run before, on the same climate: their growing periods
    // overlap.
    bool SharedSeasonAtOpening(size_t Run) const;
    // The climate in use is again the one the window opened with, for every run.
    bool BackOnOpeningClimate() const;

    Opened opened_;
    std::vector<RunDayNumbers> runsAtOpening_;
    std::vector<HeldRunFiles> files_;
    std::vector<RunClimate> runClimates_;
    RunClimate shownClimate_;
    bool onRun1Climate_ = false;
    // Each run's crop header (none when its file cannot be read), and whether its days are those its crop
    // and calendar give on its climate (else they were written apart from them, and keep their length).
    bool runsDiffer_ = false;
    std::vector<std::optional<CropFileHeader>> runCrops_;
    std::vector<bool> runsDerivedAtOpening_;
    // The periods the grids and the calendar page are drawn from and the runs are saved with (a period of
    // 1901 worked out across the end of the year ends before its first day).
    std::vector<RunPeriod> growing_, sim_;
    std::vector<NextStartNotTaken> nextNotTaken_;
    NextRunStart next_ = NextRunStart::Growth;
    ChoicesMade chosen_;
    bool runsCutToClimate_ = false;
    // The first run the climate held no season for as the periods were last worked out, and its crop file.
    std::optional<RunNotHeld> runLeftOut_;
    std::string runLeftOutCrop_;
    int runsAsked_ = 0;
    bool runsCutToLifetime_ = false;
    int runsTyped_ = 0;
    bool cropChosen_ = false, calendarChosen_ = false, climateChosen_ = false;
};
