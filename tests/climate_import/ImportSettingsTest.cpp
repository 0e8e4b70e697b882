/*
 * Checks how the settings of a climate import are reset, dated, read from typed text and described
 * to the user. Tests share one pattern: a settings record starts at its defaults, the setters
 * change it, and the fields that depend on the change are compared with worked values. Dates are
 * the most connected part, as the record kind, the two end dates, their day numbers and the record
 * count must agree after every setter. The order of the setter calls therefore matters, because a
 * date chosen past the other end is pulled back to it.
 */
#include "climate_import/ImportSettings.h"

#include "core/DayNumbers.h"
#include "core/Global.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class ImportSettingsTest : public testing::Test {
protected:
    // A reset leaves the station name alone, so the record is first replaced by an empty one; the
    // other starting values come from the reset.
    void SetUp() override {
        s = RepClimateFile();
        ResetImportSettings(s);
    }
    RepClimateFile s;
};

// Several fields are moved off their defaults first, so a reset that skipped one of them would
// fail here. The default range is the whole of 2005, which is no leap year, hence 365 daily
// records.
TEST_F(ImportSettingsTest, ResetGivesTheDefaultsAndKeepsTheStation) {
    s.Station = "Kariba";
    s.Latitude = -16.5;
    s.RecordKind = ImportMonthly;
    s.ColumnCodes[3] = 601;
    s.NrColumns = 4;
    s.Limits.RainMaxDay = 20;
    s.ClearSkyFromAltitude = false;
    ResetImportSettings(s);
    EXPECT_EQ(s.Station, "Kariba");
    EXPECT_DOUBLE_EQ(s.Latitude, 22.37);
    EXPECT_EQ(s.Altitude, 222);
    EXPECT_FALSE(s.CoordinatesConfirmed);
    EXPECT_EQ(s.RecordKind, ImportDaily);
    EXPECT_EQ(s.FirstDayNr, DateToDayNumber(1, 1, 2005));
    EXPECT_EQ(s.LastDayNr, DateToDayNumber(31, 12, 2005));
    EXPECT_EQ(s.NrRecords, 365);
    EXPECT_EQ(s.NrColumns, -9);
    EXPECT_EQ(s.ColumnCodes[3], -9);
    EXPECT_EQ(s.Limits.RainMaxDay, 300);
    EXPECT_TRUE(s.ClearSkyFromAltitude);
    EXPECT_DOUBLE_EQ(s.kRs, 0.16);
    EXPECT_DOUBLE_EQ(s.apsy, 0.000662);
}

