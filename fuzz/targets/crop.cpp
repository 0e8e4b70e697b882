// Crop files (".CRO") of every version, loaded as the selection dialog loads a chosen crop.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "support/FuzzFolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("DATA/Fuzz.CRO", data, size);
    fuzz::LoadRestoring([&] {
        CropFile = "Fuzz.CRO";
        CropFileFull = path;
        ReadCropFile(CropFileFull);
        UpdateCropDaysFromGDD(Crop.FirstCropDay);
        DeriveCropTimings();
    });
    return 0;
}
