#pragma once
// The curve-number adjustment window: tables of the increase or reduction (%) of the curve number by
// crop type, hydrologic condition, treatment and hydrologic soil group, from which the user picks the
// change that the field management applies to the soil's curve number.
//
// Every caller opens it through OpenCNadjustment, which hands over the current change in the hidden
// LabelTransfer and the top horizon's soil group letter in LabelHydroSG2, and reads LabelTransfer back when
// the user accepts.
// Only the column of the top horizon's soil group can be picked from, through the two one-column grids
// that lie over it (StringGridGeSG over the general table, StringGridDetailsSG over the details).
#include "ui/Ui.h"

#include <optional>
#include <string>

class TCNadjustmentForm : public ui::Form {
public:
    TCNadjustmentForm();

    ui::Label LabelTransfer{this, "LabelTransfer"}; // hidden: the change handed over
    ui::Label LabelCropType{this, "LabelCropType"};
    ui::ComboBox ComboBoxCoverType{this, "ComboBoxCoverType"};
    ui::Label LabelConditions{this, "LabelConditions"};
    ui::Label LabelGroup{this, "LabelGroup"};
    ui::Label LabelHydroSG2{this, "LabelHydroSG2"};
    ui::Label LabelHSG{this, "LabelHSG"};
    ui::Label LabelHydro1{this, "LabelHydro1"};
    ui::Label LabelHydro2{this, "LabelHydro2"};
    ui::Panel PanelA{this, "PanelA"};
    ui::Panel PanelB{this, "PanelB"};
    ui::Panel PanelC{this, "PanelC"};
    ui::Panel PanelD{this, "PanelD"};
    ui::Label LabelIncrease{this, "LabelIncrease"};
    ui::Label LabelPercent{this, "LabelPercent"};
    ui::Label LabelGeneral{this, "LabelGeneral"};
    ui::StringGrid StringGridGeneral{this, "StringGridGeneral"};
    ui::Shape ShapeDetails{this, "ShapeDetails"}; // the frame of the details group
    ui::Label LabelDetailsFor{this, "LabelDetailsFor"};
    ui::Button OpenDetailButton{this, "OpenDetailButton"};
    // The highlight of the soil group's column, behind the grids that take the clicks.
    ui::Panel PanelHydroGroup{this, "PanelHydroGroup"};
    ui::Panel PanelDetails{this, "PanelDetails"};
    ui::Panel PanelDA{&PanelDetails, "PanelDA"};
    ui::Panel PanelDB{&PanelDetails, "PanelDB"};
    ui::Panel PanelDC{&PanelDetails, "PanelDC"};
    ui::Panel PanelDD{&PanelDetails, "PanelDD"};
    ui::Label LabelDetHydro1{&PanelDetails, "LabelDetHydro1"};
    ui::Label LabelDetHydro2{&PanelDetails, "LabelDetHydro2"};
    ui::Label LabelDetHSG{&PanelDetails, "LabelDetHSG"};
    ui::StringGrid StringGridDetails{&PanelDetails, "StringGridDetails"};
    // The hint on the heading of the soil group's column: a label written straight on the table would lie
    // beneath it.
    ui::Panel PanelClickDet{&PanelDetails, "PanelClickDet"};
    ui::Label LabelClickDet1{&PanelClickDet, "LabelClickDet1"};
    ui::Label LabelClickDet2{&PanelClickDet, "LabelClickDet2"};
    ui::StringGrid StringGridDetailsSG{&PanelDetails, "StringGridDetailsSG"};
    ui::Button CloseDetailButton{&PanelDetails, "CloseDetailButton"};
    ui::Label LabelClickGe{&PanelHydroGroup, "LabelClickGe"}; // on the highlight, above the cells to click
    ui::StringGrid StringGridGeSG{this, "StringGridGeSG"};
    ui::GroupBox GroupBoxSelected{this, "GroupBoxSelected"};
    ui::Label LabelBy{&GroupBoxSelected, "LabelBy"};
    ui::Label LPro{&GroupBoxSelected, "LPro"};
    ui::Label LabelPct{&GroupBoxSelected, "LabelPct"};
    ui::Label LabelUpDown{&GroupBoxSelected, "LabelUpDown"};
    ui::Image ImageUp{&GroupBoxSelected, "ImageUp"};
    ui::Image ImageDown{&GroupBoxSelected, "ImageDown"};
    ui::Label LabelNotAffected{&GroupBoxSelected, "LabelNotAffected"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button AcceptButton{this, "AcceptButton"};

    void FormActivate(ui::Control& sender);
    void ComboBoxCoverTypeChange(ui::Control& sender);
    void OpenDetailButtonClick(ui::Control& sender);
    void CloseDetailButtonClick(ui::Control& sender);
    void StringGridGeSGClick(ui::Control& sender);
    void StringGridDetailsSGClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void AcceptButtonClick(ui::Control& sender);

    // The change picked so far (%).
    int SelectedChange() const { return cnChange_; }
    // The top horizon's hydrologic soil group, 1..4 (A..D).
    int SoilGroup() const { return soilGroup_; }

private:
    int cnChange_ = 0;
    int soilGroup_ = 1;
    bool newShowing_ = false;
    void SetCaptions();
    void FillCNadjustmentTable(int cropType);
    void ShowSelectedChange();
    void PickCell(const ui::StringGrid& grid);
    void PlaceSelectionGrids();
    void GiveHighlightGeneralHeight();
};

extern TCNadjustmentForm* CNadjustmentForm; // created by CreateManagementForms()

// Shows the window modally on the change (%) that the field management applies to the curve number, over
// the hydrologic soil group of the top horizon. The change the user accepts; nothing when cancelled.
// DialogAccepted is left as it was.
std::optional<int> OpenCNadjustment(int change);
