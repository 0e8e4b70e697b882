#pragma once
// What the farmer does: the field management file (".MAN"), the header of the irrigation file
// (".IRR") and the off-season file (".OFF"), and the "no file" state of each kind.
#include "core/Global.h"

#include <string>

// No specific field management: every in-season field its no-file value, no fertility stress, no water
// between the bunds at the start. The off-season mulch fields belong to the off-season file and are
// left as they are. The caller sets ManagementFile and ManagementFileFull.
void SetFieldManagementToNone();

// Writes the practices `Values` with `Description` as line 1 (version 7.1), the state untouched: an editor
// writes the practices it holds. The list of cuttings that the field management editor appends is not
// written here.
void SaveFieldManagement(const std::string& FileName, const rep_FieldManagement& Values,
                         const std::string& Description);
// The practices in use (FieldManagement, ManagementDescription) written as above: for a program that
// composes the state in code (the example data, the tests' files).
void SaveFieldManagement(const std::string& FileName);
// Reads a ".MAN" file of any version into ManagementDescription and FieldManagement and derives the
// fertility stress effects for the current crop; lines that an older version lacks get fixed values.
// Reading stops before the list of cuttings.
void LoadFieldManagement(const std::string& FileName);

// Rainfed cropping: no irrigation in the season, no off-season events, fresh water.
void SetIrrigationToNone();
// Reads lines 1 to 7 of a ".IRR" file: description, method, wetted surface, mode and the settings of
// the mode. The events and generation rules that follow are read by their own readers.
// The table that follows is only checked, each line as the run reads it (core/IrrigationTable.h): a line
// the run would refuse raises rt::InOutError here, naming the file, the line and the text or value.
void LoadIrrigationHeader(const std::string& FileName);
// No specific off-season conditions.
void SetOffSeasonToNone();
// What an off-season file holds.
struct OffSeasonValues {
    std::string Description;
    int MulchCoverBefore = 0, MulchCoverAfter = 0, MulchEffect = 50; // %
    std::array<rep_IrriEvent, MaxIrriEvents> IrriBefore{}, IrriAfter{};
    double ECwBefore = 0.0, ECwAfter = 0.0; // dS/m
    int WettedSurface = 100;                // %
};
// The off-season conditions in use, as their file would hold them.
OffSeasonValues OffSeasonInUse();
// Writes the off-season mulches and the irrigation events (those with a day above 0) of `Values`, with
// their description as line 1 (version 7.1), the state untouched.
void SaveOffSeasonFile(const std::string& FileName, const OffSeasonValues& Values);
// The off-season conditions in use (OffSeasonInUse) written as above: for a program that composes the
// state in code.
void SaveOffSeasonFile(const std::string& FileName);
// Reads a ".OFF" file of any version. More than 5 events on either side of the season, or a negative
// count, raises rt::InOutError naming the file and the line.
void LoadOffSeasonFile(const std::string& FileName);
