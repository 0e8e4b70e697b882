#include "environment/windows/ChangedFileQuestions.h"

#include "dialogs/ErrorTexts.h"
#include "environment/ChangedOnDisk.h"

bool MayWriteOverFile(const std::string& FullName) {
    if (AskWriteOverChangedFile(FullName) == ConfirmAnswer::Yes) return true;
    // The disk keeps the hand edit, and what runs is what the disk holds.
    TakeFilesChangedOnDisk();
    return false;
}

bool TakeFilesChangedOnDisk() {
    const EnvironmentResult refused = ReadAgainWhatChanged();
    if (refused) ShowRefusal(*refused);
    return !refused;
}

ConfirmAnswer AskSaveChangesOver(SaveTarget Target, const std::string& FullName, bool WithCancel) {
    const ConfirmAnswer answer = AskSaveChanges(Target, WithCancel);
    if (answer == ConfirmAnswer::Yes && !MayWriteOverFile(FullName)) return ConfirmAnswer::Cancel;
    return answer;
}
