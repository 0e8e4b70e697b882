#pragma once
// The annual crop editor's working copy: the crop as the editor holds it while the user edits (canopy
// covers in percent), filled from `Crop` when the editor is shown, compared with `Crop` on leaving and
// stored back only when the user agrees. Window-less: the editor passes the states of its controls.
#include "core/Global.h"

#include <string>

struct CropWorkingCopy {
    rep_Crop c;               // every crop value; canopy covers below are the ones edited
    double CCoPercent = 0.0;  // %
    double CCxPercent = 0.0;  // %
    double TminDefault = 0.0; // degC, of ProgramSettings
    double TmaxDefault = 0.0; // degC
    int SowingDay = 0;        // day number
    int CGCInput = 0;         // 1: CGC is typed, 0: the days to full canopy are typed
    // A degree-day crop's own CGC and CDC per day (fraction/day), which its crop file holds beside the
    // degree-day ones: those it had in calendar days, or read from its file; -9 when it has none.
    double DayCGC = -9.0;
    double DayCDC = -9.0;
    // A degree-day forage crop shows the CDC per day its saved CDC per degree-day is read with
    // (ShownCDC, in c.CDC while no change replaced it); the one the latter was derived from (typed, or the
    // file's) is held apart, so that stages moved and put back give the crop its own CDC per degree-day.
    double HeldCDC = -9.0;
    double ShownCDC = -9.0;
    // Coefficients the user typed or stepped since the editor opened, as against derived from other values:
    // one typed stands as typed unless it shows what the file's shows (KeepFileValuesOfUnchangedInputs).
    bool CGCTyped = false;  // per day
    bool CDCTyped = false;  // per day, also through the length of the decline
    double TypedCDC = -9.0; // the last one set so (a degree-day crop shows the one read back)
    bool CGCPerGDDTyped = false;
    bool CDCPerGDDTyped = false;
};

// The values derived from others are the file's, bit for bit, wherever every value they derive from is
// the file's again: a mode switched back, a spin stepped back, a field typed over with its own text or typed
// away and back give back what the file holds, not the same value derived again from whole days or rounded
// covers. `file` is the working copy as the editor showed the file. Degree-days follow the days of their
// stage, the coefficients per day and per degree-day the stages and the covers they are taken over, the
// decline its coefficient per day as shown; a coefficient typed stands unless it shows the file's text.
// Nothing is given back across another mode, first day, temperatures, kind or planting method, which time
// every derived value anew.
void KeepFileValuesOfUnchangedInputs(CropWorkingCopy& w, const CropWorkingCopy& file);

// A degree-day crop's file holds beside its degree-days the days and the coefficients per day of the first
// day it was written for, which reading derives anew for the crop's own first day. Saved (`stored`), each
// keeps what the file holds (`written`, its record as read without deriving) while what it derives from is
// the file's: the days of the stages (together, as the reader checks them against each other; a forage
// crop's are its season's) their degree-days, the CGC per day the CGC per degree-day over the
// degree-days to full canopy and the covers, the CDC per day the CDC per degree-day over senescence to
// maturity and CCx.
void KeepWrittenDaysOfFile(rep_Crop& stored, const rep_Crop& written);

// True when a CGC (per day or per degree-day) typed or stepped since the editor opened differs from the
// file's, as the file writes it: an edit to save where the coefficients are otherwise left to the season.
bool GrowthCoefficientTypedAway(const CropWorkingCopy& w, const CropWorkingCopy& file);

// The plants per hectare for an initial canopy cover (%) typed for sown or transplanted plants: the file's
// when the cover shows the file's with the file's seedlings, else those the cover gives.
int PlantsForInitialCover(const CropWorkingCopy& w, double CCoPercent, const CropWorkingCopy* file);

// The working copy of `crop` with the default air temperatures of `ProgramSettings`.
CropWorkingCopy FillWorkingCopy(const rep_Crop& crop, bool LimitedSet);

// What the editor's controls hold that is not in the working copy.
struct CropEditControls {
    std::string Description;
    bool PAdjustedToETo = false;
    int AnaerobicPoint = 0;
    bool Determinancy = true;
};

// True when leaving should ask whether to save: the values are compared as rounded integers of value x
// the scale of the shown decimals, so a difference below the last shown decimal is no change.
bool CropEditsDiffer(const CropWorkingCopy& w, const CropEditControls& controls, const rep_Crop& crop,
                     const std::string& description);

// The crop the working copy stands for: canopy covers as fractions, the initial canopy re-derived from
// the plants and their cover, degree-day values cleared in calendar-day mode.
rep_Crop StoredCrop(const CropWorkingCopy& w, const CropEditControls& controls);

