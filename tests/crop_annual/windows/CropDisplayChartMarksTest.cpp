// The marks of the crop display that place a crop value on its chart: the depletion bars under the Ks
// curves, where the canopy starts from CCo, the days of yield formation in which WP drops, the reference
// HI that the build-up cannot reach and the dates of the cold-stress chart.
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CropDisplay.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/CropDisplaySetup.h"
#include "support/DisplayList.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

namespace {

class CropDisplayChartMarks : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::PrepareCropDisplay(folder);
        test::UseCropFile("Generic.CRO");
    }
    void TearDown() override { Language = 0; }
    void Look(std::function<void(TCropDisplayBase&)> look) {
        user.OnModal("DisplayCropForm", [look](ui::Form& f) {
            auto& d = static_cast<TCropDisplayBase&>(f);
            ASSERT_TRUE(d.RadioAllParam.Click());
            look(d);
            ASSERT_TRUE(d.OkButton.Click());
        });
        ShowCropDisplay();
    }
};

// The pixel of a fraction along a chart, as the bars and lines are placed.
double At(const ui::Image& chart, double fraction) {
    return chart.Width * fraction;
}

TEST_F(CropDisplayChartMarks, EachKsCurveHasItsThresholdAndTheReadilyAvailableWaterUnderIt) {
    const rep_Crop& c = Crop;
    Look([&](TCropDisplayBase& d) {
        struct Bar {
            const ui::Shape& Shape;
            const ui::Image& Chart;
            double P;
        };
        const Bar bars[] = {{d.ShapeLeaf, d.StressLeafImage, c.PExpansionUpper},
                            {d.ShapeRAW, d.SressStomataImage, c.PStomataUpper},
                            {d.ShapeSenes, d.StressSenesImage, c.PSenescenceUpper},
                            {d.ShapePollination, d.StressPollinationImage, c.PPollinationUpper},
                            {d.ShapeRAW1, d.StressLeafImage, c.PStomataUpper},
                            {d.ShapeRAW2, d.SressStomataImage, c.PStomataUpper},
                            {d.ShapeRAW3, d.StressSenesImage, c.PStomataUpper},
                            {d.ShapeRAW4, d.StressPollinationImage, c.PStomataUpper}};
        for (const Bar& b : bars) {
            SCOPED_TRACE(b.Shape.Name);
            EXPECT_TRUE(b.Shape.Visible);
            EXPECT_EQ(b.Shape.Left, b.Chart.Left) << "from no depletion";
            EXPECT_NEAR(b.Shape.Width, At(b.Chart, b.P) + 1, 1.0);
            EXPECT_GE(b.Shape.Top, b.Chart.Top + b.Chart.Height) << "under the curve";
        }
        // Each threshold line ends its bar.
        EXPECT_NEAR(d.ShapeRAWLine.Left, d.ShapeRAW.Left + d.ShapeRAW.Width - 1, 1.0);
        EXPECT_NEAR(d.ShapeLeafLineU.Left, d.ShapeLeaf.Left + d.ShapeLeaf.Width - 1, 1.0);
    });
}

