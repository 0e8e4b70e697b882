/*
 * Turns the state of each simulated day into one row in each of a set of text tables, and writes
 * the header blocks above those rows. A run first goes through OpenDailyOutputFiles, then through
 * WriteDailyOutput once per day, and ends with CloseOutputFiles. The leading date and stage
 * columns are built once a day in a shared buffer; each table's writer cuts the buffer back to
 * them, adds its own columns and writes the line. Most values are read from global state, and the
 * writers for the profile and salt tables also change the global root zone records. File names,
 * headers and writers are tied together only by their common index order.
 */
#include "engine/OutputFiles.h"

#include "core/Compartments.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/RootZone.h"
#include "core/RunDays.h"
#include "engine/Biomass.h"
#include "results/OutputColumns.h"
#include "results/OutputDescriptions.h"
#include "runtime/Clock.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"

#include <exception>

namespace {

using rt::FormatInt;
using rt::FormatReal;

std::string L(const char* en, const char* fr) {
    return LangText(en, fr);
}

// Both languages give the same visible width, so the headings appended from FileHeader::Heads
// start at the same position in either one.
std::string ColumnHeadStart() {
    return L("   Day Month  Year   DAP Stage", "  Jour  Mois Année   DAP Stage");
}

// A ratio in % written as a real without decimals; 100 when there is no demand.
double PercentOf(double part, double whole) {
    // The test also keeps a zero or negative whole out of the division. A part of 3 in a whole of
    // 4 gives 75.
    return whole > 0.0 ? 100.0 * part / whole : 100.0;
}

// Depth of the water table (m); -9.90 without one.
double WaterTableDepth() {
    // Only a negative depth means that there is no water table; 0 is a table at the surface and is
    // shown as 0. A stored 150 cm becomes 1.5 m.
    return GroundWaterDepth < 0 ? OutputNoValueTenths : GroundWaterDepth / 100.0;
}

// Cold stress coefficient on transpiration of the day: the same curve the potential transpiration uses,
// full stress at 0 degree-days and none from the crop's degree-days for full transpiration.
double TranspirationColdStress(double DayGDD) {
    // Without a canopy there is nothing to stress, so the coefficient is 1 and the StTr column
    // shows 0, however cold the day is.
    if (CanopyCover <= 1e-7) return 1.0;
    return TemperatureStressCoefficient(0.0, Crop.TranspirationGDDMin, DayGDD);
}

std::string CompartmentCentresLine() {
    std::string line = L("                 at depth (m):", "          à la profondeur (m):");
    double centre = 0.0;
    for (int i = 0; i < NrCompartments && i < MaxCompartments; ++i) {
        const double thickness = SoilCompartments[i].Thickness;
        // Going from one centre to the next takes half of the previous compartment plus half of
        // this one. Thicknesses of 0.10, 0.10 and 0.20 m give centres at 0.05, 0.15 and 0.30 m.
        centre =
            i == 0 ? thickness / 2.0 : centre + SoilCompartments[i - 1].Thickness / 2.0 + thickness / 2.0;
        // The later centres take 12 characters, the same step as the headings in CompWCHeads and
        // CompECHeads, so each depth stays above its column.
        line += FormatReal(centre, i == 0 ? 10 : 12, 2);
    }
    return line;
}

std::string ProfileDepthText() {
    return rt::Trim(FormatReal(CompartmentsDepth(), 10, 2));
}

// Zx is the crop's own Zmax when the profile can hold it, otherwise the profile's root limit with
// a remark saying so. The parenthesis opened before "Wr" is closed inside Zx, so both branches
// must carry the closing one.
std::string ProfRunLineEnd() {
    std::string Zx;
    if (CropZmaxFitsProfile())
        Zx = rt::Trim(FormatReal(Crop.Zmax, 10, 2)) + " m)";
    else
        Zx = rt::Trim(FormatReal(SoilProfile.ProfileRootLimit, 10, 2)) +
             L(" m) - maximum in profile with restricted layers",
               " m) - maximum dans le profil avec des couches restreintes");
    return L("   -- Water content in soil profile (WCTot layer: 0.00 - ",
             "   -- Teneur en eau dans le profil du sol (couche WCTot: 0.00 - ") +
           ProfileDepthText() + " m)" +
           L(" and root zone (Wr with Zx = ", " et la zone racine (Wr avec Zx = ") + Zx;
}

std::string SaltRunLineEnd() {
    return L("   -- Salt balance for soil profile (Total layer: 0.00 - ",
             "   -- bilan de sel pour le profil du sol (couche totale: 0.00 - ") +
           ProfileDepthText() + " m)" +
           L(" and soil salinity in root zone (Z)", " et la salinité dans la zone racinaire (Z)");
}

// These headings are fixed text: all twelve are printed even when the profile has fewer
// compartments.
const char* const CompWCHeads = "   WC1(vol%)   WC2(vol%)   WC3(vol%)   WC4(vol%)   WC5(vol%)   WC6(vol%)   "
                                "WC7(vol%)   WC8(vol%)   WC9(vol%)  WC10(vol%)  WC11(vol%)  WC12(vol%)";
const char* const CompECHeads =
    "      ECe1        ECe2        ECe3        ECe4        ECe5        ECe6        "
    "ECe7        ECe8        ECe9       ECe10       ECe11       ECe12";

// Heads is written after ColumnHeadStart and so begins at the first column of its own, while Units
// is written as a whole line and must bring the blanks that span the leading columns.
struct FileHeader {
    const char* TitleEn;
    const char* TitleFr;
    const char* Heads; // the column headings after the leading columns
    const char* Units; // null: no units line
};

// The rows stand in the order of FileIndex, DailyOutputFileNames and the table in FileOf. Moving
// or adding a file means changing all four together, or a header lands in another table's file.
const FileHeader Headers[8] = {
    {"Soil Water Content (WC) at various depths (at center of compartments)",
     "Teneur en eau du sol (WC) à diverses profondeurs (au centre des compartiments)", CompWCHeads, nullptr},
    {"Electrical conductivity of the saturated soil-paste extract (ECe in dS/m) at various depths (at center "
     "of compartments)",
     "Conductivité électrique de l'extrait de saturation du sol (ECe en dS/m) à différentes profondeurs (au "
     "centre des compartiments)",
     CompECHeads, nullptr},
    {"Soil Water content in soil profile (WC) and root zone (Wr)",
     "Teneur en eau du sol dans le profil du sol (WC) et la zone racinaire (Wr)",
     "     WCTot   Wr(Zx)      Z       Wr    Wr(SAT)    Wr(FC)   Wr(exp)   Wr(sto)   Wr(sen)   Wr(PWP)",
     "                                     mm       mm       m       mm        mm        mm        mm        "
     "mm  "
     "      mm        mm"},
    {"Soil Water balance", "Bilan d'eau du sol",
     "     WCTot    Rain     Irri   Surf   Infilt   RO    Drain       CR    Zgwt"
     "       Ex       E     E/Ex    Trx       Tr  Tr/Trx    ETx      ET   ET/ETx",
     "                                      mm      mm       mm     mm     mm     mm       mm       mm      "
     "m "
     "       mm       mm     %       mm       mm    %        mm      mm      %"},
    {"Crop development and production", "Développement et production de la culture",
     "    GD       Z     StExp  StSto  StSen StSalt StWeed   CC      CCw     StTr  Kc(Tr)     Trx      Tr    "
     "   "
     "TrW  Tr/Trx   WP"
     "    Biomass     HI    Y(dry)  Y(fresh)  Brelative   WPet      Bin     Bout",
     "                                °C-day     m       %      %      %      %      %      %       %       "
     "%    "
     "   -        mm       mm       mm    %     g/m2"
     "    ton/ha      %    ton/ha   ton/ha       %      kg/m3   ton/ha   ton/ha"},
    {"Net Irrigation Requirement", "Besoin net en eau d'irrigation",
     "        E        Trx        ET      Rain      Inet",
     "                                      mm        mm        mm        mm        mm"},
    {"Soil salinity in soil profile and root zone",
     "Salinité du sol dans le profil du sol et la zone racinaire",
     "   SaltIn    SaltOut   SaltUp    SaltTot    SaltZ     Z       ECe    ECsw   StSalt  Zgwt    ECgw",
     "                                 ton/ha    ton/ha    ton/ha    ton/ha    ton/ha     m      dS/m    "
     "dS/m    "
     "  %     m      dS/m"},
    {"Climate input data", "Données d'entrée du climat",
     "     Rain       ETo      Tmin      Tavg      Tmax      CO2",
     "                                    mm        mm        °C        °C        °C       ppm"},
};

// Some of these names are also used for column namespaces or columns, such as CropOut and Inet. A
// using directive looks up namespace names only, so the two uses of CropOut do not clash there.
enum FileIndex { CompWC, CompEC, Prof, Wabal, CropOut, Inet, Salt, Clim };

// The index is not checked and must be 0 to 7. The reference points into f, so it is valid only as
// long as f is.
rt::TextWriter& FileOf(rep_DailyOutputFiles& f, int index) {
    rt::TextWriter* files[8] = {&f.OutCompWC, &f.OutCompEC, &f.OutProf, &f.OutWabal,
                                &f.OutCrop,   &f.OutInet,   &f.OutSalt, &f.OutClim};
    return *files[index];
}

// Writes the block in a fixed order: empty line, run line, compartment depths where they apply,
// headings, units. TimeStamp is used for run 1 only, so callers may pass an empty string for later
// runs.
void WriteHeaderBlock(rt::TextWriter& file, int index, int RunNumber, const std::string& RunText,
                      const std::string& TimeStamp) {
    const std::string path = SimulPath + DailyOutputFileNames[index];
    const FileHeader& h = Headers[index];
    // The run number alone decides whether the file starts anew, so run 1 discards what an earlier
    // simulation left under the same name, and the runs after it rely on run 1 having come first.
    if (RunNumber == 1) {
        file.Open(path, rt::TextWriter::Mode::Rewrite);
        file.WriteLn(TimeStamp);
        file.WriteLn(L(h.TitleEn, h.TitleFr));
    } else {
        file.Open(path, rt::TextWriter::Mode::Append);
    }
    file.WriteLn();
    // RunText carries its own padding, so no blank is added here: run 1 reads "** Run number:  1".
    std::string runLine = L("** Run number:", "** Numéro de simulation:") + RunText;
    if (index == Prof) runLine += ProfRunLineEnd();
    if (index == Salt) runLine += SaltRunLineEnd();
    file.WriteLn(runLine);
    if (index == CompWC || index == CompEC) file.WriteLn(CompartmentCentresLine());
    file.WriteLn(ColumnHeadStart() + h.Heads);
    if (h.Units != nullptr) file.WriteLn(h.Units);
}

// Each daily line is built in the one line of the files, kept from day to day so that a line costs no
// allocation; the day's start of line (its first `start` characters) stays in it for the next line.
rt::NumberLine& StartLine(rt::NumberLine& buffer, size_t start) {
    // `start` must be the length measured straight after the leading columns were added. A smaller
    // value would cut into them and a larger one would keep columns of the previous table.
    buffer.Truncate(start);
    return buffer;
}

void AppendDailyLineStart(rt::NumberLine& line, int DayNr, int DAP, int StageCode) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    // DailyYear needs the calendar year, so the day number has to be split into a date first.
    year = DailyYear(year, WithoutYears(ClimRecord));
    line.AddInt(day, 6);
    line.AddInt(month, 6);
    line.AddInt(year, 6);
    // The stage code decides, not DAP itself: at stage 0 a valid DAP is replaced by the no-value
    // mark.
    line.AddInt(StageCode == 0 ? OutputNoValue : DAP, 6);
    line.AddInt(StageCode, 5);
}

