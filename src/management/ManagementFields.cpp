#include "management/ManagementFields.h"

#include "management/WeedShapeEstimate.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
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

std::vector<ManagementFieldSpec> MakeFields() {
    using P = ManagementPage;
    std::vector<ManagementFieldSpec> f;
    f.push_back(Plain("EditSoilFertility", P::Fertility, 0, MaxFertilityStress, &W::FertilityStress));
    f.push_back(Plain("EditMulchCover", P::Mulches, 0, 100, &W::MulchCover));
    f.push_back(Plain("EditMulchEffect", P::Mulches, 0, 100, &W::MulchEffect));
    f.push_back(Plain("EditCNChange", P::Surface, -65, 65, &W::CNChange));
    f.push_back(Plain("EditRC", P::Weeds, 0, 100, &W::WeedCover));
    // The cover at the end of the season, typed or stepped, gives the change of the cover in mid-season;
    // a step beyond the range is brought back when the page is shown.
    f.push_back(Make("EditRCmid", P::Weeds, Is(0), Is(100), Is(0), WeedCoverAtEnd, SetWeedCoverAtEnd));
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
    f.push_back(Plain("EditWeedAdj", P::Weeds, 0, 100, &W::WeedReplacement));
    f.back().NotANumber = Is(100);
    f.push_back(Plain("EditYearSelfTh", P::Weeds, 1, MaxSelfThinningYear, &W::SelfThinningYear));
    f.back().NotANumber = Is(10);
    f.push_back(Plain("EditCCcut", P::Harvests, 0, 100, &W::CCAfterCutting));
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
