#pragma once
// Program parameters: the readers of the settings files of the SIMUL folder into ProgramSettings, and the
// program-parameter file that a project keeps beside it (".PP1" for a single run, ".PPn" for several).
//
// Every reader reads the whole file before it changes anything: a missing file, a missing line, text
// where a number belongs or a value beyond the limits its settings window holds it to (core/SettingsLimits.h)
// raises rt::InOutError naming the file, the line, the field and the value, and ProgramSettings (and
// NrCompartments) keep their values. The codes (the degree-day and effective-rain methods) and the
// compartment count are refused outside their lists as every other value is.
#include <optional>
#include <string>

#include "core/Global.h"

namespace rt {
class TextReader;
}

// "General.PAR": net irrigation depletion, NrCompartments (1..MaxCompartments), default
// compartment thickness, default first crop day, default Tbase and Tupper, wetted surfaces.
void ReadGeneralPAR();
// The allowable depletion "General.PAR" gave when last read: the one every irrigation but a net
// requirement file (which holds its own) runs with. Empty before the file is read.
std::optional<int> GeneralNetIrriDepletion();
// "Soil.PAR": curve-number depth and adjustment, salt diffusion and solubility, capillary-rise shape;
// the initial abstraction is always 5.
void ReadSoilPAR();
// "Rainfall.PAR": effective-rain method (0..2), percentage, showers, evaporation reduction.
void ReadRainfallPAR();
// "Crop.PAR": the twelve crop settings; the maximum root expansion is always 5.0.
void ReadCropPAR();
// "Field.PAR": the depth affected by soil evaporation.
void ReadFieldPAR();
// "Temperature.PAR": default Tmin and Tmax, and the degree-day method (1..3).
void ReadTemperaturePAR();

// Moves the default day temperatures of `settings` until a day at them gives a crop with base Tbase and
// upper temperature Tupper growing degrees (by settings.GDDMethod): the maximum rises by 1 degC a round
// while the minimum is not above Tbase, and the minimum falls by 1 degC while the maximum reaches Tupper,
// for at most MaxDefaultTemperatureRounds rounds and never past the limits of the temperature settings
// window. Returns the degree-days of a day at the defaults it ends with. Where no round gives degree-days
// the defaults keep the values they had and the result is 0.
double FitDefaultTemperaturesForGDD(rep_param& settings, double Tbase, double Tupper);
inline constexpr int MaxDefaultTemperatureRounds = 200;

// The settings of one file, read from a reader standing on their first value into `p`. Each settings file
// holds one of these blocks (after its heading where it has one), and so do the sections of the shipped
// defaults file and the program-parameter file.
// The twelve crop settings; the maximum root expansion is always 5.0.
void ReadCropSettings(rt::TextReader& f, rep_param& p);
// The depth affected by soil evaporation.
void ReadFieldSettings(rt::TextReader& f, rep_param& p);
// The five soil settings from curve-number depth to capillary-rise shape; the initial abstraction is always
// 5 (its line, which only "Soil.PAR" and the defaults file hold, is the caller's to read).
void ReadSoilSettings(rt::TextReader& f, rep_param& p);
// Default Tmin and Tmax, and the degree-day method (1..3).
void ReadTemperatureSettings(rt::TextReader& f, rep_param& p);
// Effective-rain method (0..2), percentage, showers, evaporation reduction.
void ReadRainfallSettings(rt::TextReader& f, rep_param& p);

// The program-parameter file that belongs to a project file: its three-letter extension replaced by
// "PP1" for a ".PRO" (in any letter case) and by "PPn" otherwise.
std::string GetSettingsFileName(const std::string& ProjectFileName);
void GetSettingsFileName(const std::string& ProjectFileName, std::string& SettingsFileName);

// The 25-line program-parameter file of a project.
void SaveProgramSettings(const std::string& FileName);
// The settings of a program-parameter file, read over a copy of `Base` (which keeps what the file does not
// hold), without changing ProgramSettings.
rep_param ReadProgramSettingsFile(const std::string& FileName, const rep_param& Base);
// Reads a program-parameter file; when there is none, the settings files of the SIMUL folder (all but
// "General.PAR") are read instead.
void LoadProgramSettings(const std::string& FileName);
