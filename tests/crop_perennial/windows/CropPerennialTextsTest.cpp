// The perennial crop editor's texts and typed values as a user meets them: the captions, lists and hints
// of a forage crop in English and French, what each field makes of text that is not a number or of a
// value out of its range, and what the plant density of a regrowing stand may be.
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/PerennialCalendar.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/CropEditing.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

// Drives the perennial crop editor through its own controls and compares what they show with the
// window's working copy, m.Work, and with the globals Crop, Simulation and ProgramSettings. Each
// test hands EditCrop a function that acts on the open window. Messages and dialogs a step will
// raise are announced to the scripted user before that step. The crop, the settings and the
// language are globals, so a change made to them outlasts the window that was open.
class PerennialTexts : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // A forage crop sown on 1 April 2014 whose growing period ends on 31 October.
    void SetUp() override {
        test::StartPerennialEditorTest();
        ProgramSettings.GroundwaterConstant = true;
        // The function passed here fills in the parts of the crop that matter to the self-thinning
        // and assimilate transfer sheets. The tests take the global Crop and the file
        // DATA/Grass.CRO as their starting state, so a change here shifts the numbers they expect,
        // such as the cycle of 214 days.
        test::WriteForageCrop(folder, 2014, true, [] {
            Crop.SelfThinningYears = 7;
            Crop.SelfThinningShape = 0.5;
            Crop.AssimilateTransfer = {true, 30, 20, 60};
        });
    }
    // Language is a global and a test may end in French: the one on the depletion scale runs
    // English first and French last. Without the reset the next test would open its window in
    // French.
    void TearDown() override { Language = 0; }
    // The window itself is matched by its own name first, because the table of texts also holds a
    // row for the window's title. An unknown name throws with that name in the message, so a
    // misspelt row is reported as such instead of ending in a null dereference.
    static ui::Control& Find(TCropPlusMenu& m, const std::string& name) {
        ui::Control* c = name == m.Name ? &m : m.FindControl(name);
        if (!c) throw std::runtime_error("no control " + name);
        return *c;
    }
};

// Puts each item in brackets, so that one comparison covers the number of items, their order and
// the blanks at their edges. The items " gradual" and " medium" give "[ gradual][ medium]", and an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items)
        s += "[" + i + "]";
    return s;
}

