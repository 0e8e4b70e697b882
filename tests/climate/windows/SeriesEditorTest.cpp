// The ETo and rain editor as a user meets it: opening a series, typing values, adding and removing
// records, filling, plotting, and every way of leaving with what is stored and written.
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/ClimateForms.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "environment/ClimateEnvironment.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using testing::HasSubstr;
using testing::StrEq;

namespace {

// The grid's column of the values.
constexpr int ValueColumn = 4;

// Compared whole with StrEq, so the line break after "ERROR:" and the wording must both match. It
// is the English text; the French one is spelled out in the test that sets Language to 1.
const char* const RangeMessage = "ERROR:\nValue smaller than Minimum or larger than Maximum";

// A series file as the editors write it; kind 1 daily, 2 10-daily, 3 monthly. Built here rather than with
// test::SeriesText: the files the editors save are compared with it byte for byte, so it holds their
// header lines and CRLF line ends exactly.
std::string SeriesFile(const std::string& description, int kind, int day, int month, int year, bool rain,
                       const std::vector<std::string>& records) {
    // The empty entry at index 0 lets the file kinds 1 to 3 index the array directly.
    const char* kinds[] = {"", "  : Daily records (1=daily, 2=10-daily and 3=monthly data)",
                           "  : 10-Daily records (1=daily, 2=10-daily and 3=monthly data)",
                           "  : Monthly records (1=daily, 2=10-daily and 3=monthly data)"};
    // Right-aligns a number in six columns, as the header lines have it: 30 becomes four spaces
    // and "30". The subtraction is unsigned, so a number must have no more than six characters.
    auto six = [](int v) {
        std::string s = std::to_string(v);
        return std::string(6 - s.size(), ' ') + s;
    };
    std::vector<std::string> lines = {
        description,
        six(kind) + kinds[kind],
        six(day) + "  : First day of record (1, 11 or 21 for 10-day or 1 for months)",
        six(month) + "  : First month of record",
        six(year) + "  : First year of record (1901 if not linked to a specific year)",
        "",
        rain ? "  Total Rain (mm)" : "  Average ETo (mm/day)",
        "======================="};
    // Records go in exactly as given. The callers pad them to ten columns with one decimal, the
    // form in which the editor writes a value back.
    lines.insert(lines.end(), records.begin(), records.end());
    return test::JoinCrLf(lines);
}

// The count must not be negative, because the cast to size_t would turn it into a huge length.
// Zero gives no records.
std::vector<std::string> Repeat(const std::string& record, int n) {
    return std::vector<std::string>(static_cast<size_t>(n), record);
}

// Three days of ETo from 30 December 2000.
const std::string EToText =
    SeriesFile("Tunis ETo", 1, 30, 12, 2000, false, {"       4.2", "       5.0", "       3.1"});

// Makes the file the current ETo (kind 0) or rain (kind 1) series, as the climate window's choice does:
// the climate combined with it, and the crop (sown on 1 May 2001) placed in it.
void UseSeries(const test::ProgramFolder& folder, int kind, const std::string& name,
               const std::string& text) {
    // The file has to be in DATA before the choice below names it, and the caller's ProgramFolder
    // must live as long as the series is used.
    folder.Write("DATA/" + name, text);
    // Tells the editor which series it works on. Captions, units and value limits follow this
    // number and not the heading inside the file.
    ClimDataKind = kind;
    // First and last day both count, so adding 119 gives a crop of 120 days, 1 May to 28 August
    // 2001.
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2001);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    ProgramSettings.GroundwaterConstant = true; // no groundwater file, as after the initial settings
    const EnvironmentResult refused =
        ChooseClimateSeries(kind == 1 ? ClimateSeriesKind::Rain : ClimateSeriesKind::ETo, name, "");
    // The result is empty when the choice is accepted and otherwise carries the reason as text. A
    // fatal assertion can stand here only because the function returns void, and it ends this
    // helper, not the calling test.
    ASSERT_FALSE(refused) << refused->Text;
}

using Act = std::function<void(TClimateMenu&)>;

// Creates the forms anew and runs act while the climate window is open. The act has to end by
// closing the window, through Save, Cancel or the close box. Tests that need another Language, and
// the messages or answers they know in advance, set these up before the call.
void OpenEditor(test::ScriptedUser& user, Act act) {
    CreateShellDialogs();
    CreateClimateForms();
    test::ShowModal(user, *ClimateMenu, act);
}