// A sown crop starts from CCo at emergence; a regrowing one from its own cover, with no CCo to mark.
// WP drops only in yield formation, and only when the crop says so. The reference HI is marked when the
// build-up stops short of it (a canopy that declines while the HI builds up), in the full set only.
TEST_F(CropDisplayChartMarks, TheStartOfTheCanopyTheDropOfWPAndTheHIShortfall) {
    struct Case {
        const char* What;
        int PlantingMethod, WPy, ThresholdHI;
        bool CCo, WPdrop, HIshort;
    };
    const Case cases[] = {
        {"as in the file", PlantingSown, 100, -1, true, false, false},
        {"WP drops, HI stops short", PlantingTransplanted, 70, 100, true, true, true},
        {"regrowth", PlantingRegrowth, 100, -1, false, false, false},
    };
    const rep_Crop kept = Crop;
    const int threshold = ProgramSettings.CCThresholdHI;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        Crop = kept;
        Crop.PlantingMethod = k.PlantingMethod;
        Crop.WPYieldFormation = k.WPy;
        ProgramSettings.CCThresholdHI = k.ThresholdHI < 0 ? threshold : k.ThresholdHI;
        const int E = Crop.DaysToEmergence, M = Crop.DaysToMaturity, F = Crop.DaysToFloweringStart;
        Look([&](TCropDisplayBase& d) {
            EXPECT_FALSE(d.ChartCCcopy.Picture.Ops.empty());
            EXPECT_FALSE(d.ImageCopyCC.Picture.Ops.empty());
            EXPECT_EQ(d.ShapeCCo.Visible, k.CCo);
            if (k.CCo) {
                EXPECT_NEAR(d.ShapeCCo.Left + d.ShapeCCo.Width / 2.0 - d.ChartCCcopy.Left,
                            At(d.ChartCCcopy, static_cast<double>(E) / M), 5.0);
            }
            EXPECT_EQ(d.ShapeWPdrop.Visible, k.WPdrop);
            if (k.WPdrop) {
                EXPECT_NEAR(d.ShapeWPdrop.Left - d.ImageCopyCC.Left,
                            At(d.ImageCopyCC, static_cast<double>(F) / M), 1.0);
                EXPECT_LE(d.ShapeWPdrop.Left + d.ShapeWPdrop.Width, d.ImageCopyCC.Left + d.ImageCopyCC.Width);
            }
            EXPECT_EQ(d.LabelHIfinal.Visible, k.HIshort);
            EXPECT_EQ(d.ShapeHI.Visible, k.HIshort);
            EXPECT_EQ(d.LabelHIref.Visible, k.HIshort);
            if (k.HIshort) {
                // The line is named with HIo just over it.
                EXPECT_EQ(d.LabelHIref.Caption(), " " + rt::IntToStr(Crop.HIo) + " %");
                EXPECT_EQ(d.LabelHIref.Top + d.LabelHIref.Height + 1, d.ShapeHI.Top);
                ASSERT_TRUE(d.RadioSpecificParam.Click());
                EXPECT_FALSE(d.ShapeHI.Visible);
                EXPECT_FALSE(d.LabelHIref.Visible);
                ASSERT_TRUE(d.RadioAllParam.Click());
                EXPECT_TRUE(d.ShapeHI.Visible) << "the full set shows it again";
            }
            EXPECT_EQ(d.LabelCycleDay1bis.Caption(), " " + d.LabelCycleDay1.Caption());
        });
    }
    ProgramSettings.CCThresholdHI = threshold;
}

// The cycle's ends under its charts follow the planting method and the crop kind, in both languages.
TEST_F(CropDisplayChartMarks, TheEndsOfTheCycleAreNamedByPlantingAndKind) {
    struct Case {
        int Language, Kind, Planting;
        const char *From, *Start, *End, *After;
    };
    const Case cases[] = {
        {0, CropKindFruitGrain, PlantingSown, "From day 1 after sowing to:", "sowing", "maturity ",
         "after sowing"},
        {1, CropKindFruitGrain, PlantingTransplanted, "Du 1er jour après repiquage à:", "repiquage",
         "maturité ", "après repiquage"},
        {0, CropKindLeafy, PlantingRegrowth, "From day 1 of regrowth to:", "regrowth", "harvest ",
         "regrowth"},
        {1, CropKindRootTuber, PlantingSown, "Du 1er jour après semis jusqu'à:", "semis", "maturité ",
         "après le semis"},
    };
    const rep_Crop kept = Crop;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.From);
        Language = k.Language;
        Crop = kept;
        Crop.CropKind = k.Kind;
        Crop.PlantingMethod = k.Planting;
        Look([&](TCropDisplayBase& d) {
            EXPECT_EQ(d.Label1From.Caption(), k.From);
            for (const ui::Label* l : {&d.LabelST1, &d.LabelST1Copy, &d.LabelST2, &d.LabelST4})
                EXPECT_EQ(l->Caption(), k.Start) << l->Name;
            for (const ui::Label* l : {&d.LabelMH1, &d.LabelMH2, &d.LabelMH6Copy})
                EXPECT_EQ(l->Caption(), k.End) << l->Name;
            EXPECT_EQ(d.LabelMH4.Caption(), std::string(k.End) + " ");
            EXPECT_EQ(d.LabelMH5.Caption(), k.End);
            EXPECT_EQ(d.LabelC2.Caption(), k.After);
            // The calendar dates of flowering and yield formation, each under its title, only for the
            // kinds that have them.
            const bool yield = k.Kind != CropKindLeafy, flowers = k.Kind == CropKindFruitGrain;
            EXPECT_EQ(d.LFlorTubLabel.Visible, yield);
            EXPECT_EQ(d.FlorTubLabel.Visible, yield);
            EXPECT_EQ(d.LMaturityLabel.Visible, yield);
            EXPECT_EQ(d.LFloweringLabel.Visible, flowers);
            EXPECT_EQ(d.EndFloDateLabel.Visible, flowers);
            // Each pair under its day scale, the end flush with the scale's right edge.
            EXPECT_EQ(d.LabelMH1.Left + d.LabelMH1.Width, d.ChartCCStages.Left + d.ChartCCStages.Width);
            EXPECT_GE(d.LabelST1.Top, d.ChartCCStages.Top + d.ChartCCStages.Height);
            test::ExpectUsableLayout(d.CanopySheet, "canopy sheet");
            test::ExpectUsableLayout(d.TabSheetKc, "Kc sheet");
        });
    }
}

