// The stress, production and soil fertility sheets of the perennial crop editor for a forage crop: what
// they show that the annual editor shows otherwise (no flowering, no pollination, no lag of the harvest
// index, a stand that regrows in a later year).
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/PerennialCalendar.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/CropEditing.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class PerennialStressSheets : public testing::Test {
public:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override { test::StartPerennialEditorTest(); }
    void TearDown() override { Language = 0; }

    // A forage crop without a dry matter content, of a climate not linked to a year unless one is given.
    void WriteGrass(bool calendarDays, int year = 1901) {
        test::WriteForageCrop(folder, year, calendarDays, [] { Crop.FreshYieldDryMatter = -9; });
    }
};

// Where a forage crop's sheets show other values than the annual editor would, in both languages and
// both modes.
TEST_F(PerennialStressSheets, WhatTheSheetsShowForAForageCrop) {
    struct Case {
        const char* What;
        std::function<void(PerennialStressSheets&, TCropPlusMenu&)> Act;
        std::function<std::string(TCropPlusMenu&)> Shown;
        const char *En, *Fr;
    };
    auto item = [](const char* edit) {
        return [edit](TCropPlusMenu& m) { return m.Row(edit)->Class->Text(); };
    };
    auto text = [](const char* edit) {
        return [edit](TCropPlusMenu& m) { return m.Row(edit)->Edit->Text(); };
    };
    const Case cases[] = {
        {"pollination on the temperature sheet",
         [](PerennialStressSheets&, TCropPlusMenu& m) { test::ShowSheetsOf(*m.Row("EditTbase")->Edit); },
         [](TCropPlusMenu& m) { return std::string(m.GroupBoxPollination.Visible ? "shown" : "hidden"); },
         "hidden", "hidden"},
        {"highest harvest index on the production sheet",
         [](PerennialStressSheets&, TCropPlusMenu& m) { test::ShowSheetsOf(*m.Row("EditHI")->Edit); },
         [](TCropPlusMenu& m) { return std::string(m.LabelHIx.Visible ? "shown" : "hidden"); }, "hidden",
         "hidden"},
        {"sink strength for elevated CO2 with WP* 40",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             EXPECT_TRUE(test::TypeInto(*m.Row("EditWPgram")->Edit, "40"));
         },
         [](TCropPlusMenu& m) {
             return std::string(m.Row("EditWPadapted")->Edit->Visible ? "shown" : "hidden") +
                    (m.Row("EditWPgram")->Edit->Visible ? "" : " (WP* hidden)");
         },
         "hidden", "hidden"},
        {"sink strength for elevated CO2 with WP* 39",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             EXPECT_TRUE(test::TypeInto(*m.Row("EditWPgram")->Edit, "39"));
         },
         [](TCropPlusMenu& m) {
             return std::string(m.Row("EditWPadapted")->Edit->Visible ? "shown" : "hidden");
         },
         "shown", "shown"},
        {"cycle of the yield potential",
         [](PerennialStressSheets&, TCropPlusMenu& m) { test::ShowSheetsOf(*m.Row("EditHI")->Edit); },
         [](TCropPlusMenu& m) { return m.LabelLengthGCycle.Caption(); },
         "Crop cycle: 214 days, from 1 April to 31 October",
         "Cycle de la culture : 214 jours, du 1 Avril au 31 Octobre"},
        {"WP in yield formation typed 80",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             test::ShowSheetsOf(m.ButtonWPy);
             ASSERT_TRUE(m.ButtonWPy.Click());
             EXPECT_TRUE(test::TypeInto(*m.Row("EditWPyPr")->Edit, "80"));
         },
         [](TCropPlusMenu& m) { return m.LabelWPdrop.Visible ? m.LabelWPdrop.Caption() : "hidden"; },
         "During yield formation, WP drops 20 %", "Pendant formation du rendement, WP diminue 20 %"},
        {"dry matter switched on: the default of a forage crop",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             test::ShowSheetsOf(m.RadioDMyes);
             ASSERT_TRUE(m.RadioDMyes.Click());
         },
         [](TCropPlusMenu& m) {
             const std::string fresh = m.LabelYfresh.Caption();
             return m.Row("EditDryMatter")->Edit->Text() + fresh.substr(fresh.rfind('('));
         },
         "    15(dry matter content 15 %)", "    15(teneur en matière sèche 15 %)"},
        {"cold stress on transpiration in the cycle (5 to 25 degC every day)",
         [](PerennialStressSheets&, TCropPlusMenu& m) { test::ShowSheetsOf(*m.Row("EditHI")->Edit); },
         [](TCropPlusMenu& m) {
             return m.LabelColdCycle.Caption() + (m.ImageColdCycle.Visible ? " chart" : "");
         },
         "Cold stress on transpiration in the cycle (0 to 1): chart",
         "Stress de froid sur la transpiration dans le cycle (0 à 1) : chart"},
        {"soil salinity of the preview after a new upper ECe threshold",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             EXPECT_TRUE(test::TypeInto(m.EditECe, "6"));
             EXPECT_TRUE(test::TypeInto(*m.Row("EditECemax")->Edit, "20"));
         },
         [](TCropPlusMenu& m) { return m.EditECe.Text(); }, "  6.5", "  6.5"},
        {"HIo typed 150",
         [](PerennialStressSheets& t, TCropPlusMenu& m) {
             t.user.ExpectMessage(testing::AnyOf(testing::HasSubstr("larger than Maximum (="),
                                                 testing::HasSubstr("plus grande que le maximum (=")));
             // The field keeps the focus after the message.
             ui::Edit& e = *m.Row("EditHI")->Edit;
             test::ShowSheetsOf(e);
             EXPECT_FALSE(test::TypeInto(e, "150"));
         },
         text("EditHI"), "   100", "   100"},
        {"HIo stepped up from 100",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             EXPECT_TRUE(test::TypeInto(*m.Row("EditHI")->Edit, "100"));
             ASSERT_TRUE(m.Row("EditHI")->Spin->ClickUp());
         },
         text("EditHI"), "   100", "   100"},
        {"class of p-sto 0.50",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             EXPECT_TRUE(test::TypeInto(*m.Row("Editpdef")->Edit, "0.50"));
         },
         item("Editpdef"), "moderately sensitive to water stress", "modérément sensible au stress hydrique"},
        {"class of p-sto 0.30",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             EXPECT_TRUE(test::TypeInto(*m.Row("Editpdef")->Edit, "0.30"));
         },
         item("Editpdef"), "sensitive to water stress", "sensible au stress hydrique"},
        {"class of p-exp 0.03",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             EXPECT_TRUE(test::TypeInto(*m.Row("EditpLeafdefUL")->Edit, "0.03"));
         },
         item("EditpLeafdefUL"), "sensitive to water stress", "sensible au stress hydrique"},
        {"class of p-sen 0.76",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             EXPECT_TRUE(test::TypeInto(*m.Row("EditpSenescence")->Edit, "0.76"));
         },
         item("EditpSenescence"), "extremely tolerant to water stress",
         "extrêmement tolérant au stress hydrique"},
        {"p-pol after p-sto typed above it",
         [](PerennialStressSheets&, TCropPlusMenu& m) {
             EXPECT_TRUE(test::TypeInto(*m.Row("Editpdef")->Edit, "0.85"));
         },
         [](TCropPlusMenu& m) { return rt::Trim(rt::FormatReal(m.Work.c.PPollinationUpper, 6, 2)); }, "0.80",
         "0.80"},
    };
    for (const Case& c : cases)
        for (int k = 0; k < 4; ++k) {
            const int lang = k % 2;
            const bool days = k < 2;
            SCOPED_TRACE(std::string(c.What) + (lang == 1 ? " (fr" : " (en") + (days ? ", days)" : ", GDD)"));
            Language = lang;
            WriteGrass(days);
            Crop.PPollinationUpper = 0.80;
            WriteCropFile(CropFileFull);
            AppendPerennialPeriod(CropFileFull, PerennialPeriod);
            std::string shown = "not opened";
            test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                c.Act(*this, m);
                shown = c.Shown(m);
            });
            EXPECT_EQ(shown, lang == 1 ? c.Fr : c.En);
        }
}

