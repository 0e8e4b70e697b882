#pragma once
// What the editors do about a file in use changed on disk by hand: the question is the confirm dialog's,
// the reading again the environment's, and these join the two.
#include "dialogs/ConfirmUnit.h"

#include <string>

// Before an editor writes its edits over the file FullName that it opened on: when the file changed on
// disk since it was read, the user is asked whether to write over it (AskWriteOverChangedFile). True when
// the file did not change or the answer is Yes; otherwise the file stays as it is on disk, the state takes
// what it holds (TakeFilesChangedOnDisk) and the caller keeps its window open with the edits, and the next
// save asks again (RememberHandEditKept).
bool MayWriteOverFile(const std::string& FullName);

// Before a run starts and before an editor opens: every file in use changed on disk is read again, as
// choosing it again reads it (ReadAgainWhatChanged), and no hand edit is held against an editor's edits
// any more (ForgetHandEditsKept). False, the refusal shown and the state as it was,
// when one of them cannot be read.
bool TakeFilesChangedOnDisk();

// AskSaveChanges for edits that go over the file FullName in use by a writer other than the editors' save
// step (a project): a Yes is asked MayWriteOverFile too, and a No to that answers Cancel (the window stays
// open with its edits). The editors ask in their exit step (environment/windows/EditorExit.h), and their
// save step asks about a hand edit itself.
ConfirmAnswer AskSaveChangesOver(SaveTarget Target, const std::string& FullName, bool WithCancel = true);
