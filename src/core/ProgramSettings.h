#pragma once
// Program parameters: the readers of the settings files of the SIMUL folder into ProgramSettings, and the
// program-parameter file that a project keeps beside it (".PP1" for a single run, ".PPn" for several).
//
// Every reader reads the whole file before it changes anything: a missing file, a missing line or text
// where a number belongs raises rt::InOutError naming the file and line, and ProgramSettings (and
// NrCompartments) keep their values.
#include <string>

// "General.PAR": net irrigation depletion, NrCompartments (kept within 1..MaxCompartments), default
// compartment thickness, default first crop day, default Tbase and Tupper, wetted surfaces.
void ReadGeneralPAR();
// "Soil.PAR": curve-number depth and adjustment, salt diffusion and solubility, capillary-rise shape;
// the initial abstraction is always 5.
void ReadSoilPAR();
// "Rainfall.PAR": effective-rain method (a value outside 0..2 keeps the old one), percentage, showers,
// evaporation reduction.
void ReadRainfallPAR();
// "Crop.PAR": the twelve crop settings; the maximum root expansion is always 5.0.
void ReadCropPAR();
// "Field.PAR": the depth affected by soil evaporation.
void ReadFieldPAR();
// "Temperature.PAR": default Tmin and Tmax, and the degree-day method kept within 1..3.
void ReadTemperaturePAR();

// The program-parameter file that belongs to a project file: its three-letter extension replaced by
// "PP1" for a ".PRO" (in any letter case) and by "PPn" otherwise.
std::string GetSettingsFileName(const std::string& ProjectFileName);
void GetSettingsFileName(const std::string& ProjectFileName, std::string& SettingsFileName);

// The 25-line program-parameter file of a project.
void SaveProgramSettings(const std::string& FileName);
// Reads a program-parameter file; when there is none, the settings files of the SIMUL folder (all but
// "General.PAR") are read instead.
void LoadProgramSettings(const std::string& FileName);
