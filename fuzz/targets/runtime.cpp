// The files a run reads day by day: the list of cuttings of a forage crop (in a field management file, or
// in the work file of a field management without one), the groundwater table, and the field observations
// that the evaluation pairs with the simulated days and reads back from its data file. Each input is
// offered to every reader, through a period of days as the day loop reads it.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/Management.h"
#include "engine/Cuttings.h"
#include "engine/EvaluationOutputs.h"
#include "engine/GroundwaterOfDay.h"
#include "results/Evaluation.h"
#include "results/ObservationFile.h"
#include "runtime/TextFile.h"
#include "support/FuzzFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

namespace {

constexpr int MaxDays = 400;

struct Period {
    int First, Last;
};

// The start state's season (not linked to a year) and a season of 2000.
std::array<Period, 2> Periods() {
    fuzz::BackToStart();
    const int first2000 = DateToDayNumber(1, 3, 2000);
    return {Period{Simulation.FirstSimDay, std::min(Simulation.LastSimDay, Simulation.FirstSimDay + MaxDays)},
            Period{first2000, first2000 + 200}};
}

// The cuttings of a forage crop over its cycle, with the counters the run keeps.
void CuttingsOfCycle() {
    rep_CuttingCounters counters;
    StartCuttingsOfRun(counters);
    const int cycle = std::clamp(Crop.DaysToMaturity, 1, MaxDays);
    for (int i = 0; i < cycle; ++i) {
        const int day = Crop.FirstCropDay + i;
        int DAPcut = 0;
        if (CuttingFallsToday(day, 12.5, 0.08 * i, 0.05 * i, counters, DAPcut)) {
            counters.NrCut += 1;
            counters.LastCutDay = DAPcut;
            counters.DaysSinceCut = 0;
            counters.GDDSinceCut = 0.0;
            counters.BiomassAtLastCut = 0.08 * i;
            counters.YieldAtLastCut = 0.05 * i;
        }
    }
    CloseCuttingsFile();
}

// The ways of cutting a field management without a file of its own sets for its work file.
struct Cutting {
    bool Generated;
    int Criterion;
    int ListDay1;
    int WindowLength;
};
constexpr Cutting Cuttings[] = {{false, 0, -9, -9}, {false, 0, 1, -9}, {true, 1, -9, -9},
                                {true, 2, -9, 60},  {true, 3, -9, -9}, {true, 5, -9, 90}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::array<Period, 2> periods = Periods();

    // The cuttings list of a field management file, once the file is chosen.
    const std::string man = fuzz::WriteInput("DATA/Fuzz.MAN", data, size);
    const bool chosen = fuzz::LoadRestoring([&] {
        ManagementFile = "Fuzz.MAN";
        ManagementFileFull = man;
        LoadFieldManagement(ManagementFileFull);
    });
    Crop.CropKind = CropKindForage;
    if (chosen && FieldManagement.CuttingsOn) fuzz::LoadKeeping(CuttingsOfCycle);

    // The work file of the cuttings, read with the settings the field management holds in memory.
    fuzz::WriteInput("SIMUL/Cuttings.Svn", data, size);
    for (const Cutting& c : Cuttings) {
        fuzz::BackToStart();
        Crop.CropKind = CropKindForage;
        FieldManagement.CuttingsOn = true;
        FieldManagement.CuttingsGenerated = c.Generated;
        FieldManagement.CuttingCriterion = c.Criterion;
        FieldManagement.CuttingListDay1 = c.ListDay1 == -9 ? -9 : Crop.FirstCropDay;
        FieldManagement.CuttingWindowStart = 10;
        FieldManagement.CuttingWindowLength = c.WindowLength;
        fuzz::LoadKeeping(CuttingsOfCycle);
    }

    // The groundwater table as chosen, then day by day as the run reads it (the file may have changed
    // since it was chosen: the run reads it again).
    const std::string gwt = fuzz::WriteInput("DATA/Fuzz.GWT", data, size);
    for (const Period& p : periods) {
        fuzz::LoadRestoring([&] {
            GroundWaterFile = "Fuzz.GWT";
            GroundWaterFileFull = gwt;
            Simulation.FirstSimDay = p.First;
            Simulation.LastSimDay = p.Last;
            GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
        });
        GroundWaterFile = "Fuzz.GWT";
        GroundWaterFileFull = gwt;
        Simulation.FirstSimDay = p.First;
        Simulation.LastSimDay = p.Last;
        ProgramSettings.GroundwaterConstant = false;
        rep_GwtInterval interval;
        // Reading the observations of a day changes nothing of the shared state when it fails.
        if (!fuzz::LoadKeeping([&] { ReadGroundwaterOfDay(Simulation.FirstSimDay, interval); })) continue;
        fuzz::Load([&] {
            for (int day = p.First; day <= p.Last; ++day) {
                if (day > interval.Day2) ReadGroundwaterOfDay(day, interval);
                InterpolateGroundwater(day, interval, GroundWaterDepth, GroundWaterEC);
                bool inCompartments = false;
                GroundwaterWithinCompartments(SoilCompartments, inCompartments, GroundWaterDepth / 100.0);
                if (inCompartments) SaturateBelowWaterTable();
            }
        });
    }

    // Field observations: the windows that show them read their rows; a run pairs them with its days and
    // the evaluation reads the pairs back from the run's data file.
    const std::string obs = fuzz::WriteInput("OBS/Fuzz.OBS", data, size);
    for (const Period& p : periods) {
        fuzz::BackToStart();
        ObservationsFile = "Fuzz.OBS";
        ObservationsFileFull = obs;
        Simulation.FirstSimDay = p.First;
        Simulation.LastSimDay = p.Last;
        fuzz::ReadOnly([] {
            ObservationRows rows(MaxObservationRows);
            int day1 = 0;
            LoadObservationRows(rows, day1);
        });
        rt::TextWriter evalData, evalInfo;
        const bool ran = fuzz::Load([&] {
            OpenEvaluationFiles(1, evalData, evalInfo);
            for (int day = p.First; day <= p.Last; ++day)
                WriteEvaluationDataLine(day, day - p.First + 1, 1, evalData);
            CloseEvaluationFiles(evalData, evalInfo);
        });
        evalData.Close();
        evalInfo.Close();
        if (!ran) continue;
        // What the run wrote, the evaluation reads.
        for (int kind : {EvalCanopyCover, EvalBiomass, EvalSoilWater})
            if (!fuzz::Load([&] { ComputeEvaluationStatistics(kind, p.First, p.Last, ""); })) {
                std::fprintf(stderr, "fuzz: the evaluation cannot read the data file the run wrote\n");
                std::abort();
            }
    }
    return 0;
}
