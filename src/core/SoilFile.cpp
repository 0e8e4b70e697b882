#include "core/SoilFile.h"

#include "core/FieldLimits.h"
#include "core/TableLines.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr const char* VersionLine = "        7.1                 : Selvanor Version (August 2023)";

int ClampHorizonCount(int count) {
    return std::clamp(count, 1, MaxHorizons);
}

// The numbers and the name of one horizon line, read the way the file's version wrote them.
class HorizonLineReader {
public:
    HorizonLineReader(const std::string& file, int lineNr, std::string line, int horizonNr)
        : file_(file), lineNr_(lineNr), line_(std::move(line)), horizonNr_(horizonNr) {}

    double Real(const char* what) {
        double value = 0.0;
        const size_t used = rt::ScanReal(Rest(), value);
        if (used == 0) Fail(rt::NumberExpected(Rest(), what));
        HoldSeparator(used);
        pos_ += used;
        return value;
    }
    int Int(const char* what) {
        int value = 0;
        const size_t used = rt::ScanInt(Rest(), value);
        if (used == 0) Fail(rt::WholeNumberExpected(Rest(), what));
        HoldSeparator(used);
        pos_ += used;
        return value;
    }
    // Three separating characters, then at most 25 characters up to the end of the line. The program writes
    // three blanks before a name it pads to 15 characters, and the pad is the name's; a tab or a single
    // blank typed between the columns is the whole separator, and the name starts after it.
    std::string Name() {
        for (int i = 0; i < 3 && pos_ < line_.size() && static_cast<unsigned char>(line_[pos_]) <= 32; ++i)
            ++pos_;
        if (pos_ >= line_.size()) return {};
        // Characters, not bytes: a name with accents would lose its last letters, or be cut inside one.
        const std::string rest = line_.substr(pos_);
        const std::string cut = rt::FitToCharacters(rest, MaxHorizonNameLength); // padded when shorter
        return cut.size() < rest.size() ? cut : rest;
    }
    // The row's fields held to the rule of every table before a value is read: a number cut by a blank and a
    // separator ("1 ,622512", once read as 1 and the rest taken for the name), an empty field between tabs.
    void HoldFields() const {
        if (const std::string why = rt::RefusedRowFields(line_); !why.empty()) Fail(why);
    }
    // The value when the editor's limits hold it; else the horizon's line is refused.
    double Held(double value, const FieldLimits& limits) const {
        if (!limits.Holds(value)) Fail(BeyondLimitsText(value, limits));
        return value;
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw rt::InOutError(file_, lineNr_, "horizon " + std::to_string(horizonNr_) + ": " + what);
    }

private:
    // A number ended by a semicolon or a comma ("3.00; 46.0", "3.00, 46.0") is a row saved as CSV, said so
    // with the number and its separator, not as the next field missing; anything else glued to it
    // ("1.622512" written with the middle dot U+00B7 of a locale of its own) is refused as everywhere a
    // number ends.
    void HoldSeparator(size_t used) const {
        const std::string_view rest = Rest();
        if (used < rest.size() && (rest[used] == ';' || rest[used] == ','))
            Fail(rt::RefusedNumberText(rest.substr(0, used + 1)));
        if (used < rest.size() && static_cast<unsigned char>(rest[used]) > ' ')
            if (const std::string why = rt::GluedAfterNumber(rest, used); !why.empty()) Fail(why);
    }
    // What the next field starts: a number cut at a comma is reported there, quoted, and not as the field
    // after it that the rest of that number would have been taken for.
    std::string_view Rest() const { return std::string_view(line_).substr(std::min(pos_, line_.size())); }
    const std::string& file_;
    int lineNr_;
    std::string line_;
    int horizonNr_;
    size_t pos_ = 0;
};

void SetProfileRootLimit() {
    SoilProfile.ProfileRootLimit = MaxRootDepthInProfile(SoilProfile.HorizonCount, SoilHorizons, Crop.Zmax);
}

} // namespace

