#pragma once
// The folder dialog: changes the data folder (PathDialogData), else the field-observation folder
// (PathDialogObs), else the output folder. The caller sets the two flags and shows it modally; closing
// it by OK or by the close box alike stores the folder shown.
#include "ui/Ui.h"

class TPathMenu : public ui::Form {
public:
    TPathMenu();

    ui::DriveComboBox DriveComboBox1{this, "DriveComboBox1"};
    ui::DirectoryListBox DirectoryListBox1{this, "DirectoryListBox1"};
    ui::Label PathNameLabel{this, "PathNameLabel"};
    ui::Button OkButton{this, "OkButton"};

    void FormActivate(ui::Control& sender);
    void OkButtonClick(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);

private:
    bool newShowing_ = false;
};

extern TPathMenu* PathMenu; // created by CreateDialogs()
