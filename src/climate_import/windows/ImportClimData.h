#pragma once
// The weather import window: a person picks a weather text file of the import folder, sees it scanned,
// gives each column a parameter and unit, sets the time range, the station and the ETo settings, sees
// which series can be made and how ETo will be obtained, and creates the rain, temperature and ETo series
// in the data folder (and, if asked, a climate file that combines them).
//
// Everything shown is rebuilt when the window is activated; a value typed into a field is checked when the
// field is left: a text that is no number is refused with a message, and a value beyond the field's limits
// is reported and replaced by the limit, never silently.
#include "climate_import/ImportReport.h"
#include "climate_import/windows/ImportExecution.h"
#include "core/Global.h"
#include "ui/Ui.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TImportClimMenu : public ui::Form {
public:
    TImportClimMenu();

    ui::PageControl PageControlImport{this, "PageControlImport"};

    // Input file
    ui::TabSheet FileSheet{&PageControlImport, "FileSheet"};
    // The folder of the weather files: the import folder or one of its sub-folders, never further.
    ui::Label LabelFolder{&FileSheet, "LabelFolder"};
    ui::DirectoryListBox DirectoryListBoxINPUT{&FileSheet, "DirectoryListBoxINPUT"};
    ui::Label LabelFolderName{&FileSheet, "LabelFolderName"};
    ui::Label LabelFiles{&FileSheet, "LabelFiles"};
    ui::StringGrid FileImportStringGrid{&FileSheet, "FileImportStringGrid"};
    ui::Label LabelSelected{&FileSheet, "LabelSelected"};
    ui::Edit SelectedFileEdit{&FileSheet, "SelectedFileEdit"};
    ui::Label LabelNrLines{&FileSheet, "LabelNrLines"};
    ui::Label LabelNrCol{&FileSheet, "LabelNrCol"};
    ui::Label LabelLineInfo{&FileSheet, "LabelLineInfo"};
    ui::Label LabelCheckLine{&FileSheet, "LabelCheckLine"};
    ui::Label LabelLineNr{&FileSheet, "LabelLineNr"};
    // What is wrong with that line, with the file's name and the line's number, as the readers say it.
    ui::Label LabelLineReason{&FileSheet, "LabelLineReason"};
    ui::Label LabelUndef{&FileSheet, "LabelUndef"};
    ui::Edit EditUndef{&FileSheet, "EditUndef"};

    // Time range
    ui::TabSheet MetDataSheet{&PageControlImport, "MetDataSheet"};
    ui::RadioButton RadioDay{&MetDataSheet, "RadioDay"};
    ui::RadioButton RadioDecade{&MetDataSheet, "RadioDecade"};
    ui::RadioButton RadioMonth{&MetDataSheet, "RadioMonth"};
    ui::CheckBox CheckNotLinked{&MetDataSheet, "CheckNotLinked"};
    ui::Label LabelFrom{&MetDataSheet, "LabelFrom"};
    ui::ComboBox FromDayCombo{&MetDataSheet, "FromDayCombo"};
    ui::ComboBox FromMonthCombo{&MetDataSheet, "FromMonthCombo"};
    ui::Edit FromYearEdit{&MetDataSheet, "FromYearEdit"};
    ui::Label LabelTo{&MetDataSheet, "LabelTo"};
    ui::ComboBox ToDayCombo{&MetDataSheet, "ToDayCombo"};
    ui::ComboBox ToMonthCombo{&MetDataSheet, "ToMonthCombo"};
    ui::Edit ToYearEdit{&MetDataSheet, "ToYearEdit"};
    ui::Label LabelNrRecords{&MetDataSheet, "LabelNrRecords"};
    ui::Label LabelRangeCheck{&MetDataSheet, "LabelRangeCheck"};
    // What the sheet needs before it can be used: a file.
    ui::Label LabelTimeRangeNoFile{&MetDataSheet, "LabelTimeRangeNoFile"};

    // Climatic parameters
    ui::TabSheet ParamSheet{&PageControlImport, "ParamSheet"};
    ui::Edit SelectedFileEdit2{&ParamSheet, "SelectedFileEdit2"};
    ui::StringGrid StringGridNrCol{&ParamSheet, "StringGridNrCol"};
    ui::StringGrid StringGridClimParam{&ParamSheet, "StringGridClimParam"};
    ui::StringGrid StringGridMinMax{&ParamSheet, "StringGridMinMax"};
    ui::StringGrid StringGridUpLow{&ParamSheet, "StringGridUpLow"};
    ui::StringGrid StringGridMissing{&ParamSheet, "StringGridMissing"};
    // The parameter choice box: one grid per kind of parameter (code, symbol, unit, description); a click
    // on a row gives that parameter to the current column. While it is open it takes the place of the
    // column grids.
    ui::GroupBox GroupBoxCode{&ParamSheet, "GroupBoxCode"};
    ui::StringGrid StringGridTemp{&GroupBoxCode, "StringGridTemp"};
    ui::StringGrid StringGridHum{&GroupBoxCode, "StringGridHum"};
    ui::StringGrid StringGridETo{&GroupBoxCode, "StringGridETo"};
    ui::StringGrid StringGridWind{&GroupBoxCode, "StringGridWind"};
    ui::StringGrid StringGridRad{&GroupBoxCode, "StringGridRad"};
    ui::StringGrid StringGridRain{&GroupBoxCode, "StringGridRain"};
    ui::StringGrid StringGridNA{&GroupBoxCode, "StringGridNA"};
    ui::Button BitBtnClList{&GroupBoxCode, "BitBtnClList"};
    ui::Label LabelColumnInfo{&ParamSheet, "LabelColumnInfo"};
    ui::Label LabelNotRelevant{&ParamSheet, "LabelNotRelevant"};
    ui::Button UpdateRangeButton{&ParamSheet, "UpdateRangeButton"};
    // The verdict of every column, one row each: its number, parameter, unit and range verdict, and what
    // is to be done about it. A column that stops the import has a red mark under its data.
    ui::StringGrid StringGridParamReport{&ParamSheet, "StringGridParamReport"};
    ui::StringGrid StringGridParamReport2{&ParamSheet, "StringGridParamReport2"};
    std::array<std::unique_ptr<ui::Shape>, 10> ShapeParamMarks;
    ui::Shape ShapeParamGREEN{&ParamSheet, "ShapeParamGREEN"};
    ui::Shape ShapeParamRED{&ParamSheet, "ShapeParamRED"};
    ui::Label NoImportLabel{&ParamSheet, "NoImportLabel"};

    // Station and ETo
    ui::TabSheet TabSheetETo{&PageControlImport, "TabSheetETo"};
    ui::Label LabelStation{&TabSheetETo, "LabelStation"};
    ui::Edit StationEdit{&TabSheetETo, "StationEdit"};
    ui::Label LabelAltitude{&TabSheetETo, "LabelAltitude"};
    ui::Edit AltitudeEdit{&TabSheetETo, "AltitudeEdit"};
    ui::GroupBox GroupBoxLatitude{&TabSheetETo, "GroupBoxLatitude"};
    ui::RadioButton RadioDegMin{&GroupBoxLatitude, "RadioDegMin"};
    ui::RadioButton RadioDecimal{&GroupBoxLatitude, "RadioDecimal"};
    ui::Edit LatDegEdit{&GroupBoxLatitude, "LatDegEdit"};
    ui::Label LabelDeg{&GroupBoxLatitude, "LabelDeg"};
    ui::Edit LatMinEdit{&GroupBoxLatitude, "LatMinEdit"};
    ui::Label LabelMin{&GroupBoxLatitude, "LabelMin"};
    ui::Edit LatDegDecEdit{&GroupBoxLatitude, "LatDegDecEdit"};
    ui::Label LabelLatUnit{&GroupBoxLatitude, "LabelLatUnit"};
    ui::ComboBox LatitudeBox{&GroupBoxLatitude, "LatitudeBox"};
    ui::Label LabelWindHeight{&TabSheetETo, "LabelWindHeight"};
    ui::Edit EditU2height{&TabSheetETo, "EditU2height"};
    ui::Button ButtonMissingData{&TabSheetETo, "ButtonMissingData"};
    // The ETo inputs that the coefficients stand in for ("- wind speed"), one a line.
    ui::Label LabelEstimate1{&TabSheetETo, "LabelEstimate1"};
    ui::Label LabelEstimate2{&TabSheetETo, "LabelEstimate2"};
    ui::Label LabelEstimate3{&TabSheetETo, "LabelEstimate3"};

    // Coefficients that stand in for missing data, shown on demand.
    ui::Panel PanelCoeffMissingData{&TabSheetETo, "PanelCoeffMissingData"};
    // Each box is headed by the input it stands in for; the label in it names the coefficient.
    ui::GroupBox GroupBoxKRs{&PanelCoeffMissingData, "GroupBoxKRs"};
    ui::Label LabelKRs{&GroupBoxKRs, "LabelKRs"};
    ui::Edit EditKRs{&GroupBoxKRs, "EditKRs"};
    ui::RadioButton RadioInter{&GroupBoxKRs, "RadioInter"};
    ui::RadioButton RadioCoast{&GroupBoxKRs, "RadioCoast"};
    ui::GroupBox GroupBoxTminCorr{&PanelCoeffMissingData, "GroupBoxTminCorr"};
    ui::Label LabelTminCorr{&GroupBoxTminCorr, "LabelTminCorr"};
    ui::Edit EditTminCorr{&GroupBoxTminCorr, "EditTminCorr"};
    ui::RadioButton RadioHumid{&GroupBoxTminCorr, "RadioHumid"};
    ui::RadioButton RadioArid{&GroupBoxTminCorr, "RadioArid"};
    ui::GroupBox GroupBoxU2{&PanelCoeffMissingData, "GroupBoxU2"};
    ui::Label LabelU2{&GroupBoxU2, "LabelU2"};
    ui::Edit EditU2{&GroupBoxU2, "EditU2"};
    ui::RadioButton RadioUSmall{&GroupBoxU2, "RadioUSmall"};
    ui::RadioButton RadioUdef{&GroupBoxU2, "RadioUdef"};
    ui::RadioButton RadioUStrong{&GroupBoxU2, "RadioUStrong"};
    ui::GroupBox GroupBoxAngstrom{&PanelCoeffMissingData, "GroupBoxAngstrom"};
    ui::RadioButton RadioAngDef{&GroupBoxAngstrom, "RadioAngDef"};
    ui::RadioButton RadioAngCal{&GroupBoxAngstrom, "RadioAngCal"};
    ui::Label LabelA{&GroupBoxAngstrom, "LabelA"};
    ui::Edit Edita{&GroupBoxAngstrom, "Edita"};
    ui::Label LabelB{&GroupBoxAngstrom, "LabelB"};
    ui::Edit Editb{&GroupBoxAngstrom, "Editb"};
    ui::CheckBox CheckBoxAdjustZ{&GroupBoxAngstrom, "CheckBoxAdjustZ"};
    ui::Label LabelClearSky{&GroupBoxAngstrom, "LabelClearSky"};
    ui::Button CloseButtonCoeffPanel{&PanelCoeffMissingData, "CloseButtonCoeffPanel"};
    ui::GroupBox GroupBoxMethod{&TabSheetETo, "GroupBoxMethod"};
    ui::Label LabelHumidity{&GroupBoxMethod, "LabelHumidity"};
    ui::Label LabelWind{&GroupBoxMethod, "LabelWind"};
    ui::Label LabelRadiation{&GroupBoxMethod, "LabelRadiation"};
    ui::Label LabelDirect{&GroupBoxMethod, "LabelDirect"};
    // Shown while latitude and altitude are still the defaults, which ETo cannot be computed with.
    ui::Panel WarningCoordinatesPanel{&TabSheetETo, "WarningCoordinatesPanel"};
    ui::Label LabelWarningCoordinates1{&WarningCoordinatesPanel, "LabelWarningCoordinates1"};
    ui::Label LabelWarningCoordinates2{&WarningCoordinatesPanel, "LabelWarningCoordinates2"};
    // 10-daily and monthly ETo is a mean per day of the period.
    ui::Label LabelMeanETo{&TabSheetETo, "LabelMeanETo"};

    // Series files
    ui::TabSheet FilesToImport{&PageControlImport, "FilesToImport"};
    ui::Label LabelStation2{&FilesToImport, "LabelStation2"};
    ui::Edit StationEdit2{&FilesToImport, "StationEdit2"};
    ui::Button PathButton{&FilesToImport, "PathButton"};
    ui::Label LabelPath{&FilesToImport, "LabelPath"};
    ui::Label LabelFileName{&FilesToImport, "LabelFileName"};
    ui::Label LabelDescription{&FilesToImport, "LabelDescription"};
    ui::CheckBox CheckBoxRain{&FilesToImport, "CheckBoxRain"};
    ui::Edit EditRainFile{&FilesToImport, "EditRainFile"};
    ui::Edit EditRainDescription{&FilesToImport, "EditRainDescription"};
    ui::Label InfoRainFile{&FilesToImport, "InfoRainFile"};
    ui::CheckBox CheckBoxTemp{&FilesToImport, "CheckBoxTemp"};
    ui::Edit EditTempFile{&FilesToImport, "EditTempFile"};
    ui::Edit EditTempDescription{&FilesToImport, "EditTempDescription"};
    ui::Label InfoTempFile{&FilesToImport, "InfoTempFile"};
    ui::CheckBox CheckBoxETo{&FilesToImport, "CheckBoxETo"};
    ui::Edit EditEToFile{&FilesToImport, "EditEToFile"};
    ui::Edit EditEToDescription{&FilesToImport, "EditEToDescription"};
    ui::Label InfoEToFile{&FilesToImport, "InfoEToFile"};
    ui::Label PanelCreateInfo{&FilesToImport, "PanelCreateInfo"};
    ui::Button CreateButton{&FilesToImport, "CreateButton"};
    ui::Label LabelCreated{&FilesToImport, "LabelCreated"};
    ui::ListBox ListBoxCreated{&FilesToImport, "ListBoxCreated"};
    // Why Create made nothing: which series' name is missing or cannot be used. Editing a name or
    // choosing the series again takes it away.
    ui::Panel PanelErrorFileName{&FilesToImport, "PanelErrorFileName"};
    ui::Label LabelWhichFile{&PanelErrorFileName, "LabelWhichFile"};
    ui::Label LabelErrorFileName{&PanelErrorFileName, "LabelErrorFileName"};
    ui::Button OKButton{&PanelErrorFileName, "OKButton"};
    ui::Button CreateCLIbutton{&FilesToImport, "CreateCLIbutton"};

    ui::Button MainMenuButton{this, "MainMenuButton"};
    ui::Button CancelButton{this, "CancelButton"};

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void DirectoryListBoxINPUTChange(ui::Control& sender);
    void FileImportStringGridDblClick(ui::Control& sender);
    void EditUndefExit(ui::Control& sender);
    void StringGridNrColClick(ui::Control& sender);
    void ColumnGridClick(ui::Control& sender);
    void ParameterChosen(ui::Control& sender);
    void UpdateRangeButtonClick(ui::Control& sender);
    void RecordKindClick(ui::Control& sender);
    void CheckNotLinkedClick(ui::Control& sender);
    void FromDateChange(ui::Control& sender);
    void ToDateChange(ui::Control& sender);
    void StationEditChange(ui::Control& sender);
    void StationEditExit(ui::Control& sender);
    void AltitudeEditExit(ui::Control& sender);
    void LatDegDecEditExit(ui::Control& sender);
    void LatDegMinEditExit(ui::Control& sender);
    void LatitudeBoxChange(ui::Control& sender);
    void LatitudeFormClick(ui::Control& sender);
    void EToSettingExit(ui::Control& sender);
    void EToPresetClick(ui::Control& sender);
    void AngstromExit(ui::Control& sender);
    void AngstromChoiceClick(ui::Control& sender);
    void CheckBoxAdjustZClick(ui::Control& sender);
    void CheckBoxCLIClick(ui::Control& sender);
    void PathButtonClick(ui::Control& sender);
    void CreateButtonClick(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);
    void CreateCLIbuttonClick(ui::Control& sender);

    // The column a parameter chosen in the list goes to (1..10).
    int CurrentColumn() const { return currentColumn_; }
    // The choice grid that offers a code, and its row; nullptr for a code outside the table.
    ui::StringGrid* ChoiceGridOf(int Code, int& Row);

