#include "crop_annual/CropSheetFields.h"

#include "core/CropFile.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropRootExtraction.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using W = CropWorkingCopy;
using Limit = std::function<double(const W&)>;

Limit Is(double v) {
    return [v](const W&) { return v; };
}

bool Fruits(const rep_Crop& c) {
    return c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
}

// The depth the roots explore beyond their start (m), and the shortest time to explore it.
double RootDepthToExplore(const rep_Crop& c) {
    return c.Zmax - ProgramSettings.RootStartDepthPercent * c.Zmin / 100.0;
}

int ShortestTimeToMaxRooting(const rep_Crop& c) {
    const double rate = ProgramSettings.MaxRootExpansion > 0 ? ProgramSettings.MaxRootExpansion : 5.0;
    return static_cast<int>(rt::Round(c.DaysToEmergence / 2.0) +
                            rt::Round(std::max(0.0, RootDepthToExplore(c)) * 100.0 / rate));
}

double MaxRootDeepeningRate() {
    return ProgramSettings.MaxRootExpansion > 0 ? ProgramSettings.MaxRootExpansion : 5.0;
}

// Without days to deepen in (only when there is no depth to gain) the crop is shown at the fastest rate.
double MeanRootDeepeningRate(const rep_Crop& c) {
    const int start = static_cast<int>(rt::Round(c.DaysToEmergence / 2.0));
    if (c.DaysToMaxRootDepth <= start) return MaxRootDeepeningRate();
    return std::max(0.0, RootDepthToExplore(c)) * 100.0 / (c.DaysToMaxRootDepth - start);
}

// The shortest harvest index build-up: the flowering period shortened by the excess of fruits, else a
// fifth of the time from flowering to maturity.
int ShortestHIBuildUp(const rep_Crop& c) {
    const double excess = c.PotentialFruitExcess > 0 ? c.PotentialFruitExcess : 0;
    const int m = c.FloweringDays > 0
                      ? static_cast<int>(rt::Round(c.FloweringDays / (1 + excess / 100)))
                      : static_cast<int>(rt::Round(0.2 * (c.DaysToMaturity - c.DaysToFloweringStart)));
    return std::max(1, m);
}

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
    return [bounds](double v) {
        int k = 0;
        for (int i = 0; i < static_cast<int>(bounds.size()); ++i)
            if (v >= bounds[i]) k = i + 1;
        return k;
    };
}

CropFieldSpec Make(const char* name, const char* en, const char* fr, const char* unitEn, const char* unitFr,
                   CropSheet sheet, int width, int decimals, Limit min, Limit max, Limit notANumber,
                   double spin, std::function<double(const W&)> get, std::function<void(W&, double)> set) {
    CropFieldSpec f;
    f.Name = name;
    f.En = en;
    f.Fr = fr;
    f.UnitEn = unitEn;
    f.UnitFr = unitFr;
    f.Sheet = sheet;
    f.Width = width;
    f.Decimals = decimals;
    f.Min = std::move(min);
    f.Max = std::move(max);
    f.NotANumber = std::move(notANumber);
    f.Spin = spin;
    f.Get = std::move(get);
    f.Set = std::move(set);
    return f;
}

