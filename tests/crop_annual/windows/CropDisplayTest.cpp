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
#include "core/SelfThinning.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/CropDisplaySetup.h"
#include "support/DisplayList.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

class CropDisplay : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override { test::PrepareCropDisplay(folder); }
    void TearDown() override { Language = 0; }

    void UseCrop(const std::string& name) { test::UseCropFile(name); }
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
            // The details and the harvest index page repeat what they explain.
            EXPECT_EQ(d.LabelBpotbis.Caption(), d.LabelBpot.Caption());
            EXPECT_EQ(d.LabelYdrybis.Caption(), d.LabelYdry.Caption());
            EXPECT_EQ(d.LabelYfreshbis.Caption(), d.LabelYfresh.Caption());
            EXPECT_EQ(d.GroupBoxExcessBis.Visible, d.GroupBoxExcess.Visible);
            EXPECT_EQ(d.LabelfExcessBis.Caption(), d.LabelfExcess.Caption());
            EXPECT_EQ(d.LabelExcessBis.Caption(), d.LabelExcess.Caption());
            EXPECT_THAT(d.LabelWpadjCO2.Caption(), HasSubstr("1992"));
            // Stresses
            EXPECT_FALSE(d.LabelClassBox.Caption().empty());
            EXPECT_TRUE(Drawn(d.SressStomataImage));
            EXPECT_EQ(d.LabelSaltOffOn.Caption(), fr ? "Considéré" : "Considered");
            EXPECT_TRUE(d.TabSheetSaltResponse.TabVisible);
            EXPECT_TRUE(Drawn(d.ChartCCSS));
            EXPECT_EQ(d.LabelSFOffOn.Caption(), fr ? "Considéré" : "Considered");
            EXPECT_TRUE(d.ShapeSFON.Visible);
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

// The CO2 relation is shown on demand, and each showing starts without it and with the 550 ppm axis.
TEST_F(CropDisplay, TheWPCO2RelationIsShownOnDemand) {
    UseCrop("Generic.CRO");
    for (int showing = 0; showing < 2; ++showing) {
        Look("DisplayCropForm", [](TCropDisplayBase& d) {
            ASSERT_TRUE(d.RadioAllParam.Click());
            ASSERT_TRUE(d.CropPages.SelectTab(d.ProductionSheet.PageIndex()));
            EXPECT_TRUE(d.RadioTrB.Checked());
            EXPECT_FALSE(d.PanelCO2.Visible);
            EXPECT_EQ(d.ComboBoxCO2max.ItemIndex(), 0);
            ASSERT_TRUE(d.RadioWPCO2.Click());
            EXPECT_TRUE(d.PanelCO2.Visible);
            EXPECT_TRUE(Drawn(d.ChartWPCO2));
            EXPECT_FALSE(d.PanelWarningCO2.Visible);
            ASSERT_TRUE(d.ComboBoxCO2max.Pick(1));
            EXPECT_TRUE(d.PanelWarningCO2.Visible);
            EXPECT_EQ(d.Labelppm4.Caption(), "700");
            ASSERT_TRUE(d.RadioTrB.Click());
            EXPECT_FALSE(d.PanelCO2.Visible);
            ASSERT_TRUE(d.RadioWPCO2.Click()); // left open: the next showing closes it
        });
    }
}

// The temperatures of the crop's whole cycle, as the display takes them.
HeldCycleTemperatures CycleOfCrop() {
    return std::make_shared<const CycleTemperatures>(
        CycleTemperaturesOfDays(Crop.FirstCropDay, Crop.LastCropDay).value_or(CycleTemperatures{}));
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
            // The harvest index of a forage crop is never raised: no row for its maximum, not even empty.
            for (const ui::Control* c : d.HItabSheet.Controls())
                EXPECT_EQ(c->Caption().find("possible increase"), std::string::npos) << c->Caption();
            EXPECT_FALSE(d.LabelHIx.Visible);
            EXPECT_EQ(d.LabelClassCCxRoot.Caption(), " gradual ");
            EXPECT_GE(d.ComboBoxny.ItemIndex(), 1) << "8 years need 9 seasons at least";
            EXPECT_TRUE(d.RadioPlotBrel.Checked());
            ASSERT_TRUE(d.CropPages.SelectTab(d.DevelopmentSheet.PageIndex()));
            ASSERT_TRUE(d.DevPageControl.SelectTab(d.TabSelfThinning.PageIndex()));
            EXPECT_TRUE(Drawn(d.ImageBthin));
            {
                // The bars are the relative biomass the model gives each year, as the crop editor draws them.
                std::vector<double> ratios =
                    RelativeBiomassOfYears(Crop, 4 * d.ComboBoxny.ItemIndex() + 5, Crop.SelfThinningYears,
                                           Crop.SelfThinningShape, CycleOfCrop());
                for (double& r : ratios)
                    r /= 100.0;
                ui::Image expected(nullptr, "Expected");
                expected.SetBounds(0, 0, d.ImageBthin.Width, d.ImageBthin.Height);
                PlotRelativeBiomassBars(expected, ratios, 85);
                auto bars = [](const ui::Image& image) {
                    std::vector<std::vector<ui::TPoint>> r;
                    for (const ui::DrawOp& op : image.Picture.Ops)
                        if (op.Kind == ui::DrawKind::Rectangle) r.push_back(op.Points);
                    return r;
                };
                EXPECT_EQ(bars(d.ImageBthin), bars(expected));
            }
            const int found = rt::StrToInt(rt::Trim(d.LabelYearBrel.Caption()));
            EXPECT_GE(found, 3);
            EXPECT_LE(found, 127);
            // The year shown is the one the crop editor finds for the same target.
            auto editorYear = [&](int percent) {
                return FindYearOfRelativeBiomass(Crop, percent, Crop.SelfThinningYears,
                                                 Crop.SelfThinningShape, CycleOfCrop());
            };
            EXPECT_EQ(found, editorYear(85));
            // A lower target is reached no earlier.
            ASSERT_TRUE(d.ComboProcentBrel.Pick(9));
            EXPECT_GE(rt::StrToInt(rt::Trim(d.LabelYearBrel.Caption())), found);
            EXPECT_EQ(rt::StrToInt(rt::Trim(d.LabelYearBrel.Caption())), editorYear(50));
            ASSERT_TRUE(d.RadioPlotCC.Click());
            EXPECT_TRUE(d.PanelCCrel.Visible);
            EXPECT_TRUE(Drawn(d.ImageCCrel));
            // CCx is down to 90 % in season 8 of the n seasons the chart spans from edge to edge.
            const int n = 4 * d.ComboBoxny.ItemIndex() + 5;
            EXPECT_TRUE(d.ShapeCCxhalf.Visible);
            EXPECT_NEAR(d.ShapeCCxhalf.Left - d.ImageCCrel.Left, 7.0 / (n - 1) * d.ImageCCrel.Width, 2.0);
            // The legend of that mark names the shape of the decline.
            EXPECT_TRUE(d.PanelST1.Visible);
            EXPECT_EQ(d.LabelClassCCxRootBis.Caption(), d.LabelClassCCxRoot.Caption());
            // No storage days: nothing is stored and the shares are empty.
            EXPECT_EQ(d.LabelTransferAssim.Caption(), "Considered ");
            EXPECT_TRUE(d.ShapeAssimConsidered.Visible);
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

TEST_F(CropDisplay, TheTransferPageColoursTheFlowsThatCarryAssimilates) {
    UseCrop("Generic.CRO");
    Crop.CropKind = CropKindForage;
    Crop.PlantingMethod = PlantingRegrowth;
    struct Case {
        int Days, Stored, Mobilized;
        bool In, Out;
    };
    for (const Case& k : std::vector<Case>{{0, 30, 60, false, false},
                                           {30, 30, 60, true, true},
                                           {30, 30, 0, true, false},
                                           {30, 0, 60, false, false}}) {
        SCOPED_TRACE(std::to_string(k.Days) + " days, " + std::to_string(k.Stored) + " % stored, " +
                     std::to_string(k.Mobilized) + " % mobilized");
        Crop.AssimilateTransfer = {.Considered = true,
                                   .StorageDays = k.Days,
                                   .StoredPercent = k.Stored,
                                   .MobilizedPercent = k.Mobilized};
        Look("DisplayCropPlusMenu", [&](TCropDisplayBase& d) {
            EXPECT_EQ(d.ShapeRootIn.Brush.Color, k.In ? ui::clGreen : ui::clBtnFace);
            EXPECT_EQ(d.LabelRootIn.Font.Color, k.In ? ui::clWhite : ui::clNavy);
            EXPECT_EQ(d.ShapeCCout.Brush.Color, k.Out ? ui::clGreen : ui::clBtnFace);
            EXPECT_EQ(d.LabelCCout.Font.Color, k.Out ? ui::clWhite : ui::clNavy);
            // An arrow into each box, crossed out while nothing goes that way.
            EXPECT_EQ(d.ImageStorage.Visible, k.In);
            EXPECT_EQ(d.ImageNotOUT.Visible, !k.In);
            EXPECT_EQ(d.ImageMobilized.Visible, k.Out);
            EXPECT_EQ(d.ImageNotIN.Visible, !k.Out);
            // The storage ends with the season: its first day, and the last of both.
            const int D1 = Crop.FirstCropDay, DN = D1 + Crop.DaysToMaturity - 1;
            EXPECT_EQ(d.LabelDay1.Caption(), DayNumberToText(D1));
            EXPECT_EQ(d.LabelDayN.Caption(), DayNumberToText(DN));
            EXPECT_EQ(d.LabelDayTransfer.Caption(), DayNumberToText(DN - k.Days + 1));
            EXPECT_TRUE(d.PanelAssimilatesConsidered.Visible);
            EXPECT_EQ(d.LabelCropAssimPeriod.Caption(), rt::FormatInt(k.Days, 6));
        });
    }
    Crop.AssimilateTransfer.Considered = false;
    Look("DisplayCropPlusMenu", [](TCropDisplayBase& d) {
        EXPECT_EQ(d.LabelTransferAssim.Caption(), "Not considered ");
        EXPECT_FALSE(d.PanelAssimilatesConsidered.Visible);
        EXPECT_FALSE(d.TransferPanel.Visible);
    });
}

TEST_F(CropDisplay, StressedPollinationIsMarkedRedUpToTheDryYield) {
    struct Case {
        int Kind, Tcold, Theat;
        bool Bullets, Red;
        const char *En, *Fr;
    };
    const std::vector<Case> cases = {
        {CropKindFruitGrain, -9, -9, true, false, " no temperature stress affecting pollination ",
         " pollinisation pas affectée par la température"},
        {CropKindFruitGrain, -9, 5, true, true, " heat stress affecting pollination ",
         " pollinisation affectée par la chaleur "},
        {CropKindFruitGrain, 45, -9, true, true, " cold stress affecting pollination ",
         " pollinisation affectée par le froid "},
        {CropKindRootTuber, -9, 5, false, false, "", ""},
    };
    for (const Case& k : cases) {
        UseCrop("Generic.CRO");
        Crop.CropKind = k.Kind;
        Crop.PollinationColdLimit = k.Tcold;
        Crop.PollinationHeatLimit = k.Theat;
        for (int language : {0, 1}) {
            Language = language;
            SCOPED_TRACE(std::string(k.En) + (language ? " fr" : " en"));
            Look("DisplayCropForm", [&](TCropDisplayBase& d) {
                EXPECT_EQ(d.LabelCHStress.Caption(), language ? k.Fr : k.En);
                EXPECT_EQ(d.ShapeRedCH.Visible, k.Red);
                for (ui::Shape* s : {&d.ShapeCH1, &d.ShapeCH2, &d.ShapeCH3})
                    EXPECT_EQ(s->Visible, k.Bullets);
            });
        }
    }
}

TEST_F(CropDisplay, OtherKindsOpenNothing) {
    UseCrop("Generic.CRO");
    Crop.CropKind = 7;
    ShowCropDisplay(); // the scripted user fails the test on any window shown
}

// The sheet a control lies on.
ui::TabSheet& SheetOf(ui::Control& c) {
    ui::Control* sheet = &c;
    while (sheet->Type() != ui::ControlType::TabSheet)
        sheet = sheet->Parent();
    return *static_cast<ui::TabSheet*>(sheet);
}

// Turns the display to a sheet, through the top page and the inner page control that hold it.
void Turn(TCropDisplayBase&, ui::TabSheet& sheet) {
    std::vector<ui::TabSheet*> chain;
    for (ui::Control* c = &sheet; c; c = c->Parent())
        if (c->Type() == ui::ControlType::TabSheet) chain.push_back(static_cast<ui::TabSheet*>(c));
    for (auto s = chain.rbegin(); s != chain.rend(); ++s)
        ASSERT_TRUE((*s)->Owner().SelectTab((*s)->PageIndex())) << (*s)->Name;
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

// The display shows what it derives and keeps it to itself, also when it opens in the middle of a run whose
// state differs from the crop's own cycle (a development delay, a capped soil evaporation, a degree-day sum).
TEST_F(CropDisplay, OpeningAndClosingLeavesTheModelAsItWas) {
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
        // The work file of the crop-cycle temperatures is the run's: a run whose period ends before the
        // crop matures holds only part of the cycle, and a run without one has none. The display neither
        // reads nor writes it.
        const std::string tcrop = folder.Path("SIMUL/TCrop.SIM");
        std::filesystem::remove(tcrop);
        std::optional<std::filesystem::file_time_type> written;
        if (!forage) {
            ASSERT_TRUE(WriteTCropFile(Crop.FirstCropDay, Crop.FirstCropDay + 30));
            written = std::filesystem::last_write_time(tcrop) - std::chrono::seconds(5);
            std::filesystem::last_write_time(tcrop, *written); // a write would show even within a tick
        }
        Simulation.DevelopmentDelay = 3;
        Simulation.LimitSoilEvaporation = true;
        Simulation.SumGDD = 123.0;
        Simulation.CanopyPlotActive = true;
        Simulation.ReachableHI = 17;
        Simulation.SalinityConsidered = !Simulation.SalinityConsidered;
        Simulation.RootZoneFactor = 0.5f;
        const ModelState before = SharedState;
        const SharedStateSnapshot whole;
        const auto data = Files(folder.Path("DATA"));
        auto simul = Files(folder.Path("SIMUL"));
        Look(forage ? "DisplayCropPlusMenu" : "DisplayCropForm", [](TCropDisplayBase& d) {
            ASSERT_TRUE(d.RadioAllParam.Click());
            ASSERT_TRUE(d.CropPages.SelectTab(d.SheetBiomassAffected.PageIndex()));
            ASSERT_TRUE(d.ComboBoxSoilFertility.Pick(2));
            ASSERT_TRUE(d.CropPages.SelectTab(d.TabSheetSalinity.PageIndex()));
            d.SpinECe.ClickUp();
            // The explanations only show and hide.
            for (const TCropDisplayBase::PopUp& p : d.PopUps()) {
                Turn(d, SheetOf(*p.Open));
                if (p.Open->CanUserAct()) {
                    EXPECT_TRUE(p.Open->Click());
                    EXPECT_TRUE(p.Close->Click());
                }
            }
        });
        EXPECT_TRUE(test::StatesEqual(Crop, before.Crop));
        EXPECT_TRUE(test::StatesEqual(Simulation, before.Simulation));
        EXPECT_TRUE(test::StatesEqual(SoilProfile, before.SoilProfile));
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole));
        EXPECT_EQ(Files(folder.Path("DATA")), data) << "no crop or other file is written";
        auto after = Files(folder.Path("SIMUL"));
        after.erase("Test.OUT"); // the canopy plot's trace
        simul.erase("Test.OUT");
        EXPECT_EQ(after, simul) << "nothing but the canopy plot's trace is written";
        EXPECT_EQ(std::filesystem::exists(tcrop), written.has_value());
        if (written) {
            EXPECT_EQ(std::filesystem::last_write_time(tcrop), *written);
        }
    }
}