// The editor forgets a flowering the crop in memory may still carry (the file of a forage crop holds
// none): it would move WP to its value in yield formation in the yield potential and limit the salinity
// and fertility responses, or hold the canopy of a fertility stress to full cover before it.
TEST_F(PerennialStressSheets, TheSheetsIgnoreAFloweringTheCropStillCarries) {
    std::string shown[2][3];
    for (int flowering : {0, 1}) {
        WriteGrass(true);
        Crop.WPYieldFormation = 50;
        if (flowering == 1) {
            Crop.DaysToFloweringStart = 20;
            Crop.FloweringDays = 10;
            Crop.FloweringDeterminancy = true;
        }
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            test::ShowSheetsOf(*m.Row("EditHI")->Edit);
            shown[flowering][0] = m.LabelBpot.Caption();
            test::ShowSheetsOf(*m.Row("EditDistortion")->Edit);
            shown[flowering][1] = m.LabelCCxRed.Caption();
            test::ShowSheetsOf(m.ComboBoxSoilFertility);
            shown[flowering][2] =
                m.LabelL12SF.Caption() + m.LabelSFCCx.Caption() + m.LabelBiomassSF.Caption();
        });
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(shown[0][i].empty());
        EXPECT_EQ(shown[1][i], shown[0][i]) << i;
    }
}

