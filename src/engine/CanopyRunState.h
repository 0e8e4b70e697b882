#pragma once
// The canopy values of a run that the day loop keeps between days and hands to the routines of each day
// (engine/DailyBudget, engine/Canopy, engine/RootUnit). Plain values: this header holds no routine, so
// that the budget and the canopy it calls both read it without including each other.

// Canopy values of the run that the budget and the canopy and root routines of the day loop share. The
// rule values of the day (IrriTimeValue, IrriDepthValue) the budget takes from the model state, where the
// generation rule sets IrriTimeValue to 1 on a day it irrigates, and the CO2 of the run from RunCO2.
struct rep_BudgetDay {
    int CanopyDay = 0; // crop age in days: 0 on the first day of the cycle
    // Days since the crop's first day, its germination delay left out: CanopyDay without the head start of
    // a crop whose canopy starts ahead, that is the crop's own age within its cropping period.
    int CropDay = 0;
    int TransplantShiftDays = 0;
    int TransplantShiftGDD = 0;
    double DayGDD = 0.0; // degC-day
    double SavedCGC = 0.0;
    double SavedGDDCGC = 0.0;
    double RunCCx = 0.0;
    double RunCCo = 0.0;
    double RunCDC = 0.0;
    double RunCDCGDD = 0.0;
    double CanopyGDD = -9.0; // crop age in degree-days; -9 in calendar-day mode
    double TransplantTimeFactor = 1.0;
    double TransplantTimeFactorGDD = 1.0;
};

// The expansion stress of a day on which the canopy expands no more (it is full, or past its expansion): no
// water stress can slow it, and the run window leaves out the expansion threshold of its depletion picture.
inline constexpr double CanopyExpandsNoMore = -33.0;

// Canopy state of the run that the budget updates day after day; the day loop keeps it between days.
struct rep_CanopyRunState {
    double StressLeafExpansion = -9.0; // %; -9 undefined, or CanopyExpandsNoMore
    double StressSenescence = -9.0;    // %; -9 undefined
    double EarlySenescenceTime = 0.0;  // days (degree-days) since early senescence began; 0 none
    bool NoMoreCrop = false;           // the canopy has died; stays set for the run
    double DayCGC = 0.0;               // CGC of the day after fertility and water stress (calendar days)
};
