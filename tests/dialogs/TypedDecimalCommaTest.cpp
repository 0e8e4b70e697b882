// A number typed with a decimal comma, in a field or in a grid cell of any window: refused with the hint the
// files give for it, and the field or cell keeps what it showed before it was typed over. The shared checks
// first, then the windows' own fields and grids as a user types into them.
#include "dialogs/ValidatedInput.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementForms.h"
#include "results/ObservationFile.h"
#include "results/windows/ObsInput.h"
#include "results/windows/ResultsForms.h"
#include "shell/ShellForms.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Both hints start with a blank because CommaMessage puts them straight after the closing quote of
// the typed text.
const char* const EnglishHint = " is written with a comma: write a decimal point, and no thousands separator";
const char* const FrenchHint =
    " est écrit avec une virgule: écrivez un point décimal, et aucun séparateur de milliers";

// Builds the whole message expected: language 0, "Depth" and "4,5" give "ERROR:", a new line, then
// Depth: "4,5" and the English hint. Any other language takes the French texts, which also put a
// blank before the colon.
std::string CommaMessage(int language, const std::string& field, const std::string& typed) {
    return std::string(language == 0 ? "ERROR:\n" : "ERREUR:\n") + field + (language == 0 ? ": " : " : ") +
           "\"" + typed + "\"" + (language == 0 ? EnglishHint : FrenchHint);
}

// A bare form with one label, two fields and a grid, so the shared checks run without the handlers
// of a real window.
class SharedForm : public ui::Form {
public:
    SharedForm() : ui::Form("SharedForm") {}
    ui::Label Name{this, "Name"};
    ui::Edit Field{this, "Field"};
    ui::Edit Other{this, "Other"};
    ui::StringGrid Grid{this, "Grid"};
};

} // namespace

// Every check a field or a cell passes as it is left takes the one rule.
TEST(TypedDecimalComma, EverySharedCheckRefusesItWithTheFilesHintAndKeepsWhatWasShown) {
    using Check = std::function<bool(SharedForm&)>;
    // Run makes one check on the form after the text was typed and returns the check's own answer,
    // true for accepted.
    struct Case {
        const char* Name;
        bool Cell; // typed into the grid's cell (1, 1), else into the field
        Check Run;
    };
    // The numbers handed to the range checks start at 0, which lies inside both ranges, so a
    // refusal can only come from the text in the field. The cell check gets a range callback that
    // fails the test: a comma number must be refused as such and not reported as too large or too
    // small.
    const Case cases[] = {
        {"CheckRealRange", false,
         [](SharedForm& f) {
             double v = 0;
             return CheckRealRange(v, 6, 2, 0.0, 10.0, f.Field);
         }},
        {"CheckIntegerRange", false,
         [](SharedForm& f) {
             int v = 0;
             return CheckIntegerRange(v, 0, 10000, f.Field, 6);
         }},
        {"FieldHoldsNumber", false, [](SharedForm& f) { return FieldHoldsNumber(f.Field); }},
        {"FieldHoldsWholeNumber", false,
         [](SharedForm& f) { return FieldHoldsWholeNumber(f.Field, 0, 10000, 6); }},
        {"CellHoldsNumber", true,
         [](SharedForm& f) { return CellHoldsNumber(f.Grid, 1, 1, [](bool) { FAIL() << "no range"; }); }},
    };
    // Two languages, three texts and five checks make 30 rounds. "1,000" is there because a comma
    // meant for thousands is refused just like a decimal one, and " 0,80 " because blanks around
    // the number must not hide the comma.
    for (int language : {0, 1})
        for (const char* typed : {"4,5", "1,000", " 0,80 "}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.Name) + " " + typed + " language " + std::to_string(language));
                Language = language;
                // The user and the form are new in each round, so the message list below holds
                // this round's messages alone and no text is left from the check before.
                test::ScriptedUser user;
                user.AllowMessages();
                SharedForm f;
                // The label ends at 40 and the field starts at 50 on the same line, which is how
                // the field gets its name in the message. The caption's colon is dropped: "Depth:"
                // is reported as "Depth".
                f.Name.SetBounds(0, 0, 40, 20);
                f.Name.SetCaption("Depth:");
                f.Field.SetBounds(50, 0, 60, 20);
                f.Other.SetBounds(50, 40, 60, 20);
                f.Grid.SetBounds(0, 80, 200, 100);
                f.Grid.Options |= ui::goEditing;
                // Row 0 is the heading, and the message names the cell by it.
                f.Grid.Cells(1, 0) = "Depth (mm)";
                // The leading blanks here and in the cell matter: the old text must come back
                // character for character, not as a number formatted again.
                f.Field.SetText("  2.50");
                f.Grid.Cells(1, 1) = "        40";
                f.Show();
                // SetText and Cells above set what the program shows; the entry has to come in as
                // typing. Otherwise the comma text would itself count as the text shown, and there
                // would be nothing older to go back to.
                if (c.Cell)
                    ASSERT_TRUE(f.Grid.EditCell(1, 1, typed));
                else
                    test::TypeOver(f.Field, typed);
                EXPECT_FALSE(c.Run(f));
                // Comparing the whole list also proves that the refusal is told once, with no
                // second message about a range. Blanks are taken out of the typed text first, so "
                // 0,80 " is quoted as "0,80".
                EXPECT_EQ(user.MessageTexts(),
                          std::vector<std::string>{CommaMessage(language, c.Cell ? "Depth (mm)" : "Depth",
                                                                rt::WithoutBlanks(typed))});
                EXPECT_EQ(c.Cell ? f.Grid.Cells(1, 1) : f.Field.Text(), c.Cell ? "        40" : "  2.50");
            }
        }
    // Back to English, for the messages expected below and for the tests that run after this one.
    Language = 0;
    // Text without a comma number is not this rule's: a comma after a number that no digit follows, and
    // text that holds no number, keep their own messages.
    test::ScriptedUser user;
    user.AllowMessages();
    SharedForm f;
    f.Show();
    f.Grid.Options |= ui::goEditing;
    // No digit follows the comma, so this gets the plain "not a number" message. The grid has no
    // heading here, so the message starts with the quoted text instead of a name.
    ASSERT_TRUE(f.Grid.EditCell(1, 1, "4,"));
    EXPECT_FALSE(CellHoldsNumber(f.Grid, 1, 1, [](bool) {}));
    // A decimal point passes and adds no message, which is why the list below still holds just the
    // one for "4,".
    ASSERT_TRUE(f.Grid.EditCell(1, 1, "4.5"));
    EXPECT_TRUE(CellHoldsNumber(f.Grid, 1, 1, [](bool) {}));
    EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{"ERROR:\n\"4,\" is not a number"});
}

