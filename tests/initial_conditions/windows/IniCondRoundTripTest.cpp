// New initial conditions, and the editor on them, read back: soils of random horizons (up to the 100 m a
// created soil holds), random water contents typed in the profile table, created under a new name and read by
// the initial conditions reader as the table showed them.
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "initial_conditions/windows/IniCondFixture.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/RoundTrip.h"

#include <string>
#include <vector>

namespace {

struct ProfileLayer {
    double Depth = 0, WaterContent = 0, ECe = 0;
};

const std::vector<test::SavedField<ProfileLayer>> LayerFields = {
    {"depth or thickness", [](const ProfileLayer& l) { return l.Depth; }, 0.005},
    {"water content", [](const ProfileLayer& l) { return l.WaterContent; }, 0.005},
    {"ECe", [](const ProfileLayer& l) { return l.ECe; }, 0.005},
};

class IniCondRoundTrip : public test::IniCondFixture {
protected:
    void SetUp() override {
        IniCondFixture::SetUp();
        CreateShellDialogs();
        CreateInitialConditionsForms();
        DialogAccepted = false;
        user.AllowMessages(); // values beyond a field's limits are brought to them with a message
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        const double created = limits::CreatedHorizonThickness.High;
        SoilHorizons[0].Thickness = dice.Chance(25) ? dice.Real(10, created, 2) : dice.Real(0.05, 2, 2);
        SoilHorizons[1].Thickness = dice.Chance(50) ? dice.Real(10, created, 2) : dice.Real(0.05, 2, 2);
        SetInitialConditionsToNone();
        const std::string name = "RoundTrip" + std::to_string(seed);
        std::vector<ProfileLayer> shown;
        test::OpenModalClosedByScript(
            user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Create); },
            [&](TIniCondMenu& m) {
                test::TypeOver(m.EditCreateName, name);
                for (int i = 0; i < MaxIniSWCPoints && m.Rows[i]->EditSW.Visible; ++i) {
                    if (!dice.Chance(50)) continue;
                    EXPECT_TRUE(
                        test::TypeInto(m.Rows[i]->EditSW, rt::FormatReal(dice.Real(10, 45, 1), 1, 1)));
                }
                shown = Shown(m);
                m.MainMenuButton.Click();
            });
        EXPECT_EQ(SWCIniFile, name + ".SW0");
        ExpectRead(name, shown);
        // The editor on the file just made: other water contents and salinities, saved under a new name.
        const std::string edited = "Edited" + std::to_string(seed);
        user.OnModal("CopyMenu", [edited](ui::Form& f) {
            auto& c = static_cast<TCopyMenu&>(f);
            test::TypeOver(c.EditNewName, edited);
            c.CopyButton.Click();
        });
        test::OpenModalClosedByScript(
            user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
            [&](TIniCondMenu& m) {
                for (int i = 0; i < MaxIniSWCPoints && m.Rows[i]->EditSW.Visible; ++i) {
                    if (dice.Chance(50))
                        test::TypeInto(m.Rows[i]->EditSW, rt::FormatReal(dice.Real(5, 60, 1), 1, 1));
                    if (dice.Chance(30))
                        test::TypeInto(m.Rows[i]->EditEC, rt::FormatReal(dice.Real(0, 25, 2), 1, 2));
                }
                shown = Shown(m);
                m.SaveButton.Click();
            });
        EXPECT_EQ(SWCIniFile, edited + ".SW0");
        ExpectRead(edited, shown);
    }

    static std::vector<ProfileLayer> Shown(TIniCondMenu& m) {
        std::vector<ProfileLayer> shown;
        for (int i = 0; i < MaxIniSWCPoints && m.Rows[i]->EditSW.Visible; ++i)
            shown.push_back({rt::StrToFloat(rt::Trim(m.Rows[i]->EditDepth.Text())),
                             rt::StrToFloat(rt::Trim(m.Rows[i]->EditSW.Text())),
                             rt::StrToFloat(rt::Trim(m.Rows[i]->EditEC.Text()))});
        return shown;
    }

    static void ExpectRead(const std::string& name, const std::vector<ProfileLayer>& shown) {
        rep_IniSWC read;
        double surfaceWater = 0;
        ASSERT_TRUE(
            test::ReadBack([&] { LoadInitialConditionsFile(DataPath + name + ".SW0", surfaceWater, read); }));
        ASSERT_EQ(read.PointCount, static_cast<int>(shown.size())) << "field count of layers";
        for (int i = 0; i < read.PointCount; ++i) {
            SCOPED_TRACE("layer " + std::to_string(i + 1));
            test::ExpectFieldsRead(LayerFields, shown[i],
                                   {read.PointDepth[i], read.PointWaterContent[i], read.PointECe[i]});
        }
    }
};

TEST_F(IniCondRoundTrip, NewConditionsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("new initial conditions", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*IniCondMenu, drawn,
                                        test::NotYetDrawn({"EditCreateExt",   "EditCreateDescription",
                                                           "EditFile",        "EditDescription",
                                                           "RadioDepthSWC",   "RadioLayerSWC",
                                                           "ComboBoxSWC",     "EditD1SWC",
                                                           "EditD2SWC",       "EditD3SWC",
                                                           "EditSW3",         "EditEC3",
                                                           "EditD4SWC",       "EditSW4",
                                                           "EditEC4",         "EditD5SWC",
                                                           "EditSW5",         "EditEC5",
                                                           "EditD6SWC",       "EditSW6",
                                                           "EditEC6",         "EditD7SWC",
                                                           "EditSW7",         "EditEC7",
                                                           "EditD8SWC",       "EditSW8",
                                                           "EditEC8",         "EditD9SWC",
                                                           "EditSW9",         "EditEC9",
                                                           "EditD10SWC",      "EditSW10",
                                                           "EditEC10",        "EditD11SWC",
                                                           "EditSW11",        "EditEC11",
                                                           "EditD12SWC",      "EditSW12",
                                                           "EditEC12",        "EditpTAW",
                                                           "EditECeProf",     "EditDepth",
                                                           "EditECw",         "RadioPlotCC",
                                                           "RadioPlotZr",     "RadioCCiniDef",
                                                           "RadioCCiniVal",   "EditCCini",
                                                           "SpinButtonCCini", "RadioBiniDef",
                                                           "RadioBiniVal",    "EditBini",
                                                           "SpinButtonBini",  "RadioZriniDef",
                                                           "RadioZriniVal",   "EditZrini",
                                                           "SpinButtonZrini"})));
}

} // namespace