// A record period that is only partly covered still counts as one: 21 to 25 May is one 10-daily
// record. From 11 March 2005 to 10 February 2006, 7 of the 36 periods of 2005 lie before the
// start, which leaves 29, and 4 periods of 2006 are reached, which gives 33.
TEST_F(ImportSettingsTest, RecordCountsOfEveryKind) {
    struct Case {
        int kind;
        int d1, m1, y1, d2, m2, y2;
        int count;
    } cases[] = {
        {ImportDaily, 1, 1, 2004, 31, 12, 2004, 366},   {ImportDaily, 15, 4, 2005, 15, 4, 2005, 1},
        {ImportTenDaily, 11, 3, 2005, 10, 2, 2006, 33}, // 36 - 7 + 36 - 32
        {ImportTenDaily, 1, 1, 2005, 31, 12, 2005, 36}, {ImportTenDaily, 21, 5, 2005, 25, 5, 2005, 1},
        {ImportMonthly, 1, 3, 2005, 28, 2, 2006, 12},   {ImportMonthly, 1, 1, 1901, 31, 12, 1901, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        SetRecordKind(s, c.kind);
        // The settings carry over from case to case, so the last date is first moved far ahead.
        // Without this, 15 April 2005 would lie past the 31 December 2004 left by the first case
        // and be pulled back to it, and the second case would count 106 days instead of 1.
        SetLastDate(s, 31, 12, 2099);
        SetFirstDate(s, c.d1, c.m1, c.y1);
        SetLastDate(s, c.d2, c.m2, c.y2);
        EXPECT_EQ(s.NrRecords, c.count);
    }
}

// For 10-daily series, a first date of 15 October with the range ending on 30 September goes back
// to 30 September and then to the start of that period, 21 September. A last date is not moved to
// a period boundary: 25 January becomes 1 March, the first date itself.
TEST_F(ImportSettingsTest, ADateChosenPastTheOtherEndGoesBackToThatEnd) {
    // One end of a range is chosen: past the other end it is put back on that end (the first date at the
    // start of its record period), a range of one record; within the range it stands and the other end
    // stays where it was.
    struct Case {
        int kind;
        std::array<int, 6> range; // d1, m1, y1, d2, m2, y2 before the choice
        bool first;               // the first date is chosen, else the last
        std::array<int, 3> chosen;
        std::array<int, 6> after;
        int count;
    } cases[] = {
        {ImportDaily, {15, 8, 1965, 27, 11, 1967}, true, {6, 7, 1994}, {27, 11, 1967, 27, 11, 1967}, 1},
        {ImportDaily, {15, 8, 1965, 27, 11, 1967}, false, {3, 2, 1960}, {15, 8, 1965, 15, 8, 1965}, 1},
        {ImportDaily, {1, 3, 2005, 30, 9, 2005}, true, {1, 10, 2005}, {30, 9, 2005, 30, 9, 2005}, 1},
        {ImportDaily, {1, 3, 2005, 30, 9, 2005}, false, {28, 2, 2005}, {1, 3, 2005, 1, 3, 2005}, 1},
        {ImportDaily, {1, 3, 2005, 30, 9, 2005}, true, {30, 9, 2005}, {30, 9, 2005, 30, 9, 2005}, 1},
        {ImportDaily, {1, 3, 2005, 30, 9, 2005}, true, {1, 5, 2005}, {1, 5, 2005, 30, 9, 2005}, 153},
        {ImportDaily, {1, 3, 2005, 30, 9, 2005}, false, {31, 12, 2005}, {1, 3, 2005, 31, 12, 2005}, 306},
        {ImportDaily, {1, 3, 2005, 30, 9, 2005}, false, {1, 3, 2005}, {1, 3, 2005, 1, 3, 2005}, 1},
        {ImportTenDaily, {1, 3, 2005, 30, 9, 2005}, true, {15, 10, 2005}, {21, 9, 2005, 30, 9, 2005}, 1},
        {ImportTenDaily, {1, 3, 2005, 30, 9, 2005}, false, {25, 1, 2005}, {1, 3, 2005, 1, 3, 2005}, 1},
        {ImportTenDaily, {1, 3, 2005, 30, 9, 2005}, true, {15, 4, 2005}, {11, 4, 2005, 30, 9, 2005}, 17},
        {ImportMonthly, {1, 3, 2005, 30, 9, 2005}, true, {1, 12, 2005}, {1, 9, 2005, 30, 9, 2005}, 1},
        {ImportMonthly, {1, 3, 2005, 30, 9, 2005}, false, {28, 2, 2005}, {1, 3, 2005, 1, 3, 2005}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.first ? " first " : " last ") + std::to_string(c.chosen[0]) +
                     "/" + std::to_string(c.chosen[1]) + "/" + std::to_string(c.chosen[2]));
        ResetImportSettings(s);
        SetRecordKind(s, c.kind);
        // Leaves room for the first date of the range, so that the starting range is set up
        // without either end being pulled back.
        SetLastDate(s, 31, 12, 2099);
        SetFirstDate(s, c.range[0], c.range[1], c.range[2]);
        SetLastDate(s, c.range[3], c.range[4], c.range[5]);
        if (c.first)
            SetFirstDate(s, c.chosen[0], c.chosen[1], c.chosen[2]);
        else
            SetLastDate(s, c.chosen[0], c.chosen[1], c.chosen[2]);
        EXPECT_EQ((std::array{s.FirstDay, s.FirstMonth, s.FirstYear, s.LastDay, s.LastMonth, s.LastYear}),
                  c.after);
        // The day numbers are stored beside the day, month and year, so a correction of the date
        // has to reach both forms.
        EXPECT_EQ(s.FirstDayNr, DateToDayNumber(c.after[0], c.after[1], c.after[2]));
        EXPECT_EQ(s.LastDayNr, DateToDayNumber(c.after[3], c.after[4], c.after[5]));
        EXPECT_EQ(s.NrRecords, c.count);
    }
}

TEST_F(ImportSettingsTest, DatesRunOnAndSeriesStartAtTheirPeriodStarts) {
    SetFirstDate(s, 1, 1, 2005);
    SetLastDate(s, 1, 1, 2005);

    // The range is a single day at this point, so the later date is accepted and only the overflow
    // of the month is at work.
    SetLastDate(s, 31, 4, 2005); // 31 April runs on into May
    EXPECT_EQ(s.LastDay, 1);
    EXPECT_EQ(s.LastMonth, 5);

    // 10-daily and monthly series start at the start of their period.
    SetFirstDate(s, 15, 3, 2005);
    // A change of kind also moves a first date that was already set: 15 March goes back to 11
    // March.
    SetRecordKind(s, ImportTenDaily);
    EXPECT_EQ(s.FirstDay, 11);
    // The third period of a month starts on the 21st and runs to the month's end, so the 28th
    // belongs to it.
    SetFirstDate(s, 28, 3, 2005);
    EXPECT_EQ(s.FirstDay, 21);
    SetRecordKind(s, ImportMonthly);
    EXPECT_EQ(s.FirstDay, 1);
    EXPECT_EQ(s.FirstMonth, 3);
    // March, April and May: the last date, 1 May, is enough to count May as a record.
    EXPECT_EQ(s.NrRecords, 3);
}

