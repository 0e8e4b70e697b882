#pragma once
// The next-onsets dialog: lists the first onset day and up to ten following occurrences of an onset
// criterion and lets the user pick one. Its hidden inputs EditNr0 .. EditNr10 hold the day numbers of the
// occurrences (-9: none); Accept sets DialogAccepted. Created with the other windows; no window of the
// program opens it yet.
#include "ui/Ui.h"

#include <array>
#include <memory>

class TNextDaysMenu : public ui::Form {
public:
    static constexpr int Rows = 11;

    TNextDaysMenu();

    ui::Label LabelTypeSowing{this, "LabelTypeSowing"};
    ui::Label Label1{this, "Label1"}; // "first occurrence"
    ui::Label Label2{this, "Label2"}; // "next 10 occurrences"
    ui::Label Label3{this, "Label3"}; // "Onset day"
    ui::Label Label4{this, "Label4"}; // "<<< Selected"
    // Row i: the hidden day number, its ordinal, its date and its radio button.
    std::array<std::unique_ptr<ui::Edit>, Rows> EditNr;
    std::array<std::unique_ptr<ui::Label>, Rows> L;
    std::array<std::unique_ptr<ui::Edit>, Rows> EditNext;
    std::array<std::unique_ptr<ui::RadioButton>, Rows> Radio;
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button AcceptButton{this, "AcceptButton"};

    void FormActivate(ui::Control& sender);
    void SetNextDaysLanguage();
    void EditNext0Click(ui::Control& sender);
    void AcceptButtonClick(ui::Control& sender);
    // The row whose radio button is checked (-1: none).
    int SelectedRow() const;

private:
    void ShowNextOccurrence(int Row);
};

extern TNextDaysMenu* NextDaysMenu; // created by CreateCalendarForms()
