#pragma once
// The settings files of the SIMUL folder that the settings dialogs edit: their writers, the readers of the
// files that do not feed ProgramSettings ("Onset.PAR", "EndSeason.PAR", "Planting.PAR"), and the readers of
// the sections of the shipped defaults file "Default.par" that the dialogs' Reset buttons use.
//
// The readers of "Soil.PAR", "Crop.PAR", "Field.PAR", "Rainfall.PAR", "Temperature.PAR" and "General.PAR"
// into ProgramSettings live in core/ProgramSettings.h.
//
// Every writer builds the whole file first and replaces the old one only when the new one is complete, so
// a failed write never leaves a half file behind. Every failure raises rt::InOutError naming the file.
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/OnsetCriteria.h"

// Writes `lines` (program text, one entry a line) in place of `path` only once all are written (the
// runtime's replacing writer); an existing file whose name differs only in case is the one replaced.
void ReplaceFileWithLines(const std::string& path, const std::vector<std::string>& lines);

// ---- "Default.par": the defaults of every settings section, one value a line -----------------------
// Lines 3-14 crop, 16 field, 18-23 soil, 25-27 temperature, 29-32 rainfall; the other lines are headings.

// All sections into `settings`; the fields without a line in the file keep their values.
void LoadDefaultProgramSettings(rep_param& settings);
// One section each, read straight into ProgramSettings.
void LoadCropDefaults();
void LoadFieldDefaults();
void LoadSoilDefaults();
void ResetTemperatureSettings();
void ResetRainfallSettings();

// ---- Writers of the files read back by core/ProgramSettings.h, from ProgramSettings ----------------
// "Crop.PAR"; sets MaxRootExpansion to 5.0 first.
void SaveCropPAR();
// "Field.PAR".
void SaveFieldSettings();
// "Soil.PAR"; sets InitialAbstraction to 5 first.
void SaveSoilSettings();
// "Temperature.PAR" of the SIMUL folder.
std::string TemperaturePARFile();
// "Temperature.PAR"; Path: the file written (a save step writes a copy beside it and reads the copy back).
void WriteTemperatureSettings();
void WriteTemperatureSettings(const std::string& Path);
// "Rainfall.PAR".
void WriteRainfallSettings();

// ---- Thresholds of the onset and end-of-season criteria ---------------------------------------------
// The presets of every onset criterion. A bad file, or a value beyond the limits of the calendar windows,
// raises rt::InOutError naming the file, the line, the field and the value, and leaves the values alone.
// Path: the file read or written, "Onset.PAR" of the SIMUL folder unless given (the save step writes a
// copy beside it and reads the copy back).
std::string OnsetPARFile();
void ReadOnsetPAR(rep_OnsetCriteria& values, const std::string& Path = OnsetPARFile());
void WriteOnsetPAR(const rep_OnsetCriteria& values, const std::string& Path = OnsetPARFile());
// The end-of-season presets of the perennial growing-period window, held to its limits as "Onset.PAR" is.
std::string EndSeasonPARFile();
void ReadEndSeasonPAR(int& tmeanDays, int& gddDays, double& tmean, double& gdd,
                      const std::string& Path = EndSeasonPARFile());
void WriteEndSeasonPAR(int tmeanDays, int gddDays, double tmean, double gdd,
                       const std::string& Path = EndSeasonPARFile());

// ---- Inputs of the plant density estimator ("Planting.PAR") ------------------------------------------
// Sowing rate kg seed/ha, 1000-seed mass g, germination %, row and plant spacing m. The reader holds each to
// the estimator's limits as "Onset.PAR" is held (none can be 0: the estimate divides by them).
void LoadPlantingPAR(double& sowingRate, double& seedMass, int& germination, double& rowSpacing,
                     double& plantSpacing);
void SavePlantingPAR(double sowingRate, double seedMass, int germination, double rowSpacing,
                     double plantSpacing);

// ---- What the program ships in "Onset.PAR", "EndSeason.PAR" and "Planting.PAR" ---------------------
// "Default.par" holds no section of these files: the start writes a refused one anew with these values.
void WriteShippedOnsetPAR();
void WriteShippedEndSeasonPAR();
void WriteShippedPlantingPAR();
