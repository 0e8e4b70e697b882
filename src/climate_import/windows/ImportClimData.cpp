/*
 * Runs the weather import: a file is picked and scanned, its columns get parameter codes, period
 * and station are set, and rain, temperature and ETo series are written to the data folder. The
 * settings live in the shared ClimateFileImport and the scan result in scan_; handlers change
 * these and then call ShowAll, which redraws the sheets from them. Redrawing sets controls from
 * code, so showing_ makes the click handlers concerned return at once. The first activation of a
 * showing takes a copy of the shared state and starts afresh; FormClose gives that state back,
 * except for what the import produced.
 */
#include "climate_import/windows/ImportClimData.h"

#include "climate/windows/NewClimateFileWindow.h"
#include "climate_import/GlobalEToCalc.h"
#include "climate_import/ImportReport.h"
#include "climate_import/ImportScan.h"
#include "climate_import/windows/LimitsForm.h"
#include "core/DayNumbers.h"
#include "core/EnvironmentRefusal.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/SetPath.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Null until CreateClimateImportForms makes the window; nothing here deletes it.
TImportClimMenu* ImportClimMenu = nullptr;

namespace {

// Lines of the weather file shown in the preview grid. That grid has one row more, for the column
// numbers: 6 rows in all.
constexpr int PreviewLines = 5;

std::string Lang(const char* en, const char* fr) {
    return LangText(en, fr);
}

// Rounds before the cast, so that a value held as 21.9999999 gives 22 and not 21. The value must
// fit an int; ReadField narrows what is typed for that reason.
int ToInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// Item 0 is day 1, so the handlers add 1 to ItemIndex and ShowTimeRange subtracts 1. The 31 days
// are offered whatever the month; SetFirstDate and SetLastDate get the day as chosen.
void FillDayCombo(ui::ComboBox& box) {
    box.Items.clear();
    for (int d = 1; d <= 31; ++d)
        box.Items.push_back(rt::FormatInt(d));
}

// Item 0 is January, the same shift by one as for the days. The date messages of FromDateChange
// and ToDateChange take the month name back from these items.
void FillMonthCombo(ui::ComboBox& box) {
    box.Items.clear();
    for (int m = 0; m < 12; ++m)
        box.Items.push_back(Language == 1 ? MonthNamesFR[static_cast<size_t>(m)]
                                          : MonthNamesEN[static_cast<size_t>(m)]);
}

// A column's verdict in the window's language; the model gives it in English.
std::string VerdictRange(const ColumnVerdict& v) {
    // An empty range stays empty in French too. The texts below go by Kind, and without this test
    // a column that has no range text could end in the default and be called within the limits.
    if (Language != 1 || v.Range.empty()) return v.Range;
    switch (v.Kind) {
    case ColumnInformation::Disregarded:
        return "non pertinent";
    case ColumnInformation::ExceedsLimits:
        return "Gamme des données hors des limites";
    default:
        return "dans les limites du programme";
    }
}
std::string VerdictInformation(const ColumnVerdict& v) {
    if (Language != 1) return v.Information;
    switch (v.Kind) {
    case ColumnInformation::NotSpecified:
        return "Paramètre climatique pas encore spécifié";
    case ColumnInformation::Disregarded:
        return "Paramètre ignoré";
    case ColumnInformation::ExceedsLimits:
        // BeyondEveryLimit marks data that no setting of the limits can let in; sending the person
        // to the limits dialog would lead nowhere for them.
        return v.BeyondEveryLimit ? "Hors de ce qu'admet une série" : "Modifier les limites";
    default:
        return v.Information;
    }
}

} // namespace