// Every caption, list and hint of the window a forage crop shows, in both languages. The spacing of the
// tab captions is part of the text; the unit labels are compared without their surrounding blanks.
TEST_F(PerennialTexts, CaptionsListsAndHintsInBothLanguages) {
    // Tells which property of the control a row is about and how strictly it is compared. Caption
    // and Hint must match to the blank, Unit is trimmed first, and Items goes through Joined. Two
    // rows for the same control are needed to check both its caption and its hint.
    enum What { Caption, Items, Hint, Unit };
    struct Row {
        const char* Control;
        What Kind;
        std::string En, Fr;
    };
    // The three lists of water stress classes, for leaf expansion, stomata and senescence, must
    // offer the same words in the same order, so they share one expected text per language.
    const std::string stressEn = "[extremely sensitive to water stress][sensitive to water stress]"
                                 "[moderately sensitive to water stress][moderately tolerant to water stress]"
                                 "[tolerant to water stress][extremely tolerant to water stress]";
    const std::string stressFr =
        "[extrêmement sensible au stress hydrique][sensible au stress hydrique]"
        "[modérément sensible au stress hydrique][modérément tolérant au stress hydrique]"
        "[tolérant au stress hydrique][extrêmement tolérant au stress hydrique]";
    // The leading blanks are part of the items and differ from one item to the next. Both shape
    // lists, for the canopy and for the relative biomass, are held to the same text.
    const std::string speedEn = "[ gradual][ medium][  sharp]", speedFr = "[graduelle][ moyenne][ pointue]";
    // A row is found by control name at run time, so a renamed control fails here and not at
    // compile time. A text added to the window is only covered once it has a row.
    const std::vector<Row> rows = {
        {"CropPlusMenu", Caption, "   Perennial crop characteristics",
         " Caractéristiques des cultures pérennes"},
        // Pages
        {"SheetDescript", Caption, " Description ", "Description "},
        {"TabSheetPureDescript", Caption, " File description  ", " Description du fichier  "},
        {"TabSheetWarning", Caption, " Protected file  ", " Fichier protégé  "},
        {"TabSheetEditFields", Caption, " Type of edit fields (cells)  ",
         " Type de champs d'édition (cellules)  "},
        {"SheetMode", Caption, " Mode ", "Mode "},
        {"DevelopmentSheet", Caption, " Development ", "Développement "},
        {"TabSheetCCo", Caption, "Initial canopy cover ", " Couverture initiale "},
        {"CanopySheet", Caption, " Canopy development  ", " Développement canopée "},
        {"TabSelfThinning", Caption, " Self-thinning ", " Auto-éclaircissement "},
        {"TabSheetRoot", Caption, " Root deepening ", " Enfoncement racinaire "},
        {"ETSheet", Caption, " ET ", "ET "},
        {"ProductionSheet", Caption, " Production ", "Production "},
        {"TabSheetTransfer", Caption, " Transfer assimilates", " Transfert biomasse"},
        {"TabSheetStress", Caption, " Water ", "Eau "},
        {"TabSheetStressTemp", Caption, " Temperature ", "Température "},
        {"TabSheetSalinity", Caption, " Salinity ", "Salinité "},
        {"SheetBiomassAffected", Caption, " Fertility ", "Fertilité "}, // the full set
        {"TabGrowingPeriod", Caption, " Calendar ", "Calendrier "},
        // Lists
        {"ComboBoxYear", Items, "[   1st][ not 1st]", "[   1ère][pas la 1ère]"},
        {"StartCanopySizeComboBox", Items,
         "[very small cover][small canopy cover][good canopy cover][high canopy cover][very high cover]",
         "[très petite couverture][petite couverture][bonne couverture][couverture élevée]"
         "[couverture très élevée]"},
        {"CGCComboBox", Items,
         "[very slow expansion][slow expansion][moderate expansion][fast expansion][very fast expansion]",
         "[expansion très lente][expansion lente][expansion modérée][expansion rapide][expansion très "
         "rapide]"},
        {"MaximumCanopyComboBox", Items,
         "[very thinly covered][fairly covered][well covered][almost entirely covered][entirely covered]",
         "[très finement recouvert][assez couvert][bien couvert][presque entièrement][entièrement couvert]"},
        {"CanopyDeclineComboBox", Items,
         "[very slow decline][slow decline][moderate decline][fast decline][very fast decline]",
         "[déclin très lent][déclin lent][déclin modéré][déclin rapide][déclin très rapide]"},
        {"ComboSpeedCC", Items, speedEn, speedFr},
        {"ComboSpeedBrel", Items, speedEn, speedFr},
        {"ClassZ3", Items,
         "[shallow rooted crops][shallow - medium rooted][medium rooted crops][medium - deep rooted]"
         "[deep rooted crops][very deep rooted crops]",
         "[enracinement peu profond][enracinement peu profond/moyen][enracinement moyen]"
         "[enracinement moyen/profond][enracinement profond][enracinement très profond]"},
        {"ClasspLeafdefUL", Items, stressEn, stressFr},
        {"Classpdef", Items, stressEn, stressFr},
        {"ClasspSenescence", Items, stressEn, stressFr},
        {"ClassAnaero", Items,
         "[not stressed when water logged][very tolerant to water logging]"
         "[moderately tolerant to water logging][sensitive to water logging][very sensitive to water "
         "logging]",
         "[pas stressé lorsque le sol est saturé][très tolérant au sol saturé]"
         "[modérément tolérant au sol saturé][sensible au sol saturé][très sensible au sol saturé]"},
        {"ClassECemin", Items,
         "[extremely sensitive to salinity stress][sensitive to salinity stress]"
         "[moderately sensitive to salinity stress][moderately tolerant to salinity stress]"
         "[tolerant to salinity stress][extremely tolerant to salinity stress]",
         "[extrêmement sensible au stress de la salinité][sensible au stress de la salinité]"
         "[modérément sensible au stress de la salinité][modérément tolérant au stress de la salinité]"
         "[tolérant au stress de la salinité][extrêmement tolérant au stress de la salinité]"},
        {"ClassDistortion", Items, "[none][moderate][intermediate][strong][very strong]",
         "[non][modéré][intermédiaire][fort][très fort]"},
        {"ClassResponseECsw", Items, "[none][poor][moderate][strong][very strong]",
         "[non][faible][modéré][fort][très fort]"},
        {"ComboBoxSoilFertility", Items,
         "[No stress][Mild stress][Moderate stress][Severe stress][As calibrated]",
         "[Pas de stress][Stress léger][Stress modéré][Stress sévère][Comme calibré]"},
        {"ComboBoxKsSF", Items,
         "[Leaf expansion growth][Maximum canopy cover][Decline canopy cover][Crop water productivity]",
         "[L'expansion des feuilles][Couverture maximale][Déclin de la couverture][Productivité de l'eau]"},
        {"ComboMonth", Items,
         "[January][February][March][April][May][June][July][August][September][October][November][December]",
         "[Janvier][Février][Mars][Avril][Mai][Juin][Juillet][Août][Septembre][Octobre][Novembre][Décembre]"},
        {"ComboMonthTransfer", Items,
         "[January][February][March][April][May][June][July][August][September][October][November][December]",
         "[Janvier][Février][Mars][Avril][Mai][Juin][Juillet][Août][Septembre][Octobre][Novembre][Décembre]"},
        // Choices
        {"RadioSpecificParam", Caption, "Limited set", "Set limité"},
        {"RadioAllParam", Caption, "Full set", "Set complet"},
        {"RadioCalendarDays", Caption, "Calendar days", "Jours calendaires"},
        {"RadioGDDays", Caption, "Growing degree-days (GDDay)", "Degrés-jours de croissance (GDD)"},
        {"RadioSown", Caption, "Direct sowing", "Semis direct"},
        {"RadioTransplanted", Caption, "Transplanting", "Repiquage"},
        {"RadioRegrowth", Caption, "Regrowth", "Repousse"},
        {"RadioNoCCdecline", Caption, "None", "Aucun"},
        {"RadioCCDecline", Caption, "Present", "Présent"},
        {"RadioPlotCC", Caption, "Canopy decline", "Déclin couverture"},
        {"RadioPlotBrel", Caption, "Relative Biomass", "Biomasse relative"},
        {"RadioTransferON", Caption, "Considered", "Considéré"},
        {"RadioTransferOFF", Caption, "Not considered", "Pas considéré"},
        {"RadioNoCor", Caption, "None", "Aucun"},
        {"RadioZEMCor", Caption, "Adjust Ks for ETo", "Ajuster Ks pour ETo"},
        {"RadioLinLeaf", Caption, "Linear", "Linéaire"},
        {"RadioLinStom", Caption, "Linear", "Linéaire"},
        {"RadioLinSen", Caption, "Linear", "Linéaire"},
        {"RadioRangeFile1", Caption, "Temperature file", "Gamme Fichier"},
        {"RadioRangeCycle1", Caption, "Growing period", "Période croissance"},
        {"RadioRangeFile2", Caption, "Temperature file", "Gamme Fichier"},
        {"RadioRangeCycle2", Caption, "Growing period", "Période croissance"},
        // Buttons
        {"CancelButton", Caption, "Cancel", "Annuler"},
        {"SettingsButton", Caption, "Program settings", "Paramètres"},
        {"SaveButton", Caption, "Main Menu", "Menu principal"},
        {"SaveAsButton", Caption, "Save as", "Enregistrer sous"},
        {"ButtonPlotCVgdd", Caption, "GDDays variation in years", "Variation de GDD en années"},
        {"BitBtnCloseCV", Caption, "close", "fermer"},
        {"CCoButton", Caption, "estimate CCo", "estimer CCo"},
        {"BitBtnSwitch1", Caption, "alternative calibration", "calibrage alternatif"},
        {"BitBtnSwitch2", Caption, "alternative calibration", "calibrage alternatif"},
        {"UpdateButtonGP", Caption, "modify", "modifier"},
        {"DisplayButtonGP", Caption, "display", "afficher"},
        {"GroupBoxGPCalendar", Caption, " Internal calendar ", " Calendrier interne "},
        // Group boxes, panels, the check box
        {"GroupBoxPlanting", Caption, " Type of planting method ", " Type de plantation "},
        {"GroupBoxSelfThinning", Caption, " Natural self-thinning ", " Auto-éclaircissement naturel "},
        {"GroupBoxTransfer", Caption, " Transfer of assimilates ", " Transfert de biomasse "},
        {"GroupBoxTotAss", Caption, " Total assimilates ", " Biomasse totale "},
        {"LabelSelfThinningCause", Caption, "induced by climatic factors such as killing frost",
         "induit par des facteurs climatiques tels que le gel"},
        // Beside both spins of the decline's shape: up speeds the decline, down slows it.
        {"LabelSpeedIncrease", Caption, " increase", " accélérer"},
        {"LabelSpeedDecrease", Caption, " decrease", " ralentir"},
        {"LabelSpeedIncreaseBis", Caption, " increase", " accélérer"},
        {"LabelSpeedDecreaseBis", Caption, " decrease", " ralentir"},
        {"PanelCtZr", Caption, "constant rooting depth", "enracinement constante"},
        {"CheckBoxProcent", Caption, "Keep extraction ", "Garder le modèle "},
        // What the parameter sets hold, the usual WP*, the caution of the salinity module
        {"LabelSpecificParam", Caption, "Crop development and production parameters",
         "Paramètres de développement et de production"},
        {"LabelWarning1", Caption, "Protected file (with default crop parameters)",
         "Fichier protégé (avec les paramètres par défaut de la culture)"},
        {"LabelAllParam", Caption, "All crop parameters", "Tous les paramètres de la culture"},
        {"LabelEdit3", Caption,
         "The sheets of the limited set hold the cultivar specific parameters. The ET, Water, Temperature "
         "and "
         "Salinity sheets, shown in the full set only, hold the conservative parameters, which hold for the "
         "crop whatever its cultivar.",
         "Les onglets du set limité contiennent les paramètres spécifiques au cultivar. Les onglets ET, Eau, "
         "Température et Salinité, affichés seulement dans le set complet, contiennent les paramètres "
         "conservatifs, valables pour la culture quel que soit son cultivar."},
        {"LabelWPC3", Caption, "C3 crops: WP* between 15 and 20 g/m2",
         "Cultures C3 : WP* entre 15 et 20 g/m2"},
        {"LabelWPC4", Caption, "C4 crops: WP* between 30 and 35 g/m2",
         "Cultures C4 : WP* entre 30 et 35 g/m2"},
        {"LabelSaltCaution", Caption, " Use this module with caution ", " Utiliser ce module avec prudence "},
        {"LabelProd2", Caption, " Crop Water Productivity - normalized for climate and [CO2] ",
         " Productivité de l'eau de la biomasse - normalisée pour le climat et [CO2] "},
        {"LabelWPgram", Hint, " Crop Water Productivity - normalized for climate and [CO2] ",
         " Productivité de l'eau de la biomasse - normalisée pour le climat et [CO2] "},
        {"LabelProd13", Caption, " reference (369.41 ppm)", " référence (369.41 ppm)"},
        // The extraction by quarter of the root zone
        {"LabelQuarter1", Caption, "upper 1/4", "1/4 supérieur"},
        {"LabelQuarter2", Caption, "second 1/4", "2e 1/4"},
        {"LabelQuarter3", Caption, "third 1/4", "3e 1/4"},
        {"LabelQuarter4", Caption, "bottom 1/4", "1/4 inférieur"},
        {"LabelStop", Caption, "Sx (top 1/4) :", "Sx (1/4 supérieur) :"},
        {"LabelSbottom", Caption, "Sx (bottom 1/4) :", "Sx (1/4 inférieur) :"},
        // The yield potential flowchart
        {"BitBtnDetails", Caption, "flowchart", "organigramme"},
        {"BitBtnDetailsClose", Caption, "Close flowchart", "Fermer organigramme"},
        {"GroupBoxCC", Caption, " 1. Green Canopy Cover (CC) ", " 1. Couverture végétale verte (CC) "},
        {"GroupBoxTr", Caption, " 2. Crop transpiration (Tr) ", " 2. Transpiration (Tr) "},
        {"GroupBoxB", Caption, " 3. dry Biomass (B) ", " 3. Biomasse sèche (B) "},
        {"GroupBoxY", Caption, " 4. Yield (Y) ", " 4. Rendement (Y) "},
        // Hints: every abbreviation and symbol spelled out, one text wherever the same term is shown
        {"LabelCCo", Hint, "Green Canopy Cover", "couverture végétale verte"},
        {"LabelCCx", Hint, "Green Canopy Cover", "couverture végétale verte"},
        {"LabelCCSFChart", Hint, "Green Canopy Cover", "couverture végétale verte"},
        {"LabelCCSSChart", Hint, "Green Canopy Cover", "couverture végétale verte"},
        {"ImageCC", Hint, "Green Canopy Cover", "couverture végétale verte"},
        {"ChartCCcopy", Hint, "Green Canopy Cover", "couverture végétale verte"},
        {"ChartCCZ", Hint, "Green Canopy Cover", "couverture végétale verte"},
        {"LabelCGC", Hint, "Canopy Growth Coefficient", "Coefficient de croissance de la canopée"},
        {"LabelCDC", Hint, "Canopy Decline Coefficient", "Coefficient de déclin de la canopée"},
        {"LabelSTh5", Hint, "relative green Canopy Cover", "Couverture végétale verte relative"},
        {"LabelSTh7", Hint, "Relative Biomass", "Biomasse relative"},
        {"ShapeCCxhalf", Hint, "CCx has declined to 90 %", "Le CCx est réduit à 90 %"},
        {"LabelZ3Field", Hint, "Effective rooting depth", "profondeur de l'enracinement effective"},
        {"LabelZrLimited", Hint, "Effective rooting depth", "profondeur de l'enracinement effective"},
        {"LabelZ1Field", Hint, "minimum effective rooting depth", "profondeur minimale effective"},
        {"LabelKcChart", Hint,
         "Soil water evaporation coefficient  (Ke) and crop transpiration coefficient (KcTr)",
         "Coefficient d'évaporation de l'eau du sol (Ke) et coefficient de transpiration de la culture "
         "(KcTr)"},
        {"LabelKcTop", Hint, "Crop transpiration coefficient",
         "Coefficient de transpiration de la culture (KcTr)"},
        {"LabelKcDecline", Hint, "Crop transpiration coefficient",
         "Coefficient de transpiration de la culture (KcTr)"},
        {"LabelCCeffectLate", Hint, "Soil water evaporation coefficient",
         "Coefficient d'évaporation de l'eau du sol (Ke)"},
        {"LabelEToMax", Hint, "maximum root extraction", "extraction maximale des racines "},
        {"SmaxButton", Hint, "maximum root extraction", "extraction maximale des racines "},
        {"ZminButton", Hint, "minimum effective rooting depth", "profondeur minimale effective"},
        {"UnitWPadapted", Hint, "", "Capacités d'absorption"},
        {"LabelWPadapted", Hint, "Sink strength", "Sink strength = Capacités d'absorption"},
        {"LabelHIo7", Hint, "Harvest Index", "HI = Indice de récolte"},
        {"LabelStressLeaf", Hint, "water stress coefficient for canopy expansion",
         "coefficient de stress hydrique pour l'expansion de la couverture végétale"},
        {"Labelpdef", Hint, "Readily Available Water", "L'eau facilement utilisable"},
        {"LabelpLeafdefUL", Hint, "Readily Available Water", "L'eau facilement utilisable"},
        {"LabelpSenescence", Hint, "Readily Available Water", "L'eau facilement utilisable"},
        {"LabelpLeafdefLL", Hint, "Total Available Water", "L'eau totale utilisable"},
        {"AdjustmentpBox", Hint, "Total Available Water", "L'eau totale utilisable"},
        {"ImageThresholdScale", Hint, "Total Available Water", "L'eau totale utilisable"},
        {"ShapeRAW", Hint, "Readily Available Water", "L'eau facilement utilisable"},
        {"ShapeRAW1", Hint, "Readily Available Water", "L'eau facilement utilisable"},
        {"ShapeRAW3", Hint, "Readily Available Water", "L'eau facilement utilisable"},
        {"LabelAnaero", Hint, "Total Available Water", "L'eau totale utilisable"},
        {"LabelStress", Hint, "water stress coefficient for stomatal closure",
         "coefficient de stress hydrique pour la fermeture des stomates"},
        {"LabelStressSen", Hint, "water stress coefficient for canopy senescence",
         "coefficient de stress hydrique pour la sénescence de la couverture végétale"},
        {"LabelAero", Hint, "water stress coefficient for water logging (aeration stress)",
         "coefficient de stress hydrique pour la saturation du sol (stress d'aération)"},
        {"LabelUnit", Hint, "Growing Degree Days", "Degrés-jours de croissance"},
        {"LabelGDDCGCUnit", Hint, "GDD = Growing Degree Days", "GDD = Degrés-jours de croissance"},
        {"ChartfGDD", Hint, "cold stress coefficient for crop transpiration",
         "coefficient de stress du froid pour la transpiration des cultures"},
        {"LabelfGDD", Hint, " GD = Growing Degrees ", " GD = Degrés-jours de croissance "},
        {"LabelKsStoChart", Hint, "water stress coefficient for stomatal closure",
         "coefficient de stress hydrique pour la fermeture stomatale"},
        {"LabelFertWP", Hint, "soil fertility stress coefficient for Water Productivity",
         "coefficient de stress de fertilité du sol pour productivité de l'eau"},
        {"LabelFertCCx", Hint, "soil fertility stress coefficient for maximum Canopy Cover",
         "coefficient de stress de fertilité du sol pour couverture maximale"},
        {"LabelFertCGC", Hint, "soil fertility stress coefficient for canopy expansion",
         "coefficient de stress de fertilité du sol pour l'expansion des feuilles"},
        // The sheets this window shares with the annual editor, with its own words where they differ.
        {"HItabSheet", Caption, "  Harvest Index    ", " Indice Récolte "},
        {"TabSheetKsCurveTransp", Caption, " Ks curve  ", " Courbe de Ks  "},
        {"TabSheetColdStressTransp", Caption, " Cold stress affecting crop transpiration  ",
         " Stress du froid affectant la transpiration  "},
        {"TabSheetKs", Caption, "  Salt tolerance  ", "  Tolérance au sel  "},
        {"TabSheetSaltResponse", Caption, " Crop response  ", " Réponse des cultures  "},
        {"TabSheetSaltCC", Caption, " Canopy Cover  ", " Couverture  "},
        {"TabSheetSaltSto", Caption, " Stomatal closure  ", " Fermeture stomatale "},
        {"CWPtabsheet", Caption, "  Crop Water Productivity     ", " Productivité de l'eau "},
        {"TabSheetDryMatter", Caption, " Water content ", " Teneur eau "},
        {"TabSheetProductionSim", Caption, " Yield potential ", " Potentiel rendement "},
        {"RadioTrB", Caption, "Relationship Transpiration - Biomass", "Relation Transpiration - Biomasse"},
        {"RadioWPCO2", Caption, "Relationship WP* - Atmospheric CO2 concentration",
         "Relation WP * - Concentration de CO2 atmosphérique"},
        {"RadioDMnot", Caption, "not specified", "pas spécifiée"},
        {"RadioDMyes", Caption, "specified", "spécifiée"},
        {"RadioGDlowOFF", Caption, "Not considered", "Pas considéré"},
        {"RadioGDlowON", Caption, "Considered", "Considéré"},
        {"ShapeRootButton", Caption, "Shape factor", "Facteur de forme"},
        {"AgeingButton", Caption, "Ageing", "Vieillissement"},
        {"BitBtnAdjPaternON", Caption, "display", "affichage"},
        {"ButtonWPy", Caption, "Adjustment for yield formation", "Ajustement Formation du rendement"},
        {"AdaptedButton", Caption, "Performance under elevated [CO2]", "Performance sous haute [CO2]"},
        {"BitBtnOpenLegend", Caption, "Legend", "Légende"},
        {"CCxSaltButton", Caption, "CCx-Salinity", "CCx-Salinité"},
        {"CloseCCxButton", Caption, "close graph", "fermer graphique"},
        {"BitBtnCalibCCsalt", Caption, "calibrate", "calibrage"},
        {"BitBtnSoil", Caption, "Soil characteristics", "Caractéristiques du sol"},
        {"EffectButton", Caption, "Effect", "Effet"},
        {"BitBtnStages", Caption, "Growth Stages", "Phases de croissance"},
        {"GroupBoxWPy", Caption, " Adjustment for yield formation ", " Ajustement Formation du rendement "},
        {"AdaptedBox", Caption, " Performance under elevated [CO2] ", " Performance sous haute [CO2] "},
        {"GroupBoxLegend", Caption, " Adjustment of WP* for [CO2] ", " Ajustement de WP* pour [CO2] "},
        {"GroupBoxDryMatter", Caption, " Water (or dry matter) content of fresh yield ",
         " Teneur en eau (en matière sèche) du rendement frais "},
        {"GroupBoxDCM", Caption, " Composition of fresh yield ", " Composition du rendement frais "},
        {"GroupBoxClim", Caption, " Climate ", " Climat "},
        {"GroupBoxCrop", Caption, " Crop ", " Culture "},
        {"GroupBoxBbis", Caption, " dry Biomass ", " Biomasse sèche "},
        {"GroupBoxYbis", Caption, " Yield ", " Rendement "},
        {"GroupBoxRecovery", Caption, " Dormant period ", " Période de dormance "},
        {"GroupBoxTThres", Caption, " Threshold temperatures for crop development ",
         " Températures seuils pour le développement "},
        {"GroupBoxTrange", Caption, " Plot time range ", " Gamme de temps "},
        {"GroupBoxTF1", Caption, " Temperature file ", " Fichier de Température "},
        {"GroupBoxTstress", Caption, " Crop transpiration ", " Transpiration de la culture "},
        {"GroupBoxSalt1", Caption, " Salinity stress (Biomass reduction in well-watered soil) ",
         " Stress salinité (Réduction biomasse - sol bien-arrosé) "},
        {"GroupBoxCCxSalt", Caption, " CCx - Salinity ", " CCx - Salinité "},
        {"GroupBoxSoil", Caption, " Soil characteristics ", " Caractéristiques du sol "},
        {"GroupBoxSF1", Caption, " Crop response ", " Réponse de la culture "},
        {"PanelT1", Caption, "adjustment not considered", "ajustement non considéré"},
        {"PanelNoColdTranpStress", Caption, " no stress encountered in growing cycle ",
         " pas de stress rencontré dans le cycle de croissance "},
        {"PanelSalt1", Caption, "Canopy Cover as affected by soil salinity stress",
         "Couverture végétale affectée par la salinité du sol"},
        {"PanelSalt3", Caption, "Stomatal closure as affected by soil water and salinity stress",
         "Fermeture stomatale affectée par l'eau du sol et stress de la salinité"},
        {"PanelT2", Caption, "adjustment not considered", "ajustement non considéré"},
        {"LabelSF58", Caption, "adjustment not considered", "ajustement non considéré"},
        {"LabelSalt16", Caption, "adjustment not considered", "ajustement non considéré"},
        {"RadioSaltOff", Caption, "Not considered", "Pas considéré"},
        {"RadioSFOff", Caption, "Not considered", "Pas considéré"},
        {"RadioSaltON", Caption, "Considered", "Considéré"},
        {"RadioSFON", Caption, "Considered", "Considéré"},
        {"BitBtnCalibECswResp", Caption, "calibrate", "calibrage"},
        {"CalibrationSFButton", Caption, "Calibrate", "Calibrage"},
        // Units
        {"LabelCoverSeedlingUnit", Unit, "cm2/plant", "cm2/plante"},
        {"LabelPlantDensUnit", Unit, "plants/ha", "plantes/ha"},
        {"LabelL4Value", Unit, "days", "jours"},
        {"LabelCDCUnit", Unit, "%/day", "%/jour"},
        {"LabelSTh11", Unit, "% or less", "% ou moins"},
        {"LabelSTh14", Unit, "years", "ans"},
        {"UnitZrate", Unit, "cm/day", "cm/jour"},
        {"UnitStop", Unit, "m3/m3.day", "m3/m3.jour"},
        {"UnitKcDecline", Unit, "%/day", "%/jour"},
    };
    // French first, then English: the second showing must not keep a text of the first.
    for (int lang : {1, 0}) {
        // The language is set before the window opens, so that the whole showing runs in it. The
        // order ends in English, the language TearDown goes back to.
        Language = lang;
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            // The loop below skips names that this window has no control for, so on its own it
            // would also pass if none were found. The count makes sure that it really looked at
            // buttons.
            int closers = 0;
            for (const char* name : TCropPlusMenu::CloseButtonNames)
                if (const ui::Control* b = m.FindControl(name)) {
                    ++closers;
                    EXPECT_EQ(b->Caption(), lang == 1 ? "fermer" : "close") << name;
                }
            // Eight is a lower bound and not an exact count, so a further panel with its own close
            // button does not break the test, while losing the known ones does.
            EXPECT_GE(closers, 8) << "the extraction, root, legend and harvest index panels close";
            for (const Row& r : rows) {
                // The trace names the control and the language, since the comparisons below are
                // shared by the whole table and their line alone would not tell which row failed.
                SCOPED_TRACE(std::string(r.Control) + (lang == 1 ? " (French)" : " (English)"));
                ui::Control& c = Find(m, r.Control);
                const std::string& want = lang == 1 ? r.Fr : r.En;
                switch (r.Kind) {
                case Caption:
                    EXPECT_EQ(c.Caption(), want);
                    break;
                case Unit:
                    // Trimming takes away only the outer blanks. Blanks inside a unit, as in "% or
                    // less", still count.
                    EXPECT_EQ(rt::Trim(c.Caption()), want);
                    break;
                case Hint:
                    EXPECT_EQ(c.Hint, want);
                    break;
                case Items:
                    // The cast in the next statement is unchecked and is valid only for a combo
                    // box, so this has to stop first. An ASSERT leaves only the function it stands
                    // in: the rest of the rows and the Cancel click of this showing are then
                    // skipped.
                    ASSERT_NE(dynamic_cast<ui::ComboBox*>(&c), nullptr);
                    EXPECT_EQ(Joined(static_cast<ui::ComboBox&>(c).Items), want);
                    break;
                }
            }
            // Leaving by Cancel keeps the first showing from storing anything, so the second
            // language starts from the same crop.
            ASSERT_TRUE(m.CancelButton.Click());
        });
    }
}

