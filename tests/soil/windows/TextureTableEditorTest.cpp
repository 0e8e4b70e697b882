// The textural class table editor and the soil profile editor's class picker, as a user works them.
#include "soil/windows/TextureTableEditor.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "runtime/Numbers.h"
#include "soil/SoilTextures.h"
#include "soil/windows/ProfileTexturePicker.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <functional>

using testing::HasSubstr;

namespace {

// Drives the class table windows through scripted clicks and typing, then checks grids, entry
// fields and the saved file. A fixture gives each test a program folder, creates the global forms
// and loads the table. From there data runs from SIMUL/SOILS.DIR into the grids, and either from
// the picked row into SoilNewMenu or from the editor's grid back to the file on Save. Expected
// messages and handlers for nested windows are registered before the click that triggers them.
// Grid rows 0 and 1 are headings, so class n, counted from one, sits at row n + 1.
const std::string Header = std::string(SoilTexturesHeader1) + "\n" + SoilTexturesHeader2 + "\n";

// The folder is declared before the user, so it is built first and destroyed last. The forms are
// reached through global pointers, which SetUp must have filled before a test body touches them.
struct ClassTableFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateSoilForms();
        LoadSoilTextures();
    }
    // Shows the picker modally and runs the given steps inside it. The steps end by closing the
    // picker themselves, through OK, Cancel or a double click, and the checks on SoilNewMenu
    // follow afterwards.
    void Pick(std::function<void(TSoilLayers&)> work) { test::ShowModal(user, *SoilLayers, work); }
    // The row of a class, -1 when the grid has none of that name.
    static int RowOf(const ui::StringGrid& grid, const std::string& name) {
        // Starts below the two heading rows. Cells are trimmed because names can carry padding in
        // the grid.
        for (int r = 2; r < grid.RowCount(); ++r)
            if (rt::Trim(grid.Cells(0, r)) == name) return r;
        return -1;
    }
};

TEST_F(ClassTableFixture, PickerPreselectsByWholeNameAndCopiesTheChosenRow) {
    // The doubled space is deliberate: the match has to ignore repeated blanks, yet still compare
    // the whole name, since "silty clay" is also the beginning of "silty clay loam".
    SoilNewMenu->EditSoilLayer.SetText("silty  clay");
    // A marker that no class row could supply, so a copy made despite Cancel would show up.
    SoilNewMenu->MkSAT.SetText("unchanged");
    Pick([](TSoilLayers& p) {
        EXPECT_EQ(p.SoilList.Cells(0, 0), "Soil type");
        EXPECT_EQ(p.SoilList.Cells(5, 1), " [mm/day]");
        EXPECT_EQ(p.SoilList.RowCount(), 15);
        EXPECT_EQ(rt::Trim(p.SoilList.Cells(0, p.SoilList.Row())), "silty clay")
            << "not the silty clay loam above it";
        p.CancelButton.Click();
    });
    EXPECT_EQ(SoilNewMenu->MkSAT.Text(), "unchanged") << "Cancel copies nothing";

    SoilNewMenu->EditSoilLayer.SetText("no such class");
    Pick([](TSoilLayers& p) {
        EXPECT_EQ(p.SoilList.Row(), 2) << "the first class when no name matches";
        // Row 5 is the fourth class, because 5 - 2 headings + 1 = 4. Choosing a row other than the
        // preselected one shows that OK copies the current selection.
        ASSERT_TRUE(p.SoilList.SelectCell(0, 5)); // loam
        p.OkButton.Click();
    });
    EXPECT_EQ(rt::Trim(SoilNewMenu->EditSoilLayer.Text()), "loam");
    EXPECT_EQ(SoilNewMenu->MkSAT.Text(), "  46.0");
    EXPECT_EQ(SoilNewMenu->MkWP.Text(), "  15.0");
    EXPECT_EQ(SoilNewMenu->MkRate.Text(), "    500.0");
    // Tau is expected to be derived from the copied rate of 500 and shown in width 6 with 2
    // decimals.
    EXPECT_EQ(SoilNewMenu->Mktau.Text(), rt::FormatReal(EstimateTau(500.0), 6, 2));

    Pick([](TSoilLayers& p) {
        p.SoilList.SelectCell(0, 2);
        // A double click acts as OK: it copies the row and closes the picker, which is why no
        // button is pressed here.
        p.SoilList.DoubleClick();
        EXPECT_FALSE(p.Showing());
    });
    EXPECT_EQ(rt::Trim(SoilNewMenu->EditSoilLayer.Text()), "sand");
}

