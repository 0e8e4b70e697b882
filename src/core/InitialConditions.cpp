#include "core/InitialConditions.h"

#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/FileSteps.h"
#include "core/RunDays.h"
#include "core/TableLines.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

void SetInitialConditionsToNone() {
    SWCIniFile = NoFileName;
    SWCIniFileFull = NoFileName;
    SWCIniDescription =
        LangText("Soil water profile at Field Capacity", "Profil de sol à la capacité au champ");
    rep_IniSWC& p = Simulation.InitialProfile;
    p.GivenAtDepths = false;
    p.PointCount = std::clamp(SoilProfile.HorizonCount, 0, MaxHorizons);
    for (int i = 0; i < MaxIniSWCPoints; ++i) {
        if (i < p.PointCount) {
            p.PointDepth[i] = SoilHorizons[i].Thickness;
            p.PointWaterContent[i] = SoilHorizons[i].FC;
            p.PointECe[i] = 0.0;
        } else {
            p.PointDepth[i] = -9.9;
            p.PointWaterContent[i] = -9.9;
            p.PointECe[i] = -9.9;
        }
    }
    p.ProfileAtFC = true;
    // No file, no pond: water between the bunds comes only from initial conditions that hold it.
    SurfaceWater = 0.0;
    SurfaceWaterEC = 0.0;
    for (rep_Compartment& comp : SoilCompartments) {
        comp.SaltDissolved.fill(0.0);
        comp.SaltDeposited.fill(0.0);
    }
}

bool CropStandsAtStart(const rep_Crop& Crop, int FirstSimDay) {
    return Crop.FirstCropDay <= FirstSimDay && FirstSimDay <= Crop.LastCropDay;
}

void LoadInitialConditionsFile(const std::string& FileName, double& SurfaceWaterDepth, rep_IniSWC& Profile) {
    rt::TextReader f(FileName);
    SWCIniDescription = f.ReadLine();
    long long version = rt::Round(10 * f.ReadReal());
    if (version < 41) {
        Simulation.StartCanopyCover = -9.0;
        Simulation.StartBiomass = 0.0;
        Simulation.StartRootingDepth = -9.0;
    } else {
        Simulation.StartCanopyCover = f.ReadReal();
        // A negative biomass would be taken for none, one beyond the editor's a crop no field grows.
        const double biomass = HeldValue(f, f.ReadReal(), limits::InitialBiomass);
        Simulation.StartBiomass = biomass == limits::InitialBiomass.Mark ? 0.0 : biomass;
        Simulation.StartRootingDepth = f.ReadReal();
    }
    // A negative pond would swallow the rain, water of a negative salinity take salt out of the profile.
    SurfaceWaterDepth = HeldValue(f, f.ReadReal(), limits::SurfaceWater);
    // The salinity of the bund water is kept both as the current value (which the loading of a project
    // run copies into the start values) and as the start value itself.
    double bundEC = version < 32 ? 0.0 : HeldValue(f, f.ReadReal(), limits::SurfaceWaterEC);
    SurfaceWaterEC = bundEC;
    Simulation.BundWaterECStart = bundEC;
    // Layers were written 2 before version 4.1.
    FieldLimits depthsSwitch = limits::InitialDepthsSwitch;
    if (version < 41) depthsSwitch.High = 2;
    Profile.GivenAtDepths = HeldValue(f, f.ReadInt(), depthsSwitch) == 1;
    int countLine = f.LineNumber();
    int count = f.ReadInt();
    if (count < 1 || count > MaxIniSWCPoints)
        throw rt::InOutError(FileName, countLine,
                             "the number of soil depths or layers must lie between 1 and " +
                                 std::to_string(MaxIniSWCPoints) + ", found " + std::to_string(count));
    Profile.PointCount = count;
    const int head = f.LineNumber();
    PassTableHead(f, head, head + 3); // empty line, column header, ruler
    // Layers per soil horizon (the conditions of a new file, or of none) are as thick as the horizons a
    // created soil holds; a depth, or a thickness typed in the editor, stays within 10 m.
    FieldLimits depth = limits::InitialDepth;
    if (!Profile.GivenAtDepths) depth.High = limits::CreatedHorizonThickness.High;
    for (int i = 0; i < count; ++i) {
        PassEmptyLines(f);
        const std::vector<double> v = rt::ReadDataLine(f, version < 32 ? 2 : 3);
        Profile.PointDepth[i] = HeldValue(f, v[0], depth);
        Profile.PointWaterContent[i] = HeldValue(f, v[1], limits::InitialWaterContent);
        Profile.PointECe[i] = version < 32 ? 0.0 : HeldValue(f, v[2], limits::InitialECe);
        // Values at depths are interpolated going down: a depth above the one before has no place between
        // them. The editor keeps them a centimetre apart at least.
        if (Profile.GivenAtDepths && i > 0 &&
            rt::Round(100.0 * Profile.PointDepth[i]) <= rt::Round(100.0 * Profile.PointDepth[i - 1]))
            throw rt::InOutError(
                FileName, f.LineNumber() - 1,
                "the depths must deepen: " + rt::Trim(rt::FormatReal(Profile.PointDepth[i], 5, 2)) +
                    " m follows " + rt::Trim(rt::FormatReal(Profile.PointDepth[i - 1], 5, 2)) + " m");
    }
    // A layer added by hand under a count left as it was would be dropped from the profile.
    while (!f.Eof()) {
        const int lineNr = f.LineNumber();
        if (!rt::Trim(f.ReadLineView()).empty())
            throw rt::InOutError(FileName, lineNr,
                                 "the soil water profile holds more than the " + std::to_string(count) +
                                     " depths or layers that line " + std::to_string(countLine) +
                                     " counts: correct the number on line " + std::to_string(countLine));
    }
    // The points the file does not hold are no points, whatever profile was held before it was read.
    for (int i = count; i < MaxIniSWCPoints; ++i) {
        Profile.PointDepth[i] = -9.9;
        Profile.PointWaterContent[i] = -9.9;
        Profile.PointECe[i] = -9.9;
    }
    f.Close();
    // The points beyond the file's are not given, whatever profile was read before.
    for (int i = count; i < MaxIniSWCPoints; ++i)
        Profile.PointDepth[i] = Profile.PointWaterContent[i] = Profile.PointECe[i] = -9.9;
    Profile.ProfileAtFC = false;
}

