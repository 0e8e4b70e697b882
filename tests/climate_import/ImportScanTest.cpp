#include "climate_import/ImportScan.h"

#include "climate_import/GlobalEToCalc.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

class ImportScanTest : public testing::Test {
protected:
    void SetUp() override {
        UndefinedValue = DefaultUndefinedValue;
        ResetImportScan();
        settings = RepClimateFile();
        ResetImportSettings(settings);
    }
    void TearDown() override { UndefinedValue = DefaultUndefinedValue; }

    ImportScanResult Scan(const std::string& name, const std::string& text) {
        folder.Write("IMPORT/" + name, text);
        SelectImportFile(name);
        return ScanImportFile(settings);
    }

    test::ProgramFolder folder;
    RepClimateFile settings;
};

TEST_F(ImportScanTest, GoodFileGivesLinesColumnsRangesAndMissingCounts) {
    // Tabs and runs of blanks separate; 1.5E2 is a number; the empty line ends the data.
    const ImportScanResult r = Scan("Station.TXT", "30.5\t 12.0   1.5E2\r\n"
                                                   "-999 14.25 0\r\n"
                                                   "+28.0\t\t-1.5  -999.0004\r\n"
                                                   "\r\n"
                                                   "this text is never read\r\n");
    EXPECT_EQ(r.Status, ifsGood);
    EXPECT_EQ(NrLines, 3);
    EXPECT_EQ(settings.NrColumns, 3);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[0].DataMax, 30.5);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[0].DataMin, 28.0);
    EXPECT_EQ(ImportColumnsScan[0].NrMissing, 1);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[1].DataMax, 14.25);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[1].DataMin, -1.5);
    EXPECT_EQ(ImportColumnsScan[1].NrMissing, 0);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[2].DataMax, 150.0);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[2].DataMin, 0.0);
    EXPECT_EQ(ImportColumnsScan[2].NrMissing, 1); // -999.0004 is the marker at 1/1000
    for (int c = 0; c < MaxColumnCodes; ++c)
        EXPECT_EQ(settings.ColumnCodes[c], NoColumnCode);
    EXPECT_EQ(NrLinesText(NrLines), "3 lines (Time range)");
    EXPECT_EQ(NrColumnsText(settings.NrColumns), "3 columns (Climatic parameters)");
}

TEST_F(ImportScanTest, BadFilesStopAtTheFirstFaultyLine) {
    struct Case {
        const char* text;
        int status;
        int line;
    } cases[] = {
        {"1 2\r\n3 12,5\r\n", ifsBadLine, 2},        // the comma is not allowed
        {"1 2\r\n3 1.2.3\r\n", ifsIllegalNumber, 2}, // allowed characters, no number
        {"1 2\r\n   \r\n3 4\r\n", ifsBadLine, 2},    // a line of blanks only
        {"1 2\r\n3 4\r\n5 6 7\r\n", ifsUnequalColumns, 3},
        {"Tmax Tmin\r\n30 12\r\n", ifsBadLine, 1}, // a header line is text
        {"1 - 2\r\n", ifsIllegalNumber, 1},
        {"1 2 \xC3\xA9\r\n", ifsBadLine, 1}, // a letter outside ASCII
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ImportScanResult r = Scan("Bad.TXT", c.text);
        EXPECT_EQ(r.Status, c.status);
        EXPECT_EQ(r.Line, c.line);
        EXPECT_EQ(settings.NrColumns, -9); // nothing can be assigned or imported
    }
    const ImportScanResult empty = Scan("Empty.TXT", "\r\n\r\n");
    EXPECT_EQ(empty.Status, ifsEmpty);
    EXPECT_EQ(NrLines, 0);
    EXPECT_EQ(settings.NrColumns, -9);
    EXPECT_EQ(NrLinesText(0), "empty file (no data)");
}

