/*
 * Reads and writes small text files, one value or heading a line, in the folder named by
 * SimulPath. The writers format each value in front of its description and pass the list to one
 * function that replaces the file. The readers go by position and hand values over only after the
 * last one has been read. The defaults file is read whole into the caller's record, or one section
 * at a time into the global ProgramSettings, through the same section readers. Line order and
 * count are the format, so a reader and its writer have to change together.
 */
#include "core/SettingsFiles.h"

#include "core/CropLimits.h"
#include "core/ProgramSettings.h"
#include "core/SettingsLimits.h"
#include "core/TableLines.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

const char* const DefaultsFileName = "Default.par";

// The writers pair each width with the spaces that start the description, so the colons line up.
// In "Crop.PAR" a width of 4 plus 7 spaces and, for Real, a width of 7 plus 4 spaces both put the
// colon in column 12.
std::string Int(long long value, int width) {
    return rt::FormatInt(value, width);
}
std::string Real(double value, int width, int decimals) {
    return rt::FormatReal(value, width, decimals);
}

// The soil section of "Default.par" ends with the line of the initial abstraction, whose value is fixed.
void ReadSoilSection(rt::TextReader& f, rep_param& s) {
    ReadSoilSettings(f, s);
    f.ReadInt();
}

// Opens "Default.par" and stands on line `firstLine`.
rt::TextReader OpenDefaultsAt(int firstLine) {
    // The name is appended without a separator, so SimulPath has to end with one.
    rt::TextReader f(SimulPath + DefaultsFileName);
    // Lines count from 1: a first line of 3 skips two lines, and the next read takes the third.
    f.SkipLines(firstLine - 1);
    return f;
}

// Takes the section reader as a plain function pointer, so one body serves all five sections. It
// does not check for the end of the file, because other sections may follow the one it reads.
void LoadDefaultsSection(int firstLine, void (*readSection)(rt::TextReader&, rep_param&)) {
    // Starting from the current settings keeps the fields of the other sections as they are when
    // the whole record is assigned back below.
    rep_param s = ProgramSettings;
    rt::TextReader f = OpenDefaultsAt(firstLine);
    readSection(f, s);
    ProgramSettings = s;
}

} // namespace

void ReplaceFileWithLines(const std::string& path, const std::vector<std::string>& lines) {
    rt::TextWriter f(path, rt::TextWriter::Mode::Replace);
    for (const std::string& line : lines)
        f.WriteLn(line);
    // Reached only when every line has been written, as an exception from WriteLn leaves the
    // function before this call.
    f.Close();
}

// ---- "Default.par" -------------------------------------------------------------------------------

// Each loader reads into a copy, so a file that fails half-way changes nothing.
void LoadDefaultProgramSettings(rep_param& settings) {
    // The copy starts from the caller's record, which is how fields without a line in the file
    // keep their values.
    rep_param s = settings;
    rt::TextReader f = OpenDefaultsAt(3);
    ReadCropSettings(f, s);
    f.SkipLine();
    ReadFieldSettings(f, s);
    f.SkipLine();
    ReadSoilSection(f, s);
    f.SkipLine();
    ReadTemperatureSettings(f, s);
    f.SkipLine();
    ReadRainfallSettings(f, s);
    // Only this loader reads through to the last section, so the check on the end of the format
    // belongs here and not in LoadDefaultsSection.
    HoldEndOfFormat(f);
    settings = s;
}

void LoadCropDefaults() {
    // The first-line numbers of these five loaders repeat the layout that
    // LoadDefaultProgramSettings walks through. A line added to a section moves the start of every
    // later one: a thirteenth crop value would turn 16, 18, 25 and 29 into 17, 19, 26 and 30.
    LoadDefaultsSection(3, ReadCropSettings);
}
void LoadFieldDefaults() {
    LoadDefaultsSection(16, ReadFieldSettings);
}
void LoadSoilDefaults() {
    // Goes through ReadSoilSection, as the full load does, so both treat the line of the initial
    // abstraction alike.
    LoadDefaultsSection(18, ReadSoilSection);
}
void ResetTemperatureSettings() {
    LoadDefaultsSection(25, ReadTemperatureSettings);
}
void ResetRainfallSettings() {
    LoadDefaultsSection(29, ReadRainfallSettings);
}

