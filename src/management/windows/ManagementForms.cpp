/*
 * Builds the windows one by one into global pointers; a pointer is set only once its constructor
 * has returned, so after one throws, a later call resumes at that window.
 */
#include "management/windows/ManagementForms.h"

#include "management/windows/CNadjust.h"
#include "management/windows/CreateMan.h"
#include "management/windows/DisplayFieldChar.h"
#include "management/windows/DisplayIrriChar.h"
#include "management/windows/DisplayOffChar.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/OffSeason.h"
#include "management/windows/ParamField.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateManagementForms() {
    // ManagementMenu's settings button calls ShowModal through this pointer without a null test,
    // so it must be set before that click.
    if (!FieldSettings) FieldSettings = new TFieldSettings;
    if (!CNadjustmentForm) CNadjustmentForm = new TCNadjustmentForm;
    if (!DisplayFieldForm) DisplayFieldForm = new TDisplayFieldForm;
    if (!IrrigationMenu) IrrigationMenu = new TIrrigationMenu;
    if (!OffSeasonForm) OffSeasonForm = new TOffSeasonForm;
    if (!DisplayOffForm) DisplayOffForm = new TDisplayOffForm;
    if (!DisplayIrriForm) DisplayIrriForm = new TDisplayIrriForm;
    // Only constructed here; the practices are read into it at each new showing, in FormActivate.
    if (!ManagementMenu) ManagementMenu = new TManagementMenu;
    if (!CreateManagementMenu) CreateManagementMenu = new TCreateManagementMenu;
}
