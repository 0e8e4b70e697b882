/*
 * Checks the text of the two season result files, Run.OUT and Harvest.OUT, down to column widths,
 * rounding and the markers written when a value has no meaning. A test sets the shared model
 * state, calls the writers, and then compares the file read back as lines or passes it to the
 * readers that pick values out by column. The writers take part of their input from that shared
 * state and part as arguments, so both must be set before a line is written. The order of calls
 * matters: CreateRunFile or the first WriteHarvestHeader has to come before any line is appended.
 */
#include "engine/SeasonOutputs.h"

#include "results/OutputColumns.h"
#include "results/OutputDescriptions.h"
#include "results/OutputReaders.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/TextFile.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Only this start of the first line is compared, because the moment of writing that follows it
// differs from one test run to the next.
const char* const TimeStampStart = "Selvanor 7.1 (August 2023) - Output created on (date) : ";

// The fixture gives each test the same known season, since gtest calls SetUp before every test.
// Most of what it sets is global, so a new test that changes another global has to put it back
// itself or add it to SetUp.
class SeasonOutputs : public ::testing::Test {
protected:
    test::ProgramFolder folder;

    // A season with a distinct value in every total, a run from 1 April to 30 September 2005 on a
    // station's climate.
    void SetUp() override {
        ClimDataSetName = "Station.CLI";
        // The start year of the climate record decides whether years are printed. With 2005 the
        // result lines show the real year; the tests that put 1901 here expect 9999 instead.
        ClimRecord.PeriodStartYear = 2005;
        Simulation.FirstSimDay = DateToDayNumber(1, 4, 2005);
        Simulation.LastSimDay = DateToDayNumber(30, 9, 2005);
        Crop.FirstCropDay = DateToDayNumber(1, 4, 2005);
        // The order of these values is the order of the totals' indices, so a total inserted in
        // the middle shifts every later one. The first two are the demands behind the percentages:
        // evaporation 121 of 200 gives 60.5 %, and transpiration 300 of 400 gives 75 %.
        const double sums[NrSeasonTotals] = {200.0, 400.0, 321.4, 150.6, 420.2, 51.3,  88.8,
                                             121.0, 300.0, 280.4, 60.0,  12.7,  8.123, 3.456,
                                             9.0,   10.0,  8.5,   1.234, 0.567, 0.089};
        for (int i = 0; i < NrSeasonTotals; ++i)
            SeasonTotals.Sums[i] = sums[i];
        SaltTotals.TotalEnd = 12.3456;
        RunCO2 = 379.5;
        FieldManagement.FertilityStress = 25;
        // The cover has to be clearly above zero, or the harvest index is written as -9.9 and not
        // worked out from yield and biomass.
        CanopyCover = 0.35;
        // A percentage: the fresh yield is the dry yield divided by 0.25, so 3.456 becomes 13.824.
        // Both -9 and 0 mean that no fresh yield can be given.
        Crop.FreshYieldDryMatter = 25;
        Simulation.Storage.StoredBiomass = 0.5;
        run.RunSumETo = 612.7;
        run.RunSumGDD = 1834.2;
        run.DaysWithCanopy = 140;
        run.MeanSaltStress = 12.4;
        run.MeanWeedStress = 3.2;
        run.MeanColdStress = 1.6;
        run.MeanExpStress = 20.7;
        run.MeanStoStress = 8.2;
        run.SeasonBin = 0.25;
    }

    // Holds what WriteSeasonalLine receives as its argument; sums, dates, crop and canopy reach it
    // through the shared state.
    rep_RunSeasonValues run;

    // Reads the file from disk at each call, so lines fetched earlier do not show what is written
    // later and have to be fetched again.
    std::vector<std::string> RunFile() const { return test::SplitCrLf(folder.Read("SIMUL/Run.OUT")); }
    std::vector<std::string> HarvestFile() const { return test::SplitCrLf(folder.Read("SIMUL/Harvest.OUT")); }
};

