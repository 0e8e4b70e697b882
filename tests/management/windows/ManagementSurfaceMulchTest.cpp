// The field surface practices and mulches pages of the field management editor as a user meets them:
// the four alternatives and what each stores, the curve number set by a percentage, by its value or from
// the guide, the bund height, the classes and types of mulches, and the description of the practices.
#include "ManagementEditorFixture.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "management/WeedShapeEstimate.h"
#include "management/windows/CNadjust.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <string>

using testing::HasSubstr;

namespace {

// No file, nothing set, a soil of curve number SoilCN whose top horizon drains as group B.
void NoFileOnSoil(int SoilCN) {
    Language = 0;
    SetFieldManagementToNone();
    ManagementFile = NoFileName;
    SoilProfile.CurveNumber = SoilCN;
    SoilHorizons[0].Ksat = 500;
}

// The example project with a crop whose biomass responds to soil fertility stress.
void ExampleCropWithoutFile(const test::ProgramFolder& folder) {
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    CropFile = "GenericGDD.CRO";
    ReadCropFile(DataPath + CropFile);
    DeriveCropTimings();
    SetFieldManagementToNone();
    ManagementFile = NoFileName;
}

} // namespace

// Picking "affect surface runoff" with no change used to be stored as "do NOT affect" without a word.
TEST(ManagementSurfacePage, AffectingRunoffProposesAnIncreaseOfTenPercentThatIsStored) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    NoFileOnSoil(72);
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        EXPECT_TRUE(f.RadioROsoil.Checked());
        EXPECT_TRUE(f.PanelROsoil.Visible);
        EXPECT_FALSE(f.PanelROfield.Visible);
        EXPECT_EQ(f.LabelPlusMin.Caption(), "not affected");
        EXPECT_EQ(f.LabelHydroSG.Caption(), " 'B' ");
        EXPECT_EQ(f.LabelDefaultCN.Caption(), " CN = 72 ");
        EXPECT_TRUE(f.BoxSoil.Enabled);
        EXPECT_FALSE(f.BoxField.Enabled);
        test::SelectPage(f.SurfaceSheet);
        ASSERT_TRUE(f.RadioROfield.Click());
        EXPECT_EQ(f.Work.CNChange, 10);
        EXPECT_EQ(f.ComboBoxAdjustCN.Text(), "increased");
        EXPECT_EQ(f.LabelPlusMin.Caption(), "increased");
        EXPECT_EQ(rt::Trim(f.EditAdjustCNProc.Text()), "10");
        EXPECT_EQ(rt::Trim(f.EditAdjustCNVal.Text()), "79"); // round(1.1 x 72)
        EXPECT_EQ(f.LabelCNadj.Caption(), "CN = 79");
        EXPECT_TRUE(f.PanelROfield.Visible);
        EXPECT_FALSE(f.PanelROsoil.Visible);
        EXPECT_TRUE(f.BoxField.Enabled);
        EXPECT_FALSE(f.BoxSoil.Enabled);
        f.MainMenuButton.Click();
    });
    EXPECT_EQ(FieldManagement.CNChange, 10);
    EXPECT_TRUE(FieldManagement.RunoffNotAffected);
    EXPECT_EQ(ManagementDescription, "Runoff increased");
}

