// The perennial editor's season as a user sees it: on the year bar of the calendar sheet, in the dates of
// its stages, in the texts that follow how the season starts (sown, transplanted, regrowing) and the mode,
// in the temperatures of its cycle and in the default temperatures of a day.
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/PerennialCalendar.h"
#include "core/TempProcessing.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/CropEditing.h"
#include "support/Dates.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

class PerennialSeason : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    int year = 2014;

    void SetUp() override { test::StartPerennialEditorTest(); }
    void TearDown() override { Language = 0; }

    // A forage crop growing from 1 April to its fixed end of 31 October; `shape` adjusts it before it is
    // written with its calendar.
    void WriteGrass(bool calendarDays = true, const std::function<void()>& shape = {},
                    const std::function<void()>& period = {}) {
        test::WriteForageCrop(folder, year, calendarDays, shape, period);
    }
    static int IntOf(const ui::Edit& e) { return rt::ParseInt(rt::Trim(e.Text())).value_or(-999); }
    static void ExpectCentredOn(const ui::Label& label, const ui::Shape& mark) {
        EXPECT_LE(std::abs(label.Left + label.Width / 2 - mark.Left), 1) << label.Name << " on " << mark.Name;
    }
};

// The bar is 360 pixels for the 365 days from the first day of the month chosen; a season that runs past
// its end goes on from its start, and one that runs round it more than once says so and ends on the bar.
TEST_F(PerennialSeason, TheSeasonLiesOnTheYearBarInProportion) {
    struct Case {
        const char* What;
        int FirstMonth, Day, Month, Length;
        int Left, Width;   // of the season up to the end of the bar, pixels from the bar's start
        bool Wraps, Extra; // runs past the bar's end; round it more than once
        int Width2, End;   // of its part from the bar's start; where it ends
        const char* First; // the first month shown
    };
    const Case cases[] = {
        {"inside the bar", 0, 1, 4, 214, 89, 211, false, false, 0, 299, "Jan"},
        {"a whole year from the bar's start", 3, 1, 4, 365, 0, 360, false, false, 0, 359, "Apr"},
        {"across its end, to 30 March", 2, 1, 11, 150, 242, 118, true, false, 30, 29, "Mar"},
        {"round it more than once", 0, 1, 7, 800, 179, 181, true, true, 248, 247, "Jan"},
    };
    WriteGrass();
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        const int x0 = m.ShapeDNr1.Left;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.What);
            m.ComboBoxM1.SetItemIndex(c.FirstMonth);
            m.ShowCycleOnYearBar(DateToDayNumber(c.Day, c.Month, 2014), c.Length);
            EXPECT_EQ(m.LabelM1.Caption(), c.First);
            EXPECT_EQ(m.Shape1Cycle.Left - x0, c.Left);
            EXPECT_EQ(m.Shape1Cycle.Width, c.Width);
            EXPECT_EQ(m.ShapeC1.Left, m.Shape1Cycle.Left);
            EXPECT_EQ(m.Shape2Cycle.Visible, c.Wraps);
            EXPECT_EQ(m.ShapeDL2.Visible, c.Wraps);
            EXPECT_EQ(m.ShapeExtraLine.Visible, c.Extra);
            EXPECT_EQ(m.ShapeExtraLineBack.Visible, c.Extra);
            if (c.Wraps) {
                EXPECT_EQ(m.Shape2Cycle.Left, x0);
                EXPECT_EQ(m.Shape2Cycle.Width, c.Width2);
            }
            EXPECT_EQ(m.ShapeCN.Left - x0, c.End);
            ExpectCentredOn(m.LabelC1, m.ShapeC1);
            ExpectCentredOn(m.LabelC2, m.ShapeC1);
            ExpectCentredOn(m.LabelMH5, m.ShapeCN);
        }
    });
}

