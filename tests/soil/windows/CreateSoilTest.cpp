// The new-soil dialog as a user works it: name, description, horizons with their classes and thicknesses;
// the file it writes and the current soil it leaves.
#include "soil/windows/CreateSoil.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "runtime/Numbers.h"
#include "soil/SoilTextures.h"
#include "soil/windows/NewSoilTexturePicker.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/ConfirmAnswer.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

// Each test gets its own program folder, scripted user and set of forms. The handlers registered
// on `user` run later, when a click opens the form of that name, so a helper such as ExpectEditor
// must be called before the click that needs it.
struct CreateSoilFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TCreateSoilMenu* dialog = nullptr;

    // The forms must exist before the global CreateSoilMenu is copied into `dialog`, and the
    // texture table must be on disk before a test opens the picker.
    void SetUp() override {
        CreateSoilForms();
        LoadSoilTextures(); // the start window builds the table
        Crop.Zmax = 1.20;
        dialog = CreateSoilMenu;
    }
    // The picker, as the user chooses the class shown in `row` by clicking it.
    void ExpectPickerChoosing(int row) {
        // Row 0 of the grid holds the column title, so row 1 is the first class: 1 gives sand, 11
        // silty clay and 12 clay in the standard table. `row` is captured by value because the
        // handler runs after this helper has returned.
        user.OnModal("SoilTypeMenu", [row](ui::Form& f) {
            auto& picker = static_cast<TSoilTypeMenu&>(f);
            EXPECT_TRUE(picker.LayerString.SelectCell(0, row));
        });
    }
    // The editor that opens on the new profile; the user leaves it with Cancel.
    void ExpectEditor(std::function<void(TSoilNewMenu&)> look = {}) {
        // `look` is copied into the handler, which outlives this call. An empty `look` is skipped,
        // so a test that only needs the editor closed passes nothing. Cancel here leaves the
        // editor, not the creation: the soil file has been written by then.
        user.OnModal("SoilNewMenu", [look](ui::Form& f) {
            auto& editor = static_cast<TSoilNewMenu&>(f);
            if (look) look(editor);
            editor.CancelButton.Click();
        });
    }
};

// A thickness typed with a decimal comma is refused naming its column, in either language; the field keeps
// its value.
TEST_F(CreateSoilFixture, ADecimalCommaInAThicknessNamesItsColumn) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "French" : "English");
        Language = language;
        // The message is announced before the typing that triggers it, since it appears while
        // TypeInto is still running.
        user.ExpectMessage(HasSubstr(language == 1 ? "Épaisseur : \"1,5\"" : "Thickness: \"1,5\""));
        test::ShowModalThenClose(user, *dialog, [](TCreateSoilMenu& d) {
            const std::string before = d.EditThickness1.Text();
            test::TypeInto(d.EditThickness1, "1,5");
            EXPECT_EQ(d.EditThickness1.Text(), before);
            d.CancelButton.Click();
        });
    }
    // Language is a global, so without this line the French of the last pass would stay set after
    // the loop.
    Language = 0;
}

