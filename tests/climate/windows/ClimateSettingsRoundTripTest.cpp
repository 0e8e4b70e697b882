// The rainfall and temperature settings windows' saves read back: random procedures, percentages, showers,
// roots, default temperatures (the maximum bounded by the minimum) and degree-day methods, typed and left or
// typed as the window writes its numbers, accepted with OK or the close box. "Rainfall.PAR" and
// "Temperature.PAR" must be taken by their readers and hold what the window showed as it closed.
#include "climate/windows/ClimateForms.h"
#include "climate/windows/ParamRain.h"
#include "climate/windows/ParamTemp.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "runtime/Numbers.h"
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>
#include <vector>

namespace {

#define SETTING(member, tolerance)                                                                           \
    test::SavedField<rep_param> {                                                                            \
#member, [](const rep_param& s) { return static_cast<double>(s.member); }, tolerance                 \
    }

const std::vector<test::SavedField<rep_param>> RainSettingsFields = {
    SETTING(EffectiveRainMethod, 0),
    SETTING(EffectiveRainPercent, 0),
    SETTING(ShowersPerDecade, 0),
    SETTING(EvapReductionParam, 0),
};

const std::vector<test::SavedField<rep_param>> TemperatureSettingsFields = {
    SETTING(DefaultTmin, 0.05),
    SETTING(DefaultTmax, 0.05),
    SETTING(GDDMethod, 0),
};

class ClimateSettingsRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateClimateForms();
        user.AllowMessages(); // values beyond a field's limits are brought to them with a message
    }

    // A value typed into a field and left (a range message brings it back to the field's limits and keeps
    // the focus there until it is left again), or, in the last field typed, typed as the window writes it
    // and left to the window's exit.
    static void Type(ui::Edit& e, double value, int width, int decimals, bool last, test::Dice& dice) {
        if (last && dice.Chance(50)) {
            test::TypeOver(e, rt::FormatReal(value, width, decimals));
            return;
        }
        if (!test::TypeInto(e, rt::FormatReal(value, 1, decimals))) EXPECT_TRUE(e.Leave()) << e.Name;
    }

    static void Leave(ui::Form& w, ui::Button& ok, test::Dice& dice) {
        if (dice.Chance(50)) ok.Click();
        if (w.Showing()) w.CloseByUser();
        EXPECT_FALSE(w.Showing());
    }
};

TEST_F(ClimateSettingsRoundTrip, RandomRainfallSettingsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("rainfall settings window", seed));
        test::Dice dice(seed);
        ReadRainfallPAR();
        rep_param shown = ProgramSettings;
        test::ShowModal(user, *RainSettings, [&](TRainSettings& w) {
            ui::RadioButton* procedures[] = {&w.Radio100, &w.RadioUSDA, &w.RadioPercentage};
            if (dice.Chance(70)) procedures[dice.Int(0, 2)]->Click();
            if (test::Reachable(w.EditM0) && dice.Chance(70))
                Type(w.EditM0, dice.Int(-5, 120), 6, 0, true, dice);
            if (dice.Chance(60)) test::PickEach(w.ComboBoxShowers, dice);
            if (dice.Chance(60)) test::PickEach(w.ComboBoxRoot, dice);
            Leave(w, w.OKButton, dice);
            for (int m = 0; m < 3; ++m)
                if (procedures[m]->Checked()) shown.EffectiveRainMethod = m;
            shown.EffectiveRainPercent = rt::StrToInt(rt::Trim(w.EditM0.Text()));
            shown.ShowersPerDecade = w.ComboBoxShowers.ItemIndex() + 1;
            shown.EvapReductionParam = w.ComboBoxRoot.ItemIndex() + 1;
        });
        ASSERT_TRUE(test::ReadBack([] {
            ProgramSettings = rep_param{};
            ReadRainfallPAR();
        }));
        test::ExpectFieldsRead(RainSettingsFields, shown, ProgramSettings);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*RainSettings, drawn));
}

TEST_F(ClimateSettingsRoundTrip, RandomTemperatureSettingsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("temperature settings window", seed));
        test::Dice dice(seed);
        ReadTemperaturePAR();
        rep_param shown = ProgramSettings;
        test::ShowModal(user, *DefTempMenu, [&](TDefTempMenu& w) {
            // The maximum is bounded by the minimum: either typed first, either perhaps beyond the other.
            ui::Edit* order[] = {&w.EditTmin, &w.EditTmax};
            if (dice.Chance(50)) std::swap(order[0], order[1]);
            if (dice.Chance(60) && test::Reachable(w.ComboBoxGDD)) w.ComboBoxGDD.Pick(dice.Int(0, 2));
            for (ui::Edit* e : order)
                if (dice.Chance(70) && test::Reachable(*e))
                    Type(*e, dice.Real(-15, 55, 1), 8, 1, e == order[1], dice);
            // The temperatures of a day, whose degree-days the window works out: nothing it stores.
            if (dice.Chance(60) && test::Reachable(w.EditTminDay)) {
                for (ui::Edit* e : {&w.EditTminDay, &w.EditTmaxDay})
                    if (dice.Chance(70) && !test::TypeInto(*e, test::TypedNumber(dice, -15, 55, 1)))
                        e->Leave();
                for (ui::SpinButton* s : {&w.SpinTmin, &w.SpinTmax, &w.SpinRange})
                    for (int i = dice.Int(-3, 3); i != 0; i += i > 0 ? -1 : 1)
                        i > 0 ? s->ClickUp() : s->ClickDown();
            }
            Leave(w, w.OKButton, dice);
            shown.DefaultTmin = rt::StrToFloat(rt::Trim(w.EditTmin.Text()));
            shown.DefaultTmax = rt::StrToFloat(rt::Trim(w.EditTmax.Text()));
            shown.GDDMethod = w.ComboBoxGDD.ItemIndex() + 1;
        });
        ASSERT_TRUE(test::ReadBack([] {
            ProgramSettings = rep_param{};
            ReadTemperaturePAR();
        }));
        test::ExpectFieldsRead(TemperatureSettingsFields, shown, ProgramSettings);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*DefTempMenu, drawn));
}

} // namespace
