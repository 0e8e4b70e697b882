#pragma once
// A headless day loop for the budget's tests: the default soil and crop (or a fixture set up by the test),
// the day's ETo, rain, irrigation and groundwater given per day, and RunDailyBudget day after day, with a
// record of every day's balance errors, fluxes and canopy.
#include "core/Global.h"
#include "engine/DailyBudget.h"

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

// Weather and water of one day.
struct DayInput {
    double ETo = 4.0;        // mm
    double rain = 0.0;       // mm
    double irrigation = 0.0; // mm
    int groundwaterCm = -9;  // depth of the water table (cm); negative: none
    double groundwaterEC = 0.0;
    int irriTimeValue = -999; // generation rule of the day (-999: none)
    int irriDepthValue = 0;
};

// What one simulated day left.
struct DayRecord {
    int dayNr = 0;
    int canopyDay = 0;
    double waterError = 0.0; // mm
    double saltError = 0.0;  // ton/ha
    double rain = 0, irrigation = 0, infiltration = 0, runoff = 0, drainage = 0, capillaryRise = 0;
    double Ex = 0, E = 0, Trx = 0, Tr = 0, TrW = 0;
    double saltIn = 0, saltOut = 0, saltUp = 0; // ton/ha
    double surfaceWater = 0.0;
    double canopy = 0.0;
    double canopyPrev = 0.0;
    double rootingDepth = 0.0;
    bool inCropPeriod = false;
    rep_CanopyRunState state;
    rep_SeasonTotals totals; // after the day
};

class DayHarness {
public:
    // Shared state from the shipped default settings, the default soil (12 compartments of 0.10 m) and the
    // default crop, sown on firstCropDay; written into SimulPath, which the caller has set.
    static void LoadDefaults(int firstCropDay);

    // Starts a run on firstSimDay with the crop and soil in the shared state: canopy and root values of the
    // run, evaporation state, season totals.
    explicit DayHarness(int firstSimDay);

    // Runs one day (the next) with the given input and records it.
    const DayRecord& Step(const DayInput& input);
    // Runs `days` days, the input of each from `input(i)` (i from 0).
    void Run(int days, const std::function<DayInput(int)>& input);

    const std::vector<DayRecord>& Days() const { return days_; }
    rep_BudgetDay& Run() { return run_; }
    rep_CanopyRunState& Canopy() { return canopy_; }
    int CurrentDayNr() const { return dayNr_; }

private:
    int dayNr_;
    rep_BudgetDay run_;
    rep_CanopyRunState canopy_;
    double rootingDepthPrev_ = -9.0;
    double sumGDDPrev_ = 0.0;
    double CCxTotal_ = 0.0;
    std::vector<DayRecord> days_;
};

} // namespace enginetest