// The shortest path through the dialog: no class is picked and no thickness typed, so the profile
// comes entirely from defaults. The space in "my soil" is dropped and the extension added, which
// gives mysoil.SOL.
TEST_F(CreateSoilFixture, OneHorizonWithoutClassIsALoamOfOneAndAHalfMetre) {
    ExpectEditor([](TSoilNewMenu& editor) {
        EXPECT_EQ(editor.FileNameEdit.Text(), "mysoil.SOL") << "the editor opens on the new profile";
    });
    test::ShowModalThenClose(user, *dialog, [](TCreateSoilMenu& d) {
        // Thicknesses are shown with two decimals, padded on the left to six characters; 100.00
        // fills that width exactly.
        EXPECT_EQ(d.EditThickness1.Text(), "  1.50");
        EXPECT_FALSE(d.Layer2Button.Visible);
        test::TypeOver(d.EditFileName, "my soil");
        test::TypeOver(d.EditDescription, "Trial field");
        EXPECT_TRUE(d.CreateButton.Click());
        EXPECT_FALSE(d.Showing());
    });
    EXPECT_EQ(SoilFile, "mysoil.SOL");
    EXPECT_EQ(SoilFileFull, folder.Path("DATA/mysoil.SOL"));
    EXPECT_EQ(SoilDescription, "Trial field");
    // The flag tells how the creation dialog ended. Cancel in the editor that opened afterwards
    // does not set it.
    EXPECT_FALSE(dialog->CreateCancelled);
    ASSERT_EQ(SoilProfile.HorizonCount, 1);
    const rep_SoilHorizon& h = SoilHorizons[0];
    EXPECT_EQ(rt::Trim(h.HorizonName), "loam");
    EXPECT_DOUBLE_EQ(h.Thickness, 1.5);
    EXPECT_DOUBLE_EQ(h.SAT, 46.0);
    EXPECT_DOUBLE_EQ(h.FC, 31.0);
    EXPECT_DOUBLE_EQ(h.WP, 15.0);
    EXPECT_DOUBLE_EQ(h.Ksat, 500.0);
    // Tau is compared with the estimate for loam's Ksat of 500, so this check follows the formula
    // instead of fixing a number.
    EXPECT_DOUBLE_EQ(h.Tau, EstimateTau(500.0));
    EXPECT_EQ(h.Penetrability, 100);
    EXPECT_EQ(h.GravelMass, 0);
    EXPECT_EQ(SoilProfile.CurveNumber, 61);
    EXPECT_EQ(SoilProfile.REW, 9);
    EXPECT_EQ(SoilHorizons[1].Thickness, -9.9) << "the horizons below are unused";

    // The file reads back as the profile just made current.
    ASSERT_TRUE(folder.Exists("DATA/mysoil.SOL"));
    // The horizon in memory is blanked first, so the Ksat of 500 checked below can only have come
    // from the file.
    SoilHorizons[0] = rep_SoilHorizon();
    LoadSoilProfile(SoilFileFull);
    EXPECT_EQ(SoilDescription, "Trial field");
    EXPECT_EQ(SoilProfile.HorizonCount, 1);
    EXPECT_DOUBLE_EQ(SoilHorizons[0].Ksat, 500.0);
    EXPECT_EQ(SoilProfile.CurveNumber, 61);
}