// Water content is stored as a fraction and shown in vol%, so 0.25 becomes 25. The loop stops at
// the last compartment or the last available column, whichever comes first.
void WriteCompWC(rt::TextWriter& f, rt::NumberLine& buffer, size_t start) {
    rt::NumberLine& line = StartLine(buffer, start);
    OutputColumnLine columns(line, CompWCColumns());
    for (int i = 0; i < NrCompartments && i < CompOutColumns; ++i)
        columns.Put(i, 100.0 * SoilCompartments[i].WaterContent);
    f.WriteLn(line.Text());
}

void WriteCompEC(rt::TextWriter& f, rt::NumberLine& buffer, size_t start) {
    rt::NumberLine& line = StartLine(buffer, start);
    OutputColumnLine columns(line, CompECColumns());
    for (int i = 0; i < NrCompartments && i < CompOutColumns; ++i)
        columns.Put(i, CompartmentECe(SoilCompartments[i]));
    f.WriteLn(line.Text());
}

// Calls SumRootZoneWater twice, and both results land in the same global RootZoneWater. The sum
// over the maximum effective depth must be put in its column before the second call, for the
// present rooting depth, overwrites it. The second call comes last so that the record ends up
// describing the actual root zone.
void WriteProf(rt::TextWriter& f, rt::NumberLine& buffer, size_t start) {
    using namespace ProfOut;
    OutputColumnLine line(StartLine(buffer, start), ProfColumns());
    line.Put(WCTot, WaterTotals.TotalEnd);
    rep_RootZoneWater& r = RootZoneWater;
    if (RootingDepth > 0.0)
        SumRootZoneWater(Simulation.TopSoilDecides, MaxEffectiveRootDepth());
    else
        r.Wr = OutputNoValueTenths;
    line.Put(WrZx, r.Wr);
    line.Put(Z, RootingDepth);
    if (RootingDepth > 0.0) {
        SumRootZoneWater(Simulation.TopSoilDecides, RootingDepth);
    } else {
        // Without roots no sum is made, so each field is set to the no-value mark; otherwise the
        // record would keep the figures of an earlier day or depth.
        r.Wr = r.WrFC = r.WrWP = r.WrSAT = OutputNoValueTenths;
        r.WrExp = r.WrSto = r.WrSen = OutputNoValueTenths;
    }
    line.Put(Wr, r.Wr);
    line.Put(WrSat, r.WrSAT);
    line.Put(WrFC, r.WrFC);
    line.Put(WrExp, r.WrExp);
    line.Put(WrSto, r.WrSto);
    line.Put(WrSen, r.WrSen);
    line.Put(WrPWP, r.WrWP);
    f.WriteLn(buffer.Text());
}