// Only the year is replaced; day and month stay. 1 March to 30 September holds 214 days in 1901 as
// in 2005, so the count does not change either way.
TEST_F(ImportSettingsTest, NotLinkedToAYearUses1901) {
    SetFirstDate(s, 1, 3, 2005);
    SetLastDate(s, 30, 9, 2005);
    SetNotLinkedToYear(s, true);
    EXPECT_TRUE(IsNotLinkedToYear(s));
    EXPECT_EQ(s.FirstYear, 1901);
    EXPECT_EQ(s.LastYear, 1901);
    EXPECT_EQ(s.FirstDay, 1);
    EXPECT_EQ(s.LastMonth, 9);
    EXPECT_EQ(s.NrRecords, 214);
    SetNotLinkedToYear(s, false);
    EXPECT_EQ(s.FirstYear, 2005);
    EXPECT_EQ(s.NrRecords, 214);
}

TEST_F(ImportSettingsTest, RecordCountTextsAndCheck) {
    EXPECT_EQ(RecordCountText(s, true), "number of daily records = 365");
    EXPECT_EQ(RecordCountText(s, false), "number of daily records (=365) in specified time range");

    // A first argument of 1 or 2 is answered with its own message before any counts are compared.
    // With 0 the line count is compared with the record count, unless the last argument is false,
    // which asks for a file as well.
    EXPECT_EQ(CheckRecordCount(1, s, 0, false).Message, "Select file with climatic data");
    EXPECT_EQ(CheckRecordCount(2, s, 10, true).Message, "Check climatic file");
    RecordCountCheck c = CheckRecordCount(0, s, 365, true);
    EXPECT_TRUE(c.Matches);
    EXPECT_TRUE(c.Message.empty());
    c = CheckRecordCount(0, s, 300, true);
    EXPECT_FALSE(c.Matches);
    EXPECT_TRUE(c.ShowLinesPanel);
    EXPECT_EQ(c.Message, "number of records DIFFERENT FROM lines in file");
    EXPECT_EQ(c.LinesInfo1, "number of days in specified time range (365)");
    EXPECT_EQ(c.LinesInfo, "does not correspond with number of lines (300) in file");
    EXPECT_EQ(CheckRecordCount(0, s, 0, false).Message, "Select file with climatic data");

    Language = 1;
    SetRecordKind(s, ImportMonthly);
    EXPECT_EQ(RecordCountText(s, false),
              "nombre de données mensuelles (=12) dans la gamme de temps spécifiée");
    c = CheckRecordCount(0, s, 11, true);
    EXPECT_EQ(c.LinesInfo1, "nombre de mois dans la gamme de temps spécifiée (12)");
    // The comparison is exact, so the two blanks before the bracket belong to the expected text.
    EXPECT_EQ(c.LinesInfo, "ne correspond pas au nombre de lignes  (11) dans le fichier");
}

// Text that is no number gives the field's default, while a number out of range gives the nearest
// bound: altitude "12,5" becomes 222, but "9000" becomes 5000. The year 1850 rises to 1902, just
// above the 1901 used for series not linked to a year. Whole-number fields round halves to even,
// so 2010.5 gives 2010.
TEST_F(ImportSettingsTest, FieldsFallBackOnTheirValueForTextAndStayInRange) {
    struct Case {
        ImportField field;
        const char* text;
        double value;
    } cases[] = {
        {ImportField::Year, "abc", 2000},
        {ImportField::Year, "1850", 1902},
        {ImportField::Year, "2010.5", 2010},
        {ImportField::LatitudeDegrees, "", 30},
        {ImportField::LatitudeDecimal, "x", 22.37},
        {ImportField::Altitude, "9000", 5000},
        {ImportField::Altitude, "12,5", 222},
        {ImportField::Altitude, "1208.5", 1208}, // rounded to whole metres, half to even
        {ImportField::Altitude, "1208.7", 1209},
        {ImportField::kRs, " 0.19 ", 0.19},
        {ImportField::TminCorrection, "?", 0.0},
        {ImportField::DefaultWindSpeed, "0", 0.1},
        {ImportField::WindHeight, "-", 2.0},
        {ImportField::As, "0.7", 0.6},
        {ImportField::Bs, "b", 0.5},
        {ImportField::UndefinedMarker, "none", -999.0},
        {ImportField::UndefinedMarker, "-99", -99.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadImportField(c.field, c.text), c.value);
    }
}

