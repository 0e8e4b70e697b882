#pragma once
// The list of the irrigation events of the current run: one row per day with irrigation, filled by the
// run's day loop while the run goes on; the list is shown from the run window and only closes.
//
// Filling it: ClearEvents at the start of every run, AddEvent after every day with irrigation (not in the
// net-irrigation-requirement mode), then ShowModal whenever the user asks for the list.
#include "ui/Ui.h"

class TDisplayIrriMenu : public ui::Form {
public:
    TDisplayIrriMenu();

    // Event, day of the run, date, net application (mm), ECw (dS/m); the last row stays empty for the
    // next event.
    ui::StringGrid IrrigationGrid{this, "IrrigationGrid"};
    ui::Button CloseButton{this, "CloseButton"};

    void FormActivate(ui::Control& sender);
    void CloseButtonClick(ui::Control& sender);

    // Captions and column headers in the current language.
    void SetIrrigationCaptions();
    // An empty list for a new run: the header row and one empty row.
    void ClearEvents();
    // The irrigation of day DayNr of the run that began on FirstDayNr: Irrigation mm of water of salinity
    // ECw dS/m, written in the empty last row, after which the grid gains a new empty row.
    void AddEvent(int DayNr, int FirstDayNr, double Irrigation, double ECw);
};

extern TDisplayIrriMenu* DisplayIrriMenu; // created by CreateEngineForms()
