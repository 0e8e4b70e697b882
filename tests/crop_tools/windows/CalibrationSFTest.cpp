// The soil fertility calibration window with the default crop written to the crop file and read back:
// the observations it starts from, the calibration of the Start button (a level and four shape factors
// whose trial season gives the observed relative biomass), the effects it shows, the fine-tuning, what
// Close and Cancel leave for the opener, a typed observation out of range, and both languages.
#include "crop_tools/windows/CalibrationSF.h"
#include "core/CropFile.h"
#include "core/CropLimits.h"
#include "core/CropTimings.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "runtime/Numbers.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

std::string I(int v, int w) {
    return rt::FormatInt(v, w);
}
std::string R(double v, int w, int d) {
    return rt::FormatReal(v, w, d);
}

struct CalibrationFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TCalibrateSFMenu* w = nullptr;

    // The crop the window is opened on; uncalibrated unless a test says otherwise.
    rep_Crop crop;
    // What the opener gave back at the last showing.
    rep_FertilityCalibration handedBack;

    void SetUp() override {
        CreateCropToolsForms();
        w = CalibrateSFMenu;
        ProgramSettings.DefaultTmin = 12.0;
        ProgramSettings.DefaultTmax = 28.0;
        WriteDefaultCrop();
        ReadCropFile(SimulPath + "DEFAULT.CRO");
        DeriveCropTimings();
        crop = Crop;
        crop.FertilityResponseOn = false;
    }

    // Opens the window on `crop` as the crop editor does; `act` must close it.
    template <class Act> void Open(Act act) {
        test::OpenModalClosedByScript(
            user, *w,
            [this] {
                handedBack = OpenCalibrateSFMenu(crop, ProgramSettings.DefaultTmin,
                                                 ProgramSettings.DefaultTmax, crop.FloweringDeterminancy);
            },
            act);
    }

    // What the window must show for a level and shape factors: the effects of the model, with the days to
    // full canopy under the stress (which may move a CGC reduction into a CCx reduction).
    static rep_EffectStress Expected(int level, const rep_FertilityCalibration& cal, int& L12SF) {
        rep_EffectStress e;
        FertilityStressEffects(cal.ShapeCGC, cal.ShapeCCx, cal.ShapeWP, cal.ShapeCDecline, level, e);
        const rep_Crop& c = Crop;
        L12SF = FullCanopyDaysFertilityStress(CanopyClosureInDays(c), level, e);
        return e;
    }

    // The trial season's relative biomass (%) of those effects, computed here from the model.
    static int RelativeBiomassPercent(int level, const rep_EffectStress& e, int L12SF) {
        const rep_Crop& c = Crop;
        TrialCrop crop = TrialCropOf(c, 369.41, nullptr);
        crop.DaysToCCini = 0;
        crop.GDDaysToCCini = 0;
        const double rb = RelativeBiomassFertility(
            crop, {.S = level,
                   .Effects = e,
                   .L12SF = L12SF,
                   .GDDL12SF = SumGDDOverDays(L12SF, c.FirstCropDay, c.Tbase, c.Tupper,
                                              ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax),
                   .WeedShape = FieldManagement.WeedShape,
                   .GradualWP = true});
        return RoundInt(100.0 * rb);
    }

    // The effects shown on the result and fine-tuning sheets are those of the window's calibration.
    static void ExpectEffectsShown(const TCalibrateSFMenu& m) {
        const rep_FertilityCalibration& cal = m.CurrentCalibration();
        const int level = cal.CalibrationStress;
        int L12SF = 0;
        const rep_EffectStress e = Expected(level, cal, L12SF);
        EXPECT_EQ(m.EditSFStress.Text(), I(level, 4));
        EXPECT_EQ(m.EditSFCGC.Text(), I(e.CGCReduction, 4));
        EXPECT_EQ(m.EditCGCredFT.Text(), I(e.CGCReduction, 4));
        EXPECT_EQ(m.EditSFCCx.Text(), I(e.CCxReduction, 4));
        EXPECT_EQ(m.EditCCxRedFT.Text(), I(e.CCxReduction, 4));
        EXPECT_EQ(m.EditSFWP.Text(), I(e.WPReduction, 4));
        EXPECT_EQ(m.EditWPRedFT.Text(), I(e.WPReduction, 4));
        EXPECT_EQ(m.EditSFCDecline.Text(), R(e.CCDecline, 5, 2));
        EXPECT_EQ(m.EditSFCDeclineFT.Text(), R(e.CCDecline, 5, 2));
        const double stressedCCx = (1.0 - e.CCxReduction / 100.0) * 100.0 * Crop.CCx;
        EXPECT_EQ(m.EditCCxStressBis.Text(), R(stressedCCx, 4, 0));
        EXPECT_EQ(m.LabelCCxSF.Caption(), "CCx = " + rt::Trim(R(stressedCCx, 6, 0)) + " %");
        EXPECT_EQ(m.LabelL12SF.Caption(), std::to_string(L12SF));
        EXPECT_EQ(m.GaugeB.Progress(), RelativeBiomassPercent(level, e, L12SF));
        EXPECT_EQ(m.EditShapeCGC.Text(), R(cal.ShapeCGC, 6, 2));
        EXPECT_EQ(m.EditShapeCCx.Text(), R(cal.ShapeCCx, 6, 2));
        EXPECT_EQ(m.EditShapeWP.Text(), R(cal.ShapeWP, 6, 2));
        EXPECT_EQ(m.EditShapeCDecline.Text(), R(cal.ShapeCDecline, 6, 2));
    }
};

