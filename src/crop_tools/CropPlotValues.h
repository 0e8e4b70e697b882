#pragma once
// Values of the crop plots that the crop windows also compute with, without drawing: the scale of the
// root zone plots and the day-by-day crop time and growing degrees of the plotted cycle.
#include <vector>

#include "core/CropResponse.h"

// Depth scale of the root zone plots: the smallest multiple of 0.2 m not below Zmax (0.2 at least).
double RootZoneScale(double Zmax);

// Growing degrees of the days 1..n of the cycle (index 0 unused): from the cycle temperatures held in
// `temperatures` (the defaults after them, and on every day without them). Calendar-day crops need none
// (all 0).
std::vector<double> CycleDegrees(bool CalendarDays, int n, const GrowingTemperatures& temperatures);

// Time of a plotted day and the state of the degree-day sums after it.
struct PlotDay {
    int t = 0;                 // calendar crop time
    double dd = -9.0;          // degree-day crop time (-9 for calendar-day crops)
    double sumGDD = -9.0;      // the degree-day sum after the day
    double sumDay1 = 0.0;      // degree-days since the first plotted day
    bool canopyStarts = false; // the day on which the curve leaves the bottom (or the start cover)
};

// Crop time of the plotted days for a run that may start from an initial canopy: the plotted day is
// shifted forward and the mid-season compressed so that senescence still starts on day L123.
class CropClock {
public:
    // fullCanopyShift: the shift for a run starting at full canopy is L12 (coefficient plots) in place of
    // L12 - L0. The canopy curve of the cycle is not used.
    explicit CropClock(const CanopyCycle& cycle, bool fullCanopyShift = false);

    int Shift() const { return shift_; }
    // The degree-day sum at the start of a walk.
    double StartSum() const { return c_.CalendarDays ? -9.0 : startSum_; }
    int DayTime(int i) const;
    double DegreeDayTime(double sumGDD, double sumDay1) const;
    // One walk over the days 1..n with the degrees gd; entry 0 holds the start. The model's own sum is
    // left alone.
    std::vector<PlotDay> Walk(const std::vector<double>& gd, int n) const;

private:
    CanopyCycle c_;
    int shift_ = 0;
    int shiftGDD_ = 0;
    double ratio_ = 1.0;
    double ratioGDD_ = 1.0;
    double startSum_ = 0.0;
};
