// The irrigation editor's saves read back: random modes, methods, bund heights, criteria, rules and
// events, saved under a new name and read by the irrigation file's readers as the editor showed them; a
// table with a cell left empty is refused with a message and nothing written.
// A save whose file cannot be written or read leaves the irrigation in use as it was.
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/Management.h"
#include "dialogs/SaveAsDialog.h"
#include "management/IrrigationFile.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementForms.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>
#include <vector>

namespace {

// The irrigation modes as the files give them.
constexpr int ModeRainfed = 0, ModeSchedule = 1, ModeGeneration = 2, ModeNetRequirement = 3;

// The numbers of a grid as the user sees them: the rows from the first whose first value cell is not
// empty, the columns from `first` to `last`.
std::vector<std::vector<double>> GridNumbers(const ui::StringGrid& grid, int first, int last) {
    std::vector<std::vector<double>> rows;
    for (int r = 1; r < grid.RowCount() && !rt::Trim(grid.Cells(first, r)).empty(); ++r) {
        std::vector<double> row;
        for (int c = first; c <= last; ++c)
            row.push_back(rt::StrToFloat(rt::Trim(grid.Cells(c, r))));
        rows.push_back(row);
    }
    return rows;
}

// Whether a row the grid holds (from the first whose first value cell is not empty) has a cell of the
// columns `first` to `last` left empty: the user emptied it, and nothing stands for it in the file.
bool IrrigationRowCellEmpty(const ui::StringGrid& grid, int first, int last) {
    for (int r = 1; r < grid.RowCount() && !rt::Trim(grid.Cells(first, r)).empty(); ++r)
        for (int c = first; c <= last; ++c)
            if (rt::Trim(grid.Cells(c, r)).empty()) return true;
    return false;
}

// What the file must hold: the mode and settings, and the rows of its table.
struct IrrigationShown {
    int Mode = 0, Method = 0, WettedSurface = 0, TimeCriterion = 0, DepthCriterion = 0, Depletion = 0;
    int Day1 = -9; // of the schedule
    std::vector<std::vector<double>> Rows;
};

const std::vector<test::SavedField<IrrigationShown>> IrrigationFields = {
    {"mode", [](const IrrigationShown& s) { return double(s.Mode); }},
    {"method", [](const IrrigationShown& s) { return s.Mode == ModeNetRequirement ? 0.0 : s.Method; }},
    {"wetted surface",
     [](const IrrigationShown& s) { return s.Mode == ModeNetRequirement ? 0.0 : s.WettedSurface; }},
    {"time criterion", [](const IrrigationShown& s) { return double(s.TimeCriterion); }},
    {"depth criterion", [](const IrrigationShown& s) { return double(s.DepthCriterion); }},
    {"allowable depletion", [](const IrrigationShown& s) { return double(s.Depletion); }},
    {"day 1 of the schedule", [](const IrrigationShown& s) { return double(s.Day1); }},
    {"rows", [](const IrrigationShown& s) { return static_cast<double>(s.Rows.size()); }},
};

class IrrigationRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateManagementForms();
        Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
        Crop.LastCropDay = Crop.FirstCropDay + 119;
        Crop.StageLengths = {15, 30, 50, 25};
        Crop.DaysToMaturity = 120;
        Crop.PlantingMethod = PlantingSown;
        user.AllowMessages(); // values beyond a cell's limits are brought to them with a message
    }

    static void SaveAs(test::ScriptedUser& user, const std::string& name) {
        user.OnModal("CopyMenu", [name](ui::Form& f) {
            auto& copy = static_cast<TCopyMenu&>(f);
            test::TypeOver(copy.EditNewName, name);
            copy.CopyButton.Click();
        });
    }

    // Rules typed below the first one, from days ascending, values within the criteria's limits.
    // A cell emptied and typed again, or left empty (true).
    static bool EmptyACell(ui::StringGrid& grid, test::Dice& dice, int col, int row,
                           const std::string& again) {
        test::TypeCell(grid, col, row, "");
        if (dice.Chance(25)) return true;
        test::TypeCell(grid, col, row, again);
        return false;
    }

    // The water quality of the table's rows: typed into its field (perhaps emptied, with a comma or beyond
    // its ends), stepped with the arrows or taken from its list, and given to every row.
    // True when the quality was given to every row.
    static bool DrawECw(ui::Edit& edit, ui::SpinButton& spin, ui::ComboBox& classes, ui::Button& assign,
                        test::Dice& dice) {
        if (!test::Reachable(edit)) return false;
        if (dice.Chance(60)) test::TypeInto(edit, test::TypedNumber(dice, 0, 15, 1));
        for (int i = dice.Int(-3, 3); i != 0; i += i > 0 ? -1 : 1)
            i > 0 ? spin.ClickUp() : spin.ClickDown();
        if (dice.Chance(50)) test::PickEach(classes, dice);
        return dice.Chance(50) && assign.Click();
    }

    // A fraction of a millimetre typed over an amount: the file keeps whole ones, and the cell refuses it
    // with a message and shows again what it held, as the reader would refuse it.
    void TypeFraction(ui::StringGrid& grid, int col, int row, test::Dice& dice) {
        const std::string was = grid.Cells(col, row);
        const std::size_t messages = user.Messages().size();
        test::TypeCell(grid, col, row,
                       std::to_string(dice.Int(0, 400)) + "." + std::to_string(dice.Int(1, 9)));
        EXPECT_EQ(grid.Cells(col, row), was) << "a fraction typed in column " << col << " is refused";
        EXPECT_EQ(user.Messages().size(), messages + 1) << "a fraction typed in column " << col << " is said";
    }

    void TypeRules(TIrrigationMenu& f, test::Dice& dice) {
        int from = 1;
        const FieldLimits& time = f.WorkIrriTimeCriterion == 0 ? limits::RuleInterval : limits::RuleTimeValue;
        const FieldLimits& depth = f.WorkIrriDepthCriterion == 0 ? limits::RuleBackToFC : limits::RuleDepth;
        for (int r = 2, rows = dice.Int(0, 3); r < 2 + rows; ++r) {
            from += dice.Int(1, 40);
            test::TypeCell(f.ParamGrid, 1, r, std::to_string(from));
            test::TypeCell(f.ParamGrid, 2, r,
                           std::to_string(dice.Int(time.LowWhole(), time.HighWhole() + 20)));
            test::TypeCell(f.ParamGrid, 3, r,
                           std::to_string(dice.Int(depth.LowWhole(), depth.HighWhole() + 20)));
            if (dice.Chance(20)) TypeFraction(f.ParamGrid, dice.Int(2, 3), r, dice);
            if (dice.Chance(50)) test::TypeCell(f.ParamGrid, 4, r, test::TypedNumber(dice, 0, 15, 1));
        }
    }

    void TypeEvents(TIrrigationMenu& f, test::Dice& dice) {
        if (dice.Chance(30)) {
            test::PickEach(f.AddComboBox, dice);
            f.AddButton.Click();
        }
        int day = 0;
        for (int r = 1, rows = dice.Int(1, 4); r <= rows; ++r) {
            day += dice.Int(1, 30);
            test::TypeCell(f.EventGrid, 2, r, std::to_string(day));
            if (dice.Chance(20)) TypeFraction(f.EventGrid, 3, r, dice);
            test::TypeCell(f.EventGrid, 3, r,
                           std::to_string(dice.Int(0, limits::IrrigationDepth.HighWhole() + 20)));
            if (dice.Chance(20)) TypeFraction(f.EventGrid, 3, r, dice);
            if (dice.Chance(40)) test::TypeCell(f.EventGrid, 4, r, test::TypedNumber(dice, 0, 15, 1));
        }
        DrawECw(f.EditECw, f.SpinECw, f.ComboBoxECw, f.AssingECwButton, dice);
    }

    // Day 1 of the schedule: the growing period's first day, or a date of every day, month and year.
    static void DrawDay1(TIrrigationMenu& f, test::Dice& dice) {
        if (!dice.Chance(70) || !f.Day1ScheduleButton.Click()) return;
        f.ComboBoxDay1Schedule.Pick(1);
        if (dice.Chance(30)) f.ComboBoxDay1Schedule.Pick(0);
        if (test::Reachable(f.ComboBoxDay1Month)) {
            test::PickEach(f.ComboBoxDay1Month, dice);
            test::PickEach(f.ComboBoxDay1Day, dice);
            if (dice.Chance(50)) test::TypeInto(f.EditYear1Schedule, test::TypedNumber(dice, 1902, 2099, 0));
        }
        f.CloseDButton.Click();
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        SetIrrigationToNone();
        IrrigationFile = NoFileName;
        FieldManagement.BundHeight = dice.Chance(30) ? 0.0 : dice.Real(0.01, 2.0, 2);
        const int mode =
            dice.Pick(std::vector<int>{ModeGeneration, ModeGeneration, ModeSchedule, ModeNetRequirement});
        const std::string name = "RoundTrip" + std::to_string(seed);
        IrrigationShown shown;
        std::vector<double> proposed;
        bool leftEmpty = false;
        test::OpenModal(
            user, *IrrigationMenu, [] { OpenIrrigationMenu(IrrigationOpening::Edit); },
            [&](TIrrigationMenu& f) {
                ui::RadioButton& modeRadio = mode == ModeGeneration ? f.RadioGenerate
                                             : mode == ModeSchedule ? f.RadioManual
                                                                    : f.RadioInet;
                if (test::Reachable(f.IrriDescriptionEdit) && dice.Chance(50))
                    test::TypeInto(f.IrriDescriptionEdit, dice.Pick(std::vector<std::string>{
                                                              "", "Every 7 days, 30 mm", "Goutte à goutte"}));
                if (dice.Chance(20)) EXPECT_TRUE(f.RadioNO.Click());
                EXPECT_TRUE(modeRadio.Click());
                if (mode != ModeNetRequirement) {
                    test::SelectPage(f.TabMethod);
                    ui::RadioButton* methods[] = {&f.RadioSprinkler, &f.RadioDrip, &f.RadioSurface};
                    const int method = dice.Turn(3);
                    methods[method]->Click();
                    if (method == 2) {
                        ui::RadioButton* surface[] = {&f.RadioBasin, &f.RadioBorder, &f.RadioFurrow};
                        surface[dice.Turn(3, seed / 3)]->Click();
                    }
                    if (test::Reachable(f.fwComboBox) && dice.Chance(60)) test::PickEach(f.fwComboBox, dice);
                }
                if (mode == ModeGeneration) {
                    test::SelectPage(f.TabParam);
                    ui::RadioButton* time[] = {&f.RadioFixedTime, &f.RadioDepletion, &f.RadioRAW,
                                               &f.RadioWaterBunds};
                    time[dice.Turn(4)]->Click();
                    if (f.RadioFC.Enabled && dice.Chance(50))
                        f.RadioFC.Click();
                    else if (dice.Chance(50))
                        f.RadioFixedDepth.Click();
                    // The first rule is the one the editor proposes for the criteria: the user leaves it.
                    proposed = GridNumbers(f.ParamGrid, 1, 4).at(0);
                    TypeRules(f, dice);
                    // Rule 1 given another quality or an emptied cell typed again is no longer the one
                    // proposed.
                    if (DrawECw(f.EditECwBis, f.SpinButton2, f.ComboBoxECwBis, f.AssignECwBisButton, dice))
                        proposed.clear();
                    if (dice.Chance(20)) {
                        leftEmpty = EmptyACell(f.ParamGrid, dice, dice.Int(2, 4), 1, "10");
                        proposed.clear();
                    }
                    // A rule's quality typed as nothing is an emptied cell too.
                    leftEmpty = leftEmpty || IrrigationRowCellEmpty(f.ParamGrid, 1, 4);
                    if (!leftEmpty) shown.Rows = GridNumbers(f.ParamGrid, 1, 4);
                } else if (mode == ModeSchedule) {
                    test::SelectPage(f.TabEvents);
                    DrawDay1(f, dice);
                    TypeEvents(f, dice);
                    shown.Day1 = f.WorkIrrigationDay1;
                    leftEmpty = IrrigationRowCellEmpty(f.EventGrid, 2, 4);
                    if (!leftEmpty) shown.Rows = GridNumbers(f.EventGrid, 2, 4);
                } else {
                    test::SelectPage(f.TabInet);
                    if (dice.Chance(50)) test::TypeInto(f.PercRAWEdit, test::TypedNumber(dice, 0, 100, 0));
                    for (int i = dice.Int(-5, 5); i != 0; i += i > 0 ? -1 : 1)
                        i > 0 ? f.SpinButton1.ClickUp() : f.SpinButton1.ClickDown();
                    shown.Depletion = f.WorkAllowableDepletion;
                }
                if (leftEmpty) {
                    // An emptied cell of a rule or an event is refused before anything is written:
                    // nothing stands for it in the file (the editor wrote -9, which its reader refuses or
                    // takes as a depth). Save on disk asks the name first, then its save refuses the table.
                    user.ForgetMessages();
                    SaveAs(user, name);
                    f.SaveDiskButton.Click();
                    EXPECT_EQ(user.DropScripts("CopyMenu"), 0u) << "the name asked first";
                    EXPECT_TRUE(f.Showing()) << "a table with an empty cell is refused";
                    EXPECT_FALSE(user.Messages().empty())
                        << "a table with an empty cell is refused with a message";
                    if (f.Showing()) f.CancelButton.Click();
                    return;
                }
                shown.Mode = mode;
                shown.Method = f.ReadMethodControls();
                shown.WettedSurface = 10 * f.fwComboBox.ItemIndex();
                if (mode == ModeGeneration) {
                    shown.TimeCriterion = f.WorkIrriTimeCriterion;
                    shown.DepthCriterion = f.WorkIrriDepthCriterion;
                }
                SaveAs(user, name);
                f.SaveDiskButton.Click();
            });
        if (leftEmpty) {
            user.ForgetMessages();
            EXPECT_EQ(IrrigationFile, NoFileName);
            EXPECT_FALSE(rt::FileExists(DataPath + name + ".IRR"));
            return;
        }
        EXPECT_EQ(IrrigationFile, name + ".IRR");
        IrrigationShown read;
        ASSERT_TRUE(test::ReadBack([&] {
            LoadIrrigationHeader(DataPath + name + ".IRR");
            read.Mode = IrrigationMode;
            read.Method = mode == ModeNetRequirement ? 0 : IrrigationMethod;
            read.WettedSurface = mode == ModeNetRequirement ? 0 : ProgramSettings.WettedSurfaceSeason;
            if (mode == ModeGeneration) {
                read.TimeCriterion = IrriTimeCriterion;
                read.DepthCriterion = IrriDepthCriterion;
                for (const rep_IrriGenerationRule& r : LoadIrrigationRules(DataPath + name + ".IRR", 0.0))
                    read.Rows.push_back(
                        {double(r.FromDay), double(r.TimeValue), double(r.DepthValue), r.ECw});
            } else if (mode == ModeSchedule) {
                read.Day1 = IrrigationDay1;
                for (const rep_IrriScheduleEvent& e : LoadIrrigationEvents(DataPath + name + ".IRR", 0.0))
                    read.Rows.push_back({double(e.Day), double(e.Depth), e.ECw});
            } else {
                read.Depletion = ProgramSettings.NetIrriDepletion;
            }
        }));
        test::ExpectFieldsRead(IrrigationFields, shown, read);
        if (!proposed.empty() && !read.Rows.empty())
            for (std::size_t c = 0; c < proposed.size(); ++c)
                EXPECT_NEAR(read.Rows[0][c], proposed[c], 0.05) << "field first rule, column " << c + 1;
        for (std::size_t r = 0; r < std::min(shown.Rows.size(), read.Rows.size()); ++r)
            for (std::size_t c = 0; c < shown.Rows[r].size(); ++c)
                EXPECT_NEAR(shown.Rows[r][c], read.Rows[r][c], 0.05)
                    << "field row " << r + 1 << " column " << c + 1;
    }
};

