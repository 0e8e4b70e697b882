#include "core/Global.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

const char* const TCropPlusMenu::CloseButtonNames[] = {
    "CloseRZEButton",      "CloseZminPanel",     "CloseZshapeButton",    "CloseButton",
    "BitBtnAdjPaternOFF",  "CloseSmax",          "CloseWPyButton",       "CloseAdaptButton",
    "BitBtnCloseLegend",   "CloseReachedButton", "BitBtnCloseSaltCalib", "BitBtnSoilClose",
    "BitBtnCloseECswResp", "CloseESFPanel",      "ClosePanel3Button",    "BitBtnFYieldClose"};

// The words of this window that differ from the annual editor's: its choices, tool bar and units are
// those a forage crop's user knows from the perennial window, in both languages.
void TCropPlusMenu::SetPerennialTexts() {
    SaveButton.SetCaption(LangText("Main Menu", "Menu principal"));
    SettingsButton.SetCaption(LangText("Program settings", "Paramètres"));
    RadioGDDays.SetCaption(LangText("Growing degree-days (GDDay)", "Degrés-jours de croissance (GDD)"));
    GroupBoxPlanting.SetCaption(LangText(" Type of planting method ", " Type de plantation "));
    LabelCoverSeedlingUnit.SetCaption(LangText("cm2/plant", "cm2/plante"));
    RadioNoCor.SetCaption(LangText("None", "Aucun"));
    RadioZEMCor.SetCaption(LangText("Adjust Ks for ETo", "Ajuster Ks pour ETo"));
    RadioRangeFile1.SetCaption(LangText("Temperature file", "Gamme Fichier"));
    RadioRangeCycle1.SetCaption(LangText("Growing period", "Période croissance"));
    RadioRangeFile2.SetCaption(RadioRangeFile1.Caption());
    RadioRangeCycle2.SetCaption(RadioRangeCycle1.Caption());
    CheckBoxProcent.SetCaption(LangText("Keep extraction ", "Garder le modèle "));
    LabelWarning1.SetCaption(LangText("Protected file (with default crop parameters)",
                                      "Fichier protégé (avec les paramètres par défaut de la culture)"));
    LabelSpecificParam.SetCaption(LangText("Crop development and production parameters",
                                           "Paramètres de développement et de production"));
    LabelAllParam.SetCaption(LangText("All crop parameters", "Tous les paramètres de la culture"));
    // The limited set leaves the parameters that hold for a crop whatever its cultivar at their values: the
    // sheets it hides are those of the conservative parameters.
    LabelEdit3.SetCaption(LangText(
        "The sheets of the limited set hold the cultivar specific parameters. The ET, Water, "
        "Temperature and Salinity sheets, shown in the full set only, hold the conservative "
        "parameters, which hold for the crop whatever its cultivar.",
        "Les onglets du set limité contiennent les paramètres spécifiques au cultivar. Les onglets ET, "
        "Eau, Température et Salinité, affichés seulement dans le set complet, contiennent les "
        "paramètres conservatifs, valables pour la culture quel que soit son cultivar."));
    // The usual ranges of WP* normalised for climate and CO2, by photosynthesis pathway.
    LabelWPC3.SetCaption(
        LangText("C3 crops: WP* between 15 and 20 g/m2", "Cultures C3 : WP* entre 15 et 20 g/m2"));
    LabelWPC4.SetCaption(
        LangText("C4 crops: WP* between 30 and 35 g/m2", "Cultures C4 : WP* entre 30 et 35 g/m2"));
    LabelSaltCaution.SetCaption(
        LangText(" Use this module with caution ", " Utiliser ce module avec prudence "));
    RadioLinLeaf.SetCaption(LangText("Linear", "Linéaire"));
    RadioLinStom.SetCaption(RadioLinLeaf.Caption());
    RadioLinSen.SetCaption(RadioLinLeaf.Caption());
    LabelQuarter1.SetCaption(LangText("upper 1/4", "1/4 supérieur"));
    LabelQuarter2.SetCaption(LangText("second 1/4", "2e 1/4"));
    LabelQuarter3.SetCaption(LangText("third 1/4", "3e 1/4"));
    LabelQuarter4.SetCaption(LangText("bottom 1/4", "1/4 inférieur"));
    Row("EditStop")->Label->SetCaption(LangText("Sx (top 1/4) :", "Sx (1/4 supérieur) :"));
    Row("EditSbottom")->Label->SetCaption(LangText("Sx (bottom 1/4) :", "Sx (1/4 inférieur) :"));
    LabelProd2.SetCaption(
        LangText(" Crop Water Productivity - normalized for climate and [CO2] ",
                 " Productivité de l'eau de la biomasse - normalisée pour le climat et [CO2] "));
    // The production pages' tabs are shorter in French here than in the annual editor.
    CWPtabsheet.SetCaption(LangText("  Crop Water Productivity     ", " Productivité de l'eau "));
    TabSheetDryMatter.SetCaption(LangText(" Water content ", " Teneur eau "));
    TabSheetProductionSim.SetCaption(LangText(" Yield potential ", " Potentiel rendement "));
    // The fertility switch reads as the other switches of the window under its box's " Crop response ".
    RadioSFOff.SetCaption(LangText("Not considered", "Pas considéré"));
    RadioSFON.SetCaption(LangText("Considered", "Considéré"));
    CalibrationSFButton.SetCaption(LangText("Calibrate", "Calibrage"));
    LabelProd13.SetCaption(LangText(" reference (369.41 ppm)", " référence (369.41 ppm)"));
    // Every panel and explanation of this window closes with the same word, whichever sheet opened it.
    for (const char* name : CloseButtonNames)
        if (ui::Control* b = FindControl(name)) b->SetCaption(BitBtnCloseCV.Caption());
    SetPerennialHints();
}

