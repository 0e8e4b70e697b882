#pragma once
// The crop characteristics display on the example environment, for the tests that look at it.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CropDisplay.h"
#include "dialogs/DialogForms.h"
#include "support/CurrentCrop.h"
#include "support/ProgramFolder.h"

namespace test {

// Creates the display's forms and loads the first run of the example project from the example files
// copied into DATA; the crop is then chosen with UseCropFile.
inline void PrepareCropDisplay(ProgramFolder& folder) {
    CreateDialogs();
    CreateCropDisplayForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
}

} // namespace test