// A stand regrowing in a later year from plants larger than seedlings counts its days to full canopy
// under a soil fertility stress from its canopy at regrowth, as its canopy chart does.
TEST_F(PerennialStressSheets, ARegrowingStandCountsItsFullCanopyFromRegrowth) {
    WriteGrass(true);
    Crop.SeedlingCover = 5;
    Crop.RegrowthPlantCover = 50;
    WriteCropFile(CropFileFull);
    AppendPerennialPeriod(CropFileFull, PerennialPeriod);
    test::EditCrop(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        m.ComboBoxYear.SetItemIndex(1);
        m.ComboBoxYearChange(m.ComboBoxYear);
        test::ShowSheetsOf(m.ComboBoxSoilFertility);
        ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(0)); // no stress: the same days with and without
        const rep_Crop& c = m.Work.c;
        ASSERT_GE(c.DaysSeedlingToRegrowthCC, 1);
        const std::string L = std::to_string(c.DaysToCCx - c.DaysSeedlingToRegrowthCC - c.DaysToEmergence);
        EXPECT_EQ(m.LabelL12SF.Caption(), "Full canopy on day " + L + " (without stress " + L + ")");
        m.ComboBoxYear.SetItemIndex(0);
        m.ComboBoxYearChange(m.ComboBoxYear);
        test::ShowSheetsOf(m.ComboBoxSoilFertility);
        const std::string sown = std::to_string(m.Work.c.DaysToCCx);
        EXPECT_EQ(m.LabelL12SF.Caption(), "Full canopy on day " + sown + " (without stress " + sown + ")");
    });
}

