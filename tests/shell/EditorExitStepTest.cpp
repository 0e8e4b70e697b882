// Every editor is left by one exit step: "Save changes?" comes first, whatever its tables hold; No leaves
// with the file's bytes and the state as they were; Yes goes to the save step, whose refusal (a table
// check of the editor's, a hand edit on disk kept) leaves the editor open; Cancel stays. The save step asks
// before it writes over a file changed on disk, on every writing exit, and asks again after a No.
#include "calendar/windows/Calendar.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/IrrigationWorkFile.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/SaveAsDialog.h"
#include "environment/SaveEdited.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "management/IrrigationFile.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/OffSeason.h"
#include "results/ObservationFile.h"
#include "results/windows/ObsInput.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "soil/windows/SoilUnit.h"
#include "support/ConfirmAnswer.h"
#include "support/DataFiles.h"
#include "support/DrawEveryControl.h"
#include "support/EnvironmentFiles.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/GridInput.h"
#include "support/LoaderReference.h"
#include "support/MeadowCrop.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace editor_exit_step {

// A field or button of the editor a row opens, taken from the form the scripted user is handed.
template <class T> struct MemberOf;
template <class C, class V> struct MemberOf<V C::*> { using Class = C; };
template <auto Member> ui::Edit& EditOf(ui::Form& f) {
    return static_cast<typename MemberOf<decltype(Member)>::Class&>(f).*Member;
}
template <auto Member> ui::Button& ButtonOf(ui::Form& f) {
    return static_cast<typename MemberOf<decltype(Member)>::Class&>(f).*Member;
}

// A check an exit of the editor can meet: a table the save refuses (made so by Break, the refusal's
// words Said), or, without Break, a hand edit written on disk while the editor is open.
struct ExitCheck {
    const char* Name;
    std::function<void(ui::Form&)> Break;
    const char* Said = "";
};

struct EditorRow {
    const char* File;
    ui::Button TMainMenu::*Kind;
    const char* Editor;
    ui::Edit& (*Description)(ui::Form&);
    ui::Button& (*MainMenu)(ui::Form&); // the exit button that asks to save the edits
    ui::Button& (*SaveAs)(ui::Form&);   // none for the series
    ui::Button& (*Cancel)(ui::Form&);
    std::vector<ExitCheck> Checks = {}; // the table checks; the hand edit is every editor's
    const char* Folder = "DATA/";
    // A series: its editor is opened from the climate window's page.
    ui::TabSheet TDisplayClimMenu::*Page = nullptr;
    ui::Button TDisplayClimMenu::*Display = nullptr;
    const char* Crop = nullptr; // chosen first, where a check needs a crop of its kind
    // Opened on default temperatures that give its crop no degree-days, which the editor moves (the crop
    // editors): the settings file they reach is written with the crop or not at all.
    bool MovesDefaults = false;
};

// Default temperatures at which no crop grows, and where the exits would write others.
const char* const TemperatureSettings = "SIMUL/Temperature.PAR";
const char* const NoGrowingDegrees =
    "-----value----------XXXXXXXXXXXXXXX PARAMETER XXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
    "   0.0              Default minimum temperature\n"
    "   5.0              Default maximum temperature\n"
    "   3                Default method for the calculation of growing degree days\n";

enum class Exit { CloseBox, MainMenu, Cancel, SaveAs };

const char* ExitName(Exit exit) {
    switch (exit) {
    case Exit::CloseBox:
        return "close box";
    case Exit::MainMenu:
        return "Main Menu";
    case Exit::Cancel:
        return "Cancel";
    default:
        return "Save as";
    }
}

// The file with its first line (its description) replaced, its line ends kept.
std::string Described(const std::string& file, const std::string& description) {
    const std::size_t end = file.find_first_of("\r\n");
    return description + (end == std::string::npos ? std::string() : file.substr(end));
}

class EditorExitStep : public testing::Test {
public:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;

    void SetUp() override {
        folder.CopyResource("DATA");
        folder.Write("DATA/Pond.SW0", PondStart);
        folder.Write("DATA/May.CAL", MayCalendar);
        folder.Write("DATA/Before.OFF", PreIrrigation);
        folder.Write(
            "OBS/Plot.OBS",
            test::FieldDataFile("Field data of the season", 1.0, 1, 4, 1992,
                                "    30      22.0     2.0         0.800    0.100          300.0     10.0\n"));
        CreateMainForms();
        CreateCropPerennialForms();
        m = MainMenu;
        LoadInitialSettings();
        ManagementDescription = "No bunds";
        SaveFieldManagement(DataPath + "Field.MAN");
        ReadCropFile(DataPath + "Generic.CRO");
        test::WriteAsMeadow("Meadow.CRO", "meadow");
        LoadInitialSettings();
        user.Show(*m);
    }
    void TearDown() override {
        ConfirmForm->LabelQuestion.SetCaption("");
        ConfirmForm->LabelFileType.SetCaption("");
    }

    static bool SimulationKind(const ui::Button& kind) {
        return &kind == &MainMenu->InitialButton || &kind == &MainMenu->OffSeasonButton ||
               &kind == &MainMenu->ObservationsButton;
    }
    void Choose(ui::Button& kind, const std::string& name) {
        test::PickInSelectMenu(user, name);
        ASSERT_TRUE(kind.Click());
        if (&kind == &m->CallendarButton) ASSERT_TRUE(m->RadioCalFile.Click());
        ASSERT_TRUE((SimulationKind(kind) ? m->SelectButtonBis : m->SelectButton).Click());
    }
    // The files a row's editor opens on, chosen as a person chooses them.
    void Prepare(const EditorRow& row) {
        Choose(m->ClimateButton, "Wageningen.CLI");
        if (row.Crop) Choose(m->CropButton, row.Crop);
        if (row.Kind == &TMainMenu::OffSeasonButton) SeasonWithDaysBefore();
        if (!row.Display) Choose(m->*row.Kind, row.File);
    }
    // A simulation that starts before the crop: the off-season editor shows the days before the season.
    void SeasonWithDaysBefore() {
        Simulation.FirstSimDay = Crop.FirstCropDay - 30;
        Simulation.PeriodFollowsCrop = false;
        m->RefreshMainMenu();
    }
    // The editor of the kind, with its file or without one, by the side panel.
    void OpenKind(ui::Button TMainMenu::*Kind, const char* Editor,
                  const std::function<void(ui::Form&)>& work) {
        user.OnModal(Editor, work);
        ui::Button& kind = m->*Kind;
        ASSERT_TRUE(kind.Click());
        if (&kind == &m->CallendarButton && !m->RadioCalFile.Checked()) ASSERT_TRUE(m->RadioCalFile.Click());
        ASSERT_TRUE((SimulationKind(kind) ? m->CharacteristicsButtonBis : m->CharacteristicsButton).Click());
    }
    // The editor of the file in use, by the side panel; a series by its climate window's page.
    void Open(const EditorRow& row, const std::function<void(ui::Form&)>& work) {
        if (row.Display) {
            user.OnModal("DisplayClimMenu", [&](ui::Form& f) {
                auto& w = static_cast<TDisplayClimMenu&>(f);
                user.OnModal(row.Editor, work);
                ASSERT_TRUE(w.PageControlClim.SelectTab((w.*row.Page).PageIndex()));
                ASSERT_TRUE((w.*row.Display).Click());
                ASSERT_TRUE(w.CancelButton.Click());
            });
        } else {
            user.OnModal(row.Editor, work);
        }
        ui::Button& kind = m->*row.Kind;
        ASSERT_TRUE(kind.Click());
        ASSERT_TRUE((SimulationKind(kind) ? m->CharacteristicsButtonBis : m->CharacteristicsButton).Click());
    }
};

