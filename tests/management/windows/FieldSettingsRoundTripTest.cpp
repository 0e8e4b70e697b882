// The field settings window's saves read back: a random depth of soil evaporation, perhaps the shipped
// default first, accepted with OK or the close box; "Field.PAR" must be taken by its reader and hold the
// depth the window showed as it closed.
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ParamField.h"
#include "support/ControlsDrawn.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>

namespace {

TEST(FieldSettingsRoundTrip, RandomDepthsAreReadAsShown) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateManagementForms();
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("field settings window", seed));
        test::Dice dice(seed);
        ReadFieldPAR();
        int shown = 0;
        test::ShowModal(user, *FieldSettings, [&](TFieldSettings& w) {
            if (dice.Chance(20)) w.ResetButton.Click();
            if (dice.Chance(80)) EXPECT_TRUE(w.EvapBox.Pick(dice.Int(0, int(w.EvapBox.Items.size()) - 1)));
            if (dice.Chance(50)) w.OKButton.Click();
            if (w.Showing()) w.CloseByUser();
            EXPECT_FALSE(w.Showing());
            shown = (w.EvapBox.ItemIndex() + 3) * 5;
            EXPECT_EQ(w.WorkingDepth(), shown) << "field EvapDepth: the depth worked with is the one shown";
        });
        ASSERT_TRUE(test::ReadBack([] {
            ProgramSettings = rep_param{};
            ReadFieldPAR();
        }));
        EXPECT_EQ(ProgramSettings.EvapDepth, shown) << "field EvapDepth";
    }
    EXPECT_TRUE(test::EveryControlDrawn(*FieldSettings, drawn));
}

} // namespace
