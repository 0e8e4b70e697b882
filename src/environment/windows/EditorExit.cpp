#include "environment/windows/EditorExit.h"

#include "core/FileSteps.h"
#include "core/Global.h"
#include "dialogs/ErrorTexts.h"
#include "environment/Transition.h"
#include "environment/windows/ChangedFileQuestions.h"

#include <algorithm>

namespace {
ConfirmAnswer AskKeepChanges(bool WithCancel) {
    return AskConfirm(LangText("Keep changes", "Garder les modifications"),
                      LangText("for the simulation ?", "pour la simulation ?"), WithCancel);
}

// Asked only when something changed.
ConfirmAnswer AskedOnLeaving(const EditorExitStep& Step) {
    if (Step.Ask) return Step.Ask();
    if (!Step.WithoutFile) return AskSaveChanges(Step.Target, Step.WithCancel);
    return Step.ByCloseBox ? AskKeepChanges(Step.WithCancel) : ConfirmAnswer::Yes;
}
} // namespace

bool ApplyingChanges(const std::function<void()>& Apply) {
    const SharedStateSnapshot before;
    Apply();
    const bool changed = !(SharedStateSnapshot() == before);
    before.Restore();
    return changed;
}

bool ApplyAsTransition(const std::function<void()>& Apply) {
    const EnvironmentResult refused = Transition(NoFileName, Apply);
    if (refused) ShowRefusal(*refused);
    return !refused;
}

EditorLeaving LeaveEditor(const EditorExitStep& Step) {
    if (Step.Changed && Step.Written && !SaveWritesOtherBytes(Step.Written())) {
        // The edits would write the file's own bytes: nothing to ask, and the editor leaves as No leaves.
        if (Step.GiveBack) Step.GiveBack();
    } else if (Step.Changed) {
        switch (AskedOnLeaving(Step)) {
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

namespace {
// The question about a hand edit of FullName that a save was refused for: true on Yes (the save is made
// again, written over it); on No the disk keeps the hand edit and what runs is what the disk holds, the
// edits stay in the editor, made on other bytes, so the next save asks again.
bool WriteOverAsked(const std::string& FullName, EnvironmentRefusal& Refused) {
    if (AskWriteOverChangedFile(FullName) == ConfirmAnswer::Yes) return true;
    TakeFilesChangedOnDisk();
    RememberHandEditKept(FullName);
    Refused.Answered = true;
    return false;
}
} // namespace

EnvironmentResult SaveEditedFileAsked(EditorSave Save) {
    EnvironmentResult refused = SaveEditedFile(Save);
    if (!refused || !refused->HandEdit) return refused;
    if (!WriteOverAsked(Save.FullName, *refused)) return refused;
    Save.WriteOverHandEdit = true;
    return SaveEditedFile(Save);
}

EnvironmentResult SaveEditedFilesAsked(std::vector<EditorSave> Saves,
                                       const std::function<EnvironmentResult()>& Take) {
    for (;;) {
        EnvironmentResult refused = SaveEditedFiles(Saves, Take);
        if (!refused || !refused->HandEdit) return refused;
        const auto save = std::find_if(Saves.begin(), Saves.end(), [&](const EditorSave& s) {
            return s.FullName == refused->File && !s.WriteOverHandEdit;
        });
        if (save == Saves.end() || !WriteOverAsked(save->FullName, *refused)) return refused;
        // Each Yes allows one more file, so the loop ends.
        save->WriteOverHandEdit = true;
    }
}
