#include "climate_import/GlobalEToCalc.h"

#include "core/DayNumbers.h"
#include "runtime/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The marker is program-wide; every test starts from the default and leaves it so.
class EToCalc : public testing::Test {
protected:
    void SetUp() override { UndefinedValue = DefaultUndefinedValue; }
    void TearDown() override { UndefinedValue = DefaultUndefinedValue; }

    // The import's default settings; the record, day, latitude and altitude vary by test.
    static double ETo(int J, const RepClimateDay& day, double latitude, int altitude,
                      double tminCorrection = 0.0, double zw = 2.0, bool fromAltitude = true) {
        return DailyETo(J, day,
                        {.Altitude = altitude,
                         .TminCorrection = tminCorrection,
                         .Zw = zw,
                         .Latitude = latitude,
                         .ClearSkyFromAltitude = fromAltitude});
    }

    static double e0(double T) { return 0.6108 * std::exp(17.27 * T / (T + 237.3)); }
};

// The textbook day: 6 July at 50°48'N, 100 m, wind measured at 10 m, sunshine hours.
RepClimateDay WorkedDay() {
    RepClimateDay day = UndefinedClimateDay();
    day[cdTmax] = 21.5;
    day[cdTmin] = 12.3;
    day[cdRHmax] = 84;
    day[cdRHmin] = 63;
    day[cdWind] = 2.778;
    day[cdSunHours] = 9.25;
    return day;
}

TEST_F(EToCalc, WorkedDayGivesEveryIntermediateAndTheETo) {
    const int J = 187;
    const double lat = 50.8;
    const int z = 100;

    const double P = AtmosphericPressure(z);
    EXPECT_NEAR(P, 100.12, 0.005);
    const double gamma = PsychrometricConstant(P);
    EXPECT_NEAR(gamma, 0.0666, 0.00005);

    double Ra = 0, N = 0;
    CalculateRaAndDaylength(J, lat, Ra, N);
    EXPECT_NEAR(Ra, 41.09, 0.005);
    EXPECT_NEAR(N, 16.10, 0.005);
    const double Rso = ClearSkyRadiation(Ra, z, 0.75, true);
    EXPECT_NEAR(Rso, 30.90, 0.005);

    double Tmax = 21.5, Tmin = 12.3;
    const double T = MeanTemperature(Tmax, UndefinedValue, Tmin);
    EXPECT_DOUBLE_EQ(T, 16.9);
    const double es = MeanSaturationVapourPressure(Tmax, Tmin, T);
    EXPECT_NEAR(es, 1.997, 0.0005);
    const double ea = ActualVapourPressure(UndefinedValue, UndefinedValue, UndefinedValue, UndefinedValue, 84,
                                           63, Tmax, Tmin, 73.5, T, 0.000662, P, 0.0, es);
    EXPECT_NEAR(ea, 1.409, 0.0005);
    EXPECT_NEAR(SlopeVapourPressureCurve(T), 0.122, 0.0005);
    const double u2 = WindSpeedAt2m(2.778, 10.0, 2.0);
    EXPECT_NEAR(u2, 2.078, 0.0005);

    const double Rs =
        SolarRadiation(UndefinedValue, 9.25, UndefinedValue, Tmax, Tmin, Ra, N, Rso, 0.25, 0.5, 0.16);
    EXPECT_NEAR(Rs, 22.07, 0.005);
    const double Rnl = NetLongwaveRadiation(Tmax, Tmin, T, ea, Rs, Rso);
    EXPECT_NEAR(Rnl, 3.71, 0.005);
    const double Rn = NetRadiation(UndefinedValue, Rs, Rnl, 0.23);
    EXPECT_NEAR(Rn, 13.28, 0.005);
    EXPECT_NEAR(PenmanMonteithETo(Rn, u2, es, ea, T, SlopeVapourPressureCurve(T), gamma), 3.88, 0.005);

    const RepClimateDay day = WorkedDay();
    const double eto = ETo(J, day, lat, z, 0.0, 10.0);
    EXPECT_NEAR(eto, 3.8806, 0.0005);
    EXPECT_EQ(rt::FormatReal(eto, 10, 1), "       3.9");
}

