// The mulch and weed charts of the field management editor with a forage crop current, made as a user
// makes it in the crop creation dialog: each chart draws the crop's season.
#include "ManagementEditorFixture.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "management/windows/ManagementUnit.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The days of the season a chart fills in the colour of the crop.
size_t FilledDays(const ui::Image& image, ui::TColor colour) {
    size_t days = 0;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == ui::DrawKind::Polygon && op.Brush.Color == colour && op.Brush.Style == ui::bsSolid)
            ++days;
    return days;
}

TEST(ManagementForageCharts, TheMulchAndWeedChartsDrawTheSeasonOfAForageCrop) {
    // With the example climate (1992) and without climate data; the cycle from January and from March.
    for (bool climate : {true, false}) {
        for (int firstMonth : {0, 2}) {
            SCOPED_TRACE(std::string(climate ? "climate" : "no climate") + " month " +
                         std::to_string(firstMonth + 1));
            test::ProgramFolder folder;
            test::ScriptedUser user;
            LoadInitialSettings();
            folder.CopyResource("DATA");
            if (climate) LoadProjectRun(DataPath + "Wageningen.PRM", 1);
            CreateCropAnnualForms();
            CreateCropPerennialForms();
            user.OnModal("CreateCropMenu", [firstMonth](ui::Form& f) {
                auto& d = static_cast<TCreateCropMenu&>(f);
                ASSERT_TRUE(d.EditFileName.Click());
                test::TypeOver(d.EditFileName, "Meadow");
                ASSERT_TRUE(d.RadioForage.Click());
                ASSERT_TRUE(d.ComboBoxMonth.Pick(firstMonth));
                ASSERT_TRUE(d.CreateButton.Click());
            });
            user.OnModal("CropPlusMenu", [](ui::Form& f) {
                ASSERT_TRUE(static_cast<TCropPlusMenu&>(f).CancelButton.Click());
            });
            CreateCropMenu->ShowModal();
            ASSERT_EQ(Crop.CropKind, CropKindForage);
            ASSERT_GT(Crop.DaysToMaturity, 20);
            test::OpenManagementEditor(user, [&](TManagementMenu& m) {
                ASSERT_TRUE(m.ManagementPages.SelectTab(m.MulchSheet.PageIndex()));
                ASSERT_TRUE(test::TypeInto(m.EditProcentMulch, "50"));
                EXPECT_GT(FilledDays(m.ChartKc, ui::clLime), 20u) << "the crop's transpiration is drawn";
                ASSERT_TRUE(m.ManagementPages.SelectTab(m.WeedSheet.PageIndex()));
                ASSERT_TRUE(test::TypeInto(m.EditRC, "20"));
                EXPECT_GT(m.ChartWeed.Picture.Ops.size(), 20u) << "the canopy of crop and weeds is drawn";
                m.CancelButton.Click();
            });
        }
    }
}

} // namespace
