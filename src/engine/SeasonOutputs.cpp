#include "engine/SeasonOutputs.h"

#include "core/DayNumbers.h"
#include "engine/OutputFiles.h"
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
    if (dm <= 0) return -9.0;
    return dryYield / (dm / 100.0);
}

bool FreshYieldGiven() {
    return Crop.FreshYieldDryMatter != -9;
}

// Opens a file of the run for appending. It must exist: appending would otherwise quietly start a file
// without its header.
void OpenForAppending(TextWriter& out, const std::string& name) {
    if (!rt::FileExists(name)) throw rt::InOutError(name, 0, "cannot open the file for appending");
    out.Open(name, TextWriter::Mode::Append);
}

} // namespace

void CreateRunFile() {
    TextWriter out(RunFileName());
    WriteTimeStampLine(out);
    out.WriteLn(LangText("Simulation run", "Simulation"));
    out.WriteLn();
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
    if (year1 == 1901) {
        year1 = 9999;
        yearN = 9999;
    }

    TextWriter out;
    OpenForAppending(out, RunFileName());
    out.Write(RunNumber, 9).Write(day1, 9).Write(month1, 9).Write(year1, 9);
    out.Write(Sum(SeasonSum::Rain), 9, 0)
        .Write(Run.RunSumETo, 9, 0)
        .Write(Run.RunSumGDD, 9, 0)
        .Write(RunCO2, 9, 2);
    out.Write(Sum(SeasonSum::Irrigation), 9, 0)
        .Write(Sum(SeasonSum::Infiltrated), 9, 0)
        .Write(Sum(SeasonSum::Runoff), 9, 0)
        .Write(Sum(SeasonSum::Drainage), 9, 0)
        .Write(Sum(SeasonSum::CapillaryRise), 9, 0);
    out.Write(Sum(SeasonSum::Evaporation), 9, 0);
    out.Write(Sum(SeasonSum::Ex) > 0.0
                  ? static_cast<int>(rt::Round(100.0 * Sum(SeasonSum::Evaporation) / Sum(SeasonSum::Ex)))
                  : -9,
              9);
    out.Write(Sum(SeasonSum::Transpiration), 9, 0).Write(Sum(SeasonSum::TrW), 9, 0);
    out.Write(Sum(SeasonSum::Trx) > 0.0
                  ? static_cast<int>(rt::Round(100.0 * Sum(SeasonSum::Transpiration) / Sum(SeasonSum::Trx)))
                  : -9,
              9);
    out.Write(Sum(SeasonSum::SaltIn), 10, 3)
        .Write(Sum(SeasonSum::SaltOut), 10, 3)
        .Write(Sum(SeasonSum::SaltUp), 10, 3)
        .Write(SaltTotals.TotalEnd, 10, 3);
    out.Write(Run.DaysWithCanopy, 9);
    out.Write(Run.MeanSaltStress, 9, 0);
    out.Write(FieldManagement.FertilityStress, 9);
    out.Write(Run.MeanWeedStress, 9, 0).Write(Run.MeanColdStress, 9, 0);
    out.Write(Run.MeanExpStress, 9, 0).Write(Run.MeanStoStress, 9, 0);

    double biomass = Sum(SeasonSum::Biomass), yield = Sum(SeasonSum::Yield);
    out.Write(biomass, 10, 3);
    int relative = -9;
    if (biomass > 0.0 && Sum(SeasonSum::ReferenceBiomass) > 0.0) {
        relative = static_cast<int>(rt::Round(100.0 * biomass / Sum(SeasonSum::ReferenceBiomass)));
        if (relative > 100) relative = 100;
    }
    out.Write(relative, 9);
    bool canopyLeft = rt::Round(1000.0 * CanopyCover) > 0;
    out.Write(biomass > 0.0 && yield > 0.0 && canopyLeft ? 100.0 * yield / biomass : -9.9, 9, 1);
    out.Write(yield, 9, 3);
    int dm = Crop.FreshYieldDryMatter;
    out.Write(dm != -9 && dm != 0 ? yield / (dm / 100.0) : -9.9, 9, 3);
    double water = Sum(SeasonSum::Transpiration) + Sum(SeasonSum::CropEvaporation);
    out.Write((Sum(SeasonSum::Transpiration) > 0.0 || Sum(SeasonSum::CropEvaporation) > 0.0) && yield > 0.0
                  ? 1000.0 * yield / (10.0 * water)
                  : 0.0,
              9, 2);
    out.Write(Run.SeasonBin, 9, 3).Write(Simulation.Storage.StoredBiomass, 9, 3);
    out.Write(dayN, 9).Write(monthN, 9).Write(yearN, 9);
    out.WriteLn();
    out.Close();
}

void EraseRunFile() {
    rt::EraseIfExists(RunFileName());
}

void WriteHarvestHeader(int RunNumber, const std::string& RunText) {
    TextWriter out;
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
    if (year == 1901) {
        year = 9999;
        if (day == 0) day = 1;
    }
    out.Write(0, 6).Write(day, 6).Write(month, 6).Write(year, 6);
    out.Write(Sum(SeasonSum::Biomass), 34, 3).Write(Sum(SeasonSum::Yield), 20, 3);
    if (FreshYieldGiven()) out.Write(FreshOf(Sum(SeasonSum::Yield)), 20, 3);
    out.WriteLn();
    out.Close();
}

void WriteHarvestLine(int Nr, int DayNr, int DAP, int DaysSinceCut, double BiomassAtLastCut,
                      double YieldAtLastCut) {
    int day = 0, month = 0, year = 0, cropDay = 0, cropMonth = 0, cropYear = 0;
    DayNumberToDate(DayNr, day, month, year);
    DayNumberToDate(Crop.FirstCropDay, cropDay, cropMonth, cropYear);
    if (cropYear == 1901) year = 9999;

    TextWriter out;
    OpenForAppending(out, HarvestFileName());
    out.Write(Nr, 6).Write(day, 6).Write(month, 6).Write(year, 6);
    double biomass = Sum(SeasonSum::Biomass), yield = Sum(SeasonSum::Yield);
    if (Nr == HarvestClosingNr) {
        out.Write(biomass, 34, 3).Write(yield, 20, 3);
        if (FreshYieldGiven()) out.Write(FreshOf(yield), 20, 3);
    } else {
        out.Write(DAP, 6).Write(DaysSinceCut, 6);
        out.Write(biomass - BiomassAtLastCut, 12, 3).Write(biomass, 10, 3);
        out.Write(yield - YieldAtLastCut, 10, 3).Write(yield, 10, 3);
        if (FreshYieldGiven()) out.Write(FreshOf(yield - YieldAtLastCut), 10, 3).Write(FreshOf(yield), 10, 3);
    }
    out.WriteLn();
    out.Close();
}
