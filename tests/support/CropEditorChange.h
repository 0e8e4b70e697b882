#pragma once
// One change of a crop editor (annual or perennial) as a user makes it in a session of one change: a
// control drawn among those reachable, and the description changed with it, so the file is saved in any
// case.
#include "crop_annual/windows/PlantSize.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/ScriptedUser.h"

#include <set>
#include <string>

namespace test {

// Returns the name of the control drawn. The seedlings' size the editor asks for another planting method
// is taken as offered.
template <class CropEditor>
std::string ChangeOneCropControl(ScriptedUser& user, CropEditor& editor, Dice& dice,
                                 const std::set<std::string>& skip) {
    user.OnModal("FormSize", [](ui::Form& f) { static_cast<TFormSize&>(f).CloseButton.Click(); });
    const std::string drawn = DrawOneReachable(editor, dice, skip);
    user.DropScripts("FormSize");
    TypeInto(editor.CropDescriptionEdit, "changed " + drawn);
    return drawn;
}

} // namespace test