// ---- Shape factors and classes ----

TEST(FertilityShapeFactor, ReproducesTheTargetReductionAtTheLevel) {
    struct Case {
        int level, target;
    };
    for (Case c : {Case{30, 50}, Case{30, 10}, Case{50, 24}, Case{50, 80}, Case{70, 5}, Case{20, 60}}) {
        const double shape = FindShapeFactor(c.level, c.target);
        EXPECT_EQ(shape<0, c.target> c.level) << c.level << " " << c.target;
        rep_EffectStress e;
        FertilityStressEffects(shape, shape, shape, shape, c.level, e);
        EXPECT_EQ(e.CGCReduction, c.target) << c.level << " " << c.target;
        EXPECT_EQ(e.WPReduction, c.target);
    }
    EXPECT_EQ(FindShapeFactor(30, 30), 0.0);
    // No shape reduces anything at level 0, and none a crop file holds reduces 40 % at 5 %, nor leaves
    // nothing at 50 %: the shape is the crop file's limit nearest to the target.
    EXPECT_EQ(FindShapeFactor(0, 20), limits::FertilityShape.Low);
    EXPECT_EQ(FindShapeFactor(5, 40), limits::FertilityShape.Low);
    EXPECT_EQ(FindShapeFactor(50, 0), limits::FertilityShape.High);
}

TEST(FertilityShapeFactor, ClassesOfTheObservations) {
    const std::pair<int, int> biomass[] = {{81, 0}, {80, 1}, {56, 1}, {55, 2}, {45, 2},
                                           {44, 3}, {35, 3}, {34, 4}, {20, 4}};
    for (auto [b, cls] : biomass)
        EXPECT_EQ(RelativeBiomassClass(b), cls) << b;
    const std::pair<int, int> ccx[] = {{5, 0},  {9, 0},  {10, 1}, {29, 1}, {30, 2},
                                       {44, 2}, {45, 3}, {55, 3}, {56, 4}};
    for (auto [r, cls] : ccx)
        EXPECT_EQ(CCxReductionClass(r), cls) << r;
}

// ---- The window ----