const test::ConfirmQuestion SaveChanges{"Save changes", ""};

test::ConfirmQuestion WriteOver(const char* file) {
    return {std::string(file) + " was changed on disk", "Write your changes over it ?"};
}

// Presses the exit under test that asks "Save changes?" (the close box or Main Menu); true when the
// editor is left.
bool PressAsking(ui::Form& f, const EditorRow& row, Exit exit) {
    if (exit == Exit::CloseBox) return f.CloseByUser();
    return row.MainMenu(f).Click() && !f.Showing();
}

// Save as under the name of the file being edited, which the dialog offers to save into (Yes); the
// question about the hand edit answered `overHandEdit`.
void SaveAsIntoTheSameFile(test::ScriptedUser& user, const EditorRow& row, ui::Form& f,
                           ui::Button TConfirmForm::*overHandEdit) {
    test::AnswerConfirm(
        user, &TConfirmForm::BitBtnYes,
        {std::string("\"") + row.File + "\" is the file being edited: its changes can be saved into it", ""});
    test::AnswerConfirm(user, overHandEdit, WriteOver(row.File));
    user.OnModal("CopyMenu", [&](ui::Form& c) {
        auto& copy = static_cast<TCopyMenu&>(c);
        // Offered as the editor shows them: its file, and the description typed in it.
        EXPECT_EQ(copy.EditOldName.Text(), row.File);
        EXPECT_EQ(rt::Trim(copy.EditDescription.Text()), "Edited in the editor");
        test::TypeOver(copy.EditNewName, rt::ChangeFileExt(row.File, ""));
        ASSERT_TRUE(copy.CopyButton.Click());
    });
    row.SaveAs(f).Click();
}

// The annual crop editor moved to 1 November 1999 with CCx typed 70: the crop would mature past the climate's
// last day, which its save refuses.
const ExitCheck CropPastTheClimate{"a first day whose crop matures past the climate",
                                   [](ui::Form& f) {
                                       auto& e = static_cast<TCropNewMenu&>(f);
                                       test::ShowSheetsOf(e.ComboMonth);
                                       if (e.EditYear.Visible) {
                                           test::TypeOver(e.EditYear, "1999");
                                           ASSERT_TRUE(e.EditYear.Leave());
                                       }
                                       ASSERT_TRUE(e.ComboMonth.Pick(10));
                                       ASSERT_TRUE(e.ComboDay.Pick(0));
                                       ASSERT_TRUE(test::TypeInto(e.EditCCx, "70"));
                                   },
                                   "31 December 1999"};

