/*
 * Exercises the import that turns a scanned climate text file into rain, temperature and ETo
 * series files, reading the results back as raw text or through the program's own loaders. A test
 * puts an input file in place, scans it, gives each column a parameter code, sets the record
 * range, and only then builds the targets, because a target's description is composed from the
 * settings as they stand at that moment. The import then converts each value by its column's code
 * and writes the series whose targets are checked. Refused input surfaces as rt::InOutError, and
 * the tests hold that series files already on disk survive it unchanged. UndefinedValue, Language
 * and the scan state are shared outside the fixture, so tests have to put them back.
 */
#include "climate_import/windows/ImportExecution.h"

#include "climate/ClimateSeriesFiles.h"
#include "climate_import/ImportScan.h"
#include "core/ClimateFile.h"
#include "core/Global.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// GoogleTest builds a new fixture object for each test, so folder and settings start afresh every
// time. UndefinedValue and the scan state live outside the object, which is why SetUp resets them
// explicitly.
class ImportExecutionTest : public testing::Test {
protected:
    void SetUp() override {
        UndefinedValue = DefaultUndefinedValue;
        ResetImportScan();
        settings = RepClimateFile();
        // The station name survives ResetImportSettings: descriptions expected further down begin
        // with "Site :".
        settings.Station = "Site";
        ResetImportSettings(settings);
    }
    // UndefinedValue is a global, so a value changed by a test or by the code it runs would
    // otherwise reach the tests that follow.
    void TearDown() override { UndefinedValue = DefaultUndefinedValue; }

    // Writes and scans an input file, then assigns the codes to its columns.
    void Prepare(const std::string& text, std::vector<int> codes) {
        // Writing comes first because the scan reads the file from disk. A second Prepare in the
        // same test overwrites the input and scans it again, while the series files already in
        // DATA stay.
        folder.Write("IMPORT/Site.TXT", text);
        SelectImportFile("Site.TXT");
        // ASSERT_EQ returns from Prepare only, not from the calling test: after a failed scan the
        // test goes on with no codes assigned.
        ASSERT_EQ(ScanImportFile(settings).Status, ifsGood);
        // Columns are numbered from 1 in AssignParameterToColumn while codes is indexed from 0, so
        // codes[0] goes to column 1.
        for (size_t c = 0; c < codes.size(); ++c)
            AssignParameterToColumn(settings, static_cast<int>(c) + 1, codes[c]);
    }

    // Builds a checked target with the full path and the description text. Station, record kind
    // and dates must be set before the call: a later change of dates does not alter a target
    // already built.
    SeriesTarget Target(const std::string& name, int kind) {
        return {true, DataPath + name + SeriesExtension(kind), SeriesDescription(settings, kind)};
    }

    test::ProgramFolder folder;
    RepClimateFile settings;
};

// A value the series editors refuse, or a day whose minimum temperature lies above its maximum, is not
// written, to be refused by every reader after: the import stops naming the line of the imported file and
// the value, and writes nothing.
TEST_F(ImportExecutionTest, AValueTheSeriesEditorsRefuseStopsTheImport) {
    struct Case {
        const char* line2;
        const char* said;
    };
    const Case cases[] = {
        {"212.0 41.0 0.5", "the maximum temperature (°C) 100 lies outside -20..60, what the temperature "
                           "series holds.\nUncheck the temperature series to create the other series, or "
                           "correct the line of the file."},
        // The maximum and minimum columns assigned the other way round for a day: 5 and 10 degC.
        {"41.0 50.0 0.5", "the minimum temperature 10 lies above the maximum temperature 5.\nCheck that the "
                          "columns of the minimum and the maximum temperature are not swapped. Uncheck the "
                          "temperature series to create the other series, or correct the line of the file."},
    };
    for (const Case& c : cases) {
        // Called by hand to give each case fresh settings and scan state, since GoogleTest runs it
        // once per test. It does not renew folder, so the absence checks below cover both rounds.
        SetUp();
        Prepare(std::string("86.0 50.0 1.00\r\n") + c.line2 + "\r\n", {111, 113, 602});
        SetFirstDate(settings, 1, 3, 2005);
        SetLastDate(settings, 2, 3, 2005);
        ImportTargets targets;
        targets.Rain = Target("Site", ImportSeriesRain);
        targets.Temperature = Target("Site", ImportSeriesTemperature);
        try {
            ImportClimDataFiles(ImportFileFull, settings, targets, false);
            // ADD_FAILURE records the failure without leaving the test, so the remaining case
            // still runs.
            ADD_FAILURE() << "the import wrote " << c.line2;
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), 2);
            EXPECT_EQ(e.What(), c.said);
        }
        // The rain column is valid in both cases, yet no rain file may appear either: one refused
        // series holds back the others.
        EXPECT_FALSE(folder.Exists("DATA/Site.Tnx"));
        EXPECT_FALSE(folder.Exists("DATA/Site.PLU"));
    }
}

