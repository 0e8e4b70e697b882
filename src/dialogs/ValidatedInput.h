#pragma once
// Checking what a user types: numbers against their limits as a field is left, and new file names before
// anything is written; plus the file existence test and the version number of a parameter file.
#include "runtime/Numbers.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
class Control;
class Edit;
class StringGrid;
} // namespace ui

// Window plumbing, not model state: the format and limits of the field a range check acts on, and the
// answers of the small dialogs to the window that opened them.
extern int FieldWidth, FieldDecimals;      // format of the field a range check acts on
extern double MinimumReal, MaximumReal;    // limits of the field a real range check acts on
extern int MinimumInt, MaximumInt;         // limits of the field an integer range check acts on
extern bool DialogAccepted;                // set by a small dialog's accepting button
extern bool PathDialogData, PathDialogObs; // which folder the folder-path dialog edits

// Range checks of a field as it is left. A field left showing the text the program last put in it
// (CustomEdit::ProgramText), untouched or typed back as it stood, takes nothing when that text is no number
// or Value lies within the limits: the check gives false, with no message, and the caller keeps what it
// holds, which may carry more decimals than the field shows. Otherwise the edit's text decides first, the
// same way in every window:
// - text that is not a number (blanks are digit-group separators) is refused with "ERROR:" and
//   "<field>: \"abc\" is not a number" (in the current language; the field is named by the label beside
//   it, where it has one); a number written with a decimal comma ("4,5") gets the hint the files give
//   instead (ShowNotANumber);
// - a number too long for the field's type (a real beyond rt::MaxReal, a whole number beyond the int
//   range) gets the range message of the limit it passes;
// in both cases the edit shows again what the program last put in it (CustomEdit::ProgramText), Value
// becomes that value (Value stays when that text is no number either: a caller that takes Value whatever
// the check gives takes no more than the field shows), the edit gets the focus, and the check gives false.
// Otherwise Value, which the caller read from the text, is checked: a value outside [Minimum, Maximum] is
// replaced by the violated limit, reported in a message box ("ERROR:" and "value is smaller than Minimum (="
// ... ")" or "value is larger than Maximum (=" ... ")", in the current language, led by "<field>: " as the
// "not a number" message names the field, the limit written with width Width + 2 and, for reals, Decimals + 2
// decimals), written back into the edit and the edit gets the focus. A value in range is only written back in
// the field's format. A real then becomes the number its field shows (rounded to Decimals), so that what a
// window keeps and saves is what the user sees, unless that rounding would take it past a limit. When Minimum
// > Maximum a value above Maximum counts as too large. On the road of the field's window's close box
// (ui::Form::CloseBoxPressing), which leaves the window whatever the field holds, a value outside the limits
// is refused with the same message but no limit is put in: the field and Value are given back as for text
// that is not a number, and the check gives false; a field left showing the program's text takes nothing
// there, even beyond limits that moved since it was shown. True when Value is to be taken.
bool CheckRealRange(double& Value, int Width, int Decimals, double Minimum, double Maximum, ui::Edit& Edit);
bool CheckIntegerRange(int& Value, int Minimum, int Maximum, ui::Edit& Edit, int Width);
// A value stepped by a spin button past a limit of its field stops short of it, told in the words
// CheckRealRange gives the same value typed: "ERROR:" and "<field>: value is smaller than Minimum (=" ...
// ")" (TooLarge: "value is larger than Maximum (=" ... ")"), Limit written as CheckRealRange writes it for
// a field of Width and Decimals. The field and what the window holds stay as they were.
void SayStepBeyondLimit(const ui::Control& Field, bool TooLarge, double Limit, int Width, int Decimals);
// As CheckIntegerRange, for fields whose limits lie within -128..127.
bool CheckByteRange(int& Value, int Minimum, int Maximum, ui::Edit& Edit, int Width);

// The number a field's text holds as the range checks read it (blanks dropped), or none for text that is
// not a number or a number beyond Limit (at most rt::MaxReal): what a caller that acts before the check
// may take from it.
std::optional<double> TypedNumber(const std::string& Text, double Limit = rt::MaxReal);

// For a field whose caller keeps the value within its limits itself: text that is not a number is refused
// as the range checks refuse it (the message, the field shows again what the program last put in it, and
// gets the focus), and false is given; a number, however long, gives true.
bool FieldHoldsNumber(ui::Edit& Edit);
// The same for a whole-number field: a number beyond the int range is refused too, with the range message
// of Minimum or Maximum (written with width Width + 2).
bool FieldHoldsWholeNumber(ui::Edit& Edit, int Minimum, int Maximum, int Width);

// The same for a grid cell as it is checked: text that is not a number is refused ("<column heading>:
// \"abc\" is not a number"); a number beyond rt::MaxReal gets the range message of its limit, which
// ReportRange(TooLarge) shows in the grid's own words, led by the column's heading (ColumnHeading) as every
// range message of a cell is. Either way the cell shows again what it held
// before it was typed over (StringGrid::TextBeforeTyping) and false is given. An empty cell passes. Name,
// where given, names the cell in place of its heading (a heading that does not say which variable it is).
bool CellHoldsNumber(ui::StringGrid& Grid, int Col, int Row,
                     const std::function<void(bool TooLarge)>& ReportRange, const std::string& Name = {});

