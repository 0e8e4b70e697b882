// The climate file creation window as a user meets it: the components emptied on opening, a series
// chosen from the data base, the new climate file written, and the old climate back after Cancel.
#include "climate/windows/NewClimateFileWindow.h"
#include "ClimateTexts.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/FileSelection.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

// Sets up what every test here starts from: a year 2000 climate on disk, daily rain (366 records)
// and monthly ETo (12 records), loaded into the globals as the current climate. The forms come
// first, then the files, then the loading that reads them.
void Prepare(test::ProgramFolder& folder) {
    CreateShellDialogs();
    CreateClimateForms();
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2000);
    // The crop lasts 120 days counting both ends, 1 May to 28 August 2000, so both Ghent series
    // cover it in full.
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    ProgramSettings.GroundwaterConstant = true;
    folder.Write("DATA/Ghent.PLU", test::SeriesText("Rain at Ghent", 1, 1, 1, 2000, 366, "       3.0"));
    folder.Write("DATA/Ghent.ETo", test::SeriesText("ETo at Ghent", 3, 1, 1, 2000, 12, "       3.0"));
    // Shares no day with the rain of 2000. It is written only so that a test can pick a
    // combination that must be refused.
    folder.Write("DATA/Late.ETo", test::SeriesText("ETo of 2005", 3, 1, 1, 2005, 12, "       3.0"));
    folder.Write("DATA/Ghent.CLI",
                 test::ClimateFileText("Ghent", "(None)", "Ghent.ETo", "Ghent.PLU", "MaunaLoa.CO2"));
    ClimFile = "Ghent.CLI";
    ClimFileFull = DataPath + ClimFile;
    // Fills the names of the component files from the climate file. The loads below read those
    // names, so this call has to precede them.
    LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
    for (const char* kind : {"PLU", "ETo", "TMP"})
        LoadClimateComponent(kind,
                             std::string(kind) == "PLU"   ? RainFile
                             : std::string(kind) == "ETo" ? EToFile
                                                          : TemperatureFile,
                             ClimContentsNoFileTexts);
    LoadClimateComponent("CO2", CO2File, ClimContentsNoFileTexts);
}

} // namespace

// The window is opened twice on one set-up. The French pass begins with whatever the English
// Cancel put back, so an incomplete restore also shows up there.
TEST(ClimateFileCreation, OpensEmptyInBothLanguagesAndCancelRestoresTheCurrentClimateExactly) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    // A copy taken before the window empties the components. The global record is changed in the
    // meantime and could not serve as its own reference.
    const rep_clim climBefore = ClimRecord;
    struct Case {
        int Language;
        const char *Caption, *RainNone, *Select;
    } cases[] = {{0, " Create climate file", "Specify Rain data when Running Selvanor",
                  "Select file from Rain Data Base"},
                 {1, " Créer fichier climatique", "Specifier Pluie lors de l'exécution de Selvanor",
                  "Sélectionner le fichier de la base de données Pluie"}};
    for (const Case& c : cases) {
        Language = c.Language;
        test::OpenModal(
            user, *CreateClimMenu, [&] { OpenCreateClimMenu(); },
            [&c](TCreateClimMenu& w) {
                EXPECT_EQ(w.Caption(), c.Caption);
                EXPECT_EQ(w.SelectButton.Caption(), c.Select);
                EXPECT_EQ(w.RainFileEdit.Text(), c.Language == 1 ? "(Aucun)" : "(None)");
                EXPECT_EQ(w.RainName.Text(), c.RainNone);
                EXPECT_EQ(w.EToFileEdit.Text(), c.Language == 1 ? "(Aucun)" : "(None)");
                // CO2 is the exception to the emptying: its file stays, while rain and ETo go back
                // to none.
                EXPECT_EQ(w.CO2FileEdit.Text(), "MaunaLoa.CO2");
                EXPECT_EQ(ClimFile, "Ghent.CLI")
                    << "the climate file stays named while its components are emptied";
                // No series at all is a valid climate: the button stays enabled.
                EXPECT_TRUE(w.CreateClimButton.Enabled);
                EXPECT_EQ(w.WarningLabel.Caption(), "");
                EXPECT_TRUE(w.RadioRain.Checked());
                EXPECT_EQ(w.RadioRain.Font.Color, ui::clBlue);
                EXPECT_TRUE(w.RadioCO2.Click());
                EXPECT_FALSE(w.CreateButton.Enabled) << "no new CO2 file can be made";
                // The radio buttons set the shared kind number: 0 is ETo, 1 rain, 2 temperature
                // and 3 CO2. Selecting and creating a series act on this choice.
                EXPECT_EQ(ClimDataKind, 3);
                // The blue of the chosen button moves with the choice; a button no longer chosen
                // turns navy.
                EXPECT_EQ(w.RadioRain.Font.Color, ui::clNavy);
                w.RadioETo.Click();
                // The block on creating belongs to CO2 alone and has to lift as soon as another
                // kind is chosen.
                EXPECT_TRUE(w.CreateButton.Enabled);
                test::ExpectUsableLayout(w, "create climate");
                w.CancelButton.Click();
            });
        // Checked after the window has closed: the file names, the description and the period must
        // all be back, not just the names.
        EXPECT_EQ(RainFile, "Ghent.PLU");
        EXPECT_EQ(EToFile, "Ghent.ETo");
        EXPECT_EQ(RainDescription, "Rain at Ghent");
        EXPECT_EQ(ClimRecord.PeriodStartDayNumber, climBefore.PeriodStartDayNumber);
        EXPECT_EQ(ClimRecord.PeriodEndDayNumber, climBefore.PeriodEndDayNumber);
    }
}

