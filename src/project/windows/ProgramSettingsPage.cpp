/*
 * Pairs a table of English and French explanations with a function that writes the values of a
 * rep_param into labels. The two are joined by position alone: text k explains the value written
 * to label k, and a window lists its label pairs in that same order. Nothing in the types ties a
 * text to its field, so a setting inserted or moved in the table needs the same change in the
 * function and in the label rows of the windows. Texts and values are set separately, so values
 * can be rewritten for another project while the explanations stay.
 */
#include "project/windows/ProgramSettingsPage.h"

#include "runtime/Numbers.h"

// An entry's index is its identity. The project display cuts its rows into group boxes by index,
// so entry 12, the soil evaporation depth, lands under field management, and entries 13 to 17
// under soil. Too many entries do not compile, but a missing one does: the last element would then
// hold null pointers.
const std::array<ProgramSettingText, ProgramSettingCount> ProgramSettingTexts{{
    {"Evaporation decline factor for Stage II", "Facteur de déclin de l'évaporation pour la phase II"},
    {"Ke(x), soil evaporation coefficient of a fully wet, unshaded surface",
     "Ke(x), coefficient d'évaporation d'un sol humide et non ombragé"},
    {"Green canopy threshold below which HI no longer increases (%)",
     "Seuil de couvert vert en dessous duquel HI n'augmente plus (%)"},
    {"Starting depth of the root zone expansion curve (% of Zn)",
     "Profondeur de départ de la courbe d'expansion racinaire (% de Zn)"},
    {"Maximum root zone expansion (cm/day)", "Expansion maximale de la zone racinaire (cm/jour)"},
    {"Shape factor of the effect of water stress on root zone expansion",
     "Facteur de forme de l'effet du stress hydrique sur l'expansion racinaire"},
    {"Soil water content in the top soil required for germination (% TAW)",
     "Humidité de la couche superficielle requise pour la germination (% TAW)"},
    {"Adjustment factor of the depletion thresholds (p) by ETo",
     "Facteur d'ajustement des seuils d'épuisement (p) par ETo"},
    {"Days after which deficient aeration is fully effective",
     "Jours après lesquels le manque d'aération est pleinement effectif"},
    {"Exponent of the senescence factor", "Exposant du facteur de sénescence"},
    {"Decrease of p(senescence) once early senescence is triggered (%)",
     "Diminution de p(sénescence) une fois la sénescence précoce déclenchée (%)"},
    {"Thickness of the top soil for the depletion (cm)", "Épaisseur de la couche superficielle (cm)"},
    {"Depth of soil from which soil evaporation extracts water (cm)",
     "Profondeur du sol d'où l'évaporation extrait l'eau (cm)"},
    {"Depth considered for the mean soil water of the CN adjustment (m)",
     "Profondeur considérée pour l'humidité moyenne de l'ajustement du CN (m)"},
    {"CN adjusted to the antecedent moisture class", "CN ajusté à la classe d'humidité antérieure"},
    {"Salt diffusion factor (%)", "Facteur de diffusion du sel (%)"},
    {"Salt solubility (g/liter)", "Solubilité du sel (g/litre)"},
    {"Shape factor of the effect of the soil water gradient on capillary rise",
     "Facteur de forme de l'effet du gradient d'humidité sur la remontée capillaire"},
    {"Default minimum temperature (°C)", "Température minimale par défaut (°C)"},
    {"Default maximum temperature (°C)", "Température maximale par défaut (°C)"},
    {"Method number for growing degree-days", "Numéro de la méthode des degrés-jours"},
    {"Method for effective rainfall", "Méthode de la pluie efficace"},
    {"Effective rainfall when the method is a fixed percentage (%)",
     "Pluie efficace quand la méthode est un pourcentage fixe (%)"},
    {"Number of showers in a 10-day period", "Nombre d'averses par décade"},
    {"N-th root for the reduction of soil evaporation", "Racine n-ième pour la réduction de l'évaporation"},
}};

// Dereferences the pointers unchecked, so the caller fills the whole array with existing labels
// before the call.
void ShowProgramSettingValues(const std::array<ui::Label*, ProgramSettingCount>& Values, const rep_param& p,
                              const char* FullyEffective) {
    const auto integer = [&Values](int k, int value) { Values[k]->SetCaption(rt::FormatInt(value, 10)); };
    // The last two arguments are the field width and the number of decimals, chosen to suit the
    // setting: KeX has two decimals, the ETo adjustment of p has one.
    const auto real = [&Values](int k, double value, int width, int decimals) {
        Values[k]->SetCaption(rt::FormatReal(value, width, decimals));
    };
    integer(0, p.EvapDeclineFactor);
    real(1, p.KeX, 13, 2);
    integer(2, p.CCThresholdHI);
    integer(3, p.RootStartDepthPercent);
    real(4, p.MaxRootExpansion, 13, 2);
    integer(5, p.RootStressShape);
    integer(6, p.GerminationSWC);
    real(7, p.PAdjustFactorETo, 12, 1);
    integer(8, p.AerationDays);
    real(9, p.SenescenceExponent, 13, 2);
    integer(10, p.PSenDecrease);
    integer(11, p.TopSoilThickness);
    integer(12, p.EvapDepth);
    real(13, p.CNDepth, 13, 2);
    // A switch rather than a quantity, so it is written as a word in the current language.
    Values[14]->SetCaption(p.CNAdjustedToAMC ? LangText("yes", "oui") : LangText("no", "non"));
    integer(15, p.SaltDiffusion);
    integer(16, p.SaltSolubility);
    integer(17, p.CRShapeFactor);
    real(18, p.DefaultTmin, 12, 1);
    real(19, p.DefaultTmax, 12, 1);
    integer(20, p.GDDMethod);
    // The number selects a wording. With method 2 the percentage itself stands in label 22, which
    // is written whatever the method is.
    if (p.EffectiveRainMethod == 0) Values[21]->SetCaption(FullyEffective);
    if (p.EffectiveRainMethod == 1) Values[21]->SetCaption("USDA");
    if (p.EffectiveRainMethod == 2) Values[21]->SetCaption("Fixed %");
    integer(22, p.EffectiveRainPercent);
    integer(23, p.ShowersPerDecade);
    integer(24, p.EvapReductionParam);
}