TEST_F(CreateSoilFixture, ChosenClassesGiveTheHorizonsTheirValuesUpToTheFirstWithoutClass) {
    test::ShowModalThenClose(user, *dialog, [this](TCreateSoilMenu& d) {
        // Pick takes a zero-based index, so index n stands for n + 1 horizons: 3 shows the buttons
        // of horizons 1 to 4 and leaves the fifth hidden.
        ASSERT_TRUE(d.NumberBox.Pick(3)); // four horizons
        EXPECT_TRUE(d.Layer4Button.Visible);
        EXPECT_FALSE(d.Layer5Button.Visible);
        EXPECT_EQ(d.EditThickness3.Text(), "  0.50");

        ExpectPickerChoosing(1); // sand
        ASSERT_TRUE(d.Layer1Button.Click());
        EXPECT_EQ(rt::Trim(d.Layer1Button.Caption()), "sand");
        EXPECT_EQ(d.Layer1Button.Font.Color, ui::clNavy);
        // After a choice the focus moves on to the thickness of the same horizon, ready for
        // typing.
        EXPECT_TRUE(d.EditThickness1.Focused());
        ExpectPickerChoosing(11); // silty clay
        ASSERT_TRUE(d.Layer2Button.Click());
        test::TypeOver(d.EditThickness2, "0.8");
        ExpectPickerChoosing(12); // clay: horizon 4, after a horizon 3 without class
        ASSERT_TRUE(d.Layer4Button.Click());
        ExpectEditor();
        test::TypeOver(d.EditFileName, "layers");
        ASSERT_TRUE(d.CreateButton.Click());
    });
    // Four horizons were asked for and 1, 2 and 4 have a class. Counting stops at the gap, so the
    // clay of horizon 4 is left out and two remain.
    ASSERT_EQ(SoilProfile.HorizonCount, 2) << "the profile ends above horizon 3, which has no class";
    // The four letters of "sand" and 21 spaces make the 25 characters of the description column in
    // the texture table.
    EXPECT_EQ(SoilHorizons[0].HorizonName, "sand" + std::string(21, ' ')) << "the name keeps its padding";
    EXPECT_DOUBLE_EQ(SoilHorizons[0].Thickness, 1.5);
    EXPECT_DOUBLE_EQ(SoilHorizons[0].Ksat, 3000.0);
    // The sand on top has a Ksat of 3000 and gives 46, where the loam with 500 in the test above
    // gives 61. The silty clay below has no influence.
    EXPECT_EQ(SoilProfile.CurveNumber, 46) << "from the Ksat of the top horizon";
    // The arguments are sand's wilting point, 6.0, and then its field capacity, 13.0, the reverse
    // of their order in a table row.
    EXPECT_EQ(SoilProfile.REW, EstimateREW(6.0, 13.0));
    EXPECT_EQ(rt::Trim(SoilHorizons[1].HorizonName), "silty clay");
    EXPECT_DOUBLE_EQ(SoilHorizons[1].Thickness, 0.8);
    EXPECT_DOUBLE_EQ(SoilHorizons[1].SAT, 54.0);
    EXPECT_DOUBLE_EQ(SoilHorizons[1].FC, 50.0);
    EXPECT_DOUBLE_EQ(SoilHorizons[1].WP, 32.0);
    EXPECT_DOUBLE_EQ(SoilHorizons[1].Ksat, 100.0);
    EXPECT_EQ(SoilHorizons[1].SoilClass, DetermineSoilClass(54.0, 50.0, 32.0, 100.0));
    // `a` and `b` are filled in by the call. It receives the class stored in the horizon, which
    // the line above has already checked against the four soil values.
    double a = 0, b = 0;
    EstimateCapillaryRiseParameters(SoilHorizons[1].SoilClass, 100.0, a, b);
    EXPECT_DOUBLE_EQ(SoilHorizons[1].CRa, a);
    // Rounding to six decimals moves a value by at most half a unit of the last one, 0.0000005,
    // which is the tolerance used here.
    EXPECT_NEAR(SoilHorizons[1].CRb, b, 5e-7) << "to the six decimals of the soil file";
    EXPECT_EQ(SoilHorizons[2].Thickness, -9.9);
}

TEST_F(CreateSoilFixture, ThicknessesAreCheckedAsTheFieldIsLeft) {
    test::ShowModalThenClose(user, *dialog, [this](TCreateSoilMenu& d) {
        // The three steps build on each other: 150 is cut to the maximum of 100.00, "abc" then
        // falls back to that 100.00, and 0 is raised to the minimum of 0.01. Reordering them
        // changes the texts to expect.
        user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
        test::TypeOver(d.EditThickness1, "150");
        EXPECT_FALSE(d.EditThickness1.Leave()) << "the focus stays in the field";
        EXPECT_EQ(d.EditThickness1.Text(), "100.00");

        user.ExpectMessage(HasSubstr("\"abc\" is not a number"));
        test::TypeOver(d.EditThickness1, "abc");
        // Enter runs the same check as leaving the field and must not act as a click on Create.
        d.EditThickness1.PressKey(ui::VK_RETURN);
        EXPECT_EQ(d.EditThickness1.Text(), "100.00") << "text that is not a number leaves the thickness";
        EXPECT_TRUE(d.Showing()) << "Enter checks the field and creates nothing";

        user.ExpectMessage(HasSubstr("value is smaller than Minimum (="));
        test::TypeOver(d.EditThickness1, "0");
        d.EditThickness1.Leave();
        EXPECT_EQ(d.EditThickness1.Text(), "  0.01");
    });
}

