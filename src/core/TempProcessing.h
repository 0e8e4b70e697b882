#pragma once
// Growing degree-days: the degrees of one day, sums over days and their inverse, the degrees left in
// the temperature data, the conversion of a crop timed in degree-days into calendar days from a sowing
// day, and the crop-cycle temperature file "TCrop.SIM".
//
// Temperatures come from the current temperature series (TemperatureFile, TemperatureRecord), daily or
// spread from 10-day or monthly records; without a temperature file ("(None)") every day has the default
// minimum and maximum temperature passed in by the caller. A series covering a whole year not linked to
// a year (1901) repeats every year. Sums and day counts that the data cannot give are -9.
#include <optional>
#include <string>
#include <vector>

#include "core/ClimProcessing.h"
#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/SeriesReaders.h"

// The temperatures of successive days of the temperature series from a start day on: a daily series
// record by record, 10-day and monthly series through their daily tables; any other kind gives -9.
// At the end of a daily series the records either start again at the first (a series repeated over
// the years) or the reading fails with rt::InOutError naming the file.
class TemperatureDays {
public:
    enum class AtEnd { StartAgain, Fail };
    explicit TemperatureDays(int FirstDay, AtEnd atEnd = AtEnd::StartAgain);
    // The temperatures of the current day; then the next day becomes current.
    void Next(double& Tmin, double& Tmax);

private:
    int day_;
    AtEnd atEnd_;
    bool filled_ = false;
    std::optional<SeriesRecordReader> records_; // a daily series
    rep_SimulationEventsDbl tmin_{};
    rep_SimulationEventsDbl tmax_{};
    // A series that starts again takes its first record after its last.
    void StartAgainAtEnd();
    double ValueOfDay(const rep_SimulationEventsDbl& table) const;
};

// Degree-days (rounded) of NrDays days from FromDay on; -9 when the data do not hold them.
int SumGDDOverDays(int NrDays, int FromDay, double Tbase, double Tupper, double TminDefault,
                   double TmaxDefault);
// The degree-days to full canopy of a crop whose soil fertility or salinity stress slows it to
// DaysToCCxFertility days from its first day. Where the temperature data end before then, the unstressed
// degree-days stretched by the same ratio of days stand in: a sum the data do not hold is no number of
// degree-days for the canopy to run on.
int GDDToCCxUnderStress(const rep_Crop& crop, double TminDefault, double TmaxDefault);
// SumGDDOverDays(k, FromDay, ...) for k = 0 .. NrDays (element k), from one reading of the temperatures:
// for charts that need the running sum of every day of a cycle.
std::vector<int> CumulativeGDDOverDays(int NrDays, int FromDay, double Tbase, double Tupper,
                                       double TminDefault, double TmaxDefault);
// Days from FromDay (that day included) needed to accumulate GDDTotal degree-days; -9 when the data end
// (or a whole-year series gives no degrees) before that.
int DaysToAccumulateGDD(int GDDTotal, int FromDay, double Tbase, double Tupper, double TminDefault,
                        double TmaxDefault);
// The whole degree-days that DaysToAccumulateGDD turns back into NrDays days from FromDay: the rounded sum
// of those days when it does, else the whole number beside it that does (the sum rounded up would only be
// reached a day later). The rounded sum when no whole number does (a last day without degrees); -9 when
// the data do not hold the days.
int GDDReachedInDays(int NrDays, int FromDay, double Tbase, double Tupper, double TminDefault,
                     double TmaxDefault);
// Degree-days available from FromDay to the end of the data (100000 for default temperatures that give
// degrees, 0 outside the data).
double GDDRemainingInData(int FromDay, double Tbase, double Tupper, double TminDefault, double TmaxDefault);
// Whether the data hold GDD degree-days from FromDay as taking a degree-day crop (StartCropOnDay) asks of
// its degree-days to maturity: no more than GDDRemainingInData gives (of a series of any year, one year's).
bool DegreeDaysHeldFrom(double GDD, int FromDay, double Tbase, double Tupper, double TminDefault,
                        double TmaxDefault);
// KnownGDD when it matches the NrDays days from FromDay, else the degree-days of those days.
int GDDAndDaysOfPeriod(int KnownGDD, int NrDays, int FromDay, double Tbase, double Tupper, double TminDefault,
                       double TmaxDefault);

// The same day and month in the year 1901.
void MoveDayTo1901(int& Day);
// Day moved into the first year of the temperature data: always into 1901 for data not linked to a
// year; into their first year only when Always is true.
int ShiftDayToTemperatureYear(int Day, bool Always);
// A crop timed in degree-days under the temperature series in use (TemperatureRecord, its file or the
// default temperatures): its day and month in the first year of the data, with its stages from them (a
// forage crop's degree-days are its season's days under them, as the loader derives them). A cycle the
// data cannot hold raises std::runtime_error with the shortage (GDDShortageReason) and leaves the crop as
// it was. A crop timed in calendar days stays as it is.
void PlaceCropInTemperatureData();
// The crop started on Day under the temperature data in use, its last day from its stages: a crop timed
// in degree-days gets its stages from those data for that day. A cycle the data cannot hold raises
// std::runtime_error with the shortage (GDDShortageReason) and leaves the crop as it was.
void StartCropOnDay(int Day);
// The crop moved to its day and month in the first year of the climate data (1901 without climate), as
// StartCropOnDay starts it there, a forage crop's degree-days taken as PlaceCropInTemperatureData takes
// them.
void PlaceCropInClimateYear();
// The crop started again on its own first day under the temperatures now in force, as
// PlaceCropInClimateYear starts it in the climate's first year: for a series in use edited, whose data
// still hold the days the user set.
void TimeCropOnItsDay();

