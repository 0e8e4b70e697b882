#pragma once
// Creation of the windows of the weather import. CreateAllForms() calls it once at start-up; calling it
// again creates only what is missing, so tests may call it freely.
void CreateClimateImportForms();
