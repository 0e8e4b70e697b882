// The perennial crop editor as a user works in it: the window a forage crop opens, what it compares and
// stores unlike the annual editor, the year of cultivation, the internal calendar in the file and the
// growing period it sets.
#include "crop_perennial/windows/CropPerennial.h"
#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/GrowingPeriod.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/PerennialCalendar.h"
#include "core/RootExpansion.h"
#include "core/SelfThinning.h"
#include "core/TempProcessing.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "crop_tools/CropPlotValues.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/CropEditing.h"
#include "support/Dates.h"
#include "support/DisplayList.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>

using testing::HasSubstr;

namespace {

class PerennialEditor : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::StartPerennialEditorTest();
        ProgramSettings.GroundwaterConstant = true;
        DialogAccepted = false;
        WriteGrass();
    }
    void TearDown() override { Language = 0; }

    // A small forage crop sown on 1 April 2014, growing until its fixed end of 31 October, thinning out
    // over the years and storing assimilates at the end of its season.
    void WriteGrass(bool calendarDays = true) {
        test::WriteForageCrop(folder, 2014, calendarDays, [] {
            Crop.SelfThinningYears = 7;
            Crop.SelfThinningShape = 0.5;
            Crop.AssimilateTransfer = {true, 30, 20, 60};
        });
    }
    // The grass senescing over its last 30 days, or (degree-days) its last 300 degree-days.
    void WriteSenescentGrass(bool calendarDays) {
        test::WriteForageCrop(folder, 2014, calendarDays, [] {
            if (!Crop.CalendarDaysMode) Crop.GDDToSenescenceStart = Crop.GDDToMaturity - 300;
        });
    }
    static void Reload() {
        ReadCropFile(CropFileFull);
        DeriveCropTimings();
    }
    // The years to 90 % CCx are typed on the panel that sets the decline directly.
    static void TypeYears(TCropPlusMenu& m, const std::string& text) {
        test::ShowSheetsOf(m.BitBtnSwitch2);
        if (!m.PanelDeclinePresent.Visible) {
            ASSERT_TRUE(m.BitBtnSwitch2.Click());
        }
        EXPECT_TRUE(test::TypeInto(m.EditYearCCx, text));
    }
};

// The openers of a forage crop reach this window, in both languages, with either parameter set.
TEST_F(PerennialEditor, AForageCropOpensThePerennialEditorInBothLanguages) {
    for (int lang : {0, 1})
        for (bool limited : {true, false}) {
            Language = lang;
            SCOPED_TRACE(std::to_string(lang) + (limited ? " limited" : " full"));
            bool opened = false;
            test::EditCropClosedByScript(
                user, *CropPlusMenu,
                [&](TCropPlusMenu& m) {
                    opened = true;
                    EXPECT_EQ(m.Caption(), lang == 0 ? "   Perennial crop characteristics"
                                                     : " Caractéristiques des cultures pérennes");
                    EXPECT_TRUE(m.SubKind0Label.Visible);
                    EXPECT_EQ(m.SubKind0Label.Caption(),
                              lang == 0 ? "Herbaceous forage crop" : "Cultures fourragères herbacées");
                    EXPECT_EQ(m.ComboBoxYear.Text(), lang == 0 ? "   1st" : "   1ère");
                    EXPECT_TRUE(m.RadioSown.Checked());
                    EXPECT_FALSE(m.RadioRegrowth.Enabled);
                    EXPECT_TRUE(m.TabSelfThinning.TabVisible);
                    EXPECT_FALSE(m.TabSheetFlower.TabVisible) << "no yield formation";
                    EXPECT_TRUE(m.EditL1234.ReadOnly) << "the calendar sets the cycle";
                    // The growth stages open over the calendar sheet and close again.
                    test::ShowSheetsOf(m.BitBtnStages);
                    ASSERT_TRUE(m.BitBtnStages.Click());
                    EXPECT_TRUE(m.GSPanel3.Visible);
                    EXPECT_EQ(rt::Trim(m.LabelMid3bis.Caption()),
                              std::to_string(Crop.StageLengths[2]) + (lang == 0 ? " days" : " jours"));
                    ASSERT_TRUE(m.ClosePanel3Button.Click());
                    EXPECT_FALSE(m.GSPanel3.Visible);
                    ASSERT_TRUE(m.CancelButton.Click());
                },
                limited);
            EXPECT_TRUE(opened);
        }
}

// What Save counts as a change differs from the annual editor: the cycle set by the calendar is not one,
// self-thinning and the transfer of assimilates are.
TEST_F(PerennialEditor, SaveAsksOnlyForTheChangesOfAPerennialCrop) {
    struct Case {
        const char* What;
        std::function<void(TCropPlusMenu&)> Act;
        bool Asks;
    };
    const Case cases[] = {
        {"description",
         [](TCropPlusMenu& m) { EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "meadow")); }, true},
        {"years to 90 % CCx", [](TCropPlusMenu& m) { TypeYears(m, "12"); }, true},
        {"self-thinning off",
         [](TCropPlusMenu& m) {
             test::ShowSheetsOf(m.RadioNoCCdecline);
             ASSERT_TRUE(m.RadioNoCCdecline.Click());
         },
         true},
        {"% stored", [](TCropPlusMenu& m) { EXPECT_TRUE(test::TypeInto(m.EditStoredEnd, "35")); }, true},
        {"days to senescence", [](TCropPlusMenu& m) { EXPECT_TRUE(test::TypeInto(m.EditL123, "150")); },
         true},
        {"minimum rooting depth of the first year",
         [](TCropPlusMenu& m) { EXPECT_TRUE(test::TypeInto(*m.Row("EditZ1")->Edit, "0.25")); }, true},
        {"senescence a day later on the calendar sheet",
         [](TCropPlusMenu& m) {
             test::ShowSheetsOf(m.SpinDateSenes);
             ASSERT_TRUE(m.SpinDateSenes.ClickUp());
         },
         true},
        {"a new first day alone (taken without a question)",
         [](TCropPlusMenu& m) {
             test::ShowSheetsOf(m.ComboMonth);
             m.ComboMonth.SetItemIndex(4);
             m.FirstDayChange(m.ComboMonth);
         },
         false},
        {"nothing", [](TCropPlusMenu&) {}, false},
    };
    const std::string file = folder.Read("DATA/Grass.CRO");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A confirmation nobody expects fails the test.
        bool asked = false;
        if (c.Asks)
            user.OnModal("ConfirmForm", [&](ui::Form& f) {
                asked = true;
                static_cast<TConfirmForm&>(f).BitBtnNo.Click();
            });
        test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            c.Act(m);
            ASSERT_TRUE(m.SaveButton.Click());
        });
        EXPECT_EQ(asked, c.Asks);
        EXPECT_EQ(folder.Read("DATA/Grass.CRO"), file) << "No leaves the file byte for byte";
    }
}

// A crop without a transfer of assimilates: switched on, the transfer gets usual values, switched off again
// the file would hold none of them. Main Menu asks nothing (a question nobody expects fails the test) and
// leaves the file's bytes.
TEST_F(PerennialEditor, TheTransferSwitchedOnAndOffAsksNothing) {
    WriteSenescentGrass(true);
    ASSERT_FALSE(Crop.AssimilateTransfer.Considered);
    const std::string file = folder.Read("DATA/Grass.CRO");
    test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        test::ShowSheetsOf(m.RadioTransferON);
        ASSERT_TRUE(m.RadioTransferON.Click());
        ASSERT_TRUE(m.RadioTransferOFF.Click());
        ASSERT_TRUE(m.SaveButton.Click());
    });
    EXPECT_EQ(folder.Read("DATA/Grass.CRO"), file);
}

