/*
 * Builds the table of crop parameters a user can edit and applies edits to a working copy of the
 * crop. Each entry carries its texts, limits and classes, and small functions that read and write
 * the working copy, so limits can depend on the crop's present values. CropFields builds the table
 * once; FindCropField and CropFieldApplies select from it. ApplyCropField stores a value through
 * the entry's setter and then repairs the values that depend on it, and StepCropField goes through
 * it too. Those repairs are chosen by comparing entry names, so renaming an entry means changing
 * the comparisons as well.
 */
#include "crop_annual/CropSheetFields.h"

#include "core/CropFile.h"
#include "core/CropLimits.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropRootExtraction.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using W = CropWorkingCopy;
using Limit = std::function<double(const W&)>;

// Wraps a fixed number as a limit, so that constant bounds and bounds computed from the crop are
// called in the same way.
Limit Is(double v) {
    return [v](const W&) { return v; };
}

// True for the kinds that have a flowering or yield formation stage to edit. It gates the
// FruitsOnly entries as well as the flowering and build-up adjustments further down.
bool Fruits(const rep_Crop& c) {
    return c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
}

// The depth the roots explore beyond their start (m), and the shortest time to explore it.
double RootDepthToExplore(const rep_Crop& c) {
    // With Zmax 1.0 m, Zmin 0.3 m and a start at 70 % of Zmin the roots explore 1.0 - 0.21 = 0.79
    // m. The result can drop below zero, so callers that need a length or a time cut it off at 0.
    return c.Zmax - ProgramSettings.RootStartDepthPercent * c.Zmin / 100.0;
}

// Half the time to emergence passes before the roots deepen; the rest is the depth at the largest
// rate. With emergence after 8 days, 0.79 m to explore and 5 cm/day this is 4 + 16 = 20 days. The
// two parts are rounded separately, as the other functions here round the start on its own.
int ShortestTimeToMaxRooting(const rep_Crop& c) {
    const double rate = ProgramSettings.MaxRootExpansion > 0 ? ProgramSettings.MaxRootExpansion : 5.0;
    return static_cast<int>(rt::Round(c.DaysToEmergence / 2.0) +
                            rt::Round(std::max(0.0, RootDepthToExplore(c)) * 100.0 / rate));
}

// Upper limit (cm/day) of the rate entry. A setting of 0 or less would make the divisions by the
// rate meaningless, so 5 cm/day takes its place.
double MaxRootDeepeningRate() {
    return ProgramSettings.MaxRootExpansion > 0 ? ProgramSettings.MaxRootExpansion : 5.0;
}

// Without days to deepen in (only when there is no depth to gain) the crop is shown at the fastest rate.
double MeanRootDeepeningRate(const rep_Crop& c) {
    const int start = static_cast<int>(rt::Round(c.DaysToEmergence / 2.0));
    // Also keeps the division below from a divisor of zero or less.
    if (c.DaysToMaxRootDepth <= start) return MaxRootDeepeningRate();
    // For 0.79 m reached on day 20 with a start on day 4 this gives 79 / 16 = 4.94 cm/day. Whole
    // days can push the result just over the largest rate (77 cm in 15 days is 5.13), which is why
    // the rate entry caps what it shows.
    return std::max(0.0, RootDepthToExplore(c)) * 100.0 / (c.DaysToMaxRootDepth - start);
}

// The shortest harvest index build-up: the flowering period shortened by the excess of fruits, else a
// fifth of the time from flowering to maturity.
int ShortestHIBuildUp(const rep_Crop& c) {
    // A switched-off excess is stored as a negative number and counts as no excess, so the
    // flowering period is then not shortened.
    const double excess = c.PotentialFruitExcess > 0 ? c.PotentialFruitExcess : 0;
    // Flowering of 15 days with 50 % excess gives 15 / 1.5 = 10 days. Without flowering days, 60
    // days from flowering to maturity give 12.
    const int m = c.FloweringDays > 0
                      ? static_cast<int>(rt::Round(c.FloweringDays / (1 + excess / 100)))
                      : static_cast<int>(rt::Round(0.2 * (c.DaysToMaturity - c.DaysToFloweringStart)));
    // At least one day, so that the result can serve as a lower limit and as a duration even when
    // flowering falls on maturity.
    return std::max(1, m);
}

// The position in the list is the class number, from 0 to 5. The order must match StressFr, the
// ClassValue lists of the threshold entries and the classes that Reaching returns.
const std::vector<const char*> StressEn = {"extremely sensitive to water stress",
                                           "sensitive to water stress",
                                           "moderately sensitive to water stress",
                                           "moderately tolerant to water stress",
                                           "tolerant to water stress",
                                           "extremely tolerant to water stress"};
const std::vector<const char*> StressFr = {"extrêmement sensible au stress hydrique",
                                           "sensible au stress hydrique",
                                           "modérément sensible au stress hydrique",
                                           "modérément tolérant au stress hydrique",
                                           "tolérant au stress hydrique",
                                           "extrêmement tolérant au stress hydrique"};

// The class of a threshold: the last of the ascending lower bounds of classes 1, 2, ... that it reaches
// (class 0 below the first). The bounds sit a little under the item values so that a value typed at an
// item's value is in its class.
std::function<int(double)> Reaching(std::vector<double> bounds) {
    // The bounds are captured by value because the returned function lives on in the table long
    // after the argument is gone.
    return [bounds](double v) {
        int k = 0;
        // The loop runs to the end and the last bound reached wins, which is right only for
        // ascending bounds. With 0.02, 0.15, 0.225, 0.275 and 0.325 a value of 0.20 reaches two
        // bounds and is class 2.
        for (int i = 0; i < static_cast<int>(bounds.size()); ++i)
            if (v >= bounds[i]) k = i + 1;
        return k;
    };
}

