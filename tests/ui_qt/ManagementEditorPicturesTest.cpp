// The field management editor drawn by the Qt front end, every page in both languages. The pictures go
// to SELVANOR_KEEP_PNG (a folder) when it is set, so that a person can look at them.
#include "core/Global.h"
#include "core/Management.h"
#include "management/CuttingsFile.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(ManagementEditorPictures, EveryPageIsDrawnInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    CreateManagementForms();
    TManagementMenu& f = *ManagementMenu;
    // The global crop and management records are filled before the file is written and the editor
    // opened, so that the mulch, weed and cuttings pages have values to show.
    Crop.FertilityResponseOn = true;
    Crop.CropKind = CropKindForage;
    ManagementFile = "field.MAN";
    ManagementDescription = "Straw mulch and weeds";
    FieldManagement.MulchCoverSeason = 40;
    FieldManagement.WeedCoverClosure = 10;
    FieldManagement.CuttingsOn = true;
    ManagementFileFull = folder.Path("DATA/field.MAN");
    SaveFieldManagement(ManagementFileFull);
    // The cuttings list is added to the file that SaveFieldManagement has just written, so the two
    // calls must stay in this order.
    AppendCuttingsList(ManagementFileFull, {30, 60, 90}, {});
    const char* keep = std::getenv("SELVANOR_KEEP_PNG");
    for (int language : {0, 1}) {
        Language = language;
        // The handlers are called directly, since the form is not opened with Show. They run again
        // after each change of Language, before the pages are drawn in it.
        f.OnShow(f);
        f.OnActivate(f);
        for (ui::TabSheet* page :
             {&f.DescrSheet, &f.FertilitySheet, &f.MulchSheet, &f.SurfaceSheet, &f.WeedSheet, &f.CutsSheet}) {
            f.ManagementPages.SetActivePage(page);
            const std::string name = page->Name + (language == 1 ? "_fr" : "_en") + ".png";
            const std::string path = keep ? std::string(keep) + "/" + name : folder.Path("OUTP/" + name);
            driver.SavePng(f, path);
            // The picture is read back from disk, so a file that is missing or unreadable gives a
            // null image and stops the test with the page's name.
            QImage saved(QString::fromStdString(path));
            ASSERT_FALSE(saved.isNull()) << name;
            EXPECT_EQ(saved.size(), QSize(f.Width, f.Height)) << name;
        }
    }
    Language = 0;
}