TEST(ManagementSurfacePage, TheChangeFollowsTheDirectionTheSizeAndTheAdjustedCurveNumber) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    NoFileOnSoil(80);
    FieldManagement.CNChange = 20;
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        EXPECT_TRUE(f.RadioROfield.Checked());
        // 80 raised by 20 % is 96: very high runoff.
        EXPECT_EQ(rt::Trim(f.EditAdjustCNVal.Text()), "96");
        EXPECT_TRUE(f.PanelCN100.Visible);
        EXPECT_FALSE(f.PanelCN40.Visible);
        test::SelectPage(f.SurfaceSheet);
        ASSERT_TRUE(f.ComboBoxAdjustCN.Pick(0));
        EXPECT_EQ(f.Work.CNChange, -20);
        EXPECT_EQ(f.LabelPlusMin.Caption(), "reduced");
        test::TypeInto(f.EditAdjustCNProc, "45"); // reduced by 45 %: 44, very small runoff
        EXPECT_EQ(f.Work.CNChange, -45);
        EXPECT_EQ(rt::Trim(f.EditAdjustCNVal.Text()), "44");
        EXPECT_TRUE(f.PanelCN40.Visible);
        EXPECT_FALSE(f.PanelCN100.Visible);
        user.ExpectMessage(HasSubstr("Maximum (=      65)"));
        test::TypeInto(f.EditAdjustCNProc, "70");
        EXPECT_EQ(f.Work.CNChange, -65);
        ASSERT_TRUE(f.SpinButtonProcCN.ClickDown());
        EXPECT_EQ(f.Work.CNChange, -65) << "no further down than -65";
        test::TypeInto(f.EditAdjustCNProc, "1");
        ASSERT_TRUE(f.SpinButtonProcCN.ClickUp());
        EXPECT_EQ(f.Work.CNChange, 0) << "up within 'reduced' stops at 0";
        // No change of the curve number is what the file holds as practices that do not affect runoff:
        // shown so at once, as the editor opened again on the file shows it.
        EXPECT_TRUE(f.RadioROsoil.Checked());
        EXPECT_FALSE(f.SpinButtonProcCN.CanUserAct());
        ASSERT_TRUE(f.RadioROfield.Click()); // the field's practices again: an increase of 10 % proposed
        EXPECT_EQ(f.Work.CNChange, 10);
        EXPECT_EQ(f.ComboBoxAdjustCN.Text(), "increased");
        user.ExpectMessage(HasSubstr("\"abc\" is not a number"));
        test::TypeInto(f.EditAdjustCNProc, "abc");
        EXPECT_EQ(f.Work.CNChange, 10) << "text that is not a number leaves the change";
        // The adjusted curve number typed: 100 stops at 95 and the change follows from it.
        user.ExpectMessage(HasSubstr("Maximum (=      95)"));
        test::TypeInto(f.EditAdjustCNVal, "100");
        EXPECT_EQ(f.Work.CNChange, 19); // round(100 x 95 / 80) - 100
        EXPECT_EQ(rt::Trim(f.EditAdjustCNVal.Text()), "95");
        EXPECT_EQ(f.ComboBoxAdjustCN.Text(), "increased");
        ASSERT_TRUE(f.SpinButtonValCN.ClickDown());
        EXPECT_EQ(f.Work.CNChange, 18); // 94 -> round(117.5) - 100
        user.ExpectMessage("ERROR:\nadjusted curve number: \"x\" is not a number");
        test::TypeInto(f.EditAdjustCNVal, "x");
        EXPECT_EQ(f.Work.CNChange, 18) << "text that is not a number leaves the change";
        f.CancelButton.Click();
    });
}

// The guide hands over the change shown and gives back the change picked when it is accepted.
TEST(ManagementSurfacePage, TheGuideToAdjustmentsOpensAndItsChoiceComesBack) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "Accept" : "Cancel");
        test::ProgramFolder folder;
        test::ScriptedUser user;
        NoFileOnSoil(70);
        FieldManagement.CNChange = -5;
        user.OnModal("CNadjustmentForm", [accept](ui::Form& form) {
            auto& g = static_cast<TCNadjustmentForm&>(form);
            EXPECT_EQ(g.SelectedChange(), -5) << "the editor's change goes in";
            EXPECT_EQ(g.LabelHydroSG2.Caption(), " 'B' ");
            g.ComboBoxCoverType.Pick(3); // pasture, group B, Poor: +15
            ASSERT_TRUE(g.StringGridGeSG.SelectCell(0, 0));
            (accept ? g.AcceptButton : g.CancelButton).Click();
        });
        DialogAccepted = true;
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            test::SelectPage(f.SurfaceSheet);
            ASSERT_TRUE(f.InfoButton.CanUserAct());
            EXPECT_EQ(f.InfoButton.Caption(), "guide to adjustments");
            ASSERT_TRUE(f.InfoButton.Click());
            EXPECT_EQ(f.Work.CNChange, accept ? 15 : -5);
            EXPECT_EQ(f.LabelPlusMin.Caption(), accept ? "increased" : "reduced");
            EXPECT_EQ(rt::Trim(f.EditAdjustCNVal.Text()),
                      accept ? "80" : "66"); // halves go to the even neighbour
            EXPECT_TRUE(DialogAccepted) << "the opener's flag is given back";
            f.MainMenuButton.Click();
        });
        EXPECT_EQ(FieldManagement.CNChange, accept ? 15 : -5);
    }
}