TEST_F(SeasonOutputs, RunFileHeaderInBothLanguages) {
    CreateRunFile();
    std::vector<std::string> lines = RunFile();
    // Five lines make up the whole header: time stamp, title, blank line, column headings and
    // units. The first run's line therefore has index 5 in the tests below.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind(TimeStampStart, 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "Simulation run");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(
        lines[3],
        "    RunNr     Day1   Month1    Year1     Rain      ETo       GD     CO2"
        "      Irri   Infilt   Runoff    Drain   Upflow        E     E/Ex       Tr      TrW   Tr/Trx"
        "    SaltIn   SaltOut    SaltUp  SaltProf"
        "     Cycle   SaltStr  FertStr  WeedStr  TempStr   ExpStr   StoStr"
        "  BioMass  Brelative   HI    Y(dry)  Y(fresh)    WPet      Bin     Bout     DayN   MonthN    YearN");
    EXPECT_EQ(lines[4],
              "                                           mm       mm    °C.day    ppm"
              "        mm       mm       mm       mm       mm       mm        %       mm       mm        %"
              "    ton/ha    ton/ha    ton/ha    ton/ha"
              "      days       %        %        %        %        %        %  "
              "  ton/ha        %       %    ton/ha   ton/ha    kg/m3   ton/ha   ton/ha");

    // The language is read when the header is written, so the file has to be created again before
    // the French text appears.
    Language = 1;
    CreateRunFile();
    lines = RunFile();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("Selvanor 7.1 (Août 2023) - Fichier de sortie créé le (date) : ", 0), 0u);
    EXPECT_EQ(lines[1], "Simulation");
    // These eight headings are 71 characters wide but 72 bytes long, because the accented letter
    // takes two bytes in the text compared here. The length passed to substr counts bytes.
    EXPECT_EQ(lines[3].substr(0, 72),
              "    RunNr    Jour1    Mois1   Année1     Rain      ETo       GD     CO2");
    const std::string last = "    JourN    MoisN   AnnéeN";
    EXPECT_EQ(lines[3].substr(lines[3].size() - last.size()), last);
    // The degree sign is one byte of the file's character set.
    EXPECT_NE(folder.Read("SIMUL/Run.OUT").find("°C.day"), std::string::npos);
}

TEST_F(SeasonOutputs, SeasonalLineOfAHandSetRun) {
    CreateRunFile();
    // Several columns are worked out while writing. Relative biomass is 8.123 / 10 = 81 %, and the
    // harvest index is 3.456 / 8.123 = 42.5 %. Water productivity divides the yield by
    // transpiration plus crop evaporation: 0.3456 kg per m2 over 0.360 m3 per m2 gives 0.96 kg/m3.
    WriteSeasonalLine(2, run);
    std::vector<std::string> lines = RunFile();
    ASSERT_EQ(lines.size(), 6u);
    // E/Ex is 60.5 % before rounding and rounds to the even 60.
    EXPECT_EQ(lines[5],
              "        2        1        4     2005      321      613     1834   379.50      151      420"
              "       51       89       13      121       60      300      280       75     1.234     0.567"
              "     0.089    12.346      140       12       25        3        2       21        8     8.123"
              "       81     42.5    3.456   13.824     0.96    0.250    0.500       30        9     2005");
}

// Splits a heading line into its pieces and puts them in capitals, so that headings and table
// symbols can be compared without regard to case. The pieces are views into the line, hence the
// copy to a string before converting.
std::vector<std::string> UpperPieces(const std::string& line) {
    std::vector<std::string> out;
    for (std::string_view piece : rt::SplitPieces(line))
        out.push_back(rt::UpperCase(std::string(piece)));
    return out;
}

TEST_F(SeasonOutputs, RunLinesAreHeadedAndReadBackUnderTheirTableEntries) {
    CreateRunFile();
    WriteSeasonalLine(1, run);
    // Makes the second line differ from the first, so that the Cycle value of 99 checked below
    // proves that the second run was read.
    run.DaysWithCanopy = 99;
    WriteSeasonalLine(2, run);
    // The heading and the legend spell the biomass with other capitals.
    std::vector<std::string> symbols;
    for (const rep_OutputColumn& c : RunColumns())
        symbols.push_back(rt::UpperCase(c.Symbol));
    EXPECT_EQ(UpperPieces(RunFile()[3]), symbols);

    const std::vector<rep_OutputLine> runs = ReadRunLines(SimulPath + "Run.OUT");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Numbers.size(), RunColumns().size());
    struct Case {
        int column;
        double expected;
    };
    const Case cases[] = {
        {ColumnNr(RunOut::RunNr), 2},    {ColumnNr(RunOut::Year1), 2005},      {ColumnNr(RunOut::Rain), 321},
        {ColumnNr(RunOut::CO2), 379.5},  {ColumnNr(RunOut::SaltProf), 12.346}, {ColumnNr(RunOut::Cycle), 99},
        {ColumnNr(RunOut::FertStr), 25}, {ColumnNr(RunOut::Biomass), 8.123},   {ColumnNr(RunOut::WPet), 0.96},
        {ColumnNr(RunOut::Bout), 0.5},   {ColumnNr(RunOut::MonthN), 9},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(runs[1](c.column), c.expected) << "column " << c.column;
    // The run window's seasonal results name their columns through the same table.
    EXPECT_EQ(SeasonalParameterColumn(0), ColumnNr(RunOut::Rain));
    EXPECT_EQ(SeasonalParameterColumn(18), ColumnNr(RunOut::Cycle));
    EXPECT_EQ(SeasonalParameterColumn(25), ColumnNr(RunOut::Biomass));
    EXPECT_EQ(SeasonalParameterColumn(30), ColumnNr(RunOut::WPet));
    // A missing file gives an empty list here and does not throw, unlike appending to a missing
    // file.
    EXPECT_TRUE(ReadRunLines(SimulPath + "Missing.OUT").empty());
}

