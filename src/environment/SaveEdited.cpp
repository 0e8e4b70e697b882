#include "environment/SaveEdited.h"

#include "core/CalendarReader.h"
#include "core/CropFile.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/Management.h"
#include "core/SoilFile.h"
#include "environment/ChooseFileTable.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/WrittenFiles.h"

#include <exception>
#include <optional>

namespace {

// A failure of the step, named by the file the user knows: the copy is the user's file on its way.
EnvironmentRefusal RefusalOf(const std::exception& e, const std::string& FullName) {
    if (const auto* io = dynamic_cast<const rt::InOutError*>(&e)) {
        const bool ofCopy = io->FileName() == SaveCopyOf(FullName) || io->FileName().empty();
        return {ofCopy ? FullName : io->FileName(), io->Line(), io->What()};
    }
    return {FullName, 0, e.what()};
}

// The name and full name in use of a kind of file; null for a kind the selection dialog does not choose.
const FileKindRow* RowOfKind(EnvironmentKind Kind) {
    for (const FileKindRow& row : FileKindRows())
        if (row.Environment == Kind) return &row;
    return nullptr;
}

} // namespace

std::string SaveCopyOf(const std::string& FullName) {
    return FullName + ".new~";
}

HeldEdit::HeldEdit(const std::string& FullName) {
    if (!FullName.empty() && FileInUse(FullName)) onDisk_.HoldBytes(FullName);
}

void HeldEdit::PutBack() const {
    try {
        onDisk_.PutBack();
    } catch (...) {
        state_.Restore();
        throw;
    }
    // After the bytes: the digests the state remembers are those of the bytes put back.
    state_.Restore();
}

EnvironmentResult SaveEditedFile(const EditorSave& Save) {
    const std::string copy = SaveCopyOf(Save.FullName);
    std::optional<HeldEdit> before;
    const auto putBack = [&] {
        try {
            rt::EraseIfExists(copy);
        } catch (const std::exception&) {
            // A copy that cannot be erased is no file of the user's: the refusal says what went wrong.
        }
        if (before) before->PutBack();
    };
    try {
        before.emplace(Save.FullName);
        rt::EraseIfExists(copy);
        Save.Write(copy);
        if (Save.ReadBack) {
            // Only a check of what was written: the state stays the one the editor's values gave.
            const SharedStateSnapshot written;
            try {
                Save.ReadBack(copy);
            } catch (...) {
                written.Restore();
                throw;
            }
            written.Restore();
        }
        rt::RenameFile(copy, rt::PathForWriting(Save.FullName));
        rt::NoteFileWritten(Save.FullName);
    } catch (const std::exception& e) {
        const EnvironmentRefusal refused = RefusalOf(e, Save.FullName);
        putBack();
        return refused;
    }
    EnvironmentResult refused;
    try {
        if (Save.Take) refused = Save.Take();
    } catch (const std::exception& e) {
        refused = RefusalOf(e, Save.FullName);
    }
    if (refused) putBack();
    return refused;
}

std::function<void(const std::string& Path)> ReaderOfKind(EnvironmentKind Kind) {
    switch (Kind) {
    case EnvironmentKind::Soil:
        return [](const std::string& Path) { LoadSoilProfile(Path); };
    case EnvironmentKind::Crop:
        return [](const std::string& Path) { ReadCropFile(Path); };
    case EnvironmentKind::Management:
        return [](const std::string& Path) { LoadFieldManagement(Path); };
    case EnvironmentKind::Irrigation:
        // The header, and each line of the table as the run reads it.
        return [](const std::string& Path) { LoadIrrigationHeader(Path); };
    case EnvironmentKind::Groundwater:
        return [](const std::string& Path) { ReadGroundwaterFile(Path); };
    case EnvironmentKind::InitialConditions:
        return [](const std::string& Path) {
            double pond = 0.0;
            rep_IniSWC profile;
            LoadInitialConditionsFile(Path, pond, profile);
        };
    case EnvironmentKind::OffSeason:
        return [](const std::string& Path) { LoadOffSeasonFile(Path); };
    case EnvironmentKind::Calendar:
        return [](const std::string& Path) { ReadCalendarFile(Path); };
    case EnvironmentKind::Climate:
    case EnvironmentKind::Observations:
        // Read by readers above this module (the climate's series, the field data): their editors give
        // them.
        break;
    }
    return {};
}

EditorSave EditorSaveOf(EnvironmentKind Kind, const std::string& FullName,
                        std::function<void(const std::string& Path)> Write) {
    EditorSave save;
    save.FullName = FullName;
    save.Write = std::move(Write);
    save.ReadBack = ReaderOfKind(Kind);
    save.Take = [Kind, FullName]() -> EnvironmentResult {
        // Another file of the kind than the one in use changes nothing the loader gives.
        const FileKindRow* row = RowOfKind(Kind);
        if (row && (!FileInUse(*row->File) || *row->Full != FullName)) return std::nullopt;
        return TakeWrittenFile(Kind);
    };
    return save;
}
