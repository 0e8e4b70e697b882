/*
 * Reads the program parameters from the settings files of the SIMUL folder or from one project's
 * parameter file, and writes the latter. A block reader fills a copy of the settings line by line,
 * most values passing through HeldInt or HeldReal, and the copy replaces ProgramSettings only
 * after the end of the file has been checked. Values are found by position alone, so the order of
 * the reads in a block is the file format. The combined project file strings the same blocks
 * together, which ties their order to the order in which SaveProgramSettings writes.
 */
#include "core/ProgramSettings.h"

#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/ModuleState.h"
#include "core/SettingsLimits.h"
#include "core/TableLines.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>

namespace {

// What "General.PAR" gave that a file read later may override in ProgramSettings.
struct GeneralSettingsRead {
    // Empty until a complete "General.PAR" has been read; a later read that fails leaves the
    // earlier value in place.
    std::optional<int> NetIrriDepletion;
    bool operator==(const GeneralSettingsRead&) const = default;
};
ModuleState<GeneralSettingsRead> generalSettingsRead;

// ReadGeneralPAR checks the count only against this limit, so the build stops if the limit and
// MaxCompartments are changed apart from each other.
static_assert(limits::CompartmentCount.HighWhole() == MaxCompartments);

// In cm/day, as the line written by SaveProgramSettings states; both the reader and the writer put
// it in place of any other value.
constexpr double FixedMaxRootExpansion = 5.0;
constexpr int FixedInitialAbstraction = 5;

// The leading number of the next line, refused naming the file, the line and the field when it lies
// outside the limits its settings window holds it to.
int HeldInt(rt::TextReader& f, const FieldLimits& limits) {
    const int value = f.ReadInt();
    return HeldValue(f, value, limits);
}

// A value with more decimals than its window shows and its file keeps would be shown, and written back at
// the next OK, as another value.
double HeldReal(rt::TextReader& f, const FieldLimits& limits) {
    const double value = HeldValue(f, f.ReadReal(), limits);
    // The range has been checked by now, so this concerns only the decimals: with one place, 5.2
    // equals its rounded form and passes, while 5.25 does not and is refused. Negative Places
    // switches the test off. The reader already stands past the value, hence the line number less
    // 1 in the message.
    if (limits.Places >= 0 && rt::AsShown(value, limits.Places) != value)
        throw rt::InOutError(f.FileName(), f.LineNumber() - 1,
                             std::string(limits.English) + " " + rt::FloatToStr(value) +
                                 " has more decimals than the " + std::to_string(limits.Places) +
                                 " its window shows");
    return value;
}

// The folder and the name are joined as they are, so SimulPath must already end in a path
// separator.
rt::TextReader OpenSettingsFile(const char* name) {
    return rt::TextReader(SimulPath + name);
}

// Reads a settings file of the SIMUL folder into a copy that becomes ProgramSettings only once the whole
// file is read.
void ReadSettingsFile(const char* name, void (*read)(rt::TextReader&, rep_param&)) {
    // The copy starts from the current settings, so fields that belong to other files survive. The
    // end check stands before the assignment, because a file refused there must change nothing
    // either. The callback is a plain function pointer, so a lambda passed here cannot capture.
    rt::TextReader f = OpenSettingsFile(name);
    rep_param p = ProgramSettings;
    read(f, p);
    HoldEndOfFormat(f);
    ProgramSettings = p;
}

} // namespace

void ReadCropSettings(rt::TextReader& f, rep_param& p) {
    p.EvapDeclineFactor = HeldInt(f, limits::EvapDeclineFactor);
    p.KeX = HeldReal(f, limits::KeX);
    p.CCThresholdHI = HeldInt(f, limits::CCThresholdHI);
    p.RootStartDepthPercent = HeldInt(f, limits::RootStartDepth);
    f.ReadReal(); // the line must hold a number, but the maximum root expansion is fixed
    p.MaxRootExpansion = FixedMaxRootExpansion;
    p.RootStressShape = HeldInt(f, limits::RootStressShape);
    p.GerminationSWC = HeldInt(f, limits::GerminationWater);
    p.PAdjustFactorETo = HeldReal(f, limits::PAdjustFactor);
    p.AerationDays = HeldInt(f, limits::AerationDays);
    p.SenescenceExponent = HeldReal(f, limits::SenescenceExponent);
    p.PSenDecrease = HeldInt(f, limits::PSenDecrease);
    p.TopSoilThickness = HeldInt(f, limits::TopSoilThickness);
}

