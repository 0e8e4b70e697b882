/*
 * Works out which canopy cover, biomass and rooting depth a crop can have on the first day of a
 * simulation, and supports the editing of those three initial values. An IniCropStateWork record
 * carries everything between the calls: the values being edited, the copies taken from Simulation,
 * the day's limits and defaults, and the values set aside when a default is chosen.
 * FullCanopyFertilityStressAtStart must run before DescribeCropStageAtStart, which uses its
 * fertility effects, and that one before DefaultRootingDepthAtStart, which uses NoCropAtStart. The
 * check, caption, choose, read and spin functions then work on those results. Nothing here writes
 * the edited values back to Simulation.
 */
#include "initial_conditions/windows/IniCropState.h"

#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/FieldCanopy.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "core/RootExpansion.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "dialogs/ValidatedInput.h"
#include "initial_conditions/windows/FileValue.h"
#include "runtime/Numbers.h"
#include "ui/Controls.h"

#include <algorithm>

namespace {

// Degree-days summed over the given number of days from the crop's first day, with the default
// temperatures of the program settings as minimum and maximum.
int GDDOfDays(int days) {
    return SumGDDOverDays(days, Crop.FirstCropDay, Crop.Tbase, Crop.Tupper, ProgramSettings.DefaultTmin,
                          ProgramSettings.DefaultTmax);
}

bool WithWeeds() {
    return FieldManagement.WeedCoverClosure > 0;
}

// The padding that the fixed width brings is trimmed off, so that the number can stand inside a
// sentence.
std::string Fixed(double value, int width, int decimals) {
    return rt::Trim(rt::FormatReal(value, width, decimals));
}

// Text that does not parse as a number gives the fallback. The range is left to the caller.
double EditValue(const ui::Edit& edit, double fallback) {
    double v = 0;
    return rt::TryStrToFloat(edit.Text(), v) ? v : fallback;
}

// Raised to a multiple of 0.01, ignoring what lies within 0.00001 of the multiple below.
double RoundUpToHundredths(double x) {
    // For 12.345 the multiple below is 12.34; the 0.005 left over exceeds the tolerance, so
    // Int(1235.5) / 100 gives 12.35. The tolerance keeps a floating-point residue from adding a
    // whole hundredth.
    const double down = rt::Int(100 * x) / 100;
    return x - down <= 0.00001 ? down : rt::Int(100 * x + 1) / 100;
}

// The time on the crop's canopy curve that corresponds to t days after the first day: a crop that starts
// from an initial canopy (transplanted, regrowth) is that far along its curve already, and the part
// beyond full canopy is stretched over the time left to senescence.
int EquivalentDays(int t) {
    const rep_Crop& c = Crop;
    // Zero days between seedling and regrowth cover means no head start on the curve, so the day
    // count is used as it is.
    if (c.DaysSeedlingToRegrowthCC == 0) return t;
    return ShiftedCanopyDay(c, TransplantShiftOf(c), t);
}

// The same in degree-days for g degree-days since the first day.
double EquivalentGDD(int g) {
    const rep_Crop& c = Crop;
    if (c.DaysSeedlingToRegrowthCC == 0) return g;
    return ShiftedCanopyGDD(c, TransplantShiftOf(c), g);
}

// Picks the wording for the planting method in the current language; a method that is neither
// transplanting nor regrowth gets the sowing words.
const char* StageWords(int method, const char* sownEN, const char* sownFR, const char* plantedEN,
                       const char* plantedFR, const char* regrowthEN, const char* regrowthFR) {
    switch (method) {
    case PlantingTransplanted:
        return LangText(plantedEN, plantedFR);
    case PlantingRegrowth:
        return LangText(regrowthEN, regrowthFR);
    default:
        return LangText(sownEN, sownFR);
    }
}

// Compares an edited value with the day's limits and builds the message for a conflict. A result
// with Shown left unset means that there is nothing to report.
IniCropConflict CheckValue(double work, double minimum, double maximum, double defaultValue, bool noCrop,
                           const char* noCropEN, const char* noCropFR, const char* aboveEN,
                           const char* aboveFR, const char* belowEN, const char* belowFR, const char* unit,
                           const char* usedEN, const char* usedFR) {
    IniCropConflict r;
    // A value of -9 stands for the default, which cannot conflict with limits it was derived with.
    if (rt::Round(work) == -9) return r;
    // Both sides are compared in whole hundredths, the precision shown to the user: 45.004 against
    // a maximum of 45.00 is 4500 against 4500 and raises no conflict.
    if (rt::Round(100 * work) > rt::Round(100 * maximum)) {
        r.Shown = true;
        r.Message = noCrop ? LangText(noCropEN, noCropFR) : LangText(aboveEN, aboveFR);
    } else if (rt::Round(100 * minimum) > rt::Round(100 * work)) {
        r.Shown = true;
        // The caller's text ends in an open parenthesis, which the minimum, its unit and the
        // closing one complete, as in "(0.93 %).".
        r.Message = LangText(belowEN, belowFR) + Fixed(minimum, 6, 2) + unit + ").";
    }
    // The no-crop message already names the default that is used, so the sentence about it and its
    // label are added only when a crop stands.
    if (r.Shown && !noCrop) {
        r.Message += LangText(usedEN, usedFR);
        r.DefaultLabel = " " + Fixed(defaultValue, 6, 2) + unit;
    }
    return r;
}

} // namespace

