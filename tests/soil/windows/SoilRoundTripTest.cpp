// The soil creation and the soil editor read back: soils of random horizons, classes and thicknesses (up to
// the 100 m the creation takes) are created, or written as a user keeps them, and the editor that opens on
// them has every control drawn: the number of horizons, every textural class of its list, each horizon's
// name, thickness, water retention, Ksat, gravel and penetrability (emptied, with a decimal comma, at the
// ends of their limits and beyond them), the readily evaporable water, the curve number, the plots and the
// capillary-rise calibration. Profiles of one horizon and of several, with and without a restrictive
// horizon, in English and French, are saved under a new name, into their own file or not at all; the profile
// saved is read by the soil reader as the editor showed it, also after the editor is opened on it again and
// saves it again (the crop roots deeper than some profiles), and a value the editor refuses is refused with
// a message.
#include "core/Compartments.h"
#include "core/FieldLimits.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "environment/EnvironmentInternal.h"
#include "environment/SaveEdited.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "soil/SoilTextures.h"
#include "soil/windows/CreateSoil.h"
#include "soil/windows/NewSoilTexturePicker.h"
#include "soil/windows/ProfileTexturePicker.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/ConfirmAnswer.h"
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// A horizon as the editor shows it: the numbers of its fields and its name.
struct HorizonShown {
    double Thickness = 0, SAT = 0, FC = 0, WP = 0, Ksat = 0, Penetrability = 0, Gravel = 0, CRa = 0, CRb = 0;
    std::string Name;
};

const std::vector<test::SavedField<HorizonShown>> HorizonFields = {
    {"thickness", [](const HorizonShown& h) { return h.Thickness; }, 0.005},
    {"SAT", [](const HorizonShown& h) { return h.SAT; }, 0.05},
    {"FC", [](const HorizonShown& h) { return h.FC; }, 0.05},
    {"PWP", [](const HorizonShown& h) { return h.WP; }, 0.05},
    {"Ksat", [](const HorizonShown& h) { return h.Ksat; }, 0.05},
    {"penetrability", [](const HorizonShown& h) { return h.Penetrability; }},
    {"gravel", [](const HorizonShown& h) { return h.Gravel; }},
    // The parameters panel shows six decimals, as the file keeps them.
    {"CRa", [](const HorizonShown& h) { return h.CRa; }, 0.0000011},
    {"CRb", [](const HorizonShown& h) { return h.CRb; }, 0.0000011},
};

// The profile as the editor shows it.
struct ProfileShown {
    std::string Description;
    double CN = 0;
    int REW = 0;
    std::vector<HorizonShown> Horizons;
};

double ShownNumber(const ui::Edit& e) {
    return rt::StrToFloat(rt::Trim(e.Text()));
}

// The editor's hidden fields, which carry a horizon to the textural class picker and the class chosen back.
const std::vector<test::NotDrawn> EditorHidden = {
    {"EditSoilLayer", "hidden: carries a horizon to the class picker and back"},
    {"MkSAT", "hidden: carries a horizon to the class picker and back"},
    {"MkFC", "hidden: carries a horizon to the class picker and back"},
    {"MkWP", "hidden: carries a horizon to the class picker and back"},
    {"Mktau", "hidden: carries a horizon to the class picker and back"},
    {"MkRate", "hidden: carries a horizon to the class picker and back"}};

// The textural classes of the shipped table, which both pickers list.
constexpr int Classes = NrBuiltInSoilTextures;

// What a person types into a number field, the kind chosen by the seed: over any six seeds of one step
// (seeds 4, 9, 14 … for the fifth horizon) each field is emptied, typed with a decimal comma, given one of
// its ends, a value beyond them and values within them.
std::string TypedBySeed(test::Dice& dice, int offset, double lo, double hi, int decimals) {
    const auto text = [decimals](double v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
        return std::string(buffer);
    };
    switch (dice.Turn(6, offset)) {
    case 0:
        return "";
    case 1:
        return std::to_string(static_cast<int>(std::floor((lo + hi) / 2))) + ",5";
    case 2:
        return text(dice.Chance(50) ? lo : hi);
    case 3:
        return text(dice.Chance(50) ? lo - dice.Int(1, 20) : hi + dice.Int(1, 20));
    default:
        return text(dice.Real(lo, hi, decimals));
    }
}