// What each field of a forage crop makes of text that is not a number and of a value beyond its limits:
// text is refused by the field's name and leaves the crop and the field as they were; a value beyond the
// limits becomes the limit, with the range message.
TEST_F(PerennialTexts, TypedValuesAreHeldWithinTheirLimits) {
    // One field, what is typed into it and what must follow. Shown is a function of the window and
    // not a plain string because some results depend on the crop that is loaded, such as the days
    // the canopy takes to decline. It is called after the typing, so it sees the updated working
    // copy.
    struct Case {
        const char* Field;
        const char* Typed;
        std::function<std::string(const TCropPlusMenu&)> Shown; // in the field, trimmed
        const char* Message;                                    // "" when none
        // An optional further check for fields whose value acts on another one. The default is
        // null, and the loop tests for that before it calls.
        std::function<void(const TCropPlusMenu&)> Also = nullptr;
    };
    // Wraps a fixed text as a function that ignores the window, so that fixed and computed
    // expectations share one type. The inner lambda copies the text, because it is called long
    // after the parameter of the outer one is gone.
    auto is = [](std::string text) { return [text](const TCropPlusMenu&) { return text; }; };
    // Both texts stop right after "(=" and are matched as substrings. The limit itself is thus not
    // checked through the message but through the value left in the field.
    const char* smaller = "value is smaller than Minimum (=";
    const char* larger = "value is larger than Maximum (=";
    // Numbers are expected as the field formats them after leaving it. A CCx of 5 becomes "11"
    // with the message for the minimum, a Zmax of 5 becomes "4.00" with the one for the maximum.
    // The plant density "1 500 00" shows that blanks are ignored wherever they stand: it reads as
    // 150000, raises no message and comes back grouped as "150 000".
    const std::vector<Case> cases = {
        {"EditCCo", "", is("0.10"), smaller},
        {"EditCCx", "abc", is("85"), ""},
        {"EditCCx", "5", is("11"), smaller},
        {"EditCDC", "50", is("30.0"), larger},
        // The decline length is not kept: it sets CDC (3 .. 30 %/day) and shows the length the canopy
        // then takes to decline.
        {"EditL4", "1",
         [](const TCropPlusMenu& m) { return rt::IntToStr(DaysCanopyDecline(m.Work.CCxPercent / 100, 0.3)); },
         "", [](const TCropPlusMenu& m) { EXPECT_EQ(rt::Trim(m.EditCDC.Text()), "30.0"); }},
        // Text that is not a number stands for 21 days: CDC ln(21) x CCx / 21.
        {"EditL4", "abc",
         [](const TCropPlusMenu& m) {
             const double ccx = m.Work.CCxPercent / 100;
             return rt::IntToStr(DaysCanopyDecline(ccx, std::log(21.0) * ccx / 21));
         },
         "",
         [](const TCropPlusMenu& m) {
             EXPECT_DOUBLE_EQ(m.Work.c.CDC, std::log(21.0) * (m.Work.CCxPercent / 100) / 21);
         }},
        {"EditCGC", "abc", is("10.0"), ""},
        {"EditCoverSeedling", "abc", is("5.00"), ""},
        {"EditPlantDens", "1 500 00", is("150 000"), ""},
        {"EditL123", "abc", is("120"), ""},
        {"EditZ1", "0.05", is("0.10"), smaller},
        {"EditZ3", "5", is("4.00"), larger},
        {"EditZrN", "abc", is("5.0"), larger},
        {"EditKcTop", "abc", is("1.50"), ""},
        {"EditKcDecline", "abc", is("10.000"), ""},
        {"EditCCeffectLate", "10", is("25"), smaller},
        {"EditStop", "0.1", is("0.0600"), larger},
        {"EditWPgram", "abc", is("30.0"), ""},
        {"EditWPyPr", "1", is("5"), smaller},
        {"EditWPadapted", "abc", is("80"), ""},
        {"EditHI", "150", is("100"), larger},
        {"Editpdef", "abc", is("0.40"), ""},
        {"EditpLeafdefLL", "0.9", is("0.80"), larger},
        {"EditShapeLeaf", "9", is("6.0"), larger},
        {"EditTbase", "abc",
         [](const TCropPlusMenu& m) { return rt::Trim(rt::FormatReal((m.Work.c.Tupper - 5) / 2, 5, 1)); },
         ""},
        {"EditTx", "abc",
         [](const TCropPlusMenu& m) { return rt::Trim(rt::FormatReal((m.Work.c.Tbase + 5 + 60) / 2, 5, 1)); },
         ""},
        {"EditGDtranspLow", "abc", is(rt::Trim(rt::FormatReal(10.05, 5, 1))), ""},
        // The thresholds move each other apart: text is refused, and neither moves.
        {"EditECemin", "abc", [](const TCropPlusMenu&) { return rt::IntToStr(Crop.ECeLower); },
         "ECe at which the crop starts to be affected: \"abc\" is not a number",
         [](const TCropPlusMenu& m) { EXPECT_EQ(m.Work.c.ECeUpper, Crop.ECeUpper); }},
        {"EditECemax", "3", is("5"), smaller},
        {"EditDistortion", "abc", is("40"), ""},
        {"EditResponseECsw", "300", is("200"), larger},
        {"EditYear", "1800", is("1902"), smaller},
    };
    // Each case opens the window anew and cancels it, so that no value typed in one case can move
    // the limits that the next one meets.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " \"" + c.Typed + "\"");
        // Decides which of the two outcomes is checked. Only "abc" and the empty string count as
        // text here, so a case with other words that are not a number must be added to this
        // condition, or it is checked as a number that was accepted. The second part looks at the
        // first character, which is the terminator when the string is empty.
        const bool refused = std::string(c.Typed) == "abc" || !*c.Typed;
        // The expectation is registered before the window opens, because the message comes up
        // while the typing is still running. It quotes the typed text, so an empty field is
        // expected to be reported as two quotation marks with nothing between them.
        if (refused)
            user.ExpectMessage(HasSubstr("\"" + std::string(c.Typed) + "\" is not a number"));
        else if (*c.Message)
            user.ExpectMessage(HasSubstr(c.Message));
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            // The cast to a reference throws if the named control is not an edit field, so a wrong
            // name in the table cannot pass unnoticed.
            auto& e = dynamic_cast<ui::Edit&>(Find(m, c.Field));
            // The adjustments of WP* are typed in the boxes their buttons open.
            for (auto [box, button] :
                 {std::pair{&m.GroupBoxWPy, &m.ButtonWPy}, {&m.AdaptedBox, &m.AdaptedButton}})
                if (e.Parent() == box && !box->Visible) {
                    // The button's sheet is brought to the front before the click, and the click
                    // itself must be accepted. The loop does this only if the field's own box is
                    // still closed, so fields outside these two boxes go straight to the typing.
                    test::ShowSheetsOf(*button);
                    ASSERT_TRUE(button->Click());
                }
            // Both copies are taken after any box has been opened and right before the typing, so
            // a difference found later can only come from the typing.
            const std::string before = e.Text();
            const rep_Crop crop = m.Work.c;
            test::TypeInto(e, c.Typed);
            // A refusal is checked against the state before it: the field's raw text, blanks
            // included, and the whole crop record. Comparing all of the crop also catches a
            // refused text that leaves its own field alone but moves a value derived from it.
            if (refused) {
                EXPECT_EQ(e.Text(), before);
                EXPECT_TRUE(test::StatesEqual(m.Work.c, crop)) << "the crop moved";
            } else {
                // For a number the field is trimmed first, as the padding that right-aligns a
                // value in it is not what this case is about.
                EXPECT_EQ(rt::Trim(e.Text()), c.Shown(m));
                if (c.Also) c.Also(m);
            }
            ASSERT_TRUE(m.CancelButton.Click());
        });
    }
}

