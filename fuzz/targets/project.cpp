// Project files (".PRO" and ".PRM") with the files of the start state beside them, and observation files
// (".OBS"): each input is offered to every reader of the family.
#include "core/Project.h"
#include "core/Global.h"
#include "results/ObservationFile.h"
#include "support/FuzzFolder.h"

#include <array>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The seeds name the folders of their files as "@ROOT@/": this process's program folder.
    std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t at = text.find("@ROOT@/"); at != std::string::npos; at = text.find("@ROOT@/", at))
        text.replace(at, 7, fuzz::Root());
    const std::string pro =
        fuzz::WriteInput("DATA/Fuzz.PRM", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    fuzz::Load([&] {
        const int runs = CountProjectRuns(pro);
        for (int run = 1; run <= runs && run <= 3; ++run) {
            bool all = false;
            std::array<bool, ProjectFileEntries> present{};
            CheckProjectRunFiles(pro, run, all, present);
        }
    });
    fuzz::Load([&] { ReadFileDescription(pro, ProjectDescription); });
    // A run that cannot be loaded leaves the shared state untouched.
    fuzz::LoadAllOrNothing([&] { LoadProjectRun(pro, 1); });

    const std::string obs = fuzz::WriteInput("OBS/Fuzz.OBS", data, size);
    ObservationsFileFull = obs;
    fuzz::LoadAllOrNothing([&] {
        double depth = 0.0;
        int day1 = 0, rows = 0;
        ReadObservationsHeader(depth, day1, rows);
    });
    return 0;
}