// The user chooses the first month; the month names and the season follow, in either language.
TEST_F(PerennialSeason, TheFirstMonthChosenStartsTheBar) {
    WriteGrass();
    for (int language : {0, 1}) {
        Language = language;
        SCOPED_TRACE(language);
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            EXPECT_EQ(m.ComboBoxM1.ItemIndex(), 0);
            EXPECT_EQ(m.LabelM1.Caption(), "Jan");
            EXPECT_EQ(m.Labelm12.Caption(), language == 1 ? "Déc" : "Dec");
            EXPECT_EQ(m.LabelC1.Caption(), language == 1 ? "jour 1" : "day 1");
            EXPECT_EQ(m.LabelMH5.Caption(), language == 1 ? "fin de saison " : "end season ");
            ASSERT_TRUE(m.CropPages.SelectTab(m.TabGrowingPeriod.PageIndex()));
            ASSERT_TRUE(m.ComboBoxM1.Pick(3));
            EXPECT_EQ(m.LabelM1.Caption(), language == 1 ? "Avr" : "Apr");
            EXPECT_EQ(m.LabelM8.Caption(), language == 1 ? "Nov" : "Nov");
            EXPECT_EQ(m.Shape1Cycle.Left, m.ShapeDNr1.Left) << "the season starts on 1 April";
            EXPECT_FALSE(m.Shape2Cycle.Visible);
        });
    }
}

