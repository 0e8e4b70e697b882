// The cutting-interval estimator as a user works in it: the forage crop of the example data in a climate
// of known months, the interval and the cover after cutting typed and checked, a climate in which the
// canopy cannot regrow, and OK and Cancel as the opener sees them.
#include "crop_tools/windows/RegrowthPlus.h"

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "runtime/Numbers.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

// Sets up what the estimator needs before it can open, namely a crop and a year of temperatures,
// both written into the test's own folder and loaded from there. A test calls UseCrop and Climate
// first, sets the interval length, and then runs the window through Estimate.
class Estimator : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateCropToolsForms();
        ProgramSettings.GDDMethod = 1;
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
    }

    // A forage crop from the example data (degree-day crop when Gdd).
    void UseCrop(bool Gdd) {
        // The file has to be copied before it is read, and the timings are derived from the crop
        // just read. The kind is set last, so the crop counts as forage whatever its file says.
        const std::string name = Gdd ? "GenericGDD.CRO" : "Generic.CRO";
        folder.CopyResource("DATA/" + name);
        ReadCropFile(DataPath + name);
        DeriveCropTimings();
        Crop.CropKind = CropKindForage;
    }

    // 2014 with Tmin = Tmax = t(month).
    void Climate(const std::function<double(int)>& t) {
        // Leaves the day out of account, giving each day of a month the same temperature.
        ClimateOfDays([t](int, int m) { return t(m); });
    }
    // 2014 with Tmin = Tmax = t(day, month).
    void ClimateOfDays(const std::function<double(int, int)>& t) {
        std::vector<std::string> records;
        // 2014 is not a leap year, so 365 records fill it from 1 January to 31 December.
        for (int i = 0; i < 365; ++i) {
            int d = 0, m = 0, y = 0;
            DayNumberToDate(DateToDayNumber(1, 1, 2014) + i, d, m, y);
            // The same number goes into both columns, which makes the daily mean equal to it. One
            // decimal is kept, so a test should not ask for finer temperatures.
            records.push_back(rt::FormatReal(t(d, m), 10, 1) + rt::FormatReal(t(d, m), 10, 1));
        }
        folder.Write("DATA/test.Tnx", test::SeriesText("test series", 1, 1, 1, 2014, records));
        TemperatureFile = "test.Tnx";
        TemperatureFileFull = DataPath + TemperatureFile;
        std::string description;
        // Fills TemperatureRecord from the header of the file just written, so it must come after
        // the writing. The climate below reuses this record and so covers the same year.
        LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
        ClimFile = ClimDataSetName = "test.CLI";
        ClimRecord = TemperatureRecord;
    }

    int Estimate(int CCcut, int SF, std::function<void(TFormRegrowthPlus&)> act) {
        // The script is registered before the window opens, because the call below returns only
        // once `act` has closed it. The cast relies on the name matching a TFormRegrowthPlus.
        user.OnModal("FormRegrowthPlus", [act](ui::Form& f) { act(static_cast<TFormRegrowthPlus&>(f)); });
        return EstimateCCAfterCutting(CCcut, SF);
    }
};

} // namespace

TEST_F(Estimator, ShowsTheWarmestMonthInBothLanguagesAndOKHandsTheCoverBack) {
    UseCrop(false);
    // December, at 10 + 12, reaches 22 as well, so three months tie and the earliest is expected.
    Climate([](int m) { return 10.0 + (m == 7 || m == 8 ? 12.0 : m); }); // July and August equal: July
    Simulation.CuttingEstimatorDays = 40;
    for (int language : {0, 1}) {
        Language = language;
        const int cc = Estimate(25, 30, [&](TFormRegrowthPlus& f) {
            EXPECT_EQ(f.Caption(),
                      language == 1 ? "   Développement canopée et production dans l'intervalle des récoltes "
                                    : "   Canopy development and crop production in cutting interval ");
            EXPECT_EQ(f.Month(), 7);
            EXPECT_EQ(f.ComboMonth.ItemIndex(), 6);
            EXPECT_EQ(f.CCcut(), 25);
            EXPECT_EQ(rt::Trim(f.EditInterval.Text()), "40");
            EXPECT_EQ(f.CropMode.Caption(), language == 1 ? " jours calendaires " : " calendar days ");
            EXPECT_EQ(f.LabelMonth.Caption(), language == 1 ? "période " : "period ");
            EXPECT_TRUE(f.TmeanAccepted.Visible) << "a crop timed in calendar days takes any temperature";
            EXPECT_FALSE(f.TmeanAccepted.Picture.Ops.empty());
            EXPECT_EQ(f.LabelSFlevel.Caption(), language == 1 ? " modérée" : " moderate");
            // 40 days around July: (5 x 16 + 30 x 22 + 5 x 22) / 40 = 21.25 degC.
            EXPECT_NEAR(f.Temperature().Tmean, 21.25, 1e-9);
            // The mean of 21.25 is shown as 21.2, not 21.3.
            EXPECT_EQ(f.LabelTmean.Caption(),
                      (language == 1 ? "Tmoyenne = " : "Tmean = ") + std::string("    21.2"));
            // NeverReached is the mark for a canopy that does not recover, so a real number of
            // days must lie below it.
            EXPECT_GT(f.DaysToNearFull(), 0);
            EXPECT_LT(f.DaysToNearFull(), NeverReached);
            EXPECT_GT(f.Production().Biomass, 0.0);
            EXPECT_TRUE(f.OKButton.Focused());
            // Typing alone leaves the old cover in force; Enter confirms the 30, which OK then
            // hands back in place of the 25 passed in.
            test::TypeOver(f.EditCCcut, "30");
            f.EditCCcut.PressKey(ui::VK_RETURN);
            EXPECT_EQ(f.CCcut(), 30);
            EXPECT_TRUE(f.OKButton.Click());
        });
        EXPECT_EQ(cc, 30);
    }
    // Puts the shared language back to English after the French pass.
    Language = 0;
}

