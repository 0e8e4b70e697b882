// The climate side of the environment: series chosen, temperatures set, the crop's start and the
// simulation period moved, days kept over a new climate, and the growing period fitted; the queries of
// the days and of a perennial crop's period.
#include "environment/ClimateEnvironment.h"
#include "core/CalendarReader.h"
#include "core/CropChoice.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "environment/ChangedOnDisk.h"
#include "environment/ChooseFile.h"
#include "environment/Environment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/EnvironmentTable.h"
#include "support/DataFiles.h"
#include "support/MeadowCrop.h"
#include "support/RewrittenSeries.h"
#include "support/StatesEqual.h"

#include <gmock/gmock.h>
#include <optional>
#include <utility>

namespace {

using envtable::Holds;
using envtable::Row;

// A fit's refusal: the file that could not be read, or the start refused.
EnvironmentResult Refusal(const GrowingPeriodFit& fit) {
    // Both are empty after a fit that was taken, so the result then reads as success. When a file
    // could not be read, that refusal goes before the one about the start.
    return fit.Unreadable ? fit.Unreadable : fit.StartRefused;
}

// Splits a day number into its date and hands the three parts to a function that picks or tests
// what the caller wants. It is a plain function pointer, so the lambdas passed cannot capture
// anything, and a yes or no comes back as 1 or 0.
int DayOf(int Day, int (*part)(int, int, int)) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(Day, d, m, y);
    return part(d, m, y);
}
bool OnFirstOfDecember(int Day) {
    // Compared as a date and not as a number within the year: December.CAL holds 335 as its onset
    // day, which is 1 December in a year of 365 days, while a leap year reaches that date on its
    // 336th day.
    return DayOf(Day, [](int d, int m, int) { return d == 1 && m == 12 ? 1 : 0; }) == 1;
}

// The fixture's meadow from `First` to the end of its season of a year of no date, 31 October, not on a
// day past it.
testing::AssertionResult MeadowSeasonOfNoDateFrom(int First) {
    // Days without a date are counted in 1901 here, so the season has to end on 31 October of that
    // year. Both days are written into the message, since either can be the one that is wrong.
    return Holds(Crop.FirstCropDay == First && Crop.LastCropDay == test::Day(31, 10, 1901),
                 "the meadow's season " + rt::Trim(DayNumberToText(Crop.FirstCropDay)) + " - " +
                     rt::Trim(DayNumberToText(Crop.LastCropDay)));
}

// The text of no rain series, as the selection dialog and the loader give it.
const char* const NoRain = "Specify Rain data when Running Selvanor";

// Adds to the shared set-up a perennial crop and a rain series that cannot be read, then puts the
// climate and the generic crop in use. The static helpers bring a row to its starting point and
// fail the test if a step on the way is refused, so a row's own step is the first that may be
// refused. PeriodIs is the common check of the simulation period.
class ClimateSide : public envtable::EnvironmentTable {
protected:
    // The example's climate and the generic crop; a meadow that regrows from 1 March to 31 October and a
    // rain series broken on its twelfth line beside them.
    void SetUp() override {
        EnvironmentTable::SetUp();
        {
            // Reading the crop below overwrites the shared crop, so the state is held first and
            // put back once the meadow's file is written.
            const SharedStateSnapshot held;
            // WriteAsMeadow is given a file name and a description but no crop, so the crop it
            // writes comes from the shared state filled here.
            ReadCropFile(DataPath + "Generic.CRO");
            test::WriteAsMeadow("Meadow.CRO", "a meadow");
            // Without this, the choices at the end of SetUp would start from what was left over
            // from making the meadow.
            held.Restore();
        }
        folder.Write("DATA/Bad.PLU",
                     test::WithFault(folder.Read("DATA/Wageningen.PLU"), test::SeriesFault::Letter, 12));
        folder.WaitOutTheClockStep();
        ASSERT_FALSE(ChooseFile("CLI", "Wageningen.CLI"));
        ASSERT_FALSE(ChooseFile("CRO", "Generic.CRO"));
    }
    // Moves the crop and fails if the move is refused, so the day has to leave room for the whole
    // cycle: from 1 April 1999 the generic crop's 125 days end on 3 August 1999, within the data.
    static void StartOn(int Day) { ASSERT_FALSE(StartCropOn(Day, Crop.FirstCropDay, Crop.LastCropDay)); }
    static void YearPeriod(int Year) {
        // A period without a day of the crop is refused, so the crop must already be in the year
        // asked for. After SetUp that holds for 1992; rows that use 1995 move the crop there
        // first.
        ASSERT_FALSE(ChangeSimulationPeriod(test::Day(1, 1, Year), test::Day(31, 12, Year)));
        // Rows that check whether a period set apart survives need it to be apart to begin with.
        ASSERT_FALSE(Simulation.PeriodFollowsCrop);
    }
    // Compares both days and whether the period follows the crop. The message gives the day
    // numbers found but not the flag, so a failure that shows the right days points to the flag.
    static testing::AssertionResult PeriodIs(int First, int Last, bool Follows) {
        return Holds(Simulation.FirstSimDay == First && Simulation.LastSimDay == Last &&
                         Simulation.PeriodFollowsCrop == Follows,
                     "the simulation period " + std::to_string(Simulation.FirstSimDay) + " - " +
                         std::to_string(Simulation.LastSimDay));
    }
    // Chooses a calendar together with its fit, which moves the crop to the onset. Rows that need
    // the crop left on its own day call TakeCalendarFile instead.
    static void ChooseCalendar(const std::string& name) {
        GrowingPeriodFit fit;
        ASSERT_FALSE(ChooseFileAndFit("CAL", name, fit));
        // The calendar can be taken while the start it leads to is refused, and that refusal is
        // found in the fit and not in the returned result.
        ASSERT_FALSE(fit.StartRefused);
    }
    static void GddCropOnDefaultTemperatures() {
        // The temperature file is dropped before the crop is chosen, so the crop in degree-days is
        // timed by the default temperatures from the start.
        ASSERT_FALSE(ChooseFile("TMP", "(None)"));
        ASSERT_FALSE(ChooseFile("CRO", "GenericGDD.CRO"));
    }
};

