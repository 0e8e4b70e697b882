#pragma once
// Calibration of a crop's response to soil fertility stress from two field observations: the biomass of
// a field with poor soil fertility (but no water stress) relative to a reference field, how far its
// maximum canopy cover stayed below the reference and how strongly its canopy declined in the season.
// The window finds the stress level (100 - relative biomass) and the shape factors of the four stress
// coefficient curves (canopy growth, maximum canopy cover, canopy decline, water productivity) with which
// a trial season under that level reproduces the relative biomass; the effects can then be tuned one by
// one while the relative biomass is held.
//
// Every caller opens it through OpenCalibrateSFMenu, which writes the crop into the hidden controls of
// PanelInput (numbers as text, CheckBoxGDD ticked for a cycle in growing degree-days, CheckBoxDeterminant
// for determinancy linked with flowering) and EditCalibrated (non-zero: already calibrated), shows the
// window modally and reads the level from EditSFStress and the shape factors from EditShapeCGC,
// EditShapeCCx, EditShapeWP and EditShapeCDecline. Close leaves the result there; Cancel puts back what
// the opener wrote. The window writes no file and shows no message of its own.
#include "core/Global.h"
#include "ui/Ui.h"

#include <array>

// The effects of one soil fertility stress level (reductions in whole %, decline in % per day).
struct TrialCrop;
using rep_FertilityEffects = rep_EffectStress;

// The crop's soil fertility block as the calibration works on it.
struct rep_FertilityCalibration {
    int CalibrationStress = 50; // %, the stress level of the calibration
    double ShapeCGC = 0.0;
    double ShapeCCx = 0.0;
    double ShapeWP = 0.0;
    double ShapeCDecline = 0.0;
    bool Calibrated = false; // the shapes describe a response (OpenCalibrateSFMenu); unused by the window
};

// The shape factor of a stress coefficient curve whose reduction Round(100 (1 - Ks)) at Level % equals
// Target % (0 when they are equal), within the limits of the shapes a crop file holds. A target that no
// such shape reaches (any target at level 0, or a reduction steeper than the steepest shape gives) gets
// the shape at the end of those limits nearest to it.
double FindShapeFactor(int Level, int Target);
// Class of a relative biomass (%) in ComboBoxbREL: 0 near optimal .. 4 very poor.
int RelativeBiomassClass(int B);
// Class of a CCx reduction (%) in ComboBoxCCx: 0 close to reference .. 4 very strong.
int CCxReductionClass(int R);

class TCalibrateSFMenu : public ui::Form {
public:
    TCalibrateSFMenu();

    // The effects that a fit changes, in the order of their codes.
    enum Effect { EffectCCx = 0, EffectCGC = 1, EffectDecline = 2, EffectWP = 3 };

