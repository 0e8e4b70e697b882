#include "environment/CheckedSave.h"

#include "core/Global.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"

void StoreCheckedFile(const std::string& FileName, const std::function<void(const std::string& Copy)>& Write,
                      const std::function<void()>& Take) {
    const std::string copy = FileName + ".new~";
    const std::string kept = FileName + ".old~";
    const SharedStateSnapshot before;
    bool keptAside = false, placed = false;
    try {
        rt::EraseIfExists(copy);
        Write(copy);
        // The user's file waits beside the new one until the new one is taken.
        if (rt::FileExists(FileName)) {
            rt::EraseIfExists(kept);
            rt::RenameFile(FileName, kept);
            keptAside = true;
        }
        rt::RenameFile(copy, FileName);
        placed = true;
        Take();
    } catch (...) {
        before.Restore();
        rt::EraseIfExists(copy);
        if (placed) rt::EraseIfExists(FileName);
        if (keptAside) rt::RenameFile(kept, FileName);
        try {
            throw;
        } catch (const rt::InOutError& e) {
            // The copy, or a part its writer puts together beside it, is named as the user's file.
            if (!e.FileName().starts_with(copy)) throw;
            throw rt::InOutError(FileName, e.Line(), e.What());
        }
    }
    rt::EraseIfExists(kept);
}
