#include "management/ManagementFields.h"

#include "management/WeedShapeEstimate.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

using W = ManagementWorkingCopy;
using Value = std::function<int(const W&)>;

Value Is(int v) {
    return [v](const W&) { return v; };
}

ManagementFieldSpec Make(const char* name, ManagementPage page, Value min, Value max, Value notANumber,
                         Value get, std::function<void(W&, int)> set) {
    ManagementFieldSpec f;
    f.Name = name;
    f.Page = page;
    f.Min = std::move(min);
    f.Max = std::move(max);
    f.NotANumber = std::move(notANumber);
    f.Get = std::move(get);
    f.Set = std::move(set);
    return f;
}

// A field that holds one member of the working copy; text that is not a number keeps its value.
ManagementFieldSpec Plain(const char* name, ManagementPage page, int min, int max, int W::*member) {
    return Make(
        name, page, Is(min), Is(max), nullptr, [member](const W& w) { return w.*member; },
        [member](W& w, int v) { w.*member = v; });
}

// The same within the limits a file of the field holds.
ManagementFieldSpec Plain(const char* name, ManagementPage page, const FieldLimits& limits, int W::*member) {
    return Plain(name, page, limits.LowWhole(), limits.HighWhole(), member);
}

std::vector<ManagementFieldSpec> MakeFields() {
    using P = ManagementPage;
    std::vector<ManagementFieldSpec> f;
    f.push_back(Plain("EditSoilFertility", P::Fertility, limits::FertilityStress, &W::FertilityStress));
    f.push_back(Plain("EditProcentMulch", P::Mulches, limits::MulchCover, &W::MulchCover));
    f.push_back(Plain("EditEffectEvap", P::Mulches, limits::MulchEffect, &W::MulchEffect));
    // The size of the change of the curve number; its sign is the direction chosen in the list. Text
    // that is not a number proposes 10 %.
    f.push_back(Make(
        "EditAdjustCNProc", P::Surface, Is(0), Is(MaxCNChange), Is(10),
        [](const W& w) { return std::abs(w.CNChange); },
        [](W& w, int v) { w.CNChange = w.CNReduced ? -v : v; }));
    // A step moves the signed change within the chosen direction.
    f.back().Step = [](W& w, int d) {
        const int low = w.CNReduced ? -MaxCNChange : 0, high = w.CNReduced ? 0 : MaxCNChange;
        w.CNChange = std::clamp(w.CNChange + d, low, high);
    };
    // The adjusted curve number, from which the change follows; text that is not a number gives the
    // soil's own.
    f.push_back(Make(
        "EditAdjustCNVal", P::Surface, Is(15), Is(95),
        [](const W&) { return std::clamp(SoilProfile.CurveNumber, 15, 95); },
        [](const W& w) { return AdjustedCurveNumber(SoilProfile.CurveNumber, w.CNChange); },
        [](W& w, int v) {
            w.CNChange = CNChangeFromValue(v, SoilProfile.CurveNumber);
            if (w.CNChange != 0) w.CNReduced = w.CNChange < 0;
        }));
    f.back().Step = [](W& w, int d) {
        const int v = std::clamp(AdjustedCurveNumber(SoilProfile.CurveNumber, w.CNChange) + d, 15, 95);
        w.CNChange = CNChangeFromValue(v, SoilProfile.CurveNumber);
        if (w.CNChange != 0) w.CNReduced = w.CNChange < 0;
    };
    f.push_back(Plain("EditRC", P::Weeds, limits::WeedCover, &W::WeedCover));
    // The cover at the end of the season, typed or stepped, gives the change of the cover in mid-season;
    // a step beyond the range is brought back when the page is shown.
    f.push_back(Make("EditRCmid", P::Weeds, Is(limits::WeedCoverMidSeason.LowWhole()),
                     Is(limits::WeedCoverMidSeason.HighWhole()), Is(0), WeedCoverAtEnd, SetWeedCoverAtEnd));
    f.back().Step = [](W& w, int d) { SetWeedCoverAtEnd(w, WeedCoverAtEnd(w) + d); };
    // The rise of CCx the weeds make sets the shape factor; text that is not a number asks for half the
    // largest rise.
    f.push_back(Make(
        "EditRiseinCCx", P::Weeds, Is(0), [](const W&) { return MaxWeedCCxRise(Crop.CCx); },
        [](const W&) { return static_cast<int>(rt::Round(MaxWeedCCxRise(Crop.CCx) / 2.0)); },
        [](const W& w) { return WeedCCxRise(w.WeedCover, Crop.CCx, w.WeedShape); },
        [](W& w, int v) {
            const int old = WeedCCxRise(w.WeedCover, Crop.CCx, w.WeedShape);
            w.WeedShape = WeedShapeForCCxRise(w.WeedCover, Crop.CCx, w.WeedShape, old, v);
        }));
    f.back().Step = [](W& w, int d) {
        w.WeedShape = WeedShapeForCCxRiseStep(w.WeedCover, Crop.CCx, w.WeedShape, d);
    };
    f.push_back(Plain("EditWeedAdj", P::Weeds, limits::WeedReplacement, &W::WeedReplacement));
    f.back().NotANumber = Is(100);
    f.push_back(Plain("EditYearSelfTh", P::Weeds, 1, MaxSelfThinningYear, &W::SelfThinningYear));
    f.back().NotANumber = Is(10);
    f.push_back(Plain("EditCCcut", P::Harvests, limits::CCAfterCutting, &W::CCAfterCutting));
    // The window of harvests: text that is not a number counts as 50 days.
    f.push_back(Plain("EditDayCut1", P::Harvests, 1, 99999, &W::CutWindowStart));
    f.back().NotANumber = Is(50);
    f.push_back(Plain("EditDayCutN", P::Harvests, 1, 99999, &W::CutWindowLength));
    f.back().NotANumber = Is(50);
    // The year of a fixed first day of the schedule, only checked here: the date is taken as a whole
    // when it is assigned.
    f.push_back(Make("EditYear1Schedule", P::Harvests, Is(1902), Is(2099), Is(2000), nullptr, nullptr));
    f.back().Width = 8;
    return f;
}

} // namespace

