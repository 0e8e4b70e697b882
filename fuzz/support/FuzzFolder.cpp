/*
 * Gives the fuzz targets a temporary program folder and a start state, and judges a load by the
 * exceptions it lets out and by what it leaves in the shared state. The folder is made at the
 * first use of Root(), which also sets the ExeName that ResetModel derives the paths from. Start
 * has to run before BackToStart and the checks that begin from the start state, as it takes the
 * snapshot they use. The checks compare SharedState whole, and the text from StateText serves to
 * report what changed. A broken rule aborts the process, which the fuzzer records as a crash.
 */
#include "support/FuzzFolder.h"

#include "core/CropFile.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/ModelHooks.h"
#include "core/SoilFile.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "ui/Application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace fs = std::filesystem;

namespace fuzz {

namespace {

// Builds the folder tree and returns its path with a trailing slash, which the callers rely on
// when they append names directly.
std::string MakeFolder() {
    // In memory where the system offers it: every input is written and read back several times.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "selvanor-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable copy with a terminating zero.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot create a temporary folder in " + pattern);
    std::string root = std::string(buffer.data()) + "/";
    for (const char* dir : {"DATA", "SIMUL", "OUTP", "OBS", "IMPORT"})
        fs::create_directory(root + dir);
    // SIMUL alone gets shipped files; the other folders start empty. When the resources have no
    // SIMUL folder, the copy is skipped.
    const fs::path shipped = fs::path(SELVANOR_RESOURCES_DIR) / "SIMUL";
    if (fs::is_directory(shipped))
        fs::copy(shipped, root + "SIMUL", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Only the folder part matters: ResetModel cuts the name off and gets the root back.
    ui::App().ExeName = root + "Selvanor";
    return root;
}

// Owns the folder on disk: creating the object makes it, destroying it removes it. The removal
// takes an error code so that a failure cannot throw from the destructor. After an abort
// destructors do not run, so the folder of a stopped run stays on disk.
struct Folder {
    std::string root = MakeFolder();
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// A file that cannot be opened gives an empty text.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text a writer makes of the state, or what it raised.
std::string Written(void (*writer)(const std::string&), const char* name) {
    // The name is used again at each call, so the text has to be read before the next one with the
    // same extension.
    const std::string path = Root() + "OUTP/state." + name;
    try {
        writer(path);
        return FileText(path);
    } catch (const rt::InOutError& e) {
        // The failure becomes part of the text, so StateText can go on, and a writer that fails in
        // just one of two states shows up as a difference.
        return std::string("writer failed: ") + e.what();
    }
}

[[noreturn]] void Stop(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

} // namespace

// The static is built at the first call and shared by all later ones, so the path stays the same
// for the life of the process.
const std::string& Root() {
    static Folder folder;
    return folder.root;
}

std::string WriteInput(const std::string& rel, const uint8_t* data, size_t size) {
    const std::string path = Root() + rel;
    // Truncation keeps the tail of a longer earlier input from surviving behind a shorter one. The
    // stream closes on return, so the bytes are in the file before the caller reads it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void ResetModel() {
    Root(); // sets the ExeName inside the folder
    ProgramPath = rt::ExtractFilePath(ui::App().ExeName);
    DataPath = ProgramPath + "DATA/";
    OutputPath = ProgramPath + "OUTP/";
    SimulPath = ProgramPath + "SIMUL/";
    ObsPath = ProgramPath + "OBS/";
    ImportPath = ProgramPath + "IMPORT/";
    ResetSharedState();
}

namespace {
// A snapshot captures the state when it is constructed, so it is held by pointer and made in
// Start, not during static initialisation.
std::unique_ptr<SharedStateSnapshot> started;
// A comparable copy of the same moment, for the check in LoadAllOrNothing; the snapshot above is
// for restoring.
ModelState startState;
std::string startText;
} // namespace

// The paths must be set before the initial settings are loaded, and the settings loaded before the
// state is captured.
void Start() {
    InstallModelHooks();
    ResetModel();
    LoadInitialSettings();
    started = std::make_unique<SharedStateSnapshot>();
    startState = SharedState;
    // Made once here, so a later failure report has its "before" side without restoring anything.
    startText = StateText();
}

void BackToStart() {
    started->Restore();
}

// Builds the text in a fixed order, so that two states can be compared line by line.
std::string StateText() {
    std::string text;
    // One line for each string, so a difference points to a single name or description.
    for (const std::string* s : {&SoilFile,
                                 &SoilFileFull,
                                 &SoilDescription,
                                 &CalendarFile,
                                 &CalendarDescription,
                                 &CropFile,
                                 &CropFileFull,
                                 &CropDescription,
                                 &ClimFile,
                                 &ClimDescription,
                                 &EToFile,
                                 &EToDescription,
                                 &RainFile,
                                 &RainDescription,
                                 &TemperatureFile,
                                 &TemperatureDescription,
                                 &CO2File,
                                 &CO2Description,
                                 &IrrigationFile,
                                 &IrrigationDescription,
                                 &ManagementFile,
                                 &ManagementDescription,
                                 &SWCIniFile,
                                 &SWCIniDescription,
                                 &ProjectFile,
                                 &ProjectDescription,
                                 &MultipleProjectFile,
                                 &OffSeasonFile,
                                 &OffSeasonDescription,
                                 &GroundWaterFile,
                                 &GroundWaterDescription,
                                 &ObservationsFile})
        text += *s + "\n";
    for (const rep_clim* r : {&ClimRecord, &EToRecord, &RainRecord, &TemperatureRecord})
        text += std::to_string(r->SeriesKind) + " " + std::to_string(r->PeriodStartDayNumber) + " " +
                std::to_string(r->PeriodEndDayNumber) + " " + std::to_string(r->RecordCount) + " " +
                r->PeriodStartText + " " + r->PeriodEndText + "\n";
    // Cast to double so that integers, flags and reals can share one list; they print on one line
    // together with the irrigation events that follow.
    for (double v : {static_cast<double>(IrrigationMode), static_cast<double>(IrrigationMethod),
                     static_cast<double>(IrriTimeCriterion), static_cast<double>(IrriDepthCriterion),
                     static_cast<double>(GroundWaterDepth), GroundWaterEC, IrriECwBeforeSeason,
                     IrriECwAfterSeason, static_cast<double>(NrCompartments),
                     static_cast<double>(Simulation.FirstSimDay), static_cast<double>(Simulation.LastSimDay),
                     static_cast<double>(Crop.FirstCropDay), Simulation.IrriECwSeason,
                     static_cast<double>(Onset.OnsetGenerated), static_cast<double>(Simulation.OnsetYear)})
        text += rt::FloatToStr(v) + " ";
    // An event on day 10 with depth 30 prints as 10/30.
    for (const rep_IrriEvent& e : IrriBeforeSeason)
        text += std::to_string(e.EventDay) + "/" + std::to_string(e.EventDepth) + " ";
    for (const rep_IrriEvent& e : IrriAfterSeason)
        text += std::to_string(e.EventDay) + "/" + std::to_string(e.EventDepth) + " ";
    text += "\n";
    // The written files cover the crop, soil and management fields without naming them one by one
    // here.
    text += Written(WriteCropFile, "CRO");
    text += Written(SaveSoilProfile, "SOL");
    text += Written(SaveFieldManagement, "MAN");
    text += Written(SaveOffSeasonFile, "OFF");
    return text;
}

// The handler for rt::InOutError stands first so that the general one cannot take it. A false
// result thus means a properly rejected file, while the other two handlers do not return, because
// Stop ends the process.
bool Load(const std::function<void()>& load) {
    try {
        load();
        return true;
    } catch (const rt::InOutError&) {
        return false;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz: a reader raised %s: %s\n", typeid(e).name(), e.what());
        Stop("only rt::InOutError may leave a reader");
    } catch (...) {
        Stop("a reader raised something that is not an exception");
    }
}

// Makes no comparison: a failed load may leave the state half changed, since the restore covers
// it. After a success the loaded state stays in place for the caller.
bool LoadRestoring(const std::function<void()>& load) {
    BackToStart();
    const bool loaded = Load(load);
    if (!loaded) BackToStart();
    return loaded;
}

namespace {

// Stops the fuzzer with the first line of the written state that differs between two states.
[[noreturn]] void StateChanged(const std::string& before, const std::string& after, const char* what) {
    std::istringstream a(before), b(after);
    std::string lineA, lineB;
    // The empty loop moves both texts on until a line differs or one text ends. If the change lies
    // in a field that StateText leaves out, it runs to the end, and the message alone tells which
    // rule was broken.
    while (std::getline(a, lineA) && std::getline(b, lineB) && lineA == lineB) {
    }
    std::fprintf(stderr, "fuzz: before: %s\nfuzz: after:  %s\n", lineA.c_str(), lineB.c_str());
    Stop(what);
}

// Runs a load from the state in hand; when the state afterwards must be the one before (always, or only
// after a failure) and is not, stops with the part that changed.
bool LoadComparing(const std::function<void()>& load, bool evenWhenLoaded, const char* what) {
    // The snapshot can restore and the copy can be compared; both are taken before the load. No
    // text is made here, as that would write four files for each input.
    const SharedStateSnapshot before;
    const ModelState beforeState = SharedState;
    const bool loaded = Load(load);
    // With evenWhenLoaded false, a load that went through may change the state; with true, no
    // outcome may.
    if ((evenWhenLoaded || !loaded) && !(SharedState == beforeState)) {
        // The order matters: the changed state is turned into text first, because restoring the
        // earlier state for the other side wipes it out.
        const std::string after = StateText();
        before.Restore();
        StateChanged(StateText(), after, what);
    }
    return loaded;
}

} // namespace

// Compares with the copy made in Start, so it needs no snapshot of its own. A successful load
// leaves its state in place.
bool LoadAllOrNothing(const std::function<void()>& load) {
    BackToStart();
    const bool loaded = Load(load);
    if (!loaded && !(SharedState == startState))
        StateChanged(startText, StateText(), "a failed load changed the shared state");
    return loaded;
}

// Begins from whatever the previous load left, so a target can chain loads and still check that a
// failed one leaves no trace.
bool LoadKeeping(const std::function<void()>& load) {
    return LoadComparing(load, false, "a failed load changed the shared state");
}

bool ReadOnly(const std::function<void()>& read) {
    return LoadComparing(read, true, "a read changed the shared state");
}

} // namespace fuzz
