// The response charts of the annual crop editor as a user sees them: a chart whose crop or environment
// lacks what it needs keeps its frame and says why, the salinity preview follows the soil salinity typed
// or stepped, and the soil fertility effects follow the chosen stress level.
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/CropEditing.h"
#include "support/DisplayList.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

// Nothing on the picture but its silver frame.
bool OnlyFrame(const ui::Image& image) {
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind != ui::DrawKind::Rectangle || op.Brush.Color != ui::clSilver) return false;
    return !image.Picture.Ops.empty();
}

std::vector<ui::TPoint> Points(const ui::Image& image) {
    std::vector<ui::TPoint> points;
    for (const ui::DrawOp& op : image.Picture.Ops)
        points.insert(points.end(), op.Points.begin(), op.Points.end());
    return points;
}

class CropEditorCharts : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        LoadInitialSettings(); // the default soil and the program's settings
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        WriteDefaultCrop();
        CropFile = "DEFAULT.CRO";
        CropFileFull = SimulPath + CropFile;
        ReadCropFile(CropFileFull);
        Crop.PollinationColdLimit = 8;
        Crop.PollinationHeatLimit = 40;
        TemperatureFile = NoFileName;
    }
    // The crop's timings derived from what the test set in it, then the editor opened on it.
    void EditWithTimingsDerived(const std::function<void(TCropNewMenu&)>& work, bool limited = false) {
        DeriveCropTimings();
        test::EditCrop(user, *CropNewMenu, work, limited);
    }
    static void Show(TCropNewMenu& m, ui::TabSheet& sheet) {
        if (sheet.Parent() == &m.DevPageControl) {
            ASSERT_TRUE(m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex()));
            ASSERT_TRUE(m.DevPageControl.SelectTab(sheet.PageIndex()));
        } else {
            ASSERT_TRUE(m.CropPages.SelectTab(sheet.PageIndex()));
        }
    }
};

TEST_F(CropEditorCharts, AChartWithoutWhatItNeedsKeepsItsFrameAndSaysWhy) {
    struct Case {
        const char* What;
        std::function<void()> Lack;
        ui::TabSheet TCropNewMenu::*Sheet;
        std::vector<ui::Image TCropNewMenu::*> Framed;
        ui::Label TCropNewMenu::*Note;
        const char* Says;
    };
    const Case cases[] = {
        {"maturity before flowering",
         [] {
             Crop.DaysToFloweringStart = 130;
             Crop.DaysToMaturity = 120;
         },
         &TCropNewMenu::TabSheetFlower,
         {&TCropNewMenu::ChartHI},
         &TCropNewMenu::LabelToEarlyHarvested,
         "Harvested before flowering"},
        {"cold stress on pollination not considered",
         [] { Crop.PollinationColdLimit = -9; },
         &TCropNewMenu::TabSheetStressTemp,
         {&TCropNewMenu::ImageKsCold},
         &TCropNewMenu::LabelT28,
         "adjustment not considered"},
        {"no temperature file",
         [] {},
         &TCropNewMenu::TabSheetStressTemp,
         {&TCropNewMenu::ChartCVgdd},
         &TCropNewMenu::LabelTemp1,
         "No temperature file"},
        {"salinity not considered",
         [] { Crop.ECeLower = Crop.ECeUpper = -9; },
         &TCropNewMenu::TabSheetSalinity,
         {&TCropNewMenu::ImageSalt, &TCropNewMenu::ImageCCxSalt, &TCropNewMenu::ImageKsSto,
          &TCropNewMenu::ChartCCSS},
         &TCropNewMenu::LabelSaltNote,
         "not considered"},
        {"no soil profile",
         [] { SoilProfile.HorizonCount = 0; },
         &TCropNewMenu::TabSheetSalinity,
         {&TCropNewMenu::ImageKsSto},
         &TCropNewMenu::LabelSoilWater,
         "No soil profile"},
        {"no response to soil fertility stress",
         [] {
             Crop.FertilityShapeCGC = Crop.FertilityShapeCCx = Crop.FertilityShapeWP =
                 Crop.FertilityShapeDecline = 25.0;
         },
         &TCropNewMenu::SheetBiomassAffected,
         {&TCropNewMenu::ChartCCSF, &TCropNewMenu::ImageKsSF},
         &TCropNewMenu::LabelSFNote,
         "does not respond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const rep_Crop before = Crop;
        const int horizons = SoilProfile.HorizonCount;
        c.Lack();
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            Show(m, m.*c.Sheet);
            for (auto image : c.Framed)
                EXPECT_TRUE(OnlyFrame(m.*image)) << (m.*image).Name;
            EXPECT_TRUE((m.*c.Note).Visible);
            EXPECT_THAT((m.*c.Note).Caption(), HasSubstr(c.Says));
        });
        Crop = before;
        SoilProfile.HorizonCount = horizons;
    }
}

// The pictures of every image of a form, by name.
void CollectPictures(ui::Control& c, std::map<std::string, ui::TPicture>& pictures) {
    if (c.Type() == ui::ControlType::Image) pictures[c.Name] = static_cast<ui::Image&>(c).Picture;
    for (ui::Control* child : c.Controls())
        CollectPictures(*child, pictures);
}

