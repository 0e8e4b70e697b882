/*
 * Creates the limits dialog and the import window, each only while its pointer is null.
 */
#include "climate_import/windows/ClimateImportForms.h"

#include "climate_import/windows/ImportClimData.h"
#include "climate_import/windows/LimitsForm.h"

void CreateClimateImportForms() {
    if (!LimitsForm) LimitsForm = new TLimitsForm;
    if (!ImportClimMenu) ImportClimMenu = new TImportClimMenu;
}
