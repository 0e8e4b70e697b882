#include "results/windows/ResultsForms.h"

#include "results/windows/DisplayObservations.h"
#include "results/windows/EvaluationWindow.h"
#include "results/windows/ObsInput.h"
#include "results/windows/OutputFilesDialog.h"
#include "results/windows/ResultsViewer.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateResultsForms() {
    if (!ObsInputForm) ObsInputForm = new TObsInputForm;
    if (!DisplayObsMenu) DisplayObsMenu = new TDisplayObsMenu;
    if (!ObsMenu) ObsMenu = new TObsMenu;
    if (!ResultsMenu) ResultsMenu = new TResultsMenu;
    if (!OutputMenu) OutputMenu = new TOutputMenu;
}
