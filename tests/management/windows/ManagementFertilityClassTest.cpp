// The soil fertility page of the field management editor on the example crop: a class of biomass
// production sets the stress that gives it, the charts of the canopy, the mulches and the weeds follow
// the stress, and Cancel leaves the field management as it was.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "management/FertilityStressSearch.h"
#include "management/windows/CreateMan.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// The tests pick classes of relative biomass in the editor and in the creation dialog and follow
// the stress that results. Each handler is registered first and runs inside ShowModal, so checks
// on controls sit in the handlers, while checks on the shared globals or on the created file come
// after the dialog has closed. The biomass shown is worked back from a whole percentage of stress,
// which is why several checks allow a small range instead of one number. This first test also
// compares snapshots of the shared state around a cancelled showing, once per language.
TEST(ManagementFertilityClasses, AClassOfBiomassSetsTheStressThatGivesIt) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateShellDialogs();
    CreateManagementForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    CropFile = "GenericGDD.CRO";
    ReadCropFile(DataPath + CropFile);
    DeriveCropTimings();
    ASSERT_TRUE(Crop.FertilityResponseOn);
    // Loading the project may leave this file behind. It is removed here so that its absence
    // inside the editor shows that opening the editor does not write it.
    if (folder.Exists("SIMUL/TCrop.SIM")) folder.Remove("SIMUL/TCrop.SIM");
    const rep_FieldManagement before = FieldManagement;
    for (int language : {0, 1}) {
        Language = language;
        // Taken after the language is set, so the change of language does not count as a
        // difference when the states are compared at the end.
        const SharedStateSnapshot whole;
        user.OnModal("ManagementMenu", [&](ui::Form& f) {
            auto& m = static_cast<TManagementMenu&>(f);
            EXPECT_FALSE(folder.Exists("SIMUL/TCrop.SIM"))
                << "only a run writes the crop's cycle temperatures";
            EXPECT_EQ(m.ComboBoxSoilFertility.Items[2], language ? "modérée" : "moderate");
            ASSERT_TRUE(m.ManagementPages.SelectTab(m.FertilitySheet.PageIndex()));
            EXPECT_EQ(rt::Trim(m.EditBpot.Text()), "100");
            EXPECT_EQ(m.ComboBoxSoilFertility.ItemIndex(), 0);
            // Item 2 is the class that aims at 60 % of the biomass.
            ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(2));
            const int shown = rt::StrToInt(rt::Trim(m.EditBpot.Text()));
            EXPECT_GT(m.Work.FertilityStress, 0);
            // Together with the next check this admits 58, 59 and 60: the search may end below the
            // target but not above it.
            EXPECT_NEAR(shown, 60, 2) << "the stress found gives about the class's biomass";
            EXPECT_LE(shown, 60) << "at or below the class's target";
            // The list follows the biomass really reached, so its item is compared with the class
            // of the shown value and not with the item picked.
            EXPECT_EQ(m.ComboBoxSoilFertility.ItemIndex(), FertilityClassIndex(shown));
            EXPECT_EQ(rt::Trim(m.EditSoilFertility.Text()), rt::IntToStr(m.Work.FertilityStress));
            EXPECT_GT(m.ChartCCSF.Picture.Ops.size(), 2u);
            EXPECT_GT(m.ImageWPSF.Picture.Ops.size(), 2u);
            EXPECT_GT(m.ChartKc.Picture.Ops.size(), 2u);
            EXPECT_GT(m.ChartWeed.Picture.Ops.size(), 2u);
            // The spin buttons step the relative biomass by one percent.
            ASSERT_TRUE(m.SpinSoilFertility.ClickUp());
            const int up = rt::StrToInt(rt::Trim(m.EditBpot.Text()));
            // One step asks for one percent more, but only whole stress levels are available. From
            // 59 the field may therefore go to 60, 61 or 62.
            EXPECT_GE(up, shown + 1);
            EXPECT_LE(up, shown + 3);
            ASSERT_TRUE(m.SpinSoilFertility.ClickDown());
            EXPECT_LE(rt::StrToInt(rt::Trim(m.EditBpot.Text())), up - 1);
            ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(0));
            EXPECT_EQ(m.Work.FertilityStress, 0);
            // The click is accepted at 100 %, yet it must not push the stress below zero.
            ASSERT_TRUE(m.SpinSoilFertility.ClickUp());
            EXPECT_EQ(m.Work.FertilityStress, 0) << "nothing above 100 %";
            ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(5));
            EXPECT_LE(rt::StrToInt(rt::Trim(m.EditBpot.Text())), 34);
            // The weed shape factor estimated from the total canopy observed in mid-season.
            ASSERT_TRUE(m.ManagementPages.SelectTab(m.WeedSheet.PageIndex()));
            // Weeds have to be present before the page can name a biomass that is reduced by them.
            ASSERT_TRUE(test::TypeInto(m.EditRC, "20"));
            // Weeds take their share of the season's biomass.
            const std::string withWeeds = m.LabelWeedBiomass.Caption();
            EXPECT_EQ(withWeeds.rfind(language ? "Biomasse relative: " : "Relative biomass: ", 0), 0u)
                << withWeeds;
            // The number stands between the colon and the percent sign. In "Relative biomass: 47
            // %" these are at 16 and 21, so four characters from 17 are taken, " 47 ", and
            // trimmed.
            const int B = rt::StrToInt(rt::Trim(
                withWeeds.substr(withWeeds.find(':') + 1, withWeeds.find('%') - withWeeds.find(':') - 1)));
            // The weeds take their part from what the soil fertility already allows, so the result
            // must lie strictly below the biomass of the fertility page.
            EXPECT_LT(B, rt::StrToInt(rt::Trim(m.EditBpot.Text())));
            ASSERT_TRUE(m.BitBtnfShape.Click());
            EXPECT_TRUE(m.PanelfShape.Visible);
            ASSERT_TRUE(test::TypeInto(m.EditCCxTot, "90"));
            // The typed total is turned into a shape factor by a search in steps, and the field
            // then shows the total which that factor gives, so it may differ slightly from 90.
            EXPECT_NEAR(rt::StrToFloat(rt::Trim(m.EditCCxTot.Text())), 90.0, 0.2);
            EXPECT_EQ(rt::Trim(m.EditShapeFweed.Text()), rt::Trim(rt::FormatReal(m.Work.WeedShape, 7, 2)));
            ASSERT_TRUE(m.BitBtnClosefShape.Click());
            EXPECT_FALSE(m.PanelfShape.Visible);
            ASSERT_TRUE(m.CancelButton.Click());
        });
        ManagementMenu->ShowModal();
        EXPECT_TRUE(test::StatesEqual(FieldManagement, before)) << "Cancel stores nothing";
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "nor anything else";
    }
    // Language is a global that outlives the test, so it is put back for those that follow.
    Language = 0;
}

