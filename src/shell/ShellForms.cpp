#include "shell/ShellForms.h"

#include "dialogs/DialogForms.h"
#include "project/windows/UpdateProject.h"
#include "shell/AboutNew.h"
#include "shell/DisplayPeriod.h"
#include "shell/Period.h"
#include "shell/Select.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateShellDialogs() {
    CreateDialogs();
    if (!SelectMenu) SelectMenu = new TSelectMenu;
    dialogs::SelectClimateSeriesFile = [](const std::string& kind) {
        SelectMenu->ShowForClimateSeries(kind);
    };
    dialogs::RefreshFileSelection = [] { SelectMenu->FileListBox1.Update(); };
    if (!FormAbout) FormAbout = new TFormAbout;
    if (!PeriodMenu) PeriodMenu = new TPeriodMenu;
    if (!DisplayPeriodForm) DisplayPeriodForm = new TDisplayPeriodForm;
    project_windows::ShowPeriodDisplay = [] { DisplayPeriodForm->ShowModal(); };
}
