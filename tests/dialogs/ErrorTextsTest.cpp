// The error box of a failed read speaks the user's language, naming the file and the line.
#include "dialogs/ErrorTexts.h"
#include "core/Global.h"
#include "dialogs/DialogForms.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui/Application.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

TEST(ErrorTexts, FileErrorsFollowTheLanguage) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateDialogs();
    struct Case {
        int Language;
        std::function<void()> Fail;
        const char* Shown;
    } cases[] = {
        {1, [] { throw rt::InOutError("/d/Rain.PLU", 11, "the record does not start with a number"); },
         "\"/d/Rain.PLU\", ligne 11: l'enregistrement ne commence pas par un nombre"},
        {1, [] { throw rt::InOutError("/d/", 0, "file not found"); }, "\"/d/\": fichier introuvable"},
        {1, [] { throw rt::InOutError("/d/T.Tnx", 0, "no record for day 38107"); },
         "\"/d/T.Tnx\": aucun enregistrement pour le jour 38107"},
        {1, [] { throw rt::ConvertError("abc"); }, "'abc' n'est pas un nombre valide"},
        // A phrase with values within it keeps them in their order.
        {1,
         [] {
             throw rt::InOutError("/d/E.ETo", 0,
                                  "the series covers 1 Mai 2014 to 9 Juin 2014, not the simulation period 2 "
                                  "Mai 2014 to 30 Juin 2014");
         },
         "\"/d/E.ETo\": la série couvre du 1 Mai 2014 au 9 Juin 2014, et non la période de simulation du 2 "
         "Mai "
         "2014 au 30 Juin 2014"},
        {1, [] { throw rt::InOutError("/d/E.ETo", 0, "the series covers 1 Mai 2014 to 9 Juin 2014"); },
         "\"/d/E.ETo\": the series covers 1 Mai 2014 to 9 Juin 2014"},
        {0, [] { throw rt::InOutError("/d/", 0, "file not found"); }, "\"/d/\": file not found"},
    };
    for (const Case& c : cases) {
        Language = c.Language;
        user.ExpectMessage(testing::StrEq(c.Shown));
        EXPECT_FALSE(ui::App().Guard(c.Fail));
        EXPECT_EQ(user.Messages().back().Title, c.Language == 1 ? "Erreur" : "Error");
    }
}

// Every kind of box has its title in the user's language; a plain box carries the program's name.
TEST(ErrorTexts, MessageBoxTitlesFollowTheLanguage) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateDialogs();
    user.AllowMessages();
    struct Case {
        ui::TMsgDlgType Type;
        const char* English;
        const char* French;
    } cases[] = {{ui::mtWarning, "Warning", "Avertissement"},
                 {ui::mtError, "Error", "Erreur"},
                 {ui::mtInformation, "Information", "Information"},
                 {ui::mtConfirmation, "Confirm", "Confirmation"}};
    for (int language : {0, 1}) {
        Language = language;
        for (const Case& c : cases) {
            ui::MessageDlg("text", c.Type, ui::mbOK);
            EXPECT_EQ(user.Messages().back().Title, language == 1 ? c.French : c.English);
        }
        ui::ShowMessage("text");
        EXPECT_EQ(user.Messages().back().Title, ui::App().Title);
    }
}