// Reads the full width of the grid, so comparing the result with a list also checks the number of
// columns. Row 0 holds the headings and record n stands in row n.
std::vector<std::string> Row(const ui::StringGrid& g, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < g.ColCount(); ++c)
        cells.push_back(g.Cells(c, row));
    return cells;
}

} // namespace

// The series crosses the end of a year: with 30 December 2000 as record 1, record 3 has to show 1
// January 2001. The dates are not in the file's records; they follow from the first date and the
// record's position.
TEST(EToRainEditor, OpensOnTheSeriesAndLeavesWithoutWritingWhenNothingChanged) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseSeries(folder, 0, "Tunis.ETo", EToText);
    OpenEditor(user, [&](TClimateMenu& f) {
        EXPECT_EQ(f.Caption(), " Display/Update ETo data");
        EXPECT_EQ(f.ClimTitelPanel.Caption(), "ETo");
        EXPECT_EQ(f.FileNameEdit.Text(), "Tunis.ETo");
        EXPECT_FALSE(f.FileNameEdit.Enabled);
        EXPECT_EQ(f.DescriptionEdit.Text(), "Tunis ETo");
        EXPECT_EQ(f.EditNumber.Text(), "     3");
        EXPECT_EQ(f.LabelmmPeriod.Caption(), "mm/day");
        EXPECT_EQ(f.SaveButton.Caption(), "Climate file");
        EXPECT_EQ(Row(f.ClimateGrid, 0),
                  (std::vector<std::string>{"Record", "Day", "     Month", " Year", "   mm/day"}));
        EXPECT_EQ(Row(f.ClimateGrid, 1),
                  (std::vector<std::string>{"     1", "  30", "  December", "  2000", "       4.2"}));
        EXPECT_EQ(Row(f.ClimateGrid, 3),
                  (std::vector<std::string>{"     3", "   1", "  January", "  2001", "       3.1"}));
        // Three records and the heading row.
        EXPECT_EQ(f.ClimateGrid.RowCount(), 4);
        EXPECT_TRUE(f.RadioDay.Checked() && f.RadioDay.Enabled);
        EXPECT_TRUE(f.AddButton.Enabled);
        EXPECT_EQ(f.AddBox.Text(), "1");
        EXPECT_EQ(f.EditSet.Text(), "    0.0");
        EXPECT_TRUE(f.SaveButton.Focused());
        test::ExpectUsableLayout(f, "ETo editor");
        f.SaveButton.Click();
    });
    EXPECT_FALSE(ClimateMenu->Showing());
    // The one modal form is the editor itself; a question about saving would be a second.
    EXPECT_EQ(user.ModalForms().size(), 1u) << "no question without a change";
    EXPECT_EQ(folder.Read("DATA/Tunis.ETo"), EToText);
}