// A description is passed where the name is (None), as no file is there to supply one; with a
// named file the rows pass an empty text. The row with the default temperatures takes a crop in
// degree-days, whose length depends on the temperatures, so taking the file away forces it to be
// timed again.
TEST_F(ClimateSide, ChooseClimateSeries) {
    RunTable({
        {.Name = "no rain",
         .Step = [] { return ChooseClimateSeries(ClimateSeriesKind::Rain, "(None)", NoRain); },
         .Then = [] { return Holds(RainFile == "(None)" && RainDescription == NoRain, RainFile); }},
        {.Name = "a rain series",
         .Arrange = [] { ASSERT_FALSE(ChooseClimateSeries(ClimateSeriesKind::Rain, "(None)", NoRain)); },
         .Step = [] { return ChooseClimateSeries(ClimateSeriesKind::Rain, "Wageningen.PLU", ""); },
         .Then = [] { return Holds(RainFile == "Wageningen.PLU", RainFile); }},
        {.Name = "no temperatures under a crop in degree-days: the default ones time it",
         .Arrange = [] { ASSERT_FALSE(ChooseFile("CRO", "GenericGDD.CRO")); },
         .Step =
             [] {
                 return ChooseClimateSeries(ClimateSeriesKind::Temperature, "(None)",
                                            DefaultTemperatureDescription());
             },
         .Then = [] { return Holds(TemperatureFile == "(None)", TemperatureFile); }},
        {.Name = "the rain in use changed by hand, chosen again: the user's period kept",
         .Arrange =
             [this] {
                 YearPeriod(1992);
                 // The name stays the same and the content changes, so the choice cannot be passed
                 // over as the file already in use, and reading it again must not move the user's
                 // 1992.
                 ChangedByHand("DATA/Wageningen.PLU", "daily rainfall", "Daily rainfall");
             },
         .Step = [] { return ChooseClimateSeries(ClimateSeriesKind::Rain, "Wageningen.PLU", ""); },
         .Then = [] { return PeriodIs(test::Day(1, 1, 1992), test::Day(31, 12, 1992), false); }},
        {.Name = "the CO2 record",
         .Step = [] { return ChooseClimateSeries(ClimateSeriesKind::CO2, "MaunaLoa.CO2", ""); },
         .Then = [] { return Holds(CO2File == "MaunaLoa.CO2", CO2File); }},
        {.Name = "a series that is not there",
         .Step = [] { return ChooseClimateSeries(ClimateSeriesKind::Rain, "Missing.PLU", ""); },
         .Refuses = "Missing.PLU"},
        {.Name = "a series its reader refuses",
         .Step = [] { return ChooseClimateSeries(ClimateSeriesKind::Rain, "Bad.PLU", ""); },
         .Refuses = "Bad.PLU",
         .Line = 12},
    });
}

// TakeClimateChange has no arguments: it works from the settings in force. The rows therefore
// write the settings directly and leave the consequences for the crop to the step.
TEST_F(ClimateSide, TakeClimateChange) {
    RunTable({
        {.Name = "warmer default temperatures: a crop in degree-days timed by them",
         .Arrange =
             [] {
                 // The crop is timed by the old defaults first, so that the change below gives the
                 // step something to do.
                 GddCropOnDefaultTemperatures();
                 ProgramSettings.DefaultTmax += 5;
                 // The description is made from the default temperatures, so it has to be built
                 // again after they change or it would still tell the old ones.
                 TemperatureDescription = DefaultTemperatureDescription();
             },
         .Step = TakeClimateChange},
        {.Name = "default temperatures that cannot time the crop",
         .Arrange =
             [] {
                 GddCropOnDefaultTemperatures();
                 // Sets minimum and maximum alike to -5, too cold for a crop in degree-days to
                 // reach maturity. No temperature file is in use, so the refusal names
                 // Temperature.PAR.
                 ProgramSettings.DefaultTmin = ProgramSettings.DefaultTmax = -5;
             },
         .Step = TakeClimateChange,
         .Refuses = "Temperature.PAR"},
    });
}

// The files written in place as the weather import writes them: the series in use among them read again,
// the days the user set kept where the data hold them.
TEST_F(ClimateSide, TakeSeriesWrittenInUse) {
    // Rewrites a series in the data folder under its own name. A record count shortens it, and the
    // row that keeps the whole length passes 0; plus is added to the values, such as 3.0 for
    // temperatures 3 degrees higher.
    const auto rewrite = [](const char* name, ClimSeries series, std::size_t records, double plus) {
        test::RewriteSeries(DataPath + name, series, "written again", records, plus);
    };
    std::optional<SharedStateSnapshot> before;
    // Filled while its row is arranged and read in its check, so it has to live outside the table.
    int maturity = 0;
    // In the last row 60 records from 1 January 1992 reach 29 February, 31 days and 29, so the
    // rain ends before the crop's days. The refusal names the climate file, since it is the
    // climate as a whole that no longer holds the crop.
    RunTable({
        {.Name = "the rain in use cut to 1992-1995, named in another spelling: the user's 1992 kept",
         .Arrange =
             [&] {
                 // Set before the file is rewritten, while the whole series is still the one in
                 // force.
                 YearPeriod(1992);
                 // Four years of days from 1 January 1992: 366 for the leap year and three times
                 // 365 make 1461, so the last record is 31 December 1995.
                 rewrite("Wageningen.PLU", ClimSeries::Rain, 1461, 0.0);
             },
         .Step =
             [] {
                 // The first path differs from the name in use in its letter case and must still
                 // be recognised. The second is not in use and must not get in the way.
                 return TakeSeriesWrittenInUse({DataPath + "WAGENINGEN.plu", DataPath + "Other.PLU"});
             },
         .Then =
             [] {
                 // The climate's record has to end in 1995 together with the rain's, since the
                 // climate reaches no further than its shortened series. The last condition shows
                 // that the new content is noted as read, so the file does not count as changed
                 // afterwards.
                 return Holds(RainDescription == "written again" && RainRecord.PeriodEndYear == 1995 &&
                                  ClimRecord.PeriodEndYear == 1995 &&
                                  PeriodIs(test::Day(1, 1, 1992), test::Day(31, 12, 1992), false) &&
                                  FileReadAndUnchanged(RainFileFull),
                              RainDescription);
             }},
        {.Name = "the temperatures in use 3 degrees warmer: a crop in degree-days matures sooner on its day",
         .Arrange =
             [&] {
                 ASSERT_FALSE(ChooseFile("CRO", "GenericGDD.CRO"));
                 // Noted after the crop in degree-days is chosen and before the temperatures rise,
                 // as the maturity that the warmer series has to bring forward.
                 maturity = Crop.LastCropDay;
                 rewrite("Wageningen.Tnx", ClimSeries::Temperature, 0, 3.0);
             },
         .Step = [] { return TakeSeriesWrittenInUse({DataPath + "Wageningen.Tnx"}); },
         .Then = [&] { return Holds(Crop.LastCropDay < maturity, "the maturity"); }},
        {.Name = "no series in use among them: nothing done",
         .Arrange =
             [&] {
                 // The last argument sends the result to Other.PLU, so the rain series in use
                 // keeps its content.
                 test::RewriteSeries(DataPath + "Wageningen.PLU", ClimSeries::Rain, "another", 0, 1.0,
                                     DataPath + "Other.PLU");
                 // Taken after the file is written, as the last thing before the step, so that
                 // whatever differs afterwards was done by the step.
                 before.emplace();
             },
         .Step =
             [] {
                 // Wageningen.CLI is in use but is the climate file and not one of its series, so
                 // naming it here must not cause anything to be read.
                 return TakeSeriesWrittenInUse({DataPath + "Other.PLU", DataPath + "Wageningen.CLI"});
             },
         .Then = [&] { return test::StatesEqual(*before, SharedStateSnapshot()); }},
        {.Name = "the rain in use cut before the crop's days: refused",
         .Arrange = [&] { rewrite("Wageningen.PLU", ClimSeries::Rain, 60, 0.0); },
         .Step = [] { return TakeSeriesWrittenInUse({DataPath + "Wageningen.PLU"}); },
         .Refuses = "Wageningen.CLI"},
    });
}

