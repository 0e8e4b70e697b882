// What the temperature editor shows after a change, its records included, is what it shows when opened
// again from the climate window on the file its save wrote.
#include "SeriesShownAsReopened.h"
#include "climate/windows/TempClimate.h"
#include "dialogs/ConfirmUnit.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/ShownTexts.h"

#include <string>

namespace temp_climate_shown_as_reopened {

using namespace series_shown_as_reopened;

// Texts that are not the file's: the name of the file, the period the chart shows, how many records the
// next Add adds and the values the next Fill fills with (choices of the session, which the editor opened
// again makes afresh).
const std::set<std::string> NotOfTheFile = {"FileNameEdit", "RadioDay", "RadioDecade", "RadioMonth",
                                            "RadioYear",    "AddBox",   "EditSetTmin", "EditSetTmax"};
// Left out of the draws: the description too, which every save types.
std::set<std::string> NotDrawn() {
    std::set<std::string> names = NotOfTheFile;
    names.insert("DescriptionEdit");
    names.insert("ClimateGrid"); // drawn by ChangeRecords
    return names;
}

class TempClimateShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateClimateForms();
    }

    void Open(const std::function<void(TClimateTmpMenu&)>& work) {
        OpenFromClimateWindow<TClimateTmpMenu>(user, &TDisplayClimMenu::TabTemp,
                                               &TDisplayClimMenu::DisplayTempButton, "ClimateTmpMenu", work);
    }
};

// One change at a time over the controls and the records of the editor, each saved and the editor opened
// again on the series: it shows what it showed.
TEST_F(TempClimateShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("temperature editor", seed));
        test::Dice dice(seed);
        UseDrawnClimate(folder, dice);
        std::string drawn;
        test::ShownTexts shown, reopened;
        Open([&](TClimateTmpMenu& f) {
            if (dice.Chance(50))
                drawn = test::DrawOneReachable(f, dice, NotDrawn());
            else // a minimum below every one the series holds, a maximum above, beyond the limits at times
                drawn = ChangeRecords(f, dice, {&f.EditSetTmin, &f.EditSetTmax}, [&](int col) {
                    return rt::FormatReal(col == 4 ? dice.Real(-60, -5, 1) : dice.Real(35, 70, 1), 1, 1);
                });
            test::TypeOver(f.DescriptionEdit, "changed " + drawn); // saved in any case
            shown = ShownThenSaved(user, f, f.SaveButton);
        });
        reopened = ShownReopened<TClimateTmpMenu>([&](const auto& work) { Open(work); });
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after a change of " << drawn;
    }
}

// Sequences of two to four changes in one session (a value typed and typed back, a month moved and given
// back, a mode switched and switched back, a control drawn as above), saved and the editor opened again on
// the series: it shows what it showed.
TEST_F(TempClimateShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(24)) {
        SCOPED_TRACE(test::RoundTripCase("temperature editor", seed));
        test::Dice dice(seed);
        UseDrawnClimate(folder, dice);
        std::string made;
        test::ShownTexts shown, reopened;
        Open([&](TClimateTmpMenu& f) {
            // a minimum below every one the series holds, a maximum above, beyond the limits at times
            const auto records = [&] {
                return ChangeRecords(f, dice, {&f.EditSetTmin, &f.EditSetTmax}, [&](int col) {
                    return rt::FormatReal(col == 4 ? dice.Real(-60, -5, 1) : dice.Real(35, 70, 1), 1, 1);
                });
            };
            made = test::DrawChangeSequence(f, dice, NotDrawn(), {records});
            test::TypeOver(f.DescriptionEdit, "changed in a sequence"); // saved in any case
            shown = ShownThenSaved(user, f, f.SaveButton);
        });
        reopened = ShownReopened<TClimateTmpMenu>([&](const auto& work) { Open(work); });
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after " << made;
    }
}

} // namespace temp_climate_shown_as_reopened
