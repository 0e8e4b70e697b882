// The file selection dialog as the main window uses it: the user sees the files of one kind with their
// descriptions, chooses one (or the kind's no-file value), deletes one, asks for a new one or opens the
// editor; the chosen file becomes the current file of the shared state.
#include "shell/Select.h"
#include "calendar/windows/Calendar.h"
#include "calendar/windows/CalendarForms.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "core/CalendarFile.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "project/windows/ProjectCharact.h"
#include "project/windows/ProjectForms.h"
#include "results/windows/ObsInput.h"
#include "results/windows/ResultsForms.h"
#include "shell/ShellForms.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/ConfirmAnswer.h"
#include "support/DataFiles.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include "support/LayoutCheck.h"

#include <functional>
#include <sstream>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// A daily rain series of the year 2000 (365 records from line 9 on).
std::string RainSeries(const std::string& description) {
    // The arguments after the first 1 are the day, month and year of the first record, then the
    // number of records and the text of each record. 2000 is a leap year of 366 days, so 365
    // records from 1 January end on 30 December.
    return test::SeriesText(description, 1, 1, 1, 2000, 365, "    1.0");
}

// Row 0 holds the column headings, so the search starts at row 1. Names are compared letter for
// letter, so a test has to give the name as the folder spells it. A missing name is reported as a
// non-fatal failure, and row 1 is returned so that the test can go on and close the dialog.
int RowOf(const TSelectMenu& s, const std::string& name) {
    for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
        if (s.StringGrid1.Cells(0, r) == name) return r;
    ADD_FAILURE() << name << " is not listed";
    return 1;
}

// The dialog and the state it changes are global objects, not members: SelectMenu, Language,
// DialogAccepted, the current files and their records. A test therefore prepares the state by
// assigning it, drives the dialog through Select, and checks the same globals afterwards. Tests
// that build a file from the current state call LoadInitialSettings again, so that a later load
// shows as a change.
class SelectDialog : public testing::Test {
protected:
    // Declared before the scripted user, so it is constructed first and destroyed last.
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // The dialogs come first because Select dereferences SelectMenu. The initial settings then
    // give each test the same starting state: no climate, rain or project file, and the DEFAULT
    // crop and soil.
    void SetUp() override {
        CreateShellDialogs();
        LoadInitialSettings();
    }

    // Opens the dialog for a kind, as its callers do, with the user's work in it.
    void Select(const std::string& kind, std::function<void(TSelectMenu&)> act) {
        // One dialog object serves the successive calls of a test, so what an earlier showing left
        // behind has to be reset. UNDO hides its own button, and a kind or an empty choice can
        // disable the update button. DialogAccepted is cleared so that a true value found
        // afterwards can only come from this showing.
        TSelectMenu& s = *SelectMenu;
        s.FileExtEdit.SetText(kind);
        s.UndoClimateButton.Visible = true;
        s.UpdateButton.Enabled = true;
        DialogAccepted = false;
        // The handler has to be registered before ShowModal, which comes back only after the
        // dialog is closed. The actions therefore run inside that call, while the locals of the
        // test are still alive, and this is why callers may capture them by reference.
        user.OnModal("SelectMenu", [act](ui::Form& f) { act(static_cast<TSelectMenu&>(f)); });
        s.ShowModal();
    }

    // The current soil written under another name and description.
    void WriteSoil(const std::string& name, const std::string& description, int curveNumber) {
        // SaveSoilProfile takes what it writes from the shared state, so the two values are
        // exchanged for the duration of the write and put back. The current soil, its SoilFile
        // name included, is the same afterwards, and only the new file in the data folder remains.
        const std::string keepDescription = SoilDescription;
        const int keepCN = SoilProfile.CurveNumber;
        SoilDescription = description;
        SoilProfile.CurveNumber = curveNumber;
        SaveSoilProfile(DataPath + name);
        SoilDescription = keepDescription;
        SoilProfile.CurveNumber = keepCN;
    }

    // A single-run project of the current environment.
    void WriteProject(const std::string& name, const std::string& description) {
        // The project is written from the shared state, so the files that are current at the call
        // become the files it names. The description is not put back to its earlier value but set
        // to the text for no project, in the current language.
        ProjectDescription = description;
        WriteProjectRun(DataPath + name, 1, 1);
        ProjectDescription = LangText("No specific project", "Pas de projet spécifique");
    }
};

// The listing stops on a row also when the selected file is not listed (a built-in default, "(None)"); that
// row is then not highlighted, so that the highlight never shows another file than "Selected File".
TEST_F(SelectDialog, OnlyTheRowOfTheSelectedFileIsHighlighted) {
    // The two projects fill rows 1 and 2 under the heading row, so RowCount is 3 and the grid
    // rests on row 2 although "(None)" is selected. The row number alone therefore cannot tell
    // whether something is selected, and HighlightSelection has to be checked with it.
    WriteProject("Trial.PRO", "a trial");
    WriteProject("Wageningen.PRO", "three years");
    Select("PRO", [](TSelectMenu& s) {
        ASSERT_EQ(s.SelectedFile.Text(), "(None)");
        EXPECT_EQ(s.StringGrid1.Row(), s.StringGrid1.RowCount() - 1) << "the listing's last row";
        EXPECT_FALSE(s.StringGrid1.HighlightSelection) << "no file is selected";
        s.StringGrid1.SelectCell(0, RowOf(s, "Trial.PRO"));
        EXPECT_TRUE(s.StringGrid1.HighlightSelection);
        s.UndoClimateButton.Click();
        EXPECT_FALSE(s.StringGrid1.HighlightSelection) << "undone to (None)";
        s.CancelButton.Click();
    });
    // A listed current file is highlighted as the dialog opens, whatever the letter case of its name.
    ProjectFile = "TRIAL.pro";
    // Only the name was assigned, and no project was loaded: the dialog finds the row by comparing
    // the current name with the listed ones.
    Select("PRO", [](TSelectMenu& s) {
        EXPECT_EQ(s.StringGrid1.Row(), RowOf(s, "Trial.PRO"));
        EXPECT_TRUE(s.StringGrid1.HighlightSelection);
        s.CancelButton.Click();
    });
}

// A French window shows no file as "(Aucun)"; OK then loads no file, as the files store it.
TEST_F(SelectDialog, NoFileReadsAucunInFrenchAndOkKeepsNoFile) {
    // The single line is enough for a listing, which needs a name and a description. The table is
    // never read as groundwater data, because the choice is undone before OK.
    folder.Write("DATA/a.GWT", "Table A\n");
    Language = 1;
    Select("GWT", [](TSelectMenu& s) {
        EXPECT_EQ(s.SelectedFile.Text(), "(Aucun)");
        s.StringGrid1.SelectCell(0, RowOf(s, "a.GWT"));
        EXPECT_EQ(s.SelectedFile.Text(), "a.GWT");
        s.UndoClimateButton.Click();
        EXPECT_EQ(s.SelectedFile.Text(), "(Aucun)") << "undone";
        s.OkButton.Click();
    });
    // Language is shared state, so it is set back to English here. The stored name is "(None)"
    // although the window showed "(Aucun)": the translation belongs to the display, and code that
    // compares the stored name does not depend on the language.
    Language = 0;
    EXPECT_EQ(GroundWaterFile, "(None)");
}

