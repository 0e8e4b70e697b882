#pragma once
// The example environment that ships in DATA/ and IMPORT/: eight years of observed daily weather turned
// into the program's own series and climate files by the weather import, the built-in crop and soil and
// a few management files made from them, and a three-run project. Every file is written by the
// program's own writers, so the shipped files can be rebuilt at any time and compared with what ships.
#include <string>
#include <vector>

namespace example {

// The station's yearly weather files ("NL1.990" ... "NL1.999"): comment lines start with "*", the first
// other line holds the station's coordinates, and a line starting with -999 flags the values of the
// next day. Every other line is one day: station, year, day of the year, irradiation (kJ/m2.day),
// Tmin, Tmax (degC), vapour pressure (kPa), wind speed at 2 m (m/s) and rain (mm).
struct WeatherDay {
    int Year = 0, DayOfYear = 0;
    double Irradiation = 0.0, Tmin = 0.0, Tmax = 0.0, VapourPressure = 0.0, Wind = 0.0, Rain = 0.0;
};
// The days of one yearly file, in file order. A day line that does not hold its nine numbers raises
// rt::InOutError naming the file and the line.
std::vector<WeatherDay> ReadStationYear(const std::string& FileName);

// The years the series cover: the longest run of complete successive years of the station
// (1991 stops on 31 August, so the years after it).
inline constexpr int FirstYear = 1992;
inline constexpr int LastYear = 1999;

// The names of the files written into DATA/ (and the import file written into IMPORT/), in the order
// they are written.
std::vector<std::string> ExampleDataFiles();
inline constexpr const char* ImportFileOfSeries = "WAGENINGEN.TXT";
inline constexpr const char* ExampleProject = "Wageningen.PRM";

// Writes every example file into ProgramFolder + "DATA/" and the joined import file into
// ProgramFolder + "IMPORT/", from the yearly files NL1.992 ... NL1.999 of WeatherFolder. ProgramFolder
// must hold the settings files in SIMUL/ (the program's start state is loaded from them; SIMUL/ gets the
// built-in DEFAULT.SOL and DEFAULT.CRO, as at every start). Leaves the shared state in its start state.
void WriteExampleData(const std::string& WeatherFolder, const std::string& ProgramFolder);

} // namespace example