// July averages 22.02 degC and August 22.04: to the tenth of a degree the months are shown with, both are
// 22.0, and of equally warm months the earlier one is taken.
TEST_F(Estimator, MonthsEquallyWarmToATenthOfADegreeGiveTheEarlierOne) {
    UseCrop(false);
    ClimateOfDays([](int d, int m) {
        if (m == 7) return d == 1 ? 22.6 : 22.0;
        if (m == 8) return d == 1 ? 23.2 : 22.0;
        // The other months reach 16 at most, so only July and August compete.
        return 10.0 + m / 2.0;
    });
    Simulation.CuttingEstimatorDays = 30;
    Estimate(25, 0, [&](TFormRegrowthPlus& f) {
        EXPECT_EQ(f.Month(), 7);
        EXPECT_EQ(f.ComboMonth.ItemIndex(), 6);
        // Thirty days with 1 July among them would average (22.6 + 29 x 22.0) / 30 = 22.02, which
        // this comparison would refuse.
        EXPECT_DOUBLE_EQ(f.Temperature().Tmean, 22.0);
        EXPECT_TRUE(f.OKButton.Click());
    });
}

TEST_F(Estimator, FieldsAreCheckedAndCancelKeepsWhatTheOpenerGave) {
    UseCrop(false);
    Climate([](int m) { return 10.0 + m; });
    Simulation.CuttingEstimatorDays = 40;
    const int cc = Estimate(25, 0, [&](TFormRegrowthPlus& f) {
        // Kept from before any edit, so that the effect of the longer interval can be measured
        // against it.
        const double before = f.Production().Biomass;
        user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
        test::TypeInto(f.EditInterval, "200");
        EXPECT_EQ(f.EditInterval.Text(), "   150");
        EXPECT_EQ(f.IntervalLength(), 150);
        EXPECT_GT(f.Production().Biomass, before) << "a longer interval produces more";
        f.SpinButtonLength.ClickUp();
        EXPECT_EQ(f.IntervalLength(), 150) << "the spin button stops at the limit";
        user.ExpectMessage(testing::HasSubstr("\"abc\" is not a number"));
        test::TypeInto(f.EditCCcut, "abc");
        EXPECT_EQ(f.CCcut(), 25) << "text that is not a number keeps the value";
        // Counting down from 25 to 24 confirms that the refused text left the number itself
        // intact, not just what is displayed.
        f.SpinCCcut.ClickDown();
        EXPECT_EQ(f.CCcut(), 24);
        EXPECT_TRUE(f.CancelButton.Click());
    });
    // At Cancel the window stood at a cover of 24 and an interval of 150 days; neither may reach
    // the opener.
    EXPECT_EQ(cc, 25);
    EXPECT_EQ(Simulation.CuttingEstimatorDays, 40);
}

TEST_F(Estimator, ADegreeDayCropInAClimateWithoutGrowingDegreesSaysTheCanopyDoesNotRegrow) {
    UseCrop(true);
    // Two degrees below the base temperature on each day, so no degree-days build up. The function
    // reads Crop.Tbase while the file is being written, which is why UseCrop has to come first.
    Climate([](int) { return Crop.Tbase - 2.0; });
    Estimate(10, 0, [&](TFormRegrowthPlus& f) {
        EXPECT_EQ(f.DaysToNearFull(), NeverReached);
        EXPECT_EQ(f.LabelDaysToCCx.Caption(), " not reached ");
        EXPECT_EQ(f.CropMode.Caption(), " growing degree-days (GDD) ");
        // The mark is shown for the crop timed in calendar days, which takes any temperature; here
        // the climate gives the crop no growth and it stays hidden.
        EXPECT_FALSE(f.TmeanAccepted.Visible);
        EXPECT_EQ(f.LabelGDDtot.Caption(), "(0 GDD)");
        EXPECT_TRUE(f.OKButton.Click());
    });
}

// Uses a separate form for a cover that is already settled: it appears as a label, the field and
// Cancel are hidden, and the interval is what the user can still change.
TEST_F(Estimator, TheDisplayShowsTheStoredCoverAndKeepsOnlyTheInterval) {
    UseCrop(false);
    Climate([](int m) { return 10.0 + m; });
    Simulation.CuttingEstimatorDays = 40;
    test::OpenModal(
        user, *FormDisplayRegrowthPlus, [] { DisplayCuttingInterval(35, 60); },
        [](TFormDisplayRegrowthPlus& d) {
            EXPECT_EQ(d.Caption(), " Display of Development and Production in cutting interval ");
            EXPECT_EQ(d.LabelCCcut.Caption(), "CCini = 35 %");
            EXPECT_TRUE(d.LabelCCcut.Visible);
            EXPECT_FALSE(d.EditCCcut.Visible);
            EXPECT_FALSE(d.CancelButton.Visible);
            EXPECT_EQ(d.LabelSFlevel.Caption(), " poor");
            d.SpinButtonLength.ClickUp();
            EXPECT_TRUE(d.OKButton.Click());
        });
    // One click added a day to the 40, and OK stored it.
    EXPECT_EQ(Simulation.CuttingEstimatorDays, 41);
    // Read after closing, which works because the form object outlives its showing.
    EXPECT_EQ(rt::Trim(FormDisplayRegrowthPlus->EditCCiniInOut.Text()), "35");
}