// What the window says of the start of the season and of its stages follows the planting method of the
// year shown and the mode, in both languages.
TEST_F(PerennialSeason, TextsFollowThePlantingMethodAndTheMode) {
    enum Method { Sown, Transplanted, Regrowth };
    struct Texts {
        const char *From, *L0, *Season;
    };
    const Texts en[] = {{"From day 1 after sowing to:", "emergence", " sowing"},
                        {"From day 1 after transplanting to:", "recovered", " transplanting"},
                        {"From day 1 of regrowth to:", "", " regrowth"}};
    const Texts fr[] = {{"Du 1er jour après semis jusqu'à:", "émergence", " semis"},
                        {"Du 1er jour après repiquage à:", "rétabli", " repiquage"},
                        {"Du 1er jour de la repousse à:", "", " repousse"}};
    for (bool gdd : {false, true})
        for (Method method : {Sown, Transplanted, Regrowth}) {
            WriteGrass(!gdd, [method] { Crop.FirstYearSown = method == Sown; });
            Simulation.CultivationYear = method == Regrowth ? 2 : 1;
            for (int language : {0, 1}) {
                Language = language;
                SCOPED_TRACE(std::string(gdd ? "degree-days " : "days ") + std::to_string(method) + " " +
                             std::to_string(language));
                const Texts& t = (language == 1 ? fr : en)[method];
                test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                    const rep_Crop& c = m.Work.c;
                    EXPECT_EQ(c.PlantingMethod, method == Sown           ? PlantingSown
                                                : method == Transplanted ? PlantingTransplanted
                                                                         : PlantingRegrowth);
                    EXPECT_EQ(m.Label1From.Caption(), t.From);
                    EXPECT_EQ(m.LabelTypeSeason.Caption(), t.Season);
                    EXPECT_EQ(m.LabelC2.Caption(), language == 1 ? "saison" : "season");
                    EXPECT_EQ(m.LabelIniCrop.Caption(), language == 1 ? "saison" : "season");
                    EXPECT_EQ(m.LabelCCini.Caption(), method == Regrowth ? " CCini   " : " CCo   ");
                    // A regrowing stand has no emergence to show or set.
                    EXPECT_EQ(m.EditL0.Visible, method != Regrowth);
                    EXPECT_EQ(m.LabelGDDL0.Visible, method != Regrowth);
                    EXPECT_EQ(m.LabelDateEmergence.Visible, method != Regrowth);
                    if (method != Regrowth) {
                        EXPECT_EQ(m.LabelL0.Caption(), t.L0);
                        const bool sown = method == Sown;
                        EXPECT_EQ(m.LabelDateEmergence.Caption(),
                                  language == 1 ? (sown ? "à l'émergence " : "au reprise ")
                                                : (sown ? "to emergence " : "to recovered transplant "));
                    }
                    // Its full canopy counts from where its canopy curve starts, in the edit and the date.
                    const int shift = method == Regrowth ? c.DaysToEmergence + c.DaysSeedlingToRegrowthCC : 0;
                    ASSERT_GE(c.DaysSeedlingToRegrowthCC, 0);
                    EXPECT_EQ(IntOf(m.EditL12), c.DaysToCCx - shift);
                    EXPECT_EQ(m.MaxCoverDateLabel.Caption(),
                              rt::Trim(DayNumberToText(m.Work.SowingDay + c.DaysToCCx - shift)));
                    // The degree-days only in degree-day mode, counted the same way.
                    const std::string unit = language == 1 ? "degrés-jours" : "GDD";
                    if (gdd) {
                        const int g = method == Regrowth
                                          ? c.GDDToCCx - c.GDDToEmergence - c.GDDSeedlingToRegrowthCC
                                          : c.GDDToCCx;
                        EXPECT_THAT(m.LabelGDDL12.Caption(), HasSubstr(std::to_string(g) + " " + unit));
                    } else {
                        EXPECT_THAT(m.LabelGDDL12.Caption(), testing::Not(HasSubstr(unit)));
                    }
                    // Beside the dates of the stages, their degree-days.
                    EXPECT_EQ(m.LabelUnit.Visible, gdd);
                    EXPECT_EQ(m.GDDHarvestLab.Visible, gdd);
                    EXPECT_EQ(m.GDDGerminationLab.Visible, gdd && method != Regrowth);
                    if (gdd) {
                        EXPECT_EQ(m.LabelUnit.Caption(), language == 1 ? "degrés-jours" : "degree-days");
                        EXPECT_EQ(m.GDDHarvestLab.Caption(), " " + std::to_string(c.GDDToMaturity) + " ");
                        EXPECT_EQ(m.GDDMaxCanopyLab.Caption(),
                                  " " + std::to_string(m.ShownGDDToFullCanopy()) + " ");
                        EXPECT_EQ(m.GDDHarvestLab.Top, m.HarvestDateLabel.Top);
                    }
                    EXPECT_EQ(m.LabelModeDevelopment.Caption(),
                              language == 1 ? (gdd ? "Mode sélectionné pour le "
                                                     "développement: Degrés-jours"
                                                   : "Mode sélectionné pour le "
                                                     "développement: Jours calendaires")
                              : gdd         ? "Selected Mode for development: Growing degree-days"
                                            : "Selected Mode for development: Calendar days");
                    // In the limited set only seedlings have a class of initial cover to choose.
                    EXPECT_FALSE(m.StartCanopySizeComboBox.Visible);
                    ASSERT_TRUE(m.RadioSpecificParam.Click());
                    EXPECT_EQ(m.StartCanopySizeComboBox.Visible, method == Sown);
                });
            }
        }
}

// A typed time to full canopy of a regrowing stand counts from where its canopy curve starts, as shown.
TEST_F(PerennialSeason, ARegrowingStandsTimeToFullCanopyIsTypedAsShown) {
    WriteGrass();
    Simulation.CultivationYear = 2;
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        ASSERT_TRUE(m.RadioSpecificParam.Click());
        ASSERT_TRUE(m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex()));
        ASSERT_TRUE(m.DevPageControl.SelectTab(m.CanopySheet.PageIndex()));
        const rep_Crop& c = m.Work.c;
        const int shift = c.DaysToEmergence + c.DaysSeedlingToRegrowthCC;
        ASSERT_FALSE(m.EditL12.ReadOnly);
        ASSERT_TRUE(test::TypeInto(m.EditL12, "40"));
        EXPECT_EQ(c.DaysToCCx, 40 + shift);
        EXPECT_EQ(IntOf(m.EditL12), 40);
        // Its bar too, in proportion to the season, and no emergence bar.
        EXPECT_EQ(m.ShapeFullCanopy.Width,
                  static_cast<int>(rt::Round(TCropNewMenu::StageBarWidth * 40.0 / c.DaysToMaturity)));
        EXPECT_EQ(m.LMaxCanopyLabel.Caption(), " 40 ");
        EXPECT_FALSE(m.ShapeEmergence.Visible);
        EXPECT_FALSE(m.LGerminationLabel.Visible);
    });
}