TEST(EToRainEditor, CaptionsAndUnitsFollowTheLanguageAndTheSeries) {
    // Language is 0 for English and 1 for French, Kind is 0 for ETo and 1 for rain, and FileKind
    // is the number in the series file: 1 daily, 2 10-daily, 3 monthly. Heading is the unit as the
    // grid shows it, with its leading spaces.
    struct Case {
        int Language, Kind, FileKind;
        const char *Caption, *Title, *Unit, *Heading, *Save, *Description;
    };
    // Rain is a total, so its unit changes with the length of the record: day, decade or month.
    // ETo is a daily average, so the 10-daily ETo case still expects "mm/jour".
    const Case cases[] = {
        {0, 1, 1, " Display/Update Rainfall data", "Rain", "mm/day", "   mm/day", "Climate file",
         "Description"},
        {0, 1, 2, " Display/Update Rainfall data", "Rain", "mm/decade", "mm/decade", "Climate file",
         "Description"},
        {0, 1, 3, " Display/Update Rainfall data", "Rain", "mm/month", " mm/month", "Climate file",
         "Description"},
        {1, 1, 3, " Afficher/Editer des données de Précipitations", "Précipitations", "mm/mois", " mm/mois",
         "Fichier climatique", "Déscription"},
        {1, 0, 2, " Afficher/Editer des données d'ETo", "ETo", "mm/jour", "  mm/jour", "Fichier climatique",
         "Déscription"},
    };
    for (const Case& c : cases) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        const std::string name = c.Kind == 1 ? "x.PLU" : "x.ETo";
        // One record is enough, since the captions depend on the header and the language and not
        // on the number of values.
        UseSeries(folder, c.Kind, name, SeriesFile("d", c.FileKind, 1, 1, 2001, c.Kind == 1, {"       1.0"}));
        Language = c.Language;
        OpenEditor(user, [&](TClimateMenu& f) {
            SCOPED_TRACE(c.Caption + std::string(" ") + c.Unit);
            EXPECT_EQ(f.Caption(), c.Caption);
            EXPECT_EQ(f.ClimTitelPanel.Caption(), c.Title);
            EXPECT_EQ(f.LabelmmPeriod.Caption(), c.Unit);
            EXPECT_EQ(f.ClimateGrid.Cells(4, 0), c.Heading);
            EXPECT_EQ(f.SaveButton.Caption(), c.Save);
            EXPECT_EQ(f.DescriptionLabel.Caption(), c.Description);
            // 10-day series plot from 10 days up, monthly series from months up.
            EXPECT_EQ(f.RadioDay.Enabled, c.FileKind == 1);
            EXPECT_EQ(f.RadioDecade.Enabled, c.FileKind != 3);
            // This check and the next bind only for their own file kind and pass for the others. A
            // 10-daily or monthly series must open with its own period chosen, as the shorter ones
            // are disabled.
            EXPECT_TRUE(c.FileKind == 2 ? f.RadioDecade.Checked() : true);
            EXPECT_TRUE(c.FileKind == 3 ? f.RadioMonth.Checked() : true);
            if (c.Language == 1) {
                EXPECT_EQ(f.ClimateGrid.Cells(0, 0), "Donnée");
                EXPECT_EQ(f.ClimateGrid.Cells(3, 0), " Année");
                EXPECT_EQ(f.ClimateGrid.Cells(2, 1), "  Janvier");
                EXPECT_EQ(f.RemoveButton.Caption(), "Enlever");
                EXPECT_EQ(f.LabelEC.Caption(), "   Cellules vides  ");
            }
            // The second column names the day or the decade within the month. A monthly record has
            // neither, so its heading stays blank.
            EXPECT_EQ(f.ClimateGrid.Cells(1, 0), c.FileKind == 1   ? (c.Language == 1 ? "Jour" : "Day")
                                                 : c.FileKind == 2 ? (c.Language == 1 ? "Déc" : "Dec")
                                                                   : "");
            test::ExpectUsableLayout(f, c.Caption);
            f.CancelButton.Click();
        });
    }
}

