#pragma once
// The messages of the file errors the program can raise, read from its sources: what an error box may show
// a person, for a check that each of them has its French text.
#include <string>
#include <vector>

namespace test {

struct SourceFile {
    std::string Name;
    std::string Text;
};

// A piece of a message: the text of a string literal, or "7" for a value only known when it is raised.
struct MessagePiece {
    std::string Text;
    bool Literal = false;
};

struct RaisedMessage {
    std::string File;
    int Line = 0;
    std::vector<MessagePiece> Pieces;

    std::string Text() const;
    // The literal texts of the message that a person reads as English words (two words or more): each
    // literal, and each run of literals that stand side by side ("the " + "rain").
    std::vector<std::string> EnglishRuns() const;
};

// Every message that a call in `sources` can raise as an rt::InOutError, with the file and line of the call.
// A message is followed through the functions that carry it: a function that raises (or passes on to one
// that raises) a message made from a text parameter of its own is read as a raiser too, at each of its
// calls with the arguments of that call, and so is a function that returns a text made from a text
// parameter (a message, or a field name that becomes part of one). A message built in both languages
// where it is raised (LangText) is the caller's own and is left out.
std::vector<RaisedMessage> RaisedMessages(const std::vector<SourceFile>& sources);

} // namespace test
