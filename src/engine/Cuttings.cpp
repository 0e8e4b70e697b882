#include "engine/Cuttings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CropResponse.h"
#include "core/CuttingsTable.h"
#include "core/DayNumbers.h"
#include "core/TableLines.h"
#include "core/TrialSeasonBiomass.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

ModuleState<CuttingRulesState> CuttingRules;

namespace {

// Where the run is in its cuttings file: model state, so that a reset closes the file.
struct CuttingsReading {
    rt::TextReader List;
    bool FirstRuleRead = false; // the next read of generation rules is the first one of the file
    int LastDay = 0;            // the day (or first day) of the entry read last, as the file gives it
    bool operator==(const CuttingsReading&) const = default;
};
ModuleState<CuttingsReading> reading;
constexpr rt::TextReader& CuttingsList = reading.Value.List;
constexpr bool& FirstRuleRead = reading.Value.FirstRuleRead;
constexpr int& LastDay = reading.Value.LastDay;

// The next line that holds something, or false at the end of the list. Blank lines, between the entries or
// after the last, are not entries.
bool NextEntryLine(std::string& line, int& lineNr) {
    std::string_view text;
    if (!ReadTableRow(CuttingsList, text, lineNr)) return false;
    line = text;
    return true;
}

// A rule's first day and the value of the time criterion, read as the choice of the file read it; false at
// the end of the list.
bool ReadRule(rep_CutRule& rule) {
    std::string line;
    int lineNr = 0;
    if (!NextEntryLine(line, lineNr)) return false;
    const int criterion = FieldManagement.CuttingCriterion;
    const CuttingRuleLine read =
        ReadCuttingRuleLine(line, criterion, LastDay, CuttingsList.FileName(), lineNr);
    LastDay = read.FromDay;
    rule.FromDay = read.FromDay;
    if (criterion == 1)
        rule.IntervalDays = static_cast<int>(read.Value);
    else if (criterion == 2)
        rule.IntervalGDD = read.Value;
    else if (criterion >= 3 && criterion <= 5)
        rule.Threshold = read.Value;
    return true;
}

bool WindowLimited() {
    return FieldManagement.CuttingWindowLength != -9;
}

int WindowLastDay() {
    return FieldManagement.CuttingWindowStart + FieldManagement.CuttingWindowLength - 1;
}

void ReadNextScheduledCutting() {
    const int day1 = FieldManagement.CuttingListDay1;
    while (true) {
        std::string line;
        int lineNr = 0;
        if (!NextEntryLine(line, lineNr)) {
            CurrentCutRule.Ended = true;
            return;
        }
        LastDay = ReadCuttingDayLine(line, LastDay, CuttingsList.FileName(), lineNr);
        CurrentCutRule.FromDay = LastDay;
        CurrentCutRule.Ended = false;
        // A list anchored on a fixed day passes over the days before the crop's first day.
        if (day1 == -9 || day1 + CurrentCutRule.FromDay - 1 >= Crop.FirstCropDay) return;
    }
}

void ReadNextGenerationRule() {
    if (FirstRuleRead) {
        FirstRuleRead = false;
        if (!ReadRule(CurrentCutRule)) {
            // No rule at all: nothing is ever cut.
            CurrentCutRule.ToDay = 0;
            CurrentCutRule.FromDay = 1;
            CurrentCutRule.Ended = true;
            return;
        }
        CurrentCutRule.FromDay = std::max(CurrentCutRule.FromDay, FieldManagement.CuttingWindowStart);
    } else {
        CurrentCutRule.FromDay = NextCutRule.FromDay;
        CurrentCutRule.IntervalDays = NextCutRule.IntervalDays;
        CurrentCutRule.IntervalGDD = NextCutRule.IntervalGDD;
        CurrentCutRule.Threshold = NextCutRule.Threshold;
    }
    while (true) {
        if (!ReadRule(NextCutRule)) {
            CurrentCutRule.ToDay = Crop.DaysToMaturity;
            if (WindowLimited()) CurrentCutRule.ToDay = std::min(CurrentCutRule.ToDay, WindowLastDay());
            CurrentCutRule.Ended = true;
            return;
        }
        NextCutRule.FromDay = std::max(NextCutRule.FromDay, FieldManagement.CuttingWindowStart);
        if (NextCutRule.FromDay > CurrentCutRule.FromDay) {
            CurrentCutRule.ToDay = NextCutRule.FromDay - 1;
            CurrentCutRule.Ended = false;
            if (WindowLimited() && WindowLastDay() < CurrentCutRule.ToDay) {
                CurrentCutRule.ToDay = WindowLastDay();
                CurrentCutRule.Ended = true;
            }
            return;
        }
        // A rule that starts on the same day (or earlier) takes the place of the one in force.
        CurrentCutRule.FromDay = NextCutRule.FromDay;
        CurrentCutRule.IntervalDays = NextCutRule.IntervalDays;
        CurrentCutRule.IntervalGDD = NextCutRule.IntervalGDD;
        CurrentCutRule.Threshold = NextCutRule.Threshold;
    }
}

} // namespace