// Walks through three listings: a kind with several extensions and a current file, a kind kept in
// another folder, and a kind without files. The same controls have to follow each situation, since
// one dialog object is shown three times.
TEST_F(SelectDialog, ListsTheFilesOfTheKindWithTheirDescriptionsAndMarksTheCurrentOne) {
    // The kind TMP takes in .TMP and .Tnx files, and leaves out the rain file that shares the name
    // Beta. The empty file has no first line to describe it, yet it has to be listed, with an
    // empty description.
    folder.Write("DATA/alpha.TMP", "Temperature Alpha\n");
    folder.Write("DATA/Beta.Tnx", "Temperature Beta\n");
    folder.Write("DATA/empty.TMP", "");
    folder.Write("DATA/Beta.PLU", "rain, not listed\n");
    TemperatureFile = "BETA.tnx";
    Select("TMP", [](TSelectMenu& s) {
        EXPECT_THAT(test::GridColumn(s.StringGrid1, 0),
                    ElementsAre("File Name", "alpha.TMP", "Beta.Tnx", "empty.TMP"));
        EXPECT_THAT(test::GridColumn(s.StringGrid1, 1),
                    ElementsAre("Description", "Temperature Alpha", "Temperature Beta", ""));
        // Row 0 is the heading and alpha.TMP is row 1, so Beta.Tnx is row 2. The edit field keeps
        // the spelling of the shared state, "BETA.tnx", until a row is clicked, and then takes the
        // spelling of the list.
        EXPECT_EQ(s.StringGrid1.Row(), 2) << "the current file is found whatever its letter case";
        EXPECT_TRUE(s.StringGrid1.Focused());
        EXPECT_EQ(s.SelectedFile.Text(), "BETA.tnx");
        EXPECT_TRUE(s.LabelDo.Visible);
        EXPECT_FALSE(s.NoFileInfoLabel.Visible);
        EXPECT_FALSE(s.UpdateButton.Enabled) << "series are not edited from here";
        EXPECT_FALSE(s.CreateButton.Visible);
        EXPECT_FALSE(s.ShapeCreate.Visible);
        EXPECT_FALSE(s.MultiplePanel.Visible);
        EXPECT_TRUE(s.DeleteButton.Enabled);
        s.StringGrid1.SelectCell(0, 1);
        EXPECT_EQ(s.SelectedFile.Text(), "alpha.TMP");
        EXPECT_FALSE(s.UpdateButton.Enabled);
        s.CancelButton.Click();
    });
    EXPECT_EQ(TemperatureFile, "BETA.tnx") << "Cancel loads nothing";

    // Field data come from the observation folder, and are chosen as their reader reads them.
    folder.Write(
        "OBS/plot1.OBS",
        test::FieldDataFile("Plot 1, 2003", 1.0, 1, 4, 2003,
                            "    30      22.0     2.0         0.800    0.100          300.0     10.0\n"));
    // A file with the right extension in the data folder shows that the kind decides the folder as
    // well as the extension.
    folder.Write("DATA/stray.OBS", "not listed\n");
    Select("OBS", [](TSelectMenu& s) {
        EXPECT_THAT(test::GridColumn(s.StringGrid1, 0), ElementsAre("File Name", "plot1.OBS"));
        EXPECT_TRUE(s.NoFileInfoLabel.Visible) << "no field data file is current";
        EXPECT_FALSE(s.DeleteButton.Enabled);
        // No cell is selected first: the double click acts on the row where the listing stopped,
        // which is the only file here. It chooses the file and confirms it in one step, even
        // though no file was selected when the dialog opened.
        s.StringGrid1.DoubleClick();
        EXPECT_FALSE(s.Showing());
    });
    EXPECT_EQ(ObservationsFile, "plot1.OBS");
    EXPECT_EQ(ObservationsFileFull, folder.Path("OBS/plot1.OBS"));
    EXPECT_EQ(ObservationsDescription, "Plot 1, 2003");
    // Loading a file leaves DialogAccepted false. The create button sets it to true, so a caller
    // can tell a request for a new file from an ordinary choice.
    EXPECT_FALSE(DialogAccepted);

    // An empty folder: nothing to click, OK keeps the current choice.
    Select("IRR", [](TSelectMenu& s) {
        // One row means that only the headings are there. Because the grid cannot take the focus,
        // it goes to the OK button, and the Return key then closes the dialog with the choice
        // unchanged.
        EXPECT_EQ(s.StringGrid1.RowCount(), 1);
        EXPECT_FALSE(s.StringGrid1.CanUserAct());
        EXPECT_FALSE(s.LabelDo.Visible);
        EXPECT_TRUE(s.OkButton.Focused());
        s.OkButton.PressKey(ui::VK_RETURN);
    });
    EXPECT_EQ(IrrigationFile, "(None)");
    EXPECT_EQ(IrrigationDescription, "Rainfed cropping");
}

TEST_F(SelectDialog, CaptionsOfEachKindInBothLanguagesAndARoomyLayout) {
    // Radio tells which creation option is checked when the dialog opens: 0 means that the panel
    // with the options is hidden, 1 is the first option and 2 the second. The two Create captions
    // are null together, and a null English one means that the create button has to be hidden.
    struct Case {
        const char* Kind;
        const char *UpdateEN, *UpdateFR, *CreateEN, *CreateFR; // no creation: nullptr
        int Radio;
    };
    const Case cases[] = {
        {"SOL", "Display/Update Soil characteristics", "Afficher/Editer Caractéristiques profil",
         "Create Soil profile file", "Créer Fichier de profil de sol", 0},
        {"GWT", "Display/Update Groundwater characteristics", "Afficher/Editer Caractéristiques aquifère",
         "Create Groundwater file", "Créer Fichier d'aquifère", 2},
        {"CLI", "Display/Update Climatic data", "Afficher/Editer Caractéristiques climat", "Import/Create",
         "Importer/Créer", 2},
        {"TMP", "Display/Update Temperature data", "Afficher/Editer les données Températures", nullptr,
         nullptr, 0},
        {"OFF", "Display/Update Off-season conditions", "Afficher/Editer Conditions hors-saison", nullptr,
         nullptr, 0},
        {"PRO", "Display/Update project characteristics", "Afficher/Editer Caractéristiques du projet",
         "Create Project file", "Créer Fichier de projet", 1},
        {"PRM", "Display/Update project characteristics", "Afficher/Editer Caractéristiques du projet",
         "Create Project file", "Créer Fichier de projet", 2},
        {"SW0", "Display/Update Initial conditions", "Afficher/Editer Conditions initiales",
         "Create Initial conditions file", "Créer Fichier des conditions initiales", 0},
    };
    // With no calendar in the folder the list would be empty and LabelDo hidden, as for an empty
    // folder, so the caption and layout checks below would not see the dialog in ordinary use.
    folder.Write("DATA/a.CAL", "Calendar A\n");
    // Both 0 and 2 give English texts in these tests, and 1 gives French. Running French second on
    // the same dialog object also shows that the captions are renewed at each showing, not set
    // once.
    for (int language : {2, 1}) {
        Language = language;
        const bool fr = language == 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Kind) + (fr ? " French" : " English"));
            // No file is written for these kinds, so the captions have to be right from the kind
            // alone, before any row is chosen.
            Select(c.Kind, [&](TSelectMenu& s) {
                EXPECT_EQ(s.UpdateButton.Caption(), fr ? c.UpdateFR : c.UpdateEN);
                EXPECT_EQ(s.CreateButton.Visible, c.CreateEN != nullptr);
                if (c.CreateEN) {
                    EXPECT_EQ(s.CreateButton.Caption(), fr ? c.CreateFR : c.CreateEN);
                }
                EXPECT_EQ(s.MultiplePanel.Visible, c.Radio > 0);
                if (c.Radio > 0) {
                    EXPECT_TRUE((c.Radio == 1 ? s.RadioCreate1 : s.RadioCreate2).Checked());
                }
                // The third option is tied to the kind and not to the language. For PRO and PRM it
                // stays disabled although the panel that holds it is visible, while the other
                // kinds of the table leave it enabled.
                EXPECT_EQ(s.RadioCreate3.Enabled,
                          std::string(c.Kind) != "PRO" && std::string(c.Kind) != "PRM")
                    << "a crop rotation is offered but never available";
                s.CancelButton.Click();
            });
        }
        Select("CAL", [&](TSelectMenu& s) {
            EXPECT_EQ(s.LabelSelect1.Caption(),
                      fr ? "SELECTIONNER un fichier de la base de données" : "SELECT file from Data Base");
            EXPECT_EQ(s.LabelDo.Caption(),
                      fr ? "Cliquer (double) sur un fichier dans la liste pour sélectionner"
                         : "(double) Click a File in the list to select");
            EXPECT_EQ(s.LabelFile.Caption(), fr ? "Fichier sélectionné:" : "Selected File :");
            EXPECT_EQ(s.UndoClimateButton.Caption(),
                      fr ? "          ANNULEZ la sélection" : "                UNDO selection");
            EXPECT_EQ(s.DeleteButton.Caption(),
                      fr ? "Supprimer le fichier sélectionné" : "Delete selected file");
            EXPECT_EQ(s.CancelButton.Caption(), fr ? "Annuler" : "Cancel");
            EXPECT_EQ(s.NoFileInfoLabel.Caption(),
                      fr ? " (aucun fichier sélectionné)" : " (no file is selected)");
            EXPECT_EQ(s.DisplayButton.Caption(), fr ? "Afficher contenu" : "Display content");
            EXPECT_EQ(s.StringGrid1.Cells(0, 0), fr ? "Nom de fichier" : "File Name");
            EXPECT_EQ(s.StringGrid1.Cells(1, 0), "Description");
            // As the main window prepares the longest texts of a kind.
            s.UpdateButton.SetCaption(fr ? "Afficher/Editer Caractéristiques du projet"
                                         : "Display/Update Groundwater characteristics");
            s.NoClimateText.SetCaption(fr ? "Pas de calendrier pour l'année de Semis/Plantation"
                                          : "No calendar for the Seeding/Planting year");
            s.RadioCreate3.SetCaption(fr ? "Rotation des cultures (simulations multiples)"
                                         : "Crop rotation (multiple runs)");
            s.OkButton.SetCaption(fr ? "Menu principal" : "Main Menu");
            // These controls are not all shown for one kind, so they are forced visible together:
            // the layout check then meets the most crowded window with the longest captions. The
            // list holds pointers, so the loop changes the controls of the dialog and not copies.
            for (ui::Control* c : std::initializer_list<ui::Control*>{
                     &s.NoClimateText, &s.NoClimateLabel, &s.NoClimateShape, &s.NoClimateShape2,
                     &s.MultiplePanel, &s.DisplayButton, &s.ShapeDisplay, &s.CreateButton})
                c->Visible = true;
            test::ExpectUsableLayout(s, fr ? "French" : "English");
            s.CancelButton.Click();
        });
    }
}

