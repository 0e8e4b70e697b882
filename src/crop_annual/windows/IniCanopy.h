#pragma once
// The plant density estimator: the plant density of a crop from a sowing rate (with the 1000-seed mass and
// the germination rate) or from the row and plant spacing, and the initial canopy cover that density gives
// with the canopy size of one seedling. The sowing and spacing inputs persist in "Planting.PAR".
//
// Hand-over with the opener (the crop editors):
//   InitialCanopyMenu->LabelCoverSeedling.SetCaption(rt::FormatReal(seedlingCm2, 6, 2));
//   InitialCanopyMenu->LabelPlantDens.SetCaption(rt::FormatInt(plantsPerHa));  // blanks may group digits
//   InitialCanopyMenu->CheckBoxSowing.SetChecked(sown);
//   InitialCanopyMenu->CheckBoxTransplant.SetChecked(transplanted);
//   DialogAccepted = false;
//   InitialCanopyMenu->ShowModal();
//   if (DialogAccepted) plantsPerHa = rt::StrToInt(<LabelPlantDens without its blanks>);
// A crop that is neither sown nor transplanted (regrowth) is treated as transplanted: only row planting.
#include "ui/Ui.h"

#include <string>

// The plant density as the window hands it back: right-aligned in 8 characters and split by a blank after
// the 2nd and the 5th (40000 -> "    40 000"). A density of more than eight digits is grouped by three from
// the right ("100 000 000"), so that it still reads back once the blanks are removed.
std::string PlantDensityText(long long plantsPerHa);

class TInitialCanopyMenu : public ui::Form {
public:
    TInitialCanopyMenu();

    // Hand-over: both check boxes stay hidden.
    ui::CheckBox CheckBoxSowing{this, "CheckBoxSowing"};
    ui::CheckBox CheckBoxTransplant{this, "CheckBoxTransplant"};

    ui::Label LabelTypePlanting{this, "LabelTypePlanting"};

    ui::Shape ShapeSD1{this, "ShapeSD1"};
    ui::RadioButton RadioSowing{this, "RadioSowing"};
    ui::Edit EditSeedHa{this, "EditSeedHa"};
    ui::Label LabelU1{this, "LabelU1"};
    ui::Label LabelT1{this, "LabelT1"};
    ui::Edit EditSeedMass{this, "EditSeedMass"};
    ui::Label LabelU2{this, "LabelU2"};
    ui::Label LabelT2{this, "LabelT2"};
    ui::Edit EditGerminationRate{this, "EditGerminationRate"};
    ui::Label LabelU3{this, "LabelU3"};

    ui::Shape ShapeRP1{this, "ShapeRP1"};
    ui::Shape ShapeRP2{this, "ShapeRP2"};
    ui::RadioButton RadioRow{this, "RadioRow"};
    ui::Label LabelT3{this, "LabelT3"};
    ui::Edit EditRowSpace{this, "EditRowSpace"};
    ui::Label LabelU4{this, "LabelU4"};
    ui::Label LabelT4{this, "LabelT4"};
    ui::Edit EditPlantM{this, "EditPlantM"};
    ui::Label LabelU5{this, "LabelU5"};

    ui::Bevel BevelResult{this, "BevelResult"};
    ui::Label LabelPD1{this, "LabelPD1"};
    ui::Label LabelPlantDens{this, "LabelPlantDens"}; // hand-over in and out
    ui::Label LabelPD2{this, "LabelPD2"};
    ui::Label LabelPDm2{this, "LabelPDm2"};
    ui::Label LabelPD3{this, "LabelPD3"};
    ui::Label Labelsize{this, "Labelsize"};
    ui::Label LabelTypeSeedling{this, "LabelTypeSeedling"};
    ui::Label LabelCoverSeedling{this, "LabelCoverSeedling"}; // hand-over in: cm2 per seedling
    ui::Label LabelUcm2{this, "LabelUcm2"};
    ui::Label LabelIni{this, "LabelIni"};
    ui::Label LabelCCo{this, "LabelCCo"};
    ui::Label LabelUCCo{this, "LabelUCCo"};
    ui::Label LabelError{this, "LabelError"};

    ui::Button OKButton{this, "OKButton"};
    ui::Button CancelButton{this, "CancelButton"};

    void FormShow(ui::Control& sender);
    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void RadioSowingClick(ui::Control& sender);
    void RadioRowClick(ui::Control& sender);
    void SowingEditClick(ui::Control& sender);
    void RowEditClick(ui::Control& sender);
    void EditSeedHaExit(ui::Control& sender);
    void EditSeedMassExit(ui::Control& sender);
    void EditGerminationRateExit(ui::Control& sender);
    void EditRowSpaceExit(ui::Control& sender);
    void EditPlantMExit(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);

    // Density of the current method, shown with its initial canopy cover; OK only for a cover of
    // 0.1 to 10 %.
    void EstimatePlantDensity();
    // The inputs of the crop's method adjusted so that they give the density handed over.
    void FitInputsToPlantDensity();

private:
    double sowingRate_ = 30.0;   // kg seed/ha
    double seedMass_ = 50.0;     // g per 1000 seeds
    int germination_ = 80;       // %
    double rowSpacing_ = 0.5;    // m
    double plantSpacing_ = 0.5;  // m
    long long plantDensity_ = 0; // plants/ha
    int method_ = 0;             // 0 sowing rate, 1 row planting
    bool saveOnClose_ = false;
    bool newShowing_ = false;

    bool Sown() const { return CheckBoxSowing.Checked(); }
    void SetCaptions();
    void FillFromSettings();
    void ShowPlantingKind();
    void ChooseMethod(int method);
};

extern TInitialCanopyMenu* InitialCanopyMenu; // created by CreateCropAnnualForms()
