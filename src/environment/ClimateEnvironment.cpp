#include "environment/ClimateEnvironment.h"

#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/CropTimings.h"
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
#include "environment/EnvironmentInternal.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <exception>

namespace {

const char* const DefaultCO2File = "MaunaLoa.CO2";

// A project holds no link of the period to the crop: the period follows the crop when it is the cropping
// period, as the loader takes it.
void LinkPeriodAsLoaded() {
    const rep_sim& s = Simulation;
    Simulation.PeriodFollowsCrop = s.FirstSimDay == Crop.FirstCropDay && s.LastSimDay == Crop.LastCropDay;
}

bool InsideClimateData(int First, int Last) {
    if (!ClimateDataInUse()) return true;
    // A whole any-year climate repeats over any crop that starts in its year or the next (the onset of a
    // window over the turn of the year): it is stretched over the crop's days once the crop stands there.
    if (ClimateOfAnyYear())
        return First >= ClimRecord.PeriodStartDayNumber && First <= LastStartDayOfAnyYear();
    return First >= ClimRecord.PeriodStartDayNumber && Last <= ClimRecord.PeriodEndDayNumber;
}

std::string DateText(int Day) {
    return rt::Trim(DayNumberToText(Day));
}

} // namespace

namespace {

// The first day the loader holds days against: the climate's, or without climate data the earliest of the
// days in use (the crop's own, which no climate bounds).
int FirstDayHeld() {
    return ClimateDataInUse() ? ClimRecord.PeriodStartDayNumber
                              : std::min(Crop.FirstCropDay, Simulation.FirstSimDay);
}

// Days First..Last as the loader holds them: in order, from the climate's first day, and on dated data
// not past their end (a climate of no date repeats its year over any crop it starts).
bool DaysHeld(int First, int Last, int FirstHeld) {
    return First >= FirstHeld && Last >= First &&
           (!ClimateLinkedToYear() || Last <= ClimRecord.PeriodEndDayNumber);
}

} // namespace

bool DaysAsTheLoaderHolds() {
    const int first = FirstDayHeld();
    return DaysHeld(Crop.FirstCropDay, Crop.LastCropDay, first) &&
           DaysHeld(Simulation.FirstSimDay, Simulation.LastSimDay, first);
}

void CheckDaysAsTheLoader() {
    const rep_Crop& c = Crop;
    const rep_sim& s = Simulation;
    const bool data = ClimateDataInUse();
    const int first = FirstDayHeld();
    const bool dated = ClimateLinkedToYear();
    const int last = ClimRecord.PeriodEndDayNumber;
    const bool cropHeld = DaysHeld(c.FirstCropDay, c.LastCropDay, first);
    const bool simulationHeld = DaysHeld(s.FirstSimDay, s.LastSimDay, first);
    if (cropHeld && simulationHeld) return;
    const std::string where = data ? LangText(" the climatic data (", " les données climatiques (") +
                                         DateText(first) + " - " +
                                         (dated ? DateText(last) : LangText("any year", "toute année")) + ")"
                                   : LangText(" a run", " une simulation");
    std::string text;
    if (!cropHeld)
        text = LangText("The growing period from ", "La période de croissance du ") +
               DateText(c.FirstCropDay) + LangText(" to ", " au ") + DateText(c.LastCropDay) +
               LangText(" does not lie within", " n'est pas dans") + where;
    else
        text = LangText("The simulation period from ", "La période de simulation du ") +
               DateText(s.FirstSimDay) + LangText(" to ", " au ") + DateText(s.LastSimDay) +
               LangText(" does not lie within", " n'est pas dans") + where;
    text += LangText(":\nthe step is not taken; choose another start, year or calendar.",
                     " :\nl'étape n'est pas prise ; choisissez un autre début, une autre année ou un autre "
                     "calendrier.");
    // The data are those of the climate file, or of the series composed without one (ETo and rain set
    // the period; temperatures alone give no data).
    const std::string& file = !data                 ? CropFileFull
                              : FileInUse(ClimFile) ? ClimFileFull
                              : FileInUse(EToFile)  ? EToFileFull
                              : FileInUse(RainFile) ? RainFileFull
                                                    : ClimFileFull;
    throw rt::InOutError(file, 0, text);
}

