#pragma once
// The two lines every parameter file starts with, read the one way for every kind of file: line 1 the
// file's description, line 2 the version of the program that wrote it.
#include <string>

// Line 1 of a file, as the file lists show it beside the name; empty for an empty file. A file that cannot
// be opened raises rt::InOutError.
std::string FileDescriptionLine(const std::string& FileName);

// The number at the start of line 2 of a parameter file. A missing file or a line 2 without a number
// raises rt::InOutError.
double ReadFileVersion(const std::string& FileName);
