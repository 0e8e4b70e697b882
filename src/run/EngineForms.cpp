#include "run/EngineForms.h"

#include "calendar/windows/CalendarForms.h"
#include "climate/windows/ClimateForms.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "management/windows/ManagementForms.h"
#include "project/windows/ProjectForms.h"
#include "results/windows/ResultsForms.h"
#include "run/DisplayHarvestMenu.h"
#include "run/RunIrrigationList.h"
#include "run/RunWindow.h"
#include "run/SelectDisplay.h"
#include "run/UpdateWindow.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateEngineForms() {
    if (!HarvestMenu) HarvestMenu = new THarvestMenu;
    if (!DisplayIrriMenu) DisplayIrriMenu = new TDisplayIrriMenu;
    if (!UpdateSimForm) UpdateSimForm = new TUpdateSimForm;
    if (!SelectDisplayForm) SelectDisplayForm = new TSelectDisplayForm;
    if (!RunMenu) {
        // The run window opens the viewers and the displays of the input files.
        CreateResultsForms();
        CreateProjectForms();
        CreateClimateForms();
        CreateGroundwaterForms();
        CreateInitialConditionsForms();
        CreateManagementForms();
        CreateCalendarForms();
        RunMenu = new TRunMenu;
    }
}
