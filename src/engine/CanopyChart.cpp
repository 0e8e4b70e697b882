#include "engine/CanopyChart.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/FieldCanopy.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "engine/Canopy.h"
#include "results/OutputReaders.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

namespace {

// The canopy cover of the run's days in Crop.OUT, from the first chart day on, as far as the days hold it.
std::vector<double> SimulatedCanopy(int RunNr) {
    const std::string file = SimulPath + "Crop.OUT";
    const std::optional<std::vector<rep_OutputLine>> days = ReadDailyOutputRun(file, std::to_string(RunNr));
    if (!days) throw rt::InOutError(file, 0, "the block of run " + std::to_string(RunNr) + " was not found");
    const size_t before = static_cast<size_t>(std::max(Crop.FirstCropDay - Simulation.FirstSimDay, 0));
    std::vector<double> cc;
    for (size_t i = before; i < days->size(); ++i) {
        const rep_OutputLine& day = (*days)[i];
        if (!day.Has(ColumnNr(CropOut::CC))) break;
        cc.push_back(day(ColumnNr(CropOut::CC)) / 100.0);
    }
    return cc;
}

} // namespace

rep_CanopyChart CanopyChartOfRun(int ChartFirstDay, int ChartLastDay, int RunNr) {
    const rep_Crop& c = Crop;
    rep_CanopyChart chart;
    // Days on the time axis: the crop's cycle when it lies within the simulation, else the part of the
    // simulation it overlaps.
    const int simFirst = Simulation.FirstSimDay, simLast = Simulation.LastSimDay;
    if (c.FirstCropDay >= simFirst && c.LastCropDay <= simLast)
        chart.ChartDays = c.DaysToMaturity;
    else if (c.FirstCropDay < simFirst && c.LastCropDay > simLast)
        chart.ChartDays = simLast - simFirst + 1;
    else if (c.FirstCropDay < simFirst)
        chart.ChartDays = c.LastCropDay - simFirst + 1;
    else
        chart.ChartDays = simLast - c.FirstCropDay + 1;
    chart.ChartDays = std::max(0, chart.ChartDays);

    // The potential curve has no fertility stress: there the weeds widen the canopy whatever the field's
    // soil.
    const rep_FieldManagement& fm = FieldManagement;
    const CanopyCycle potential =
        CanopyWithWeeds(CanopyCycleOf(c), WeedCCxFactorOfField(fm.WeedCoverClosure, 0, c.CCx, fm.WeedShape));
    // The second curve is the canopy the run simulates: with the stand's self-thinning, and with weeds that
    // under fertility stress fill the gaps of a thinning stand instead of widening the canopy.
    const CanopyCycle stressed =
        WithRunCanopy(CanopyCycleOf(c), CanopyOfRun(c, fm, Simulation.CultivationYear,
                                                    Simulation.FertilityEffects.CCxReduction));
    const CanopyDecline decline =
        FertilityDecline(c, Simulation.FertilityEffects, DeclineDaysPerDegreeDay(c));
    const bool advanced = CanopyStartsAhead(c);
    const rep_TransplantShift transplant = TransplantShiftOf(c);

    CycleTemperatures temperatures;
    if (!c.CalendarDaysMode) {
        // The run holds the cycle up to the end of the simulation; later days take the defaults.
        const int held = std::clamp(std::min(c.LastCropDay, Simulation.LastSimDay) - c.FirstCropDay + 1, 0,
                                    c.DaysToMaturity);
        const HeldCycleTemperatures cycle =
            held > 0 ? HeldTemperaturesOfDays(c.FirstCropDay, c.FirstCropDay + held - 1) : nullptr;
        temperatures = CycleTemperaturesOf(GrowingTemperaturesOf(c, cycle), held);
    }
    double sumGDD = 0.0;
    for (int i = 1; i <= c.DaysToMaturity; ++i) {
        const int day = c.FirstCropDay + i - 1;
        if (day > ChartLastDay) break;
        double canopyGDD = -9.0;
        if (!c.CalendarDaysMode) {
            const size_t k = static_cast<size_t>(i - 1);
            const bool held = k < temperatures.Tmin.size();
            sumGDD += DailyGrowingDegrees(ProgramSettings.GDDMethod, c.Tbase, c.Tupper,
                                          held ? temperatures.Tmin[k] : ProgramSettings.DefaultTmin,
                                          held ? temperatures.Tmax[k] : ProgramSettings.DefaultTmax);
            canopyGDD = advanced ? ShiftedCanopyGDD(c, transplant, sumGDD) : sumGDD;
        }
        const int dayi = (advanced ? ShiftedCanopyDay(c, transplant, i - 1) : i - 1) + 1;
        if (day < ChartFirstDay) {
            chart.SkippedDays += 1;
            continue;
        }
        const int delay = Simulation.DevelopmentDelay;
        chart.Potential.push_back(CanopyCoverNoWaterStress(potential, dayi, delay, canopyGDD));
        chart.WithDecline.push_back(CanopyCoverWithDecline(stressed, decline, dayi, delay, canopyGDD));
    }
    chart.Simulated = SimulatedCanopy(RunNr);
    const size_t chartDays = static_cast<size_t>(std::max(0, ChartLastDay - ChartFirstDay + 1));
    if (chart.Simulated.size() > chartDays) chart.Simulated.resize(chartDays);
    return chart;
}