// Where the window shows a term by its abbreviation or a coefficient by its symbol, the hint spells it
// out; one text serves every place that shows the same term.
void TCropPlusMenu::SetPerennialHints() {
    const std::string cc = LangText("Green Canopy Cover", "couverture végétale verte");
    const std::string zr = LangText("Effective rooting depth", "profondeur de l'enracinement effective");
    const std::string tr =
        LangText("Crop transpiration coefficient", "Coefficient de transpiration de la culture (KcTr)");
    const std::string raw = LangText("Readily Available Water", "L'eau facilement utilisable");
    const std::string taw = LangText("Total Available Water", "L'eau totale utilisable");
    const std::pair<ui::Control*, std::string> hints[] = {
        {&LabelCCo, cc},
        {&LabelCCx, cc},
        {&LabelCCSFChart, cc},
        {&LabelCCSSChart, cc},
        {&ImageCC, cc},
        {&ChartCCcopy, cc},
        {&ChartCCZ, cc},
        {&LabelCGC, LangText("Canopy Growth Coefficient", "Coefficient de croissance de la canopée")},
        {&LabelCDC, LangText("Canopy Decline Coefficient", "Coefficient de déclin de la canopée")},
        {&LabelSTh5, LangText("relative green Canopy Cover", "Couverture végétale verte relative")},
        {&LabelSTh7, LangText("Relative Biomass", "Biomasse relative")},
        {&ShapeCCxhalf, LangText("CCx has declined to 90 %", "Le CCx est réduit à 90 %")},
        {Row("EditZ3")->Label, zr},
        {&LabelZrLimited, zr},
        {Row("EditZ1")->Label, LangText("minimum effective rooting depth", "profondeur minimale effective")},
        {&ZminButton, LangText("minimum effective rooting depth", "profondeur minimale effective")},
        {&SmaxButton, LangText("maximum root extraction", "extraction maximale des racines ")},
        {&LabelKcChart,
         LangText("Soil water evaporation coefficient  (Ke) and crop transpiration coefficient (KcTr)",
                  "Coefficient d'évaporation de l'eau du sol (Ke) et coefficient de transpiration "
                  "de la culture (KcTr)")},
        {Row("EditKcTop")->Label, tr},
        {Row("EditKcDecline")->Label, tr},
        {Row("EditCCeffectLate")->Label,
         LangText("Soil water evaporation coefficient", "Coefficient d'évaporation de l'eau du sol (Ke)")},
        {&LabelEToMax, LangText("maximum root extraction", "extraction maximale des racines ")},
        {Row("EditWPgram")->Label, LabelProd2.Caption()},
        {&ChartWP, LabelProd2.Caption()},
        {Row("EditWPadapted")->Unit, LangText("", "Capacités d'absorption")},
        {Row("EditWPadapted")->Label, LangText("Sink strength", "Sink strength = Capacités d'absorption")},
        {&LabelHIo7, LangText("Harvest Index", "HI = Indice de récolte")},
        {&LabelStressLeaf,
         LangText("water stress coefficient for canopy expansion",
                  "coefficient de stress hydrique pour l'expansion de la couverture végétale")},
        {Row("Editpdef")->Label, raw},
        {Row("EditpLeafdefUL")->Label, raw},
        {Row("EditpSenescence")->Label, raw},
        {Row("EditpLeafdefLL")->Label, taw},
        {&AdjustmentpBox, taw},
        {&ImageThresholdScale, taw},
        {&ShapeRAW, raw},
        {&ShapeRAW1, raw},
        {&ShapeRAW3, raw},
        {Row("EditAnaero")->Label, taw},
        {&LabelStress, LangText("water stress coefficient for stomatal closure",
                                "coefficient de stress hydrique pour la fermeture des stomates")},
        {&LabelStressSen,
         LangText("water stress coefficient for canopy senescence",
                  "coefficient de stress hydrique pour la sénescence de la couverture végétale")},
        {&LabelAero,
         LangText("water stress coefficient for water logging (aeration stress)",
                  "coefficient de stress hydrique pour la saturation du sol (stress d'aération)")},
        {&LabelUnit, LangText("Growing Degree Days", "Degrés-jours de croissance")},
        {&LabelGDDCGCUnit, LangText("GDD = Growing Degree Days", "GDD = Degrés-jours de croissance")},
        {&ChartfGDD, LangText("cold stress coefficient for crop transpiration",
                              "coefficient de stress du froid pour la transpiration des cultures")},
        {&LabelfGDD, LangText(" GD = Growing Degrees ", " GD = Degrés-jours de croissance ")},
        {&LabelKsStoChart, LangText("water stress coefficient for stomatal closure",
                                    "coefficient de stress hydrique pour la fermeture stomatale")},
        {Row("EditFertWP")->Label,
         LangText("soil fertility stress coefficient for Water Productivity",
                  "coefficient de stress de fertilité du sol pour productivité de l'eau")},
        {Row("EditFertCCx")->Label,
         LangText("soil fertility stress coefficient for maximum Canopy Cover",
                  "coefficient de stress de fertilité du sol pour couverture maximale")},
        {Row("EditFertCGC")->Label,
         LangText("soil fertility stress coefficient for canopy expansion",
                  "coefficient de stress de fertilité du sol pour l'expansion des feuilles")},
    };
    for (const auto& [control, hint] : hints)
        control->Hint = hint;
}

