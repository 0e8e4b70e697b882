#include "environment/SaveEdited.h"

#include "core/CalendarReader.h"
#include "core/CropFile.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/Management.h"
#include "core/ModelHooks.h"
#include "core/SoilFile.h"
#include "environment/ChooseFileTable.h"
#include "environment/EnvironmentInternal.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/WrittenFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <optional>

namespace {

// A failure of the step, named by the file the user knows: a copy is the user's file on its way, and a
// failure that names no file is one of the file the step was at.
EnvironmentRefusal RefusalOf(const std::exception& e, const std::vector<std::string>& FullNames,
                             const std::string& At) {
    if (const auto* io = dynamic_cast<const rt::InOutError*>(&e)) {
        std::string file = io->FileName().empty() ? At : io->FileName();
        for (const std::string& name : FullNames)
            if (file == SaveCopyOf(name)) file = name;
        return {file, io->Line(), io->What()};
    }
    return {At, 0, e.what()};
}

// The name and full name in use of a kind of file; null for a kind the selection dialog does not choose.
const FileKindRow* RowOfKind(EnvironmentKind Kind) {
    for (const FileKindRow& row : FileKindRows())
        if (row.Environment == Kind) return &row;
    return nullptr;
}

// The files the save steps under way write, with their copies: a step may run inside another's Take (a
// crop's step fitting the calendar), so they stack.
std::vector<std::string>& FilesOfSteps() {
    static std::vector<std::string> files;
    return files;
}

// The files of a step for as long as it writes or puts them back.
class StepWriting {
public:
    explicit StepWriting(const std::vector<std::string>& FullNames) : size_(FilesOfSteps().size()) {
        for (const std::string& name : FullNames)
            if (!name.empty()) {
                FilesOfSteps().push_back(name);
                FilesOfSteps().push_back(SaveCopyOf(name));
            }
    }
    ~StepWriting() { FilesOfSteps().resize(size_); }
    StepWriting(const StepWriting&) = delete;
    StepWriting& operator=(const StepWriting&) = delete;

private:
    std::size_t size_;
};

std::string Lowered(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Text;
}

// The guard made last of those alive: the one that records.
UserFileWritesOutsideSave* WritesOutsideSave = nullptr;

// The presets the calendar windows keep beside the calendars: saved with a calendar, by its step.
bool IsCalendarPreset(const std::string& Path) {
    const std::string name = Lowered(rt::ExtractFileName(Path));
    return name == "onset.par" || name == "endseason.par";
}

void RecordWriteOutsideSave(const std::string& Path) {
    if (!WritesOutsideSave || !WritesOutsideSave->Recording() ||
        !(IsUserFile(Path) || IsCalendarPreset(Path)))
        return;
    // The same file spelled in another case is the same file (runtime/Files.h).
    const std::string lowered = Lowered(Path);
    for (const std::string& name : FilesOfSteps())
        if (Lowered(name) == lowered) return;
    WritesOutsideSave->Record(Path);
}

} // namespace

bool IsUserFile(const std::string& FullName) {
    static const char* const Kinds[] = {".sol", ".cro", ".man", ".irr", ".gwt", ".sw0", ".off", ".obs",
                                        ".cal", ".cli", ".plu", ".eto", ".tmp", ".tnx", ".co2"};
    if (IsBuiltInDefaultFile(FullName)) return false;
    const std::string ext = Lowered(rt::ExtractFileExt(FullName));
    return std::any_of(std::begin(Kinds), std::end(Kinds), [&](const char* k) { return ext == k; });
}

UserFileWritesOutsideSave::UserFileWritesOutsideSave() : UserFileWritesOutsideSave(nullptr) {}

UserFileWritesOutsideSave::UserFileWritesOutsideSave(bool (*While)())
    : while_(While), outer_(WritesOutsideSave) {
    WritesOutsideSave = this;
    rt::GuardFileWrites(&RecordWriteOutsideSave);
}

UserFileWritesOutsideSave::~UserFileWritesOutsideSave() {
    WritesOutsideSave = outer_;
    if (!outer_) rt::GuardFileWrites(nullptr);
}

const std::vector<std::string>& UserFileWritesOutsideSave::Files() const {
    return files_;
}