TEST_F(CropDisplay, TheTemperatureRecordsDatesFollowTheLanguageItWasNotReadIn) {
    UseCrop("GenericGDD.CRO");
    // The project was read in English; the record keeps its English texts whatever the display shows.
    const rep_clim r = TemperatureRecord;
    ASSERT_NE(r.PeriodStartYear, 1901);
    for (int language : {1, 0}) {
        Language = language;
        const auto& months = language == 1 ? MonthNamesFR : MonthNamesEN;
        auto date = [&](int d, int m, int y) {
            return std::to_string(d) + " " + months[m - 1] + " " + std::to_string(y);
        };
        Look("DisplayCropForm", [&](TCropDisplayBase& d) {
            EXPECT_EQ(d.LabelFromTempFile1.Caption(),
                      (language == 1 ? "De: " : "From: ") +
                          date(r.PeriodStartDay, r.PeriodStartMonth, r.PeriodStartYear));
            EXPECT_EQ(d.LabelToTempFile1.Caption(),
                      (language == 1 ? "A  : " : "To  : ") +
                          date(r.PeriodEndDay, r.PeriodEndMonth, r.PeriodEndYear));
        });
        EXPECT_EQ(TemperatureRecord.PeriodStartText, r.PeriodStartText) << "the record is left as read";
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

TEST_F(CropDisplay, EveryExplanationPanelOpensAndClosesInBothLanguages) {
    for (bool forage : {false, true}) {
        UseCrop("Generic.CRO");
        if (forage) Crop.CropKind = CropKindForage;
        // A profile that holds the roots above Zmax, so that Smax also shows the adjusted pattern.
        SoilProfile.ProfileRootLimit = Crop.Zmax / 2;
        std::map<std::string, std::string> english;
        for (int language : {0, 1}) {
            Language = language;
            const std::string close = language == 1 ? "fermer" : "close";
            Look(forage ? "DisplayCropPlusMenu" : "DisplayCropForm", [&](TCropDisplayBase& d) {
                ASSERT_TRUE(d.RadioAllParam.Click());
                struct Case {
                    ui::TabSheet* Sheet;
                    ui::Button* Open;
                    ui::Control* Panel;
                    ui::Button* Close;
                };
                std::vector<Case> cases;
                for (const TCropDisplayBase::PopUp& p : d.PopUps()) {
                    ui::Control* panel = p.Panel ? static_cast<ui::Control*>(p.Panel) : p.Group;
                    cases.push_back({&SheetOf(*p.Open), p.Open, panel, p.Close});
                }
                cases.push_back({&d.TabSheetExtract, &d.SmaxButton, &d.SmaxPanel, &d.CloseSmax});
                cases.push_back(
                    {&d.SheetBiomassAffected, &d.EffectButton, &d.DisplayEffectsPanel, &d.CloseESFPanel});
                for (const Case& c : cases) {
                    SCOPED_TRACE(c.Open->Name + (language ? " fr" : " en"));
                    EXPECT_FALSE(c.Panel->Visible) << "every showing starts with the panels closed";
                    Turn(d, *c.Sheet);
                    if (c.Open == &d.BitBtnAdjPaternON) {
                        ASSERT_TRUE(d.SmaxButton.Click());
                    }
                    ASSERT_TRUE(c.Open->Click());
                    EXPECT_TRUE(c.Panel->Visible);
                    EXPECT_TRUE(c.Close->CanUserAct());
                    EXPECT_EQ(c.Close->Caption(), close);
                    EXPECT_FALSE(c.Open->Caption().empty());
                    if (language == 0)
                        english[c.Open->Name] = c.Open->Caption();
                    else
                        EXPECT_NE(c.Open->Caption(), english[c.Open->Name]) << "the button speaks French";
                    ASSERT_TRUE(c.Close->Click());
                    EXPECT_FALSE(c.Panel->Visible);
                    if (c.Open == &d.BitBtnAdjPaternON) {
                        ASSERT_TRUE(d.CloseSmax.Click());
                    }
                }
                // Smax brings the pattern of the cut-short root zone along, and takes it away again.
                Turn(d, d.TabSheetExtract);
                EXPECT_TRUE(d.PanelSLrestrictedTris.Visible);
                {
                    // The limit is marked at its share of the reference zone down to Zmax, as in the editor.
                    const double share = SoilProfile.ProfileRootLimit / Crop.Zmax;
                    const int limit =
                        d.ImageRefZmax.Top + static_cast<int>(rt::Round(d.ImageRefZmax.Height * share));
                    EXPECT_EQ(d.ShapeZrLim.Top, limit);
                    EXPECT_EQ(d.ShapeZrLimBis.Top + d.ShapeZrLimBis.Height, limit);
                    EXPECT_NEAR(d.LabelZrLimitedBis.Top + d.LabelZrLimitedBis.Height / 2.0, limit, 1);
                    EXPECT_FALSE(d.ImageRefZmax.Picture.Ops.empty());
                }
                ASSERT_TRUE(d.SmaxButton.Click());
                EXPECT_TRUE(d.SmaxPanelAdj.Visible);
                ASSERT_TRUE(d.CloseSmax.Click());
                EXPECT_FALSE(d.SmaxPanelAdj.Visible);
                // The fertility details bring their two tabs along.
                Turn(d, d.SheetBiomassAffected);
                ASSERT_TRUE(d.EffectButton.Click());
                EXPECT_TRUE(d.TabSFKs.TabVisible);
                EXPECT_TRUE(d.TabSheetParam.TabVisible);
                ASSERT_TRUE(d.SFPageControl.SelectTab(d.TabSFKs.PageIndex()));
                ASSERT_TRUE(d.CloseESFPanel.Click());
                EXPECT_FALSE(d.TabSFKs.TabVisible);
                EXPECT_EQ(d.SFPageControl.ActivePage(), &d.TabSFCC);
                // The biomass tab covers the four reductions with their combined effect, and the details
                // with a word on the biomass; other tabs take both away, the close button the first.
                struct Step {
                    std::function<bool()> Act;
                    bool Effect, Hide;
                };
                const std::vector<Step> steps = {
                    {[&] { return d.SFPageControl.SelectTab(d.TabSheetB.PageIndex()); }, true, true},
                    {[&] { return d.SFPageControl.SelectTab(d.TabSheetWP.PageIndex()); }, false, false},
                    {[&] { return d.EffectButton.Click(); }, false, false},
                    {[&] { return d.SFPageControl.SelectTab(d.TabSheetB.PageIndex()); }, true, true},
                    {[&] { return d.CloseESFPanel.Click(); }, false, true},
                    {[&] { return d.SFPageControl.SelectTab(d.TabSheetB.PageIndex()); }, true, true},
                    {[&] { return d.EffectButton.Click(); }, true, true},
                    {[&] { return d.SFPageControl.SelectTab(d.TabSheetRelation.PageIndex()); }, false, false},
                };
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    SCOPED_TRACE("step " + std::to_string(i));
                    ASSERT_TRUE(steps[i].Act());
                    EXPECT_EQ(d.PanelEffect.Visible, steps[i].Effect);
                    EXPECT_EQ(d.PanelHide.Visible, steps[i].Hide);
                }
                EXPECT_EQ(d.LabelEffectB.Caption(),
                          language == 1 ? "Biomasse relative: les quatre effets agissent ensemble dans une "
                                          "saison test"
                                        : "Relative biomass: the four effects act together in a test season");
                // The bar under the Ks curves ends at the stress level chosen (0, 20, 40, 60 %).
                ASSERT_TRUE(d.SFPageControl.SelectTab(d.TabSFKs.PageIndex()));
                const int w = d.ImageKsCGCSF.Width;
                for (int item : {0, 1, 2, 3}) {
                    ASSERT_TRUE(d.ComboBoxSoilFertility.Pick(item));
                    EXPECT_EQ(d.ShapeSFStressLevel1.Width, static_cast<int>(std::lround(0.2 * item * w)) + 1);
                    EXPECT_EQ(d.ShapeSFStressLevel2.Left,
                              d.ShapeSFStressLevel1.Left + d.ShapeSFStressLevel1.Width);
                    EXPECT_EQ(d.ShapeSFStressLevel2.Left + d.ShapeSFStressLevel2.Width,
                              d.PanelKsCGCSF.Left + w);
                }
                // Each response has its panel, drawn already; the list shows one at a time.
                const std::array<ui::Panel*, 4> panels{&d.PanelKsCGCSF, &d.PanelKsCCxSF, &d.PanelKsCdecSF,
                                                       &d.PanelKsWPSF};
                for (int item : {0, 1, 2, 3}) {
                    ASSERT_TRUE(d.ComboBoxKsSF.Pick(item));
                    for (int i = 0; i < 4; ++i)
                        EXPECT_EQ(panels[i]->Visible, i == item) << panels[i]->Name;
                }
                for (const ui::Image* image :
                     {&d.ImageKsCGCSF, &d.ImageKsCCxSF, &d.ImageKsCdecSF, &d.ImageKsWPSF})
                    EXPECT_TRUE(Drawn(*image)) << image->Name;
                ASSERT_TRUE(d.CloseESFPanel.Click());
                // Showing the CO2 relation puts the legend away.
                Turn(d, d.CWPtabsheet);
                ASSERT_TRUE(d.BitBtnOpenLegend.Click());
                ASSERT_TRUE(d.RadioWPCO2.Click());
                EXPECT_FALSE(d.GroupBoxLegend.Visible);
                // Leave one open: the next showing must close it.
                Turn(d, d.TabSheetRoot);
                ASSERT_TRUE(d.ZminButton.Click());
                if (!forage) {
                    // The annual window also explains ageing from the title of its row.
                    Turn(d, d.TabSheetKc);
                    ASSERT_TRUE(d.Label593.Click());
                    EXPECT_TRUE(d.AgeingPanel.Visible);
                }
            });
        }
    }
}

TEST_F(CropDisplay, TheLimitedSetHidesTheRootExplanationsAndAConstantDepthHasNone) {
    UseCrop("Generic.CRO");
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        EXPECT_FALSE(d.ZminButton.Visible);
        EXPECT_FALSE(d.ShapeRootButton.Visible);
        EXPECT_TRUE(d.ButtonRootzoneExpansion.Visible);
        EXPECT_FALSE(d.PanelCtZrbis.Visible);
        EXPECT_TRUE(d.ZmaxDateLabel.Visible);
        ASSERT_TRUE(d.RadioAllParam.Click());
        EXPECT_TRUE(d.ZminButton.Visible);
        EXPECT_TRUE(d.ShapeRootButton.Visible);
    });
    Crop.Zmin = 0.30;
    Crop.Zmax = 0.304; // the same depth in whole centimetres
    for (int language : {0, 1}) {
        Language = language;
        Look("DisplayCropForm", [language](TCropDisplayBase& d) {
            ASSERT_TRUE(d.RadioAllParam.Click());
            for (ui::Control* c :
                 {static_cast<ui::Control*>(&d.ZminButton), static_cast<ui::Control*>(&d.ShapeRootButton),
                  static_cast<ui::Control*>(&d.ButtonRootzoneExpansion),
                  static_cast<ui::Control*>(&d.ShapeLZmax)})
                EXPECT_FALSE(c->Visible) << c->Name;
            EXPECT_TRUE(d.PanelCtZr.Visible);
            EXPECT_EQ(d.LabelCtZr.Caption(),
                      language ? "Profondeur d'enracinement constante" : "Constant rooting depth");
            // The calendar says so in place of a date of maximum rooting.
            EXPECT_TRUE(d.PanelCtZrbis.Visible);
            EXPECT_FALSE(d.ZmaxDateLabel.Visible);
            test::ExpectUsableLayout(d.TabSheetRoot, "root page, constant depth");
            test::ExpectUsableLayout(d.TabGrowingPeriod, "calendar, constant depth");
        });
    }
}

