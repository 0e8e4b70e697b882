// The yield, production, water stress and soil fertility sheets of the annual crop editor as a user works
// in them: a leafy crop's build-up of the harvest index, the classes that typed values fall in, the
// switches beside the fields, the water productivity and harvest index charts, and the pollination that
// the production summary and the crop display read from the same days.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "crop_annual/CropProduction.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_tools/windows/CalibrationSF.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/CropEditing.h"
#include "support/CurrentCrop.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

bool Drawn(const ui::Image& image) {
    return image.Picture.Ops.size() > 1;
}

class CropEditorYield : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GroundwaterConstant = true;
        DialogAccepted = false;
        WriteDefaultCrop();
        folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
        test::UseCropFile("Crop.CRO");
    }
    // A leafy crop as the creation dialog makes it: 140 days, a build-up of a tenth of that.
    static void MakeLeafy() {
        Crop.CropKind = CropKindLeafy;
        Crop.DaysToMaturity = 140;
        Crop.HIBuildUpDays = 14;
        Crop.PotentialFruitExcess = -9;
    }
    // The crop's timings derived from what the test set in it, then the editor opened on it.
    void EditWithTimingsDerived(const std::function<void(TCropNewMenu&)>& work, bool limited = false) {
        DeriveCropTimings();
        test::EditCrop(user, *CropNewMenu, work, limited);
    }
    static ui::Edit& Field(TCropNewMenu& m, const char* name) { return *m.Row(name)->Edit; }
};

// A leafy crop builds its harvest index up over any time up to 400 days: the build-up the creation dialog
// gives is kept by a visit, in both parameter sets, and the share of the cycle and the day HIo is reached
// follow what is typed.
TEST_F(CropEditorYield, ALeafyCropKeepsItsBuildUpOfTheHarvestIndex) {
    MakeLeafy();
    for (bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "limited set" : "full set");
        EditWithTimingsDerived(
            [&](TCropNewMenu& m) {
                ui::Edit& e = Field(m, "EditDaysToHIo");
                ASSERT_TRUE(e.Visible) << "the limited set keeps a leafy crop's build-up";
                EXPECT_FALSE(Field(m, "EditYDuration").Visible) << "the build-up after flowering";
                EXPECT_FALSE(m.PanelBuildingHI.Visible);
                EXPECT_FALSE(m.Panelblank.Visible);
                test::ShowSheetsOf(e);
                ASSERT_TRUE(e.Click());
                ASSERT_TRUE(e.Leave()) << "no message for the value the crop has";
                EXPECT_EQ(m.Work.c.HIBuildUpDays, 14);
                EXPECT_EQ(m.LabelPercCycle.Caption(), "(at 10 % of the cycle)");
                EXPECT_TRUE(m.LabelHIreached.Visible);
                EXPECT_THAT(m.LabelHIreached.Caption(), HasSubstr("day 14 "));
                EXPECT_EQ(m.LabelHIharvest.Caption(),
                          " " + std::to_string(140 - m.Work.c.DaysToEmergence) + " days to harvest ");
                EXPECT_FALSE(m.HISheet.TabVisible) << "no flowering: no harvest index adjustment";
                // In the full set, where the time to harvestable size is set, the day HIo is reached
                // opens from the chart.
                test::ShowSheetsOf(m.ChartHI);
                EXPECT_EQ(m.ButtonReached.Visible, !limited);
                EXPECT_FALSE(m.PanelHIreached.Visible);
                if (!limited) {
                    ASSERT_TRUE(m.ButtonReached.Click());
                    EXPECT_TRUE(m.PanelHIreached.Visible);
                    EXPECT_THAT(m.LabelReached.Caption(), HasSubstr("reached after 14 days"));
                    ASSERT_TRUE(m.CloseReachedButton.Click());
                    EXPECT_FALSE(m.PanelHIreached.Visible);
                }
                ASSERT_TRUE(m.SaveButton.Click()) << "nothing changed: nothing to ask";
                EXPECT_FALSE(m.Showing());
            },
            limited);
    }
    struct Case {
        const char* Typed;
        int Days;
        bool Message;
        const char* Share;
    };
    const Case cases[] = {
        {"0", 0, false, "(at 0 % of the cycle)"},       {"5", 5, false, "(at 4 % of the cycle)"},
        {"300", 300, false, "(at 100 % of the cycle)"}, {"400", 400, false, "(at 100 % of the cycle)"},
        {"500", 400, true, "(at 100 % of the cycle)"},  {"abc", -1, true, nullptr}}; // -1: as it was
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Typed);
        if (k.Message) user.ExpectMessage(HasSubstr("ERROR:"));
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            ui::Edit& e = Field(m, "EditDaysToHIo");
            test::ShowSheetsOf(e);
            const int days = k.Days < 0 ? m.Work.c.HIBuildUpDays : k.Days;
            const std::string share = k.Share ? k.Share : m.LabelPercCycle.Caption();
            EXPECT_EQ(test::TypeInto(e, k.Typed), !k.Message);
            EXPECT_EQ(m.Work.c.HIBuildUpDays, days);
            EXPECT_EQ(test::ShownInt(e), days);
            EXPECT_EQ(m.LabelPercCycle.Caption(), share);
            EXPECT_THAT(m.LabelHIreached.Caption(),
                        HasSubstr(days > 140 ? "not reached before maturity" : "day "));
        });
    }
}