// The first and last day of the cycle under the one-year bar, whichever month it starts in: a cycle that
// runs over the end of the bar ends in its first months.
TEST_F(CropDisplayChartMarks, TheCalendarBarMarksAndNamesTheFirstAndLastDay) {
    int day, month, year;
    DayNumberToDate(Crop.FirstCropDay, day, month, year);
    const int M = Crop.DaysToMaturity;
    ASSERT_GT(M, 60);
    for (int language : {0, 1}) {
        Language = language;
        Look([&](TCropDisplayBase& d) {
            ASSERT_TRUE(d.CropPages.SelectTab(d.TabGrowingPeriod.PageIndex()));
            const ui::Image& bar = d.ImageCalendarBar;
            for (int first : {0, month}) { // January, then the month after the one of the first day
                SCOPED_TRACE(first);
                ASSERT_TRUE(d.ComboBoxM1.Pick(first));
                const bool wraps = first == month;
                EXPECT_EQ(d.ShapeCN.Left < d.ShapeC1.Left, wraps);
                if (!wraps) {
                    // The end mark closes the cycle with its right edge.
                    EXPECT_NEAR(d.ShapeCN.Left + d.ShapeCN.Width - d.ShapeC1.Left, bar.Width * M / 365.0,
                                2.0);
                }
                // The bar's parts: the cycle, and its rest from the left end once it runs into the next
                // year; the months named from the one chosen.
                EXPECT_EQ(d.Shape1Cycle.Left, d.ShapeC1.Left);
                EXPECT_EQ(d.Shape2Cycle.Visible, wraps);
                EXPECT_EQ(d.ShapeDL2.Visible, wraps);
                EXPECT_FALSE(d.ShapeExtraLine.Visible);
                if (wraps) {
                    EXPECT_EQ(d.Shape2Cycle.Left, d.ShapeDNr1.Left);
                    EXPECT_EQ(d.Shape1Cycle.Left + d.Shape1Cycle.Width, bar.Left + bar.Width - 1);
                    EXPECT_NEAR(d.Shape1Cycle.Width + d.Shape2Cycle.Width, bar.Width * M / 365.0, 2.0);
                }
                EXPECT_EQ(d.LabelM[0].Caption(), MonthAbbreviations(Language)[static_cast<size_t>(first)]);
                EXPECT_EQ(d.LabelM[11].Caption(),
                          MonthAbbreviations(Language)[static_cast<size_t>((first + 11) % 12)]);
                for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                         &d.ShapeC1, &d.ShapeCN, &d.LabelC1, &d.LabelMH5, &d.Shape1Cycle, &d.LabelM[11]}) {
                    EXPECT_GE(c->Left, bar.Left) << c->Name;
                    EXPECT_LE(c->Left + c->Width, bar.Left + bar.Width) << c->Name;
                }
                test::ExpectUsableLayout(d.TabGrowingPeriod, "calendar page");
            }
        });
    }
    // A cycle that runs past the end of the bar a second time is crossed by the red line.
    Language = 0;
    Crop.DaysToMaturity = 700;
    Look([&](TCropDisplayBase& d) {
        ASSERT_TRUE(d.CropPages.SelectTab(d.TabGrowingPeriod.PageIndex()));
        ASSERT_TRUE(d.ComboBoxM1.Pick(0));
        EXPECT_TRUE(d.Shape2Cycle.Visible);
        EXPECT_TRUE(d.ShapeExtraLine.Visible);
        EXPECT_TRUE(d.ShapeExtraLineBack.Visible);
    });
}