// A refused line is told as the other readers tell the same fault, so that a user sees what to put right:
// a row saved as CSV (commas or semicolons where blanks or tabs belong), a decimal comma, text. An empty
// line with records after it would drop those records without a word: it is refused by its own number.
TEST_F(ImportScanTest, ARefusedLineSaysWhatIsWrongWithIt) {
    struct Case {
        const char* text;
        int status;
        int line;
        const char* reason; // the start of the reason; empty: none
    } cases[] = {
        {"1992,1,0.35,3.6\r\n", ifsBadLine, 1,
         "\"1992,1,0.35,3.6\" holds values separated by commas, as a table saved as CSV: separate the values "
         "with blanks"},
        {"1992 1 0.35\r\n1992, 2, 0.76\r\n", ifsBadLine, 2,
         "\"1992, 2, 0.76\" holds values separated by commas"},
        {"1992;1;0,35;3,6\r\n", ifsBadLine, 1,
         "\"1992;1;0,35;3,6\" holds values separated by semicolons, as a table saved as CSV: separate the "
         "values with blanks, and write a decimal point"},
        {"1992; 1; 0.35\r\n", ifsBadLine, 1, "\"1992; 1; 0.35\" holds values separated by semicolons"},
        {"1 2\r\n3 12,5\r\n", ifsBadLine, 2, "\"12,5\" is written with a comma: write a decimal point"},
        // A heading or a mark of a missing value is told what to write in its place.
        {"Tmax Tmin\r\n30 12\r\n", ifsBadLine, 1,
         "\"Tmax Tmin\" is a heading where a record belongs: remove the line, as the file holds its records "
         "only"},
        {"Year Month Day Rain\r\n1992 1 1 0.5\r\n", ifsBadLine, 1, "\"Year Month Day Rain\" is a heading"},
        {"1992 1 0.5\r\n1992 2 NA\r\n", ifsBadLine, 2,
         "\"NA\" marks a missing value: write -999 where a value is missing"},
        {"1992 1 0.5\r\n1992 2 N/A\r\n", ifsBadLine, 2, "\"N/A\" marks a missing value: write -999"},
        {"NaN 1 0.5\r\n", ifsBadLine, 1, "\"NaN\" marks a missing value: write -999"},
        {"1992 1 0.5\r\n1992 2 trace\r\n", ifsBadLine, 2,
         "\"trace\" is not a number: write the value, or -999 where it is missing"},
        {"1 2\r\n3 4\r\n\r\n5 6\r\n7 8\r\n", ifsBadLine, 3,
         "the line is blank, but records follow it: remove the line"},
        {"1 2\r\n\r\n\r\n   \r\n5 6\r\n", ifsBadLine, 2, "the line is blank, but records follow it"},
        {"\r\n1 2\r\n", ifsBadLine, 1, "the line is blank, but records follow it"},
        // What the data end on stays as it was: an empty line that no record follows, a note after it.
        {"1 2\r\n3 4\r\n\r\n\r\n", ifsGood, 0, ""},
        {"1 2\r\n3 4\r\n\r\nMeasured at the station; 2 gaps filled\r\n", ifsGood, 0, ""},
        // A line of another count of values than the file's other lines is named, with what to write: a
        // value missing on line 1 is line 1's, not the complete line after it.
        {"1 2\r\n3 4 5\r\n", ifsUnequalColumns, 2,
         "the line holds 3 values where the other lines hold 2: remove the value too many, or give every "
         "line "
         "the same values"},
        {"4.6 12.1\r\n5.1 13.0 0.5\r\n5.2 13.1 0.0\r\n", ifsUnequalColumns, 1,
         "the line holds 2 values where the other lines hold 3: write the missing value, or -999 where it is "
         "missing"},
        {"4.6\t\t0.0\r\n5.1\t13.0\t0.5\r\n5.2\t13.1\t0.0\r\n", ifsUnequalColumns, 1,
         "the line holds 2 values where the other lines hold 3: write the missing value"},
        {"4.6 12.1 0.0\r\n5.1 13.0 0.5\r\n5.2 13.1\r\n", ifsUnequalColumns, 3,
         "the line holds 2 values where the other lines hold 3: write the missing value"},
        // A row saved as CSV is said to be so whatever it starts with: a date or a heading as much as a
        // number, where the first two were told only that the row was no number.
        {"01/01/2019;4,6;12,1\r\n", ifsBadLine, 1,
         "\"01/01/2019;4,6;12,1\" holds values separated by semicolons, as a table saved as CSV"},
        {"Date;Tmin;Tmax\r\n01/01/2019;4,6;12,1\r\n", ifsBadLine, 1,
         "\"Date;Tmin;Tmax\" holds values separated by semicolons"},
        {"01/01/2019,4.6,12.1\r\n", ifsBadLine, 1,
         "\"01/01/2019,4.6,12.1\" holds values separated by commas"},
        {"\"Date\",\"Tmin\"\r\n", ifsBadLine, 1, "\"\"Date\",\"Tmin\"\" holds values separated by commas"},
        // A field left empty between two tabs, or at either end of the line, hides in the tabs around it:
        // the line is said to hold an empty field, not only fewer columns.
        {"4.6\t12.1\t0.0\r\n5.1\t\t2.5\r\n", ifsUnequalColumns, 2,
         "the line holds 2 values where line 1 holds 3: a field between two tabs is empty: write its value, "
         "or "
         "-999 where it is missing"},
        {"4.6\t12.1\t0.0\r\n5.1\t13.0\t\r\n", ifsUnequalColumns, 2,
         "the line holds 2 values where line 1 holds 3"},
        {"4.6\t12.1\t0.0\r\n\t13.0\t2.5\r\n", ifsUnequalColumns, 2,
         "the line holds 2 values where line 1 holds 3"},
        {"4.6\t12.1\t0.0\r\n5.1 13.0\r\n", ifsUnequalColumns, 2,
         "the line holds 2 values where the other lines hold 3: write the missing value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ImportScanResult r = Scan("Lines.TXT", c.text);
        EXPECT_EQ(r.Status, c.status);
        EXPECT_EQ(r.Line, c.line);
        if (*c.reason == '\0')
            EXPECT_EQ(r.Reason, "");
        else
            EXPECT_EQ(r.Reason.substr(0, std::strlen(c.reason)), c.reason) << r.Reason;
        if (c.status == ifsGood) EXPECT_EQ(NrLines, 2);
    }
}

// A fixed-column file of long lines is read whole: its last values were cut at the 255th character (a rain
// of 0.8 read as 0.0, 13.2 as 13.0) and the series reported created; text past it is refused on its line.
TEST_F(ImportScanTest, EveryCharacterOfALongLineAndTheFirstTenFieldsCount) {
    const auto fixed = [](const char* rain) {
        return "1992" + std::string(240, ' ') + "12.5    " + rain; // 255 characters and more
    };
    ASSERT_EQ(fixed("0.8").size(), 255u);
    ImportScanResult r =
        Scan("Long.TXT", fixed("10.8") + "\r\n" + fixed("13.2") + "\r\n" + fixed("0.85") + "\r\n");
    EXPECT_EQ(r.Status, ifsGood);
    EXPECT_EQ(settings.NrColumns, 3);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[2].DataMin, 0.85);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[2].DataMax, 13.2);
    r = Scan("Long.TXT", fixed("0.8") + "\r\n" + fixed("0.8 text") + "\r\n");
    EXPECT_EQ(r.Status, ifsBadLine);
    EXPECT_EQ(r.Line, 2);

    // 12 numbers count as 10 columns; a following line of 11 also counts 10 and is accepted.
    r = Scan("Wide.TXT", "1 2 3 4 5 6 7 8 9 10 11 12\r\n1 2 3 4 5 6 7 8 9 10 x\r\n");
    EXPECT_EQ(r.Status, ifsBadLine); // the x is still a character of the line
    r = Scan("Wide.TXT", "1 2 3 4 5 6 7 8 9 10 11 12\r\n1 2 3 4 5 6 7 8 9 -10 11\r\n");
    EXPECT_EQ(r.Status, ifsGood);
    EXPECT_EQ(settings.NrColumns, 10);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[9].DataMin, -10.0);
}