namespace {

// The steps of SettleAfterClimateChange, raising what refuses them.
void SettleClimate() {
    CombineClimateRecords();
    PlaceCropInClimateYear();
    FitPeriodToCropInClimate();
    SettleYearOfSimulation();
}

// What a crop the temperatures cannot time is refused for: the temperature file, or the default
// temperatures of the settings when no file is in use.
std::string TemperaturesInForce() {
    return FileInUse(TemperatureFile) ? TemperatureFileFull : SimulPath + "Temperature.PAR";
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

void SettleYearOfSimulation() {
    // The year of the crop's days, as a loaded run holds it, never the one of the climate before nor the
    // one of an onset found past 31 December.
    SettleYearAndCalendarOnset();
}

void KeepDaysOverFileReadAgain(const DaysSet& Days) {
    rep_Crop& c = Crop;
    rep_sim& s = Simulation;
    const bool moved = c.FirstCropDay != Days.CropFirst || c.LastCropDay != Days.CropLast ||
                       s.CultivationYear != Days.YearNr;
    if (moved && DaysHeld(Days.CropFirst, Days.CropLast, FirstDayHeld())) {
        s.CultivationYear = Days.YearNr;
        c.FirstCropDay = Days.CropFirst;
        c.LastCropDay = Days.CropLast;
        // As the loader takes a run's crop on its days: a perennial crop's season is those days, an annual
        // crop ends at its maturity from its first day (the stages timed by the temperatures now in force).
        TakeCropFileOnItsDays(CropFile, CropFileFull);
        if (c.CropKind != CropKindForage) {
            std::string text;
            ComputeMaturityDay(c.FirstCropDay, c.LastCropDay, text);
        }
        if (s.PeriodFollowsCrop) FitPeriodToCropInClimate();
    }
    KeepPeriodOverFileReadAgain(Days);
}

void KeepPeriodOverFileReadAgain(const DaysSet& Days) {
    const rep_Crop& c = Crop;
    rep_sim& s = Simulation;
    if (!Days.PeriodFollowsCrop && DaysHeld(Days.SimFirst, Days.SimLast, FirstDayHeld()) &&
        CropHasDayInSimulation(c.FirstCropDay, c.LastCropDay, Days.SimFirst, Days.SimLast)) {
        const bool newFirst = s.FirstSimDay != Days.SimFirst;
        s.FirstSimDay = Days.SimFirst;
        // The days the user typed stay (a whole year stays whole); an end the crop now outgrows (left at
        // its maturity when only the start was typed) moves to the maturity the files give, as fitting the
        // period to the crop moves it: the season would otherwise stop before the crop is ripe.
        s.LastSimDay = std::max(Days.SimLast, c.LastCropDay);
        if (newFirst) FitProfileToGroundwaterOfFirstDay();
    } else if (Days.PeriodFollowsCrop && !s.PeriodFollowsCrop) {
        s.PeriodFollowsCrop = true;
        FitPeriodToCropInClimate();
    }
    LinkPeriodAsLoaded();
    SettleYearOfSimulation();
}

EnvironmentResult SettleAfterClimateChange() {
    // A step of a larger change (a climate file chosen, inside its transition) or a series given back as
    // its file holds it: the loader's check is the enclosing transition's. A series saved settles through
    // TakeClimateChange, inside the save step that can still put its bytes back.
    return AllOrNothing(TemperaturesInForce(), SettleClimate);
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
    if (DaysHeld(Days.CropFirst, Days.CropLast, FirstDayHeld()))
        TimeCropOnItsDay();
    else
        PlaceCropInClimateYear();
    FitPeriodToCropInClimate();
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
        return AllOrNothing(full, [&] { TakeCO2File(Name, full); });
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
    return (again ? Transition : AllOrNothing)(FileInUse(Name) ? full : TemperaturesInForce(), [&] {
        // As the project loader reads a run's series, read whole first: a series is taken or refused whole,
        // whatever its fault.
        *s.File = Name;
        *s.Full = full;
        if (FileInUse(Name)) {
            CheckClimateSeries(full, Kind == ClimateSeriesKind::Temperature ? SeriesValues::MinMax
                                     : Kind == ClimateSeriesKind::Rain      ? SeriesValues::Rain
                                                                            : SeriesValues::ETo);
            LoadClimateHeader(full, *s.Description, *s.Record);
        } else {
            // No series keeps the data kind of the one it replaces, for the next series created in its place.
            const int kind = s.Record->SeriesKind;
            *s.Description = NoFileDescription;
            *s.Record = NoSeriesRecord();
            s.Record->SeriesKind = kind;
        }
        // New temperatures time a crop in degree-days from its own day and month in their first year, before
        // the combined climate places it (any series may move it).
        if (Kind == ClimateSeriesKind::Temperature) PlaceCropInTemperatureData();
        SettleClimate();
        if (again) KeepDaysOverFileReadAgain(days);
        RememberFileRead(Kind == ClimateSeriesKind::Temperature ? "TMP"
                         : Kind == ClimateSeriesKind::Rain      ? "PLU"
                                                                : "ETo",
                         full);
    });
}

EnvironmentResult ChangeTemperatureSettings(double DefaultTmin, double DefaultTmax, int GDDMethod) {
    rep_param& p = ProgramSettings;
    if (p.DefaultTmin == DefaultTmin && p.DefaultTmax == DefaultTmax && p.GDDMethod == GDDMethod)
        return std::nullopt;
    return Transition(SimulPath + "Temperature.PAR", [&] {
        p.DefaultTmin = DefaultTmin;
        p.DefaultTmax = DefaultTmax;
        p.GDDMethod = GDDMethod;
        // Without a temperature file every day takes them, and the climate names them, as loaded.
        if (!FileInUse(TemperatureFile)) TemperatureDescription = DefaultTemperatureDescription();
        SettleClimate();
    });
}

EnvironmentResult StartCropOn(int Day, int FromFirst, int FromLast) {
    if (Day != FromFirst && !InsideClimateData(Day, Day))
        return EnvironmentRefusal{
            ClimFileFull, 0,
            std::string(LangText("The growing period cannot start on ",
                                 "La période de croissance ne peut pas commencer le ")) +
                DayNumberToText(Day) +
                LangText(":\nit lies outside the climatic data (",
                         ":\nce jour est en dehors des données climatiques (") +
                DayNumberToText(ClimRecord.PeriodStartDayNumber) + " - " +
                DayNumberToText(ClimRecord.PeriodEndDayNumber) + ")."};
    return Transition(TemperaturesInForce(), [&] {
        rep_Crop& c = Crop;
        // Temperatures that hold the degree-days to maturity may still not time every stage from the day.
        if (!c.CalendarDaysMode && ClimateDataInUse() && Day != FromFirst) {
            // The default temperatures hold every day of every year: under rain or ETo data alone the day
            // typed stays in its year, where the record of no temperature series (of 1901) would move it.
            StartCropOnDay(FileInUse(TemperatureFile) ? ShiftDayToTemperatureYear(Day, false) : Day);
            // A forage crop's degree-days are those of its season: timed again from a timing, its stages
            // would part from the ones the loader derives from its file for these days.
            if (c.CropKind == CropKindForage && FileInUse(CropFile))
                TakeCropFileOnItsDays(CropFile, CropFileFull);
        } else {
            c.FirstCropDay = Day;
        }
        std::string text;
        ComputeMaturityDay(c.FirstCropDay, c.LastCropDay, text);
        // A period set apart from the crop is the user's: fitting it to a cycle that did not move (an editor
        // left by Cancel, a refused value) would only pull its end back to the crop's maturity.
        if (Simulation.PeriodFollowsCrop || c.FirstCropDay != FromFirst || c.LastCropDay != FromLast) {
            FitPeriodToCropInClimate();
            LinkPeriodAsLoaded();
        }
        c.DaysToCCxFertility = FullCanopyDaysFertilityStress(
            CanopyClosureInDays(c), FieldManagement.FertilityStress, Simulation.FertilityEffects);
        SettleYearOfSimulation();
    });
}

EnvironmentResult ChangeSimulationPeriod(int FirstSimDay, int LastSimDay) {
    // A period without a day of the crop would run a season with no crop, and a project holding it could
    // not be read back: it is refused here as the project reader refuses it.
    const rep_Crop& c = Crop;
    if (!CropHasDayInSimulation(c.FirstCropDay, c.LastCropDay, FirstSimDay, LastSimDay)) {
        auto date = [](int Day) { return rt::Trim(DayNumberToText(Day)); };
        return EnvironmentRefusal{
            "", 0,
            LangText("The simulation period from ", "La période de simulation du ") + date(FirstSimDay) +
                LangText(" to ", " au ") + date(LastSimDay) +
                LangText(" holds no day of the growing period of the crop (",
                         " ne contient aucun jour de la période de croissance de la culture (du ") +
                date(c.FirstCropDay) + LangText(" to ", " au ") + date(c.LastCropDay) +
                LangText(
                    "):\nchoose a period that holds at least one of its days, or link the period to the "
                    "growing period.",
                    "):\nchoisissez une période qui en contient au moins un jour, ou liez la période à la "
                    "période de croissance.")};
    }
    return Transition(GroundwaterFileInUse(), [&] {
        Simulation.FirstSimDay = FirstSimDay;
        Simulation.LastSimDay = LastSimDay;
        LinkPeriodAsLoaded();
        FitProfileToGroundwaterOfFirstDay();
    });
}

EnvironmentResult KeepDaysInNewClimate(int CropFirst, int CropLast, bool FollowsCrop, int SimFirst,
                                       int SimLast) {
    return Transition(GroundwaterFileInUse(), [&] {
        rep_sim& s = Simulation;
        // The crop back on its day where the loader would hold it there, else where the new climate
        // placed it.
        {
            const SharedStateSnapshot placed;
            if (!DaysHeld(CropFirst, CropLast, FirstDayHeld()) ||
                StartCropOn(CropFirst, Crop.FirstCropDay, Crop.LastCropDay) ||
                !DaysHeld(Crop.FirstCropDay, Crop.LastCropDay, FirstDayHeld()))
                placed.Restore();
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

void GetPerennialPeriodDays(int Year, const rep_PerennialPeriod& Period, int& FirstDay, int& LastDay) {
    FirstDay = DateToDayNumber(Period.RestartDay, Period.RestartMonth, Year);
    if (Period.GenerateRestart) FirstDay += Period.RestartWindow - 1;
    LastDay = DateToDayNumber(Period.EndDay, Period.EndMonth, PerennialEndYear(Period, Year));
    if (Period.GenerateEnd) LastDay -= Period.EndWindow - 1;
}

std::string CheckPerennialOnsetAgainstEnd(int FallbackDay) {
    int first, last;
    GetPerennialPeriodDays(Simulation.OnsetYear, PerennialPeriod, first, last);
    if (Crop.FirstCropDay <= last - 20) return {};
    Crop.FirstCropDay = FallbackDay;
    const std::string day = rt::Trim(DayNumberToText(FallbackDay));
    if (Language == 1)
        return std::string(SErrorFR) +
               "\nConflit:   Jour de début <-> Fin de la période de croissance (Culture vivace)\n\n" + day +
               ":  est considéré comme le début de la période de croissance";
    return std::string(SErrorEN) + "\nConflict:   Onset day <-> End of growing period (Perennial crop)\n\n" +
           day + ":  is considered as the onset of the growing period";
}

std::string CheckPerennialCalendarAgainstEnd(int Year) {
    int onset = Crop.FirstCropDay;
    if (FileInUse(CalendarFile)) {
        const rep_CalendarFileContents file = ReadCalendarFile(CalendarFileFull);
        // The window is searched in the year the one onset rule gives, as the loader places it: the next
        // one when it would start before the climate's first day.
        if (file.Generated && ClimateLinkedToYear()) {
            rep_Onset window = Onset;
            window.OnsetGenerated = true;
            window.WindowFirstDay = file.WindowFirstDay;
            Year = SearchableOnsetWindowYear(window, Year, ClimRecord.PeriodStartDayNumber);
        }
        int day, month, year;
        DayNumberToDate(file.Generated ? file.WindowFirstDay : file.FixedOnsetDay, day, month, year);
        // The window starts in Year and is searched to its last day, in the next year when it runs past
        // 31 December: folded back into Year, a window of December and January would pass for one of
        // January and find an onset after the end of the season (a season of one day).
        onset = DateToDayNumber(day, month, Year) + (file.Generated ? file.WindowLength - 1 : 0);
    }
    int first, last;
    GetPerennialPeriodDays(Year, PerennialPeriod, first, last);
    if (onset <= last - 20) return {};
    Crop.FirstCropDay = first;
    SetCalendarToNone();
    return Language == 1
               ? std::string(SErrorFR) +
                     "\nConflit:   Fichier de calendrier <-> Fin de la période de croissance (Culture "
                     "vivace)\nFichier de calendrier n'est pas chargé"
               : std::string(SErrorEN) +
                     "\nConflict:   Calendar file <-> End of growing period (Perennial crop)\nCalendar "
                     "file NOT loaded";
}

EnvironmentResult StartCropOrKeepReference(int ReferenceDay, int ReferenceLastDay) {
    rep_Crop& c = Crop;
    EnvironmentResult refused = StartCropOn(c.FirstCropDay, ReferenceDay, ReferenceLastDay);
    if (!refused) return refused;
    c.FirstCropDay = ReferenceDay;
    Simulation.OnsetYear = YearOfSimulationOfCrop(ReferenceDay, Simulation.CultivationYear, Onset);
    Onset = OnsetWindowInYear(Onset, Simulation.OnsetYear);
    return refused;
}

namespace {

// FitGrowingPeriod's steps; a file that cannot be read raises.
void FitGrowingPeriodSteps(GrowingPeriodFit& Fit) {
    rep_Crop& c = Crop;
    const bool perennial = c.CropKind == CropKindForage;
    const int reference = Simulation.CropDay1Selected;
    // The last day the crop had before the fit: a season the fit ends elsewhere moves the end of a period
    // set apart from the crop with it, as a crop chosen after its calendar ends that period.
    const int lastBefore = c.LastCropDay;
    if (Simulation.CultivationYear == 1 && FileInUse(CalendarFile)) {
        // The onset is searched with the calendar's file as it is now: one changed on disk since it was
        // read is taken whole first, so that its settings and what the program knows of it are the disk's;
        // one gone is refused naming it, as every file in use is.
        const FileOnDisk calendar = FileInUseOnDisk(CalendarFile, CalendarFileFull);
        if (calendar == FileOnDisk::Gone) RaiseFileGone(CalendarFileFull);
        if (calendar == FileOnDisk::Changed) TakeCalendarFile(CalendarFile, CalendarFileFull);
        DetermineOnsetDay(CalendarFileFull, Simulation.OnsetYear, c.FirstCropDay, Fit.OnsetMessage,
                          Fit.OnsetDayText, c.Tbase, c.Tupper);
        if (!perennial) {
            Fit.StartRefused = StartCropOrKeepReference(reference, c.LastCropDay);
            return;
        }
    }
    if (!perennial) return;
    if (Simulation.CultivationYear > 1)
        DetermineRestartDay(Simulation.OnsetYear, c.FirstCropDay, Fit.OnsetMessage, Fit.OnsetDayText, c.Tbase,
                            c.Tupper);
    int endDay = c.LastCropDay;
    DetermineEndPeriodDay(Simulation.OnsetYear, endDay, Fit.EndMessage, Fit.EndDayText, c.Tbase, c.Tupper);
    // The crop of its file on the season found, as the loader takes a run's crop on its days: nothing of a
    // timing from another day stays (a stage the season's degree-days cannot time keeps the file's value).
    c.LastCropDay = std::max(endDay, c.FirstCropDay);
    TakeCropFileOnItsDays(CropFile, CropFileFull);
    Fit.StartRefused = StartCropOrKeepReference(reference, lastBefore);
    // Starting the crop timed it again in place, from what the timing before left (a conversion the
    // temperatures refused from the file's values may pass from those): the crop on the days it now has is
    // the one of its file, timed once.
    if (!Fit.StartRefused) TakeCropFileOnItsDays(CropFile, CropFileFull);
}

// Runs `steps` on a fit all or nothing: a file that cannot be read puts the state back and is returned.
// A fit whose end state the loader would refuse (a crop before the climate's first day or past its data, a
// season that ends before it starts) is refused whole too, as a start refused: nothing of it stays.
// A fit that is one step of a transition (`CheckEnd` false) leaves that check to the transition's end.
template <class Steps> GrowingPeriodFit FitAllOrNothing(Steps steps, bool CheckEnd = true) {
    GrowingPeriodFit fit;
    const SharedStateSnapshot before;
    bool outermost = false;
    try {
        const InsideTransition inside;
        outermost = inside.Outermost();
        RaiseIfRefused(TemperaturesAsOnDisk(inside));
        steps(fit);
    } catch (const rt::InOutError& e) {
        before.Restore();
        fit = GrowingPeriodFit{};
        fit.Unreadable = EnvironmentRefusal{e.FileName(), e.Line(), e.What()};
        return fit;
    }
    if (!CheckEnd || !outermost) return fit;
    try {
        EndAsTheLoader();
    } catch (const rt::InOutError& e) {
        before.Restore();
        const EnvironmentResult refused =
            fit.StartRefused ? fit.StartRefused : EnvironmentRefusal{e.FileName(), e.Line(), e.What()};
        fit = GrowingPeriodFit{};
        fit.StartRefused = refused;
    }
    return fit;
}

void AddConflict(GrowingPeriodFit& Fit, std::string Text) {
    if (!Text.empty()) Fit.Conflicts.push_back(std::move(Text));
}

// A start typed by the user applies whole or not at all: refused, the state before it comes back and only
// the refusal is reported, not the conflicts of a season that was not taken.
GrowingPeriodFit TakenOrRestored(GrowingPeriodFit fit, const SharedStateSnapshot& before) {
    if (!fit.Unreadable && !fit.StartRefused) {
        try {
            EndAsTheLoader();
            return fit;
        } catch (const rt::InOutError& e) {
            fit.StartRefused = EnvironmentRefusal{e.FileName(), e.Line(), e.What()};
        }
    }
    GrowingPeriodFit refused;
    refused.Unreadable = fit.Unreadable;
    refused.StartRefused = fit.StartRefused;
    before.Restore();
    return refused;
}

} // namespace

GrowingPeriodFit FitGrowingPeriod() {
    return FitAllOrNothing(FitGrowingPeriodSteps);
}

GrowingPeriodFit StartCropInYear(int Day, int Year) {
    const SharedStateSnapshot before;
    GrowingPeriodFit fit;
    {
        const InsideTransition inside;
        fit.Unreadable = TemperaturesAsOnDisk(inside);
        if (fit.Unreadable) return TakenOrRestored(std::move(fit), before);
        const int reference = Crop.FirstCropDay;
        Simulation.OnsetYear = Year;
        Simulation.CropDay1Selected = reference;
        Crop.FirstCropDay = Day;
        fit = FitAllOrNothing(FitGrowingPeriodSteps, false);
        // The fit of a perennial crop times its stages on the season it found before the start is tried: a
        // start refused there would leave that timing on the day the crop keeps.
        if (!fit.Unreadable && !fit.StartRefused)
            fit.StartRefused = StartCropOrKeepReference(reference, Crop.LastCropDay);
        Simulation.CropDay1Selected = 0;
    }
    return TakenOrRestored(std::move(fit), before);
}

namespace {

// StartCropOnTypedDay's steps, inside the transition it makes.
GrowingPeriodFit StartCropOnTypedDaySteps(int DayOfMonth, int Month, int Year) {
    const InsideTransition inside;
    if (EnvironmentResult unreadable = TemperaturesAsOnDisk(inside)) {
        GrowingPeriodFit refused;
        refused.Unreadable = std::move(unreadable);
        return refused;
    }
    // The year of simulation is the crop's first day's again, not the one a dropped calendar's window was
    // placed in (the year before, for a window from December).
    if (FileInUse(CalendarFile)) {
        SetCalendarToNone();
        SettleYearOfSimulation();
        Year = Simulation.OnsetYear;
    }
    const int Day = DateToDayNumber(DayOfMonth, Month, Year);
    rep_Crop& c = Crop;
    const bool perennial = c.CropKind == CropKindForage;
    const int reference = c.FirstCropDay;
    Simulation.CropDay1Selected = reference;
    c.FirstCropDay = Day;
    GrowingPeriodFit fit;
    if (perennial && Simulation.CultivationYear == 1 && !WithoutYears(Simulation.OnsetYear))
        AddConflict(fit, CheckPerennialOnsetAgainstEnd(reference));
    fit.StartRefused = StartCropOrKeepReference(reference, c.LastCropDay);
    if (!fit.StartRefused && perennial) {
        GrowingPeriodFit season = FitAllOrNothing(FitGrowingPeriodSteps, false);
        season.Conflicts.insert(season.Conflicts.begin(), fit.Conflicts.begin(), fit.Conflicts.end());
        fit = std::move(season);
    }
    Simulation.CropDay1Selected = 0;
    return fit;
}

} // namespace

GrowingPeriodFit StartCropOnTypedDay(int DayOfMonth, int Month, int Year) {
    const SharedStateSnapshot before;
    GrowingPeriodFit fit = StartCropOnTypedDaySteps(DayOfMonth, Month, Year);
    return TakenOrRestored(std::move(fit), before);
}

GrowingPeriodFit ChangeCultivationYear(int Year) {
    const SharedStateSnapshot before;
    GrowingPeriodFit fit = FitAllOrNothing(
        [Year](GrowingPeriodFit& fit) {
            const bool wasFirst = Simulation.CultivationYear == 1;
            Simulation.CultivationYear = Year;
            // Within the later years the crop regrows alike: only a move into or out of the first year
            // changes how it starts, and so its growing period.
            if (wasFirst != (Year == 1)) {
                AdjustCropToCultivationYear(Year, Crop);
                Simulation.CropDay1Selected = Crop.FirstCropDay;
                if (Year == 1) AddConflict(fit, CheckPerennialCalendarAgainstEnd(Simulation.OnsetYear));
                FitGrowingPeriodSteps(fit);
                Simulation.CropDay1Selected = 0;
            }
            AdjustCropToCultivationYear(Year, Crop);
        },
        false);
    return TakenOrRestored(std::move(fit), before);
}

EnvironmentResult DropCalendarForTypedStart() {
    if (!FileInUse(CalendarFile)) return std::nullopt;
    return Transition(CalendarFileFull, [] {
        SetCalendarToNone();
        SettleYearOfSimulation();
    });
}

GrowingPeriodFit FitGrowingPeriodToChosenCrop() {
    return FitAllOrNothing([](GrowingPeriodFit& fit) {
        Simulation.CropDay1Selected = Crop.FirstCropDay;
        // The calendar's window is held against the end of the season in a year of no date too: an onset
        // after that end gives no season there either.
        if (Crop.CropKind == CropKindForage && FileInUse(CalendarFile)) {
            AddConflict(fit, CheckPerennialCalendarAgainstEnd(Simulation.OnsetYear));
        } else if (Crop.CropKind == CropKindForage && !WithoutYears(Simulation.OnsetYear)) {
            int first, last;
            GetPerennialPeriodDays(Simulation.OnsetYear, PerennialPeriod, first, last);
            Simulation.CropDay1Selected = first;
            AddConflict(fit, CheckPerennialOnsetAgainstEnd(first));
        }
        FitGrowingPeriodSteps(fit);
        Simulation.CropDay1Selected = 0;
    });
}

GrowingPeriodFit FitGrowingPeriodToCalendar(int ReferenceDay) {
    return FitAllOrNothing([ReferenceDay](GrowingPeriodFit& fit) {
        // A calendar removed leaves no window to place: the year is the crop's days', as the loader gives
        // it, not the one the window was placed in (the year before, for a window from December).
        if (!FileInUse(CalendarFile)) SettleYearOfSimulation();
        Simulation.CropDay1Selected = ReferenceDay;
        if (Crop.CropKind == CropKindForage && Simulation.CultivationYear == 1)
            AddConflict(fit, CheckPerennialCalendarAgainstEnd(Simulation.OnsetYear));
        FitGrowingPeriodSteps(fit);
        Simulation.CropDay1Selected = 0;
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

GrowingPeriodFit FitGrowingPeriodToClimate() {
    return FitAllOrNothing([](GrowingPeriodFit& fit) {
        SettleYearOfSimulation();
        Simulation.CropDay1Selected = Crop.FirstCropDay;
        FitGrowingPeriodSteps(fit);
        Simulation.CropDay1Selected = 0;
    });
}

GrowingPeriodFit FitGrowingPeriodToChangedClimate(const ClimateInForce& Before) {
    if (ClimateInForce::Now() == Before) return {};
    const SharedStateSnapshot before;
    GrowingPeriodFit fit = FitGrowingPeriodToClimate();
    // A file that could not be read was put back by the fit itself.
    if (!fit.StartRefused || fit.Unreadable) return fit;
    before.Restore();
    GrowingPeriodFit refused;
    refused.StartRefused = std::move(fit.StartRefused);
    return refused;
}

const EnvironmentResult& RefusalOfFit(const GrowingPeriodFit& Fit) {
    return Fit.Unreadable ? Fit.Unreadable : Fit.StartRefused;
}