// Places the controls sheet by sheet, fixes the shape of the grids and then connects the handlers.
// It sets no captions, because the language can differ from one showing to the next;
// ShowImportCaptions does that at the first activation. The handlers hold this or the address of a
// member control, so the form must stay where it was created.
TImportClimMenu::TImportClimMenu() : ui::Form("ImportClimMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 900, 640);

    PageControlImport.SetBounds(8, 8, 884, 580);
    for (ui::TabSheet* sheet : {&FileSheet, &MetDataSheet, &ParamSheet, &TabSheetETo, &FilesToImport})
        sheet->SetBounds(4, 24, 876, 552);

    LabelFolder.SetBounds(12, 10, 0, 0);
    DirectoryListBoxINPUT.SetBounds(12, 30, 230, 200);
    LabelFolderName.SetBounds(12, 236, 0, 0);
    LabelFiles.SetBounds(12, 262, 0, 0);
    FileImportStringGrid.SetBounds(12, 282, 230, 258);
    // A single column whose row 0 is the heading; the files start at row 1, which
    // FileImportStringGridDblClick relies on.
    FileImportStringGrid.SetColCount(1);
    FileImportStringGrid.ColWidths(0) = 206;
    FileImportStringGrid.FixedCols = 0;
    LabelSelected.SetBounds(270, 30, 0, 0);
    SelectedFileEdit.SetBounds(270, 50, 220, 21);
    SelectedFileEdit.ReadOnly = true;
    LabelNrLines.SetBounds(270, 90, 0, 0);
    LabelNrCol.SetBounds(270, 112, 0, 0);
    LabelLineInfo.SetBounds(270, 140, 0, 0);
    LabelLineInfo.Font.Color = ui::clRed;
    LabelCheckLine.SetBounds(270, 160, 0, 0);
    LabelCheckLine.Font.Color = ui::clRed;
    LabelLineNr.SetBounds(270, 180, 0, 0);
    LabelLineNr.Font.Color = ui::clRed;
    LabelLineReason.WordWrap = true;
    LabelLineReason.SetBounds(270, 204, 590, 0);
    LabelLineReason.Font.Color = ui::clRed;
    LabelUndef.SetBounds(270, 290, 0, 0);
    EditUndef.SetBounds(270, 310, 100, 21);

    RadioDay.SetBounds(12, 14, 220, 17);
    RadioDecade.SetBounds(12, 36, 220, 17);
    RadioMonth.SetBounds(12, 58, 220, 17);
    CheckNotLinked.SetBounds(260, 14, 300, 17);
    LabelFrom.SetBounds(12, 104, 0, 0);
    FromDayCombo.SetBounds(110, 100, 52, 21);
    FromMonthCombo.SetBounds(170, 100, 120, 21);
    FromYearEdit.SetBounds(298, 100, 56, 21);
    LabelTo.SetBounds(12, 134, 0, 0);
    ToDayCombo.SetBounds(110, 130, 52, 21);
    ToMonthCombo.SetBounds(170, 130, 120, 21);
    ToYearEdit.SetBounds(298, 130, 56, 21);
    // Day and month are picked from a list and not typed, so unlike the years they need no
    // ReadField.
    for (ui::ComboBox* box : {&FromDayCombo, &FromMonthCombo, &ToDayCombo, &ToMonthCombo})
        box->Style = ui::csDropDownList;
    LabelNrRecords.SetBounds(12, 176, 0, 0);
    LabelRangeCheck.SetBounds(12, 200, 0, 0);
    LabelRangeCheck.Font.Color = ui::clRed;
    LabelTimeRangeNoFile.SetBounds(12, 224, 0, 0);
    LabelTimeRangeNoFile.Font.Color = ui::clNavy;

    SelectedFileEdit2.SetBounds(12, 8, 220, 21);
    SelectedFileEdit2.ReadOnly = true;
    constexpr int ColumnRow = 20;
    // Six rows of 20 and 4 spare make 124, so the grid ends at 160 while the parameter grid starts
    // at 166. The red marks, 4 high from 161 on, need that gap.
    StringGridNrCol.SetBounds(12, 36, 852, ColumnRow * (PreviewLines + 1) + 4);
    StringGridClimParam.SetBounds(12, 166, 852, 2 * ColumnRow + 4);
    StringGridMinMax.SetBounds(12, 214, 852, 2 * ColumnRow + 4);
    StringGridUpLow.SetBounds(12, 262, 852, 2 * ColumnRow + 4);
    StringGridMissing.SetBounds(12, 310, 852, ColumnRow + 4);
    for (ui::StringGrid* g :
         {&StringGridNrCol, &StringGridClimParam, &StringGridMinMax, &StringGridUpLow, &StringGridMissing}) {
        // One column more than a file can have: column 0 holds the row titles, so that grid column
        // c shows data column c, which is element c - 1 of the arrays.
        g->SetColCount(MaxImportColumns + 1);
        g->FixedRows = 0;
        g->DefaultRowHeight = ColumnRow;
        g->ColWidths(0) = 100;
        for (int c = 1; c <= MaxImportColumns; ++c)
            g->ColWidths(c) = 74;
    }
    // A red mark under the data of each column that stops the import, in the gap above the parameters.
    for (int c = 0; c < MaxImportColumns; ++c) {
        auto mark = std::make_unique<ui::Shape>(&ParamSheet, "ShapeParam" + std::to_string(c + 1));
        // The left edge adds the grid's 12, 1 for its border, the title column of 100, 74 for each
        // column before this one and 2 of margin. For c = 2 that is 263, and the mark of 70 leaves
        // 2 on either side of the column. A change of the column widths above has to be made here
        // as well.
        mark->SetBounds(12 + 1 + 100 + c * 74 + 2, 161, 70, 4);
        mark->Brush.Color = ui::clRed;
        mark->Pen.Color = ui::clRed;
        mark->Visible = false;
        ShapeParamMarks[static_cast<size_t>(c)] = std::move(mark);
    }
    StringGridNrCol.SetRowCount(PreviewLines + 1);
    // Only the preview has a heading row, the column numbers; the loop above gave the five grids
    // none.
    StringGridNrCol.FixedRows = 1;
    StringGridClimParam.SetRowCount(2);
    StringGridMinMax.SetRowCount(2);
    StringGridUpLow.SetRowCount(2);
    StringGridMissing.SetRowCount(1);
    // Comes after the row counts are set, because the loop goes up to RowCount and rows added
    // later would miss the height the layout counts on.
    for (ui::StringGrid* g :
         {&StringGridNrCol, &StringGridClimParam, &StringGridMinMax, &StringGridUpLow, &StringGridMissing})
        for (int r = 0; r < g->RowCount(); ++r)
            g->RowHeights(r) = ColumnRow;
    LabelColumnInfo.SetBounds(12, 342, 0, 0);
    LabelColumnInfo.Font.Color = ui::clRed;
    LabelNotRelevant.SetBounds(12, 360, 0, 0);
    constexpr int ReportRow = 18;
    // Nine rows of 18 and 4 spare make 166, so both report grids end at 548, inside the sheet's
    // height of 552.
    StringGridParamReport.SetBounds(12, 382, 448, ReportRow * 9 + 4);
    StringGridParamReport2.SetBounds(466, 382, 230, ReportRow * 9 + 4);
    for (ui::StringGrid* g : {&StringGridParamReport, &StringGridParamReport2}) {
        g->DefaultRowHeight = ReportRow;
        g->FixedCols = 0;
        g->FixedRows = 1;
        g->SetRowCount(2);
    }
    StringGridParamReport.SetColCount(4);
    // The verdict takes the room the number, the symbol and the unit leave: its longest text, in either
    // language, says that the data exceed the limits.
    StringGridParamReport.ColWidths(0) = 32;
    StringGridParamReport.ColWidths(1) = 64;
    StringGridParamReport.ColWidths(2) = 90;
    // The four widths add up to 440 in a grid 448 wide; widening one means narrowing another.
    StringGridParamReport.ColWidths(3) = 254;
    StringGridParamReport2.SetColCount(1);
    StringGridParamReport2.ColWidths(0) = 226;
    // The column beside the report holds the verdict and the button that widens the limits.
    ShapeParamGREEN.SetBounds(702, 386, 16, 16);
    ShapeParamGREEN.ShapeType = ui::stEllipse;
    ShapeParamGREEN.Brush.Color = ui::clLime;
    // Lies exactly on the green mark: ShowColumns shows one of the two at most.
    ShapeParamRED.SetBounds(702, 386, 16, 16);
    ShapeParamRED.ShapeType = ui::stEllipse;
    ShapeParamRED.Brush.Color = ui::clRed;
    NoImportLabel.SetBounds(724, 387, 0, 0);
    NoImportLabel.Font.Color = ui::clRed;
    UpdateRangeButton.SetBounds(702, 414, 170, 28);
    // Seven grids in two columns; the box covers the column grids while a parameter is chosen.
    GroupBoxCode.SetBounds(8, 34, 860, 512);
    // The place of one parameter grid in the choice box. The number of rows leaves out the
    // heading, for which one is added below.
    struct ChoiceGridPlace {
        ui::StringGrid* grid;
        int left, top, rows;
    };
    constexpr int ChoiceRow = 18;
    // The row counts must cover the parameters of each group in the table, since
    // FillParameterGrids writes to the row that ChoiceGridOf counts out. A change of a count moves
    // what stands below: the temperature grid is 7 * 18 + 4 = 130 high, ends at 152, and the
    // humidity grid follows at 158.
    for (const ChoiceGridPlace& g :
         {ChoiceGridPlace{&StringGridTemp, 8, 22, 6}, ChoiceGridPlace{&StringGridHum, 8, 158, 14},
          ChoiceGridPlace{&StringGridETo, 8, 438, 1}, ChoiceGridPlace{&StringGridWind, 434, 22, 4},
          ChoiceGridPlace{&StringGridRad, 434, 122, 12}, ChoiceGridPlace{&StringGridRain, 434, 366, 2},
          ChoiceGridPlace{&StringGridNA, 434, 430, 1}}) {
        g.grid->SetBounds(g.left, g.top, 418, ChoiceRow * (g.rows + 1) + 4);
        g.grid->DefaultRowHeight = ChoiceRow;
        g.grid->SetColCount(4);
        g.grid->SetRowCount(g.rows + 1);
        for (int r = 0; r <= g.rows; ++r)
            g.grid->RowHeights(r) = ChoiceRow;
        g.grid->FixedCols = 0;
        g.grid->FixedRows = 1;
        // The whole row is selected because ParameterChosen reads the code from column 0,
        // whichever cell was clicked.
        g.grid->Options |= ui::goRowSelect;
        g.grid->ColWidths(0) = 40;
        g.grid->ColWidths(1) = 62;
        g.grid->ColWidths(2) = 86;
        g.grid->ColWidths(3) = 226;
    }
    BitBtnClList.SetBounds(742, 476, 110, 28);

    LabelStation.SetBounds(12, 16, 0, 0);
    StationEdit.SetBounds(190, 12, 192, 21);
    LabelAltitude.SetBounds(12, 46, 0, 0);
    AltitudeEdit.SetBounds(312, 42, 70, 21);
    GroupBoxLatitude.SetBounds(12, 72, 370, 84);
    RadioDegMin.SetBounds(10, 20, 170, 17);
    RadioDecimal.SetBounds(190, 20, 170, 17);
    LatDegEdit.SetBounds(10, 48, 40, 21);
    LabelDeg.SetBounds(54, 50, 0, 0);
    LatMinEdit.SetBounds(66, 48, 40, 21);
    LabelMin.SetBounds(110, 50, 0, 0);
    // Shares its place with the degrees field; ShowStation shows either the fields for degrees and
    // minutes or this one, as degMin_ says.
    LatDegDecEdit.SetBounds(10, 48, 70, 21);
    LabelLatUnit.SetBounds(124, 51, 0, 0);
    LatitudeBox.SetBounds(260, 48, 100, 21);
    LatitudeBox.Style = ui::csDropDownList;
    LabelWindHeight.SetBounds(12, 176, 0, 0);
    EditU2height.SetBounds(312, 172, 70, 21);
    ButtonMissingData.SetBounds(12, 208, 370, 28);
    LabelEstimate1.SetBounds(24, 242, 0, 0);
    LabelEstimate2.SetBounds(24, 260, 0, 0);
    LabelEstimate3.SetBounds(24, 278, 0, 0);

    // The places inside this panel are those with its four boxes visible. ShowFeasibility stacks
    // the boxes again and fits the panel to those that remain.
    PanelCoeffMissingData.SetBounds(392, 8, 472, 304);
    GroupBoxKRs.SetBounds(6, 4, 460, 52);
    LabelKRs.SetBounds(10, 23, 0, 0);
    EditKRs.SetBounds(146, 20, 56, 21);
    RadioInter.SetBounds(210, 22, 130, 17);
    RadioCoast.SetBounds(344, 22, 110, 17);
    GroupBoxTminCorr.SetBounds(6, 60, 460, 52);
    LabelTminCorr.SetBounds(10, 23, 0, 0);
    EditTminCorr.SetBounds(146, 20, 56, 21);
    RadioHumid.SetBounds(210, 22, 130, 17);
    RadioArid.SetBounds(344, 22, 110, 17);
    GroupBoxU2.SetBounds(6, 116, 460, 52);
    LabelU2.SetBounds(10, 23, 0, 0);
    EditU2.SetBounds(146, 20, 56, 21);
    RadioUSmall.SetBounds(210, 22, 80, 17);
    RadioUdef.SetBounds(294, 22, 90, 17);
    RadioUStrong.SetBounds(388, 22, 66, 17);
    GroupBoxAngstrom.SetBounds(6, 172, 460, 96);
    RadioAngDef.SetBounds(10, 20, 150, 17);
    RadioAngCal.SetBounds(10, 42, 150, 17);
    LabelA.SetBounds(176, 22, 0, 0);
    Edita.SetBounds(200, 18, 56, 21);
    LabelB.SetBounds(176, 46, 0, 0);
    Editb.SetBounds(200, 42, 56, 21);
    CheckBoxAdjustZ.SetBounds(10, 70, 190, 17);
    LabelClearSky.SetBounds(210, 71, 0, 0);
    CloseButtonCoeffPanel.SetBounds(366, 272, 100, 26);
    GroupBoxMethod.SetBounds(12, 320, 752, 140);
    LabelDirect.SetBounds(12, 22, 0, 0);
    LabelHumidity.SetBounds(12, 46, 0, 0);
    LabelWind.SetBounds(12, 70, 0, 0);
    LabelRadiation.SetBounds(12, 94, 0, 0);
    WarningCoordinatesPanel.SetBounds(12, 468, 752, 46);
    WarningCoordinatesPanel.Color = ui::clYellow;
    LabelWarningCoordinates1.SetBounds(10, 6, 0, 0);
    LabelWarningCoordinates1.Font.Color = ui::clRed;
    LabelWarningCoordinates2.SetBounds(10, 24, 0, 0);
    LabelMeanETo.SetBounds(12, 524, 0, 0);
    LabelMeanETo.Font.Color = ui::clNavy;

    PathButton.SetBounds(12, 8, 170, 26);
    LabelPath.SetBounds(192, 13, 0, 0);
    LabelStation2.SetBounds(12, 48, 0, 0);
    StationEdit2.SetBounds(170, 44, 200, 21);
    LabelFileName.SetBounds(170, 80, 0, 0);
    LabelDescription.SetBounds(380, 80, 0, 0);
    // The controls of one series on the last sheet. Either the name and description show, or the
    // info that takes their place.
    struct SeriesRow {
        ui::CheckBox* box;
        ui::Edit *name, *description;
        ui::Label* info;
    };
    // The rows lie 32 apart: rain at 102, temperature at 134 and ETo at 166. The edits start 2
    // higher, so that their text lines up with that of the check box.
    int rowTop = 102;
    for (const SeriesRow& r : {SeriesRow{&CheckBoxRain, &EditRainFile, &EditRainDescription, &InfoRainFile},
                               SeriesRow{&CheckBoxTemp, &EditTempFile, &EditTempDescription, &InfoTempFile},
                               SeriesRow{&CheckBoxETo, &EditEToFile, &EditEToDescription, &InfoEToFile}}) {
        r.box->SetBounds(12, rowTop, 150, 17);
        r.name->SetBounds(170, rowTop - 2, 200, 21);
        r.description->SetBounds(380, rowTop - 2, 484, 21);
        r.info->SetBounds(170, rowTop + 1, 0, 0); // in place of the name and description
        rowTop += 32;
    }
    PanelCreateInfo.SetBounds(12, 204, 0, 0);
    PanelCreateInfo.Font.Color = ui::clNavy;
    CreateButton.SetBounds(12, 228, 180, 30);
    LabelCreated.SetBounds(12, 270, 0, 0);
    ListBoxCreated.SetBounds(12, 290, 358, 110);
    CreateCLIbutton.SetBounds(12, 412, 240, 30);
    PanelErrorFileName.SetBounds(204, 200, 330, 84);
    // Stays hidden until CreateButtonClick has a failed series to report; typing in one of the
    // file names or clicking a series box hides it again.
    PanelErrorFileName.Visible = false;
    LabelWhichFile.SetBounds(10, 8, 0, 0);
    LabelErrorFileName.SetBounds(10, 28, 0, 0);
    LabelErrorFileName.Font.Color = ui::clRed;
    OKButton.SetBounds(240, 48, 80, 28);

    MainMenuButton.SetBounds(620, 598, 130, 30);
    CancelButton.SetBounds(760, 598, 130, 30);
    CancelButton.Cancel = true;
    CancelButton.ModalResult = ui::mrCancel;
    MainMenuButton.ModalResult = ui::mrOk;

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    // Each showing clears filled_, so that the activation after it starts a new import, while the
    // activations that follow only redraw.
    OnShow = [this](ui::Control&) { filled_ = false; };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    DirectoryListBoxINPUT.OnChange = [this](ui::Control& s) { DirectoryListBoxINPUTChange(s); };
    // The choice box belongs to the column sheet: leaving the sheet closes it.
    PageControlImport.OnChange = [this](ui::Control&) {
        if (GroupBoxCode.Visible) CloseCodeBox();
    };
    // One click already selects and scans the file. The double click gets the same handler, so
    // both ways of choosing do the same.
    FileImportStringGrid.OnClick = [this](ui::Control& s) { FileImportStringGridDblClick(s); };
    FileImportStringGrid.OnDblClick = FileImportStringGrid.OnClick;
    EditUndef.OnExit = [this](ui::Control& s) { EditUndefExit(s); };
    // A click on the preview or on the parameter rows opens the choice box; a click on the ranges,
    // bounds or missing counts only makes that column the current one.
    StringGridNrCol.OnClick = [this](ui::Control& s) { StringGridNrColClick(s); };
    StringGridClimParam.OnClick = StringGridNrCol.OnClick;
    for (ui::StringGrid* g : {&StringGridMinMax, &StringGridUpLow, &StringGridMissing})
        g->OnClick = [this](ui::Control& s) { ColumnGridClick(s); };
    for (ui::StringGrid* g : {&StringGridTemp, &StringGridHum, &StringGridETo, &StringGridWind,
                              &StringGridRad, &StringGridRain, &StringGridNA}) {
        g->OnClick = [this](ui::Control& s) { ParameterChosen(s); };
        g->OnDblClick = g->OnClick;
    }
    BitBtnClList.OnClick = [this](ui::Control&) { CloseCodeBox(); };
    UpdateRangeButton.OnClick = [this](ui::Control& s) { UpdateRangeButtonClick(s); };
    for (ui::RadioButton* r : {&RadioDay, &RadioDecade, &RadioMonth})
        r->OnClick = [this](ui::Control& s) { RecordKindClick(s); };
    CheckNotLinked.OnClick = [this](ui::Control& s) { CheckNotLinkedClick(s); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FromDayCombo, &FromMonthCombo})
        c->OnChange = [this](ui::Control& s) { FromDateChange(s); };
    // The year is taken on leaving the field and not at each change, as a half-typed year such as
    // 19 would otherwise be checked and corrected while typing.
    FromYearEdit.OnExit = [this](ui::Control& s) { FromDateChange(s); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ToDayCombo, &ToMonthCombo})
        c->OnChange = [this](ui::Control& s) { ToDateChange(s); };
    ToYearEdit.OnExit = [this](ui::Control& s) { ToDateChange(s); };
    // Typing is copied to the other station field at each change, but the name reaches the
    // settings only when the field is left.
    StationEdit.OnChange = [this](ui::Control& s) { StationEditChange(s); };
    StationEdit2.OnChange = StationEdit.OnChange;
    StationEdit.OnExit = [this](ui::Control& s) { StationEditExit(s); };
    StationEdit2.OnExit = StationEdit.OnExit;
    AltitudeEdit.OnExit = [this](ui::Control& s) { AltitudeEditExit(s); };
    LatDegDecEdit.OnExit = [this](ui::Control& s) { LatDegDecEditExit(s); };
    LatDegEdit.OnExit = [this](ui::Control& s) { LatDegMinEditExit(s); };
    LatMinEdit.OnExit = LatDegEdit.OnExit;
    LatitudeBox.OnChange = [this](ui::Control& s) { LatitudeBoxChange(s); };
    RadioDegMin.OnClick = [this](ui::Control& s) { LatitudeFormClick(s); };
    RadioDecimal.OnClick = RadioDegMin.OnClick;
    for (ui::Edit* e : {&EditU2height, &EditKRs, &EditTminCorr, &EditU2})
        e->OnExit = [this](ui::Control& s) { EToSettingExit(s); };
    for (ui::RadioButton* r :
         {&RadioInter, &RadioCoast, &RadioHumid, &RadioArid, &RadioUSmall, &RadioUdef, &RadioUStrong})
        r->OnClick = [this](ui::Control& s) { EToPresetClick(s); };
    Edita.OnExit = [this](ui::Control& s) { AngstromExit(s); };
    Editb.OnExit = Edita.OnExit;
    RadioAngDef.OnClick = [this](ui::Control& s) { AngstromChoiceClick(s); };
    RadioAngCal.OnClick = RadioAngDef.OnClick;
    CheckBoxAdjustZ.OnClick = [this](ui::Control& s) { CheckBoxAdjustZClick(s); };
    ButtonMissingData.OnClick = [this](ui::Control&) {
        PanelCoeffMissingData.Visible = !PanelCoeffMissingData.Visible;
    };
    CloseButtonCoeffPanel.OnClick = [this](ui::Control&) { PanelCoeffMissingData.Visible = false; };
    // Enter in a field takes its value as leaving it does.
    for (ui::Edit* e :
         {&EditUndef, &FromYearEdit, &ToYearEdit, &StationEdit, &StationEdit2, &AltitudeEdit, &LatDegEdit,
          &LatMinEdit, &LatDegDecEdit, &EditU2height, &EditKRs, &EditTminCorr, &EditU2, &Edita, &Editb})
        e->OnKeyDown = [e](ui::Control&, int& key) {
            if (key != ui::VK_RETURN || !e->OnExit) return;
            // The key is marked as used before the handler runs, since the handler may show a
            // message or move the focus.
            key = 0;
            e->OnExit(*e);
        };
    for (ui::CheckBox* c : {&CheckBoxRain, &CheckBoxTemp, &CheckBoxETo})
        c->OnClick = [this](ui::Control& s) { CheckBoxCLIClick(s); };
    PathButton.OnClick = [this](ui::Control& s) { PathButtonClick(s); };
    CreateButton.OnClick = [this](ui::Control& s) { CreateButtonClick(s); };
    CreateCLIbutton.OnClick = [this](ui::Control& s) { CreateCLIbuttonClick(s); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    for (ui::Edit* e : {&EditRainFile, &EditTempFile, &EditEToFile})
        e->OnChange = [this](ui::Control&) { PanelErrorFileName.Visible = false; };
    // A click in a field selects its whole text, so that what is typed replaces it.
    for (ui::Edit* e : {&SelectedFileEdit,
                        &EditUndef,
                        &FromYearEdit,
                        &ToYearEdit,
                        &SelectedFileEdit2,
                        &StationEdit,
                        &AltitudeEdit,
                        &LatDegEdit,
                        &LatMinEdit,
                        &LatDegDecEdit,
                        &EditU2height,
                        &EditKRs,
                        &EditTminCorr,
                        &EditU2,
                        &Edita,
                        &Editb,
                        &StationEdit2,
                        &EditRainFile,
                        &EditRainDescription,
                        &EditTempFile,
                        &EditTempDescription,
                        &EditEToFile,
                        &EditEToDescription})
        e->OnClick = [e](ui::Control&) { e->SelectAll(); };
}

