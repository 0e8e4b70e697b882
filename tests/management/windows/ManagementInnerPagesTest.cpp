// The inner pages of the field management editor: the soil fertility page's biomass gauge, relation chart
// and parameters; the weed page's classes, its cover at the end of the season and the shape factor the
// searches find; the harvests page's modes, criteria and first rule.
#include "ManagementEditorFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "management/FertilityStressSearch.h"
#include "management/WeedShapeEstimate.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

// The tests open the editor with OpenManagementEditor, work in one inner page and cancel. They
// compare what the controls show with the editor's working copy, Work, and with functions of the
// core such as LowestWeedShape and WeedCCxRise, so few expected numbers are fixed by hand. What
// the editor starts from is set in the globals Crop and FieldManagement before it opens, and since
// Cancel stores nothing, the same globals serve a second showing. This helper loads the example
// project for the tests that need a climate and a calibrated crop; the data folder must be copied
// before the project is read.
void UseExampleEnvironment(test::ProgramFolder& folder) {
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
}

// A crop with a calibrated response is shown first without stress and then with a class picked; a
// second showing has the response switched off, where the same page must hide its charts and its
// spin button.
TEST(ManagementFertilityPages, GaugeRelationAndParametersFollowTheStress) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseExampleEnvironment(folder);
    ASSERT_TRUE(Crop.FertilityResponseOn);
    // At 100 % the water productivity is not reduced during yield formation, so the label checked
    // below must show WP* itself.
    Crop.WPYieldFormation = 100;
    // The copies are taken after the change above, so the comparisons at the end see only what the
    // editor does.
    const rep_Crop cropBefore = Crop;
    const rep_FieldManagement before = FieldManagement;
    const SharedStateSnapshot whole;
    test::OpenManagementEditor(user, [&](TManagementMenu& m) {
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.FertilitySheet.PageIndex()));
        EXPECT_EQ(m.SFPages.ActivePage(), &m.TabSheetSFCC);
        EXPECT_FALSE(m.TabSheetParam.TabVisible) << "the parameters come with the effects";
        // The relation of the crop's trial seasons: its frame, the fitted line and seven points.
        const FertilityRelation r = FertilityRelationOf(Crop, CycleTemperaturesOfCrop(Crop));
        // The relation is computed here from the same crop and formatted in the same way, so the
        // label has to agree to the sixth decimal.
        EXPECT_EQ(m.Labelb0.Caption(), rt::FormatReal(r.b0, 10, 6));
        EXPECT_EQ(m.Labelb2.Caption(), rt::FormatReal(r.b2, 10, 6));
        EXPECT_GE(m.ImageRelationship.Picture.Ops.size(), 9u);
        // No stress: the whole biomass, no marker on the relation.
        EXPECT_EQ(m.GaugeB.Progress(), 100);
        EXPECT_FALSE(m.ShapeBstress.Visible);
        EXPECT_EQ(m.LabelFertClass4.Caption(), "no soil fertiltiy stress <");
        // Both sides are truth values: the label is blank exactly when the crop is in calendar
        // days and filled when it is in growing degree days.
        EXPECT_EQ(m.LabelGDDCD.Caption().empty(), Crop.CalendarDaysMode);
        EXPECT_EQ(m.LWP.Caption(), rt::Trim(rt::FormatReal(Crop.WPStar, 5, 1)) + " g/m2")
            << "WP* is not reduced in yield formation";
        ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(2));
        // The biomass reached is read once and the other displays are checked against it. With 60
        // the gauge must stand at 60, the mulch page must name 60 % and the drop must be 40 %.
        const int b = test::ShownInt(m.EditBpot);
        EXPECT_EQ(m.GaugeB.Progress(), b);
        EXPECT_TRUE(m.ShapeBstress.Visible);
        EXPECT_EQ(m.LabelBred3.Caption(), "(" + std::to_string(b) + " % biomass production)");
        EXPECT_EQ(m.LabelDropB.Caption(), std::to_string(100 - b) + " %");
        EXPECT_EQ(m.LabelFertClass4.Caption(),
                  std::to_string(m.Work.FertilityStress) + " % soil fertiltiy stress <");
        EXPECT_EQ(m.LCCxOut.Caption(),
                  "CCx(adj) = " + m.LCCxA2.Caption()); // the canopy page shows the same value
        EXPECT_EQ(m.CCxWandCC.Caption(), m.LCCxA2.Caption());
        // "effect" opens the effects and the parameters' tab; "close" goes back to the canopy.
        ASSERT_TRUE(m.SFPages.SelectTab(m.TabSheetB.PageIndex()));
        ASSERT_TRUE(m.OpenSFButton.Click());
        EXPECT_TRUE(m.DisplayEffectsPanel.Visible);
        EXPECT_FALSE(m.OpenSFButton.Visible);
        // Closing starts from the parameters' tab, the one about to be hidden, so the page must
        // move to a tab that remains.
        ASSERT_TRUE(m.SFPages.SelectTab(m.TabSheetParam.PageIndex()));
        ASSERT_TRUE(m.CloseSFButton.Click());
        EXPECT_FALSE(m.DisplayEffectsPanel.Visible);
        EXPECT_FALSE(m.TabSheetParam.TabVisible);
        EXPECT_EQ(m.SFPages.ActivePage(), &m.TabSheetSFCC);
        // Entering the page again starts on the canopy with the effects closed.
        ASSERT_TRUE(m.OpenSFButton.Click());
        // Leaving for the mulch page with the effects open sets up the state that entering again
        // has to put back.
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.MulchSheet.PageIndex()));
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.FertilitySheet.PageIndex()));
        EXPECT_FALSE(m.DisplayEffectsPanel.Visible);
        EXPECT_FALSE(m.TabSheetParam.TabVisible);
        ASSERT_TRUE(m.CancelButton.Click());
    });
    EXPECT_TRUE(test::StatesEqual(FieldManagement, before)) << "Cancel stores nothing";
    EXPECT_TRUE(test::StatesEqual(Crop, cropBefore)) << "the crop's trial seasons leave the crop as it was";
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "nor anything else";

    // Changed only after the comparisons above, which would otherwise report it as a difference
    // made by the editor.
    Crop.FertilityResponseOn = false;
    test::OpenManagementEditor(user, [&](TManagementMenu& m) {
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.FertilitySheet.PageIndex()));
        EXPECT_FALSE(m.SFPages.Visible);
        EXPECT_FALSE(m.SpinSoilFertility.Visible);
        EXPECT_FALSE(m.OpenSFButton.Visible);
        EXPECT_TRUE(m.LabelNotConsidered.Visible);
        EXPECT_TRUE(m.LabelNoCalibration.Visible);
        // Without a response the biomass is the full 100 %; the leading blank belongs to the text,
        // which is compared untrimmed.
        EXPECT_EQ(m.EditBpot.Text(), " 100");
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

