#include "shell/AllForms.h"

#include "calendar/windows/CalendarForms.h"
#include "climate/ClimateForms.h"
#include "crop_annual/CropAnnualForms.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "engine/windows/EngineForms.h"
#include "groundwater/GroundwaterForms.h"
#include "management/ManagementForms.h"
#include "project/ProjectForms.h"
#include "results/windows/ResultsForms.h"
#include "shell/Main.h"
#include "shell/OpenUnit.h"
#include "shell/ShellForms.h"
#include "soil/windows/SoilForms.h"

void CreateAllForms() {
    if (!OpenMenu) OpenMenu = new TOpenMenu;
    CreateMainForms();
    CreateShellDialogs();
    CreateSoilForms();
    CreateManagementForms();
    CreateGroundwaterForms();
    CreateCalendarForms();
    CreateClimateForms();
    CreateResultsForms();
    CreateCropToolsForms();
    CreateCropAnnualForms();
    CreateProjectForms();
    CreateEngineForms();
}
