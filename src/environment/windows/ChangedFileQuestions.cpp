#include "environment/windows/ChangedFileQuestions.h"

#include "core/FileSteps.h"
#include "dialogs/ErrorTexts.h"
#include "environment/ChangedOnDisk.h"

bool MayWriteOverFile(const std::string& FullName) {
    if (AskWriteOverChangedFile(FullName) == ConfirmAnswer::Yes) return true;
    // The disk keeps the hand edit, and what runs is what the disk holds; the edits kept in the window
    // were made on other bytes, so the next save asks again.
    TakeFilesChangedOnDisk();
    RememberHandEditKept(FullName);
    return false;
}

bool TakeFilesChangedOnDisk() {
    // Before a run or an editor opens: no editor holds edits off a hand edit any more.
    ForgetHandEditsKept();
    const EnvironmentResult refused = ReadAgainWhatChanged();
    if (refused) ShowRefusal(*refused);
    return !refused;
}

ConfirmAnswer AskSaveChangesOver(SaveTarget Target, const std::string& FullName, bool WithCancel) {
    const ConfirmAnswer answer = AskSaveChanges(Target, WithCancel);
    if (answer == ConfirmAnswer::Yes && !MayWriteOverFile(FullName)) return ConfirmAnswer::Cancel;
    return answer;
}