bool Within(const ui::Control& mark, const ui::Control& chart) {
    return mark.Left >= chart.Left && mark.Left + mark.Width <= chart.Left + chart.Width;
}

// The axes under the smaller canopy charts are laid out for their own width, for a season as for the
// year-long cycle of a forage crop.
TEST_F(CropDisplay, EveryTimeAxisIsLaidOutForItsOwnWidth) {
    for (bool forage : {false, true}) {
        SCOPED_TRACE(forage);
        UseCrop("Generic.CRO");
        if (forage) {
            Crop.CropKind = CropKindForage;
            Crop.PlantingMethod = PlantingRegrowth;
        }
        Look(forage ? "DisplayCropPlusMenu" : "DisplayCropForm", [](TCropDisplayBase& d) {
            ASSERT_TRUE(d.RadioAllParam.Click());
            for (ui::Image* axis :
                 {&d.ChartCCStages, &d.ChartCCoStages, &d.ChartRootSt, &d.ChartFlowStages}) {
                if (!axis->Visible) continue;
                EXPECT_EQ(test::TimeAxisFault(*axis), "");
            }
        });
    }
}

TEST_F(CropDisplay, FloweringAndYieldFormationMarksFollowTheCropKind) {
    UseCrop("Generic.CRO");
    const int F = Crop.DaysToFloweringStart, M = Crop.DaysToMaturity;
    ASSERT_GT(M, F);
    Look("DisplayCropForm", [&](TCropDisplayBase& d) {
        // Fruit/grain: flowering is a period that starts where the vegetative bar ends and the yield
        // formation bar starts, in proportion to the cycle.
        const int x0 = d.ShapeStartFlowering.Left;
        EXPECT_NEAR(x0 - d.ShapeFlowerTuber.Left, 417.0 * F / M, 1.0);
        EXPECT_EQ(d.ShapeFlowerTuber.Left + d.ShapeFlowerTuber.Width - 1, x0);
        EXPECT_EQ(d.ShapeYF.Left, x0);
        EXPECT_EQ(d.ShapeEYF.Left, d.ShapeYF.Left + d.ShapeYF.Width - 1);
        EXPECT_EQ(d.ShapeFlowering.ShapeType, ui::stRectangle);
        EXPECT_TRUE(d.ShapeEndFlowering.Visible);
        EXPECT_EQ(d.ShapeEndFlowering.Left, d.ShapeFlowering.Left + d.ShapeFlowering.Width - 1);
        EXPECT_LE(d.ShapeEYF.Left, d.ShapeFlowerTuber.Left + 417);
        EXPECT_TRUE(Within(d.ShapeDurFlor1, d.ChartCCHI));
        EXPECT_TRUE(Within(d.ShapeNrDaysHI, d.ChartCCHI));
        // Flowering, then the build-up, on their rows under the chart.
        EXPECT_GE(d.ShapeDurFlor1.Top, d.ChartCCHI.Top + d.ChartCCHI.Height);
        EXPECT_LE(d.ShapeDurFlor1.Top + d.ShapeDurFlor1.Height, d.ShapeNrDaysHI.Top);
        EXPECT_EQ(d.ShapeRip.Top, d.ShapeNrDaysHI.Top);
        EXPECT_GT(d.ShapeNrDaysHI.Width, d.ShapeDurFlor1.Width)
            << "the harvest index builds up beyond flowering";
        // The build-up over the chart's top edge as under it, the ripening after it up to the chart's
        // end, HIo where it is reached; the build-up's length framed on the cycle's bar.
        EXPECT_EQ(d.Shape2NrDaysHI.Width, d.ShapeNrDaysHI.Width);
        EXPECT_EQ(d.Shape2NrDaysHI.Top, d.ChartCCHI.Top);
        EXPECT_EQ(d.ShapeRip.Left, d.ShapeNrDaysHI.Left + d.ShapeNrDaysHI.Width);
        EXPECT_EQ(d.ShapeRip.Left + d.ShapeRip.Width, d.ChartCCHI.Left + d.ChartCCHI.Width);
        EXPECT_TRUE(d.LabelHIo6.Visible && d.LabelHIo6.Enabled);
        EXPECT_LE(d.LabelHIo6.Left + d.LabelHIo6.Width, d.ShapeNrDaysHILine.Left);
        EXPECT_EQ(d.ShapeYFDuration.Left, d.ShapeYF.Left);
        EXPECT_EQ(d.ShapeYFDuration.Width, d.ShapeYF.Width);
        EXPECT_TRUE(d.ShapeYFDuration.Visible);
        EXPECT_TRUE(d.ChartFlowStages.Visible);
        // The stage bar of the canopy page, on the scale of the cycle's bar: the same days marked.
        EXPECT_EQ(d.ChartFlowStages.Left, d.ShapeFlowerTuber.Left);
        EXPECT_EQ(d.ChartFlowStages.Width, 418);
        const auto days = [](const ui::Image& chart) {
            std::vector<std::string> texts;
            for (const ui::DrawOp& op : chart.Canvas.Ops())
                if (op.Kind == ui::DrawKind::TextOut) texts.push_back(op.Text);
            return texts;
        };
        EXPECT_FALSE(days(d.ChartFlowStages).empty());
        EXPECT_EQ(days(d.ChartFlowStages), days(d.ChartCCStages));
        // The canopy stages as bars on their rows: each later stage reaches further.
        EXPECT_LT(d.ShapeEmergence.Width, d.ShapeFullCanopy.Width);
        EXPECT_LT(d.ShapeFullCanopy.Width, d.ShapeSenescence.Width);
        EXPECT_LE(d.ShapeSenescence.Width, d.ShapeSeason.Width);
        EXPECT_TRUE(d.ShapeLZmax.Visible);
        EXPECT_TRUE(Within(d.ShapeLZmax, d.ChartRoot));
    });
    Crop.CropKind = CropKindRootTuber;
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        EXPECT_EQ(d.ShapeFlowering.ShapeType, ui::stCircle) << "yield formation starts on a day";
        EXPECT_EQ(d.ShapeFlowering.Left + 5, d.ShapeStartFlowering.Left);
        EXPECT_FALSE(d.ShapeEndFlowering.Visible);
        EXPECT_TRUE(d.ShapeDurFlor1.Visible);
    });
    // Harvested before flowering: no yield formation to mark, and no pollination to judge (the
    // flowering days lie past the temperatures of the cycle, which once gave the degree-day error).
    Crop.CropKind = CropKindFruitGrain;
    Crop.DaysToFloweringStart = M + 5;
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &d.ShapeYF, &d.ShapeEYF, &d.ShapeFlowering, &d.ShapeNrDaysHI, &d.ShapeDurFlor1,
                 &d.Shape2NrDaysHI, &d.ShapeRip, &d.ShapeYFDuration, &d.LabelHIo6})
            EXPECT_FALSE(c->Visible) << c->Name;
        EXPECT_TRUE(d.LabelToEarlyHarvested.Visible);
        EXPECT_FALSE(d.LabelDuration.Visible) << "no flowering to measure under the bar";
    });
}