TEST_F(EToCalc, MarkerMatchesAtOneThousandth) {
    EXPECT_TRUE(IsUndefined(-999.0));
    EXPECT_TRUE(IsUndefined(-999.0004));
    EXPECT_TRUE(IsUndefined(-998.9996));
    EXPECT_FALSE(IsUndefined(-999.0011));
    EXPECT_FALSE(IsUndefined(-9.0));  // the n/a value of the model files is data here
    EXPECT_FALSE(IsUndefined(1e300)); // no integer overflow on absurd values
    EXPECT_FALSE(IsUndefined(std::numeric_limits<double>::quiet_NaN()));

    UndefinedValue = -99.9;
    EXPECT_TRUE(IsUndefined(-99.9));
    EXPECT_FALSE(IsUndefined(-999.0));
    RepClimateDay day = UndefinedClimateDay();
    EXPECT_DOUBLE_EQ(day[5], -99.9);
    // With the user's marker in the empty slots the whole calculation reads it as missing.
    day = WorkedDay();
    EXPECT_DOUBLE_EQ(day[cdRs], -99.9);
    EXPECT_NEAR(ETo(187, day, 50.8, 100, 0.0, 10.0), 3.8806, 0.0005);
    // ... and answers with it when nothing can be formed.
    EXPECT_DOUBLE_EQ(ETo(187, UndefinedClimateDay(), 50.8, 100), -99.9);
}

TEST_F(EToCalc, TemperatureOnlyRecordUsesHargreavesDewpointAndDefaultWind) {
    // 15 April at 15°S, 500 m; worked by hand from the formulas: Ra 33.063, Rso 25.128,
    // Rs = 0.16·sqrt(14)·Ra = 19.794, ea = e°(18) = 2.064 (Tmin correction 0) or e°(16) = 1.818 (2 °C).
    RepClimateDay day = UndefinedClimateDay();
    day[cdTmax] = 32;
    day[cdTmin] = 18;
    EXPECT_NEAR(ETo(105, day, -15.0, 500), 4.7157, 0.0005);
    EXPECT_NEAR(ETo(105, day, -15.0, 500, 2.0), 4.9454, 0.0005);

    // The same day with the dewpoint given explicitly as Tmin - 2 agrees with the estimate.
    RepClimateDay withDew = day;
    withDew[cdTdew] = 16;
    EXPECT_NEAR(ETo(105, withDew, -15.0, 500), ETo(105, day, -15.0, 500, 2.0), 1e-12);

    // No temperature range: no radiation, no ETo, unless Rs or Rn is given.
    day[cdTmax] = 20;
    day[cdTmin] = 20;
    EXPECT_TRUE(IsUndefined(ETo(105, day, -15.0, 500)));
    RepClimateDay withRs = day;
    withRs[cdRs] = 15;
    EXPECT_GT(ETo(105, withRs, -15.0, 500), 0.0);
    RepClimateDay withRn = day;
    withRn[cdRn] = 10;
    EXPECT_GT(ETo(105, withRn, -15.0, 500), 0.0);
}

TEST_F(EToCalc, MissingExtremeIsCompletedFromTheMean) {
    double Tmax = UndefinedValue, Tmin = 12.3;
    EXPECT_DOUBLE_EQ(MeanTemperature(Tmax, 16.9, Tmin), 16.9);
    EXPECT_DOUBLE_EQ(Tmax, 21.5);
    double RHmax = 84, RHmin = UndefinedValue;
    EXPECT_DOUBLE_EQ(MeanRelativeHumidity(RHmax, 73.5, RHmin), 73.5);
    EXPECT_DOUBLE_EQ(RHmin, 63);
    // Only a mean: it is kept, the extremes stay missing.
    double a = UndefinedValue, b = UndefinedValue;
    EXPECT_DOUBLE_EQ(MeanTemperature(a, 10.0, b), 10.0);
    EXPECT_TRUE(IsUndefined(a));

    // In the day's calculation the completed extremes count: es uses both of them, so a record with
    // Tmean and Tmin gives the same ETo as the record with Tmax and Tmin.
    RepClimateDay fromMean = WorkedDay();
    fromMean[cdTmax] = UndefinedValue;
    fromMean[cdTmean] = 16.9;
    EXPECT_NEAR(ETo(187, fromMean, 50.8, 100, 0.0, 10.0), ETo(187, WorkedDay(), 50.8, 100, 0.0, 10.0), 1e-9);
    // es from both extremes is not e°(mean).
    EXPECT_GT(MeanSaturationVapourPressure(21.5, 12.3, 16.9),
              MeanSaturationVapourPressure(UndefinedValue, UndefinedValue, 16.9));
    // The caller's record is left as it was.
    EXPECT_TRUE(IsUndefined(fromMean[cdTmax]));
}