// A degree-day crop with a temperature file: every chart of the editor walks the temperatures of the
// crop's own cycle, whatever a crop-cycle file in SIMUL holds (none, another crop's cycle, this one's), and
// the editor writes no such file.
TEST_F(CropEditorCharts, EveryChartOfADegreeDayCropIsTheSameWhateverTheCropCycleFileHolds) {
    folder.CopyResource("DATA/GenericGDD.CRO");
    folder.CopyResource("DATA/Wageningen.Tnx");
    ReadCropFile(DataPath + "GenericGDD.CRO");
    TemperatureFile = "Wageningen.Tnx";
    TemperatureFileFull = DataPath + TemperatureFile;
    std::string description;
    LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
    Crop.FirstCropDay = TemperatureRecord.PeriodStartDayNumber + 120;
    UpdateCropDaysFromGDD(Crop.FirstCropDay);
    Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
    const rep_Crop crop = Crop;
    const std::string tcrop = "SIMUL/TCrop.SIM";
    auto drawings = [&] {
        std::map<std::string, ui::TPicture> pictures;
        Crop = crop;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            for (int i = 0; i < m.CropPages.PageCount(); ++i) {
                if (!m.CropPages.Pages(i).TabVisible) continue;
                ASSERT_TRUE(m.CropPages.SelectTab(i));
                CollectPictures(m.CropPages.Pages(i), pictures);
            }
            ASSERT_TRUE(m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex()));
            for (int i = 0; i < m.DevPageControl.PageCount(); ++i) {
                if (!m.DevPageControl.Pages(i).TabVisible) continue;
                ASSERT_TRUE(m.DevPageControl.SelectTab(i));
                CollectPictures(m.DevPageControl.Pages(i), pictures);
            }
        });
        return pictures;
    };

    if (folder.Exists(tcrop)) folder.Remove(tcrop);
    const auto absent = drawings();
    EXPECT_FALSE(folder.Exists(tcrop)) << "only a run writes the crop's cycle temperatures";
    ASSERT_TRUE(WriteTCropFile(crop.FirstCropDay + 150, crop.LastCropDay + 150));
    const auto other = drawings();
    ASSERT_TRUE(WriteTCropFile(crop.FirstCropDay, crop.LastCropDay));
    const auto own = drawings();

    ASSERT_FALSE(absent.empty());
    int drawn = 0;
    for (const auto& [name, picture] : own) {
        SCOPED_TRACE(name);
        if (picture.Ops.size() > 2) ++drawn;
        EXPECT_TRUE(test::SameDrawing(absent.at(name), picture)) << "without the file";
        EXPECT_TRUE(test::SameDrawing(other.at(name), picture)) << "with another crop's cycle";
    }
    EXPECT_GT(drawn, 5) << "the charts over the cycle are drawn";
    TemperatureFile = NoFileName;
}

// After flowering, water stress acts on vegetative growth for the days it can still go on (half the
// flowering of a determinate crop, else until senescence) as a share of the build-up; a coefficient of
// -9 means it has no effect.
TEST_F(CropEditorCharts, ThePostFloweringGaugesShowTheShareOfTheBuildUp) {
    struct Case {
        bool Determinate;
        double GrowthCoeff, StomataCoeff;
        int Progress; // -1: no gauge
        const char* Veg;
        const char* Sto;
    };
    const Case cases[] = {
        {true, 5, -9, 25, "small (25 %)", "none"},
        {false, 5, 3, 100, "total (100 %)  ", "total (100 %)"},
        {true, -9, 3, -1, "none", "total (100 %)"},
    };
    // The classes read alike in French.
    for (int language : {0, 1})
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.Veg) + (language ? " fr" : " en"));
            Language = language;
            Crop.CropKind = CropKindFruitGrain;
            Crop.PotentialFruitExcess = 0;
            Crop.FloweringDeterminancy = k.Determinate;
            Crop.FloweringDays = 20;
            Crop.HIBuildUpDays = 40;
            Crop.DaysToFloweringStart = 60;
            Crop.DaysToSenescenceStart = 110;
            Crop.DaysToMaturity = 125;
            Crop.HIRestrictedGrowthCoeff = k.GrowthCoeff;
            Crop.HIStomatalClosureCoeff = k.StomataCoeff;
            EditWithTimingsDerived([&](TCropNewMenu& m) {
                Show(m, m.TabSheetFlower);
                ASSERT_EQ(m.Work.c.HIBuildUpDays, 40);
                EXPECT_EQ(m.GaugeVeg.Visible, k.Progress >= 0);
                if (k.Progress >= 0) {
                    EXPECT_EQ(m.GaugeVeg.Progress(), k.Progress);
                }
                EXPECT_EQ(m.LabelClassveg.Caption(), k.Veg);
                EXPECT_EQ(m.LabelClassSto.Caption(), k.Sto);
                EXPECT_EQ(m.GaugeSto.Visible, std::string(k.Sto) != "none");
                // 20 flowering days and 40 of build-up out of the 65 to maturity, on the chart's scale.
                const double perDay = m.ChartHI.Width / 65.0;
                EXPECT_NEAR(m.ShapeFlowering.Width, 20 * perDay + 1, 1);
                EXPECT_NEAR(m.ShapeRipening.Left - m.ChartHI.Left, 40 * perDay, 1);
                EXPECT_NEAR(m.ShapeRipening.Left + m.ShapeRipening.Width, m.ChartHI.Left + m.ChartHI.Width,
                            1);
                EXPECT_TRUE(m.ShapeLagPhase.Visible);
            });
        }
    Language = 0;
}

