#pragma once
// The save-as dialog: asks for a new file name and description for the file kind of the calling editor,
// checks the name and makes it the current file of that kind. It writes nothing: the caller writes the
// file under the new full path.
//
// Calling it: if (AskSaveAs(CropFile, "CRO", CropDescription)) write CropFileFull;
#include "core/Global.h" // IsBuiltInDefaultFile
#include "ui/Ui.h"

#include <string>

class TCopyMenu : public ui::Form {
public:
    TCopyMenu();

    ui::Label LabelFileName{this, "LabelFileName"};
    ui::Edit EditOldName{this, "EditOldName"};
    ui::Label LabelSaveAs{this, "LabelSaveAs"};
    ui::Label LabelFileNameNew{this, "LabelFileNameNew"};
    ui::Edit EditNewName{this, "EditNewName"};
    ui::Label LabelDot{this, "LabelDot"};
    ui::Edit EditExt{this, "EditExt"};
    ui::Label LabelDescription{this, "LabelDescription"};
    ui::Edit EditDescription{this, "EditDescription"};
    ui::Edit EditFullName{this, "EditFullName"}; // hidden, unused
    ui::Button CopyButton{this, "CopyButton"};
    ui::Button CancelButton{this, "CancelButton"};

    void FormActivate(ui::Control& sender);
    void EditNewNameClick(ui::Control& sender);
    void CopyButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);

private:
    bool newShowing_ = false;
    bool unanswered_ = false; // from the activation until Save or Cancel has done its work
    void SetCaptions();
};

extern TCopyMenu* CopyMenu; // created by CreateDialogs()

// Shows the save-as dialog for a file of kind Extension (SOL CRO CLI MAN IRR SW0 OFF PRO PRM GWT CAL OBS)
// whose current name is OldName, with Description offered; true when the user saved under a new name,
// which is then the current file of that kind with the description typed. DialogAccepted is false
// afterwards either way.
bool AskSaveAs(const std::string& OldName, const std::string& Extension, const std::string& Description);

// An editor about to write the edits of a built-in default: says why they need a file of the user's own
// and asks for its name with the save-as dialog (AskSaveAs). True when the user named one, which is then
// the current file of the kind; false when the user declined, and the editor keeps its edits open.
bool AskOwnNameForDefault(const std::string& OldName, const std::string& Extension,
                          const std::string& Description);
