#include "dialogs/SaveAsTaken.h"

#include "core/Global.h"
#include "dialogs/SaveAsDialog.h"

bool SaveAsTaken(const std::string& OldName, const std::string& Extension, const std::string& Description,
                 const std::function<bool()>& Write, const std::function<void()>& Undo) {
    const SharedStateSnapshot before;
    const auto putBack = [&] {
        before.Restore();
        if (Undo) Undo();
    };
    if (!AskSaveAs(OldName, Extension, Description)) return false;
    try {
        if (Write()) return true;
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
    return false;
}
