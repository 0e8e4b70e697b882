#pragma once
// Two more trial-season computations (see TrialSeasonBiomass.h) that explain a crop's parameters to the user:
// the assimilates a perennial forage crop stores in its roots at the end of the season, and the harvest
// index that pollination reaches when only cold and heat act on the flowers. The flowering distribution
// is shared with the simulation's pollination.
//
// Temperatures come from SIMUL "TCrop.SIM" when a temperature file is in use, else the defaults passed in.

// Share (density per % of the flowering period) of the flowers that open n whole days after the start of
// a flowering period of LflowLen days: 0 before it, 1 after it.
double FloweringFraction(int n, int LflowLen);
// Share of all flowers that open on day n (1 = the first day) of a flowering period of LflowLen days;
// a period of one day or less opens all flowers at once.
double FloweringFractionOfPeriodDay(int n, int LflowLen);

// Biomass produced during the last n days of the trial season without stress and weeds (g/m2) and the
// part of it moved to the root system: a share rising steeply to P % on the last day. WP is the crop's
// WP* already adjusted for CO2; r is 1 for the callers. Nothing is stored without a storage period
// (n <= 0).
void TrialStorageBiomass(int DaysToCCini, int GDDaysToCCini, int L0, int L12, int L123, int L1234, int GDDL0,
                         int GDDL12, int GDDL123, int GDDL1234, double CCo, double CCx, double CGC,
                         double GDDCGC, double CDC, double GDDCDC, double KcTrx, double KcDecline,
                         double CCeffectProcent, double WP, double CO2, double Tbase, double Tupper,
                         double TminDefault, double TmaxDefault, double GDtranspLow, double r,
                         bool CalendarDays, int n, int P, double& Produced, double& Stored);

// HI (%) that pollination reaches over a flowering period of Days days whose first day is line FirstDay of
// "TCrop.SIM", with only cold (below Tcold) and heat (above Theat) stress acting; -9 for a limit means it
// is not considered. FruitExcess: % of potential fruits beyond those needed for HIo. The flags tell
// whether any day was cold or hot enough to hurt pollination.
void TrialPollinationHI(int FirstDay, int Days, int HIo, double TminDefault, double TmaxDefault, int Tcold,
                        int Theat, int FruitExcess, double& HI, bool& ColdStress, bool& HeatStress);