// Adds the flowering and harvest index entries. Three of them write HIBuildUpDays: one for crops
// with fruits or tubers, one for leafy crops and one in degree-days. CropFieldApplies decides
// which of them a crop gets, and it tells them apart by name or by FruitsOnly.
void AddFloweringFields(std::vector<CropFieldSpec>& f) {
    const char* days = "days";
    const char* jours = "jours";
    // The setter stores the day and nothing else. ApplyCropField afterwards rescales the build-up
    // of the harvest index to the new time until maturity and brings flowering back inside the
    // cycle, so writing through the setter alone leaves the stages inconsistent.
    f.push_back({
        .Name = "EditFlowering",
        .En = "Days from sowing to flowering",
        .Fr = "Jours du semis à la floraison",
        .UnitEn = days,
        .UnitFr = jours,
        .Sheet = CropSheet::Flowering,
        .Min = Is(0),
        .Max = Is(500),
        .NotANumber = Is(120),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.DaysToFloweringStart; },
        .Set = [](W& w, double v) { w.c.DaysToFloweringStart = static_cast<int>(v); },
        .FruitsOnly = true,
    });
    // The limits are wide on purpose of neither stage: a duration that runs too far past
    // senescence or maturity is shortened afterwards by KeepFloweringWithinCycle. A duration of 0
    // makes ShortestHIBuildUp fall back on a fifth of the time to maturity.
    f.push_back({
        .Name = "EditFlowerDuration",
        .En = "Length of the flowering stage",
        .Fr = "Durée de la floraison",
        .UnitEn = days,
        .UnitFr = jours,
        .Sheet = CropSheet::Flowering,
        .Min = Is(0),
        .Max = Is(500),
        .NotANumber = Is(120),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.FloweringDays; },
        .Set = [](W& w, double v) { w.c.FloweringDays = static_cast<int>(v); },
        .FruitsOnly = true,
    });
    // A crop with fruits or tubers builds its harvest index up between flowering (shortened by the excess
    // of fruits) and maturity.
    f.push_back({
        .Name = "EditYDuration",
        .En = "Building up of the harvest index",
        .Fr = "Construction de l'indice de récolte",
        .UnitEn = days,
        .UnitFr = jours,
        .Sheet = CropSheet::Flowering,
        .Min = [](const W& w) { return static_cast<double>(ShortestHIBuildUp(w.c)); },
        .Max =
            [](const W& w) {
                // Maturity on day 120 and flowering on day 65 leave 55 days. The floor of 1 keeps
                // a positive limit when flowering falls on or after maturity.
                return static_cast<double>(std::max(1, w.c.DaysToMaturity - w.c.DaysToFloweringStart));
            },
        .NotANumber = [](const W& w) { return static_cast<double>(w.c.FloweringDays); },
        .Spin = 1,
        .Get = [](const W& w) { return w.c.HIBuildUpDays; },
        .Set = [](W& w, double v) { w.c.HIBuildUpDays = static_cast<int>(v); },
        .FruitsOnly = true,
    });
    // A leafy crop's own field, on the same row: it builds its harvest index up from the start of its
    // cycle over any time the user chooses, also beyond the cycle (HIo is then not reached).
    f.push_back({
        .Name = "EditDaysToHIo",
        .En = "Building up of the harvest index",
        .Fr = "Construction de l'indice de récolte",
        .UnitEn = days,
        .UnitFr = jours,
        .Sheet = CropSheet::Flowering,
        .Min = Is(0),
        .Max = [](const W& w) { return w.c.CalendarDaysMode ? 400.0 : 4000.0; },
        .NotANumber = [](const W& w) { return w.c.CalendarDaysMode ? 20.0 : 200.0; },
        .Spin = 1,
        .Get = [](const W& w) { return w.c.HIBuildUpDays; },
        .Set = [](W& w, double v) { w.c.HIBuildUpDays = static_cast<int>(v); },
    });
    // A degree-day crop's build-up typed in degree-days: the days that accumulate them, counted from where
    // the build-up starts (the first day of a leafy crop's cycle, the flowering of a crop with fruits).
    // Degree-days the temperature data do not hold leave both values as they were.
    f.push_back({
        .Name = "EditGDDaysToHIo",
        .En = "Building up of the harvest index in degree-days",
        .Fr = "Construction de l'indice de récolte en degrés-jours",
        .UnitEn = "°C day",
        .UnitFr = "°C jour",
        .Sheet = CropSheet::Flowering,
        .Min = Is(0),
        .Max = Is(4000),
        .NotANumber = Is(200),
        .Get = [](const W& w) { return w.c.GDDHIBuildUp; },
        .Set =
            [](W& w, double v) {
                rep_Crop& c = w.c;
                const int gdd = static_cast<int>(v);
                // Zero degree-days skip the search below and mean a build-up of zero days, which a
                // leafy crop keeps; for a crop with fruits the clamp further down raises it.
                int days = 0;
                // The search needs a day on the calendar, so the days to flowering, which count
                // from sowing, are added to the sowing day.
                const int from = w.SowingDay + (Fruits(c) ? c.DaysToFloweringStart : 0);
                if (gdd >= 1) {
                    days = DaysToAccumulateGDD(gdd, from, c.Tbase, c.Tupper, w.TminDefault, w.TmaxDefault);
                    // A negative count means the degree-days were not reached. Leaving before the
                    // first assignment is what keeps the days and the degree-days as a matching
                    // pair.
                    if (days < 0) return;
                }
                // Both values are stored before the kind is checked, since a leafy crop is
                // finished here: its build-up may run beyond the cycle and is not clamped.
                c.HIBuildUpDays = days;
                c.GDDHIBuildUp = gdd;
                if (!Fruits(c)) return;
                // Within the range of the build-up in days, shown in the degree-days of the days taken.
                const int period = std::max(1, c.DaysToMaturity - c.DaysToFloweringStart);
                // The lower bound is itself cut to the period because std::clamp requires low <=
                // high. With a shortest build-up of 10 days and a period of 8, both bounds become
                // 8.
                c.HIBuildUpDays = std::clamp(days, std::min(ShortestHIBuildUp(c), period), period);
                // The typed degree-days stay when they still take the days kept; else the degree-days of
                // those days, counted from the flowering day as the run counts them.
                if (c.HIBuildUpDays == days) return;
                // If the typed degree-days need 70 days and only 55 remain, the build-up is 55
                // days and the degree-days are recomputed for those 55, counted from the same
                // first day as above.
                const int kept =
                    GDDReachedInDays(c.HIBuildUpDays, from, c.Tbase, c.Tupper, w.TminDefault, w.TmaxDefault);
                // A negative result means the degree-days of the kept days are not known; the
                // typed number then stays although the days were cut.
                if (kept >= 0) c.GDDHIBuildUp = kept;
            },
    });
}

// Adds the rooting entries. Depth, time and rate depend on each other: the depth and shape entries
// rely on ApplyCropField calling LimitRootDeepeningRate after them, while the time and rate
// entries keep to the same rules through their own limits and setters.
void AddRootFields(std::vector<CropFieldSpec>& f) {
    const char* days = "days";
    const char* jours = "jours";
    // The upper limit is the present maximum depth, so this entry cannot push the minimum past it.
    // The lower limit is filled in by MakeFields from the rooting depth limits.
    f.push_back({
        .Name = "EditZ1",
        .En = "Minimum effective rooting depth",
        .Fr = "Profondeur d'enracinement minimale",
        .UnitEn = "m",
        .UnitFr = "m",
        .Sheet = CropSheet::Roots,
        .Decimals = 2,
        .Max = [](const W& w) { return w.c.Zmax; },
        .NotANumber = Is(0.1),
        .Get = [](const W& w) { return w.c.Zmin; },
        .Set =
            [](W& w, double v) {
                w.c.Zmin = v;
                w.c.FirstYearZmin = v;
            },
        .Held = &limits::RootingDepth,
    });
    // The lower limit is the first-year depth and not Zmin: a regrowing crop has Zmin equal to
    // Zmax, and Zmin as the limit would then refuse every smaller maximum.
    f.push_back({
        .Name = "EditZ3",
        .En = "Maximum effective rooting depth",
        .Fr = "Profondeur d'enracinement maximale",
        .UnitEn = "m",
        .UnitFr = "m",
        .Sheet = CropSheet::Roots,
        .Decimals = 2,
        .Min = [](const W& w) { return w.c.FirstYearZmin; },
        .NotANumber = [](const W& w) { return w.c.FirstYearZmin; },
        .Spin = 0.05,
        .Get = [](const W& w) { return w.c.Zmax; },
        .Set =
            [](W& w, double v) {
                w.c.Zmax = v;
                // A regrowing crop roots at its maximum depth from the start. A first-year depth below the
                // new maximum would bring Zmin above Zmax when the crop is sown again.
                if (w.c.PlantingMethod == PlantingRegrowth || w.c.Zmin > v) w.c.Zmin = v;
                // Keeps the first-year depth at or below the new maximum, which also keeps the
                // lower limit of this entry at or below its value.
                w.c.FirstYearZmin = std::min(w.c.FirstYearZmin, v);
                // Has to come after Zmax is stored, since it derives the top quarter from the
                // crop's new depth. It replaces extraction values that were typed earlier and
                // keeps their ratio.
                RootExtractionFromZmax(w.c);
            },
        .ClassEn = {"shallow rooted crops", "shallow - medium rooted", "medium rooted crops",
                    "medium - deep rooted", "deep rooted crops", "very deep rooted crops"},
        .ClassFr = {"enracinement peu profond", "enracinement peu profond/moyen", "enracinement moyen",
                    "enracinement moyen/profond", "enracinement profond", "enracinement très profond"},
        .ClassValue = {0.4, 0.8, 1.2, 1.6, 2.0, 2.4},
        .ClassOf =
            [](double z) {
                // Working in whole centimetres keeps a depth stored a hair below 0.60 m in the
                // class that starts at 60. The bounds lie halfway between the item values, so 1.20
                // m gives 120 and class 2, whose item is 1.2.
                const long long cm = rt::Round(100 * z);
                return cm < 60 ? 0 : cm < 100 ? 1 : cm < 140 ? 2 : cm < 180 ? 3 : cm < 220 ? 4 : 5;
            },
        .Held = &limits::RootingDepth,
    });
    // ApplyCropField does not call LimitRootDeepeningRate for this entry; its two limits do that
    // work. The lower one is at most the days to maturity and the upper one at least that, so the
    // range cannot be empty.
    f.push_back({
        .Name = "EditTZmax",
        .En = "Days from sowing to maximum rooting depth",
        .Fr = "Jours du semis à l'enracinement maximal",
        .UnitEn = days,
        .UnitFr = jours,
        .Sheet = CropSheet::Roots,
        // The roots deepen at most at the program's largest rate; a cycle shorter than that time ends
        // before they reach their depth, and its end is the time the editor holds them to
        // (LimitRootDeepeningRate).
        .Min =
            [](const W& w) {
                // A shortest time of 20 days in a cycle of 15 days gives 15.
                return static_cast<double>(std::min(ShortestTimeToMaxRooting(w.c), w.c.DaysToMaturity));
            },
        // Roots timed in degree-days, or a cycle the perennial calendar shortened, may reach their depth
        // only after maturity: the field takes the time it shows then, and none longer.
        .Max =
            [](const W& w) {
                // Roots now shown at day 130 in a cycle of 120 days keep 130 as the limit; once a
                // smaller value is stored, the limit falls with it.
                return static_cast<double>(std::max(w.c.DaysToMaturity, w.c.DaysToMaxRootDepth));
            },
        .NotANumber = [](const W& w) { return static_cast<double>(w.c.DaysToCCx); },
        .Spin = 1,
        .Get = [](const W& w) { return w.c.DaysToMaxRootDepth; },
        .Set = [](W& w, double v) { w.c.DaysToMaxRootDepth = static_cast<int>(v); },
    });
    // The mean deepening rate is the same setting seen the other way: typing it sets the days to maximum
    // rooting (held within the cycle, which the days field would not accept either).
    f.push_back({
        .Name = "EditZrate",
        .En = "Mean rate of root deepening",
        .Fr = "Vitesse moyenne d'enracinement",
        .UnitEn = "cm/day",
        .UnitFr = "cm/jour",
        .Sheet = CropSheet::Roots,
        .Width = 8,
        .Decimals = 1,
        .Min = Is(0.01),
        .Max = [](const W&) { return MaxRootDeepeningRate(); },
        .NotANumber = Is(1.0),
        .Spin = 0.1,
        // A rate the roots cannot keep up (Zmax before the shortest time) or so slow that Zmax comes after
        // maturity is the rate that reaches Zmax at the shortest time or at maturity: the rate only says when
        // Zmax is reached, and those are the ends of that time.
        .Correct =
            [](const W& w, double r) {
                const rep_Crop& c = w.c;
                // In metres, whereas rates are in cm/day; hence the factors of 100 below.
                const double D = std::max(0.0, RootDepthToExplore(c));
                const long long start = rt::Round(c.DaysToEmergence / 2.0);
                // Guards the division by the rate in the next step.
                if (r <= 0) r = 0.01;
                // The day on which this rate reaches the maximum depth. For 0.79 m, emergence on
                // day 8 and 8 cm/day that is 9.875 + 4, rounded to day 14.
                const long long t = rt::Round(D / (r / 100.0) + c.DaysToEmergence / 2.0);
                const int shortest = ShortestTimeToMaxRooting(c);
                // Day 14 is before the shortest time of 20 days, so the rate becomes 79 / (20 - 4)
                // = 4.94 cm/day. The second test avoids a division by zero when there is no depth
                // to gain.
                if (shortest > t && shortest > start) r = D * 100.0 / static_cast<double>(shortest - start);
                // At 0.5 cm/day the same roots need until day 162. In a cycle of 100 days the rate
                // is raised to 79 / 96 = 0.82 cm/day.
                if (t > c.DaysToMaturity && c.DaysToMaturity > start)
                    r = D * 100.0 / static_cast<double>(c.DaysToMaturity - start);
                return r;
            },
        .Get = [](const W& w) { return std::min(MeanRootDeepeningRate(w.c), MaxRootDeepeningRate()); },
        .Set =
            [](W& w, double v) {
                // Turns the rate back into a time, the only one of the two that the crop stores.
                // For 0.79 m, emergence on day 8 and 2.5 cm/day this is 31.6 + 4 = 35.6, stored as
                // 36 days. The value must be above 0, which the lower limit of 0.01 ensures.
                const double days =
                    std::max(0.0, RootDepthToExplore(w.c)) / (v / 100.0) + w.c.DaysToEmergence / 2.0;
                // The cap at maturity applies even if Correct was not called first, so a very slow
                // rate cannot place the maximum depth after the cycle.
                w.c.DaysToMaxRootDepth =
                    static_cast<int>(std::min<double>(rt::Round(days), w.c.DaysToMaturity));
            },
    });
    // A factor typed as 1.5 is stored as the whole number 15. Getter, setter and both limits must
    // use the same scale; the limits object is on the stored scale, so its ends are divided here
    // and not taken over through Held.
    f.push_back({
        .Name = "EditZrN",
        .En = "Shape factor of root zone expansion",
        .Fr = "Facteur de forme de l'expansion racinaire",
        .Sheet = CropSheet::Roots,
        .Decimals = 1,
        // The file holds ten times the factor shown.
        .Min = Is(limits::RootExpansionShape.Low / 10),
        .Max = Is(limits::RootExpansionShape.High / 10),
        .NotANumber = Is(30),
        .Spin = 0.1,
        .Get = [](const W& w) { return w.c.RootExpansionShape / 10.0; },
        .Set = [](W& w, double v) { w.c.RootExpansionShape = static_cast<int>(rt::Round(10 * v)); },
    });
}

