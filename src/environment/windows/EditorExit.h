#pragma once
// The one exit step of every editor (its close box, its Main Menu or Save button), and the save step as
// the editors call it. The order is always the same: "Save changes?" first, asked only when something
// changed; No leaves with the file's bytes and the state as they were; Yes goes to the save step, whose
// refusal (the editor's own table check included, run there and nowhere before the question) is shown
// with the editor left open; Cancel stays. No editor checks its tables before the question.
//
// An editor working without a file leaves by the same step: its exit button takes the edits unasked, its
// close box asks "Keep changes for the simulation ?" first (only when something changed); Yes goes to
// the editor's check and then takes the edits as one transition (ApplyAsTransition), a refusal keeping
// the editor open; No leaves with the state as it was; Cancel stays.
//
// Calling it from an exit button:
//     if (LeaveEditor({SaveTarget::Soil, Changed(), [this] { return SaveAndTake(SoilFileFull); }}) ==
//         EditorLeaving::Stay)
//         return;
//     ModalResult = ui::mrOk;
#include "core/EnvironmentRefusal.h"
#include "dialogs/ConfirmUnit.h"
#include "environment/SaveEdited.h"

#include <functional>
#include <string>
#include <vector>

struct EditorExitStep {
    SaveTarget Target;
    // Whether the editor holds edits the file does not: without any, the editor leaves unasked.
    bool Changed = false;
    // The save step on Yes: the editor's check of what it holds, then SaveEditedFileAsked; true when the
    // file is written and taken, false when refused (the refusal already shown).
    std::function<bool()> Save;
    // On No, what the editor gives back of what it changed outside the file (a series' record read again
    // from the disk, for instance); the file and the state are as they were without it.
    std::function<void()> GiveBack = {};
    bool WithCancel = true;
    // The edits have no file: Save checks them and takes them into the environment (ApplyAsTransition).
    // Asked only on the close box (ByCloseBox); the exit button answers Yes unasked.
    bool WithoutFile = false;
    bool ByCloseBox = false;
    // The question of edits that no environment holds without a file (field data): asked on every exit
    // in place of the ones above.
    std::function<ConfirmAnswer()> Ask = {};
    // What the save on Yes would write (the editor's saves, of which only FullName and Write are used):
    // given, edits that would write the file's own bytes again (a value set and set back, a mode switched
    // and switched back) are none, and the editor leaves unasked as No leaves it (GiveBack), the file's
    // bytes and the state as they were (SaveWritesOtherBytes).
    std::function<std::vector<EditorSave>()> Written = {};
};

enum class EditorLeaving { Leave, Stay };

// The exit step: the question, then the save or the leaving. Leaving ends what the user answered about
// hand edits in the editor (ForgetHandEditsKept).
EditorLeaving LeaveEditor(const EditorExitStep& Step);

// Whether taking the edits (Apply, which changes the shared state only) would change the environment:
// applied, compared and put back. The Changed of an editor without a file.
bool ApplyingChanges(const std::function<void()>& Apply);

// The take of an editor without a file: Apply as one transition, all or nothing, ended as the loader ends
// it; a refusal is shown and the state is as before. True when taken.
bool ApplyAsTransition(const std::function<void()>& Apply);

// The save step as every editor calls it (SaveEditedFile): a file holding a hand edit the edits were not
// made on asks "<name> was changed on disk" / "Write your changes over it ?" (AskWriteOverChangedFile)
// before anything is written, on every writing exit (Main Menu, Save as into the same file, a later save
// after a No). Yes writes; No leaves the hand edit on disk, takes it into the state (TakeFilesChangedOnDisk)
// and returns a refusal marked Answered (ShowRefusal shows nothing of it), the editor kept open with its
// edits; a later save asks again (RememberHandEditKept).
[[nodiscard]] EnvironmentResult SaveEditedFileAsked(EditorSave Save);

// The same for files that go in place together (SaveEditedFiles: a calendar with its criteria's presets):
// each file holding a hand edit is asked about in turn; a No leaves all of them as they were.
[[nodiscard]] EnvironmentResult SaveEditedFilesAsked(std::vector<EditorSave> Saves,
                                                     const std::function<EnvironmentResult()>& Take);