TEST_F(ClassTableFixture, NewClassesAreCheckedAndSavedWithTheirNameAsTyped) {
    test::ShowModalClosedByScript(user, *ListMenu, [this](TListMenu& w) {
        EXPECT_FALSE(w.SelectedPanel.Visible);
        ASSERT_TRUE(w.AddButton.Click());
        EXPECT_TRUE(w.SelectedPanel.Visible);
        EXPECT_EQ(w.EditSAT.Text(), "  50.0");
        EXPECT_EQ(w.DoButton.Caption(), "OK");

        // The name is still empty after Add, so the first OK must be refused.
        user.ExpectMessage(HasSubstr("Name soil layer is not yet specified"));
        w.DoButton.Click();
        user.ExpectMessage(HasSubstr("Name soil layer exists already"));
        // Extra blanks do not make a name new. The refusal empties the name field and moves the
        // grid to the existing class, so the user can see the clash.
        test::TypeOver(w.EditSoilLayer, "silty  clay   loam");
        w.DoButton.Click();
        EXPECT_EQ(w.EditSoilLayer.Text(), "");
        EXPECT_EQ(rt::Trim(w.SoilList.Cells(0, w.SoilList.Row())), "silty clay loam");

        test::TypeOver(w.EditSoilLayer, "my own class with a name too long");
        // Saturation and field capacity are both 40. The comparison is strict, so equal values are
        // refused and the panel stays open with the entry.
        test::TypeOver(w.EditSAT, "40");
        test::TypeOver(w.EditFC, "40");
        user.ExpectMessage(HasSubstr("VERIFY IF : Saturation > Field Capacity > Wilting Point"));
        w.DoButton.Click();
        EXPECT_TRUE(w.SelectedPanel.Visible);

        test::TypeOver(w.EditFC, "35");
        const std::string rate = w.EditRate.Text();
        test::TypeOver(w.EditRate, "abc");
        user.ExpectMessage(HasSubstr("\"abc\" is not a number"));
        // Leave returns false when the text cannot be read as a number, and the field goes back to
        // the value saved in rate just before.
        ASSERT_FALSE(w.EditRate.Leave());
        EXPECT_EQ(w.EditRate.Text(), rate) << "text that is not a number leaves the rate";
        test::TypeOver(w.EditRate, "100");
        ASSERT_TRUE(w.EditRate.Leave());
        EXPECT_EQ(w.EditRate.Text(), "    100.0");
        EXPECT_EQ(w.Labeltau.Caption(), "  0.43");
        // The derived labels follow the inputs: 250 is ten times the difference between field
        // capacity 35 and wilting point 10.
        EXPECT_EQ(w.LabelTAW.Caption(), "  250");
        ASSERT_TRUE(w.DoButton.Click());
        EXPECT_FALSE(w.SelectedPanel.Visible);
        // The new class is appended: 15 rows become 16, and the selection moves to the last index,
        // 15.
        EXPECT_EQ(w.SoilList.RowCount(), 16);
        EXPECT_EQ(w.SoilList.Row(), 15);
        w.SaveButton.Click();
    });
    const std::string table = folder.Read("SIMUL/SOILS.DIR");
    // The 25th character of the typed name is the blank after "name", so the cut leaves one blank
    // before the line end.
    EXPECT_THAT(table, HasSubstr("\r\n40.0  35.0  10.0    100.0  my own class with a name \r\n"))
        << "cut to 25 characters, not padded";
    EXPECT_TRUE(table.starts_with(std::string(SoilTexturesHeader1) + "\r\n" + SoilTexturesHeader2 + "\r\n"));
}

TEST_F(ClassTableFixture, UpdateAndDeleteWorkOnTheGridUntilSaved) {
    test::ShowModalClosedByScript(user, *ListMenu, [](TListMenu& w) {
        const int sand = RowOf(w.SoilList, "sand");
        ASSERT_TRUE(w.SoilList.SelectCell(0, sand));
        ASSERT_TRUE(w.UpdateButton.Click());
        EXPECT_TRUE(w.EditSAT.Focused());
        EXPECT_EQ(w.DoButton.Caption(), "Update");
        test::TypeOver(w.EditSAT, "37");
        // The same button carries out adding, updating or deleting, depending on which mode was
        // opened last. Here it writes the edited value back into the selected row.
        w.DoButton.Click();
        EXPECT_EQ(w.SoilList.Cells(1, sand), "  37.0");

        ASSERT_TRUE(w.DeleteButton.Click());
        // In delete mode the values are shown but cannot be edited.
        EXPECT_FALSE(w.EditSAT.Enabled);
        w.DoButton.Click();
        EXPECT_EQ(RowOf(w.SoilList, "sand"), -1);
        EXPECT_EQ(w.SoilList.RowCount(), 14);
        w.ExitButton.Click();
    });
    EXPECT_THAT(folder.Read("SIMUL/SOILS.DIR"), HasSubstr("sand")) << "Cancel writes nothing";

    // Replaces the file with a single class. The editor picks this up when shown, without another
    // LoadSoilTextures call, so one deletion empties the grid.
    folder.Write("SIMUL/SOILS.DIR", Header + "  36.0  13.0   6.0   3000.0  only\n");
    test::ShowModalClosedByScript(user, *ListMenu, [](TListMenu& w) {
        w.DeleteButton.Click();
        w.DoButton.Click();
        EXPECT_EQ(w.SoilList.RowCount(), 2) << "the headings remain";
        EXPECT_FALSE(w.SelectedPanel.Visible);
        w.DeleteButton.Click();
        w.DoButton.Click();
        EXPECT_TRUE(w.SelectedPanel.Visible) << "nothing left to delete";
        // Saving an empty table still writes both heading lines, with CRLF ends although the input
        // used plain line feeds.
        w.SaveButton.Click();
    });
    EXPECT_EQ(folder.Read("SIMUL/SOILS.DIR"),
              std::string(SoilTexturesHeader1) + "\r\n" + SoilTexturesHeader2 + "\r\n");
}