// A crop that flowers has a length of flowering, a determinancy and a pollination row; a root or tuber
// crop says what forms its yield instead, and the pollination row and its frame are gone.
TEST_F(CropDisplay, TheFloweringRowsFollowTheCropKind) {
    UseCrop("Generic.CRO");
    for (int kind : {CropKindFruitGrain, CropKindRootTuber}) {
        Crop.CropKind = kind;
        const bool flowers = kind == CropKindFruitGrain;
        Look("DisplayCropForm", [&](TCropDisplayBase& d) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(d.LabelDeterminancy.Visible, flowers);
            EXPECT_EQ(d.LabelFruit2.Visible, !flowers);
            EXPECT_EQ(d.LabelFruit2.Left, d.LabelDeterminancy.Left) << "in its place";
            for (ui::Control* c : std::initializer_list<ui::Control*>{
                     &d.Label44, &d.LabelFlowerDuration, &d.LabelDuration, &d.ShapePol1, &d.ShapePol2,
                     &d.LabelPol1, &d.LabelPol2, &d.LabelPol3, &d.LabelDurFlor})
                EXPECT_EQ(c->Visible, flowers) << c->Name;
            if (!flowers) return;
            EXPECT_EQ(d.LabelDuration.Caption(), std::to_string(Crop.FloweringDays) + " days ");
            // Right-aligned on the start of flowering.
            EXPECT_EQ(d.LabelDuration.Left + d.LabelDuration.Width, d.ShapeFlowering.Left);
            EXPECT_EQ(d.Label44.Top, d.LabelFlowerDuration.Top);
            EXPECT_EQ(d.LabelDurFlor.Top, d.EndFloDateLabel.Top) << "beside the date it explains";
            test::ExpectUsableLayout(d.TabGrowingPeriod, "calendar page");
            // The frame lines hold the pollination row between them.
            EXPECT_LT(d.ShapePol1.Top, d.LabelPol1.Top);
            EXPECT_GT(d.ShapePol2.Top, d.LabelPol1.Top + d.LabelPol1.Height - 1);
            EXPECT_EQ(d.LabelPol2.Top, d.LabelPol1.Top);
            test::ExpectUsableLayout(d.CombinedHITabSheet, "harvest index overview");
            test::ExpectUsableLayout(d.TabSheetFlower, "flowering page");
        });
    }
}

TEST_F(CropDisplay, SalinityScaleAndCycleMarks) {
    UseCrop("Generic.CRO");
    for (int upper : {12, 31}) {
        Crop.ECeLower = 2;
        Crop.ECeUpper = upper;
        Look("DisplayCropForm", [&](TCropDisplayBase& d) {
            const int T = upper == 12 ? 25 : 35;
            EXPECT_EQ(rt::Trim(d.LabelECetop2.Caption()), std::to_string(T));
            EXPECT_TRUE(d.ShapeEC[0].Visible);
            EXPECT_TRUE(d.ShapeEC[1].Visible);
            EXPECT_EQ(d.ShapeEC[2].Visible, upper == 31) << "the 30 tick once the scale passes 30";
            EXPECT_FALSE(d.ShapeEC[3].Visible);
            EXPECT_NEAR(d.ShapeEC[0].Left - d.ImageSalt.Left, d.ImageSalt.Width * 10.0 / T, 1.0);
            EXPECT_NEAR(d.ShapeECemin.Left - d.ImageSalt.Left, d.ImageSalt.Width * 2.0 / T, 1.0);
            EXPECT_NEAR(d.ShapeECemax.Left - d.ImageSalt.Left, d.ImageSalt.Width * 1.0 * upper / T, 1.0);
            EXPECT_EQ(d.ShapeSalt.Left + d.ShapeSalt.Width, d.ShapeECemin.Left) << "no stress below ECemin";
            EXPECT_TRUE(Within(d.ShapeECe, d.ImageCCxSalt));
        });
    }
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        const rep_Crop& c = Crop;
        // The cycle on the degree-days of the whole temperature record, then of the cycle itself.
        ASSERT_TRUE(d.RadioRangeFile1.Checked());
        EXPECT_TRUE(d.ShapeCycle1.Visible);
        EXPECT_TRUE(Within(d.ShapeCycle1, d.ChartGDD));
        EXPECT_LT(d.ShapeCycle1.Width, d.ChartGDD.Width);
        ASSERT_TRUE(d.CropPages.SelectTab(d.SheetMode.PageIndex()));
        ASSERT_TRUE(d.RadioRangeCycle1.Click());
        EXPECT_EQ(d.ShapeCycle1.Left, d.ChartGDD.Left);
        EXPECT_EQ(d.ShapeCycle1.Width, d.ChartGDD.Width);
        // The months of the cycle are marked under the variation between years.
        int day, month, year;
        DayNumberToDate(c.FirstCropDay, day, month, year);
        EXPECT_EQ(d.ShapeGC[month - 1].Brush.Color, ui::clGreen);
        DayNumberToDate(c.FirstCropDay - 40, day, month, year);
        EXPECT_EQ(d.ShapeGC[month - 1].Brush.Color, ui::clSilver);
        // Waterlogged from saturation down to the anaerobiotic point, 10 pixels a vol %.
        EXPECT_EQ(d.ShapeAnaero.Left - d.ShapeSatScale.Left, 10 * c.AnaerobicPoint);
        EXPECT_EQ(d.ShapeWaterlogging.Width, 10 * c.AnaerobicPoint + 1);
    });
}

