#include "dialogs/ValidatedInput.h"

#include "core/FileHeads.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FieldForm : public ui::Form {
public:
    FieldForm() : ui::Form("FieldForm") {}
    ui::Edit Other{this, "Other"};
    ui::Edit Field{this, "Field"};
};

class ValidatedInput : public testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        user.AllowMessages();
        form.Show();
        form.Other.SetFocus();
    }
    std::vector<std::string> Messages() const { return user.MessageTexts(); }
    // The user's entry typed over what the window showed, the field then left: the text the caller reads
    // the value from.
    void Typed(const std::string& text) {
        form.Field.SetText("shown");
        test::TypeOver(form.Field, text);
        form.Other.SetFocus();
    }
    std::string LastMessage() const { return Messages().empty() ? "" : Messages().back(); }

    FieldForm form;
    // Destroyed first: the form is hidden before it goes.
    test::ScriptedUser user;
};

} // namespace

TEST_F(ValidatedInput, RealRangeReplacesTheViolatedLimitAndFormatsTheField) {
    struct {
        int language;
        double value, minimum, maximum;
        double corrected;
        const char* field;
        const char* message; // empty: in range, no message and no focus
    } cases[] = {
        {0, 0.005, 0.01, 10.0, 0.01, "  0.01", "ERROR:\nvalue is smaller than Minimum (=  0.0100)"},
        {0, 12.3, 0.01, 10.0, 10.0, " 10.00", "ERROR:\nvalue is larger than Maximum (= 10.0000)"},
        {0, 10.0, 0.01, 10.0, 10.0, " 10.00", ""},
        {0, 0.01, 0.01, 10.0, 0.01, "  0.01", ""},
        // A value in range becomes the number the field shows, unless that passes a limit.
        {0, 3.14159, 0.01, 10.0, 3.14, "  3.14", ""},
        {0, 0.0141, 0.0141, 10.0, 0.0141, "  0.01", ""},
        // A limit the field shows rounded past itself: the text it shows is taken as the limit, never
        // refused (the field would hold the user for ever).
        {0, 1.20, 1.2025, 10.0, 1.2025, "  1.20", ""},
        {0, 10.0, 0.0, 9.996, 9.996, " 10.00", ""},
        {0, 1.19, 1.2025, 10.0, 1.2025, "  1.20", "ERROR:\nvalue is smaller than Minimum (=  1.2025)"},
        {1, -1.0, 0.0, 10.0, 0.0, "  0.00", "ERREUR:\nla valeur est plus petite que le minimum (=  0.0000)"},
        {1, 11.0, 0.0, 10.0, 10.0, " 10.00", "ERREUR:\nla valeur est plus grande que le maximum (= 10.0000)"},
        // Minimum above maximum: "above maximum" is tested first.
        {0, 7.0, 10.0, 5.0, 5.0, "  5.00", "ERROR:\nvalue is larger than Maximum (=  5.0000)"},
        {0, 3.0, 10.0, 5.0, 10.0, " 10.00", "ERROR:\nvalue is smaller than Minimum (= 10.0000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Language = c.language;
        user.ForgetMessages();
        form.Other.SetFocus();
        double value = c.value;
        Typed(rt::FormatReal(c.value, 1, 5));
        CheckRealRange(value, 6, 2, c.minimum, c.maximum, form.Field);
        EXPECT_DOUBLE_EQ(value, c.corrected);
        EXPECT_EQ(form.Field.Text(), c.field);
        if (*c.message) {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0], c.message);
            EXPECT_TRUE(form.Field.Focused());
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_TRUE(form.Other.Focused());
        }
    }
}

TEST_F(ValidatedInput, IntegerAndByteRangesUseTheWidthForValueAndLimit) {
    int value = 15;
    Typed("15");
    CheckIntegerRange(value, 1, 12, form.Field, 3);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(LastMessage(), "ERROR:\nvalue is larger than Maximum (=   12)");
    EXPECT_EQ(form.Field.Text(), " 12");
    EXPECT_TRUE(form.Field.Focused());

    value = 0;
    Typed("0");
    CheckIntegerRange(value, 1, 12, form.Field, 3);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(LastMessage(), "ERROR:\nvalue is smaller than Minimum (=    1)");
    EXPECT_EQ(form.Field.Text(), "  1");

    user.ForgetMessages();
    form.Other.SetFocus();
    value = 7;
    Typed("7");
    CheckIntegerRange(value, 1, 12, form.Field, 3);
    EXPECT_EQ(form.Field.Text(), "  7");
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(form.Other.Focused());

    Language = 1;
    value = -5;
    Typed("-5");
    CheckByteRange(value, 0, 100, form.Field, 4);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(LastMessage(), "ERREUR:\nla valeur est plus petite que le minimum (=     0)");
    EXPECT_EQ(form.Field.Text(), "   0");
}

