#include "crop_tools/windows/CropToolsForms.h"

#include "crop_tools/windows/CalibrationSF.h"
#include "crop_tools/windows/ParamCrop.h"
#include "crop_tools/windows/RegrowthPlus.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateCropToolsForms() {
    if (!CropSettings) CropSettings = new TCropSettings;
    if (!CalibrateSFMenu) CalibrateSFMenu = new TCalibrateSFMenu;
    if (!FormRegrowthPlus) FormRegrowthPlus = new TFormRegrowthPlus;
    if (!FormDisplayRegrowthPlus) FormDisplayRegrowthPlus = new TFormDisplayRegrowthPlus;
}