// The class a typed value shows follows the class bounds: p-pol by its lower bounds, the excess of fruits
// by bands that widen with it.
TEST_F(CropEditorYield, TypedValuesShowTheClassOfTheirBand) {
    Crop.CropKind = CropKindFruitGrain;
    Crop.PotentialFruitExcess = 100;
    Crop.PPollinationUpper = 0.90;
    struct Case {
        const char* Field;
        const char* Typed;
        int Item;
    };
    const Case cases[] = {{"EditpPollination", "0.86", 2}, {"EditpPollination", "0.87", 3},
                          {"EditpPollination", "0.94", 5}, {"EditExcess", "20", 0},
                          {"EditExcess", "30", 1},         {"EditExcess", "75", 2},
                          {"EditExcess", "150", 3},        {"EditExcess", "300", 4}};
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.Field) + " " + k.Typed);
            EXPECT_TRUE(test::TypeInto(Field(m, k.Field), k.Typed));
            EXPECT_EQ(m.Row(k.Field)->Class->ItemIndex(), k.Item);
        }
        EXPECT_TRUE(test::TypeInto(Field(m, "EditpPollination"), "0.86"));
        EXPECT_TRUE(m.LabelCP.Visible);
        EXPECT_EQ(m.LabelCP.Caption(), "........ moderate strong ........");
    });
}

// Pollination temperatures are shown with their sign; letters in Theat leave it. The ECe spins step within
// 0..10 and 5..55, beyond what may be typed for the upper threshold.
TEST_F(CropEditorYield, TemperatureSignsAndSalinitySpinLimits) {
    Crop.CropKind = CropKindFruitGrain;
    Crop.PollinationColdLimit = 5;
    Crop.PollinationHeatLimit = 35;
    Crop.ECeLower = 9;
    Crop.ECeUpper = 49;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        EXPECT_EQ(Field(m, "EditTcold").Text(), " +5");
        EXPECT_EQ(Field(m, "EditTheat").Text(), "+35");
        user.ExpectMessage(HasSubstr("\"xx\" is not a number"));
        EXPECT_FALSE(test::TypeInto(Field(m, "EditTheat"), "xx"));
        EXPECT_EQ(m.Work.c.PollinationHeatLimit, 35);
        EXPECT_EQ(Field(m, "EditTheat").Text(), "+35");
        EXPECT_TRUE(test::TypeInto(Field(m, "EditTcold"), "+10"));
        EXPECT_EQ(m.Work.c.PollinationColdLimit, 10);
        ui::SpinButton& low = *m.Row("EditECemin")->Spin;
        ui::SpinButton& high = *m.Row("EditECemax")->Spin;
        test::ShowSheetsOf(low);
        ASSERT_TRUE(low.ClickUp());
        EXPECT_EQ(m.Work.c.ECeLower, 10);
        ASSERT_TRUE(low.ClickUp());
        EXPECT_EQ(m.Work.c.ECeLower, 10) << "the spin stops at 10";
        for (int i = 0; i < 8; ++i)
            ASSERT_TRUE(high.ClickUp());
        EXPECT_EQ(m.Work.c.ECeUpper, 55) << "the spin reaches 55";
    });
}

// A stress curve is a straight line or a shape: the line takes the shape factor to 0 and rests its field
// at the usual shape,
// the shape gives the field back with the usual factor, and the crop file keeps what was chosen.
TEST_F(CropEditorYield, StraightLineStressCurves) {
    Crop.StomataStressShape = 2.5;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        EXPECT_TRUE(m.RadioShapeStom.Checked());
        test::ShowSheetsOf(m.RadioLinStom);
        ASSERT_TRUE(m.RadioLinStom.Click());
        EXPECT_DOUBLE_EQ(m.Work.c.StomataStressShape, 0.0);
        EXPECT_FALSE(Field(m, "EditShapeStom").Enabled);
        EXPECT_FALSE(m.Row("EditShapeStom")->Spin->Enabled);
        EXPECT_EQ(Field(m, "EditShapeStom").Text(), "   3.0") << "resting at the shape it would take back";
        ASSERT_TRUE(m.RadioShapeStom.Click());
        EXPECT_DOUBLE_EQ(m.Work.c.StomataStressShape, 3.0);
        EXPECT_TRUE(Field(m, "EditShapeStom").Enabled);
        ASSERT_TRUE(m.RadioLinLeaf.Click());
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        ASSERT_TRUE(m.SaveButton.Click());
    });
    ReadCropFile(CropFileFull);
    EXPECT_DOUBLE_EQ(Crop.ExpansionStressShape, 0.0);
    EXPECT_DOUBLE_EQ(Crop.StomataStressShape, 3.0);
}

// The response to soil fertility stress is switched off (four shape factors of 25) and on again: the
// file's response comes back (a crop without one is calibrated as it is switched on, below); the
// calibration opens from its button only while the calibrated level is shown.
TEST_F(CropEditorYield, TheFertilityResponseIsSwitchedOffAndOn) {
    Crop.FertilityShapeCGC = 2.0;
    Crop.FertilityResponseOn = true;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.RadioSFOff);
        EXPECT_TRUE(m.RadioSFON.Checked());
        EXPECT_TRUE(m.CalibrationSFButton.Enabled) << "the calibrated level is shown";
        EXPECT_TRUE(m.ShapeCalibrate1.Visible);
        ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(2));
        EXPECT_FALSE(m.CalibrationSFButton.Enabled);
        EXPECT_FALSE(m.ShapeCalibrate1.Visible);
        ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(4));
        ASSERT_TRUE(m.RadioSFOff.Click());
        const rep_Crop& c = m.Work.c;
        for (double s :
             {c.FertilityShapeCGC, c.FertilityShapeCCx, c.FertilityShapeWP, c.FertilityShapeDecline})
            EXPECT_DOUBLE_EQ(s, 25.0);
        EXPECT_FALSE(m.GroupBoxSF.Visible);
        EXPECT_FALSE(m.Row("EditFertCGC")->Edit->Visible);
        EXPECT_FALSE(m.CalibrationSFButton.Enabled);
        // Switched on again, the file's response comes back as it was calibrated, with no calibration of
        // its own.
        ASSERT_TRUE(m.RadioSFON.Click());
        EXPECT_TRUE(m.Work.c.FertilityResponseOn);
        EXPECT_DOUBLE_EQ(c.FertilityShapeCGC, 2.0);
        EXPECT_TRUE(m.RadioSFON.Checked());
        EXPECT_TRUE(m.GroupBoxSF.Visible);
        EXPECT_THAT(m.LabelDropB.Caption(), HasSubstr(" %"));
    });
}