// ---- Writers of the files behind ProgramSettings -------------------------------------------------

void SaveCropPAR() {
    rep_param& s = ProgramSettings;
    // Works through a reference, so the fixed value goes into ProgramSettings itself and stays
    // there even if the write fails. It has to come before the list below, which formats the
    // field.
    s.MaxRootExpansion = 5.0;
    // Twelve lines, as many as the crop section of "Default.par". The decimals written match those
    // in the limits of the same fields: two for KeX and SenescenceExponent, one for
    // PAdjustFactorETo.
    ReplaceFileWithLines(
        SimulPath + "Crop.PAR",
        {
            Int(s.EvapDeclineFactor, 4) + "       : Evaporation decline factor for stage II",
            Real(s.KeX, 7, 2) +
                "    : Ke(x) Soil evaporation coefficient for fully wet and non-shaded soil surface",
            Int(s.CCThresholdHI, 4) +
                "       : Threshold for green CC below which HI can no longer increase (% cover)",
            Int(s.RootStartDepthPercent, 4) +
                "       : Starting depth of root zone expansion curve (% of Zmin)",
            Real(s.MaxRootExpansion, 7, 2) +
                "    : Maximum allowable root zone expansion (fixed at 5 cm/day)",
            Int(s.RootStressShape, 4) +
                "       : Shape factor for effect of water stress on root zone expansion",
            Int(s.GerminationSWC, 4) +
                "       : Required soil water content in top soil for germination (% TAW)",
            Real(s.PAdjustFactorETo, 6, 1) +
                "     : Adjustment factor for the ZEM-adjustment by ETo of the soil "
                "water depletion thresholds (p) ",
            Int(s.AerationDays, 4) +
                "       : Number of days at which the deficient aeration conditions in the "
                "root zone are fully effective",
            Real(s.SenescenceExponent, 7, 2) + "    : Exponent of senescence factor adjusting the drop in "
                                               "photosynthetic activity of a crop loosing its green canopy",
            Int(s.PSenDecrease, 4) +
                "       : Decrease of p(sen) once early canopy senescence is triggered (% of p(sen))",
            Int(s.TopSoilThickness, 4) +
                "       : Thickness top soil (cm) in which soil water depletion has to be determined",
        });
}

void SaveFieldSettings() {
    ReplaceFileWithLines(
        SimulPath + "Field.PAR",
        {Int(ProgramSettings.EvapDepth, 4) +
         "     : depth [cm] of soil profile affected by water extraction by soil evaporation"});
}

void SaveSoilSettings() {
    rep_param& s = ProgramSettings;
    // Set before the lines are formatted, so the file and the record in memory both hold 5
    // whatever the field held before. ReadSoilSection drops the value it finds on this line of the
    // defaults.
    s.InitialAbstraction = 5;
    // The yes/no choice is stored as 1 or 0, with the digit typed into the text at column 6, where
    // the units digits of the numbers around it fall.
    ReplaceFileWithLines(
        SimulPath + "Soil.PAR",
        {
            Real(s.CNDepth, 9, 2) +
                "   : considered depth (m) of soil profile for calculation of mean soil water "
                "content for CN adjustment",
            s.CNAdjustedToAMC ? "     1      : CN is adjusted to Antecedent Moisture Class"
                              : "     0      : CN is not adjusted to Antecedent Moisture Class",
            Int(s.SaltDiffusion, 6) +
                "      : salt diffusion factor (capacity for salt diffusion in micro pores) [%]",
            Int(s.SaltSolubility, 6) + "      : salt solubility [g/liter]",
            Int(s.CRShapeFactor, 6) +
                "      : shape factor for effect of soil water content gradient on capillary rise",
            Int(s.InitialAbstraction, 6) +
                "      : initial abstraction (% of S) for estimation of surface runoff: fixed at 5",
        });
}