TEST(EToRainEditor, TypedValuesAreWrittenBackWithOneDecimalAndCheckedAgainstTheLimits) {
    // Typed goes into record 2, which holds 5.0 beforehand. That is why each refused value expects
    // "       5.0" again.
    struct Case {
        int Kind;
        const char* Typed;
        const char* Shown;   // the cell afterwards: a refused value gives back what it held
        const char* Message; // the message, or none
    };
    const char* const notANumber = "ERROR:\nmm/day: \"abc\" is not a number";
    // Both upper limits are inclusive: 20 passes for ETo and 9999 for rain. The check sees the
    // value as typed, before rounding, so 20.05 is refused rather than cut to 20.0, while 3.46
    // passes and is shown as 3.5. "1e200" reads as a number and gets the range message, not the
    // one for letters. An empty text is allowed and leaves the cell empty.
    const Case cases[] = {
        {0, "abc", "       5.0", notANumber},
        {0, "1e200", "       5.0", RangeMessage},
        {0, "20", "      20.0", nullptr},
        {0, "20.05", "       5.0", RangeMessage},
        {0, "-0.1", "       5.0", RangeMessage},
        {0, "3.46", "       3.5", nullptr},
        {1, "9999", "    9999.0", nullptr},
        {1, "9999.1", "       5.0", RangeMessage},
        {1, "  12 ", "      12.0", nullptr},
        {1, "-1e200", "       5.0", RangeMessage},
        {0, "", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        // The same file text serves both kinds, though its heading names ETo: the rain cases still
        // get the rain limit, because the kind set by UseSeries decides it.
        UseSeries(folder, c.Kind, c.Kind == 1 ? "x.PLU" : "x.ETo", EToText);
        // Registered before the window opens, because the message comes up while the cell is being
        // typed.
        if (c.Message) user.ExpectMessage(StrEq(c.Message));
        OpenEditor(user, [&](TClimateMenu& f) {
            test::TypeCell(f.ClimateGrid, ValueColumn, 2, c.Typed);
            EXPECT_EQ(f.ClimateGrid.Cells(4, 2), c.Shown);
            f.CancelButton.Click();
        });
    }
}

// Letters typed into a cell are refused however the cell is left: another cell clicked or reached by the
// arrows, the grid left for another control; each time the cell shows its value again and a save finds
// nothing changed.
TEST(EToRainEditor, LettersAreRefusedHoweverTheCellIsLeft) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseSeries(folder, 0, "x.ETo", EToText);
    Language = 1;
    // Each entry is one way out of the cell in row 2: a click on row 3, the down arrow to the same
    // row, and a click on the fill field outside the grid.
    const std::vector<std::function<bool(TClimateMenu&)>> leaves = {
        [](TClimateMenu& f) { return f.ClimateGrid.SelectCell(4, 3); },
        [](TClimateMenu& f) { return f.ClimateGrid.PressKey(ui::VK_DOWN); },
        [](TClimateMenu& f) { return f.EditSet.Click(); },
    };
    OpenEditor(user, [&](TClimateMenu& f) {
        // All ways are tried in one window. This works because each refusal puts 5.0 back and
        // keeps row 2 current, so the next round starts from the same state.
        for (size_t i = 0; i < leaves.size(); ++i) {
            SCOPED_TRACE(i);
            // EditCell leaves the text standing in the open cell. The check runs only when the
            // cell is left, so the message is expected between this line and the leave.
            ASSERT_TRUE(f.ClimateGrid.EditCell(4, 2, "4,x"));
            user.ExpectMessage(StrEq("ERREUR:\nmm/jour : \"4,x\" n'est pas un nombre"));
            leaves[i](f);
            EXPECT_EQ(f.ClimateGrid.Cells(4, 2), "       5.0");
            EXPECT_EQ(f.ClimateGrid.Row(), 2) << "the current cell stays on the refused one";
        }
        f.SaveButton.Click();
    });
    EXPECT_FALSE(ClimateMenu->Showing()) << "nothing changed: no question";
    EXPECT_EQ(folder.Read("DATA/x.ETo"), EToText);
}

TEST(EToRainEditor, ARefusedValueKeepsTheCurrentCellOnItAndDeleteEmptiesACell) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseSeries(folder, 0, "x.ETo", EToText);
    Language = 1;
    // Expected once, though the test leaves the cell twice: after the refusal the cell holds 5.0
    // again, so the second move passes without a message.
    user.ExpectMessage(StrEq("ERREUR:\nValeur inférieure au minimum ou supérieur au maximum"));
    OpenEditor(user, [&](TClimateMenu& f) {
        // 25 is above the ETo limit of 20.
        ASSERT_TRUE(f.ClimateGrid.EditCell(4, 2, "25"));
        EXPECT_FALSE(f.ClimateGrid.SelectCell(4, 3)) << "leaving the cell is refused";
        EXPECT_EQ(f.ClimateGrid.Row(), 2);
        EXPECT_EQ(f.ClimateGrid.Cells(4, 2), "       5.0") << "the cell shows again what it held";
        ASSERT_TRUE(f.ClimateGrid.SelectCell(4, 3));
        // The move just made put row 3 on the current cell, so Delete empties record 3 without
        // opening it for typing.
        f.ClimateGrid.PressKey(ui::VK_DELETE);
        EXPECT_EQ(f.ClimateGrid.Cells(4, 3), "");
        f.CancelButton.Click();
    });
}

