// A Save as into a place that cannot be written, in every editor that saves a file of its kind: the file
// in use and the whole shared state stay as they were, and the editor stays open with what was edited.
#include "calendar/windows/Calendar.h"
#include "calendar/windows/CalendarForms.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/ClimateTexts.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/SoilFile.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/SaveEdited.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "initial_conditions/windows/IniCondFixture.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "management/windows/CreateMan.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/OffSeason.h"
#include "project/windows/CreateProjM.h"
#include "project/windows/ProjectForms.h"
#include "project/windows/UpdateProject.h"
#include "project_files/ProjectLoading.h"
#include "results/ObservationFile.h"
#include "results/windows/ObsInput.h"
#include "results/windows/ResultsForms.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "soil/SoilTextures.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ModalWork.h"
#include "support/RoundTrip.h"
#include "support/StatesEqual.h"

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

namespace {

// One row drives one run of the parameterised test. Extension decides the name of the blocked file
// and its folder, while Editor only labels the run in traces and in the test name.
struct EditorCase {
    const char* Editor;
    const char* Extension;
    // Opens the editor, edits it, presses its Save as (answered "Blocked") and, the editor still open,
    // checks the edit is there and leaves it without saving.
    std::function<void(test::ScriptedUser&)> EditSaveAsAndLeave;
    // What the window works on, put in place before the state the failure must leave is taken (none: the
    // fixture's).
    std::function<void(test::ProgramFolder&)> Prepare;
    // Where the new file is put together, after its name: a folder of that name blocks the writing. An
    // editor's save and a project's are both put together beside the file ("*.new~").
    const char* Building;
};

// GoogleTest finds this function by overload and prints the parameter with it; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const EditorCase& c, std::ostream* os) {
    *os << c.Editor << " editor";
}

// The caller works out kept when it makes the call, so the call belongs after the press on Save as
// and before the press on Cancel. After Cancel the window would no longer be showing.
void Keeps(ui::Form& f, bool kept) {
    EXPECT_TRUE(f.Showing()) << "the editor stays open";
    EXPECT_TRUE(kept) << "the editor keeps the edit";
}