TEST_F(SeasonOutputs, HarvestCuttingsAreReadBackUnderTheirTableEntries) {
    SeasonTotals = rep_SeasonTotals{};
    WriteHarvestHeader(1, "  1");
    SeasonTotals[SeasonSum::Biomass] = 2.5;
    SeasonTotals[SeasonSum::Yield] = 1.25;
    // The day count takes the first crop day as day 1, so 15 May after a start on 1 April is day
    // 45. The last two arguments are the sums of biomass and yield at the previous cutting, zero
    // for the first one.
    WriteHarvestLine(1, DateToDayNumber(15, 5, 2005), 45, 45, 0.0, 0.0);
    WriteHarvestLine(HarvestClosingNr, DateToDayNumber(1, 10, 2005), 184, 139, 2.5, 1.25);
    Crop.FreshYieldDryMatter = -9;
    WriteHarvestHeader(2, "  2");
    SeasonTotals[SeasonSum::Biomass] = 4.0;
    SeasonTotals[SeasonSum::Yield] = 2.0;
    WriteHarvestLine(1, DateToDayNumber(10, 5, 2006), 40, 40, 0.0, 0.0);
    // The cutting's own amounts are the season totals less the two sums passed in: 4.0 - 1.5 = 2.5
    // of biomass and 2.0 - 0.5 = 1.5 of yield. The sums passed differ on purpose from the totals
    // at the first cutting, which shows that the arguments are what is subtracted.
    WriteHarvestLine(2, DateToDayNumber(14, 6, 2006), 75, 35, 1.5, 0.5);

    // The heading holds the table's symbols, each sum under its column.
    std::vector<std::string> symbols;
    for (const rep_OutputColumn& c : HarvestColumns())
        symbols.push_back(rt::UpperCase(c.Symbol));
    EXPECT_EQ(UpperPieces(HarvestFile()[4]), symbols);

    const auto first = ReadHarvestRun(SimulPath + "Harvest.OUT", 1);
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->Cuttings.size(), 1u) << "the closing line is no cutting";
    const rep_HarvestCutting& a = first->Cuttings[0];
    EXPECT_EQ((std::vector<int>{a.Nr, a.Day, a.Month, a.Year, a.DAP, a.Interval}),
              (std::vector<int>{1, 15, 5, 2005, 45, 45}));
    EXPECT_EQ((std::vector<double>{a.Biomass, a.SumBiomass, a.DryYield, a.SumDryYield, a.FreshYield,
                                   a.SumFreshYield}),
              (std::vector<double>{2.5, 2.5, 1.25, 1.25, 5.0, 5.0}));
    EXPECT_TRUE(a.FreshGiven);

    const auto second = ReadHarvestRun(SimulPath + "Harvest.OUT", 2);
    ASSERT_TRUE(second.has_value());
    ASSERT_EQ(second->Cuttings.size(), 2u);
    const rep_HarvestCutting& b = second->Cuttings[1];
    EXPECT_EQ((std::vector<double>{b.Biomass, b.SumBiomass, b.DryYield, b.SumDryYield}),
              (std::vector<double>{2.5, 4.0, 1.5, 2.0}));
    EXPECT_FALSE(b.FreshGiven) << "a crop without the dry matter of its fresh yield";
    // A run number that has no block in the file gives an empty optional, not an error.
    EXPECT_FALSE(ReadHarvestRun(SimulPath + "Harvest.OUT", 3).has_value());
}