// The highest harvest index is marked on the chart where the user sets the time it takes: for a leafy
// crop in the full set, at its HIo (85 % on a scale to 100 %); a fruit crop that reaches its HIo has no mark.
TEST_F(CropEditorCharts, TheHighestHarvestIndexIsMarkedForALeafyCrop) {
    struct Case {
        int Kind;
        bool Marked;
    };
    for (const Case& k : {Case{CropKindLeafy, true}, Case{CropKindFruitGrain, false}}) {
        SCOPED_TRACE(k.Kind);
        Crop.CropKind = k.Kind;
        Crop.HIo = 85;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            Show(m, m.TabSheetFlower);
            EXPECT_EQ(m.ShapeHI.Visible, k.Marked);
            EXPECT_EQ(m.LabelHIfinal.Caption(), "") << "HIo is reached";
            EXPECT_FALSE(m.LabelHIWarning.Visible);
            if (k.Marked) {
                EXPECT_EQ(m.ShapeHI.Left, m.ChartHI.Left);
                EXPECT_EQ(m.ShapeHI.Width, m.ChartHI.Width);
                EXPECT_NEAR(m.ShapeHI.Top + 1, m.ChartHI.Top + 0.15 * m.ChartHI.Height, 1);
            }
        });
    }
}

// A build-up that stops short of HIo (a canopy below the program's threshold for it) is warned of with
// the HI that can be reached; a crop harvested before its yield forms says only that, in its own words.
TEST_F(CropEditorCharts, AHarvestIndexShortOfHIoIsWarnedOf) {
    const int threshold = ProgramSettings.CCThresholdHI;
    ProgramSettings.CCThresholdHI = 100;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetFlower);
        EXPECT_TRUE(m.LabelHIWarning.Visible);
        EXPECT_EQ(m.LabelHIWarning.Caption(), "WARNING:");
        EXPECT_FALSE(m.LabelToEarlyHarvested.Visible);
        EXPECT_TRUE(m.Row("EditYDuration")->Edit->Enabled);
        ASSERT_TRUE(m.LabelHIfinal.Visible);
        const std::string text = m.LabelHIfinal.Caption();
        const std::string head = "maxium HI that can be reached =";
        ASSERT_EQ(text.rfind(head, 0), 0u) << text;
        const int reached = std::stoi(text.substr(head.size()));
        EXPECT_LT(reached, Crop.HIo) << text;
        EXPECT_EQ(text.substr(text.size() - 2), " %");
        // The red line is drawn at the HI reached, and its label tells that value, just above it.
        ASSERT_TRUE(m.ShapeHI.Visible);
        const int top = 20 * crop_display::HarvestIndexAxisSteps(Crop.HIo);
        EXPECT_NEAR(m.ShapeHI.Top + 1, m.ChartHI.Top + (1.0 - reached / double(top)) * m.ChartHI.Height, 1);
        ASSERT_TRUE(m.LabelHI.Visible);
        EXPECT_EQ(rt::Trim(m.LabelHI.Caption()), std::to_string(reached));
        EXPECT_EQ(m.LabelHI.Top + m.LabelHI.Height + 1, m.ShapeHI.Top);
    });
    ProgramSettings.CCThresholdHI = threshold;
    Crop.CropKind = CropKindRootTuber;
    Crop.DaysToFloweringStart = 130;
    Crop.DaysToMaturity = 120;
    Language = 1;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetFlower);
        EXPECT_TRUE(m.LabelToEarlyHarvested.Visible);
        EXPECT_EQ(m.LabelToEarlyHarvested.Caption(), "Récolté avant début formation de rendement");
        EXPECT_EQ(m.LabelHIharvest.Caption(), " récolté avant début formation de rendement ");
        EXPECT_FALSE(m.LabelHIWarning.Visible);
        EXPECT_FALSE(m.LabelHIfinal.Visible);
        EXPECT_FALSE(m.Row("EditYDuration")->Edit->Enabled) << "no build-up to set";
        EXPECT_FALSE(m.Row("EditYDuration")->Spin->Enabled);
    });
    Language = 0;
}

// A leafy crop's rows take the place of the flowering rows it has not, its build-up chart closes up under
// them, and the next crop that flowers finds the sheet as it was built.
TEST_F(CropEditorCharts, ALeafyCropsFloweringSheetClosesUp) {
    struct Place {
        int FirstRow, Chart, Harvest;
    };
    auto place = [](TCropNewMenu& m, const char* row) {
        return Place{m.Row(row)->Edit->Top, m.ChartHI.Top, m.LabelHIharvest.Top};
    };
    Place grain{}, leafy{}, again{};
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetFlower);
        grain = place(m, "EditFlowering");
    });
    Crop.CropKind = CropKindLeafy;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetFlower);
        leafy = place(m, "EditDaysToHIo");
        EXPECT_LT(m.ChartHI.Top, grain.Chart) << "no room left for the determinancy";
        EXPECT_GT(m.LabelBUpHIday.Top, m.Row("EditDaysToHIo")->Edit->Top + 22) << "under the rows";
        test::ExpectUsableLayout(m, "leafy");
    });
    Crop.CropKind = CropKindFruitGrain;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetFlower);
        again = place(m, "EditFlowering");
    });
    EXPECT_EQ(leafy.FirstRow, grain.FirstRow);
    EXPECT_EQ(leafy.Harvest - leafy.Chart, grain.Harvest - grain.Chart) << "the chart's side moves with it";
    EXPECT_EQ(again.FirstRow, grain.FirstRow);
    EXPECT_EQ(again.Chart, grain.Chart);
    EXPECT_EQ(again.Harvest, grain.Harvest);
}