TEST_F(EToCalc, ActualVapourPressureTakesTheFirstAvailableSource) {
    const double U = UndefinedValue;
    const double P = 100.0, apsy = 0.000662;
    struct Case {
        const char* source;
        double eact, tdew, tdry, twet, rhmax, rhmin, rhm;
        double expected;
    };
    // Tmax 30, Tmin 14, T 22 throughout; each case keeps the sources before it missing and gives the
    // later ones values that would give a different answer.
    const Case cases[] = {
        {"e(act)", 1.2, 10, 25, 18, 90, 40, 65, 1.2},
        {"dewpoint", U, 10, 25, 18, 90, 40, 65, e0(10)},
        {"psychrometer", U, U, 25, 18, 90, 40, 65, e0(18) - apsy * P * 7},
        {"RHmax and RHmin", U, U, 25, U, 90, 40, 65, (e0(14) * 0.9 + e0(30) * 0.4) / 2},
        {"RHmax", U, U, U, U, 90, U, 65, e0(14) * 0.9},
        {"RHmean", U, U, U, U, U, 40, 65, e0(22) * 0.65},
        {"Tmin", U, U, U, U, U, 40, U, e0(14 - 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(ActualVapourPressure(c.eact, c.tdew, c.tdry, c.twet, c.rhmax, c.rhmin, 30, 14, c.rhm, 22,
                                         apsy, P, 3.0, 10.0),
                    c.expected, 1e-12);
    }
    // Without any source at all.
    EXPECT_TRUE(IsUndefined(ActualVapourPressure(U, U, U, U, U, U, U, U, U, U, apsy, P, 0.0, U)));
}

TEST_F(EToCalc, VapourPressureEdgeRules) {
    const double U = UndefinedValue;
    // Wet bulb warmer than dry bulb: lowered to it, so ea = e°(Tdry).
    EXPECT_NEAR(ActualVapourPressure(U, U, 20, 23, U, U, U, U, U, U, 0.000662, 100, 0, 5.0), e0(20), 1e-12);
    // Above saturation: cut to es (no vapour pressure deficit).
    EXPECT_DOUBLE_EQ(ActualVapourPressure(3.0, U, U, U, U, U, U, U, U, U, 0.000662, 100, 0, 2.5), 2.5);
    // A very dry psychrometer reading would give a negative pressure: 0 instead.
    EXPECT_DOUBLE_EQ(ActualVapourPressure(U, U, 45, 5, U, U, U, U, U, U, 0.000662, 100, 0, 5.0), 0.0);

    RepClimateDay day = WorkedDay();
    day[cdEact] = 5.0; // far above es
    // The deficit is zero, so only the radiation term is left.
    double Ra = 0, N = 0;
    CalculateRaAndDaylength(187, 50.8, Ra, N);
    const double es = MeanSaturationVapourPressure(21.5, 12.3, 16.9);
    const double Rso = ClearSkyRadiation(Ra, 100, 0.75, true);
    const double Rs = SolarRadiation(U, 9.25, U, 21.5, 12.3, Ra, N, Rso, 0.25, 0.5, 0.16);
    const double Rn = NetRadiation(U, Rs, NetLongwaveRadiation(21.5, 12.3, 16.9, es, Rs, Rso), 0.23);
    const double delta = SlopeVapourPressureCurve(16.9),
                 gamma = PsychrometricConstant(AtmosphericPressure(100));
    const double u2 = WindSpeedAt2m(2.778, 10, 2);
    EXPECT_NEAR(ETo(187, day, 50.8, 100, 0.0, 10.0), 0.408 * delta * Rn / (delta + gamma * (1 + 0.34 * u2)),
                1e-9);
}

TEST_F(EToCalc, WindSpeedConversion) {
    EXPECT_NEAR(WindSpeedAt2m(3.0, 2.0, 2.0), 3.0 * 1.0002, 0.0001); // 2 m: practically unchanged
    EXPECT_NEAR(WindSpeedAt2m(2.778, 10.0, 2.0), 2.078, 0.0005);
    EXPECT_DOUBLE_EQ(WindSpeedAt2m(UndefinedValue, 10.0, 1.5), 1.5);
    // Below about 9.5 cm the logarithmic profile has no meaning (log of 1 or less, a negative or
    // infinite speed): the default speed.
    EXPECT_DOUBLE_EQ(WindSpeedAt2m(3.0, 0.09, 1.5), 1.5);
    EXPECT_DOUBLE_EQ(WindSpeedAt2m(3.0, 0.05, 1.5), 1.5);
    EXPECT_TRUE(std::isfinite(ETo(187, WorkedDay(), 50.8, 100, 0.0, 0.05)));
}

TEST_F(EToCalc, PolarNightAndPolarDay) {
    double Ra = -1, N = -1;
    CalculateRaAndDaylength(355, 80.0, Ra, N);
    EXPECT_DOUBLE_EQ(Ra, 0.0);
    EXPECT_DOUBLE_EQ(N, 0.0);
    CalculateRaAndDaylength(172, -80.0, Ra, N); // southern winter
    EXPECT_DOUBLE_EQ(N, 0.0);
    CalculateRaAndDaylength(172, 80.0, Ra, N);
    EXPECT_DOUBLE_EQ(N, 24.0);
    EXPECT_NEAR(Ra, 44.745, 0.001);
    // The poles themselves: no division by zero, no NaN.
    CalculateRaAndDaylength(172, 90.0, Ra, N);
    EXPECT_DOUBLE_EQ(N, 24.0);
    EXPECT_TRUE(std::isfinite(Ra));
    CalculateRaAndDaylength(172, -90.0, Ra, N);
    EXPECT_DOUBLE_EQ(N, 0.0);
    EXPECT_NEAR(Ra, 0.0, 1e-9);

    // In the polar night a given Rs counts for nothing; Rnl is 0 and ETo rests on the aerodynamic term.
    EXPECT_DOUBLE_EQ(SolarRadiation(5.0, 3.0, 0.5, -5, -15, 0.0, 0.0, 0.0, 0.25, 0.5, 0.16), 0.0);
    EXPECT_DOUBLE_EQ(NetLongwaveRadiation(-5, -15, -10, 0.19, 0.0, 0.0), 0.0);
    RepClimateDay day = UndefinedClimateDay();
    day[cdTmax] = -5;
    day[cdTmin] = -15;
    day[cdRs] = 5.0;
    EXPECT_NEAR(ETo(355, day, 80.0, 0), 0.3915, 0.0005);
}

TEST_F(EToCalc, RadiationSourcesAndCaps) {
    const double U = UndefinedValue;
    const double Ra = 40, N = 16, Rso = 30;
    // From sunshine hours, from the relative duration, from the temperature range, in that order.
    EXPECT_DOUBLE_EQ(SolarRadiation(U, 8, 0.9, 30, 14, Ra, N, Rso, 0.25, 0.5, 0.16), (0.25 + 0.5 * 0.5) * 40);
    EXPECT_DOUBLE_EQ(SolarRadiation(U, U, 0.4, 30, 14, Ra, N, Rso, 0.25, 0.5, 0.16), (0.25 + 0.5 * 0.4) * 40);
    EXPECT_DOUBLE_EQ(SolarRadiation(U, U, U, 30, 14, Ra, N, Rso, 0.25, 0.5, 0.16), 0.16 * 4 * 40);
    EXPECT_TRUE(IsUndefined(SolarRadiation(U, U, U, 14, 30, Ra, N, Rso, 0.25, 0.5, 0.16)));
    // A given Rs above clear sky is cut to it; a given one below is kept.
    EXPECT_DOUBLE_EQ(SolarRadiation(35, U, U, U, U, Ra, N, Rso, 0.25, 0.5, 0.16), 30);
    EXPECT_DOUBLE_EQ(SolarRadiation(20, 12, U, U, U, Ra, N, Rso, 0.25, 0.5, 0.16), 20);
    // Under half an hour of possible sunshine there is no solar radiation.
    EXPECT_DOUBLE_EQ(SolarRadiation(20, U, U, U, U, Ra, 0.4, Rso, 0.25, 0.5, 0.16), 0.0);

    // Clear sky with and without the altitude correction.
    EXPECT_DOUBLE_EQ(ClearSkyRadiation(40, 1000, 0.75, true), 0.77 * 40);
    EXPECT_DOUBLE_EQ(ClearSkyRadiation(40, 1000, 0.70, false), 0.70 * 40);

    // A given Rn is used unchanged: the day's radiation data no longer matter.
    EXPECT_DOUBLE_EQ(NetRadiation(7.5, 20, 3, 0.23), 7.5);
    RepClimateDay a = WorkedDay(), b = WorkedDay();
    a[cdRn] = b[cdRn] = 10;
    b[cdSunHours] = 2;
    EXPECT_DOUBLE_EQ(ETo(187, a, 50.8, 100, 0.0, 10.0), ETo(187, b, 50.8, 100, 0.0, 10.0));

    // Net longwave radiation is never negative (a cloudy day with Rs far below Rso).
    EXPECT_DOUBLE_EQ(NetLongwaveRadiation(20, 10, 15, 1.0, 1.0, 30), 0.0);
    // It needs the vapour pressure and a temperature.
    EXPECT_TRUE(IsUndefined(NetLongwaveRadiation(20, 10, 15, U, 20, 30)));
    EXPECT_TRUE(IsUndefined(NetLongwaveRadiation(U, U, U, 1.0, 20, 30)));
    // The mean temperature alone serves when the extremes are missing.
    EXPECT_NEAR(NetLongwaveRadiation(U, U, 15, 1.0, 20, 30),
                4.903e-9 * std::pow(288.16, 4) * (0.34 - 0.14) * (1.35 * 20 / 30 - 0.35), 1e-12);
}

TEST_F(EToCalc, NegativeEToBecomesZero) {
    RepClimateDay day = WorkedDay();
    day[cdRn] = -20;
    day[cdEact] = 1.99; // nearly saturated
    EXPECT_DOUBLE_EQ(ETo(187, day, 50.8, 100, 0.0, 10.0), 0.0);
    EXPECT_DOUBLE_EQ(PenmanMonteithETo(-20, 2, 2, 2, 15, 0.1, 0.066), 0.0);
}

TEST_F(EToCalc, FormulasOutsideTheirDomainGiveMissingNotGarbage) {
    // No pressure left above about 45 km; at the limit the logarithm would be of 0.
    EXPECT_TRUE(IsUndefined(AtmosphericPressure(45077)));
    EXPECT_TRUE(IsUndefined(AtmosphericPressure(50000)));
    EXPECT_TRUE(IsUndefined(PsychrometricConstant(AtmosphericPressure(50000))));
    EXPECT_TRUE(IsUndefined(ETo(187, WorkedDay(), 50.8, 50000)));
    EXPECT_NEAR(AtmosphericPressure(0), 101.3, 1e-9);
    EXPECT_NEAR(AtmosphericPressure(-400), 101.3 * std::pow((293 + 2.6) / 293, 5.26), 1e-9);

    // Temperatures at or below -237.3 °C would divide by zero.
    EXPECT_TRUE(IsUndefined(SaturationVapourPressure(-237.3)));
    EXPECT_TRUE(IsUndefined(SlopeVapourPressureCurve(-237.3)));
    EXPECT_TRUE(IsUndefined(SaturationVapourPressure(-300)));
    EXPECT_NEAR(SaturationVapourPressure(20), 2.3383, 0.0001);
    EXPECT_NEAR(SlopeVapourPressureCurve(20), 0.1447, 0.0001);

    // A negative wind speed in the data may bring the denominator to zero or below.
    EXPECT_TRUE(IsUndefined(PenmanMonteithETo(10, -10, 2, 1, 15, 0.1, 0.066)));
    // Every input of the final formula is needed.
    EXPECT_TRUE(IsUndefined(PenmanMonteithETo(10, 2, 2, 1, UndefinedValue, 0.1, 0.066)));
}

TEST_F(EToCalc, DayOfYearOfRecords) {
    const int feb28 = DateToDayNumber(28, 2, 2004);
    // Daily: positions in 1901, so the leap day and 1 March share 60 and 31 December is 365.
    EXPECT_EQ(DayOfYearOfRecord(1, feb28, 28, 0, 2), 59);
    EXPECT_EQ(DayOfYearOfRecord(2, feb28, 28, 0, 2), 60);
    EXPECT_EQ(DayOfYearOfRecord(3, feb28, 28, 0, 2), 60);
    EXPECT_EQ(DayOfYearOfRecord(4, feb28, 28, 0, 2), 61);
    const int dec30 = DateToDayNumber(30, 12, 2004);
    EXPECT_EQ(DayOfYearOfRecord(2, dec30, 30, 0, 12), 365);
    EXPECT_EQ(DayOfYearOfRecord(3, dec30, 30, 0, 12), 1);

    // 10-daily from the second decade of November: 15 Nov, 25 Nov, 5 Dec, 15 Dec, 25 Dec, 5 Jan.
    const int nov15 = DateToDayNumber(15, 11, 1901);
    const int expected[] = {nov15, nov15 + 10, nov15 + 20, nov15 + 30, nov15 + 40, 5};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(DayOfYearOfRecord(i, 0, 11, 1, 11), expected[i - 1]) << "record " << i;
    EXPECT_EQ(DayOfYearOfRecord(1, 0, 21, 1, 1), 25);
    EXPECT_EQ(DayOfYearOfRecord(1, 0, 1, 1, 1), 5);

    // Monthly: the 15th, wrapping over the year end (and over several years).
    EXPECT_EQ(DayOfYearOfRecord(1, 0, 1, 2, 11), DateToDayNumber(15, 11, 1901));
    EXPECT_EQ(DayOfYearOfRecord(3, 0, 1, 2, 11), 15);
    EXPECT_EQ(DayOfYearOfRecord(27, 0, 1, 2, 11), 15);
}

} // namespace