void SetCalendarToNone() {
    CalendarFile = NoFileName;
    CalendarFileFull = NoFileName;
    CalendarDescription = LangText("No calendar for the Seeding/Planting year",
                                   "Pas de calendrier pour l'année de Semis/Plantation");
    Onset.OnsetGenerated = false;
    Onset.OnsetByTemperature = false;
    Onset.Spare = 0;
}

rep_Onset CalendarOnsetSettings(const rep_CalendarFileContents* File, int Year) {
    rep_Onset o;
    if (!File || !File->Generated) return OnsetWindowInYear(o, Year);
    o.OnsetGenerated = true;
    o.OnsetByTemperature = File->CriterionNr > 10;
    // The code of a criterion within its kind, as the calendar editor numbers them; the criteria it does
    // not offer keep the default codes.
    const int nr = File->CriterionNr;
    if (nr >= 1 && nr <= 4) o.Criterion = nr - 1;
    if (nr >= 11 && nr <= 14) o.AirTCriterion = nr - 11;
    o.WindowFirstDay = File->WindowFirstDay;
    o.WindowLength = File->WindowLength;
    return OnsetWindowInYear(o, Year);
}

rep_Onset OnsetWindowInYear(rep_Onset Window, int Year) {
    if (!Window.OnsetGenerated) {
        FitOnsetWindowInClimate(Window, Year);
        return Window;
    }
    if (!WithoutYears(Year)) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(Window.WindowFirstDay, d, m, y);
        Window.WindowFirstDay = DateToDayNumber(d, m, Year);
    }
    Window.WindowLastDay = Window.WindowFirstDay + Window.WindowLength - 1;
    return Window;
}

int OnsetWindowYear(int Day, const rep_Onset& Window) {
    int d = 0, m = 0, year = 0;
    DayNumberToDate(Day, d, m, year);
    if (!Window.OnsetGenerated) return year;
    const auto firstDayIn = [&Window](int Year) {
        int wd = 0, wm = 0, wy = 0;
        DayNumberToDate(Window.WindowFirstDay, wd, wm, wy);
        return DateToDayNumber(wd, wm, Year);
    };
    const int windowYear = firstDayIn(year) <= Day ? year : year - 1;
    return Day <= firstDayIn(windowYear) + Window.WindowLength - 1 ? windowYear : year;
}