// A crop that did not respond is calibrated when its response is switched on: the fertility sheet then
// shows the relation the calibrated shapes give (the fit and its seven seasons), in both sets, and the
// calibration window's WP* charts say that they hold WP* alone, not the 60 % typed.
TEST_F(CropEditorYield, AfterACalibrationTheFertilitySheetShowsItsRelation) {
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited set" : "full set");
        Crop.FertilityShapeCGC = Crop.FertilityShapeCCx = Crop.FertilityShapeWP = 25;
        Crop.FertilityShapeDecline = 25;
        Crop.FertilityResponseOn = false;
        user.OnModal("CalibrateSFMenu", [](ui::Form& f) {
            auto& k = static_cast<TCalibrateSFMenu&>(f);
            ASSERT_TRUE(test::TypeInto(k.EditBrel, "60"));
            ASSERT_TRUE(k.Step1Button.Click());
            for (ui::Label* l : {&k.LabelWPChartFT, &k.LabelWPChart}) {
                EXPECT_TRUE(l->Visible);
                EXPECT_THAT(l->Caption(), HasSubstr("WP* reduction alone"));
            }
            ASSERT_TRUE(k.CloseButton.Click());
        });
        EditWithTimingsDerived(
            [&](TCropNewMenu& m) {
                test::ShowSheetsOf(m.RadioSFON);
                EXPECT_THAT(m.LabelRelationNote.Caption(), HasSubstr("No relation"));
                ASSERT_TRUE(m.RadioSFON.Click());
                const rep_Crop& c = m.Work.c;
                ASSERT_TRUE(c.FertilityResponseOn);
                EXPECT_EQ(m.LabelRelationNote.Caption().rfind("S = ", 0), 0u)
                    << m.LabelRelationNote.Caption();
                EXPECT_GT(m.ImageRelationship.Picture.Ops.size(), 7u) << "the relation and its seven seasons";
                EXPECT_FALSE(m.LabelSFNote.Visible);
                // Shown again when the sheet comes back to the front.
                test::ShowSheetsOf(m.EditPlantDens);
                test::ShowSheetsOf(m.ImageRelationship);
                EXPECT_EQ(m.LabelRelationNote.Caption().rfind("S = ", 0), 0u);
            },
            limited);
    }
}

// WP over the cycle and WP against CO2 share their place; a WP* of 40 g/m2 has no sink strength to set,
// and WP in yield formation is shown in g/m2.
TEST_F(CropEditorYield, WaterProductivityOverTheCycleAndTheSinkStrength) {
    Crop.CropKind = CropKindFruitGrain;
    Crop.WPStar = 30.0;
    Crop.WPYieldFormation = 80;
    Crop.CO2SinkStrength = 50;
    for (int language : {0, 1}) {
        Language = language;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.ChartWP);
            EXPECT_TRUE(m.RadioTrB.Checked());
            EXPECT_TRUE(m.ChartWP.Visible);
            EXPECT_TRUE(Drawn(m.ChartWP));
            EXPECT_FALSE(m.PanelCO2.Visible);
            EXPECT_EQ(m.LabelWPton.Caption(), " 0.300");
            EXPECT_TRUE(m.GroupBoxWPy.Visible) << "WP drops in yield formation: its box opens with the crop";
            EXPECT_FALSE(m.AdaptedBox.Visible);
            EXPECT_EQ(m.LabelWPy.Caption(), "24.0 g/m2");
            EXPECT_EQ(m.LabelProd12.Caption(),
                      language == 1 ? "- 50 % force de puits" : "- 50 % sink strength");
            ASSERT_TRUE(m.AdaptedButton.Click());
            EXPECT_TRUE(m.AdaptedBox.Visible);
            EXPECT_TRUE(m.RadioWPCO2.Checked()) << "the sink strength is seen against CO2";
            EXPECT_TRUE(m.PanelCO2.Visible);
            EXPECT_FALSE(m.ChartWP.Visible);
            EXPECT_TRUE(test::TypeInto(Field(m, "EditWPadapted"), "60"));
            EXPECT_TRUE(m.PanelCO2.Visible);
            ASSERT_TRUE(m.CloseWPyButton.Click());
            EXPECT_FALSE(m.GroupBoxWPy.Visible);
            ASSERT_TRUE(m.ButtonWPy.Click());
            EXPECT_TRUE(m.GroupBoxWPy.Visible);
            EXPECT_TRUE(m.RadioTrB.Checked()) << "the drop is seen over the cycle";
            EXPECT_FALSE(m.PanelCO2.Visible);
            EXPECT_TRUE(test::TypeInto(Field(m, "EditWPyPr"), "50"));
            EXPECT_TRUE(m.RadioTrB.Checked());
            EXPECT_EQ(m.LabelWPy.Caption(), "15.0 g/m2");
            ASSERT_TRUE(m.CloseAdaptButton.Click());
            EXPECT_FALSE(m.AdaptedBox.Visible);
            ASSERT_TRUE(m.AdaptedButton.Click());
            EXPECT_TRUE(test::TypeInto(Field(m, "EditWPgram"), "40"));
            EXPECT_EQ(m.LabelWPton.Caption(), " 0.400");
            EXPECT_FALSE(m.AdaptedButton.Visible) << "no sink strength to set at the largest WP*";
            EXPECT_FALSE(m.ShapePerf1.Visible || m.ShapePerf2.Visible);
            EXPECT_FALSE(m.AdaptedBox.Visible);
            EXPECT_FALSE(m.LabelProd12.Visible);
            test::ExpectUsableLayout(m, "production sheet");
        });
    }
    Language = 0;
}

