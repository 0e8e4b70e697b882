#pragma once
// The step that takes the file of one kind, shared by the project loader and the choice of a file in the
// selection dialog: the file's name (or "(None)") and what the file gives, read as the loader reads it.
// Later steps that depend on other kinds (the soil water over the compartments, the water table) are the
// caller's.
#include <string>

// Field management: the practices of the file, or none; the crop's timings under its fertility stress.
void TakeManagementFile(const std::string& Name, const std::string& FullName);

// Irrigation: the file's header, or rainfed with the whole surface wetted. The season's irrigation water
// starts fresh until the schedule says otherwise.
void TakeIrrigationFile(const std::string& Name, const std::string& FullName);

// Off-season conditions: the file's mulches and irrigation, or none.
void TakeOffSeasonFile(const std::string& Name, const std::string& FullName);

// Field data: the file's description, or none.
void TakeObservationsFile(const std::string& Name, const std::string& FullName);

// The soil profile of the file, divided into compartments at field capacity.
void TakeSoilFile(const std::string& Name, const std::string& FullName);
