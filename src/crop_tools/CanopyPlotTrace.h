#pragma once
// The trace of a plot of canopy development: "Test.OUT" in the SIMUL folder, rewritten by every plot.
// A head with the lengths of the cycle in days and in degree-days and the start from an initial canopy,
// then one line per plotted day: its number, the cover (%) and the degree-day sums (-9 for a crop in
// calendar days).
#include "core/CropResponse.h"
#include "crop_tools/CropPlotValues.h"
#include "runtime/TextFile.h"

class CanopyPlotTrace {
public:
    // Creates the file and writes its head; a file that cannot be created raises rt::InOutError naming it.
    explicit CanopyPlotTrace(const CanopyCycle& Crop);

    // Cover: the fraction of the ground covered at the end of the day.
    void WriteDay(int Day, double Cover, const PlotDay& Time);
    void Close();

private:
    rt::TextWriter out_;
};
