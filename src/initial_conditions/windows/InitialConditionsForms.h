#pragma once
// Creation of the windows of the initial conditions subsystem. CreateAllForms() calls
// CreateInitialConditionsForms() once at start-up; the windows live until the program ends. Calling it
// again creates only what is missing, so tests may call it freely.
void CreateInitialConditionsForms();
