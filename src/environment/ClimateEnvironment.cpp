#include "environment/ClimateEnvironment.h"

#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/CropTimings.h"
#include "core/CroppingEnd.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/OnsetProcessing.h"
#include "core/Project.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "environment/ChooseFileTable.h"
#include "environment/EnvironmentInternal.h"
#include "environment/Transition.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <exception>

namespace {

const char* const DefaultCO2File = "MaunaLoa.CO2";

// The steps of TakeClimateChange, raising what refuses them.
void SettleClimate() {
    CombineClimateRecords();
    PlaceCropInClimateYear();
    FitPeriodToCropInClimate();
    SettleYearOfSimulation();
}

struct SeriesState {
    std::string* File;
    std::string* Full;
    std::string* Description;
    rep_clim* Record; // none for CO2
};

SeriesState StateOf(ClimateSeriesKind Kind) {
    switch (Kind) {
    case ClimateSeriesKind::Rain:
        return {&RainFile, &RainFileFull, &RainDescription, &RainRecord};
    case ClimateSeriesKind::ETo:
        return {&EToFile, &EToFileFull, &EToDescription, &EToRecord};
    case ClimateSeriesKind::Temperature:
        return {&TemperatureFile, &TemperatureFileFull, &TemperatureDescription, &TemperatureRecord};
    case ClimateSeriesKind::CO2:
        break;
    }
    return {&CO2File, &CO2FileFull, &CO2Description, nullptr};
}

} // namespace

std::optional<ClimateSeriesKind> ClimateSeriesKindOf(const std::string& Kind) {
    if (Kind == "PLU") return ClimateSeriesKind::Rain;
    if (Kind == "ETo") return ClimateSeriesKind::ETo;
    if (Kind == "TMP" || Kind == "Tnx") return ClimateSeriesKind::Temperature;
    if (Kind == "CO2") return ClimateSeriesKind::CO2;
    return std::nullopt;
}

EnvironmentResult TakeClimateChange() {
    return Transition(TemperaturesInForce(), SettleClimate);
}

namespace {

// The steps of TakeSeriesEditedInUse, from the days the user had set before the series changed.
void SettleSeriesEditedInUse(const DaysSet& Days) {
    CombineClimateRecords();
    // Where the data still hold the crop's days it stays on them, timed by the temperatures now in
    // force; elsewhere it goes where a climate read again places it.
    if (DaysHeld(Days.CropFirst, Days.CropLast, FirstDayHeld())) {
        TimeCropOnItsDay();
        // Its end as the loader gives it on these days: no later than its maturity, and moved on to a
        // longer cycle unless the simulation runs past it.
        Crop.LastCropDay = std::min(Days.CropLast, MaturityDayOfCrop());
        int simLast = Days.SimLast;
        FitCroppingEndToCycle(Days.CropLast, Days.SimLast, simLast);
    } else {
        PlaceCropInClimateYear();
    }
    FitPeriodToCropInClimate();
    // An onset a calendar searches in the series, or the season of a forage crop, found on the series now
    // on disk, as a re-read of the series fits it.
    FitAfterReadAgain(ChoiceFit::Climate);
    KeepPeriodOverFileReadAgain(Days);
}

} // namespace

EnvironmentResult TakeSeriesEditedInUse() {
    const DaysSet days = DaysInUse();
    return Transition(TemperaturesInForce(), [&] { SettleSeriesEditedInUse(days); });
}