// Sets the texts that depend on the language alone, including the titles in the grids. It runs
// once per showing, before the data is drawn, and so picks up a language changed since the last
// one. Texts that depend on the data belong to the Show methods.
void TImportClimMenu::ShowImportCaptions() {
    SetCaption(Lang("Import climatic data", "Importer données climatiques"));
    FileSheet.SetCaption(" Select file ");
    MetDataSheet.SetCaption(" Time range    ");
    ParamSheet.SetCaption(" Climatic parameters   ");
    TabSheetETo.SetCaption(" ETo  ");
    FilesToImport.SetCaption(" Import climatic data   ");
    // The English sheet names are set first and the French ones over them; the ETo sheet keeps its
    // name in both languages.
    if (Language == 1) {
        FileSheet.SetCaption(" Choisir fichier ");
        MetDataSheet.SetCaption(" Période    ");
        ParamSheet.SetCaption(" Paramètres climatiques   ");
        FilesToImport.SetCaption(" Importer données climatiques   ");
    }
    LabelFolder.SetCaption(Lang("Folder of the weather files", "Dossier des fichiers météo"));
    // Only a first text: ListFiles puts its information on the folder here during the same
    // activation.
    LabelFiles.SetCaption(Lang("Weather files in the folder", "Fichiers météo du dossier"));
    LabelSelected.SetCaption(Lang("Selected file", "Fichier choisi"));
    LabelUndef.SetCaption(Lang("Marker of missing values", "Marqueur des valeurs manquantes"));
    RadioDay.SetCaption(Lang("daily records", "données journalières"));
    RadioDecade.SetCaption(Lang("10-daily records", "données 10-jours"));
    RadioMonth.SetCaption(Lang("monthly records", "données mensuelles"));
    CheckNotLinked.SetCaption(Lang("not linked to a specific year", "pas liées à une année précise"));
    LabelFrom.SetCaption(Lang("First record", "Première donnée"));
    LabelTo.SetCaption(Lang("Last record", "Dernière donnée"));
    // Stands until a column is clicked; OpenCodeBox then writes a heading with the number of the
    // column.
    GroupBoxCode.SetCaption(
        Lang(" Climatic parameter of the selected column ", " Paramètre climatique de la colonne choisie "));
    BitBtnClList.SetCaption(Lang("Close list", "Fermer liste"));
    UpdateRangeButton.SetCaption(Lang("Update data range", "Modifier les limites"));
    LabelStation.SetCaption(Lang("Station", "Station"));
    LabelStation2.SetCaption(Lang("Station", "Station"));
    LabelAltitude.SetCaption(Lang("Altitude (m)", "Altitude (m)"));
    GroupBoxLatitude.SetCaption(Lang(" Latitude ", " Latitude "));
    RadioDegMin.SetCaption(Lang("degrees and minutes", "degrés et minutes"));
    RadioDecimal.SetCaption(Lang("decimal degrees", "degrés décimaux"));
    LabelDeg.SetCaption("°");
    LabelMin.SetCaption("'");
    // The order counts: South takes item 1 as south, and ShowStation selects the item by the sign
    // of the latitude.
    LatitudeBox.Items = {Lang("North", "Nord"), Lang("South", "Sud")};
    LabelWindHeight.SetCaption(Lang("Height of wind measurement (m)", "Hauteur de mesure du vent (m)"));
    ButtonMissingData.SetCaption(
        Lang("Coefficients for missing climatic data", "Coefficients pour données climatiques manquantes"));
    LabelKRs.SetCaption(Lang("adjustment kRs", "ajustement kRs"));
    LabelTminCorr.SetCaption(Lang("Tmin - Tdew (°C)", "Tmin - Trosée (°C)"));
    LabelU2.SetCaption(Lang("speed (m/s)", "vitesse (m/s)"));
    LabelWhichFile.SetCaption("");
    OKButton.SetCaption("OK");
    RadioInter.SetCaption(Lang("interior region", "région intérieure"));
    RadioCoast.SetCaption(Lang("coastal region", "région côtière"));
    RadioHumid.SetCaption(Lang("humid region", "région humide"));
    RadioArid.SetCaption(Lang("arid region", "région aride"));
    RadioUSmall.SetCaption(Lang("light", "faible"));
    RadioUdef.SetCaption(Lang("moderate", "modérée"));
    RadioUStrong.SetCaption(Lang("strong", "forte"));
    GroupBoxAngstrom.SetCaption(Lang(" Angstrom coefficients (Rs from sunshine) ",
                                     " Coefficients d'Angstrom (Rs de l'ensoleillement) "));
    RadioAngDef.SetCaption(Lang("default values", "valeurs par défaut"));
    RadioAngCal.SetCaption(Lang("calibrated values", "valeurs calibrées"));
    LabelA.SetCaption("as");
    LabelB.SetCaption("bs");
    CheckBoxAdjustZ.SetCaption(Lang("Rso from the altitude", "Rso selon l'altitude"));
    CloseButtonCoeffPanel.SetCaption(Lang("Close", "Fermer"));
    GroupBoxMethod.SetCaption(Lang(" How ETo is obtained ", " Obtention de l'ETo "));
    // The default coordinates are written out in both languages and do not follow the settings; a
    // change of the defaults has to be made in these texts too.
    LabelWarningCoordinates1.SetCaption(
        Lang("Latitude and altitude of the station are still the default values (22.37°, 222 m)",
             "La latitude et l'altitude de la station ont encore les valeurs par défaut (22.37°, 222 m)"));
    LabelWarningCoordinates2.SetCaption(
        Lang("Specify the coordinates of the station: ETo cannot be calculated without them",
             "Spécifiez les coordonnées de la station : l'ETo ne peut être calculée sans elles"));
    LabelMeanETo.SetCaption(Lang("ETo of 10-daily and monthly records: mean per day of the period (mm/day)",
                                 "ETo des données 10-jours et mensuelles : moyenne par jour de la période "
                                 "(mm/jour)"));
    LabelFileName.SetCaption(Lang("File name", "Nom de fichier"));
    LabelDescription.SetCaption("Description");
    CheckBoxRain.SetCaption(Lang("Rainfall file", "Fichier pluie"));
    CheckBoxTemp.SetCaption(Lang("Temperature file", "Fichier température"));
    CheckBoxETo.SetCaption(Lang("ETo file", "Fichier ETo"));
    PanelCreateInfo.SetCaption(
        Lang("Select at least one series to create", "Choisissez au moins une série à créer"));
    PathButton.SetCaption(Lang("Change data folder", "Changer dossier données"));
    CreateButton.SetCaption(Lang("Create files", "Créer fichiers"));
    LabelCreated.SetCaption(Lang("Files created", "Fichiers créés"));
    CreateCLIbutton.SetCaption(Lang("Create climate file", "Créer fichier climat"));
    MainMenuButton.SetCaption(Lang("Main menu", "Menu principal"));
    CancelButton.SetCaption(Lang("Close", "Fermer"));
    // Cells takes the column first and the row second, so the titles of the column grids go down
    // column 0 and those of the report along row 0.
    StringGridNrCol.Cells(0, 0) = Lang("column", "colonne");
    StringGridClimParam.Cells(0, 0) = Lang("parameter", "paramètre");
    StringGridClimParam.Cells(0, 1) = Lang("unit", "unité");
    StringGridUpLow.Cells(0, 0) = Lang("upper limit", "limite sup.");
    StringGridUpLow.Cells(0, 1) = Lang("lower limit", "limite inf.");
    StringGridMissing.Cells(0, 0) = Lang("missing", "manquantes");
    StringGridMinMax.Cells(0, 0) = Lang("highest", "maximum");
    StringGridMinMax.Cells(0, 1) = Lang("lowest", "minimum");
    StringGridParamReport.Cells(0, 0) = "Nr";
    StringGridParamReport.Cells(1, 0) = Lang("Symbol", "Symbole");
    StringGridParamReport.Cells(2, 0) = Lang("Unit", "Unité");
    StringGridParamReport.Cells(3, 0) = Lang("        Range", "        Gamme");
    StringGridParamReport2.Cells(0, 0) = Lang("   information", "   information");
    NoImportLabel.SetCaption(Lang("No import", "Pas d'importation"));
    for (ui::StringGrid* g : {&StringGridTemp, &StringGridHum, &StringGridETo, &StringGridWind,
                              &StringGridRad, &StringGridRain, &StringGridNA}) {
        g->Cells(0, 0) = "Code";
        g->Cells(1, 0) = Lang("Symbol", "Symbole");
        g->Cells(2, 0) = Lang("Unit", "Unité");
        g->Cells(3, 0) = "Description";
    }
    // The lists must be filled before the first ShowAll, in which ShowTimeRange selects items in
    // them.
    FillDayCombo(FromDayCombo);
    FillDayCombo(ToDayCombo);
    FillMonthCombo(FromMonthCombo);
    FillMonthCombo(ToMonthCombo);
}

