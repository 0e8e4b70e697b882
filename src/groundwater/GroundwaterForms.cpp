#include "groundwater/GroundwaterForms.h"

#include "groundwater/DisplayGroundWater.h"
#include "groundwater/DisplayIniChar.h"
#include "groundwater/GroundWaterUnit.h"
#include "groundwater/IniCondNew.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateGroundwaterForms() {
    if (!GroundWaterMenu) GroundWaterMenu = new TGroundWaterMenu;
    if (!DisplayGwtForm) DisplayGwtForm = new TDisplayGwtForm;
    if (!IniCondMenu) IniCondMenu = new TIniCondMenu;
    if (!DisplayIniForm) DisplayIniForm = new TDisplayIniForm;
}
