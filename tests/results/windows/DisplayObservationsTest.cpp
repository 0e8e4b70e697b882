// The field data display: the current file shown read-only, or the text that there is none.
#include "results/windows/DisplayObservations.h"

#include "core/Global.h"
#include "results/ObservationFile.h"
#include "results/windows/ResultsForms.h"
#include "support/DataFiles.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>

namespace {

// Day, Month and Year give the date of day 1, so a row numbered n lies n - 1 days later. The
// description and the depth of 0.75 m are fixed here because the tests expect them back in the
// window.
std::string ObsFile(int Day, int Month, int Year, const std::string& rows) {
    return test::FieldDataFile("Wheat, rainfed", 0.75, Day, Month, Year, rows);
}

// The window takes its input from globals, so a test sets these first, then opens the form and
// checks it while it is open.
class FieldDataDisplay : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateResultsForms();
        Language = 0;
    }
    // Tests switch the global Language to French; without this reset it would carry over into
    // whatever runs next.
    void TearDown() override { Language = 0; }

    // Writes the file and points the globals at it, as if it had been selected.
    // ObservationsFileFull is built from ObservationsFile, so the name has to be assigned first.
    void UseFile(const std::string& text) {
        folder.Write("OBS/Wheat.OBS", text);
        ObservationsFile = "Wheat.OBS";
        ObservationsFileFull = ObsPath + ObservationsFile;
        ObservationsDescription = "Wheat, rainfed";
    }
    // The handler is registered before ShowModal, since look runs while the window is open. The
    // click on OK then closes it, which the last check confirms. The cast relies on the form name
    // belonging to a TDisplayObsMenu.
    void Display(std::function<void(TDisplayObsMenu&)> look) {
        user.OnModal("DisplayObsMenu", [look](ui::Form& f) {
            auto& d = static_cast<TDisplayObsMenu&>(f);
            look(d);
            EXPECT_TRUE(d.OKButton.Click());
        });
        DisplayObsMenu->ShowModal();
        EXPECT_FALSE(DisplayObsMenu->Showing());
    }
};

TEST_F(FieldDataDisplay, ShowsTheFileReadOnlyInBothLanguages) {
    UseFile(ObsFile(15, 4, 2014,
                    "     1      12.5     1.5         0.125    0.011          210.4      5.2\n"
                    "    40      -9.0    -9.0        14.000   -9.000           -9.0     -9.0\n"));
    const std::string before = folder.Read("OBS/Wheat.OBS");
    for (int language : {0, 1}) {
        // The form was created once in SetUp, so the French round also proves that the texts are
        // set on each opening.
        Language = language;
        const bool fr = language == 1;
        Display([&](TDisplayObsMenu& d) {
            EXPECT_EQ(d.Caption(), fr ? "  Affichage des données de terrain" : "  Display of field data");
            EXPECT_EQ(d.TabObs.Caption(), fr ? " Données de terrain  " : " Field data  ");
            EXPECT_EQ(d.LabelObs6.Caption(),
                      fr ? "Biomasse sèche au-dessus du sol (B)" : "dry above-ground Biomass (B)");
            EXPECT_EQ(d.LabelObs8bis.Caption(), fr ? "tonne/ha" : "ton/ha");
            // The first round leaves the grid's tab in front, so the second one checks that
            // reopening returns to the description.
            EXPECT_EQ(d.PageObs.ActivePage(), &d.TabDescription);
            EXPECT_TRUE(d.OKButton.Focused());
            EXPECT_EQ(d.FileNameEdit.Text(), "Wheat.OBS");
            EXPECT_EQ(d.ObsDescriptionEdit.Text(), "Wheat, rainfed");
            EXPECT_TRUE(d.PanelObservations.Visible);
            EXPECT_FALSE(d.LabelObs11.Visible);
            EXPECT_EQ(d.LabelDay1.Caption(), "15 April 2014");
            EXPECT_EQ(d.LabelZsoil.Caption(), fr ? " 0.75 mètre " : " 0.75 meter ");
            EXPECT_EQ(d.DisplayObsDepth, 0.75);
            const ui::StringGrid& g = d.ObservationsGrid;
            // One heading row and two data rows.
            EXPECT_EQ(g.RowCount(), 3);
            EXPECT_EQ(g.Cells(ObsColDayNr, 0), fr ? "numéro jour" : "day number");
            // Day 40 counted from 15 April as day 1 is 39 days later, 24 May.
            EXPECT_EQ(g.Cells(ObsColDate, 2), "24 May 2014");
            EXPECT_EQ(g.Cells(ObsColDayNr, 2), "        40");
            // A value of -9.0 in the file means not observed and gives an empty cell.
            EXPECT_EQ(g.Cells(ObsColCCMean, 2), "");
            EXPECT_EQ(g.Cells(ObsColBMean, 2), "    14.000");
            EXPECT_EQ(g.Cells(ObsColSWCMean, 1), "    210.4");
            EXPECT_FALSE(g.HasOption(ui::goEditing));
            EXPECT_TRUE(d.PageObs.SelectTab(1));
            EXPECT_FALSE(d.ObservationsGrid.EditCell(ObsColCCMean, 1, "50"));
            test::ExpectUsableLayout(d, fr ? "French" : "English");
        });
    }
    EXPECT_EQ(folder.Read("OBS/Wheat.OBS"), before);
}

