#pragma once
// The mid-run update of conditions: while a run is paused between two clicks, the user revises the water
// content of the soil compartments, the green canopy cover and the above-ground biomass of the last
// simulated day, and the run goes on from the revised state.
//
// The window and the run share no memory: the window reads the state of the stop day from the run's
// exchange file (engine/ExchangeData.h) and, on "Simulation run" with at least one revision, writes the
// revised values back into it and reports acceptance in DialogAccepted; the run window then sets the
// runner's update pending, and the next click takes the flagged values in before its first day. Cancel and
// a save without any revision leave the file and the run untouched.
//
// Beside the values the window shows the maximum possible canopy cover and biomass at that date, the
// harvest index and yield, the stresses of the day (handed to the opener by the run window), a chart of the
// canopy cover over the crop cycle and a drawing of the soil water profile with its scale. Outside the crop
// cycle only the soil water can be revised ("out of crop cycle"); after the crop has died the canopy and
// biomass are shown without their editing controls. The relative biomass of a biomass typed while none was
// simulated is not defined, and the window says so instead of dividing by zero.
//
// A missing or malformed exchange file is reported with its name and the window closes with nothing
// accepted.
#include "engine/ExchangeData.h"
#include "ui/Ui.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/Global.h"

class TUpdateSimForm : public ui::Form {
public:
    TUpdateSimForm();
    ~TUpdateSimForm() override;

    // ---- Day and project ----
    ui::Label LabelDayResults{this, "LabelDayResults"};
    ui::Label LabelDate{this, "LabelDate"};
    ui::Panel PanelUpdate{this, "PanelUpdate"}; // "UPDATED"
    ui::GroupBox GroupBoxProject{this, "GroupBoxProject"};
    ui::Label LabelName{&GroupBoxProject, "LabelName"};
    ui::Label LabelProjectName{&GroupBoxProject, "LabelProjectName"};
    ui::Label LabelSimNr{&GroupBoxProject, "LabelSimNr"};
    ui::Label LabelRunNr{&GroupBoxProject, "LabelRunNr"};

    ui::PageControl PageControlUpdate{this, "PageControlUpdate"};

    // ---- Soil water content ----
    ui::TabSheet TabSheetSWC{&PageControlUpdate, "TabSheetSWC"};
    ui::Label LabelZsoil{&TabSheetSWC, "LabelZsoil"};
    ui::Label FTtW{&TabSheetSWC, "FTtW"};
    ui::Label LabelSWC{&TabSheetSWC, "LabelSWC"};
    ui::Label LabelSWCact{&TabSheetSWC, "LabelSWCact"};
    ui::Label LabelPWP{&TabSheetSWC, "LabelPWP"};
    ui::Label LabelFC{&TabSheetSWC, "LabelFC"};
    ui::Label LabelSAT{&TabSheetSWC, "LabelSAT"};
    ui::Label LabelVolPercent{&TabSheetSWC, "LabelVolPercent"};
    ui::Panel PanelSWCupdate{&TabSheetSWC, "PanelSWCupdate"}; // "updated"
    ui::Shape ShapeSWCup{&TabSheetSWC, "ShapeSWCup"};
    // One row per compartment: PanelSWC1..12 holding FT<i>W, EditSW<i>, SUpd<i>, LPWP<i>, LFC<i>, LSAT<i> and
    // the "groundwater" panel PanelGwt01..12 over the edit field.
    struct CompartmentRow {
        CompartmentRow(ui::Control* parent, int i);
        ui::Panel PanelSWC;
        ui::Label FTW;
        ui::Edit EditSW;
        ui::Shape SUpd;
        ui::Label LPWP, LFC, LSAT;
        ui::Panel PanelGwt;
    };
    CompartmentRow& Row(int i) { return *rows_[static_cast<size_t>(i)]; } // i from 0
    ui::Edit& EditSW(int i) { return Row(i - 1).EditSW; }                 // i from 1
    ui::GroupBox GroupBoxSW{&TabSheetSWC, "GroupBoxSW"};
    ui::Label LabelSWCbis{&GroupBoxSW, "LabelSWCbis"};
    ui::Image ImageScale1{&GroupBoxSW, "ImageScale1"};
    ui::Image ImageSWProfile{&GroupBoxSW, "ImageSWProfile"};
    ui::Panel PanelGwtZ{&TabSheetSWC, "PanelGwtZ"};
    ui::Label LabelGwtZ1{&PanelGwtZ, "LabelGwtZ1"};
    ui::Label LabelGwtZ2{&PanelGwtZ, "LabelGwtZ2"};
    ui::Panel PanelGwtProf1{&TabSheetSWC, "PanelGwtProf1"};