// Adds the entries for crop coefficient, soil evaporation and root extraction. None of them names
// a limit of its own, so MakeFields takes both ends from Held.
void AddETFields(std::vector<CropFieldSpec>& f) {
    f.push_back({
        .Name = "EditKcTop",
        .En = "Crop coefficient at full canopy (KcTr,x)",
        .Fr = "Coefficient cultural à couverture complète (KcTr,x)",
        .Sheet = CropSheet::ET,
        .Decimals = 2,
        .NotANumber = Is(1.50),
        .Spin = 0.05,
        .Get = [](const W& w) { return w.c.KcTrx; },
        .Set = [](W& w, double v) { w.c.KcTrx = v; },
        .Held = &limits::KcTrx,
    });
    // The three decimals are needed by the step of 0.002: StepCropField rounds to the decimals
    // shown, and with two of them a step would be rounded away.
    f.push_back({
        .Name = "EditKcDecline",
        .En = "Decline of the crop coefficient with age",
        .Fr = "Déclin du coefficient cultural avec l'âge",
        .UnitEn = "%/day",
        .UnitFr = "%/jour",
        .Sheet = CropSheet::ET,
        .Decimals = 3,
        .NotANumber = Is(10),
        .Spin = 0.002,
        .Get = [](const W& w) { return w.c.KcAgeingDecline; },
        .Set = [](W& w, double v) { w.c.KcAgeingDecline = v; },
        .Held = &limits::KcAgeingDecline,
    });
    // Stored as a whole percentage; the cast cuts off a typed fraction instead of rounding it.
    f.push_back({
        .Name = "EditCCeffectLate",
        .En = "Effect of canopy cover on soil evaporation in late season",
        .Fr = "Effet de la couverture sur l'évaporation en fin de saison",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::ET,
        .NotANumber = Is(60),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.LateCanopyEvapEffect; },
        .Set = [](W& w, double v) { w.c.LateCanopyEvapEffect = static_cast<int>(v); },
        .Held = &limits::LateCanopyEvapEffect,
    });
    // Makes the setter for either quarter. The flag is captured by value because the setter
    // outlives this function.
    auto extraction = [](bool top) {
        return [top](W& w, double v) {
            (top ? w.c.ExtractionTopQuarter : w.c.ExtractionBottomQuarter) = v;
            // The values at the top and bottom of the root zone are derived from the quarters and
            // must follow every change. The other quarter is left as it is; keeping the ratio
            // between them is a separate step for the caller.
            RootExtractionTopBottom(w.c.ExtractionTop, w.c.ExtractionBottom, w.c.ExtractionTopQuarter,
                                    w.c.ExtractionBottomQuarter);
        };
    };
    // Shows four decimals, the precision to which the extraction functions round when they judge a
    // quarter. With fewer, a displayed value typed back in would change the crop.
    f.push_back({
        .Name = "EditStop",
        .En = "Maximum root water extraction, top quarter",
        .Fr = "Extraction maximale, quart supérieur",
        .UnitEn = "m3/m3.day",
        .UnitFr = "m3/m3.jour",
        .Sheet = CropSheet::ET,
        .Width = 8,
        .Decimals = 4,
        .NotANumber = Is(0.006),
        .Get = [](const W& w) { return w.c.ExtractionTopQuarter; },
        .Set = extraction(true),
        .Held = &limits::RootExtraction,
    });
    // Shares its setter with the top quarter, so either entry refreshes the whole extraction line.
    f.push_back({
        .Name = "EditSbottom",
        .En = "Maximum root water extraction, bottom quarter",
        .Fr = "Extraction maximale, quart inférieur",
        .UnitEn = "m3/m3.day",
        .UnitFr = "m3/m3.jour",
        .Sheet = CropSheet::ET,
        .Width = 8,
        .Decimals = 4,
        .NotANumber = Is(0.006),
        .Get = [](const W& w) { return w.c.ExtractionBottomQuarter; },
        .Set = extraction(false),
        .Held = &limits::RootExtraction,
    });
}

