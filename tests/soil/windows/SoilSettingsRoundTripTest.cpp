// The soil settings window's saves read back: random choices of the depth and adjustment of the curve
// number, and salt diffusion, solubility and capillary-rise shape typed (perhaps beyond their limits,
// which the window holds them to) or stepped, accepted with OK; "Soil.PAR" must be taken by its reader and
// hold the settings the window stored.
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "runtime/Numbers.h"
#include "soil/windows/ParamRunoff.h"
#include "soil/windows/SoilForms.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>
#include <vector>

namespace {

#define SETTING(member)                                                                                      \
    test::SavedField<rep_param> {                                                                            \
#member, [](const rep_param& s) { return static_cast<double>(s.member); }, 0.005                     \
    }

const std::vector<test::SavedField<rep_param>> SoilSettings = {
    SETTING(CNDepth),        SETTING(CNAdjustedToAMC), SETTING(SaltDiffusion),
    SETTING(SaltSolubility), SETTING(CRShapeFactor),
};

class SoilSettingsRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateSoilForms();
        user.AllowMessages(); // values beyond a field's limits are brought to them with a message
    }
};

TEST_F(SoilSettingsRoundTrip, RandomSettingsAreReadAsStored) {
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("soil settings window", seed));
        test::Dice dice(seed);
        ReadSoilPAR();
        test::OpenModal(
            user, *RunoffSetting, [] { OpenRunoffSetting("  75", 3); },
            [&](TRunoffSetting& w) {
                if (dice.Chance(50) && test::Reachable(w.ROBox))
                    w.ROBox.Pick(dice.Int(0, static_cast<int>(w.ROBox.Items.size()) - 1));
                if (dice.Chance(50) && test::Reachable(w.RadioAdjustCN))
                    (dice.Chance(50) ? w.RadioAdjustCN : w.RadioNoAdjustCN).Click();
                for (ui::Edit* e : {&w.EditDiff, &w.EditSolub, &w.EditCR})
                    if (dice.Chance(50) && test::Reachable(*e))
                        test::TypeInto(*e, std::to_string(dice.Int(-5, 120)));
                for (ui::SpinButton* s : {&w.SpinButtonDiff, &w.SpinButtonCR})
                    if (test::Reachable(*s))
                        for (int i = dice.Int(-3, 3); i != 0; i += i > 0 ? -1 : 1)
                            i > 0 ? s->ClickUp() : s->ClickDown();
                w.OKButton.Click();
                if (w.Showing()) w.CloseByUser();
            });
        const rep_param shown = ProgramSettings;
        ASSERT_TRUE(test::ReadBack([] {
            ProgramSettings = rep_param{};
            ReadSoilPAR();
        }));
        test::ExpectFieldsRead(SoilSettings, shown, ProgramSettings);
    }
}

} // namespace
