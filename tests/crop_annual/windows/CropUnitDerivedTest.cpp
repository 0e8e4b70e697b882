// The annual crop editor's derived values: a value that another sheet derives from, changed on any path
// (typed, spun, picked, clicked), is derived again and shown there; the harvest index build-up typed in
// degree-days; the calendar sheet with its date spins and the onset of a calendar file.
#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/DisplayCalendar.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/OnsetProcessing.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "support/CropEditing.h"
#include "support/CurrentCrop.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

class CropEditorDerived : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateCalendarForms();
        CreateCropAnnualForms();
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GroundwaterConstant = true;
        DialogAccepted = false;
    }
    // The program's default crop (calendar days) or the shipped degree-day crop, made current.
    void LoadCrop(bool calendarDays) {
        if (calendarDays) {
            WriteDefaultCrop();
            folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
        } else {
            folder.CopyResource("DATA/GenericGDD.CRO");
            folder.Write("DATA/Crop.CRO", folder.Read("DATA/GenericGDD.CRO"));
        }
        test::UseCropFile("Crop.CRO");
        bool converted = true;
        if (!calendarDays) ConvertCropStagesGDDToDays(Crop.FirstCropDay, Crop, converted);
        ASSERT_TRUE(converted);
    }
    static int Shown(const ui::Edit& e) { return test::ShownInt(e); }
    static double ShownReal(const ui::Edit& e) { return rt::StrToFloat(rt::Trim(e.Text())); }
};

int GDDOver(const CropWorkingCopy& w, int days) {
    return SumGDDOverDays(days, w.SowingDay, w.c.Tbase, w.c.Tupper, w.TminDefault, w.TmaxDefault);
}