TEST_F(CropDisplay, TheLimitedSetHidesTheGrowthTheDeclineAndTheStressHeading) {
    UseCrop("Generic.CRO");
    for (int language : {0, 1}) {
        Language = language;
        Look("DisplayCropForm", [language](TCropDisplayBase& d) {
            for (ui::Control* c :
                 {static_cast<ui::Control*>(&d.CGCPanel), static_cast<ui::Control*>(&d.CDCPanel),
                  static_cast<ui::Control*>(&d.PanelStress)})
                EXPECT_FALSE(c->Visible) << c->Name;
            ASSERT_TRUE(d.RadioAllParam.Click());
            for (ui::Control* c :
                 {static_cast<ui::Control*>(&d.CGCPanel), static_cast<ui::Control*>(&d.CDCPanel),
                  static_cast<ui::Control*>(&d.PanelStress)})
                EXPECT_TRUE(c->Visible) << c->Name;
            EXPECT_EQ(d.LabelResp.Caption(), language ? " Réponse aux stresses " : " Response to stresses ");
            test::ExpectUsableLayout(d, "full set");
            // The heading stands over the stress pages only, never as the title of another page.
            const std::pair<ui::TabSheet*, bool> pages[] = {
                {&d.Description, false},        {&d.DevelopmentSheet, false},  {&d.ProductionSheet, false},
                {&d.TabSheetStress, true},      {&d.TabSheetStressTemp, true}, {&d.TabSheetSalinity, true},
                {&d.SheetBiomassAffected, true}};
            for (const auto& [page, heading] : pages) {
                ASSERT_TRUE(d.CropPages.SelectTab(page->PageIndex())) << page->Name;
                EXPECT_EQ(d.LabelResp.Visible, heading) << page->Name;
            }
        });
    }
    // A canopy that never reaches its initial cover shows no growth coefficient, even in the full set.
    Crop.DaysSeedlingToRegrowthCC = -9;
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        ASSERT_TRUE(d.RadioAllParam.Click());
        EXPECT_FALSE(d.CGCPanel.Visible);
        EXPECT_TRUE(d.CDCPanel.Visible);
    });
}

TEST_F(CropDisplay, TheEToAdjustmentStandsOverThePagesOfDepletionThresholdsOnly) {
    UseCrop("Generic.CRO");
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        ASSERT_TRUE(d.RadioAllParam.Click());
        ASSERT_TRUE(d.CropPages.SelectTab(d.TabSheetStress.PageIndex()));
        for (ui::TabSheet* page : {&d.LeafExpSheet, &d.StomataSheet, &d.SenescenceSheet, &d.AerationSheet,
                                   &d.HISheet, &d.LeafExpSheet}) {
            ASSERT_TRUE(d.WSPageControl.SelectTab(page->PageIndex()));
            EXPECT_EQ(d.AdjustmentpBox.Visible, page != &d.AerationSheet && page != &d.HISheet) << page->Name;
        }
    });
}

TEST_F(CropDisplay, TheTemperaturePagesNameTheirSource) {
    UseCrop("GenericGDD.CRO");
    ASSERT_FALSE(TemperatureFile.empty());
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        ASSERT_TRUE(d.RadioAllParam.Click());
        EXPECT_TRUE(d.PanelTempFile2.Visible);
        EXPECT_TRUE(d.PanelTimeRange2.Visible);
        EXPECT_FALSE(d.PanelNoTempFile2.Visible);
        EXPECT_FALSE(d.PanelNoTempFile3.Visible);
        EXPECT_EQ(d.LabelTempFile2.Caption(), TemperatureFile);
        EXPECT_EQ(d.LabelFromTempFile3.Caption(), d.LabelFromTempFile1.Caption());
        EXPECT_EQ(d.LabelToTempFile2.Caption(), d.LabelToTempFile1.Caption());
    });
    TemperatureFile = "(None)";
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        ASSERT_TRUE(d.RadioAllParam.Click());
        EXPECT_FALSE(d.PanelTempFile2.Visible);
        EXPECT_FALSE(d.PanelTimeRange2.Visible);
        EXPECT_TRUE(d.PanelNoTempFile2.Visible);
        EXPECT_TRUE(d.PanelNoTempFile3.Visible);
        EXPECT_EQ(d.TMinGSlabel3.Caption(),
                  " Tmin: " + rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmin, 5, 1)) + " °C ");
        EXPECT_EQ(d.GDDLabel3.Caption(), d.GDDLabel1.Caption());
        test::ExpectUsableLayout(d.TabSheetStressTemp, "temperature pages without a file");
    });
}

// A file's period, chosen while a file was in use, is not charted once the crop has none: both charts
// take the crop's cycle, and the cold stress chart stands where the hidden range radios were.
TEST_F(CropDisplay, WithoutATemperatureFileTheChartsRunOverTheCycleAndLeaveNoGap) {
    UseCrop("GenericGDD.CRO");
    ASSERT_NE(std::lround(Crop.TranspirationGDDMin), -9);
    Look("DisplayCropForm", [](TCropDisplayBase& d) { EXPECT_TRUE(d.RadioRangeFile2.Checked()); });
    const std::string start = rt::Trim(DayNumberToText(Crop.FirstCropDay)) + " ";
    const std::string end = " " + rt::Trim(DayNumberToText(Crop.FirstCropDay + Crop.DaysToMaturity - 1));
    ASSERT_NE(TemperatureRecord.PeriodStartDayNumber, Crop.FirstCropDay);
    const std::string file = TemperatureFile;
    TemperatureFile = "(None)";
    Look("DisplayCropForm", [&](TCropDisplayBase& d) {
        ASSERT_TRUE(d.RadioAllParam.Click());
        EXPECT_EQ(d.LabelTemp1.Caption(), start);
        EXPECT_EQ(d.LabelTempN.Caption(), end);
        EXPECT_EQ(d.LabelTemp1bis.Caption(), start);
        EXPECT_EQ(d.LabelTempNbis.Caption(), end);
        EXPECT_FALSE(d.RadioRangeFile2.Visible);
        EXPECT_LT(d.ChartColdStress.Top, d.RadioRangeFile2.Top + d.RadioRangeFile2.Height)
            << "the chart takes the room of the hidden radios";
        EXPECT_EQ(d.PanelNoTempFile3.Top, d.PanelColdStressTr.Top + d.PanelColdStressTr.Height + 12);
        ASSERT_TRUE(d.CropPages.SelectTab(d.TabSheetStressTemp.PageIndex()));
        ASSERT_TRUE(d.TSPageControl.SelectTab(d.TranspTabSheet.PageIndex()));
        ASSERT_TRUE(d.PageControlTempTranspiration.SelectTab(d.TabSheetColdStressTransp.PageIndex()));
        test::ExpectUsableLayout(d.TabSheetColdStressTransp, "cold stress without a file");
    });
    // With the file back, its period and the radios return to their places.
    TemperatureFile = file;
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        EXPECT_TRUE(d.RadioRangeFile2.Visible);
        EXPECT_GE(d.ChartColdStress.Top, d.RadioRangeCycle2.Top + d.RadioRangeCycle2.Height);
        EXPECT_EQ(d.LabelTemp1bis.Caption(),
                  rt::Trim(DayNumberToText(TemperatureRecord.PeriodStartDayNumber)) + " ");
    });
}

TEST_F(CropDisplay, TheAxesOfTheDegreeDayChartsHaveTheirQuarters) {
    UseCrop("GenericGDD.CRO");
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        const double top = rt::StrToFloat(rt::Trim(d.L44.Caption()));
        ASSERT_GT(top, 0);
        EXPECT_EQ(d.L34.Caption(), rt::FormatReal(3 * top / 4, 5, 1) + " ");
        EXPECT_EQ(d.L24.Caption(), rt::FormatReal(top / 2, 5, 1) + " ");
        EXPECT_EQ(d.L14.Caption(), rt::FormatReal(top / 4, 5, 1) + " ");
        // The variation between years up to 40 %: 10, 20 and 30 %.
        ASSERT_TRUE(d.CropPages.SelectTab(d.SheetMode.PageIndex()));
        ASSERT_TRUE(d.ButtonPlotCVgdd.Click());
        ASSERT_TRUE(d.ComboBoxCV4.Pick(1));
        EXPECT_EQ(d.LabelCV1.Caption(), "  10 %");
        EXPECT_EQ(d.LabelCV2.Caption(), "  20 %");
        EXPECT_EQ(d.LabelCV3.Caption(), "  30 %");
        // The CO2 reference line is named.
        ASSERT_TRUE(d.CropPages.SelectTab(d.Description.PageIndex()));
        ASSERT_TRUE(d.RadioAllParam.Click());
        ASSERT_TRUE(d.CropPages.SelectTab(d.ProductionSheet.PageIndex()));
        ASSERT_TRUE(d.PageControlProduction.SelectTab(d.CWPtabsheet.PageIndex()));
        ASSERT_TRUE(d.RadioWPCO2.Click());
        EXPECT_EQ(d.LabelProd13.Caption(), " reference (369.41 ppm)");
        EXPECT_EQ(d.LabelProd13.Left, d.ShapeRefCO2.Left + d.ShapeRefCO2.Width + 2);
    });
}

} // namespace