TEST_F(ImportSettingsTest, LatitudeFormsAndConfirmation) {
    EXPECT_DOUBLE_EQ(LatitudeFromDegMin(50, 48, false), 50.8);
    EXPECT_DOUBLE_EQ(LatitudeFromDegMin(15, 30, true), -15.5);
    int d = 0, m = 0;
    // The sign is dropped, so a caller has to take the hemisphere from the latitude itself.
    LatitudeToDegMin(-15.5, d, m);
    EXPECT_EQ(d, 15);
    EXPECT_EQ(m, 30);
    LatitudeToDegMin(22.999, d, m); // 59.94 minutes round to a whole degree
    EXPECT_EQ(d, 23);
    EXPECT_EQ(m, 0);

    EXPECT_FALSE(CheckStationCoordinates(s)); // a station truly at 22.37 / 222 m stays unconfirmed
    s.Altitude = 223;
    EXPECT_TRUE(CheckStationCoordinates(s));
    s.Altitude = 222;
    // A difference of 0.004 degrees still counts as the default latitude, whereas the same figure
    // south of the equator does not.
    s.Latitude = 22.374;
    EXPECT_FALSE(CheckStationCoordinates(s));
    s.Latitude = -22.37;
    EXPECT_TRUE(CheckStationCoordinates(s));
}

TEST_F(ImportSettingsTest, AngstromCoefficientsAndClearSky) {
    // With the default coefficients the factor follows the altitude: 0.75 + 0.00002 x 222 = 0.754.
    EXPECT_EQ(ClearSkyFactorText(s), "0.754 Ra");
    EXPECT_EQ(SetAngstromAs(s, 0.25), "");
    EXPECT_TRUE(s.ClearSkyFromAltitude);

    // as 0.7 is held at 0.6 by its field; the sum then exceeds 0.9 and as becomes 0.4.
    EXPECT_EQ(SetAngstromAs(s, ReadImportField(ImportField::As, "0.7")),
              "ERROR:\nSum of Coefficients > 0.90");
    // The coefficient being set is the one that gives way: 0.6 + 0.5 exceeds 0.9, so as becomes
    // 0.9 - 0.5. The factor then is the sum of both coefficients and no longer depends on the
    // altitude.
    EXPECT_NEAR(s.As, 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(s.Bs, 0.5);
    EXPECT_FALSE(s.ClearSkyFromAltitude);
    EXPECT_EQ(ClearSkyFactorText(s), "0.900 Ra");

    // Written directly, past the setter and its check of the sum, so that the next call has to
    // lower bs to 0.9 - 0.1 = 0.8.
    s.As = 0.1;
    Language = 1;
    EXPECT_EQ(SetAngstromBs(s, 0.9), "ERREUR:\nLa somme des coefficients > 0.90");
    EXPECT_NEAR(s.Bs, 0.8, 1e-12);
    // Here bs alone cannot settle the sum: 0.9 - 0.7 = 0.2 lies below its lowest value, so bs
    // stays at 0.25 and as drops to 0.9 - 0.25 = 0.65.
    s.As = 0.7; // as out of step with a bs at its lowest: bs 0.25 and as 0.65
    EXPECT_NE(SetAngstromBs(s, 0.25), "");
    EXPECT_DOUBLE_EQ(s.Bs, 0.25);
    EXPECT_DOUBLE_EQ(s.As, 0.65);

    SetDefaultAngstrom(s);
    EXPECT_TRUE(s.ClearSkyFromAltitude);
    // The factor is worked out when the text is asked for, so a new altitude shows at once: 0.75 +
    // 0.02 = 0.770.
    s.Altitude = 1000;
    EXPECT_EQ(ClearSkyFactorText(s), "0.770 Ra");
}

// The wind speeds stand close to where one preset gives way to the next, between 1.25 and 1.3 and
// between 2.9 and 3.0.
TEST_F(ImportSettingsTest, PresetsAndStationName) {
    EXPECT_EQ(WindPresetOf(0.5), 0);
    EXPECT_EQ(WindPresetOf(1.25), 0);
    EXPECT_EQ(WindPresetOf(1.3), 1);
    EXPECT_EQ(WindPresetOf(2.9), 1);
    EXPECT_EQ(WindPresetOf(3.0), 2);
    EXPECT_EQ(StationFromFileName("Kariba.TXT"), "Kariba");
    // Up to four characters are removed from the first dot on, not everything after it: ".A.T"
    // goes and "XT" remains. A shorter extension is removed whole, and a name without a dot is
    // kept.
    EXPECT_EQ(StationFromFileName("STATION.A.TXT"), "STATIONXT");
    EXPECT_EQ(StationFromFileName("Short.tx"), "Short");
    EXPECT_EQ(StationFromFileName("NoDot"), "NoDot");
}

} // namespace
