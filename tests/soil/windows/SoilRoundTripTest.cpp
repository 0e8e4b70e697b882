// The soil creation and the soil editor read back: soils of random horizons, classes and thicknesses (up to
// the 100 m the creation takes) are created, the editor that opens on them takes random values (clamped
// to its limits and the relations of the retention points), and the profile saved under a new name is read
// by the soil reader as the editor showed it.
#include "core/Global.h"
#include "core/SoilFile.h"
#include "dialogs/SaveAsDialog.h"
#include "runtime/Numbers.h"
#include "soil/SoilTextures.h"
#include "soil/windows/CreateSoil.h"
#include "soil/windows/NewSoilTexturePicker.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>
#include <vector>

namespace {

// A horizon as the editor shows it: the numbers of its fields.
struct HorizonShown {
    double Thickness = 0, SAT = 0, FC = 0, WP = 0, Ksat = 0, Penetrability = 0, Gravel = 0;
};

const std::vector<test::SavedField<HorizonShown>> HorizonFields = {
    {"thickness", [](const HorizonShown& h) { return h.Thickness; }, 0.005},
    {"SAT", [](const HorizonShown& h) { return h.SAT; }, 0.05},
    {"FC", [](const HorizonShown& h) { return h.FC; }, 0.05},
    {"PWP", [](const HorizonShown& h) { return h.WP; }, 0.05},
    {"Ksat", [](const HorizonShown& h) { return h.Ksat; }, 0.05},
    {"penetrability", [](const HorizonShown& h) { return h.Penetrability; }},
    {"gravel", [](const HorizonShown& h) { return h.Gravel; }},
};

double Shown(const ui::Edit& e) {
    return rt::StrToFloat(rt::Trim(e.Text()));
}

class SoilRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateSoilForms();
        LoadSoilTextures();
        Crop.Zmax = 1.20;
        // Values out of a field's range are clamped with a message: the round trip reads what is left.
        user.AllowMessages();
    }

    // Random values typed into the editor's fields of each horizon, the curve number and a thickness.
    static void Edit(TSoilNewMenu& e, test::Dice& dice) {
        for (int k = 0; k < SoilProfile.HorizonCount; ++k) {
            if (dice.Chance(30)) test::TypeInto(e.EditD[k], rt::FormatReal(dice.Real(0.01, 12, 2), 1, 2));
            if (dice.Chance(40)) test::TypeInto(e.EditSAT[k], rt::FormatReal(dice.Real(5, 65, 1), 1, 1));
            if (dice.Chance(40)) test::TypeInto(e.EditFC[k], rt::FormatReal(dice.Real(1, 60, 1), 1, 1));
            if (dice.Chance(40)) test::TypeInto(e.EditWP[k], rt::FormatReal(dice.Real(0, 50, 1), 1, 1));
            if (dice.Chance(30)) test::TypeInto(e.EditKsat[k], rt::FormatReal(dice.Real(0, 5000, 1), 1, 1));
            if (dice.Chance(20)) test::TypeInto(e.EditG[k], std::to_string(dice.Int(0, 90)));
            if (dice.Chance(20)) test::TypeInto(e.EditZexp[k], std::to_string(dice.Int(0, 100)));
        }
        if (dice.Chance(30)) test::TypeInto(e.EditCN, std::to_string(dice.Int(5, 100)));
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        const std::string created = "Created" + std::to_string(seed), saved = "Saved" + std::to_string(seed);
        std::vector<HorizonShown> shown;
        double shownCN = 0;
        user.OnModal("SoilNewMenu", [&](ui::Form& f) {
            EditAndSaveAs(static_cast<TSoilNewMenu&>(f), dice, saved, shown, shownCN);
        });
        test::ShowModalThenClose(user, *CreateSoilMenu, [&](TCreateSoilMenu& d) {
            const int horizons = dice.Int(1, 5);
            ASSERT_TRUE(d.NumberBox.Pick(horizons - 1));
            ui::Button* classes[] = {&d.Layer1Button, &d.Layer2Button, &d.Layer3Button, &d.Layer4Button,
                                     &d.Layer5Button};
            ui::Edit* thickness[] = {&d.EditThickness1, &d.EditThickness2, &d.EditThickness3,
                                     &d.EditThickness4, &d.EditThickness5};
            for (int k = 0; k < horizons; ++k) {
                const int row = dice.Int(1, 12);
                user.OnModal("SoilTypeMenu", [row](ui::Form& f) {
                    EXPECT_TRUE(static_cast<TSoilTypeMenu&>(f).LayerString.SelectCell(0, row));
                });
                ASSERT_TRUE(classes[k]->Click());
                const double t = dice.Chance(20) ? dice.Real(10, 100, 2) : dice.Real(0.05, 3, 2);
                test::TypeOver(*thickness[k], rt::FormatReal(t, 1, 2));
            }
            test::TypeOver(d.EditFileName, created);
            ASSERT_TRUE(d.CreateButton.Click());
        });
        ExpectRead(saved, shown, shownCN);
    }

    // Random edits, shown as the editor shows them, saved under the name `saved`.
    void EditAndSaveAs(TSoilNewMenu& e, test::Dice& dice, const std::string& saved,
                       std::vector<HorizonShown>& shown, double& shownCN) {
        Edit(e, dice);
        for (int k = 0; k < SoilProfile.HorizonCount; ++k)
            shown.push_back({Shown(e.EditD[k]), Shown(e.EditSAT[k]), Shown(e.EditFC[k]), Shown(e.EditWP[k]),
                             Shown(e.EditKsat[k]), Shown(e.EditZexp[k]), Shown(e.EditG[k])});
        shownCN = Shown(e.EditCN);
        user.OnModal("CopyMenu", [saved](ui::Form& c) {
            auto& copy = static_cast<TCopyMenu&>(c);
            test::TypeOver(copy.EditNewName, saved);
            copy.CopyButton.Click();
        });
        e.SaveAsButton.Click();
    }

    void ExpectRead(const std::string& saved, const std::vector<HorizonShown>& shown, double shownCN) {
        ASSERT_EQ(SoilFile, saved + ".SOL");
        ASSERT_TRUE(test::ReadBack([&] { LoadSoilProfile(DataPath + saved + ".SOL"); }));
        ASSERT_EQ(SoilProfile.HorizonCount, static_cast<int>(shown.size())) << "field count of horizons";
        EXPECT_EQ(SoilProfile.CurveNumber, shownCN) << "field CN";
        for (int k = 0; k < SoilProfile.HorizonCount; ++k) {
            SCOPED_TRACE("horizon " + std::to_string(k + 1));
            const rep_SoilHorizon& h = SoilHorizons[k];
            test::ExpectFieldsRead(
                HorizonFields, shown[k],
                {h.Thickness, h.SAT, h.FC, h.WP, h.Ksat, double(h.Penetrability), double(h.GravelMass)});
        }
    }
};