std::vector<CropFieldSpec> MakeFields() {
    std::vector<CropFieldSpec> f;
    const char* days = "days";
    const char* jours = "jours";
    // Flowering and yield formation
    f.push_back(Make(
        "EditFlowering", "Days from sowing to flowering", "Jours du semis à la floraison", days, jours,
        CropSheet::Flowering, 6, -1, Is(0), Is(500), Is(120), 1,
        [](const W& w) { return w.c.DaysToFloweringStart; },
        [](W& w, double v) { w.c.DaysToFloweringStart = static_cast<int>(v); }));
    f.back().FruitsOnly = true;
    f.push_back(Make(
        "EditFlowerDuration", "Length of the flowering stage", "Durée de la floraison", days, jours,
        CropSheet::Flowering, 6, -1, Is(0), Is(500), Is(120), 1, [](const W& w) { return w.c.FloweringDays; },
        [](W& w, double v) { w.c.FloweringDays = static_cast<int>(v); }));
    f.back().FruitsOnly = true;
    // A crop with fruits or tubers builds its harvest index up between flowering (shortened by the excess
    // of fruits) and maturity.
    f.push_back(Make(
        "EditYDuration", "Building up of the harvest index", "Construction de l'indice de récolte", days,
        jours, CropSheet::Flowering, 6, -1,
        [](const W& w) { return static_cast<double>(ShortestHIBuildUp(w.c)); },
        [](const W& w) {
            return static_cast<double>(std::max(1, w.c.DaysToMaturity - w.c.DaysToFloweringStart));
        },
        [](const W& w) { return static_cast<double>(w.c.FloweringDays); }, 1,
        [](const W& w) { return w.c.HIBuildUpDays; },
        [](W& w, double v) { w.c.HIBuildUpDays = static_cast<int>(v); }));
    f.back().FruitsOnly = true;
    // A leafy crop's own field, on the same row: it builds its harvest index up from the start of its
    // cycle over any time the user chooses, also beyond the cycle (HIo is then not reached).
    f.push_back(Make(
        "EditDaysToHIo", "Building up of the harvest index", "Construction de l'indice de récolte", days,
        jours, CropSheet::Flowering, 6, -1, Is(0),
        [](const W& w) { return w.c.CalendarDaysMode ? 400.0 : 4000.0; },
        [](const W& w) { return w.c.CalendarDaysMode ? 20.0 : 200.0; }, 1,
        [](const W& w) { return w.c.HIBuildUpDays; },
        [](W& w, double v) { w.c.HIBuildUpDays = static_cast<int>(v); }));
    // A degree-day crop's build-up typed in degree-days: the days that accumulate them, counted from where
    // the build-up starts (the first day of a leafy crop's cycle, the flowering of a crop with fruits).
    // Degree-days the temperature data do not hold leave both values as they were.
    f.push_back(Make(
        "EditGDDaysToHIo", "Building up of the harvest index in degree-days",
        "Construction de l'indice de récolte en degrés-jours", "°C day", "°C jour", CropSheet::Flowering, 6,
        -1, Is(0), Is(4000), Is(200), 0, [](const W& w) { return w.c.GDDHIBuildUp; },
        [](W& w, double v) {
            rep_Crop& c = w.c;
            const int gdd = static_cast<int>(v);
            int days = 0;
            if (gdd >= 1) {
                const int from = w.SowingDay + (Fruits(c) ? c.DaysToFloweringStart : 0);
                days = DaysToAccumulateGDD(gdd, from, c.Tbase, c.Tupper, w.TminDefault, w.TmaxDefault);
                if (days < 0) return;
            }
            c.HIBuildUpDays = days;
            c.GDDHIBuildUp = gdd;
            if (!Fruits(c)) return;
            // Within the range of the build-up in days, shown in the degree-days of the days taken.
            const int period = std::max(1, c.DaysToMaturity - c.DaysToFloweringStart);
            c.HIBuildUpDays = std::clamp(days, std::min(ShortestHIBuildUp(c), period), period);
            auto sum = [&](int n) {
                return SumGDDOverDays(n, w.SowingDay, c.Tbase, c.Tupper, w.TminDefault, w.TmaxDefault);
            };
            // Counted, as the other lengths after flowering, from the crop's degree-days to flowering.
            const int toFlowering =
                c.GDDToFloweringStart >= 0 ? c.GDDToFloweringStart : sum(c.DaysToFloweringStart);
            const int toEnd = sum(c.DaysToFloweringStart + c.HIBuildUpDays);
            if (toFlowering >= 0 && toEnd >= 0) c.GDDHIBuildUp = toEnd - toFlowering;
        }));
    // Roots
    f.push_back(Make(
        "EditZ1", "Minimum effective rooting depth", "Profondeur d'enracinement minimale", "m", "m",
        CropSheet::Roots, 6, 2, Is(0.1), [](const W& w) { return w.c.Zmax; }, Is(0.1), 0,
        [](const W& w) { return w.c.Zmin; },
        [](W& w, double v) {
            w.c.Zmin = v;
            w.c.FirstYearZmin = v;
        }));
    f.push_back(Make(
        "EditZ3", "Maximum effective rooting depth", "Profondeur d'enracinement maximale", "m", "m",
        CropSheet::Roots, 6, 2, [](const W& w) { return w.c.FirstYearZmin; }, Is(4.0),
        [](const W& w) { return w.c.FirstYearZmin; }, 0.05, [](const W& w) { return w.c.Zmax; },
        [](W& w, double v) {
            w.c.Zmax = v;
            // A regrowing crop roots at its maximum depth from the start. A first-year depth below the
            // new maximum would bring Zmin above Zmax when the crop is sown again.
            if (w.c.PlantingMethod == PlantingRegrowth || w.c.Zmin > v) w.c.Zmin = v;
            w.c.FirstYearZmin = std::min(w.c.FirstYearZmin, v);
            RootExtractionFromZmax(w.c);
        }));
    f.back().ClassEn = {"shallow rooted crops", "shallow - medium rooted", "medium rooted crops",
                        "medium - deep rooted", "deep rooted crops",       "very deep rooted crops"};
    f.back().ClassFr = {"enracinement peu profond", "enracinement peu profond/moyen",
                        "enracinement moyen",       "enracinement moyen/profond",
                        "enracinement profond",     "enracinement très profond"};
    f.back().ClassValue = {0.4, 0.8, 1.2, 1.6, 2.0, 2.4};
    f.back().ClassOf = [](double z) {
        const long long cm = rt::Round(100 * z);
        return cm < 60 ? 0 : cm < 100 ? 1 : cm < 140 ? 2 : cm < 180 ? 3 : cm < 220 ? 4 : 5;
    };
    f.push_back(Make(
        "EditTZmax", "Days from sowing to maximum rooting depth", "Jours du semis à l'enracinement maximal",
        days, jours, CropSheet::Roots, 6, -1,
        [](const W& w) { return static_cast<double>(ShortestTimeToMaxRooting(w.c)); },
        [](const W& w) { return static_cast<double>(w.c.DaysToMaturity); },
        [](const W& w) { return static_cast<double>(w.c.DaysToCCx); }, 1,
        [](const W& w) { return w.c.DaysToMaxRootDepth; },
        [](W& w, double v) { w.c.DaysToMaxRootDepth = static_cast<int>(v); }));
    // The mean deepening rate is the same setting seen the other way: typing it sets the days to maximum
    // rooting (held within the cycle, which the days field would not accept either).
    f.push_back(Make(
        "EditZrate", "Mean rate of root deepening", "Vitesse moyenne d'enracinement", "cm/day", "cm/jour",
        CropSheet::Roots, 8, 1, Is(0.01), [](const W&) { return MaxRootDeepeningRate(); }, Is(1.0), 0.1,
        [](const W& w) { return std::min(MeanRootDeepeningRate(w.c), MaxRootDeepeningRate()); },
        [](W& w, double v) {
            const double days =
                std::max(0.0, RootDepthToExplore(w.c)) / (v / 100.0) + w.c.DaysToEmergence / 2.0;
            w.c.DaysToMaxRootDepth = static_cast<int>(std::min<double>(rt::Round(days), w.c.DaysToMaturity));
        }));
    // A rate the roots cannot keep up (Zmax before the shortest time) or so slow that Zmax comes after
    // maturity is the rate that reaches Zmax at the shortest time or at maturity: the rate only says when
    // Zmax is reached, and those are the ends of that time.
    f.back().Correct = [](const W& w, double r) {
        const rep_Crop& c = w.c;
        const double D = std::max(0.0, RootDepthToExplore(c));
        const long long start = rt::Round(c.DaysToEmergence / 2.0);
        if (r <= 0) r = 0.01;
        const long long t = rt::Round(D / (r / 100.0) + c.DaysToEmergence / 2.0);
        const int shortest = ShortestTimeToMaxRooting(c);
        if (shortest > t && shortest > start) r = D * 100.0 / static_cast<double>(shortest - start);
        if (t > c.DaysToMaturity && c.DaysToMaturity > start)
            r = D * 100.0 / static_cast<double>(c.DaysToMaturity - start);
        return r;
    };
    f.push_back(Make(
        "EditZrN", "Shape factor of root zone expansion", "Facteur de forme de l'expansion racinaire", "", "",
        CropSheet::Roots, 6, 1, Is(1.0), Is(5.0), Is(30), 0.1,
        [](const W& w) { return w.c.RootExpansionShape / 10.0; },
        [](W& w, double v) { w.c.RootExpansionShape = static_cast<int>(rt::Round(10 * v)); }));
    // Evapotranspiration
    f.push_back(Make(
        "EditKcTop", "Crop coefficient at full canopy (KcTr,x)",
        "Coefficient cultural à couverture complète (KcTr,x)", "", "", CropSheet::ET, 6, 2, Is(0.25),
        Is(1.50), Is(1.50), 0.05, [](const W& w) { return w.c.KcTrx; },
        [](W& w, double v) { w.c.KcTrx = v; }));
    f.push_back(Make(
        "EditKcDecline", "Decline of the crop coefficient with age",
        "Déclin du coefficient cultural avec l'âge", "%/day", "%/jour", CropSheet::ET, 6, 3, Is(0), Is(10),
        Is(10), 0.002, [](const W& w) { return w.c.KcAgeingDecline; },
        [](W& w, double v) { w.c.KcAgeingDecline = v; }));
    f.push_back(Make(
        "EditCCeffectLate", "Effect of canopy cover on soil evaporation in late season",
        "Effet de la couverture sur l'évaporation en fin de saison", "%", "%", CropSheet::ET, 6, -1, Is(25),
        Is(95), Is(60), 1, [](const W& w) { return w.c.LateCanopyEvapEffect; },
        [](W& w, double v) { w.c.LateCanopyEvapEffect = static_cast<int>(v); }));
    auto extraction = [](bool top) {
        return [top](W& w, double v) {
            (top ? w.c.ExtractionTopQuarter : w.c.ExtractionBottomQuarter) = v;
            RootExtractionTopBottom(w.c.ExtractionTop, w.c.ExtractionBottom, w.c.ExtractionTopQuarter,
                                    w.c.ExtractionBottomQuarter);
        };
    };
    f.push_back(Make(
        "EditStop", "Maximum root water extraction, top quarter", "Extraction maximale, quart supérieur",
        "m3/m3.day", "m3/m3.jour", CropSheet::ET, 8, 4, Is(0.001), Is(0.06), Is(0.006), 0,
        [](const W& w) { return w.c.ExtractionTopQuarter; }, extraction(true)));
    f.push_back(Make(
        "EditSbottom", "Maximum root water extraction, bottom quarter",
        "Extraction maximale, quart inférieur", "m3/m3.day", "m3/m3.jour", CropSheet::ET, 8, 4, Is(0.001),
        Is(0.06), Is(0.006), 0, [](const W& w) { return w.c.ExtractionBottomQuarter; }, extraction(false)));
    // Water stress
    f.push_back(Make(
        "EditpLeafdefUL", "Canopy expansion: upper threshold (p-exp)", "Expansion : seuil supérieur (p-exp)",
        "", "", CropSheet::WaterStress, 6, 2, Is(0.0), Is(0.5), Is(0.4), 0.01,
        [](const W& w) { return w.c.PExpansionUpper; }, [](W& w, double v) { w.c.PExpansionUpper = v; }));
    f.back().ClassEn = StressEn;
    f.back().ClassFr = StressFr;
    f.back().ClassValue = {0.0, 0.10, 0.20, 0.25, 0.30, 0.35};
    f.back().ClassOf = Reaching({0.02, 0.15, 0.225, 0.275, 0.325});
    f.push_back(Make(
        "EditpLeafdefLL", "Canopy expansion: lower threshold", "Expansion : seuil inférieur", "", "",
        CropSheet::WaterStress, 6, 2, Is(0.3), Is(0.8), Is(0.4), 0.01,
        [](const W& w) { return w.c.PExpansionLower; }, [](W& w, double v) { w.c.PExpansionLower = v; }));
    f.push_back(Make(
        "EditShapeLeaf", "Canopy expansion: shape factor", "Expansion : facteur de forme", "", "",
        CropSheet::WaterStress, 6, 1, Is(0), Is(6), Is(3), 0.1,
        [](const W& w) { return w.c.ExpansionStressShape; },
        [](W& w, double v) { w.c.ExpansionStressShape = v; }));
    f.push_back(Make(
        "Editpdef", "Stomatal closure: upper threshold (p-sto)", "Fermeture stomatique : seuil (p-sto)", "",
        "", CropSheet::WaterStress, 6, 2, Is(0.1), Is(0.9), Is(0.4), 0.01,
        [](const W& w) { return w.c.PStomataUpper; }, [](W& w, double v) { w.c.PStomataUpper = v; }));
    f.back().ClassEn = StressEn;
    f.back().ClassFr = StressFr;
    f.back().ClassValue = {0.25, 0.45, 0.55, 0.65, 0.70, 0.75};
    f.back().ClassOf = Reaching({0.2999, 0.4999, 0.5999, 0.6799, 0.7299});
    f.push_back(Make(
        "EditShapeStom", "Stomatal closure: shape factor", "Fermeture stomatique : facteur de forme", "", "",
        CropSheet::WaterStress, 6, 1, Is(0), Is(6), Is(3), 0.1,
        [](const W& w) { return w.c.StomataStressShape; },
        [](W& w, double v) { w.c.StomataStressShape = v; }));
    f.push_back(Make(
        "EditpSenescence", "Early senescence: upper threshold (p-sen)", "Sénescence précoce : seuil (p-sen)",
        "", "", CropSheet::WaterStress, 6, 2, [](const W& w) { return w.c.PExpansionUpper; }, Is(0.98),
        Is(0.4), 0.01, [](const W& w) { return w.c.PSenescenceUpper; },
        [](W& w, double v) { w.c.PSenescenceUpper = v; }));
    f.back().ClassEn = StressEn;
    f.back().ClassFr = StressFr;
    f.back().ClassValue = {0.35, 0.45, 0.55, 0.65, 0.75, 0.80};
    f.back().ClassOf = Reaching({0.4, 0.5, 0.6, 0.7, 0.76});
    f.push_back(Make(
        "EditShapeSen", "Early senescence: shape factor", "Sénescence précoce : facteur de forme", "", "",
        CropSheet::WaterStress, 6, 1, Is(0), Is(6), Is(3), 0.1,
        [](const W& w) { return w.c.SenescenceStressShape; },
        [](W& w, double v) { w.c.SenescenceStressShape = v; }));
    f.push_back(Make(
        "EditpPollination", "Pollination failure: upper threshold (p-pol)",
        "Échec de la pollinisation : seuil (p-pol)", "", "", CropSheet::WaterStress, 6, 2,
        [](const W& w) {
            return std::max({0.75, w.c.PStomataUpper, w.c.PSenescenceUpper});
        },
        Is(0.98), Is(0.4), 0.01, [](const W& w) { return w.c.PPollinationUpper; },
        [](W& w, double v) { w.c.PPollinationUpper = v; }));
    f.back().FruitsOnly = true;
    f.back().ClassEn = StressEn;
    f.back().ClassFr = StressFr;
    f.back().ClassValue = {0.76, 0.80, 0.85, 0.88, 0.92, 0.95};
    f.back().ClassOf = Reaching({0.78, 0.83, 0.87, 0.91, 0.94});
    f.push_back(Make(
        "EditAnaero", "Anaerobiotic point (below saturation)", "Point d'anaérobiose (sous la saturation)",
        "vol%", "vol%", CropSheet::WaterStress, 4, -1, Is(0), Is(15), Is(3), 1,
        [](const W& w) { return w.c.AnaerobicPoint; },
        [](W& w, double v) { w.c.AnaerobicPoint = static_cast<int>(v); }));
    f.back().ClassEn = {"not stressed when water logged", "very tolerant to water logging",
                        "moderately tolerant to water logging", "sensitive to water logging",
                        "very sensitive to water logging"};
    f.back().ClassFr = {"pas stressé lorsque le sol est saturé", "très tolérant au sol saturé",
                        "modérément tolérant au sol saturé", "sensible au sol saturé",
                        "très sensible au sol saturé"};
    f.back().ClassValue = {0, 2, 5, 10, 15};
    f.back().ClassOf = [](double v) { return v <= 0 ? 0 : v <= 3 ? 1 : v <= 6 ? 2 : v <= 12 ? 3 : 4; };
    f.push_back(Make(
        "EditDelaySenescence", "Sum(ETo) of a dormant period before wilting",
        "Somme(ETo) d'une période de dormance avant le flétrissement", "mm", "mm", CropSheet::WaterStress, 6,
        -1, Is(0), Is(1000), Is(0), 10, [](const W& w) { return w.c.DormantEToSum; },
        [](W& w, double v) { w.c.DormantEToSum = static_cast<int>(v); }));
    // Temperature. Text that is not a number gives the middle of a temperature's limits.
    f.push_back(Make(
        "EditTbase", "Base temperature", "Température de base", "°C", "°C", CropSheet::Temperature, 5, 1,
        Is(0.0), [](const W& w) { return w.c.Tupper - 5 > 0 ? w.c.Tupper - 5 : 1.0; },
        [](const W& w) { return (w.c.Tupper - 5 > 0 ? w.c.Tupper - 5 : 1.0) / 2; }, 0,
        [](const W& w) { return w.c.Tbase; }, [](W& w, double v) { w.c.Tbase = v; }));
    f.push_back(Make(
        "EditTx", "Upper temperature", "Température supérieure", "°C", "°C", CropSheet::Temperature, 5, 1,
        [](const W& w) { return w.c.Tbase + 5 < 60 ? w.c.Tbase + 5 : 59.0; }, Is(60.0),
        [](const W& w) { return ((w.c.Tbase + 5 < 60 ? w.c.Tbase + 5 : 59.0) + 60.0) / 2; }, 0,
        [](const W& w) { return w.c.Tupper; }, [](W& w, double v) { w.c.Tupper = v; }));
    f.push_back(Make(
        "EditGDtranspLow", "Growing degrees for full transpiration",
        "Degrés-jours pour une transpiration complète", "°C day", "°C jour", CropSheet::Temperature, 5, 1,
        Is(0.1), Is(20), Is(10.05), 0.1, [](const W& w) { return w.c.TranspirationGDDMin; },
        [](W& w, double v) { w.c.TranspirationGDDMin = v; }));
    f.back().OnValue = 11.1;
    f.push_back(Make(
        "EditTcold", "Cold stress on pollination below", "Stress de froid sur la pollinisation sous", "°C",
        "°C", CropSheet::Temperature, 4, -1, Is(0), Is(15), Is(8), 1,
        [](const W& w) { return w.c.PollinationColdLimit; },
        [](W& w, double v) { w.c.PollinationColdLimit = static_cast<int>(v); }));
    f.back().OnValue = 8;
    f.back().FruitsOnly = true;
    // Shown with their sign, as temperatures below and above zero are.
    f.back().Text = [](double v) {
        const std::string t = "+" + rt::IntToStr(static_cast<int>(rt::Round(v)));
        return t.size() < 3 ? " " + t : t;
    };
    f.push_back(Make(
        "EditTheat", "Heat stress on pollination above", "Stress de chaleur sur la pollinisation au-dessus",
        "°C", "°C", CropSheet::Temperature, 4, -1, Is(30), Is(45), Is(38), 1,
        [](const W& w) { return w.c.PollinationHeatLimit; },
        [](W& w, double v) { w.c.PollinationHeatLimit = static_cast<int>(v); }));
    f.back().OnValue = 40;
    f.back().FruitsOnly = true;
    f.back().Text = [](double v) { return "+" + rt::IntToStr(static_cast<int>(rt::Round(v))); };
    // Salinity
    f.push_back(Make(
        "EditECemin", "ECe at which the crop starts to be affected", "ECe à laquelle la culture est affectée",
        "dS/m", "dS/m", CropSheet::Salinity, 4, -1, Is(0), Is(15), Is(50), 1,
        [](const W& w) { return w.c.ECeLower; }, [](W& w, double v) { w.c.ECeLower = static_cast<int>(v); }));
    f.back().OnValue = 2;
    f.back().SpinMin = Is(0);
    f.back().SpinMax = Is(10);
    // The thresholds move each other apart: a stand-in for text would move the other one unseen.
    f.back().NotANumber = nullptr;
    f.back().ClassEn = {"extremely sensitive to salinity stress",
                        "sensitive to salinity stress",
                        "moderately sensitive to salinity stress",
                        "moderately tolerant to salinity stress",
                        "tolerant to salinity stress",
                        "extremely tolerant to salinity stress"};
    f.back().ClassFr = {"extrêmement sensible au stress de la salinité",
                        "sensible au stress de la salinité",
                        "modérément sensible au stress de la salinité",
                        "modérément tolérant au stress de la salinité",
                        "tolérant au stress de la salinité",
                        "extrêmement tolérant au stress de la salinité"};
    f.back().ClassValue = {0, 1, 2, 5, 7, 8};
    f.back().ClassOf = [](double v) { return v < 1 ? 0 : v < 2 ? 1 : v < 5 ? 2 : v < 7 ? 3 : v < 8 ? 4 : 5; };
    f.push_back(Make(
        "EditECemax", "ECe at which the crop can no longer grow", "ECe à laquelle la culture ne croît plus",
        "dS/m", "dS/m", CropSheet::Salinity, 4, -1, Is(5), Is(50), Is(50), 1,
        [](const W& w) { return w.c.ECeUpper; }, [](W& w, double v) { w.c.ECeUpper = static_cast<int>(v); }));
    f.back().OnValue = 12;
    f.back().SpinMin = Is(5);
    f.back().SpinMax = Is(55);
    f.back().NotANumber = nullptr;
    f.push_back(Make(
        "EditDistortion", "Distortion of canopy cover by salinity",
        "Distorsion de la couverture par la salinité", "%", "%", CropSheet::Salinity, 6, -1, Is(0), Is(100),
        Is(40), 1, [](const W& w) { return w.c.SalinityCCDistortion; },
        [](W& w, double v) { w.c.SalinityCCDistortion = static_cast<int>(v); }));
    f.back().ClassEn = {"none", "moderate", "intermediate", "strong", "very strong"};
    f.back().ClassFr = {"non", "modéré", "intermédiaire", "fort", "très fort"};
    f.back().ClassValue = {0, 25, 50, 75, 100};
    // The classes are bands, not the nearest item value: any distortion at all is at least moderate.
    f.back().ClassOf = [](double v) { return v <= 0 ? 0 : v <= 35 ? 1 : v <= 60 ? 2 : v <= 90 ? 3 : 4; };
    f.push_back(Make(
        "EditResponseECsw", "Response of stomata to ECsw", "Réponse des stomates à ECsw", "%", "%",
        CropSheet::Salinity, 6, -1, Is(0), Is(200), Is(100), 1,
        [](const W& w) { return w.c.StomataECswResponse; },
        [](W& w, double v) { w.c.StomataECswResponse = static_cast<int>(v); }));
    f.back().ClassEn = {"none", "poor", "moderate", "strong", "very strong"};
    f.back().ClassFr = {"non", "faible", "modéré", "fort", "très fort"};
    f.back().ClassValue = {0, 75, 100, 125, 150};
    f.back().ClassOf = [](double v) { return v <= 0 ? 0 : v <= 80 ? 1 : v <= 110 ? 2 : v <= 130 ? 3 : 4; };
    // Production
    f.push_back(Make(
        "EditWPgram", "Water productivity (WP*)", "Productivité de l'eau (WP*)", "g/m2", "g/m2",
        CropSheet::Production, 6, 1, Is(5.0), Is(40.0), Is(30.0), 1.0, [](const W& w) { return w.c.WPStar; },
        [](W& w, double v) { w.c.WPStar = v; }));
    f.push_back(Make(
        "EditWPyPr", "WP during yield formation (% of WP*)",
        "WP pendant la formation du rendement (% de WP*)", "%", "%", CropSheet::Production, 6, -1, Is(5),
        Is(100), Is(80), 1, [](const W& w) { return w.c.WPYieldFormation; },
        [](W& w, double v) { w.c.WPYieldFormation = static_cast<int>(v); }));
    f.push_back(Make(
        "EditWPadapted", "Sink strength for elevated CO2", "Force de puits sous CO2 élevé", "%", "%",
        CropSheet::Production, 6, -1, Is(0), Is(100), Is(80), 1,
        [](const W& w) { return w.c.CO2SinkStrength; },
        [](W& w, double v) { w.c.CO2SinkStrength = static_cast<int>(v); }));
    // The harvest of a leafy or forage crop is part of its biomass: no more than all of it.
    f.push_back(Make(
        "EditHI", "Reference harvest index (HIo)", "Indice de récolte de référence (HIo)", "%", "%",
        CropSheet::Production, 6, -1, Is(2),
        [](const W& w) {
            return w.c.CropKind == CropKindLeafy || w.c.CropKind == CropKindForage ? 100.0 : 500.0;
        },
        Is(50), 1, [](const W& w) { return w.c.HIo; },
        [](W& w, double v) { w.c.HIo = static_cast<int>(v); }));
    f.push_back(Make(
        "EditHIadd", "Possible increase of HI by water stress before flowering",
        "Augmentation possible de l'IR par stress avant floraison", "%", "%", CropSheet::Production, 4, -1,
        Is(0), Is(16), Is(8), 1, [](const W& w) { return w.c.HIIncreaseBeforeFlowering; },
        [](W& w, double v) { w.c.HIIncreaseBeforeFlowering = static_cast<int>(v); }));
    f.back().FruitsOnly = true;
    f.back().ClassEn = {"none", "small", "moderate", "strong", "very strong"};
    f.back().ClassFr = {"aucun", "petit", "modéré", "fort", "très fort"};
    f.back().ClassValue = {0, 4, 8, 12, 16};
    f.back().ClassOf = [](double v) { return v <= 0 ? 0 : v <= 5 ? 1 : v <= 9 ? 2 : v <= 13 ? 3 : 4; };
    f.push_back(Make(
        "EditHIincr", "Allowable maximum increase of HI", "Augmentation maximale admise de l'IR", "%", "%",
        CropSheet::Production, 4, -1, Is(0), Is(127), Is(64), 1,
        [](const W& w) { return w.c.HIAllowableIncrease; },
        [](W& w, double v) { w.c.HIAllowableIncrease = static_cast<int>(v); }));
    f.back().FruitsOnly = true;
    f.push_back(Make(
        "EditExcess", "Excess of potential fruits", "Excès de fruits potentiels", "%", "%",
        CropSheet::Production, 6, -1, Is(0), Is(1000), Is(50), 0,
        [](const W& w) { return w.c.PotentialFruitExcess; },
        [](W& w, double v) { w.c.PotentialFruitExcess = static_cast<int>(v); }));
    f.back().FruitsOnly = true;
    f.back().OnValue = 50;
    // The English items keep the leading blanks of the system's own texts.
    f.back().ClassEn = {"very small", "  small", " medium", "  large", "very large"};
    f.back().ClassFr = {"très petit", "petit", "moyen", "grand", "très grand"};
    f.back().ClassValue = {20, 50, 100, 200, 300};
    // Bands that widen with the excess: above 75 % the class grows with its square root.
    f.back().ClassOf = [](double v) {
        if (v < 25) return 0;
        if (v < 75) return 1;
        return std::min(4, static_cast<int>(rt::Round(std::sqrt(v / 25 + 0.8))));
    };
    f.push_back(Make(
        "EditDryMatter", "Dry matter content of the fresh yield",
        "Teneur en matière sèche du rendement frais", "%", "%", CropSheet::Production, 6, -1, Is(1), Is(100),
        Is(75), 0, [](const W& w) { return w.c.FreshYieldDryMatter; },
        [](W& w, double v) { w.c.FreshYieldDryMatter = static_cast<int>(v); }));
    f.back().OnValue = 25;
    // The same content typed the other way round; a fresh yield keeps some dry matter.
    f.push_back(Make(
        "EditWater", "Water content of the fresh yield", "Teneur en eau du rendement frais", "%", "%",
        CropSheet::Production, 6, -1, Is(1), Is(99), Is(25), 0,
        [](const W& w) { return 100.0 - w.c.FreshYieldDryMatter; },
        [](W& w, double v) { w.c.FreshYieldDryMatter = 100 - static_cast<int>(v); }));
    // Soil fertility
    f.push_back(Make(
        "EditSFStress", "Soil fertility stress of the calibration", "Stress de fertilité de la calibration",
        "%", "%", CropSheet::Fertility, 4, -1, Is(0), Is(100), Is(50), 0,
        [](const W& w) { return w.c.FertilityCalibrationStress; },
        [](W& w, double v) { w.c.FertilityCalibrationStress = static_cast<int>(v); }));
    auto shape = [&f](const char* name, const char* en, const char* fr, double rep_Crop::*m) {
        f.push_back(Make(
            name, en, fr, "", "", CropSheet::Fertility, 6, 2, Is(-6), Is(25), Is(25), 0,
            [m](const W& w) { return w.c.*m; },
            [m](W& w, double v) {
                w.c.*m = v;
                const rep_Crop& c = w.c;
                w.c.FertilityResponseOn = c.FertilityShapeCGC <= 24.9 || c.FertilityShapeCCx <= 24.9 ||
                                          c.FertilityShapeWP <= 24.9 || c.FertilityShapeDecline <= 24.9;
            }));
    };
    shape("EditFertCGC", "Shape factor: canopy expansion", "Facteur de forme : expansion",
          &rep_Crop::FertilityShapeCGC);
    shape("EditFertCCx", "Shape factor: maximum canopy cover", "Facteur de forme : couverture maximale",
          &rep_Crop::FertilityShapeCCx);
    shape("EditFertWP", "Shape factor: water productivity", "Facteur de forme : productivité de l'eau",
          &rep_Crop::FertilityShapeWP);
    shape("EditFertDecline", "Shape factor: decline of canopy cover",
          "Facteur de forme : déclin de la couverture", &rep_Crop::FertilityShapeDecline);
    return f;
}

} // namespace