std::vector<EditorRow> Rows() {
    return {
        {"Shallow.GWT",
         &TMainMenu::PhreatButton,
         "GroundWaterMenu",
         &EditOf<&TGroundWaterMenu::EditDescription>,
         &ButtonOf<&TGroundWaterMenu::SaveButton>,
         &ButtonOf<&TGroundWaterMenu::SaveAsButton>,
         &ButtonOf<&TGroundWaterMenu::CancelButton>,
         {{"a varying table without observations",
           [](ui::Form& f) {
               auto& g = static_cast<TGroundWaterMenu&>(f);
               ASSERT_TRUE(g.PageControlWT.SelectTab(g.TabSheetTable.PageIndex()));
               if (!g.RadioVariable.Checked()) ASSERT_TRUE(g.RadioVariable.Click());
               ASSERT_TRUE(g.ClearButton.Click());
           },
           "but no observations are specified"}}},
        {"Plot.OBS",
         &TMainMenu::ObservationsButton,
         "ObsInputForm",
         &EditOf<&TObsInputForm::ObsDescriptionEdit>,
         &ButtonOf<&TObsInputForm::MainMenuButton>,
         &ButtonOf<&TObsInputForm::SaveAsButton>,
         &ButtonOf<&TObsInputForm::CancelButton>,
         {{"measurements cleared",
           [](ui::Form& f) {
               auto& o = static_cast<TObsInputForm&>(f);
               ASSERT_TRUE(o.PageObs.SelectTab(o.TabObs.PageIndex()));
               ASSERT_TRUE(o.UndoButton.Click());
           },
           "no observations (mean CC, B or SWC) are specified"}},
         "OBS/"},
        {"Sprinkler.IRR",
         &TMainMenu::IrrigationButton,
         "IrrigationMenu",
         &EditOf<&TIrrigationMenu::IrriDescriptionEdit>,
         &ButtonOf<&TIrrigationMenu::SaveButton>,
         &ButtonOf<&TIrrigationMenu::SaveDiskButton>,
         &ButtonOf<&TIrrigationMenu::CancelButton>,
         {{"event 2's ECw emptied",
           [](ui::Form& f) {
               auto& i = static_cast<TIrrigationMenu&>(f);
               test::ShowSheetsOf(i.EventGrid);
               test::TypeCell(i.EventGrid, 4, 2, "");
           },
           "the ECw is empty"}}},
        {"Field.MAN",
         &TMainMenu::FieldButton,
         "ManagementMenu",
         &EditOf<&TManagementMenu::ManDescriptionEdit>,
         &ButtonOf<&TManagementMenu::MainMenuButton>,
         &ButtonOf<&TManagementMenu::SaveAsButton>,
         &ButtonOf<&TManagementMenu::CancelButton>,
         {{"a cutting rule's day without its biomass",
           [](ui::Form& f) {
               auto& g = static_cast<TManagementMenu&>(f);
               ASSERT_TRUE(g.ManagementPages.SelectTab(g.CutsSheet.PageIndex()));
               ASSERT_TRUE(g.RadioCuttingsON.Click());
               ASSERT_TRUE(g.RadioGenereateCuttings.Click());
               ASSERT_TRUE(g.PageControlCuts.SelectTab(g.TabSheetGenerateCuts.PageIndex()));
               test::TypeCell(g.ParamGrid, 1, 1, "10");
               test::TypeCell(g.ParamGrid, 2, 1, "2.0");
               test::TypeCell(g.ParamGrid, 1, 2, "112");
           },
           "112"}},
         "DATA/",
         nullptr,
         nullptr,
         "Meadow.CRO"},
        {"Wageningen.PLU",
         &TMainMenu::ClimateButton,
         "ClimateMenu",
         &EditOf<&TClimateMenu::DescriptionEdit>,
         &ButtonOf<&TClimateMenu::SaveButton>,
         nullptr,
         &ButtonOf<&TClimateMenu::CancelButton>,
         {{"a record emptied",
           [](ui::Form& f) {
               auto& c = static_cast<TClimateMenu&>(f);
               test::TypeCell(c.ClimateGrid, 4, 3, ""); // the value column
           },
           "Missing DATA"}},
         "DATA/",
         &TDisplayClimMenu::TabRain,
         &TDisplayClimMenu::DisplayRainButton},
        {"Wageningen.ETo",
         &TMainMenu::ClimateButton,
         "ClimateMenu",
         &EditOf<&TClimateMenu::DescriptionEdit>,
         &ButtonOf<&TClimateMenu::SaveButton>,
         nullptr,
         &ButtonOf<&TClimateMenu::CancelButton>,
         {{"a record emptied",
           [](ui::Form& f) {
               auto& c = static_cast<TClimateMenu&>(f);
               test::TypeCell(c.ClimateGrid, 4, 3, ""); // the value column
           },
           "Missing DATA"}},
         "DATA/",
         &TDisplayClimMenu::TabETo,
         &TDisplayClimMenu::DisplayEToButton},
        {"DeepLoam.SOL", &TMainMenu::SoilButton, "SoilNewMenu", &EditOf<&TSoilNewMenu::ProfDescriptionEdit>,
         &ButtonOf<&TSoilNewMenu::SaveButton>, &ButtonOf<&TSoilNewMenu::SaveAsButton>,
         &ButtonOf<&TSoilNewMenu::CancelButton>},
        {"Pond.SW0", &TMainMenu::InitialButton, "IniCondMenu", &EditOf<&TIniCondMenu::EditDescription>,
         &ButtonOf<&TIniCondMenu::MainMenuButton>, &ButtonOf<&TIniCondMenu::SaveButton>,
         &ButtonOf<&TIniCondMenu::CancelButton>},
        {"Wageningen.CLI", &TMainMenu::ClimateButton, "DisplayClimMenu",
         &EditOf<&TDisplayClimMenu::DescriptionEdit>, &ButtonOf<&TDisplayClimMenu::MainMenuButton>,
         &ButtonOf<&TDisplayClimMenu::SaveAsButton>, &ButtonOf<&TDisplayClimMenu::CancelButton>},
        {"Before.OFF", &TMainMenu::OffSeasonButton, "OffSeasonForm",
         &EditOf<&TOffSeasonForm::DescriptionEdit>, &ButtonOf<&TOffSeasonForm::MainButton>,
         &ButtonOf<&TOffSeasonForm::SaveButton>, &ButtonOf<&TOffSeasonForm::CancelButton>},
        {"May.CAL", &TMainMenu::CallendarButton, "CalendarForm",
         &EditOf<&TCalendarForm::CalendarDescriptionEdit>, &ButtonOf<&TCalendarForm::MainButton>,
         &ButtonOf<&TCalendarForm::BitBtnSaveAs>, &ButtonOf<&TCalendarForm::BitBtnCancel>},
        {"Wageningen.Tnx",
         &TMainMenu::ClimateButton,
         "ClimateTmpMenu",
         &EditOf<&TClimateTmpMenu::DescriptionEdit>,
         &ButtonOf<&TClimateTmpMenu::SaveButton>,
         nullptr,
         &ButtonOf<&TClimateTmpMenu::CancelButton>,
         {{"a minimum temperature emptied",
           [](ui::Form& f) {
               auto& t = static_cast<TClimateTmpMenu&>(f);
               test::TypeCell(t.ClimateGrid, 4, 3, ""); // the minimum's column
           },
           "Missing DATA"}},
         "DATA/",
         &TDisplayClimMenu::TabTemp,
         &TDisplayClimMenu::DisplayTempButton},
        {"Generic.CRO",
         &TMainMenu::CropButton,
         "CropNewMenu",
         &EditOf<&TCropNewMenu::CropDescriptionEdit>,
         &ButtonOf<&TCropNewMenu::SaveButton>,
         &ButtonOf<&TCropNewMenu::SaveAsButton>,
         &ButtonOf<&TCropNewMenu::CancelButton>,
         {CropPastTheClimate},
         "DATA/",
         nullptr,
         nullptr,
         nullptr,
         true},
        // A meadow's season ends within its year: a late first day is refused as typed, not by the save.
        {"Meadow.CRO",
         &TMainMenu::CropButton,
         "CropPlusMenu",
         &EditOf<&TCropNewMenu::CropDescriptionEdit>,
         &ButtonOf<&TCropNewMenu::SaveButton>,
         &ButtonOf<&TCropNewMenu::SaveAsButton>,
         &ButtonOf<&TCropNewMenu::CancelButton>,
         {},
         "DATA/",
         nullptr,
         nullptr,
         nullptr,
         true},
    };
}

} // namespace editor_exit_step

using namespace editor_exit_step;

