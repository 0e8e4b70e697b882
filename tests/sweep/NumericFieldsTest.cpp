// Every numeric field and grid cell of every window, each window opened as its opener prepares it with the
// example project loaded: letters typed into it are refused with "… is not a number" and the field shows
// its value again; a number too long for any field gets the range message and the field shows its value
// again. A window added to CreateAllForms() is swept without a change here.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/ValidatedInput.h"
#include "management/windows/OffSeason.h"
#include "run/RunWindow.h"
#include "shell/AllForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/AsOpened.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui/Ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

std::string Where(const ui::Control& c) {
    return c.OwnerForm()->Name + "." + c.Name;
}

bool Shown(ui::Control& c) {
    if (!c.Visible) return false;
    return c.Type() != ui::ControlType::TabSheet || static_cast<ui::TabSheet&>(c).TabVisible;
}

// The fields a person can type a number into: shown with a number in them, editable, checked as they are
// left; and the grids that take typing.
void NumericControls(ui::Control& c, std::vector<ui::Edit*>& fields, std::vector<ui::StringGrid*>& grids) {
    if (!Shown(c)) return;
    if (c.Type() == ui::ControlType::Edit) {
        auto& e = static_cast<ui::Edit&>(c);
        if (!e.ReadOnly && e.Enabled && e.OnExit && TypedNumber(e.Text())) fields.push_back(&e);
    }
    if (c.Type() == ui::ControlType::StringGrid) {
        auto& g = static_cast<ui::StringGrid&>(c);
        if (g.Enabled && g.HasOption(ui::goEditing)) grids.push_back(&g);
    }
    for (ui::Control* child : c.Controls())
        NumericControls(*child, fields, grids);
}

bool Holds(const std::vector<std::string>& messages, const std::string& part) {
    for (const std::string& m : messages)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

std::string Said(const std::vector<std::string>& messages) {
    std::string all;
    for (const std::string& m : messages)
        all += "[" + m + "] ";
    return all.empty() ? "nothing" : all;
}

struct Typed {
    const char* Text;
    const char* Message;
};
const Typed typed[] = {{"abc", "\"abc\" is not a number"}, {"1e200", "value is larger than Maximum"}};

// Controls whose range message is their own rather than the shared one: a number too long for them gets
// that message instead.
struct OwnRangeMessage {
    const char* Where;
    const char* Message;
};
const OwnRangeMessage ownRangeMessages[] = {
    // The climate series editors answer any value outside a column's limits with one message that names
    // both limits; a number too long for any value is such a value.
    {"ClimateMenu.ClimateGrid", "Value smaller than Minimum or larger than Maximum"},
    {"ClimateTmpMenu.ClimateGrid", "Value smaller than Minimum or larger than Maximum"},
};

// The message that must follow typing t into the control at `where`.
const char* Expected(const std::string& where, const Typed& t) {
    if (&t == &typed[1])
        for (const OwnRangeMessage& own : ownRangeMessages)
            if (where == own.Where) return own.Message;
    return t.Message;
}

void SweepFields(test::ScriptedUser& user, std::vector<ui::Edit*> const& fields, int& checked) {
    for (ui::Edit* field : fields) {
        test::ShowSheetsOf(*field);
        if (!field->CanUserAct()) continue;
        for (const Typed& t : typed) {
            SCOPED_TRACE(Where(*field) + " \"" + t.Text + "\"");
            const std::string shown = field->Text();
            if (!field->Click()) continue; // the field before it kept the focus
            user.ForgetMessages();
            ASSERT_TRUE(field->TypeText(t.Text));
            const std::string typedShown = field->Text();
            field->Leave();
            EXPECT_TRUE(Holds(user.MessageTexts(), Expected(Where(*field), t)))
                << "no message says so: " << Said(user.MessageTexts()) << " typed " << (typedShown);
            EXPECT_EQ(field->Text(), shown) << "the field lost its value";
            ++checked;
        }
    }
}

void SweepGrids(test::ScriptedUser& user, std::vector<ui::StringGrid*> const& grids, int& checked) {
    for (ui::StringGrid* grid : grids) {
        test::ShowSheetsOf(*grid);
        if (!grid->CanUserAct()) continue;
        for (int r = grid->FixedRows; r < grid->RowCount(); ++r)
            for (int c = grid->FixedCols; c < grid->ColCount(); ++c) {
                if (grid->ColWidths(c) <= 0 || grid->RowHeights(r) <= 0) continue;
                if (!TypedNumber(grid->Cells(c, r))) continue;
                for (const Typed& t : typed) {
                    SCOPED_TRACE(Where(*grid) + " cell " + std::to_string(c) + "," + std::to_string(r) +
                                 " \"" + t.Text + "\"");
                    const std::string shown = grid->Cells(c, r);
                    user.ForgetMessages();
                    if (!grid->EditCell(c, r, t.Text)) continue; // a cell that takes no typing
                    const std::string typedShown = grid->Cells(c, r);
                    grid->PressKey(ui::VK_RETURN);
                    EXPECT_TRUE(Holds(user.MessageTexts(), Expected(Where(*grid), t)))
                        << "no message says so: " << Said(user.MessageTexts()) << " typed " << (typedShown);
                    EXPECT_EQ(grid->Cells(c, r), shown) << "the cell lost its value";
                    ++checked;
                }
            }
    }
}

TEST(AllWindows, EveryNumericFieldRefusesWhatIsNoNumberItCanTake) {
    test::ScriptedUser user;
    user.Unattended();
    struct Installed {
        ~Installed() { Language = 0; }
    } installed;
    std::vector<std::string> names;
    {
        test::ProgramFolder folder;
        CreateAllForms();
        for (const ui::Form* form : ui::App().Forms())
            names.push_back(form->Name);
    }
    int checked = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Each window on the program as it stands after a fresh start with the example project, whatever
        // the window before it changed.
        test::ProgramFolder folder;
        Language = 0;
        CreateAllForms();
        LoadInitialSettings();
        folder.CopyResource("DATA");
        LoadProjectRun(folder.Path("DATA/Wageningen.PRM"), 1);
        ui::Form* form = nullptr;
        for (ui::Form* f : ui::App().Forms())
            if (f->Name == name) form = f;
        ASSERT_NE(form, nullptr);
        // The window keeps its focused control from one showing to the next: it is given back, so that
        // the next opening starts where it would have without this sweep.
        ui::Control* focusedBefore = form->ActiveControl();
        test::OpenAsTheProgramDoes(user, *form, [&](ui::Form& shown) {
            std::vector<ui::Edit*> fields;
            std::vector<ui::StringGrid*> grids;
            NumericControls(shown, fields, grids);
            SweepFields(user, fields, checked);
            SweepGrids(user, grids, checked);
            shown.SetActiveControl(focusedBefore);
            // Closed as a person leaves it without keeping anything: the questions answered by Cancel or
            // No, then whatever still stands hidden.
            if (shown.Showing()) shown.CloseByUser();
        });
        ui::App().HideAll();
    }
    EXPECT_GT(checked, 100) << "the fields were not reached";
}