const std::vector<ManagementFieldSpec>& ManagementFields() {
    static const std::vector<ManagementFieldSpec> fields = MakeFields();
    return fields;
}

const ManagementFieldSpec& FindManagementField(const std::string& Name) {
    for (const ManagementFieldSpec& f : ManagementFields())
        if (Name == f.Name) return f;
    throw std::logic_error("no field management field " + Name);
}

int MulchCoverClassIndex(int Cover) {
    if (Cover < 1) return 0;
    if (Cover <= 40) return 1;
    if (Cover <= 59) return 2;
    if (Cover <= 99) return 3;
    return 4;
}

int MulchCoverOfClass(int Index) {
    return std::clamp(Index, 0, 4) * 25;
}

int ManagementMulchType(int Effect) {
    if (Effect == 50) return 0;
    if (Effect == 100) return 1;
    return 2;
}

int MulchEffectOfType(int Index) {
    constexpr int effects[] = {50, 100, 75};
    return effects[std::clamp(Index, 0, 2)];
}

int AdjustedCurveNumber(int SoilCN, int Change) {
    return std::clamp(static_cast<int>(rt::Round((1.0 + Change / 100.0) * SoilCN)), 1, 100);
}

int CNChangeFromValue(int Adjusted, int SoilCN) {
    if (SoilCN <= 0) return 0; // no soil curve number to change
    const int change = static_cast<int>(rt::Round(100.0 * Adjusted / SoilCN)) - 100;
    return std::clamp(change, -MaxCNChange, MaxCNChange);
}

int TypedManagementValue(const ManagementFieldSpec& f, const ManagementWorkingCopy& w,
                         const std::string& Text) {
    int v = 0;
    if (rt::ReadTypedWhole(Text, v)) return v;
    return f.NotANumber ? f.NotANumber(w) : f.Get(w);
}

void StepManagementField(const ManagementFieldSpec& f, ManagementWorkingCopy& w, int Direction) {
    if (f.Step)
        f.Step(w, Direction);
    else
        f.Set(w, std::clamp(f.Get(w) + Direction, f.Min(w), f.Max(w)));
}

int WeedCoverAtEnd(const ManagementWorkingCopy& w) {
    return static_cast<int>(rt::Round((1.0 + w.WeedChange / 100.0) * w.WeedCover));
}

