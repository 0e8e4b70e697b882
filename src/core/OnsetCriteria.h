#pragma once
// The value of each onset criterion (and its successive days). Values of the criteria other than the
// one searched are ignored; -9 / -9.9 mean "not given".
struct rep_OnsetCriteria {
    int CumulRain = -9;          // 1: mm
    int RainSuccessive = -9;     // 2: mm
    int RainSuccessiveDays = -9; // 2: days
    int DecadeRain = -9;         // 3: mm
    int PercentETo = -9;         // 4: % of the 10-day ETo
    double Tmin = -9.9;          // 11: degC
    int TminDays = -9;           // 11: days
    double Tmean = -9.9;         // 12: degC
    int TmeanDays = -9;          // 12: days
    double GDDSuccessive = -9.9; // 13: degC-day
    int GDDDays = -9;            // 13: days
    double CumulGDD = -9.9;      // 14: degC-day
    bool operator==(const rep_OnsetCriteria&) const = default;
};