namespace {

// Written out whole: events on days 1 and 10.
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

// Opens the irrigation window on the two events of ScheduleFile, runs act in it and leaves by
// Cancel. The file must be written before LoadIrrigationHeader reads it, and the forms must be
// created before IrrigationMenu is dereferenced.
void OpenIrrigation(test::ScriptedUser& user, const test::ProgramFolder& folder,
                    const std::function<void(TIrrigationMenu&)>& act) {
    folder.Write("DATA/sched.IRR", ScheduleFile);
    IrrigationFile = "sched.IRR";
    IrrigationFileFull = folder.Path("DATA/sched.IRR");
    LoadIrrigationHeader(IrrigationFileFull);
    CreateShellDialogs();
    CreateManagementForms();
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
    // First and last day both count, so adding 119 gives 120 days. That agrees with DaysToMaturity
    // and with the stages: 15 + 30 + 50 + 25 = 120.
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    Crop.StageLengths = {15, 30, 50, 25};
    Crop.DaysToMaturity = 120;
    Crop.PlantingMethod = PlantingSown;
    test::OpenModal(
        user, *IrrigationMenu, [] { OpenIrrigationMenu(IrrigationOpening::Edit); },
        [&](TIrrigationMenu& f) {
            act(f);
            f.CancelButton.Click();
        });
}

// Opens the field data window with no observations file chosen, so the rows the cases work on are
// the ones they type themselves. The page is selected before act runs because the grid and field
// it uses are on that page, and Cancel ends the modal window afterwards.
void OpenFieldData(test::ScriptedUser& user, const std::function<void(TObsInputForm&)>& act) {
    CreateShellDialogs();
    CreateResultsForms();
    Simulation.FirstSimDay = DateToDayNumber(1, 1, 2014);
    Crop.Zmax = 1.1;
    ObservationsFile = "(None)";
    ObservationsFileFull = "(None)";
    ObservationsDescription = "No field observations";
    test::OpenModal(
        user, *ObsInputForm, [] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            test::SelectPage(f.TabObs);
            act(f);
            f.CancelButton.Click();
        });
}

// What a user typed over, and what the field or cell shows afterwards.
struct Typing {
    std::string Before, After;
};

// Before is read ahead of the typing and After once TypeCell is done, so After is what the grid's
// own handling left in the cell.
Typing TypeIntoCell(ui::StringGrid& grid, int col, int row, const std::string& text) {
    Typing t{grid.Cells(col, row), {}};
    test::TypeCell(grid, col, row, text);
    t.After = grid.Cells(col, row);
    return t;
}

// The click on next takes the user out of the field, and leaving is what sets off the window's
// check. After must therefore be read behind the click, and next must be a different control.
Typing TypeIntoField(ui::Edit& field, ui::Control& next, const std::string& text) {
    Typing t{field.Text(), {}};
    test::TypeOver(field, text);
    next.Click();
    t.After = field.Text();
    return t;
}

} // namespace