// Adds the depletion thresholds with their curve shapes, the aeration limit and the dormancy sum.
// Each setter writes its own value; the order among the thresholds is restored by
// KeepDepletionThresholdsInOrder, which knows these entries by name.
void AddWaterStressFields(std::vector<CropFieldSpec>& f) {
    // The bounds lie between the item values, so a value belongs to the nearest item: 0.25 passes
    // 0.225 but not 0.275 and is class 3, whose item is 0.25.
    f.push_back({
        .Name = "EditpLeafdefUL",
        .En = "Canopy expansion: upper threshold (p-exp)",
        .Fr = "Expansion : seuil supérieur (p-exp)",
        .Sheet = CropSheet::WaterStress,
        .Decimals = 2,
        .NotANumber = Is(0.4),
        .Spin = 0.01,
        .Get = [](const W& w) { return w.c.PExpansionUpper; },
        .Set = [](W& w, double v) { w.c.PExpansionUpper = v; },
        .ClassEn = StressEn,
        .ClassFr = StressFr,
        .ClassValue = {0.0, 0.10, 0.20, 0.25, 0.30, 0.35},
        .ClassOf = Reaching({0.02, 0.15, 0.225, 0.275, 0.325}),
        .Held = &limits::PExpansionUpper,
    });
    // Has no classes of its own. Lowering it can pull the upper threshold down with it, as the two
    // are kept about 0.3 apart.
    f.push_back({
        .Name = "EditpLeafdefLL",
        .En = "Canopy expansion: lower threshold",
        .Fr = "Expansion : seuil inférieur",
        .Sheet = CropSheet::WaterStress,
        .Decimals = 2,
        .NotANumber = Is(0.4),
        .Spin = 0.01,
        .Get = [](const W& w) { return w.c.PExpansionLower; },
        .Set = [](W& w, double v) { w.c.PExpansionLower = v; },
        .Held = &limits::PExpansionLower,
    });
    f.push_back({
        .Name = "EditShapeLeaf",
        .En = "Canopy expansion: shape factor",
        .Fr = "Expansion : facteur de forme",
        .Sheet = CropSheet::WaterStress,
        .Decimals = 1,
        .NotANumber = Is(3),
        .Spin = 0.1,
        .Get = [](const W& w) { return w.c.ExpansionStressShape; },
        .Set = [](W& w, double v) { w.c.ExpansionStressShape = v; },
        .Held = &limits::ExpansionStressShape,
    });
    // The bounds sit just under round numbers, so 0.50 is class 2 even if it is stored slightly
    // below 0.5.
    f.push_back({
        .Name = "Editpdef",
        .En = "Stomatal closure: upper threshold (p-sto)",
        .Fr = "Fermeture stomatique : seuil (p-sto)",
        .Sheet = CropSheet::WaterStress,
        .Decimals = 2,
        .NotANumber = Is(0.4),
        .Spin = 0.01,
        .Get = [](const W& w) { return w.c.PStomataUpper; },
        .Set = [](W& w, double v) { w.c.PStomataUpper = v; },
        .ClassEn = StressEn,
        .ClassFr = StressFr,
        .ClassValue = {0.25, 0.45, 0.55, 0.65, 0.70, 0.75},
        .ClassOf = Reaching({0.2999, 0.4999, 0.5999, 0.6799, 0.7299}),
        .Held = &limits::PStomataUpper,
    });
    f.push_back({
        .Name = "EditShapeStom",
        .En = "Stomatal closure: shape factor",
        .Fr = "Fermeture stomatique : facteur de forme",
        .Sheet = CropSheet::WaterStress,
        .Decimals = 1,
        .NotANumber = Is(3),
        .Spin = 0.1,
        .Get = [](const W& w) { return w.c.StomataStressShape; },
        .Set = [](W& w, double v) { w.c.StomataStressShape = v; },
        .Held = &limits::StomataStressShape,
    });
    // The lower limit is the expansion threshold, in place of the low end of Held: senescence
    // cannot be set to start before canopy expansion is affected. The upper limit still comes from
    // Held.
    f.push_back({
        .Name = "EditpSenescence",
        .En = "Early senescence: upper threshold (p-sen)",
        .Fr = "Sénescence précoce : seuil (p-sen)",
        .Sheet = CropSheet::WaterStress,
        .Decimals = 2,
        .Min = [](const W& w) { return w.c.PExpansionUpper; },
        .NotANumber = Is(0.4),
        .Spin = 0.01,
        .Get = [](const W& w) { return w.c.PSenescenceUpper; },
        .Set = [](W& w, double v) { w.c.PSenescenceUpper = v; },
        .ClassEn = StressEn,
        .ClassFr = StressFr,
        .ClassValue = {0.35, 0.45, 0.55, 0.65, 0.75, 0.80},
        .ClassOf = Reaching({0.4, 0.5, 0.6, 0.7, 0.76}),
        .Held = &limits::PSenescenceUpper,
    });
    f.push_back({
        .Name = "EditShapeSen",
        .En = "Early senescence: shape factor",
        .Fr = "Sénescence précoce : facteur de forme",
        .Sheet = CropSheet::WaterStress,
        .Decimals = 1,
        .NotANumber = Is(3),
        .Spin = 0.1,
        .Get = [](const W& w) { return w.c.SenescenceStressShape; },
        .Set = [](W& w, double v) { w.c.SenescenceStressShape = v; },
        .Held = &limits::SenescenceStressShape,
    });
    f.push_back({
        .Name = "EditpPollination",
        .En = "Pollination failure: upper threshold (p-pol)",
        .Fr = "Échec de la pollinisation : seuil (p-pol)",
        .Sheet = CropSheet::WaterStress,
        .Decimals = 2,
        .Min =
            [](const W& w) {
                // Pollination may not fail before stomata close or senescence starts. With 0.70
                // for stomata and 0.85 for senescence the lowest value is 0.85; with both under
                // 0.75 it is 0.75.
                return std::max({0.75, w.c.PStomataUpper, w.c.PSenescenceUpper});
            },
        .NotANumber = Is(0.4),
        .Spin = 0.01,
        .Get = [](const W& w) { return w.c.PPollinationUpper; },
        .Set = [](W& w, double v) { w.c.PPollinationUpper = v; },
        .FruitsOnly = true,
        .ClassEn = StressEn,
        .ClassFr = StressFr,
        .ClassValue = {0.76, 0.80, 0.85, 0.88, 0.92, 0.95},
        .ClassOf = Reaching({0.78, 0.83, 0.87, 0.91, 0.94}),
        .Held = &limits::PPollinationUpper,
    });
    // The classes are bands around the item values: 0, 1 to 3, 4 to 6, 7 to 12 and above 12. A
    // crop with 5 vol% is class 2, and picking an item and reading its class back gives the same
    // item.
    f.push_back({
        .Name = "EditAnaero",
        .En = "Anaerobiotic point (below saturation)",
        .Fr = "Point d'anaérobiose (sous la saturation)",
        .UnitEn = "vol%",
        .UnitFr = "vol%",
        .Sheet = CropSheet::WaterStress,
        .Width = 4,
        .NotANumber = Is(3),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.AnaerobicPoint; },
        .Set = [](W& w, double v) { w.c.AnaerobicPoint = static_cast<int>(v); },
        .ClassEn = {"not stressed when water logged", "very tolerant to water logging",
                    "moderately tolerant to water logging", "sensitive to water logging",
                    "very sensitive to water logging"},
        .ClassFr = {"pas stressé lorsque le sol est saturé", "très tolérant au sol saturé",
                    "modérément tolérant au sol saturé", "sensible au sol saturé",
                    "très sensible au sol saturé"},
        .ClassValue = {0, 2, 5, 10, 15},
        .ClassOf = [](double v) { return v <= 0    ? 0
                                         : v <= 3  ? 1
                                         : v <= 6  ? 2
                                         : v <= 12 ? 3
                                                   : 4; },
        .Held = &limits::AnaerobicPoint,
    });
    // Steps by 10 mm from the present value, not to multiples of ten: 45 goes to 55.
    f.push_back({
        .Name = "EditDelaySenescence",
        .En = "Sum(ETo) of a dormant period before wilting",
        .Fr = "Somme(ETo) d'une période de dormance avant le flétrissement",
        .UnitEn = "mm",
        .UnitFr = "mm",
        .Sheet = CropSheet::WaterStress,
        .NotANumber = Is(0),
        .Spin = 10,
        .Get = [](const W& w) { return w.c.DormantEToSum; },
        .Set = [](W& w, double v) { w.c.DormantEToSum = static_cast<int>(v); },
        .Held = &limits::DormantEToSum,
    });
}