// The highest harvest index the editor shows, and the one an increase before flowering allows, are at most
// the whole biomass, as a run takes them.
TEST_F(CropEditorYield, TheHarvestIndexShownIsAtMostTheWholeBiomass) {
    struct Case {
        int HIo, before, allowable;
        const char* adjusted; // HIadjLabel
        const char* highest;  // LabelHIx
    };
    const Case cases[] = {
        {50, 10, 20, "55 %", "Highest harvest index: 60 %"},
        {90, 20, 50, "100 %", "Highest harvest index: 100 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.HIo);
        Crop.CropKind = CropKindFruitGrain;
        Crop.HIo = c.HIo;
        Crop.HIIncreaseBeforeFlowering = c.before;
        Crop.HIAllowableIncrease = c.allowable;
        Crop.HIRestrictedGrowthCoeff = 10.0;
        Crop.HIStomatalClosureCoeff = -9;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.ComboBoxHIleaf);
            EXPECT_EQ(rt::Trim(m.HIadjLabel.Caption()), c.adjusted);
            EXPECT_EQ(rt::Trim(m.LabelHIx.Caption()), c.highest);
        });
    }
}

// The chart of the harvest index against the depletion shows it as a run takes it: its scale and its bars
// stop at the whole biomass, and an HIo at the top of the scale names the top alone.
TEST_F(CropEditorYield, TheHarvestIndexChartStopsAtTheWholeBiomass) {
    struct Case {
        int HIo;
        double a;        // -9: no effect of restricted growth; 1: a strong one, taking the HI past 100 %
        const char* top; // LabelHImax, "" when hidden
        int hioBelowTop; // px between the chart's top and the HIo line, of 200
    };
    const Case cases[] = {
        {50, -9, "60.0 %", 33}, {50, 1.0, "100.0 %", 100}, {90, 1.0, "100.0 %", 20}, {100, 1.0, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.HIo) + " a " + std::to_string(c.a));
        Crop.CropKind = CropKindFruitGrain;
        Crop.HIo = c.HIo;
        Crop.HIIncreaseBeforeFlowering = 0;
        Crop.HIAllowableIncrease = 20;
        Crop.HIRestrictedGrowthCoeff = c.a;
        Crop.HIStomatalClosureCoeff = -9;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.ComboBoxHIleaf);
            EXPECT_EQ(m.LabelHImax.Visible ? rt::Trim(m.LabelHImax.Caption()) : "", c.top);
            EXPECT_EQ(m.ShapeHIo.Top - m.ImageHIadj.Top, c.hioBelowTop);
            for (const ui::DrawOp& op : m.ImageHIadj.Picture.Ops)
                if (op.Kind == ui::DrawKind::Rectangle)
                    EXPECT_GE(op.Points[0].Y, 0) << "a bar above the scale";
            test::ExpectUsableLayout(m, "harvest index sheet");
        });
    }
}

// The harvest index adjustment sheet: the classes of a and b are picked and shown with their texts, the
// increase before flowering shows the HI it allows and its biomass range, and the charts are drawn.
TEST_F(CropEditorYield, TheClassesOfAAndBAndTheHarvestIndexCharts) {
    Crop.CropKind = CropKindFruitGrain;
    Crop.HIo = 50;
    Crop.HIIncreaseBeforeFlowering = 10;
    Crop.HIRestrictedGrowthCoeff = 10.0;
    Crop.HIStomatalClosureCoeff = -9;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        ASSERT_TRUE(m.HISheet.TabVisible);
        test::ShowSheetsOf(m.ComboBoxHIleaf);
        EXPECT_TRUE(m.ImageAA1.Visible);
        EXPECT_FALSE(m.ImageXA1.Visible);
        EXPECT_TRUE(m.ImageXA2.Visible) << "b not considered";
        EXPECT_TRUE(m.ImageAB.Visible) << "an increase before flowering";
        EXPECT_FALSE(m.ImageXB.Visible);
        EXPECT_FALSE(m.ImageAA2.Visible);
        EXPECT_EQ(m.ComboBoxHIleaf.ItemIndex(), 1);
        EXPECT_EQ(m.LabelCAP.Caption(), "........... small ...........");
        EXPECT_EQ(m.ComboBoxHIStomata.ItemIndex(), 0);
        EXPECT_EQ(rt::Trim(m.HIadjLabel.Caption()), "55 %");
        EXPECT_THAT(m.LabelRini.Caption(), HasSubstr("from "));
        // The range along the top of the chart, the highest increase within it, and the allowed increase
        // (10 of 20 %) at the top of its bar.
        EXPECT_TRUE(m.ShapeRange.Visible && m.ShapeTop.Visible);
        EXPECT_EQ(m.ShapeRange.Left, m.ShapeRini.Left);
        EXPECT_GT(m.ShapeTop.Left, m.ShapeRini.Left);
        EXPECT_LT(m.ShapeTop.Left, m.ChartHIante.Left + m.ChartHIante.Width);
        EXPECT_EQ(m.ShapeLHItop.Top, m.ChartHIante.Top - 1 + m.ChartHIante.Height / 2);
        EXPECT_EQ(m.ShapeHIRange.Top, m.ShapeLHItop.Top);
        EXPECT_TRUE(Drawn(m.ChartHIante));
        EXPECT_TRUE(Drawn(m.ImageHIadj));
        EXPECT_TRUE(Drawn(m.ChartCCHI));
        EXPECT_GT(m.ShapePotVeg.Width, 1);
        ASSERT_TRUE(m.ComboBoxHIleaf.Pick(3));
        EXPECT_DOUBLE_EQ(m.Work.c.HIRestrictedGrowthCoeff, 1.0);
        EXPECT_EQ(m.LabelCAP.Caption(), "........... strong ...........");
        ASSERT_TRUE(m.ComboBoxHIStomata.Pick(4));
        EXPECT_DOUBLE_EQ(m.Work.c.HIStomatalClosureCoeff, 1.0);
        EXPECT_EQ(m.LabelCAM.Caption(), "........... very strong ...........");
        // The arrow of an effect, or the cross of one not considered, beside its class.
        EXPECT_TRUE(m.ImageAA2.Visible);
        EXPECT_FALSE(m.ImageXA2.Visible);
        ASSERT_TRUE(m.ComboBoxHIleaf.Pick(0));
        EXPECT_TRUE(m.ImageXA1.Visible);
        EXPECT_FALSE(m.ImageAA1.Visible);
        EXPECT_TRUE(m.LabelHioText.Visible);
        EXPECT_EQ(m.LabelHioText.Top, m.LabelHIoNr.Top);
        EXPECT_EQ(m.LabelHioText.Caption(), "HIo");
        EXPECT_EQ(m.ShapeRAW2.Width, static_cast<int>(rt::Round(361 * m.Work.c.PStomataUpper)) + 1);
        EXPECT_TRUE(test::TypeInto(Field(m, "EditHIadd"), "0"));
        test::ShowSheetsOf(m.ImageXB);
        EXPECT_TRUE(m.ImageXB.Visible) << "no increase before flowering";
        EXPECT_FALSE(m.ShapeRange.Visible || m.ShapeTop.Visible);
        EXPECT_FALSE(m.ImageAB.Visible);
        test::ExpectUsableLayout(m, "harvest index sheet");
    });
    EditWithTimingsDerived(
        [&](TCropNewMenu& m) { EXPECT_FALSE(m.HISheet.TabVisible) << "not in the limited set"; }, true);
    // Neither effect considered: a and b read alike in French, and no increase before flowering has its
    // own dots.
    Language = 1;
    Crop.HIRestrictedGrowthCoeff = Crop.HIStomatalClosureCoeff = -9;
    Crop.HIIncreaseBeforeFlowering = 0;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.ComboBoxHIleaf);
        EXPECT_EQ(m.LabelCAP.Caption(), "........... non ............");
        EXPECT_EQ(m.LabelCAM.Caption(), "........... non ............");
        EXPECT_THAT(m.LabelHIinc.Caption(), testing::EndsWith(" 0 % ............ non ..........."));
    });
    Language = 0;
}