TEST(ManagementSurfacePage, BundsProposeThirtyCentimetresAndUnreadableTextLeavesTheirHeight) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    NoFileOnSoil(72);
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        test::SelectPage(f.SurfaceSheet);
        ASSERT_TRUE(f.RadioBunds.Click());
        EXPECT_EQ(f.EditBundHeight.Text(), "  0.30");
        EXPECT_TRUE(f.StorageGroup.Visible);
        EXPECT_TRUE(f.BoxStorage.Enabled);
        EXPECT_EQ(f.LabelNA2.Hint, "N/A : not applicable");
        test::TypeInto(f.EditBundHeight, "0.10");
        user.ExpectMessage("ERROR:\nbund height: \"high\" is not a number");
        test::TypeInto(f.EditBundHeight, "high");
        EXPECT_EQ(f.EditBundHeight.Text(), "  0.10");
        // Another practice tried and the bunds picked back: the height typed comes back with them.
        ASSERT_TRUE(f.RadioROno.Click());
        ASSERT_TRUE(f.RadioBunds.Click());
        EXPECT_EQ(f.EditBundHeight.Text(), "  0.10");
        f.MainMenuButton.Click();
    });
    EXPECT_DOUBLE_EQ(FieldManagement.BundHeight, 0.10);
    EXPECT_FALSE(FieldManagement.RunoffNotAffected);
    // Stored bunds open on their own page with their height.
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        EXPECT_TRUE(f.RadioBunds.Checked());
        EXPECT_EQ(f.EditBundHeight.Text(), "  0.10");
        test::SelectPage(f.SurfaceSheet);
        ASSERT_TRUE(f.RadioROno.Click());
        EXPECT_TRUE(f.PanelNoRO.Visible);
        EXPECT_FALSE(f.StorageGroup.Visible);
        f.MainMenuButton.Click();
    });
    EXPECT_DOUBLE_EQ(FieldManagement.BundHeight, 0.0);
    EXPECT_FALSE(FieldManagement.RunoffNotAffected);
    EXPECT_EQ(ManagementDescription, "No runoff");
}

// A class list picked and picked back in one showing gives back the value the editor held, read or typed,
// not the value of its class: the file is left as it was.
TEST(ManagementMulchPage, AClassPickedBackGivesBackTheValueHeld) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Language = 0;
    ExampleCropWithoutFile(folder);
    FieldManagement.MulchCoverSeason = 37;
    FieldManagement.MulchEffect = 63;
    const struct {
        const char* what;
        ui::ComboBox TManagementMenu::*list;
        int ManagementWorkingCopy::*value;
        int held;
    } cases[] = {
        {"mulch cover", &TManagementMenu::ComboBoxMulches, &ManagementWorkingCopy::MulchCover, 37},
        {"mulch type", &TManagementMenu::ComboBoxTypeMulch, &ManagementWorkingCopy::MulchEffect, 63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            ui::ComboBox& list = f.*c.list;
            test::ShowSheetsOf(list);
            const int was = list.ItemIndex();
            ASSERT_TRUE(list.Pick(was == 0 ? 1 : 0));
            EXPECT_NE(f.Work.*c.value, c.held);
            ASSERT_TRUE(list.Pick(was));
            EXPECT_EQ(f.Work.*c.value, c.held);
            f.CancelButton.Click();
        });
    }
}