// Field, path, and the value derived from it that another sheet shows.
TEST_F(CropEditorDerived, AChangeOnAnyPathIsDerivedAgainWhereItIsShown) {
    struct Case {
        const char* What;
        bool CalendarDays;
        std::function<void(TCropNewMenu&)> Act;
        std::function<void(TCropNewMenu&)> Check;
        std::function<void()> Before = [] {}; // on the crop, before the editor opens
    };
    // The top quarter takes the extraction of the new depth; the bottom keeps the crop's ratio of 4.
    auto extraction = [](double top) {
        return [top](TCropNewMenu& m) {
            EXPECT_NEAR(m.Work.c.ExtractionTopQuarter, top, 1e-9);
            EXPECT_NEAR(m.Work.c.ExtractionBottomQuarter, top / 4, 1e-9);
            EXPECT_NEAR(ShownReal(*m.Row("EditStop")->Edit), top, 5e-5) << "shown on the ET sheet";
            EXPECT_NEAR(ShownReal(*m.Row("EditSbottom")->Edit), top / 4, 5e-5);
        };
    };
    // The degree-days of the time to maximum rooting follow its days.
    auto rootingDegreeDays = [](TCropNewMenu& m) {
        EXPECT_NE(m.Work.c.DaysToMaxRootDepth, Crop.DaysToMaxRootDepth) << "the days moved";
        EXPECT_EQ(m.Work.c.GDDToMaxRootDepth, GDDOver(m.Work, m.Work.c.DaysToMaxRootDepth));
    };
    const Case cases[] = {
        {"Zmax typed", true, [](TCropNewMenu& m) { test::TypeInto(*m.Row("EditZ3")->Edit, "2.00"); },
         extraction(0.048)},
        {"Zmax spun", true,
         [](TCropNewMenu& m) {
             test::TypeInto(*m.Row("EditZ3")->Edit, "2.95");
             test::ShowSheetsOf(*m.Row("EditZ3")->Spin);
             ASSERT_TRUE(m.Row("EditZ3")->Spin->ClickUp());
         },
         extraction(0.03 + 1.0 * 0.009)},
        {"Zmax class picked", true,
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(*m.Row("EditZ3")->Class);
             ASSERT_TRUE(m.Row("EditZ3")->Class->Pick(5));
         },
         extraction(0.03 + 1.6 * 0.009)},
        {"Zmax class below the first-year Zmin", true,
         [](TCropNewMenu& m) {
             test::TypeInto(*m.Row("EditZ1")->Edit, "0.60");
             test::ShowSheetsOf(*m.Row("EditZ3")->Class);
             ASSERT_TRUE(m.Row("EditZ3")->Class->Pick(0));
         },
         [](TCropNewMenu& m) {
             EXPECT_DOUBLE_EQ(m.Work.c.Zmax, 0.4);
             EXPECT_LE(m.Work.c.Zmin, 0.4);
             EXPECT_LE(m.Work.c.FirstYearZmin, 0.4) << "sown again it would root below its maximum";
             EXPECT_EQ(rt::Trim(m.Row("EditZ1")->Edit->Text()), "0.40");
         }},
        {"Zmin typed in degree-days", false,
         [](TCropNewMenu& m) {
             ProgramSettings.MaxRootExpansion = 0.6; // a slow deepening: a low Zmin takes longer
             test::TypeInto(*m.Row("EditZ1")->Edit, "0.10");
         },
         rootingDegreeDays},
        {"Zmax spun in degree-days", false,
         [](TCropNewMenu& m) {
             ProgramSettings.MaxRootExpansion = 0.8;
             test::ShowSheetsOf(*m.Row("EditZ3")->Spin);
             for (int i = 0; i < 10; ++i)
                 ASSERT_TRUE(m.Row("EditZ3")->Spin->ClickUp());
         },
         rootingDegreeDays},
        {"maturity spun on the calendar sheet", true,
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.SpinDateMat);
             ASSERT_TRUE(m.SpinDateMat.ClickUp());
         },
         [](TCropNewMenu& m) {
             EXPECT_EQ(Shown(m.EditL1234), Crop.DaysToMaturity + 1) << "the canopy sheet";
         }},
        {"flowering spun on the calendar sheet", true,
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.SpinDateFlor);
             ASSERT_TRUE(m.SpinDateFlor.ClickDown());
         },
         [](TCropNewMenu& m) {
             EXPECT_EQ(Shown(*m.Row("EditFlowering")->Edit), Crop.DaysToFloweringStart - 1);
         }},
        {"maximum rooting spun on the calendar sheet", false,
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.SpinDateLZmax);
             ASSERT_TRUE(m.SpinDateLZmax.ClickDown());
         },
         [&](TCropNewMenu& m) {
             EXPECT_EQ(Shown(*m.Row("EditTZmax")->Edit), Crop.DaysToMaxRootDepth - 1) << "the root sheet";
             rootingDegreeDays(m);
         }},
        {"HI build-up typed in degree-days", false,
         [](TCropNewMenu& m) { test::TypeInto(*m.Row("EditGDDaysToHIo")->Edit, "300"); },
         [](TCropNewMenu& m) {
             const rep_Crop& c = m.Work.c;
             const int days = DaysToAccumulateGDD(300, m.Work.SowingDay + c.DaysToFloweringStart, c.Tbase,
                                                  c.Tupper, m.Work.TminDefault, m.Work.TmaxDefault);
             EXPECT_EQ(c.HIBuildUpDays, days);
             EXPECT_EQ(Shown(*m.Row("EditYDuration")->Edit), days) << "the days beside it";
             EXPECT_EQ(c.HIBuildUpDays == days ? 300 : -1, c.GDDHIBuildUp) << "the typed degree-days stay";
             EXPECT_EQ(Shown(*m.Row("EditGDDaysToHIo")->Edit), c.GDDHIBuildUp);
         }},
        {"HI build-up spun on the calendar sheet in degree-days", false,
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.SpinDateYF);
             ASSERT_TRUE(m.SpinDateYF.ClickUp());
         },
         [](TCropNewMenu& m) {
             const rep_Crop& c = m.Work.c;
             EXPECT_EQ(c.HIBuildUpDays, Crop.HIBuildUpDays + 1);
             // Counted from the flowering day, as a run turns them back into days.
             EXPECT_EQ(c.GDDHIBuildUp,
                       GDDReachedInDays(c.HIBuildUpDays, m.Work.SowingDay + c.DaysToFloweringStart, c.Tbase,
                                        c.Tupper, m.Work.TminDefault, m.Work.TmaxDefault));
             EXPECT_EQ(DaysToAccumulateGDD(c.GDDHIBuildUp, m.Work.SowingDay + c.DaysToFloweringStart, c.Tbase,
                                           c.Tupper, m.Work.TminDefault, m.Work.TmaxDefault),
                       c.HIBuildUpDays);
             EXPECT_EQ(Shown(*m.Row("EditGDDaysToHIo")->Edit), c.GDDHIBuildUp) << "the degree-days beside it";
         }},
        {"HI build-up of a leafy crop spun in degree-days", false,
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(*m.Row("EditDaysToHIo")->Spin);
             ASSERT_TRUE(m.Row("EditDaysToHIo")->Spin->ClickDown());
         },
         [](TCropNewMenu& m) {
             const rep_Crop& c = m.Work.c;
             EXPECT_EQ(c.HIBuildUpDays, Crop.HIBuildUpDays - 1);
             EXPECT_EQ(c.GDDHIBuildUp, GDDOver(m.Work, c.HIBuildUpDays)) << "counted from the first day";
             EXPECT_EQ(Shown(*m.Row("EditGDDaysToHIo")->Edit), c.GDDHIBuildUp);
         },
         [] { Crop.CropKind = CropKindLeafy; }},
        {"excess of fruits picked smaller", true,
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(*m.Row("EditExcess")->Class);
             ASSERT_TRUE(m.Row("EditExcess")->Class->Pick(0)); // 20 %
         },
         [](TCropNewMenu& m) {
             const rep_Crop& c = m.Work.c;
             EXPECT_EQ(c.HIBuildUpDays, rt::Round(c.FloweringDays / 1.2)) << "the shortest build-up";
             EXPECT_EQ(Shown(*m.Row("EditYDuration")->Edit), c.HIBuildUpDays);
         },
         [] {
             Crop.PotentialFruitExcess = 300;
             Crop.FloweringDays = 24;
             Crop.HIBuildUpDays = 6;
         }},
        {"emergence spun earlier with the roots at their fastest", true,
         [](TCropNewMenu& m) {
             const rep_Crop& c = m.Work.c;
             const double depth = c.Zmax - ProgramSettings.RootStartDepthPercent * c.Zmin / 100.0;
             const long long fastest = rt::Round(c.DaysToEmergence / 2.0) + rt::Round(depth * 100 / 5.0);
             test::TypeInto(*m.Row("EditTZmax")->Edit, std::to_string(fastest));
             test::ShowSheetsOf(m.SpinButtonL0);
             for (int i = 0; i < 4; ++i)
                 ASSERT_TRUE(m.SpinButtonL0.ClickDown());
         },
         [](TCropNewMenu& m) {
             const rep_Crop& c = m.Work.c;
             const double depth = c.Zmax - ProgramSettings.RootStartDepthPercent * c.Zmin / 100.0;
             EXPECT_EQ(c.DaysToMaxRootDepth,
                       rt::Round(c.DaysToEmergence / 2.0) + rt::Round(depth * 100 / 5.0));
             EXPECT_EQ(Shown(*m.Row("EditTZmax")->Edit), c.DaysToMaxRootDepth) << "the root sheet";
         },
         [] { Crop.DaysToEmergence = 12; }},
        {"determinancy ticked in degree-days", false,
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.CheckBoxDeterminancy);
             ASSERT_TRUE(m.CheckBoxDeterminancy.Click());
         },
         [](TCropNewMenu& m) {
             const rep_Crop& c = m.Work.c;
             EXPECT_EQ(c.FloweringDays, 2 * (c.DaysToCCx - c.DaysToFloweringStart));
             EXPECT_EQ(c.GDDFlowering, GDDOver(m.Work, c.DaysToFloweringStart + c.FloweringDays) -
                                           GDDOver(m.Work, c.DaysToFloweringStart));
         },
         [] {
             Crop.FloweringDeterminancy = false;
             Crop.DaysToFloweringStart = Crop.DaysToCCx - 20;
             Crop.FloweringDays = 4;
         }},
        {"harvest index typed on the production sheet", true,
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.GroupBoxProduction);
             const std::string before = m.LabelYdry.Caption();
             test::TypeInto(*m.Row("EditHI")->Edit, std::to_string(m.Work.c.HIo / 2));
             EXPECT_NE(m.LabelYdry.Caption(), before) << "the summary beside it";
         },
         [](TCropNewMenu&) {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        ProgramSettings.MaxRootExpansion = 5.0;
        LoadCrop(k.CalendarDays);
        Crop.ExtractionTopQuarter = 0.020;
        Crop.ExtractionBottomQuarter = 0.005;
        k.Before();
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            k.Act(m);
            k.Check(m);
        });
    }
}