// The production summary reads as a flowchart in either language: the climate, the reference WP*, the
// relative transpiration, the biomass and yields in tonnes, and the canopy of the cycle.
TEST_F(CropEditorYield, TheProductionSummaryInBothLanguages) {
    Crop.CropKind = CropKindFruitGrain;
    Crop.WPStar = 17.0;
    ClimFile = "Example.CLI";
    struct Case {
        int Language;
        const char *SumTr, *Tonnes, *WPref;
    };
    for (const Case& k :
         {Case{0, "Sum(Tr/ETo) = ", " ton/ha", "WP*(reference) = 17.0 g/m2 at year 2000"},
          Case{1, "Somme(Tr/ETo) = ", " tonne/ha", "WP*(de référence) = 17.0 g/m2 à l'an 2000"}}) {
        Language = k.Language;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.GroupBoxProduction);
            EXPECT_THAT(m.LabelSumTr.Caption(), testing::StartsWith(k.SumTr));
            EXPECT_THAT(m.LabelBpot.Caption(), testing::EndsWith(k.Tonnes));
            EXPECT_THAT(m.LabelYdry.Caption(), testing::EndsWith(k.Tonnes));
            EXPECT_EQ(m.LabelWPref.Caption(), k.WPref);
            EXPECT_THAT(m.LabelFileCli.Caption(), HasSubstr("Example.CLI"));
            ASSERT_FALSE(m.ImageCopyCC.Picture.Ops.empty());
            const ui::DrawOp& copy = m.ImageCopyCC.Picture.Ops.back();
            EXPECT_EQ(copy.Kind, ui::DrawKind::CopyRect);
            EXPECT_TRUE(copy.Picture && copy.Picture->Ops.size() > 1) << "the canopy chart, drawn";
            test::ExpectUsableLayout(m, "production summary");
        });
    }
    Language = 0;
    ClimFile = NoFileName;
}

// The production summary says on its page whether the temperature at flowering lowers a grain crop's
// harvest index (red under a framed box when it does), and says nothing of pollination for other kinds;
// each step of the flowchart has its picture over its box, and each box of the details its own.
TEST_F(CropEditorYield, ThePollinationLineAndThePicturesOfTheFlowchart) {
    struct Case {
        int Language, Kind;
        double Tcold;     // a cold limit above the default minimum (5 °C) chills every flowering day
        const char* Line; // nullptr: no line
        bool Stressed;
    };
    const Case cases[] = {
        {0, CropKindFruitGrain, 3, " no temperature stress affecting pollination ", false},
        {1, CropKindFruitGrain, 3, " pollinisation pas affectée par la température", false},
        {0, CropKindFruitGrain, 10, " cold stress affecting pollination ", true},
        {1, CropKindFruitGrain, 10, " pollinisation affectée par le froid ", true},
        {0, CropKindRootTuber, 10, nullptr, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.Language) + " " + std::to_string(k.Kind) + " " +
                     std::to_string(k.Tcold));
        Language = k.Language;
        Crop.CropKind = k.Kind;
        Crop.PollinationColdLimit = k.Tcold;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.GroupBoxProduction);
            EXPECT_EQ(m.LabelCHStress.Visible, k.Line != nullptr);
            if (k.Line) {
                EXPECT_EQ(m.LabelCHStress.Caption(), k.Line);
                EXPECT_EQ(m.LabelCHStress.Font.Color, k.Stressed ? ui::clRed : ui::clNavy);
                EXPECT_EQ(m.ShapeRedCH.Visible, k.Stressed);
                EXPECT_EQ(m.LabelCHStress.Left + m.LabelCHStress.Width,
                          m.ShapeFlowHI.Left + m.ShapeFlowHI.Width)
                    << "under the harvest index's box";
                EXPECT_GT(m.LabelCHStress.Top, m.ShapeFlowHI.Top + m.ShapeFlowHI.Height);
            }
            for (const ui::Image* picture :
                 {&m.ImageFlowTr, &m.ImageFlowWP, &m.ImageFlowB, &m.ImageFlowHI, &m.ImageFlowY}) {
                SCOPED_TRACE(picture->Name);
                EXPECT_TRUE(Drawn(*picture));
                EXPECT_LT(picture->Top + picture->Height, m.ShapeFlowTr.Top) << "over the line of boxes";
            }
            test::ExpectUsableLayout(m, "production summary");
            ASSERT_TRUE(m.BitBtnDetails.Click());
            for (auto [picture, text] : {std::pair{&m.ImageDetClim, &m.LabelDetClim},
                                         {&m.ImageDetCC, &m.LabelDetCC},
                                         {&m.ImageDetTr, &m.LabelDetTr},
                                         {&m.ImageDetB, &m.LabelDetB},
                                         {&m.ImageDetY, &m.LabelDetY}}) {
                SCOPED_TRACE(picture->Name);
                EXPECT_TRUE(Drawn(*picture));
                EXPECT_LT(picture->Top + picture->Height, text->Top) << "over the text of its box";
            }
            test::ExpectUsableLayout(m, "production details");
        });
    }
    Language = 0;
}