// The form pointers are dereferenced only inside the functions, which run after SetUp has created
// the forms. Using them directly in the table would read them while the program is still starting.
const EditorCase Editors[] = {
    {"soil",
     "SOL",
     [](test::ScriptedUser& user) {
         TSoilNewMenu& e = *SoilNewMenu;
         // This editor is shown without a modal loop, so the steps follow directly here. The modal
         // editors below get theirs as a script that runs while the opening call is still waiting.
         user.Show(e);
         // A failed ASSERT leaves only this function, not the test: the checks in the test body
         // still run afterwards.
         ASSERT_TRUE(e.PageControlSoilProfile.SelectTab(1));
         test::TypeInto(e.EditSAT[0], "47.0");
         e.SaveAsButton.Click();
         // The field is compared without surrounding blanks, so only the figure counts and not how
         // the field pads it.
         Keeps(e, rt::Trim(e.EditSAT[0].Text()) == "47.0");
         e.CancelButton.Click();
     },
     {},
     ".new~"},
    {"management",
     "MAN",
     [](test::ScriptedUser& user) {
         user.OnModal("ManagementMenu", [](ui::Form& f) {
             auto& m = static_cast<TManagementMenu&>(f);
             test::SelectPage(m.SurfaceSheet);
             // Takes whichever of the two buttons is not checked, so the click is a real edit
             // whatever the management in use says. With RadioROno checked it is RadioROsoil,
             // otherwise RadioROno.
             ui::RadioButton& other = m.RadioROno.Checked() ? m.RadioROsoil : m.RadioROno;
             EXPECT_TRUE(other.Click());
             m.SaveAsButton.Click();
             Keeps(m, other.Checked());
             m.CancelButton.Click();
         });
         ManagementMenu->ShowModal();
     },
     {},
     ".new~"},
    {"groundwater",
     "GWT",
     [](test::ScriptedUser& user) {
         test::OpenModal(
             user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
             [](TGroundWaterMenu& g) {
                 // The page with the aquifer button and the depth field is brought forward first,
                 // as a user would have to do before reaching them.
                 g.PageControlWT.SelectTab(1);
                 EXPECT_TRUE(g.RadioAquifer.Click());
                 test::TypeInto(g.EditDepth, "1.50");
                 g.SaveAsButton.Click();
                 Keeps(g, rt::Trim(g.EditDepth.Text()) == "1.50");
                 g.CancelButton.Click();
             });
     },
     {},
     ".new~"},
    {"initial conditions",
     "SW0",
     [](test::ScriptedUser& user) {
         test::OpenModal(
             user, *IniCondMenu, [] { OpenIniCondMenu(IniCondOpening::Current); },
             [](TIniCondMenu& m) {
                 EXPECT_TRUE(test::TypeInto(m.Rows[0]->EditSW, "25.0"));
                 // Remembers the figure as the field shows it after typing. The check after the
                 // failed save then compares like with like, even if the field writes 25.0 in
                 // another form.
                 const std::string typed = rt::Trim(m.Rows[0]->EditSW.Text());
                 // In this window the button that asks for the new name is SaveButton. The button
                 // differs between editors, so each row presses its own.
                 m.SaveButton.Click();
                 Keeps(m, rt::Trim(m.Rows[0]->EditSW.Text()) == typed);
                 m.CancelButton.Click();
             });
     },
     {},
     ".new~"},
    {"field data",
     "OBS",
     [](test::ScriptedUser& user) {
         test::OpenModal(
             user, *ObsInputForm, [] { OpenObsInputForm(ObsInputOpening::Edit); },
             [](TObsInputForm& o) {
                 test::SelectPage(o.TabObs);
                 // The day and the value go into the same row of the grid, so the value belongs to
                 // a complete observation; only the value is compared afterwards.
                 test::TypeCell(o.ObservationsGrid, ObsColDayNr, 1, "12");
                 test::TypeCell(o.ObservationsGrid, ObsColCCMean, 1, "35.0");
                 o.SaveAsButton.Click();
                 Keeps(o, rt::Trim(o.ObservationsGrid.Cells(ObsColCCMean, 1)) == "35.0");
                 o.CancelButton.Click();
             });
     },
     {},
     ".new~"},
    {"irrigation",
     "IRR",
     [](test::ScriptedUser& user) {
         test::OpenModal(
             user, *IrrigationMenu, [] { OpenIrrigationMenu(IrrigationOpening::Edit); },
             [](TIrrigationMenu& i) {
                 // SetUp leaves irrigation at none, so choosing this button is the edit that has
                 // to survive the failed save.
                 EXPECT_TRUE(i.RadioInet.Click());
                 i.SaveDiskButton.Click();
                 Keeps(i, i.RadioInet.Checked());
                 i.CancelButton.Click();
             });
     },
     {},
     ".new~"},
    {"off-season",
     "OFF",
     [](test::ScriptedUser& user) {
         test::ShowModal(user, *OffSeasonForm, [](TOffSeasonForm& o) {
             // Checked first because picking from a box that the user cannot reach would prove
             // nothing about the window.
             ASSERT_TRUE(test::Reachable(o.BeforeBox));
             EXPECT_TRUE(o.BeforeBox.Pick(3));
             o.SaveButton.Click();
             Keeps(o, o.BeforeBox.ItemIndex() == 3);
             o.CancelButton.Click();
         });
     },
     {},
     ".new~"},
    {"calendar",
     "CAL",
     [](test::ScriptedUser& user) {
         test::OpenModal(
             user, *CalendarForm, [] { OpenCalendarForm(CalendarOpening::Edit); },
             [](TCalendarForm& c) {
                 EXPECT_TRUE(c.ComboDay.Pick(5));
                 // The picked position is the edit: the box has to stand at 5 again when the
                 // failed save has returned to the window.
                 c.BitBtnSaveAs.Click();
                 Keeps(c, c.ComboDay.ItemIndex() == 5);
                 c.BitBtnCancel.Click();
             });
     },
     {},
     ".new~"},
    {"climate", "CLI",
     [](test::ScriptedUser& user) {
         test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
             test::TypeOver(w.DescriptionEdit, "Rain of the trial");
             w.SaveAsButton.Click();
             Keeps(w, w.DescriptionEdit.Text() == "Rain of the trial");
             // Still open, the window stores into the file in use, not the one that could not be written.
             EXPECT_EQ(ClimFile, "Ghent.CLI");
             w.CancelButton.Click();
         });
     },
     [](test::ProgramFolder& folder) {
         // The simulation covers exactly the crop's days: from 1 May 2000, adding 119 gives 120
         // days, the last being 28 August.
         Crop.FirstCropDay = Simulation.FirstSimDay = DateToDayNumber(1, 5, 2000);
         Crop.LastCropDay = Simulation.LastSimDay = Crop.FirstCropDay + 119;
         // The rain series starts on 1 January 2000, and 366 days fill that leap year, so the
         // whole crop period has rain data.
         folder.Write("DATA/Ghent.PLU", test::SeriesText("Rain at Ghent", 1, 1, 1, 2000, 366, "       2.5"));
         // The climate file refers to Ghent.PLU by name, so both files are written before the
         // climate is taken into use below.
         folder.Write("DATA/Ghent.CLI",
                      test::ClimateFileText("Ghent 2000", "(None)", "(None)", "Ghent.PLU", "MaunaLoa.CO2"));
         // TakeWrittenFile is given only the kind, so the name and the full name of the file have
         // to be in the shared variables before it is called.
         ClimFile = "Ghent.CLI";
         ClimFileFull = DataPath + ClimFile;
         RaiseIfRefused(TakeWrittenFile(EnvironmentKind::Climate));
     },
     ".new~"},
    {"project update", "PRM",
     [](test::ScriptedUser& user) {
         user.OnModal("UpdateProjectForm", [](ui::Form& f) {
             auto& w = static_cast<TUpdateProjectForm&>(f);
             test::TypeOver(w.EditDescription, "Three seasons revised");
             w.SaveButton.Click();
             Keeps(w, w.EditDescription.Text() == "Three seasons revised");
             // The project loaded by Prepare has to be the current one still, not the one that
             // could not be written.
             EXPECT_EQ(MultipleProjectFile, "Wageningen.PRM");
             w.CancelButton.Click();
         });
         OpenUpdateProject("PRM");
     },
     [](test::ProgramFolder& folder) {
         // The data files have to be in the test's folder before the project is loaded, since the
         // project is read from DataPath. All of this happens before the snapshot, so the loaded
         // project is part of the state to be kept.
         folder.CopyResource("DATA");
         LoadInitialSettings();
         LoadProjectOrThrow(DataPath + "Wageningen.PRM");
     },
     ".new~"},
    {"project composer", "PRO",
     [](test::ScriptedUser& user) {
         test::OpenModal(
             user, *CreateProjMMenu, [] { OpenCreateProjMMenu(ProjectTypeSingleRun); },
             [](TCreateProjMMenu& w) {
                 w.CropButton.Click();
                 EXPECT_TRUE(w.ComboCropMonth.Pick(9));
                 w.CreateButton.Click();
                 Keeps(w, w.ComboCropMonth.ItemIndex() == 9);
                 // Prepare leaves no project in use, so a name found here could only come from the
                 // failed save.
                 EXPECT_EQ(ProjectFile, NoFileName);
                 w.CancelButton.Click();
             });
     },
     [](test::ProgramFolder& folder) {
         folder.CopyResource("DATA");
         LoadInitialSettings();
         // Loading run 1 of an existing project fills the shared state with a complete set of
         // files for the composer to start from.
         LoadProjectRun(DataPath + "Wageningen.PRM", 1);
         // The loaded run keeps its files but loses its project: with the names cleared and the
         // multiple-run flag off, the composer starts as for a new single run.
         ProjectFile = ProjectFileFull = MultipleProjectFile = MultipleProjectFileFull = NoFileName;
         Simulation.IsMultipleRun = false;
     },
     // A single run is put together beside the project.
     ".new~"},
};

