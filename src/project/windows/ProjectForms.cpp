#include "project/windows/ProjectForms.h"

#include "project/windows/CreateProjM.h"
#include "project/windows/ProjectCharact.h"
#include "project/windows/UpdateCCC.h"
#include "project/windows/UpdateProject.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateProjectForms() {
    if (!ProjectCharMenu) ProjectCharMenu = new TProjectCharMenu;
    if (!CreateProjMMenu) CreateProjMMenu = new TCreateProjMMenu;
    if (!UpdateProjectForm) UpdateProjectForm = new TUpdateProjectForm;
    if (!UpdateCCCform) UpdateCCCform = new TUpdateCCCform;
}