// Back from regrowth the roots start at the first-year depth again: a time to maximum rooting that would
// make them deepen faster than the program allows is lengthened, and its degree-days follow.
TEST_F(CropEditorDerived, LeavingRegrowthKeepsTheRootsWithinTheMaximumDeepeningRate) {
    LoadCrop(false);
    Crop.PlantingMethod = PlantingRegrowth;
    Crop.Zmax = Crop.Zmin = 2.0;
    Crop.FirstYearZmin = 0.3;
    ProgramSettings.MaxRootExpansion = 1.8;
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        const int before = m.Work.c.DaysToMaxRootDepth;
        test::ShowSheetsOf(m.RadioSown);
        ASSERT_TRUE(m.RadioSown.Click());
        const rep_Crop& c = m.Work.c;
        const double depth = c.Zmax - ProgramSettings.RootStartDepthPercent * c.Zmin / 100.0;
        const int start = static_cast<int>(rt::Round(c.DaysToEmergence / 2.0));
        EXPECT_DOUBLE_EQ(c.Zmin, 0.3);
        EXPECT_GT(c.DaysToMaxRootDepth, before);
        EXPECT_LT(c.DaysToMaxRootDepth, c.DaysToMaturity) << "not merely held at maturity";
        EXPECT_EQ(c.DaysToMaxRootDepth, start + rt::Round(depth * 100 / ProgramSettings.MaxRootExpansion))
            << "the time the fastest deepening takes";
        EXPECT_EQ(Shown(*m.Row("EditTZmax")->Edit), c.DaysToMaxRootDepth);
        EXPECT_EQ(c.GDDToMaxRootDepth, GDDOver(m.Work, c.DaysToMaxRootDepth));
    });
}

