// The irrigation editor as a user meets it: opening on the current irrigation, the modes, the event and
// rule tables, the typed fields, and every way of leaving with what is stored and written.
#include "management/windows/IrriUnit.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/IrrigationWorkFile.h"
#include "core/Management.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "management/IrrigationFile.h"
#include "management/windows/DisplayIrriChar.h"
#include "management/windows/ManagementForms.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include "support/LayoutCheck.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using testing::HasSubstr;

namespace {

// Written out whole, not built: the editor's saved file is compared with these bytes.
const char* const ScheduleFile = "Trial schedule\n"
                                 "   7.1   : Selvanor Version (August 2023)\n"
                                 "   1     : Sprinkler irrigation\n"
                                 " 100     : Percentage of soil surface wetted by irrigation\n"
                                 "   1     : Irrigation schedule\n"
                                 "      -9 : Day 1 is first day of growing period\n"
                                 "   Day    Depth (mm)   ECw (dS/m)\n"
                                 "====================================\n"
                                 "     1        30          0.5\n"
                                 "    10        40          1.0\n";

// A schedule of version 3.1: no water salinity in the table, no Day 1 line read.
const char* const OldScheduleFile = "Old schedule\n"
                                    "   3.1   : old version\n"
                                    "   4     : Surface irrigation: Furrow\n"
                                    "  80     : Percentage of soil surface wetted by irrigation\n"
                                    "   1     : Irrigation schedule\n"
                                    "\n"
                                    "   Day    Depth (mm)\n"
                                    "====================================\n"
                                    "     5        60\n";

const char* const NetFile = "Net needs\n"
                            "   7.1   : Selvanor Version (August 2023)\n"
                            "   1     : irrigation method - not considered\n"
                            " 100     : soil surface wetted by irrigation - not considered\n"
                            "   3     : Determination of Net Irrigation requirement\n"
                            "  50     : Allowable depletion of RAW (%)\n";

// A crop of 120 days sown on 1 May 2014.
void SetCrop() {
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    Crop.StageLengths = {15, 30, 50, 25};
    Crop.DaysToMaturity = 120;
    Crop.PlantingMethod = PlantingSown;
    Crop.PStomataUpper = 0.5;
    Crop.PExpansionUpper = 0.25;
    Crop.PExpansionLower = 0.6;
    Crop.PSenescenceUpper = 0.7;
}

void UseFile(const test::ProgramFolder& folder, const std::string& name, const char* text) {
    folder.Write("DATA/" + name, text);
    IrrigationFile = name;
    IrrigationFileFull = folder.Path("DATA/" + name);
    LoadIrrigationHeader(IrrigationFileFull);
}

using Act = std::function<void(TIrrigationMenu&)>;

// Opens the editor modally in edit mode (or create mode with `type`) and lets the user act in it.
void OpenEditor(test::ScriptedUser& user, Act act, IrrigationOpening opening = IrrigationOpening::Edit) {
    CreateShellDialogs();
    CreateManagementForms();
    SetCrop();
    test::OpenModal(
        user, *IrrigationMenu, [opening] { OpenIrrigationMenu(opening); }, act);
}

int Trimmed(const std::string& cell) {
    return rt::StrToInt(rt::Trim(cell));
}

} // namespace

TEST(IrrigationEditor, ANamedScheduleOpensWithItsEventsAndLeavesUnchangedWithoutWriting) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "sched.IRR", ScheduleFile);
    OpenEditor(user, [&](TIrrigationMenu& f) {
        EXPECT_EQ(f.Caption(), " Irrigation management");
        EXPECT_EQ(f.LabelIrriMode.Caption(), "Irrigation schedule");
        EXPECT_EQ(f.SaveButton.Caption(), "Main Menu");
        EXPECT_EQ(f.SaveDiskButton.Caption(), "Save as");
        EXPECT_TRUE(f.SaveDiskButton.Visible);
        EXPECT_FALSE(f.ModePanel.Visible) << "the mode of a named irrigation cannot be changed";
        EXPECT_TRUE(f.IrriDescriptionEdit.Visible);
        EXPECT_EQ(f.IrriDescriptionEdit.Text(), "Trial schedule");
        EXPECT_TRUE(f.TabEvents.TabVisible && f.TabMethod.TabVisible);
        EXPECT_FALSE(f.TabParam.TabVisible || f.TabInet.TabVisible);
        EXPECT_TRUE(f.RadioSprinkler.Checked());
        EXPECT_EQ(f.fwComboBox.ItemIndex(), 10);
        EXPECT_EQ(f.EventGrid.RowCount(), 3) << "a row for each event";
        EXPECT_EQ(f.EventGrid.Cells(1, 2), DayNumberToText(Crop.FirstCropDay + 9));
        EXPECT_EQ(f.EventGrid.Cells(2, 2), "        10");
        EXPECT_EQ(f.EventGrid.Cells(3, 2), "        40");
        EXPECT_EQ(f.EventGrid.Cells(4, 2), "   1.0");
        EXPECT_EQ(f.EventGrid.Cells(0, 2), "     2");
        // The water quality of the events (0.5 and 1.0 dS/m) is the first event's, not fresh water.
        EXPECT_EQ(f.EditECw.Text(), "   0.5");
        EXPECT_EQ(f.EditECwBis.Text(), "   0.5");
        EXPECT_EQ(f.ComboBoxECw.Text(), "good");
        EXPECT_TRUE(f.SaveButton.Focused());
        test::ExpectUsableLayout(f, "irrigation editor");
        f.SaveButton.Click();
    });
    EXPECT_FALSE(IrrigationMenu->Showing());
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/sched.IRR")), ScheduleFile);
    EXPECT_TRUE(user.ModalForms().size() == 1) << "no question without a change";
}

// A day typed that another event holds, as typed or as the limit puts it, is refused in words and the cell
// shows its day again: every event stays, and the file is left as it was read.
TEST(IrrigationEditor, ARepeatedDayIsRefusedAndEveryEventKept) {
    const struct {
        const char* What;
        int Row; // 3: a row added under the events
        const char* Typed;
        std::vector<const char*> Said;
    } cases[] = {
        {"the first event on the second's day", 1, "10", {"day 10 is already the day of event 2"}},
        {"the second event on the first's day", 2, "1", {"day 1 is already the day of event 1"}},
        {"a day below the limit, which is the first's",
         2,
         "0",
         {"Minimum", "day 1 is already the day of event 1"}},
        {"an added row on the second's day", 3, "10", {"day 10 is already the day of event 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseFile(folder, "sched.IRR", ScheduleFile);
        for (const char* said : c.Said)
            user.ExpectMessage(HasSubstr(said));
        OpenEditor(user, [&](TIrrigationMenu& f) {
            test::SelectPage(f.TabEvents);
            if (c.Row == 3) f.AddButton.Click();
            test::TypeCell(f.EventGrid, 2, c.Row, c.Typed);
            EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 1)), 1);
            EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 2)), 10);
            EXPECT_EQ(Trimmed(f.EventGrid.Cells(3, 2)), 40);
            f.SaveButton.Click();
        });
        EXPECT_FALSE(IrrigationMenu->Showing());
        EXPECT_EQ(test::WithoutCr(folder.Read("DATA/sched.IRR")), ScheduleFile);
    }
}

