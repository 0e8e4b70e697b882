#include "groundwater/windows/GroundwaterForms.h"

#include "groundwater/windows/DisplayGroundWater.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "initial_conditions/windows/DisplayIniChar.h"
#include "initial_conditions/windows/IniCondNew.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateGroundwaterForms() {
    if (!GroundWaterMenu) GroundWaterMenu = new TGroundWaterMenu;
    if (!DisplayGwtForm) DisplayGwtForm = new TDisplayGwtForm;
    if (!IniCondMenu) IniCondMenu = new TIniCondMenu;
    if (!DisplayIniForm) DisplayIniForm = new TDisplayIniForm;
}
