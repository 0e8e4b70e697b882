#include "RaisedMessages.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace test {
namespace {

bool Identifier(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool Space(char c) {
    return std::isspace(static_cast<unsigned char>(c));
}

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The index just past the string or character literal that starts at `i`.
size_t PastLiteral(const std::string& text, size_t i) {
    const char quote = text[i];
    for (++i; i < text.size() && text[i] != quote; ++i)
        if (text[i] == '\\') ++i;
    return std::min(i + 1, text.size());
}

// The source with its comments blanked and its lines kept, so that an apostrophe in a comment opens no
// literal and a line number stays right.
std::string WithoutComments(std::string text) {
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '"' || text[i] == '\'') {
            i = PastLiteral(text, i);
        } else if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n')
                text[i++] = ' ';
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            for (const size_t stop = end == std::string::npos ? text.size() : end + 2; i < stop; ++i)
                if (text[i] != '\n') text[i] = ' ';
        } else {
            ++i;
        }
    }
    return text;
}

// Each bracket ( [ { of the text with its closing one, and the other way round, outside literals.
struct Brackets {
    std::map<size_t, size_t> Close, Open;
};

Brackets BracketsOf(const std::string& text) {
    Brackets b;
    std::vector<size_t> open;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = PastLiteral(text, i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') open.push_back(i);
        if ((c == ')' || c == ']' || c == '}') && !open.empty()) {
            b.Close[open.back()] = i;
            b.Open[i] = open.back();
            open.pop_back();
        }
        ++i;
    }
    return b;
}

// The expression split at its operators `op` that stand outside brackets and literals (a "::" is no
// operator ':').
std::vector<std::string> SplitTopLevel(const std::string& expression, char op, bool angles = false) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (size_t i = 0; i < expression.size();) {
        const char c = expression[i];
        if (c == '"' || c == '\'') {
            const size_t end = PastLiteral(expression, i);
            parts.back() += expression.substr(i, end - i);
            i = end;
            continue;
        }
        if (c == '(' || c == '[' || c == '{' || (angles && c == '<')) ++depth;
        if (c == ')' || c == ']' || c == '}' || (angles && c == '>')) --depth;
        const bool scope = c == ':' && ((i + 1 < expression.size() && expression[i + 1] == ':') ||
                                        (i > 0 && expression[i - 1] == ':'));
        if (depth == 0 && c == op && !scope)
            parts.emplace_back();
        else
            parts.back() += c;
        ++i;
    }
    return parts;
}

// True when the bracket at `open` closes at the end of `e`.
bool ClosesAtEnd(const std::string& e, size_t open) {
    int depth = 0;
    for (size_t i = open; i < e.size();) {
        if (e[i] == '"' || e[i] == '\'') {
            i = PastLiteral(e, i);
            continue;
        }
        if (e[i] == '(' || e[i] == '[' || e[i] == '{') ++depth;
        if ((e[i] == ')' || e[i] == ']' || e[i] == '}') && --depth == 0) return i == e.size() - 1;
        ++i;
    }
    return false;
}

// The expression without the brackets that hold all of it: "((a + b))" is "a + b".
std::string Unwrap(std::string e) {
    for (e = Trim(e); !e.empty() && e.front() == '(' && ClosesAtEnd(e, 0);)
        e = Trim(e.substr(1, e.size() - 2));
    return e;
}

// The text of an operand made only of string literals (adjacent ones joined, std::string(...) around
// them allowed); nullopt for anything else.
std::optional<std::string> LiteralText(std::string operand) {
    operand = Unwrap(operand);
    if (operand.rfind("std::string(", 0) == 0 && operand.back() == ')') operand = Unwrap(operand.substr(11));
    if (operand.empty()) return std::nullopt;
    std::string text;
    for (size_t i = 0; i < operand.size();) {
        if (operand[i] != '"') return std::nullopt;
        const size_t end = PastLiteral(operand, i);
        for (size_t k = i + 1; k + 1 < end; ++k) {
            if (operand[k] == '\\') {
                ++k;
                text += operand[k] == 'n' ? '\n' : operand[k];
            } else {
                text += operand[k];
            }
        }
        for (i = end; i < operand.size() && Space(operand[i]);)
            ++i;
    }
    return text;
}