namespace {

// The transpiration page holds the Ks curve and the cold stress of a period as two inner pages, and
// choosing the page always shows the curve first.
TEST_F(CropDisplay, TheTranspirationPageHasTheKsCurveAndTheColdStressAsInnerPages) {
    UseCrop("GenericGDD.CRO");
    ASSERT_NE(std::lround(Crop.TranspirationGDDMin), -9);
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        Look("DisplayCropForm", [&](TCropDisplayBase& d) {
            ASSERT_TRUE(d.RadioAllParam.Click());
            EXPECT_EQ(d.TabSheetKsCurveTransp.Caption(), fr ? " Courbe de Ks  " : " Ks curve  ");
            EXPECT_EQ(d.TabSheetColdStressTransp.Caption(),
                      fr ? " Stress du froid affectant la transpiration  "
                         : " Cold stress affecting crop transpiration  ");
            EXPECT_EQ(d.PanelKsBio.Parent(), &d.TabSheetKsCurveTransp);
            EXPECT_EQ(d.PanelColdStressTr.Parent(), &d.TabSheetColdStressTransp);
            EXPECT_EQ(d.PanelTimeRange2.Parent(), &d.TabSheetColdStressTransp);
            ASSERT_TRUE(d.CropPages.SelectTab(d.TabSheetStressTemp.PageIndex()));
            ASSERT_TRUE(d.TSPageControl.SelectTab(d.TranspTabSheet.PageIndex()));
            EXPECT_EQ(d.PageControlTempTranspiration.ActivePage(), &d.TabSheetKsCurveTransp);
            EXPECT_TRUE(Drawn(d.ChartfGDD));
            ASSERT_TRUE(d.PageControlTempTranspiration.SelectTab(d.TabSheetColdStressTransp.PageIndex()));
            EXPECT_TRUE(d.PanelColdStressTr.Visible);
            EXPECT_TRUE(Drawn(d.ChartColdStress));
            test::ExpectUsableLayout(d.TabSheetStressTemp, "cold stress page");
            // Back to the first temperature page and again to transpiration: the curve comes first.
            ASSERT_TRUE(d.TSPageControl.SelectTab(d.CropTempTabSheet.PageIndex()));
            ASSERT_TRUE(d.TSPageControl.SelectTab(d.TranspTabSheet.PageIndex()));
            EXPECT_EQ(d.PageControlTempTranspiration.ActivePage(), &d.TabSheetKsCurveTransp);
        });
    }
}

// The tolerance and the response are two pages; the response repeats the ECe and the stress of the
// tolerance page, and either spin steps both.
TEST_F(CropDisplay, TheSaltResponsePageStepsTheECeTogetherWithTheTolerancePage) {
    UseCrop("Generic.CRO");
    Crop.ECeLower = 2;
    Crop.ECeUpper = 12;
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        Look("DisplayCropForm", [&](TCropDisplayBase& d) {
            ASSERT_TRUE(d.RadioAllParam.Click());
            EXPECT_EQ(d.TabSheetKs.Caption(), fr ? "  Tolérance au sel  " : "  Salt tolerance  ");
            EXPECT_EQ(d.TabSheetSaltResponse.Caption(), fr ? " Réponse des cultures  " : " Crop response  ");
            ASSERT_TRUE(d.CropPages.SelectTab(d.TabSheetSalinity.PageIndex()));
            EXPECT_EQ(d.PageControlSalt.ActivePage(), &d.TabSheetKs);
            ASSERT_TRUE(d.PageControlSalt.SelectTab(d.TabSheetSaltResponse.PageIndex()));
            EXPECT_EQ(d.PageControlSaltResp.ActivePage(), &d.TabSheetSaltCC);
            EXPECT_EQ(rt::Trim(d.LabelECeBis.Caption()), "4.5");
            EXPECT_EQ(d.GaugeSaltStressBis.Progress(), 25);
            for (int i = 0; i < 5; ++i)
                ASSERT_TRUE(d.SpinECeBis.ClickUp());
            EXPECT_EQ(rt::Trim(d.LabelECeBis.Caption()), "5.5");
            EXPECT_EQ(d.LabelECe.Caption(), d.LabelECeBis.Caption());
            EXPECT_EQ(d.GaugeSaltStressBis.Progress(), 35);
            EXPECT_EQ(d.GaugeSaltStress.Progress(), d.GaugeSaltStressBis.Progress());
            // The biomass relation opened on the canopy page closes when the response page is chosen again,
            // and a step on the tolerance page is the ECe of the response.
            ASSERT_TRUE(d.CCxSaltButton.Click());
            ASSERT_TRUE(d.PageControlSaltResp.SelectTab(d.TabSheetSaltSto.PageIndex()));
            ASSERT_TRUE(d.PageControlSalt.SelectTab(d.TabSheetKs.PageIndex()));
            ASSERT_TRUE(d.SpinECe.ClickDown());
            EXPECT_EQ(rt::Trim(d.LabelECeBis.Caption()), "5.3");
            ASSERT_TRUE(d.PageControlSalt.SelectTab(d.TabSheetSaltResponse.PageIndex()));
            EXPECT_EQ(d.PageControlSaltResp.ActivePage(), &d.TabSheetSaltCC);
            EXPECT_FALSE(d.GroupBoxCCxSalt.Visible);
            test::ExpectUsableLayout(d.TabSheetSalinity, "salt response page");
        });
    }
    // A crop without salinity stress has no response to show.
    Language = 0;
    Crop.ECeLower = 0;
    Crop.ECeUpper = 0;
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        ASSERT_TRUE(d.RadioAllParam.Click());
        EXPECT_FALSE(d.PanelSalt.Visible);
        EXPECT_FALSE(d.TabSheetSaltResponse.TabVisible);
        EXPECT_EQ(d.LabelSaltOffOn.Caption(), "Not considered");
    });
}

TEST_F(CropDisplay, TheModePageNamesTheUnitOfTheCycleAndWhetherTheCanopyFollowsTheAirTemperature) {
    struct Case {
        const char* File;
        int Language;
        const char *Time, *Adjusted, *Temp;
    };
    const Case cases[] = {
        {"Generic.CRO", 0, "....Calender days....", "canopy development NOT adjusted to", " air temperature"},
        {"Generic.CRO", 1, "..Jours calendaires..", "développement du couvert végétal NON ajusté au ",
         "régime thermique de l'air"},
        {"GenericGDD.CRO", 0, "Growing degree-days", "canopy development adjusted to", " air temperature"},
        {"GenericGDD.CRO", 1, "Degrés-jours", "développement du couvert végétal ajusté au ",
         "régime thermique de l'air"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.File) + " " + k.Time);
        UseCrop(k.File);
        Language = k.Language;
        Look("DisplayCropForm", [&](TCropDisplayBase& d) {
            EXPECT_EQ(d.PanelModeTime.Caption(), k.Time);
            EXPECT_EQ(d.LabelAdjusted.Caption(), k.Adjusted);
            EXPECT_EQ(d.LabelAdjustedTemp.Caption(), k.Temp);
            // The sentence reads on: the end follows its start on the same line.
            EXPECT_EQ(d.LabelAdjustedTemp.Left, d.LabelAdjusted.Left + d.LabelAdjusted.Width);
            EXPECT_EQ(d.LabelAdjustedTemp.Top, d.LabelAdjusted.Top);
            test::ExpectUsableLayout(d.SheetMode, "mode page");
        });
    }
}

