#pragma once
// One change of a crop editor (annual or perennial) as a user makes it in a session of one change: a
// control drawn among those reachable, and the description changed with it, so the file is saved in any
// case.
#include "crop_annual/windows/PlantSize.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <algorithm>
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

// The window's ways of working, which it sets afresh at every opening and no file holds: the set of
// parameters shown (the opener's choice) and whether a quarter's root extraction typed keeps the top/bottom
// ratio (checked at every opening). Drawn all the same: changed, they must leave every value of the file.
inline const std::set<std::string> CropEditorWaysOfWorking = {"RadioAllParam", "RadioSpecificParam",
                                                              "CheckBoxProcent"};

// The level of soil fertility stress whose effects are shown is a view the user picks, which the file does
// not hold: an editor opened again is set to the level it showed before (`shown`), so that the effects,
// which follow from the crop, are compared at the same level.
inline void ShowFertilityLevelAsBefore(ui::ComboBox& levels, const ShownTexts& shown) {
    const auto level = shown.find(levels.Name);
    if (level == shown.end()) return;
    const auto item = std::find(levels.Items.begin(), levels.Items.end(), level->second);
    if (item != levels.Items.end() && levels.ItemIndex() != item - levels.Items.begin()) {
        ShowSheetsOf(levels);
        EXPECT_TRUE(levels.Pick(static_cast<int>(item - levels.Items.begin())));
    }
}

} // namespace test