// The build-up's bar spans its share of the time from the start of yield formation to maturity, its line
// ends it over the chart with HIo there; a leafy crop that regrows has HIo from its first day: no bar, no
// line, HIo greyed.
TEST_F(CropEditorCharts, TheBuildUpOfTheHarvestIndexIsBarredUpToWhereHIoIsReached) {
    struct Case {
        const char* What;
        int Kind, Planting;
        bool Marked;
    };
    const rep_Crop kept = Crop;
    for (const Case& k : {Case{"grain", CropKindFruitGrain, PlantingSown, true},
                          Case{"root", CropKindRootTuber, PlantingSown, true},
                          Case{"leafy, sown", CropKindLeafy, PlantingSown, true},
                          Case{"leafy, regrowing", CropKindLeafy, PlantingRegrowth, false}}) {
        SCOPED_TRACE(k.What);
        Crop = kept;
        Crop.CropKind = k.Kind;
        Crop.PlantingMethod = k.Planting;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            Show(m, m.TabSheetFlower);
            const rep_Crop& c = m.Work.c;
            const int Y = c.DaysToMaturity - (k.Kind == CropKindLeafy ? 0 : c.DaysToFloweringStart);
            EXPECT_EQ(m.LabelFloweringBar.Visible, k.Kind != CropKindLeafy);
            if (k.Kind != CropKindLeafy) {
                EXPECT_EQ(m.LabelFloweringBar.Caption(),
                          k.Kind == CropKindRootTuber ? "Start of yield formation" : "Flowering");
            }
            ASSERT_GT(c.HIBuildUpDays, 0);
            ASSERT_LT(c.HIBuildUpDays, Y);
            EXPECT_EQ(m.ShapeNrDaysHI.Visible, k.Marked);
            EXPECT_EQ(m.ShapeNrDaysHILine.Visible, k.Marked);
            EXPECT_TRUE(m.LabelHIo6.Visible);
            EXPECT_EQ(m.LabelHIo6.Enabled, k.Marked);
            if (!k.Marked) return;
            const double end = static_cast<double>(c.HIBuildUpDays) * m.ChartHI.Width / Y;
            EXPECT_EQ(m.ShapeNrDaysHI.Left, m.ChartHI.Left);
            EXPECT_NEAR(m.ShapeNrDaysHI.Width, end + 1, 1);
            EXPECT_NEAR(m.ShapeNrDaysHILine.Left, m.ChartHI.Left + end - 1, 1);
            EXPECT_EQ(m.ShapeNrDaysHILine.Top, m.ChartHI.Top);
            EXPECT_EQ(m.ShapeNrDaysHILine.Height, m.ChartHI.Height);
            EXPECT_NEAR(m.ShapeRipening.Left, m.ShapeNrDaysHI.Left + m.ShapeNrDaysHI.Width - 1, 1)
                << "ripening follows";
            EXPECT_LE(std::abs(m.LabelHIo6.Left - m.ShapeNrDaysHILine.Left), m.LabelHIo6.Width + 10);
        });
    }
}

// The variation of the degree-days between years is drawn on request on the mode sheet (both sets reach
// it), for a file of more than one complete year, and closed again.
TEST_F(CropEditorCharts, TheDegreeDayVariationIsPlottedOnRequest) {
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.SheetMode);
        EXPECT_FALSE(m.ButtonPlotCVgdd.Enabled) << "no temperature file";
        EXPECT_FALSE(m.BitBtnCloseCV.Enabled);
        EXPECT_TRUE(OnlyFrame(m.ChartCVgdd));
    });
    folder.CopyResource("DATA/Wageningen.Tnx");
    TemperatureFile = "Wageningen.Tnx";
    TemperatureFileFull = DataPath + TemperatureFile;
    std::string description;
    LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
    Crop.FirstCropDay = TemperatureRecord.PeriodStartDayNumber + 120;
    Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.SheetMode);
        EXPECT_TRUE(OnlyFrame(m.ChartCVgdd)) << "not walked before it is asked for";
        EXPECT_EQ(m.LabelInfoYears.Caption(), "8 years");
        ASSERT_TRUE(m.ButtonPlotCVgdd.Click());
        EXPECT_FALSE(OnlyFrame(m.ChartCVgdd));
        EXPECT_FALSE(m.ButtonPlotCVgdd.Enabled);
        // A new top of the scale redraws the bars while the plot is open.
        const auto before = m.ChartCVgdd.Picture.Ops.size();
        ASSERT_TRUE(m.ComboBoxCV4.Pick(4));
        EXPECT_FALSE(OnlyFrame(m.ChartCVgdd));
        EXPECT_EQ(m.ChartCVgdd.Picture.Ops.size(), before);
        ASSERT_TRUE(m.BitBtnCloseCV.Click());
        EXPECT_TRUE(OnlyFrame(m.ChartCVgdd));
        EXPECT_TRUE(m.ButtonPlotCVgdd.Enabled);
    });
}