// A crop cycle that runs past the temperature data: the editor says so and does not open at all,
// rather than open without its captions.
TEST(IrrigationEditor, DoesNotOpenHalfBuiltWhenTheCropCycleRunsPastTheTemperatureData) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Monthly means of January to June 2014; the crop grows from May to August.
    std::string text = "station\n     3\n     1\n     1\n  2014\n\n  Tmin (C)   TMax (C)\n=======\n";
    for (int month = 0; month < 6; ++month)
        text += "      10.0      25.0\n";
    folder.Write("DATA/Short.Tnx", text);
    TemperatureFile = "Short.Tnx";
    TemperatureFileFull = folder.Path("DATA/Short.Tnx");
    LoadClimateHeader(TemperatureFileFull, TemperatureDescription, TemperatureRecord);
    for (int lang : {0, 1}) {
        Language = lang;
        user.ExpectMessage(
            HasSubstr(lang == 1 ? "dépasse les données de température" : "runs past the temperature data"));
        CreateShellDialogs();
        CreateManagementForms();
        SetCrop();
        // The scripted user fails the test on a modal window it was not told about.
        EXPECT_EQ(OpenIrrigationMenu(IrrigationOpening::CreateSchedule), ui::mrCancel);
        EXPECT_FALSE(IrrigationMenu->Showing());
        EXPECT_EQ(IrrigationFile, NoFileName) << "nothing was created";
    }
}

TEST(IrrigationEditor, AnEditedScheduleIsOrderedAndWrittenOnlyWhenTheUserSaysYes) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "sched.IRR", ScheduleFile);
    test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel);
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::SelectPage(f.TabEvents);
        f.AddButton.Click();
        EXPECT_EQ(f.EventGrid.Cells(0, 3), "     3");
        test::TypeCell(f.EventGrid, 2, 3, "5");
        // Day 5 goes between the two events; its depth repeats the row above, its ECw the window's, which
        // opened on the water of the first event.
        EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 2)), 5);
        EXPECT_EQ(f.EventGrid.Cells(1, 2), DayNumberToText(Crop.FirstCropDay + 4));
        EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 3)), 10);
        EXPECT_EQ(Trimmed(f.EventGrid.Cells(3, 2)), 40) << "the depth of the row it was typed under";
        EXPECT_EQ(f.EventGrid.Cells(4, 2), "   0.5");
        test::SelectPage(f.TabDescription);
        test::TypeOver(f.IrriDescriptionEdit, "Trial schedule, third event");
        f.SaveButton.Click();
        EXPECT_TRUE(f.Showing()) << "Cancel keeps the window open";
        EXPECT_EQ(test::WithoutCr(folder.Read("DATA/sched.IRR")), ScheduleFile);
        f.SaveButton.Click();
    });
    EXPECT_FALSE(IrrigationMenu->Showing());
    EXPECT_EQ(IrrigationDescription, "Trial schedule, third event");
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/sched.IRR")),
              "Trial schedule, third event\n"
              "   7.1   : Selvanor Version (August 2023)\n"
              "   1     : Sprinkler irrigation\n"
              " 100     : Percentage of soil surface wetted by irrigation\n"
              "   1     : Irrigation schedule\n"
              "      -9 : Day 1 is first day of growing period\n"
              "   Day    Depth (mm)   ECw (dS/m)\n"
              "====================================\n"
              "     1        30          0.5\n"
              "     5        40          0.5\n"
              "    10        40          1.0\n");
}

TEST(IrrigationEditor, EventCellsAreCheckedCompletedAndCleaned) {
    struct Case {
        int Col, Row; // typed into
        const char* Typed;
        int ShownRow; // where the value is found afterwards
        const char* Shown;
        const char* Message; // "" when none
    };
    // Events on days 1 and 10; a new day is typed in row 3.
    const Case cases[] = {
        {3, 2, "1000", 2, "       500", "ERROR:\nNet application (mm): value is larger than Maximum (=500)"},
        {3, 2, "-3", 2, "         0", "ERROR:\nNet application (mm): value is smaller than Minimum (= 0)"},
        {3, 2, "abc", 2, "         0", "ERROR:\nNet application (mm): \"abc\" is not a number"},
        // The file keeps whole millimetres and its reader refuses a fraction: so does the cell, which keeps
        // what it held.
        {3, 2, "25.5", 2, "         0", "ERROR:\nNet application (mm): \"25.5\" is not a whole number"},
        {3, 2, "24.4", 2, "         0", "ERROR:\nNet application (mm): \"24.4\" is not a whole number"},
        // Written with a decimal comma, the fraction is told at once: no word on the comma first, to be told
        // after the point that the depth is whole.
        {3, 2, "30,5", 2, "         0", "ERROR:\nNet application (mm): \"30,5\" is not a whole number"},
        {3, 2, "25.0", 2, "        25", ""},
        {4, 2, "60", 2, "  50.0", "ERROR:\ndS/m: value is larger than Maximum (=50)"},
        // Row 1 holds day 1 already: the limit brings the day back to it.
        {2, 1, "0.04", 1, "         1", "ERROR:\nDay No.: value is smaller than Minimum (= 1)"},
        // A new row on that day is refused and stays empty: no event goes.
        {2, 3, "0.96", 3, "", "ERROR:\nDay No.: day 1 is already the day of event 1: one event a day"},
        {2, 3, "121", 3, "       120", "ERROR:\nDay No.: value is larger than Maximum (=120)"},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "sched.IRR", ScheduleFile);
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::SelectPage(f.TabEvents);
        f.AddComboBox.Pick(4);
        f.AddButton.Click();
        for (const Case& c : cases) {
            if (*c.Message) user.ExpectMessage(testing::Eq(c.Message));
            test::TypeCell(f.EventGrid, c.Col, c.Row, c.Typed);
            EXPECT_EQ(f.EventGrid.Cells(c.Col, c.ShownRow), c.Shown) << c.Typed;
            EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 2)), 10) << c.Typed;
        }
        // The Delete key empties the day of the second event; leaving the cell removes the event.
        ASSERT_TRUE(f.EventGrid.SelectCell(2, 2));
        f.EventGrid.PressKey(ui::VK_DELETE);
        EXPECT_EQ(f.EventGrid.Cells(2, 2), "");
        f.EventGrid.PressKey(ui::VK_RETURN);
        EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 1)), 1);
        EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 2)), 120);
        EXPECT_EQ(f.EventGrid.Cells(2, 3), "") << "the rows after the last event are empty";
        f.CancelButton.Click();
    });
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/sched.IRR")), ScheduleFile) << "Cancel writes nothing";
}

TEST(IrrigationEditor, TheEventMessageSpeaksFrenchAndTheCaptionsToo) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Language = 1;
    IrrigationMode = IrrigationSchedule; // an unnamed schedule
    IrrigationFile = NoFileName;
    OpenEditor(user, [&](TIrrigationMenu& f) {
        EXPECT_EQ(f.Caption(), " Gestion de l'irrigation");
        EXPECT_EQ(f.SaveButton.Caption(), "Menu Principal");
        EXPECT_EQ(f.SaveDiskButton.Caption(), "Enregistrer");
        EXPECT_EQ(f.LabelIrriMode.Caption(), "Calendrier d'irrigation");
        EXPECT_EQ(f.TabEvents.Caption(), " Applications d'irrigation  ");
        EXPECT_EQ(f.EventGrid.Cells(3, 0), "Dose nette (mm)");
        EXPECT_EQ(f.ComboBoxECwBis.Items[2], "modérée");
        test::SelectPage(f.TabEvents);
        user.ExpectMessage(
            testing::Eq("ERREUR:\nDose nette (mm) : la valeur est plus grande que le maximum (=500)"));
        test::TypeCell(f.EventGrid, 3, 1, "900");
        user.ExpectMessage(testing::Eq("ERREUR:\nDose nette (mm) : \"25.5\" n'est pas un nombre entier"));
        test::TypeCell(f.EventGrid, 3, 1, "25.5");
        f.CancelButton.Click();
    });
}

