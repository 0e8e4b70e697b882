#pragma once
// The soil compartments window: the number and thickness of the compartments that the simulation divides
// the current soil profile into, fitted to the profile's depth, and whether a new simulation starts from
// the specified initial conditions (RESET) or keeps the soil water and salinity of the previous run
// (KEEP). It changes the shared state on OK only and writes no file.
#include "ui/Ui.h"

#include <array>
#include <memory>

// One row of the compartment table, named with its number ("EditNr3", "SL3", "SD3").
struct TCompartmentRow {
    TCompartmentRow(ui::Control& parent, int i);
    ui::Label Nr;
    ui::Edit EditNr;
    ui::Label SL;
    ui::Label SD;
};

class TCompartmentsMenu : public ui::Form {
public:
    TCompartmentsMenu();

    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabSheetStart{&PageControl1, "TabSheetStart"};
    ui::TabSheet TabSheetCompartments{&PageControl1, "TabSheetCompartments"};
    ui::Button OKButton{this, "OKButton"};
    ui::Button CancelButton{this, "CancelButton"};

    ui::PageControl PageControlStart{&TabSheetStart, "PageControlStart"};
    ui::TabSheet TabSheetNewSimulation{&PageControlStart, "TabSheetNewSimulation"};
    ui::Label LabelWhen{&TabSheetNewSimulation, "LabelWhen"};
    ui::GroupBox GroupBoxInitial{&TabSheetNewSimulation, "GroupBoxInitial"};
    ui::RadioButton KeepWC{&GroupBoxInitial, "KeepWC"};
    ui::Label LabelKeep{&GroupBoxInitial, "LabelKeep"};
    ui::RadioButton ResetWC{&GroupBoxInitial, "ResetWC"};
    ui::Label LabelReset{&GroupBoxInitial, "LabelReset"};
    ui::GroupBox GroupBoxIniCond{&TabSheetNewSimulation, "GroupBoxIniCond"};
    ui::Label LabelIniCond1{&GroupBoxIniCond, "LabelIniCond1"};
    ui::Label LabelIniCond2{&GroupBoxIniCond, "LabelIniCond2"};
    ui::Label LabelIniCond3{&GroupBoxIniCond, "LabelIniCond3"};
    // Successive growing cycles within the simulation period, linked (KEEP) or reset (RESET).
    ui::Image ImageCycles{&TabSheetNewSimulation, "ImageCycles"};
    ui::Button ButtonDefStart{&TabSheetNewSimulation, "ButtonDefStart"};
    // KEEP chosen after a run keeps nothing of that run: the window says from when it keeps.
    ui::Label LabelKeepFrom{&TabSheetNewSimulation, "LabelKeepFrom"};

    ui::GroupBox GroupBoxProfile{&TabSheetCompartments, "GroupBoxProfile"};
    ui::Label ProfileLabel{&GroupBoxProfile, "ProfileLabel"};
    ui::Label LabelNumberOf{&TabSheetCompartments, "LabelNumberOf"};
    ui::Label LabelCompartments{&TabSheetCompartments, "LabelCompartments"};
    ui::ComboBox CompartmentBox{&TabSheetCompartments, "CompartmentBox"};
    ui::Button SetCommonButton{&TabSheetCompartments, "SetCommonButton"};
    ui::Edit EditCT{&TabSheetCompartments, "EditCT"};
    ui::Label LabelMeterCT{&TabSheetCompartments, "LabelMeterCT"};
    ui::Label HeadThickness{&TabSheetCompartments, "HeadThickness"};
    ui::Label HeadMeter{&TabSheetCompartments, "HeadMeter"};
    ui::Label HeadHorizon{&TabSheetCompartments, "HeadHorizon"};
    ui::Label HeadDepth{&TabSheetCompartments, "HeadDepth"};
    ui::Panel PanelRows{&TabSheetCompartments, "PanelRows"};
    std::array<std::unique_ptr<TCompartmentRow>, 12> Rows;
    TCompartmentRow& Row(int i) { return *Rows[i - 1]; }

    void FormActivate(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void EditNrClick(ui::Control& sender);
    void EditNrExit(ui::Control& sender);
    void EditNrKeyDown(ui::Control& sender, int& key);
    void EditCTExit(ui::Control& sender);
    void EditCTKeyDown(ui::Control& sender, int& key);
    void SetCommonButtonClick(ui::Control& sender);
    void CompartmentBoxChange(ui::Control& sender);
    void KeepWCClick(ui::Control& sender);
    void ResetWCClick(ui::Control& sender);
    void ButtonDefStartClick(ui::Control& sender);

    void SetCompartmentsCaptions();
    void FillCompartmentsMenu();
    void ShowCompartments();
    void CheckCompartmentThickness(ui::Edit& edit, double& thickness);
    void DrawCycles(bool reset);

    // The working copy (element [i - 1] is compartment i).
    int CompartmentCount = 1;
    int FilledCount = 1;
    std::array<double, 12> Thickness{};
    std::array<int, 12> Horizon{};

private:
    bool newShowing_ = false;
    int RowOf(const ui::Control& sender) const;
};

extern TCompartmentsMenu* CompartmentsMenu; // created by CreateSoilForms()