// The two temperatures and the degree-day method are set in one call, and whatever depends on them
// follows: the length of a crop in degree-days and the onset of a calendar that waits for warm
// days. Where the values equal those in force, the state has to stay exactly as it was.
TEST_F(ClimateSide, ChangeTemperatureSettings) {
    std::optional<SharedStateSnapshot> before;
    int onset = 0;
    // The settings are read when the step runs, after the row is arranged. The minimum and the
    // method are passed on unchanged, so a difference comes from the maximum alone.
    const auto warmer = [] {
        return ChangeTemperatureSettings(ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax + 5,
                                         ProgramSettings.GDDMethod);
    };
    RunTable({
        {.Name = "warmer: a crop in degree-days matures sooner",
         .Arrange = GddCropOnDefaultTemperatures,
         .Step = warmer},
        {.Name = "another degree-day method",
         .Arrange = GddCropOnDefaultTemperatures,
         .Step =
             [] {
                 // Picks a method other than the one in force, whichever that is: 3 becomes 1, and
                 // any other becomes 3.
                 return ChangeTemperatureSettings(ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax,
                                                  ProgramSettings.GDDMethod == 3 ? 1 : 3);
             }},
        {.Name = "cooler: the onset of a calendar that waits for warm days comes later, as a load finds it",
         .Arrange =
             [this, &onset] {
                 // Written here because the onset has to depend on temperature; the calendars used
                 // in the other rows have a fixed onset or wait for rain.
                 folder.Write("DATA/Warm.CAL",
                              test::GeneratedCalendarText("warm days", 91, 90, 12, "16.0", 3));
                 // Without a temperature file the search for the onset runs on the default
                 // temperatures, the ones the step changes.
                 ASSERT_FALSE(ChooseFile("TMP", "(None)"));
                 ChooseCalendar("Warm.CAL");
                 // The onset found under the warmer defaults, against which the one found at 5 and
                 // 15 degrees has to be later.
                 onset = Crop.FirstCropDay;
             },
         .Step = [] { return ChangeTemperatureSettings(5.0, 15.0, ProgramSettings.GDDMethod); },
         .Then = [&onset] { return Holds(Crop.FirstCropDay > onset, "the onset"); }},
        {.Name = "the settings in force: nothing done",
         .Arrange =
             [&before] {
                 GddCropOnDefaultTemperatures();
                 // The snapshot follows the choice of temperatures and crop, so it holds the
                 // settings and timing that the step has to leave alone.
                 before.emplace();
             },
         .Step =
             [] {
                 return ChangeTemperatureSettings(ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax,
                                                  ProgramSettings.GDDMethod);
             },
         .Then = [&before] { return test::StatesEqual(*before, SharedStateSnapshot()); }},
        {.Name = "too cold to time the crop",
         .Arrange = GddCropOnDefaultTemperatures,
         .Step = [] { return ChangeTemperatureSettings(-5, -5, ProgramSettings.GDDMethod); },
         .Refuses = "Temperature.PAR"},
    });
}

// The day asked for and the crop's whole cycle both have to lie within the climate data. A start
// on 1 April 1990 comes before them, and one on 1 December 1999 is refused for its end: 125 days
// from then reach 3 April 2000.
TEST_F(ClimateSide, StartCropOn) {
    const auto on = [](int d, int m, int y) {
        // The date is captured by value, but the crop's present days are read when the step runs,
        // after the row's own crop has been chosen.
        return [=] { return StartCropOn(test::Day(d, m, y), Crop.FirstCropDay, Crop.LastCropDay); };
    };
    RunTable({
        {.Name = "a day of the data",
         .Step = on(1, 4, 1995),
         .Then = [] { return Holds(Crop.FirstCropDay == test::Day(1, 4, 1995), "the crop's day"); }},
        {.Name = "a crop in degree-days, timed from the day",
         .Arrange = [] { ASSERT_FALSE(ChooseFile("CRO", "GenericGDD.CRO")); },
         .Step = on(1, 4, 1995),
         .Then = [] { return Holds(Crop.FirstCropDay == test::Day(1, 4, 1995), "the crop's day"); }},
        {.Name = "a period set apart from the crop follows a crop that moved",
         .Arrange = [] { YearPeriod(1992); },
         .Step = on(1, 4, 1995),
         .Then =
             [] {
                 // The period was the year 1992, and the crop now grows in 1995. The period has to
                 // reach back at least to the crop's first day and end in the crop's year.
                 return Holds(Simulation.FirstSimDay <= Crop.FirstCropDay &&
                                  YearOfDayNumber(Simulation.LastSimDay) == 1995,
                              "the period");
             }},
        {.Name = "a day before the data", .Step = on(1, 4, 1990), .Refuses = "Wageningen.CLI"},
        {.Name = "a maturity past the data", .Step = on(1, 12, 1999), .Refuses = "Wageningen.CLI"},
    });
}

// Whether the period follows the crop is decided by its days: the crop's own first and last day
// set the flag, other days clear it. The crop has to have a day inside the period, so 1995 is
// refused while the crop stands in 1992, and this refusal names no file because no file is at
// fault.
TEST_F(ClimateSide, ChangeSimulationPeriod) {
    RunTable({
        {.Name = "a year set apart from the crop",
         .Step = [] { return ChangeSimulationPeriod(test::Day(1, 1, 1992), test::Day(31, 12, 1992)); },
         .Then = [] { return PeriodIs(test::Day(1, 1, 1992), test::Day(31, 12, 1992), false); }},
        {.Name = "the crop's own days: the period follows it, as a project holding them loads",
         .Arrange = [] { YearPeriod(1992); },
         .Step = [] { return ChangeSimulationPeriod(Crop.FirstCropDay, Crop.LastCropDay); },
         .Then = [] { return PeriodIs(Crop.FirstCropDay, Crop.LastCropDay, true); }},
        {.Name = "a water table's first day sets the soil water near it",
         .Arrange = [] { ASSERT_FALSE(ChooseFile("GWT", "Shallow.GWT")); },
         .Step = [] { return ChangeSimulationPeriod(test::Day(1, 1, 1992), test::Day(31, 12, 1992)); }},
        {.Name = "no day of the crop",
         .Step = [] { return ChangeSimulationPeriod(test::Day(1, 1, 1995), test::Day(31, 12, 1995)); },
         .Refuses = ""},
        {.Name = "past the data",
         .Step = [] { return ChangeSimulationPeriod(Crop.FirstCropDay, test::Day(31, 3, 2000)); },
         .Refuses = "Wageningen.CLI"},
        {.Name = "a water table gone from the disk",
         .Arrange =
             [this] {
                 ASSERT_FALSE(ChooseFile("GWT", "Shallow.GWT"));
                 // The table is removed after it was chosen. Setting a first day needs the water
                 // table of that day, so the file is read again and its absence refuses the
                 // change.
                 folder.Remove("DATA/Shallow.GWT");
             },
         .Step = [] { return ChangeSimulationPeriod(test::Day(1, 1, 1992), test::Day(31, 12, 1992)); },
         .Refuses = "Shallow.GWT"},
    });
}