// The axes of the temperature charts: the degree-day chart's quarters, the scale of the variation
// between years, and the degree-days for full transpiration marked on their 0 to 20 scale.
TEST_F(CropEditorCharts, TheTemperatureChartsCarryTheirScales) {
    Crop.TranspirationGDDMin = 10;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetStressTemp);
        const double top = std::stod(m.L44.Caption());
        EXPECT_GT(top, 0);
        EXPECT_EQ(m.L44.Caption(), rt::FormatReal(top, 5, 1) + " ");
        EXPECT_EQ(m.L24.Caption(), rt::FormatReal(top / 2, 5, 1) + " ");
        EXPECT_EQ(m.L14.Caption(), rt::FormatReal(top / 4, 5, 1) + " ");
        EXPECT_EQ(m.L00.Caption(), "  0.0 ");
        const int x = (m.ChartfGDD.Width * 10 + 10) / 20;
        EXPECT_TRUE(m.ShapeGDDup.Visible);
        EXPECT_EQ(m.ShapeGDDup.Left, m.ChartfGDD.Left + x);
        EXPECT_EQ(m.ShapeGDDup2.Left + m.ShapeGDDup2.Width / 2, m.ChartfGDD.Left + x);
        EXPECT_EQ(m.ShapeRed.Left, m.ChartfGDD.Left);
        EXPECT_EQ(m.ShapeRed.Width, x);
        Show(m, m.SheetMode);
        ASSERT_TRUE(m.ComboBoxCV4.Pick(4));
        EXPECT_EQ(m.LabelCV1.Caption(), "  25 %");
        EXPECT_EQ(m.LabelCV2.Caption(), "  50 %");
        EXPECT_EQ(m.LabelCV3.Caption(), "  75 %");
        ASSERT_TRUE(m.ComboBoxCV4.Pick(0));
        EXPECT_EQ(m.LabelCV1.Caption(), "   5 %");
        EXPECT_EQ(m.LabelCV3.Caption(), "  15 %");
    });
    Crop.TranspirationGDDMin = -9; // not considered: no marks
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetStressTemp);
        EXPECT_FALSE(m.ShapeGDDup.Visible);
        EXPECT_FALSE(m.ShapeRed.Visible);
        EXPECT_FALSE(m.ShapeGDDup2.Visible);
    });
}

// Without a temperature file the degree-day chart says so in a line that stays inside its frame.
TEST_F(CropEditorCharts, TheDegreeDayChartWithoutATemperatureFileFitsInBothLanguages) {
    for (int language : {0, 1}) {
        Language = language;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            Show(m, m.TabSheetStressTemp);
            EXPECT_TRUE(m.LabelTemp1.Visible);
            test::ExpectUsableLayout(m.GroupBoxGDD, "language " + std::to_string(language));
        });
    }
    Language = 0;
}

// The thresholds of expansion, stomata and senescence are marked as following ETo only while they do.
TEST_F(CropEditorCharts, TheEToMarksFollowTheAdjustmentOfP) {
    for (bool adjusted : {true, false}) {
        Crop.PAdjustedToETo = adjusted;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            Show(m, m.TabSheetStress);
            for (const ui::Panel* p : {&m.PanelEToC1, &m.PanelEToC2, &m.PanelEToC3})
                EXPECT_EQ(p->Visible, adjusted) << p->Name;
            ASSERT_TRUE((adjusted ? m.RadioNoCor : m.RadioZEMCor).Click());
            for (const ui::Panel* p : {&m.PanelEToC1, &m.PanelEToC2, &m.PanelEToC3})
                EXPECT_EQ(p->Visible, !adjusted) << p->Name;
        });
    }
}

// The charts of a crop that has what they need are drawn, not left as frames.
TEST_F(CropEditorCharts, ACropWithEverythingGetsEveryChart) {
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        const std::pair<ui::TabSheet*, std::vector<ui::Image*>> sheets[] = {
            {&m.TabSheetFlower, {&m.ChartHI}},
            {&m.TabSheetStress, {&m.ChartAero}},
            {&m.TabSheetStressTemp,
             {&m.ImageKsCold, &m.ImageKsHeat, &m.ChartGDD, &m.ChartfGDD, &m.ChartColdStress}},
            {&m.TabSheetSalinity, {&m.ImageSalt, &m.ImageCCxSalt, &m.ImageKsSto, &m.ChartCCSS}},
            {&m.SheetBiomassAffected, {&m.ChartCCSF, &m.ImageKsSF}}};
        for (const auto& [sheet, images] : sheets) {
            Show(m, *sheet);
            for (ui::Image* image : images)
                EXPECT_FALSE(OnlyFrame(*image)) << image->Name;
        }
        EXPECT_FALSE(m.LabelSaltNote.Visible);
        EXPECT_FALSE(m.LabelSFNote.Visible);
    });
}

// The preview starts a quarter of the way between the thresholds (2 and 12 dS/m: 4.5 dS/m, stress 25 %);
// text that is not a number is refused and leaves the salinity; steps of 0.2 stop at 0.
TEST_F(CropEditorCharts, TheSalinityPreviewFollowsTheSoilSalinity) {
    Crop.ECeLower = 2;
    Crop.ECeUpper = 12;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetSalinity);
        test::ShowSheetsOf(m.EditECe);
        EXPECT_EQ(rt::Trim(m.EditECe.Text()), "4.5");
        EXPECT_EQ(m.GaugeSaltStress.Progress(), 25);
        ASSERT_TRUE(test::TypeInto(m.EditECe, "7"));
        user.ExpectMessage(HasSubstr("\"x\" is not a number"));
        EXPECT_FALSE(test::TypeInto(m.EditECe, "x"));
        EXPECT_EQ(rt::Trim(m.EditECe.Text()), "7.0");
        EXPECT_EQ(m.GaugeSaltStress.Progress(), 50);
        EXPECT_THAT(m.LabelSaltStress.Caption(), HasSubstr("50 %"));
        const std::string halfway = m.LabelCCxRed.Caption();
        ASSERT_TRUE(m.SpinECe.ClickUp());
        EXPECT_EQ(rt::Trim(m.EditECe.Text()), "7.2");
        EXPECT_EQ(m.GaugeSaltStress.Progress(), 52);
        ASSERT_TRUE(test::TypeInto(m.EditECe, "0.1"));
        ASSERT_TRUE(m.SpinECe.ClickDown());
        EXPECT_EQ(rt::Trim(m.EditECe.Text()), "0.0");
        EXPECT_EQ(m.GaugeSaltStress.Progress(), 0);
        EXPECT_THAT(m.LabelCCxRed.Caption(), HasSubstr(": 0 %"));
        EXPECT_NE(halfway, m.LabelCCxRed.Caption());
        // No stress: the mark on the CCx chart stands at its top left corner.
        EXPECT_EQ(m.ShapeECe.Left + m.ShapeECe.Width / 2, m.ImageCCxSalt.Left);
        EXPECT_EQ(m.ShapeECe.Top + m.ShapeECe.Height / 2, m.ImageCCxSalt.Top);
        user.ExpectMessage(HasSubstr("ERROR:"));
        test::TypeInto(m.EditECe, "70");
        EXPECT_EQ(rt::Trim(m.EditECe.Text()), "60.2");
        EXPECT_EQ(m.GaugeSaltStress.Progress(), 100);
    });
}

