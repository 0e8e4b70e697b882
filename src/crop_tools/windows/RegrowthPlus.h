#pragma once
// The cutting-interval estimator of a forage crop: from the canopy cover left after a cutting, the length
// of the interval and the air temperature of the month, the regrowth of the canopy, the days to 98 % of
// its maximum cover, and the potential dry biomass, dry yield and fresh yield of the interval.
//
// The opener writes its CC after cutting (%) into EditCCiniInOut and its soil fertility stress (%) into
// EditSFstress before showing it modally (EstimateCCAfterCutting does both and reads the answer back).
// OK writes the chosen CC after cutting into EditCCiniInOut and keeps the interval length in
// Simulation; Cancel leaves both as they were.
#include "crop_tools/RegrowthPlus.h"
#include "ui/Ui.h"

class TFormRegrowthPlus : public ui::Form {
public:
    TFormRegrowthPlus();
    // The read-only variant passes its own form name and ReadOnly true: the cover after cutting is shown,
    // not edited, and OK keeps only the interval length.
    TFormRegrowthPlus(const std::string& FormName, bool ReadOnly);

    ui::Label LabelMC3{this, "LabelMC3"};
    ui::Label LabelMC1{this, "LabelMC1"};
    ui::Edit EditInterval{this, "EditInterval"};
    ui::SpinButton SpinButtonLength{this, "SpinButtonLength"};
    ui::Label LabelMC2{this, "LabelMC2"};
    ui::Label LabelMonth{this, "LabelMonth"};
    ui::ComboBox ComboMonth{this, "ComboMonth"};
    ui::Label LabelTmean{this, "LabelTmean"};
    ui::Label Label6{this, "Label6"};
    ui::Panel PanelGDperDay{this, "PanelGDperDay"};
    // A tick beside the interval's temperature for a crop timed in calendar days: its canopy grows by
    // the day, so any mean temperature will do.
    ui::Image TmeanAccepted{this, "TmeanAccepted"};

    ui::Label LabelCCini{this, "LabelCCini"};
    ui::Image ImageCCnormal{this, "ImageCCnormal"};
    ui::Label Label31{this, "Label31"};
    ui::Label LabelCC25{this, "LabelCC25"};
    ui::Label LabelCC50{this, "LabelCC50"};
    ui::Label LabelCC75{this, "LabelCC75"};
    ui::Label LabelCC100{this, "LabelCC100"};
    ui::Shape ShapeCCmax2{this, "ShapeCCmax2"};
    ui::Label LabelCCmax2{this, "LabelCCmax2"};
    ui::Gauge GaugeCCmax{this, "GaugeCCmax"};
    ui::Shape ShapeCCmax{this, "ShapeCCmax"};
    ui::Label LabelMC6{this, "LabelMC6"};
    ui::Label LabelDaysToCCx{this, "LabelDaysToCCx"};
    ui::Label LabelCCcutCaption{this, "LabelCCcutCaption"};
    ui::Edit EditCCcut{this, "EditCCcut"};
    ui::SpinButton SpinCCcut{this, "SpinCCcut"};
    ui::Label LabelCCcut{this, "LabelCCcut"};

    ui::Label LabelMC4{this, "LabelMC4"};
    ui::Label LabelMC5{this, "LabelMC5"};
    ui::Label CropMode{this, "CropMode"};
    ui::GroupBox GroupBoxProduction{this, "GroupBoxProduction"};
    ui::Label LabelInterval{&GroupBoxProduction, "LabelInterval"};
    ui::Label LabelGDDtot{&GroupBoxProduction, "LabelGDDtot"};
    ui::Label LabelMC7{&GroupBoxProduction, "LabelMC7"};
    ui::Label LabelBdry{&GroupBoxProduction, "LabelBdry"};
    ui::Label LabelMC8{&GroupBoxProduction, "LabelMC8"};
    ui::Label LabelYdry{&GroupBoxProduction, "LabelYdry"};
    ui::Label LabelMC10{&GroupBoxProduction, "LabelMC10"};
    ui::Label LabelMC11{&GroupBoxProduction, "LabelMC11"};
    ui::Panel PanelFreshY{&GroupBoxProduction, "PanelFreshY"};
    ui::Label LabelMC9{&PanelFreshY, "LabelMC9"};
    ui::Label LabelYfresh{&PanelFreshY, "LabelYfresh"};
    ui::Label LabelMC12{&PanelFreshY, "LabelMC12"};