// The range message of a field left with a value beyond its limits starts with the field's name: the label
// before a field, the heading of a grid cell's column, in the window's language.
TEST(AllWindows, ARangeMessageNamesTheField) {
    struct Case {
        const char* Form;
        int Language;
        std::function<void(ui::Form&)> Type; // types into the field and leaves it
        const char* Message;
    };
    const auto typeInto = [](auto field, const char* text) {
        return [field, text](ui::Form& f) {
            ui::Edit& e = field(f);
            test::ShowSheetsOf(e);
            test::TypeInto(e, text);
        };
    };
    const auto dayCell = [](const char* text) {
        return [text](ui::Form& f) {
            ui::StringGrid& g = static_cast<TOffSeasonForm&>(f).BeforeGrid;
            test::ShowSheetsOf(g);
            ASSERT_TRUE(g.EditCell(2, 1, text));
            g.PressKey(ui::VK_RETURN);
        };
    };
    const auto ksat = [](ui::Form& f) -> ui::Edit& { return static_cast<TSoilNewMenu&>(f).EditKsat[0]; };
    const auto step = [](ui::Form& f) -> ui::Edit& { return static_cast<TRunMenu&>(f).EditStep; };
    const auto density = [](ui::Form& f) -> ui::Edit& { return static_cast<TCropNewMenu&>(f).EditPlantDens; };
    const Case cases[] = {
        {"SoilNewMenu", 0, typeInto(ksat, "1e15"), "ERROR:\nKsat: value is larger than Maximum (="},
        {"SoilNewMenu", 1, typeInto(ksat, "-5"),
         "ERREUR:\nKsat : la valeur est plus petite que le minimum (="},
        {"RunMenu", 0, typeInto(step, "999"), "ERROR:\nadvance: value is larger than Maximum (="},
        {"OffSeasonForm", 0, dayCell("0"), "ERROR:\nDay No.: value is smaller than Minimum (="},
        {"OffSeasonForm", 1, dayCell("1e200"),
         "ERREUR:\nJour Nr. : la valeur est plus grande que le Maximum (="},
        {"CropNewMenu", 0, typeInto(density, "1e200"),
         "ERROR:\nPlant density: value is larger than Maximum (="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Form) + " " + c.Message);
        test::ProgramFolder folder;
        Language = c.Language;
        CreateAllForms();
        LoadInitialSettings();
        folder.CopyResource("DATA");
        LoadProjectRun(folder.Path("DATA/Wageningen.PRM"), 1);
        ui::Form* form = nullptr;
        for (ui::Form* f : ui::App().Forms())
            if (f->Name == c.Form) form = f;
        ASSERT_NE(form, nullptr);
        test::ScriptedUser user;
        user.ExpectMessage(testing::StartsWith(c.Message));
        EXPECT_TRUE(test::OpenAsTheProgramDoes(user, *form, c.Type));
    }
    Language = 0;
}

} // namespace
