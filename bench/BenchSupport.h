#pragma once
// What the benchmarks of windows share: a program folder of their own with the shipped files, the 365-day
// season of the example (1993, the second run of the example project) loaded as the current environment,
// and a headless screen that runs the given work in each modal form.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "ui/Ui.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace bench {

// A program folder of its own in the temporary folder (`name`), with the shipped SIMUL and DATA files.
struct BenchFolder {
    std::filesystem::path root;
    explicit BenchFolder(const std::string& name) : root(std::filesystem::temp_directory_path() / name) {
        namespace fs = std::filesystem;
        fs::remove_all(root);
        fs::create_directories(root);
        for (const char* sub : {"SIMUL", "DATA"})
            fs::copy(fs::path(SELVANOR_RESOURCES_DIR) / sub, root / sub, fs::copy_options::recursive);
        for (const char* sub : {"OUTP", "OBS", "IMPORT"})
            fs::create_directories(root / sub);
        ui::App().ExeName = (root / "selvanor").string();
        SetProgramFolders(root.string() + "/");
    }
    ~BenchFolder() { std::filesystem::remove_all(root); }
};

// Loads the 365-day season as the current environment (the shared state a run starts from).
inline void LoadSeason() {
    ResetSharedState();
    SetProgramFolders(ProgramPath);
    LoadInitialSettings();
    LoadProjectRun(DataPath + "Wageningen.PRM", 2);
    if (Simulation.LastSimDay - Simulation.FirstSimDay + 1 != 365) throw std::runtime_error("not 365 days");
}

// The screen of a headless run: shows modal forms by running the given work in them; no message expected.
class BenchDriver : public ui::Driver {
public:
    std::function<void(ui::Form&)> work;
    void RunModal(ui::Form& form) override { work(form); }
    int ShowMessageBox(const ui::MessageBoxRequest& box) override { throw std::runtime_error(box.Text); }
};

} // namespace bench