// Loads the three values from Simulation twice: the Work copies are edited, while the Taken copies
// keep what was loaded for the Read functions. The Specified fields start as "nothing set aside",
// which is -9 for cover and depth but 0 for biomass. The remembered spin steps belong to earlier
// values and are dropped.
void TakeIniCropStateWork(IniCropStateWork& w) {
    w.CCiniWork = Simulation.StartCanopyCover;
    w.BiniWork = Simulation.StartBiomass;
    w.ZriniWork = Simulation.StartRootingDepth;
    w.CCiniTaken = w.CCiniWork;
    w.BiniTaken = w.BiniWork;
    w.ZriniTaken = w.ZriniWork;
    w.BiniSpecified = 0.0;
    w.CCiniSpecified = -9.0;
    w.ZriniSpecified = -9.0;
    w.CCiniSteps.clear();
    w.ZriniSteps.clear();
}

// Fills the fertility effects, the time to full canopy under fertility stress and the
// days-per-degree-day ratio, from which DescribeCropStageAtStart builds the canopy curve.
void FullCanopyFertilityStressAtStart(IniCropStateWork& w) {
    const rep_Crop& c = Crop;
    // Fitted on a copy: the windows of the initial conditions also open in the middle of a run, whose
    // effects they must leave as the run has them.
    w.FertilityEffects = Simulation.FertilityEffects;
    w.DaysToFullCanopySF = FullCanopyDaysFertilityStress(CanopyClosureInDays(c),
                                                         FieldManagement.FertilityStress, w.FertilityEffects);
    // The neutral ratio stays in calendar mode, and also when senescence does not start later than
    // full canopy in degree-days.
    w.DaysPerGDDRatio = 1.0;
    if (c.CalendarDaysMode) {
        w.GDDToFullCanopySF = -9;
        return;
    }
    w.GDDToFullCanopySF = GDDOfDays(w.DaysToFullCanopySF);
    // The test keeps the divisor above zero. With full canopy at day 60 and 800 degree-days, and
    // senescence from day 100 and 1400 degree-days, the ratio is 40 / 600, about 0.067 days per
    // degree-day.
    if (c.GDDToSenescenceStart > w.GDDToFullCanopySF)
        w.DaysPerGDDRatio = static_cast<double>(c.DaysToSenescenceStart - w.DaysToFullCanopySF) /
                            (c.GDDToSenescenceStart - w.GDDToFullCanopySF);
}