// The days are kept in a DaysSet before the climate changes and handed back afterwards, as they
// would otherwise be lost: choosing a climate places the crop anew.
TEST_F(ClimateSide, KeepDaysInNewClimate) {
    // The crop on 1 April 1995 and the period 1995 set apart, the days held; then the climate chosen
    // anew, which places the crop in its first year.
    DaysSet held;
    // Prepares a row in a fixed order: the crop is moved, the period is set if wanted, the days
    // are held, and the climate is then replaced.
    const auto holdThenNewClimate = [&held](int crop, bool apart) {
        return [&held, crop, apart] {
            StartOn(crop);
            // The period comes after the crop's move, because the year of the crop has to contain
            // it and a later move would take the period along.
            if (apart) YearPeriod(YearOfDayNumber(crop));
            // Has to come before the climate is changed, as the days are overwritten from there
            // on.
            held = DaysInUse();
            // Goes through no climate at all, because choosing a file that is in use and unchanged
            // does nothing and would leave the days where they are.
            ASSERT_FALSE(ChooseFile("CLI", "(None)"));
            ASSERT_FALSE(ChooseFile("CLI", "Wageningen.CLI"));
            // Shows that the new climate did move the crop; if it had stayed on its day, keeping
            // the days would prove nothing.
            ASSERT_NE(Crop.FirstCropDay, crop);
        };
    };
    // Reads the held days when the step runs; when this function is made they are still unset.
    const auto keep = [&held] {
        return KeepDaysInNewClimate(held.CropFirst, held.CropLast, held.PeriodFollowsCrop, held.SimFirst,
                                    held.SimLast);
    };
    RunTable({
        {.Name = "the crop and a period set apart, held by the data",
         .Arrange = holdThenNewClimate(test::Day(1, 4, 1995), true),
         .Step = keep,
         .Then =
             [] {
                 // The period is judged once the crop is back on its day, so a failure tells which
                 // of the two was not kept.
                 return Crop.FirstCropDay == test::Day(1, 4, 1995)
                            ? PeriodIs(test::Day(1, 1, 1995), test::Day(31, 12, 1995), false)
                            : Holds(false, "the crop's day");
             }},
        {.Name = "a period following the crop",
         .Arrange = holdThenNewClimate(test::Day(1, 4, 1995), false),
         .Step = keep,
         .Then = [] { return PeriodIs(test::Day(1, 4, 1995), Crop.LastCropDay, true); }},
        {.Name = "a water table gone from the disk",
         .Arrange =
             [this, holdThenNewClimate] {
                 // Called on the spot, because holdThenNewClimate returns a function. The water
                 // table is chosen after the climate has been replaced, and its file is gone by
                 // the time the step sets the period's first day.
                 holdThenNewClimate(test::Day(1, 4, 1995), true)();
                 ASSERT_FALSE(ChooseFile("GWT", "Shallow.GWT"));
                 folder.Remove("DATA/Shallow.GWT");
             },
         .Step = keep,
         .Refuses = "Shallow.GWT"},
    });
}

// The given day counts where no calendar is in use; under a fixed onset the year is taken from the
// call and the date from the calendar. So 1 April 1999 is refused with December.CAL although a
// crop sown that day would fit: the onset is 1 December 1999 and the crop would mature in April
// 2000.
TEST_F(ClimateSide, StartCropInYear) {
    RunTable({
        {.Name = "a day of the data",
         .Step = [] { return Refusal(StartCropInYear(test::Day(1, 4, 1995), 1995)); },
         .Then = [] { return Holds(Crop.FirstCropDay == test::Day(1, 4, 1995), "the crop's day"); }},
        {.Name = "under a fixed onset: the onset of that year",
         .Arrange = [] { ChooseCalendar("December.CAL"); },
         .Step = [] { return Refusal(StartCropInYear(test::Day(1, 4, 1995), 1995)); },
         .Then =
             [] {
                 // Both the date and the year are checked, since the calendar gives the first and
                 // the call the second; the 1 April passed in must not come through.
                 return Holds(OnFirstOfDecember(Crop.FirstCropDay) &&
                                  YearOfDayNumber(Crop.FirstCropDay) == 1995,
                              "the onset");
             }},
        {.Name = "a maturity past the data",
         .Step = [] { return Refusal(StartCropInYear(test::Day(1, 12, 1999), 1999)); },
         .Refuses = "Wageningen.CLI"},
        {.Name = "a fixed onset whose crop matures past the data",
         .Arrange = [] { ChooseCalendar("December.CAL"); },
         .Step = [] { return Refusal(StartCropInYear(test::Day(1, 4, 1999), 1999)); },
         .Refuses = "Wageningen.CLI"},
    });
}