TEST_F(ImportScanTest, TheMarkerDecidesWhatIsMissing) {
    const std::string text = "-999 0.0 5\r\n-999 3.5 6\r\n-999 0 7\r\n";
    ASSERT_EQ(Scan("M.TXT", text).Status, ifsGood);
    // A column of markers only keeps blank extremes and counts every line missing.
    EXPECT_EQ(ImportColumnsScan[0].NrMissing, 3);
    EXPECT_TRUE(IsUndefined(ImportColumnsScan[0].DataMin));
    EXPECT_TRUE(IsUndefined(ImportColumnsScan[0].DataMax));
    EXPECT_EQ(ImportColumnsScan[1].NrMissing, 0);

    UndefinedValue = 0.0; // with the marker 0 the dry days are missing
    ASSERT_EQ(ScanImportFile(settings).Status, ifsGood);
    EXPECT_EQ(ImportColumnsScan[0].NrMissing, 0);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[0].DataMin, -999.0);
    EXPECT_EQ(ImportColumnsScan[1].NrMissing, 2);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[1].DataMin, 3.5);
    EXPECT_DOUBLE_EQ(ImportColumnsScan[1].DataMax, 3.5);
}

TEST_F(ImportScanTest, NoFileAndUnreadableFile) {
    SelectImportFile(NoFileSelected);
    EXPECT_EQ(ScanImportFile(settings).Status, ifsNoFile);
    EXPECT_EQ(settings.NrColumns, -9);

    SelectImportFile("Gone.TXT");
    try {
        ScanImportFile(settings);
        FAIL() << "a file that cannot be opened must raise";
    } catch (const rt::InOutError& e) {
        EXPECT_NE(e.FileName().find("Gone.TXT"), std::string::npos);
    }
}

