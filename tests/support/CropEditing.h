#pragma once
// The crop editor opened on the current crop as the main menu opens it (the annual editor, or the forage
// editor for a forage crop), with the full or the limited set of parameters, and the user's work in it.
#include "crop_annual/windows/CropUnit.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

namespace test {

// `editor` is the form the crop opens in (*CropNewMenu or *CropPlusMenu); `act` gets it as its own class.
// An editor the script leaves open is left with Cancel.
template <class F, class Act> void EditCrop(ScriptedUser& user, F& editor, Act act, bool limited = false) {
    user.OnModal(editor.Name, [act](ui::Form& f) {
        auto& m = static_cast<F&>(f);
        act(m);
        if (m.Showing()) m.CancelButton.Click();
    });
    OpenCropEditor(limited);
}

// As EditCrop, but the script must close the editor itself (its Save or Cancel is part of what is tested).
template <class F, class Act>
void EditCropClosedByScript(ScriptedUser& user, F& editor, Act act, bool limited = false) {
    user.OnModal(editor.Name, [act](ui::Form& f) {
        auto& m = static_cast<F&>(f);
        act(m);
        EXPECT_FALSE(m.Showing()) << f.Name << ": the script ends with the editor closed";
        if (m.Showing()) m.CancelButton.Click();
    });
    OpenCropEditor(limited);
}

} // namespace test