// The weed lists and the soil fertility class, picked away and back in one showing of a file: the value
// the file holds comes back, with the change and shape a weed cover's pick moved, and the saved file is
// left byte for byte as it was.
TEST(ManagementMulchPage, AWeedOrFertilityClassPickedBackLeavesTheFileAsItWas) {
    const struct {
        const char* what;
        ui::ComboBox TManagementMenu::*list;
        int away; // the item picked before the file's own class is picked back
    } cases[] = {
        {"weed cover", &TManagementMenu::ComboBoxTypeWeed, 0},
        {"weed cover, more weeds", &TManagementMenu::ComboBoxTypeWeed, 6},
        {"weed change", &TManagementMenu::ComboBoxDeltaRC, 1},
        {"weed expansion", &TManagementMenu::ComboBoxCCexpansion, 0},
        {"weed replacement", &TManagementMenu::ComboBoxReplacement, 0},
        {"soil fertility", &TManagementMenu::ComboBoxSoilFertility, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        Language = 0;
        ExampleCropWithoutFile(folder);
        Crop.CropKind = CropKindForage; // the replacement list is on the self-thinning page
        // None of them a class's own value: a class picked back gives its own value, not these.
        FieldManagement.FertilityStress = 37;
        FieldManagement.WeedCoverClosure = 22;
        FieldManagement.WeedCoverChange = -30;
        FieldManagement.WeedShape = 1.7;
        FieldManagement.WeedReplacement = 60;
        ManagementFile = "weeds.MAN";
        ManagementFileFull = folder.Path("DATA/weeds.MAN");
        SaveFieldManagement(ManagementFileFull);
        LoadFieldManagement(ManagementFileFull);
        const std::string before = folder.Read("DATA/weeds.MAN");
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            ui::ComboBox& list = f.*c.list;
            test::ShowSheetsOf(list);
            const int was = list.ItemIndex();
            ASSERT_NE(was, c.away);
            const ManagementWorkingCopy opened = f.Work;
            ASSERT_TRUE(list.Pick(c.away));
            test::ShowSheetsOf(list);
            ASSERT_TRUE(list.Pick(was));
            EXPECT_EQ(f.Work.FertilityStress, opened.FertilityStress);
            EXPECT_EQ(f.Work.WeedCover, opened.WeedCover);
            EXPECT_EQ(f.Work.WeedChange, opened.WeedChange);
            EXPECT_EQ(f.Work.WeedShape, opened.WeedShape);
            EXPECT_EQ(f.Work.WeedReplacement, opened.WeedReplacement);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(f.MainMenuButton.Click());
            user.DropScripts("ConfirmForm");
        });
        EXPECT_EQ(folder.Read("DATA/weeds.MAN"), before);
    }
}

TEST(ManagementMulchPage, AFertilityClassPickedBackGivesBackTheWeedChangeNoStressRaised) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Language = 0;
    ExampleCropWithoutFile(folder);
    // Stressed, with weeds that nearly vanish by the end: without stress they must keep more room.
    FieldManagement.FertilityStress = 37;
    FieldManagement.WeedCoverClosure = 30;
    FieldManagement.WeedCoverChange = -95;
    FieldManagement.WeedShape = 1.7;
    ManagementFile = "weeds.MAN";
    ManagementFileFull = folder.Path("DATA/weeds.MAN");
    SaveFieldManagement(ManagementFileFull);
    LoadFieldManagement(ManagementFileFull);
    const std::string before = folder.Read("DATA/weeds.MAN");
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        ui::ComboBox& list = f.ComboBoxSoilFertility;
        test::ShowSheetsOf(list);
        const int was = list.ItemIndex();
        ASSERT_NE(was, 0);
        const ManagementWorkingCopy opened = f.Work;
        ASSERT_TRUE(list.Pick(0)); // no stress
        ASSERT_NE(f.Work.WeedChange, opened.WeedChange) << "the fixture must raise the change";
        ASSERT_TRUE(list.Pick(was));
        EXPECT_EQ(f.Work.FertilityStress, opened.FertilityStress);
        EXPECT_EQ(f.Work.WeedChange, opened.WeedChange);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        ASSERT_TRUE(f.MainMenuButton.Click());
        user.DropScripts("ConfirmForm");
    });
    EXPECT_EQ(folder.Read("DATA/weeds.MAN"), before);

    // A change the user set in between stays: the pick back no longer gives the held one.
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        ui::ComboBox& list = f.ComboBoxSoilFertility;
        test::ShowSheetsOf(list);
        const int was = list.ItemIndex();
        ASSERT_TRUE(list.Pick(0));
        test::ShowSheetsOf(f.ComboBoxDeltaRC);
        ASSERT_TRUE(f.ComboBoxDeltaRC.Pick(2));
        const int set = f.Work.WeedChange;
        test::ShowSheetsOf(list);
        ASSERT_TRUE(list.Pick(was));
        EXPECT_EQ(f.Work.WeedChange, set);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
        ASSERT_TRUE(f.MainMenuButton.Click());
        user.DropScripts("ConfirmForm");
    });
}