// Builds the path at each call, so it follows the value SimulPath has at that moment.
std::string TemperaturePARFile() {
    return SimulPath + "Temperature.PAR";
}

void WriteTemperatureSettings() {
    // The string argument selects the overload below, so this is not a recursive call.
    WriteTemperatureSettings(TemperaturePARFile());
}

void WriteTemperatureSettings(const std::string& Path) {
    const rep_param& s = ProgramSettings;
    // Unlike "Crop.PAR", this file opens with a heading, which its three values follow. The
    // descriptions start in column 21, under the first X of the heading: 6 + 14 characters for the
    // reals, 4 + 16 for the integer.
    ReplaceFileWithLines(
        Path,
        {
            "-----value----------XXXXXXXXXXXXXXX PARAMETER XXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
            Real(s.DefaultTmin, 6, 1) +
                "              Default minimum temperature (°C) if no temperature file is specified",
            Real(s.DefaultTmax, 6, 1) +
                "              Default maximum temperature (°C) if no temperature file is specified",
            Int(s.GDDMethod, 4) + "                Default method for the calculation of growing degree days",
        });
}

void WriteRainfallSettings() {
    const rep_param& s = ProgramSettings;
    std::string procedure;
    // The method number and its description are chosen together, so the text in the file agrees
    // with the digit before it.
    switch (s.EffectiveRainMethod) {
    case 0:
        procedure = "   0   : Procedure for effective rainfall (100 % effective rainfall)";
        break;
    case 1:
        procedure = "   1   : Procedure for effective rainfall (USDA-SCS method)";
        break;
    // Takes 2 and also any value outside the range 0 to 2, so the file gets one of the three known
    // methods: a field holding 3 would be written as 2.
    default:
        procedure = "   2   : Procedure for effective rainfall (fraction of 10-day or monthly rainfall)";
        break;
    }
    // The percentage is written for every method, although it only counts for method 2. This keeps
    // the number of lines fixed for a reader that goes by position.
    ReplaceFileWithLines(
        SimulPath + "Rainfall.PAR",
        {
            " Program parameters for processing 10-day or monthly rainfall data",
            procedure,
            Int(s.EffectiveRainPercent, 4) +
                "   : Effective rainfall as a percentage of 10-day or monthly rainfall (IF Procedure = 2)",
            Int(s.ShowersPerDecade, 4) +
                "   : Number of showers in 10-day period (for estimating surface runoff)",
            Int(s.EvapReductionParam, 4) + "   : n-th root (for estimating reduction in soil evaporation )",
        });
}

// ---- "Onset.PAR" and "EndSeason.PAR" -------------------------------------------------------------

std::string OnsetPARFile() {
    // As the default argument of the onset reader and writer, this is evaluated anew at each call
    // that gives no path.
    return SimulPath + "Onset.PAR";
}

std::string EndSeasonPARFile() {
    return SimulPath + "EndSeason.PAR";
}

