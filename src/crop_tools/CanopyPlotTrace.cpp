/*
 * Writes the text trace of one plotted canopy curve. The constructor opens the file and writes the
 * head from the crop cycle, so that WriteDay only appends one row per call and Close ends the file
 * after the last one.
 */
#include "crop_tools/CanopyPlotTrace.h"

#include "core/Global.h"

CanopyPlotTrace::CanopyPlotTrace(const CanopyCycle& Crop) : out_(SimulPath + "Test.OUT") {
    out_.WriteLn();
    out_.WriteLn("        L0       L12      L123     L1234");
    out_.Write(Crop.L0, 10).Write(Crop.L12, 10).Write(Crop.L123, 10).Write(Crop.L1234, 10).WriteLn();
    out_.Write(Crop.GDDL0, 10)
        .Write(Crop.GDDL12, 10)
        .Write(Crop.GDDL123, 10)
        .Write(Crop.GDDL1234, 10)
        .WriteLn();
    out_.Write("   DaysToCCini :").Write(Crop.DaysToCCini, 5).Write("    remainingL12 :");
    out_.Write(Crop.L12 - Crop.DaysToCCini, 5).WriteLn();
    out_.Write(" GDDdaysToCCini:").Write(Crop.GDDaysToCCini, 5).Write(" remainingGDDL12 :");
    out_.Write(Crop.GDDL12 - Crop.GDDaysToCCini, 5).WriteLn();
    out_.WriteLn();
    out_.WriteLn("       DAY      CC     SumDay1    SumGDD   SumPlot");
    out_.WriteLn();
}

void CanopyPlotTrace::WriteDay(int Day, double Cover, const PlotDay& Time) {
    // Cover comes in as a fraction and is printed in percent, so 0.85 appears as 85.00.
    out_.Write(Day, 10).Write(100.0 * Cover, 10, 2).Write(Time.sumDay1, 10, 2);
    out_.Write(Time.sumGDD, 10, 2).Write(Time.dd, 10, 2).WriteLn();
}

void CanopyPlotTrace::Close() {
    out_.Close();
}