TEST(EToRainEditor, AddingStopsOn31DecemberForASeriesNotLinkedToAYear) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // 1 to 25 December, any year.
    UseSeries(folder, 1, "Dec.PLU", SeriesFile("December", 1, 1, 12, 1901, true, Repeat("       1.0", 25)));
    OpenEditor(user, [&](TClimateMenu& f) {
        // The year 1901 in the file means that the series belongs to no particular year, and the
        // grid shows "none" in its place.
        EXPECT_EQ(f.ClimateGrid.Cells(3, 1), "  none");
        // Pick takes the position in the list, not the count. The entry asks for more than the six
        // days left in December, so the editor adds 6 to the 25 records and stops at 31.
        ASSERT_TRUE(f.AddBox.Pick(9));
        f.AddButton.Click();
        EXPECT_EQ(f.ClimGridRowCount, 31);
        EXPECT_EQ(f.EditNumber.Text(), "    31");
        EXPECT_EQ(f.AddBox.Text(), "6") << "the count that could be added";
        EXPECT_EQ(Row(f.ClimateGrid, 31),
                  (std::vector<std::string>{"    31", "  31", "  December", "  none", ""}));
        EXPECT_FALSE(f.AddButton.Enabled);
        // Remove takes away a single record although the box still says 6. That frees 31 December,
        // so adding becomes possible again.
        f.RemoveButton.Click();
        EXPECT_EQ(f.ClimGridRowCount, 30);
        EXPECT_EQ(f.ClimateGrid.RowCount(), 31);
        EXPECT_TRUE(f.AddButton.Enabled);
        f.CancelButton.Click();
    });
}

TEST(EToRainEditor, RecordsAreAddedAndRemovedPeriodByPeriod) {
    // The two lists leave out the record number and the value: they hold the day or decade, the
    // month and the year.
    struct Case {
        int FileKind, Day, Month, Year, Records;
        std::vector<std::string> LastAfterRemove; // columns 1 to 3 of the last row
        std::vector<std::string> AddedAfterIt;    // of the row added next
    };
    // Each series is chosen so that a step back or forward has something to get wrong. Four
    // decades from 1 December end at decade 1 of January, so removing one has to go back to decade
    // 3 of December and to the year 2000. Four months from November 2000 end in February 2001.
    const Case cases[] = {
        // 10-day from decade 1 of December 2000 to decade 1 of January 2001.
        {2, 1, 12, 2000, 4, {"   3", "  December", "  2000"}, {"   1", "  January", "  2001"}},
        // monthly from November 2000 to February 2001.
        {3, 1, 11, 2000, 4, {"", "  January", "  2001"}, {"", "  February", "  2001"}},
        // daily 1 to 3 March 2000.
        {1, 1, 3, 2000, 3, {"   2", "  March", "  2000"}, {"   3", "  March", "  2000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FileKind);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseSeries(folder, 1, "x.PLU",
                  SeriesFile("r", c.FileKind, c.Day, c.Month, c.Year, true, Repeat("       2.0", c.Records)));
        OpenEditor(user, [&](TClimateMenu& f) {
            f.RemoveButton.Click();
            // The number of records left is also the row of the last one, since the headings take
            // row 0. The record added next therefore lands in row n + 1.
            const int n = c.Records - 1;
            EXPECT_EQ(f.ClimGridRowCount, n);
            EXPECT_EQ((std::vector<std::string>{f.ClimateGrid.Cells(1, n), f.ClimateGrid.Cells(2, n),
                                                f.ClimateGrid.Cells(3, n)}),
                      c.LastAfterRemove);
            f.AddButton.Click();
            EXPECT_EQ((std::vector<std::string>{f.ClimateGrid.Cells(1, n + 1), f.ClimateGrid.Cells(2, n + 1),
                                                f.ClimateGrid.Cells(3, n + 1)}),
                      c.AddedAfterIt);
            // The removed record held 2.0, so this also shows that its value does not come back
            // with the date.
            EXPECT_EQ(f.ClimateGrid.Cells(4, n + 1), "") << "a new record has no value";
            f.CancelButton.Click();
        });
    }
}

// The refusal has to leave both the count and the value as they were; a series without records
// could not be written.
TEST(EToRainEditor, TheLastRecordCannotBeRemoved) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseSeries(folder, 0, "x.ETo", SeriesFile("one", 1, 1, 1, 2001, false, {"       1.0"}));
    user.ExpectMessage(StrEq("ERROR:\nData for at least one record should be left"));
    OpenEditor(user, [&](TClimateMenu& f) {
        f.RemoveButton.Click();
        EXPECT_EQ(f.ClimGridRowCount, 1);
        EXPECT_EQ(f.ClimateGrid.Cells(4, 1), "       1.0");
        f.CancelButton.Click();
    });
}

