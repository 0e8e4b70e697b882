#include "core/SeriesReaders.h"

#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

namespace {

bool Blank(std::string_view line) {
    return rt::Trim(line).empty();
}

rep_SeriesRecord RecordOfLine(const std::string& file, int line, std::string_view text, SeriesValues values) {
    rep_SeriesRecord r;
    r.Line = line;
    if (values == SeriesValues::One) {
        if (rt::ScanReal(text, r.Value) == 0)
            throw rt::InOutError(file, line, rt::NumberExpected(text, "a number was expected"));
        return r;
    }
    try {
        rt::SplitLineIntoTwoValues(std::string(text), r.Value, r.Tmax);
    } catch (const rt::ConvertError& e) {
        throw rt::InOutError(file, line, rt::RefusedNumberText(e.Text()));
    }
    if (rt::ScanReals(text).size() < 2)
        throw rt::InOutError(file, line, "a minimum and a maximum temperature were expected");
    return r;
}

} // namespace

bool SeriesRecordFollows(rt::TextReader& File) {
    if (File.Eof()) return false;
    if (!Blank(File.PeekLineView())) return true;
    const int blank = File.LineNumber();
    while (!File.Eof() && Blank(File.PeekLineView()))
        File.SkipLine();
    if (File.Eof()) return false;
    throw rt::InOutError(File.FileName(), blank,
                         "the line is blank, but records follow it: remove the line, or write on it the "
                         "record of its day or period");
}

SeriesRecordReader::SeriesRecordReader(const std::string& FileName, SeriesValues Values)
    : name_(FileName), values_(Values) {
    Rewind();
}

void SeriesRecordReader::Rewind() {
    file_.Open(name_);
    for (int i = 0; i < SeriesHeaderLines && !file_.Eof(); ++i)
        file_.SkipLine();
}

void SeriesRecordReader::RequireRecord() {
    if (AtEnd()) throw rt::InOutError(name_, file_.LineNumber(), "the records of the series end here");
}

rep_SeriesRecord SeriesRecordReader::Next() {
    RequireRecord();
    const int line = file_.LineNumber();
    return RecordOfLine(name_, line, file_.ReadLineView(), values_);
}

void SeriesRecordReader::Skip() {
    RequireRecord();
    file_.SkipLine();
}

std::vector<rep_SeriesRecord> ReadSeriesRecords(const std::string& FileName, SeriesValues Values) {
    SeriesRecordReader reader(FileName, Values);
    std::vector<rep_SeriesRecord> records;
    while (!reader.AtEnd())
        records.push_back(reader.Next());
    return records;
}
