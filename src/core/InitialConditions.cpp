#include "core/InitialConditions.h"

#include "core/Compartments.h"
#include "core/DayNumbers.h"
#include "core/RootZone.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// The line just read by f, split into values; a piece that is not a number is reported against the
// file and its line instead of as a bare conversion failure.
void SplitReadLine(const rt::TextReader& f, const std::string& line, double& a, double& b, double* c) {
    try {
        if (c)
            SplitLineIntoThreeValues(line, a, b, *c);
        else
            SplitLineIntoTwoValues(line, a, b);
    } catch (const rt::ConvertError& e) {
        throw rt::InOutError(f.FileName(), f.LineNumber() - 1, "\"" + e.Text() + "\" is not a number");
    }
}

// Reads the next line as a data line that must hold at least `needed` numbers.
std::vector<double> ReadDataLine(rt::TextReader& f, int needed) {
    std::string line = f.ReadLine();
    double v[3] = {0, 0, 0};
    SplitReadLine(f, line, v[0], v[1], needed >= 3 ? &v[2] : nullptr);
    if (static_cast<int>(rt::SplitPieces(line, 3).size()) < needed)
        throw rt::InOutError(f.FileName(), f.LineNumber() - 1,
                             std::to_string(needed) + " numbers were expected on the line");
    return {v[0], v[1], v[2]};
}

double HorizonSaturation(const rep_Compartment& comp) {
    int h = std::clamp(comp.HorizonNr, 1, MaxHorizons);
    return SoilHorizons[h - 1].SAT;
}

// Stores the spread values into the compartments: water limited to saturation, salt from the ECe.
void StoreSpreadValues(std::array<rep_Compartment, MaxCompartments>& comps, int count,
                       const std::array<double, MaxCompartments>& water,
                       const std::array<double, MaxCompartments>& ece) {
    for (int i = 0; i < count; ++i) {
        rep_Compartment& comp = comps[i];
        comp.WaterContent = std::min(water[i] / 100.0, HorizonSaturation(comp) / 100.0);
        SetCompartmentSalinity(comp, ece[i]);
    }
}

// Position in the profile used to find which piece of a depth profile a segment belongs to.
struct DepthProfile {
    int n;
    const IniSWCValues& depth;
    const IniSWCValues& value;

    // Value at z of the piece of the profile that holds the point `inside` (a point strictly inside
    // the segment being integrated), so that a jump at two equal depths is integrated correctly.
    double At(double z, double inside) const {
        if (inside <= depth[0]) return value[0];
        if (inside >= depth[n - 1]) return value[n - 1];
        int k = 1;
        while (k < n - 1 && inside > depth[k])
            ++k;
        double d0 = depth[k - 1], d1 = depth[k];
        if (d1 <= d0) return value[k];
        return value[k - 1] + (value[k] - value[k - 1]) * (z - d0) / (d1 - d0);
    }

    // Mean over [top, bottom]: trapezoids between the depths that fall inside.
    double Mean(double top, double bottom) const {
        if (bottom <= top) return At(top, top);
        std::vector<double> cuts{top};
        for (int k = 0; k < n; ++k)
            if (depth[k] > top && depth[k] < bottom) cuts.push_back(depth[k]);
        cuts.push_back(bottom);
        std::sort(cuts.begin(), cuts.end());
        double sum = 0;
        for (size_t s = 0; s + 1 < cuts.size(); ++s) {
            double a = cuts[s], b = cuts[s + 1];
            if (b <= a) continue;
            double mid = (a + b) / 2;
            sum += (At(a, mid) + At(b, mid)) / 2 * (b - a);
        }
        return sum / (bottom - top);
    }
};

} // namespace

void SetInitialConditionsToNone() {
    SWCIniFile = NoFileName;
    SWCIniFileFull = NoFileName;
    SWCIniDescription =
        LangText("Soil water profile at Field Capacity", "Profil de sol à la capacité au champ");
    rep_IniSWC& p = Simulation.InitialProfile;
    p.GivenAtDepths = false;
    p.PointCount = std::clamp(SoilProfile.HorizonCount, 0, MaxHorizons);
    for (int i = 0; i < MaxIniSWCPoints; ++i) {
        if (i < p.PointCount) {
            p.PointDepth[i] = SoilHorizons[i].Thickness;
            p.PointWaterContent[i] = SoilHorizons[i].FC;
            p.PointECe[i] = 0.0;
        } else {
            p.PointDepth[i] = -9.9;
            p.PointWaterContent[i] = -9.9;
            p.PointECe[i] = -9.9;
        }
    }
    p.ProfileAtFC = true;
    for (rep_Compartment& comp : SoilCompartments) {
        comp.SaltDissolved.fill(0.0);
        comp.SaltDeposited.fill(0.0);
    }
}