void SaveSoilProfile(const std::string& fileName, const std::string& Description,
                     const rep_SoilProfile& Profile,
                     const std::array<rep_SoilHorizon, MaxHorizons>& Horizons) {
    const int count = Profile.HorizonCount;
    if (count < 1 || count > MaxHorizons)
        throw rt::InOutError(fileName, 0,
                             "number of soil horizons must be 1 to 5, not " + std::to_string(count));
    rt::TextWriter f(fileName, rt::TextWriter::Mode::Replace);
    f.WriteLn(Description);
    f.WriteLn(VersionLine);
    f.Write(Profile.CurveNumber, 9).WriteLn("                   : CN (Curve Number)");
    f.Write(Profile.REW, 9).WriteLn("                   : Readily evaporable water from top layer (mm)");
    f.Write(count, 9).WriteLn("                   : number of soil horizons");
    f.Write(-9, 9).WriteLn("                   : variable no longer applicable");
    f.WriteLn("  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           desc");
    f.WriteLn("  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    ----------------------------");
    for (int h = 0; h < count; ++h) {
        const rep_SoilHorizon& s = Horizons[h];
        f.Write(s.Thickness, 8, 2).Write(s.SAT, 8, 1).Write(s.FC, 6, 1).Write(s.WP, 6, 1).Write(s.Ksat, 8, 1);
        f.Write(s.Penetrability, 11).Write(s.GravelMass, 10).Write(s.CRa, 14, 6).Write(s.CRb, 10, 6);
        f.Write("   ").WriteLn(rt::PadLeft(s.HorizonName, 15));
    }
    f.Close();
}

void SaveSoilProfile(const std::string& fileName) {
    SaveSoilProfile(fileName, SoilDescription, SoilProfile, SoilHorizons);
    SoilProfile.LastHorizonInFile = SoilHorizons[SoilProfile.HorizonCount - 1].Thickness;
    SetProfileRootLimit();
}

void LoadSoilProfile(const std::string& fileName) {
    rt::TextReader f(fileName);
    const std::string& file = f.FileName();
    SoilDescription = f.ReadLine();
    const long long version = rt::Round(10.0 * f.ReadReal());
    SoilProfile.CurveNumber = HeldValue(f, f.ReadInt(), limits::CurveNumber);
    SoilProfile.REW = HeldValue(f, f.ReadInt(), limits::REW);
    Simulation.BundWaterStart = 0.0;
    Simulation.BundWaterECStart = 0.0;
    const int countLine = f.LineNumber();
    const int count = f.ReadInt();
    if (count < 1 || count > MaxHorizons)
        throw rt::InOutError(file, countLine,
                             "number of soil horizons must be 1 to 5, not " + std::to_string(count));
    f.SkipLine();           // a variable no longer applicable
    PassTableHead(f, 7, 9); // the column heads

    for (int h = 0; h < count; ++h) {
        PassEmptyLines(f);
        const int lineNr = f.LineNumber();
        HorizonLineReader line(file, lineNr, f.ReadLine(), h + 1);
        line.HoldFields();
        rep_SoilHorizon& s = SoilHorizons[h];
        s.Thickness = line.Real("thickness expected");
        s.SAT = line.Real("SAT expected");
        s.FC = line.Real("FC expected");
        s.WP = line.Real("WP expected");
        s.Ksat = line.Real("Ksat expected");
        if (version < 40) {
            s.Penetrability = 100;
            s.GravelMass = 0;
            s.GravelVolume = 0.0;
        } else if (version < 60) {
            s.CRa = line.Real("CRa expected");
            s.CRb = line.Real("CRb expected");
            s.Penetrability = 100;
            s.GravelMass = 0;
            s.GravelVolume = 0.0;
        } else {
            s.Penetrability = line.Int("penetrability expected");
            s.GravelMass = line.Int("gravel mass expected");
            s.CRa = line.Real("CRa expected");
            s.CRb = line.Real("CRb expected");
            s.GravelVolume = EstimateGravelVolume(s.GravelMass, s.SAT);
        }
        s.HorizonName = line.Name();
        // A thickness of 0 or less would leave the compartments nothing to cover and divide by zero later.
        if (!(s.Thickness > 0.0)) line.Fail("thickness must be above 0 m");
        // The horizon holds the editor's limits: water contents out of their order WP < FC < SAT make a
        // negative infiltration and salt out of nothing.
        line.Held(s.Thickness, limits::CreatedHorizonThickness);
        line.Held(s.WP, RetentionLimits(Retention::WP, s.SAT, s.FC, s.WP));
        line.Held(s.FC, RetentionLimits(Retention::FC, s.SAT, s.FC, s.WP));
        line.Held(s.SAT, RetentionLimits(Retention::SAT, s.SAT, s.FC, s.WP));
        line.Held(s.Ksat, limits::Ksat);
        line.Held(s.Penetrability, h == 0 ? limits::TopPenetrability : limits::Penetrability);
        line.Held(s.GravelMass, limits::GravelMass);
    }
    // A horizon added by hand under a count left as it was would be dropped from the profile.
    while (!f.Eof()) {
        const int lineNr = f.LineNumber();
        if (!rt::Trim(f.ReadLineView()).empty())
            throw rt::InOutError(file, lineNr,
                                 "the profile holds more than the " + std::to_string(count) +
                                     " horizons that line " + std::to_string(countLine) +
                                     " counts: correct the number of horizons on line " +
                                     std::to_string(countLine));
    }

    for (int h = 0; h < count; ++h) {
        rep_SoilHorizon& s = SoilHorizons[h];
        s.Tau = EstimateTau(s.Ksat);
        SetHorizonSaltCells(s);
        s.SoilClass = DetermineSoilClass(s.SAT, s.FC, s.WP, s.Ksat);
        if (version < 40) EstimateCapillaryRiseParameters(s.SoilClass, s.Ksat, s.CRa, s.CRb);
    }
    SoilProfile.HorizonCount = count;
    SoilProfile.LastHorizonInFile = SoilHorizons[count - 1].Thickness;
    DivideProfileIntoCompartments();
    f.Close();
    SetProfileRootLimit();
}

