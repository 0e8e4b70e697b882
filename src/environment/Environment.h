#pragma once
// The environment's transitions: the files the user chose (and the soil water a KEEP carries over) make
// the state, whatever the order or the road of the choices. Each transition takes the steps the project
// loader takes for the same files, in the loader's order (climate, calendar, crop, irrigation, management,
// soil, groundwater, period, soil water, off-season, field data), from the kind changed on.
//
// Window-free: a transition that cannot be made returns a refusal (the file, its line, and what to do, in
// the current language) and leaves the state as it was; the windows show it.
#include "core/Compartments.h"
#include "core/EnvironmentRefusal.h"

#include <functional>
#include <optional>
#include <string>

enum class EnvironmentKind {
    Climate,
    Calendar,
    Crop,
    Irrigation,
    Management,
    Soil,
    Groundwater,
    InitialConditions,
    OffSeason,
    Observations,
};

// The kind of a file extension of the selection dialog ("SW0", "CRO" ...), from the table of kinds the
// choice of a file goes by (environment/ChooseFile); nullopt for other kinds (series, projects).
std::optional<EnvironmentKind> EnvironmentKindOfExtension(const std::string& Extension);

// The file of `Kind` in use was written by its editor, or made by a creation dialog: the state the loader
// gives for the files now named, taken by the kind's loading step and then SettleAfterFileChange. The soil
// water of the last run stays only under KEEP. A setting held without a file (practices or a schedule
// typed in and not saved) stays as it is. A crop is taken here as a new file is, from its own first day
// (the crop editor keeps the days the crop had); the climate and calendar kinds have their own roads.
[[nodiscard]] EnvironmentResult TakeWrittenFile(EnvironmentKind Kind);

// The crop file in use was written by the crop editor, or the editor moved the crop's first day: the
// crop as the loader reads it, on `FirstDay` and in the year of cultivation in use. An annual crop ends
// at its maturity from that day; a perennial crop keeps its season. The simulation period follows the
// crop when it is linked to it or when the crop's days moved (a period set apart then ends at the new
// maturity); the initial conditions are spread over the crop's compartments as a chosen crop has them.
// Without climate data the crop stands in the climate's year. A first day moved off a fixed onset drops
// the calendar; `DayTyped` (a day and month the user typed in the editor) drops any calendar, one that
// generates the onset too, as a day typed in the main window does.
[[nodiscard]] EnvironmentResult TakeEditedCrop(int FirstDay, bool DayTyped = false);

// The soil settings in force changed (salt diffusion and solubility): the horizons' salt cells under them,
// and the initial conditions in use spread again over the compartments as the loader spreads them now.
[[nodiscard]] EnvironmentResult TakeChangedSoilSettings();

// Deletes the file `FullName` of `Kind`; when it was the file in use, the kind then holds no file
// ("(None)") and the state is the one of the environment without it.
[[nodiscard]] EnvironmentResult DeleteEnvironmentFile(EnvironmentKind Kind, const std::string& FullName,
                                                      bool WasInUse);

// The compartments dialog's OK: `Count` compartments of the thicknesses given, and RESET or KEEP. The
// initial conditions stay in use and are spread over the new compartments; under KEEP the kept water and
// salt are spread over them instead.
[[nodiscard]] EnvironmentResult ChangeCompartments(int Count, const CompartmentValues& Thickness,
                                                   bool ResetAtStart);

// The environment before any project: the initial settings with the program's settings of the SIMUL
// folder (LoadInitialSettings), the loader's own step; refusals name `File`.
[[nodiscard]] EnvironmentResult TakeInitialSettings(const std::string& File);

// A water table held without a file (typed in the groundwater editor and kept): the profile fitted to it
// as the loader fits it, a varying table to its depth on the first day.
[[nodiscard]] EnvironmentResult FitProfileToTableHeld();