// What a person names a horizon or describes a profile: nothing, a comma, a name longer than the file keeps,
// digits first, accents, blanks around.
std::string TextBySeed(test::Dice& dice, int offset) {
    static const std::vector<std::string> texts = {"",
                                                   "sand, stony",
                                                   "very fine sandy loam over marl",
                                                   "2nd horizon",
                                                   "limon argileux à graviers",
                                                   "  spaced  "};
    return texts[static_cast<std::size_t>(dice.Turn(static_cast<int>(texts.size()), offset))];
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
    void TearDown() override { Language = 0; }

    // Types `text` into a field of the editor and leaves it: text that is no number (nothing, a decimal
    // comma) is refused with a message, and the field shows again what it showed.
    void TypeNumber(ui::Edit& e, const std::string& text) {
        const std::string was = e.Text();
        const std::size_t messages = user.Messages().size();
        bool left = test::TypeInto(e, text);
        if (text.empty() || text.find(',') != std::string::npos) {
            EXPECT_GT(user.Messages().size(), messages)
                << e.Name << ": \"" << text << "\" refused with a message";
            EXPECT_EQ(e.Text(), was) << e.Name << ": \"" << text << "\" refused";
        }
        // A field the window keeps the focus in after its message is left again, as a person does: what it
        // shows then (a value beyond its limits brought to them) is what it takes.
        for (int i = 0; !left && e.Focused() && i < 3; ++i)
            left = e.Leave();
        EXPECT_FALSE(e.Focused()) << e.Name << " cannot be left";
    }

    // A textural class of the editor's list, or none (Cancel), for horizon k.
    void PickClass(TSoilNewMenu& e, test::Dice& dice, int k) {
        const int choice = dice.Turn(Classes + 1, 5 * k);
        user.OnModal("SoilLayers", [choice](ui::Form& f) {
            auto& picker = static_cast<TSoilLayers&>(f);
            if (choice == Classes) {
                picker.CancelButton.Click();
                return;
            }
            const int row = 2 + choice; // under the two rows of headings
            ASSERT_LT(row, picker.SoilList.RowCount());
            EXPECT_TRUE(picker.SoilList.SelectCell(0, row));
            picker.OkButton.Click();
        });
        test::ShowSheetsOf(e.Lib[k]);
        ASSERT_TRUE(e.Lib[k].Click());
    }

    // The editor's every control drawn: `horizons` horizons, each with the values of the seed.
    void Edit(TSoilNewMenu& e, test::Dice& dice) {
        test::TypeInto(e.ProfDescriptionEdit, TextBySeed(dice, 1));

        test::SelectPage(e.TabSheetHor);
        if (dice.Chance(30)) test::PickEach(e.LayerBox, dice);
        const int horizons = 1 + dice.Turn(5);
        ASSERT_TRUE(e.LayerBox.Pick(horizons - 1));
        ASSERT_EQ(e.WorkingCopy().NrSoilLayers, horizons);
        for (int k = 0; k < horizons; ++k) {
            const int offset = 10 * k;
            if (dice.Chance(40)) PickClass(e, dice, k);
            test::TypeInto(e.EditL[k], TextBySeed(dice, offset));
            const double lowest = limits::HorizonThickness.Low, deepest = limits::HorizonThickness.High;
            TypeNumber(e.EditD[k], dice.Chance(70) && dice.Turn(6, offset + 1) >= 4
                                       ? rt::FormatReal(dice.Real(0.05, 2, 2), 1, 2)
                                       : TypedBySeed(dice, offset + 1, lowest, deepest, 2));
        }
        test::PickEach(e.ComboBoxPlotSelection, dice);
        e.PlotSelection.Click();
        if (dice.Chance(50)) (e.PanelProf.Visible ? e.BitBtnClose1 : e.BitBtnClose2).Click();

        // The water contents in an order of the seed, each within the limits the others leave it.
        const rep_SoilWorkingCopy& w = e.WorkingCopy();
        for (int k = 0; k < horizons; ++k) {
            const int offset = 10 * k;
            const int first = dice.Int(0, 2);
            for (int i = 0; i < 3; ++i) {
                const auto which = static_cast<Retention>((first + i) % 3);
                ui::Edit& field = which == Retention::WP   ? e.EditWP[k]
                                  : which == Retention::FC ? e.EditFC[k]
                                                           : e.EditSAT[k];
                const FieldLimits l = RetentionLimits(which, w.SAT[k], w.FC[k], w.WP[k]);
                TypeNumber(field, TypedBySeed(dice, offset + 2 + static_cast<int>(which), l.Low, l.High, 1));
            }
            TypeNumber(e.EditKsat[k],
                       dice.Turn(6, offset + 5) >= 4 && dice.Chance(70)
                           ? rt::FormatReal(dice.Real(1, 2000, 1), 1, 1)
                           : TypedBySeed(dice, offset + 5, limits::Ksat.Low, limits::Ksat.High, 1));
            TypeNumber(e.EditG[k],
                       TypedBySeed(dice, offset + 6, limits::GravelMass.Low, limits::GravelMass.High, 0));
            const FieldLimits& pen = k == 0 ? limits::TopPenetrability : limits::Penetrability;
            TypeNumber(e.EditZexp[k], TypedBySeed(dice, offset + 7, pen.Low, pen.High, 0));
        }
        test::PickEach(e.ComboBoxPlotSelection, dice);

        test::SelectPage(e.TabSheetSurf);
        test::PickEach(e.ComboREW, dice);
        TypeNumber(e.EditCN, TypedBySeed(dice, 51, limits::CurveNumber.Low, limits::CurveNumber.High, 0));

        test::SelectPage(e.TabSheetCR);
        for (ui::CheckBox* box : {&e.CheckBoxEvap, &e.CheckBoxZmax})
            for (int i = dice.Int(1, 2); i > 0; --i)
                box->Click();
        TypeNumber(e.EditDGWT, TypedBySeed(dice, 52, 0.01, 10, 2));
        for (int i = dice.Int(1, 4); i > 0; --i)
            dice.Chance(50) ? e.SpinButtonGwt.ClickUp() : e.SpinButtonGwt.ClickDown();
        if (dice.Chance(30)) e.DefButton.Click();
        // The calibration of each horizon moved up or down by a few steps, perhaps to the end of its range.
        for (int k = 0; k < horizons; ++k) {
            const bool up = dice.Chance(50);
            for (int i = dice.Chance(10) ? 120 : dice.Int(1, 6); i > 0; --i)
                up ? e.SpinButtonCR[k].ClickUp() : e.SpinButtonCR[k].ClickDown();
        }
        if (dice.Chance(50)) e.ButtonCRParam.Click();
        // A value typed last and not left: the click that saves or cancels leaves the field, which checks it
        // first.
        if (dice.Chance(40)) {
            const int k = dice.Int(0, horizons - 1);
            ui::Edit* fields[] = {&e.EditD[k],    &e.EditWP[k], &e.EditFC[k],   &e.EditSAT[k],
                                  &e.EditKsat[k], &e.EditG[k],  &e.EditZexp[k], &e.EditCN};
            ui::Edit& field = *fields[dice.Int(0, 7)];
            test::ShowSheetsOf(field);
            test::TypeOver(field, test::TypedNumber(dice, 0, 100, 1));
        }
    }

    // A person's click on a button of the editor: a field it leaves that refuses what it holds keeps the
    // click from happening (its message comes first), and the person clicks again.
    static void ClickLeavingField(ui::Button& button) {
        if (!button.Click()) EXPECT_TRUE(button.Click()) << button.Name;
    }

    static ProfileShown Shown(TSoilNewMenu& e) {
        ProfileShown shown{e.ProfDescriptionEdit.Text(), ShownNumber(e.EditCN), e.ComboREW.ItemIndex(), {}};
        for (int k = 0; k < e.WorkingCopy().NrSoilLayers; ++k)
            shown.Horizons.push_back({ShownNumber(e.EditD[k]), ShownNumber(e.EditSAT[k]),
                                      ShownNumber(e.EditFC[k]), ShownNumber(e.EditWP[k]),
                                      ShownNumber(e.EditKsat[k]), ShownNumber(e.EditZexp[k]),
                                      ShownNumber(e.EditG[k]), ShownNumber(e.EditA[k]),
                                      ShownNumber(e.EditB[k]), e.EditL[k].Text()});
        return shown;
    }

    // Random edits, shown as the editor shows them, saved under the name `saved`; a name the dialog refuses
    // first in some seeds, which writes nothing.
    void EditAndSaveAs(TSoilNewMenu& e, test::Dice& dice, const std::string& saved, ProfileShown& shown) {
        Edit(e, dice);
        const bool refusedFirst = dice.Chance(25);
        user.OnModal("CopyMenu", [this, &e, saved, refusedFirst, &shown](ui::Form& c) {
            auto& copy = static_cast<TCopyMenu&>(c);
            shown = Shown(e);
            if (refusedFirst) {
                const std::size_t messages = user.Messages().size();
                test::TypeOver(copy.EditNewName, "   ");
                copy.CopyButton.Click();
                EXPECT_TRUE(copy.Showing()) << "a file without a name is refused";
                EXPECT_GT(user.Messages().size(), messages)
                    << "a file without a name is refused with a message";
                EXPECT_FALSE(folder.Exists("DATA/" + saved + ".SOL"));
            }
            test::TypeOver(copy.EditNewName, saved);
            shown.Description = copy.EditDescription.Text();
            copy.CopyButton.Click();
        });
        ClickLeavingField(e.SaveAsButton);
    }

    void ExpectRead(const std::string& file, const ProfileShown& shown) {
        ASSERT_EQ(SoilFile, file);
        ASSERT_TRUE(test::ReadBack([&] { LoadSoilProfile(DataPath + file); }));
        EXPECT_EQ(rt::Trim(SoilDescription), rt::Trim(shown.Description)) << "field description";
        ASSERT_EQ(SoilProfile.HorizonCount, static_cast<int>(shown.Horizons.size()))
            << "field count of horizons";
        EXPECT_EQ(SoilProfile.CurveNumber, shown.CN) << "field CN";
        EXPECT_EQ(SoilProfile.REW, shown.REW) << "field REW";
        for (int k = 0; k < SoilProfile.HorizonCount; ++k) {
            SCOPED_TRACE("horizon " + std::to_string(k + 1));
            const rep_SoilHorizon& h = SoilHorizons[k];
            test::ExpectFieldsRead(HorizonFields, shown.Horizons[k],
                                   {h.Thickness, h.SAT, h.FC, h.WP, h.Ksat, double(h.Penetrability),
                                    double(h.GravelMass), h.CRa, h.CRb, h.HorizonName});
            EXPECT_EQ(rt::Trim(h.HorizonName), rt::Trim(shown.Horizons[k].Name)) << "field name";
        }
    }

    // The creation: its description and file name, every number of horizons looked at, a class of the
    // picker for each horizon (or none below the first, which ends the profile there) and a thickness.
    // What the creation shows of the profile it makes: the horizons down to the first without a class.
    struct Created {
        std::string Description;
        std::vector<std::pair<std::string, double>> Horizons; // class, thickness
    };

    void Create(TCreateSoilMenu& d, test::Dice& dice, unsigned seed, Created& made) {
        test::TypeOver(d.EditDescription, TextBySeed(dice, 60));
        test::PickEach(d.NumberBox, dice);
        const int horizons = 1 + dice.Turn(5, 2);
        ASSERT_TRUE(d.NumberBox.Pick(horizons - 1));
        for (int i = 1; i <= horizons; ++i) {
            if (i == 1 || !dice.Chance(15)) {
                const int row = 1 + dice.Turn(Classes, 3 * i);
                user.OnModal("SoilTypeMenu", [row](ui::Form& f) {
                    auto& picker = static_cast<TSoilTypeMenu&>(f);
                    ASSERT_LT(row, picker.LayerString.RowCount());
                    EXPECT_TRUE(picker.LayerString.SelectCell(0, row));
                });
                ASSERT_TRUE(d.LayerButton(i).Click());
            }
            const int offset = 61 + i;
            TypeNumber(
                d.EditThickness(i),
                dice.Turn(6, offset) >= 4
                    ? rt::FormatReal(dice.Chance(20) ? dice.Real(10, 100, 2) : dice.Real(0.05, 3, 2), 1, 2)
                    : TypedBySeed(dice, offset, limits::CreatedHorizonThickness.Low,
                                  limits::CreatedHorizonThickness.High, 2));
        }
        made.Description = d.EditDescription.Text();
        for (int i = 1; i <= horizons && d.LayerButton(i).Font.Color == ui::clNavy; ++i)
            made.Horizons.push_back({d.LayerButton(i).Caption(), ShownNumber(d.EditThickness(i))});
        const std::string created = "Created" + std::to_string(seed);
        switch (dice.Turn(6, 67)) {
        case 0: { // no name: refused, nothing written
            const std::size_t messages = user.Messages().size();
            test::TypeOver(d.EditFileName, "");
            ASSERT_TRUE(d.CreateButton.Click());
            EXPECT_TRUE(d.Showing()) << "a soil without a file name is refused";
            EXPECT_GT(user.Messages().size(), messages)
                << "a soil without a file name is refused with a message";
            EXPECT_FALSE(folder.Exists("DATA/" + created + ".SOL"));
            test::TypeOver(d.EditFileName, created);
            break;
        }
        case 1:
            test::TypeOver(d.EditFileName, "Created," + std::to_string(seed));
            break;
        default:
            test::TypeOver(d.EditFileName, created);
            break;
        }
        ASSERT_TRUE(d.CreateButton.Click());
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        Language = dice.Turn(2, 3);
        const std::string saved = "Saved" + std::to_string(seed);
        ProfileShown shown;
        Created made;
        user.OnModal("SoilNewMenu", [&](ui::Form& f) {
            auto& e = static_cast<TSoilNewMenu&>(f);
            // The editor opens on the profile as the creation showed it.
            EXPECT_EQ(rt::Trim(e.ProfDescriptionEdit.Text()), rt::Trim(made.Description))
                << "created description";
            EXPECT_EQ(e.WorkingCopy().NrSoilLayers, static_cast<int>(made.Horizons.size()))
                << "created horizons";
            for (int k = 0; k < e.WorkingCopy().NrSoilLayers && k < static_cast<int>(made.Horizons.size());
                 ++k) {
                EXPECT_EQ(rt::Trim(e.EditL[k].Text()), rt::Trim(made.Horizons[k].first))
                    << "created class " << k + 1;
                EXPECT_NEAR(ShownNumber(e.EditD[k]), made.Horizons[k].second, 0.005)
                    << "created thickness " << k + 1;
            }
            EditAndSaveAs(e, dice, saved, shown);
        });
        test::ShowModalThenClose(user, *CreateSoilMenu,
                                 [&](TCreateSoilMenu& d) { Create(d, dice, seed, made); });
        ExpectRead(saved + ".SOL", shown);
    }
};

