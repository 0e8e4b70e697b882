#include "management/ManagementForms.h"

#include "management/CNadjust.h"
#include "management/DisplayFieldChar.h"
#include "management/DisplayIrriChar.h"
#include "management/DisplayOffChar.h"
#include "management/IrriUnit.h"
#include "management/OffSeason.h"
#include "management/ParamField.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateManagementForms() {
    if (!FieldSettings) FieldSettings = new TFieldSettings;
    if (!CNadjustmentForm) CNadjustmentForm = new TCNadjustmentForm;
    if (!DisplayFieldForm) DisplayFieldForm = new TDisplayFieldForm;
    if (!IrrigationMenu) IrrigationMenu = new TIrrigationMenu;
    if (!OffSeasonForm) OffSeasonForm = new TOffSeasonForm;
    if (!DisplayOffForm) DisplayOffForm = new TDisplayOffForm;
    if (!DisplayIrriForm) DisplayIrriForm = new TDisplayIrriForm;
}