std::string SaveCopyOf(const std::string& FullName) {
    return FullName + ".new~";
}

HeldEdit::HeldEdit(const std::string& FullName) : HeldEdit(std::vector<std::string>{FullName}) {}

HeldEdit::HeldEdit(const std::vector<std::string>& FullNames) {
    for (const std::string& name : FullNames)
        if (!name.empty() && FileInUse(name)) {
            onDisk_.HoldBytes(name);
            names_.push_back(name);
        }
}

void HeldEdit::PutBack() const {
    const StepWriting puttingBack(names_);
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
    return SaveEditedFiles({Save}, Save.Take);
}

EnvironmentResult SaveEditedFiles(const std::vector<EditorSave>& Saves,
                                  const std::function<EnvironmentResult()>& Take) {
    RequireModelHooks("The save step");
    std::vector<std::string> names;
    for (const EditorSave& save : Saves)
        names.push_back(save.FullName);
    std::optional<HeldEdit> before;
    const auto putBack = [&] {
        for (const std::string& name : names) {
            try {
                rt::EraseIfExists(SaveCopyOf(name));
            } catch (const std::exception&) {
                // A copy that cannot be erased is no file of the user's: the refusal says what went wrong.
            }
        }
        if (before) before->PutBack();
    };
    for (const EditorSave& save : Saves)
        if (!save.WriteOverHandEdit && HandEditToWriteOver(save.FullName)) {
            EnvironmentRefusal refused{
                save.FullName, 0,
                LangText("The file was changed on disk since the program read it: "
                         "nothing is written over it unasked",
                         "Le fichier a été modifié sur le disque depuis que le programme "
                         "l'a lu : rien n'y est écrit sans vous le demander")};
            refused.HandEdit = true;
            return refused;
        }
    std::string at = names.empty() ? std::string() : names.front();
    const StepWriting writing(names);
    try {
        before.emplace(names);
        // Every file written and read back before any takes its place: one that cannot be written or read
        // leaves all of them as they were on disk.
        for (const EditorSave& save : Saves) {
            at = save.FullName;
            const std::string copy = SaveCopyOf(save.FullName);
            rt::EraseIfExists(copy);
            save.Write(copy);
            if (save.ReadBack) {
                // Only a check of what was written: the state stays the one the editor's values gave.
                const SharedStateSnapshot written;
                try {
                    save.ReadBack(copy);
                } catch (...) {
                    written.Restore();
                    throw;
                }
                written.Restore();
            }
        }
        for (const EditorSave& save : Saves) {
            at = save.FullName;
            rt::RenameFile(SaveCopyOf(save.FullName), rt::PathForWriting(save.FullName));
            rt::NoteFileWritten(save.FullName);
        }
    } catch (const std::exception& e) {
        const EnvironmentRefusal refused = RefusalOf(e, names, at);
        putBack();
        return refused;
    }
    EnvironmentResult refused;
    try {
        if (Take) refused = Take();
    } catch (const std::exception& e) {
        refused = RefusalOf(e, names, names.empty() ? std::string() : names.front());
    }
    if (refused) {
        putBack();
        return refused;
    }
    // Written: the edits are on disk, no hand edit is held off them any more.
    ForgetHandEditsKept();
    return refused;
}

bool SaveWritesOtherBytes(const std::vector<EditorSave>& Saves) {
    std::vector<std::string> names;
    for (const EditorSave& save : Saves)
        names.push_back(save.FullName);
    const StepWriting writing(names);
    const SharedStateSnapshot before;
    bool differs = false;
    for (const EditorSave& save : Saves) {
        const std::string copy = SaveCopyOf(save.FullName);
        try {
            const std::optional<std::uint64_t> onDisk = rt::DigestOfFile(save.FullName);
            rt::EraseIfExists(copy);
            save.Write(copy);
            differs = !onDisk || rt::DigestOfFile(copy) != onDisk;
        } catch (const std::exception&) {
            // What cannot be written is for the save step to refuse, with its words.
            differs = true;
        }
        try {
            rt::EraseIfExists(copy);
        } catch (const std::exception&) {
            // A copy left is no file of the user's; the save step writes it anew.
        }
        if (differs) break;
    }
    before.Restore();
    return differs;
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
