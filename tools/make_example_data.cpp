// Rebuilds the example environment that ships in resources/: the files of resources/DATA and the joined
// weather file of resources/IMPORT, from the station's yearly files in resources/IMPORT.
//
//   make_example_data <resources folder>
#include "core/Global.h"
#include "core/ModelHooks.h"
#include "example_data/ExampleData.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example_data <resources folder>\n");
        return 2;
    }
    InstallModelHooks();
    namespace fs = std::filesystem;
    const std::string resources = rt::IncludeTrailingSeparator(argv[1]);
    // The program's start state writes into SIMUL/, so the files are made in a program folder of their
    // own and only the example files are copied back.
    const fs::path work = fs::temp_directory_path() / ("selvanor-example-" + std::to_string(::getpid()));
    try {
        fs::remove_all(work);
        for (const char* folder : {"DATA", "SIMUL", "IMPORT", "OUTP", "OBS"})
            fs::create_directories(work / folder);
        fs::copy(resources + "SIMUL", work / "SIMUL", fs::copy_options::recursive);
        const std::string root = rt::IncludeTrailingSeparator(work.string());
        example::WriteExampleData(resources + "IMPORT/", root);
        fs::create_directories(resources + "DATA");
        for (const std::string& name : example::ExampleDataFiles())
            rt::CopyFile(root + "DATA/" + name, resources + "DATA/" + name);
        rt::CopyFile(root + "IMPORT/" + example::ImportFileOfSeries,
                     resources + "IMPORT/" + example::ImportFileOfSeries);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_example_data: %s\n", e.what());
        fs::remove_all(work);
        return 1;
    }
    fs::remove_all(work);
    return 0;
}
