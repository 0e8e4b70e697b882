#pragma once
// The mid-run update of conditions without its window: the state of the last simulated day handed to the
// update window and the revised state handed back, through one text file of the SIMUL folder,
// "ExchangeData.SIM".
//
// The run writes the run-state layout at every stop of the day loop (WriteExchangeFile). The update window
// reads it (ReadRunState) and, when the user revised something, rewrites the file in the update layout
// (WriteUpdatedConditions). The next click reads that back (ReadUpdatedConditions) and the day loop applies
// it before the first new day (ApplyUpdatedConditions).
//
// A revision is an explicit change of the run's state between two days: the water it adds to or takes from
// the profile is counted (rep_ExchangeRevision::WaterAdded), so that the water of the profile at the start
// of the next day is the water at the end of the stop day plus that amount, and the balances of the days
// that follow close as before. The salt of a revised compartment stays where it was (only its water
// changes), so the salt balance is untouched.
//
// Window-less: a missing or malformed exchange file raises ExchangeFileError naming the file, the line and
// what is wrong, before anything of the run's state has changed.
#include <string>
#include <vector>

#include "engine/Cuttings.h"
#include "runtime/InOutError.h"

inline constexpr const char* ExchangeFileName = "ExchangeData.SIM";
// SimulPath + "ExchangeData.SIM".
std::string ExchangeFilePath();

// The exchange file could not be read or does not hold what it must; the run's state stays as it was.
class ExchangeFileError : public rt::InOutError {
public:
    using rt::InOutError::InOutError;
};

// ---- Run-state layout -----------------------------------------------------------------------------------

// What the run hands over for its stop day. Canopy covers are fractions, biomass in ton/ha, HI in %.
struct rep_DayExchange {
    int DayNr = 0;
    int RunNr = 1;
    bool NoMoreCrop = false;      // the canopy has died: the maximum possible cover is written as -900 %
    double CanopyCover = -9.0;    // -9 outside the crop cycle
    double PotentialCC = -9.0;    // canopy cover without water stress at that date; -9 outside the cycle
    double Biomass = -9.0;        // season sum of biomass; -9 outside the crop cycle
    double PotentialBiomass = -9; // season sum of biomass without stresses; -9 outside the crop cycle
    double HarvestIndex = 0.0;    // % of the day
};

// Writes the run-state layout for the stop day. Line 2 carries -9 twice when the day lies before the crop's
// first day or on or after its last day; the harvest index is 0 outside [first day, last day) and when it
// is not positive.
void WriteExchangeFile(const rep_DayExchange& day);

// One compartment line of the run-state layout (vol % and m).
struct rep_ExchangeCompartment {
    double WaterContent = 0.0, PWP = 0.0, FC = 0.0, SAT = 0.0, MiddleDepth = 0.0;
};

// The run-state layout as the update window reads it. Covers in %, biomass in ton/ha, HI in %.
struct rep_RunStateExchange {
    int Day = 0, Month = 0, Year = 0, RunNr = 1;
    std::string Project; // the rest of line 1, blanks included
    double SimulatedCC = -9.0, PotentialCC = -9.0;
    double SimulatedB = -9.0, PotentialB = -9.0, HarvestIndex = 0.0;
    std::vector<rep_ExchangeCompartment> Compartments;
};

// Reads the run-state layout. Raises ExchangeFileError for a missing file, a file holding the update layout
// or a line that does not hold its numbers.
rep_RunStateExchange ReadRunState();

// ---- Update layout --------------------------------------------------------------------------------------

// The revised state (covers in %, biomass in ton/ha, water contents in vol %), each with its flag: only a
// flagged value is taken into the run.
struct rep_UpdatedConditions {
    double CC = 0.0;
    bool CCUpdated = false;
    double B = 0.0;
    bool BUpdated = false;
    std::vector<double> WaterContent;     // one per compartment, top-down
    std::vector<bool> CompartmentUpdated; // same length
    bool AnythingUpdated() const;
};

// Rewrites the exchange file in the update layout.
void WriteUpdatedConditions(const rep_UpdatedConditions& update);

// Reads the update layout for the NrCompartments compartments of the run and checks it whole: every line
// holds a value and a flag 0 or 1, a flagged canopy cover lies within 0..100 %, a flagged biomass within
// 0..1000 ton/ha and a flagged water content within 0..the saturation of the compartment's horizon.
// Raises ExchangeFileError naming the file and the line otherwise; nothing is changed.
rep_UpdatedConditions ReadUpdatedConditions(int NrCompartments);

// What a revision changed.
struct rep_ExchangeRevision {
    bool CanopyRevised = false;
    bool BiomassRevised = false;
    int CompartmentsRevised = 0;
    double WaterAdded = 0.0; // mm the revision added to the profile (negative: taken from it)
};

// Takes the flagged values of the update into the shared state: `CanopyCover`, the season's biomass sum of
// `SeasonTotals` and the water content of the compartments. A revised canopy restarts the canopy
// development from the revised cover (`CanopyCoverPrev`, `Crop.CCxAdjusted`, `CanopyCoverMaxReached`); a
// canopy revised to 0 from a living canopy ends the crop (NoMoreCrop), and a dead crop keeps no canopy.
// A revised biomass changes the biomass grown since the last of the run's `cuts` (never below what was
// cut) and the season's yield with it, at the harvest index the yield of that growth had.
// Values that were not revised are left exactly as they are.
rep_ExchangeRevision ApplyUpdatedConditions(const rep_UpdatedConditions& update, bool& NoMoreCrop,
                                            const rep_CuttingCounters& cuts);