TEST_F(CalibrationFixture, AnUncalibratedCropStartsFromTheDefaultObservations) {
    Open([](TCalibrateSFMenu& m) {
        EXPECT_TRUE(m.TabSheetFieldData.TabVisible);
        EXPECT_FALSE(m.TabSheetFineTuningSF.TabVisible);
        EXPECT_FALSE(m.TabSheetFull.TabVisible);
        EXPECT_EQ(m.PageControlCalibrationSF.ActivePage(), &m.TabSheetFieldData);
        EXPECT_EQ(m.Edit1.Text(), "  100");
        EXPECT_EQ(m.EditBrel.Text(), "  50");
        EXPECT_EQ(m.ComboBoxbREL.Text(), "about half");
        EXPECT_EQ(m.EditRedCCx.Text(), "  40");
        EXPECT_EQ(m.EditCCxUnlim.Text(), "  80");
        EXPECT_EQ(m.EditCCxstress.Text(), "  48");
        EXPECT_EQ(m.ComboBoxCCx.Text(), "strongly reduced");
        EXPECT_EQ(m.ComboBoxDecline.Text(), " medium");
        EXPECT_FALSE(m.CloseButton.Enabled);
        EXPECT_FALSE(m.RestartButton.Visible);
        EXPECT_FALSE(m.CloseButton.Click());
        m.CancelButton.Click();
    });
    EXPECT_EQ(w->ModalResult, ui::mrCancel);
    EXPECT_EQ(w->EditSFStress.Text(), "  50");
    EXPECT_EQ(w->EditShapeCGC.Text(), "  2.16");
    EXPECT_EQ(handedBack.CalibrationStress, 50);
    EXPECT_DOUBLE_EQ(handedBack.ShapeCGC, 2.16);
}

TEST_F(CalibrationFixture, ObservationSpinsStopAtTheirLimitsAndMoveTheStressedCoverEachClick) {
    Open([](TCalibrateSFMenu& m) {
        for (int i = 0; i < 40; ++i)
            m.SpinButtonBrel.ClickDown();
        EXPECT_EQ(m.EditBrel.Text(), "  20");
        EXPECT_EQ(m.ComboBoxbREL.ItemIndex(), 4);
        for (int i = 0; i < 90; ++i)
            m.SpinButtonBrel.ClickUp();
        EXPECT_EQ(m.EditBrel.Text(), "  95");
        EXPECT_EQ(m.ComboBoxbREL.ItemIndex(), 0);

        // CCx 0.80: each click changes the stressed cover shown by at least one percent.
        std::string before = m.EditCCxstress.Text();
        for (int i = 0; i < 60; ++i) {
            m.SpinButtonCCxrel.ClickDown();
            if (m.EditRedCCx.Text() == "   5") break;
            EXPECT_NE(m.EditCCxstress.Text(), before);
            before = m.EditCCxstress.Text();
        }
        EXPECT_EQ(m.EditRedCCx.Text(), "   5");
        EXPECT_EQ(m.EditCCxstress.Text(), "  76");
        EXPECT_EQ(m.ComboBoxCCx.ItemIndex(), 0);
        m.SpinButtonCCxrel.ClickDown();
        EXPECT_EQ(m.EditRedCCx.Text(), "   5");
        for (int i = 0; i < 100; ++i)
            m.SpinButtonCCxrel.ClickUp();
        EXPECT_EQ(m.EditRedCCx.Text(), "  80");
        EXPECT_EQ(m.EditCCxstress.Text(), "  16");
        EXPECT_EQ(m.ComboBoxCCx.ItemIndex(), 4);

        m.ComboBoxbREL.Pick(3);
        EXPECT_EQ(m.EditBrel.Text(), "  40");
        m.ComboBoxCCx.Pick(1);
        EXPECT_EQ(m.EditRedCCx.Text(), "  20");
        EXPECT_EQ(m.EditCCxstress.Text(), "  64");
        m.CancelButton.Click();
    });
}

