#pragma once
// The confirm dialog: one yes/no or yes/no/cancel question, shared by every editor ("Save changes" /
// "to Crop File ?") and by the main window ("Exit Selvanor ?").
//
// Callers ask through AskConfirm(), which sets the two hidden question lines and the Cancel button,
// shows the dialog and reads the hidden check boxes: CheckBoxCancel checked means cancelled (Cancel,
// Escape or the close box); otherwise CheckBoxYes tells yes from no.
#include "ui/Ui.h"

#include <functional>
#include <string>

class TConfirmForm : public ui::Form {
public:
    TConfirmForm();

    // Hidden: the caller's two lines of the question.
    ui::Label LabelQuestion{this, "LabelQuestion"};
    ui::Label LabelFileType{this, "LabelFileType"};
    // The visible, centred lines; the hidden spacer's left edge and width give the left edge of the text
    // column and the right margin.
    ui::Label StaticTextLine1{this, "StaticTextLine1"};
    ui::Label StaticTextLine2{this, "StaticTextLine2"};
    ui::Label StaticTextExtra{this, "StaticTextExtra"};
    ui::Button BitBtnYes{this, "BitBtnYes"};
    ui::Button BitBtnNo{this, "BitBtnNo"};
    ui::Button BitBtnCancel{this, "BitBtnCancel"};
    // Hidden: the answer read back by the caller.
    ui::CheckBox CheckBoxYes{this, "CheckBoxYes"};
    ui::CheckBox CheckBoxCancel{this, "CheckBoxCancel"};

    void FormActivate(ui::Control& sender);
    void BitBtnYesClick(ui::Control& sender);
    void BitBtnNoClick(ui::Control& sender);
    void BitBtnCancelClick(ui::Control& sender);

private:
    bool newShowing_ = false;
    void SetCaptions();
    void ArrangeQuestion();
};

extern TConfirmForm* ConfirmForm; // created by CreateDialogs()

enum class ConfirmAnswer { Yes, No, Cancel };

// Asks Question (first line) and FileType (second line; either may be empty) with Yes and No, and Cancel
// too when WithCancel. Without Cancel the question can still be cancelled by Escape or the close box.
ConfirmAnswer AskConfirm(const std::string& Question, const std::string& FileType, bool WithCancel);

// What an editor's "Save changes" question names: the file (or the part of a file) its edits go to.
enum class SaveTarget {
    Soil,
    Crop,
    InitialConditions,
    Irrigation,
    OffSeason,
    Management,
    Groundwater,
    Calendar,
    GrowingPeriod,
    PeriodsOfRuns,
    Climate,
    TemperatureRecord,
    SeriesRecord,
    Observations,
    Project,
};

// The editors' one question on leaving with unsaved edits: "Save changes" (for the periods of a project's
// runs "Save changes to") over the line that names `Target`, with Yes and No, and Cancel when WithCancel
// (Cancel, Escape and the close box cancel).
ConfirmAnswer AskSaveChanges(SaveTarget Target, bool WithCancel = true);

// The question before an editor writes its edits over the file FullName that it opened on, when the file
// changed on disk since it was read (a hand edit): "<name> was changed on disk" / "Write your changes over
// it ?" with Yes and No. Yes, without a question, when the file did not change. Any other answer leaves
// the hand edit on disk: what the state then takes of it is the caller's (MayWriteOverFile).
ConfirmAnswer AskWriteOverChangedFile(const std::string& FullName);