TEST_F(ImportScanTest, StatusTextsNameTheLine) {
    ImportStatusTexts t = ImportFileStatusTexts(ifsUnequalColumns, 7);
    EXPECT_EQ(t.FirstLine, "CAN NOT import data from requested file");
    EXPECT_EQ(t.LineInfo, "cannot read data : not all lines have the same number of columns");
    EXPECT_EQ(t.CheckLine, "check line : 7");
    EXPECT_EQ(t.ParameterMessage, "Undefined number of Climatic parameters");
    Language = 1;
    t = ImportFileStatusTexts(ifsIllegalNumber, 12);
    EXPECT_EQ(t.LineInfo, "à corriger: Contient des numéros illégaux");
    EXPECT_EQ(t.CheckLine, "vérifier la ligne : 12");
    t = ImportFileStatusTexts(ifsNoFile, 0);
    EXPECT_EQ(t.FileMessage, "aucun fichier sélectionné");
    EXPECT_TRUE(t.CheckLine.empty());
}

TEST_F(ImportScanTest, FileListOffersTxtAndCxtOnly) {
    folder.Write("IMPORT/b.cxt", "1\r\n");
    folder.Write("IMPORT/A.TXT", "1\r\n");
    folder.Write("IMPORT/c.PLU", "1\r\n");
    ImportFileList list = ListImportFiles(ImportPath);
    EXPECT_EQ(list.Files, (std::vector<std::string>{"A.TXT", "b.cxt"}));
    EXPECT_EQ(list.Info, "Select file from list");
    list = ListImportFiles(folder.Path("OBS/"));
    EXPECT_TRUE(list.Files.empty());
    EXPECT_EQ(list.Heading, "no files");
    EXPECT_EQ(list.Info, "No import files (*.CXT;*.TXT) found in this directory");
}

TEST_F(ImportScanTest, ParameterTableHoldsFortyDistinctCodesPaddedAsStored) {
    std::set<int> codes;
    for (const rep_ClimParameter& p : ClimaticParameterTable()) {
        codes.insert(p.Code);
        EXPECT_NE(ParameterGroupOf(p.Code), ParameterGroup::None) << p.Code;
    }
    EXPECT_EQ(codes.size(), 40u);
    const std::optional<rep_ClimParameter> tmax = FindClimParameter(101);
    ASSERT_TRUE(tmax);
    EXPECT_EQ(tmax->Symbol, "Tmax   ");
    EXPECT_EQ(tmax->Unit, "    °C     ");
    EXPECT_EQ(tmax->Description.size(), 36u);
    EXPECT_EQ(FindClimParameter(221)->Decimals, 4);
    EXPECT_EQ(FindClimParameter(602)->Decimals, 2);
    EXPECT_EQ(FindClimParameter(999)->Decimals, -9);
    EXPECT_FALSE(FindClimParameter(500));
}

// The rows speak the language in force when they are asked for: a table read in French and then in English
// after a reset (or a change of language) keeps nothing of the French.
TEST_F(ImportScanTest, ParameterTableFollowsTheLanguageThroughAReset) {
    EXPECT_EQ(FindClimParameter(210)->Symbol, "Tdew   ");
    Language = 1;
    EXPECT_EQ(FindClimParameter(210)->Symbol, "Trosée ");
    EXPECT_EQ(rt::Trim(FindClimParameter(302)->Unit), "km/jour");
    EXPECT_EQ(rt::Trim(ClimaticParameterTable()[39].Description), "Paramètre non pertinent");
    ResetSharedState();
    EXPECT_EQ(FindClimParameter(210)->Symbol, "Tdew   ");
    EXPECT_EQ(rt::Trim(FindClimParameter(425)->Unit), "cal/cm2.day");
}

