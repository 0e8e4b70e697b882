#pragma once
// Checking what a user types: numbers against their limits as a field is left, and new file names before
// anything is written; plus the file existence test and the version number of a parameter file.
#include "runtime/Numbers.h"
#include <string>
#include <string_view>

namespace ui {
class Edit;
} // namespace ui

// Window plumbing, not model state: the format and limits of the field a range check acts on, and the
// answers of the small dialogs to the window that opened them.
extern int FieldWidth, FieldDecimals;      // format of the field a range check acts on
extern double MinimumReal, MaximumReal;    // limits of the field a real range check acts on
extern int MinimumInt, MaximumInt;         // limits of the field an integer range check acts on
extern bool DialogAccepted;                // set by a small dialog's accepting button
extern bool PathDialogData, PathDialogObs; // which folder the folder-path dialog edits

// Range checks. A value outside [Minimum, Maximum] is replaced by the violated limit, reported in a
// message box ("ERROR:" and "value is smaller than Minimum (=" ... ")" or "value is larger than Maximum
// (=" ... ")", in the current language, the limit written with width Width + 2 and, for reals, Decimals + 2
// decimals), written back into the edit and the edit gets the focus. A value in range is only written back
// in the field's format. When Minimum > Maximum a value above Maximum counts as too large.
void CheckRealRange(double& Value, int Width, int Decimals, double Minimum, double Maximum, ui::Edit& Edit);
void CheckIntegerRange(int& Value, int Minimum, int Maximum, ui::Edit& Edit, int Width);
// As CheckIntegerRange, for fields whose limits lie within -128..127.
void CheckByteRange(int& Value, int Minimum, int Maximum, ui::Edit& Edit, int Width);

// The message box for degree-days the temperature data do not hold ("ERROR:" and "Degree-days exceed range of
// temperature file", in the current language).
void ShowGDDRangeError();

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

// The number at the start of line 2 of a parameter file. A missing file or a line 2 without a number
// raises rt::InOutError.
double ReadFileVersion(const std::string& FileName);
