#pragma once
// The folder dialog: changes the data folder (PathDialogData), else the field-observation folder
// (PathDialogObs), else the output folder. The caller sets the two flags and shows it modally; closing
// it by OK or by the close box alike stores the folder shown.
//
// A caller that edits a folder of its own sets Folder instead: the dialog opens on it, offers Cancel, and
// only OK stores the folder shown in it; Cancel and the close box leave it as it was. The caller sets
// Folder back to null afterwards.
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