TEST_F(ImportExecutionTest, FahrenheitAndInchesBecomeCelsiusAndMillimetres) {
    // Codes 111 and 113 take the maximum and minimum temperature in degF, 602 takes rain in
    // inches. Row 2 gives (-4 - 32) * 5 / 9 = -20 degC, and row 3 gives 50 and 5 degC with 0.5 *
    // 25.4 = 12.7 mm.
    Prepare("86.0 50.0 1.00\r\n" // 30 and 10 degC, 25.4 mm
            "32.0 -4.0 0.0\r\n"
            "122.0 41.0 0.5\r\n",
            {111, 113, 602});
    SetFirstDate(settings, 1, 3, 2005);
    SetLastDate(settings, 3, 3, 2005);
    ImportTargets targets;
    targets.Rain = Target("Site", ImportSeriesRain);
    targets.Temperature = Target("Site", ImportSeriesTemperature);
    ImportClimDataFiles(ImportFileFull, settings, targets, false);

    // The whole file is compared, so header wording, column widths and CRLF line ends are all
    // fixed here. Each date is padded to 17 characters, which accounts for the spaces before the
    // dash and the closing bracket.
    EXPECT_EQ(folder.Read("DATA/Site.PLU"),
              "Site : daily rainfall data (1 March 2005      - 3 March 2005     )\r\n"
              "     1  : Daily records (1=daily, 2=10-daily and 3=monthly data)\r\n"
              "     1  : First day of record (1, 11 or 21 for 10-day or 1 for months)\r\n"
              "     3  : First month of record\r\n"
              "  2005  : First year of record (1901 if not linked to a specific year)\r\n"
              "\r\n"
              "  Total Rain (mm)\r\n"
              "=======================\r\n"
              "      25.4\r\n"
              "       0.0\r\n"
              "      12.7\r\n");
    // The input has the maximum first, but the series file has the minimum first. Reading by named
    // field shows that the two were not exchanged on the way.
    const std::vector<TemperatureRecordValues> t = LoadTemperatureSeriesValues(DataPath + "Site.Tnx");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(*t[0].Tmin, 10.0);
    EXPECT_DOUBLE_EQ(*t[0].Tmax, 30.0);
    EXPECT_DOUBLE_EQ(*t[1].Tmin, -20.0);
    EXPECT_DOUBLE_EQ(*t[1].Tmax, 0.0);
    EXPECT_DOUBLE_EQ(*t[2].Tmin, 5.0);
    EXPECT_DOUBLE_EQ(*t[2].Tmax, 50.0);
    // The climate files' own reader takes the header and counts the records.
    std::string description;
    rep_clim record;
    LoadClimateHeader(DataPath + "Site.Tnx", description, record);
    EXPECT_EQ(description, "Site : daily temperature data (1 March 2005      - 3 March 2005     )");
    EXPECT_EQ(record.SeriesKind, SeriesDaily);
    EXPECT_EQ(record.PeriodStartMonth, 3);
    EXPECT_EQ(record.PeriodStartYear, 2005);
    EXPECT_EQ(record.RecordCount, 3);
    EXPECT_NE(folder.Read("DATA/Site.Tnx").find("\r\n  Tmin (C)   TMax (C)\r\n=======================\r\n"),
              std::string::npos);
    // The ETo target was left at its default, which is unchecked, so no file is made for it.
    EXPECT_FALSE(folder.Exists("DATA/Site.ETo"));
}

