/*
 * Writes the season results of a run as fixed-column text to Run.OUT and Harvest.OUT in the
 * SimulPath folder. The values come from the shared season totals and model state as they stand at
 * the moment of the call, so a line has to be written before those are reset or moved on. Each
 * line is laid out in memory through an output column line and then appended. Appending demands an
 * existing file, so the header routine of a file has to run before its line routine. Every writer
 * opens and closes its file itself, and none stays open between calls.
 */
#include "engine/SeasonOutputs.h"

#include "core/DayNumbers.h"
#include "core/RunDays.h"
#include "engine/OutputFiles.h"
#include "results/OutputColumns.h"
#include "results/OutputDescriptions.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

using rt::TextWriter;

double Sum(SeasonSum s) {
    return SeasonTotals[s];
}

std::string RunFileName() {
    return SimulPath + "Run.OUT";
}
std::string HarvestFileName() {
    return SimulPath + "Harvest.OUT";
}

// Fresh yield (ton/ha) of a dry yield for the crop's dry matter content of the fresh yield. Only called
// when that content is given (not -9); a content of 0 or less cannot give a fresh yield and is written as
// not applicable instead of a division by zero.
double FreshOf(double dryYield) {
    int dm = Crop.FreshYieldDryMatter;
    if (dm <= 0) return OutputNoValue;
    // The content is a percentage: 5 ton/ha dry at 20 % gives 5 / 0.2 = 25 ton/ha fresh.
    return dryYield / (dm / 100.0);
}

// Only -9 means not given. A content of 0 counts as given, so the fresh columns are still filled,
// with the no-value mark from FreshOf.
bool FreshYieldGiven() {
    return Crop.FreshYieldDryMatter != -9;
}

// Opens a file of the run for appending. It must exist: appending would otherwise quietly start a file
// without its header.
void OpenForAppending(TextWriter& out, const std::string& name) {
    if (!rt::FileExists(name)) throw rt::InOutError(name, 0, "cannot open the file for appending");
    out.Open(name, TextWriter::Mode::Append);
}

// The line of the crop's first day and the closing line of a run in "Harvest.OUT": the number, the date and
// the season's sums, each under its column.
std::string SumsLine(int Nr, int Day, int Month, int Year, double Biomass, double Yield) {
    using namespace HarvestOut;
    rt::NumberLine numbers;
    OutputColumnLine line(numbers, HarvestColumns());
    line.Put(HarvestOut::Nr, Nr);
    line.Put(HarvestOut::Day, Day);
    line.Put(HarvestOut::Month, Month);
    line.Put(HarvestOut::Year, Year);
    // Each sum takes the room from the first column named to the second, so the age, the interval
    // and the amounts per cut get no value of their own on these lines.
    line.PutSpanning(HarvestOut::DAP, SumBiomass, Biomass);
    line.PutSpanning(HarvestOut::DryYield, SumDryYield, Yield);
    if (FreshYieldGiven()) line.PutSpanning(FreshYield, SumFreshYield, FreshOf(Yield));
    return std::string(numbers.Text());
}

} // namespace

void CreateRunFile() {
    TextWriter out(RunFileName());
    WriteTimeStampLine(out);
    out.WriteLn(LangText("Simulation run", "Simulation"));
    out.WriteLn();
    // The captions and the units below are spaced by hand, while the values are placed by
    // RunColumns(): a column changed there has to be changed in both header lines, and in both
    // languages.
    out.Write(LangText("    RunNr     Day1   Month1    Year1     Rain      ETo       GD     CO2",
                       "    RunNr    Jour1    Mois1   Année1     Rain      ETo       GD     CO2"));
    out.Write("      Irri   Infilt   Runoff    Drain   Upflow        E     E/Ex       Tr      TrW   Tr/Trx");
    out.Write("    SaltIn   SaltOut    SaltUp  SaltProf");
    out.Write("     Cycle   SaltStr  FertStr  WeedStr  TempStr   ExpStr   StoStr");
    out.WriteLn(LangText(
        "  BioMass  Brelative   HI    Y(dry)  Y(fresh)    WPet      Bin     Bout     DayN   MonthN    YearN",
        "  BioMass  Brelative   HI    Y(dry)  Y(fresh)    WPet      Bin     Bout    JourN    MoisN   "
        "AnnéeN"));
    out.Write("                                           mm       mm    °C.day    ppm");
    out.Write("        mm       mm       mm       mm       mm       mm        %       mm       mm        %");
    out.Write("    ton/ha    ton/ha    ton/ha    ton/ha");
    out.Write("      days       %        %        %        %        %        %  ");
    out.WriteLn("  ton/ha        %       %    ton/ha   ton/ha    kg/m3   ton/ha   ton/ha");
    out.Close();
}