TEST_F(SeasonOutputs, AHarvestLineWithoutItsYieldsIsRefusedNamingTheFile) {
    {
        // The writer lives in its own block so that it is destroyed, and the file closed, before
        // the reader opens it. The cutting line stops after its biomass, where the sums and yields
        // should follow.
        rt::TextWriter out(SimulPath + "Harvest.OUT");
        out.WriteLn("stamp").WriteLn("title").WriteLn().WriteLn("** Run number:  1").WriteLn("heads");
        out.WriteLn("units").WriteLn("     0     1     4  2005      0.000     0.000");
        out.WriteLn("     1    15     5  2005    45    45       2.500");
    }
    try {
        // The call stands in a try block because the message is checked as well: it has to name
        // both the file and the kind of line that could not be read.
        ReadHarvestRun(SimulPath + "Harvest.OUT", 1);
        ADD_FAILURE() << "a cutting line without its yields was read";
    } catch (const rt::InOutError& e) {
        EXPECT_NE(std::string(e.what()).find("Harvest.OUT"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("harvest event"), std::string::npos) << e.what();
    }
}

// Each case changes one condition of the standard season and checks the single column that
// responds to it. The markers differ in form because each keeps its column's number of decimals:
// -9, -9.9 or -9.900.
TEST_F(SeasonOutputs, SeasonalLineSentinels) {
    // Token positions: 0 RunNr, 1-3 first date, 14 E/Ex, 17 Tr/Trx, 22 Cycle, 29 BioMass, 30 Brelative, 31
    // HI, 33 Y(fresh), 34 WPet, 37-39 last date.
    struct Case {
        const char* what;
        // Receives a copy of the run's values to change, but many cases ignore it and change the
        // shared state directly.
        std::function<void(rep_RunSeasonValues&)> set;
        int token;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"typical year: first year",
         [](rep_RunSeasonValues&) {
             ClimRecord.PeriodStartYear = 1901;
             Simulation.FirstSimDay = DateToDayNumber(1, 11, 1901);
             Simulation.LastSimDay = DateToDayNumber(28, 2, 1902);
         },
         3, "9999"},
        {"typical year: last year also across the year end",
         [](rep_RunSeasonValues&) {
             ClimRecord.PeriodStartYear = 1901;
             Simulation.FirstSimDay = DateToDayNumber(1, 11, 1901);
             Simulation.LastSimDay = DateToDayNumber(28, 2, 1902);
         },
         39, "9999"},
        {"the next typical year of a project: first year",
         [](rep_RunSeasonValues&) {
             // The record still starts in 1901 while the run starts in 1902, so the choice of 9999
             // cannot rest on the run's own year being 1901.
             ClimRecord.PeriodStartYear = 1901;
             Simulation.FirstSimDay = DateToDayNumber(1, 11, 1902);
             Simulation.LastSimDay = DateToDayNumber(28, 2, 1903);
         },
         3, "9999"},
        {"the next typical year of a project: last year",
         [](rep_RunSeasonValues&) {
             ClimRecord.PeriodStartYear = 1901;
             Simulation.FirstSimDay = DateToDayNumber(1, 11, 1902);
             Simulation.LastSimDay = DateToDayNumber(28, 2, 1903);
         },
         39, "9999"},
        {"station: last year across the year end",
         [](rep_RunSeasonValues&) { Simulation.LastSimDay = DateToDayNumber(28, 2, 2006); }, 39, "2006"},
        {"canopy died by the last day", [](rep_RunSeasonValues&) { CanopyCover = 0.0004; }, 31, "-9.9"},
        {"no day with green canopy", [](rep_RunSeasonValues& r) { r.DaysWithCanopy = -9; }, 22, "-9"},
        {"dry matter not given", [](rep_RunSeasonValues&) { Crop.FreshYieldDryMatter = -9; }, 33, "-9.900"},
        {"dry matter of 0", [](rep_RunSeasonValues&) { Crop.FreshYieldDryMatter = 0; }, 33, "-9.900"},
        {"no evaporation demand", [](rep_RunSeasonValues&) { SeasonTotals[SeasonSum::Ex] = 0.0; }, 14, "-9"},
        {"no transpiration demand", [](rep_RunSeasonValues&) { SeasonTotals[SeasonSum::Trx] = 0.0; }, 17,
         "-9"},
        {"relative biomass at most 100",
         [](rep_RunSeasonValues&) { SeasonTotals[SeasonSum::ReferenceBiomass] = 7.0; }, 30, "100"},
        {"no reference biomass",
         [](rep_RunSeasonValues&) { SeasonTotals[SeasonSum::ReferenceBiomass] = 0.0; }, 30, "-9"},
        {"no yield: no water productivity",
         [](rep_RunSeasonValues&) { SeasonTotals[SeasonSum::Yield] = 0.0; }, 34, "0.00"},
        {"no water used: no water productivity",
         [](rep_RunSeasonValues&) {
             // Both terms of the water used have to be zero; with either one left, the divisor
             // would be above zero and a productivity would be printed.
             SeasonTotals[SeasonSum::Transpiration] = 0.0;
             SeasonTotals[SeasonSum::CropEvaporation] = 0.0;
         },
         34, "0.00"},
    };
    for (const Case& c : cases) {
        // Puts back the globals changed by the case before, since gtest calls SetUp only once for
        // the whole loop. A case that changes a global which SetUp does not assign would leak into
        // the cases after it.
        SetUp();
        rep_RunSeasonValues values = run;
        c.set(values);
        // Starting the file again leaves one seasonal line in it, so the last line belongs to the
        // case at hand.
        CreateRunFile();
        WriteSeasonalLine(1, values);
        std::vector<std::string> tokens = test::Tokens(RunFile().back());
        ASSERT_EQ(tokens.size(), 40u) << c.what;
        EXPECT_EQ(tokens[c.token], c.expected) << c.what;
    }
}