TEST_F(ImportExecutionTest, EToTakenDirectlyRepeatsTheColumnWithOneDecimal) {
    // Column 2 holds rain, but no rain target is checked, so it yields no file. Code 999 stores
    // its column nowhere.
    Prepare("4.26 0.0 7\r\n5.04 12.5 8\r\n", {501, 601, 999});
    SetFirstDate(settings, 1, 1, 2005);
    SetLastDate(settings, 2, 1, 2005);
    ImportTargets targets;
    targets.ETo = Target("Site", ImportSeriesETo);
    // The last argument true takes ETo from the column with code 501 instead of computing it from
    // the other weather values.
    ImportClimDataFiles(ImportFileFull, settings, targets, true);
    const std::vector<std::optional<double>> eto =
        LoadClimSeriesValues(DataPath + "Site.ETo", ClimSeries::ETo);
    ASSERT_EQ(eto.size(), 2u);
    // One decimal is kept in the file: 4.26 is read back as 4.3 and 5.04 as 5.0.
    EXPECT_DOUBLE_EQ(*eto[0], 4.3);
    EXPECT_DOUBLE_EQ(*eto[1], 5.0);
    EXPECT_NE(folder.Read("DATA/Site.ETo").find("  Average ETo (mm/day)\r\n"), std::string::npos);
    EXPECT_FALSE(folder.Exists("DATA/Site.PLU"));
}

TEST_F(ImportExecutionTest, EToComputedForAKnownDay) {
    // 15 April at 15 degS and 500 m with temperatures only: radiation from the temperature range, dewpoint
    // at Tmin and the default wind give 4.7157 mm/day.
    Prepare("32 18\r\n-999 -999\r\n", {101, 103});
    // Latitude, altitude and the day of the year all enter the computed ETo, so changing any of
    // them changes the expected 4.7.
    settings.Latitude = -15.0;
    settings.Altitude = 500;
    SetFirstDate(settings, 15, 4, 2005);
    SetLastDate(settings, 15, 4, 2005);
    ImportTargets targets;
    targets.ETo = Target("Site", ImportSeriesETo);
    ImportClimDataFiles(ImportFileFull, settings, targets, false);
    const std::string text = folder.Read("DATA/Site.ETo");
    EXPECT_NE(text.find("=======================\r\n       4.7\r\n"), std::string::npos) << text;

    // The second record has no Tmin and no Tmax: no ETo can be formed, and its line is named instead of a
    // mark being written where a run would read it as weather.
    SetLastDate(settings, 16, 4, 2005);
    try {
        ImportClimDataFiles(ImportFileFull, settings, targets, false);
        FAIL() << "an ETo that cannot be formed was written";
    } catch (const rt::InOutError& e) {
        EXPECT_NE(e.FileName().find("Site.TXT"), std::string::npos);
        EXPECT_EQ(e.Line(), 2);
        EXPECT_NE(e.What().find("cannot be formed"), std::string::npos) << e.What();
    }
    // The file from the first import must still be there, byte for byte, after the refused one.
    EXPECT_EQ(folder.Read("DATA/Site.ETo"), text);
}