TEST(IrrigationEditor, OpeningARainfedIrrigationResetsMethodAndWettedSurfaceEvenWhenCancelled) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    IrrigationMethod = IrrigationDrip;
    ProgramSettings.WettedSurfaceSeason = 30;
    OpenEditor(user, [&](TIrrigationMenu& f) {
        EXPECT_TRUE(f.ModePanel.Visible);
        EXPECT_TRUE(f.RadioNO.Checked());
        EXPECT_TRUE(f.RadioNO.Font.Style & ui::fsBold);
        EXPECT_FALSE(f.SaveDiskButton.Visible);
        EXPECT_TRUE(f.ImageRainfed.Visible);
        f.CancelButton.Click();
    });
    EXPECT_EQ(IrrigationMethod, 4);
    EXPECT_EQ(ProgramSettings.WettedSurfaceSeason, 100);
}

TEST(IrrigationEditor, AnUnnamedScheduleIsKeptInTheWorkFile) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    OpenEditor(user, [&](TIrrigationMenu& f) {
        EXPECT_TRUE(f.RadioManual.Click());
        EXPECT_TRUE(f.TabEvents.TabVisible);
        EXPECT_EQ(f.LabelIrriMode.Caption(), "Irrigation schedule");
        test::SelectPage(f.TabMethod);
        EXPECT_TRUE(f.RadioSurface.Click());
        EXPECT_TRUE(f.RadioFurrow.Click());
        EXPECT_EQ(f.fwComboBox.ItemIndex(), 8) << "furrows wet 80 %";
        test::SelectPage(f.TabEvents);
        test::TypeOver(f.EditECw, "2.5");
        f.EditECw.PressKey(ui::VK_RETURN);
        EXPECT_EQ(f.ComboBoxECw.Text(), "poor");
        EXPECT_EQ(f.EditECwBis.Text(), "   2.5");
        test::TypeCell(f.EventGrid, 2, 1, "12");
        EXPECT_EQ(f.EventGrid.Cells(3, 1), "        60") << "the first depth of furrow irrigation";
        EXPECT_EQ(f.EventGrid.Cells(4, 1), "   2.5");
        f.SaveButton.Click();
    });
    EXPECT_EQ(IrrigationMode, 1);
    EXPECT_EQ(IrrigationFile, NoFileName);
    EXPECT_EQ(IrrigationMethod, 3);
    EXPECT_EQ(ProgramSettings.WettedSurfaceSeason, 80);
    EXPECT_EQ(test::WithoutCr(folder.Read("IrriSchedule.Svn")),
              "Irrigation Schedule\n"
              "   7.1   : Selvanor Version (August 2023)\n"
              "   4     : Surface irrigation: Furrow\n"
              "  80     : Percentage of soil surface wetted by irrigation\n"
              "   1     : Irrigation schedule\n"
              "      -9 : Day 1 is first day of growing period\n"
              "   Day    Depth (mm)   ECw (dS/m)\n"
              "====================================\n"
              "    12        60          2.5\n");
    // Opened again, the schedule comes back from the work file.
    OpenEditor(user, [&](TIrrigationMenu& f) {
        EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 1)), 12);
        EXPECT_TRUE(f.RadioFurrow.Checked());
        f.RadioNO.Click();
        f.SaveButton.Click();
    });
    EXPECT_EQ(IrrigationMode, 0);
    EXPECT_EQ(IrrigationDescription, "Rainfed cropping");
}

TEST(IrrigationEditor, GenerationRulesNeedAFirstRuleAndFollowTheCriteria) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    FieldManagement.BundHeight = 0.25;
    OpenEditor(user, [&](TIrrigationMenu& f) {
        f.RadioGenerate.Click();
        EXPECT_TRUE(f.TabParam.TabVisible);
        test::SelectPage(f.TabParam);
        f.RadioFixedTime.Click();
        EXPECT_EQ(f.ParamGrid.Cells(2, 0), "Interval (days)");
        EXPECT_EQ(f.ParamGrid.Cells(2, 1), "         7") << "sprinkler: every 7 days";
        EXPECT_EQ(f.ParamGrid.Cells(3, 1), "         0") << "back to field capacity";
        // The water layer between bunds switches the depth to a fixed application: bund height - 10 mm.
        f.RadioWaterBunds.Click();
        EXPECT_TRUE(f.RadioFixedDepth.Checked());
        EXPECT_EQ(f.WorkIrriDepthCriterion, 1);
        EXPECT_TRUE(f.BundsButton.Enabled);
        EXPECT_EQ(f.ParamGrid.Cells(3, 1), "       240");
        f.RadioRAW.Click();
        EXPECT_FALSE(f.BundsButton.Enabled);
        // Two rules with the same from day: the upper one without a time value takes the lower's.
        test::TypeCell(f.ParamGrid, 1, 2, "30");
        test::TypeCell(f.ParamGrid, 2, 2, "60");
        test::TypeCell(f.ParamGrid, 1, 3, "30");
        test::TypeCell(f.ParamGrid, 2, 3, "90");
        EXPECT_EQ(Trimmed(f.ParamGrid.Cells(2, 2)), 60);
        // A rule's time and depth are whole numbers in the file: a fraction is refused, the cell keeps its
        // value.
        for (const int col : {2, 3})
            for (const char* typed : {"12.5", "12,5"}) {
                const std::string was = f.ParamGrid.Cells(col, 2);
                user.ExpectMessage(HasSubstr("\"" + std::string(typed) + "\" is not a whole number"));
                test::TypeCell(f.ParamGrid, col, 2, typed);
                EXPECT_EQ(f.ParamGrid.Cells(col, 2), was) << "column " << col;
            }
        test::TypeCell(f.ParamGrid, 1, 4, "30");
        EXPECT_EQ(f.ParamGrid.Cells(1, 3), "") << "one rule per from day";
        // A first rule without its time value is refused and replaced by the default.
        ASSERT_TRUE(f.ParamGrid.SelectCell(2, 1));
        f.ParamGrid.PressKey(ui::VK_DELETE);
        user.ExpectMessage(
            HasSubstr("Both parameters (When?) and (Depth?) should be specified for Day Number 1"));
        f.SaveButton.Click();
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(f.ParamGrid.Cells(2, 1), "        80");
        EXPECT_EQ(f.ParamGrid.Cells(1, 2), "") << "the rules typed so far are lost";
        test::TypeCell(f.ParamGrid, 1, 2, "40");
        test::TypeCell(f.ParamGrid, 2, 2, "50");
        f.SaveButton.Click();
    });
    EXPECT_EQ(IrrigationMode, 2);
    EXPECT_EQ(IrriTimeCriterion, 2);
    EXPECT_EQ(IrriDepthCriterion, 1);
    EXPECT_EQ(test::WithoutCr(folder.Read("IrriSchedule.Svn")),
              "Generation of Irrigation Schedule\n"
              "   7.0   : Selvanor Version (June 2021)\n"
              "   1     : Sprinkler irrigation\n"
              " 100     : Percentage of soil surface wetted by irrigation\n"
              "   2     : Generate irrigation schedule\n"
              "   3     : Time criterion = allowable fraction of RAW\n"
              "   2     : Fixed application depth\n"
              "\n"
              "  From day    Depleted RAW (%)   Application depth (mm)ECw (dS/m)\n" +
                  std::string(73, '=') +
                  "\n"
                  "       1             80                  50                   0.0\n"
                  "      40             50                  50                   0.0\n");
    // Back in the window with other criteria, the work file does not fit: the default first rule.
    IrriTimeCriterion = 0;
    OpenEditor(user, [&](TIrrigationMenu& f) {
        EXPECT_EQ(f.ParamGrid.Cells(1, 2), "");
        EXPECT_EQ(f.ParamGrid.Cells(2, 1), "         7");
        f.CancelButton.Click();
    });
}