// The canopy chart of the fertility page says which canopy is which, for every stress level chosen.
TEST_F(CropDisplayChartMarks, TheFertilityCanopiesAreNamedWithTheirCCx) {
    Crop.FertilityResponseOn = true;
    for (int language : {0, 1}) {
        Language = language;
        Look([&](TCropDisplayBase& d) {
            ASSERT_TRUE(d.CropPages.SelectTab(d.SheetBiomassAffected.PageIndex()));
            const std::string ccx = "CCx = " + rt::Trim(rt::FormatReal(100 * Crop.CCx, 6, 0)) + " %";
            for (int item = 0; item < static_cast<int>(d.ComboBoxSoilFertility.Items.size()); ++item) {
                SCOPED_TRACE(item);
                ASSERT_TRUE(d.ComboBoxSoilFertility.Pick(item));
                EXPECT_EQ(d.LabelFertClass1.Caption(), rt::Trim(d.ComboBoxSoilFertility.Items[item]));
                EXPECT_EQ(d.LabelCCxNs.Caption(), ccx);
                // The stressed CCx is the adjusted one the page states above the chart.
                EXPECT_EQ("CCx(adj) = " + d.LabelCCxSF.Caption().substr(6), d.LCCxOut.Caption());
                if (item == 0) {
                    EXPECT_EQ(d.LabelCCxSF.Caption(), ccx) << "no stress, no smaller canopy";
                }
                // The level named on the other tabs; the unstressed canopy beside the adjusted one.
                const std::string level = d.LabelFertClass1.Caption();
                EXPECT_EQ(d.LabelFertClass4.Caption(), level + " <");
                EXPECT_EQ(d.LabelFertClass5.Caption(), level + " ");
                EXPECT_EQ(d.LabelSFStress.Caption(), level);
                EXPECT_EQ("CCx = " + d.LCCx.Caption(), ccx);
                EXPECT_EQ(d.LKcAg.Caption(), language ? "non" : "none");
                // The pointer ends where the chosen level does on the Ks curves, within the chart.
                const int end = d.ShapeSFStressLevel2.Left;
                const int right = d.LabelFertClass4.Left + d.LabelFertClass4.Width;
                if (end - d.LabelFertClass4.Width >= d.PanelKsCGCSF.Left) {
                    EXPECT_EQ(right, end);
                }
                EXPECT_GE(d.LabelFertClass4.Left, d.PanelKsCGCSF.Left);
            }
            test::ExpectUsableLayout(d.TabSFCC, "fertility canopy");
        });
    }
}

