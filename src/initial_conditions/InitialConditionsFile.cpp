/*
 * Writes the initial conditions as a text file of fixed order: description, version, three crop
 * values, two values of the water between the bunds, then the soil profile. The crop values come
 * from the caller, the rest from the global simulation state. The profile is checked before the
 * writer is opened, and its form, depths or layers, decides the flag and headings above the rows.
 */
#include "initial_conditions/InitialConditionsFile.h"

#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

const char* const VersionLine = "    7.1   : Selvanor Version (August 2023)";

// Rounding lets a value such as -9.2 count as the default too. The number itself is still written;
// only the text behind it changes.
bool IsDefault(double value) {
    return rt::Round(value) == -9;
}

} // namespace

void SaveInitialConditions(const std::string& FullName, double CCini, double Bini, double Zrini) {
    const rep_IniSWC& p = Simulation.InitialProfile;
    if (p.PointCount < 1 || p.PointCount > MaxIniSWCPoints)
        throw rt::InOutError(FullName, 0,
                             "the soil water profile must have 1 to " + std::to_string(MaxIniSWCPoints) +
                                 " depths or layers, not " + std::to_string(p.PointCount));
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    f.WriteLn(SWCIniDescription);
    f.WriteLn(VersionLine);
    f.Write(CCini, 8, 2);
    f.WriteLn(
        IsDefault(CCini)
            ? "  : initial canopy cover that can be reached without water stress will be used as default"
            : "  : initial canopy cover (%) at start of simulation period");
    f.Write(Bini, 9, 3);
    f.WriteLn(" : biomass (ton/ha) produced before the start of the simulation period");
    f.Write(Zrini, 8, 2);
    f.WriteLn(IsDefault(Zrini)
                  ? "  : initial effective rooting depth that can be reached without water stress "
                    "will be used as default"
                  : "  : initial effective rooting depth (m) at start of simulation period");
    f.Write(SurfaceWater, 7, 1);
    f.WriteLn("   : water layer (mm) stored between soil bunds (if present)");
    f.Write(SurfaceWaterEC, 8, 2);
    f.WriteLn("  : electrical conductivity (dS/m) of water layer stored between soil bunds (if present)");
    // The flag, 1 for depths and 0 for layers, tells how the first column of the rows is meant.
    if (p.GivenAtDepths) {
        f.Write(1, 5).WriteLn("     : soil water content specified at particular depths");
        f.Write(p.PointCount, 5).WriteLn("     : number of soil depths considered");
        f.WriteLn();
        f.WriteLn("     Soil depth (m)     Water content (vol%)     ECe (dS/m)");
    } else {
        f.Write(0, 5).WriteLn("     : soil water content specified for specific layers");
        f.Write(p.PointCount, 5).WriteLn("     : number of layers considered");
        f.WriteLn();
        f.WriteLn("Thickness layer (m)     Water content (vol%)     ECe(dS/m)");
    }
    f.WriteLn(std::string(62, '='));
    for (int i = 0; i < p.PointCount; ++i) {
        // The rows have the same layout in both forms: under the layer headings PointDepth is the
        // thickness of a layer, otherwise a depth. The widths 13, 21 and 22 make a row of 56
        // characters.
        f.Write(p.PointDepth[i], 13, 2);
        f.Write(p.PointWaterContent[i], 21, 2);
        f.Write(p.PointECe[i], 22, 2).WriteLn();
    }
    f.Close();
}
