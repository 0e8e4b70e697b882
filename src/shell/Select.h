#pragma once
// The file selection dialog: lists the files of one kind with their descriptions, and makes the file the
// user chooses (or the kind's no-file value) the current file of the shared state. It also deletes
// files, opens the editor of the kind on the chosen file and tells its caller that a new file is wanted.
//
// Kinds (FileExtEdit, compared exactly): "SOL" "GWT" "CRO" "CLI" "PLU" "ETo" "TMP" "CO2" "IRR" "MAN"
// "SW0" "OFF" "PRO" "PRM" "OBS" "CAL".
//
// Calling it:
//   SelectMenu->FileExtEdit.SetText("GWT");
//   SelectMenu->SetCaption(" Select groundwater file");  SelectMenu->OkButton.SetCaption("Main Menu");
//   NoClimateText (what "(None)" means) with NoClimateLabel, NoClimateShape, NoClimateShape2 shown or
//   hidden; RadioCreate1..3 captions and visibility; UndoClimateButton, DisplayButton + ShapeDisplay and
//   the update group (UpdateButton, UpdateShape1, UpdateShape2, Updatelabel) shown or hidden;
//   UpdateButton and DeleteButton disabled when the current file is the kind's no-file value.
//   DialogAccepted = false;  SelectMenu->ShowModal();
// Afterwards: the shared state holds the chosen file; DialogAccepted is true only when the user asked
// for a new file (CreateButton), the checked RadioCreate button giving the way to create it; for
// projects FileExtEdit says "PRO" or "PRM" after the last project file clicked.
//
// A window that writes a new file of a listed kind calls SelectMenu->FileListBox1.Update(); the list is
// read again at every showing as well.
//
// A file that cannot be read is reported with its name and leaves the shared state exactly as it was
// before the choice; the dialog then stays open for another choice.
//
// Topic files: Select.cpp (layout, captions, list and the user's actions), SelectLoad.cpp (loading the
// chosen file into the shared state).
#include "environment/ClimateEnvironment.h"
#include "ui/Ui.h"

#include <functional>
#include <optional>
#include <string>

class TSelectMenu : public ui::Form {
public:
    TSelectMenu();

    // ---- the list ----
    ui::Label LabelSelect1{this, "LabelSelect1"};
    ui::FileListBox FileListBox1{this, "FileListBox1"}; // hidden: the folder's files of the kind
    ui::StringGrid StringGrid1{this, "StringGrid1"};
    ui::Label LabelDo{this, "LabelDo"};

    // ---- the selection ----
    ui::Label LabelFile{this, "LabelFile"};
    ui::Edit SelectedFile{this, "SelectedFile"};
    ui::Shape NoFileInfoShape{this, "NoFileInfoShape"};
    ui::Label NoFileInfoLabel{this, "NoFileInfoLabel"};
    ui::Label LabelTypeProject{this, "LabelTypeProject"};

    // ---- back to the kind's no-file value ----
    ui::Button UndoClimateButton{this, "UndoClimateButton"};
    ui::Shape NoClimateShape{this, "NoClimateShape"};   // connector from the button
    ui::Shape NoClimateShape2{this, "NoClimateShape2"}; // frame of the text
    ui::Label NoClimateLabel{this, "NoClimateLabel"};
    ui::Label NoClimateText{this, "NoClimateText"};

    // ---- actions on the chosen file ----
    ui::Shape UpdateShape1{this, "UpdateShape1"}; // connector from the list
    ui::Shape UpdateShape2{this, "UpdateShape2"}; // frame of the button
    ui::Label Updatelabel{this, "Updatelabel"};
    ui::Button UpdateButton{this, "UpdateButton"};
    ui::Button DeleteButton{this, "DeleteButton"};
    ui::Shape ShapeCreate{this, "ShapeCreate"};
    ui::Button CreateButton{this, "CreateButton"};
    ui::Panel MultiplePanel{this, "MultiplePanel"};
    ui::RadioButton RadioCreate1{&MultiplePanel, "RadioCreate1"};
    ui::RadioButton RadioCreate2{&MultiplePanel, "RadioCreate2"};
    ui::RadioButton RadioCreate3{&MultiplePanel, "RadioCreate3"};
    ui::Shape ShapeDisplay{this, "ShapeDisplay"};
    ui::Button DisplayButton{this, "DisplayButton"};

    ui::Button OkButton{this, "OkButton"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Edit FileExtEdit{this, "FileExtEdit"}; // hidden: the kind

    void FormActivate(ui::Control& sender);
    // Shows the dialog on the current file of a climate series kind ("PLU", "ETo", "TMP", "CO2"), with
    // what "no file" means for that kind; the climate file window opens it through
    // dialogs::SelectClimateSeriesFile.
    void ShowForClimateSeries(const std::string& kind);

    void StringGrid1Click(ui::Control& sender);
    void StringGrid1DblClick(ui::Control& sender);
    void OkButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void UndoClimateButtonClick(ui::Control& sender);
    void DeleteButtonClick(ui::Control& sender);
    void UpdateButtonClick(ui::Control& sender);
    void CreateButtonClick(ui::Control& sender);
    void DisplayButtonClick(ui::Control& sender);

    // The current file of the kind in FileExtEdit (for projects: of "PRO" or of "PRM").
    std::string CurrentFileOfKind() const;

    // Set by the caller that follows up a choice: opens the editor of the file just loaded by "Display/
    // Update", with the caller's steps after the choice and after the editor, and returns true; false
    // leaves the kind's editor to the dialog. The editor is then reached as from the caller's own button.
    std::function<bool(const std::string& kind)> EditChosenFile;
    // What the fit of the growing period that the last choice made with it (a crop, a calendar, a climate)
    // tells, for the caller to show once the dialog has closed; a start it refused refused the choice.
    // The caller takes it (and resets it).
    std::optional<GrowingPeriodFit> ChoiceFit;

private:
    std::string SelectedFileName; // the chosen name (no folder); "(None)" for none
    bool GridReady = false;       // grid clicks are ignored while the grid is being filled
    bool newShowing_ = false;     // the list and the selection are set up once per showing

    void SetSelectMenuCaptions();
    void FillFileGrid();
    void ShowNoFileInfo();
    void ShowProjectKind(const std::string& fileName);
    void TakeGridRow();

    // Makes SelectedFileName the current file of the kind (ChooseFileAndFit, or the project loaded); false,
    // with the shared state untouched and a message naming the file, when a file cannot be read. Without
    // `Fit` (the "(None)" a creation starts from) the growing period is left to the creation's exit.
    bool LoadSelection(bool Fit = true);
    // How a message names a file of the kind ("Groundwater file"), in the user's language.
    static std::string FileOfKindText(const std::string& kind);
};

extern TSelectMenu* SelectMenu; // created by CreateShellDialogs()
