/*
 * Offers a list of onset days from which the user picks one row. Whoever opens the window puts a
 * day number in the hidden EditNr edits, and activation uses those to decide which later rows can
 * be chosen. Clicks on a row's text or ordinal move the radio selection, and SelectedRow gives the
 * chosen index afterwards.
 */
#include "calendar/windows/NextOnsets.h"

#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <string>

TNextDaysMenu* NextDaysMenu = nullptr;

TNextDaysMenu::TNextDaysMenu() : ui::Form("NextDaysMenu") {
    SetBounds(0, 0, 420, 420);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    LabelTypeSowing.SetBounds(16, 10, 0, 0);
    Label3.SetBounds(150, 34, 0, 0);
    Label1.SetBounds(266, 58, 0, 0);
    Label2.SetBounds(266, 92, 0, 0);
    Label4.SetBounds(266, 340, 0, 0);
    for (int i = 0; i < Rows; ++i) {
        const std::string n = std::to_string(i);
        // Row 0 sits at 56, row 1 at 56 + 26 + 8 = 90, level with Label2, and row 10 at 324.
        const int top = 56 + i * 26 + (i > 0 ? 8 : 0); // the first occurrence stands apart
        EditNr[i] = std::make_unique<ui::Edit>(this, "EditNr" + n);
        EditNr[i]->Visible = false;
        // -9 lies below the limit tested in ShowNextOccurrence, so a row left unfilled is
        // disabled.
        EditNr[i]->SetText("-9");
        L[i] = std::make_unique<ui::Label>(this, "L" + n);
        L[i]->SetBounds(16, top + 4, 0, 0);
        EditNext[i] = std::make_unique<ui::Edit>(this, "EditNext" + n);
        EditNext[i]->SetBounds(70, top, 164, 21);
        EditNext[i]->ReadOnly = true;
        Radio[i] = std::make_unique<ui::RadioButton>(this, "Radio" + n);
        Radio[i]->SetBounds(240, top + 2, 20, 18);
        EditNext[i]->OnClick = [this](ui::Control& s) { EditNext0Click(s); };
        L[i]->OnClick = [this](ui::Control& s) { EditNext0Click(s); };
    }
    CancelButton.SetBounds(150, 370, 110, 30);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;
    AcceptButton.SetBounds(280, 370, 110, 30);
    AcceptButton.Default = true;
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    AcceptButton.OnClick = [this](ui::Control& s) { AcceptButtonClick(s); };
}

void TNextDaysMenu::SetNextDaysLanguage() {
    const bool fr = Language == 1;
    SetCaption(fr ? "  Début: les occurrences suivantes" : "  Onset: next occurrences");
    Label1.SetCaption(fr ? "première occurrence" : "first occurrence");
    Label2.SetCaption(fr ? "10 occurrences suivantes" : "next 10 occurrences");
    Label3.SetCaption(fr ? "Jour de début" : "Onset day");
    Label4.SetCaption(fr ? "<<< Sélectionnée" : "<<< Selected");
    static const char* const OrdinalEN[] = {"1st", "2nd", "3rd", "4th",  "5th", "6th",
                                            "7th", "8th", "9th", "10th", "11th"};
    // OrdinalEN holds 11 texts and is indexed by row, so Rows may not exceed 11 without extending
    // it.
    for (int i = 0; i < Rows; ++i)
        L[i]->SetCaption(fr ? (i == 0 ? std::string("1er") : std::to_string(i + 1) + "ème") : OrdinalEN[i]);
    CancelButton.SetCaption(fr ? "Annuler" : "Cancel");
    AcceptButton.SetCaption(fr ? "Accepter" : "Accept");
}

// Runs at each activation, so a changed Language takes effect and the selection returns to the
// first row. Row 0 is not tested for an occurrence.
void TNextDaysMenu::FormActivate(ui::Control&) {
    SetNextDaysLanguage();
    Radio[0]->SetChecked(true);
    for (int i = 1; i < Rows; ++i)
        ShowNextOccurrence(i);
}

void TNextDaysMenu::ShowNextOccurrence(int Row) {
    // A day number that is missing or not a number counts as no occurrence.
    const std::optional<int> day = rt::ParseInt(rt::Trim(EditNr[Row]->Text()));
    // -7 is the lowest day number accepted; -8 and -9 both disable the row.
    const bool present = day && *day > -8;
    EditNext[Row]->Enabled = present;
    L[Row]->Enabled = present;
    Radio[Row]->Enabled = present;
}

void TNextDaysMenu::EditNext0Click(ui::Control& sender) {
    for (int i = 0; i < Rows; ++i)
        if (&sender == EditNext[i].get() || &sender == L[i].get()) {
            // A click on a row without an occurrence leaves the selection as it was.
            if (Radio[i]->Enabled) Radio[i]->SetChecked(true);
            return;
        }
}

void TNextDaysMenu::AcceptButtonClick(ui::Control&) {
    // Set only here; CancelButton closes through its own ModalResult and does not touch this flag.
    DialogAccepted = true;
    ModalResult = ui::mrOk;
}

int TNextDaysMenu::SelectedRow() const {
    for (int i = 0; i < Rows; ++i)
        if (Radio[i]->Checked()) return i;
    // No row is checked, so callers must test for -1 before using the result as an index.
    return -1;
}