TEST_F(CalibrationFixture, StartFindsALevelAndShapesThatReproduceTheObservedBiomass) {
    Open([](TCalibrateSFMenu& m) {
        m.Step1Button.Click();
        EXPECT_FALSE(m.TabSheetFieldData.TabVisible);
        EXPECT_TRUE(m.TabSheetFineTuningSF.TabVisible);
        EXPECT_TRUE(m.TabSheetFull.TabVisible);
        EXPECT_EQ(m.PageControlCalibrationSF.ActivePage(), &m.TabSheetFineTuningSF);
        EXPECT_TRUE(m.CloseButton.Enabled);
        EXPECT_TRUE(m.RestartButton.Visible);

        EXPECT_EQ(m.CurrentCalibration().CalibrationStress, 50);
        EXPECT_EQ(m.EditSF1.Text(), "  50");
        EXPECT_EQ(m.EditBrelFT.Text(), "  50");
        EXPECT_EQ(m.LabelBref.Caption(), "50 %");
        ExpectEffectsShown(m);
        // The purpose of the calibration: a trial season at that level gives the observed biomass.
        EXPECT_EQ(m.GaugeB.Progress(), 50);
        EXPECT_TRUE(m.TargetReached());
        EXPECT_FALSE(m.LabelTrialFull.Visible);
        EXPECT_EQ(m.LabelTrialFT.Caption(), "Trial season: 50 %");

        // The level on the Ks charts: a bar of half their width.
        EXPECT_EQ(m.ShapeSFStressLevel1.Width, RoundInt(0.5 * m.ImageKsCGCSF.Width) + 1);
        EXPECT_FALSE(m.ChartCCSF.Picture.Ops.empty());
        EXPECT_FALSE(m.ImageKsCGCSF.Picture.Ops.empty());
        // The biomass sheet hides the reductions; leaving the result sheet shows them again.
        m.PageControlCalibrationSF.SelectTab(2);
        EXPECT_EQ(m.SFPageControl.ActivePage(), &m.TabSFCC);
        m.SFPageControl.SelectTab(2);
        EXPECT_TRUE(m.PanelHide.Visible);
        m.SFPageControl.SelectTab(3);
        EXPECT_FALSE(m.PanelHide.Visible);

        EXPECT_TRUE(m.PanelKsCGCSF.Visible);
        m.ComboBoxKsSF.Pick(3);
        EXPECT_TRUE(m.PanelKsWPSF.Visible);
        EXPECT_FALSE(m.PanelKsCGCSF.Visible);

        m.CloseButton.Click();
    });
    EXPECT_EQ(w->ModalResult, ui::mrOk);
    // The opener reads the calibration from the result controls.
    const rep_FertilityCalibration& cal = w->CurrentCalibration();
    EXPECT_EQ(w->EditSFStress.Text(), "  50");
    EXPECT_EQ(w->EditShapeCCx.Text(), R(cal.ShapeCCx, 6, 2));
    EXPECT_EQ(w->EditShapeCDecline.Text(), R(cal.ShapeCDecline, 6, 2));
    EXPECT_EQ(handedBack.CalibrationStress, 50);
    EXPECT_EQ(R(handedBack.ShapeCCx, 6, 2), R(cal.ShapeCCx, 6, 2));
    EXPECT_EQ(R(handedBack.ShapeWP, 6, 2), R(cal.ShapeWP, 6, 2));
    EXPECT_TRUE(handedBack.Calibrated);
}

// A crop at full cover on day 9 and declining from day 10 cannot lose four fifths of its biomass within
// the bounds of the effects: the calibration keeps its last level, and the window says what it gives.
TEST_F(CalibrationFixture, ACalibrationThatDoesNotReachTheObservationSaysSoInBothLanguages) {
    for (int language : {0, 1}) {
        Language = language;
        crop.DaysToCCx = 9;
        crop.DaysToSenescenceStart = 10;
        Open([language](TCalibrateSFMenu& m) {
            test::TypeInto(m.EditBrel, "20");
            m.Step1Button.Click();
            EXPECT_EQ(m.CurrentCalibration().CalibrationStress, 80);
            const int trial = m.GaugeB.Progress();
            EXPECT_GT(trial, 20);
            EXPECT_FALSE(m.TargetReached());
            // The observation stays what the user saw in the field; the result is the trial season's.
            EXPECT_EQ(m.EditBrelFT.Text(), "  20");
            const std::string given = std::to_string(trial) + " %";
            EXPECT_EQ(m.LabelBref.Caption(), given);
            EXPECT_EQ(m.LabelBref.Font.Color, ui::clRed);
            EXPECT_TRUE(m.LabelTrialFull.Visible);
            if (language == 0) {
                EXPECT_EQ(m.LabelTrialFT.Caption(), "Trial season: " + given + " - observation not reached");
                EXPECT_EQ(m.LabelTrialFull.Caption(),
                          "The calibration did not converge: the trial season gives " + given +
                              " instead of the observed 20 %.");
            } else {
                EXPECT_EQ(m.LabelTrialFT.Caption(),
                          "Saison d'essai : " + given + " - observation non atteinte");
                EXPECT_THAT(m.LabelTrialFull.Caption(), HasSubstr("n'a pas convergé"));
            }
            test::ExpectUsableLayout(m, "calibration not reached, fine-tuning");
            m.PageControlCalibrationSF.SelectTab(2);
            test::ExpectUsableLayout(m, "calibration not reached, crop parameters");
            m.CloseButton.Click();
        });
    }
}

