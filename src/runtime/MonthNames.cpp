#include "runtime/MonthNames.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace rt {

const std::array<std::string, 12> MonthNamesEN = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
const std::array<std::string, 12> MonthNamesFR = {"Janvier",   "Février", "Mars",     "Avril",
                                                  "Mai",       "Juin",    "Juillet",  "Août",
                                                  "Septembre", "Octobre", "Novembre", "Décembre"};
const std::array<std::string, 12> MonthAbbreviationsEN = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string, 12> MonthAbbreviationsFR = {"Jan", "Fév", "Mar", "Avr", "Mai", "Jun",
                                                          "Jul", "Aoû", "Sep", "Oct", "Nov", "Déc"};

namespace {

// The word in lower case without the accents the month names carry (é, û); empty when it holds another
// character, which no month name has.
std::string Folded(std::string_view word) {
    std::string folded;
    for (size_t i = 0; i < word.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        if (c < 0x80) {
            if (!std::isalpha(c)) return {};
            folded += static_cast<char>(std::tolower(c));
            continue;
        }
        const std::string_view rest = word.substr(i);
        if (rest.starts_with("\xC3\xA9") || rest.starts_with("\xC3\x89"))
            folded += 'e';
        else if (rest.starts_with("\xC3\xBB") || rest.starts_with("\xC3\x9B"))
            folded += 'u';
        else
            return {};
        ++i;
    }
    return folded;
}

} // namespace

bool IsMonthWord(std::string_view word) {
    const std::string folded = Folded(word);
    if (folded.size() < 3) return false;
    // The names folded once: a reader asks this of the first word of every comment after a value.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto* list : {&MonthNamesEN, &MonthNamesFR})
            for (const std::string& name : *list)
                all.push_back(Folded(name));
        return all;
    }();
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return name[0] == folded[0] && name.starts_with(folded);
    });
}

size_t LettersAt(std::string_view text, size_t at) {
    size_t i = at;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (!std::isalpha(c)) break;
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        // A no-break space is a blank, not a letter.
        if (rest.starts_with("\xC2\xA0") || rest.starts_with("\xE2\x80\xAF") ||
            rest.starts_with("\xE2\x80\x89"))
            break;
        ++i;
    }
    return i - at;
}

} // namespace rt