// Separates the two steps of a choice. A click on a row changes only the dialog, and the shared
// state follows on OK or a double click. The same holds for UNDO, which is tried first with Cancel
// and then with OK.
TEST_F(SelectDialog, ChoosingARainSeriesLoadsItAndRefitsTheClimate) {
    folder.Write("DATA/Ghent.PLU", RainSeries("Rain at Ghent, 2000"));
    Select("PLU", [](TSelectMenu& s) {
        EXPECT_TRUE(s.NoFileInfoLabel.Visible);
        s.StringGrid1.SelectCell(0, 1);
        EXPECT_FALSE(s.NoFileInfoLabel.Visible);
        EXPECT_TRUE(s.Showing()) << "a single click only chooses";
        EXPECT_EQ(RainFile, "(None)") << "and loads nothing yet";
        s.StringGrid1.DoubleClick();
    });
    EXPECT_EQ(RainFile, "Ghent.PLU");
    EXPECT_EQ(RainFileFull, folder.Path("DATA/Ghent.PLU"));
    EXPECT_EQ(RainDescription, "Rain at Ghent, 2000");
    EXPECT_EQ(RainRecord.RecordCount, 365);
    // No climate file is chosen here, only a series. The data set then has this fixed name, and it
    // goes back to "(None)" once the last series is removed, as the end of the test checks. The
    // period of the climate is taken from the rain file.
    EXPECT_EQ(ClimDataSetName, "EToRainTempFile");
    EXPECT_EQ(ClimRecord.PeriodStartYear, 2000);
    EXPECT_EQ(Simulation.FirstSimDay >= ClimRecord.PeriodStartDayNumber, true)
        << "the simulation period moves into the rain data";
    // Kept to compare after the cancelled UNDO: the text for no rain file may be written to the
    // state only when OK confirms it.
    const std::string description = RainDescription;

    // UNDO without OK changes nothing, not even the description.
    Select("PLU", [](TSelectMenu& s) {
        EXPECT_TRUE(s.UndoClimateButton.Click());
        EXPECT_EQ(s.SelectedFile.Text(), "(None)");
        EXPECT_TRUE(s.NoFileInfoLabel.Visible);
        // UNDO hides its own button once there is nothing left to undo. This lasts beyond the
        // showing, which is why Select makes the button visible again each time.
        EXPECT_FALSE(s.UndoClimateButton.Visible);
        EXPECT_FALSE(s.DeleteButton.Enabled);
        EXPECT_TRUE(s.OkButton.Focused());
        s.CancelButton.Click();
    });
    EXPECT_EQ(RainFile, "Ghent.PLU");
    EXPECT_EQ(RainDescription, description);

    // UNDO and OK: no rain file any more.
    for (int language : {2, 1}) {
        Language = language;
        // The first pass removes the rain file, so without this line the second pass would begin
        // with "(None)" and prove nothing about the undo. Only the name is put back. The records
        // stay empty, which is enough for the dialog to treat the file as current.
        RainFile = "Ghent.PLU";
        Select("PLU", [](TSelectMenu& s) {
            s.UndoClimateButton.Click();
            s.OkButton.Click();
        });
        EXPECT_EQ(RainFile, "(None)");
        EXPECT_EQ(RainFileFull, "(None)");
        // The description of a missing series is made in the language of the moment and stored in
        // the state, unlike the file name, which stays "(None)" in both languages.
        EXPECT_EQ(RainDescription, language == 1
                                       ? "Préciser les précipitations lors de l'exécution de Selvanor"
                                       : "Specify Rain data when Running Selvanor");
        EXPECT_EQ(RainRecord.RecordCount, 0);
        EXPECT_EQ(ClimDataSetName, "(None)");
    }
}

TEST_F(SelectDialog, ChoosingAClimateFileLoadsItsSeriesAndTheYearFollowsThem) {
    folder.Write("DATA/Ghent.PLU", RainSeries("Rain at Ghent, 2000"));
    // After the path and the description come the temperature, ETo, rain and CO2 files, in this
    // order. Here only rain and CO2 are named, so the load has to fill two series and leave the
    // others at "(None)".
    SaveClimateFile(DataPath + "Ghent.CLI", "Ghent 2000", "(None)", "(None)", "Ghent.PLU", "MaunaLoa.CO2");
    // A year outside the rain data, which covers 2000 only, so that the move to 2000 after the
    // load can be seen.
    Simulation.OnsetYear = 1901;
    Select("CLI", [](TSelectMenu& s) {
        s.StringGrid1.SelectCell(0, 1);
        s.OkButton.Click();
    });
    EXPECT_EQ(ClimFile, "Ghent.CLI");
    EXPECT_EQ(ClimFileFull, folder.Path("DATA/Ghent.CLI"));
    EXPECT_EQ(ClimDescription, "Ghent 2000");
    EXPECT_EQ(RainFile, "Ghent.PLU");
    EXPECT_EQ(RainRecord.RecordCount, 365);
    EXPECT_EQ(EToFile, "(None)");
    EXPECT_EQ(CO2File, "MaunaLoa.CO2");
    EXPECT_EQ(ClimRecord.PeriodStartYear, 2000);
    EXPECT_EQ(Simulation.OnsetYear, 2000) << "the year of simulation lies in the climate data";
    // The climate brings in files of other kinds, but the kind shown by the dialog has to stay
    // that of the chosen file, because the caller reads it back.
    EXPECT_EQ(SelectMenu->FileExtEdit.Text(), "CLI");

    // Undoing a climate also takes away the series that came with it. Without climate data no
    // calendar year applies, and the onset year goes back to 1901.
    Select("CLI", [](TSelectMenu& s) {
        s.UndoClimateButton.Click();
        s.OkButton.Click();
    });
    EXPECT_EQ(ClimFile, "(None)");
    EXPECT_EQ(ClimDescription, "Specify climatic data when Running Selvanor");
    EXPECT_EQ(RainFile, "(None)");
    EXPECT_EQ(ClimDataSetName, "(None)");
    EXPECT_EQ(Simulation.OnsetYear, 1901);
}