// Starts a new import at the first activation of a showing and only redraws at later ones. The
// order matters: the shared state is copied before it is reset, the folder is listed after the
// file and scan are reset, and ShowAll comes last, when the fields it reads have their starting
// values.
void TImportClimMenu::FormActivate(ui::Control&) {
    // Activation comes back after every message and dialog: what the person set stays.
    if (filled_) {
        ShowAll();
        return;
    }
    filled_ = true;
    // Takes hold of the shared state as the program had it. This must come before the resets
    // below, or FormClose would give back the reset values.
    shownWith_.emplace();
    // Collects the full paths of the series written during this showing, for FormClose.
    written_.clear();
    ShowImportCaptions();
    FillParameterGrids();
    ClimateFileImport.Station.clear();
    ResetImportSettings(ClimateFileImport);
    ResetImportScan();
    // Status, line and reason of a scan: no file, no line to point at and nothing to explain.
    scan_ = {ifsNoFile, 0, {}};
    UndefinedValue = DefaultUndefinedValue;
    created_.Clear();
    lastRain_.clear();
    lastTemperature_.clear();
    lastETo_.clear();
    currentColumn_ = 1;
    degMin_ = true;
    angstromCalibrated_ = false;
    PanelCoeffMissingData.Visible = false;
    GroupBoxCode.Visible = false;
    PanelErrorFileName.Visible = false;
    failedSeries_ = 0;
    // With the boxes unticked and the possible flags below false, ShowFeasibility ticks a box at
    // the moment its series first becomes possible.
    for (ui::CheckBox* c : {&CheckBoxRain, &CheckBoxTemp, &CheckBoxETo})
        c->SetChecked(false);
    rainPossible_ = tempPossible_ = etoPossible_ = false;
    // Never equal to the text ShowSeriesDescriptions compares it with, which holds at least its
    // separators, so the descriptions are written anew.
    descriptionsOf_.clear();
    // Weather files may lie in any folder; the list opens where the last import took them from, or in the
    // program's import folder when that folder is gone. The files are only ever opened for reading.
    if (ImportPath.empty() || !rt::DirectoryExists(ImportPath)) ImportPath = ProgramPath + "IMPORT/";
    DirectoryListBoxINPUT.SetRoot("");
    DirectoryListBoxINPUT.SetDirectory(ImportPath);
    // Taken back from the list box, so that the files listed are those of the folder it shows.
    ImportPath = DirectoryListBoxINPUT.Directory();
    ListFiles();
    PageControlImport.SetActivePage(&FileSheet);
    CancelButton.SetFocus();
    CreateButton.Enabled = false;
    // The way to the main menu and to the climate file opens only after CreateButtonClick has
    // written series.
    MainMenuButton.Enabled = false;
    CreateCLIbutton.Enabled = false;
    ShowAll();
}

namespace {
// The file selection dialogs list the series just written the next time they are shown.
void RefreshFileLists() {
    dialogs::RefreshFileSelection();
    // The selection window may not have been created yet; in that case it has no list to renew.
    if (SelectSimpleMenu) SelectSimpleMenu->FileListBox1.Update();
}
} // namespace

// Gives the shared state back as it was before the import and carries two things across: the model
// in SharedState and the digests of the files written. Without a copy, as when the window closes
// before it was ever activated, only the file lists are renewed.
void TImportClimMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    GroupBoxCode.Visible = false;
    if (shownWith_) {
        // What the import gave the model (the series it made, the folder it read from) stays, and so does
        // what the program knows of the files it wrote: only the import's own settings and scan go back, no
        // environment, so there is nothing for a transition to give back, and nothing that can be refused.
        const ModelState model = SharedState;
        // The digests are read before Restore and stored again after it, as Restore would
        // otherwise bring back what was known before the files were written. The value is optional
        // because a file may have no digest. A file created twice stands in the list twice, which
        // merely repeats the same entry.
        std::vector<std::pair<std::string, std::optional<std::uint64_t>>> known;
        for (const std::string& file : written_)
            known.emplace_back(file, RememberedDigest(file));
        shownWith_->Restore();
        SharedState = model;
        for (const auto& [file, digest] : known)
            RememberFileDigest(file, digest);
        // Dropped once used, so that a second close without a new activation restores nothing.
        shownWith_.reset();
    }
    RefreshFileLists();
}

// Goes through the parameter table once and lets ChoiceGridOf name the grid and row of each code.
// Both count along the same table, so each grid fills from row 1 without gaps. A code that belongs
// to no group is passed over.
void TImportClimMenu::FillParameterGrids() {
    for (const rep_ClimParameter& p : ClimaticParameterTable()) {
        int row = 0;
        ui::StringGrid* grid = ChoiceGridOf(p.Code, row);
        if (!grid) continue;
        // Padded to 5 places for the look of the column; ParameterChosen trims the text before it
        // turns it back into a number.
        grid->Cells(0, row) = rt::FormatInt(p.Code, 5);
        grid->Cells(1, row) = p.Symbol;
        grid->Cells(2, row) = p.Unit;
        grid->Cells(3, row) = p.Description;
    }
}

// Finds the grid by the group of the code, and the row by counting the table entries of that group
// up to the code itself: the third temperature entry gets row 3. The result is null for a code
// without a group and for one that is not in the table. In the second case Row has already been
// counted up, so it means something only together with a grid.
ui::StringGrid* TImportClimMenu::ChoiceGridOf(int Code, int& Row) {
    ui::StringGrid* grid = nullptr;
    switch (ParameterGroupOf(Code)) {
    case ParameterGroup::Temperature:
        grid = &StringGridTemp;
        break;
    case ParameterGroup::Humidity:
        grid = &StringGridHum;
        break;
    case ParameterGroup::Wind:
        grid = &StringGridWind;
        break;
    case ParameterGroup::Radiation:
        grid = &StringGridRad;
        break;
    case ParameterGroup::ETo:
        grid = &StringGridETo;
        break;
    case ParameterGroup::Rain:
        grid = &StringGridRain;
        break;
    case ParameterGroup::NotRelevant:
        grid = &StringGridNA;
        break;
    case ParameterGroup::None:
        return nullptr;
    }
    // The rows follow the order of the table within each group.
    Row = 0;
    for (const rep_ClimParameter& p : ClimaticParameterTable()) {
        // Counted before the comparison, so that the first entry of a group gets row 1 and row 0
        // remains for the titles.
        if (ParameterGroupOf(p.Code) == ParameterGroupOf(Code)) ++Row;
        if (p.Code == Code) return grid;
    }
    return nullptr;
}

// A change of folder drops the chosen file, since its name belonged to the folder left behind. The
// line count and the scan result go with it, so that the sheets drawn by ShowAll do not describe a
// file no longer chosen.
void TImportClimMenu::DirectoryListBoxINPUTChange(ui::Control&) {
    ImportPath = DirectoryListBoxINPUT.Directory();
    ListFiles();
    // Handed over like a file name; it is the same text that ListFiles writes into a list without
    // files.
    SelectImportFile(NoFileSelected);
    NrLines = 0;
    scan_ = {ifsNoFile, 0, {}};
    ShowImportFileStatus(ClimateFileImport);
    MainMenuButton.Enabled = false;
    CreateCLIbutton.Enabled = false;
    ShowAll();
}

// Reads the folder in ImportPath and fills the list, then names the folder above it, shortened if
// need be. It selects no file; the callers reset or redraw the rest.
void TImportClimMenu::ListFiles() {
    const ImportFileList list = ListImportFiles(ImportPath);
    // Never fewer than two rows, the heading and one below it: a folder without files gives 2 and
    // one with 7 files gives 8. Without files, row 1 keeps NoFileSelected; otherwise the first
    // name overwrites it.
    FileImportStringGrid.SetRowCount(std::max<int>(2, static_cast<int>(list.Files.size()) + 1));
    FileImportStringGrid.Cells(0, 0) = list.Heading;
    FileImportStringGrid.Cells(0, 1) = NoFileSelected;
    LabelFiles.SetCaption(list.Info);
    for (size_t i = 0; i < list.Files.size(); ++i)
        FileImportStringGrid.Cells(0, static_cast<int>(i) + 1) = list.Files[i];
    // A folder of the program is named from the program's folder on ("IMPORT/1992/"), any other in full;
    // a long name by its end, which tells the folders apart, within the width of the list.
    const bool below = ImportPath.size() > ProgramPath.size() && ImportPath.rfind(ProgramPath, 0) == 0;
    std::string folder = below ? ImportPath.substr(ProgramPath.size()) : ImportPath;
    // Counted in characters and not in bytes, since folder names may hold accented letters. Of a
    // longer name the last 33 characters stay, and with the three dots that makes 36 again.
    constexpr size_t Shown = 36;
    if (rt::CharacterCount(folder) > Shown) {
        size_t start = folder.size();
        for (size_t chars = 0; chars < Shown - 3 && start > 0;) {
            --start;
            // In UTF-8 the bytes that continue a character have the form 10xxxxxx. They are passed
            // without counting, so the cut falls on the first byte of a character: for an é,
            // stored as C3 A9, A9 is skipped and C3 counts.
            if ((static_cast<unsigned char>(folder[start]) & 0xC0) != 0x80) ++chars;
        }
        folder = "..." + folder.substr(start);
    }
    LabelFolderName.SetCaption(folder);
    // The caption may be shortened, so the hint carries the whole path.
    LabelFolderName.Hint = ImportPath;
    LabelFolderName.ShowHint = true;
}

// Takes the file of the current row, resets the settings and scans. A click on the heading does
// nothing, and the row that says no file is selected leads to an empty scan result. Choosing the
// same file again also starts over: the codes and settings given for it are lost.
void TImportClimMenu::FileImportStringGridDblClick(ui::Control&) {
    const int row = FileImportStringGrid.Row();
    if (row < 1 || row >= FileImportStringGrid.RowCount()) return;
    const std::string name = FileImportStringGrid.Cells(0, row);
    SelectImportFile(name);
    GroupBoxCode.Visible = false;
    if (ImportFileIsSelected()) {
        ClimateFileImport.Station = StationFromFileName(name);
        // Comes before the scan, which is handed these settings and must not start from those of
        // the file before.
        ResetImportSettings(ClimateFileImport);
        angstromCalibrated_ = false;
        // The station taken from the file name is proposed as the name of each of the three
        // series; each can be changed by itself.
        EditRainFile.SetText(ClimateFileImport.Station);
        EditTempFile.SetText(ClimateFileImport.Station);
        EditEToFile.SetText(ClimateFileImport.Station);
        scan_ = ScanImportFile(ClimateFileImport);
    } else {
        scan_ = {ifsNoFile, 0, {}};
    }
    // Series written earlier came from the previous choice, so the steps that build on them close
    // until new ones are created.
    MainMenuButton.Enabled = false;
    CreateCLIbutton.Enabled = false;
    ShowAll();
}