// Calls `visit(begin, end)` for each identifier of the expression that stands free: outside literals, and
// neither a member (after "." or "->") nor a qualified name (after "::").
template <class Visit> void ForFreeIdentifiers(const std::string& e, size_t from, size_t to, Visit visit) {
    for (size_t i = from; i < to;) {
        const char c = e[i];
        if (c == '"' || c == '\'') {
            i = PastLiteral(e, i);
            continue;
        }
        if (!Identifier(c)) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < e.size() && Identifier(e[end]))
            ++end;
        size_t b = i;
        while (b > 0 && Space(e[b - 1]))
            --b;
        const bool member =
            b > 0 && (e[b - 1] == '.' ||
                      (b > 1 && (e.compare(b - 2, 2, "->") == 0 || e.compare(b - 2, 2, "::") == 0)));
        if (!member && !std::isdigit(static_cast<unsigned char>(c))) visit(i, end);
        i = end;
    }
}

// A function or a lambda held in a variable, as its definition gives it.
struct Definition {
    std::string Name;
    std::vector<std::string> Params;
    std::vector<bool> TextParam; // a string or characters: the kind of parameter a message travels in
    size_t Required = 0;         // the parameters without a default
    size_t Body = 0, End = 0;    // its braces
    bool Local = false;          // a lambda, or a function of an unnamed namespace: its file's own
};

bool Keyword(const std::string& word) {
    static const std::set<std::string> words{"if",       "for",     "while",    "switch",        "catch",
                                             "return",   "sizeof",  "decltype", "static_assert", "alignof",
                                             "noexcept", "defined", "constexpr"};
    return words.count(word) > 0;
}

// The identifier that ends just before `end` (blanks before `end` passed over).
std::string IdentifierBefore(const std::string& text, size_t end) {
    while (end > 0 && Space(text[end - 1]))
        --end;
    size_t begin = end;
    while (begin > 0 && Identifier(text[begin - 1]))
        --begin;
    return text.substr(begin, end - begin);
}

void ReadParameters(const std::string& list, Definition& d) {
    for (const std::string& raw : SplitTopLevel(list, ',', true)) {
        const std::vector<std::string> declaration = SplitTopLevel(raw, '=', true);
        const std::string decl = Trim(declaration[0]);
        if (decl.empty() || decl == "void") continue;
        const std::string name = IdentifierBefore(decl, decl.size());
        const std::string type = decl.substr(0, decl.size() - name.size());
        d.Params.push_back(name);
        d.TextParam.push_back(type.find("string") != std::string::npos ||
                              type.find("char") != std::string::npos);
        if (declaration.size() == 1) d.Required = d.Params.size();
    }
}