void ReadOnsetPAR(rep_OnsetCriteria& values, const std::string& Path) {
    // Read completely before any output changes, so a bad file leaves the caller's values alone. Each line
    // is held to the limits of the calendar windows that write it.
    using namespace limits;
    rt::TextReader f(Path);
    rep_OnsetCriteria v;
    // HeldValue also gets the reader, which lets an error name the file and line along with the
    // field. The twelve reads follow the line order of WriteOnsetPAR; two swapped lines with the
    // same limits, such as the first two, would pass unnoticed.
    v.CumulRain = HeldValue(f, f.ReadInt(), OnsetRain);
    v.RainSuccessive = HeldValue(f, f.ReadInt(), OnsetRain);
    v.RainSuccessiveDays = HeldValue(f, f.ReadInt(), OnsetSuccessiveDays);
    v.DecadeRain = HeldValue(f, f.ReadInt(), OnsetRain);
    v.PercentETo = HeldValue(f, f.ReadInt(), OnsetPercentETo);
    v.Tmin = HeldValue(f, f.ReadReal(), OnsetAirTemperature);
    v.TminDays = HeldValue(f, f.ReadInt(), OnsetSuccessiveDays);
    v.Tmean = HeldValue(f, f.ReadReal(), OnsetAirTemperature);
    v.TmeanDays = HeldValue(f, f.ReadInt(), OnsetSuccessiveDays);
    v.GDDSuccessive = HeldValue(f, f.ReadReal(), OnsetGrowingDegrees);
    v.GDDDays = HeldValue(f, f.ReadInt(), OnsetSuccessiveDays);
    v.CumulGDD = HeldValue(f, f.ReadReal(), OnsetGrowingDegrees);
    HoldEndOfFormat(f);
    values = v;
}

void WriteOnsetPAR(const rep_OnsetCriteria& values, const std::string& Path) {
    // The names bind to the members of rep_OnsetCriteria by declaration order, not by name. Adding
    // a member stops the compilation here, but swapping two of the same type still compiles and
    // would write each value under the other's description.
    const auto [cumulRain, rainSuccessive, rainSuccessiveDays, decadeRain, percentETo, tmin, tminDays, tmean,
                tmeanDays, gddSuccessive, gddDays, cumulGDD] = values;
    ReplaceFileWithLines(
        Path,
        {
            Int(cumulRain, 6) + "     : Cumulative rainfall (mm) to be reached since start time window",
            Int(rainSuccessive, 6) +
                "     : Total rain (mm) to be reached in a specified number of successive days",
            Int(rainSuccessiveDays, 6) + "     : Length of period (successive days) in which the specified "
                                         "total rain has to be reached",
            Int(decadeRain, 6) + "     : Rainfall (mm) to be reached in a decade",
            Int(percentETo, 6) + "     : Percentage of ETo that Rain has to exceed in the decade",
            Real(tmin, 8, 1) +
                "   : Daily minimum air temperature (°C) to be reached in each of the days of a "
                "specified period",
            Int(tminDays, 6) +
                "     : Length of period (successive days) in which the specified daily minimum air "
                "temperature is reached",
            Real(tmean, 8, 1) +
                "   : Daily average air temperature (°C) to be reached in each of the days of a "
                "specified period",
            Int(tmeanDays, 6) +
                "     : Length of period (successive days) in which the specified daily average "
                "air temperature is reached",
            Real(gddSuccessive, 8, 1) +
                "   : Total growing degree days (°C) to be reached in a specified number of successive days",
            Int(gddDays, 6) + "     : Length of period (successive days) in which the specified total GDD "
                              "has to be reached",
            Real(cumulGDD, 8, 1) +
                "   : Cumulative growing degree days (°C) to be reached since start time window",
        });
}

void ReadEndSeasonPAR(int& tmeanDays, int& gddDays, double& tmean, double& gdd, const std::string& Path) {
    // Held to the limits of the perennial growing-period window, which writes it.
    rt::TextReader f(Path);
    // The file order differs from the parameter order: temperature, its days, degree days, their
    // days. The neutral local names stand for line positions and are matched to the outputs below.
    const double line1 = HeldValue(f, f.ReadReal(), limits::CalendarTemperature);
    const int line2 = HeldValue(f, f.ReadInt(), limits::CalendarSuccessiveDays);
    const double line3 = HeldValue(f, f.ReadReal(), limits::CalendarGDD);
    const int line4 = HeldValue(f, f.ReadInt(), limits::CalendarSuccessiveDays);
    HoldEndOfFormat(f);
    // Assigned only after all four lines and the end of the file have passed, so a failed read
    // leaves the four outputs as the caller had them.
    tmean = line1;
    tmeanDays = line2;
    gdd = line3;
    gddDays = line4;
}

