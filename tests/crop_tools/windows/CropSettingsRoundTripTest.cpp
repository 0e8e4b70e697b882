// The crop settings window's saves read back: opened on each of its pages, every list, field, radio button
// and spin button drawn (fields emptied, with a comma, beyond their ends), accepted with OK; "Crop.PAR" must
// be taken by its reader and hold the settings the window stored.
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "crop_tools/windows/ParamCrop.h"
#include "runtime/Numbers.h"
#include "support/ControlsDrawn.h"
#include "support/DrawEveryControl.h"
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

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        ReadCropPAR();
        const bool adjusted = dice.Chance(50);
        const std::string page =
            dice.Pick(std::vector<std::string>{"EV", "HI", "GE", "RO", "ST", "AE", "SE", "TP"});
        test::OpenModalClosedByScript(
            user, *::CropSettings, [&] { OpenCropSettingsDialog(page, 0.30, 0.60, 1.10, adjusted); },
            [&](TCropSettings& w) {
                // Twice, so that a list a radio button enables later in the window is reached as well.
                test::DrawReachable(w, dice, {"EditTab"}, 60);
                test::DrawReachable(w, dice, {"EditTab"}, 60);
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
    EXPECT_TRUE(test::EveryControlDrawn(*::CropSettings, drawn,
                                        {{"EditTab", "never shown: holds the page the window opens on"}}));
}

} // namespace