TEST_F(CropDisplayChartMarks, TheColdStressChartIsDatedInBothLanguages) {
    for (int language : {0, 1}) {
        Language = language;
        Look([&](TCropDisplayBase& d) {
            ASSERT_TRUE(d.PanelColdStressTr.Visible);
            ASSERT_TRUE(d.CropPages.SelectTab(d.TabSheetStressTemp.PageIndex()));
            ASSERT_TRUE(d.TSPageControl.SelectTab(d.TranspTabSheet.PageIndex()));
            ASSERT_TRUE(d.PageControlTempTranspiration.SelectTab(d.TabSheetColdStressTransp.PageIndex()));
            // The temperature record first, then the cycle.
            EXPECT_EQ(d.LabelTemp1bis.Caption(), d.LabelTemp1.Caption());
            EXPECT_EQ(d.LabelTempNbis.Caption(), d.LabelTempN.Caption());
            // The period runs from one tick to the other; the cycle is marked in its place between them.
            EXPECT_EQ(d.ShapeRefL11.Left, d.ChartColdStress.Left);
            EXPECT_EQ(d.ShapeRefLnn.Left, d.ChartColdStress.Left + d.ChartColdStress.Width - 1);
            const int first = TemperatureRecord.PeriodStartDayNumber,
                      last = TemperatureRecord.PeriodEndDayNumber;
            ASSERT_GT(last, first);
            const double s = d.ShapeRefLnn.Left - d.ShapeRefL11.Left;
            if (d.ShapeCycle2.Visible) {
                EXPECT_NEAR(d.ShapeCycle2.Left - d.ShapeRefL11.Left,
                            std::max(0.0, (Crop.FirstCropDay - first) * s / (last - first)), 1.0);
                EXPECT_LE(d.ShapeCycle2.Left + d.ShapeCycle2.Width - 1, d.ShapeRefLnn.Left);
            }
            ASSERT_TRUE(d.RadioRangeCycle2.Click());
            EXPECT_TRUE(d.ShapeCycle2.Visible);
            EXPECT_EQ(d.ShapeCycle2.Left, d.ShapeRefL11.Left) << "the cycle is the whole period";
            EXPECT_EQ(d.ShapeCycle2.Left + d.ShapeCycle2.Width - 1, d.ShapeRefLnn.Left);
            EXPECT_EQ(d.LabelTemp1bis.Caption(), rt::Trim(DayNumberToText(Crop.FirstCropDay)) + " ");
            EXPECT_EQ(d.LabelTempNbis.Caption(),
                      " " + rt::Trim(DayNumberToText(Crop.FirstCropDay + Crop.DaysToMaturity - 1)));
            test::ExpectUsableLayout(d.PanelColdStressTr, "cold stress chart");
        });
    }
}

TEST_F(CropDisplayChartMarks, TheYieldFormationIsNamedByCropKindAndPlanting) {
    struct Case {
        int kind, planting;
        const char *start, *end, *fruit;
    };
    const Case cases[] = {
        {CropKindFruitGrain, PlantingSown, "start flowering", "maturity", "flowering"},
        {CropKindRootTuber, PlantingSown, "tuber formation", "maturity", "start yield"},
        {CropKindLeafy, PlantingSown, "germination", "harvest", ""},
        {CropKindLeafy, PlantingTransplanted, "recovered transplant", "harvest", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.start);
        Crop.CropKind = k.kind;
        Crop.PlantingMethod = k.planting;
        Look([&k](TCropDisplayBase& d) {
            EXPECT_EQ(d.LabelHIini.Caption(), k.start);
            EXPECT_EQ(d.LabelEndCycle.Caption(), k.end);
            EXPECT_EQ(d.LabelFruit.Caption(), k.fruit);
            EXPECT_EQ(d.LabelHIincr2.Caption(), d.LabelHIincr1.Caption());
        });
    }
}

TEST_F(CropDisplayChartMarks, TheDepthScalesOfTheRootZoneAreInQuarters) {
    Crop.Zmin = 0.3;
    Crop.Zmax = 1.1; // an axis of 1.2 m
    Look([](TCropDisplayBase& d) {
        EXPECT_EQ(d.LabelZ1.Caption(), " 0.30 m");
        EXPECT_EQ(d.LabelZ2.Caption(), " 0.60 m");
        EXPECT_EQ(d.LabelZ3.Caption(), " 0.90 m");
        EXPECT_EQ(d.LabelZ4.Caption(), " 1.20 m");
        EXPECT_EQ(d.LabelD2.Caption(), " 0.55 m");
        EXPECT_EQ(d.Rootmaxlabel.Caption(), "( 1.10 m)");
    });
}