TEST_F(ImportExecutionTest, MarkerStaysMissingInConvertedUnits) {
    // 89.6 degF = 32 degC and 64.4 degF = 18 degC: the known day again. A marker in degF or inches must
    // not turn into -572.8 degC or -25374.6 mm: it stays missing, and the line that holds it is refused.
    Prepare("89.6 64.4 1.0\r\n", {111, 113, 602});
    // ColumnCodes is indexed from 0, so index 1 is the second column, the minimum temperature.
    EXPECT_EQ(settings.ColumnCodes[1], 113);
    settings.Latitude = -15.0;
    settings.Altitude = 500;
    SetFirstDate(settings, 15, 4, 2005);
    SetLastDate(settings, 15, 4, 2005);
    ImportTargets targets;
    targets.Rain = Target("Site", ImportSeriesRain);
    targets.Temperature = Target("Site", ImportSeriesTemperature);
    targets.ETo = Target("Site", ImportSeriesETo);
    ImportClimDataFiles(ImportFileFull, settings, targets, false);
    EXPECT_NE(folder.Read("DATA/Site.ETo").find("=======================\r\n       4.7\r\n"),
              std::string::npos);
    EXPECT_NE(folder.Read("DATA/Site.PLU").find("=======================\r\n      25.4\r\n"),
              std::string::npos);
    // Minimum before maximum: 64.4 degF gives 32.4 * 5 / 9 = 18 and 89.6 degF gives 57.6 * 5 / 9 =
    // 32.
    EXPECT_NE(folder.Read("DATA/Site.Tnx").find("\r\n      18.0      32.0\r\n"), std::string::npos);

    const struct {
        const char* line;
        const char* missing;
    } cases[] = {{"-999 64.4 1.0", "maximum temperature"}, {"89.6 64.4 -999", "rain"}};
    for (const auto& c : cases) {
        Prepare(std::string("89.6 64.4 1.0\r\n") + c.line + "\r\n", {111, 113, 602});
        SetFirstDate(settings, 15, 4, 2005);
        SetLastDate(settings, 16, 4, 2005);
        try {
            ImportClimDataFiles(ImportFileFull, settings, targets, false);
            FAIL() << "a marker in converted units was taken as a value: " << c.line;
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), 2);
            EXPECT_EQ(e.What(),
                      std::string("the line gives no ") + c.missing + ": give the value of this record");
        }
    }
}

TEST_F(ImportExecutionTest, TenDailyAndMonthlyHeaders) {
    Prepare("10\r\n20\r\n30\r\n", {601});
    SetRecordKind(settings, ImportTenDaily);
    // With ten-daily records 15 June falls back to 11 June, the start of its ten-day period. Up to
    // 10 July that makes three records: 11-20 June, 21-30 June and 1-10 July, matching the three
    // input lines.
    SetFirstDate(settings, 15, 6, 2005);
    SetLastDate(settings, 10, 7, 2005);
    ASSERT_EQ(settings.NrRecords, 3);
    ImportTargets targets;
    targets.Rain = Target("Dec", ImportSeriesRain);
    ImportClimDataFiles(ImportFileFull, settings, targets, false);
    std::string description;
    rep_clim record;
    LoadClimateHeader(DataPath + "Dec.PLU", description, record);
    EXPECT_EQ(description, "Site : 10-daily rainfall data (11 June 2005      - 10 July 2005     )");
    EXPECT_EQ(record.SeriesKind, SeriesDecadal);
    EXPECT_EQ(record.PeriodStartDay, 11);
    EXPECT_EQ(record.RecordCount, 3);
    EXPECT_NE(folder.Read("DATA/Dec.PLU").find("     2  : 10-Daily records"), std::string::npos);

    SetRecordKind(settings, ImportMonthly);
    // A series not linked to a year carries 1901 as its year, so the last date is given in 1901
    // too. June to August again makes three records for the same three lines.
    SetNotLinkedToYear(settings, true);
    SetLastDate(settings, 31, 8, 1901);
    ASSERT_EQ(settings.NrRecords, 3);
    // The target is built anew because kind, year and dates have changed. The description now says
    // "mean monthly" and shows months without day or year.
    targets.Rain = Target("Mon", ImportSeriesRain);
    EXPECT_EQ(targets.Rain.Description,
              "Site : mean monthly rainfall data (June              - August           )");
    ImportClimDataFiles(ImportFileFull, settings, targets, false);
    const std::string text = folder.Read("DATA/Mon.PLU");
    EXPECT_NE(text.find("     3  : Monthly records"), std::string::npos);
    EXPECT_NE(text.find("  1901  : First year"), std::string::npos);
}