    // ---- Hidden inputs and results (written and read by OpenCalibrateSFMenu) ----
    ui::Panel PanelInput{this, "PanelInput"};
    ui::Edit EditCalibrated{&PanelInput, "EditCalibrated"};
    ui::Edit EditSFStress{&PanelInput, "EditSFStress"};
    ui::Edit EditShapeCGC{&PanelInput, "EditShapeCGC"};
    ui::Edit EditShapeCCx{&PanelInput, "EditShapeCCx"};
    ui::Edit EditShapeWP{&PanelInput, "EditShapeWP"};
    ui::Edit EditShapeCDecline{&PanelInput, "EditShapeCDecline"};
    ui::Label LabelPercStress{&PanelInput, "LabelPercStress"};
    ui::Edit EditCCo{&PanelInput, "EditCCo"};
    ui::Edit EditCGC{&PanelInput, "EditCGC"};
    ui::Edit EditGDDCGC{&PanelInput, "EditGDDCGC"};
    ui::Edit EditCCx{&PanelInput, "EditCCx"};
    ui::Edit EditCDC{&PanelInput, "EditCDC"};
    ui::Edit EditGDDCDC{&PanelInput, "EditGDDCDC"};
    ui::Edit EditDaysToCCini{&PanelInput, "EditDaysToCCini"};
    ui::Edit EditGDDaysToCCini{&PanelInput, "EditGDDaysToCCini"};
    ui::Edit EditL0{&PanelInput, "EditL0"};
    ui::Edit EditL12{&PanelInput, "EditL12"};
    ui::Edit EditLFlower{&PanelInput, "EditLFlower"};
    ui::Edit EditLengthFlowering{&PanelInput, "EditLengthFlowering"};
    ui::Edit EditL123{&PanelInput, "EditL123"};
    ui::Edit EditLHarvest{&PanelInput, "EditLHarvest"};
    ui::Edit EditGDDL0{&PanelInput, "EditGDDL0"};
    ui::Edit EditGDDL12{&PanelInput, "EditGDDL12"};
    ui::Edit EditGDDLFlower{&PanelInput, "EditGDDLFlower"};
    ui::Edit EditGDDL123{&PanelInput, "EditGDDL123"};
    ui::Edit EditGDDLHarvest{&PanelInput, "EditGDDLHarvest"};
    ui::Edit EditLGS1{&PanelInput, "EditLGS1"};
    ui::Edit EditLGS2{&PanelInput, "EditLGS2"};
    ui::Edit EditLGS3{&PanelInput, "EditLGS3"};
    ui::Edit EditLGS4{&PanelInput, "EditLGS4"};
    ui::Edit EditpSto{&PanelInput, "EditpSto"};
    ui::Edit EditKsStoShape{&PanelInput, "EditKsStoShape"};
    ui::Edit EditCropDay1{&PanelInput, "EditCropDay1"};
    ui::Edit EditTbase{&PanelInput, "EditTbase"};
    ui::Edit EditTupper{&PanelInput, "EditTupper"};
    ui::Edit EditTmin{&PanelInput, "EditTmin"};
    ui::Edit EditTmax{&PanelInput, "EditTmax"};
    ui::Edit EditCCeffect{&PanelInput, "EditCCeffect"};
    ui::Edit EditGDbioLow{&PanelInput, "EditGDbioLow"};
    ui::Edit EditWP{&PanelInput, "EditWP"};
    ui::Edit EditWPy{&PanelInput, "EditWPy"};
    ui::Edit EditdHIdt{&PanelInput, "EditdHIdt"};
    ui::Edit EditHI{&PanelInput, "EditHI"};
    ui::Edit EditKc{&PanelInput, "EditKc"};
    ui::Edit EditKcDecline{&PanelInput, "EditKcDecline"};
    ui::CheckBox CheckBoxGDD{&PanelInput, "CheckBoxGDD"};
    ui::CheckBox CheckBoxDeterminant{&PanelInput, "CheckBoxDeterminant"};
    // What the opener wrote into the five result controls, for Cancel.
    ui::Edit CopyEditSFStress{&PanelInput, "CopyEditSFStress"};
    ui::Edit CopyEditShapeCGC{&PanelInput, "CopyEditShapeCGC"};
    ui::Edit CopyEditShapeCCx{&PanelInput, "CopyEditShapeCCx"};
    ui::Edit CopyEditShapeWP{&PanelInput, "CopyEditShapeWP"};
    ui::Edit CopyEditShapeCDecline{&PanelInput, "CopyEditShapeCDecline"};

    ui::PageControl PageControlCalibrationSF{this, "PageControlCalibrationSF"};
    ui::TabSheet TabSheetFieldData{&PageControlCalibrationSF, "TabSheetFieldData"};
    ui::TabSheet TabSheetFineTuningSF{&PageControlCalibrationSF, "TabSheetFineTuningSF"};
    ui::TabSheet TabSheetFull{&PageControlCalibrationSF, "TabSheetFull"};

