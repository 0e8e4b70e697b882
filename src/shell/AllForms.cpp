/*
 * Brings up the program's windows by calling one creator per subject area in a fixed order,
 * starting with the start window.
 */
#include "shell/AllForms.h"

#include "calendar/windows/CalendarForms.h"
#include "climate/windows/ClimateForms.h"
#include "climate_import/windows/ClimateImportForms.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "management/windows/ManagementForms.h"
#include "project/windows/ProjectForms.h"
#include "results/windows/ResultsForms.h"
#include "run/EngineForms.h"
#include "shell/Main.h"
#include "shell/OpenUnit.h"
#include "shell/ShellForms.h"
#include "soil/windows/SoilForms.h"

void CreateAllForms() {
    // The null test keeps a second call from replacing the start window. The other creators need
    // the same tolerance even within one call: CreateMainForms runs many of them itself,
    // CreateSoilForms for one, before they are called again below.
    if (!OpenMenu) OpenMenu = new TOpenMenu;
    CreateMainForms();
    CreateShellDialogs();
    CreateSoilForms();
    CreateManagementForms();
    CreateGroundwaterForms();
    CreateInitialConditionsForms();
    CreateCalendarForms();
    CreateClimateForms();
    CreateClimateImportForms();
    CreateResultsForms();
    CreateCropToolsForms();
    CreateCropAnnualForms();
    CreateCropPerennialForms();
    CreateCropDisplayForms();
    CreateProjectForms();
    CreateEngineForms();
}