// A later year switched to degree-days has degree-days to its canopy at regrowth, and so to full canopy.
TEST_F(PerennialSeason, ARegrowingStandSwitchedToDegreeDaysReachesFullCanopyInThem) {
    WriteGrass(true, [] { Crop.RegrowthPlantCover = 4 * Crop.SeedlingCover; });
    Simulation.CultivationYear = 2;
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        ASSERT_GE(m.Work.c.DaysSeedlingToRegrowthCC, 1);
        ASSERT_TRUE(m.CropPages.SelectTab(m.SheetMode.PageIndex()));
        ASSERT_TRUE(m.RadioGDDays.Click());
        const rep_Crop& c = m.Work.c;
        ASSERT_FALSE(c.CalendarDaysMode);
        EXPECT_GE(c.GDDSeedlingToRegrowthCC, 0);
        const int g = m.ShownGDDToFullCanopy();
        EXPECT_GT(g, 0);
        EXPECT_THAT(m.LabelGDDL12.Caption(), HasSubstr(std::to_string(g) + " GDD"));
        EXPECT_EQ(m.GDDMaxCanopyLab.Caption(), " " + std::to_string(g) + " ");
    });
}

// Every later year regrows: the editor opens on the canopy at regrowth the crop holds (its plants' cover,
// which need not lie on a whole day of the curve); a cover typed or stepped is a point of the canopy curve,
// whole days from the seedling. A typed cover between two points goes on to the next point in the
// direction of the change, and the spin steps a day along the curve each way.
TEST_F(PerennialSeason, TheCanopyAtRegrowthStepsFromDayToDayOfTheCurve) {
    WriteGrass(true, [] { Crop.RegrowthPlantCover = 4 * Crop.SeedlingCover; });
    Simulation.CultivationYear = 2;
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        const rep_Crop& c = m.Work.c;
        ASSERT_EQ(c.PlantingMethod, PlantingRegrowth);
        ASSERT_TRUE(m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex()));
        ASSERT_TRUE(m.DevPageControl.SelectTab(m.TabSheetCCo.PageIndex()));
        ASSERT_TRUE(m.SpinButtonCCo.Visible);
        auto cover = [&] { return 100.0 * c.RegrowthCCo; };
        auto point = [&](int day) { return 100.0 * CanopyGrowthCurve(day, c.CCo, c.CGC, c.CCx); };
        const int day = c.DaysSeedlingToRegrowthCC;
        ASSERT_GE(day, 1);
        EXPECT_EQ(cover(), 100.0 * Crop.RegrowthCCo);
        EXPECT_EQ(c.RegrowthPlantCover, Crop.RegrowthPlantCover);
        const double next = point(day + 1), before = point(day - 1);
        // A quarter of the way up goes on to the next day's point, a quarter of the way down to the day
        // before: never back to the point the user left.
        ASSERT_TRUE(test::TypeInto(m.EditCCo, rt::FormatReal(cover() + 0.25 * (next - cover()), 8, 2)));
        EXPECT_EQ(c.DaysSeedlingToRegrowthCC, day + 1);
        EXPECT_NEAR(cover(), next, 0.005);
        ASSERT_TRUE(test::TypeInto(m.EditCCo, rt::FormatReal(next - 0.75 * (next - point(day)), 8, 2)));
        EXPECT_EQ(c.DaysSeedlingToRegrowthCC, day);
        ASSERT_TRUE(m.SpinButtonCCo.ClickDown());
        EXPECT_EQ(c.DaysSeedlingToRegrowthCC, day - 1);
        EXPECT_NEAR(cover(), before, 0.005);
        EXPECT_EQ(rt::Trim(m.EditCCo.Text()), rt::Trim(rt::FormatReal(cover(), 8, 2)));
        ASSERT_TRUE(m.SpinButtonCCo.ClickUp());
        EXPECT_EQ(c.DaysSeedlingToRegrowthCC, day);
    });
}