// A climate file written by hand, its rain series' name followed by blanks and no ETo written "(none)", is
// the climate a project naming it gives: the series is found and no ETo file is looked for.
TEST_F(SelectDialog, AClimateFileWrittenByHandNamesItsSeriesAsAProjectReadsThem) {
    folder.Write("DATA/Ghent.PLU", RainSeries("Rain at Ghent, 2000"));
    // Each of the four names deviates in its own way: "(none)" in lower case, " (NONE)" with a
    // blank before it, the rain file with two blanks after it and the CO2 file with one. The names
    // come in the order temperature, ETo, rain, CO2, below the description and the version.
    folder.Write("DATA/Ghent.CLI",
                 test::JoinCrLf({"Ghent 2000", " 7.1", "(none)", " (NONE)", "Ghent.PLU  ", "MaunaLoa.CO2 "}));
    Select("CLI", [](TSelectMenu& s) {
        s.StringGrid1.SelectCell(0, RowOf(s, "Ghent.CLI"));
        s.OkButton.Click();
    });
    EXPECT_EQ(ClimFile, "Ghent.CLI");
    EXPECT_EQ(RainFile, "Ghent.PLU");
    EXPECT_EQ(RainRecord.RecordCount, 365);
    // The state has to hold the standard spelling and not the one from the file, since other code
    // compares these names with NoFileName. The empty list of messages confirms that the odd
    // spellings were not reported as missing files.
    EXPECT_EQ(TemperatureFile, NoFileName);
    EXPECT_EQ(EToFile, NoFileName);
    EXPECT_EQ(CO2File, "MaunaLoa.CO2");
    EXPECT_TRUE(user.Messages().empty());
}

// A climate whose rain file holds a blank line among its records is refused in the user's language: the
// message names the series file and its line, says what to do, and says which climate file was chosen;
// the climate in use stays.
TEST_F(SelectDialog, AClimateWhoseSeriesHoldsABlankLineIsRefusedInTheUsersLanguage) {
    std::string rain = RainSeries("Rain at Ghent, 2000");
    size_t at = 0;
    for (int line = 1; line <= 60; ++line)
        at = rain.find('\n', at) + 1;
    rain.insert(at, "\n"); // line 61 left blank, records after it
    folder.Write("DATA/Ghent.PLU", rain);
    SaveClimateFile(DataPath + "Ghent.CLI", "Ghent 2000", "(None)", "(None)", "Ghent.PLU", "MaunaLoa.CO2");
    const struct {
        int Language;
        const char* Shown;
    } cases[] = {
        {0,
         "ERROR:\n\"{DATA}Ghent.PLU\", line 61: the line is blank, but records follow it: remove the line, "
         "or write on it the record of its day or period\nClimate file: Ghent.CLI"},
        {1, "ERREUR:\n\"{DATA}Ghent.PLU\", ligne 61: la ligne est vide, mais des enregistrements la suivent: "
            "supprimez la ligne, ou écrivez-y l'enregistrement de son jour ou de sa période\nFichier "
            "climatique: "
            "Ghent.CLI"},
    };
    for (const auto& c : cases) {
        Language = c.Language;
        std::string shown = c.Shown;
        // The table of messages is written before the folder of the test is known, so a marker of
        // six characters stands where the path goes. DataPath ends with its separator, so the file
        // name follows the marker directly.
        shown.replace(shown.find("{DATA}"), 6, DataPath);
        // The message appears while the dialog is open, inside ShowModal, so it has to be
        // announced before Select. A plain string stands for the whole text of the message, the
        // line with the climate file included.
        user.ExpectMessage(shown);
        Select("CLI", [](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, "Ghent.CLI"));
            s.OkButton.Click();
            EXPECT_TRUE(s.Showing()) << "the refused climate closed the selection";
            s.CancelButton.Click();
        });
        EXPECT_EQ(ClimFile, "(None)");
        EXPECT_EQ(RainFile, "(None)");
    }
}

// A climate is refused at its choice for a fault of any of its series, whatever the fault, by OK as by
// "Display/Update Climatic data": one refusal in the user's language naming the series file (and the line
// of a fault in it), the dialog left open for another choice, the climate window not opened, and nothing of
// the refused climate in the state.
TEST_F(SelectDialog, AClimateWithASeriesThatCannotBeReadIsRefusedWhateverTheFault) {
    // "Display/Update" leads to the climate window when a climate is accepted, so its forms have
    // to exist for the test to show that a refused climate does not get that far.
    CreateClimateForms();
    // The two arrays go together by index: 0 is rain, 1 is ETo and 2 is temperature. The loop
    // variable faulty uses the same numbering to pick the file to spoil and the name expected in
    // the message.
    const std::string series[] = {"Daily.PLU", "Daily.ETo", "Daily.Tnx"};
    const std::string texts[] = {
        test::SeriesText("Daily rain", 1, 1, 1, 2000, 100, "       2.5"),
        test::SeriesText("Daily ETo", 1, 1, 1, 2000, 100, "       4.0"),
        test::SeriesText("Daily temperatures", 1, 1, 1, 2000, 100, "  8.0  21.0"),
    };
    // The climate in use, of other files: rain and ETo only, from 1 March 2001, a season long for the crop.
    folder.Write("DATA/Before.PLU", test::SeriesText("Rain before", 1, 1, 3, 2001, 250, "       1.0"));
    folder.Write("DATA/Before.ETo", test::SeriesText("ETo before", 1, 1, 3, 2001, 250, "       3.0"));
    SaveClimateFile(DataPath + "Before.CLI", "Before", "(None)", "Before.ETo", "Before.PLU", "MaunaLoa.CO2");
    // SaveClimateFile takes the temperature file before ETo and rain, so the indices run
    // backwards, 2, 1, 0. This climate names all three series, while the one in use has no
    // temperature file, so a temperature series left in the state by a refused load would show up.
    SaveClimateFile(DataPath + "Daily.CLI", "Daily", series[2], series[1], series[0], "MaunaLoa.CO2");
    const struct {
        test::SeriesFault Fault;
        const char* Where[2]; // how the refusal says where the fault lies, in English and in French
    } faults[] = {{test::SeriesFault::Letter, {"line 40", "ligne 40"}},
                  {test::SeriesFault::BlankLine, {"line 40", "ligne 40"}},
                  {test::SeriesFault::Missing, {"not found", "introuvable"}}};
    // Three series, three faults, two languages and two buttons give 36 rounds. Each round sets up
    // its own files and climate in use, so that it does not depend on the one before.
    for (int faulty = 0; faulty < 3; ++faulty) {
        for (const auto& f : faults) {
            // The language also serves as the index into Where, so English has to be 0 here and
            // not 2.
            for (int language : {0, 1}) {
                for (bool update : {false, true}) {
                    SCOPED_TRACE(series[faulty] + " fault " + std::to_string(static_cast<int>(f.Fault)) +
                                 (language == 1 ? " in French" : " in English") +
                                 (update ? " by Display/Update" : " by OK"));
                    // All three series are written anew, since the previous round left one of them
                    // spoilt or missing. Without this, a round could be refused for an old fault
                    // in a file other than the one it expects.
                    for (int k = 0; k < 3; ++k)
                        folder.Write("DATA/" + series[k], texts[k]);
                    test::WriteWithFault(folder, "DATA/" + series[faulty], texts[faulty], f.Fault, 40);
                    Language = 0;
                    Select("CLI", [](TSelectMenu& s) {
                        s.StringGrid1.SelectCell(0, RowOf(s, "Before.CLI"));
                        s.OkButton.Click();
                    });
                    ASSERT_EQ(ClimFile, "Before.CLI");
                    Language = language;
                    // Taken after the language is set and the good climate is loaded, so a
                    // difference found later can only come from the refused choice. The comparison
                    // covers the whole shared state, and the three checks after it name the values
                    // that matter most.
                    const SharedStateSnapshot before;
                    // Forgets the messages of earlier rounds, so that the count of one below
                    // belongs to this refusal alone.
                    user.ForgetMessages();
                    user.ExpectMessage(AllOf(StartsWith(language == 1 ? "ERREUR:" : "ERROR:"),
                                             HasSubstr(series[faulty]), HasSubstr(f.Where[language])));
                    // The two buttons take different ways through the dialog: OK only loads, and
                    // the update button loads and then opens the window. Both have to stop at the
                    // same refusal and leave the dialog open.
                    Select("CLI", [update](TSelectMenu& s) {
                        s.StringGrid1.SelectCell(0, RowOf(s, "Daily.CLI"));
                        (update ? s.UpdateButton : s.OkButton).Click();
                        EXPECT_TRUE(s.Showing()) << "the refused climate closed the selection";
                        s.CancelButton.Click();
                    });
                    EXPECT_EQ(user.Messages().size(), 1u);
                    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
                    EXPECT_EQ(ClimFile, "Before.CLI");
                    EXPECT_EQ(RainFile, "Before.PLU");
                    EXPECT_EQ(ClimRecord.PeriodStartDayNumber, DateToDayNumber(1, 3, 2001));
                }
            }
        }
    }
    Language = 0;
}

