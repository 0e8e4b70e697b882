// Every test of the model starts from the program's initial state, with the working folders derived from
// the application's executable path as the start window derives them (a test::ProgramFolder sets that
// path inside its temporary folder).
#include "core/Global.h"
#include "runtime/Files.h"
#include "support/ProgramFolder.h"
#include "ui/Application.h"

namespace {

void ResetModel() {
    const std::string& exe = ui::App().ExeName;
    if (!exe.empty()) {
        ProgramPath = rt::ExtractFilePath(exe);
        DataPath = ProgramPath + "DATA/";
        OutputPath = ProgramPath + "OUTP/";
        SimulPath = ProgramPath + "SIMUL/";
        ObsPath = ProgramPath + "OBS/";
        ImportPath = ProgramPath + "IMPORT/";
    }
    ResetSharedState();
}

const bool registered = [] {
    test::SetResetHook(ResetModel);
    return true;
}();

} // namespace