    // ---- Field observations ----
    ui::Label LabelRefField{&TabSheetFieldData, "LabelRefField"};
    ui::Label LabelStressField{&TabSheetFieldData, "LabelStressField"};
    ui::Label LabelBiomass{&TabSheetFieldData, "LabelBiomass"};
    ui::Edit Edit1{&TabSheetFieldData, "Edit1"};
    ui::Edit EditBrel{&TabSheetFieldData, "EditBrel"};
    ui::SpinButton SpinButtonBrel{&TabSheetFieldData, "SpinButtonBrel"};
    ui::ComboBox ComboBoxbREL{&TabSheetFieldData, "ComboBoxbREL"};
    ui::Label LabelCCxField{&TabSheetFieldData, "LabelCCxField"};
    ui::Edit EditCCxUnlim{&TabSheetFieldData, "EditCCxUnlim"};
    ui::Edit EditCCxstress{&TabSheetFieldData, "EditCCxstress"};
    ui::Label LabelRedCCx{&TabSheetFieldData, "LabelRedCCx"};
    ui::Edit EditRedCCx{&TabSheetFieldData, "EditRedCCx"};
    ui::SpinButton SpinButtonCCxrel{&TabSheetFieldData, "SpinButtonCCxrel"};
    ui::ComboBox ComboBoxCCx{&TabSheetFieldData, "ComboBoxCCx"};
    ui::Label LabelDecline{&TabSheetFieldData, "LabelDecline"};
    ui::Label LabelDeclineRef{&TabSheetFieldData, "LabelDeclineRef"};
    ui::ComboBox ComboBoxDecline{&TabSheetFieldData, "ComboBoxDecline"};
    ui::Button Step1Button{&TabSheetFieldData, "Step1Button"};

    // ---- Fine-tuning ----
    ui::Image ChartCCSFbis{&TabSheetFineTuningSF, "ChartCCSFbis"};
    ui::Image ChartGSSFbis{&TabSheetFineTuningSF, "ChartGSSFbis"};
    ui::Image ImageWPSFbis{&TabSheetFineTuningSF, "ImageWPSFbis"};
    // What the WP* charts show: the biomass of a unit of transpiration, WP* alone, not the relative
    // biomass of the trial season.
    ui::Label LabelWPChartFT{&TabSheetFineTuningSF, "LabelWPChartFT"};
    ui::Label LabelBrelFT{&TabSheetFineTuningSF, "LabelBrelFT"};
    ui::Edit EditBrelFT{&TabSheetFineTuningSF, "EditBrelFT"};
    // What the trial season at the calibrated level gave, and whether that is the observation.
    ui::Label LabelTrialFT{&TabSheetFineTuningSF, "LabelTrialFT"};
    ui::Label LabelCGCFT{&TabSheetFineTuningSF, "LabelCGCFT"};
    ui::Shape ShapeCGC{&TabSheetFineTuningSF, "ShapeCGC"};
    ui::Edit EditCGCredFT{&TabSheetFineTuningSF, "EditCGCredFT"};
    ui::SpinButton SpinButtonCGCFT{&TabSheetFineTuningSF, "SpinButtonCGCFT"};
    ui::CheckBox CheckBoxCGC{&TabSheetFineTuningSF, "CheckBoxCGC"};
    ui::Label LabelCCxFT{&TabSheetFineTuningSF, "LabelCCxFT"};
    ui::Shape ShapeCCx{&TabSheetFineTuningSF, "ShapeCCx"};
    ui::Edit EditCCxRedFT{&TabSheetFineTuningSF, "EditCCxRedFT"};
    ui::SpinButton SpinButtonCCxFT{&TabSheetFineTuningSF, "SpinButtonCCxFT"};
    ui::Label LabelCCxStressBis{&TabSheetFineTuningSF, "LabelCCxStressBis"};
    ui::Edit EditCCxStressBis{&TabSheetFineTuningSF, "EditCCxStressBis"};
    ui::CheckBox CheckBoxCCx{&TabSheetFineTuningSF, "CheckBoxCCx"};
    ui::Label LabelCdecFT{&TabSheetFineTuningSF, "LabelCdecFT"};
    ui::Shape ShapeCdecl{&TabSheetFineTuningSF, "ShapeCdecl"};
    ui::Edit EditSFCDeclineFT{&TabSheetFineTuningSF, "EditSFCDeclineFT"};
    ui::SpinButton SpinButtonCdecFT{&TabSheetFineTuningSF, "SpinButtonCdecFT"};
    ui::CheckBox CheckBoxCDecl{&TabSheetFineTuningSF, "CheckBoxCDecl"};
    ui::Label LabelWPFT{&TabSheetFineTuningSF, "LabelWPFT"};
    ui::Shape ShapeWP{&TabSheetFineTuningSF, "ShapeWP"};
    ui::Edit EditWPRedFT{&TabSheetFineTuningSF, "EditWPRedFT"};
    ui::SpinButton SpinButtonWPFT{&TabSheetFineTuningSF, "SpinButtonWPFT"};
    ui::CheckBox CheckBoxWP{&TabSheetFineTuningSF, "CheckBoxWP"};

