#pragma once
// The budget's tests drive the season runner day by day: the default soil and crop (or a fixture set up by
// the test), and the day's ETo, rain, irrigation and groundwater given per day instead of read from files,
// with a record of every day's balance errors, fluxes and canopy. There is one day loop in the program; the
// harness only imposes the day's water on it.
#include "core/Global.h"
#include "engine/DailyBudget.h"
#include "engine/SeasonRunner.h"

#include <functional>
#include <memory>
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
    double saltIn = 0, saltOut = 0, saltUp = 0;      // ton/ha, as the salt file writes them
    double profileSaltStart = 0, profileSaltEnd = 0; // ton/ha in the compartments
    double surfaceWater = 0.0;
    double canopy = 0.0;
    double canopyPrev = 0.0;
    double rootingDepth = 0.0;
    bool inCropPeriod = false;
    rep_CanopyRunState state;
    rep_SeasonTotals totals; // after the day
};

class DayHarness : public RunObserver {
public:
    // Shared state from the shipped default settings, the default soil (12 compartments of 0.10 m) and the
    // default crop, sown on firstCropDay; written into SimulPath, which the caller has set.
    static void LoadDefaults(int firstCropDay);

    // Starts a run on firstSimDay with the crop, soil and irrigation mode in the shared state and no climate,
    // irrigation or groundwater file: the day's water comes from Step.
    explicit DayHarness(int firstSimDay);
    ~DayHarness() override;

    // Runs one day (the next) with the given input and records it.
    const DayRecord& Step(const DayInput& input);
    // Runs `days` days, the input of each from `input(i)` (i from 0).
    void RunDays(int days, const std::function<DayInput(int)>& input);

    const std::vector<DayRecord>& Days() const { return days_; }
    int CurrentDayNr() const { return runner_->CurrentDayNr(); }
    const SeasonRunner& Runner() const { return *runner_; }

    // The runner's calls (the harness observes its own runner).
    void DayInputsGathered(SeasonRunner& runner) override;
    void DayDone(const SeasonRunner& runner, const rep_DayDone& day) override;

private:
    std::unique_ptr<SeasonRunner> runner_;
    DayInput input_;
    int irrigationMode_ = 0;
    std::vector<DayRecord> days_;
};

} // namespace enginetest
