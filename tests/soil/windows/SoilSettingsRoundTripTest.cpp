// The soil settings window's saves read back: random choices of the depth and adjustment of the curve
// number, and salt diffusion, solubility and capillary-rise shape typed (perhaps beyond their limits,
// which the window holds them to) or stepped, accepted with OK; "Soil.PAR" must be taken by its reader and
// hold the settings the window stored.
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "runtime/Numbers.h"
#include "soil/windows/ParamRunoff.h"
#include "soil/windows/SoilForms.h"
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
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("soil settings window", seed));
        test::Dice dice(seed);
        ReadSoilPAR();
        std::vector<std::string> shownTexts;
        test::OpenModal(
            user, *RunoffSetting, [] { OpenRunoffSetting("  75", 3); },
            [&](TRunoffSetting& w) {
                if (dice.Chance(50) && test::Reachable(w.ROBox))
                    w.ROBox.Pick(dice.Int(0, static_cast<int>(w.ROBox.Items.size()) - 1));
                if (dice.Chance(50) && test::Reachable(w.RadioAdjustCN))
                    (dice.Chance(50) ? w.RadioAdjustCN : w.RadioNoAdjustCN).Click();
                for (ui::SpinButton* s : {&w.SpinButtonDiff, &w.SpinButtonCR})
                    if (test::Reachable(*s))
                        for (int i = dice.Int(-3, 3); i != 0; i += i > 0 ? -1 : 1)
                            i > 0 ? s->ClickUp() : s->ClickDown();
                // Typed and left, or typed as the window writes its numbers and closed from there.
                struct Typed {
                    ui::Edit* Edit;
                    int Width;
                };
                for (const Typed& t : {Typed{&w.EditDiff, 5}, Typed{&w.EditCR, 4}, Typed{&w.EditSolub, 6}})
                    // A field whose range message keeps the focus lets no other be clicked.
                    if (dice.Chance(50) && test::Reachable(*t.Edit) && t.Edit->Click()) {
                        const int value = dice.Int(-5, 120);
                        if (dice.Chance(50))
                            test::TypeInto(*t.Edit, std::to_string(value));
                        else
                            test::TypeOver(*t.Edit, rt::FormatInt(value, t.Width));
                    }
                if (dice.Chance(50)) w.OKButton.Click();
                if (w.Showing()) w.CloseByUser();
                EXPECT_FALSE(w.Showing());
                shownTexts = {w.EditDiff.Text(), w.EditSolub.Text(), w.EditCR.Text()};
            });
        const rep_param shown = ProgramSettings;
        // What the window showed as it closed is what it stored.
        EXPECT_EQ(rt::StrToInt(rt::Trim(shownTexts[0])), shown.SaltDiffusion) << "field SaltDiffusion shown";
        EXPECT_EQ(rt::StrToInt(rt::Trim(shownTexts[1])), shown.SaltSolubility)
            << "field SaltSolubility shown";
        EXPECT_EQ(rt::StrToInt(rt::Trim(shownTexts[2])), shown.CRShapeFactor) << "field CRShapeFactor shown";
        ASSERT_TRUE(test::ReadBack([] {
            ProgramSettings = rep_param{};
            ReadSoilPAR();
        }));
        test::ExpectFieldsRead(SoilSettings, shown, ProgramSettings);
    }
    EXPECT_TRUE(test::EveryControlDrawn(
        *RunoffSetting, drawn, {{"EditCN", "never shown: the soil's curve number, put in by the opener"}}));
}

} // namespace