void SetWeedCoverAtEnd(ManagementWorkingCopy& w, int CoverAtEnd) {
    const int rc = w.WeedCover;
    w.WeedChange = CoverAtEnd != rc && rc != 0
                       ? static_cast<int>(rt::Round((static_cast<double>(CoverAtEnd) / rc - 1.0) * 100.0))
                       : 0;
}

int SurfaceChoiceOf(const rep_FieldManagement& F) {
    if (F.BundHeight >= limits::LowestBundHeight) return 3;
    if (!F.RunoffNotAffected) return 2;
    return F.CNChange != 0 ? 1 : 0;
}

rep_FieldManagement FieldManagementFromWork(const ManagementWorkingCopy& Work,
                                            const rep_FieldManagement& Stored, int SurfaceChoice,
                                            double BundHeight) {
    rep_FieldManagement F = Stored;
    F.MulchCoverSeason = Work.MulchCover;
    F.MulchEffect = Work.MulchEffect;
    F.FertilityStress = Work.FertilityStress;
    F.BundHeight = BundHeight;
    // The practice the file gives keeps its runoff line as the file has it (a file's bunds or prevented
    // runoff may hold a flag or a change of the curve number the editor does not show): a practice chosen
    // anew writes its own.
    if (SurfaceChoice != SurfaceChoiceOf(Stored)) {
        F.RunoffNotAffected = SurfaceChoice <= 1;
        F.CNChange = 0;
    }
    if (SurfaceChoice == 1) F.CNChange = Work.CNChange;
    F.WeedCoverClosure = Work.WeedCover;
    F.WeedCoverChange = Work.WeedCover != 0 ? Work.WeedChange : 0;
    F.WeedShape = Work.WeedShape;
    F.WeedReplacement = Work.WeedReplacement;
    F.CuttingsOn = Work.CuttingsOn;
    F.CCAfterCutting = Work.CCAfterCutting;
    F.CuttingsGenerated = Work.CuttingsGenerated;
    F.CuttingCriterion = Work.CuttingsGenerated ? std::clamp(Work.CuttingCriterion, 1, 5) : 0;
    F.CuttingListDay1 = Work.CuttingsGenerated ? -9 : Work.CuttingListDay1;
    F.CuttingWindowStart = Work.CutWindowStart;
    F.CuttingWindowLength = Work.CutWindowLength;
    F.FinalHarvestAtMaturity = Work.CuttingsGenerated && Work.FinalHarvest;
    return F;
}

ManagementWorkingCopy WorkOfFieldManagement(const rep_FieldManagement& F, const ManagementWorkingCopy& Rest) {
    ManagementWorkingCopy Work = Rest;
    Work.FertilityStress = std::clamp(F.FertilityStress, 0, MaxFertilityStress);
    Work.MulchCover = F.MulchCoverSeason;
    Work.MulchEffect = F.MulchEffect;
    Work.CNChange = F.CNChange;
    Work.WeedCover = F.WeedCoverClosure;
    Work.WeedChange = F.WeedCoverChange;
    Work.WeedShape = F.WeedShape;
    Work.WeedReplacement = F.WeedReplacement;
    Work.CuttingsOn = F.CuttingsOn;
    Work.CCAfterCutting = F.CCAfterCutting;
    Work.CuttingsGenerated = F.CuttingsGenerated;
    Work.CuttingListDay1 = F.CuttingListDay1;
    Work.CutWindowStart = F.CuttingWindowStart;
    Work.CutWindowLength = F.CuttingWindowLength;
    Work.FinalHarvest = F.FinalHarvestAtMaturity;
    Work.CuttingCriterion = F.CuttingsGenerated ? std::clamp(F.CuttingCriterion, 1, 5) : F.CuttingCriterion;
    return Work;
}

bool FieldManagementDiffers(const rep_FieldManagement& Was, const rep_FieldManagement& Now) {
    const auto asSeen = [&Now](rep_FieldManagement m) {
        m.WeedShape = static_cast<double>(rt::Round(100.0 * m.WeedShape));
        if (Now.CuttingsGenerated) {
            m.CuttingListDay1 = -9;
        } else {
            m.CuttingCriterion = 0;
            m.FinalHarvestAtMaturity = false;
        }
        return m;
    };
    return asSeen(Was) != asSeen(Now);
}
