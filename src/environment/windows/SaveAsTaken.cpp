#include "environment/windows/SaveAsTaken.h"

#include "core/FileSteps.h"
#include "core/Global.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SaveAsDialog.h"
#include "environment/ChangedOnDisk.h"

namespace {

bool WrittenOrPutBackSince(const SharedStateSnapshot& before, const std::function<bool()>& Write,
                           const std::function<void()>& Undo) {
    const auto putBack = [&] {
        before.Restore();
        if (Undo) Undo();
        // A hand edit the user kept when asked whether to write over it (the file being edited saved into
        // itself) was taken into the state, which the line above put back: what runs is what the disk
        // holds.
        if (AnyHandEditKept())
            if (const EnvironmentResult refused = ReadAgainWhatChanged()) ShowRefusal(*refused);
    };
    try {
        if (Write()) return true;
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
    return false;
}

} // namespace

bool SaveAsTaken(const std::string& OldName, const std::string& Extension, const std::string& Description,
                 const std::function<bool()>& Write, const std::function<void()>& Undo) {
    // The dialog itself makes the new name the current file of the kind.
    const SharedStateSnapshot before;
    if (!AskSaveAs(OldName, Extension, Description)) return false;
    return WrittenOrPutBackSince(before, Write, Undo);
}