// The thickest horizon the creation takes makes a soil that is taken and can be chosen again: the file the
// creation writes is read back.
TEST_F(CreateSoilFixture, ASoilWithTheThickestHorizonTheCreationTakesIsTakenAndChosen) {
    ExpectEditor();
    test::ShowModalThenClose(user, *dialog, [](TCreateSoilMenu& d) {
        // 100 is the upper limit itself, so it passes without a message, unlike the 150 of the
        // test above.
        test::TypeOver(d.EditThickness1, "100");
        EXPECT_TRUE(d.EditThickness1.Leave());
        EXPECT_EQ(d.EditThickness1.Text(), "100.00");
        test::TypeOver(d.EditFileName, "deep");
        test::TypeOver(d.EditDescription, "a deep alluvial soil");
        ASSERT_TRUE(d.CreateButton.Click());
        EXPECT_FALSE(d.Showing());
    });
    // Neither leaving the field nor creating and writing the file complained about the thickness.
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(SoilFile, "deep.SOL");
    EXPECT_DOUBLE_EQ(SoilHorizons[0].Thickness, 100.0);
    SoilHorizons[0] = rep_SoilHorizon();
    EXPECT_NO_THROW(LoadSoilProfile(folder.Path("DATA/deep.SOL")));
    EXPECT_DOUBLE_EQ(SoilHorizons[0].Thickness, 100.0);
}

TEST_F(CreateSoilFixture, AnExistingOrMissingNameIsRefusedAndTheDialogStaysOpen) {
    folder.Write("DATA/taken.SOL", "an old soil\n");
    const std::string before = SoilFile;
    test::ShowModalThenClose(user, *dialog, [this](TCreateSoilMenu& d) {
        // The name field still holds blanks at this point, which counts as no name. The focus goes
        // to the field that has to be filled in.
        user.ExpectMessage(HasSubstr("FileName is not yet specified"));
        ASSERT_TRUE(d.CreateButton.Click());
        EXPECT_TRUE(d.Showing());
        EXPECT_TRUE(d.EditFileName.Focused());

        user.ExpectMessage(HasSubstr("Filename exists already"));
        // The space is removed before the check, so "ta ken" becomes taken.SOL and meets the file
        // written above.
        test::TypeOver(d.EditFileName, "ta ken");
        ASSERT_TRUE(d.CreateButton.Click());
        EXPECT_TRUE(d.Showing());
        d.CancelButton.Click();
    });
    // The text was given to the folder helper with a bare newline and comes back with CR LF, so
    // the expected string differs from the one written.
    EXPECT_EQ(folder.Read("DATA/taken.SOL"), "an old soil\r\n") << "the existing file is untouched";
    EXPECT_EQ(SoilFile, before);
}

// Save as with the name of the file Create has just written does not answer "Filename exists already": it
// offers to save the changes into that file (No leaves the dialog open and the file as Create wrote it).
TEST_F(CreateSoilFixture, SaveAsRightAfterCreateOffersToSaveIntoTheFileJustMade) {
    for (int lang : {0, 1}) {
        Language = lang;
        // Both passes share one program folder. A second "layers" would be refused as an existing
        // file, hence a name for each language.
        const std::string name = lang == 1 ? "couches" : "layers";
        // The handlers are nested as the forms are: Create opens the editor, whose Save as opens
        // the copy dialog, which asks for confirmation. Capturing by reference works because the
        // whole chain runs inside ShowModalThenClose below, while `name` is still alive.
        user.OnModal("SoilNewMenu", [&](ui::Form& f) {
            auto& editor = static_cast<TSoilNewMenu&>(f);
            test::TypeOver(editor.ProfDescriptionEdit, "river clay, drained");
            editor.ProfDescriptionEdit.Leave();
            user.OnModal("CopyMenu", [&](ui::Form& c) {
                auto& copy = static_cast<TCopyMenu&>(c);
                EXPECT_EQ(copy.EditOldName.Text(), name + ".SOL");
                test::TypeOver(copy.EditNewName, name);
                // An answer is prepared before each click on Copy: No first, to see that nothing
                // changes, then Yes for the same name.
                test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
                ASSERT_TRUE(copy.CopyButton.Click());
                EXPECT_THAT(ConfirmForm->LabelQuestion.Caption(),
                            HasSubstr(lang == 1 ? "est le fichier en cours de modification"
                                                : "is the file being edited"));
                EXPECT_TRUE(copy.Showing()) << "No keeps the dialog open";
                // "a new soil" has 10 characters, so 11 take in the CR and show that the
                // description ends there.
                EXPECT_EQ(folder.Read("DATA/" + name + ".SOL").substr(0, 11), "a new soil\r")
                    << "nothing is written";
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                ASSERT_TRUE(copy.CopyButton.Click());
                EXPECT_FALSE(copy.Showing());
            });
            ASSERT_TRUE(editor.SaveAsButton.Click());
            EXPECT_FALSE(editor.Showing());
        });
        test::ShowModalThenClose(user, *dialog, [&](TCreateSoilMenu& d) {
            test::TypeOver(d.EditFileName, name);
            test::TypeOver(d.EditDescription, "a new soil");
            ASSERT_TRUE(d.CreateButton.Click());
        });
        EXPECT_EQ(SoilFile, name + ".SOL");
        // The 19 characters of the new description and its CR LF make 21: the edited text has
        // replaced the one Create wrote.
        EXPECT_EQ(folder.Read("DATA/" + name + ".SOL").substr(0, 21), "river clay, drained\r\n");
        EXPECT_TRUE(user.Messages().empty());
    }
}

