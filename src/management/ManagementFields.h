#pragma once
#include "core/FieldLimits.h"
// The field management editor's working copy and its typed whole-number fields: each field's value in
// the working copy, its limits (some follow the crop), the value that text which is not a number becomes
// and how a spin button steps it. Window-less: the editor lays the fields out, checks a typed value
// against the limits (with the range message) and stores it through the table.
#include "core/Global.h"

#include <functional>
#include <string>
#include <vector>

// What the editor changes before it stores it in FieldManagement.
struct ManagementWorkingCopy {
    int FertilityStress = 0; // %, 0..80
    rep_EffectStress Effects;
    int MulchCover = 0;   // %
    int MulchEffect = 50; // %
    int CNChange = 0;     // %, negative: the curve number is reduced
    // The direction shown while the change is 0 (the list keeps its item); a typed size takes its sign.
    bool CNReduced = false;
    int WeedCover = 0;  // %, at canopy closure
    int WeedChange = 0; // %, of the cover in mid-season
    double WeedShape = -0.01;
    int WeedReplacement = 100; // %
    int SelfThinningYear = 1;  // year of the self-thinning preview
    bool CuttingsOn = false;
    int CCAfterCutting = 30; // %
    bool CuttingsGenerated = false;
    int CutWindowStart = 1;   // day of the growth cycle
    int CutWindowLength = -9; // days; -9: to the end of the growth cycle
    bool FinalHarvest = false;
    int CuttingListDay1 = -9; // day number; -9: the first day of the growing period
    int CuttingCriterion = 0; // 1 days, 2 degree-days, 3 dry biomass, 4 dry yield, 5 fresh yield
};

inline constexpr int MaxFertilityStress = limits::FertilityStress.HighWhole();
inline constexpr int MaxSelfThinningYear = 127; // the year of cultivation is a small integer

enum class ManagementPage { Fertility, Mulches, Surface, Weeds, Harvests };

struct ManagementFieldSpec {
    const char* Name = ""; // of the edit control
    ManagementPage Page = ManagementPage::Fertility;
    int Width = 6; // of the value in the range message
    std::function<int(const ManagementWorkingCopy&)> Min, Max;
    // What text that is not a number stands for; none: the value the field holds stays.
    std::function<int(const ManagementWorkingCopy&)> NotANumber;
    // The value in the working copy; none for a field that is only checked (it is read where it is used).
    std::function<int(const ManagementWorkingCopy&)> Get;
    std::function<void(ManagementWorkingCopy&, int)> Set;
    // A spin step (Direction +1 or -1); none: a step of 1 that stops at the limits.
    std::function<void(ManagementWorkingCopy&, int)> Step;
};

// Every field, in the order of its page.
const std::vector<ManagementFieldSpec>& ManagementFields();
// Raises std::logic_error for a name the table does not hold: a window wired to a missing field.
const ManagementFieldSpec& FindManagementField(const std::string& Name);

// The whole number a typed text stands for, before the range check: blanks are skipped, a real is
// rounded, and a huge number is kept far inside the integer range so that the range check, not an
// overflow, decides.
int TypedManagementValue(const ManagementFieldSpec& f, const ManagementWorkingCopy& w,
                         const std::string& Text);
// One spin step of a field.
void StepManagementField(const ManagementFieldSpec& f, ManagementWorkingCopy& w, int Direction);

// The class of a mulch cover (none, sparse, about half, significant, complete) and the cover each class
// sets; the type of mulches an effect on soil evaporation stands for (organic 50 %, synthetic 100 %, any
// other: user specified) and the effect each type sets.
int MulchCoverClassIndex(int Cover);
int MulchCoverOfClass(int Index);
int ManagementMulchType(int Effect);
int MulchEffectOfType(int Index);

// The curve number a change (%) makes of the soil's, kept within 1..100.
int AdjustedCurveNumber(int SoilCN, int Change);
// The change (%) that brings the soil's curve number to Adjusted, kept within the editor's -65..+65.
int CNChangeFromValue(int Adjusted, int SoilCN);
inline constexpr int MaxCNChange = limits::CNChange.HighWhole();

// The practice of the field's surface F gives, as the editor shows it (0 none, 1 runoff changed by
// CNChange, 2 runoff prevented, 3 bunds).
int SurfaceChoiceOf(const rep_FieldManagement& F);
// The field management that storing the editor's work makes of Stored: SurfaceChoice is the practice
// chosen (0 none, 1 runoff changed by CNChange, 2 runoff prevented, 3 bunds) and BundHeight (m) the bunds
// it keeps. What the editor does not show (the mulches of the off-season) stays as Stored has it; what a
// schedule of cuttings does not use is stored as "not applicable".
rep_FieldManagement FieldManagementFromWork(const ManagementWorkingCopy& Work,
                                            const rep_FieldManagement& Stored, int SurfaceChoice,
                                            double BundHeight);
// The working copy that editing F starts from: every member FieldManagementFromWork stores comes from F
// (a listed schedule keeps its time criterion as F holds it, a generated one at most 1..5); what the
// editor keeps beside the field management (the fertility effects, the direction of a change of the curve
// number, the year of the self-thinning preview) stays as Rest has it.
ManagementWorkingCopy WorkOfFieldManagement(const rep_FieldManagement& F, const ManagementWorkingCopy& Rest);
// Whether storing Now over Was changes the field management as the user sees it, which is what leaving
// asks to save: the weed shape as the file keeps it (two decimals), and for a schedule of cuttings only
// what it uses (a generated schedule: not the first day of a list; a listed schedule: neither the time
// criterion nor the final harvest, which a file may still hold and storing writes as not applicable).
bool FieldManagementDiffers(const rep_FieldManagement& Was, const rep_FieldManagement& Now);

// The weed cover at the end of the season, and the change in mid-season that gives a cover at the end.
int WeedCoverAtEnd(const ManagementWorkingCopy& w);
void SetWeedCoverAtEnd(ManagementWorkingCopy& w, int CoverAtEnd);