// The tolerance page marks the thresholds on the ECe scale; the two response pages share one soil
// salinity, and each opens and closes its panels (the CCx chart only while the canopy page is in front).
TEST_F(CropEditorCharts, TheSalinityPagesShareTheSoilSalinityAndOpenTheirPanels) {
    Crop.ECeLower = 2;
    Crop.ECeUpper = 12;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetSalinity);
        EXPECT_TRUE(m.RadioSaltON.Checked());
        EXPECT_TRUE(m.PanelSalt.Visible);
        EXPECT_EQ(m.PageControlSalt.ActivePage(), &m.TabSheetKs);
        const int X = m.ImageSalt.Left, W = m.ImageSalt.Width;
        EXPECT_EQ(m.LabelECetop2.Caption(), "  25");
        EXPECT_EQ(m.ShapeECemin.Left, X + static_cast<int>(rt::Round(W * 2 / 25.0)));
        EXPECT_EQ(m.ShapeECemax.Left, X + static_cast<int>(rt::Round(W * 12 / 25.0)));
        EXPECT_EQ(m.ShapeSalt.Left + m.ShapeSalt.Width - 1, m.ShapeECemin.Left)
            << "no stress up to the lower";
        EXPECT_LT(m.LabelECeLower.Left + m.LabelECeLower.Width, m.LabelECeUpper.Left);

        test::SelectPage(m.TabSheetSaltResponse);
        EXPECT_EQ(m.PageControlSaltResp.ActivePage(), &m.TabSheetSaltCC);
        EXPECT_FALSE(m.PanelCCdistortion.Visible);
        ASSERT_TRUE(m.BitBtnCalibCCsalt.Click());
        EXPECT_TRUE(m.PanelCCdistortion.Visible);
        ASSERT_TRUE(m.CCxSaltButton.Click());
        EXPECT_TRUE(m.GroupBoxCCxSalt.Visible);
        // 4.5 dS/m is a stress of 25 %: a quarter of the way across the CCx chart.
        const ui::Image& ccx = m.ImageCCxSalt;
        EXPECT_NEAR(m.ShapeECe.Left + m.ShapeECe.Width / 2.0, ccx.Left + ccx.Width / 4.0, 1.0);
        EXPECT_GT(m.ShapeECe.Top + m.ShapeECe.Height / 2, ccx.Top) << "25 % stress reduces CCx";
        ASSERT_TRUE(m.CloseCCxButton.Click());
        EXPECT_FALSE(m.GroupBoxCCxSalt.Visible);
        ASSERT_TRUE(m.CCxSaltButton.Click());

        test::SelectPage(m.TabSheetSaltSto);
        EXPECT_FALSE(m.GroupBoxCCxSalt.Visible) << "the chart belongs to the canopy page";
        EXPECT_EQ(rt::Trim(m.EditECeBis.Text()), "4.5");
        ASSERT_TRUE(test::TypeInto(m.EditECeBis, "7"));
        for (const ui::Edit* e : {&m.EditECe, &m.EditECeBis})
            EXPECT_EQ(rt::Trim(e->Text()), "7.0") << e->Name;
        for (const ui::Gauge* g : {&m.GaugeSaltStress, &m.GaugeSaltStressBis})
            EXPECT_EQ(g->Progress(), 50) << g->Name;
        ASSERT_TRUE(m.SpinECeBis.ClickUp());
        for (const ui::Edit* e : {&m.EditECe, &m.EditECeBis})
            EXPECT_EQ(rt::Trim(e->Text()), "7.2") << e->Name;
        const std::pair<ui::Button*, ui::Button*> opensCloses[] = {
            {&m.BitBtnSoil, &m.BitBtnSoilClose}, {&m.BitBtnCalibECswResp, &m.BitBtnCloseECswResp}};
        for (auto [open, close] : opensCloses) {
            ui::Control* panel = close->Parent();
            EXPECT_FALSE(panel->Visible) << panel->Name;
            ASSERT_TRUE(open->Click()) << open->Name;
            EXPECT_TRUE(panel->Visible) << panel->Name;
            ASSERT_TRUE(close->Click()) << close->Name;
            EXPECT_FALSE(panel->Visible) << panel->Name;
        }

        // Back on the canopy page: closing the calibration closes the CCx chart with it.
        test::SelectPage(m.TabSheetSaltCC);
        ASSERT_TRUE(m.CCxSaltButton.Click());
        ASSERT_TRUE(m.BitBtnCloseSaltCalib.Click());
        EXPECT_FALSE(m.PanelCCdistortion.Visible);
        EXPECT_FALSE(m.GroupBoxCCxSalt.Visible);
        // The response pages open on the canopy page again.
        test::SelectPage(m.TabSheetSaltSto);
        test::SelectPage(m.TabSheetKs);
        test::SelectPage(m.TabSheetSaltResponse);
        EXPECT_EQ(m.PageControlSaltResp.ActivePage(), &m.TabSheetSaltCC);
    });
}