// Sets the stage text, NoCropAtStart and the minimum, maximum and default cover. The cover is
// worked out as a fraction for the crop's stage on the first simulation day and turned into
// percent only at the end.
void DescribeCropStageAtStart(IniCropStateWork& w) {
    const rep_Crop& c = Crop;
    const rep_FieldManagement& fm = FieldManagement;
    const rep_EffectStress& effects = w.FertilityEffects;
    w.NoCropAtStart = false;

    const double wf = WeedCCxFactorOfField(fm.WeedCoverClosure, fm.FertilityStress, c.CCx, fm.WeedShape);
    // The canopy the run starts from: weeds and the self-thinning of a forage stand folded in.
    const rep_RunCanopy run = CanopyOfRun(c, fm, Simulation.CultivationYear, effects.CCxReduction);

    const int s = Simulation.FirstSimDay;
    double cover = 0.0;
    // Without a standing crop the cover stays 0, so that the limits and the default below all
    // become 0 as well.
    if (!CropStandsAtStart(c, s)) {
        w.NoCropAtStart = true;
        w.StageText = s < c.FirstCropDay
                          ? StageWords(c.PlantingMethod, "before sowing", "avant semis", "before planting",
                                       "avant repiquage", "before regrowth", "avant repousse")
                          : LangText("after growing cycle", "après cycle de croissance");
    } else {
        // Counted from zero: t is 0 on the crop's first day.
        const int t = s - c.FirstCropDay;
        const int te = EquivalentDays(t);
        // Degree-days stay at -9 in calendar mode, where the emergence tests below use te instead.
        // On the crop's first day none have been summed yet.
        double ge = -9.0;
        if (!c.CalendarDaysMode) ge = EquivalentGDD(s > c.FirstCropDay ? GDDOfDays(t) : 0);
        // Cover on the run's own canopy curve, with the fertility decline prepared by
        // FullCanopyFertilityStressAtStart. It is a lambda because only some of the stages below
        // need it.
        const auto curve = [&] {
            const CanopyCycle crop = WithRunCanopy(CanopyCycleOf(c), run);
            const CanopyDecline stress{.L12SF = w.DaysToFullCanopySF,
                                       .GDDL12SF = w.GDDToFullCanopySF,
                                       .CGCred = effects.CGCReduction,
                                       .CCxred = effects.CCxReduction,
                                       .dec = effects.CCDecline,
                                       .r = w.DaysPerGDDRatio};
            return CanopyCoverWithDecline(crop, stress, te, 0, ge);
        };
        // A regrowing crop starts from its own cover, or under fertility stress from its curve.
        const auto regrowth = [&] {
            w.StageText = LangText("regrowth", "repousse");
            if (fm.FertilityStress > 0) return curve();
            // The weed factor is applied here because RegrowthCCo comes straight from the crop,
            // whereas the curve is built from the run canopy, which has the weeds in it already.
            return WithWeeds() ? wf * c.RegrowthCCo : c.RegrowthCCo;
        };
        // In degree-day mode the sum must equal the emergence value exactly. If emergence needs 80
        // and the sum goes from 75 one day to 87 the next, no day counts as emergence and the
        // second is described as after germination.
        const bool atEmergence = c.CalendarDaysMode ? c.DaysToEmergence == te : c.GDDToEmergence == ge;
        const bool beforeEmergence = c.CalendarDaysMode ? c.DaysToEmergence > te : c.GDDToEmergence > ge;
        if (s == c.FirstCropDay || atEmergence) {
            if (c.PlantingMethod == PlantingRegrowth) {
                cover = regrowth();
            } else if (s == c.FirstCropDay && c.DaysToEmergence > 0) {
                // Cover is left at 0 here: on the first day of a crop that still has days to go to
                // emergence or recovery there is no canopy yet.
                w.StageText = c.PlantingMethod == PlantingTransplanted
                                  ? LangText("not yet recovered", "pas encore récupéré")
                                  : LangText("at sowing", "au semis");
            } else {
                // Reached on the day of emergence, and also on the first crop day when
                // DaysToEmergence is zero. The run then starts from its initial cover.
                w.StageText = c.PlantingMethod == PlantingTransplanted
                                  ? LangText("at recovering", "à la repousse")
                                  : LangText("at germination", "à la germination");
                cover = run.CCo;
            }
        } else {
            w.StageText =
                beforeEmergence
                    ? StageWords(c.PlantingMethod, "not yet germinated", "pas encore germé",
                                 "not yet recovered", "pas encore récupéré", "not yet regrowth",
                                 "pas encore repousse")
                    : StageWords(c.PlantingMethod, "after germination", "après la germination",
                                 "after planting", "après répiquage", "after regrowth", "après repousse");
            cover = curve();
        }
    }

    // The maximum is cut to two decimals while the default keeps its full precision: a cover of
    // 0.123456 gives a maximum of 12.34 and a default of 12.3456.
    w.CCiniMax = rt::Int(100 * 100 * cover) / 100;
    w.CCiniDefault = 100 * cover;
    if (w.NoCropAtStart || 1000 * cover <= 0) {
        w.CCiniMin = 0.0;
    } else {
        // Cover per seedling times plants per unit of area, in percent. A seedling cover of 5 at
        // 185000 plants per hectare gives 5 / 10000 * 100 * 185000 / 10000 = 0.925, which is then
        // raised to 0.93.
        double seedlings = c.SeedlingCover / 10000 * 100 * c.PlantsPerHa / 10000;
        if (WithWeeds()) seedlings *= wf;
        // The seedling cover is rounded up and the default down: where both are the same cover (at
        // germination or recovery) the minimum would pass the maximum and no value could be accepted.
        w.CCiniMin = std::min(RoundUpToHundredths(seedlings), w.CCiniMax);
    }
}