// Text that is not a number gives the middle of a temperature's limits.
void AddTemperatureFields(std::vector<CropFieldSpec>& f) {
    // The setter does not move the upper temperature. The gap between the two is kept by the
    // limits alone, so a value written without checking them could close it.
    f.push_back({
        .Name = "EditTbase",
        .En = "Base temperature",
        .Fr = "Température de base",
        .UnitEn = "°C",
        .UnitFr = "°C",
        .Sheet = CropSheet::Temperature,
        .Width = 5,
        .Decimals = 1,
        // The upper temperature stays the gap above the base: the one place the editor holds it (the limits
        // of the two keep either end within the other's).
        .Max =
            [](const W& w) {
                // The outer maximum keeps this limit from falling under the lowest base
                // temperature when the upper temperature is very low, which would leave no valid
                // value.
                return std::max(w.c.Tupper - limits::CropTemperatureGap, limits::CropTbase.Low);
            },
        .NotANumber =
            [](const W& w) {
                return std::max(w.c.Tupper - limits::CropTemperatureGap, limits::CropTbase.Low) / 2;
            },
        .Get = [](const W& w) { return w.c.Tbase; },
        .Set = [](W& w, double v) { w.c.Tbase = v; },
        .Held = &limits::CropTbase,
    });
    // Mirrors the base temperature entry: here the lower limit follows the other temperature and
    // the upper one comes from Held.
    f.push_back({
        .Name = "EditTx",
        .En = "Upper temperature",
        .Fr = "Température supérieure",
        .UnitEn = "°C",
        .UnitFr = "°C",
        .Sheet = CropSheet::Temperature,
        .Width = 5,
        .Decimals = 1,
        .Min =
            [](const W& w) {
                // Held down to the highest upper temperature, so that a high base temperature
                // still leaves one value to choose.
                return std::min(w.c.Tbase + limits::CropTemperatureGap, limits::CropTupper.High);
            },
        .NotANumber =
            [](const W& w) {
                // The midpoint between the lowest value allowed now and the highest, so it moves
                // up with the base temperature.
                return (std::min(w.c.Tbase + limits::CropTemperatureGap, limits::CropTupper.High) +
                        limits::CropTupper.High) /
                       2;
            },
        .Get = [](const W& w) { return w.c.Tupper; },
        .Set = [](W& w, double v) { w.c.Tupper = v; },
        .Held = &limits::CropTupper,
    });
    // An entry with an OnValue can be switched off: CropFieldConsidered takes a stored value of
    // -8.99 or less as off, and StepCropField then refuses to step it.
    f.push_back({
        .Name = "EditGDtranspLow",
        .En = "Growing degrees for full transpiration",
        .Fr = "Degrés-jours pour une transpiration complète",
        .UnitEn = "°C day",
        .UnitFr = "°C jour",
        .Sheet = CropSheet::Temperature,
        .Width = 5,
        .Decimals = 1,
        .NotANumber = Is(10.05),
        .Spin = 0.1,
        .Get = [](const W& w) { return w.c.TranspirationGDDMin; },
        .Set = [](W& w, double v) { w.c.TranspirationGDDMin = v; },
        .OnValue = 11.1,
        .Held = &limits::TranspirationGDDMin,
    });
    f.push_back({
        .Name = "EditTcold",
        .En = "Cold stress on pollination below",
        .Fr = "Stress de froid sur la pollinisation sous",
        .UnitEn = "°C",
        .UnitFr = "°C",
        .Sheet = CropSheet::Temperature,
        .Width = 4,
        .NotANumber = Is(8),
        .Spin = 1,
        // Shown with their sign, as temperatures below and above zero are.
        .Text =
            [](double v) {
                // The text function replaces Width and Decimals altogether, so the padding has to
                // be done here: 8 becomes "+8" and then " +8", while 10 gives "+10".
                const std::string t = "+" + rt::IntToStr(static_cast<int>(rt::Round(v)));
                return t.size() < 3 ? " " + t : t;
            },
        .Get = [](const W& w) { return w.c.PollinationColdLimit; },
        .Set = [](W& w, double v) { w.c.PollinationColdLimit = static_cast<int>(v); },
        .OnValue = 8,
        .FruitsOnly = true,
        .Held = &limits::PollinationColdLimit,
    });
    // Can be switched off on its own, independently of the cold limit, because each of the two
    // entries has its own OnValue and its own stored number.
    f.push_back({
        .Name = "EditTheat",
        .En = "Heat stress on pollination above",
        .Fr = "Stress de chaleur sur la pollinisation au-dessus",
        .UnitEn = "°C",
        .UnitFr = "°C",
        .Sheet = CropSheet::Temperature,
        .Width = 4,
        .NotANumber = Is(38),
        .Spin = 1,
        .Text = [](double v) { return "+" + rt::IntToStr(static_cast<int>(rt::Round(v))); },
        .Get = [](const W& w) { return w.c.PollinationHeatLimit; },
        .Set = [](W& w, double v) { w.c.PollinationHeatLimit = static_cast<int>(v); },
        .OnValue = 40,
        .FruitsOnly = true,
        .Held = &limits::PollinationHeatLimit,
    });
}

void AddSalinityFields(std::vector<CropFieldSpec>& f) {
    // Steps stay between 0 and 10 whatever the limits for typed values are, since StepCropField
    // prefers SpinMin and SpinMax. The classes are bands that start at the item values: 2, 3 and 4
    // dS/m are all class 2.
    f.push_back({
        .Name = "EditECemin",
        .En = "ECe at which the crop starts to be affected",
        .Fr = "ECe à laquelle la culture est affectée",
        .UnitEn = "dS/m",
        .UnitFr = "dS/m",
        .Sheet = CropSheet::Salinity,
        .Width = 4,
        // No stand-in for text that is not a number: the thresholds move each other apart, and a stand-in
        // would move the other one unseen.
        .Spin = 1,
        .SpinMin = Is(0),
        .SpinMax = Is(10),
        .Get = [](const W& w) { return w.c.ECeLower; },
        .Set = [](W& w, double v) { w.c.ECeLower = static_cast<int>(v); },
        .OnValue = 2,
        .ClassEn = {"extremely sensitive to salinity stress", "sensitive to salinity stress",
                    "moderately sensitive to salinity stress", "moderately tolerant to salinity stress",
                    "tolerant to salinity stress", "extremely tolerant to salinity stress"},
        .ClassFr = {"extrêmement sensible au stress de la salinité", "sensible au stress de la salinité",
                    "modérément sensible au stress de la salinité",
                    "modérément tolérant au stress de la salinité", "tolérant au stress de la salinité",
                    "extrêmement tolérant au stress de la salinité"},
        .ClassValue = {0, 1, 2, 5, 7, 8},
        .ClassOf = [](double v) { return v < 1   ? 0
                                         : v < 2 ? 1
                                         : v < 5 ? 2
                                         : v < 7 ? 3
                                         : v < 8 ? 4
                                                 : 5; },
        .Held = &limits::ECeLower,
    });
    // Typing, stepping and the file can each have their own upper end: Max is given here and so is
    // not taken from Held, SpinMax is the high end of Held, and the lower end for typing is filled
    // in by MakeFields.
    f.push_back({
        .Name = "EditECemax",
        .En = "ECe at which the crop can no longer grow",
        .Fr = "ECe à laquelle la culture ne croît plus",
        .UnitEn = "dS/m",
        .UnitFr = "dS/m",
        .Sheet = CropSheet::Salinity,
        .Width = 4,
        .Max = Is(limits::ECeUpperTyped),
        .Spin = 1,
        .SpinMin = Is(5),
        .SpinMax = Is(limits::ECeUpper.High),
        .Get = [](const W& w) { return w.c.ECeUpper; },
        .Set = [](W& w, double v) { w.c.ECeUpper = static_cast<int>(v); },
        .OnValue = 12,
        .Held = &limits::ECeUpper,
    });
    // A distortion of 10 % is class 1, although its value is nearer to the item for none than to
    // the 25 of its class.
    f.push_back({
        .Name = "EditDistortion",
        .En = "Distortion of canopy cover by salinity",
        .Fr = "Distorsion de la couverture par la salinité",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Salinity,
        .NotANumber = Is(40),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.SalinityCCDistortion; },
        .Set = [](W& w, double v) { w.c.SalinityCCDistortion = static_cast<int>(v); },
        .ClassEn = {"none", "moderate", "intermediate", "strong", "very strong"},
        .ClassFr = {"non", "modéré", "intermédiaire", "fort", "très fort"},
        .ClassValue = {0, 25, 50, 75, 100},
        // The classes are bands, not the nearest item value: any distortion at all is at least moderate.
        .ClassOf = [](double v) { return v <= 0    ? 0
                                         : v <= 35 ? 1
                                         : v <= 60 ? 2
                                         : v <= 90 ? 3
                                                   : 4; },
        .Held = &limits::SalinityCCDistortion,
    });
    // The bands are uneven because the items are: 1 to 80 is class 1 with item 75, up to 110 class
    // 2, up to 130 class 3, and more is class 4.
    f.push_back({
        .Name = "EditResponseECsw",
        .En = "Response of stomata to ECsw",
        .Fr = "Réponse des stomates à ECsw",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Salinity,
        .NotANumber = Is(100),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.StomataECswResponse; },
        .Set = [](W& w, double v) { w.c.StomataECswResponse = static_cast<int>(v); },
        .ClassEn = {"none", "poor", "moderate", "strong", "very strong"},
        .ClassFr = {"non", "faible", "modéré", "fort", "très fort"},
        .ClassValue = {0, 75, 100, 125, 150},
        .ClassOf = [](double v) { return v <= 0     ? 0
                                         : v <= 80  ? 1
                                         : v <= 110 ? 2
                                         : v <= 130 ? 3
                                                    : 4; },
        .Held = &limits::StomataECswResponse,
    });
}

