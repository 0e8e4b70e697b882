#pragma once
// The simple file selection dialog: lists the files of one kind with their descriptions and hands the
// chosen name back. It loads nothing; the caller reads the choice and loads the file itself.
//
// Every caller opens it through OpenSelectSimple with what it offers (SimpleFileChoice). When it returns
// true, SelectedName() is the choice ("(None)" for none, whatever the language the box shows it in), and
// LabelFleFull and LabelDescription its full path and description.
#include "ui/Ui.h"

#include <string>
#include <utility>

class TSelectSimpleMenu : public ui::Form {
public:
    TSelectSimpleMenu();

    ui::Label LabelSelect1{this, "LabelSelect1"};
    ui::FileListBox FileListBox1{this, "FileListBox1"}; // hidden: the folder's files of the kind
    ui::StringGrid StringGrid1{this, "StringGrid1"};
    ui::Label LabelDo{this, "LabelDo"};
    ui::Label LabelFile{this, "LabelFile"};
    ui::Edit SelectedFile{this, "SelectedFile"};
    ui::Shape NoFileInfoShape{this, "NoFileInfoShape"};
    ui::Label NoFileInfoLabel{this, "NoFileInfoLabel"};
    ui::Button UndoClimateButton{this, "UndoClimateButton"};
    ui::Shape Shape1Undo{this, "Shape1Undo"};
    ui::Shape Shape2Undo{this, "Shape2Undo"};
    ui::Label NoClimateText{this, "NoClimateText"};
    ui::Button OkButton{this, "OkButton"};
    ui::Button CancelButton{this, "CancelButton"};
    // Hidden: the kind, and the full path and description of the chosen file.
    ui::Edit FileExtEdit{this, "FileExtEdit"};
    ui::Label LabelFleFull{this, "LabelFleFull"};
    ui::Label LabelDescription{this, "LabelDescription"};

    void FormActivate(ui::Control& sender);
    void StringGrid1Click(ui::Control& sender);
    void StringGrid1DblClick(ui::Control& sender);
    void OkButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void UndoClimateButtonClick(ui::Control& sender);
    const std::string& SelectedName() const { return selectedName_; }

private:
    bool newShowing_ = false;
    std::string selectedName_; // the chosen name; SelectedFile shows it in the window's language
    bool listFilled_ = false;  // clicks on the list are ignored while it is being filled
    void SetCaptions();
    void FillList();
    void ShowNoFileInfo();
    void TakeRow(int row);
};

extern TSelectSimpleMenu* SelectSimpleMenu; // created by CreateDialogs()

// What a caller offers the user to choose from.
struct SimpleFileChoice {
    SimpleFileChoice(std::string caption, std::string okCaption, std::string kind, std::string name,
                     std::string full, std::string description)
        : Caption(std::move(caption)), OkCaption(std::move(okCaption)), Kind(std::move(kind)),
          Name(std::move(name)), Full(std::move(full)), Description(std::move(description)) {}

    std::string Caption;   // the window's title, in the current language
    std::string OkCaption; // what OK leads back to
    std::string Kind;      // CLI CAL CRO IRR MAN SOL GWT SW0 OFF OBS PLU ETo TMP CO2
    std::string Name;      // the file in use: "(None)" for none
    std::string Full;
    std::string Description;
    // What working without a file of the kind means; empty when the kind offers no such choice.
    std::string NoFileText;
    // Whether the file in use can be given up for none (shown only with NoFileText).
    bool UndoOffered = false;
};

// Shows the selection modally for `choice`. True when the user took a file (or none); DialogAccepted is
// left false either way, so that no later window mistakes this answer for its own.
bool OpenSelectSimple(const SimpleFileChoice& choice);

// ---- Shared with the file selection dialog of the shell ----

// Lists the files of FileList, read afresh, in the two columns of Grid: the name and, as its description,
// the first line of the file in Folder. The row of CurrentName becomes current (whatever its letter
// case; a name not listed leaves the last row). With no files the grid is disabled and LabelDo hidden.
// Returns the number of files listed.
int ListFilesWithDescriptions(ui::FileListBox& FileList, ui::StringGrid& Grid, ui::Label& LabelDo,
                              const std::string& Folder, const std::string& CurrentName);