// The two day counts come first and are both int, so a caller who swaps them gets no compile
// error. The lines go out in the order ReadEndSeasonPAR expects.
void WriteEndSeasonPAR(int tmeanDays, int gddDays, double tmean, double gdd, const std::string& Path) {
    ReplaceFileWithLines(
        Path,
        {
            Real(tmean, 8, 1) +
                "   : Daily average air temperature (°C) not reached in each of the days of a "
                "specified period",
            Int(tmeanDays, 6) + "     : Length of period (successive days) in which the daily average air "
                                "temperature is less than the specified value",
            Real(gdd, 8, 1) +
                "   : Total growing degree days (°C) not reached in a specified number of successive days",
            Int(gddDays, 6) + "     : Length of period (successive days) in which the total GDD is less than "
                              "the specified value",
        });
}

// ---- "Planting.PAR" ------------------------------------------------------------------------------

void LoadPlantingPAR(double& sowingRate, double& seedMass, int& germination, double& rowSpacing,
                     double& plantSpacing) {
    // Held to the limits of the plant density estimator, which writes it.
    rt::TextReader f(SimulPath + "Planting.PAR");
    // The lower limits are all above zero, so an empty field typed as 0 is refused here, before
    // any output is set.
    const double line1 = HeldValue(f, f.ReadReal(), limits::SowingRate);
    const double line2 = HeldValue(f, f.ReadReal(), limits::SeedMass);
    const int line3 = HeldValue(f, f.ReadInt(), limits::GerminationRate);
    const double line4 = HeldValue(f, f.ReadReal(), limits::RowSpacing);
    const double line5 = HeldValue(f, f.ReadReal(), limits::PlantSpacing);
    HoldEndOfFormat(f);
    sowingRate = line1;
    seedMass = line2;
    germination = line3;
    rowSpacing = line4;
    plantSpacing = line5;
}

void SavePlantingPAR(double sowingRate, double seedMass, int germination, double rowSpacing,
                     double plantSpacing) {
    // Two decimals are kept, so a spacing of 0.004 would be written as 0.00, which LoadPlantingPAR
    // refuses as below its limit of 0.01. Callers should pass values already within the limits.
    ReplaceFileWithLines(SimulPath + "Planting.PAR",
                         {
                             Real(sowingRate, 10, 2) + "         : sowing density (kg seed per hectare)",
                             Real(seedMass, 10, 2) + "         : 1000 seed mass (gram)",
                             Int(germination, 7) + "            : germination rate (percent)",
                             Real(rowSpacing, 10, 2) + "         : row spacing (meter)",
                             Real(plantSpacing, 10, 2) + "         : plant spacing in row (meter)",
                         });
}

// ---- The values the program ships ------------------------------------------------------------------

void WriteShippedOnsetPAR() {
    // Designated initializers have to follow the declaration order of the members, the same order
    // the structured binding in WriteOnsetPAR relies on.
    WriteOnsetPAR({.CumulRain = 20,
                   .RainSuccessive = 20,
                   .RainSuccessiveDays = 3,
                   .DecadeRain = 30,
                   .PercentETo = 50,
                   .Tmin = 8.5,
                   .TminDays = 5,
                   .Tmean = 10.0,
                   .TmeanDays = 5,
                   .GDDSuccessive = 50.0,
                   .GDDDays = 5,
                   .CumulGDD = 100.0});
}

void WriteShippedEndSeasonPAR() {
    // Days come first in the call: 5 days for the temperature, 5 for the degree days, then 5.0 °C
    // and 10.0 °C. The file lines read 5.0, 5, 10.0, 5.
    WriteEndSeasonPAR(5, 5, 5.0, 10.0);
}

void WriteShippedPlantingPAR() {
    // Each value lies within the limits LoadPlantingPAR applies, for example 80 within 1 to 100
    // percent and 0.5 within 0.01 to 10 m, so the file can be read back.
    SavePlantingPAR(30.0, 50.0, 80, 0.5, 0.5);
}