void ReadFieldSettings(rt::TextReader& f, rep_param& p) {
    p.EvapDepth = HeldInt(f, limits::EvapDepth);
}

void ReadSoilSettings(rt::TextReader& f, rep_param& p) {
    p.CNDepth = HeldReal(f, limits::CNDepth);
    // The switch is kept as a bool: 1 gives true and any other accepted value false, and
    // SaveProgramSettings turns it back into 1 or 0.
    p.CNAdjustedToAMC = HeldInt(f, limits::CNAdjustedSwitch) == 1;
    p.SaltDiffusion = HeldInt(f, limits::SaltDiffusion);
    p.SaltSolubility = HeldInt(f, limits::SaltSolubility);
    p.CRShapeFactor = HeldInt(f, limits::CRShapeFactor);
    // Set without reading a line, so the reader is left just after the capillary-rise shape and a
    // caller whose file holds the abstraction must consume that line itself.
    p.InitialAbstraction = FixedInitialAbstraction;
}

void ReadTemperatureSettings(rt::TextReader& f, rep_param& p) {
    p.DefaultTmin = HeldReal(f, limits::DefaultTmin);
    // The limits of the maximum are built from the minimum just read, so the minimum has to come
    // first.
    p.DefaultTmax = HeldReal(f, DefaultTmaxLimits(p.DefaultTmin));
    // The settings dialog shows the method as an item of a three-item list.
    p.GDDMethod = HeldInt(f, limits::GDDMethod);
}

void ReadRainfallSettings(rt::TextReader& f, rep_param& p) {
    p.EffectiveRainMethod = HeldInt(f, limits::EffectiveRainMethod);
    p.EffectiveRainPercent = HeldInt(f, limits::EffectiveRainPercent);
    p.ShowersPerDecade = HeldInt(f, limits::ShowersPerDecade);
    p.EvapReductionParam = HeldInt(f, limits::EvapReductionRoot);
}

// Does not go through ReadSettingsFile because it also sets NrCompartments and the remembered
// depletion. All three are assigned after the last check, so they change together or not at all.
void ReadGeneralPAR() {
    rt::TextReader f = OpenSettingsFile("General.PAR");
    rep_param p = ProgramSettings;
    f.SkipLine();
    p.NetIrriDepletion = HeldInt(f, limits::NetIrrigationDepletion);
    const int compartments = HeldInt(f, limits::CompartmentCount);
    p.DefaultCompartmentThickness = HeldReal(f, limits::CompartmentThickness);
    p.DefaultCropFirstDay = f.ReadInt();
    p.DefaultTbase = HeldReal(f, limits::DefaultTbase);
    // The limits depend on the base temperature read on the line before.
    p.DefaultTupper = HeldReal(f, DefaultTupperLimits(p.DefaultTbase));
    p.WettedSurfaceSeason = HeldInt(f, limits::WettedSurface);
    p.WettedSurfaceOffSeason = HeldInt(f, limits::WettedSurface);
    HoldEndOfFormat(f);
    ProgramSettings = p;
    NrCompartments = compartments;
    generalSettingsRead.Value.NetIrriDepletion = p.NetIrriDepletion;
}

// Taken from the remembered value and not from ProgramSettings, whose depletion other code may
// have replaced since.
std::optional<int> GeneralNetIrriDepletion() {
    return generalSettingsRead.Value.NetIrriDepletion;
}

void ReadSoilPAR() {
    ReadSettingsFile("Soil.PAR", [](rt::TextReader& f, rep_param& p) {
        ReadSoilSettings(f, p);
        f.ReadInt(); // the initial abstraction: the line must hold a number, but the value is fixed
    });
}

void ReadRainfallPAR() {
    ReadSettingsFile("Rainfall.PAR", [](rt::TextReader& f, rep_param& p) {
        f.SkipLine();
        ReadRainfallSettings(f, p);
    });
}

void ReadCropPAR() {
    ReadSettingsFile("Crop.PAR", ReadCropSettings);
}