// The same edits of a working copy against the annual editor's comparison and storing: what differs.
TEST_F(PerennialEditor, ComparedAndStoredUnlikeTheAnnualEditor) {
    struct Case {
        const char* What;
        std::function<void(CropWorkingCopy&, rep_CycleLengths&)> Edit;
        bool AnnualDiffers, PerennialDiffers;
    };
    const Case cases[] = {
        {"planting method",
         [](CropWorkingCopy& w, rep_CycleLengths&) { w.c.PlantingMethod = PlantingRegrowth; }, true, false},
        {"days to maturity alone",
         [](CropWorkingCopy& w, rep_CycleLengths&) {
             w.c.DaysToMaturity += 10;
             w.c.DaysToSenescenceStart += 10;
         },
         true, false},
        {"days from senescence to maturity",
         [](CropWorkingCopy&, rep_CycleLengths& l) { l.DaysSenescenceToMaturity += 5; }, false, true},
        {"years to 90 % CCx", [](CropWorkingCopy& w, rep_CycleLengths&) { w.c.SelfThinningYears = 12; },
         false, true},
        {"self-thinning shape below a hundredth",
         [](CropWorkingCopy& w, rep_CycleLengths&) { w.c.SelfThinningShape += 0.004; }, false, false},
        {"% mobilised",
         [](CropWorkingCopy& w, rep_CycleLengths&) { w.c.AssimilateTransfer.MobilizedPercent = 10; }, false,
         true},
        {"sown in the first year", [](CropWorkingCopy& w, rep_CycleLengths&) { w.c.FirstYearSown = false; },
         true, true},
    };
    CropEditControls k;
    k.Description = CropDescription;
    k.PAdjustedToETo = Crop.PAdjustedToETo;
    k.AnaerobicPoint = Crop.AnaerobicPoint;
    k.Determinancy = Crop.FloweringDeterminancy;
    SetCropCycleLengths();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CropWorkingCopy w = FillWorkingCopy(Crop, false);
        rep_CycleLengths lengths = CropCycleLengths;
        ASSERT_FALSE(PerennialEditsDiffer(w, k, lengths, Crop, CropCycleLengths, CropDescription));
        c.Edit(w, lengths);
        EXPECT_EQ(CropEditsDiffer(w, k, Crop, CropDescription), c.AnnualDiffers);
        EXPECT_EQ(PerennialEditsDiffer(w, k, lengths, Crop, CropCycleLengths, CropDescription),
                  c.PerennialDiffers);
    }
    // Stored: a forage crop has no flowering, determinancy or fruits; a regrowing one roots from Zmax.
    CropWorkingCopy w = FillWorkingCopy(Crop, false);
    w.c.PotentialFruitExcess = 50;
    w.c.DaysToFloweringStart = 40;
    w.c.PlantingMethod = PlantingRegrowth;
    w.c.AssimilateTransfer.Considered = false;
    k.Determinancy = true;
    const rep_Crop annual = StoredCrop(w, k);
    const rep_Crop perennial = StoredPerennialCrop(w, k);
    EXPECT_EQ(annual.PotentialFruitExcess, 50);
    EXPECT_EQ(perennial.PotentialFruitExcess, -9);
    EXPECT_TRUE(annual.FloweringDeterminancy);
    EXPECT_FALSE(perennial.FloweringDeterminancy);
    EXPECT_EQ(perennial.DaysToFloweringStart, 0);
    EXPECT_DOUBLE_EQ(perennial.Zmin, perennial.Zmax);
    EXPECT_EQ(perennial.AssimilateTransfer, rep_AssimilateTransfer{});
}

// A crop transplanted in its first year is transplanted again in year 1 and regrows in later years.
TEST_F(PerennialEditor, AFirstYearTransplantedCropIsTransplantedInYearOne) {
    Crop.FirstYearSown = false;
    Crop.PlantingMethod = PlantingTransplanted;
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        EXPECT_TRUE(m.RadioTransplanted.Checked());
        m.ComboBoxYear.SetItemIndex(1);
        m.ComboBoxYearChange(m.ComboBoxYear);
        EXPECT_TRUE(m.RadioRegrowth.Checked());
        m.ComboBoxYear.SetItemIndex(0);
        m.ComboBoxYearChange(m.ComboBoxYear);
        EXPECT_TRUE(m.RadioTransplanted.Checked());
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

// Yes stores the perennial crop and writes the whole file with its calendar; reading it back gives the
// edits, the same calendar and no flowering or fruits whatever the working values were.
TEST_F(PerennialEditor, YesWritesTheCropWithItsInternalCalendar) {
    const rep_PerennialPeriod calendar = PerennialPeriod;
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        TypeYears(m, "12");
        EXPECT_TRUE(test::TypeInto(*m.Row("EditZ1")->Edit, "0.25"));
        test::ShowSheetsOf(m.RadioTransferOFF);
        ASSERT_TRUE(m.RadioTransferOFF.Click());
        m.Work.c.PotentialFruitExcess = 50;
        m.Work.c.FloweringDeterminancy = true;
        ASSERT_TRUE(m.SaveButton.Click());
    });
    EXPECT_FALSE(folder.Exists("DATA/Grass.CRO.new"));
    PerennialPeriod = rep_PerennialPeriod{};
    Reload();
    EXPECT_EQ(Crop.SelfThinningYears, 12);
    EXPECT_DOUBLE_EQ(Crop.FirstYearZmin, 0.25) << "the first year's Zmin is the one typed in year 1";
    EXPECT_EQ(Crop.AssimilateTransfer, rep_AssimilateTransfer{});
    EXPECT_EQ(Crop.PotentialFruitExcess, -9);
    EXPECT_FALSE(Crop.FloweringDeterminancy);
    EXPECT_EQ(PerennialPeriod.RestartDay, calendar.RestartDay);
    EXPECT_EQ(PerennialPeriod.RestartMonth, calendar.RestartMonth);
    EXPECT_EQ(PerennialPeriod.EndDay, calendar.EndDay);
    EXPECT_EQ(PerennialPeriod.EndMonth, calendar.EndMonth);
    EXPECT_EQ(PerennialPeriod.GenerateRestart, calendar.GenerateRestart);
    EXPECT_EQ(PerennialPeriod.GenerateEnd, calendar.GenerateEnd);
}

// Typing the days to emergence of a perennial crop moves its stages within the growing period its calendar
// sets: maturity and the start of senescence stay where a run and the reopened editor take them, and what
// the editor shows beside the calendar is what it saves.
TEST_F(PerennialEditor, TheDaysToEmergenceLeaveTheSeasonTheCalendarSets) {
    int emergence = 0, senescence = 0, maturity = 0;
    std::string shownSenescence, shownMaturity;
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        emergence = m.Work.c.DaysToEmergence + 3;
        senescence = m.Work.c.DaysToSenescenceStart;
        maturity = m.Work.c.DaysToMaturity;
        test::ShowSheetsOf(m.EditL0);
        EXPECT_TRUE(test::TypeInto(m.EditL0, std::to_string(emergence)));
        shownSenescence = rt::Trim(m.EditL123.Text());
        shownMaturity = rt::Trim(m.EditL1234.Text());
        ASSERT_TRUE(m.SaveButton.Click());
    });
    EXPECT_EQ(shownSenescence, std::to_string(senescence));
    EXPECT_EQ(shownMaturity, std::to_string(maturity));
    Reload();
    EXPECT_EQ(Crop.DaysToEmergence, emergence);
    EXPECT_EQ(Crop.DaysToSenescenceStart, senescence);
    EXPECT_EQ(Crop.DaysToMaturity, maturity);
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        EXPECT_EQ(m.Work.c.DaysToEmergence, emergence);
        EXPECT_EQ(m.Work.c.DaysToSenescenceStart, senescence);
        EXPECT_EQ(m.Work.c.DaysToMaturity, maturity);
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

// A crop file that cannot be written whole is not written at all: the old file, the crop and the edits
// stay, and the user is told which file failed.
TEST_F(PerennialEditor, AFailedWriteLeavesTheFileAndTheCropAsTheyWere) {
    const std::string file = folder.Read("DATA/Grass.CRO");
    const rep_Crop before = Crop;
    rt::CreateDirectories(DataPath + "Grass.CRO.new~"); // where the new file is put together
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    user.ExpectMessage(HasSubstr("Grass.CRO"));
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        TypeYears(m, "12");
        m.SaveButton.Click();
        EXPECT_TRUE(m.Showing());
        EXPECT_EQ(m.Work.c.SelfThinningYears, 12);
        ASSERT_TRUE(m.CancelButton.Click());
    });
    EXPECT_EQ(folder.Read("DATA/Grass.CRO"), file);
    EXPECT_EQ(Crop.SelfThinningYears, before.SelfThinningYears);
}

// A protected crop is saved only under another name, whole, with its calendar; the protected file stays.
TEST_F(PerennialEditor, AProtectedCropIsSavedUnderAnotherNameWithItsCalendar) {
    std::string text = folder.Read("DATA/Grass.CRO");
    text.replace(text.find("     1         : File not protected"), 11, "     0     ");
    folder.Write("DATA/Grass.CRO", text);
    user.OnModal("CopyMenu", [](ui::Form& f) {
        auto& copy = static_cast<TCopyMenu&>(f);
        test::TypeOver(copy.EditNewName, "Meadow");
        copy.CopyButton.Click();
    });
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        EXPECT_FALSE(m.SaveButton.Visible);
        TypeYears(m, "15");
        ASSERT_TRUE(m.SaveAsButton.Click());
    });
    EXPECT_EQ(folder.Read("DATA/Grass.CRO"), text);
    ASSERT_TRUE(folder.Exists("DATA/Meadow.CRO"));
    PerennialPeriod = rep_PerennialPeriod{};
    CropFileFull = DataPath + "Meadow.CRO";
    Reload();
    EXPECT_EQ(Crop.SelfThinningYears, 15);
    EXPECT_EQ(PerennialPeriod.EndMonth, 10);
}

// Cancel, and Cancel of the confirmation, leave the file byte for byte and the crop as it was.
TEST_F(PerennialEditor, CancelLeavesTheFileAsItWas) {
    const std::string file = folder.Read("DATA/Grass.CRO");
    const rep_Crop before = Crop;
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        TypeYears(m, "12");
        ASSERT_TRUE(m.CancelButton.Click());
    });
    test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel);
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        TypeYears(m, "12");
        ASSERT_TRUE(m.SaveButton.Click());
        EXPECT_TRUE(m.Showing()) << "a cancelled confirmation keeps the editor open";
        ASSERT_TRUE(m.CancelButton.Click());
    });
    EXPECT_EQ(folder.Read("DATA/Grass.CRO"), file);
    EXPECT_EQ(Crop.SelfThinningYears, before.SelfThinningYears);
}