// The crop file is made from the built-in crop under a new description. The settings are then
// loaded again, so that the description found at the end can only come from the file.
TEST_F(SelectDialog, ChoosingACropLoadsItForTheFirstYearOfCultivation) {
    CropDescription = "Maize, Ghent";
    WriteCropFile(DataPath + "Maize.CRO");
    LoadInitialSettings();
    // A year other than the first, to show that a newly chosen crop starts its cultivation again
    // at year 1.
    Simulation.CultivationYear = 3;
    Select("CRO", [](TSelectMenu& s) { s.StringGrid1.DoubleClick(); });
    EXPECT_EQ(CropFile, "Maize.CRO");
    EXPECT_EQ(CropFileFull, folder.Path("DATA/Maize.CRO"));
    EXPECT_EQ(CropDescription, "Maize, Ghent");
    EXPECT_EQ(Simulation.CultivationYear, 1);
    // The first day counts as a day of the crop, hence the minus one: a crop of 100 days that
    // starts on day 1 has its last day on day 100. The equality shows that the calendar days were
    // worked out again for the crop just loaded.
    EXPECT_EQ(Crop.LastCropDay, Crop.FirstCropDay + Crop.DaysToMaturity - 1);
}

// For soils the value without a chosen file is a real file, DEFAULT.SOL, not "(None)". UNDO
// therefore has to load a profile, the update button stays usable, and the label that no file is
// selected stays hidden.
TEST_F(SelectDialog, ChoosingASoilLoadsItAndUndoGoesBackToTheDefaultSoil) {
    WriteSoil("Loam.SOL", "Loam of the valley", 72);
    Select("SOL", [](TSelectMenu& s) {
        // The click is on the description column here: a click on either column chooses the file
        // of that row.
        s.StringGrid1.SelectCell(1, RowOf(s, "Loam.SOL"));
        EXPECT_TRUE(s.UpdateButton.Enabled);
        EXPECT_TRUE(s.DeleteButton.Enabled);
        s.OkButton.Click();
    });
    EXPECT_EQ(SoilFile, "Loam.SOL");
    EXPECT_EQ(SoilFileFull, folder.Path("DATA/Loam.SOL"));
    EXPECT_EQ(SoilDescription, "Loam of the valley");
    EXPECT_EQ(SoilProfile.CurveNumber, 72);

    Select("SOL", [](TSelectMenu& s) {
        EXPECT_EQ(s.StringGrid1.Row(), RowOf(s, "Loam.SOL"));
        s.UndoClimateButton.Click();
        EXPECT_EQ(s.SelectedFile.Text(), "DEFAULT.SOL");
        EXPECT_TRUE(s.UpdateButton.Enabled) << "the default soil can be looked at";
        EXPECT_FALSE(s.DeleteButton.Enabled) << "but never deleted";
        EXPECT_FALSE(s.NoFileInfoLabel.Visible);
        s.OkButton.Click();
    });
    EXPECT_EQ(SoilFile, "DEFAULT.SOL");
    // The default soil comes from the SIMUL folder, whereas chosen soils come from DATA. The full
    // path has to change with the name, or the two would point to different files.
    EXPECT_EQ(SoilFileFull, folder.Path("SIMUL/DEFAULT.SOL"));
    EXPECT_NE(SoilProfile.CurveNumber, 72);
}

// Three files fail at different depths: the crop after a good header, the soil on its third line
// and the rain in its start date. After each refusal the crop, the soil and the rain are all
// compared, so a failed load of one kind may not disturb another either.
TEST_F(SelectDialog, AFileThatCannotBeReadIsNamedAndTheCurrentFileStays) {
    // A crop file whose header passes but whose body ends early: the load fails half-way.
    CropDescription = "Short crop";
    WriteCropFile(DataPath + "Short.CRO");
    // Keeps the first 20 lines of a valid crop file. The carriage return is cut off each line
    // before a plain line end is added. Where a line has none, find gives npos and substr keeps
    // the line whole.
    std::istringstream whole(folder.Read("DATA/Short.CRO"));
    std::string line, head;
    for (int i = 0; i < 20 && std::getline(whole, line); ++i)
        head += line.substr(0, line.find('\r')) + "\n";
    folder.Write("DATA/Short.CRO", head);
    LoadInitialSettings();
    folder.Write("DATA/Broken.SOL", "Broken soil\n        7.1 : version\n  not a number\n");
    std::string rain = RainSeries("Bad rain");
    // Replaces the single digit of the first month with two, which turns January into month 13.
    // The file still reads as numbers, so it has to be refused for the value and not for its form.
    rain.replace(rain.find("1  : first month"), 1, "13");
    folder.Write("DATA/Bad.PLU", rain);

    struct Case {
        const char *Kind, *File;
    };
    const Case cases[] = {{"CRO", "Short.CRO"}, {"SOL", "Broken.SOL"}, {"PLU", "Bad.PLU"}};
    // Read after the settings are loaded again, so these are the values of the default crop and
    // soil, not of the short crop written above.
    const std::string cropDescription = CropDescription, soilDescription = SoilDescription;
    const int maturity = Crop.DaysToMaturity, horizons = SoilProfile.HorizonCount;
    for (int language : {2, 1}) {
        Language = language;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.File);
            user.ExpectMessage(AllOf(StartsWith(language == 1 ? "ERREUR:" : "ERROR:"), HasSubstr(c.File)));
            Select(c.Kind, [&](TSelectMenu& s) {
                s.StringGrid1.SelectCell(0, RowOf(s, c.File));
                s.StringGrid1.DoubleClick();
                EXPECT_TRUE(s.Showing()) << "the user can choose another file";
                EXPECT_EQ(s.FileExtEdit.Text(), c.Kind);
                s.CancelButton.Click();
            });
            EXPECT_EQ(CropFile, "DEFAULT.CRO");
            EXPECT_EQ(CropFileFull, folder.Path("SIMUL/DEFAULT.CRO"));
            EXPECT_EQ(CropDescription, cropDescription);
            EXPECT_EQ(Crop.DaysToMaturity, maturity);
            EXPECT_EQ(SoilFile, "DEFAULT.SOL");
            EXPECT_EQ(SoilDescription, soilDescription);
            EXPECT_EQ(SoilProfile.HorizonCount, horizons);
            EXPECT_EQ(RainFile, "(None)");
            EXPECT_EQ(RainRecord.RecordCount, 0);
        }
    }
}

