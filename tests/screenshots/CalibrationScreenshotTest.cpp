// The soil fertility calibration drawn by the Qt front end in both languages, after a Start whose trial
// season cannot give the observed biomass, kept in the build tree (screenshots/) to be looked at.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "crop_tools/windows/CalibrationSF.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

void WriteInputs(TCalibrateSFMenu& w) {
    const rep_Crop& c = Crop;
    const auto I = [](int v) { return rt::FormatInt(v, 6); };
    const auto R = [](double v) { return rt::FormatReal(v, 10, 6); };
    w.EditCalibrated.SetText(" 0");
    w.EditSFStress.SetText(I(c.FertilityCalibrationStress));
    w.EditShapeCGC.SetText(R(c.FertilityShapeCGC));
    w.EditShapeCCx.SetText(R(c.FertilityShapeCCx));
    w.EditShapeWP.SetText(R(c.FertilityShapeWP));
    w.EditShapeCDecline.SetText(R(c.FertilityShapeDecline));
    w.EditDaysToCCini.SetText(I(0));
    w.EditGDDaysToCCini.SetText(I(0));
    w.EditCCo.SetText(R(c.CCo));
    w.EditCGC.SetText(R(c.CGC));
    w.EditGDDCGC.SetText(R(c.CGCPerGDD));
    w.EditCCx.SetText(R(c.CCx));
    w.EditCDC.SetText(R(c.CDC));
    w.EditGDDCDC.SetText(R(c.CDCPerGDD));
    w.EditL0.SetText(I(c.DaysToEmergence));
    // Full cover on day 9 and a decline from day 10: no calibration reaches a fifth of the biomass.
    w.EditL12.SetText(I(9));
    w.EditLFlower.SetText(I(c.DaysToFloweringStart));
    w.EditLengthFlowering.SetText(I(c.FloweringDays));
    w.EditL123.SetText(I(10));
    w.EditLHarvest.SetText(I(c.DaysToMaturity));
    w.EditGDDL0.SetText(I(c.GDDToEmergence));
    w.EditGDDL12.SetText(I(c.GDDToCCx));
    w.EditGDDLFlower.SetText(I(c.GDDToFloweringStart));
    w.EditGDDL123.SetText(I(c.GDDToSenescenceStart));
    w.EditGDDLHarvest.SetText(I(c.GDDToMaturity));
    w.EditLGS1.SetText(I(c.StageLengths[0]));
    w.EditLGS2.SetText(I(c.StageLengths[1]));
    w.EditLGS3.SetText(I(c.StageLengths[2]));
    w.EditLGS4.SetText(I(c.StageLengths[3]));
    w.EditpSto.SetText(R(c.PStomataUpper));
    w.EditKsStoShape.SetText(R(c.StomataStressShape));
    w.EditCropDay1.SetText(I(c.FirstCropDay));
    w.EditTbase.SetText(R(c.Tbase));
    w.EditTupper.SetText(R(c.Tupper));
    w.EditTmin.SetText(R(12.0));
    w.EditTmax.SetText(R(28.0));
    w.EditCCeffect.SetText(I(c.LateCanopyEvapEffect));
    w.EditGDbioLow.SetText(R(c.TranspirationGDDMin));
    w.EditWP.SetText(R(c.WPStar));
    w.EditWPy.SetText(I(c.WPYieldFormation));
    w.EditdHIdt.SetText(R(c.HIDailyIncrease));
    w.EditHI.SetText(I(c.HIo));
    w.EditKc.SetText(R(c.KcTrx));
    w.EditKcDecline.SetText(R(c.KcAgeingDecline));
    w.CheckBoxGDD.SetChecked(!c.CalendarDaysMode);
    w.CheckBoxDeterminant.SetChecked(c.FloweringDeterminancy);
}

TEST(CalibrationOnScreen, ACalibrationThatDidNotConvergeInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    CreateDialogs();
    CreateCropToolsForms();
    WriteDefaultCrop();
    ReadCropFile(SimulPath + "DEFAULT.CRO");
    DeriveCropTimings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    TCalibrateSFMenu& f = *CalibrateSFMenu;
    for (int language : {0, 1}) {
        Language = language;
        WriteInputs(f);
        f.Show();
        f.EditBrel.SetText("  20");
        f.Step1Button.Click();
        EXPECT_FALSE(f.TargetReached());
        for (int page : {1, 2}) {
            f.PageControlCalibrationSF.SelectTab(page);
            const std::string name = std::string("CalibrateSFMenu-notreached-") + std::to_string(page) +
                                     (language == 1 ? "-fr" : "-en");
            SCOPED_TRACE(name);
            test::ExpectUsableLayout(f, name);
            const std::string path = out + "/" + name + ".png";
            driver.SavePng(f, path);
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        }
        // The WP* chart of the result, under the caption that says what it holds.
        f.SFPageControl.SelectTab(f.TabSFWP.PageIndex());
        const std::string name =
            std::string("CalibrateSFMenu-notreached-wp") + (language == 1 ? "-fr" : "-en");
        test::ExpectUsableLayout(f, name);
        driver.SavePng(f, out + "/" + name + ".png");
        f.Close();
    }
    Language = 0;
}

} // namespace