// The windows' own fields and grids, as a user types into them.
TEST(TypedDecimalComma, TheWindowsFieldsAndGridsRefuseItAndKeepTheirValue) {
    struct Case {
        const char* Where;
        const char* Field; // the name the message gives it
        const char* Typed;
        int Language;
        // Opens the window, types and returns both texts by value, since the window is closed
        // again by the time they are compared.
        std::function<Typing(test::ScriptedUser&, const test::ProgramFolder&, const std::string&)> Type;
    };
    const Case cases[] = {
        {"field data grid, a new mean", "canopy cover mean", "4,5", 0,
         [](test::ScriptedUser& user, const test::ProgramFolder&, const std::string& typed) {
             // Declared outside the callback so that the result outlives the window.
             Typing t;
             OpenFieldData(user, [&](TObsInputForm& f) {
                 // The row gets its day first, so the mean is typed into a row that already stands
                 // for an observation.
                 test::TypeCell(f.ObservationsGrid, ObsColDayNr, 1, "12");
                 t = TypeIntoCell(f.ObservationsGrid, ObsColCCMean, 1, typed);
             });
             return t;
         }},
        {"field data grid, over a mean", "moyenne de la biomasse", "4,5", 1,
         [](test::ScriptedUser& user, const test::ProgramFolder&, const std::string& typed) {
             Typing t;
             OpenFieldData(user, [&](TObsInputForm& f) {
                 test::TypeCell(f.ObservationsGrid, ObsColDayNr, 1, "12");
                 // An accepted mean comes first, so the refusal has to bring back an earlier entry
                 // of the user's and not just an empty cell.
                 test::TypeCell(f.ObservationsGrid, ObsColBMean, 1, "3.5");
                 t = TypeIntoCell(f.ObservationsGrid, ObsColBMean, 1, typed);
             });
             return t;
         }},
        {"field data grid, a day", "day number", "1,000", 0,
         [](test::ScriptedUser& user, const test::ProgramFolder&, const std::string& typed) {
             Typing t;
             OpenFieldData(user, [&](TObsInputForm& f) {
                 // The same cell is typed twice: 12 is accepted, then "1,000" is refused and the
                 // cell must show the 12 again.
                 test::TypeCell(f.ObservationsGrid, ObsColDayNr, 1, "12");
                 t = TypeIntoCell(f.ObservationsGrid, ObsColDayNr, 1, typed);
             });
             return t;
         }},
        {"irrigation events, a depth", "Net application (mm)", "25,500", 0,
         [](test::ScriptedUser& user, const test::ProgramFolder& folder, const std::string& typed) {
             Typing t;
             OpenIrrigation(user, folder, [&](TIrrigationMenu& f) {
                 test::SelectPage(f.TabEvents);
                 // Row 2 is the file's second event, day 10 with a depth of 40 in column 3.
                 t = TypeIntoCell(f.EventGrid, 3, 2, typed);
             });
             return t;
         }},
        {"irrigation events, a new row's depth", "Net application (mm)", "25,500", 0,
         [](test::ScriptedUser& user, const test::ProgramFolder& folder, const std::string& typed) {
             Typing t;
             OpenIrrigation(user, folder, [&](TIrrigationMenu& f) {
                 test::SelectPage(f.TabEvents);
                 f.AddButton.Click();
                 // The file has two events, so the added one is row 3. Its day, 20, comes after
                 // the last event's day 10 and is entered before the depth.
                 test::TypeCell(f.EventGrid, 2, 3, "20");
                 t = TypeIntoCell(f.EventGrid, 3, 3, typed);
             });
             return t;
         }},
        {"irrigation events, a day", "Jour No.", "2,5", 1,
         [](test::ScriptedUser& user, const test::ProgramFolder& folder, const std::string& typed) {
             Typing t;
             OpenIrrigation(user, folder, [&](TIrrigationMenu& f) {
                 test::SelectPage(f.TabEvents);
                 t = TypeIntoCell(f.EventGrid, 2, 2, typed);
             });
             return t;
         }},
        {"field data, the sampled depth", "for soil depth", "1,5", 0,
         [](test::ScriptedUser& user, const test::ProgramFolder&, const std::string& typed) {
             Typing t;
             // Clicking the grid is what leaves the depth field.
             OpenFieldData(
                 user, [&](TObsInputForm& f) { t = TypeIntoField(f.EditZsoil, f.ObservationsGrid, typed); });
             return t;
         }},
        {"irrigation, the water quality", "Qualité de l'eau d'irrigation", "1,5", 1,
         [](test::ScriptedUser& user, const test::ProgramFolder& folder, const std::string& typed) {
             Typing t;
             OpenIrrigation(user, folder, [&](TIrrigationMenu& f) {
                 test::SelectPage(f.TabEvents);
                 t = TypeIntoField(f.EditECw, f.EventGrid, typed);
             });
             return t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Where);
        test::ProgramFolder folder; // the program as it starts: in English
        test::ScriptedUser user;
        user.AllowMessages();
        // Set after the folder is made, because making it puts the program back in English; the
        // other way round the French cases would get English messages.
        Language = c.Language;
        const Typing t = c.Type(user, folder, c.Typed);
        // One message in all, so the entries that prepare a row, such as day 12 or the mean 3.5,
        // must have been accepted silently.
        EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{CommaMessage(c.Language, c.Field, c.Typed)});
        // Compared with the text read just before typing, so the test does not depend on how a
        // window formats its numbers.
        EXPECT_EQ(t.After, t.Before);
    }
    Language = 0;
}