// Serves both the parameterised test and the plain TEST_F below. They share SetUp, but only the
// parameterised one may call GetParam, because a TEST_F has no parameter.
class FailedSaveAs : public test::IniCondFixture, public testing::WithParamInterface<EditorCase> {
protected:
    // Builds the same starting state for each editor. The base class goes first, since the
    // settings made below are meant to replace its own and not to be overwritten by it.
    void SetUp() override {
        IniCondFixture::SetUp();
        // The forms of all the editors are created for every case, because the functions in the
        // table reach them through shared pointers and the fixture does not look at which editor
        // is next.
        CreateShellDialogs();
        CreateSoilForms();
        CreateManagementForms();
        CreateGroundwaterForms();
        CreateInitialConditionsForms();
        CreateResultsForms();
        CreateCalendarForms();
        CreateClimateForms();
        CreateProjectForms();
        LoadSoilTextures();
        // The shared answer flag starts cleared, so that nothing left by an earlier test can pass
        // for an answer.
        DialogAccepted = false;
        // The soil in use is a file of the user's, as the editor of an existing soil has it.
        SoilDescription = "Trial field";
        // These values are set before the profile is saved, so the file holds them too. Loading it
        // again makes the state in memory the one the file gives, as after opening an existing
        // soil.
        SoilProfile.CurveNumber = 72;
        SoilProfile.REW = 9;
        SoilFile = "Trial.SOL";
        SoilFileFull = DataPath + SoilFile;
        SaveSoilProfile(SoilFileFull);
        LoadSoilProfile(SoilFileFull);
        // The crop takes days 100 to 219, which is 120 days. The simulation runs from 70 to 280,
        // so it has 30 days before the crop and 61 after it.
        Crop.FirstCropDay = 100;
        Crop.LastCropDay = 219;
        Simulation.FirstSimDay = 70;
        Simulation.LastSimDay = 280;
        // Rainfed, no groundwater, no off-season conditions and no field data, as the loader gives them.
        SetIrrigationToNone();
        ProgramSettings.WettedSurfaceSeason = 100;
        SetOffSeasonToNone();
        ProgramSettings.GroundwaterConstant = true;
        GroundWaterFile = GroundWaterFileFull = NoFileName;
        ObservationsFile = ObservationsFileFull = NoFileName;
        ObservationsDescription = "No field observations";
        // The wording of the failure differs between editors, so messages are let through here and
        // searched by the test afterwards.
        user.AllowMessages();
    }
};