// Under the stomata chart of the salinity sheet, both editors mark the depletion up to which the canopy
// expands: p-exp at a harmless soil salinity, nothing at the salinity that stops growth.
TEST_F(PerennialStressSheets, TheSalinitySheetMarksTheDepletionWhereTheCanopyExpands) {
    SoilFile = "Loam.SOL";
    SoilProfile.HorizonCount = 1;
    SoilHorizons[0].SAT = 46;
    SoilHorizons[0].FC = 31;
    SoilHorizons[0].WP = 15;
    for (bool perennial : {false, true}) {
        SCOPED_TRACE(perennial ? "perennial" : "annual");
        WriteGrass(true);
        if (!perennial) {
            Crop.CropKind = CropKindFruitGrain;
            WriteCropFile(CropFileFull);
        }
        bool opened = false;
        user.OnModal(perennial ? "CropPlusMenu" : "CropNewMenu", [&](ui::Form& f) {
            opened = true;
            auto& m = static_cast<TCropNewMenu&>(f);
            EXPECT_TRUE(test::TypeInto(m.EditECe, "0"));
            EXPECT_TRUE(m.ShapeWelWat.Visible);
            EXPECT_EQ(m.ShapeWelWat.Width, rt::Round(m.ImageKsSto.Width * m.Work.c.PExpansionUpper));
            EXPECT_EQ(m.ShapeWelWat.Left, m.ImageKsSto.Left);
            EXPECT_TRUE(test::TypeInto(m.EditECe, rt::IntToStr(m.Work.c.ECeUpper)));
            EXPECT_FALSE(m.ShapeWelWat.Visible);
            m.CancelButton.Click();
        });
        OpenCropEditor(false);
        EXPECT_TRUE(opened);
    }
}

// The yield potential in front follows the year of cultivation: a stand regrowing from large plants
// makes more biomass than the sown one.
TEST_F(PerennialStressSheets, TheYieldPotentialInFrontFollowsTheYearOfCultivation) {
    WriteGrass(true);
    Crop.SeedlingCover = 5;
    Crop.RegrowthPlantCover = 50;
    test::EditCrop(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        test::ShowSheetsOf(*m.Row("EditHI")->Edit);
        const std::string sown = m.LabelBpot.Caption();
        ASSERT_TRUE(m.ComboBoxYear.Pick(1));
        const std::string regrowing = m.LabelBpot.Caption();
        EXPECT_NE(regrowing, sown);
        ASSERT_TRUE(m.CropPages.SelectTab(m.SheetDescript.PageIndex()));
        ASSERT_TRUE(m.CropPages.SelectTab(m.ProductionSheet.PageIndex()));
        EXPECT_EQ(m.LabelBpot.Caption(), regrowing) << "drawn again on showing";
    });
}

// A restart that the calendar generates from degree-days moves with the base temperature also when the
// crop's cycle is in calendar days.
TEST_F(PerennialStressSheets, ANewBaseTemperatureMovesARestartByDegreeDays) {
    // 2014 warms by a quarter of a degree a day from 5 degC on 1 March.
    std::vector<std::string> records;
    for (int i = 0; i < 365; ++i) {
        const double t = i < 59 ? 5.0 : std::min(5.0 + 0.25 * (i - 59), 25.0);
        records.push_back(rt::FormatReal(t, 10, 1) + rt::FormatReal(t, 10, 1));
    }
    folder.Write("DATA/spring.Tnx", test::SeriesText("warming spring", 1, 1, 1, 2014, records));
    WriteGrass(true, 2014);
    TemperatureFile = "spring.Tnx";
    TemperatureFileFull = DataPath + TemperatureFile;
    std::string description;
    LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
    ClimFile = ClimDataSetName = "spring.CLI";
    ClimRecord = TemperatureRecord;
    Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
    PerennialPeriod.GenerateRestart = true;
    PerennialPeriod.RestartCriterion = 2;
    PerennialPeriod.RestartThreshold = 20.0;
    PerennialPeriod.RestartSuccessiveDays = 3;
    PerennialPeriod.RestartOccurrences = 1;
    PerennialPeriod.RestartDay = 1;
    PerennialPeriod.RestartMonth = 3;
    PerennialPeriod.RestartWindow = 120;
    Simulation.CultivationYear = 2;
    test::EditCrop(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        ASSERT_TRUE(m.Work.c.CalendarDaysMode);
        const int restart = m.Work.SowingDay;
        EXPECT_GT(restart, DateToDayNumber(1, 3, 2014));
        EXPECT_TRUE(test::TypeInto(*m.Row("EditTbase")->Edit, rt::FormatReal(m.Work.c.Tbase + 4, 5, 1)));
        EXPECT_GT(m.Work.SowingDay, restart) << "a warmer start is needed for the same degree-days";
        EXPECT_EQ(m.Work.c.FirstCropDay, m.Work.SowingDay);
        EXPECT_EQ(m.Work.SowingDay + m.Work.c.DaysToMaturity - 1, DateToDayNumber(31, 10, 2014));
    });
}

