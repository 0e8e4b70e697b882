// The marks and captions of the field management editor's previews: the biomass under soil fertility
// stress alone beside the weed gauge, and the regrowth preview and schedule of the harvests page.
#include "ManagementEditorFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "management/FertilityStressSearch.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/Numbers.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <string>

using testing::HasSubstr;

// Both tests prepare the global crop and field management first, then open the editor and check
// its controls inside the callback, while the form exists. They move between pages with SelectPage
// before reading captions, positions or visibility, and leave by Cancel. The first compares a mark
// with a biomass computed separately; the second follows a value typed in the cuttings grid until
// it is corrected.
TEST(ManagementWeedPage, TheBiomassUnderFertilityStressAloneIsMarkedOnlyUnderThatStress) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Language = 0;
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    ASSERT_TRUE(Crop.FertilityResponseOn);
    FieldManagement.FertilityStress = 30;
    FieldManagement.WeedCoverClosure = 20;
    test::OpenManagementEditor(user, [&](TManagementMenu& m) {
        const int Bf = RelativeBiomassUnderFertilityStress(Crop, 30, CycleTemperaturesOfCrop(Crop));
        // At 100 % the stress would cost no biomass and the mark's expected place would be the
        // very top of the gauge, so the checks below need a real loss.
        ASSERT_LT(Bf, 100);
        test::SelectPage(m.WeedSheet);
        test::SelectPage(m.TabSheetBweed);
        EXPECT_TRUE(m.LabelBrelSF.Visible);
        EXPECT_EQ(m.LabelBrelSF.Caption(),
                  " " + std::to_string(Bf) + " % ------ soil fertility stress (no weeds)");
        // The gauge runs from 100 % at its top to 0 % at its bottom: with Bf = 70 and a height of
        // 200, the mark belongs 60 pixels below the top.
        const int atBf =
            m.GaugeBsfW.Top + static_cast<int>(rt::Round((1.0 - Bf / 100.0) * m.GaugeBsfW.Height));
        EXPECT_NEAR(m.LabelBrelSF.Top + m.LabelBrelSF.Height / 2.0, atBf, 1.0) << "centred on its height";
        EXPECT_TRUE(m.LabelSFTitle.Visible);
        EXPECT_EQ(m.LabelSF2.Caption(), " 30 % ");
        EXPECT_TRUE(m.LabelBrelWeeds.Visible);
        // Top grows downwards, so the weed mark must start at or below the lower edge of the
        // fertility mark.
        EXPECT_GE(m.LabelBrelWeeds.Top, m.LabelBrelSF.Top + m.LabelBrelSF.Height) << "the two marks apart";
        // Without the stress neither its mark nor its constraint line is shown.
        test::SelectPage(m.FertilitySheet);
        ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(0));
        ASSERT_EQ(m.Work.FertilityStress, 0);
        test::SelectPage(m.WeedSheet);
        test::SelectPage(m.TabSheetBweed);
        EXPECT_FALSE(m.LabelBrelSF.Visible);
        EXPECT_FALSE(m.LabelSFTitle.Visible);
        EXPECT_FALSE(m.LabelSF2.Visible);
        EXPECT_THAT(m.LabelBrelWeeds.Caption(), HasSubstr("------ weed stress"));
        m.CancelButton.Click();
    });
}

TEST(ManagementHarvestsPage, PreviewCaptionsAndADoubleClickChecksTheCell) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Language = 0;
    Crop.CropKind = CropKindForage;
    Crop.FirstCropDay = DateToDayNumber(1, 4, 1901);
    // Both end days count: 1 April plus 119 is 29 July, the 120th day, which agrees with
    // DaysToMaturity and the caption checked below.
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    Crop.DaysToMaturity = 120;
    SetFieldManagementToNone();
    // Set after the reset, which would otherwise overwrite it.
    FieldManagement.CuttingsOn = true;
    ManagementFile = NoFileName;
    // Registered before the editor opens, because the message comes while the callback is still
    // running.
    user.ExpectMessage(HasSubstr("value is smaller than Minimum (= 1)"));
    test::OpenManagementEditor(user, [&](TManagementMenu& m) {
        test::SelectPage(m.CutsSheet);
        test::SelectPage(m.TabSheetSpecifyCuts);
        EXPECT_EQ(m.TabSheetSpecifyCuts.Caption(), "Definition ");
        EXPECT_EQ(m.LabelCCcuttingsCC.Caption(), "Canopy Cover");
        EXPECT_EQ(m.LabelCCcuttingsPeriod.Caption(), "Growing period");
        EXPECT_EQ(m.LabelCCcuttingsHarvest1.Caption(), "harvest");
        EXPECT_GT(m.ImageCCcuttings.Picture.Ops.size(), 2u);
        EXPECT_EQ(m.LabelCycleL.Caption(), "120 days");
        ASSERT_TRUE(m.RadioCuttingSchedule.Click());
        test::SelectPage(m.TabSheetCalendarCuts);
        EXPECT_EQ(m.LabelWhen.Caption(), "When?");
        // Column 2 holds the day number and row 1 is the first cutting; 0 lies just under the
        // minimum of 1.
        ASSERT_TRUE(m.EventGrid.EditCell(2, 1, "0"));
        ASSERT_TRUE(m.EventGrid.DoubleClick());
        EXPECT_EQ(rt::Trim(m.EventGrid.Cells(2, 1)), "1");
        // Day 1 is the first crop day itself, so the date beside the corrected cell is 1 April,
        // with no offset added.
        EXPECT_EQ(m.EventGrid.Cells(1, 1), DayNumberToText(Crop.FirstCropDay));
        m.CancelButton.Click();
    });
}
