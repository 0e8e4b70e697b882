// The simple file selection dialog as its callers use it: they name the kind and the current file, show
// it modally and read the choice back from SelectedFile, LabelFleFull and LabelDescription.
#include "dialogs/SelectSimple.h"
#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <functional>

using testing::ElementsAre;

namespace {

// Holds copies of the texts, so a result can still be checked after the dialog has been opened
// again for another choice.
struct Choice {
    bool Accepted;
    std::string Name, Full, Description;
};

// Opens the dialog as a caller does and returns what the caller reads back.
Choice Select(test::ScriptedUser& user, const std::string& kind, const std::string& current,
              std::function<void(TSelectSimpleMenu&)> act) {
    // The script is registered before the dialog opens and the results are read after it has
    // closed, in the order a real caller works.
    CreateShellDialogs();
    // The full name and the description are recognisable fillers: finding "current full" in the
    // result means that the dialog left the caller's value alone.
    SimpleFileChoice offer{"Select", "OK", kind, current, "current full", "current description"};
    offer.NoFileText = "no file";
    // Undo is offered only if there is a file to undo, so a test that starts from "(None)" opens
    // without the button.
    offer.UndoOffered = current != "(None)";
    user.OnModal("SelectSimpleMenu", [act](ui::Form& f) { act(static_cast<TSelectSimpleMenu&>(f)); });
    const bool accepted = OpenSelectSimple(offer);
    EXPECT_FALSE(DialogAccepted) << "the answer is not left for the next window to find";
    const TSelectSimpleMenu& s = *SelectSimpleMenu;
    // The name comes from SelectedName and not from the text of the field, because the field shows
    // "no file" in the language of the window.
    return {accepted, s.SelectedName(), s.LabelFleFull.Caption(), s.LabelDescription.Caption()};
}

// The files mix letter cases, include an empty file and one of another kind, so that sorting,
// matching and the reading of descriptions are checked in one listing.
TEST(SimpleSelection, ListsTheFilesOfTheKindWithTheirDescriptionsAndFindsTheCurrentOne) {
    test::ProgramFolder folder;
    folder.Write("DATA/Ghent.PLU", "Rain at Ghent\n1\n");
    // The lower-case extension counts as the same kind, and the order ignores letter case too:
    // alpha, empty, Ghent, zeta.
    folder.Write("DATA/alpha.plu", "Rain at Alpha\n");
    // An empty file has no first line to describe it; it is listed all the same, with an empty
    // description.
    folder.Write("DATA/empty.PLU", "");
    folder.Write("DATA/zeta.PLU", "Rain at Zeta\n");
    folder.Write("DATA/Ghent.ETo", "ETo at Ghent\n");
    test::ScriptedUser user;
    // Blanks and letter case both differ from the file on disk. Below the heading in row 0 come
    // alpha.plu, empty.PLU and Ghent.PLU, so the match is row 3.
    Choice c = Select(user, "PLU", "  GHENT.plu ", [](TSelectSimpleMenu& s) {
        EXPECT_THAT(test::GridColumn(s.StringGrid1, 0),
                    ElementsAre("File Name", "alpha.plu", "empty.PLU", "Ghent.PLU", "zeta.PLU"));
        EXPECT_THAT(test::GridColumn(s.StringGrid1, 1),
                    ElementsAre("Description", "Rain at Alpha", "", "Rain at Ghent", "Rain at Zeta"));
        EXPECT_EQ(s.StringGrid1.Row(), 3) << "the current file is found whatever its letter case";
        EXPECT_EQ(s.SelectedFile.Text(), "GHENT.plu") << "the name is trimmed";
        EXPECT_TRUE(s.StringGrid1.Focused());
        EXPECT_TRUE(s.LabelDo.Visible);
        EXPECT_FALSE(s.NoFileInfoLabel.Visible);
        EXPECT_FALSE(s.SelectedFile.CanUserAct());
        s.OkButton.Click();
    });
    EXPECT_TRUE(c.Accepted);
    // The name keeps the caller's spelling: finding the row does not replace it by "Ghent.PLU".
    EXPECT_EQ(c.Name, "GHENT.plu");
    EXPECT_EQ(c.Full, "current full") << "OK alone keeps what the caller gave";

    // A name not listed leaves the last row current and the name as it was.
    Select(user, "PLU", "gone.PLU", [](TSelectSimpleMenu& s) {
        // Four files are listed below the heading, so the last row is 4, which holds zeta.PLU.
        EXPECT_EQ(s.StringGrid1.Row(), 4);
        EXPECT_EQ(s.SelectedFile.Text(), "gone.PLU");
        s.CancelButton.Click();
    });
}

// The listing stops on a row also when the current file is not listed ("(None)", a file gone): that row is
// then not highlighted, so that the highlight never shows another file than "Selected File".
TEST(SimpleSelection, OnlyTheRowOfTheSelectedFileIsHighlighted) {
    test::ProgramFolder folder;
    folder.Write("DATA/a.GWT", "Table A\n");
    folder.Write("DATA/b.GWT", "Table B\n");
    test::ScriptedUser user;
    for (const char* current : {"(None)", "gone.GWT"})
        Select(user, "GWT", current, [current](TSelectSimpleMenu& s) {
            SCOPED_TRACE(current);
            EXPECT_EQ(s.StringGrid1.Row(), 2) << "the listing's last row";
            EXPECT_FALSE(s.StringGrid1.HighlightSelection) << "that row is not the selected file";
            // Choosing a row makes it the selected file, so the highlight is now true; undoing the
            // choice has to take it away again.
            s.StringGrid1.SelectCell(0, 1);
            EXPECT_TRUE(s.StringGrid1.HighlightSelection);
            s.UndoClimateButton.Click();
            EXPECT_FALSE(s.StringGrid1.HighlightSelection) << "undone to (None)";
            s.CancelButton.Click();
        });
    // The matching file stands in the last row, where an unlisted one would leave the grid as
    // well. Only the highlight tells the two cases apart.
    Select(user, "GWT", "B.gwt", [](TSelectSimpleMenu& s) {
        EXPECT_EQ(s.StringGrid1.Row(), 2);
        EXPECT_TRUE(s.StringGrid1.HighlightSelection) << "the current file, whatever its letter case";
        s.CancelButton.Click();
    });
}

// Each caller words the dialog; nothing of the previous caller's offer stays on it.
TEST(SimpleSelection, ShowsWhatItsCallerOffersAndNothingOfTheCallerBefore) {
    test::ProgramFolder folder;
    folder.Write("DATA/a.PLU", "Rain A\n");
    test::ScriptedUser user;
    // The dialogs are created once, before the loop, and the Select helper is not used because it
    // creates them each time. The cases have to share one dialog for leftovers of the previous
    // offer to show.
    CreateShellDialogs();
    struct Case {
        const char* NoFileText;
        bool UndoOffered;
        bool NoFileShown, UndoShown;
    };
    // The four rows combine a text or none with undo offered or not. The button is expected only
    // when both are given: in the second row undo is offered, but without a text it stays hidden.
    const Case cases[] = {
        {"Data is specified during simulation run", true, true, true},
        {"", true, false, false}, // a kind that cannot be left without a file
        {"No field data", false, true, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NoFileText);
        SimpleFileChoice offer{"   Select rain file", "Climate file", "PLU", "a.PLU", "full", "Rain A"};
        offer.NoFileText = c.NoFileText;
        offer.UndoOffered = c.UndoOffered;
        user.OnModal("SelectSimpleMenu", [&c](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            EXPECT_EQ(s.Caption(), "   Select rain file");
            EXPECT_EQ(s.OkButton.Caption(), "Climate file");
            EXPECT_EQ(s.SelectedFile.Text(), "a.PLU");
            EXPECT_EQ(s.NoClimateText.Visible, c.NoFileShown);
            EXPECT_EQ(s.Shape1Undo.Visible, c.NoFileShown);
            // The text is compared only when it is visible; what the hidden label still holds does
            // not matter to the user.
            if (c.NoFileShown) EXPECT_EQ(s.NoClimateText.Caption(), c.NoFileText);
            EXPECT_EQ(s.UndoClimateButton.Visible, c.UndoShown);
            s.CancelButton.Click();
        });
        EXPECT_FALSE(OpenSelectSimple(offer));
    }
}

TEST(SimpleSelection, ClickingARowChoosesItAndOnlyAcceptingHandsItBack) {
    test::ProgramFolder folder;
    folder.Write("DATA/a.GWT", "Table A\n");
    folder.Write("DATA/b.GWT", "Table B\n");
    test::ScriptedUser user;

    // Starts without a file, so choosing a row has to hide the "no file" note and bring up the
    // undo button.
    Choice c = Select(user, "GWT", "(None)", [](TSelectSimpleMenu& s) {
        EXPECT_TRUE(s.NoFileInfoLabel.Visible);
        EXPECT_TRUE(s.NoFileInfoShape.Visible);
        EXPECT_FALSE(s.UndoClimateButton.Visible);
        EXPECT_TRUE(s.StringGrid1.SelectCell(0, 2));
        EXPECT_EQ(s.SelectedFile.Text(), "b.GWT");
        EXPECT_FALSE(s.NoFileInfoLabel.Visible);
        EXPECT_TRUE(s.UndoClimateButton.Visible) << "a chosen file can be undone";
        EXPECT_TRUE(s.Showing()) << "a single click does not close";
        s.OkButton.Click();
    });
    EXPECT_TRUE(c.Accepted);
    EXPECT_EQ(c.Name, "b.GWT");
    // All three parts of the answer have to follow the chosen row; keeping "current full" here
    // would pair the new name with the old path.
    EXPECT_EQ(c.Full, folder.Path("DATA/b.GWT"));
    EXPECT_EQ(c.Description, "Table B");

    c = Select(user, "GWT", "b.GWT", [](TSelectSimpleMenu& s) {
        // The cell lies in the description column: a click on either column chooses the file of
        // that row.
        s.StringGrid1.SelectCell(1, 1);
        s.StringGrid1.DoubleClick();
        EXPECT_FALSE(s.Showing()) << "a double click accepts and closes";
    });
    EXPECT_TRUE(c.Accepted);
    EXPECT_EQ(c.Name, "a.GWT");
    EXPECT_EQ(c.Description, "Table A");

    // Another row is chosen before each of these ways out, so the refused answer and the unchanged
    // GroundWaterFile are tested with a choice really pending.
    const std::function<void(TSelectSimpleMenu&)> leave[] = {
        [](TSelectSimpleMenu& s) { s.CancelButton.Click(); },
        [](TSelectSimpleMenu& s) { s.StringGrid1.PressKey(ui::VK_ESCAPE); },
        [](TSelectSimpleMenu& s) { s.CloseByUser(); },
    };
    for (const auto& act : leave) {
        GroundWaterFile = "a.GWT";
        c = Select(user, "GWT", "a.GWT", [&](TSelectSimpleMenu& s) {
            s.StringGrid1.SelectCell(0, 2);
            act(s);
        });
        EXPECT_FALSE(c.Accepted);
        EXPECT_EQ(GroundWaterFile, "a.GWT") << "the dialog loads nothing";
    }
}

// A French window shows no file as "(Aucun)"; what it hands back is the name the files store.
TEST(SimpleSelection, NoFileReadsAucunInFrenchAndIsHandedBackAsStored) {
    test::ProgramFolder folder;
    folder.Write("DATA/a.GWT", "Table A\n");
    test::ScriptedUser user;
    Language = 1;
    // The destructor puts the language back when the test ends, also if an exception ends it
    // early, so later tests do not run in French.
    struct English {
        ~English() { Language = 0; }
    } english;
    Choice c = Select(user, "GWT", "(None)", [](TSelectSimpleMenu& s) {
        EXPECT_EQ(s.SelectedFile.Text(), "(Aucun)");
        // A file is chosen first, so the following undo has something to undo and the French text
        // is seen to return, not merely to have stayed from the opening.
        s.StringGrid1.SelectCell(0, 1);
        s.UndoClimateButton.Click();
        EXPECT_EQ(s.SelectedFile.Text(), "(Aucun)") << "undone";
        s.OkButton.Click();
    });
    EXPECT_TRUE(c.Accepted);
    EXPECT_EQ(c.Name, "(None)");
}

TEST(SimpleSelection, CropsAndSoilsCannotBeUndoneFromTheList) {
    test::ProgramFolder folder;
    folder.Write("DATA/Maize.CRO", "Maize\n");
    folder.Write("DATA/Loam.SOL", "Loam\n");
    test::ScriptedUser user;
    for (const char* kind : {"CRO", "SOL"})
        Select(user, kind, "DEFAULT." + std::string(kind), [](TSelectSimpleMenu& s) {
            // The script hides the button itself and then chooses a row. For other kinds a choice
            // makes the button appear; for crops and soils it must stay hidden.
            s.UndoClimateButton.Visible = false;
            s.StringGrid1.SelectCell(0, 1);
            EXPECT_FALSE(s.UndoClimateButton.Visible);
            s.CancelButton.Click();
        });
}

TEST(SimpleSelection, FieldDataComeFromTheObservationFolder) {
    test::ProgramFolder folder;
    folder.Write("OBS/plot1.OBS", "Plot 1\n");
    folder.Write("DATA/stray.OBS", "not listed\n");
    test::ScriptedUser user;
    Choice c = Select(user, "OBS", "(None)", [](TSelectSimpleMenu& s) {
        EXPECT_THAT(test::GridColumn(s.StringGrid1, 0), ElementsAre("File Name", "plot1.OBS"));
        // With one file listed, the last row is also the first. It is current already, so the
        // double click below takes it without choosing a cell beforehand.
        EXPECT_EQ(s.StringGrid1.Row(), 1);
        s.StringGrid1.DoubleClick();
    });
    EXPECT_EQ(c.Name, "plot1.OBS");
    EXPECT_EQ(c.Full, folder.Path("OBS/plot1.OBS"));
}

TEST(SimpleSelection, AnEmptyFolderLeavesOnlyAcceptingOrUndoingTheCurrentName) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // No IRR file exists, so the grid holds only its heading row and cannot be used; the focus
    // goes to the OK button instead, and Enter accepts the name as given.
    Choice c = Select(user, "IRR", "Furrow.IRR", [](TSelectSimpleMenu& s) {
        EXPECT_EQ(s.StringGrid1.RowCount(), 1);
        EXPECT_FALSE(s.StringGrid1.CanUserAct());
        EXPECT_FALSE(s.LabelDo.Visible);
        EXPECT_TRUE(s.OkButton.Focused());
        s.OkButton.PressKey(ui::VK_RETURN);
    });
    EXPECT_TRUE(c.Accepted);
    EXPECT_EQ(c.Name, "Furrow.IRR");
}

