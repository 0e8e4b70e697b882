// From a weather text file to a climate file, the whole way a person goes: the import window makes the
// rain, temperature and ETo series, its climate file button hands them to the climate file window, and
// the new climate file is the current one, covering the imported days.
#include "climate/windows/ClimateForms.h"
#include "climate/windows/NewClimateFileWindow.h"
#include "climate_import/ImportScan.h"
#include "climate_import/windows/ClimateImportForms.h"
#include "climate_import/windows/ImportClimData.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/FileSelection.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ImportToClimateFile, TheImportedSeriesBecomeTheCurrentClimate) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateShellDialogs();
    CreateClimateForms();
    CreateClimateImportForms();
    Language = 2;
    ProgramSettings.GroundwaterConstant = true;
    // Tmax, Tmin, rain of three days of May 2001 at a station of 1208 m.
    folder.Write("IMPORT/HILL.TXT", "21.0 8.0 0.0\r\n23.5 9.5 4.2\r\n19.0 7.0 12.0\r\n");
    test::PickInSelectMenu(user, "HILL.PLU");
    test::PickInSelectMenu(user, "HILL.ETo");
    test::PickInSelectMenu(user, "HILL.Tnx");
    user.OnModal("CreateClimMenu", [](ui::Form& f) {
        auto& c = static_cast<TCreateClimMenu&>(f);
        ASSERT_TRUE(c.SelectButton.Click());
        c.RadioETo.Click();
        ASSERT_TRUE(c.SelectButton.Click());
        c.RadioTemp.Click();
        ASSERT_TRUE(c.SelectButton.Click());
        EXPECT_EQ(c.WarningLabel.Caption(), "");
        c.EditFileName.TypeText("Hill");
        c.EditDescription.TypeText("Hill station");
        c.CreateClimButton.Click();
    });
    user.OnModal("ImportClimMenu", [](ui::Form& f) {
        auto& w = static_cast<TImportClimMenu&>(f);
        for (int r = 1; r < w.FileImportStringGrid.RowCount(); ++r)
            if (w.FileImportStringGrid.Cells(0, r) == "HILL.TXT") w.FileImportStringGrid.SelectCell(0, r);
        w.PageControlImport.SelectTab(2);
        for (int c = 1; c <= 3; ++c) {
            ASSERT_TRUE(w.StringGridClimParam.SelectCell(c, 0));
            int row = 0;
            ui::StringGrid* grid = w.ChoiceGridOf(c == 1 ? 101 : c == 2 ? 103 : 601, row);
            ASSERT_TRUE(grid && grid->SelectCell(0, row));
        }
        w.PageControlImport.SelectTab(1);
        w.FromMonthCombo.Pick(4);
        w.FromYearEdit.TypeText("2001");
        w.FromYearEdit.Leave();
        w.ToDayCombo.Pick(2);
        w.ToMonthCombo.Pick(4);
        w.ToYearEdit.TypeText("2001");
        w.ToYearEdit.Leave();
        w.PageControlImport.SelectTab(3);
        w.AltitudeEdit.TypeText("1208.5");
        w.AltitudeEdit.Leave();
        w.PageControlImport.SelectTab(4);
        ASSERT_TRUE(w.CheckBoxETo.Enabled) << w.InfoEToFile.Caption();
        ASSERT_TRUE(w.CreateButton.Click());
        ASSERT_TRUE(w.CreateCLIbutton.Click());
        EXPECT_FALSE(w.Showing()) << "the import window closes behind the climate file";
    });
    ImportClimMenu->ShowModal();

    EXPECT_EQ(ClimFile, "Hill.CLI");
    EXPECT_EQ(RainFile, "HILL.PLU");
    EXPECT_EQ(EToFile, "HILL.ETo");
    EXPECT_EQ(TemperatureFile, "HILL.Tnx");
    EXPECT_EQ(ClimRecord.PeriodStartDayNumber, DateToDayNumber(1, 5, 2001));
    EXPECT_EQ(ClimRecord.PeriodEndDayNumber, DateToDayNumber(3, 5, 2001));
    // The file the climate window reads names the three series.
    std::string description, temperature, eto, rain, co2;
    LoadClimateFile(folder.Path("DATA/Hill.CLI"), description, temperature, eto, rain, co2);
    EXPECT_EQ(description, "Hill station");
    EXPECT_EQ(temperature, "HILL.Tnx");
    EXPECT_EQ(eto, "HILL.ETo");
    EXPECT_EQ(rain, "HILL.PLU");
}

} // namespace
