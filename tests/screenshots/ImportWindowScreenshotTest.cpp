// The weather import window and its limits window as the Qt front end draws them, in both languages:
// with the real font metrics every label fits beside its neighbours, and each sheet, the parameter choice
// box and the limits window are kept in the build tree (screenshots/) to be looked at.
#include "climate_import/ImportScan.h"
#include "climate_import/windows/ClimateImportForms.h"
#include "climate_import/windows/ImportClimData.h"
#include "climate_import/windows/LimitsForm.h"
#include "core/Global.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ImportWindowOnScreen, EverySheetFitsItsTextInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    folder.Write("IMPORT/STATION.TXT",
                 "1992 1 0.35 3.6 8.1 0.80 5.8 0.0\r\n1992 2 0.76 5.5 7.3 0.79 6.3 -999\r\n");
    // A station whose maximum temperature of one day lies beyond what a series holds.
    folder.Write("IMPORT/STATION2.TXT",
                 "1992 1 0.35 3.6 8.1 0.80 5.8 0.0\r\n1992 2 0.76 5.5 75.0 0.79 6.3 1.2\r\n");
    // The longest line the window quotes whole: a day of eight values saved as CSV.
    folder.Write("IMPORT/WEATHER.TXT",
                 "1992,1,0.35,3.6,8.1,0.80,5.8,0.0\r\n1992,2,0.76,5.5,7.3,0.79,6.3,-999\r\n");
    // A value missing on line 1: the line named is 1, with what to write.
    folder.Write("IMPORT/WEATHER2.TXT", "1992 1 0.35 3.6 8.1 0.80 5.8\r\n1992 2 0.76 5.5 7.3 0.79 6.3 1.2\r\n"
                                        "1992 3 0.70 5.0 7.0 0.79 6.0 0.0\r\n");
    CreateClimateImportForms();
    ImportPath = folder.Path("IMPORT/");
    DataPath = folder.Path("DATA/");
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {2, 1}) {
        Language = language;
        TImportClimMenu& w = *ImportClimMenu;
        w.OnShow(w);
        w.FormActivate(w);
        const std::string lang = language == 1 ? "fr" : "en";
        // Before a file is chosen every sheet says that one is needed.
        w.DirectoryListBoxINPUTChange(w);
        for (int sheet = 1; sheet < 4; ++sheet) {
            w.PageControlImport.SetActivePageIndex(sheet);
            driver.Synchronise();
            test::ExpectUsableLayout(w, lang + " no file, sheet " + std::to_string(sheet));
            driver.SavePng(w, out + "/ImportClimMenu-nofile-" + std::to_string(sheet) + "-" + lang + ".png");
        }
        ASSERT_TRUE(w.FileImportStringGrid.SetRow(1));
        w.FileImportStringGridDblClick(w);
        const int codes[] = {999, 999, 421, 103, 101, 221, 999, 601}; // the wind estimated
        for (int c = 0; c < 8; ++c)
            AssignParameterToColumn(ClimateFileImport, c + 1, codes[c]);
        // Two days at the station: temperature and ETo can be made, rain (a day missing) cannot.
        SetFirstDate(ClimateFileImport, 1, 1, 1992);
        SetLastDate(ClimateFileImport, 2, 1, 1992);
        ClimateFileImport.Altitude = 7;
        CheckStationCoordinates(ClimateFileImport);
        w.EditUndefExit(w); // shows the assigned columns
        w.PanelCoeffMissingData.Visible = true;
        w.RadioAngCal.SetChecked(true); // the Angstrom fields too
        for (int sheet = 0; sheet < 5; ++sheet) {
            w.PageControlImport.SetActivePageIndex(sheet);
            if (sheet == 2) w.UpdateRangeButton.Visible = true; // as when a value lies beyond the limits
            driver.Synchronise();
            test::ExpectUsableLayout(w, lang + " sheet " + std::to_string(sheet));
            const std::string path = out + "/ImportClimMenu-" + std::to_string(sheet) + "-" + lang + ".png";
            driver.SavePng(w, path);
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        }
        // The ETo sheet of a station still at the default coordinates, with monthly records.
        ClimateFileImport.Altitude = 222;
        CheckStationCoordinates(ClimateFileImport);
        SetRecordKind(ClimateFileImport, ImportMonthly);
        w.PanelCoeffMissingData.Visible = false;
        w.EditUndefExit(w);
        w.PageControlImport.SetActivePageIndex(3);
        ASSERT_TRUE(w.WarningCoordinatesPanel.Visible);
        driver.Synchronise();
        test::ExpectUsableLayout(w, lang + " default station");
        driver.SavePng(w, out + "/ImportClimMenu-3-default-station-" + lang + ".png");
        SetRecordKind(ClimateFileImport, ImportDaily);
        ClimateFileImport.Altitude = 7;
        CheckStationCoordinates(ClimateFileImport);
        w.EditUndefExit(w);
        // A series name Create refused, shown beside the button.
        w.PageControlImport.SetActivePageIndex(4);
        w.EditTempFile.SetText("");
        w.CreateButtonClick(w);
        ASSERT_TRUE(w.PanelErrorFileName.Visible);
        driver.Synchronise();
        test::ExpectUsableLayout(w, lang + " refused name");
        driver.SavePng(w, out + "/ImportClimMenu-name-" + lang + ".png");
        w.EditTempFile.SetText(w.StationEdit.Text());
        // The parameter choice box in place of the column grids.
        w.PageControlImport.SetActivePageIndex(2);
        ASSERT_TRUE(w.StringGridClimParam.SetCol(4));
        w.StringGridNrColClick(w.StringGridClimParam);
        ASSERT_TRUE(w.GroupBoxCode.Visible);
        driver.Synchronise();
        test::ExpectUsableLayout(w, lang + " parameter choice");
        driver.SavePng(w, out + "/ImportClimMenu-choice-" + lang + ".png");
        w.BitBtnClList.Click();
        TLimitsForm& l = *LimitsForm;
        l.OnShow(l);
        l.FormActivate(l);
        driver.Synchronise();
        test::ExpectUsableLayout(l, lang + " limits");
        driver.SavePng(l, out + "/LimitsForm-" + lang + ".png");
        // Before the ETo page names the station, its default coordinates are said to be such.
        const bool confirmed = ClimateFileImport.CoordinatesConfirmed;
        ClimateFileImport.CoordinatesConfirmed = false;
        l.OnShow(l);
        l.FormActivate(l);
        driver.Synchronise();
        test::ExpectUsableLayout(l, lang + " limits of the default station");
        driver.SavePng(l, out + "/LimitsForm-default-station-" + lang + ".png");
        ClimateFileImport.CoordinatesConfirmed = confirmed;
        // The report of the station beyond the limits: every verdict whole in its column.
        w.DirectoryListBoxINPUTChange(w);
        ASSERT_EQ(w.FileImportStringGrid.Cells(0, 2), "STATION2.TXT");
        ASSERT_TRUE(w.FileImportStringGrid.SetRow(2));
        w.FileImportStringGridDblClick(w);
        for (int c = 0; c < 8; ++c)
            AssignParameterToColumn(ClimateFileImport, c + 1, codes[c]);
        SetFirstDate(ClimateFileImport, 1, 1, 1992);
        SetLastDate(ClimateFileImport, 2, 1, 1992);
        w.EditUndefExit(w);
        w.PageControlImport.SetActivePageIndex(2);
        ASSERT_TRUE(w.UpdateRangeButton.Visible) << "a value lies beyond the limits";
        driver.Synchronise();
        test::ExpectUsableLayout(w, lang + " beyond the limits");
        for (const ui::StringGrid* g : {&w.StringGridParamReport, &w.StringGridParamReport2})
            test::ExpectGridCellsFit(*g, lang + " beyond the limits");
        driver.SavePng(w, out + "/ImportClimMenu-beyond-limits-" + lang + ".png");
        // A station file saved as CSV: the line, the file and the fault under the file's status.
        ASSERT_EQ(w.FileImportStringGrid.Cells(0, 3), "WEATHER.TXT");
        ASSERT_TRUE(w.FileImportStringGrid.SetRow(3));
        w.FileImportStringGridDblClick(w);
        w.PageControlImport.SetActivePageIndex(0);
        ASSERT_NE(w.LabelLineReason.Caption(), "");
        driver.Synchronise();
        test::ExpectUsableLayout(w, lang + " refused line");
        driver.SavePng(w, out + "/ImportClimMenu-refused-line-" + lang + ".png");
        ASSERT_EQ(w.FileImportStringGrid.Cells(0, 4), "WEATHER2.TXT");
        ASSERT_TRUE(w.FileImportStringGrid.SetRow(4));
        w.FileImportStringGridDblClick(w);
        w.PageControlImport.SetActivePageIndex(0);
        ASSERT_NE(w.LabelLineReason.Caption(), "");
        driver.Synchronise();
        test::ExpectUsableLayout(w, lang + " value missing on line 1");
        driver.SavePng(w, out + "/ImportClimMenu-short-first-line-" + lang + ".png");
    }
}

} // namespace