// A refused choice ends by naming the chosen file as a file of its kind, in the user's language, whether
// the error names that file with its folder or another file; a number that cannot be read is quoted, and
// a whole number that is missing, a series record that is not a number and a series a climate names but
// that is not there say what to do.
TEST_F(SelectDialog, ARefusedChoiceNamesTheChosenFileAsAFileOfItsKind) {
    folder.Write("DATA/Deep.GWT", "Deep table\n"
                                  "     7.1  : version\n"
                                  "       2  : variable groundwater table\n"
                                  "       1  : first day\n"
                                  "       1  : first month\n"
                                  "    2000  : first year\n"
                                  "\n"
                                  "   Day    Depth (m)    ECw (dS/m)\n"
                                  "===================================\n"
                                  "     1      2.00         1.0\n"
                                  "    90      x.00         1.5\n");
    std::string rain = RainSeries("Bad rain");
    rain.replace(rain.find("1  : first day"), 1, "x");
    folder.Write("DATA/Bad.PLU", rain);
    // One text serves all these kinds because it fails on its second line, the version, before the
    // formats differ. For them the test checks only the start of the message and its last line,
    // which names the kind.
    const std::string broken = "Broken\n   x.1  : version\n";
    for (const char* file : {"Broken.SOL", "Broken.CRO", "Broken.MAN", "Broken.SW0", "Broken.OFF",
                             "Broken.IRR", "Broken.CAL", "Broken.PRO"})
        folder.Write(std::string("DATA/") + file, broken);
    folder.Write("DATA/Broken.ETo", broken);
    // No file named Gone.PLU is ever written, so the climate file itself can be read and the
    // refusal concerns the series it names. The message has to give both names.
    SaveClimateFile(DataPath + "Gone.CLI", "Its rain is gone", "(None)", "(None)", "Gone.PLU",
                    "MaunaLoa.CO2");
    folder.Write("DATA/Letter.PLU", test::WithRecord(RainSeries("Rain with a letter"), 12, "    1.x"));
    SaveClimateFile(DataPath + "Letter.CLI", "A letter in its rain", "(None)", "(None)", "Letter.PLU",
                    "MaunaLoa.CO2");

    struct Case {
        const char *Kind, *File;
        // The first character tells the two forms apart: a text that starts with a line break is
        // only the end of the message, and a text that starts with the word for an error is the
        // whole of it.
        std::string Shown[2]; // the whole message, or its last line; English, French
    };
    const Case cases[] = {
        {"GWT",
         "Deep.GWT",
         {"ERROR:\n\"{DATA}Deep.GWT\", line 11: \"x.00\" is not a number\nGroundwater file: Deep.GWT",
          "ERREUR:\n\"{DATA}Deep.GWT\", ligne 11: \"x.00\" n'est pas un nombre\n"
          "Fichier d'aquifère: Deep.GWT"}},
        {"PLU",
         "Bad.PLU",
         {"ERROR:\n\"{DATA}Bad.PLU\", line 3: a whole number was expected: correct the line\n"
          "Rain file: Bad.PLU",
          "ERREUR:\n\"{DATA}Bad.PLU\", ligne 3: un nombre entier était attendu: corrigez la ligne\n"
          "Fichier de pluie: Bad.PLU"}},
        {"SOL", "Broken.SOL", {"\nSoil profile file: Broken.SOL", "\nFichier de profil de sol: Broken.SOL"}},
        {"CRO", "Broken.CRO", {"\nCrop file: Broken.CRO", "\nFichier de culture: Broken.CRO"}},
        {"MAN",
         "Broken.MAN",
         {"\nField management file: Broken.MAN", "\nFichier de gestion de champ: Broken.MAN"}},
        {"SW0",
         "Broken.SW0",
         {"\nInitial conditions file: Broken.SW0", "\nFichier des conditions initiales: Broken.SW0"}},
        {"OFF", "Broken.OFF", {"\nOff-season file: Broken.OFF", "\nFichier hors saison: Broken.OFF"}},
        {"IRR", "Broken.IRR", {"\nIrrigation file: Broken.IRR", "\nFichier d'irrigation: Broken.IRR"}},
        {"CAL", "Broken.CAL", {"\nCalendar file: Broken.CAL", "\nFichier de calendrier: Broken.CAL"}},
        {"PRO", "Broken.PRO", {"\nProject file: Broken.PRO", "\nFichier de projet: Broken.PRO"}},
        {"ETo", "Broken.ETo", {"\nETo file: Broken.ETo", "\nFichier ETo: Broken.ETo"}},
        {"CLI",
         "Gone.CLI",
         {"ERROR:\n\"{DATA}Gone.PLU\": file not found: put the series in the folder of the climate file, or "
          "choose another climate file\nClimate file: Gone.CLI",
          "ERREUR:\n\"{DATA}Gone.PLU\": fichier introuvable: placez la série dans le dossier du fichier "
          "climatique, ou choisissez un autre fichier climatique\nFichier climatique: Gone.CLI"}},
        {"CLI",
         "Letter.CLI",
         {"ERROR:\n\"{DATA}Letter.PLU\", line 12: \"1.x\" is not a number: correct the line\n"
          "Climate file: Letter.CLI",
          "ERREUR:\n\"{DATA}Letter.PLU\", ligne 12: \"1.x\" n'est pas un nombre: corrigez la ligne\n"
          "Fichier climatique: Letter.CLI"}},
    };
    for (int language : {0, 1}) {
        Language = language;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.File) + (language == 1 ? " in French" : " in English"));
            std::string shown = c.Shown[language];
            // The marker occurs only in the whole messages. The test for npos is needed because
            // replace throws when its position lies beyond the end of the string.
            if (const size_t at = shown.find("{DATA}"); at != std::string::npos)
                shown.replace(at, 6, DataPath);
            if (shown.starts_with("\n"))
                user.ExpectMessage(AllOf(StartsWith(language == 1 ? "ERREUR:\n\"" : "ERROR:\n\""),
                                         testing::EndsWith(shown)));
            else
                user.ExpectMessage(shown);
            // CurrentFileOfKind works from the kind in the edit field, so the kind has to be set
            // before it is asked, although Select sets it again. Comparing before and after suits
            // all kinds, since the value without a file is "(None)" for some and a DEFAULT file
            // for others.
            SelectMenu->FileExtEdit.SetText(c.Kind);
            const std::string before = SelectMenu->CurrentFileOfKind();
            Select(c.Kind, [&](TSelectMenu& s) {
                s.StringGrid1.SelectCell(0, RowOf(s, c.File));
                s.OkButton.Click();
                EXPECT_TRUE(s.Showing()) << "the refused file closed the selection";
                s.CancelButton.Click();
            });
            EXPECT_EQ(SelectMenu->CurrentFileOfKind(), before);
        }
    }
    Language = 0;
}

// Goes through three choices in turn: no project, a complete one, and one whose soil file is
// missing. The environment follows the project each time, except when none was loaded and none is
// chosen.
TEST_F(SelectDialog, AProjectIsLoadedOnlyWhenAllItsFilesAreThere) {
    folder.Write("OBS/plot.OBS", "Plot\n");
    WriteProject("Trial.PRO", "Trial of 2001");
    WriteSoil("Gone.SOL", "Soil to be removed", 70);
    // The project takes its soil from the shared state, so the name is set before the project is
    // written. The soil file is removed only afterwards, and the settings are loaded again so that
    // the missing soil remains in the project alone.
    SoilFile = "Gone.SOL";
    SoilFileFull = DataPath + "Gone.SOL";
    WriteProject("Broken.PRO", "Broken trial");
    folder.Remove("DATA/Gone.SOL");
    LoadInitialSettings();

    // Leaving without a project, while none is loaded, keeps the files chosen one by one.
    ObservationsFile = "plot.OBS";
    // OK with "(None)" could be taken as removing a project and its environment. As no project is
    // loaded, there is nothing to remove, and the observation file set just before has to survive.
    Select("PRO", [](TSelectMenu& s) {
        EXPECT_EQ(s.SelectedFile.Text(), "(None)");
        s.OkButton.Click();
    });
    EXPECT_EQ(ObservationsFile, "plot.OBS");

    Select("PRO", [](TSelectMenu& s) {
        s.StringGrid1.SelectCell(0, RowOf(s, "Trial.PRO"));
        EXPECT_EQ(s.LabelTypeProject.Caption(), "(single run project)");
        EXPECT_TRUE(s.RadioCreate1.Checked());
        s.OkButton.Click();
    });
    EXPECT_EQ(ProjectFile, "Trial.PRO");
    EXPECT_EQ(ProjectFileFull, folder.Path("DATA/Trial.PRO"));
    EXPECT_EQ(ProjectDescription, "Trial of 2001");
    // The prefix of the output files is the project's name without its extension.
    EXPECT_EQ(OutputFilePrefix, "Trial");
    EXPECT_EQ(ObservationsFile, "(None)") << "the environment is the project's";

    // The first pass starts with Trial.PRO loaded. A project with missing files does not leave the
    // old one in place: the state returns to the initial settings, with the prefix "Project". No
    // Cancel follows the double click, unlike in the tests where a refused file leaves the dialog
    // open.
    for (int language : {2, 1}) {
        Language = language;
        // The message names the missing file, its run and the folder it was looked for in.
        const std::string data = "\"" + DataPath + "\"";
        user.ExpectMessage(language == 1
                               ? "ERREUR:\nProjet non chargé\nFichier(s) d'Environnement et/ou de "
                                 "Simulation manquant(s)\nSimulation 1 : le fichier de profil du sol "
                                 "\"Gone.SOL\" est introuvable dans le dossier " +
                                     data +
                                     "\n 'Afficher contenu' dans le menu "
                                     "'Sélectionner Fichier de projet' pour la liste des fichiers manquants"
                               : "ERROR:\nProject NOT loaded\nMissing Environment and/or Simulation "
                                 "file(s)\nRun 1: the soil profile file \"Gone.SOL\" cannot be found in the "
                                 "folder " +
                                     data +
                                     "\n 'Display content' in 'Select project file' menu for list of "
                                     "missing files");
        Select("PRO", [](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, "Broken.PRO"));
            s.StringGrid1.DoubleClick();
        });
        EXPECT_EQ(ProjectFile, "(None)") << "the environment stays at the initial settings";
        EXPECT_EQ(SoilFile, "DEFAULT.SOL");
        EXPECT_EQ(OutputFilePrefix, "Project");
    }
}