TEST(ManagementMulchPage, AWeedExpansionClassPickedBackGivesBackTheChangeItsRiseRaised) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Language = 0;
    ExampleCropWithoutFile(folder);
    // No stress: the weeds keep the room their rise of CCx makes, which the file's change just gives.
    const int cover = 30;
    const double shape = 1.7;
    const double steep =
        WeedCCxRise(cover, Crop.CCx, 100.0) > WeedCCxRise(cover, Crop.CCx, -10.0) ? 100.0 : -10.0;
    const int rise = WeedCCxRise(cover, Crop.CCx, shape);
    ASSERT_GT(WeedCCxRise(cover, Crop.CCx, steep), rise + 1) << "the other class must need more room";
    FieldManagement.FertilityStress = 0;
    FieldManagement.WeedCoverClosure = cover;
    FieldManagement.WeedCoverChange = static_cast<int>(rt::Round((rise + 1.0) / cover * 100.0 - 100.0));
    FieldManagement.WeedShape = shape;
    ManagementFile = "weeds.MAN";
    ManagementFileFull = folder.Path("DATA/weeds.MAN");
    SaveFieldManagement(ManagementFileFull);
    LoadFieldManagement(ManagementFileFull);
    const std::string before = folder.Read("DATA/weeds.MAN");
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        ui::ComboBox& list = f.ComboBoxCCexpansion;
        test::ShowSheetsOf(list);
        const int was = list.ItemIndex();
        const ManagementWorkingCopy opened = f.Work;
        ASSERT_TRUE(list.Pick(steep > 0 ? 4 : 0));
        ASSERT_NE(f.Work.WeedChange, opened.WeedChange) << "the fixture must raise the change";
        ASSERT_TRUE(list.Pick(was));
        EXPECT_EQ(f.Work.WeedShape, opened.WeedShape);
        EXPECT_EQ(f.Work.WeedChange, opened.WeedChange);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        ASSERT_TRUE(f.MainMenuButton.Click());
        user.DropScripts("ConfirmForm");
    });
    EXPECT_EQ(folder.Read("DATA/weeds.MAN"), before);
}

TEST(ManagementMulchPage, ClassesAndTypesSetTheCoverAndTheEffect) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Language = 0;
    ExampleCropWithoutFile(folder);
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        test::SelectPage(f.MulchSheet);
        EXPECT_FALSE(f.GroupBoxTypeMulch.Visible) << "no cover, no type";
        EXPECT_TRUE(f.LabelNoMulches.Visible);
        EXPECT_EQ(f.ERedInLabel.Caption(), " 0 %");
        EXPECT_TRUE(f.RadioPlotErel.Checked());
        EXPECT_TRUE(f.ErelPanel.Visible);
        struct Cover {
            const char* Typed;
            int Item;
        };
        for (const Cover& c :
             {Cover{"40", 1}, Cover{"41", 2}, Cover{"60", 3}, Cover{"99", 3}, Cover{"100", 4}}) {
            test::TypeInto(f.EditProcentMulch, c.Typed);
            EXPECT_EQ(f.ComboBoxMulches.ItemIndex(), c.Item) << c.Typed;
        }
        EXPECT_TRUE(f.GroupBoxTypeMulch.Visible);
        EXPECT_EQ(f.ComboBoxTypeMulch.Text(), " organic plant materials");
        EXPECT_FALSE(f.PanelEffect.Visible);
        EXPECT_EQ(f.ERedInLabel.Caption(), " 50 %");
        ASSERT_TRUE(f.ComboBoxTypeMulch.Pick(1));
        EXPECT_EQ(f.Work.MulchEffect, 100);
        EXPECT_EQ(f.ERedInLabel.Caption(), " 100 %");
        EXPECT_TRUE(f.ImageNoEvap.Visible);
        ASSERT_TRUE(f.ComboBoxTypeMulch.Pick(2));
        EXPECT_EQ(f.Work.MulchEffect, 75);
        EXPECT_TRUE(f.PanelEffect.Visible);
        EXPECT_FALSE(f.ImageNoEvap.Visible);
        test::TypeInto(f.EditEffectEvap, "50");
        EXPECT_EQ(f.ComboBoxTypeMulch.ItemIndex(), 0) << "50 % is organic";
        EXPECT_FALSE(f.PanelEffect.Visible);
        ASSERT_TRUE(f.ComboBoxMulches.Pick(1));
        EXPECT_EQ(f.Work.MulchCover, 25);
        EXPECT_EQ(f.ERedInLabel.Caption(), " 12 %") << "12.5 goes to the even neighbour";
        // The relative evaporation chart and the coefficients share one place.
        ASSERT_TRUE(f.RadioPlotCoeff.Click());
        EXPECT_FALSE(f.ErelPanel.Visible);
        EXPECT_TRUE(f.ETpotPanel.Visible);
        EXPECT_GT(f.ChartKc.Picture.Ops.size(), 2u);
        ASSERT_TRUE(f.RadioPlotErel.Click());
        EXPECT_TRUE(f.ErelPanel.Visible);
        EXPECT_GT(f.ChartErel.Picture.Ops.size(), 2u);
        f.MainMenuButton.Click();
    });
    EXPECT_EQ(FieldManagement.MulchCoverSeason, 25);
    EXPECT_EQ(FieldManagement.MulchEffect, 50);
}

