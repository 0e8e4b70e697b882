// The crop characteristics displays as a user opens them on the example environment: the panels of an
// annual and of a forage crop, what may change in the shared state and on disk, and a crop whose
// degree-days the temperature record does not hold.
#include "crop_annual/windows/CropDisplay.h"
#include "calendar/windows/DisplayGrowingPeriod.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

using testing::HasSubstr;

namespace {

class CropDisplay : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateCropDisplayForms();
        LoadInitialSettings();
        folder.CopyResource("DATA");
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    }
    void TearDown() override { Language = 0; }

    void UseCrop(const std::string& name) {
        CropFile = name;
        CropFileFull = DataPath + name;
        ReadCropFile(CropFileFull);
        DeriveCropTimings();
    }
    // Shows the display of the current crop's kind; `look` runs while it is open, then OK closes it.
    void Look(const std::string& form, std::function<void(TCropDisplayBase&)> look) {
        user.OnModal(form, [look](ui::Form& f) {
            auto& d = static_cast<TCropDisplayBase&>(f);
            EXPECT_EQ(d.CropPages.ActivePage(), &d.Description);
            EXPECT_TRUE(d.RadioSpecificParam.Checked()) << "every showing starts with the limited set";
            look(d);
            ASSERT_TRUE(d.OkButton.Click());
        });
        ShowCropDisplay();
    }
};

bool Drawn(const ui::Image& image) {
    return image.Picture.Ops.size() > 2;
}

TEST_F(CropDisplay, AnnualCropShowsEveryPanelInBothLanguages) {
    UseCrop("Generic.CRO");
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        Look("DisplayCropForm", [&](TCropDisplayBase& d) {
            const rep_Crop& c = Crop;
            EXPECT_EQ(d.Caption(), fr ? " Affichage des caractéristiques de la culture"
                                      : " Display of Crop characteristics");
            EXPECT_EQ(d.FileNameEdit.Text(), "Generic.CRO");
            EXPECT_EQ(d.SubKind0Label.Caption(),
                      fr ? "Culture de fruits/grains" : "Fruit/Grain producing crop");
            EXPECT_FALSE(d.ETSheet.TabVisible);
            ASSERT_TRUE(d.RadioAllParam.Click());
            for (ui::TabSheet* t :
                 {&d.ETSheet, &d.TabSheetStress, &d.TabSheetStressTemp, &d.TabSheetSalinity})
                EXPECT_TRUE(t->TabVisible) << t->Name;
            EXPECT_TRUE(d.TabSheetFlower.TabVisible);
            EXPECT_FALSE(d.TabSelfThinning.TabVisible);
            // Development
            EXPECT_EQ(d.LabelCCx.Caption(), rt::Trim(rt::FormatReal(100 * c.CCx, 6, 0)) + " % ");
            EXPECT_FALSE(d.LabelClassCCx.Caption().empty());
            EXPECT_THAT(d.LabelCGC.Caption(), HasSubstr(fr ? " %/jour " : " %/day "));
            EXPECT_EQ(d.LabelL1234.Caption(),
                      " " + rt::IntToStr(c.DaysToMaturity) + (fr ? " jours" : " days"));
            EXPECT_TRUE(Drawn(d.ChartCC));
            EXPECT_TRUE(Drawn(d.ChartRoot));
            EXPECT_TRUE(Drawn(d.ChartHI));
            // ET: the shares of the four quarters add up to the whole extraction.
            int total = 0;
            for (ui::Gauge* g : {&d.GaugeP1, &d.GaugeP2, &d.GaugeP3, &d.GaugeP4})
                total += g->Progress();
            EXPECT_NEAR(total, 200, 4);
            EXPECT_TRUE(Drawn(d.ChartKc));
            // Production and yield potential
            EXPECT_TRUE(Drawn(d.ChartWP));
            const double Bpot = rt::StrToFloat(rt::Trim(d.LabelBpot.Caption()));
            const double Ydry = rt::StrToFloat(rt::Trim(d.LabelYdry.Caption()));
            EXPECT_GT(Bpot, 1.0);
            EXPECT_NEAR(Ydry, Bpot * c.HIo / 100.0, 0.11);
            EXPECT_THAT(d.LabelWpadjCO2.Caption(), HasSubstr("1992"));
            // Stresses
            EXPECT_FALSE(d.LabelClassBox.Caption().empty());
            EXPECT_TRUE(Drawn(d.SressStomataImage));
            EXPECT_EQ(d.LabelSaltOffOn.Caption(), fr ? "Considéré" : "Considered");
            EXPECT_TRUE(Simulation.SalinityConsidered);
            EXPECT_TRUE(Drawn(d.ChartCCSS));
            EXPECT_EQ(d.LabelSFOffOn.Caption(), fr ? "Considéré" : "Considered");
            EXPECT_EQ(d.ComboBoxSoilFertility.ItemIndex(), 4);
            EXPECT_EQ(d.ComboBoxSoilFertility.Items[4], fr ? "Comme calibré" : "As calibrated");
            EXPECT_GT(d.GaugeB.Progress(), 0);
            EXPECT_LT(d.GaugeB.Progress(), 100);
            // Picking no stress gives the whole biomass.
            ASSERT_TRUE(d.CropPages.SelectTab(d.SheetBiomassAffected.PageIndex()));
            ASSERT_TRUE(d.ComboBoxSoilFertility.Pick(0));
            EXPECT_EQ(d.GaugeB.Progress(), 100);
            // Calendar
            EXPECT_EQ(d.SowingDateLabel.Caption(), DayNumberToText(c.FirstCropDay));
            EXPECT_TRUE(Drawn(d.ImageCalendarBar));
        });
    }
}