// A regrowing stand counts its plants by their size at regrowth: no more of them than would already cover
// CCx on the first day, whatever the seedlings of the first year would allow.
TEST_F(PerennialTexts, TheDensityOfARegrowingStandKeepsItsCoverWithinCCx) {
    // Plants that are ten times larger at regrowth than as seedlings make the regrowth bound ten
    // times lower than the one seedlings of that cover would give. The typed density then tells
    // which of the two sizes the editor used.
    Crop.RegrowthPlantCover = 10 * Crop.SeedlingCover;
    user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
    test::EditCrop(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        // The list counts from 0, so 1 is the entry "not 1st". Switching to it is what makes the
        // stand a regrowing one, as the next line confirms. The size is read only after that
        // switch.
        ASSERT_TRUE(m.ComboBoxYear.Pick(1));
        ASSERT_TRUE(m.RadioRegrowth.Checked());
        const double size = m.Work.c.RegrowthPlantCover;
        // Works out the largest density independently of the editor. CCx in percent times 100 is
        // the covered area in m2 per hectare, and the size in cm2 over 10000 is the area of one
        // plant in m2. With a CCx of 80 % and plants of 100 cm2 this gives 8000 / 0.01 = 800000
        // plants per hectare. The fraction is cut off and not rounded, since one plant more would
        // already exceed CCx.
        const int most = static_cast<int>(std::trunc(m.Work.CCxPercent * 100 / (size / 10000)));
        test::TypeInto(m.EditPlantDens, "1 500 000");
        EXPECT_EQ(m.Work.c.PlantsPerHa, most);
        // The cover is read back from the field as a user sees it. Should the text not parse, the
        // fallback of 1e9 makes the comparison fail, where a small default would let it pass.
        EXPECT_LE(rt::ParseReal(rt::Trim(m.EditCCo.Text())).value_or(1e9), m.Work.CCxPercent)
            << "the cover at regrowth";
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

// Save without storing the crop takes a new first day with the growing period it starts, and only for the
// year of cultivation the simulation runs: the first day of a year only looked at is not taken. Without
// climate data the crop stands in the climate's year.
TEST_F(PerennialTexts, SaveTakesAFirstDayOnlyWithItsGrowingPeriodAndYear) {
    // The year is 1901 and not the 2014 of the crop's sowing date, as there is no climate data in
    // this test. All day numbers compared below are in that year.
    const int end = DateToDayNumber(31, 10, 1901);
    test::EditCrop(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        test::ShowSheetsOf(m.ComboMonth);
        // Only the month is picked. The day stays at the first, as the crop was sown on 1 April,
        // and index 4 is May because the list starts at 0 with January.
        ASSERT_TRUE(m.ComboMonth.Pick(4)); // 1 May
        ASSERT_TRUE(m.SaveButton.Click());
    });
    EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(1, 5, 1901));
    EXPECT_EQ(Crop.LastCropDay, end) << "the cycle ends with the growing period";
    // Both ends count, hence the added day: from 1 May to 31 October the difference is 183 and the
    // cycle lasts 184 days. Before the change, from 1 April, it was 214.
    EXPECT_EQ(Crop.DaysToMaturity, end - Crop.FirstCropDay + 1);
    // Senescence has to move along with the shorter cycle. With 184 days to maturity it starts on
    // day 154, which leaves the same 30 days for the decline of the canopy.
    EXPECT_EQ(Crop.DaysToMaturity - Crop.DaysToSenescenceStart, 30);
    // A later year restarts on 15 March; the simulation still runs the year of sowing.
    PerennialPeriod.RestartDay = 15;
    PerennialPeriod.RestartMonth = 3;
    // Taken after the first Save, so it holds the crop sown on 1 May. The checks further down
    // compare with this state and not with the crop that SetUp wrote.
    const rep_Crop before = Crop;
    test::EditCrop(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        ASSERT_TRUE(m.ComboBoxYear.Pick(1));
        // Makes sure that the window did show the restart date of the later year. Without this,
        // the unchanged crop after Save could simply mean that the year was never switched.
        EXPECT_EQ(m.Work.SowingDay, DateToDayNumber(15, 3, 1901));
        ASSERT_TRUE(m.SaveButton.Click());
    });
    // Looking at another year must not change the year being simulated. The crop that goes with it
    // therefore keeps its first and last day, its sowing as planting method and the minimum
    // rooting depth of the first year, not the values of a regrowing stand.
    EXPECT_EQ(Simulation.CultivationYear, 1);
    EXPECT_EQ(Crop.FirstCropDay, before.FirstCropDay);
    EXPECT_EQ(Crop.LastCropDay, before.LastCropDay);
    EXPECT_EQ(Crop.PlantingMethod, PlantingSown);
    EXPECT_DOUBLE_EQ(Crop.Zmin, Crop.FirstYearZmin);
}