const std::vector<CropFieldSpec>& CropFields() {
    static const std::vector<CropFieldSpec> fields = MakeFields();
    return fields;
}

const CropFieldSpec* FindCropField(const std::string& Name) {
    for (const CropFieldSpec& f : CropFields())
        if (Name == f.Name) return &f;
    return nullptr;
}

bool CropFieldApplies(const CropFieldSpec& f, const CropWorkingCopy& w) {
    if (f.FruitsOnly && !Fruits(w.c)) return false;
    if (std::strcmp(f.Name, "EditGDDaysToHIo") == 0) return !w.c.CalendarDaysMode;
    if (std::strcmp(f.Name, "EditDaysToHIo") == 0) return w.c.CropKind == CropKindLeafy;
    if (std::strcmp(f.Name, "EditWater") == 0) return w.c.FreshYieldDryMatter > 0;
    if (std::strcmp(f.Name, "EditFlowerDuration") == 0 || std::strcmp(f.Name, "EditExcess") == 0)
        return w.c.CropKind == CropKindFruitGrain;
    return true;
}

bool CropFieldConsidered(const CropFieldSpec& f, const CropWorkingCopy& w) {
    return f.OnValue == 0 || f.Get(w) > -8.99;
}

std::string CropFieldText(const CropFieldSpec& f, double Value) {
    if (f.Text) return f.Text(Value);
    return f.Decimals < 0 ? rt::FormatInt(static_cast<int>(rt::Round(Value)), f.Width)
                          : rt::FormatReal(Value, f.Width, f.Decimals);
}