void WriteWabal(rt::TextWriter& f, rt::NumberLine& buffer, size_t start, double waterUp) {
    using namespace WabalOut;
    OutputColumnLine line(StartLine(buffer, start), WabalColumns());
    line.Put(WCTot, WaterTotals.TotalEnd);
    line.Put(Rain, DayRain);
    line.Put(Irri, DayIrrigation);
    line.Put(Surf, SurfaceWater);
    line.Put(Infilt, DayInfiltration);
    line.Put(RO, DayRunoff);
    line.Put(Drain, DayDrainage);
    line.Put(CR, waterUp);
    line.Put(Zgwt, WaterTableDepth());
    line.Put(Ex, DayEx);
    line.Put(E, DayE);
    line.Put(EEx, PercentOf(DayE, DayEx));
    line.Put(Trx, DayTrx);
    line.Put(Tr, DayTr);
    line.Put(TrTrx, PercentOf(DayTr, DayTrx));
    line.Put(ETx, DayEx + DayTrx);
    line.Put(ET, DayE + DayTr);
    // The percentage is taken over the sums and is not the mean of the two ratios. With E 1 of Ex
    // 2 and Tr 4 of Trx 4 it is 5 of 6, about 83, where the mean would be 75.
    line.Put(ETETx, PercentOf(DayE + DayTr, DayEx + DayTrx));
    f.WriteLn(buffer.Text());
}