// Takes a new marker of missing values. The file then has to be scanned again, because the number
// of missing values and the range of each column depend on it.
void TImportClimMenu::EditUndefExit(ui::Control&) {
    double marker = UndefinedValue;
    if (!ReadField(ImportField::UndefinedMarker, EditUndef, "missing-value marker",
                   "marqueur des valeurs manquantes", marker))
        return;
    // Compared in thousandths, as the field shows three decimals. Leaving it untouched gives no
    // new scan, even if the text is a rounded form of the marker: a difference of 0.0004 becomes
    // 0.4 and rounds to 0.
    if (rt::Round(1000.0 * (marker - UndefinedValue)) != 0) {
        UndefinedValue = marker;
        // The codes a person gave stay: only the counts and ranges are renewed.
        const auto codes = ClimateFileImport.ColumnCodes;
        if (ImportFileIsSelected()) {
            scan_ = ScanImportFile(ClimateFileImport);
            // The codes are put back only if the scan found columns; after a failed scan there are
            // none to give them to.
            if (ClimateFileImport.NrColumns > 0) ClimateFileImport.ColumnCodes = codes;
        }
    }
    ShowAll();
}

// Column 0 holds the titles and the columns past those of the file are blank; a click on either is
// ignored. The max keeps the bound at 0 should the count be negative.
void TImportClimMenu::StringGridNrColClick(ui::Control& sender) {
    const int col = static_cast<ui::StringGrid&>(sender).Col();
    if (col < 1 || col > std::max(0, ClimateFileImport.NrColumns)) return;
    OpenCodeBox(col);
}

void TImportClimMenu::ColumnGridClick(ui::Control& sender) {
    const int col = static_cast<ui::StringGrid&>(sender).Col();
    if (col < 1 || col > std::max(0, ClimateFileImport.NrColumns)) return;
    // Only the current column changes here; ShowColumns then moves the selection of the five
    // column grids together.
    currentColumn_ = col;
    ShowAll();
}

// Shows the choice box for a column, counted from 1. The column is remembered in currentColumn_,
// from which ParameterChosen takes it when a row is clicked.
void TImportClimMenu::OpenCodeBox(int Column) {
    currentColumn_ = Column;
    GroupBoxCode.SetCaption(Lang(" Climatic parameter of column ", " Paramètre climatique de la colonne ") +
                            rt::FormatInt(Column) + " ");
    // The parameter the column holds is the one selected in its grid.
    int row = 0;
    ui::StringGrid* held = ChoiceGridOf(ClimateFileImport.ColumnCodes[static_cast<size_t>(Column - 1)], row);
    // Done while the box is still hidden: ParameterChosen ignores clicks then, so moving the rows
    // here cannot assign a parameter. For a code that is in none of the grids held is null, and
    // each grid goes to its heading row.
    for (ui::StringGrid* g : {&StringGridTemp, &StringGridHum, &StringGridETo, &StringGridWind,
                              &StringGridRad, &StringGridRain, &StringGridNA}) {
        g->SetRow(g == held ? row : 0); // no row of the other grids is chosen
    }
    GroupBoxCode.Visible = true;
    ShowAll();
}

// The redraw is needed to bring back the column grids, which ShowColumns keeps hidden while the
// box is open.
void TImportClimMenu::CloseCodeBox() {
    GroupBoxCode.Visible = false;
    ShowAll();
}

// Gives the code of the clicked row to the column the box was opened for and closes the box. A
// double click therefore assigns once: by its second call the box is hidden and the first test
// returns.
void TImportClimMenu::ParameterChosen(ui::Control& sender) {
    const auto& grid = static_cast<const ui::StringGrid&>(sender);
    if (!GroupBoxCode.Visible || grid.Row() < 1) return;
    const int code = rt::StrToInt(rt::Trim(grid.Cells(0, grid.Row())));
    AssignParameterToColumn(ClimateFileImport, currentColumn_, code);
    CloseCodeBox();
}

// The dialog must exist by now, which CreateClimateImportForms sees to by making it first. Its
// outcome is not asked for: ShowAll judges the columns anew whether the limits were changed or
// not.
void TImportClimMenu::UpdateRangeButtonClick(ui::Control&) {
    GroupBoxCode.Visible = false;
    LimitsForm->ShowModal();
    ShowAll();
}

void TImportClimMenu::RecordKindClick(ui::Control&) {
    if (showing_) return;
    // Daily is what remains when neither of the other two buttons is checked.
    const int kind = RadioMonth.Checked()    ? ImportMonthly
                     : RadioDecade.Checked() ? ImportTenDaily
                                             : ImportDaily;
    // Called only for a real change, so that a click on the kind already in use leaves the
    // settings alone.
    if (kind != ClimateFileImport.RecordKind) SetRecordKind(ClimateFileImport, kind);
    ShowAll();
}

void TImportClimMenu::CheckNotLinkedClick(ui::Control&) {
    if (showing_) return;
    // Compared with the settings first, for the same reason as the record kind: without a change
    // the dates are not touched.
    if (CheckNotLinked.Checked() != IsNotLinkedToYear(ClimateFileImport))
        SetNotLinkedToYear(ClimateFileImport, CheckNotLinked.Checked());
    ShowAll();
}

// A year typed past the other end is put back there; the field then shows another year than the one
// typed, which a message explains.
void TImportClimMenu::FromDateChange(ui::Control& sender) {
    RepClimateFile& s = ClimateFileImport;
    double year = s.FirstYear;
    // A record without a year has its year field hidden, so nothing is read and YearNotLinked goes
    // in its place. If the typed year is refused, the first date stays as it was.
    if (!IsNotLinkedToYear(s) && !ReadField(ImportField::Year, FromYearEdit, "year of the first record",
                                            "année de la première donnée", year))
        return;
    const int chosenYear = IsNotLinkedToYear(s) ? YearNotLinked : ToInt(year);
    // The items count from 0 and the dates from 1: item 4 of the days is day 5.
    SetFirstDate(s, FromDayCombo.ItemIndex() + 1, FromMonthCombo.ItemIndex() + 1, chosenYear);
    ShowAll();
    // Told only when the year field itself was left and the settings hold another year than the
    // one typed. The redraw comes before the message, so the window behind it already shows the
    // date that the message names.
    if (s.FirstYear != chosenYear && &sender == &FromYearEdit)
        ui::ShowMessage(Lang("The first record is put back on the last one, ",
                             "La première donnée est ramenée à la dernière, ") +
                        rt::FormatInt(s.FirstDay) + " " +
                        FromMonthCombo.Items[static_cast<size_t>(s.FirstMonth - 1)] + " " +
                        rt::FormatInt(s.FirstYear));
}

// Does for the last record what FromDateChange does for the first, here with SetLastDate, which
// may bring the date back to the first record.
void TImportClimMenu::ToDateChange(ui::Control& sender) {
    RepClimateFile& s = ClimateFileImport;
    double year = s.LastYear;
    if (!IsNotLinkedToYear(s) && !ReadField(ImportField::Year, ToYearEdit, "year of the last record",
                                            "année de la dernière donnée", year))
        return;
    const int chosenYear = IsNotLinkedToYear(s) ? YearNotLinked : ToInt(year);
    SetLastDate(s, ToDayCombo.ItemIndex() + 1, ToMonthCombo.ItemIndex() + 1, chosenYear);
    ShowAll();
    if (s.LastYear != chosenYear && &sender == &ToYearEdit)
        ui::ShowMessage(Lang("The last record is put back on the first one, ",
                             "La dernière donnée est ramenée à la première, ") +
                        rt::FormatInt(s.LastDay) + " " +
                        ToMonthCombo.Items[static_cast<size_t>(s.LastMonth - 1)] + " " +
                        rt::FormatInt(s.LastYear));
}

void TImportClimMenu::StationEditChange(ui::Control& sender) {
    // The two station edits show the one station name, whichever sheet it is typed on.
    ui::Edit& other = &sender == &StationEdit ? StationEdit2 : StationEdit;
    other.SetText(static_cast<ui::Edit&>(sender).Text());
}

// Stores the trimmed name. ShowAll then writes it to both station fields, and a changed name also
// renews the proposed descriptions of the series.
void TImportClimMenu::StationEditExit(ui::Control& sender) {
    ClimateFileImport.Station = rt::Trim(static_cast<ui::Edit&>(sender).Text());
    ShowAll();
}

void TImportClimMenu::AltitudeEditExit(ui::Control&) {
    double altitude = ClimateFileImport.Altitude;
    if (!ReadField(ImportField::Altitude, AltitudeEdit, "altitude", "altitude", altitude)) return;
    ClimateFileImport.Altitude = ToInt(altitude);
    // Follows a change of altitude or latitude and precedes the redraw, as the warning panel goes
    // by CoordinatesConfirmed.
    CheckStationCoordinates(ClimateFileImport);
    ShowAll();
}

// The common end of the three ways to change the latitude: decimal degrees, degrees with minutes,
// and the choice of North or South. A southern latitude is negative.
void TImportClimMenu::SetLatitude(double Latitude) {
    ClimateFileImport.Latitude = Latitude;
    CheckStationCoordinates(ClimateFileImport);
    ShowAll();
}

// The fields show the latitude without its sign, so this box alone says on which side of the
// equator it lies.
bool TImportClimMenu::South() const {
    return LatitudeBox.ItemIndex() == 1;
}

void TImportClimMenu::LatDegDecEditExit(ui::Control&) {
    double latitude = std::abs(ClimateFileImport.Latitude);
    if (!ReadField(ImportField::LatitudeDecimal, LatDegDecEdit, "latitude", "latitude", latitude)) return;
    // A typed 22.37 is stored as -22.37 when the box says South.
    SetLatitude(South() ? -latitude : latitude);
}

void TImportClimMenu::LatDegMinEditExit(ui::Control&) {
    double degrees = 0.0;
    double minutes = 0.0;
    // Both fields are read whichever of them was left, since the latitude needs the two together.
    // If one is refused, the latitude stays as it was; refused degrees also keep the minutes from
    // being read, so that only one message appears.
    if (!ReadField(ImportField::LatitudeDegrees, LatDegEdit, "degrees of the latitude",
                   "degrés de la latitude", degrees) ||
        !ReadField(ImportField::LatitudeMinutes, LatMinEdit, "minutes of the latitude",
                   "minutes de la latitude", minutes))
        return;
    SetLatitude(LatitudeFromDegMin(ToInt(degrees), ToInt(minutes), South()));
}

void TImportClimMenu::LatitudeBoxChange(ui::Control&) {
    if (showing_) return;
    // Without the absolute value, choosing South for a latitude that is already negative would
    // turn it north.
    const double latitude = std::abs(ClimateFileImport.Latitude);
    SetLatitude(South() ? -latitude : latitude);
}

void TImportClimMenu::LatitudeFormClick(ui::Control&) {
    if (showing_) return;
    // Changes only the way the latitude is written, not the latitude itself, so no check of the
    // coordinates follows.
    degMin_ = RadioDegMin.Checked();
    ShowAll();
}