// Every editor x every check its exits can meet x every exit. A table the save refuses: each exit that
// asks asks first (Cancel stays), Yes shows the table's refusal with the editor open and nothing written,
// No leaves; Cancel and Save as leave or refuse with the file's bytes and the state as before the editor.
// A hand edit on disk while the editor is open: every writing exit asks before writing over it (Save as
// into the same file too), asks again after a No, and No keeps the hand edit and takes it into the state.
// The default temperatures a crop editor moved reach their settings file only with the crop, after every
// answer: a refused save, a No, Cancel or the close box leave that file's bytes too.
TEST_F(EditorExitStep, EveryEditorByEveryCheckAndEveryExit) {
    const SharedStateSnapshot start;
    const std::string shippedTemperatures = folder.Read(TemperatureSettings);
    for (const EditorRow& row : Rows()) {
        std::vector<ExitCheck> checks = row.Checks;
        checks.push_back({"a hand edit on disk", nullptr});
        for (const ExitCheck& check : checks)
            for (Exit exit : {Exit::CloseBox, Exit::MainMenu, Exit::Cancel, Exit::SaveAs}) {
                if (exit == Exit::SaveAs && !row.SaveAs) continue;
                SCOPED_TRACE(std::string(row.File) + ", " + check.Name + ", " + ExitName(exit));
                // A case that failed leaves none of its answers to the next.
                user.DropScripts("ConfirmForm");
                user.DropScripts("CopyMenu");
                start.Restore();
                const std::string path = row.Folder + std::string(row.File);
                const std::string shipped = folder.Read(path);
                if (row.MovesDefaults) {
                    folder.Write(TemperatureSettings, NoGrowingDegrees);
                    ReadTemperaturePAR();
                }
                const std::string temperatures = folder.Read(TemperatureSettings);
                const auto temperaturesKept = [&] {
                    EXPECT_EQ(folder.Read(TemperatureSettings), temperatures) << "the default temperatures";
                };
                Prepare(row);
                const SharedStateSnapshot chosen;
                const std::string handEdit = Described(shipped, "Edited by hand while open");
                std::string expected = shipped; // the bytes the file holds once the editor is left
                // No exit, refused or not, writes a user's file but through the save step.
                const UserFileWritesOutsideSave writes;
                Open(row, [&](ui::Form& f) {
                    if (check.Break) {
                        check.Break(f);
                        // Cancel stays, whatever the table holds: the question comes first, the
                        // same on the close box as on Main Menu.
                        bool cancelOffered = false;
                        test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel, SaveChanges, &cancelOffered);
                        EXPECT_FALSE(f.CloseByUser());
                        EXPECT_TRUE(cancelOffered);
                        ASSERT_TRUE(f.Showing());
                        EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked before any check";
                        switch (exit) {
                        case Exit::CloseBox:
                        case Exit::MainMenu:
                            // Yes: the save refuses the table, the editor open and nothing written.
                            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, SaveChanges);
                            user.ExpectMessage(testing::HasSubstr(check.Said));
                            EXPECT_FALSE(PressAsking(f, row, exit));
                            ASSERT_TRUE(f.Showing());
                            EXPECT_EQ(folder.Read(path), shipped);
                            temperaturesKept();
                            // No leaves.
                            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo, SaveChanges);
                            EXPECT_TRUE(PressAsking(f, row, exit));
                            break;
                        case Exit::Cancel:
                            EXPECT_TRUE(row.Cancel(f).Click());
                            break;
                        case Exit::SaveAs:
                            // The name first, as on every editor; then the save refuses the table with
                            // the editor open.
                            user.OnModal("CopyMenu", [&](ui::Form& c) {
                                auto& copy = static_cast<TCopyMenu&>(c);
                                test::TypeOver(copy.EditNewName, "Other");
                                ASSERT_TRUE(copy.CopyButton.Click());
                            });
                            user.ExpectMessage(testing::HasSubstr(check.Said));
                            row.SaveAs(f).Click();
                            EXPECT_EQ(user.DropScripts("CopyMenu"), 0u)
                                << "the name is asked before the check";
                            ASSERT_TRUE(f.Showing());
                            EXPECT_FALSE(folder.Exists(std::string(row.Folder) + "Other" +
                                                       rt::ExtractFileExt(row.File)));
                            temperaturesKept();
                            EXPECT_TRUE(row.Cancel(f).Click());
                            break;
                        }
                    } else {
                        test::ShowSheetsOf(row.Description(f));
                        ASSERT_TRUE(test::TypeInto(row.Description(f), "Edited in the editor"));
                        folder.Write(path, handEdit);
                        expected = handEdit;
                        // Every writing exit asks before writing over it; No keeps it on disk and takes it
                        // into the state, the edits kept in the editor.
                        const auto declined = [&](const std::function<void()>& press) {
                            press();
                            ASSERT_TRUE(f.Showing());
                            EXPECT_EQ(rt::Trim(row.Description(f).Text()), "Edited in the editor");
                            EXPECT_EQ(folder.Read(path), handEdit);
                            temperaturesKept();
                            EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
                        };
                        switch (exit) {
                        case Exit::CloseBox:
                        case Exit::MainMenu:
                        case Exit::Cancel: {
                            const Exit asking = exit == Exit::Cancel ? Exit::MainMenu : exit;
                            // Asked, and asked again after a No.
                            for (int time = 0; time < 2; ++time) {
                                SCOPED_TRACE(time == 0 ? "first save" : "the save after a No");
                                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, SaveChanges);
                                test::AnswerConfirm(user, &TConfirmForm::BitBtnNo, WriteOver(row.File));
                                declined([&] { EXPECT_FALSE(PressAsking(f, row, asking)); });
                                EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked";
                            }
                            if (exit == Exit::Cancel) {
                                EXPECT_TRUE(row.Cancel(f).Click());
                            } else {
                                test::AnswerConfirm(user, &TConfirmForm::BitBtnNo, SaveChanges);
                                EXPECT_TRUE(PressAsking(f, row, exit));
                            }
                            break;
                        }
                        case Exit::SaveAs:
                            // Into the file being edited: asked, and asked again after a No; Yes writes.
                            declined([&] { SaveAsIntoTheSameFile(user, row, f, &TConfirmForm::BitBtnNo); });
                            EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked";
                            SaveAsIntoTheSameFile(user, row, f, &TConfirmForm::BitBtnYes);
                            EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked again";
                            expected.clear();
                            break;
                        }
                    }
                    EXPECT_FALSE(f.Showing()) << "the editor is left";
                    if (f.Showing()) f.ModalResult = ui::mrCancel;
                });
                EXPECT_THAT(writes.Files(), testing::IsEmpty()) << "written outside the save step";
                // Left by any exit, Cancel too, the editor's answers about the hand edit end with it: the
                // hand edit is the file in use now, which a later editor writes over unasked.
                if (!check.Break)
                    EXPECT_FALSE(HandEditToWriteOver(folder.Path(path)))
                        << "a kept hand edit outlives the editor";
                if (expected.empty()) {
                    EXPECT_EQ(folder.Read(path).rfind("Edited in the editor", 0), 0u)
                        << "Yes writes the edits";
                } else {
                    EXPECT_EQ(folder.Read(path), expected) << "the file's bytes";
                }
                // Main Menu takes the default temperatures the editor fitted to the file's crop, whatever
                // the answer (a crop editor); no other exit without a save.
                const bool defaultsTaken = row.MovesDefaults && (exit == Exit::MainMenu || expected.empty());
                if (!defaultsTaken) temperaturesKept();
                if (row.MovesDefaults && expected.empty())
                    EXPECT_NE(folder.Read(TemperatureSettings), temperatures)
                        << "a save takes the default temperatures the editor timed the crop with";
                if (check.Break && !defaultsTaken)
                    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), chosen)) << "the state";
                EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
                folder.Write(path, shipped);
                folder.Write(TemperatureSettings, shippedTemperatures);
            }
    }
}

