// What the climate window shows after a change (its description, the series it names, their descriptions
// and periods) is what it shows when opened again on the climate file its save wrote.
#include "SeriesShownAsReopened.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SelectSimple.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/ShownTexts.h"

#include <string>

namespace climate_window_shown_as_reopened {

using namespace series_shown_as_reopened;

// Texts that are not the file's: how the charts are drawn (the daily view, the top of the rain scale, the
// years of the CO2 chart: choices of the session, which the window opened again makes afresh).
const std::set<std::string> NotOfTheFile = {"CheckDailyR",      "CheckDailyE", "CheckDailyT",
                                            "EditScaleRainMax", "EditFromCO2", "EditToCO2"};
// Left out of the draws: the description too, which every save types.
std::set<std::string> NotDrawn() {
    std::set<std::string> names = NotOfTheFile;
    names.insert("DescriptionEdit");
    return names;
}

class ClimateWindowShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    int seriesEdits_ = 0;

    void SetUp() override {
        CreateShellDialogs();
        CreateClimateForms();
    }

    // In the simple selection dialog: the row of `name`, then OK.
    void PickInSelection(const std::string& name) {
        user.OnModal("SelectSimpleMenu", [name](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == name) s.StringGrid1.SelectCell(0, r);
            s.OkButton.Click();
        });
    }

    // A series changed in its editor and saved: its description typed, perhaps its last record removed.
    template <class Editor>
    std::string EditASeries(TDisplayClimMenu& w, test::Dice& dice, ui::TabSheet& page, ui::Button& display,
                            const std::string& name) {
        EXPECT_TRUE(w.PageControlClim.SelectTab(page.PageIndex()));
        const bool remove = dice.Chance(50);
        // Each edit its own description: a series edited twice in a session is changed twice.
        const std::string description = "described again " + std::to_string(++seriesEdits_);
        user.OnModal(name, [this, remove, description](ui::Form& f) {
            auto& e = static_cast<Editor&>(f);
            test::TypeOver(e.DescriptionEdit, description);
            if (remove) e.RemoveButton.Click();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            e.SaveButton.Click();
            if (e.Showing()) {
                ADD_FAILURE() << "the series editor did not save";
                e.CancelButton.Click();
            }
        });
        display.Click();
        return name + (remove ? ": a record removed" : ": described again");
    }

    // A change the window offers beyond its fields: a series changed in its editor, or another rain series
    // chosen.
    std::string ChangeASeries(TDisplayClimMenu& w, test::Dice& dice) {
        switch (dice.Int(0, 3)) {
        case 0:
            return EditASeries<TClimateMenu>(w, dice, w.TabRain, w.DisplayRainButton, "ClimateMenu");
        case 1:
            return EditASeries<TClimateMenu>(w, dice, w.TabETo, w.DisplayEToButton, "ClimateMenu");
        case 2:
            return EditASeries<TClimateTmpMenu>(w, dice, w.TabTemp, w.DisplayTempButton, "ClimateTmpMenu");
        default:
            EXPECT_TRUE(w.PageControlClim.SelectTab(w.TabRain.PageIndex()));
            PickInSelection("Other.PLU");
            w.SelectRainButton.Click();
            return "another rain series";
        }
    }
};

// One change at a time over the controls of the window and its series, each saved by Main Menu and the
// window opened again on the climate file: it shows what it showed.
TEST_F(ClimateWindowShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("climate window", seed));
        test::Dice dice(seed);
        UseDrawnClimate(folder, dice);
        std::string drawn;
        test::ShownTexts shown, reopened;
        test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
            drawn = dice.Chance(50) ? test::DrawOneReachable(w, dice, NotDrawn()) : ChangeASeries(w, dice);
            ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabDescription.PageIndex()));
            test::TypeOver(w.DescriptionEdit, "changed " + drawn); // saved in any case
            shown = ShownThenSaved(user, w, w.MainMenuButton);
        });
        reopened = ShownReopened<TDisplayClimMenu>(
            [&](const auto& work) { test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, work); });
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after a change of " << drawn;
    }
}

// Sequences of two to four changes in one session (a value typed and typed back, a month moved and given
// back, a mode switched and switched back, a control drawn as above), saved and the editor opened again on
// the file: it shows what it showed.
TEST_F(ClimateWindowShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(24)) {
        SCOPED_TRACE(test::RoundTripCase("climate window", seed));
        test::Dice dice(seed);
        UseDrawnClimate(folder, dice);
        std::string made;
        test::ShownTexts shown, reopened;
        test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
            made = test::DrawChangeSequence(w, dice, NotDrawn(), {[&] { return ChangeASeries(w, dice); }});
            ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabDescription.PageIndex()));
            test::TypeOver(w.DescriptionEdit, "changed in a sequence"); // saved in any case
            shown = ShownThenSaved(user, w, w.MainMenuButton);
        });
        reopened = ShownReopened<TDisplayClimMenu>(
            [&](const auto& work) { test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, work); });
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after " << made;
    }
}

} // namespace climate_window_shown_as_reopened
