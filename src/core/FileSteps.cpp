#include "core/FileSteps.h"
#include "core/ModelHooks.h"

#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/CropChoice.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Fertility.h"
#include "core/GivingBack.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/Management.h"
#include "core/ModuleState.h"
#include "core/ProgramSettings.h"
#include "core/SeriesReaders.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/InstalledHooks.h"
#include "runtime/Numbers.h"
#include "runtime/WrittenFiles.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

namespace {

// By full name: a digest of the bytes of each file as the program last read or wrote it. What the
// program knows of the disk, not a value of the environment: a road that reads a file in use once more,
// or not at all, leaves the same environment. So a snapshot keeps and restores it with the state, and a
// reset forgets it, but two snapshots never differ by it.
// Beside it, the files whose hand edit the user kept against an editor's edits (RememberHandEditKept): an
// answer of the user's, neither a value of the environment nor what the program read, so a snapshot
// neither keeps nor restores it (a save refused, a Save as given back, leave it standing); a reset forgets
// it.
class FilesReadOnDisk final : public ModuleStateBase {
public:
    using Digests = std::map<std::string, std::size_t>;
    Digests Read;
    std::set<std::string> HandEditsKept;

    void Reset() override {
        Read.clear();
        HandEditsKept.clear();
    }
    std::shared_ptr<const void> Save() const override { return std::make_shared<const Digests>(Read); }
    void Restore(const void* saved) override { Read = *static_cast<const Digests*>(saved); }
    bool SavedEqual(const void*, const void*) const override { return true; }
};

// At namespace scope, as every module share, so that it is registered before any snapshot is taken.
FilesReadOnDisk FilesReadShare;

std::map<std::string, std::size_t>& FilesRead() {
    return FilesReadShare.Read;
}

std::optional<std::size_t> DigestOf(const std::string& FullName) {
    return rt::DigestOfFile(FullName);
}

// Whether FullName is the climate file in use: the climate window writes it under a name of its own (a
// climate composed there, or saved as another file) whose bytes no step read.
bool ClimateFileInUse(const std::string& FullName) {
    return FileInUse(ClimFile) && FullName == ClimFileFull;
}

// A file the program wrote itself (an editor's save) holds what it was given: its new bytes are the ones
// known, not a change on disk. The climate file in use written without its bytes being remembered (saved
// from the climate window under a name of its own) is remembered from then on, so that a hand edit after
// the save is read again as any other.
void RememberFileWritten(const std::string& FullName) {
    const auto read = FilesRead().find(FullName);
    if (read == FilesRead().end()) {
        if (!ClimateFileInUse(FullName)) return;
        if (const std::optional<std::size_t> digest = DigestOf(FullName)) FilesRead()[FullName] = *digest;
        return;
    }
    if (const std::optional<std::size_t> digest = DigestOf(FullName))
        read->second = *digest;
    else
        FilesRead().erase(read);
}

bool MessagesInFrench() {
    return Language == 1;
}

} // namespace

void InstallModelHooks() {
    // A file's failure is told in the windows' language.
    rt::SetFileMessagesInFrench(&MessagesInFrench);
    // A file the program writes itself is known as written, so that it is never taken for a hand edit.
    rt::WatchWrittenFiles(&RememberFileWritten);
}

std::string MissingModelHooks() {
    std::string missing;
    const auto add = [&missing](const char* Hook) {
        missing += (missing.empty() ? "" : "; ") + std::string(Hook);
    };
    if (rt::FileMessagesInFrenchInstalled() != &MessagesInFrench)
        add("the language of file messages (rt::SetFileMessagesInFrench)");
    if (rt::WrittenFilesWatcherInstalled() != &RememberFileWritten)
        add("the record of files the program writes (rt::WatchWrittenFiles)");
    return missing;
}

void RequireModelHooks(const std::string& Step) {
    const std::string missing = MissingModelHooks();
    if (missing.empty()) return;
    throw std::logic_error(
        Step + " needs the model's hooks, which InstallModelHooks() installs; missing: " + missing);
}

void RememberFileRead(const std::string& /*Kind*/, const std::string& FullName) {
    if (!FileInUse(FullName)) return;
    // The bytes the reader just read, not a second reading of the file.
    std::optional<std::size_t> digest = rt::DigestOfLastRead(FullName);
    if (!digest) digest = DigestOf(FullName);
    if (digest)
        FilesRead()[FullName] = *digest;
    else
        FilesRead().erase(FullName);
}

