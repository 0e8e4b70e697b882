#pragma once
// The climate file (".CLI") that names the temperature, ETo, rain and CO2 files; the period of each
// series and of the climate data set as a whole; the CO2 of a period; and the routines that keep the
// crop cycle, the simulation period and the onset window inside the climate data.
//
// Calling order when a climate is chosen or a project run is loaded: LoadClimateFile; LoadClimateHeader
// for each series that is given (the caller fills the record of a missing one); LoadCO2Description;
// CombineClimateRecords and FitOnsetWindowToClimate; and when the crop or climate changed,
// MoveCropToClimateYear, and FitPeriodToCropInClimate.
#include "core/Global.h"
#include "core/SeriesReaders.h"

#include <string>

// The CO2 file shipped in the SIMUL folder: the concentrations of a run without a CO2 file of its own.
inline constexpr const char* DefaultCO2FileName = "MaunaLoa.CO2";
// The names of a climate file's series, each a whole line read as FileNameOfLine reads it (the blanks
// around it dropped, "(none)" in any case no file). A CO2 line without a file names the default CO2 file,
// as a climate without a climate file does.
void LoadClimateFile(const std::string& FullName, std::string& Description, std::string& TemperatureName,
                     std::string& EToName, std::string& RainName, std::string& CO2Name);
void SaveClimateFile(const std::string& FullName, const std::string& Description,
                     const std::string& TemperatureName, const std::string& EToName,
                     const std::string& RainName, const std::string& CO2Name);

// Reads the header of a temperature, ETo or rain series into Record and counts its records (empty
// lines at the end of the file are not records), then completes the record. A first day outside
// 1..31 or a first month outside 1..12 raises rt::InOutError naming the file and the line.
void LoadClimateHeader(const std::string& FullName, std::string& Description, rep_clim& Record);

// Reads a temperature, ETo or rain series (Values) whole, as the charts and the run read it: its header
// and every record. Nothing is kept. A series is taken or refused whole, whatever its fault: a missing
// file, a header out of range, a blank line among the records, a record that is not a number or that the
// series editors refuse each raise rt::InOutError naming the file and the line.
void CheckClimateSeries(const std::string& FullName, SeriesValues Values);

// Derives the last day, both day numbers and both texts of a series from its kind, its first day and
// its number of records.
void CompleteClimRecord(rep_clim& Record);
// A date text of a climate record ("1 January 1992", "any date") in the language now chosen: the
// record keeps the words of the language it was read in.
std::string RecordDateText(const std::string& text);

// The record of a series without file: no records, not linked to a year, "any date" at both ends in the
// current language.
rep_clim NoSeriesRecord();

// The period of the climate data set (ClimRecord, ClimDataSetName, ClimDataSetDescription) from the
// ETo, rain and temperature series in use. When ETo and rain do not overlap, that outcome stands even
// with a temperature series.
void CombineClimateRecords();

// True for data that cover a whole year not linked to a year (1 January to 31 December 1901).
bool CoversAnyYear(int StartYear, int StartDay, int StartMonth, int EndDay, int EndMonth);

// The description of the CO2 record: line 1 of the file, or for the shipped "MaunaLoa.CO2" (CO2File) its
// fixed description in the language in use, without opening it.
void LoadCO2Description(const std::string& FullName, std::string& Description);
// Line 1 of a text file.
void LoadFileDescription(const std::string& FullName, std::string& Description);

// Mean CO2 concentration (ppm) of a period from the table of CO2FileFull: the mean of the values of its
// first and last year, interpolated between the years of the table and held at the table's ends.
// A period not linked to a year gives ReferenceCO2 without opening the file.
double MeanCO2OfPeriod(int FirstDay, int LastDay);
// The mean CO2 concentration over a crop's or a run's days: ReferenceCO2 where the run reads no year of the
// CO2 record (CO2YearOfRunDay: a climate without years or no climate, whatever their year number); else
// MeanCO2OfPeriod.
double MeanCO2OfDaysInUse(int FirstDay, int LastDay);

// Maturity day of a crop that starts on FirstDay, and its day and month as text. A crop whose cycle has
// no length in days (CropCycleHasDays) leaves MaturityDay as it was.
void ComputeMaturityDay(int FirstDay, int& MaturityDay, std::string& Text);
// Whether the crop's cycle has a length in days: not so for a crop timed in degree-days whose stages the
// temperature data could not convert (its days to maturity the -9 of "not known").
bool CropCycleHasDays(const rep_Crop& crop);
// FirstDay, or the first day of the climate data when Day lies outside them (which unlinks the
// simulation period from the crop).
void FitSimStartToClimate(int Day, int& SimFirstDay);
// Moves the crop's first day into the first year of the climate data and gives its maturity day. Without
// climate data, or on a whole any-year climate, a crop that starts in the year after 1901 (the onset of a
// window over the turn of the year) stays there.
void MoveCropToClimateYear(int& FirstDay, int& MaturityDay);
// Ends the climate data on 31 December of the year of Day, so that a whole any-year climate repeats
// into a crop cycle that ends in a later year.
void ExtendClimRecordToYearEnd(int Day);
// Fits the simulation period to the crop and keeps it inside the climate data; with a groundwater table
// that varies, a new first day reads its groundwater again.
void FitSimPeriodToCrop();
// Whether climate data are in use: a climate file or series chosen on their own that give a period
// (ClimDataSetName). A climate file whose series do not overlap holds no data: nothing is kept inside it.
bool ClimateDataInUse();
// Whether climate data are dated: series in use that give a period (SeriesInUse: a climate file's or series
// chosen without one) and whose period starts in a year of its own (FirstYear, not the 1901 of a year without
// date). Dated data bound a run's days and its dates take their year. The one answer the loader, the runner,
// the kept-season check and the project windows give, whether a climate file names the series or not.
bool DatedClimateData(bool SeriesInUse, int FirstYear);
// Whether the climate data in use are dated (DatedClimateData of the shared state).
bool ClimateLinkedToYear();
// No climate data, or a whole any-year climate: the days of any year, which repeat into the next.
bool ClimateOfAnyYear();
// The last day a crop may start on without a dated climate: 31 December of the year after 1901, where the
// onset of a search window over the turn of the year lies.
int LastStartDayOfAnyYear();
// The year of simulation of a crop that starts on Day: its year on dated climate data, else 1901.
int OnsetYearOfCropStart(int Day);
// A forage crop's restart searched in the one year of a climate of no date, laid in the year that brings it
// nearest Day, the crop's day (successive typical years of a project lie in 1901, 1902, ...); on dated data,
// as found. A calendar's onset is laid by the onset rule of core/InitialConditions.h (OnsetOfCropDay).
int OnsetNearCropDay(int Onset, int Day);
// A whole any-year climate in use (one year of 365 records not linked to a year) repeats up to
// 31 December of the year of the crop's maturity.
void ExtendAnyYearClimateToCrop();
// The one step after the crop, its days or the climate changed, on every road: the any-year climate
// repeats into the crop's last year, then the simulation period is fitted to the crop (FitSimPeriodToCrop).
void FitPeriodToCropInClimate();
// Keeps the onset search window of the calendar inside the climate data.
void FitOnsetWindowToClimate();
// `Window` starting on 1 January of `Year` (day 1 without climate data), kept inside the climate data.
void FitOnsetWindowInClimate(rep_Onset& Window, int Year);
