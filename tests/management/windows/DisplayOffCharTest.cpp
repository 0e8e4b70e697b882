// The off-season display: every page shows the stored conditions as they are, and nothing changes.
#include "management/windows/DisplayOffChar.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "management/windows/ManagementForms.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"
#include "support/StatesEqual.h"

#include <functional>
#include <string>

namespace {

// Simulation from 1 March to 31 December 2014 around a crop from 1 May to 28 August 2014.
void SetPeriods() {
    ClimDataSetName = "trial.CLI";
    ClimRecord.PeriodStartYear = 2014;
    Simulation.FirstSimDay = DateToDayNumber(1, 3, 2014);
    Simulation.LastSimDay = DateToDayNumber(31, 12, 2014);
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
}

void ShowDisplay(test::ScriptedUser& user, std::function<void(TDisplayOffForm&)> look) {
    CreateManagementForms();
    user.OnModal("DisplayOffForm", [look](ui::Form& f) {
        auto& d = static_cast<TDisplayOffForm&>(f);
        EXPECT_EQ(d.PageControlOff.ActivePage(), &d.TabSheetDescription);
        EXPECT_TRUE(d.OKButton.Focused());
        look(d);
        d.OKButton.Click();
    });
    DisplayOffForm->ShowModal();
}

} // namespace

TEST(OffSeasonDisplay, WithoutAFileTheDescriptionIsHidden) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    SetOffSeasonToNone();
    OffSeasonFile = NoFileName;
    ShowDisplay(user, [](TDisplayOffForm& d) {
        EXPECT_EQ(d.Caption(), "  Display of off-season conditions");
        EXPECT_EQ(d.EditFile.Text(), "(None)");
        EXPECT_FALSE(d.DescriptionEdit.Visible || d.LabelDescription.Visible || d.ImageOpenFile.Visible);
        EXPECT_FALSE(d.GroupTypeMulch.Visible) << "no cover";
        EXPECT_EQ(d.LabelWettedValue.Caption(), "100");
        EXPECT_EQ(d.BeforeGrid.Cells(2, 1), "");
        test::ExpectUsableLayout(d, "off-season display");
    });
    EXPECT_FALSE(DisplayOffForm->Showing());
}

TEST(OffSeasonDisplay, ShowsTheStoredValuesAsTheyAre) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    OffSeasonFile = "straw.OFF";
    OffSeasonDescription = "Straw";
    FieldManagement.MulchCoverBefore = 85;
    FieldManagement.MulchCoverAfter = 0;
    FieldManagement.OffSeasonMulchEffect = 75;
    ProgramSettings.WettedSurfaceOffSeason = 85;
    IrriECwBeforeSeason = 0.25;
    IrriECwAfterSeason = 3.1;
    IrriBeforeSeason[0] = {10, 40};
    IrriBeforeSeason[1] = {61, 25};
    IrriBeforeSeason[2] = {62, 30}; // beyond the side: on the crop's first day
    IrriAfterSeason[0] = {125, 15};
    IrriAfterSeason[1] = {126, 15}; // beyond the simulation period
    const auto before = IrriBeforeSeason;
    const SharedStateSnapshot whole;
    ShowDisplay(user, [](TDisplayOffForm& d) {
        EXPECT_TRUE(d.DescriptionEdit.Visible);
        EXPECT_EQ(d.DescriptionEdit.Text(), "Straw");
        EXPECT_EQ(d.LabelCoverBeforeValue.Caption(), "85");
        EXPECT_EQ(d.LabelCoverAfterValue.Caption(), "0");
        EXPECT_TRUE(d.GroupTypeMulch.Visible);
        EXPECT_EQ(d.LabelTypeMulch.Caption(), "user specified mulches");
        EXPECT_EQ(d.LabelEffectValue.Caption(), "75 %");
        EXPECT_EQ(d.LabelReductionBeforeValue.Caption(), "    64 %") << "63.75 rounded";
        EXPECT_EQ(d.LabelCropLastDay.Caption(), "28 August 2014");
        EXPECT_EQ(d.LabelWettedValue.Caption(), "85");
        EXPECT_EQ(d.GaugeWet.Progress(), 85) << "not rounded to tens";
        EXPECT_EQ(d.LabelECwPreValue.Caption(), "0.2");
        EXPECT_EQ(d.LabelClassPreValue.Caption(), " excellent ");
        EXPECT_EQ(d.LabelECwPostValue.Caption(), "3.1");
        EXPECT_EQ(d.LabelClassPostValue.Caption(), " very poor ");
        EXPECT_EQ(d.LabelDayNBefore.Caption(), " Day No. 61 = 30 April 2014 ");
        EXPECT_EQ(d.LabelDay1After.Caption(), " Day No. 1 = 29 August 2014 ");
        EXPECT_EQ(d.BeforeGrid.Cells(2, 2), "        61");
        EXPECT_EQ(d.BeforeGrid.Cells(1, 2), DayNumberToText(Crop.FirstCropDay - 1));
        EXPECT_EQ(d.BeforeGrid.Cells(2, 3), "") << "events beyond the side are not shown";
        EXPECT_EQ(d.AfterGrid.Cells(3, 1), "        15");
        EXPECT_EQ(d.AfterGrid.Cells(2, 2), "");
        EXPECT_FALSE(d.BeforeGrid.HasOption(ui::goEditing) && d.BeforeGrid.Enabled);
        EXPECT_FALSE(d.BeforeGrid.SelectCell(2, 1)) << "nothing can be edited";
    });
    EXPECT_EQ(IrriBeforeSeason[2].EventDay, before[2].EventDay) << "the display changes nothing";
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "nor anything else";
    EXPECT_EQ(ProgramSettings.WettedSurfaceOffSeason, 85);
}

TEST(OffSeasonDisplay, SidesOutsideTheSimulationAreHiddenAndFrenchCaptions) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    SetOffSeasonToNone();
    OffSeasonFile = NoFileName;
    Language = 1;
    Simulation.LastSimDay = Crop.LastCropDay;
    FieldManagement.MulchCoverAfter = 20;
    FieldManagement.OffSeasonMulchEffect = 100;
    IrriECwBeforeSeason = 1.5;
    ShowDisplay(user, [](TDisplayOffForm& d) {
        EXPECT_EQ(d.Caption(), "  Affichage des conditions hors saison");
        EXPECT_TRUE(d.TabSheetBefore.TabVisible);
        EXPECT_FALSE(d.TabSheetAfter.TabVisible);
        EXPECT_EQ(d.LabelTypeMulch.Caption(), "paillis synthétiques (plastique)");
        EXPECT_EQ(d.LabelClassPreValue.Caption(), " modérée ");
        EXPECT_EQ(d.BeforeGrid.Cells(3, 0), "Dose d'irrigation (mm)");
        EXPECT_EQ(d.LabelDay1Before.Caption(), " Jour Nr. 1 = 1 Mars 2014 ");
        test::ExpectUsableLayout(d, "off-season display in French");
    });
}
