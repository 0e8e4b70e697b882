#pragma once
// The dialog that creates a new crop file from a file name, a description, the crop kind, the planting
// method, C3 or C4, winter dormancy (forage crops) and the first day and length of the cycle. It fills
// `Crop` with the default parameter set of those choices only to write the file into the DATA folder,
// takes that file as the current crop on the first day given, as the selection dialog takes a crop chosen
// (ChooseCreatedCrop; refused there, nothing is written and the dialog stays open), and opens the crop
// editor on it.
#include "crop_annual/CropCreation.h"
#include "environment/ClimateEnvironment.h"
#include "ui/Ui.h"

#include <optional>

class TCreateCropMenu : public ui::Form {
public:
    TCreateCropMenu();

    ui::Label LabelFileName{this, "LabelFileName"};
    ui::Edit EditFileName{this, "EditFileName"};
    ui::Label LabelDot{this, "LabelDot"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label LabelFileDescription{this, "LabelFileDescription"};
    ui::Edit EditDescription{this, "EditDescription"};
    ui::Label LabelType{this, "LabelType"};
    ui::Panel AnnualPanel{this, "AnnualPanel"};
    ui::Label LabelAnnuals{&AnnualPanel, "LabelAnnuals"};
    ui::RadioButton RadioFruitGrain{&AnnualPanel, "RadioFruitGrain"};
    ui::RadioButton RadioVegetative{&AnnualPanel, "RadioVegetative"};
    ui::RadioButton RadioRootsTubers{&AnnualPanel, "RadioRootsTubers"};
    ui::Label LabelPerennials{&AnnualPanel, "LabelPerennials"};
    ui::RadioButton RadioForage{&AnnualPanel, "RadioForage"};
    ui::Panel PanelDormantPeriod{this, "PanelDormantPeriod"};
    ui::RadioButton RadioDormant{&PanelDormantPeriod, "RadioDormant"};
    ui::RadioButton RadioNonDormant{&PanelDormantPeriod, "RadioNonDormant"};
    ui::Panel CPanel{this, "CPanel"};
    ui::RadioButton RadioC3{&CPanel, "RadioC3"};
    ui::RadioButton RadioC4{&CPanel, "RadioC4"};
    ui::Label LabelPlanting{this, "LabelPlanting"};
    ui::Panel Panel2{this, "Panel2"};
    ui::RadioButton RadioSowing{&Panel2, "RadioSowing"};
    ui::RadioButton RadioTransplanting{&Panel2, "RadioTransplanting"};
    ui::Label LabelCropPeriod{this, "LabelCropPeriod"};
    ui::GroupBox GroupBoxCalender{this, "GroupBoxCalender"};
    ui::Label LabelFrom{&GroupBoxCalender, "LabelFrom"};
    ui::ComboBox ComboDay{&GroupBoxCalender, "ComboDay"};
    ui::ComboBox ComboMonth{&GroupBoxCalender, "ComboMonth"};
    ui::Edit EditYear{&GroupBoxCalender, "EditYear"};
    ui::Label LabelPlantM1{&GroupBoxCalender, "LabelPlantM1"};
    ui::Label LabelTo{&GroupBoxCalender, "LabelTo"};
    ui::Label LabelEndDate{&GroupBoxCalender, "LabelEndDate"};
    ui::Label LabelMaturity{&GroupBoxCalender, "LabelMaturity"};
    ui::Label LabelGrwingCycle{&GroupBoxCalender, "LabelGrwingCycle"};
    ui::Edit EditLTot{&GroupBoxCalender, "EditLTot"};
    ui::Label LabelDays{&GroupBoxCalender, "LabelDays"};
    ui::Label LabelPlantM2{&GroupBoxCalender, "LabelPlantM2"};
    ui::Panel PanelPerennial{&GroupBoxCalender, "PanelPerennial"};
    ui::Label LabelGrowingPeriodPerennial2{&PanelPerennial, "LabelGrowingPeriodPerennial2"};
    ui::Label LabelFromCycle{&PanelPerennial, "LabelFromCycle"};
    ui::ComboBox ComboBoxMonth{&PanelPerennial, "ComboBoxMonth"};
    ui::Label LabelGrowingPeriodPerennial3{&PanelPerennial, "LabelGrowingPeriodPerennial3"};
    ui::Edit EditMonth{&PanelPerennial, "EditMonth"};
    ui::Label Labelfrom2{&PanelPerennial, "Labelfrom2"};
    // Filled with the derived stage lengths, never shown.
    ui::Panel Panel4{this, "Panel4"};
    ui::Label LabelIni{&Panel4, "LabelIni"};
    ui::Label LabelDev{&Panel4, "LabelDev"};
    ui::Label LabelMid{&Panel4, "LabelMid"};
    ui::Label LabelEnd{&Panel4, "LabelEnd"};
    ui::Label LabelTot{&Panel4, "LabelTot"};
    ui::Button CreateButton{this, "CreateButton"};
    ui::Button CancelButton{this, "CancelButton"};

    NewCropChoices New; // the dialog's working state, reset at every activation
    // What fitting the growing period told when the new crop was taken as the crop in use, for the window
    // that opened this one to show; none when the dialog was left without a new crop.
    std::optional<GrowingPeriodFit> CropFit;

    void FormShow(ui::Control& sender);
    // Resets the choices once per showing: a message box re-activates the dialog and must not throw
    // away what the user chose.
    void FormActivate(ui::Control& sender);
    void KindClick(ui::Control& sender); // RadioFruitGrainClick .. RadioForageClick
    void PlantingClick(ui::Control& sender);
    void DormancyClick(ui::Control& sender);
    void EditLTotExit(ui::Control& sender);
    void ComboDayChange(ui::Control& sender);
    void EditYearExit(ui::Control& sender);
    void ComboBoxMonthChange(ui::Control& sender);
    void CreateButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);

private:
    bool newShowing_ = false;
    void SetCreateCropCaptions();
    void RefreshCreationDialog();
    void DeriveAndShowStages();
    void ShowCreationEndDate();
    // The last day of the new crop's first season, as the crop editor and the run will find it.
    int CreationEndDay() const;
    void ShowDate(int day);
    void KeepFirstDayInClimate();
    void ComputeCycleFromMonth();
    void ShowCycleEndMonth();
    void ShowPlantingTexts();
};

extern TCreateCropMenu* CreateCropMenu; // created by CreateCropAnnualForms()