TEST_F(SeasonOutputs, RunFileOfThreeRunsHoldsOneHeaderAndALinePerRun) {
    CreateRunFile();
    for (int r = 1; r <= 3; ++r)
        WriteSeasonalLine(r, run);
    std::vector<std::string> lines = RunFile();
    ASSERT_EQ(lines.size(), 8u);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(test::Tokens(lines[4 + r])[0], std::to_string(r));
    // A repeat of the project starts the file again.
    CreateRunFile();
    EXPECT_EQ(RunFile().size(), 5u);
}

// Appending to a file that was never started has to throw and must not create it, or a result file
// without its header would be left behind.
TEST_F(SeasonOutputs, AppendingNeedsTheRunFile) {
    EXPECT_THROW(WriteSeasonalLine(1, run), rt::InOutError);
    EXPECT_THROW(WriteHarvestHeader(2, "  2"), rt::InOutError);
    EXPECT_THROW(WriteHarvestLine(1, Simulation.FirstSimDay, 1, 1, 0.0, 0.0), rt::InOutError);
    EXPECT_FALSE(folder.Exists("SIMUL/Run.OUT"));
    EXPECT_FALSE(folder.Exists("SIMUL/Harvest.OUT"));
    CreateRunFile();
    EraseRunFile();
    EXPECT_FALSE(folder.Exists("SIMUL/Run.OUT"));
    EraseRunFile(); // nothing left to erase is no failure
}

TEST_F(SeasonOutputs, HarvestFileOfTwoRunsWithCuttings) {
    SeasonTotals = rep_SeasonTotals{};
    WriteHarvestHeader(1, "  1");
    SeasonTotals[SeasonSum::Biomass] = 2.5;
    SeasonTotals[SeasonSum::Yield] = 1.25;
    WriteHarvestLine(1, DateToDayNumber(15, 5, 2005), 45, 45, 0.0, 0.0);
    SeasonTotals[SeasonSum::Biomass] = 4.0;
    SeasonTotals[SeasonSum::Yield] = 2.0;
    // The amounts of this cutting are differences from the previous sums: 4.0 - 2.5 = 1.5 of
    // biomass and 2.0 - 1.25 = 0.75 of dry yield. Fresh yield at 25 % dry matter is then 0.75 /
    // 0.25 = 3.0, and its sum 2.0 / 0.25 = 8.0.
    WriteHarvestLine(2, DateToDayNumber(14, 6, 2005), 75, 30, 2.5, 1.25);
    // The closing number makes a line with the date and the sums only; day count, interval and the
    // amounts of a single cutting stay blank, although they are passed.
    WriteHarvestLine(HarvestClosingNr, DateToDayNumber(1, 10, 2005), 184, 109, 4.0, 2.0);

    SeasonTotals[SeasonSum::Biomass] = 0.0;
    SeasonTotals[SeasonSum::Yield] = 0.0;
    WriteHarvestHeader(2, "  2");

    std::vector<std::string> lines = HarvestFile();
    const std::vector<std::string> expected = {
        "Biomass and Yield at Multiple cuttings",
        "",
        "** Run number:  1",
        "    Nr   Day  Month Year   DAP Interval  Biomass    Sum(B)   Dry-Yield  Sum(Y) Fresh-Yield  Sum(Y)",
        "                                 days     ton/ha    ton/ha    ton/ha    ton/ha    ton/ha    ton/ha",
        "     0     1     4  2005                             0.000               0.000               0.000",
        "     1    15     5  2005    45    45       2.500     2.500     1.250     1.250     5.000     5.000",
        "     2    14     6  2005    75    30       1.500     4.000     0.750     2.000     3.000     8.000",
        "  9999     1    10  2005                             4.000               2.000               8.000",
        "",
        "** Run number:  2",
        "    Nr   Day  Month Year   DAP Interval  Biomass    Sum(B)   Dry-Yield  Sum(Y) Fresh-Yield  Sum(Y)",
        "                                 days     ton/ha    ton/ha    ton/ha    ton/ha    ton/ha    ton/ha",
        "     0     1     4  2005                             0.000               0.000               0.000",
    };
    // The time stamp line is not in the expected list, hence one line more, and the shift by one
    // in the loop below.
    ASSERT_EQ(lines.size(), expected.size() + 1);
    EXPECT_EQ(lines[0].rfind(TimeStampStart, 0), 0u);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i + 1], expected[i]) << "line " << i + 2;
}

