#include "climate/windows/ClimateForms.h"

#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/DisplayClim.h"
#include "climate/windows/ExportClim.h"
#include "climate/windows/NewClimateFileWindow.h"
#include "climate/windows/NewSeriesDialog.h"
#include "climate/windows/ParamRain.h"
#include "climate/windows/ParamTemp.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "dialogs/DialogForms.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateClimateForms() {
    // First: the climate windows set its choices whenever they fill their pages.
    if (!AggregateForm) AggregateForm = new TAggregateForm;
    if (!ClimateMenu) ClimateMenu = new TClimateMenu;
    if (!DisplayClimMenu) DisplayClimMenu = new TDisplayClimMenu;
    if (!DisplayClimForm) DisplayClimForm = new TDisplayClimForm;
    dialogs::ShowClimateDisplay = [] { DisplayClimForm->ShowModal(); };
    if (!PlotClimMenu) PlotClimMenu = new TPlotClimMenu;
    if (!ClimateTmpMenu) ClimateTmpMenu = new TClimateTmpMenu;
    if (!CreateMenu) CreateMenu = new TCreateMenu;
    if (!CreateClimMenu) CreateClimMenu = new TCreateClimMenu;
    if (!RainSettings) RainSettings = new TRainSettings;
    if (!DefTempMenu) DefTempMenu = new TDefTempMenu;
}