void LoadInitialConditionsFile(const std::string& FileName, double& SurfaceWaterDepth, rep_IniSWC& Profile) {
    rt::TextReader f(FileName);
    SWCIniDescription = f.ReadLine();
    long long version = rt::Round(10 * f.ReadReal());
    if (version < 41) {
        Simulation.StartCanopyCover = -9.0;
        Simulation.StartBiomass = 0.0;
        Simulation.StartRootingDepth = -9.0;
    } else {
        Simulation.StartCanopyCover = f.ReadReal();
        Simulation.StartBiomass = f.ReadReal();
        Simulation.StartRootingDepth = f.ReadReal();
    }
    SurfaceWaterDepth = f.ReadReal();
    // The salinity of the bund water is kept both as the current value (which the loading of a project
    // run copies into the start values) and as the start value itself.
    double bundEC = version < 32 ? 0.0 : f.ReadReal();
    SurfaceWaterEC = bundEC;
    Simulation.BundWaterECStart = bundEC;
    Profile.GivenAtDepths = f.ReadInt() == 1;
    int countLine = f.LineNumber();
    int count = f.ReadInt();
    if (count < 1 || count > MaxIniSWCPoints)
        throw rt::InOutError(FileName, countLine,
                             "the number of soil depths or layers must lie between 1 and " +
                                 std::to_string(MaxIniSWCPoints) + ", found " + std::to_string(count));
    Profile.PointCount = count;
    f.SkipLines(3); // empty line, column header, ruler
    for (int i = 0; i < count; ++i) {
        if (version < 32) {
            std::vector<double> v = ReadDataLine(f, 2);
            Profile.PointDepth[i] = v[0];
            Profile.PointWaterContent[i] = v[1];
            Profile.PointECe[i] = 0.0;
        } else {
            std::vector<double> v = ReadDataLine(f, 3);
            Profile.PointDepth[i] = v[0];
            Profile.PointWaterContent[i] = v[1];
            Profile.PointECe[i] = v[2];
        }
    }
    f.Close();
    Profile.ProfileAtFC = false;
}

void SpreadLayersOverCompartments(int LayerCount, const IniSWCValues& Thickness,
                                  const IniSWCValues& WaterContent,
                                  std::array<rep_Compartment, MaxCompartments>& Compartments,
                                  int CompartmentCount, const IniSWCValues& ECe) {
    int layers = std::clamp(LayerCount, 0, MaxIniSWCPoints);
    int count = std::clamp(CompartmentCount, 0, MaxCompartments);
    std::array<double, MaxCompartments> water{}, ece{};
    double compTop = 0;
    for (int i = 0; i < count; ++i) {
        double compBottom = compTop + Compartments[i].Thickness;
        double layerTop = 0;
        for (int j = 0; j < layers; ++j) {
            double layerBottom = layerTop + Thickness[j];
            double overlap = std::min(compBottom, layerBottom) - std::max(compTop, layerTop);
            if (overlap > 0) {
                double share = overlap / Compartments[i].Thickness;
                water[i] += share * WaterContent[j];
                ece[i] += share * ECe[j];
            }
            layerTop = layerBottom;
        }
        // The part of the compartment below the last layer takes the last layer's values.
        double below = compBottom - std::max(compTop, layerTop);
        if (layers > 0 && below > 0) {
            double share = below / Compartments[i].Thickness;
            water[i] += share * WaterContent[layers - 1];
            ece[i] += share * ECe[layers - 1];
        }
        compTop = compBottom;
    }
    StoreSpreadValues(Compartments, count, water, ece);
}

