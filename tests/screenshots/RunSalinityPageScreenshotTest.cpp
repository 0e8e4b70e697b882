// The run window's soil salinity page drawn by the Qt front end on the example project, in both languages,
// kept in the build tree (screenshots/); the titles of the salt balance are checked with Qt's real text
// metrics against the pictures of the day's flows beside them.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/ClimateWorkFiles.h"
#include "project_files/ProjectLoading.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(RunSalinityPageOnScreen, TheSaltBalanceTitlesStopShortOfTheirPictures) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    CreateEngineForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectForRunning(DataPath + "Wageningen.PRM");
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        TRunMenu& r = *RunMenu;
        r.Show();
        TRunDisplays& d = r.Displays;
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetSalt.PageIndex()));
        const struct {
            ui::Label& title;
            ui::Image& picture;
        } rows[] = {{d.LabelSaltIn, d.ImageSaltIN},
                    {d.LabelSaltOut, d.ImageSaltOUT},
                    {d.GroupBoxSaltCR, d.ImageSaltCR}};
        for (const auto& row : rows)
            EXPECT_LE(row.title.Left + driver.TextWidth(row.title.Font, row.title.Caption()),
                      row.picture.Left)
                << row.title.Name << " " << language;
        const std::string path = out + "/RunMenu-TabSheetSalt" + (language == 1 ? "-fr" : "-en") + ".png";
        driver.SavePng(r, path);
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        r.Close();
    }
    CloseClimateDataFiles();
}

} // namespace