// The functions and named lambdas defined in the text: each brace whose header is a parameter list, with
// only qualifiers or a return type between them, and a name before it.
std::vector<Definition> DefinitionsOf(const std::string& text, const Brackets& brackets) {
    static const std::regex qualifiers(
        R"(\s*((const|noexcept|override|final|mutable)\s*)*(->[\w\s:<>,*&]*)?)");
    std::vector<std::pair<size_t, size_t>> unnamed;
    for (const auto& [open, close] : brackets.Close)
        if (text[open] == '{' && IdentifierBefore(text, open) == "namespace")
            unnamed.emplace_back(open, close);
    std::vector<Definition> found;
    for (const auto& [open, close] : brackets.Close) {
        if (text[open] != '{') continue;
        size_t paren = open;
        while (paren > 0 && text[paren - 1] != ')' && text[paren - 1] != ';' && text[paren - 1] != '{' &&
               text[paren - 1] != '}' && text[paren - 1] != '"' && open - paren < 200)
            --paren;
        if (paren == 0 || text[paren - 1] != ')') continue;
        --paren;
        if (!std::regex_match(text.begin() + static_cast<std::ptrdiff_t>(paren) + 1,
                              text.begin() + static_cast<std::ptrdiff_t>(open), qualifiers))
            continue;
        const auto listOpen = brackets.Open.find(paren);
        if (listOpen == brackets.Open.end()) continue;
        Definition d;
        size_t before = listOpen->second;
        while (before > 0 && Space(text[before - 1]))
            --before;
        if (before > 0 && text[before - 1] == ']') {
            const auto capture = brackets.Open.find(before - 1);
            if (capture == brackets.Open.end()) continue;
            size_t at = capture->second;
            while (at > 0 && Space(text[at - 1]))
                --at;
            if (at == 0 || text[at - 1] != '=') continue; // a lambda no name calls
            d.Name = IdentifierBefore(text, at - 1);
            d.Local = true;
        } else {
            d.Name = IdentifierBefore(text, before);
        }
        if (d.Name.empty() || Keyword(d.Name) || std::isdigit(static_cast<unsigned char>(d.Name[0])))
            continue;
        ReadParameters(text.substr(listOpen->second + 1, paren - listOpen->second - 1), d);
        d.Body = open;
        d.End = close;
        for (const auto& [from, to] : unnamed)
            d.Local = d.Local || (from < open && close < to);
        found.push_back(d);
    }
    return found;
}

struct Call {
    size_t At = 0;
    int Line = 0;
    std::vector<std::string> Args;
};

// Each call of `name` in `text`, with its arguments and the line it starts on.
std::vector<Call> CallsOf(const std::string& text, const std::string& name) {
    std::vector<Call> calls;
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        if (at > 0 && Identifier(text[at - 1])) continue;
        size_t i = at + name.size();
        while (i < text.size() && Space(text[i]))
            ++i;
        if (i >= text.size() || text[i] != '(') continue;
        Call call{at,
                  1 + static_cast<int>(
                          std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')),
                  {""}};
        int depth = 1;
        for (++i; i < text.size() && depth > 0;) {
            const char c = text[i];
            if (c == '"' || c == '\'') {
                const size_t end = PastLiteral(text, i);
                call.Args.back() += text.substr(i, end - i);
                i = end;
                continue;
            }
            if (c == '(' || c == '[' || c == '{') ++depth;
            if (c == ')' || c == ']' || c == '}') --depth;
            if (depth == 1 && c == ',')
                call.Args.emplace_back();
            else if (depth > 0)
                call.Args.back() += c;
            ++i;
        }
        if (call.Args.size() == 1 && Trim(call.Args[0]).empty()) call.Args.clear();
        // A declaration or the head of a definition is no call: its arguments name a type and a parameter.
        static const std::regex parameter(
            R"(\s*(const\s+)?[A-Za-z_][\w:<>]*(\s*[*&]+\s*|\s+)[A-Za-z_]\w*\s*(=.*)?)");
        if (std::any_of(call.Args.begin(), call.Args.end(),
                        [](const std::string& a) { return std::regex_match(a, parameter); }))
            continue;
        calls.push_back(call);
    }
    return calls;
}

// A function that raises a message, or returns a text, made of its arguments as `Template` says. The two
// functions that raise file errors themselves take their last argument as the message.
struct Carrier {
    std::string Name;
    std::string File; // where it is defined; empty for InOutError and Fail
    bool Local = false;
    std::vector<std::string> Params;
    size_t Required = 0;
    std::string Template;

    bool Fits(size_t args) const {
        return File.empty() ? args >= 1 : args >= Required && args <= Params.size();
    }
    auto Key() const { return std::tie(Name, File, Template); }
};

// `expression` with each free identifier that names one of `params` replaced by that argument.
std::string Substitute(const std::string& expression, const std::vector<std::string>& params,
                       const std::vector<std::string>& args) {
    std::string out;
    size_t last = 0;
    ForFreeIdentifiers(expression, 0, expression.size(), [&](size_t b, size_t e) {
        const auto k = std::find(params.begin(), params.end(), expression.substr(b, e - b)) - params.begin();
        if (static_cast<size_t>(k) >= args.size()) return;
        out += expression.substr(last, b - last) + "(" + Trim(args[static_cast<size_t>(k)]) + ")";
        last = e;
    });
    return out + expression.substr(last);
}

