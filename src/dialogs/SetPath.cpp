/*
 * Runs one shared modal form that edits a folder variable in place. The openers choose the
 * variable through two global flags or Folder, activation loads it into the folder list, and
 * closing writes the list's folder back. EditedFolder is resolved afresh at both moments, so the
 * flags and Folder must stay unchanged while the form is shown.
 */
#include "dialogs/SetPath.h"

#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Files.h"

TPathMenu* PathMenu = nullptr;

namespace {

// The folder variable the dialog edits.
std::string& EditedFolder() {
    // Folder comes first, so flags left from an earlier opening cannot divert a caller's own
    // folder.
    if (PathMenu && PathMenu->Folder) return *PathMenu->Folder;
    if (PathDialogData) return DataPath;
    if (PathDialogObs) return ObsPath;
    return OutputPath;
}

} // namespace

TPathMenu::TPathMenu() : ui::Form("PathMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 456, 346);

    DriveComboBox1.SetBounds(16, 16, 424, 21);
    DriveComboBox1.DirList = &DirectoryListBox1;
    DirectoryListBox1.SetBounds(16, 44, 424, 212);
    PathNameLabel.SetBounds(16, 264, 424, 13);
    PathNameLabel.AutoSize = false;
    PathNameLabel.Font.Style = ui::fsBold;
    OkButton.SetBounds(180, 296, 96, 28);
    OkButton.SetCaption("OK");
    OkButton.Default = true;
    OkButton.ModalResult = ui::mrOk;
    CancelButton.SetBounds(16, 296, 96, 28);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Visible = false;

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    OkButton.OnClick = [this](ui::Control& s) { OkButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control&) { ModalResult = ui::mrCancel; };
    DirectoryListBox1.OnChange = [this](ui::Control&) {
        PathNameLabel.SetCaption(DirectoryListBox1.Directory());
    };
}

void TPathMenu::FormActivate(ui::Control&) {
    SetCaption(LangText(" Set Path", "  Sélection du dossier"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    // Later activations within the same showing stop here, so a folder already picked is not reset
    // to the stored one.
    if (!newShowing_) return;
    newShowing_ = false;
    // The form is reused: an OK from the last showing would otherwise let Cancel store.
    accepted_ = false;
    CancelButton.Visible = Folder != nullptr;
    // With Cancel offered, Cancel stands left and OK right.
    OkButton.SetBounds(Folder ? 344 : 180, 296, 96, 28);
    DirectoryListBox1.SetDirectory(EditedFolder());
    PathNameLabel.SetCaption(DirectoryListBox1.Directory());
}

void TPathMenu::OkButtonClick(ui::Control&) {
    accepted_ = true;
    ModalResult = ui::mrOk;
}

// The folder list names a folder with its trailing separator already (the root is "/"), so the folder
// variable gets exactly one.
void TPathMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    if (Folder && !accepted_) return;
    EditedFolder() = rt::IncludeTrailingSeparator(DirectoryListBox1.Directory());
}

void OpenPathMenu(ProgramFolderKind kind) {
    if (!PathMenu) return;
    // Output leaves both flags false, which EditedFolder takes as OutputPath.
    PathDialogData = kind == ProgramFolderKind::Data;
    PathDialogObs = kind == ProgramFolderKind::Observations;
    PathMenu->ShowModal();
}

bool OpenPathMenu(std::string& folder) {
    if (!PathMenu) return false;
    const std::string was = folder;
    PathMenu->Folder = &folder;
    try {
        PathMenu->ShowModal();
    } catch (...) {
        // Folder points at the caller's string, so it is cleared on this way out too; a later
        // opening would otherwise write through it.
        PathMenu->Folder = nullptr;
        throw;
    }
    PathMenu->Folder = nullptr;
    return folder != was;
}