// Adds water productivity, harvest index and yield composition. The entries marked FruitsOnly
// vanish for leafy and forage crops, while productivity, HIo and the dry matter content apply to
// every kind.
void AddProductionFields(std::vector<CropFieldSpec>& f) {
    f.push_back({
        .Name = "EditWPgram",
        .En = "Water productivity (WP*)",
        .Fr = "Productivité de l'eau (WP*)",
        .UnitEn = "g/m2",
        .UnitFr = "g/m2",
        .Sheet = CropSheet::Production,
        .Decimals = 1,
        .NotANumber = Is(30.0),
        .Spin = 1.0,
        .Get = [](const W& w) { return w.c.WPStar; },
        .Set = [](W& w, double v) { w.c.WPStar = v; },
        .Held = &limits::WPStar,
    });
    // A percentage of WP*, not a productivity: with WP* 17 and 80 % the value in yield formation
    // is 13.6 g/m2. Changing WP* therefore changes both.
    f.push_back({
        .Name = "EditWPyPr",
        .En = "WP during yield formation (% of WP*)",
        .Fr = "WP pendant la formation du rendement (% de WP*)",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Production,
        .NotANumber = Is(80),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.WPYieldFormation; },
        .Set = [](W& w, double v) { w.c.WPYieldFormation = static_cast<int>(v); },
        .Held = &limits::WPYieldFormation,
    });
    f.push_back({
        .Name = "EditWPadapted",
        .En = "Sink strength for elevated CO2",
        .Fr = "Force de puits sous CO2 élevé",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Production,
        .NotANumber = Is(80),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.CO2SinkStrength; },
        .Set = [](W& w, double v) { w.c.CO2SinkStrength = static_cast<int>(v); },
        .Held = &limits::CO2SinkStrength,
    });
    // The harvest of any crop is part of its biomass: no more than all of it.
    f.push_back({
        .Name = "EditHI",
        .En = "Reference harvest index (HIo)",
        .Fr = "Indice de récolte de référence (HIo)",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Production,
        .NotANumber = Is(50),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.HIo; },
        .Set = [](W& w, double v) { w.c.HIo = static_cast<int>(v); },
        .Held = &limits::HIo,
    });
    // An item can be chosen and recognised again because each item value lies inside its own band:
    // 4 in 1 to 5, 8 in 6 to 9, 12 in 10 to 13 and 16 above that.
    f.push_back({
        .Name = "EditHIadd",
        .En = "Possible increase of HI by water stress before flowering",
        .Fr = "Augmentation possible de l'IR par stress avant floraison",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Production,
        .Width = 4,
        .NotANumber = Is(8),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.HIIncreaseBeforeFlowering; },
        .Set = [](W& w, double v) { w.c.HIIncreaseBeforeFlowering = static_cast<int>(v); },
        .FruitsOnly = true,
        .ClassEn = {"none", "small", "moderate", "strong", "very strong"},
        .ClassFr = {"aucun", "petit", "modéré", "fort", "très fort"},
        .ClassValue = {0, 4, 8, 12, 16},
        .ClassOf = [](double v) { return v <= 0    ? 0
                                         : v <= 5  ? 1
                                         : v <= 9  ? 2
                                         : v <= 13 ? 3
                                                   : 4; },
        .Held = &limits::HIIncreaseBeforeFlowering,
    });
    f.push_back({
        .Name = "EditHIincr",
        .En = "Allowable maximum increase of HI",
        .Fr = "Augmentation maximale admise de l'IR",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Production,
        .Width = 4,
        .NotANumber = Is(64),
        .Spin = 1,
        .Get = [](const W& w) { return w.c.HIAllowableIncrease; },
        .Set = [](W& w, double v) { w.c.HIAllowableIncrease = static_cast<int>(v); },
        .FruitsOnly = true,
        .Held = &limits::HIAllowableIncrease,
    });
    // The excess also shortens the shortest build-up of the harvest index, so ApplyCropField runs
    // KeepFloweringWithinCycle after it although the entry is on the production sheet.
    f.push_back({
        .Name = "EditExcess",
        .En = "Excess of potential fruits",
        .Fr = "Excès de fruits potentiels",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Production,
        .NotANumber = Is(50),
        .Get = [](const W& w) { return w.c.PotentialFruitExcess; },
        .Set = [](W& w, double v) { w.c.PotentialFruitExcess = static_cast<int>(v); },
        .OnValue = 50,
        .FruitsOnly = true,
        // The English items keep the leading blanks of the system's own texts.
        .ClassEn = {"very small", "  small", " medium", "  large", "very large"},
        .ClassFr = {"très petit", "petit", "moyen", "grand", "très grand"},
        .ClassValue = {20, 50, 100, 200, 300},
        // Bands that widen with the excess: above 75 % the class grows with its square root.
        .ClassOf =
            [](double v) {
                // A switched-off excess is negative and would also land in class 0, so
                // CropFieldConsidered has to be asked before the class is shown.
                if (v < 25) return 0;
                if (v < 75) return 1;
                // For 100 the root of 4.8 is 2.19, class 2; for 200 the root of 8.8 is 2.97, class
                // 3; for 300 the root of 12.8 is 3.58, class 4. Larger values would run past the
                // five items without the cap.
                return std::min(4, static_cast<int>(rt::Round(std::sqrt(v / 25 + 0.8))));
            },
        .Held = &limits::PotentialFruitExcess,
    });
    // This entry and the water content below share one stored number: 25 % dry matter shows as 75
    // % water, and typing either changes both.
    f.push_back({
        .Name = "EditDryMatter",
        .En = "Dry matter content of the fresh yield",
        .Fr = "Teneur en matière sèche du rendement frais",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Production,
        .NotANumber = Is(75),
        .Get = [](const W& w) { return w.c.FreshYieldDryMatter; },
        .Set = [](W& w, double v) { w.c.FreshYieldDryMatter = static_cast<int>(v); },
        .OnValue = 25,
        .Held = &limits::FreshYieldDryMatter,
    });
    // The same content typed the other way round; a fresh yield keeps some dry matter.
    f.push_back({
        .Name = "EditWater",
        .En = "Water content of the fresh yield",
        .Fr = "Teneur en eau du rendement frais",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Production,
        .Min = Is(1),
        .Max = Is(99),
        .NotANumber = Is(25),
        .Get = [](const W& w) { return 100.0 - w.c.FreshYieldDryMatter; },
        .Set = [](W& w, double v) { w.c.FreshYieldDryMatter = 100 - static_cast<int>(v); },
    });
}