TEST_F(SoilRoundTrip, CreatedAndEditedSoilsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("soil creation and editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*SoilNewMenu, drawn, EditorHidden, test::DrawLevel::WithTexts));
    EXPECT_TRUE(test::EveryControlDrawn(*CreateSoilMenu, drawn,
                                        {{"EditExtension", "shows the extension only, never enabled"},
                                         {"EditSoilType", "hidden: the class the picker hands back"},
                                         {"EditSAT", "hidden: the class the picker hands back"},
                                         {"EditFC", "hidden: the class the picker hands back"},
                                         {"EditWP", "hidden: the class the picker hands back"},
                                         {"EditRate", "hidden: the class the picker hands back"}},
                                        test::DrawLevel::WithTexts));
}

TEST_F(SoilRoundTrip, EditedSoilFilesAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("soil editor on an existing file", seed));
        test::Dice dice(seed);
        // A soil file as a user keeps one: random horizons within the reader's limits, some closed to the
        // roots below the top one, read by the loader.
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
            // The top horizon is never closed to roots; one below it may be.
            h.Penetrability = k == 0 ? dice.Int(20, 100) : dice.Chance(30) ? dice.Int(0, 50) : 100;
            h.GravelMass = dice.Int(0, 60);
        }
        const std::string existing = "Existing" + std::to_string(seed),
                          saved = "Saved" + std::to_string(seed);
        SoilFile = existing + ".SOL";
        SoilFileFull = DataPath + SoilFile;
        SaveSoilProfile(SoilFileFull);
        ASSERT_TRUE(test::ReadBack([] { LoadSoilProfile(SoilFileFull); }));
        const std::string before = folder.Read("DATA/" + SoilFile);
        ProfileShown shown;
        user.Show(*SoilNewMenu);
        // Saved under a new name, into its own file (Main Menu, Yes), or not at all (Cancel).
        Language = dice.Turn(2, 9);
        const int way = dice.Turn(4, 1);
        if (way == 0) {
            Edit(*SoilNewMenu, dice);
            // Asked, as the description typed is another.
            user.OnModal("ConfirmForm", [&shown](ui::Form& f) {
                shown = Shown(*SoilNewMenu);
                static_cast<TConfirmForm&>(f).BitBtnYes.Click();
            });
            ClickLeavingField(SoilNewMenu->SaveButton);
        } else if (way == 1) {
            Edit(*SoilNewMenu, dice);
            ClickLeavingField(SoilNewMenu->CancelButton);
        } else {
            EditAndSaveAs(*SoilNewMenu, dice, saved, shown);
        }
        EXPECT_FALSE(SoilNewMenu->Showing());
        if (SoilNewMenu->Showing()) SoilNewMenu->CancelButton.Click();
        if (way == 1) {
            EXPECT_EQ(SoilFile, existing + ".SOL");
            EXPECT_EQ(folder.Read("DATA/" + SoilFile), before) << "Cancel writes nothing";
            continue;
        }
        if (way != 0)
            EXPECT_EQ(folder.Read("DATA/" + existing + ".SOL"), before) << "Save as writes another file";
        // Opened again on the soil saved, which the state deepens to the crop's roots when it is shallower:
        // the editor shows what it saved, and a later save (of another description) writes it again.
        user.Show(*SoilNewMenu);
        const ProfileShown again = Shown(*SoilNewMenu);
        ASSERT_EQ(again.Horizons.size(), shown.Horizons.size());
        for (std::size_t k = 0; k < shown.Horizons.size(); ++k)
            EXPECT_NEAR(again.Horizons[k].Thickness, shown.Horizons[k].Thickness, 0.005)
                << "thickness of horizon " << k + 1 << " shown when opened again";
        test::TypeOver(SoilNewMenu->ProfDescriptionEdit, "opened again " + std::to_string(seed));
        shown.Description = SoilNewMenu->ProfDescriptionEdit.Text();
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        ClickLeavingField(SoilNewMenu->SaveButton);
        EXPECT_FALSE(SoilNewMenu->Showing());
        ExpectRead(way == 0 ? existing + ".SOL" : saved + ".SOL", shown);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*SoilNewMenu, drawn, EditorHidden, test::DrawLevel::WithTexts));
}

} // namespace

