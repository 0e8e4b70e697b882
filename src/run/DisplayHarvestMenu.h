#pragma once
// The list of harvests of the current run: the cuttings of a forage crop read back from SIMUL
// "Harvest.OUT", eleven at a time, with the dry biomass, dry yield or fresh yield of each cutting.
//
// Every caller opens it through OpenHarvestMenu with the run and its number of cuttings so far. Nothing is
// read back. The file is only read.
#include "ui/Ui.h"

#include <string>

class THarvestMenu : public ui::Form {
public:
    THarvestMenu();

    // Hidden inputs written by OpenHarvestMenu.
    ui::Edit EditNrRun{this, "EditNrRun"};
    ui::Edit EditNrEvents{this, "EditNrEvents"};

    ui::Label InfoLabel{this, "InfoLabel"};
    ui::Panel PanelView{this, "PanelView"};
    ui::RadioButton RadioBdry{&PanelView, "RadioBdry"};
    ui::RadioButton RadioYdry{&PanelView, "RadioYdry"};
    ui::RadioButton RadioYfresh{&PanelView, "RadioYfresh"};
    ui::StringGrid StringGridCuts{this, "StringGridCuts"};
    // Shown only when the cuttings do not fit in the grid.
    ui::Panel PanelScroll{this, "PanelScroll"};
    ui::Label LabelHE1{&PanelScroll, "LabelHE1"};
    ui::Label LabelHE2{&PanelScroll, "LabelHE2"};
    ui::SpinButton SpinButtonScroll{&PanelScroll, "SpinButtonScroll"};
    ui::Label LabelHE3{&PanelScroll, "LabelHE3"};
    ui::Label LabelHE4{&PanelScroll, "LabelHE4"};
    ui::Button CloseButton{this, "CloseButton"};

    // The state of the list between its events.
    int HarvestRunNr = 1;
    int HarvestCount = 0;
    int HarvestFirstShown = 1; // the cutting of the first data row

    void FormActivate(ui::Control& sender);
    void RadioBdryClick(ui::Control& sender);
    void RadioYdryClick(ui::Control& sender);
    void RadioYfreshClick(ui::Control& sender);
    void SpinButtonScrollDownClick(ui::Control& sender);
    void SpinButtonScrollUpClick(ui::Control& sender);
    void CloseButtonClick(ui::Control& sender);

    void SetHarvestCaptions();
    void SetHarvestGridHeaders();
    // Fills the data rows with the cuttings First .. Last of run HarvestRunNr, at most one per row. A file
    // that lacks the run or a cutting raises rt::InOutError naming "Harvest.OUT" and the line.
    void FillHarvestGrid(int First, int Last);

private:
    // The activation checks the first view itself and fills the grid once after it.
    bool activating_ = false;
    void ShowView(const char* en, const char* fr);
};

extern THarvestMenu* HarvestMenu; // created by CreateEngineForms()

// Shows the list modally on the first nrCuttings cuttings of run runNr (1 outside a project of several
// runs).
void OpenHarvestMenu(int runNr, int nrCuttings);