    // ---- Soil salinity ----
    ui::TabSheet TabSheetSalt{&PageControlUpdate, "TabSheetSalt"};
    ui::Label LabelNotYet{&TabSheetSalt, "LabelNotYet"};

    // ---- Canopy cover and biomass ----
    ui::TabSheet TabSheetCCandB{&PageControlUpdate, "TabSheetCCandB"};
    ui::Label LabelOutOfCycle{&TabSheetCCandB, "LabelOutOfCycle"}; // "out of crop cycle"
    ui::GroupBox GroupBoxCC{&TabSheetCCandB, "GroupBoxCC"};
    ui::Label LabelCCsim{&GroupBoxCC, "LabelCCsim"};
    ui::Edit EditCCact{&GroupBoxCC, "EditCCact"};
    ui::Label LabelCCactUnit{&GroupBoxCC, "LabelCCactUnit"};
    ui::Label LabelInfiCCact{&GroupBoxCC, "LabelInfiCCact"};
    ui::Label LabelCC{&GroupBoxCC, "LabelCC"};
    ui::Edit EditCC{&GroupBoxCC, "EditCC"};
    ui::Shape ShapeCCupdated{&GroupBoxCC, "ShapeCCupdated"};
    ui::Label LabelCCUnit{&GroupBoxCC, "LabelCCUnit"};
    ui::Label LabelTextCCmax{&GroupBoxCC, "LabelTextCCmax"};
    ui::Label LabelCCmax{&GroupBoxCC, "LabelCCmax"};
    ui::ComboBox ComboBoxCCupdate{&GroupBoxCC, "ComboBoxCCupdate"};
    ui::Label LabelCC1{&GroupBoxCC, "LabelCC1"};
    ui::Edit EditCCupdate{&GroupBoxCC, "EditCCupdate"};
    ui::SpinButton SpinButtonCCupdate{&GroupBoxCC, "SpinButtonCCupdate"};
    ui::Label LabelCC2{&GroupBoxCC, "LabelCC2"};
    ui::Label LabelNoMoreCC{&GroupBoxCC, "LabelNoMoreCC"}; // " no more crop"
    ui::GroupBox GroupBoxUpdatedCC{&GroupBoxCC, "GroupBoxUpdatedCC"};
    ui::Gauge GaugeCCupdated{&GroupBoxUpdatedCC, "GaugeCCupdated"};
    ui::Label LabelCCupdated{&GroupBoxUpdatedCC, "LabelCCupdated"};