TEST_F(ImportScanTest, AssigningFreesExclusiveColumnsAndUnifiesTheTemperatureScale) {
    settings.NrColumns = 6;
    auto codes = [&] {
        return std::vector<int>(settings.ColumnCodes.begin(), settings.ColumnCodes.begin() + 6);
    };

    AssignParameterToColumn(settings, 1, 103); // Tmin degC
    AssignParameterToColumn(settings, 2, 111); // Tmax degF turns the Tmin into degF
    EXPECT_EQ(codes(), (std::vector<int>{113, 111, -9, -9, -9, -9}));
    AssignParameterToColumn(settings, 3, 101); // Tmax degC frees the degF Tmax, the Tmin follows
    EXPECT_EQ(codes(), (std::vector<int>{103, -9, 101, -9, -9, -9}));

    AssignParameterToColumn(settings, 4, 225);
    AssignParameterToColumn(settings, 5, 221); // any vapour pressure unit excludes the others
    EXPECT_EQ(codes()[3], -9);
    EXPECT_EQ(codes()[4], 221);

    AssignParameterToColumn(settings, 4, 999);
    AssignParameterToColumn(settings, 6, 999); // may stand on several columns
    EXPECT_EQ(codes()[3], 999);
    EXPECT_EQ(codes()[5], 999);

    AssignParameterToColumn(settings, 2, 234); // wet bulb in degF converts the air temperatures
    EXPECT_EQ(codes(), (std::vector<int>{113, 234, 111, 999, 221, 999}));
    AssignParameterToColumn(settings, 6, 211); // dewpoint degF: same scale, nothing else changes
    EXPECT_EQ(codes(), (std::vector<int>{113, 234, 111, 999, 221, 211}));
    AssignParameterToColumn(settings, 5, 210); // dewpoint degC frees 211 and converts the rest
    EXPECT_EQ(codes(), (std::vector<int>{103, 232, 101, 999, 210, -9}));

    // Outside the scanned columns, or a code not in the table: nothing changes.
    const auto before = settings.ColumnCodes;
    AssignParameterToColumn(settings, 7, 601);
    AssignParameterToColumn(settings, 0, 601);
    AssignParameterToColumn(settings, 1, 104);
    EXPECT_EQ(settings.ColumnCodes, before);
}

TEST_F(ImportScanTest, ColumnDisplayListsMissingParametersAndOutOfLimitColumns) {
    // Tmax, rain (310 mm above the daily bound of 300), an unassigned column, a disregarded one, and a
    // column whose maximum equals its bound (ETo 10.0).
    ASSERT_EQ(Scan("D.TXT", "30 310 1 5 10.0\r\n20 0 2 6 4.0\r\n").Status, ifsGood);
    AssignParameterToColumn(settings, 1, 101);
    AssignParameterToColumn(settings, 2, 601);
    AssignParameterToColumn(settings, 4, 999);
    AssignParameterToColumn(settings, 5, 501);
    ParameterColumnsReport r = DisplayParameterColumns(settings);
    EXPECT_EQ(r.Columns[0].Kind, ColumnInformation::WithinLimits);
    EXPECT_EQ(r.Columns[0].Range, "within program limits");
    EXPECT_DOUBLE_EQ(r.Columns[0].Upper, 45.0);
    EXPECT_DOUBLE_EQ(r.Columns[0].Lower, -15.0);
    EXPECT_EQ(r.Columns[1].Kind, ColumnInformation::ExceedsLimits);
    EXPECT_EQ(r.Columns[1].Information, "Update data range");
    EXPECT_TRUE(ImportColumnsScan[1].OutOfLimits);
    EXPECT_EQ(r.Columns[2].Information, "Climatic parameter not yet specified");
    EXPECT_EQ(r.Columns[3].Range, "not relevant");
    EXPECT_EQ(r.Columns[4].Kind, ColumnInformation::WithinLimits);
    EXPECT_EQ(r.NotRelevantList, "Not relevant parameters :  4");
    EXPECT_EQ(r.ErrorList, " 2, 3");
    EXPECT_TRUE(r.AnyExceeds);
    EXPECT_TRUE(r.ImportBlocked);

    // Raising the rain bound and assigning the third column clears every complaint.
    settings.Limits.RainMaxDay = 400;
    AssignParameterToColumn(settings, 3, 999);
    r = DisplayParameterColumns(settings);
    EXPECT_FALSE(ImportColumnsScan[1].OutOfLimits);
    EXPECT_EQ(r.ErrorList, "");
    EXPECT_EQ(r.NotRelevantList, "Not relevant parameters :  3, 4");
    EXPECT_FALSE(r.ImportBlocked);
}

TEST_F(ImportScanTest, ColumnOfMarkersOnlyIsNotOutOfLimits) {
    ASSERT_EQ(Scan("U.TXT", "-999\r\n-999\r\n").Status, ifsGood);
    AssignParameterToColumn(settings, 1, 301);
    const ParameterColumnsReport r = DisplayParameterColumns(settings);
    EXPECT_EQ(r.Columns[0].Kind, ColumnInformation::WithinLimits);
    EXPECT_FALSE(ImportColumnsScan[0].OutOfLimits);
}

} // namespace