TEST_F(CreateSoilFixture, CancelCreatesNothingAndTheNextShowingStartsAfresh) {
    const std::string before = SoilFile;
    test::ShowModalThenClose(user, *dialog, [this](TCreateSoilMenu& d) {
        // Three horizons, a class and a name are entered so that the checks after Cancel have
        // something to find reset.
        d.NumberBox.Pick(2);
        ExpectPickerChoosing(4);
        d.Layer1Button.Click();
        test::TypeOver(d.EditFileName, "never");
        ASSERT_TRUE(d.CancelButton.Click());
        EXPECT_FALSE(d.Showing());
    });
    EXPECT_TRUE(dialog->CreateCancelled);
    EXPECT_EQ(dialog->NewNrHorizons, 1);
    EXPECT_EQ(SoilFile, before);
    EXPECT_FALSE(folder.Exists("DATA/never.SOL"));

    // The same dialog object is shown again, so what the first showing left in its controls would
    // appear here if it were not reset.
    test::ShowModalThenClose(user, *dialog, [](TCreateSoilMenu& d) {
        EXPECT_EQ(d.NumberBox.ItemIndex(), 0);
        EXPECT_EQ(d.Layer1Button.Caption(), "Specify Soil Type");
        EXPECT_EQ(d.Layer1Button.Font.Color, ui::clBlue);
        EXPECT_FALSE(d.Layer2Button.Visible);
        // An empty name field holds 11 blanks, not an empty string.
        EXPECT_EQ(d.EditFileName.Text(), std::string(11, ' '));
        EXPECT_TRUE(d.EditFileName.Focused());
        d.CancelButton.Click();
    });
}

TEST_F(CreateSoilFixture, PickerListsTheTableAndCannotBeClosedWithoutAChoice) {
    // This replaces the table that SetUp built. With a single class the grid has two rows, the
    // title and "my sand".
    folder.Write("SIMUL/SOILS.DIR", std::string(SoilTexturesHeader1) + "\n" + SoilTexturesHeader2 +
                                        "\n  36.0  13.0   6.0   3000.0  my sand\n");
    test::ShowModalThenClose(user, *dialog, [this](TCreateSoilMenu& d) {
        user.OnModal("SoilTypeMenu", [](ui::Form& f) {
            auto& picker = static_cast<TSoilTypeMenu&>(f);
            EXPECT_EQ(picker.LayerString.RowCount(), 2);
            EXPECT_EQ(picker.LayerString.Cells(0, 0), "Soil Type");
            EXPECT_EQ(picker.LayerString.Cells(0, 1), "my sand");
            // Column 3 is Ksat, written with one decimal in nine characters. The same text reaches
            // EditRate once the class is chosen.
            EXPECT_EQ(picker.InfoString.Cells(3, 1), "   3000.0");
            EXPECT_FALSE(picker.CloseByUser());
            EXPECT_TRUE(picker.Showing());
            // Closing was refused, so the picker is left by Enter, which takes the selected row,
            // here the first class.
            picker.LayerString.PressKey(ui::VK_RETURN);
        });
        d.Layer1Button.Click();
        EXPECT_EQ(d.Layer1Button.Caption(), "my sand");
        EXPECT_EQ(d.EditRate.Text(), "   3000.0");
        d.CancelButton.Click();
    });
}

