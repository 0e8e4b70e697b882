#pragma once
// The one save step of every editor (soil, crop, management, irrigation, groundwater, initial conditions,
// off-season, field data, calendar, the series editors, the climate window), as StoreProject is for a
// project: the editor's values go into the state, the file is written beside the user's file, read back
// by its reader, put in place, and the state taken as the loader gives it for the files now named. A step
// refused anywhere (a value the reader or the loader does not take, a file that cannot be written) leaves
// the bytes of the user's file, and the state, as they were before the step: the editor stays open with
// its edits, and Cancel leaves it with nothing written.
//
// Calling it from an exit that writes:
//     if (const EnvironmentResult refused = SaveEditedFile(EditorSaveOf(EnvironmentKind::Soil, SoilFileFull,
//             [&](const std::string& Path) { StoreEdits(); SaveSoilProfile(Path); }))) {
//         ShowRefusal(*refused);
//         return; // the editor stays open
//     }
#include "core/EnvironmentRefusal.h"
#include "core/Global.h"
#include "environment/Environment.h"
#include "runtime/Files.h"

#include <functional>
#include <string>
#include <vector>

// The bytes of a file and the whole state, held when an edit of the file starts and put back whole when
// the edit is refused: the save step's own undo, and the one of an editor that writes its file itself
// before the step that takes it (the calendar, whose onset is fitted once the window has closed).
class HeldEdit {
public:
    // FullName "(None)" or empty holds the state alone.
    explicit HeldEdit(const std::string& FullName);
    // The bytes of each of several files (a file not there is erased when put back), and the state.
    explicit HeldEdit(const std::vector<std::string>& FullNames);
    // Raises rt::InOutError naming a file that cannot be put back, after the state is put back.
    void PutBack() const;

private:
    SharedStateSnapshot state_;
    rt::HeldFiles onDisk_;
    std::vector<std::string> names_;
};

struct EditorSave {
    // The file the editor saves, as it will be named (the file in use, or the one a Save as named).
    std::string FullName;
    // Puts the editor's values into the state where the file's writer takes them, and writes the file at
    // Path (a copy beside FullName, which it must not touch).
    std::function<void(const std::string& Path)> Write;
    // Reads the file at Path as its reader reads it, raising rt::InOutError on what the reader refuses. What
    // it does to the state is undone.
    std::function<void(const std::string& Path)> ReadBack;
    // With the file in place: the state the loader gives for the files now named (TakeWrittenFile,
    // TakeEditedCrop, TakeClimateChange ...), refused whole otherwise.
    std::function<EnvironmentResult()> Take;
    // The user was asked and said to write over a hand edit of FullName. Without it, a file that holds
    // bytes the edits were not made on (HandEditToWriteOver) is refused untouched, the refusal marked
    // HandEdit: no save writes over a change on disk unasked.
    bool WriteOverHandEdit = false;
};

// Runs the save: first, a file that holds a hand edit (HandEditToWriteOver) and was not allowed
// WriteOverHandEdit is refused with nothing done (the refusal marked HandEdit, for the window to ask:
// SaveEditedFileAsked, environment/windows/EditorExit.h). Then Write to the copy, ReadBack of the copy, the
// copy put in place of FullName, Take. A refusal names FullName (never the copy), with the line and the
// reason of the reader or the loader; the file's bytes and the state are then as before the call, and no copy
// is left beside the file.
[[nodiscard]] EnvironmentResult SaveEditedFile(const EditorSave& Save);

// The save of files that go in place together (the series a weather import writes): every file written to
// its copy and read back first, then each copy put in place of its file, then Take, the state the loader
// gives with all of them in place. Refused anywhere (a copy that cannot be written or that its reader
// refuses, a file that cannot be replaced, Take), none of them replaces what was on disk: a file already
// put in place gets its bytes back, a new one is erased, no copy is left, and the state is as before the
// call. The refusal names the file (never its copy). Each save's own Take is not called.
[[nodiscard]] EnvironmentResult SaveEditedFiles(const std::vector<EditorSave>& Saves,
                                                const std::function<EnvironmentResult()>& Take);

// Whether the save would give a file other bytes than it holds on disk: each Write made to its copy (the
// state put back after it, the copy erased) and compared with the file; a file not on disk, or a Write that
// fails, differs. What the exit step asks "Save changes?" by: an edit undone writes the file's own bytes.
bool SaveWritesOtherBytes(const std::vector<EditorSave>& Saves);

// The reader of a kind of file, as ReadBack: the one the loader reads that kind by. None for the climate
// and the field data, whose readers their editors give.
std::function<void(const std::string& Path)> ReaderOfKind(EnvironmentKind Kind);

// The save of a file of `Kind` that the loader takes by its kind's step: ReaderOfKind(Kind) and
// TakeWrittenFile(Kind). A file not in use of its kind (an editor opened from the selection dialog on
// another file) is only read back: the state keeps the file in use.
EditorSave EditorSaveOf(EnvironmentKind Kind, const std::string& FullName,
                        std::function<void(const std::string& Path)> Write);

// Whether a file is one of the user's that only the save step writes: a file of a kind the editors save
// (soil, crop, management, irrigation, groundwater, initial conditions, off-season, field data, calendar,
// the climate and its series), known by its extension; the built-in defaults (IsBuiltInDefaultFile) are not.
bool IsUserFile(const std::string& FullName);

// While one is alive, every user file, and every preset file of the calendars ("Onset.PAR",
// "EndSeason.PAR"), written other than by the save step (SaveEditedFile(s) writing its own files, or
// HeldEdit putting bytes back) is recorded, through the file-writing layer's guard
// (runtime/WrittenFiles.h): a window that wrote a user's file by itself is named. A step writes its own
// files and their copies; a user file of another name written while it runs is recorded too. Guards nest:
// a write is recorded by the one made last of those alive, which an outer guard (every window test's)
// leaves to a test's own.
class UserFileWritesOutsideSave {
public:
    UserFileWritesOutsideSave();
    // Records only the writes made while `While()` holds (the window tests: while the program handles a
    // person's input, not while the test writes its own files).
    explicit UserFileWritesOutsideSave(bool (*While)());
    ~UserFileWritesOutsideSave();
    UserFileWritesOutsideSave(const UserFileWritesOutsideSave&) = delete;
    UserFileWritesOutsideSave& operator=(const UserFileWritesOutsideSave&) = delete;
    // The files written outside the step, in the order written (a file once each time).
    const std::vector<std::string>& Files() const;
    // Whether this guard records a write made now.
    bool Recording() const { return !while_ || while_(); }
    void Record(const std::string& Path) { files_.push_back(Path); }

private:
    bool (*while_)() = nullptr;
    UserFileWritesOutsideSave* outer_ = nullptr;
    std::vector<std::string> files_;
};