// A regrowing stand whose plants already cover as much as full canopy has no canopy growth to show or
// set: no time to full canopy, no date for it, no growth coefficient.
TEST_F(PerennialSeason, AStandRegrowingAtFullCanopyHasNoCanopyGrowth) {
    WriteGrass(true, [] { Crop.RegrowthPlantCover = 1e6; });
    Simulation.CultivationYear = 2;
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        EXPECT_EQ(m.Work.c.DaysSeedlingToRegrowthCC, -9);
        EXPECT_EQ(m.EditCCo.Text(), rt::FormatReal(m.Work.CCxPercent, 8, 2)) << "it starts at CCx";
        EXPECT_EQ(IntOf(m.EditL12), -9);
        EXPECT_FALSE(m.EditL12.Visible);
        EXPECT_FALSE(m.LabelL12.Enabled);
        EXPECT_FALSE(m.CGCPanel.Visible);
        EXPECT_FALSE(m.MaxCoverDateLabel.Visible);
        EXPECT_FALSE(m.LabelDateFull.Visible);
        EXPECT_FALSE(m.ShapeFullCanopy.Visible);
        EXPECT_FALSE(m.LMaxCanopyLabel.Visible);
    });
}

// A season over the year's end, as in the southern hemisphere: it runs past the end of the year bar, and
// the months it grows in are green over the year's end on the temperature sheet.
TEST_F(PerennialSeason, ASeasonOverTheYearsEndIsShownAcrossIt) {
    const int length = DateToDayNumber(31, 3, 2015) - test::Day(1, 10, year) + 1;
    WriteGrass(
        true,
        [&] {
            Crop.FirstCropDay = test::Day(1, 10, year);
            Crop.DaysToMaturity = length;
            Crop.DaysToSenescenceStart = length - 30;
            Crop.DaysToMaxRootDepth = std::min(Crop.DaysToMaxRootDepth, length);
        },
        [] {
            PerennialPeriod.RestartMonth = 10;
            PerennialPeriod.EndMonth = 3;
            PerennialPeriod.EndDay = 31;
            PerennialPeriod.EndYearsToAdd = 1;
        });
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        ASSERT_EQ(m.Work.SowingDay, test::Day(1, 10, year));
        ASSERT_EQ(m.Work.c.DaysToMaturity, length);
        EXPECT_TRUE(m.Shape2Cycle.Visible);
        EXPECT_EQ(m.Shape2Cycle.Width, 89) << "from 1 January to 31 March";
        ASSERT_TRUE(m.CropPages.SelectTab(m.TabSheetStressTemp.PageIndex()));
        std::vector<ui::TColor> months;
        for (const ui::DrawOp& op : m.ImageMonths.Canvas.Ops())
            if (op.Kind == ui::DrawKind::Rectangle) months.push_back(op.Brush.Color);
        ASSERT_GE(months.size(), 12u);
        months.erase(months.begin(), months.end() - 12);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(months[i], i >= 9 || i <= 2 ? ui::clGreen : ui::clSilver) << "month " << i + 1;
    });
}

// A season whose senescence or deepest rooting is only reached at maturity dates them on the last day of
// the season, not on the day after it.
TEST_F(PerennialSeason, AStageReachedAtMaturityIsDatedOnTheSeasonsLastDay) {
    WriteGrass(true, [] {
        Crop.DaysToSenescenceStart = Crop.DaysToMaturity;
        Crop.DaysToMaxRootDepth = Crop.DaysToMaturity;
    });
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        ASSERT_EQ(m.Work.c.DaysToSenescenceStart, m.Work.c.DaysToMaturity);
        const std::string last = rt::Trim(DayNumberToText(test::Day(31, 10, year)));
        EXPECT_EQ(m.HarvestDateLabel.Caption(), last);
        EXPECT_EQ(m.StartSenesenceDateLabel.Caption(), last);
        EXPECT_EQ(m.ZmaxDateLabel.Caption(), last);
        // A day earlier starts it on the last day; a day earlier again, the day before.
        ASSERT_TRUE(m.CropPages.SelectTab(m.TabGrowingPeriod.PageIndex()));
        ASSERT_TRUE(m.SpinDateSenes.ClickDown());
        EXPECT_EQ(m.StartSenesenceDateLabel.Caption(), last);
        ASSERT_TRUE(m.SpinDateSenes.ClickDown());
        EXPECT_EQ(m.StartSenesenceDateLabel.Caption(), rt::Trim(DayNumberToText(test::Day(30, 10, year))));
    });
}