// A field left as the window showed it, untouched or its text typed back, takes nothing: the window keeps
// what it holds (here 1.2021, shown 1.20), the value read from the text is not given back, and nothing is
// said; a text of the program's that is no number is no entry either. A value the program showed beyond
// limits that moved since is still brought to them, and the same text typed over another is taken.
TEST_F(ValidatedInput, AFieldLeftAsShownTakesNothing) {
    form.Field.SetText("  1.20");
    double value = 1.20;
    EXPECT_FALSE(CheckRealRange(value, 6, 2, 0.1, 10.0, form.Field));
    test::TypeOver(form.Field, "  1.20");
    form.Other.SetFocus();
    EXPECT_FALSE(CheckRealRange(value, 6, 2, 1.2021, 10.0, form.Field)) << "the limit it shows";
    EXPECT_EQ(value, 1.20);
    form.Field.SetText("not defined");
    EXPECT_FALSE(CheckRealRange(value, 6, 2, 0.1, 10.0, form.Field));
    form.Field.SetText("     7");
    int whole = 7;
    EXPECT_FALSE(CheckIntegerRange(whole, 5, 10, form.Field, 6));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(form.Field.Text(), "     7");
    EXPECT_TRUE(CheckIntegerRange(whole, 1, 5, form.Field, 6));
    EXPECT_EQ(whole, 5);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR:\nvalue is larger than Maximum (=       5)"});
    Typed("1.20");
    EXPECT_TRUE(CheckRealRange(value, 6, 2, 0.1, 10.0, form.Field));
    EXPECT_EQ(form.Field.Text(), "  1.20");
}

// What the user typed decides before the caller's value: letters, and numbers too long for the field's
// type, are refused and the field and its value go back to what the program showed; a number in any
// spelling of blanks goes on to the range check.
TEST_F(ValidatedInput, TextThatIsNoNumberTheFieldTakesIsRefusedAndTheValueStays) {
    ui::Label label{&form, "Label"};
    label.SetCaption("Ksat :");
    label.SetBounds(10, 42, 60, 16);
    form.Field.SetBounds(80, 40, 80, 22);
    struct Case {
        int Language;
        bool Whole;
        const char* Typed;
        const char* Message; // empty: accepted
        double Value;        // the caller's value after the check
        const char* Shown;
    };
    const Case cases[] = {
        {0, false, "abc", "ERROR:\nKsat: \"abc\" is not a number", 1200.0, "1200.0"},
        {1, false, "abc", "ERREUR:\nKsat : \"abc\" n'est pas un nombre", 1200.0, "1200.0"},
        {0, false, "  ", "ERROR:\nKsat: \"\" is not a number", 1200.0, "1200.0"},
        {0, false, "12x", "ERROR:\nKsat: \"12x\" is not a number", 1200.0, "1200.0"},
        {0, false, "99999999999999", "ERROR:\nKsat: value is larger than Maximum (=50000.000)", 1200.0,
         "1200.0"},
        {0, false, "-1e300", "ERROR:\nKsat: value is smaller than Minimum (=    0.000)", 1200.0, "1200.0"},
        {0, false, "1 250.5", "", 1250.5, " 1250.5"},
        {0, true, "abc", "ERROR:\nKsat: \"abc\" is not a number", 1200, "1200.0"},
        {0, true, "3000000000", "ERROR:\nKsat: value is larger than Maximum (=  50000)", 1200, "1200.0"},
        {0, true, "45", "", 45, "   45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + (c.Whole ? " (whole)" : ""));
        Language = c.Language;
        user.ForgetMessages();
        form.Field.SetText("1200.0"); // what the window shows
        form.Field.SetFocus();
        test::TypeOver(form.Field, c.Typed);
        form.Other.SetFocus();
        // As the windows read it: what is no number stands for something else.
        double value = TypedNumber(c.Typed).value_or(250.0);
        bool accepted = false;
        if (c.Whole) {
            int whole = static_cast<int>(std::clamp(value, -1e9, 1e9));
            accepted = CheckIntegerRange(whole, 0, 50000, form.Field, 5);
            value = whole;
        } else {
            accepted = CheckRealRange(value, 7, 1, 0.0, 50000.0, form.Field);
        }
        EXPECT_EQ(accepted, !*c.Message);
        EXPECT_DOUBLE_EQ(value, c.Value);
        EXPECT_EQ(form.Field.Text(), c.Shown);
        if (*c.Message) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.Message});
            EXPECT_TRUE(form.Field.Focused());
        } else {
            EXPECT_TRUE(Messages().empty());
        }
    }
    Language = 0;
}

