/*
 * Runs a modal save-as prompt and, when Save is accepted, points the global name, path and
 * description of one file kind at the new name. AskSaveAs fills the fields and shows the window;
 * CopyButtonClick checks the typed name, looks the kind up with KindOfExtension and stores through
 * the pointers it gets. The answer travels back in the global DialogAccepted, with unanswered_
 * marking a window still waiting for one, so AskSaveAs clears the flag before showing and reads it
 * right after. A refused name leaves the window open for another try.
 */
#include "dialogs/SaveAsDialog.h"

#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

TCopyMenu* CopyMenu = nullptr;

namespace {

// The current file of a kind: name, full path and description.
struct KindFile {
    std::string* Name;
    std::string* Full;
    std::string* Description;
};

// The pointers in the table lead to the globals themselves, so storing through the result changes
// the current file at once. The comparison is case-sensitive, and kind is left as it was when the
// extension is not found.
bool KindOfExtension(const std::string& ext, KindFile& kind) {
    struct Entry {
        const char* Ext;
        KindFile Kind;
    };
    const Entry table[] = {
        {"SOL", {&SoilFile, &SoilFileFull, &SoilDescription}},
        {"CRO", {&CropFile, &CropFileFull, &CropDescription}},
        {"CLI", {&ClimFile, &ClimFileFull, &ClimDescription}},
        {"MAN", {&ManagementFile, &ManagementFileFull, &ManagementDescription}},
        {"IRR", {&IrrigationFile, &IrrigationFileFull, &IrrigationDescription}},
        {"SW0", {&SWCIniFile, &SWCIniFileFull, &SWCIniDescription}},
        {"OFF", {&OffSeasonFile, &OffSeasonFileFull, &OffSeasonDescription}},
        {"PRO", {&ProjectFile, &ProjectFileFull, &ProjectDescription}},
        {"PRM", {&MultipleProjectFile, &MultipleProjectFileFull, &MultipleProjectDescription}},
        {"GWT", {&GroundWaterFile, &GroundWaterFileFull, &GroundWaterDescription}},
        {"CAL", {&CalendarFile, &CalendarFileFull, &CalendarDescription}},
        {"OBS", {&ObservationsFile, &ObservationsFileFull, &ObservationsDescription}},
    };
    for (const Entry& e : table)
        if (ext == e.Ext) {
            kind = e.Kind;
            return true;
        }
    return false;
}

} // namespace