// The temperatures of the cycle that the degree-day charts read follow the growing period when it moves,
// and are left alone while it does not.
TEST_F(PerennialSeason, TheCyclesTemperaturesFollowTheGrowingPeriod) {
    year = 1993;
    folder.CopyResource("DATA/Wageningen.Tnx");
    TemperatureFile = "Wageningen.Tnx";
    TemperatureFileFull = DataPath + TemperatureFile;
    std::string description;
    LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
    WriteGrass();
    if (folder.Exists("SIMUL/TCrop.SIM")) folder.Remove("SIMUL/TCrop.SIM");
    auto days = [](const TCropPlusMenu& m) {
        return static_cast<int>(m.CycleTemperaturesShown()->Tmin.size());
    };
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        EXPECT_EQ(days(m), test::Day(31, 10, year) - test::Day(1, 4, year) + 1);
        ASSERT_TRUE(m.CropPages.SelectTab(m.TabGrowingPeriod.PageIndex()));
        ASSERT_TRUE(m.ComboMonth.Pick(4)); // May: the season runs from 1 May to its end
        ASSERT_EQ(m.Work.SowingDay, test::Day(1, 5, year));
        EXPECT_EQ(days(m), test::Day(31, 10, year) - test::Day(1, 5, year) + 1);
        double tmin = 0, tmax = 0;
        TemperatureDays first(test::Day(1, 5, year));
        first.Next(tmin, tmax);
        EXPECT_NEAR(m.CycleTemperaturesShown()->Tmin[0], tmin, 5e-5);
        EXPECT_NEAR(m.CycleTemperaturesShown()->Tmax[0], tmax, 5e-5);
        // A change that leaves the period as it is does not read the temperatures again.
        const HeldCycleTemperatures kept = m.CycleTemperaturesShown();
        ASSERT_TRUE(m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex()));
        ASSERT_TRUE(m.DevPageControl.SelectTab(m.CanopySheet.PageIndex()));
        ASSERT_TRUE(m.SpinButtonCCx.ClickDown());
        EXPECT_EQ(m.CycleTemperaturesShown(), kept);
    });
    EXPECT_FALSE(folder.Exists("SIMUL/TCrop.SIM")) << "only a run writes the crop's cycle temperatures";
}

// Default temperatures at which a day gives no degree-days are widened, a degree at a time, until it
// does; the editor shows them where no temperature file gives the days, and keeps them when it saves.
TEST_F(PerennialSeason, DefaultTemperaturesWithoutDegreeDaysAreWidened) {
    ProgramSettings.GroundwaterConstant = true; // no groundwater file for the crop's compartments to read
    WriteGrass();
    const double tbase = Crop.Tbase;
    ProgramSettings.DefaultTmin = tbase - 6;
    ProgramSettings.DefaultTmax = tbase - 2;
    for (int language : {0, 1}) {
        Language = language;
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            const double tmin = m.Work.TminDefault, tmax = m.Work.TmaxDefault;
            EXPECT_DOUBLE_EQ(tmin, tbase - 6) << "the maximum is raised while the minimum is below Tbase";
            EXPECT_GT(tmax, tbase - 2);
            EXPECT_DOUBLE_EQ(tmax, std::round(tmax - tbase) + tbase) << "by whole degrees";
            const int method = ProgramSettings.GDDMethod;
            EXPECT_GT(DailyGrowingDegrees(method, tbase, Crop.Tupper, tmin, tmax), 0.0);
            EXPECT_LE(DailyGrowingDegrees(method, tbase, Crop.Tupper, tmin, tmax - 1), 0.0) << "no further";
            EXPECT_EQ(m.TMinGSlabel1.Caption(), " Tmin: " + rt::Trim(rt::FormatReal(tmin, 5, 1)) + " °C ");
            EXPECT_EQ(m.TmaxGSlabel2.Caption(), " Tmax: " + rt::Trim(rt::FormatReal(tmax, 5, 1)) + " °C ");
            EXPECT_TRUE(m.TMinGSlabel1.Visible);
            ASSERT_TRUE(m.SaveButton.Click());
            EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmax, tmax);
        });
        ProgramSettings.DefaultTmax = tbase - 2;
    }
}

} // namespace

