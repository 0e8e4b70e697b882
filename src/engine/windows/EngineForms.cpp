#include "engine/windows/EngineForms.h"

#include "engine/windows/DisplayHarvestMenu.h"
#include "engine/windows/RunIrrigationList.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateEngineForms() {
    if (!HarvestMenu) HarvestMenu = new THarvestMenu;
    if (!DisplayIrriMenu) DisplayIrriMenu = new TDisplayIrriMenu;
}
