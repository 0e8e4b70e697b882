// The lines a message box shows: a long line breaks at a blank, never within a quoted value.
#include "runtime/Numbers.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One unit per character, as a font of fixed width measures it.
int Characters(std::string_view text) {
    return static_cast<int>(rt::CharacterCount(text));
}

TEST(MessageText, LinesBreakAtABlankAndNeverWithinAQuotedValue) {
    struct Case {
        const char* What;
        const char* Text;
        int Width;
        const char* Shown;
    };
    const Case cases[] = {
        {"a line that fits", "file not found", 14, "file not found"},
        {"a long line", "the records of the series end here", 15, "the records of\nthe series end\nhere"},
        {"the line ends of the text", "ERROR:\r\nfile not found\rFile: R.PLU\nline 3", 40,
         "ERROR:\nfile not found\nFile: R.PLU\nline 3"},
        // The value would fit up to its point ("the rain \"x." is 12 characters).
        {"a quoted value at the wrap point", "the rain \"x.00\" is not a number", 12,
         "the rain\n\"x.00\" is\nnot a number"},
        {"the same in French", "\"/d/R.PLU\", ligne 12: \"x.00\" n'est pas un nombre", 24,
         "\"/d/R.PLU\", ligne 12:\n\"x.00\" n'est pas un\nnombre"},
        {"a quoted value with blanks in it", "the file \"rain of 2000.PLU\" is missing", 21,
         "the file\n\"rain of 2000.PLU\" is\nmissing"},
        {"guillemets", "le jour « 3 mai 2001 » n'est pas une date", 16,
         "le jour\n« 3 mai 2001 »\nn'est pas une\ndate"},
        {"a quoted value wider than a line", "the file \"C:\\My data\\rain of 2000.PLU\" is missing", 10,
         "the file\n\"C:\\My data\\rain of 2000.PLU\"\nis missing"},
        // French sets a blank before "?", "!", ":" and ";": the mark stays with the word before it.
        {"a mark after a blank", "supprimer « Rain.PLU » ?", 12, "supprimer\n« Rain.PLU » ?"},
        // A lone mark opens no value: the words after it still break.
        {"a mark that is never closed", "a depth of 5\" of water in the field", 12,
         "a depth of\n5\" of water\nin the field"},
        {"blanks", "  two blanks  lead   this line  ", 11, "  two\nblanks\nlead   this\nline"},
        // The number of the line at fault goes with the word that names it, in either language.
        {"a line number at the wrap point", "\"/d/R.PLU\", ligne 30: \"x.00\" n'est pas un nombre", 19,
         "\"/d/R.PLU\",\nligne 30: \"x.00\"\nn'est pas un nombre"},
        {"the same in English", "Error in R.PLU, Line 7: no number", 20,
         "Error in R.PLU,\nLine 7: no number"},
        {"a row", "The grid holds no number in row 12, column 3", 32,
         "The grid holds no number in\nrow 12, column 3"},
        {"a column", "Bad value in row 12, column 3 of the grid", 27,
         "Bad value in row 12,\ncolumn 3 of the grid"},
        // A limit stays with its sign, the blanks that align it included.
        {"a limit at the wrap point", "value is larger than Maximum (=    2099)", 32,
         "value is larger than Maximum\n(=    2099)"},
        {"\"line\" before a word", "the first line holds the title", 14, "the first line\nholds the\ntitle"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::WrapMessageText(c.Text, c.Width, Characters), c.Shown) << c.What;
}

} // namespace