// Adds the stress level of the calibration and the four shape factors that describe the response
// to it.
void AddFertilityFields(std::vector<CropFieldSpec>& f) {
    f.push_back({
        .Name = "EditSFStress",
        .En = "Soil fertility stress of the calibration",
        .Fr = "Stress de fertilité de la calibration",
        .UnitEn = "%",
        .UnitFr = "%",
        .Sheet = CropSheet::Fertility,
        .Width = 4,
        .NotANumber = Is(50),
        .Get = [](const W& w) { return w.c.FertilityCalibrationStress; },
        .Set = [](W& w, double v) { w.c.FertilityCalibrationStress = static_cast<int>(v); },
        .Held = &limits::FertilityCalibrationStress,
    });
    // Adds one shape factor entry, with the crop's member passed as a pointer. The table is
    // captured by reference as it is used at once; the getter and setter copy the member pointer
    // because they stay in the table.
    auto shape = [&f](const char* name, const char* en, const char* fr, double rep_Crop::*m) {
        f.push_back({
            .Name = name,
            .En = en,
            .Fr = fr,
            .Sheet = CropSheet::Fertility,
            .Decimals = 2,
            .NotANumber = Is(25),
            .Get = [m](const W& w) { return w.c.*m; },
            .Set =
                [m](W& w, double v) {
                    // The factor must be stored before the flag is derived, as the test reads all
                    // four factors from the crop.
                    w.c.*m = v;
                    const rep_Crop& c = w.c;
                    w.c.FertilityResponseOn = c.FertilityShapeCGC <= 24.9 || c.FertilityShapeCCx <= 24.9 ||
                                              c.FertilityShapeWP <= 24.9 || c.FertilityShapeDecline <= 24.9;
                },
            .Held = &limits::FertilityShape,
        });
    };
    shape("EditFertCGC", "Shape factor: canopy expansion", "Facteur de forme : expansion",
          &rep_Crop::FertilityShapeCGC);
    shape("EditFertCCx", "Shape factor: maximum canopy cover", "Facteur de forme : couverture maximale",
          &rep_Crop::FertilityShapeCCx);
    shape("EditFertWP", "Shape factor: water productivity", "Facteur de forme : productivité de l'eau",
          &rep_Crop::FertilityShapeWP);
    shape("EditFertDecline", "Shape factor: decline of canopy cover",
          "Facteur de forme : déclin de la couverture", &rep_Crop::FertilityShapeDecline);
}

// Runs the groups in a fixed order, which is the order of the table, and completes the limits
// afterwards, once all entries exist.
std::vector<CropFieldSpec> MakeFields() {
    std::vector<CropFieldSpec> f;
    for (auto add : {AddFloweringFields, AddRootFields, AddETFields, AddWaterStressFields,
                     AddTemperatureFields, AddSalinityFields, AddProductionFields, AddFertilityFields})
        add(f);
    for (CropFieldSpec& field : f) {
        // An entry without Held must bring both limits itself, because StepCropField calls them
        // without testing whether they are set.
        if (!field.Held) continue;
        // A limit given by the entry wins over the one in Held, separately for each end: the
        // minimum rooting depth keeps its own Max and takes its Min here.
        if (!field.Min) field.Min = Is(field.Held->Low);
        if (!field.Max) field.Max = Is(field.Held->High);
    }
    return f;
}

} // namespace

const std::vector<CropFieldSpec>& CropFields() {
    // Built on the first call and not changed afterwards, so references and pointers to entries
    // stay valid until the program ends.
    static const std::vector<CropFieldSpec> fields = MakeFields();
    return fields;
}

// Compares the text of the names exactly, including upper and lower case. An unknown name gives a
// null pointer, which the caller has to test.
const CropFieldSpec* FindCropField(const std::string& Name) {
    for (const CropFieldSpec& f : CropFields())
        if (Name == f.Name) return &f;
    return nullptr;
}

bool CropFieldApplies(const CropFieldSpec& f, const CropWorkingCopy& w) {
    // Comes first so that the name tests below can assume a fitting kind. It does not separate
    // fruit and grain crops from roots and tubers; two entries need that and are handled at the
    // end.
    if (f.FruitsOnly && !Fruits(w.c)) return false;
    // Only a crop timed in degree-days has this entry. It can then appear beside the entry in
    // days, and its setter keeps the two values together.
    if (std::strcmp(f.Name, "EditGDDaysToHIo") == 0) return !w.c.CalendarDaysMode;
    if (std::strcmp(f.Name, "EditDaysToHIo") == 0) return w.c.CropKind == CropKindLeafy;
    // Without a dry matter content there is nothing to subtract from 100: a stored -9 would show
    // as 109 % water.
    if (std::strcmp(f.Name, "EditWater") == 0) return w.c.FreshYieldDryMatter > 0;
    // A regrowing crop roots at its maximum depth from its first day: it is saved so, whatever minimum the
    // working copy holds for a sown or transplanted crop.
    if (std::strcmp(f.Name, "EditZ1") == 0) return w.c.PlantingMethod != PlantingRegrowth;
    // Roots and tubers pass the FruitsOnly test but have no flowering duration or fruit excess to
    // edit, so these two ask for the fruit and grain kind itself.
    if (std::strcmp(f.Name, "EditFlowerDuration") == 0 || std::strcmp(f.Name, "EditExcess") == 0)
        return w.c.CropKind == CropKindFruitGrain;
    return true;
}

bool CropFieldConsidered(const CropFieldSpec& f, const CropWorkingCopy& w) {
    // An entry without an OnValue has no off state and always counts. For the others -9 is the
    // stored mark for off, tested with a small margin because some of the values are reals.
    return f.OnValue == 0 || f.Get(w) > -8.99;
}

std::string CropFieldText(const CropFieldSpec& f, double Value) {
    // An entry's own text function takes precedence over the number formats; a negative Decimals
    // selects the whole-number format.
    if (f.Text) return f.Text(Value);
    return f.Decimals < 0 ? rt::FormatInt(static_cast<int>(rt::Round(Value)), f.Width)
                          : rt::FormatReal(Value, f.Width, f.Decimals);
}

// As a rule the threshold that was just changed keeps its value and its neighbours give way.
// Changed must be the name of the entry; any other name leaves the crop as it is.
void KeepDepletionThresholdsInOrder(rep_Crop& c, const char* Changed) {
    const std::string name = Changed;
    if (name == "EditpLeafdefUL") {
        // An upper threshold of 0.30 with a lower one of 0.55 moves the lower to 0.599999. Running
        // it again gives the same number, so repeated calls do not drift.
        if (c.PExpansionUpper + 0.3 > c.PExpansionLower) c.PExpansionLower = c.PExpansionUpper + 0.299999;
        // Stomata and senescence may not react before expansion does: raising expansion to 0.40
        // lifts a value of 0.35 to 0.40 and leaves 0.55 alone.
        c.PStomataUpper = std::max(c.PStomataUpper, c.PExpansionUpper);
        c.PSenescenceUpper = std::max(c.PSenescenceUpper, c.PExpansionUpper);
    } else if (name == "EditpLeafdefLL") {
        // The same gap seen from the other side: a lower threshold of 0.50 pulls an upper one of
        // 0.25 down to 0.200001.
        if (c.PExpansionLower - 0.3 < c.PExpansionUpper) c.PExpansionUpper = c.PExpansionLower - 0.299999;
    } else if (name == "Editpdef") {
        // Lowering the stomatal threshold takes expansion down with it. Raising it lifts the
        // pollination threshold instead, except where that is switched off, so that the -9 mark is
        // not overwritten.
        c.PExpansionUpper = std::min(c.PExpansionUpper, c.PStomataUpper);
        // A forage crop does not flower: its pollination threshold is left as the file has it.
        if (c.CropKind != CropKindForage && c.PPollinationUpper > -8.99 &&
            c.PPollinationUpper < c.PStomataUpper)
            c.PPollinationUpper = c.PStomataUpper;
    } else if (name == "EditpSenescence") {
        c.PExpansionUpper = std::min(c.PExpansionUpper, c.PSenescenceUpper);
    } else if (name == "EditpPollination") {
        // The exception to the rule: here the changed value itself is raised to the highest of the
        // three, and the other thresholds stay.
        c.PPollinationUpper = std::max({c.PPollinationUpper, c.PStomataUpper, c.PSenescenceUpper});
    }
}

// Trims start, duration and build-up in that order, since each limit uses the values settled
// before it. Reordering the steps could leave a build-up that no longer fits a flowering shortened
// later.
void KeepFloweringWithinCycle(rep_Crop& c) {
    if (!Fruits(c)) return;
    c.DaysToFloweringStart = std::min(c.DaysToFloweringStart, c.DaysToSenescenceStart);
    // Flowering may run into the first half of the fourth stage. With senescence on day 100 and a
    // fourth stage of 24 days it ends by day 112, so a start on day 90 leaves 22 of 30 days.
    const int lateHalf = static_cast<int>(rt::Round(c.StageLengths[3] / 2.0));
    if (c.DaysToFloweringStart + c.FloweringDays > c.DaysToSenescenceStart + lateHalf)
        c.FloweringDays = std::max(0, c.DaysToSenescenceStart + lateHalf - c.DaysToFloweringStart);
    // Moving the start back up to the end of the first stage can push the end of flowering out
    // again, which is why the duration is checked once more against maturity.
    c.DaysToFloweringStart = std::max(c.DaysToFloweringStart, c.StageLengths[0]);
    // The determinant case after this centres flowering on full canopy: a start on day 60 and full
    // canopy on day 70 stretch 10 days of flowering to 20, if maturity allows.
    if (c.DaysToFloweringStart + c.FloweringDays > c.DaysToMaturity)
        c.FloweringDays = std::max(0, c.DaysToMaturity - c.DaysToFloweringStart);
    // A determinant crop flowers around full canopy: its flowering lasts until twice the time to it.
    if (c.FloweringDeterminancy && c.DaysToFloweringStart + c.FloweringDays / 2.0 < c.DaysToCCx)
        c.FloweringDays =
            std::min(2 * (c.DaysToCCx - c.DaysToFloweringStart), c.DaysToMaturity - c.DaysToFloweringStart);
    // The build-up lasts at least the shortest build-up of the flowering and the excess of fruits, at most
    // until maturity.
    c.HIBuildUpDays = std::max(c.HIBuildUpDays, ShortestHIBuildUp(c));
    // Comes last, so that the end of the cycle wins over the shortest build-up when both cannot be
    // met; one day always remains.
    if (c.HIBuildUpDays > c.DaysToMaturity - c.DaysToFloweringStart)
        c.HIBuildUpDays = std::max(1, c.DaysToMaturity - c.DaysToFloweringStart);
}