// Blocks the writing of the new file, lets the editor try, and then compares the whole shared
// state with a snapshot taken before the editor was opened.
TEST_P(FailedSaveAs, LeavesTheFileInUseAndTheEdits) {
    const EditorCase& c = GetParam();
    SCOPED_TRACE(std::string(c.Editor) + " editor");
    const std::string blocked = std::string("Blocked.") + c.Extension;
    // Extension is a plain character pointer; comparing it with a std::string compares the text,
    // where two pointers would compare addresses. The local folder hides the fixture's member of
    // that name, hence this->folder in the next statement.
    const std::string folder = c.Extension == std::string("OBS") ? ObsPath : DataPath;
    // Rows without preparation hold an empty function, and calling that would throw.
    if (c.Prepare) c.Prepare(this->folder);
    // A folder named "Blocked.SOL.new~" stands where the soil file would be put together, so that
    // file cannot be created. "Blocked.SOL" itself stays free; otherwise the dialog would refuse
    // the name as existing and the writing would not be reached.
    rt::CreateDirectories(folder + blocked + c.Building);
    // Taken after Prepare, whose changes belong to the starting state, and before the editor
    // opens, so that whatever the editor leaves behind shows up as a difference.
    const SharedStateSnapshot before;
    // Registered before the editor opens, because the name dialog appears in the middle of the
    // editor's own script, when Save as is pressed.
    user.OnModal("CopyMenu", [](ui::Form& f) {
        auto& copy = static_cast<TCopyMenu&>(f);
        test::TypeOver(copy.EditNewName, "Blocked");
        copy.CopyButton.Click();
    });
    c.EditSaveAsAndLeave(user);
    bool named = false;
    // One message with the file name in it is enough; other messages may come before or after it.
    for (const auto& m : user.Messages())
        named = named || m.Text.find(blocked) != std::string::npos;
    EXPECT_TRUE(named) << "the failure names the file";
    EXPECT_FALSE(rt::FileExists(folder + blocked));
    // The second snapshot is taken after the editor was cancelled, so an edit that reached the
    // shared state would be found as well, not only the name of the failed file.
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "nothing of the failed save is kept";
}

