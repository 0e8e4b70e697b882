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
};

// No refusal: the transition was made. A caller that drops the result drops a refusal the user must see,
// so every function that returns one is marked [[nodiscard]].
using EnvironmentResult = std::optional<EnvironmentRefusal>;
