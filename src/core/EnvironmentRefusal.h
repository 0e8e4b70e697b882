#pragma once
// What an environment transition returns when it cannot be made: the file, its line and what to do, in
// the current language. Here, below the windows and the environment module, so that the dialog that shows
// a refusal needs nothing of the module that made it.
#include <optional>
#include <string>

struct EnvironmentRefusal {
    std::string File;
    int Line = 0;
    std::string Text; // what went wrong and what to do, in the current language
    // A save refused because its file holds a hand edit its edits were not made on (HandEditToWriteOver):
    // the window asks whether to write over it, rather than showing the refusal.
    bool HandEdit = false;
    // The user has already answered what the refusal is about (a hand edit kept): nothing to show.
    bool Answered = false;
};

// No refusal: the transition was made. A caller that drops the result drops a refusal the user must see,
// so every function that returns one is marked [[nodiscard]].
using EnvironmentResult = std::optional<EnvironmentRefusal>;

// For a window whose failures the application shows as they come (a button's handler), and for a step of
// a transition: a refusal raised as the read error it stands for, after the state was put back.
void RaiseIfRefused(const EnvironmentResult& Result);