// Every editor with a file x sequences of changes that end where they began (a value typed and typed back, or
// typed over with itself, an item picked and picked back, a mode switched and switched back, a cell typed and
// typed back): what the save would write is the file's bytes, so its exit asks nothing and leaves them.
TEST_F(EditorExitStep, ChangesThatEndWhereTheyBeganAskNothingAndLeaveTheFilesBytes) {
    // Not drawn: the name of a file, which is no value of it.
    const std::set<std::string> notDrawn = {"FileNameEdit", "EditFileName", "EditCreateName"};
    user.AllowMessages(); // a value typed beyond its field's limits is refused in words, and typed back
    const SharedStateSnapshot start;
    for (const EditorRow& row : Rows())
        for (unsigned seed : test::RoundTripSeeds(12)) {
            SCOPED_TRACE(test::RoundTripCase(row.File, seed));
            test::Dice dice(seed);
            user.DropScripts("ConfirmForm");
            start.Restore();
            const std::string path = row.Folder + std::string(row.File);
            const std::string shipped = folder.Read(path);
            Prepare(row);
            std::string made;
            bool undone = false;
            Open(row, [&](ui::Form& f) {
                made = test::DrawChangeSequence(f, dice, notDrawn, {}, &undone, true);
                // Asked, the question is cancelled and the editor left by Cancel: a failure, not a save.
                test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel);
                if (undone) EXPECT_TRUE(PressAsking(f, row, Exit::MainMenu)) << made;
                EXPECT_EQ(user.DropScripts("ConfirmForm"), 1u) << "asked after " << made;
                if (f.Showing()) row.Cancel(f).Click();
            });
            if (undone) EXPECT_EQ(folder.Read(path), shipped) << "written after " << made;
        }
}

// A field management whose runoff line holds what the editor does not show (bunds with runoff written as
// not affected, or a change of the curve number beside bunds or prevented runoff): opened and left, or
// left after its practice picked again, nothing is asked and the line stays as written.
TEST_F(EditorExitStep, AManagementsRunoffLineIsKeptAsWritten) {
    const struct {
        const char* What;
        double Bunds;
        bool RunoffNotAffected;
        int CNChange;
    } cases[] = {
        {"bunds, runoff not affected", 0.25, true, 0},
        {"bunds and a change of the curve number", 0.25, false, 15},
        {"runoff prevented and a change of the curve number", 0.0, false, -20},
    };
    const EditorRow row = [] {
        for (const EditorRow& r : Rows())
            if (std::string(r.File) == "Field.MAN") return r;
        return EditorRow{};
    }();
    const SharedStateSnapshot start;
    for (const auto& c : cases)
        for (const bool pickedAgain : {false, true}) {
            SCOPED_TRACE(std::string(c.What) + (pickedAgain ? ", its practice picked again" : ""));
            user.DropScripts("ConfirmForm");
            start.Restore();
            FieldManagement.BundHeight = c.Bunds;
            FieldManagement.RunoffNotAffected = c.RunoffNotAffected;
            FieldManagement.CNChange = c.CNChange;
            SaveFieldManagement(DataPath + "Field.MAN");
            const std::string written = folder.Read("DATA/Field.MAN");
            Prepare(row);
            Open(row, [&](ui::Form& f) {
                auto& g = static_cast<TManagementMenu&>(f);
                if (pickedAgain) {
                    ui::RadioButton& practice = c.Bunds > 0 ? g.RadioBunds : g.RadioROno;
                    test::ShowSheetsOf(g.RadioROsoil);
                    ASSERT_TRUE(g.RadioROsoil.Click());
                    ASSERT_TRUE(practice.Click());
                }
                test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel);
                EXPECT_TRUE(PressAsking(f, row, Exit::MainMenu));
                EXPECT_EQ(user.DropScripts("ConfirmForm"), 1u) << "asked";
                if (f.Showing()) row.Cancel(f).Click();
            });
            EXPECT_EQ(folder.Read("DATA/Field.MAN"), written);
        }
}

// Save as offers what the editor shows: the name of its file and the description in its field, typed or
// left as the file gives it, and writes that description rather than one the editor would give (a
// calendar's onset criterion).
TEST_F(EditorExitStep, SaveAsOffersWhatTheEditorShows) {
    const SharedStateSnapshot start;
    for (const EditorRow& row : Rows()) {
        if (!row.SaveAs) continue;
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(row.File) + (typed ? ", a description typed" : ", the file's own"));
            user.DropScripts("ConfirmForm");
            user.DropScripts("CopyMenu");
            start.Restore();
            Prepare(row);
            const std::string copy = std::string(typed ? "Typed" : "Kept") + row.File;
            std::string shown;
            Open(row, [&](ui::Form& f) {
                test::ShowSheetsOf(row.Description(f));
                if (typed) ASSERT_TRUE(test::TypeInto(row.Description(f), "Typed in the editor"));
                shown = rt::Trim(row.Description(f).Text());
                user.OnModal("CopyMenu", [&](ui::Form& c) {
                    auto& dialog = static_cast<TCopyMenu&>(c);
                    EXPECT_EQ(dialog.EditOldName.Text(), row.File);
                    EXPECT_EQ(rt::Trim(dialog.EditDescription.Text()), shown);
                    test::TypeOver(dialog.EditNewName, rt::ChangeFileExt(copy, ""));
                    ASSERT_TRUE(dialog.CopyButton.Click());
                });
                row.SaveAs(f).Click();
                EXPECT_FALSE(f.Showing()) << "saved as";
                if (f.Showing()) f.ModalResult = ui::mrCancel;
            });
            ASSERT_FALSE(shown.empty());
            const std::string written = folder.Read(row.Folder + copy);
            EXPECT_EQ(rt::Trim(written.substr(0, written.find_first_of("\r\n"))), shown);
        }
    }
}