EnvironmentResult TakeSeriesWrittenInUse(const std::vector<std::string>& FullNames) {
    // The same file whatever the spelling of its name: the loader finds it as the disk spells it.
    const auto written = [&](const std::string& Full) {
        const std::string onDisk = rt::FindFile(Full);
        return !onDisk.empty() && std::any_of(FullNames.begin(), FullNames.end(), [&](const std::string& n) {
            return rt::FindFile(n) == onDisk;
        });
    };
    struct Series {
        ClimateSeriesKind Kind;
        const char* Read; // as RememberFileRead names the kind
    };
    static constexpr Series series[] = {{ClimateSeriesKind::Temperature, "TMP"},
                                        {ClimateSeriesKind::ETo, "ETo"},
                                        {ClimateSeriesKind::Rain, "PLU"}};
    std::vector<Series> inUse;
    for (const Series& k : series) {
        const SeriesState s = StateOf(k.Kind);
        if (FileInUse(*s.File) && written(*s.Full)) inUse.push_back(k);
    }
    if (inUse.empty()) return std::nullopt;
    const DaysSet days = DaysInUse();
    return Transition(TemperaturesInForce(), [&] {
        // Each series as the loader reads a run's: its header, and its bytes known as read.
        for (const Series& k : inUse) {
            const SeriesState s = StateOf(k.Kind);
            LoadClimateHeader(*s.Full, *s.Description, *s.Record);
            RememberFileRead(k.Read, *s.Full);
        }
        SettleSeriesEditedInUse(days);
    });
}

EnvironmentResult ChooseClimateSeries(ClimateSeriesKind Kind, const std::string& Name,
                                      const std::string& NoFileDescription) {
    const SeriesState s = StateOf(Kind);
    if (Kind == ClimateSeriesKind::CO2) {
        const std::string full = (rt::SameText(Name, DefaultCO2File) ? SimulPath : DataPath) + Name;
        return Transition(
            full, [&] { TakeCO2File(Name, full); }, TransitionEnd::WithTheWhole);
    }
    const std::string full = FileInUse(Name) ? DataPath + Name : std::string(NoFileName);
    // The series in use chosen again, as it was read: the crop, its year and its period stay where the
    // user put them (a degree-day crop in a year typed is not placed in the climate's first year anew).
    if (FileInUse(Name) && Name == *s.File && full == *s.Full && FileReadAndUnchanged(full)) {
        // Only when the record in force is the one of that file: a climate file names its series before
        // they are read.
        std::string description;
        rep_clim record;
        try {
            LoadClimateHeader(full, description, record);
        } catch (const std::exception&) {
            record = rep_clim{};
        }
        if (record == *s.Record && description == *s.Description) return std::nullopt;
    }
    // The series in use read again from disk, not chosen: the days the user set stay, and the step ends as
    // every transition does. A series chosen is one step of a climate composed series by series (the
    // climate window, a climate file's choice): the composition ends as the loader where it ends.
    const bool again = FileInUse(Name) && Name == *s.File && full == *s.Full;
    const DaysSet days = DaysInUse();
    const std::string file = FileInUse(Name) ? full : TemperaturesInForce();
    return Transition(
        file,
        [&] {
            // As the project loader reads a run's series, read whole first: a series is taken or refused
            // whole, whatever its fault.
            *s.File = Name;
            *s.Full = full;
            if (FileInUse(Name)) {
                CheckClimateSeries(full, Kind == ClimateSeriesKind::Temperature ? SeriesValues::MinMax
                                         : Kind == ClimateSeriesKind::Rain      ? SeriesValues::Rain
                                                                                : SeriesValues::ETo);
                LoadClimateHeader(full, *s.Description, *s.Record);
            } else {
                // No series keeps the data kind of the one it replaces, for the next series created in its
                // place.
                const int kind = s.Record->SeriesKind;
                *s.Description = NoFileDescription;
                *s.Record = NoSeriesRecord();
                s.Record->SeriesKind = kind;
            }
            // New temperatures time a crop in degree-days from its own day and month in their first year,
            // before the combined climate places it (any series may move it).
            if (Kind == ClimateSeriesKind::Temperature) PlaceCropInTemperatureData();
            SettleClimate();
            if (again) KeepDaysOverFileReadAgain(days);
            RememberFileRead(Kind == ClimateSeriesKind::Temperature ? "TMP"
                             : Kind == ClimateSeriesKind::Rain      ? "PLU"
                                                                    : "ETo",
                             full);
        },
        again ? TransitionEnd::AsTheLoader : TransitionEnd::WithTheWhole);
}

