#pragma once
// Readers of the climate series files whose records windows draw: the points of a CO2 file and the
// records of a daily temperature file, each as a value.
#include <string>
#include <vector>

// A point of a CO2 table: a year and its concentration (ppm).
struct rep_CO2Point {
    int Year = 0;
    double PPM = 0.0;
};
// The points of a CO2 file after its three header lines, in the order of the file; blank lines are
// skipped. A line without a year and a concentration, a year outside the years the program works in, or a
// file without a point raises rt::InOutError naming the file and the line.
std::vector<rep_CO2Point> ReadCO2Table(const std::string& FileName);

// Every record of a daily temperature file (minimum and maximum, degC) after its header, in the order of
// the file; blank lines are not records. A record without two numbers raises rt::InOutError naming the
// file and the line.
struct rep_TemperatureRecord {
    double Tmin = 0.0;
    double Tmax = 0.0;
};
std::vector<rep_TemperatureRecord> ReadTemperatureRecords(const std::string& FileName);
