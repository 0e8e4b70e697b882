#pragma once
// The error message box in the user's language. The readers below the windows describe what failed in
// English; the phrases a person meets most (a file missing, unreadable or malformed) are given in French
// here, and the rest keep the reader's words with the file and line labels in French.
#include <exception>
#include <string>

// The text of the error box for `e` in French; empty in English (the toolkit's own text is used).
std::string LanguageErrorText(const std::exception& e);

namespace ui {
struct MessageBoxRequest;
}
// The title of a message box of that kind in French; empty in English and for a plain box (the
// program's name serves both languages).
std::string LanguageMessageTitle(const ui::MessageBoxRequest& box);

// The caption of a message box's button of one flag (ui::mbYes, ui::mbNo, ...) in French; empty in English
// (the front end's own caption is used).
std::string LanguageButtonCaption(unsigned button);

struct EnvironmentRefusal;
// A refusal of an environment transition, shown as every failure of a file is shown (the error box: the
// file, its line and what to do, in the user's language), under `Lead` when the window says first what it
// could not do. The windows show refusals this one way. A refusal the user answered already (Answered: a
// hand edit kept when asked) shows nothing.
void ShowRefusal(const EnvironmentRefusal& Refused, const std::string& Lead = "");

// Installs LanguageErrorText as the toolkit's error text, LanguageMessageTitle as its titles and
// LanguageButtonCaption as its button captions (done by CreateDialogs()).
void InstallLanguageErrorText();