TEST_F(CropDisplay, SalinitySpinStepsTheECeWithinItsRange) {
    UseCrop("Generic.CRO");
    Crop.ECeLower = 2;
    Crop.ECeUpper = 12;
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        ASSERT_TRUE(d.RadioAllParam.Click());
        ASSERT_TRUE(d.CropPages.SelectTab(d.TabSheetSalinity.PageIndex()));
        EXPECT_EQ(rt::Trim(d.LabelECe.Caption()), "4.5");
        EXPECT_EQ(d.GaugeSaltStress.Progress(), 25);
        d.LabelECe.SetCaption("   0.1");
        d.SpinECe.ClickDown();
        EXPECT_EQ(rt::Trim(d.LabelECe.Caption()), "0.0") << "never below zero";
        EXPECT_EQ(d.GaugeSaltStress.Progress(), 0);
        d.SpinECe.ClickDown();
        EXPECT_EQ(rt::Trim(d.LabelECe.Caption()), "0.0");
        d.LabelECe.SetCaption("  59.9");
        d.SpinECe.ClickUp();
        EXPECT_EQ(rt::Trim(d.LabelECe.Caption()), "60.1");
        EXPECT_EQ(d.GaugeSaltStress.Progress(), 100);
        d.SpinECe.ClickUp();
        EXPECT_EQ(rt::Trim(d.LabelECe.Caption()), "60.1");
    });
}