void TCropPlusMenu::BuildPerennialNotes() {
    LabelEdit3.SetBounds(Edit2.Left, Edit2.Top + Edit2.Height + 24, 880, 48);
    LabelEdit3.AutoSize = false;
    LabelEdit3.WordWrap = true;
    GroupBoxParamSet.Width = 640;
    RadioSpecificParam.Width = RadioAllParam.Width = 140;
    LabelSpecificParam.SetBounds(170, RadioSpecificParam.Top + 3, 0, 0);
    LabelAllParam.SetBounds(170, RadioAllParam.Top + 3, 0, 0);

    // The shares of the four quarters make room for the names of their quarters.
    ui::Label* quarters[] = {&LabelQuarter1, &LabelQuarter2, &LabelQuarter3, &LabelQuarter4};
    ui::Label* shares[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4};
    ui::Gauge* gauges[] = {&GaugeP1, &GaugeP2, &GaugeP3, &GaugeP4};
    for (int i = 0; i < 4; ++i) {
        quarters[i]->SetBounds(12, shares[i]->Top, 0, 0);
        shares[i]->Left = 112;
        gauges[i]->SetBounds(156, gauges[i]->Top, 126, gauges[i]->Height);
    }
    LabelProd2.Font.Style = ui::fsBold;
    LabelProd2.Font.Color = ui::clNavy;
    LabelProd13.Font.Size = 8;
    LabelProd13.Font.Color = ui::clRed;
    // The two views of WP and the end of the CO2 axis move or hide the reference mark.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&RadioTrB, &RadioWPCO2})
        c->OnClick = [this, before = c->OnClick](ui::Control& s) {
            if (before) before(s);
            PlaceProductionNotes();
        };
    ComboBoxCO2max.OnChange = [this, before = ComboBoxCO2max.OnChange](ui::Control& s) {
        if (before) before(s);
        PlaceProductionNotes();
    };

    // Beside the switch of the salinity sheet, above its pages.
    LabelSaltCaution.SetBounds(Row("EditDistortion")->Class->Left, RadioSaltON.Top + 3, 0, 0);
    LabelSaltCaution.Font.Color = ui::clRed;
    LabelSaltCaution.Font.Style = ui::fsBold;
}