// A typed day outranks the calendar, which is dropped when the start is accepted and kept when it
// is refused. The day is given as day, month and year, in the order of test::Day.
TEST_F(ClimateSide, StartCropOnTypedDay) {
    RunTable({
        {.Name = "a day typed",
         .Step = [] { return Refusal(StartCropOnTypedDay(15, 4, 1995)); },
         .Then = [] { return Holds(Crop.FirstCropDay == test::Day(15, 4, 1995), "the crop's day"); }},
        {.Name = "under a calendar: dropped for the day",
         .Arrange = [] { ChooseCalendar("December.CAL"); },
         .Step = [] { return Refusal(StartCropOnTypedDay(15, 4, YearOfDayNumber(Crop.FirstCropDay))); },
         .Then =
             [] {
                 // The year is left out because the step took it from the crop's own first day;
                 // the typed day and month have to come through, and the calendar has to be gone.
                 return Holds(!FileInUse(CalendarFile) &&
                                  DayOf(Crop.FirstCropDay,
                                        [](int d, int m, int) { return d == 15 && m == 4 ? 1 : 0; }) == 1,
                              CalendarFile);
             }},
        {.Name = "a meadow's season fitted from the day",
         .Arrange = [] { ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO")); },
         .Step = [] { return Refusal(StartCropOnTypedDay(15, 4, YearOfDayNumber(Crop.FirstCropDay))); }},
        {.Name = "a maturity past the data: the calendar kept",
         .Arrange =
             [] {
                 // Moves the crop to 1999 before the calendar is chosen, so the onset is looked
                 // for in that year. The typed 15 December 1999 would then bring maturity to 17
                 // April 2000, past the data.
                 StartOn(test::Day(1, 4, 1999));
                 ChooseCalendar("Rains.CAL");
             },
         .Step = [] { return Refusal(StartCropOnTypedDay(15, 12, 1999)); },
         .Refuses = "Wageningen.CLI"},
        {.Name = "a meadow's day past the end of its season in a year of no date: the day it had",
         .Arrange =
             [] {
                 // Without a climate the days carry no date, and the crop can be placed in 1901.
                 ASSERT_FALSE(ChooseFile("CLI", "(None)"));
                 StartOn(test::Day(1, 4, 1901));
                 ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO"));
                 // Fits the season to the meadow from 1 April, so there is an earlier day to fall
                 // back on when the typed 20 November turns out to lie after the season's end on
                 // 31 October.
                 ASSERT_FALSE(Refusal(FitGrowingPeriodToChosenCrop()));
             },
         .Step = [] { return Refusal(StartCropOnTypedDay(20, 11, 1901)); },
         .Then = [] { return MeadowSeasonOfNoDateFrom(test::Day(1, 4, 1901)); }},
    });
}

// The first year of a perennial crop is told apart from its later ones. The rows cross that line
// in both directions and also move between two later years.
TEST_F(ClimateSide, ChangeCultivationYear) {
    RunTable({
        {.Name = "a meadow in its second year regrows",
         .Arrange = [] { ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO")); },
         .Step = [] { return Refusal(ChangeCultivationYear(2)); },
         .Then = [] { return Holds(Simulation.CultivationYear == 2, "the year"); }},
        {.Name = "back to its first year",
         .Arrange =
             [] {
                 ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO"));
                 // Puts the meadow in its second year, so that going back to the first is a real
                 // change.
                 ASSERT_FALSE(Refusal(ChangeCultivationYear(2)));
             },
         .Step = [] { return Refusal(ChangeCultivationYear(1)); },
         .Then = [] { return Holds(Simulation.CultivationYear == 1, "the year"); }},
        {.Name = "from one later year to another",
         .Arrange =
             [] {
                 ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO"));
                 ASSERT_FALSE(Refusal(ChangeCultivationYear(2)));
             },
         .Step = [] { return Refusal(ChangeCultivationYear(5)); },
         .Then = [] { return Holds(Simulation.CultivationYear == 5, "the year"); }},
    });
}

// Takes the calendar out of use when the user starts typing a day, before there is a new day to
// place the crop on. Having no calendar has to leave the state untouched.
TEST_F(ClimateSide, DropCalendarForTypedStart) {
    std::optional<SharedStateSnapshot> before;
    RunTable({
        {.Name = "a fixed onset dropped, the crop's year its own",
         .Arrange = [] { ChooseCalendar("December.CAL"); },
         .Step = DropCalendarForTypedStart,
         .Then =
             [] {
                 // The onset year has to agree with the crop's own first day once no calendar
                 // supplies it.
                 return Holds(!FileInUse(CalendarFile) &&
                                  Simulation.OnsetYear == YearOfDayNumber(Crop.FirstCropDay),
                              CalendarFile);
             }},
        {.Name = "none in use: nothing done",
         .Arrange = [&before] { before.emplace(); },
         .Step = DropCalendarForTypedStart,
         .Then = [&before] { return test::StatesEqual(*before, SharedStateSnapshot()); }},
    });
}

// FitGrowingPeriod from the reference day set, which a fit taken sets back, as the fits that run it do
// (refused, the state is the one before, the reference day with it).
EnvironmentResult FitFromReference() {
    // FitGrowingPeriod takes no argument: the reference day reaches it through the shared
    // Simulation.CropDay1Selected, which the row sets beforehand.
    const EnvironmentResult refused = Refusal(FitGrowingPeriod());
    if (!refused) Simulation.CropDay1Selected = 0;
    return refused;
}

TEST_F(ClimateSide, FitGrowingPeriod) {
    // The calendar taken by its file's step alone: the crop still on its own day.
    const auto calendarOnly = [](const char* name) {
        return [name] {
            // Puts the calendar in use without fitting the crop to it. Choosing it with the fit
            // would already have moved the crop and left the step nothing to do.
            TakeCalendarFile(name, DataPath + name);
            // The reference is the day the crop is on while the row is arranged, so a row that
            // needs another year moves the crop first.
            Simulation.CropDay1Selected = Crop.FirstCropDay;
        };
    };
    RunTable({
        {.Name = "a fixed onset",
         .Arrange = calendarOnly("December.CAL"),
         .Step = FitFromReference,
         .Then = [] { return Holds(OnFirstOfDecember(Crop.FirstCropDay), "the onset"); }},
        {.Name = "an annual crop without a calendar keeps its days", .Step = FitFromReference},
        {.Name = "a fixed onset whose crop matures past the data",
         .Arrange =
             [calendarOnly] {
                 // The move goes first because the reference day is copied from the crop: from 1
                 // April 1999 the onset becomes 1 December 1999, and the crop would mature after
                 // the data end.
                 StartOn(test::Day(1, 4, 1999));
                 calendarOnly("December.CAL")();
             },
         .Step = FitFromReference,
         .Refuses = "Wageningen.CLI"},
        {.Name = "a calendar gone from the disk",
         .Arrange =
             [this, calendarOnly] {
                 calendarOnly("December.CAL")();
                 // The file was there when the calendar was taken and is gone when the fit needs
                 // it, so the refusal comes from the fit and names the calendar.
                 folder.Remove("DATA/December.CAL");
             },
         .Step = FitFromReference,
         .Refuses = "December.CAL"},
    });
}

// Here the reference day is an argument and no shared field has to be set first. The fit also
// deals with a calendar just removed, and with one that a perennial crop's season cannot accept,
// which it drops while telling of the conflict.
TEST_F(ClimateSide, FitGrowingPeriodToCalendar) {
    const auto calendarOnly = [](const char* name) {
        return [name] { TakeCalendarFile(name, DataPath + name); };
    };
    RunTable({
        {.Name = "a fixed onset",
         .Arrange = calendarOnly("December.CAL"),
         .Step = [] { return Refusal(FitGrowingPeriodToCalendar(Crop.FirstCropDay)); },
         .Then = [] { return Holds(OnFirstOfDecember(Crop.FirstCropDay), "the onset"); }},
        {.Name = "an onset after rain",
         .Arrange = calendarOnly("Rains.CAL"),
         .Step = [] { return Refusal(FitGrowingPeriodToCalendar(Crop.FirstCropDay)); }},
        {.Name = "the calendar removed: the crop's year its own",
         .Arrange =
             [] {
                 ChooseCalendar("December.CAL");
                 // Removes the calendar by its own step alone, so the onset year is still to be
                 // settled by the fit.
                 SetCalendarToNone();
             },
         .Step = [] { return Refusal(FitGrowingPeriodToCalendar(Crop.FirstCropDay)); },
         .Then =
             [] { return Holds(Simulation.OnsetYear == YearOfDayNumber(Crop.FirstCropDay), "the year"); }},
        {.Name = "a meadow's calendar after its end dropped",
         .Arrange =
             [calendarOnly] {
                 ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO"));
                 // The onset of 1 December falls after 31 October, where the meadow's season ends,
                 // so the two cannot stand together.
                 calendarOnly("December.CAL")();
             },
         .Step =
             [] {
                 const GrowingPeriodFit fit = FitGrowingPeriodToCalendar(Crop.FirstCropDay);
                 // Dropping the calendar is not a refusal, so an untold conflict would pass
                 // unnoticed. It is turned into a refusal here, and the row, which expects none,
                 // fails with that text.
                 if (fit.Conflicts.empty())
                     return EnvironmentResult(EnvironmentRefusal{"", 0, "no conflict told"});
                 return Refusal(fit);
             },
         .Then = [] { return Holds(!FileInUse(CalendarFile), CalendarFile); }},
        {.Name = "a fixed onset whose crop matures past the data",
         .Arrange =
             [calendarOnly] {
                 StartOn(test::Day(1, 4, 1999));
                 calendarOnly("December.CAL")();
             },
         .Step = [] { return Refusal(FitGrowingPeriodToCalendar(Crop.FirstCropDay)); },
         .Refuses = "Wageningen.CLI"},
        {.Name = "a calendar its reader refuses",
         .Arrange =
             [this, calendarOnly] {
                 calendarOnly("December.CAL")();
                 ChangedByHand("DATA/December.CAL", "       335    : onset day", "       abc    : onset day");
             },
         .Step = [] { return Refusal(FitGrowingPeriodToCalendar(Crop.FirstCropDay)); },
         .Refuses = "December.CAL",
         .Line = 6},
    });
}

// Choosing a climate with ChooseFile does not by itself put the crop on the calendar's onset; this
// fit does so afterwards, from the calendar file as it is on disk.
TEST_F(ClimateSide, FitGrowingPeriodToClimate) {
    RunTable({
        {.Name = "a fixed onset placed in the climate's year",
         .Arrange =
             [] {
                 // Begins without climate data, so the calendar's onset first falls in a year of
                 // no date and has to be moved once a climate is there.
                 LoadInitialSettings();
                 ChooseCalendar("December.CAL");
                 ASSERT_FALSE(ChooseFile("CLI", "Wageningen.CLI"));
             },
         .Step = [] { return Refusal(FitGrowingPeriodToClimate()); },
         .Then =
             [] {
                 // The climate's data begin in 1992, so an onset left in the year of no date,
                 // 1901, fails the second condition.
                 return Holds(OnFirstOfDecember(Crop.FirstCropDay) &&
                                  YearOfDayNumber(Crop.FirstCropDay) >= 1992,
                              "the onset");
             }},
        {.Name = "a calendar gone from the disk",
         .Arrange =
             [this] {
                 ChooseCalendar("December.CAL");
                 folder.Remove("DATA/December.CAL");
             },
         .Step = [] { return Refusal(FitGrowingPeriodToClimate()); },
         .Refuses = "December.CAL"},
    });
}

// The step of a road that changed the climate itself: the fit of FitGrowingPeriodToClimate, nothing when
// the climate is the one it is measured from, and refused whole.
TEST_F(ClimateSide, FitGrowingPeriodToChangedClimate) {
    // The climate as it was before the change, measured while the row is arranged and read in the
    // step.
    std::optional<ClimateInForce> before;
    const auto fit = [&before] {
        return EnvironmentResult(RefusalOfFit(FitGrowingPeriodToChangedClimate(*before)));
    };
    RunTable({
        {.Name = "a climate chosen after the calendar: the onset placed in its year",
         .Arrange =
             [&before] {
                 LoadInitialSettings();
                 ChooseCalendar("December.CAL");
                 // Measured just before the climate is chosen, so that the step sees a difference.
                 // Measured afterwards, it would equal the climate in force and nothing would be
                 // fitted.
                 before = ClimateInForce::Now();
                 ASSERT_FALSE(ChooseFile("CLI", "Wageningen.CLI"));
             },
         .Step = fit,
         .Then =
             [] {
                 return Holds(OnFirstOfDecember(Crop.FirstCropDay) &&
                                  YearOfDayNumber(Crop.FirstCropDay) >= 1992,
                              "the onset");
             }},
        {.Name = "the climate it is measured from: nothing fitted",
         .Arrange =
             [&before] {
                 // Takes the calendar without its fit, so the crop is still on its own day. If the
                 // step did fit, the crop would move to 1 December and the check would show it.
                 TakeCalendarFile("December.CAL", DataPath + "December.CAL");
                 before = ClimateInForce::Now();
             },
         .Step = fit,
         .Then = [] { return Holds(!OnFirstOfDecember(Crop.FirstCropDay), "the crop's own day"); },
         .AsTheLoader = false},
        {.Name = "a climate whose data end before the crop started on the onset matures",
         .Arrange =
             [&before] {
                 LoadInitialSettings();
                 // Measured before the climate is chosen, so the climate counts as changed
                 // although the crop and the calendar are set up after it.
                 before = ClimateInForce::Now();
                 ASSERT_FALSE(ChooseFile("CLI", "Wageningen.CLI"));
                 // With the crop in 1999, the onset of the calendar taken next lies in December of
                 // that year, and the cycle would run into 2000.
                 StartOn(test::Day(1, 4, 1999));
                 TakeCalendarFile("December.CAL", DataPath + "December.CAL");
             },
         .Step = fit,
         .Refuses = "Wageningen.CLI"},
    });
}

// ChooseFile puts a crop in use without fitting its period; this fit completes the choice. Under a
// calendar the crop goes to the onset, and a perennial crop takes its season.
TEST_F(ClimateSide, FitGrowingPeriodToChosenCrop) {
    RunTable({
        {.Name = "a crop chosen under a fixed onset starts on it",
         .Arrange =
             [] {
                 ChooseCalendar("December.CAL");
                 ASSERT_FALSE(ChooseFile("CRO", "Roots40.CRO"));
             },
         .Step = [] { return Refusal(FitGrowingPeriodToChosenCrop()); },
         .Then = [] { return Holds(OnFirstOfDecember(Crop.FirstCropDay), "the onset"); }},
        {.Name = "a meadow: its season",
         .Arrange = [] { ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO")); },
         .Step = [] { return Refusal(FitGrowingPeriodToChosenCrop()); },
         .Then =
             [] {
                 // The meadow's season ends on 31 October in whatever year it is placed, so the
                 // year is not compared.
                 return Holds(DayOf(Crop.LastCropDay,
                                    [](int d, int m, int) { return d == 31 && m == 10 ? 1 : 0; }) == 1,
                              "the end of its season");
             }},
        {.Name = "a meadow after a first day past the end of its season in a year of no date: its restart",
         .Arrange =
             [] {
                 ASSERT_FALSE(ChooseFile("CLI", "(None)"));
                 // 6 November lies after the end of the season on 31 October. No earlier day is at
                 // hand to return to, so the season is expected from the restart on 1 March.
                 StartOn(test::Day(6, 11, 1901));
                 ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO"));
             },
         .Step = [] { return Refusal(FitGrowingPeriodToChosenCrop()); },
         .Then = [] { return MeadowSeasonOfNoDateFrom(test::Day(1, 3, 1901)); }},
        {.Name = "a crop chosen under a fixed onset whose crop matures past the data",
         .Arrange =
             [] {
                 StartOn(test::Day(1, 4, 1999));
                 // The calendar is taken without its fit and the crop is changed after it, which
                 // leaves the refusal past the data to the step.
                 TakeCalendarFile("December.CAL", DataPath + "December.CAL");
                 ASSERT_FALSE(ChooseFile("CRO", "Roots40.CRO"));
             },
         .Step = [] { return Refusal(FitGrowingPeriodToChosenCrop()); },
         .Refuses = "Wageningen.CLI"},
    });
}

// The steps that raise what refuses them, run all or nothing as the transitions run them.
TEST_F(ClimateSide, StepsThatRaise) {
    // Filled by one row while it is arranged and read by that row's step, so it is declared
    // outside the table.
    DaysSet held;
    RunTable({
        {.Name = "SettleYearOfSimulation: the year of the crop's day",
         .Arrange =
             [] {
                 StartOn(test::Day(1, 4, 1995));
                 // Written by hand to disagree with the crop, which is in 1995, so that the step
                 // has something to settle.
                 Simulation.OnsetYear = 1992;
             },
         .Step = [] { return Transition("", SettleYearOfSimulation, TransitionEnd::WithTheWhole); },
         .Then = [] { return Holds(Simulation.OnsetYear == 1995, "the year"); }},
        {.Name = "SettleYearOfSimulation: a calendar gone from the disk",
         .Arrange =
             [this] {
                 ChooseCalendar("Rains.CAL");
                 // The onset year under a calendar is settled from its file, so a missing file has
                 // to refuse the step.
                 folder.Remove("DATA/Rains.CAL");
             },
         .Step = [] { return Transition("", SettleYearOfSimulation, TransitionEnd::WithTheWhole); },
         .Refuses = "Rains.CAL"},
        {.Name = "KeepDaysOverFileReadAgain: the crop read again back on the user's days",
         .Arrange =
             [&held] {
                 StartOn(test::Day(1, 4, 1995));
                 YearPeriod(1995);
                 // The days are held before the crop is read again, since they are what the step
                 // has to bring back.
                 held = DaysInUse();
                 // Takes the crop file that is in use, by its own step alone, so that putting the
                 // crop back on the user's days is left to the step.
                 TakeCropFile(CropFile, CropFileFull);
             },
         .Step =
             [&held] {
                 return Transition(
                     "", [&held] { KeepDaysOverFileReadAgain(held); }, TransitionEnd::WithTheWhole);
             },
         .Then =
             [] {
                 return Crop.FirstCropDay == test::Day(1, 4, 1995)
                            ? PeriodIs(test::Day(1, 1, 1995), test::Day(31, 12, 1995), false)
                            : Holds(false, "the crop's day");
             }},
        {.Name = "CheckDaysAsTheLoader: a crop past the data",
         .Arrange =
             [] {
                 // Written straight into the crop, because StartCropOn would refuse such a day and
                 // the check would not have these days to judge.
                 Crop.FirstCropDay = test::Day(1, 12, 1999);
                 Crop.LastCropDay = test::Day(1, 5, 2000);
             },
         .Step = [] { return Transition("", CheckDaysAsTheLoader, TransitionEnd::WithTheWhole); },
         .Refuses = "Wageningen.CLI"},
        {.Name = "CheckDaysAsTheLoader: a crop without climate data that ends before it starts",
         .Arrange =
             [] {
                 LoadInitialSettings();
                 // A last day one before the first is wrong whatever the climate. No climate file
                 // is in use, so the refusal names the crop's file.
                 Crop.LastCropDay = Crop.FirstCropDay - 1;
             },
         .Step = [] { return Transition("", CheckDaysAsTheLoader, TransitionEnd::WithTheWhole); },
         .Refuses = "DEFAULT.CRO"},
    });
}

// The day to be tried is put into the crop beforehand, and the function is given the reference to
// return to. A refusal leaves the crop on the reference and not on the day tried.
TEST_F(ClimateSide, StartCropOrKeepReference) {
    using Answer = std::pair<bool, int>; // refused, and the crop's first day
    const int reference = test::Day(1, 4, 1995);
    const auto ask = [reference]() -> Answer {
        // A braced list is evaluated from left to right, so the crop's day is read after the call
        // has kept or replaced it.
        return {StartCropOrKeepReference(reference, Crop.LastCropDay).has_value(), Crop.FirstCropDay};
    };
    RunQueries<Answer>(ask, {
                                {"a day of the data",
                                 [reference] {
                                     StartOn(reference);
                                     // Set to a day other than the reference, so the answer shows
                                     // which was kept: 1 May stands, where falling back would give
                                     // 1 April.
                                     Crop.FirstCropDay = test::Day(1, 5, 1995);
                                 },
                                 {false, test::Day(1, 5, 1995)}},
                                {"a day before the data: back on the reference",
                                 [reference] {
                                     StartOn(reference);
                                     // 1990 lies before the data, so the start is refused and the
                                     // answer has to give 1 April 1995 again.
                                     Crop.FirstCropDay = test::Day(1, 4, 1990);
                                 },
                                 {true, reference}},
                            });
}

// Answers yes or no where CheckDaysAsTheLoader refuses. The rows write days into the shared state
// that the ordinary steps would not accept; having no climate data is no ground for a no.
TEST_F(ClimateSide, DaysAsTheLoaderHolds) {
    RunQueries<bool>(DaysAsTheLoaderHolds, {
                                               {"the crop placed by the climate", [] {}, true},
                                               {"no climate data", [] { LoadInitialSettings(); }, true},
                                               {"a crop past the data",
                                                [] {
                                                    // The cycle starts within the data and ends in May
                                                    // 2000, after them, so its end alone has to bring
                                                    // the no.
                                                    Crop.FirstCropDay = test::Day(1, 12, 1999);
                                                    Crop.LastCropDay = test::Day(1, 5, 2000);
                                                },
                                                false},
                                               {"a period before the data",
                                                [] {
                                                    Simulation.FirstSimDay = test::Day(1, 12, 1991);
                                                    // Cleared because a period starting on 1 December
                                                    // 1991 is no longer the crop's own.
                                                    Simulation.PeriodFollowsCrop = false;
                                                },
                                                false},
                                               {"a crop that ends before it starts",
                                                [] { Crop.LastCropDay = Crop.FirstCropDay - 1; }, false},
                                           });
}

TEST_F(ClimateSide, ClimateSeriesKindOf) {
    using Kind = std::optional<ClimateSeriesKind>;
    // Temperature is reached from two extensions, TMP and Tnx. An extension that belongs to no
    // series, such as CRO, gives an empty answer and not a default kind.
    const std::pair<const char*, Kind> cases[] = {
        {"PLU", ClimateSeriesKind::Rain},        {"ETo", ClimateSeriesKind::ETo},
        {"TMP", ClimateSeriesKind::Temperature}, {"Tnx", ClimateSeriesKind::Temperature},
        {"CO2", ClimateSeriesKind::CO2},         {"CRO", std::nullopt},
    };
    for (const auto& [extension, kind] : cases)
        EXPECT_EQ(ClimateSeriesKindOf(extension), kind) << extension;
}

// The cases share one season, 1 March to 31 October, and each changes at most one side of it, so a
// wrong day points to the side concerned.
TEST_F(ClimateSide, GetPerennialPeriodDays) {
    struct Case {
        const char* Name;
        // Changes the common season for one case. It is a plain function pointer, so the lambdas
        // in the table cannot capture anything.
        void (*Set)(rep_PerennialPeriod&);
        int First, Last;
    };
    // The windows count their own first and last day. A restart window of 30 days from 1 March
    // ends on 30 March, and an end window of 31 days that closes on 31 October opens on 1 October.
    const Case cases[] = {
        {"restart 1 March, end 31 October", [](rep_PerennialPeriod&) {}, test::Day(1, 3, 1995),
         test::Day(31, 10, 1995)},
        {"the end a year later", [](rep_PerennialPeriod& p) { p.EndYearsToAdd = 1; }, test::Day(1, 3, 1995),
         test::Day(31, 10, 1996)},
        {"a generated restart: the window's last day",
         [](rep_PerennialPeriod& p) {
             p.GenerateRestart = true;
             p.RestartWindow = 30;
         },
         test::Day(30, 3, 1995), test::Day(31, 10, 1995)},
        {"a generated end: the window's first day",
         [](rep_PerennialPeriod& p) {
             p.GenerateEnd = true;
             p.EndWindow = 31;
         },
         test::Day(1, 3, 1995), test::Day(1, 10, 1995)},
    };
    for (const Case& c : cases) {
        // Made anew in every round, so the changes of one case do not reach the next.
        rep_PerennialPeriod period;
        period.RestartDay = 1;
        period.RestartMonth = 3;
        period.EndDay = 31;
        period.EndMonth = 10;
        // Comes after the common days are filled in, because it changes what they say.
        c.Set(period);
        int first = 0, last = 0;
        // 1995 is the year of the restart. The end is counted from it, so one year to add puts the
        // end in 1996.
        GetPerennialPeriodDays(1995, period, first, last);
        EXPECT_EQ(first, c.First) << c.Name;
        EXPECT_EQ(last, c.Last) << c.Name;
    }
}

TEST_F(ClimateSide, CheckPerennialOnsetAgainstEnd) {
    using Answer = std::pair<bool, int>; // told, and the crop's first day
    const int fallback = test::Day(1, 3, 1995);
    const auto ask = [fallback]() -> Answer {
        // The text and the crop's day belong together: a text means that the first day was
        // replaced by the fallback, and an empty text that the day stands.
        const std::string text = CheckPerennialOnsetAgainstEnd(fallback);
        return {!text.empty(), Crop.FirstCropDay};
    };
    // Puts the meadow in use and writes its first day directly, without a fit that could move it.
    // The onset year is set to match, so that the season is taken in the year of that day.
    const auto meadowOn = [](int day) {
        return [day] {
            ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO"));
            Crop.FirstCropDay = day;
            Simulation.OnsetYear = YearOfDayNumber(day);
        };
    };
    // The season ends on 31 October. From 20 October that is 11 days away, too close, and the crop
    // goes back to 1 March; from 15 April it is 199 days away and the day stands.
    RunQueries<Answer>(
        ask,
        {
            {"a first day well before the end",
             meadowOn(test::Day(15, 4, 1995)),
             {false, test::Day(15, 4, 1995)}},
            {"a first day within 20 days of the end", meadowOn(test::Day(20, 10, 1995)), {true, fallback}},
        });
}

// A calendar changed on disk whose onset now falls after the end of a meadow's season: a choice of it is
// told and drops it; read again on the way to a run it is refused, the calendar and the state as they were.
TEST_F(ClimateSide, ACalendarReadAgainThatNoLongerFitsTheMeadowsSeasonIsRefusedNotDropped) {
    ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO"));
    // Taken without a fit, so the calendar is in use as read, and the change on disk comes after
    // that reading.
    TakeCalendarFile("Rains.CAL", DataPath + "Rains.CAL");
    ASSERT_EQ(CalendarFile, "Rains.CAL");
    // Rains.CAL keeps its name and gets the content of December.CAL, so the onset moves from after
    // the rains to 1 December, past the meadow's end on 31 October.
    folder.Write("DATA/Rains.CAL", folder.Read("DATA/December.CAL"));
    // Taken with the old calendar still in use, as the state that the refusal has to leave behind.
    const SharedStateSnapshot before;
    const EnvironmentResult refused = ReadAgainWhatChanged();
    // Stops the test here if nothing was refused, because the lines below read the text of the
    // refusal.
    ASSERT_TRUE(refused) << "the calendar was dropped without a word";
    EXPECT_THAT(refused->Text, testing::HasSubstr("Calendar file NOT loaded"));
    // The user has to be told how to go on, since the calendar stays in use and its file no longer
    // fits.
    EXPECT_THAT(refused->Text, testing::HasSubstr("choose the file again"));
    EXPECT_EQ(CalendarFile, "Rains.CAL");
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
}

TEST_F(ClimateSide, CheckPerennialCalendarAgainstEnd) {
    using Answer = std::pair<bool, std::string>; // told, and the calendar in use
    const auto ask = []() -> Answer {
        // Passes the onset year in force, the year in which the calendar's onset is set against
        // the end of the season.
        const std::string text = CheckPerennialCalendarAgainstEnd(Simulation.OnsetYear);
        return {!text.empty(), CalendarFile};
    };
    // The meadow is in use before the calendar is taken, and no fit is run between them, so the
    // conflict is still there for the query to find.
    const auto meadowUnder = [](const char* name) {
        return [name] {
            ASSERT_FALSE(ChooseFile("CRO", "Meadow.CRO"));
            TakeCalendarFile(name, DataPath + name);
        };
    };
    RunQueries<Answer>(
        ask,
        {
            {"an onset after rain in March stands", meadowUnder("Rains.CAL"), {false, "Rains.CAL"}},
            {"an onset on 1 December, after the end, dropped", meadowUnder("December.CAL"), {true, "(None)"}},
        });
}

} // namespace