TEST(EToRainEditor, FillPutsTheCheckedFillValueIntoEmptyCellsOnly) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Three records, used as rain so that the rain limit of 9999 applies to the fill value.
    UseSeries(folder, 1, "x.PLU", EToText);
    user.ExpectMessage(HasSubstr("value is larger than Maximum"));
    OpenEditor(user, [&](TClimateMenu& f) {
        // Position 1 in the list stands for two records, so rows 4 and 5 are added empty.
        ASSERT_TRUE(f.AddBox.Pick(1));
        f.AddButton.Click();
        test::TypeOver(f.EditSet, "20000");
        // The click first takes the focus from the fill field, and leaving the field checks its
        // value. 20000 brings the message, the field is set to 9999.0 and the click does not reach
        // the button, so the cells stay empty for the second try.
        EXPECT_FALSE(f.SetButton.Click()) << "the range message stops the click";
        EXPECT_EQ(f.EditSet.Text(), " 9999.0") << "a fill is held to the rain a cell takes";
        // Rounded to one decimal on leaving the field: 2.54 fills as 2.5.
        test::TypeOver(f.EditSet, "2.54");
        ASSERT_TRUE(f.SetButton.Click());
        EXPECT_EQ(f.EditSet.Text(), "    2.5");
        // A record that already has a value keeps it.
        EXPECT_EQ(f.ClimateGrid.Cells(4, 1), "       4.2");
        EXPECT_EQ(f.ClimateGrid.Cells(4, 4), "       2.5");
        EXPECT_EQ(f.ClimateGrid.Cells(4, 5), "       2.5");
        f.CancelButton.Click();
    });
}

TEST(EToRainEditor, SaveAsksThenWritesTheSeriesAndStoresItsPeriod) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseSeries(folder, 0, "Tunis.ETo", EToText);
    // The answers are used in the order they are given: Cancel for the first click on Save, Yes
    // for the second.
    test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel);
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    OpenEditor(user, [&](TClimateMenu& f) {
        test::TypeCell(f.ClimateGrid, ValueColumn, 2, "6.04");
        f.AddButton.Click();
        // A typed zero is a value and not an empty cell, so the save accepts the record and writes
        // 0.0.
        test::TypeCell(f.ClimateGrid, ValueColumn, 4, "0");
        test::TypeOver(f.DescriptionEdit, "Tunis ETo, corrected");
        f.SaveButton.Click();
        EXPECT_TRUE(f.Showing()) << "Cancel keeps the window open";
        EXPECT_TRUE(ConfirmForm->BitBtnCancel.Enabled);
        EXPECT_EQ(ConfirmForm->LabelQuestion.Caption(), "Save changes");
        EXPECT_EQ(ConfirmForm->LabelFileType.Caption(), "to Climate Record (or Description) ?");
        // Until Yes is answered the changes live only in the window.
        EXPECT_EQ(folder.Read("DATA/Tunis.ETo"), EToText);
        f.SaveButton.Click();
    });
    EXPECT_FALSE(ClimateMenu->Showing());
    // The bytes must match, so this also checks the new description, the rounding of 6.04 to 6.0
    // and the fourth record, with the first date unchanged.
    EXPECT_EQ(folder.Read("DATA/Tunis.ETo"),
              SeriesFile("Tunis ETo, corrected", 1, 30, 12, 2000, false,
                         {"       4.2", "       6.0", "       3.1", "       0.0"}));
    EXPECT_EQ(EToDescription, "Tunis ETo, corrected");
    EXPECT_EQ(EToRecord.RecordCount, 4);
    // Four days from 30 December 2000 end on 2 January 2001.
    EXPECT_EQ(EToRecord.PeriodEndDayNumber, DateToDayNumber(2, 1, 2001));
    EXPECT_EQ(ClimRecord.PeriodEndDayNumber, DateToDayNumber(2, 1, 2001)) << "the climate period follows";
}