std::string CuttingsFileInUse() {
    return NamesNoFile(ManagementFile) ? SimulPath + "Cuttings.Svn" : ManagementFileFull;
}

void OpenCuttingsFile() {
    CuttingsList.Close();
    CuttingsList.Open(CuttingsFileInUse());
    CuttingsList.SkipLines(2); // description and version
    if (!NamesNoFile(ManagementFile))
        CuttingsList.SkipLines(10); // the practices before the cuttings settings
    CuttingsList.SkipLines(9);      // cuttings settings
    PassCuttingsListHead(CuttingsList);
    FirstRuleRead = true;
    LastDay = 0;
    ReadNextCuttingRule();
}

void ReadNextCuttingRule() {
    if (!CuttingsList.IsOpen()) {
        CurrentCutRule.Ended = true;
        return;
    }
    if (FieldManagement.CuttingsGenerated)
        ReadNextGenerationRule();
    else
        ReadNextScheduledCutting();
}

void CloseCuttingsFile() {
    CuttingsList.Close();
    FirstRuleRead = false;
    LastDay = 0;
}

bool CuttingFallsToday(int DayNr, double DayGDD, double Biomass, double DryYield,
                       rep_CuttingCounters& Counters, int& DAPcut) {
    bool cut = false;
    DAPcut = DayNr - Crop.FirstCropDay + 1;
    // A run may start before the crop's cycle: there is nothing to cut then, and the interval to the first
    // cutting runs from the cycle's first day, not from the run's.
    if (DAPcut < 1) return false;
    Counters.DaysSinceCut += 1;
    Counters.GDDSinceCut += DayGDD;
    if (!FieldManagement.CuttingsGenerated) {
        const int listDay =
            FieldManagement.CuttingListDay1 == -9 ? DAPcut : DayNr - FieldManagement.CuttingListDay1 + 1;
        if (listDay >= CurrentCutRule.FromDay && !CurrentCutRule.Ended) {
            cut = true;
            ReadNextCuttingRule();
        }
        return cut;
    }
    if (DAPcut > CurrentCutRule.ToDay && !CurrentCutRule.Ended) ReadNextCuttingRule();
    if (DAPcut < CurrentCutRule.FromDay || DAPcut > CurrentCutRule.ToDay) return false;
    switch (FieldManagement.CuttingCriterion) {
    case 1:
        return Counters.DaysSinceCut >= CurrentCutRule.IntervalDays;
    case 2:
        return Counters.GDDSinceCut >= CurrentCutRule.IntervalGDD;
    case 3:
        return Biomass - Counters.BiomassAtLastCut >= CurrentCutRule.Threshold;
    case 4:
        return DryYield - Counters.YieldAtLastCut >= CurrentCutRule.Threshold;
    case 5:
        // Fresh yield needs the dry matter content of the fresh yield; a crop without it is not cut.
        if (Crop.FreshYieldDryMatter <= 0) return false;
        return (DryYield - Counters.YieldAtLastCut) / (Crop.FreshYieldDryMatter / 100.0) >=
               CurrentCutRule.Threshold;
    default:
        return false;
    }
}

void RemobiliseAssimilates(int DayNr, bool NoMoreCrop, bool CutYesterday, double RunCCx,
                           rep_BiomassRunState& run) {
    run.DayBin = 0.0;
    run.DayBout = 0.0;
    run.AssimilateTransferFraction = 0.0;
    if (Crop.CropKind != CropKindForage) return;
    if (NoMoreCrop) {
        run.StoringAssimilates = false;
        run.MobilisingAssimilates = false;
        return;
    }
    const rep_AssimilateTransfer& transfer = Crop.AssimilateTransfer;
    const int t = DayNr - Simulation.DevelopmentDelay - Crop.FirstCropDay + 1;
    const int storageStart = Crop.DaysToMaturity - transfer.StorageDays;
    if (t == storageStart + 1) {
        run.StoringAssimilates = true;
        if (run.MobilisingAssimilates) {
            // Remobilisation ends with what has been moved so far.
            run.SeasonBin = run.SeasonBinSoFar;
            run.MobilisingAssimilates = false;
        }
    }
    const double CCxRun = (1.0 - Simulation.FertilityEffects.CCxReduction / 100.0) * RunCCx;
    double F = 0.0;
    if (run.MobilisingAssimilates) {
        if (run.SeasonBin > run.SeasonBinSoFar && run.SeasonBin > 0.0) {
            const double r = (run.SeasonBin - run.SeasonBinSoFar) / run.SeasonBin;
            F = ShapeCurve(r, AssimilateTransferShape);
            // Near full canopy the shoots draw less on the stores.
            if (CCxRun > 0.0 && CanopyCover > 0.9 * CCxRun) F *= (CCxRun - CanopyCover) / (0.1 * CCxRun);
            F = std::max(F, 0.0);
        }
    }
    if (run.StoringAssimilates && transfer.StorageDays > 0) {
        const double CCcut = FieldManagement.CCAfterCutting / 100.0;
        double R = 1.0;
        if (CutYesterday)
            R = 0.0;
        else if (CCcut < CanopyCover && CanopyCover < CCxRun)
            R = (CanopyCover - CCcut) / (CCxRun - CCcut);
        const double s = t - storageStart;
        const double n = transfer.StorageDays;
        F = (1.0 - StressCoefficient(s / n, 0.0, 1.0, AssimilateTransferShape)) *
            (transfer.StoredPercent / 100.0) * R;
    }
    run.AssimilateTransferFraction = std::clamp(F, 0.0, 1.0);
}