TEST_F(IrrigationRoundTrip, RandomEditsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("irrigation editor", seed));
        RoundTrip(seed);
    }
    // The editor opens here on an irrigation without a file: what names and describes a file, and the
    // fields of a creation, are not offered.
    EXPECT_TRUE(test::EveryControlDrawn(*IrrigationMenu, drawn,
                                        {{"EditIrriFile", "shows the file's name"},
                                         {"IrriDescriptionEdit", "describes a file in use: there is none"},
                                         {"EditFileName", "names a file being created"},
                                         {"EditExt", "names a file being created"},
                                         {"EditDescription", "describes a file being created"}}));
}

// A Save as whose file cannot be written is not the irrigation in use: the one before stays, and the
// editor stays open with what was typed.
TEST_F(IrrigationRoundTrip, AFailedSaveAsLeavesTheIrrigationInUse) {
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    rt::CreateDirectories(DataPath + "Blocked.IRR.new~"); // where the new file is put together
    SaveAs(user, "Blocked");
    user.ExpectMessage(testing::HasSubstr("Blocked.IRR"));
    test::OpenModal(
        user, *IrrigationMenu, [] { OpenIrrigationMenu(IrrigationOpening::Edit); },
        [&](TIrrigationMenu& f) {
            EXPECT_TRUE(f.RadioInet.Click());
            f.SaveDiskButton.Click();
            EXPECT_TRUE(f.Showing());
            EXPECT_TRUE(f.RadioInet.Checked());
            f.CancelButton.Click();
        });
    EXPECT_EQ(IrrigationFile, NoFileName);
    EXPECT_EQ(IrrigationMode, ModeRainfed);
}

} // namespace