// A day typed out of order moves its row only when the row is left (or with Enter, which the cursor
// follows), so that what is typed next in the row goes into that rule or event.
TEST(IrrigationEditor, RowsMoveIntoOrderOnlyWhenTheirRowIsLeft) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Types the cells of a row one after the other, as a person moves along it.
    auto typeRow = [](ui::StringGrid& g, int row, int first, const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i)
            ASSERT_TRUE(g.EditCell(first + static_cast<int>(i), row, cells[i]));
    };
    auto column = [](const ui::StringGrid& g, int col) {
        std::vector<int> values;
        for (int r = 1; r < g.RowCount() && !rt::Trim(g.Cells(col, r)).empty(); ++r)
            values.push_back(static_cast<int>(rt::Round(rt::StrToFloat(rt::Trim(g.Cells(col, r))))));
        return values;
    };
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    OpenEditor(user, [&](TIrrigationMenu& f) {
        f.RadioGenerate.Click();
        test::SelectPage(f.TabParam);
        f.RadioFixedTime.Click();
        ui::StringGrid& g = f.ParamGrid;
        typeRow(g, 2, 1, {"60", "7", "10", "1"});
        typeRow(g, 3, 1, {"30"});
        EXPECT_EQ(Trimmed(g.Cells(1, 3)), 30) << "no row moves while it is typed";
        typeRow(g, 3, 2, {"5", "0", "1"});
        ASSERT_TRUE(g.SelectCell(1, 4)); // the row is left
        EXPECT_EQ(column(g, 1), (std::vector<int>{1, 30, 60}));
        EXPECT_EQ(column(g, 2), (std::vector<int>{7, 5, 7}));
        EXPECT_EQ(column(g, 3), (std::vector<int>{0, 0, 10})) << "the rule of day 60 keeps its +10 mm";
        // Enter puts the row in order at once, and the cursor goes with it.
        test::TypeCell(g, 1, 4, "20");
        EXPECT_EQ(column(g, 1), (std::vector<int>{1, 20, 30, 60}));
        EXPECT_EQ(g.Row(), 2);
        EXPECT_EQ(g.Col(), 1);
        typeRow(g, g.Row(), 2, {"3"});
        g.PressKey(ui::VK_RETURN);
        EXPECT_EQ(column(g, 2), (std::vector<int>{7, 3, 5, 7}));
        // Leaving a row for a rule that the ordering moves: the cursor goes with that rule.
        typeRow(g, 5, 1, {"45"});
        g.SelectCell(2, 4); // the rule of day 60
        EXPECT_EQ(column(g, 1), (std::vector<int>{1, 20, 30, 45, 60}));
        EXPECT_EQ(g.Row(), 5);
        EXPECT_EQ(g.Col(), 2);
        f.CancelButton.Click();
    });

    // The events of a schedule alike.
    UseFile(folder, "sched.IRR", ScheduleFile);
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::SelectPage(f.TabEvents);
        f.AddButton.Click();
        ui::StringGrid& g = f.EventGrid;
        typeRow(g, 3, 2, {"5", "25"});
        ASSERT_TRUE(g.SelectCell(2, 4));
        EXPECT_EQ(column(g, 2), (std::vector<int>{1, 5, 10}));
        EXPECT_EQ(column(g, 3), (std::vector<int>{30, 25, 40}));
        f.CancelButton.Click();
    });
}

// The marks of the thresholds panel, for crops whose thresholds meet each other or the scale, in both
// windows that show it: none written over another, over a caption or past the panel.
TEST(IrrigationEditor, ThresholdMarksStandApartWhereverTheyFall) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    struct Case {
        double PSto, PExpUpper, PExpLower, PSen;
        bool Scale50; // the 50 % RAW of the scale stays: no threshold names it
    };
    const Case cases[] = {
        {0.50, 0.25, 0.60, 0.70, false}, // the example crop: 1a at 50 % RAW
        {0.50, 0.10, 0.50, 0.50, true},  // 1b and 3a at stomatal closure
        {0.60, 0.00, 0.60, 0.95, true},  // 1a at 0 % RAW, 3a near the wilting point
        {0.20, 0.10, 0.20, 1.00, false}, // 3a at the wilting point, 1a at 50 % RAW
        {0.80, 0.40, 0.80, 0.80, false}, // three marks at stomatal closure
    };
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    for (int language : {0, 1})
        for (const Case& c : cases) {
            Language = language;
            const std::string where = "p " + std::to_string(c.PSto) + " " + std::to_string(c.PExpUpper) +
                                      " " + std::to_string(c.PExpLower) + " " + std::to_string(c.PSen) +
                                      (language ? " fr" : " en");
            SCOPED_TRACE(where);
            OpenEditor(user, [&](TIrrigationMenu& f) {
                Crop.PStomataUpper = c.PSto;
                Crop.PExpansionUpper = c.PExpUpper;
                Crop.PExpansionLower = c.PExpLower;
                Crop.PSenescenceUpper = c.PSen;
                f.RadioGenerate.Click();
                test::SelectPage(f.TabParam);
                f.ThresholdButton.Click();
                const TIrriThresholdPanel& p = f.ThresholdPanel;
                ASSERT_TRUE(p.Visible);
                for (const ui::Label* mark : {&p.LabelMark2, &p.LabelMark1a, &p.LabelMark1b, &p.LabelMark3a})
                    EXPECT_TRUE(mark->Visible && !mark->Caption().empty()) << mark->Name;
                EXPECT_EQ(p.LabelMark50.Visible, c.Scale50);
                test::ExpectUsableLayout(f.TabParam, where);
                f.CancelButton.Click();
            });
        }
    Language = 0;
}

TEST(IrrigationEditor, ChoosingAnotherMethodRestoresTheDefaultFirstRule) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    IrrigationMode = IrrigationGeneration;
    IrriTimeCriterion = 0;
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::SelectPage(f.TabParam);
        test::TypeCell(f.ParamGrid, 1, 2, "20");
        test::SelectPage(f.TabMethod);
        f.RadioDrip.Click();
        EXPECT_EQ(f.fwComboBox.ItemIndex(), 3);
        EXPECT_EQ(f.fwGauge.Progress(), 30);
        EXPECT_EQ(f.ParamGrid.Cells(2, 1), "         2") << "drip: every 2 days";
        EXPECT_EQ(f.ParamGrid.Cells(1, 2), "");
        f.CancelButton.Click();
    });
}