double BiomassRatioOfFertilityStress(const std::array<double, 3>& c, int S) {
    auto stress = [&](int RB) { return c[0] + c[1] * RB + c[2] * RB * RB; };
    int RB = 99;
    double B = stress(RB);
    while (true) {
        if (B >= 99.99) {
            B = 100.0;
            break;
        }
        if (B >= S || RB == 0) break;
        --RB;
        B = stress(RB);
    }
    const double Bprev = stress(RB + 1);
    double result = std::abs(B - Bprev) < 0.001 ? RB + 1 : RB + 1 - (S - Bprev) / (B - Bprev);
    // A fit that does not reach the stress within 0..100 % would extrapolate beyond what biomass can be.
    result = std::clamp(result, 0.0, 100.0);
    return result / 100.0;
}

void CalibrateStressesOfRun(std::array<double, 3>& FertilityStressCoefficients, double& FertilityBiomassRatio,
                            SalinityCalibration& SalinityStressCoefficients,
                            const HeldCycleTemperatures& Cycle) {
    const rep_Crop& c = Crop;
    const TrialCrop trial = TrialCropOf(c, RunCO2, Cycle);
    FertilityBiomassRatio = 1.0;
    FertilityStressCoefficients = {-9.0, -9.0, -9.0};
    if (c.FertilityResponseOn) {
        std::array<double, 7> RB{};
        MatchFertilityStressToBiomass(
            trial, {c.FertilityShapeCGC, c.FertilityShapeCCx, c.FertilityShapeWP, c.FertilityShapeDecline},
            FertilityStressCoefficients[0], FertilityStressCoefficients[1], FertilityStressCoefficients[2],
            RB);
        const bool fitted = FertilityStressCoefficients[0] != -9.0 ||
                            FertilityStressCoefficients[1] != -9.0 || FertilityStressCoefficients[2] != -9.0;
        // Without a fit there is no relation to read the field's stress from.
        if (FieldManagement.FertilityStress > 0 && fitted)
            FertilityBiomassRatio =
                BiomassRatioOfFertilityStress(FertilityStressCoefficients, FieldManagement.FertilityStress);
    }
    SalinityStressCoefficients = SalinityCalibration{};
    if (Simulation.SalinityConsidered) {
        std::array<double, 9> reduction{};
        MatchSalinityStressToBiomass(trial, c.SalinityCCDistortion, SalinityStressCoefficients.a,
                                     SalinityStressCoefficients.b, SalinityStressCoefficients.c, reduction);
    }
}

void StartCuttingsOfRun(rep_CuttingCounters& counters) {
    counters = rep_CuttingCounters{};
    CurrentCutRule.IntervalDays = 0;
    CurrentCutRule.IntervalGDD = 0.0;
    CurrentCutRule.Threshold = 0.0;
    NextCutRule.FromDay = 0;
    NextCutRule.Threshold = 0.0;
    NextCutRule.Ended = false;
    if (FieldManagement.CuttingsOn) OpenCuttingsFile();
}

void StartAssimilatesOfRun(rep_BiomassRunState& run) {
    const rep_Crop& c = Crop;
    rep_storage& st = Simulation.Storage;
    const int year = Simulation.CultivationYear;
    if (rt::Trim(CropFileFull) == rt::Trim(st.StoredCropFile) && year > 1 && year == st.StoredYear + 1) {
        const double f = year == 2 ? 0.2 : 1.0;
        run.SeasonBin = f * st.StoredBiomass * c.AssimilateTransfer.MobilizedPercent / 100.0;
        run.MobilisingAssimilates = rt::Round(1000.0 * run.SeasonBin) > 0;
    } else {
        st.StoredCropFile = CropFileFull;
        run.SeasonBin = 0.0;
        run.MobilisingAssimilates = false;
    }
    st.StoredYear = year;
    st.StoredBiomass = 0.0;
    run.StoringAssimilates = false;
    run.SeasonBinSoFar = 0.0;
}
