/*
 * Composes a failure's message once, at construction, so a later change of language leaves
 * existing exceptions as they were.
 */
#include "runtime/InOutError.h"
#include "runtime/InstalledHooks.h"

namespace rt {

namespace {
bool (*messagesInFrench)() = nullptr;

std::string Describe(const std::string& file, int line, const std::string& what) {
    if (file.empty() && line <= 0) return what; // a failure not tied to a file
    const bool french = messagesInFrench != nullptr && messagesInFrench();
    std::string text = file.empty() ? std::string(french ? "fichier" : "file") : "\"" + file + "\"";
    if (line > 0) text += (french ? ", ligne " : ", line ") + std::to_string(line);
    return text + ": " + what;
}
} // namespace

// Null puts the words back to English.
void SetFileMessagesInFrench(bool (*inFrench)()) {
    messagesInFrench = inFrench;
}

FileMessagesLanguage FileMessagesInFrenchInstalled() {
    return messagesInFrench;
}

// The base is built first, so Describe reads both strings before they are moved into the members.
InOutError::InOutError(std::string fileName, int line, std::string what)
    : std::runtime_error(Describe(fileName, line, what)), fileName_(std::move(fileName)), line_(line),
      what_(std::move(what)) {}

ConvertError::ConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid number"), text_(text) {}

} // namespace rt