// A later year of cultivation regrows from full rooting depth with a plant larger than a seedling; going
// back to year 1 plants again as in the first year.
TEST_F(PerennialEditor, ALaterYearRegrowsAndYearOneIsPlantedAgain) {
    struct Case {
        double Seedling, Regrowth, Expected;
    };
    for (const Case& c : {Case{5, 20, 20}, Case{5, 2, 50}, Case{5, 1e6, -1}}) {
        SCOPED_TRACE(c.Regrowth);
        Crop.SeedlingCover = c.Seedling;
        Crop.RegrowthPlantCover = c.Regrowth;
        CropWorkingCopy rule = FillWorkingCopy(Crop, false);
        ApplyCultivationYearToCopy(rule, 2);
        const double largest = rule.CCxPercent * 1e6 / rule.c.PlantsPerHa;
        EXPECT_DOUBLE_EQ(rule.c.RegrowthPlantCover, c.Expected < 0 ? largest : c.Expected);
        test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            m.ComboBoxYear.SetItemIndex(1);
            m.ComboBoxYearChange(m.ComboBoxYear);
            EXPECT_TRUE(m.RadioRegrowth.Checked());
            EXPECT_EQ(m.Label1From.Caption(), "From day 1 of regrowth to:");
            EXPECT_FALSE(m.EditL0.Visible) << "a regrowing stand has no emergence";
            EXPECT_FALSE(m.RadioSown.Enabled);
            EXPECT_FALSE(m.RadioTransplanted.Enabled);
            EXPECT_DOUBLE_EQ(m.Work.c.Zmin, m.Work.c.Zmax);
            EXPECT_EQ(m.LabelOnsetRule.Caption(),
                      "Specified restart: " + rt::Trim(DayNumberToText(test::Day(1, 4, 2014))));
            EXPECT_TRUE(m.PanelCtZr.Visible) << "the root zone does not deepen";
            EXPECT_FALSE(m.Row("EditTZmax")->Edit->Visible);
            EXPECT_FALSE(m.SpinDateLZmax.Visible);
            // The days to the canopy at regrowth are those of the regrowing plant's size.
            const rep_Crop& k = m.Work.c;
            EXPECT_EQ(k.DaysSeedlingToRegrowthCC,
                      DaysToInitialCanopy(PlantingRegrowth, k.PlantsPerHa, k.CGC, k.CCx,
                                          rule.c.RegrowthPlantCover, k.SeedlingCover));
            m.ComboBoxYear.SetItemIndex(0);
            m.ComboBoxYearChange(m.ComboBoxYear);
            EXPECT_TRUE(m.RadioSown.Checked());
            EXPECT_DOUBLE_EQ(m.Work.c.Zmin, Crop.FirstYearZmin);
            EXPECT_FALSE(m.PanelCtZr.Visible);
            EXPECT_TRUE(m.Row("EditTZmax")->Edit->Visible);
            ASSERT_TRUE(m.CancelButton.Click());
        });
    }
}

// A new first day sets the growing period up to the calendar's end; one of 20 days or less is refused
// with the message and the previous day stays in the controls (a crop that senesces in its last 20 days,
// which a season of 21 days holds).
TEST_F(PerennialEditor, TheFirstDaySetsTheGrowingPeriodAndTooShortAPeriodIsRefused) {
    test::WriteForageCrop(folder, 2014, true, [] { Crop.DaysToSenescenceStart = Crop.DaysToMaturity - 20; });
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        test::ShowSheetsOf(m.ComboDay);
        m.ComboMonth.SetItemIndex(4); // May
        m.FirstDayChange(m.ComboMonth);
        EXPECT_EQ(m.Work.SowingDay, test::Day(1, 5, 2014));
        EXPECT_EQ(m.Work.c.DaysToMaturity, test::Day(31, 10, 2014) - test::Day(1, 5, 2014) + 1);
        EXPECT_EQ(m.Work.c.DaysToMaturity - m.Work.c.DaysToSenescenceStart, 20);
        m.ComboDay.SetItemIndex(10); // 11 October: 21 days
        m.ComboMonth.SetItemIndex(9);
        m.FirstDayChange(m.ComboMonth);
        EXPECT_EQ(m.Work.SowingDay, test::Day(11, 10, 2014));
        ASSERT_TRUE(m.CancelButton.Click());
    });
    user.ExpectMessage(testing::StartsWith("ERROR:\nOnset day too close to End growing period"));
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        test::ShowSheetsOf(m.ComboDay);
        m.ComboDay.SetItemIndex(11);
        m.ComboMonth.SetItemIndex(9);
        m.FirstDayChange(m.ComboMonth);
        EXPECT_EQ(m.Work.SowingDay, test::Day(1, 4, 2014));
        EXPECT_EQ(m.ComboMonth.ItemIndex(), 3) << "the previous first day is shown again";
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

// The crop's own distance from senescence to maturity stays the file's whatever first days are tried: a
// season too short to hold it is refused in words (it would senesce from its first day), a day given back
// gives the crop back, and a description-only save writes the senescence as read. Calendar days and
// degree-days (10 a day at the default 5..25 degC: 300 from senescence to maturity).
TEST_F(PerennialEditor, FirstDaysTriedLeaveTheCropsOwnSenescence) {
    struct Try {
        int day, month;
        bool refused;
    };
    const std::vector<Try> tries = {{10, 10, true}, {1, 5, false}, {20, 9, false}, {1, 4, false}};
    for (const bool calendarDays : {true, false}) {
        SCOPED_TRACE(calendarDays ? "calendar days" : "degree-days");
        WriteSenescentGrass(calendarDays);
        const int days = Crop.DaysToMaturity - Crop.DaysToSenescenceStart;
        const int gdd = Crop.GDDToMaturity - Crop.GDDToSenescenceStart;
        user.ExpectMessage(HasSubstr("Growing period too short for the senescence of the crop"));
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            test::ShowSheetsOf(m.ComboDay);
            for (const Try& t : tries) {
                SCOPED_TRACE(std::to_string(t.day) + "/" + std::to_string(t.month));
                const int before = m.Work.SowingDay;
                m.ComboDay.SetItemIndex(t.day - 1);
                m.ComboMonth.SetItemIndex(t.month - 1);
                m.FirstDayChange(m.ComboMonth);
                EXPECT_EQ(m.Work.SowingDay, t.refused ? before : test::Day(t.day, t.month, 2014));
                EXPECT_GT(calendarDays ? m.Work.c.DaysToSenescenceStart : m.Work.c.GDDToSenescenceStart, 0);
            }
            const rep_Crop& c = m.Work.c;
            if (calendarDays)
                EXPECT_EQ(c.DaysToMaturity - c.DaysToSenescenceStart, days);
            else
                EXPECT_EQ(c.GDDToMaturity - c.GDDToSenescenceStart, gdd);
            EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "grass, described"));
            ASSERT_TRUE(m.SaveButton.Click());
        });
        Reload();
        EXPECT_EQ(CropDescription, "grass, described");
        EXPECT_EQ(Crop.DaysToMaturity, test::Day(31, 10, 2014) - test::Day(1, 4, 2014) + 1);
        if (calendarDays)
            EXPECT_EQ(Crop.DaysToMaturity - Crop.DaysToSenescenceStart, days);
        else
            EXPECT_EQ(Crop.GDDToMaturity - Crop.GDDToSenescenceStart, gdd);
    }
}

