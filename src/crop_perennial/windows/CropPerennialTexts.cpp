#include "crop_perennial/windows/CropPerennial.h"

#include "core/Global.h"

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
    LabelSTh5.Hint = LangText("relative green Canopy Cover", "Couverture végétale verte relative");
    LabelSTh7.Hint = LangText("Relative Biomass", "Biomasse relative");
}