    // ---- Crop parameters (the calibration's result) ----
    ui::Label LabelSF1{&TabSheetFull, "LabelSF1"};
    ui::Edit EditSF1{&TabSheetFull, "EditSF1"};
    ui::Label LabelBrefHead{&TabSheetFull, "LabelBrefHead"};
    ui::Label LabelBref{&TabSheetFull, "LabelBref"};
    ui::Label LabelTrialFull{&TabSheetFull, "LabelTrialFull"};
    ui::Label LabelSFCGC{&TabSheetFull, "LabelSFCGC"};
    ui::Edit EditSFCGC{&TabSheetFull, "EditSFCGC"};
    ui::Label LabelSFCCx{&TabSheetFull, "LabelSFCCx"};
    ui::Edit EditSFCCx{&TabSheetFull, "EditSFCCx"};
    ui::Label LabelSFCDecline{&TabSheetFull, "LabelSFCDecline"};
    ui::Edit EditSFCDecline{&TabSheetFull, "EditSFCDecline"};
    ui::Label LabelSFWP{&TabSheetFull, "LabelSFWP"};
    ui::Edit EditSFWP{&TabSheetFull, "EditSFWP"};
    ui::Panel PanelHide{&TabSheetFull, "PanelHide"}; // hides the reductions while the biomass is shown
    ui::PageControl SFPageControl{&TabSheetFull, "SFPageControl"};
    ui::TabSheet TabSFCC{&SFPageControl, "TabSFCC"};
    ui::TabSheet TabSFWP{&SFPageControl, "TabSFWP"};
    ui::TabSheet TabSheetB{&SFPageControl, "TabSheetB"};
    ui::TabSheet TabSFKs{&SFPageControl, "TabSFKs"};
    ui::TabSheet TabSheetParam{&SFPageControl, "TabSheetParam"};

    ui::Label LabelCCxNs{&TabSFCC, "LabelCCxNs"};
    ui::Label LabelCCxSF{&TabSFCC, "LabelCCxSF"};
    ui::Image ChartCCSF{&TabSFCC, "ChartCCSF"};
    ui::Shape ShapeL12SF{&TabSFCC, "ShapeL12SF"};
    ui::Image ChartGSSF{&TabSFCC, "ChartGSSF"};
    ui::Label LabelL12Head{&TabSFCC, "LabelL12Head"};
    ui::Label LabelL12{&TabSFCC, "LabelL12"};
    ui::Label LabelL12SFHead{&TabSFCC, "LabelL12SFHead"};
    ui::Label LabelL12SF{&TabSFCC, "LabelL12SF"};

    ui::Image ImageWPSF{&TabSFWP, "ImageWPSF"};
    ui::Label LabelWPChart{&TabSFWP, "LabelWPChart"};
    ui::Label LWP2{&TabSFWP, "LWP2"};
    ui::Label LWPOut2{&TabSFWP, "LWPOut2"};

    ui::Gauge GaugeB{&TabSheetB, "GaugeB"};
    ui::Label LabelBHead{&TabSheetB, "LabelBHead"};
    ui::Label LabelStressLevel{&TabSheetB, "LabelStressLevel"};
    ui::Label LabelDropHead{&TabSheetB, "LabelDropHead"};
    ui::Label LabelDropB{&TabSheetB, "LabelDropB"};