// A project whose run 1 would keep the soil water of a run before it has no soil water to keep: it is
// refused, naming the run and the project, and the project loaded before stays whole.
TEST_F(SelectDialog, AProjectWhoseFirstRunKeepsTheSoilWaterIsRefused) {
    // Both projects are written from the initial settings and differ in their initial conditions,
    // since the second is written while SWCIniFile holds the keep marker. Loading the settings
    // again takes that marker out of the state before the dialog opens.
    WriteProject("Trial.PRO", "Trial of 2001");
    SWCIniFile = KeepSWCName;
    WriteProject("KeepFirst.PRO", "Kept from nothing");
    LoadInitialSettings();
    Select("PRO", [](TSelectMenu& s) {
        s.StringGrid1.SelectCell(0, RowOf(s, "Trial.PRO"));
        s.OkButton.Click();
    });
    ASSERT_EQ(ProjectFile, "Trial.PRO");
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        // The snapshot holds the state with Trial.PRO loaded. It is taken after the language
        // changes, so that the refused choice is the only thing between the two snapshots.
        const SharedStateSnapshot before;
        user.ExpectMessage(AllOf(
            HasSubstr(language == 1 ? "La simulation 1 garde l'eau du sol" : "Run 1 keeps the soil water"),
            HasSubstr("KeepFirst.PRO")));
        Select("PRO", [](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, "KeepFirst.PRO"));
            s.StringGrid1.DoubleClick();
            EXPECT_TRUE(s.Showing()) << "the user can choose another project";
            s.CancelButton.Click();
        });
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    }
    Language = 0;
}

// A project whose run 2 names a crop its reader refuses is refused when it is chosen, naming the project,
// the run, the project's line and the crop's own refusal, in the user's language; the project loaded before
// stays whole and the user can choose another.
TEST_F(SelectDialog, AProjectWhoseLaterRunItsFilesRefuseIsRefusedWhenChosen) {
    folder.CopyResource("DATA");
    std::string crop = folder.Read("DATA/Generic.CRO");
    const size_t plants = crop.find("   185000      : Number of plants per hectare");
    ASSERT_NE(plants, std::string::npos);
    // The twelve characters replaced are three blanks, the six digits and three of the blanks
    // after them, so the colon and the text of the line stay. The new number has a blank in its
    // middle, and the crop reader refuses the file at that line.
    crop.replace(plants, 12, "   185 000   ");
    folder.Write("DATA/Dense.CRO", crop);
    std::vector<std::string> lines = test::SplitCrLf(folder.Read("DATA/Wageningen.PRM"));
    // Skips the header and the whole of run 1, then five lines of run 2. Each file of a run takes
    // three lines, so three times EntryCrop leads to the crop's block, and one more to its second
    // line, which holds the name. The check below stops the test if the layout does not agree.
    const size_t cropName = ProjectHeaderLines + ProjectRunLines + 5 + 3 * EntryCrop + 1; // of run 2, from 0
    ASSERT_EQ(rt::Trim(lines[cropName]), "Generic.CRO");
    lines[cropName] = "   Dense.CRO";
    folder.Write("DATA/Later.PRM", test::JoinCrLf(lines));
    // The list for the kind PRO also holds the projects with several runs. Once loaded, such a
    // project is kept in MultipleProjectFile, not in ProjectFile.
    Select("PRO", [](TSelectMenu& s) {
        s.StringGrid1.SelectCell(0, RowOf(s, "Wageningen.PRM"));
        s.OkButton.Click();
    });
    ASSERT_EQ(MultipleProjectFile, "Wageningen.PRM");
    const std::string line = std::to_string(cropName + 1);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        const SharedStateSnapshot before;
        user.ExpectMessage(
            AllOf(HasSubstr("Later.PRM\", " + std::string(language == 1 ? "ligne " : "line ") + line + ": "),
                  HasSubstr(language == 1 ? "la simulation 2 ne peut pas s'exécuter: \"Dense.CRO\", "
                                            "ligne 45: "
                                          : "run 2 cannot run: \"Dense.CRO\", line 45: ")));
        Select("PRO", [](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, "Later.PRM"));
            s.StringGrid1.DoubleClick();
            EXPECT_TRUE(s.Showing()) << "the user can choose another project";
            s.CancelButton.Click();
        });
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    }
    Language = 0;
}

// The preview has to show what the project file says while the shared state keeps its own values.
// The missing soil is therefore named in the window, and DEFAULT.SOL is still the current soil
// after it closes.
TEST_F(SelectDialog, DisplayContentPreviewsAProjectAndListsItsMissingFiles) {
    CreateProjectForms();
    WriteSoil("Gone.SOL", "Soil to be removed", 70);
    SoilFile = "Gone.SOL";
    SoilFileFull = DataPath + "Gone.SOL";
    WriteProject("Broken.PRO", "Broken trial");
    folder.Remove("DATA/Gone.SOL");
    LoadInitialSettings();
    SelectMenu->DisplayButton.Visible = true; // as the main window shows it for projects
    Select("PRO", [this](TSelectMenu& s) {
        s.StringGrid1.SelectCell(0, RowOf(s, "Broken.PRO"));
        ASSERT_TRUE(s.DisplayButton.CanUserAct());
        // Registered from inside the open dialog, just before the click that opens the second
        // window. The two windows are nested: the preview has to close before the click returns
        // and the selection can be used again.
        user.OnModal("ProjectCharMenu", [](ui::Form& f) {
            auto& d = static_cast<TProjectCharMenu&>(f);
            EXPECT_EQ(d.Caption(), "  Display of project characteristics");
            EXPECT_EQ(rt::Trim(d.LabelProjFile.Caption()), "Broken.PRO");
            EXPECT_TRUE(d.CheckBoxPrelimView.Checked()) << "a preview";
            EXPECT_TRUE(d.ReturnButton.Visible);
            EXPECT_TRUE(d.PanelError.Visible);
            EXPECT_EQ(d.LabelSoilFile.Caption(), "Gone.SOL");
            EXPECT_EQ(d.LabelSoilFile.Color, ui::clFuchsia) << "marked missing";
            EXPECT_EQ(d.LabelSoilDescription.Caption(), "File not found");
            d.ReturnButton.Click();
        });
        ASSERT_TRUE(s.DisplayButton.Click());
        EXPECT_TRUE(s.Showing()) << "the selection stays open";
        s.CancelButton.Click();
    });
    EXPECT_THAT(user.ModalForms(), testing::Contains("ProjectCharMenu"));
    EXPECT_EQ(ProjectFile, "(None)") << "a preview loads nothing";
    EXPECT_EQ(SoilFile, "DEFAULT.SOL");
}

// The extension decides the type of project whatever its letter case. Choosing the row changes the
// kind in the edit field from PRO to PRM, and this remains after Cancel. A description is all the
// file needs, since it is never loaded.
TEST_F(SelectDialog, AProjectWithALowerCaseExtensionIsAMultipleRunProject) {
    folder.Write("DATA/Years.prm", "Three years\n");
    Select("PRO", [](TSelectMenu& s) {
        s.StringGrid1.SelectCell(0, 1);
        EXPECT_EQ(s.FileExtEdit.Text(), "PRM");
        EXPECT_TRUE(s.RadioCreate2.Checked());
        EXPECT_EQ(s.LabelTypeProject.Caption(), "(multiple runs project)");
        s.CancelButton.Click();
    });
    EXPECT_EQ(SelectMenu->FileExtEdit.Text(), "PRM") << "the caller reads the kind back";
}

