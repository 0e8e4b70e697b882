// Soil profile files (".SOL") of every version, and the soil texture table "SOILS.DIR" of the SIMUL folder.
#include "core/Global.h"
#include "core/SoilFile.h"
#include "soil/SoilTextures.h"
#include "support/FuzzFolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("DATA/Fuzz.SOL", data, size);
    fuzz::LoadRestoring([&] {
        SoilFile = "Fuzz.SOL";
        SoilFileFull = path;
        LoadSoilProfile(SoilFileFull);
        FinishSoilProfile();
    });
    // The texture table replaces the one in use only once it is read completely.
    fuzz::WriteInput("SIMUL/SOILS.DIR", data, size);
    fuzz::Load([] { LoadSoilTextures(); });
    return 0;
}