void WriteCrop(rt::TextWriter& f, rt::NumberLine& buffer, size_t start, const rep_OutputDay& d) {
    const auto& sums = SeasonTotals.Sums;
    const double biomass = sums[12];
    const double yield = sums[13];
    const double referenceBiomass = sums[15];
    // The canopy counts as green once its cover rounds to at least 0.001: 0.0004 does not, 0.0006
    // does. Without green canopy HI and Brelative show no value, even though the biomass is still
    // there.
    const bool green = rt::Round(1000.0 * CanopyCover) > 0;

    using namespace CropOut;
    OutputColumnLine line(StartLine(buffer, start), CropColumns());
    line.Put(GD, d.DayGDD);
    line.Put(Z, RootingDepth);
    line.Put(StExp, d.StressLeafExpansion >= 0.0 ? rt::Round(d.StressLeafExpansion) : OutputNoValue);
    // A potential transpiration that rounds to 0.00 mm gives the no-value mark, which also keeps
    // it out of the division. With Trx 4 and Tr 3 the stress is 25 %.
    line.Put(StSto,
             rt::Round(100.0 * DayTrx) > 0 ? rt::Round(100.0 * (1.0 - DayTr / DayTrx)) : OutputNoValue);
    line.Put(StSen, d.StressSenescence);
    line.Put(StSalt,
             RootZoneSalt.KsSalt >= 0.0 ? rt::Round(100.0 * (1.0 - RootZoneSalt.KsSalt)) : OutputNoValue);
    line.Put(StWeed, CanopyCover > 1e-7 ? rt::Round(d.WeedRelativeCover) : OutputNoValue);
    line.Put(CC, 100.0 * CanopyCover);
    line.Put(CCw, 100.0 * d.DayCCw);

    const double Ks = TranspirationColdStress(d.DayGDD);
    // Rounded to whole percents, so Ks 0.7 gives 30. The Kc(Tr) column tests this rounded value
    // before it divides by Ks.
    const long long coldStress = Ks < 1.0 ? rt::Round(100.0 * (1.0 - Ks)) : 0;
    line.Put(StTr, static_cast<double>(coldStress));
    // Below 100 % cold stress Ks is at least 0.005, so the division is safe.
    const double kcTr =
        (DayETo > 0.0 && DayTrx > 0.0 && coldStress < 100) ? DayTrx / (DayETo * Ks) : OutputNoValue;
    // Dividing by Ks takes the cold stress back out of the coefficient. With DayTrx 4, DayETo 5
    // and Ks 0.8 it is 4 / (5 * 0.8) = 1.0.
    line.Put(KcTr, kcTr);
    line.Put(Trx, DayTrx);
    line.Put(Tr, DayTr);
    line.Put(TrW, DayTrW);
    line.Put(TrTrx, PercentOf(DayTr, DayTrx));
    // One ton/ha is 100 g/m2, the unit in the heading, so 0.15 is shown as 15.
    line.Put(WP, 100.0 * d.DayWP);

    line.Put(Biomass, biomass);
    line.Put(HI, biomass > 0.0 && yield > 0.0 && green ? 100.0 * yield / biomass : OutputNoValueTenths);
    line.Put(YDry, yield);
    line.Put(YFresh,
             Crop.FreshYieldDryMatter > 0 ? FreshYield(yield, Crop.FreshYieldDryMatter) : OutputNoValue);
    long long relative = OutputNoValue;
    // Both biomasses must round to at least 0.001 ton/ha, which keeps the ratio away from a zero
    // or negligible reference.
    if (rt::Round(1000.0 * biomass) > 0 && rt::Round(1000.0 * referenceBiomass) > 0 && green) {
        relative = rt::Round(100.0 * biomass / referenceBiomass);
        // The ratio is capped: a biomass of 10.4 against a reference of 10 gives 104 and is shown
        // as 100.
        if (relative > 100) relative = 100;
    }
    line.Put(Brelative, static_cast<double>(relative));
    const double water = sums[8] + sums[10]; // transpiration and soil evaporation of the cropping period
    // Yield goes from ton/ha to kg/ha and water from mm to m3/ha. A yield of 6 ton/ha on 400 mm is
    // 6000 / 4000 = 1.5 kg/m3. Without yield or water the column shows 0, not the no-value mark.
    line.Put(WPet, water > 0.0 && yield > 0.0 ? 1000.0 * yield / (10.0 * water) : 0.0);
    line.Put(Bin, d.DayBin);
    line.Put(Bout, d.DayBout);
    f.WriteLn(buffer.Text());
}

