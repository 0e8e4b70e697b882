#pragma once
// Crop logic of a run that the day loop keeps apart from the daily budget: the multiple cuttings of a
// forage crop (the list of cutting days or the rules that generate cuttings, read one entry ahead from the
// cuttings part of the field management file), the share of the day's production that a perennial forage
// crop remobilises from or stores in its below-ground organs, and the calibration of the soil fertility
// and salinity stresses of a run. Window-less: the cuttings file stays open in this module for the run.
#include <array>

#include "core/CropResponse.h"
#include "core/Global.h"
#include "engine/Biomass.h"
#include "engine/Transpiration.h"

// A cutting rule, or for a list of cutting days the next day of the list.
struct rep_CutRule {
    bool Ended = false;       // no further entry in the file
    int FromDay = 0;          // list: day of the next cutting; rules: first day of the rule in force
    int ToDay = 0;            // rules: last day of the rule in force (day of the crop cycle)
    int IntervalDays = 0;     // criterion 1
    double IntervalGDD = 0.0; // criterion 2, degC-day
    double Threshold = 0.0;   // criteria 3 to 5, ton/ha
    bool operator==(const rep_CutRule&) const = default;
};

// The rule in force and the rule read ahead; reset by the start of a run and kept by ReadNextCuttingRule.
struct CuttingRulesState {
    rep_CutRule CurrentCutRule, NextCutRule;
    bool operator==(const CuttingRulesState&) const = default;
};
extern ModuleState<CuttingRulesState> CuttingRules;
inline constexpr rep_CutRule& CurrentCutRule = CuttingRules.Value.CurrentCutRule;
inline constexpr rep_CutRule& NextCutRule = CuttingRules.Value.NextCutRule;

// Cutting counts of a run, kept by the season runner (reset at the start of every run).
struct rep_CuttingCounters {
    int NrCut = 0;
    int DaysSinceCut = 0;          // days since the last cutting (or the crop's first day)
    double GDDSinceCut = 0.0;      // degC-day since the last cutting
    int LastCutDay = 0;            // day of the crop cycle of the last cutting
    double BiomassAtLastCut = 0.0; // season biomass at the last cutting, ton/ha
    double YieldAtLastCut = 0.0;   // season dry yield at the last cutting, ton/ha
};

// The file that holds the list: "Cuttings.Svn" of the SIMUL folder when the field management has no
// file of its own, else ManagementFileFull.
std::string CuttingsFileInUse();

// Opens the cuttings list of the field management (when multiple cuttings are considered), passes over
// the settings lines and the list header, and reads the first entry. A missing file, or one that ends
// within the lines before the list, raises rt::InOutError naming it.
void OpenCuttingsFile();

// Reads the next cutting day of the list, or moves on to the next generation rule. Listed days that fall
// before the crop's first day (a list anchored on a fixed day) are passed over. With rules the rule in
// force lasts up to the day before the next rule starts, or to the end of the cycle or of the cutting
// window; rules are never in force before the window opens.
void ReadNextCuttingRule();

// Closes the cuttings file (nothing happens when none is open).
void CloseCuttingsFile();

// The cuttings decision of a simulated day DayNr: from the crop's first day on, counts the day in
// DaysSinceCut and DayGDD in GDDSinceCut (a day before the cycle counts nothing and cuts nothing), moves on
// in the list or the rules, and tells whether the crop is cut today by the list or by the time criterion of
// the rule in force (Biomass and DryYield: the season's dry above-ground biomass and dry yield, ton/ha).
// DAPcut receives the day of the crop cycle. Only for a field management with multiple cuttings; the caller
// makes the cutting and resets the counters.
bool CuttingFallsToday(int DayNr, double DayGDD, double Biomass, double DryYield,
                       rep_CuttingCounters& Counters, int& DAPcut);

// The fraction of the day's production that a forage crop moves between its shoots and its below-ground
// organs (run.AssimilateTransferFraction, 0..1), and the transfer flags: remobilisation early in the season
// while stored assimilates are left, storage in the last days of the cycle. DayBin and DayBout are cleared
// (the biomass of the day fills them). RunCCx: the run's maximum canopy cover; CutYesterday: a cutting was
// made on the previous simulated day of the run.
void RemobiliseAssimilates(int DayNr, bool NoMoreCrop, bool CutYesterday, double RunCCx,
                           rep_BiomassRunState& run);

// The calibration of the run's stresses from the crop, on the temperatures of its cycle (Cycle; when not
// given, those of the crop-cycle temperature file, written first when a temperature file is in use): the
// fertility stress as a quadratic of the relative biomass (-9 each without a fertility response), the
// relative biomass reached under the field's fertility stress (1 unless computed), and the salinity
// coefficients (-9 each when soil salinity is not considered).
void CalibrateStressesOfRun(std::array<double, 3>& FertilityStressCoefficients, double& FertilityBiomassRatio,
                            SalinityCalibration& SalinityStressCoefficients,
                            const HeldCycleTemperatures& Cycle = nullptr);

// Relative biomass (fraction) that the fertility fit c0 + c1 RB + c2 RB^2 (stress % of relative biomass %)
// gives for a field stress S (%).
double BiomassRatioOfFertilityStress(const std::array<double, 3>& c, int S);

// The cuttings of a run at its start: counters and rules cleared, the cuttings file opened when the field
// management cuts the crop more than once.
void StartCuttingsOfRun(rep_CuttingCounters& counters);

// The assimilates a forage crop stored in its previous season, when this run is its next year: part of
// them (a fifth in the second year) to be remobilised; else none, and this crop's store starts.
void StartAssimilatesOfRun(rep_BiomassRunState& run);
