// A season of the shipped example environment through the daily budget: the observed weather of
// Wageningen and its shallow, saline water table, with the generic crop sown on 1 May 1992.
#include "DayHarness.h"

#include "climate/ClimateSeriesFiles.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using enginetest::DayHarness;
using enginetest::DayInput;
using enginetest::DayRecord;

TEST(ExampleSeason, ObservedWeatherAndWaterTableKeepEveryDaysBalanceClosed) {
    test::ProgramFolder folder;
    folder.CopyResource("DATA");
    SimulPath = folder.Path("SIMUL/");
    DataPath = folder.Path("DATA/");
    const int seriesStart = DateToDayNumber(1, 1, 1992);
    const int sowing = DateToDayNumber(1, 5, 1992);
    DayHarness::LoadDefaults(sowing);

    const auto eto = LoadClimSeriesValues(DataPath + "Wageningen.ETo", ClimSeries::ETo);
    const auto rain = LoadClimSeriesValues(DataPath + "Wageningen.PLU", ClimSeries::Rain);
    const std::string groundwater = DataPath + "Shallow.GWT";
    DayHarness harness(sowing);
    harness.RunDays(Crop.DaysToMaturity, [&](int i) {
        const size_t record = static_cast<size_t>(sowing + i - seriesStart);
        DayInput d;
        d.ETo = eto.at(record).value();
        d.rain = rain.at(record).value();
        GetGwtForDay(groundwater, sowing + i, d.groundwaterCm, d.groundwaterEC);
        return d;
    });

    double rise = 0.0, saltUp = 0.0, maxCanopy = 0.0;
    for (const DayRecord& d : harness.Days()) {
        SCOPED_TRACE("day " + DayNumberToText(d.dayNr));
        ASSERT_LT(std::abs(d.waterError), 1e-6);
        ASSERT_LT(std::abs(d.saltError), 1e-9);
        rise += d.capillaryRise;
        saltUp += d.saltUp;
        maxCanopy = std::max(maxCanopy, d.canopy);
    }
    // The table at 1.0 to 1.5 m under a summer whose ETo exceeds its rain feeds the root zone, and its
    // salt comes up with the water; the crop still closes most of its canopy.
    EXPECT_GT(rise, 50.0);
    EXPECT_GT(saltUp, 0.0);
    EXPECT_GT(maxCanopy, 0.5 * Crop.CCx);
}

} // namespace