TEST(EToRainEditor, SaveRefusesEmptyCellsAndTreatsAddThenRemoveAsUnchanged) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseSeries(folder, 0, "Tunis.ETo", EToText);
    // Asked first: Yes goes to the save, which refuses the empty record.
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    user.ExpectMessage(StrEq("ERROR:\nMissing DATA"));
    OpenEditor(user, [&](TClimateMenu& f) {
        // The new record is left empty, which is enough of a change for the question and is also
        // what the save then refuses.
        f.AddButton.Click();
        f.SaveButton.Click();
        EXPECT_TRUE(f.Showing());
        // Removing the added record brings the grid back to what the file holds. The second Save
        // therefore closes the window without asking, which the count of modal forms below
        // confirms: the editor and one question.
        f.RemoveButton.Click();
        f.SaveButton.Click();
    });
    EXPECT_FALSE(ClimateMenu->Showing());
    EXPECT_EQ(user.ModalForms().size(), 2u) << "the question of the added record, none once unchanged";
    EXPECT_EQ(folder.Read("DATA/Tunis.ETo"), EToText);
}

TEST(EToRainEditor, EveryExitWithoutWritingRestoresTheSeriesFromTheFile) {
    enum Exit { AnswerNo, CancelButton, CloseBox };
    for (Exit exit : {AnswerNo, CancelButton, CloseBox}) {
        SCOPED_TRACE(exit);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseSeries(folder, 1, "new.PLU", SeriesFile("new", 1, 1, 1, 2001, true, {"       0.0"}));
        // As the new series dialog leaves it: the record counts the whole period, the file one record.
        RainRecord.RecordCount = 5;
        // The Cancel button leaves without a question, so an answer is prepared only for Save and
        // for the close box.
        if (exit == AnswerNo || exit == CloseBox) test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
        OpenEditor(user, [&](TClimateMenu& f) {
            // The grid takes its length from the stored record and its values from the file: row 1
            // has the file's 0.0, rows 2 to 5 are empty.
            EXPECT_EQ(f.ClimGridRowCount, 5);
            EXPECT_EQ(f.ClimateGrid.Cells(4, 1), "       0.0");
            EXPECT_EQ(f.ClimateGrid.Cells(4, 5), "");
            test::TypeOver(f.EditSet, "1");
            // Fills rows 2 to 5, so that there is a change to give up in each of the three exits.
            f.SetButton.Click();
            if (exit == AnswerNo) f.SaveButton.Click();
            if (exit == CancelButton) f.CancelButton.Click();
            if (exit == CloseBox) f.CloseByUser();
        });
        EXPECT_FALSE(ClimateMenu->Showing());
        // The count goes back from 5 to the one record in the file, and the period ends again on
        // its first day. Without this the stored period would cover days that have no data.
        EXPECT_EQ(RainRecord.RecordCount, 1);
        EXPECT_EQ(RainRecord.PeriodEndDayNumber, DateToDayNumber(1, 1, 2001));
        EXPECT_EQ(folder.Read("DATA/new.PLU"), SeriesFile("new", 1, 1, 1, 2001, true, {"       0.0"}));
    }
}

