#include "engine/windows/EngineForms.h"

#include "calendar/windows/CalendarForms.h"
#include "climate/windows/ClimateForms.h"
#include "engine/windows/DisplayHarvestMenu.h"
#include "engine/windows/RunIrrigationList.h"
#include "engine/windows/RunWindow.h"
#include "engine/windows/UpdateWindow.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "management/windows/ManagementForms.h"
#include "project/windows/ProjectForms.h"
#include "results/windows/ResultsForms.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateEngineForms() {
    if (!HarvestMenu) HarvestMenu = new THarvestMenu;
    if (!DisplayIrriMenu) DisplayIrriMenu = new TDisplayIrriMenu;
    if (!UpdateSimForm) UpdateSimForm = new TUpdateSimForm;
    if (!RunMenu) {
        // The run window opens the viewers and the displays of the input files.
        CreateResultsForms();
        CreateProjectForms();
        CreateClimateForms();
        CreateGroundwaterForms();
        CreateManagementForms();
        CreateCalendarForms();
        RunMenu = new TRunMenu;
    }
}
