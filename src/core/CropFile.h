#pragma once
// The crop file (".CRO"): writing and reading the current crop, the internal calendar of a perennial
// crop, the built-in generic crop, and the values set as the file is read (root extraction at the ends of
// the root zone, the cycle lengths). The timings derived from the crop are in core/CropTimings.h.
//
// The routines work on the program-wide `Crop`, `CropDescription`, `PerennialPeriod`,
// `CropCycleLengths` and `SoilProfile` (Global.h).
#include "core/Global.h"

#include <string>

// The version written on line 2 of every crop file.
inline constexpr double CropFileVersion = 7.1;

// Writes the crop `Values` with its `Description` to FileName (created or replaced), the state untouched:
// an editor writes the crop it holds, never the one in use. Failures raise rt::InOutError.
void WriteCropFile(const std::string& FileName, const rep_Crop& Values, const std::string& Description);
// The crop in use (`Crop`, `CropDescription`) written as above, then the profile's rooting limit for it and
// `CropCycleLengths` set as reading the file sets them: for a program that composes the state in code (the
// example data, the tests' files); the editors write their own values.
void WriteCropFile(const std::string& FileName);

// Appends the internal calendar of a perennial crop to a crop file just written by WriteCropFile.
// A side is written as generated (codes: restart 12 air temperature, 13 degree-days; end 62 air
// temperature, 63 degree-days) only when it is to be generated and has a criterion (1 or 2); otherwise
// it is written as a fixed date. Occurrences above 3 are written as 3 on a generated side.
void AppendPerennialCalendar(const std::string& FileName, const rep_PerennialPeriod& period);

// Reads a crop file of the current or of an older version into `Crop` and `CropDescription` (and for
// a forage crop its calendar into `PerennialPeriod`), derives the values that follow directly from the
// stored ones (fertility response switch, extraction at the ends of the root zone, CCo, the times to the
// regrowth cover) and sets the
// profile's rooting limit and `CropCycleLengths`. A missing or malformed file, or a code outside its range,
// raises rt::InOutError naming the file and the line. The timings still need DeriveCropTimings. The bytes
// read are remembered as the crop in use's (RememberFileRead).
void ReadCropFile(const std::string& FileName);
// The days and degree-days from the seedlings to the plants' cover of a regrowing crop (0 for another,
// -9 when out of reach; degree-days -9 in calendar-day mode), as reading its file derives them from the
// CGC and CGC per degree-day written in it.
void DeriveRegrowthCoverTimesAsRead(rep_Crop& c);

// The few facts of a crop file that lay out the runs of a project, read without loading the crop.
struct CropFileHeader {
    std::string Description;
    int CycleLength = 0; // calendar days, or degree-days when CycleInGDD
    bool CycleInGDD = false;
    double Tbase = 0.0;           // degC
    double Tupper = 0.0;          // degC
    int CropKind = 1;             // 0 leafy vegetable, 1 fruit/grain, 2 root/tuber, 3 forage (perennial)
    rep_PerennialPeriod Calendar; // forage crops only: restart and end of growth
};

// Reads a crop file as ReadCropFile does, leaving the current crop as it is, and keeps its header. A file
// that ReadCropFile refuses is refused alike (rt::InOutError naming the file and the line).
void ReadCropFileHeader(const std::string& FullName, CropFileHeader& Header);
// The crop a file holds, read as ReadCropFile reads it into `c` alone: the current crop and the other
// program-wide values stay as they are. Refused as ReadCropFile refuses it (rt::InOutError).
void ReadCropRecord(const std::string& FullName, rep_Crop& c);
// `CropCycleLengths` from the current crop.
void SetCropCycleLengths();

// Root water extraction at the top and at the bottom of the root zone from the maxima of its top and
// bottom quarter, so that the linear profile between the two ends gives those quarter means.
void RootExtractionTopBottom(double& Top, double& Bottom, double TopQuarter, double BottomQuarter);

// Fills `Crop` with the generic crop ("a generic crop") and writes it to SimulPath + "DEFAULT.CRO".
void WriteDefaultCrop();
