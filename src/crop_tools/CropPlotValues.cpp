/*
 * Turns a crop cycle into the numbers its plots are drawn from. CycleDegrees supplies the growing
 * degrees of each day, and CropClock fixes the shift, the compression and the starting sum once,
 * in its constructor. Walk then adds the degrees day by day and asks DayTime and DegreeDayTime for
 * the crop time, keeping its sums local so that one walk does not affect the next.
 */
#include "crop_tools/CropPlotValues.h"

#include <algorithm>

#include "core/CropResponse.h"
#include "core/FieldCanopy.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

int Rnd(double x) {
    return static_cast<int>(rt::Round(x));
}

} // namespace

double RootZoneScale(double Zmax) {
    // Counted in whole millimetres so that 1.0 m is not taken for a little more than five steps.
    const long long mm = rt::Round(1000.0 * Zmax);
    // The integer division rounds up: 1010 mm gives 1209 / 200 = 6 steps, a scale of 1.2 m, while
    // 1000 mm stays at 5 steps.
    const long long steps = std::max(1LL, (mm + 199) / 200);
    return steps * 0.2;
}

std::vector<double> CycleDegrees(bool CalendarDays, int n, const GrowingTemperatures& temperatures) {
    std::vector<double> gd(static_cast<size_t>(std::max(n, 0)) + 1, 0.0);
    if (CalendarDays || n <= 0) return gd;
    const CycleTemperatures days = CycleTemperaturesOf(temperatures, n);
    for (int i = 1; i <= n; ++i)
        gd[i] = DailyGrowingDegrees(ProgramSettings.GDDMethod, temperatures.Tbase, temperatures.Tupper,
                                    days.Tmin[i - 1], days.Tmax[i - 1]);
    return gd;
}

CropClock::CropClock(const CanopyCycle& cycle, bool fullCanopyShift) : c_(cycle) {
    const rep_TransplantShift s = TransplantShiftOf(cycle, fullCanopyShift);
    shift_ = s.Days;
    shiftGDD_ = s.GDD;
    // A factor of -9 means that there is none, and the ratio stays 1.0.
    if (s.TimeFactor != -9.0) ratio_ = s.TimeFactor;
    if (s.TimeFactorGDD != -9.0) ratioGDD_ = s.TimeFactorGDD;
    if (cycle.DaysToCCini > 0)
        startSum_ = cycle.GDDL0 + cycle.GDDaysToCCini;
    else if (cycle.DaysToCCini == -9)
        startSum_ = cycle.GDDL12;
}

int CropClock::DayTime(int i) const {
    if (c_.DaysToCCini == 0) return i;
    int t = std::min(i + shift_ + c_.L0, c_.L1234);
    // With L0 10, L12 60, L123 100, shift 50 and ratio 0.4, day 50 gives 60 + Rnd(50 x 0.4) = 80.
    // After L123 the plotted day itself is the crop time.
    if (t > c_.L12) t = i <= c_.L123 ? c_.L12 + Rnd((i + shift_ + c_.L0 - c_.L12) * ratio_) : i;
    return t;
}

double CropClock::DegreeDayTime(double sumGDD, double sumDay1) const {
    if (c_.CalendarDays) return -9.0;
    if (c_.GDDaysToCCini == 0) return sumDay1;
    double v = std::min(sumGDD, static_cast<double>(c_.GDDL1234));
    if (v > c_.GDDL12)
        v = sumDay1 <= c_.GDDL123 ? c_.GDDL12 + Rnd((shiftGDD_ + sumDay1 + c_.GDDL0 - c_.GDDL12) * ratioGDD_)
                                  : sumDay1;
    return v;
}

std::vector<PlotDay> CropClock::Walk(const std::vector<double>& gd, int n) const {
    std::vector<PlotDay> days(static_cast<size_t>(std::max(n, 0)) + 1);
    double sumGDD = StartSum();
    double sumDay1 = 0.0;
    days[0].sumGDD = sumGDD;
    days[0].dd = c_.DaysToCCini > 0 ? sumGDD : -9.0;
    bool started = false;
    for (int i = 1; i <= n; ++i) {
        PlotDay& d = days[i];
        if (!c_.CalendarDays) {
            sumGDD += gd[i];
            sumDay1 += gd[i];
        }
        d.sumGDD = sumGDD;
        d.sumDay1 = sumDay1;
        d.t = DayTime(i);
        d.dd = DegreeDayTime(sumGDD, sumDay1);
        if (!started) {
            if (c_.DaysToCCini != 0)
                started = i == 1;
            else
                started = c_.CalendarDays ? i == c_.L0 + 1 : sumGDD > c_.GDDL0;
            // True on one day at most, because the test is skipped once started is set.
            d.canopyStarts = started;
        }
    }
    return days;
}
