#include "dialogs/ErrorTexts.h"

#include "core/Global.h"
#include "runtime/InOutError.h"
#include "ui/Application.h"

#include <utility>
#include <vector>

namespace {

struct Phrase {
    const char* English;
    const char* French;
};

// Whole phrases first, then the beginnings and ends of phrases that carry a value.
const Phrase WholePhrases[] = {
    {"file not found", "fichier introuvable"},
    {"cannot open the file for reading", "impossible d'ouvrir le fichier en lecture"},
    {"cannot open the file for appending", "impossible d'ouvrir le fichier pour y ajouter"},
    {"read error", "erreur de lecture"},
    {"write error", "erreur d'écriture"},
    {"cannot replace the file", "impossible de remplacer le fichier"},
    {"cannot erase the file", "impossible de supprimer le fichier"},
    {"file not open", "fichier non ouvert"},
    {"file not open for writing", "fichier non ouvert en écriture"},
    {"the record does not start with a number", "l'enregistrement ne commence pas par un nombre"},
    {"unexpected end of file in the header", "fin de fichier inattendue dans l'en-tête"},
    {"the file ends before the last record", "le fichier se termine avant le dernier enregistrement"},
    {"the series holds no records", "la série ne contient aucun enregistrement"},
    {"the series holds no record", "la série ne contient aucun enregistrement"},
    {"the series is neither daily, 10-daily nor monthly",
     "la série n'est ni journalière, ni décadaire, ni mensuelle"},
    {"the file holds no CO2 concentration", "le fichier ne contient aucune concentration de CO2"},
    {"the groundwater table holds no observation", "la nappe phréatique ne contient aucune observation"},
    {"the climate file of the run cannot be found",
     "impossible de trouver le fichier climatique de la simulation"},
    {"the temperature series cannot be found", "impossible de trouver la série de températures"},
};
const Phrase Beginnings[] = {
    {"no record for day ", "aucun enregistrement pour le jour "},
    {"no value for day ", "aucune valeur pour le jour "},
    {"cannot rename", "impossible de renommer"},
    {"cannot copy", "impossible de copier"},
    {"cannot create the folder", "impossible de créer le dossier"},
};
const Phrase Endings[] = {
    {" is not a number", " n'est pas un nombre"},
    {" is not a valid number", " n'est pas un nombre valide"},
    {" lies outside the range of its field", " est hors de la plage de son champ"},
};
// Phrases with values within them, each value marked "{}"; the French takes the values in the same order.
const Phrase WithValues[] = {
    {"the number {} lies outside the range of its field", "le nombre {} est hors de la plage de son champ"},
    {"the series covers {} to {}, not the simulation period {} to {}",
     "la série couvre du {} au {}, et non la période de simulation du {} au {}"},
};

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The values of `what` where `pattern` has "{}"; false when `what` is not that phrase.
bool ValuesOf(const std::string& what, const std::string& pattern, std::vector<std::string>& values) {
    values.clear();
    size_t p = 0, w = 0;
    for (;;) {
        const size_t mark = pattern.find("{}", p);
        const std::string piece = pattern.substr(p, mark == std::string::npos ? std::string::npos : mark - p);
        if (what.compare(w, piece.size(), piece) != 0) return false;
        w += piece.size();
        if (mark == std::string::npos) return w == what.size();
        p = mark + 2;
        const size_t nextMark = pattern.find("{}", p);
        const std::string next =
            pattern.substr(p, nextMark == std::string::npos ? std::string::npos : nextMark - p);
        size_t end = std::string::npos;
        if (nextMark != std::string::npos)
            end = what.find(next, w);
        else if (EndsWith(what, next) && what.size() - next.size() >= w)
            end = what.size() - next.size();
        if (end == std::string::npos) return false;
        values.push_back(what.substr(w, end - w));
        w = end;
    }
}

std::string WithValuesIn(const std::string& pattern, const std::vector<std::string>& values) {
    std::string text;
    size_t p = 0;
    for (const std::string& v : values) {
        const size_t mark = pattern.find("{}", p);
        text += pattern.substr(p, mark - p) + v;
        p = mark + 2;
    }
    return text + pattern.substr(p);
}

std::string French(const std::string& what) {
    std::vector<std::string> values;
    for (const Phrase& p : WithValues)
        if (ValuesOf(what, p.English, values)) return WithValuesIn(p.French, values);
    for (const Phrase& p : WholePhrases)
        if (what == p.English) return p.French;
    for (const Phrase& p : Beginnings)
        if (StartsWith(what, p.English)) return p.French + what.substr(std::string(p.English).size());
    for (const Phrase& p : Endings)
        if (EndsWith(what, p.English))
            return what.substr(0, what.size() - std::string(p.English).size()) + p.French;
    return what;
}

} // namespace

std::string LanguageErrorText(const std::exception& e) {
    if (Language != 1) return {};
    if (auto* io = dynamic_cast<const rt::InOutError*>(&e)) {
        std::string text = io->FileName().empty() ? std::string("fichier") : "\"" + io->FileName() + "\"";
        if (io->Line() > 0) text += ", ligne " + std::to_string(io->Line());
        return text + ": " + French(io->What());
    }
    const std::string what = French(e.what());
    return what.empty() ? std::string("Erreur inconnue") : what;
}

std::string LanguageMessageTitle(const ui::MessageBoxRequest& box) {
    if (Language != 1 || box.Plain) return {};
    switch (box.Type) {
    case ui::mtWarning:
        return "Avertissement";
    case ui::mtError:
        return "Erreur";
    case ui::mtInformation:
        return "Information";
    case ui::mtConfirmation:
        return "Confirmation";
    case ui::mtCustom:
        break;
    }
    return {};
}

void InstallLanguageErrorText() {
    ui::Application::ErrorText = LanguageErrorText;
    ui::Application::MessageTitle = LanguageMessageTitle;
}
