#pragma once
// Small files of the environment that tests of its transitions choose: a pond over a standing crop, a
// constant water table, and a crop and a soil whose compartments differ from those of the files the
// environment starts with.
#include "core/CropFile.h"
#include "core/Global.h"
#include "support/ProgramFolder.h"

#include <string>

// A calendar of a fixed onset on 15 May, and off-season conditions of one irrigation before the season.
inline const char* const MayCalendar = "Sown on 15 May\n"
                                       "         7.1  : Selvanor Version (August 2023)\n"
                                       "         0    : fixed onset\n"
                                       "        -9    : not applicable\n"
                                       "        -9    : not applicable\n"
                                       "       135    : onset day\n";
inline const char* const PreIrrigation =
    "One pre-irrigation\n"
    "     7.1       : Selvanor Version (August 2023)\n"
    "    30         : percentage (%) of ground surface covered by mulches BEFORE growing period\n"
    "    70         : percentage (%) of ground surface covered by mulches AFTER growing period\n"
    "    40         : effect (%) of mulches on reduction of soil evaporation\n"
    "     1         : number of irrigation events BEFORE growing period\n"
    "     1.5       : quality of irrigation water BEFORE growing period (dS/m)\n"
    "     0         : number of irrigation events AFTER growing period\n"
    "     0.0       : quality of irrigation water AFTER growing period (dS/m)\n"
    "   100         : percentage (%) of soil surface wetted by off-season irrigation\n"
    "\n"
    "   Day    Depth(mm)    When\n"
    "   =================================\n"
    "    10        25       before season\n";

// 20 vol % and no salt, a crop already standing (40 %, 1.2 t/ha, 0.50 m) and 80 mm between the bunds.
inline const char* const PondStart = "Pond and standing crop\n"
                                     "     7.1   : Selvanor Version (August 2023)\n"
                                     "    40.00  : initial canopy cover\n"
                                     "     1.200 : initial dry above-ground biomass\n"
                                     "     0.50  : initial effective rooting depth\n"
                                     "    80.0   : water layer (mm) stored between soil bunds\n"
                                     "     0.00  : electrical conductivity of water layer\n"
                                     "     0     : soil water content specified for specific layers\n"
                                     "     1     : number of layers considered\n"
                                     "\n"
                                     "Thickness layer (m)     Water content (vol%)     ECe(dS/m)\n"
                                     "==============================================================\n"
                                     "     4.00                  20.00                    0.00\n";

// A water table at 1.0 m that never moves.
inline const char* const ConstantTable = "constant table at 1.0 m\n"
                                         "     7.1   : Selvanor Version (August 2023)\n"
                                         "     1     : groundwater table at fixed depth and with constant "
                                         "salinity\n"
                                         "\n"
                                         "   Day    Depth (m)    ECw (dS/m)\n"
                                         "====================================\n"
                                         "     1      1.00          1.5\n";

namespace test {

// The generic crop rooting to 0.40 m (DATA/Roots40.CRO) and the example's deep loam cut to 0.50 m
// (DATA/Thin.SOL), in a folder holding the example's DATA. The state stays as it was.
inline void WriteShallowCropAndThinSoil(const ProgramFolder& folder) {
    const SharedStateSnapshot before;
    ReadCropFile(DataPath + "Generic.CRO");
    Crop.Zmin = 0.30;
    Crop.Zmax = 0.40;
    CropDescription = "Shallow roots";
    WriteCropFile(DataPath + "Roots40.CRO");
    before.Restore();
    std::string soil = folder.Read("DATA/DeepLoam.SOL");
    soil.replace(soil.find("    4.00    50.0"), 8, "    0.50");
    folder.Write("DATA/Thin.SOL", soil);
}

} // namespace test
