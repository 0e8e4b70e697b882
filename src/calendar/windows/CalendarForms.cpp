#include "calendar/windows/CalendarForms.h"

#include "calendar/windows/Calendar.h"
#include "calendar/windows/DisplayCalendar.h"
#include "calendar/windows/DisplayGrowingPeriod.h"
#include "calendar/windows/GrowingPeriod.h"
#include "calendar/windows/NextOnsets.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateCalendarForms() {
    if (!CalendarForm) CalendarForm = new TCalendarForm;
    if (!DisplayTheCalendar) DisplayTheCalendar = new TDisplayTheCalendar;
    if (!NextDaysMenu) NextDaysMenu = new TNextDaysMenu;
    if (!GrowingPeriodForm) GrowingPeriodForm = new TGrowingPeriodForm;
    if (!DisplayGPform) DisplayGPform = new TDisplayGPform;
}