// The mulch page names the biomass that soil fertility stress leaves only for a crop that responds to it,
// never the biomass of the crop shown before.
TEST(ManagementFertilityPages, ACropThatDoesNotRespondNamesNoBiomassOnTheMulchPage) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseExampleEnvironment(folder);
    ASSERT_TRUE(Crop.FertilityResponseOn);
    // The stress stays set for both showings, so the response of the crop is the only thing that
    // can empty the label in the second.
    FieldManagement.FertilityStress = 40;
    std::string responding;
    test::OpenManagementEditor(user, [&](TManagementMenu& m) {
        // Copied to a variable outside, so that the check can be made after the editor has closed.
        responding = m.LabelBred3.Caption();
        ASSERT_TRUE(m.CancelButton.Click());
    });
    EXPECT_THAT(responding, HasSubstr("% biomass production)"));
    Crop.FertilityResponseOn = false;
    test::OpenManagementEditor(user, [&](TManagementMenu& m) {
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.MulchSheet.PageIndex()));
        EXPECT_EQ(m.LabelBred3.Caption(), "") << "as the field management display shows it";
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

// The first showing walks through the weed controls of a crop without fertility stress, each step
// building on the cover and shape the step before left. The second part sets a stress and checks
// the biomass gauge in both languages.
TEST(ManagementWeedPage, ClassesAndTheCoverAtTheEndOfTheSeason) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseExampleEnvironment(folder);
    SetFieldManagementToNone();
    ManagementFile = NoFileName;
    // A fixed CCx makes the lowest shape and the rise of the canopy computable here with the same
    // inputs the page uses.
    Crop.CCx = 0.80;
    // The self-thinning tab used further down applies to forage crops.
    Crop.CropKind = CropKindForage;
    test::OpenManagementEditor(user, [&](TManagementMenu& m) {
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.WeedSheet.PageIndex()));
        struct Class {
            int Item, Cover;
        };
        for (const Class c : {Class{6, 75}, Class{2, 15}, Class{1, 5}}) {
            ASSERT_TRUE(m.ComboBoxTypeWeed.Pick(c.Item));
            EXPECT_EQ(m.Work.WeedCover, c.Cover) << c.Item;
            EXPECT_EQ(m.ComboBoxTypeWeed.ItemIndex(), c.Item);
        }
        // A typed cover selects the class whose range holds it: 20 falls in item 3, although
        // picking item 2 sets 15.
        test::TypeAndEnter(m.EditRC, "20");
        EXPECT_EQ(m.ComboBoxTypeWeed.ItemIndex(), 3) << "20 % is a moderate management";
        EXPECT_TRUE(m.EditRCmid.Visible);
        EXPECT_FALSE(m.PanelWeedSFstress.Visible) << "no soil fertility stress";
        // The biomass gauge marks the weeds' share alone.
        EXPECT_EQ(m.LabelRCweeds.Caption(), " 20 % ");
        EXPECT_FALSE(m.PanelBweed.Visible) << "no fertility stress: no band";
        EXPECT_TRUE(m.GaugeBsfW.ShowText);
        // Only the end of the caption is compared, because the biomass in front of it depends on
        // the crop and the climate.
        EXPECT_THAT(m.LabelBrelWeeds.Caption(), testing::EndsWith(" % ------ weed stress"));
        EXPECT_EQ(m.GaugeBsfW.BackColor, ui::clLime);
        EXPECT_LT(m.GaugeBsfW.Progress(), 100);
        // Each class of expansion is a shape factor, never steeper than the crop's share allows.
        struct Expansion {
            int Item;
            double Shape;
        };
        // Item 0 has no fixed factor: the lowest shape depends on the cover of 20 % and the CCx of
        // 0.80, so the expected value is computed. The other three are constants.
        for (const Expansion e : {Expansion{4, 100.0}, Expansion{3, 2.0}, Expansion{2, -0.01},
                                  Expansion{0, LowestWeedShape(20, 0.80)}}) {
            ASSERT_TRUE(m.ComboBoxCCexpansion.Pick(e.Item));
            EXPECT_NEAR(m.Work.WeedShape, e.Shape, 1e-9) << e.Item;
            EXPECT_EQ(rt::Trim(m.EditShapeFweed.Text()), rt::Trim(rt::FormatReal(m.Work.WeedShape, 7, 2)));
        }
        // Puts the shape back to -0.01 after the loop ended on the lowest one; the rise of CCx
        // further down is worked out from this factor.
        ASSERT_TRUE(m.ComboBoxCCexpansion.Pick(2));
        // How much of the self-thinned canopy the weeds take.
        ASSERT_TRUE(m.PageControlWeed.SelectTab(m.TabSheetSelfTh.PageIndex()));
        ASSERT_TRUE(m.ComboBoxReplacement.Pick(1));
        EXPECT_EQ(m.Work.WeedReplacement, 75);
        ASSERT_TRUE(m.ComboBoxReplacement.Pick(4));
        EXPECT_EQ(m.Work.WeedReplacement, 0);
        // A typed share selects the class it falls in, as a typed cover does: 60 belongs to item
        // 2.
        test::TypeAndEnter(m.EditWeedAdj, "60");
        EXPECT_EQ(m.ComboBoxReplacement.ItemIndex(), 2);
        // The message is announced before the typing, since Enter makes the field check its text
        // at once.
        user.ExpectMessage(testing::HasSubstr("\"x\" is not a number"));
        test::TypeAndEnter(m.EditWeedAdj, "x");
        EXPECT_EQ(m.Work.WeedReplacement, 60) << "text that is not a number leaves the share";
        test::TypeAndEnter(m.EditWeedAdj, "60");
        ASSERT_TRUE(m.ComboBoxDeltaRC.Pick(2));
        EXPECT_EQ(m.Work.WeedChange, 75);
        // The change is relative to the cover of 20 %: an increase of 75 % gives 20 × 1.75 = 35.
        EXPECT_EQ(test::ShownInt(m.EditRCmid), 35);
        ASSERT_TRUE(m.SpinButtonDeltaRC.ClickDown());
        EXPECT_EQ(test::ShownInt(m.EditRCmid), 34);
        // The step acts on the cover in mid-season and the change is derived from it: 34 / 20 is
        // 1.70, an increase of 70 %.
        EXPECT_EQ(m.Work.WeedChange, 70);
        user.ExpectMessage(HasSubstr("Maximum (=     100)"));
        test::TypeAndEnter(m.EditRCmid, "120");
        EXPECT_EQ(test::ShownInt(m.EditRCmid), 100);
        // The typed 120 is held to 100, which is five times the cover of 20, so the change becomes
        // 400 %.
        EXPECT_EQ(m.Work.WeedChange, 400);
        // Without fertility stress the weeds keep at least the room of their rise of CCx.
        const int rise = WeedCCxRise(20, Crop.CCx, m.Work.WeedShape);
        // With a rise of zero the lower limit would be 0, and typing 0 below would prove nothing.
        ASSERT_GT(rise, 0);
        test::TypeAndEnter(m.EditRCmid, "0");
        EXPECT_EQ(test::ShownInt(m.EditRCmid), rise);
        EXPECT_EQ(m.ComboBoxDeltaRC.ItemIndex(), 0);
        // The steepest expansion at one cover stays admissible when the cover changes, whichever way.
        for (const int cover : {5, 75, 5}) {
            SCOPED_TRACE(cover);
            ASSERT_TRUE(m.ComboBoxCCexpansion.Pick(0));
            test::TypeAndEnter(m.EditRC, cover == 5 ? "75" : "5");
            // The limit is worked out for the cover the editor really holds after the typing.
            const int rc = m.Work.WeedCover;
            EXPECT_GE(m.Work.WeedShape, LowestWeedShape(rc, Crop.CCx) - 1e-9);
            EXPECT_EQ(rt::Trim(m.EditShapeFweed.Text()), rt::Trim(rt::FormatReal(m.Work.WeedShape, 7, 2)));
            test::TypeAndEnter(m.EditRC, std::to_string(cover));
            EXPECT_GE(m.Work.WeedShape, LowestWeedShape(cover, Crop.CCx) - 1e-9);
        }
        // Removing the weeds must also clear the change of cover, which has no meaning without a
        // cover to start from.
        ASSERT_TRUE(m.ComboBoxTypeWeed.Pick(0));
        EXPECT_EQ(m.Work.WeedCover, 0);
        EXPECT_EQ(m.Work.WeedChange, 0);
        EXPECT_FALSE(m.PanelDeltaRC.Visible) << "no cover to change at the end of the season";
        EXPECT_FALSE(m.PanelExpansionCCx.Visible);
        EXPECT_FALSE(m.GroupBoxOpenSpots.Visible) << "no weeds to take the open spots";
        m.CancelButton.Click();
    });

    // Under soil fertility stress the total cover is held to the stressed CCx, and the gauge shows the
    // weeds' share as a band between the biomass the soil allows and the biomass left with the weeds.
    FieldManagement.FertilityStress = 30;
    FieldManagement.WeedCoverClosure = 10;
    ASSERT_TRUE(Crop.FertilityResponseOn);
    struct Lang {
        int Language;
        const char* Marker;
    };
    for (const Lang l : {Lang{0, " % ------ soil fertility and weed stress"},
                         Lang{1, " % ------ stress Fertilité et Herbes"}}) {
        Language = l.Language;
        test::OpenManagementEditor(user, [&](TManagementMenu& m) {
            ASSERT_TRUE(m.ManagementPages.SelectTab(m.WeedSheet.PageIndex()));
            ASSERT_TRUE(m.PageControlWeed.SelectTab(m.TabSheetBweed.PageIndex()));
            EXPECT_TRUE(m.PanelWeedSFstress.Visible);
            EXPECT_EQ(m.CCxWandCC.Caption(), m.LCCxA2.Caption());
            const int Bf = test::ShownInt(m.EditBpot);
            const int B = m.GaugeBsfW.Progress();
            EXPECT_LT(B, Bf) << "weeds take a share of what the soil allows";
            const ui::Gauge& g = m.GaugeBsfW;
            // Turns a biomass into a height on the screen: 100 % is the top of the gauge and 0 %
            // its bottom. On a gauge 200 high, 75 % lies 50 below the top.
            auto y = [&g](int biomass) {
                return g.Top + static_cast<int>(rt::Round((1.0 - biomass / 100.0) * g.Height));
            };
            EXPECT_TRUE(m.PanelBweed.Visible);
            EXPECT_FALSE(g.ShowText) << "the band would hide the gauge's text";
            EXPECT_EQ(g.BackColor, ui::clSilver);
            // The band runs from the biomass the soil allows down to the biomass left with weeds,
            // so its upper edge belongs to the larger number.
            EXPECT_EQ(m.PanelBweed.Top, y(Bf));
            EXPECT_EQ(m.PanelBweed.Top + m.PanelBweed.Height, y(B));
            EXPECT_EQ(m.PanelBweed.Left, g.Left);
            EXPECT_EQ(m.PanelBweed.Width, g.Width);
            EXPECT_EQ(m.LabelBrelWeeds.Caption(), " " + std::to_string(B) + l.Marker);
            EXPECT_EQ(m.LabelSF2.Caption(), " 30 % ") << "the constraint is the stress level";
            // Without weeds the band goes and the gauge speaks for itself again.
            ASSERT_TRUE(m.ComboBoxTypeWeed.Pick(0));
            EXPECT_FALSE(m.PanelBweed.Visible);
            EXPECT_TRUE(g.ShowText);
            EXPECT_FALSE(m.LabelBrelWeeds.Visible);
            EXPECT_EQ(rt::Trim(m.LabelRCweeds.Caption()), l.Language ? "aucune" : "none");
            m.CancelButton.Click();
        });
    }
    // The loop ends in French; the language is global and would carry over to other tests.
    Language = 0;
}