TEST_F(CropDisplay, ForageCropOpensThePerennialDisplay) {
    UseCrop("Generic.CRO");
    Crop.CropKind = CropKindForage;
    Crop.PlantingMethod = PlantingRegrowth;
    Crop.SelfThinningYears = 8;
    Crop.SelfThinningShape = 0.7;
    Crop.AssimilateTransfer = {
        .Considered = true, .StorageDays = 0, .StoredPercent = 30, .MobilizedPercent = 60};
    for (int year : {1, 2}) {
        Simulation.CultivationYear = year;
        Look("DisplayCropPlusMenu", [&](TCropDisplayBase& d) {
            EXPECT_TRUE(d.PanelYear.Visible);
            EXPECT_EQ(d.LabelYearSeason.Caption(), year == 1 ? "1st" : "not 1st");
            EXPECT_EQ(d.SubKind0Label.Caption(), "Herbaceous forage crop");
            EXPECT_EQ(d.LabelPlMethod.Caption(), "Regrowth");
            EXPECT_EQ(d.LabelCCini.Caption(), " CCini :");
            EXPECT_FALSE(d.LabelClassCCo.Visible);
            EXPECT_TRUE(d.TabSelfThinning.TabVisible);
            EXPECT_FALSE(d.TabSheetFlower.TabVisible);
            EXPECT_FALSE(d.HISheet.TabVisible);
            EXPECT_EQ(d.LabelSelfThinning.Caption(), "Present");
            EXPECT_EQ(d.LabelClassCCxRoot.Caption(), " gradual ");
            EXPECT_GE(d.ComboBoxny.ItemIndex(), 1) << "8 years need 9 seasons at least";
            EXPECT_TRUE(d.RadioPlotBrel.Checked());
            ASSERT_TRUE(d.CropPages.SelectTab(d.DevelopmentSheet.PageIndex()));
            ASSERT_TRUE(d.DevPageControl.SelectTab(d.TabSelfThinning.PageIndex()));
            EXPECT_TRUE(Drawn(d.ImageBthin));
            const int found = rt::StrToInt(rt::Trim(d.LabelYearBrel.Caption()));
            EXPECT_GE(found, 3);
            EXPECT_LE(found, 127);
            // A lower target is reached no earlier.
            ASSERT_TRUE(d.ComboProcentBrel.Pick(9));
            EXPECT_GE(rt::StrToInt(rt::Trim(d.LabelYearBrel.Caption())), found);
            ASSERT_TRUE(d.RadioPlotCC.Click());
            EXPECT_TRUE(d.PanelCCrel.Visible);
            EXPECT_TRUE(Drawn(d.ImageCCrel));
            // No storage days: nothing is stored and the shares are empty.
            EXPECT_EQ(d.LabelTransferAssim.Caption(), "Considered ");
            EXPECT_EQ(d.LabelAssimRoot.Caption(), "");
            EXPECT_FALSE(d.ImageStorageExponential.Visible);
            // The internal calendar of the crop, from the calendar page.
            ASSERT_TRUE(d.CropPages.SelectTab(d.TabGrowingPeriod.PageIndex()));
            bool calendarShown = false;
            user.OnModal("DisplayGPform", [&calendarShown](ui::Form& f) {
                calendarShown = true;
                ASSERT_TRUE(static_cast<TDisplayGPform&>(f).BitBtnOK.Click());
            });
            ASSERT_TRUE(d.DisplayButtonGP.Click());
            EXPECT_TRUE(calendarShown);
        });
    }
}

TEST_F(CropDisplay, OtherKindsOpenNothing) {
    UseCrop("Generic.CRO");
    Crop.CropKind = 7;
    ShowCropDisplay(); // the scripted user fails the test on any window shown
}

// Everything in a folder, file by file.
std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        files[e.path().filename().string()] = s.str();
    }
    return files;
}

