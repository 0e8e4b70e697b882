// The groundwater display shows the shared state read-only: kind, constant values or the table, the first
// day of observations and the chart.
#include "groundwater/windows/DisplayGroundWater.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>

namespace {

class GroundwaterDisplay : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateGroundwaterForms();
        Simulation.FirstSimDay = DateToDayNumber(1, 1, 2005);
        Crop.FirstCropDay = DateToDayNumber(1, 5, 2005);
        Crop.LastCropDay = Crop.FirstCropDay + 119;
        Crop.Zmax = 1.0;
        SoilProfile.ProfileRootLimit = 1.0f;
        ProgramSettings.GroundwaterConstant = true;
    }

    void Display(std::function<void(TDisplayGwtForm&)> look) {
        user.OnModal("DisplayGwtForm", [look](ui::Form& f) {
            auto& d = static_cast<TDisplayGwtForm&>(f);
            EXPECT_TRUE(d.OKButton.Focused());
            look(d);
            d.OKButton.Click();
        });
        DisplayGwtForm->ShowModal();
    }
};

TEST_F(GroundwaterDisplay, AnAbsentTableShowsOnlyThatThereIsNone) {
    for (int language : {0, 1}) {
        Language = language;
        Display([&](TDisplayGwtForm& d) {
            EXPECT_EQ(d.Caption(), language == 1 ? "  Affichage des caractéristiques de l'aquifère"
                                                 : "  Display of Groundwater characteristics");
            EXPECT_EQ(d.LabelKind.Caption(), "absent");
            EXPECT_EQ(d.LabelKindDescription.Caption(), "absent");
            EXPECT_TRUE(d.KindPicture.ImageNoGwt.Visible);
            EXPECT_EQ(d.KindPicture.GaugeGwt.Progress(), 0);
            EXPECT_FALSE(d.GroupBoxConstant.Visible);
            EXPECT_FALSE(d.PanelObservations.Visible);
            d.PageControlWT.SelectTab(2);
            EXPECT_FALSE(d.Plot.PanelDepth.Visible);
            EXPECT_FALSE(d.Plot.PanelSalinity.Visible);
            EXPECT_EQ(d.Plot.LabelNoGwt.Caption(),
                      language == 1 ? "pas de nappe phréatique" : "no groundwater table");
        });
    }
}

TEST_F(GroundwaterDisplay, AConstantTableShowsItsValues) {
    GroundWaterDepth = 200;
    GroundWaterEC = 1.5;
    Display([](TDisplayGwtForm& d) {
        EXPECT_EQ(d.LabelKind.Caption(), "Constant depth and salinity");
        EXPECT_EQ(d.LabelDepth.Caption(), "Depth : ");
        EXPECT_EQ(d.LabelDepthValue.Caption(), " 2.00 meter below soil surface");
        EXPECT_EQ(d.LabelSalinityValue.Caption(), " 1.5 dS/m ");
        EXPECT_EQ(d.KindPicture.GaugeGwt.Progress(), 45);
        d.PageControlWT.SelectTab(2);
        EXPECT_TRUE(d.Plot.PanelDepth.Visible);
        EXPECT_TRUE(d.Plot.PanelSalinity.Visible);
        EXPECT_FALSE(d.Plot.PanelExcellent.Visible) << "salt in the table";
        EXPECT_EQ(d.Plot.LabelECTop.Caption(), "2 ");
    });
}

TEST_F(GroundwaterDisplay, AVariableTableLinkedToAYearThenAConstantOne) {
    folder.Write("DATA/Delta.GWT", "Delta 2005\n     7.1   : Selvanor Version (August 2023)\n"
                                   "     2     : variable groundwater table\n     3\n     2\n  2005\n\n"
                                   "   Day    Depth (m)    ECw (dS/m)\n====================================\n"
                                   "     1      1.00          3.0\n    20      1.40          0.0\n");
    GroundWaterFile = "Delta.GWT";
    GroundWaterFileFull = DataPath + GroundWaterFile;
    GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
    Display([](TDisplayGwtForm& d) {
        EXPECT_EQ(d.LabelKind.Caption(), "Varying in depth and/or salinity");
        EXPECT_EQ(d.LabelFileName.Caption(), "Delta.GWT");
        EXPECT_EQ(d.LabelDescriptionText.Caption(), "Delta 2005");
        EXPECT_TRUE(d.PanelObservations.Visible);
        EXPECT_FALSE(d.ObservationsGrid.HasOption(ui::goEditing));
        EXPECT_EQ(d.ObservationsGrid.Cells(GwtColDate, 2), "22 February 2005");
        EXPECT_EQ(d.ObservationsGrid.Cells(GwtColDepth, 2), "      1.40");
        EXPECT_FALSE(d.GroupBoxDay1.Visible);
        d.PageControlWT.SelectTab(1);
        d.Day1Button.Click();
        EXPECT_EQ(d.LabelFirstDay.Caption(), "3 February 2005");
        EXPECT_TRUE(d.Plot.PanelYear.Visible);
        EXPECT_EQ(d.Plot.EditYear.Text(), "  2005");
    });
    EXPECT_EQ(GroundWaterFile, "Delta.GWT") << "the display changes nothing";

    ProgramSettings.GroundwaterConstant = true;
    GroundWaterDepth = 150;
    GroundWaterEC = 0.0;
    Display([](TDisplayGwtForm& d) {
        EXPECT_FALSE(d.Plot.PanelYear.Visible);
        d.PageControlWT.SelectTab(2);
        EXPECT_TRUE(d.Plot.PanelExcellent.Visible);
    });
}

} // namespace