void WriteInet(rt::TextWriter& f, rt::NumberLine& buffer, size_t start, int dayNr) {
    // Both end days belong to the cropping period, so irrigation given on the first or last crop
    // day is still counted.
    const bool inCycle = Crop.FirstCropDay <= dayNr && dayNr <= Crop.LastCropDay;
    using namespace InetOut;
    OutputColumnLine line(StartLine(buffer, start), InetColumns());
    line.Put(E, DayE);
    line.Put(Trx, DayTrx);
    // ET is built here from the potential transpiration Trx, whereas WriteWabal uses the actual
    // Tr. With E 1, Trx 4 and Tr 3 this table shows 5 and the water balance 4.
    line.Put(ET, DayE + DayTrx);
    line.Put(Rain, DayRain);
    // Qualified because the plain name Inet is also an enumerator of FileIndex.
    line.Put(InetOut::Inet, inCycle ? DayIrrigation : 0.0);
    f.WriteLn(buffer.Text());
}

void WriteSalt(rt::TextWriter& f, rt::NumberLine& buffer, size_t start, double saltUp) {
    rep_RootZoneSalt& s = RootZoneSalt;
    // Without roots the global salinity record is reset before anything is read from it. A KsSalt
    // of 1 makes the stress column show 0, while the negative ECe makes `known` false.
    if (RootingDepth <= 0.0) {
        s.ECe = OutputNoValue;
        s.ECsw = OutputNoValue;
        s.KsSalt = 1.0;
    }
    // A root zone too shallow for a salinity value (-9) has no salt content or stress to show either.
    const bool known = RootingDepth > 0.0 && s.ECe >= 0.0;
    using namespace SaltOut;
    OutputColumnLine line(StartLine(buffer, start), SaltColumns());
    line.Put(SaltIn, DaySaltInflow);
    // Salt leaving with the drainage water, in ton/ha like the other salt columns: 50 mm at an EC
    // of 2 dS/m gives 50 * 2 * 0.64 / 100 = 0.64. The name is qualified because SaltOut alone also
    // names the namespace.
    line.Put(SaltOut::SaltOut, DayDrainage * DrainageEC * 0.64 / 100.0);
    line.Put(SaltUp, saltUp);
    line.Put(SaltTot, SaltTotals.TotalEnd);
    line.Put(SaltZ, known ? SaltAboveDepth(RootingDepth) : OutputNoValue);
    line.Put(Z, RootingDepth);
    line.Put(ECe, s.ECe);
    line.Put(ECsw, s.ECsw);
    // A negative KsSalt means that no stress could be determined and is shown as no value; a
    // KsSalt of 0.8 gives 20 %.
    line.Put(StSalt, s.KsSalt >= 0.0 ? 100.0 * (1.0 - s.KsSalt) : OutputNoValue);
    line.Put(Zgwt, WaterTableDepth());
    line.Put(ECgw, GroundWaterEC);
    f.WriteLn(buffer.Text());
}