bool MentionsTextParameter(const std::string& expression, const Definition& d) {
    bool mentions = false;
    ForFreeIdentifiers(expression, 0, expression.size(), [&](size_t b, size_t e) {
        const auto k = std::find(d.Params.begin(), d.Params.end(), expression.substr(b, e - b));
        if (k != d.Params.end() && d.TextParam[static_cast<size_t>(k - d.Params.begin())]) mentions = true;
    });
    return mentions;
}

// The carriers a call of `name` with `args` arguments in `file` may reach: the file's own when it defines
// one of that name, else those that the other files share.
std::vector<Carrier> Reached(const std::vector<Carrier>& all, const std::string& name,
                             const std::string& file, size_t args) {
    std::vector<Carrier> base, own, others;
    for (const Carrier& c : all) {
        if (c.Name != name || !c.Fits(args)) continue;
        if (c.File.empty())
            base.push_back(c);
        else if (c.File == file)
            own.push_back(c);
        else if (!c.Local)
            others.push_back(c);
    }
    base.insert(base.end(), own.empty() ? others.begin() : own.begin(),
                own.empty() ? others.end() : own.end());
    return base;
}

// The message expressions a call raises, in the terms of the code around the call.
std::vector<std::string> MessagesOfCall(const std::vector<Carrier>& raisers, const std::string& name,
                                        const std::string& file, const std::vector<std::string>& args) {
    std::vector<std::string> messages;
    for (const Carrier& r : Reached(raisers, name, file, args.size()))
        messages.push_back(r.File.empty() ? args.back() : Substitute(r.Template, r.Params, args));
    return messages;
}

struct Parsed {
    std::string File;
    std::string Text;
    Brackets Pairs;
    std::vector<Definition> Definitions;

    // The innermost definition whose body holds `at`.
    const Definition* Around(size_t at) const {
        const Definition* inner = nullptr;
        for (const Definition& d : Definitions)
            if (d.Body < at && at < d.End && (!inner || d.Body > inner->Body)) inner = &d;
        return inner;
    }
};

// The texts a function returns that it makes from a text parameter of its own.
std::vector<Carrier> MakersOf(const Parsed& p) {
    std::vector<Carrier> makers;
    ForFreeIdentifiers(p.Text, 0, p.Text.size(), [&](size_t b, size_t e) {
        if (p.Text.compare(b, e - b, "return") != 0) return;
        const Definition* d = p.Around(b);
        if (!d) return;
        const std::string rest = p.Text.substr(e, d->End - e);
        const std::string expression = SplitTopLevel(rest, ';')[0];
        if (MentionsTextParameter(expression, *d))
            makers.push_back({d->Name, p.File, d->Local, d->Params, d->Required, Trim(expression)});
    });
    return makers;
}

using Message = std::vector<MessagePiece>;

// The messages an expression can make: its literals as they are, every other value as "7", each branch of a
// choice, and the texts of a function that makes one from its arguments. A literal passed whole to another
// function (the message a reader expected, which it may give back as it is) is a message of its own.
class Evaluator {
public:
    Evaluator(const std::vector<Carrier>& makers, std::string file)
        : makers_(makers), file_(std::move(file)) {}

    std::vector<Message> All(const std::string& expression) {
        std::vector<Message> messages = Of(expression, 0);
        messages.insert(messages.end(), alone_.begin(), alone_.end());
        return messages;
    }

private:
    const std::vector<Carrier>& makers_;
    std::string file_;
    std::vector<Message> alone_;
    static constexpr size_t MaxMessages = 2000;