private:
    // The modules' shares as the window was shown. The import's scan, settings and markers are its own
    // working state: the window gives them back when it closes, whatever it wrote.
    std::optional<SharedStateSnapshot> shownWith_;
    // The series files written since the window was shown: what the program knows of their bytes (a
    // series in use replaced is known as read) is not given back with the shares.
    std::vector<std::string> written_;
    int currentColumn_ = 1;
    bool degMin_ = true;              // the latitude is entered in degrees and minutes
    bool angstromCalibrated_ = false; // the person chose to give as and bs
    bool South() const;
    bool filled_ = false;
    // Whether each series could be created at the last check: a series that becomes possible is checked.
    bool rainPossible_ = false, tempPossible_ = false, etoPossible_ = false;
    bool showing_ = false;
    ui::Edit& FailedNameEdit();
    int failedSeries_ = 0; // the series whose name Create refused: 2 rain, 3 temperature, 4 ETo; 0 none
    CreatedFilesList created_;
    // The series the last Create wrote (names in the data folder), offered to a new climate file.
    std::string lastRain_, lastTemperature_, lastETo_;
    ImportScanResult scan_{ifsNoFile, 0, {}};
    ImportFeasibility feasibility_;
    void ShowImportCaptions();
    void ListFiles();
    void FillParameterGrids();
    void OpenCodeBox(int Column);
    void CloseCodeBox();
    void ShowScan();
    void ShowTimeRange();
    void ShowColumns();
    void ShowStation();
    void ShowPresets();
    // A new latitude (degrees, south negative): the coordinates are checked again.
    void SetLatitude(double Latitude);
    void ShowFeasibility();
    void ShowCreated();
    // The default descriptions follow the station, the record kind and the dates; a description the
    // person typed stays until one of those changes.
    void ShowSeriesDescriptions();
    std::string descriptionsOf_;
    void ShowAll();
    void EnableCreate();
    // Reads a field; a text that is no number is refused with a message naming the field.
    bool ReadField(ImportField Field, ui::Edit& Edit, const char* NameEN, const char* NameFR, double& Value);
};

extern TImportClimMenu* ImportClimMenu; // created by CreateAllForms()
