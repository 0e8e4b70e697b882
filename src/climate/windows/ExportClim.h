#pragma once
// Export of aggregated climate data: the mean of each calendar month (rain, ETo, air temperatures,
// growing degree-days) into one text file and the value of each year into another, both in the output
// folder under names the user gives, extension "OUT".
//
// Calling it: the climate pages offer only the series the climate has (OfferClimateExport) and start each
// climate shown with nothing chosen (StartClimateExportChoices); every caller opens it through
// OpenClimateExport, which writes the default names into EditFileNameMMExport and EditFileNameYExport and
// the output folder into LabelPath. ClimDataKind is left at the series exported last.
//
// The files are written by climate/AggregatedClimateFiles.h with the choices made here.
#include "ui/Ui.h"

#include <string>

class TAggregateForm : public ui::Form {
public:
    TAggregateForm();

    ui::Label LabelTitle{this, "LabelTitle"};
    ui::CheckBox CheckBoxMM{this, "CheckBoxMM"};
    ui::CheckBox CheckBoxMMrain{this, "CheckBoxMMrain"};
    ui::CheckBox CheckBoxMMETo{this, "CheckBoxMMETo"};
    ui::Shape ShapeSelect{this, "ShapeSelect"};
    ui::Panel PanelSelectTime{this, "PanelSelectTime"};
    ui::RadioButton RadioEToDay{&PanelSelectTime, "RadioEToDay"};
    ui::RadioButton RadioETMonth{&PanelSelectTime, "RadioETMonth"};
    ui::CheckBox CheckBoxMMtemp{this, "CheckBoxMMtemp"};
    ui::CheckBox CheckBoxMMGDD{this, "CheckBoxMMGDD"};
    ui::CheckBox CheckBoxY{this, "CheckBoxY"};
    ui::CheckBox CheckBoxYrain{this, "CheckBoxYrain"};
    ui::CheckBox CheckBoxYETo{this, "CheckBoxYETo"};
    ui::CheckBox CheckBoxYtemp{this, "CheckBoxYtemp"};
    ui::CheckBox CheckBoxYGDD{this, "CheckBoxYGDD"};
    ui::Label LabelExp{this, "LabelExp"};
    ui::Panel PanelPath{this, "PanelPath"};
    ui::Label LabelFold{&PanelPath, "LabelFold"};
    ui::Label LabelPath{&PanelPath, "LabelPath"};
    ui::Button PathButton{&PanelPath, "PathButton"};
    ui::Panel PanelFileMM{this, "PanelFileMM"};
    ui::Label LabelFMm{&PanelFileMM, "LabelFMm"};
    ui::Edit EditFileNameMMExport{&PanelFileMM, "EditFileNameMMExport"};
    ui::Edit EditExtensionMM{&PanelFileMM, "EditExtensionMM"};
    ui::Panel PanelFileYT{this, "PanelFileYT"};
    ui::Label LabelFYt{&PanelFileYT, "LabelFYt"};
    ui::Edit EditFileNameYExport{&PanelFileYT, "EditFileNameYExport"};
    ui::Edit EditExtensionY{&PanelFileYT, "EditExtensionY"};
    ui::Label LabelExportMessage{this, "LabelExportMessage"};
    ui::Button ButtonExport{this, "ButtonExport"};
    ui::Button CancelButton{this, "CancelButton"};

    void FormActivate(ui::Control& sender);
    void CheckBoxMMClick(ui::Control& sender);
    void CheckBoxYClick(ui::Control& sender);
    void CheckBoxMMrainClick(ui::Control& sender); // the four monthly series
    void CheckBoxYrainClick(ui::Control& sender);  // the four yearly series
    void PathButtonClick(ui::Control& sender);
    void ButtonExportClick(ui::Control& sender);

    // Shows the ETo-unit choice, the folder and the two file names for what is checked.
    void ShowChoicePanels();

private:
    void SetAggregateFormCaptions();
    void ShowExportMessage(const std::string& text, ui::TColor colour);
};

extern TAggregateForm* AggregateForm; // created by CreateClimateForms()

// The export window offers only the series the climate has: the boxes of a missing series are unchecked
// and disabled, and with no series at all nothing can be exported. Does nothing before the window exists.
void OfferClimateExport(bool Rain, bool ETo, bool Temperature);
// A climate shown anew starts the export with no series chosen and ETo per month; the choices then stay
// from one opening to the next. Does nothing before the window exists.
void StartClimateExportChoices();
// Shows the window modally to export the climate of the file `ClimFileName` into the output folder, under
// names made of the file's name without extension (empty names without climate file). Does nothing before
// the window exists.
void OpenClimateExport(const std::string& ClimFileName);