void RememberFileDigest(const std::string& FullName, std::optional<std::uint64_t> Digest) {
    if (!FileInUse(FullName)) return;
    if (Digest)
        FilesRead()[FullName] = *Digest;
    else
        FilesRead().erase(FullName);
}

std::optional<std::uint64_t> RememberedDigest(const std::string& FullName) {
    const auto read = FilesRead().find(FullName);
    if (read == FilesRead().end()) return std::nullopt;
    return read->second;
}

void ForgetFilesRead() {
    FilesRead().clear();
}

bool FileChangedSinceRead(const std::string& FullName) {
    const auto read = FilesRead().find(FullName);
    return read != FilesRead().end() && DigestOf(FullName) != std::optional<std::size_t>(read->second);
}

void RememberHandEditKept(const std::string& FullName) {
    FilesReadShare.HandEditsKept.insert(FullName);
}

void ForgetHandEditsKept() {
    FilesReadShare.HandEditsKept.clear();
}

bool AnyHandEditKept() {
    return !FilesReadShare.HandEditsKept.empty();
}

bool HandEditToWriteOver(const std::string& FullName) {
    // A file no longer on disk holds no edit a write could lose.
    if (!rt::FileExists(FullName)) return false;
    return FileChangedSinceRead(FullName) || FilesReadShare.HandEditsKept.count(FullName) > 0;
}

bool FileReadAndUnchanged(const std::string& FullName) {
    const auto read = FilesRead().find(FullName);
    return read != FilesRead().end() && DigestOf(FullName) == std::optional<std::size_t>(read->second);
}

FileOnDisk FileInUseOnDisk(const std::string& Name, const std::string& FullName) {
    if (!FileInUse(Name) || Name == KeepSWCName) return FileOnDisk::AsRead;
    if (!rt::FileExists(FullName)) return FileOnDisk::Gone;
    return FileChangedSinceRead(FullName) ? FileOnDisk::Changed : FileOnDisk::AsRead;
}

void RaiseFileGone(const std::string& FullName) {
    throw rt::InOutError(FullName, 0,
                         LangText("the file in use is no longer on disk: put it back, or choose another file",
                                  "le fichier utilisé n'est plus sur le disque : remettez-le en place, ou "
                                  "choisissez un autre fichier"));
}

void TakeManagementFile(const std::string& Name, const std::string& FullName) {
    const rt::DigestedReads digested;
    ManagementFile = Name;
    // A run without a field management file has none: the practices of the file before would otherwise
    // act under the text "No specific field management".
    if (!FileInUse(Name)) {
        ManagementFileFull = NoFileName;
        SetFieldManagementToNone();
    } else {
        ManagementFileFull = FullName;
        LoadFieldManagement(ManagementFileFull);
    }
    RememberFileRead("MAN", ManagementFileFull);
    // The days to full canopy under the soil fertility stress of these practices.
    DeriveCropTimings();
}

void TakeCO2File(const std::string& Name, const std::string& FullName) {
    const rt::DigestedReads digested;
    // Read whole before anything is taken: a record that does not read leaves the one in use.
    const bool shipped = rt::SameText(Name, DefaultCO2FileName);
    if (!shipped) ReadCO2Table(FullName);
    CO2File = Name;
    CO2FileFull = FullName;
    LoadCO2Description(CO2FileFull, CO2Description);
    // The shipped record's bytes are held by no choice, only by the run that reads them (SetRunCO2).
    if (!shipped)
        RememberFileRead("CO2", CO2FileFull);
    else
        RememberFileDigest(CO2FileFull, std::nullopt);
}

void TakeIrrigationFile(const std::string& Name, const std::string& FullName) {
    const rt::DigestedReads digested;
    IrrigationFile = Name;
    // A schedule without a salinity column irrigates with fresh water until an event says otherwise, not at
    // the salinity the events of an earlier file ended with.
    Simulation.IrriECwSeason = 0.0;
    // Only a net requirement file holds an allowable depletion: with any other irrigation it is the
    // program's, not the one of a file chosen before.
    if (const std::optional<int> general = GeneralNetIrriDepletion())
        ProgramSettings.NetIrriDepletion = *general;
    if (!FileInUse(Name)) {
        IrrigationFileFull = NoFileName;
        ProgramSettings.WettedSurfaceSeason = 100;
        SetIrrigationToNone();
    } else {
        IrrigationFileFull = FullName;
        LoadIrrigationHeader(IrrigationFileFull);
    }
    RememberFileRead("IRR", IrrigationFileFull);
}