// The stage and root handlers of the development sheet and the root displays, on a forage crop whose
// cycle (214 days) is set by its calendar.
TEST_F(PerennialTexts, StageAndRootHandlersKeepWithinTheCalendarsCycle) {
    // A case prepares the crop, acts on the open window and then checks it. Acting and checking
    // are separate functions, but both run before Cancel, since the checks read the working copy
    // of the open window.
    struct Case {
        const char* What;
        // This member has the same name as the global Crop. The lambdas in the table are written
        // outside the struct, so the Crop they assign to is the global record, while c.Crop in the
        // loop is this function.
        std::function<void()> Crop; // the crop before the editor opens
        std::function<void(TCropPlusMenu&)> Act, Check;
    };
    auto none = [] {};
    // The return type is spelled out as a reference. Without it the lambda would try to return a
    // copy of the edit field, and typing would not reach the one in the window.
    auto field = [](TCropPlusMenu& m, const char* name) -> ui::Edit& { return *m.Row(name)->Edit; };
    const std::vector<Case> cases = {
        {"senescence after maturity is lowered to it; maturity does not move", none,
         [](TCropPlusMenu& m) { test::TypeInto(m.EditL123, "250"); },
         [](TCropPlusMenu& m) {
             // The cycle runs from 1 April to 31 October, both included: 30 + 31 + 30 + 31 + 31 +
             // 30 + 31 = 214 days. The calendar fixes it, so the typed 250 has to give way and
             // cannot push maturity back.
             EXPECT_EQ(m.Work.c.DaysToMaturity, 214);
             EXPECT_EQ(m.Work.c.DaysToSenescenceStart, 214);
             EXPECT_EQ(rt::Trim(m.EditL123.Text()), "214");
         }},
        {"the senescence spin stops at maturity", none,
         [](TCropPlusMenu& m) {
             // Starting one day before maturity lets the first click still move the value, to 214,
             // and leaves the second one without effect. A single click would not show that the
             // spin stops.
             test::TypeInto(m.EditL123, "213");
             test::ShowSheetsOf(m.SpinButtonL123);
             m.SpinButtonL123.ClickUp();
             m.SpinButtonL123.ClickUp();
         },
         [](TCropPlusMenu& m) {
             EXPECT_EQ(m.Work.c.DaysToSenescenceStart, 214);
             EXPECT_EQ(m.Work.c.DaysToMaturity, 214);
         }},
        {"Zmin typed up to Zmax: a root zone that does not deepen", none,
         [&](TCropPlusMenu& m) { test::TypeInto(field(m, "EditZ1"), rt::FormatReal(m.Work.c.Zmax, 6, 2)); },
         [&](TCropPlusMenu& m) {
             // With Zmin equal to Zmax there is nothing left to deepen, so the time and the rate
             // of deepening have no meaning. Their fields give way to the panel that states a
             // constant rooting depth.
             EXPECT_TRUE(m.PanelCtZr.Visible);
             EXPECT_FALSE(field(m, "EditTZmax").Visible);
             EXPECT_FALSE(field(m, "EditZrate").Visible);
             EXPECT_FALSE(m.ZmaxDateLabel.Visible) << "no date of maximum rooting on the calendar sheet";
         }},
        {"no faster deepening than the program allows",
         [] {
             // With a Zmin of 0.30 m the roots start at 70 % of it, 0.21 m, which leaves 1.29 m
             // down to a Zmax of 1.50 m. Deepening starts at half the 10 days to emergence, so
             // reaching Zmax on day 20 would take 129 cm / 15 days = 8.6 cm/day, above the 5
             // allowed.
             ProgramSettings.RootStartDepthPercent = 70;
             ProgramSettings.MaxRootExpansion = 5.0;
             Crop.DaysToEmergence = 10;
             Crop.Zmax = 1.5;
             Crop.DaysToMaxRootDepth = 20;
         },
         [&](TCropPlusMenu& m) { test::TypeInto(field(m, "EditZ1"), "0.30"); },
         [&](TCropPlusMenu& m) {
             // 129 / 5 is 25.8, rounded to 26 days, and with the 5 days before deepening starts
             // this gives 31. The time to the maximum depth is what yields here, while both depths
             // stay as given.
             EXPECT_EQ(m.Work.c.DaysToMaxRootDepth, 31) << "5 + round(129 cm / 5 cm/day)";
             EXPECT_EQ(rt::Trim(field(m, "EditTZmax").Text()), "31");
         }},
        {"a rooting depth of 1.00 m is medium", none,
         [&](TCropPlusMenu& m) { test::TypeInto(field(m, "EditZ3"), "1.00"); },
         [&](TCropPlusMenu& m) {
             // The index counts from 0, after the shallow and the shallow to medium classes.
             // Exactly 1.00 m is tested because a value that sits on a round number shows on which
             // side of a class boundary it falls.
             EXPECT_EQ(m.Row("EditZ3")->Class->ItemIndex(), 2);
             EXPECT_EQ(rt::Trim(m.Row("EditZ3")->Class->Text()), "medium rooted crops");
         }},
        {"equal extraction at top and bottom: a quarter each", none,
         [&](TCropPlusMenu& m) {
             m.CheckBoxProcent.SetChecked(false); // each quarter as typed
             test::TypeInto(field(m, "EditStop"), "0.0200");
             test::TypeInto(field(m, "EditSbottom"), "0.0200");
         },
         [&](TCropPlusMenu& m) {
             // Top and bottom are given the same rate, so the pattern is flat and each quarter
             // takes an equal share of 100 %.
             for (ui::Label* l : {&m.LabelP1, &m.LabelP2, &m.LabelP3, &m.LabelP4})
                 EXPECT_EQ(l->Caption(), "25 %");
             // The daily maximum is the mean extraction over the depth of the root zone, and the
             // factor 1000 turns metres of water into millimetres. A Zmax of 1.50 m at 0.02
             // m3/m3.day gives 30.0 mm/day. The depth is read from the crop, so the check holds
             // for whatever Zmax it has.
             EXPECT_THAT(m.LabelEToMax.Caption(),
                         HasSubstr(rt::Trim(rt::FormatReal(m.Work.c.Zmax * 1000 * 0.02, 6, 1)) + " mm/day"));
         }},
    };
    // One of the cases changes the start depth and the largest root expansion in the global
    // settings. The copy is made after the fixture's SetUp has run, so it also holds the constant
    // groundwater set there.
    const rep_param settings = ProgramSettings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The order of these steps matters. SetUp writes the forage crop anew, which undoes what
        // the case before did to it, then the settings are put back, and only then does the case
        // make its own changes. Run any earlier, those changes would be overwritten.
        SetUp();
        ProgramSettings = settings;
        c.Crop();
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            c.Act(m);
            c.Check(m);
            ASSERT_TRUE(m.CancelButton.Click());
        });
    }
}

