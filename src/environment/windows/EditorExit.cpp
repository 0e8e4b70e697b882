#include "environment/windows/EditorExit.h"

#include "core/FileSteps.h"
#include "environment/windows/ChangedFileQuestions.h"

EditorLeaving LeaveEditor(const EditorExitStep& Step) {
    if (Step.Changed) {
        switch (AskSaveChanges(Step.Target, Step.WithCancel)) {
        case ConfirmAnswer::Yes:
            if (!Step.Save || !Step.Save()) return EditorLeaving::Stay;
            break;
        case ConfirmAnswer::No:
            if (Step.GiveBack) Step.GiveBack();
            break;
        default:
            return EditorLeaving::Stay;
        }
    }
    ForgetHandEditsKept();
    return EditorLeaving::Leave;
}

EnvironmentResult SaveEditedFileAsked(EditorSave Save) {
    EnvironmentResult refused = SaveEditedFile(Save);
    if (!refused || !refused->HandEdit) return refused;
    if (AskWriteOverChangedFile(Save.FullName) == ConfirmAnswer::Yes) {
        Save.WriteOverHandEdit = true;
        return SaveEditedFile(Save);
    }
    // The disk keeps the hand edit, and what runs is what the disk holds; the edits stay in the editor,
    // made on other bytes, so the next save asks again.
    TakeFilesChangedOnDisk();
    RememberHandEditKept(Save.FullName);
    refused->Answered = true;
    return refused;
}
