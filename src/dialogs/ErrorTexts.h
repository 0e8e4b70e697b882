#pragma once
// The error message box in the user's language. The readers below the windows describe what failed in
// English; the phrases a person meets most (a file missing, unreadable or malformed) are given in French
// here, and the rest keep the reader's words with the file and line labels in French.
#include <exception>
#include <string>

// The text of the error box for `e` in French; empty in English (the toolkit's own text is used).
std::string LanguageErrorText(const std::exception& e);

// Installs LanguageErrorText as the toolkit's error text (done by CreateDialogs()).
void InstallLanguageErrorText();