namespace {

bool Identifier(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The index just past the string or character literal that starts at `i`.
size_t PastLiteral(const std::string& text, size_t i) {
    const char quote = text[i];
    for (++i; i < text.size() && text[i] != quote; ++i)
        if (text[i] == '\\') ++i;
    return i + 1;
}

// The arguments of each call of `name` in `text`, with the line the call starts on.
std::vector<std::pair<int, std::vector<std::string>>> Calls(const std::string& text,
                                                            const std::string& name) {
    std::vector<std::pair<int, std::vector<std::string>>> calls;
    for (size_t at = text.find(name + "("); at != std::string::npos; at = text.find(name + "(", at + 1)) {
        if (at > 0 && Identifier(text[at - 1])) continue;
        std::vector<std::string> args(1);
        int depth = 1;
        for (size_t i = at + name.size() + 1; i < text.size() && depth > 0;) {
            const char c = text[i];
            if (c == '"' || c == '\'') {
                const size_t end = PastLiteral(text, i);
                args.back() += text.substr(i, end - i);
                i = end;
                continue;
            }
            if (c == '(' || c == '[' || c == '{') ++depth;
            if (c == ')' || c == ']' || c == '}') --depth;
            if (depth == 1 && c == ',')
                args.emplace_back();
            else if (depth > 0)
                args.back() += c;
            ++i;
        }
        calls.emplace_back(1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')), args);
    }
    return calls;
}

// The expression split at its operators `op` that stand outside brackets and literals.
std::vector<std::string> SplitTopLevel(const std::string& expression, char op) {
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
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        if (depth == 0 && c == op)
            parts.emplace_back();
        else
            parts.back() += c;
        ++i;
    }
    return parts;
}

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The text of an operand made only of string literals (adjacent ones joined, std::string(...) around
// them allowed); nullopt for anything else.
std::optional<std::string> LiteralText(std::string operand) {
    operand = Trim(operand);
    if (operand.rfind("std::string(", 0) == 0 && operand.back() == ')')
        operand = Trim(operand.substr(12, operand.size() - 13));
    std::string text;
    size_t i = 0;
    while (i < operand.size()) {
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
        i = end;
        while (i < operand.size() && std::isspace(static_cast<unsigned char>(operand[i])))
            ++i;
    }
    return text;
}

// The string literals that `operand` passes whole as an argument of a call (the message a reader expected,
// which the call may give back as it is).
std::vector<std::string> LiteralArguments(const std::string& operand) {
    std::vector<std::string> found;
    const auto neighbour = [&](size_t i, int step) {
        while (i < operand.size() && std::isspace(static_cast<unsigned char>(operand[i])))
            i += step;
        return i < operand.size() ? operand[i] : ' ';
    };
    for (size_t i = 0; i < operand.size();) {
        if (operand[i] == '\'') {
            i = PastLiteral(operand, i);
        } else if (operand[i] == '"') {
            const size_t end = PastLiteral(operand, i);
            const char before = i > 0 ? neighbour(i - 1, -1) : ' ', after = neighbour(end, 1);
            if ((before == '(' || before == ',') && (after == ')' || after == ','))
                found.push_back(*LiteralText(operand.substr(i, end - i)));
            i = end;
        } else {
            ++i;
        }
    }
    return found;
}

// A run of text the person reads as English: two words or more.
bool EnglishWords(const std::string& text) {
    static const std::regex words(R"([A-Za-z]{2,}\W+[A-Za-z]{2,})");
    return std::regex_search(text, words);
}

// The messages a call can raise, each with its English runs: its literals as they are, every value
// taken as "7", both branches of a choice between two literals; and each literal passed whole to a
// function that makes a value (the message a reader expected, which it may give back) as a message of its
// own.
std::vector<std::pair<std::string, std::vector<std::string>>> MessagesOf(const std::string& message) {
    std::vector<std::pair<std::string, std::vector<std::string>>> messages{{"", {}}};
    std::vector<std::pair<std::string, std::vector<std::string>>> alone;
    for (const std::string& operand : SplitTopLevel(message, '+')) {
        std::vector<std::string> choices;
        if (auto literal = LiteralText(operand)) {
            choices.push_back(*literal);
        } else {
            const std::vector<std::string> branches = SplitTopLevel(operand, ':');
            const std::vector<std::string> condition = SplitTopLevel(branches[0], '?');
            std::optional<std::string> a, b;
            if (branches.size() == 2 && condition.size() == 2) {
                a = LiteralText(condition[1]);
                b = LiteralText(branches[1]);
            }
            if (a && b) {
                choices = {*a, *b};
            } else {
                choices.push_back("7");
                for (const std::string& inner : LiteralArguments(operand))
                    if (EnglishWords(inner)) alone.push_back({inner, {inner}});
            }
        }
        std::vector<std::pair<std::string, std::vector<std::string>>> next;
        for (const auto& [text, runs] : messages)
            for (const std::string& choice : choices) {
                auto withChoice = runs;
                if (choice != "7" && EnglishWords(choice)) withChoice.push_back(choice);
                next.push_back({text + choice, withChoice});
            }
        messages = next;
    }
    messages.insert(messages.end(), alone.begin(), alone.end());
    return messages;
}

// The messages of the file errors raised in `source` (a file of the program, named `file`) that a French
// session reads in English, each with the run of words left untranslated. A message built in both
// languages where it is raised is the caller's own.
std::vector<std::string> UntranslatedErrors(const std::string& file, const std::string& source) {
    std::vector<std::string> faults;
    const int before = Language;
    Language = 1;
    for (const char* raiser : {"InOutError", "Fail"})
        for (const auto& [line, args] : Calls(source, raiser)) {
            const std::string& message = args.back();
            if (message.find("LangText(") != std::string::npos) continue;
            for (const auto& [english, runs] : MessagesOf(message)) {
                const std::string shown = LanguageErrorText(rt::InOutError("f", 0, english));
                for (const std::string& run : runs)
                    if (shown.find(run) != std::string::npos)
                        faults.push_back(file + ":" + std::to_string(line) + ": \"" + run + "\" in \"" +
                                         shown + "\"");
            }
        }
    Language = before;
    return faults;
}

} // namespace

// Each message of a file error that the program raises reads in French in a French session: the check
// reads every raise in the sources, and refuses a message left in English.
TEST(ErrorTexts, EveryFileErrorTheProgramRaisesHasItsFrenchText) {
    // A small violation first: a new message without its French text.
    EXPECT_THAT(UntranslatedErrors("New.cpp", "throw rt::InOutError(name, 3, \"the moon is not a cheese\");"),
                testing::ElementsAre(testing::HasSubstr("New.cpp:1: \"the moon is not a cheese\"")));
    EXPECT_THAT(
        UntranslatedErrors("New.cpp", "f.Fail(std::string(\"the day \") + day + \" holds no record\");"),
        testing::Contains(testing::HasSubstr("\" holds no record\" in \"\"f\": the day 7 holds no record")));
    EXPECT_THAT(UntranslatedErrors("Old.cpp", "throw rt::InOutError(name, 0, \"file not found\");"),
                testing::IsEmpty());

    namespace fs = std::filesystem;
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SELVANOR_SOURCE_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const std::string& fault :
             UntranslatedErrors(fs::relative(entry.path(), SELVANOR_SOURCE_DIR).string(), source))
            faults.push_back(fault);
    }
    EXPECT_GT(files, 100) << "the sources were not found";
    for (const std::string& fault : faults)
        ADD_FAILURE() << "a French session reads " << fault;
}
