#pragma once
// Creation of the windows of the field management, irrigation and off-season subsystem. CreateAllForms()
// calls CreateManagementForms() once at start-up; the windows live until the program ends. Calling it
// again creates only what is missing, so tests may call it freely.
void CreateManagementForms();
