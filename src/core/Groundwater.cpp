#include "core/Groundwater.h"

#include "core/DayNumbers.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
        // A table not linked to a year (1901) is read in the year of the day asked for, and a day not
        // linked to a year in the year of the table.
        int d, m, y;
        DayNumberToDate(DayNr, d, m, y);
        if ((refYear == 1901) != (y == 1901)) refDayNr = DateToDayNumber(refDay, refMonth, y);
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
        std::vector<double> v = rt::ReadDataLine(f, 3);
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

    const Observation& first = obs.front();
    const Observation& last = obs.back();
    if (DayNr <= first.day) {
        DepthCm = static_cast<int>(rt::Round(100 * first.depth));
        EC = first.ec;
    } else if (DayNr > last.day) {
        DepthCm = static_cast<int>(rt::Round(100 * last.depth));
        EC = last.ec;
    } else {
        size_t k = 1;
        while (obs[k].day < DayNr)
            ++k;
        between(DayNr, obs[k - 1], obs[k - 1].day, obs[k], obs[k].day);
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

void GroundwaterWithinCompartments(const std::array<rep_Compartment, MaxCompartments>& Compartments,
                                   bool& WaterTableInProfile, double Zgw) {
    WaterTableInProfile = false;
    if (Zgw < 0.0) return;
    double bottom = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        bottom += Compartments[i].Thickness;
        // Depths are sums of thicknesses in binary: a middle exactly at the table must not be missed by
        // the last bit (6 x 0.20 m puts the sixth middle at 1.0999...).
        if (bottom - Compartments[i].Thickness / 2.0 >= Zgw - 1e-9) {
            WaterTableInProfile = true;
            return;
        }
    }
}

double CapillaryRiseAtDepth(double a, double b, double Ksat, double z, double Zgw) {
    if (Ksat <= 0.0 || Zgw <= 0.0 || Zgw - z >= 4.0) return 0.0;
    if (z >= Zgw) return 99.0;
    // Without a slope (a = 0) the soil has no defined capillary-rise relation: no rise.
    if (a == 0.0) return 0.0;
    return std::min(std::exp((std::log(Zgw - z) - b) / a), 99.0);
}

void InterpolateGroundwaterValues(int Day, int Day1, int Day2, double Depth1, double EC1, double Depth2,
                                  double EC2, int& DepthCm, double& EC) {
    const double f = (Day2 != Day1) ? static_cast<double>(Day - Day1) / (Day2 - Day1) : 0.0;
    DepthCm = static_cast<int>(rt::Round(100.0 * (Depth1 + (Depth2 - Depth1) * f)));
    EC = EC1 + (EC2 - EC1) * f;
}
