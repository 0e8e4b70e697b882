#pragma once
// The climate file creation window: a new climate file (".CLI") in the data folder, composed of a rain,
// an ETo, an air temperature and a CO2 file chosen from the data base (the file selection dialog) or
// created anew (the new series file dialog). Opening it empties the four components of the shared climate;
// writing the new file makes it the current climate file, and every other way out restores the
// components of the climate file that was current.
#include "core/Global.h"
#include "environment/ClimateEnvironment.h"
#include "ui/Ui.h"

#include <optional>
#include <string>

class TCreateClimMenu : public ui::Form {
public:
    TCreateClimMenu();

    ui::Label LabelFname{this, "LabelFname"}; // hidden: the caption of FileNameLabel
    ui::Label FileNameLabel{this, "FileNameLabel"};
    ui::Edit EditFileName{this, "EditFileName"};
    ui::Label LabelDot{this, "LabelDot"};
    ui::Edit EditExtension{this, "EditExtension"};
    ui::Label LabelDesc{this, "LabelDesc"}; // hidden: the caption of LabelDescription
    ui::Label LabelDescription{this, "LabelDescription"};
    ui::Edit EditDescription{this, "EditDescription"};

    ui::Label Labelsel{this, "Labelsel"};
    ui::Label LabelRainF{this, "LabelRainF"};
    ui::Edit RainFileEdit{this, "RainFileEdit"};
    ui::Edit RainName{this, "RainName"};
    ui::Label LabelEToF{this, "LabelEToF"};
    ui::Edit EToFileEdit{this, "EToFileEdit"};
    ui::Edit EToName{this, "EToName"};
    ui::Label LabelTempF{this, "LabelTempF"};
    ui::Edit TempFileEdit{this, "TempFileEdit"};
    ui::Edit TempName{this, "TempName"};
    ui::Label LabelCO2F{this, "LabelCO2F"};
    ui::Edit CO2FileEdit{this, "CO2FileEdit"};
    ui::Edit CO2Name{this, "CO2Name"};
    ui::Label WarningLabel{this, "WarningLabel"};

    ui::GroupBox GroupBoxDB{this, "GroupBoxDB"};
    ui::RadioButton RadioRain{&GroupBoxDB, "RadioRain"};
    ui::RadioButton RadioETo{&GroupBoxDB, "RadioETo"};
    ui::RadioButton RadioTemp{&GroupBoxDB, "RadioTemp"};
    ui::RadioButton RadioCO2{&GroupBoxDB, "RadioCO2"};
    ui::Image ImageDataBase{&GroupBoxDB, "ImageDataBase"};
    ui::Button SelectButton{&GroupBoxDB, "SelectButton"};
    ui::Button CreateButton{&GroupBoxDB, "CreateButton"};

    ui::Button CancelButton{this, "CancelButton"};
    ui::Button CreateClimButton{this, "CreateClimButton"};
    // Hidden: the component of the chosen radio button ("PLU", "ETo", "TMP" or "CO2").
    ui::Edit FileExtEdit{this, "FileExtEdit"};

    // Whether closing must restore the components of the current climate file.
    bool RestoreOnClose = false;
    // What the step of a climate change told when the new climate file was taken, for the window that
    // opened this one to show; none when the last showing made no new file.
    std::optional<GrowingPeriodFit> ClimateFit;

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void RadioRainClick(ui::Control& sender);
    void RadioEToClick(ui::Control& sender);
    void RadioTempClick(ui::Control& sender);
    void RadioCO2Click(ui::Control& sender);
    void SelectButtonClick(ui::Control& sender);
    void CreateButtonClick(ui::Control& sender);
    void CreateClimButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);

    // The series the next showing starts with in place of none (names in the data folder, "" for none).
    void OfferSeries(const std::string& Rain, const std::string& ETo, const std::string& Temperature);

    void ResetClimateComponents();
    void ShowSelectedClimateFiles();
    // Once the step that follows every change of climate has placed the crop and the period in the new
    // climate file's data, tells the user when the simulation period set apart from the crop is no longer
    // the one set before: the period the main window now shows. Nothing after a showing without a new file.
    void TellChangedPeriod();
    void EmphasizeKindRadio(ui::RadioButton& Chosen);

private:
    bool newShowing_ = false;
    int kindAtShow_ = 0; // ClimDataKind when the window was shown
    std::string offeredRain_, offeredETo_, offeredTemperature_;
    // What the user set before the window emptied the climate: the crop's first and last day and the
    // simulation period. They come back when the window is left without a new file, and stay with the
    // new climate file wherever its data hold them.
    struct PeriodsBefore {
        int CropFirst = 0, CropLast = 0;
        bool FollowsCrop = true;
        int SimFirst = 0, SimLast = 0;
    } before_;
    // Everything as it was when the window was opened: left without a new file, the window has changed
    // nothing, not even what the climate's reloading would place anew (the onset window, the chart kind)
    // nor the modules' shares.
    std::optional<SharedStateSnapshot> stateBefore_;
    // The climate in force when the window was opened: what the new climate file is a change from.
    std::optional<ClimateInForce> climateBefore_;
    // A new climate file was made in the last showing: its period change is still to be told.
    bool periodToTell_ = false;
    void SetCreateClimMenuCaptions();
    void LabelKindButtons();
    void ChooseKind(ui::RadioButton& Radio, int Kind, const char* Ext);
};

extern TCreateClimMenu* CreateClimMenu; // created by CreateClimateForms()

// The series the window starts with in place of none (names in the data folder, "" for none): the import
// hands over the series it has just made, the main window none.
struct OfferedClimSeries {
    std::string Rain, ETo, Temperature;
};
void OpenCreateClimMenu(const OfferedClimSeries& offered = {});