double HorizonThicknessInFile(int h) {
    return h == SoilProfile.HorizonCount - 1 && SoilProfile.LastHorizonInFile > 0.0
               ? SoilProfile.LastHorizonInFile
               : SoilHorizons[h].Thickness;
}

void SoilProfileAsItsFile() {
    const int count = std::clamp(SoilProfile.HorizonCount, 1, MaxHorizons);
    if (SoilProfile.LastHorizonInFile > 0.0)
        SoilHorizons[count - 1].Thickness = SoilProfile.LastHorizonInFile;
    DivideProfileIntoCompartments();
    SetProfileRootLimit();
    FinishSoilProfile();
}

void FinishSoilProfile() {
    for (int h = ClampHorizonCount(SoilProfile.HorizonCount); h < MaxHorizons; ++h)
        ResetSoilHorizon(SoilHorizons[h]);
    // A new soil starts at field capacity: no soil water a run left is kept, nor its last simulated day.
    Simulation.ResetProfileAtStart = true;
    PreviousDayValid = false;
    InitialiseCompartmentsAtFC(NrCompartments, SoilProfile.HorizonCount, SoilHorizons, WaterTotals.TotalStart,
                               SoilCompartments);
}

void ResetSoilHorizon(rep_SoilHorizon& horizon) {
    horizon.HorizonName.clear();
    horizon.Thickness = -9.9;
    horizon.SAT = -9.9;
    horizon.FC = -9.9;
    horizon.WP = -9.9;
    horizon.Tau = -9.9;
    horizon.Ksat = -9.9;
    horizon.Penetrability = -9;
    horizon.GravelMass = -9;
    horizon.GravelVolume = -9.0;
    horizon.HorizonWater = -9.9;
    horizon.MacroporeLimit = -9;
    horizon.SaltMobility.fill(-9.9);
    horizon.CellVolumeLimit = -9.9;
    horizon.CellVolumeStep = -9.9;
    horizon.SoilClass = -9;
    horizon.CRa = -9.0;
    horizon.CRb = -9.0;
}

int EstimateCN(double Ksat) {
    if (Ksat > 864.0) return 46;
    if (Ksat >= 347.0) return 61;
    if (Ksat >= 36.0) return 72;
    return 77;
}

void CNforAMC(int CN, int& CNdry, int& CNwet) {
    const double cn = CN;
    const double dry = 1.4e-14 + 0.507 * cn - 0.00374 * cn * cn + 0.0000867 * cn * cn * cn;
    const double wet = 5.6e-14 + 2.33 * cn - 0.0209 * cn * cn + 0.000076 * cn * cn * cn;
    CNdry = static_cast<int>(std::clamp<long long>(rt::Round(dry), 1, 100));
    CNwet = static_cast<int>(std::clamp<long long>(rt::Round(wet), 1, 100));
    if (CNwet < CN) CNwet = CN;
}

int EstimateREW(double WP, double FC) {
    return static_cast<int>(std::clamp<long long>(rt::Round((FC - WP / 2.0) * 10.0 * 0.04), 0, 15));
}

double EstimateTau(double Ksat) {
    // Ksat below 0 has no meaning; it drains as little as a Ksat of 0 instead of giving a NaN.
    if (Ksat <= 0.0) return 0.0;
    return static_cast<double>(std::clamp<long long>(rt::Round(8.66 * std::pow(Ksat, 0.35)), 0, 100)) / 100.0;
}