// The explanations of the production sheet open and close from their buttons in either language, one at a
// time; a new visit of the sheet starts with the details closed, and the legend belongs to WP over the cycle.
TEST_F(CropEditorYield, TheExplanationsOfTheProductionSheetOpenAndClose) {
    Crop.CropKind = CropKindFruitGrain;
    Crop.WPYieldFormation = 80;
    Crop.PotentialFruitExcess = 50;
    struct Case {
        int Language;
        const char *Details, *CloseDetails, *Legend, *LegendBox, *Fruits, *Excess, *Drop;
    };
    for (const Case& k :
         {Case{0, "flowchart", "Close flowchart", "Legend", " Adjustment of WP* for [CO2] ",
               "potential fruits", " Excess ", " WP drops 20 % "},
          Case{1, "organigramme", "Fermer organigramme", "Légende", " Ajustement de WP* pour [CO2] ",
               "fruits potentiels", " Excès ", " WP diminue 20 % "}}) {
        Language = k.Language;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            EXPECT_EQ(m.BitBtnDetails.Caption(), k.Details);
            EXPECT_EQ(m.BitBtnDetailsClose.Caption(), k.CloseDetails);
            EXPECT_EQ(m.BitBtnOpenLegend.Caption(), k.Legend);
            EXPECT_EQ(m.GroupBoxLegend.Caption(), k.LegendBox);
            EXPECT_EQ(m.FruitButton.Caption(), k.Fruits);
            EXPECT_EQ(m.GroupBoxExcess.Caption(), k.Excess);
            EXPECT_EQ(m.FruitButtonBis.Caption(), k.Fruits);
            EXPECT_EQ(m.GroupBoxExcessBis.Caption(), k.Excess);
            test::ShowSheetsOf(m.BitBtnDetails);
            EXPECT_FALSE(m.PanelDetails.Visible);
            ASSERT_TRUE(m.BitBtnDetails.Click());
            EXPECT_TRUE(m.PanelDetails.Visible);
            EXPECT_THAT(m.LabelDetB.Caption(), HasSubstr(k.Drop));
            EXPECT_THAT(m.LabelDetY.Caption(), HasSubstr("(50 %)"));
            ASSERT_TRUE(m.BitBtnDetailsClose.Click());
            EXPECT_FALSE(m.PanelDetails.Visible);
            ASSERT_TRUE(m.BitBtnDetails.Click());
            test::ShowSheetsOf(m.TabSheetStress);
            test::ShowSheetsOf(m.BitBtnDetails);
            EXPECT_FALSE(m.PanelDetails.Visible) << "closed by the visit of another sheet";

            test::ShowSheetsOf(m.BitBtnOpenLegend);
            ASSERT_TRUE(m.BitBtnOpenLegend.Click());
            EXPECT_TRUE(m.PanelLegend.Visible);
            EXPECT_FALSE(m.BitBtnOpenLegend.Visible) << "the legend lies where its button was";
            ASSERT_TRUE(m.BitBtnCloseLegend.Click());
            EXPECT_FALSE(m.PanelLegend.Visible);
            ASSERT_TRUE(m.BitBtnOpenLegend.Click());
            test::ShowSheetsOf(m.FruitButton);
            ASSERT_TRUE(m.FruitButton.Click());
            EXPECT_TRUE(m.PanelExcess.Visible);
            EXPECT_FALSE(m.PanelLegend.Visible) << "one explanation at a time";
            EXPECT_THAT(m.LabelExcessInfo.Caption(), HasSubstr(" 50 %"));
            ASSERT_TRUE(m.ClosePotFruit.Click());
            EXPECT_FALSE(m.PanelExcess.Visible);
            // The temperature sheet's button opens the same explanation, and either closes both.
            test::ShowSheetsOf(m.FruitButtonBis);
            ASSERT_TRUE(m.FruitButtonBis.Click());
            EXPECT_TRUE(m.PanelExcessBis.Visible);
            EXPECT_TRUE(m.PanelExcess.Visible);
            EXPECT_EQ(m.LabelExcessInfoBis.Caption(), m.LabelExcessInfo.Caption());
            ASSERT_TRUE(m.ClosePotFruitBis.Click());
            EXPECT_FALSE(m.PanelExcess.Visible);
            EXPECT_FALSE(m.PanelExcessBis.Visible);
            test::ShowSheetsOf(m.BitBtnOpenLegend);
            ASSERT_TRUE(m.BitBtnOpenLegend.Click());
            ASSERT_TRUE(m.RadioWPCO2.Click());
            EXPECT_FALSE(m.PanelLegend.Visible);
            EXPECT_FALSE(m.BitBtnOpenLegend.Visible) << "no legend for WP against CO2";
            ASSERT_TRUE(m.RadioTrB.Click());
            EXPECT_TRUE(m.BitBtnOpenLegend.Visible);

            // The days of yield formation framed on the canopy copy while WP drops in them.
            const rep_Crop& c = m.Work.c;
            ASSERT_TRUE(m.ShapeWPdrop.Visible);
            const ui::Image& copy = m.ImageCopyCC;
            EXPECT_EQ(m.ShapeWPdrop.Left,
                      copy.Left +
                          static_cast<int>(rt::Round(
                              copy.Width * static_cast<double>(c.DaysToFloweringStart) / c.DaysToMaturity)));
            EXPECT_EQ(m.ShapeWPdrop.Left + m.ShapeWPdrop.Width, copy.Left + copy.Width);
            EXPECT_TRUE(test::TypeInto(Field(m, "EditWPyPr"), "100"));
            EXPECT_FALSE(m.ShapeWPdrop.Visible);
            EXPECT_THAT(m.LabelDetB.Caption(), testing::Not(HasSubstr(k.Drop)));
        });
    }
    Language = 0;
    // The harvest index is framed in red when cold at pollination lowers it below HIo.
    Crop.PollinationHeatLimit = -9;
    for (int cold : {-9, 15}) {
        Crop.PollinationColdLimit = cold;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.BitBtnDetails);
            EXPECT_EQ(m.ShapeRedCH.Visible, cold != -9) << cold;
            for (const ui::Shape* flower : {&m.ShapeCH1, &m.ShapeCH2, &m.ShapeCH3})
                EXPECT_TRUE(flower->Visible) << "a grain crop passes by pollination";
        });
    }
    MakeLeafy();
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.BitBtnDetails);
        EXPECT_FALSE(m.ShapeRedCH.Visible);
        for (const ui::Shape* flower : {&m.ShapeCH1, &m.ShapeCH2, &m.ShapeCH3})
            EXPECT_FALSE(flower->Visible) << "no pollination for a leafy crop";
        EXPECT_FALSE(m.FruitButton.Visible) << "a leafy crop has no fruits";
        EXPECT_FALSE(m.FruitButtonBis.Visible);
        EXPECT_FALSE(m.ShapeWPdrop.Visible);
    });
}

