// The stage bars of the canopy sheet as a user sees them: in proportion to the days to maturity, with their
// days beside them, the emergence bar only where the crop emerges, and all of it following a typed stage.
#include "core/CropFile.h"
#include "core/Global.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/CropEditing.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <array>
#include <functional>
#include <string>

namespace {

class StageBars : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GroundwaterConstant = true;
        WriteDefaultCrop();
        folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
        CropFile = "Crop.CRO";
        CropFileFull = DataPath + CropFile;
        ReadCropFile(CropFileFull);
    }
    void TearDown() override { Language = 0; }

    // Shows the editor with the limited set on the canopy sheet, its tabs clicked as a person does.
    void EditOnCanopySheet(const std::function<void(TCropNewMenu&)>& work) {
        test::EditCrop(
            user, *CropNewMenu,
            [work](TCropNewMenu& m) {
                test::SelectPage(m.DevelopmentSheet);
                test::SelectPage(m.CanopySheet);
                work(m);
            },
            true);
    }
};

TEST_F(StageBars, BarsFollowTheDaysToMaturityForEachPlantingMethodInBothLanguages) {
    struct Case {
        const char* What;
        int Planting;
        int Emergence, FullCanopy, Senescence, Maturity;
        std::array<int, 3> Widths; // emergence, full canopy, senescence (of 417 for the whole cycle)
        const char* CaptionEN;     // of the emergence bar
        const char* CaptionFR;
        int MidSeason; // days from full canopy to senescence once maturity is typed back to senescence
    };
    const Case cases[] = {
        {"sown", PlantingSown, 10, 50, 100, 125, {33, 167, 334}, "emergence", "émergence", 50},
        // Senescence on the day of maturity fills the bar.
        {"transplanted", PlantingTransplanted, 5, 40, 120, 120, {17, 139, 417}, "recovered", "rétabli", 80},
        // A regrowing crop has no emergence to show. Its start shifts by the 3 days to emergence, so it
        // reaches full canopy 3 days earlier and its mid-season is 3 days longer.
        {"regrowth", PlantingRegrowth, 3, 30, 90, 160, {0, 78, 235}, "", "", 63},
    };
    for (const Case& k : cases) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(k.What) + (language ? " fr" : " en"));
            Language = language;
            Crop.PlantingMethod = k.Planting;
            Crop.DaysToEmergence = k.Emergence;
            Crop.DaysToCCx = k.FullCanopy;
            Crop.DaysToSenescenceStart = k.Senescence;
            Crop.DaysToMaturity = k.Maturity;
            Crop.StageLengths = {11, 22, 33, 44};
            EditOnCanopySheet([&k, language](TCropNewMenu& m) {
                const bool emerges = k.Planting != PlantingRegrowth;
                EXPECT_EQ(m.ShapeEmergence.Visible, emerges);
                EXPECT_EQ(m.LGerminationLabel.Visible, emerges);
                EXPECT_EQ(m.GerminationLabel.Visible, emerges);
                if (emerges) {
                    EXPECT_EQ(m.ShapeEmergence.Width, k.Widths[0]);
                    EXPECT_EQ(m.LGerminationLabel.Caption(), " " + std::to_string(k.Emergence) + " ");
                    EXPECT_EQ(m.GerminationLabel.Caption(), language ? k.CaptionFR : k.CaptionEN);
                }
                EXPECT_EQ(m.ShapeFullCanopy.Width, k.Widths[1]);
                EXPECT_EQ(m.LMaxCanopyLabel.Caption(), " " + std::to_string(k.FullCanopy) + " ");
                EXPECT_EQ(m.ShapeSenescence.Width, k.Widths[2]);
                EXPECT_EQ(m.LSenescenceLabel.Caption(), " " + std::to_string(k.Senescence) + " ");
                EXPECT_EQ(m.ShapeSeason.Width, TCropNewMenu::StageBarWidth);
                EXPECT_EQ(m.LSeasonLabel.Caption(), " " + std::to_string(k.Maturity) + " ");
                EXPECT_EQ(m.TotLabel.Caption(), std::to_string(k.Maturity));
                // Each number stands beside the end of its bar.
                for (auto [bar, label] : {std::pair{&m.ShapeFullCanopy, &m.LMaxCanopyLabel},
                                          {&m.ShapeSenescence, &m.LSenescenceLabel},
                                          {&m.ShapeSeason, &m.LSeasonLabel}})
                    EXPECT_GT(label->Left, bar->Left + bar->Width);
                EXPECT_EQ(m.LabelIni3.Caption(), "11");
                EXPECT_EQ(m.LabelDev3.Caption(), "22");
                EXPECT_EQ(m.LabelMid3.Caption(), "33");
                EXPECT_EQ(m.LabelEnd3.Caption(), "44");
                EXPECT_EQ(m.LabelCal3.Caption(),
                          language ? "Phases correspondantes ZEM-56" : "Corresponding ZEM-56 stages");
                EXPECT_EQ(m.LabelCal7.Caption(),
                          language ? "4.Ph. d'arrière-saison" : "4. Late season stage");
                EXPECT_EQ(m.LabelCal8.Caption(), language ? "jours" : "days");

                // Maturity typed back to the start of senescence: senescence now fills the bar, and the
                // mid-season runs from full canopy to senescence.
                ASSERT_TRUE(test::TypeInto(m.EditL1234, std::to_string(k.Senescence)));
                EXPECT_EQ(m.ShapeSenescence.Width, TCropNewMenu::StageBarWidth);
                EXPECT_EQ(m.LSeasonLabel.Caption(), " " + std::to_string(k.Senescence) + " ");
                EXPECT_EQ(m.TotLabel.Caption(), std::to_string(k.Senescence));
                EXPECT_EQ(m.ShapeFullCanopy.Width,
                          static_cast<int>(rt::Round(417.0 * k.FullCanopy / k.Senescence)));
                EXPECT_EQ(m.LabelMid3.Caption(), std::to_string(k.MidSeason));
                // From sowing or transplanting, the first three stages now fill the cycle: no late season.
                if (emerges) {
                    EXPECT_EQ(m.LabelEnd3.Caption(), "0");
                }
            });
        }
    }
}

} // namespace