// A meadow in calendar days and one in degree-days whose own lengths are not those of any season (maturity
// after 180 days, senescence over the last 40 days or 400 degree-days, 30 days of storage): whatever first
// day of the year is tried, a save that changes the description writes the crop's own lengths, so the file
// differs from the one it had in its description alone (a degree-day crop's days to emergence, to maximum
// rooting and of the harvest index's build-up, and its coefficients per day, follow from its degree-days for
// the season the file is written for). A first day whose season cannot hold the crop is refused in words
// and leaves the file's bytes.
TEST_F(PerennialEditor, AFirstDayTriedAnywhereInTheYearSavesTheCropsOwnLengths) {
    const auto lengthLines = [](const std::string& file, bool calendarDays) {
        if (calendarDays) return file;
        std::string kept;
        for (const std::string& line : test::SplitLines(file)) {
            bool perDay = false;
            for (const char* derived : {"from sowing to emergence", "from sowing to maximum rooting depth",
                                        "Building up of Harvest Index starting", "(CGC)", "(CDC)"})
                perDay = perDay ||
                         (line.find(derived) != std::string::npos && line.find("GDD") == std::string::npos);
            kept += perDay ? "(a day line of the season)\n" : line + "\n";
        }
        return kept;
    };
    for (const bool calendarDays : {true, false}) {
        SCOPED_TRACE(calendarDays ? "calendar days" : "degree-days");
        int taken = 0, refused = 0;
        for (int day = test::Day(1, 1, 2014); day <= test::Day(31, 12, 2014); day += 9) {
            SCOPED_TRACE(DayNumberToText(day));
            test::WriteForageCrop(folder, 2014, calendarDays, [] {
                Crop.DaysToMaturity = 180;
                Crop.DaysToSenescenceStart = 140;
                if (!Crop.CalendarDaysMode) {
                    Crop.GDDToSenescenceStart = Crop.GDDToMaturity - 400;
                    Crop.GDDToFloweringStart = Crop.GDDFlowering = 0; // a forage crop does not flower
                }
                Crop.AssimilateTransfer = {true, 30, 20, 60};
            });
            const std::string original = folder.Read("DATA/Grass.CRO");
            user.ForgetMessages();
            user.AllowMessages();
            bool moved = false;
            test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                int d, mo, y;
                DayNumberToDate(day, d, mo, y);
                test::ShowSheetsOf(m.ComboDay);
                m.ComboDay.SetItemIndex(d - 1);
                m.ComboMonth.SetItemIndex(mo - 1);
                m.FirstDayChange(m.ComboMonth);
                moved = m.Work.SowingDay == day;
                if (!moved) {
                    ASSERT_TRUE(m.CancelButton.Click());
                    return;
                }
                EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "grass, described"));
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                ASSERT_TRUE(m.SaveButton.Click());
            });
            const std::string saved = folder.Read("DATA/Grass.CRO");
            if (!moved) {
                ++refused;
                ASSERT_FALSE(user.Messages().empty()) << "a refusal is told";
                EXPECT_THAT(user.Messages().front().Text, testing::StartsWith("ERROR:\n"));
                EXPECT_EQ(saved, original);
                continue;
            }
            ++taken;
            EXPECT_THAT(saved, testing::StartsWith("grass, described\r\n"));
            EXPECT_EQ(test::LinesThatDiffer(lengthLines(saved, calendarDays),
                                            lengthLines(original, calendarDays), 1),
                      "");
        }
        // Both kinds of day were tried: seasons taken, and the late ones refused.
        EXPECT_GT(taken, 0);
        EXPECT_GT(refused, 0);
    }
}

// An end of growth stored in the calendar's window that leaves the season no degree-day before the crop's
// senescence (an autumn-sown stand) is refused in words, in both languages: the crop keeps its
// calendar and its season, and no file is written with 0 degree-days to senescence.
TEST_F(PerennialEditor, ACalendarWhoseSeasonCannotHoldTheSenescenceIsNotTaken) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language ? "French" : "English");
        Language = language;
        WriteSenescentGrass(false);
        const std::string before = folder.Read("DATA/Grass.CRO");
        user.OnModal("GrowingPeriodForm", [](ui::Form& f) {
            EXPECT_TRUE(static_cast<TGrowingPeriodForm&>(f).ReturnButton.Click());
            PerennialPeriod.EndDay = 30; // the season of 1 to 30 April holds fewer than 300 degree-days
            PerennialPeriod.EndMonth = 4;
        });
        user.ExpectMessage(HasSubstr(language ? "pas plus que les 300 degrés-jours de la culture"
                                              : "no more than the crop's 300 growing degree-days"));
        test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
            test::ShowSheetsOf(m.UpdateButtonGP);
            ASSERT_TRUE(m.UpdateButtonGP.Click());
            EXPECT_EQ(PerennialPeriod.EndMonth, 10) << "the calendar is given back";
            EXPECT_EQ(m.Work.c.DaysToMaturity, test::Day(31, 10, 2014) - test::Day(1, 4, 2014) + 1);
            EXPECT_GT(m.Work.c.GDDToSenescenceStart, 0);
            ASSERT_TRUE(m.SaveButton.Click()); // nothing changed: no question, nothing written
        });
        EXPECT_EQ(folder.Read("DATA/Grass.CRO"), before);
    }
}

// A later year of cultivation shown and the year of sowing again gives back the day of sowing, not the
// restart of the later year: Main Menu leaves without a question and the crop keeps its sowing.
TEST_F(PerennialEditor, ALaterYearShownAndYearOneAgainKeepsTheSowing) {
    test::WriteForageCrop(folder, 2014, true, {}, [] { PerennialPeriod.RestartMonth = 3; });
    const std::string before = folder.Read("DATA/Grass.CRO");
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        test::ShowSheetsOf(m.ComboBoxYear);
        ASSERT_TRUE(m.ComboBoxYear.Pick(1));
        EXPECT_EQ(m.Work.SowingDay, test::Day(1, 3, 2014)) << "a later year restarts on 1 March";
        ASSERT_TRUE(m.ComboBoxYear.Pick(0));
        EXPECT_EQ(m.Work.SowingDay, test::Day(1, 4, 2014));
        ASSERT_TRUE(m.SaveButton.Click());
    });
    EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 4, 2014));
    EXPECT_EQ(folder.Read("DATA/Grass.CRO"), before);
}

// A description-only save of a calendar-day meadow writes its CGC as read, whatever whole days to full
// canopy it gives, also where those days are the input (the limited set) and in a later year of
// cultivation: the editor does not derive it again from them.
TEST_F(PerennialEditor, ADescriptionOnlySaveKeepsTheCGCAsRead) {
    for (const int year : {1, 3})
        for (const bool limited : {false, true})
            for (const double cgc : {0.12, 0.09, 0.15}) {
                SCOPED_TRACE(std::to_string(cgc) + (limited ? ", limited set" : ", full set") + ", year " +
                             std::to_string(year));
                test::WriteForageCrop(folder, 2014, true, [cgc] { Crop.CGC = cgc; });
                Simulation.CultivationYear = year;
                AdjustCropToCultivationYear(year, Crop);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                test::EditCropClosedByScript(
                    user, *CropPlusMenu,
                    [](TCropPlusMenu& m) {
                        EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "grass, described"));
                        ASSERT_TRUE(m.SaveButton.Click());
                    },
                    limited);
                Reload();
                EXPECT_EQ(CropDescription, "grass, described");
                EXPECT_DOUBLE_EQ(Crop.CGC, cgc);
            }
    Simulation.CultivationYear = 1;
}

// temperatures, mode and year; the growing period is determined again from the rules it leaves.
TEST_F(PerennialEditor, TheCalendarEditorOpensAndItsRulesSetTheCycleAgain) {
    int opened = 0;
    auto script = [&opened](ui::Form& f) {
        auto& g = static_cast<TGrowingPeriodForm&>(f);
        ++opened;
        EXPECT_EQ(g.EditModeCycle.Text(), "0");
        EXPECT_EQ(rt::Trim(g.EditLocalYearStartCropCycle.Text()), "2014");
        EXPECT_TRUE(g.ReturnButton.Click()); // nothing changed: it closes without a question
        PerennialPeriod.EndDay = 30;         // as if the user had confirmed a new end: 30 September
        PerennialPeriod.EndMonth = 9;
    };
    user.OnModal("GrowingPeriodForm", script);
    user.OnModal("GrowingPeriodForm", script);
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        test::ShowSheetsOf(m.UpdateButtonGP);
        ASSERT_TRUE(m.UpdateButtonGP.Click());
        EXPECT_EQ(m.Work.c.DaysToMaturity, test::Day(30, 9, 2014) - test::Day(1, 4, 2014) + 1);
        test::ShowSheetsOf(m.SpinButtonL1234);
        m.SpinButtonL1234.OnUpClick(m.SpinButtonL1234);
        EXPECT_EQ(m.Work.c.DaysToMaturity, test::Day(30, 9, 2014) - test::Day(1, 4, 2014) + 1)
            << "the spin does not step the cycle";
        ASSERT_TRUE(m.CancelButton.Click());
    });
    EXPECT_EQ(opened, 2);
    bool shown = false;
    user.OnModal("DisplayGPform", [&shown](ui::Form& f) {
        shown = true;
        f.CloseByUser();
    });
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        test::ShowSheetsOf(m.DisplayButtonGP);
        ASSERT_TRUE(m.DisplayButtonGP.Click());
        ASSERT_TRUE(m.CancelButton.Click());
    });
    EXPECT_TRUE(shown);
}