// Sets the minimum, maximum and default rooting depth. Needs NoCropAtStart as
// DescribeCropStageAtStart leaves it; without a crop all three are 0.
void DefaultRootingDepthAtStart(IniCropStateWork& w) {
    const rep_Crop& c = Crop;
    const int s = Simulation.FirstSimDay;
    const int t = s - c.FirstCropDay;
    const int g = (!c.CalendarDaysMode && c.FirstCropDay < s) ? GDDOfDays(t) : 0;
    const double P = SoilProfile.ProfileRootLimit;
    // Compared in whole millimetres, so that rounding noise between equal depths does not make the
    // soil count as restrictive.
    const bool restricted = rt::Round(1000 * c.Zmax) > rt::Round(1000 * P);
    // The crop's minimum effective depth, or what the soil horizons allow of it when the profile
    // limits the roots.
    const auto deepestMinimum = [&] {
        return restricted ? static_cast<double>(
                                MaxRootDepthInProfile(SoilProfile.HorizonCount, SoilHorizons, c.Zmin))
                          : c.Zmin;
    };

    double z = 0.0;
    if (!w.NoCropAtStart) {
        if (s > c.FirstCropDay)
            z = RootingDepthOnDay(RootExpansionOf(c), t, 0, g, P);
        else
            z = deepestMinimum();
    }
    if (restricted && z > P) z = P;
    // The depth reached by this day without water stress is both the default and the most that can
    // be specified.
    w.ZriniMax = z;
    w.ZriniDefault = z;
    w.ZriniMin = w.NoCropAtStart ? 0.0 : deepestMinimum();
}

IniCropConflict CheckCCini(const IniCropStateWork& w) {
    return CheckValue(w.CCiniWork, w.CCiniMin, w.CCiniMax, w.CCiniDefault, w.NoCropAtStart,
                      "No crop (out of growing cycle). Spcecified value for CC is not considered. Default "
                      "(CC = 0.00 %) is used.",
                      "Pas de culture (dehors cycle de croissance): Valuer PAS CONSIDEREE. CC par défaut = "
                      "0.00% est utilisée.",
                      "Specified value > than CC that can be reached without water stress.",
                      "Valeur spécifiée > que CC pouvant être atteinte sans stress.",
                      "Specified value < than CC at germination/planting (",
                      "Valeur spécifiée < que CC lors de la germination/plantation (", " %",
                      " Specified CC not considered. Default CC is used: ...........",
                      " : PAS CONSIDEREE. CC par défaut est utilisé: ........");
}