void TakeOffSeasonFile(const std::string& Name, const std::string& FullName) {
    const rt::DigestedReads digested;
    OffSeasonFile = Name;
    // No off-season file means no off-season mulches or irrigation.
    if (!FileInUse(Name)) {
        OffSeasonFileFull = NoFileName;
        SetOffSeasonToNone();
    } else {
        OffSeasonFileFull = FullName;
        LoadOffSeasonFile(OffSeasonFileFull);
    }
    RememberFileRead("OFF", OffSeasonFileFull);
}

void TakeObservationsFile(const std::string& Name, const std::string& FullName) {
    const rt::DigestedReads digested;
    ObservationsFile = Name;
    if (!FileInUse(Name)) {
        ObservationsFileFull = NoFileName;
        ObservationsDescription = LangText("No field observations", "Pas de données de terrain");
    } else {
        ObservationsFileFull = FullName;
        LoadFileDescription(ObservationsFileFull, ObservationsDescription);
    }
    RememberFileRead("OBS", ObservationsFileFull);
}

void TakeSoilFile(const std::string& Name, const std::string& FullName) {
    const rt::DigestedReads digested;
    SoilFile = Name;
    SoilFileFull = FullName;
    LoadSoilProfile(SoilFileFull);
    FinishSoilProfile();
    RememberFileRead("SOL", SoilFileFull);
}

void TakeCropFileOnItsDays(const std::string& Name, const std::string& FullName) {
    const rt::DigestedReads digested;
    CropFile = Name;
    CropFileFull = FullName;
    ReadCropFile(CropFileFull);
    rep_Crop& c = Crop;
    // The season of a perennial crop is the one the run gives, not the cycle of the crop file.
    if (c.CropKind == CropKindForage) TakeForageSeasonAsCycle(c);
    // Stages the temperature data cannot time stay -9: the run's start refuses such a crop, as it refuses
    // every run that cannot start, so that a project itself still loads and can be mended.
    UpdateCropDaysFromGDD(c.FirstCropDay);
    DeriveCropTimings();
    // A cropping period a run holds past the crop's maturity ends with the crop, as the main window shows
    // it: the days after would be irrigated and counted as cropping days of a crop that is gone. A period
    // that ends before maturity stays (the crop ends with it).
    if (c.CropKind != CropKindForage && CropCycleHasDays(c))
        c.LastCropDay =
            std::min(c.LastCropDay, std::max(c.FirstCropDay + c.DaysToMaturity - 1, c.FirstCropDay));
    // Without a climate file the crop goes into the year its weather is read in with its period whole:
    // where its end lies against the cycle is the end rule's (FitCroppingEndToCycle), as on a climate. Timed
    // here, a longer cycle would leave the end rule nothing to follow, and the simulation on the old end.
    if (!FileInUse(ClimFile)) {
        const int first = c.FirstCropDay;
        int maturity = c.LastCropDay;
        MoveCropToClimateYear(c.FirstCropDay, maturity);
        c.LastCropDay += c.FirstCropDay - first;
    }
    ExtendAnyYearClimateToCrop();
    // A run's own simulation period replaces any fitted one, and fitting here would read the groundwater
    // of the previously loaded run (a file that may be gone) and could reset the soil water a run keeps.
}

void TakeInitialConditionsFile(const std::string& Name, const std::string& FullName) {
    const rt::DigestedReads digested;
    SWCIniFile = Name;
    SWCIniFileFull = FileInUse(Name) ? FullName : std::string(NoFileName);
    // KEEP: the file is taken as the loader takes it (its description, profile, crop state and pond), and
    // only what a kept profile keeps (the soil water and salt, the pond between bunds) goes back over it, as
    // it goes back over a run's files when the run window closes.
    const bool keep = !Simulation.ResetProfileAtStart;
    const SharedStateSnapshot kept;
    Simulation.ResetProfileAtStart = true;
    // The crop state comes from these initial conditions alone, not from a file taken before.
    Simulation.StartCanopyCover = -9.0;
    Simulation.StartBiomass = 0.0;
    Simulation.StartRootingDepth = -9.0;
    TakeInitialConditions();
    RememberFileRead("SW0", SWCIniFileFull);
    if (!keep) return;
    FitProfileToGroundwater();
    KeepOverEnvironment(kept.Model(), GivingBack::RunClosed);
}

void TakeGroundwaterFile(const std::string& Name, const std::string& FullName) {
    const rt::DigestedReads digested;
    GroundWaterFile = Name;
    GroundWaterFileFull = FileInUse(Name) ? FullName : std::string(NoFileName);
    TakeGroundwaterFile();
    RememberFileRead("GWT", GroundWaterFileFull);
}
