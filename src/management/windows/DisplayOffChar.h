/*
 * Declares one window whose controls are all plain members, each built in place with its parent's
 * address and its own name. The parent argument forms the tree: the form holds the main page
 * control and the button, the page control holds three sheets, and the irrigation sheet holds a
 * second page control with sheets of its own. C++ constructs members in the order they are
 * declared, so a parent has to stand above its children here, and destruction runs the other way
 * round. The values shown are written by the activation handler, not by the initialisers.
 */
#pragma once
// The read-only display of the current off-season conditions: the three pages of the off-season editor,
// filled from the shared state at every activation, with labels and grey tables in place of the editor's
// fields. It changes nothing and opens no file.
#include "ui/Ui.h"

class TDisplayOffForm : public ui::Form {
public:
    // The body runs after every control below has been constructed, so it can reach any of them.
    TDisplayOffForm();

    // Must stay above the three sheets, which take its address while they are being constructed.
    ui::PageControl PageControlOff{this, "PageControlOff"};
    ui::TabSheet TabSheetDescription{&PageControlOff, "TabSheetDescription"};
    ui::TabSheet TabSheetMulches{&PageControlOff, "TabSheetMulches"};
    ui::TabSheet TabSheetIrrigation{&PageControlOff, "TabSheetIrrigation"};

    // ---- Description page ----
    ui::Label LabelFile{&TabSheetDescription, "LabelFile"};
    ui::Edit EditFile{&TabSheetDescription, "EditFile"};
    ui::Image ImageOpenFile{&TabSheetDescription, "ImageOpenFile"};
    ui::Label LabelDescription{&TabSheetDescription, "LabelDescription"};
    ui::Edit DescriptionEdit{&TabSheetDescription, "DescriptionEdit"};

    // ---- Mulches page ----
    ui::GroupBox GroupBefore{&TabSheetMulches, "GroupBefore"};
    // The before and after groups carry the same five labels, so a change to one group normally
    // needs its twin in the other.
    ui::Label LabelCoverBefore{&GroupBefore, "LabelCoverBefore"};
    ui::Label LabelCoverBeforeValue{&GroupBefore, "LabelCoverBeforeValue"};
    ui::Label LabelCoverBeforePercent{&GroupBefore, "LabelCoverBeforePercent"};
    ui::Label LabelReductionBefore{&GroupBefore, "LabelReductionBefore"};
    ui::Label LabelReductionBeforeValue{&GroupBefore, "LabelReductionBeforeValue"};
    ui::Label LabelCropFirstDay{&TabSheetMulches, "LabelCropFirstDay"};
    ui::Shape ShapeGrowingCycle{&TabSheetMulches, "ShapeGrowingCycle"};
    ui::Label LabelGrowingCycle{&TabSheetMulches, "LabelGrowingCycle"};
    ui::Label LabelCropLastDay{&TabSheetMulches, "LabelCropLastDay"};
    ui::GroupBox GroupAfter{&TabSheetMulches, "GroupAfter"};
    ui::Label LabelCoverAfter{&GroupAfter, "LabelCoverAfter"};
    ui::Label LabelCoverAfterValue{&GroupAfter, "LabelCoverAfterValue"};
    ui::Label LabelCoverAfterPercent{&GroupAfter, "LabelCoverAfterPercent"};
    ui::Label LabelReductionAfter{&GroupAfter, "LabelReductionAfter"};
    ui::Label LabelReductionAfterValue{&GroupAfter, "LabelReductionAfterValue"};
    // This group hangs on the sheet itself, beside the before and after groups, so there is one
    // mulch type and one effect value for both periods.
    ui::GroupBox GroupTypeMulch{&TabSheetMulches, "GroupTypeMulch"};
    ui::Label LabelTypeMulch{&GroupTypeMulch, "LabelTypeMulch"};
    ui::Label LabelEvapReduction{&GroupTypeMulch, "LabelEvapReduction"};
    ui::Label LabelEffectValue{&GroupTypeMulch, "LabelEffectValue"};