namespace {

// In the year of sowing a calendar file sets the onset, and the calendar sheet says whether the file
// generates or specifies it; without a calendar file nothing is said.
TEST_F(PerennialSeason, TheFirstYearTellsHowTheCalendarFileSetsTheOnset) {
    auto line = [](int v) { return rt::FormatInt(v, 10) + "    : text\n"; };
    folder.Write("DATA/Fixed.CAL", "fixed\n         7.1  : version\n" + line(0) + line(-9) + line(-9) +
                                       line(DateToDayNumber(1, 4, 1901)) + line(-9) + line(-9) + line(-9));
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        WriteGrass();
        CalendarFile = "Fixed.CAL";
        CalendarFileFull = DataPath + CalendarFile;
        test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            ASSERT_TRUE(m.CropPages.SelectTab(m.TabGrowingPeriod.PageIndex()));
            EXPECT_TRUE(m.PanelCalendarFile.Visible);
            EXPECT_EQ(m.TCropNewMenu::LabelOnsetRule.Caption(),
                      language == 0 ? " Specified in Calendar File:   "
                                    : " Spécifié dans le Fichier Calendrier:   ");
            EXPECT_FALSE(m.LabelOnsetRule.Visible) << "no restart in the year of sowing";
            test::ExpectUsableLayout(m, "calendar sheet");
        });
        CalendarFile = NoFileName;
        CalendarFileFull = "";
        test::EditCrop(user, *CropPlusMenu,
                       [&](TCropPlusMenu& m) { EXPECT_FALSE(m.PanelCalendarFile.Visible); });
    }
}

} // namespace

namespace {

// A degree-day forage crop whose season lies beyond the temperature record: its canopy growth per day cannot
// be found, so the switch to calendar days is refused as in the annual editor, and neither a CGC of -9 nor
// a time to full canopy of 0 becomes the crop's.
TEST_F(PerennialSeason, ASeasonBeyondTheRecordIsNotSwitchedToCalendarDays) {
    year = 2000; // the record ends on 31 December 1999
    folder.CopyResource("DATA/Wageningen.Tnx");
    TemperatureFile = "Wageningen.Tnx";
    TemperatureFileFull = DataPath + TemperatureFile;
    std::string description;
    LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
    WriteGrass(false);
    const std::string file = folder.Read("DATA/Grass.CRO");
    const char* range = "ERROR:\rDegree-days exceed range of temperature file";
    user.ExpectMessage(testing::EndsWith("Degree-days exceed range of temperature file")); // on opening
    user.ExpectMessage(range);                                                             // on the switch
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        ASSERT_FALSE(m.Work.c.CGC > 0);
        test::ShowSheetsOf(m.RadioCalendarDays);
        m.RadioCalendarDays.Click();
        EXPECT_EQ(user.Messages().size(), 2u);
        EXPECT_TRUE(m.RadioGDDays.Checked());
        EXPECT_FALSE(m.Work.c.CalendarDaysMode);
        m.CancelButton.Click();
    });
    EXPECT_EQ(folder.Read("DATA/Grass.CRO"), file);
}

} // namespace