TEST_F(CropDisplayChartMarks, TheIncreaseBeforeFloweringStandsOnItsScaleOfTwentyPercent) {
    for (int increase : {0, 5, 10, 20}) {
        Crop.HIIncreaseBeforeFlowering = increase;
        Look([increase](TCropDisplayBase& d) {
            const ui::Image& chart = d.ChartHIante;
            EXPECT_EQ(d.ShapeLHItop.Top, chart.Top + chart.Height - test::Px(increase / 20.0 * chart.Height));
            EXPECT_EQ(d.ShapeHIRange.Top + d.ShapeHIRange.Height, chart.Top + chart.Height);
            EXPECT_LT(d.HIadjLabel.Top + d.HIadjLabel.Height, d.ShapeLHItop.Top + 1);
            EXPECT_EQ(d.ShapeTop.Visible, increase > 0);
            // The range starts where its bar starts, and its caption ends before both.
            EXPECT_EQ(d.ShapeRange.Left, d.ShapeRini.Left);
            EXPECT_LE(d.LabelRini.Left + d.LabelRini.Width, d.ShapeRini.Left - 5);
            // The overview's arrow for an increase, its cross for none.
            EXPECT_EQ(d.ImageAB.Visible, increase > 0);
            EXPECT_EQ(d.ImageXB.Visible, increase == 0);
        });
    }
}

// Only a crop that flowers has a pollination row in the overview; the first row names the moment the
// stress before it counts up to.
TEST_F(CropDisplayChartMarks, TheOverviewHasAPollinationRowForCropsThatFlower) {
    for (int language : {0, 1})
        for (int kind : {CropKindFruitGrain, CropKindRootTuber}) {
            Language = language;
            Crop.CropKind = kind;
            Look([kind, language](TCropDisplayBase& d) {
                const bool flowers = kind == CropKindFruitGrain;
                if (language == 0) {
                    EXPECT_EQ(d.LabelCBTitle.Caption(),
                              flowers ? "Before flowering:" : "Before start of yield formation:");
                }
                for (const ui::Control* c :
                     std::initializer_list<const ui::Control*>{&d.LabelPol1, &d.LabelCP, &d.ImageAD})
                    EXPECT_EQ(c->Visible, flowers) << c->Name;
                test::ExpectUsableLayout(d.CombinedHITabSheet, "overview");
            });
        }
}

TEST_F(CropDisplayChartMarks, EachEffectDuringYieldFormationHasItsArrowOrACross) {
    Crop.HIRestrictedGrowthCoeff = -9;
    Crop.HIStomatalClosureCoeff = 5;
    Look([](TCropDisplayBase& d) {
        EXPECT_FALSE(d.ImageAA1.Visible);
        EXPECT_TRUE(d.ImageXA1.Visible);
        EXPECT_TRUE(d.ImageAA2.Visible);
        EXPECT_FALSE(d.ImageXA2.Visible);
        for (const ui::Image* image :
             {&d.ImageAB, &d.ImageXB, &d.ImageAD, &d.ImageAA1, &d.ImageXA1, &d.ImageAA2, &d.ImageXA2})
            EXPECT_FALSE(image->Picture.Ops.empty()) << image->Name;
        // HIo and its name stand level with its line on the chart's scale.
        const int middle = d.ShapeHIo.Top + d.ShapeHIo.Height / 2;
        EXPECT_NEAR(d.LabelHIoNr.Top + d.LabelHIoNr.Height / 2.0, middle, 1.0);
        EXPECT_NEAR(d.LabelHioText.Top + d.LabelHioText.Height / 2.0, middle, 1.0);
    });
}

// An HIo at the whole biomass stands at the top of the chart's scale, which goes no higher, and names it
// alone.
TEST_F(CropDisplayChartMarks, AnHIoOfTheWholeBiomassIsTheTopOfTheScale) {
    Crop.HIo = 100;
    Crop.HIRestrictedGrowthCoeff = 1.0;
    Crop.HIStomatalClosureCoeff = -9;
    Look([](TCropDisplayBase& d) {
        EXPECT_EQ(d.ShapeHIo.Top, d.ImageHIadj.Top);
        EXPECT_EQ(rt::Trim(d.LabelHIoNr.Caption()), "100.0 %");
        EXPECT_FALSE(d.LabelHImax.Visible) << d.LabelHImax.Caption();
        test::ShowSheetsOf(d.ImageHIadj);
        test::ExpectUsableLayout(d, "water stress during yield formation");
    });
}