    // ---- Irrigation page ----
    ui::PageControl PageControlEvents{&TabSheetIrrigation, "PageControlEvents"};
    // These sheets belong to the inner page control, so switching between them leaves the outer
    // page where it is.
    ui::TabSheet TabSheetBefore{&PageControlEvents, "TabSheetBefore"};
    ui::TabSheet TabSheetAfter{&PageControlEvents, "TabSheetAfter"};

    ui::StringGrid BeforeGrid{&TabSheetBefore, "BeforeGrid"};
    ui::GroupBox GroupECwPre{&TabSheetBefore, "GroupECwPre"};
    ui::Label LabelECwPre{&GroupECwPre, "LabelECwPre"};
    ui::Label LabelECwPreValue{&GroupECwPre, "LabelECwPreValue"};
    ui::Label LabelDsmPre{&GroupECwPre, "LabelDsmPre"};
    ui::Label LabelClassPre{&GroupECwPre, "LabelClassPre"};
    ui::Label LabelClassPreValue{&GroupECwPre, "LabelClassPreValue"};
    ui::Label LabelFromBefore{&TabSheetBefore, "LabelFromBefore"};
    ui::Edit EditFromBefore{&TabSheetBefore, "EditFromBefore"};
    ui::Shape ShapeCycleBefore{&TabSheetBefore, "ShapeCycleBefore"};
    ui::Label LabelToBefore{&TabSheetBefore, "LabelToBefore"};
    ui::Edit EditToBefore{&TabSheetBefore, "EditToBefore"};
    ui::Label LabelDay1Before{&TabSheetBefore, "LabelDay1Before"};
    ui::Label LabelDayNBefore{&TabSheetBefore, "LabelDayNBefore"};

    // The controls of this sheet mirror those of the sheet before it one for one; only the parent
    // and the suffix of the names differ.
    ui::StringGrid AfterGrid{&TabSheetAfter, "AfterGrid"};
    ui::GroupBox GroupECwPost{&TabSheetAfter, "GroupECwPost"};
    ui::Label LabelECwPost{&GroupECwPost, "LabelECwPost"};
    ui::Label LabelECwPostValue{&GroupECwPost, "LabelECwPostValue"};
    ui::Label LabelDsmPost{&GroupECwPost, "LabelDsmPost"};
    ui::Label LabelClassPost{&GroupECwPost, "LabelClassPost"};
    ui::Label LabelClassPostValue{&GroupECwPost, "LabelClassPostValue"};
    ui::Label LabelFromAfter{&TabSheetAfter, "LabelFromAfter"};
    ui::Edit EditFromAfter{&TabSheetAfter, "EditFromAfter"};
    ui::Shape ShapeCycleAfter{&TabSheetAfter, "ShapeCycleAfter"};
    ui::Label LabelToAfter{&TabSheetAfter, "LabelToAfter"};
    ui::Edit EditToAfter{&TabSheetAfter, "EditToAfter"};
    ui::Label LabelDay1After{&TabSheetAfter, "LabelDay1After"};
    ui::Label LabelDayNAfter{&TabSheetAfter, "LabelDayNAfter"};

    // Parented to the irrigation sheet and not to an inner one, so the wetted fraction stays in
    // place whichever of the two event sheets is open.
    ui::GroupBox GroupWetted{&TabSheetIrrigation, "GroupWetted"};
    ui::Label LabelWetted{&GroupWetted, "LabelWetted"};
    ui::Label LabelWettedValue{&GroupWetted, "LabelWettedValue"};
    ui::Label LabelWettedPercent{&GroupWetted, "LabelWettedPercent"};
    ui::Gauge GaugeWet{&GroupWetted, "GaugeWet"};

    // A child of the form, outside the page control, so it does not go away when the page changes.
    ui::Button OKButton{this, "OKButton"};

    // Runs again and again on the same controls, so whatever an earlier activation left in a label
    // or grid cell has to be overwritten or cleared.
    void FormActivate(ui::Control& sender);
    void SetDisplayOffCaptions();
};

// Only declared here; do not use the pointer before the creating call has run.
extern TDisplayOffForm* DisplayOffForm; // created by CreateManagementForms()
