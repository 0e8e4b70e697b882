#pragma once
// Small text helpers the tests of files share: the program writes CRLF line ends, so expected file texts
// are built and split on "\r\n"; SplitLines takes either line end.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test {

// The lines, each ended by CRLF.
inline std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The lines of a text split on CRLF; a last line without its CRLF is kept.
inline std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The lines of a text with LF or CRLF line ends, each without its end; a last line without an end is kept.
// For texts the program reads either way, or that a test builds with "\n".
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The text without its carriage returns: a file's text with LF line ends.
inline std::string WithoutCr(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

// The lines, each ended by LF.
inline std::string JoinLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The words of a line, split on white space.
inline std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;)
        tokens.push_back(t);
    return tokens;
}

// The bytes of a file as they are on disk (no line-end or encoding conversion); empty when it cannot be
// opened.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Text repeated n times.
inline std::string Repeat(const std::string& text, int n) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += text;
    return r;
}

// The lines of `text` that are not those of `reference`, from line `from` on (0 the first), one per line
// as "line N: <text> / <reference>"; empty when they agree. Line ends are not compared.
inline std::string LinesThatDiffer(const std::string& text, const std::string& reference, size_t from = 0) {
    const std::vector<std::string> a = SplitLines(text), b = SplitLines(reference);
    std::string differ;
    for (size_t k = from; k < std::max(a.size(), b.size()); ++k) {
        const std::string x = k < a.size() ? a[k] : "(none)", y = k < b.size() ? b[k] : "(none)";
        if (x != y) differ += "line " + std::to_string(k + 1) + ": " + x + " / " + y + "\n";
    }
    return differ;
}

} // namespace test