// The date list of the calendar page: each row names its stage after day 1, leads with dots to the days
// it takes and shows the date in a frame; what a planting method has no day for is greyed.
TEST_F(CropDisplay, TheCalendarListsEveryStageWithItsDaysAndDateByPlanting) {
    struct Case {
        int Language, Planting;
        const char *IniCrop, *Appear;
    };
    const Case cases[] = {
        {0, PlantingSown, "after sowing:", "to emergence "},
        {1, PlantingSown, "après semis:", "à l'émergence "},
        {0, PlantingTransplanted, "after transplanting:", "to recovered transplant "},
        {1, PlantingTransplanted, "après repiquage:", "au reprise "},
        {0, PlantingRegrowth, "after regrowth:", "to emergence "},
        {1, PlantingRegrowth, "après reprise", "à l'émergence "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.IniCrop);
        UseCrop("Generic.CRO");
        Crop.PlantingMethod = k.Planting;
        Language = k.Language;
        Look("DisplayCropForm", [&](TCropDisplayBase& d) {
            const rep_Crop& c = Crop;
            const bool regrowth = k.Planting == PlantingRegrowth;
            ASSERT_TRUE(d.CropPages.SelectTab(d.TabGrowingPeriod.PageIndex()));
            EXPECT_EQ(d.LabelIniCrop.Caption(), k.IniCrop);
            EXPECT_EQ(d.LabelAppear.Caption(), k.Appear);
            EXPECT_EQ(d.LabelAppear.Enabled, !regrowth);
            EXPECT_EQ(d.LabelAppearDot.Enabled, !regrowth);
            EXPECT_EQ(d.EmergenceDateLabel.Visible, !regrowth);
            EXPECT_EQ(d.LGerminationLabel.Visible, !regrowth);
            EXPECT_EQ(d.PanelTransplant.Visible, regrowth) << "the size of a regrown plant";
            EXPECT_EQ(d.LSeasonLabel.Caption(), " " + rt::IntToStr(c.DaysToMaturity) + " ");
            EXPECT_EQ(d.LFlorTubLabel.Caption(), " " + rt::IntToStr(c.DaysToFloweringStart) + " ");
            EXPECT_EQ(d.LFloweringLabel.Caption(), " " + rt::IntToStr(c.FloweringDays) + " ");
            EXPECT_EQ(d.LMaturityLabel.Caption(), " " + rt::IntToStr(c.HIBuildUpDays) + " ");
            EXPECT_EQ(d.LabelMH3.Caption(), d.LabelMH1.Caption());
            if (!regrowth) {
                EXPECT_EQ(d.LGerminationLabel.Caption(), " " + rt::IntToStr(c.DaysToEmergence) + " ");
            }
            // Every row that shows: dots between its name and its days, its date inside its frame, one
            // row under the other.
            struct Row {
                const ui::Label& Caption;
                const ui::Label& Dots;
                const ui::Label& Days;
                const ui::Label& Date;
                const ui::Bevel& Frame;
            };
            const Row rows[] = {
                {d.LabelAppear, d.LabelAppearDot, d.LGerminationLabel, d.EmergenceDateLabel,
                 d.BevelEmergence},
                {d.LabelToCCx, d.LabelToCCxDot, d.LMaxCanopyLabel, d.MaxCoverDateLabel, d.BevelL12},
                {d.LabelCalendarZr, d.LabelCalendarZrDot, d.LZmaxLabel, d.ZmaxDateLabel, d.BevelZmax},
                {d.LabelCalSen, d.LabelCalSenDot, d.LSenescenceLabel, d.StartSenesenceDateLabel, d.BevelSen},
                {d.LabelMH3, d.LabelMH3Dot, d.LSeasonLabel, d.HarvestDateLabel, d.BevelHarvest},
                {d.LabelFlor, d.LabelTubFlorDot, d.LFlorTubLabel, d.FlorTubLabel, d.BevelFlorTub},
                {d.LabelLFlo, d.LabelLFloDot, d.LFloweringLabel, d.EndFloDateLabel, d.BevelLFor},
                {d.LabelLYield, d.LabelLYieldDot, d.LMaturityLabel, d.MaturityDateLabel, d.BevelLYF},
            };
            int above = d.LabelIniCrop.Top;
            for (const Row& r : rows) {
                SCOPED_TRACE(r.Caption.Name);
                ASSERT_TRUE(r.Caption.Visible);
                EXPECT_GT(r.Caption.Top, above);
                above = r.Caption.Top;
                EXPECT_FALSE(r.Dots.Caption().empty());
                EXPECT_EQ(r.Dots.Top, r.Caption.Top);
                EXPECT_GE(r.Dots.Left, r.Caption.Left + r.Caption.Width);
                EXPECT_LE(r.Dots.Left + r.Dots.Width, r.Days.Left);
                if (!r.Date.Visible) continue;
                EXPECT_GE(r.Date.Left, r.Frame.Left);
                EXPECT_LE(r.Date.Left + r.Date.Width, r.Frame.Left + r.Frame.Width);
                EXPECT_GE(r.Date.Top, r.Frame.Top);
            }
            EXPECT_EQ(d.SowingDateLabel.Top, d.LabelIniCrop.Top);
            test::ExpectUsableLayout(d.TabGrowingPeriod, "calendar page");
        });
    }
}

// A forage crop counts from the start of its season; a root zone of constant depth greys its row and
// says so in place of the date.
TEST_F(CropDisplay, TheCalendarOfAForageCropAndOfAConstantRootZone) {
    UseCrop("Generic.CRO");
    Crop.Zmin = Crop.Zmax;
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        EXPECT_FALSE(d.LabelCalendarZr.Enabled);
        EXPECT_FALSE(d.LabelCalendarZrDot.Enabled);
        EXPECT_FALSE(d.ZmaxDateLabel.Visible);
        EXPECT_FALSE(d.LZmaxLabel.Visible);
        EXPECT_TRUE(d.PanelCtZrbis.Visible);
        EXPECT_EQ(d.PanelCtZrbis.Top + 3, d.LabelCalendarZr.Top);
    });
    // A root or tuber crop starts its yield formation where a fruit crop flowers, and has no flowering to
    // last: the end of the build-up follows on the next row.
    UseCrop("Generic.CRO");
    Crop.CropKind = CropKindRootTuber;
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        EXPECT_FALSE(d.LabelFlor.Visible);
        EXPECT_TRUE(d.LabelTub.Visible);
        EXPECT_FALSE(d.LabelLFlo.Visible);
        EXPECT_FALSE(d.EndFloDateLabel.Visible);
        EXPECT_EQ(d.LabelTub.Top, d.LabelMH3.Top + 24);
        EXPECT_EQ(d.LabelTub.Top, d.FlorTubLabel.Top);
        EXPECT_EQ(d.LabelLYield.Top, d.LabelTub.Top + 24);
        EXPECT_FALSE(d.LabelTubFlorDot.Caption().empty());
        test::ExpectUsableLayout(d.TabGrowingPeriod, "calendar page of a root crop");
    });
    UseCrop("Generic.CRO");
    Crop.CropKind = CropKindForage;
    Crop.PlantingMethod = PlantingRegrowth;
    for (int language : {0, 1}) {
        Language = language;
        Simulation.CultivationYear = 1;
        Look("DisplayCropPlusMenu", [&](TCropDisplayBase& d) {
            const char* season = language == 1 ? "saison" : "season";
            EXPECT_EQ(d.LabelIniCrop.Caption(), season);
            EXPECT_EQ(d.LabelC2.Caption(), season);
            EXPECT_TRUE(d.LabelCalSen.Visible);
            EXPECT_FALSE(d.LabelFlor.Visible);
            EXPECT_FALSE(d.LabelTub.Visible);
            EXPECT_FALSE(d.LabelLYield.Visible);
            EXPECT_EQ(d.LabelMH3.Caption(), language == 1 ? "fin de saison " : "end season ");
            test::ExpectUsableLayout(d.TabGrowingPeriod, "calendar page of a forage crop");
        });
    }
}

} // namespace

namespace {

// Only a crop of low WP* shows how far it profits from a higher CO2 concentration.
TEST_F(CropDisplay, TheSinkStrengthShowsForCropsOfLowWPOnly) {
    UseCrop("Generic.CRO");
    Crop.CO2SinkStrength = 50;
    for (double wp : {34.9, 35.0}) {
        Crop.WPStar = wp;
        Look("DisplayCropForm", [wp](TCropDisplayBase& d) {
            SCOPED_TRACE(wp);
            const bool low = wp < 35;
            EXPECT_EQ(d.AdaptedBox.Visible, low);
            EXPECT_EQ(d.LabelPerf.Visible, low);
            EXPECT_EQ(d.ShapePerf1.Visible, low);
            EXPECT_EQ(d.ShapePerf2.Visible, low);
            EXPECT_EQ(d.LabelWPadapted.Caption(), "50 %");
            EXPECT_EQ(d.LabelPerf.Caption(), "- 50 % sink strength");
            ASSERT_TRUE(d.RadioAllParam.Click());
            ASSERT_TRUE(d.CropPages.SelectTab(d.ProductionSheet.PageIndex()));
            ASSERT_TRUE(d.RadioWPCO2.Click());
            test::ExpectUsableLayout(d.PanelCO2, "CO2 panel");
        });
    }
}

} // namespace

namespace {

// The HI axis is the smallest multiple of 20 % that holds HIo, written in its quarters.
TEST_F(CropDisplay, TheHarvestIndexAxisHoldsHIoInQuarters) {
    struct Case {
        int HIo;
        const char *Q1, *Q2, *Q3, *Q4;
    };
    const Case cases[] = {{40, "   10 %", "   20 %", "   30 %", "   40 %"},
                          {41, "   15 %", "   30 %", "   45 %", "   60 %"}};
    UseCrop("Generic.CRO");
    for (const Case& k : cases) {
        Crop.HIo = k.HIo;
        Look("DisplayCropForm", [&k](TCropDisplayBase& d) {
            SCOPED_TRACE(k.HIo);
            EXPECT_EQ(d.LabelHI1.Caption(), k.Q1);
            EXPECT_EQ(d.LabelHI2.Caption(), k.Q2);
            EXPECT_EQ(d.LabelHI3.Caption(), k.Q3);
            EXPECT_EQ(d.LabelHI4.Caption(), k.Q4);
            // Top to bottom, each beside the chart.
            EXPECT_LT(d.LabelHI4.Top, d.LabelHI3.Top);
            EXPECT_LT(d.LabelHI3.Top, d.LabelHI2.Top);
            EXPECT_LT(d.LabelHI2.Top, d.LabelHI1.Top);
            EXPECT_LT(d.LabelHI1.Top, d.ChartHI.Top + d.ChartHI.Height);
            // HIo beside the chart at the height of its line, and the line named with it.
            EXPECT_EQ(d.LabelHI.Caption(), " " + std::to_string(k.HIo));
            EXPECT_EQ(d.LabelHIref.Caption(), d.LabelHI.Caption() + " %");
            EXPECT_GE(d.LabelHI.Left, d.ChartHI.Left + d.ChartHI.Width);
            EXPECT_LE(d.LabelHI.Top, d.ShapeHI.Top);
            EXPECT_GE(d.LabelHI.Top + d.LabelHI.Height, d.ShapeHI.Top);
            test::ExpectUsableLayout(d.HItabSheet, "HI page");
        });
    }
}

} // namespace