// For a cell whose file keeps a whole number (a depth in mm, a day, the days of an interval): a number
// with a fraction is refused ("<column heading>: \"25.5\" is not a whole number"), as the file's reader
// refuses it, and the cell shows again what it held before it was typed over (rounding would put another
// value in the file than the one typed); false is given. An empty cell or one that holds no number passes.
bool CellHoldsWholeAmount(ui::StringGrid& Grid, int Col, int Row);

// For a cell whose number lies beyond its limits, where the caller would put the limit in: on the road of the
// grid's window's close box (ui::Form::CloseBoxPressing, or ClosingByUser for a window whose close box
// presses no button and checks the cell as it closes), which leaves the window whatever a cell holds, the
// limit, which nobody typed and the window would then save, is not put in. A cell typed over is refused with
// the caller's message (Report shows it) and shows again what it held before it was typed over
// (StringGrid::TextBeforeTyping); a cell left as the window showed it takes nothing, without a word. True on
// that road, where the caller takes nothing of the cell; false elsewhere.
bool CellBeyondLimitsGivenBack(ui::StringGrid& Grid, int Col, int Row, const std::function<void()>& Report);

// The name a message gives the field: the caption of the label that stands before it on its line (its
// colon dropped), or an empty text when none does. A label that follows another field on the line is that
// field's unit, not this one's name.
std::string FieldCaption(const ui::Control& Field);
// The name a grid cell's messages give it: its column heading on one line, or an empty text in a grid
// without a heading row.
std::string ColumnHeading(const ui::StringGrid& Grid, int Col);
// A message about a field, led by the field's name ("<field>: <text>") where it has one.
std::string NamedMessage(const std::string& Field, const std::string& Text);
// "ERROR:" and "<field>: \"<text>\" is not a number" (without a field name when Field is empty); for a
// number written with a decimal comma or a thousands separator ("4,5") the files' hint instead:
// "<field>: \"4,5\" is written with a comma: write a decimal point, and no thousands separator".
void ShowNotANumber(const std::string& Field, const std::string& Text);
// The text of that message after the field's name.
std::string NotANumberText(const std::string& Text);

// The message box for degree-days the temperature data do not hold ("ERROR:" and "Degree-days exceed range of
// temperature file", in the current language).
void ShowGDDRangeError();
// The message box for stages a change would time beyond the days their fields take: Day, the last day they
// would reach, and Most, the days the fields take (in the current language).
void ShowStagesBeyondFieldsError(int Day, int Most);
// A canopy growth typed so slow that full canopy would come after the start of senescence is refused, not
// raised to a value nobody typed: "ERROR:" and "<field>: full canopy would come after the start of
// senescence (<Senescence> GDD): the smallest CGC per degree-day that reaches it by then is <Smallest> %/GDD"
// (in calendar days: "(day <Senescence>)" and "the smallest CGC that reaches it by then is <Smallest>
// %/day"), in the current language; the field and Value are given back to what the program last showed in it,
// and the field gets the focus.
void RefuseFullCanopyAfterSenescence(double& Value, ui::Edit& Edit, bool DegreeDays, int Senescence,
                                     const std::string& Smallest);
// The same message named by Field, for a change made elsewhere than in the CGC field (a class of CGC chosen);
// with Held, the CGC the crop keeps, it says a change of the canopy (CCx, CCo) with which that CGC would take
// full canopy after the start of senescence: "with the CGC of <Held> %/day, full canopy would come after the
// start of senescence (day <Senescence>): the change is not taken; the smallest CGC that reaches it by then
// is <Smallest> %/day" (per degree-day in %/GDD and "(<Senescence> GDD)"). The caller gives the window back
// what it showed.
void SayFullCanopyAfterSenescence(const std::string& Field, bool DegreeDays, int Senescence,
                                  const std::string& Smallest, const std::string& Held);

// What a typed number or a grid cell holds once its blanks are gone, and a typed whole number: one pair
// for the window-less tables and the windows alike (runtime/Numbers.h).
using rt::ReadTypedWhole;
using rt::WithoutBlanks;

// True when the file can be opened for reading (the name is matched without regard to case).
bool FileExists(const std::string& FileName);

// Checks a new file name typed by a user without touching the disk: the blanks are removed from Name (the
// caller's text is changed); an empty name, a name holding a path separator, "..", a character that file
// names cannot hold or a reserved device name, a folder that does not exist, and (unless AllowExisting) a
// file that exists already are refused with a message box. Nothing is created, emptied or deleted: the
// caller writes the file afterwards.
bool ValidNewFileName(const std::string& Folder, std::string& Name, const std::string& Extension,
                      bool AllowExisting);
// The same check without the message box: the message text (without the "ERROR:" line), or an empty text
// when the name is valid. Name loses its blanks as above.
std::string NewFileNameProblem(const std::string& Folder, std::string& Name, const std::string& Extension,
                               bool AllowExisting);