// New temperatures of a degree-day crop keep its cycle on the calendar's growing period and give that
// period its degree-days (the annual editor keeps the degree-days and moves the days).
TEST_F(PerennialEditor, NewTemperaturesOfADegreeDayCropKeepTheGrowingPeriod) {
    WriteGrass(false);
    ASSERT_FALSE(Crop.CalendarDaysMode);
    const int length = test::Day(31, 10, 2014) - test::Day(1, 4, 2014) + 1;
    test::EditCropClosedByScript(user, *CropPlusMenu, [length](TCropPlusMenu& m) {
        EXPECT_EQ(m.Work.c.DaysToMaturity, length);
        const int gdd = m.Work.c.GDDToMaturity;
        TCropPlusMenu::FieldRow* tbase = m.Row("EditTbase");
        ASSERT_NE(tbase, nullptr);
        EXPECT_TRUE(test::TypeInto(*tbase->Edit, rt::FormatReal(m.Work.c.Tbase + 2, 5, 1)));
        EXPECT_EQ(m.Work.c.DaysToMaturity, length);
        EXPECT_LT(m.Work.c.GDDToMaturity, gdd);
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

// Save with nothing to store still leaves `Crop` adjusted to the simulation's year of cultivation from the
// first-year values of the file, never to the year only shown.
TEST_F(PerennialEditor, SaveWithoutChangeReadjustsTheCropToTheSimulationsYear) {
    Simulation.CultivationYear = 3;
    AdjustCropToCultivationYear(3, Crop);
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        EXPECT_EQ(m.ComboBoxYear.ItemIndex(), 1);
        m.ComboBoxYear.SetItemIndex(0);
        m.ComboBoxYearChange(m.ComboBoxYear);
        ASSERT_TRUE(m.SaveButton.Click());
    });
    EXPECT_EQ(Crop.PlantingMethod, PlantingRegrowth);
    EXPECT_DOUBLE_EQ(Crop.Zmin, Crop.Zmax); // a later year regrows from the full root system
    EXPECT_EQ(Simulation.CultivationYear, 3);
}

// The depths (m) at which the root chart draws the front: the thick line along the bottom of the zone.
std::set<double> RootFrontDepths(const ui::Image& chart, double Zmax) {
    std::set<double> depths;
    for (const ui::DrawOp& op : chart.Picture.Ops)
        if (op.Kind == ui::DrawKind::LineTo && op.Pen.Width == 4)
            depths.insert(rt::Round(100.0 * op.Points.back().Y * RootZoneScale(Zmax) / chart.Height) / 100.0);
    return depths;
}

// Whichever year the editor showed at its last save, and a growing period stored in the year of sowing,
// the years after the first regrow from the full root system: the run's depth on day 1 and the root
// charts of the editor and of the display all stand at Zmax.
TEST_F(PerennialEditor, ALaterYearRootsFromItsMaximumDepthWhateverWasSavedLast) {
    CreateCropDisplayForms();
    CreateCalendarForms();
    const std::pair<std::string, std::function<void()>> saves[] = {
        {"editor showing year 1",
         [this] {
             test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
             test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
                 EXPECT_EQ(m.ComboBoxYear.ItemIndex(), 0);
                 EXPECT_TRUE(test::TypeInto(*m.Row("EditZ1")->Edit, "0.25"));
                 ASSERT_TRUE(m.SaveButton.Click());
             });
         }},
        {"editor showing a later year",
         [this] {
             Simulation.CultivationYear = 2;
             AdjustCropToCultivationYear(2, Crop);
             test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
             test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
                 EXPECT_EQ(m.ComboBoxYear.ItemIndex(), 1);
                 EXPECT_TRUE(test::TypeInto(*m.Row("EditKcTop")->Edit, "1.20"));
                 ASSERT_TRUE(m.SaveButton.Click());
             });
         }},
        {"growing period stored in year 1",
         [this] {
             AdjustCropToCultivationYear(1, Crop);
             user.OnModal("GrowingPeriodForm", [this](ui::Form& form) {
                 auto& f = static_cast<TGrowingPeriodForm&>(form);
                 EXPECT_TRUE(f.ComboMonth.Pick(4)) << "pick month";
                 test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                 EXPECT_TRUE(f.ReturnButton.Click());
             });
             EditPerennialCalendar(Crop.Tbase, Crop.Tupper, 0.0, true, 2014, true);
             EXPECT_EQ(PerennialPeriod.RestartMonth, 5) << "the growing period was stored";
         }},
    };
    for (const auto& [name, save] : saves) {
        SCOPED_TRACE(name);
        Simulation.CultivationYear = 1;
        // The first year's roots start shallower than the file's own minimum depth.
        test::WriteForageCrop(folder, 2014, true, [] { Crop.FirstYearZmin = 0.20; });
        save();
        Reload();
        Simulation.CultivationYear = 2;
        AdjustCropToCultivationYear(2, Crop);
        DeriveCropTimings();
        const double Zmax = Crop.Zmax;
        EXPECT_DOUBLE_EQ(Crop.Zmin, Zmax);
        EXPECT_DOUBLE_EQ(RootingDepthOnDay(RootExpansionOf(Crop), 1, 0, 0.0, Zmax), Zmax);

        const std::set<double> atZmax{rt::Round(100.0 * Zmax) / 100.0};
        test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            EXPECT_EQ(m.ComboBoxYear.ItemIndex(), 1);
            test::ShowSheetsOf(m.ImageRoot);
            EXPECT_EQ(RootFrontDepths(m.ImageRoot, Zmax), atZmax) << "editor";
            ASSERT_TRUE(m.CancelButton.Click());
        });
        user.OnModal("DisplayCropPlusMenu", [&](ui::Form& f) {
            auto& d = static_cast<TCropDisplayBase&>(f);
            EXPECT_EQ(RootFrontDepths(d.ChartRoot, Zmax), atZmax) << "display";
            ASSERT_TRUE(d.OkButton.Click());
        });
        ShowCropDisplay();
    }
}

} // namespace