TEST_F(SelectDialog, DeletingAsksFirstAndTheCurrentFileFallsBackToNone) {
    folder.Write("DATA/a.GWT", "Table A\n");
    folder.Write("DATA/b.GWT", "Table B\n");
    // The file to delete is the current one, so its row is already selected when the dialog opens
    // and the delete button can be used without a click in the list.
    GroundWaterFile = "a.GWT";

    // Registers the answer to one confirmation and is called again before each deletion. The
    // answer is captured by value because the handler runs later, when the parameter no longer
    // exists.
    auto answer = [this](bool yes) {
        user.OnModal("ConfirmForm", [yes](ui::Form& f) {
            auto& c = static_cast<TConfirmForm&>(f);
            EXPECT_EQ(c.LabelQuestion.Caption(), "Delete File");
            EXPECT_EQ(c.LabelFileType.Caption(), " «a.GWT» ?");
            EXPECT_FALSE(c.BitBtnCancel.Enabled);
            (yes ? c.BitBtnYes : c.BitBtnNo).Click();
        });
    };
    Select("GWT", [&](TSelectMenu& s) {
        answer(false);
        s.DeleteButton.Click();
        // Three rows are the heading and the two files: after "No" nothing has left the list or
        // the folder.
        EXPECT_EQ(s.StringGrid1.RowCount(), 3);
        answer(true);
        s.DeleteButton.Click();
        EXPECT_THAT(test::GridColumn(s.StringGrid1, 0), ElementsAre("File Name", "b.GWT"));
        // The other file is not chosen in place of the deleted one. The dialog falls back to no
        // file, and the buttons follow: nothing to edit, to undo or to delete.
        EXPECT_EQ(s.SelectedFile.Text(), "(None)");
        EXPECT_TRUE(s.NoFileInfoLabel.Visible);
        EXPECT_FALSE(s.UpdateButton.Enabled);
        EXPECT_FALSE(s.UndoClimateButton.Visible);
        EXPECT_FALSE(s.DeleteButton.Enabled);
        // The state changes with the deletion itself, while the dialog is still open. The Cancel
        // that follows does not bring the file back as the current one, since it no longer exists.
        EXPECT_EQ(GroundWaterFile, "(None)") << "the erased file is no longer current";
        s.CancelButton.Click();
    });
    EXPECT_FALSE(folder.Exists("DATA/a.GWT"));
    EXPECT_TRUE(folder.Exists("DATA/b.GWT"));
    EXPECT_EQ(GroundWaterDepth, -9);

    // A project goes with its program parameters.
    folder.Write("DATA/Old.PRO", "Old project\n");
    // The parameter file shares the name of the project and is recognised by that, so the deletion
    // has to remove both. It is not a row of the list: one row, the heading, is left afterwards.
    folder.Write("DATA/Old.PP1", "parameters\n");
    Select("PRO", [&](TSelectMenu& s) {
        s.StringGrid1.SelectCell(0, 1);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        s.DeleteButton.Click();
        EXPECT_EQ(s.StringGrid1.RowCount(), 1);
        s.CancelButton.Click();
    });
    EXPECT_FALSE(folder.Exists("DATA/Old.PRO"));
    EXPECT_FALSE(folder.Exists("DATA/Old.PP1"));
}

// A climate file holds only the names of its series, so deleting a series would leave it
// incomplete. The dialog searches the climate files first and names the one that uses the series,
// but the user still decides.
TEST_F(SelectDialog, DeletingASeriesThatAClimateFileNamesWarnsFirst) {
    folder.Write("DATA/Used.PLU", RainSeries("Used rain"));
    folder.Write("DATA/Spare.PLU", RainSeries("Spare rain"));
    folder.Write("DATA/Ghent.CLI",
                 "Ghent\r\n 7.1  : version\r\n(None)\r\n(None)\r\nused.plu\r\nMaunaLoa.CO2\r\n");
    // A climate file with only a description, which cannot be read to its end. It must not stop
    // the search through the other climate files. Ghent.CLI writes the rain file as "used.plu", so
    // the search also has to disregard the letter case.
    folder.Write("DATA/Broken.CLI", "Broken\r\n");
    for (int language : {0, 1}) {
        Language = language;
        Select("PLU", [&](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, "Used.PLU"));
            // The warning comes first and the question after it. The answer is "No", so the file
            // is still there for the second language and for the check below the loop.
            user.ExpectMessage(AllOf(HasSubstr("Used.PLU"), HasSubstr("Ghent.CLI"),
                                     HasSubstr(language == 1 ? "utilisé" : "is used")));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            s.DeleteButton.Click();
            s.CancelButton.Click();
        });
    }
    EXPECT_TRUE(folder.Exists("DATA/Used.PLU"));
    Select("PLU", [&](TSelectMenu& s) {
        s.StringGrid1.SelectCell(0, RowOf(s, "Spare.PLU"));
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        s.DeleteButton.Click(); // named by no climate file: no warning
        s.CancelButton.Click();
    });
    EXPECT_FALSE(folder.Exists("DATA/Spare.PLU"));
}

// The dialog does not create the file itself. It closes with DialogAccepted set and leaves the
// chosen option checked, and the caller reads both to open the right window. The current file of
// the kind gives way to the kind's value without a file.
TEST_F(SelectDialog, CreateAsksTheCallerForANewFileWithTheChosenOption) {
    GroundWaterFile = "a.GWT";
    GroundWaterFileFull = DataPath + "a.GWT";
    Select("GWT", [](TSelectMenu& s) {
        s.RadioCreate3.Click();
        s.CreateButton.Click();
        EXPECT_FALSE(s.Showing());
    });
    EXPECT_TRUE(DialogAccepted);
    EXPECT_TRUE(SelectMenu->RadioCreate3.Checked());
    EXPECT_EQ(GroundWaterFile, "(None)") << "the new table starts from no groundwater";

    // For a soil, the starting point of a new file is the default profile and not an empty name.
    Select("SOL", [](TSelectMenu& s) { s.CreateButton.Click(); });
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(SoilFile, "DEFAULT.SOL");
}

// The update button first loads the chosen file, as OK does, then opens the window that belongs to
// the kind and closes the selection after it. The test looks at the state from inside that window,
// where the file must already be current.
TEST_F(SelectDialog, UpdateOpensTheFieldDataOrClimateWindowOnTheChosenFile) {
    CreateClimateForms();
    CreateResultsForms();
    folder.Write("DATA/Ghent.PLU", RainSeries("Rain at Ghent, 2000"));
    SaveClimateFile(DataPath + "Ghent.CLI", "Ghent 2000", "(None)", "(None)", "Ghent.PLU", "MaunaLoa.CO2");
    folder.Write("OBS/Plot.OBS", "Plot 3, 2014\n"
                                 "     7.1   : Selvanor Version (August 2023)\n"
                                 "     1.20  : depth of sampled soil profile\n"
                                 "    15     : first day of observations\n"
                                 "     4     : first month of observations\n"
                                 "  2014     : first year of observations\n"
                                 "\n   Day    CC    B    SWC\n\n=====================\n"
                                 "     1      12.5     1.5         0.125    0.011          210.4      5.2\n");
    LoadInitialSettings();

    struct Case {
        const char *Kind, *File, *Form, *CloseWith;
        // A pointer to the shared variable and not a copy of its value: it is read when the window
        // opens, after the dialog has changed it.
        const std::string* Current;
        std::function<void(ui::Form&)> OnTheFile; // the window works on the file, not on a new one
    };
    const Case cases[] = {
        {"OBS", "Plot.OBS", "ObsInputForm", "CancelButton", &ObservationsFile,
         [](ui::Form& f) { EXPECT_FALSE(static_cast<TObsInputForm&>(f).CreatePanel.Visible); }},
        // The climate file window, with the choice of each component.
        {"CLI", "Ghent.CLI", "DisplayClimMenu", "CancelButton", &ClimFile,
         [](ui::Form& f) {
             auto& d = static_cast<TDisplayClimMenu&>(f);
             for (ui::Button* b :
                  {&d.SelectRainButton, &d.SelectEToButton, &d.SelectTempButton, &d.SelectCO2Button})
                 EXPECT_TRUE(b->Visible) << b->Name;
         }},
    };
    // The test is about which window opens on which file, so messages shown on the way are let
    // through and not checked.
    user.AllowMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        Select(c.Kind, [&](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, c.File));
            // Runs while the update click is still in progress. The window is closed through a
            // button found by its name, because the two windows have different types and the table
            // gives only names.
            user.OnModal(c.Form, [&](ui::Form& f) {
                EXPECT_EQ(*c.Current, c.File) << "the editor works on the chosen file";
                c.OnTheFile(f);
                ASSERT_TRUE(f.FindControl(c.CloseWith)->Click());
            });
            s.UpdateButton.Click();
            EXPECT_FALSE(s.Showing()) << "the dialog closes after the editor";
        });
        // The last window shown has to be the one expected. This also catches the case in which it
        // never opened, when the checks inside its handler would not have run at all.
        EXPECT_EQ(user.ModalForms().back(), c.Form);
    }
}

} // namespace