    ui::GroupBox GroupBoxB{&TabSheetCCandB, "GroupBoxB"};
    ui::Label LabelBsim{&GroupBoxB, "LabelBsim"};
    ui::Edit EditBact{&GroupBoxB, "EditBact"};
    ui::Label LabelTonHa{&GroupBoxB, "LabelTonHa"};
    ui::Label LabelInfiBact{&GroupBoxB, "LabelInfiBact"};
    ui::Label LabelB{&GroupBoxB, "LabelB"};
    ui::Edit EditB{&GroupBoxB, "EditB"};
    ui::Shape ShapeBupdated{&GroupBoxB, "ShapeBupdated"};
    ui::Label LabelTonHabis{&GroupBoxB, "LabelTonHabis"};
    ui::Label LabelTextBmax{&GroupBoxB, "LabelTextBmax"};
    ui::Label LabelBx{&GroupBoxB, "LabelBx"};
    ui::ComboBox ComboBoxBupdate{&GroupBoxB, "ComboBoxBupdate"};
    ui::Label LabelB1{&GroupBoxB, "LabelB1"};
    ui::Edit EditBupdate{&GroupBoxB, "EditBupdate"};
    ui::SpinButton SpinButtonBupdate{&GroupBoxB, "SpinButtonBupdate"};
    ui::Label LabelB2{&GroupBoxB, "LabelB2"};
    ui::Label LabelNoMoreB{&GroupBoxB, "LabelNoMoreB"}; // " no more crop"
    ui::GroupBox GroupBoxUpdatedB{&GroupBoxB, "GroupBoxUpdatedB"};
    ui::Gauge GaugeBupdated{&GroupBoxUpdatedB, "GaugeBupdated"};
    ui::Label LabelBupdated{&GroupBoxUpdatedB, "LabelBupdated"};
    ui::GroupBox GroupBoxBrel{&GroupBoxB, "GroupBoxBrel"};
    ui::Shape ShapeBext{&GroupBoxBrel, "ShapeBext"};
    ui::Gauge GaugeBrel{&GroupBoxBrel, "GaugeBrel"};
    ui::Label LabelBrel{&GroupBoxBrel, "LabelBrel"};
    ui::Label LabelBact{&GroupBoxBrel, "LabelBact"};
    ui::GroupBox GroupBoxY{&GroupBoxB, "GroupBoxY"};
    ui::Label LabelHI1{&GroupBoxY, "LabelHI1"};
    ui::Label LabelHI{&GroupBoxY, "LabelHI"};
    ui::Label LabelY{&GroupBoxY, "LabelY"};
    ui::Edit EditY{&GroupBoxY, "EditY"};
    ui::Label LabelTonHa4{&GroupBoxY, "LabelTonHa4"};

    // Chart of the canopy cover over the crop cycle.
    ui::Panel PanelChart{&TabSheetCCandB, "PanelChart"};
    ui::Label LabelCCbis{&PanelChart, "LabelCCbis"};
    std::array<ui::Label*, 5> ChartPercentLabels{}; // "100%" .. "20%"
    ui::Image ChartCC{&PanelChart, "ChartCC"};
    ui::Gauge GaugeCCrel{&PanelChart, "GaugeCCrel"};
    ui::Shape ShapeToDay{&PanelChart, "ShapeToDay"};
    ui::Label LabelCCDayi{&PanelChart, "LabelCCDayi"};
    ui::Label LabelCropDay1{&PanelChart, "LabelCropDay1"};
    ui::Label LabelCropDayN{&PanelChart, "LabelCropDayN"};

    // Stresses of the day, as the run window shows them.
    ui::Panel PanelStress{&TabSheetCCandB, "PanelStress"};
    ui::Label LabelStressF{&PanelStress, "LabelStressF"};
    ui::Label LabelSFstress{&PanelStress, "LabelSFstress"};
    ui::Label LabelStressS{&PanelStress, "LabelStressS"};
    ui::Label LabelSaltstress{&PanelStress, "LabelSaltstress"};
    ui::Label LabelStressW{&PanelStress, "LabelStressW"};
    ui::Label LabelWeedstress{&PanelStress, "LabelWeedstress"};
    ui::Shape ShapeWeedInfo1{&PanelStress, "ShapeWeedInfo1"};
    ui::Shape ShapeWeedInfo2{&PanelStress, "ShapeWeedInfo2"};
    ui::Shape ShapeWeedInfo3{&PanelStress, "ShapeWeedInfo3"};
    ui::Shape ShapeWeedInfo4{&PanelStress, "ShapeWeedInfo4"};
    ui::Panel PanelWeedInfo{&PanelStress, "PanelWeedInfo"};
    ui::Label LabelWeedInfo{&PanelWeedInfo, "LabelWeedInfo"};

    // The revision is the user's own change, not a flow of any day: the day's balance does not count it.
    ui::Label LabelOutsideBalance{this, "LabelOutsideBalance"};