// Serves three independent groups of presets. The sender is compared by address, so one of the
// lines applies at a click and the other two settings keep their values. The number appears in its
// field through the redraw.
void TImportClimMenu::EToPresetClick(ui::Control& sender) {
    if (showing_) return;
    RepClimateFile& s = ClimateFileImport;
    if (&sender == &RadioCoast) s.kRs = kRsCoast;
    if (&sender == &RadioInter) s.kRs = kRsInterior;
    if (&sender == &RadioArid) s.TminCorrection = TminCorrArid;
    if (&sender == &RadioHumid) s.TminCorrection = TminCorrHumid;
    if (&sender == &RadioUSmall) s.DefaultWindSpeed = WindSmall;
    if (&sender == &RadioUdef) s.DefaultWindSpeed = WindDefault;
    if (&sender == &RadioUStrong) s.DefaultWindSpeed = WindStrong;
    ShowAll();
}

// Serves both coefficients; which one is meant follows from the field that was left.
void TImportClimMenu::AngstromExit(ui::Control& sender) {
    RepClimateFile& s = ClimateFileImport;
    const bool as = &sender == &Edita;
    double value = as ? s.As : s.Bs;
    if (!ReadField(as ? ImportField::As : ImportField::Bs, as ? Edita : Editb,
                   as ? "Angstrom coefficient as" : "Angstrom coefficient bs",
                   as ? "coefficient d'Angstrom as" : "coefficient d'Angstrom bs", value))
        return;
    // The setter answers with a text when it has something to tell. The text is shown after the
    // redraw, so that the field already holds the value in force.
    const std::string error = as ? SetAngstromAs(s, value) : SetAngstromBs(s, value);
    ShowAll();
    if (!error.empty()) ui::ShowMessage(error);
}

void TImportClimMenu::AngstromChoiceClick(ui::Control&) {
    if (showing_) return;
    // Remembered apart from the coefficients: ShowPresets would otherwise go by the values alone,
    // and a click on calibrated values would fall back at once while they are still 0.25 and 0.50.
    // Choosing calibrated values changes neither number; choosing the defaults puts them back.
    angstromCalibrated_ = RadioAngCal.Checked();
    if (!angstromCalibrated_) SetDefaultAngstrom(ClimateFileImport);
    ShowAll();
}

void TImportClimMenu::CheckBoxAdjustZClick(ui::Control&) {
    if (showing_) return;
    ClimateFileImport.ClearSkyFromAltitude = CheckBoxAdjustZ.Checked();
    ShowAll();
}

void TImportClimMenu::EToSettingExit(ui::Control& sender) {
    RepClimateFile& s = ClimateFileImport;
    // This 0 is never stored: ReadField fills the value whenever it returns true, and each branch
    // returns when it does not.
    double value = 0.0;
    if (&sender == &EditU2height) {
        if (!ReadField(ImportField::WindHeight, EditU2height, "height of wind measurement",
                       "hauteur de mesure du vent", value))
            return;
        s.WindHeight = value;
    } else if (&sender == &EditKRs) {
        if (!ReadField(ImportField::kRs, EditKRs, "kRs", "kRs", value)) return;
        s.kRs = value;
    } else if (&sender == &EditTminCorr) {
        if (!ReadField(ImportField::TminCorrection, EditTminCorr, "Tmin correction", "correction de Tmin",
                       value))
            return;
        s.TminCorrection = value;
    } else if (&sender == &EditU2) {
        if (!ReadField(ImportField::DefaultWindSpeed, EditU2, "wind speed", "vitesse du vent", value)) return;
        s.DefaultWindSpeed = value;
    }
    ShowAll();
}

// Reads a numeric field by the rule of its kind. True means that Value holds a number to use: the
// typed one, or what the range check made of it after telling the person. False means that the
// text was refused and shown to be so; Value is then unchanged and the callers leave the settings
// alone.
bool TImportClimMenu::ReadField(ImportField Field, ui::Edit& Edit, const char* NameEN, const char* NameFR,
                                double& Value) {
    double typed = 0.0;
    if (ParseImportField(Field, Edit.Text(), typed)) {
        // A value beyond the field's limits is not changed silently: the range check says which limit
        // was passed and gives the field that limit and the focus.
        const ImportFieldRule& rule = ImportFieldRuleOf(Field);
        // Whole-number fields take the integer check. In a range of 0 to 90, a typed 5000000000 is
        // first brought to 91: small enough for an int and still outside the range, so that the
        // check reports it.
        if (rule.Decimals == 0) {
            // Held just beyond the limits first, so that a huge number still converts to int.
            int whole = ToInt(std::clamp(typed, rule.Minimum - 1, rule.Maximum + 1));
            CheckIntegerRange(whole, ToInt(rule.Minimum), ToInt(rule.Maximum), Edit, rule.Width);
            Value = whole;
        } else {
            // The check may change the number, so Value is taken only after it.
            CheckRealRange(typed, rule.Width, rule.Decimals, rule.Minimum, rule.Maximum, Edit);
            Value = typed;
        }
        return true;
    }
    // Refused as in every numeric field: by the field's name, or a number too long for it with the range
    // message; the field shows its value again.
    const ImportFieldRule& rule = ImportFieldRuleOf(Field);
    if (rt::NumberBeyond(rt::WithoutBlanks(Edit.Text()))) {
        double held = 0.0;
        CheckRealRange(held, rule.Width, rule.Decimals, rule.Minimum, rule.Maximum, Edit);
        return false;
    }
    ShowNotANumber(Lang(NameEN, NameFR), rt::WithoutBlanks(Edit.Text()));
    Edit.SetText(Edit.ProgramText());
    // The focus returns to the refused field, so that the number can be typed again without
    // looking for it.
    Edit.SetFocus();
    return false;
}

// Another choice of series makes the message about a refused name out of date, and decides anew
// whether there is something to create.
void TImportClimMenu::CheckBoxCLIClick(ui::Control&) {
    if (showing_) return;
    PanelErrorFileName.Visible = false;
    EnableCreate();
}

// A box counts only while it is enabled, so a series that cannot be made does not open the button.
// It reads the state that ShowFeasibility gave the boxes and must run after it.
void TImportClimMenu::EnableCreate() {
    const bool any = (CheckBoxRain.Enabled && CheckBoxRain.Checked()) ||
                     (CheckBoxTemp.Enabled && CheckBoxTemp.Checked()) ||
                     (CheckBoxETo.Enabled && CheckBoxETo.Checked());
    CreateButton.Enabled = any;
    PanelCreateInfo.Visible = !any;
    // With nothing left to create, the list of created files is emptied and the steps that follow
    // are closed. The files on disk are not touched.
    if (!any) {
        MainMenuButton.Enabled = false;
        CreateCLIbutton.Enabled = false;
        created_.Clear();
        ShowCreated();
    }
}

// Collects the three names, asks before replacing files, writes the series and then either points
// at the name that failed or records what was written. Each early return comes before the
// recording, so written_ and the last names hold only series that were created.
void TImportClimMenu::CreateButtonClick(ui::Control&) {
    const auto name = [](bool checked, const ui::Edit& edit, const ui::Edit& description) {
        // The description is trimmed here, whereas the file name is passed on as typed.
        return SeriesName{checked, edit.Text(), rt::Trim(description.Text())};
    };
    const SeriesName rain =
        name(CheckBoxRain.Enabled && CheckBoxRain.Checked(), EditRainFile, EditRainDescription);
    const SeriesName temperature =
        name(CheckBoxTemp.Enabled && CheckBoxTemp.Checked(), EditTempFile, EditTempDescription);
    const SeriesName eto =
        name(CheckBoxETo.Enabled && CheckBoxETo.Checked(), EditEToFile, EditEToDescription);
    // A series of that name may be part of a climate file the user relies on: it is replaced only when
    // the user says so.
    const std::vector<std::string> existing = ExistingSeriesFiles(rain, temperature, eto, DataPath);
    if (!existing.empty()) {
        std::string names;
        for (const std::string& n : existing)
            names += (names.empty() ? "" : ", ") + n;
        // An answer other than Yes leaves the files alone. The focus then goes to the name of the
        // first series chosen, in the order rain, temperature, ETo, so that another name can be
        // typed.
        if (AskConfirm(Lang("Filename exists already", "Le nom de fichier existe déjà"),
                       Lang("Replace ", "Remplacer ") + names + Lang("?", " ?"),
                       true) != ConfirmAnswer::Yes) {
            (rain.Checked ? EditRainFile : temperature.Checked ? EditTempFile : EditEToFile).SetFocus();
            return;
        }
    }
    CreateSeriesResult result;
    try {
        // Whether ETo is read from a column or calculated comes from the last ShowFeasibility. A
        // handler that changes the codes therefore has to redraw before this button can be used.
        result = CreateSeriesFiles(ImportFileFull, ClimateFileImport, rain, temperature, eto,
                                   feasibility_.EToDirect, DataPath);
    } catch (const rt::InOutError& e) {
        // The file changed since it was scanned, a line cannot be read, or a series cannot take the place of
        // its file: nothing was written, and the window stays for another try.
        ShowRefusal(EnvironmentRefusal{e.FileName(), e.Line(), e.What()},
                    Lang("No series was created.", "Aucune série n'a été créée."));
        return;
    }
    // Also set on success, when it is 0 and wipes out an earlier failure that OKButtonClick would
    // still go by.
    failedSeries_ = result.FailedSeries;
    if (result.FailedSeries != 0) {
        LabelWhichFile.SetCaption(result.WhichFile);
        LabelErrorFileName.SetCaption(result.Message);
        PanelErrorFileName.Visible = true;
        FailedNameEdit().SetFocus();
        return;
    }
    const auto add = [this](const SeriesTarget& t, const char* kind) {
        // Keeps what follows the last slash of the path. Without a slash find_last_of gives npos,
        // and npos + 1 is 0, so the whole name stays.
        if (t.Checked) created_.Add(kind, t.FullName.substr(t.FullName.find_last_of('/') + 1));
    };
    // An empty name stands for a series that was not chosen. The names of an earlier run are
    // overwritten by it, so the climate file is offered only the series of the last run.
    const auto written = [](const SeriesTarget& t) {
        return t.Checked ? t.FullName.substr(t.FullName.find_last_of('/') + 1) : std::string();
    };
    // Full paths, unlike the short names below, because FormClose looks up the digests by them.
    // The list grows with each run of the same showing.
    for (const SeriesTarget* t : {&result.Targets.Rain, &result.Targets.Temperature, &result.Targets.ETo})
        if (t->Checked) written_.push_back(t->FullName);
    lastRain_ = written(result.Targets.Rain);
    lastTemperature_ = written(result.Targets.Temperature);
    lastETo_ = written(result.Targets.ETo);
    add(result.Targets.Rain, "Rain");
    add(result.Targets.Temperature, "Temp");
    add(result.Targets.ETo, "ETo");
    MainMenuButton.Enabled = true;
    CreateCLIbutton.Enabled = true;
    ShowCreated();
}

// Translates the number of the failed series: 2 is rain, 3 temperature, and the rest ETo. As 0
// would also give the ETo field, failedSeries_ has to be tested first.
ui::Edit& TImportClimMenu::FailedNameEdit() {
    return failedSeries_ == 2 ? EditRainFile : failedSeries_ == 3 ? EditTempFile : EditEToFile;
}

// Leads back to the name that was refused; with no failure on record the focus goes to the button
// that closes the window.
void TImportClimMenu::OKButtonClick(ui::Control&) {
    if (failedSeries_ != 0)
        FailedNameEdit().SetFocus();
    else
        CancelButton.SetFocus();
}

void TImportClimMenu::PathButtonClick(ui::Control&) {
    // Compared without surrounding blanks, so that only a real change of folder empties the list.
    const std::string before = rt::Trim(DataPath);
    OpenPathMenu(ProgramFolderKind::Data);
    // The files listed were created in the folder left behind.
    if (rt::Trim(DataPath) != before) {
        // Only what this window shows and passes on is emptied. written_ keeps its paths, for the
        // files in the old folder still count when the window closes.
        created_.Clear();
        lastRain_.clear();
        lastTemperature_.clear();
        lastETo_.clear();
    }
    ShowAll();
}

