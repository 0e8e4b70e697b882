#include "climate/ClimateForms.h"

#include "climate/ClimContents.h"
#include "climate/Climate.h"
#include "climate/Create.h"
#include "climate/CreateClim.h"
#include "climate/DisplayClim.h"
#include "climate/ExportClim.h"
#include "climate/ParamRain.h"
#include "climate/ParamTemp.h"
#include "climate/TempClimate.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateClimateForms() {
    // First: the climate windows set its choices whenever they fill their pages.
    if (!AggregateForm) AggregateForm = new TAggregateForm;
    if (!ClimateMenu) ClimateMenu = new TClimateMenu;
    if (!DisplayClimMenu) DisplayClimMenu = new TDisplayClimMenu;
    if (!DisplayClimForm) DisplayClimForm = new TDisplayClimForm;
    if (!PlotClimMenu) PlotClimMenu = new TPlotClimMenu;
    if (!ClimateTmpMenu) ClimateTmpMenu = new TClimateTmpMenu;
    if (!CreateMenu) CreateMenu = new TCreateMenu;
    if (!CreateClimMenu) CreateClimMenu = new TCreateClimMenu;
    if (!RainSettings) RainSettings = new TRainSettings;
    if (!DefTempMenu) DefTempMenu = new TDefTempMenu;
}
