#pragma once
// The crop at the first day of the simulation period in the initial conditions editor: the crop stage,
// the canopy cover and rooting depth reached without water stress (the defaults), the limits of a
// specified cover and depth, the conflicts of a specified value, and the editing rules of the initial
// canopy cover, biomass and rooting depth.
//
// Inputs are the shared Crop, FieldManagement, Simulation (first day of the simulation period, soil
// fertility effects), ProgramSettings (default temperatures), SoilProfile and SoilHorizons.
#include "core/Global.h"

#include <array>
#include <string>
#include <vector>

namespace ui {
class Edit;
} // namespace ui

struct IniCropStateWork {
    // Full canopy under the field's soil fertility stress, from the crop's first day.
    int DaysToFullCanopySF = 0;        // days
    int GDDToFullCanopySF = -9;        // degC-day; -9 for a crop timed in calendar days
    double DaysPerGDDRatio = 1.0;      // converts the canopy decline per day into one per degree-day
    rep_EffectStress FertilityEffects; // the simulation's effects, with the reductions fitted to full canopy

    bool NoCropAtStart = false; // the simulation period starts before or after the crop's cycle
    std::string StageText;      // the crop stage at the start, in the chosen language
    double CCiniDefault = 0.0;  // % cover reached without water stress at the start
    double CCiniMin = 0.0;      // % limits of a specified cover
    double CCiniMax = 0.0;
    double ZriniDefault = 0.0; // m rooting depth reached without water stress at the start
    double ZriniMin = 0.0;     // m limits of a specified depth
    double ZriniMax = 0.0;
    double RootAxisMax = 0.0; // m at the bottom of the root chart

    double CCiniWork = -9.0;    // %; rounds to -9: the default is used
    double BiniWork = 0.0;      // ton/ha
    double ZriniWork = -9.0;    // m; rounds to -9: the default is used
    double BiniSpecified = 0.0; // ton/ha last specified, shown again when a value is chosen after the default
    // The canopy cover and rooting depth last specified (-9: none), given back when a value is chosen again
    // after a look at the default, so that default and back leaves the file's value.
    double CCiniSpecified = -9.0;
    double ZriniSpecified = -9.0;
    // The values as the editor took them (the file's): a field typed back to one, or left showing it, gives
    // it back as it stands, beyond the limits of the day (a value not considered) or with more decimals.
    double CCiniTaken = -9.0;
    double BiniTaken = 0.0;
    double ZriniTaken = -9.0;
    // Spin steps taken from a value beyond the day's limits, latest last: the value stepped from and the
    // one the step left. The opposite step from the value left gives back the one stepped from, so that
    // down and up again leaves the file's value; a value changed otherwise since forgets them.
    struct StepFromBeyond {
        double From = 0.0;
        double Left = 0.0;
        bool Up = false;
    };
    std::vector<StepFromBeyond> CCiniSteps, ZriniSteps;
};

// A conflict of a specified value: the message of the conflict bar and the default label beside it.
struct IniCropConflict {
    bool Shown = false;
    std::string Message;
    std::string DefaultLabel;
};

// CCiniWork, BiniWork and ZriniWork from Simulation.
void TakeIniCropStateWork(IniCropStateWork& w);

// Days (and degree-days) to full canopy under the soil fertility stress of FieldManagement, and the
// fertility effects of Simulation with their reductions fitted to it (in w; Simulation keeps its own).
void FullCanopyFertilityStressAtStart(IniCropStateWork& w);
// The stage text, NoCropAtStart, CCiniDefault, CCiniMin and CCiniMax for the first day of the simulation
// period (needs the fertility effects of FullCanopyFertilityStressAtStart). The crop's start is that of
// the period as planned: a germination delay a run has counted so far plays no part, and stays the run's.
void DescribeCropStageAtStart(IniCropStateWork& w);
// ZriniDefault, ZriniMin and ZriniMax (needs NoCropAtStart from DescribeCropStageAtStart).
void DefaultRootingDepthAtStart(IniCropStateWork& w);

// The conflict of a specified canopy cover (CCiniWork) or rooting depth (ZriniWork) with its limits;
// nothing is shown for a default value. A conflicting value is kept: the message says the default is used.
IniCropConflict CheckCCini(const IniCropStateWork& w);
IniCropConflict CheckZrini(const IniCropStateWork& w);
// A specified biomass (BiniWork) without a crop at the start, which the run leaves out as it leaves out the
// cover and the depth: the message of the conflict (nothing is shown otherwise). BiniRowNote is the short
// line under the biomass row: "not considered" for that conflict, else that the biomass is the one produced
// before the start.
IniCropConflict CheckBini(const IniCropStateWork& w);
std::string BiniRowNote(const IniCropStateWork& w);

bool IsSpecifiedCCini(double CCini);
bool IsSpecifiedBini(double Bini);
bool IsSpecifiedZrini(double Zrini);

// Captions of the default options: "12.34 %" / "0.45 m", or "no crop (0.00 %)" / "no crop (0.00 m)".
std::string CCiniDefaultCaption(const IniCropStateWork& w);
std::string ZriniDefaultCaption(const IniCropStateWork& w);
// The biomass's default option: "0.000 ton/ha", or "no crop (0.000 ton/ha)" without a crop at the start.
std::string BiniDefaultCaption(const IniCropStateWork& w);

// Choosing an option; each returns the text of the value's field.
std::string ChooseCCiniDefault(IniCropStateWork& w);
std::string ChooseCCiniSpecified(IniCropStateWork& w);
std::string ChooseBiniDefault(IniCropStateWork& w);
std::string ChooseBiniSpecified(IniCropStateWork& w);
std::string ChooseZriniDefault(IniCropStateWork& w);
std::string ChooseZriniSpecified(IniCropStateWork& w);

// Reading a field when the user leaves it: the range check with its message, the value formatted back.
// A field that shows the value taken from the file (typed back, or left as it was) gives that value back
// unchecked: one beyond the limits of the day is shown in conflict, as the file opened shows it.
void ReadCCini(IniCropStateWork& w, ui::Edit& edit); // CCiniMin..CCiniMax, 7:2; not a number: 0
void ReadBini(IniCropStateWork& w, ui::Edit& edit);  // 0..999.999, 7:3; not a number: 0
void ReadZrini(IniCropStateWork& w, ui::Edit& edit); // ZriniMin..ZriniMax, 7:2; not a number: ZriniMin

// Spin buttons: choose the specified option, step the value and return the field's text.
std::string SpinCCini(IniCropStateWork& w, bool up); // whole %, within the limits
std::string SpinBini(IniCropStateWork& w, bool up);  // steps of 1, 0.1, 0.01 or 0.001 by size
std::string SpinZrini(IniCropStateWork& w, bool up); // 0.01 m, within the limits
// One biomass step (ton/ha) down or up.
double BiomassSpinStep(double x, bool up);

// The root chart's axis for the crop's Zmax: sets RootAxisMax and returns the four depth labels.
std::array<std::string, 4> RootAxisLabels(IniCropStateWork& w);
// "From: <first day> - To: <last day> " of the crop's cycle.
std::string GrowingPeriodText();
// Share of the crop's cycle (0..1, to 0.01) elapsed at the first day of the simulation period.
double SimulationStartFraction();
// The biomass row's caption and, with weeds, the line on the weed cover (empty without weeds).
std::string BiomassRowCaption();
std::string WeedCoverText();