// What WP* is normalised for and its ranges on the water productivity page, right of the adjustments of
// WP*.
void TCropPlusMenu::PlaceWPRanges() {
    const int left = GroupBoxWPy.Left + GroupBoxWPy.Width + 12;
    LabelProd2.AutoSize = false;
    LabelProd2.WordWrap = true;
    // The heading wraps within what the page leaves right of the box; the ranges follow it.
    LabelProd2.SetBounds(left - 4, GroupBoxWPy.Top, PageControlProduction.Width - 8 - left - 4, 50);
    LabelWPC3.SetBounds(left, GroupBoxWPy.Top + 54, 0, 0);
    LabelWPC4.SetBounds(left, GroupBoxWPy.Top + 74, 0, 0);
    LabelProd2.Visible = LabelWPC3.Visible = LabelWPC4.Visible = true;
}

void TCropPlusMenu::PlaceProductionNotes() {
    LabelProd13.Visible = ShapeRefCO2.Visible && ChartWPCO2.Visible;
    LabelProd13.SetBounds(ShapeRefCO2.Left + ShapeRefCO2.Width + 2, ShapeRefCO2.Top + 1, 0, 0);
}

void TCropPlusMenu::ShowPerennialFieldStates() {
    // A root zone that starts at Zmax has no minimum to set: a regrowing stand takes Zmax, and a first
    // year's Zmin at Zmax changes with Zmax.
    const rep_Crop& c = Work.c;
    const double start = c.PlantingMethod == PlantingRegrowth ? c.Zmax : c.Zmin;
    if (FieldRow* r = Row("EditZ1")) ShowDerived(*r->Edit, rt::Round(100 * start) == rt::Round(100 * c.Zmax));
    PlaceWPRanges();
    PlaceProductionNotes();
    // Each line on the depletion scale tells the threshold it stands at.
    auto p = [](const char* en, const char* fr, double value) {
        return std::string(LangText(en, fr)) + rt::Trim(rt::FormatReal(value, 6, 2));
    };
    ShapeLeafLineU.Hint = p("p (upper) = ", "p (supérieur) = ", c.PExpansionUpper);
    ShapeLeafLineL.Hint = p("p (lower) = ", "p (inférieur) = ", c.PExpansionLower);
    ShapeRAWLine.Hint = p("p (upper) = ", "p (supérieur) = ", c.PStomataUpper);
    ShapeSenesLine.Hint = p("p (upper) = ", "p (supérieur) = ", c.PSenescenceUpper);
}
