#pragma once
// The textural class picker of the new-soil dialog: a list of the class names of "Soils.dir"; a click, a
// double click or Enter hands the chosen class to the dialog's hidden fields (EditSoilType, EditSAT,
// EditFC, EditWP, EditRate) and closes. It has no Cancel and no close box: a class is always chosen,
// unless the table holds none.
#include "ui/Ui.h"

class TSoilTypeMenu : public ui::Form {
public:
    TSoilTypeMenu();

    ui::Label LabelSelect{this, "LabelSelect"};
    ui::StringGrid LayerString{this, "LayerString"};
    // Hidden: SAT, FC, PWP (6:1) and Ksat (9:1) of each row of LayerString.
    ui::StringGrid InfoString{this, "InfoString"};

    void FormActivate(ui::Control& sender);
    void LayerStringClick(ui::Control& sender);
    void LayerStringDblClick(ui::Control& sender);
    void LayerStringKeyDown(ui::Control& sender, int& key);

    void SetSoilTypeMenuCaptions();
    void CountSoilTextureRows();
    void ReadSoilTextures();

    // Whether the picker holds classes to choose from; without them (a table that is empty or could not
    // be read) its close box lets the user out.
    bool HasClasses() const { return hasClasses_; }

private:
    bool hasClasses_ = false;
    void TakeSelectedRow();
};

extern TSoilTypeMenu* SoilTypeMenu; // created by CreateSoilForms()
