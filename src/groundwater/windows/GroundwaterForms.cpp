#include "groundwater/windows/GroundwaterForms.h"

#include "groundwater/windows/DisplayGroundWater.h"
#include "groundwater/windows/GroundWaterUnit.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateGroundwaterForms() {
    if (!GroundWaterMenu) GroundWaterMenu = new TGroundWaterMenu;
    if (!DisplayGwtForm) DisplayGwtForm = new TDisplayGwtForm;
}
