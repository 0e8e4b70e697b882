#include "soil/windows/SoilForms.h"

#include "soil/windows/CreateSoil.h"
#include "soil/windows/DisplaySoilChar.h"
#include "soil/windows/NewSoilTexturePicker.h"
#include "soil/windows/ParamRunoff.h"
#include "soil/windows/ProfileTexturePicker.h"
#include "soil/windows/SoilComp.h"
#include "soil/windows/SoilUnit.h"
#include "soil/windows/TextureTableEditor.h"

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