// The crop of the project is turned into a forage crop by hand, because the self-thinning page
// shows a year of a stand that lasts several. The handler checks the page, and the run's own weed
// cover is checked after closing.
TEST(ManagementFertilityClasses, ForageCropsSeeTheWeedsOfAYearOfTheirSelfThinningStand) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateShellDialogs();
    CreateManagementForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    Crop.CropKind = CropKindForage;
    Crop.SelfThinningYears = 5;
    Crop.SelfThinningShape = 0.5;
    FieldManagement.WeedCoverClosure = 10;
    // A value unlike the weed cover of 10 set above, so a preview that wrote into the run's state
    // would be noticed.
    Simulation.RunWeedCover = 7;
    user.OnModal("ManagementMenu", [](ui::Form& f) {
        auto& m = static_cast<TManagementMenu&>(f);
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.WeedSheet.PageIndex()));
        ASSERT_TRUE(m.PageControlWeed.SelectTab(m.TabSheetSelfTh.PageIndex()));
        EXPECT_TRUE(m.ImageCC4.Visible);
        EXPECT_EQ(rt::Trim(m.EditYearSelfTh.Text()), "1");
        const size_t first = m.ImageCC4.Picture.Ops.size();
        EXPECT_GT(first, 2u);
        ASSERT_TRUE(m.SpinButtonYearSelfTh.ClickUp());
        ASSERT_TRUE(m.SpinButtonYearSelfTh.ClickUp());
        EXPECT_EQ(rt::Trim(m.EditYearSelfTh.Text()), "3");
        EXPECT_GT(m.ImageCC4.Picture.Ops.size(), 2u);
        // Years 1..127; text that is not a number leaves the year.
        for (const auto& [typed, shown] :
             {std::pair{"0", "1"}, {"128", "127"}, {"x", "127"}, {"127", "127"}}) {
            // The order of the entries matters: "x" is expected to leave 127 because "128" has
            // just been brought to 127.
            test::TypeInto(m.EditYearSelfTh, typed);
            EXPECT_EQ(rt::Trim(m.EditYearSelfTh.Text()), shown) << typed;
        }
        // At the last year a further step is accepted but stays at 127.
        ASSERT_TRUE(m.SpinButtonYearSelfTh.ClickUp());
        EXPECT_EQ(m.Work.SelfThinningYear, 127);
        ASSERT_TRUE(m.CancelButton.Click());
    });
    // The handler above runs only inside ShowModal, so allowing the messages here is still in time
    // for it.
    user.AllowMessages(); // the range messages of the years out of range
    ManagementMenu->ShowModal();
    EXPECT_EQ(Simulation.RunWeedCover, 7) << "the preview leaves the run's weed cover alone";
}

