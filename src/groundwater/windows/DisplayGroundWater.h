/*
 * Declares a window whose controls are members and whose content is rebuilt by FormActivate. The
 * event handlers are wired in the constructor and pass through the four helper methods, which hand
 * the kind and the first day to each other in two private fields. Those fields describe the last
 * activation, not the shared state at the moment of asking.
 */
#pragma once
// The groundwater display: the current groundwater table read-only, with its file, kind, constant values
// or table of observations, and the chart. It changes nothing in the shared state.
#include "groundwater/windows/GroundWaterUnit.h"
#include "ui/Ui.h"

class TDisplayGwtForm : public ui::Form {
public:
    TDisplayGwtForm();

    // Members are constructed in the order of declaration and each control gets the address of its
    // parent, so a page, panel or box must stay declared before the controls it holds.
    ui::PageControl PageControlWT{this, "PageControlWT"};
    ui::TabSheet TabSheetDescription{&PageControlWT, "TabSheetDescription"};
    ui::TabSheet TabSheetTable{&PageControlWT, "TabSheetTable"};
    ui::TabSheet TabSheetPlot{&PageControlWT, "TabSheetPlot"};

    // " Description  " page
    ui::Label LabelFile{&TabSheetDescription, "LabelFile"};
    ui::Label LabelFileName{&TabSheetDescription, "LabelFileName"};
    ui::Image ImageFile{&TabSheetDescription, "ImageFile"};
    ui::Label LabelDescription{&TabSheetDescription, "LabelDescription"};
    ui::Label LabelDescriptionText{&TabSheetDescription, "LabelDescriptionText"};
    ui::GroupBox GroupBoxKind{&TabSheetDescription, "GroupBoxKind"};
    ui::Label LabelKindDescription{&GroupBoxKind, "LabelKindDescription"};

    // " Groundwater table " page
    TGwtKindPicture KindPicture{&TabSheetTable};
    ui::Label LabelKind{&TabSheetTable, "LabelKind"};
    // Visible for a constant table; PanelObservations takes its place for a variable one.
    ui::GroupBox GroupBoxConstant{&TabSheetTable, "GroupBoxConstant"};
    ui::Label LabelDepth{&GroupBoxConstant, "LabelDepth"};
    ui::Label LabelDepthValue{&GroupBoxConstant, "LabelDepthValue"};
    ui::Label LabelSalinity{&GroupBoxConstant, "LabelSalinity"};
    ui::Label LabelSalinityValue{&GroupBoxConstant, "LabelSalinityValue"};
    ui::Panel PanelObservations{&TabSheetTable, "PanelObservations"};
    ui::Label LabelWhen{&PanelObservations, "LabelWhen"};
    ui::Label LabelColDepth{&PanelObservations, "LabelColDepth"};
    ui::Label LabelColSalinity{&PanelObservations, "LabelColSalinity"};
    ui::StringGrid ObservationsGrid{&PanelObservations, "ObservationsGrid"};
    ui::Button Day1Button{&PanelObservations, "Day1Button"};
    // Opened by Day1Button and hidden by CloseDButton or the next activation.
    ui::GroupBox GroupBoxDay1{&PanelObservations, "GroupBoxDay1"};
    ui::Label LabelFirstDay{&GroupBoxDay1, "LabelFirstDay"};
    ui::Button CloseDButton{&GroupBoxDay1, "CloseDButton"};

    // " Plot  " page
    TGwtPlot Plot{&TabSheetPlot};

    ui::Button OKButton{this, "OKButton"};

    void FormActivate(ui::Control& sender);
    void PageControlWTChange(ui::Control& sender);
    void Day1ButtonClick(ui::Control& sender);
    void CloseDButtonClick(ui::Control& sender);

    void SetDisplayGwtCaptions();
    void ShowDisplayGwtFile();
    void InitialiseGwtDisplay();
    void ShowDisplayGwtFirstDay();

    // Until the first activation these two give the initial values below.
    int KindShown() const { return kind_; }
    int FirstDayShown() const { return firstDayNr_; }

private:
    // Day number of day 1 of the observations; 1 when the table is not variable.
    int firstDayNr_ = 1;
    int kind_ = GwtNoTable;
};

// Null until then, so code that may run earlier has to test it.
extern TDisplayGwtForm* DisplayGwtForm; // created by CreateGroundwaterForms()