void TImportClimMenu::CreateCLIbuttonClick(ui::Control&) {
    // The lists are renewed first, so that the new files are there to choose from when the climate
    // file is put together.
    RefreshFileLists();
    // The names go in the order rain, ETo, temperature, which is not the order of the rows on the
    // sheet.
    OpenCreateClimMenu({lastRain_, lastETo_, lastTemperature_});
    Close();
}

// Draws the file sheet from scan_. A good scan empties the four red labels; another status fills
// them with what is wrong, where, and why.
void TImportClimMenu::ShowScan() {
    // The list's current row is highlighted only when it holds the file being imported, never beside
    // "(none)".
    const int row = FileImportStringGrid.Row();
    FileImportStringGrid.HighlightSelection = ImportFileIsSelected() && row >= 1 &&
                                              row < FileImportStringGrid.RowCount() &&
                                              FileImportStringGrid.Cells(0, row) == ImportFileName;
    const std::string shown = ImportFileIsSelected() ? ImportFileName : LangText("(none)", "(aucun)");
    SelectedFileEdit.SetText(shown);
    SelectedFileEdit2.SetText(shown);
    EditUndef.SetText(rt::FormatReal(UndefinedValue, 10, 3));
    // Without a chosen file the status counts as no file, whatever scan_ still holds.
    const int status = ImportFileIsSelected() ? scan_.Status : ifsNoFile;
    LabelNrLines.SetCaption(ImportFileIsSelected() ? NrLinesText(NrLines) : "");
    LabelNrCol.SetCaption(ClimateFileImport.NrColumns > 0 ? NrColumnsText(ClimateFileImport.NrColumns) : "");
    if (status == ifsGood) {
        LabelLineInfo.SetCaption("");
        LabelCheckLine.SetCaption("");
        LabelLineNr.SetCaption("");
        LabelLineReason.SetCaption("");
        return;
    }
    // What is wrong with the file, and on which line, so that it can be put right.
    const ImportStatusTexts t = ImportFileStatusTexts(status, scan_.Line);
    LabelLineInfo.SetCaption(t.FirstLine);
    // One label serves two texts: the information on the line goes before the general second line
    // when there is some.
    LabelCheckLine.SetCaption(t.LineInfo.empty() ? t.SecondLine : t.LineInfo);
    LabelLineNr.SetCaption(t.CheckLine);
    std::string reason;
    // The scan keeps its reason as plain text. It is wrapped in an InOutError only to have
    // LanguageErrorText put it into the window's language; when that gives nothing, the error's
    // own text is shown.
    if (status != ifsNoFile && !scan_.Reason.empty()) {
        const rt::InOutError refusal(ImportFileName, scan_.Line, scan_.Reason);
        reason = LanguageErrorText(refusal);
        if (reason.empty()) reason = refusal.what();
    }
    LabelLineReason.SetCaption(reason);
}

// Draws the period and compares the number of records it asks for with the lines of the file.
// Checking the buttons here may run their handlers, which showing_ keeps from writing to the
// settings.
void TImportClimMenu::ShowTimeRange() {
    const RepClimateFile& s = ClimateFileImport;
    RadioDay.SetChecked(s.RecordKind == ImportDaily);
    RadioDecade.SetChecked(s.RecordKind == ImportTenDaily);
    RadioMonth.SetChecked(s.RecordKind == ImportMonthly);
    CheckNotLinked.SetChecked(IsNotLinkedToYear(s));
    FromDayCombo.SetItemIndex(s.FirstDay - 1);
    FromMonthCombo.SetItemIndex(s.FirstMonth - 1);
    ToDayCombo.SetItemIndex(s.LastDay - 1);
    ToMonthCombo.SetItemIndex(s.LastMonth - 1);
    // Records without a year have nothing to type there; the date handlers leave the hidden fields
    // unread in the same case.
    FromYearEdit.Visible = ToYearEdit.Visible = !IsNotLinkedToYear(s);
    FromYearEdit.SetText(rt::FormatInt(s.FirstYear));
    ToYearEdit.SetText(rt::FormatInt(s.LastYear));
    LabelNrRecords.SetCaption(RecordCountText(s, false));
    // Mode 1 is without a file, 2 with a file whose columns are not known, and 3 with known
    // columns.
    const int mode = !ImportFileIsSelected() ? 1 : s.NrColumns > 0 ? 3 : 2;
    const RecordCountCheck check = CheckRecordCount(mode, s, NrLines, ImportFileIsSelected());
    LabelRangeCheck.SetCaption(check.ShowLinesPanel ? check.LinesInfo1 + " " + check.LinesInfo
                                                    : check.Message);
    LabelTimeRangeNoFile.SetCaption(
        ImportFileIsSelected() ? "" : ImportFileStatusTexts(ifsNoFile, 0).TimeRangeMessage);
}

// Draws the column sheet: the preview, the parameter, range, bounds and missing count of each
// column, the report below and the marks of the columns that stop the import. The grids are
// written up to MaxImportColumns and blanked past the file's columns, so that nothing of a wider
// file chosen before remains.
void TImportClimMenu::ShowColumns() {
    const RepClimateFile& s = ClimateFileImport;
    const int columns = std::max(0, s.NrColumns);
    for (int c = 1; c <= MaxImportColumns; ++c) {
        StringGridNrCol.Cells(c, 0) = c <= columns ? rt::FormatInt(c) : "";
        // Blanked first, since a file may have fewer lines than the preview and a line fewer
        // fields than the file has columns.
        for (int r = 1; r <= PreviewLines; ++r)
            StringGridNrCol.Cells(c, r).clear();
    }
    if (columns > 0) {
        const std::vector<ImportLine> lines = ReadImportLines(ImportFileFull, PreviewLines);
        // Lines from 0 go to grid rows from 1, below the column numbers. A line shorter than the
        // rest fills only the fields it has.
        for (size_t r = 0; r < lines.size(); ++r)
            for (int c = 1; c <= std::min(columns, lines[r].NrFields); ++c)
                StringGridNrCol.Cells(c, static_cast<int>(r) + 1) =
                    rt::Trim(rt::FormatReal(lines[r].Values[static_cast<size_t>(c - 1)], 10, 3));
    }
    const ParameterColumnsReport report = DisplayParameterColumns(s);
    for (int c = 1; c <= MaxImportColumns; ++c) {
        const ColumnVerdict& v = report.Columns[static_cast<size_t>(c - 1)];
        // Empty past the last column of the file and for a code that is not in the table; such a
        // column of the file shows a question mark as its symbol.
        const std::optional<rep_ClimParameter> p =
            c <= columns ? FindClimParameter(s.ColumnCodes[static_cast<size_t>(c - 1)]) : std::nullopt;
        StringGridClimParam.Cells(c, 0) = p ? rt::Trim(p->Symbol) : (c <= columns ? "?" : "");
        StringGridClimParam.Cells(c, 1) = p ? rt::Trim(p->Unit) : "";
        // Reading p->Decimals relies on HasBounds being set only for a code that FindClimParameter
        // knows; the test of HasBounds must therefore come first.
        StringGridUpLow.Cells(c, 0) =
            c <= columns && v.HasBounds ? rt::Trim(LimitText(v.Upper, p->Decimals)) : "";
        StringGridUpLow.Cells(c, 1) =
            c <= columns && v.HasBounds ? rt::Trim(LimitText(v.Lower, p->Decimals)) : "";
        const ImportColumnScan& scan = ImportColumnsScan[static_cast<size_t>(c - 1)];
        StringGridMissing.Cells(c, 0) = c > columns           ? ""
                                        : scan.NrMissing == 0 ? Lang("none", "aucune")
                                                              : rt::FormatInt(scan.NrMissing);
        // The data range, in the decimals of the column's parameter once it has one.
        const int decimals = p && p->Decimals >= 0 ? p->Decimals : 1;
        // Extremes that are not defined, as in a column without a single usable value, stay blank.
        // A column without a parameter, or with one whose number of decimals is negative, is
        // written with 1 decimal: 23.46 shows as 23.5.
        const auto value = [&](double x) {
            return c <= columns && IsDefined(x) ? rt::Trim(rt::FormatReal(x, decimals + 5, decimals))
                                                : std::string();
        };
        StringGridMinMax.Cells(c, 0) = value(scan.DataMax);
        StringGridMinMax.Cells(c, 1) = value(scan.DataMin);
    }
    // The column grids name the current column; the choice box takes their place while it is open.
    for (ui::StringGrid* g :
         {&StringGridNrCol, &StringGridClimParam, &StringGridMinMax, &StringGridUpLow, &StringGridMissing}) {
        // A current column kept from a wider file may lie past the last one; the grids then keep
        // their own selection.
        if (columns > 0 && currentColumn_ <= columns) g->SetCol(currentColumn_);
        g->Visible = !GroupBoxCode.Visible;
    }
    std::string info;
    if (columns > 0 && report.ImportBlocked)
        info = Lang("Check column(s) :", "Vérifiez colonne(s) :") + report.ErrorList;
    if (report.AnyExceeds)
        info += "   " + std::string(Lang(RangeVerdictText(RangeVerdict::ExceedsLimits),
                                         "Gamme des données climatiques hors des limites"));
    std::string notRelevant = report.NotRelevantList;
    if (columns == 0) {
        // No columns are known: without a file, say that one is needed; after a failed scan, that the
        // columns could not be counted.
        const ImportStatusTexts t =
            ImportFileStatusTexts(ImportFileIsSelected() ? scan_.Status : ifsNoFile, scan_.Line);
        info = t.FirstLine;
        notRelevant = t.ParameterMessage;
    }
    LabelColumnInfo.SetCaption(info);
    LabelNotRelevant.SetCaption(notRelevant);
    LabelColumnInfo.Visible = LabelNotRelevant.Visible = !GroupBoxCode.Visible;
    // Offered only while some column exceeds the limits, the one case in which widening them can
    // help.
    UpdateRangeButton.Visible = report.AnyExceeds && !GroupBoxCode.Visible;

    // The verdict of each column, and the mark of those that stop the import.
    bool anyStops = false;
    for (ui::StringGrid* g : {&StringGridParamReport, &StringGridParamReport2}) {
        // A heading and one row per column, but never fewer than two rows, so that the fixed
        // heading has a row below it: 12 columns give 13 rows. The heights are set again because
        // rows may have been added.
        g->SetRowCount(1 + std::max(1, columns));
        for (int r = 0; r < g->RowCount(); ++r)
            g->RowHeights(r) = g->DefaultRowHeight;
    }
    // Without columns row 1 is still visited, to blank what an earlier file left there.
    for (int c = 1; c <= std::max(1, columns); ++c) {
        const ColumnVerdict& v = report.Columns[static_cast<size_t>(c - 1)];
        const std::optional<rep_ClimParameter> p =
            c <= columns ? FindClimParameter(s.ColumnCodes[static_cast<size_t>(c - 1)]) : std::nullopt;
        const bool known = c <= columns;
        StringGridParamReport.Cells(0, c) = known ? rt::FormatInt(c, 3) : "";
        StringGridParamReport.Cells(1, c) = p ? rt::Trim(p->Symbol) : "";
        StringGridParamReport.Cells(2, c) = p ? rt::Trim(p->Unit) : "";
        StringGridParamReport.Cells(3, c) = known ? VerdictRange(v) : "";
        StringGridParamReport2.Cells(0, c) = known ? VerdictInformation(v) : "";
    }
    // Unlike the report, this goes through the marks of all possible columns, so that those lit
    // for a wider file go out.
    for (int c = 1; c <= MaxImportColumns; ++c) {
        const ColumnInformation kind = report.Columns[static_cast<size_t>(c - 1)].Kind;
        // A column stops the import when it has no parameter yet or exceeds the limits; a
        // disregarded column does not. One such column is enough for the red mark and the text
        // beside it.
        const bool stops = c <= columns && (kind == ColumnInformation::NotSpecified ||
                                            kind == ColumnInformation::ExceedsLimits);
        anyStops = anyStops || stops;
        ShapeParamMarks[static_cast<size_t>(c - 1)]->Visible = stops && !GroupBoxCode.Visible;
    }
    const bool verdicts = columns > 0 && !GroupBoxCode.Visible;
    StringGridParamReport.Visible = StringGridParamReport2.Visible = verdicts;
    ShapeParamRED.Visible = NoImportLabel.Visible = verdicts && anyStops;
    ShapeParamGREEN.Visible = verdicts && !anyStops;
}