// CDC per day for a crop sown on Day whose canopy declines with GDDCDC per degree-day from senescence on
// (the crop's L123, GDDL123 and GDDL1234 and its CCx are used), at the default day temperatures when no
// temperature file is in use. A crop that matures at or before the start of senescence declines over
// its first day of senescence (at least one degree-day). -9 when the data cannot give the days of the
// decline.
double CDCForDeclinePeriod(int Day, const CanopyCycle& crop, const GrowingTemperatures& temperatures);

// The stage lengths in days of a crop timed in degree-days and sown on Day (uses the crop's Tbase and
// Tupper and the default temperatures of ProgramSettings), with its CGC and CDC per day, its daily
// increase of the harvest index and its stage table. Success is false (and the stages that could not be
// converted -9) when the data do not hold the cycle.
void ConvertCropStagesGDDToDays(int Day, rep_Crop& crop, bool& Success);
// The same under other default temperatures: those a crop editor shows, before the program takes them.
void ConvertCropStagesGDDToDays(int Day, rep_Crop& crop, bool& Success, double TminDefault,
                                double TmaxDefault);
// For a degree-day `Crop`: its degree-days to full canopy from its coefficients, then the conversion
// for sowing day Day. False when the conversion failed (always true for a calendar-day crop).
bool UpdateCropDaysFromGDD(int Day);
// The same for any crop: what reading a degree-day crop gives it in days.
bool CropDaysFromGDD(int Day, rep_Crop& c);
// The same under the default temperatures a crop editor shows, before the program takes them.
bool CropDaysFromGDD(int Day, rep_Crop& c, double TminDefault, double TmaxDefault);
// Whether the temperature data give every stage of `crop`, sown on Day, its days (always for a
// calendar-day crop); changes nothing.
bool CropStagesHeldByTemperatures(const rep_Crop& crop, int Day);
// The degree-days from the first day that the conversion of every stage needs: maturity, the deepest roots,
// and the end of flowering or of the HI build-up counted from the start of flowering. A shortage is told in
// these, not in the degree-days to maturity alone, which a later stage may pass.
int GDDRequiredByStages(const rep_Crop& crop);

// Degree-days of a cycle of NrDays days from FromDay and of its part up to senescence (with the days
// to senescence). Calendar-day crops get -9 degree-days.
void CycleGDDFromDay(const rep_CycleLengths& Lengths, int NrDays, int FromDay, double Tbase, double Tupper,
                     int& GDDCycle, int& GDDToSenescence, int& Days, int& DaysToSenescence,
                     bool CalendarDays);
void CycleGDDFromDay(const rep_CycleLengths& Lengths, int NrDays, int FromDay, double Tbase, double Tupper,
                     int& GDDCycle, int& GDDToSenescence, int& Days, int& DaysToSenescence, bool CalendarDays,
                     double TminDefault, double TmaxDefault);

// The minimum and maximum temperature of every day FirstDay..LastDay (at least FirstDay) of the temperature
// series, as "TCrop.SIM" holds them (4 decimals); nothing when the temperature file cannot be found.
std::optional<CycleTemperatures> CycleTemperaturesOfDays(int FirstDay, int LastDay);
// The temperatures of the days FirstDay..LastDay, read once from the temperature record in use and held for
// the values that carry them (GrowingTemperatures::Cycle); an empty cycle, the default temperatures on
// every day, without a temperature file or when its file cannot be found (the caller that shows says so
// with MissingTemperatureFileText()).
HeldCycleTemperatures HeldTemperaturesOfDays(int FirstDay, int LastDay);
// Those of the crop's cycle, FirstCropDay..LastCropDay.
HeldCycleTemperatures CycleTemperaturesOfCrop(const rep_Crop& crop);
// The temperatures of the crop with those of its cycle (GrowingTemperaturesOf with the cycle above).
GrowingTemperatures CropGrowingTemperatures(const rep_Crop& crop);
// Writes those temperatures to SIMUL "TCrop.SIM", one line a day.
void WriteTCropFile(const CycleTemperatures& cycle);
// Writes the temperatures of the days FirstDay..LastDay to SIMUL "TCrop.SIM". Without the temperature
// file it removes an old "TCrop.SIM" (which would otherwise stand for this cycle) and returns
// false, which the run reports with MissingTemperatureFileText().
bool WriteTCropFile(int FirstDay, int LastDay);

// The error of a missing temperature file, in the language in use ("ERROR:" and "CANNOT find Climatic
// File" on two lines).
std::string MissingTemperatureFileText();

// The message that the temperature data do not cover the degree-days of a crop cycle, for the window
// that loads the crop or the period to show.
std::string GDDShortageText(int GDDRequired, const std::string& FromText, const std::string& ToText,
                            int FirstDayOfCycle, double GDDAvailable);
// The same without its first line ("ERROR:"), for a refusal that gives its own heading. Data that hold no
// degree-day at all from the first day (a cold climate, or a day outside them) say so with
// DegreeDaysNotHeldText.
std::string GDDShortageReason(int GDDRequired, const std::string& FromText, const std::string& ToText,
                              int FirstDayOfCycle, double GDDAvailable);
// Why the crop in use (CropFile) has no stages in days from Day: the temperature data in use
// (TemperatureFile) do not hold its degree-days; with what to do. Every refusal of such a crop says it
// this way: in the language in use, or in English for an error whose text is translated where it is shown.
std::string DegreeDaysNotHeldText(int Day, bool InEnglish = false);