TEST(IrrigationEditor, NetRequirementStoresItsDepletionAndChecksIt) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    ProgramSettings.NetIrriDepletion = 50;
    OpenEditor(user, [&](TIrrigationMenu& f) {
        f.RadioInet.Click();
        EXPECT_TRUE(f.TabInet.TabVisible);
        test::SelectPage(f.TabInet);
        EXPECT_EQ(f.PercRAWEdit.Text(), "    50");
        user.ExpectMessage(testing::Eq(
            "ERROR:\nroot zone depletion may not drop below: value is larger than Maximum (=     100)"));
        test::TypeOver(f.PercRAWEdit, "150");
        f.PercRAWEdit.PressKey(ui::VK_RETURN);
        EXPECT_EQ(f.PercRAWEdit.Text(), "   100");
        user.ExpectMessage(
            testing::Eq("ERROR:\nroot zone depletion may not drop below: \"x\" is not a number"));
        test::TypeOver(f.PercRAWEdit, "x");
        f.PercRAWEdit.PressKey(ui::VK_RETURN);
        EXPECT_EQ(f.WorkAllowableDepletion, 100) << "text that is not a number leaves the depletion";
        EXPECT_EQ(f.PercRAWEdit.Text(), "   100");
        f.SpinButton1.ClickDown();
        EXPECT_EQ(f.PercRAWEdit.Text(), "    99");
        EXPECT_EQ(f.Reservoir.InetGauge.Progress(), 1);
        f.SaveButton.Click();
    });
    EXPECT_EQ(IrrigationMode, 3);
    EXPECT_EQ(ProgramSettings.NetIrriDepletion, 99);
    EXPECT_EQ(IrrigationDescription, "Determination of Net irrigation water requirement");
    EXPECT_FALSE(folder.Exists("IrriSchedule.Svn"));
}

// The threshold mark moves with the crop: at either end of the reservoir its words must stay clear of the
// field capacity and stomatal closure captions, in both languages.
TEST(IrrigationEditor, TheLeafExpansionMarkStaysClearOfTheReservoirCaptions) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    IrrigationFile = NoFileName;
    ProgramSettings.NetIrriDepletion = 50;
    for (int language : {0, 1})
        for (double expansion : {0.0, 0.25, 0.5}) {
            SetIrrigationToNone();
            Language = language;
            OpenEditor(user, [&](TIrrigationMenu& f) {
                f.RadioInet.Click();
                test::SelectPage(f.TabInet);
                Crop.PExpansionUpper = expansion;
                f.ShowNetRequirementMarkers();
                test::ExpectUsableLayout(f.TabInet, "expansion " + std::to_string(expansion));
                f.CancelButton.Click();
            });
        }
}

TEST(IrrigationEditor, ANamedNetRequirementCountsOnlyDepletionAndDescriptionAsChanges) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "net.IRR", NetFile);
    OpenEditor(user, [&](TIrrigationMenu& f) {
        EXPECT_FALSE(f.TabMethod.TabVisible) << "a net requirement has no method";
        f.SaveButton.Click();
    });
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/net.IRR")), NetFile);
    // Save as: the new file has its 6 lines.
    user.OnModal("CopyMenu", [](ui::Form& f) {
        auto& copy = static_cast<TCopyMenu&>(f);
        test::TypeOver(copy.EditNewName, "net2");
        copy.CopyButton.Click();
    });
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::SelectPage(f.TabInet);
        f.SpinButton1.ClickUp();
        f.SaveDiskButton.Click();
        EXPECT_EQ(f.WorkIrriECw, 0.0);
    });
    EXPECT_EQ(IrrigationFile, "net2.IRR");
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/net2.IRR")),
              "Net needs\n"
              "   7.1   : Selvanor Version (August 2023)\n"
              "   1     : irrigation method - not considered\n"
              " 100     : soil surface wetted by irrigation - not considered\n"
              "   3     : Determination of Net Irrigation requirement\n"
              "  51     : Allowable depletion of RAW (%)\n");
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/net.IRR")), NetFile);
}

// The close box asks as Main Menu does, with Cancel, and both bring an old schedule to the current layout
// even when the changes are not saved.
TEST(IrrigationEditor, AnOldScheduleIsRewrittenOnNoByMainMenuAndTheCloseBoxAlike) {
    for (bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "close box" : "Main Menu");
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseFile(folder, "old.IRR", OldScheduleFile);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
        OpenEditor(user, [&](TIrrigationMenu& f) {
            EXPECT_EQ(f.EventGrid.Cells(4, 1), "   0.0") << "the water quality of the window";
            if (closeBox)
                EXPECT_TRUE(f.CloseByUser());
            else
                EXPECT_TRUE(f.SaveButton.Click());
        });
        EXPECT_TRUE(ConfirmForm->BitBtnCancel.Enabled);
        EXPECT_EQ(test::WithoutCr(folder.Read("DATA/old.IRR")),
                  "Old schedule\n"
                  "   7.1   : Selvanor Version (August 2023)\n"
                  "   4     : Surface irrigation: Furrow\n"
                  "  80     : Percentage of soil surface wetted by irrigation\n"
                  "   1     : Irrigation schedule\n"
                  "      -9 : Day 1 is first day of growing period\n"
                  "   Day    Depth (mm)   ECw (dS/m)\n"
                  "====================================\n"
                  "     5        60          0.0\n");
    }
}

// What the rewrite of an old schedule puts on the disk is what the state holds afterwards, as the loader
// reads it, also when the wetted surface was changed before the answer.
TEST(IrrigationEditor, AnOldScheduleRewrittenOnNoIsTheStatesSchedule) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "old.IRR", OldScheduleFile);
    test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::ShowSheetsOf(f.fwComboBox);
        ASSERT_TRUE(f.fwComboBox.Pick(5));
        EXPECT_TRUE(f.SaveButton.Click());
    });
    const SharedStateSnapshot after;
    LoadIrrigationHeader(IrrigationFileFull);
    EXPECT_TRUE(test::StatesEqual(after, SharedStateSnapshot()));
}

TEST(IrrigationEditor, CreatingAScheduleFileChecksTheNameFirst) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    OpenEditor(
        user,
        [&](TIrrigationMenu& f) {
            EXPECT_EQ(f.Caption(), " Create irrigation file (irrigation schedule)");
            EXPECT_EQ(f.SaveButton.Caption(), "Create");
            EXPECT_EQ(f.LabelTypeDispl.Caption(), "Irrigation Schedule");
            EXPECT_FALSE(f.TabDescription.TabVisible);
            EXPECT_TRUE(f.CreatePanel.Visible);
            EXPECT_FALSE(f.SaveDiskButton.Visible);
            EXPECT_TRUE(f.EditFileName.Focused());
            test::ExpectUsableLayout(f, "create mode");
            test::SelectPage(f.TabEvents);
            test::TypeCell(f.EventGrid, 2, 1, "3");
            user.ExpectMessage(HasSubstr("FileName is not yet specified"));
            f.SaveButton.Click();
            EXPECT_TRUE(f.Showing());
            test::TypeOver(f.EditFileName, "my trial");
            test::TypeOver(f.EditDescription, "Maize 2014");
            f.SaveButton.Click();
        },
        IrrigationOpening::CreateSchedule);
    EXPECT_EQ(IrrigationFile, "mytrial.IRR");
    EXPECT_EQ(IrrigationFileFull, folder.Path("DATA/mytrial.IRR"));
    EXPECT_EQ(IrrigationMode, 1);
    const std::string written = test::WithoutCr(folder.Read("DATA/mytrial.IRR"));
    EXPECT_EQ(written.substr(0, written.find('\n')), "Maize 2014");
    EXPECT_THAT(written, testing::EndsWith("     3        50          0.0\n"));
}