// The description names the fertility by the class the list shows, not by the stress level.
TEST(ManagementDescription, NamesTheSoilFertilityClassThenTheOtherPractices) {
    for (int language : {0, 1}) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        ExampleCropWithoutFile(folder);
        Language = language;
        ASSERT_TRUE(Crop.FertilityResponseOn);
        std::string shown;
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            test::SelectPage(f.FertilitySheet);
            ASSERT_TRUE(f.ComboBoxSoilFertility.Pick(2)); // moderate
            shown = rt::Trim(f.ComboBoxSoilFertility.Text());
            test::TypeInto(f.EditProcentMulch, "30");
            test::SelectPage(f.SurfaceSheet);
            ASSERT_TRUE(f.RadioBunds.Click());
            f.MainMenuButton.Click();
        });
        EXPECT_GT(FieldManagement.FertilityStress, 0);
        EXPECT_EQ(shown, language == 1 ? "modérée" : "moderate");
        EXPECT_EQ(ManagementDescription, language == 1 ? "Fertilité de sol: modérée/Paillis/Digettes de sol"
                                                       : "moderate soil fertility/Mulches/Soil bunds");
    }
    Language = 0;
}

// The summary column shows what the file will hold: a change of the curve number picked and then left for
// the soil's own runoff is not stored, and the summary does not keep it. Opened again on what was stored,
// the editor shows the same words.
TEST(ManagementSurfacePage, TheSummaryShowsTheRunoffTheFileWillHoldAfterTheChoiceIsChangedBack) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    NoFileOnSoil(61);
    std::string shownCN, shownWord;
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        test::SelectPage(f.SurfaceSheet);
        ASSERT_TRUE(f.RadioROfield.Click());
        EXPECT_EQ(f.LabelCNadj.Caption(), "CN = 67");
        EXPECT_EQ(f.LabelPlusMin.Caption(), "increased");
        ASSERT_TRUE(f.RadioROsoil.Click());
        shownCN = f.LabelCNadj.Caption();
        shownWord = f.LabelPlusMin.Caption();
        f.MainMenuButton.Click();
    });
    EXPECT_EQ(FieldManagement.CNChange, 0);
    EXPECT_EQ(shownWord, "not affected");
    EXPECT_EQ(shownCN, "CN = 61");
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        test::SelectPage(f.SurfaceSheet);
        EXPECT_EQ(f.LabelCNadj.Caption(), shownCN);
        EXPECT_EQ(f.LabelPlusMin.Caption(), shownWord);
        // Back to the field's own change: the change its panel kept is the one shown and stored.
        ASSERT_TRUE(f.RadioROfield.Click());
        EXPECT_EQ(f.LabelPlusMin.Caption(), "increased");
        f.CancelButton.Click();
    });
}