void KeepDepletionThresholdsInOrder(rep_Crop& c, const char* Changed) {
    const std::string name = Changed;
    if (name == "EditpLeafdefUL") {
        if (c.PExpansionUpper + 0.3 > c.PExpansionLower) c.PExpansionLower = c.PExpansionUpper + 0.299999;
        c.PStomataUpper = std::max(c.PStomataUpper, c.PExpansionUpper);
        c.PSenescenceUpper = std::max(c.PSenescenceUpper, c.PExpansionUpper);
    } else if (name == "EditpLeafdefLL") {
        if (c.PExpansionLower - 0.3 < c.PExpansionUpper) c.PExpansionUpper = c.PExpansionLower - 0.299999;
    } else if (name == "Editpdef") {
        c.PExpansionUpper = std::min(c.PExpansionUpper, c.PStomataUpper);
        // A forage crop does not flower: its pollination threshold is left as the file has it.
        if (c.CropKind != CropKindForage && c.PPollinationUpper > -8.99 &&
            c.PPollinationUpper < c.PStomataUpper)
            c.PPollinationUpper = c.PStomataUpper;
    } else if (name == "EditpSenescence") {
        c.PExpansionUpper = std::min(c.PExpansionUpper, c.PSenescenceUpper);
    } else if (name == "EditpPollination") {
        c.PPollinationUpper = std::max({c.PPollinationUpper, c.PStomataUpper, c.PSenescenceUpper});
    }
}