TEST(IrrigationEditor, AnAbandonedNewFileIsStoredWithoutAFile) {
    struct Case {
        const char* Type;
        IrrigationOpening Opening;
        int Mode;
    };
    const Case cases[] = {
        {"Irrigation Schedule", IrrigationOpening::CreateSchedule, 0},
        {"Determination of Net irrigation water requirement", IrrigationOpening::CreateRequirement, 3},
        {"Generation of Irrigation Schedule", IrrigationOpening::CreateGeneration, 2}};
    test::ProgramFolder folder;
    test::ScriptedUser user;
    for (const Case& c : cases) {
        SetIrrigationToNone();
        IrrigationFile = NoFileName;
        OpenEditor(
            user, [](TIrrigationMenu& f) { f.CloseByUser(); }, c.Opening);
        EXPECT_EQ(IrrigationMode, c.Mode) << c.Type;
        EXPECT_EQ(IrrigationFile, NoFileName);
    }
}

// New generation rules abandoned by the close box with no interval for day 1: the user is told, and the
// default first rule is stored without a file, as one step.
TEST(IrrigationEditor, AnAbandonedNewGenerationWithoutAFirstRuleStoresTheDefaultRule) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    user.ExpectMessage(
        HasSubstr("Both parameters (When?) and (Depth?) should be specified for Day Number 1"));
    OpenEditor(
        user,
        [](TIrrigationMenu& f) {
            test::SelectPage(f.TabParam);
            test::TypeCell(f.ParamGrid, 2, 1, "");
            f.CloseByUser();
        },
        IrrigationOpening::CreateGeneration);
    EXPECT_EQ(IrrigationMode, 2);
    EXPECT_EQ(IrrigationFile, NoFileName);
    const std::vector<rep_IrriGenerationRule> rules = LoadIrrigationRules(IrrigationFileInUse(), 0.0);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].FromDay, 1);
}

TEST(IrrigationEditor, AFixedDay1RedatesTheEventsAndTheGrowingPeriodDropsThoseBeyondIt) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "sched.IRR", ScheduleFile);
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::SelectPage(f.TabEvents);
        f.AddButton.Click();
        f.Day1ScheduleButton.Click();
        EXPECT_FALSE(f.EditYear1Schedule.Visible);
        f.ComboBoxDay1Schedule.Pick(1);
        EXPECT_EQ(f.ComboBoxDay1Month.ItemIndex(), 4) << "the first day of the crop, in May";
        f.ComboBoxDay1Day.Pick(30);
        f.ComboBoxDay1Month.Pick(3);
        test::TypeOver(f.EditYear1Schedule, "2014");
        f.CloseDButton.Click();
        const int day1 = DateToDayNumber(31, 4, 2014);
        EXPECT_EQ(f.WorkIrrigationDay1, day1) << "31 April is 1 May, without a check";
        EXPECT_EQ(f.EventGrid.Cells(1, 1), "1 May 2014       ");
        EXPECT_EQ(f.LabelMaturityEvents.Caption(), "");
        test::TypeCell(f.EventGrid, 2, 3, "200");
        EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 3)), 200) << "beyond the crop cycle with a fixed date";
        // Back to the first day of the growing period: the event beyond the cycle goes.
        f.Day1ScheduleButton.Click();
        f.ComboBoxDay1Schedule.Pick(0);
        f.CloseDButton.Click();
        EXPECT_EQ(f.EventGrid.Cells(2, 3), "");
        EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 2)), 10);
        f.ComboBoxDay1Schedule.SetItemIndex(1);
        f.Day1ScheduleButton.Click();
        f.ComboBoxDay1Schedule.Pick(1);
        f.CloseDButton.Click();
        f.SaveButton.Click();
    });
    EXPECT_EQ(IrrigationDay1, Crop.FirstCropDay);
    EXPECT_THAT(test::WithoutCr(folder.Read("DATA/sched.IRR")),
                HasSubstr(rt::FormatInt(DateToDayNumber(1, 5, 2014), 8) +
                          " : Reference DayNr for Day 1 (= 1 May 2014       )\n"));
}

// A crop whose canopy has declined before maturity: its stage lengths add up to less than its cycle,
// and both texts name the day of maturity by the date they show.
TEST(IrrigationEditor, TheMaturityTextCountsTheWholeCycle) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "sched.IRR", ScheduleFile);
    CreateShellDialogs();
    CreateManagementForms();
    WriteDefaultCrop();
    Crop.DaysToMaturity = 140;
    DeriveCropTimings();
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
    Crop.LastCropDay = Crop.FirstCropDay + 139;
    ASSERT_LT(Crop.StageLengths[0] + Crop.StageLengths[1] + Crop.StageLengths[2] + Crop.StageLengths[3], 140);
    IrrigationMenu->LabelType.SetCaption("");
    test::OpenModal(
        user, *IrrigationMenu, [] { OpenIrrigationMenu(IrrigationOpening::Edit); },
        [](TIrrigationMenu& f) {
            const std::string maturity =
                " Day No. 140 - maturity: " + rt::Trim(DayNumberToText(Crop.LastCropDay)) + " ";
            EXPECT_EQ(f.LabelMaturityParam.Caption(), maturity);
            EXPECT_EQ(f.LabelMaturityEvents.Caption(), maturity);
            f.SaveButton.Click();
        });
}

// A row added and typed into, then cancelled, is gone when the editor opens again: each opening shows
// the file's events and nothing the cancelled session left in the table.
TEST(IrrigationEditor, ACancelledAddedRowDoesNotComeBackOnTheNextOpening) {
    const char* const FourEvents = "Four events\n"
                                   "   7.1   : Selvanor Version (August 2023)\n"
                                   "   1     : Sprinkler irrigation\n"
                                   " 100     : Percentage of soil surface wetted by irrigation\n"
                                   "   1     : Irrigation schedule\n"
                                   "      -9 : Day 1 is first day of growing period\n"
                                   "   Day    Depth (mm)   ECw (dS/m)\n"
                                   "====================================\n"
                                   "     5        30          0.5\n"
                                   "    15        30          0.5\n"
                                   "    25        30          0.5\n"
                                   "    35        30          0.5\n";
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "four.IRR", FourEvents);
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::SelectPage(f.TabEvents);
        ASSERT_EQ(f.EventGrid.RowCount(), 5);
        f.AddButton.Click();
        ASSERT_EQ(f.EventGrid.RowCount(), 6);
        ASSERT_TRUE(f.EventGrid.EditCell(2, 5, "30"));
        f.CancelButton.Click();
    });
    EXPECT_FALSE(IrrigationMenu->Showing());
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/four.IRR")), FourEvents);
    for (int opening = 1; opening <= 2; ++opening)
        OpenEditor(user, [&](TIrrigationMenu& f) {
            EXPECT_EQ(f.EventGrid.RowCount(), 5) << "opening " << opening << ": a row for each event only";
            EXPECT_EQ(Trimmed(f.EventGrid.Cells(2, 4)), 35) << "opening " << opening;
            EXPECT_EQ(f.EventGrid.Row(), 1);
            f.CancelButton.Click();
        });
}

