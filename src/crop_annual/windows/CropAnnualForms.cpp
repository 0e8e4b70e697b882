#include "crop_annual/windows/CropAnnualForms.h"

#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_annual/windows/HIadjust2.h"
#include "crop_annual/windows/IniCanopy.h"
#include "crop_annual/windows/PlantSize.h"
#include "crop_tools/windows/CropToolsForms.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateCropAnnualForms() {
    CreateCropToolsForms(); // the editor opens the crop settings and the fertility calibration

    if (!InitialCanopyMenu) InitialCanopyMenu = new TInitialCanopyMenu;
    if (!FormSize) FormSize = new TFormSize;
    if (!HIadjustmentMenu) HIadjustmentMenu = new THIadjustmentMenu;
    if (!CropNewMenu) CropNewMenu = new TCropNewMenu;
    if (!CreateCropMenu) CreateCropMenu = new TCreateCropMenu;
}