// Each stress curve's thresholds on its row of a depletion scale of 361 pixels from pixel 120: the bar up
// to the threshold, the line at it, and p-sto under the other curves; the consistency rules may move other
// thresholds, and every mark follows.
TEST_F(CropEditorYield, EachCurveMarksItsThresholdsOnTheScale) {
    Crop.CropKind = CropKindFruitGrain;
    Crop.PPollinationUpper = 0.9;
    auto px = [](double p) { return static_cast<int>(rt::Round(361 * p)); };
    auto expectMarks = [&](TCropNewMenu& m) {
        const rep_Crop& c = m.Work.c;
        EXPECT_EQ(m.ShapeLeaf.Width, px(c.PExpansionUpper) + 1);
        EXPECT_EQ(m.ShapeRAW.Width, px(c.PStomataUpper) + 1);
        for (ui::Shape* raw : {&m.ShapeRAW1, &m.ShapeRAW3, &m.ShapeRAW4})
            EXPECT_EQ(raw->Width, m.ShapeRAW.Width) << raw->Name;
        EXPECT_EQ(m.ShapeSenes.Width, px(c.PSenescenceUpper) + 1);
        EXPECT_EQ(m.ShapePollination.Width, px(c.PPollinationUpper) + 1);
        for (auto [line, p] : {std::pair{&m.ShapeLeafLineU, c.PExpansionUpper},
                               {&m.ShapeLeafLineL, c.PExpansionLower},
                               {&m.ShapeRAWLine, c.PStomataUpper},
                               {&m.ShapeSenesLine, c.PSenescenceUpper},
                               {&m.ShapePollinationLine, c.PPollinationUpper}})
            EXPECT_EQ(line->Left, static_cast<int>(rt::Round(361 * p + 120))) << line->Name;
        for (ui::Shape* bar : {&m.ShapeLeaf, &m.ShapeRAW, &m.ShapeSenes, &m.ShapePollination})
            EXPECT_EQ(bar->Left, 120) << bar->Name;
    };
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.ShapeLeaf);
        expectMarks(m);
        const std::pair<const char*, const char*> typed[] = {
            {"EditpLeafdefUL", "0.45"}, // lifts p-exp lower
            {"Editpdef", "0.62"},
            {"EditpSenescence", "0.71"},
            {"EditpPollination", "0.95"},
            {"EditpLeafdefLL", "0.66"}}; // lowers p-exp upper
        for (auto [field, text] : typed) {
            SCOPED_TRACE(field);
            EXPECT_TRUE(test::TypeInto(Field(m, field), text));
            expectMarks(m);
        }
        EXPECT_NEAR(m.Work.c.PExpansionUpper, 0.36, 1e-5);
        EXPECT_TRUE(m.ShapePollinationLine.Visible);
    });
    Crop.CropKind = CropKindRootTuber;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.ShapeLeaf);
        EXPECT_FALSE(m.LabelScalePol.Visible) << "no pollination in a root crop";
        EXPECT_FALSE(m.ShapePollination.Visible);
        EXPECT_FALSE(m.ShapePollinationLine.Visible);
        EXPECT_TRUE(m.ShapeRAWLine.Visible);
    });
}

// The spins of the decline length and of WP in yield formation move by one step each way and stop at the
// limits that the typed value has.
TEST_F(CropEditorYield, DeclineAndWPInYieldFormationSpinsStepByOne) {
    Crop.WPYieldFormation = 6;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        for (const char* typed : {"20", "21"}) {
            SCOPED_TRACE(typed);
            EXPECT_TRUE(test::TypeInto(m.EditL4, typed));
            const int days = rt::StrToInt(rt::Trim(m.EditL4.Text()));
            ASSERT_TRUE(m.SpinButtonL4.ClickDown());
            EXPECT_EQ(rt::Trim(m.EditL4.Text()), std::to_string(days - 1));
            ASSERT_TRUE(m.SpinButtonL4.ClickUp());
            EXPECT_EQ(rt::Trim(m.EditL4.Text()), std::to_string(days));
        }
        ui::SpinButton& wpy = *m.Row("EditWPyPr")->Spin;
        test::ShowSheetsOf(wpy);
        for (int i = 0; i < 3; ++i)
            wpy.ClickDown();
        EXPECT_EQ(m.Work.c.WPYieldFormation, 5) << "no lower than a typed value can be";
    });
}