void WriteSeasonalLine(int RunNumber, const rep_RunSeasonValues& Run) {
    int day1 = 0, month1 = 0, year1 = 0, dayN = 0, monthN = 0, yearN = 0;
    DayNumberToDate(Simulation.FirstSimDay, day1, month1, year1);
    DayNumberToDate(Simulation.LastSimDay, dayN, monthN, yearN);
    const RunDating run = DatingOfCurrentRun();
    // Day and month come from the day number, but the year is replaced by the one the run's dating
    // prescribes, since a run need not be linked to a year.
    year1 = WrittenYearOfRunDay(run, Simulation.FirstSimDay);
    yearN = WrittenYearOfRunDay(run, Simulation.LastSimDay);

    using namespace RunOut;
    rt::NumberLine text;
    OutputColumnLine line(text, RunColumns());
    line.Put(RunNr, RunNumber);
    line.Put(Day1, day1);
    line.Put(Month1, month1);
    line.Put(Year1, year1);
    line.Put(Rain, Sum(SeasonSum::Rain));
    line.Put(ETo, Run.RunSumETo);
    line.Put(GD, Run.RunSumGDD);
    line.Put(CO2, RunCO2);
    line.Put(Irri, Sum(SeasonSum::Irrigation));
    line.Put(Infilt, Sum(SeasonSum::Infiltrated));
    line.Put(Runoff, Sum(SeasonSum::Runoff));
    line.Put(Drain, Sum(SeasonSum::Drainage));
    line.Put(Upflow, Sum(SeasonSum::CapillaryRise));
    line.Put(E, Sum(SeasonSum::Evaporation));
    // A whole percentage: 30 mm of 120 mm gives 25. Without a positive divisor the no-value mark
    // is written; the same holds for Tr/Trx below.
    line.Put(EEx,
             Sum(SeasonSum::Ex) > 0.0
                 ? static_cast<double>(rt::Round(100.0 * Sum(SeasonSum::Evaporation) / Sum(SeasonSum::Ex)))
                 : OutputNoValue);
    line.Put(Tr, Sum(SeasonSum::Transpiration));
    line.Put(TrW, Sum(SeasonSum::TrW));
    line.Put(TrTrx,
             Sum(SeasonSum::Trx) > 0.0
                 ? static_cast<double>(rt::Round(100.0 * Sum(SeasonSum::Transpiration) / Sum(SeasonSum::Trx)))
                 : OutputNoValue);
    line.Put(SaltIn, Sum(SeasonSum::SaltIn));
    line.Put(RunOut::SaltOut, Sum(SeasonSum::SaltOut));
    line.Put(SaltUp, Sum(SeasonSum::SaltUp));
    line.Put(SaltProf, SaltTotals.TotalEnd);
    // Stays -9 when the run had no day with canopy, and is written as such.
    line.Put(Cycle, Run.DaysWithCanopy);
    line.Put(SaltStr, Run.MeanSaltStress);
    line.Put(FertStr, FieldManagement.FertilityStress);
    line.Put(WeedStr, Run.MeanWeedStress);
    line.Put(TempStr, Run.MeanColdStress);
    line.Put(ExpStr, Run.MeanExpStress);
    line.Put(StoStr, Run.MeanStoStress);

    double biomass = Sum(SeasonSum::Biomass), yield = Sum(SeasonSum::Yield);
    line.Put(Biomass, biomass);
    int relative = OutputNoValue;
    // Percentage of the reference biomass, capped at 100: 8.4 against 12 ton/ha gives 70, while
    // 12.6 against 12 gives 105 and is written as 100. If either is zero, the no-value mark stays.
    if (biomass > 0.0 && Sum(SeasonSum::ReferenceBiomass) > 0.0) {
        relative = static_cast<int>(rt::Round(100.0 * biomass / Sum(SeasonSum::ReferenceBiomass)));
        if (relative > 100) relative = 100;
    }
    line.Put(Brelative, relative);
    // A cover that rounds to zero thousandths counts as gone: 0.0004 gives Round(0.4) = 0, and the
    // harvest index is then written as not applicable even when there is a yield.
    bool canopyLeft = rt::Round(1000.0 * CanopyCover) > 0;
    line.Put(HI, biomass > 0.0 && yield > 0.0 && canopyLeft ? 100.0 * yield / biomass : OutputNoValueTenths);
    line.Put(YDry, yield);
    int dm = Crop.FreshYieldDryMatter;
    // Both -9 (not given) and 0 are kept away from the division.
    line.Put(YFresh, dm != -9 && dm != 0 ? yield / (dm / 100.0) : OutputNoValueTenths);
    double water = Sum(SeasonSum::Transpiration) + Sum(SeasonSum::CropEvaporation);
    // Converts ton/ha to kg/ha (x 1000) and mm to m3/ha (x 10): 6 ton/ha over 400 mm gives 6000 /
    // 4000 = 1.5 kg/m3. Without yield or water the result is 0, not the no-value mark.
    line.Put(WPet,
             (Sum(SeasonSum::Transpiration) > 0.0 || Sum(SeasonSum::CropEvaporation) > 0.0) && yield > 0.0
                 ? 1000.0 * yield / (10.0 * water)
                 : 0.0);
    line.Put(Bin, Run.SeasonBin);
    line.Put(Bout, Simulation.Storage.StoredBiomass);
    line.Put(DayN, dayN);
    line.Put(MonthN, monthN);
    line.Put(YearN, yearN);

    TextWriter out;
    OpenForAppending(out, RunFileName());
    out.WriteLn(text.Text());
    out.Close();
}

