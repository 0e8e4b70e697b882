#pragma once
// The textural class table editor: the classes of "Soils.dir" in a grid, where the user changes, deletes
// and adds classes; Save and Exit writes the table anew, Cancel discards the changes. The routines that
// fill a class grid serve the picker TSoilLayers as well.
#include "ui/Ui.h"

// Rows 0 and 1 are headings; the classes follow from row 2, columns: name, SAT, FC, PWP, TAW, Ksat, tau.
void PrepareSoilTextureGrid(ui::StringGrid& grid);
void CountSoilTextureRows(ui::StringGrid& grid);
void FillSoilTextureGrid(ui::StringGrid& grid);
// Selects the first row whose name, cut to 25 characters and without blanks, equals the class named in
// the soil profile editor's EditSoilLayer treated the same way; row 2 when none does.
void SelectSoilTextureByName(ui::StringGrid& grid);
// The picker's choice for the horizon shown in the soil profile editor: the class of its name, or else the
// class whose SAT, FC, PWP and Ksat lie nearest the horizon's (the editor's MkSAT, MkFC, MkWP and MkRate),
// so that a horizon named in words of its own opens on its own class, not on the first row.
void SelectSoilTextureOfHorizon(ui::StringGrid& grid);

class TListMenu : public ui::Form {
public:
    enum class EditMode { Update, Delete, New };

    TListMenu();

    ui::Label LabelTitle{this, "LabelTitle"};
    ui::StringGrid SoilList{this, "SoilList"};
    ui::Panel PanelButtons{this, "PanelButtons"};
    ui::Button UpdateButton{&PanelButtons, "UpdateButton"};
    ui::Button DeleteButton{&PanelButtons, "DeleteButton"};
    ui::Button AddButton{&PanelButtons, "AddButton"};
    ui::Panel SelectedPanel{this, "SelectedPanel"};
    ui::Label LabelSoilLayer{&SelectedPanel, "LabelSoilLayer"};
    ui::Edit EditSoilLayer{&SelectedPanel, "EditSoilLayer"};
    ui::Label LabelSAT{&SelectedPanel, "LabelSAT"};
    ui::Edit EditSAT{&SelectedPanel, "EditSAT"};
    ui::Label LabelFC{&SelectedPanel, "LabelFC"};
    ui::Edit EditFC{&SelectedPanel, "EditFC"};
    ui::Label LabelWP{&SelectedPanel, "LabelWP"};
    ui::Edit EditWP{&SelectedPanel, "EditWP"};
    ui::Label LabelTAWCaption{&SelectedPanel, "LabelTAWCaption"};
    ui::Label LabelTAW{&SelectedPanel, "LabelTAW"};
    ui::Label LabelRate{&SelectedPanel, "LabelRate"};
    ui::Edit EditRate{&SelectedPanel, "EditRate"};
    ui::Label LabeltauCaption{&SelectedPanel, "LabeltauCaption"};
    ui::Label Labeltau{&SelectedPanel, "Labeltau"};
    ui::Label LabelUnits{&SelectedPanel, "LabelUnits"};
    ui::Button CancelButton{&SelectedPanel, "CancelButton"};
    ui::Button DoButton{&SelectedPanel, "DoButton"};
    ui::Button ExitButton{this, "ExitButton"};
    ui::Button SaveButton{this, "SaveButton"};

    void FormActivate(ui::Control& sender);
    void UpdateButtonClick(ui::Control& sender);
    void DeleteButtonClick(ui::Control& sender);
    void AddButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void DoButtonClick(ui::Control& sender);
    void ExitButtonClick(ui::Control& sender);
    void SaveButtonClick(ui::Control& sender);
    void SoilListMove(ui::Control& sender); // click, double click or a move of the selected row
    void EditSATExit(ui::Control& sender);
    void EditFCExit(ui::Control& sender);
    void EditWPExit(ui::Control& sender);
    void EditRateExit(ui::Control& sender);

    void SetListCaptions();
    void FillPanel(); // from the selected row, or the defaults of a new class
    void FillPanel(int row);
    void WriteSoilTextures();

    EditMode Mode = EditMode::Update;

private:
    bool newShowing_ = false;
    bool selectingByCode_ = false; // a row chosen by the window itself leaves the panel as it is
    bool OrderHolds();
    void ShowTAW();
};

extern TListMenu* ListMenu; // created by CreateSoilForms()