void KeepFloweringWithinCycle(rep_Crop& c) {
    if (!Fruits(c)) return;
    c.DaysToFloweringStart = std::min(c.DaysToFloweringStart, c.DaysToSenescenceStart);
    const int lateHalf = static_cast<int>(rt::Round(c.StageLengths[3] / 2.0));
    if (c.DaysToFloweringStart + c.FloweringDays > c.DaysToSenescenceStart + lateHalf)
        c.FloweringDays = std::max(0, c.DaysToSenescenceStart + lateHalf - c.DaysToFloweringStart);
    c.DaysToFloweringStart = std::max(c.DaysToFloweringStart, c.StageLengths[0]);
    if (c.DaysToFloweringStart + c.FloweringDays > c.DaysToMaturity)
        c.FloweringDays = std::max(0, c.DaysToMaturity - c.DaysToFloweringStart);
    // A determinant crop flowers around full canopy: its flowering lasts until twice the time to it.
    if (c.FloweringDeterminancy && c.DaysToFloweringStart + c.FloweringDays / 2.0 < c.DaysToCCx)
        c.FloweringDays =
            std::min(2 * (c.DaysToCCx - c.DaysToFloweringStart), c.DaysToMaturity - c.DaysToFloweringStart);
    // The build-up lasts at least the shortest build-up of the flowering and the excess of fruits, at most
    // until maturity.
    c.HIBuildUpDays = std::max(c.HIBuildUpDays, ShortestHIBuildUp(c));
    if (c.HIBuildUpDays > c.DaysToMaturity - c.DaysToFloweringStart)
        c.HIBuildUpDays = std::max(1, c.DaysToMaturity - c.DaysToFloweringStart);
}

