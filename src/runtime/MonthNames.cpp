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

// The month names of the other languages a date may be written in, folded (lower case, no accents), with
// the spellings and short forms in use that are no shortening of a name: the Spanish "setiembre", the
// Austrian "jänner", the German "maerz" and "mrz", the Dutch "mrt".
constexpr std::string_view OtherMonthNames[] = {
    // Spanish
    "enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "setiembre",
    "octubre", "noviembre", "diciembre",
    // Portuguese
    "janeiro", "fevereiro", "marco", "maio", "junho", "julho", "setembro", "outubro", "novembro", "dezembro",
    // Italian
    "gennaio", "febbraio", "aprile", "maggio", "giugno", "luglio", "settembre", "ottobre", "dicembre",
    // German
    "januar", "februar", "marz", "maerz", "mrz", "janner", "juni", "juli", "oktober", "dezember",
    // Dutch
    "januari", "februari", "maart", "mrt", "mei", "augustus"};

// Short forms of those names that a comment after a number may start with as a word of its own ("100 out
// of the season", "3 days ago", "a set of"): a month only in a date's shape.
constexpr std::string_view EverydayWords[] = {"abri", "ago", "dice", "deze", "gen", "jane", "lug",
                                              "maar", "mae", "mag",  "otto", "out", "set",  "sett"};

// The word in lower case without the accents the month names carry (é, û, ç, ä); empty when it holds
// another character, which no month name has.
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
        else if (rest.starts_with("\xC3\xA7") || rest.starts_with("\xC3\x87"))
            folded += 'c';
        else if (rest.starts_with("\xC3\xA4") || rest.starts_with("\xC3\x84"))
            folded += 'a';
        else
            return {};
        ++i;
    }
    return folded;
}

} // namespace

bool IsMonthWord(std::string_view word, bool inDateShape) {
    // The names folded once: a reader asks this of the first word of every comment after a value.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto* list : {&MonthNamesEN, &MonthNamesFR})
            for (const std::string& name : *list)
                all.push_back(Folded(name));
        all.insert(all.end(), std::begin(OtherMonthNames), std::end(OtherMonthNames));
        return all;
    }();
    static const size_t longest =
        std::max_element(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return a.size() < b.size();
        })->size();
    // A word folds to at most one letter a byte: a plain word longer than every name is none of them, and
    // most comments start with one.
    if (word.size() > longest &&
        std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    const std::string folded = Folded(word);
    if (folded.size() < 3) return false;
    if (!inDateShape &&
        std::find(std::begin(EverydayWords), std::end(EverydayWords), folded) != std::end(EverydayWords))
        return false;
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return name[0] == folded[0] && name.starts_with(folded);
    });
}

bool IsDateLinkWord(std::string_view word) {
    // No link word has more than three letters, each of at most two bytes.
    if (word.size() > 6) return false;
    const std::string folded = Folded(word);
    return folded == "de" || folded == "del" || folded == "di" || folded == "van";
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