// A build-up in degree-days that the temperature record does not hold is refused with the shared message;
// the build-up stays as it was.
TEST_F(CropEditorDerived, ABuildUpBeyondTheTemperatureRecordIsRefused) {
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1); // temperatures up to 31 December 1999
    LoadCrop(false);
    Crop.FirstCropDay = DateToDayNumber(1, 4, 1999);
    bool converted = false;
    ConvertCropStagesGDDToDays(Crop.FirstCropDay, Crop, converted);
    ASSERT_TRUE(converted);
    user.ExpectMessage("ERROR:\rDegree-days exceed range of temperature file");
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        const int days = m.Work.c.HIBuildUpDays, gdd = m.Work.c.GDDHIBuildUp;
        test::TypeInto(*m.Row("EditGDDaysToHIo")->Edit, "4000");
        EXPECT_EQ(m.Work.c.HIBuildUpDays, days);
        EXPECT_EQ(m.Work.c.GDDHIBuildUp, gdd);
        EXPECT_EQ(Shown(*m.Row("EditGDDaysToHIo")->Edit), gdd);
    });
}

// An onset found by a temperature criterion moves with the crop's base temperature: the first day is looked
// for again and the degree-day crop's days follow from it.
TEST_F(CropEditorDerived, ANewBaseTemperatureMovesAnOnsetFoundByTemperature) {
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    auto line = [](int v) { return rt::FormatInt(v, 10) + "    : text\n"; };
    // 150 degree-days summed from 1 April.
    folder.Write("DATA/Warm.CAL", "warm\n         7.1  : version\n" + line(1) + line(91) + line(120) +
                                      line(14) + "       150.0  : text\n" + line(-9) + line(1));
    CalendarFile = "Warm.CAL";
    CalendarFileFull = DataPath + CalendarFile;
    LoadCrop(false);
    std::string message, dayText;
    int onset = 0;
    DetermineOnsetDay(CalendarFileFull, 1998, onset, message, dayText, Crop.Tbase, Crop.Tupper);
    Crop.FirstCropDay = onset;
    bool converted = false;
    ConvertCropStagesGDDToDays(Crop.FirstCropDay, Crop, converted);
    ASSERT_TRUE(converted);
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        test::TypeInto(*m.Row("EditTbase")->Edit, rt::FormatReal(Crop.Tbase + 2, 5, 1));
        int later = 0;
        DetermineOnsetDay(CalendarFileFull, 1998, later, message, dayText, Crop.Tbase + 2, Crop.Tupper);
        EXPECT_GT(later, onset);
        EXPECT_EQ(m.Work.SowingDay, later);
        rep_Crop expected = m.Work.c;
        ConvertCropStagesGDDToDays(later, expected, converted);
        EXPECT_EQ(m.Work.c.DaysToMaturity, expected.DaysToMaturity) << "the days counted from the new onset";
    });
    CalendarFile = "(None)";
}