TEST(IrrigationEditor, WaterQualityFieldsSpinButtonsAndClassesAgree) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    IrrigationMode = IrrigationGeneration;
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::SelectPage(f.TabParam);
        f.ComboBoxECwBis.Pick(4);
        EXPECT_EQ(f.EditECw.Text(), "   4.0");
        EXPECT_EQ(f.ComboBoxECw.ItemIndex(), 4);
        f.SpinButton2.ClickDown();
        EXPECT_EQ(f.EditECwBis.Text(), "   3.9");
        user.ExpectMessage(
            testing::Eq("ERROR:\nIrrigation water quality: value is larger than Maximum (=  15.000)"));
        test::TypeOver(f.EditECwBis, "20");
        f.EditECwBis.PressKey(ui::VK_RETURN);
        EXPECT_EQ(f.EditECw.Text(), "  15.0");
        f.SpinButton2.ClickUp();
        EXPECT_EQ(f.WorkIrriECw, 15.0) << "never above 15";
        f.AssignECwBisButton.Click();
        EXPECT_EQ(f.ParamGrid.Cells(4, 1), "  15.0");
        f.CancelButton.Click();
    });
    struct Class {
        double ECw;
        int Class;
    };
    for (const Class& c :
         {Class{0.25, 0}, Class{0.3, 1}, Class{1.0, 1}, Class{3.0, 3}, Class{3.1, 4}, Class{-1.0, 0}})
        EXPECT_EQ(IrrigationWaterClass(c.ECw), c.Class) << c.ECw;
}

TEST(IrrigationEditor, TheEventPlotScalesToTheLargestDepth) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "sched.IRR", ScheduleFile);
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::SelectPage(f.TabEvents);
        f.CC1Button.Click();
        f.PlotButton.Click();
        EXPECT_TRUE(f.PlotPanel.Visible);
        EXPECT_FALSE(f.CropPanel1.Visible);
        const int h = f.ImagePlot.Height;
        const int w = f.ImagePlot.Width;
        std::vector<int> lines;
        std::vector<ui::TRect> bars;
        for (const ui::DrawOp& op : f.ImagePlot.Canvas.Ops()) {
            if (op.Kind == ui::DrawKind::LineTo && op.Pen.Style == ui::psDot) lines.push_back(op.Points[1].Y);
            if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clBlue)
                bars.push_back(
                    ui::NormalRect(op.Points[0].X, op.Points[0].Y, op.Points[1].X, op.Points[1].Y));
        }
        // Depths 30 and 40: the axis goes to 45, lines every 10 mm.
        auto y = [h](int v) { return h - static_cast<int>(rt::Round(v / 45.0 * h)); };
        EXPECT_EQ(lines, (std::vector<int>{y(10), y(20), y(30), y(40)}));
        ASSERT_EQ(bars.size(), 2u);
        EXPECT_EQ(bars[0].Left, 0) << "day 1 is drawn over the first day of the growing period";
        EXPECT_EQ(bars[1].Left, static_cast<int>(rt::Round(9.0 / 120 * w)));
        EXPECT_EQ(bars[1].Top, y(40));
        f.CancelButton.Click();
    });
}

// The editor and the display draw the same crop panels.
TEST(IrrigationEditor, CropPanelsShowTheCanopyWithAndWithoutFertilityStressOverTheTimeAxis) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "sched.IRR", ScheduleFile);
    Crop.CalendarDaysMode = true;
    Crop.DaysToEmergence = 10;
    Crop.DaysToCCx = 50;
    Crop.DaysToSenescenceStart = 90;
    Crop.CCo = 0.05;
    Crop.CCx = 0.80;
    Crop.CGC = 0.12;
    Crop.CDC = 0.05;
    Crop.FloweringDeterminancy = false;
    FieldManagement.FertilityStress = 20; // reduces CGC and CCx by 20 % (linear response)
    auto expectCanopy = [](const TIrriCropPanel& panel1, const TIrriCropPanel& panel2) {
        for (const ui::Image* image : {&panel1.ImageCrop, &panel2.ImageCrop}) {
            // The canopy chart is copied in at the top, the time axis at the bottom.
            std::shared_ptr<const ui::TPicture> chart, axis;
            for (const ui::DrawOp& op : image->Picture.Ops) {
                if (op.Kind != ui::DrawKind::Draw) continue;
                (op.Points[0].Y == 0 ? chart : axis) = op.Picture;
                if (op.Points[0].Y != 0) {
                    EXPECT_EQ(op.Points[0].Y + op.Picture->Height, image->Height) << "the axis at the bottom";
                }
            }
            ASSERT_TRUE(chart && axis) << image->Name;
            EXPECT_EQ(chart->Width, image->Width);
            EXPECT_EQ(axis->Width, image->Width);

            // The highest point of the unstressed (grey) and stressed (green) canopy, 120 days each.
            auto highest = [&chart](ui::TColor brush, size_t& days) {
                int top = chart->Height;
                days = 0;
                for (const ui::DrawOp& op : chart->Ops) {
                    if (op.Kind != ui::DrawKind::Polygon || op.Brush.Color != brush) continue;
                    ++days;
                    for (const ui::TPoint& p : op.Points)
                        top = std::min(top, p.Y);
                }
                return top;
            };
            size_t greyDays = 0, greenDays = 0;
            const int grey = highest(ui::clGray, greyDays);
            const int green = highest(ui::clGreen, greenDays);
            EXPECT_EQ(greyDays, 120u);
            EXPECT_EQ(greenDays, 120u);
            EXPECT_EQ(grey, rt::Round((1.1 - 0.80) / 1.1 * chart->Height))
                << "CCx of the crop on a top of 110 %";
            EXPECT_GT(green, grey) << "the stressed canopy stays lower";

            // Ticks every 15 days of the 120-day cycle with their labels.
            std::vector<std::string> labels;
            std::vector<int> ticks;
            for (const ui::DrawOp& op : axis->Ops) {
                if (op.Kind == ui::DrawKind::TextOut) labels.push_back(op.Text);
                if (op.Kind == ui::DrawKind::LineTo) ticks.push_back(op.Points[1].X);
            }
            EXPECT_EQ(labels, (std::vector<std::string>{"15", "30", "45", "60", "75", "90", "105"}));
            ASSERT_FALSE(ticks.empty());
            EXPECT_EQ(ticks.front(), rt::Round(15.0 * image->Width / 120));
        }
        EXPECT_TRUE(panel1.LabelFertility.Visible && panel2.LabelFertility.Visible);
    };
    OpenEditor(user, [&](TIrrigationMenu& f) {
        expectCanopy(f.CropPanel1, f.CropPanel2);
        f.CancelButton.Click();
    });
    user.OnModal("DisplayIrriForm", [&](ui::Form& form) {
        auto& d = static_cast<TDisplayIrriForm&>(form);
        expectCanopy(d.CropPanel1, d.CropPanel2);
        d.OKButton.Click();
    });
    DisplayIrriForm->ShowModal();
}

// A day typed in a new row completes its empty depth from the row above as the row is left, also when it
// is left for that depth cell: letters typed there are refused, and the cell the user typed over (empty)
// comes back, not the depth of the row above, which a save would have written as the user's.
TEST(IrrigationEditor, ARefusedDepthKeepsWhatTheUserTypedOver) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "sched.IRR", ScheduleFile);
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::SelectPage(f.TabEvents);
        f.AddButton.Click();
        ASSERT_TRUE(f.EventGrid.EditCell(2, 3, "20"));
        ASSERT_EQ(f.EventGrid.Cells(3, 3), "");
        user.ExpectMessage(testing::Eq("ERROR:\nNet application (mm): \"abc\" is not a number"));
        test::TypeCell(f.EventGrid, 3, 3, "abc");
        EXPECT_EQ(f.EventGrid.Cells(3, 3), "");
        test::TypeCell(f.EventGrid, 3, 3, "25");
        f.SaveButton.Click();
    });
    EXPECT_THAT(test::WithoutCr(folder.Read("DATA/sched.IRR")),
                HasSubstr("    10        40          1.0\n    20        25          0.5\n"));
}

