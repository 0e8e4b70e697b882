// The crop settings window's saves read back: random choices in its lists, typed fields and spin buttons,
// accepted with OK; "Crop.PAR" must be taken by its reader and hold the settings the window stored.
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "crop_tools/windows/ParamCrop.h"
#include "runtime/Numbers.h"
#include "support/ControlsDrawn.h"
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

const std::vector<test::SavedField<rep_param>> CropSettings = {
    SETTING(EvapDeclineFactor), SETTING(KeX),
    SETTING(CCThresholdHI),     SETTING(RootStartDepthPercent),
    SETTING(MaxRootExpansion),  SETTING(RootStressShape),
    SETTING(GerminationSWC),    SETTING(PAdjustFactorETo),
    SETTING(AerationDays),      SETTING(SenescenceExponent),
    SETTING(PSenDecrease),      SETTING(TopSoilThickness),
};

class CropSettingsRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateCropToolsForms();
        user.AllowMessages(); // values beyond a field's limits are brought to them with a message
    }

    static void Spin(ui::SpinButton& spin, int clicks) {
        if (!test::Reachable(spin)) return;
        for (; clicks != 0; clicks += clicks > 0 ? -1 : 1)
            clicks > 0 ? spin.ClickUp() : spin.ClickDown();
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        ReadCropPAR();
        bool adjusted = true;
        test::OpenModalClosedByScript(
            user, *::CropSettings, [&] { OpenCropSettingsDialog("EV", 0.30, 0.60, 1.10, adjusted); },
            [&](TCropSettings& w) {
                for (ui::ComboBox* c : {&w.ComboEDecline, &w.KcBox, &w.ZminCombo, &w.AeroCombo,
                                        &w.ComboThicknessTopSoil, &w.ComboBoxKsShape})
                    if (dice.Chance(50) && test::Reachable(*c))
                        c->Pick(dice.Int(0, static_cast<int>(c->Items.size()) - 1));
                if (dice.Chance(50) && test::Reachable(w.EditHIthreshold))
                    test::TypeInto(w.EditHIthreshold, std::to_string(dice.Int(0, 110)));
                if (dice.Chance(50) && test::Reachable(w.EditTAW))
                    test::TypeInto(w.EditTAW, std::to_string(dice.Int(0, 110)));
                if (dice.Chance(50) && test::Reachable(w.EditExpFsen))
                    test::TypeInto(w.EditExpFsen, rt::FormatReal(dice.Real(0, 12, 2), 1, 2));
                Spin(w.SpinButtonKsShape, dice.Int(-5, 5));
                Spin(w.SpinButtonZEMCor, dice.Int(-5, 5));
                Spin(w.SpinButtonBeta, dice.Int(-5, 5));
                Spin(w.SpinCCThreshold, dice.Int(-5, 5));
                w.OKButton.Click();
            });
        const rep_param shown = ProgramSettings;
        ASSERT_TRUE(test::ReadBack([] {
            ProgramSettings = rep_param{};
            ReadCropPAR();
        }));
        test::ExpectFieldsRead(CropSettings, shown, ProgramSettings);
    }
};

TEST_F(CropSettingsRoundTrip, RandomSettingsAreReadAsStored) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("crop settings window", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(
        *::CropSettings, drawn,
        test::NotYetDrawn({"EditTab", "SpinButtonTAW", "ZminCombo", "RadioZWNo", "RadioZWYes",
                           "ComboBoxKsShape", "SpinButtonKsShape", "SpinButtonp", "SpinButtonExpF",
                           "ComboThicknessTopSoil"})));
}

} // namespace