// A crop with one threshold opens with salinity off; switched on, it keeps that threshold and the other
// takes its usual value (2 or 12 dS/m), at least 4 dS/m apart.
TEST_F(CropEditorCharts, SwitchedOnTheSalinityKeepsTheThresholdTheCropHas) {
    const struct {
        int Lower, Upper, WantLower, WantUpper;
    } cases[] = {{10, -9, 10, 20}, {4, -9, 4, 12}, {-9, 5, 0, 5}, {-9, 30, 2, 30}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.Lower) + " / " + std::to_string(k.Upper));
        Crop.ECeLower = k.Lower;
        Crop.ECeUpper = k.Upper;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            Show(m, m.TabSheetSalinity);
            EXPECT_TRUE(m.RadioSaltOff.Checked());
            EXPECT_FALSE(m.PanelSalt.Visible);
            ASSERT_TRUE(m.RadioSaltOff.Click());
            EXPECT_EQ(m.Work.c.ECeLower, k.Lower) << "off again forgets nothing";
            ASSERT_TRUE(m.RadioSaltON.Click());
            EXPECT_EQ(m.Work.c.ECeLower, k.WantLower);
            EXPECT_EQ(m.Work.c.ECeUpper, k.WantUpper);
            EXPECT_TRUE(m.PanelSalt.Visible);
            EXPECT_EQ(rt::StrToInt(rt::Trim(m.Row("EditECemax")->Edit->Text())), k.WantUpper);
        });
    }
}

// Each crop's preview starts a quarter of the way between its own thresholds, on the tolerance page with
// the panels closed: the soil salinity chosen for one crop was shown again for the next.
TEST_F(CropEditorCharts, EachCropsPreviewStartsBetweenItsOwnThresholds) {
    Crop.ECeLower = 2;
    Crop.ECeUpper = 12;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetSalinity);
        ASSERT_TRUE(test::TypeInto(m.EditECe, "9"));
        ASSERT_TRUE(m.BitBtnCalibCCsalt.Click());
        test::SelectPage(m.TabSheetSaltSto);
        ASSERT_TRUE(m.BitBtnSoil.Click());
        ASSERT_TRUE(m.ComboBoxLayer.Pick(1));
    });
    Crop.ECeLower = 4;
    Crop.ECeUpper = 20;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.TabSheetSalinity);
        EXPECT_EQ(m.PageControlSalt.ActivePage(), &m.TabSheetKs);
        for (const ui::Control* panel : std::initializer_list<const ui::Control*>{
                 &m.PanelCCdistortion, &m.GroupBoxCCxSalt, &m.GroupBoxSoil, &m.PanelECswResp})
            EXPECT_FALSE(panel->Visible) << panel->Name;
        EXPECT_EQ(m.ComboBoxLayer.ItemIndex(), 0);
        EXPECT_EQ(rt::Trim(m.EditECe.Text()), "8.0");
        EXPECT_EQ(rt::Trim(m.EditECeBis.Text()), "8.0");
        EXPECT_EQ(m.GaugeSaltStress.Progress(), 25);
    });
}

// The scale of the stress coefficient has ticks at 10 to 50 dS/m below its top; the fitted coefficients
// are shown and the stomatal stress line stays on its chart.
TEST_F(CropEditorCharts, TheSalinityScaleTicksFollowItsTop) {
    struct Case {
        int Upper, Top;
        bool Shown[5]; // 10, 20, 30, 40, 50 dS/m
    };
    const Case cases[] = {
        {12, 25, {true, true, false, false, false}},
        {30, 35, {true, true, true, false, false}},
        {45, 50, {true, true, true, true, false}},
        {50, 55, {true, true, true, true, true}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Upper);
        Crop.ECeLower = 2;
        Crop.ECeUpper = k.Upper;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            Show(m, m.TabSheetSalinity);
            ui::Shape* ticks[] = {&m.ShapeEC10, &m.ShapeEC20, &m.ShapeEC30, &m.ShapeEC40, &m.ShapeEC50};
            ui::Label* labels[] = {&m.LabelEC10, &m.LabelEC20, &m.LabelEC30, &m.LabelEC40, &m.LabelEC50};
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(ticks[i]->Visible, k.Shown[i]) << 10 * (i + 1);
                EXPECT_EQ(labels[i]->Visible, k.Shown[i]) << 10 * (i + 1);
                if (!k.Shown[i]) continue;
                EXPECT_NEAR(ticks[i]->Left + 1 - m.ImageSalt.Left, m.ImageSalt.Width * 10.0 * (i + 1) / k.Top,
                            1);
                EXPECT_EQ(labels[i]->Caption(), std::to_string(10 * (i + 1)));
            }
            for (ui::Label* b : {&m.LabelSaltb0, &m.LabelSaltb1, &m.LabelSaltb2}) {
                EXPECT_TRUE(b->Visible);
                EXPECT_THAT(b->Caption(), testing::MatchesRegex("b[012] = -?[0-9]+\\.[0-9]{6}"));
            }
            EXPECT_TRUE(m.LineKsStobis.Visible);
            EXPECT_GE(m.LineKsStobis.Top, m.ImageKsSto.Top);
            EXPECT_LE(m.LineKsStobis.Top, m.ImageKsSto.Top + m.ImageKsSto.Height - 3);
        });
    }
}