namespace editor_exit_step {

// An editor opened without a file of its kind ("(None)"): a change the environment takes (Taken tells it is
// in force; none where nothing is kept without a file, as field data), and the changes its check refuses.
struct NoFileRow {
    const char* Name;
    ui::Button TMainMenu::*Kind;
    const char* Editor;
    const char* Extension;              // of the file its Save on disk writes
    ui::Button& (*MainMenu)(ui::Form&); // none where the editor shows no exit button without a file
    ui::Button& (*SaveAs)(ui::Form&);
    ui::Button& (*Cancel)(ui::Form&);
    std::function<void(ui::Form&)> Change;
    std::function<bool()> Taken;
    std::vector<ExitCheck> Checks = {};
    const char* Crop = nullptr;
    // What the editor was left holding before, by its exit button: tables kept without a file.
    std::function<void(ui::Form&)> Held = nullptr;
};

// The irrigation held without a file as a schedule of one event (day 10, 30 mm) or as generation rules
// (the first rule the editor proposes), which the work file keeps.
void HoldSchedule(ui::Form& f) {
    auto& i = static_cast<TIrrigationMenu&>(f);
    ASSERT_TRUE(i.RadioManual.Click());
    test::ShowSheetsOf(i.EventGrid);
    test::TypeCell(i.EventGrid, 2, 1, "10");
    test::TypeCell(i.EventGrid, 3, 1, "30");
}
void HoldRules(ui::Form& f) {
    ASSERT_TRUE(static_cast<TIrrigationMenu&>(f).RadioGenerate.Click());
}
int FirstRuleTime() {
    const auto rules = LoadIrrigationRules(IrrigationFileInUse(), 0.0);
    return rules.empty() ? -1 : rules.front().TimeValue;
}

const test::ConfirmQuestion KeepChanges{"Keep changes", "for the simulation ?"};
const test::ConfirmQuestion SaveOnDisk{"Save observations in File", "--> (save on disk) ?"};

std::vector<NoFileRow> NoFileRows() {
    return {
        {"field management",
         &TMainMenu::FieldButton,
         "ManagementMenu",
         ".MAN",
         &ButtonOf<&TManagementMenu::MainMenuButton>,
         &ButtonOf<&TManagementMenu::SaveAsButton>,
         &ButtonOf<&TManagementMenu::CancelButton>,
         [](ui::Form& f) {
             ASSERT_TRUE(test::TypeInto(static_cast<TManagementMenu&>(f).EditProcentMulch, "70"));
         },
         [] { return FieldManagement.MulchCoverSeason == 70; },
         {Rows()[3].Checks[0]},
         "Meadow.CRO"},
        {"off-season", &TMainMenu::OffSeasonButton, "OffSeasonForm", ".OFF",
         &ButtonOf<&TOffSeasonForm::MainButton>, &ButtonOf<&TOffSeasonForm::SaveButton>,
         &ButtonOf<&TOffSeasonForm::CancelButton>,
         [](ui::Form& f) {
             auto& o = static_cast<TOffSeasonForm&>(f);
             test::ShowSheetsOf(o.BeforeBox);
             ASSERT_TRUE(o.BeforeBox.Pick(3));
         },
         [] { return FieldManagement.MulchCoverBefore == 30; }},
        {"initial conditions", &TMainMenu::InitialButton, "IniCondMenu", ".SW0",
         &ButtonOf<&TIniCondMenu::MainMenuButton>, &ButtonOf<&TIniCondMenu::SaveButton>,
         &ButtonOf<&TIniCondMenu::CancelButton>,
         [](ui::Form& f) {
             auto& i = static_cast<TIniCondMenu&>(f);
             ASSERT_TRUE(i.IniPageControl.SelectTab(i.TabSoilWater.PageIndex()));
             ASSERT_TRUE(i.SatButton.Click());
         },
         [] { return SWCIniDescription == "Soil water profile at Saturation"; }},
        {"groundwater",
         &TMainMenu::PhreatButton,
         "GroundWaterMenu",
         ".GWT",
         &ButtonOf<&TGroundWaterMenu::SaveButton>,
         &ButtonOf<&TGroundWaterMenu::SaveAsButton>,
         &ButtonOf<&TGroundWaterMenu::CancelButton>,
         [](ui::Form& f) {
             auto& g = static_cast<TGroundWaterMenu&>(f);
             ASSERT_TRUE(g.PageControlWT.SelectTab(g.TabSheetTable.PageIndex()));
             ASSERT_TRUE(g.RadioAquifer.Click());
             if (!g.RadioConst.Checked()) ASSERT_TRUE(g.RadioConst.Click());
             test::TypeOver(g.EditDepth, "0.8");
             ASSERT_TRUE(g.EditDepth.Leave());
         },
         [] { return GroundWaterDepth == 80; },
         {{"an observation's day without its depth",
           [](ui::Form& f) {
               auto& g = static_cast<TGroundWaterMenu&>(f);
               ASSERT_TRUE(g.PageControlWT.SelectTab(g.TabSheetTable.PageIndex()));
               ASSERT_TRUE(g.RadioAquifer.Click());
               ASSERT_TRUE(g.RadioVariable.Click());
               ASSERT_TRUE(g.ClearButton.Click());
               test::TypeCell(g.ObservationsGrid, GwtColDay, 1, "10");
           },
           "the depth of the water table is not given"}}},
        {"irrigation", &TMainMenu::IrrigationButton, "IrrigationMenu", ".IRR",
         &ButtonOf<&TIrrigationMenu::SaveButton>, &ButtonOf<&TIrrigationMenu::SaveDiskButton>,
         &ButtonOf<&TIrrigationMenu::CancelButton>,
         [](ui::Form& f) { ASSERT_TRUE(static_cast<TIrrigationMenu&>(f).RadioInet.Click()); },
         [] { return IrrigationDescription == "Determination of Net irrigation water requirement"; }},
        {"irrigation schedule held",
         &TMainMenu::IrrigationButton,
         "IrrigationMenu",
         ".IRR",
         &ButtonOf<&TIrrigationMenu::SaveButton>,
         &ButtonOf<&TIrrigationMenu::SaveDiskButton>,
         &ButtonOf<&TIrrigationMenu::CancelButton>,
         [](ui::Form& f) {
             auto& i = static_cast<TIrrigationMenu&>(f);
             test::ShowSheetsOf(i.EventGrid);
             test::TypeCell(i.EventGrid, 3, 1, "40");
         },
         [] {
             const auto events = LoadIrrigationEvents(IrrigationFileInUse(), 0.0);
             return !events.empty() && events.front().Depth == 40;
         },
         {},
         nullptr,
         HoldSchedule},
        {"irrigation rules held",
         &TMainMenu::IrrigationButton,
         "IrrigationMenu",
         ".IRR",
         &ButtonOf<&TIrrigationMenu::SaveButton>,
         &ButtonOf<&TIrrigationMenu::SaveDiskButton>,
         &ButtonOf<&TIrrigationMenu::CancelButton>,
         [](ui::Form& f) {
             auto& i = static_cast<TIrrigationMenu&>(f);
             test::ShowSheetsOf(i.ParamGrid);
             test::TypeCell(i.ParamGrid, 2, 1, "37");
         },
         [] { return FirstRuleTime() == 37; },
         {},
         nullptr,
         HoldRules},
        // Without a file the editor shows no Main Menu: its close box keeps a fixed onset as the crop's
        // first day.
        {"calendar", &TMainMenu::CallendarButton, "CalendarForm", ".CAL", nullptr,
         &ButtonOf<&TCalendarForm::BitBtnSaveAs>, &ButtonOf<&TCalendarForm::BitBtnCancel>,
         [](ui::Form& f) {
             auto& c = static_cast<TCalendarForm&>(f);
             test::ShowSheetsOf(c.ComboDay);
             ASSERT_TRUE(c.ComboDay.Pick(19));
             ASSERT_TRUE(c.ComboMonth.Pick(3));
         },
         [] { return Crop.FirstCropDay == DateToDayNumber(20, 4, 1992); }},
        {"field data", &TMainMenu::ObservationsButton, "ObsInputForm", ".OBS",
         &ButtonOf<&TObsInputForm::MainMenuButton>, &ButtonOf<&TObsInputForm::SaveAsButton>,
         &ButtonOf<&TObsInputForm::CancelButton>,
         [](ui::Form& f) {
             auto& o = static_cast<TObsInputForm&>(f);
             ASSERT_TRUE(o.PageObs.SelectTab(o.TabObs.PageIndex()));
             test::TypeCell(o.ObservationsGrid, ObsColDayNr, 1, "30");
             test::TypeCell(o.ObservationsGrid, ObsColCCMean, 1, "22.0");
         },
         nullptr},
    };
}

// The exit under test of an editor without a file; true when the editor is left.
bool PressWithoutFile(ui::Form& f, const NoFileRow& row, Exit exit) {
    if (exit == Exit::CloseBox) return f.CloseByUser();
    return row.MainMenu(f).Click() && !f.Showing();
}

} // namespace editor_exit_step