namespace {

// A soil of one loam horizon saved as Name and taken as the soil in use, as choosing it would.
void UseLoamSoil(const std::string& Name, const std::string& Description, double Thickness) {
    SoilDescription = Description;
    SoilProfile.CurveNumber = 72;
    SoilProfile.REW = 9;
    SoilProfile.HorizonCount = 1;
    SoilHorizons[0] = rep_SoilHorizon{};
    SoilHorizons[0].HorizonName = "loam";
    SoilHorizons[0].Thickness = Thickness;
    SoilHorizons[0].SAT = 46;
    SoilHorizons[0].FC = 31;
    SoilHorizons[0].WP = 15;
    SoilHorizons[0].Ksat = 500;
    SoilHorizons[0].Penetrability = 100;
    SoilHorizons[0].GravelMass = 0;
    SoilFile = Name;
    SoilFileFull = DataPath + SoilFile;
    SaveSoilProfile(SoilFileFull);
    ASSERT_TRUE(test::ReadBack([] { TakeSoilFile(SoilFile, SoilFileFull); }));
}

// A new soil whose file cannot be written is not the soil in use: the profile and its compartments
// stay as they were, no editor opens on it, and the creation stays open with what was chosen.
TEST_F(SoilRoundTrip, ACreationWhoseFileCannotBeWrittenLeavesTheSoilInUse) {
    ProgramSettings.DefaultCompartmentThickness = 0.10;
    ASSERT_NO_FATAL_FAILURE(UseLoamSoil("InUse.SOL", "in use", 1.2));
    const int compartments = NrCompartments;
    ASSERT_GT(compartments, 1);
    rt::CreateDirectories(SaveCopyOf(DataPath + "Blocked.SOL")); // where the new file is put together
    const SharedStateSnapshot before;
    test::ShowModal(user, *CreateSoilMenu, [&](TCreateSoilMenu& d) {
        ASSERT_TRUE(d.NumberBox.Pick(1));
        test::TypeInto(d.EditFileName, "Blocked");
        user.ForgetMessages();
        d.CreateButton.Click();
        EXPECT_TRUE(d.Showing()) << "the creation stays open";
        EXPECT_FALSE(user.Messages().empty()) << "the refusal is said";
        EXPECT_EQ(d.NumberBox.ItemIndex(), 1);
        d.CancelButton.Click();
    });
    EXPECT_EQ(SoilFile, "InUse.SOL");
    EXPECT_EQ(NrCompartments, compartments);
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "nothing of the creation is kept";
}

} // namespace