    // ---- Buttons ----
    ui::Button ResetButton{this, "ResetButton"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button SaveButton{this, "SaveButton"};

    // ---- Working state (reread on every activation) ----
    rep_RunStateExchange RunStateOfDay; // the exchange file as the run wrote it
    int UpdateDayNr = 0;
    int ExchangeRunNr = 1;
    std::string ExchangeProject;
    double SimulatedCC = 0.0, PotentialCC = 0.0; // %
    // The largest canopy cover the crop holds on the day (%), as the window shows it: the maximum possible
    // cover when the day has one, else 100.
    double CanopyLimit() const;
    double SimulatedB = 0.0, PotentialB = 0.0; // ton/ha
    double HarvestIndexOfDay = 0.0;            // %
    double UpdatedCC = 0.0, UpdatedB = 0.0;
    int CCChangePercent = 0, BChangePercent = 0; // 0..1000
    std::array<rep_Compartment, MaxCompartments> UpdatedCompartments{};
    bool CCUpdated = false, BUpdated = false, SWCUpdated = false, NothingUpdated = true;
    std::array<bool, MaxCompartments> CompartmentUpdated{};
    bool GroundwaterInProfile = false;
    int ChartFirstDay = 0, ChartLastDay = 0;
    // The biomass was revised while none was simulated: its relative value is not defined.
    bool RelativeBiomassUndefined() const;

    // ---- Routines ----
    void SetUpdateCaptions();
    bool ReadRunState(); // false when the exchange file could not be read (reported)
    void InitUpdateWindow();
    void ShowUpdateState();
    void ShowCompartmentTable();
    void DrawSoilWaterProfile(ui::Image& image, const std::array<rep_Compartment, MaxCompartments>& comp);
    void ShowWaterContentScale();
    void DrawWaterContentScale(int n, ui::Image& image);
    void PlotCanopyCoverChart(ui::Image& image);

    // ---- Event handlers ----
    void FormActivate(ui::Control& sender);
    void EditSWExit(ui::Control& sender);
    void MirrorDirectEntry(bool canopy);
    void EditCCExit(ui::Control& sender);
    void EditBExit(ui::Control& sender);
    void EditSelectAll(ui::Control& sender);
    void ComboBoxCCupdateChange(ui::Control& sender);
    void ComboBoxBupdateChange(ui::Control& sender);
    void SpinButtonCCupdateUpClick(ui::Control& sender);
    void SpinButtonCCupdateDownClick(ui::Control& sender);
    void SpinButtonBupdateUpClick(ui::Control& sender);
    void SpinButtonBupdateDownClick(ui::Control& sender);
    void EditCCupdateExit(ui::Control& sender);
    void EditBupdateExit(ui::Control& sender);
    void SaveButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void ResetButtonClick(ui::Control& sender);

private:
    std::array<std::unique_ptr<CompartmentRow>, MaxCompartments> rows_;
    std::array<std::unique_ptr<ui::Label>, 5> percentLabels_;
    bool shown_ = false; // the working state belongs to this showing

    void ShowCanopyCover();
    void ShowBiomass();
    void ShowCropState();
    void ShowGroundwaterDepth();
    void ShowSoilWater();
    void StepPercent(bool canopy, int step);
    void TypedPercent(bool canopy);
    void ChangeDirection(bool canopy);
    void SizeCCGauge(double cc);
    // The revised value typed into `edit`, or none when its text is refused (the field shows its value
    // again).
    std::optional<double> ValidateUpdateEdit(ui::Edit& edit, int width, int decimals, double fallback,
                                             double minimum, double maximum);
};

extern TUpdateSimForm* UpdateSimForm; // created by CreateEngineForms()

// Shows the window on the state of the stop day with that day's soil fertility, salinity and weed stresses
// (%, 0 for none). The output files must be closed: the chart reads the crop output. True when revisions
// were accepted (and written into the exchange file).
bool OpenUpdateSimForm(int FertilityStress, int SaltStress, int WeedStress);