// Forage crops: the legend of the self-thinning chart opens and closes on demand, and lists what the
// chart draws under and without soil fertility stress.
TEST(ManagementWeedPage, SelfThinningLegend) {
    // The two cases differ in language and in stress at once: English without stress, French with
    // a stress of 30.
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseExampleEnvironment(folder);
    ManagementFile = NoFileName;
    Crop.CropKind = CropKindForage;
    ASSERT_TRUE(Crop.FertilityResponseOn);
    struct Case {
        int Language, Stress;
        const char* Legend;
        const char* Close;
    };
    for (const Case c : {Case{0, 0, "legend", "close"}, Case{1, 30, "légende", "fermer"}}) {
        // Clears the practices in every pass, so the second case does not start with the stress or
        // the cover of the first.
        SetFieldManagementToNone();
        Language = c.Language;
        FieldManagement.FertilityStress = c.Stress;
        FieldManagement.WeedCoverClosure = 15;
        test::OpenManagementEditor(user, [&](TManagementMenu& m) {
            ASSERT_TRUE(m.ManagementPages.SelectTab(m.WeedSheet.PageIndex()));
            ASSERT_TRUE(m.PageControlWeed.SelectTab(m.TabSheetSelfTh.PageIndex()));
            // The legend starts closed, which is needed for the click below to show that the
            // button opens it.
            EXPECT_FALSE(m.PanelLegendST.Visible);
            EXPECT_EQ(m.BitBtnLegendST.Caption(), c.Legend);
            ASSERT_TRUE(m.BitBtnLegendST.Click());
            EXPECT_TRUE(m.PanelLegendST.Visible);
            // The box borrows its caption from the main legend, so comparing the two captions
            // holds in either language.
            EXPECT_EQ(m.GroupBoxCCWeedST.Caption(), m.GroupBoxLegendCC.Caption());
            // The two rows exclude each other: the stress row appears for a stress above 0, the
            // row without weeds only for a stress of 0.
            EXPECT_EQ(m.PanelCaptionWeedSFBis.Visible, c.Stress > 0);
            EXPECT_EQ(m.LabelSTNoWeeds.Visible, c.Stress == 0);
            EXPECT_TRUE(m.LabelSTWeeds.Visible);
            EXPECT_EQ(m.BitBtnCloseST.Caption(), c.Close);
            ASSERT_TRUE(m.BitBtnCloseST.Click());
            EXPECT_FALSE(m.PanelLegendST.Visible);
            // An open legend is closed when the weed page is entered again.
            ASSERT_TRUE(m.BitBtnLegendST.Click());
            // The legend is left open while the page changes, because only then can entering the
            // page again close it.
            ASSERT_TRUE(m.ManagementPages.SelectTab(m.MulchSheet.PageIndex()));
            ASSERT_TRUE(m.ManagementPages.SelectTab(m.WeedSheet.PageIndex()));
            EXPECT_FALSE(m.PanelLegendST.Visible);
            // No weeds: no weed row.
            ASSERT_TRUE(m.ComboBoxTypeWeed.Pick(0));
            EXPECT_FALSE(m.LabelSTWeeds.Visible);
            m.CancelButton.Click();
        });
    }
    Language = 0;
}

