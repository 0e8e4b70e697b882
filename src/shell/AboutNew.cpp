/*
 * Builds the program's about dialog: a page control with a version page and four pages of
 * read-only text, above an OK button. The constructor fixes the layout and the texts that are the
 * same in both languages, while SetCaptions fills in the ones that depend on Language. That
 * happens at activation rather than at construction, so a language changed in between shows the
 * next time the form is activated. The flag newShowing_ links the two events: showing the form
 * sets it, and the first activation after that uses it up to go back to the version page.
 */
#include "shell/AboutNew.h"

#include "core/Global.h"

TFormAbout* FormAbout = nullptr;

TFormAbout::TFormAbout() : ui::Form("FormAbout") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 520, 380);

    PageControl1.SetBounds(8, 8, 504, 316);
    // The sheets share one rectangle inside the page control: 4 + 496 + 4 gives its width of 504,
    // and 24 + 288 + 4 its height of 316. Resize the two together.
    for (ui::TabSheet* sheet :
         {&TabSheetVersion, &TabSheetDisclaimer, &TabSheetRights, &TabSheetDevelopment, &TabSheetReferences})
        sheet->SetBounds(4, 24, 496, 288);

    LabelProduct.Font.Size = 20;
    LabelProduct.Font.Style = ui::fsBold;
    LabelProduct.Font.Color = ui::clNavy;
    LabelProduct.SetBounds(24, 32, 0, 0);
    LabelProduct.SetCaption("Selvanor");
    LabelPurpose.SetBounds(24, 84, 0, 13);
    LabelVersion.Font.Size = 12;
    LabelVersion.Font.Style = ui::fsBold;
    LabelVersion.SetBounds(24, 124, 0, 0);
    LabelVersion.SetCaption("Version 7.1");
    LabelDate.SetBounds(24, 156, 0, 13);

    // A margin of 12 on each side fills the sheet: 12 + 472 + 12 = 496 and 12 + 264 + 12 = 288.
    for (ui::Memo* memo : {&MemoDisclaimer, &MemoRights, &MemoDevelopment, &MemoReferences}) {
        memo->SetBounds(12, 12, 472, 264);
        memo->ReadOnly = true;
        memo->WordWrap = true;
        memo->Color = ui::clBtnFace;
    }

    // Centred in the width of the form: 212 + 96 / 2 = 260, half of 520.
    OkButton.SetBounds(212, 336, 96, 28);
    OkButton.SetCaption("OK");
    OkButton.Default = true;
    OkButton.Cancel = true;
    OkButton.ModalResult = ui::mrOk;

    // Only marks the showing; the page is chosen in FormActivate, so this handler has to run
    // before the activation that belongs to it. Both handlers capture this and hold only as long
    // as the form stays at its address.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
}

// Runs again at each activation, so whatever is added here must bear repeating. LangText takes the
// English text first and the French second.
void TFormAbout::SetCaptions() {
    SetCaption(LangText(" About", " Info"));
    TabSheetVersion.SetCaption(" Version 7.0 ");
    TabSheetDisclaimer.SetCaption(LangText("Disclaimer", "Avertissement"));
    TabSheetRights.SetCaption(LangText("Rights", "Droits"));
    TabSheetDevelopment.SetCaption(LangText("Software development", "Développement du logiciel"));
    TabSheetReferences.SetCaption(LangText("References", "Références"));
    LabelPurpose.SetCaption(
        LangText("Simulation of crop growth and of the soil water and salt balance",
                 "Simulation de la croissance des cultures et du bilan d'eau et de sel du sol"));
    LabelDate.SetCaption(LangText("August 2023", "Août 2023"));
    // The long texts are chosen here directly: 1 is French, and any other value falls to English.
    // A change to one branch needs its counterpart in the other.
    if (Language == 1) {
        MemoDisclaimer.SetLines(
            {"Selvanor est fourni tel quel, sans garantie d'aucune sorte.",
             "Les résultats d'une simulation sont des estimations qui dépendent des données et des "
             "paramètres "
             "fournis par l'utilisateur. Ils ne remplacent pas les observations au champ ni le jugement de "
             "l'agronome."});
        MemoRights.SetLines(
            {"© Les développeurs de Selvanor.",
             "Le programme et sa documentation peuvent être utilisés et copiés pour la recherche, "
             "l'enseignement et la vulgarisation, à condition de conserver cette notice."});
        MemoDevelopment.SetLines(
            {"Selvanor est écrit en C++. Ses fenêtres sont décrites dans une bibliothèque de fenêtres "
             "propre au programme et affichées avec Qt 6.",
             "Les fichiers de paramètres sont des fichiers texte lisibles et modifiables."});
        MemoReferences.SetLines(
            {"Les méthodes employées (évapotranspiration de référence par la méthode de Penman-Monteith, "
             "degrés-jours de croissance, ruissellement par la méthode du numéro de courbe, bilan de l'eau "
             "et "
             "du sel d'un profil de sol stratifié) sont décrites avec leurs références dans la documentation "
             "du programme."});
    } else {
        MemoDisclaimer.SetLines(
            {"Selvanor is provided as is, without warranty of any kind.",
             "The results of a simulation are estimates that depend on the data and parameters supplied by "
             "the "
             "user. They do not replace observations in the field nor the judgement of the agronomist."});
        MemoRights.SetLines(
            {"© The Selvanor developers.",
             "The program and its documentation may be used and copied for research, teaching "
             "and extension work, provided that this notice is kept."});
        MemoDevelopment.SetLines({"Selvanor is written in C++. Its windows are described in a window "
                                  "library of its own and shown with Qt 6.",
                                  "Its parameter files are plain text files that can be read and edited."});
        MemoReferences.SetLines(
            {"The methods used (reference evapotranspiration by the Penman-Monteith method, growing "
             "degree-days, curve-number runoff, water and salt balance of a layered soil profile) are "
             "described "
             "with their references in the program's documentation."});
    }
}

void TFormAbout::FormActivate(ui::Control&) {
    SetCaptions();
    // An activation without a new showing refreshes the texts but leaves the page the user had
    // open.
    if (!newShowing_) return;
    newShowing_ = false;
    PageControl1.SetActivePage(&TabSheetVersion);
}