void WriteClim(rt::TextWriter& f, rt::NumberLine& buffer, size_t start) {
    using namespace ClimOut;
    OutputColumnLine line(StartLine(buffer, start), ClimColumns());
    line.Put(Rain, DayRain);
    line.Put(ETo, DayETo);
    line.Put(Tmin, DayTmin);
    // The mean of the two extremes, not a separately measured average: 10 and 24 give 17.
    line.Put(Tavg, (DayTmin + DayTmax) / 2.0);
    line.Put(Tmax, DayTmax);
    line.Put(CO2, RunCO2);
    f.WriteLn(buffer.Text());
}

} // namespace

// Both conditions must hold, so a multiple-run project with a single run is labelled "  1"
// whatever RunNumber is passed.
std::string OutputRunText(int RunNumber) {
    if (Simulation.IsMultipleRun && Simulation.RunCount > 1) return FormatInt(RunNumber, 3);
    return "  1";
}

std::string OutputTimeStampLine(const std::string& DateText, const std::string& TimeText) {
    return L("Selvanor 7.1 (August 2023) - Output created on (date) : ",
             "Selvanor 7.1 (Août 2023) - Fichier de sortie créé le (date) : ") +
           DateText + L("   at (time) : ", "   à (temps) : ") + TimeText;
}