// The searches of the shape factor step by 0.01 and may find a value that cannot be typed; leaving the
// field as they left it keeps that value, while a typed value keeps to the typed ranges.
TEST(ManagementWeedPage, TheShapeFactorFieldAgreesWithTheSearches) {
    // The test needs no project: the cover and the crop's CCx are enough for the shape factor and
    // the total canopy.
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetFieldManagementToNone();
    ManagementFile = NoFileName;
    Crop.CCx = 0.50;
    test::OpenManagementEditor(user, [&](TManagementMenu& m) {
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.WeedSheet.PageIndex()));
        test::TypeAndEnter(m.EditRC, "20");
        ASSERT_TRUE(m.BitBtnfShape.Click());
        // The total canopy that a factor of 0.05 would give, rounded to the one decimal the field
        // shows. Typing it makes the search end near 0.05, between -0.10 and 0.10, where typing is
        // not admitted.
        const double v = rt::Round(10 * WeedTotalCanopy(20, 0.50, 0.05)) / 10.0;
        test::TypeAndEnter(m.EditCCxTot, rt::FormatReal(v, 6, 1));
        const double found = m.Work.WeedShape;
        // From 0.095 on the factor would be shown as 0.10 and could be typed, so the found value
        // has to be closer to zero than that.
        ASSERT_LT(std::abs(found), 0.095) << "the search lands where no value may be typed";
        ASSERT_TRUE(m.ShapeButton.Click());
        ASSERT_TRUE(m.EditShapeFweed.Click());
        // Enter on an unchanged text must not read the rounded display back, as that would replace
        // the found factor and hold it to the typed range.
        m.EditShapeFweed.PressKey(ui::VK_RETURN);
        EXPECT_DOUBLE_EQ(m.Work.WeedShape, found) << "left untouched, no message";
        struct Typed {
            const char* Text;
            double Expected;
            const char* Message;
        };
        // Typed values have two ranges, one ending at -0.10 and one from 0.10 to 100. So "0" is
        // raised to the minimum of the positive range, while "-0.05" is lowered to the maximum of
        // the negative one.
        for (const Typed t : {Typed{"0", 0.10, "Minimum"}, Typed{"200", 100.0, "Maximum"},
                              Typed{"-0.05", -0.10, "Maximum"}, Typed{"2.5", 2.5, ""}}) {
            SCOPED_TRACE(t.Text);
            if (*t.Message) user.ExpectMessage(HasSubstr(t.Message));
            test::TypeAndEnter(m.EditShapeFweed, t.Text);
            EXPECT_DOUBLE_EQ(m.Work.WeedShape, t.Expected);
        }
        // The total canopy's spin button steps the total and the shape with it, down to the crop's CCx.
        const double total = rt::StrToFloat(rt::Trim(m.EditCCxTot.Text()));
        ASSERT_TRUE(m.SpinButtonCCxTot.ClickUp());
        // The step is at least 0.1, and the small allowance covers the rounding of decimals held
        // in binary.
        EXPECT_GE(rt::StrToFloat(rt::Trim(m.EditCCxTot.Text())), total + 0.1 - 1e-9);
        // A larger total canopy goes with a lower factor, so a step up from 2.5 must bring the
        // shape below it.
        EXPECT_LT(m.Work.WeedShape, 2.5);
        EXPECT_EQ(rt::Trim(m.EditShapeFweed.Text()), rt::Trim(rt::FormatReal(m.Work.WeedShape, 7, 2)));
        test::TypeAndEnter(m.EditCCxTot, "40");
        // The total of crop and weeds cannot be less than the crop alone: 40 is raised to the 50 %
        // of a CCx of 0.50.
        EXPECT_EQ(rt::Trim(m.EditCCxTot.Text()), "50.0");
        const double flattest = m.Work.WeedShape;
        ASSERT_TRUE(m.SpinButtonCCxTot.ClickDown());
        EXPECT_EQ(rt::Trim(m.EditCCxTot.Text()), "50.0") << "not below the crop's own CCx";
        EXPECT_DOUBLE_EQ(m.Work.WeedShape, flattest);
        m.CancelButton.Click();
    });
}