TCopyMenu::TCopyMenu() : ui::Form("CopyMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 560, 178);

    // Labels in a column at the left, fields in a column at 180: room for the French labels.
    LabelFileName.SetBounds(16, 20, 0, 13);
    EditOldName.SetBounds(180, 16, 230, 21);
    EditOldName.Enabled = false;
    LabelSaveAs.SetBounds(16, 50, 0, 13);
    LabelSaveAs.Font.Style = ui::fsBold;
    LabelFileNameNew.SetBounds(16, 78, 0, 13);
    EditNewName.SetBounds(180, 74, 230, 21);
    LabelDot.SetBounds(414, 78, 0, 13);
    LabelDot.SetCaption(".");
    EditExt.SetBounds(424, 74, 50, 21);
    EditExt.Enabled = false;
    LabelDescription.SetBounds(16, 106, 0, 13);
    EditDescription.SetBounds(180, 102, 360, 21);
    EditFullName.SetBounds(16, 140, 60, 21);
    EditFullName.Visible = false;

    CopyButton.SetBounds(340, 138, 96, 28);
    // Save has no ModalResult of its own, unlike Cancel: CopyButtonClick sets it once the name has
    // passed, which is what keeps the window open on a refusal.
    CopyButton.Default = true;
    CancelButton.SetBounds(444, 138, 96, 28);
    CancelButton.Cancel = true;
    CancelButton.ModalResult = ui::mrCancel;

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    EditNewName.OnClick = [this](ui::Control& s) { EditNewNameClick(s); };
    CopyButton.OnClick = [this](ui::Control& s) { CopyButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
}

void TCopyMenu::SetCaptions() {
    SetCaption(LangText(" Save as", " Enregistrer sous"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    CopyButton.SetCaption(LangText("Save", "Enregistrer"));
    LabelFileName.SetCaption(LangText("Existing File name", "Nom de fichier existant"));
    LabelSaveAs.SetCaption(LangText(" Save as >>", " Enregistrer sous >>"));
    LabelDescription.SetCaption("Description");
    LabelFileNameNew.SetCaption(LangText("File name", "Nom de fichier"));
}

// Captions at every activation; the name field is emptied only when the window is newly shown, so that
// the message about a refused name does not throw away what the user typed.
void TCopyMenu::FormActivate(ui::Control&) {
    SetCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    EditNewName.SetText("");
    EditNewName.SetFocus();
    unanswered_ = true;
}

void TCopyMenu::EditNewNameClick(ui::Control&) {
    EditNewName.SelectAll();
}

void TCopyMenu::CopyButtonClick(ui::Control&) {
    std::string name = EditNewName.Text();
    const std::string ext = EditExt.Text();
    // Field observations have a folder of their own; the same folder serves the checks and the
    // full path stored below, so the two agree.
    const std::string& folder = ext == "OBS" ? ObsPath : DataPath;
    // The name of the file being edited (one just made by a creation window, for instance): its changes
    // can be saved into it, which is what the user asks for here.
    const std::string oldName = rt::Trim(EditOldName.Text());
    std::string typed = name;
    // Blanks are dropped for the comparison, so Maize 1 typed for Maize1.CRO still counts as the
    // edited file.
    std::erase_if(typed, [](char c) { return c == ' ' || c == '\t'; });
    // An empty name does not count as the edited file, nor does one whose file is not on disk;
    // both go to the ordinary check of a new name.
    const bool editedFile =
        !typed.empty() && rt::SameText(typed + "." + ext, oldName) && FileExists(folder + oldName);
    if (editedFile) {
        if (AskConfirm(
                LangText("\"", "« ") + oldName +
                    LangText("\" is the file being edited: its changes can be saved into it",
                             " » est le fichier en cours de modification : ses modifications peuvent y "
                             "être enregistrées"),
                LangText("Save the changes into this file?",
                         "Enregistrer les modifications dans ce fichier ?"),
                false) != ConfirmAnswer::Yes) {
            EditNewName.SetFocus();
            return;
        }
        // Cuts the dot and extension off the old name, which keeps its own letter case: Maize1.CRO
        // has 10 characters, less 3 and 1, leaving the 6 of Maize1.
        name = oldName.substr(0, oldName.size() - ext.size() - 1);
    } else if (!ValidNewFileName(folder, name, ext, false)) {
        EditNewName.SetFocus();
        return;
    }
    DialogAccepted = true;
    unanswered_ = false;
    KindFile kind{};
    // Name is stored before Full because the path is built from it: the crop Wheat gives
    // Wheat.CRO, then DataPath followed by Wheat.CRO.
    if (KindOfExtension(ext, kind)) {
        *kind.Name = name + "." + ext;
        *kind.Full = folder + *kind.Name;
        *kind.Description = EditDescription.Text();
    }
    ModalResult = ui::mrOk;
    // The selection dialogs re-read their folder when they are next shown; the simple one is refreshed
    // here as well so that its list never shows a stale folder.
    if (ext != "OBS" && SelectSimpleMenu) SelectSimpleMenu->FileListBox1.Update();
}

void TCopyMenu::CancelButtonClick(ui::Control&) {
    DialogAccepted = false;
    unanswered_ = false;
}

// Closing the window by other means than Save or Cancel leaves unanswered_ set, and this turns it
// into a refusal. After Save the mark is already cleared, so the acceptance survives the close.
void TCopyMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    if (unanswered_) DialogAccepted = false;
    unanswered_ = false;
}

bool AskSaveAs(const std::string& OldName, const std::string& Extension, const std::string& Description) {
    if (!CopyMenu) CreateDialogs();
    DialogAccepted = false;
    // Callers may pass the very globals that Save overwrites, so both texts go into the fields
    // before the window is shown. The label for no file has no dot and extension, so
    // CopyButtonClick cannot take it for the edited file.
    CopyMenu->EditOldName.SetText(OldName == NoFileName ? LangText("(None)", "(Aucun)") : OldName);
    CopyMenu->EditExt.SetText(Extension);
    CopyMenu->EditDescription.SetText(Description);
    CopyMenu->ShowModal();
    // The answer is kept in a local before the shared flag is cleared, so that code reading
    // DialogAccepted later does not mistake it for its own.
    const bool saved = DialogAccepted;
    DialogAccepted = false;
    return saved;
}

bool AskOwnNameForDefault(const std::string& OldName, const std::string& Extension,
                          const std::string& Description) {
    ui::ShowMessage(OldName +
                    LangText(" is the program's built-in default: it is written anew at every start and for "
                             "every new project.",
                             " est le fichier par défaut du programme : il est réécrit à chaque démarrage et "
                             "pour chaque nouveau projet.") +
                    "\n" +
                    LangText("Save your changes under a name of your own.",
                             "Enregistrez vos modifications sous un nom qui vous est propre."));
    return AskSaveAs(OldName, Extension, Description);
}
