#pragma once
// The crop file (".CRO"): writing and reading the current crop, the internal calendar of a perennial
// crop, the built-in generic crop, and the crop values derived from the stored ones (root extraction at
// the ends of the root zone, canopy timings and stage lengths).
//
// The routines work on the program-wide `Crop`, `CropDescription`, `PerennialPeriod`,
// `CropCycleLengths` and `SoilProfile` (Global.h).
#include "core/CropResponse.h"
#include "core/Global.h"

#include <array>
#include <string>

// The version written on line 2 of every crop file.
inline constexpr double CropFileVersion = 7.1;

// Writes `Crop` and `CropDescription` to FileName (created or replaced), then sets the profile's
// rooting limit for the crop and `CropCycleLengths`. Failures raise rt::InOutError.
void WriteCropFile(const std::string& FileName);

// Appends the internal calendar of a perennial crop to a crop file just written by WriteCropFile.
// A side is written as generated (codes: restart 12 air temperature, 13 degree-days; end 62 air
// temperature, 63 degree-days) only when it is to be generated and has a criterion (1 or 2); otherwise
// it is written as a fixed date. Occurrences above 3 are written as 3 on a generated side.
void AppendPerennialCalendar(const std::string& FileName, const rep_PerennialPeriod& period);

// Reads a crop file of the current or of an older version into `Crop` and `CropDescription` (and for
// a forage crop its calendar into `PerennialPeriod`), derives the values that follow directly from the
// stored ones (fertility response switch, extraction at the ends of the root zone, CCo) and sets the
// profile's rooting limit and `CropCycleLengths`. A missing or malformed file, or a code outside its range,
// raises rt::InOutError naming the file and the line. The timings still need DeriveCropTimings.
void ReadCropFile(const std::string& FileName);
// After WriteCropFile(FileName): `Crop` becomes the crop that reading the file back gives, with its day
// values derived again as loading a crop does (the file holds fewer decimals than an editor works with,
// and a degree-day crop keeps its lengths in degree-days), so that the crop shown after saving is the
// crop shown after the next start. The crop's first day is kept and its last day moves with the cycle.
void TakeCropAsWritten(const std::string& FileName);

// `CropCycleLengths` from the current crop.
void SetCropCycleLengths();

// Root water extraction at the top and at the bottom of the root zone from the maxima of its top and
// bottom quarter, so that the linear profile between the two ends gives those quarter means.
void RootExtractionTopBottom(double& Top, double& Bottom, double TopQuarter, double BottomQuarter);

// The four stage lengths (initial, development, mid-season, late; days) from the days to emergence L0,
// to full canopy L12, to senescence L123 and the cycle length. With CGCGiven false the CGC is first
// derived from L0 and L12 (at most 0.40 per day, L12 then recomputed). Without canopy growth (CCo not
// below CCx, full canopy not after emergence) L12 and the first two stages become 0 and CGC -9.
// DaysToCCini is the seedling-to-regrowth time of a regrowth crop (-9 = starts at full canopy).
void DeriveStageLengths(int L0, int TotalLength, bool CGCGiven, double& CGC, int& L12,
                        std::array<int, 4>& Stages, int& L123, int PlantingMethod, int DaysToCCini,
                        double CDC, double CCo, double CCx);

// Derives the dependent values of `Crop` after it was read, created or changed: the daily increase of
// the harvest index, the times to the initial and to full canopy (also under the soil fertility stress
// of `FieldManagement`, which may adjust `Simulation.FertilityEffects`), the degree-day twins (all -9
// in calendar-day mode) and the stage lengths. Resets the crop sums of `SeasonTotals` and
// `Simulation.LimitSoilEvaporation`.
//
// `Crop.DerivedDayCounts` holds, in days from sowing: the ends of the four stages (cumulative stage
// lengths), then the days to full canopy and to senescence as the stage derivation left them.
void DeriveCropTimings();

// Leafy vegetables and forage crops have no flowering and no fruits.
bool LeafyOrForage(int kind);
// The canopy covers at 90 % emergence (CCo) and at the start of regrowth (RegrowthCCo), in fraction of
// the soil surface, from the number of plants and the cover of a seedling or of a plant at regrowth.
void SetInitialCanopyCovers(rep_Crop& c);
// A crop whose cycle runs by calendar days has no degree-day values: every one is -9.
void ClearDegreeDayValues(rep_Crop& c);

// Fills `Crop` with the generic crop ("a generic crop") and writes it to SimulPath + "DEFAULT.CRO".
void WriteDefaultCrop();

// Canopy cover at the start of a crop whose canopy starts from an initial cover: the cover of the
// canopy curve DaysToCCini days (GDDaysToCCini degree-days) after emergence under soil fertility stress
// (CGCred, CCxred in %, dec the season decline, r the days per degree-day ratio), from the moment of
// full canopy (L12SF) when DaysToCCini is -9. fCCx scales CCo and CCx (for weeds or self-thinning; 1 for
// none), and the decline coefficients with (fCCx x CCx + 2.29) / (CCx + 2.29). A crop that starts from
// its seedlings (DaysToCCini 0) has CCo x fCCx.
// The crop's L12 and GDDL12 are not used: full canopy is the stress's L12SF (GDDL12SF).
// delay: the development delay of the run (0 for the cycle itself).
double CanopyCoverFertilityStress(const CanopyCycle& crop, const CanopyDecline& stress, double fCCx,
                                  int delay);