// A field is named by the label before it on its line, or by the label the window names it by (the heading
// of a column of fields); a label that follows another field is that field's unit, a number a row's.
TEST_F(ValidatedInput, AFieldIsNamedByItsLabel) {
    ui::Label name{&form, "Name"}, unit{&form, "Unit"}, heading{&form, "Heading"}, row{&form, "Row"};
    ui::Edit first{&form, "First"}, second{&form, "Second"}, below{&form, "Below"};
    name.SetCaption("Depth:");
    name.SetBounds(10, 12, 50, 16);
    first.SetBounds(70, 10, 60, 22);
    unit.SetCaption("m");
    unit.SetBounds(134, 12, 20, 16);
    second.SetBounds(170, 10, 60, 22); // only the unit of the field before it stands on its left
    heading.SetCaption("Ksat");
    heading.SetBounds(310, 40, 40, 16);
    row.SetCaption("2");
    row.SetBounds(270, 90, 10, 16);
    below.SetBounds(290, 86, 60, 22);
    EXPECT_EQ(FieldCaption(first), "Depth");
    EXPECT_EQ(FieldCaption(second), "");
    EXPECT_EQ(FieldCaption(below), "");
    below.NamedBy = &heading;
    EXPECT_EQ(FieldCaption(below), "Ksat");
}

// A grid cell typed over with what is no number shows again what it held; a number passes.
TEST_F(ValidatedInput, AGridCellRefusesTextThatIsNoNumber) {
    ui::StringGrid grid{&form, "Grid"};
    grid.Options |= ui::goEditing;
    grid.Cells(1, 0) = "   Day No.";
    grid.Cells(1, 1) = "30";
    int ranges = 0;
    const auto range = [&ranges](bool tooLarge) { ranges += tooLarge ? 1 : 100; };
    ASSERT_TRUE(grid.EditCell(1, 1, "3"));
    ASSERT_TRUE(grid.EditCell(1, 1, "3x")); // typing on keeps what the cell held before
    EXPECT_FALSE(CellHoldsNumber(grid, 1, 1, range));
    EXPECT_EQ(grid.Cells(1, 1), "30");
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR:\nDay No.: \"3x\" is not a number"});
    ASSERT_TRUE(grid.EditCell(1, 2, "1e40"));
    EXPECT_FALSE(CellHoldsNumber(grid, 1, 2, range));
    EXPECT_EQ(grid.Cells(1, 2), "");
    EXPECT_EQ(ranges, 1) << "the grid's own range message";
    ASSERT_TRUE(grid.EditCell(1, 1, "4 5"));
    EXPECT_TRUE(CellHoldsNumber(grid, 1, 1, range));
    EXPECT_EQ(grid.Cells(1, 1), "4 5");
    EXPECT_EQ(Messages().size(), 1u);
}

// A date typed in a day's cell is told what to write in its place, in the screen's language, as the files'
// readers tell it; other text stays "no number".
TEST_F(ValidatedInput, ADateTypedInAGridCellIsToldToBeWrittenAsADayNumber) {
    ui::StringGrid grid{&form, "Grid"};
    grid.Options |= ui::goEditing;
    grid.Cells(1, 0) = "   Day No.";
    const auto range = [](bool) {};
    struct Case {
        int language;
        const char* typed;
        const char* message;
    };
    for (const Case& c :
         {Case{0, "15/05",
               "ERROR:\nDay No.: \"15/05\" is a date where a number belongs: write a number (a day as "
               "its day number)"},
          Case{0, "1 May",
               "ERROR:\nDay No.: \"1May\" is a date where a number belongs: write a number (a day as "
               "its day number)"},
          Case{1, "01.05.2014",
               "ERREUR:\nDay No. : \"01.05.2014\" est une date là où doit figurer un nombre : "
               "écrivez un nombre (un jour par son numéro)"},
          Case{0, "3x", "ERROR:\nDay No.: \"3x\" is not a number"}}) {
        SCOPED_TRACE(c.typed);
        Language = c.language;
        const size_t before = Messages().size();
        ASSERT_TRUE(grid.EditCell(1, 1, c.typed));
        EXPECT_FALSE(CellHoldsNumber(grid, 1, 1, range));
        ASSERT_EQ(Messages().size(), before + 1);
        EXPECT_EQ(Messages().back(), c.message);
    }
    Language = 0;
}