// Every way of leaving the window without storing leaves the crop file byte for byte and the crop as they
// were, whatever was edited and whichever year of cultivation was shown.
TEST_F(PerennialTexts, LeavingWithoutStoringLeavesFileAndCrop) {
    // Leave holds the whole way out, including the answers to dialogs it brings up, and must end
    // with the window closed. An ASSERT that fails inside it leaves only that function, and the
    // check on Showing after it still runs.
    struct Case {
        const char* What;
        std::function<void(TCropPlusMenu&)> Leave;
    };
    const std::vector<Case> cases = {
        {"Cancel", [](TCropPlusMenu& m) { ASSERT_TRUE(m.CancelButton.Click()); }},
        {"the close box, answered No",
         [this](TCropPlusMenu& m) {
             // The answer is registered before the window is closed, because the question is asked
             // while CloseByUser is still running. Answering No must still let the window close.
             test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
             ASSERT_TRUE(m.CloseByUser());
         }},
        {"Save as refused, then Cancel",
         [this](TCropPlusMenu& m) {
             // The user gives up the Save as dialog by closing it. The editor then has to remain
             // open, so this case needs a Cancel of its own to leave.
             user.OnModal("CopyMenu", [](ui::Form& f) { f.CloseByUser(); });
             ASSERT_TRUE(m.SaveAsButton.Click());
             EXPECT_TRUE(m.Showing()) << "a refused Save as keeps the editor open";
             ASSERT_TRUE(m.CancelButton.Click());
         }},
    };
    // The file's text and the crop record are both taken before the first opening and are compared
    // after every way out. As nothing may have changed, the same two copies serve all cases.
    const std::string file = folder.Read("DATA/Grass.CRO");
    const rep_Crop before = Crop;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            // The edits reach a row field, a field of its own and the year of cultivation.
            // Switching the year last, with edits pending, checks that the values typed for the
            // first year are not carried into the crop by the switch.
            test::TypeInto(*m.Row("EditZ3")->Edit, "1.80");
            test::TypeInto(m.EditCCx, "70");
            ASSERT_TRUE(m.ComboBoxYear.Pick(1));
            c.Leave(m);
            EXPECT_FALSE(m.Showing());
        });
        EXPECT_EQ(folder.Read("DATA/Grass.CRO"), file);
        EXPECT_EQ(Crop, before);
    }
}