void LimitRootDeepeningRate(rep_Crop& c) {
    const double rate = ProgramSettings.MaxRootExpansion > 0 ? ProgramSettings.MaxRootExpansion : 5.0;
    const int start = static_cast<int>(rt::Round(c.DaysToEmergence / 2.0));
    // Not cut off at zero: a negative depth simply fails the comparison with the rate below.
    const double depth = RootDepthToExplore(c);
    // The second test keeps the divisor positive. With 0.79 m, a start on day 4 and the maximum on
    // day 12 the rate is 9.9 cm/day; above 5, it moves the maximum to day 20.
    if (c.DaysToEmergence < c.DaysToMaxRootDepth && c.DaysToMaxRootDepth > start &&
        depth * 100 / (c.DaysToMaxRootDepth - start) > rate)
        c.DaysToMaxRootDepth = ShortestTimeToMaxRooting(c);
    // Maturity has the last word, even if the roots then deepen faster than the largest rate. The
    // lower limit of the time entry makes the same choice.
    c.DaysToMaxRootDepth = std::min(c.DaysToMaxRootDepth, c.DaysToMaturity);
}

void DefaultRootExtraction(rep_Crop& c) {
    // From 0.5 m on, the mean spreads 15 mm a day over the depth; shallower zones get 0.03
    // m3/m3.day whatever their depth, and both forms agree at 0.5 m. A depth of 0 leaves the mean
    // at 0 and avoids a division by zero.
    double mean = 0.0;
    if (c.Zmax >= 0.5)
        mean = 15.0 / (1000.0 * c.Zmax);
    else if (c.Zmax > 0)
        mean = (30.0 * c.Zmax) / (1000.0 * c.Zmax);
    auto four = [](double x) { return static_cast<double>(rt::Round(x * 10000.0)) / 10000.0; };
    // The mean is rounded before it is split, so the quarters follow from the rounded mean: 1.3 m
    // gives 0.0115, then 0.0184 and 0.0046. The factors 1.6 and 0.4 average to 1 and give the
    // ratio of 4 to 1.
    mean = four(mean);
    c.ExtractionTopQuarter = four(1.6 * mean);
    c.ExtractionBottomQuarter = four(0.4 * mean);
    RootExtractionTopBottom(c.ExtractionTop, c.ExtractionBottom, c.ExtractionTopQuarter,
                            c.ExtractionBottomQuarter);
}

// The build-up as a share of the time from flowering to maturity: 44 of 55 days is 80 %.
// AdjustHIBuildUpToStages is the reverse and takes this number back after the stages have moved.
int HIBuildUpPercent(const rep_Crop& c) {
    if (c.HIBuildUpDays <= 0) return 0;
    const int period = c.DaysToMaturity - c.DaysToFloweringStart;
    // With no time left after flowering, an existing build-up counts as filling all of it, which
    // also avoids the division.
    if (period <= 0) return 100;
    return std::min(100, static_cast<int>(rt::Round(c.HIBuildUpDays * 100.0 / period)));
}

// Here the share is of the whole cycle, from its first day, whereas HIBuildUpPercent starts at
// flowering: 44 days in a cycle of 120 is 37 %. Negative days count as none and longer ones as
// 100.
int HIBuildUpShareOfCycle(const rep_Crop& c) {
    if (c.DaysToMaturity <= 0) return 0;
    return std::min(100,
                    static_cast<int>(rt::Round(100.0 * std::max(c.HIBuildUpDays, 0) / c.DaysToMaturity)));
}

void AdjustHIBuildUpToStages(rep_Crop& c, int Percent) {
    if (!Fruits(c)) return;
    const int period = c.DaysToMaturity - c.DaysToFloweringStart;
    // If flowering moves from day 65 to day 70 in a cycle of 120 days, a share of 80 % turns 44
    // days into 40.
    const int days = static_cast<int>(rt::Round(period * Percent / 100.0));
    // The shortest build-up is itself limited to the period, so it cannot force the result past
    // maturity. With no period left the result is one day.
    c.HIBuildUpDays = std::max(std::min(days, period), std::min(ShortestHIBuildUp(c), std::max(1, period)));
}

// Does not check Value against the entry's limits; the caller does that first. The order is fixed:
// remember the old stages, store, then repair what depends on the stored value.
void ApplyCropField(const CropFieldSpec& f, CropWorkingCopy& w, double Value) {
    const std::string name = f.Name;
    // Moving flowering keeps the build-up's share of the time from flowering to maturity.
    const int buildUpShare = HIBuildUpPercent(w.c);
    const int floweringBefore = w.c.DaysToFloweringStart;
    f.Set(w, Value);
    rep_Crop& c = w.c;
    // Skipped when the day is the same, since the share is a whole percentage and would shift the
    // build-up: 101 of 250 days is rounded to 40 % and would come back as 100.
    if (name == "EditFlowering" && c.DaysToFloweringStart != floweringBefore)
        AdjustHIBuildUpToStages(c, buildUpShare);
    // Called for every entry; names other than the five thresholds pass through without effect.
    KeepDepletionThresholdsInOrder(c, f.Name);
    // The crop stops growing well above the salinity at which it starts to suffer.
    if (name == "EditECemin" && c.ECeUpper < c.ECeLower + 4) c.ECeUpper = std::min(c.ECeLower + 10, 55);
    // The gap is tested at 4 dS/m but reopened to 10: an upper value of 12 with a lower one of 9
    // sets the lower to 2. An upper value of 6 would give -4, which is held at 0.
    if (name == "EditECemax" && c.ECeLower > c.ECeUpper - 4) c.ECeLower = std::max(c.ECeUpper - 10, 0);
    // These entries change the stages, the build-up or its shortest length. The degree-day entry
    // is not among them because its setter clamps the days itself.
    if (name == "EditFlowering" || name == "EditFlowerDuration" || name == "EditYDuration" ||
        name == "EditDaysToHIo" || name == "EditExcess")
        KeepFloweringWithinCycle(c);
    // The depths change how far the roots must go, so the time to reach the maximum is checked
    // again for the new distance.
    if (name == "EditZ1" || name == "EditZ3" || name == "EditZrN") LimitRootDeepeningRate(c);
}

// One step up or down with Direction +1 or -1. False means that nothing was changed: the entry has
// no step, is switched off, or the step would leave its range.
bool StepCropField(const CropFieldSpec& f, CropWorkingCopy& w, int Direction) {
    if (f.Spin <= 0 || !CropFieldConsidered(f, w)) return false;
    const double scale = f.Decimals < 0 ? 1.0 : std::pow(10.0, f.Decimals);
    // Rounding to the decimals shown keeps repeated steps of 0.01 from gathering binary
    // remainders: 0.37 becomes 0.38 and not a number next to it.
    const double v = static_cast<double>(rt::Round((f.Get(w) + Direction * f.Spin) * scale)) / scale;
    // A separate step range replaces the typing range where the entry has one, for each end on its
    // own.
    const double low = f.SpinMin ? f.SpinMin(w) : f.Min(w), high = f.SpinMax ? f.SpinMax(w) : f.Max(w);
    // A step past the end is refused, not shortened to the limit. The small margin lets a step
    // land on a limit that differs from it by rounding alone.
    if (v < low - 1e-9 || v > high + 1e-9) return false;
    // Correct runs after the range check and may change the value again. The root deepening rate
    // uses it to settle on the rate that its time to the maximum depth allows.
    ApplyCropField(f, w, f.Correct ? f.Correct(w, v) : v);
    return true;
}
