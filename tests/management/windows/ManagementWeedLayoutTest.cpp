// The weed page's panels as a person meets them: the mid-season change and the expansion of the canopy
// appear only with weeds, and the shape factor sits in its own group inside the estimate panel, in both
// languages.
#include "ManagementEditorFixture.h"
#include "core/Global.h"
#include "core/Management.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "shell/ShellForms.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Captions {
    int Language;
    const char* MidSeason;
    const char* Expansion;
    const char* ExpansionSF;
    const char* LegendTotal;
    const char* ShapeButton;
    const char* ShapeGroup;
};

TEST(ManagementWeedLayout, PanelsFollowTheCoverAndTheShapeGroupOpensAndCloses) {
    const Captions cases[] = {
        {0, " in mid-season ", "Expansion of CC \ndue to weed infestation ", " unlimited soil fertility ",
         " crop and weeds ", "Shape factor", " Shape factor "},
        {1, " en mi-saison ", "Expansion du CC \ndue aux mauvaises herbes ",
         " fertilité du sol non limitante ", " culture et herbes ", "Facteur de forme", " Facteur de forme "},
    };
    for (const Captions& c : cases) {
        SCOPED_TRACE(c.Language);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        Language = c.Language;
        SetFieldManagementToNone();
        ManagementFile = NoFileName;
        Crop.CCx = 0.80;
        test::OpenManagementEditor(user, [&](TManagementMenu& m) {
            ASSERT_TRUE(m.ManagementPages.SelectTab(m.WeedSheet.PageIndex()));
            // A clean field: nothing to change in mid-season, nothing to expand.
            EXPECT_FALSE(m.PanelDeltaRC.Visible);
            EXPECT_FALSE(m.PanelExpansionCCx.Visible);
            EXPECT_FALSE(m.LabelLegendTotal.Visible);
            EXPECT_FALSE(m.LabelSTTotal.Visible);
            test::TypeAndEnter(m.EditRC, "20");
            EXPECT_TRUE(m.PanelDeltaRC.Visible);
            EXPECT_TRUE(m.PanelExpansionCCx.Visible);
            EXPECT_TRUE(m.LabelLegendTotal.Visible);
            EXPECT_EQ(m.LabelMidSeason.Caption(), c.MidSeason);
            EXPECT_EQ(m.LabelExpansion.Caption(), c.Expansion);
            EXPECT_EQ(m.LabelExpansionSF.Caption(), c.ExpansionSF);
            EXPECT_EQ(m.LabelLegendTotal.Caption(), c.LegendTotal);
            // The self-thinning legend heads its weeds and crop rows alike.
            EXPECT_TRUE(m.LabelSTTotal.Visible);
            EXPECT_EQ(m.LabelSTTotal.Caption(), c.LegendTotal);
            EXPECT_LT(m.LabelSTTotal.Top, m.LabelSTWeeds.Top);

            ASSERT_TRUE(m.BitBtnfShape.Click());
            ASSERT_TRUE(m.PanelfShape.Visible);
            EXPECT_FALSE(m.GroupBoxShape.Visible) << "the shape factor waits for its button";
            EXPECT_FALSE(m.EditShapeFweed.Click());
            EXPECT_EQ(m.ShapeButton.Caption(), c.ShapeButton);
            ASSERT_TRUE(m.ShapeButton.Click());
            ASSERT_TRUE(m.GroupBoxShape.Visible);
            EXPECT_EQ(m.GroupBoxShape.Caption(), c.ShapeGroup);
            test::TypeAndEnter(m.EditShapeFweed, "2.5");
            EXPECT_DOUBLE_EQ(m.Work.WeedShape, 2.5);
            ASSERT_TRUE(m.CloseShapeButton.Click());
            EXPECT_FALSE(m.GroupBoxShape.Visible);
            EXPECT_TRUE(m.PanelfShape.Visible) << "closing the group leaves the estimate open";
            ASSERT_TRUE(m.BitBtnClosefShape.Click());
            EXPECT_FALSE(m.PanelfShape.Visible);

            // Back to a clean field: the panels go, and the estimate with them.
            ASSERT_TRUE(m.BitBtnfShape.Click());
            test::TypeAndEnter(m.EditRC, "0");
            EXPECT_FALSE(m.PanelDeltaRC.Visible);
            EXPECT_FALSE(m.PanelExpansionCCx.Visible);
            EXPECT_FALSE(m.PanelfShape.Visible);
            ASSERT_TRUE(m.CancelButton.Click());
        });
    }
    Language = 0;
}

} // namespace