// The size of a regrowing plant is typed in a later year of cultivation and kept by Save, placed where the
// canopy curve reaches its cover on a whole day.
TEST_F(PerennialTexts, ALaterYearsPlantSizeIsSaved) {
    Simulation.CultivationYear = 2;
    // Brings the global crop in line with the second year before the window opens. Setting the
    // year alone would leave it with the values of the year of sowing, and the window is expected
    // to show a regrowing stand at once.
    AdjustCropToCultivationYear(2, Crop);
    // Save is to store the crop this time, so its question is answered with Yes. The later check
    // on the file depends on this answer.
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    std::string shown;
    test::EditCrop(user, *CropPlusMenu, [&shown](TCropPlusMenu& m) {
        ASSERT_TRUE(m.RadioRegrowth.Checked());
        test::TypeInto(m.EditCoverTransplant, "200");
        // The field is read back after the typing because the size is moved to one that falls on a
        // whole day, and so need not be 200 any more. What the user sees at this point is what the
        // file has to hold.
        shown = rt::Trim(m.EditCoverTransplant.Text());
        ASSERT_TRUE(m.SaveButton.Click());
    });
    // Reading the file again replaces the crop in memory. Without this the comparison would only
    // show that Save updated the global record, not that the size was written.
    ReadCropFile(CropFileFull);
    EXPECT_EQ(rt::Trim(rt::FormatReal(Crop.RegrowthPlantCover, 10, 2)), shown);
    // The first check ties the file to the field, this one ties it to what was typed. The margin
    // of 10 cm2 leaves room for the shift to a whole day but not for a size that was ignored or
    // replaced.
    EXPECT_NEAR(Crop.RegrowthPlantCover, 200, 10);
}

