#include "dialogs/SetPath.h"

#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Files.h"

TPathMenu* PathMenu = nullptr;

namespace {

// The folder variable the dialog edits.
std::string& EditedFolder() {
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

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    OkButton.OnClick = [this](ui::Control& s) { OkButtonClick(s); };
    DirectoryListBox1.OnChange = [this](ui::Control&) {
        PathNameLabel.SetCaption(DirectoryListBox1.Directory());
    };
}

void TPathMenu::FormActivate(ui::Control&) {
    SetCaption(LangText(" Set Path", "  Sélection du dossier"));
    if (!newShowing_) return;
    newShowing_ = false;
    DirectoryListBox1.SetDirectory(EditedFolder());
    PathNameLabel.SetCaption(DirectoryListBox1.Directory());
}

void TPathMenu::OkButtonClick(ui::Control&) {
    ModalResult = ui::mrOk;
}

// The folder list names a folder with its trailing separator already (the root is "/"), so the folder
// variable gets exactly one.
void TPathMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    EditedFolder() = rt::IncludeTrailingSeparator(DirectoryListBox1.Directory());
}
