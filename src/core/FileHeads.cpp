/*
 * Reads one head line per call through its own reader, so call order is free.
 */
#include "core/FileHeads.h"

#include "runtime/TextFile.h"

std::string FileDescriptionLine(const std::string& FileName) {
    rt::TextReader f(FileName);
    return f.Eof() ? std::string() : f.ReadLine();
}

double ReadFileVersion(const std::string& FileName) {
    rt::TextReader f(FileName);
    f.SkipLine();
    return f.ReadReal();
}