// Plant density and seedling cover give CCo; the one typed last gives way to keep CCo within 0.1 .. 10 %.
TEST_F(PerennialTexts, TheInitialCanopyStaysWithinItsRange) {
    test::EditCrop(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        // The values are chosen to land exactly on the upper bound. 5 cm2 times 2000000 plants is
        // 10000000 cm2 on a hectare of 100000000 cm2, which is 10 %.
        test::TypeInto(m.EditCoverSeedling, "5");
        test::TypeInto(m.EditPlantDens, "2 000 000");
        EXPECT_EQ(rt::Trim(m.EditCCo.Text()), "10.00");
        // At the density typed before, 40 cm2 per plant would cover 80 % of the ground. The size,
        // being the one typed last, must go back to 5 cm2, the largest that keeps CCo at 10 %, and
        // the density must not be lowered instead.
        test::TypeInto(m.EditCoverSeedling, "40");
        EXPECT_EQ(m.Work.c.PlantsPerHa, 2000000) << "the density typed before stays";
        EXPECT_DOUBLE_EQ(m.Work.c.SeedlingCover, 5.0);
        EXPECT_EQ(rt::Trim(m.EditCoverSeedling.Text()), "5.00");
        EXPECT_EQ(rt::Trim(m.EditCCo.Text()), "10.00");
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

// The depth scale of the root chart ends at Zmax rounded up to 20 cm; a soil whose second horizon the
// roots penetrate only half limits the root zone, whose roots then extract more to take up as much a day.
TEST_F(PerennialTexts, TheRootChartsScaleAndARestrictiveSoil) {
    auto caption = [](TCropPlusMenu& m, const char* name) { return Find(m, name).Caption(); };
    // Marks holds the four depth labels from top to bottom, joined by a bar, so that one
    // comparison shows the whole scale when it fails.
    struct Scale {
        const char *Zmax, *Marks;
    };
    // The two depths lie on either side of a step of the scale. 1.00 m is already a multiple of 20
    // cm and is kept, with marks every 0.25 m, while 1.01 m goes up to 1.20 m, with marks every
    // 0.30 m.
    for (const Scale& scale :
         {Scale{"1.00", "0.25 m|0.50 m|0.75 m|1.00 m"}, Scale{"1.01", "0.30 m|0.60 m|0.90 m|1.20 m"}}) {
        const std::string zmax = scale.Zmax, marks = scale.Marks;
        SCOPED_TRACE(zmax);
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            test::TypeInto(*m.Row("EditZ3")->Edit, zmax);
            EXPECT_EQ(caption(m, "LabelZ1") + "|" + caption(m, "LabelZ2") + "|" + caption(m, "LabelZ3") +
                          "|" + caption(m, "LabelZ4"),
                      marks);
            EXPECT_FALSE(Find(m, "LabelZrLimited").Visible) << "no soil limits the roots";
            EXPECT_FALSE(Find(m, "PanelSLrestrictedTris").Visible);
        });
    }
    // The soil is changed only after the two scale checks, which rely on the roots not being
    // limited. The first horizon ends at 0.40 m, above the Zmax of 1.00 m typed below, so the
    // roots have to enter the second one.
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = 0.4;
    SoilHorizons[0].Penetrability = 100;
    SoilHorizons[1].Thickness = 2.0;
    SoilHorizons[1].Penetrability = 50;
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        test::TypeInto(*m.Row("EditZ3")->Edit, "1.00");
        test::TypeInto(*m.Row("EditStop")->Edit, "0.0480");
        test::TypeInto(*m.Row("EditSbottom")->Edit, "0.0120");
        // The rest of the test reads the displays of a limited root zone, so it stops here if the
        // window does not report one.
        ASSERT_TRUE(Find(m, "LabelZrLimited").Visible);
        EXPECT_TRUE(Find(m, "PanelSLrestrictedTris").Visible);
        // The restrictive horizon is marked from its top (0.40 m on a 1.00 m scale) down to the chart's
        // bottom, being the last one; the first horizon, which the roots go through, is not marked.
        test::ShowSheetsOf(m.ImageRoot);
        EXPECT_FALSE(m.ShapeSL1.Visible);
        ASSERT_TRUE(m.ShapeSL2.Visible);
        // The chart is 1.00 m deep in total, so 0.4 of its height is the top of the second
        // horizon. One pixel is allowed for rounding at the top edge, while the bottom edge must
        // meet that of the chart exactly.
        EXPECT_NEAR(m.ShapeSL2.Top, m.ImageRoot.Top + 0.4 * m.ImageRoot.Height, 1);
        EXPECT_EQ(m.ShapeSL2.Top + m.ShapeSL2.Height, m.ImageRoot.Top + m.ImageRoot.Height);
        // The extraction terms come with the pattern the shallower root zone extracts by, and its
        // explanation in their place on request.
        test::ShowSheetsOf(m.SmaxButton);
        // One click opens both the panel with the extraction terms and the one with the adjusted
        // pattern. The second is there because the soil limits the roots in this part of the test.
        ASSERT_TRUE(m.SmaxButton.Click());
        EXPECT_TRUE(m.SmaxPanel.Visible);
        ASSERT_TRUE(m.SmaxPanelAdj.Visible);
        EXPECT_TRUE(m.ImageExtLim.Visible);
        // Checks that something was painted and not just that the image is visible. A picture left
        // empty, or with a single drawing operation, does not pass.
        EXPECT_GT(m.ImageExtLim.Picture.Ops.size(), 1u) << "the adjusted pattern is drawn";
        // The explanation and the picture take the same place, so exactly one of them shows. The
        // first button swaps the explanation in, the other one brings the picture back.
        ASSERT_TRUE(m.BitBtnAdjPaternON.Click());
        EXPECT_TRUE(m.PanelAdjPattern.Visible);
        EXPECT_FALSE(m.ImageExtLim.Visible);
        ASSERT_TRUE(m.BitBtnAdjPaternOFF.Click());
        EXPECT_TRUE(m.ImageExtLim.Visible);
        // Closing the extraction panel has to take the adjusted pattern with it, as that panel was
        // opened by the same button.
        ASSERT_TRUE(m.CloseSmax.Click());
        EXPECT_FALSE(m.SmaxPanelAdj.Visible);
        EXPECT_THAT(caption(m, "LabelZrLimited"), HasSubstr("0.70 m")); // 0.4 m + 0.6 m at half the pace
        // Takes the number out of a caption: from the first digit up to the next blank, or to the
        // end if there is none. A caption like "x = 0.05 unit" gives 0.05. Text that does not
        // parse gives -1, which fails the checks below, and a caption without a digit makes substr
        // throw.
        auto value = [&](const char* name) {
            const std::string text = caption(m, name);
            const size_t digit = text.find_first_of("0123456789");
            return rt::ParseReal(text.substr(digit, text.find(' ', digit) - digit)).value_or(-1);
        };
        // The labels keep their captions after their panel has been closed, so they can still be
        // read here.
        const double top = value("LabelSxTopQAdj"), bottom = value("LabelSxBotQAdj");
        EXPECT_GT(top, 0.048);
        EXPECT_GT(bottom, 0.012);
        // Extraction per day is depth times the mean of the top and bottom rates. Over the full
        // 1.00 m that is 0.030 m a day, so over 0.70 m the two rates must add up to about 0.0857
        // instead of 0.060. The margin, 0.1 mm a day, covers the rounding of the captions.
        EXPECT_NEAR(0.70 * (top + bottom) / 2, 1.00 * (0.048 + 0.012) / 2, 0.0001)
            << "the limited zone extracts as much a day";
    });
}

// Each line of the depletion scale tells the threshold it stands at, and follows a threshold typed.
TEST_F(PerennialTexts, TheLinesOfTheDepletionScaleTellTheirThresholds) {
    for (int lang : {0, 1}) {
        Language = lang;
        // The words for the upper threshold are shared by the leaf, stomata and senescence lines.
        // Only leaf expansion also has a lower one.
        const std::string upper = lang ? "p (supérieur) = " : "p (upper) = ";
        const std::string lower = lang ? "p (inférieur) = " : "p (lower) = ";
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            test::ShowSheetsOf(*m.Row("EditpLeafdefUL")->Edit);
            // The four values all differ, so a line that shows the threshold of another one is
            // caught. The upper threshold of leaf expansion is typed below its lower one, 0.20
            // against 0.65, as the soil is less depleted where the stress sets in.
            test::TypeInto(*m.Row("EditpLeafdefUL")->Edit, "0.20");
            test::TypeInto(*m.Row("EditpLeafdefLL")->Edit, "0.65");
            test::TypeInto(*m.Row("Editpdef")->Edit, "0.55");
            test::TypeInto(*m.Row("EditpSenescence")->Edit, "0.80");
            // The hints are read right after the typing, without closing the window or changing
            // the sheet, so they have to be updated by the typing itself.
            EXPECT_EQ(m.ShapeLeafLineU.Hint, upper + "0.20");
            EXPECT_EQ(m.ShapeLeafLineL.Hint, lower + "0.65");
            EXPECT_EQ(m.ShapeRAWLine.Hint, upper + "0.55");
            EXPECT_EQ(m.ShapeSenesLine.Hint, upper + "0.80");
        });
    }
}

// A name stands for one control: a person's script, the pictures and the layout check find controls by
// name. Where the annual editor has a control of a name this window's sheets give their own, the one
// shown here carries it.
TEST_F(PerennialTexts, EveryControlNameStandsForOneControl) {
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        std::map<std::string, int> count;
        // Declared as a std::function because the lambda calls itself by name, which an auto
        // variable does not allow in its own initializer. It visits the window first and then its
        // children to any depth, and leaves out controls without a name, which nothing can look
        // up.
        std::function<void(ui::Control&)> walk = [&](ui::Control& c) {
            if (!c.Name.empty()) ++count[c.Name];
            for (ui::Control* child : c.Controls())
                walk(*child);
        };
        walk(m);
        // The count is checked after the whole tree has been walked, so all names that occur twice
        // are reported in one run.
        for (const auto& [name, n] : count)
            EXPECT_EQ(n, 1) << name;
        // Pairs a name with the very object that must answer to it. The addresses are compared,
        // because a control of the same name and type from the annual editor would otherwise look
        // right.
        struct Own {
            const char* Name;
            ui::Control* Control;
        };
        // The last entry names its member through TCropNewMenu, since this window has a
        // LabelOnsetRule of its own that hides the inherited one. Both controls are in use, so the
        // inherited one has to go by the name LabelCalendarRule.
        for (const Own& o :
             {Own{"LabelPercCycle", &m.LabelPercCycle}, Own{"LabelHIharvest", &m.LabelHIharvest},
              Own{"ChartHI", &m.ChartHI}, Own{"ShapeHI", &m.ShapeHI}, Own{"LabelHIfinal", &m.LabelHIfinal},
              Own{"EditGDDaysToHIo", &m.EditGDDaysToHIo}, Own{"ButtonReached", &m.ButtonReached},
              Own{"LabelOnsetRule", &m.LabelOnsetRule},
              Own{"LabelCalendarRule", &m.TCropNewMenu::LabelOnsetRule}})
            EXPECT_EQ(m.FindControl(o.Name), o.Control) << o.Name;
        // Confirms that the renamed label still belongs to the calendar file's panel and was not
        // moved to the place of the label that took over its name.
        EXPECT_EQ(m.TCropNewMenu::LabelOnsetRule.Parent(), &m.PanelCalendarFile)
            << "the calendar file's rule";
    });
}

} // namespace
