#pragma once

#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "ui/Controls.h"

#include <optional>
#include <string>

// The field shows the value the editor took from the file, as the field writes it (typed back, or left
// as the editor put it): that value is the file's as it stands. Limits that depend on the state of the
// day (the crop at the start, the bunds, the soil under a row) are no rule for it: bringing it to such a
// limit would change a file the user did not change, and the file's decimals beyond the field's are kept
// the same way. Gives false, and leaves everything as it was, for any other text: the caller checks it.
inline bool TakeFileValue(double taken, bool specified, int width, int decimals, ui::Edit& edit,
                          double& work) {
    if (!specified) return false;
    const std::optional<double> typed = TypedNumber(edit.Text());
    const std::string shown = rt::FormatReal(taken, width, decimals);
    if (!typed || rt::ParseReal(rt::Trim(shown)) != *typed) return false;
    work = taken;
    edit.SetText(shown);
    return true;
}