TEST(TypedWholeNumber, ReadsWithoutBlanksRoundsHalvesToEvenAndLeavesTheValueOnText) {
    struct Case {
        const char* Text;
        bool Read;
        int Value; // the value starts at 7
    };
    const Case cases[] = {
        {" 1 000 ", true, 1000}, {"2.5", true, 2},           {"3.5", true, 4},
        {"-0.5", true, 0},       {"3e11", true, 1000000000}, {"-3e11", true, -1000000000},
        {"", false, 7},          {"12a", false, 7},          {"1,5", false, 7},
        {"inf", false, 7},       {"4e12", false, 7},
    };
    for (const Case& c : cases) {
        int value = 7;
        EXPECT_EQ(ReadTypedWhole(c.Text, value), c.Read) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
    EXPECT_EQ(WithoutBlanks(" a b\tc "), "ab\tc") << "only spaces are blanks";
}

namespace {

class NewFileNames : public ValidatedInput {
protected:
    void SetUp() override {
        ValidatedInput::SetUp();
        folder.Write("DATA/Maize.CRO", "maize\n");
    }
    int FileCount() const {
        int n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir))
            ++n;
        return n;
    }
    test::ProgramFolder folder;
    const std::string dir = folder.Path("DATA/");
};

} // namespace

TEST_F(NewFileNames, AcceptedNamesLoseTheirBlanksAndNothingIsWritten) {
    std::string name = " my  new crop ";
    EXPECT_TRUE(ValidNewFileName(dir, name, " CRO", false));
    EXPECT_EQ(name, "mynewcrop");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(NewFileNames, RefusedNamesAreReportedAndTouchNothing) {
    struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"   ", "ERROR:\nFileName is not yet specified"},
        {"Maize", "ERROR:\nFilename exists already"},
        {"maize", "ERROR:\nFilename exists already"}, // names match without regard to case
        {"../Maize", "ERROR:\nillegal filename"},
        {"..", "ERROR:\nillegal filename"},
        {"sub/crop", "ERROR:\nillegal filename"},
        {"sub\\crop", "ERROR:\nillegal filename"},
        {"a*b", "ERROR:\nillegal filename"},
        {"what?", "ERROR:\nillegal filename"},
        {"a:b", "ERROR:\nillegal filename"},
        {"con", "ERROR:\nillegal filename"},
        {"COM1", "ERROR:\nillegal filename"},
        {"Lpt9", "ERROR:\nillegal filename"},
        {"nul.old", "ERROR:\nillegal filename"},
    };
    for (const auto& c : cases) {
        user.ForgetMessages();
        std::string name = c.name;
        EXPECT_FALSE(ValidNewFileName(dir, name, "CRO", false)) << c.name;
        EXPECT_EQ(LastMessage(), c.message) << c.name;
    }
    std::string name = "crop";
    EXPECT_FALSE(ValidNewFileName(dir + "missing/", name, "CRO", false));
    EXPECT_EQ(LastMessage(), "ERROR:\nillegal filename");
    std::string longName(300, 'a');
    EXPECT_FALSE(ValidNewFileName(dir, longName, "CRO", false));
    EXPECT_EQ(FileCount(), 1);
    EXPECT_EQ(folder.Read("DATA/Maize.CRO"), "maize\r\n");
}

TEST_F(NewFileNames, AnExistingFileMayBeAllowedAndIsNotEmptied) {
    std::string name = "Maize";
    EXPECT_TRUE(ValidNewFileName(dir, name, "CRO", true));
    EXPECT_EQ(folder.Read("DATA/Maize.CRO"), "maize\r\n");
}

TEST_F(NewFileNames, MessagesFollowTheLanguage) {
    Language = 1;
    const struct {
        const char* name;
        const char* message;
    } cases[] = {{"", "ERREUR:\nLe nom de fichier n'est pas encore spécifié"},
                 {"Maize", "ERREUR:\nLe nom de fichier existe déjà"},
                 {"a|b", "ERREUR:\nnom de fichier illégal"}};
    for (const auto& c : cases) {
        std::string name = c.name;
        EXPECT_FALSE(ValidNewFileName(dir, name, "CRO", false));
        EXPECT_EQ(LastMessage(), c.message);
    }
}

TEST_F(NewFileNames, FileExistsAndFileVersion) {
    EXPECT_TRUE(FileExists(dir + "Maize.CRO"));
    EXPECT_TRUE(FileExists(dir + "MAIZE.cro"));
    EXPECT_FALSE(FileExists(dir + "Wheat.CRO"));

    folder.Write("DATA/Soil.SOL",
                 "a soil\r\n        7.1                 : Selvanor Version (August 2023)\r\n");
    const double version = ReadFileVersion(dir + "Soil.SOL");
    EXPECT_DOUBLE_EQ(version, 7.1);
    EXPECT_EQ(rt::Round(10 * version), 71);
    EXPECT_THROW(ReadFileVersion(dir + "Missing.SOL"), rt::InOutError);
    folder.Write("DATA/Bad.SOL", "a soil\r\nno version\r\n");
    try {
        ReadFileVersion(dir + "Bad.SOL");
        FAIL() << "no error raised";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 2);
    }
    folder.Write("DATA/Short.SOL", "only a description\r\n");
    EXPECT_THROW(ReadFileVersion(dir + "Short.SOL"), rt::InOutError);
}
