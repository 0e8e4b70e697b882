#pragma once
// The climate side of the environment: a climate's series chosen, created or saved, and the default
// temperatures or the degree-day method set. Each leaves the state the project loader gives for the files
// and settings now in force: the series as the loader reads them, the crop timed by the temperatures in
// force in the year the climate places it, and the simulation period and the onset window fitted to both.
//
// Window-free: a transition that cannot be made returns a refusal (the file, its line, and what to do, in
// the current language) and leaves the state as it was; the windows show it.
#include "core/Global.h"
#include "environment/Environment.h"
#include "environment/GrowingPeriod.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The series kinds of the climate, as the windows name them.
enum class ClimateSeriesKind { Rain, ETo, Temperature, CO2 };

// "PLU", "ETo", "TMP" (or "Tnx") and "CO2"; nullopt for another kind.
std::optional<ClimateSeriesKind> ClimateSeriesKindOf(const std::string& Kind);

// A change of the climate in force (a climate file chosen, whose series were chosen first; a series saved
// by its editor, one made in use by the new-series dialog, the temperature settings kept over a climate
// given back): the climate records combined, the crop placed in the climate, the period and the year of
// simulation fitted to it, as one transition (Transition) ending in the loader's check of the days.
// Refused whole, the state as it was, where the loader would refuse the days it leaves; the editors' save
// step then puts the file's bytes back too.
[[nodiscard]] EnvironmentResult TakeClimateChange();

// The series in use saved by its editor, or given back as its file holds it: an edit of a file in use, not
// a choice. As TakeClimateChange, then the days the user set kept as the loader keeps them over the files
// now on disk (KeepDaysOverFileReadAgain): a crop placed in a later year of the climate stays there, and a
// period set apart stays where the data still hold it. Only a choice relinks them. Refused whole.
[[nodiscard]] EnvironmentResult TakeSeriesEditedInUse();

// Series files put in place by a road that chose none of them (the weather import), `FullNames`: each
// that is the climate's temperature, ETo or rain series in use is read again as the loader reads it (its
// header, its bytes recorded as read), and the climate taken as TakeSeriesEditedInUse takes a series saved
// in use, the days the user set kept. None in use, nothing done. Refused whole, the state as it was.
[[nodiscard]] EnvironmentResult TakeSeriesWrittenInUse(const std::vector<std::string>& FullNames);

// The series of `Kind` becomes `Name` (in DATA; the CO2 file "MaunaLoa.CO2" in SIMUL), read whole before
// anything changes; "(None)" gives the record of no series (its data kind kept) with `NoFileDescription`. A
// rain, ETo or temperature series is then settled as every climate change is. Refused, the series in use
// kept, for a file that cannot be read or temperatures that cannot time the crop.
[[nodiscard]] EnvironmentResult ChooseClimateSeries(ClimateSeriesKind Kind, const std::string& Name,
                                                    const std::string& NoFileDescription);

// The temperature settings window's OK: the default temperatures and the degree-day method given
// become those in force; when they differ from the ones in force, the climate is settled anew. Refused,
// the settings in force kept, when they cannot time the crop.
[[nodiscard]] EnvironmentResult ChangeTemperatureSettings(double DefaultTmin, double DefaultTmax,
                                                          int GDDMethod);

// After a new climate: the crop back on `CropFirst` and the simulation period `SimFirst`..`SimLast` (set
// apart from the crop unless `FollowsCrop`) kept where the new data hold them. A crop whose cycle the data
// cannot hold from that day stays where the new climate placed it; a period set apart that the data do not
// hold, or that would start after the crop, keeps its start where the data and the crop allow it and is
// fitted to the crop. Refused, nothing changed, when the groundwater file cannot be read.
[[nodiscard]] EnvironmentResult KeepDaysInNewClimate(int CropFirst, int CropLast, bool FollowsCrop,
                                                     int SimFirst, int SimLast);

// What of the climate the year of simulation and the growing period follow: its file, its series,
// their periods and what they hold (an editor saves new values under the same header).
struct ClimateInForce {
    std::string File, Temperature, ETo, Rain;
    // What the program knows of each series' bytes (the digest of the bytes last read or written, as
    // the environment remembers them): a series saved or read again since holds other values.
    std::optional<std::uint64_t> TemperatureValues, EToValues, RainValues;
    rep_clim Record, TemperatureRecord, EToRecord, RainRecord;
    // The default temperatures and the degree-day method time a crop as the temperatures do.
    double DefaultTmin, DefaultTmax;
    int GDDMethod;
    static ClimateInForce Now();
    bool operator==(const ClimateInForce&) const = default;
};

// The step of every road that changed the climate in force since `Before` and placed the crop in it
// itself (the climate window's exits, a climate created or imported): FitGrowingPeriodToClimate, taken
// whole or not at all. A start the new climate refuses puts the state back as it was before this step, and
// the fit then holds that refusal alone; the road then leaves its change untaken (nothing written, its
// window open, or the climate it was shown with given back). An empty fit, nothing done, when the climate
// in force is `Before`.
[[nodiscard]] GrowingPeriodFit FitGrowingPeriodToChangedClimate(const ClimateInForce& Before);

// The state `Held` given back (GiveBack), the program settings `Settings` (those reached, which the climate
// window's settings dialog may have changed) kept over it.
[[nodiscard]] EnvironmentResult
GiveBackKeepingSettings(const std::string& File, const SharedStateSnapshot& Held, const rep_param& Settings);