void InterpolateDepthsOverCompartments(int DepthCount, const IniSWCValues& Depth,
                                       const IniSWCValues& WaterContent,
                                       std::array<rep_Compartment, MaxCompartments>& Compartments,
                                       int CompartmentCount, const IniSWCValues& ECe) {
    int n = std::clamp(DepthCount, 0, MaxIniSWCPoints);
    int count = std::clamp(CompartmentCount, 0, MaxCompartments);
    std::array<double, MaxCompartments> water{}, ece{};
    if (n > 0) {
        DepthProfile wc{n, Depth, WaterContent};
        DepthProfile ec{n, Depth, ECe};
        double top = 0;
        for (int i = 0; i < count; ++i) {
            double bottom = top + Compartments[i].Thickness;
            water[i] = wc.Mean(top, bottom);
            ece[i] = ec.Mean(top, bottom);
            top = bottom;
        }
    }
    StoreSpreadValues(Compartments, count, water, ece);
}

void SplitLineIntoTwoValues(const std::string& Line, double& A, double& B) {
    std::vector<std::string_view> pieces = rt::SplitPieces(Line, 2);
    if (pieces.size() > 0) A = rt::StrToFloat(pieces[0]);
    if (pieces.size() > 1) B = rt::StrToFloat(pieces[1]);
}

void SplitLineIntoThreeValues(const std::string& Line, double& A, double& B, double& C) {
    std::vector<std::string_view> pieces = rt::SplitPieces(Line, 3);
    if (pieces.size() > 0) A = rt::StrToFloat(pieces[0]);
    if (pieces.size() > 1) B = rt::StrToFloat(pieces[1]);
    if (pieces.size() > 2) C = rt::StrToFloat(pieces[2]);
}

void SplitReadLineIntoTwoValues(const rt::TextReader& File, const std::string& Line, double& A, double& B) {
    SplitReadLine(File, Line, A, B, nullptr);
}

void GetGwtForDay(const std::string& FileName, int DayNr, int& DepthCm, double& EC) {
    rt::TextReader f(FileName);
    GroundWaterDescription = f.ReadLine();
    f.SkipLine(); // version
    int kind = f.ReadInt();
    if (kind <= 0) {
        DepthCm = -9;
        EC = -9.0;
        ProgramSettings.GroundwaterConstant = true;
        return;
    }
    bool variable = kind >= 2;
    ProgramSettings.GroundwaterConstant = !variable;
    int refDay = 1, refMonth = 1, refYear = 1901, refDayNr = 1;
    if (variable) {
        refDay = f.InRange(f.ReadInt(), 1, 31, "the day of the first observation");
        int monthLine = f.LineNumber();
        refMonth = f.ReadInt();
        refYear = f.InRange(f.ReadInt(), MinFileYear, MaxFileYear, "the year of the first observation");
        if (refMonth < 1 || refMonth > 12)
            throw rt::InOutError(FileName, monthLine,
                                 "the month of the first observation must lie between 1 and 12");
        refDayNr = DateToDayNumber(refDay, refMonth, refYear);
    }
    f.SkipLines(3); // empty line, heading, ruler

    struct Observation {
        int day;
        double depth;
        double ec;
    };
    std::vector<Observation> obs;
    // Linear between observation a on day da and b on day db; b's values when the days coincide.
    auto between = [&](int day, const Observation& a, int da, const Observation& b, int db) {
        if (db <= da) {
            DepthCm = static_cast<int>(rt::Round(100 * b.depth));
            EC = b.ec;
        } else {
            InterpolateGroundwaterValues(day, da, db, a.depth, a.ec, b.depth, b.ec, DepthCm, EC);
        }
    };
    while (!f.Eof()) {
        if (rt::Trim(f.PeekLine()).empty()) {
            f.SkipLine();
            continue;
        }
        std::vector<double> v = ReadDataLine(f, 3);
        const int day = f.WholeInRange(v[0], -MaxDayNumber, MaxDayNumber, "the day");
        f.WholeInRange(100 * v[1], -MaxGroundwaterCm, MaxGroundwaterCm, "the depth (cm)");
        obs.push_back({refDayNr + day - 1, v[1], v[2]});
        if (!variable) break;
    }
    f.Close();
    if (obs.empty()) throw rt::InOutError(FileName, 0, "the groundwater table holds no observation");

    if (!variable || obs.size() == 1) {
        DepthCm = static_cast<int>(rt::Round(100 * obs[0].depth));
        EC = obs[0].ec;
        return;
    }

    int d, m, y;
    DayNumberToDate(DayNr, d, m, y);
    const Observation& first = obs.front();
    const Observation& last = obs.back();
    if (refYear == 1901) {
        // A table of one year that repeats: read it in 1901 and join its ends across the turn of the year.
        int day = y == 1901 ? DayNr : DateToDayNumber(d, m, 1901);
        if (day <= first.day)
            between(day, last, last.day - 365, first, first.day);
        else if (day > last.day)
            between(day, last, last.day, first, first.day + 365);
        else {
            size_t k = 1;
            while (obs[k].day < day)
                ++k;
            between(day, obs[k - 1], obs[k - 1].day, obs[k], obs[k].day);
        }
        return;
    }
    int day = y == 1901 ? DateToDayNumber(d, m, refYear) : DayNr;
    if (day <= first.day) {
        DepthCm = static_cast<int>(rt::Round(100 * first.depth));
        EC = first.ec;
    } else if (day > last.day) {
        DepthCm = static_cast<int>(rt::Round(100 * last.depth));
        EC = last.ec;
    } else {
        size_t k = 1;
        while (obs[k].day < day)
            ++k;
        between(day, obs[k - 1], obs[k - 1].day, obs[k], obs[k].day);
    }
}