// A crop too cold ever to transpire loses no biomass in its trial seasons under any stress: the
// calibration raises the canopy reduction until no shape a crop file holds gives it. The calibration and its
// fine-tuning hand back the shapes nearest to it that the file holds and show what they give, and the file
// takes them.
TEST_F(CalibrationFixture, AResponseSteeperThanACropFileHoldsGetsTheNearestItHolds) {
    crop.Tbase = 40;
    crop.Tupper = 50;
    Crop = crop; // the crop the effects shown are computed for
    Open([](TCalibrateSFMenu& m) {
        m.Step1Button.Click();
        ExpectEffectsShown(m);
        EXPECT_FALSE(m.TargetReached());
        for (int i = 0; i < 30; ++i)
            m.SpinButtonCCxFT.ClickUp();
        ExpectEffectsShown(m);
        m.CloseButton.Click();
    });
    for (const double shape :
         {handedBack.ShapeCGC, handedBack.ShapeCCx, handedBack.ShapeWP, handedBack.ShapeCDecline})
        EXPECT_TRUE(limits::FertilityShape.Holds(shape)) << shape;
    // Saved with the crop, the calibration is read again.
    Crop.FertilityCalibrationStress = handedBack.CalibrationStress;
    Crop.FertilityShapeCGC = handedBack.ShapeCGC;
    Crop.FertilityShapeCCx = handedBack.ShapeCCx;
    Crop.FertilityShapeWP = handedBack.ShapeWP;
    Crop.FertilityShapeDecline = handedBack.ShapeCDecline;
    WriteCropFile(SimulPath + "Calibrated.CRO");
    rep_Crop read;
    EXPECT_NO_THROW(ReadCropRecord(SimulPath + "Calibrated.CRO", read));
}

TEST_F(CalibrationFixture, ATypedObservationIsCheckedAndCancelHandsBackWhatTheOpenerWrote) {
    user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
    Open([this](TCalibrateSFMenu& m) {
        test::TypeInto(m.EditBrel, "99");
        EXPECT_EQ(m.EditBrel.Text(), "  95");
        test::TypeInto(m.EditBrel, "70");
        EXPECT_EQ(m.ComboBoxbREL.Text(), "moderate");
        // The message box did not restart the window's observations.
        EXPECT_EQ(m.EditRedCCx.Text(), "  40");
        test::TypeOver(m.EditRedCCx, "text");
        user.ExpectMessage(testing::HasSubstr("\"text\" is not a number"));
        EXPECT_FALSE(m.Step1Button.Click()) << "refused text stops the step";
        EXPECT_EQ(m.EditRedCCx.Text(), "  40");
        m.Step1Button.Click();
        EXPECT_EQ(m.CurrentCalibration().CalibrationStress, 30);
        EXPECT_EQ(m.EditSFStress.Text(), "  30");
        ExpectEffectsShown(m);
        m.CancelButton.Click();
    });
    EXPECT_EQ(w->EditSFStress.Text(), "  50");
    EXPECT_EQ(w->EditShapeCGC.Text(), "  2.16");
    EXPECT_EQ(w->EditShapeCCx.Text(), "  0.79");
    EXPECT_EQ(w->EditShapeWP.Text(), "  1.67");
    EXPECT_EQ(w->EditShapeCDecline.Text(), "  1.67");
    EXPECT_EQ(handedBack.CalibrationStress, 50);
    EXPECT_DOUBLE_EQ(handedBack.ShapeCCx, 0.79);
    EXPECT_DOUBLE_EQ(handedBack.ShapeCDecline, 1.67);
}