// Under a calendar whose window from 26 December finds the onset in January, a year typed in the editor is
// searched in the window that reaches that January, the one of the December before: the crop starts on the
// onset of that winter, not of the next.
TEST_F(CropEditorDerived, AYearTypedUnderAWindowFromDecemberSearchesTheWinterItLiesIn) {
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    folder.Write("DATA/NewYear.CAL", test::GeneratedCalendarText("40 mm from 26 December", 360, 60, 1, "40"));
    LoadCrop(true);
    CalendarFile = "NewYear.CAL";
    CalendarFileFull = DataPath + CalendarFile;
    std::string message, dayText;
    int winter93 = 0;
    DetermineOnsetDay(CalendarFileFull, 1992, winter93, message, dayText, Crop.Tbase, Crop.Tupper);
    int d = 0, mo = 0, y = 0;
    DayNumberToDate(winter93, d, mo, y);
    ASSERT_EQ(y, 1993) << "an onset after 31 December";
    // A crop on the same day and month in another winter.
    Crop.FirstCropDay = DateToDayNumber(d, mo, 1996);
    Simulation.OnsetYear = 1995;
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.EditYear);
        test::TypeOver(m.EditYear, "1993");
        m.EditYear.Leave();
        EXPECT_EQ(m.Work.SowingDay, winter93);
    });
    CalendarFile = "(None)";
}

// A regrowing degree-day crop is on its canopy curve from its first day: a new time to full canopy gives
// the CGC per degree-day that takes the curve from the cover of its plants to full canopy in the
// degree-days of the days it still grows, and the days and degree-days shown are those reading its file
// gives.
TEST_F(CropEditorDerived, ARegrowingDegreeDayCropTakesItsFullCanopyFromTheCoverOfItsPlants) {
    LoadCrop(false);
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.RadioRegrowth);
        ASSERT_TRUE(m.RadioRegrowth.Click());
        const rep_Crop& c = m.Work.c;
        ASSERT_GE(c.DaysSeedlingToRegrowthCC, 1);
        const int typed = c.DaysToCCx + 5;
        test::TypeInto(m.EditL12, std::to_string(typed));
        const int growth = GDDOver(m.Work, c.DaysToCCx - c.DaysToEmergence - c.DaysSeedlingToRegrowthCC);
        // Kept to the decimals of the crop file.
        const auto time = [&](double cover) { return TimeToReachCanopy(cover, c.CCo, c.CCx, 1.0); };
        EXPECT_NEAR(c.CGCPerGDD, (time(0.98 * c.CCx) - time(c.RegrowthCCo)) / growth, 5e-7);
        // The degree-days to full canopy from CCo on that curve, as reading takes them, near the typed days.
        EXPECT_EQ(c.GDDToCCx,
                  static_cast<int>(rt::Round(time(0.98 * c.CCx) / c.CGCPerGDD)) + c.GDDToEmergence);
        EXPECT_NEAR(c.GDDToCCx, c.GDDToEmergence + c.GDDSeedlingToRegrowthCC + growth, 2);
        // The days to the plants' cover follow the CGC per day the cycle gives: a few days off those typed.
        EXPECT_NEAR(c.DaysToCCx, typed, 3);
        rep_Crop read = c;
        DeriveRegrowthCoverTimesAsRead(read);
        ASSERT_TRUE(CropDaysFromGDD(m.Work.SowingDay, read, m.Work.TminDefault, m.Work.TmaxDefault));
        EXPECT_EQ(c.DaysToCCx, read.DaysToCCx);
        EXPECT_EQ(c.DaysSeedlingToRegrowthCC, read.DaysSeedlingToRegrowthCC);
    });
}

