#pragma once
// The canopy a crop makes in its field, wherever it is computed (the day loop, the charts, the editors
// and the calibration of a run): weeds that widen the canopy of crop and weeds, the self-thinning of a
// forage stand, and the canopy of a transplanted or regrowing crop, which is ahead of one grown from seed.
// Window-less and without state: every routine works on the values handed in.
#include "core/CropResponse.h"
#include "core/Global.h"

// The factor (1 or more) by which the weeds of a field widen CCx: 1 without weeds (W, % of relative cover
// at canopy closure, below 1) and under soil fertility stress (S %, above 0), where the poor soil leaves
// the weeds no room to widen the canopy; else WeedCCxFactor of the weed shape factor as this crop can
// have it (AdmissibleWeedShape): a field's weeds never raise the crop's own share above its CCx.
double WeedCCxFactorOfField(int W, int S, double CCx, double WeedShape);

// The crop's own share of the transpiration of a canopy CC of crop and weeds in which the crop covers CCw:
// its effective cover CC* - CC + CCw over the canopy's CC* (CCStar), 0 when either is 0.0001 or less. A
// sparse canopy that weeds widened (by f) has more edge than the crop alone: the crop's share never lends it
// more than the edge of its canopy without weeds, CC/f.
double CropShareOfTranspiration(double CC, double CCw, double f);

// The canopy of crop and weeds: CCo and CCx by the weed factor f, the decline coefficients in use (those
// above 0) by DeclineForCCx (core/CropResponse.h).
CanopyCycle CanopyWithWeeds(CanopyCycle crop, double f);

// The canopy of a run, with the weeds and the self-thinning of the field folded in.
struct rep_RunCanopy {
    double CCx = 0.0, CCo = 0.0, CDC = 0.0, CDCGDD = 0.0; // the run's canopy parameters
    double CCxTotal = 0.0;         // maximum cover of crop and weeds without fertility stress (2 decimals up)
    double WeedCCxFactor = 1.0;    // weed factor without fertility stress; 1 without weeds
    double CanopyWeedFactor = 1.0; // the factor by which the weeds widened the run's canopy (1: not at all)
    int WeedCover = 0;             // relative weed cover (%) of the run: of the year for a thinning stand
};
// For crop c in field fm in cultivation year Year (a forage stand thins with its age), with the reduction
// of CCx (%) by the field's soil fertility stress. Under that stress the weeds do not widen the canopy;
// a thinning stand's gaps are then partly filled by weeds (WeedReplacement %).
rep_RunCanopy CanopyOfRun(const rep_Crop& c, const rep_FieldManagement& fm, int Year, double CCxReduction);

// The crop's canopy cycle with the run's canopy parameters in place of the crop's own.
CanopyCycle WithRunCanopy(CanopyCycle crop, const rep_RunCanopy& run);

// A transplanted or regrowing crop (DaysSeedlingToRegrowthCC not 0) starts its canopy ahead of one grown
// from seed, and its late season is compressed to end with the crop's cycle.
struct rep_TransplantShift {
    int Days = 0, GDD = 0;                          // days (degree-days) of the seedling's head start
    double TimeFactor = -9.0, TimeFactorGDD = -9.0; // compression after CCx; -9 without a head start
};
// Whether crop c starts its canopy ahead of one grown from seed: DaysSeedlingToRegrowthCC is the days of
// its head start, or -9 when its plants cover the full canopy at once; 0 for a crop grown from seed.
bool CanopyStartsAhead(const rep_Crop& c);
// The head start of crop c (all 0 and -9 for a crop grown from seed; GDD -9 for a calendar-day crop). A
// cycle whose mid-season is used up by the head start (time factor 0/0) is not compressed (factor 1).
rep_TransplantShift TransplantShiftOf(const rep_Crop& c);
// The same for a cycle; fullCanopyShift: a crop that starts at full canopy is L12 ahead (in place of
// L12 - L0), as the coefficient plots place it.
rep_TransplantShift TransplantShiftOf(const CanopyCycle& cycle, bool fullCanopyShift = false);
// Time on the canopy curve (days after sowing of a seeded crop) of crop day d0 (0 = the crop's first day).
int ShiftedCanopyDay(const rep_Crop& c, const rep_TransplantShift& s, int d0);
// The same in degree-days for SumGDD, the degree-days from the crop's first day.
double ShiftedCanopyGDD(const rep_Crop& c, const rep_TransplantShift& s, double SumGDD);

// Days per degree-day between full canopy under the run's soil fertility stress and the start of
// senescence, for the decline of the canopy of a degree-day crop; 1 for a calendar-day crop.
double DeclineDaysPerDegreeDay(const rep_Crop& c);