namespace {

// In calendar mode the degree-day columns of the canopy and flowering pages say why they are empty.
TEST_F(CropDisplay, TheDegreeDayColumnsSayWhenTheCropCountsCalendarDays) {
    for (const char* file : {"Generic.CRO", "GenericGDD.CRO"}) {
        UseCrop(file);
        const bool calendar = Crop.CalendarDaysMode;
        Look("DisplayCropForm", [calendar](TCropDisplayBase& d) {
            SCOPED_TRACE(calendar ? "calendar days" : "degree-days");
            for (const ui::Label* note : {&d.NoGDDLabel, &d.NoGDDLabelbis})
                EXPECT_EQ(note->Visible, calendar) << note->Name;
            for (const ui::Label* gdd : {&d.GDDGerminationLab, &d.GDDHarvestLab, &d.GDDFlorTubLab,
                                         &d.GDDFlorDurationLab, &d.GDDMaturityLab, &d.LabelUnit})
                EXPECT_EQ(gdd->Visible, !calendar) << gdd->Name;
        });
    }
}

} // namespace

namespace {

// Every chart of the cycle ends in its length in days over the name of its last day; the units stand
// beside their values; the degree-day column and the growth coefficient per degree-day only where the
// crop counts degree-days.
TEST_F(CropDisplay, TheChartsOfTheCycleEndInItsDaysAndTheUnitsFollowTheLanguage) {
    UseCrop("GenericGDD.CRO");
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        Look("DisplayCropForm", [&](TCropDisplayBase& d) {
            const std::string M = std::to_string(Crop.DaysToMaturity);
            for (ui::Label* l :
                 {&d.TotLabel, &d.FloLabel, &d.CClabel, &d.CClabelCopy, &d.SFLabel, &d.SSLabel})
                EXPECT_EQ(l->Caption(), M) << l->Name;
            for (ui::Label* l : {&d.LabelMH6, &d.LabelMH7, &d.LabelMH8, &d.LabelMH9})
                EXPECT_EQ(l->Caption(), d.LabelMH1.Caption()) << l->Name;
            for (ui::Label* l : {&d.LabelST3, &d.LabelST5})
                EXPECT_EQ(l->Caption(), d.LabelST1.Caption()) << l->Name;
            EXPECT_EQ(d.Label2From.Caption(), d.Label1From.Caption());
            EXPECT_EQ(d.Label3From.Caption(), d.Label1From.Caption());
            // The length stands right-aligned under the scale's end, the name of the end below it.
            EXPECT_EQ(d.CClabel.Left + d.CClabel.Width, d.ChartCCStages.Left + d.ChartCCStages.Width);
            EXPECT_GE(d.CClabel.Top, d.ChartCCStages.Top + d.ChartCCStages.Height);
            EXPECT_GE(d.LabelMH1.Top, d.CClabel.Top + d.CClabel.Height);
            for (ui::Label* l : {&d.LabelUnitTon, &d.LabelTonHa1})
                EXPECT_EQ(l->Caption(), fr ? "tonne/ha" : "ton/ha");
            EXPECT_EQ(d.LabelWat12.Caption(), fr ? "mm/jour" : "mm/day");
            EXPECT_EQ(d.LabelSF7.Caption(), fr ? "%/jour" : "%/day");
            EXPECT_EQ(d.LabelCal8.Caption(), fr ? "jours" : "days");
            EXPECT_EQ(d.LabelUnit.Caption(), fr ? "degrés-jours" : "degree-days");
            EXPECT_EQ(rt::StrToFloat(rt::Trim(d.LabelEToMax.Caption())) > 0, true) << "a number alone";
            EXPECT_TRUE(d.LabelLen.Visible && d.LabelUnit.Visible && d.CGCPanelGDD.Visible);
            EXPECT_GT(d.LabelUnit.Left, d.LabelLen.Left + d.LabelLen.Width) << "after 'length in'";
            // The start of senescence is marked on the day scale.
            const int x = d.ShapeSenescence2.Left - d.ChartCCStages.Left;
            EXPECT_NEAR(x, Crop.DaysToSenescenceStart * d.ChartCCStages.Width / Crop.DaysToMaturity, 2);
            for (ui::Control* page : std::initializer_list<ui::Control*>{
                     &d.DevelopmentSheet, &d.SheetBiomassAffected, &d.TabSheetSalinity, &d.TabGrowingPeriod})
                test::ExpectUsableLayout(*page, page->Name + (fr ? ", French" : ""));
        });
    }
    Language = 0;
    // Calendar days: no degree-day column, no growth per degree-day.
    UseCrop("Generic.CRO");
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        EXPECT_FALSE(d.LabelLen.Visible);
        EXPECT_FALSE(d.LabelUnit.Visible);
        EXPECT_FALSE(d.CGCPanelGDD.Visible);
        EXPECT_TRUE(d.NoGDDLabel.Visible);
    });
}

// A regrowing crop whose days to its own cover are unknown cannot say how its canopy grows to CCx; a
// forage crop's season shows no start of senescence in the annual sense.
TEST_F(CropDisplay, TheStageRowsGreyOrHideWithWhatTheCropKnows) {
    UseCrop("Generic.CRO");
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        EXPECT_TRUE(d.CCxLabel.Enabled);
        EXPECT_TRUE(d.LabelTitleCGC.Enabled);
        EXPECT_TRUE(d.LabelSenescence.Visible);
        EXPECT_TRUE(d.ShapeSenescence2.Visible);
        // The cover reached beside the dates of emergence and of full canopy, on their rows.
        EXPECT_TRUE(d.Label185.Visible);
        EXPECT_TRUE(d.Label237.Visible);
        EXPECT_EQ(d.Label185.Top, d.EmergenceDateLabel.Top);
        EXPECT_EQ(d.Label237.Top, d.MaxCoverDateLabel.Top);
        EXPECT_GE(d.Label185.Left, d.BevelEmergence.Left + d.BevelEmergence.Width);
        test::ExpectUsableLayout(d.TabGrowingPeriod, "calendar page");
    });
    Crop.PlantingMethod = PlantingRegrowth;
    Crop.DaysSeedlingToRegrowthCC = -9;
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        EXPECT_FALSE(d.CCxLabel.Enabled);
        EXPECT_FALSE(d.LabelTitleCGC.Enabled);
        EXPECT_FALSE(d.LabelCGC.Enabled);
        // Regrowth has no emergence and this canopy no full cover: neither cover is named.
        EXPECT_FALSE(d.Label185.Visible);
        EXPECT_FALSE(d.Label237.Visible);
    });
}

// The hatched horizons of the root chart have a legend, only while one is drawn.
TEST_F(CropDisplay, TheRootChartNamesTheHatchedHorizonsWhileItShowsOne) {
    UseCrop("Generic.CRO");
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = Crop.Zmax / 2;
    SoilHorizons[0].Penetrability = 100;
    SoilHorizons[1].Thickness = 2.0;
    SoilHorizons[1].Penetrability = 100;
    Look("DisplayCropForm", [](TCropDisplayBase& d) {
        for (const ui::Shape& sl : d.ShapeSL)
            EXPECT_FALSE(sl.Visible) << sl.Name;
        EXPECT_FALSE(d.PanelSLrestricted.Visible);
    });
    SoilHorizons[1].Penetrability = 0;
    for (int language : {0, 1}) {
        Language = language;
        Look("DisplayCropForm", [language](TCropDisplayBase& d) {
            EXPECT_TRUE(d.ShapeSL[1].Visible);
            EXPECT_TRUE(d.PanelSLrestricted.Visible);
            EXPECT_EQ(d.LabelSLrestricted.Caption(),
                      language ? "horizon restrictif du sol" : "restrictive soil horizon");
            test::ExpectUsableLayout(d.TabSheetRoot, "root page with a hatched horizon");
        });
    }
}

// A degree-day crop adds its note beside the cycle's length on the production page: both hold their
// room beside each other and the canopy copy, with either language's texts.
TEST_F(CropDisplay, TheDegreeDayNoteOfTheProductionPageFitsInBothLanguages) {
    UseCrop("GenericGDD.CRO");
    for (int language : {0, 1}) {
        Language = language;
        Look("DisplayCropForm", [](TCropDisplayBase& d) {
            ASSERT_TRUE(d.RadioAllParam.Click());
            ASSERT_TRUE(d.PanelGDD.Visible);
            EXPECT_GE(d.PanelGDD.Left, d.LabelLengthGCycle.Left + d.LabelLengthGCycle.Width);
            test::ExpectUsableLayout(d, "degree-day crop");
        });
    }
}

// The initial cover names the plant it is the cover of, by planting method, in either language.
TEST_F(CropDisplay, TheInitialCoverNamesThePlantByPlantingMethod) {
    struct Case {
        int method, language;
        const char* text;
    };
    const Case cases[] = {{PlantingSown, 0, " seedling:"},
                          {PlantingTransplanted, 0, " transplanted seedling:"},
                          {PlantingRegrowth, 0, " seedling/transplant:"},
                          {PlantingSown, 1, " du semis:"},
                          {PlantingTransplanted, 1, " de la plante repiquée:"},
                          {PlantingRegrowth, 1, " semis/plante repiqué:"}};
    for (const Case& k : cases) {
        UseCrop("Generic.CRO");
        Crop.PlantingMethod = k.method;
        Language = k.language;
        Look("DisplayCropForm", [&k](TCropDisplayBase& d) {
            SCOPED_TRACE(k.text);
            EXPECT_EQ(d.LabelSize.Caption(), k.text);
            test::ExpectUsableLayout(d.TabSheetCCo, "initial cover page");
        });
    }
}

} // namespace