TEST_F(ImportExecutionTest, MalformedInputNamesTheLineAndLeavesSeriesFilesAlone) {
    Prepare("10\r\n20\r\n", {601});
    folder.Write("DATA/Site.PLU", "old rain file\r\n");
    SetFirstDate(settings, 1, 1, 2005);
    SetLastDate(settings, 3, 1, 2005); // three records, two lines
    ImportTargets targets;
    targets.Rain = Target("Site", ImportSeriesRain);
    try {
        ImportClimDataFiles(ImportFileFull, settings, targets, false);
        FAIL() << "a file shorter than the time range must raise";
    } catch (const rt::InOutError& e) {
        EXPECT_NE(e.FileName().find("Site.TXT"), std::string::npos);
        EXPECT_EQ(e.Line(), 3);
    }
    EXPECT_EQ(folder.Read("DATA/Site.PLU"), "old rain file\r\n");

    // The file was changed after its scan: a line that no longer holds numbers.
    folder.Write("IMPORT/Site.TXT", "10\r\n2O\r\n");
    // The range now matches the number of lines, which leaves the unreadable number as the only
    // reason to stop.
    SetLastDate(settings, 2, 1, 2005);
    try {
        ImportClimDataFiles(ImportFileFull, settings, targets, false);
        FAIL() << "a line that is not a number must raise";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 2);
    }
    EXPECT_EQ(folder.Read("DATA/Site.PLU"), "old rain file\r\n");
}

// Rain in inches that becomes more millimetres than a series file can hold is refused on its line, as a
// reader refuses a number out of range, rather than written where no reader could take it back.
TEST_F(ImportExecutionTest, ValueBeyondWhatASeriesHoldsNamesTheLineAndLeavesSeriesFilesAlone) {
    Prepare("2\r\n144444444300\r\n", {602});
    folder.Write("DATA/Site.PLU", "old rain file\r\n");
    SetFirstDate(settings, 1, 1, 2005);
    SetLastDate(settings, 2, 1, 2005);
    ImportTargets targets;
    targets.Rain = Target("Site", ImportSeriesRain);
    try {
        ImportClimDataFiles(ImportFileFull, settings, targets, false);
        FAIL() << "a rain beyond what a series holds must raise";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_EQ(e.What(), "the rain (mm) 3668888885220 lies outside 0..9999, what the rain series "
                            "holds.\nUncheck the rain series to create the other series, or correct the line "
                            "of the file.");
    }
    EXPECT_EQ(folder.Read("DATA/Site.PLU"), "old rain file\r\n");
}

// The series go in place together or not at all: a series whose file cannot be replaced (a folder holds its
// name) refuses the import naming that file, and every series file is then as it was on disk, whichever of
// the three it is (a new one not made, no copy left beside any).
TEST_F(ImportExecutionTest, ASeriesThatCannotTakeItsPlaceLeavesEverySeriesAsItWas) {
    Prepare("30 12 1.0 4.5\r\n", {101, 103, 601, 501});
    SetFirstDate(settings, 1, 1, 2005);
    SetLastDate(settings, 1, 1, 2005);
    // The series of each name: rain and temperature files there before, no ETo file.
    for (const int blocked : {ImportSeriesRain, ImportSeriesTemperature, ImportSeriesETo}) {
        // Each round uses its own name, so files and the blocking folder of one round do not meet
        // those of the next.
        const std::string name = "Site" + std::to_string(blocked);
        const auto rel = [&](int kind) { return "DATA/" + name + SeriesExtension(kind); };
        SCOPED_TRACE(rel(blocked));
        // Rain and temperature stand for files to be replaced, ETo for a file newly made. Undoing
        // the import differs for the two: old contents must come back, and a new file must go.
        for (const int kind : {ImportSeriesRain, ImportSeriesTemperature})
            if (kind != blocked) folder.Write(rel(kind), "old " + rel(kind) + "\r\n");
        // A directory with the series file's name makes the final rename fail, after the input has
        // been accepted.
        std::filesystem::create_directory(folder.Path(rel(blocked)));
        ImportTargets targets;
        targets.Rain = Target(name, ImportSeriesRain);
        targets.Temperature = Target(name, ImportSeriesTemperature);
        targets.ETo = Target(name, ImportSeriesETo);
        try {
            ImportClimDataFiles(ImportFileFull, settings, targets, true);
            ADD_FAILURE() << "a series was put in place of a folder";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), folder.Path(rel(blocked)));
            EXPECT_THAT(e.What(), testing::HasSubstr("cannot rename"));
        }
        for (const int kind : {ImportSeriesRain, ImportSeriesTemperature})
            if (kind != blocked) EXPECT_EQ(folder.Read(rel(kind)), "old " + rel(kind) + "\r\n");
        // Skipped when ETo is the blocked series, because the directory itself then bears that
        // name.
        if (blocked != ImportSeriesETo) EXPECT_FALSE(folder.Exists(rel(ImportSeriesETo)));
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path(rel(blocked))));
        // No file with the .new~ ending may remain in the data folder, whichever series was
        // blocked.
        EXPECT_EQ(rt::ListFiles(DataPath, "*.new~"), std::vector<std::string>{});
    }
}

