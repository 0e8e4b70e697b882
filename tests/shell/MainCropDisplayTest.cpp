// The main window opens the crop characteristics display of the current crop's kind from the crop's
// picture and file name.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "crop_annual/windows/CropDisplay.h"
#include "shell/Main.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

namespace {

// Runs the cases in both languages while the main window stays open, so the display's caption has
// to follow the crop kind at the moment of the click. The first case clicks the file name, the
// other two the picture, and kinds that share a form differ in the trace by their number.
TEST(MainWindowCropDisplay, CropPictureAndFileNameOpenTheDisplayOfTheCropsKind) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateMainForms();
    LoadInitialSettings();
    for (int language : {0, 1}) {
        Language = language;
        user.Show(*MainMenu);
        struct Case {
            ui::Control* Clicked;
            int Kind;
            const char* Form;
            const char* Title;
        };
        const Case cases[] = {
            {&MainMenu->CropFileText, CropKindFruitGrain, "DisplayCropForm",
             language ? " Affichage des caractéristiques de la culture" : " Display of Crop characteristics"},
            {&MainMenu->ImageMCrop, CropKindLeafy, "DisplayCropForm",
             language ? " Affichage des caractéristiques de la culture" : " Display of Crop characteristics"},
            {&MainMenu->ImageMCrop, CropKindForage, "DisplayCropPlusMenu",
             language ? " Affichage des caractéristiques des cultures pérennes"
                      : "   Display of Perennial crop characteristics"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Form) + " " + std::to_string(c.Kind));
            // The kind is changed in the shared crop without loading a file, so CropFile keeps the
            // name the initial settings gave it, and that is the name the display must show.
            Crop.CropKind = c.Kind;
            bool shown = false;
            user.OnModal(c.Form, [&](ui::Form& f) {
                auto& d = static_cast<TCropDisplayBase&>(f);
                shown = true;
                EXPECT_EQ(d.Caption(), c.Title);
                EXPECT_EQ(d.FileNameEdit.Text(), CropFile);
                // A failed ASSERT leaves just this lambda, which is why shown is set first and
                // checked again after the click.
                ASSERT_TRUE(d.OkButton.Click());
            });
            ASSERT_TRUE(c.Clicked->Click());
            EXPECT_TRUE(shown);
        }
        MainMenu->Close();
    }
    // Language is a global that outlives the test.
    Language = 0;
}

} // namespace