std::string OutputTimeStampLine() {
    return OutputTimeStampLine(rt::CurrentDateText(), rt::CurrentTimeText());
}

void WriteTimeStampLine(rt::TextWriter& File) {
    File.WriteLn(OutputTimeStampLine());
}

// Uses the same code as the daily files, so the leading columns cannot drift apart from theirs.
// The text is copied because the line it was built in ends with this function.
std::string DailyLineStart(int DayNr, int DAP, int StageCode) {
    rt::NumberLine line;
    AppendDailyLineStart(line, DayNr, DAP, StageCode);
    return std::string(line.Text());
}

void OpenDailyOutputFiles(rep_DailyOutputFiles& Files, int RunNumber) {
    const bool severalRuns = Simulation.IsMultipleRun && Simulation.RunCount > 1;
    Files.OutputRunCount = severalRuns ? RunNumber : 1;
    // Set before the loop below, which passes it on to every header block.
    Files.RunText = OutputRunText(RunNumber);
    // Taken once, so all the files of run 1 carry the same moment even if the clock moves on while
    // they are being created.
    const std::string stamp = RunNumber == 1 ? OutputTimeStampLine() : std::string();
    const rt::FolderBatch batch(SimulPath);
    for (int i = 0; i < 8; ++i)
        WriteHeaderBlock(FileOf(Files, i), i, RunNumber, Files.RunText, stamp);
}

void WriteDailyOutput(const rep_OutputDay& Day, rep_DailyOutputFiles& Files) {
    rt::NumberLine& buffer = Files.Line;
    // The buffer still holds the last line of the previous day, so it is emptied before the new
    // date is added.
    buffer.Clear();
    AppendDailyLineStart(buffer, Day.CurrentDayNr, Day.DAP, Day.StageCode);
    // Marks the end of the shared columns; each writer below returns to this length, so all the
    // rows of a day begin identically.
    const size_t start = buffer.Size();
    WriteCompWC(Files.OutCompWC, buffer, start);
    WriteCompEC(Files.OutCompEC, buffer, start);
    WriteProf(Files.OutProf, buffer, start);
    WriteWabal(Files.OutWabal, buffer, start, Day.WaterUp);
    WriteCrop(Files.OutCrop, buffer, start, Day);
    // In the other irrigation modes the file still gets its header block from OpenDailyOutputFiles
    // but receives no rows.
    if (IrrigationMode == IrrigationNetRequirement) WriteInet(Files.OutInet, buffer, start, Day.CurrentDayNr);
    WriteSalt(Files.OutSalt, buffer, start, Day.SaltUp);
    WriteClim(Files.OutClim, buffer, start);
}

void CloseOutputFiles(rep_DailyOutputFiles& Files) {
    // A file that cannot be written to its end leaves none of the others open; the first failure is raised.
    std::exception_ptr failed;
    for (int i = 0; i < 8; ++i) {
        try {
            FileOf(Files, i).Close();
        } catch (...) {
            if (!failed) failed = std::current_exception();
        }
    }
    // Raised only after the loop, when Close has been attempted on each file.
    if (failed) std::rethrow_exception(failed);
}

// Each writer's remembered name comes first, so a change of SimulPath since opening does not
// redirect it; the path is built anew only for a writer that has no name yet. Append mode keeps
// the rows already written.
void ReopenOutputFiles(rep_DailyOutputFiles& Files) {
    for (int i = 0; i < 8; ++i) {
        rt::TextWriter& file = FileOf(Files, i);
        const std::string name =
            file.FileName().empty() ? SimulPath + DailyOutputFileNames[i] : file.FileName();
        file.Open(name, rt::TextWriter::Mode::Append);
    }
}

void EraseDailyOutputFiles() {
    for (const char* name : DailyOutputFileNames)
        rt::EraseFile(SimulPath + name);
    // This file is not in DailyOutputFileNames, so the loop does not reach it and it needs its own
    // call.
    rt::EraseFile(SimulPath + "Harvest.OUT");
}
