#pragma once
// The one failure type of the run-time library: a file that cannot be opened, read or written,
// or text that does not hold the number a reader expected.
#include <stdexcept>
#include <string>

namespace rt {

class InOutError : public std::runtime_error {
public:
    // line 0 means "not tied to a line" (an open or a close that failed).
    InOutError(std::string fileName, int line, std::string what);

    const std::string& FileName() const { return fileName_; }
    int Line() const { return line_; }
    const std::string& What() const { return what_; }

private:
    std::string fileName_;
    int line_;
    std::string what_;
};

// The words a failure is placed with ("file", "line") follow the windows' language, which the run-time
// library does not know: the model gives it a function that tells whether that language is French.
void SetFileMessagesInFrench(bool (*inFrench)());

// A text that should have held a number; raised by the throwing conversions.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string& text);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace rt