TEST_F(CreateSoilFixture, AMalformedTableIsReportedWithItsFileAndLine) {
    folder.Write("SIMUL/SOILS.DIR", std::string(SoilTexturesHeader1) + "\n" + SoilTexturesHeader2 +
                                        "\n  36.0  13.0   6.0   3000.0  sand\n  abc\n");
    user.AllowMessages();
    test::ShowModalThenClose(user, *dialog, [this](TCreateSoilMenu& d) {
        // Unlike with a readable table, the picker can be closed here without a choice, so a
        // broken file does not trap the user.
        user.OnModal("SoilTypeMenu", [](ui::Form& f) { EXPECT_TRUE(f.CloseByUser()); });
        d.Layer1Button.Click();
        EXPECT_EQ(d.Layer1Button.Caption(), "Specify Soil Type") << "no class came back";
        d.CancelButton.Click();
    });
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_THAT(user.Messages()[0].Text, testing::AllOf(HasSubstr("Soils.dir"), HasSubstr("line 4")));
}

TEST_F(CreateSoilFixture, CaptionsInBothLanguagesAndAUsableLayout) {
    test::ShowModalThenClose(user, *dialog, [](TCreateSoilMenu& d) {
        EXPECT_EQ(d.Caption(), " Create soil profile file");
        EXPECT_EQ(d.LabelNumber.Caption(), "Number of Soil horizons");
        EXPECT_EQ(d.EditExtension.Text(), "SOL");
        EXPECT_FALSE(d.EditExtension.Enabled);
        // Index 4 shows five horizons, so the layout is checked with the buttons and fields of the
        // lower horizons visible too.
        d.NumberBox.Pick(4);
        test::ExpectUsableLayout(d, "English");
        d.CancelButton.Click();
    });

    // The forms were created before this switch, so the French captions must be set when the
    // dialog is shown.
    Language = 1;
    test::ShowModalThenClose(user, *dialog, [this](TCreateSoilMenu& d) {
        EXPECT_EQ(d.Caption(), " Créer Fichier de profil de sol");
        EXPECT_EQ(d.LabelThickness.Caption(), "Épaisseur");
        EXPECT_EQ(d.LabelMeter.Caption(), "mètre");
        EXPECT_EQ(d.CreateButton.Caption(), "Créer");
        EXPECT_EQ(d.Layer1Button.Caption(), "Spécifier Type de sol");
        d.NumberBox.Pick(4);
        test::ExpectUsableLayout(d, "French");
        // Class names come from the table on disk and not from the captions, so without this
        // rebuild the picker would still list "sand" instead of "sable".
        LoadSoilTextures(); // the start window rebuilt the table in French
        user.OnModal("SoilTypeMenu", [](ui::Form& f) {
            auto& picker = static_cast<TSoilTypeMenu&>(f);
            EXPECT_EQ(picker.Caption(), " Sélection de la classe texturale du sol");
            // The title bar shows the title beside its icon and three buttons (about 110 px).
            EXPECT_LE(ui::App().CurrentDriver().TextWidth(picker.Font, picker.Caption()) + 110, picker.Width)
                << "the title is cut";
            EXPECT_EQ(picker.LayerString.Cells(0, 0), "Type du sol");
            EXPECT_EQ(rt::Trim(picker.LayerString.Cells(0, 1)), "sable");
            test::ExpectUsableLayout(picker, "picker");
            picker.LayerString.SelectCell(0, 1);
        });
        d.Layer1Button.Click();
        ExpectEditor();
        test::TypeOver(d.EditFileName, "sable");
        d.CreateButton.Click();
    });
    // The profile stores the class name as the table gave it, in the language of that table.
    EXPECT_EQ(rt::Trim(SoilHorizons[0].HorizonName), "sable");
}

} // namespace
