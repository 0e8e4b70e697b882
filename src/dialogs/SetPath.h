#pragma once
// The folder dialog: changes the data folder (PathDialogData), else the field-observation folder
// (PathDialogObs), else the output folder; closing it by OK or by the close box alike stores the folder
// shown.
//
// On a folder of a caller's own (Folder set), it opens on that folder, offers Cancel, and only OK stores
// the folder shown in it; Cancel and the close box leave it as it was.
//
// Every caller opens it through OpenPathMenu, which sets the flags or Folder.
#include "ui/Ui.h"

#include <string>

class TPathMenu : public ui::Form {
public:
    TPathMenu();

    ui::DriveComboBox DriveComboBox1{this, "DriveComboBox1"};
    ui::DirectoryListBox DirectoryListBox1{this, "DirectoryListBox1"};
    ui::Label PathNameLabel{this, "PathNameLabel"};
    ui::Button OkButton{this, "OkButton"};
    ui::Button CancelButton{this, "CancelButton"};
    std::string* Folder = nullptr;

    void FormActivate(ui::Control& sender);
    void OkButtonClick(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);

private:
    bool newShowing_ = false;
    bool accepted_ = false;
};

extern TPathMenu* PathMenu; // created by CreateDialogs()

// The program's folders the dialog can change.
enum class ProgramFolderKind { Data, Observations, Output };

// Shows the folder dialog on one of the program's folders.
void OpenPathMenu(ProgramFolderKind kind);
// Shows the folder dialog on `folder`, a folder of the caller's own. True when OK stored another folder.
bool OpenPathMenu(std::string& folder);