// Every editor without a file x a change it takes and each change its check refuses x every exit, by the
// same step as with a file; tables held without a file (an irrigation schedule or its rules, which a work
// file keeps) count as changed only when what the exit would keep differs from what is held, so an editor
// left as it opened leaves by its close box unasked. The exit button takes the edits unasked; the close box
// asks "Keep changes for the simulation ?" first, whatever the editor holds (Cancel stays, No leaves with the
// state as it was); Yes, and the exit button, go to the check, whose refusal keeps the editor open; Cancel
// leaves with the state as it was. Field data, which nothing holds without a file, ask on both exits whether
// to save them on disk: Yes stays for it, No leaves with nothing kept. Save on disk offers what the editor
// shows: no file, and the description the program gives its edits where it gives one; the file written holds
// it.
TEST_F(EditorExitStep, EveryEditorWithoutAFileByEveryCheckAndEveryExit) {
    const SharedStateSnapshot start;
    for (const NoFileRow& row : NoFileRows()) {
        // The environment the editor opens on: the tables a row holds kept by the editor's exit button.
        const auto prepare = [&] {
            user.DropScripts("ConfirmForm");
            start.Restore();
            Choose(m->ClimateButton, "Wageningen.CLI");
            if (row.Crop) Choose(m->CropButton, row.Crop);
            if (row.Kind == &TMainMenu::OffSeasonButton) SeasonWithDaysBefore();
            if (row.Held)
                OpenKind(row.Kind, row.Editor, [&](ui::Form& f) {
                    row.Held(f);
                    EXPECT_TRUE(PressWithoutFile(f, row, Exit::MainMenu));
                    if (f.Showing()) f.ModalResult = ui::mrCancel;
                });
        };
        const auto workFile = [] {
            return rt::FileExists(IrrigationWorkFileName()) ? rt::ReadRawFile(IrrigationWorkFileName())
                                                            : std::string();
        };
        {
            // Left as it opened, by its close box: nothing asked, nothing taken, the work file as it was.
            SCOPED_TRACE(std::string(row.Name) + ", nothing changed, close box");
            prepare();
            const SharedStateSnapshot chosen;
            const std::string work = workFile();
            OpenKind(row.Kind, row.Editor, [&](ui::Form& f) {
                EXPECT_TRUE(f.CloseByUser()) << "left unasked";
                if (f.Showing()) f.ModalResult = ui::mrCancel;
            });
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), chosen)) << "the state";
            if (row.Held) EXPECT_EQ(workFile(), work) << "the work file";
        }
        std::vector<ExitCheck> changes = row.Checks;
        changes.insert(changes.begin(), {"a change", row.Change});
        for (const ExitCheck& change : changes)
            for (Exit exit : {Exit::CloseBox, Exit::MainMenu, Exit::Cancel, Exit::SaveAs}) {
                if (exit == Exit::SaveAs && *change.Said != '\0') continue; // a refused save: with a file
                if (exit == Exit::MainMenu && !row.MainMenu) continue;
                SCOPED_TRACE(std::string(row.Name) + ", " + change.Name + ", " + ExitName(exit));
                prepare();
                const SharedStateSnapshot chosen;
                const std::string work = workFile();
                const bool refused = *change.Said != '\0';
                const bool kept = static_cast<bool>(row.Taken);
                const test::ConfirmQuestion asked = kept ? KeepChanges : SaveOnDisk;
                bool taken = false;
                std::string offered = "(not asked)";
                const UserFileWritesOutsideSave writes;
                OpenKind(row.Kind, row.Editor, [&](ui::Form& f) {
                    change.Break(f);
                    if (exit == Exit::Cancel) {
                        EXPECT_TRUE(row.Cancel(f).Click());
                    } else if (exit == Exit::SaveAs) {
                        user.OnModal("CopyMenu", [&](ui::Form& c) {
                            auto& dialog = static_cast<TCopyMenu&>(c);
                            EXPECT_EQ(dialog.EditOldName.Text(), "(None)");
                            offered = rt::Trim(dialog.EditDescription.Text());
                            test::TypeOver(dialog.EditNewName, "Unnamed");
                            ASSERT_TRUE(dialog.CopyButton.Click());
                        });
                        row.SaveAs(f).Click();
                    } else {
                        const bool asks = exit == Exit::CloseBox || !kept;
                        if (asks) {
                            // The question first, whatever the editor holds: Cancel stays.
                            bool cancelOffered = false;
                            test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel, asked, &cancelOffered);
                            EXPECT_FALSE(PressWithoutFile(f, row, exit));
                            EXPECT_TRUE(cancelOffered);
                            EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked before any check";
                            ASSERT_TRUE(f.Showing());
                        }
                        if (refused || !kept) {
                            // Yes (or the exit button): the check refuses with the editor open; field data
                            // stay for their Save on disk.
                            if (asks) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, asked);
                            if (refused) user.ExpectMessage(testing::HasSubstr(change.Said));
                            EXPECT_FALSE(PressWithoutFile(f, row, exit));
                            ASSERT_TRUE(f.Showing());
                            EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked";
                            // Then left with nothing taken: No, or Cancel where nothing asks.
                            if (asks) {
                                test::AnswerConfirm(user, &TConfirmForm::BitBtnNo, asked);
                                EXPECT_TRUE(PressWithoutFile(f, row, exit));
                            } else {
                                EXPECT_TRUE(row.Cancel(f).Click());
                            }
                        } else {
                            if (asks) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, asked);
                            EXPECT_TRUE(PressWithoutFile(f, row, exit));
                            taken = true;
                        }
                    }
                    EXPECT_FALSE(f.Showing()) << "the editor is left";
                    if (f.Showing()) f.ModalResult = ui::mrCancel;
                });
                EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked";
                EXPECT_THAT(writes.Files(), testing::IsEmpty()) << "written outside the save step";
                if (exit == Exit::SaveAs) {
                    const std::string file =
                        std::string(row.Extension == std::string(".OBS") ? "OBS/" : "DATA/") + "Unnamed" +
                        row.Extension;
                    ASSERT_TRUE(folder.Exists(file));
                    const std::string written = folder.Read(file);
                    EXPECT_EQ(rt::Trim(written.substr(0, written.find_first_of("\r\n"))), offered)
                        << "the description offered is written";
                    if (row.Kind == &TMainMenu::FieldButton)
                        EXPECT_EQ(offered, "organic mulches") << "the practices shown, described";
                    folder.Remove(file);
                }
                if (taken)
                    EXPECT_TRUE(row.Taken()) << "the edits are the environment's";
                else if (exit != Exit::SaveAs)
                    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), chosen)) << "the state";
                if (!taken && exit != Exit::SaveAs && row.Held)
                    EXPECT_EQ(workFile(), work) << "the work file";
            }
    }
}