TEST_F(ImportExecutionTest, StoreValueConvertsEveryUnit) {
    struct Case {
        int code;
        int slot;
        double in, out;
    } cases[] = {
        {101, cdTmax, 30, 30},       {112, cdTmean, 50, 10},      {113, cdTmin, 14, -10},
        {202, cdRHmean, 65, 65},     {211, cdTdew, 41, 5},        {222, cdEact, 15, 1.5},
        {223, cdEact, 1, 6.89476},   {224, cdEact, 0.02, 2.0265}, {225, cdEact, 10, 1.33322},
        {233, cdTdry, 68, 20},       {234, cdTwet, 59, 15},       {302, cdWind, 172.8, 2},
        {303, cdWind, 10, 5.144},    {304, cdWind, 10, 3.048},    {401, cdSunHours, 9.25, 9.25},
        {402, cdSunRatio, 0.6, 0.6}, {422, cdRs, 250, 21.6},      {423, cdRs, 2000, 20},
        {424, cdRs, 8, 19.6},        {425, cdRs, 500, 20.934},    {432, cdRn, 100, 8.64},
        {435, cdRn, 100, 4.1868},    {501, cdETo, 4.5, 4.5},      {602, cdRain, 2, 50.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RepClimateDay day = UndefinedClimateDay();
        StoreValueByParameterCode(c.code, day, c.in);
        EXPECT_NEAR(day[c.slot], c.out, 1e-9);
        // Exactly one of the slots 0 to 37 may be filled, so a code that also wrote to a
        // neighbouring slot would fail here.
        for (int i = 0; i < 38; ++i)
            EXPECT_EQ(IsUndefined(day[i]), i != c.slot) << i;
        // The slot already holds a value: storing the marker must overwrite it and must skip the
        // conversion, since a converted marker would no longer be recognised as undefined.
        StoreValueByParameterCode(c.code, day, UndefinedValue);
        EXPECT_TRUE(IsUndefined(day[c.slot]));
    }
    RepClimateDay day = UndefinedClimateDay();
    // Codes 999 and -9 belong to no slot, so their values are dropped and the day stays wholly
    // undefined.
    StoreValueByParameterCode(999, day, 5.0);
    StoreValueByParameterCode(-9, day, 5.0);
    for (double v : day)
        EXPECT_TRUE(IsUndefined(v));
}

TEST_F(ImportExecutionTest, CreateChecksNamesFirstAndReplacesExistingFiles) {
    Prepare("10 30 12\r\n", {601, 101, 103});
    SetFirstDate(settings, 1, 1, 2005);
    SetLastDate(settings, 1, 1, 2005);
    // The program finds files without regard to case: the existing spelling is the file replaced.
    folder.Write("DATA/SITE.plu", "old\r\n");
    // The rain name has spaces around it that must be trimmed, the temperature name is empty, and
    // eto stays unchecked, so its empty name is no error. The third member is the description,
    // written as the first line of the series file.
    SeriesName rain{true, " Site ", "rain"}, temp{true, "", "temp"}, eto;

    CreateSeriesResult r = CreateSeriesFiles(ImportFileFull, settings, rain, temp, eto, false, DataPath);
    EXPECT_EQ(r.FailedSeries, 3);
    EXPECT_EQ(r.Message, "missing filename");
    EXPECT_EQ(r.WhichFile, "Temperature file");
    EXPECT_EQ(folder.Read("DATA/SITE.plu"), "old\r\n"); // nothing written before every name is good

    // A slash is refused as an illegal name. Setting Language to 1 also shows that message and
    // file label are both translated.
    temp.Name = "a/b";
    Language = 1;
    r = CreateSeriesFiles(ImportFileFull, settings, rain, temp, eto, false, DataPath);
    EXPECT_EQ(r.Message, "nom de fichier illégal");
    EXPECT_EQ(r.WhichFile, "Fichier Température");
    // The fixture does not restore Language, so a test that changes it has to set it back to 0
    // itself.
    Language = 0;

    temp.Name = "Site";
    r = CreateSeriesFiles(ImportFileFull, settings, rain, temp, eto, false, DataPath);
    EXPECT_EQ(r.FailedSeries, 0);
    // The rain target takes the spelling found on disk, SITE.plu. No temperature file exists, so
    // that one gets the typed name with the standard extension.
    EXPECT_EQ(r.Targets.Rain.FullName, DataPath + "SITE.plu");
    EXPECT_EQ(r.Targets.Temperature.FullName, DataPath + "Site.Tnx");
    EXPECT_FALSE(r.Targets.ETo.Checked);
    EXPECT_EQ(folder.Read("DATA/SITE.plu").substr(0, 6), "rain\r\n");
    // A single entry proves that the old file was replaced and no Site.PLU was made beside it on a
    // case-sensitive file system.
    EXPECT_EQ(rt::ListFiles(DataPath, "*.PLU"), std::vector<std::string>{"SITE.plu"});
    EXPECT_EQ(*LoadTemperatureSeriesValues(DataPath + "Site.Tnx").at(0).Tmax, 30.0);
}

TEST_F(ImportExecutionTest, DescriptionsAndDates) {
    // The text is padded with spaces to 17 characters, the length of "21 September 2005", so that
    // dates line up in descriptions. Monthly records drop day and year but keep the width.
    EXPECT_EQ(FormatDateText(1, 1, 2005, ImportDaily), "1 January 2005   ");
    EXPECT_EQ(FormatDateText(21, 9, 2005, ImportDaily), "21 September 2005");
    EXPECT_EQ(FormatDateText(1, 9, 1901, ImportMonthly), "September        ");
    Language = 1;
    // The accented letter counts as one character: the date has 16, so one space is added. Padding
    // by UTF-8 bytes would add none.
    EXPECT_EQ(FormatDateText(31, 12, 2005, ImportDaily), "31 Décembre 2005 "); // 17 characters
    // A station name of spaces only is replaced by the word "Station". No dates are set in this
    // test, so the descriptions show the range left by SetUp, the whole of 2005.
    settings.Station = "  ";
    // French puts the qualifiers after the noun.
    EXPECT_EQ(SeriesDescription(settings, ImportSeriesETo),
              "Station : données d'ETo journalières (1 Janvier 2005    - 31 Décembre 2005 )");
    EXPECT_EQ(SeriesDescription(settings, ImportSeriesRain),
              "Station : données de précipitations journalières (1 Janvier 2005    - 31 Décembre 2005 )");
    Language = 0;
    EXPECT_EQ(SeriesDescription(settings, ImportSeriesRain),
              "Station : daily rainfall data (1 January 2005    - 31 December 2005 )");
}

TEST_F(ImportExecutionTest, CreatedFilesListKeepsTheLastFive) {
    CreatedFilesList list;
    // Six entries go into five places: F1 drops out and the others move down, oldest first. Even
    // numbers are "Temp", so Kinds[0] must be "Temp" for F2, which shows that kinds move together
    // with names.
    for (int i = 1; i <= 6; ++i)
        list.Add(i % 2 ? "Rain" : "Temp", "F" + std::to_string(i));
    EXPECT_EQ(list.Count, 5);
    EXPECT_EQ(list.Names, (std::array<std::string, 5>{"F2", "F3", "F4", "F5", "F6"}));
    EXPECT_EQ(list.Kinds[0], "Temp");
    list.Clear();
    list.Add("ETo", "G");
    EXPECT_EQ(list.Count, 1);
    EXPECT_EQ(list.Names[0], "G");
    // Clear must empty the names as well as the count. If it reset only Count, F3 would still
    // stand in the second place.
    EXPECT_EQ(list.Names[1], "");
}

} // namespace
