/*
 * These tests turn short lists of file columns into import settings plus a parallel scan table,
 * hand both to CheckImportFeasibility or DescribeEToMethod, and compare the flags and texts
 * returned. The first function decides which of the rain, temperature and ETo series can be made
 * and why not; the second names the source of the humidity, wind and radiation inputs of a
 * computed ETo. The checks compare texts to the last blank, in English and French, so the global
 * Language decides which strings are right. One test calls the overload without arguments, which
 * works on the global import state, and the fixture restores shared state after each test.
 */
#include "climate_import/ImportReport.h"

#include "core/Global.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One file column: its parameter code, missing count and out-of-limits flag.
struct Col {
    int Code;
    // The defaults let a bare {501} stand for a complete column within limits. {501, 3} adds three
    // missing values, and {501, 0, true} is complete but out of limits.
    int Missing = 0;
    bool Out = false;
};

// Default keeps the station values that ResetImportSettings leaves, which the feasibility check
// refuses for a computed ETo. Confirmed moves them away from those defaults.
enum class Station { Confirmed, Default };

// Settings and Scan are parallel: index c in ColumnCodes and index c in Scan describe the same
// file column, so both must be filled in the same order.
struct Columns {
    RepClimateFile Settings;
    // Value-initialised, so entries beyond the listed columns hold no leftovers from an earlier
    // case.
    ImportColumnsScanTable Scan{};

    // The list may hold no more columns than ColumnCodes and Scan have room for, as nothing here
    // limits its length. An empty list gives NrColumns 0.
    explicit Columns(const std::vector<Col>& cols, Station station = Station::Confirmed) {
        // The reset has to come first, because it would overwrite the station values and column
        // codes set below.
        ResetImportSettings(Settings);
        if (station == Station::Confirmed) {
            // Any place other than the default one would do; what matters to the tests is that the
            // values differ from what the reset left.
            Settings.Latitude = 50.8;
            Settings.Altitude = 35;
        }
        Settings.NrColumns = static_cast<int>(cols.size());
        for (size_t c = 0; c < cols.size(); ++c) {
            Settings.ColumnCodes[c] = cols[c].Code;
            Scan[c].NrMissing = cols[c].Missing;
            Scan[c].OutOfLimits = cols[c].Out;
        }
    }
};

// Language and the import in hand are globals shared by the whole test program, so a test that
// switches to French or fills ClimateFileImport would otherwise change the outcome of the tests
// after it.
class ImportReportTest : public testing::Test {
protected:
    void SetUp() override { Language = 0; }
    // GoogleTest runs this even when an assertion in the test body has failed, so the globals are
    // restored on that path too.
    void TearDown() override {
        Language = 0;
        ResetImportScan();
        ClimateFileImport = RepClimateFile();
    }
};

// Expected when the number of records differs from the number of lines. It is given only for a
// series whose columns are present; with no rain column the rain text still says that there is no
// rainfall data.
const char* const Adjust = " adjust Time range (number of records # lines in file)";
// Expected when there is no ETo column and the temperature columns needed for a calculation are
// not both there.
const char* const Insufficient = " insufficient climatic data for ETo calculation";
const char* const Direct = " direct input of ETo";
// This text does not mean that ETo is impossible. With {101} and {103} at a placed station it says
// only that the file has no ETo column, while EToPossible is true because ETo can be computed.
const char* const NoETo = " no ETo data available for import";

struct FeasibilityCase {
    const char* Name;
    std::vector<Col> Cols;
    // CountRight is passed on to the check as its third argument; Confirmed selects the station
    // that Columns sets up.
    bool CountRight, Confirmed;
    // EToDirect means that ETo is read from its own column, ETo that a series can be made either
    // way. In the table a direct ETo has both true, a computed one has only ETo true.
    bool EToDirect, Rain, Temp, ETo;
    // An empty text means that nothing stands in the way of that series. InfoETo is filled in
    // every case, also when ETo is possible.
    const char *InfoETo, *InfoTemp, *InfoRain;
};