TEST_F(CalibrationFixture, ACalibratedCropShowsItsCalibrationAndRestartKeepsTheObservations) {
    crop.FertilityResponseOn = true;
    Open([](TCalibrateSFMenu& m) {
        EXPECT_EQ(m.PageControlCalibrationSF.ActivePage(), &m.TabSheetFineTuningSF);
        const rep_FertilityCalibration& cal = m.CurrentCalibration();
        EXPECT_EQ(cal.CalibrationStress, 50);
        EXPECT_DOUBLE_EQ(cal.ShapeCGC, 2.16);
        EXPECT_DOUBLE_EQ(cal.ShapeCCx, 0.79);
        ExpectEffectsShown(m);
        EXPECT_FALSE(m.EditBrel.Enabled);
        for (ui::CheckBox* b : {&m.CheckBoxCCx, &m.CheckBoxCGC, &m.CheckBoxCDecl, &m.CheckBoxWP})
            EXPECT_FALSE(b->Checked());
        EXPECT_EQ(m.ShapeWP.Brush.Color, ui::clGreen);

        m.RestartButton.Click();
        EXPECT_EQ(m.PageControlCalibrationSF.ActivePage(), &m.TabSheetFieldData);
        EXPECT_FALSE(m.TabSheetFull.TabVisible);
        EXPECT_TRUE(m.EditBrel.Enabled);
        EXPECT_FALSE(m.CloseButton.Enabled);
        EXPECT_EQ(m.EditBrel.Text(), "  50");
        m.CancelButton.Click();
    });
}

// The crop parameters sheet of a calibrated crop names the level of its calibration, as the result of a
// calibration does.
TEST_F(CalibrationFixture, TheCropParametersOfACalibratedCropNameItsLevel) {
    crop.FertilityResponseOn = true;
    for (int level : {50, 35}) {
        crop.FertilityCalibrationStress = level;
        Open([level](TCalibrateSFMenu& m) {
            m.PageControlCalibrationSF.SelectTab(2);
            ASSERT_EQ(m.PageControlCalibrationSF.ActivePage(), &m.TabSheetFull);
            EXPECT_EQ(m.EditSF1.Text(), I(level, 4));
            EXPECT_EQ(m.EditSFStress.Text(), I(level, 4));
            m.CancelButton.Click();
        });
    }
}

TEST_F(CalibrationFixture, FineTuningHoldsTheLevelAndDoesNothingWithTheOtherEffectsFixed) {
    crop.FertilityResponseOn = true;
    Open([](TCalibrateSFMenu& m) {
        const rep_FertilityCalibration before = m.CurrentCalibration();
        const std::string wp = m.EditWPRedFT.Text();
        m.CheckBoxCCx.Click();
        m.CheckBoxCGC.Click();
        m.CheckBoxCDecl.Click();
        EXPECT_EQ(m.ShapeCCx.Brush.Color, ui::clRed);
        EXPECT_FALSE(m.EditCGCredFT.Enabled);
        m.SpinButtonWPFT.ClickUp();
        EXPECT_EQ(m.EditWPRedFT.Text(), wp);
        EXPECT_EQ(m.CurrentCalibration().ShapeWP, before.ShapeWP);
        EXPECT_EQ(m.CurrentCalibration().ShapeCCx, before.ShapeCCx);

        // Released, the others follow the WP* change so that the biomass stays the observed one.
        m.CheckBoxCCx.Click();
        m.CheckBoxCGC.Click();
        m.CheckBoxCDecl.Click();
        m.SpinButtonWPFT.ClickUp();
        EXPECT_EQ(m.CurrentCalibration().CalibrationStress, 50);
        EXPECT_EQ(m.EditSFStress.Text(), "  50");
        EXPECT_NE(m.CurrentCalibration().ShapeWP, before.ShapeWP);
        EXPECT_EQ(m.EditWPRedFT.Text(), I(rt::StrToInt(wp) + 1, 4));
        ExpectEffectsShown(m);
        EXPECT_EQ(m.GaugeB.Progress(), 50);
        m.CloseButton.Click();
    });
}