// The build-up in degree-days at the edges of its range, and degree-days the temperature data do not hold.
TEST_F(CropEditorDerived, TheBuildUpInDegreeDaysIsHeldInItsRange) {
    struct Case {
        const char* Typed;
        bool Message;
        std::function<int(const rep_Crop&)> Days; // the build-up in days that results
    };
    const Case cases[] = {
        {"5000", true, [](const rep_Crop& c) { return c.DaysToMaturity - c.DaysToFloweringStart; }},
        {"0", false, [](const rep_Crop& c) { return c.FloweringDays; }}, // the shortest: no excess of fruits
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Typed);
        LoadCrop(false);
        Crop.PotentialFruitExcess = 0;
        if (k.Message) user.ExpectMessage(HasSubstr("ERROR:"));
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            test::TypeInto(*m.Row("EditGDDaysToHIo")->Edit, k.Typed);
            EXPECT_EQ(m.Work.c.HIBuildUpDays, k.Days(m.Work.c));
            EXPECT_EQ(Shown(*m.Row("EditYDuration")->Edit), m.Work.c.HIBuildUpDays);
        });
    }
    // Only degree-day crops have the field.
    LoadCrop(true);
    test::EditCrop(user, *CropNewMenu,
                   [&](TCropNewMenu& m) { EXPECT_FALSE(m.Row("EditGDDaysToHIo")->Edit->Visible); });
}

// The yield formation and root fields at the edges of their ranges: the limit (with the range message),
// then the rules that keep the cycle in line; text that is not a number is refused and leaves the value.
TEST_F(CropEditorDerived, YieldFormationAndRootFieldsAreHeldInTheirRanges) {
    struct Case {
        const char* Field;
        const char* Typed;
        bool Message;
        std::function<int(const rep_Crop&)> Expected;
    };
    const Case cases[] = {
        // 500 days are accepted, then flowering ends by maturity and by half the late season.
        {"EditFlowerDuration", "600", true,
         [](const rep_Crop& c) {
             const int lateHalf = static_cast<int>(rt::Round(c.StageLengths[3] / 2.0));
             return std::min(c.DaysToMaturity, c.DaysToSenescenceStart + lateHalf) - c.DaysToFloweringStart;
         }},
        {"EditFlowering", "-1", true, [](const rep_Crop& c) { return c.StageLengths[0]; }},
        {"EditYDuration", "0", true, [](const rep_Crop& c) { return c.FloweringDays; }},
        {"EditYDuration", "999", true,
         [](const rep_Crop& c) { return c.DaysToMaturity - c.DaysToFloweringStart; }},
        {"EditTZmax", "abc", true, nullptr},
        {"EditTZmax", "999", true, [](const rep_Crop& c) { return c.DaysToMaturity; }},
        {"EditDistortion", "abc", true, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.Field) + " " + k.Typed);
        LoadCrop(true);
        Crop.PotentialFruitExcess = 0;
        Crop.FloweringDeterminancy = false;
        if (k.Message) user.ExpectMessage(HasSubstr("ERROR:"));
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            ui::Edit& e = *m.Row(k.Field)->Edit;
            const int before = static_cast<int>(FindCropField(k.Field)->Get(m.Work));
            test::TypeInto(e, k.Typed);
            const int expected = k.Expected ? k.Expected(m.Work.c) : before;
            EXPECT_EQ(FindCropField(k.Field)->Get(m.Work), expected);
            EXPECT_EQ(Shown(e), expected);
        });
    }
}