    std::vector<Message> Of(const std::string& expression, int depth) {
        const std::string e = Unwrap(expression);
        if (e.empty()) return {{}};
        // A choice binds last: "c ? a + b : d" is a choice between two sums.
        if (auto branches = Choice(e)) {
            std::vector<Message> messages = Of(branches->first, depth);
            for (Message& m : Of(branches->second, depth))
                messages.push_back(m);
            return messages;
        }
        const std::vector<std::string> operands = SplitTopLevel(e, '+');
        if (operands.size() > 1) {
            std::vector<Message> messages{{}};
            for (const std::string& operand : operands) {
                std::vector<Message> next;
                for (const Message& choice : Of(operand, depth))
                    for (const Message& before : messages) {
                        if (next.size() >= MaxMessages) break;
                        Message m = before;
                        m.insert(m.end(), choice.begin(), choice.end());
                        next.push_back(m);
                    }
                messages = next;
            }
            return messages;
        }
        if (auto literal = LiteralText(e)) return {{{*literal, true}}};
        // A conversion to a string keeps the text it converts.
        for (const std::string conversion : {"std::string(", "std::string_view("})
            if (e.rfind(conversion, 0) == 0 && ClosesAtEnd(e, conversion.size() - 1) &&
                SplitTopLevel(e.substr(conversion.size(), e.size() - conversion.size() - 1), ',').size() == 1)
                return Of(e.substr(conversion.size(), e.size() - conversion.size() - 1), depth);
        static const std::regex call(R"(^(?:[A-Za-z_]\w*\s*(?:::|\.|->)\s*)*([A-Za-z_]\w*)\s*\()");
        std::smatch m;
        if (depth < 6 && std::regex_search(e, m, call) &&
            ClosesAtEnd(e, static_cast<size_t>(m.length(0)) - 1)) {
            const std::string name = m[1];
            const std::vector<std::string> args = ArgumentsOf(e.substr(static_cast<size_t>(m.length(0))));
            std::vector<Message> messages;
            for (const Carrier& maker : Reached(makers_, name, file_, args.size()))
                for (Message& made : Of(Substitute(maker.Template, maker.Params, args), depth + 1))
                    messages.push_back(made);
            if (!messages.empty()) return messages;
        }
        LiteralsPassedWhole(e);
        return {{{"7", false}}};
    }

    // The two branches of `condition ? a : b`.
    static std::optional<std::pair<std::string, std::string>> Choice(const std::string& e) {
        const std::vector<std::string> parts = SplitTopLevel(e, '?');
        if (parts.size() < 2) return std::nullopt;
        const size_t ask = parts[0].size();
        int depth = 0, nested = 0;
        for (size_t i = ask + 1; i < e.size();) {
            const char c = e[i];
            if (c == '"' || c == '\'') {
                i = PastLiteral(e, i);
                continue;
            }
            if (c == '(' || c == '[' || c == '{') ++depth;
            if (c == ')' || c == ']' || c == '}') --depth;
            if (depth == 0 && c == '?') ++nested;
            if (depth == 0 && c == ':') {
                if (i + 1 < e.size() && e[i + 1] == ':') {
                    i += 2;
                    continue;
                }
                if (nested-- == 0) return std::make_pair(e.substr(ask + 1, i - ask - 1), e.substr(i + 1));
            }
            ++i;
        }
        return std::nullopt;
    }

    // The arguments of a call, from just past its "(" to its closing ")", which ends the text.
    static std::vector<std::string> ArgumentsOf(const std::string& inside) {
        std::vector<std::string> args = SplitTopLevel(inside.substr(0, inside.size() - 1), ',');
        if (args.size() == 1 && Trim(args[0]).empty()) args.clear();
        return args;
    }

    void LiteralsPassedWhole(const std::string& operand) {
        const auto neighbour = [&](size_t i, int step) {
            while (i < operand.size() && Space(operand[i]))
                i += static_cast<size_t>(step);
            return i < operand.size() ? operand[i] : ' ';
        };
        for (size_t i = 0; i < operand.size();) {
            if (operand[i] == '\'') {
                i = PastLiteral(operand, i);
            } else if (operand[i] == '"') {
                const size_t end = PastLiteral(operand, i);
                const char before = i > 0 ? neighbour(i - 1, -1) : ' ', after = neighbour(end, 1);
                if ((before == '(' || before == ',') && (after == ')' || after == ','))
                    alone_.push_back({{*LiteralText(operand.substr(i, end - i)), true}});
                i = end;
            } else {
                ++i;
            }
        }
    }
};

