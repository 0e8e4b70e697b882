// What the rain and ETo series editor shows after a change, its records included, is what it shows when
// opened again from the climate window on the file its save wrote.
#include "SeriesShownAsReopened.h"
#include "climate/windows/SeriesEditor.h"
#include "dialogs/ConfirmUnit.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/ShownTexts.h"

#include <string>

namespace series_editor_shown_as_reopened {

using namespace series_shown_as_reopened;

// Texts that are not the file's: the name of the file, the period the chart shows, how many records the
// next Add adds and the value the next Fill fills with (choices of the session, which the editor opened
// again makes afresh).
const std::set<std::string> NotOfTheFile = {"FileNameEdit", "RadioDay", "RadioDecade", "RadioMonth",
                                            "RadioYear",    "AddBox",   "EditSet"};
// Left out of the draws: the description too, which every save types.
std::set<std::string> NotDrawn() {
    std::set<std::string> names = NotOfTheFile;
    names.insert("DescriptionEdit");
    names.insert("ClimateGrid"); // drawn by ChangeRecords
    return names;
}

class SeriesEditorShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateClimateForms();
    }

    void Open(bool rain, const std::function<void(TClimateMenu&)>& work) {
        OpenFromClimateWindow<TClimateMenu>(
            user, rain ? &TDisplayClimMenu::TabRain : &TDisplayClimMenu::TabETo,
            rain ? &TDisplayClimMenu::DisplayRainButton : &TDisplayClimMenu::DisplayEToButton, "ClimateMenu",
            work);
    }
};

// One change at a time over the controls and the records of the editor, each saved and the editor opened
// again on the series: it shows what it showed.
TEST_F(SeriesEditorShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("rain and ETo series editor", seed));
        test::Dice dice(seed);
        UseDrawnClimate(folder, dice);
        const bool rain = dice.Chance(50);
        const double high = rain ? limits::SeriesRain.High : limits::SeriesETo.High;
        std::string drawn;
        test::ShownTexts shown, reopened;
        Open(rain, [&](TClimateMenu& f) {
            if (dice.Chance(50))
                drawn = test::DrawOneReachable(f, dice, NotDrawn());
            else
                drawn = ChangeRecords(f, dice, {&f.EditSet}, [&](int) {
                    return rt::FormatReal(dice.Real(0, 1.1 * high, 2), 1, dice.Int(0, 2));
                });
            test::TypeOver(f.DescriptionEdit, "changed " + drawn); // saved in any case
            shown = ShownThenSaved(user, f, f.SaveButton);
        });
        reopened = ShownReopened<TClimateMenu>([&](const auto& work) { Open(rain, work); });
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after a change of " << drawn;
    }
}

// Sequences of two to four changes in one session (a value typed and typed back, a month moved and given
// back, a mode switched and switched back, a control drawn as above), saved and the editor opened again on
// the series: it shows what it showed.
TEST_F(SeriesEditorShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(24)) {
        SCOPED_TRACE(test::RoundTripCase("rain and ETo series editor", seed));
        test::Dice dice(seed);
        UseDrawnClimate(folder, dice);
        const bool rain = dice.Chance(50);
        const double high = rain ? limits::SeriesRain.High : limits::SeriesETo.High;
        std::string made;
        test::ShownTexts shown, reopened;
        Open(rain, [&](TClimateMenu& f) {
            const auto records = [&] {
                return ChangeRecords(f, dice, {&f.EditSet}, [&](int) {
                    return rt::FormatReal(dice.Real(0, 1.1 * high, 2), 1, dice.Int(0, 2));
                });
            };
            made = test::DrawChangeSequence(f, dice, NotDrawn(), {records});
            test::TypeOver(f.DescriptionEdit, "changed in a sequence"); // saved in any case
            shown = ShownThenSaved(user, f, f.SaveButton);
        });
        reopened = ShownReopened<TClimateMenu>([&](const auto& work) { Open(rain, work); });
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after " << made;
    }
}

} // namespace series_editor_shown_as_reopened