TEST_F(CropDisplay, OpeningAndClosingChangesOnlyWhatTheDisplayDerives) {
    for (bool forage : {false, true}) {
        SCOPED_TRACE(forage ? "perennial display" : "annual display");
        UseCrop("GenericGDD.CRO");
        if (forage) {
            Crop.CropKind = CropKindForage;
            Crop.SelfThinningYears = 6;
            Crop.SelfThinningShape = 0.5;
            Crop.AssimilateTransfer = {
                .Considered = true, .StorageDays = 20, .StoredPercent = 30, .MobilizedPercent = 50};
        }
        WriteTCropFile(Crop.FirstCropDay, Crop.LastCropDay);
        const ModelState before = SharedState;
        const auto data = Files(folder.Path("DATA"));
        auto simul = Files(folder.Path("SIMUL"));
        Look(forage ? "DisplayCropPlusMenu" : "DisplayCropForm", [](TCropDisplayBase& d) {
            ASSERT_TRUE(d.RadioAllParam.Click());
            ASSERT_TRUE(d.CropPages.SelectTab(d.SheetBiomassAffected.PageIndex()));
            ASSERT_TRUE(d.ComboBoxSoilFertility.Pick(2));
            ASSERT_TRUE(d.CropPages.SelectTab(d.TabSheetSalinity.PageIndex()));
            d.SpinECe.ClickUp();
        });
        ModelState expected = before;
        const rep_Crop& c = Crop;
        rep_Crop& e = expected.Crop;
        // What the display derives, and nothing else: the perennial display also its stage lengths.
        e.HIBuildUpDays = c.HIBuildUpDays;
        e.HIDailyIncrease = c.HIDailyIncrease;
        e.CGCPerGDD = c.CGCPerGDD;
        for (int rep_Crop::*f :
             {&rep_Crop::GDDToEmergence, &rep_Crop::GDDToCCx, &rep_Crop::GDDToSenescenceStart,
              &rep_Crop::GDDToMaturity, &rep_Crop::GDDToFloweringStart, &rep_Crop::GDDToMaxRootDepth,
              &rep_Crop::GDDFlowering, &rep_Crop::GDDHIBuildUp})
            e.*f = c.*f;
        if (forage) {
            e.StageLengths = c.StageLengths;
            e.DaysToCCx = c.DaysToCCx;
            e.CGC = c.CGC;
            e.DaysToSenescenceStart = c.DaysToSenescenceStart;
        }
        expected.ProgramSettings.DefaultTmin = ProgramSettings.DefaultTmin;
        expected.ProgramSettings.DefaultTmax = ProgramSettings.DefaultTmax;
        expected.Simulation.CanopyPlotActive = false;
        expected.Simulation.DevelopmentDelay = 0;
        expected.Simulation.ReachableHI = Simulation.ReachableHI;
        expected.Simulation.SalinityConsidered = Simulation.SalinityConsidered;
        EXPECT_TRUE(Crop == e);
        EXPECT_TRUE(Simulation == expected.Simulation);
        EXPECT_TRUE(SoilProfile == expected.SoilProfile);
        EXPECT_TRUE(SharedState == expected);
        EXPECT_EQ(Files(folder.Path("DATA")), data) << "no crop or other file is written";
        auto after = Files(folder.Path("SIMUL"));
        after.erase("Test.OUT"); // the canopy plot's trace
        simul.erase("Test.OUT");
        EXPECT_EQ(after, simul) << "TCrop.SIM is written again for the same cycle, and nothing else";
    }
}

TEST_F(CropDisplay, DegreeDaysBeyondTheTemperatureRecordGiveTheSharedErrorAndTheRestOfTheDisplay) {
    UseCrop("GenericGDD.CRO");
    // The cycle runs past the end of the record (31 December 1999).
    Crop.FirstCropDay = DateToDayNumber(1, 10, 1999);
    Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
    for (int language : {0, 1}) {
        Language = language;
        user.ExpectMessage(language == 1
                               ? "ERREUR:\rDegrés-jours dépassent la gamme du fichier de température"
                               : "ERROR:\rDegree-days exceed range of temperature file");
        Look("DisplayCropForm", [](TCropDisplayBase& d) {
            EXPECT_FALSE(d.LabelCCx.Caption().empty());
            EXPECT_FALSE(d.LabelClassCCx.Caption().empty());
            EXPECT_FALSE(d.LabelZrMax.Caption().empty());
            EXPECT_FALSE(d.SowingDateLabel.Caption().empty());
        });
    }
}

} // namespace