namespace {

// A soil saved shallower than the crop's rooting depth: its compartments reach the roots, as the loader's
// do for the same files (the crop roots to 1.20 m in a profile of 0.50 m).
TEST_F(SoilRoundTrip, ASoilSavedShallowerThanTheRootsHasTheLoadersCompartments) {
    ProgramSettings.DefaultCompartmentThickness = 0.10;
    ASSERT_NO_FATAL_FAILURE(UseLoamSoil("Deep.SOL", "deep", 2.0));
    user.OnModal("ConfirmForm", [](ui::Form& f) { static_cast<TConfirmForm&>(f).BitBtnYes.Click(); });
    test::ShowModal(user, *SoilNewMenu, [](TSoilNewMenu& e) {
        test::TypeInto(e.EditD[0], "0.50");
        e.SaveButton.Click();
    });
    const int saved = NrCompartments;
    const double bottom = SoilHorizons[0].Thickness; // the horizon reaches the compartments
    LoadSoilProfile(SoilFileFull);
    EXPECT_EQ(SoilHorizons[0].Thickness, 0.50) << "the file holds the profile typed";
    TakeSoilFile(SoilFile, SoilFileFull);
    FitCompartmentsForRun(); // as the loader takes a project's soil
    EXPECT_EQ(NrCompartments, 12);
    EXPECT_EQ(saved, NrCompartments);
    EXPECT_EQ(bottom, SoilHorizons[0].Thickness);
}

} // namespace