// One showing goes through the whole harvests page in order: switching on, the criteria, the
// window of harvests, clearing, the schedule and switching off. Later steps rely on the state
// earlier ones leave, so moving a block changes what the next one tests.
TEST(ManagementHarvestsPage, ModesCriteriaAndTheFirstRule) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetFieldManagementToNone();
    ManagementFile = NoFileName;
    Crop.CropKind = CropKindForage;
    // These two percentages tie the first rules together: 4 ton/ha of dry biomass gives 4 × 0.50 =
    // 2 of dry yield and 2 / 0.25 = 8 of fresh yield, the values expected below.
    Crop.HIo = 50;
    Crop.FreshYieldDryMatter = 25;
    // The first day counts, so a cycle of 120 days ends 119 days after it.
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    Crop.DaysToMaturity = 120;
    // An unusual value that has to survive "Not considered", checked at the end.
    FieldManagement.CuttingListDay1 = 200;
    test::OpenManagementEditor(user, [&](TManagementMenu& m) {
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.CutsSheet.PageIndex()));
        EXPECT_FALSE(m.PageControlCuts.Visible);
        EXPECT_TRUE(m.LabelCutsNotConsidered.Visible);
        ASSERT_TRUE(m.RadioCuttingsON.Click());
        // Switching the harvests on starts with generated ones under criterion 3, the dry biomass.
        // This is the criterion shown first that the loop below comes back to.
        EXPECT_TRUE(m.Work.CuttingsGenerated);
        EXPECT_EQ(m.Work.CuttingCriterion, 3);
        EXPECT_TRUE(m.RadioBdry.Checked());
        EXPECT_EQ(m.PageControlCuts.ActivePage(), &m.TabSheetSpecifyCuts);
        EXPECT_TRUE(m.TabSheetGenerateCuts.TabVisible);
        EXPECT_FALSE(m.TabSheetCalendarCuts.TabVisible);
        EXPECT_EQ(m.RadioGenereateCuttings.Font.Style, unsigned(ui::fsBold));
        ASSERT_TRUE(m.PageControlCuts.SelectTab(m.TabSheetGenerateCuts.PageIndex()));
        ui::StringGrid& p = m.ParamGrid;
        // Each criterion new to the showing starts from its own first rule, from day 1 of the cycle; the
        // criterion shown first, picked back, gives back the rules it held (a rule from day 50 typed).
        struct Criterion {
            std::function<void()> Choose;
            int Number;
            const char* Heading;
            const char* Value;
            bool PickedBack = false;
        };
        const Criterion criteria[] = {
            {[&] { ASSERT_TRUE(m.RadioFixedInterval.Click()); }, 1, "   Interval (days)", "30"},
            {[&] { ASSERT_TRUE(m.ComboBoxIntv.Pick(1)); }, 2, " Interval (GDDays)", "300"},
            {[&] { ASSERT_TRUE(m.RadioYield.Click()); }, 4, " dry Yield (ton/ha)", "2.000"},
            {[&] { ASSERT_TRUE(m.ComboBoxYield.Pick(1)); }, 5, " fresh Yield (ton/ha)", "8.000"},
            {[&] { ASSERT_TRUE(m.RadioBdry.Click()); }, 3, " dry Biomass (ton/ha)", "4.000", true},
        };
        for (const Criterion& c : criteria) {
            SCOPED_TRACE(c.Heading);
            // A second rule is typed before each switch, so an empty cell afterwards means that
            // the switch removed it. The 50 expected at the end is the one typed in the first
            // pass, under the dry biomass.
            test::TypeCell(p, 1, 2, "50");
            c.Choose();
            EXPECT_EQ(m.Work.CuttingCriterion, c.Number);
            EXPECT_EQ(p.Cells(2, 0), c.Heading);
            EXPECT_EQ(rt::Trim(p.Cells(1, 1)), "1");
            EXPECT_EQ(rt::Trim(p.Cells(2, 1)), c.Value);
            // Column 0 holds the date of the rule's first day; day 1 of the cycle is the first
            // crop day itself.
            EXPECT_EQ(p.Cells(0, 1), DayNumberToText(Crop.FirstCropDay));
            if (c.PickedBack)
                EXPECT_EQ(rt::Trim(p.Cells(1, 2)), "50") << "the rules the criterion held are given back";
            else
                EXPECT_EQ(rt::Trim(p.Cells(1, 2)), "") << "the rules of another criterion are gone";
        }
        // The window of harvests under the crop's cycle: 30 days from day 10 end on day 39.
        ASSERT_TRUE(m.BitBtnTimeWindow.Click());
        ASSERT_TRUE(m.RadioButtonToN.Checked());
        ASSERT_TRUE(m.SpinNrDaysCut.ClickUp());
        EXPECT_TRUE(m.RadioButtonToX.Checked());
        EXPECT_EQ(m.Work.CutWindowLength, 120) << "a step from the end of the cycle takes the days shown";
        // The start is already at 1 and cannot go lower, but the step still moves the choice to a
        // start given by the user.
        ASSERT_TRUE(m.SpinDay1Cut.ClickDown());
        EXPECT_EQ(m.Work.CutWindowStart, 1) << "not before day 1";
        EXPECT_TRUE(m.RadioButtonFromX.Checked());
        test::TypeAndEnter(m.EditDayCut1, "10");
        test::TypeAndEnter(m.EditDayCutN, "30");
        EXPECT_EQ(m.LabelCutD1.Caption(), rt::Trim(DayNumberToText(Crop.FirstCropDay + 9)));
        // Both ends of the window count: 30 days from day 10 end on day 39, which lies 38 days
        // after the first crop day.
        EXPECT_EQ(m.LabelCutDn.Caption(), rt::Trim(DayNumberToText(Crop.FirstCropDay + 38)));
        // The bar of the window is drawn to the scale of the crop cycle: 30 of 120 days take a
        // quarter of its width.
        EXPECT_EQ(m.ShapeCuttings.Width, rt::Round(30.0 / Crop.DaysToMaturity * m.ShapeCropCycle.Width));
        // Day 170 lies beyond the cycle of 120 days, so there is no part of the bar left to draw
        // and no date to name.
        test::TypeAndEnter(m.EditDayCut1, std::to_string(Crop.DaysToMaturity + 50));
        EXPECT_FALSE(m.ShapeCuttings.Visible) << "a window that starts after the cycle";
        EXPECT_EQ(m.LabelCutD1.Caption(), "");
        ASSERT_TRUE(m.RadioButtonFrom1.Click());
        ASSERT_TRUE(m.BitBtnCloseWindow.Click());
        // Clear leaves the first rule, not an empty list.
        test::TypeCell(p, 1, 2, "40");
        test::TypeCell(p, 2, 2, "6");
        ASSERT_TRUE(m.ClearButtonGenerate.Click());
        EXPECT_EQ(rt::Trim(p.Cells(1, 1)), "1");
        EXPECT_EQ(rt::Trim(p.Cells(2, 1)), "4.000");
        EXPECT_EQ(rt::Trim(p.Cells(1, 2)), "");
        EXPECT_EQ(p.Cells(0, 2), "");
        // A schedule starts empty on its own page.
        ASSERT_TRUE(m.PageControlCuts.SelectTab(m.TabSheetSpecifyCuts.PageIndex()));
        ASSERT_TRUE(m.RadioCuttingSchedule.Click());
        EXPECT_FALSE(m.Work.CuttingsGenerated);
        // A schedule follows no criterion, so the number goes back to 0 and the page for the rules
        // gives way to the calendar.
        EXPECT_EQ(m.Work.CuttingCriterion, 0);
        EXPECT_TRUE(m.TabSheetCalendarCuts.TabVisible);
        EXPECT_FALSE(m.TabSheetGenerateCuts.TabVisible);
        EXPECT_EQ(m.EventGrid.RowCount(), 21);
        EXPECT_EQ(m.RadioCuttingSchedule.Font.Style, unsigned(ui::fsBold));
        EXPECT_EQ(m.RadioGenereateCuttings.Font.Style, 0u);
        // "Not considered" puts every setting back but Day 1.
        test::TypeAndEnter(m.EditCCcut, "55");
        ASSERT_TRUE(m.RadioCuttingsOFF.Click());
        EXPECT_FALSE(m.Work.CuttingsOn);
        EXPECT_EQ(m.Work.CCAfterCutting, 30);
        EXPECT_EQ(m.Work.CutWindowStart, 1);
        EXPECT_EQ(m.Work.CutWindowLength, -9);
        EXPECT_FALSE(m.Work.FinalHarvest);
        EXPECT_EQ(m.Work.CuttingListDay1, 200);
        EXPECT_FALSE(m.PageControlCuts.Visible);
        m.CancelButton.Click();
    });
}

} // namespace