// The opener writes numbers only; a spoilt input stands for a caller that writes the controls wrongly.
TEST_F(CalibrationFixture, AHiddenInputThatIsNotANumberIsReportedByName) {
    Open([](TCalibrateSFMenu& m) { m.CancelButton.Click(); });
    w->EditCCo.SetText("abc");
    user.ExpectMessage(HasSubstr("EditCCo"));
    test::ShowModalClosedByScript(user, *w, [](TCalibrateSFMenu& m) { m.CancelButton.Click(); });
}

TEST_F(CalibrationFixture, CaptionsInBothLanguagesAndAUsableLayout) {
    auto everyPage = [](TCalibrateSFMenu& m, const std::string& language) {
        test::ExpectUsableLayout(m, "calibration, " + language + " observations");
        m.Step1Button.Click();
        test::ExpectUsableLayout(m, "calibration, " + language + " fine-tuning");
        m.PageControlCalibrationSF.SelectTab(2);
        for (int i : {0, 1, 3, 4}) {
            m.SFPageControl.SelectTab(i);
            test::ExpectUsableLayout(m, "calibration, " + language + " result sheet " + std::to_string(i));
        }
    };
    Open([&](TCalibrateSFMenu& m) {
        EXPECT_EQ(m.Caption(), " Calibration soil fertility stress");
        EXPECT_EQ(m.TabSheetFieldData.Caption(), " Field observations ");
        EXPECT_EQ(m.TabSheetFineTuningSF.Caption(), " Crop response to soil fertility stress ");
        EXPECT_EQ(m.TabSheetFull.Caption(), " Crop parameters ");
        EXPECT_EQ(m.Step1Button.Caption(), "Start");
        EXPECT_EQ(m.CheckBoxWP.Caption(), " check to fix value ");
        EXPECT_EQ(m.ComboBoxbREL.Items[4], "very poor");
        EXPECT_EQ(m.ComboBoxCCx.Items[3], "about half of reference");
        EXPECT_EQ(m.ComboBoxKsSF.Items[2], "Decline canopy cover");
        everyPage(m, "English");
        EXPECT_EQ(m.LCGC.Caption(), "15.00 %/day");
        EXPECT_EQ(m.LKcAg.Caption(), "none");
        EXPECT_THAT(m.LKcAgOut.Caption(), HasSubstr("  % per day"));
        EXPECT_EQ(m.LWP.Caption(), "17.0 g/m2");
        EXPECT_THAT(m.LWPOut.Caption(), testing::StartsWith("WP*(adj) =  from 17.0 to "));
        m.CancelButton.Click();
    });
    Language = 1;
    Open([&](TCalibrateSFMenu& m) {
        EXPECT_EQ(m.Caption(), " Calibrage du stress de fertilité du sol");
        EXPECT_EQ(m.TabSheetFieldData.Caption(), " Observations sur le terrain ");
        EXPECT_EQ(m.TabSheetFineTuningSF.Caption(),
                  " Réponse de la culture au stress de la fertilité du sol ");
        EXPECT_EQ(m.TabSheetFull.Caption(), " Paramètres de culture ");
        EXPECT_EQ(m.ComboBoxbREL.Items[2], "environ la moitié");
        EXPECT_EQ(m.ComboBoxCCx.Items[4], "très fort réduite");
        EXPECT_EQ(m.ComboBoxDecline.Text(), " moyen");
        everyPage(m, "French");
        EXPECT_EQ(m.LCGC.Caption(), "15.00 %/jour");
        EXPECT_EQ(m.LKcAg.Caption(), "non");
        EXPECT_THAT(m.LWPOut.Caption(), testing::StartsWith("WP*(adj) =  de 17.0 à "));
        EXPECT_EQ(m.CancelButton.Caption(), "Annuler");
        m.CancelButton.Click();
    });
}

} // namespace