// The table fixes the order in which reasons win. An ETo column settles the ETo verdict by itself:
// with {101}, {103}, {501, 3} the gaps block ETo, and there is no fallback to a calculation.
// Without that column, temperature faults come first, then other inputs out of range, then the
// station's coordinates.
TEST_F(ImportReportTest, FeasibilityFollowsColumnsCountAndStation) {
    // Each case gives columns in file order, and the order varies on purpose: {113}, {111} must
    // work as well as {101}, {103}, since columns are found by code and not by position. Gaps go
    // before limits, so {101, 2, true} is reported as incomplete.
    const FeasibilityCase cases[] = {
        {.Name = "ETo and rain only: ETo direct, no temperature",
         .Cols = {{501}, {601}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = true,
         .Rain = true,
         .Temp = false,
         .ETo = true,
         .InfoETo = Direct,
         .InfoTemp = " no maximum air temperature data available for import",
         .InfoRain = ""},
        {.Name = "gaps in the ETo column block ETo although the temperatures would allow a calculation",
         .Cols = {{101}, {103}, {501, 3}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = false,
         .Temp = true,
         .ETo = false,
         .InfoETo = " Incomplete series of ETo data",
         .InfoTemp = "",
         .InfoRain = " no rainfall data available for import"},
        {.Name = "ETo column out of limits",
         .Cols = {{501, 0, true}, {101}, {103}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = false,
         .Temp = true,
         .ETo = false,
         .InfoETo = " ETo data exceeds limits",
         .InfoTemp = "",
         .InfoRain = " no rainfall data available for import"},
        {.Name = "temperatures at the default station: ETo refused for the coordinates",
         .Cols = {{101}, {103}},
         .CountRight = true,
         .Confirmed = false,
         .EToDirect = false,
         .Rain = false,
         .Temp = true,
         .ETo = false,
         .InfoETo = " Check coordinates of Meteorological Station (tab-sheet 'ETo')",
         .InfoTemp = "",
         .InfoRain = " no rainfall data available for import"},
        {.Name = "a rain column out of limits does not block the calculation",
         .Cols = {{101}, {103}, {601, 0, true}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = false,
         .Temp = true,
         .ETo = true,
         .InfoETo = NoETo,
         .InfoTemp = "",
         .InfoRain = " Rainfall data exceeds limits"},
        {.Name = "a wind column out of limits does",
         .Cols = {{101}, {103}, {301, 0, true}, {602}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = true,
         .Temp = true,
         .ETo = false,
         .InfoETo = " Climatic parameter(s) for ETo calculation: out of range",
         .InfoTemp = "",
         .InfoRain = ""},
        {.Name = "out of range is named before the coordinates",
         .Cols = {{111}, {113}, {421, 0, true}},
         .CountRight = true,
         .Confirmed = false,
         .EToDirect = false,
         .Rain = false,
         .Temp = true,
         .ETo = false,
         .InfoETo = " Climatic parameter(s) for ETo calculation: out of range",
         .InfoTemp = "",
         .InfoRain = " no rainfall data available for import"},
        {.Name = "Fahrenheit temperatures and rain in inches: everything possible",
         .Cols = {{113}, {111}, {602}, {999}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = true,
         .Temp = true,
         .ETo = true,
         .InfoETo = NoETo,
         .InfoTemp = "",
         .InfoRain = ""},
        {.Name = "one column only",
         .Cols = {{101}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = false,
         .Temp = false,
         .ETo = false,
         .InfoETo = Insufficient,
         .InfoTemp = " no Minimum and Maximum temperature data available for import",
         .InfoRain = " no rainfall data available for import"},
        {.Name = "no Tmin column",
         .Cols = {{101}, {601}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = true,
         .Temp = false,
         .ETo = false,
         .InfoETo = Insufficient,
         .InfoTemp = " no minimum air temperature data available for import",
         .InfoRain = ""},
        {.Name = "gaps in Tmax are reported before its limits, also as the ETo message",
         .Cols = {{101, 2, true}, {103}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = false,
         .Temp = false,
         .ETo = false,
         .InfoETo = " Incomplete series of maximum air temperature data",
         .InfoTemp = " Incomplete series of maximum air temperature data",
         .InfoRain = " no rainfall data available for import"},
        {.Name = "Tmin out of limits",
         .Cols = {{103, 0, true}, {101}, {601, 1}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = false,
         .Temp = false,
         .ETo = false,
         .InfoETo = " Minimum air temperature data exceeds limits",
         .InfoTemp = " Minimum air temperature data exceeds limits",
         .InfoRain = " Incomplete series of rainfall data"},
        {.Name = "a temperature message does not replace the ETo column's verdict",
         .Cols = {{501}, {103}, {101, 4}},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = true,
         .Rain = false,
         .Temp = false,
         .ETo = true,
         .InfoETo = Direct,
         .InfoTemp = " Incomplete series of maximum air temperature data",
         .InfoRain = " no rainfall data available for import"},
        {.Name = "wrong record count: no series at all",
         .Cols = {{501}, {101}, {103}, {601}},
         .CountRight = false,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = false,
         .Temp = false,
         .ETo = false,
         .InfoETo = Adjust,
         .InfoTemp = Adjust,
         .InfoRain = Adjust},
        {.Name = "wrong record count without an ETo column",
         .Cols = {{101}, {103}},
         .CountRight = false,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = false,
         .Temp = false,
         .ETo = false,
         .InfoETo = Adjust,
         .InfoTemp = Adjust,
         .InfoRain = " no rainfall data available for import"},
        {.Name = "no columns known (failed scan)",
         .Cols = {},
         .CountRight = true,
         .Confirmed = true,
         .EToDirect = false,
         .Rain = false,
         .Temp = false,
         .ETo = false,
         .InfoETo = Insufficient,
         .InfoTemp = " no Minimum and Maximum temperature data available for import",
         .InfoRain = " no rainfall data available for import"},
    };
    // The cases are independent, as each builds its own settings and scan; one failing case does
    // not stop the others, because EXPECT macros carry on.
    for (const FeasibilityCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Columns cols(c.Cols, c.Confirmed ? Station::Confirmed : Station::Default);
        // Columns would leave NrColumns at 0 for an empty list. This case sets -9 instead, so the
        // check has to treat a negative count as having no columns and return the same kind of
        // messages as for missing ones.
        if (c.Cols.empty()) cols.Settings.NrColumns = -9;
        const ImportFeasibility f = CheckImportFeasibility(cols.Settings, cols.Scan, c.CountRight);
        EXPECT_EQ(f.EToDirect, c.EToDirect);
        EXPECT_EQ(f.RainPossible, c.Rain);
        EXPECT_EQ(f.TempPossible, c.Temp);
        EXPECT_EQ(f.EToPossible, c.ETo);
        EXPECT_EQ(f.InfoEToFile, c.InfoETo);
        EXPECT_EQ(f.InfoTempFile, c.InfoTemp);
        EXPECT_EQ(f.InfoRainFile, c.InfoRain);
        // The method of a computed ETo is described whether or not it can be created.
        EXPECT_EQ(f.MethodDescribed, !c.EToDirect);
        // An undescribed method must also have empty texts, so that a caller showing them without
        // looking at MethodDescribed displays nothing. The humidity text stands in for the rest
        // here.
        if (c.EToDirect)
            EXPECT_TRUE(f.Method.Humidity.Info.empty());
        else
            EXPECT_FALSE(f.Method.Humidity.Info.empty());
    }
}

// The method labels say why no ETo series can be made; a station whose temperatures make no series loses
// its computed ETo for that reason, not for want of climatic data.
TEST_F(ImportReportTest, TheMethodLabelsSayWhyNoEToSeriesCanBeMade) {
    // The label is broader than InfoEToFile. For a Tmin column out of limits InfoEToFile names
    // Tmin and its limits, while Error2 gives this general sentence.
    const char* const Temperatures = " ETo is computed from the temperatures, whose series cannot be made";
    const struct {
        const char* Name;
        std::vector<Col> Cols;
        Station Where;
        // The two go together: both are filled when no series can be made and both are empty when
        // ETo is computed or read. Error1 is the same for each failure, and Error2 carries the
        // reason.
        const char *Error1, *Error2;
    } cases[] = {
        {"temperatures beyond their limits",
         {{101}, {103, 0, true}, {601}},
         Station::Confirmed,
         " no ETo series",
         Temperatures},
        {"no temperature column", {{601}}, Station::Confirmed, " no ETo series", Temperatures},
        {"station not placed",
         {{101}, {103}},
         Station::Default,
         " no ETo series",
         " Check coordinates of Meteorological Station (tab-sheet 'ETo')"},
        {"wind beyond its limits",
         {{101}, {103}, {301, 0, true}},
         Station::Confirmed,
         " no ETo series",
         " Climatic parameter(s) for ETo calculation: out of range"},
        {"ETo column with gaps",
         {{101}, {103}, {501, 2}},
         Station::Confirmed,
         " no ETo series",
         " Incomplete series of ETo data"},
        {"computed", {{101}, {103}}, Station::Confirmed, "", ""},
        {"read from its column", {{101}, {103}, {501}}, Station::Confirmed, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Columns cols(c.Cols, c.Where);
        // The record count is passed as right throughout, so each expected reason comes from the
        // columns or the station alone.
        const ImportFeasibility f = CheckImportFeasibility(cols.Settings, cols.Scan, true);
        EXPECT_EQ(f.Error1, c.Error1);
        EXPECT_EQ(f.Error2, c.Error2);
    }
}

// The check must work out from latitude and altitude whether the station is placed, and must not
// write its finding back into the caller's settings.
TEST_F(ImportReportTest, FeasibilityLeavesTheSettingsAsGiven) {
    Columns cols({{101}, {103}}, Station::Default);
    cols.Settings.CoordinatesConfirmed = true; // stale: the values are still the defaults
    const ImportFeasibility f = CheckImportFeasibility(cols.Settings, cols.Scan, true);
    // Trusting the flag would give true here, as both temperature columns are complete and within
    // limits; the default coordinates are the only obstacle.
    EXPECT_FALSE(f.EToPossible);
    EXPECT_TRUE(cols.Settings.CoordinatesConfirmed);
}

// Language has to be set before the check is called, because the texts are made during the call
// and stored in the result.
TEST_F(ImportReportTest, FeasibilityTextsInFrench) {
    Language = 1;
    // One gap in Tmax gives the temperature text and, as there is no ETo column, the same text for
    // ETo. Rain is judged separately and reports its limits.
    Columns noETo({{101, 1}, {103}, {601, 0, true}});
    ImportFeasibility f = CheckImportFeasibility(noETo.Settings, noETo.Scan, true);
    EXPECT_EQ(f.InfoTempFile, " Série incomplète des données de température maximale");
    EXPECT_EQ(f.InfoEToFile, " Série incomplète des données de température maximale");
    EXPECT_EQ(f.InfoRainFile, " Les données pluviométries dépassent les limites");
    EXPECT_EQ(f.Error1, " pas de série d'ETo");
    EXPECT_EQ(f.Error2, " l'ETo est calculée des températures, dont la série ne peut être créée");

    Columns station({{101}, {103}}, Station::Default);
    f = CheckImportFeasibility(station.Settings, station.Scan, true);
    EXPECT_EQ(f.InfoEToFile,
              " Vérifier les coordonnées de la Station météorologique (feuille de bordereau ' ETo ')");

    // The count is wrong, yet the temperature text names the absent Tmin column: a missing column
    // goes before a wrong count. ETo has its column, so it gets the count message.
    Columns count({{501}, {101}});
    f = CheckImportFeasibility(count.Settings, count.Scan, false);
    EXPECT_EQ(f.InfoEToFile, " ajuster la gamme de temps (nombre des données # lignes dans le fichier)");
    EXPECT_EQ(f.InfoTempFile, " manque des données de la température minimale pour l'importation");

    Columns direct({{501}, {602}});
    f = CheckImportFeasibility(direct.Settings, direct.Scan, true);
    EXPECT_EQ(f.InfoEToFile, " entrée directe d'ETo");
    EXPECT_EQ(f.InfoRainFile, "");
}

// The overload without arguments takes settings, scan results and line count from globals and
// derives the count check itself, where the other tests pass it in.
TEST_F(ImportReportTest, ImportInHandComparesRecordsWithLinesOfTheSelectedFile) {
    ResetImportSettings(ClimateFileImport); // 365 daily records
    // Changing the latitude alone is enough to place the station: the altitude stays as the reset
    // left it, and ETo is still expected to be possible.
    ClimateFileImport.Latitude = -12.5;
    ClimateFileImport.NrColumns = 3;
    ClimateFileImport.ColumnCodes[0] = 101;
    ClimateFileImport.ColumnCodes[1] = 103;
    ClimateFileImport.ColumnCodes[2] = 601;
    // Clears gaps and limit flags in the shared table, so that the line count is the only thing
    // that can block a series below.
    ImportColumnsScan = {};
    ImportFileName = "STATION.TXT";

    // 365 lines match the 365 daily records of the reset settings, so all three series are
    // possible.
    NrLines = 365;
    ImportFeasibility f = CheckImportFeasibility();
    EXPECT_TRUE(f.TempPossible);
    EXPECT_TRUE(f.RainPossible);
    EXPECT_TRUE(f.EToPossible);

    // With 300 lines against 365 records the same complete columns make no series. Only NrLines
    // changes between the two calls, so the second call must read it afresh.
    NrLines = 300;
    f = CheckImportFeasibility();
    EXPECT_FALSE(f.TempPossible);
    EXPECT_FALSE(f.RainPossible);
    EXPECT_EQ(f.InfoRainFile, Adjust);
}

struct MethodCase {
    const char* Name;
    std::vector<Col> Cols;
    // A source with gaps keeps its name and gains a missing data remark. For solar radiation the
    // remark sits inside the brackets, for the other sources it follows them.
    const char *Humidity, *Wind, *Radiation;
    // True when the input has no source at all or its source has gaps; false only for a complete
    // source.
    bool HumidityBox, WindBox, RadiationBox;
    // The estimates are packed from the front in the order humidity, wind, radiation, with empty
    // texts after them. If only wind is needed, the list is "- wind speed", "", "", not a gap at
    // the first place.
    std::array<const char*, 3> Estimates;
};

// The table fixes which source wins when a file offers several: vapour pressure before dew point,
// relative humidity before dry and wet bulb, net before solar radiation. Sources made of two
// columns count only as a pair: {201} needs {203}, and a dry bulb needs its wet bulb, whereas
// {202} is enough by itself.
TEST_F(ImportReportTest, MethodNamesTheSourceOfEveryInput) {
    // Gaps in one half of a pair mark the whole source: {201} is complete and {203, 2} lacks two
    // values, so humidity is reported with missing data and needs an estimate. Several cases have
    // no temperature columns, as the description does not depend on whether ETo can be made.
    const MethodCase cases[] = {
        {"temperatures only: every input estimated",
         {{101}, {103}},
         " Actual vapour pressure (estimée de Tmin) ",
         " Wind speed (estimated from specified average value) ",
         " Net radiation (solar radiation estimated from (Tmax - Tmin) difference) ",
         true,
         true,
         true,
         {"- air humidity", "- wind speed", "- net radiation"}},
        {"complete measured inputs need no estimate",
         {{101}, {103}, {222}, {302}, {433}},
         " Actual vapour pressure (available)",
         " Wind speed (available)",
         " Net radiation (available)",
         false,
         false,
         false,
         {"", "", ""}},
        {"vapour pressure before dew point, net before solar radiation",
         {{210}, {221}, {423}, {435}},
         " Actual vapour pressure (available)",
         " Wind speed (estimated from specified average value) ",
         " Net radiation (available)",
         false,
         true,
         false,
         {"- wind speed", "", ""}},
        {"dew point and wind with gaps, complete solar radiation",
         {{101}, {103}, {211, 4}, {304, 1}, {421}},
         " Actual vapour pressure (derived from dew point temperature) - missing data",
         " Wind speed (available) - missing data",
         " Net radiation (available solar radiation and calculated longwave radiation)",
         true,
         true,
         false,
         {"- air humidity", "- wind speed", ""}},
        {"relative humidity wins over dry and wet bulb",
         {{231}, {232}, {202}, {401}},
         " Actual vapour pressure (derived from relative humidity)",
         " Wind speed (estimated from specified average value) ",
         " Net radiation (solar radiation derived from duration of sunshine)",
         false,
         true,
         false,
         {"- wind speed", "", ""}},
        {"RHmax with RHmin; gaps in RHmin; gaps in solar radiation",
         {{201}, {203, 2}, {425, 7}, {303}},
         " Actual vapour pressure (derived from relative humidity) - missing data",
         " Wind speed (available)",
         " Net radiation (available solar radiation (missing data) and calculated longwave radiation)",
         true,
         false,
         true,
         {"- air humidity", "- net radiation", ""}},
        {"RHmax alone is no source; dry and wet bulb are",
         {{201}, {233}, {234}, {402, 1}},
         " Actual vapour pressure (derived from psychrometric data)",
         " Wind speed (estimated from specified average value) ",
         " Net radiation (solar radiation derived from duration of sunshine) - missing data",
         false,
         true,
         true,
         {"- wind speed", "- net radiation", ""}},
        {"RHmin alone and a dry bulb alone: estimated from Tmin",
         {{203}, {231}},
         " Actual vapour pressure (estimée de Tmin) ",
         " Wind speed (estimated from specified average value) ",
         " Net radiation (solar radiation estimated from (Tmax - Tmin) difference) ",
         true,
         true,
         true,
         {"- air humidity", "- wind speed", "- net radiation"}},
        {"gaps in the wet bulb and in net radiation",
         {{231}, {232, 3}, {431, 2}},
         " Actual vapour pressure (derived from psychrometric data) - missing data",
         " Wind speed (estimated from specified average value) ",
         " Net radiation (available) - missing data",
         true,
         true,
         true,
         {"- air humidity", "- wind speed", "- net radiation"}},
        {"RHmax with RHmean",
         {{202}, {201}, {301}, {424}},
         " Actual vapour pressure (derived from relative humidity)",
         " Wind speed (available)",
         " Net radiation (available solar radiation and calculated longwave radiation)",
         false,
         false,
         false,
         {"", "", ""}},
    };
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Columns cols(c.Cols);
        // Called directly and not through CheckImportFeasibility, so the wording is tested apart
        // from the rules on series and station.
        const EToMethodReport m = DescribeEToMethod(cols.Settings, cols.Scan);
        EXPECT_EQ(m.Humidity.Info, c.Humidity);
        EXPECT_EQ(m.Wind.Info, c.Wind);
        EXPECT_EQ(m.Radiation.Info, c.Radiation);
        EXPECT_EQ(m.Humidity.NeedsEstimate, c.HumidityBox);
        EXPECT_EQ(m.Wind.NeedsEstimate, c.WindBox);
        EXPECT_EQ(m.Radiation.NeedsEstimate, c.RadiationBox);
        // The bound must equal the size of the Estimates array in MethodCase. Empty entries are
        // compared too, which catches a line left over after the last estimate.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(m.Estimates[i], c.Estimates[i]) << "estimate line " << i + 1;
    }
}

// A heading starts with "Estimation of" when an input has no source, and with "For missing values
// of" when it has one with gaps. Here {221, 1} and {421, 2} have gaps and wind has no column.
TEST_F(ImportReportTest, BoxHeadingsTellEstimationFromFillingGaps) {
    Columns cols({{221, 1}, {101}, {103}, {421, 2}});
    EToMethodReport m = DescribeEToMethod(cols.Settings, cols.Scan);
    EXPECT_EQ(m.Humidity.BoxHeading, " For missing values of vapour pressure ");
    EXPECT_EQ(m.Wind.BoxHeading, " Estimation of Wind speed ");
    // The box speaks of solar radiation, although the matching Info text is about net radiation,
    // so the two wordings must not be merged.
    EXPECT_EQ(m.Radiation.BoxHeading, " For missing values of solar radiation ");

    // The reverse mix: only wind has a column, with five gaps, so each input has now been seen
    // with both headings.
    Columns gaps({{301, 5}});
    m = DescribeEToMethod(gaps.Settings, gaps.Scan);
    EXPECT_EQ(m.Humidity.BoxHeading, " Estimation of Vapour pressure ");
    EXPECT_EQ(m.Wind.BoxHeading, " For missing values of wind speed ");
    EXPECT_EQ(m.Radiation.BoxHeading, " Estimation of Solar radiation ");
}

TEST_F(ImportReportTest, MethodTextsInFrench) {
    Language = 1;
    // No humidity, wind or radiation column, which brings out the estimation wording and fills all
    // three estimate lines.
    Columns estimated({{101}, {103}});
    EToMethodReport m = DescribeEToMethod(estimated.Settings, estimated.Scan);
    EXPECT_EQ(m.Humidity.Info, " Pression de vapeur réelle (estimée de Tmin) ");
    EXPECT_EQ(m.Wind.Info, " Vitesse du vent (estimée de la valeur moyenne spécifiée) ");
    EXPECT_EQ(m.Radiation.Info,
              " Radiation net (Rayonnement solaire estimé de la différence (Tmax - Tmin)) ");
    EXPECT_EQ(m.Humidity.BoxHeading, " Estimation de la Pression de vapeur réelle ");
    EXPECT_EQ(m.Wind.BoxHeading, " Estimation de la vitesse du vent ");
    EXPECT_EQ(m.Radiation.BoxHeading, " Estimation de la radiation solaire ");
    EXPECT_EQ(m.Estimates[0], "- humidité de l'air");
    EXPECT_EQ(m.Estimates[1], "- vitesse du vent");
    EXPECT_EQ(m.Estimates[2], "- radiation net");

    // Each input has one source with one gap. The dew point is named in the Info text, but the box
    // heading still speaks of vapour pressure, since it names the input to be filled and not its
    // source.
    Columns gaps({{210, 1}, {302, 1}, {422, 1}});
    m = DescribeEToMethod(gaps.Settings, gaps.Scan);
    EXPECT_EQ(m.Humidity.Info,
              " Pression de vapeur réelle (dérivé de la Temp. point de rosée) - données manquantes");
    EXPECT_EQ(m.Wind.Info, " Vitesse du vent (disponible) - données manquantes");
    EXPECT_EQ(m.Radiation.Info,
              " Radiation net (Radiation solaire disponible (données manquantes) et Rayonnement "
              "(ondes longues) calculé)");
    EXPECT_EQ(m.Humidity.BoxHeading, " Pour valeurs manquantes Pression vapeur ");
    EXPECT_EQ(m.Wind.BoxHeading, " Pour valeurs manquantes Vitesse du vent ");
    EXPECT_EQ(m.Radiation.BoxHeading, " Pour valeurs manquantes Radiation solaire ");

    // Two complete derived sources, covering the French wording for relative humidity and sunshine
    // duration without the missing data remark.
    Columns sources({{202}, {402}});
    m = DescribeEToMethod(sources.Settings, sources.Scan);
    EXPECT_EQ(m.Humidity.Info, " Pression de vapeur réelle (dérivé de l'humidité relative)");
    EXPECT_EQ(m.Radiation.Info, " Radiation net (radiation solaire dérivé de la dureé d'ensoleillement)");
}

} // namespace