// Draws the station sheet and the station name on the last sheet. The latitude is written in both
// forms and only the chosen one is shown, so changing the form needs no conversion of what is in
// the fields.
void TImportClimMenu::ShowStation() {
    const RepClimateFile& s = ClimateFileImport;
    StationEdit.SetText(s.Station);
    StationEdit2.SetText(s.Station);
    AltitudeEdit.SetText(rt::FormatInt(s.Altitude));
    int degrees = 0;
    int minutes = 0;
    LatitudeToDegMin(s.Latitude, degrees, minutes);
    LatDegEdit.SetText(rt::FormatInt(degrees));
    LatMinEdit.SetText(rt::FormatInt(minutes));
    LatDegDecEdit.SetText(rt::Trim(rt::FormatReal(std::abs(s.Latitude), 9, 2)));
    // The equator itself counts as North.
    LatitudeBox.SetItemIndex(s.Latitude < 0.0 ? 1 : 0);
    RadioDegMin.SetChecked(degMin_);
    RadioDecimal.SetChecked(!degMin_);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LatDegEdit, &LabelDeg, &LatMinEdit, &LabelMin})
        c->Visible = degMin_;
    LatDegDecEdit.Visible = !degMin_;
    // The unit moves to the end of the fields in use: those for degrees and minutes end at 106,
    // the decimal one at 80.
    LabelLatUnit.SetBounds(degMin_ ? 124 : 88, 51, 0, 0);
    LabelLatUnit.SetCaption(degMin_ ? Lang("degrees", "degrés") : Lang("decimal degrees", "degrés décimaux"));
    EditU2height.SetText(rt::Trim(rt::FormatReal(s.WindHeight, 5, 1)));
    EditKRs.SetText(rt::Trim(rt::FormatReal(s.kRs, 6, 2)));
    EditTminCorr.SetText(rt::Trim(rt::FormatReal(s.TminCorrection, 6, 1)));
    EditU2.SetText(rt::Trim(rt::FormatReal(s.DefaultWindSpeed, 6, 1)));
    ShowPresets();
}

// Derives the checked buttons from the values, so that a number typed in a field and a click on a
// preset lead to the same picture.
void TImportClimMenu::ShowPresets() {
    const RepClimateFile& s = ClimateFileImport;
    // A preset is checked while its value is the one in use; a typed value of its own checks none.
    RadioCoast.SetChecked(rt::Round(100.0 * s.kRs) == rt::Round(100.0 * kRsCoast));
    // Compared in hundredths here and in tenths for the Tmin correction, the decimals their fields
    // show, so that small binary differences do not uncheck a preset.
    RadioInter.SetChecked(rt::Round(100.0 * s.kRs) == rt::Round(100.0 * kRsInterior));
    RadioArid.SetChecked(rt::Round(10.0 * s.TminCorrection) == rt::Round(10.0 * TminCorrArid));
    RadioHumid.SetChecked(rt::Round(10.0 * s.TminCorrection) == rt::Round(10.0 * TminCorrHumid));
    const int wind = WindPresetOf(s.DefaultWindSpeed);
    RadioUSmall.SetChecked(wind == 0);
    RadioUdef.SetChecked(wind == 1);
    RadioUStrong.SetChecked(wind == 2);

    // Counts as calibrated when chosen as such or when a coefficient is not the default: an as of
    // 0.26 gives 26 and shows the fields, while with 0.25 and 0.50 the choice alone decides.
    const bool calibrated =
        angstromCalibrated_ || rt::Round(100.0 * s.As) != 25 || rt::Round(100.0 * s.Bs) != 50;
    RadioAngDef.SetChecked(!calibrated);
    RadioAngCal.SetChecked(calibrated);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelA, &Edita, &LabelB, &Editb})
        c->Visible = calibrated;
    Edita.SetText(rt::Trim(rt::FormatReal(s.As, 6, 2)));
    Editb.SetText(rt::Trim(rt::FormatReal(s.Bs, 6, 2)));
    CheckBoxAdjustZ.SetChecked(s.ClearSkyFromAltitude);
    LabelClearSky.SetCaption("Rso = " + ClearSkyFactorText(s));
}

// Works out which series can be made from the current codes and how ETo would be obtained. The
// answer is kept in feasibility_, from which CreateButtonClick learns whether ETo is read or
// calculated.
void TImportClimMenu::ShowFeasibility() {
    feasibility_ = CheckImportFeasibility();
    const ImportFeasibility& f = feasibility_;
    // A series that can be made is offered checked; the person's choice stays while it remains possible.
    // A series that cannot be made shows why in place of its name and description.
    const auto enable = [](ui::CheckBox& box, bool possible, bool& wasPossible, ui::Edit& name,
                           ui::Edit& description, ui::Label& info, const std::string& why) {
        box.Enabled = possible;
        // Only a change of possibility moves the tick: a series that becomes possible is ticked,
        // one that no longer is loses its tick. A box the person unticked stays so through the
        // redraws in between.
        if (possible != wasPossible) box.SetChecked(possible);
        wasPossible = possible;
        name.Visible = description.Visible = possible;
        info.SetCaption(why);
        info.Visible = !possible;
    };
    enable(CheckBoxRain, f.RainPossible, rainPossible_, EditRainFile, EditRainDescription, InfoRainFile,
           f.InfoRainFile);
    enable(CheckBoxTemp, f.TempPossible, tempPossible_, EditTempFile, EditTempDescription, InfoTempFile,
           f.InfoTempFile);
    enable(CheckBoxETo, f.EToPossible, etoPossible_, EditEToFile, EditEToDescription, InfoEToFile,
           f.InfoEToFile);
    // The order of the tests matters: ETo in the file is asked about before ETo that is merely
    // possible, or a series read from the file would be announced as computed.
    if (!ImportFileIsSelected()) {
        LabelDirect.SetCaption(ImportFileStatusTexts(ifsNoFile, 0).EToMessage);
    } else if (f.EToDirect) {
        LabelDirect.SetCaption(Lang("ETo is read from the file", "L'ETo est lue dans le fichier"));
    } else if (f.EToPossible) {
        LabelDirect.SetCaption(
            Lang("ETo is computed (Penman-Monteith)", "L'ETo est calculée (Penman-Monteith)"));
    } else {
        LabelDirect.SetCaption(f.Error1 + " -" + f.Error2);
    }
    // Only the coefficients that stand in for a missing input are offered; with ETo read from the file, or
    // not to be had, all of them are.
    const EToMethodReport& m = f.Method;
    GroupBoxTminCorr.Visible = !f.MethodDescribed || m.Humidity.NeedsEstimate;
    GroupBoxU2.Visible = !f.MethodDescribed || m.Wind.NeedsEstimate;
    GroupBoxKRs.Visible = !f.MethodDescribed || m.Radiation.NeedsEstimate;
    // Headed by the input each box stands in for: an estimate of it, or its missing values.
    const auto heading = [&f](const EToInputReport& input, const char* EN, const char* FR) {
        return f.MethodDescribed ? input.BoxHeading : std::string(Lang(EN, FR));
    };
    GroupBoxTminCorr.SetCaption(heading(m.Humidity, " Estimation of Vapour pressure ",
                                        " Estimation de la Pression de vapeur réelle "));
    GroupBoxU2.SetCaption(
        heading(m.Wind, " Estimation of Wind speed ", " Estimation de la vitesse du vent "));
    GroupBoxKRs.SetCaption(
        heading(m.Radiation, " Estimation of Solar radiation ", " Estimation de la radiation solaire "));
    // The boxes offered stand one below the other, the panel as tall as they need.
    int top = 4;
    for (ui::GroupBox* box : {&GroupBoxKRs, &GroupBoxTminCorr, &GroupBoxU2, &GroupBoxAngstrom}) {
        // A hidden box takes no room. With the four visible the tops are 4, 60, 116 and 172, the
        // button lies at 272 and the panel is 304 high; without the wind box the Angstrom box
        // moves up to 116, the button to 216, and the panel is 248 high.
        if (!box->Visible) continue;
        box->SetBounds(6, top, 460, box->Height);
        top += box->Height + 4;
    }
    CloseButtonCoeffPanel.SetBounds(366, top, 100, 26);
    PanelCoeffMissingData.SetBounds(392, 8, 472, top + 32);
    // Without a file there are no columns that the method could be told from.
    const bool described = f.MethodDescribed && ImportFileIsSelected();
    LabelEstimate1.SetCaption(described ? m.Estimates[0] : "");
    LabelEstimate2.SetCaption(described ? m.Estimates[1] : "");
    LabelEstimate3.SetCaption(described ? m.Estimates[2] : "");
    LabelHumidity.SetCaption(described ? f.Method.Humidity.Info : "");
    LabelWind.SetCaption(described ? f.Method.Wind.Info : "");
    LabelRadiation.SetCaption(described ? f.Method.Radiation.Info : "");
    WarningCoordinatesPanel.Visible = !ClimateFileImport.CoordinatesConfirmed;
    // A daily record needs no such note, its period being the day itself.
    LabelMeanETo.Visible = ClimateFileImport.RecordKind != ImportDaily;
}

// Proposes descriptions again only when something they are made of has changed: station, record
// kind, first or last day, or language. ShowAll calls this after nearly each action, and without
// the comparison it would overwrite a description typed by the person.
void TImportClimMenu::ShowSeriesDescriptions() {
    const RepClimateFile& s = ClimateFileImport;
    // The parts are joined with a separator so that neighbouring numbers cannot run together: days
    // 1 and 12 would otherwise look like days 11 and 2.
    const std::string basis = s.Station + "|" + rt::IntToStr(s.RecordKind) + "|" +
                              rt::IntToStr(s.FirstDayNr) + "|" + rt::IntToStr(s.LastDayNr) + "|" +
                              rt::IntToStr(Language);
    if (basis == descriptionsOf_) return;
    descriptionsOf_ = basis;
    EditRainDescription.SetText(SeriesDescription(s, ImportSeriesRain));
    EditTempDescription.SetText(SeriesDescription(s, ImportSeriesTemperature));
    EditEToDescription.SetText(SeriesDescription(s, ImportSeriesETo));
}

// The kinds are stored as the words that CreateButtonClick adds, and only Rain has a French form.
// Changing that word there would leave it untranslated here.
void TImportClimMenu::ShowCreated() {
    ListBoxCreated.Items.clear();
    for (int i = 0; i < created_.Count; ++i)
        ListBoxCreated.Items.push_back((created_.Kinds[static_cast<size_t>(i)] == "Rain"
                                            ? Lang("Rain", "Pluie")
                                            : created_.Kinds[static_cast<size_t>(i)]) +
                                       "  " + created_.Names[static_cast<size_t>(i)]);
}

// Redraws the whole window from the settings, the scan and the lists; the handlers end with it
// instead of updating single controls. ShowFeasibility has to run before EnableCreate, which reads
// the boxes it enables and ticks.
void TImportClimMenu::ShowAll() {
    // Setting the controls from code runs some of their handlers; they have nothing to do meanwhile.
    showing_ = true;
    LabelPath.SetCaption(Lang("Series are created in ", "Les séries sont créées dans ") + DataPath);
    ShowScan();
    ShowColumns();
    ShowTimeRange();
    ShowStation();
    ShowFeasibility();
    ShowSeriesDescriptions();
    showing_ = false;
    // EnableCreate may empty the list of created files, so ShowCreated comes after it.
    EnableCreate();
    ShowCreated();
}