// A typed value selects its class in the box beside it, at the edges of the classes.
TEST_F(CropEditorDerived, ATypedValueShowsItsClass) {
    struct Case {
        const char* Field;
        const char* Typed;
        int Class;
    };
    const Case cases[] = {
        {"EditResponseECsw", "0", 0},   {"EditResponseECsw", "80", 1},  {"EditResponseECsw", "81", 2},
        {"EditResponseECsw", "130", 3}, {"EditResponseECsw", "131", 4}, {"EditHIadd", "9", 2},
        {"EditHIadd", "10", 3},         {"EditZ3", "0.59", 0},          {"EditZ3", "0.60", 1},
        {"EditZ3", "2.19", 4},          {"EditZ3", "2.20", 5},          {"EditDistortion", "1", 1},
        {"EditDistortion", "35", 1},    {"EditDistortion", "36", 2},    {"EditDistortion", "61", 3},
        {"EditDistortion", "90", 3},    {"EditDistortion", "91", 4},
    };
    LoadCrop(true);
    Crop.FirstYearZmin = Crop.Zmin = 0.3;
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.Field) + " " + k.Typed);
            test::TypeInto(*m.Row(k.Field)->Edit, k.Typed);
            EXPECT_EQ(m.Row(k.Field)->Class->ItemIndex(), k.Class);
        }
    });
}

// A calendar file that generates the onset is shown with its rule; a day picked is the user's, never
// replaced by the onset found in that year: the window says the calendar is dropped, and Save takes the day
// without it, as a day typed in the main window is. A fixed onset is only shown.
TEST_F(CropEditorDerived, TheOnsetOfACalendarFileIsShownAndGeneratesTheFirstDay) {
    auto line = [](int v) { return rt::FormatInt(v, 10) + "    : text\n"; };
    // Criterion 15 has no search: its onset is the last day of the window, 30 January, with a message.
    folder.Write("DATA/Gen.CAL", "generated\n         7.1  : version\n" + line(1) + line(1) + line(30) +
                                     line(15) + "        50.0  : text\n" + line(3) + line(1));
    folder.Write("DATA/Fixed.CAL", "fixed\n         7.1  : version\n" + line(0) + line(-9) + line(-9) +
                                       line(DateToDayNumber(1, 4, 1901)) + line(-9) + line(-9) + line(-9));
    for (int language : {0, 1}) {
        Language = language;
        SCOPED_TRACE(language);
        LoadCrop(true);
        Crop.FirstCropDay = DateToDayNumber(1, 5, 1901);
        CalendarFile = "Gen.CAL";
        CalendarFileFull = DataPath + CalendarFile;
        DisplayTheCalendar->GroupBoxWarningOnset.Visible = false;
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.ComboMonth);
            EXPECT_TRUE(m.PanelCalendarFile.Visible);
            EXPECT_EQ(m.LabelOnsetRule.Caption(), language == 0 ? " Generated by Calendar File:   "
                                                                : " Généré par le Fichier Calendrier:   ");
            ASSERT_TRUE(m.ComboMonth.Pick(5));
            EXPECT_EQ(m.Work.SowingDay, DateToDayNumber(1, 6, 1901));
            EXPECT_EQ(m.ComboMonth.ItemIndex(), 5) << "the controls show the day picked";
            EXPECT_THAT(m.LabelOnsetRule.Caption(),
                        HasSubstr(language == 0 ? "the calendar file is dropped"
                                                : "le fichier calendrier est abandonné"));
            test::ExpectUsableLayout(m, "calendar sheet");
            ASSERT_TRUE(m.SaveButton.Click());
        });
        EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(1, 6, 1901));
        EXPECT_EQ(CalendarFile, NoFileName);
        EXPECT_FALSE(DisplayTheCalendar->GroupBoxWarningOnset.Visible) << "no onset was searched for";

        LoadCrop(true);
        CalendarFile = "Fixed.CAL";
        CalendarFileFull = DataPath + CalendarFile;
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            EXPECT_EQ(m.LabelOnsetRule.Caption(), language == 0 ? " Specified in Calendar File:   "
                                                                : " Spécifié dans le Fichier Calendrier:   ");
            EXPECT_EQ(m.LabelOnsetDate.Caption(), "1 " + (language == 0 ? MonthNamesEN : MonthNamesFR)[3]);
            test::ShowSheetsOf(m.ComboMonth);
            ASSERT_TRUE(m.ComboMonth.Pick(5));
            EXPECT_EQ(m.ComboMonth.ItemIndex(), 5) << "a fixed onset leaves the day to the user";
        });
        CalendarFile = "(None)";
        test::EditCrop(user, *CropNewMenu,
                       [&](TCropNewMenu& m) { EXPECT_FALSE(m.PanelCalendarFile.Visible); });
    }
    Language = 0;
}

} // namespace