TEST_F(SeasonOutputs, HarvestLinesWithoutDryMatterOrYear) {
    ClimRecord.PeriodStartYear = 1901; // a typical year
    // With -9 the two fresh yield columns are left out of the lines altogether, whereas a dry
    // matter of 0 keeps them and fills them with a marker.
    Crop.FreshYieldDryMatter = -9;
    Crop.FirstCropDay = DateToDayNumber(10, 3, 1901);
    Language = 1;
    SeasonTotals = rep_SeasonTotals{};
    WriteHarvestHeader(1, "  1");
    SeasonTotals[SeasonSum::Biomass] = 3.0;
    SeasonTotals[SeasonSum::Yield] = 1.5;
    WriteHarvestLine(1, DateToDayNumber(20, 5, 1901), 72, 72, 0.0, 0.0);
    WriteHarvestLine(HarvestClosingNr, DateToDayNumber(5, 1, 1902), 302, 230, 3.0, 1.5);
    std::vector<std::string> lines = HarvestFile();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "Biomass et rendement aux récoltes multiples");
    EXPECT_EQ(lines[3], "** Run number:  1"); // English in both languages
    EXPECT_EQ(lines[6], "     0    10     3  9999                             0.000               0.000");
    EXPECT_EQ(lines[7], "     1    20     5  9999    72    72       3.000     3.000     1.500     1.500");
    // The year follows the crop's first year, also for a day of the next calendar year.
    EXPECT_EQ(lines[8], "  9999     5     1  9999                             3.000               1.500");

    // The next typical year of a project writes no year either.
    Crop.FirstCropDay = DateToDayNumber(10, 3, 1902);
    WriteHarvestHeader(2, "  2");
    WriteHarvestLine(1, DateToDayNumber(20, 5, 1902), 72, 72, 0.0, 0.0);
    lines = HarvestFile();
    ASSERT_EQ(lines.size(), 15u);
    for (size_t i : {13u, 14u})
        EXPECT_EQ(test::Tokens(lines[i])[3], "9999") << lines[i];
}

// Dividing by a dry matter of zero would give an infinite fresh yield, so both fresh columns have
// to show -9.000. All twelve columns remain, which keeps the line readable by position.
TEST_F(SeasonOutputs, HarvestLinesWithADryMatterOfZeroStayFinite) {
    Crop.FreshYieldDryMatter = 0;
    WriteHarvestHeader(1, "  1");
    SeasonTotals[SeasonSum::Biomass] = 3.0;
    SeasonTotals[SeasonSum::Yield] = 1.5;
    WriteHarvestLine(1, DateToDayNumber(20, 5, 2005), 50, 50, 0.0, 0.0);
    std::vector<std::string> tokens = test::Tokens(HarvestFile().back());
    ASSERT_EQ(tokens.size(), 12u);
    EXPECT_EQ(tokens[10], "-9.000");
    EXPECT_EQ(tokens[11], "-9.000");
}

} // namespace