TEST(SimpleSelection, UndoNamesTheNoFileStateOfEachKind) {
    struct Case {
        const char* Kind;
        const char* Name;
        const char* English;
        const char* French;
    };
    // CO2 is the exception in this table: undoing returns to a named file, not to "(None)". Its
    // description and that of CAL are expected empty.
    const Case cases[] = {
        {"GWT", "(None)", "no shallow groundwater table", "pas de nappe peu profonde"},
        {"MAN", "(None)", "No specific field management", "Pas de gestion du champ spécifique"},
        {"IRR", "(None)", "Rainfed cropping", "Culture pluviale"},
        {"SW0", "(None)", "Soil water profile at Field Capacity", "Profil de sol à la capacité au champ"},
        {"OFF", "(None)", "No specific off-season conditions", "Pas de conditions spécifiques hors saison"},
        {"OBS", "(None)", "No field data", "Pas de données du terrain"},
        {"CLI", "(None)", "Climatic data specified in Simulation Run",
         "Spécifier les données lors de l'exécution de Selvanor"},
        {"ETo", "(None)", "Climatic data specified in Simulation Run",
         "Spécifier les données lors de l'exécution de Selvanor"},
        {"TMP", "(None)", "Tmin = 10.0 and Tmax = 25.0 °C", "Tmin = 10.0 et Tmax = 25.0 °C"},
        {"CAL", "(None)", "", ""},
        {"CO2", "MaunaLoa.CO2", "", ""},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    ProgramSettings.DefaultTmin = 10.0;
    // The extra digits show the rounding: 25.04 has to read "25.0" in the TMP description.
    ProgramSettings.DefaultTmax = 25.04;
    // Language 1 is French and 2 reads as English, so each row is checked against both of its
    // texts.
    for (int language : {2, 1}) {
        Language = language;
        for (const Case& c : cases) {
            // The current name is not "(None)", so undo is offered at once, even though the folder
            // has no such file and no row can be chosen.
            Choice got = Select(user, c.Kind, "some.file", [](TSelectSimpleMenu& s) {
                EXPECT_TRUE(s.UndoClimateButton.Click());
                EXPECT_FALSE(s.UndoClimateButton.Visible);
                EXPECT_TRUE(s.Showing()) << "undo does not close";
                s.OkButton.Click();
            });
            EXPECT_EQ(got.Name, c.Name) << c.Kind;
            EXPECT_EQ(got.Description, language == 1 ? c.French : c.English) << c.Kind;
            // Only CO2 gets a real path, to MaunaLoa.CO2 in SIMUL; for the other kinds the full
            // name is "(None)" as well.
            const std::string full =
                std::string(c.Name) == "(None)" ? "(None)" : folder.Path(std::string("SIMUL/") + c.Name);
            EXPECT_EQ(got.Full, full) << c.Kind;
        }
    }
}

TEST(SimpleSelection, CaptionsInBothLanguagesAndARoomyLayout) {
    test::ProgramFolder folder;
    // One file is needed so that the grid has a row to choose below.
    folder.Write("DATA/a.CAL", "Calendar A\n");
    test::ScriptedUser user;
    for (int language : {2, 1}) {
        Language = language;
        Select(user, "CAL", "(None)", [&](TSelectSimpleMenu& s) {
            const bool fr = language == 1;
            EXPECT_EQ(s.LabelSelect1.Caption(),
                      fr ? "SELECTIONNER un fichier de la base de données" : "SELECT file from Data Base");
            EXPECT_EQ(s.LabelDo.Caption(),
                      fr ? "Cliquer (double) sur un fichier dans la liste pour sélectionner"
                         : "(double) Click a File in the list to select");
            EXPECT_EQ(s.LabelFile.Caption(), fr ? "Fichier sélectionné:" : "Selected File :");
            EXPECT_EQ(s.UndoClimateButton.Caption(),
                      fr ? "          ANNULER la sélection" : "                UNDO selection");
            EXPECT_EQ(s.CancelButton.Caption(), fr ? "Annuler" : "Cancel");
            EXPECT_EQ(s.NoFileInfoLabel.Caption(),
                      fr ? " (aucun fichier sélectionné)" : " (no file is selected)");
            EXPECT_EQ(s.StringGrid1.Cells(0, 0), fr ? "Nom de fichier" : "File Name");
            EXPECT_EQ(s.StringGrid1.Cells(1, 0), "Description");
            EXPECT_EQ(s.StringGrid1.ColWidths(0), 120);
            EXPECT_EQ(s.StringGrid1.ColWidths(1), 320);
            // As a caller shows the "no file" option.
            s.StringGrid1.SelectCell(0, 1);
            s.NoClimateText.SetCaption(fr ? "pas de calendrier" : "no calendar");
            // The optional parts are made visible together with the undo button that the chosen
            // row brings up, so the layout is checked at its fullest, where an overlap would show.
            s.NoClimateText.Visible = s.Shape1Undo.Visible = s.Shape2Undo.Visible = true;
            test::ExpectUsableLayout(s, fr ? "French" : "English");
            s.CancelButton.Click();
        });
    }
}

} // namespace