// The determinancy text follows the box.
TEST_F(CropEditorYield, TheDeterminancyTextFollowsItsBox) {
    Crop.CropKind = CropKindFruitGrain;
    Crop.FloweringDeterminancy = true;
    EditWithTimingsDerived([&](TCropNewMenu& m) {
        EXPECT_EQ(m.LabelDeterminancy.Caption(), "Determinancy linked with flowering (determinant crop)");
        test::ShowSheetsOf(m.CheckBoxDeterminancy);
        ASSERT_TRUE(m.CheckBoxDeterminancy.Click());
        EXPECT_EQ(m.LabelDeterminancy.Caption(),
                  "Determinancy NOT linked with flowering (indeterminant crop)");
    });
}

// The production summary and the crop display judge pollination on the same days: flowering from crop day
// F is line F + 1 of the cycle's temperatures onwards.
TEST(CropPollination, FloweringStartsOnTheLineAfterItsDay) {
    test::ProgramFolder folder;
    rep_Crop c{};
    c.CropKind = CropKindFruitGrain;
    c.HIo = 50;
    c.DaysToFloweringStart = 3;
    c.FloweringDays = 2;
    c.DaysToMaturity = 10;
    c.PollinationColdLimit = -9;
    c.PollinationHeatLimit = 35;
    c.PotentialFruitExcess = 0;
    TemperatureFile = "Hot.TMP";
    auto withHotLine = [&](int hot) {
        auto cycle = std::make_shared<CycleTemperatures>();
        for (int line = 1; line <= 10; ++line) {
            cycle->Tmin.push_back(line == hot ? 20.0 : 10.0);
            cycle->Tmax.push_back(line == hot ? 45.0 : 25.0);
        }
        return CropPollinationHI(c, 5.0, 25.0, cycle);
    };
    EXPECT_FALSE(withHotLine(3).HeatStress) << "line 3 is crop day 2, before flowering";
    EXPECT_TRUE(withHotLine(4).HeatStress) << "crop day 3, the first day of flowering";
    EXPECT_TRUE(withHotLine(5).HeatStress) << "crop day 4, the last day of flowering";
    EXPECT_FALSE(withHotLine(6).HeatStress);
    c.CropKind = CropKindRootTuber;
    EXPECT_DOUBLE_EQ(CropPollinationHI(c, 5.0, 25.0).HI, 50.0) << "no pollination";
    TemperatureFile = NoFileName;
}

} // namespace

namespace {

// The dry matter of the fresh yield is specified or not: specified, it starts from the usual content of
// the crop's kind and shows its composition; not specified forgets it and closes the indicative values.
TEST_F(CropEditorYield, TheDryMatterOfTheFreshYieldIsSpecifiedOrNot) {
    const struct {
        int Kind, Usual;
    } kinds[] = {{CropKindLeafy, 10}, {CropKindFruitGrain, 85}, {CropKindRootTuber, 25}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Kind);
        Crop.CropKind = k.Kind;
        Crop.FreshYieldDryMatter = -9;
        EditWithTimingsDerived([&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.RadioDMnot);
            EXPECT_TRUE(m.RadioDMnot.Checked());
            EXPECT_FALSE(m.GroupBoxDCM.Visible);
            EXPECT_FALSE(m.ShapeDMC.Visible);
            ASSERT_TRUE(m.RadioDMyes.Click());
            EXPECT_EQ(m.Work.c.FreshYieldDryMatter, k.Usual);
            EXPECT_TRUE(m.GroupBoxDCM.Visible);
            EXPECT_TRUE(m.ShapeDMC.Visible);
            EXPECT_EQ(test::ShownInt(Field(m, "EditDryMatter")), k.Usual);
            EXPECT_EQ(test::ShownInt(Field(m, "EditWater")), 100 - k.Usual);
            EXPECT_EQ(m.GaugeFYield.Progress(), k.Usual);
            ASSERT_TRUE(m.BitBtnFYield.Click());
            EXPECT_TRUE(m.PanelFYield.Visible);
            ASSERT_TRUE(m.BitBtnFYieldClose.Click());
            EXPECT_FALSE(m.PanelFYield.Visible);
            ASSERT_TRUE(m.BitBtnFYield.Click());
            ASSERT_TRUE(m.RadioDMnot.Click());
            EXPECT_EQ(m.Work.c.FreshYieldDryMatter, -9);
            EXPECT_FALSE(m.GroupBoxDCM.Visible);
            EXPECT_FALSE(m.PanelFYield.Visible) << "nothing to indicate without a content";
        });
    }
}

// In the limited set WP* is read, not typed: the shields stand in its field's place and show its value.
// The sheet opens on its first page, whichever page it was left on.
TEST_F(CropEditorYield, WPStarIsReadOnlyInTheLimitedSet) {
    Crop.WPStar = 17.5;
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "full");
        EditWithTimingsDerived(
            [&](TCropNewMenu& m) {
                test::SelectPage(m.ProductionSheet);
                EXPECT_EQ(m.PageControlProduction.ActivePage(), &m.CWPtabsheet);
                const TCropNewMenu::FieldRow& wp = *m.Row("EditWPgram");
                EXPECT_EQ(m.PanelShield1WP.Visible, limited);
                EXPECT_EQ(m.PanelShield2WP.Visible, limited);
                EXPECT_EQ(wp.Edit->Visible, !limited);
                EXPECT_EQ(rt::Trim(m.PanelShield1WP.Caption()), "17.5");
                EXPECT_EQ(m.LabelWPton.Caption(), " 0.175");
                test::SelectPage(m.TabSheetDryMatter);
            },
            limited);
    }
}

} // namespace