// A depth emptied in a row of the schedule refuses the save, naming the row and the field in the user's
// language; the editor stays open and the file keeps what it held.
TEST(IrrigationEditor, AnEmptiedDepthRefusesTheSaveNamingRowAndField) {
    const char* texts[] = {"event row 2: the depth is empty: type a whole number",
                           "ligne 2 des irrigations: la profondeur est vide: saisissez un nombre entier"};
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        test::ProgramFolder folder;
        test::ScriptedUser user;
        Language = language;
        UseFile(folder, "sched.IRR", ScheduleFile);
        // Asked first: Yes goes to the save, which refuses the table.
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        user.ExpectMessage(HasSubstr(texts[language]));
        OpenEditor(user, [&](TIrrigationMenu& f) {
            test::SelectPage(f.TabEvents);
            test::TypeCell(f.EventGrid, 3, 2, "");
            f.SaveButton.Click();
            EXPECT_TRUE(f.Showing());
            f.CancelButton.Click();
        });
        EXPECT_EQ(test::WithoutCr(folder.Read("DATA/sched.IRR")), ScheduleFile);
    }
    Language = 0;
}

// A cell of the first rule emptied in a rules file in use refuses the save, naming the row and the
// field: it has no rule before it to repeat, and -9 written there would be refused by the file's reader
// (interval, ECw) or run as a depth of -9 mm.
TEST(IrrigationEditor, AnEmptiedCellOfTheFirstRuleRefusesTheSave) {
    const char* const RulesFile = "Trial rules\n"
                                  "   7.1   : Selvanor Version (August 2023)\n"
                                  "   1     : Sprinkler irrigation\n"
                                  " 100     : Percentage of soil surface wetted by irrigation\n"
                                  "   2     : Generate irrigation schedule\n"
                                  "   1     : Time criterion = fixed intervals\n"
                                  "   1     : Back to Field Capacity\n"
                                  "\n"
                                  "  From day   Interval (days)   Back to FC (+/- mm)   ECw (dS/m)\n"
                                  "==================================================================\n"
                                  "       1           7                   0                  0.5\n"
                                  "      30          10                   5                  0.5\n";
    struct Case {
        int Column;
        const char* Message;
    };
    for (const Case& c : {Case{2, "rule row 1: the time value is empty: type a whole number"},
                          Case{3, "rule row 1: the depth value is empty: type a whole number"},
                          Case{4, "rule row 1: the ECw is empty: type a number"}}) {
        SCOPED_TRACE(c.Message);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseFile(folder, "rules.IRR", RulesFile);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        user.ExpectMessage(HasSubstr(c.Message));
        OpenEditor(user, [&](TIrrigationMenu& f) {
            test::SelectPage(f.TabParam);
            test::TypeCell(f.ParamGrid, c.Column, 1, "");
            f.SaveButton.Click();
            EXPECT_TRUE(f.Showing());
            f.CancelButton.Click();
        });
        EXPECT_EQ(test::WithoutCr(folder.Read("DATA/rules.IRR")), RulesFile);
        EXPECT_NO_THROW(LoadIrrigationRules(IrrigationFileFull, 0.0));
    }
}

// A save that cannot be written, followed by Cancel: the irrigation in use keeps its own description,
// not the one typed for the save that failed.
TEST(IrrigationEditor, ARefusedSaveThenCancelKeepsTheDescriptionInUse) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder, "sched.IRR", ScheduleFile);
    rt::CreateDirectories(folder.Path("DATA/sched.IRR.new~")); // where the file is put together
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    user.ExpectMessage(HasSubstr("sched.IRR"));
    OpenEditor(user, [&](TIrrigationMenu& f) {
        test::TypeOver(f.IrriDescriptionEdit, "Typed for the save");
        f.SaveButton.Click();
        EXPECT_TRUE(f.Showing());
        f.CancelButton.Click();
    });
    EXPECT_EQ(IrrigationDescription, "Trial schedule");
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/sched.IRR")), ScheduleFile);
}

// A schedule or a rules table longer than the Add button reaches, as the run reads it whole: the editor
// holds every event and rule, and a save of a changed description writes them all back.
TEST(IrrigationEditor, HoldsEveryEventAndRuleOfALongFileAndSavesThemAll) {
    struct Case {
        const char* Name;
        std::string Head; // lines 2-10 up to the ruler
        int Rows;
        std::function<std::string(int)> Row;
    };
    const std::string common = "   7.1   : Selvanor Version (August 2023)\n"
                               "   1     : Sprinkler irrigation\n"
                               " 100     : Percentage of soil surface wetted by irrigation\n";
    const Case cases[] = {
        {"events",
         common + "   1     : Irrigation schedule\n"
                  "      -9 : Day 1 is first day of growing period\n"
                  "   Day    Depth (mm)   ECw (dS/m)\n"
                  "====================================\n",
         120, [](int r) { return rt::FormatInt(r, 6) + rt::FormatInt(10 + r % 7, 10) + "          0.5\n"; }},
        {"rules",
         common + "   2     : Generate irrigation schedule\n"
                  "   1     : Time criterion = fixed intervals\n"
                  "   1     : Back to Field Capacity\n"
                  "\n"
                  "  From day   Interval (days)   Back to FC (+/- mm)   ECw (dS/m)\n"
                  "==================================================================\n",
         40,
         [](int r) {
             return rt::FormatInt(2 * r - 1, 8) + rt::FormatInt(2 + r % 5, 12) + rt::FormatInt(r % 3, 20) +
                    "                  0.5\n";
         }},
    };
    const auto contents = [](const std::string& path) {
        std::vector<std::string> rows;
        for (const rep_IrriScheduleEvent& e : LoadIrrigationEvents(path, 0.0))
            rows.push_back(std::to_string(e.Day) + " " + std::to_string(e.Depth) + " " +
                           rt::FloatToStr(e.ECw));
        return rows;
    };
    const auto rules = [](const std::string& path) {
        std::vector<std::string> rows;
        for (const rep_IrriGenerationRule& r : LoadIrrigationRules(path, 0.0))
            rows.push_back(std::to_string(r.FromDay) + " " + std::to_string(r.TimeValue) + " " +
                           std::to_string(r.DepthValue) + " " + rt::FloatToStr(r.ECw));
        return rows;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        std::string text = "Long table\n" + c.Head;
        for (int r = 1; r <= c.Rows; ++r)
            text += c.Row(r);
        UseFile(folder, "long.IRR", text.c_str());
        const bool events = std::string(c.Name) == "events";
        const std::vector<std::string> before =
            events ? contents(IrrigationFileFull) : rules(IrrigationFileFull);
        ASSERT_EQ(before.size(), static_cast<size_t>(c.Rows));
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        OpenEditor(user, [&](TIrrigationMenu& f) {
            test::SelectPage(f.TabDescription);
            test::TypeOver(f.IrriDescriptionEdit, "Long table, checked");
            f.SaveButton.Click();
        });
        EXPECT_EQ(IrrigationDescription, "Long table, checked");
        EXPECT_EQ(events ? contents(IrrigationFileFull) : rules(IrrigationFileFull), before);
    }
}