    ui::ComboBox ComboBoxKsSF{&TabSFKs, "ComboBoxKsSF"};
    ui::Panel PanelKsCGCSF{&TabSFKs, "PanelKsCGCSF"};
    ui::Image ImageKsCGCSF{&PanelKsCGCSF, "ImageKsCGCSF"};
    ui::Panel PanelKsCCxSF{&TabSFKs, "PanelKsCCxSF"};
    ui::Image ImageKsCCxSF{&PanelKsCCxSF, "ImageKsCCxSF"};
    ui::Panel PanelKsCdecSF{&TabSFKs, "PanelKsCdecSF"};
    ui::Image ImageKsCdecSF{&PanelKsCdecSF, "ImageKsCdecSF"};
    ui::Panel PanelKsWPSF{&TabSFKs, "PanelKsWPSF"};
    ui::Image ImageKsWPSF{&PanelKsWPSF, "ImageKsWPSF"};
    ui::Shape ShapeSFStressLevel1{&TabSFKs, "ShapeSFStressLevel1"};
    ui::Shape ShapeSFStressLevel2{&TabSFKs, "ShapeSFStressLevel2"};

    ui::Label LabelParCGC{&TabSheetParam, "LabelParCGC"};
    ui::Label LCGC{&TabSheetParam, "LCGC"};
    ui::Label LCGCout{&TabSheetParam, "LCGCout"};
    ui::Label LabelParCCx{&TabSheetParam, "LabelParCCx"};
    ui::Label LCCx{&TabSheetParam, "LCCx"};
    ui::Label LCCxOut{&TabSheetParam, "LCCxOut"};
    ui::Label LabelParDecline{&TabSheetParam, "LabelParDecline"};
    ui::Label LKcAg{&TabSheetParam, "LKcAg"};
    ui::Label LKcAgOut{&TabSheetParam, "LKcAgOut"};
    ui::Label LabelGDDCD{&TabSheetParam, "LabelGDDCD"};
    ui::Label LabelParWP{&TabSheetParam, "LabelParWP"};
    ui::Label LWP{&TabSheetParam, "LWP"};
    ui::Label LWPOut{&TabSheetParam, "LWPOut"};

    ui::Button RestartButton{this, "RestartButton"};
    ui::Button CloseButton{this, "CloseButton"};
    ui::Button CancelButton{this, "CancelButton"};

    // ---- Event handlers ----
    void FormShow(ui::Control& sender);
    void FormActivate(ui::Control& sender);
    void Step1ButtonClick(ui::Control& sender);
    void RestartButtonClick(ui::Control& sender);
    void CloseButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void SpinButtonBrelDownClick(ui::Control& sender);
    void SpinButtonBrelUpClick(ui::Control& sender);
    void SpinButtonCCxrelDownClick(ui::Control& sender);
    void SpinButtonCCxrelUpClick(ui::Control& sender);
    void EditBrelExit(ui::Control& sender);
    void EditRedCCxExit(ui::Control& sender);
    void ComboBoxbRELChange(ui::Control& sender);
    void ComboBoxCCxChange(ui::Control& sender);
    void SpinButtonCCxFTDownClick(ui::Control& sender);
    void SpinButtonCCxFTUpClick(ui::Control& sender);
    void SpinButtonCdecFTDownClick(ui::Control& sender);
    void SpinButtonCdecFTUpClick(ui::Control& sender);
    void SpinButtonCGCFTDownClick(ui::Control& sender);
    void SpinButtonCGCFTUpClick(ui::Control& sender);
    void SpinButtonWPFTDownClick(ui::Control& sender);
    void SpinButtonWPFTUpClick(ui::Control& sender);
    void CheckBoxCCxClick(ui::Control& sender);
    void CheckBoxCGCClick(ui::Control& sender);
    void CheckBoxCDeclClick(ui::Control& sender);
    void CheckBoxWPClick(ui::Control& sender);
    void ComboBoxKsSFChange(ui::Control& sender);
    void EditSFStressClick(ui::Control& sender);
    void PageControlCalibrationSFChange(ui::Control& sender);
    void SFPageControlChange(ui::Control& sender);

    // ---- Routines of the window ----
    void SetCalibrationCaptions();
    void ShowCalibrationPages(bool Calibrated);
    void ShowKsCurvePanel();
    void SetEffectFixed(bool Fixed, ui::CheckBox& Box, ui::Edit& EditValue, ui::Shape& Marker);
    void ResetFieldObservations();
    // The calibration of the Start button, from the observations on the first page.
    void CalibrateFertilityStress();
    // Steps one effect of E until a trial season gives Target % relative biomass (see the .cpp).
    void FitEffectToBiomass(Effect Which, int Target, rep_FertilityEffects& E, rep_FertilityCalibration& Cal,
                            double& RelativeBiomass, bool& Stop);
    void ShowCurrentCalibration();
    void ShowCalibrationResult(int Level, const rep_FertilityEffects& Effects);