void ReadFieldPAR() {
    ReadSettingsFile("Field.PAR", ReadFieldSettings);
}

void ReadTemperaturePAR() {
    ReadSettingsFile("Temperature.PAR", [](rt::TextReader& f, rep_param& p) {
        f.SkipLine();
        ReadTemperatureSettings(f, p);
    });
}

// Only the last three characters are exchanged, so the dot stays: for "Field.PRO" the cut is 6 and
// the result "Field.PP1", while "Field.PRM" gives "Field.PPn". A name shorter than three
// characters is replaced whole.
std::string GetSettingsFileName(const std::string& ProjectFileName) {
    const size_t cut = ProjectFileName.size() >= 3 ? ProjectFileName.size() - 3 : 0;
    const std::string extension = ProjectFileName.substr(cut);
    // Only the capitals the program writes mark a single-run project here; any other spelling is taken
    // as a multiple-run project's settings.
    return ProjectFileName.substr(0, cut) + (extension == "PRO" ? "PP1" : "PPn");
}

// The result is complete before it is assigned, so both arguments may be the same string.
void GetSettingsFileName(const std::string& ProjectFileName, std::string& SettingsFileName) {
    SettingsFileName = GetSettingsFileName(ProjectFileName);
}

// Works on ProgramSettings itself, not on a copy, so the fixed root expansion is also set in
// memory and agrees with the file.
void SaveProgramSettings(const std::string& FileName) {
    rep_param& p = ProgramSettings;
    p.MaxRootExpansion = FixedMaxRootExpansion;
    rt::TextWriter f(FileName, rt::TextWriter::Mode::Replace);
    // Number width and leading blanks of the text add up to 16, which puts the colons in one
    // column: 7 + 9 here, 10 + 6 or 9 + 7 for reals.
    auto integer = [&f](int value, const char* text) { f.Write(value, 7).WriteLn(text); };
    // The decimals passed must suit the Places of the same field's limits: with fewer, digits are
    // lost on saving; with more, the file shows digits that HeldReal does not accept unless they
    // are zero.
    auto real = [&f](double value, int width, int decimals, const char* text) {
        f.Write(value, width, decimals).WriteLn(text);
    };
    integer(p.EvapDeclineFactor, "         : Evaporation decline factor for stage II");
    real(p.KeX, 10, 2,
         "      : Ke(x) Soil evaporation coefficient for fully wet and non-shaded soil surface");
    integer(p.CCThresholdHI,
            "         : Threshold for green CC below which HI can no longer increase (% cover)");
    integer(p.RootStartDepthPercent, "         : Starting depth of root zone expansion curve (% of Zmin)");
    real(p.MaxRootExpansion, 10, 2, "      : Maximum allowable root zone expansion (fixed at 5 cm/day)");
    integer(p.RootStressShape, "         : Shape factor for effect water stress on root zone expansion");
    integer(p.GerminationSWC, "         : Required soil water content in top soil for germination (% TAW)");
    real(p.PAdjustFactorETo, 9, 1,
         "       : Adjustment factor for ZEM-adjustment soil water depletion (p) by ETo");
    integer(p.AerationDays, "         : Number of days after which deficient aeration is fully effective");
    real(p.SenescenceExponent, 10, 2,
         "      : Exponent of senescence factor adjusting drop in photosynthetic activity of dying crop");
    integer(p.PSenDecrease,
            "         : Decrease of p(sen) once early canopy senescence is triggered (% of p(sen))");
    integer(p.TopSoilThickness,
            "         : Thickness top soil (cm) in which soil water depletion has to be determined");
    integer(p.EvapDepth,
            "         : Depth [cm] of soil profile affected by water extraction by soil evaporation");
    real(p.CNDepth, 10, 2,
         "      : Considered depth (m) of soil profile for calculation of mean soil water content for CN "
         "adjustment");
    f.WriteLn(p.CNAdjustedToAMC ? "      1         : CN is adjusted to Antecedent Moisture Class"
                                : "      0         : CN is not adjusted to Antecedent Moisture Class");
    integer(p.SaltDiffusion,
            "         : Salt diffusion factor (capacity for salt diffusion in micro pores) [%]");
    integer(p.SaltSolubility, "         : Salt solubility [g/liter]");
    integer(p.CRShapeFactor,
            "         : Shape factor for effect of soil water content gradient on capillary rise");
    real(p.DefaultTmin, 9, 1,
         "       : Default minimum temperature (°C) if no temperature file is specified");
    real(p.DefaultTmax, 9, 1,
         "       : Default maximum temperature (°C) if no temperature file is specified");
    integer(p.GDDMethod, "         : Default method for the calculation of growing degree days");
    // Methods 0 and 1 have their own line, and the default branch writes code 2 for everything
    // else.
    switch (p.EffectiveRainMethod) {
    case 0:
        f.WriteLn(
            "      0         : 10-day or monthly rainfall is 100% effective (when input is 10-day/monthly "
            "rainfall)");
        break;
    case 1:
        f.WriteLn("      1         : Daily rainfall is estimated by USDA-SCS procedure (when input is "
                  "10-day/monthly rainfall)");
        break;
    default:
        f.WriteLn("      2         : Daily rainfall is a fixed percentage (when input is 10-day/monthly "
                  "rainfall)");
        break;
    }
    integer(p.EffectiveRainPercent,
            "         : Percentage of effective rainfall (when input is 10-day/monthly rainfall)");
    integer(p.ShowersPerDecade,
            "         : Number of showers in a decade for run-off estimate (when input is 10-day/monthly "
            "rainfall)");
    integer(p.EvapReductionParam,
            "         : Parameter for reduction of soil evaporation (when input is 10-day/monthly rainfall)");
    f.Close();
}