double EstimateGravelVolume(int GravelMass, double SAT) {
    const double m = GravelMass;
    if (m <= 0.0) return 0.0;
    const double BD = 2.65 * (1.0 - SAT / 100.0);
    // Fine earth without weight (SAT 100 %): any gravel short of 100 % mass has no volume to speak of.
    if (BD <= 0.0) return (m >= 100.0) ? 100.0 : 0.0;
    const double rho = 100.0 / ((100.0 - m) / BD + m / 2.65);
    return m * rho / 2.65;
}

int DetermineSoilClass(double SAT, double FC, double WP, double Ksat) {
    if (SAT > 55.0) return 4;
    if (WP >= 20.0) return (SAT < 49.0 || FC < 40.0) ? 3 : 4;
    if (FC < 23.0) return 1;
    if (WP > 16.0 && Ksat < 100.0) return 3;
    if (WP < 6.0 && FC < 28.0 && Ksat > 750.0) return 1;
    return 2;
}

void EstimateCapillaryRiseParameters(int soilClass, double Ksat, double& a, double& b) {
    if (rt::Round(1000.0 * Ksat) <= 0) {
        a = -9.0;
        b = -9.0;
        return;
    }
    const double lnK = std::log(Ksat);
    switch (soilClass) {
    case 1:
        a = -0.3112 - Ksat / 100000.0;
        b = -1.4936 + 0.2416 * lnK;
        break;
    case 2:
        a = -0.4986 + 9.0 * Ksat / 100000.0;
        b = -2.1320 + 0.4778 * lnK;
        break;
    case 3:
        a = -0.5677 - 4.0 * Ksat / 100000.0;
        b = -3.7189 + 0.5922 * lnK;
        break;
    default:
        a = -0.6366 + 8.0 * Ksat / 10000.0;
        b = -1.9165 + 0.7063 * lnK;
        break;
    }
}

std::string HydrologicGroupText(int Group) {
    switch (Group) {
    case 1:
        return " 'A' ";
    case 2:
        return " 'B' ";
    case 3:
        return " 'C' ";
    default:
        return " 'D' ";
    }
}

int HydrologicSoilGroup(double Ksat) {
    if (Ksat > 864.0) return 1;
    if (Ksat >= 347.0) return 2;
    if (Ksat >= 36.0) return 3;
    return 4;
}

void RestrictedRootingDepth(int horizonCount, const HorizonArray& horizons, double& Z, double Zmax) {
    const int count = ClampHorizonCount(horizonCount);
    double top = 0.0;
    double rest = Zmax;
    double bottom = horizons[0].Thickness;
    for (int h = 0;; ++h) {
        const double penetrability = horizons[h].Penetrability / 100.0;
        const double reached = top + rest * penetrability;
        if (h == count - 1 || horizons[h].Penetrability <= 0 ||
            rt::Round(10000.0 * reached) <= rt::Round(10000.0 * bottom)) {
            Z = reached;
            return;
        }
        rest -= horizons[h].Thickness / penetrability;
        top = bottom;
        bottom += horizons[h + 1].Thickness;
    }
}

float MaxRootDepthInProfile(int horizonCount, const HorizonArray& horizons, double Zmax) {
    const int count = ClampHorizonCount(horizonCount);
    double result = Zmax;
    double top = 0.0;
    for (int h = 0; h < count && result > 0.0; ++h) {
        if (horizons[h].Penetrability < 100 && rt::Round(1000.0 * Zmax) > rt::Round(1000.0 * top))
            result = -9.0;
        top += horizons[h].Thickness;
    }
    if (result < 0.0) RestrictedRootingDepth(count, horizons, result, Zmax);
    return static_cast<float>(result);
}

void WriteDefaultSoil() {
    SoilDescription = LangText("deep loamy soil profile", "sol limoneux profond");
    SoilProfile.CurveNumber = 61;
    SoilProfile.REW = 9;
    SoilProfile.HorizonCount = 1;
    rep_SoilHorizon& s = SoilHorizons[0];
    s.Thickness = 4.00;
    s.SAT = 50.0;
    s.FC = 30.0;
    s.WP = 10.0;
    s.Ksat = 500.0;
    s.Penetrability = 100;
    s.GravelMass = 0;
    s.GravelVolume = 0.0;
    s.HorizonName = LangText("Loamy soil horizon", "Horizon limoneux");
    s.SoilClass = DetermineSoilClass(s.SAT, s.FC, s.WP, s.Ksat);
    EstimateCapillaryRiseParameters(s.SoilClass, s.Ksat, s.CRa, s.CRb);
    SaveSoilProfile(SimulPath + "DEFAULT.SOL");
}