// After this, CreateRunFile has to run again before a seasonal line can be written, because
// appending throws on a missing file.
void EraseRunFile() {
    rt::EraseIfExists(RunFileName());
}

void WriteHarvestHeader(int RunNumber, const std::string& RunText) {
    TextWriter out;
    // Run 1 starts the file with its time stamp and title; later runs add their block to it and
    // throw when it does not exist. RunNumber decides only this, the number shown is RunText.
    if (RunNumber == 1) {
        out.Open(HarvestFileName());
        WriteTimeStampLine(out);
        out.WriteLn(LangText("Biomass and Yield at Multiple cuttings",
                             "Biomass et rendement aux récoltes multiples"));
    } else {
        OpenForAppending(out, HarvestFileName());
    }
    out.WriteLn();
    out.Write("** Run number:").WriteLn(RunText);
    out.WriteLn(
        "    Nr   Day  Month Year   DAP Interval  Biomass    Sum(B)   Dry-Yield  Sum(Y) Fresh-Yield  Sum(Y)");
    out.WriteLn(
        "                                 days     ton/ha    ton/ha    ton/ha    ton/ha    ton/ha    ton/ha");

    int day = 0, month = 0, year = 0;
    DayNumberToDate(Crop.FirstCropDay, day, month, year);
    year = WrittenYearOfRunDay(DatingOfCurrentRun(), Crop.FirstCropDay);
    // Without a linked year the date can come out with day 0, which is written as day 1.
    if (year == YearNotLinkedWritten && day == 0) day = 1;
    out.WriteLn(SumsLine(0, day, month, year, Sum(SeasonSum::Biomass), Sum(SeasonSum::Yield)));
    out.Close();
}

void WriteHarvestLine(int Nr, int DayNr, int DAP, int DaysSinceCut, double BiomassAtLastCut,
                      double YieldAtLastCut) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    year = WrittenYearOfRunDay(DatingOfCurrentRun(), DayNr);

    double biomass = Sum(SeasonSum::Biomass), yield = Sum(SeasonSum::Yield);
    std::string text;
    // The closing line carries only the date and the season's sums; DAP, DaysSinceCut and the
    // amounts at the last cut are ignored for it.
    if (Nr == HarvestClosingNr) {
        text = SumsLine(Nr, day, month, year, biomass, yield);
    } else {
        using namespace HarvestOut;
        rt::NumberLine numbers;
        OutputColumnLine line(numbers, HarvestColumns());
        line.Put(HarvestOut::Nr, Nr);
        line.Put(Day, day);
        line.Put(Month, month);
        line.Put(Year, year);
        line.Put(HarvestOut::DAP, DAP);
        line.Put(Interval, DaysSinceCut);
        // The totals run on through the season, so a cut's own amount is the difference from the
        // last cut: 7.5 now and 5.0 then gives 2.5 ton/ha. The caller has to update the amounts at
        // the last cut, as they are passed by value.
        line.Put(Biomass, biomass - BiomassAtLastCut);
        line.Put(SumBiomass, biomass);
        line.Put(DryYield, yield - YieldAtLastCut);
        line.Put(SumDryYield, yield);
        if (FreshYieldGiven()) {
            line.Put(FreshYield, FreshOf(yield - YieldAtLastCut));
            line.Put(SumFreshYield, FreshOf(yield));
        }
        text = numbers.Text();
    }
    TextWriter out;
    OpenForAppending(out, HarvestFileName());
    out.WriteLn(text);
    out.Close();
}
