#pragma once
// Whether reading a file refuses it as a user would need: an rt::InOutError naming the file, the line and
// what is wrong.
#include "runtime/InOutError.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

// Success when Load throws an rt::InOutError whose file name ends with File, at Line, with a text that holds
// Refusal; a failure says what happened instead (taken, or refused naming another file, line or text).
template <class Load>
testing::AssertionResult RefusedNaming(Load load, const std::string& File, int Line,
                                       const std::string& Refusal) {
    try {
        load();
    } catch (const rt::InOutError& e) {
        if (!e.FileName().ends_with(File))
            return testing::AssertionFailure() << "refused naming " << e.FileName();
        if (e.Line() != Line)
            return testing::AssertionFailure() << "refused at line " << e.Line() << ": " << e.What();
        if (e.What().find(Refusal) == std::string::npos)
            return testing::AssertionFailure() << "refused with \"" << e.What() << "\"";
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "taken";
}

} // namespace test