// The creations name the new file in their own dialog: one that cannot be written is not the file in use
// either, and the dialog stays open with what was chosen.
TEST_F(FailedSaveAs, ACreationThatCannotBeWrittenLeavesTheFileInUse) {
    // These dialogs have a name field of their own, so "Blocked" is typed there and no script for
    // the save-as dialog is needed.
    const struct {
        const char* Creation;
        const char* Extension;
        std::function<void(test::ScriptedUser&)> CreateAndLeave;
    } creations[] = {
        {"management", "MAN",
         [](test::ScriptedUser& user) {
             test::ShowModal(user, *CreateManagementMenu, [](TCreateManagementMenu& d) {
                 EXPECT_TRUE(d.RadioYesBunds.Click());
                 test::TypeOver(d.EditFileName, "Blocked");
                 d.CreateButton.Click();
                 Keeps(d, d.RadioYesBunds.Checked());
                 d.CancelButton.Click();
             });
         }},
        {"groundwater", "GWT",
         [](test::ScriptedUser& user) {
             test::OpenModal(
                 user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::CreateConstant); },
                 [](TGroundWaterMenu& g) {
                     // The depth is the choice that has to survive; the name is typed last, just
                     // before the save that fails.
                     g.PageControlWT.SelectTab(1);
                     test::TypeInto(g.EditDepth, "1.50");
                     test::TypeOver(g.EditFileName, "Blocked");
                     g.SaveButton.Click();
                     Keeps(g, rt::Trim(g.EditDepth.Text()) == "1.50");
                     g.CancelButton.Click();
                 });
         }},
    };
    for (const auto& c : creations) {
        SCOPED_TRACE(std::string(c.Creation) + " creation");
        const std::string blocked = std::string("Blocked.") + c.Extension;
        // Every creation is written through the editors' save step, beside its file.
        rt::CreateDirectories(SaveCopyOf(DataPath + blocked));
        // Taken anew for each creation, so the second is measured against the state just before it
        // and not against the start of the test.
        const SharedStateSnapshot before;
        c.CreateAndLeave(user);
        EXPECT_FALSE(rt::FileExists(DataPath + blocked));
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before))
            << "nothing of the failed creation is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, FailedSaveAs, testing::ValuesIn(Editors),
                         [](const testing::TestParamInfo<EditorCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so other characters are dropped: "off-season" becomes
                             // "offseason". The names must still differ afterwards, which a new
                             // row has to respect.
                             std::string name;
                             // The cast in the loop matters because std::isalnum is undefined for
                             // negative values, which a plain char can have.
                             for (const char* p = info.param.Editor; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

} // namespace