void LimitRootDeepeningRate(rep_Crop& c) {
    const double rate = ProgramSettings.MaxRootExpansion > 0 ? ProgramSettings.MaxRootExpansion : 5.0;
    const int start = static_cast<int>(rt::Round(c.DaysToEmergence / 2.0));
    const double depth = RootDepthToExplore(c);
    if (c.DaysToEmergence < c.DaysToMaxRootDepth && c.DaysToMaxRootDepth > start &&
        depth * 100 / (c.DaysToMaxRootDepth - start) > rate)
        c.DaysToMaxRootDepth = ShortestTimeToMaxRooting(c);
    c.DaysToMaxRootDepth = std::min(c.DaysToMaxRootDepth, c.DaysToMaturity);
}

void DefaultRootExtraction(rep_Crop& c) {
    double mean = 0.0;
    if (c.Zmax >= 0.5)
        mean = 15.0 / (1000.0 * c.Zmax);
    else if (c.Zmax > 0)
        mean = (30.0 * c.Zmax) / (1000.0 * c.Zmax);
    auto four = [](double x) { return static_cast<double>(rt::Round(x * 10000.0)) / 10000.0; };
    mean = four(mean);
    c.ExtractionTopQuarter = four(1.6 * mean);
    c.ExtractionBottomQuarter = four(0.4 * mean);
    RootExtractionTopBottom(c.ExtractionTop, c.ExtractionBottom, c.ExtractionTopQuarter,
                            c.ExtractionBottomQuarter);
}