bool EnglishWords(const std::string& text) {
    static const std::regex words(R"([A-Za-z]{2,}\W+[A-Za-z]{2,})");
    return std::regex_search(text, words);
}

} // namespace

std::string RaisedMessage::Text() const {
    std::string text;
    for (const MessagePiece& piece : Pieces)
        text += piece.Text;
    return text;
}

std::vector<std::string> RaisedMessage::EnglishRuns() const {
    std::vector<std::string> runs;
    std::string run;
    size_t joined = 0;
    size_t reported = 0; // the runs of single pieces within the current run
    const auto endRun = [&] {
        if (joined > 1 && reported == 0 && EnglishWords(run)) runs.push_back(run);
        reported = 0;
        run.clear();
        joined = 0;
    };
    for (const MessagePiece& piece : Pieces) {
        if (!piece.Literal) {
            endRun();
            continue;
        }
        if (EnglishWords(piece.Text)) {
            runs.push_back(piece.Text);
            ++reported;
        }
        run += piece.Text;
        ++joined;
    }
    endRun();
    return runs;
}

std::vector<RaisedMessage> RaisedMessages(const std::vector<SourceFile>& sources) {
    std::vector<Parsed> parsed;
    for (const SourceFile& source : sources) {
        Parsed p{source.Name, WithoutComments(source.Text), {}, {}};
        p.Pairs = BracketsOf(p.Text);
        p.Definitions = DefinitionsOf(p.Text, p.Pairs);
        parsed.push_back(std::move(p));
    }
    std::vector<Carrier> makers;
    for (const Parsed& p : parsed)
        for (Carrier& maker : MakersOf(p))
            makers.push_back(std::move(maker));

    // A function whose raise carries a text parameter of its own raises what its callers give it; followed
    // until no new one appears (a bound for a function that calls itself with a longer text).
    std::vector<Carrier> raisers{{"InOutError", "", false, {}, 0, ""}, {"Fail", "", false, {}, 0, ""}};
    std::set<std::tuple<std::string, std::string, std::string>> known;
    for (int round = 0; round < 10; ++round) {
        std::set<std::string> names;
        for (const Carrier& r : raisers)
            names.insert(r.Name);
        std::vector<Carrier> found;
        for (const Parsed& p : parsed)
            for (const std::string& name : names)
                for (const Call& call : CallsOf(p.Text, name)) {
                    const Definition* d = p.Around(call.At);
                    if (!d) continue;
                    for (const std::string& message : MessagesOfCall(raisers, name, p.File, call.Args)) {
                        Carrier r{d->Name, p.File, d->Local, d->Params, d->Required, message};
                        if (MentionsTextParameter(message, *d) && known.insert(r.Key()).second)
                            found.push_back(r);
                    }
                }
        if (found.empty()) break;
        raisers.insert(raisers.end(), found.begin(), found.end());
    }

    std::vector<RaisedMessage> messages;
    std::set<std::tuple<std::string, int, std::string>> seen;
    std::set<std::string> names;
    for (const Carrier& r : raisers)
        names.insert(r.Name);
    for (const Parsed& p : parsed)
        for (const std::string& name : names)
            for (const Call& call : CallsOf(p.Text, name))
                for (const std::string& expression : MessagesOfCall(raisers, name, p.File, call.Args)) {
                    // A message made of the text its function was given is read at the calls of that
                    // function, with the texts they give.
                    const Definition* d = p.Around(call.At);
                    if (d && MentionsTextParameter(expression, *d)) continue;
                    if (expression.find("LangText(") != std::string::npos) continue;
                    for (Message& pieces : Evaluator(makers, p.File).All(expression)) {
                        RaisedMessage m{p.File, call.Line, std::move(pieces)};
                        if (seen.insert({m.File, m.Line, m.Text()}).second) messages.push_back(std::move(m));
                    }
                }
    return messages;
}

} // namespace test
