/*
 * Runs the save-as dialog and then the caller's write, and restores the snapshot taken before the
 * dialog if that write returns false or throws.
 */
#include "dialogs/SaveAsTaken.h"

#include "core/Global.h"
#include "dialogs/SaveAsDialog.h"

namespace {

bool WrittenOrPutBackSince(const SharedStateSnapshot& before, const std::function<bool()>& Write,
                           const std::function<void()>& Undo) {
    // The snapshot is restored before Undo runs, so Undo works on the earlier state; an empty Undo
    // is skipped.
    const auto putBack = [&] {
        before.Restore();
        if (Undo) Undo();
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