// The initial canopy as reading the crop derives it: CCo and the cover at regrowth from the plants and
// their sizes, and the days (in degree-day mode also the degree-days) the curve needs from CCo to the cover
// of the plants (0 for sown and transplanted crops, -9 when out of reach). The plant size stays: the
// editor shows and keeps the cover the crop holds.
void DeriveInitialCanopy(CropWorkingCopy& w);

// A cover at regrowth chosen in the editor: that of DeriveInitialCanopy placed on the canopy curve at its
// whole days (CCx when out of reach), the plant size back from it as the crop file writes it.
void PlaceInitialCanopyOnCurve(CropWorkingCopy& w);

// The lengths (days from the first day of the cycle; flowering and the HI build-up: their own length)
// that give a degree-day crop its degree-days in the editor.
struct StageLengths {
    int Emergence = -1, FullCanopy = -1, SenescenceStart = -1, Maturity = -1, MaxRootDepth = -1;
    int FloweringStart = -1, Flowering = -1, HIBuildUp = -1;
    bool operator==(const StageLengths&) const = default;
};
StageLengths StageLengthsOf(const rep_Crop& c);

// The degree-days of a degree-day crop after its days were edited. Only the lengths whose days differ
// from alignedDays get new degree-days: the crop's own degree-days are its truth, and days rounded from
// them do not give them back. A length whose degree-days in `aligned` (the degree-days as they last gave
// the days) still take its days gets those back, so a stage moved and put back is the crop's own again.
// The CGC per degree-day follows the time to full canopy when that or the growth changed, the CDC per
// degree-day a changed decline. alignedDays becomes the working copy's lengths. The temperature record
// in use (or the working copy's default temperatures) gives the degree-days from its sowing day; the
// caller makes sure it holds every day of the cycle.
void AlignStageGDDWithDays(CropWorkingCopy& w, const rep_Crop& aligned, StageLengths& alignedDays,
                           bool canopyGrowthChanged);

// The CDC per degree-day that gives the CDC per day over the decline period: the days the canopy takes
// to die when it dies before maturity, else senescence to maturity (at least one day). One that the days
// of the decline still convert back into the CDC per day is kept, as is `aligned`'s when the CDC and the
// decline period are those it went with: an unchanged crop stays unchanged. Nothing changes without a
// CDC or a canopy, or when the record cannot give the degree-days of the period. A forage crop's decline
// is taken over the days reading counts for its degree-days from senescence to maturity, which its season
// may end before, and from the CDC per day held while the one read is shown.
void DeriveCDCPerGDD(CropWorkingCopy& w, const rep_Crop& aligned);

// The canopy coefficients as the crop file gives them back: each to the decimals it is written with, and
// in degree-day mode the CDC per day that reading the file derives from the CDC per degree-day (a crop read
// in degree-days takes its values per day from its degree-days). What the editor shows is then the crop
// that saving and reading it again gives.
void KeepCanopyAsWritten(CropWorkingCopy& w);

// A degree-day forage crop's CDC per day as reading its saved file derives it for the season shown, from
// the CDC per degree-day written and the stages as read: the one shown. Nothing changes for other crops.
void TakeForageDeclineAsRead(CropWorkingCopy& w);

// A degree-day crop is saved in degree-days and read back in the days those give from its first day: the
// working copy takes the days of its stages as reading its file gives them (a typed day that no sum of
// degree-days reaches, such as one past a day without degrees, becomes the day the sum is reached). False,
// changing nothing, for a calendar-day crop or when the temperature record cannot time every stage.
bool TakeStageDaysAsRead(CropWorkingCopy& w);

// A degree-day crop read from FileName keeps the CGC and CDC per day its file holds (as DayCGC and DayCDC),
// when the file holds that crop in degree-days. Reading a degree-day crop puts coefficients derived from
// its degree-days in their place, which do not give back those of a crop that was in calendar days. A file
// that is missing or cannot be read gives none.
void KeepDayCoefficientsOfFile(CropWorkingCopy& w, const std::string& FileName);

// c's CGC and CDC per day become the crop's own (DayCGC, DayCDC) where these give the days c shows: the
// days to full canopy from its emergence and initial cover, and the days of the canopy's decline. c holds
// its canopy covers as fractions.
void TakeOwnDayCoefficients(const CropWorkingCopy& w, rep_Crop& c);

// True when line 3 of the crop file holds 0: a protected file, saved only under another name. A line 3
// without a number counts as protected, so a damaged file is never overwritten in place. A missing file
// raises rt::InOutError.
bool CropFileProtected(const std::string& FileName);
