// The description page of the crop characteristics displays: the crop file, its description, kind,
// planting method and cycle, and the choice between the limited and the full set of parameters, which
// shows or hides pages and fields of the other pages.
#include "core/Global.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"

#include <algorithm>

using namespace crop_display_window;

void TCropDisplayBase::LayoutDescription() {
    Say(Description, " Description ", "Description ");
    Title(Description, 16, 24, "File name:", "Nom du fichier:");
    FileNameEdit.SetBounds(ValueLeft - 150, 20, 300, 22);
    // The file name and the description are shown for reading; this page offers no way to edit
    // them.
    FileNameEdit.Enabled = false;
    Title(Description, 16, 60, "Description:", "Description:");
    CropDescriptionEdit.SetBounds(ValueLeft - 150, 56, 760, 22);
    CropDescriptionEdit.Enabled = false;
    Row(Description, 110, "Type of crop:", "Type de culture:", SubKind0Label, ValueLeft - 150);
    Row(Description, 140, "Planting method:", "Méthode de plantation:", LabelPlMethod, ValueLeft - 150);
    Row(Description, 170, "Crop cycle:", "Cycle de culture:", LabelModeCycle, ValueLeft - 150);
    // Both labels have the same place. FillDescription shows at most one of them, as their
    // conditions ask for different kinds of crop, and neither for a perennial.
    LabelDeterminancy.SetBounds(16, 210, 0, 0);
    LabelFruit2.SetBounds(16, 210, 0, 0);
    Say(LabelFruit2, "Yield formed by the roots or tubers (no flowering)",
        "Rendement formé par les racines ou tubercules (pas de floraison)");
    GroupBoxParamSet.SetBounds(16, 260, 420, 100);
    Say(GroupBoxParamSet, " Crop parameters shown ", " Paramètres affichés ");
    RadioSpecificParam.SetBounds(16, 28, 380, 22);
    Say(RadioSpecificParam, "Limited set", "Set limité");
    RadioAllParam.SetBounds(16, 60, 380, 22);
    Say(RadioAllParam, "Full set", "Set complet");
}

void TCropDisplayBase::WireDescription() {
    // The choice works at once on pages outside this one, and nothing in these two handlers stores
    // it.
    OnClickDo(RadioSpecificParam, [this] { ShowSpecificParametersOnly(); });
    OnClickDo(RadioAllParam, [this] { ShowFullSet(); });
}

// Besides its own page, this method fills texts on others that depend on the same crop values,
// such as the mode of the cycle and the season of a perennial. The crop must be loaded in crop_
// before it is called.
void TCropDisplayBase::FillDescription() {
    const rep_Crop& c = crop_;
    FileNameEdit.SetText(ShownFileName(CropFile));
    CropDescriptionEdit.SetText(CropDescription);
    const char* methods[] = {LangText("Crop is sown", "Semis direct"),
                             LangText("Crop is transplanted", "Repiquage"), LangText("Regrowth", "Repousse")};
    // The planting method is the index into the list, so the order of the texts must follow its
    // values. One outside 0 to 2 takes the nearest text instead of reading past the array.
    LabelPlMethod.SetCaption(methods[std::clamp(c.PlantingMethod, 0, 2)]);
    LabelModeCycle.SetCaption(c.CalendarDaysMode
                                  ? LangText("in calendar days", "en jours calendaires")
                                  : LangText("in growing degree-days (GDDay)", "en degrés-jours (GDD)"));
    PanelModeTime.SetCaption(c.CalendarDaysMode ? LangText("....Calender days....", "..Jours calendaires..")
                                                : LangText("Growing degree-days", "Degrés-jours"));
    LabelAdjusted.SetCaption(c.CalendarDaysMode ? LangText("canopy development NOT adjusted to",
                                                           "développement du couvert végétal NON ajusté au ")
                                                : LangText("canopy development adjusted to",
                                                           "développement du couvert végétal ajusté au "));
    // The temperature label continues the sentence, so it is moved after the caption is set; the
    // wording for calendar days and for degree-days differs in width.
    LabelAdjustedTemp.Left = LabelAdjusted.Left + LabelAdjusted.Width;
    // The text is set for any crop, and the two lines below decide whether it is seen: an annual
    // root or tuber crop gets the note on yield without flowering instead.
    LabelDeterminancy.SetCaption(
        c.FloweringDeterminancy
            ? LangText("Determinancy linked with flowering (determinant crop)",
                       "Croissance déterminée liée à la floraison (culture déterminante)")
            : LangText("Determinancy NOT linked with flowering (indeterminant crop)",
                       "Croissance déterminée NON liée à la floraison (culture non-déterminante)"));
    LabelDeterminancy.Visible = !perennial_ && c.CropKind == CropKindFruitGrain;
    LabelFruit2.Visible = !perennial_ && c.CropKind == CropKindRootTuber;
    if (perennial_)
        LabelYearSeason.SetCaption(DisplaySeason == 1 ? LangText("1st", "1ère")
                                                      : LangText("not 1st", "pas la 1ère"));
}

// Pages and fields are hidden, but no crop value changes, so switching to the full set and back
// loses nothing. ShowFullSet is the counterpart, though not a mirror image: some of its fields
// return only if the crop has something to show in them.
void TCropDisplayBase::ShowSpecificParametersOnly() {
    for (ui::TabSheet* t : {&ETSheet, &TabSheetStress, &TabSheetStressTemp, &TabSheetSalinity})
        t->TabVisible = false;
    // The page on fertility stays in both sets and merely changes its name, so the two methods
    // must each set the caption.
    SheetBiomassAffected.SetCaption(LangText(" Fertility stress  ", "Stress de fertilité "));
    GroupBoxExcess.Visible = false;
    GroupBoxExcessBis.Visible = false;
    ShapeHI.Visible = LabelHIref.Visible = false;
    LabelZrN.Visible = false;
    // The controls are of different classes, and a braced list in a for loop needs a single type,
    // hence the casts to the common base. ZminPanel and ShapePanel go together with the buttons
    // beside them; ShowFullSet brings back the buttons, not those panels.
    for (ui::Control* c : {static_cast<ui::Control*>(&ZminPanel), static_cast<ui::Control*>(&ZminButton),
                           static_cast<ui::Control*>(&ShapePanel),
                           static_cast<ui::Control*>(&ShapeRootButton), static_cast<ui::Control*>(&CGCPanel),
                           static_cast<ui::Control*>(&CDCPanel), static_cast<ui::Control*>(&PanelStress)})
        c->Visible = false;
}

// The crop is read again here, so the method has to run with the crop already in crop_, and again
// if its canopy or rooting values change while the full set shows.
void TCropDisplayBase::ShowFullSet() {
    for (ui::TabSheet* t : {&ETSheet, &TabSheetStress, &TabSheetStressTemp, &TabSheetSalinity})
        t->TabVisible = true;
    SheetBiomassAffected.SetCaption(LangText(" Fertility ", "Fertilité "));
    LabelZrN.Visible = true;
    PanelStress.Visible = true;
    CDCPanel.Visible = true;
    // A canopy that never reaches its initial cover has no growth to show.
    CGCPanel.Visible = crop_.DaysSeedlingToRegrowthCC >= 0;
    ShowHIShortfall();
    // A root zone of constant depth has no expansion to explain.
    const bool deepens = rt::Round(100 * crop_.Zmin) != rt::Round(100 * crop_.Zmax);
    ZminButton.Visible = deepens;
    ShapeRootButton.Visible = deepens;
}