TEST_F(ClassTableFixture, UserClassesSurviveTheNextStartWhateverBuiltInClassWasDeleted) {
    // Deleting built-in classes moves the user's rows up into the place of the built-in block.
    for (const char* deleted : {"sand", "impermeable"}) {
        LoadSoilTextures();
        test::ShowModalClosedByScript(user, *ListMenu, [](TListMenu& w) {
            for (const char* name : {"my class", "second class"}) {
                w.AddButton.Click();
                test::TypeOver(w.EditSoilLayer, name);
                test::TypeOver(w.EditSAT, "40");
                ASSERT_TRUE(w.DoButton.Click());
            }
            w.SaveButton.Click();
        });
        test::ShowModalClosedByScript(user, *ListMenu, [&](TListMenu& w) {
            ASSERT_TRUE(w.SoilList.SelectCell(0, RowOf(w.SoilList, deleted)));
            w.DeleteButton.Click();
            w.DoButton.Click();
            w.SaveButton.Click();
        });
        LoadSoilTextures(); // what the next start does
        test::ShowModalClosedByScript(user, *ListMenu, [&](TListMenu& w) {
            // Two headings, 13 built-in classes and 2 user classes make 17 rows, so the user rows
            // must return to 15 and 16.
            EXPECT_EQ(w.SoilList.RowCount(), 2 + 13 + 2) << deleted;
            EXPECT_EQ(RowOf(w.SoilList, deleted), 2 + (std::string(deleted) == "sand" ? 0 : 12))
                << "the built-in class is back in its place";
            EXPECT_EQ(RowOf(w.SoilList, "my class"), 15) << deleted;
            EXPECT_EQ(RowOf(w.SoilList, "second class"), 16) << deleted;
            EXPECT_EQ(w.SoilList.Cells(1, 15), "  40.0");
            w.ExitButton.Click();
        });
        // Clears the table so the second pass starts from the built-in classes. Otherwise the user
        // names from the first pass would already exist and be refused.
        folder.Remove("SIMUL/SOILS.DIR");
    }
}

TEST_F(ClassTableFixture, PickerOpensTheEditorAndShowsItsChanges) {
    SoilNewMenu->EditSoilLayer.SetText("loam");
    Pick([this](TSoilLayers& p) {
        // The editor opens modally on top of the picker, so its steps must be registered before
        // UpdateButton is clicked. That click returns once the editor has closed, and the picker's
        // grid can then be checked for the saved class.
        user.OnModal("ListMenu", [](ui::Form& f) {
            auto& w = static_cast<TListMenu&>(f);
            EXPECT_EQ(rt::Trim(w.EditSoilLayer.Text()), "loam") << "the editor preselects the same class";
            w.AddButton.Click();
            test::TypeOver(w.EditSoilLayer, "peat");
            w.DoButton.Click();
            w.SaveButton.Click();
        });
        ASSERT_TRUE(p.UpdateButton.Click());
        EXPECT_EQ(p.SoilList.RowCount(), 16);
        EXPECT_EQ(rt::Trim(p.SoilList.Cells(0, 15)), "peat");
        p.CancelButton.Click();
    });
}

TEST_F(ClassTableFixture, CaptionsInBothLanguagesAndUsableLayouts) {
    // SetUp has already created the forms by now, so the French captions must be applied after
    // creation, not fixed at that moment.
    Language = 1;
    LoadSoilTextures();
    test::ShowModalClosedByScript(user, *ListMenu, [](TListMenu& w) {
        EXPECT_EQ(w.Caption(), " Mise au point des caractéristiques hydrauliques du sol");
        EXPECT_EQ(w.SoilList.Cells(0, 0), "Classe texturale du sol");
        EXPECT_EQ(w.SoilList.Cells(4, 0), "  RU");
        EXPECT_EQ(w.SoilList.Cells(5, 1), "  mm/jour");
        EXPECT_EQ(w.SaveButton.Caption(), "Enregistrer et Sortie");
        // Opens the entry panel first, so the layout check covers the editor with its fields
        // visible.
        w.AddButton.Click();
        EXPECT_EQ(w.DoButton.Caption(), "OK");
        test::ExpectUsableLayout(w, "editor");
        w.ExitButton.Click();
    });
    Pick([](TSoilLayers& p) {
        EXPECT_EQ(p.Caption(), " Liste des caractéristiques hydrauliques du sol");
        EXPECT_EQ(p.SoilList.Cells(3, 0), " PFP");
        EXPECT_EQ(p.UpdateButton.Caption(), "Edition Liste caractéristiques du type de sol");
        test::ExpectUsableLayout(p, "picker");
        p.CancelButton.Click();
    });
}

} // namespace