TEST_F(SoilRoundTrip, CreatedAndEditedSoilsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("soil creation and editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*SoilNewMenu, drawn,
                                        test::NotYetDrawn({"ProfDescriptionEdit",
                                                           "EditL1",
                                                           "EditL2",
                                                           "EditL3",
                                                           "EditL4",
                                                           "EditL5",
                                                           "LayerBox",
                                                           "ComboBoxPlotSelection",
                                                           "EditKsat5",
                                                           "EditZexp4",
                                                           "ComboREW",
                                                           "EditDGWT",
                                                           "SpinButtonGwt",
                                                           "CheckBoxEvap",
                                                           "CheckBoxZmax",
                                                           "SpinButtonCR1",
                                                           "SpinButtonCR2",
                                                           "SpinButtonCR3",
                                                           "SpinButtonCR4",
                                                           "SpinButtonCR5",
                                                           "EditSoilLayer",
                                                           "MkSAT",
                                                           "MkFC",
                                                           "MkWP",
                                                           "Mktau",
                                                           "MkRate"})));
}

TEST_F(SoilRoundTrip, EditedSoilFilesAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("soil editor on an existing file", seed));
        test::Dice dice(seed);
        // A soil file as a user keeps one: random horizons within the reader's limits, read by the loader.
        SoilDescription = "existing " + std::to_string(seed);
        SoilProfile.CurveNumber = dice.Int(46, 90);
        SoilProfile.REW = dice.Int(5, 12);
        SoilProfile.HorizonCount = dice.Int(1, 5);
        for (int k = 0; k < SoilProfile.HorizonCount; ++k) {
            rep_SoilHorizon& h = SoilHorizons[k];
            h = rep_SoilHorizon{};
            h.HorizonName = "horizon " + std::to_string(k + 1);
            h.Thickness = dice.Chance(20) ? dice.Real(10, 50, 2) : dice.Real(0.05, 2, 2);
            h.WP = dice.Real(2, 35, 1);
            h.FC = dice.Real(h.WP + 5, 50, 1);
            h.SAT = dice.Real(h.FC + 2, 60, 1);
            h.Ksat = dice.Real(1, 2000, 1);
            h.Penetrability = dice.Int(k == 0 ? 20 : 0, 100); // the top horizon is never closed to roots
            h.GravelMass = dice.Int(0, 60);
        }
        const std::string existing = "Existing" + std::to_string(seed),
                          saved = "Saved" + std::to_string(seed);
        SoilFile = existing + ".SOL";
        SoilFileFull = DataPath + SoilFile;
        SaveSoilProfile(SoilFileFull);
        ASSERT_TRUE(test::ReadBack([] { LoadSoilProfile(SoilFileFull); }));
        std::vector<HorizonShown> shown;
        double shownCN = 0;
        user.Show(*SoilNewMenu);
        ASSERT_TRUE(SoilNewMenu->PageControlSoilProfile.SelectTab(1));
        EditAndSaveAs(*SoilNewMenu, dice, saved, shown, shownCN);
        EXPECT_FALSE(SoilNewMenu->Showing());
        if (SoilNewMenu->Showing()) SoilNewMenu->CancelButton.Click();
        ExpectRead(saved, shown, shownCN);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*SoilNewMenu, drawn,
                                        test::NotYetDrawn({"ProfDescriptionEdit",
                                                           "EditL1",
                                                           "EditL2",
                                                           "EditL3",
                                                           "EditL4",
                                                           "EditL5",
                                                           "EditD5",
                                                           "LayerBox",
                                                           "ComboBoxPlotSelection",
                                                           "ComboREW",
                                                           "EditDGWT",
                                                           "SpinButtonGwt",
                                                           "CheckBoxEvap",
                                                           "CheckBoxZmax",
                                                           "SpinButtonCR1",
                                                           "SpinButtonCR2",
                                                           "SpinButtonCR3",
                                                           "SpinButtonCR4",
                                                           "SpinButtonCR5",
                                                           "EditSoilLayer",
                                                           "MkSAT",
                                                           "MkFC",
                                                           "MkWP",
                                                           "Mktau",
                                                           "MkRate"})));
}

} // namespace
