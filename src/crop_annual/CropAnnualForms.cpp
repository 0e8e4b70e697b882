#include "crop_annual/CropAnnualForms.h"

#include "crop_annual/HIadjust2.h"
#include "crop_annual/IniCanopy.h"
#include "crop_annual/PlantSize.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateCropAnnualForms() {
    if (!InitialCanopyMenu) InitialCanopyMenu = new TInitialCanopyMenu;
    if (!FormSize) FormSize = new TFormSize;
    if (!HIadjustmentMenu) HIadjustmentMenu = new THIadjustmentMenu;
}