// A calendar without a file whose onset a rain criterion generates lives in a file only: its close box asks
// to keep the changes first, and Yes goes to the save dialog, whose Cancel keeps the editor open with its
// criterion, and whose name saves the calendar and takes it as a calendar chosen is.
TEST_F(EditorExitStep, ACriterionWithoutACalendarFileIsKeptBySavingItOnDisk) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    ASSERT_EQ(CalendarFile, NoFileName);
    OpenKind(&TMainMenu::CallendarButton, "CalendarForm", [&](ui::Form& f) {
        auto& c = static_cast<TCalendarForm&>(f);
        test::ShowSheetsOf(c.RadioOnsetRain);
        ASSERT_TRUE(c.RadioOnsetRain.Click());
        for (ui::Button TCopyMenu::*copy : {&TCopyMenu::CancelButton, &TCopyMenu::CopyButton}) {
            SCOPED_TRACE(copy == &TCopyMenu::CopyButton ? "named" : "the name cancelled");
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, KeepChanges);
            user.OnModal("CopyMenu", [&](ui::Form& d) {
                auto& dialog = static_cast<TCopyMenu&>(d);
                EXPECT_EQ(dialog.EditOldName.Text(), "(None)");
                test::TypeOver(dialog.EditNewName, "Rains");
                ASSERT_TRUE((dialog.*copy).Click());
            });
            EXPECT_EQ(f.CloseByUser(), copy == &TCopyMenu::CopyButton);
            EXPECT_EQ(user.DropScripts("ConfirmForm") + user.DropScripts("CopyMenu"), 0u) << "asked";
            if (copy == &TCopyMenu::CancelButton) {
                EXPECT_TRUE(c.RadioOnsetRain.Checked()) << "the criterion kept in the editor";
                EXPECT_FALSE(folder.Exists("DATA/Rains.CAL"));
            }
        }
        if (f.Showing()) f.ModalResult = ui::mrCancel;
    });
    EXPECT_EQ(CalendarFile, "Rains.CAL");
    EXPECT_TRUE(Onset.OnsetGenerated);
    EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
}

// A calendar created in the selection dialog is a new file, whatever its onset: its close box asks to keep
// the changes first and Yes asks its name (a fixed onset too, which a calendar without a file would take
// as the crop's first day); the calendar in use is never written over, and the new one is taken as a
// calendar chosen is.
TEST_F(EditorExitStep, ACalendarCreatedIsKeptAsANewFileByItsCloseBox) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CallendarButton, "May.CAL");
    ASSERT_EQ(CalendarFile, "May.CAL");
    const std::string may = folder.Read("DATA/May.CAL");
    user.OnModal("SelectMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
    user.OnModal("CalendarForm", [&](ui::Form& f) {
        auto& c = static_cast<TCalendarForm&>(f);
        test::ShowSheetsOf(c.ComboDay);
        ASSERT_TRUE(c.ComboDay.Pick(19));
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, KeepChanges);
        user.OnModal("CopyMenu", [&](ui::Form& d) {
            auto& dialog = static_cast<TCopyMenu&>(d);
            EXPECT_EQ(dialog.EditOldName.Text(), "(None)");
            test::TypeOver(dialog.EditNewName, "Created");
            ASSERT_TRUE(dialog.CopyButton.Click());
        });
        EXPECT_TRUE(f.CloseByUser());
        if (f.Showing()) f.ModalResult = ui::mrCancel;
    });
    ASSERT_TRUE(m->CallendarButton.Click());
    ASSERT_TRUE(m->RadioCalFile.Click());
    ASSERT_TRUE(m->SelectButton.Click());
    EXPECT_EQ(user.DropScripts("ConfirmForm") + user.DropScripts("CopyMenu"), 0u) << "asked";
    EXPECT_EQ(folder.Read("DATA/May.CAL"), may) << "the calendar in use";
    EXPECT_EQ(CalendarFile, "Created.CAL");
    EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
}