    // The calibration shown (valid from the window's activation until it closes).
    const rep_FertilityCalibration& CurrentCalibration() const { return calibration_; }
    // Whether the trial season at the shown level gives the observed relative biomass.
    bool TargetReached() const { return targetReached_; }

private:
    bool targetReached_ = true;
    void ShowTrialBiomass(int Observed, double TrialBiomass);
    // The crop as the opener wrote it, converted once per showing.
    struct CropInputs {
        int Calibrated = 0;
        int DaysToCCini = 0, GDDaysToCCini = 0;
        int L0 = 0, L12 = 0, LFlower = 0, LengthFlowering = 0, L123 = 0, LHarvest = 0;
        int GDDL0 = -9, GDDL12 = -9, GDDLFlower = -9, GDDL123 = -9, GDDLHarvest = -9;
        std::array<int, 4> LGS{};
        double pSto = 0.0, KsStoShape = 0.0;
        double CCo = 0.0, CGC = 0.0, GDDCGC = -9.0, CCx = 0.0, CDC = 0.0, GDDCDC = -9.0;
        int CropDay1 = 1;
        double Tbase = 0.0, Tupper = 0.0, Tmin = 0.0, Tmax = 0.0;
        int CCeffect = 0;
        double GDbioLow = 0.0, WP = 0.0;
        int WPy = 100;
        double dHIdt = 0.0;
        int HI = 0;
        double Kc = 0.0, KcDecline = 0.0;
        bool CalendarDays = true, Determinant = false;
    };
    CropInputs in_;
    // The crop of the trial seasons (its kind comes from `Crop`).
    TrialCrop TrialCropOfInputs() const;
    rep_FertilityCalibration calibration_;
    bool newShowing_ = false;

    void ReadHiddenInputs();
    // Days (L12SF) and degree-days (GDDL12SF) to full canopy under the stress; may lower the CGC and
    // raise the CCx reduction of E when the stressed canopy would not close in the time available.
    void StressedFullCanopy(int Level, rep_FertilityEffects& E, int& L12SF, int& GDDL12SF) const;
    double RelativeBiomass(int Level, const rep_FertilityEffects& E, int L12SF, int GDDL12SF) const;
    // One step of the effect towards the target; Stop is set at a bound.
    void StepEffect(Effect Which, bool Increase, int Lower, int Upper, rep_FertilityEffects& E,
                    rep_FertilityCalibration& Cal, bool& Stop) const;
    void RefitEffect(Effect Which, int Target, rep_FertilityEffects& E, rep_FertilityCalibration& Cal,
                     double& RelativeBiomass, bool& Stop);
    void TuneEffect(Effect Which, bool Up);
    void StoreTunedCalibration(const rep_FertilityCalibration& Cal);
    void ShowTimeToFullCanopy(int L12SF);
    void ShowCalibratedCropParameters(const rep_FertilityEffects& E, int L12SF, int GDDL12SF, double& Ratio);
    void ShowCCxReduction(int R);
    void StepObservedCCxReduction(bool Up);
    void ShowShapeFactors();
    ui::CheckBox& FixBox(Effect Which);
    void ReleaseEffect(Effect Which);
};

extern TCalibrateSFMenu* CalibrateSFMenu; // created by CreateCropToolsForms()

// Shows the window modally on `crop`, whose trial seasons run under the default minimum and maximum air
// temperatures TminDefault and TmaxDefault (degC), with Determinant telling whether determinancy is linked
// with flowering. Gives the level and shape factors the window leaves: its calibration after Close, the
// crop's (as written, to two decimals) after Cancel; Calibrated is true unless all four shapes are 25 (no
// response).
rep_FertilityCalibration OpenCalibrateSFMenu(const rep_Crop& crop, double TminDefault, double TmaxDefault,
                                             bool Determinant);