// The harvest index axis beside the build-up chart: quarters of the smallest scale of k x 20 % that holds
// HIo.
TEST_F(CropEditorCharts, TheHarvestIndexAxisHoldsHIo) {
    struct Case {
        int HIo;
        const char *Quarter, *Top;
    };
    for (const Case& k : {Case{45, "15 %", "60 %"}, Case{20, "5 %", "20 %"}, Case{61, "20 %", "80 %"}}) {
        SCOPED_TRACE(k.HIo);
        Crop.CropKind = CropKindFruitGrain;
        Crop.HIo = k.HIo;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            Show(m, m.TabSheetFlower);
            EXPECT_EQ(m.LabelHIaxis1.Caption(), k.Quarter);
            EXPECT_EQ(m.LabelHIaxis4.Caption(), k.Top);
            EXPECT_LE(m.LabelHIaxis4.Left + m.LabelHIaxis4.Width, m.ChartHI.Left);
            EXPECT_EQ(m.LabelHIaxis4.Top + 8, m.ChartHI.Top) << "the top of the scale at the chart's top";
        });
    }
}

// Each level of the list gives its stress; no stress leaves the crop as it is.
TEST_F(CropEditorCharts, TheFertilityEffectsFollowTheLevel) {
    Crop.FertilityCalibrationStress = 50;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        Show(m, m.SheetBiomassAffected);
        EXPECT_EQ(m.ComboBoxSoilFertility.ItemIndex(), 4);
        EXPECT_EQ(m.LabelPercStress.Caption(), "50 %");
        const struct {
            int Item;
            const char* Level;
        } levels[] = {{0, "0 %"}, {1, "20 %"}, {2, "40 %"}, {3, "60 %"}};
        int biomassBefore = 101;
        for (const auto& l : levels) {
            SCOPED_TRACE(l.Level);
            ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(l.Item));
            EXPECT_EQ(m.LabelPercStress.Caption(), l.Level);
            EXPECT_LT(m.GaugeB.Progress(), biomassBefore) << "more stress, less biomass";
            biomassBefore = m.GaugeB.Progress();
            if (l.Item == 0) {
                EXPECT_EQ(m.GaugeB.Progress(), 100);
                EXPECT_THAT(m.LabelSFCCx.Caption(), HasSubstr(": 0 %"));
            }
            // The adjusted values follow the reductions shown above them.
            auto reduction = [](const ui::Label& l) {
                const std::string t = l.Caption();
                const size_t colon = t.rfind(':');
                return rt::StrToInt(rt::Trim(t.substr(colon + 1, t.rfind('%') - colon - 1)));
            };
            const rep_Crop& c = m.Work.c;
            const double cgc = (1 - reduction(m.LabelSFCGC) / 100.0) * 100 * c.CGC;
            EXPECT_EQ(m.LCGCout.Caption(), "CGC(adj) = " + rt::Trim(rt::FormatReal(cgc, 10, 2)) + " %/day");
            const double ccx = (1 - reduction(m.LabelSFCCx) / 100.0) * m.Work.CCxPercent;
            EXPECT_EQ(m.LCCxOut.Caption(), "CCx(adj) = " + rt::Trim(rt::FormatReal(ccx, 6, 0)) + " %");
            const double wp = c.WPYieldFormation / 100.0 * c.WPStar * (1 - reduction(m.LabelSFWP) / 100.0);
            EXPECT_EQ(m.LWPOut.Caption(), "WP(adj) = from " + rt::Trim(rt::FormatReal(c.WPStar, 5, 1)) +
                                              " to " + rt::Trim(rt::FormatReal(wp, 5, 1)) + " g/m2");
            EXPECT_FALSE(Points(m.ImageWPSF).empty());
        }
        // The response curves open in the place of their button, and the one shown follows the list of
        // coefficients.
        EXPECT_FALSE(m.DisplayEffectsPanel.Visible);
        ASSERT_TRUE(m.EffectButton.Visible);
        EXPECT_EQ(m.EffectButton.Caption(), "Effect");
        ASSERT_TRUE(m.EffectButton.Click());
        EXPECT_TRUE(m.DisplayEffectsPanel.Visible);
        EXPECT_FALSE(m.EffectButton.Visible);
        const auto before = Points(m.ImageKsSF);
        ASSERT_TRUE(m.ComboBoxKsSF.Pick(1));
        EXPECT_NE(before, Points(m.ImageKsSF));
        test::ExpectUsableLayout(m, "fertility effects");
        ASSERT_TRUE(m.CloseESFPanel.Click());
        EXPECT_FALSE(m.DisplayEffectsPanel.Visible);
        EXPECT_TRUE(m.EffectButton.Visible);
        // The end of the time axis: the days to maturity.
        EXPECT_EQ(rt::Trim(m.SFLabel.Caption()), std::to_string(m.Work.c.DaysToMaturity));
        EXPECT_GE(m.SFLabel.Left, m.ChartGSSF.Left + m.ChartGSSF.Width);
        // Switched off, the response has no curves to open.
        ASSERT_TRUE(m.EffectButton.Click());
        ASSERT_TRUE(m.RadioSFOff.Click());
        EXPECT_FALSE(m.EffectButton.Visible);
        EXPECT_FALSE(m.DisplayEffectsPanel.Visible);
    });
}

} // namespace