namespace {

// The first day of a generated onset's window placed in Year (29 February on 28 February of a common year).
int WindowFirstDayIn(const rep_Onset& Window, int Year) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(Window.WindowFirstDay, d, m, y);
    if (m == 2 && d == 29 && !IsLeapYear(Year)) d = 28;
    return DateToDayNumber(d, m, Year);
}

} // namespace

int OnsetWindowYearOfDay(int Day, const rep_Onset& Window) {
    // Without climate data every crop lies in the one year of the weather, the onset across New Year in the
    // next.
    if (!ClimateDataInUse()) return YearNotLinked;
    const int year = OnsetWindowYear(Day, Window);
    if (!ClimateLinkedToYear()) return std::max(year, YearNotLinked);
    if (!Window.OnsetGenerated) return year;
    return SearchableOnsetWindowYear(Window, year, ClimRecord.PeriodStartDayNumber);
}

int OnsetOfCropDay(int Onset, const rep_Onset& Window, int Day) {
    if (Onset < 1 || ClimateLinkedToYear()) return Onset;
    return OnsetLaidInWindowYear(Onset, Window, OnsetWindowYearOfDay(Day, Window));
}

int OnsetLaidInWindowYear(int Onset, const rep_Onset& Window, int Year) {
    const auto laidIn = [Onset](int In) { return MovedByYears(Onset, In - YearOfDayNumber(Onset)); };
    const int laid = laidIn(Year);
    return Window.OnsetGenerated && laid < WindowFirstDayIn(Window, Year) ? laidIn(Year + 1) : laid;
}

int YearOfSimulationOfCrop(int FirstCropDay, int YearNr, const rep_Onset& Window) {
    if (!ClimateLinkedToYear()) return YearNotLinked;
    if (YearNr != 1) return OnsetYearOfCropStart(FirstCropDay);
    const int year = OnsetWindowYear(FirstCropDay, Window);
    if (!Window.OnsetGenerated) return year;
    return SearchableOnsetWindowYear(Window, year, ClimRecord.PeriodStartDayNumber);
}

int SearchableOnsetWindowYear(const rep_Onset& Window, int Year, int ClimateFirstDay) {
    return WindowFirstDayIn(Window, Year) < ClimateFirstDay ? Year + 1 : Year;
}

void TakeCalendarFile(const std::string& Name, const std::string& FileFull) {
    if (!FileInUse(Name)) {
        SetCalendarToNone();
        Onset = CalendarOnsetSettings(nullptr, Simulation.OnsetYear);
        RememberFileRead("CAL", NoFileName);
        return;
    }
    const rep_CalendarFileContents file = ReadCalendarFile(FileFull);
    CalendarFile = Name;
    CalendarFileFull = FileFull;
    CalendarDescription = file.Description;
    Onset = CalendarOnsetSettings(&file, Simulation.OnsetYear);
    RememberFileRead("CAL", CalendarFileFull);
}

void SettleYearAndCalendarOnset() {
    const std::optional<rep_CalendarFileContents> file =
        FileInUse(CalendarFile) ? std::optional(ReadCalendarFile(CalendarFileFull)) : std::nullopt;
    const rep_CalendarFileContents* calendar = file ? &*file : nullptr;
    Simulation.OnsetYear = YearOfSimulationOfCrop(Crop.FirstCropDay, Simulation.CultivationYear,
                                                  CalendarOnsetSettings(calendar, 1901));
    Onset = CalendarOnsetSettings(calendar, Simulation.OnsetYear);
}

void LoadCalendarOnset(const std::string& FileName, bool& Generated, bool& ByTemperature, int Year,
                       int& OnsetDayNr) {
    const rep_CalendarFileContents c = ReadCalendarFile(FileName);
    CalendarDescription = c.Description;
    Generated = c.Generated;
    ByTemperature = c.Generated && c.CriterionNr > 10;
    if (!c.Generated) {
        int d, m, y;
        DayNumberToDate(c.FixedOnsetDay, d, m, y);
        OnsetDayNr = DateToDayNumber(d, m, Year);
    }
}