namespace {

// The self-thinning sheet opens on the relative biomass with the year in which it falls to 85 %; its bars
// are the model's relative biomass of each year against year 2, and the decline is set directly or
// through that year.
TEST_F(PerennialEditor, SelfThinningIsChartedAsTheModelComputesIt) {
    user.ExpectMessage(HasSubstr("0.8"));
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        test::ShowSheetsOf(m.RadioPlotBrel);
        EXPECT_TRUE(m.RadioCCDecline.Checked());
        EXPECT_TRUE(m.RadioPlotBrel.Checked());
        EXPECT_TRUE(m.PanelDeclinePresentBrel.Visible);
        EXPECT_FALSE(m.PanelDeclinePresent.Visible);
        EXPECT_EQ(rt::Trim(m.ComboProcentBrel.Text()), "85");
        // Counted on the stand of the later years, which regrows, whichever year is shown.
        const rep_Crop stand = m.ThinningStand();
        EXPECT_EQ(stand.PlantingMethod, PlantingRegrowth);
        const int year = FindYearOfRelativeBiomass(stand, 85, 7, 0.5);
        EXPECT_EQ(m.BiomassDeclineYear(), year);
        EXPECT_EQ(rt::Trim(m.EditYearBrel.Text()), rt::IntToStr(year));
        const int n = 4 * m.ComboBoxny.ItemIndex() + 5;
        EXPECT_GE(n, std::max(year, 7)) << "the plotted years include both";
        const std::vector<double> model = RelativeBiomassOfYears(stand, n, 7, 0.5);
        const std::vector<int> tops = test::BarTops(m.ImageBthin, ui::clGreen);
        ASSERT_EQ(tops.size(), model.size());
        const int h = m.ImageBthin.Height;
        for (int j = 0; j < n; ++j)
            EXPECT_EQ(tops[j], rt::Round((1.0 - std::min(model[j] / 100.0, 0.995)) * h)) << "year " << j + 1;

        // A year of 3 needs no search: two years to 90 % with the shape of the speed chosen.
        ASSERT_TRUE(m.ComboSpeedBrel.Pick(2));
        EXPECT_TRUE(test::TypeInto(m.EditYearBrel, "3"));
        EXPECT_EQ(m.Work.c.SelfThinningYears, 2);
        EXPECT_DOUBLE_EQ(m.Work.c.SelfThinningShape, 0.2);
        // A later year is fitted back: the biomass has fallen to 85 % in that year, not before.
        EXPECT_TRUE(test::TypeInto(m.EditYearBrel, "12"));
        EXPECT_EQ(m.BiomassDeclineYear(), 12);

        // Set directly: the down arrow gives a slower decline, the up arrow a sharper one.
        ASSERT_TRUE(m.BitBtnSwitch2.Click());
        EXPECT_TRUE(m.RadioPlotCC.Checked());
        EXPECT_TRUE(m.PanelDeclinePresent.Visible);
        EXPECT_TRUE(test::TypeInto(m.EditCCxRoot, "0.5"));
        ASSERT_TRUE(m.SpinCCxRoot.ClickDown());
        EXPECT_NEAR(m.Work.c.SelfThinningShape, 0.55, 1e-9);
        ASSERT_TRUE(m.SpinCCxRoot.ClickUp());
        ASSERT_TRUE(m.SpinCCxRoot.ClickUp());
        EXPECT_NEAR(m.Work.c.SelfThinningShape, 0.45, 1e-9);
        // Which is what the words beside the two halves of both shape spins say.
        for (auto [spin, up, down] :
             {std::tuple{&m.SpinCCxRoot, &m.LabelSpeedIncrease, &m.LabelSpeedDecrease},
              std::tuple{&m.SpinCCxRootBis, &m.LabelSpeedIncreaseBis, &m.LabelSpeedDecreaseBis}}) {
            EXPECT_EQ(up->Caption(), " increase");
            EXPECT_EQ(down->Caption(), " decrease");
            EXPECT_EQ(up->Left, down->Left);
            EXPECT_GE(up->Left, spin->Left + spin->Width) << "beside the spin";
            EXPECT_LT(up->Top + up->Height / 2, spin->Top + spin->Height / 2) << "by its up half";
            EXPECT_GT(down->Top + down->Height / 2, spin->Top + spin->Height / 2) << "by its down half";
        }
        test::TypeInto(m.EditCCxRoot, "3"); // the range message keeps the field
        EXPECT_DOUBLE_EQ(m.Work.c.SelfThinningShape, 0.8) << "out of range: the limit";
        EXPECT_TRUE(test::TypeInto(m.EditYearCCx, "40"));
        EXPECT_GE(4 * m.ComboBoxny.ItemIndex() + 5, 40) << "the plotted years widen";

        // None and Present again: a crop without decline gets 7 years and a medium shape.
        ASSERT_TRUE(m.RadioNoCCdecline.Click());
        EXPECT_EQ(m.Work.c.SelfThinningYears, -9);
        EXPECT_FALSE(m.PanelDeclinePresent.Visible);
        ASSERT_TRUE(m.RadioCCDecline.Click());
        EXPECT_EQ(m.Work.c.SelfThinningYears, 7);
        EXPECT_DOUBLE_EQ(m.Work.c.SelfThinningShape, 0.5);
        EXPECT_TRUE(m.RadioPlotBrel.Checked());
        EXPECT_TRUE(m.PanelDeclinePresentBrel.Visible);

        // A stand that thins too slowly to fall to the percentage within the years searched.
        ASSERT_TRUE(m.BitBtnSwitch2.Click());
        EXPECT_TRUE(test::TypeInto(m.EditYearCCx, "127"));
        EXPECT_TRUE(test::TypeInto(m.EditCCxRoot, "0.8"));
        ASSERT_TRUE(m.BitBtnSwitch1.Click());
        ASSERT_TRUE(m.ComboProcentBrel.Pick(9)); // 50 %
        EXPECT_EQ(m.BiomassDeclineYear(), MaxSelfThinningYear);
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

} // namespace

namespace {

// What the perennial editor does unlike the annual one, and what the two share that a copy could lose,
// both opened on a regrowing degree-day crop.
TEST_F(PerennialEditor, WhereTheTwoEditorsDiffer) {
    struct Case {
        const char* What;
        bool Limited;
        std::function<bool(TCropNewMenu&)> Probe;
        bool Annual, Perennial;
    };
    const Case cases[] = {
        {"seedling cover of a regrowing crop shown in the full set", false,
         [](TCropNewMenu& m) { return m.EditCoverSeedling.Visible; }, false, true},
        {"seedling cover of a regrowing crop shown in the limited set", true,
         [](TCropNewMenu& m) { return m.EditCoverSeedling.Visible; }, false, false},
        {"length of the cycle typed rather than set by the calendar", false,
         [](TCropNewMenu& m) { return !m.EditL1234.ReadOnly; }, true, false},
        {"flowering sheet", false, [](TCropNewMenu& m) { return m.TabSheetFlower.TabVisible; }, true, false},
        {"CGC per degree-day of a new time to full canopy grows from the cover at regrowth", true,
         [](TCropNewMenu& m) {
             rep_Crop& c = m.Work.c;
             EXPECT_GE(c.DaysSeedlingToRegrowthCC, 1);
             EXPECT_TRUE(test::TypeInto(m.EditL12, rt::IntToStr(c.DaysToCCx + 6)));
             const int n = c.DaysToCCx - c.DaysToEmergence - c.DaysSeedlingToRegrowthCC;
             const int G = SumGDDOverDays(n, m.Work.SowingDay, c.Tbase, c.Tupper, m.Work.TminDefault,
                                          m.Work.TmaxDefault);
             // One curve from CCo: the growth from the cover at regrowth to full canopy takes G.
             const auto time = [&](double cover) { return TimeToReachCanopy(cover, c.CCo, c.CCx, 1.0); };
             const double cgc = (time(0.98 * c.CCx) - time(c.RegrowthCCo)) / G;
             // Kept to the decimals of the crop file; the degree-days to full canopy as reading takes them.
             return std::abs(c.CGCPerGDD - cgc) < 5e-7 &&
                    std::abs(c.GDDToCCx - (c.GDDToEmergence + c.GDDSeedlingToRegrowthCC + G)) <= 2;
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        for (bool perennial : {false, true}) {
            WriteGrass(false);
            Crop.SeedlingCover = 5;
            Crop.RegrowthPlantCover = 50;
            Simulation.CultivationYear = perennial ? 2 : 1;
            if (!perennial) {
                Crop.CropKind = CropKindFruitGrain;
                Crop.PlantingMethod = PlantingRegrowth;
            }
            bool opened = false, seen = false;
            auto probe = [&](ui::Form& f) {
                opened = true;
                auto& m = static_cast<TCropNewMenu&>(f);
                ASSERT_EQ(m.Work.c.PlantingMethod, PlantingRegrowth);
                seen = c.Probe(m);
                m.CancelButton.Click();
            };
            user.OnModal(perennial ? "CropPlusMenu" : "CropNewMenu", probe);
            OpenCropEditor(c.Limited);
            ASSERT_TRUE(opened);
            EXPECT_EQ(seen, perennial ? c.Perennial : c.Annual) << (perennial ? "perennial" : "annual");
        }
    }
}

} // namespace

namespace {

// The date spins of the calendar sheet step a stage a day within its limits; a refused step changes
// nothing.
TEST_F(PerennialEditor, TheDateSpinsStepTheStagesWithinTheirLimits) {
    test::EditCropClosedByScript(
        user, *CropPlusMenu,
        [](TCropPlusMenu& m) {
            rep_Crop& c = m.Work.c;
            test::ShowSheetsOf(m.SpinDateEmergence);
            const int em = c.DaysToEmergence, full = c.DaysToCCx;
            ASSERT_TRUE(m.SpinDateEmergence.ClickUp());
            EXPECT_EQ(c.DaysToEmergence, em + 1);
            EXPECT_EQ(c.DaysToCCx, full + 1) << "the stages after emergence move with it (limited set)";
            for (int i = 0; i < em + 5; ++i)
                m.SpinDateEmergence.ClickDown();
            EXPECT_EQ(c.DaysToEmergence, 0);
            for (int i = 0; i < full + 5; ++i)
                m.SpinDateFull.ClickDown();
            EXPECT_GT(c.DaysToCCx, c.DaysToEmergence) << "full canopy not before emergence";
            EXPECT_LE(c.CGC, 0.4 + 1e-9) << "nor faster than the largest CGC";
            // The roots deepen at most at the largest expansion rate.
            const double depth = c.Zmax - c.Zmin * ProgramSettings.RootStartDepthPercent / 100.0;
            const int fastest = rt::Round(c.DaysToEmergence / 2.0) +
                                rt::Round(depth / (ProgramSettings.MaxRootExpansion / 100.0));
            for (int i = 0; i < 300; ++i)
                m.SpinDateLZmax.ClickDown();
            EXPECT_EQ(c.DaysToMaxRootDepth, fastest);
            for (int i = 0; i < 300; ++i)
                m.SpinDateLZmax.ClickUp();
            EXPECT_EQ(c.DaysToMaxRootDepth, c.DaysToMaturity);
            const std::string dates = m.StartSenesenceDateLabel.Caption();
            for (int i = 0; i < 40; ++i)
                m.SpinDateSenes.ClickUp();
            EXPECT_EQ(c.DaysToSenescenceStart, c.DaysToMaturity);
            EXPECT_NE(m.StartSenesenceDateLabel.Caption(), dates) << "the dates shown follow";
            // The full set takes the time to full canopy from CGC: its date has no spin.
            test::ShowSheetsOf(m.RadioAllParam);
            ASSERT_TRUE(m.RadioAllParam.Click());
            EXPECT_FALSE(m.SpinDateFull.Visible);
            // A regrowing stand has no emergence to move.
            m.ComboBoxYear.SetItemIndex(1);
            m.ComboBoxYearChange(m.ComboBoxYear);
            EXPECT_FALSE(m.SpinDateEmergence.Visible);
            ASSERT_TRUE(m.CancelButton.Click());
        },
        true);
}

} // namespace

namespace {

// The storage period is set by days or by the date storage starts, always within the cycle; turning the
// transfer on gives a crop without values the usual ones, and turning it off keeps them.
TEST_F(PerennialEditor, TheTransferSheetKeepsTheStoragePeriodWithinTheCycle) {
    Crop.AssimilateTransfer = {false, 0, 0, 0};
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        const rep_AssimilateTransfer& t = m.Work.c.AssimilateTransfer;
        const int L = m.Work.c.DaysToMaturity;
        test::ShowSheetsOf(m.RadioTransferON);
        EXPECT_FALSE(m.TransferPanel.Visible);
        ASSERT_TRUE(m.RadioTransferON.Click());
        EXPECT_EQ(t, (rep_AssimilateTransfer{true, static_cast<int>(rt::Round(L / 5.0)), 80, 60}));
        EXPECT_TRUE(test::TypeInto(m.EditStoredEnd, "30"));
        ASSERT_TRUE(m.RadioTransferOFF.Click());
        ASSERT_TRUE(m.RadioTransferON.Click());
        EXPECT_EQ(t.StoredPercent, 30) << "off and on again keeps the values";

        // Storage from 1 October to the end on 31 October.
        ASSERT_TRUE(m.ComboDayTransfer.Pick(0));
        ASSERT_TRUE(m.ComboMonthTransfer.Pick(9));
        EXPECT_EQ(t.StorageDays, 31);
        EXPECT_EQ(rt::Trim(m.EditAssimPeriod.Text()), "31");
        EXPECT_EQ(m.LabelAssimPeriod.Caption(),
                  " " + rt::IntToStr(rt::Round(3100.0 / L)) + " % of crop cycle");
        // A start before the cycle stores over the whole cycle; the spin goes no further.
        ASSERT_TRUE(m.ComboMonthTransfer.Pick(0));
        EXPECT_EQ(t.StorageDays, L);
        ASSERT_TRUE(m.SpinButtonStorage.ClickUp());
        EXPECT_EQ(t.StorageDays, L);
        EXPECT_EQ(m.ComboMonthTransfer.ItemIndex(), 3) << "the first day of the cycle is shown";

        // Nothing stored: nothing mobilised, and its picture is hidden.
        EXPECT_TRUE(test::TypeInto(m.EditStoredEnd, "0"));
        EXPECT_EQ(rt::Trim(m.EditAssimStored.Text()), "0.0");
        EXPECT_FALSE(m.ImageAssimMobilized.Visible);
        EXPECT_TRUE(m.ImageStorageExponential.Visible) << "the season still produces";
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

} // namespace

namespace {

// Opening and saving a degree-day crop that nobody changed asks nothing and leaves its file alone.
TEST_F(PerennialEditor, AnUnchangedDegreeDayCropIsNotRewritten) {
    WriteGrass(false);
    const std::string file = folder.Read("DATA/Grass.CRO");
    for (int year : {1, 2}) {
        SCOPED_TRACE(year);
        Simulation.CultivationYear = year;
        test::EditCropClosedByScript(user, *CropPlusMenu,
                                     [](TCropPlusMenu& m) { ASSERT_TRUE(m.SaveButton.Click()); });
        EXPECT_EQ(folder.Read("DATA/Grass.CRO"), file);
    }
    // Its canopy dies before the end of the season: a start of senescence moved and put back leaves the
    // decline per degree-day of the file.
    Simulation.CultivationYear = 1;
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        const double cdc = m.Work.c.CDCPerGDD;
        test::ShowSheetsOf(m.SpinDateSenes);
        ASSERT_TRUE(m.SpinDateSenes.ClickDown());
        EXPECT_NE(m.Work.c.CDCPerGDD, cdc);
        ASSERT_TRUE(m.SpinDateSenes.ClickUp());
        EXPECT_DOUBLE_EQ(m.Work.c.CDCPerGDD, cdc);
        ASSERT_TRUE(m.SaveButton.Click());
    });
    EXPECT_EQ(folder.Read("DATA/Grass.CRO"), file);
}

} // namespace

// What the cultivation year shows of the season: the calendar names how the season starts, and the harvest
// index the forage crop's build-up reaches is left for the simulation after the editor closes (a forage
// crop always reaches HIo, so no shortfall is reported).
TEST_F(PerennialEditor, TheSeasonTypeAndTheHarvestIndexReached) {
    struct Case {
        int Year;
        bool FirstYearSown;
        int HIo, BuildUpDays;
        const char* Season[2];
    };
    const Case cases[] = {{1, true, 70, 40, {" sowing", " semis"}},
                          {1, false, 25, 300, {" transplanting", " repiquage"}},
                          {3, true, 70, 40, {" regrowth", " repousse"}},
                          {2, false, 70, 40, {" regrowth", " repousse"}}};
    for (const Case& k : cases)
        for (int lang : {0, 1}) {
            SCOPED_TRACE("year " + std::to_string(k.Year) + " HIo " + std::to_string(k.HIo) + " lang " +
                         std::to_string(lang));
            Language = lang;
            Simulation.CultivationYear = k.Year;
            Crop.HIo = k.HIo;
            Crop.HIBuildUpDays = k.BuildUpDays;
            Crop.FirstYearSown = k.FirstYearSown;
            Crop.PlantingMethod = k.FirstYearSown ? PlantingSown : PlantingTransplanted;
            WriteCropFile(CropFileFull);
            AppendPerennialPeriod(CropFileFull, PerennialPeriod);
            Reload();
            Simulation.ReachableHI = -1;
            std::string shortfall = "?", season;
            test::EditCropClosedByScript(user, *CropPlusMenu, [&shortfall, &season](TCropPlusMenu& m) {
                shortfall = m.LabelHIfinal.Visible ? m.LabelHIfinal.Caption() : "";
                season = m.LabelTypeSeason.Caption();
                EXPECT_TRUE(m.LabelTypeSeason.Visible);
                ASSERT_TRUE(m.CancelButton.Click());
            });
            EXPECT_EQ(Simulation.ReachableHI, k.HIo);
            EXPECT_EQ(shortfall, "");
            EXPECT_EQ(season, k.Season[lang]);
        }
}

namespace {

// The harvest-index sheet of a forage crop over its 214-day cycle (5 days to emergence): the HI axis, the
// share of the cycle the build-up takes, the days to harvest and HIo marked in the first year of the full
// set; a shortfall of the highest HI below HIo is reported and marked in every year.
TEST_F(PerennialEditor, TheHarvestIndexSheetOfAForageCrop) {
    struct Case {
        const char* What;
        int Year;
        bool Sown, Limited;
        int HIo, BuildUp;
        double Share; // of the chart's width taken by the build-up
        const char* Axis[4];
        const char* Percent;
        const char* Harvest[2];
        const char* Start[2];
        bool Reached; // HIo marked, with the button that tells when
    };
    const Case cases[] = {
        {"sown, year 1",
         1,
         true,
         false,
         100,
         107,
         0.5,
         {"25 %", "50 %", "75 %", "100 %"},
         "50",
         {" 209 days to harvest ", " 209 jours jusqu'à la récolte "},
         {"germination", "germination"},
         true},
        {"sown, year 1, limited set",
         1,
         true,
         true,
         30,
         43,
         43 / 214.0,
         {"10 %", "20 %", "30 %", "40 %"},
         "20",
         {" 209 days to harvest ", " 209 jours jusqu'à la récolte "},
         {"germination", "germination"},
         false},
        {"transplanted, build-up beyond maturity",
         1,
         false,
         false,
         30,
         400,
         1.0,
         {"10 %", "20 %", "30 %", "40 %"},
         "100",
         {" 209 days to harvest ", " 209 jours jusqu'à la récolte "},
         {"recovered", "rétabli"},
         true},
        {"regrowth, year 2",
         2,
         true,
         false,
         30,
         43,
         43 / 214.0,
         {"10 %", "20 %", "30 %", "40 %"},
         "20",
         {" 214 days to harvest ", " 214 jours jusqu'à la récolte "},
         {"regrowth", "repousse"},
         false},
    };
    for (const Case& k : cases)
        for (int lang : {0, 1}) {
            SCOPED_TRACE(std::string(k.What) + (lang == 1 ? " (fr)" : " (en)"));
            Language = lang;
            Simulation.CultivationYear = k.Year;
            Crop.HIo = k.HIo;
            Crop.HIBuildUpDays = k.BuildUp;
            Crop.FirstYearSown = k.Sown;
            Crop.PlantingMethod = k.Sown ? PlantingSown : PlantingTransplanted;
            WriteCropFile(CropFileFull);
            AppendPerennialPeriod(CropFileFull, PerennialPeriod);
            Reload();
            test::EditCropClosedByScript(
                user, *CropPlusMenu,
                [&](TCropPlusMenu& m) {
                    ASSERT_EQ(m.Work.c.DaysToMaturity, 214);
                    ASSERT_EQ(m.Work.c.DaysToEmergence, 5);
                    EXPECT_TRUE(m.HItabSheet.TabVisible);
                    test::ShowSheetsOf(m.ChartHI);
                    EXPECT_EQ(m.HItabSheet.Caption(), lang == 0 ? "  Harvest Index    " : " Indice Récolte ");
                    const ui::Label* axis[] = {&m.LabelHI1, &m.LabelHI2, &m.LabelHI3, &m.LabelHI4};
                    for (int i = 0; i < 4; ++i)
                        EXPECT_EQ(axis[i]->Caption(), k.Axis[i]);
                    EXPECT_EQ(rt::Trim(m.EditDaysToHIo.Text()), std::to_string(k.BuildUp));
                    EXPECT_EQ(m.LabelPercCycle.Caption(),
                              (lang == 0 ? "(at " : "(à ") + std::string(k.Percent) +
                                  (lang == 0 ? " % of the growing cycle)" : " % du cycle de croissance)"));
                    EXPECT_NEAR(m.Shape2NrDaysHI.Width, k.Share * m.ChartHI.Width, 1.5);
                    EXPECT_EQ(m.ShapeNrDaysHILine.Left, m.ChartHI.Left + m.Shape2NrDaysHI.Width - 1);
                    const bool regrowth = k.Year > 1;
                    EXPECT_EQ(m.ShapeNrDaysHI.Visible, !regrowth) << "a regrowing stand has HIo at once";
                    EXPECT_EQ(m.LabelHIo6.Enabled, !regrowth);
                    EXPECT_TRUE(m.Shape2NrDaysHI.Visible && m.ShapeRip.Visible && m.LabelHIini.Visible);
                    EXPECT_EQ(m.LabelHIharvest.Caption(), k.Harvest[lang]);
                    EXPECT_EQ(m.LabelHIini.Caption(), k.Start[lang]);
                    EXPECT_EQ(m.LabelMH1.Caption(), lang == 0 ? "end season " : "fin de saison ");
                    EXPECT_FALSE(m.LabelHIWarning.Visible);
                    EXPECT_FALSE(m.LabelHIfinal.Visible);
                    EXPECT_EQ(m.ButtonReached.Visible, k.Reached);
                    EXPECT_EQ(m.ShapeHI.Visible, k.Reached);
                    EXPECT_EQ(Simulation.ReachableHI, k.HIo);

                    // A highest HI below HIo.
                    m.ShowHIReached(k.HIo - 12);
                    EXPECT_TRUE(m.LabelHIWarning.Visible);
                    EXPECT_TRUE(m.LabelHIfinal.Visible);
                    EXPECT_EQ(m.LabelHIfinal.Caption(), (lang == 0 ? "maxium HI that can be reached ="
                                                                   : "maximum HI pouvant être atteint =") +
                                                            rt::FormatInt(k.HIo - 12, 3) + " %");
                    EXPECT_TRUE(m.ShapeHI.Visible) << "the shortfall is marked";
                    EXPECT_EQ(m.ButtonReached.Visible, k.Reached);
                    ASSERT_TRUE(m.CancelButton.Click());
                },
                k.Limited);
        }
}

// The build-up typed in days (within 0..400, text that is not a number refused) or, for a degree-day crop,
// in degree-days; the reached button tells when HIo is reached.
TEST_F(PerennialEditor, TheHarvestIndexBuildUpIsTypedAndItsEndTold) {
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    test::EditCropClosedByScript(user, *CropPlusMenu, [this](TCropPlusMenu& m) {
        rep_Crop& c = m.Work.c;
        EXPECT_FALSE(m.EditGDDaysToHIo.Visible) << "calendar days";
        EXPECT_TRUE(test::TypeInto(m.EditDaysToHIo, "20"));
        user.ExpectMessage(HasSubstr("\"x\" is not a number"));
        EXPECT_FALSE(test::TypeInto(m.EditDaysToHIo, "x"));
        EXPECT_EQ(c.HIBuildUpDays, 20);
        EXPECT_EQ(m.LabelPercCycle.Caption(), "(at 9 % of the growing cycle)");
        const int width = m.Shape2NrDaysHI.Width;
        user.ExpectMessage(HasSubstr("Maximum (="));
        EXPECT_FALSE(test::TypeInto(m.EditDaysToHIo, "500")) << "the message keeps the focus";
        EXPECT_EQ(c.HIBuildUpDays, 400);
        EXPECT_EQ(rt::Trim(m.EditDaysToHIo.Text()), "400");
        EXPECT_GT(m.Shape2NrDaysHI.Width, width);
        EXPECT_TRUE(test::TypeInto(m.EditDaysToHIo, "30"));
        EXPECT_FALSE(m.PanelHIreached.Visible);
        ASSERT_TRUE(m.ButtonReached.Click());
        EXPECT_TRUE(m.PanelHIreached.Visible);
        EXPECT_THAT(m.LabelReached.Caption(), HasSubstr("after 30 days, on 30 April 2014"));
        ASSERT_TRUE(m.CloseReachedButton.Click());
        EXPECT_FALSE(m.PanelHIreached.Visible);
        // The limited set does not tell it.
        ASSERT_TRUE(m.ButtonReached.Click());
        test::ShowSheetsOf(m.RadioSpecificParam);
        ASSERT_TRUE(m.RadioSpecificParam.Click());
        EXPECT_FALSE(m.ButtonReached.Visible);
        EXPECT_FALSE(m.PanelHIreached.Visible);
        ASSERT_TRUE(m.SaveButton.Click());
    });
    Reload();
    EXPECT_EQ(Crop.HIBuildUpDays, 30) << "saved";
    WriteGrass(false);
    test::EditCropClosedByScript(user, *CropPlusMenu, [](TCropPlusMenu& m) {
        rep_Crop& c = m.Work.c;
        ASSERT_FALSE(c.CalendarDaysMode);
        EXPECT_TRUE(test::TypeInto(m.EditGDDaysToHIo, "300"));
        const int days = DaysToAccumulateGDD(300, m.Work.SowingDay, c.Tbase, c.Tupper, m.Work.TminDefault,
                                             m.Work.TmaxDefault);
        ASSERT_GT(days, 0);
        EXPECT_EQ(c.HIBuildUpDays, days);
        EXPECT_EQ(rt::Trim(m.EditDaysToHIo.Text()), std::to_string(days));
        EXPECT_GE(c.GDDHIBuildUp, 300);
        EXPECT_TRUE(test::TypeInto(m.EditGDDaysToHIo, "0"));
        EXPECT_EQ(c.HIBuildUpDays, 0);
        EXPECT_EQ(m.LabelPercCycle.Caption(), "(at 0 % of the growing cycle)");
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

} // namespace

namespace {

// The forage crop's plant density, with the annual editor's checks: its plants per square metre follow what
// is typed, and letters leave the density and CCo as they were.
TEST_F(PerennialEditor, ThePlantDensityRefusesLettersAndItsPlantsPerSquareMetreFollow) {
    test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        ASSERT_TRUE(test::TypeInto(m.EditPlantDens, "200000"));
        EXPECT_EQ(m.LabelPlperm2.Caption(), "20.0 plants/m2");
        const double cco = m.Work.CCoPercent;
        user.ExpectMessage("ERROR:\rPlant density: \"abc\" is not a number");
        test::TypeInto(m.EditPlantDens, "abc");
        EXPECT_EQ(m.Work.c.PlantsPerHa, 200000);
        EXPECT_DOUBLE_EQ(m.Work.CCoPercent, cco);
        EXPECT_EQ(m.LabelPlperm2.Caption(), "20.0 plants/m2");
        ASSERT_TRUE(m.CancelButton.Click());
    });
}

} // namespace
namespace {

// A meadow set transplanted and shown in a later year ("not 1st") regrows from a cover at regrowth whose
// lowest value, CCo (2.775 %), the field shows as 2.77, in calendar days and in degree-days. That text
// left as it is, or typed, is taken without a word; a cover typed below it is refused with a word and the
// field gives back a cover it takes; every exit then leaves at once.
TEST_F(PerennialEditor, TheLowestCoverAtRegrowthIsTakenAsShownAndEveryExitLeaves) {
    for (const bool calendarDays : {true, false}) {
        SCOPED_TRACE(calendarDays ? "calendar days" : "degree-days");
        WriteGrass(calendarDays);
        Simulation.CultivationYear = 1;
        user.OnModal("FormSize", [](ui::Form& f) { ASSERT_TRUE(f.FindControl("CloseButton")->Click()); });
        test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            test::ShowSheetsOf(m.RadioTransplanted);
            ASSERT_TRUE(m.RadioTransplanted.Click());
            test::ShowSheetsOf(m.ComboBoxYear);
            ASSERT_TRUE(m.ComboBoxYear.Pick(1));
            test::ShowSheetsOf(m.EditCCo);
            ASSERT_EQ(rt::Trim(m.EditCCo.Text()), "2.77");
            EXPECT_TRUE(test::TypeInto(m.EditCCo, m.EditCCo.Text()));
            EXPECT_TRUE(test::TypeInto(m.EditCCo, "2.77"));
            EXPECT_EQ(rt::Trim(m.EditCCo.Text()), "2.77");
            user.ExpectMessage(HasSubstr("Minimum"));
            EXPECT_FALSE(test::TypeInto(m.EditCCo, "2.5"));
            EXPECT_EQ(rt::Trim(m.EditCCo.Text()), "2.77");
            EXPECT_TRUE(user.Messages().size() == 1u);
            ASSERT_TRUE(m.CancelButton.Click());
        });
        EXPECT_EQ(user.Messages().size(), 1u) << "no other message";
        user.ForgetMessages();
    }
}

// A field the program shows beyond the range its exit takes (roots said to reach their depth sooner than
// they can deepen, a canopy declining slower than the field takes) takes nothing when it is left as shown:
// Cancel leaves at once and says nothing.
TEST_F(PerennialEditor, CancelLeavesWhateverAFieldLeftAsShownHolds) {
    struct Case {
        const char* what;
        std::function<void()> crop;
        std::function<ui::Edit&(TCropPlusMenu&)> field;
        const char* shown;
    };
    const Case cases[] = {
        {"days to maximum rooting", [] { Crop.DaysToMaxRootDepth = 3; },
         [](TCropPlusMenu& m) -> ui::Edit& { return *m.Row("EditTZmax")->Edit; }, "3"},
        {"canopy decline", [] { Crop.CDC = 0.024; }, [](TCropPlusMenu& m) -> ui::Edit& { return m.EditCDC; },
         "2.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteForageCrop(folder, 2014, true, c.crop);
        test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            ui::Edit& field = c.field(m);
            test::ShowSheetsOf(field);
            ASSERT_TRUE(field.Click());
            EXPECT_EQ(rt::Trim(field.Text()), c.shown);
            EXPECT_TRUE(m.CancelButton.Click());
        });
        EXPECT_TRUE(user.Messages().empty());
    }
}

} // namespace