int HIBuildUpPercent(const rep_Crop& c) {
    if (c.HIBuildUpDays <= 0) return 0;
    const int period = c.DaysToMaturity - c.DaysToFloweringStart;
    if (period <= 0) return 100;
    return std::min(100, static_cast<int>(rt::Round(c.HIBuildUpDays * 100.0 / period)));
}

int HIBuildUpShareOfCycle(const rep_Crop& c) {
    if (c.DaysToMaturity <= 0) return 0;
    return std::min(100,
                    static_cast<int>(rt::Round(100.0 * std::max(c.HIBuildUpDays, 0) / c.DaysToMaturity)));
}

void AdjustHIBuildUpToStages(rep_Crop& c, int Percent) {
    if (!Fruits(c)) return;
    const int period = c.DaysToMaturity - c.DaysToFloweringStart;
    const int days = static_cast<int>(rt::Round(period * Percent / 100.0));
    c.HIBuildUpDays = std::max(std::min(days, period), std::min(ShortestHIBuildUp(c), std::max(1, period)));
}

void ApplyCropField(const CropFieldSpec& f, CropWorkingCopy& w, double Value) {
    const std::string name = f.Name;
    // Moving flowering keeps the build-up's share of the time from flowering to maturity.
    const int buildUpShare = HIBuildUpPercent(w.c);
    const int floweringBefore = w.c.DaysToFloweringStart;
    f.Set(w, Value);
    rep_Crop& c = w.c;
    if (name == "EditFlowering" && c.DaysToFloweringStart != floweringBefore)
        AdjustHIBuildUpToStages(c, buildUpShare);
    KeepDepletionThresholdsInOrder(c, f.Name);
    // The crop stops growing well above the salinity at which it starts to suffer.
    if (name == "EditECemin" && c.ECeUpper < c.ECeLower + 4) c.ECeUpper = std::min(c.ECeLower + 10, 55);
    if (name == "EditECemax" && c.ECeLower > c.ECeUpper - 4) c.ECeLower = std::max(c.ECeUpper - 10, 0);
    if (name == "EditFlowering" || name == "EditFlowerDuration" || name == "EditYDuration" ||
        name == "EditDaysToHIo" || name == "EditExcess")
        KeepFloweringWithinCycle(c);
    if (name == "EditZ1" || name == "EditZ3" || name == "EditZrN") LimitRootDeepeningRate(c);
    if (name == "EditTbase" || name == "EditTx") {
        if (c.Tupper < c.Tbase + 5) c.Tupper = c.Tbase + 5;
    }
}

bool StepCropField(const CropFieldSpec& f, CropWorkingCopy& w, int Direction) {
    if (f.Spin <= 0 || !CropFieldConsidered(f, w)) return false;
    const double scale = f.Decimals < 0 ? 1.0 : std::pow(10.0, f.Decimals);
    const double v = static_cast<double>(rt::Round((f.Get(w) + Direction * f.Spin) * scale)) / scale;
    const double low = f.SpinMin ? f.SpinMin(w) : f.Min(w), high = f.SpinMax ? f.SpinMax(w) : f.Max(w);
    if (v < low - 1e-9 || v > high + 1e-9) return false;
    ApplyCropField(f, w, f.Correct ? f.Correct(w, v) : v);
    return true;
}
