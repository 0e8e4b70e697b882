#pragma once
// What a window's opener sets before it shows the window (as the main window does), for the tests that
// open every window in turn.
#include "core/Global.h"
#include "project/windows/ProjectCharact.h"
#include "project/windows/UpdateProject.h"
#include "ui/Ui.h"

namespace test {

// A window shown without its opener's preparation keeps what the last opener left. False for a window its
// opener offers only with a project loaded, when there is none.
inline bool PrepareAsItsOpenerDoes(ui::Form& form) {
    const bool multiple = Simulation.IsMultipleRun && FileInUse(MultipleProjectFile);
    const bool project = FileInUse(ProjectFile) || FileInUse(MultipleProjectFile);
    if (&form == ProjectCharMenu) {
        if (FileInUse(multiple ? MultipleProjectFile : ProjectFile))
            ProjectCharMenu->PrepareForProject(multiple ? "PRM" : "PRO",
                                               multiple ? MultipleProjectFile : ProjectFile, false);
        else
            ProjectCharMenu->PrepareForProgramSettings(false);
    } else if (&form == UpdateProjectForm) {
        if (!project) return false;
        UpdateProjectForm->FileExtEdit.SetText(multiple ? "PRM" : "PRO");
    }
    return true;
}

} // namespace test
