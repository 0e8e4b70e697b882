#include "soil/windows/SoilForms.h"

#include "soil/windows/CreateSoil.h"
#include "soil/windows/DisplaySoilChar.h"
#include "soil/windows/LayerList.h"
#include "soil/windows/List.h"
#include "soil/windows/ListUp.h"
#include "soil/windows/ParamRunoff.h"
#include "soil/windows/SoilComp.h"
#include "soil/windows/SoilUnit.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateSoilForms() {
    if (!CreateSoilMenu) CreateSoilMenu = new TCreateSoilMenu;
    if (!SoilTypeMenu) SoilTypeMenu = new TSoilTypeMenu;
    if (!SoilNewMenu) SoilNewMenu = new TSoilNewMenu;
    if (!DisplaySoilForm) DisplaySoilForm = new TDisplaySoilForm;
    if (!CompartmentsMenu) CompartmentsMenu = new TCompartmentsMenu;
    if (!RunoffSetting) RunoffSetting = new TRunoffSetting;
    if (!ListMenu) ListMenu = new TListMenu;
    if (!SoilLayers) SoilLayers = new TSoilLayers;
}