// Without a project file each of the five readers commits its own file, so if a later one raises,
// the settings of the earlier ones stay in force. A project file is taken over in one assignment
// or not at all.
void LoadProgramSettings(const std::string& FileName) {
    if (!rt::FileExists(FileName)) {
        ReadSoilPAR();
        ReadRainfallPAR();
        ReadCropPAR();
        ReadFieldPAR();
        ReadTemperaturePAR();
        return;
    }
    ProgramSettings = ReadProgramSettingsFile(FileName, ProgramSettings);
}

rep_param ReadProgramSettingsFile(const std::string& FileName, const rep_param& Base) {
    rt::TextReader f(FileName);
    rep_param p = Base;
    // The blocks follow each other without headings, and without the line of the initial abstraction.
    ReadCropSettings(f, p); // lines 1-12
    ReadFieldSettings(f, p);
    ReadSoilSettings(f, p);
    ReadTemperatureSettings(f, p);
    ReadRainfallSettings(f, p);
    HoldEndOfFormat(f);
    return p;
}

// Searches on a copy, so the caller's settings stay untouched on both paths that return 0.
// Defaults that already give degree-days skip the loop and are returned unchanged.
double FitDefaultTemperaturesForGDD(rep_param& settings, double Tbase, double Tupper) {
    rep_param s = settings;
    double gdd = DailyGrowingDegrees(s.GDDMethod, Tbase, Tupper, s.DefaultTmin, s.DefaultTmax);
    for (int round = 0; gdd <= 0.0 && round < MaxDefaultTemperatureRounds; ++round) {
        if (s.DefaultTmin <= Tbase) s.DefaultTmax += 1.0;
        // Tests the maximum as just raised, so both may move in one round: with Tbase 5, Tupper
        // 30, minimum 2 and maximum 29, the maximum becomes 30 and the minimum falls to 1.
        if (s.DefaultTmax >= Tupper) s.DefaultTmin -= 1.0;
        // Defaults the temperature window would refuse would be written to files their readers refuse.
        if (s.DefaultTmax > limits::DefaultTmax.High || s.DefaultTmin < limits::DefaultTmin.Low) {
            gdd = 0.0;
            break;
        }
        gdd = DailyGrowingDegrees(s.GDDMethod, Tbase, Tupper, s.DefaultTmin, s.DefaultTmax);
    }
    // Temperatures a search pushed to extremes that still give nothing are no defaults to keep.
    if (gdd <= 0.0) return 0.0;
    // Only the two temperatures differ between the copy and the caller's settings, so nothing else
    // needs copying back.
    settings.DefaultTmin = s.DefaultTmin;
    settings.DefaultTmax = s.DefaultTmax;
    return gdd;
}