TEST_F(FieldDataDisplay, AFileNotLinkedToAYearShowsDatesWithoutYear) {
    // The year 1901 marks field data without a year. Day 3 from 5 March is 7 March, and the dates
    // keep their trailing space.
    UseFile(ObsFile(5, 3, 1901, "     3      40.0    -9.0        -9.000   -9.000           -9.0     -9.0\n"));
    Display([](TDisplayObsMenu& d) {
        EXPECT_EQ(d.LabelDay1.Caption(), "5 March ");
        EXPECT_EQ(d.ObservationsGrid.Cells(ObsColDate, 1), "7 March ");
        EXPECT_EQ(d.ObservationsGrid.RowCount(), 2);
    });
    // Without data lines: nine empty rows.
    UseFile(ObsFile(5, 3, 1901, ""));
    Display([](TDisplayObsMenu& d) {
        EXPECT_EQ(d.ObservationsGrid.RowCount(), 10);
        EXPECT_EQ(d.ObservationsGrid.Cells(ObsColNr, 9), "   9");
        // Row 1 held day 3 in the previous display, so old cells must be cleared.
        EXPECT_EQ(d.ObservationsGrid.Cells(ObsColDayNr, 1), "");
    });
}

TEST_F(FieldDataDisplay, WithoutAFileSaysThereAreNoFieldData) {
    UseFile(
        ObsFile(15, 4, 2014, "     1      12.5     1.5         0.125    0.011          210.4      5.2\n"));
    // Opens the window with a file first, so that the next opening has to hide what this one
    // showed.
    Display([](TDisplayObsMenu&) {});
    // The globals keep the English marker in either language; only the displayed text becomes
    // "(Aucun)".
    ObservationsFile = "(None)";
    ObservationsFileFull = "(None)";
    ObservationsDescription = "No field observations";
    Language = 1;
    Display([](TDisplayObsMenu& d) {
        EXPECT_EQ(d.PageObs.ActivePage(), &d.TabDescription);
        EXPECT_EQ(d.FileNameEdit.Text(), "(Aucun)");
        EXPECT_FALSE(d.ObsDescriptionEdit.Visible);
        EXPECT_FALSE(d.FileImage.Visible);
        EXPECT_FALSE(d.PanelObservations.Visible);
        EXPECT_TRUE(d.LabelObs11.Visible);
        EXPECT_EQ(d.LabelObs11.Caption(), "aucune donnée de champ spécifiée");
        test::ExpectUsableLayout(d, "no file");
    });
}

} // namespace