EnvironmentResult ChangeTemperatureSettings(double DefaultTmin, double DefaultTmax, int GDDMethod) {
    rep_param& p = ProgramSettings;
    if (p.DefaultTmin == DefaultTmin && p.DefaultTmax == DefaultTmax && p.GDDMethod == GDDMethod)
        return std::nullopt;
    return Transition(SimulPath + "Temperature.PAR", [&] {
        const DaysSet days = DaysInUse();
        p.DefaultTmin = DefaultTmin;
        p.DefaultTmax = DefaultTmax;
        p.GDDMethod = GDDMethod;
        // Without a temperature file every day takes them, and the climate names them, as loaded.
        if (!FileInUse(TemperatureFile)) TemperatureDescription = DefaultTemperatureDescription();
        SettleClimate();
        // An onset a calendar searches in the temperatures, or the season of a forage crop, found on the new
        // settings as the loader finds it with them.
        FitAfterReadAgain(ChoiceFit::Climate);
        KeepPeriodOverFileReadAgain(days);
    });
}

EnvironmentResult KeepDaysInNewClimate(int CropFirst, int CropLast, bool FollowsCrop, int SimFirst,
                                       int SimLast) {
    return Transition(GroundwaterFileInUse(), [&] {
        rep_sim& s = Simulation;
        // The crop back on its day where the loader would hold it there, a step of its own: where it
        // cannot be taken whole, the crop stays where the new climate placed it.
        if (DaysHeld(CropFirst, CropLast, FirstDayHeld()) && Transition(GroundwaterFileInUse(), [&] {
                RaiseIfRefused(StartCropOn(CropFirst, Crop.FirstCropDay, Crop.LastCropDay));
                // A crop the loader would not hold there: CheckDaysAsTheLoader raises, naming the days.
                if (!DaysHeld(Crop.FirstCropDay, Crop.LastCropDay, FirstDayHeld())) CheckDaysAsTheLoader();
            })) {
            // Not taken: nothing of the step stays.
        }
        s.PeriodFollowsCrop = FollowsCrop;
        if (!FollowsCrop && DaysHeld(SimFirst, SimLast, FirstDayHeld()) && SimFirst <= Crop.FirstCropDay) {
            s.FirstSimDay = SimFirst;
            s.LastSimDay = SimLast;
            FitProfileToGroundwaterOfFirstDay();
        } else {
            // The start the user chose stays where the new data and the crop allow it.
            if (!FollowsCrop) s.FirstSimDay = SimFirst;
            FitPeriodToCropInClimate();
        }
        LinkPeriodAsLoaded();
        SettleYearOfSimulation();
    });
}

namespace {

// The digest the environment remembers of a series file in use (as last read or written); none for no
// file. A series read again or saved since holds other values than the state had: the climate changed.
std::optional<std::uint64_t> SeriesValuesOf(const std::string& File, const std::string& FullName) {
    if (!FileInUse(File)) return std::nullopt;
    return RememberedDigest(FullName);
}

} // namespace

ClimateInForce ClimateInForce::Now() {
    return {ClimFile,
            TemperatureFile,
            EToFile,
            RainFile,
            SeriesValuesOf(TemperatureFile, TemperatureFileFull),
            SeriesValuesOf(EToFile, EToFileFull),
            SeriesValuesOf(RainFile, RainFileFull),
            ClimRecord,
            ::TemperatureRecord,
            ::EToRecord,
            ::RainRecord,
            ProgramSettings.DefaultTmin,
            ProgramSettings.DefaultTmax,
            ProgramSettings.GDDMethod};
}

GrowingPeriodFit FitGrowingPeriodToChangedClimate(const ClimateInForce& Before) {
    if (ClimateInForce::Now() == Before) return {};
    return FitGrowingPeriodToClimateWhole();
}

EnvironmentResult GiveBackKeepingSettings(const std::string& File, const SharedStateSnapshot& Held,
                                          const rep_param& Settings) {
    return GiveBack(File, Held, [&Settings] { ProgramSettings = Settings; });
}