IniCropConflict CheckZrini(const IniCropStateWork& w) {
    return CheckValue(w.ZriniWork, w.ZriniMin, w.ZriniMax, w.ZriniDefault, w.NoCropAtStart,
                      "No crop (out of growing cycle). Spcecified value for Z is not considered. Default (Z "
                      "= 0.00 m) is used.",
                      "Pas de culture (dehors cycle de croissance). Valeur PAS CONSIDEREE. Z par défaut = "
                      "0.00 m est utilisée.",
                      "Specified value > than Z that can be reached without water stress.",
                      "Valeur spécifiée > que Z pouvant être atteinte sans stress.",
                      "Specified value < than minimum effective rooting depth (",
                      "Valeur spécifiée < que profondeur minimale d'enracinement (", " m",
                      " Specified Z not considered. Default Z is used: ...........",
                      " : PAS CONSIDEREE. Z par défaut est utilisée: .....");
}

// The run gives a biomass to a crop that stands on the first day only (CropStandsAtStart): without one
// the biomass is no more considered than the cover and the depth are.
IniCropConflict CheckBini(const IniCropStateWork& w) {
    IniCropConflict r;
    if (!w.NoCropAtStart || !IsSpecifiedBini(w.BiniWork)) return r;
    r.Shown = true;
    r.Message =
        LangText("No crop (out of growing cycle). Specified value for B is not considered. Default (B = "
                 "0.000 ton/ha) is used.",
                 "Pas de culture (dehors cycle de croissance): Valeur PAS CONSIDEREE. B par défaut = "
                 "0.000 ton/ha est utilisée.");
    return r;
}

// Relies on CheckBini, so that the note in the row and the conflict message cannot disagree.
std::string BiniRowNote(const IniCropStateWork& w) {
    if (CheckBini(w).Shown)
        return LangText("not considered: no crop at the start", "PAS CONSIDEREE: pas de culture au début");
    return LangText("before start simulation period", "avant le début de la période de simulation");
}

bool IsSpecifiedCCini(double CCini) {
    return rt::Round(CCini) != -9;
}
// Biomass has no -9 marker: zero is itself the default. Amounts that round to 0.000 count as none,
// so 0.0004 is not specified and 0.0006 is.
bool IsSpecifiedBini(double Bini) {
    return rt::Round(1000 * Bini) > 0;
}
bool IsSpecifiedZrini(double Zrini) {
    return rt::Round(Zrini) != -9;
}

std::string CCiniDefaultCaption(const IniCropStateWork& w) {
    if (w.NoCropAtStart) return LangText("no crop (0.00 %)", "pas de culture (0.00 %)");
    return Fixed(w.CCiniDefault, 7, 2) + " %";
}

std::string BiniDefaultCaption(const IniCropStateWork& w) {
    if (w.NoCropAtStart) return LangText("no crop (0.000 ton/ha)", "pas de culture (0.000 ton/ha)");
    return "0.000 ton/ha";
}

std::string ZriniDefaultCaption(const IniCropStateWork& w) {
    if (w.NoCropAtStart) return LangText("no crop (0.00 m)", "pas de culture (0.00 m)");
    return Fixed(w.ZriniDefault, 7, 2) + " m";
}

// Sets a specified cover aside for ChooseCCiniSpecified and marks the work value as default.
// Choosing the default twice loses nothing, because -9 is never set aside. The returned text is
// cut to two decimals like the maximum, so it does not show more than the maximum allows.
std::string ChooseCCiniDefault(IniCropStateWork& w) {
    if (w.CCiniWork >= 0) w.CCiniSpecified = w.CCiniWork;
    w.CCiniWork = -9.0;
    return rt::FormatReal(rt::Int(100 * w.CCiniDefault) / 100, 7, 2);
}