double CapillaryZoneHeight(double FC) {
    if (FC <= 10) return 1.0;
    if (FC >= 30) return 2.0;
    return std::pow(10.0, (FC - 10) * 0.3 / 20 + 2) / 100;
}

void AdjustFCToGroundwater(std::array<rep_Compartment, MaxCompartments>& Compartments, double Depth) {
    int count = std::clamp(NrCompartments, 0, MaxCompartments);
    double Z = 0;
    for (int i = 0; i < count; ++i)
        Z += Compartments[i].Thickness;
    bool inZone = Depth >= 0;
    double bottom = Z;
    for (int i = count - 1; i >= 0; --i) {
        rep_Compartment& comp = Compartments[i];
        const rep_SoilHorizon& h = SoilHorizons[std::clamp(comp.HorizonNr, 1, MaxHorizons) - 1];
        double Zi = bottom - comp.Thickness / 2;
        bottom -= comp.Thickness;
        double H = CapillaryZoneHeight(h.FC);
        if (inZone && Depth - Zi < H) {
            if (h.FC >= h.SAT)
                comp.FCAdjusted = h.FC;
            else if (Zi >= Depth)
                comp.FCAdjusted = h.SAT;
            else {
                double x = Zi - (Depth - H);
                comp.FCAdjusted = h.FC + (h.SAT - h.FC) * x * x / (H * H);
            }
        } else {
            inZone = false; // the capillary zone ends here; everything above keeps its field capacity
            comp.FCAdjusted = h.FC;
        }
    }
}

void SetCalendarToNone() {
    CalendarFile = NoFileName;
    CalendarFileFull = NoFileName;
    CalendarDescription = LangText("No calendar for the Seeding/Planting year",
                                   "Pas de calendrier pour l'année de Semis/Plantation");
    Onset.OnsetGenerated = false;
    Onset.OnsetByTemperature = false;
    Onset.Spare = 0;
}

void LoadCalendarOnset(const std::string& FileName, bool& Generated, bool& ByTemperature, int Year,
                       int& OnsetDayNr) {
    Generated = false;
    ByTemperature = false;
    rt::TextReader f(FileName);
    CalendarDescription = f.ReadLine();
    f.SkipLine(); // version
    if (f.ReadInt() != 0) {
        Generated = true;
        f.SkipLines(2); // window start and length
        ByTemperature = f.ReadInt() > 10;
    } else {
        f.SkipLines(2); // not applicable for a fixed onset
        int dayLine = f.LineNumber();
        int dayOfYear = f.ReadInt();
        if (dayOfYear < 1 || dayOfYear > 366)
            throw rt::InOutError(FileName, dayLine, "the onset day must lie between 1 and 366");
        int d, m, y;
        DayNumberToDate(dayOfYear, d, m, y);
        OnsetDayNr = DateToDayNumber(d, m, Year);
    }
    f.Close();
}