// The perennial editor shares the annual editor's WP over the cycle, the straight-line stress curves and
// the switch of the response to soil fertility stress; a forage crop has no harvest index adjustment sheet.
TEST_F(PerennialStressSheets, WPOverTheCycleStraightLinesAndTheFertilitySwitch) {
    WriteGrass(true);
    Crop.FertilityShapeCGC = 2.0;
    Crop.FertilityResponseOn = true;
    test::EditCrop(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        EXPECT_FALSE(m.HISheet.TabVisible);
        test::ShowSheetsOf(m.ChartWP);
        EXPECT_TRUE(m.ChartWP.Visible);
        EXPECT_GT(m.ChartWP.Picture.Ops.size(), 1u);
        test::ShowSheetsOf(m.RadioLinSen);
        ASSERT_TRUE(m.RadioLinSen.Click());
        EXPECT_DOUBLE_EQ(m.Work.c.SenescenceStressShape, 0.0);
        EXPECT_FALSE(m.Row("EditShapeSen")->Edit->Enabled);
        EXPECT_FALSE(m.LabelCP.Visible) << "a forage crop does not flower";
        test::ShowSheetsOf(m.RadioSFOff);
        ASSERT_TRUE(m.RadioSFON.Checked());
        ASSERT_TRUE(m.GroupBoxSF.Visible);
        EXPECT_TRUE(m.CalibrationSFButton.Enabled) << "the calibrated level is shown";
        ASSERT_TRUE(m.RadioSFOff.Click());
        EXPECT_DOUBLE_EQ(m.Work.c.FertilityShapeCGC, 25.0);
        EXPECT_FALSE(m.GroupBoxSF.Visible);
        EXPECT_FALSE(m.CalibrationSFButton.Enabled) << "nothing to calibrate without a response";
    });
}

// The fertility sheet gives the average decline of CCx under the stress per day and, for a crop in
// degree-days, per growing degree: the same decline spread over the degree-days of its days, so smaller
// than the daily one. A crop in calendar days has no such line.
TEST_F(PerennialStressSheets, TheFertilityDeclinePerGrowingDegreeInDegreeDaysOnly) {
    auto number = [](const std::string& text) {
        const size_t digit = text.find_first_of("0123456789");
        return digit == std::string::npos
                   ? -1.0
                   : rt::ParseReal(text.substr(digit, text.find(' ', digit) - digit)).value_or(-1);
    };
    for (bool calendarDays : {true, false}) {
        for (int lang : {0, 1}) {
            SCOPED_TRACE(std::string(calendarDays ? "calendar days" : "degree-days") +
                         (lang ? ", French" : ""));
            Language = lang;
            test::WriteForageCrop(folder, 2014, calendarDays, [] { Crop.FertilityResponseOn = true; });
            test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                test::ShowSheetsOf(m.ComboBoxSoilFertility);
                ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(3)); // severe stress
                if (calendarDays) {
                    EXPECT_FALSE(m.LabelGDDCD.Visible);
                    return;
                }
                ASSERT_TRUE(m.LabelGDDCD.Visible);
                const std::string text = m.LabelGDDCD.Caption();
                EXPECT_EQ(text.rfind(lang ? "ou " : "or ", 0), 0u) << text;
                EXPECT_THAT(text, testing::EndsWith(lang ? "  % par degré-jour" : "  % per growing degree"));
                const double perDay = number(m.LabelSFCdec.Caption()), perDegree = number(text);
                ASSERT_GT(perDay, 0) << m.LabelSFCdec.Caption();
                EXPECT_GT(perDegree, 0);
                EXPECT_LT(perDegree, perDay);
            });
        }
    }
}

} // namespace