    ui::GroupBox GroupBoxPP{this, "GroupBoxPP"};
    ui::Label LabelMC13{&GroupBoxPP, "LabelMC13"};
    ui::Label LabelSFlevelbis{&GroupBoxPP, "LabelSFlevelbis"};
    ui::Label LabelMC14{&GroupBoxPP, "LabelMC14"};
    ui::Label LabelMC15{&GroupBoxPP, "LabelMC15"};
    ui::Label LabelMC16{&GroupBoxPP, "LabelMC16"};
    ui::Label LabelColdStress{&GroupBoxPP, "LabelColdStress"};
    ui::Label LabelMC17{&GroupBoxPP, "LabelMC17"};
    ui::GroupBox GroupBoxSF{this, "GroupBoxSF"};
    ui::Label LabelSFlevel{&GroupBoxSF, "LabelSFlevel"};
    ui::GroupBox GroupBoxClim{this, "GroupBoxClim"};
    ui::Button OpenClimButton{&GroupBoxClim, "OpenClimButton"};

    ui::GroupBox GroupBoxTnTx{this, "GroupBoxTnTx"};
    ui::Label LabelClimUnits{&GroupBoxTnTx, "LabelClimUnits"};
    ui::Label LabelMaxVal{&GroupBoxTnTx, "LabelMaxVal"};
    ui::Label Label34Val{&GroupBoxTnTx, "Label34Val"};
    ui::Label LabelHalfVal{&GroupBoxTnTx, "LabelHalfVal"};
    ui::Label Label14Val{&GroupBoxTnTx, "Label14Val"};
    ui::Label LabelMinVal{&GroupBoxTnTx, "LabelMinVal"};
    ui::Image ImageAirTemperature{&GroupBoxTnTx, "ImageAirTemperature"};
    ui::Label LabelMC18{&GroupBoxTnTx, "LabelMC18"};
    ui::Label LabelNrYears{&GroupBoxTnTx, "LabelNrYears"};
    ui::Button ButtonCloseMM{&GroupBoxTnTx, "ButtonCloseMM"};

    ui::GroupBox GroupBoxTempDef{this, "GroupBoxTempDef"};
    ui::Gauge GaugeDefaultT{&GroupBoxTempDef, "GaugeDefaultT"};
    ui::Shape ShapeDashTmin{&GroupBoxTempDef, "ShapeDashTmin"};
    ui::Label LabelTmax{&GroupBoxTempDef, "LabelTmax"};
    ui::Label LabelTmin{&GroupBoxTempDef, "LabelTmin"};
    ui::Label LabelMC20{&GroupBoxTempDef, "LabelMC20"};
    ui::Button ButtonCloseDefT{&GroupBoxTempDef, "ButtonCloseDefT"};

    ui::Edit EditCCiniInOut{this, "EditCCiniInOut"};
    ui::Edit EditSFstress{this, "EditSFstress"};
    ui::Button OKButton{this, "OKButton"};
    ui::Button CancelButton{this, "CancelButton"};

    void FormActivate(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);

    // What the window computed last (for the tests).
    int DaysToNearFull() const { return d98_; }
    int CCcut() const { return ccCut_; }
    int IntervalLength() const { return length_; }
    int Month() const { return month_; }
    const IntervalTemperature& Temperature() const { return temperature_; }
    const RegrowthProduction& Production() const { return production_; }

private:
    bool readOnly_ = false;
    MonthlyValues tmin_{}, tmax_{};
    int nrYears_ = 0;
    int ccCut_ = 0, length_ = 40, month_ = -9, sf_ = 0, d98_ = 0;
    rep_EffectStress effects_;
    IntervalTemperature temperature_;
    RegrowthProduction production_;

    void SetRegrowthCaptions();
    void InitialiseRegrowthWindow();
    void ShowMonthlyAirTemperature();
    void ChooseMonth();
    void ShowIntervalAirTemperature();
    void ShowTimeToNearFullCanopy();
    void ShowRegrowthProduction();
    double PlotCanopyRegrowth(const RegrowthStart& Start, double CGC, double CCx);
    void ReadIntervalLength();
    void ReadCanopyAfterCutting();
    void IntervalChanged();
    void ShowTemperatureBox(bool Open);
    void Recompute();
};

extern TFormRegrowthPlus* FormRegrowthPlus;

// The read-only variant for the display of the field management: the stored cover after cutting and soil
// fertility stress are written into EditCCiniInOut and EditSFstress; nothing but the interval length
// (in Simulation, on OK) comes back.
class TFormDisplayRegrowthPlus : public TFormRegrowthPlus {
public:
    TFormDisplayRegrowthPlus() : TFormRegrowthPlus("FormDisplayRegrowthPlus", true) {}
};

extern TFormDisplayRegrowthPlus* FormDisplayRegrowthPlus;

// Shows the estimator for a CC after cutting (%) and a soil fertility stress (%) and gives back the CC
// after cutting chosen (the one given when the user cancels).
int EstimateCCAfterCutting(int CCcut, int FertilityStress);
// Shows the read-only estimator for a stored CC after cutting (%) and soil fertility stress (%).
void DisplayCuttingInterval(int CCcut, int FertilityStress);
