/*
 * Declares a form whose pages hang on one page control: the first page carries labels, the other
 * four a memo each. The window has no public interface beyond its controls and an activation
 * handler.
 */
#pragma once
// The about box: the program's version and its maker's notices, opened from the start window.
#include "ui/Ui.h"

class TFormAbout : public ui::Form {
public:
    TFormAbout();

    // Each control is given its parent's address, and members are constructed from top to bottom.
    // A parent therefore has to stay declared above its children: the page control first, then a
    // sheet, then the labels or memo on it.
    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabSheetVersion{&PageControl1, "TabSheetVersion"};
    ui::Label LabelProduct{&TabSheetVersion, "LabelProduct"};
    ui::Label LabelPurpose{&TabSheetVersion, "LabelPurpose"};
    ui::Label LabelVersion{&TabSheetVersion, "LabelVersion"};
    ui::Label LabelDate{&TabSheetVersion, "LabelDate"};
    ui::TabSheet TabSheetDisclaimer{&PageControl1, "TabSheetDisclaimer"};
    ui::Memo MemoDisclaimer{&TabSheetDisclaimer, "MemoDisclaimer"};
    ui::TabSheet TabSheetRights{&PageControl1, "TabSheetRights"};
    ui::Memo MemoRights{&TabSheetRights, "MemoRights"};
    ui::TabSheet TabSheetDevelopment{&PageControl1, "TabSheetDevelopment"};
    ui::Memo MemoDevelopment{&TabSheetDevelopment, "MemoDevelopment"};
    ui::TabSheet TabSheetReferences{&PageControl1, "TabSheetReferences"};
    ui::Memo MemoReferences{&TabSheetReferences, "MemoReferences"};
    ui::Button OkButton{this, "OkButton"};

    void FormActivate(ui::Control& sender);

private:
    bool newShowing_ = false;
    void SetCaptions();
};

extern TFormAbout* FormAbout; // created by CreateShellDialogs()
