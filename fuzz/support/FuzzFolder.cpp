#include "support/FuzzFolder.h"

#include "core/CropFile.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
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

std::string MakeFolder() {
    // In memory where the system offers it: every input is written and read back several times.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "selvanor-fuzz-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot create a temporary folder in " + pattern);
    std::string root = std::string(buffer.data()) + "/";
    for (const char* dir : {"DATA", "SIMUL", "OUTP", "OBS", "IMPORT"})
        fs::create_directory(root + dir);
    const fs::path shipped = fs::path(SELVANOR_RESOURCES_DIR) / "SIMUL";
    if (fs::is_directory(shipped))
        fs::copy(shipped, root + "SIMUL", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ui::App().ExeName = root + "Selvanor";
    return root;
}

struct Folder {
    std::string root = MakeFolder();
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text a writer makes of the state, or what it raised.
std::string Written(void (*writer)(const std::string&), const char* name) {
    const std::string path = Root() + "OUTP/state." + name;
    try {
        writer(path);
        return FileText(path);
    } catch (const rt::InOutError& e) {
        return std::string("writer failed: ") + e.what();
    }
}

[[noreturn]] void Stop(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

} // namespace

const std::string& Root() {
    static Folder folder;
    return folder.root;
}

std::string WriteInput(const std::string& rel, const uint8_t* data, size_t size) {
    const std::string path = Root() + rel;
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

// clang-format off
// What a load can change: the selection dialog's list (shell/SelectLoad.cpp), until the model state is one
// value whose copy is the snapshot.
#define FUZZ_SHARED_STATE(X)                                                                                \
    X(ProgramSettings) X(OutputFilePrefix) X(IniPercentTAW)                                                 \
    X(SoilFile) X(SoilFileFull) X(SoilDescription)                                                          \
    X(CalendarFile) X(CalendarFileFull) X(CalendarDescription)                                              \
    X(CropFile) X(CropFileFull) X(CropDescription)                                                          \
    X(ClimFile) X(ClimFileFull) X(ClimDescription) X(ClimDataSetName) X(ClimDataSetDescription)             \
    X(EToFile) X(EToFileFull) X(EToDescription)                                                             \
    X(RainFile) X(RainFileFull) X(RainDescription)                                                          \
    X(TemperatureFile) X(TemperatureFileFull) X(TemperatureDescription)                                     \
    X(CO2File) X(CO2FileFull) X(CO2Description)                                                             \
    X(IrrigationFile) X(IrrigationFileFull) X(IrrigationDescription)                                        \
    X(ManagementFile) X(ManagementFileFull) X(ManagementDescription)                                        \
    X(SWCIniFile) X(SWCIniFileFull) X(SWCIniDescription)                                                    \
    X(ProjectFile) X(ProjectFileFull) X(ProjectDescription)                                                 \
    X(MultipleProjectFile) X(MultipleProjectFileFull) X(MultipleProjectDescription)                         \
    X(OffSeasonFile) X(OffSeasonFileFull) X(OffSeasonDescription)                                           \
    X(GroundWaterFile) X(GroundWaterFileFull) X(GroundWaterDescription)                                     \
    X(ObservationsFile) X(ObservationsFileFull) X(ObservationsDescription) X(ProgramParametersFileFull)     \
    X(Simulation) X(ClimRecord) X(EToRecord) X(RainRecord) X(TemperatureRecord)                             \
    X(Crop) X(CropCycleLengths) X(PerennialPeriod)                                                          \
    X(SoilProfile) X(SoilHorizons) X(SoilCompartments) X(NrCompartments)                                    \
    X(FieldManagement) X(IrrigationMode) X(IrrigationMethod) X(IrriTimeCriterion) X(IrriDepthCriterion)     \
    X(IrrigationDay1) X(IrriBeforeSeason) X(IrriAfterSeason) X(IrriECwBeforeSeason) X(IrriECwAfterSeason)   \
    X(GroundWaterDepth) X(GroundWaterEC) X(Onset)                                                           \
    X(WaterTotals) X(SaltTotals) X(SeasonTotals) X(RootZoneWater) X(RootZoneSalt) X(PreviousDayValid)       \
    X(DayETo) X(DayRain) X(DayIrrigation) X(DayTmin) X(DayTmax) X(DayRunoff) X(DayInfiltration)             \
    X(DayDrainage) X(DayCapillaryRise) X(DayEx) X(DayE) X(DayTrx) X(DayTr)                                  \
    X(SurfaceWater) X(SurfaceWaterEC) X(SubmergedDays) X(RootingDepth)                                      \
    X(CanopyCover) X(CanopyCoverPrev) X(CanopyCoverMaxReached) X(DayExtraSalt) X(DayTrW) X(DrainageEC)      \
    X(DaySaltInflow) X(SurfaceWaterAtDayStart) X(EvapSurfaceFlag) X(RunCO2)
// clang-format on

struct StateCopy {
#define FUZZ_MEMBER(v) decltype(::v) v##_ = ::v;
    FUZZ_SHARED_STATE(FUZZ_MEMBER)
#undef FUZZ_MEMBER
    void Restore() const {
#define FUZZ_RESTORE(v) ::v = v##_;
        FUZZ_SHARED_STATE(FUZZ_RESTORE)
#undef FUZZ_RESTORE
    }
};

namespace {
std::unique_ptr<StateCopy> started;
std::string startText;
} // namespace

void Start() {
    ResetModel();
    LoadInitialSettings();
    started = std::make_unique<StateCopy>();
    startText = StateText();
}

void BackToStart() {
    started->Restore();
}

std::string StateText() {
    std::string text;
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
    for (double v : {static_cast<double>(IrrigationMode), static_cast<double>(IrrigationMethod),
                     static_cast<double>(IrriTimeCriterion), static_cast<double>(IrriDepthCriterion),
                     static_cast<double>(GroundWaterDepth), GroundWaterEC, IrriECwBeforeSeason,
                     IrriECwAfterSeason, static_cast<double>(NrCompartments),
                     static_cast<double>(Simulation.FirstSimDay), static_cast<double>(Simulation.LastSimDay),
                     static_cast<double>(Crop.FirstCropDay), Simulation.IrriECwSeason,
                     static_cast<double>(Onset.OnsetGenerated), static_cast<double>(Simulation.OnsetYear)})
        text += rt::FloatToStr(v) + " ";
    for (const rep_IrriEvent& e : IrriBeforeSeason)
        text += std::to_string(e.EventDay) + "/" + std::to_string(e.EventDepth) + " ";
    for (const rep_IrriEvent& e : IrriAfterSeason)
        text += std::to_string(e.EventDay) + "/" + std::to_string(e.EventDepth) + " ";
    text += "\n";
    text += Written(WriteCropFile, "CRO");
    text += Written(SaveSoilProfile, "SOL");
    text += Written(SaveFieldManagement, "MAN");
    text += Written(SaveOffSeasonFile, "OFF");
    return text;
}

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

bool LoadRestoring(const std::function<void()>& load) {
    BackToStart();
    const bool loaded = Load(load);
    if (!loaded) BackToStart();
    return loaded;
}

bool LoadAllOrNothing(const std::function<void()>& load) {
    BackToStart();
    const bool loaded = Load(load);
    if (!loaded && StateText() != startText) Stop("a failed load changed the shared state");
    return loaded;
}

} // namespace fuzz