// Changes only a work value that stands for the default: the cover set aside comes back, or else
// the default becomes the starting value. A cover already specified is left alone, which lets
// SpinCCini call this before each step.
std::string ChooseCCiniSpecified(IniCropStateWork& w) {
    if (w.CCiniWork < 0)
        w.CCiniWork = w.CCiniSpecified >= 0 ? w.CCiniSpecified : rt::Int(100 * w.CCiniDefault) / 100;
    return rt::FormatReal(w.CCiniWork, 7, 2);
}

// The default biomass is none: chosen, it keeps the biomass specified before it, which a value chosen
// again shows (a value of none would be the default again), so that the file's biomass is not lost by a
// look at the default.
std::string ChooseBiniDefault(IniCropStateWork& w) {
    if (rt::Round(1000 * w.BiniWork) > 0) w.BiniSpecified = w.BiniWork;
    w.BiniWork = 0.0;
    return rt::FormatReal(w.BiniWork, 7, 3);
}

std::string ChooseBiniSpecified(IniCropStateWork& w) {
    if (rt::Round(1000 * w.BiniWork) <= 0) w.BiniWork = std::max(w.BiniSpecified, 0.0);
    return rt::FormatReal(w.BiniWork, 7, 3);
}

// Works as ChooseCCiniDefault does, except that the default depth is shown rounded by the
// formatting and not cut first.
std::string ChooseZriniDefault(IniCropStateWork& w) {
    if (w.ZriniWork >= 0) w.ZriniSpecified = w.ZriniWork;
    w.ZriniWork = -9.0;
    return rt::FormatReal(w.ZriniDefault, 7, 2);
}

std::string ChooseZriniSpecified(IniCropStateWork& w) {
    // Only the default (-9) is replaced: a specified depth between the minimum and the default is what
    // a crop held back by water stress has, and must survive refilling the option.
    if (w.ZriniWork < 0) w.ZriniWork = w.ZriniSpecified >= 0 ? w.ZriniSpecified : w.ZriniDefault;
    return rt::FormatReal(w.ZriniWork, 7, 2);
}

// When TakeFileValue returns true, the read ends before the day's limits are applied, so a loaded
// value beyond them is not put through the range check. Otherwise the text is parsed, with 0 for
// what is not a number, checked and stored.
void ReadCCini(IniCropStateWork& w, ui::Edit& edit) {
    if (TakeFileValue(w.CCiniTaken, IsSpecifiedCCini(w.CCiniTaken), 7, 2, edit, w.CCiniWork)) return;
    double v = EditValue(edit, 0.0);
    CheckRealRange(v, 7, 2, w.CCiniMin, w.CCiniMax, edit);
    w.CCiniWork = v;
}

void ReadBini(IniCropStateWork& w, ui::Edit& edit) {
    if (TakeFileValue(w.BiniTaken, IsSpecifiedBini(w.BiniTaken), 7, 3, edit, w.BiniWork)) return;
    double v = EditValue(edit, 0.0);
    // Biomass has fixed limits, unlike cover and depth, whose limits depend on the day.
    CheckRealRange(v, 7, 3, limits::InitialBiomass.Low, limits::InitialBiomass.High, edit);
    w.BiniWork = v;
}

void ReadZrini(IniCropStateWork& w, ui::Edit& edit) {
    if (TakeFileValue(w.ZriniTaken, IsSpecifiedZrini(w.ZriniTaken), 7, 2, edit, w.ZriniWork)) return;
    // Text that is not a number falls back to the minimum depth, not to 0 as for cover and
    // biomass.
    double v = EditValue(edit, w.ZriniMin);
    CheckRealRange(v, 7, 2, w.ZriniMin, w.ZriniMax, edit);
    w.ZriniWork = v;
}