TEST(ClimateFileCreation, CancelWithoutClimateFileLeavesTheOneDescriptionOfNoClimate) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    for (int language : {0, 1}) {
        Language = language;
        // Repeated in each pass after the language is set, because the description of no climate
        // is a text in the current language.
        DisplayClimMenu->SetClimateToNone();
        const std::string none = ClimDescription;
        test::OpenModal(
            user, *CreateClimMenu, [&] { OpenCreateClimMenu(); },
            [](TCreateClimMenu& w) { w.CancelButton.Click(); });
        // The stored name is "(None)" in French as well; "(Aucun)" is only what the window
        // displays.
        EXPECT_EQ(ClimFile, "(None)");
        EXPECT_EQ(ClimDescription, none);
    }
    // The loop ends in French. Comparing with the literal text catches a description that was
    // already wrong before the window opened, which the before and after comparison would miss.
    EXPECT_EQ(ClimDescription, "Spécifier les données climatiques lors de l'exécution de Selvanor");
}

// In French too: the window shows no temperature file as "(Aucun)", the file stores "(None)".
TEST(ClimateFileCreation, ASeriesFromTheDataBaseGoesIntoTheNewClimateFileNamedWithoutBlanks) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    Language = 1;
    // Puts English back when the test ends, however it is left, so the language does not leak into
    // later tests.
    struct English {
        ~English() { Language = 0; }
    } english;
    // The three picks are queued in the order in which the window will ask for them: the select
    // button for rain, the same button for ETo, then the picture for ETo again.
    test::PickInSelectMenu(user, "Ghent.PLU");
    test::PickInSelectMenu(user, "Late.ETo");
    test::PickInSelectMenu(user, "Ghent.ETo");
    test::OpenModal(
        user, *CreateClimMenu, [&] { OpenCreateClimMenu(); },
        [](TCreateClimMenu& w) {
            EXPECT_EQ(w.TempFileEdit.Text(), "(Aucun)");
            // Rain is the kind chosen on opening, so this first selection goes to the rain data
            // base without touching a radio button.
            ASSERT_TRUE(w.SelectButton.Click());
            EXPECT_EQ(w.RainFileEdit.Text(), "Ghent.PLU");
            EXPECT_EQ(w.RainName.Text(), "Rain at Ghent");
            // Has to come before the next selection, which would otherwise replace the rain file.
            w.RadioETo.Click();
            w.SelectButton.Click();
            // Rain of 2000 and ETo of 2005 do not overlap: no climate file can be made of them.
            EXPECT_NE(w.WarningLabel.Caption(), "");
            EXPECT_FALSE(w.CreateClimButton.Enabled);
            // The data-base picture beside the button selects as the button does.
            EXPECT_FALSE(w.ImageDataBase.Picture.Ops.empty());
            // Replaces Late.ETo by Ghent.ETo. Both series now lie in 2000, so the warning must
            // clear and the button come back.
            ASSERT_TRUE(w.ImageDataBase.Click());
            EXPECT_EQ(w.WarningLabel.Caption(), "");
            EXPECT_TRUE(w.CreateClimButton.Enabled);
            test::TypeOver(w.EditFileName, "my climate");
            test::TypeOver(w.EditDescription, "Ghent again");
            w.CreateClimButton.Click();
        });
    // "my climate" loses its blank and gains the extension, which the user never types.
    EXPECT_EQ(ClimFile, "myclimate.CLI");
    EXPECT_EQ(ClimFileFull, DataPath + "myclimate.CLI");
    EXPECT_EQ(ClimDescription, "Ghent again");
    // The CO2 file was never picked here; it comes from the climate that was current on opening.
    EXPECT_EQ(folder.Read("DATA/myclimate.CLI"),
              test::ClimateFileText("Ghent again", "(None)", "Ghent.ETo", "Ghent.PLU", "MaunaLoa.CO2"));
    EXPECT_EQ(RainFile, "Ghent.PLU") << "the new composition stays current";
}

TEST(ClimateFileCreation, AnExistingNameIsRefusedAndTheWindowStaysOpen) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    user.ExpectMessage(HasSubstr("exists already"));
    test::OpenModal(
        user, *CreateClimMenu, [&] { OpenCreateClimMenu(); },
        [](TCreateClimMenu& w) {
            // Typed without extension, the name still has to be recognised as the existing
            // Ghent.CLI.
            test::TypeOver(w.EditFileName, "Ghent");
            w.CreateClimButton.Click();
            EXPECT_TRUE(w.Showing());
            EXPECT_TRUE(w.EditFileName.Focused());
            EXPECT_EQ(w.RainFileEdit.Text(), "(None)") << "the message does not empty the window again";
            w.CancelButton.Click();
        });
    // The refusal must come before anything is written: the old file keeps its full composition,
    // and Cancel makes its rain current again.
    EXPECT_EQ(folder.Read("DATA/Ghent.CLI"),
              test::ClimateFileText("Ghent", "(None)", "Ghent.ETo", "Ghent.PLU", "MaunaLoa.CO2"));
    EXPECT_EQ(RainFile, "Ghent.PLU");
}
