// New initial conditions, and the editor on them, read back: soils of random horizons (up to the 100 m a
// created soil holds), random water contents typed in the profile table, created under a new name; then
// every control of the editor drawn (the mode and count of the profile, each row's depth, water and ECe, the
// presets, the water between the bunds, the crop at the start) and saved under another name. Each file is
// read by the initial conditions reader as the window showed it.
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

// Types into a field as test::TypeInto does, unless the click on it is refused: the field typed before
// keeps the focus, a message having brought it to a limit (one a change of the profile moved below what
// the field showed). A person then lets that draw go; the field held keeps its limit when next left.
bool TypeIntoUnlessHeld(TIniCondMenu& m, ui::Edit& e, const std::string& text) {
    test::ShowSheetsOf(e);
    EXPECT_TRUE(e.CanUserAct()) << e.Name;
    if (!e.Click()) {
        const ui::Control* held = m.ActiveControl();
        EXPECT_TRUE(held && held != &e && held->Type() == ui::ControlType::Edit)
            << e.Name << " refused without a field held";
        return false;
    }
    if (!e.TypeText(text)) {
        ADD_FAILURE() << "could not type into " << e.Name;
        return false;
    }
    return e.Leave();
}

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
                test::TypeOver(m.EditCreateDescription, "Created profile " + std::to_string(seed));
                for (int i = 0; i < MaxIniSWCPoints && m.Rows[i]->EditSW.Visible; ++i) {
                    if (!dice.Chance(50)) continue;
                    EXPECT_TRUE(
                        test::TypeInto(m.Rows[i]->EditSW, rt::FormatReal(dice.Real(10, 45, 1), 1, 1)));
                }
                shown = Profile(m);
                m.MainMenuButton.Click();
            });
        EXPECT_EQ(SWCIniFile, name + ".SW0");
        ExpectRead(name, shown);
        // The editor on the file just made: every control of every page, saved under a new name.
        const std::string edited = "Edited" + std::to_string(seed);
        user.OnModal("CopyMenu", [edited](ui::Form& f) {
            auto& c = static_cast<TCopyMenu&>(f);
            test::TypeOver(c.EditNewName, edited);
            c.CopyButton.Click();
        });
        FieldManagement.BundHeight = dice.Chance(50) ? dice.Real(0.05, 1.0, 2) : 0.0;
        Shown crop;
        test::OpenModalClosedByScript(
            user, *IniCondMenu, [&] { OpenIniCondMenu(IniCondOpening::Current); },
            [&](TIniCondMenu& m) {
                crop.Description = "Edited profile " + std::to_string(seed);
                EXPECT_TRUE(test::TypeInto(m.EditDescription, crop.Description));
                EditProfile(m, dice);
                if (m.TabBund.TabVisible) {
                    TypeIntoUnlessHeld(m, m.EditDepth,
                                       test::TypedNumber(dice, 0, 1000 * FieldManagement.BundHeight, 0));
                    TypeIntoUnlessHeld(m, m.EditECw, test::TypedNumber(dice, 0, 50, 2));
                }
                EditCropState(m, dice);
                shown = Profile(m);
                crop.Read(m);
                m.SaveButton.Click();
            });
        EXPECT_EQ(SWCIniFile, edited + ".SW0");
        ExpectRead(edited, shown);
        crop.ExpectRead();
    }

    // The mode, the count and every row of the profile, the whole-profile presets and salinity.
    static void EditProfile(TIniCondMenu& m, test::Dice& dice) {
        test::SelectPage(m.TabSoilWater);
        (dice.Chance(50) ? m.RadioDepthSWC : m.RadioLayerSWC).Click();
        test::PickEach(m.ComboBoxSWC, dice);
        m.ComboBoxSWC.Pick(dice.Turn(MaxIniSWCPoints));
        switch (dice.Int(0, 5)) {
        case 0:
            m.SatButton.Click();
            break;
        case 1:
            m.FCButton.Click();
            break;
        case 2:
            m.WPButton.Click();
            break;
        case 3:
            test::SelectPage(m.TabWater);
            EXPECT_TRUE(m.pTAWButton.Click());
            test::TypeAndEnter(m.EditpTAW, test::TypedNumber(dice, -500, 500, 0));
            m.pTAWButton.Click();
            break;
        default:
            test::SelectPage(m.TabSalt);
            EXPECT_TRUE(m.ButtonECeProfile.Click());
            TypeIntoUnlessHeld(m, m.EditECeProf, test::TypedNumber(dice, 0, 50, 2));
            break;
        }
        const bool depths = m.RadioDepthSWC.Checked();
        for (int i = 0; i < MaxIniSWCPoints && m.Rows[i]->EditSW.Visible; ++i) {
            TIniProfileRow& row = *m.Rows[i];
            if (dice.Chance(60))
                TypeIntoUnlessHeld(m, row.EditDepth,
                                   depths ? test::TypedNumber(dice, 0.01 * (i + 1), 0.5 * (i + 1), 2)
                                          : test::TypedNumber(dice, 0.01, 10, 2));
            if (row.EditSW.CanUserAct() && dice.Chance(60))
                TypeIntoUnlessHeld(m, row.EditSW, test::TypedNumber(dice, 0, 60, 2));
            if (dice.Chance(60)) TypeIntoUnlessHeld(m, row.EditEC, test::TypedNumber(dice, 0, 50, 2));
        }
        if (dice.Chance(25)) (depths ? m.RadioLayerSWC : m.RadioDepthSWC).Click();
    }

    // The charts and, for the canopy cover, biomass and rooting depth, the default or a value typed or
    // stepped.
    static void EditCropState(TIniCondMenu& m, test::Dice& dice) {
        test::SelectPage(m.TabCrop);
        (dice.Chance(50) ? m.Charts.RadioPlotCC : m.Charts.RadioPlotZr).Click();
        (dice.Chance(50) ? m.Charts.RadioPlotZr : m.Charts.RadioPlotCC).Click();
        struct Row {
            ui::RadioButton &Default, &Value;
            ui::Edit& Edit;
            ui::SpinButton& Spin;
            double Low, High;
            int Decimals;
        };
        for (const Row& r :
             {Row{m.RadioCCiniDef, m.RadioCCiniVal, m.EditCCini, m.SpinButtonCCini, 0, 100, 2},
              Row{m.RadioBiniDef, m.RadioBiniVal, m.EditBini, m.SpinButtonBini, 0, 999.999, 3},
              Row{m.RadioZriniDef, m.RadioZriniVal, m.EditZrini, m.SpinButtonZrini, 0, 10, 2}}) {
            switch (dice.Int(0, 4)) {
            case 0:
                r.Value.Click();
                r.Default.Click();
                break;
            case 1:
                r.Value.Click();
                break;
            case 2:
                TypeIntoUnlessHeld(m, r.Edit, test::TypedNumber(dice, r.Low, r.High, r.Decimals));
                break;
            default:
                for (int k = dice.Int(1, 3); k > 0; --k)
                    dice.Chance(50) ? r.Spin.ClickUp() : r.Spin.ClickDown();
                break;
            }
        }
    }

    // The description, the water between the bunds and the crop at the start the window shows.
    struct Shown {
        std::string Description;
        bool Bunds = false;
        double SurfaceWater = 0, ECw = 0, CCini = -9, Bini = 0, Zrini = -9;
        void Read(TIniCondMenu& m) {
            const auto value = [](const ui::Edit& e) { return rt::StrToFloat(rt::Trim(e.Text())); };
            Bunds = m.TabBund.TabVisible;
            if (Bunds) {
                SurfaceWater = value(m.EditDepth);
                ECw = value(m.EditECw);
            }
            if (m.RadioCCiniVal.Checked()) CCini = value(m.EditCCini);
            if (m.RadioBiniVal.Checked()) Bini = value(m.EditBini);
            if (m.RadioZriniVal.Checked()) Zrini = value(m.EditZrini);
        }
        void ExpectRead() const {
            double surfaceWater = 0;
            rep_IniSWC profile;
            ASSERT_TRUE(test::ReadBack(
                [&] { LoadInitialConditionsFile(DataPath + SWCIniFile, surfaceWater, profile); }));
            EXPECT_EQ(rt::Trim(SWCIniDescription), Description);
            if (Bunds) {
                EXPECT_NEAR(surfaceWater, SurfaceWater, 0.05) << "water between the bunds";
                EXPECT_NEAR(SurfaceWaterEC, ECw, 0.005) << "its ECw";
            }
            EXPECT_NEAR(Simulation.StartCanopyCover, CCini, 0.005) << "canopy cover at the start";
            EXPECT_NEAR(Simulation.StartBiomass, Bini, 0.0005) << "biomass at the start";
            EXPECT_NEAR(Simulation.StartRootingDepth, Zrini, 0.005) << "rooting depth at the start";
        }
    };

    static std::vector<ProfileLayer> Profile(TIniCondMenu& m) {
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
                                        {{"EditCreateExt", "shows the extension only, never enabled"},
                                         {"EditFile", "shows the file's name only, never enabled"}}));
}

} // namespace