namespace {

// One spin step of a value with the day's limits lo and hi. A step from beyond them (a file's value the
// run does not consider) is remembered, so that the opposite step gives that value back as it stood.
template <class Step>
void StepWithinDayLimits(std::vector<IniCropStateWork::StepFromBeyond>& steps, double& x, bool up, double lo,
                         double hi, Step step) {
    // Left is the value the last remembered step ended on. If x differs, it was changed by other
    // means since, and the remembered steps no longer lead back from it.
    if (!steps.empty() && steps.back().Left != x) steps.clear();
    // With a maximum of 40, stepping down from 55 gives 54 and remembers 55. A step up from 54
    // would do nothing by itself, being above the maximum, so the remembered 55 is put back.
    // Several steps unwind one at a time, since each one's From is the Left of the one before.
    if (!steps.empty() && steps.back().Up != up) {
        x = steps.back().From;
        steps.pop_back();
        return;
    }
    const double from = x;
    step(x);
    const bool beyond =
        rt::Round(100 * from) > rt::Round(100 * hi) || rt::Round(100 * from) < rt::Round(100 * lo);
    // Only steps that start beyond the limits and really move the value are kept; those within the
    // limits can be reversed by an ordinary step.
    if (beyond && x != from) steps.push_back({from, x, up});
}

} // namespace

// Moves the cover to a whole percent, stopping at the day's limits: 12.34 goes up to 13 or down to
// 11, and with a maximum of 40.6 a step up from 40.3 ends on 40.6. ChooseCCiniSpecified comes
// first so that the step starts from a real cover and not from -9.
std::string SpinCCini(IniCropStateWork& w, bool up) {
    ChooseCCiniSpecified(w);
    StepWithinDayLimits(w.CCiniSteps, w.CCiniWork, up, w.CCiniMin, w.CCiniMax, [&w, up](double& x) {
        if (up && x < w.CCiniMax)
            x = std::min(static_cast<double>(rt::Round(x) + 1), w.CCiniMax);
        else if (!up && x > w.CCiniMin)
            x = std::max(static_cast<double>(rt::Round(x) - 1), w.CCiniMin);
    });
    return rt::FormatReal(w.CCiniWork, 7, 2);
}

double BiomassSpinStep(double x, bool up) {
    // Captures x by reference, so a call after x has changed tests the new value. The downward
    // steps and the cap at 999.999 depend on this.
    const auto r = [&](double scale) { return rt::Round(scale * x); };
    if (up) {
        if (x >= 1000) return x;
        if (r(1) >= 2)
            x = static_cast<double>(rt::Round(x + 1));
        else if (r(10) >= 2)
            x = rt::Round(10 * (x + 0.1)) / 10.0;
        else if (r(100) >= 1)
            x = rt::Round(100 * (x + 0.01)) / 100.0;
        else
            x += 0.001;
        if (r(1000) > 999999) x = 999.999;
        return x;
    }
    // An amount that already rounds to 0.000 is not lowered further.
    if (r(1000) <= 0) return x;
    if (r(1) >= 2) {
        x -= 1;
        // Rounded only if the result still belongs to this step size: 5.3 becomes 4, but 2.3
        // becomes 1.3 and keeps its tenths for the finer steps that follow. The smaller sizes
        // below work alike.
        if (r(1) >= 2) x = static_cast<double>(rt::Round(x));
    } else if (r(10) >= 2) {
        x -= 0.1;
        if (r(10) >= 2) x = rt::Round(10 * x) / 10.0;
    } else if (r(100) >= 2) {
        x -= 0.01;
        if (r(100) >= 2) x = rt::Round(100 * x) / 100.0;
    } else {
        x -= 0.001;
    }
    // An amount such as 0.0006 would drop below zero with the last step of 0.001.
    return std::max(x, 0.0);
}

