#pragma once
// The dialog that creates a new soil profile file from a name, a description and up to five horizons, each
// a thickness and a textural class chosen in the picker TSoilTypeMenu. It derives the other horizon
// values, writes the ".SOL" file, makes it the current soil and opens the soil profile editor on it.
#include "ui/Ui.h"

#include <array>

class TCreateSoilMenu : public ui::Form {
public:
    TCreateSoilMenu();

    ui::Label LabelFile{this, "LabelFile"};
    ui::Edit EditFileName{this, "EditFileName"};
    ui::Label LabelDot{this, "LabelDot"};
    ui::Edit EditExtension{this, "EditExtension"};
    ui::Label LabelDescription{this, "LabelDescription"};
    ui::Edit EditDescription{this, "EditDescription"};
    ui::Label LabelNumber{this, "LabelNumber"};
    ui::ComboBox NumberBox{this, "NumberBox"};
    ui::Label LabelClass{this, "LabelClass"};
    ui::Label LabelThickness{this, "LabelThickness"};
    ui::Label LabelMeter{this, "LabelMeter"};
    ui::Label LabelNr1{this, "LabelNr1"};
    ui::Label LabelNr2{this, "LabelNr2"};
    ui::Label LabelNr3{this, "LabelNr3"};
    ui::Label LabelNr4{this, "LabelNr4"};
    ui::Label LabelNr5{this, "LabelNr5"};
    ui::Button Layer1Button{this, "Layer1Button"};
    ui::Button Layer2Button{this, "Layer2Button"};
    ui::Button Layer3Button{this, "Layer3Button"};
    ui::Button Layer4Button{this, "Layer4Button"};
    ui::Button Layer5Button{this, "Layer5Button"};
    ui::Edit EditThickness1{this, "EditThickness1"};
    ui::Edit EditThickness2{this, "EditThickness2"};
    ui::Edit EditThickness3{this, "EditThickness3"};
    ui::Edit EditThickness4{this, "EditThickness4"};
    ui::Edit EditThickness5{this, "EditThickness5"};
    ui::Button CreateButton{this, "CreateButton"};
    ui::Button CancelButton{this, "CancelButton"};
    // Hidden: what the picker hands back (class name, SAT, FC, PWP, Ksat as text).
    ui::Edit EditSoilType{this, "EditSoilType"};
    ui::Edit EditSAT{this, "EditSAT"};
    ui::Edit EditFC{this, "EditFC"};
    ui::Edit EditWP{this, "EditWP"};
    ui::Edit EditRate{this, "EditRate"};

    void FormActivate(ui::Control& sender);
    void NumberBoxChange(ui::Control& sender);
    void LayerButtonClick(ui::Control& sender); // Layer1ButtonClick .. Layer5ButtonClick
    void EditThicknessClick(ui::Control& sender);
    void EditThicknessExit(ui::Control& sender);
    void EditThicknessKeyDown(ui::Control& sender, int& key);
    void EditFileNameClick(ui::Control& sender);
    void EditDescriptionClick(ui::Control& sender);
    void CreateButtonClick(ui::Control& sender); // creates the file (CreateSoilProfileFile)
    void CancelButtonClick(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);

    void SetCreateSoilCaptions();
    void ShowCreateHorizonRows();
    static void ShowThickness(ui::Edit& field, double value);
    static void CheckCreateThickness(ui::Edit& field);

    // Horizon i (1..5): its class button and thickness field.
    ui::Button& LayerButton(int i);
    ui::Edit& EditThickness(int i);

    // The horizons being composed; element [i - 1] belongs to horizon i.
    std::array<double, 5> NewThickness{}, NewSAT{}, NewFC{}, NewWP{}, NewTau{}, NewKsat{};
    int NewNrHorizons = 1;
    bool CreateCancelled = true; // the showing ended without a new soil

private:
    bool newShowing_ = false;
    void StoreNewProfile();
    int HorizonOf(const ui::Control& sender) const;
};

extern TCreateSoilMenu* CreateSoilMenu; // created by CreateSoilForms()