TEST(EToRainEditor, ARainPlotByMonthDrawsOneBarPerMonthAsWideAsItsRecords) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // 31 days of January with 2 mm, 29 days of February 2000 with 1 mm, 0 mm on 1 March.
    std::vector<std::string> records = Repeat("       2.0", 31);
    for (const std::string& r : Repeat("       1.0", 29))
        records.push_back(r);
    records.push_back("       0.0");
    UseSeries(folder, 1, "x.PLU", SeriesFile("r", 1, 1, 1, 2000, true, records));
    // Registered by the form's name before the editor opens, because the Graph button opens the
    // plot as a second modal window, which has to be closed before the editor can go on.
    user.OnModal("PlotClimMenu", [](ui::Form& f) {
        auto& p = static_cast<TPlotClimMenu&>(f);
        EXPECT_EQ(p.Caption(), " Plot rain data");
        // The plot window is shared with temperature, whose legend must stay hidden for rain.
        EXPECT_FALSE(p.TmaxShape.Visible || p.TminLabel.Visible);
        p.CloseButton.Click();
    });
    OpenEditor(user, [&](TClimateMenu& f) {
        ASSERT_TRUE(f.RadioMonth.Click());
        f.GraphButton.Click();
        f.CancelButton.Click();
    });
    // The plot form outlives its closing, so its recorded drawing can be read after both windows
    // are gone.
    const ui::Image& chart = PlotClimMenu->ChartClim;
    const int w = chart.Width, h = chart.Height;
    // The data area right of the margin that holds the values of the scale.
    const int left = chart.Picture.Ops.at(1).Points[0].X;
    EXPECT_GT(left, 0);
    std::vector<ui::DrawOp> bars, lines;
    std::string unit;
    std::vector<std::string> values;
    // Sorts the recorded drawing steps by kind and colour: blue rectangles are the bars, red text
    // is the unit and navy text the values of the scale.
    for (const ui::DrawOp& op : chart.Picture.Ops) {
        if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clBlue) bars.push_back(op);
        if (op.Kind == ui::DrawKind::LineTo) lines.push_back(op);
        if (op.Kind == ui::DrawKind::TextOut && op.Font.Color == ui::clRed) unit = op.Text;
        if (op.Kind == ui::DrawKind::TextOut && op.Font.Color == ui::clNavy) {
            values.push_back(op.Text);
            EXPECT_EQ(op.Brush.Style, ui::bsClear);
            // The right end of each scale value, its start plus its width, must lie left of the
            // data area so that no bar covers it.
            EXPECT_LT(op.Points[0].X + ui::App().CurrentDriver().TextWidth(op.Font, op.Text), left)
                << op.Text;
        }
    }
    // The axis ends at 100 mm with steps of 20; neither 0 nor 100 gets a label.
    EXPECT_EQ(values, (std::vector<std::string>{"20 mm", "40 mm", "60 mm", "80 mm"}));
    // Totals 62, 29 and 0 mm: axis 100 mm.
    const auto x = [&](double share) { return left + static_cast<int>(std::lround(share * (w - left))); };
    // March has a total of 0 mm and still gets its bar, so that a dry month keeps its place on the
    // time axis.
    ASSERT_EQ(bars.size(), 3u);
    // January has 62 mm on an axis of 100 mm, so its bar starts 0.38 of the height below the top.
    EXPECT_EQ(bars[0].Points[0], (ui::TPoint{left, static_cast<int>(std::lround(0.38 * h))}));
    // The series has 31 + 29 + 1 = 61 days, and a bar's width is its month's share of them.
    // January ends at 31/61, February at 60/61, and the single day of March takes the rest up to
    // the right edge.
    EXPECT_EQ(bars[0].Points[1].X, x(31.0 / 61));
    EXPECT_EQ(bars[1].Points[0].X, bars[0].Points[1].X);
    EXPECT_EQ(bars[1].Points[1].X, x(60.0 / 61));
    EXPECT_EQ(bars[2].Points[1].X, w);
    EXPECT_EQ(unit, "mm/month");
    // One dotted line for each of the four labelled values.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Pen.Style, ui::psDot);
}

// A series given a record that is not a number by hand after it was chosen: the editor names the line and
// does not open, so that an empty grid can never be saved over the file; the file stays as it was.
TEST(EToRainEditor, ASeriesThatCannotBeReadIsNamedAndTheEditorDoesNotOpen) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    const std::string text =
        SeriesFile("Rain", 1, 1, 1, 2001, true, {"       1.0", "       x", "       3.0"});
    // The file has three good records when it is chosen; the bad one replaces it only afterwards,
    // so the failure comes from opening the editor and not from the choice.
    UseSeries(folder, 1, "Bad.PLU",
              SeriesFile("Rain", 1, 1, 1, 2001, true, {"       1.0", "       2.0", "       3.0"}));
    folder.Write("DATA/Bad.PLU", text);
    CreateShellDialogs();
    CreateClimateForms();
    user.ExpectMessage(testing::AllOf(testing::HasSubstr("Bad.PLU"), testing::HasSubstr("line 10")));
    // ShowModal is called directly and without an act, as there should be no window to work in:
    // the call has to return by itself with the result of a cancel.
    EXPECT_EQ(ClimateMenu->ShowModal(), ui::mrCancel); // the scripted user fails on a window left open
    EXPECT_FALSE(ClimateMenu->Showing());
    EXPECT_EQ(folder.Read("DATA/Bad.PLU"), text);
}