std::string SpinBini(IniCropStateWork& w, bool up) {
    ChooseBiniSpecified(w);
    w.BiniWork = BiomassSpinStep(w.BiniWork, up);
    return rt::FormatReal(w.BiniWork, 7, 3);
}

// Steps the depth by one centimetre. The tests are in whole centimetres, so the small errors that
// adding 0.01 builds up do not allow an extra step, and the clamping ends exactly on the limit.
std::string SpinZrini(IniCropStateWork& w, bool up) {
    ChooseZriniSpecified(w);
    StepWithinDayLimits(w.ZriniSteps, w.ZriniWork, up, w.ZriniMin, w.ZriniMax, [&w, up](double& z) {
        const auto cm = [](double v) { return rt::Round(100 * v); };
        if (up && cm(z) < cm(w.ZriniMax))
            z = std::min(z + 0.01, w.ZriniMax);
        else if (!up && cm(z) > cm(w.ZriniMin))
            z = std::max(z - 0.01, w.ZriniMin);
    });
    return rt::FormatReal(w.ZriniWork, 7, 2);
}

std::array<std::string, 4> RootAxisLabels(IniCropStateWork& w) {
    // Whole centimetres, so that a Zmax of 2.20 m does not count as a hair deeper.
    const long long zmaxCm = rt::Round(100 * Crop.Zmax);
    // Rounds up to the next multiple of 20 cm, and to at least one: 220 cm gives 239 / 20 = 11 and
    // an axis of 2.20 m, while 221 cm gives 12 and 2.40 m.
    const long long k = std::max(1LL, (zmaxCm + 19) / 20);
    w.RootAxisMax = 0.20 * k;
    std::array<std::string, 4> labels;
    // Labels at each quarter of the axis, the last one at its end: for k = 11 they are 0.55, 1.10,
    // 1.65 and 2.20 m.
    for (int i = 0; i < 4; ++i)
        labels[i] = rt::FormatReal(0.05 * k * (i + 1), 5, 2).substr(0, 5) + " m ";
    return labels;
}

std::string GrowingPeriodText() {
    return LangText("From: ", "De: ") + rt::Trim(DayNumberToText(Crop.FirstCropDay)) +
           LangText(" - To: ", " - à: ") + rt::Trim(DayNumberToText(Crop.LastCropDay)) + " ";
}

// Position of the simulation start within the growing period, from 0 to 1 in steps of 0.01.
double SimulationStartFraction() {
    const int s = Simulation.FirstSimDay, day1 = Crop.FirstCropDay, dayN = Crop.LastCropDay;
    if (s < day1) return 0.0;
    if (s > dayN) return 1.0;
    // The divisor counts both end days, so it is 1 and not 0 for a period of a single day. In a
    // period of 100 days the last day gives 99 / 100 = 0.99; 1 is returned only after the period.
    return rt::Round(100.0 * (s - day1) / (dayN - day1 + 1)) / 100.0;
}

std::string BiomassRowCaption() {
    return LangText(WithWeeds() ? " Crop biomass produced (B)" : " Biomass produced (B)",
                    " Biomasse produite (B)");
}

// Empty without weeds, so callers get no text to show for a clean field.
std::string WeedCoverText() {
    const rep_FieldManagement& fm = FieldManagement;
    if (!WithWeeds()) return "";
    const std::string cover = rt::Trim(rt::FormatInt(fm.WeedCoverClosure, 4));
    if (fm.WeedCoverChange != 0) {
        // The change is a percentage of the starting cover, not points added to it: 20 % with a
        // change of 50 ends at 30 %, and with -25 at 15 %.
        const long long end = rt::Round((1 + fm.WeedCoverChange / 100.0) * fm.WeedCoverClosure);
        return LangText("Weed cover from ", "Couverture mauvaises herbes de ") + cover +
               LangText(" to ", " à ") + rt::Trim(rt::FormatInt(end, 4)) + " %";
    }
    return LangText("Crop and weeds (Weed cover: ", "Culture et mauvaises herbes (Herbes: ") + cover + " %)";
}