// The stress has to agree in three places: the label of the dialog, the field read from the file,
// and the biomass recomputed from that field. A second showing then uses the same crop with its
// calibration switched off.
TEST(ManagementFertilityClasses, TheCreationDialogTurnsAClassOfBiomassIntoTheStressOfTheNewFile) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateShellDialogs();
    CreateManagementForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    ASSERT_TRUE(Crop.FertilityResponseOn);
    WriteTCropFile(Crop.FirstCropDay, Crop.LastCropDay);
    const HeldCycleTemperatures cycle = CycleTemperaturesOfCrop(Crop);
    // Declared outside the handler because the label is compared with the file after the dialog
    // has closed.
    std::string shownStress;
    user.OnModal("CreateManagementMenu", [&](ui::Form& form) {
        auto& f = static_cast<TCreateManagementMenu&>(form);
        EXPECT_FALSE(f.PanelNoCalib.Visible);
        test::TypeOver(f.EditFileName, "poor");
        ASSERT_TRUE(f.ComboBoxSoilFertility.Pick(4));
        EXPECT_EQ(rt::Trim(f.EditBpot.Text()), "40");
        shownStress = f.LabelSF.Caption();
        EXPECT_EQ(f.EditDescription.Text(), "soil fertility stress");
        // The biomass is typed within 20..100: 10 is brought to 20 with the range message, and the field
        // shows the nearest biomass a stress gives within its range.
        ASSERT_TRUE(f.EditBpot.Click());
        test::TypeOver(f.EditBpot, "10");
        // The range is checked when the field is left, so the message must be announced before
        // Leave is called.
        user.ExpectMessage(testing::HasSubstr("value is smaller than Minimum"));
        f.EditBpot.Leave();
        EXPECT_GE(test::ShownInt(f.EditBpot), 20);
        EXPECT_LT(test::ShownInt(f.EditBpot), 25);
        // Typing 10 replaced the stress of the class. Picking the class again makes the file hold
        // the stress whose label was noted earlier.
        ASSERT_TRUE(f.ComboBoxSoilFertility.Pick(4));
        ASSERT_TRUE(f.CreateButton.Click());
    });
    user.OnModal("ManagementMenu", [](ui::Form& form) {
        ASSERT_TRUE(static_cast<TManagementMenu&>(form).CancelButton.Click());
    });
    CreateManagementMenu->ShowModal();
    // Clears the practices first, so the stress checked below can only come from the file.
    SetFieldManagementToNone();
    LoadFieldManagement(folder.Path("DATA/poor.MAN"));
    EXPECT_GT(FieldManagement.FertilityStress, 0);
    EXPECT_EQ(shownStress, rt::IntToStr(FieldManagement.FertilityStress) + " %");
    // The stress of the new file gives the crop the relative biomass the class aims at.
    EXPECT_EQ(RelativeBiomassUnderFertilityStress(Crop, FieldManagement.FertilityStress, cycle), 40);

    // A crop without a calibrated response: nothing to choose, no stress.
    Crop.FertilityResponseOn = false;
    user.OnModal("CreateManagementMenu", [](ui::Form& form) {
        auto& f = static_cast<TCreateManagementMenu&>(form);
        EXPECT_TRUE(f.PanelNoCalib.Visible);
        EXPECT_FALSE(f.ComboBoxSoilFertility.Enabled);
        EXPECT_FALSE(f.EditBpot.Enabled);
        ASSERT_TRUE(f.CancelButton.Click());
    });
    CreateManagementMenu->ShowModal();
}

} // namespace
