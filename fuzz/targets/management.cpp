// Field management (".MAN", with its list of cuttings), off-season (".OFF") and irrigation (".IRR") files:
// each input is offered to every reader of the family.
#include "core/Management.h"
#include "core/Global.h"
#include "management/CuttingsFile.h"
#include "management/IrrigationFile.h"
#include "support/FuzzFolder.h"

// Writes the same bytes as a management, an off-season and an irrigation file and offers each to
// its readers. The shared file names are set before the readers that work on the chosen file.
// Irrigation events and rules are read in separate loads, so a refusal by one still leaves the
// input to the other.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string man = fuzz::WriteInput("DATA/Fuzz.MAN", data, size);
    fuzz::LoadRestoring([&] {
        ManagementFile = "Fuzz.MAN";
        ManagementFileFull = man;
        LoadFieldManagement(ManagementFileFull);
        // The cuttings readers are given no path, so they come after the shared names are set and
        // the management file is loaded.
        ReadCuttingsDays(20);
        ReadCuttingsRules(20);
    });
    const std::string off = fuzz::WriteInput("DATA/Fuzz.OFF", data, size);
    fuzz::LoadRestoring([&] {
        OffSeasonFile = "Fuzz.OFF";
        OffSeasonFileFull = off;
        LoadOffSeasonFile(OffSeasonFileFull);
    });
    const std::string irr = fuzz::WriteInput("DATA/Fuzz.IRR", data, size);
    fuzz::LoadRestoring([&] {
        IrrigationFile = "Fuzz.IRR";
        IrrigationFileFull = irr;
        LoadIrrigationHeader(IrrigationFileFull);
    });
    fuzz::Load([&] { LoadIrrigationEvents(irr, 0.0); });
    fuzz::Load([&] { LoadIrrigationRules(irr, 0.0); });
    return 0;
}