TEST_F(CropDisplayChartMarks, TheDegreeDaysShortOfFullTranspirationAreRed) {
    Crop.TranspirationGDDMin = 12.0;
    Look([](TCropDisplayBase& d) {
        const int x = test::Px(12.0 / 20 * d.ChartfGDD.Width);
        EXPECT_EQ(d.ShapeRed.Width, x);
        EXPECT_EQ(d.ShapeGDDup2.Left + d.ShapeGDDup2.Width / 2, d.ChartfGDD.Left + x);
    });
}

TEST_F(CropDisplayChartMarks, TheFertilityPageShowsTheLevelAndTheUnstressedValues) {
    Crop.FertilityCalibrationStress = 50;
    Crop.WPYieldFormation = 100;
    Look([](TCropDisplayBase& d) {
        ASSERT_TRUE(d.CropPages.SelectTab(d.SheetBiomassAffected.PageIndex()));
        EXPECT_EQ(d.LabelPercStress.Caption(), "50 %") << "as calibrated";
        ASSERT_TRUE(d.ComboBoxSoilFertility.Pick(1));
        EXPECT_EQ(d.LabelPercStress.Caption(), "20 %");
        EXPECT_EQ(d.LCGC.Caption(), rt::Trim(rt::FormatReal(100 * Crop.CGC, 10, 2)) + " %/day");
        EXPECT_EQ(d.LWP.Caption(), rt::Trim(rt::FormatReal(Crop.WPStar, 5, 1)) + " g/m2");
        EXPECT_FALSE(d.LabelGDDCD.Visible) << "a crop in calendar days";
        // The legend of the WP chart and the biomass name the level chosen; the stressed WP ends lower.
        EXPECT_EQ(d.LabelFertClass2.Caption(), "Mild stress");
        EXPECT_EQ(d.LabelFertClass3.Caption(), "Mild stress");
        EXPECT_EQ(d.LWP2.Caption(), d.LWP.Caption());
        EXPECT_EQ(d.LWPOut.Caption(), "WP(adj) = " + d.LWPOut2.Caption());
        EXPECT_THAT(d.LWPOut2.Caption(),
                    testing::StartsWith(" from " + rt::Trim(rt::FormatReal(Crop.WPStar, 5, 1)) + " to "));
        ASSERT_TRUE(d.SFPageControl.SelectTab(d.TabSheetWP.PageIndex()));
        test::ExpectUsableLayout(d.TabSheetWP, "WP page of the fertility stress");
    });
}

TEST_F(CropDisplayChartMarks, TheStomataStayOpenUpToTheThresholdOfCanopyExpansionAtMost) {
    Crop.ECeLower = 2;
    Crop.ECeUpper = 12;
    Look([](TCropDisplayBase& d) {
        ASSERT_TRUE(d.CropPages.SelectTab(d.TabSheetSalinity.PageIndex()));
        const ui::Image& chart = d.ImageKsSto;
        // Without salt the stomata stay open up to the threshold of canopy expansion.
        d.LabelECe.SetCaption("   0.1");
        d.SpinECe.ClickDown();
        EXPECT_EQ(d.ShapeWelWat.Width, test::Px(chart.Width * Crop.PExpansionUpper));
        EXPECT_EQ(d.LineKsStobis.Top, chart.Top) << "no stomatal effect";
        // At the upper ECe the salt closes them from the start.
        d.LabelECe.SetCaption("  11.9");
        d.SpinECe.ClickUp();
        EXPECT_EQ(d.ShapeWelWat.Width, 0);
        EXPECT_GT(d.LineKsStobis.Top, chart.Top);
        EXPECT_LE(d.LineKsStobis.Top, chart.Top + test::Px(0.98 * chart.Height - 3));
    });
}

} // namespace
