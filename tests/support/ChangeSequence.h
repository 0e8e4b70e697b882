#pragma once
// One sequence of changes drawn in an editor as a person makes them (DrawChangeSequence), and its check once
// saved and the editor opened again on the file.
#include "support/DrawEveryControl.h"
#include "support/ShownTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test {

struct ChangeSequence {
    ShownTexts Opened; // what the editor showed before the changes
    std::string Made;  // the changes' words, for the trace
    bool Undone = false;

    // Draws the changes in `form` over its controls but those in `skip` (and now and then one of its `own`);
    // unless every change was given back, `saved` then makes one that a save keeps in any case.
    void Draw(ui::Form& form, Dice& dice, const std::set<std::string>& skip,
              const std::vector<std::function<std::string()>>& own = {},
              const std::function<void()>& saved = {}) {
        Opened = ShownTextsOf(form);
        Made = DrawChangeSequence(form, dice, skip, own, &Undone);
        if (!Undone && saved) saved();
    }

    // Opened again on the saved file, the editor shows what it `shown` before the save; with every change
    // given back, what it showed when it opened. `notOfTheFile` names the controls whose text is the
    // session's.
    void ExpectShownAgain(const ShownTexts& shown, const ShownTexts& reopened,
                          const std::set<std::string>& notOfTheFile) const {
        EXPECT_TRUE(ShownAlike(shown, reopened, notOfTheFile)) << "after " << Made;
        if (Undone)
            EXPECT_TRUE(ShownAlike(Opened, reopened, notOfTheFile))
                << "every change given back, yet opened again it shows otherwise: " << Made;
    }
};

} // namespace test
